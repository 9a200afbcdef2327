// BladeLegend, slots 0-7: faces on a round head, framed by blades, a spear, katanas, a bolt, a scythe and fins.
#include <math.h>

#include "draw/kit.h"
#include "raylib.h"
#include "skins/bladelegend/bladelegend.h"
#include "skins/bladelegend/katana.h"

namespace {

// The point (x, y), in units of r, from the centre.
Vector2 At(float cx, float cy, float r, float x, float y) { return {cx + x * r, cy + y * r}; }

// The head: an opaque disc on whole pixels.
void Head(float cx, float cy, float r, Color col) { DrawCircle((int)cx, (int)cy, (float)(int)r, col); }

}  // namespace

// ---- slot 0 ----------------------------------------------------------------------------------------------

// Pulsing red face in front of two crossed blades.
void BladeLegend_V1(float cx, float cy, float r, float t) {
    const float h = 0.5f + 0.5f * sinf(3.2f * t);  // pulse 0..1
    const float k = 1.0f / sqrtf(2.0f);
    const Vector2 dirs[2] = {{k, -k}, {k, k}};  // rising to the right, then falling to the right

    // 1. glow
    DrawCircleV({cx, cy}, 1.3f * r, {255, 60, 40, 26});
    // 2. crossed blades: dark body, bright core
    for (const Vector2 &u : dirs) {
        const Vector2 a = At(cx, cy, r, -0.55f * u.x, -0.55f * u.y);
        const Vector2 b = At(cx, cy, r, 1.35f * u.x, 1.35f * u.y);
        DrawLineEx(a, b, 0.20f * r, {70, 70, 80, 220});
        DrawLineEx(a, b, 0.08f * r, {210, 210, 220, 240});
    }
    // 3. head, its red pulsing
    Head(cx, cy, r,
         {(unsigned char)(120 + (int)(100.0f * h)), (unsigned char)(20 + (int)(15.0f * h)),
          (unsigned char)(20 + (int)(10.0f * h)), 255});
    // 4-5. slanted eye sockets, left first
    EllipseRotF(cx - 0.30f * r, cy - 0.02f * r, 0.20f * r, 0.13f * r, -0.25f, {20, 5, 5, 255});
    EllipseRotF(cx + 0.30f * r, cy - 0.02f * r, 0.20f * r, 0.13f * r, 0.25f, {20, 5, 5, 255});
    // 6. glowing pupils
    DrawCircleV(At(cx, cy, r, -0.30f, -0.02f), 0.05f * r, {255, 120, 90, 255});
    DrawCircleV(At(cx, cy, r, 0.30f, -0.02f), 0.05f * r, {255, 120, 90, 255});
    // 7-8. war paint on the cheeks
    DrawLineEx(At(cx, cy, r, -0.55f, 0.28f), At(cx, cy, r, -0.20f, 0.42f), 0.08f * r, {230, 40, 30, 230});
    DrawLineEx(At(cx, cy, r, 0.20f, 0.42f), At(cx, cy, r, 0.55f, 0.28f), 0.08f * r, {230, 40, 30, 230});
}

// ---- slot 1 ----------------------------------------------------------------------------------------------

// One long blade across the face; the left eye glows, a dark bar covers the right.
void BladeLegend_V2(float cx, float cy, float r, float t) {
    const float h = 0.5f + 0.5f * sinf(4.0f * t);  // pulse 0..1
    const Vector2 hilt = At(cx, cy, r, 0.60f, 1.10f);
    const Vector2 tip = At(cx, cy, r, -0.50f, -1.30f);

    // 1. breathing glow
    DrawCircleV({cx, cy}, (1.3f + 0.12f * h) * r, {255, 20, 20, 30});
    // 2. head
    Head(cx, cy, r, {100, 25, 25, 255});
    // 3-4. the blade in front of the head: body, then bright core
    DrawLineEx(hilt, tip, 0.36f * r, {90, 90, 100, 255});
    DrawLineEx(hilt, tip, 0.14f * r, {220, 220, 230, 255});
    // 5. pommel at the lower end
    DrawCircleV(hilt, 0.14f * r, {60, 40, 20, 255});
    // 6-7. left eye socket and its glowing pupil
    EllipseRotF(cx - 0.30f * r, cy - 0.02f * r, 0.16f * r, 0.12f * r, -0.2f, {10, 5, 5, 255});
    DrawCircleV(At(cx, cy, r, -0.30f, -0.02f), 0.06f * r, {255, 60, 40, (unsigned char)(int)(220.0f + 30.0f * h)});
    // 8. dark bar over the right eye, turned 12 degrees counter-clockwise about its centre
    DrawRectanglePro({cx + 0.30f * r, cy - 0.02f * r, 0.34f * r, 0.20f * r}, {0.17f * r, 0.10f * r}, -12.0f,
                     {15, 10, 10, 255});
}

