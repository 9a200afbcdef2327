/*
 * Takes a clip request from key press through asked and saving to a timed result line, refusing
 * new requests until the clip has ended.
 */
#include "picker/clip_ask.h"

#include <stdio.h>

#include "picker/keys.h"
#include "picker/screen.h"
#include "picker/view.h"

void ClipAskInput(ClipAsk *a, unsigned keys, const Compare *c, SkinSlot pointed) {
    if (!(keys & ActionBit(Action::SaveClip)) || a->asked || a->saving) return;
    a->count = 0;
    if (c->open) {
        for (int m = 0; m < c->count; m++) a->pick[a->count++] = c->member[m];
    } else if (pointed.skin >= 0) {
        a->pick[a->count++] = pointed;
    }
    // With the view closed and no variant pointed at, count stays 0 and nothing is asked.
    a->asked = a->count > 0;
}

void PaintClipStatus(const ClipAsk *a, const Compare *c, const char *counter, double now) {
    if (!a->saving && !a->asked && now >= a->statusUntil) return;
    int x = 40 + ViewMeasureText(counter, 13) + 24;
    if (c->count > 0) x = SCREEN_W / 2 + 60;  // clear of the compare set's status
    // While asked, status may still hold the last clip's result, so fixed words are shown instead.
    ViewText(a->asked ? "saving clip..." : a->status, x, 30, 13, {150, 220, 170, 235});
}

bool ClipAskBusy(const ClipAsk *a, double now) { return a->asked || a->saving || now < a->statusUntil; }

void ClipAskStarted(ClipAsk *a) {
    a->asked = false;
    a->saving = true;
    snprintf(a->status, sizeof a->status, "saving clip...");
}

void ClipAskEnded(ClipAsk *a, bool ok, const char *what, double now) {
    a->asked = a->saving = false;
    // Text too long for status is cut short, still terminated.
    snprintf(a->status, sizeof a->status, ok ? "clip saved: %s" : "clip not saved: %s", what);
    a->statusUntil = now + CLIP_STATUS_SECONDS;
}
