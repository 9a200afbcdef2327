// The contact sheet rendered off screen and written to its file. Apart from the rest of the sheet because it
// needs a real window and the graphics driver.
#include <stdio.h>

#include "platform/platform.h"
#include "sheet/sheet.h"
#include "raylib.h"

// The one query of the graphics driver the sheet needs, declared here: the system's GL header drags in
// windows.h on Windows, whose Rectangle and CloseWindow collide with raylib's.
extern "C" void glGetIntegerv(unsigned int pname, int *data);
static const unsigned int kGlMaxTextureSize = 0x0D33;

// ---------------------------------------------------------------------------------------------------------
// Writing the file whole
// ---------------------------------------------------------------------------------------------------------

// Writes `size` bytes to `path.tmp`, then puts that in the place of `path`. False, after one line on stderr
// and with the temporary file removed, when any step fails; `path` is then as it was.
static bool WriteWhole(const char *path, const unsigned char *data, int size) {
    char tmp[4200];
    if (snprintf(tmp, sizeof tmp, "%s.tmp", path) >= (int)sizeof tmp) {
        fprintf(stderr, "skin_picker: cannot write '%s': the name is too long\n", path);
        return false;
    }
    // A leftover in the way is not removed: another run may be writing it.
    FILE *f = PlatformCreateNewBinaryFile(tmp);
    if (!f) {
        fprintf(stderr, "skin_picker: cannot write '%s': cannot create '%s' (no such folder, no permission, or a "
                        "file of that name is in the way)\n", path, tmp);
        return false;
    }
    unsigned perm = 0;  // a picture replaced keeps its permissions; a new one gets the usual ones
    if (PlatformFilePermissions(path, &perm)) PlatformSetPermissions(f, perm);
    bool ok = fwrite(data, 1, (size_t)size, f) == (size_t)size;
    ok = PlatformSyncFile(f) && ok;
    ok = fclose(f) == 0 && ok;
    if (!ok) {
        PlatformRemoveFile(tmp);
        fprintf(stderr, "skin_picker: cannot write '%s': writing '%s' failed (disk full?)\n", path, tmp);
        return false;
    }
    if (!PlatformReplaceFile(tmp, path)) {
        PlatformRemoveFile(tmp);
        fprintf(stderr, "skin_picker: cannot write '%s': it cannot be replaced (is it a folder?)\n", path);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------------------------------------

// The sheet as PNG bytes, drawn into a render texture of the hidden window; null after one line on stderr.
// The bytes are raylib's, to be given back with MemFree.
static unsigned char *RenderSheetPng(SheetSet set, float t, int radius, const Tally *tally, int *size) {
    SheetLayout L;
    PlanSheet(set, radius, t, fns, bad, &L, tally);
    int maxSize = 0;
    glGetIntegerv(kGlMaxTextureSize, &maxSize);
    if (L.width > maxSize || L.height > maxSize) {
        fprintf(stderr, "skin_picker: the sheet would be %d x %d pixels, more than this graphics driver draws "
                        "(%d); try a smaller --radius\n", L.width, L.height, (int)maxSize);
        return nullptr;
    }
    const RenderTexture2D target = LoadRenderTexture(L.width, L.height);
    if (!IsRenderTextureValid(target)) {
        fprintf(stderr, "skin_picker: could not make a %d x %d picture to draw the sheet in\n", L.width, L.height);
        return nullptr;
    }
    BeginTextureMode(target);
    PaintSheet(L, set, t, fns, bad, tally);
    EndTextureMode();

    Image image = LoadImageFromTexture(target.texture);
    UnloadRenderTexture(target);
    if (!image.data) {
        fprintf(stderr, "skin_picker: could not read the drawn sheet back\n");
        return nullptr;
    }
    ImageFlipVertical(&image);                             // read back bottom row first
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8);  // opaque: blending leaves alpha below 255
    unsigned char *png = ExportImageToMemory(image, ".png", size);
    UnloadImage(image);
    if (!png || *size <= 0) {
        MemFree(png);
        fprintf(stderr, "skin_picker: could not encode the sheet as PNG\n");
        return nullptr;
    }
    return png;
}

int WriteSheetFile(const char *path, SheetSet set, float t, int radius, const Tally *tally) {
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
    int size = 0;
    unsigned char *png = RenderSheetPng(set, t, radius, tally, &size);
    CloseWindow();
    if (!png) return 1;
    const bool ok = WriteWhole(path, png, size);
    MemFree(png);
    return ok ? 0 : 1;
}
