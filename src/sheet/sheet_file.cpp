// The contact sheet rendered off screen and written to its file. Apart from the rest of the sheet because it
// needs a real window and the graphics driver.
//
// The picture is never held whole in memory outside the driver: it is drawn into a render texture, read back a
// strip of rows at a time and each strip handed to the PNG encoder, which writes as it goes.
#include <png.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>

#include "platform/platform.h"
#include "sheet/sheet.h"
#include "raylib.h"
#include "rlgl.h"

// The few calls of the graphics driver the sheet needs, declared here: the system's GL header drags in
// windows.h on Windows, whose Rectangle and CloseWindow collide with raylib's.
extern "C" void glGetIntegerv(unsigned int pname, int *data);
extern "C" void glPixelStorei(unsigned int pname, int param);
extern "C" void glReadPixels(int x, int y, int width, int height, unsigned int format, unsigned int type,
                             void *pixels);
static const unsigned int kGlMaxTextureSize = 0x0D33;
static const unsigned int kGlPackAlignment = 0x0D05;
static const unsigned int kGlRgb = 0x1907;
static const unsigned int kGlUnsignedByte = 0x1401;

// Rows read back and encoded at a time: 1 MB at radius 120, 3 MB at the widest sheet a driver may allow.
static const int kStripRows = 64;

// The encoder's settings: each row stored as its difference from the row above (the sheet's flat background and
// vertical runs make that mostly zeros), deflated at a moderate level. Lossless whatever the choice.
static const int kPngFilter = PNG_FILTER_UP;
static const int kPngLevel = 4;

// ---------------------------------------------------------------------------------------------------------
// The file, written whole or not at all
// ---------------------------------------------------------------------------------------------------------

namespace {
struct NewFile {
    const char *path;  // the file to replace in the end
    char tmp[4200];    // the temporary one beside it, written first
    FILE *f;
};
}  // namespace

// The one line said when the picture could not be written out whole.
static void WriteFailed(const NewFile *nf) {
    fprintf(stderr, "skin_picker: cannot write '%s': writing '%s' failed (disk full?)\n", nf->path, nf->tmp);
}

// Creates `path.tmp` to write the picture into. False after one line on stderr; nothing is then left behind.
static bool BeginNewFile(const char *path, NewFile *out) {
    out->path = path;
    out->f = nullptr;
    if (snprintf(out->tmp, sizeof out->tmp, "%s.tmp", path) >= (int)sizeof out->tmp) {
        fprintf(stderr, "skin_picker: cannot write '%s': the name is too long\n", path);
        return false;
    }
    // A leftover in the way is not removed: another run may be writing it.
    out->f = PlatformCreateNewBinaryFile(out->tmp);
    if (!out->f) {
        fprintf(stderr, "skin_picker: cannot write '%s': cannot create '%s' (no such folder, no permission, or a "
                        "file of that name is in the way)\n", path, out->tmp);
        return false;
    }
    unsigned perm = 0;  // a picture replaced keeps its permissions; a new one gets the usual ones
    if (PlatformFilePermissions(path, &perm)) PlatformSetPermissions(out->f, perm);
    return true;
}

