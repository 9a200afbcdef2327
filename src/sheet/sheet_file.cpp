// The contact sheet rendered off screen and written to its file. Apart from the rest of the sheet because it
// needs a real window and the graphics driver.
//
// The picture is never held whole in memory: it is drawn a band of rows at a time, and each band's finished rows
// are handed to the PNG encoder, which writes as it goes.
#include <png.h>
#include <setjmp.h>
#include <stdio.h>

#include "sheet/new_file.h"
#include "sheet/render.h"
#include "sheet/sheet.h"
#include "raylib.h"

// The encoder's settings: each row stored as its difference from the row above (the sheet's flat background and
// vertical runs make that mostly zeros), deflated at a moderate level. Lossless whatever the choice.
static const int kPngFilter = PNG_FILTER_UP;
static const int kPngLevel = 4;

// ---------------------------------------------------------------------------------------------------------
// The PNG, encoded band by band as the rows are drawn
// ---------------------------------------------------------------------------------------------------------

// The encoder reports a failure by jumping back to the setjmp of the call that met it; it prints nothing itself,
// as our own line says what failed.
static void PngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
static void PngWarned(png_structp, png_const_charp) {}

static void PngWriteBytes(png_structp png, png_bytep data, size_t size) {
    if (fwrite(data, 1, size, (FILE *)png_get_io_ptr(png)) != size) png_error(png, "write");
}
static void PngFlush(png_structp) {}

namespace {
struct PngOut {
    png_structp png;
    png_infop info;
    int w;
};
}  // namespace

// Starts an 8-bit RGB PNG of w x h pixels in `f`. False when the encoder failed. Only plain locals in the
// encoder's calls: its failures arrive by longjmp.
static bool BeginPng(FILE *f, int w, int h, PngOut *out) {
    out->w = w;
    out->info = nullptr;
    out->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarned);
    if (!out->png) return false;
    png_structp png = out->png;
    out->info = png_create_info_struct(png);
    if (!out->info || setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, f, PngWriteBytes, PngFlush);
    png_set_IHDR(png, out->info, (png_uint_32)w, (png_uint_32)h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngFilter);
    png_set_compression_level(png, kPngLevel);
    png_write_info(png, out->info);
    return true;
}

// Encodes n finished rows, top first.
static bool TakePngRows(void *to, int, int n, const unsigned char *rgb) {
    PngOut *out = (PngOut *)to;
    png_structp png = out->png;
    if (setjmp(png_jmpbuf(png))) return false;
    for (int i = 0; i < n; i++) png_write_row(png, rgb + (size_t)out->w * 3 * i);
    return true;
}

static bool EndPng(PngOut *out) {
    png_structp png = out->png;
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_end(png, out->info);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------------------------------------

namespace {
struct SheetPicture {
    const SheetLayout *L;
    SheetSet set;
    float t;
    const Tally *tally;
    const TallyNotes *notes;
};
}  // namespace

static void PaintSheetPicture(const void *what, int y0, int y1) {
    const SheetPicture &p = *(const SheetPicture *)what;
    PaintSheet(*p.L, p.set, p.t, fns, bad, p.tally, p.notes, y0, y1);
}

// Draws the sheet in the hidden window and streams it into the new file. False after one line on stderr.
static bool RenderSheetPng(SheetSet set, float t, int radius, int smooth, const Tally *tally,
                           const TallyNotes *notes, NewFile *nf) {
    SheetLayout L;
    PlanSheet(set, radius, t, fns, bad, &L, tally, notes);
    PictureRenderer r;
    if (!OpenPictureRenderer(L.width, L.height, smooth, &r)) return false;
    const SheetPicture picture = {&L, set, t, tally, notes};
    PngOut png;
    bool ok = BeginPng(nf->f, L.width, L.height, &png) && RenderPicture(&r, PaintSheetPicture, &picture, TakePngRows,
                                                                        &png) &&
              EndPng(&png);
    png_destroy_write_struct(&png.png, &png.info);
    ClosePictureRenderer(&r);
    if (!ok) WriteFailed(nf);
    return ok;
}

int WriteSheetFile(const char *path, SheetSet set, float t, int radius, int smooth, const Tally *tally,
                   const TallyNotes *notes) {
    if (!MayWritePicture(path)) return 1;  // said before any drawing is done
    SetTraceLogLevel(LOG_ERROR);  // our own line says what failed; the names file's warning came before
    if (!OpenHiddenWindow("Skin Design Picker — contact sheet")) {
        fprintf(stderr, "skin_picker: could not open a window to draw the sheet in (no display?)\n");
        return 1;
    }
    NewFile nf;
    bool ok = BeginNewFile(path, &nf);
    if (ok) {
        const bool written = RenderSheetPng(set, t, radius, smooth, tally, notes, &nf);
        ok = EndNewFile(&nf, written);
    }
    CloseWindow();
    return ok ? 0 : 1;
}
