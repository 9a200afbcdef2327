// Constellation family: night-sky emblems (stars, rings, orbits, a comet, a nebula, an eclipse, a forge)
// in dark blue and violet with star-white, pale-blue and gold accents.
#include "skins/constellation/constellation.h"

#include <math.h>

#include "draw/kit.h"

// The point (x, y) given in units of r from the centre.
static Vector2 Off(float cx, float cy, float r, float x, float y) { return {cx + x * r, cy + y * r}; }

//----------------------------------------------------------------------------------
// Heads with strands and rings
//----------------------------------------------------------------------------------

// Raised head with five waving strands hanging from it, violet to pink.
void Constellation_V7(float cx, float cy, float r, float t) {
    // 1. glow, raised with the head
    DrawCircleV({cx, cy - 0.2f * r}, 1.05f * r, {160, 90, 220, 30});
    // 2. head
    DrawCircle((int)cx, (int)(cy - 0.2f * r), (float)(int)(0.85f * r), {40, 20, 60, 255});
    // 3. strands: eight segments each, thinning and fading towards the tip
    for (int i = 0; i < 5; i++) {
        const float x = -0.6f + 0.3f * (float)i;
        const float hue = fmodf(280.0f + 15.0f * (float)i, 360.0f);
        Vector2 prev = Off(cx, cy, r, x, 0.3f);
        for (int j = 1; j <= 8; j++) {
            const float s = (float)j / 8.0f;
            const Vector2 p = Off(cx, cy, r, x + 0.12f * sinf(2.0f * t + (float)i + 4.0f * s), 0.3f + 1.1f * s);
            Color col = ColorFromHSV(hue, 0.55f, 1.0f);
            col.a = (unsigned char)(int)((1.0f - s) * 180.0f);
            DrawLineEx(prev, p, (1.0f - 0.6f * s) * 0.035f * r, col);
            prev = p;
        }
    }
    // 4. eyes: round dots, left first
    DrawCircleV(Off(cx, cy, r, -0.24f, -0.22f), 0.06f * r, {230, 220, 255, 230});
    DrawCircleV(Off(cx, cy, r, +0.24f, -0.22f), 0.06f * r, {230, 220, 255, 230});
}

// Black core in a dark head, two orange rings, three violet arcs circling on a flat ellipse.
void Constellation_V8(float cx, float cy, float r, float t) {
    // 1. glow
    DrawCircleV({cx, cy}, 1.4f * r, {255, 140, 60, 16});
    // 2-3. outer and inner ring
    DrawRing({cx, cy}, 1.05f * r, 1.3f * r, 0.0f, 360.0f, 48, {255, 150, 60, 140});
    DrawRing({cx, cy}, 1.1f * r, 1.2f * r, 0.0f, 360.0f, 48, {255, 220, 140, 180});
    // 4. three arcs running clockwise; the head paints over their inner parts
    for (int i = 0; i < 3; i++) {
        const float a0 = 2.1f * (float)i + 0.5f * t;
        HaloArc(cx, cy, 1.15f * r, 0.5f * r, a0, a0 + 1.2f, 0.03f * r, {200, 140, 255, 120});
    }
    // 5. head
    DrawCircle((int)cx, (int)cy, (float)(int)(0.85f * r), {5, 3, 10, 255});
    // 6. core, sized from the untruncated head radius
    DrawCircleV({cx, cy}, 0.3f * (0.85f * r), {0, 0, 0, 255});
}

