// The command line: argument lists and what each one makes the program do.
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

// Runs argument lists through ParseOptions and compares the Options that come back with tables of
// expected values. The table loops share one pattern: Describe's text goes into the trace so that
// a failure shows its command line, Parse gives the result, and the task is asserted before the
// fields or the error text are examined. Accepted lines are split over several tables by subject;
// refused ones, apart from the log limit, share one table. The array given to ParseOptions is
// local to Parse and gone when it returns, so the checks may rely on the words, which are string
// literals, but not on that array.
Options Parse(std::vector<const char *> args) {
    // Stands in for argv[0], so {"-h"} reaches the parser as two words with the option at index 1.
    // The list was taken by value, so the insertion leaves the case's own list as it was.
    args.insert(args.begin(), "skin_picker");
    Options o;
    // Unlike main's argv, this array has no null pointer after its last word. The parser has to
    // stop by the count alone, which matters for a line such as {"--sheet"}, where a value is
    // looked for past the end.
    ParseOptions((int)args.size(), args.data(), &o);
    return o;
}

// Puts brackets round each word so that empty words and leading spaces show in a failure: {"-C",
// ""} becomes "[-C] [] ", and an empty list gives an empty string.
std::string Describe(const std::vector<const char *> &args) {
    std::string s;
    for (const char *a : args) s += std::string("[") + a + "] ";
    return s;
}

TEST(Options, AcceptedCommandLines) {
    // Columns for options a row doesn't use hold the defaults: null paths, Kept, 0 seconds and
    // radius 30. The row that puts --radius, --which and --time before --sheet fixes a point of
    // order: whether those choices have a sheet to apply to can be judged only after the last word
    // is read. A.PNG in that row also shows that the ending's case doesn't matter, whereas
    // RefusedCommandLines turns down "Kept" as a set.
    struct Case {
        std::vector<const char *> args;
        Task task;
        const char *dir, *sheet;
        SheetSet which;
        float time;
        // A leading zero doesn't make the number octal: "045" has to give 45, where an octal
        // reading would give 4 * 8 + 5 = 37.
        int radius;
    } cases[] = {
        {{}, Task::Window, nullptr, nullptr, SheetSet::Kept, 0.0f, 30},
        {{"-h"}, Task::Help, nullptr, nullptr, SheetSet::Kept, 0.0f, 30},
        {{"--help"}, Task::Help, nullptr, nullptr, SheetSet::Kept, 0.0f, 30},
        {{"--version"}, Task::Version, nullptr, nullptr, SheetSet::Kept, 0.0f, 30},
        // help and version act where they stand: what follows them is not read
        {{"--help", "--bogus"}, Task::Help, nullptr, nullptr, SheetSet::Kept, 0.0f, 30},
        {{"--sheet", "a.png", "--version", "x"}, Task::Version, nullptr, "a.png", SheetSet::Kept, 0.0f, 30},
        // the four spellings of a directory
        {{"-C", "d"}, Task::Window, "d", nullptr, SheetSet::Kept, 0.0f, 30},
        {{"-Cd"}, Task::Window, "d", nullptr, SheetSet::Kept, 0.0f, 30},
        {{"--dir", "d"}, Task::Window, "d", nullptr, SheetSet::Kept, 0.0f, 30},
        {{"--dir=d"}, Task::Window, "d", nullptr, SheetSet::Kept, 0.0f, 30},
        // a sheet with its defaults, then with every choice, in any order, the last of a repeated option counting
        {{"--sheet", "out/a.png"}, Task::Sheet, nullptr, "out/a.png", SheetSet::Kept, 0.0f, 30},
        {{"--radius", "120", "--which=all", "--time", "2.5", "--sheet=A.PNG", "-C", "d"}, Task::Sheet, "d",
         "A.PNG", SheetSet::All, 2.5f, 120},
        {{"--sheet", "a.png", "--which", "rejected", "--which", "kept"}, Task::Sheet, nullptr, "a.png",
         SheetSet::Kept, 0.0f, 30},
        {{"--sheet", "a.png", "--which", "rejected", "--radius", "10"}, Task::Sheet, nullptr, "a.png",
         SheetSet::Rejected, 0.0f, 10},
        // a value may look like an option: the word after one that needs a value is always its value
        {{"--sheet", "-x.png"}, Task::Sheet, nullptr, "-x.png", SheetSet::Kept, 0.0f, 30},
        // plain decimal times, exponent included
        {{"--sheet", "a.png", "--time", "0.25"}, Task::Sheet, nullptr, "a.png", SheetSet::Kept, 0.25f, 30},
        {{"--sheet", "a.png", "--time", ".5"}, Task::Sheet, nullptr, "a.png", SheetSet::Kept, 0.5f, 30},
        {{"--sheet", "a.png", "--time", "7."}, Task::Sheet, nullptr, "a.png", SheetSet::Kept, 7.0f, 30},
        {{"--sheet", "a.png", "--time", "1e3"}, Task::Sheet, nullptr, "a.png", SheetSet::Kept, 1000.0f, 30},
        {{"--sheet", "a.png", "--time", "3E+38"}, Task::Sheet, nullptr, "a.png", SheetSet::Kept, 3e38f, 30},
        {{"--sheet", "a.png", "--radius", "045"}, Task::Sheet, nullptr, "a.png", SheetSet::Kept, 0.0f, 45},
    };
    for (const Case &c : cases) {
        // The trace lasts until the end of this iteration's scope, so it has to be set inside the
        // loop and before the first check for the failing row to be named.
        SCOPED_TRACE(Describe(c.args));
        const Options o = Parse(c.args);
        // A wrong task leaves the whole test, so later rows aren't run; the field checks below
        // carry on after a failure. The error text is added to the report because a row that was
        // refused by mistake is explained best by the refusal itself.
        ASSERT_EQ(o.task, c.task) << o.error;
        // For these two tasks the remaining columns aren't compared. In the row with --sheet a.png
        // before --version, the "a.png" column is therefore informative and not checked.
        if (c.task == Task::Help || c.task == Task::Version) continue;
        // EXPECT_STREQ accepts null and matches it with null alone, so a row with nullptr demands
        // that no directory was stored, which an empty string wouldn't satisfy.
        EXPECT_STREQ(o.dir, c.dir);
        EXPECT_STREQ(o.sheetPath, c.sheet);
        EXPECT_EQ(o.which, c.which);
        // Compared exactly, with no tolerance: the parsed text must round to the same float as the
        // literal in the row. 3e38 lies just under the largest float, about 3.4e38, which is why
        // it is accepted here while 1e39 is refused in RefusedCommandLines.
        EXPECT_EQ(o.time, c.time);
        EXPECT_EQ(o.radius, c.radius);
    }
}

