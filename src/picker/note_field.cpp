#include "picker/note_field.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "draw/look.h"
#include "draw/text_draw.h"
#include "draw/wrap.h"
#include "picker/keys.h"
#include "picker/screen.h"
#include "picker/view.h"

// ---------------------------------------------------------------------------------------------------------
// Editing
// ---------------------------------------------------------------------------------------------------------

void NoteFieldOpen(NoteField *f, int skin, int slot, const char *current) {
    f->open = true;
    f->skin = skin;
    f->slot = slot;
    f->len = (int)strnlen(current, NOTE_MAX);
    memcpy(f->text, current, (size_t)f->len);
    f->text[f->len] = '\0';
}

bool NoteFieldType(NoteField *f, int codepoint) {
    if (codepoint < 0x20 || codepoint == 0x7F || (codepoint >= 0x80 && codepoint < 0xA0)) return false;
    if (codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) return false;
    unsigned char bytes[4];
    int n;
    const unsigned c = (unsigned)codepoint;
    if (c < 0x80) {
        bytes[0] = (unsigned char)c;
        n = 1;
    } else if (c < 0x800) {
        bytes[0] = (unsigned char)(0xC0 | (c >> 6));
        bytes[1] = (unsigned char)(0x80 | (c & 0x3F));
        n = 2;
    } else if (c < 0x10000) {
        bytes[0] = (unsigned char)(0xE0 | (c >> 12));
        bytes[1] = (unsigned char)(0x80 | ((c >> 6) & 0x3F));
        bytes[2] = (unsigned char)(0x80 | (c & 0x3F));
        n = 3;
    } else {
        bytes[0] = (unsigned char)(0xF0 | (c >> 18));
        bytes[1] = (unsigned char)(0x80 | ((c >> 12) & 0x3F));
        bytes[2] = (unsigned char)(0x80 | ((c >> 6) & 0x3F));
        bytes[3] = (unsigned char)(0x80 | (c & 0x3F));
        n = 4;
    }
    if (f->len + n > NOTE_MAX) return false;
    memcpy(f->text + f->len, bytes, (size_t)n);
    f->len += n;
    f->text[f->len] = '\0';
    NeedTextCharactersNow(f->text + f->len - n);  // a character new to the texts shows as it is typed
    return true;
}

void NoteFieldBackspace(NoteField *f) {
    while (f->len > 0) {
        const unsigned char b = (unsigned char)f->text[--f->len];
        if ((b & 0xC0) != 0x80) break;  // the character's first byte
    }
    f->text[f->len] = '\0';
}

// Sets one note and saves the picker's notes file.
static void PutNote(Notes *n, int skin, int slot, const char *text) {
    if (!SetNote(n, skin, slot, text)) return;
    SaveNotes();  // a save that fails leaves the note here; the next one that can write brings the file up to date
}

bool NoteFieldKeep(NoteField *f, Notes *n, History *h) {
    f->open = false;
    if (!IsNoteText(f->text, (size_t)f->len)) return false;  // a note read from the file is always one
    const char *before = n->text[f->skin][f->slot];
    if (strcmp(before, f->text) == 0) return false;
    HistoryRecordNote(h, f->skin, f->slot, before, f->text);
    PutNote(n, f->skin, f->slot, f->text);
    return true;
}

void NoteFieldDrop(NoteField *f) { f->open = false; }

