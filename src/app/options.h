// The command line: one table of options, one parser, and the usage text made from the same table.
#pragma once

#include <stdio.h>

#include "catalogue/tally.h"
#include "sheet/clip.h"
#include "sheet/sheet.h"

// What the program was asked to do, read from its command line (the keys' actions are another thing: keys.h).
enum class Task {
    Window,   // no options: the picker window, as always
    Sheet,    // write a contact sheet and exit
    Clip,     // write an animated clip and exit
    Tally,    // count several reviewers' logs: a table on stdout, or with sheetPath the tally's sheet
    Merge,    // merge several reviewers' logs into one log at outPath
    List,     // the kept or rejected variants of the log, one a line, for scripts
    Help,     // usage on stdout
    Version,  // one line with the version
    CheckModule,  // --check-module: check a live family module and exit (what --live runs)
    Error,    // `error` says what is wrong
};

// --scale's range.
constexpr float SCALE_MIN = 0.5f, SCALE_MAX = 4.0f;

struct Options {
    Task task;
    const char *dir;        // -C DIR: work there; null stays where started
    const char *sheetPath;  // --sheet FILE.png
    SheetSet which;         // --which, kept by default
    float time;             // --time, seconds, finite and >= 0
    int radius;             // --radius, SHEET_RADIUS_MIN..SHEET_RADIUS_MAX
    bool radiusGiven;       // a clip of --only variants has a larger radius of its own unless one is given
    const char *clipPath;   // --clip FILE.webp or FILE.gif
    ClipPick only;          // --only SKIN:SLOT,...: the clip's variants in that order; none given: the sheet's set
    float seconds;          // --seconds, above 0 and at most CLIP_SECONDS_MAX
    int fps;                // --fps, 1..CLIP_FPS_MAX
    int smooth;             // --smooth, 1..SMOOTH_MAX: pictures drawn at this many times the size, then shrunk
    bool msaa;              // --msaa: the window asks for multisampling
    float scale;            // --scale: window pixels per picture pixel, SCALE_MIN..SCALE_MAX; 0: the display's own
    const char *logs[TALLY_MAX_LOGS];  // --tally LOG...: the words after it up to the next option
    int logCount;
    MergeRule merge;        // --merge
    const char *outPath;    // --out FILE: the merged log
    SheetSet list;          // --list: Kept or Rejected
    bool listNotes;         // --list notes: the noted variants and their notes instead
    bool listChanged;       // --list changed: the variants drawn anew since the log's review instead
    const char *listLog;    // --list SET LOG: that log (or its directory) instead of the working directory's
    bool live;              // --live: the drawings from the live build's family modules, rebuilt on change
    const char *modulePath; // --check-module SO
    const char *fontPath;   // --font FILE: every text drawn with this font; null: raylib's own
    char error[160];        // one line naming the problem, without the program's name
};

// Reads argv[1..argc-1] left to right. --help and --version act where they stand; the first problem found
// before them makes the result an Error. Touches no file and opens no window.
void ParseOptions(int argc, const char *const argv[], Options *out);

// The usage text, one line per option, from the option table.
void WriteUsage(FILE *out);
