// Ascendant family: light and ascent (halos, wings, beams, rays, rising motes) on a pale cream or white head.
// Points are offsets from (cx, cy) in units of r; angles are radians, clockwise on screen.
#include "skins/ascendant/ascendant.h"

#include <math.h>

#include "draw/kit.h"

namespace {

// The point (x, y), given in units of r from the centre.
Vector2 At(float cx, float cy, float r, float x, float y) { return {cx + x * r, cy + y * r}; }

// The pair of flat eyes every head but the first carries: left one first, mirrored about the vertical axis.
void FlatEyes(float cx, float cy, float r, float x, float y, Color col) {
    EllipseRotF(cx - x * r, cy + y * r, 0.1f * r, 0.05f * r, 0.0f, col);
    EllipseRotF(cx + x * r, cy + y * r, 0.1f * r, 0.05f * r, 0.0f, col);
}

// Head disc at the truncated centre with a whole-pixel radius.
void Head(float cx, float cy, float r, Color col) { DrawCircle((int)cx, (int)cy, (float)(int)r, col); }

}  // namespace

// ---- slot 0 ------------------------------------------------------------------------------------------------

// Rainbow halo ellipse crossing the top of the head: back half behind it, front half in front; round eyes.
void Ascendant_V1(float cx, float cy, float r, float t) {
    const float p = 0.5f + 0.5f * sinf(1.6f * t);  // head pulse 0..1
    const float hx = cx, hy = cy - 0.95f * r;       // halo centre
    const float rx = 1.3f * r, ry = 0.46f * r;

    // 1-2. Outer and inner glow.
    DrawCircleV({cx, cy}, 1.55f * r, {255, 240, 190, 26});
    DrawCircleV({cx, cy}, 1.3f * r, {255, 225, 140, 30});
    // 3. Back half: ten arcs over angles pi..2pi, each 36 degrees of hue on from the one before.
    for (int i = 0; i < 10; i++) {
        const float hue = fmodf(36.0f * (float)i + 50.0f * t, 360.0f);
        Color c = ColorFromHSV(hue, 0.7f, 1.0f);
        c.a = 150;
        HaloArc(hx, hy, rx, ry, KIT_PI + ((float)i * KIT_PI) / 10.0f, KIT_PI + ((float)(i + 1) * KIT_PI) / 10.0f,
                0.16f * r, c);
    }
    // 4. Head, warming and cooling with the pulse.
    Head(cx, cy, r, {255, (unsigned char)(245 + (int)(10.0f * p)), (unsigned char)(210 + (int)(45.0f * p)), 255});
    // 5. Eye whites, left first.
    DrawCircleV(At(cx, cy, r, -0.32f, -0.05f), 0.15f * r, {255, 250, 220, 255});
    DrawCircleV(At(cx, cy, r, 0.32f, -0.05f), 0.15f * r, {255, 250, 220, 255});
    // 6. Gold irises.
    DrawCircleV(At(cx, cy, r, -0.32f, -0.05f), 0.07f * r, {255, 215, 90, 255});
    DrawCircleV(At(cx, cy, r, 0.32f, -0.05f), 0.07f * r, {255, 215, 90, 255});
    // 7. Front half: ten arcs over angles 0..pi, each the hue opposite its back arc.
    for (int j = 0; j < 10; j++) {
        const float hue = fmodf(36.0f * (float)j + 50.0f * t + 180.0f, 360.0f);
        Color c = ColorFromHSV(hue, 0.7f, 1.0f);
        c.a = 220;
        HaloArc(hx, hy, rx, ry, ((float)j * KIT_PI) / 10.0f, ((float)(j + 1) * KIT_PI) / 10.0f, 0.1f * r, c);
    }
}

// ---- slot 1 ------------------------------------------------------------------------------------------------