bool NoteStepApply(Notes *n, const History *h, const Step &s, bool undo) {
    const NoteEdit *e = HistoryNoteEdit(h, s);
    if (!e) return false;
    PutNote(n, s.skin, s.slot, undo ? e->before : e->after);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// In the window
// ---------------------------------------------------------------------------------------------------------

// The box runs across the foot of the window, over the grid, the loupe and the compare view alike.
constexpr int BOX_X = 150, BOX_Y = SCREEN_H - 96, BOX_W = SCREEN_W - 300, BOX_H = 76;
constexpr int TEXT_SIZE = 16, CAPTION_SIZE = 13;

Rectangle NoteFieldBox() { return {(float)BOX_X, (float)BOX_Y, (float)BOX_W, (float)BOX_H}; }

void NoteFieldStart(NoteField *f, int skin, int slot) {
    NoteFieldOpen(f, skin, slot, notes.text[skin][slot]);
    f->spaceHeld = IsKeyDown(KEY_SPACE);
}

NoteTurn NoteFieldInput(NoteField *f, History *h, const Typed &typed, Vector2 mouse, bool click) {
    NoteTurn turn = {f->open, false};
    if (!f->open) return turn;
    f->spaceHeld = f->spaceHeld && IsKeyDown(KEY_SPACE);
    for (int i = 0; i < typed.charCount; i++)
        if (typed.chars[i] != ' ' || !f->spaceHeld) NoteFieldType(f, typed.chars[i]);
    // Every key pressed goes to the field, a press too quick for IsKeyPressed included.
    bool enter = false, escape = false;
    for (int i = 0; i < typed.keyCount; i++) {
        const int k = typed.keys[i];
        if (k == KEY_BACKSPACE) NoteFieldBackspace(f);
        escape = escape || k == KEY_ESCAPE;
        enter = enter || k == KEY_ENTER || k == KEY_KP_ENTER;
    }
    if (IsKeyPressedRepeat(KEY_BACKSPACE)) NoteFieldBackspace(f);
    if (escape) {
        NoteFieldDrop(f);
    } else if (enter || (click && !CheckCollisionPointRec(mouse, NoteFieldBox()))) {
        turn.changed = NoteFieldKeep(f, &notes, h);
    }
    return turn;
}

// `text` made one line: line feeds and tabs as spaces.
static void OneLine(const char *text, char *out, size_t cap) {
    size_t i = 0;
    for (; text[i] && i + 1 < cap; i++) out[i] = text[i] == '\n' || text[i] == '\t' ? ' ' : text[i];
    out[i] = '\0';
}

// Where the last characters of `text` that fit in `width` start, whole UTF-8 characters only.
static const char *TailThatFits(const char *text, int size, int width) {
    const char *p = text;
    while (*p && ViewMeasureText(p, size) > width) {
        p++;
        while ((*p & 0xC0) == 0x80) p++;
    }
    return p;
}

void PaintNoteField(const NoteField *f, float t) {
    if (!f->open) return;
    DrawRectangle(BOX_X, BOX_Y, BOX_W, BOX_H, kFieldBack);
    DrawRectangleLines(BOX_X, BOX_Y, BOX_W, BOX_H, kFieldEdge);
    ViewText(TextFormat("Note on %s %s", skinMeta[f->skin].name, varMeta[f->skin][f->slot].label), BOX_X + 12,
             BOX_Y + 10, CAPTION_SIZE, kNoteText);
    const char *help = "Enter keeps (empty removes)   Esc drops";
    ViewText(help, BOX_X + BOX_W - 12 - ViewMeasureText(help, CAPTION_SIZE), BOX_Y + 10, CAPTION_SIZE, kLabelText);
    const char *count = TextFormat("%d / %d bytes", f->len, NOTE_MAX);
    ViewText(count, BOX_X + BOX_W - 12 - ViewMeasureText(count, CAPTION_SIZE), BOX_Y + 54, CAPTION_SIZE,
             kLabelText);

    static char line[NOTE_MAX + 1];
    OneLine(f->text, line, sizeof line);
    const char *shown = TailThatFits(line, TEXT_SIZE, BOX_W - 40);
    const int x = BOX_X + 12, y = BOX_Y + 32;
    ViewText(shown, x, y, TEXT_SIZE, kFieldText);
    if (fmodf(t, 1.0f) < 0.5f) {  // the caret after the last character, blinking once a second
        const int cx = x + ViewMeasureText(shown, TEXT_SIZE) + 2;
        DrawRectangle(cx, y - 1, 2, TEXT_SIZE + 2, kFieldText);
    }
}

void PaintNoteMark(int skin, int slot, int cx, int cy, int disc) {
    if (!HasNote(notes, skin, slot)) return;
    const float d = 0.7071f * (float)disc;  // on the disc's rim, up and to the left: the compare badge is on the right
    const float r = disc > 40 ? 5.0f : 4.0f;
    DrawCircleV({(float)cx - d, (float)cy - d}, r + 1.5f, kBackground);
    DrawCircleV({(float)cx - d, (float)cy - d}, r, kNoteMark);
}

bool NoteCaption(int skin, int slot, int size, int maxWidth, char *out, size_t cap) {
    if (cap == 0) return false;
    out[0] = '\0';
    if (!HasNote(notes, skin, slot)) return false;
    OneLine(notes.text[skin][slot], out, cap);
    FitWithEllipsis(out, cap, maxWidth, size, ViewMeasureText);
    return true;
}

int PaintNoteCaption(int skin, int slot, int x, int y, int size, int maxWidth, bool centred) {
    static char line[NOTE_MAX + 4];
    if (!NoteCaption(skin, slot, size, maxWidth, line, sizeof line)) return 0;
    const int w = ViewMeasureText(line, size);
    ViewText(line, centred ? x - w / 2 : x, y, size, kNoteText);
    return w;
}
