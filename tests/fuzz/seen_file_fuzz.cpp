// Fuzz target: any bytes as bad_skins.seen.txt, read by the real reader, saved, and read again: a save keeps
// every fingerprint read and every line it did not read, moves no line from one kind's section into another's,
// and a second save changes no byte. A file saved as UTF-16 is neither read nor replaced.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "catalogue/seen.h"
#include "fuzz_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    EnterFuzzDir();
    WriteInput(kSeenName, data, size);
    static Seen first, second;
    const SeenRead a = ReadSeenFile(kSeenName, &first);
    if (a.result == OPEN_UTF16) {  // never read, never replaced
        if (a.prints != 0 || SaveSeenFile(kSeenName, first) != SAVE_NOT_READ) abort();
        return 0;
    }
    int held = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) held += first.print[s][v] != 0;
    if (held != a.prints) abort();
    if (SaveSeenFile(kSeenName, first) != SAVE_DONE) abort();
    const SeenRead b = ReadSeenFile(kSeenName, &second);
    if (memcmp(&first, &second, sizeof first) != 0 || a.prints != b.prints || a.kept != b.kept ||
        a.others != b.others)
        abort();
    const std::string once = FileBytes(kSeenName);
    if (SaveSeenFile(kSeenName, second) != SAVE_DONE || FileBytes(kSeenName) != once) abort();
    return 0;
}
