#include "count_sink.h"

#include <math.h>

#include "raylib.h"

static long calls;

long SinkCalls() { return calls; }

extern "C" {

// ---- shapes and text: counted, not drawn -----------------------------------------------------------------
void DrawCircle(int, int, float, Color) { calls++; }
void DrawCircleV(Vector2, float, Color) { calls++; }
void DrawCircleLines(int, int, float, Color) { calls++; }
void DrawCircleGradient(Vector2, float, Color, Color) { calls++; }
void DrawEllipse(int, int, float, float, Color) { calls++; }
void DrawEllipseLines(int, int, float, float, Color) { calls++; }
void DrawLine(int, int, int, int, Color) { calls++; }
void DrawLineEx(Vector2, Vector2, float, Color) { calls++; }
void DrawTriangle(Vector2, Vector2, Vector2, Color) { calls++; }
void DrawRing(Vector2, float, float, float, float, int, Color) { calls++; }
void DrawRectangle(int, int, int, int, Color) { calls++; }
void DrawRectangleLines(int, int, int, int, Color) { calls++; }
void DrawRectangleGradientV(int, int, int, int, Color, Color) { calls++; }
void DrawRectanglePro(Rectangle, Vector2, float, Color) { calls++; }
void DrawRectangleRounded(Rectangle, float, int, Color) { calls++; }
void DrawText(const char *, int, int, int, Color) { calls++; }

// ---- colour from HSV: a value the drawing goes on to use, so computed as raylib computes it ---------------
static unsigned char HsvChannel(float n, float hue, float saturation, float value) {
    float k = fmodf(n + hue / 60.0f, 6);
    const float t = 4.0f - k;
    k = (t < k) ? t : k;
    k = (k < 1) ? k : 1;
    k = (k > 0) ? k : 0;
    return (unsigned char)((value - value * saturation * k) * 255.0f);
}

Color ColorFromHSV(float hue, float saturation, float value) {
    Color c = {0, 0, 0, 255};
    c.r = HsvChannel(5.0f, hue, saturation, value);
    c.g = HsvChannel(3.0f, hue, saturation, value);
    c.b = HsvChannel(1.0f, hue, saturation, value);
    return c;
}

}  // extern "C"
