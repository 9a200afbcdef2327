#include "picker/picker.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "catalogue/rejection_log.h"
#include "draw/look.h"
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
#include "platform/text_fit.h"

// ---------------------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------------------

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
        out->height[s] = c == 0 ? 186 : 86 + 100 * ((c + 3) / 4);
        out->top[s] = y;
        y += out->height[s];
    }
    out->top[SKIN_COUNT] = y;
    out->rejectedHeight = out->rejected == 0 ? 160 : 90 + 70 * ((out->rejected + 7) / 8);
    out->contentHeight = y + out->rejectedHeight;
    out->maxScroll = out->contentHeight - VIEW_H > 0 ? out->contentHeight - VIEW_H : 0;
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
    int th = (int)(804.0f / (float)(L.contentHeight + 20) * 804.0f);
    if (th < 20) th = 20;
    *top = BAND_TOP + (int)((float)scrollY / (float)L.maxScroll * (float)(804 - th));
    *height = th;
}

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

// ---------------------------------------------------------------------------------------------------------
// Decisions
// ---------------------------------------------------------------------------------------------------------

// Sets one variant's flag and rewrites the log: what a click does, and what undo and redo do.
static void SetFlag(int s, int v, bool rejected) {
    bad[s][v] = rejected ? 1 : 0;
    SaveBadSkins();
}

// A reject or restore by click or key: made, and remembered so that it can be undone.
static void Decide(PickerState *st, int s, int v, bool rejected) {
    SetFlag(s, v, rejected);
    HistoryRecord(&st->history, s, v, rejected);
    st->decisions++;
}

// An undo (or redo) of `step`: the note or the flag set back (or again), and the focus taken to the variant it
// changed.
static void Revert(PickerState *st, const Step &step, bool undo) {
    if (!NoteStepApply(&notes, &st->history, step, undo)) SetFlag(step.skin, step.slot, undo != (step.rejected != 0));
    FocusOn(&st->focus, step.skin, step.slot);
}

// ---------------------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------------------

namespace {
struct Frame {
    PickerState *st;
    float t;
    Vector2 mouse;
    bool click;
    bool rejectKey;      // X or Delete: the preview under the pointer is rejected as by a click
    bool restoreKey;     // U: the chip under the pointer is restored as by a click
    bool compareKey;     // C: the variant under the pointer joins the compare set or leaves it
    bool noteKey;        // N: the note field opens on the variant under the pointer
    bool noteChanged;    // the note field kept or removed a note
    bool pointerInBand;  // items under the title band neither hover nor take clicks
};
}  // namespace

static bool Hovered(const Frame &fr, int cx, int cy, int half) {
    if (!fr.pointerInBand) return false;
    return CheckCollisionPointRec(fr.mouse, {(float)(cx - half), (float)(cy - half), (float)(2 * half),
                                             (float)(2 * half)});
}

static void SetHover(PickerState *st, int s, int v, float ax, float ay) {
    CopyText(st->hoverText, sizeof st->hoverText, varMeta[s][v].description);
    st->hoverAnchor = {ax, ay};
    st->hoverSkin = s;
    st->hoverSlot = v;
}

// One skin section: header, separator, the previews of the kept variants.
static void PaintSkinSection(const Frame &fr, const Layout &L, int s) {
    const int sy = L.top[s] - fr.st->scrollY;
    const int h = L.height[s];
    if (sy + h < BAND_TOP || sy > SCREEN_H) return;

    ViewText(TextFormat("%s  (%s)", skinMeta[s].name, skinMeta[s].subtitle), 40, sy + 14, 16, {205, 195, 225, 225});
    DrawLine(0, sy + h - 4, SCREEN_W, sy + h - 4, kSeparator);

    for (int k = 0; k < L.count[s]; k++) {
        const int v = L.list[s][k];
        const int cx = PreviewX(k);
        const int cy = PreviewY(sy, k);
        const bool hovered = Hovered(fr, cx, cy, 48);
        const Color disc = hovered ? Color{255, 80, 80, 20} : Color{255, 255, 255, 7};
        DrawCircleV({(float)cx, (float)cy}, 48, disc);
        fr.st->table[s][v]((float)cx, (float)cy, PREVIEW_R, fr.t);
        const int w = ViewMeasureText(varMeta[s][v].label, 12);
        ViewText(varMeta[s][v].label, cx - w / 2, cy + 52, 12, {160, 155, 180, 200});
        PaintCompareBadge(&fr.st->compare, s, v, cx, cy, 48);
        PaintNoteMark(s, v, cx, cy, 48);
        if (hovered) {
            DrawCircleLines(cx, cy, 48, {255, 90, 90, 220});
            SetHover(fr.st, s, v, (float)cx, (float)(cy - 57));
            if (fr.click || fr.rejectKey) Decide(fr.st, s, v, true);
        }
    }
}

