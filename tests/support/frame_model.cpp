#include "frame_model.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <random>

#include "catalogue/catalogue.h"
#include "catalogue/seen.h"
#include "picker/compare.h"
#include "picker/key_latch.h"
#include "picker/keys.h"
#include "picker/loupe.h"
#include "picker/note_field.h"
#include "picker/picker.h"
#include "picker/tap_latch.h"
#include "draw/look.h"
#include "drawcheck.h"
#include "named_catalogue.h"
#include "standin.h"

namespace {

// ---------------------------------------------------------------------------------------------------------
// The catalogue the runs show: the full shape with predictable names, every drawing a ring at its centre and radius
// ---------------------------------------------------------------------------------------------------------

void Marker(float cx, float cy, float r, float) { DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4}); }

SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS];

void SetUpCatalogue() {
    memset(bad, 0, sizeof bad);
    memset(skinMeta, 0, sizeof skinMeta);
    memset(varMeta, 0, sizeof varMeta);
    memset(table, 0, sizeof table);
    NameFullCatalogue(table, Marker);
}

// The variants whose drawing changed since the reviewer last saw them, at the start of every run: a few in three
// families and one at the end, so that D has somewhere to go and wraps.
constexpr SkinSlot kRedrawn[] = {{0, 1}, {0, 6}, {2, 3}, {3, 12}, {5, 8}};

// Every drawing seen as drawn, but those of kRedrawn; `on` false: no fingerprints at all.
void SetUpPrints(bool on) {
    memset(drawnPrint, 0, sizeof drawnPrint);
    memset(&seen, 0, sizeof seen);
    if (!on) return;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) seen.print[s][v] = drawnPrint[s][v] = table[s][v] ? 7 : 0;
    for (SkinSlot c : kRedrawn) drawnPrint[c.skin][c.slot] = 8;
}

// The keys the sequences press: every key of the binding table, and one that is bound to nothing.
std::vector<int> KeysToPress() {
    std::vector<int> keys;
    for (int i = 0; i < bindingCount; i++) {
        const Binding &b = bindings[i];
        if ((b.when != Trigger::Press && b.when != Trigger::PressRepeat) || b.key == 0) continue;
        bool known = false;
        for (int k : keys) known = known || k == b.key;
        if (!known) keys.push_back(b.key);
    }
    keys.push_back(KEY_Q);
    return keys;
}

// ---------------------------------------------------------------------------------------------------------
// The model
// ---------------------------------------------------------------------------------------------------------

enum class Overlay { None, Help, Loupe };
const char *OverlayName(Overlay o) {
    return o == Overlay::Help ? "the help panel" : o == Overlay::Loupe ? "the loupe" : "none";
}

struct Change {
    int skin, slot;
    bool rejected;
    bool note = false;          // a note kept or removed: its texts before and after, and its number in the run
    std::string before, after;
    unsigned edit = 0;
    Change(int s, int v, bool r) : skin(s), slot(v), rejected(r) {}
};

struct Model {
    bool rejected[SKIN_COUNT][VARIANT_SLOTS] = {};
    std::vector<Change> undo, redo;
    Overlay overlay = Overlay::None;
    int loupeSkin = -1, loupeSlot = -1;
    bool paused = false;
    std::vector<Change> compare;  // the compare set in the order added (`rejected` unused)
    bool compareOpen = false;     // the compare view shows; the help panel may show over it
    double noticeUntil = 0.0;     // window time until which the counter's line says the set is full
    int scrollY = 0;        // as the last frame left it (the frame's own, checked against the range)
    bool dragging = false;  // the frame's own, checked against when a drag may start and go on
    bool leftDown = false;
    bool ringAllowed = false;  // a Tab came since the pointer last moved or clicked: the focus ring may show
    bool gridPlaced = false;   // a Tab in the grid placed its focus
    int member = 0;            // the compare view's focused member
    bool viewSeen = false;     // the view was open at the last frame's start
    int lastX = -1, lastY = -1;
    std::string notes[SKIN_COUNT][VARIANT_SLOTS];
    bool noteOpen = false;     // the note field is open on noteSkin/noteSlot with noteText in it
    int noteSkin = -1, noteSlot = -1;
    std::string noteText;
    unsigned noteEdits = 0;    // note steps recorded so far
    KeyIn carried = {};        // a press the key latch held over from the last frame, as a chord with its modifiers
    bool changed[SKIN_COUNT][VARIANT_SLOTS] = {};  // the drawing changed since the reviewer saw it: marked
    int ringSkin = -1, ringSlot = -1;  // the grid item the focus ring was on at the last frame; -1: none
};

int CountChanged(const Model &m) {
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) n += m.changed[s][v];
    return n;
}

// Where things are for a set: sections of four previews a row, a rejected section of eight chips a row.
struct Places {
    int top[SKIN_COUNT + 1];
    int kept[SKIN_COUNT][VARIANT_SLOTS], count[SKIN_COUNT];
    int chipSkin[SKIN_COUNT * VARIANT_SLOTS], chipSlot[SKIN_COUNT * VARIANT_SLOTS], chips;
    int maxScroll;
    bool scrolls;  // content taller than the view
};

Places Place(const Model &m) {
    Places p{};
    int y = 56;
    for (int s = 0; s < SKIN_COUNT; s++) {
        p.top[s] = y;
        for (int v = 0; v < kFullCatalogueShape[s]; v++) {
            if (m.rejected[s][v]) {
                p.chipSkin[p.chips] = s;
                p.chipSlot[p.chips++] = v;
            } else {
                p.kept[s][p.count[s]++] = v;
            }
        }
        y += p.count[s] == 0 ? 186 : 86 + 100 * ((p.count[s] + 3) / 4);
    }
    p.top[SKIN_COUNT] = y;
    const int content = y + (p.chips == 0 ? 160 : 90 + 70 * ((p.chips + 7) / 8));
    p.scrolls = content > 840;
    p.maxScroll = p.scrolls ? content - 840 : 0;
    return p;
}

bool Inside(int x, int y, int cx, int cy, int half) {
    return x >= cx - half && x < cx + half && y >= cy - half && y < cy + half;
}

