// The picker screen: one frame reads the input, lets the open modes take it, lays out and finds what is under the
// pointer, decides, paints and presents.
#pragma once

#include "catalogue/catalogue.h"
#include "picker/anim_clock.h"
#include "picker/clip_ask.h"
#include "picker/compare.h"
#include "picker/focus.h"
#include "picker/grid.h"
#include "picker/history.h"
#include "picker/note_field.h"
#include "picker/screen.h"
#include "raylib.h"

constexpr double NOTICE_SECONDS = 2.0;  // how long a notice stays in the counter's line
extern const char kNotRejectedText[];  // the notice of U on a variant that is not rejected
extern const char kBeforeNowNotLiveText[];    // the notice of B without live designs
extern const char kBeforeNowUnchangedText[];  // and on a variant whose drawing the last swap did not change

// Every radius the window draws a variant at, each once: the preview's, the chip's, the loupe's, and the compare
// view's for one to four members. Returns how many went into `out` (at most cap).
int DrawingRadii(float *out, int cap);

// What the frame loop keeps from one frame to the next.
struct PickerState {
    int scrollY;
    char hoverText[128];
    Vector2 hoverAnchor;
    const SkinDrawFn (*table)[VARIANT_SLOTS];  // the drawings shown: fns in the program
    int hoverSkin, hoverSlot;                  // the variant under the pointer this frame; -1 when none
    History history;                           // this run's rejects, restores and notes, for undo and redo
    AnimClock clock;                           // the drawings' time, paused and stepped by keys
    bool helpOpen;
    int loupeSkin, loupeSlot;                  // the variant in the loupe while Space is held; -1 when closed
    bool dragging;                             // the scrollbar thumb is held
    int dragGrab;                              // where on the thumb it was taken, from its top
    Compare compare;                           // the compare set (C) and its view (Enter)
    Focus focus;                               // the keyboard's focus (Tab) and whether its ring shows
    NoteField note;                            // the note field (N): while open it has the keys and the click
    unsigned decisions;                        // rejects and restores made by click or key so far
    const char *bandMarker;                    // live designs: which families are building; null otherwise
    const char *bandBanner;                    // live designs: the last build's or check's failure; null otherwise
    ClipAsk clip;                              // a clip asked for with S, and how its saving goes
    double notRejectedUntil;                   // window time until which the counter's line says why U (or B) did
                                               // nothing
    const char *notice;                        // what it says then: null for U's kNotRejectedText
    SkinDrawFn (*beforeDrawing)(int skin, int slot);  // live designs: a variant's drawing before its family's last
                                                      // swap, when that changed it; null without live designs
    Compare compareKept;                       // the compare set while a before-and-now view (B) shows in its place
};

// Scroll offset 0, no tooltip, nothing to undo, the clock running, the compare set empty, showing `table`.
void InitPicker(PickerState *st, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]);

// The help panel opens, as F1 opens it; the loupe closes.
void PickerOpenHelp(PickerState *st);

// A reject (of a kept variant) or a restore (of a rejected one) made from outside the window, as a click on it makes
// it: saved, remembered for undo. The page's list of variants calls it.
void PickerToggle(PickerState *st, int skin, int slot);

// One frame: read the input, the modes' turns, lay out and hit-test, decide, paint, present.
void PickerFrame(PickerState *st);