// The rejected section: header, separator, and a crossed-out chip per rejected variant.
static void PaintRejectedSection(const Frame &fr, const Layout &L) {
    const int ry = L.top[SKIN_COUNT] - fr.st->scrollY;
    const int h = L.rejectedHeight;
    if (ry + h < BAND_TOP || ry > SCREEN_H) return;

    ViewText("REJECTED  (click to restore)", 40, ry + 14, 16, {225, 140, 140, 225});
    DrawLine(0, ry + h - 2, SCREEN_W, ry + h - 2, kSeparator);
    if (L.rejected == 0) {
        ViewText("(none yet)", 40, ry + 46, 14, {110, 105, 130, 200});
        return;
    }

    int d = 0;  // chip index; flags are read as they stand, so a rejection made above already shows here
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!fr.st->table[s][v] || !bad[s][v]) continue;
            const int cx = ChipColumnX(d % 8);
            const int cy = ChipY(ry, d);
            const bool hovered = Hovered(fr, cx, cy, 32);
            const Color disc = hovered ? Color{120, 255, 120, 25} : Color{255, 255, 255, 6};
            DrawCircleV({(float)cx, (float)cy}, 32, disc);
            fr.st->table[s][v]((float)cx, (float)cy, CHIP_R, fr.t);
            DrawLineEx({(float)(cx - 22), (float)(cy - 22)}, {(float)(cx + 22), (float)(cy + 22)}, 3,
                       {255, 60, 60, 200});
            char label[48];  // the family's first ten bytes, to whole characters, and the label
            const int family = (int)Utf8Fit(skinMeta[s].name, strlen(skinMeta[s].name), 10);
            snprintf(label, sizeof label, "%.*s %s", family, skinMeta[s].name, varMeta[s][v].label);
            const int w = ViewMeasureText(label, 11);
            ViewText(label, cx - w / 2, cy + 34, 11, {170, 165, 190, 200});
            PaintCompareBadge(&fr.st->compare, s, v, cx, cy, 32);
            PaintNoteMark(s, v, cx, cy, 32);
            if (hovered) {
                DrawCircleLines(cx, cy, 32, {120, 255, 120, 220});
                SetHover(fr.st, s, v, (float)cx, (float)(cy - 38));
                if (fr.click || fr.restoreKey) Decide(fr.st, s, v, false);
            }
            d++;
        }
}

