/*
 * Drawing time is window time minus an offset, or a held value.
 */
#include "picker/anim_clock.h"

double ClockTime(const AnimClock *c, double now) { return c->paused ? c->frozen : now - c->offset; }

void ClockTogglePause(AnimClock *c, double now) {
    if (c->paused) {
        // Frozen at 5 and resumed at 9, offset becomes 4: time continues from 5.
        c->offset = now - c->frozen;
        c->paused = false;
    } else {
        c->frozen = now - c->offset;
        c->paused = true;
    }
}

void ClockStep(AnimClock *c, double seconds) {
    if (!c->paused) return;
    c->frozen += seconds;
    if (c->frozen < 0.0) c->frozen = 0.0;
}
