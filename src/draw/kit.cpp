#include "draw/kit.h"

#include <math.h>

// Four-armed cross: horizontal arm, vertical arm, then the hub over both.
void Star4(float x, float y, float size, Color col) {
    DrawLineEx({x - size, y}, {x + size, y}, 0.35f * size, col);
    DrawLineEx({x, y - size}, {x, y + size}, 0.35f * size, col);
    DrawCircleV({x, y}, 0.3f * size, col);
}

// Arc from a0 to a1 in whichever direction their difference runs.
void HaloArc(float x, float y, float rx, float ry, float a0, float a1, float thickness, Color col) {
    Vector2 prev = {x + rx * cosf(a0), y + ry * sinf(a0)};
    for (int i = 1; i <= 24; i++) {
        const float th = a0 + ((float)i / 24.0f) * (a1 - a0);
        const Vector2 p = {x + rx * cosf(th), y + ry * sinf(th)};
        DrawLineEx(prev, p, thickness, col);
        prev = p;
    }
}

// Point i of n around the ellipse (rx, ry) turned by (c, s); point 0 lies exactly on the turned x axis.
static Vector2 EllipsePoint(float x, float y, float rx, float ry, float c, float s, int i, int n) {
    float ci = 1.0f, si = 0.0f;
    if (i != 0) {
        const float th = 2.0f * KIT_PI * (float)i / (float)n;
        ci = cosf(th);
        si = sinf(th);
    }
    const float a = rx * ci;
    const float b = ry * si;
    return {x + a * c - b * s, y + a * s + b * c};
}

// Outline of a turned ellipse, 32 segments.
void EllipseLinesRot(float x, float y, float rx, float ry, float rotation, float thickness, Color col) {
    const float c = cosf(rotation), s = sinf(rotation);
    Vector2 prev = EllipsePoint(x, y, rx, ry, c, s, 0, 32);
    for (int i = 1; i <= 32; i++) {
        const Vector2 q = EllipsePoint(x, y, rx, ry, c, s, i, 32);
        DrawLineEx(prev, q, thickness, col);
        prev = q;
    }
}

// Filled turned ellipse: centre, next rim point, this rim point (counter-clockwise on screen for rx, ry > 0).
void EllipseRotF(float x, float y, float rx, float ry, float rotation, Color col) {
    const float c = cosf(rotation), s = sinf(rotation);
    Vector2 q = EllipsePoint(x, y, rx, ry, c, s, 0, 24);
    for (int j = 0; j < 24; j++) {
        const Vector2 next = EllipsePoint(x, y, rx, ry, c, s, j + 1, 24);
        DrawTriangle({x, y}, next, q, col);
        q = next;
    }
}

// s = sin(127.1 n + 311.7); v = 43758.547 s; v - floor(v).
float Hash01(float n) {
    const float s = sinf(127.1f * n + 311.7f);
    const float v = s * 43758.547f;
    return v - floorf(v);
}
