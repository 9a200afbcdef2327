#include "catalogue/catalogue.h"

#include "skins/ascendant/ascendant.h"
#include "skins/bladelegend/bladelegend.h"
#include "skins/cartographer/cartographer.h"
#include "skins/chronovore/chronovore.h"
#include "skins/constellation/constellation.h"
#include "skins/midas/midas.h"

// One row per family, slot 0 first; a family joins the picker by filling its row.
const SkinDrawFn fns[SKIN_COUNT][VARIANT_SLOTS] = {
    // 0 Chronovore
    {Chronovore_V1, Chronovore_V2, Chronovore_V3, Chronovore_V4, Chronovore_V5, Chronovore_V6, Chronovore_V7,
     Chronovore_V8},

    // 1 Cartographer
    {Cartographer_V1, Cartographer_V2, Cartographer_V3, Cartographer_V4, Cartographer_V5, Cartographer_V6,
     Cartographer_V7, Cartographer_V8},

    // 2 Midas
    {Midas_V1, Midas_V2, Midas_V3, Midas_V4, Midas_V5, Midas_V6, Midas_V7, Midas_V8},

    // 3 BladeLegend
    {
        // slots 0-7
        BladeLegend_V1, BladeLegend_V2, BladeLegend_V3, BladeLegend_V6, BladeLegend_Oni, BladeLegend_Storm,
        BladeLegend_VoidReaper, BladeLegend_Dragonfang,
        // slots 8-15
        BladeLegend_Gladiator, BladeLegend_Assassin, BladeLegend_Tempest, BladeLegend_SoulHarvester,
        BladeLegend_Obsidian, BladeLegend_ThousandCuts, BladeLegend_WarGod, BladeLegend_Neon,
    },

    // 4 Constellation
    {Constellation_V7, Constellation_V8, Constellation_Nebula, Constellation_Supernova, Constellation_AstralDragon,
     Constellation_Comet, Constellation_Orrery, Constellation_GalaxyVeil, Constellation_Eclipse,
     Constellation_StarForge},

    // 5 Ascendant
    {Ascendant_V1, Ascendant_Seraph, Ascendant_Apotheosis, Ascendant_Prism, Ascendant_Hierarch, Ascendant_Dawn,
     Ascendant_Lotus, Ascendant_Judgement, Ascendant_Flawless},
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
