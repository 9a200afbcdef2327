// The tap latch: a click whose press and release both fall between two frames still counts.
//
// raylib tells a press from the button's state at two polls, so a press and release that arrive together
// (a touchpad tap, a remote desktop, a stylus, a fast click on a slow frame) leave no trace in it. The latch
// sees every button event as the window system delivers it and keeps the presses of the left button since the
// last frame; the frame takes a click when raylib reports one or when the latch holds a press.
#pragma once

// Button and action codes as the window system passes them (GLFW's numbering).
constexpr int TAP_BUTTON_LEFT = 0;
constexpr int TAP_ACTION_RELEASE = 0;
constexpr int TAP_ACTION_PRESS = 1;

// One mouse-button event from the window system, in the order it arrived.
void TapLatchEvent(int button, int action);

// Whether this frame takes a click: raylib's own report (`raylibPressed`), or a left press noted since the
// last frame. At most one click a frame: whatever was noted is spent here. With no events ever noted (no window,
// or the latch not installed) the answer is raylib's alone.
bool TapLatchClick(bool raylibPressed);
