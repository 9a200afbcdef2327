// The contact sheet written the way the program wrote it before it streamed its PNG: the whole render texture
// read back, flipped, turned into RGB and handed to raylib's own PNG writer. The end-to-end tests compare the
// program's pictures with these pixel for pixel; the timing runs compare time and memory.
// Takes the program's sheet options: raylib_sheet [-C DIR] --sheet FILE.png [--which ...] [--radius R] [--time T]
#include <stdio.h>

#include "app/options.h"
#include "catalogue/catalogue.h"
#include "catalogue/rejection_log.h"
#include "platform/platform.h"
#include "sheet/sheet.h"
#include "raylib.h"

int main(int argc, char **argv) {
    Options opt;
    ParseOptions(argc, argv, &opt);
    if (opt.task != Task::Sheet || (opt.dir && !PlatformChangeDirectory(opt.dir))) {
        fprintf(stderr, "raylib_sheet: give the program's sheet options (--sheet FILE.png ...)\n");
        return 2;
    }
    LoadSkinData();
    LoadBadSkins();
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(320, 200, "raylib's sheet");
    if (!IsWindowReady()) return 1;

    SheetLayout L;
    PlanSheet(opt.which, opt.radius, opt.time, fns, bad, &L);
    const RenderTexture2D target = LoadRenderTexture(L.width, L.height);
    BeginTextureMode(target);
    PaintSheet(L, opt.which, opt.time, fns, bad);
    EndTextureMode();
    Image image = LoadImageFromTexture(target.texture);
    UnloadRenderTexture(target);
    ImageFlipVertical(&image);
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    const bool ok = ExportImage(image, opt.sheetPath);
    UnloadImage(image);
    CloseWindow();
    return ok ? 0 : 1;
}