// ---- slot 2 ----------------------------------------------------------------------------------------------

// Still dark-red head with gold slit eyes over two thin crossed lines.
void BladeLegend_V3(float cx, float cy, float r, float t) {
    (void)t;
    const float f = 1.3f / sqrtf(2.0f);

    // 1. opaque dark backdrop
    DrawCircleV({cx, cy}, 1.35f * r, {35, 0, 0, 255});
    // 2-3. crossed lines
    DrawLineEx(At(cx, cy, r, -f, f), At(cx, cy, r, f, -f), 0.09f * r, {60, 60, 65, 230});
    DrawLineEx(At(cx, cy, r, -f, -f), At(cx, cy, r, f, f), 0.09f * r, {60, 60, 65, 230});
    // 4. head
    Head(cx, cy, r, {139, 0, 0, 255});
    // 5. brighter red core
    DrawCircleV({cx, cy}, 0.55f * r, {175, 10, 10, 140});
    // 6-7. gold slit eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.02f * r, 0.15f * r, 0.035f * r, -0.15f, {255, 215, 0, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.02f * r, 0.15f * r, 0.035f * r, 0.15f, {255, 215, 0, 255});
}

// ---- slot 3 ----------------------------------------------------------------------------------------------

// Hooded dark face with a spear in front whose tip sways.
void BladeLegend_V6(float cx, float cy, float r, float t) {
    const float h = 0.5f + 0.5f * sinf(1.5f * t);  // pulse 0..1
    const Vector2 tip = At(cx, cy, r, 0.1f * cosf(0.3f * t), -1.5f);
    const unsigned char eyeA = (unsigned char)(int)(200.0f + 40.0f * h);

    // 1. glow
    DrawCircleV({cx, cy}, (1.2f + 0.08f * h) * r, {150, 10, 10, 26});
    // 2. head
    Head(cx, cy, r, {25, 22, 28, 255});
    // 3. hood shadow over the upper half
    EllipseRotF(cx, cy - 0.15f * r, 0.65f * r, 0.55f * r, 0.0f, {10, 8, 10, 220});
    // 4. eyes, left first
    DrawCircleV(At(cx, cy, r, -0.22f, -0.05f), 0.045f * r, {220, 40, 30, eyeA});
    DrawCircleV(At(cx, cy, r, 0.22f, -0.05f), 0.045f * r, {220, 40, 30, eyeA});
    // 5. shaft from the tip down
    DrawLineEx(tip, At(cx, cy, r, 0.0f, 0.50f), 0.07f * r, {70, 50, 30, 255});
    // 6-7. spear head, left half then its mirror
    DrawTriangle(tip, {tip.x - 0.45f * r, tip.y + 0.35f * r}, {tip.x - 0.10f * r, tip.y + 0.50f * r},
                 {140, 140, 150, 240});
    DrawTriangle(tip, {tip.x + 0.10f * r, tip.y + 0.50f * r}, {tip.x + 0.45f * r, tip.y + 0.35f * r},
                 {140, 140, 150, 240});
    // 8. three small rings on whole pixels below the face
    for (int i = 0; i < 3; i++)
        DrawCircleLines((int)(cx - 0.4f * r + 0.15f * (float)i * r), (int)(cy + 0.6f * r), (float)(int)(0.08f * r),
                        {120, 120, 130, 200});
}

// ---- slot 4 ----------------------------------------------------------------------------------------------

