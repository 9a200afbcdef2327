// The check of a new family module, in a process of its own: every variant drawn at a few moments and sizes into
// a picture of a hidden window. Apart from the rest of live designs because it needs a real window.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "live/live.h"
#include "live/live_module.h"
#include "platform/platform_live.h"
#include "raylib.h"

// The moments each variant is drawn at: the start and moments across its cycles, then the picker's moment and
// the next quarter minute after it (what the picker shows next).
static const float kMoments[] = {0.0f, 0.37f, 1.9f, 4.25f, 13.7f, 61.3f};
static const float kAfterNow[] = {0.0f, 0.5f, 2.0f, 5.0f, 15.0f};

static const float *gRadii;
static int gRadiusCount;

// Loads one module and draws its row around the picker's moment `now`; says "check: ok", or "check: failed:
// <why>" when it cannot be loaded.
static bool CheckOne(const char *path, float now, RenderTexture2D target) {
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
        BeginScissorMode(0, 0, 1, 1);  // the drawing's calls are all made; the rasteriser has next to nothing to fill
        for (int i = 0; i < gRadiusCount; i++) {
            for (float t : kMoments) row[v](32.0f, 32.0f, gRadii[i], t);
            for (float dt : kAfterNow) row[v](32.0f, 32.0f, gRadii[i], now + dt);
        }
        EndScissorMode();
        EndTextureMode();
    }
    PlatformUnloadModule(handle);
    printf("check: ok\n");
    fflush(stdout);
    return true;
}

int CheckFamilyModule(const char *path, const float *radii, int count) {
    gRadii = radii;
    gRadiusCount = count;
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(320, 200, "Skin Design Picker — module check");
    if (!IsWindowReady()) {
        printf("check: failed: could not open a window to draw in (no display?)\n");
        return 3;
    }
    const RenderTexture2D target = LoadRenderTexture(64, 64);  // what is drawn is never looked at: small and quick
    printf("check: ready\n");
    fflush(stdout);
    bool ok = true;
    if (strcmp(path, "-") != 0) {
        ok = CheckOne(path, 0.0f, target);
    } else {  // one path a line until the input ends
        char line[1024];
        while (fgets(line, sizeof line, stdin)) {
            line[strcspn(line, "\r\n")] = '\0';
            char *tab = strchr(line, '\t');
            const float now = tab ? strtof(tab + 1, nullptr) : 0.0f;
            if (tab) *tab = '\0';
            if (line[0]) ok = CheckOne(line, now, target) && ok;
        }
    }
    UnloadRenderTexture(target);
    CloseWindow();
    return ok ? 0 : 3;
}
