// A recording stand-in for raylib: every drawing call is kept with its arguments, and the input a frame
// reads (time, pointer, click, wheel, keys) comes from a script the test sets.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"

enum class Op {
    Circle, CircleV, CircleLines, CircleGradient, Ellipse, EllipseLines, Line, LineEx, Triangle, Ring,
    Rectangle, RectangleLines, RectangleGradientV, RectanglePro, RectangleRounded, Text,
    ClearBackground, BeginDrawing, EndDrawing, BeginScissor, EndScissor,
    BeginMode2D, EndMode2D, TextEx,
};

// How an argument moves when a drawing is scaled about its centre.
enum class Arg : unsigned char {
    X, Y,        // float position
    IX, IY,      // position truncated to whole pixels
    Len,         // float length
    ILen,        // length truncated to whole pixels (or a font size)
    Keep,        // angle, roundness, segment count: does not scale
};

struct Call {
    Op op;
    int n = 0;                 // arguments used in f and kind
    float f[10] = {};
    Arg kind[10] = {};
    int ncol = 0;
    Color col[2] = {};
    std::string text;          // DrawText and DrawTextEx only
    int font = 0;              // DrawTextEx: the font's base size, 0 for raylib's default font
};

const char *OpName(Op op);

// Everything recorded since the last ClearCalls().
std::vector<Call> &Calls();
void ClearCalls();

// With recording off the drawing calls are taken and dropped, and the stand-in allocates nothing.
void SetRecording(bool on);

// Calls of one drawing: cleared, drawn, returned.
std::vector<Call> Record(void (*draw)(float, float, float, float), float cx, float cy, float r, float t);

// The input the next frames read.
struct ScriptedInput {
    double time = 0.0;
    Vector2 mouse = {0, 0};
    bool leftPressed = false;   // IsMouseButtonPressed(MOUSE_BUTTON_LEFT)
    float wheel = 0.0f;
    bool keyDown[512] = {};
    bool shouldClose = false;
    // Keys that went down in this frame: IsKeyPressed, and GetKeyPressed in key-code order.
    bool keyPressed[512] = {};
    bool keyRepeat[512] = {};     // IsKeyPressedRepeat
    bool keyQueued[512] = {};     // pressed and let go between two polls: in GetKeyPressed's queue only
    char typed[16] = {};          // GetCharPressed, one character after another
    bool leftDown = false;        // IsMouseButtonDown(MOUSE_BUTTON_LEFT)
    bool rightPressed = false;    // IsMouseButtonPressed(MOUSE_BUTTON_RIGHT)
    int exitKey = KEY_ESCAPE;     // as SetExitKey last set it
    // The window and its monitor. SetWindowSize changes the window's size, as the user's resizing does.
    int screenW = 1500, screenH = 860;
    int monitorW = 1920, monitorH = 1080;
    Vector2 monitorAt = {0, 0};
    int windowX = 0, windowY = 0, minW = 0, minH = 0;
    bool hidden = true;            // until ClearWindowState(FLAG_WINDOW_HIDDEN)
    // Set by the program (SetMouseOffset, SetMouseScale); GetMousePosition applies them as raylib does.
    Vector2 mouseOffset = {0, 0};
    Vector2 mouseScale = {1, 1};
};
ScriptedInput &Input();

// What TraceLog received, one entry per call.
struct LogLine {
    int level;
    std::string text;
};
std::vector<LogLine> &LogLines();

// Fonts made by LoadFontFromMemory: their base size and the characters asked for, in order.
struct FontLoad {
    int size;
    std::vector<int> codepoints;
};
std::vector<FontLoad> &FontLoads();

// The stand-in's text width: 6/10 of the font size per byte, so tests can predict it.
int StandinTextWidth(const char *text, int fontSize);

// rlgl's matrix stack, view, batch and blend mode, as far as a drawing may leave them changed: kept, not recorded.
struct StandinGl {
    int mode = 0x1700;  // RL_MODELVIEW
    int depth = 0;      // matrices pushed
    Matrix view = {};   // the model-view matrix
    int flushes = 0;    // rlDrawRenderBatchActive calls
    int blend = 0;      // BLEND_ALPHA
};
StandinGl &Gl();
