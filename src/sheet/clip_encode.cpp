/*
 * Checks a clip's format and size, then encodes its frames one by one as WebP or GIF behind one
 * set of calls. BeginClip sets up the chosen library, AddClipFrame takes the frames in order, and
 * either EndClip or DropClip frees the encoder. The frame counter gives each frame its time, and
 * the first failure is remembered so that later frames are only counted. A WebP is gathered in
 * memory and written at the end, while a GIF goes out through GifWriteBytes. The caller opens and
 * closes the output file, which must stay open until the encoder is freed.
 */
#include "sheet/clip_encode.h"

#include <gif_lib.h>
#include <string.h>
#include <strings.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <vector>

#include "sheet/clip.h"

// The length tests ask for at least one character before the extension, so ".webp" alone is
// refused. On false `out` is left untouched, and StartClipJob relies on that to keep its preset
// format.
bool ClipFormatOf(const char *path, ClipFormat *out) {
    const size_t n = strlen(path);
    if (n > 5 && strcasecmp(path + n - 5, ".webp") == 0) *out = ClipFormat::WebP;
    else if (n > 4 && strcasecmp(path + n - 4, ".gif") == 0) *out = ClipFormat::Gif;
    else return false;
    return true;
}

bool ClipSizeAllowed(ClipFormat format, const char *path, int w, int h, char *why, size_t cap) {
    const bool webp = format == ClipFormat::WebP;
    const char *name = webp ? "WebP" : "GIF";
    const int sideMax = webp ? WEBP_MAX_DIMENSION : 65535;  // a GIF's sizes are 16-bit numbers
    const long pixelsMax = webp ? CLIP_WEBP_PIXELS_MAX : CLIP_GIF_PIXELS_MAX;
    if (w > sideMax || h > sideMax) {
        snprintf(why, cap, "cannot make '%s': a frame of %d x %d pixels is larger than a %s can hold (%d pixels a side)",
                 path, w, h, name, sideMax);
        return false;
    }
    // The sides can pass while the area does not: 3000 x 2500 is 7.5 million pixels, too many for
    // a WebP here but within the GIF's 18 million.
    if ((long)w * h > pixelsMax) {
        snprintf(why, cap,
                 "cannot make '%s': a frame of %d x %d pixels is too large for a %s clip (at most %.1f million "
                 "pixels, to stay within 500 MB of memory); try a smaller --radius or fewer variants",
                 path, w, h, name, pixelsMax / 1e6);
        return false;
    }
    return true;
}

// BeginClip creates this with `new ClipEncoder()`, whose parentheses zero the plain members.
// DropClip depends on it: `anim` and `gif` are null until their library has started.
struct ClipEncoder {
    ClipFormat format;
    FILE *f;
    int w, h, fps;
    int frames;  // added so far
    bool failed;

    // WebP
    WebPAnimEncoder *anim;
    WebPConfig config;

    // GIF
    GifFileType *gif;
    Palette palette;
    int clear;  // the index of pixels left as they were
    PaletteMap map;
    std::vector<unsigned char> shown, next, rect;  // indices: what is shown, the new frame, the part written
};

// ---------------------------------------------------------------------------------------------------------
// WebP
// ---------------------------------------------------------------------------------------------------------

// Lossless at a low effort: the drawings' flat colours compress well at any effort, and a higher one costs
// seconds for a few per cent.
static const int kWebpMethod = 1;
// For lossless WebP this sets the effort spent on compression, not how much of the picture is
// lost.
static const float kWebpQuality = 30.0f;

static bool BeginWebp(ClipEncoder *e) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&e->config)) return false;
    options.anim_params.loop_count = 0;  // forever
    options.allow_mixed = 0;
    options.kmin = 0;  // no key frames after the first: each frame is encoded once, as the part that changed
    options.kmax = 0;
    e->config.lossless = 1;
    e->config.exact = 1;
    e->config.method = kWebpMethod;
    e->config.quality = kWebpQuality;
    e->anim = WebPAnimEncoderNew(e->w, e->h, &options);
    return e->anim != nullptr;
}

