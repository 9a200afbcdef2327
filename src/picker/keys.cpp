/*
 * Turns one frame's keyboard input into typed text and a bit mask of actions, driven by the rows
 * of one table. ReadTyped empties the character and key queues first; its characters then go to
 * ReadPressedActions, which matches the rows and spends the key latch at its end. That order
 * matters, because ReadTyped still needs the latch's presses to find N. The queries for held keys
 * ask raylib directly and use up nothing, so they can be called at any point in the frame.
 */
#include "picker/keys.h"

#include "picker/key_latch.h"
#include "raylib.h"

// In the order the help panel lists them.
const Binding bindings[] = {
    {Trigger::Described, 0, 0, MOD_NONE, Action::None, "Click a preview", "Reject it (logged to bad_skins.txt)"},
    {Trigger::Described, 0, 0, MOD_NONE, Action::None, "Click a crossed-out chip", "Restore it"},
    {Trigger::Press, KEY_X, 0, MOD_NONE, Action::Reject, "X", "Reject the preview under the pointer"},
    {Trigger::Press, KEY_DELETE, 0, MOD_NONE, Action::Reject, "Delete", nullptr},
    {Trigger::Press, KEY_U, 0, MOD_NONE, Action::Restore, "U", "Restore the chip under the pointer"},
    {Trigger::Press, KEY_N, 0, MOD_NONE, Action::Note, "N",
     "Note on the variant under the pointer: Enter keeps, Escape drops"},
    {Trigger::PressRepeat, KEY_TAB, 0, MOD_NONE, Action::FocusNext, "Tab",
     "Focus the next or previous; keys act on it"},
    {Trigger::PressRepeat, KEY_TAB, 0, MOD_SHIFT, Action::FocusPrevious, "Shift+Tab", nullptr},
    {Trigger::PressRepeat, KEY_D, 0, MOD_NONE, Action::NextChanged, "D",
     "Focus the next or previous variant whose drawing changed"},
    {Trigger::PressRepeat, KEY_D, 0, MOD_SHIFT, Action::PreviousChanged, "Shift+D", nullptr},
    {Trigger::Press, KEY_M, 0, MOD_NONE, Action::MarkSeen, "M", "Mark the changed drawing under the pointer as seen"},
    {Trigger::Press, KEY_B, 0, MOD_NONE, Action::BeforeNow, "B", "Before and now of a changed drawing (live designs)"},
    {Trigger::PressRepeat, KEY_Z, 0, MOD_CTRL, Action::Undo, "Ctrl+Z", "Undo the last reject, restore or note"},
    {Trigger::PressRepeat, KEY_Z, 0, MOD_CTRL | MOD_SHIFT, Action::Redo, "Ctrl+Shift+Z", "Redo"},
    {Trigger::PressRepeat, KEY_Y, 0, MOD_CTRL, Action::Redo, "Ctrl+Y", nullptr},
    {Trigger::Held, KEY_SPACE, 0, MOD_NONE, Action::Loupe, "Space (hold)",
     "Loupe: the variant under the pointer, large"},
    {Trigger::Press, KEY_C, 0, MOD_NONE, Action::Compare, "C", "Into the compare set or out of it (four at most)"},
    {Trigger::Press, KEY_ENTER, 0, MOD_NONE, Action::CompareView, "Enter",
     "Compare them side by side; Enter or Escape: back"},
    {Trigger::Press, KEY_S, 0, MOD_NONE, Action::SaveClip, "S", "Save a moving clip (pointed or compared) in clips/"},
    {Trigger::Press, KEY_P, 0, MOD_NONE, Action::Pause, "P", "Pause or resume the animation"},
    {Trigger::PressRepeat, KEY_LEFT, 0, MOD_NONE, Action::StepBack, "Left", "While paused: step back 1/60 s"},
    {Trigger::PressRepeat, KEY_RIGHT, 0, MOD_NONE, Action::StepForward, "Right", "While paused: step forward 1/60 s"},
    {Trigger::Described, 0, 0, MOD_NONE, Action::None, "Wheel, Up / Down (hold)", "Scroll"},
    {Trigger::PressRepeat, KEY_PAGE_UP, 0, MOD_NONE, Action::PageUp, "Page Up", "Scroll up by a page"},
    {Trigger::PressRepeat, KEY_PAGE_DOWN, 0, MOD_NONE, Action::PageDown, "Page Down", "Scroll down by a page"},
    {Trigger::Press, KEY_HOME, 0, MOD_NONE, Action::Top, "Home", "Go to the top"},
    {Trigger::Press, KEY_END, 0, MOD_NONE, Action::Bottom, "End", "Go to the bottom: the REJECTED section"},
    {Trigger::Described, 0, 0, MOD_NONE, Action::None, "Drag the scrollbar", "Scroll with it"},
    {Trigger::Described, 0, 0, MOD_NONE, Action::None, "Click the scrollbar track", "Page towards the click"},
    {Trigger::Press, KEY_F1, 0, MOD_NONE, Action::Help, "F1", "This help; any key or click closes it"},
    {Trigger::Press, 0, '?', MOD_NONE, Action::Help, "?", nullptr},
    {Trigger::Press, KEY_ESCAPE, 0, MOD_NONE, Action::Close, "Escape",
     "Quit (this panel first); only the seen file is written at exit"},
};
// The header declares the array without a size, so the count has to be worked out here, where the
// initializer fixes it.
const int bindingCount = sizeof bindings / sizeof bindings[0];
static_assert(MOD_CTRL == 1 && MOD_SHIFT == 2, "a row's modifiers name the latch's bit for them (key_latch.h)");

