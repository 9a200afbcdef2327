// Skin Design Picker: the command line, start-up, then a sheet, a team command, or the window and its frame loop.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "app/display_scale.h"
#include "app/no_display.h"
#include "app/options.h"
#include "app/team.h"
#include "app/window_clip.h"
#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "catalogue/rejection_log.h"
#include "catalogue/seen.h"
#include "catalogue/text_file.h"
#include "draw/text_draw.h"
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

// One line that ends the start, about the file `name` of the working directory: "'name' in DIR " and `why`.
static void RefuseFile(const char *name, const char *why) {
    char dir[1024], line[1300];
    DescribeWorkingDirectory(dir, sizeof dir);
    snprintf(line, sizeof line, "skin_picker: '%s' in %s %s", name, dir, why);
    PlatformTellUser("Skin Design Picker", line);
}

static const char kNotAFile[] = "is not a regular file (a folder, a FIFO or a device); only a file is read there";

// Whether the file `name` of the working directory may be read, as the open found it: there, or not there (no
// picks or notes yet). Else one line says why and the start ends: a FIFO would hang it, and a file that is there
// but cannot be read (no permission, saved as UTF-16) would show as empty and, in the window, be saved over.
static bool MayRead(const char *name, OpenResult r) {
    switch (r) {
    case OPEN_DONE: case OPEN_MISSING: return true;
    case OPEN_NOT_REGULAR: RefuseFile(name, kNotAFile); return false;
    case OPEN_FAILED: RefuseFile(name, "cannot be read (no permission, or a read error)"); return false;
    case OPEN_UTF16:
        RefuseFile(name, "is saved as UTF-16; save it as UTF-8 and start again (nothing was read or changed)");
        return false;
    }
    return false;
}

// The files of the working directory the mode reads, looked at before the log's hold is taken, so that a start
// refused never holds it: the names file must be a file or nothing (it is read whatever it holds: a warning says
// what is wrong with it), the log, the notes file and the seen file must be readable or absent.
static bool MayReadFiles(bool readsLog, bool readsNotes, bool readsSeen) {
    const char *names[] = {kNamesFileName, kLogName, kNotesName, kSeenName};
    const bool reads[] = {true, readsLog, readsNotes, readsSeen};
    for (int i = 0; i < 4; i++) {
        if (!reads[i]) continue;
        OpenResult r = OPEN_DONE;
        FILE *f = OpenTextFile(names[i], &r);
        if (f) fclose(f);
        if (i == 0 && r != OPEN_NOT_REGULAR) continue;
        if (!MayRead(names[i], r)) return false;
    }
    return true;
}

// Reads the names file, and the log where the mode reads it. A log that is there but cannot be read is refused
// by one line: a list or a sheet would show it as rejecting nothing, and the window would save over its picks.
static bool LoadFiles(bool readsLog) {
    char installed[4200];  // the names installed with the program (make install): read only when none is here
    PlatformInstalledFile(kNamesFileName, installed, sizeof installed);
    if (LoadSkinData(installed) == OPEN_NOT_REGULAR) {  // put in place since MayReadFiles looked
        RefuseFile(kNamesFileName, kNotAFile);
        return false;
    }
    return !readsLog || MayRead(kLogName, LoadBadSkins());
}

// The reviewers' names and notes join the characters the tally's sheet needs.
static void NeedTallyCharacters(const Tally &tally, const TallyNotes &tallyNotes) {
    for (int r = 0; r < tally.logs; r++) {
        NeedTextCharacters(tally.reviewer[r]);
        for (int s = 0; s < SKIN_COUNT; s++)
            for (int v = 0; v < VARIANT_SLOTS; v++) NeedTextCharacters(tallyNotes.log[r].text[s][v]);
    }
}

// Once, at the start: names or notes that raylib's own font cannot draw, and how to draw them; with --font, the
// characters of the names or notes that font has no glyph for.
static void SayWhenDefaultFontFallsShort(const Options &opt) {
    if (opt.fontPath) {
        static char lacks[200];
        const int n = TextFontLacks(lacks, sizeof lacks);
        if (n > 0)
            fprintf(stderr, "skin_picker: the font '%s' has no glyph for %d character%s of the names or notes "
                            "(shown as ?): %s\n", opt.fontPath, n, n == 1 ? "" : "s", lacks);
        return;
    }
    if (!NeedsMoreThanDefaultFont()) return;
    fprintf(stderr, "skin_picker: the names or notes hold characters the default font cannot draw (shown as ?): "
                    "--font FILE draws them with a TrueType or OpenType font\n");
}

