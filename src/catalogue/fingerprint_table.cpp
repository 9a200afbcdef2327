// Apart from the seen file's reader and writer, which need no drawings: a program that only reads the file (its
// fuzz target) links no raylib.
#include "catalogue/seen.h"
#include "draw/fingerprint.h"

void FingerprintTable(const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], Fingerprint out[SKIN_COUNT][VARIANT_SLOTS]) {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) out[s][v] = FingerprintDrawing(table[s][v]);
}