// Puts the complete temporary file in the place of `path`. When `written` is false (whoever failed said why) or
// any step fails, removes it instead, leaving `path` as it was; false then, after one line on stderr for a
// failure of its own.
static bool EndNewFile(NewFile *nf, bool written) {
    bool ok = written && PlatformSyncFile(nf->f);
    ok = fclose(nf->f) == 0 && ok;
    nf->f = nullptr;
    if (!ok) {
        PlatformRemoveFile(nf->tmp);
        if (written) WriteFailed(nf);
        return false;
    }
    if (!PlatformReplaceFile(nf->tmp, nf->path)) {
        PlatformRemoveFile(nf->tmp);
        fprintf(stderr, "skin_picker: cannot write '%s': it cannot be replaced (is it a folder?)\n", nf->path);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// The PNG, encoded strip by strip as the rows are read back
// ---------------------------------------------------------------------------------------------------------

// The encoder reports a failure by jumping back to the setjmp of StreamPng; it prints nothing itself, as our
// own line says what failed.
static void PngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
static void PngWarned(png_structp, png_const_charp) {}

static void PngWriteBytes(png_structp png, png_bytep data, size_t size) {
    if (fwrite(data, 1, size, (FILE *)png_get_io_ptr(png)) != size) png_error(png, "write");
}
static void PngFlush(png_structp) {}

// Reads image rows y0 .. y0 + n - 1 of the bound framebuffer of height h into `strip`, 3 bytes a pixel, rows
// packed. The framebuffer holds the picture bottom row first, so the strip comes back bottom row first too.
static void ReadStrip(int w, int h, int y0, int n, unsigned char *strip) {
    glReadPixels(0, h - y0 - n, w, n, kGlRgb, kGlUnsignedByte, strip);
}

// Encodes the w x h picture of the bound framebuffer as an 8-bit RGB PNG into `f`, one strip at a time through
// `strip` (kStripRows rows of w pixels). False when the encoder or a write failed. Only plain locals here: the
// encoder's failures arrive by longjmp.
static bool StreamPng(FILE *f, int w, int h, unsigned char *strip) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarned);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, f, PngWriteBytes, PngFlush);
    png_set_IHDR(png, info, (png_uint_32)w, (png_uint_32)h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngFilter);
    png_set_compression_level(png, kPngLevel);
    png_write_info(png, info);

    glPixelStorei(kGlPackAlignment, 1);  // rows packed, as the encoder takes them
    const size_t stride = (size_t)w * 3;
    for (int y0 = 0; y0 < h; y0 += kStripRows) {
        const int n = h - y0 < kStripRows ? h - y0 : kStripRows;
        ReadStrip(w, h, y0, n, strip);
        for (int i = n - 1; i >= 0; i--) png_write_row(png, strip + stride * (size_t)i);  // top row last read
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------------------------------------

// A render texture of w x h pixels without a depth buffer: the sheet is flat and painted in order, so one would
// only double the memory the driver holds. Its id is 0 when the driver could not make it.
static RenderTexture2D LoadColourTarget(int w, int h) {
    RenderTexture2D target = {};
    target.id = rlLoadFramebuffer();
    if (target.id == 0) return target;
    target.texture.id = rlLoadTexture(nullptr, w, h, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 1);
    target.texture.width = w;
    target.texture.height = h;
    target.texture.mipmaps = 1;
    target.texture.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    if (target.texture.id != 0) {
        rlFramebufferAttach(target.id, target.texture.id, RL_ATTACHMENT_COLOR_CHANNEL0, RL_ATTACHMENT_TEXTURE2D, 0);
        if (rlFramebufferComplete(target.id)) return target;
    }
    UnloadRenderTexture(target);
    return RenderTexture2D{};
}

// Draws the sheet into a render texture of the hidden window and streams it into the new file. False after one
// line on stderr.
static bool RenderSheetPng(SheetSet set, float t, int radius, const Tally *tally, const TallyNotes *notes,
                           NewFile *nf) {
    SheetLayout L;
    PlanSheet(set, radius, t, fns, bad, &L, tally, notes);
    int maxSize = 0;
    glGetIntegerv(kGlMaxTextureSize, &maxSize);
    if (L.width > maxSize || L.height > maxSize) {
        fprintf(stderr, "skin_picker: the sheet would be %d x %d pixels, more than this graphics driver draws "
                        "(%d); try a smaller --radius\n", L.width, L.height, (int)maxSize);
        return false;
    }
    unsigned char *strip = (unsigned char *)malloc((size_t)L.width * 3 * kStripRows);
    const RenderTexture2D target = strip ? LoadColourTarget(L.width, L.height) : RenderTexture2D{};
    if (target.id == 0) {
        free(strip);
        fprintf(stderr, "skin_picker: could not make a %d x %d picture to draw the sheet in\n", L.width, L.height);
        return false;
    }
    BeginTextureMode(target);
    PaintSheet(L, set, t, fns, bad, tally, notes);
    EndTextureMode();

    rlEnableFramebuffer(target.id);
    const bool ok = StreamPng(nf->f, L.width, L.height, strip);
    rlDisableFramebuffer();
    UnloadRenderTexture(target);
    free(strip);
    if (!ok) WriteFailed(nf);
    return ok;
}

int WriteSheetFile(const char *path, SheetSet set, float t, int radius, const Tally *tally, const TallyNotes *notes) {
    // A picture this user may not write keeps its content, as it would if it were rewritten in place; said before
    // any drawing is done.
    if (!PlatformMayOverwrite(path)) {
        fprintf(stderr, "skin_picker: cannot write '%s': it is read-only\n", path);
        return 1;
    }
    SetTraceLogLevel(LOG_ERROR);  // our own line says what failed; the names file's warning came before
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(320, 200, "Skin Design Picker — contact sheet");
    if (!IsWindowReady()) {
        fprintf(stderr, "skin_picker: could not open a window to draw the sheet in (no display?)\n");
        return 1;
    }
    NewFile nf;
    bool ok = BeginNewFile(path, &nf);
    if (ok) {
        const bool written = RenderSheetPng(set, t, radius, tally, notes, &nf);
        ok = EndNewFile(&nf, written);
    }
    CloseWindow();
    return ok ? 0 : 1;
}
