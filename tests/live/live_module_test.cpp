// Loading family modules: copies under fresh names, the row swapped before the old module is given back, and the
// copies of earlier runs cleared at start. The modules are the stand-ins built from fixture_module.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "live/live_module.h"
#include "workdir.h"

namespace fs = std::filesystem;

namespace {
class LiveModule : public InWorkDir {};

// Puts the fixture module `from` at `to` whole, as the live build does: written aside, then renamed into place.
void Place(const char *from, const char *to) {
    fs::copy_file(from, std::string(to) + ".tmp", fs::copy_options::overwrite_existing);
    fs::rename(std::string(to) + ".tmp", to);
}

int Filled(const SkinDrawFn *row) {
    int n = 0;
    for (int v = 0; v < VARIANT_SLOTS; v++) n += row[v] != nullptr;
    return n;
}
}  // namespace

TEST_F(LiveModule, OpeningClearsCopiesOfEarlierRunsOnly) {
    fs::create_directory("shelf");
    WriteFile("shelf/midas-99-1.so", "left by a run that crashed");
    WriteFile("shelf/notes.txt", "not a copy");
    ModuleShelf sh;
    ASSERT_TRUE(ShelfOpen(&sh, "shelf"));
    EXPECT_FALSE(fs::exists("shelf/midas-99-1.so"));
    EXPECT_TRUE(fs::exists("shelf/notes.txt"));

    ModuleShelf elsewhere;
    EXPECT_FALSE(ShelfOpen(&elsewhere, "missing/shelf")) << "a folder whose parent is missing";
}

// The built file is loaded again after every build. Loading it by its own name would hand back the module
// already held; each copy has a name of its own, so the new row arrives.
TEST_F(LiveModule, EachBuildIsLoadedFromACopyOfItsOwn) {
    ModuleShelf sh;
    ASSERT_TRUE(ShelfOpen(&sh, "shelf"));
    SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS] = {};
    struct Step {
        const char *build;  // the module the build put in place
        int filled;         // slots its row fills
    } steps[] = {{LIVE_FIXTURE_2, 2}, {LIVE_FIXTURE_3, 3}, {LIVE_FIXTURE_2, 2}};
    std::string lastCopy, copyBefore;
    for (const Step &st : steps) {
        SCOPED_TRACE(st.build);
        Place(st.build, "family.so");
        char copy[320];
        ASSERT_TRUE(ShelfCopy(&sh, "family.so", "midas", copy, sizeof copy));
        EXPECT_NE(copy, lastCopy) << "a name used before";
        EXPECT_EQ(std::string(copy).rfind("shelf/midas-", 0), 0u) << copy;
        void *handle;
        const SkinDrawFn *row;
        char why[300] = "";
        ASSERT_TRUE(ModuleLoad(copy, &handle, &row, why, sizeof why)) << why;
        EXPECT_EQ(Filled(row), st.filled);

        ShelfSwap(&sh, 2, handle, copy, row, table);
        EXPECT_EQ(Filled(table[2]), st.filled);
        EXPECT_EQ(table[2][0], row[0]);
        table[2][0](0, 0, 30, 0);  // the row drawn from is loaded
        EXPECT_EQ(CountVariants(table), st.filled) << "only the family's row changes";
        if (!lastCopy.empty()) {
            EXPECT_TRUE(fs::exists(lastCopy)) << "the module replaced is kept as the last good";
        }
        if (!copyBefore.empty()) {
            EXPECT_FALSE(fs::exists(copyBefore)) << "the one before it is given back";
        }
        EXPECT_TRUE(fs::exists(copy));
        copyBefore = lastCopy;
        lastCopy = copy;
    }
    ShelfClose(&sh);
    EXPECT_TRUE(fs::is_empty("shelf")) << "no copy left once the picker ends";
}

// A module that crashed hands the family back to the one it replaced, once; then to nothing (the program's own).
TEST_F(LiveModule, ACrashedModuleHandsBackToTheOneBefore) {
    ModuleShelf sh;
    ASSERT_TRUE(ShelfOpen(&sh, "shelf"));
    SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS] = {};
    const SkinDrawFn *rows[2];
    std::string copies[2];
    const char *builds[2] = {LIVE_FIXTURE_2, LIVE_FIXTURE_3};
    for (int i = 0; i < 2; i++) {
        Place(builds[i], "family.so");
        char copy[320];
        ASSERT_TRUE(ShelfCopy(&sh, "family.so", "midas", copy, sizeof copy));
        void *handle;
        char why[300] = "";
        ASSERT_TRUE(ModuleLoad(copy, &handle, &rows[i], why, sizeof why)) << why;
        ShelfSwap(&sh, 2, handle, copy, rows[i], table);
        copies[i] = copy;
    }
    const SkinDrawFn *back = ShelfRevert(&sh, 2);
    ASSERT_EQ(back, rows[0]) << "the module before is drawn from again";
    EXPECT_EQ(Filled(back), 2);
    back[0](0, 0, 30, 0);  // still loaded
    EXPECT_FALSE(fs::exists(copies[1])) << "the crashed module's copy goes";
    EXPECT_TRUE(fs::exists(copies[0]));
    EXPECT_EQ(ShelfRevert(&sh, 2), nullptr) << "nothing before the first module";
    EXPECT_FALSE(fs::exists(copies[0]));
}

TEST_F(LiveModule, ModulesThatCannotServeAreRefusedWithAReason) {
    WriteFile("torn.so", std::string("\x7f" "ELF half written", 17));
    struct Case {
        const char *file;
        const char *reason;  // the reason holds this
    } cases[] = {
        {LIVE_FIXTURE_NONE, "exports no LiveFamilyRow"},
        {"./torn.so", "./torn.so"},
        {"./missing.so", "./missing.so"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        void *handle = &handle;
        const SkinDrawFn *row = nullptr;
        char why[300] = "";
        EXPECT_FALSE(ModuleLoad(c.file, &handle, &row, why, sizeof why));
        EXPECT_EQ(handle, nullptr);
        EXPECT_EQ(row, nullptr);
        EXPECT_NE(std::string(why).find(c.reason), std::string::npos) << why;
    }
    ModuleShelf sh;
    ASSERT_TRUE(ShelfOpen(&sh, "shelf"));
    char copy[320];
    EXPECT_FALSE(ShelfCopy(&sh, "missing.so", "midas", copy, sizeof copy));
    EXPECT_TRUE(fs::is_empty("shelf")) << "no copy left behind";
}