// The preview (chip false) or chip (chip true) under the pointer, if any.
bool Under(const Places &p, int scrollY, int x, int y, int *skin, int *slot, bool *chip) {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int k = 0; k < p.count[s]; k++)
            if (Inside(x, y, 367 + 315 * (k % 4), p.top[s] - scrollY + 66 + 100 * (k / 4), 48)) {
                *skin = s, *slot = p.kept[s][k], *chip = false;
                return true;
            }
    for (int d = 0; d < p.chips; d++)
        if (Inside(x, y, 367 + 145 * (d % 8), p.top[SKIN_COUNT] - scrollY + 60 + 70 * (d / 8), 32)) {
            *skin = p.chipSkin[d], *slot = p.chipSlot[d], *chip = true;
            return true;
        }
    return false;
}

std::string LogBytes(const Model &m) {
    std::string out =
        "# bad_skins.txt \xE2\x80\x94 rejected skin-idea picks (auto-generated by tallyloom.exe)\n"
        "# skin_index variant_index  skin_name  variant_label\n";
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (m.rejected[s][v]) {
                char line[64];
                snprintf(line, sizeof line, "%d %d  Skin%d V%d\n", s, v, s, v);
                out += line;
            }
    return out;
}

std::string NotesBytes(const Model &m) {
    std::string out = "# notes on skin variants, kept beside the rejection log (auto-generated; one line a note)\n"
                      "# skin_index variant_index<TAB>note, with \\\\ \\t \\n for a backslash, a tab, a line feed\n";
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (!m.notes[s][v].empty()) out += std::to_string(s) + " " + std::to_string(v) + "\t" + m.notes[s][v] + "\n";
    return out;
}

std::string ReadLog(const char *name = "bad_skins.txt") {
    FILE *f = fopen(name, "r");  // text mode: the lines as the program wrote them, on every system
    if (!f) return "<missing>";
    std::string bytes;
    for (int c; (c = fgetc(f)) != EOF;) bytes += (char)c;
    fclose(f);
    return bytes;
}

// How each key of the frame arrives in this run: presses are noted by the latch only where it is installed.
unsigned char Arrives(const KeyIn &k, bool latched) {
    if (k.how == RAYLIB || k.how == BOTH) return latched ? BOTH : RAYLIB;
    return k.how;
}

// The actions the frame's keys ask for: a press acts with the modifiers it was made with (a chord's own, else
// those held), a repeat only for a repeating key with the modifiers held; a chord reaches nothing without the latch.
unsigned AskedActions(const FrameIn &in, bool latched) {
    const unsigned held = ((in.held & HELD_CTRL) ? MOD_CTRL : 0) | ((in.held & HELD_SHIFT) ? MOD_SHIFT : 0);
    unsigned out = 0;
    for (int i = 0; i < bindingCount; i++) {
        const Binding &b = bindings[i];
        if (b.when != Trigger::Press && b.when != Trigger::PressRepeat) continue;
        if (b.key == 0) {
            if (in.question && b.ch == '?') out |= ActionBit(b.action);
            continue;
        }
        for (const KeyIn &k : in.keys) {
            if (k.key != b.key) continue;
            const unsigned char how = Arrives(k, latched);
            if (how == CHORD && !latched) continue;
            const unsigned mods = how == CHORD ? k.mods : held;
            if (how == REPEAT ? b.when == Trigger::PressRepeat && mods == b.mods : mods == b.mods)
                out |= ActionBit(b.action);
        }
    }
    return out;
}

// What the latch holds of a frame for the next: N pressed through it while nothing takes the keys holds the press
// the latch saw after it in the same frame, with the modifiers it was made with, for the field N opens.
KeyIn HeldAfterNote(const Model &m, const FrameIn &in, bool latched) {
    if (!latched || m.noteOpen || m.overlay == Overlay::Help) return {};
    const unsigned char held = ((in.held & HELD_CTRL) ? MOD_CTRL : 0) | ((in.held & HELD_SHIFT) ? MOD_SHIFT : 0);
    auto viaLatch = [&](const KeyIn &k) {
        const unsigned char how = Arrives(k, latched);
        return k.key > 0 && k.key < 512 && (how == BOTH || how == CHORD);
    };
    auto mods = [&](const KeyIn &k) { return Arrives(k, latched) == CHORD ? k.mods : held; };
    const KeyIn &n = in.keys[0], &next = in.keys[1];
    if (!viaLatch(n) || n.key != KEY_N || mods(n) != MOD_NONE || !viaLatch(next)) return {};
    return {next.key, CHORD, mods(next)};
}

// ---------------------------------------------------------------------------------------------------------
// One frame: the input to the stand-in and the latches, the model's step, the real frame, the checks
// ---------------------------------------------------------------------------------------------------------

// Modifiers as the window system passes them with an event.
int WindowMods(bool ctrl, bool shift) { return (ctrl ? KEY_LATCH_MOD_CONTROL : 0) | (shift ? KEY_LATCH_MOD_SHIFT : 0); }

void Feed(const FrameIn &in, bool latched, bool wasDown) {
    ScriptedInput &io = Input();
    io.time += 1.0 / 60.0;
    io.mouse = {(float)in.x, (float)in.y};
    io.leftPressed = in.click == PRESS;
    io.leftDown = in.click == PRESS || (in.held & HELD_LEFT);
    io.rightPressed = in.click == RIGHT;
    io.wheel = (float)in.wheel;
    memset(io.keyDown, 0, sizeof io.keyDown);
    memset(io.keyPressed, 0, sizeof io.keyPressed);
    memset(io.keyQueued, 0, sizeof io.keyQueued);
    memset(io.keyRepeat, 0, sizeof io.keyRepeat);
    memset(io.typed, 0, sizeof io.typed);
    io.keyDown[KEY_SPACE] = in.held & HELD_SPACE;
    io.keyDown[KEY_UP] = in.held & HELD_UP;
    io.keyDown[KEY_DOWN] = in.held & HELD_DOWN;
    io.keyDown[KEY_LEFT_CONTROL] = in.held & HELD_CTRL;
    io.keyDown[KEY_LEFT_SHIFT] = in.held & HELD_SHIFT;
    if (in.question) io.typed[0] = '?';

    const int heldMods = WindowMods((in.held & HELD_CTRL) != 0, (in.held & HELD_SHIFT) != 0);
    for (const KeyIn &k : in.keys) {
        if (k.key <= 0 || k.key >= 512) continue;
        switch (Arrives(k, latched)) {
        case RAYLIB:
            io.keyPressed[k.key] = io.keyDown[k.key] = true;
            break;
        case BOTH:
            io.keyPressed[k.key] = io.keyDown[k.key] = true;
            KeyLatchEvent(k.key, KEY_LATCH_PRESS, heldMods);
            break;
        case CHORD:
            io.keyQueued[k.key] = true;
            if (!latched) break;
            KeyLatchEvent(k.key, KEY_LATCH_PRESS, WindowMods((k.mods & MOD_CTRL) != 0, (k.mods & MOD_SHIFT) != 0));
            KeyLatchEvent(k.key, KEY_LATCH_RELEASE, 0);
            break;
        default:
            io.keyDown[k.key] = io.keyRepeat[k.key] = true;
            if (latched) KeyLatchEvent(k.key, KEY_LATCH_REPEAT, heldMods);
        }
    }
    if (!latched) return;
    if (wasDown && !io.leftDown) TapLatchEvent(TAP_BUTTON_LEFT, TAP_ACTION_RELEASE);
    if (in.click == PRESS || in.click == TAP) TapLatchEvent(TAP_BUTTON_LEFT, TAP_ACTION_PRESS);
    if (in.click == TAP) TapLatchEvent(TAP_BUTTON_LEFT, TAP_ACTION_RELEASE);
}

