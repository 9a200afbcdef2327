// The file operations of platform.h on Windows (the Win32 API, with MinGW-w64's C library).
#include "platform/platform.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>
#include <fcntl.h>
#include <errno.h>
#include <io.h>
#include <stdlib.h>
#include <string.h>

// The attributes a saved file carries over from the one it replaces. Read-only is not among them: a read-only
// file is never replaced (PlatformMayOverwrite).
static const DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The Win32 handle under an open C library file.
static HANDLE HandleOf(FILE *f) { return (HANDLE)_get_osfhandle(_fileno(f)); }

// Paths are UTF-8 throughout the program (the command line is read as UTF-8, the names file is UTF-8); the system
// takes them as UTF-16 through its wide-character calls, so a path in any script reaches the file it names. A path
// too long for the buffer becomes the empty path, which names nothing.
static const int kWidePathMax = 4096;
struct WidePath {
    wchar_t w[kWidePathMax];
};

static const wchar_t *Wide(const char *path, WidePath *to) {
    if (MultiByteToWideChar(CP_UTF8, 0, path, -1, to->w, kWidePathMax) <= 0) to->w[0] = L'\0';
    return to->w;
}

// The UTF-16 text `w` as UTF-8 into buf (at most cap - 1 bytes, terminated). False, buf[0] = 0, when it does not fit.
static bool Utf8(const wchar_t *w, char *buf, size_t cap) {
    if (cap == 0) return false;
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, buf, (int)(cap > 0x7fffffff ? 0x7fffffff : cap), nullptr,
                                      nullptr);
    if (n > 0) return true;
    buf[0] = '\0';
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Saving a file whole
// ---------------------------------------------------------------------------------------------------------

