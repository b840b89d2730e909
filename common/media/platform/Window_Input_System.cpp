/*
 * Feeds keyboard and mouse state from window events into one TState that the system and every
 * device it creates share. Event handlers write keys, buttons, position and wheel into it. A mouse
 * acquired with relative axes also registers its own movement counter, which Mouse_Move and
 * Mouse_Wheel add to and Get_Device_State reads and clears. A device needs Set_Data_Format before
 * Acquire, and Acquire before it can read state.
 */
#include "media/platform/Window_Input_System.h"

#include <algorithm>

#include <cstring>

TInput_Data_Format Keyboard_Data_Format() { return {24, 16, Input_Format_Relative_Axes, Keyboard_State_Size, 256}; }
TInput_Data_Format Mouse_Data_Format() { return {24, 16, Input_Format_Relative_Axes, Mouse_State_Size, 7}; }
TInput_Data_Format Joystick_Data_Format() { return {24, 16, Input_Format_Absolute_Axes, Joystick_State_Size, 44}; }

namespace {
// Needs exactly one access bit, one of foreground or background, and no other bits: Non_Exclusive
// | Foreground passes, but Exclusive | Non_Exclusive fails because both access bits are set.
bool Valid_Level(uint32_t Level) {
    const uint32_t access = Level & (Input_Coop_Exclusive | Input_Coop_Non_Exclusive);
    const uint32_t when = Level & (Input_Coop_Foreground | Input_Coop_Background);
    const uint32_t known = Input_Coop_Exclusive | Input_Coop_Non_Exclusive | Input_Coop_Foreground |
                           Input_Coop_Background;
    return (Level & ~known) == 0 && (access == Input_Coop_Exclusive || access == Input_Coop_Non_Exclusive) &&
           (when == Input_Coop_Foreground || when == Input_Coop_Background);
}

// Clamps to the int32 range, so a total of INT32_MAX plus 5 stays INT32_MAX instead of wrapping.
int32_t Saturated(int64_t V) {
    return static_cast<int32_t>(std::clamp<int64_t>(V, INT32_MIN, INT32_MAX));
}

// The sum is taken in 64 bits before clamping.
void Add(int32_t& Total, int64_t Delta) { Total = Saturated(Total + Delta); }

using TMovement = TWindow_Input_System::TMovement;

// Adds the movement to every relative mouse acquired, forgetting those gone.
void Move_Relative_Mice(TWindow_Input_System::TState& State, int64_t X, int64_t Y, int64_t Wheel) {
    // A mouse that was unacquired or destroyed has dropped its counter, so its weak pointer has
    // expired and is removed here.
    std::erase_if(State.Relative_Mice, [](const std::weak_ptr<TMovement>& m) { return m.expired(); });
    for (const auto& m : State.Relative_Mice)
        if (const auto movement = m.lock()) {
            Add(movement->X, X);
            Add(movement->Y, Y);
            Add(movement->Wheel, Wheel);
        }
}

class TWindow_Input_Device : public TInput_Device {
public:
    TWindow_Input_Device(TInput_Device_Kind Kind, std::shared_ptr<TWindow_Input_System::TState> State)
        : Kind(Kind), State(std::move(State)) {}

