// A stand-in family module for the loader's tests: a row of FIXTURE_SLOTS drawings that draw nothing; with
// FIXTURE_SLOTS 0 it exports no row at all.
#include "catalogue/catalogue.h"

static void DrawsNothing(float, float, float, float) {}

#if FIXTURE_SLOTS > 0
extern "C" __attribute__((visibility("default"))) const SkinDrawFn *LiveFamilyRow() {
    static SkinDrawFn row[VARIANT_SLOTS];
    for (int v = 0; v < FIXTURE_SLOTS; v++) row[v] = DrawsNothing;
    return row;
}
#else
extern "C" __attribute__((visibility("default"))) void *SomethingElse() { return (void *)DrawsNothing; }
#endif
