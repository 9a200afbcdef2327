#include "picker/picker.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "catalogue/rejection_log.h"
#include "draw/look.h"
#include "picker/changed.h"
#include "picker/compare.h"
#include "picker/focus.h"
#include "picker/help.h"
#include "picker/idle.h"
#include "picker/keys.h"
#include "picker/loupe.h"
#include "picker/note_field.h"
#include "picker/save_notice.h"
#include "picker/tap_latch.h"
#include "picker/view.h"
#include "draw/text_fit.h"

int DrawingRadii(float *out, int cap) {
    float all[3 + COMPARE_MAX * COMPARE_MAX] = {PREVIEW_R, CHIP_R, LOUPE_R};
    int n = 3;
    for (int members = 1; members <= COMPARE_MAX; members++) {
        CompareCell cells[COMPARE_MAX];
        CompareCells(members, cells);
        for (int m = 0; m < members; m++) all[n++] = cells[m].r;
    }
    int kept = 0;
    for (int i = 0; i < n; i++) {
        bool seen = false;
        for (int j = 0; j < kept && !seen; j++) seen = out[j] == all[i];
        if (!seen && kept < cap) out[kept++] = all[i];
    }
    return kept;
}

void InitPicker(PickerState *st, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]) {
    memset(st, 0, sizeof *st);
    st->table = table;
    st->hoverSkin = st->hoverSlot = -1;
    st->loupeSkin = st->loupeSlot = -1;
}

