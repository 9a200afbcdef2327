/*
 * Detects changes by polling: a Start call records a file's stamp, or a folder's sorted source
 * names with their stamps, and a later Changed call looks again, compares and makes the new look
 * the baseline. A difference is therefore reported once, and Start must come before Changed. The
 * folder functions share static buffers, so they must not run on two threads at once.
 */
#include "live/live_watch.h"

#include <stdio.h>
#include <string.h>

static bool SameStamp(const FileStamp &a, const FileStamp &b) {
    return a.mtimeNs == b.mtimeNs && a.size == b.size && a.identity == b.identity;
}

// ---------------------------------------------------------------------------------------------------------
// One file
// ---------------------------------------------------------------------------------------------------------

void WatchFileStart(FileWatch *w, const char *path) {
    snprintf(w->path, sizeof w->path, "%s", path);
    w->present = PlatformFileStamp(w->path, &w->stamp);
}

bool WatchFileChanged(FileWatch *w) {
    FileStamp now;
    const bool present = PlatformFileStamp(w->path, &now);
    // Appearing and vanishing both count as changes. A file absent both times does not, and stamps
    // are compared only when it was there both times.
    const bool changed = present != w->present || (present && !SameStamp(now, w->stamp));
    w->present = present;
    w->stamp = now;
    return changed;
}

// ---------------------------------------------------------------------------------------------------------
// One folder
// ---------------------------------------------------------------------------------------------------------

bool IsWatchedSource(const char *name) {
    static const char *const kEndings[] = {".cpp", ".h", ".inc"};
    const size_t n = strlen(name);
    for (const char *e : kEndings) {
        const size_t k = strlen(e);
        if (n > k && strcmp(name + n - k, e) == 0) return true;
    }
    return false;
}

// The folder's source files and their stamps, names in ascending order.
static void Look(const char *dir, int *count, char (*names)[64], FileStamp *stamps) {
    static char listed[WATCH_FILES * 4][64];
    const int n = PlatformListFiles(dir, listed, WATCH_FILES * 4);
    int c = 0;
    // Only sources use up the WATCH_FILES places, not the other files in the folder; sources past
    // that number are not watched.
    for (int i = 0; i < n && c < WATCH_FILES; i++) {
        if (!IsWatchedSource(listed[i])) continue;
        int at = c;  // insertion keeps the names sorted, so a listing in another order is no change
        while (at > 0 && strcmp(names[at - 1], listed[i]) > 0) {
            memcpy(names[at], names[at - 1], 64);
            at--;
        }
        memcpy(names[at], listed[i], 64);
        c++;
    }
    // Stamps are taken only once the names are sorted, so stamps[i] belongs to names[i].
    for (int i = 0; i < c; i++) {
        char path[400];
        snprintf(path, sizeof path, "%s/%s", dir, names[i]);
        PlatformFileStamp(path, &stamps[i]);
    }
    *count = c;
}

void WatchFolderStart(FolderWatch *w, const char *dir) {
    snprintf(w->dir, sizeof w->dir, "%s", dir);
    Look(w->dir, &w->count, w->names, w->stamps);
}

bool WatchFolderChanged(FolderWatch *w) {
    int count;
    static char names[WATCH_FILES][64];
    static FileStamp stamps[WATCH_FILES];
    Look(w->dir, &count, names, stamps);
    // A rename leaves the count as it was and is caught by the names instead; comparing index by
    // index relies on the order Look gives.
    bool changed = count != w->count;
    for (int i = 0; i < count && !changed; i++)
        changed = strcmp(names[i], w->names[i]) != 0 || !SameStamp(stamps[i], w->stamps[i]);
    w->count = count;
    // The arrays are copied whole; entries past count are leftovers, and count keeps them from
    // being compared.
    memcpy(w->names, names, sizeof names);
    memcpy(w->stamps, stamps, sizeof stamps);
    return changed;
}
