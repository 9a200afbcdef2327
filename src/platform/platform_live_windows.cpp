// Live designs are not offered on Windows (no compiler on a designer's machine is assumed): each operation says
// it cannot, and --live stops with one line saying so.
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
