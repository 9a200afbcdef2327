// The rejection log bad_skins.txt: read once at start, rewritten whole after every change.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include "catalogue/catalogue.h"
#include "platform/platform.h"

// Takes the hold on the log for the rest of the run, so that no second picker saves over this one's picks.
// False when another running picker holds it; then one line on stderr names the directory and, when known, that
// picker's process id. A hold that cannot be taken for any other reason (a read-only directory) is done
// without: nothing can be saved there anyway.
bool HoldBadSkins();

// Sets a flag in `bad` for every line that starts with a skin index 0-5 and a slot 0-15. OPEN_DONE, or why the
// log could not be read: OPEN_MISSING (no log yet: nothing rejected), OPEN_NOT_REGULAR (not a file: never read),
// OPEN_UTF16 (saved as UTF-16: nothing read; the picker must not start on it, or its first save would replace the
// picks it could not read), OPEN_FAILED (what was read before a failed read stays set).
OpenResult LoadBadSkins();

// Rewrites the log from all flags. The new content goes to a temporary file first and replaces the log
// only once it is complete, so a failed or interrupted save leaves the previous log whole. A save that fails
// is remembered in lastBadSkinsSave and said in one line on stderr with the reason (once, until the reason
// changes); the first save that succeeds after it says so too.
void SaveBadSkins();

// At the end of a run: when the last save failed, one more is tried; when that fails too, the log's whole
// would-be content goes to stderr after one line saying why, so the picks can still be kept by hand. False
// then. Nothing is done, and true returned, when the log holds every pick.
bool SaveBadSkinsAtExit();

// ---------------------------------------------------------------------------------------------------------
// The same, for a log at any path: how the picker's own log is read and saved, and how other logs are
// ---------------------------------------------------------------------------------------------------------

// The log's name in its directory, the one a picker uses.
extern const char kLogName[];

// Sets a flag in `flags` for every line of the log at `path` that starts with a skin index 0-5 and a slot
// 0-15, both written within int's range; the other flags are left as they are. Only a regular file is read,
// and the open never waits. A UTF-8 byte-order mark at the start is skipped. OPEN_DONE, or why it could not be
// read (OPEN_UTF16, nothing read, for a file saved as UTF-16; OPEN_FAILED also for a read that failed: what was
// read before it stays set).
OpenResult ReadLogFile(const char *path, unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);

// The log's whole content for `flags`, as a save writes it, into `f`. False when a write failed.
bool WriteLogTo(FILE *f, const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);

enum SaveResult {
    SAVE_DONE,
    SAVE_READ_ONLY,     // this user may not write the log: left as it was
    SAVE_NO_TEMP,       // `path.tmp` could not be created (no such folder, no permission)
    SAVE_WRITE_FAILED,  // writing or syncing the temporary file failed (disk full): removed again
    SAVE_NOT_REPLACED,  // the log could not be replaced: the temporary file removed
    SAVE_NOT_REGULAR,   // a directory, FIFO or device sits at the log's name: never replaced, nothing written
};

// How the last save of the picker's own log went: SAVE_DONE at start and after every save that wrote it.
extern SaveResult lastBadSkinsSave;

// "cannot write 'PATH': " and why, for a failed save of the log at `path`, into buf (cut to cap - 1 bytes).
void DescribeSaveFailure(SaveResult r, const char *path, char *buf, size_t cap);

// Writes the log at `path` from `flags` in the picker's format, with the skins' names and the variants' labels
// as they stand: a new `path.tmp` (whatever sat at that name removed first, never written through), synced,
// then renamed over `path`. Only a regular file (or a link to one) or nothing at `path` is replaced. A failed
// save leaves `path` as it was and no temporary file behind.
SaveResult SaveLogFile(const char *path, const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);

// The safe save itself, for any file written whole: `write` puts the content into the new `path.tmp` (false
// when a write failed), which is then synced and renamed over `path`, as SaveLogFile does for a log.
SaveResult SaveFileWhole(const char *path, bool (*write)(FILE *f, const void *what), const void *what);

// How a save of one of the picker's own files went, for the user: when `r` differs from `*last`, one line on
// stderr names the file `name` in the working directory and why it failed (what it holds, each an `item`
// such as "pick", kept in memory until a save succeeds), or says it was written again. Then `*last` is `r`.
void TellSave(SaveResult r, SaveResult *last, const char *name, const char *item);

// The line at the end of a run that says the `item`s never reached `name`; the file's whole would-be content
// follows it on stderr.
void TellNeverSaved(const char *name, const char *item);