static bool AddWebp(ClipEncoder *e, const unsigned char *rgb) {
    WebPPicture pic;
    if (!WebPPictureInit(&pic)) return false;
    pic.width = e->w;
    pic.height = e->h;
    pic.use_argb = 1;  // lossless keeps every pixel only from ARGB; every pixel opaque
    // The timestamp is the frame's start, 0 for the first one, because AddClipFrame raises
    // `frames` only after this returns.
    bool ok = WebPPictureImportRGB(&pic, rgb, e->w * 3) &&
              WebPAnimEncoderAdd(e->anim, &pic, ClipFrameMillis(e->frames, e->fps), &e->config);
    WebPPictureFree(&pic);
    return ok;
}

static bool EndWebp(ClipEncoder *e) {
    // The clip's end as a last timestamp, so the last frame keeps its length.
    bool ok = WebPAnimEncoderAdd(e->anim, nullptr, ClipFrameMillis(e->frames, e->fps), nullptr);
    WebPData data;
    // Initialised before the chain below, which may stop before assembling, so that WebPDataClear
    // has defined contents to clear on every path.
    WebPDataInit(&data);
    ok = ok && WebPAnimEncoderAssemble(e->anim, &data) && fwrite(data.bytes, 1, data.size, e->f) == data.size;
    WebPDataClear(&data);
    return ok;
}

// ---------------------------------------------------------------------------------------------------------
// GIF
// ---------------------------------------------------------------------------------------------------------

static int GifWriteBytes(GifFileType *gif, const GifByteType *data, int n) {
    return (int)fwrite(data, 1, (size_t)n, (FILE *)gif->UserData);
}