namespace {
// This frame's input, read once and handed down: the open modes take what they use, topmost first, and the grid
// acts on what is left. Then what lies under the pointer (or the focus ring), found from the layout.
struct Turn {
    double now;
    float t;               // the drawings' time
    Vector2 pointer;       // the pointer; while the focus ring shows, the focused item's centre
    bool click;
    Typed typed;           // characters and pressed keys, for the note field and the help panel
    unsigned keys;         // this frame's actions (keys.h)
    bool pointerLive;      // items under the pointer hover and take the click (none under the title band)
    bool noting;           // the note field had the frame
    bool helping;          // the help panel had the frame (it was open): nothing scrolls behind it
    bool comparing;        // the compare view had the frame (it was open, or opened or closed now)
    bool noteChanged;      // the note field kept or removed a note
    Layout L;              // where everything goes, from the flags at the frame's start
    bool hovered;          // an item of the grid is under the pointer
    bool hoverChip;
    GridItem hover;
    SkinSlot restored;         // the chip restored in this frame, still painted in its place
    bool markedSeen;           // M took a variant's changed mark away
};
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Decisions
// ---------------------------------------------------------------------------------------------------------

// Sets one variant's flag and rewrites the log: what a click does, and what undo and redo do.
static void SetFlag(int s, int v, bool rejected) {
    bad[s][v] = rejected ? 1 : 0;
    SaveBadSkins();
}

// A reject or restore by click or key: made, and remembered so that it can be undone. The variant is seen at its
// drawing now.
static void Decide(PickerState *st, int s, int v, bool rejected) {
    SetFlag(s, v, rejected);
    SeenNow(s, v);
    HistoryRecord(&st->history, s, v, rejected);
    st->decisions++;
}

void PickerToggle(PickerState *st, int s, int v) {
    if (s < 0 || s >= SKIN_COUNT || v < 0 || v >= VARIANT_SLOTS || !st->table[s][v]) return;
    Decide(st, s, v, !bad[s][v]);
}

// An undo (or redo) of `step`: the note or the flag set back (or again), and the focus taken to the variant it
// changed. Deciding again is deciding: the variant is seen at its drawing now.
static void Revert(PickerState *st, const Step &step, bool undo) {
    if (!NoteStepApply(&notes, &st->history, step, undo)) SetFlag(step.skin, step.slot, undo != (step.rejected != 0));
    SeenNow(step.skin, step.slot);
    FocusOn(&st->focus, step.skin, step.slot);
}

// ---------------------------------------------------------------------------------------------------------
// The modes over the grid, topmost first: each takes the input while it is open, paints, and says what Escape
// does. The loupe holds the variant under the pointer once Space is held over one, until Space is let go.
// ---------------------------------------------------------------------------------------------------------

static bool LoupeOpen(const PickerState &st) { return st.loupeSkin >= 0; }
static void LoupeClose(PickerState *st) { st->loupeSkin = st->loupeSlot = -1; }

void PickerOpenHelp(PickerState *st) {
    st->helpOpen = true;
    LoupeClose(st);
}

// The note field: while it is open it takes every character, key and the click, and nothing reacts to the pointer.
static void NoteTurnInput(PickerState *st, Turn *in) {
    if (!st->note.open) return;
    const NoteTurn turn = NoteFieldInput(&st->note, &st->history, in->typed, in->pointer, in->click);
    in->noteChanged = turn.changed;
    if (turn.changed) SeenNow(st->note.skin, st->note.slot);  // a note is a decision on the variant
    in->noting = true;
    in->keys = 0;
    in->click = in->pointerLive = false;
    st->dragging = false;
}

// The help panel: while it is open any key or click only closes it, and the wheel and held arrows scroll nothing.
static void HelpTurnInput(PickerState *st, Turn *in) {
    if (!st->helpOpen || in->noting) return;
    in->helping = true;
    if (in->typed.keyCount > 0 || in->click || IsMouseButtonPressed(MOUSE_BUTTON_RIGHT) ||
        IsMouseButtonPressed(MOUSE_BUTTON_MIDDLE))
        st->helpOpen = false;
    in->click = false;
    in->keys = 0;
}

// The window's own keys, whatever is under the pointer: undo and redo, the clock, the help panel (which closes the
// loupe). The open loupe takes the click.
static void WindowKeys(PickerState *st, Turn *in) {
    Step step;
    if ((in->keys & ActionBit(Action::Undo)) && HistoryUndo(&st->history, &step)) Revert(st, step, true);
    if ((in->keys & ActionBit(Action::Redo)) && HistoryRedo(&st->history, &step)) Revert(st, step, false);
    if (in->keys & ActionBit(Action::Pause)) ClockTogglePause(&st->clock, in->now);
    if (in->keys & ActionBit(Action::StepBack)) ClockStep(&st->clock, -1.0 / 60.0);
    if (in->keys & ActionBit(Action::StepForward)) ClockStep(&st->clock, 1.0 / 60.0);
    if (in->keys & ActionBit(Action::Help)) {
        PickerOpenHelp(st);
        in->click = false;
    }
    if (LoupeOpen(*st)) in->click = false;
}

// The compare view: while it is open (or opens or closes now) it has the frame. Its reject or restore is made as
// the grid's are; the grid neither scrolls nor reacts to the pointer, the click or the keys that act on an item;
// the loupe closes.
static void BeforeAndNow(PickerState *st, SkinSlot target, double now);

static void CompareTurnInput(PickerState *st, Turn *in) {
    const CompareTurn turn = CompareInput(&st->compare, in->keys, in->pointer, in->click);
    if (turn.skin >= 0) Decide(st, turn.skin, turn.slot, turn.reject);
    if (!turn.tookFrame) return;
    in->comparing = true;
    in->click = in->pointerLive = false;
    const int m = CompareMemberAt(&st->compare, in->pointer);
    if ((in->keys & ActionBit(Action::MarkSeen)) && m >= 0) {
        SeenNow(st->compare.member[m].skin, st->compare.member[m].slot);
        in->markedSeen = true;
    }
    // B on a member: its before and now in the view's place, the compare view back when that closes.
    if ((in->keys & ActionBit(Action::BeforeNow)) && m >= 0 && st->compare.open && !st->compare.before)
        BeforeAndNow(st, st->compare.member[m], in->now);
    in->keys &= ~(ActionBit(Action::Reject) | ActionBit(Action::Restore) | ActionBit(Action::Compare) |
                  ActionBit(Action::MarkSeen) | ActionBit(Action::BeforeNow));
    if (st->compare.before) in->keys &= ~ActionBit(Action::SaveClip);  // a clip would show the drawing now twice
    if (st->compare.before && !st->compare.open) {  // a before-and-now view closed: the compare set comes back
        st->compare = st->compareKept;
        st->compareKept = {};
    }
    LoupeClose(st);
}

static void PaintLoupeMode(const PickerState &st, const Turn &in) {
    const SkinDrawFn draw = st.table[st.loupeSkin][st.loupeSlot];
    if (draw) PaintLoupe(st.loupeSkin, st.loupeSlot, draw, in.t);  // live designs may empty its slot
}
static void PaintHelpMode(const PickerState &, const Turn &) { PaintHelp(); }
// The caret blinks on the window's clock: it keeps blinking while the drawings are paused.
static void PaintNoteMode(const PickerState &st, const Turn &in) { PaintNoteField(&st.note, (float)in.now); }
static void PaintCompareMode(const PickerState &st, const Turn &in) {
    PaintCompareView(&st.compare, st.table, in.t, in.noting ? Vector2{-1, -1} : in.pointer);
}

static bool NoteIsOpen(const PickerState &st) { return st.note.open; }
static bool HelpIsOpen(const PickerState &st) { return st.helpOpen; }
static bool CompareIsOpen(const PickerState &st) { return st.compare.open; }

namespace {
struct ModeRow {
    bool (*open)(const PickerState &st);
    void (*input)(PickerState *st, Turn *in);               // its turn at the input, in this order; null: none
    void (*view)(const PickerState &st, const Turn &in);    // painted in the grid's place while open; or null
    void (*over)(const PickerState &st, const Turn &in);    // painted over the grid while open; or null
    bool panel;         // painted over the paused marker too
    bool takesEscape;   // while it is the topmost open mode Escape closes it; else Escape quits
    bool keepsDrawing;  // frames keep coming while it is open (a caret blinks)
};
}  // namespace

// Topmost first. The window's own keys take their turn between the panels and the compare view.
static const ModeRow kModes[] = {
    {NoteIsOpen, NoteTurnInput, nullptr, PaintNoteMode, true, true, true},
    {HelpIsOpen, HelpTurnInput, nullptr, PaintHelpMode, true, true, false},
    {CompareIsOpen, CompareTurnInput, PaintCompareMode, nullptr, false, true, false},
    {LoupeOpen, nullptr, nullptr, PaintLoupeMode, false, false, false},
};
constexpr int kPanels = 2;  // the rows above the window's keys

// What Escape does this frame, decided from the topmost open mode: it closes that mode, or it quits the window.
static void DecideEscape(const PickerState &st) {
    bool takes = false;
    for (const ModeRow &m : kModes)
        if (m.open(st)) {
            takes = m.takesEscape;
            break;
        }
    SetExitKey(takes ? KEY_NULL : KEY_ESCAPE);
}

static bool ModesKeepDrawing(const PickerState &st) {
    for (const ModeRow &m : kModes)
        if (m.keepsDrawing && m.open(st)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Input, scrolling and what is under the pointer
// ---------------------------------------------------------------------------------------------------------

// N typed while nothing takes the keys holds what follows it in the same frame for the field it opens.
static Turn ReadInput(const PickerState &st) {
    Turn in = {};
    in.now = GetTime();
    in.pointer = GetMousePosition();
    in.click = TapLatchClick(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));  // also a press raylib missed
    ReadTyped(&in.typed, !st.note.open && !st.helpOpen);
    in.keys = ReadPressedActions(in.typed.chars, in.typed.charCount);
    in.pointerLive = in.pointer.y >= BAND_TOP && in.pointer.y < SCREEN_H;
    in.restored = NO_SKIN_SLOT;
    return in;
}

// The modes' turns topmost first, with the window's keys and the focus's after the panels'; the loupe closes once
// Space is let go. The focus: the pointer moved or a click hides its ring; in the compare view Tab moves it.
static void TakeInput(PickerState *st, Turn *in) {
    if (!ActionHeld(Action::Loupe)) LoupeClose(st);
    for (int i = 0; i < (int)(sizeof kModes / sizeof kModes[0]); i++) {
        if (i == kPanels) {
            WindowKeys(st, in);
            FocusInput(&st->focus, in->keys, in->click, &in->pointer, &st->compare);
        }
        if (kModes[i].input) kModes[i].input(st, in);
    }
    in->t = (float)ClockTime(&st->clock, in->now);  // (float)GetTime() itself until the first pause
}

// Wheel (50 px a unit, truncated) and arrow keys (8 px a frame), clamped to 0..maxScroll.
static int ScrollUpdate(int scrollY, int maxScroll) {
    const float m = GetMouseWheelMove();
    if (m != 0.0f) scrollY -= (int)(m * 50.0f);
    if (IsKeyDown(KEY_DOWN)) scrollY += 8;
    if (IsKeyDown(KEY_UP)) scrollY -= 8;
    if (scrollY < 0) scrollY = 0;
    if (scrollY > maxScroll) scrollY = maxScroll;
    return scrollY;
}

// Page Up/Down, Home and End, from an offset inside this frame's range; the clamp follows in ScrollUpdate.
static int KeyScroll(int scrollY, unsigned keys, int maxScroll) {
    const unsigned paging = ActionBit(Action::PageUp) | ActionBit(Action::PageDown) | ActionBit(Action::Top) |
                            ActionBit(Action::Bottom);
    if (!(keys & paging)) return scrollY;
    if (scrollY > maxScroll) scrollY = maxScroll;
    if (keys & ActionBit(Action::PageUp)) scrollY -= PAGE_STEP;
    if (keys & ActionBit(Action::PageDown)) scrollY += PAGE_STEP;
    if (keys & ActionBit(Action::Top)) scrollY = 0;
    if (keys & ActionBit(Action::Bottom)) scrollY = maxScroll;
    return scrollY;
}

// The scrollbar's thumb at this offset: its top and its height, which shows the share of the content in view.
static void Thumb(const Layout &L, int scrollY, int *top, int *height) {
    int th = (int)((float)BAND_H / (float)(L.contentHeight + 20) * (float)BAND_H);
    if (th < 20) th = 20;
    *top = BAND_TOP + (int)((float)scrollY / (float)L.maxScroll * (float)(BAND_H - th));
    *height = th;
}

// A press on the scrollbar (its grab area runs from SCROLLBAR_GRAB_X to the window's edge) is used up there: on
// the thumb it takes the thumb, which the content follows until the button is let go; on the track above or below
// the thumb it pages towards the press.
static int ScrollbarInput(PickerState *st, Turn *in) {
    const Layout &L = in->L;
    if (L.contentHeight <= VIEW_H || !IsMouseButtonDown(MOUSE_BUTTON_LEFT)) st->dragging = false;
    if (L.contentHeight <= VIEW_H) return st->scrollY;
    const int scrollY = st->scrollY < L.maxScroll ? st->scrollY : L.maxScroll;
    int top, th;
    Thumb(L, scrollY, &top, &th);
    const Vector2 m = in->pointer;
    if (in->click && m.x >= SCROLLBAR_GRAB_X && m.x < SCREEN_W && m.y >= BAND_TOP && m.y < SCREEN_H) {
        in->click = false;
        if (m.y < top) return scrollY - PAGE_STEP;
        if (m.y >= top + th) return scrollY + PAGE_STEP;
        st->dragging = true;
        st->dragGrab = (int)m.y - top;
    }
    if (!st->dragging) return st->scrollY;
    const float share = (m.y - (float)st->dragGrab - (float)BAND_TOP) / (float)(BAND_H - th);
    return (int)floorf(share * (float)L.maxScroll + 0.5f);
}

// The layout from the flags as they stand; the grid scrolls while it has the frame (under the note field and the
// help panel it only comes back inside a range that shrank); the focus ring, while it shows, stands where the
// pointer would; and the item under it is found. The open loupe keeps the focus where it is: Tab and D act on
// nothing while it shows.
static void LayOutAndHitTest(PickerState *st, Turn *in) {
    ComputeLayout(st->table, bad, &in->L);
    const Layout &L = in->L;
    if (!in->comparing && !in->noting && !in->helping) {
        st->scrollY = KeyScroll(st->scrollY, in->keys, L.maxScroll);
        st->scrollY = ScrollbarInput(st, in);
        st->scrollY = ScrollUpdate(st->scrollY, L.maxScroll);
    } else if (!in->comparing && st->scrollY > L.maxScroll) {
        st->scrollY = L.maxScroll;
    }
    if (st->dragging) in->pointerLive = false;  // a held thumb: nothing else reacts to the pointer
    const unsigned tabs = ActionBit(Action::FocusNext) | ActionBit(Action::FocusPrevious) |
                          ActionBit(Action::NextChanged) | ActionBit(Action::PreviousChanged);
    const unsigned focusKeys = LoupeOpen(*st) ? in->keys & ~tabs : in->keys;
    if (!in->comparing)
        st->scrollY = FocusGrid(&st->focus, focusKeys, L, st->table, bad, st->scrollY, &in->pointer, &in->pointerLive);
    if (in->noting) in->pointerLive = false;  // the ring may show where it was; nothing reacts to it

    int index = 0;
    in->hovered = in->pointerLive && !st->compare.open &&
                  GridItemUnder(L, st->table, bad, st->scrollY, in->pointer, &in->hoverChip, &index);
    if (in->hovered) in->hover = GridItemAt(L, st->table, bad, in->hoverChip, index);
}

// What the click and the keys decide, before anything is painted: the tooltip's variant, the loupe's, a reject or
// restore. A key that acts on an item acts on the loupe's while it shows, else on the one under the pointer.
static void DecideGrid(PickerState *st, Turn *in) {
    st->hoverText[0] = '\0';
    st->hoverSkin = st->hoverSlot = -1;
    if (in->hovered) {
        const GridItem &it = in->hover;
        CopyText(st->hoverText, sizeof st->hoverText, varMeta[it.skin][it.slot].description);
        const int tip = in->hoverChip ? CHIP_TIP_DY : PREVIEW_TIP_DY;
        st->hoverAnchor = {(float)it.cx, (float)(it.cy - st->scrollY - tip)};
        st->hoverSkin = it.skin;
        st->hoverSlot = it.slot;
    }
    if (!st->helpOpen && ActionHeld(Action::Loupe) && !LoupeOpen(*st) && in->hovered) {
        st->loupeSkin = st->hoverSkin;
        st->loupeSlot = st->hoverSlot;
    }
    if (in->hovered && in->click) {
        Decide(st, in->hover.skin, in->hover.slot, !in->hoverChip);
        if (in->hoverChip) in->restored = {in->hover.skin, in->hover.slot};
        return;
    }
    const SkinSlot target = LoupeOpen(*st) ? SkinSlot{st->loupeSkin, st->loupeSlot}
                        : in->hovered  ? SkinSlot{in->hover.skin, in->hover.slot}
                                       : NO_SKIN_SLOT;
    if (target.skin < 0) return;
    if (in->keys & ActionBit(Action::MarkSeen)) {
        SeenNow(target.skin, target.slot);
        in->markedSeen = true;
    }
    const bool rejected = bad[target.skin][target.slot] != 0;
    if (!rejected && (in->keys & ActionBit(Action::Reject))) {
        Decide(st, target.skin, target.slot, true);
    } else if (rejected && (in->keys & ActionBit(Action::Restore))) {
        Decide(st, target.skin, target.slot, false);
        in->restored = target;
    } else if (in->keys & ActionBit(Action::Restore)) {
        st->notRejectedUntil = in->now + NOTICE_SECONDS;  // U on a kept preview: say why nothing happens
        st->notice = nullptr;
    }
}

const char kBeforeNowNotLiveText[] = "B shows a changed drawing before and now with live designs (--live)";
const char kBeforeNowUnchangedText[] = "B: its family's last build did not change this drawing";

// B on variant `target`: the compare view shows its drawing before its family's last swap beside its drawing now,
// in the compare set's place (an open compare view's too) until it closes; without such a drawing the counter's
// line says why not.
static void BeforeAndNow(PickerState *st, SkinSlot target, double now) {
    if (target.skin < 0) return;
    const SkinDrawFn before = st->beforeDrawing ? st->beforeDrawing(target.skin, target.slot) : nullptr;
    if (!before) {
        st->notice = st->beforeDrawing ? kBeforeNowUnchangedText : kBeforeNowNotLiveText;
        st->notRejectedUntil = now + NOTICE_SECONDS;
        return;
    }
    st->compareKept = st->compare;
    st->compare = {};
    st->compare.count = 2;
    st->compare.member[0] = st->compare.member[1] = target;
    st->compare.open = true;
    st->compare.before = before;
}

// After the picture: C, S, B and N on the loupe's variant, else the one under the pointer (for S and N in the compare
// view, its members and the member under the pointer). What they change shows from the next frame.
static void AfterPicture(PickerState *st, const Turn &in) {
    const SkinSlot target = LoupeOpen(*st) ? SkinSlot{st->loupeSkin, st->loupeSlot} : SkinSlot{st->hoverSkin, st->hoverSlot};
    if ((in.keys & ActionBit(Action::Compare)) && target.skin >= 0)
        CompareToggle(&st->compare, target.skin, target.slot, in.now);
    ClipAskInput(&st->clip, in.keys, &st->compare, target);
    if (in.keys & ActionBit(Action::BeforeNow)) BeforeAndNow(st, target, in.now);
    if (!(in.keys & ActionBit(Action::Note)) || st->helpOpen) return;  // the panel opened in this frame has the next
    if (LoupeOpen(*st) || !st->compare.open) {
        if (target.skin >= 0) NoteFieldStart(&st->note, target.skin, target.slot);
        return;
    }
    const int m = CompareMemberAt(&st->compare, in.pointer);
    if (m >= 0) NoteFieldStart(&st->note, st->compare.member[m].skin, st->compare.member[m].slot);
}

// ---------------------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------------------

// One skin section: header, separator, the previews of the layout.
static void PaintSkinSection(const PickerState *st, const Turn &in, int s) {
    const Layout &L = in.L;
    const int sy = L.top[s] - st->scrollY;
    const int h = L.height[s];
    if (sy + h < BAND_TOP || sy > SCREEN_H) return;

    ViewText(TextFormat("%s  (%s)", skinMeta[s].name, skinMeta[s].subtitle), 40, sy + 14, 16, kHeaderText);
    DrawLine(0, sy + h - 4, SCREEN_W, sy + h - 4, kSeparator);

    for (int k = 0; k < L.count[s]; k++) {
        const int v = L.list[s][k];
        const int cx = PreviewX(k);
        const int cy = PreviewY(sy, k);
        const bool hovered = in.hovered && !in.hoverChip && in.hover.skin == s && in.hover.slot == v;
        DrawCircleV({(float)cx, (float)cy}, PREVIEW_HALF, hovered ? kRejectHover : kPreviewDisc);
        st->table[s][v]((float)cx, (float)cy, PREVIEW_R, in.t);
        const int w = ViewMeasureText(varMeta[s][v].label, PREVIEW_LABEL_SIZE);
        ViewText(varMeta[s][v].label, cx - w / 2, cy + PREVIEW_LABEL_DY, PREVIEW_LABEL_SIZE, kLabelText);
        PaintCompareBadge(&st->compare, s, v, cx, cy, PREVIEW_HALF);
        PaintNoteMark(s, v, cx, cy, PREVIEW_HALF);
        PaintChangedMark(s, v, cx, cy, PREVIEW_HALF);
        if (hovered) DrawCircleLines(cx, cy, PREVIEW_HALF, kRejectHoverRim);
    }
}

// The rejected section: header, separator, and a crossed-out chip per rejected variant. The chips follow the flags
// as they stand (a rejection made in this frame already shows), and a chip restored in this frame is still painted
// in its place.
static void PaintRejectedSection(const PickerState *st, const Turn &in) {
    const Layout &L = in.L;
    const int ry = L.top[SKIN_COUNT] - st->scrollY;
    const int h = L.rejectedHeight;
    if (ry + h < BAND_TOP || ry > SCREEN_H) return;

    ViewText("REJECTED  (click to restore)", 40, ry + 14, 16, kRejectedText);
    DrawLine(0, ry + h - 2, SCREEN_W, ry + h - 2, kSeparator);
    if (L.rejected == 0) {
        ViewText("(none yet)", 40, ry + 46, 14, kEmptyText);
        return;
    }

    int d = 0;  // chip index
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!st->table[s][v] || !(bad[s][v] || SameSkinSlot(in.restored, {s, v}))) continue;
            const int cx = ChipColumnX(d % 8);
            const int cy = ChipY(ry, d);
            const bool hovered = in.hovered && in.hoverChip && in.hover.skin == s && in.hover.slot == v;
            DrawCircleV({(float)cx, (float)cy}, CHIP_HALF, hovered ? kRestoreHover : kChipDisc);
            st->table[s][v]((float)cx, (float)cy, CHIP_R, in.t);
            DrawLineEx({(float)(cx - 22), (float)(cy - 22)}, {(float)(cx + 22), (float)(cy + 22)}, 3, kStrike);
            char label[48];  // the family's first ten bytes, to whole characters, and the label
            const int family = (int)Utf8Fit(skinMeta[s].name, strlen(skinMeta[s].name), 10);
            snprintf(label, sizeof label, "%.*s %s", family, skinMeta[s].name, varMeta[s][v].label);
            const int w = ViewMeasureText(label, CHIP_LABEL_SIZE);
            ViewText(label, cx - w / 2, cy + CHIP_LABEL_DY, CHIP_LABEL_SIZE, kChipLabelText);
            PaintCompareBadge(&st->compare, s, v, cx, cy, CHIP_HALF);
            PaintNoteMark(s, v, cx, cy, CHIP_HALF);
            PaintChangedMark(s, v, cx, cy, CHIP_HALF);
            if (hovered) DrawCircleLines(cx, cy, CHIP_HALF, kRestoreHoverRim);
            d++;
        }
}

