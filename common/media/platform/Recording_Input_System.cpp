/*
 * Fake input devices that append one text line per call to the owning system's Calls, keep the
 * window and format they were given, and answer from the system's Answers map. Create_Device logs
 * the request and makes a device only when the answer is not a failure. Each device logs "Release
 * <kind>" in its destructor, once its last owner lets go. Devices hold a reference to the system,
 * so the system has to outlive them.
 */
#include "media/platform/Recording_Input_System.h"

#include <cstring>

namespace {
const char* Kind_Name(TInput_Device_Kind Kind) {
    switch (Kind) {
    case TInput_Device_Kind::Keyboard: return "Keyboard";
    case TInput_Device_Kind::Mouse: return "Mouse";
    case TInput_Device_Kind::Joystick: return "Joystick";
    }
    // Reached only for values outside the three named kinds.
    return "?";
}

class TRecording_Input_Device : public TInput_Device {
public:
    TRecording_Input_Device(TRecording_Input_System& System, TInput_Device_Kind Kind) : System(System), Kind(Kind) {}
    ~TRecording_Input_Device() override { System.Calls.push_back(std::string("Release ") + Kind_Name(Kind)); }

    TDevice_Result Set_Cooperative_Level(TDisplay_Window* Window, uint32_t Level) override {
        System.Calls.push_back("Set_Cooperative_Level " + std::to_string(Level));
        System.Last_Window = Window;
        return System.Answer("Set_Cooperative_Level");
    }
    TDevice_Result Set_Data_Format(const TInput_Data_Format& Format) override {
        System.Calls.push_back("Set_Data_Format " + std::to_string(Format.Flags) + " " +
                               std::to_string(Format.Data_Size));
        System.Last_Format = Format;
        return System.Answer("Set_Data_Format");
    }
    TDevice_Result Acquire() override {
        System.Calls.push_back("Acquire");
        return System.Answer("Acquire");
    }
    TDevice_Result Unacquire() override {
        System.Calls.push_back("Unacquire");
        // Unacquire never consults Answers, so it cannot be made to fail.
        return Device_Ok;
    }
    TDevice_Result Get_Device_State(uint32_t Size, void* State) override {
        System.Calls.push_back("Get_Device_State");
        // The state buffer is zero-filled before the answer is looked up, so even a failing answer
        // leaves it all zeros.
        if (State != nullptr) std::memset(State, 0, Size);
        return System.Answer("Get_Device_State");
    }

private:
    TRecording_Input_System& System;
    TInput_Device_Kind Kind;
};
} // namespace

TDevice_Result TRecording_Input_System::Answer(const std::string& Call) const {
    const auto found = Answers.find(Call);
    // Calls not named in Answers succeed.
    return found == Answers.end() ? Device_Ok : found->second;
}

TDevice_Result TRecording_Input_System::Create_Device(TInput_Device_Kind Kind,
                                                      std::shared_ptr<TInput_Device>& Device) {
    Calls.push_back(std::string("Create_Device ") + Kind_Name(Kind));
    // Cleared first so that a failing answer leaves the caller with no device.
    Device.reset();
    const TDevice_Result r = Answer("Create_Device");
    if (!Device_Failed(r)) Device = std::make_shared<TRecording_Input_Device>(*this, Kind);
    return r;
}
