#include "picker/tap_latch.h"

static int pressesNoted;  // left presses since the last frame

void TapLatchEvent(int button, int action) {
    if (button == TAP_BUTTON_LEFT && action == TAP_ACTION_PRESS) pressesNoted++;
}

bool TapLatchClick(bool raylibPressed) {
    const bool click = raylibPressed || pressesNoted > 0;
    pressesNoted = 0;  // a second press in the same frame aimed at a layout that is gone
    return click;
}