static bool BeginGif(ClipEncoder *e, const Palette &palette) {
    e->palette = palette;
    // The index just past the last colour, so the palette may hold at most 255 colours for it to
    // fit in a byte.
    e->clear = palette.count;
    int err = 0;
    e->gif = EGifOpen(e->f, GifWriteBytes, &err);
    if (!e->gif) return false;
    EGifSetGifVersion(e->gif, true);  // GIF89a: delays, the kept-pixel index, looping
    GifColorType colours[256] = {};
    for (int i = 0; i < palette.count; i++) colours[i] = {palette.rgb[i][0], palette.rgb[i][1], palette.rgb[i][2]};
    // giflib takes only colour tables whose size is a power of two, and the kept-pixel index must
    // lie inside: 100 colours need 101 entries, so 7 bits and a table of 128. The unused entries
    // stay black.
    ColorMapObject *map = GifMakeMapObject(1 << GifBitSize(palette.count + 1), colours);
    bool ok = map && EGifPutScreenDesc(e->gif, e->w, e->h, map->BitsPerPixel, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    // The application block browsers read as "loop forever".
    static const GifByteType kLoop[3] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(e->gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(e->gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(e->gif, 3, kLoop) == GIF_OK && EGifPutExtensionTrailer(e->gif) == GIF_OK;
    // Uses the encoder's own copy of the palette, since the caller's is a local variable of
    // StartClipJob.
    StartPaletteMap(&e->map, &e->palette);
    const size_t n = (size_t)e->w * e->h;
    e->shown.assign(n, 0);
    e->next.assign(n, 0);
    e->rect.assign((size_t)e->w, 0);
    return ok;
}

static bool AddGif(ClipEncoder *e, const unsigned char *rgb) {
    const int w = e->w, h = e->h;
    MapToPalette(&e->map, rgb, (size_t)w * h, e->next.data());
    const unsigned char *was = e->shown.data(), *now = e->next.data();

    // The rectangle of pixels that changed; the whole picture at first, one pixel when nothing did.
    int x0 = 0, y0 = 0, x1 = w, y1 = h;
    const bool first = e->frames == 0;
    if (!first) {
        // Starts inside out, so the first changed row sets all the edges. x1 and y1 are exclusive:
        // changes in columns 5 to 8 of rows 10 to 12 give x 5 to 9 and y 10 to 13, a rectangle of
        // 4 x 3.
        x0 = w, y0 = h, x1 = 0, y1 = 0;
        for (int y = 0; y < h; y++) {
            const unsigned char *a = was + (size_t)w * y, *b = now + (size_t)w * y;
            if (memcmp(a, b, (size_t)w) == 0) continue;
            // The two scans need no bounds check, because memcmp has just shown that the row holds
            // a difference to stop them.
            int l = 0, r = w;
            while (a[l] == b[l]) l++;
            while (a[r - 1] == b[r - 1]) r--;
            if (y < y0) y0 = y;
            y1 = y + 1;
            if (l < x0) x0 = l;
            if (r > x1) x1 = r;
        }
        // An unchanged picture leaves x1 at 0. The frame is still written, as a single kept pixel,
        // because it carries its share of the clip's time.
        if (x1 <= x0) x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    }

    GraphicsControlBlock gcb;
    // The picture stays on screen under the next frame, which is what lets a frame leave out
    // everything outside its rectangle and mark kept pixels inside it.
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.UserInputFlag = false;
    gcb.DelayTime = ClipFrameCentis(e->frames, e->fps);
    gcb.TransparentColor = first ? NO_TRANSPARENT_COLOR : e->clear;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    if (EGifPutExtension(e->gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) != GIF_OK) return false;
    if (EGifPutImageDesc(e->gif, x0, y0, x1 - x0, y1 - y0, false, nullptr) != GIF_OK) return false;
    for (int y = y0; y < y1; y++) {
        const unsigned char *a = was + (size_t)w * y, *b = now + (size_t)w * y;
        // Unchanged pixels inside the rectangle get the kept index, which makes long equal runs
        // that GIF's compression shortens well.
        for (int x = x0; x < x1; x++) e->rect[x - x0] = first || a[x] != b[x] ? b[x] : (unsigned char)e->clear;
        if (EGifPutLine(e->gif, e->rect.data(), x1 - x0) != GIF_OK) return false;
    }
    // The new frame becomes the one to compare with, and the old buffer is overwritten by the next
    // MapToPalette.
    e->shown.swap(e->next);
    return true;
}

static bool EndGif(ClipEncoder *e) {
    int err = 0;
    const bool ok = EGifCloseFile(e->gif, &err) == GIF_OK;
    // EGifCloseFile has released the handle, so it is cleared to keep the DropClip that follows in
    // EndClip from closing it again.
    e->gif = nullptr;
    return ok;
}

// ---------------------------------------------------------------------------------------------------------
// Either
// ---------------------------------------------------------------------------------------------------------

ClipEncoder *BeginClip(ClipFormat format, FILE *f, int w, int h, int fps, const Palette *palette) {
    ClipEncoder *e = new ClipEncoder();
    e->format = format;
    e->f = f;
    e->w = w;
    e->h = h;
    e->fps = fps;
    // A GIF without a palette counts as a failed start, while a WebP ignores the palette.
    const bool ok = format == ClipFormat::WebP ? BeginWebp(e) : palette && BeginGif(e, *palette);
    if (!ok) {
        DropClip(e);
        return nullptr;
    }
    return e;
}

bool AddClipFrame(ClipEncoder *e, const unsigned char *rgb) {
    // After a failure nothing more is passed to the library, and each later call returns false
    // too.
    if (!e->failed) e->failed = !(e->format == ClipFormat::WebP ? AddWebp(e, rgb) : AddGif(e, rgb));
    e->frames++;
    return !e->failed;
}

// Frees the encoder whatever the result, so the pointer must not be used or dropped afterwards.
bool EndClip(ClipEncoder *e) {
    bool ok = !e->failed && (e->format == ClipFormat::WebP ? EndWebp(e) : EndGif(e));
    DropClip(e);
    return ok;
}

// Also clears up after a start that failed halfway, where one or both handles are still null.
void DropClip(ClipEncoder *e) {
    if (e->anim) WebPAnimEncoderDelete(e->anim);
    if (e->gif) {
        int err = 0;
        // Closing can still write the GIF's end through GifWriteBytes, so CancelClipJob drops the
        // encoder before EndNewFile closes the file.
        EGifCloseFile(e->gif, &err);
    }
    delete e;
}
