// Cartographer family: compass, gauge, route, map, globe, waves, hanging marker and stone cairn emblems in
// parchment, brass, navy, sea-green and stone grey.
#include "skins/cartographer/cartographer.h"

#include <math.h>

#include "draw/kit.h"

// The point (x, y) given in units of r from the centre.
static Vector2 Pt(float cx, float cy, float r, float x, float y) { return {cx + x * r, cy + y * r}; }

// The point at angle a (clockwise from +x), distance d in units of r.
static Vector2 At(float cx, float cy, float r, float a, float d) {
    return {cx + d * r * cosf(a), cy + d * r * sinf(a)};
}

//----------------------------------------------------------------------------------------------------------
// Slot 0
//----------------------------------------------------------------------------------------------------------

// Compass: slowly turning rays behind a pulsing head, dial with four cardinal slivers and a swinging needle.
void Cartographer_V1(float cx, float cy, float r, float t) {
    const float p = 0.5f + 0.5f * sinf(1.2f * t);  // head pulse 0..1

    // 1. glow
    DrawCircleV({cx, cy}, 1.28f * r, {210, 180, 120, 24});
    // 2. eight rays; the head covers all but their outer ends
    for (int i = 0; i < 8; i++) {
        const float a = (float)i * KIT_PI / 4.0f + 0.15f * t;
        DrawLineEx({cx, cy}, At(cx, cy, r, a, 1.24f), 0.03f * r, {190, 160, 100, 40});
    }
    // 3. head
    DrawCircle((int)cx, (int)cy, (float)(int)r,
               {(unsigned char)(200 + (int)(30.0f * p)), (unsigned char)(170 + (int)(25.0f * p)),
                (unsigned char)(110 + (int)(20.0f * p)), 255});
    // 4. dial and 5. its rim, in whole pixels
    DrawCircleV({cx, cy}, 0.6f * r, {70, 54, 30, 190});
    DrawCircleLines((int)cx, (int)cy, (float)(int)(0.6f * r), {230, 200, 140, 200});
    // 6. cardinal slivers: right, down, left, up; red across, cream along the vertical
    for (int j = 0; j < 4; j++) {
        const float b = (float)j * KIT_PI / 2.0f;
        const Color c = (j % 2 == 0) ? Color{225, 60, 50, 220} : Color{225, 205, 170, 220};
        DrawTriangle({cx, cy}, At(cx, cy, r, b + 0.1f, 0.14f), At(cx, cy, r, b, 0.54f), c);
    }
    // 7. needle, pointing up and swinging half a radian either way
    const float n = 0.5f * sinf(0.8f * t) - KIT_PI / 2.0f;
    DrawLineEx(At(cx, cy, r, n, -0.3f), At(cx, cy, r, n, 0.5f), 0.07f * r, {235, 60, 50, 240});
    // 8. centre pin
    DrawCircleV({cx, cy}, 0.06f * r, {250, 235, 200, 255});
}

//----------------------------------------------------------------------------------------------------------
// Slot 1
//----------------------------------------------------------------------------------------------------------

// Arc gauge over the upper face: seven ticks and a pointer swinging about the middle tick.
void Cartographer_V2(float cx, float cy, float r, float t) {
    const float gx = cx, gy = cy + 0.15f * r;  // gauge centre, a little below the head's

    // 1. glow, 2. head
    DrawCircleV({cx, cy}, 1.2f * r, {210, 180, 120, 18});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {70, 55, 40, 255});
    // 3. gauge arc from just above the left over the top to the upper right
    HaloArc(gx, gy, 0.85f * r, 0.85f * r, 1.05f * KIT_PI, 1.75f * KIT_PI, 0.06f * r, {200, 160, 80, 220});
    // 4. ticks, first and last at the ends of the arc
    for (int i = 0; i < 7; i++) {
        const float a = 1.05f * KIT_PI + 0.7f * KIT_PI * (float)i / 6.0f;
        const float ca = cosf(a), sa = sinf(a);
        DrawLineEx({gx + 0.78f * r * ca, gy + 0.78f * r * sa}, {gx + 0.92f * r * ca, gy + 0.92f * r * sa}, 0.02f * r,
                   {230, 200, 140, 200});
    }
    // 5. pointer and 6. its tip
    const float m = 1.4f * KIT_PI + 0.15f * sinf(0.8f * t);
    const Vector2 tip = {gx + 0.9f * r * cosf(m), gy + 0.9f * r * sinf(m)};
    DrawLineEx({gx, gy}, tip, 0.035f * r, {235, 215, 160, 240});
    DrawCircleV(tip, 0.05f * r, {255, 240, 190, 255});
    // 7. eyes, left first
    EllipseRotF(cx - 0.26f * r, cy - 0.15f * r, 0.09f * r, 0.12f * r, 0.0f, {225, 200, 150, 240});
    EllipseRotF(cx + 0.26f * r, cy - 0.15f * r, 0.09f * r, 0.12f * r, 0.0f, {225, 200, 150, 240});
}

