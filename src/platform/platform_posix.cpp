// The file operations of platform.h on POSIX systems (Linux, the BSDs, macOS).
#include "platform/platform.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif

// ---------------------------------------------------------------------------------------------------------
// Saving a file whole
// ---------------------------------------------------------------------------------------------------------

FILE *PlatformCreateNewFile(const char *path) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    FILE *f = fdopen(fd, "w");
    if (!f) {
        close(fd);
        unlink(path);
    }
    return f;
}

bool PlatformRemoveFile(const char *path) {
    struct stat st;
    if (lstat(path, &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return unlink(path) == 0;
}

bool PlatformMayOverwrite(const char *path) {
    struct stat st;
    if (stat(path, &st) != 0) return true;
    return access(path, W_OK) == 0;
}

bool PlatformFilePermissions(const char *path, unsigned *perm) {
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    *perm = (unsigned)(st.st_mode & 07777);
    return true;
}

bool PlatformSetPermissions(FILE *f, unsigned perm) { return fchmod(fileno(f), (mode_t)(perm & 07777)) == 0; }

bool PlatformSyncFile(FILE *f) { return fflush(f) == 0 && fsync(fileno(f)) == 0; }

bool PlatformReplaceFile(const char *from, const char *to) { return rename(from, to) == 0; }

// ---------------------------------------------------------------------------------------------------------
// Telling the user
// ---------------------------------------------------------------------------------------------------------

void PlatformTellUser(const char *, const char *line) { fprintf(stderr, "%s\n", line); }

bool PlatformHasQuit() { return true; }

// ---------------------------------------------------------------------------------------------------------
// Holding a file
// ---------------------------------------------------------------------------------------------------------

// The process id written in the lock file, or 0 when it holds none.
static long HolderOf(int fd) {
    char text[32];
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    text[n] = '\0';
    char *end = nullptr;
    const long pid = strtol(text, &end, 10);
    return end != text && pid > 0 ? pid : 0;
}

HoldResult PlatformHoldFile(const char *path, long *holder) {
    *holder = 0;
    // No O_TRUNC: the file is emptied only once held, so a refused start leaves the holder's id in place.
    int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EACCES)  // another user's lock file: a lock needs no write access
        fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return HOLD_UNAVAILABLE;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return HOLD_UNAVAILABLE;
    }
    int r;
    do r = flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        const bool busy = errno == EWOULDBLOCK;
        if (busy) *holder = HolderOf(fd);
        close(fd);
        return busy ? HOLD_BUSY : HOLD_UNAVAILABLE;
    }
    // Held: the descriptor stays open, unnamed, until the process ends and the system lets go of the lock.
    char text[32];
    const int len = snprintf(text, sizeof text, "%ld\n", (long)getpid());
    if (ftruncate(fd, 0) != 0 || pwrite(fd, text, (size_t)len, 0) != len) {
        // The hold stands all the same; a refused start just cannot name this process.
    }
    return HOLD_TAKEN;
}

// PlatformCurrentDirectory and PlatformChangeDirectory: platform_directory_posix.cpp, shared with the page.

// ---------------------------------------------------------------------------------------------------------
// Writing a picture
// ---------------------------------------------------------------------------------------------------------

// Text and binary mode are the same here.
FILE *PlatformCreateNewBinaryFile(const char *path) { return PlatformCreateNewFile(path); }
