#include "sheet/new_file.h"

#include <stdarg.h>

#include "catalogue/rejection_log.h"
#include "platform/platform.h"

static char lastProblem[4400];

// Says one line on stderr, after the program's name, and keeps it for LastPictureProblem.
static void Say(const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    vsnprintf(lastProblem, sizeof lastProblem, format, ap);
    va_end(ap);
    fprintf(stderr, "skin_picker: %s\n", lastProblem);
}

const char *LastPictureProblem() { return lastProblem; }

bool MayWritePicture(const char *path) {
    // Only a file is replaced: a folder, a FIFO or a device at that name stays what it is.
    const PathKind kind = PlatformPathKind(path);
    if (kind != PATH_NONE && kind != PATH_REGULAR) {
        char why[4400];
        DescribeSaveFailure(SAVE_NOT_REGULAR, path, why, sizeof why);
        Say("%s", why);
        return false;
    }
    if (PlatformMayOverwrite(path)) return true;
    Say("cannot write '%s': it is read-only", path);
    return false;
}

void WriteFailed(const NewFile *nf) {
    Say("cannot write '%s': writing '%s' failed (disk full?)", nf->path, nf->tmp);
}

bool BeginNewFile(const char *path, NewFile *out) {
    out->path = path;
    out->f = nullptr;
    if (snprintf(out->tmp, sizeof out->tmp, "%s.tmp", path) >= (int)sizeof out->tmp) {
        Say("cannot write '%s': the name is too long", path);
        return false;
    }
    out->replaces = PlatformPathKind(path) == PATH_REGULAR;
    // A leftover of a run that was killed is removed; one that another run is writing stays in the way.
    out->f = PlatformCreateHeldFile(out->tmp);
    if (!out->f && PlatformRemoveLeftover(out->tmp)) out->f = PlatformCreateHeldFile(out->tmp);
    if (!out->f) {
        Say("cannot write '%s': cannot create '%s' (no such folder, no permission, or a "
                        "file of that name is in the way)", path, out->tmp);
        return false;
    }
    unsigned perm = 0;  // a picture replaced keeps its permissions; a new one gets the usual ones
    if (PlatformFilePermissions(path, &perm)) PlatformSetPermissions(out->f, perm);
    return true;
}

bool EndNewFile(NewFile *nf, bool written) {
    bool ok = written && PlatformSyncFile(nf->f);
    ok = fclose(nf->f) == 0 && ok;
    nf->f = nullptr;
    if (!ok) {
        PlatformRemoveFile(nf->tmp);
        if (written) WriteFailed(nf);
        return false;
    }
    const PlaceResult placed = nf->replaces ? (PlatformReplaceFile(nf->tmp, nf->path) ? PLACE_DONE : PLACE_FAILED)
                                            : PlatformPlaceNewFile(nf->tmp, nf->path);
    if (placed == PLACE_DONE) return true;
    PlatformRemoveFile(nf->tmp);
    if (placed == PLACE_TAKEN)
        Say("cannot write '%s': a file of that name appeared while it was being made, and is left as it is", nf->path);
    else
        Say("cannot write '%s': it cannot be replaced (is it a folder?)", nf->path);
    return false;
}
