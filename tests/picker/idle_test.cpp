// The rule that lets a paused, still window wait for input instead of drawing.
#include <gtest/gtest.h>

#include "picker/idle.h"

// From the one still row, {true, false, false, false}, the next four rows each flip a single flag,
// so a rule that ignored one of them fails on that flag's row.
TEST(Idle, WaitsOnlyWhenPausedAndNothingNeedsTheNextFrame) {
    struct Case {
        const char *what;
        // Filled by position: paused, key held, thumb dragged, changed while painting; reordering
        // these bools in StillInput would still compile but test other conditions.
        StillInput in;
        bool still;
    } cases[] = {
        {"paused, nothing held", {true, false, false, false}, true},
        {"running: the drawings move", {false, false, false, false}, false},
        {"a key held: scrolling, paging, stepping, undo repeat or the loupe opening", {true, true, false, false}, false},
        {"the thumb dragged", {true, false, true, false}, false},
        {"a reject or restore made while painting: its new layout is the next frame", {true, false, false, true},
         false},
        {"running and everything at once", {false, true, true, true}, false},
    };
    for (const Case &c : cases) EXPECT_EQ(FrameIsStill(c.in), c.still) << c.what;
}
