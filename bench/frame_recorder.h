// Sits between our code and raylib in bench_frame (the linker's --wrap): every drawing call passes through,
// is appended to a stream while one is being recorded, and EndDrawing's entry is stamped.
#pragma once

#include "call_stream.h"

extern CallStream *recordInto;  // null: nothing is recorded
extern double endDrawingEntered;  // monotonic milliseconds, the last time EndDrawing was entered
// Calls made while recording that the stream cannot hold (the scaled view's camera and its text); a frame at
// the picture's own size makes none.
extern int unrecordedCalls;

double NowMs();
