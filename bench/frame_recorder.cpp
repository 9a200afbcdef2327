/*
 * Stores the final arguments of raylib calls while the frame is drawn as usual. A wrapper appends
 * an entry to the stream recordInto points to, if there is one, then hands the same arguments to
 * raylib's own function through its __real_ name, so the picture does not depend on recording.
 * Entries land in call order, the order Replay makes them in. Calls with no Op only raise
 * unrecordedCalls, so a stream stands for the whole frame only when that count did not grow and
 * overflowed is false.
 */
#include "frame_recorder.h"

#include <time.h>

// Not owned here: the stream must stay alive until this is null again or points elsewhere.
CallStream *recordInto;
double endDrawingEntered;
// Never reset here, so compare it with its value from before the recording.
int unrecordedCalls;

// Milliseconds from an arbitrary start, of use only as differences: 12 s and 345,678,900 ns give
// 12345.6789.
double NowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1e3 + (double)ts.tv_nsec * 1e-6;
}

extern "C" {

void __real_BeginDrawing(void);
void __real_EndDrawing(void);
void __real_ClearBackground(Color);
void __real_BeginScissorMode(int, int, int, int);
void __real_EndScissorMode(void);
void __real_DrawText(const char *, int, int, int, Color);
void __real_DrawCircle(int, int, float, Color);
void __real_DrawCircleV(Vector2, float, Color);
void __real_DrawCircleLines(int, int, float, Color);
void __real_DrawCircleGradient(Vector2, float, Color, Color);
void __real_DrawEllipse(int, int, float, float, Color);
void __real_DrawEllipseLines(int, int, float, float, Color);
void __real_DrawLine(int, int, int, int, Color);
void __real_DrawLineEx(Vector2, Vector2, float, Color);
void __real_DrawTriangle(Vector2, Vector2, Vector2, Color);
void __real_DrawRing(Vector2, float, float, float, float, int, Color);
void __real_DrawRectangle(int, int, int, int, Color);
void __real_DrawRectangleLines(int, int, int, int, Color);
void __real_DrawRectangleGradientV(int, int, int, int, Color, Color);
void __real_DrawRectanglePro(Rectangle, Vector2, float, Color);
void __real_DrawRectangleRounded(Rectangle, float, int, Color);

void __real_BeginMode2D(Camera2D);
void __real_EndMode2D(void);
void __real_DrawTextEx(Font, const char *, Vector2, float, float, Color);

// The stream has no Op for a camera, and the calls made under it would land elsewhere when
// replayed without it, so the loss is counted.
void __wrap_BeginMode2D(Camera2D camera) {
    if (recordInto) unrecordedCalls++;
    __real_BeginMode2D(camera);
}
void __wrap_EndMode2D(void) {
    if (recordInto) unrecordedCalls++;
    __real_EndMode2D();
}
void __wrap_DrawTextEx(Font font, const char *text, Vector2 at, float size, float spacing, Color c) {
    if (recordInto) unrecordedCalls++;
    __real_DrawTextEx(font, text, at, size, spacing, c);
}

void __wrap_BeginDrawing(void) {
    if (recordInto) Append(recordInto, Op::BeginDrawing);
    __real_BeginDrawing();
}
void __wrap_EndDrawing(void) {
    // Stamped first, recording or not, so that the time up to here leaves out both the append and
    // raylib's own work in EndDrawing, such as the buffer swap.
    endDrawingEntered = NowMs();
    if (recordInto) Append(recordInto, Op::EndDrawing);
    __real_EndDrawing();
}
void __wrap_ClearBackground(Color c) {
    // Append gives null when the stream is full: the entry is dropped but the call still draws. A
    // new entry comes cleared, so only the colour is left to fill.
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::ClearBackground)) e->c[0] = c;
    __real_ClearBackground(c);
}
void __wrap_BeginScissorMode(int x, int y, int w, int h) {
    // Assigning a whole entry replaces the op too, so it is named again; what the braces leave out
    // becomes zero, here i[4], the floats and both colours.
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::BeginScissor)) *e = {Op::BeginScissor, {x, y, w, h}, {}, {}};
    __real_BeginScissorMode(x, y, w, h);
}
void __wrap_EndScissorMode(void) {
    if (recordInto) Append(recordInto, Op::EndScissor);
    __real_EndScissorMode();
}
void __wrap_DrawText(const char *text, int x, int y, int size, Color c) {
    // The characters are copied, not the pointer, because a caller may reuse its buffer for the
    // next label and the stream is replayed later.
    if (recordInto) AppendText(recordInto, text, x, y, size, c);
    __real_DrawText(text, x, y, size, c);
}
void __wrap_DrawCircle(int x, int y, float r, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::Circle)) *e = {Op::Circle, {x, y}, {r}, {c}};
    __real_DrawCircle(x, y, r, c);
}
void __wrap_DrawCircleV(Vector2 p, float r, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::CircleV)) *e = {Op::CircleV, {}, {p.x, p.y, r}, {c}};
    __real_DrawCircleV(p, r, c);
}
void __wrap_DrawCircleLines(int x, int y, float r, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::CircleLines)) *e = {Op::CircleLines, {x, y}, {r}, {c}};
    __real_DrawCircleLines(x, y, r, c);
}
void __wrap_DrawCircleGradient(Vector2 p, float r, Color inner, Color outer) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::CircleGradient))
            *e = {Op::CircleGradient, {}, {p.x, p.y, r}, {inner, outer}};
    __real_DrawCircleGradient(p, r, inner, outer);
}
void __wrap_DrawEllipse(int x, int y, float rh, float rv, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::Ellipse)) *e = {Op::Ellipse, {x, y}, {rh, rv}, {c}};
    __real_DrawEllipse(x, y, rh, rv, c);
}
void __wrap_DrawEllipseLines(int x, int y, float rh, float rv, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::EllipseLines)) *e = {Op::EllipseLines, {x, y}, {rh, rv}, {c}};
    __real_DrawEllipseLines(x, y, rh, rv, c);
}
void __wrap_DrawLine(int x1, int y1, int x2, int y2, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::Line)) *e = {Op::Line, {x1, y1, x2, y2}, {}, {c}};
    __real_DrawLine(x1, y1, x2, y2, c);
}
void __wrap_DrawLineEx(Vector2 a, Vector2 b, float thick, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::LineEx)) *e = {Op::LineEx, {}, {a.x, a.y, b.x, b.y, thick}, {c}};
    __real_DrawLineEx(a, b, thick, c);
}
// The corners keep their order: raylib expects them counter-clockwise, and a swapped pair would be
// culled on replay.
void __wrap_DrawTriangle(Vector2 a, Vector2 b, Vector2 p, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::Triangle)) *e = {Op::Triangle, {}, {a.x, a.y, b.x, b.y, p.x, p.y}, {c}};
    __real_DrawTriangle(a, b, p, c);
}
// Integers and floats go to separate arrays, so the parameter order is lost: radii 40 and 50,
// angles 0 and 360 and 36 segments become i[0] = 36 and f[2] to f[5] = 40, 50, 0, 360. Replay must
// read them from the same places.
void __wrap_DrawRing(Vector2 p, float inner, float outer, float a0, float a1, int segments, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::Ring))
            *e = {Op::Ring, {segments}, {p.x, p.y, inner, outer, a0, a1}, {c}};
    __real_DrawRing(p, inner, outer, a0, a1, segments, c);
}
void __wrap_DrawRectangle(int x, int y, int w, int h, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::Rectangle)) *e = {Op::Rectangle, {x, y, w, h}, {}, {c}};
    __real_DrawRectangle(x, y, w, h, c);
}
void __wrap_DrawRectangleLines(int x, int y, int w, int h, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::RectangleLines)) *e = {Op::RectangleLines, {x, y, w, h}, {}, {c}};
    __real_DrawRectangleLines(x, y, w, h, c);
}
void __wrap_DrawRectangleGradientV(int x, int y, int w, int h, Color top, Color bottom) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::RectangleGradientV))
            *e = {Op::RectangleGradientV, {x, y, w, h}, {}, {top, bottom}};
    __real_DrawRectangleGradientV(x, y, w, h, top, bottom);
}
// Seven floats, the most of the calls here; Entry has room for eight.
void __wrap_DrawRectanglePro(Rectangle r, Vector2 o, float rotation, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::RectanglePro))
            *e = {Op::RectanglePro, {}, {r.x, r.y, r.width, r.height, o.x, o.y, rotation}, {c}};
    __real_DrawRectanglePro(r, o, rotation, c);
}
void __wrap_DrawRectangleRounded(Rectangle r, float roundness, int segments, Color c) {
    if (recordInto)
        if (Entry *e = Append(recordInto, Op::RectangleRounded))
            *e = {Op::RectangleRounded, {segments}, {r.x, r.y, r.width, r.height, roundness}, {c}};
    __real_DrawRectangleRounded(r, roundness, segments, c);
}

}  // extern "C"
