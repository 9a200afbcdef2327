// A fixture that runs each test in a fresh empty working directory, with the catalogue's tables cleared.
#pragma once

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "app/catalogue.h"

class InWorkDir : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/picker-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        memset(bad, 0, sizeof bad);
        memset(skinMeta, 0, sizeof skinMeta);
        memset(varMeta, 0, sizeof varMeta);
    }
    void TearDown() override {
        if (chdir(oldDir_) != 0) perror("chdir");
        const std::string cmd = "rm -rf '" + dir_ + "'";
        if (system(cmd.c_str()) != 0) perror("rm");
    }

    // Writes `bytes` (any bytes, NULs included) to `name` in the working directory.
    static void WriteFile(const char *name, const std::string &bytes) {
        FILE *f = fopen(name, "wb");
        ASSERT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    static std::string ReadFile(const char *name) {
        std::string out;
        FILE *f = fopen(name, "rb");
        if (!f) return "<missing>";
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        fclose(f);
        return out;
    }

    std::string dir_;
    char oldDir_[4096];
};
