/*
 * Holds the tables the picker shares, indexed by family and then slot: the drawing functions in
 * fns, and the marks and details of each variant under the same two indices. A null function means
 * the slot has no variant.
 */
#include "app/catalogue.h"

#include "skins/ascendant/ascendant.h"
#include "skins/bladelegend/bladelegend.h"
#include "skins/cartographer/cartographer.h"
#include "skins/chronovore/chronovore.h"
#include "skins/constellation/constellation.h"
#include "skins/midas/midas.h"

// One row per family, slot 0 first; a family joins the picker by filling its row.
const SkinDrawFn fns[SKIN_COUNT][VARIANT_SLOTS] = {
    // 0 Chronovore
    {},

    // 1 Cartographer
    {},

    // 2 Midas
    {},

    // 3 BladeLegend
    {
        // slots 0-7
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        // slots 8-15
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    },

    // 4 Constellation
    {},

    // 5 Ascendant
    {Ascendant_V1, Ascendant_Seraph, Ascendant_Apotheosis, Ascendant_Prism, Ascendant_Hierarch, Ascendant_Dawn,
     Ascendant_Lotus, Ascendant_Judgement, Ascendant_Flawless},
};

unsigned char bad[SKIN_COUNT][VARIANT_SLOTS];
SkinMeta skinMeta[SKIN_COUNT];
VarMeta varMeta[SKIN_COUNT][VARIANT_SLOTS];
int totalVariants;

// Looks at every slot, since empty ones may lie between filled ones; with fns as it stands, only
// Ascendant's row holds functions and the result is 9.
int CountVariants(const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]) {
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (table[s][v]) n++;
    return n;
}
