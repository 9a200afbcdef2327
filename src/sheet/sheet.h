// The contact sheet: every variant of a set drawn at one moment, family by family, on one picture.
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/tally.h"

// Which variants a sheet holds.
enum class SheetSet { Kept, Rejected, All };

constexpr int SHEET_RADIUS_MIN = 10;
constexpr int SHEET_RADIUS_MAX = 120;
constexpr int SHEET_RADIUS_DEFAULT = 30;
constexpr int SHEET_COLUMNS = 8;  // a row holds at most eight cells

// How far a drawing may reach from its centre, in units of its radius: to either side, up and down. Every
// variant stays inside these at every moment (the tests check it), so cells spaced by them never overlap.
constexpr float SHEET_REACH_SIDE = 2.5f;
constexpr float SHEET_REACH_UP = 2.7f;
constexpr float SHEET_REACH_DOWN = 2.5f;

// Text sizes at a radius: 12, 16 and 20 at radius 30, as in the picker, growing with the radius.
int SheetLabelSize(int radius);
int SheetHeaderSize(int radius);
int SheetTitleSize(int radius);

// Where everything goes on a sheet, in whole pixels from its top left corner.
struct SheetLayout {
    int radius;
    int margin;               // around the whole sheet
    int titleSize, headerSize, labelSize;
    int columns;              // cells per row
    int cellW, cellH;         // one drawing and its label
    int centreDy;             // from a cell's top to its drawing's centre
    int labelDy;              // from a drawing's centre to its label's top
    int titleY;
    int emptyY;               // the line saying the set is empty; -1 when something is shown
    int count[SKIN_COUNT];    // variants of each family on the sheet
    int headerY[SKIN_COUNT];  // -1 for a family left out
    int gridY[SKIN_COUNT];    // top of the family's first row of cells
    int notesY;               // a tally's notes under the grid: their header's top; -1 without notes
    int notesLines;           // one line per noted variant
    int width, height;
};

// Lays out a sheet of count[s] variants per family at `radius`. textW is the widest title or header line and
// labelW the widest label, in pixels at their sizes; the sheet is wide enough for both.
void ComputeSheetLayout(const int count[SKIN_COUNT], int radius, int textW, int labelW, SheetLayout *out);

// Centre of the k-th cell of family s.
void SheetCellCentre(const SheetLayout &L, int s, int k, int *cx, int *cy);

// Whether a variant with rejection flag `flag` belongs to the set.
inline bool InSheetSet(SheetSet set, unsigned char flag) {
    return set == SheetSet::All || (set == SheetSet::Rejected) == (flag != 0);
}

// Counts the set, measures its texts and lays out its sheet: the drawings of `table`, the flags of `flags`.
// With a tally the sheet is the tally's picture instead: every variant, `set` and `flags` unused.
void PlanSheet(SheetSet set, int radius, float t, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
               const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], SheetLayout *out,
               const Tally *tally = nullptr, const TallyNotes *notes = nullptr);

// Paints a planned sheet from its top left corner: background, title, then each family's header and cells.
// In a sheet of all variants the rejected ones are crossed out as the picker's chips are. In a tally's
// picture a variant rejected by anyone carries a badge "count/reviewers", and one rejected by every reviewer
// is crossed out as well. With the reviewers' notes a noted variant wears a mark in its cell's top left corner,
// and under the grid each noted variant has a line: its family and label, then every reviewer's note. Cells wholly
// outside rows y0 .. y1 - 1 are left out.
void PaintSheet(const SheetLayout &L, SheetSet set, float t, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], const Tally *tally = nullptr,
                const TallyNotes *notes = nullptr, int y0 = 0, int y1 = 1 << 30);

// The badge of the cell centred at (cx, cy) whose text is textW pixels wide: in the cell's top right corner,
// where the drawing's reach ends, the text (at the header's size) inset by `pad` on every side.
struct SheetBadge {
    int x, y, w, h, pad;
};
SheetBadge SheetBadgeAt(const SheetLayout &L, int cx, int cy, int textW);

// Draws the sheet in a hidden window at smoothness `smooth` (1: no smoothing) and writes it to `path` as a PNG,
// through a new temporary file beside it that replaces `path` only once complete. The log is only read. With a
// tally, the tally's picture (with the reviewers' notes when given). Returns the exit status: 0, or 1 after one
// line on stderr, with no temporary file left behind.
int WriteSheetFile(const char *path, SheetSet set, float t, int radius, int smooth, const Tally *tally = nullptr,
                   const TallyNotes *notes = nullptr);
