/*
 * Fits a fixed-size picture into a window of any size and carries painting, clipping, text and the
 * pointer between the two. The sizing functions at the top are pure arithmetic; the rest calls
 * raylib and works from `current`, which FollowWindow alone replaces. A frame therefore calls
 * FollowWindow before it reads input, then paints between BeginView and EndView. The display's
 * scale is remembered apart from the view, in shownScale, and serves only to resize the window.
 */
#include "picker/view.h"

#include <math.h>

#include "draw/text_draw.h"
#include "picker/screen.h"

static View current = {1.0f, 0, 0};

// Nearest whole pixel, halves up.
static int Nearest(float v) { return (int)floorf(v + 0.5f); }

// ---------------------------------------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------------------------------------

View FitView(int windowW, int windowH) {
    const int w = windowW > 0 ? windowW : 1;
    const int h = windowH > 0 ? windowH : 1;
    const float sx = (float)w / (float)SCREEN_W;
    const float sy = (float)h / (float)SCREEN_H;
    View v;
    // The tighter side decides and the other gets bars: 1800 x 860 gives ratios 1.2 and 1, so
    // scale 1 and offsetX 150.
    v.scale = sx < sy ? sx : sy;
    v.offsetX = (int)(((float)w - (float)SCREEN_W * v.scale) / 2.0f);
    v.offsetY = (int)(((float)h - (float)SCREEN_H * v.scale) / 2.0f);
    return v;
}

// A 1501 x 860 window is still plain, as its half-pixel offset truncates to 0.
bool IsPlainView(View v) { return v.scale == 1.0f && v.offsetX == 0 && v.offsetY == 0; }

// The largest size of the picture's shape inside 95 % x 90 % of a monitor of mw x mh, when w x h does not fit.
static WindowSize FitMonitor(int w, int h, int monitorW, int monitorH) {
    if (monitorW <= 0 || monitorH <= 0) return {w, h};
    const int availW = monitorW * 95 / 100;
    const int availH = monitorH * 90 / 100;
    if (w <= availW && h <= availH) return {w, h};
    // Compares the two shapes by cross-multiplying, without fractions. A 1280 x 1024 monitor
    // leaves 1216 x 921; 1216 * 860 is below 921 * 1500, so width decides and the window is 1216 x
    // 697.
    if (availW * SCREEN_H > availH * SCREEN_W) return {availH * SCREEN_W / SCREEN_H, availH};  // height decides
    return {availW, availW * SCREEN_H / SCREEN_W};
}

WindowSize StartWindowSize(int monitorW, int monitorH, float scale) {
    return FitMonitor(Nearest((float)SCREEN_W * scale), Nearest((float)SCREEN_H * scale), monitorW, monitorH);
}

WindowSize RescaledWindowSize(int w, int h, float from, float to, int monitorW, int monitorH) {
    const float ratio = to / from;
    return FitMonitor(Nearest((float)w * ratio), Nearest((float)h * ratio), monitorW, monitorH);
}

PixelRect ViewRect(View v, int x, int y, int w, int h) {
    // Edges are rounded, not sizes, so neighbours meet without gap or overlap. At scale 0.5 and no
    // offset, x 1 to 2 becomes 1 to 1 (width 0) and x 2 to 3 becomes 1 to 2.
    const int x0 = Nearest((float)v.offsetX + (float)x * v.scale);
    const int y0 = Nearest((float)v.offsetY + (float)y * v.scale);
    const int x1 = Nearest((float)v.offsetX + (float)(x + w) * v.scale);
    const int y1 = Nearest((float)v.offsetY + (float)(y + h) * v.scale);
    return {x0, y0, x1 - x0, y1 - y0};
}

// ---------------------------------------------------------------------------------------------------------
// The window and the frame
// ---------------------------------------------------------------------------------------------------------

static float shownScale = 1.0f;  // the scale the window was last sized for

