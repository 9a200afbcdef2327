// The check of a new family module, in a process of its own: every variant drawn at a few moments and sizes into
// a picture of a hidden window. Apart from the rest of live designs because it needs a real window.
#include <stdio.h>
#include <string.h>

#include "live/live.h"
#include "live/live_module.h"
#include "platform/platform_live.h"
#include "raylib.h"

// The moments and sizes each variant is drawn at: the start, moments across its cycles, and the sizes of the
// preview, the chip and the loupe.
static const float kMoments[] = {0.0f, 0.37f, 1.9f, 4.25f, 13.7f, 61.3f};
static const float kRadii[] = {30.0f, 20.0f, 163.0f};

// Loads one module and draws its row; says "check: ok", or "check: failed: <why>" when it cannot be loaded.
static bool CheckOne(const char *path, RenderTexture2D target) {
    void *handle;
    const SkinDrawFn *row;
    char why[300];
    if (!ModuleLoad(path, &handle, &row, why, sizeof why)) {
        printf("check: failed: cannot load it: %s\n", why);
        fflush(stdout);
        return false;
    }
    for (int v = 0; v < VARIANT_SLOTS; v++) {
        if (!row[v]) continue;
        printf("check: slot %d\n", v);
        fflush(stdout);
        BeginTextureMode(target);
        for (float t : kMoments)
            for (float r : kRadii) row[v](200.0f, 200.0f, r, t);
        EndTextureMode();
    }
    PlatformUnloadModule(handle);
    printf("check: ok\n");
    fflush(stdout);
    return true;
}

int CheckFamilyModule(const char *path) {
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(320, 200, "Skin Design Picker — module check");
    if (!IsWindowReady()) {
        printf("check: failed: could not open a window to draw in (no display?)\n");
        return 3;
    }
    const RenderTexture2D target = LoadRenderTexture(400, 400);
    printf("check: ready\n");
    fflush(stdout);
    bool ok = true;
    if (strcmp(path, "-") != 0) {
        ok = CheckOne(path, target);
    } else {  // one path a line until the input ends
        char line[1024];
        while (fgets(line, sizeof line, stdin)) {
            line[strcspn(line, "\r\n")] = '\0';
            if (line[0]) ok = CheckOne(line, target) && ok;
        }
    }
    UnloadRenderTexture(target);
    CloseWindow();
    return ok ? 0 : 3;
}
