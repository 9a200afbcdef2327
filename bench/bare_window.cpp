// The least a raylib program does to show a first frame: the picker's window, cleared once.
#include "raylib.h"

int main() {
    InitWindow(1500, 860, "Skin Design Picker — click a preview to reject it");
    BeginDrawing();
    ClearBackground({14, 12, 20, 255});
    EndDrawing();
    CloseWindow();
    return 0;
}