bool HasText(const std::vector<Call> &calls, const char *text) {
    for (const Call &c : calls)
        if (c.op == Op::Text && c.text == text) return true;
    return false;
}

// A change made by the model as the frame makes it: the flag, and the step to undo it. The variant is seen.
void Decide(Model &m, int s, int v, bool rejected) {
    m.rejected[s][v] = rejected;
    m.changed[s][v] = false;
    m.undo.push_back({s, v, rejected});
    m.redo.clear();
}

// The note field's turn while it is open: '?' is the one character the sequences type; Escape drops the edit,
// Enter or a click outside the field keeps it, as one step when it changes the note. True when the notes file is
// written.
bool NoteTurn(Model &m, const FrameIn &in, bool click, const KeyIn &carried) {
    if (in.question && m.noteText.size() < NOTE_MAX) m.noteText += '?';
    bool escape = carried.key == KEY_ESCAPE, enter = carried.key == KEY_ENTER;  // then raylib's key queue: every
    for (const KeyIn &k : in.keys) {                                             // press, chords included
        if (k.how == REPEAT) continue;
        escape = escape || k.key == KEY_ESCAPE;
        enter = enter || k.key == KEY_ENTER;
    }
    const Rectangle box = NoteFieldBox();
    const bool outside = !(in.x >= box.x && in.x < box.x + box.width && in.y >= box.y && in.y < box.y + box.height);
    if (escape) {
        m.noteOpen = false;
        return false;
    }
    if (!enter && !(click && outside)) return false;
    m.noteOpen = false;
    std::string &note = m.notes[m.noteSkin][m.noteSlot];
    if (note == m.noteText) return false;
    Change c{m.noteSkin, m.noteSlot, false};
    c.note = true;
    c.before = note;
    c.after = m.noteText;
    c.edit = m.noteEdits++;
    if (c.edit >= (unsigned)HISTORY_NOTE_EDITS)  // the oldest steps up to the one whose texts this one's replace go
        for (size_t i = 0; i < m.undo.size(); i++)
            if (m.undo[i].note && m.undo[i].edit == c.edit - HISTORY_NOTE_EDITS) {
                m.undo.erase(m.undo.begin(), m.undo.begin() + (long)i + 1);
                break;
            }
    m.undo.push_back(c);
    m.redo.clear();
    note = m.noteText;
    m.changed[m.noteSkin][m.noteSlot] = false;
    return true;
}

void OpenNote(Model &m, int s, int v) {
    m.noteOpen = true;
    m.noteSkin = s;
    m.noteSlot = v;
    m.noteText = m.notes[s][v];
}

// C on a variant: out of the set if in it, else in at the end while fewer than four are in, else the notice.
void ToggleCompare(Model &m, int s, int v, double now) {
    for (size_t i = 0; i < m.compare.size(); i++)
        if (m.compare[i].skin == s && m.compare[i].slot == v) {
            m.compare.erase(m.compare.begin() + (long)i);
            return;
        }
    if (m.compare.size() == COMPARE_MAX) m.noticeUntil = now + COMPARE_NOTICE_SECONDS;
    else m.compare.push_back({s, v, false});
}

// The member whose disc's square holds the pointer in the open view, or -1 (the cells as the view lays them out).
int MemberAt(const Model &m, int x, int y) {
    CompareCell cells[COMPARE_MAX];
    CompareCells((int)m.compare.size(), cells);
    for (int i = 0; i < (int)m.compare.size(); i++) {
        const float d = (float)cells[i].disc;
        if (x >= cells[i].cx - d && x < cells[i].cx + d && y >= cells[i].cy - d && y < cells[i].cy + d) return i;
    }
    return -1;
}

// What the frame painted of the focus ring and the hover outline: how many, where, and the ring's radius.
struct Seen {
    int rings = 0, outlines = 0;
    Vector2 ring = {0, 0}, outline = {0, 0};
    float ringR = 0.0f;
};

Seen Look(const std::vector<Call> &calls) {
    Seen out;
    for (const Call &c : calls) {
        if (c.op == Op::Ring && c.ncol == 1 && c.col[0].r == 250 && c.col[0].g == 215 && c.col[0].b == 120) {
            out.rings++;
            out.ring = {c.f[0], c.f[1]};
            out.ringR = c.f[3];
        }
        const bool hoverColour = c.ncol == 1 && c.col[0].a == 220 &&
                                 ((c.col[0].r == 255 && c.col[0].g == 90) || (c.col[0].r == 120 && c.col[0].g == 255));
        if (c.op == Op::CircleLines && hoverColour) {
            out.outlines++;
            out.outline = {c.f[0], c.f[1]};
        }
    }
    return out;
}

// What the modes and the window's keys leave of a frame's input, as the frame's own input stage does.
struct Turn {
    bool click = false;
    unsigned actions = 0;     // the commands asked for; none while the note field or the help panel has the keys
    bool noting = false;      // the note field had the frame
    bool swallowed = false;   // the help panel had it
    bool tabbed = false;      // a Tab for the focus (none while the loupe shows)
    bool wrote = false, notesWrote = false;
    Change changed{-1, -1, false};  // the variant undo or redo changed last
};

