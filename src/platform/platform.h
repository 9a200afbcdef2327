// The few file operations that differ between operating systems: what the log's save and its hold need.
// One function per operation, each implemented once per system (platform_posix.cpp, platform_windows.cpp, and
// platform_web.cpp for a browser page; the working directory's two in platform_directory_posix.cpp, which POSIX
// and the page share; the clip's two of the desktop systems in platform_hand_over_desktop.cpp); nothing outside
// those files asks which system it runs on.
//
// Every function reports by its return value alone: no errno, no message, no exception. Paths are relative
// to the working directory or absolute, as the caller gives them.
#pragma once

#include <stddef.h>
#include <stdio.h>

// ---------------------------------------------------------------------------------------------------------
// Saving a file whole: create a new temporary file, write it, flush it to disk, put it in the old one's place
// ---------------------------------------------------------------------------------------------------------

// Creates `path` as a new, empty regular file and opens it for writing in the C library's text mode.
// Exclusive: fails when anything already exists at `path` (a file, a directory, a symbolic link, dangling
// or not), so it never writes through a link and never reuses a file someone else created. The new file gets
// the permissions a new file gets by default (on POSIX 0666 less the umask). Returns the open file, or null
// when it could not be created.
FILE *PlatformCreateNewFile(const char *path);

// Removes what sits at `path` when it is a file or a symbolic link (the link itself, never its target);
// never removes a directory. True when something was removed.
bool PlatformRemoveFile(const char *path);

// True when nothing exists at `path`, or when this user may write what is there. False when it exists and
// may not be written (a read-only file, or one that belongs to someone else).
bool PlatformMayOverwrite(const char *path);

// The permissions of the regular file at `path`, in a form only PlatformSetPermissions reads (on POSIX the
// mode bits 07777). False, *perm untouched, when `path` does not name a regular file (absent, a directory...).
bool PlatformFilePermissions(const char *path, unsigned *perm);

// Gives the open file `f` the permissions `perm` read by PlatformFilePermissions. True on success.
bool PlatformSetPermissions(FILE *f, unsigned perm);

// Flushes the C library's buffer of `f` and asks the system to put the file's content on disk before it
// returns. `f` stays open. True when both succeeded.
bool PlatformSyncFile(FILE *f);

// Puts the closed file `from` in the place of `to` in one step: whoever opens `to` sees either the old file
// or the new one whole, never a mix and never nothing. `to` may exist (it is replaced) or not. Fails, leaving
// both as they were, when `to` is a directory. True on success. The replacement itself is put on disk before it
// returns where the system allows (on POSIX the directory is synced after the rename; a directory that cannot be
// opened or synced leaves the replacement made, and still true; Windows writes the move through).
bool PlatformReplaceFile(const char *from, const char *to);

// ---------------------------------------------------------------------------------------------------------
// Reading a file, and what sits at a path: only regular files are read or replaced
// ---------------------------------------------------------------------------------------------------------

enum OpenResult {
    OPEN_DONE,
    OPEN_MISSING,      // nothing at `path` (or a link to nothing)
    OPEN_NOT_REGULAR,  // a directory, a FIFO, a device, a socket: never read
    OPEN_FAILED,       // a regular file that cannot be opened (no permission), or a read that failed
    OPEN_UTF16,        // a text file saved as UTF-16 (its byte-order mark says so): never read as text
};

// Opens the regular file at `path` (through a link too) for reading in the C library's text mode (`bytes`: in
// binary mode, the bytes as stored). Never waits: a FIFO without a writer, a terminal or a device is refused at
// once, and nothing else is opened. Returns the open file with *result OPEN_DONE, or null with the reason.
FILE *PlatformOpenForReading(const char *path, OpenResult *result, bool bytes = false);

