// Skin Design Picker: start-up, the window and its frame loop.
#include <stdio.h>

#include "app/allocator.h"
#include "app/catalogue.h"
#include "app/picker.h"
#include "app/rejection_log.h"
#include "app/tap_latch.h"
#include "app/view.h"
#include "raylib.h"

int main() {
    SetUpAllocator();
    if (!HoldBadSkins()) return 1;  // another picker runs on this log; it said which
    LoadSkinData();
    LoadBadSkins();
    totalVariants = CountVariants(fns);

    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_HIDDEN);  // shown once it fits the monitor
    InitWindow(SCREEN_W, SCREEN_H, "Skin Design Picker — click a preview to reject it");
    if (!IsWindowReady()) {
        fprintf(stderr, "skin_picker: could not open a window (no display?)\n");
        return 1;
    }
    InstallTapLatch();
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
