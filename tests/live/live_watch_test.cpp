// The watcher: what counts as a change of a family's sources or of one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "live/live_watch.h"
#include "workdir.h"

namespace fs = std::filesystem;

namespace {
class LiveWatch : public InWorkDir {};

// The file's time moved by `seconds`, its content left alone.
void Age(const char *name, int seconds) {
    // The new time is set from the present one, so a rewrite in the same clock tick still gets a
    // different time and no test has to sleep.
    fs::last_write_time(name, fs::last_write_time(name) + std::chrono::seconds(seconds));
}
}  // namespace

// Each case starts from a folder with a.cpp and b.h, looked at once, then does one thing and looks again.
TEST_F(LiveWatch, FolderChangesAreSourcesChangedAddedOrRemoved) {
    struct Case {
        const char *what;
        std::function<void()> act;
        bool changed;
    } cases[] = {
        {"nothing done", [] {}, false},
        {"a source rewritten longer", [] { WriteFile("fam/a.cpp", "int a = 10;\n"); }, true},
        {"a source rewritten, same size, later time",
         [] {
             // Both texts are 11 bytes long, so the size cannot give this change away.
             WriteFile("fam/a.cpp", "int a = 2;\n");
             Age("fam/a.cpp", 5);
         },
         true},
        {"a source replaced by a rename, same size and time",
         [] {
             WriteFile("fam/new.tmp", "int a = 1;\n");
             // A rename keeps the file's time, and even the content is the same here, so only the
             // file's identity tells the two apart.
             fs::last_write_time("fam/new.tmp", fs::last_write_time("fam/a.cpp"));
             fs::rename("fam/new.tmp", "fam/a.cpp");
         },
         true},
        {"a source added", [] { WriteFile("fam/c.cpp", "\n"); }, true},
        {"a header removed", [] { fs::remove("fam/b.h"); }, true},
        {"a header renamed", [] { fs::rename("fam/b.h", "fam/c.h"); }, true},
        {"editor leftovers and a folder",
         [] {
             // None of these names ends in .cpp or .h. Creating them does change the folder's own
             // time, so a watch that went by that alone would fail this case.
             WriteFile("fam/a.cpp~", "old");
             WriteFile("fam/.a.cpp.swp", "swap");
             WriteFile("fam/4913", "");
             fs::create_directory("fam/sub");
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Files added or renamed by the case before would otherwise be part of this one's first
        // look.
        fs::remove_all("fam");
        fs::create_directory("fam");
        WriteFile("fam/a.cpp", "int a = 1;\n");
        WriteFile("fam/b.h", "#pragma once\n");
        FolderWatch w;
        // The first look has to come after both files are written and before the act, or the setup
        // itself would count as a change.
        WatchFolderStart(&w, "fam");
        c.act();
        EXPECT_EQ(WatchFolderChanged(&w), c.changed);
        // The look before has taken the new state as the one to compare with, so one save leads to
        // one build.
        EXPECT_FALSE(WatchFolderChanged(&w)) << "a change counts once";
    }
}

TEST_F(LiveWatch, OneFileChangesWhenRewrittenReplacedRemovedOrCreated) {
    struct Case {
        const char *what;
        // When false, the watch starts on a missing file; that is a valid first state, and the
        // file's appearance is then the change.
        bool before;  // the file exists at the first look
        std::function<void()> act;
        bool changed;
    } cases[] = {
        {"nothing done", true, [] {}, false},
        {"rewritten", true, [] { WriteFile("names.txt", "SKIN|0|Other|x\n"); }, true},
        {"replaced by a rename, same size and time",
         true,
         [] {
             // The same 11 bytes as the first file, with its time copied below, so again only the
             // file's identity differs.
             WriteFile("names.new", "SKIN|0|A|b\n");
             fs::last_write_time("names.new", fs::last_write_time("names.txt"));
             fs::rename("names.new", "names.txt");
         },
         true},
        {"removed", true, [] { fs::remove("names.txt"); }, true},
        {"still missing", false, [] {}, false},
        {"created", false, [] { WriteFile("names.txt", "x"); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a file that is not there is no error, so this also works for the first case and
        // after "removed".
        fs::remove("names.txt");
        if (c.before) WriteFile("names.txt", "SKIN|0|A|b\n");
        FileWatch w;
        WatchFileStart(&w, "names.txt");
        c.act();
        EXPECT_EQ(WatchFileChanged(&w), c.changed);
        // This holds for a removed file too: staying away is not a second change.
        EXPECT_FALSE(WatchFileChanged(&w));
    }
}
