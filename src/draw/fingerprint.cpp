/*
 * Turns what a drawing function asks raylib to draw into one 64-bit hash. FingerprintDrawing opens
 * a recording, runs the function at every pairing of moment and radius, and closes it; meanwhile
 * the wrappers at the end feed call numbers and arguments to the hash helpers. Outside a recording
 * they hand the call on to raylib unchanged. The flag and the running hash are file-wide statics
 * without a lock, so a recording and its drawing belong on one thread.
 */
#include "draw/fingerprint.h"

#include <math.h>

#include "raylib.h"

// The values and order of both tables shape the hash, so a change here needs a new
// kFingerprintRecipe name; otherwise old and new fingerprints would be compared as if made alike.
const float kFingerprintMoments[FINGERPRINT_MOMENTS] = {0.0f, 0.37f, 1.3f, 2.9f};
const float kFingerprintRadii[FINGERPRINT_RADII] = {20.0f, 30.0f, 67.0f, 92.0f, 120.0f, 125.0f, 163.0f};

// ---------------------------------------------------------------------------------------------------------
// The hash: each call's number and its arguments, numbers rounded to 1/64, mixed in one 64-bit word at a time
// ---------------------------------------------------------------------------------------------------------

static bool recording = false;
static uint64_t hash = 0;

// Each word is mixed into the result of those before it, so the order of calls and arguments
// counts. The multiplier is odd, so multiplying loses nothing modulo 2^64; the shift then brings
// high bits down for the next multiplication to spread.
static void Word(uint64_t w) {
    hash = (hash ^ w) * 0x9e3779b97f4a7c15ull;
    hash ^= hash >> 29;
}

static void Int(long long v) { Word((uint64_t)v); }

// A coordinate, size or angle: to the nearest 1/64, so that a last-bit difference of the float rounds away.
static void Num(float v) {
    // NaN has to be caught first: it fails both comparisons below and would hash as a huge
    // negative number.
    if (isnan(v)) return Int(0x7ff8000000000001ll);
    // Keeps the cast below in range: 1e12 * 64 is 6.4e13, which fits 64 bits, while converting an
    // infinity would be undefined. Beyond the limit only the sign is kept.
    if (!(fabsf(v) < 1.0e12f)) return Int(v > 0 ? 0x7ff0000000000001ll : -0x7ff0000000000001ll);
    // 10.3 becomes 659.2, then 659.7, and hashes as 659. Floor rather than truncation keeps
    // negatives right: -0.3 gives -19.2, then -18.7, and so -19, not -18.
    Int((long long)floorf(v * 64.0f + 0.5f));
}
static void Num(Vector2 v) { Num(v.x), Num(v.y); }
static void Num(Rectangle r) { Num(r.x), Num(r.y), Num(r.width), Num(r.height); }
// The tag 0xc01 sits above the 32 colour bits, so a colour does not hash like a small integer:
// opaque red is 0xc01ff0000ff.
static void Col(Color c) { Word(0xc0100000000ull | (uint64_t)c.r << 24 | (uint64_t)c.g << 16 | (uint64_t)c.b << 8 | c.a); }
// Hashes the characters, not the pointer, eight to a word. Eleven characters give a word of eight,
// a word of three and the length 11; the length also tells an empty string (0, 0) from a null one
// (-1).
static void Text(const char *s) {
    if (!s) return Int(-1);
    uint64_t w = 0;
    int n = 0;
    for (; *s; s++, n++) {
        w = w << 8 | (unsigned char)*s;
        if (n % 8 == 7) Word(w), w = 0;
    }
    Word(w), Int(n);
}

// Which call: its number in the list the program wraps (cmake/fingerprint.cmake), the same in every build.
enum Call {
    // The numbers run from 1 to 16 and go into the hash, so add new calls at the end: one inserted
    // earlier renumbers those after it and changes their fingerprints.
    CALL_CIRCLE = 1, CALL_CIRCLE_V, CALL_CIRCLE_LINES, CALL_CIRCLE_GRADIENT, CALL_ELLIPSE, CALL_ELLIPSE_LINES,
    CALL_LINE, CALL_LINE_EX, CALL_TRIANGLE, CALL_RING, CALL_RECTANGLE, CALL_RECTANGLE_LINES,
    CALL_RECTANGLE_GRADIENT_V, CALL_RECTANGLE_PRO, CALL_RECTANGLE_ROUNDED, CALL_TEXT,
};
static void Start(Call c) { Int(c); }