//----------------------------------------------------------------------------------------------------------
// Slot 2
//----------------------------------------------------------------------------------------------------------

// Route of five twinkling waypoints joined by lines, over a shallow arc across the lower face.
void Cartographer_V3(float cx, float cy, float r, float t) {
    static const float route[5][2] = {{-0.4f, -0.3f}, {-0.1f, -0.5f}, {0.25f, -0.2f}, {0.1f, 0.2f}, {-0.2f, 0.35f}};

    // 1. glow, 2. head
    DrawCircleV({cx, cy}, 1.3f * r, {255, 215, 120, 20});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {30, 35, 70, 255});
    // 3. the four legs of the route
    for (int i = 0; i < 4; i++)
        DrawLineEx(Pt(cx, cy, r, route[i][0], route[i][1]), Pt(cx, cy, r, route[i + 1][0], route[i + 1][1]),
                   0.025f * r, {230, 190, 110, 220});
    // 4. waypoints, each twinkling a radian of phase after the one before
    for (int i = 0; i < 5; i++) {
        const int a = (int)(200.0f + 40.0f * sinf((float)i + 3.0f * t));
        DrawCircleV(Pt(cx, cy, r, route[i][0], route[i][1]), 0.045f * r, {255, 235, 180, (unsigned char)a});
    }
    // 5. lower arc, lowest under the middle of the face
    HaloArc(cx, cy + 0.05f * r, 0.85f * r, 0.3f * r, 0.15f * KIT_PI, 0.85f * KIT_PI, 0.05f * r, {230, 190, 110, 220});
    // 6. eyes, left first
    DrawCircleV({cx - 0.28f * r, cy - 0.02f * r}, 0.08f * r, {255, 235, 180, 255});
    DrawCircleV({cx + 0.28f * r, cy - 0.02f * r}, 0.08f * r, {255, 235, 180, 255});
}

//----------------------------------------------------------------------------------------------------------
// Slot 3
//----------------------------------------------------------------------------------------------------------

// Parchment map: ragged rim, a dotted path from lower left to upper right, and a pulsing cross at its end.
void Cartographer_V4(float cx, float cy, float r, float t) {
    static const float path[4][2] = {{-0.5f, 0.4f}, {-0.1f, 0.1f}, {0.2f, -0.2f}, {0.45f, -0.5f}};

    // 1. head (no glow)
    DrawCircle((int)cx, (int)cy, (float)(int)r, {215, 190, 140, 255});
    // 2. six stains along the edge
    for (int i = 0; i < 6; i++) {
        const float a = 0.3f + (float)i * KIT_PI / 3.0f;
        DrawCircleV(At(cx, cy, r, a, 0.96f), 0.1f * r, {120, 85, 40, 120});
    }
    // 3. dotted path: five dots per leg, both ends included, so the joints are painted twice
    for (int s = 0; s < 3; s++) {
        const float *ws = path[s], *we = path[s + 1];
        for (int j = 0; j < 5; j++) {
            const float u = (float)j / 4.0f;
            DrawCircleV(Pt(cx, cy, r, ws[0] + u * (we[0] - ws[0]), ws[1] + u * (we[1] - ws[1])), 0.025f * r,
                        {90, 60, 25, 220});
        }
    }
    // 4. cross at the path's end, alpha pulsing 200..240
    const float wx = path[3][0], wy = path[3][1];
    const Color red = {200, 30, 20, (unsigned char)(int)(200.0f + 40.0f * (0.5f + 0.5f * sinf(3.0f * t)))};
    DrawLineEx(Pt(cx, cy, r, wx - 0.08f, wy - 0.08f), Pt(cx, cy, r, wx + 0.08f, wy + 0.08f), 0.045f * r, red);
    DrawLineEx(Pt(cx, cy, r, wx - 0.08f, wy + 0.08f), Pt(cx, cy, r, wx + 0.08f, wy - 0.08f), 0.045f * r, red);
    // 5. two dark dots
    DrawCircleV(Pt(cx, cy, r, -0.3f, 0.05f), 0.06f * r, {60, 40, 20, 255});
    DrawCircleV(Pt(cx, cy, r, 0.1f, 0.2f), 0.06f * r, {60, 40, 20, 255});
}

