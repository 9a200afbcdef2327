// Opening a text file the program reads: the log, the names file, a notes file, a tally's logs and their notes.
// One function opens them all, so every one is held to the same rules: only a regular file is read, the open
// never waits, a file saved as UTF-16 is refused and a UTF-8 byte-order mark is passed over.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include "catalogue/safe_save.h"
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

// ---------------------------------------------------------------------------------------------------------
// Reading a file line by line in fixed memory (the notes file, the seen file)
// ---------------------------------------------------------------------------------------------------------

constexpr size_t TEXT_LINE_CAP = 1024;  // the bytes of a line looked at; the rest of a longer one is only copied

struct LineReader {
    FILE *f;
    unsigned char buf[16384];
    size_t pos, len;
    size_t held;  // carriage returns read but not yet put in the line: they belong to it only if more follows
};

// Starts reading `f` where it stands.
void StartLines(LineReader *r, FILE *f);

// Reads the next line: its first TEXT_LINE_CAP bytes into line (NULs and all), their number in *len. Carriage
// returns at its end (a line written by the Windows build, or any number of them) are no part of it, so a line
// reads the same whichever system wrote it. Returns 0 at the end of the file, 1 for a whole line, 2 for a line
// that goes on past TEXT_LINE_CAP bytes (its rest is read by CopyRest).
int NextLine(LineReader *r, char line[TEXT_LINE_CAP], size_t *len);

// The rest of a line NextLine left unfinished, up to its line feed: written to `out` (null: passed over), without
// the carriage returns at its end. False when a write failed.
bool CopyRest(LineReader *r, FILE *out);

// Opens the file at `path` that a save replaces while keeping its other lines: OPEN_DONE (*f open) or OPEN_MISSING
// (*f null) let the save go on (SAVE_DONE); anything else is the save's result, the file left as it was:
// SAVE_NOT_REGULAR, or SAVE_NOT_READ for a file that cannot be read or is saved as UTF-16.
SaveResult OpenForKeepingSave(const char *path, FILE **f);

// The file named `what` that belongs to the log at `logPath` (bad_skins.txt -> bad_skins.WHAT.txt): its ".txt"
// (any case) replaced by ".WHAT.txt", or ".WHAT.txt" added to a name without one. False when it does not fit in
// cap bytes.
bool PathBesideLog(const char *logPath, const char *what, char *out, size_t cap);
