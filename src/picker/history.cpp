#include "picker/history.h"

#include <string.h>

// Drops the oldest n kept steps.
static void DropOldest(History *h, int n) {
    memmove(h->steps, h->steps + n, sizeof h->steps[0] * (size_t)(h->count - n));
    h->count -= n;
    h->done = h->done > n ? h->done - n : 0;
}

// Room for one more step, after the ones that could have been redone are dropped.
static void MakeRoom(History *h) {
    h->count = h->done;
    if (h->count == HISTORY_STEPS) DropOldest(h, 1);
}

void HistoryRecord(History *h, int skin, int slot, bool rejected) {
    MakeRoom(h);
    h->steps[h->count++] = {(unsigned char)skin, (unsigned char)slot, (unsigned char)(rejected ? 1 : 0), STEP_FLAG, 0};
    h->done = h->count;
}

void HistoryRecordNote(History *h, int skin, int slot, const char *before, const char *after) {
    MakeRoom(h);
    const unsigned edit = h->edited++;
    // The texts go where those of the note step HISTORY_NOTE_EDITS before sat: that step, and all before it, go.
    if (edit >= (unsigned)HISTORY_NOTE_EDITS)
        for (int i = 0; i < h->count; i++)
            if (h->steps[i].kind == STEP_NOTE && h->steps[i].edit == edit - HISTORY_NOTE_EDITS) {
                DropOldest(h, i + 1);
                break;
            }
    NoteEdit &e = h->edits[edit % HISTORY_NOTE_EDITS];
    strncpy(e.before, before, NOTE_MAX);
    e.before[NOTE_MAX] = '\0';
    strncpy(e.after, after, NOTE_MAX);
    e.after[NOTE_MAX] = '\0';
    h->steps[h->count++] = {(unsigned char)skin, (unsigned char)slot, 0, STEP_NOTE, edit};
    h->done = h->count;
}

const NoteEdit *HistoryNoteEdit(const History *h, const Step &s) {
    return s.kind == STEP_NOTE ? &h->edits[s.edit % HISTORY_NOTE_EDITS] : nullptr;
}

bool HistoryUndo(History *h, Step *out) {
    if (h->done == 0) return false;
    *out = h->steps[--h->done];
    return true;
}

bool HistoryRedo(History *h, Step *out) {
    if (h->done == h->count) return false;
    *out = h->steps[h->done++];
    return true;
}
