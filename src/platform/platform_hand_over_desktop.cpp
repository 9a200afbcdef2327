// Clips made in the window on a desktop system (POSIX and Windows): written into a folder beside the log, where
// the user finds them.
#include <stdio.h>

#include "platform/platform.h"

const char *PlatformClipFolder() { return "clips"; }

bool PlatformHandOverFile(const char *path, char *said, size_t cap) {
    snprintf(said, cap, "%s", path);
    return true;
}
