// The fuzz targets read real files: each process works in its own scratch directory, in memory where it can.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

inline void EnterFuzzDir() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    char tmpl[] = "/dev/shm/picker-fuzz-XXXXXX";
    char tmpl2[] = "/tmp/picker-fuzz-XXXXXX";
    const char *dir = mkdtemp(tmpl);
    if (!dir) dir = mkdtemp(tmpl2);
    if (!dir || chdir(dir) != 0) abort();
}

inline void WriteInput(const char *name, const uint8_t *data, size_t size) {
    FILE *f = fopen(name, "wb");
    if (!f) abort();
    if (size && fwrite(data, 1, size, f) != size) abort();
    fclose(f);
}