// Undo (or redo) of the last step (or the last undone), when there is one.
void Revert(Model &m, bool undo, Turn *t) {
    std::vector<Change> &from = undo ? m.undo : m.redo, &to = undo ? m.redo : m.undo;
    if (from.empty()) return;
    const Change c = from.back();
    from.pop_back();
    if (c.note) m.notes[c.skin][c.slot] = undo ? c.before : c.after;
    else m.rejected[c.skin][c.slot] = undo ? !c.rejected : c.rejected;
    to.push_back(c);
    t->changed = c;
    m.changed[c.skin][c.slot] = false;
    (c.note ? t->notesWrote : t->wrote) = true;
}

// The modes topmost first (the note field takes every key and the click, the help panel closes on any), then the
// window's own keys: undo and redo, the pause, Tab, the help panel; the loupe takes the click and the Tab. A press
// the latch held over from the last frame is read first; one it holds now waits for the next.
void TakeInput(Model &m, const FrameIn &in, bool latched, Turn *t) {
    t->click = in.click == PRESS || (in.click == TAP && latched);
    const KeyIn carried = m.carried;
    m.carried = HeldAfterNote(m, in, latched);
    FrameIn asRead = in, carriedIn = {};  // this frame's keys as the frame reads them, and the one held over
    if (m.carried.key) asRead.keys[1] = {};
    carriedIn.keys[0] = carried;
    bool anyKey = carried.key != 0;  // what raylib's key queue holds: every press, chords included
    for (const KeyIn &k : in.keys) anyKey = anyKey || (k.key > 0 && k.key < 512 && k.how != REPEAT);
    t->noting = m.noteOpen;
    t->swallowed = !t->noting && m.overlay == Overlay::Help;
    if (t->noting) {
        t->notesWrote = NoteTurn(m, in, t->click, carried);
        t->click = false;
        return;
    }
    if (t->swallowed) {
        if (anyKey || t->click || in.click == RIGHT) m.overlay = Overlay::None;
        t->click = false;
        return;
    }
    t->actions = AskedActions(asRead, latched) | AskedActions(carriedIn, latched);
    if (t->actions & ActionBit(Action::Undo)) Revert(m, true, t);
    if (t->actions & ActionBit(Action::Redo)) Revert(m, false, t);
    if (t->actions & ActionBit(Action::Pause)) m.paused = !m.paused;
    t->tabbed = (t->actions & (ActionBit(Action::FocusNext) | ActionBit(Action::FocusPrevious))) != 0;
    if (t->actions & ActionBit(Action::Help)) {
        m.overlay = Overlay::Help;
        t->click = false;
    }
    if (m.overlay == Overlay::Loupe) t->click = t->tabbed = false;  // the loupe's variant is the one keys act on
}

// The compare view's turn: Enter opens it over two or more; while it is open Enter or Escape closes it, and C, a
// click, X or U act on the member at (x, y). True when it has the frame (it was open, or opens now); the loupe
// then closes.
bool CompareTurn(Model &m, unsigned actions, bool click, int x, int y, bool *wrote) {
    const bool takes = m.compareOpen || ((actions & ActionBit(Action::CompareView)) && m.compare.size() >= 2);
    if (!m.compareOpen) {
        m.compareOpen = takes;
    } else if (actions & (ActionBit(Action::CompareView) | ActionBit(Action::Close))) {
        m.compareOpen = false;
    } else if (const int at = MemberAt(m, x, y); at >= 0) {
        const int ms = m.compare[at].skin, mv = m.compare[at].slot;
        if (actions & ActionBit(Action::Compare)) {
            m.compare.erase(m.compare.begin() + at);
            if (m.compare.size() < 2) m.compareOpen = false;
        } else if (!m.rejected[ms][mv] && (click || (actions & ActionBit(Action::Reject)))) {
            Decide(m, ms, mv, true);
            *wrote = true;
        } else if (m.rejected[ms][mv] && (click || (actions & ActionBit(Action::Restore)))) {
            Decide(m, ms, mv, false);
            *wrote = true;
        }
    }
    if (takes && m.overlay == Overlay::Loupe) m.overlay = Overlay::None;
    return takes;
}