// Three fluttering feathers on each side and a flat halo outline above the head.
void Ascendant_Seraph(float cx, float cy, float r, float t) {
    const unsigned char alpha[3] = {230, 190, 150};  // the lower the feather, the fainter

    // 1-2. Left wing, then right wing; the right wing's vertex order mirrors the left's so both face the viewer.
    for (int side = 0; side < 2; side++) {
        const float sg = side == 0 ? -1.0f : 1.0f;
        for (int k = 0; k < 3; k++) {
            const float w = sinf((float)k + 2.2f * t);
            const float psi = 0.15f + 0.5f * (float)k - 0.12f * w;
            const float c = cosf(psi), s = sinf(psi);
            const Vector2 p1 = At(cx, cy, r, 0.65f * sg, -0.13f + 0.26f * (float)k);  // root
            const Vector2 p2 = {p1.x + sg * c * r, p1.y + (-0.55f * s - 0.35f) * r};
            const Vector2 p3 = {p1.x + 1.7f * sg * c * r, p1.y + (-s) * r};           // tip
            const Color col = {255, 244, 214, alpha[k]};
            if (side == 0) DrawTriangle(p1, p2, p3, col);
            else DrawTriangle(p1, p3, p2, col);
        }
    }
    // 3. Head.
    Head(cx, cy, r, {255, 246, 224, 255});
    // 4. Eyes.
    FlatEyes(cx, cy, r, 0.3f, -0.06f, {138, 100, 32, 255});
    // 5. Halo: a closed flat ellipse outline hovering above the head.
    HaloArc(cx, cy - 1.35f * r, 0.57f * r, 0.17f * r, 0.0f, 2.0f * KIT_PI, 0.05f * r, {255, 233, 184, 235});
}

// ---- slot 2 ------------------------------------------------------------------------------------------------

// Column of light falling onto the head, twelve motes rising out of it, a pulsing light on the brow.
void Ascendant_Apotheosis(float cx, float cy, float r, float t) {
    // 1. Column: from 2.5r above the centre, fading out at the centre's height.
    DrawRectangleGradientV((int)(cx - 0.9f * r), (int)(cy - 2.5f * r), (int)(1.8f * r), (int)(2.5f * r),
                           {255, 235, 180, 140}, {255, 235, 180, 0});
    // 2. Head.
    Head(cx, cy, r, {255, 237, 196, 255});
    // 3. Motes: rise, draw in toward the axis and fade from full alpha to nothing.
    for (int i = 0; i < 12; i++) {
        const float p = fmodf(Hash01((float)i) + 0.4f * t, 1.0f);
        const float x = 1.6f * (Hash01((float)(i + 8)) - 0.5f) * (1.0f - 0.4f * p);
        const float y = -0.35f - 2.1f * p;
        DrawCircleV(At(cx, cy, r, x, y), (0.04f + 0.05f * Hash01((float)(i + 3))) * r,
                    {255, 233, 184, (unsigned char)(int)((1.0f - p) * 255.0f)});
    }
    // 4. Brow light.
    DrawCircleV(At(cx, cy, r, 0.0f, -0.55f), 0.62f * r * (0.55f + 0.2f * sinf(3.0f * t)), {255, 248, 230, 120});
    // 5. Eyes.
    FlatEyes(cx, cy, r, 0.28f, -0.04f, {138, 100, 32, 255});
}

// ---- slot 3 ------------------------------------------------------------------------------------------------

// White beam entering from the upper left, six trembling rainbow rays leaving to the lower right.
void Ascendant_Prism(float cx, float cy, float r, float t) {
    static const Color palette[6] = {
        {255, 90, 90, 200}, {255, 176, 74, 200}, {255, 233, 90, 200},    // red, orange, yellow
        {90, 222, 122, 200}, {90, 184, 255, 200}, {160, 106, 255, 200},  // green, blue, violet
    };
    const Vector2 s = At(cx, cy, r, 0.2f, 0.2f);  // where the rays leave

    // 1. Incoming beam.
    DrawLineEx(At(cx, cy, r, -2.2f, -1.7f), At(cx, cy, r, -0.2f, -0.2f), 0.12f * r, {255, 255, 255, 160});
    // 2. Rainbow rays: 0.11 rad apart from 0.35 rad below the horizontal.
    for (int i = 0; i < 6; i++) {
        const float a = 0.03f * sinf(2.0f * t + (float)i) + (0.35f + 0.11f * (float)i);
        DrawLineEx(s, {s.x + 2.1f * cosf(a) * r, s.y + 2.1f * sinf(a) * r}, 0.09f * r, palette[i]);
    }
    // 3. Head, over the inner ends of beam and rays.
    Head(cx, cy, r, {244, 250, 255, 255});
    // 4. Facet ring.
    EllipseLinesRot(cx, cy, 0.9f * r, 0.9f * r, 0.0f, 0.02f * r, {255, 255, 255, 140});
    // 5. Glint.
    Star4(cx - 0.4f * r, cy - 0.47f * r, (0.1f + 0.13f * fabsf(sinf(2.6f * t))) * r, {255, 255, 255, 255});
    // 6. Eyes.
    FlatEyes(cx, cy, r, 0.28f, 0.02f, {74, 106, 148, 255});
}

