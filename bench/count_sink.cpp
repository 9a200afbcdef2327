/*
 * Gives raylib's shape and text functions bodies of their own, under the same names and with C
 * linkage, so that a program linked with them has its drawing calls end here; the arguments are
 * ignored and SinkCalls reads the one count they share.
 */
#include "count_sink.h"


#include "raylib.h"

// Nothing sets it back to zero: the calls of one stretch of work are the difference of two
// SinkCalls readings.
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

}  // extern "C"
