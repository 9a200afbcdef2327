// S in the window: a clip asked for, of the compare view's members or of the variant under the pointer, and the
// counter's line saying how the saving goes. The program makes the clip between frames; this unit only asks and
// tells.
#pragma once

#include "picker/compare.h"

constexpr double CLIP_STATUS_SECONDS = 6.0;  // how long where the clip went stays in the counter's line

struct ClipAsk {
    bool asked;  // a clip waits to be started by the program
    bool saving; // one is being made
    int count;   // the variants asked for, in order
    SkinSlot pick[COMPARE_MAX];
    char status[300];    // "saving clip...", then where it went or why not
    double statusUntil;  // window time until which a finished clip's line shows
};

// S this frame (keys as ReadPressedActions gives them): with the compare view open its members, else `pointed`,
// the variant the keys act on (the loupe's or the one under the pointer; skin -1: none). Nothing while a clip is
// being made.
void ClipAskInput(ClipAsk *a, unsigned keys, const Compare *c, SkinSlot pointed);

// The line after the counter (and the compare set's status, when it has one) while a clip is made and a while
// after.
void PaintClipStatus(const ClipAsk *a, const Compare *c, const char *counter, double now);

// True while the window must keep drawing for the clip: one is asked for or being made, or its line is shown.
bool ClipAskBusy(const ClipAsk *a, double now);

// What the program says as it goes: the clip started, and where it went (ok) or why not.
void ClipAskStarted(ClipAsk *a);
void ClipAskEnded(ClipAsk *a, bool ok, const char *what, double now);
