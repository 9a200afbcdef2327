// The guard around every call into a family module while live: the picker draws from a table of guarded slots,
// each of which calls the drawing its family's row holds now, with the crash signals caught. After a crash,
// raylib's batch is left as the frame expects it (the shape the drawing had begun dropped, the matrices it pushed
// taken off, the frame's view and blend mode back) and the crash is handed on, to be said and mended.
#pragma once

#include "catalogue/catalogue.h"

// A crash in a drawing: which slot, at which moment and size, and how (a signal number).
struct DrawCrash {
    int skin, slot;
    float r, t;
    int signal;
    bool before;  // a drawing of the rows before the last swap (GuardFillBefore's), not of the rows drawn now
};

typedef void (*CrashTaken)(const DrawCrash &crash);

// Readies the guard on this thread (the one that draws): the slots draw from `rows` as it stands at each call
// and hand each crash to `taken`. False when crashes cannot be caught on this system.
bool GuardStart(const SkinDrawFn (*rows)[VARIANT_SLOTS], CrashTaken taken);

// The table the picker draws from: the slot's guard where `rows` has a drawing, null where it has none. A guard
// whose slot has gone empty since draws nothing.
void GuardFill(SkinDrawFn shown[SKIN_COUNT][VARIANT_SLOTS]);

// The same for the rows each family drew before its last swap (a before-and-now view draws from them): their own
// slots' guards, drawing from `before` as it stands at each call; a crash in one is handed on with `before` set.
void GuardFillBefore(const SkinDrawFn (*before)[VARIANT_SLOTS], SkinDrawFn shown[SKIN_COUNT][VARIANT_SLOTS]);
