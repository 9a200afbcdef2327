// The window's picture: its size in the picker's own coordinates and where the scroll band starts. The frame and
// every overlay painted over it (loupe, help panel) and the view that scales it share these.
#pragma once

constexpr int SCREEN_W = 1500;
constexpr int SCREEN_H = 860;
constexpr int BAND_TOP = 56;                  // the scroll band starts under the two title lines
constexpr int BAND_H = SCREEN_H - BAND_TOP;   // and runs to the window's foot: 804
