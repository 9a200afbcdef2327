#include "app/window_clip.h"

#include <stdio.h>
#include <string.h>

#include "picker/view.h"
#include "platform/platform.h"
#include "raylib.h"
#include "sheet/clip_file.h"

// How long the clips' drawing may take in one window frame: the window stays above 30 frames a second.
static const double kDrawSeconds = 0.012;

static ClipJob *job;
static char path[600];

// A file name's part for a text: letters and digits kept, anything else a hyphen, none doubled.
static void AddNamePart(char *name, size_t cap, const char *text) {
    size_t n = strlen(name);
    if (n > 0 && n + 1 < cap && name[n - 1] != '-') name[n++] = '-';
    for (const char *p = text; *p && n + 1 < cap; p++) {
        const bool plain = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9');
        if (plain) name[n++] = *p;
        else if (n > 0 && name[n - 1] != '-') name[n++] = '-';
    }
    while (n > 0 && name[n - 1] == '-') n--;
    name[n] = '\0';
}

// <folder>/<family>-<label>[-<family>-<label>...].webp, with -2, -3... added when that file is there already.
static bool ChooseClipPath(const ClipAsk &a, const char *folder, char *out, size_t cap) {
    char name[200] = "";
    for (int m = 0; m < a.count; m++) {
        const SkinSlot p = a.pick[m];
        if (m == 0 || p.skin != a.pick[m - 1].skin) AddNamePart(name, sizeof name, skinMeta[p.skin].name);
        AddNamePart(name, sizeof name, varMeta[p.skin][p.slot].label);
    }
    if (name[0] == '\0') snprintf(name, sizeof name, "clip");
    for (int k = 1; k < 10000; k++) {
        if (k == 1) snprintf(out, cap, "%s/%s.webp", folder, name);
        else snprintf(out, cap, "%s/%s-%d.webp", folder, name, k);
        // Free when nothing of any kind has the name or its temporary one: asked without opening anything, so a
        // FIFO or an unreadable file in clips/ neither hangs the window nor passes for free.
        char tmp[sizeof path + 8];
        snprintf(tmp, sizeof tmp, "%s.tmp", out);
        if (PlatformPathKind(out) == PATH_NONE && PlatformPathKind(tmp) == PATH_NONE) return true;
    }
    return false;
}

void StepWindowClip(ClipAsk *ask, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], double now, float t) {
    char why[4400] = "";
    if (ask->asked && !job) {
        const char *folder = PlatformClipFolder();
        if (!PlatformMakeDirectory(folder)) {
            snprintf(why, sizeof why, "cannot make the folder %s/ here", folder);
            ClipAskEnded(ask, false, why, now);
            return;
        }
        if (!ChooseClipPath(*ask, folder, path, sizeof path)) {
            snprintf(why, sizeof why, "no free name in %s/", folder);
            ClipAskEnded(ask, false, why, now);
            return;
        }
        ClipRequest q = {};
        q.path = path;
        q.only.count = ask->count;
        for (int m = 0; m < ask->count; m++) {
            q.only.skin[m] = (unsigned char)ask->pick[m].skin;
            q.only.slot[m] = (unsigned char)ask->pick[m].slot;
        }
        q.which = SheetSet::All;
        q.start = t;
        q.seconds = CLIP_SECONDS_DEFAULT;
        q.fps = CLIP_FPS_DEFAULT;
        q.radius = CLIP_ROW_RADIUS_DEFAULT;
        q.smooth = SMOOTH_DEFAULT;
        q.table = table;
        job = StartClipJob(q, why, sizeof why);
        if (!job) {
            ClipAskEnded(ask, false, why, now);
            return;
        }
        ClipAskStarted(ask);
    }
    if (!job) return;
    // At least a frame each time, more while the time allows.
    const double until = GetTime() + kDrawSeconds;
    ClipProgress progress = ClipProgress::Working;
    int drawn;
    do {
        drawn = ClipFramesDrawn(job);
        progress = ContinueClipJob(job, 1, false, why, sizeof why);
    } while (progress == ClipProgress::Working && ClipFramesDrawn(job) > drawn && GetTime() < until);
    if (progress == ClipProgress::Working) return;
    job = nullptr;
    const bool ok = progress == ClipProgress::Written && PlatformHandOverFile(path, why, sizeof why);
    ClipAskEnded(ask, ok, why, now);
}

void StopWindowClip() {
    if (job) CancelClipJob(job);
    job = nullptr;
}

void WindowStep(PickerState *st, void (*before)(double moment)) {
    FollowWindow();
    const double now = GetTime(), moment = ClockTime(&st->clock, now);  // the drawings' moment
    if (before) before(moment);
    StepWindowClip(&st->clip, st->table, now, (float)moment);
    PickerFrame(st);
}