// Track, and a thumb whose length shows the share of the content in view.
static void PaintScrollbar(const Layout &L, int scrollY) {
    if (L.contentHeight <= VIEW_H) return;
    DrawRectangle(1490, BAND_TOP, 4, BAND_H, {255, 255, 255, 25});
    int top, th;
    Thumb(L, scrollY, &top, &th);
    DrawRectangle(1490, top, 4, th, {255, 255, 255, 110});
}

// The hovered variant's description in a box above it, its note on a second line under it, kept inside the window
// horizontally.
static void PaintTooltip(const PickerState *st) {
    if (st->hoverText[0] == '\0') return;
    static char note[NOTE_MAX + 4];
    const bool noted = NoteCaption(st->hoverSkin, st->hoverSlot, 13, 900, note, sizeof note);
    int w = ViewMeasureText(st->hoverText, 13);
    if (noted) {
        const int nw = ViewMeasureText(note, 13);
        if (nw > w) w = nw;
    }
    const int h = noted ? 40 : 22;
    int x = (int)st->hoverAnchor.x - w / 2 - 8;
    if (x < 4) x = 4;
    if (x + w >= 1485) x = 1484 - w;
    const int y = (int)st->hoverAnchor.y;
    DrawRectangle(x, y - h, w + 16, h, {10, 8, 18, 235});
    DrawRectangleLines(x, y - h, w + 16, h, {255, 255, 255, 60});
    ViewText(st->hoverText, x + 8, y - h + 4, 13, {235, 230, 245, 255});
    if (noted) ViewText(note, x + 8, y - 19, 13, kNoteText);
}

