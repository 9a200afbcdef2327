// The rejection log bad_skins.txt: read once at start, rewritten whole after every change.
#pragma once

#include <stdio.h>

#include "catalogue/catalogue.h"

// Takes the hold on the log for the rest of the run, so that no second picker saves over this one's picks.
// False when another running picker holds it; then one line on stderr names the directory and, when known, that
// picker's process id. A hold that cannot be taken for any other reason (a read-only directory) is done
// without: nothing can be saved there anyway.
bool HoldBadSkins();

// Sets a flag in `bad` for every line that starts with a skin index 0-5 and a slot 0-15.
void LoadBadSkins();

// Rewrites the log from all flags. The new content goes to a temporary file first and replaces the log
// only once it is complete, so a failed or interrupted save leaves the previous log whole.
void SaveBadSkins();

// ---------------------------------------------------------------------------------------------------------
// The same, for a log at any path: how the picker's own log is read and saved, and how other logs are
// ---------------------------------------------------------------------------------------------------------

// The log's name in its directory, the one a picker uses.
extern const char kLogName[];

// Sets a flag in `flags` for every line of the log at `path` that starts with a skin index 0-5 and a slot
// 0-15; the other flags are left as they are. False when the file cannot be opened or a read fails (what was
// read before the failure stays set).
bool ReadLogFile(const char *path, unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);

enum SaveResult {
    SAVE_DONE,
    SAVE_READ_ONLY,     // this user may not write the log: left as it was
    SAVE_NO_TEMP,       // `path.tmp` could not be created (no such folder, no permission)
    SAVE_WRITE_FAILED,  // writing or syncing the temporary file failed (disk full): removed again
    SAVE_NOT_REPLACED,  // the log could not be replaced (a folder of that name): the temporary file removed
};

// Writes the log at `path` from `flags` in the picker's format, with the skins' names and the variants' labels
// as they stand: a new `path.tmp` (whatever sat at that name removed first, never written through), synced,
// then renamed over `path`. A failed save leaves `path` as it was and no temporary file behind.
SaveResult SaveLogFile(const char *path, const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);

// The safe save itself, for any file written whole: `write` puts the content into the new `path.tmp` (false
// when a write failed), which is then synced and renamed over `path`, as SaveLogFile does for a log.
SaveResult SaveFileWhole(const char *path, bool (*write)(FILE *f, const void *what), const void *what);
