#include "Frame_Pacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Frame_Pacer, Lets_One_Drawing_Through_Per_Frame) {
    TFrame_Pacer::TClock::time_point now{};
    TFrame_Pacer pacer([&] { return now; });
    // Nothing drawn yet: the first picture is always due.
    EXPECT_TRUE(pacer.Due(16ms));
    pacer.Drawn();
    struct TCase {
        std::chrono::milliseconds After;
        bool Due;
    };
    for (const TCase c : {TCase{0ms, false}, TCase{15ms, false}, TCase{16ms, true}, TCase{40ms, true}}) {
        const auto at = now;
        now += c.After;
        EXPECT_EQ(pacer.Due(16ms), c.Due) << c.After.count();
        now = at;
    }
    // A drawing forced inside the frame starts the next frame from itself.
    now += 10ms;
    pacer.Drawn();
    now += 10ms;
    EXPECT_FALSE(pacer.Due(16ms));
    now += 6ms;
    EXPECT_TRUE(pacer.Due(16ms));
}
