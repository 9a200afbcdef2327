// The file operations of platform.h in a browser page. The files live in the page's own file system: the log's
// directory is kept in the browser's storage for the page's origin (the page mounts it and reads it back before
// the program starts), so a save ends by handing the directory to the page to store. Nobody else writes there,
// so there are no permissions, links or other users to respect. The hold is the page's: it starts the program
// only once it holds a lock named after the log in the browser, which the browser lets go when the tab closes.
#include "platform/platform.h"

#include <emscripten.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------------------------------------------------
// Saving a file whole
// ---------------------------------------------------------------------------------------------------------

FILE *PlatformCreateNewFile(const char *path) { return fopen(path, "wx"); }

bool PlatformRemoveFile(const char *path) {
    struct stat st;
    if (lstat(path, &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return unlink(path) == 0;
}

bool PlatformMayOverwrite(const char *) { return true; }

// The page's files carry no permissions worth keeping.
bool PlatformFilePermissions(const char *, unsigned *) { return false; }

bool PlatformSetPermissions(FILE *, unsigned) { return true; }

bool PlatformSyncFile(FILE *f) { return fflush(f) == 0; }

// Replaced in memory, then stored by the page (Module.pickerStore in packaging/web/index.html), which queues a
// store that starts while another is under way.
bool PlatformReplaceFile(const char *from, const char *to) {
    if (rename(from, to) != 0) return false;
    EM_ASM({ if (Module.pickerStore) Module.pickerStore(); });
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Reading a file, and what sits at a path: the page's file system holds files and directories only
// ---------------------------------------------------------------------------------------------------------

FILE *PlatformOpenForReading(const char *path, OpenResult *result, bool bytes) {
    const PathKind kind = PlatformPathKind(path);
    *result = kind == PATH_NONE ? OPEN_MISSING : kind == PATH_REGULAR ? OPEN_DONE : OPEN_NOT_REGULAR;
    if (*result != OPEN_DONE) return nullptr;
    FILE *f = fopen(path, bytes ? "rb" : "r");
    if (!f) *result = OPEN_FAILED;
    return f;
}

// The page has no standard streams to lose.
void PlatformKeepStandardStreams() {}

// ---------------------------------------------------------------------------------------------------------
// Telling the user: the console, and the page's own message line
// ---------------------------------------------------------------------------------------------------------

void PlatformTellUser(const char *, const char *line) {
    fprintf(stderr, "%s\n", line);
    EM_ASM({ if (Module.pickerTell) Module.pickerTell(UTF8ToString($0)); }, line);
}

bool PlatformHasQuit() { return false; }

// ---------------------------------------------------------------------------------------------------------
// Holding a file: the page's lock
// ---------------------------------------------------------------------------------------------------------

HoldResult PlatformHoldFile(const char *, long *holder) {
    *holder = 0;
    return EM_ASM_INT({ return Module.pickerHeld ? 1 : 0; }) ? HOLD_TAKEN : HOLD_BUSY;
}

// PlatformCurrentDirectory and PlatformChangeDirectory: platform_directory_posix.cpp, as on POSIX systems.

// ---------------------------------------------------------------------------------------------------------
// Writing a picture
// ---------------------------------------------------------------------------------------------------------

FILE *PlatformCreateNewBinaryFile(const char *path) { return fopen(path, "wbx"); }

// The page is the only program writing its files, and it is never stopped half-way through one.
FILE *PlatformCreateHeldFile(const char *path) { return PlatformCreateNewBinaryFile(path); }

bool PlatformRemoveLeftover(const char *path) {
    struct stat st;
    return lstat(path, &st) == 0 && S_ISREG(st.st_mode) && unlink(path) == 0;
}

PlaceResult PlatformPlaceNewFile(const char *from, const char *to) {
    struct stat st;
    if (lstat(to, &st) == 0) return PLACE_TAKEN;
    return rename(from, to) == 0 ? PLACE_DONE : PLACE_FAILED;
}

// ---------------------------------------------------------------------------------------------------------
// Handing a clip to the user: a download (Module.pickerOffer in packaging/web/index.html)
// ---------------------------------------------------------------------------------------------------------

// Outside the stored directory, so a clip is never put into the browser's storage.
const char *PlatformClipFolder() { return "/tmp"; }

bool PlatformHandOverFile(const char *path, char *said, size_t cap) {
    const char *slash = strrchr(path, '/');
    const char *name = slash ? slash + 1 : path;
    const bool offered = EM_ASM_INT({
        if (!Module.pickerOffer) return 0;
        Module.pickerOffer(FS.readFile(UTF8ToString($0)), UTF8ToString($1));
        return 1;
    }, path, name);
    PlatformRemoveFile(path);
    if (offered) snprintf(said, cap, "downloaded as %s", name);
    else snprintf(said, cap, "this page cannot hand out files");
    return offered;
}

// The page's names file is shipped in the root of its file system, where it runs.
bool PlatformInstalledFile(const char *, char *buf, size_t cap) {
    if (cap) buf[0] = '\0';
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Pictures where there is no display: a page draws in its canvas
// ---------------------------------------------------------------------------------------------------------

bool PlatformHasDisplay() { return true; }

bool PlatformRunProgramBeside(const char *, char *const[]) { return false; }

int PlatformMuteOutput() { return -1; }

void PlatformRestoreOutput(int) {}
