// BladeLegend row, slots 8-15: gladiator, assassin, tempest, soul harvester, obsidian, thousand cuts, war god
// and neon. Each draws what lies behind the head, then the head, then the face and what lies in front.
#include <math.h>

#include "draw/kit.h"
#include "raylib.h"
#include "skins/bladelegend/bladelegend.h"

// The point (x, y), given in units of r, as a screen position about (cx, cy).
static Vector2 Pt(float cx, float cy, float r, float x, float y) { return {cx + x * r, cy + y * r}; }

// Alpha byte of a formula that stays within 0..255.
static unsigned char Alpha(float a) { return (unsigned char)(int)a; }

//----------------------------------------------------------------------------------------------------------------
// Slot 8
//----------------------------------------------------------------------------------------------------------------

// Golden head under a red crest, a round shield on the left, a sword on the right and a slash flying up past it.
void BladeLegend_Gladiator(float cx, float cy, float r, float t) {
    const Color gold = {232, 194, 106, 255};

    // 1. crest: the upper half of a flat ellipse above the head
    HaloArc(cx, cy - 1.0f * r, 0.55f * r, 0.30f * r, KIT_PI, 2.0f * KIT_PI, 0.16f * r, {200, 60, 40, 255});
    // 2-4. shield, its rim (whole pixels) and its boss
    DrawCircleV(Pt(cx, cy, r, -1.15f, 0.25f), 0.55f * r, {122, 90, 48, 255});
    DrawCircleLines((int)(cx - 1.15f * r), (int)(cy + 0.25f * r), (float)(int)(0.55f * r), gold);
    DrawCircleV(Pt(cx, cy, r, -1.15f, 0.25f), 0.14f * r, gold);
    // 5. sword
    DrawLineEx(Pt(cx, cy, r, 0.50f, 1.00f), Pt(cx, cy, r, 1.35f, -1.10f), 0.13f * r, {217, 212, 200, 255});
    // 6. slash, for the first fifth of every 2 s, fading as it rises
    const float q = fmodf(0.5f * t, 1.0f);
    if (q < 0.2f) {
        const float k = q / 0.2f;
        DrawLineEx(Pt(cx, cy, r, 0.70f - 0.5f * k, 0.50f - 3.0f * k), Pt(cx, cy, r, 0.95f - 0.5f * k, 0.70f - 3.0f * k),
                   0.05f * r, {255, 255, 255, Alpha(255.0f * (1.0f - k))});
    }
    // 7. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {217, 164, 65, 255});
    // 8. seven studs along the upper right of the rim
    for (int i = -3; i <= 3; i++) {
        const float a = 0.16f * (float)i - KIT_PI / 4.0f;
        DrawCircleV(Pt(cx, cy, r, 1.05f * cosf(a), -0.05f + 1.05f * sinf(a)), 0.10f * r, {195, 50, 50, 255});
    }
    // 9. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.24f * r, 0.10f * r, 0.06f * r, 0.0f, {255, 216, 118, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.24f * r, 0.10f * r, 0.06f * r, 0.0f, {255, 216, 118, 255});
}

//----------------------------------------------------------------------------------------------------------------
// Slot 9
//----------------------------------------------------------------------------------------------------------------

// Dark head trailing puffs to the left, a shade sliding inside it, a glowing visor and a passing slash.
void BladeLegend_Assassin(float cx, float cy, float r, float t) {
    // 1. six puffs drifting left, growing and fading
    for (int i = 0; i < 6; i++) {
        const float p = fmodf(Hash01((float)i) + 0.25f * t, 1.0f);
        DrawCircleV(Pt(cx, cy, r, -0.30f - 1.3f * p, 0.20f + 0.25f * sinf((float)i + 2.0f * t)), (0.35f + 0.3f * p) * r,
                    {58, 53, 80, Alpha(60.0f * (1.0f - p))});
    }
    // 2. head at the exact centre, not snapped to pixels
    DrawCircleV({cx, cy}, r, {38, 35, 58, 235});
    // 3. shade sliding from side to side
    DrawCircleV(Pt(cx, cy, r, 0.14f * sinf(1.7f * t), 0.0f), 0.94f * r, {55, 51, 77, 110});
    // 4. slash from lower left to upper right, fading in and out, once every 1/0.45 s
    const float q = fmodf(0.45f * t, 1.0f);
    if (q < 0.13f) {
        const float k = q / 0.13f;
        DrawLineEx(Pt(cx, cy, r, -1.60f + 3.2f * k, 1.30f - 2.6f * k),
                   Pt(cx, cy, r, -0.90f + 3.2f * k, 0.80f - 2.6f * k), 0.06f * r,
                   {255, 255, 255, Alpha(220.0f * sinf(KIT_PI * k))});
    }
    // 5. visor slit
    DrawRectangleRounded({cx - 0.34f * r, cy - 0.11f * r, 0.68f * r, 0.10f * r}, 1.0f, 6, {159, 243, 255, 240});
}

