#include "picker/key_latch.h"

#include <string.h>

// This frame's presses and characters in the order they arrived; those from `heldPress` and `heldChar` on are
// held for the next frame (KeyLatchHoldAfter), and the first `carried` presses were held over from the last.
struct Press {
    short key;
    unsigned char bit;  // 1 << (Ctrl 1 + Shift 2)
};
static Press presses[KEY_LATCH_PRESSES];
static int pressCount, carried;
static int typed[KEY_LATCH_CHARS];
static int typedAfter[KEY_LATCH_CHARS];  // how many presses came before each character
static int typedCount, typedTaken;
static int heldPress = -1, heldChar = -1;  // -1: nothing held

static unsigned char noted[KEY_LATCH_KEYS];  // per key, the modifier combinations of this frame's presses
static bool seen[KEY_LATCH_KEYS];            // per key, a press arrived this frame (held for the next or not)

void KeyLatchEvent(int key, int action, int mods) {
    if (action != KEY_LATCH_PRESS || key <= 0 || key >= KEY_LATCH_KEYS) return;
    const unsigned ctrl = (mods & KEY_LATCH_MOD_CONTROL) ? 1 : 0;
    const unsigned shift = (mods & KEY_LATCH_MOD_SHIFT) ? 2 : 0;
    const unsigned char bit = (unsigned char)(1u << (ctrl | shift));
    noted[key] |= bit;
    seen[key] = true;
    if (pressCount < KEY_LATCH_PRESSES) presses[pressCount++] = {(short)key, bit};
}

unsigned KeyLatchPresses(int key) { return key >= 0 && key < KEY_LATCH_KEYS ? noted[key] : 0; }

bool KeyLatchSaw(int key) { return key >= 0 && key < KEY_LATCH_KEYS && seen[key]; }

void KeyLatchChar(unsigned codepoint) {
    if (codepoint == 0 || typedCount >= KEY_LATCH_CHARS) return;
    typedAfter[typedCount] = pressCount;
    typed[typedCount++] = (int)codepoint;
}

bool KeyLatchHasChars() { return typedCount > 0; }

int KeyLatchTakeChar() {
    const int end = heldChar >= 0 ? heldChar : typedCount;
    return typedTaken < end ? typed[typedTaken++] : 0;
}

int KeyLatchCarried(int *keys, int cap) {
    int n = 0;
    for (int i = 0; i < carried && n < cap; i++) keys[n++] = presses[i].key;
    return n;
}

// The per-key record of presses [0, end).
static void Renote(int end) {
    memset(noted, 0, sizeof noted);
    for (int i = 0; i < end; i++) noted[presses[i].key] |= presses[i].bit;
}

void KeyLatchHoldAfter(int key) {
    int at = carried;  // a press carried over was already held once
    while (at < pressCount && presses[at].key != key) at++;
    if (at == pressCount || heldPress >= 0) return;
    heldPress = at + 1;
    heldChar = typedTaken;
    while (heldChar < typedCount && typedAfter[heldChar] <= heldPress) heldChar++;  // the key's own character stays
    Renote(heldPress);
}

void KeyLatchSpend() {
    memset(seen, 0, sizeof seen);
    if (heldPress < 0) {
        if (pressCount > 0) Renote(0);
        pressCount = carried = typedCount = typedTaken = 0;
        return;
    }
    // What was held becomes the start of the next frame.
    carried = pressCount - heldPress;
    memmove(presses, presses + heldPress, (size_t)carried * sizeof presses[0]);
    pressCount = carried;
    const int chars = typedCount - heldChar;
    for (int i = 0; i < chars; i++) {
        typed[i] = typed[heldChar + i];
        typedAfter[i] = typedAfter[heldChar + i] - heldPress;
    }
    typedCount = chars;
    typedTaken = 0;
    heldPress = heldChar = -1;
    Renote(pressCount);
    for (int i = 0; i < pressCount; i++) seen[presses[i].key] = true;
}

void KeyLatchForget() {
    heldPress = heldChar = -1;
    KeyLatchSpend();
}
