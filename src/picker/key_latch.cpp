#include "picker/key_latch.h"

#include <string.h>

#include "picker/keys.h"

static unsigned char noted[KEY_LATCH_KEYS];  // per key, the modifier combinations of its presses since the last frame
static bool anyNoted;

// True when a row of the binding table takes presses of `key`.
static bool Bound(int key) {
    for (int i = 0; i < bindingCount; i++)
        if (bindings[i].key == key && (bindings[i].when == Trigger::Press || bindings[i].when == Trigger::PressRepeat))
            return true;
    return false;
}

void KeyLatchEvent(int key, int action, int mods) {
    if (action != KEY_LATCH_PRESS || key <= 0 || key >= KEY_LATCH_KEYS || !Bound(key)) return;
    const unsigned ctrl = (mods & KEY_LATCH_MOD_CONTROL) ? MOD_CTRL : 0;
    const unsigned shift = (mods & KEY_LATCH_MOD_SHIFT) ? MOD_SHIFT : 0;
    noted[key] |= (unsigned char)(1u << (ctrl | shift));
    anyNoted = true;
}

unsigned KeyLatchPresses(int key) { return key >= 0 && key < KEY_LATCH_KEYS ? noted[key] : 0; }

void KeyLatchSpend() {
    if (anyNoted) memset(noted, 0, sizeof noted);
    anyNoted = false;
}
