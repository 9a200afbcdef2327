// Live designs are not offered on Windows (no compiler on a designer's machine is assumed): each operation says
// it cannot, and --live stops with one line saying so. The guard below is never reached here; were live designs
// built for Windows, it would catch a module's crash with structured exception handling: the call inside
// __try/__except (or, with MinGW, a vectored exception handler and a longjmp back to the guard) for access
// violations, stack overflows (with _resetstkoflw after), integer division by zero and illegal instructions, and
// a SIGABRT handler for abort(); a build under way would be a job object's, ended with it.
#include "platform/platform_live.h"

#include <stdio.h>
#include <string.h>

bool PlatformFileStamp(const char *, FileStamp *out) {
    memset(out, 0, sizeof *out);
    return false;
}

int PlatformListFiles(const char *, char (*)[64], int) { return -1; }

bool PlatformMakeFolder(const char *) { return false; }

bool PlatformProgramExports(const char *) { return false; }

void *PlatformLoadModule(const char *, char *why, size_t cap) {
    if (cap > 0) snprintf(why, cap, "modules are not loaded on this system");
    return nullptr;
}

void *PlatformModuleSymbol(void *, const char *) { return nullptr; }

void PlatformUnloadModule(void *) {}

bool PlatformGuardStart() { return false; }

bool PlatformGuardedDraw(GuardedDraw fn, float cx, float cy, float r, float t, int *) {
    fn(cx, cy, r, t);
    return true;
}

const char *PlatformCrashName(int) { return "a crash"; }

long PlatformProcessId() { return 0; }

bool PlatformProgramPath(char *buf, size_t cap) {
    if (cap > 0) buf[0] = '\0';
    return false;
}

ChildResult PlatformRunChild(const char *const[], double, bool, char *out, size_t cap, size_t *outLen) {
    if (cap > 0) out[0] = '\0';
    *outLen = 0;
    return {CHILD_NOT_STARTED, 0};
}

void PlatformStopRunningChild(double) {}

bool PlatformStartChild(const char *const[], ChildProcess *c) {
    memset(c, 0, sizeof *c);
    return false;
}

bool PlatformChildWrite(ChildProcess *, const char *) { return false; }

int PlatformChildReadLine(ChildProcess *, char *line, size_t cap, double) {
    if (cap > 0) line[0] = '\0';
    return -1;
}

ChildResult PlatformEndChild(ChildProcess *, bool) { return {CHILD_NOT_STARTED, 0}; }
