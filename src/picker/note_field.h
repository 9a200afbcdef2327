// The note field: a one-line text field for one variant's note, opened by N over a preview, a chip, the loupe's
// variant or a compare view's member. While it is open it owns the keyboard and the click: every key types into
// it, Backspace deletes the last character, Enter or a click outside it keeps the note (an empty one removes it),
// Escape drops the edit. A kept or removed note is one step of the undo history and rewrites the notes file.
//
// And the marks the rest of the window wears for notes: a small mark on a noted variant's disc, and the note as
// a caption line under a description (tooltip, loupe, compare view). None of these draws anything for a variant
// without a note.
#pragma once

#include <stddef.h>

#include "catalogue/notes.h"
#include "picker/history.h"
#include "picker/keys.h"
#include "raylib.h"

struct NoteField {
    bool open;
    int skin, slot;
    char text[NOTE_MAX + 1];  // UTF-8, as typed
    int len;                  // bytes in text
    bool spaceHeld;           // Space was down when it opened (the loupe's): its repeats are not typed
};

// ---- editing, without a window ---------------------------------------------------------------------------

// Opens the field on variant [skin][slot], filled with `current` (its note, or "").
void NoteFieldOpen(NoteField *f, int skin, int slot, const char *current);

// Adds the character `codepoint` (as GetCharPressed gives it) at the end, as UTF-8. False, nothing added, when
// it would pass NOTE_MAX bytes or is no character a note holds (a control character, a surrogate, past U+10FFFF).
bool NoteFieldType(NoteField *f, int codepoint);

// Deletes the last character, all its bytes.
void NoteFieldBackspace(NoteField *f);

// Closes the field and keeps its text as the variant's note in `n` (empty: removed). When that changes the note
// it is one step of `h` and the picker's notes file is saved; returns whether it changed.
bool NoteFieldKeep(NoteField *f, Notes *n, History *h);

// Closes the field; the note stays as it was.
void NoteFieldDrop(NoteField *f);

// Undo (or redo) of a step HistoryUndo (HistoryRedo) handed out: a note step puts the note back as it was
// before (after) it and saves the notes file, as a keep does. False for a flag's step, which the caller applies.
bool NoteStepApply(Notes *n, const History *h, const Step &s, bool undo);

// ---- in the window ---------------------------------------------------------------------------------------

// The field's box in picture coordinates: a click outside it keeps the note.
Rectangle NoteFieldBox();

// N over variant [skin][slot]: opens the field with the variant's note from `notes` and drops the characters
// already typed this frame (the N itself). While it is open Escape drops the edit, and the window stays.
void NoteFieldStart(NoteField *f, int skin, int slot);

struct NoteTurn {
    bool tookFrame;  // the field was open this frame: no other part of the frame reads the keys or the click
    bool changed;    // a note was kept or removed: the next frame shows it
};

// The field's turn at this frame's input, before anything else acts on it: the characters typed and the keys
// pressed (`typed`: Backspace, Enter, Escape; Backspace's repeat), and the click (`click`, at `mouse`). Keeps into
// `notes` and `h`.
NoteTurn NoteFieldInput(NoteField *f, History *h, const Typed &typed, Vector2 mouse, bool click);

// Paints the open field over the frame: which variant, the text with a caret blinking on `t`, the window's time
// (its end shown when it is longer than the box), and how to close it. Nothing while it is closed.
void PaintNoteField(const NoteField *f, float t);

// The mark on the disc of a noted variant (centre cx, cy; disc radius `disc`). Nothing without a note.
void PaintNoteMark(int skin, int slot, int cx, int cy, int disc);

// The note on [skin][slot] as one caption line of text `size` at most `maxWidth` wide: line feeds and tabs shown
// as spaces, the end cut with "..." where it does not fit. False, out empty, without a note.
bool NoteCaption(int skin, int slot, int size, int maxWidth, char *out, size_t cap);

// Paints NoteCaption at (x, y), or centred on x when `centred`. Returns its width; 0, nothing painted, without a
// note.
int PaintNoteCaption(int skin, int slot, int x, int y, int size, int maxWidth, bool centred);
