#pragma once
// Keyboard, mouse and joystick as the game's input components use them: a
// system that makes a device of a kind, and the device with its cooperative
// level, data format, acquisition and state. The key state is 256 bytes, one
// per key scan code (0x80 while down); the mouse state is 16 bytes: x, y and
// wheel as 32-bit numbers, then four button bytes; the joystick's is 80.

#include "media/platform/Device_Result.h"

#include <cstdint>
#include <memory>

class TDisplay_Window;

enum class TInput_Device_Kind : uint8_t { Keyboard, Mouse, Joystick };

// Cooperative levels: one of exclusive and non-exclusive, one of foreground
// and background.
enum : uint32_t {
    Input_Coop_Exclusive = 1,
    Input_Coop_Non_Exclusive = 2,
    Input_Coop_Foreground = 4,
    Input_Coop_Background = 8,
};

// Data-format flags: axes report where they are, or how far they moved.
enum : uint32_t { Input_Format_Absolute_Axes = 1, Input_Format_Relative_Axes = 2 };

struct TInput_Data_Format {
    uint32_t Size = 24;
    uint32_t Object_Size = 16;
    uint32_t Flags = 0;
    uint32_t Data_Size = 0;
    uint32_t Object_Count = 0;
    bool operator==(const TInput_Data_Format&) const = default;
};

// The standard formats of the three kinds.
TInput_Data_Format Keyboard_Data_Format();
TInput_Data_Format Mouse_Data_Format();
TInput_Data_Format Joystick_Data_Format();

constexpr uint32_t Keyboard_State_Size = 256;
constexpr uint32_t Mouse_State_Size = 16;
constexpr uint32_t Joystick_State_Size = 80;

// The device has not been acquired (or lost its acquisition).
constexpr TDevice_Result Input_Not_Acquired = Device_Result_Code(0x8007000C);
// No device of that kind is attached.
constexpr TDevice_Result Input_Device_Not_Attached = Device_Result_Code(0x80040154);

class TInput_Device {
public:
    virtual ~TInput_Device() = default;
    // Window may be null (no display): the device then follows no window.
    virtual TDevice_Result Set_Cooperative_Level(TDisplay_Window* Window, uint32_t Level) = 0;
    // The format's Data_Size must be the kind's state size.
    virtual TDevice_Result Set_Data_Format(const TInput_Data_Format& Format) = 0;
    virtual TDevice_Result Acquire() = 0;
    virtual TDevice_Result Unacquire() = 0;
    // Copies the current state (Size bytes, the format's data size) into
    // State; Input_Not_Acquired unless acquired. A mouse with relative axes
    // gives how far it moved since it was acquired or last read.
    virtual TDevice_Result Get_Device_State(uint32_t Size, void* State) = 0;
};

class TInput_System {
public:
    virtual ~TInput_System() = default;
    // A new device of Kind; Input_Device_Not_Attached when there is none.
    virtual TDevice_Result Create_Device(TInput_Device_Kind Kind, std::shared_ptr<TInput_Device>& Device) = 0;
};
