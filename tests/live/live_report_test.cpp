// What the banner says: the compiler's first error, and how a new module's check ended.
#include <gtest/gtest.h>

#include <string>

#include "live/live_report.h"

// FirstBuildError gets a build's whole output, the project root /proj and the build folder
// /proj/build-live. A relative path counts from the build folder and the root is then cut off:
// ../src/skins/midas/midas.cpp:42:5 stands for a file under /proj and is shown as
// src/skins/midas/midas.cpp:42, its column dropped. Warnings and later errors are passed over.
TEST(LiveReport, FirstBuildErrorIsTheCompilersFirstErrorLine) {
    struct Case {
        const char *what;
        // In the linker case the undefined reference is wanted, although only collect2's closing
        // line holds "error:". Ninja's "error loading" has no colon after the word and does not
        // count as an error.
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
        {"a deleted header included beside its includer",
         "../src/skins/midas/midas.cpp:3:10: fatal error: midas.h: No such file or directory\n",
         "src/skins/midas/midas.h is missing (src/skins/midas/midas.cpp:3 includes it)"},
        {"a deleted header named from the project's include folder",
         "../src/live/family_module.cpp:6:10: fatal error: skins/midas/midas.h: No such file or directory\n",
         "src/skins/midas/midas.h is missing (src/live/family_module.cpp:6 includes it)"},
        {"a deleted header the build names on its command line",
         "<command-line>: fatal error: skins/midas/midas.h: No such file or directory\n",
         "src/skins/midas/midas.h is missing"},
        {"no error at all", "ninja: error loading 'build.ninja'\nninja: build stopped\n", nullptr},
    };
    // A missing header is named by its place in the project: midas.h included by
    // src/skins/midas/midas.cpp is placed beside it, while skins/midas/midas.h is placed under
    // src.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Left unset, so the empty text expected when no error is found has to be written by
        // FirstBuildError itself.
        char out[300];
        const bool found = FirstBuildError(c.output, "/proj", "/proj/build-live", out, sizeof out);
        EXPECT_EQ(found, c.shown != nullptr);
        // EXPECT_STREQ holds a null pointer and an empty string to be different, so the null that
        // marks a miss is turned into "" first.
        EXPECT_STREQ(out, c.shown ? c.shown : "");
    }
}

// The middle of the banner follows from how the check's process ended: a signal or a timeout names
// the slot if one is known, an exit is explained by the reason text, and a check that did not
// start says so.
TEST(LiveReport, TheCheckSaysWhichSlotAndHowItEnded) {
    struct Case {
        const char *what;
        // The second number is the signal for CHILD_SIGNALLED and the exit code for CHILD_EXITED;
        // the other two results carry 0.
        ChildResult r;
        // With -1 no slot is named: signal 6 then gives just "crashed (signal 6)".
        int slot;
        // An empty label drops the brackets after the slot. An undefined symbol in the reason is
        // shown by its C++ name: _Z8Midas_V2ffff holds a name of 8 characters and four float
        // parameters, so Midas_V2 is shown.
        const char *label, *reason;
        // A deleted source file's name, or empty; when set, it is told ahead of the function left
        // undefined.
        const char *gone;
        const char *banner;
    } cases[] = {
        {"a crash while drawing", {CHILD_SIGNALLED, 11}, 4, "Fang", "", "",
         "Midas: the new drawings crashed (signal 11) in slot 4 (Fang); the old drawings stay"},
        {"a hang, no label", {CHILD_TIMED_OUT, 0}, 2, "", "", "",
         "Midas: the new drawings took too long (over 8 s) in slot 2; the old drawings stay"},
        {"a function renamed in its source: the name as written there",
         {CHILD_EXITED, 3}, -1, "", "cannot load it: build-live/modules/midas.so: undefined symbol: _Z8Midas_V2ffff", "",
         "Midas: Midas_V2 is declared but not defined; the old drawings stay"},
        {"a source file deleted", {CHILD_EXITED, 3}, -1, "", "cannot load it: m.so: undefined symbol: _Z8Midas_V1ffff",
         "midas.cpp", "Midas: midas.cpp was deleted, and Midas_V1 is declared but not defined; the old drawings stay"},
        {"a symbol that is no C++ name stays as it is", {CHILD_EXITED, 3}, -1, "", "cannot load it: undefined symbol: Foo",
         "", "Midas: Foo is declared but not defined; the old drawings stay"},
        {"another reason", {CHILD_EXITED, 3}, -1, "", "cannot load it: m.so: file too short", "",
         "Midas: the new module failed its check: cannot load it: m.so: file too short; the old drawings stay"},
        {"a crash before any drawing", {CHILD_SIGNALLED, 6}, -1, "", "", "",
         "Midas: the new drawings crashed (signal 6); the old drawings stay"},
        {"no check at all", {CHILD_NOT_STARTED, 0}, -1, "", "", "",
         "Midas: the new module could not be checked (the check did not start); the old drawings stay"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        char banner[400];
        // The 8.0 is the time limit in seconds and shows only in the timeout's banner, as "over 8
        // s".
        CheckFailureText("Midas", c.r, c.slot, c.label, c.reason, c.gone, 8.0, banner, sizeof banner);
        EXPECT_STREQ(banner, c.banner);
    }
}

TEST(LiveReport, ACrashInThePickerSaysWhereWhenAndWhatCameBack) {
    struct Case {
        int slot;
        const char *label;
        // The time is shown with two decimals, 0.5 as "0.50 s", the radius without trailing zeros,
        // 125 as "125" and 91.5 as "91.5".
        float t, r;
        // Picks the banner's ending, which tells the user what the slot draws from now on.
        CrashMend mend;
        const char *banner;
    } cases[] = {
        {2, "Gilt", 62.25f, 125.0f, CrashMend::LastGood,
         "Midas: slot 2 (Gilt) crashed (an abort) at 62.25 s, radius 125; its last good drawings are back"},
        {0, "", 0.5f, 91.5f, CrashMend::Own,
         "Midas: slot 0 crashed (an abort) at 0.50 s, radius 91.5; the program's own drawings are back"},
        {7, "Fang", 3.0f, 30.0f, CrashMend::Emptied,
         "Midas: slot 7 (Fang) crashed (an abort) at 3.00 s, radius 30; the slot stays empty until the next build"},
    };
    for (const Case &c : cases) {
        char banner[400];
        CrashText("Midas", c.slot, c.label, "an abort", c.t, c.r, c.mend, banner, sizeof banner);
        EXPECT_STREQ(banner, c.banner);
    }
}
