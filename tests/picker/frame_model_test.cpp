// The frame against a small model of its own under long random input (fixed seeds), and the sequences such runs
// have found, each kept as a case. A failing run is shrunk and printed as rows to add to kFound.
#include <gtest/gtest.h>

#include <string>

#include "frame_model.h"
#include "picker/keys.h"
#include "raylib.h"
#include "workdir.h"

namespace {

class FrameModel : public InWorkDir {
protected:
    FrameModel() : InWorkDir(true) {}  // a save after almost every change: in memory
};

constexpr uint32_t kSeeds = 24;
constexpr int kFrames = 600;

// Sequences a random run once failed on, shrunk.
const Sequence kFound[] = {
    // A key that closed the help panel acted again in the next frame: '?' opens the panel, Page Up closes it, and
    // the latch must not hand Page Up to the frame after.
    {true, {
        {1187, 502, NO_CLICK, 0, -2, false, {{0, RAYLIB, 0}, {0, RAYLIB, 0}}},
        {928, 307, NO_CLICK, 0, 0, true, {{0, RAYLIB, 0}, {0, RAYLIB, 0}}},
        {1477, 641, NO_CLICK, 0, 0, false, {{KEY_PAGE_UP, BOTH, 0}, {0, RAYLIB, 0}}},
        {1024, 32, NO_CLICK, 0, 0, false, {{0, RAYLIB, 0}, {0, RAYLIB, 0}}},
    }},
    // Escape quit while the help panel showed: '?' and Escape in one frame with the compare view open close the
    // view and open the panel, and Escape must close the panel first.
    {false, {
        {1297, 354, NO_CLICK, 0, 0, false, {{KEY_END, RAYLIB, 0}, {KEY_C, RAYLIB, 0}}},
        {393, 393, NO_CLICK, HELD_SPACE, 0, false, {{0, RAYLIB, 0}, {0, RAYLIB, 0}}},
        {526, 639, NO_CLICK, HELD_SPACE, 0, false, {{KEY_C, RAYLIB, 0}, {0, RAYLIB, 0}}},
        {1242, 851, NO_CLICK, 0, 0, false, {{KEY_ENTER, RAYLIB, 0}, {0, RAYLIB, 0}}},
        {358, 681, NO_CLICK, 0, 0, true, {{KEY_ESCAPE, RAYLIB, 0}, {0, RAYLIB, 0}}},
    }},
    // Undo taken twice in one frame: two taps reject two variants, one Ctrl+Z must give back only the second.
    {true, {
        {665, 684, TAP, HELD_SHIFT, 0, false, {{0, RAYLIB, 0}, {0, RAYLIB, 0}}},
        {665, 684, TAP, 0, 0, false, {{0, RAYLIB, 0}, {0, RAYLIB, 0}}},
        {1224, 580, NO_CLICK, HELD_CTRL, 0, false, {{KEY_Z, BOTH, 0}, {0, RAYLIB, 0}}},
    }},
    // The wheel scrolled the grid behind the help panel, which takes every input only to close.
    {true, {
        {1490, 630, NO_CLICK, 0, 0, false, {{KEY_PAGE_DOWN, BOTH, 0}, {0, RAYLIB, 0}}},
        {727, 661, NO_CLICK, 0, 0, false, {{KEY_F1, BOTH, 0}, {0, RAYLIB, 0}}},
        {831, 647, NO_CLICK, 0, 2, false, {{0, RAYLIB, 0}, {0, RAYLIB, 0}}},
    }},
};

}  // namespace

TEST_F(FrameModel, RandomInputAgreesWithTheModelAfterEveryFrame) {
    for (uint32_t seed = 1; seed <= kSeeds; seed++) {
        const Sequence seq = RandomSequence(seed, kFrames);
        const std::string what = RunAgainstModel(seq);
        if (what.empty()) continue;
        const Sequence small = Shrink(seq);
        ADD_FAILURE() << "seed " << seed << ", " << what << "\nshrunk to " << small.frames.size() << " frames ("
                      << RunAgainstModel(small) << "), a case for kFound:\n"
                      << SequenceRows(small);
        return;  // one sequence to look at
    }
}

TEST_F(FrameModel, SequencesFoundBeforeAgree) {
    for (const Sequence &seq : kFound) EXPECT_EQ(RunAgainstModel(seq), "") << SequenceRows(seq);
}

TEST_F(FrameModel, SequencesFromAnyBytesRun) {
    // What the fuzz target does with its input, on a few byte patterns: every frame agrees.
    std::string bytes;
    for (int i = 0; i < 3000; i++) bytes += (char)((i * 151 + (i >> 3) * 37) & 0xff);
    for (size_t cut : {0u, 1u, 7u, 600u, 3000u})
        EXPECT_EQ(RunAgainstModel(SequenceFromBytes((const uint8_t *)bytes.data(), cut)), "") << cut << " bytes";
}
