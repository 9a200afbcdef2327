/*
 * Defines the raylib and rlgl functions that the tested code links against, so it runs with no
 * window or graphics device. Drawing functions turn their arguments into a Call, input functions
 * answer from the script behind Input(), and window functions write their settings back into that
 * same script. The rlgl part only keeps counters and a matrix, read through Gl(). All of this
 * state lives in file-level statics and lasts until a test resets it. A frame ends at EndDrawing,
 * which rewinds the key and character queues.
 */
#include "standin.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "rlgl.h"

static std::vector<Call> calls;
static ScriptedInput input;
static std::vector<LogLine> logLines;
// Gates the list of drawing calls only: log lines, font loads and the rlgl state are still kept
// while it is off.
static bool recording = true;
static StandinGl gl;
static std::vector<FontLoad> fontLoads;

std::vector<Call> &Calls() { return calls; }
void ClearCalls() { calls.clear(); }
void SetRecording(bool on) { recording = on; }
ScriptedInput &Input() { return input; }
std::vector<LogLine> &LogLines() { return logLines; }
std::vector<FontLoad> &FontLoads() { return fontLoads; }

// Whatever was recorded before is lost, and the list is empty again afterwards because the swap
// hands its storage to the result without copying. With recording off the result is empty.
std::vector<Call> Record(void (*draw)(float, float, float, float), float cx, float cy, float r, float t) {
    calls.clear();
    draw(cx, cy, r, t);
    std::vector<Call> out;
    out.swap(calls);
    return out;
}

const char *OpName(Op op) {
    // Indexed by the value of Op, so the order here must match the enum exactly: a new operation
    // needs its name at the same position in both.
    static const char *names[] = {
        "DrawCircle", "DrawCircleV", "DrawCircleLines", "DrawCircleGradient", "DrawEllipse", "DrawEllipseLines",
        "DrawLine", "DrawLineEx", "DrawTriangle", "DrawRing", "DrawRectangle", "DrawRectangleLines",
        "DrawRectangleGradientV", "DrawRectanglePro", "DrawRectangleRounded", "DrawText", "ClearBackground",
        "BeginDrawing", "EndDrawing", "BeginScissorMode", "EndScissorMode",
        "BeginMode2D", "EndMode2D", "DrawTextEx",
    };
    return names[(int)op];
}

namespace {
// Builds one Call through chained setters and stores it when the object dies. An unnamed Rec is
// stored at the end of its statement, a named one at the end of its function, which leaves time to
// fill in fields such as the text.
struct Rec {
    Call c;
    explicit Rec(Op op) { c.op = op; }
    // Nothing checks the bounds: a Call has room for 10 arguments and 2 colours. The longest calls
    // here, DrawRing and DrawRectanglePro, use 7 arguments.
    Rec &a(float v, Arg k) { c.f[c.n] = v; c.kind[c.n] = k; c.n++; return *this; }
    Rec &col(Color v) { c.col[c.ncol++] = v; return *this; }
    ~Rec() {
        if (recording) calls.push_back(c);
    }
};
}  // namespace

// Multiplies before dividing, so the result is truncated only once: "abc" at size 15 gives 3 * 15
// * 6 / 10 = 27. Bytes are counted, not characters, so a two-byte UTF-8 letter is twice as wide.
int StandinTextWidth(const char *text, int fontSize) { return (int)strlen(text) * fontSize * 6 / 10; }

