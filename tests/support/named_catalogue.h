// A catalogue of the full shape (8, 8, 8, 16, 10 and 9 variants from slot 0) with names the tests can predict:
// skin s is "Skin<s>", its variant v "V<v>", described "about <s> <v>"; every variant drawn by one drawing.
#pragma once

#include <stdio.h>

#include "catalogue/catalogue.h"

constexpr int kFullCatalogueShape[SKIN_COUNT] = {8, 8, 8, 16, 10, 9};

// Fills `table` with `draw` and the names in skinMeta and varMeta, and counts totalVariants.
inline void NameFullCatalogue(SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], SkinDrawFn draw) {
    for (int s = 0; s < SKIN_COUNT; s++) {
        snprintf(skinMeta[s].name, sizeof skinMeta[s].name, "Skin%d", s);
        for (int v = 0; v < kFullCatalogueShape[s] && v < VARIANT_SLOTS; v++) {
            table[s][v] = draw;
            snprintf(varMeta[s][v].label, sizeof varMeta[s][v].label, "V%d", v);
            snprintf(varMeta[s][v].description, sizeof varMeta[s][v].description, "about %d %d", s, v);
        }
    }
    totalVariants = CountVariants(table);
}
