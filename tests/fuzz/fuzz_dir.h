// The fuzz targets read real files: each process works in its own scratch directory, in memory where it can.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

inline void EnterFuzzDir() {
    namespace fs = std::filesystem;
    static bool entered = false;
    if (entered) return;
    entered = true;
    std::error_code err;
    const fs::path base = fs::is_directory("/dev/shm", err) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::random_device seed;
    for (int tries = 0; tries < 100; tries++) {  // a new directory of our own
        const fs::path dir = base / ("picker-fuzz-" + std::to_string(seed()));
        if (fs::create_directory(dir, err)) {
            fs::current_path(dir, err);
            if (err) abort();
            return;
        }
    }
    abort();
}

inline void WriteInput(const char *name, const uint8_t *data, size_t size) {
    FILE *f = fopen(name, "wb");
    if (!f) abort();
    if (size && fwrite(data, 1, size, f) != size) abort();
    fclose(f);
}

// The bytes of the file `name`, as they are on disk.
inline std::string FileBytes(const char *name) {
    std::string out;
    FILE *f = fopen(name, "rb");
    if (!f) abort();
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    fclose(f);
    return out;
}