//----------------------------------------------------------------------------------------------------------------
// Slot 10
//----------------------------------------------------------------------------------------------------------------

// One orbiting blade: a spike pointing up from P, counter-clockwise on screen.
static void TempestBlade(Vector2 P, float r) {
    DrawTriangle({P.x, P.y - 0.30f * r}, {P.x - 0.09f * r, P.y + 0.17f * r}, {P.x + 0.09f * r, P.y + 0.17f * r},
                 {255, 217, 200, 235});
}

// Six blades circling the head on a flat ellipse: the upper half of the orbit passes behind the head.
void BladeLegend_Tempest(float cx, float cy, float r, float t) {
    // 1. glow
    DrawCircleV({cx, cy}, 1.3f * r, {255, 70, 60, 33});
    // 2. blades on the far (upper) half of the orbit; sin a = 0 counts as far
    for (int i = 0; i < 6; i++) {
        const float a = (float)i * (KIT_PI / 3.0f) + 4.0f * t;
        if (sinf(a) <= 0.0f) TempestBlade(Pt(cx, cy, r, 1.65f * cosf(a), 0.55f * sinf(a)), r);
    }
    // 3. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {224, 72, 60, 255});
    // 4. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.06f * r, 0.15f * r, 0.075f * r, 0.0f, {255, 224, 176, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.06f * r, 0.15f * r, 0.075f * r, 0.0f, {255, 224, 176, 255});
    // 5. blades on the near (lower) half
    for (int i = 0; i < 6; i++) {
        const float a = (float)i * (KIT_PI / 3.0f) + 4.0f * t;
        if (sinf(a) > 0.0f) TempestBlade(Pt(cx, cy, r, 1.65f * cosf(a), 0.55f * sinf(a)), r);
    }
}

//----------------------------------------------------------------------------------------------------------------
// Slot 11
//----------------------------------------------------------------------------------------------------------------

// Green wisps rising behind a grey-green head marked with three pulsing groups of four strokes.
void BladeLegend_SoulHarvester(float cx, float cy, float r, float t) {
    // 1. six wisps rising from below the head and fading, each swaying and tilting
    for (int i = 0; i < 6; i++) {
        const float p = fmodf(Hash01((float)i) + 0.4f * t, 1.0f);
        const float x = (Hash01((float)(i + 7)) - 0.5f) * 2.3f + 0.2f * sinf(2.0f * (float)i + 3.0f * t);
        const float y = 1.5f - 3.4f * p;
        EllipseRotF(cx + x * r, cy + y * r, 0.08f * r, 0.20f * r, 0.3f * sinf(3.0f * t + (float)i),
                    {109, 255, 158, Alpha(180.0f * (1.0f - p))});
    }
    // 2. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {61, 74, 63, 255});
    // 3. marks: three groups of four upright strokes, each group pulsing on its own beat
    static const float markX[3] = {-0.47f, 0.07f, -0.20f};  // left stroke
    static const float markY[3] = {0.13f, 0.27f, 0.53f};    // middle height
    for (int j = 0; j < 3; j++) {
        const Color c = {142, 255, 180, Alpha(255.0f * (0.55f + 0.45f * sinf(2.0f * (float)j + 2.0f * t)))};
        for (int k = 0; k < 4; k++) {
            const float x = markX[j] + 0.1f * (float)k;
            DrawLineEx(Pt(cx, cy, r, x, markY[j] - 0.10f), Pt(cx, cy, r, x, markY[j] + 0.10f), 0.025f * r, c);
        }
    }
    // 4. eyes, left first
    EllipseRotF(cx - 0.30f * r, cy - 0.24f * r, 0.11f * r, 0.06f * r, 0.0f, {180, 255, 206, 255});
    EllipseRotF(cx + 0.30f * r, cy - 0.24f * r, 0.11f * r, 0.06f * r, 0.0f, {180, 255, 206, 255});
}

//----------------------------------------------------------------------------------------------------------------
// Slot 12
//----------------------------------------------------------------------------------------------------------------

