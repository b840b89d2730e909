#pragma once
// Lets a picture that changes many times a second be drawn at most once per
// frame of the display: drawing faster than the screen shows only costs time.
// A picture that takes long to draw (a large galaxy, a slow or busy machine)
// waits longer, so drawing never takes more than a fifth of the time.

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

class TFrame_Pacer {
public:
    using TClock = std::chrono::steady_clock;
    explicit TFrame_Pacer(std::function<TClock::time_point()> Now = &TClock::now) : Now(std::move(Now)) {}

    TClock::time_point Time() const { return Now(); }
    // True when nothing was drawn yet, or when both Frame and four times the
    // last drawing's length have passed since it ended.
    bool Due(TClock::duration Frame) const {
        return !Last || Now() - *Last >= std::max(Frame, 4 * Cost);
    }
    // The picture was drawn from Started until now.
    void Drawn(TClock::time_point Started) {
        Last = Now();
        Cost = *Last - Started;
    }

private:
    std::function<TClock::time_point()> Now;
    std::optional<TClock::time_point> Last;
    TClock::duration Cost{};
};
