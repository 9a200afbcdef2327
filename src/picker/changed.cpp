#include "picker/changed.h"

#include "catalogue/seen.h"
#include "draw/look.h"
#include "raylib.h"

void PaintChangedMark(int skin, int slot, int cx, int cy, int disc) {
    if (!DrawingChanged(skin, slot)) return;
    const float d = 0.7071f * (float)disc;
    const float x = (float)cx - d, y = (float)cy + d;  // the triangle's centre, on the rim
    const float h = disc > 40 ? 6.0f : 5.0f;           // half its side
    const float e = h + 1.5f;                          // its dark edge, as the note mark has
    DrawTriangle({x, y - e * 1.15f}, {x - e, y + e * 0.85f}, {x + e, y + e * 0.85f}, kBackground);
    DrawTriangle({x, y - h * 1.15f}, {x - h, y + h * 0.85f}, {x + h, y + h * 0.85f}, kChangedMark);
}

const char *CounterText(int rejected, int total) {
    const int changed = CountChangedDrawings();
    if (changed == 0) return TextFormat("%d / %d rejected", rejected, total);
    return TextFormat("%d / %d rejected, %d changed since the last review", rejected, total, changed);
}

void SeenNow(int skin, int slot) {
    if (!DrawingChanged(skin, slot)) return;  // seen already at its drawing now: nothing to save
    MarkDrawingSeen(skin, slot);
    SaveSeen();
}
