#include "sheet/sheet.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "draw/look.h"
#include "draw/text_draw.h"
#include "draw/wrap.h"
#include "raylib.h"

// ---------------------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------------------

static int Max(int a, int b) { return a > b ? a : b; }

// Smallest whole number of pixels not below k * radius.
static int Reach(float k, int radius) { return (int)ceilf(k * (float)radius); }

int SheetLabelSize(int radius) { return Max(10, 2 * radius / 5); }
int SheetHeaderSize(int radius) { return Max(16, 8 * radius / 15); }
int SheetTitleSize(int radius) { return Max(20, 2 * radius / 3); }

void ComputeSheetLayout(const int count[SKIN_COUNT], int radius, int textW, int labelW, SheetLayout *out) {
    SheetLayout &L = *out;
    L.radius = radius;
    L.margin = Max(20, radius / 2);
    L.titleSize = SheetTitleSize(radius);
    L.headerSize = SheetHeaderSize(radius);
    L.labelSize = SheetLabelSize(radius);
    const int gap = Max(8, radius / 5);  // between neighbouring cells, and from a label to the row below

    // A row is as wide as the largest family on the sheet needs, up to eight cells.
    L.columns = 1;
    for (int s = 0; s < SKIN_COUNT; s++) {
        L.count[s] = count[s];
        if (count[s] > L.columns) L.columns = count[s];
    }
    if (L.columns > SHEET_COLUMNS) L.columns = SHEET_COLUMNS;

    const int side = Reach(SHEET_REACH_SIDE, radius);
    const int up = Reach(SHEET_REACH_UP, radius);
    const int down = Reach(SHEET_REACH_DOWN, radius);
    L.cellW = Max(2 * side, labelW) + gap;
    L.centreDy = up;
    L.labelDy = down + gap / 2;
    L.cellH = up + L.labelDy + L.labelSize + gap;

    // Title, then each family with variants on the sheet: header, then its rows.
    L.titleY = L.margin;
    int y = L.titleY + 2 * L.titleSize;
    bool any = false;
    for (int s = 0; s < SKIN_COUNT; s++) {
        L.headerY[s] = L.gridY[s] = -1;
        if (count[s] == 0) continue;
        any = true;
        L.headerY[s] = y;
        L.gridY[s] = y + L.headerSize + L.headerSize / 2;
        y = L.gridY[s] + L.cellH * ((count[s] + L.columns - 1) / L.columns) + L.headerSize / 2;
    }
    L.emptyY = -1;
    if (!any) {
        L.emptyY = y;
        y += L.headerSize + L.headerSize / 2;
    }
    L.width = 2 * L.margin + Max(L.columns * L.cellW, textW);
    L.height = y + L.margin;
    L.notesY = -1;
    L.notesLines = 0;
}

void SheetCellCentre(const SheetLayout &L, int s, int k, int *cx, int *cy) {
    *cx = L.margin + L.cellW * (k % L.columns) + L.cellW / 2;
    *cy = L.gridY[s] + L.cellH * (k / L.columns) + L.centreDy;
}

// ---------------------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------------------

namespace {
struct SetCounts {
    int shown[SKIN_COUNT];
    int shownTotal;
    int rejected;  // rejected variants that have a drawing
    int total;     // variants that have a drawing
};
}  // namespace

static SetCounts CountSet(SheetSet set, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                          const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]) {
    SetCounts c = {};
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table[s][v]) continue;
            c.total++;
            if (flags[s][v]) c.rejected++;
            if (InSheetSet(set, flags[s][v])) c.shown[s]++;
        }
    for (int s = 0; s < SKIN_COUNT; s++) c.shownTotal += c.shown[s];
    return c;
}

// What the sheet holds, how many, and the moment shown.
static const char *TitleText(SheetSet set, const SetCounts &c, float t) {
    switch (set) {
    case SheetSet::Kept:
        return TextFormat("Kept designs: %d of %d variants, at t = %g s", c.shownTotal, c.total, (double)t);
    case SheetSet::Rejected:
        return TextFormat("Rejected designs: %d of %d variants, at t = %g s", c.shownTotal, c.total, (double)t);
    case SheetSet::All: break;
    }
    return TextFormat("All designs: %d variants, %d rejected (crossed out), at t = %g s", c.total, c.rejected,
                      (double)t);
}

static const char *EmptyText(SheetSet set) {
    switch (set) {
    case SheetSet::Kept: return "No variant is kept: every one is rejected.";
    case SheetSet::Rejected: return "No variant is rejected.";
    case SheetSet::All: break;
    }
    return "No variants.";
}

