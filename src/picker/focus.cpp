#include "picker/focus.h"

#include <stdlib.h>

#include "catalogue/seen.h"
#include "picker/keys.h"
#include "picker/screen.h"

constexpr Color kFocusRing = {250, 215, 120, 255};
constexpr float LABEL_GAP = 40.0f;  // degrees either side of straight down left open for the label

// ---------------------------------------------------------------------------------------------------------
// The items in reading order
// ---------------------------------------------------------------------------------------------------------

// True when the item lies wholly inside the scroll band at this offset.
static bool Whole(const GridItem &it, int scrollY) {
    return it.top - scrollY >= BAND_TOP && it.bottom - scrollY <= SCREEN_H;
}

int FocusScrollInto(const GridItem &item, int scrollY, int maxScroll) {
    if (item.top - scrollY < BAND_TOP) scrollY = item.top - BAND_TOP;
    else if (item.bottom - scrollY > SCREEN_H) scrollY = item.bottom - SCREEN_H;
    if (scrollY > maxScroll) scrollY = maxScroll;
    if (scrollY < 0) scrollY = 0;
    return scrollY;
}

// The index of variant [skin][slot] in the previews or the chips, or -1.
static int IndexOf(const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                   const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], bool chip, int skin, int slot) {
    const int n = GridItemCount(L, chip);
    for (int i = 0; i < n; i++) {
        const GridItem it = GridItemAt(L, table, flags, chip, i);
        if (it.skin == skin && it.slot == slot) return i;
    }
    return -1;
}

bool FocusResolve(Focus *f, const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                  const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]) {
    const int previews = GridItemCount(L, false), chips = GridItemCount(L, true);
    if (previews + chips == 0) {
        f->placed = f->shown = false;
        return false;
    }
    int at = IndexOf(L, table, flags, f->chip, f->skin, f->slot);
    if (at < 0 && f->seek && (at = IndexOf(L, table, flags, !f->chip, f->skin, f->slot)) >= 0) f->chip = !f->chip;
    f->seek = false;
    if (at >= 0) f->index = at;

    // Gone from its row: the item that took its place, the row's last at its end, the other row when it is empty.
    if (GridItemCount(L, f->chip) == 0) {
        f->index = f->chip ? previews - 1 : 0;
        f->chip = !f->chip;
    }
    const int n = GridItemCount(L, f->chip);
    if (f->index >= n) f->index = n - 1;
    if (f->index < 0) f->index = 0;
    const GridItem it = GridItemAt(L, table, flags, f->chip, f->index);
    f->skin = it.skin;
    f->slot = it.slot;
    return true;
}

void FocusStep(Focus *f, const Layout &L, int step) {
    const int previews = GridItemCount(L, false);
    const int total = previews + GridItemCount(L, true);
    int at = (f->chip ? previews : 0) + f->index + step;
    if (at >= total) at = total - 1;
    if (at < 0) at = 0;
    f->chip = at >= previews;
    f->index = f->chip ? at - previews : at;
}

// ---------------------------------------------------------------------------------------------------------
// The frame's calls
// ---------------------------------------------------------------------------------------------------------

// Tab's direction this frame: +1, -1, or 0 for none (or both).
static int TabStep(unsigned keys) {
    return ((keys & ActionBit(Action::FocusNext)) ? 1 : 0) - ((keys & ActionBit(Action::FocusPrevious)) ? 1 : 0);
}

static bool TabPressed(unsigned keys) {
    return (keys & (ActionBit(Action::FocusNext) | ActionBit(Action::FocusPrevious))) != 0;
}

void FocusInput(Focus *f, unsigned keys, bool click, Vector2 *pointer, const Compare *c) {
    const Vector2 p = *pointer;
    if (click || (f->pointerSeen && (p.x != f->pointer.x || p.y != f->pointer.y))) f->shown = false;
    f->pointer = p;
    f->pointerSeen = true;
    f->radius = 0.0f;
    const bool opened = c->open && !f->inView;
    f->inView = c->open;
    if (!c->open) return;

    if (opened) f->member = 0;
    if (TabPressed(keys) && !f->shown) {
        f->shown = true;
        const int under = CompareMemberAt(c, p);
        if (under >= 0) f->member = under;
    } else if (TabPressed(keys)) {
        f->member += TabStep(keys);
    }
    if (f->member >= c->count) f->member = c->count - 1;
    if (f->member < 0) f->member = 0;
    if (!f->shown || c->count == 0) return;

    CompareCell cells[COMPARE_MAX];
    CompareCells(c->count, cells);
    const CompareCell &cell = cells[f->member];
    *pointer = {cell.cx, cell.cy};
    f->centre = *pointer;
    f->radius = (float)(cell.disc + RING_GAP + RING_WIDTH);
    f->ringInView = true;
}

// D's direction this frame (Shift+D: back), or 0.
static int ChangedStep(unsigned keys) {
    return ((keys & ActionBit(Action::NextChanged)) ? 1 : 0) - ((keys & ActionBit(Action::PreviousChanged)) ? 1 : 0);
}

