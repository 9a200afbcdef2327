// Undo and redo of the rejects, restores and notes made in this run: fixed arrays of steps, forgotten at exit.
#pragma once

#include "catalogue/notes.h"

constexpr int HISTORY_STEPS = 16384;     // far more than a run makes; past it the oldest step is dropped
constexpr int HISTORY_NOTE_EDITS = 256;  // the texts of the latest note steps; an older note step is dropped

enum StepKind : unsigned char {
    STEP_FLAG,  // a variant rejected or restored
    STEP_NOTE,  // a variant's note kept or removed: its texts before and after in History::edits
};

// One change of one variant: its flag rejected (1) or restored (0), or its note.
struct Step {
    unsigned char skin, slot, rejected;
    unsigned char kind;  // StepKind; STEP_FLAG for every step HistoryRecord makes
    unsigned edit;       // a note step's number, counted over the run: its texts are edits[edit % HISTORY_NOTE_EDITS]
};

// A note's text before and after one note step.
struct NoteEdit {
    char before[NOTE_MAX + 1];
    char after[NOTE_MAX + 1];
};

struct History {
    Step steps[HISTORY_STEPS];
    int count;  // steps kept
    int done;   // of those, the ones in effect; the ones after it can be redone
    NoteEdit edits[HISTORY_NOTE_EDITS];
    unsigned edited;  // note steps recorded in this run
};

// Remembers a change the user just made; the steps that could have been redone are dropped.
void HistoryRecord(History *h, int skin, int slot, bool rejected);

// Remembers a note kept or removed: `before` became `after` (either empty for no note). Like HistoryRecord,
// and the oldest steps up to the note step whose texts this one's take the place of are dropped.
void HistoryRecordNote(History *h, int skin, int slot, const char *before, const char *after);

// The texts of a note step HistoryUndo or HistoryRedo handed out; null for a flag's step.
const NoteEdit *HistoryNoteEdit(const History *h, const Step &s);

// The step to take back, or false when the run is back where it started. The caller applies its opposite.
bool HistoryUndo(History *h, Step *out);

// The step to make again, or false when nothing was undone since the last change.
bool HistoryRedo(History *h, Step *out);
