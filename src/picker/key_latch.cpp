#include "picker/key_latch.h"

#include <string.h>

static unsigned char noted[KEY_LATCH_KEYS];  // per key, the modifier combinations of its presses since the last frame
static bool anyNoted;
static int typed[KEY_LATCH_CHARS];  // characters since the last frame, in order
static int typedCount, typedTaken;

void KeyLatchEvent(int key, int action, int mods) {
    if (action != KEY_LATCH_PRESS || key <= 0 || key >= KEY_LATCH_KEYS) return;
    const unsigned ctrl = (mods & KEY_LATCH_MOD_CONTROL) ? 1 : 0;
    const unsigned shift = (mods & KEY_LATCH_MOD_SHIFT) ? 2 : 0;
    noted[key] |= (unsigned char)(1u << (ctrl | shift));
    anyNoted = true;
}

unsigned KeyLatchPresses(int key) { return key >= 0 && key < KEY_LATCH_KEYS ? noted[key] : 0; }

void KeyLatchChar(unsigned codepoint) {
    if (codepoint != 0 && typedCount < KEY_LATCH_CHARS) typed[typedCount++] = (int)codepoint;
}

bool KeyLatchHasChars() { return typedCount > 0; }

int KeyLatchTakeChar() { return typedTaken < typedCount ? typed[typedTaken++] : 0; }

void KeyLatchSpend() {
    typedCount = typedTaken = 0;
    if (anyNoted) memset(noted, 0, sizeof noted);
    anyNoted = false;
}