// Glossy dark head with two glowing cracks, beside an upright blade with a gold ring near its foot.
void BladeLegend_Obsidian(float cx, float cy, float r, float t) {
    const float h = 0.5f + 0.5f * sinf(2.4f * t);  // crack pulse 0..1
    const Color crack = {255, (unsigned char)(int)(110.0f + 70.0f * h), 30, Alpha(140.0f + 100.0f * h)};

    // 1. blade
    DrawLineEx(Pt(cx, cy, r, 1.05f, 0.55f), Pt(cx, cy, r, 1.05f, -1.35f), 0.06f * r, {232, 226, 216, 255});
    // 2. ring, whole pixels
    DrawCircleLines((int)(cx + 1.05f * r), (int)(cy + 0.48f * r), (float)(int)(0.17f * r), {200, 164, 74, 255});
    // 3. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {44, 40, 51, 255});
    // 4. shine, upper left
    DrawCircleV(Pt(cx, cy, r, -0.36f, -0.42f), 0.22f * r, {255, 255, 255, 60});
    // 5. left crack, three segments
    const Vector2 l0 = Pt(cx, cy, r, -0.26f, -0.86f), l1 = Pt(cx, cy, r, -0.13f, -0.40f);
    const Vector2 l2 = Pt(cx, cy, r, -0.40f, -0.07f), l3 = Pt(cx, cy, r, -0.23f, 0.33f);
    DrawLineEx(l0, l1, 0.03f * r, crack);
    DrawLineEx(l1, l2, 0.03f * r, crack);
    DrawLineEx(l2, l3, 0.03f * r, crack);
    // 6. right crack, two segments
    const Vector2 r0 = Pt(cx, cy, r, 0.33f, -0.66f), r1 = Pt(cx, cy, r, 0.20f, -0.20f);
    const Vector2 r2 = Pt(cx, cy, r, 0.46f, 0.13f);
    DrawLineEx(r0, r1, 0.03f * r, crack);
    DrawLineEx(r1, r2, 0.03f * r, crack);
    // 7. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.20f * r, 0.09f * r, 0.12f * r, 0.0f, {255, 176, 102, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.20f * r, 0.09f * r, 0.12f * r, 0.0f, {255, 176, 102, 255});
}

//----------------------------------------------------------------------------------------------------------------
// Slot 13
//----------------------------------------------------------------------------------------------------------------

// Ten cuts across the face, lighting up one after another; positions in pixels at r = 30, scaled with r.
void BladeLegend_ThousandCuts(float cx, float cy, float r, float t) {
    static const float cutX[10] = {-14, 6, -4, 12, -18, 2, 14, -10, -2, 8};
    static const float cutY[10] = {-14, -18, -4, -2, 2, 10, 12, 18, -24, 20};
    static const float cutA[10] = {0.5f, -0.4f, 0.9f, 0.3f, -0.7f, 0.6f, -0.5f, 0.2f, -0.2f, 0.8f};

    // 1. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {138, 109, 112, 255});
    // 2. cuts; a cut swells and brightens for the first 0.22 of its cycle (before its first turn the phase is
    //    negative, and the same rule thins it instead)
    for (int i = 0; i < 10; i++) {
        const float q = fmodf(0.5f * t - 0.1f * (float)i, 1.0f);
        float w = 0.025f;
        Color c = {255, 190, 110, 115};
        if (q < 0.22f) {
            const float s = sinf(KIT_PI * q / 0.22f);
            w = 0.025f + 0.02f * s;
            if (s > 0.0f) c = {255, 233, 168, 255};
        }
        const Vector2 C = {cx + cutX[i] * r / 30.0f, cy + cutY[i] * r / 30.0f};
        const float ca = cosf(cutA[i]), sa = sinf(cutA[i]);
        DrawLineEx({C.x - 0.2f * r * ca, C.y - 0.2f * r * sa}, {C.x + 0.2f * r * ca, C.y + 0.2f * r * sa}, w * r, c);
    }
    // 3. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.06f * r, 0.15f * r, 0.075f * r, 0.0f, {255, 216, 118, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.06f * r, 0.15f * r, 0.075f * r, 0.0f, {255, 216, 118, 255});
}

//----------------------------------------------------------------------------------------------------------------
// Slot 14
//----------------------------------------------------------------------------------------------------------------

