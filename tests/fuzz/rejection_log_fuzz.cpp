// Fuzz target: any bytes as bad_skins.txt, read by the real reader, written back and read again.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "catalogue/catalogue.h"
#include "catalogue/rejection_log.h"
#include "fuzz_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    EnterFuzzDir();
    memset(bad, 0, sizeof bad);
    WriteInput("bad_skins.txt", data, size);
    LoadBadSkins();
    // Flags are only ever 0 or 1, and a save reads back to the same set.
    unsigned char loaded[SKIN_COUNT][VARIANT_SLOTS];
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (bad[s][v] > 1) abort();
    memcpy(loaded, bad, sizeof bad);
    SaveBadSkins();
    memset(bad, 0, sizeof bad);
    LoadBadSkins();
    if (memcmp(loaded, bad, sizeof bad) != 0) abort();
    return 0;
}
