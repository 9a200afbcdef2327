// The clip's encoders: an animated WebP, lossless, through libwebp's animation encoder, or a GIF89a through
// giflib with one palette for the whole clip and only the changed rectangle of each frame. Both loop forever.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include "sheet/quantize.h"

enum class ClipFormat { WebP, Gif };

// The format a file name asks for by its extension (.webp or .gif, in any case); false for any other.
bool ClipFormatOf(const char *path, ClipFormat *out);

// The largest frame a clip is made of, in pixels: what a format can hold, and what keeps the whole making of it
// within 500 MB of memory. libwebp's animation encoder keeps three whole canvases and its lossless encoder's tables,
// about 45 bytes a pixel with our frames; a GIF about 14; the drawing itself about 200 MB more.
constexpr long CLIP_WEBP_PIXELS_MAX = 6500000L;
constexpr long CLIP_GIF_PIXELS_MAX = 18000000L;

// Whether a clip of w x h pixel frames may be made in `format`. False with one line naming the size, and what
// would do, in `why` (without the program's name).
bool ClipSizeAllowed(ClipFormat format, const char *path, int w, int h, char *why, size_t cap);

struct ClipEncoder;

// Starts a clip of w x h pixel frames at `fps` frames a second, to be written into `f`. A GIF needs its palette
// (at most 255 colours: one index is kept for the pixels a frame leaves as they were); a WebP none. Null when the
// encoder could not start.
ClipEncoder *BeginClip(ClipFormat format, FILE *f, int w, int h, int fps, const Palette *palette);

// Adds the next frame: w x h RGB pixels, rows packed, top first. False when encoding or writing failed.
bool AddClipFrame(ClipEncoder *e, const unsigned char *rgb);

// Ends the clip, writes what is left and frees the encoder. False when encoding or writing failed.
bool EndClip(ClipEncoder *e);

// Frees an encoder whose clip will not be finished.
void DropClip(ClipEncoder *e);
