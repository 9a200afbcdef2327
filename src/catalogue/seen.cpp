#include "catalogue/seen.h"

#include <string.h>


#if defined(__EMSCRIPTEN__)
const char kBuildKind[] = "web";
#elif defined(_WIN32)
const char kBuildKind[] = "windows-x86_64";
#else
const char kBuildKind[] = "linux-x86_64";
#endif

const char kSeenName[] = "bad_skins.seen.txt";

Fingerprint drawnPrint[SKIN_COUNT][VARIANT_SLOTS];
Seen seen;
SaveResult lastSeenSave = SAVE_DONE;

bool DrawingChanged(int skin, int slot) {
    if (skin < 0 || skin >= SKIN_COUNT || slot < 0 || slot >= VARIANT_SLOTS) return false;
    const Fingerprint was = seen.print[skin][slot], now = drawnPrint[skin][slot];
    return was != 0 && now != 0 && was != now;
}

int CountChangedDrawings() {
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) n += DrawingChanged(s, v);
    return n;
}

void MarkDrawingSeen(int skin, int slot) {
    if (skin < 0 || skin >= SKIN_COUNT || slot < 0 || slot >= VARIANT_SLOTS) return;
    seen.print[skin][slot] = drawnPrint[skin][slot];
}

// Until the file's reader and writer are in: nothing read, nothing written.
bool SeenPathOf(const char *, char *, size_t) { return false; }
SeenRead ReadSeenFile(const char *, Seen *s) {
    memset(s, 0, sizeof *s);
    return {OPEN_MISSING, 0, 0};
}
SaveResult SaveSeenFile(const char *, const Seen &) { return SAVE_DONE; }
OpenResult LoadSeen() {
    memcpy(seen.print, drawnPrint, sizeof seen.print);
    return OPEN_MISSING;
}
SaveResult SaveSeen() { return SAVE_DONE; }
bool SaveSeenAtExit() { return true; }
