// The loupe: one variant drawn large in the middle of the scroll band over the dimmed view, its names under it.
#pragma once

#include "catalogue/catalogue.h"
#include "picker/screen.h"

constexpr int LOUPE_CX = SCREEN_W / 2;
constexpr int LOUPE_CY = BAND_TOP + (SCREEN_H - BAND_TOP) / 2;  // 458, the middle of the scroll band
// The largest radius at which every part of every variant's drawing stays inside the window (the ones that reach
// furthest go 2.46 r below their centre and 2.6 r above it).
constexpr float LOUPE_R = 163.0f;
constexpr int LOUPE_DISC = (int)(1.6f * LOUPE_R);  // the backdrop disc, as a preview's 48 is to its 30
constexpr int LOUPE_CAPTION_TOP = LOUPE_CY + LOUPE_DISC + 12;  // family name, label and description, centred

// Dims everything painted so far and draws variant [skin][slot] with `draw` at the loupe's size and time `t`.
void PaintLoupe(int skin, int slot, SkinDrawFn draw, float t);