static const char *HeaderText(int s) { return TextFormat("%s  (%s)", skinMeta[s].name, skinMeta[s].subtitle); }

// The title of a tally's picture: how many reviewers and who, and what they rejected.
static const char *TallyTitle(const Tally &T, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], float t) {
    static char title[TALLY_MAX_LOGS * (REVIEWER_NAME_SIZE + 2) + 200];
    int total = 0, anyone = 0, everyone = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table[s][v]) continue;
            total++;
            const int now = T.count[s][v] - T.earlierCount[s][v];  // a vote on an earlier drawing is not one on this
            anyone += now > 0;
            everyone += now == T.logs;
        }
    int n = snprintf(title, sizeof title, "Tally of %d reviewers (", T.logs);
    for (int i = 0; i < T.logs && n < (int)sizeof title; i++)
        n += snprintf(title + n, sizeof title - (size_t)n, "%s%s", i ? ", " : "", T.reviewer[i]);
    if (n < (int)sizeof title)
        snprintf(title + n, sizeof title - (size_t)n,
                 "): %d of %d variants rejected by someone, %d by all (crossed out), at t = %g s", anyone, total,
                 everyone, (double)t);
    return title;
}

// The height of one line of a tally's notes under the grid.
static int NoteLineH(const SheetLayout &L) { return L.labelSize + L.labelSize / 2; }

void PlanSheet(SheetSet set, int radius, float t, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
               const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], SheetLayout *out, const Tally *tally,
               const TallyNotes *notes) {
    if (tally) set = SheetSet::All;
    const SetCounts c = CountSet(set, table, flags);
    const int titleSize = SheetTitleSize(radius), headerSize = SheetHeaderSize(radius);
    const int labelSize = SheetLabelSize(radius);
    const char *title = tally ? TallyTitle(*tally, table, t) : TitleText(set, c, t);
    int textW = Max(TextMeasure(title, titleSize), TextMeasure(EmptyText(set), headerSize));
    int labelW = 0;
    for (int s = 0; s < SKIN_COUNT; s++) {
        if (c.shown[s] == 0) continue;
        textW = Max(textW, TextMeasure(HeaderText(s), headerSize));
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (table[s][v] && InSheetSet(set, flags[s][v]))
                labelW = Max(labelW, TextMeasure(varMeta[s][v].label, labelSize));
    }
    ComputeSheetLayout(c.shown, radius, textW, labelW, out);
    if (!tally || !notes) return;
    for (int s = 0; s < SKIN_COUNT; s++)  // the notes' lines under the grid: a header, then one per noted variant
        for (int v = 0; v < VARIANT_SLOTS; v++) out->notesLines += table[s][v] && NotedByAnyone(*tally, *notes, s, v);
    if (out->notesLines == 0) return;
    out->notesY = out->height - out->margin;
    out->height += out->headerSize + out->headerSize / 2 + out->notesLines * NoteLineH(*out);
}

// ---------------------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------------------

SheetBadge SheetBadgeAt(const SheetLayout &L, int cx, int cy, int textW) {
    SheetBadge b;
    b.pad = Max(2, L.headerSize / 4);
    b.w = textW + 2 * b.pad;
    b.h = L.headerSize + 2 * b.pad;
    b.x = cx + Reach(SHEET_REACH_SIDE, L.radius) - b.w;
    b.y = cy - L.centreDy;
    return b;
}

// A tally's count on a cell: "count/reviewers" in white on red, the rejections cast on an earlier drawing than
// this one after it ("0/3, 3 earlier"), counted apart as the table counts them.
static void PaintBadge(const SheetLayout &L, int count, int earlier, int logs, int cx, int cy) {
    const char *text =
        earlier ? TextFormat("%d/%d, %d earlier", count, logs, earlier) : TextFormat("%d/%d", count, logs);
    const SheetBadge b = SheetBadgeAt(L, cx, cy, TextMeasure(text, L.headerSize));
    DrawRectangle(b.x, b.y, b.w, b.h, kBadge);
    TextDraw(text, b.x + b.pad, b.y + b.pad, L.headerSize, kBadgeText);
}

// One cell: the disc, the drawing, the label under it; a rejected one crossed out as a chip is.
static void PaintCell(const SheetLayout &L, SkinDrawFn draw, const char *label, bool crossed, int cx, int cy,
                      float t) {
    const float r = (float)L.radius;
    DrawCircleV({(float)cx, (float)cy}, 1.6f * r, crossed ? kChipDisc : kPreviewDisc);
    draw((float)cx, (float)cy, r, t);
    if (crossed) {
        const float d = 1.1f * r;
        DrawLineEx({(float)cx - d, (float)cy - d}, {(float)cx + d, (float)cy + d}, fmaxf(3.0f, 0.15f * r), kStrike);
    }
    const int w = TextMeasure(label, L.labelSize);
    TextDraw(label, cx - w / 2, cy + L.labelDy, L.labelSize, crossed ? kChipLabelText : kLabelText);
}

