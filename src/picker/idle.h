// Still frames cost nothing: while the animation is paused and nothing on screen can change without input, the
// window waits for the next input event instead of drawing 60 identical frames a second. Every event (pointer,
// wheel, key, click, resize, focus) still draws a frame at once, so the picker answers as it does running.
#pragma once

// What decides whether the frame just painted is the last one needed until the next input event.
struct StillInput {
    bool paused;    // the drawings' clock is stopped
    bool keyHeld;   // a bound key or Up/Down is down: scrolling, paging, stepping, undo repeat, the loupe
    bool dragging;  // the scrollbar thumb is held
    bool decided;   // something changed while painting (a reject or restore, a C), or a timed notice shows: the
                    // next frame shows it
};

// True when nothing would move without input, so the window may wait after presenting this frame.
bool FrameIsStill(StillInput in);

// Called by the frame just before it presents. With a waiter installed (the real window), tells it whether to
// wait for input after this frame; it is called only when that changes. Without one (no window) does nothing.
void IdleBeforePresent(bool paused, bool dragging, bool decided);

// The window's way of waiting, switched on (true) or off; null removes it.
void SetIdleWaiter(void (*wait)(bool on));

// Installs raylib's event waiting as the waiter. Call once, after the window opened.
void InstallIdleWaiting();