// Red horned face with two katanas spreading behind it and embers rising.
void BladeLegend_Oni(float cx, float cy, float r, float t) {
    // 1. flickering glow
    DrawCircleV({cx, cy}, 1.35f * r, {255, 60, 40, (unsigned char)(int)(30.0f + 10.0f * sinf(3.0f * t))});
    // 2-3. katanas rising up and outward, left first
    KatanaBehind(r, cx - 0.6f * r, cy + 0.5f * r, -0.75f, 1.6f * r);
    KatanaBehind(r, cx + 0.6f * r, cy + 0.5f * r, 0.75f, 1.6f * r);
    // 4. embers, each climbing its own column and fading
    for (int i = 0; i < 7; i++) {
        const float p = fmodf(Hash01((float)i) + 0.35f * t, 1.0f);
        const float x = (Hash01((float)(i + 9)) - 0.5f) * 2.6f;
        DrawCircleV(At(cx, cy, r, x, 1.6f - 3.4f * p), 0.05f * r,
                    {255, 179, 71, (unsigned char)(int)(200.0f * (1.0f - p))});
    }
    // 5. head
    Head(cx, cy, r, {232, 67, 58, 255});
    // 6-7. golden horns, left then its mirror
    DrawTriangle(At(cx, cy, r, -0.55f, -0.75f), At(cx, cy, r, -0.15f, -0.85f), At(cx, cy, r, -0.40f, -1.55f),
                 {242, 193, 78, 255});
    DrawTriangle(At(cx, cy, r, 0.55f, -0.75f), At(cx, cy, r, 0.40f, -1.55f), At(cx, cy, r, 0.15f, -0.85f),
                 {242, 193, 78, 255});
    // 8. pale eyes, left first
    EllipseRotF(cx - 0.30f * r, cy - 0.28f * r, 0.17f * r, 0.10f * r, 0.0f, {255, 248, 208, 255});
    EllipseRotF(cx + 0.30f * r, cy - 0.28f * r, 0.17f * r, 0.10f * r, 0.0f, {255, 248, 208, 255});
    // 9. grinning mouth
    DrawRectangleRounded({cx - 0.26f * r, cy + 0.26f * r, 0.52f * r, 0.16f * r}, 0.5f, 6, {255, 255, 255, 255});
    // 10. five teeth lines across it
    for (int j = -2; j <= 2; j++)
        DrawLineEx(At(cx, cy, r, 0.1f * (float)j, 0.26f), At(cx, cy, r, 0.1f * (float)j, 0.42f), 0.02f * r,
                   {94, 15, 18, 255});
}

// ---- slot 5 ----------------------------------------------------------------------------------------------

