#include "picker/history.h"

#include <string.h>

void HistoryRecord(History *h, int skin, int slot, bool rejected) {
    h->count = h->done;
    if (h->count == HISTORY_STEPS) {
        memmove(h->steps, h->steps + 1, sizeof h->steps - sizeof h->steps[0]);
        h->count--;
    }
    h->steps[h->count++] = {(unsigned char)skin, (unsigned char)slot, (unsigned char)(rejected ? 1 : 0)};
    h->done = h->count;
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
