// Chronovore family: clock faces, hourglasses, pendulums and dials in brass, amber, cream and dark bronze.
#include "skins/chronovore/chronovore.h"

#include <math.h>

#include "draw/kit.h"
#include "raylib.h"

// Point at angle a (clockwise from +x), distance d in units of r, from the centre.
static Vector2 At(float cx, float cy, float r, float a, float d) {
    return {cx + d * r * cosf(a), cy + d * r * sinf(a)};
}

// Point at offset (x, y) from the centre, in units of r.
static Vector2 Off(float cx, float cy, float r, float x, float y) {
    return {cx + x * r, cy + y * r};
}

//----------------------------------------------------------------------------------------------------------------
// Slots 0-3
//----------------------------------------------------------------------------------------------------------------

// Clock face: twelve rim ticks, a pulsing brass head, a dark dial and two turning hands.
void Chronovore_V1(float cx, float cy, float r, float t) {
    const float p = 0.5f + 0.5f * sinf(2.0f * t);  // head pulse 0..1

    // 1. glow
    DrawCircleV({cx, cy}, 1.3f * r, {200, 150, 60, 26});
    // 2. rim ticks, the quarter hours brighter
    for (int i = 0; i < 12; i++) {
        const float a = (float)i * KIT_PI / 6.0f;
        const Color col = (i % 3 == 0) ? Color{230, 190, 110, 150} : Color{180, 140, 80, 80};
        DrawLineEx(At(cx, cy, r, a, 1.18f), At(cx, cy, r, a, 1.3f), 0.05f * r, col);
    }
    // 3. head
    const Color head = {(unsigned char)(140 + (int)(60.0f * p)), (unsigned char)(100 + (int)(50.0f * p)),
                        (unsigned char)(40 + (int)(20.0f * p)), 255};
    DrawCircle((int)cx, (int)cy, (float)(int)r, head);
    // 4-5. dial and its whole-pixel rim
    DrawCircleV({cx, cy}, 0.62f * r, {60, 42, 20, 200});
    DrawCircleLines((int)cx, (int)cy, (float)(int)(0.62f * r), {230, 190, 110, 200});
    // 6-7. short hand, then long hand
    DrawLineEx({cx, cy}, At(cx, cy, r, 0.6f * t, 0.3f), 0.09f * r, {245, 220, 160, 255});
    DrawLineEx({cx, cy}, At(cx, cy, r, 2.4f * t, 0.48f), 0.06f * r, {245, 220, 160, 220});
    // 8. centre cap
    DrawCircleV({cx, cy}, 0.07f * r, {255, 235, 180, 255});
}

// Hourglass: two bulbs meeting at the centre, sand that drains from one to the other, three falling grains.
void Chronovore_V2(float cx, float cy, float r, float t) {
    const float p = 0.5f + 0.5f * sinf(0.5f * t);
    const float wu = 0.55f * p;           // upper sand half-width
    const float wl = 0.55f * (1.0f - p);  // lower sand half-width
    const Color glass = {60, 50, 70, 180};
    const Color sand = {235, 190, 110, 255};

    // 1. glow (no head disc: the glass is the head)
    DrawCircleV({cx, cy}, 1.25f * r, {255, 210, 110, 20});
    // 2-3. upper and lower bulbs
    DrawTriangle(Off(cx, cy, r, 0.75f, -0.95f), Off(cx, cy, r, -0.75f, -0.95f), {cx, cy}, glass);
    DrawTriangle(Off(cx, cy, r, -0.75f, 0.95f), Off(cx, cy, r, 0.75f, 0.95f), {cx, cy}, glass);
    // 4-5. upper and lower sand
    DrawTriangle(Off(cx, cy, r, wu, -0.9f), Off(cx, cy, r, -wu, -0.9f), Off(cx, cy, r, 0.0f, -0.2f), sand);
    DrawTriangle(Off(cx, cy, r, -wl, 0.9f), Off(cx, cy, r, wl, 0.9f), Off(cx, cy, r, 0.0f, 0.2f), sand);
    // 6. falling grains, 0.6 of a cycle apart
    for (int i = 0; i < 3; i++) {
        const float v = fmodf(0.6f * (float)i + 2.5f * t, 1.0f);
        DrawCircleV(Off(cx, cy, r, 0.0f, -0.5f + v), 0.04f * r, sand);
    }
    // 7. eye dots, left first
    DrawCircleV(Off(cx, cy, r, -0.28f, -0.15f), 0.09f * r, {255, 235, 180, 255});
    DrawCircleV(Off(cx, cy, r, 0.28f, -0.15f), 0.09f * r, {255, 235, 180, 255});
}

