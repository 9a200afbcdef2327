// Fuzz target: any bytes as a --font file. The check either refuses them with one line, or the font loader is
// asked for every kind of character the texts may need (printable ASCII, Latin-1, Cyrillic, CJK, the ideographic
// space, a character beyond the 16-bit plane) at the smallest and the largest pixel size the program makes, and
// must not read outside the bytes. With FONT_FUZZ_STB (the fuzz build, where libstb-dev's stb_truetype 1.26 is
// installed: the version raylib 6.0 carries) the loader's calls are made here on an instrumented copy of it, as
// raylib's LoadFontData makes them, so AddressSanitizer sees every read; otherwise raylib's own LoadFontData runs.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "draw/font_check.h"

static const int kCodepoints[] = {32, 48, 65, 66, 87, 97, 103, 126, 0xA0, 0xE9, 0xFF, 0x416, 0x436, 0x3000,
                                  0x4E2D, 0x1F600};
static const int kSizes[] = {1, 16, 96};

#ifdef FONT_FUZZ_STB
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

// LoadFontData's calls to the loader (raylib 6.0, src/rtext.c), for a font of `px` pixels.
static void Load(const unsigned char *data, int px) {
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, 0)) return;
    const float scale = stbtt_ScaleForPixelHeight(&info, (float)px);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    for (int cp : kCodepoints) {
        if (stbtt_FindGlyphIndex(&info, cp) <= 0) continue;
        int w = 0, h = 0, x = 0, y = 0, advance = 0;
        unsigned char *bitmap = stbtt_GetCodepointBitmap(&info, scale, scale, cp, &w, &h, &x, &y);
        if (bitmap || cp == 0x20 || cp == 0x3000) stbtt_GetCodepointHMetrics(&info, cp, &advance, NULL);
        stbtt_FreeBitmap(bitmap, NULL);
    }
}
#else
#include "raylib.h"

static void Load(const unsigned char *data, int size, int px) {
    int made = 0;
    GlyphInfo *glyphs = LoadFontData(data, size, px, kCodepoints, (int)(sizeof kCodepoints / sizeof kCodepoints[0]),
                                     FONT_DEFAULT, &made);
    if (glyphs) UnloadFontData(glyphs, made);
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::vector<unsigned char> bytes(data, data + size);  // exactly the file's bytes: a read past them is seen
    char why[200] = "";
    if (!CheckFontFile(bytes.data(), bytes.size(), why, sizeof why)) {
        if (why[0] == '\0' || strchr(why, '\n')) abort();  // refused with one line
        return 0;
    }
#ifndef FONT_FUZZ_STB
    static bool quiet = (SetTraceLogLevel(LOG_NONE), true);
    (void)quiet;
#endif
    for (int px : kSizes) {
#ifdef FONT_FUZZ_STB
        Load(bytes.data(), px);
#else
        Load(bytes.data(), (int)bytes.size(), px);
#endif
    }
    return 0;
}
