// Skin Design Picker: the command line, start-up, then either a contact sheet or the window and its frame loop.
#include <stdio.h>

#include "app/options.h"
#include "catalogue/catalogue.h"
#include "catalogue/rejection_log.h"
#include "picker/idle.h"
#include "picker/picker.h"
#include "picker/latches.h"
#include "picker/view.h"
#include "platform/allocator.h"
#include "platform/platform.h"
#include "sheet/sheet.h"
#include "raylib.h"

int main(int argc, char **argv) {
    SetUpAllocator();
    Options opt;
    ParseOptions(argc, argv, &opt);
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
    if (opt.dir && !PlatformChangeDirectory(opt.dir)) {
        fprintf(stderr, "skin_picker: cannot work in '%s': no such directory, or no permission (see skin_picker "
                        "--help)\n", opt.dir);
        return 2;
    }

    // A sheet only reads the log, so it needs no hold on it.
    if (opt.action == Action::Window && !HoldBadSkins()) return 1;  // another picker runs on this log; it said which
    LoadSkinData();
    LoadBadSkins();
    totalVariants = CountVariants(fns);
    if (opt.action == Action::Sheet) return WriteSheetFile(opt.sheetPath, opt.which, opt.time, opt.radius);

    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_HIDDEN);  // shown once it fits the monitor
    InitWindow(SCREEN_W, SCREEN_H, "Skin Design Picker — click a preview to reject it");
    if (!IsWindowReady()) {
        fprintf(stderr, "skin_picker: could not open a window (no display?)\n");
        return 1;
    }
    InstallLatches();
    InstallIdleWaiting();  // paused and still, the window waits for input
    FitWindowToMonitor();
    SetTargetFPS(60);

    static PickerState st;
    InitPicker(&st, fns);
    while (!WindowShouldClose()) {
        FollowWindow();
        PickerFrame(&st);
    }

    CloseWindow();
    return 0;
}