// Triangular base with a weighted arm swinging under a seven-tick scale.
void Chronovore_V3(float cx, float cy, float r, float t) {
    const Vector2 P = Off(cx, cy, r, 0.0f, 0.05f);  // pivot

    // 1-2. glow and head
    DrawCircleV({cx, cy}, 1.25f * r, {200, 150, 60, 20});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {90, 60, 30, 255});
    // 3. base
    DrawTriangle(Off(cx, cy, r, -0.55f, 0.75f), Off(cx, cy, r, 0.55f, 0.75f), P, {150, 110, 45, 255});
    // 4. scale: seven ticks fanned above the pivot, the middle one straight up
    for (int i = -3; i <= 3; i++) {
        const float a = 0.22f * (float)i - KIT_PI / 2.0f;
        DrawLineEx(At(P.x, P.y, r, a, 0.62f), At(P.x, P.y, r, a, 0.72f), 0.03f * r, {230, 200, 140, 200});
    }
    // 5. arm: the tip slides sideways at a fixed height
    const float s = sinf(0.6f * sinf(2.2f * t));
    const Vector2 T = Off(cx, cy, r, 0.55f * s, -0.55f);
    DrawLineEx(P, T, 0.045f * r, {40, 30, 15, 255});
    // 6. weight on the tip
    DrawCircleV(T, 0.1f * r, {215, 180, 90, 255});
    // 7. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.05f * r, 0.09f * r, 0.13f * r, 0.0f, {40, 25, 10, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.05f * r, 0.09f * r, 0.13f * r, 0.0f, {40, 25, 10, 255});
}

// Watch dial with one hand, inside a ring of sixteen beads, under a swaying top line.
void Chronovore_V4(float cx, float cy, float r, float t) {
    const Vector2 D = Off(cx, cy, r, 0.0f, 0.05f);  // dial centre

    // 1-2. glow and head
    DrawCircleV({cx, cy}, 1.25f * r, {200, 160, 70, 20});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {80, 60, 35, 255});
    // 3. bead ring
    for (int i = 0; i < 16; i++) {
        const float a = (float)i * KIT_PI / 8.0f;
        DrawCircleV(At(cx, cy, r, a, 1.05f), 0.045f * r, {210, 180, 110, 200});
    }
    // 4-5. dial face and its whole-pixel rim
    DrawCircleV(D, 0.62f * r, {235, 222, 190, 255});
    DrawCircleLines((int)cx, (int)(cy + 0.05f * r), (float)(int)(0.62f * r), {110, 85, 40, 255});
    // 6. hour ticks, pointing inward
    for (int j = 0; j < 12; j++) {
        const float a = (float)j * KIT_PI / 6.0f;
        DrawLineEx(At(D.x, D.y, r, a, 0.54f), At(D.x, D.y, r, a, 0.46f), 0.025f * r, {90, 70, 30, 220});
    }
    // 7. hand
    DrawLineEx(D, At(D.x, D.y, r, 1.2f * t, 0.4f), 0.05f * r, {40, 30, 15, 255});
    // 8. top line, swaying out into the glow
    const float s = sinf(0.3f * sinf(t));
    DrawLineEx(Off(cx, cy, r, 0.0f, -0.62f), Off(cx, cy, r, 0.4f * s, -1.1f), 0.035f * r, {210, 180, 110, 200});
}

//----------------------------------------------------------------------------------------------------------------
// Slots 4-7
//----------------------------------------------------------------------------------------------------------------

// Calendar page showing "31", five binding rings along the top and a corner that turns over.
void Chronovore_V5(float cx, float cy, float r, float t) {
    const float p = 0.5f + 0.5f * sinf(1.5f * t);
    const float k = 0.35f * p;  // leg of the turning corner

    // 1-2. glow and page
    DrawCircleV({cx, cy}, 1.2f * r, {200, 170, 120, 18});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {225, 215, 195, 255});
    // 3. binding rings, whole pixels
    for (int i = -2; i <= 2; i++) {
        DrawCircleLines((int)(cx + 0.28f * (float)i * r), (int)(cy - 0.95f * r), (float)(int)(0.06f * r),
                        {120, 100, 70, 220});
    }
    // 4. turning corner, upper right
    DrawTriangle(Off(cx, cy, r, 0.55f, -0.55f), Off(cx, cy, r, 0.55f - k, -0.55f), Off(cx, cy, r, 0.55f, -0.55f + k),
                 {245, 240, 225, 255});
    // 5. day number
    DrawText("31", (int)(cx - 0.22f * r), (int)(cy - 0.15f * r), (int)(0.5f * r), {90, 70, 40, 220});
    // 6. rule under the number
    DrawLine((int)(cx - 0.5f * r), (int)(cy + 0.35f * r), (int)(cx + 0.5f * r), (int)(cy + 0.35f * r),
             {120, 100, 70, 180});
    // 7. eyes over the number, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.02f * r, 0.09f * r, 0.12f * r, 0.0f, {70, 55, 35, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.02f * r, 0.09f * r, 0.12f * r, 0.0f, {70, 55, 35, 255});
}

