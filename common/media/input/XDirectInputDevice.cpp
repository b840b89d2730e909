/*
 * Starts DirectInput devices on the DirectX manager and reads their state. Start records the
 * manager and marks the component active. Each device kind then creates its device, sets the
 * cooperative level on the manager's window, sets the data format and acquires. A failing step
 * goes through Fail, which stops the component before reporting to the manager's Error with level
 * 3.
 */
#include "media/input/XDirectInputDevice.h"

#include <algorithm>

void TXDirectInputDevice::Start(TXDirectX& Manager) {
    if (Is_Active) return;
    DX = &Manager;
    Is_Active = true;
}

// DX stays set, so Fail can still report after stopping.
void TXDirectInputDevice::Stop() {
    Device.reset();
    Is_Active = false;
}

// Fail is declared never to return, so nothing after a failed call in Start runs.
void TXDirectInputDevice::Fail(const char* Text, TDevice_Result Result) {
    Stop();
    DX->Error(3, Text, Result);
}

void TXDirectInputDevice::Trace(const char* Text) const {
    if (DX != nullptr && DX->LogLevel == 2) DX->Log(Text);
}

// The default flags (background only) give non-exclusive plus background, 2 + 8 = 10.
uint32_t TXDirectInputDevice::Cooperative_Level() const {
    return ((diCoopFlags & diEXCLUSIVE) != 0 ? Input_Coop_Exclusive : Input_Coop_Non_Exclusive) +
           ((diCoopFlags & diBACKGROUND) != 0 ? Input_Coop_Background : Input_Coop_Foreground);
}

void TXDirectInputDevice::Acquire() {
    if (!Device) return;
    if (const TDevice_Result r = Device->Acquire(); Device_Failed(r)) Fail("TDirectInputDevice.Acquire", r);
}

void TXDirectInputDevice::SetDataFormat(const TInput_Data_Format& Format) {
    if (!Device) return;
    const TDevice_Result r = Device->Set_Data_Format(Format);
    // Stored before the failure check, so DataSize follows the format even when the device refuses
    // it.
    DataSize = Format.Data_Size;
    if (Device_Failed(r)) Fail("TDirectInputDevice.SetDataFormat", r);
}

TDevice_Result TXDirectInputDevice::Create(TInput_Device_Kind Kind) {
    Device.reset();
    // Needs Start first, since DX is read without a null check.
    if (!DX->DirectInputObject) return Input_Device_Not_Attached;
    return DX->DirectInputObject->Create_Device(Kind, Device);
}

TDevice_Result TXDirectInputDevice::Read_Into(void* State, size_t Size) {
    if (!Device) return Input_Not_Acquired;
    // At most Size bytes are read, so a DataSize larger than the State array cannot overrun it.
    return Device->Get_Device_State(static_cast<uint32_t>(std::min<size_t>(DataSize, Size)), State);
}

void TXDirectInputJoystick::Start(TXDirectX& Manager) {
    if (Is_Active) return;
    TXDirectInputDevice::Start(Manager);
    Trace("TDirectInputJoystick.Start");
    // Unlike keyboard and mouse, a failed creation leaves the joystick quietly inactive instead of
    // raising.
    if (Device_Failed(Create(TInput_Device_Kind::Joystick))) {
        Device.reset();
        Is_Active = false;
        return;
    }
    if (const TDevice_Result r = Device->Set_Cooperative_Level(Manager.Form.get(), Cooperative_Level());
        Device_Failed(r))
        Fail("TDirectInputJoystick.Start", r);
    SetDataFormat(Joystick_Data_Format());
    Acquire();
}

void TXDirectInputKeyboard::Start(TXDirectX& Manager) {
    if (Is_Active) return;
    TXDirectInputDevice::Start(Manager);
    Trace("TDirectInputKeyboard.Start");
    if (const TDevice_Result r = Create(TInput_Device_Kind::Keyboard); Device_Failed(r))
        Fail("TDirectInputKeyboard.Start", r);
    SetDataFormat(Keyboard_Data_Format());
    if (const TDevice_Result r = Device->Set_Cooperative_Level(Manager.Form.get(), Cooperative_Level());
        Device_Failed(r))
        Fail("TDirectInputKeyboard.Start", r);
    Acquire();
}

void TXDirectInputMouse::Start(TXDirectX& Manager) {
    if (Is_Active) return;
    TXDirectInputDevice::Start(Manager);
    Trace("TDirectInputMouse.Start");
    if (const TDevice_Result r = Create(TInput_Device_Kind::Mouse); Device_Failed(r))
        Fail("TDirectInputMouse.Start", r);
    if (const TDevice_Result r = Device->Set_Cooperative_Level(Manager.Form.get(), Cooperative_Level());
        Device_Failed(r))
        Fail("TDirectInputMouse.Start", r);
    TInput_Data_Format format = Mouse_Data_Format();
    // The format's flags are replaced by the axis mode, not combined with it.
    format.Flags = Relative ? Input_Format_Relative_Axes : Input_Format_Absolute_Axes;
    SetDataFormat(format);
    Acquire();
}
