/*
 * Records raylib calls as a flat list of entries, each an op with its final arguments, and plays
 * them back in the same order. Strings sit apart in one text buffer, and a text entry holds its
 * string's offset, so a stream contains no pointers and can be written to disk and read back as
 * raw bytes. Once something doesn't fit, the overflowed flag stays set while later calls may still
 * be added, so check it before using a recording.
 */
#include "call_stream.h"

#include <stdio.h>
#include <string.h>

// Indexed by the op's number, so the names must keep the order of Op.
const char *const opName[(int)Op::Count] = {
    "BeginDrawing", "EndDrawing", "ClearBackground", "BeginScissorMode", "EndScissorMode", "DrawText",
    "DrawCircle", "DrawCircleV", "DrawCircleLines", "DrawCircleGradient", "DrawEllipse", "DrawEllipseLines",
    "DrawLine", "DrawLineEx", "DrawTriangle", "DrawRing", "DrawRectangle", "DrawRectangleLines",
    "DrawRectangleGradientV", "DrawRectanglePro", "DrawRectangleRounded",
};

// Returns null when the stream is full. Otherwise the caller fills in the arguments its op needs,
// at the positions Replay reads.
Entry *Append(CallStream *s, Op op) {
    if (s->length == STREAM_ENTRIES) {
        s->overflowed = true;
        return nullptr;
    }
    Entry *e = &s->entry[s->length++];
    memset(e, 0, sizeof *e);
    e->op = op;
    return e;
}

void AppendText(CallStream *s, const char *text, int x, int y, int size, Color c) {
    // The count includes the terminating zero, which DrawText relies on at replay. With textUsed
    // at 10, "Hi" takes bytes 10 to 12 and the next string starts at 13.
    const int n = (int)strlen(text) + 1;
    if (s->textUsed + n > STREAM_TEXT) {
        s->overflowed = true;
        return;
    }
    if (Entry *e = Append(s, Op::Text)) {
        memcpy(s->text + s->textUsed, text, n);
        *e = {Op::Text, {x, y, size, s->textUsed, 0}, {}, {c}};
        // Advanced only once the entry exists, so a full entry list uses up no text space.
        s->textUsed += n;
    }
}

void Replay(const CallStream &s) {
    for (int k = 0; k < s.length; k++) {
        const Entry &e = s.entry[k];
        const int *i = e.i;
        const float *f = e.f;
        switch (e.op) {
        case Op::BeginDrawing: BeginDrawing(); break;
        case Op::EndDrawing: EndDrawing(); break;
        case Op::ClearBackground: ClearBackground(e.c[0]); break;
        case Op::BeginScissor: BeginScissorMode(i[0], i[1], i[2], i[3]); break;
        case Op::EndScissor: EndScissorMode(); break;
        case Op::Text: DrawText(s.text + i[3], i[0], i[1], i[2], e.c[0]); break;
        case Op::Circle: DrawCircle(i[0], i[1], f[0], e.c[0]); break;
        case Op::CircleV: DrawCircleV({f[0], f[1]}, f[2], e.c[0]); break;
        case Op::CircleLines: DrawCircleLines(i[0], i[1], f[0], e.c[0]); break;
        case Op::CircleGradient: DrawCircleGradient({f[0], f[1]}, f[2], e.c[0], e.c[1]); break;
        case Op::Ellipse: DrawEllipse(i[0], i[1], f[0], f[1], e.c[0]); break;
        case Op::EllipseLines: DrawEllipseLines(i[0], i[1], f[0], f[1], e.c[0]); break;
        case Op::Line: DrawLine(i[0], i[1], i[2], i[3], e.c[0]); break;
        case Op::LineEx: DrawLineEx({f[0], f[1]}, {f[2], f[3]}, f[4], e.c[0]); break;
        case Op::Triangle: DrawTriangle({f[0], f[1]}, {f[2], f[3]}, {f[4], f[5]}, e.c[0]); break;
        case Op::Ring: DrawRing({f[0], f[1]}, f[2], f[3], f[4], f[5], i[0], e.c[0]); break;
        case Op::Rectangle: DrawRectangle(i[0], i[1], i[2], i[3], e.c[0]); break;
        case Op::RectangleLines: DrawRectangleLines(i[0], i[1], i[2], i[3], e.c[0]); break;
        case Op::RectangleGradientV: DrawRectangleGradientV(i[0], i[1], i[2], i[3], e.c[0], e.c[1]); break;
        case Op::RectanglePro: DrawRectanglePro({f[0], f[1], f[2], f[3]}, {f[4], f[5]}, f[6], e.c[0]); break;
        case Op::RectangleRounded: DrawRectangleRounded({f[0], f[1], f[2], f[3]}, f[4], i[0], e.c[0]); break;
        case Op::Count: break;
        }
    }
}

// Writes both counts, then just the used part of each array. Entries go out as they lie in memory,
// so changing Entry or renumbering Op makes older files unreadable.
bool SaveStream(const CallStream &s, const char *path) {
    FILE *f = fopen(path, "wb");
    if (!f) return false;
    bool ok = fwrite(&s.length, sizeof s.length, 1, f) == 1 && fwrite(&s.textUsed, sizeof s.textUsed, 1, f) == 1 &&
              fwrite(s.entry, sizeof(Entry), s.length, f) == (size_t)s.length &&
              fwrite(s.text, 1, s.textUsed, f) == (size_t)s.textUsed;
    // Closing comes first in the expression so that it happens even after a failed write; it can
    // also report an error in flushing buffered data.
    ok = fclose(f) == 0 && ok;
    return ok;
}

// The counts are checked against the array sizes before they set how much is read. On false the
// stream may already be partly overwritten.
bool LoadStream(CallStream *s, const char *path) {
    FILE *f = fopen(path, "rb");
    if (!f) return false;
    bool ok = fread(&s->length, sizeof s->length, 1, f) == 1 && fread(&s->textUsed, sizeof s->textUsed, 1, f) == 1 &&
              s->length >= 0 && s->length <= STREAM_ENTRIES && s->textUsed >= 0 && s->textUsed <= STREAM_TEXT &&
              fread(s->entry, sizeof(Entry), s->length, f) == (size_t)s->length &&
              fread(s->text, 1, s->textUsed, f) == (size_t)s->textUsed;
    fclose(f);
    s->overflowed = false;
    return ok;
}
