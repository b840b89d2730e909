#pragma once
// Lets a picture that changes many times a second be drawn at most once per
// frame of the display: drawing faster than the screen shows only costs time.

#include <chrono>
#include <functional>
#include <optional>

class TFrame_Pacer {
public:
    using TClock = std::chrono::steady_clock;
    explicit TFrame_Pacer(std::function<TClock::time_point()> Now = &TClock::now) : Now(std::move(Now)) {}

    // True when nothing was drawn yet or at least Frame has passed since the
    // last drawing.
    bool Due(TClock::duration Frame) const { return !Last || Now() - *Last >= Frame; }
    // The picture was drawn now.
    void Drawn() { Last = Now(); }

private:
    std::function<TClock::time_point()> Now;
    std::optional<TClock::time_point> Last;
};
