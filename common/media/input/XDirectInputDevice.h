#pragma once
// The game's input components: keyboard, mouse and joystick devices that
// start themselves on the DirectX manager (device, cooperative level, data
// format, acquisition) and read their state into a buffer of their own.

#include "media/manager/XDX.h"
#include "media/platform/Input_Device.h"

#include <array>
#include <cstdint>

// The set of cooperative flags, in one byte.
using TdiCoopFlags = uint8_t;
enum : TdiCoopFlags { diEXCLUSIVE = 1 << 0, diBACKGROUND = 1 << 1 };

class TXDirectInputDevice : public TXDX_Component {
public:
    explicit TXDirectInputDevice(TComponent_Owner* Owner) : TXDX_Component(Owner) {}

    TXDX_Family Family() const override { return TXDX_Family::Direct_Input; }
    // When not active: takes Manager and becomes active. Each kind then makes
    // its device; a failing device call stops it and raises through Error.
    void Start(TXDirectX& Manager) override;
    // Releases the device; inactive.
    void Stop() override;

    // Each with a device: a refusal stops the component and raises through
    // Error ("TDirectInputDevice.Acquire", "TDirectInputDevice.SetDataFormat").
    void Acquire();
    // DataSize takes the format's data size, also when the device refuses it.
    void SetDataFormat(const TInput_Data_Format& Format);
    // (exclusive 1 or non-exclusive 2) + (background 8 or foreground 4).
    uint32_t Cooperative_Level() const;

    std::shared_ptr<TInput_Device> Device;
    uint32_t DataSize = 0;
    TdiCoopFlags diCoopFlags = diBACKGROUND;

protected:
    // Makes the device of Kind; null when the manager has no input system.
    TDevice_Result Create(TInput_Device_Kind Kind);
    [[noreturn]] void Fail(const char* Text, TDevice_Result Result);
    void Trace(const char* Text) const;
    // Reads the device's state into State (DataSize bytes, at most Size).
    TDevice_Result Read_Into(void* State, size_t Size);
};

class TXDirectInputJoystick : public TXDirectInputDevice {
public:
    using TXDirectInputDevice::TXDirectInputDevice;
    // No joystick is no error: the component then goes back to inactive.
    void Start(TXDirectX& Manager) override;
    TDevice_Result Read_State() { return Read_Into(State.data(), State.size()); }
    std::array<uint8_t, Joystick_State_Size> State{};
};

class TXDirectInputKeyboard : public TXDirectInputDevice {
public:
    using TXDirectInputDevice::TXDirectInputDevice;
    // Data format before the cooperative level, on the manager's window.
    void Start(TXDirectX& Manager) override;
    TDevice_Result Read_State() { return Read_Into(State.data(), State.size()); }
    // One byte per scan code, 0x80 while the key is down.
    std::array<uint8_t, Keyboard_State_Size> State{};
};

class TXDirectInputMouse : public TXDirectInputDevice {
public:
    using TXDirectInputDevice::TXDirectInputDevice;
    // The standard mouse format with relative or absolute axes.
    void Start(TXDirectX& Manager) override;
    TDevice_Result Read_State() { return Read_Into(State.data(), State.size()); }
    std::array<uint8_t, Mouse_State_Size> State{};
    bool Relative = false;
};