void BeginDrawingRecord() {
    recording = true;
    hash = 0x243f6a8885a308d3ull;
}

// A hash that happens to be 0 is returned as 1, since 0 means "none known".
uint64_t EndDrawingRecord() {
    recording = false;
    return hash ? hash : 1;
}

bool DrawingRecordOpen() { return recording; }

// Must not run inside an open recording, because beginning one restarts the hash. `fn` should
// depend on its four arguments alone, or its fingerprint will vary.
uint64_t FingerprintDrawing(DrawingFn fn) {
    if (!fn) return 0;
    BeginDrawingRecord();
    for (int i = 0; i < FINGERPRINT_MOMENTS; i++)
        for (int k = 0; k < FINGERPRINT_RADII; k++) {
            // Runs from 1000 to 1027, clear of the call numbers; i = 2, k = 3 gives 1017, radius
            // 92 at 1.3 s.
            Int(1000 + FINGERPRINT_RADII * i + k);  // the boundary: a call moved to another size or moment counts
            fn(FINGERPRINT_CENTRE, FINGERPRINT_CENTRE, kFingerprintRadii[k], kFingerprintMoments[i]);
        }
    return EndDrawingRecord();
}

// ---------------------------------------------------------------------------------------------------------
// The calls: the linker sends the program's every call of these to __wrap_NAME, and __real_NAME is raylib's own
// ---------------------------------------------------------------------------------------------------------

#define PASS_OR_RECORD(call, real, record) \
    if (!recording) return real;           \
    Start(call);                           \
    record

extern "C" {
void __real_DrawCircle(int x, int y, float r, Color c);
void __real_DrawCircleV(Vector2 p, float r, Color c);
void __real_DrawCircleLines(int x, int y, float r, Color c);
void __real_DrawCircleGradient(Vector2 p, float r, Color inner, Color outer);
void __real_DrawEllipse(int x, int y, float rh, float rv, Color c);
void __real_DrawEllipseLines(int x, int y, float rh, float rv, Color c);
void __real_DrawLine(int x0, int y0, int x1, int y1, Color c);
void __real_DrawLineEx(Vector2 a, Vector2 b, float thick, Color c);
void __real_DrawTriangle(Vector2 a, Vector2 b, Vector2 c, Color col);
void __real_DrawRing(Vector2 p, float r0, float r1, float a0, float a1, int segments, Color c);
void __real_DrawRectangle(int x, int y, int w, int h, Color c);
void __real_DrawRectangleLines(int x, int y, int w, int h, Color c);
void __real_DrawRectangleGradientV(int x, int y, int w, int h, Color top, Color bottom);
void __real_DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color c);
void __real_DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color c);
void __real_DrawText(const char *text, int x, int y, int size, Color c);

