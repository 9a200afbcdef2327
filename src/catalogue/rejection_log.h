// The rejection log bad_skins.txt: read once at start, rewritten whole after every change.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include "catalogue/catalogue.h"
#include "catalogue/safe_save.h"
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

// How the last save of the picker's own log went: SAVE_DONE at start and after every save that wrote it.
extern SaveResult lastBadSkinsSave;

// Writes the log at `path` from `flags` in the picker's format, with the skins' names and the variants' labels
// as they stand: a new `path.tmp` (whatever sat at that name removed first, never written through), synced,
// then renamed over `path` (SaveFileWhole).
SaveResult SaveLogFile(const char *path, const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);