extern "C" {

// ---- window, time and input ----------------------------------------------------------------------------
void InitWindow(int, int, const char *) {}
void CloseWindow(void) {}
// Depends on the scripted flag alone: pressing the key kept by SetExitKey does not close the
// window here.
bool WindowShouldClose(void) { return input.shouldClose; }
void SetTargetFPS(int) {}
double GetTime(void) { return input.time; }
Vector2 GetMousePosition(void) {
    // The offset is added before scaling: a pointer at 100 with offset -20 and scale 2 is reported
    // at 160.
    return {(input.mouse.x + input.mouseOffset.x) * input.mouseScale.x,
            (input.mouse.y + input.mouseOffset.y) * input.mouseScale.y};
}
void SetMouseOffset(int x, int y) { input.mouseOffset = {(float)x, (float)y}; }
void SetMouseScale(float x, float y) { input.mouseScale = {x, y}; }
bool IsMouseButtonPressed(int button) {
    return (button == MOUSE_BUTTON_LEFT && input.leftPressed) || (button == MOUSE_BUTTON_RIGHT && input.rightPressed);
}
float GetMouseWheelMove(void) { return input.wheel; }
int GetScreenWidth(void) { return input.screenW; }
int GetScreenHeight(void) { return input.screenH; }
int GetCurrentMonitor(void) { return 0; }
int GetMonitorWidth(int) { return input.monitorW; }
int GetMonitorHeight(int) { return input.monitorH; }
Vector2 GetMonitorPosition(int) { return input.monitorAt; }
// Takes effect at once: the next GetScreenWidth and GetScreenHeight return the new size.
void SetWindowSize(int w, int h) { input.screenW = w; input.screenH = h; }
void SetWindowPosition(int x, int y) { input.windowX = x; input.windowY = y; }
void SetWindowMinSize(int w, int h) { input.minW = w; input.minH = h; }
void ClearWindowState(unsigned int flags) {
    if (flags & FLAG_WINDOW_HIDDEN) input.hidden = false;
}
// Codes outside the 512 scripted keys count as not pressed, which keeps the lookup inside the
// array.
bool IsKeyDown(int key) { return key >= 0 && key < 512 && input.keyDown[key]; }
bool IsKeyPressed(int key) { return key >= 0 && key < 512 && input.keyPressed[key]; }
bool IsKeyPressedRepeat(int key) { return key >= 0 && key < 512 && input.keyRepeat[key]; }
bool IsMouseButtonDown(int button) { return button == MOUSE_BUTTON_LEFT && input.leftDown; }
void SetExitKey(int key) { input.exitKey = key; }

// Like raylib's queues, what GetKeyPressed and GetCharPressed hand out is gone until the frame ends.
static int keysTaken = 0, charsTaken = 0;
int GetKeyPressed(void) {
    // The cursor stays where the last call left it, so with keys 65 and 70 set, successive calls
    // return 65, 70 and then 0. A lower code set after the cursor has passed it is not found until
    // EndDrawing rewinds.
    for (; keysTaken < 512; keysTaken++)
        if (input.keyPressed[keysTaken] || input.keyQueued[keysTaken]) return keysTaken++;
    return 0;
}
int GetCharPressed(void) {
    // The length is tested first because a script that fills all 16 bytes has no terminating zero.
    if (charsTaken >= (int)sizeof input.typed || input.typed[charsTaken] == 0) return 0;
    // The cast keeps bytes from 0x80 up positive where char is signed. Bytes are handed out
    // singly, without decoding UTF-8.
    return (unsigned char)input.typed[charsTaken++];
}

void TraceLog(int logLevel, const char *text, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, text);
    // Messages longer than 511 bytes are cut to fit the buffer.
    vsnprintf(buf, sizeof buf, text, ap);
    va_end(ap);
    logLines.push_back({logLevel, buf});
}

// ---- frame -----------------------------------------------------------------------------------------------
void BeginDrawing(void) { Rec r(Op::BeginDrawing); }
void EndDrawing(void) {
    Rec r(Op::EndDrawing);
    // Only the cursors go back, and they do so even with recording off. The scripted keys stay
    // set, so a test must clear them or the next frame receives them again.
    keysTaken = charsTaken = 0;
}
void ClearBackground(Color c) { Rec(Op::ClearBackground).col(c); }
void BeginScissorMode(int x, int y, int w, int h) {
    // Marked Keep, so a comparison of scaled drawings expects the scissor rectangle unchanged.
    Rec(Op::BeginScissor).a(x, Arg::Keep).a(y, Arg::Keep).a(w, Arg::Keep).a(h, Arg::Keep);
}
void EndScissorMode(void) { Rec r(Op::EndScissor); }
void BeginMode2D(Camera2D cam) {
    Rec(Op::BeginMode2D).a(cam.offset.x, Arg::Keep).a(cam.offset.y, Arg::Keep).a(cam.target.x, Arg::Keep)
        .a(cam.target.y, Arg::Keep).a(cam.rotation, Arg::Keep).a(cam.zoom, Arg::Keep);
}
void EndMode2D(void) { Rec r(Op::EndMode2D); }