// One frame through the model and the picker; "" or what disagreed.
std::string StepFrame(Model &m, PickerState *st, const FrameIn &in, bool latched) {
    const unsigned paging = ActionBit(Action::PageUp) | ActionBit(Action::PageDown) | ActionBit(Action::Top) |
                            ActionBit(Action::Bottom);
    Feed(in, latched, m.leftDown);
    m.leftDown = Input().leftDown;

    // The frame itself, first: where its focus ring shows decides which item the keys act on.
    ClearCalls();
    PickerFrame(st);
    const std::vector<Call> &calls = Calls();
    const Seen seen = Look(calls);
    const int rings = seen.rings, outlines = seen.outlines;
    const Vector2 ring = seen.ring, outline = seen.outline;
    const float ringR = seen.ringR;

    // 1. The modes' turns at the keys, and the window's own keys: before anything is laid out.
    const bool space = in.held & HELD_SPACE;
    if (m.overlay == Overlay::Loupe && !space) m.overlay = Overlay::None;
    Turn turn;
    TakeInput(m, in, latched, &turn);
    bool click = turn.click, wrote = turn.wrote, notesWrote = turn.notesWrote;
    const unsigned actions = turn.actions;
    const bool noting = turn.noting, swallowed = turn.swallowed, tabbed = turn.tabbed;
    const int changedSkin = turn.changed.skin, changedSlot = turn.changed.slot;
    // D and Shift+D: the ring to the next or previous changed variant, as Tab moves it, when the grid has the frame,
    // the loupe is closed, no Tab came with them and a drawing changed.
    const int seekStep = ((actions & ActionBit(Action::NextChanged)) ? 1 : 0) -
                         ((actions & ActionBit(Action::PreviousChanged)) ? 1 : 0);
    const bool viewWillTake = m.compareOpen || ((actions & ActionBit(Action::CompareView)) && m.compare.size() >= 2);
    const bool sought = seekStep != 0 && !tabbed && m.overlay != Overlay::Loupe && !viewWillTake && CountChanged(m) > 0;

    // The pointer moved or a click hides the focus ring; a Tab shows it.
    const bool moved = in.x != m.lastX || in.y != m.lastY;
    m.lastX = in.x;
    m.lastY = in.y;
    if (moved || click) m.ringAllowed = false;
    const int fromSkin = moved || click ? -1 : changedSkin >= 0 ? changedSkin : m.ringSkin;  // where D starts
    const int fromSlot = changedSkin >= 0 ? changedSlot : m.ringSlot;
    const bool ringWas = m.ringAllowed;
    const bool viewOpens = !m.compareOpen && (actions & ActionBit(Action::CompareView)) && m.compare.size() >= 2;
    if (tabbed && !viewOpens) m.ringAllowed = true;  // in the frame the view opens in, neither takes the Tab
    if (sought) m.ringAllowed = true;

    // In the open view Tab shows the ring (on the member under the pointer) or moves it, stopping at the ends; the
    // member focused first is the first.
    const bool opened = m.compareOpen && !m.viewSeen;
    m.viewSeen = m.compareOpen;
    const bool viewRing = m.compareOpen && m.ringAllowed;
    CompareCell cells[COMPARE_MAX];
    CompareCells((int)m.compare.size(), cells);
    if (m.compareOpen) {
        if (opened) m.member = 0;
        const int step = ((actions & ActionBit(Action::FocusNext)) ? 1 : 0) -
                         ((actions & ActionBit(Action::FocusPrevious)) ? 1 : 0);
        if (tabbed && !ringWas && MemberAt(m, in.x, in.y) >= 0) m.member = MemberAt(m, in.x, in.y);
        else if (tabbed && ringWas) m.member += step;
        m.member = std::max(0, std::min(m.member, (int)m.compare.size() - 1));
    }

    // One active item: at most one ring, inside the band, shown only after a Tab that no pointer use followed, and
    // the hover outline only on its item while it shows.
    if (rings > 1) return std::to_string(rings) + " focus rings";
    if (outlines > 1) return std::to_string(outlines) + " hover outlines";
    if (rings == 1 && outlines == 1 && (outline.x != ring.x || outline.y != ring.y))
        return "the ring and the hover outline on two items";
    if (rings == 1 && !m.ringAllowed) return "a focus ring with no Tab since the pointer moved";
    if (rings == 1 && (ring.y - ringR < 56 || ring.y + ringR > 860)) return "the focus ring outside the band";
    const bool focused = rings == 1;  // the keys act on the ring's item
    const int ax = focused ? (int)ring.x : in.x, ay = focused ? (int)ring.y : in.y;
    const int vx = viewRing ? (int)cells[m.member].cx : in.x;  // the same in the view
    const int vy = viewRing ? (int)cells[m.member].cy : in.y;

    // The compare view's turn, before the grid's: while it is open (or opens or closes now) the grid takes no input.
    const double now = Input().time;
    const bool viewTakes = CompareTurn(m, actions, click, vx, vy, &wrote);
    if (viewTakes) click = false;
    if (viewTakes && m.compareOpen && (actions & ActionBit(Action::MarkSeen)) && MemberAt(m, vx, vy) >= 0)
        m.changed[m.compare[MemberAt(m, vx, vy)].skin][m.compare[MemberAt(m, vx, vy)].slot] = false;  // M
    const Places p = Place(m);
    int counted = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < kFullCatalogueShape[s]; v++) counted += m.rejected[s][v];

    // 3. Scrolling: the frame's offset, within the range of the layout it drew; unmoved without scrolling input,
    //    and while the compare view has the frame.
    const int before = m.scrollY;
    const bool wasDragging = m.dragging;
    m.scrollY = st->scrollY;
    m.dragging = st->dragging;
    if (viewTakes && (m.scrollY != before || m.dragging != wasDragging))
        return "the grid scrolled under the compare view";
    if (noting && !viewTakes && (m.scrollY != std::min(before, p.maxScroll) || m.dragging))
        return "the grid scrolled under the note field";
    if (swallowed && !viewTakes && (m.scrollY != std::min(before, p.maxScroll) || m.dragging))
        return "the grid scrolled under the help panel";
    if (!viewTakes && (m.scrollY < 0 || m.scrollY > p.maxScroll))
        return "scroll " + std::to_string(m.scrollY) + " outside 0.." + std::to_string(p.maxScroll);
    const bool onBar = in.x >= SCROLLBAR_GRAB_X && in.x < 1500 && in.y >= 56 && in.y < 860;
    const bool barTaken = click && p.scrolls && onBar && !viewTakes;  // the scrollbar uses the click up
    if (barTaken) click = false;
    const bool userScrolled = in.wheel != 0 || (in.held & (HELD_UP | HELD_DOWN)) || (actions & paging) ||
                              barTaken || wasDragging || m.dragging;
    const bool scrolled = userScrolled || focused;  // the focus scrolls itself into view
    const int still = before < p.maxScroll ? before : p.maxScroll;
    if (!viewTakes && !scrolled && m.scrollY != still)
        return "scroll moved from " + std::to_string(before) + " to " + std::to_string(m.scrollY) + " with no input";
    if (!viewTakes && m.dragging && !barTaken && !(wasDragging && m.leftDown))
        return "the thumb is held with no press on it";

    // 4. The decision under the pointer, with the layout drawn and the offset it was drawn at.
    int s = -1, v = -1;
    bool chip = false;
    const bool hovered = !viewTakes && (focused || (in.y >= 56 && in.y < 860 && !m.dragging)) &&
                         Under(p, m.scrollY, ax, ay, &s, &v, &chip);
    if (focused && !viewTakes && !hovered) return "the focus ring on no item";
    if ((tabbed || sought) && !viewTakes && !focused) return "Tab or D showed no focus ring in the grid";
    if ((tabbed || sought) && !viewTakes) m.gridPlaced = true;
    if (sought && !(hovered && m.changed[s][v])) return "D put the ring on a variant whose drawing did not change";
    if (sought && fromSkin >= 0) {
        // From the ring's variant of the last frame (or the one undo or redo changed), on in reading order.
        std::vector<SkinSlot> order;
        for (int fs = 0; fs < SKIN_COUNT; fs++)
            for (int k = 0; k < p.count[fs]; k++) order.push_back({fs, p.kept[fs][k]});
        for (int d = 0; d < p.chips; d++) order.push_back({p.chipSkin[d], p.chipSlot[d]});
        const int n = (int)order.size();
        int at = -1;
        for (int i = 0; i < n; i++)
            if (order[i].skin == fromSkin && order[i].slot == fromSlot) at = i;
        for (int i = 0; at >= 0 && i < n; i++) {
            at = (at + seekStep + n) % n;
            if (!m.changed[order[at].skin][order[at].slot]) continue;
            if (order[at].skin != s || order[at].slot != v)
                return "D went to " + std::to_string(s) + "." + std::to_string(v) + ", not to the next changed, " +
                       std::to_string(order[at].skin) + "." + std::to_string(order[at].slot);
            break;
        }
    }
    if (!viewTakes && !m.gridPlaced) m.ringAllowed = false;  // a ring of the view's that the grid cannot show
    if (m.compareOpen && viewTakes && focused && MemberAt(m, (int)ring.x, (int)ring.y) < 0)
        return "the focus ring on no member";
    if (m.compareOpen && viewTakes && !viewRing && focused) return "a focus ring in the view with no Tab";
    if (focused && !viewTakes && changedSkin >= 0 && !tabbed && !sought && !userScrolled && (s != changedSkin || v != changedSlot))
        return "undo or redo left the focus off the variant it changed";
    const unsigned gridKeys = viewTakes ? 0 : actions;
    if (m.overlay == Overlay::None && space && hovered && !noting) {
        m.overlay = Overlay::Loupe;
        m.loupeSkin = s;
        m.loupeSlot = v;
    }
    // A click decides under the pointer; X, Delete and U on the loupe's variant while it shows, else on that one.
    const bool inLoupe = m.overlay == Overlay::Loupe;
    const int ts = inLoupe ? m.loupeSkin : hovered ? s : -1, tv = inLoupe ? m.loupeSlot : v;
    if (hovered && click) {
        Decide(m, s, v, !chip);
        wrote = true;
    } else if (ts >= 0 && !m.rejected[ts][tv] && (gridKeys & ActionBit(Action::Reject))) {
        Decide(m, ts, tv, true);
        wrote = true;
    } else if (ts >= 0 && m.rejected[ts][tv] && (gridKeys & ActionBit(Action::Restore))) {
        Decide(m, ts, tv, false);
        wrote = true;
    }
    if (!(hovered && click) && ts >= 0 && (gridKeys & ActionBit(Action::MarkSeen))) m.changed[ts][tv] = false;  // M
    // The counter's line as painted, before C in the grid takes its turn (the loupe's variant, else the hovered).
    char compareLine[256] = "";
    if (!m.compare.empty() || now < m.noticeUntil) {
        const char *status = m.compareOpen ? "click a member to reject or restore it, C takes it out, Enter or "
                                             "Escape goes back"
                             : m.compare.size() < 2 ? "C over another adds it"
                                                    : "Enter shows them side by side";
        snprintf(compareLine, sizeof compareLine, "compare: %d -- %s", (int)m.compare.size(), status);
    }
    const bool noticeShows = now < m.noticeUntil;
    if (gridKeys & ActionBit(Action::Compare)) {
        if (m.overlay == Overlay::Loupe) ToggleCompare(m, m.loupeSkin, m.loupeSlot, now);
        else if (hovered) ToggleCompare(m, s, v, now);
    }
    // N, after everything else: the loupe's variant, else the view's member under the pointer (or the ring), else
    // the grid's. The field shows from the next frame.
    const bool noteShows = noting && m.noteOpen;
    if ((actions & ActionBit(Action::Note)) && m.overlay != Overlay::Help) {
        if (m.overlay == Overlay::Loupe) OpenNote(m, m.loupeSkin, m.loupeSlot);
        else if (m.compareOpen && MemberAt(m, vx, vy) >= 0)
            OpenNote(m, m.compare[MemberAt(m, vx, vy)].skin, m.compare[MemberAt(m, vx, vy)].slot);
        else if (!m.compareOpen && !viewTakes && hovered) OpenNote(m, s, v);
    }

    // 5. What was written and what shows.
    const std::string log = ReadLog();
    remove("bad_skins.txt");
    const std::string notesFile = ReadLog(kNotesName);
    remove(kNotesName);
    if (noting && log != "<missing>") return "the log was written while the note field was open";
    if (notesWrote && notesFile != NotesBytes(m))
        return "the notes file reads\n" + notesFile + "where the model has\n" + NotesBytes(m);
    if (!notesWrote && notesFile != "<missing>") return "the notes file was written with no note changed";
    const std::string fieldTitle = "Note on Skin" + std::to_string(m.noteSkin) + " V" + std::to_string(m.noteSlot);
    if (noteShows != HasText(calls, fieldTitle.c_str()))
        return noteShows ? "the open note field does not show" : "a note field shows that the model has closed";
    if (swallowed && log != "<missing>") return "the log was written while the help panel was open";
    if (wrote && log != LogBytes(m)) return "the log reads\n" + log + "where the model has\n" + LogBytes(m);
    if (!wrote && log != "<missing>") return "the log was written with nothing changed";
    char counter[128];
    snprintf(counter, sizeof counter, "%d / %d rejected", counted, totalVariants);
    if (CountChanged(m) > 0)
        snprintf(counter + strlen(counter), sizeof counter - strlen(counter), ", %d changed since the last review",
                 CountChanged(m));
    if (!HasText(calls, counter)) return std::string("no \"") + counter + "\"";
    const bool helpShows = HasText(calls, "Keys and clicks");
    bool loupeShows = false;
    for (const Call &c : calls) loupeShows = loupeShows || (c.op == Op::Ring && c.f[3] == LOUPE_R);
    if (helpShows && loupeShows) return "the help panel and the loupe show at once";
    const Overlay shows = helpShows ? Overlay::Help : loupeShows ? Overlay::Loupe : Overlay::None;
    if (shows != m.overlay)
        return std::string("shows ") + OverlayName(shows) + ", the model has " + OverlayName(m.overlay);
    if (m.overlay == Overlay::Loupe && (st->loupeSkin != m.loupeSkin || st->loupeSlot != m.loupeSlot))
        return "the loupe holds " + std::to_string(st->loupeSkin) + " " + std::to_string(st->loupeSlot) +
               ", the model " + std::to_string(m.loupeSkin) + " " + std::to_string(m.loupeSlot);
    if (compareLine[0] && !HasText(calls, compareLine)) return std::string("no \"") + compareLine + "\"";
    if (!compareLine[0]) {
        for (const Call &c : calls)
            if (c.op == Op::Text && c.text.compare(0, 9, "compare: ") == 0)
                return "\"" + c.text + "\" with the set empty";
    }
    char holds[32];
    snprintf(holds, sizeof holds, "compare holds %d", COMPARE_MAX);
    if (HasText(calls, holds) != noticeShows)
        return noticeShows ? "no notice that the set is full" : "a notice too many";
    if (loupeShows && m.compareOpen) return "the loupe shows over the compare view";
    if ((Input().exitKey == KEY_NULL) != (m.overlay == Overlay::Help || m.compareOpen || m.noteOpen))
        return "Escape quits while the help panel, the compare view or the note field is open, or it does not quit "
               "with none";
    if (HasText(calls, "paused") != m.paused)
        return m.paused ? "no \"paused\" while paused" : "\"paused\" while running";
    // Every changed mark in the grid (laid out as the frame began) on a variant whose drawing changed and that nothing
    // since took the mark from.
    const Places &after = p;
    for (const Call &c : calls) {
        if (c.op != Op::Triangle || c.ncol != 1 || !SameColor(c.col[0], kChangedMark) || m.compareOpen) continue;
        const float half = (c.f[4] - c.f[2]) / 2.0f;
        const float d = 0.7071f * (half > 5.5f ? 48.0f : 32.0f);
        const int cx = (int)lroundf(c.f[0] + d), cy = (int)lroundf(c.f[3] - 0.85f * half - d);
        int ms, mv;
        bool mchip;
        if (!Under(after, m.scrollY, cx, cy, &ms, &mv, &mchip) || !m.changed[ms][mv])
            return "a changed mark at " + std::to_string(cx) + "," + std::to_string(cy) + " on a variant not changed";
    }
    m.ringSkin = m.ringSlot = -1;
    bool rchip;
    if (rings == 1 && !m.compareOpen) Under(after, m.scrollY, (int)ring.x, (int)ring.y, &m.ringSkin, &m.ringSlot, &rchip);
    return "";
}

