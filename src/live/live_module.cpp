/*
 * Turns a built module into a drawable row in stages: copy the file under a new name, load the
 * copy and fetch its row, then put that row in the shown table. For each family the shelf holds up
 * to two modules, so swapping in A, B and C in turn leaves C drawn, B in reserve and A given back.
 * ShelfOpen must come first, since an all-zero entry is what stands for no module.
 */
#include "live/live_module.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "platform/platform.h"
#include "platform/platform_live.h"

static bool EndsWith(const char *s, const char *end) {
    const size_t n = strlen(s), k = strlen(end);
    return n >= k && strcmp(s + n - k, end) == 0;
}

bool ShelfOpen(ModuleShelf *sh, const char *dir) {
    memset(sh, 0, sizeof *sh);
    snprintf(sh->dir, sizeof sh->dir, "%s", dir);
    sh->pid = PlatformProcessId();
    if (!PlatformMakeFolder(sh->dir)) return false;
    static char names[256][64];
    const int n = PlatformListFiles(sh->dir, names, 256);
    for (int i = 0; i < n; i++) {
        if (!EndsWith(names[i], ".so")) continue;
        char path[400];
        snprintf(path, sizeof path, "%s/%s", sh->dir, names[i]);
        PlatformRemoveFile(path);
    }
    return true;
}

bool ShelfCopy(ModuleShelf *sh, const char *path, const char *family, char *copy, size_t cap) {
    sh->counter++;
    // The counter has gone up before anything can fail, so a failed copy's name is not tried
    // again. A path that would be cut short is refused, as it could name another file.
    if (snprintf(copy, cap, "%s/%s-%ld-%d.so", sh->dir, family, sh->pid, sh->counter) >= (int)cap) return false;
    FILE *in = fopen(path, "rb");
    if (!in) return false;
    FILE *out = PlatformCreateNewBinaryFile(copy);
    if (!out) {
        fclose(in);
        return false;
    }
    char buf[65536];
    bool ok = true;
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0) ok = fwrite(buf, 1, n, out) == n && ok;
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    ok = !ferror(in) && ok;
    fclose(in);
    // Buffered bytes may be written only now, so a full disk can first show in fclose. It stands
    // left of && so that the file is closed even after an earlier failure.
    ok = fclose(out) == 0 && ok;
    if (!ok) PlatformRemoveFile(copy);
    return ok;
}

bool ModuleLoad(const char *copy, void **handle, const SkinDrawFn **row, char *why, size_t cap) {
    *handle = PlatformLoadModule(copy, why, cap);
    *row = nullptr;
    if (!*handle) return false;
    const LiveRowEntry entry = (LiveRowEntry)PlatformModuleSymbol(*handle, LIVE_ROW_ENTRY);
    if (entry) *row = entry();
    if (*row) return true;
    snprintf(why, cap, "it exports no %s", LIVE_ROW_ENTRY);
    PlatformUnloadModule(*handle);
    *handle = nullptr;
    return false;
}

// Gives back a module the shelf held and removes its copy.
static void GiveBack(LoadedModule *m) {
    if (m->handle) PlatformUnloadModule(m->handle);
    if (m->copy[0]) PlatformRemoveFile(m->copy);
    memset(m, 0, sizeof *m);
}

void ShelfSwap(ModuleShelf *sh, int s, void *handle, const char *copy, const SkinDrawFn *row,
               SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]) {
    for (int v = 0; v < VARIANT_SLOTS; v++) table[s][v] = row[v];
    GiveBack(&sh->previous[s]);  // nothing draws from it any more
    // On a family's first swap this moves an all-zero entry, so a crash then finds no earlier row.
    sh->previous[s] = sh->loaded[s];
    LoadedModule &now = sh->loaded[s];
    now.handle = handle;
    now.row = row;
    snprintf(now.copy, sizeof now.copy, "%s", copy);
}

const SkinDrawFn *ShelfRevert(ModuleShelf *sh, int s) {
    if (sh->loaded[s].copy[0]) PlatformRemoveFile(sh->loaded[s].copy);
    // The shown table is not touched here: the caller has to put the returned row in place. A
    // second crash with no swap in between finds previous empty and gets null.
    sh->loaded[s] = sh->previous[s];
    memset(&sh->previous[s], 0, sizeof sh->previous[s]);
    return sh->loaded[s].row;
}

void ShelfClose(ModuleShelf *sh) {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (const LoadedModule &m : {sh->loaded[s], sh->previous[s]})
            if (m.copy[0]) PlatformRemoveFile(m.copy);
}
