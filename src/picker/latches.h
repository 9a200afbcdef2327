// The latches on the program's window: the mouse-button, key and character callbacks that note what the window system
// delivers between two frames (tap_latch.h, key_latch.h). Built into the program only; the tests feed the latches'
// events themselves.
#pragma once

// Puts the callbacks in front of raylib's own on the current window; raylib's keep receiving every event. Call
// once, right after the window opens. False when there is no window to install on.
bool InstallLatches();