enum PathKind {
    PATH_NONE,       // nothing there (or a link to nothing)
    PATH_REGULAR,    // a regular file, or a link to one
    PATH_DIRECTORY,  // a directory, or a link to one
    PATH_OTHER,      // anything else: a FIFO, a device (on Windows a name such as NUL or CON), a socket
};

// What sits at `path`, links followed. A path that cannot be looked at (no permission to its directory) is
// PATH_NONE: whatever then uses it says what fails.
PathKind PlatformPathKind(const char *path);

// Makes sure the standard input, output and error are open, onto the null device where the program was started
// with one closed, so that no file the program opens later takes the place of one of them.
void PlatformKeepStandardStreams();

// ---------------------------------------------------------------------------------------------------------
// Telling the user
// ---------------------------------------------------------------------------------------------------------

// Shows one line that ends the program's start (`line`, without a line feed) where the user will see it: on
// the standard error output, and on Windows, for a program started without one (a double-click), also in a
// message box titled `title`, which returns once the user has closed it.
void PlatformTellUser(const char *title, const char *line);

// False where the program cannot end itself (a browser page: the reader closes the tab), so Escape only
// closes panels and the help panel says so.
bool PlatformHasQuit();

// ---------------------------------------------------------------------------------------------------------
// Holding a file for the rest of the run: one running picker per log
// ---------------------------------------------------------------------------------------------------------

enum HoldResult {
    HOLD_TAKEN,        // this process holds `path` until it ends, however it ends
    HOLD_BUSY,         // another running process holds it
    HOLD_UNAVAILABLE,  // it could not be created or locked for another reason (a read-only directory, a link...)
};

// Takes an exclusive hold on the lock file `path`, creating it when missing (never through a symbolic link),
// and, once held, records this process's id in it. The system releases the hold when the process ends, even
// when it is killed, so nothing is left that blocks the next start; the file itself stays (it is never
// removed, so no two processes can ever hold two different files of that name). Does not wait: returns
// HOLD_BUSY at once when another process holds it, with that process's id in *holder when the file names one,
// else 0. *holder is 0 for the other results. Call it once per path; the hold is never given back.
HoldResult PlatformHoldFile(const char *path, long *holder);

// The working directory as an absolute path into buf (at most cap - 1 bytes, terminated). False, buf[0] = 0,
// when it cannot be told or does not fit.
bool PlatformCurrentDirectory(char *buf, size_t cap);

// ---------------------------------------------------------------------------------------------------------
// Starting elsewhere, and writing a picture
// ---------------------------------------------------------------------------------------------------------

// Makes `dir` the working directory. False, nothing changed, when it does not exist or cannot be entered.
bool PlatformChangeDirectory(const char *dir);

// As PlatformCreateNewFile, but opened in binary mode: the bytes written are the bytes stored.
FILE *PlatformCreateNewBinaryFile(const char *path);

// As PlatformCreateNewBinaryFile, and held while it stays open: PlatformRemoveLeftover, from this run or another,
// leaves it alone until it is closed.
FILE *PlatformCreateHeldFile(const char *path);

// Removes the file at `path` when it is a leftover of this user's: a regular file of theirs (on Windows one that can
// be deleted) that no running program holds open from PlatformCreateHeldFile, as one that was killed while writing
// leaves it. True when it was removed; false, nothing changed, for anything else (a folder, a link, a FIFO, a file
// being written, another user's file).
bool PlatformRemoveLeftover(const char *path);

enum PlaceResult {
    PLACE_DONE,
    PLACE_TAKEN,   // something appeared at `to` meanwhile: both left as they were
    PLACE_FAILED,  // anything else (no such folder, no permission): both left as they were
};

// Puts the closed file `from` at `to` in one step, but only while nothing is at `to`: a file that appeared there
// since the caller looked is never replaced (on Linux an exclusive rename, elsewhere a second name then the first
// removed; Windows moves without replacing). Put on disk as PlatformReplaceFile does.
PlaceResult PlatformPlaceNewFile(const char *from, const char *to);