bool FocusSeekChanged(Focus *f, const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                      const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], int step, bool fromFocus) {
    const int previews = GridItemCount(L, false);
    const int total = previews + GridItemCount(L, true);
    if (total == 0 || step == 0) return false;
    // From the focused item, else from just before the first (D) or just after the last (Shift+D).
    int at = fromFocus ? (f->chip ? previews : 0) + f->index : step > 0 ? total - 1 : 0;
    for (int n = 0; n < total; n++) {
        at = (at + step + total) % total;
        const bool chip = at >= previews;
        const GridItem it = GridItemAt(L, table, flags, chip, chip ? at - previews : at);
        if (!DrawingChanged(it.skin, it.slot)) continue;
        f->chip = chip;
        f->index = chip ? at - previews : at;
        return true;
    }
    return false;
}

// The item wholly in view nearest to content point (x, y), the first in reading order among equals; false when
// none lies wholly in view.
static bool NearestInView(const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                          const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], int scrollY, int x, int y, bool *chip,
                          int *index) {
    int best = -1;
    for (int row = 0; row < 2; row++) {
        const int n = GridItemCount(L, row == 1);
        for (int i = 0; i < n; i++) {
            const GridItem it = GridItemAt(L, table, flags, row == 1, i);
            if (!Whole(it, scrollY)) continue;
            const int d = abs(it.cx - x) + abs(it.cy - y);
            if (best >= 0 && d >= best) continue;
            best = d;
            *chip = row == 1;
            *index = i;
        }
    }
    return best >= 0;
}

int FocusGrid(Focus *f, unsigned keys, const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
              const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], int scrollY, Vector2 *pointer,
              bool *pointerInBand) {
    const bool tab = TabPressed(keys);
    const int seek = ChangedStep(keys);
    if (!tab && !seek && !f->shown) return scrollY;
    const bool known = f->placed && FocusResolve(f, L, table, flags);
    if (!known) f->shown = false;  // it showed in the compare view only, or the grid shows nothing at all
    bool sought = false;  // D moved the focus
    if (seek && !tab) {
        // D: on to the next changed variant, from the ring while it shows, else from the item under the pointer.
        Focus next = *f;
        bool from = f->shown;
        if (!from && *pointerInBand) from = GridItemUnder(L, table, flags, scrollY, *pointer, &next.chip, &next.index);
        if (FocusSeekChanged(&next, L, table, flags, seek, from)) {
            *f = next;
            f->placed = f->shown = sought = true;
        } else if (!f->shown) {
            return scrollY;  // nothing changed: D does nothing
        }
    }
    if (!tab && !f->shown) return scrollY;
    const int left = f->scrollY < L.maxScroll ? f->scrollY : L.maxScroll;  // where the focus left the grid

    if (!f->shown) {
        // On the item under the pointer, else where it was, else the first wholly in view (the nearest to the
        // content's top left corner), else the first of all.
        const int previews = GridItemCount(L, false);
        if (previews + GridItemCount(L, true) == 0) return scrollY;
        if (!(*pointerInBand && GridItemUnder(L, table, flags, scrollY, *pointer, &f->chip, &f->index)) && !known &&
            !NearestInView(L, table, flags, scrollY, 0, 0, &f->chip, &f->index)) {
            f->chip = previews == 0;
            f->index = 0;
        }
        f->placed = f->shown = true;
    } else if (tab) {
        FocusStep(f, L, TabStep(keys));
    } else if (!sought && scrollY != left) {
        // Scrolled by the wheel, the arrows, paging or the scrollbar: the focus stays in view.
        const GridItem was = GridItemAt(L, table, flags, f->chip, f->index);
        if (!Whole(was, scrollY) && !NearestInView(L, table, flags, scrollY, was.cx, was.cy, &f->chip, &f->index)) {
            f->shown = false;
            return scrollY;
        }
    }
    const GridItem it = GridItemAt(L, table, flags, f->chip, f->index);
    f->skin = it.skin;
    f->slot = it.slot;
    scrollY = FocusScrollInto(it, scrollY, L.maxScroll);
    f->scrollY = scrollY;
    *pointer = {(float)it.cx, (float)(it.cy - scrollY)};
    *pointerInBand = true;
    f->centre = *pointer;
    f->radius = (float)(it.half + RING_GAP + RING_WIDTH);
    f->ringInView = false;
    return scrollY;
}

void FocusOn(Focus *f, int skin, int slot) {
    if (!f->placed) return;
    f->skin = skin;
    f->slot = slot;
    f->seek = true;
}

void FocusShowOn(Focus *f, int skin, int slot, int scrollY) {
    f->placed = f->shown = true;
    f->scrollY = scrollY;  // not scrolled away from it since: the grid scrolls to it
    FocusOn(f, skin, slot);
}

void PaintFocusRing(const Focus *f, const Compare *c) {
    if (f->radius <= 0.0f || f->ringInView != c->open) return;
    Vector2 centre = f->centre;
    float radius = f->radius;
    if (f->ringInView) {
        // Around the member the keys acted on, in the cells as they are now: a C may have taken one out.
        const int m = CompareMemberAt(c, centre);
        if (m < 0) return;
        CompareCell cells[COMPARE_MAX];
        CompareCells(c->count, cells);
        centre = {cells[m].cx, cells[m].cy};
        radius = (float)(cells[m].disc + RING_GAP + RING_WIDTH);
    }
    // Open at the bottom, where the label is.
    DrawRing(centre, radius - (float)RING_WIDTH, radius, 90.0f + LABEL_GAP, 450.0f - LABEL_GAP, 64, kFocusRing);
}
