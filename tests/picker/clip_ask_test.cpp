// S in the window: what a clip is asked of, and when nothing is asked.
#include <gtest/gtest.h>

#include "picker/clip_ask.h"
#include "picker/keys.h"

namespace {

TEST(ClipAsk, SAsksForTheCompareViewsMembersOrTheVariantUnderThePointer) {
    Compare open = {};
    open.count = 2;
    open.member[0] = {3, 4}, open.member[1] = {0, 1};
    open.open = true;
    // Still holds both members, so the rows using it show that S follows the open flag and not the
    // count: with 2.7 under the pointer, one clip of 2.7 is asked for.
    Compare closed = open;
    closed.open = false;
    const unsigned s = ActionBit(Action::SaveClip);
    struct Case {
        const char *what;
        unsigned keys;
        const Compare *compare;
        int hoverSkin, hoverSlot;
        bool saving;
        int count;  // asked for; 0: nothing
        int skin0, slot0;
    } cases[] = {
        {"the view's members, in their order", s, &open, 5, 5, false, 2, 3, 4},
        {"the variant under the pointer, the set closed", s, &closed, 2, 7, false, 1, 2, 7},
        {"nothing under the pointer", s, &closed, -1, -1, false, 0, 0, 0},
        {"no S", ActionBit(Action::Compare), &open, 2, 7, false, 0, 0, 0},
        {"one clip at a time", s, &open, 2, 7, true, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each row, since an ask left set by an earlier row would make the rows that
        // expect nothing fail.
        ClipAsk a = {};
        a.saving = c.saving;
        ClipAskInput(&a, c.keys, c.compare, {c.hoverSkin, c.hoverSlot});
        EXPECT_EQ(a.asked, c.count > 0);
        // Rows with count 0 end here; their skin0 and slot0 are only fillers.
        if (!a.asked) continue;
        EXPECT_EQ(a.count, c.count);
        EXPECT_EQ(a.pick[0].skin, c.skin0);
        EXPECT_EQ(a.pick[0].slot, c.slot0);
    }
}

TEST(ClipAsk, TheWindowStaysAwakeUntilWhereTheClipWentHasBeenShown) {
    ClipAsk a = {};
    EXPECT_FALSE(ClipAskBusy(&a, 10.0));
    a.asked = true;
    EXPECT_TRUE(ClipAskBusy(&a, 10.0));
    ClipAskStarted(&a);
    EXPECT_STREQ(a.status, "saving clip...");
    EXPECT_TRUE(ClipAskBusy(&a, 10.0));
    ClipAskEnded(&a, true, "clips/Midas-Crown.webp", 10.0);
    EXPECT_STREQ(a.status, "clip saved: clips/Midas-Crown.webp");
    // The end time, 10.0, starts the wait: busy just before CLIP_STATUS_SECONDS have passed, no
    // longer busy at exactly that moment.
    EXPECT_TRUE(ClipAskBusy(&a, 10.0 + CLIP_STATUS_SECONDS - 0.1));
    EXPECT_FALSE(ClipAskBusy(&a, 10.0 + CLIP_STATUS_SECONDS));
    // The same argument carries the path on success and the reason on failure.
    ClipAskEnded(&a, false, "cannot write", 20.0);
    EXPECT_STREQ(a.status, "clip not saved: cannot write");
}

}  // namespace