// The mark on the cell of a noted variant: a dot in its top left corner, where no drawing reaches.
static void PaintNoteDot(const SheetLayout &L, int cx, int cy) {
    const float r = fmaxf(3.0f, 0.15f * (float)L.radius);
    const float x = (float)(cx - Reach(SHEET_REACH_SIDE, L.radius)) + 2.0f * r, y = (float)(cy - L.centreDy) + 2.0f * r;
    DrawCircleV({x, y}, r, kNoteMark);
}

// Under the grid: "Notes", then each noted variant's family and label and every reviewer's note, in catalogue
// order, each line cut with "..." at the sheet's right margin.
static void PaintNotesList(const SheetLayout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], const Tally &T,
                           const TallyNotes &notes) {
    TextDraw("Notes", L.margin, L.notesY, L.headerSize, kHeaderText);
    int y = L.notesY + L.headerSize + L.headerSize / 2;
    static char joined[TALLY_MAX_LOGS * (REVIEWER_NAME_SIZE + NOTE_MAX + 5)];
    static char line[sizeof joined + 64];
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table[s][v] || !JoinNotes(T, notes, s, v, joined, sizeof joined)) continue;
            for (char *c = joined; *c; c++)
                if (*c == '\n' || *c == '\t') *c = ' ';
            int n = snprintf(line, sizeof line, "%s %s:  %s", skinMeta[s].name, varMeta[s][v].label, joined);
            const int most = (L.width - 2 * L.margin) / 2;  // no glyph and its spacing is narrower than 2 pixels
            if (n >= (int)sizeof line) n = (int)sizeof line - 1;
            if (n > most + 3) {  // far too long to fit: cut near its room first, then measured
                n = most;
                while (n > 0 && ((unsigned char)line[n] & 0xC0) == 0x80) n--;
                memcpy(line + n, "...", 4);
            }
            FitWithEllipsis(line, sizeof line, L.width - 2 * L.margin, L.labelSize, TextMeasure);
            TextDraw(line, L.margin, y, L.labelSize, kNoteText);
            y += NoteLineH(L);
        }
}

void PaintSheet(const SheetLayout &L, SheetSet set, float t, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], const Tally *tally, const TallyNotes *notes,
                int y0, int y1) {
    if (tally) set = SheetSet::All;
    const SetCounts c = CountSet(set, table, flags);
    ClearBackground(kBackground);
    TextDraw(tally ? TallyTitle(*tally, table, t) : TitleText(set, c, t), L.margin, L.titleY, L.titleSize,
             kTitleText);
    if (L.emptyY >= 0) TextDraw(EmptyText(set), L.margin, L.emptyY, L.headerSize, kEmptyText);

    for (int s = 0; s < SKIN_COUNT; s++) {
        if (L.headerY[s] < 0) continue;
        TextDraw(HeaderText(s), L.margin, L.headerY[s], L.headerSize, kHeaderText);
        int k = 0;
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table[s][v] || !InSheetSet(set, flags[s][v])) continue;
            int cx, cy;
            SheetCellCentre(L, s, k++, &cx, &cy);
            const int top = cy - L.centreDy - L.labelSize;  // a label's size to spare for wide lines and text
            if (top >= y1 || top + L.cellH + 2 * L.labelSize <= y0) continue;
            if (!tally) {
                PaintCell(L, table[s][v], varMeta[s][v].label, set == SheetSet::All && flags[s][v], cx, cy, t);
                continue;
            }
            const int earlier = tally->earlierCount[s][v], now = tally->count[s][v] - earlier;
            PaintCell(L, table[s][v], varMeta[s][v].label, now == tally->logs, cx, cy, t);
            if (now + earlier > 0) PaintBadge(L, now, earlier, tally->logs, cx, cy);
            if (notes && NotedByAnyone(*tally, *notes, s, v)) PaintNoteDot(L, cx, cy);
        }
        const int rows = (L.count[s] + L.columns - 1) / L.columns;
        const int lineY = L.gridY[s] + L.cellH * rows;  // under the family's last row
        DrawLine(0, lineY, L.width, lineY, kSeparator);
    }
    if (tally && notes && L.notesY >= 0) PaintNotesList(L, table, *tally, *notes);
}
