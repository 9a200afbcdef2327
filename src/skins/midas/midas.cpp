// Midas family: eight golden heads, each with an ornament of its own (drops, cracks, crowns, coins, a dial,
// a balance, wings). Points are offsets from (cx, cy) in units of r; pairs are drawn left first.
#include "skins/midas/midas.h"

#include <math.h>

#include "draw/kit.h"
#include "raylib.h"

// ---------------------------------------------------------------------------------------------------------
// Shared pieces
// ---------------------------------------------------------------------------------------------------------

// The point (x, y) given in units of r from the centre.
static Vector2 P(float cx, float cy, float r, float x, float y) { return {cx + x * r, cy + y * r}; }

// The point at angle a (clockwise on screen) and distance d from the centre.
static Vector2 At(float cx, float cy, float r, float a, float d) {
    return {cx + d * r * cosf(a), cy + d * r * sinf(a)};
}

// The head: an opaque disc on whole pixels, radius trunc(r).
static void Head(float cx, float cy, float r, Color col) { DrawCircle((int)cx, (int)cy, (float)(int)r, col); }

// Gold that brightens and warms with a 2.5 s^-1 pulse: G 190..235, B 20..60.
static Color PulsingGold(float t) {
    const float h = 0.5f + 0.5f * sinf(2.5f * t);
    return {255, (unsigned char)(190 + (int)(45.0f * h)), (unsigned char)(20 + (int)(40.0f * h)), 255};
}

// A channel packed from a truncated float: only its low 8 bits survive.
static unsigned char Low8(float v) { return (unsigned char)((int)v & 0xFF); }

// ---------------------------------------------------------------------------------------------------------
// Variants
// ---------------------------------------------------------------------------------------------------------

// Pulsing gold head under a faint halo, three drops falling from the chin.
void Midas_V1(float cx, float cy, float r, float t) {
    // 1. halo
    DrawCircleV({cx, cy}, 1.38f * r, {255, 210, 60, 20});
    // 2. drops: fall, shrink and fade from 0.85 below the centre, then start again
    for (int i = -1; i <= 1; i++) {
        const float p = 1.3f * (float)i + 1.6f * t;
        const float l = fmodf(p, 2.2f);  // keeps the sign of p
        const float m = 1.0f - 0.35f * l;
        DrawCircleV(P(cx, cy, r, 0.55f * (float)i, 0.85f + 0.55f * l), 0.11f * m * r,
                    {255, 215, 60, Low8(210.0f * m)});
    }
    // 3. head
    Head(cx, cy, r, PulsingGold(t));
    // 4. eyes
    EllipseRotF(cx - 0.32f * r, cy - 0.05f * r, 0.16f * r, 0.20f * r, 0.0f, {255, 240, 180, 255});
    EllipseRotF(cx + 0.32f * r, cy - 0.05f * r, 0.16f * r, 0.20f * r, 0.0f, {255, 240, 180, 255});
    // 5. pupils
    DrawCircleV({cx - 0.32f * r, cy - 0.05f * r}, 0.07f * r, {140, 90, 10, 255});
    DrawCircleV({cx + 0.32f * r, cy - 0.05f * r}, 0.07f * r, {140, 90, 10, 255});
}

