// The clock the drawings get: the window's time, less the time spent paused, or still while paused.
#pragma once

struct AnimClock {
    bool paused;
    double offset;  // time spent paused so far (less any steps); 0 until the first pause
    double frozen;  // the clock while paused
};

// The drawings' time at window time `now`. Never paused, it is `now` itself, bit for bit.
double ClockTime(const AnimClock *c, double now);

// Stops the clock where it stands, or lets it go on from there without a jump.
void ClockTogglePause(AnimClock *c, double now);

// While paused, moves the clock by `seconds` (never below 0); running, does nothing.
void ClockStep(AnimClock *c, double seconds);