// Blue-grey head beside a lightning bolt that flashes every 2.2 s.
void BladeLegend_Storm(float cx, float cy, float r, float t) {
    const bool flash = fmodf(t, 2.2f) < 0.12f;  // the first 0.12 s of every 2.2 s
    const Color bolt = flash ? Color{255, 255, 255, 255} : Color{174, 226, 255, 235};

    // 1. glow, brighter in a flash
    DrawCircleV({cx, cy}, 1.3f * r, {120, 200, 255, (unsigned char)(flash ? 90 : 35)});
    // 2. the bolt, upper then lower triangle
    DrawTriangle(At(cx, cy, r, 0.90f, -1.30f), At(cx, cy, r, 0.55f, -0.20f), At(cx, cy, r, 0.85f, -0.05f), bolt);
    DrawTriangle(At(cx, cy, r, 0.55f, -0.20f), At(cx, cy, r, 0.60f, 1.15f), At(cx, cy, r, 0.85f, -0.05f), bolt);
    // 3. three spinning sparks, in a flash only
    if (flash) {
        for (int n = 1; n <= 3; n++) {
            const float a = 2.0f * KIT_PI * Hash01((float)n) + 4.0f * t;
            const float c = cosf(a), s = sinf(a);
            DrawLineEx({cx + 1.0f * r * c, cy + 1.0f * r * s}, {cx + 1.35f * r * c, cy + 1.35f * r * s}, 0.045f * r,
                       {220, 245, 255, 230});
        }
    }
    // 4. head
    Head(cx, cy, r, {92, 110, 133, 255});
    // 5. rim light one pixel inside the head's edge
    DrawCircleLines((int)cx, (int)cy, (float)(int)(r - 1.0f), {160, 220, 255, 140});
    // 6. eyes, opened wide in a flash, left first
    const float e = flash ? 0.11f : 0.06f;
    EllipseRotF(cx - 0.28f * r, cy - 0.06f * r, 0.15f * r, e * r, 0.0f, {207, 238, 255, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.06f * r, 0.15f * r, e * r, 0.0f, {207, 238, 255, 255});
}

// ---- slot 6 ----------------------------------------------------------------------------------------------

// Dark rocking ellipse with particles spiralling in, a scythe behind a violet head.
void BladeLegend_VoidReaper(float cx, float cy, float r, float t) {
    const float rho = 0.25f * sinf(0.7f * t);  // rocking angle

    // 1-2. the void: dark fill, violet rim
    EllipseRotF(cx, cy, 1.85f * r, 0.75f * r, rho, {26, 8, 48, 255});
    EllipseLinesRot(cx, cy, 1.85f * r, 0.75f * r, rho, 0.045f * r, {160, 92, 255, 220});
    // 3. particles spiralling to the centre, brightening on the way
    for (int i = 0; i < 9; i++) {
        const float p = fmodf(Hash01((float)i) + 0.5f * t, 1.0f);
        const float a = 0.6f * t + 2.0f * KIT_PI * Hash01((float)(i + 40));
        const float d = 2.0f * (1.0f - p);
        DrawCircleV(At(cx, cy, r, d * cosf(a), 0.45f * d * sinf(a)), 0.05f * r,
                    {201, 160, 255, (unsigned char)(int)(220.0f * p)});
    }
    // 4-5. scythe: shaft, then blade hooked to the left
    DrawLineEx(At(cx, cy, r, 0.65f, 0.90f), At(cx, cy, r, 0.85f, -1.35f), 0.09f * r, {61, 43, 85, 255});
    DrawTriangle(At(cx, cy, r, 0.85f, -1.35f), At(cx, cy, r, 0.10f, -1.25f), At(cx, cy, r, 0.70f, -0.80f),
                 {217, 194, 255, 235});
    // 6-7. head with a violet rim
    Head(cx, cy, r, {36, 24, 51, 255});
    DrawCircleLines((int)cx, (int)cy, (float)(int)r, {160, 92, 255, 200});
    // 8-9. narrow eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.02f * r, 0.11f * r, 0.035f * r, -0.1f, {201, 160, 255, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.02f * r, 0.11f * r, 0.035f * r, 0.1f, {201, 160, 255, 255});
}

// ---- slot 7 ----------------------------------------------------------------------------------------------

// Green scaled head between pale fins, puffs drifting off to the right.
void BladeLegend_Dragonfang(float cx, float cy, float r, float t) {
    // 1. four puffs, growing and fading as they drift
    for (int i = 0; i < 4; i++) {
        const float p = fmodf(0.25f * (float)i + 0.3f * t, 1.0f);
        DrawCircleV(At(cx, cy, r, 0.5f + 0.9f * p, 0.4f - 0.35f * p), (0.1f + 0.25f * p) * r,
                    {159, 184, 173, (unsigned char)(int)(90.0f * (1.0f - p))});
    }
    // 2-3. pale side fins, left then its mirror
    DrawTriangle(At(cx, cy, r, -0.85f, 0.45f), At(cx, cy, r, -1.10f, -1.10f), At(cx, cy, r, -1.55f, -0.25f),
                 {244, 239, 226, 255});
    DrawTriangle(At(cx, cy, r, 0.85f, 0.45f), At(cx, cy, r, 1.55f, -0.25f), At(cx, cy, r, 1.10f, -1.10f),
                 {244, 239, 226, 255});
    // 4. head
    Head(cx, cy, r, {47, 158, 120, 255});
    // 5. scales: three rows of five lower arcs, the middle row shifted half a scale; top row first
    for (int i = 0; i < 3; i++) {
        const float o = (i == 1) ? 0.18f : 0.0f;
        for (int j = -2; j <= 2; j++)
            HaloArc(cx + (0.36f * (float)j + o) * r, cy + (0.1f + 0.3f * (float)i) * r, 0.18f * r, 0.18f * r,
                    0.15f * KIT_PI, 0.85f * KIT_PI, 0.02f * r, {10, 50, 38, 160});
    }
    // 6. golden eyes, left first
    DrawCircleV(At(cx, cy, r, -0.30f, -0.28f), 0.10f * r, {255, 210, 74, 255});
    DrawCircleV(At(cx, cy, r, 0.30f, -0.28f), 0.10f * r, {255, 210, 74, 255});
    // 7. slit pupils
    EllipseRotF(cx - 0.30f * r, cy - 0.28f * r, 0.045f * r, 0.09f * r, 0.0f, {20, 20, 10, 255});
    EllipseRotF(cx + 0.30f * r, cy - 0.28f * r, 0.045f * r, 0.09f * r, 0.0f, {20, 20, 10, 255});
}
