// Every text the program draws goes through here. Without a font of the user's own it is raylib's default font,
// call for call what DrawText, DrawTextEx and MeasureText would be; with one (--font), the same texts drawn and
// measured with that font, built from the characters the texts need at a table of pixel sizes so that each text
// is drawn from glyphs made at (or just above) the size it shows at.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include "raylib.h"

// Reads the font file at `path` whole and checks it (CheckFontFile, draw/font_check.h): every offset the font
// loader will follow lies inside the file. False with a one-line reason in `why` (no program name, no newline)
// when it cannot be read, is not a font or is a damaged one. Opens no window; keeps the bytes until the font is built.
bool ReadTextFont(const char *path, char *why, size_t cap);

// ReadTextFont of a file the caller opened in binary mode (read and closed here): null when the open failed, with
// `notAFile` when it found a folder, a FIFO or a device rather than nothing or a file it may not read.
bool ReadOpenTextFont(FILE *f, bool notAFile, const char *path, char *why, size_t cap);

// Whether a font file was read (the texts will be drawn with it once it is built).
bool TextFontGiven();

// The characters the texts need: every character of `text` (UTF-8) joins the set. The printable ASCII
// characters are always in it. Returns true when the set grew.
bool NeedTextCharacters(const char *text);

// NeedTextCharacters, and the font built again when it is in use and the set grew (a new note, names reread).
void NeedTextCharactersNow(const char *text);

// Whether some character asked for so far is one the default font cannot draw.
bool NeedsMoreThanDefaultFont();

// The characters asked for so far that the font read has no glyph for (drawn as '?'), as UTF-8 separated by
// spaces in `out` (as many as fit, then "..."); how many there are. 0 without a font. Opens no window; leaves
// raylib's log at its own level (LOG_INFO).
int TextFontLacks(char *out, size_t cap);

// With a window open: builds the font's glyphs for the needed characters at every size of the table (again,
// when called again: after the set grew). Nothing without a font file.
void BuildTextFont();
void UnloadTextFont();

// Back to raylib's own font: unloaded, the file's bytes let go, the needed characters forgotten.
void ForgetTextFont();

// Whether texts are drawn with the user's font now.
bool TextFontInUse();

// DrawText at (x, y) with `size` pixels.
void TextDraw(const char *text, int x, int y, int size, Color color);

// DrawTextEx at `position` under a view that scales by `scale`: the glyphs `px` window pixels tall.
void TextDrawScaled(const char *text, Vector2 position, int px, float scale, Color color);

// MeasureText of what TextDraw draws.
int TextMeasure(const char *text, int size);
