// The picture's place in the window. The picker paints in its own 1500 x 860 coordinates; the view scales that
// picture uniformly to fit the window, centres it on whole pixels and leaves bars in the background colour where
// the window's shape differs. The pointer comes back in picture coordinates, so the frame never sees the window.
#pragma once

#include "raylib.h"

struct View {
    float scale;           // window pixels per picture pixel
    int offsetX, offsetY;  // the picture's top-left corner in the window
};

struct WindowSize {
    int width, height;
};

// A rectangle in window pixels.
struct PixelRect {
    int x, y, width, height;
};

// The largest uniform scale at which the whole picture fits a window of w x h, centred. Below 1500 x 860 it
// shrinks; a window larger both ways lets it grow. A window with no area counts as one pixel.
View FitView(int windowW, int windowH);

// True when the picture sits 1:1 in the window's corner: the view then adds no call of its own to a frame.
bool IsPlainView(View v);

// The size to open the window at on a monitor of w x h at `scale` window pixels per picture pixel (the display's
// own scale, or the one asked for): 1500 x 860 times the scale, to the nearest pixel, when that fits in 95 % of
// the monitor's width and 90 % of its height (room for a title bar and panels), else the largest size of the
// same shape that does, rounded down. A monitor of unknown size (0) gets the scaled size.
WindowSize StartWindowSize(int monitorW, int monitorH, float scale = 1.0f);

// The size a window of w x h takes when the display's scale goes from `from` to `to`: both sides in proportion,
// to the nearest pixel, kept inside the monitor of mw x mh as StartWindowSize keeps it (the same shape, shrunk).
WindowSize RescaledWindowSize(int w, int h, float from, float to, int monitorW, int monitorH);

// The picture's rectangle (x, y, w, h) in window pixels, each edge on the nearest pixel boundary.
PixelRect ViewRect(View v, int x, int y, int w, int h);

// ---- calls of the program and its frame -----------------------------------------------------------------

// Once after the window opened (resizable and hidden) at 1500 x 860: at another scale, or on a monitor too small
// for it, the window takes StartWindowSize and is centred on the monitor; then it is shown.
void FitWindowToMonitor(float scale = 1.0f);

// Once a frame of the window, with the display's scale now: when it differs from the last one (the window went to
// a monitor with another scale, or the scale was set anew), the window is resized in proportion, whatever size
// the user gave it. Nothing else, and no call of the frame's, while the scale stays.
void FollowDisplayScale(float scale);

// Every frame before the input is read: the view from the window's current size, and the pointer mapped into
// picture coordinates (SetMouseOffset / SetMouseScale).
void FollowWindow();

// The view FollowWindow set last (1:1 before the first call).
View CurrentView();

// After ClearBackground: the scale and offset for everything painted until EndView, and painting kept inside
// the picture. Nothing at all when the view is plain.
void BeginView();
void EndView();

// Clipping to a rectangle of the picture, and its end (back to the picture's own bounds).
void ViewScissor(int x, int y, int w, int h);
void ViewScissorEnd();

// Called after every scissor the view sets, with its rectangle in window pixels from the top left; null (the
// default) for none. A renderer that counts a scissor's rows from the top, where raylib hands them over from the
// bottom (raylib's own software renderer), is given the rectangle again as it reads it.
void ViewScissorAgain(void (*again)(int x, int y, int w, int h));

// ---- text that stays readable when the picture shrinks -------------------------------------------------
// raylib's default font is drawn from 10-pixel glyphs; shrunk below that size it loses whole rows and columns
// of pixels (at 0.75 an 11-pixel chip label or the counter's digits cannot be read). These draw and measure
// text at whole window pixels and never below the font's own 10 pixels; 1:1 they are DrawText and MeasureText.

// The pixel size at which text of `size` shows in the window.
int ViewTextSize(View v, int size);

// DrawText at picture position (x, y), the glyphs at ViewTextSize on whole window pixels.
void ViewText(const char *text, int x, int y, int size, Color color);

// MeasureText of what ViewText draws, in picture pixels, rounded up.
int ViewMeasureText(const char *text, int size);