// Six coloured cloud discs circling over the face, a pulsing white star.
void Constellation_Nebula(float cx, float cy, float r, float t) {
    static const Color cloud[3] = {{255, 80, 180, 70}, {80, 160, 255, 70}, {160, 80, 255, 70}};

    // 1. glow
    DrawCircleV({cx, cy}, 1.4f * r, {120, 90, 255, 36});
    // 2. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {42, 34, 88, 255});
    // 3. clouds, a sixth of a turn apart, each breathing in and out on its own phase
    for (int i = 0; i < 6; i++) {
        const float a = 1.0471976f * (float)i + 0.4f * t;
        const float d = 0.4f + 0.2f * sinf((float)i + 0.7f * t);
        DrawCircleV({cx + d * r * cosf(a), cy + d * r * sinf(a)}, 0.36f * r, cloud[i % 3]);
    }
    // 4. star
    Star4(cx, cy - 0.05f * r, (0.25f + 0.1f * (0.6f + 0.4f * sinf(2.2f * t))) * r, {255, 255, 255, 255});
    // 5. eyes, left first
    EllipseRotF(cx - 0.3f * r, cy + 0.32f * r, 0.1f * r, 0.05f * r, 0.0f, {207, 216, 255, 220});
    EllipseRotF(cx + 0.3f * r, cy + 0.32f * r, 0.1f * r, 0.05f * r, 0.0f, {207, 216, 255, 220});
}

// Three expanding, fading ring outlines around a pulsing orange core.
void Constellation_Supernova(float cx, float cy, float r, float t) {
    const float s = 0.5f + 0.5f * sinf(3.0f * t);  // core pulse 0..1

    // 1. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {58, 42, 102, 255});
    // 2. shock rings a third of a cycle apart, growing from 0.3r to 2.05r in whole pixels
    for (int i = 0; i < 3; i++) {
        const float ph = fmodf((float)i / 3.0f + 0.45f * t, 1.0f);
        const unsigned char a = (unsigned char)(int)((1.0f - ph) * 200.0f);
        DrawCircleLines((int)cx, (int)cy, (float)(int)((ph * r) * 1.75f + 0.3f * r), {255, 176, 102, a});
    }
    // 3. core
    DrawCircleV({cx, cy}, (0.35f + 0.15f * s) * r, {255, 160, 80, (unsigned char)(int)(60.0f + 140.0f * s)});
    // 4. hot centre
    DrawCircleV({cx, cy + 0.03f * r}, (0.18f + 0.08f * s) * r, {255, 242, 221, 255});
    // 5. eyes, left first
    EllipseRotF(cx - 0.3f * r, cy - 0.4f * r, 0.09f * r, 0.045f * r, 0.0f, {255, 226, 192, 255});
    EllipseRotF(cx + 0.3f * r, cy - 0.4f * r, 0.09f * r, 0.045f * r, 0.0f, {255, 226, 192, 255});
}

//----------------------------------------------------------------------------------
// Bodies on orbits: the lower half of an orbit passes behind the head
//----------------------------------------------------------------------------------

// Point i of the star chain: a flattened spiral of 1.15 turns, lifted towards its bright end.
static Vector2 DragonPoint(float cx, float cy, float r, float t, int i, bool *back) {
    const float s = (float)i / 8.0f;
    const float th = ((s + s) * KIT_PI) * 1.15f + 0.7f * t;
    const float d = 1.35f + 0.2f * sinf(9.0f * s + t);
    const float sn = sinf(th);
    *back = sn > 0.0f;
    return Off(cx, cy, r, d * cosf(th), 0.55f * d * sn - 0.35f * s + 0.25f);
}

// One pass over the chain: the stars of one half, linked only where two neighbours both lie in it.
static void DragonPass(float cx, float cy, float r, float t, bool backHalf) {
    for (int i = 0; i <= 8; i++) {
        bool back;
        const Vector2 p = DragonPoint(cx, cy, r, t, i, &back);
        if (back != backHalf) continue;
        if (i == 8) {
            Star4(p.x, p.y, 0.16f * r, {255, 255, 255, 255});  // the bright end
            continue;
        }
        Star4(p.x, p.y, 0.09f * r, {207, 224, 255, 230});
        bool nextBack;
        const Vector2 q = DragonPoint(cx, cy, r, t, i + 1, &nextBack);
        if (nextBack == backHalf) DrawLineEx(p, q, 0.03f * r, {150, 190, 255, 110});
    }
}

