#include "sheet/render.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <chrono>
#include <thread>

#include "catalogue/catalogue.h"
#include "draw/text_draw.h"
#include "platform/platform.h"
#include "rlgl.h"

#ifdef PICKER_SOFTWARE_RENDERER
// raylib's software renderer: no driver and no window system. A band is drawn into the renderer's own framebuffer,
// made the band's size, and its pixels are read where they lie (RGBA, rows bottom first, as the driver's read back).
extern "C" bool swResize(int w, int h);
extern "C" void *swGetColorBuffer(int *width, int *height);

// The longest side drawn at a time; the band's pixel count keeps the memory down well before it.
static const int kSoftwareMaxSide = 16384;
#else
// The few calls of the graphics driver needed here, declared here: the system's GL header drags in windows.h on
// Windows, whose Rectangle and CloseWindow collide with raylib's.
extern "C" void glGetIntegerv(unsigned int pname, int *data);
extern "C" void glPixelStorei(unsigned int pname, int param);
extern "C" void glReadPixels(int x, int y, int width, int height, unsigned int format, unsigned int type,
                             void *pixels);
static const unsigned int kGlMaxTextureSize = 0x0D33;
static const unsigned int kGlPackAlignment = 0x0D05;
static const unsigned int kGlRgba = 0x1908;
static const unsigned int kGlUnsignedByte = 0x1401;
#endif

// A band holds at most this many pixels at N times the size (64 MB in the driver): a sheet of every variant at
// radius 60 in one band, at radius 120 in two; the finished band's rows take less again.
static const long kBandPixels = 16L * 1024 * 1024;

// Picture rows read back from a band at a time.
static const int kStripRows = 64;

// ---------------------------------------------------------------------------------------------------------
// The target
// ---------------------------------------------------------------------------------------------------------

#ifdef PICKER_SOFTWARE_RENDERER
// Gives the renderer's framebuffer back the window's size: in a page the window draws into it between parts (the
// program with no display has no window that draws, and keeps it the band's size).
static void GiveFramebufferBack() {
#ifdef __EMSCRIPTEN__
    swResize(GetRenderWidth(), GetRenderHeight());
#endif
}

// Makes the renderer's framebuffer w x h pixels unless it is already (a resize clears it whole).
static void FramebufferOfSize(int w, int h) {
    int fw = 0, fh = 0;
    swGetColorBuffer(&fw, &fh);
    if (fw != w || fh != h) swResize(w, h);
}

// The software renderer's framebuffer, made w x h pixels for each part: the target is that framebuffer (id 0), which
// the texture mode draws into as into any other. Its texture's id is 0 as well; `ready` says whether it could be
// made that large.
static RenderTexture2D LoadColourTarget(int w, int h, bool *ready) {
    RenderTexture2D target = {};
    int fw = 0, fh = 0;
    *ready = swResize(w, h) && swGetColorBuffer(&fw, &fh) && fw == w && fh == h;
    GiveFramebufferBack();
    target.texture.width = w;
    target.texture.height = h;
    target.texture.mipmaps = 1;
    target.texture.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return target;
}
static int MaxPictureSide() { return kSoftwareMaxSide; }
#else
// A render texture of w x h pixels without a depth buffer: pictures are flat and painted in order, so one would
// only double the memory the driver holds. `ready` is false when the driver could not make it.
static RenderTexture2D LoadColourTarget(int w, int h, bool *ready) {
    RenderTexture2D target = {};
    *ready = false;
    target.id = rlLoadFramebuffer();
    if (target.id == 0) return target;
    target.texture.id = rlLoadTexture(nullptr, w, h, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 1);
    target.texture.width = w;
    target.texture.height = h;
    target.texture.mipmaps = 1;
    target.texture.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    if (target.texture.id != 0) {
        rlFramebufferAttach(target.id, target.texture.id, RL_ATTACHMENT_COLOR_CHANNEL0, RL_ATTACHMENT_TEXTURE2D, 0);
        *ready = rlFramebufferComplete(target.id);
        if (*ready) return target;
    }
    UnloadRenderTexture(target);
    return RenderTexture2D{};
}
static int MaxPictureSide() {
    int maxSize = 0;
    glGetIntegerv(kGlMaxTextureSize, &maxSize);
    return maxSize;
}
#endif