void FitWindowToMonitor(float scale) {
    const int m = GetCurrentMonitor();
    const int mw = GetMonitorWidth(m), mh = GetMonitorHeight(m);
    const WindowSize ws = StartWindowSize(mw, mh, scale);
    SetWindowMinSize(SCREEN_W / 4, SCREEN_H / 4);
    if (ws.width != SCREEN_W || ws.height != SCREEN_H) {
        const Vector2 at = GetMonitorPosition(m);
        SetWindowSize(ws.width, ws.height);
        // The monitor's own origin is added, or the window would land on another one of a
        // multi-monitor desktop.
        SetWindowPosition((int)at.x + (mw - ws.width) / 2, (int)at.y + (mh - ws.height) / 2);
    }
    // Without this the first FollowDisplayScale would resize the window a second time.
    shownScale = scale;
    ClearWindowState(FLAG_WINDOW_HIDDEN);
}

void FollowDisplayScale(float scale) {
    // Written as a negation so that NaN is refused along with zero and negatives; shownScale is a
    // divisor later.
    if (!(scale > 0.0f) || scale == shownScale) return;
    const int m = GetCurrentMonitor();
    const WindowSize ws = RescaledWindowSize(GetScreenWidth(), GetScreenHeight(), shownScale, scale,
                                             GetMonitorWidth(m), GetMonitorHeight(m));
    shownScale = scale;
    SetWindowSize(ws.width, ws.height);
}

void FollowWindow() {
    current = FitView(GetScreenWidth(), GetScreenHeight());
    // raylib adds the offset before multiplying. In a 3000 x 2000 window (scale 2, offsetY 140)
    // the pointer at (300, 340) reads as (150, 100).
    SetMouseOffset(-current.offsetX, -current.offsetY);
    SetMouseScale(1.0f / current.scale, 1.0f / current.scale);
}

View CurrentView() { return current; }

static void (*scissorAgain)(int x, int y, int w, int h);

void ViewScissorAgain(void (*again)(int x, int y, int w, int h)) { scissorAgain = again; }

// Painting kept inside `r`, in window pixels.
static void Scissor(PixelRect r) {
    BeginScissorMode(r.x, r.y, r.width, r.height);
    if (scissorAgain) scissorAgain(r.x, r.y, r.width, r.height);
}

// Painting kept inside the picture, so nothing reaches the bars.
static void ClipToPicture() { Scissor(ViewRect(current, 0, 0, SCREEN_W, SCREEN_H)); }

void BeginView() {
    if (IsPlainView(current)) return;
    Camera2D camera = {};
    camera.offset = {(float)current.offsetX, (float)current.offsetY};
    camera.zoom = current.scale;
    BeginMode2D(camera);
    ClipToPicture();
}

// Makes the same test as BeginView, so `current` must not change between the two calls.
void EndView() {
    if (IsPlainView(current)) return;
    EndScissorMode();
    EndMode2D();
}

void ViewScissor(int x, int y, int w, int h) { Scissor(ViewRect(current, x, y, w, h)); }

// Scissors do not nest in raylib: ending one would also drop the picture's clip, so that is set
// again.
void ViewScissorEnd() {
    if (IsPlainView(current)) EndScissorMode();
    else ClipToPicture();
}

// ---------------------------------------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------------------------------------

int ViewTextSize(View v, int size) {
    if (IsPlainView(v)) return size;
    const int px = Nearest((float)size * v.scale);
    return px < 10 ? 10 : px;
}

void ViewText(const char *text, int x, int y, int size, Color color) {
    if (IsPlainView(current)) {
        TextDraw(text, x, y, size, color);
        return;
    }
    // Placed on a whole window pixel, then taken back through the view that draws it.
    const float s = current.scale;
    // At scale 0.75 without offset, x 35 falls on 26.25, is moved to 26 and passed on as 34.67,
    // which the camera turns back into 26.
    const float wx = (float)Nearest((float)current.offsetX + (float)x * s);
    const float wy = (float)Nearest((float)current.offsetY + (float)y * s);
    const int px = ViewTextSize(current, size);
    TextDrawScaled(text, {(wx - (float)current.offsetX) / s, (wy - (float)current.offsetY) / s}, px, s, color);
}

int ViewMeasureText(const char *text, int size) {
    if (IsPlainView(current)) return TextMeasure(text, size);
    // Measured at the size really drawn: size 11 at 0.75 is drawn at 10, and a width of 50 there
    // returns 67.
    return (int)ceilf((float)TextMeasure(text, ViewTextSize(current, size)) / current.scale);
}
