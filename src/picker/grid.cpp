/*
 * Turns the drawings and reject flags into positions, and finds the item at an index or under a
 * point. ComputeLayout must run first, as the lookups take their counts and section tops from its
 * Layout. Preview slots are stored there but chips are not, so both lookups count the chips again
 * from the table and flags, skin by skin and slot by slot. That shared order lets an index from
 * GridItemUnder go to GridItemAt while the layout and flags stay the same.
 */
#include "picker/grid.h"

void ComputeLayout(const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                   const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], Layout *out) {
    int y = BAND_TOP;
    out->rejected = 0;
    for (int s = 0; s < SKIN_COUNT; s++) {
        int c = 0;
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table[s][v]) continue;
            if (flags[s][v]) out->rejected++;
            else out->list[s][c++] = v;
        }
        out->count[s] = c;
        // Rounds up to whole rows of four: 5 previews take 2 rows, 86 + 200 = 286. An empty family
        // keeps the height of one row.
        out->height[s] = c == 0 ? 186 : 86 + 100 * ((c + 3) / 4);
        out->top[s] = y;
        y += out->height[s];
    }
    out->top[SKIN_COUNT] = y;
    // Nine chips take two rows of eight: 90 + 140 = 230.
    out->rejectedHeight = out->rejected == 0 ? 160 : 90 + 70 * ((out->rejected + 7) / 8);
    out->contentHeight = y + out->rejectedHeight;
    out->maxScroll = out->contentHeight - VIEW_H > 0 ? out->contentHeight - VIEW_H : 0;
}

int GridItemCount(const Layout &L, bool chip) {
    if (chip) return L.rejected;
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++) n += L.count[s];
    return n;
}

static GridItem Preview(const Layout &L, int s, int k) {
    GridItem it;
    it.skin = s;
    it.slot = L.list[s][k];
    it.cx = PreviewX(k);
    it.cy = PreviewY(L.top[s], k);
    it.half = PREVIEW_HALF;
    // The focus ring reaches above the hit square, so a preview covers 48 + 3 + 3 = 54 above its
    // centre and 52 + 12 = 64 below.
    it.top = it.cy - it.half - RING_GAP - RING_WIDTH;
    it.bottom = it.cy + PREVIEW_LABEL_DY + PREVIEW_LABEL_SIZE;
    return it;
}

static GridItem Chip(const Layout &L, int s, int v, int d) {
    GridItem it;
    it.skin = s;
    it.slot = v;
    it.cx = ChipColumnX(d % 8);
    it.cy = ChipY(L.top[SKIN_COUNT], d);
    it.half = CHIP_HALF;
    it.top = it.cy - it.half - RING_GAP - RING_WIDTH;
    it.bottom = it.cy + CHIP_LABEL_DY + CHIP_LABEL_SIZE;
    return it;
}

GridItem GridItemAt(const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                    const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], bool chip, int index) {
    if (!chip) {
        for (int s = 0; s < SKIN_COUNT; s++) {
            if (index < L.count[s]) return Preview(L, s, index);
            // What is left counts within the next family: with 3 and 2 previews, index 4 becomes 1
            // in the second.
            index -= L.count[s];
        }
        return {-1, -1, 0, 0, 0, 0, 0};
    }
    int d = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table[s][v] || !flags[s][v]) continue;
            if (d == index) return Chip(L, s, v, d);
            d++;
        }
    return {-1, -1, 0, 0, 0, 0, 0};
}

bool GridItemUnder(const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                   const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], int scrollY, Vector2 p, bool *chip,
                   int *index) {
    int i = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int k = 0; k < L.count[s]; k++, i++) {
            const GridItem it = Preview(L, s, k);
            // Centres are in content coordinates; taking scrollY off brings them to the screen,
            // where the point is.
            if (!InSquare(p, (float)it.cx, (float)(it.cy - scrollY), (float)it.half)) continue;
            *chip = false;
            *index = i;
            return true;
        }
    int d = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table[s][v] || !flags[s][v]) continue;
            const GridItem it = Chip(L, s, v, d);
            if (InSquare(p, (float)it.cx, (float)(it.cy - scrollY), (float)it.half)) {
                *chip = true;
                *index = d;
                return true;
            }
            d++;
        }
    return false;
}
