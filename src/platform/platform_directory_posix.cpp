// The working directory and what stands at a path, on POSIX systems and in a browser page, whose file system
// answers the same calls.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"

bool PlatformCurrentDirectory(char *buf, size_t cap) {
    if (cap == 0) return false;
    if (getcwd(buf, cap) != nullptr) return true;
    buf[0] = '\0';
    return false;
}

bool PlatformChangeDirectory(const char *dir) { return chdir(dir) == 0; }

bool PlatformMakeDirectory(const char *path) {
    struct stat st;
    return mkdir(path, 0777) == 0 || (stat(path, &st) == 0 && S_ISDIR(st.st_mode));
}

PathKind PlatformPathKind(const char *path) {
    struct stat st;
    if (stat(path, &st) != 0) return PATH_NONE;
    if (S_ISREG(st.st_mode)) return PATH_REGULAR;
    return S_ISDIR(st.st_mode) ? PATH_DIRECTORY : PATH_OTHER;
}

bool PlatformModifiedTime(const char *path, long long *when) {
    struct stat st;
    if (stat(path, &st) != 0) return false;
    *when = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}
