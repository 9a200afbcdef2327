// A drawing's fingerprint: a short hash of what it draws, made without a window. While a recording is open, every
// drawing call the kit and the families make (the raylib functions they use) is hashed with its arguments instead
// of being drawn; the program is linked so that those calls pass through the recorder (cmake/fingerprint.cmake).
// A drawing is recorded at a few fixed moments, each at every size it is shown at (a drawing that rounds a size to
// whole pixels can hide a change at one size that shows at another); coordinates, sizes and angles are rounded to
// 1/64, so that a float's last bit does not change the hash. The same drawing gives the same fingerprint on every
// run of a build.
#pragma once

#include <stdint.h>

// A variant's drawing as the families and the kit draw it: centre (cx, cy), base radius r, time t in seconds.
typedef void (*DrawingFn)(float cx, float cy, float r, float t);

// The fingerprint of `fn`'s drawing; never 0 (0 means "none known"), 0 for a null `fn`.
uint64_t FingerprintDrawing(DrawingFn fn);

// How fingerprints are made: the moments a drawing is recorded at, and at each the radii it is shown at: a chip
// in REJECTED (20), a preview in the grid (30), a member of the compare view of four (67), three (92), two or one
// (125), the largest contact sheet (120) and the loupe (163); the tests hold these to the window's and the
// sheet's own numbers. The recipe's
// name goes into the seen file, so that fingerprints made another way are never compared with these.
constexpr float FINGERPRINT_CENTRE = 64.0f;
constexpr int FINGERPRINT_MOMENTS = 4;
extern const float kFingerprintMoments[FINGERPRINT_MOMENTS];
constexpr int FINGERPRINT_RADII = 7;
extern const float kFingerprintRadii[FINGERPRINT_RADII];
// Recipe 1 (never named in a seen file) recorded the moments at radius 30 only. Defined here, so that naming it
// links nothing of the recorder into a program that records the calls its own way (the timing programs).
inline constexpr char kFingerprintRecipe[] = "recipe 2";

// Recording by hand (the guarded calls of live designs' modules use these): between Begin and End the drawing
// calls are hashed, not drawn. End returns the hash (never 0). Recordings do not nest.
void BeginDrawingRecord();
uint64_t EndDrawingRecord();
bool DrawingRecordOpen();
