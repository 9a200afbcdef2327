// Live designs: the picker draws each family from its module of the live build, rebuilds a family in the
// background when its sources, the kit or its row change, checks the new module in a process of its own, and swaps
// it in between two frames. The frame loop sees only the table it draws from and two texts for the title band.
#pragma once

#include "catalogue/catalogue.h"

// Starts live designs for the project in the working directory (its root, with src/ and skin_data.txt) and the
// live build this program was built in (its folder, with modules/). Returns the table for the picker to show: the
// program's own drawings until each family's module has passed its check and taken their place. Null, after one
// line on stderr, when this program cannot load modules or the working directory is not the project's root.
const SkinDrawFn (*StartLive())[VARIANT_SLOTS];

// Once a frame, before it is drawn at `moment` (the drawings' time): swaps in the modules that passed their check,
// reads the names file again when it changed, and brings the band's texts up to date. Never waits for a build.
// While live, every call into a module is guarded: a drawing that crashes is abandoned, its family draws from its
// last good module again, and the band says which variant crashed, at which moment and size.
void LiveStep(double moment);

// The title band's texts, empty when there is nothing to say: which families are building, and the last failure
// (the compiler's first error, a module that failed its check, a drawing that crashed) until the next build that
// succeeds, else a names file that is gone.
const char *LiveMarker();
const char *LiveBanner();

// The drawing variant [skin][slot] had before its family's last swap, called through its guard, when that swap
// changed the drawing (their fingerprints differ); null otherwise, and before any swap.
SkinDrawFn LiveBeforeDrawing(int skin, int slot);

// Stops watching. A build under way is stopped with everything it started (asked first, so the build tool
// removes what it half wrote; killed after 3 s): the next `make live` builds in the same folder, and two builds at
// once there would trip over each other. The next start builds what it left stale.
void StopLive();

// The check a new module passes before it is swapped in, run by the picker as `skin_picker --check-module -`:
// opens a hidden window, says "check: ready", then for each line read from stdin, a module's path and, after a
// tab, the moment the picker draws at now, loads the module and draws every variant of its row at a few fixed
// moments and at moments just after the picker's, each at every one of the `radii` (the sizes the program draws
// at), saying "check: slot N" before each variant, then "check: ok" (or "check: failed: <why>" when it cannot be
// loaded). With a path instead of "-" it checks that one module. A drawing that crashes or hangs ends it the way
// the drawing does. 0 when every module was drawn, else 3.
int CheckFamilyModule(const char *path, const float *radii, int count);