// Red head under a flickering crown of flames, two spears behind it, embers and ash falling through.
void BladeLegend_WarGod(float cx, float cy, float r, float t) {
    // 1. ten falling particles: every third a large amber ember, the rest small grey ash
    for (int i = 0; i < 10; i++) {
        const float p = fmodf(Hash01((float)i) + 0.3f * t, 1.0f);
        const Vector2 c = Pt(cx, cy, r, (Hash01((float)(i + 3)) - 0.5f) * 4.0f, -2.2f + 4.6f * p);
        if (i % 3 == 0)
            DrawCircleV(c, 0.06f * r, {255, 171, 94, Alpha(140.0f * (1.0f - 0.4f * p))});
        else
            DrawCircleV(c, 0.04f * r, {122, 115, 110, Alpha(90.0f * (1.0f - 0.4f * p))});
    }
    // 2. spear shafts, leaning out slightly, left first
    DrawLineEx(Pt(cx, cy, r, -0.47f, 0.65f), Pt(cx, cy, r, -0.50f, -2.05f), 0.10f * r, {110, 88, 68, 255});
    DrawLineEx(Pt(cx, cy, r, 0.47f, 0.65f), Pt(cx, cy, r, 0.50f, -2.05f), 0.10f * r, {110, 88, 68, 255});
    // 3. spear heads
    DrawTriangle(Pt(cx, cy, r, -0.50f, -2.05f), Pt(cx, cy, r, -0.68f, -1.55f), Pt(cx, cy, r, -0.32f, -1.55f),
                 {216, 210, 196, 255});
    DrawTriangle(Pt(cx, cy, r, 0.50f, -2.05f), Pt(cx, cy, r, 0.32f, -1.55f), Pt(cx, cy, r, 0.68f, -1.55f),
                 {216, 210, 196, 255});
    // 4. glow above the head
    DrawCircleV(Pt(cx, cy, r, 0.0f, -1.13f), 0.5f * r, {255, 140, 40, 90});
    // 5. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {194, 58, 46, 255});
    // 6. crown of five flames, each flickering on its own beat
    for (int j = -2; j <= 2; j++) {
        const float x = 0.3f * (float)j;
        const float s = sinf(2.1f * (float)j + 7.0f * t);
        DrawTriangle(Pt(cx, cy, r, x - 0.12f, -0.86f), Pt(cx, cy, r, x + 0.12f, -0.86f),
                     Pt(cx, cy, r, x, -1.0f - (0.33f + 0.17f * s)), {255, 179, 71, 255});
    }
    // 7. eyes, left first
    EllipseRotF(cx - 0.30f * r, cy - 0.04f * r, 0.15f * r, 0.08f * r, 0.0f, {255, 242, 216, 255});
    EllipseRotF(cx + 0.30f * r, cy - 0.04f * r, 0.15f * r, 0.08f * r, 0.0f, {255, 242, 216, 255});
}

//----------------------------------------------------------------------------------------------------------------
// Slot 15
//----------------------------------------------------------------------------------------------------------------

// Dark head on a rounded neon panel with scanlines, glitching sideways for 1/13 s of every 30/13 s.
void BladeLegend_Neon(float cx, float cy, float r, float t) {
    const bool glitch = fmodf(1.3f * t, 3.0f) < 0.1f;
    // sideways shift in units of r, a new one 30 times a second
    const float j = glitch ? (Hash01((float)(int)(30.0f * t)) - 0.5f) * 0.3f : 0.0f;

    // 1. panel
    DrawRectangleRounded({cx - 1.35f * r, cy - 1.35f * r, 2.7f * r, 2.7f * r}, 0.35f, 8, {14, 11, 23, 235});
    // 2-3. neon lines, cyan then magenta
    DrawLineEx(Pt(cx, cy, r, 0.60f, 0.90f), Pt(cx, cy, r, 0.60f, -1.50f), 0.10f * r, {191, 253, 255, 255});
    DrawLineEx(Pt(cx, cy, r, 0.45f, 0.90f), Pt(cx, cy, r, 0.45f, -1.35f), 0.035f * r, {255, 63, 216, 255});
    // 4-5. head and its neon rim, shifted while glitching
    DrawCircle((int)(cx + j * r), (int)cy, (float)(int)r, {34, 29, 51, 255});
    DrawCircleLines((int)(cx + j * r), (int)cy, (float)(int)r, {255, 63, 216, 220});
    // 6. eyes, left first, shifted with the head
    EllipseRotF(cx + (j - 0.28f) * r, cy - 0.06f * r, 0.14f * r, 0.045f * r, 0.0f, {191, 253, 255, 255});
    EllipseRotF(cx + (j + 0.28f) * r, cy - 0.06f * r, 0.14f * r, 0.045f * r, 0.0f, {191, 253, 255, 255});
    // 7. glitch bars, two pixels tall at every size
    if (glitch) {
        DrawRectangle((int)(cx - 1.3f * r), (int)(cy + 0.2f * r), (int)(2.6f * r), 2, {63, 245, 255, 180});
        DrawRectangle((int)(cx - 0.2f * r), (int)(cy - 0.6f * r), (int)(2.6f * r), 2, {255, 63, 216, 180});
    }
    // 8. scanlines, seventeen across the panel
    for (float y = cy - 1.3f * r; y < cy + 1.3f * r; y += 0.16f * r)
        DrawLine((int)(cx - 1.3f * r), (int)y, (int)(cx + 1.3f * r), (int)y, {159, 255, 255, 20});
}