// Track, and a thumb whose length shows the share of the content in view.
static void PaintScrollbar(const Layout &L, int scrollY) {
    if (L.contentHeight <= VIEW_H) return;
    DrawRectangle(1490, BAND_TOP, 4, 804, {255, 255, 255, 25});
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

// "paused", small, at the right end of the counter's line.
static void PaintPausedMarker() {
    const int w = ViewMeasureText("paused", 15);
    DrawRectangle(1480 - w - 12, 27, w + 12, 21, {60, 48, 20, 230});
    ViewText("paused", 1480 - w - 6, 30, 15, {250, 215, 120, 255});
}

// The grid in the scroll band: the sections and the rejected chips, the scrollbar, the tooltip.
static void PaintGrid(const Frame &fr, const Layout &L) {
    ViewScissor(0, BAND_TOP, SCREEN_W, 804);
    for (int s = 0; s < SKIN_COUNT; s++) PaintSkinSection(fr, L, s);
    PaintRejectedSection(fr, L);
    ViewScissorEnd();

    PaintScrollbar(L, fr.st->scrollY);
    PaintTooltip(fr.st);
}

// Live designs' notes on the title line: a small marker at its end while families build, and a banner with the last
// failure over the rest of the line (in the title's place: the frame leaves the title out) until the next good build. Nothing at all when the texts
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

// Over the frame: the loupe, which takes the variant under the pointer once Space is held over one and keeps it
// until Space is let go; the paused marker; the help panel; the note field.
static void PaintOverlays(PickerState *st, float t) {
    if (!st->helpOpen && ActionHeld(Action::Loupe) && st->loupeSkin < 0 && st->hoverSkin >= 0) {
        st->loupeSkin = st->hoverSkin;
        st->loupeSlot = st->hoverSlot;
    }
    const SkinDrawFn inLoupe = st->loupeSkin >= 0 ? st->table[st->loupeSkin][st->loupeSlot] : nullptr;
    if (inLoupe) PaintLoupe(st->loupeSkin, st->loupeSlot, inLoupe, t);  // live designs may empty its slot
    if (st->clock.paused) PaintPausedMarker();
    if (st->helpOpen) PaintHelp();
    PaintNoteField(&st->note, t);
}

// ---------------------------------------------------------------------------------------------------------
// Keys and the scrollbar
// ---------------------------------------------------------------------------------------------------------

// This frame's keys. With the help panel open any key or click only closes it (the keys are read all the same, so
// none acts later). Otherwise undo and redo are applied at once, the clock is paused or stepped, the panel opens,
// and the actions are returned for the rest of the frame. While the loupe is open the click is dropped.
static unsigned TakeKeys(PickerState *st, bool *click, double now) {
    if (!ActionHeld(Action::Loupe)) st->loupeSkin = st->loupeSlot = -1;
    const unsigned keys = ReadPressedActions();
    if (st->helpOpen) {
        if (GetKeyPressed() != 0 || *click || IsMouseButtonPressed(MOUSE_BUTTON_RIGHT) ||
            IsMouseButtonPressed(MOUSE_BUTTON_MIDDLE)) {
            st->helpOpen = false;
            SetExitKey(st->compare.open ? KEY_NULL : KEY_ESCAPE);  // Escape quits again, or closes the view under it
        }
        *click = false;
        return 0;
    }

    Step step;
    if ((keys & ActionBit(Action::Undo)) && HistoryUndo(&st->history, &step)) Revert(st, step, true);
    if ((keys & ActionBit(Action::Redo)) && HistoryRedo(&st->history, &step)) Revert(st, step, false);
    if (keys & ActionBit(Action::Pause)) ClockTogglePause(&st->clock, now);
    if (keys & ActionBit(Action::StepBack)) ClockStep(&st->clock, -1.0 / 60.0);
    if (keys & ActionBit(Action::StepForward)) ClockStep(&st->clock, 1.0 / 60.0);
    if (keys & ActionBit(Action::Help)) {
        st->helpOpen = true;
        st->loupeSkin = st->loupeSlot = -1;
        SetExitKey(KEY_NULL);  // Escape closes the panel, not the window
        *click = false;
    }
    if (st->loupeSkin >= 0) *click = false;
    return keys;
}

// A press on the scrollbar (its grab area runs from SCROLLBAR_GRAB_X to the window's edge) is used up there: on
// the thumb it takes the thumb, which the content follows until the button is let go; on the track above or below
// the thumb it pages towards the press.
static int ScrollbarInput(PickerState *st, Frame *fr, const Layout &L) {
    if (L.contentHeight <= VIEW_H || !IsMouseButtonDown(MOUSE_BUTTON_LEFT)) st->dragging = false;
    if (L.contentHeight <= VIEW_H) return st->scrollY;
    const int scrollY = st->scrollY < L.maxScroll ? st->scrollY : L.maxScroll;
    int top, th;
    Thumb(L, scrollY, &top, &th);
    const Vector2 m = fr->mouse;
    if (fr->click && m.x >= SCROLLBAR_GRAB_X && m.x < SCREEN_W && m.y >= BAND_TOP && m.y < SCREEN_H) {
        fr->click = false;
        if (m.y < top) return scrollY - PAGE_STEP;
        if (m.y >= top + th) return scrollY + PAGE_STEP;
        st->dragging = true;
        st->dragGrab = (int)m.y - top;
    }
    if (!st->dragging) return st->scrollY;
    const float share = (m.y - (float)st->dragGrab - (float)BAND_TOP) / (float)(804 - th);
    return (int)floorf(share * (float)L.maxScroll + 0.5f);
}

// ---------------------------------------------------------------------------------------------------------
// The compare set and view
// ---------------------------------------------------------------------------------------------------------

// The compare view's turn at this frame's input, before the grid's. While it is open (or opens or closes now) it
// has the frame: its reject or restore is made as the grid's are, and the grid neither scrolls nor reacts to the
// pointer, the click or the keys; the loupe closes.
static bool CompareFirst(PickerState *st, Frame *fr, unsigned keys) {
    const CompareTurn turn = CompareInput(&st->compare, keys, fr->mouse, fr->click);
    if (st->helpOpen) SetExitKey(KEY_NULL);  // the panel opened as the view closed: Escape closes the panel first
    if (turn.skin >= 0) Decide(st, turn.skin, turn.slot, turn.reject);
    if (!turn.tookFrame) return false;
    fr->click = fr->rejectKey = fr->restoreKey = fr->compareKey = fr->pointerInBand = false;
    st->loupeSkin = st->loupeSlot = -1;
    return true;
}

// C in the grid, once the frame knows what is under the pointer: the variant in the loupe, or else the one under the
// pointer, joins the compare set or leaves it.
static void CompareAfter(PickerState *st, const Frame &fr, double now) {
    if (!fr.compareKey) return;
    if (st->loupeSkin >= 0) CompareToggle(&st->compare, st->loupeSkin, st->loupeSlot, now);
    else if (st->hoverSkin >= 0) CompareToggle(&st->compare, st->hoverSkin, st->hoverSlot, now);
}

// ---------------------------------------------------------------------------------------------------------
// The note field
// ---------------------------------------------------------------------------------------------------------

// The note field's turn, before anything else reads the input. While it is open (or closes now) it has the frame's
// keys and click: nothing else decides, scrolls, opens or reacts to the pointer, and the presses the key latch
// noted are spent here, so none of them acts once it closes. The loupe stays for as long as Space is held.
static bool NoteFirst(PickerState *st, Frame *fr) {
    const NoteTurn turn = NoteFieldInput(&st->note, &st->history, fr->mouse, fr->click);
    fr->noteChanged = turn.changed;
    if (!turn.tookFrame) return false;
    ReadPressedActions();
    if (!ActionHeld(Action::Loupe)) st->loupeSkin = st->loupeSlot = -1;
    fr->click = false;
    st->dragging = false;
    return true;
}

// N, once the frame knows what is under the pointer: the field opens on the variant in the loupe, else the compare
// view's member under the pointer, else the preview or chip under it. Escape then drops the edit; once the field
// closes it quits again, or closes the compare view.
static void NoteAfter(PickerState *st, const Frame &fr) {
    if (!fr.noteKey || st->helpOpen) return;  // the panel opened in this frame has the next
    const int exitAfter = st->compare.open ? KEY_NULL : KEY_ESCAPE;
    if (st->loupeSkin >= 0) {
        NoteFieldStart(&st->note, st->loupeSkin, st->loupeSlot, exitAfter);
    } else if (st->compare.open) {
        const int m = CompareMemberAt(&st->compare, fr.mouse);
        if (m >= 0) NoteFieldStart(&st->note, st->compare.skin[m], st->compare.slot[m], exitAfter);
    } else if (st->hoverSkin >= 0) {
        NoteFieldStart(&st->note, st->hoverSkin, st->hoverSlot, exitAfter);
    }
}

void PickerFrame(PickerState *st) {
    Frame fr;
    fr.st = st;
    const double now = GetTime();
    fr.mouse = GetMousePosition();
    fr.click = TapLatchClick(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));  // also a press raylib missed
    const bool noting = NoteFirst(st, &fr);  // while the note field is open, every key types into it
    const unsigned keys = noting ? 0 : TakeKeys(st, &fr.click, now);
    fr.t = (float)ClockTime(&st->clock, now);  // (float)GetTime() itself until the first pause
    fr.rejectKey = (keys & ActionBit(Action::Reject)) != 0;
    fr.restoreKey = (keys & ActionBit(Action::Restore)) != 0;
    fr.compareKey = (keys & ActionBit(Action::Compare)) != 0;
    fr.noteKey = (keys & ActionBit(Action::Note)) != 0;
    fr.pointerInBand = !noting && fr.mouse.y >= BAND_TOP && fr.mouse.y < SCREEN_H;
    st->hoverText[0] = '\0';
    st->hoverSkin = st->hoverSlot = -1;
    FocusInput(&st->focus, keys, fr.click, &fr.mouse, &st->compare);  // the ring shows: keys act where it is
    const bool comparing = CompareFirst(st, &fr, keys);
    const unsigned decisionsBefore = st->decisions;

    Layout L;
    ComputeLayout(st->table, bad, &L);
    if (!comparing && !noting) {  // the grid scrolls only while it has the frame
        st->scrollY = KeyScroll(st->scrollY, keys, L.maxScroll);
        st->scrollY = ScrollbarInput(st, &fr, L);
        st->scrollY = ScrollUpdate(st->scrollY, L.maxScroll);
    } else if (!comparing && st->scrollY > L.maxScroll) {  // under the note field: back inside a range that shrank
        st->scrollY = L.maxScroll;
    }
    if (st->dragging) fr.pointerInBand = false;  // a held thumb: nothing else reacts to the pointer
    if (!comparing) st->scrollY = FocusGrid(&st->focus, keys, L, st->table, st->scrollY, &fr.mouse, &fr.pointerInBand);
    if (noting) fr.pointerInBand = false;  // the ring may show where it was; nothing reacts to it

    BeginDrawing();
    ClearBackground(kBackground);
    BeginView();
    if (!st->bandBanner || !st->bandBanner[0])  // a banner takes the title's place
        ViewText("SKIN DESIGN PICKER -- click a preview to REJECT it (logged to bad_skins.txt); click a rejected chip "
                 "below to restore it",
                 40, 10, 15, {230, 225, 240, 255});
    const char *counter = TextFormat("%d / %d rejected", L.rejected, totalVariants);
    ViewText(counter, 40, 30, 13, {170, 120, 120, 220});
    PaintCompareCount(&st->compare, counter, now);
    PaintClipStatus(&st->clip, &st->compare, counter, now);
    PaintBandNotes(st);
    PaintSaveNotice();  // only while the log cannot be written

    if (st->compare.open) PaintCompareView(&st->compare, st->table, fr.t, noting ? Vector2{-1, -1} : fr.mouse);
    else PaintGrid(fr, L);
    PaintFocusRing(&st->focus, &st->compare);
    PaintOverlays(st, fr.t);
    EndView();
    CompareAfter(st, fr, now);
    ClipAskInput(&st->clip, keys, &st->compare, st->hoverSkin, st->hoverSlot);
    NoteAfter(st, fr);
    // A decision, a C or an N made while painting shows in the next frame, and so does the end of the set's notice;
    // the open note field's caret blinks, and a clip being made keeps the frames coming.
    const bool changed = st->decisions != decisionsBefore || fr.compareKey || now < st->compare.noticeUntil ||
                         fr.noteChanged || st->note.open || ClipAskBusy(&st->clip, now);
    IdleBeforePresent(st->clock.paused, st->dragging, changed);
    EndDrawing();
}