//----------------------------------------------------------------------------------------------------------
// Slot 4
//----------------------------------------------------------------------------------------------------------

// Globe: breathing meridians, two latitudes and the equator, with a marker circling on a flat orbit.
void Cartographer_V5(float cx, float cy, float r, float t) {
    // 1. glow, 2. head
    DrawCircleV({cx, cy}, 1.2f * r, {80, 180, 255, 18});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {60, 110, 140, 255});
    // 3. three meridians, never narrower than 0.08r
    for (int i = 0; i < 3; i++) {
        float w = fabsf(cosf(1.05f * (float)i + 0.4f * t)) * r;
        if (w < 0.08f * r) w = 0.08f * r;
        DrawEllipseLines((int)cx, (int)cy, w, r, {200, 230, 255, 140});
    }
    // 4. upper and 5. wide latitude
    DrawEllipseLines((int)cx, (int)cy, r, 0.3f * r, {200, 230, 255, 110});
    DrawEllipseLines((int)cx, (int)cy, r, 0.62f * r, {200, 230, 255, 90});
    // 6. equator, one pixel
    DrawLine((int)(cx - r), (int)cy, (int)(cx + r), (int)cy, {200, 230, 255, 170});
    // 7. upward marker circling clockwise
    const float sx = 0.95f * cosf(0.8f * t), sy = 0.2f * sinf(0.8f * t);
    DrawTriangle(Pt(cx, cy, r, sx - 0.06f, sy), Pt(cx, cy, r, sx + 0.06f, sy), Pt(cx, cy, r, sx, sy - 0.12f),
                 {255, 235, 200, 255});
    // 8. eyes, left first
    DrawCircleV({cx - 0.26f * r, cy - 0.3f * r}, 0.06f * r, {230, 245, 255, 230});
    DrawCircleV({cx + 0.26f * r, cy - 0.3f * r}, 0.06f * r, {230, 245, 255, 230});
}

//----------------------------------------------------------------------------------------------------------
// Slot 5
//----------------------------------------------------------------------------------------------------------

// Sea: four wave lines running left and a moon below that waxes and wanes.
void Cartographer_V6(float cx, float cy, float r, float t) {
    // 1. glow, 2. head
    DrawCircleV({cx, cy}, 1.2f * r, {80, 190, 200, 18});
    DrawCircle((int)cx, (int)cy, (float)(int)r, {40, 80, 95, 255});
    // 3. waves: twelve segments each, the first point on the base height
    for (int i = 0; i < 4; i++) {
        const float yi = -0.5f + 0.33f * (float)i;
        Vector2 prev = Pt(cx, cy, r, -0.9f, yi);
        for (int j = 1; j <= 12; j++) {
            const float u = (float)j / 12.0f;
            const Vector2 next = Pt(cx, cy, r, -0.9f + 1.8f * u, yi + 0.05f * sinf(12.0f * u + 2.0f * t + (float)i));
            DrawLineEx(prev, next, 0.02f * r, {160, 225, 230, 160});
            prev = next;
        }
    }
    // 4. moon, then 5. a head-coloured shadow sliding across it
    DrawCircleV({cx, cy + 0.65f * r}, 0.14f * r, {230, 235, 240, 230});
    const float p = 0.5f + 0.5f * sinf(0.6f * t);
    DrawCircleV({cx + (1.0f - 2.0f * p) * 0.14f * r, cy + 0.65f * r}, 0.14f * r, {40, 80, 95, 255});
    // 6. eyes, left first
    EllipseRotF(cx - 0.26f * r, cy - 0.1f * r, 0.09f * r, 0.12f * r, 0.0f, {225, 240, 240, 230});
    EllipseRotF(cx + 0.26f * r, cy - 0.1f * r, 0.09f * r, 0.12f * r, 0.0f, {225, 240, 240, 230});
}

