// Undo and redo of the rejects and restores made in this run: a fixed array of steps, forgotten at exit.
#pragma once

constexpr int HISTORY_STEPS = 16384;  // far more than a run makes; past it the oldest step is dropped

// One change of one variant's flag: rejected (1) or restored (0).
struct Step {
    unsigned char skin, slot, rejected;
};

struct History {
    Step steps[HISTORY_STEPS];
    int count;  // steps kept
    int done;   // of those, the ones in effect; the ones after it can be redone
};

// Remembers a change the user just made; the steps that could have been redone are dropped.
void HistoryRecord(History *h, int skin, int slot, bool rejected);

// The step to take back, or false when the run is back where it started. The caller applies its opposite.
bool HistoryUndo(History *h, Step *out);

// The step to make again, or false when nothing was undone since the last change.
bool HistoryRedo(History *h, Step *out);
