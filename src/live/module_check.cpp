// The check of a new family module, in a process of its own: every variant drawn at a few moments and sizes into
// a picture of a hidden window. Apart from the rest of live designs because it needs a real window.
#include <stdio.h>

#include "live/live.h"
#include "live/live_module.h"
#include "raylib.h"

// The moments and sizes each variant is drawn at: the start, moments across its cycles, and the sizes of the
// preview, the chip and the loupe.
static const float kMoments[] = {0.0f, 0.37f, 1.9f, 4.25f, 13.7f, 61.3f};
static const float kRadii[] = {30.0f, 20.0f, 163.0f};

int CheckFamilyModule(const char *path) {
    void *handle;
    const SkinDrawFn *row;
    char why[300];
    if (!ModuleLoad(path, &handle, &row, why, sizeof why)) {
        printf("cannot load it: %s\n", why);
        return 3;
    }
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(320, 200, "Skin Design Picker — module check");
    if (!IsWindowReady()) {
        printf("could not open a window to draw in (no display?)\n");
        return 3;
    }
    const RenderTexture2D target = LoadRenderTexture(400, 400);
    for (int v = 0; v < VARIANT_SLOTS; v++) {
        if (!row[v]) continue;
        printf("slot %d\n", v);
        fflush(stdout);
        BeginTextureMode(target);
        for (float t : kMoments)
            for (float r : kRadii) row[v](200.0f, 200.0f, r, t);
        EndTextureMode();
    }
    UnloadRenderTexture(target);
    CloseWindow();
    return 0;
}
