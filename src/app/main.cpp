// Skin Design Picker: the command line, start-up, then a sheet, a team command, or the window and its frame loop.
#include <stdarg.h>
#include <stdio.h>

#include "app/no_display.h"
#include "app/options.h"
#include "app/team.h"
#include "app/window_clip.h"
#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "catalogue/rejection_log.h"
#include "live/live.h"
#include "picker/idle.h"
#include "picker/picker.h"
#include "picker/latches.h"
#include "picker/view.h"
#include "platform/allocator.h"
#include "platform/platform.h"
#include "sheet/clip_file.h"
#include "sheet/sheet.h"
#include "raylib.h"

// raylib's messages (the names file's warning) on stderr, out of the answer a command prints on stdout.
static void LogToStderr(int level, const char *text, va_list args) {
    fputs(level >= LOG_ERROR ? "ERROR: " : level == LOG_WARNING ? "WARNING: " : "INFO: ", stderr);
    vfprintf(stderr, text, args);
    fputc('\n', stderr);
}

// The exit status once the answer on stdout is out: `status`, or 1 after one line on stderr when it could not be
// written whole (a full disk, a closed pipe).
static int AnswerWritten(int status) {
    if (fflush(stdout) == 0 && !ferror(stdout)) return status;
    fprintf(stderr, "skin_picker: could not write the answer on stdout\n");
    return 1;
}

// The team's commands: a list of the log, the tally of several logs (a table or a sheet), or their merge.
static int RunTeamCommand(const Options &opt) {
    static Tally tally;
    static TallyNotes tallyNotes;
    if (opt.action == Action::List && opt.listNotes) {
        LoadNotes();
        WriteNoteList(stdout, fns, notes);
        return AnswerWritten(0);
    }
    if (opt.action == Action::List) {
        WriteVariantList(stdout, opt.list, fns, bad);
        return AnswerWritten(0);
    }
    const int status = ReadTeamLogs(opt, &tally);
    if (status != 0) return status;
    ReadTallyNotes(tally, &tallyNotes);
    if (opt.action == Action::Merge) {
        const int merged = WriteMergedLog(stdout, tally, opt.merge, opt.outPath, fns);
        return AnswerWritten(merged != 0 ? merged : WriteMergedNotes(stdout, tally, tallyNotes, opt.outPath));
    }
    if (opt.sheetPath)
        return WriteSheetFile(opt.sheetPath, SheetSet::All, opt.time, opt.radius, opt.smooth, &tally, &tallyNotes);
    WriteTallyTable(stdout, tally, fns, &tallyNotes);
    return AnswerWritten(0);
}

// One line that ends the start, about the file `name` of the working directory: "'name' in DIR " and `why`.
static void RefuseFile(const char *name, const char *why) {
    char dir[1024], line[1300];
    if (!PlatformCurrentDirectory(dir, sizeof dir)) snprintf(dir, sizeof dir, "this directory");
    snprintf(line, sizeof line, "skin_picker: '%s' in %s %s", name, dir, why);
    PlatformTellUser("Skin Design Picker", line);
}

static const char kNotAFile[] = "is not a regular file (a folder, a FIFO or a device); only a file is read there";

// The working directory's names file, and the log where the mode reads it, are files or nothing: anything else
// at their names (a FIFO that would hang the start, a device, a folder) is refused by one line, before the log's
// hold is taken.
static bool OnlyFiles(bool readsLog) {
    const char *names[] = {kNamesFileName, kLogName};
    for (int i = 0; i < (readsLog ? 2 : 1); i++) {
        const PathKind kind = PlatformPathKind(names[i]);
        if (kind == PATH_NONE || kind == PATH_REGULAR) continue;
        RefuseFile(names[i], kNotAFile);
        return false;
    }
    return true;
}

// Reads the names file, and the log where the mode reads it. A log that is there but cannot be read is refused
// by one line: a list or a sheet would show it as rejecting nothing, and the window would save over its picks.
static bool LoadFiles(bool readsLog) {
    if (LoadSkinData() == OPEN_NOT_REGULAR) {  // put in place since OnlyFiles looked
        RefuseFile(kNamesFileName, kNotAFile);
        return false;
    }
    if (!readsLog) return true;
    switch (LoadBadSkins()) {
    case OPEN_DONE: case OPEN_MISSING: return true;
    case OPEN_NOT_REGULAR: RefuseFile(kLogName, kNotAFile); return false;
    case OPEN_FAILED: RefuseFile(kLogName, "cannot be read (no permission, or a read error)"); return false;
    case OPEN_UTF16:
        RefuseFile(kLogName, "is saved as UTF-16; save it as UTF-8 and start again (nothing was read or changed)");
        return false;
    }
    return false;
}