// ---- shapes ----------------------------------------------------------------------------------------------
void DrawCircle(int x, int y, float radius, Color c) {
    Rec(Op::Circle).a(x, Arg::IX).a(y, Arg::IY).a(radius, Arg::Len).col(c);
}
void DrawCircleV(Vector2 p, float radius, Color c) {
    Rec(Op::CircleV).a(p.x, Arg::X).a(p.y, Arg::Y).a(radius, Arg::Len).col(c);
}
void DrawCircleLines(int x, int y, float radius, Color c) {
    Rec(Op::CircleLines).a(x, Arg::IX).a(y, Arg::IY).a(radius, Arg::Len).col(c);
}
void DrawCircleGradient(Vector2 p, float radius, Color inner, Color outer) {
    Rec(Op::CircleGradient).a(p.x, Arg::X).a(p.y, Arg::Y).a(radius, Arg::Len).col(inner).col(outer);
}
void DrawEllipse(int x, int y, float rh, float rv, Color c) {
    Rec(Op::Ellipse).a(x, Arg::IX).a(y, Arg::IY).a(rh, Arg::Len).a(rv, Arg::Len).col(c);
}
void DrawEllipseLines(int x, int y, float rh, float rv, Color c) {
    Rec(Op::EllipseLines).a(x, Arg::IX).a(y, Arg::IY).a(rh, Arg::Len).a(rv, Arg::Len).col(c);
}
void DrawLine(int x1, int y1, int x2, int y2, Color c) {
    Rec(Op::Line).a(x1, Arg::IX).a(y1, Arg::IY).a(x2, Arg::IX).a(y2, Arg::IY).col(c);
}
void DrawLineEx(Vector2 p1, Vector2 p2, float thick, Color c) {
    Rec(Op::LineEx).a(p1.x, Arg::X).a(p1.y, Arg::Y).a(p2.x, Arg::X).a(p2.y, Arg::Y).a(thick, Arg::Len).col(c);
}
void DrawTriangle(Vector2 p1, Vector2 p2, Vector2 p3, Color c) {
    Rec(Op::Triangle).a(p1.x, Arg::X).a(p1.y, Arg::Y).a(p2.x, Arg::X).a(p2.y, Arg::Y).a(p3.x, Arg::X)
        .a(p3.y, Arg::Y).col(c);
}
void DrawRing(Vector2 p, float inner, float outer, float a0, float a1, int segments, Color c) {
    Rec(Op::Ring).a(p.x, Arg::X).a(p.y, Arg::Y).a(inner, Arg::Len).a(outer, Arg::Len).a(a0, Arg::Keep)
        .a(a1, Arg::Keep).a(segments, Arg::Keep).col(c);
}
void DrawRectangle(int x, int y, int w, int h, Color c) {
    Rec(Op::Rectangle).a(x, Arg::IX).a(y, Arg::IY).a(w, Arg::ILen).a(h, Arg::ILen).col(c);
}
void DrawRectangleLines(int x, int y, int w, int h, Color c) {
    Rec(Op::RectangleLines).a(x, Arg::IX).a(y, Arg::IY).a(w, Arg::ILen).a(h, Arg::ILen).col(c);
}
void DrawRectangleGradientV(int x, int y, int w, int h, Color top, Color bottom) {
    Rec(Op::RectangleGradientV).a(x, Arg::IX).a(y, Arg::IY).a(w, Arg::ILen).a(h, Arg::ILen).col(top).col(bottom);
}
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color c) {
    Rec(Op::RectanglePro).a(rec.x, Arg::X).a(rec.y, Arg::Y).a(rec.width, Arg::Len).a(rec.height, Arg::Len)
        .a(origin.x, Arg::Len).a(origin.y, Arg::Len).a(rotation, Arg::Keep).col(c);
}
void DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color c) {
    Rec(Op::RectangleRounded).a(rec.x, Arg::X).a(rec.y, Arg::Y).a(rec.width, Arg::Len).a(rec.height, Arg::Len)
        .a(roundness, Arg::Keep).a(segments, Arg::Keep).col(c);
}

