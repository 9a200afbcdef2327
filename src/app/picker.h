// The picker screen: layout, scrolling, painting and the clicks that reject and restore variants.
#pragma once

#include "app/catalogue.h"
#include "raylib.h"

constexpr int SCREEN_W = 1500;
constexpr int SCREEN_H = 860;
constexpr int BAND_TOP = 56;        // the scroll band starts under the two title lines
constexpr int VIEW_H = 840;         // content taller than this scrolls
constexpr int CHIP_SPACING = 145;   // the chip row holds eight, 367 to 1382, labels clear of the scrollbar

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

// Screen x of chip column 0-7.
inline int ChipColumnX(int column) { return 367 + CHIP_SPACING * column; }

// What the frame loop keeps from one frame to the next.
struct PickerState {
    int scrollY;
    char hoverText[128];
    Vector2 hoverAnchor;
    const SkinDrawFn (*table)[VARIANT_SLOTS];  // the drawings shown: fns in the program
};

// Scroll offset 0, no tooltip, showing `table`.
void InitPicker(PickerState *st, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]);

// One frame: read the input, lay out, scroll, paint, act on a click.
void PickerFrame(PickerState *st);
