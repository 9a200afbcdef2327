// The compare set and its view: up to four variants picked with C, numbered in the order added, shown side by side
// and large over the scroll band on the drawings' one clock, and decided there as in the grid. It lives for the run.
#pragma once

#include "catalogue/catalogue.h"
#include "raylib.h"

constexpr int COMPARE_MAX = 4;
constexpr double COMPARE_NOTICE_SECONDS = 2.0;  // how long "compare holds 4" stays in the counter's line

// How far the drawings reach from their centre, in radii: the furthest any part of any variant goes at any moment
// (measured as the loupe's radius was; the test of the cells samples it again).
constexpr float REACH_SIDE = 2.45f;
constexpr float REACH_UP = 2.6f;
constexpr float REACH_DOWN = 2.46f;

// The set in the order added, and whether the view shows it. All zero: empty, closed, no notice.
struct Compare {
    int count;
    SkinSlot member[COMPARE_MAX];
    bool open;
    double noticeUntil;  // window time until which the counter's line says the set is full
    SkinDrawFn before;   // a before-and-now view: its two members are one variant, the first drawn by this (its
                         // drawing before live designs' last swap), captioned "before" and "now"; null otherwise
};

// ---- the set ---------------------------------------------------------------------------------------------

enum class CompareChange { Added, Removed, Full };

// C on variant [skin][slot]: a member leaves (the ones after it move up a number); another joins at the end while
// fewer than four are in; else nothing changes but the notice, which shows from `now` on.
CompareChange CompareToggle(Compare *c, int skin, int slot, double now);

// The member's number, 1 to 4 in the order added; 0 for a variant not in the set.
int CompareNumber(const Compare *c, int skin, int slot);

// ---- the view's cells ------------------------------------------------------------------------------------

// One member's cell: its box, the drawing's centre and radius, the backdrop disc's radius (a click inside the
// disc's square takes the member, as a preview's does) and where the caption starts under the drawing.
struct CompareCell {
    int x, y, w, h;
    float cx, cy, r;
    int disc;
    int captionTop;
};

// The caption's height: family name, label and up to four lines of description.
constexpr int COMPARE_CAPTION_H = 112;

// The cells of a view of `n` members (2 to 4), in the order added: one row, or for four two by two where that gives
// the larger drawings. Each drawing is as large as its cell allows with every part of it inside, its caption
// under it.
void CompareCells(int n, CompareCell out[COMPARE_MAX]);

// The member whose disc's square holds point `p` while the view is open, or -1.
int CompareMemberAt(const Compare *c, Vector2 p);

// ---- the frame's calls -----------------------------------------------------------------------------------

// What this frame's input does with the view: whether the view has the frame (it was open, or opened now: the grid
// takes no input), and a reject or restore asked for on a member (`skin` -1: none).
struct CompareTurn {
    bool tookFrame;
    int skin, slot;
    bool reject;
};

// Enter opens the view when two or more are in the set; while it is open Enter or Escape closes it, C over a
// member takes it out (the view closes under two), and a click, X or Delete on a kept member asks for its reject,
// a click or U on a rejected one for its restore. `keys`: this frame's actions (keys.h).
CompareTurn CompareInput(Compare *c, unsigned keys, Vector2 mouse, bool click);

// Member `skin`/`slot`'s numbered badge at the top right of its disc (radius `disc`, centre cx, cy); nothing for a
// variant not in the set.
void PaintCompareBadge(const Compare *c, int skin, int slot, int cx, int cy, int disc);

// In the counter's line after `counter` (its text): how many are in the set and what the keys do, or the notice
// that the set is full. Nothing while the set is empty and no notice is due.
void PaintCompareCount(const Compare *c, const char *counter, double now);

// The open view over the scroll band: each member in its cell, drawn by `table` at time `t`, crossed out when
// rejected, the one under `mouse` ringed as in the grid, its family, label and description under it. A
// before-and-now view draws its first member by `before` and says "before" and "now" in the cells' corners in the
// place of the members' numbers.
void PaintCompareView(const Compare *c, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], float t, Vector2 mouse);
