/*
 * Tells the installed waiter when frames turn still or live again, remembering its last answer so
 * that repeats are not sent.
 */
#include "picker/idle.h"

#include "picker/keys.h"

static void (*waiter)(bool on);
static bool waiting;  // what the waiter was told last

bool FrameIsStill(StillInput in) { return in.paused && !in.keyHeld && !in.dragging && !in.decided; }

void IdleBeforePresent(bool paused, bool dragging, bool decided) {
    if (!waiter) return;
    const bool still = FrameIsStill({paused, AnyActionKeyDown(), dragging, decided});
    if (still == waiting) return;
    waiting = still;
    waiter(still);
}

void SetIdleWaiter(void (*wait)(bool on)) {
    waiter = wait;
    // A new waiter counts as off, so its first call comes at a still frame.
    waiting = false;
}
