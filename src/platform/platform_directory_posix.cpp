// The working directory on POSIX systems and in a browser page, whose file system answers the same calls.
#include <unistd.h>

#include "platform/platform.h"

bool PlatformCurrentDirectory(char *buf, size_t cap) {
    if (cap == 0) return false;
    if (getcwd(buf, cap) != nullptr) return true;
    buf[0] = '\0';
    return false;
}

bool PlatformChangeDirectory(const char *dir) { return chdir(dir) == 0; }
