// The key latch: a key pressed and released between two frames still acts, with the modifiers it was pressed with,
// and every character typed between two frames reaches the frame, however many arrive at once.
//
// raylib tells a key press from the key's state at two polls, as it does the mouse button's, so a chord whose
// events all arrive together (a remote desktop, a macro pad, automation) leaves no trace in it, and a binding is
// matched against the modifiers held at the poll, not those of the press. The latch sees every key event as the
// window system delivers it and keeps, per key, the Ctrl/Shift combinations it was pressed with since the last
// frame; the binding table reads them beside raylib's answer (keys.cpp). The latch knows nothing of the table.
#pragma once

// Action and modifier codes as the window system passes them (GLFW's numbering). Key codes are raylib's, which are
// the window system's own.
constexpr int KEY_LATCH_RELEASE = 0;
constexpr int KEY_LATCH_PRESS = 1;
constexpr int KEY_LATCH_REPEAT = 2;
constexpr int KEY_LATCH_MOD_SHIFT = 1;
constexpr int KEY_LATCH_MOD_CONTROL = 2;
constexpr int KEY_LATCH_KEYS = 512;  // key codes 0-511, as many as raylib keeps
constexpr int KEY_LATCH_CHARS = 256; // characters typed between two frames that are kept (raylib keeps 16)
constexpr int KEY_LATCH_PRESSES = 64; // presses between two frames whose order is kept

// One key event from the window system, in the order it arrived. Every press is noted; a repeat is raylib's to
// report, and a key code outside 1-511 is ignored.
void KeyLatchEvent(int key, int action, int mods);

// The presses of `key` noted since the latch was last spent: one bit per combination of Ctrl and Shift they
// carried, bit 1 << (Ctrl 1 + Shift 2): bit 0 plain, bit 1 Ctrl, bit 2 Shift, bit 3 both; 0 when there was none.
unsigned KeyLatchPresses(int key);

// True when a press of `key` arrived since the latch was last spent, even one held for the next frame: then
// KeyLatchPresses is this frame's whole answer for it.
bool KeyLatchSaw(int key);

// One character typed, as the window system passes it (a Unicode code point), in the order typed.
void KeyLatchChar(unsigned codepoint);

// True when characters were noted since the latch was last spent: the frame takes this frame's characters from
// it alone (raylib's queue holds at most 16 of the same).
bool KeyLatchHasChars();

// The next character noted since the latch was last spent and not yet taken, or 0.
int KeyLatchTakeChar();

// The presses and characters that arrived after the first press of `key` since the latch was last spent, the
// key's own character apart, are held for the next frame: this frame reads neither, the next reads them first.
// What N opens this way takes the keys typed right after it. Nothing when `key` was not pressed.
void KeyLatchHoldAfter(int key);

// The keys of the presses held over from the last frame, in order (at most cap); returns how many.
int KeyLatchCarried(int *keys, int cap);

// Forgets every press and character noted, but those held for the next frame: once a frame, after the keys are
// read.
void KeyLatchSpend();

// Forgets everything, what was held too: a fresh start.
void KeyLatchForget();