// Runs the frames; the index of the first that disagreed in *failed (or -1), and what disagreed.
std::string Run(const Sequence &seq, int *failed) {
    SetUpCatalogue();
    remove("bad_skins.txt");
    remove(kNotesName);
    memset(&notes, 0, sizeof notes);
    Input() = ScriptedInput();
    SetRecording(true);
    KeyLatchForget();
    TapLatchClick(false);
    static std::unique_ptr<PickerState> st(new PickerState);
    InitPicker(st.get(), table);
    SetUpPrints(true);
    struct Cleared {  // no marks left for whatever runs next
        ~Cleared() { SetUpPrints(false); }
    } cleared;
    Model m;
    for (SkinSlot c : kRedrawn) m.changed[c.skin][c.slot] = true;
    *failed = -1;
    for (size_t i = 0; i < seq.frames.size(); i++) {
        const std::string what = StepFrame(m, st.get(), seq.frames[i], seq.latched);
        if (!what.empty()) {
            *failed = (int)i;
            return "frame " + std::to_string(i) + ": " + what;
        }
    }
    return "";
}

// ---------------------------------------------------------------------------------------------------------
// Making sequences
// ---------------------------------------------------------------------------------------------------------

// The same numbers on every system: the engine is fully specified, and the ranges are cut by hand.
struct Dice {
    std::mt19937 engine;
    explicit Dice(uint32_t seed) : engine(seed) {}
    int operator()(int n) { return (int)(engine() % (uint32_t)n); }
};