// A chain of nine stars joined by lines, coiling behind and in front of the head.
void Constellation_AstralDragon(float cx, float cy, float r, float t) {
    // 1. the stars behind the head
    DragonPass(cx, cy, r, t, true);
    // 2. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {44, 36, 102, 255});
    // 3. the stars in front
    DragonPass(cx, cy, r, t, false);
    // 4. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.06f * r, 0.1f * r, 0.05f * r, 0.0f, {207, 224, 255, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.06f * r, 0.1f * r, 0.05f * r, 0.0f, {207, 224, 255, 255});
}

// The comet's orbit: radii 1.75r by 0.8r about (0, -0.2).
static Vector2 CometOrbit(float cx, float cy, float r, float a) {
    return Off(cx, cy, r, 1.75f * cosf(a), 0.8f * sinf(a) - 0.2f);
}

// The comet at orbit angle ph: a shrinking, fading ten-dot tail, then its head.
static void CometGroup(float cx, float cy, float r, float ph) {
    for (int k = 1; k <= 10; k++) {
        const unsigned char a = (unsigned char)(int)((1.0f - (float)k / 10.0f) * 150.0f);
        DrawCircleV(CometOrbit(cx, cy, r, ph - 0.11f * (float)k), (1.0f - (float)k / 12.0f) * 0.14f * r,
                    {127, 184, 255, a});
    }
    DrawCircleV(CometOrbit(cx, cy, r, ph), 0.15f * r, {255, 255, 255, 255});
}

// A comet with a ten-dot tail orbiting the head; five twinkling stars on the face.
void Constellation_Comet(float cx, float cy, float r, float t) {
    const float ph = 1.6f * t;  // comet's orbit angle
    const bool behind = sinf(ph) > 0.0f;

    // 1. comet, while on the lower half of its orbit
    if (behind) CometGroup(cx, cy, r, ph);
    // 2. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {40, 48, 110, 255});
    // 3. face stars at fixed places, twinkling in size and alpha
    for (int j = 0; j < 5; j++) {
        const float b = 0.4f + 0.6f * fabsf(sinf(1.7f * (float)j + 2.0f * t));
        const Vector2 p = Off(cx, cy, r, 1.5f * (Hash01((float)(j + 2)) - 0.5f), 1.5f * (Hash01((float)(j + 11)) - 0.5f));
        Star4(p.x, p.y, 0.07f * b * r, {223, 234, 255, (unsigned char)(int)(255.0f * b)});
    }
    // 4. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.06f * r, 0.09f * r, 0.045f * r, 0.0f, {223, 234, 255, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.06f * r, 0.09f * r, 0.045f * r, 0.0f, {223, 234, 255, 255});
    // 5. comet, while on the upper half
    if (!behind) CometGroup(cx, cy, r, ph);
}

// Two tilted orbit outlines, each with a planet, and a sun disc on the face.
void Constellation_Orrery(float cx, float cy, float r, float t) {
    const float al = 1.1f * t;   // planet A, clockwise on orbit 1
    const float be = -0.7f * t;  // planet B, counter-clockwise on orbit 2
    const float c1 = cosf(0.25f), s1 = sinf(0.25f);
    const float c2 = cosf(0.35f), s2 = sinf(0.35f);
    const float ca = cosf(al), sa = sinf(al), cb = cosf(be), sb = sinf(be);
    const Vector2 A = Off(cx, cy, r, 1.75f * ca * c1 - 0.55f * sa * s1, 1.75f * ca * s1 + 0.55f * sa * c1);
    const Vector2 B = Off(cx, cy, r, 1.75f * cb * c2 + 0.73f * sb * s2, -1.75f * cb * s2 + 0.73f * sb * c2);
    const Color gold = {220, 180, 110, 180};
    const Color colA = {255, 176, 102, 255}, colB = {143, 216, 255, 255};

    // 1-2. orbit outlines
    EllipseLinesRot(cx, cy, 1.75f * r, 0.55f * r, 0.25f, 0.035f * r, gold);
    EllipseLinesRot(cx, cy, 1.75f * r, 0.73f * r, -0.35f, 0.035f * r, gold);
    // 3-4. planets on the lower halves, behind the head
    if (sa > 0.0f) DrawCircleV(A, 0.11f * r, colA);
    if (sb > 0.0f) DrawCircleV(B, 0.09f * r, colB);
    // 5-6. head and its rim
    DrawCircle((int)cx, (int)cy, (float)(int)r, {74, 58, 122, 255});
    DrawCircleLines((int)cx, (int)cy, (float)(int)(0.86f * r), {232, 194, 106, 220});
    // 7-8. planets on the upper halves, in front
    if (sa <= 0.0f) DrawCircleV(A, 0.11f * r, colA);
    if (sb <= 0.0f) DrawCircleV(B, 0.09f * r, colB);
    // 9. sun
    DrawCircleV({cx, cy - 0.06f * r}, 0.17f * r, {255, 216, 118, 255});
    // 10. eyes, left first
    EllipseRotF(cx - 0.3f * r, cy + 0.32f * r, 0.09f * r, 0.045f * r, 0.0f, {255, 233, 184, 255});
    EllipseRotF(cx + 0.3f * r, cy + 0.32f * r, 0.09f * r, 0.045f * r, 0.0f, {255, 233, 184, 255});
}