// A new file at `path`, opened for writing in text mode (each line feed written as CR LF) or in binary mode.
static FILE *CreateNewFile(const char *path, bool text) {
    WidePath wp;
    const wchar_t *wpath = Wide(path, &wp);
    // CREATE_NEW fails on anything already there, a link included, without following it.
    HANDLE h = CreateFileW(wpath, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    const int fd = _open_osfhandle((intptr_t)h, _O_WRONLY | (text ? _O_TEXT : _O_BINARY));
    if (fd < 0) {
        CloseHandle(h);
        DeleteFileW(wpath);
        return nullptr;
    }
    FILE *f = _fdopen(fd, text ? "w" : "wb");
    if (!f) {
        _close(fd);
        DeleteFileW(wpath);
    }
    return f;
}

FILE *PlatformCreateNewFile(const char *path) { return CreateNewFile(path, true); }

bool PlatformRemoveFile(const char *path) {
    WidePath wp;
    const wchar_t *wpath = Wide(path, &wp);
    const DWORD attr = GetFileAttributesW(wpath);
    if (attr == INVALID_FILE_ATTRIBUTES || (attr & FILE_ATTRIBUTE_DIRECTORY)) return false;
    return DeleteFileW(wpath) != 0;  // a symbolic link is removed itself, not its target
}

bool PlatformMayOverwrite(const char *path) {
    WidePath wp;
    const wchar_t *wpath = Wide(path, &wp);
    const DWORD attr = GetFileAttributesW(wpath);
    if (attr == INVALID_FILE_ATTRIBUTES) return true;
    if (attr & FILE_ATTRIBUTE_READONLY) return false;
    if (attr & FILE_ATTRIBUTE_DIRECTORY) return true;  // not ours to judge: the replace refuses a directory
    // Whether this user may write it: open it for writing without changing it.
    HANDLE h = CreateFileW(wpath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return true;
    }
    return GetLastError() != ERROR_ACCESS_DENIED;
}

bool PlatformFilePermissions(const char *path, unsigned *perm) {
    WidePath wp;
    const DWORD attr = GetFileAttributesW(Wide(path, &wp));
    if (attr == INVALID_FILE_ATTRIBUTES || (attr & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) return false;
    *perm = (unsigned)(attr & kKeptAttributes);
    return true;
}

bool PlatformSetPermissions(FILE *f, unsigned perm) {
    FILE_BASIC_INFO info;
    memset(&info, 0, sizeof info);  // zero times: leave them as they are
    info.FileAttributes = (perm & kKeptAttributes) ? (DWORD)(perm & kKeptAttributes) : FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(HandleOf(f), FileBasicInfo, &info, sizeof info) != 0;
}

bool PlatformSyncFile(FILE *f) { return fflush(f) == 0 && FlushFileBuffers(HandleOf(f)) != 0; }

bool PlatformReplaceFile(const char *from, const char *to) {
    WidePath wf, wt;
    // One step, and only once the new file's content is on disk; a directory at `to` is refused.
    return MoveFileExW(Wide(from, &wf), Wide(to, &wt), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// ---------------------------------------------------------------------------------------------------------
// Reading a file, and what sits at a path
// ---------------------------------------------------------------------------------------------------------

// Whether the last name of `path` is one of the devices every folder holds (NUL, CON, PRN, AUX, COM1-9, LPT1-9,
// CONIN$, CONOUT$), with or without an extension, or the path names a device or pipe by its own prefix (\\.\).
static bool IsDeviceName(const char *path) {
    if ((path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/') && path[2] == '.' &&
        (path[3] == '\\' || path[3] == '/'))
        return true;
    const char *name = path;
    for (const char *p = path; *p; p++)
        if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
    char base[8];
    size_t n = 0;
    while (name[n] && name[n] != '.' && name[n] != ' ' && name[n] != ':') {
        if (n + 1 >= sizeof base) return false;
        const char c = name[n];
        base[n++] = c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
    }
    base[n] = '\0';
    static const char *const kDevices[] = {"NUL", "CON", "PRN", "AUX", "CONIN$", "CONOUT$"};
    for (const char *d : kDevices)
        if (strcmp(base, d) == 0) return true;
    return n == 4 && (strncmp(base, "COM", 3) == 0 || strncmp(base, "LPT", 3) == 0) && base[3] >= '1' &&
           base[3] <= '9';
}

// Whether the error of a failed open or look-up says that nothing is there.
static bool NothingThere(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
           error == ERROR_BAD_NETPATH;
}

FILE *PlatformOpenForReading(const char *path, OpenResult *result, bool bytes) {
    WidePath wp;
    const wchar_t *wpath = Wide(path, &wp);
    *result = OPEN_NOT_REGULAR;
    if (IsDeviceName(path)) return nullptr;
    const DWORD attr = GetFileAttributesW(wpath);
    if (attr == INVALID_FILE_ATTRIBUTES) {
        *result = NothingThere(GetLastError()) ? OPEN_MISSING : OPEN_FAILED;
        return nullptr;
    }
    if (attr & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return nullptr;
    // A pipe's server that is busy fails the open at once rather than making it wait.
    HANDLE h = CreateFileW(wpath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        *result = NothingThere(error) ? OPEN_MISSING : error == ERROR_PIPE_BUSY ? OPEN_NOT_REGULAR : OPEN_FAILED;
        return nullptr;
    }
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return nullptr;
    }
    const int fd = _open_osfhandle((intptr_t)h, _O_RDONLY | (bytes ? _O_BINARY : _O_TEXT));
    if (fd < 0) {
        CloseHandle(h);
        *result = OPEN_FAILED;
        return nullptr;
    }
    FILE *f = _fdopen(fd, bytes ? "rb" : "r");
    if (!f) {
        _close(fd);
        *result = OPEN_FAILED;
        return nullptr;
    }
    *result = OPEN_DONE;
    return f;
}

PathKind PlatformPathKind(const char *path) {
    WidePath wp;
    const wchar_t *wpath = Wide(path, &wp);
    if (IsDeviceName(path)) return PATH_OTHER;
    const DWORD attr = GetFileAttributesW(wpath);
    if (attr == INVALID_FILE_ATTRIBUTES) return NothingThere(GetLastError()) ? PATH_NONE : PATH_OTHER;
    if (attr & FILE_ATTRIBUTE_DIRECTORY) return PATH_DIRECTORY;
    if (attr & FILE_ATTRIBUTE_DEVICE) return PATH_OTHER;
    // What the attributes do not tell: a pipe or a device under another name. Opened without any access, which
    // neither waits nor changes anything.
    HANDLE h = CreateFileW(wpath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return PATH_REGULAR;  // what uses it says what fails
    const DWORD type = GetFileType(h);
    CloseHandle(h);
    return type == FILE_TYPE_DISK ? PATH_REGULAR : PATH_OTHER;
}

void PlatformKeepStandardStreams() {
    // A program with a window of its own starts without standard streams; the C library still keeps their
    // descriptors, so nothing opened later takes their place. Where one was closed outright, the null device
    // fills it.
    for (int fd = 0; fd <= 2; fd++) {
        errno = 0;
        if (_get_osfhandle(fd) != -1 || errno != EBADF) continue;
        const int got = _open("NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
        if (got >= 0 && got != fd) _close(got);
    }
}

char **PlatformCommandLine(int argc, char **argv) {
    // The C library's argv holds only what the system's ANSI code page can spell (a folder named in Cyrillic comes
    // as question marks on a Western system): the words are read again from the wide-character command line.
    int n = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!words) return argv;
    char **utf8 = n == argc ? (char **)calloc((size_t)n + 1, sizeof *utf8) : nullptr;
    for (int i = 0; utf8 && i < n; i++) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, words[i], -1, nullptr, 0, nullptr, nullptr);
        utf8[i] = bytes > 0 ? (char *)malloc((size_t)bytes) : nullptr;
        if (!utf8[i] || WideCharToMultiByte(CP_UTF8, 0, words[i], -1, utf8[i], bytes, nullptr, nullptr) != bytes) {
            for (int k = 0; k <= i; k++) free(utf8[k]);
            free(utf8);
            utf8 = nullptr;
        }
    }
    LocalFree(words);
    return utf8 ? utf8 : argv;  // kept for the whole run
}

// ---------------------------------------------------------------------------------------------------------
// Telling the user
// ---------------------------------------------------------------------------------------------------------

void PlatformTellUser(const char *title, const char *line) {
    fprintf(stderr, "%s\n", line);
    fflush(stderr);
    // A program started from Explorer has no standard error output: a box is the one thing the user sees.
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err != nullptr && err != INVALID_HANDLE_VALUE) return;
    WidePath wl, wtitle;  // the line may quote a path or a name in any script
    MessageBoxW(nullptr, Wide(line, &wl), Wide(title, &wtitle), MB_OK | MB_ICONWARNING);
}

bool PlatformHasQuit() { return true; }

// ---------------------------------------------------------------------------------------------------------
// Holding a file
// ---------------------------------------------------------------------------------------------------------

// The byte locked by the hold: far past the process id, so others may still read the id while it is held.
static const DWORD kLockOffsetHigh = 0x7fffffff;

// The process id written in the lock file, or 0 when it holds none.
static long HolderOf(HANDLE h) {
    char text[32];
    DWORD n = 0;
    OVERLAPPED at;
    memset(&at, 0, sizeof at);
    if (!ReadFile(h, text, sizeof text - 1, &n, &at) || n == 0) return 0;
    text[n] = '\0';
    char *end = nullptr;
    const long pid = strtol(text, &end, 10);
    return end != text && pid > 0 ? pid : 0;
}

HoldResult PlatformHoldFile(const char *path, long *holder) {
    WidePath wp;
    const wchar_t *wpath = Wide(path, &wp);
    *holder = 0;
    // Opened where it is, never through a link; no truncation: the file is emptied only once held, so a refused
    // start leaves the holder's id in place.
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE h = CreateFileW(wpath, GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)  // a lock needs no write access
        h = CreateFileW(wpath, GENERIC_READ, share, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return HOLD_UNAVAILABLE;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        CloseHandle(h);
        return HOLD_UNAVAILABLE;
    }
    OVERLAPPED lockAt;
    memset(&lockAt, 0, sizeof lockAt);
    lockAt.OffsetHigh = kLockOffsetHigh;
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &lockAt)) {
        const bool busy = GetLastError() == ERROR_LOCK_VIOLATION;
        if (busy) *holder = HolderOf(h);
        CloseHandle(h);
        return busy ? HOLD_BUSY : HOLD_UNAVAILABLE;
    }
    // Held: the handle stays open until the process ends and the system lets go of the lock.
    char text[32];
    const int len = snprintf(text, sizeof text, "%lu\n", (unsigned long)GetCurrentProcessId());
    DWORD written = 0;
    OVERLAPPED at;
    memset(&at, 0, sizeof at);
    if (SetFilePointer(h, 0, nullptr, FILE_BEGIN) != 0 || !SetEndOfFile(h) ||
        !WriteFile(h, text, (DWORD)len, &written, &at)) {
        // The hold stands all the same; a refused start just cannot name this process.
    }
    return HOLD_TAKEN;
}

bool PlatformCurrentDirectory(char *buf, size_t cap) {
    if (cap == 0) return false;
    WidePath wp;
    const DWORD n = GetCurrentDirectoryW(kWidePathMax, wp.w);
    if (n > 0 && n < (DWORD)kWidePathMax) return Utf8(wp.w, buf, cap);
    buf[0] = '\0';
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Starting elsewhere, and writing a picture
// ---------------------------------------------------------------------------------------------------------

bool PlatformChangeDirectory(const char *dir) {
    WidePath wp;
    return SetCurrentDirectoryW(Wide(dir, &wp)) != 0;
}

FILE *PlatformCreateNewBinaryFile(const char *path) { return CreateNewFile(path, false); }

// A file open from CreateNewFile cannot be deleted (it is not shared for deleting) until it is closed: the hold.
FILE *PlatformCreateHeldFile(const char *path) { return CreateNewFile(path, false); }

bool PlatformRemoveLeftover(const char *path) {
    WidePath wp;
    const wchar_t *wpath = Wide(path, &wp);
    const DWORD attr = GetFileAttributesW(wpath);
    if (attr == INVALID_FILE_ATTRIBUTES || (attr & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        IsDeviceName(path))
        return false;
    return DeleteFileW(wpath) != 0;
}

PlaceResult PlatformPlaceNewFile(const char *from, const char *to) {
    WidePath wf, wt;
    if (MoveFileExW(Wide(from, &wf), Wide(to, &wt), MOVEFILE_WRITE_THROUGH) != 0) return PLACE_DONE;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? PLACE_TAKEN : PLACE_FAILED;
}

// ---------------------------------------------------------------------------------------------------------
// Paths given on the command line
// ---------------------------------------------------------------------------------------------------------

bool PlatformIsDirectory(const char *path) {
    WidePath wp;
    const DWORD attr = GetFileAttributesW(Wide(path, &wp));
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

bool PlatformMakeDirectory(const char *path) {
    WidePath wp;
    return CreateDirectoryW(Wide(path, &wp), nullptr) != 0 || PlatformIsDirectory(path);
}

// The volume and index that name a file, or false when it cannot be opened.
static bool FileIdentity(const char *path, BY_HANDLE_FILE_INFORMATION *info) {
    WidePath wp;
    HANDLE h = CreateFileW(Wide(path, &wp), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);  // a directory opens too
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool ok = GetFileInformationByHandle(h, info) != 0;
    CloseHandle(h);
    return ok;
}

bool PlatformSameFile(const char *a, const char *b) {
    BY_HANDLE_FILE_INFORMATION ia, ib;
    if (!FileIdentity(a, &ia) || !FileIdentity(b, &ib)) return false;
    return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber && ia.nFileIndexHigh == ib.nFileIndexHigh &&
           ia.nFileIndexLow == ib.nFileIndexLow;
}

bool PlatformModifiedTime(const char *path, long long *when) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!FileIdentity(path, &info)) return false;
    const unsigned long long ticks =
        (unsigned long long)info.ftLastWriteTime.dwHighDateTime << 32 | info.ftLastWriteTime.dwLowDateTime;
    // Ticks of 100 ns since 1601, as nanoseconds since 1970 (as the POSIX build gives them): counted from 1601 in
    // nanoseconds they would not fit in 64 bits.
    *when = ((long long)ticks - 116444736000000000LL) * 100;
    return true;
}

bool PlatformIsSeparator(char c) { return c == '/' || c == '\\'; }

bool PlatformFullPath(const char *path, char *buf, size_t cap) {
    if (cap == 0) return false;
    WidePath wp, full;
    const DWORD n = GetFullPathNameW(Wide(path, &wp), kWidePathMax, full.w, nullptr);
    if (n > 0 && n < (DWORD)kWidePathMax) return Utf8(full.w, buf, cap);
    buf[0] = '\0';
    return false;
}

// True when the standard handle `which` leads somewhere (a console, a file or a pipe).
static bool Connected(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}

void PlatformUseParentConsole() {
    const bool out = Connected(STD_OUTPUT_HANDLE), err = Connected(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out && freopen("CONOUT$", "w", stdout)) setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    if (!err) freopen("CONOUT$", "w", stderr);
}

// The zip holds skin_data.txt beside the program, which is started from its own folder.
bool PlatformInstalledFile(const char *, char *buf, size_t cap) {
    if (cap) buf[0] = '\0';
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Pictures where there is no display: a Windows session always has one
// ---------------------------------------------------------------------------------------------------------

bool PlatformHasDisplay() { return true; }

bool PlatformRunProgramBeside(const char *, char *const[]) { return false; }

int PlatformMuteOutput() { return -1; }

void PlatformRestoreOutput(int) {}
