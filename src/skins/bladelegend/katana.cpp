#include "skins/bladelegend/katana.h"

#include <math.h>

#include "raylib.h"

// Straight sword: D runs along the blade, N is D turned a quarter turn clockwise.
void KatanaBehind(float s, float x, float y, float theta, float len) {
    const Vector2 d = {sinf(theta), -cosf(theta)};
    const Vector2 n = {cosf(theta), sinf(theta)};
    const Vector2 tip = {x + len * d.x, y + len * d.y};

    // 1. grip, below the guard
    DrawLineEx({x - 0.35f * s * d.x, y - 0.35f * s * d.y}, {x, y}, 0.11f * s, {58, 47, 34, 255});
    // 2. guard across the blade
    DrawLineEx({x - 0.16f * s * n.x, y - 0.16f * s * n.y}, {x + 0.16f * s * n.x, y + 0.16f * s * n.y}, 0.09f * s,
               {200, 164, 74, 255});
    // 3. blade
    DrawLineEx({x, y}, tip, 0.14f * s, {150, 150, 165, 235});
    // 4. bright edge along one side
    DrawLineEx({x + 0.03f * s * n.x, y + 0.03f * s * n.y}, {tip.x + 0.02f * s * n.x, tip.y + 0.02f * s * n.y},
               0.05f * s, {235, 235, 245, 255});
}
