#include "Frame_Pacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Frame_Pacer, Lets_One_Drawing_Through_Per_Frame_Or_Per_Five_Drawing_Lengths) {
    TFrame_Pacer::TClock::time_point now{};
    TFrame_Pacer pacer([&] { return now; });
    // Nothing drawn yet: the first picture is always due.
    EXPECT_TRUE(pacer.Due(16ms));
    struct TCase {
        std::chrono::milliseconds Drawing, After;
        bool Due;
    };
    // A drawing of 2 ms waits for the 16 ms frame; one of 10 ms for 40 ms.
    for (const TCase c : {TCase{2ms, 0ms, false}, TCase{2ms, 15ms, false}, TCase{2ms, 16ms, true},
                          TCase{10ms, 16ms, false}, TCase{10ms, 39ms, false}, TCase{10ms, 40ms, true}}) {
        const auto started = now;
        now += c.Drawing;
        pacer.Drawn(started);
        now += c.After;
        EXPECT_EQ(pacer.Due(16ms), c.Due) << c.Drawing.count() << " " << c.After.count();
    }
}
