// Pictures drawn off screen in the graphics driver, smooth or not, in bands of rows: a sheet of any size and
// every frame of a clip. Needs a window (a hidden one will do) and the real driver; built with
// PICKER_SOFTWARE_RENDERER (the program that draws pictures with no display, the page without WebGL), raylib's
// software renderer instead, drawing into its own framebuffer in memory.
//
// At smoothness N a picture is drawn at N times its size and shrunk back, each pixel the mean of its N x N block:
// edges come out anti-aliased. Lines the drawings draw one pixel wide are drawn N pixels wide there, so they keep
// their weight. At smoothness 1 the picture's pixels are those drawn at its own size.
#pragma once

#include "raylib.h"

// Paints a picture at its own size from its top left corner; only rows y0 .. y1 - 1 will be seen, so what lies
// wholly outside them may be left out.
typedef void (*PaintPictureFn)(const void *what, int y0, int y1);

// Takes rows y0 .. y0 + n - 1 of the finished picture, top first, 3 bytes a pixel (red, green, blue), rows packed.
// False stops the rendering.
typedef bool (*TakeRowsFn)(void *to, int y0, int n, const unsigned char *rgb);

struct PictureRenderer {
    int w, h, smooth;
    int bandRows, tileCols;  // picture rows and columns drawn at a time
    RenderTexture2D target;  // a band at N times its size
    unsigned char *strip;    // rows read back from the driver, at N times their size
    unsigned char *band;     // the band's finished rows
};

// Makes what a w x h picture at smoothness `smooth` is drawn with, its bands holding at most `bandPixels` pixels at
// N times the size (0: as many as suit the driver's memory). False after one line on stderr.
// Opens the hidden window pictures are drawn in, `title` on it; false when none could be had. A display that
// refuses a window at once (a window closed just before, a loaded X server) is asked again, three times in all.
bool OpenHiddenWindow(const char *title);

bool OpenPictureRenderer(int w, int h, int smooth, PictureRenderer *r, long bandPixels = 0);

// Draws the picture band by band and hands its finished rows to `take`, top first. False when `take` stopped it.
bool RenderPicture(PictureRenderer *r, PaintPictureFn paint, const void *what, TakeRowsFn take, void *to);

void ClosePictureRenderer(PictureRenderer *r);

// The mean of each n x n block of `src` (RGBA, `srcW` pixels a row, its rows bottom first as the driver reads
// them back; `rows` * n of them) into `rows` rows of `w` RGB pixels, top first, `dstStride` bytes apart.
void ShrinkBlocks(const unsigned char *src, int srcW, int n, int w, int rows, unsigned char *dst, int dstStride);