// Shadow dial: two rings, an upright and a shadow wedge circling the foot of the upright.
void Chronovore_V6(float cx, float cy, float r, float t) {
    const float th = 0.5f * t;  // shadow angle
    const Color ring = {120, 95, 55, 160};

    // 1-2. glow and head
    DrawCircleV({cx, cy}, 1.2f * r, {230, 200, 120, 20});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {190, 170, 120, 255});
    // 3-4. outer and inner rings, whole pixels
    DrawCircleLines((int)cx, (int)cy, (float)(int)(0.75f * r), ring);
    DrawCircleLines((int)cx, (int)cy, (float)(int)(0.5f * r), ring);
    // 5. shadow wedge: its far point runs round an ellipse, so the two rim points swap
    //    whenever the foot, near point, far point order would run clockwise and be culled
    const Vector2 foot = {cx, cy};
    Vector2 nearP = Off(cx, cy, r, 0.06f, -0.05f);
    Vector2 farP = Off(cx, cy, r, 0.7f * cosf(th), 0.35f * sinf(th));
    const float cross = (nearP.x - foot.x) * (farP.y - foot.y) - (nearP.y - foot.y) * (farP.x - foot.x);
    if (cross > 0.0f) {
        const Vector2 swap = nearP;
        nearP = farP;
        farP = swap;
    }
    DrawTriangle(foot, nearP, farP, {50, 38, 20, 180});
    // 6. upright
    DrawLineEx({cx, cy}, Off(cx, cy, r, 0.0f, -0.55f), 0.06f * r, {70, 55, 30, 255});
    // 7. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.02f * r, 0.09f * r, 0.12f * r, 0.0f, {60, 45, 25, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.02f * r, 0.09f * r, 0.12f * r, 0.0f, {60, 45, 25, 255});
}

// Fourteen rim teeth round a dark head, a pendulum swinging below the eyes.
void Chronovore_V7(float cx, float cy, float r, float t) {
    // 1-2. glow and head
    DrawCircleV({cx, cy}, 1.25f * r, {200, 150, 60, 18});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {90, 65, 35, 255});
    // 3. teeth
    for (int i = 0; i < 14; i++) {
        const float a = (float)i * KIT_PI / 7.0f;
        DrawLineEx(At(cx, cy, r, a, 0.98f), At(cx, cy, r, a, 1.14f), 0.07f * r, {170, 130, 60, 220});
    }
    // 4. rod: the bob slides sideways at a fixed height
    const float s = sinf(0.5f * sinf(1.6f * t));
    const Vector2 B = Off(cx, cy, r, 0.55f * s, 0.75f);
    DrawLineEx(Off(cx, cy, r, 0.0f, -0.1f), B, 0.05f * r, {60, 45, 20, 255});
    // 5. bob
    DrawCircleV(B, 0.16f * r, {215, 180, 90, 255});
    // 6. eyes, left first
    DrawCircleV(Off(cx, cy, r, -0.28f, -0.35f), 0.08f * r, {40, 25, 10, 255});
    DrawCircleV(Off(cx, cy, r, 0.28f, -0.35f), 0.08f * r, {40, 25, 10, 255});
}

// Ring of twenty-eight colour-cycling dots turning round a dusky head, a white arrowhead riding dot 0.
void Chronovore_V8(float cx, float cy, float r, float t) {
    const float g = 0.8f * t;  // ring turn

    // 1-2. glow and head
    DrawCircleV({cx, cy}, 1.35f * r, {200, 150, 255, 18});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {55, 40, 60, 255});
    // 3. ring: hues step across 300 degrees and drift 20 degrees a second
    for (int i = 0; i < 28; i++) {
        const float u = (float)i / 28.0f;
        const float a = 2.0f * KIT_PI * u + g;
        const float hue = fmodf(300.0f * u + 20.0f * t, 360.0f);
        DrawCircleV(At(cx, cy, r, a, 1.18f), 0.045f * r, ColorFromHSV(hue, 0.6f, 1.0f));
    }
    // 4. pointer: tip on dot 0, pointing outward
    const Vector2 Q = At(cx, cy, r, g, 1.18f);
    const Vector2 b1 = {Q.x - 0.16f * cosf(g + 0.3f) * r, Q.y - 0.16f * sinf(g + 0.3f) * r};
    const Vector2 b2 = {Q.x - 0.16f * cosf(g - 0.3f) * r, Q.y - 0.16f * sinf(g - 0.3f) * r};
    DrawTriangle(Q, b1, b2, {255, 255, 255, 230});
    // 5. eyes, left first
    DrawCircleV(Off(cx, cy, r, -0.26f, -0.02f), 0.08f * r, {230, 210, 255, 240});
    DrawCircleV(Off(cx, cy, r, 0.26f, -0.02f), 0.08f * r, {230, 210, 255, 240});
}