// The check of a live family module, drawing each variant at every size the program draws at: the window's, and
// the contact sheet's smallest, default and largest.
static int CheckModule(const char *path) {
    float radii[16];
    int n = DrawingRadii(radii, 16 - 3);
    static const int kSheet[] = {SHEET_RADIUS_MIN, SHEET_RADIUS_DEFAULT, SHEET_RADIUS_MAX};
    for (int r : kSheet) {
        bool seen = false;
        for (int i = 0; i < n && !seen; i++) seen = radii[i] == (float)r;
        if (!seen) radii[n++] = (float)r;
    }
    return CheckFamilyModule(path, radii, n);
}

// What --clip asks for.
static ClipRequest ClipCommand(const Options &opt) {
    ClipRequest q;
    q.path = opt.clipPath;
    q.only = opt.only;
    q.which = opt.which;
    q.start = opt.time;
    q.seconds = opt.seconds;
    q.fps = opt.fps;
    q.radius = opt.radiusGiven || opt.only.count == 0 ? opt.radius : CLIP_ROW_RADIUS_DEFAULT;
    q.smooth = opt.smooth;
    q.table = fns;
    return q;
}

int main(int argc, char **argv) {
    PlatformKeepStandardStreams();  // before any file is opened, so none becomes the output
    SetUpAllocator();
    Options opt;
    ParseOptions(argc, argv, &opt);
    if (opt.action != Action::Window) PlatformUseParentConsole();
    const bool team = opt.action == Action::Tally || opt.action == Action::Merge || opt.action == Action::List;
    if (opt.action == Action::Error) {
        fprintf(stderr, "skin_picker: %s (see skin_picker --help)\n", opt.error);
        return 2;
    }
    if (opt.action == Action::Help) {
        WriteUsage(stdout);
        return AnswerWritten(0);
    }
    if (opt.action == Action::Version) {
        printf("skin_picker %s\n", PICKER_VERSION);
        return AnswerWritten(0);
    }
    if (opt.action == Action::CheckModule) return CheckModule(opt.modulePath);
    const int elsewhere = PicturesWithoutDisplay(opt, argv);  // before -C: the command line is handed over whole
    if (elsewhere >= 0) return elsewhere;
    if (opt.dir && !PlatformChangeDirectory(opt.dir)) {
        fprintf(stderr, "skin_picker: cannot work in '%s': no such directory, or no permission (see skin_picker "
                        "--help)\n", opt.dir);
        return 2;
    }

    // The log is read by the window, a sheet and a list; a tally and a merge read the logs they are given.
    const bool readsLog = opt.action == Action::Window || opt.action == Action::Sheet || opt.action == Action::List ||
                          opt.action == Action::Clip;
    if (!OnlyFiles(readsLog)) return 1;
    // A sheet only reads the log, so it needs no hold on it.
    if (opt.action == Action::Window && !HoldBadSkins()) return 1;  // another picker runs on this log; it said which
    if (team) SetTraceLogCallback(LogToStderr);
    if (!LoadFiles(readsLog)) return 1;
    totalVariants = CountVariants(fns);
    if (team) return RunTeamCommand(opt);
    if (opt.action == Action::Sheet) return WriteSheetFile(opt.sheetPath, opt.which, opt.time, opt.radius, opt.smooth);
    if (opt.action == Action::Clip) return WriteClipFile(ClipCommand(opt));
    LoadNotes();  // beside the log, under the same hold

    // Live designs: a table whose rows are swapped for rebuilt families.
    const SkinDrawFn(*liveTable)[VARIANT_SLOTS] = opt.live ? StartLive() : nullptr;
    if (opt.live && !liveTable) return 1;  // it said why

    // Shown once it fits the monitor; multisampled when asked.
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_HIDDEN | (opt.msaa ? (unsigned)FLAG_MSAA_4X_HINT : 0u));
    InitWindow(SCREEN_W, SCREEN_H, "Skin Design Picker — click a preview to reject it");
    if (!IsWindowReady()) {
        fprintf(stderr, "skin_picker: could not open a window (no display?)\n");
        return 1;
    }
    InstallLatches();
    if (!opt.live) InstallIdleWaiting();  // paused and still, the window waits for input (live: for a swap too)
    FitWindowToMonitor();
    SetTargetFPS(60);

    static PickerState st;
    InitPicker(&st, opt.live ? liveTable : fns);
    if (opt.live) {  // notes in the title band: families building, the last failure
        st.bandMarker = LiveMarker();
        st.bandBanner = LiveBanner();
    }
    while (!WindowShouldClose()) {
        FollowWindow();
        const double now = GetTime(), moment = ClockTime(&st.clock, now);  // the drawings' moment
        if (opt.live) LiveStep(moment);
        StepWindowClip(&st.clip, st.table, now, (float)moment);
        PickerFrame(&st);
    }
    StopWindowClip();
    if (opt.live) StopLive();

    CloseWindow();
    // Picks or notes that never reached their file: tried once more, else printed.
    const bool picksSaved = SaveBadSkinsAtExit();
    const bool notesSaved = SaveNotesAtExit();
    return picksSaved && notesSaved ? 0 : 1;
}
