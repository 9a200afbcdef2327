// The file operations of platform.h on POSIX systems (Linux, the BSDs, macOS).
#include "platform/platform.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <stddef.h>
#include <stdio.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// Puts the directory holding `path` on disk, so that a rename into it survives a power cut. Where the directory
// cannot be opened or synced (no right to read it, a file system that refuses) the rename is made all the same,
// only not yet surely on disk: nothing to report.
static void SyncDirectoryOf(const char *path) {
    char dir[4096] = ".";
    const char *slash = strrchr(path, '/');
    if (slash == path) {
        strcpy(dir, "/");
    } else if (slash) {
        const size_t n = (size_t)(slash - path);
        if (n >= sizeof dir) return;
        memcpy(dir, path, n);
        dir[n] = '\0';
    }
    const int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool PlatformReplaceFile(const char *from, const char *to) {
    if (rename(from, to) != 0) return false;
    SyncDirectoryOf(to);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Reading a file, and what sits at a path
// ---------------------------------------------------------------------------------------------------------

FILE *PlatformOpenForReading(const char *path, OpenResult *result, bool bytes) {
    // Non-blocking, so that a FIFO without a writer (or a device that would wait) opens at once and can be
    // told apart before anything is read; no controlling terminal is taken either.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *result = errno == ENOENT || errno == ENOTDIR ? OPEN_MISSING : errno == ENXIO ? OPEN_NOT_REGULAR : OPEN_FAILED;
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *result = OPEN_NOT_REGULAR;
        close(fd);
        return nullptr;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);  // a regular file never waits anyway
    FILE *f = fdopen(fd, bytes ? "rb" : "r");
    if (!f) {
        close(fd);
        *result = OPEN_FAILED;
        return nullptr;
    }
    *result = OPEN_DONE;
    return f;
}

void PlatformKeepStandardStreams() {
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor is the closed one: the null device takes its place.
        const int got = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (got >= 0 && got != fd) close(got);
    }
}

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

// The hold is a lock on the open file, which the system lets go of when it is closed or the program ends, however.
FILE *PlatformCreateHeldFile(const char *path) {
    FILE *f = PlatformCreateNewFile(path);
    if (f && flock(fileno(f), LOCK_EX | LOCK_NB) != 0) {
        fclose(f);
        unlink(path);
        return nullptr;
    }
    return f;
}

bool PlatformRemoveLeftover(const char *path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat held, now;
    bool removed = false;
    if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(path, &now) == 0 && now.st_dev == held.st_dev &&
        now.st_ino == held.st_ino)
        removed = unlink(path) == 0;
    close(fd);
    return removed;
}

PlaceResult PlatformPlaceNewFile(const char *from, const char *to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        SyncDirectoryOf(to);
        return PLACE_DONE;
    }
    if (errno == EEXIST) return PLACE_TAKEN;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return PLACE_FAILED;
#endif
    // A file system without the exclusive rename: a second name, made only where none is, then the first removed.
    if (link(from, to) == 0) {
        unlink(from);
        SyncDirectoryOf(to);
        return PLACE_DONE;
    }
    if (errno == EEXIST) return PLACE_TAKEN;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK) return PLACE_FAILED;
    // Nor second names (a FAT drive): looked at just before the rename, the best such a drive allows.
    struct stat st;
    if (lstat(to, &st) == 0) return PLACE_TAKEN;
    return PlatformReplaceFile(from, to) ? PLACE_DONE : PLACE_FAILED;
}

// ---------------------------------------------------------------------------------------------------------
// Paths given on the command line
// ---------------------------------------------------------------------------------------------------------

