/*
 * Checks how relative and absolute mice, all made from one window input system, see the pointer
 * moves and wheel turns fed to that system. Mouse creates a device, sets its format and acquires
 * it, in that order. Read unpacks the first twelve bytes of the device state as X, Y and wheel.
 * Each test drives the system with Mouse_Move and Mouse_Wheel and compares the triples that Read
 * returns.
 */
#include "media/platform/Window_Input_System.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {
// Starts from the stock mouse format and replaces only its Flags with Axes, which picks relative
// or absolute counting. Failures are reported through EXPECT, but the pointer is returned all the
// same.
std::shared_ptr<TInput_Device> Mouse(TWindow_Input_System& Input, uint32_t Axes) {
    std::shared_ptr<TInput_Device> mouse;
    EXPECT_EQ(Input.Create_Device(TInput_Device_Kind::Mouse, mouse), Device_Ok);
    TInput_Data_Format format = Mouse_Data_Format();
    format.Flags = Axes;
    EXPECT_EQ(mouse->Set_Data_Format(format), Device_Ok);
    EXPECT_EQ(mouse->Acquire(), Device_Ok);
    return mouse;
}

struct TAxes {
    int32_t X, Y, Wheel;
    bool operator==(const TAxes&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TAxes& A) {
    return Out << "(" << A.X << ", " << A.Y << ", " << A.Wheel << ")";
}

// Copies bytes 0-3, 4-7 and 8-11 of the state into X, Y and Wheel in native byte order.
TAxes Read(TInput_Device& Mouse) {
    std::array<uint8_t, Mouse_State_Size> state{};
    EXPECT_EQ(Mouse.Get_Device_State(Mouse_State_Size, state.data()), Device_Ok);
    TAxes a;
    std::memcpy(&a.X, state.data(), 4);
    std::memcpy(&a.Y, state.data() + 4, 4);
    std::memcpy(&a.Wheel, state.data() + 8, 4);
    return a;
}
} // namespace

TEST(Window_Input_System, Each_Relative_Mouse_Counts_Its_Own_Movement_From_Its_Acquisition) {
    TWindow_Input_System input;
    input.Mouse_Move(10, 10);
    input.Mouse_Move(50, 30); // before any mouse: nobody's movement
    input.Mouse_Wheel(120);
    // This mouse starts counting at (50, 30) after the wheel has already turned 120. Its first
    // read at (60, 20) is therefore (10, -10), with only the later -240 of wheel.
    auto first = Mouse(input, Input_Format_Relative_Axes);
    auto absolute = Mouse(input, Input_Format_Absolute_Axes);
    input.Mouse_Move(55, 28);
    input.Mouse_Wheel(-240);
    // Acquired at (55, 28), after the -240 turn, so its first read at (61, 20) gives (6, -8, 0).
    auto second = Mouse(input, Input_Format_Relative_Axes);
    input.Mouse_Move(60, 20);
    EXPECT_EQ(Read(*first), (TAxes{10, -10, -240}));
    input.Mouse_Move(61, 20);
    // The first mouse's read left the second's movement alone.
    EXPECT_EQ(Read(*second), (TAxes{6, -8, 0}));
    // The previous read of first was taken at (60, 20), so only the one-pixel step to (61, 20)
    // counts.
    EXPECT_EQ(Read(*first), (TAxes{1, 0, 0}));
    EXPECT_EQ(Read(*second), (TAxes{0, 0, 0}));
    // The absolute mouse reports the pointer position and the wheel total, 120 - 240 = -120.
    EXPECT_EQ(Read(*absolute), (TAxes{61, 20, -120}));

    // Unacquired, a mouse counts nothing; acquired again, it starts afresh.
    EXPECT_EQ(first->Unacquire(), Device_Ok);
    input.Mouse_Move(70, 20);
    // The move to (70, 20) happened while unacquired and is dropped. Counting restarts there, so
    // the move to (72, 21) reads (2, 1).
    EXPECT_EQ(first->Acquire(), Device_Ok);
    EXPECT_EQ(first->Acquire(), Device_Ok); // acquired already: still one count
    input.Mouse_Move(72, 21);
    EXPECT_EQ(Read(*first), (TAxes{2, 1, 0}));
    // The last read of second was at (61, 20), so it counts the whole way to (72, 21): (11, 1).
    EXPECT_EQ(Read(*second), (TAxes{11, 1, 0}));

    // A mouse released while acquired leaves the others counting.
    second.reset();
    input.Mouse_Move(73, 21);
    EXPECT_EQ(Read(*first), (TAxes{1, 0, 0}));

    // Before the pointer is placed, placing it is no movement.
    TWindow_Input_System unplaced;
    auto early = Mouse(unplaced, Input_Format_Relative_Axes);
    unplaced.Mouse_Move(400, 300);
    unplaced.Mouse_Move(402, 299);
    // The first move only places the pointer, so only the step from (400, 300) to (402, 299)
    // counts.
    EXPECT_EQ(Read(*early), (TAxes{2, -1, 0}));
}