// The team's commands: a list of the log, the tally of several logs (a table or a sheet), or their merge.
static int RunTeamCommand(const Options &opt) {
    static Tally tally;
    static TallyNotes tallyNotes;
    if (opt.task == Task::List && opt.listChanged) {
        const int status = WriteChangedList(stdout, opt, fns, &tally);
        return status != 0 ? status : AnswerWritten(0);
    }
    if (opt.task == Task::List && opt.listLog) {  // a log named: read as the tally reads each of its logs
        const int status = ReadTeamLogs(opt, &tally);
        if (status != 0) return status;
        if (opt.listNotes) {
            if (ReadTeamNotes(tally, &tallyNotes) != 0) return 1;
            WriteNoteList(stdout, fns, tallyNotes.log[0]);
        } else {
            WriteVariantList(stdout, opt.list, fns, tally.rejected[0]);
        }
        return AnswerWritten(0);
    }
    if (opt.task == Task::List && opt.listNotes) {
        if (!MayRead(kNotesName, LoadNotes())) return 1;
        WriteNoteList(stdout, fns, notes);
        return AnswerWritten(0);
    }
    if (opt.task == Task::List) {
        WriteVariantList(stdout, opt.list, fns, bad);
        return AnswerWritten(0);
    }
    const int status = ReadTeamLogs(opt, &tally);
    if (status != 0) return status;
    if (ReadTeamNotes(tally, &tallyNotes) != 0) return 1;
    if (opt.task == Task::Merge) {
        const int merged = WriteMergedLog(stdout, tally, opt.merge, opt.outPath, fns);
        return AnswerWritten(merged != 0 ? merged : WriteMergedNotes(stdout, tally, tallyNotes, opt.outPath));
    }
    if (opt.sheetPath) {
        NeedTallyCharacters(tally, tallyNotes);
        SayWhenDefaultFontFallsShort(opt);
        return WriteSheetFile(opt.sheetPath, SheetSet::All, opt.time, opt.radius, opt.smooth, &tally, &tallyNotes);
    }
    WriteTallyTable(stdout, tally, fns, &tallyNotes);
    return AnswerWritten(0);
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

// The seen file at the end of a run. When a save during the run failed, what the reviewer looked at is owed: as the
// log's, tried once more, else printed, and the exit status says so. Otherwise the quit only records every variant
// without a mark as seen at its drawing now (it was in front of the reviewer): written when that changes the file;
// where it cannot be (a folder only read, as a reviewer who only looks may have), one line says the looks of this
// run are not recorded and the status stays as the log and the notes make it.
static bool SaveSeenOnQuit() {
    if (lastSeenSave != SAVE_DONE) return SaveSeenAtExit();
    SeeUnmarkedDrawings();
    static Seen there;
    const SeenRead read = ReadSeenFile(kSeenName, &there);
    if (read.result == OPEN_DONE && memcmp(there.print, seen.print, sizeof there.print) == 0) return true;
    const SaveResult r = SaveSeenFile(kSeenName, seen);
    if (r != SAVE_DONE) {
        char dir[1024], why[300];
        DescribeWorkingDirectory(dir, sizeof dir);
        DescribeSaveFailure(r, kSeenName, why, sizeof why);
        fprintf(stderr, "skin_picker: in %s, %s; the drawings seen in this run are not recorded\n", dir, why);
    }
    return true;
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
    argv = PlatformCommandLine(argc, argv);  // paths in any script, as UTF-8
    Options opt;
    ParseOptions(argc, argv, &opt);
    if (opt.task != Task::Window) PlatformUseParentConsole();
    const bool team = opt.task == Task::Tally || opt.task == Task::Merge || opt.task == Task::List;
    if (opt.task == Task::Error) {
        fprintf(stderr, "skin_picker: %s (see skin_picker --help)\n", opt.error);
        return 2;
    }
    if (opt.task == Task::Help) {
        WriteUsage(stdout);
        return AnswerWritten(0);
    }
    if (opt.task == Task::Version) {
        printf("skin_picker %s\n", PICKER_VERSION);
        return AnswerWritten(0);
    }
    const int elsewhere = PicturesWithoutDisplay(opt, argv);  // before -C: the command line is handed over whole
    if (elsewhere >= 0) return elsewhere;
    if (opt.dir && !PlatformChangeDirectory(opt.dir)) {
        fprintf(stderr, "skin_picker: cannot work in '%s': no such directory, or no permission (see skin_picker "
                        "--help)\n", opt.dir);
        return 2;
    }
    if (opt.task == Task::CheckModule) return CheckModule(opt.modulePath);  // a module named from -C's folder
    // A font is read whole before any other file, and refused before anything is opened or written.
    if (opt.fontPath) {
        char why[600];
        OpenResult r = OPEN_DONE;  // opened as every file is: a path in any script, a FIFO refused at once
        FILE *f = PlatformOpenForReading(opt.fontPath, &r, true);
        if (!ReadOpenTextFont(f, r == OPEN_NOT_REGULAR, opt.fontPath, why, sizeof why)) {
            fprintf(stderr, "skin_picker: %s (see skin_picker --help)\n", why);
            return 2;
        }
    }

    // The log is read by the window, a sheet and a list; a tally and a merge read the logs they are given.
    const bool readsLog = opt.task == Task::Window || opt.task == Task::Sheet ||
                          (opt.task == Task::List && !opt.listLog) || opt.task == Task::Clip;
    const bool readsNotes =
        opt.task == Task::Window || (opt.task == Task::List && opt.listNotes && !opt.listLog);
    if (!MayReadFiles(readsLog, readsNotes, opt.task == Task::Window)) return 1;
    // A sheet only reads the log, so it needs no hold on it.
    if (opt.task == Task::Window && !HoldBadSkins()) return 1;  // another picker runs on this log; it said which
    if (team) SetTraceLogCallback(LogToStderr);
    if (!LoadFiles(readsLog)) return 1;
    totalVariants = CountVariants(fns);
    if (team) return RunTeamCommand(opt);
    if (opt.task == Task::Sheet || opt.task == Task::Clip) SayWhenDefaultFontFallsShort(opt);
    if (opt.task == Task::Sheet) return WriteSheetFile(opt.sheetPath, opt.which, opt.time, opt.radius, opt.smooth);
    if (opt.task == Task::Clip) return WriteClipFile(ClipCommand(opt));
    if (!MayRead(kNotesName, LoadNotes())) return 1;  // beside the log, under the same hold
    NeedCatalogueCharacters();
    SayWhenDefaultFontFallsShort(opt);
    // What the reviewer last saw of each drawing, against the drawings shown now: the program's own (live
    // designs' modules take their place later, and set their own fingerprints then).
    FingerprintTable(fns, drawnPrint);
    if (!MayRead(kSeenName, LoadSeen())) return 1;  // beside the log, under the same hold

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
    BuildTextFont();  // the user's font, when one was given
    InstallLatches();
    if (!opt.live) InstallIdleWaiting();  // paused and still, the window waits for input (live: for a swap too)
    FitWindowToMonitor(opt.scale > 0.0f ? opt.scale : DisplayScale());  // at the display's scale unless asked
    SetTargetFPS(60);

    static PickerState st;
    InitPicker(&st, opt.live ? liveTable : fns);
    if (opt.live) {  // notes in the title band: families building, the last failure
        st.bandMarker = LiveMarker();
        st.bandBanner = LiveBanner();
        st.beforeDrawing = LiveBeforeDrawing;
    }
    while (!WindowShouldClose()) {
        if (opt.scale == 0.0f) FollowDisplayScale(DisplayScale());  // a scale asked for stays
        WindowStep(&st, opt.live ? LiveStep : nullptr);
    }
    StopWindowClip();
    if (opt.live) StopLive();

    CloseWindow();
    // The seen file, then picks or notes that never reached their file: tried once more, else printed (last, where
    // the reader finds them).
    const bool seenSaved = SaveSeenOnQuit();
    const bool picksSaved = SaveBadSkinsAtExit();
    const bool notesSaved = SaveNotesAtExit();
    return picksSaved && notesSaved && seenSaved ? 0 : 1;
}
