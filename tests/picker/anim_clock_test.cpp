// The drawings' clock: the window's time until a pause, still while paused, and no jump on resuming.
#include <gtest/gtest.h>
#include <string.h>

#include "picker/anim_clock.h"

TEST(AnimClock, NeverPausedIsTheWindowTimeBitForBit) {
    const AnimClock c = {};
    for (double now : {0.0, 1.0 / 3.0, 0.016666666666666666, 12345.678901234567, 1e7 + 1.0 / 60.0, 3.0e9}) {
        const float want = (float)now, got = (float)ClockTime(&c, now);
        EXPECT_EQ(0, memcmp(&want, &got, sizeof want)) << now;
    }
}

TEST(AnimClock, PauseHoldsStepsMoveResumeGoesOnFromThere) {
    AnimClock c = {};
    ClockTogglePause(&c, 10.0);
    EXPECT_EQ(ClockTime(&c, 10.0), 10.0);
    EXPECT_EQ(ClockTime(&c, 25.0), 10.0);  // still while paused
    ClockStep(&c, 1.0 / 60.0);
    ClockStep(&c, 1.0 / 60.0);
    ClockStep(&c, -1.0 / 60.0);
    EXPECT_DOUBLE_EQ(ClockTime(&c, 30.0), 10.0 + 1.0 / 60.0);
    ClockTogglePause(&c, 40.0);  // resumed 30 s later: no jump, then it runs again
    EXPECT_DOUBLE_EQ(ClockTime(&c, 40.0), 10.0 + 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(ClockTime(&c, 41.5), 11.5 + 1.0 / 60.0);
    // A second pause stops it where it has got to.
    ClockTogglePause(&c, 50.0);
    EXPECT_DOUBLE_EQ(ClockTime(&c, 90.0), 20.0 + 1.0 / 60.0);
}

TEST(AnimClock, StepsOnlyWhilePausedAndNeverBelowZero) {
    AnimClock c = {};
    ClockStep(&c, 5.0);
    EXPECT_EQ(ClockTime(&c, 2.0), 2.0);
    ClockTogglePause(&c, 0.01);
    ClockStep(&c, -1.0 / 60.0);
    EXPECT_EQ(ClockTime(&c, 3.0), 0.0);
}