// Ctrl and Shift as held now, either side of the keyboard, compared with a row's modifiers.
static bool ModifiersAre(unsigned char mods) {
    const bool ctrl = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL);
    const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
    // Both must match exactly: with Ctrl and Shift held, the Ctrl+Z row fails on Shift, so only
    // redo fires. Alt is not looked at.
    return ctrl == ((mods & MOD_CTRL) != 0) && shift == ((mods & MOD_SHIFT) != 0);
}

int TakeTypedChar() { return KeyLatchHasChars() ? KeyLatchTakeChar() : GetCharPressed(); }

// The hold comes before the loops below, while what followed N has not yet been taken from the
// latch.
void ReadTyped(Typed *out, bool holdAfterNote) {
    // N that opens the note field takes what is typed right after it in the same frame: held for the next frame.
    for (int i = 0; i < bindingCount && holdAfterNote; i++)
        if (bindings[i].action == Action::Note && (KeyLatchPresses(bindings[i].key) & (1u << bindings[i].mods)))
            KeyLatchHoldAfter(bindings[i].key);
    out->charCount = 0;
    // Carried keys go in first, so they stay ahead of this frame's in typing order.
    out->keyCount = KeyLatchCarried(out->keys, (int)(sizeof out->keys / sizeof out->keys[0]));
    // The loop runs on to 0 even when the array is full: the surplus is dropped rather than left
    // to appear in the next frame.
    for (int c = TakeTypedChar(); c != 0; c = TakeTypedChar())
        if (out->charCount < KEY_LATCH_CHARS) out->chars[out->charCount++] = c;
    for (int k = GetKeyPressed(); k != 0; k = GetKeyPressed())
        if (out->keyCount < (int)(sizeof out->keys / sizeof out->keys[0])) out->keys[out->keyCount++] = k;
}

// Rows for the same action set the same bit: X and Delete both give 1 << 3 = 8. The highest action
// is 24, so the mask fits 32 bits.
unsigned ReadPressedActions(const int *typed, int n) {
    unsigned out = 0;
    for (int i = 0; i < bindingCount; i++) {
        const Binding &b = bindings[i];
        if (b.when != Trigger::Press && b.when != Trigger::PressRepeat) continue;
        bool hit = false;
        // The latch's mask has one bit per modifier combination: Ctrl+Z tests 1 << 1 = 2,
        // Ctrl+Shift+Z tests 1 << 3 = 8.
        if (b.key != 0) {
            // A key the latch saw pressed counts with the modifiers its presses carried; any other with raylib's
            // answer and the modifiers held now. Repeats are raylib's alone.
            const bool pressed = KeyLatchSaw(b.key) ? (KeyLatchPresses(b.key) & (1u << b.mods)) != 0
                                                    : IsKeyPressed(b.key) && ModifiersAre(b.mods);
            // Repeats follow the modifiers held now, so pressing Shift while Tab repeats turns the
            // focus backwards.
            const bool repeated =
                b.when == Trigger::PressRepeat && IsKeyPressedRepeat(b.key) && ModifiersAre(b.mods);
            hit = pressed || repeated;
        } else {
            // Modifiers are not compared here, since the character may itself need Shift, as '?'
            // does on many layouts.
            for (int k = 0; k < n; k++) hit = hit || typed[k] == b.ch;
        }
        if (hit) out |= ActionBit(b.action);
    }
    // Spent only after the whole table is read, because rows share keys: Z, Tab and D each have
    // two.
    KeyLatchSpend();
    return out;
}

// Modifiers are ignored, so Space with Shift still counts as held.
bool ActionHeld(Action a) {
    for (int i = 0; i < bindingCount; i++)
        if (bindings[i].when == Trigger::Held && bindings[i].action == a && IsKeyDown(bindings[i].key)) return true;
    return false;
}

bool AnyActionKeyDown() {
    // Up and Down appear in the table only in a described row with key 0, which the loop skips.
    if (IsKeyDown(KEY_UP) || IsKeyDown(KEY_DOWN)) return true;
    for (int i = 0; i < bindingCount; i++)
        if (bindings[i].key != 0 && IsKeyDown(bindings[i].key)) return true;
    return false;
}