//----------------------------------------------------------------------------------
// Veils, eclipse and forge
//----------------------------------------------------------------------------------

// A translucent two-coloured veil on each side with ten twinkling motes, large eyes.
void Constellation_GalaxyVeil(float cx, float cy, float r, float t) {
    const float w = 0.25f * sinf(1.2f * t);  // sway of the outer corners
    const Vector2 L1 = Off(cx, cy, r, -0.2f, -1.1f), L2 = Off(cx, cy, r, -2.2f + w, -0.6f);
    const Vector2 L3 = Off(cx, cy, r, -2.2f - w, 1.6f), L4 = Off(cx, cy, r, -0.5f, 1.9f);
    const Vector2 R1 = Off(cx, cy, r, 0.2f, -1.1f), R2 = Off(cx, cy, r, 2.2f - w, -0.6f);
    const Vector2 R3 = Off(cx, cy, r, 2.2f + w, 1.6f), R4 = Off(cx, cy, r, 0.5f, 1.9f);

    // 1-2. left veil, upper and lower part
    DrawTriangle(L1, L2, L3, {120, 80, 255, 60});
    DrawTriangle(L1, L3, L4, {255, 90, 200, 55});
    // 3-4. right veil, wound the other way round so it faces the viewer too
    DrawTriangle(R1, R3, R2, {60, 150, 255, 60});
    DrawTriangle(R1, R4, R3, {255, 90, 200, 55});
    // 5. motes: even ones over the left veil, odd ones over the right
    for (int i = 0; i < 10; i++) {
        const float u = Hash01((float)i);
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        const unsigned char a = (unsigned char)(int)(255.0f * (0.3f + 0.7f * fabsf(sinf(2.5f * t + (float)i))));
        DrawCircleV(Off(cx, cy, r, side * (1.1f + 0.9f * u) + 0.2f * sinf(t + (float)i), -1.0f + 2.8f * u),
                    0.045f * r, {238, 230, 255, a});
    }
    // 6. head
    DrawCircle((int)cx, (int)cy, (float)(int)r, {51, 42, 110, 255});
    // 7. eyes, left first
    EllipseRotF(cx - 0.3f * r, cy - 0.22f * r, 0.15f * r, 0.075f * r, 0.0f, {242, 238, 255, 255});
    EllipseRotF(cx + 0.3f * r, cy - 0.22f * r, 0.15f * r, 0.075f * r, 0.0f, {242, 238, 255, 255});
}