// --live goes with the window and its directory; --check-module is a mode of its own.
TEST(Options, LiveAndModuleCheck) {
    // The directory in the rows with -C is there to show that it may accompany both modes; its
    // value isn't compared in this table.
    struct Case {
        std::vector<const char *> args;
        Task task;
        bool live;
        const char *module;
    } cases[] = {
        {{"--live"}, Task::Window, true, nullptr},
        {{"-C", "d", "--live"}, Task::Window, true, nullptr},
        {{"--live", "--version"}, Task::Version, true, nullptr},
        {{"--check-module", "m.so"}, Task::CheckModule, false, "m.so"},
        {{"--check-module=/tmp/m.so", "-C", "d"}, Task::CheckModule, false, "/tmp/m.so"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const Options o = Parse(c.args);
        ASSERT_EQ(o.task, c.task) << o.error;
        // Compared for the Version row too, unlike the fields in AcceptedCommandLines. There
        // --live stands before --version, so it must already be stored when reading stops.
        EXPECT_EQ(o.live, c.live);
        EXPECT_STREQ(o.modulePath, c.module);
    }
}

// Each refusal names what is wrong, in one line.
TEST(Options, RefusedCommandLines) {
    // Many rows sit just outside a limit whose accepted side is in another table: radius 9 and 121
    // against 10 and 120, fps 0 and 61 against 1 and 60, seconds 20.5 against 20, scale 0.4 and
    // 4.01 against 0.5 and 4. Moving a limit means changing both tables and the range quoted in
    // the message. The row of nine --only entries (five of skin 0, four of skin 1) is likewise one
    // more than the eight allowed.
    struct Case {
        std::vector<const char *> args;
        // A fragment is enough, so the first row of a group usually fixes the wording and those
        // after it just the quoted value, as in "not '121'". Two habits of the messages are fixed
        // as well: -C is reported under its long name --dir, and a clash names its pair in a set
        // order, so --list with --tally reads the same whichever was typed first.
        const char *names;  // the message holds this
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-hC"}, "unknown option '-hC'"},
        {{"--dirx", "d"}, "unknown option '--dirx'"},
        {{"--"}, "unknown option '--'"},
        {{"--bogus", "--help"}, "unknown option '--bogus'"},
        {{"pictures"}, "unexpected argument 'pictures'"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--version=2"}, "--version takes no value"},
        // missing values
        {{"--sheet"}, "--sheet needs a value: FILE.png"},
        {{"-C"}, "--dir needs a value: DIR"},
        {{"--sheet", "a.png", "--radius"}, "--radius needs a value: R"},
        {{"-C", ""}, "--dir needs a directory name"},
        {{"--dir="}, "--dir needs a directory name"},
        // the sheet's file
        {{"--sheet", "a.jpg"}, "ending in .png, not 'a.jpg'"},
        {{"--sheet", ".png"}, "ending in .png, not '.png'"},
        {{"--sheet", "png"}, "ending in .png, not 'png'"},
        {{"--sheet", ""}, "ending in .png, not ''"},
        // the set
        {{"--sheet", "a.png", "--which", "good"}, "--which must be kept, rejected or all, not 'good'"},
        {{"--sheet", "a.png", "--which", "Kept"}, "not 'Kept'"},
        // times: negative, not a number, infinite, too large for the drawings' single precision, or trailing text
        {{"--sheet", "a.png", "--time", "-1"}, "--time needs a number of seconds, 0 or more, not '-1'"},
        {{"--sheet", "a.png", "--time", "-0"}, "not '-0'"},
        {{"--sheet", "a.png", "--time", "nan"}, "not 'nan'"},
        {{"--sheet", "a.png", "--time", "inf"}, "not 'inf'"},
        {{"--sheet", "a.png", "--time", "1e39"}, "not '1e39'"},
        {{"--sheet", "a.png", "--time", "2s"}, "not '2s'"},
        {{"--sheet", "a.png", "--time", " 2"}, "not ' 2'"},
        {{"--sheet", "a.png", "--time", "0x10"}, "not '0x10'"},
        {{"--sheet", "a.png", "--time", "1e"}, "not '1e'"},
        {{"--sheet", "a.png", "--time", "."}, "not '.'"},
        {{"--sheet", "a.png", "--time", ""}, "not ''"},
        // radii: out of range, fractional, or not plainly written
        {{"--sheet", "a.png", "--radius", "9"}, "--radius needs a whole number from 10 to 120, not '9'"},
        {{"--sheet", "a.png", "--radius", "121"}, "not '121'"},
        {{"--sheet", "a.png", "--radius", "30.5"}, "not '30.5'"},
        {{"--sheet", "a.png", "--radius", "+30"}, "not '+30'"},
        {{"--sheet", "a.png", "--radius", "3e1"}, "not '3e1'"},
        {{"--sheet", "a.png", "--radius", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"--sheet", "a.png", "--radius", ""}, "not ''"},
        // the sheet's choices without a sheet
        {{"--radius", "50"}, "--radius applies to a contact sheet only"},
        {{"--which", "all", "-C", "d"}, "--which applies to a contact sheet only"},
        {{"--time", "1"}, "--time applies to a contact sheet only"},
        // the team's commands: too few logs, unknown rules and sets, a merge without what it needs
        {{"--tally"}, "--tally needs a value: LOG..."},
        {{"--tally", "a"}, "--tally needs at least two logs, not 1"},
        {{"--tally", "a", "--tally=", "b"}, "--tally needs log files or directories, not ''"},
        {{"--merge", "most", "--tally", "a", "b", "--out", "m.txt"}, "--merge must be any, majority or all, not 'most'"},
        {{"--merge", "any", "--out", "m.txt"}, "--merge merges several reviewers' logs: add --tally LOG..."},
        {{"--merge", "any", "--tally", "a", "b"}, "--merge writes a log: add --out FILE"},
        {{"--tally", "a", "b", "--out", "m.txt"}, "--out applies to a merge only: add --merge RULE"},
        {{"--merge", "all", "--tally", "a", "b", "--out", ""}, "--out needs a file name"},
        {{"--list", "all"}, "--list must be kept, rejected, notes or changed, not 'all'"},
        {{"--list"}, "--list needs a value: SET [LOG]"},
        {{"--list", "kept", "ann", "bo"}, "unexpected argument 'bo': the program takes options only"},
        // options that make no sense together
        {{"--list", "kept", "--sheet", "a.png"}, "--list and --sheet cannot be used together"},
        {{"--list", "kept", "--tally", "a", "b"}, "--list and --tally cannot be used together"},
        {{"--tally", "a", "b", "--list", "rejected"}, "--list and --tally cannot be used together"},
        {{"--merge", "any", "--tally", "a", "b", "--out", "m.txt", "--sheet", "a.png"},
         "--merge and --sheet cannot be used together"},
        {{"--tally", "a", "b", "--sheet", "t.png", "--which", "all"}, "--tally and --which cannot be used together"},
        {{"--tally", "a", "b", "--radius", "40"}, "--radius applies to a contact sheet only"},
        // live designs
        {{"--live=yes"}, "--live takes no value"},
        {{"--live", "--sheet", "a.png"}, "--live and --sheet cannot be used together"},
        {{"--check-module", "m.so", "--live"}, "--live and --check-module cannot be used together"},
        {{"--live", "--list", "kept"}, "--live and --list cannot be used together"},
        {{"--check-module"}, "--check-module needs a value: SO"},
        {{"--check-module="}, "--check-module needs a module file name"},
        {{"--check-module", "m.so", "--sheet", "a.png"}, "--check-module and --sheet cannot be used together"},
        {{"--check-module", "m.so", "--time", "1"}, "--time applies to a contact sheet only"},
        // clips: the file's kind, the length, the rate, the smoothness and the picked variants
        {{"--clip", "a.png"}, "--clip needs a file name ending in .webp or .gif, not 'a.png'"},
        {{"--clip", ".gif"}, "not '.gif'"},
        {{"--clip", "a.webp", "--seconds", "0"}, "--seconds needs a number of seconds above 0 and at most 20, not '0'"},
        {{"--clip", "a.webp", "--seconds", "-1"}, "not '-1'"},
        {{"--clip", "a.webp", "--seconds", "20.5"}, "not '20.5'"},
        {{"--clip", "a.webp", "--seconds", "two"}, "not 'two'"},
        {{"--clip", "a.webp", "--fps", "0"}, "--fps needs a whole number from 1 to 60, not '0'"},
        {{"--clip", "a.webp", "--fps", "61"}, "not '61'"},
        {{"--clip", "a.webp", "--fps", "29.97"}, "not '29.97'"},
        {{"--sheet", "a.png", "--smooth", "0"}, "--smooth needs a whole number from 1 to 4, not '0'"},
        {{"--clip", "a.gif", "--smooth", "5"}, "not '5'"},
        {{"--clip", "a.gif", "--only", "0-3"}, "--only needs SKIN:SLOT entries separated by commas"},
        {{"--clip", "a.gif", "--only", "0:3,"}, "not '0:3,'"},
        {{"--clip", "a.gif", "--only", ":3"}, "not ':3'"},
        {{"--clip", "a.gif", "--only", "0:3:1"}, "not '0:3:1'"},
        {{"--clip", "a.gif", "--only", "0:1,6:0"}, "--only: no variant is numbered 6:0"},
        {{"--clip", "a.gif", "--only", "0:15"}, "--only: no variant is numbered 0:15"},
        {{"--clip", "a.gif", "--only", "0:1,2:3,0:1"}, "--only lists 0:1 twice"},
        {{"--clip", "a.gif", "--only", "0:0,0:1,0:2,0:3,0:4,1:0,1:1,1:2,1:3"}, "--only takes at most 8 variants"},
        {{"--seconds", "2"}, "--seconds applies to a clip only: add --clip FILE"},
        {{"--sheet", "a.png", "--fps", "10"}, "--fps applies to a clip only"},
        {{"--only", "0:1"}, "--only applies to a clip only"},
        {{"--smooth", "2"}, "--smooth applies to a contact sheet only, or a clip: add --sheet FILE.png or --clip FILE"},
        {{"--clip", "a.webp", "--sheet", "a.png"}, "--clip and --sheet cannot be used together"},
        {{"--clip", "a.webp", "--only", "0:1", "--which", "all"}, "--only and --which cannot be used together"},
        {{"--clip", "a.webp", "--tally", "a", "b"}, "--clip and --tally cannot be used together"},
        {{"--live", "--clip", "a.webp"}, "--clip and --live cannot be used together"},
        {{"--msaa", "--sheet", "a.png"}, "--msaa and --sheet cannot be used together"},
        {{"--msaa", "--clip", "a.gif"}, "--msaa and --clip cannot be used together"},
        {{"--msaa=4"}, "--msaa takes no value"},
        {{"--font", "f.ttf", "--list", "kept"}, "--font and --list cannot be used together"},
        {{"--font", "f.ttf", "--tally", "a", "b", "--merge", "any", "--out", "m.txt"},
         "--font and --merge cannot be used together"},
        {{"--font", "f.ttf", "--check-module", "m.so"}, "--font and --check-module cannot be used together"},
        {{"--font", "f.ttf", "--tally", "a", "b"}, "--font draws the tally's sheet, and its table is printed as text"},
        {{"--scale", "0.4"}, "--scale needs a number from 0.5 to 4, not '0.4'"},
        {{"--scale", "4.01"}, "not '4.01'"},
        {{"--scale", "-1"}, "--scale needs a number"},
        {{"--scale", "1,5"}, "not '1,5'"},
        {{"--scale", "150%"}, "not '150%'"},
        {{"--scale", "nan"}, "not 'nan'"},
        {{"--scale"}, "--scale needs a value: S"},
        {{"--scale", "2", "--sheet", "a.png"}, "--scale and --sheet cannot be used together"},
        {{"--scale", "2", "--clip", "a.gif"}, "--scale and --clip cannot be used together"},
        {{"--list", "kept", "--scale", "2"}, "--scale and --list cannot be used together"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const Options o = Parse(c.args);
        // Words are judged from left to right: {"--bogus", "--help"} is an error because the
        // unknown option comes first, while {"--help", "--bogus"} in AcceptedCommandLines gives
        // help. Asserted, so that a line accepted by mistake ends the test before its error text
        // is searched.
        ASSERT_EQ(o.task, Task::Error);
        EXPECT_NE(std::string(o.error).find(c.names), std::string::npos) << o.error;
        // A line feed at the very end fails the row too, so the message must come without one and
        // whoever prints it has to add it.
        EXPECT_EQ(std::string(o.error).find('\n'), std::string::npos) << o.error;
    }
}

// Clips: the file, what they show, their length, rate and smoothness, with the defaults of each; smoothness for
// sheets too.
TEST(Options, ClipCommandLines) {
    // The defaults are 3 seconds, 30 frames a second, smoothness 2 and radius 30. The Sheet, Tally
    // and Window rows expect them as well, so these fields must be filled in whatever the task is.
    // The row with --which and --time shows that both go with a clip; their values aren't compared
    // here.
    struct Case {
        std::vector<const char *> args;
        Task task;
        const char *only;  // the picked variants, "skin:slot" each
        float seconds;
        int fps, smooth, radius;
        // radius alone can't tell a choice from the default, since it is 30 both when left out and
        // when --radius 30 is given. Among these rows the flag is true just for the one with
        // --radius 10.
        bool radiusGiven;
    } cases[] = {
        {{"--clip", "a.webp"}, Task::Clip, "", 3.0f, 30, 2, 30, false},
        {{"--clip", "A.GIF", "--seconds", "0.5", "--fps", "60", "--smooth", "1"}, Task::Clip, "", 0.5f, 60, 1, 30,
         false},
        {{"--clip", "a.gif", "--seconds", "20", "--fps", "1", "--smooth", "4", "--radius", "10"}, Task::Clip, "",
         20.0f, 1, 4, 10, true},
        {{"--clip=a.webp", "--only", "3:4,0:1,5:2"}, Task::Clip, "3:4 0:1 5:2", 3.0f, 30, 2, 30, false},
        // a repeated --only counts as given last
        {{"--clip", "a.webp", "--only", "0:1", "--only=2:3"}, Task::Clip, "2:3", 3.0f, 30, 2, 30, false},
        {{"--clip", "a.webp", "--which", "all", "--time", "2"}, Task::Clip, "", 3.0f, 30, 2, 30, false},
        {{"--sheet", "a.png", "--smooth", "3"}, Task::Sheet, "", 3.0f, 30, 3, 30, false},
        {{"--tally", "a", "b", "--sheet", "t.png", "--smooth", "1"}, Task::Tally, "", 3.0f, 30, 1, 30, false},
        {{"--msaa"}, Task::Window, "", 3.0f, 30, 2, 30, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const Options o = Parse(c.args);
        ASSERT_EQ(o.task, c.task) << o.error;
        std::string only;
        // Rebuilds the picks in stored order, so "3:4,0:1,5:2" must come back unsorted as "3:4 0:1
        // 5:2", and a count of 0 gives the empty string. With --only given twice, "2:3" alone must
        // remain, so the second list replaces the first instead of adding to it. The parentheses
        // round the separator are needed: without them, entries after the first would add a space
        // and nothing else.
        for (int m = 0; m < o.only.count; m++)
            only += (m ? " " : "") + std::to_string(o.only.skin[m]) + ":" + std::to_string(o.only.slot[m]);
        EXPECT_EQ(only, c.only);
        EXPECT_EQ(o.seconds, c.seconds);
        EXPECT_EQ(o.fps, c.fps);
        EXPECT_EQ(o.smooth, c.smooth);
        EXPECT_EQ(o.radius, c.radius);
        EXPECT_EQ(o.radiusGiven, c.radiusGiven);
    }
}

// The window's scale: the display's own (0) unless given, from 0.5 to 4 as written.
TEST(Options, ScaleCommandLines) {
    // Holds both ends of the range, 0.5 and 4, as accepted values. 0 can't be mistaken for a typed
    // scale because it lies below the smallest one allowed.
    struct Case {
        std::vector<const char *> args;
        float scale;
    } cases[] = {
        {{}, 0.0f},
        {{"--scale", "1"}, 1.0f},
        {{"--scale=1.5"}, 1.5f},
        {{"--scale", "0.5"}, 0.5f},
        {{"--scale", "4"}, 4.0f},
        {{"--msaa", "--scale", "2", "--live"}, 2.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const Options o = Parse(c.args);
        // The window is the one task expected here; RefusedCommandLines has --scale turned down
        // beside --sheet, --clip and --list.
        ASSERT_EQ(o.task, Task::Window) << o.error;
        EXPECT_EQ(o.scale, c.scale);
    }
}

// The team's commands: the logs are the words after --tally up to the next option, in any number of groups.
TEST(Options, TeamCommandLines) {
    // The logs end at the next word that is an option: in "--tally=ann bo/bad_skins.txt 'cy lee'
    // -C team" the list holds three names, the one with a space counting as a single word, and
    // "team" goes to -C.
    struct Case {
        std::vector<const char *> args;
        Task task;
        std::vector<std::string> logs;
        // Any is also what this field holds when --merge isn't given, as in the Tally and List
        // rows, so the task has to be checked before the rule means anything.
        MergeRule merge;
        const char *out, *sheet;
        // For notes and changed the set stays Kept and one of the two flags below is true. Code
        // that reads list must therefore look at the flags first, or it would take --list notes
        // for --list kept.
        SheetSet list;
        // These last members have defaults so that rows without a log or a flag can end at the
        // list column. The log is the optional second word of --list: "--list rejected ann" stores
        // "ann", and a third word is refused in RefusedCommandLines.
        const char *listLog = nullptr;
        bool listNotes = false, listChanged = false;
    } cases[] = {
        {{"--tally", "ann", "bo"}, Task::Tally, {"ann", "bo"}, MergeRule::Any, nullptr, nullptr, SheetSet::Kept},
        {{"--tally=ann", "bo/bad_skins.txt", "cy lee", "-C", "team"}, Task::Tally,
         {"ann", "bo/bad_skins.txt", "cy lee"}, MergeRule::Any, nullptr, nullptr, SheetSet::Kept},
        {{"--tally", "ann", "--tally", "bo"}, Task::Tally, {"ann", "bo"}, MergeRule::Any, nullptr, nullptr,
         SheetSet::Kept},
        {{"--tally", "ann", "bo", "--sheet", "t.png", "--time", "1", "--radius", "20"}, Task::Tally, {"ann", "bo"},
         MergeRule::Any, nullptr, "t.png", SheetSet::Kept},
        {{"--merge", "majority", "--tally", "a", "b", "c", "--out", "lead"}, Task::Merge, {"a", "b", "c"},
         MergeRule::Majority, "lead", nullptr, SheetSet::Kept},
        {{"--out=m.txt", "--tally", "a", "b", "--merge=all"}, Task::Merge, {"a", "b"}, MergeRule::All, "m.txt",
         nullptr, SheetSet::Kept},
        {{"--list", "rejected"}, Task::List, {}, MergeRule::Any, nullptr, nullptr, SheetSet::Rejected},
        {{"-C", "d", "--list=kept"}, Task::List, {}, MergeRule::Any, nullptr, nullptr, SheetSet::Kept},
        {{"--list", "rejected", "ann"}, Task::List, {}, MergeRule::Any, nullptr, nullptr, SheetSet::Rejected, "ann"},
        {{"--list=notes", "bo/bad_skins.txt", "-C", "team"}, Task::List, {}, MergeRule::Any, nullptr, nullptr,
         SheetSet::Kept, "bo/bad_skins.txt", true},
        {{"--list", "changed"}, Task::List, {}, MergeRule::Any, nullptr, nullptr, SheetSet::Kept, nullptr, false,
         true},
        {{"--list=changed", "team/ann.txt"}, Task::List, {}, MergeRule::Any, nullptr, nullptr, SheetSet::Kept,
         "team/ann.txt", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const Options o = Parse(c.args);
        ASSERT_EQ(o.task, c.task) << o.error;
        // Copying the range into strings compares texts, not pointers, and checks number and order
        // together. The List rows have a count of 0, which gives an empty vector.
        EXPECT_EQ(std::vector<std::string>(o.logs, o.logs + o.logCount), c.logs);
        EXPECT_EQ(o.merge, c.merge);
        EXPECT_STREQ(o.outPath, c.out);
        EXPECT_STREQ(o.sheetPath, c.sheet);
        EXPECT_EQ(o.list, c.list);
        EXPECT_STREQ(o.listLog, c.listLog);
        EXPECT_EQ(o.listNotes, c.listNotes);
        EXPECT_EQ(o.listChanged, c.listChanged);
    }

    // as many logs as a tally holds, and not one more
    std::vector<const char *> args = {"--tally"};
    // Repeats one word on purpose: the parser counts logs and doesn't object to duplicates, so the
    // limit can be reached without making up names.
    for (int i = 0; i < TALLY_MAX_LOGS; i++) args.push_back("log");
    EXPECT_EQ(Parse(args).task, Task::Tally);
    args.push_back("log");
    const Options o = Parse(args);
    ASSERT_EQ(o.task, Task::Error);
    // The limit is written out as 32 here while the loop above uses TALLY_MAX_LOGS, so a change of
    // the constant needs a change of this text.
    EXPECT_STREQ(o.error, "--tally takes at most 32 logs");
}

// The usage text has a line for every option, each with its value's name.
TEST(Options, UsageListsEveryOption) {
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    WriteUsage(f);
    // Needed for more than going back to the start: a stream open for both writing and reading
    // must be repositioned or flushed before a read may follow a write.
    rewind(f);
    std::string text;
    // The size doesn't limit the length of a usage line: fgets hands over a longer one in pieces,
    // and appending them restores it.
    char buf[512];
    while (fgets(buf, sizeof buf, f)) text += buf;
    fclose(f);
    // The space at the end of each entry makes the value's name match as a whole: "--scale S "
    // wouldn't be found in a line reading "--scale SIZE". The four spaces in front stand where a
    // short name such as "-C, " would be, so the column layout is checked too.
    for (const char *line : {"-h, --help ", "    --version ", "-C, --dir DIR ", "    --sheet FILE.png ",
                             "    --which SET ", "    --time SECONDS ", "    --radius R ", "    --tally LOG... ",
                             "    --merge RULE ", "    --out FILE ", "    --list SET [LOG] ",
                             "    --live ", "    --check-module SO ", "    --clip FILE ", "    --only LIST ",
                             "    --seconds S ", "    --fps N ", "    --smooth N ", "    --msaa ",
                             "    --scale S "})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // rfind with position 0 can match at the very start or not at all, which makes this a test
    // that the text begins with the usage line.
    EXPECT_EQ(text.rfind("Usage: skin_picker [options]\n", 0), 0u);
}

}  // namespace