// ---- slot 4 ------------------------------------------------------------------------------------------------

// Three rings spinning about their long axes, each behind the head while its height is positive.
void Ascendant_Hierarch(float cx, float cy, float r, float t) {
    const float amp[3] = {20.0f, 26.0f, 14.0f};
    const float rate[3] = {0.9f, 0.7f, 1.15f};
    const float phase[3] = {0.0f, 2.0f, 4.0f};
    float h[3];
    for (int i = 0; i < 3; i++) h[i] = ((amp[i] / 30.0f) * r) * sinf(rate[i] * t + phase[i]);
    const Color gold = {255, 224, 140, 230};

    // 1. Rings behind the head.
    for (int i = 0; i < 3; i++)
        if (h[i] > 0.0f) EllipseLinesRot(cx, cy, 1.47f * r, fabsf(h[i]), 0.4f * phase[i], 0.07f * r, gold);
    // 2. Head.
    Head(cx, cy, r, {255, 244, 218, 255});
    // 3. Rings in front of the head.
    for (int i = 0; i < 3; i++)
        if (h[i] <= 0.0f) EllipseLinesRot(cx, cy, 1.47f * r, fabsf(h[i]), 0.4f * phase[i], 0.07f * r, gold);
    // 4. Eyes.
    FlatEyes(cx, cy, r, 0.28f, -0.04f, {138, 100, 32, 255});
}

// ---- slot 5 ------------------------------------------------------------------------------------------------

// Sun rising over a horizon: turning rays, a gradient sun for a head, rising motes, a star circling the face.
void Ascendant_Dawn(float cx, float cy, float r, float t) {
    // 1. Sun rays, turning clockwise.
    for (int i = 0; i < 12; i++) {
        const float a = (KIT_PI / 6.0f) * (float)i + 0.25f * t;
        const float c = cosf(a), s = sinf(a);
        DrawLineEx({cx + 0.98f * r * c, cy + 0.98f * r * s}, {cx + 1.75f * r * c, cy + 1.75f * r * s}, 0.08f * r,
                   {255, 180, 100, 110});
    }
    // 2. Horizon, one pixel.
    DrawLine((int)(cx - 1.8f * r), (int)(cy + 0.55f * r), (int)(cx + 1.8f * r), (int)(cy + 0.55f * r),
             {255, 150, 90, 120});
    // 3. Sun at the exact centre.
    DrawCircleGradient({cx, cy}, r, {255, 222, 138, 255}, {200, 80, 106, 255});
    // 4. Motes, fading in and out along their climb.
    for (int j = 0; j < 6; j++) {
        const float p = fmodf(Hash01((float)j) + 0.25f * t, 1.0f);
        DrawCircleV(At(cx, cy, r, 3.0f * (Hash01((float)(j + 6)) - 0.5f), 1.0f - 2.3f * p), 0.05f * r,
                    {255, 233, 184, (unsigned char)(int)(220.0f * sinf(KIT_PI * p))});
    }
    // 5. Eyes.
    FlatEyes(cx, cy, r, 0.28f, -0.06f, {122, 46, 48, 255});
    // 6. Star circling clockwise over the face.
    Star4(cx + 0.7f * cosf(0.7f * t) * r, cy + (-0.27f + 0.4f * sinf(0.7f * t)) * r, 0.1f * r,
          {255, 255, 255, (unsigned char)(int)((0.6f + 0.4f * sinf(3.0f * t)) * 200.0f)});
}

// ---- slot 6 ------------------------------------------------------------------------------------------------

