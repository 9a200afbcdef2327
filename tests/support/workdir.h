// A fixture that runs each test in a fresh empty working directory, with the catalogue's tables and the review's
// state (flags, notes, what was seen) cleared: a test finds none of what a test before it in the process left.
#pragma once

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <random>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "catalogue/rejection_log.h"
#include "catalogue/seen.h"

class InWorkDir : public ::testing::Test {
protected:
    // In memory (/dev/shm) where the system has it: for tests that save thousands of times.
    explicit InWorkDir(bool inMemory = false) : inMemory_(inMemory) {}

    void SetUp() override {
        namespace fs = std::filesystem;
        std::error_code err;
        oldDir_ = fs::current_path(err);
        ASSERT_FALSE(err) << err.message();
        std::random_device seed;
        const fs::path base = inMemory_ && fs::is_directory("/dev/shm", err) ? fs::path("/dev/shm")
                                                                           : fs::temp_directory_path();
        for (int tries = 0; dir_.empty() && tries < 100; tries++) {  // a new directory of our own
            const fs::path dir = base / ("picker-test-" + std::to_string(seed()));
            if (fs::create_directory(dir, err)) dir_ = dir.string();
        }
        ASSERT_FALSE(dir_.empty());
        fs::current_path(dir_, err);
        ASSERT_FALSE(err) << err.message();
        memset(bad, 0, sizeof bad);
        memset(skinMeta, 0, sizeof skinMeta);
        memset(varMeta, 0, sizeof varMeta);
        memset(&notes, 0, sizeof notes);
        memset(&seen, 0, sizeof seen);
        memset(drawnPrint, 0, sizeof drawnPrint);
        lastBadSkinsSave = SAVE_DONE;
        lastNotesSave = SAVE_DONE;
        lastSeenSave = SAVE_DONE;
    }
    void TearDown() override {
        namespace fs = std::filesystem;
        std::error_code err;
        fs::current_path(oldDir_, err);
        if (err) fprintf(stderr, "back to %s: %s\n", oldDir_.string().c_str(), err.message().c_str());
        // Whatever a test left read-only is made writable first, as removing it would fail on some systems.
        for (const auto &entry : fs::recursive_directory_iterator(dir_, err))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, err);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, err);
        fs::remove_all(dir_, err);
        if (err) fprintf(stderr, "removing %s: %s\n", dir_.c_str(), err.message().c_str());
    }

    // Writes `bytes` (any bytes, NULs included) to `name` in the working directory.
    static void WriteFile(const char *name, const std::string &bytes) {
        FILE *f = fopen(name, "wb");
        ASSERT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    // The content of `name` as text: where the system ends lines in CR LF, each arrives as a line feed.
    static std::string ReadFile(const char *name) { return Read(name, "r"); }
    // The bytes of `name` as they are on disk.
    static std::string ReadBytes(const char *name) { return Read(name, "rb"); }
    static std::string Read(const char *name, const char *mode) {
        std::string out;
        FILE *f = fopen(name, mode);
        if (!f) return "<missing>";
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        fclose(f);
        return out;
    }

    // How this system's C library ends a line written in text mode: "\n" on POSIX, "\r\n" on Windows.
    static std::string TextLineEnd() {
        FILE *f = fopen("line_end.txt", "w");
        if (!f) return "<no file>";
        fputs("\n", f);
        fclose(f);
        const std::string bytes = ReadBytes("line_end.txt");
        remove("line_end.txt");
        return bytes;
    }
    // `text` with every line feed written as `end`.
    static std::string WithLineEnds(const std::string &text, const std::string &end) {
        std::string out;
        for (char c : text) out += c == '\n' ? end : std::string(1, c);
        return out;
    }

    bool inMemory_;
    std::string dir_;
    std::filesystem::path oldDir_;
};