unsigned char RowMods(int key, Dice &d) {
    std::vector<unsigned char> mods;
    for (int i = 0; i < bindingCount; i++)
        if (bindings[i].key == key) mods.push_back(bindings[i].mods);
    if (mods.empty() || d(4) == 0) return (unsigned char)d(4);
    return mods[d((int)mods.size())];
}

}  // namespace

std::string RunAgainstModel(const Sequence &seq) {
    int failed;
    return Run(seq, &failed);
}

Sequence RandomSequence(uint32_t seed, int frames) {
    Dice d(seed);
    const std::vector<int> keys = KeysToPress();
    // Undo, redo, reject, restore, the focus and the walk through changed drawings come up more often than the rest.
    std::vector<int> weighted = keys;
    for (int k : {KEY_Z, KEY_Z, KEY_Z, KEY_Y, KEY_X, KEY_X, KEY_U, KEY_U, KEY_END, KEY_C, KEY_C, KEY_C, KEY_ENTER,
                  KEY_TAB, KEY_TAB, KEY_TAB, KEY_D, KEY_D, KEY_D, KEY_M})
        weighted.push_back(k);

    Sequence seq;
    seq.latched = seed % 4 != 0;  // mostly as the program runs; every fourth seed as raylib alone
    int x = 750, y = 400;
    bool space = false, left = false;
    for (int i = 0; i < frames; i++) {
        FrameIn f{};
        const int where = d(100);
        if (where < 30) {
            // the pointer stays
        } else if (where < 55) {  // a preview's column
            x = 367 + 315 * d(4) + d(101) - 50;
            y = 56 + d(804);
        } else if (where < 70) {  // a chip's column, low in the window
            x = 367 + 145 * d(8) + d(71) - 35;
            y = 400 + d(460);
        } else if (where < 78) {  // the scrollbar and its grab area
            x = 1476 + d(24);
            y = 40 + d(820);
        } else if (where < 85) {  // the title band
            x = d(1500);
            y = d(56);
        } else {
            x = d(1500);
            y = d(860);
        }
        f.x = (short)x;
        f.y = (short)y;

        if (left) {
            left = d(100) < 85;
        } else {
            const int c = d(100);
            f.click = c < 8 ? PRESS : c < 15 ? TAP : c < 17 ? RIGHT : NO_CLICK;
            left = f.click == PRESS && d(2) == 0;
        }
        if (d(100) < 6) space = !space;
        f.held = (unsigned char)((space ? HELD_SPACE : 0) | (left ? HELD_LEFT : 0));
        if (d(100) < 4) f.held |= d(2) ? HELD_UP : HELD_DOWN;
        if (d(100) < 8) f.wheel = (signed char)(d(11) - 5);
        f.question = d(100) < 2;

        const int count = d(100) < 40 ? 1 + (d(5) == 0) : 0;
        bool heldSet = false;
        for (int k = 0; k < count; k++) {
            KeyIn &key = f.keys[k];
            key.key = (short)weighted[d((int)weighted.size())];
            const int how = d(100);
            key.how = seq.latched ? (how < 45 ? BOTH : how < 85 ? CHORD : REPEAT) : (how < 85 ? RAYLIB : REPEAT);
            const unsigned char mods = RowMods(key.key, d);
            if (key.how == CHORD) {
                key.mods = mods;
            } else if (!heldSet) {  // the modifiers held at the poll, shared by every key of the frame that is down
                f.held |= ((mods & MOD_CTRL) ? HELD_CTRL : 0) | ((mods & MOD_SHIFT) ? HELD_SHIFT : 0);
                heldSet = true;
            }
        }
        seq.frames.push_back(f);
    }
    return seq;
}

