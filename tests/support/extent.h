// The box a recorded call can paint into, for checks that a drawing stays inside an area.
#pragma once

#include <math.h>

#include "standin.h"

struct Box {
    float left, top, right, bottom;
};

inline void Grow(Box *b, float x, float y) {
    b->left = fminf(b->left, x);
    b->right = fmaxf(b->right, x);
    b->top = fminf(b->top, y);
    b->bottom = fmaxf(b->bottom, y);
}

// Every pixel a call may touch lies in its box: discs and rings by their outer radius along the arc they cover,
// lines widened by half their thickness, turned rectangles by their four corners, text by its measured width.
inline Box CallBox(const Call &c) {
    const float *f = c.f;
    Box b = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    switch (c.op) {
    case Op::Circle: case Op::CircleV: case Op::CircleLines: case Op::CircleGradient:
        Grow(&b, f[0] - f[2], f[1] - f[2]);
        Grow(&b, f[0] + f[2], f[1] + f[2]);
        break;
    case Op::Ellipse: case Op::EllipseLines:
        Grow(&b, f[0] - f[2], f[1] - f[3]);
        Grow(&b, f[0] + f[2], f[1] + f[3]);
        break;
    case Op::Line:
        Grow(&b, f[0] - 1, f[1] - 1);
        Grow(&b, f[2] + 1, f[3] + 1);
        Grow(&b, f[0] + 1, f[1] + 1);
        Grow(&b, f[2] - 1, f[3] - 1);
        break;
    case Op::LineEx: {
        const float h = f[4] / 2;
        Grow(&b, f[0] - h, f[1] - h);
        Grow(&b, f[0] + h, f[1] + h);
        Grow(&b, f[2] - h, f[3] - h);
        Grow(&b, f[2] + h, f[3] + h);
        break;
    }
    case Op::Triangle:
        for (int k = 0; k < 3; k++) Grow(&b, f[2 * k], f[2 * k + 1]);
        break;
    case Op::Ring: {
        // Angles in degrees, clockwise on screen; the arc is sampled a degree apart, ends included.
        const float a0 = f[4], a1 = f[5];
        const int steps = (int)fabsf(a1 - a0) + 1;
        for (int k = 0; k <= steps; k++) {
            const float a = (a0 + (a1 - a0) * (float)k / (float)steps) * 3.14159265f / 180.0f;
            for (float rad : {f[2], f[3]}) Grow(&b, f[0] + cosf(a) * rad, f[1] + sinf(a) * rad);
        }
        break;
    }
    case Op::Rectangle: case Op::RectangleLines: case Op::RectangleGradientV: case Op::RectangleRounded:
        Grow(&b, f[0], f[1]);
        Grow(&b, f[0] + f[2], f[1] + f[3]);
        break;
    case Op::RectanglePro: {
        // Turned by f[6] degrees about (x, y), the origin (f[4], f[5]) measured from the rectangle's corner.
        const float a = f[6] * 3.14159265f / 180.0f, ca = cosf(a), sa = sinf(a);
        for (float dx : {-f[4], f[2] - f[4]})
            for (float dy : {-f[5], f[3] - f[5]}) Grow(&b, f[0] + dx * ca - dy * sa, f[1] + dx * sa + dy * ca);
        break;
    }
    case Op::Text:
        Grow(&b, f[0], f[1]);
        Grow(&b, f[0] + (float)StandinTextWidth(c.text.c_str(), (int)f[2]), f[1] + f[2]);
        break;
    default:
        break;
    }
    return b;
}