const char kNotRejectedText[] = "U restores a crossed-out chip; this one is not rejected (X rejects it)";

// Why U (or B) did nothing, for a while after it, at the right of the counter's line clear of the paused marker.
static void PaintNotRejectedNotice(const PickerState *st, double now) {
    if (now >= st->notRejectedUntil) return;
    const char *text = st->notice ? st->notice : kNotRejectedText;
    const int w = ViewMeasureText(text, 13);
    ViewText(text, 1390 - w, 30, 13, {250, 215, 120, 255});
}

// "paused", small, at the right end of the counter's line.
static void PaintPausedMarker() {
    const int w = ViewMeasureText("paused", 15);
    DrawRectangle(1480 - w - 12, 27, w + 12, 21, {60, 48, 20, 230});
    ViewText("paused", 1480 - w - 6, 30, 15, {250, 215, 120, 255});
}

// The grid in the scroll band: the sections and the rejected chips, the scrollbar, the tooltip.
static void PaintGrid(const PickerState *st, const Turn &in) {
    ViewScissor(0, BAND_TOP, SCREEN_W, BAND_H);
    for (int s = 0; s < SKIN_COUNT; s++) PaintSkinSection(st, in, s);
    PaintRejectedSection(st, in);
    ViewScissorEnd();

    PaintScrollbar(in.L, st->scrollY);
    PaintTooltip(st);
}