// Dull gold head split by three cracks, eyes glowing orange.
void Midas_V2(float cx, float cy, float r, float t) {
    // 1. halo
    DrawCircleV({cx, cy}, 1.25f * r, {255, 200, 60, 16});
    // 2. head
    Head(cx, cy, r, {190, 150, 60, 255});
    // 3. cracks
    const Color crack = {100, 75, 25, 200};
    DrawLineEx(P(cx, cy, r, -0.50f, -0.60f), P(cx, cy, r, -0.10f, -0.10f), 0.035f * r, crack);
    DrawLineEx(P(cx, cy, r, 0.30f, -0.50f), P(cx, cy, r, 0.05f, 0.10f), 0.035f * r, crack);
    DrawLineEx(P(cx, cy, r, -0.05f, 0.10f), P(cx, cy, r, -0.40f, 0.50f), 0.03f * r, crack);
    // 4. eye glows, alpha 200..255
    const unsigned char a = (unsigned char)(int)(200.0f + 55.0f * (0.5f + 0.5f * sinf(3.5f * t)));
    DrawCircleV({cx - 0.30f * r, cy - 0.02f * r}, 0.10f * r, {255, 120, 20, a});
    DrawCircleV({cx + 0.30f * r, cy - 0.02f * r}, 0.10f * r, {255, 120, 20, a});
    // 5. eye cores
    DrawCircleV({cx - 0.30f * r, cy - 0.02f * r}, 0.05f * r, {255, 230, 200, 255});
    DrawCircleV({cx + 0.30f * r, cy - 0.02f * r}, 0.05f * r, {255, 230, 200, 255});
}

// Floating five-gem crown dripping gold, sparkles circling a pulsing gold head.
void Midas_V3(float cx, float cy, float r, float t) {
    const float Y = -1.55f + 0.05f * sinf(1.2f * t);  // top edge of the band, not rounded

    // 1. band
    const int bx = (int)(cx - 0.55f * r), by = (int)(cy + Y * r), bw = (int)(1.1f * r), bh = (int)(0.32f * r);
    DrawRectangle(bx, by, bw, bh, {255, 215, 60, 255});
    // 2. band outline
    DrawRectangleLines(bx, by, bw, bh, {160, 110, 10, 220});
    // 3. spikes, each with its gem: red in the middle, green beside it, blue at the ends
    for (int i = -2; i <= 2; i++) {
        const float X = 0.22f * (float)i;
        const float H = i == 0 ? 0.42f : 0.30f;
        DrawTriangle(P(cx, cy, r, X - 0.11f, Y), P(cx, cy, r, X + 0.11f, Y), P(cx, cy, r, X, Y - H),
                     {255, 225, 90, 255});
        const Color gem = i == 0 ? Color{220, 40, 60, 255}
                          : (i == -1 || i == 1) ? Color{60, 220, 120, 255}
                                                : Color{60, 140, 255, 255};
        DrawCircleV(P(cx, cy, r, X, Y - H), 0.06f * r, gem);
    }
    // 4. drops falling from under the band
    for (int i = -2; i <= 2; i++) {
        const float p = 0.9f * (float)i + 1.4f * t;
        const float w = fmodf(p, 2.4f);  // keeps the sign of p
        const float a = 1.0f - 0.3f * w;
        DrawCircleV(P(cx, cy, r, 0.22f * (float)i, Y + 0.35f + 0.65f * w), 0.075f * a * r,
                    {255, 215, 60, Low8(220.0f * a)});
    }
    // 5. sparkles on a flattened orbit, clockwise
    for (int i = 0; i < 5; i++) {
        const float phi = 2.0f * t + 1.3f * (float)i;
        const float d = 1.25f + 0.18f * sinf((float)i + 3.0f * t);
        DrawCircleV(P(cx, cy, r, d * cosf(phi), -0.20f + 0.55f * d * sinf(phi)), 0.03f * r, {255, 200, 80, 190});
    }
    // 6. head
    Head(cx, cy, r, PulsingGold(t));
    // 7. eyes
    EllipseRotF(cx - 0.30f * r, cy - 0.05f * r, 0.13f * r, 0.17f * r, 0.0f, {255, 240, 190, 255});
    EllipseRotF(cx + 0.30f * r, cy - 0.05f * r, 0.13f * r, 0.17f * r, 0.0f, {255, 240, 190, 255});
}

