// What live designs need of the system: file stamps and folder listings for the watcher, loading family modules,
// and running a build or a check in a process of its own. Implemented for POSIX systems (platform_live_posix.cpp);
// on Windows (platform_live_windows.cpp) every function reports that it cannot, and --live says so.
//
// As in platform.h, every function reports by its return value alone.
#pragma once

#include <stddef.h>

// ---------------------------------------------------------------------------------------------------------
// Watching files
// ---------------------------------------------------------------------------------------------------------

// What tells one version of a file from the next: its modification time, its size, and which file it is (a file
// replaced by a rename is another file even with the same time and size).
struct FileStamp {
    long long mtimeNs;
    long long size;
    unsigned long long identity;  // device and inode
};

// The stamp of the regular file at `path`. False, *out zeroed, when there is none.
bool PlatformFileStamp(const char *path, FileStamp *out);

// The names of the regular files in `dir` (no folders, no hidden files, none of 64 bytes or more), at most `cap`,
// in no particular order. Returns how many were stored, -1 when `dir` cannot be read.
int PlatformListFiles(const char *dir, char (*names)[64], int cap);

// Creates the folder `dir` when it is missing. True when it exists afterwards.
bool PlatformMakeFolder(const char *dir);

// ---------------------------------------------------------------------------------------------------------
// Modules
// ---------------------------------------------------------------------------------------------------------

// True when this program offers raylib's function `name` to the modules it loads (the live build exports them).
bool PlatformProgramExports(const char *name);

// Loads the module at `path` with every symbol resolved now; null when it cannot, with the system's reason in
// `why` (cap bytes, terminated).
void *PlatformLoadModule(const char *path, char *why, size_t cap);

// The address of the module's exported `name`; null when it has none.
void *PlatformModuleSymbol(void *module, const char *name);

// Gives the module back; its code may be unmapped from then on.
void PlatformUnloadModule(void *module);

// ---------------------------------------------------------------------------------------------------------
// Calls into modules, guarded
// ---------------------------------------------------------------------------------------------------------

// A module's drawing: centre, radius, moment.
typedef void (*GuardedDraw)(float cx, float cy, float r, float t);

// Readies this thread for guarded calls: a handler for the crash signals (a bad memory access, an abort, an
// arithmetic fault, an illegal instruction) and a stack of its own to run on, so a drawing that overflowed the
// thread's stack is caught too. A crash outside a guarded call ends the program as it would have. False when
// the handler could not be installed.
bool PlatformGuardStart();

// Calls fn(cx, cy, r, t) on this thread. True when it returned; false when it crashed, *signal then saying how
// (a signal number). The call is abandoned where it crashed: whatever it had begun (a half-drawn shape, a lock it
// held) stays as it was, and the caller puts right what it can.
bool PlatformGuardedDraw(GuardedDraw fn, float cx, float cy, float r, float t, int *signal);

// A crash in plain words: "an abort", "a bad memory access".
const char *PlatformCrashName(int signal);

// ---------------------------------------------------------------------------------------------------------
// Processes
// ---------------------------------------------------------------------------------------------------------

// This process's id.
long PlatformProcessId();

// The absolute path of this program's file into buf. False, buf[0] = 0, when it cannot be told or does not fit.
bool PlatformProgramPath(char *buf, size_t cap);

// How a child process ended.
enum ChildEnd {
    CHILD_EXITED,       // `code` holds its exit status
    CHILD_SIGNALLED,    // killed by signal `code` (a crash)
    CHILD_TIMED_OUT,    // still running after the time limit; it was killed
    CHILD_NOT_STARTED,  // it could not be started
};

struct ChildResult {
    ChildEnd end;
    int code;
};

// Runs argv[0] (a path, or a name looked up in PATH) with the arguments argv[1..] (null-terminated), its standard
// output and error both into `out` (at most cap - 1 bytes kept, terminated; the rest is read and dropped), and
// waits for it to end, at most `seconds`. With `lowPriority` it runs at a lower scheduling priority than this
// program, so the frame keeps its pace while it works. *outLen gets the number of bytes it wrote in all. The child
// and whatever it starts form a group of their own, which PlatformStopRunningChild ends.
ChildResult PlatformRunChild(const char *const argv[], double seconds, bool lowPriority, char *out, size_t cap,
                             size_t *outLen);

// Ends the child PlatformRunChild is waiting for now, if any, with everything it started: asked to stop first
// (a build tool then removes what it half wrote), killed when it has not ended after `seconds`. Safe to call
// from another thread than the one waiting; that one then returns as for a child that failed.
void PlatformStopRunningChild(double seconds);

// A child process that stays: lines written to its standard input, lines read from its standard output (its
// standard error is this program's).
struct ChildProcess {
    long pid;
    int toChild, fromChild;
    char pending[4096];  // output read but not yet returned as a line
    size_t have;
};

// Starts argv[0] as PlatformRunChild does, with its input and output connected to `c`. False when it could not
// be started. A child that ends never ends this program (writing to it then just fails).
bool PlatformStartChild(const char *const argv[], ChildProcess *c);

// Writes `line` and a line feed to the child's input. False when the child no longer reads.
bool PlatformChildWrite(ChildProcess *c, const char *line);

// The child's next line of output, without its line feed (cut to cap - 1 bytes), waiting at most `seconds`:
// 1 with a line, 0 when none came in time, -1 when the output closed (the child ended).
int PlatformChildReadLine(ChildProcess *c, char *line, size_t cap, double seconds);

// Ends the child, killed first when `kill`; waits for it and says how it ended.
ChildResult PlatformEndChild(ChildProcess *c, bool kill);
