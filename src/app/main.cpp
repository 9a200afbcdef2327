// Skin Design Picker: the command line, start-up, then a sheet, a team command, or the window and its frame loop.
#include <stdarg.h>
#include <stdio.h>

#include "app/options.h"
#include "app/team.h"
#include "catalogue/catalogue.h"
#include "catalogue/rejection_log.h"
#include "live/live.h"
#include "picker/idle.h"
#include "picker/picker.h"
#include "picker/latches.h"
#include "picker/view.h"
#include "platform/allocator.h"
#include "catalogue/notes.h"
#include "platform/platform.h"
#include "sheet/sheet.h"
#include "raylib.h"

// raylib's messages (the names file's warning) on stderr, out of the answer a command prints on stdout.
static void LogToStderr(int level, const char *text, va_list args) {
    fputs(level >= LOG_ERROR ? "ERROR: " : level == LOG_WARNING ? "WARNING: " : "INFO: ", stderr);
    vfprintf(stderr, text, args);
    fputc('\n', stderr);
}

// The team's commands: a list of the log, the tally of several logs (a table or a sheet), or their merge.
static int RunTeamCommand(const Options &opt) {
    static Tally tally;
    static TallyNotes tallyNotes;
    if (opt.action == Action::List && opt.listNotes) {
        LoadNotes();
        WriteNoteList(stdout, fns, notes);
    } else if (opt.action == Action::List) {
        WriteVariantList(stdout, opt.list, fns, bad);
    } else {
        const int status = ReadTeamLogs(opt, &tally);
        if (status != 0) return status;
        ReadTallyNotes(tally, &tallyNotes);
        if (opt.action == Action::Merge) {
            const int merged = WriteMergedLog(stdout, tally, opt.merge, opt.outPath, fns);
            return merged != 0 ? merged : WriteMergedNotes(stdout, tally, tallyNotes, opt.outPath);
        }
        if (opt.sheetPath) return WriteSheetFile(opt.sheetPath, SheetSet::All, opt.time, opt.radius, &tally, &tallyNotes);
        WriteTallyTable(stdout, tally, fns, &tallyNotes);
    }
    if (fflush(stdout) == 0 && !ferror(stdout)) return 0;
    fprintf(stderr, "skin_picker: could not write the answer on stdout\n");
    return 1;
}

int main(int argc, char **argv) {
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
        return 0;
    }
    if (opt.action == Action::Version) {
        printf("skin_picker %s\n", PICKER_VERSION);
        return 0;
    }
    if (opt.action == Action::CheckModule) return CheckFamilyModule(opt.modulePath);
    if (opt.dir && !PlatformChangeDirectory(opt.dir)) {
        fprintf(stderr, "skin_picker: cannot work in '%s': no such directory, or no permission (see skin_picker "
                        "--help)\n", opt.dir);
        return 2;
    }

    // A sheet only reads the log, so it needs no hold on it.
    if (opt.action == Action::Window && !HoldBadSkins()) return 1;  // another picker runs on this log; it said which
    if (team) SetTraceLogCallback(LogToStderr);
    LoadSkinData();
    LoadBadSkins();
    totalVariants = CountVariants(fns);
    if (team) return RunTeamCommand(opt);
    if (opt.action == Action::Sheet) return WriteSheetFile(opt.sheetPath, opt.which, opt.time, opt.radius);
    LoadNotes();  // beside the log, under the same hold

    // Live designs: a table whose rows are swapped for rebuilt families.
    const SkinDrawFn(*liveTable)[VARIANT_SLOTS] = opt.live ? StartLive() : nullptr;
    if (opt.live && !liveTable) return 1;  // it said why

    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_HIDDEN);  // shown once it fits the monitor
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
        if (opt.live) LiveStep();
        PickerFrame(&st);
    }
    if (opt.live) StopLive();

    CloseWindow();
    return 0;
}
