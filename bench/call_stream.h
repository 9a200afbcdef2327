// One frame's raylib calls with their final arguments: recorded from a frame, kept in a file, replayed.
#pragma once

#include "raylib.h"

enum class Op : unsigned char {
    BeginDrawing, EndDrawing, ClearBackground, BeginScissor, EndScissor, Text,
    Circle, CircleV, CircleLines, CircleGradient, Ellipse, EllipseLines, Line, LineEx, Triangle, Ring,
    Rectangle, RectangleLines, RectangleGradientV, RectanglePro, RectangleRounded, Count
};

extern const char *const opName[(int)Op::Count];

struct Entry {
    Op op;
    int i[5];      // integer arguments in order; DrawText: x, y, size, then the text's offset in the pool
    float f[8];    // float arguments in order
    Color c[2];
};

constexpr int STREAM_ENTRIES = 1 << 16;
constexpr int STREAM_TEXT = 1 << 16;

struct CallStream {
    Entry entry[STREAM_ENTRIES];
    int length;
    char text[STREAM_TEXT];
    int textUsed;
    bool overflowed;  // a call did not fit: the stream is not the whole frame
};

// A cleared entry at the end of the stream, or null when it is full.
Entry *Append(CallStream *s, Op op);
// DrawText's call, its text copied into the pool.
void AppendText(CallStream *s, const char *text, int x, int y, int size, Color c);

// Makes every call of the stream again, in order, with the stored arguments.
void Replay(const CallStream &s);

// Whole stream to and from a file; false on failure.
bool SaveStream(const CallStream &s, const char *path);
bool LoadStream(CallStream *s, const char *path);
