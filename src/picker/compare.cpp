#include "picker/compare.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "draw/look.h"
#include "draw/wrap.h"
#include "picker/changed.h"
#include "picker/keys.h"
#include "picker/note_field.h"
#include "picker/screen.h"
#include "picker/view.h"

constexpr int MARGIN = 16;  // between the band's edges and the cells, and between cells
constexpr int PAD = 12;     // inside a cell, around the drawing's reach and the caption

constexpr Color kCompareBadge = {70, 150, 240, 240};
constexpr Color kCompareText = {140, 185, 250, 230};

// ---------------------------------------------------------------------------------------------------------
// The set
// ---------------------------------------------------------------------------------------------------------

CompareChange CompareToggle(Compare *c, int skin, int slot, double now) {
    const int at = CompareNumber(c, skin, slot) - 1;
    if (at >= 0) {
        for (int m = at; m + 1 < c->count; m++) c->member[m] = c->member[m + 1];
        c->count--;
        return CompareChange::Removed;
    }
    if (c->count == COMPARE_MAX) {
        c->noticeUntil = now + COMPARE_NOTICE_SECONDS;
        return CompareChange::Full;
    }
    c->member[c->count++] = {skin, slot};
    return CompareChange::Added;
}

int CompareNumber(const Compare *c, int skin, int slot) {
    for (int m = 0; m < c->count; m++)
        if (SameSkinSlot(c->member[m], {skin, slot})) return m + 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// Cells
// ---------------------------------------------------------------------------------------------------------

// A cell at (x, y), w x h: the largest whole radius whose reach fits beside and above the caption, the drawing and
// its caption centred in the cell as one block.
static CompareCell Cell(int x, int y, int w, int h) {
    CompareCell c;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    const float roomW = (float)(w - 2 * PAD);
    const float roomH = (float)(h - 2 * PAD - COMPARE_CAPTION_H);
    c.r = floorf(fminf(roomW / (2.0f * REACH_SIDE), roomH / (REACH_UP + REACH_DOWN)));
    const float above = ceilf(REACH_UP * c.r), below = ceilf(REACH_DOWN * c.r);
    const int top = y + PAD + (int)((roomH - above - below) / 2.0f);
    c.cx = (float)(x + w / 2);
    c.cy = (float)top + above;
    c.disc = (int)(1.6f * c.r);  // as a preview's 48 is to its 30
    c.captionTop = (int)(c.cy + below);
    return c;
}

// n cells side by side across the band.
static void Row(int n, CompareCell out[COMPARE_MAX]) {
    const int w = (SCREEN_W - MARGIN * (n + 1)) / n;
    const int h = SCREEN_H - BAND_TOP - 2 * MARGIN;
    for (int m = 0; m < n; m++) out[m] = Cell(MARGIN + m * (w + MARGIN), BAND_TOP + MARGIN, w, h);
}

// Four cells in two rows of two.
static void TwoByTwo(CompareCell out[COMPARE_MAX]) {
    const int w = (SCREEN_W - 3 * MARGIN) / 2, h = (SCREEN_H - BAND_TOP - 3 * MARGIN) / 2;
    for (int m = 0; m < 4; m++)
        out[m] = Cell(MARGIN + (m % 2) * (w + MARGIN), BAND_TOP + MARGIN + (m / 2) * (h + MARGIN), w, h);
}

void CompareCells(int n, CompareCell out[COMPARE_MAX]) {
    if (n < 1) return;
    if (n > COMPARE_MAX) n = COMPARE_MAX;
    Row(n, out);
    if (n < 4) return;
    CompareCell square[COMPARE_MAX];
    TwoByTwo(square);
    if (square[0].r > out[0].r) memcpy(out, square, sizeof square);
}

int CompareMemberAt(const Compare *c, Vector2 p) {
    if (!c->open) return -1;
    CompareCell cells[COMPARE_MAX];
    CompareCells(c->count, cells);
    for (int m = 0; m < c->count; m++) {
        const float d = (float)cells[m].disc;
        if (CheckCollisionPointRec(p, {cells[m].cx - d, cells[m].cy - d, 2.0f * d, 2.0f * d})) return m;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------------------------------------

CompareTurn CompareInput(Compare *c, unsigned keys, Vector2 mouse, bool click) {
    CompareTurn turn = {c->open, -1, -1, false};
    const unsigned enter = ActionBit(Action::CompareView);
    if (!c->open) {
        if ((keys & enter) && c->count >= 2) {
            c->open = true;
            turn.tookFrame = true;
        }
        return turn;
    }
    if (keys & (enter | ActionBit(Action::Close))) {
        c->open = false;
        return turn;
    }

    const int m = CompareMemberAt(c, mouse);
    if (m < 0) return turn;
    const int skin = c->member[m].skin, slot = c->member[m].slot;
    if (keys & ActionBit(Action::Compare)) {
        CompareToggle(c, skin, slot, 0.0);
        if (c->count < 2) c->open = false;
        return turn;
    }
    const bool rejected = bad[skin][slot] != 0;
    const bool reject = !rejected && (click || (keys & ActionBit(Action::Reject)));
    const bool restore = rejected && (click || (keys & ActionBit(Action::Restore)));
    if (reject || restore) {
        turn.skin = skin;
        turn.slot = slot;
        turn.reject = reject;
    }
    return turn;
}

// ---------------------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------------------

// Text centred on x.
static void Centred(const char *text, int x, int y, int size, Color col) {
    ViewText(text, x - ViewMeasureText(text, size) / 2, y, size, col);
}

// A member's number on a blue badge of radius `radius`, on the rim of the disc of radius `disc` centred at
// (cx, cy), up and to the right.
static void Badge(int number, float cx, float cy, int disc, int radius) {
    const float x = cx + 0.7071f * (float)disc, y = cy - 0.7071f * (float)disc;
    const char text[2] = {(char)('0' + number), '\0'};
    const int size = radius * 4 / 3;
    DrawCircleV({x, y}, (float)radius, kCompareBadge);
    Centred(text, (int)x, (int)y - size / 2, size, {255, 255, 255, 255});
}

void PaintCompareBadge(const Compare *c, int skin, int slot, int cx, int cy, int disc) {
    const int number = CompareNumber(c, skin, slot);
    if (number > 0) Badge(number, (float)cx, (float)cy, disc, 9);
}

void PaintCompareCount(const Compare *c, const char *counter, double now) {
    const bool notice = now < c->noticeUntil;
    if (c->count == 0 && !notice) return;
    int x = 40 + ViewMeasureText(counter, 13) + 24;
    const char *status = c->open       ? "click a member to reject or restore it, C takes it out, Enter or Escape "
                                         "goes back"
                         : c->count < 2 ? "C over another adds it"
                                        : "Enter shows them side by side";
    const char *text = TextFormat("compare: %d -- %s", c->count, status);
    ViewText(text, x, 30, 13, kCompareText);
    if (!notice) return;
    x += ViewMeasureText(text, 13) + 16;
    ViewText(TextFormat("compare holds %d", COMPARE_MAX), x, 30, 13, {250, 215, 120, 255});
}

// `text` broken between words into lines no wider than `width` at `size`, centred on x from y down, `step` apart;
// at most `lines` of them, the last ending in "..." when the text goes on. A word wider than a line stands alone.
// Returns the lines painted.
static int Wrapped(const char *text, int x, int y, int width, int size, int step, int lines, Color col) {
    char line[sizeof varMeta[0][0].description + 4];
    const char *p = text;
    for (int n = 0; n < lines; n++) {
        while (*p == ' ') p++;
        if (*p == '\0') return n;
        const int fit = WrapFit(p, width, size, ViewMeasureText, line, sizeof line);
        const char *rest = p + fit;
        while (*rest == ' ') rest++;
        snprintf(line, sizeof line, n == lines - 1 && *rest ? "%.*s..." : "%.*s", fit, p);
        Centred(line, x, y + step * n, size, col);
        p += fit;
    }
    return lines;
}

// One member in its cell: the cell's outline; the backdrop disc, tinted under the pointer as a preview's (a click
// rejects) or a chip's (a click restores); the drawing, struck through as a chip is when rejected; its ring under
// the pointer and its number; the caption.
static void PaintMember(const CompareCell &cell, int skin, int slot, int number, SkinDrawFn draw, float t,
                        bool hovered, const char *tag) {
    const bool rejected = bad[skin][slot] != 0;
    const int cx = (int)cell.cx, cy = (int)cell.cy;
    DrawRectangleLines(cell.x, cell.y, cell.w, cell.h, {255, 255, 255, 30});
    const Color tint = rejected ? kRestoreHover : kRejectHover;
    DrawCircleV({cell.cx, cell.cy}, (float)cell.disc, hovered ? tint : Color{255, 255, 255, 7});

    if (draw) draw(cell.cx, cell.cy, cell.r, t);  // live designs may empty a member's slot
    if (rejected) {
        const float a = 1.1f * cell.r;  // the chip's 22 to its 20
        DrawLineEx({cell.cx - a, cell.cy - a}, {cell.cx + a, cell.cy + a}, 0.15f * cell.r, {255, 60, 60, 200});
    }
    if (hovered) {
        DrawCircleLines(cx, cy, (float)cell.disc, rejected ? kRestoreHoverRim : kRejectHoverRim);
    }
    if (tag) ViewText(tag, cell.x + PAD, cell.y + PAD, 22, kChangedMark);
    else Badge(number, cell.cx, cell.cy, cell.disc, 14);
    PaintNoteMark(skin, slot, cx, cy, cell.disc);
    if (!tag || number > 1) PaintChangedMark(skin, slot, cx, cy, cell.disc);  // on the drawing now only

    const int y = cell.captionTop;
    Centred(skinMeta[skin].name, cx, y, 18, {205, 195, 225, 255});
    if (rejected) {
        Centred(TextFormat("%s  (rejected)", varMeta[skin][slot].label), cx, y + 24, 15, kRejectedText);
    } else {
        Centred(varMeta[skin][slot].label, cx, y + 24, 15, {200, 190, 220, 255});
    }
    // The note, when it has one, on the line after the description, which then gives up its fourth line.
    const bool noted = HasNote(notes, skin, slot);
    const int lines = Wrapped(varMeta[skin][slot].description, cx, y + 46, cell.w - 2 * PAD, 13, 16, noted ? 3 : 4,
                              {235, 230, 245, 255});
    if (noted) PaintNoteCaption(skin, slot, cx, y + 46 + 16 * lines, 13, cell.w - 2 * PAD, true);
}

void PaintCompareView(const Compare *c, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], float t, Vector2 mouse) {
    CompareCell cells[COMPARE_MAX];
    CompareCells(c->count, cells);
    const int under = CompareMemberAt(c, mouse);
    const bool beforeNow = c->before && c->count == 2;
    for (int m = 0; m < c->count; m++) {
        const SkinDrawFn now = table[c->member[m].skin][c->member[m].slot];
        PaintMember(cells[m], c->member[m].skin, c->member[m].slot, m + 1, beforeNow && m == 0 ? c->before : now, t,
                    m == under, beforeNow ? (m == 0 ? "before" : "now") : nullptr);
    }
}