// ---------------------------------------------------------------------------------------------------------
// Paths given on the command line: several logs and the one a merge writes
// ---------------------------------------------------------------------------------------------------------

// The words of the command line as UTF-8, the form every path of the program takes: `argv` itself where the
// system hands them over so (POSIX), else read again from the system's own command line (Windows, whose C library
// spells argv in a code page that may lack the characters of a path). Called once at the start; the words last for
// the run.
char **PlatformCommandLine(int argc, char **argv);

// True when `path` names a directory (through a link too).
bool PlatformIsDirectory(const char *path);

// Makes the directory `path` unless one is there already. True when it is there now.
bool PlatformMakeDirectory(const char *path);

// True when `a` and `b` both exist and are the same file, however each is spelled (links included).
bool PlatformSameFile(const char *a, const char *b);

// When the file at `path` was last written, in nanoseconds from a fixed moment of this system: for telling which
// of two files is the newer. False when nothing is there.
bool PlatformModifiedTime(const char *path, long long *when);

// True when `c` separates the names of a path on this system ('/'; on Windows '\' as well).
bool PlatformIsSeparator(char c);

// `path` made absolute from the working directory into buf (at most cap - 1 bytes, terminated), with "." and
// ".." names and doubled separators taken out as written, links not followed. False, buf[0] = 0, when the
// working directory cannot be told or the result does not fit.
bool PlatformFullPath(const char *path, char *buf, size_t cap);

// For a program that prints its answer (a tally, a list, the usage): makes the standard output and error
// reach the console it was started from where the system gave it none (a Windows program started from a
// command prompt without redirection). Does nothing where they are already connected.
void PlatformUseParentConsole();

// Where a file installed with the program lies: `name` in share/skin_picker beside the folder the program runs from
// (for ~/.local/bin/skin_picker, ~/.local/share/skin_picker/name), into buf (at most cap - 1 bytes, terminated).
// False, buf[0] = 0, where the program's own place cannot be told (Windows and a page ship it beside the program).
bool PlatformInstalledFile(const char *name, char *buf, size_t cap);

// ---------------------------------------------------------------------------------------------------------
// Handing a clip made in the window to the user
// ---------------------------------------------------------------------------------------------------------

// The folder clips made in the window are written into: "clips" beside the log, where they stay; in a browser page
// a folder of its memory outside the stored directory, where a clip stays only until it is handed over.
const char *PlatformClipFolder();

// Hands the finished file at `path` to the user and writes what became of it into `said` (at most cap - 1 bytes,
// terminated). On a desktop it stays where it is and `said` is its path; a page offers it as a download under its
// own name and removes it ("downloaded as NAME"). False, with the reason in `said` and nothing left behind, when
// it could not be handed over.
bool PlatformHandOverFile(const char *path, char *said, size_t cap);

// ---------------------------------------------------------------------------------------------------------
// Pictures where there is no display
// ---------------------------------------------------------------------------------------------------------

// True when this session has a display a window could open on: on X11 systems DISPLAY names one, and one on
// this machine answers at its socket; Windows always.
bool PlatformHasDisplay();

// Runs the program `name` that sits beside this one (in the same folder) in this process's place, with the
// arguments `argv` (argv[0] included, null-terminated) and the same working directory, streams and environment.
// Returns only when it could not be run (no such program there, or the system has no way to tell where this one
// is): false.
bool PlatformRunProgramBeside(const char *name, char *const argv[]);

// Sends what the program writes on its standard output nowhere, until PlatformRestoreOutput is given the result:
// for a library that greets on stdout as it starts, where the program's answers go. -1 (and nothing changed) when
// it could not.
int PlatformMuteOutput();

// Gives the standard output back as it was before the PlatformMuteOutput that returned `muted`; what was written
// meanwhile is dropped. Nothing for -1.
void PlatformRestoreOutput(int muted);
