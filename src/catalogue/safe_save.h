// Saving a file whole, the one way the program replaces a file it keeps (the log, the notes file, a merge): the
// new content goes to a new temporary file, which is synced and then renamed over the old one, so a failed or
// interrupted save leaves the old file whole. Only a regular file, or nothing, is ever replaced.
#pragma once

#include <stddef.h>
#include <stdio.h>

enum SaveResult {
    SAVE_DONE,
    SAVE_READ_ONLY,     // this user may not write the file: left as it was
    SAVE_NO_TEMP,       // `path.tmp` could not be created (no such folder, no permission)
    SAVE_WRITE_FAILED,  // writing or syncing the temporary file failed (disk full): removed again
    SAVE_NOT_REPLACED,  // the file could not be replaced: the temporary file removed
    SAVE_NOT_REGULAR,   // a directory, FIFO or device sits at the file's name: never replaced, nothing written
    SAVE_NOT_READ,      // the file there cannot be read (no permission, a read error, UTF-16), and a save would
                        // lose the lines of it that it keeps: left as it was
};

// `write` puts the content into the new `path.tmp` (whatever sat at that name removed first, never written
// through; false when a write failed), which is then synced and renamed over `path`. Only a regular file (or a
// link to one) or nothing at `path` is replaced. A file that can be written keeps its permissions. A failed save
// leaves `path` as it was and no temporary file behind.
SaveResult SaveFileWhole(const char *path, bool (*write)(FILE *f, const void *what), const void *what);

// "cannot write 'PATH': " and why, for a failed save of the file at `path`, into buf (cut to cap - 1 bytes).
void DescribeSaveFailure(SaveResult r, const char *path, char *buf, size_t cap);

// The working directory for a line that tells the user about a file in it: its absolute path, or "this
// directory" when it cannot be told.
void DescribeWorkingDirectory(char *buf, size_t cap);

// How a save of one of the picker's own files went, for the user: when `r` differs from `*last`, one line on
// stderr names the file `name` in the working directory and why it failed (what it holds, each an `item`
// such as "pick", kept in memory until a save succeeds), or says it was written again. Then `*last` is `r`.
void TellSave(SaveResult r, SaveResult *last, const char *name, const char *item);

// The line at the end of a run that says the `item`s never reached `name`; the file's whole would-be content
// follows it on stderr.
void TellNeverSaved(const char *name, const char *item);
