// A clip rendered off screen and written to its file: frames drawn by the graphics driver on the calling thread
// while a second thread encodes the ones before, so both cores work. Needs a window (a hidden one will do).
#pragma once

#include <stddef.h>

#include "sheet/clip.h"

struct ClipRequest {
    const char *path;     // FILE.webp or FILE.gif
    ClipPick only;        // the variants in a row; none: the sheet of `which`
    SheetSet which;
    float start, seconds;
    int fps, radius, smooth;
    const SkinDrawFn (*table)[VARIANT_SLOTS];  // the drawings
};

struct ClipJob;

// Starts a clip: lays it out, creates its temporary file and starts the encoder; a GIF's palette is made from a few
// of its frames first. Null after one line on stderr, kept in `why`.
ClipJob *StartClipJob(const ClipRequest &request, char *why, size_t cap);

enum class ClipProgress { Working, Written, Failed };

// Draws up to `frames` more frames: as many as the encoder has room for, or, with `wait`, waiting for room. Once
// every frame is drawn, waits for the encoder, puts the file in its place and frees the job: Written, or Failed
// after one line on stderr, kept in `why`, with nothing left behind.
ClipProgress ContinueClipJob(ClipJob *job, int frames, bool wait, char *why, size_t cap);

// Frames drawn so far.
int ClipFramesDrawn(const ClipJob *job);

// Stops a job before its end, leaving nothing behind.
void CancelClipJob(ClipJob *job);

// The whole command: a hidden window, the clip, the exit status (0, or 1 after one line on stderr).
int WriteClipFile(const ClipRequest &request);