static int Min(long a, long b) { return (int)(a < b ? a : b); }

bool OpenPictureRenderer(int w, int h, int smooth, PictureRenderer *r, long bandPixels) {
    memset(r, 0, sizeof *r);
    r->w = w;
    r->h = h;
    r->smooth = smooth;
    const int maxSize = MaxPictureSide();
    const int n = smooth;
    r->tileCols = Min(w, maxSize / n);
    r->bandRows = Min(Min(h, maxSize / n), (bandPixels > 0 ? bandPixels : kBandPixels) / ((long)r->tileCols * n * n));
    if (r->tileCols < 1 || r->bandRows < 1) {
        fprintf(stderr, "skin_picker: this graphics driver draws pictures of at most %d pixels a side\n", maxSize);
        return false;
    }
    r->strip = (unsigned char *)malloc((size_t)r->tileCols * n * kStripRows * n * 4);
    r->band = (unsigned char *)malloc((size_t)w * 3 * r->bandRows);
    bool ready = false;
    if (r->strip && r->band) r->target = LoadColourTarget(r->tileCols * n, r->bandRows * n, &ready);
    if (!ready) {
        fprintf(stderr, "skin_picker: could not make a %d x %d picture to draw in\n", r->tileCols * n,
                r->bandRows * n);
        ClosePictureRenderer(r);
        return false;
    }
    return true;
}

void ClosePictureRenderer(PictureRenderer *r) {
    if (r->target.id != 0) UnloadRenderTexture(r->target);
    free(r->strip);
    free(r->band);
    memset(r, 0, sizeof *r);
}

// ---------------------------------------------------------------------------------------------------------
// Drawing and shrinking
// ---------------------------------------------------------------------------------------------------------

// One picture row from n source rows: each pixel the rounded mean of its n x n block. N is a constant so that
// the division is one (a shift for 2 and 4); a row of the sheet at smooth 2 spends most of its time here.
template <int N>
static void ShrinkRow(const unsigned char *first, size_t srcStride, int w, unsigned char *out) {
    constexpr unsigned area = N * N, half = area / 2;
    for (int x = 0; x < w; x++) {
        unsigned r = 0, g = 0, b = 0;
        for (int k = 0; k < N; k++) {
            const unsigned char *p = first + srcStride * k + (size_t)4 * x * N;
            for (int i = 0; i < N; i++, p += 4) {
                r += p[0];
                g += p[1];
                b += p[2];
            }
        }
        out[3 * x] = (unsigned char)((r + half) / area);
        out[3 * x + 1] = (unsigned char)((g + half) / area);
        out[3 * x + 2] = (unsigned char)((b + half) / area);
    }
}

void ShrinkBlocks(const unsigned char *src, int srcW, int n, int w, int rows, unsigned char *dst, int dstStride) {
    const size_t srcStride = (size_t)srcW * 4;
    for (int y = 0; y < rows; y++) {
        unsigned char *out = dst + (size_t)dstStride * y;
        // The picture's row y is made of source rows rows*n - 1 - (y*n + k), the source being bottom first.
        const unsigned char *first = src + srcStride * (size_t)((rows - 1 - y) * n);
        switch (n) {
        case 1:
            for (int x = 0; x < w; x++) memcpy(out + 3 * x, first + 4 * x, 3);
            break;
        case 2: ShrinkRow<2>(first, srcStride, w, out); break;
        case 3: ShrinkRow<3>(first, srcStride, w, out); break;
        default: ShrinkRow<4>(first, srcStride, w, out); break;
        }
    }
}