// ---- text ------------------------------------------------------------------------------------------------
void DrawText(const char *text, int x, int y, int size, Color c) {
    Rec r(Op::Text);
    r.a(x, Arg::IX).a(y, Arg::IY).a(size, Arg::ILen).col(c);
    // Copying the string could allocate, so it is skipped when the Call is going to be dropped
    // anyway.
    if (recording) r.c.text = text;
}
void DrawTextEx(Font font, const char *text, Vector2 p, float size, float spacing, Color c) {
    Rec r(Op::TextEx);
    r.a(p.x, Arg::X).a(p.y, Arg::Y).a(size, Arg::Len).a(spacing, Arg::Len).col(c);
    // Ties the call to its font: LoadFontFromMemory puts the requested size in baseSize, while
    // GetFontDefault leaves it 0.
    r.c.font = font.baseSize;
    if (recording) r.c.text = text;
}
// A font's text is 5/10 of its size per byte wide, so a test tells it from the default font's.
Vector2 MeasureTextEx(Font, const char *text, float size, float) {
    return {(float)strlen(text) * size * 5.0f / 10.0f, size};
}
Font LoadFontFromMemory(const char *, const unsigned char *, int, int fontSize, const int *codepoints, int count) {
    // Copies the list, so the caller may free its codepoints afterwards; `codepoints` must hold
    // `count` entries.
    fontLoads.push_back({fontSize, std::vector<int>(codepoints, codepoints + count)});
    Font f = {};
    f.baseSize = fontSize;
    f.glyphCount = count;
    f.texture.id = 1;
    return f;
}
void UnloadFont(Font) {}
void SetTextureFilter(Texture2D, int) {}
GlyphInfo *LoadFontData(const unsigned char *, int, int, const int *, int, int, int *glyphCount) {
    // Static storage shared by every call, which is why UnloadFontData has nothing to free.
    static GlyphInfo one = {};
    *glyphCount = 1;
    return &one;
}
void UnloadFontData(GlyphInfo *, int) {}
void SetTraceLogLevel(int) {}
int GetCodepointNext(const char *text, int *size) {
    const unsigned char *p = (const unsigned char *)text;
    *size = 1;
    if (p[0] < 0x80) return p[0];
    // The lead byte gives the sequence length; 0 marks a stray continuation byte (0x80 to 0xBF),
    // which yields '?' with size 1 so the caller moves on by one byte.
    int n = p[0] >= 0xF0 ? 4 : p[0] >= 0xE0 ? 3 : p[0] >= 0xC0 ? 2 : 0;
    if (n == 0) return '?';
    // Strips the length bits from the lead byte. For C3 A9, n is 2, the mask is 0x1F and c starts
    // as 3; the next byte makes it 3 << 6 | 0x29 = 0xE9.
    int c = p[0] & (0x3F >> (n - 1));
    for (int i = 1; i < n; i++) {
        // A string that ends inside a sequence stops here too, as its terminating zero is no
        // continuation byte, so nothing past the end is read.
        if ((p[i] & 0xC0) != 0x80) return '?';
        c = c << 6 | (p[i] & 0x3F);
    }
    *size = n;
    return c;
}
Font GetFontDefault(void) { return Font{}; }
int MeasureText(const char *text, int fontSize) { return StandinTextWidth(text, fontSize); }

const char *TextFormat(const char *text, ...) {
    static char buffers[4][1024];
    static int next = 0;
    char *buf = buffers[next];
    // Four results stay valid at a time; the fifth call overwrites the first, so a caller that
    // keeps a text longer must copy it.
    next = (next + 1) % 4;
    va_list ap;
    va_start(ap, text);
    vsnprintf(buf, 1024, text, ap);
    va_end(ap);
    return buf;
}

// ---- collision, computed as raylib computes it (ColorFromHSV is in hsv.cpp) -----------------------------
bool CheckCollisionPointRec(Vector2 p, Rectangle rec) {
    return p.x >= rec.x && p.x < rec.x + rec.width && p.y >= rec.y && p.y < rec.y + rec.height;
}

}  // extern "C"

// ---------------------------------------------------------------------------------------------------------
// rlgl: the state a drawing may leave behind
// ---------------------------------------------------------------------------------------------------------

StandinGl &Gl() { return gl; }
void rlMatrixMode(int mode) { gl.mode = mode; }
// Counts the push without saving the view; rlTranslatef makes up for that by ignoring moves made
// inside a push.
void rlPushMatrix(void) { gl.depth++; }
void rlPopMatrix(void) {
    // An unmatched pop leaves the depth at 0 instead of going negative.
    if (gl.depth > 0) gl.depth--;
}
void rlTranslatef(float x, float y, float) {
    // Only a translation outside any push outlives the drawing, so only that one reaches the view;
    // a pop would undo the others.
    if (gl.depth == 0) gl.view.m12 += x, gl.view.m13 += y;
}
Matrix rlGetMatrixModelview(void) { return gl.view; }
void rlSetMatrixModelview(Matrix view) { gl.view = view; }
void rlDrawRenderBatchActive(void) { gl.flushes++; }
void rlSetBlendMode(int mode) { gl.blend = mode; }
// Shares its field with rlSetBlendMode, so the last of either call decides the mode a test sees.
void BeginBlendMode(int mode) { gl.blend = mode; }
