// The frame against a small model of its own: sequences of frames of input (pointer, clicks held and quick, wheel,
// held keys, every bound key pressed as raylib sees it, as a chord only the key latch catches, or repeated), run
// through the real frame on the stand-in, with the model's expectations checked after every frame: the log's
// bytes, the counter, the scroll within its range, which overlay shows, nothing written while an overlay swallows
// the input, and the keyboard's focus: at most one active item, the ring inside the band and only after a Tab that
// no pointer use followed, the keys acting on the ring's item while it shows and on the pointer's otherwise. The random test and the fuzz target both drive it; a failure is shrunk and printed as rows.
//
// The model keeps the rejected set, the undo and redo stacks, which overlay is open (help panel, loupe), the compare
// set and whether its view shows, the pause, and the note field (N) with the notes: while the field is open every key
// and click is the field's ('?' typed, Enter or a click outside keeps, Escape drops), none is a command, nothing is
// written to the log and the grid stays where it is; a kept note is one undo step and rewrites the notes file.
// A few drawings start changed since they were seen: they wear the changed mark (every mark painted must be on one),
// the counter counts them, D and Shift+D move the ring to the next or previous of them in reading order (round at
// the ends), and M or any decision on one (a reject, a restore, a note, an undo or redo) takes its mark away.
// Another mode joins in frame_model.cpp as the frame's modes do, in the same order: its turn at the input (in
// TakeInput, or a function of its own as CompareTurn is) says which keys open and close it, what it takes and what a
// click or key does in it; StepFrame's scrolling part what it does to scrolling, its last part how it shows. A new
// key needs nothing here: the sequences press every key of the binding table.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

// How a frame's key arrives.
enum How : unsigned char {
    RAYLIB,  // raylib sees the press at its poll, with the modifiers held then; no latch (as in the stand-in)
    BOTH,    // a press held over the poll: raylib sees it and the installed latch notes it, modifiers held
    CHORD,   // pressed and let go between two polls with modifiers of its own: the latch alone (and raylib's queue)
    REPEAT,  // held, and repeated by the system in this frame, with the modifiers held
};

// Clicks of the left button (or the right) arriving for a frame.
enum Click : unsigned char {
    NO_CLICK,
    PRESS,  // the button goes down and is down at the poll (with HELD_LEFT it stays down in later frames)
    TAP,    // down and up between two polls: the tap latch alone
    RIGHT,  // the right button's press
};

// What is held down at the poll.
enum : unsigned char { HELD_SPACE = 1, HELD_UP = 2, HELD_DOWN = 4, HELD_CTRL = 8, HELD_SHIFT = 16, HELD_LEFT = 32 };

struct KeyIn {
    short key;           // raylib key code; 0: none
    unsigned char how;   // How
    unsigned char mods;  // a CHORD's own modifiers (MOD_CTRL, MOD_SHIFT); the others have the held ones
};

struct FrameIn {
    short x, y;           // the pointer
    unsigned char click;  // Click
    unsigned char held;   // HELD_*
    signed char wheel;    // wheel units, up positive
    bool question;        // '?' typed
    KeyIn keys[2];
};

struct Sequence {
    bool latched;  // the latches installed, as in the program: presses noted, taps possible
    std::vector<FrameIn> frames;
};

// Runs `seq` from a fresh picker in the working directory (it writes bad_skins.txt there) over a catalogue of the
// full shape; "" when every frame agreed with the model, else the first disagreement, "frame N: what".
std::string RunAgainstModel(const Sequence &seq);

// `frames` frames of random input from `seed`, the same on every system.
Sequence RandomSequence(uint32_t seed, int frames);

// A sequence read from any bytes, a few bytes a frame.
Sequence SequenceFromBytes(const uint8_t *data, size_t size);

// A shorter, simpler sequence that still fails, found by dropping frames and clearing their parts.
Sequence Shrink(const Sequence &failing);

// The sequence as C++ rows for a table of cases.
std::string SequenceRows(const Sequence &seq);