// Live designs' notes on the title line: a small marker at its end while families build, and a banner with the last
// failure over the rest of the line (in the title's place) until the next good build. Nothing at all when the texts
// are null or empty.
static void PaintBandNotes(const PickerState *st) {
    int right = 1480;  // where the banner's strip ends
    if (st->bandMarker && st->bandMarker[0]) {
        const int w = ViewMeasureText(st->bandMarker, 13);
        right -= w + 12;
        DrawRectangle(right, 7, w + 12, 20, {40, 52, 80, 230});
        ViewText(st->bandMarker, right + 6, 11, 13, {170, 200, 250, 255});
        right -= 8;
    }
    if (st->bandBanner && st->bandBanner[0]) {
        ViewScissor(34, 7, right - 34, 20);
        DrawRectangle(34, 7, right - 34, 20, {120, 30, 36, 255});
        ViewText(st->bandBanner, 40, 11, 13, {255, 225, 225, 255});
        ViewScissorEnd();
    }
}

// The title band: the title (or a live build's banner in its place), the counter and what follows it on its line,
// the live designs' notes, and the notice of a log that cannot be written.
static void PaintTitleBand(const PickerState *st, const Turn &in) {
    if (!st->bandBanner || !st->bandBanner[0])
        ViewText("SKIN DESIGN PICKER -- click a preview to REJECT it (logged to bad_skins.txt); click a rejected chip "
                 "below to restore it",
                 40, 10, 15, kTitleText);
    const char *counter = CounterText(in.L.rejected, totalVariants);
    ViewText(counter, 40, 30, 13, kCounterText);
    PaintCompareCount(&st->compare, counter, in.now);
    PaintClipStatus(&st->clip, &st->compare, counter, in.now);
    PaintNotRejectedNotice(st, in.now);
    PaintBandNotes(st);
    PaintSaveNotice();  // only while the log cannot be written
}

