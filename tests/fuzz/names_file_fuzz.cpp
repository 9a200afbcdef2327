// Fuzz target: any bytes as skin_data.txt, read by the real reader from a real file.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "catalogue/catalogue.h"
#include "fuzz_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    EnterFuzzDir();
    WriteInput("skin_data.txt", data, size);
    LoadSkinData();
    // Every text field stays terminated within its size.
    for (int s = 0; s < SKIN_COUNT; s++) {
        if (skinMeta[s].name[sizeof skinMeta[s].name - 1] != 0) abort();
        if (skinMeta[s].subtitle[sizeof skinMeta[s].subtitle - 1] != 0) abort();
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (varMeta[s][v].label[sizeof varMeta[s][v].label - 1] != 0) abort();
            if (varMeta[s][v].description[sizeof varMeta[s][v].description - 1] != 0) abort();
        }
    }
    return 0;
}
