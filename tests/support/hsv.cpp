// ColorFromHSV computed exactly as raylib 6.0 computes it, for the stand-ins of raylib in tests and timing: the
// drawings go on to use the colour, so it must be the real one.
#include <math.h>

#include "raylib.h"

static unsigned char HsvChannel(float n, float hue, float saturation, float value) {
    float k = fmodf(n + hue / 60.0f, 6);
    const float t = 4.0f - k;
    k = (t < k) ? t : k;
    k = (k < 1) ? k : 1;
    k = (k > 0) ? k : 0;
    return (unsigned char)((value - value * saturation * k) * 255.0f);
}

extern "C" Color ColorFromHSV(float hue, float saturation, float value) {
    Color c = {0, 0, 0, 255};
    c.r = HsvChannel(5.0f, hue, saturation, value);
    c.g = HsvChannel(3.0f, hue, saturation, value);
    c.b = HsvChannel(1.0f, hue, saturation, value);
    return c;
}