bool PlatformIsDirectory(const char *path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool PlatformSameFile(const char *a, const char *b) {
    struct stat sa, sb;
    if (stat(a, &sa) != 0 || stat(b, &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

char **PlatformCommandLine(int, char **argv) { return argv; }

bool PlatformIsSeparator(char c) { return c == '/'; }

bool PlatformFullPath(const char *path, char *buf, size_t cap) {
    if (cap == 0) return false;
    size_t n = 0;  // length of buf so far: "/" then names, each after a "/"
    if (path[0] != '/') {
        if (!PlatformCurrentDirectory(buf, cap)) return false;
        n = strlen(buf);
    }
    if (n == 0 || buf[n - 1] != '/') {
        if (n + 1 >= cap) return buf[0] = '\0', false;
        buf[n++] = '/';
    }
    buf[n] = '\0';
    const char *p = path;
    while (*p) {
        while (*p == '/') p++;
        const char *name = p;
        while (*p && *p != '/') p++;
        const size_t len = (size_t)(p - name);
        if (len == 0 || (len == 1 && name[0] == '.')) continue;
        if (len == 2 && name[0] == '.' && name[1] == '.') {  // back to the previous "/", never above the root
            if (n > 1) n--;
            while (n > 1 && buf[n - 1] != '/') n--;
            buf[n] = '\0';
            continue;
        }
        if (n + len + 1 >= cap) return buf[0] = '\0', false;
        memcpy(buf + n, name, len);
        n += len;
        buf[n++] = '/';
        buf[n] = '\0';
    }
    if (n > 1) buf[--n] = '\0';  // no "/" after the last name
    return true;
}

void PlatformUseParentConsole() {}

bool PlatformInstalledFile(const char *name, char *buf, size_t cap) {
    if (cap == 0) return false;
    buf[0] = '\0';
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);  // Linux; elsewhere nothing is found
    if (n <= 0) return false;
    self[n] = '\0';
    char *slash = strrchr(self, '/');
    if (!slash) return false;
    *slash = '\0';  // the program's folder
    if (snprintf(buf, cap, "%s/../share/skin_picker/%s", self, name) >= (int)cap) return buf[0] = '\0', false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Pictures where there is no display
// ---------------------------------------------------------------------------------------------------------

// Whether a local X server answers at display number `n`: its socket in the abstract namespace (Linux) or in
// /tmp/.X11-unix, as the X library tries them. A connection is made and closed at once; nothing is said to it.
static bool LocalServerAnswers(long n) {
    char path[64];
    snprintf(path, sizeof path, "/tmp/.X11-unix/X%ld", n);
    for (int abstract = 1; abstract >= 0; abstract--) {
        sockaddr_un a = {};
        a.sun_family = AF_UNIX;
        const size_t len = strlen(path);
        memcpy(a.sun_path + abstract, path, len);  // abstract: a NUL before the name
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return true;  // cannot tell: taken as there
        const socklen_t size = (socklen_t)(offsetof(sockaddr_un, sun_path) + abstract + len);
        const bool ok = connect(fd, (const sockaddr *)&a, size) == 0;
        close(fd);
        if (ok) return true;
    }
    return false;
}

// DISPLAY names a server; one named on this machine (":0", ":1.0", "unix:2") must also answer at its socket, so
// that a DISPLAY left over from a session that has ended counts as none. A server on another host is taken as
// there (asking it could wait on the network).
bool PlatformHasDisplay() {
    const char *display = getenv("DISPLAY");
    if (!display || !display[0]) return false;
    const char *colon = strrchr(display, ':');
    if (!colon) return true;
    const size_t host = (size_t)(colon - display);
    const bool local = host == 0 || (host == 4 && !memcmp(display, "unix", 4));
    char *end = nullptr;
    const long n = strtol(colon + 1, &end, 10);
    if (!local || end == colon + 1 || n < 0 || (*end != '\0' && *end != '.')) return true;
    return LocalServerAnswers(n);
}

bool PlatformRunProgramBeside(const char *name, char *const argv[]) {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);  // Linux; elsewhere nothing is run
    if (n <= 0) return false;
    path[n] = '\0';
    char *slash = strrchr(path, '/');
    if (!slash || (size_t)(slash + 1 - path) + strlen(name) >= sizeof path) return false;
    strcpy(slash + 1, name);
    execv(path, argv);
    return false;
}

int PlatformMuteOutput() {
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved < 0 || nothing < 0 || dup2(nothing, STDOUT_FILENO) < 0) {
        if (saved >= 0) close(saved);
        if (nothing >= 0) close(nothing);
        return -1;
    }
    close(nothing);
    return saved;
}

void PlatformRestoreOutput(int muted) {
    if (muted < 0) return;
    fflush(stdout);
    dup2(muted, STDOUT_FILENO);
    close(muted);
}