// Draws the picture's part from column x0 and row y0 into the target, at N times the size.
static void DrawPart(const PictureRenderer *r, PaintPictureFn paint, const void *what, int x0, int y0, int rows) {
    const int n = r->smooth;
#ifdef PICKER_SOFTWARE_RENDERER
    FramebufferOfSize(r->target.texture.width, r->target.texture.height);
#endif
    BeginTextureMode(r->target);
    const bool moved = n != 1 || x0 != 0 || y0 != 0;  // the picture at its own place and size draws as it always has
    if (moved) {
        rlPushMatrix();
        rlScalef((float)n, (float)n, 1.0f);
        rlTranslatef((float)-x0, (float)-y0, 0.0f);
    }
    rlSetLineWidth((float)n);  // one-pixel lines keep their weight
    paint(what, y0, y0 + rows);
    if (moved) rlPopMatrix();
    EndTextureMode();
    rlSetLineWidth(1.0f);
}

#ifdef PICKER_SOFTWARE_RENDERER
// Shrinks the part just drawn into the band's rows from where it lies in the framebuffer: its top `rows` * N rows.
static void ReadPart(PictureRenderer *r, int texH, int x0, int cols, int rows) {
    const int n = r->smooth;
    int fw = 0, fh = 0;
    const unsigned char *pixels = (const unsigned char *)swGetColorBuffer(&fw, &fh);
    const unsigned char *bottom = pixels + (size_t)fw * 4 * (size_t)(texH - rows * n);
    ShrinkBlocks(bottom, fw, n, cols, rows, r->band + (size_t)x0 * 3, r->w * 3);
    GiveFramebufferBack();
}
#else
// Reads the part just drawn back from the driver a strip of rows at a time, each shrunk into the band's rows.
static void ReadPart(PictureRenderer *r, int texH, int x0, int cols, int rows) {
    const int n = r->smooth;
    rlEnableFramebuffer(r->target.id);
    glPixelStorei(kGlPackAlignment, 1);
    for (int s = 0; s < rows; s += kStripRows) {
        const int k = Min(kStripRows, rows - s);
        glReadPixels(0, texH - (s + k) * n, cols * n, k * n, kGlRgba, kGlUnsignedByte, r->strip);
        ShrinkBlocks(r->strip, cols * n, n, cols, k, r->band + (size_t)r->w * 3 * s + (size_t)x0 * 3, r->w * 3);
    }
    rlDisableFramebuffer();
}
#endif

bool RenderPicture(PictureRenderer *r, PaintPictureFn paint, const void *what, TakeRowsFn take, void *to) {
    const int texH = r->target.texture.height;
    for (int y0 = 0; y0 < r->h; y0 += r->bandRows) {
        const int rows = Min(r->bandRows, r->h - y0);
        for (int x0 = 0; x0 < r->w; x0 += r->tileCols) {
            const int cols = Min(r->tileCols, r->w - x0);
            DrawPart(r, paint, what, x0, y0, rows);
            ReadPart(r, texH, x0, cols, rows);
        }
        if (!take(to, y0, rows, r->band)) return false;
    }
    return true;
}

// The pause between attempts is the system's own sleep: raylib's WaitTime reads the clock of a library that a refused
// window left uninitialised (it never moves, so WaitTime would spin for ever when there is no display at all).
bool OpenHiddenWindow(const char *title) {
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    for (int attempt = 0; attempt < 3; attempt++) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(250));
#ifdef PICKER_SOFTWARE_RENDERER
        const int muted = PlatformMuteOutput();  // the software renderer greets on stdout, past the log level
        InitWindow(320, 200, title);
        PlatformRestoreOutput(muted);
#else
        InitWindow(320, 200, title);
#endif
        if (IsWindowReady()) {
            NeedCatalogueCharacters();  // the notes a sheet shows are read by now
            BuildTextFont();            // the user's font, when one was given
            return true;
        }
    }
    return false;
}
