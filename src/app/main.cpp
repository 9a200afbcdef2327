// Skin Design Picker: start-up, the window and its frame loop.
#include <stdio.h>

#include "app/allocator.h"
#include "app/catalogue.h"
#include "app/picker.h"
#include "app/rejection_log.h"
#include "raylib.h"

int main() {
    SetUpAllocator();
    LoadSkinData();
    LoadBadSkins();
    totalVariants = CountVariants(fns);

    InitWindow(SCREEN_W, SCREEN_H, "Skin Design Picker — click a preview to reject it");
    if (!IsWindowReady()) {
        fprintf(stderr, "skin_picker: could not open a window (no display?)\n");
        return 1;
    }
    SetTargetFPS(60);

    static PickerState st;
    InitPicker(&st, fns);
    while (!WindowShouldClose()) PickerFrame(&st);

    CloseWindow();
    return 0;
}
