// Clips asked for in the window with S: made between the window's frames, a few frames drawn each time while a
// second thread encodes (in a browser page, between them), so the window keeps animating. Saved as lossless WebP
// into clips/ beside the log, or handed out as a download by a page.
#pragma once

#include "catalogue/catalogue.h"
#include "picker/clip_ask.h"
#include "picker/picker.h"

// Starts the clip asked for, or draws some more of the one being made, and tells the counter's line how it goes.
// `now` is the window's time and `t` the drawings' moment, where a new clip starts. Call it between frames.
void StepWindowClip(ClipAsk *ask, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], double now, float t);

// Stops a clip still being made as the window closes, leaving nothing behind.
void StopWindowClip();

// One turn of the window's frame loop, on the desktop and in a page alike: the view follows the window's size; at
// the drawings' moment `before` takes its turn (live designs: a rebuilt family swapped in; may be null) and so does
// a clip asked for; then the picker's frame.
void WindowStep(PickerState *st, void (*before)(double moment));