// Whole-pixel arguments are hashed as they are, floats in 64ths: x = 10 gives 10 here but 640 in
// DrawCircleV, so swapping one call for the other changes the fingerprint. The outer parentheses
// around the hashing steps keep their commas from splitting the macro's arguments.
void __wrap_DrawCircle(int x, int y, float r, Color c) {
    PASS_OR_RECORD(CALL_CIRCLE, __real_DrawCircle(x, y, r, c), (Int(x), Int(y), Num(r), Col(c)));
}
void __wrap_DrawCircleV(Vector2 p, float r, Color c) {
    PASS_OR_RECORD(CALL_CIRCLE_V, __real_DrawCircleV(p, r, c), (Num(p), Num(r), Col(c)));
}
void __wrap_DrawCircleLines(int x, int y, float r, Color c) {
    PASS_OR_RECORD(CALL_CIRCLE_LINES, __real_DrawCircleLines(x, y, r, c), (Int(x), Int(y), Num(r), Col(c)));
}
void __wrap_DrawCircleGradient(Vector2 p, float r, Color inner, Color outer) {
    PASS_OR_RECORD(CALL_CIRCLE_GRADIENT, __real_DrawCircleGradient(p, r, inner, outer),
                   (Num(p), Num(r), Col(inner), Col(outer)));
}
void __wrap_DrawEllipse(int x, int y, float rh, float rv, Color c) {
    PASS_OR_RECORD(CALL_ELLIPSE, __real_DrawEllipse(x, y, rh, rv, c), (Int(x), Int(y), Num(rh), Num(rv), Col(c)));
}
void __wrap_DrawEllipseLines(int x, int y, float rh, float rv, Color c) {
    PASS_OR_RECORD(CALL_ELLIPSE_LINES, __real_DrawEllipseLines(x, y, rh, rv, c),
                   (Int(x), Int(y), Num(rh), Num(rv), Col(c)));
}
void __wrap_DrawLine(int x0, int y0, int x1, int y1, Color c) {
    PASS_OR_RECORD(CALL_LINE, __real_DrawLine(x0, y0, x1, y1, c), (Int(x0), Int(y0), Int(x1), Int(y1), Col(c)));
}
void __wrap_DrawLineEx(Vector2 a, Vector2 b, float thick, Color c) {
    PASS_OR_RECORD(CALL_LINE_EX, __real_DrawLineEx(a, b, thick, c), (Num(a), Num(b), Num(thick), Col(c)));
}
// Corners are hashed in the order given, which matters to raylib too: it expects them
// counter-clockwise.
void __wrap_DrawTriangle(Vector2 a, Vector2 b, Vector2 c, Color col) {
    PASS_OR_RECORD(CALL_TRIANGLE, __real_DrawTriangle(a, b, c, col), (Num(a), Num(b), Num(c), Col(col)));
}
void __wrap_DrawRing(Vector2 p, float r0, float r1, float a0, float a1, int segments, Color c) {
    PASS_OR_RECORD(CALL_RING, __real_DrawRing(p, r0, r1, a0, a1, segments, c),
                   (Num(p), Num(r0), Num(r1), Num(a0), Num(a1), Int(segments), Col(c)));
}
void __wrap_DrawRectangle(int x, int y, int w, int h, Color c) {
    PASS_OR_RECORD(CALL_RECTANGLE, __real_DrawRectangle(x, y, w, h, c), (Int(x), Int(y), Int(w), Int(h), Col(c)));
}
void __wrap_DrawRectangleLines(int x, int y, int w, int h, Color c) {
    PASS_OR_RECORD(CALL_RECTANGLE_LINES, __real_DrawRectangleLines(x, y, w, h, c),
                   (Int(x), Int(y), Int(w), Int(h), Col(c)));
}
void __wrap_DrawRectangleGradientV(int x, int y, int w, int h, Color top, Color bottom) {
    PASS_OR_RECORD(CALL_RECTANGLE_GRADIENT_V, __real_DrawRectangleGradientV(x, y, w, h, top, bottom),
                   (Int(x), Int(y), Int(w), Int(h), Col(top), Col(bottom)));
}
void __wrap_DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color c) {
    PASS_OR_RECORD(CALL_RECTANGLE_PRO, __real_DrawRectanglePro(rec, origin, rotation, c),
                   (Num(rec), Num(origin), Num(rotation), Col(c)));
}
void __wrap_DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color c) {
    PASS_OR_RECORD(CALL_RECTANGLE_ROUNDED, __real_DrawRectangleRounded(rec, roundness, segments, c),
                   (Num(rec), Num(roundness), Int(segments), Col(c)));
}
// The text is read during the call, so the caller may reuse its buffer afterwards.
void __wrap_DrawText(const char *text, int x, int y, int size, Color c) {
    PASS_OR_RECORD(CALL_TEXT, __real_DrawText(text, x, y, size, c), (Text(text), Int(x), Int(y), Int(size), Col(c)));
}
}
