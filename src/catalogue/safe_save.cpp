#include "catalogue/safe_save.h"

#include "platform/platform.h"

SaveResult SaveFileWhole(const char *path, bool (*write)(FILE *f, const void *what), const void *what) {
    char temp[4200];
    if (snprintf(temp, sizeof temp, "%s.tmp", path) >= (int)sizeof temp) return SAVE_NO_TEMP;
    // Only a file is replaced: a directory, FIFO or device at the file's name stays what it is.
    const PathKind kind = PlatformPathKind(path);
    if (kind != PATH_NONE && kind != PATH_REGULAR) return SAVE_NOT_REGULAR;
    // A file this user may not write keeps its content, as it would if it were rewritten in place.
    if (!PlatformMayOverwrite(path)) return SAVE_READ_ONLY;
    // The temporary file is always a new one, never opened through a link: a leftover from a crash (or
    // whatever else sits at its name) is removed, never written into.
    FILE *f = PlatformCreateNewFile(temp);
    if (!f && PlatformRemoveFile(temp)) f = PlatformCreateNewFile(temp);
    if (!f) return SAVE_NO_TEMP;
    // A file that can be written keeps its permissions; a new one gets the usual ones.
    unsigned perm = 0;
    if (PlatformFilePermissions(path, &perm)) PlatformSetPermissions(f, perm);
    bool ok = write(f, what);
    ok = PlatformSyncFile(f) && ok;
    ok = fclose(f) == 0 && ok;
    if (!ok) {
        PlatformRemoveFile(temp);
        return SAVE_WRITE_FAILED;
    }
    if (!PlatformReplaceFile(temp, path)) {
        PlatformRemoveFile(temp);
        return SAVE_NOT_REPLACED;
    }
    return SAVE_DONE;
}

void DescribeSaveFailure(SaveResult r, const char *path, char *buf, size_t cap) {
    switch (r) {
    case SAVE_DONE: snprintf(buf, cap, "'%s' was written", path); return;
    case SAVE_READ_ONLY: snprintf(buf, cap, "cannot write '%s': it is read-only", path); return;
    case SAVE_NO_TEMP:
        snprintf(buf, cap, "cannot write '%s': cannot create '%s.tmp' (no such folder, or no permission)", path, path);
        return;
    case SAVE_WRITE_FAILED:
        snprintf(buf, cap, "cannot write '%s': writing '%s.tmp' failed (disk full?)", path, path);
        return;
    case SAVE_NOT_REPLACED: snprintf(buf, cap, "cannot write '%s': it cannot be replaced", path); return;
    case SAVE_NOT_REGULAR:
        snprintf(buf, cap, "cannot write '%s': it is not a regular file (a folder, a FIFO or a device), which is "
                           "never replaced", path);
        return;
    case SAVE_NOT_READ:
        snprintf(buf, cap, "cannot write '%s': it cannot be read (no permission, a read error, or UTF-16), and "
                           "what it holds would be lost", path);
        return;
    }
}

void DescribeWorkingDirectory(char *buf, size_t cap) {
    if (!PlatformCurrentDirectory(buf, cap)) snprintf(buf, cap, "this directory");
}

void TellSave(SaveResult r, SaveResult *last, const char *name, const char *item) {
    if (r != *last) {  // said once, until the reason changes or a save succeeds
        char dir[1024], why[300];
        DescribeWorkingDirectory(dir, sizeof dir);
        if (r == SAVE_DONE) {
            fprintf(stderr, "skin_picker: in %s, '%s' written again: every %s is saved\n", dir, name, item);
        } else {
            DescribeSaveFailure(r, name, why, sizeof why);
            fprintf(stderr, "skin_picker: in %s, %s; %ss kept in memory until a save succeeds\n", dir, why, item);
        }
        fflush(stderr);
    }
    *last = r;
}

void TellNeverSaved(const char *name, const char *item) {
    char dir[1024];
    DescribeWorkingDirectory(dir, sizeof dir);
    fprintf(stderr, "skin_picker: in %s, the %ss never reached '%s'; what it should hold follows, to keep by hand:\n",
            dir, item, name);
}
