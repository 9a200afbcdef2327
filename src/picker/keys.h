// The key bindings: one table of keys, their modifiers, what they do and the help text that says so. The frame
// reads its keys from it and the help panel lists it, so the two cannot disagree.
#pragma once

#include "picker/key_latch.h"

enum class Action : unsigned char {
    None,  // a row that only describes: a mouse gesture, or a key the frame or raylib reads itself
    Undo, Redo, Reject, Restore, Loupe, Pause, StepBack, StepForward, PageUp, PageDown, Top, Bottom, Help,
    Compare, CompareView, Close, FocusNext, FocusPrevious, SaveClip, Note, NextChanged, PreviousChanged, MarkSeen,
    BeforeNow,
};

enum class Trigger : unsigned char {
    Press,        // once per press
    PressRepeat,  // once per press, and again while the system repeats the key
    Held,         // for as long as the key is down
    Described,    // not read from this table
};

enum : unsigned char { MOD_NONE = 0, MOD_CTRL = 1, MOD_SHIFT = 2 };

struct Binding {
    Trigger when;
    int key;              // raylib key code, or 0
    int ch;               // a typed character ('?'), for keys whose place differs between layouts; or 0
    unsigned char mods;   // Ctrl and Shift, matched exactly (for key codes)
    Action action;
    const char *input;    // the key or gesture as the help panel names it
    const char *help;     // what it does; null: a second key for the row above
};

extern const Binding bindings[];
extern const int bindingCount;

inline unsigned ActionBit(Action a) { return 1u << (unsigned)a; }

// The next character typed this frame and not yet taken, or 0: the key latch's where it is installed (none is lost
// however many arrive at once), else raylib's queue.
int TakeTypedChar();

// What was typed this frame, in order: the characters, and every key pressed (raylib's queue, a press too quick
// for IsKeyPressed included).
struct Typed {
    int chars[KEY_LATCH_CHARS];
    int charCount;
    int keys[64];
    int keyCount;
};

// Takes this frame's characters and pressed keys (first those held over from the last frame); none is left for a
// later read. `holdAfterNote`: what the key latch saw typed after N in this frame is held for the next, where the
// note field N opens takes it.
void ReadTyped(Typed *out, bool holdAfterNote = false);

// The actions whose key was pressed (or repeated) this frame, one bit each: a press raylib reports or one the key
// latch noted since the last call, each action at most once; `typed` (`count` of them) are the frame's typed
// characters, for the keys named by one. Spends the latch, so call it once every frame.
unsigned ReadPressedActions(const int *typed, int count);

// True while a key bound to `a` is held down.
bool ActionHeld(Action a);

// True while any key of the table, or Up or Down (read by the frame itself), is held down.
bool AnyActionKeyDown();