// Seven pulsing petals below a bobbing head, with motes rising past it.
void Ascendant_Lotus(float cx, float cy, float r, float t) {
    const float m = 0.14f * sinf(1.5f * t);  // the head's bob, in units of r

    // 1. Petals on the line y = +1.3, the middle one upright and the others leaning out.
    for (int k = -3; k <= 3; k++) {
        const float s = sinf(0.3f * (float)k);
        const float base = 0.15f * s;
        DrawTriangle(At(cx, cy, r, base - 0.16f, 1.3f), At(cx, cy, r, base + 0.16f, 1.3f),
                     At(cx, cy, r, 0.15f * s + 0.9f * s, 0.45f),
                     {255, 222, 138, (unsigned char)(int)((0.7f + 0.3f * sinf((float)k + 2.0f * t)) * 200.0f)});
    }
    // 2. Glow over the petals.
    DrawCircleV(At(cx, cy, r, 0.0f, 1.3f), 1.1f * r, {255, 220, 150, 60});
    // 3. Head, lifted and bobbing in whole-pixel steps.
    DrawCircle((int)cx, (int)((cy - 0.2f * r) + 0.14f * r * sinf(1.5f * t)), (float)(int)r, {255, 242, 212, 255});
    // 4. Motes, following three tenths of the bob.
    for (int j = 0; j < 5; j++) {
        const float p = fmodf(Hash01((float)j) + 0.3f * t, 1.0f);
        DrawCircleV(At(cx, cy, r, 2.0f * (Hash01((float)(j + 9)) - 0.5f), 0.6f - 2.1f * p + 0.3f * m), 0.045f * r,
                    {255, 233, 184, (unsigned char)(int)(200.0f * sinf(KIT_PI * p))});
    }
    // 5. Eyes, following the bob smoothly.
    FlatEyes(cx, cy, r, 0.28f, -0.24f + m, {138, 100, 32, 255});
}

// ---- slot 7 ------------------------------------------------------------------------------------------------

// Cone of light from above with a pulsing central bar and sparkles rising inside it.
void Ascendant_Judgement(float cx, float cy, float r, float t) {
    const Vector2 a = At(cx, cy, r, -0.47f, -2.6f), b = At(cx, cy, r, 0.47f, -2.6f);
    const Vector2 c = At(cx, cy, r, 1.0f, 1.0f), d = At(cx, cy, r, -1.0f, 1.0f);
    const Color cone = {255, 240, 200, 70};

    // 1-2. Cone: a trapezoid of faint light in two halves.
    DrawTriangle(a, c, b, cone);
    DrawTriangle(a, d, c, cone);
    // 3. Bar.
    DrawRectangle((int)(cx - 0.1f * r), (int)(cy - 2.6f * r), (int)(0.2f * r), (int)(3.6f * r),
                  {255, 255, 255, (unsigned char)(int)(90.0f + 40.0f * sinf(4.0f * t))});
    // 4. Sparkles, fading in and out along their climb.
    for (int i = 0; i < 5; i++) {
        const float p = fmodf(Hash01((float)i) + 0.28f * t, 1.0f);
        const Vector2 q = At(cx, cy, r, -0.55f + 1.1f * Hash01((float)(i + 2)), 0.7f - 2.8f * p);
        Star4(q.x, q.y, 0.075f * r, {255, 233, 184, (unsigned char)(int)(230.0f * sinf(KIT_PI * p))});
    }
    // 5. Head.
    Head(cx, cy, r, {255, 246, 226, 255});
    // 6. Eyes.
    FlatEyes(cx, cy, r, 0.28f, -0.1f, {138, 100, 32, 255});
}

// ---- slot 8 ------------------------------------------------------------------------------------------------

// Gold progress ring filling clockwise around a white head, then a sparkle while it is full.
void Ascendant_Flawless(float cx, float cy, float r, float t) {
    const float f = fmodf(0.3f * t, 1.0f);           // cycle of 10/3 s
    const float g = f / 0.85f < 1.0f ? f / 0.85f : 1.0f;  // fill, full over the last 15%
    const bool full = f > 0.85f;

    // 1. Glow, brighter while the ring is full.
    DrawCircleV({cx, cy}, 1.35f * r, {255, 235, 190, (unsigned char)(full ? 100 : 30)});
    // 2. Head.
    Head(cx, cy, r, {255, 255, 255, 255});
    // 3. Track, whole-pixel radius.
    DrawCircleLines((int)cx, (int)cy, (float)(int)(1.23f * r), {200, 160, 80, 90});
    // 4. Progress arc from the top, clockwise.
    HaloArc(cx, cy, 1.23f * r, 1.23f * r, -KIT_PI / 2.0f, (g + g) * KIT_PI - KIT_PI / 2.0f, 0.06f * r,
            {232, 184, 74, 255});
    // 5. Sparkle, swelling and shrinking while the ring is full.
    if (full)
        Star4(cx + 0.62f * r, cy - 0.62f * r, 0.3f * r * sinf(((f - 0.85f) / 0.15f) * KIT_PI), {255, 255, 255, 255});
    // 6. Facet: an upright ellipse outline over the face.
    EllipseLinesRot(cx, cy, 0.4f * r, 1.0f * r, 0.0f, 0.025f * r, {200, 160, 80, 150});
    // 7. Eyes.
    FlatEyes(cx, cy, r, 0.28f, -0.06f, {138, 112, 64, 255});
}