// Gold head in a shower of six spinning coins, a glow pooling below.
void Midas_V4(float cx, float cy, float r, float t) {
    // 1. head
    Head(cx, cy, r, {225, 180, 50, 255});
    // 2. coins: fall 2r, drifting apart, spinning edge-on and back (never under 2 px wide)
    for (int i = 0; i < 6; i++) {
        const float l = fmodf(0.18f * (float)i + 0.9f * t, 1.0f);
        const float x = 0.5f * l * cosf(0.28f * ((float)i - 2.5f) - KIT_PI / 2.0f);
        const float y = -1.3f + 2.0f * l;
        const float w = fabsf(cosf(6.0f * t + (float)i)) * 0.14f * r;
        const float rh = w < 2.0f ? 2.0f : (float)(int)w;
        DrawEllipse((int)(cx + x * r), (int)(cy + y * r), rh, (float)(int)(0.14f * r), {255, 225, 90, 230});
    }
    // 3. glow under the chin
    DrawEllipse((int)cx, (int)(cy + 0.85f * r), (float)(int)(0.6f * r), (float)(int)(0.18f * r),
                {255, 215, 70, 120});
    // 4. eyes
    EllipseRotF(cx - 0.28f * r, cy - 0.05f * r, 0.10f * r, 0.14f * r, 0.0f, {120, 85, 10, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.05f * r, 0.10f * r, 0.14f * r, 0.0f, {120, 85, 10, 255});
}

// Eyeless head as a studded dial whose hand turns once every 2 pi seconds.
void Midas_V5(float cx, float cy, float r, float t) {
    // 1. head
    Head(cx, cy, r, {180, 150, 60, 255});
    // 2. studs, the first straight to the right
    for (int i = 0; i < 10; i++)
        DrawCircleV(At(cx, cy, r, 2.0f * KIT_PI * (float)i / 10.0f, 0.88f), 0.05f * r, {110, 90, 30, 220});
    // 3. dial face
    DrawCircleV({cx, cy}, 0.5f * r, {60, 48, 15, 230});
    // 4. dial rim
    DrawCircleLines((int)cx, (int)cy, (float)(int)(0.5f * r), {220, 190, 90, 200});
    // 5. hand, one radian a second clockwise
    DrawLineEx({cx, cy}, At(cx, cy, r, t, 0.4f), 0.05f * r, {230, 200, 100, 255});
    // 6. hub
    DrawCircleV({cx, cy}, 0.06f * r, {250, 225, 140, 255});
}

// Balance over the head, coins on the left pan weighed against an orb on the right.
void Midas_V6(float cx, float cy, float r, float t) {
    const float k = sinf(0.18f * sinf(0.9f * t));  // tilt, -0.179..+0.179
    const Vector2 L = P(cx, cy, r, -0.55f, -1.20f - 0.30f * k);
    const Vector2 R = P(cx, cy, r, 0.55f, -1.20f + 0.30f * k);
    const Vector2 pivot = P(cx, cy, r, 0.0f, -1.20f);
    const Color wood = {110, 80, 20, 255};

    // 1. head
    Head(cx, cy, r, {200, 160, 55, 255});
    // 2. post
    DrawLineEx(P(cx, cy, r, 0.0f, -0.80f), pivot, 0.05f * r, wood);
    // 3. beam, left half then right half
    DrawLineEx(pivot, L, 0.035f * r, wood);
    DrawLineEx(pivot, R, 0.035f * r, wood);
    // 4. coins hanging under the left end
    for (int i = 0; i < 3; i++)
        DrawCircleV({L.x + (-0.08f + 0.08f * (float)i) * r, L.y + 0.12f * r}, 0.09f * r, {255, 225, 90, 220});
    // 5. orb on the right end, with its bright core
    DrawCircleV(R, 0.09f * r, {255, 215, 70, 255});
    DrawCircleV(R, 0.05f * r, {255, 245, 200, 255});
    // 6. eyes
    EllipseRotF(cx - 0.28f * r, cy - 0.02f * r, 0.10f * r, 0.13f * r, 0.0f, {110, 80, 10, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.02f * r, 0.10f * r, 0.13f * r, 0.0f, {110, 80, 10, 255});
}

// Bright head under a bobbing three-gem crown, two bars crossed over the face.
void Midas_V7(float cx, float cy, float r, float t) {
    const float Y = -1.40f + 0.06f * sinf(1.5f * t);  // top edge of the band, not rounded

    // 1. head
    Head(cx, cy, r, {235, 200, 80, 255});
    // 2. band
    DrawRectangle((int)(cx - 0.4f * r), (int)(cy + Y * r), (int)(0.8f * r), (int)(0.28f * r), {255, 215, 60, 255});
    // 3. spikes, each with its red gem
    for (int i = -1; i <= 1; i++) {
        const float X = 0.27f * (float)i;
        DrawTriangle(P(cx, cy, r, X - 0.13f, Y), P(cx, cy, r, X + 0.13f, Y), P(cx, cy, r, X, Y - 0.24f),
                     {255, 215, 60, 255});
        DrawCircleV(P(cx, cy, r, X, Y - 0.24f), 0.05f * r, {220, 40, 60, 255});
    }
    // 4. crossed bars, meeting at (0, +0.2)
    DrawLineEx(P(cx, cy, r, -0.5f, 0.6f), P(cx, cy, r, 0.5f, -0.2f), 0.05f * r, {200, 160, 40, 240});
    DrawLineEx(P(cx, cy, r, 0.5f, 0.6f), P(cx, cy, r, -0.5f, -0.2f), 0.05f * r, {200, 160, 40, 240});
    // 5. eyes
    DrawCircleV({cx - 0.28f * r, cy - 0.02f * r}, 0.06f * r, {120, 90, 10, 255});
    DrawCircleV({cx + 0.28f * r, cy - 0.02f * r}, 0.06f * r, {120, 90, 10, 255});
}

// Winged head: two flapping wings behind it, sparkles circling.
void Midas_V8(float cx, float cy, float r, float t) {
    const float F = 0.15f * sinf(4.0f * t);  // wing-tip flap

    // 1. wings, left then right, outer then inner; the right wing's points go first, third, second
    for (int s = -1; s <= 1; s += 2) {
        const float fs = (float)s;
        const Vector2 o1 = P(cx, cy, r, 0.5f * fs, -0.1f);
        const Vector2 o2 = P(cx, cy, r, 1.6f * fs, -0.7f - F);
        const Vector2 o3 = P(cx, cy, r, 1.3f * fs, 0.5f + F);
        const Vector2 n1 = P(cx, cy, r, 0.5f * fs, 0.0f);
        const Vector2 n2 = P(cx, cy, r, 1.15f * fs, -0.35f - 0.6f * F);
        const Vector2 n3 = P(cx, cy, r, 1.0f * fs, 0.3f + 0.6f * F);
        if (s < 0) {
            DrawTriangle(o1, o2, o3, {255, 140, 20, 150});
            DrawTriangle(n1, n2, n3, {255, 220, 80, 220});
        } else {
            DrawTriangle(o1, o3, o2, {255, 140, 20, 150});
            DrawTriangle(n1, n3, n2, {255, 220, 80, 220});
        }
    }
    // 2. sparkles on a flattened orbit, clockwise
    for (int i = 0; i < 5; i++) {
        const float phi = 2.0f * t + 1.3f * (float)i;
        const float d = 1.3f + 0.2f * sinf((float)i + 3.0f * t);
        DrawCircleV(P(cx, cy, r, d * cosf(phi), -0.30f + 0.60f * d * sinf(phi)), 0.035f * r, {255, 200, 80, 200});
    }
    // 3. head
    Head(cx, cy, r, {255, 200, 60, 255});
    // 4. eyes
    EllipseRotF(cx - 0.30f * r, cy - 0.05f * r, 0.13f * r, 0.17f * r, 0.0f, {255, 240, 190, 255});
    EllipseRotF(cx + 0.30f * r, cy - 0.05f * r, 0.13f * r, 0.17f * r, 0.0f, {255, 240, 190, 255});
}
