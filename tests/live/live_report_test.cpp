// What the banner says: the compiler's first error, and how a new module's check ended.
#include <gtest/gtest.h>

#include <string>

#include "live/live_report.h"

TEST(LiveReport, FirstBuildErrorIsTheCompilersFirstErrorLine) {
    struct Case {
        const char *what;
        const char *output;
        const char *shown;  // null: none found
    } cases[] = {
        {"a syntax error, the path relative to the build folder",
         "[1/3] Building CXX object CMakeFiles/family_midas.dir/src/skins/midas/midas.cpp.o\n"
         "FAILED: CMakeFiles/family_midas.dir/src/skins/midas/midas.cpp.o\n"
         "/usr/bin/c++ -DFAMILY_ROW=MIDAS_ROW -c ../src/skins/midas/midas.cpp\n"
         "../src/skins/midas/midas.cpp: In function 'void Midas_V3(float, float, float, float)':\n"
         "../src/skins/midas/midas.cpp:42:5: error: expected ';' before '}' token\n"
         "../src/skins/midas/midas.cpp:50:1: error: a second one\n",
         "src/skins/midas/midas.cpp:42: expected ';' before '}' token"},
        {"typographic quotes made plain", "/proj/src/a.cpp:61:12: error: expected \xE2\x80\x98;\xE2\x80\x99 token\n",
         "src/a.cpp:61: expected ';' token"},
        {"an absolute path inside the project",
         "/proj/src/draw/kit.cpp:7:12: error: 'Colr' was not declared in this scope\n",
         "src/draw/kit.cpp:7: 'Colr' was not declared in this scope"},
        {"a path outside the project stays whole", "/usr/include/x.h:3:1: fatal error: y.h: No such file\n",
         "/usr/include/x.h:3: y.h: No such file"},
        {"an error before the warnings' end",
         "a.cpp:1:1: warning: unused\n../src/skins/midas/midas.h:9: error: no column\n",
         "src/skins/midas/midas.h:9: no column"},
        {"the linker", "/usr/bin/ld: m.o: in function `f':\nm.cpp:(.text+0x5): undefined reference to `g()'\n"
                       "collect2: error: ld returned 1 exit status\n",
         "undefined reference to `g()'"},
        {"no error at all", "ninja: error loading 'build.ninja'\nninja: build stopped\n", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        char out[300];
        const bool found = FirstBuildError(c.output, "/proj", "/proj/build-live", out, sizeof out);
        EXPECT_EQ(found, c.shown != nullptr);
        EXPECT_STREQ(out, c.shown ? c.shown : "");
    }
}

TEST(LiveReport, TheCheckSaysWhichSlotAndHowItEnded) {
    struct Case {
        const char *what;
        ChildResult r;
        int slot;
        const char *label, *reason;
        const char *banner;
    } cases[] = {
        {"a crash while drawing", {CHILD_SIGNALLED, 11}, 4, "Fang", "",
         "Midas: the new drawings crashed (signal 11) in slot 4 (Fang); the old drawings stay"},
        {"a hang, no label", {CHILD_TIMED_OUT, 0}, 2, "", "",
         "Midas: the new drawings took too long (over 8 s) in slot 2; the old drawings stay"},
        {"a module that would not load", {CHILD_EXITED, 3}, -1, "", "cannot load it: undefined symbol: Foo",
         "Midas: the new module failed its check: cannot load it: undefined symbol: Foo; the old drawings stay"},
        {"a crash before any drawing", {CHILD_SIGNALLED, 6}, -1, "", "",
         "Midas: the new drawings crashed (signal 6); the old drawings stay"},
        {"no check at all", {CHILD_NOT_STARTED, 0}, -1, "", "",
         "Midas: the new module could not be checked (the check did not start); the old drawings stay"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        char banner[400];
        CheckFailureText("Midas", c.r, c.slot, c.label, c.reason, 8.0, banner, sizeof banner);
        EXPECT_STREQ(banner, c.banner);
    }
}
