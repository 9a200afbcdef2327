// Notes on variants: why one was rejected, or what to change in one that was kept. They live beside the log in
// a notes file named after it (bad_skins.txt -> bad_skins.notes.txt), which is read once at start and rewritten
// whole after every change; the log itself never holds a note.
//
// The file is UTF-8 text: a comment header, then one line per note in catalogue order,
//     skin_index variant_index<TAB>text
// with a backslash, a tab and a line feed in the text written as `\\`, `\t` and `\n`. A line the picker cannot
// read (hand-edited, another version's, a slot out of range, invalid UTF-8, a NUL, too long, a second note on a
// slot) is never dropped: each save copies it from the file as it was, after the notes. The file is opened as
// every file the program reads is (OpenTextFile): only a regular file, never an open that waits, not UTF-16.
#pragma once

#include <stddef.h>

#include "catalogue/catalogue.h"
#include "catalogue/rejection_log.h"
#include "platform/platform.h"

constexpr int NOTE_MAX = 280;  // bytes of UTF-8 in one note

// Every slot's note, empty where it has none: fixed storage, no heap.
struct Notes {
    char text[SKIN_COUNT][VARIANT_SLOTS][NOTE_MAX + 1];
};

// The picker's own notes, beside its own log.
extern Notes notes;
extern const char kNotesName[];  // "bad_skins.notes.txt"

// The notes file that belongs to the log at `logPath`: its ".txt" (any case) replaced by ".notes.txt", or
// ".notes.txt" added to a name without one. False when it does not fit in cap bytes.
bool NotesPathOf(const char *logPath, char *out, size_t cap);

// What a read found.
struct NotesRead {
    OpenResult result;  // OPEN_DONE, or why nothing (OPEN_FAILED: not all) was read: OPEN_MISSING (no notes),
                        // OPEN_NOT_REGULAR, OPEN_FAILED (no permission, a read error), OPEN_UTF16
    int notes;          // notes read
    long unreadable;    // lines kept as they were for the next save
};

// Reads the notes file at `path` into `n`, emptied first. Reads any file in one pass with a fixed buffer,
// whatever its size or bytes.
NotesRead ReadNotesFile(const char *path, Notes *n);

// Writes the notes file at `path` whole with the safe save (SaveFileWhole): the header, every note of `n` in
// catalogue order, then every line of the file there now except the notes it holds as `own` (the notes read from
// it, or last written to it, that `n` replaces: for each slot the first line holding own's note), in their order.
// So a line it cannot read, a second note on a slot and a note put there by hand since are all kept. A file there
// that cannot be read (no permission, UTF-16) is not replaced (SAVE_NOT_READ), nor is one that is no regular
// file (SAVE_NOT_REGULAR). A failed save leaves the file as it was; the notes stay in `n`.
SaveResult SaveNotesFile(const char *path, const Notes &n, const Notes &own);

// The picker's own file: read at start (the result as ReadNotesFile's), and saved after every change, each save
// replacing what the last read or save put there as the picker's own. A save that fails is remembered in
// lastNotesSave and said on stderr as the log's is (once a reason; once more when a save succeeds again).
OpenResult LoadNotes();
SaveResult SaveNotes();

// How the last save of the picker's own notes file went: SAVE_DONE at start and after every save that wrote it.
extern SaveResult lastNotesSave;

// At the end of a run, as for the log: when the last save failed, one more is tried; when that fails too, the
// notes file's whole would-be content goes to stderr after one line saying so. False then; true when the file
// holds every note.
bool SaveNotesAtExit();

// Whether a text is a note the file can hold: at most NOTE_MAX bytes of valid UTF-8 without a NUL (the empty
// text, which means no note, included).
bool IsNoteText(const char *text, size_t len);

// Sets one slot's note in `n` (the empty text removes it). False, nothing changed, when `text` is no note
// text; true when it was set, changed or not.
bool SetNote(Notes *n, int skin, int slot, const char *text);

// Whether a slot has a note: in range and not empty.
bool HasNote(const Notes &n, int skin, int slot);

// `text` with `\`, tab and line feed escaped as the file writes it, into out (cap bytes, cut on a whole
// character when it does not fit). Returns the length written.
size_t EscapeNote(const char *text, char *out, size_t cap);

// The text of one escaped note back into out (cap >= NOTE_MAX + 1): false when it holds an unknown escape, a
// lone backslash at its end, or does not make a note text.
bool UnescapeNote(const char *in, size_t len, char *out, size_t cap);
