// Undo history: the order steps come back in, what a new step does to the redo steps, and a full history.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "picker/history.h"

namespace {

// A script of operations on a history, one letter each: r = record the next step (skin 0, slots 0, 1, 2 ... in
// turn, rejected), u = undo, d = redo. The result is what each undo and redo handed back: "-" for nothing,
// else "u3"/"d3" with the step's slot.
std::string Play(const char *script) {
    auto h = std::make_unique<History>();
    *h = History();
    std::string out;
    int next = 0;
    for (const char *p = script; *p; p++) {
        Step s;
        if (*p == 'r') HistoryRecord(h.get(), 0, next++, true);
        if (*p == 'u') out += HistoryUndo(h.get(), &s) ? "u" + std::to_string(s.slot) + " " : "- ";
        if (*p == 'd') out += HistoryRedo(h.get(), &s) ? "d" + std::to_string(s.slot) + " " : "- ";
    }
    return out;
}

}  // namespace

TEST(History, UndoAndRedoWalkTheStepsInOrder) {
    struct Case { const char *what, *script, *result; } cases[] = {
        {"nothing to undo at the start of a run", "u", "- "},
        {"nothing to redo without an undo", "rd", "- "},
        {"undo goes back step by step, then stops", "rrruuuu", "u2 u1 u0 - "},
        {"redo goes forward again in the order the steps were made", "rrruuuddd", "u2 u1 u0 d0 d1 d2 "},
        {"redo stops at the latest step", "rrudd", "u1 d1 - "},
        {"a new step after an undo drops the redo steps", "rrruurd", "u2 u1 - "},
        {"and undo then reaches the new steps first, never the dropped one", "rrrurruuu", "u2 u4 u3 u1 "},
    };
    for (const Case &c : cases) EXPECT_EQ(Play(c.script), c.result) << c.what;
}

TEST(History, KeepsTheFlagValueOfEachStep) {
    auto h = std::make_unique<History>();
    *h = History();
    HistoryRecord(h.get(), 3, 15, true);
    HistoryRecord(h.get(), 5, 8, false);
    Step s;
    ASSERT_TRUE(HistoryUndo(h.get(), &s));
    EXPECT_EQ(s.skin, 5);
    EXPECT_EQ(s.slot, 8);
    EXPECT_EQ(s.rejected, 0);
    ASSERT_TRUE(HistoryUndo(h.get(), &s));
    EXPECT_EQ(s.skin, 3);
    EXPECT_EQ(s.slot, 15);
    EXPECT_EQ(s.rejected, 1);
}

TEST(History, AFullHistoryDropsItsOldestStep) {
    auto h = std::make_unique<History>();
    *h = History();
    for (int i = 0; i < HISTORY_STEPS + 2; i++) HistoryRecord(h.get(), i % 6, i % 16, i % 2 == 0);
    int undone = 0;
    Step s, last = {};
    while (HistoryUndo(h.get(), &s)) {
        last = s;
        undone++;
    }
    EXPECT_EQ(undone, HISTORY_STEPS);
    // The oldest kept step is the third one made.
    EXPECT_EQ(last.skin, 2);
    EXPECT_EQ(last.slot, 2);
    EXPECT_EQ(last.rejected, 1);
}