//----------------------------------------------------------------------------------------------------------
// Slot 6
//----------------------------------------------------------------------------------------------------------

// Swaying vertical lines, a notched V, and a red triangle hanging from a swinging line.
void Cartographer_V7(float cx, float cy, float r, float t) {
    const float e = 0.15f * sinf(1.2f * t);  // sideways swing of the hanging line's end

    // 1. head (no glow)
    DrawCircle((int)cx, (int)cy, (float)(int)r, {95, 65, 40, 255});
    // 2. five lines, fixed at the top, swaying at the bottom
    for (int i = -2; i <= 2; i++) {
        const float gi = 0.28f * (float)i;
        DrawLineEx(Pt(cx, cy, r, gi, -0.9f), Pt(cx, cy, r, gi + 0.05f * sinf((float)i + 0.3f * t), 0.9f), 0.015f * r,
                   {70, 45, 25, 140});
    }
    // 3.-4. the V, two halves meeting at the apex below a notch
    DrawTriangle(Pt(cx, cy, r, -0.35f, -0.15f), Pt(cx, cy, r, 0.0f, 0.15f), Pt(cx, cy, r, -0.05f, -0.15f),
                 {225, 215, 190, 235});
    DrawTriangle(Pt(cx, cy, r, 0.05f, -0.15f), Pt(cx, cy, r, 0.0f, 0.15f), Pt(cx, cy, r, 0.35f, -0.15f),
                 {225, 215, 190, 235});
    // 5. hanging line and 6. the red triangle whose upper edge it holds at the middle
    DrawLineEx(Pt(cx, cy, r, 0.0f, -0.95f), Pt(cx, cy, r, e, -0.6f), 0.03f * r, {60, 40, 20, 255});
    DrawTriangle(Pt(cx, cy, r, e + 0.18f, -0.6f), Pt(cx, cy, r, e - 0.18f, -0.6f), Pt(cx, cy, r, e + 0.3f, -0.5f),
                 {210, 60, 40, 230});
    // 7. dark eyes low on the face, left first
    EllipseRotF(cx - 0.26f * r, cy + 0.35f * r, 0.08f * r, 0.11f * r, 0.0f, {45, 30, 15, 255});
    EllipseRotF(cx + 0.26f * r, cy + 0.35f * r, 0.08f * r, 0.11f * r, 0.0f, {45, 30, 15, 255});
}

//----------------------------------------------------------------------------------------------------------
// Slot 7
//----------------------------------------------------------------------------------------------------------

// Cairn: three grey stones stacked upward past the head, and a red triangle pulsing at the bottom.
void Cartographer_V8(float cx, float cy, float r, float t) {
    // 1. head (no glow)
    DrawCircle((int)cx, (int)cy, (float)(int)r, {150, 150, 155, 255});
    // 2. stones in whole pixels, shrinking upward; the vertical radius comes from the untruncated width
    for (int i = 0; i < 3; i++) {
        const float h = (0.55f - 0.14f * (float)i) * r;
        const int x = (int)cx, y = (int)(cy - 0.55f * r - 0.35f * (float)i * r);
        const float rh = (float)(int)h, rv = (float)(int)(0.55f * h);
        DrawEllipse(x, y, rh, rv, {120, 120, 128, 255});
        DrawEllipseLines(x, y, rh, rv, {80, 80, 88, 220});
    }
    // 3. red triangle pointing down, its blue channel pulsing 30..70
    const int b = (int)(30.0f + 40.0f * (0.5f + 0.5f * sinf(1.5f * t)));
    DrawTriangle(Pt(cx, cy, r, 0.3f, 0.55f), Pt(cx, cy, r, -0.3f, 0.55f), Pt(cx, cy, r, 0.0f, 0.85f),
                 {220, 60, (unsigned char)b, 230});
    // 4. eyes, left first
    EllipseRotF(cx - 0.26f * r, cy + 0.1f * r, 0.09f * r, 0.12f * r, 0.0f, {60, 60, 68, 255});
    EllipseRotF(cx + 0.26f * r, cy + 0.1f * r, 0.09f * r, 0.12f * r, 0.0f, {60, 60, 68, 255});
}
