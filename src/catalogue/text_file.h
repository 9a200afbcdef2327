// Opening a text file the program reads: the log, the names file, a notes file, a tally's logs and their notes.
// One function opens them all, so every one is held to the same rules: only a regular file is read, the open
// never waits, a file saved as UTF-16 is refused and a UTF-8 byte-order mark is passed over.
#pragma once

#include <stdio.h>

#include "platform/platform.h"

enum class TextStart {
    Plain,     // ASCII or UTF-8 without a mark
    Utf8Mark,  // UTF-8 after a byte-order mark, which is skipped
    Utf16,     // UTF-16 with its mark, either byte order: not read
};

// Looks at the first bytes of `f`, just opened for reading, and leaves it where its text begins: past a UTF-8
// byte-order mark, else at its start.
TextStart SkipTextMark(FILE *f);

// Opens the text file at `path` for reading (PlatformOpenForReading: a regular file or a link to one, never an
// open that waits; `bytes`: in binary mode) and leaves it where its text begins, past a UTF-8 byte-order mark.
// Returns the open file with *result OPEN_DONE, or null with the reason: OPEN_MISSING, OPEN_NOT_REGULAR,
// OPEN_FAILED (there, but it cannot be opened) or OPEN_UTF16 (saved as UTF-16: nothing is read of it).
FILE *OpenTextFile(const char *path, OpenResult *result, bool bytes = false);
