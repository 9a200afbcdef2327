// Skin Design Picker: the command line, start-up, then a sheet, a team command, or the window and its frame loop.
#include <stdarg.h>
#include <stdio.h>

#include "app/options.h"
#include "app/team.h"
#include "app/window_clip.h"
#include "catalogue/catalogue.h"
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

// The team's commands: a list of the log, the tally of several logs (a table or a sheet), or their merge.
static int RunTeamCommand(const Options &opt) {
    static Tally tally;
    if (opt.action == Action::List) {
        WriteVariantList(stdout, opt.list, fns, bad);
    } else {
        const int status = ReadTeamLogs(opt, &tally);
        if (status != 0) return status;
        if (opt.action == Action::Merge) return WriteMergedLog(stdout, tally, opt.merge, opt.outPath, fns);
        if (opt.sheetPath) return WriteSheetFile(opt.sheetPath, SheetSet::All, opt.time, opt.radius, opt.smooth, &tally);
        WriteTallyTable(stdout, tally, fns);
    }
    if (fflush(stdout) == 0 && !ferror(stdout)) return 0;
    fprintf(stderr, "skin_picker: could not write the answer on stdout\n");
    return 1;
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
    if (opt.action == Action::Sheet) return WriteSheetFile(opt.sheetPath, opt.which, opt.time, opt.radius, opt.smooth);
    if (opt.action == Action::Clip) return WriteClipFile(ClipCommand(opt));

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
        if (opt.live) LiveStep();
        StepWindowClip(&st.clip, st.table, GetTime(), (float)ClockTime(&st.clock, GetTime()));
        PickerFrame(&st);
    }
    StopWindowClip();
    if (opt.live) StopLive();

    CloseWindow();
    return 0;
}
