// A bare raylib window that draws, as its first frame, the picker's first frame from its recorded calls
// (first_frame.calls, written by bench_frame): the least any program can spend to show that picture first. The
// allocator is set up as the program's main does, so the two differ only in what the program computes.
#include <stdio.h>

#include "platform/allocator.h"
#include "call_stream.h"
#include "raylib.h"

static CallStream calls;

int main() {
    SetUpAllocator();
    if (!LoadStream(&calls, "first_frame.calls")) {
        fprintf(stderr, "replay_window: no first_frame.calls here; run bench_frame first\n");
        return 1;
    }
    InitWindow(1500, 860, "Skin Design Picker — click a preview to reject it");
    Replay(calls);
    CloseWindow();
    return 0;
}