// A near-black disc with ten pulsing corona spikes and a star circling its rim.
void Constellation_Eclipse(float cx, float cy, float r, float t) {
    const Vector2 c = {cx, cy - 0.1f * r};  // centre of the dark disc

    // 1. glow
    DrawCircleV({cx, cy}, 1.75f * r, {255, 200, 110, 52});
    // 2. corona: thin spikes based on the circle of radius 0.98 about the disc centre
    for (int i = 0; i < 10; i++) {
        const float th = (KIT_PI / 5.0f) * (float)i + 0.5f * t;
        const float len = (1.0f + 0.35f * sinf(2.6f * (float)i + 2.0f * t)) + 1.0f;
        DrawTriangle({c.x + 0.98f * r * cosf(th), c.y + 0.98f * r * sinf(th)},
                     {c.x + 0.98f * r * cosf(th + 0.06f), c.y + 0.98f * r * sinf(th + 0.06f)},
                     {c.x + len * r * cosf(th), c.y + len * r * sinf(th)}, {255, 200, 110, 130});
    }
    // 3-4. rim, then the disc over its inner edge
    DrawCircleLines((int)cx, (int)(cy - 0.1f * r), (float)(int)(1.02f * r), {255, 232, 184, 255});
    DrawCircle((int)cx, (int)(cy - 0.1f * r), (float)(int)r, {22, 17, 25, 255});
    // 5. star running clockwise along the rim
    const float a = 0.9f * t;
    Star4(c.x + 1.02f * r * cosf(a), c.y + 1.02f * r * sinf(a), (0.18f + 0.1f * (0.6f + 0.4f * sinf(5.0f * t))) * r,
          {255, 255, 255, 255});
    // 6. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.16f * r, 0.09f * r, 0.045f * r, 0.0f, {255, 224, 158, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.16f * r, 0.09f * r, 0.045f * r, 0.0f, {255, 224, 158, 255});
}

// A dark block below, a hammer swinging and striking every 5/3 s, rising sparks.
void Constellation_StarForge(float cx, float cy, float r, float t) {
    const float T = 0.6f * t;
    const float f = fmodf(T, 1.0f);  // place in the hammer's cycle
    const bool strike = f < 0.1f;
    const float a = strike ? 0.9f : -0.6f - 0.5f * sinf((f + f) * KIT_PI);  // hammer angle, 0 = straight up
    const Vector2 O = Off(cx, cy, r, 1.0f, 0.6f);                            // pivot
    const Vector2 K = {O.x + 0.8f * sinf(a) * r, O.y - 0.8f * cosf(a) * r};  // hammer-head centre

    // 1. block
    DrawRectangle((int)(cx - 0.8f * r), (int)(cy + 1.15f * r), (int)(1.6f * r), (int)(0.35f * r), {74, 67, 86, 255});
    // 2. handle
    DrawLineEx(O, K, 0.1f * r, {110, 88, 68, 255});
    // 3. hammer head, centred on K and lying across the handle
    DrawRectanglePro({K.x, K.y, 0.5f * r, 0.3f * r}, {0.25f * r, 0.15f * r}, a * 180.0f / KIT_PI, {184, 178, 196, 255});
    // 4. flash while striking
    if (strike) DrawCircleV({cx, cy + 1.0f * r}, 0.85f * r, {255, 230, 150, 110});
    // 5. sparks: rise and sink back, turning from small gold sparks into larger pale-blue stars
    for (int i = 0; i < 8; i++) {
        const float p = fmodf(0.9f * Hash01((float)i) + T, 1.0f);
        const float X = 2.0f * (Hash01((float)(i + 4)) - 0.5f);
        const float y = (cy + r - (r * p) * 2.7f) + (((8.0f * p) * p) * r) * 0.33f;
        const unsigned char A = (unsigned char)(int)((1.0f - p) * 255.0f);
        if (p < 0.4f) Star4(cx + X * r, y, 0.06f * r, {255, 216, 118, A});
        else Star4(cx + X * r, y, 0.09f * r, {207, 224, 255, A});
    }
    // 6. head, over the parts of hammer, flash and sparks within it
    DrawCircle((int)cx, (int)cy, (float)(int)r, {90, 74, 134, 255});
    // 7. eyes, left first
    EllipseRotF(cx - 0.28f * r, cy - 0.06f * r, 0.1f * r, 0.05f * r, 0.0f, {255, 233, 184, 255});
    EllipseRotF(cx + 0.28f * r, cy - 0.06f * r, 0.1f * r, 0.05f * r, 0.0f, {255, 233, 184, 255});
    // 8. glowing dot, larger while striking
    DrawCircleV({cx, cy + 0.33f * r}, strike ? 0.12f * r : 0.06f * r, {255, 216, 118, 230});
}
