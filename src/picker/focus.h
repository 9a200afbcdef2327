// The keyboard's focus: a ring that Tab and Shift+Tab walk through the previews in reading order (family by family,
// row by row) and on through the REJECTED chips, or through the compare view's members. While the ring shows, the
// keys that act on the variant under the pointer (X, Delete, U, C, Space) act on the focused one; moving the pointer
// or clicking hides the ring and hands the keys back to the pointer. The frame does this by letting the focused item
// stand where the pointer would: everything it does under the pointer it then does to the focused item, and nothing
// under the real pointer reacts.
#pragma once

#include "catalogue/catalogue.h"
#include "picker/compare.h"
#include "picker/grid.h"
#include "raylib.h"

// Where the focus is and whether its ring shows. All zero: never placed, hidden.
struct Focus {
    bool shown;          // the ring shows: keys act on the focused item
    bool placed;         // a Tab placed it once; until then the first Tab looks for an item
    bool chip;           // among the REJECTED chips, else among the previews
    int index;           // its place in that row of items
    int skin, slot;      // the variant there when last seen
    bool seek;           // undo or redo changed skin/slot: find it wherever it stands now
    int scrollY;         // the offset the focus left the grid at; another one means the grid was scrolled
    int member;          // the compare view's focused member
    bool inView;         // the compare view was open at the last frame
    Vector2 pointer;     // the pointer at the last frame
    bool pointerSeen;
    Vector2 centre;      // where the ring is drawn this frame, and its radius: 0 for no ring
    float radius;
    bool ringInView;     // the ring is on a member of the compare view, else on the grid
};

// The offset nearest to `scrollY` at which `item` lies wholly inside the scroll band, within 0..maxScroll.
int FocusScrollInto(const GridItem &item, int scrollY, int maxScroll);

// Finds the focus in this layout: the variant it was on if that is still in its row; else the item that took its
// place (the next one, or the last at the row's end; the other row's nearest end when its own row is empty).
// Undo and redo's variant is looked for in both rows. False when the layout shows nothing at all.
bool FocusResolve(Focus *f, const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                  const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);

// Tab (+1) or Shift+Tab (-1): the next or previous item in reading order, previews then chips; stops at the ends.
void FocusStep(Focus *f, const Layout &L, int step);

// D (+1) or Shift+D (-1): the next or previous item in reading order, previews then chips, whose drawing changed
// since its reviewer last saw it, wrapping at the ends; from the focused item when `fromFocus`, else from the start
// (D) or the end (Shift+D). False, the focus unchanged, when no item's drawing changed.
bool FocusSeekChanged(Focus *f, const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                      const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], int step, bool fromFocus);

// ---- the frame's calls -----------------------------------------------------------------------------------

// Before the compare view's turn: the pointer moved or a click hides the ring. In the open compare view Tab and
// Shift+Tab show the ring and move it between the members, and while it shows `*pointer` becomes the focused
// member's centre.
void FocusInput(Focus *f, unsigned keys, bool click, Vector2 *pointer, const Compare *c);

// After the grid's scrolling: Tab shows the ring (on the item under the pointer, else where it was, else on the
// first item wholly in view) or moves it, and the grid scrolls so that the item lies wholly inside the band; a grid
// scrolled by other means takes the focus to the nearest item wholly in view. D and Shift+D show the ring on the
// next or previous changed variant (FocusSeekChanged) and scroll to it as Tab does. While the ring shows `*pointer` is
// the focused item's centre, inside the band. Returns the offset to paint at.
int FocusGrid(Focus *f, unsigned keys, const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
              const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], int scrollY, Vector2 *pointer,
              bool *pointerInBand);

// Undo or redo changed variant [skin][slot]: the focus goes to it.
void FocusOn(Focus *f, int skin, int slot);

// The focus is put on variant [skin][slot] from outside the window (the page's list of variants) and its ring
// shows, wherever the variant stands; the grid, at `scrollY` now, scrolls to it as for Tab.
void FocusShowOn(Focus *f, int skin, int slot, int scrollY);

// The ring, while it shows: thick and amber outside the item's disc (open under it, where the label is), unlike the
// thin hover outline on the disc.
// `c`: the compare set, whose view may have closed since the ring was placed.
void PaintFocusRing(const Focus *f, const Compare *c);