Sequence SequenceFromBytes(const uint8_t *data, size_t size) {
    const std::vector<int> keys = KeysToPress();
    Sequence seq;
    seq.latched = size == 0 || (data[0] & 1) == 0;
    bool left = false;
    constexpr size_t kPerFrame = 6;
    for (size_t at = 1; at + kPerFrame <= size && seq.frames.size() < 4000; at += kPerFrame) {
        const uint8_t *b = data + at;
        FrameIn f{};
        f.x = (short)(b[0] * 1500 / 256);
        f.y = (short)(b[1] * 860 / 256);
        f.click = b[2] & 3;
        f.held = (unsigned char)((b[2] >> 2) & 31);  // space, arrows, Ctrl, Shift
        left = f.click == PRESS || (left && (b[2] & 0x80));
        if (left) f.held |= HELD_LEFT;
        f.wheel = (signed char)((int)(b[4] >> 4) - 8);
        for (int k = 0; k < 2; k++) {
            const int pick = k == 0 ? b[3] & 31 : b[5] & 31;
            if (pick == 0 || pick > (int)keys.size()) continue;
            f.keys[k].key = (short)keys[pick - 1];
            f.keys[k].how = k == 0 ? (b[4] & 3) : (b[5] >> 5) & 3;
            f.keys[k].mods = (b[4] >> 2) & 3;
        }
        f.question = (b[3] >> 5) == 7;
        seq.frames.push_back(f);
    }
    return seq;
}

Sequence Shrink(const Sequence &failing) {
    int failed;
    Sequence best = failing;
    Run(best, &failed);
    if (failed < 0) return best;
    best.frames.resize((size_t)failed + 1);
    // Keeps `t` when it still fails, cut after its failing frame.
    auto keep = [&](Sequence &t) {
        int at;
        Run(t, &at);
        if (at < 0) return false;
        t.frames.resize((size_t)at + 1);
        best = t;
        return true;
    };
    for (bool progress = true; progress;) {
        progress = false;
        // Whole runs of frames out, long ones first.
        for (size_t chunk = best.frames.size() / 2; chunk >= 1; chunk /= 2)
            for (size_t at = 0; at + chunk <= best.frames.size();) {
                Sequence t = best;
                t.frames.erase(t.frames.begin() + (long)at, t.frames.begin() + (long)(at + chunk));
                if (!keep(t)) at += chunk;
                else progress = true;
            }
        // Then each frame's parts cleared one at a time.
        for (size_t i = 0; i < best.frames.size(); i++)
            for (int part = 0; part < 8; part++) {
                Sequence t = best;
                FrameIn &f = t.frames[i];
                switch (part) {
                case 0: f.keys[1] = {}; break;
                case 1:
                    f.keys[0] = f.keys[1];
                    f.keys[1] = {};
                    break;
                case 2: f.wheel = 0; break;
                case 3: f.question = false; break;
                case 4:  // a held click as a tap
                    if (f.click == PRESS) f.click = TAP;
                    f.held &= (unsigned char)~HELD_LEFT;
                    break;
                case 5: f.click = NO_CLICK; break;
                case 6: f.held &= HELD_CTRL | HELD_SHIFT | HELD_LEFT; break;
                default: f.held &= (unsigned char)~(HELD_CTRL | HELD_SHIFT); break;
                }
                if (memcmp(&f, &best.frames[i], sizeof f) != 0 && keep(t)) progress = true;
            }
    }
    return best;
}

std::string SequenceRows(const Sequence &seq) {
    static const char *hows[] = {"RAYLIB", "BOTH", "CHORD", "REPEAT"};
    static const char *clicks[] = {"NO_CLICK", "PRESS", "TAP", "RIGHT"};
    static const char *helds[] = {"HELD_SPACE", "HELD_UP", "HELD_DOWN", "HELD_CTRL", "HELD_SHIFT", "HELD_LEFT"};
    std::string out = std::string("{") + (seq.latched ? "true" : "false") + ", {\n";
    for (const FrameIn &f : seq.frames) {
        std::string held;
        for (int b = 0; b < 6; b++)
            if (f.held & (1 << b)) held += (held.empty() ? "" : " | ") + std::string(helds[b]);
        char row[256];
        snprintf(row, sizeof row, "    {%d, %d, %s, %s, %d, %s, {{%d, %s, %d}, {%d, %s, %d}}},", f.x, f.y,
                 clicks[f.click & 3], held.empty() ? "0" : held.c_str(), f.wheel, f.question ? "true" : "false",
                 f.keys[0].key, hows[f.keys[0].how & 3], f.keys[0].mods, f.keys[1].key, hows[f.keys[1].how & 3],
                 f.keys[1].mods);
        out += row;
        // The keys by the names the help panel gives them.
        std::string names;
        for (const KeyIn &k : f.keys)
            for (int i = 0; k.key && i < bindingCount; i++)
                if (bindings[i].key == k.key) {
                    names += (names.empty() ? "  // " : ", ") + std::string(bindings[i].input);
                    break;
                }
        out += names + "\n";
    }
    return out + "}},\n";
}