// The picture: the title band; the grid, or the open mode that shows in its place; the focus ring; the open modes
// over it, bottom up, with the paused marker under the panels.
static void Paint(const PickerState *st, const Turn &in) {
    constexpr int n = (int)(sizeof kModes / sizeof kModes[0]);
    BeginDrawing();
    ClearBackground(kBackground);
    BeginView();
    PaintTitleBand(st, in);
    const ModeRow *view = nullptr;
    for (const ModeRow &m : kModes)
        if (!view && m.view && m.open(*st)) view = &m;
    if (view) view->view(*st, in);
    else PaintGrid(st, in);
    PaintFocusRing(&st->focus, &st->compare);
    for (int i = n - 1; i >= 0; i--)
        if (!kModes[i].panel && kModes[i].over && kModes[i].open(*st)) kModes[i].over(*st, in);
    if (st->clock.paused) PaintPausedMarker();
    for (int i = n - 1; i >= 0; i--)
        if (kModes[i].panel && kModes[i].over && kModes[i].open(*st)) kModes[i].over(*st, in);
    EndView();
}

void PickerFrame(PickerState *st) {
    Turn in = ReadInput(*st);       // the pointer, the click, the characters and keys: read once
    TakeInput(st, &in);             // the open modes, topmost first, and the window's own keys
    const unsigned decisionsBefore = st->decisions;
    LayOutAndHitTest(st, &in);      // the layout, the scroll, the focus ring, the item under the pointer
    DecideGrid(st, &in);            // the tooltip's variant, the loupe's, a reject or restore
    Paint(st, in);
    AfterPicture(st, in);           // C, S and N: they show from the next frame
    DecideEscape(*st);              // Escape closes the topmost open mode, or quits
    // A decision or a C in the grid shows in the next frame, and so does the end of a notice; an open mode
    // may keep the frames coming, and so does a clip being made.
    const bool changed = st->decisions != decisionsBefore ||
                         (in.keys & (ActionBit(Action::Compare) | ActionBit(Action::BeforeNow))) ||
                         in.now < st->compare.noticeUntil || in.now < st->notRejectedUntil || in.noteChanged || in.markedSeen || ModesKeepDrawing(*st) ||
                         ClipAskBusy(&st->clip, in.now);
    IdleBeforePresent(st->clock.paused, st->dragging, changed);
    EndDrawing();
}
