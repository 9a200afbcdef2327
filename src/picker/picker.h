// The picker screen: layout, scrolling, painting and the clicks that reject and restore variants.
#pragma once

#include "catalogue/catalogue.h"
#include "picker/anim_clock.h"
#include "picker/clip_ask.h"
#include "picker/compare.h"
#include "picker/focus.h"
#include "picker/history.h"
#include "picker/note_field.h"
#include "picker/screen.h"
#include "raylib.h"

constexpr int VIEW_H = 840;         // content taller than this scrolls
constexpr int CHIP_SPACING = 145;   // the chip row holds eight, 367 to 1382, labels clear of the scrollbar
constexpr int PAGE_STEP = 804 - 100;  // Page Up/Down and the scrollbar track: the scroll band less one row
constexpr int SCROLLBAR_GRAB_X = 1482;  // the scrollbar takes presses from here to the window's edge
constexpr float PREVIEW_R = 30.0f;      // a preview's radius in the grid
constexpr float CHIP_R = 20.0f;         // a rejected chip's

// Where everything goes this frame, from the flags as they stand.
struct Layout {
    int count[SKIN_COUNT];                   // previews shown per skin
    int list[SKIN_COUNT][VARIANT_SLOTS];     // their slots, ascending
    int height[SKIN_COUNT];
    int top[SKIN_COUNT + 1];                 // content y of each section; top[SKIN_COUNT] is the rejected one
    int rejected;                            // rejected variants that have a drawing
    int rejectedHeight;
    int contentHeight;
    int maxScroll;
};

void ComputeLayout(const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                   const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], Layout *out);

// Every radius the window draws a variant at, each once: the preview's, the chip's, the loupe's, and the compare
// view's for one to four members. Returns how many went into `out` (at most cap).
int DrawingRadii(float *out, int cap);

// Screen x of chip column 0-7.
inline int ChipColumnX(int column) { return 367 + CHIP_SPACING * column; }

// The centre of the k-th preview of a family's section whose top is at `top`, four to a row, and of the d-th chip
// of the REJECTED section whose top is at `top`, eight to a row.
inline int PreviewX(int k) { return 367 + 315 * (k % 4); }
inline int PreviewY(int top, int k) { return top + 66 + 100 * (k / 4); }
inline int ChipY(int top, int d) { return top + 60 + 70 * (d / 8); }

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
};

// Scroll offset 0, no tooltip, nothing to undo, the clock running, the compare set empty, showing `table`.
void InitPicker(PickerState *st, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]);

// One frame: read the input, lay out, scroll, paint, act on a click.
void PickerFrame(PickerState *st);
