#include "catalogue/catalogue.h"

#include "skins/ascendant/ascendant.h"
#include "skins/bladelegend/bladelegend.h"
#include "skins/cartographer/cartographer.h"
#include "skins/chronovore/chronovore.h"
#include "skins/constellation/constellation.h"
#include "skins/midas/midas.h"

// One row per family, slot 0 first. Each family's header holds its row; a family joins the picker by filling it.
const SkinDrawFn fns[SKIN_COUNT][VARIANT_SLOTS] = {
    {CHRONOVORE_ROW},     // 0
    {CARTOGRAPHER_ROW},   // 1
    {MIDAS_ROW},          // 2
    {BLADELEGEND_ROW},    // 3
    {CONSTELLATION_ROW},  // 4
    {ASCENDANT_ROW},      // 5
};

// Each row's family: the folder its header and drawings are in, and its title. The live build's modules are
// built from these folders and named by these titles.
const SkinFamily families[SKIN_COUNT] = {
    {"chronovore", "Chronovore"},        // 0
    {"cartographer", "Cartographer"},    // 1
    {"midas", "Midas"},                  // 2
    {"bladelegend", "BladeLegend"},      // 3
    {"constellation", "Constellation"},  // 4
    {"ascendant", "Ascendant"},          // 5
};

unsigned char bad[SKIN_COUNT][VARIANT_SLOTS];
SkinMeta skinMeta[SKIN_COUNT];
VarMeta varMeta[SKIN_COUNT][VARIANT_SLOTS];
int totalVariants;

int CountVariants(const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]) {
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (table[s][v]) n++;
    return n;
}