    TDevice_Result Set_Cooperative_Level(TDisplay_Window*, uint32_t Level) override {
        return Valid_Level(Level) ? Device_Ok : Device_Invalid_Params;
    }
    TDevice_Result Set_Data_Format(const TInput_Data_Format& Format) override {
        // The format is fixed while acquired; Unacquire first.
        if (Acquired) return Device_Surface_Busy;
        // Every kind but the keyboard is checked against the mouse state size.
        const uint32_t size = Kind == TInput_Device_Kind::Keyboard ? Keyboard_State_Size : Mouse_State_Size;
        if (Format.Data_Size != size) return Device_Invalid_Params;
        Data_Format = Format;
        Has_Format = true;
        return Device_Ok;
    }
    TDevice_Result Acquire() override {
        if (!Has_Format) return Device_Invalid_Params;
        // Acquiring again while acquired keeps the existing counter and its unread movement.
        if (!Acquired && Kind == TInput_Device_Kind::Mouse && Relative()) {
            // Movement from before the acquisition is not this mouse's.
            Movement = std::make_shared<TMovement>();
            State->Relative_Mice.push_back(Movement);
        }
        Acquired = true;
        return Device_Ok;
    }
    TDevice_Result Unacquire() override {
        Acquired = false;
        // Dropping the only strong reference expires the weak pointer in State, so later moves
        // stop counting for this device.
        Movement.reset();
        return Device_Ok;
    }
    TDevice_Result Get_Device_State(uint32_t Size, void* Out) override {
        if (!Acquired) return Input_Not_Acquired;
        // Size must equal the format's Data_Size exactly.
        if (Out == nullptr || Size != Data_Format.Data_Size) return Device_Invalid_Params;
        if (Kind == TInput_Device_Kind::Keyboard) {
            std::memcpy(Out, State->Keys.data(), Keyboard_State_Size);
            return Device_Ok;
        }
        int32_t axes[3];
        // A relative mouse gets the movement since its last read and resets it to zero; an
        // absolute one gets the pointer position and the wheel's total.
        if (Movement) {
            axes[0] = Movement->X;
            axes[1] = Movement->Y;
            axes[2] = Movement->Wheel;
            *Movement = {};
        } else {
            axes[0] = State->X;
            axes[1] = State->Y;
            axes[2] = State->Wheel;
        }
        auto* bytes = static_cast<uint8_t*>(Out);
        // Layout: X, Y and wheel as three int32 values, then the four button bytes, 0x80 for down.
        std::memcpy(bytes, axes, sizeof axes);
        std::memcpy(bytes + sizeof axes, State->Buttons.data(), State->Buttons.size());
        return Device_Ok;
    }

private:
    bool Relative() const { return (Data_Format.Flags & Input_Format_Relative_Axes) != 0; }

    TInput_Device_Kind Kind;
    std::shared_ptr<TWindow_Input_System::TState> State;
    // While acquired with relative axes: the movement not read yet.
    std::shared_ptr<TMovement> Movement;
    TInput_Data_Format Data_Format;
    bool Has_Format = false;
    bool Acquired = false;
};
} // namespace

TWindow_Input_System::TWindow_Input_System() : State(std::make_shared<TState>()) {}

TDevice_Result TWindow_Input_System::Create_Device(TInput_Device_Kind Kind, std::shared_ptr<TInput_Device>& Device) {
    // Cleared first, so a failure leaves Device null.
    Device.reset();
    if (Kind == TInput_Device_Kind::Joystick) return Input_Device_Not_Attached;
    Device = std::make_shared<TWindow_Input_Device>(Kind, State);
    return Device_Ok;
}

void TWindow_Input_System::Key_Event(uint8_t Scan_Code, bool Down) {
    // Scan code 0 is ignored; 0x80 marks a key down, 0 up.
    if (Scan_Code != 0) State->Keys[Scan_Code] = Down ? 0x80 : 0;
}

void TWindow_Input_System::Mouse_Move(int32_t X, int32_t Y) {
    // The difference is taken in 64 bits: a move from X = -2000000000 to 2000000000 is 4000000000,
    // which Add then saturates.
    if (State->Placed) Move_Relative_Mice(*State, int64_t{X} - State->X, int64_t{Y} - State->Y, 0);
    State->X = X;
    State->Y = Y;
    State->Placed = true;
}

void TWindow_Input_System::Mouse_Button(uint8_t Button, bool Down) {
    // Buttons past the fourth are ignored.
    if (Button < State->Buttons.size()) State->Buttons[Button] = Down ? 0x80 : 0;
}

void TWindow_Input_System::Mouse_Wheel(int32_t Delta) {
    Add(State->Wheel, Delta);
    Move_Relative_Mice(*State, 0, 0, Delta);
}

void TWindow_Input_System::Focus_Lost() {
    // Position, wheel total and unread movement stay as they are.
    State->Keys.fill(0);
    State->Buttons.fill(0);
}
