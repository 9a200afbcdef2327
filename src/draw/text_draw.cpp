#include "draw/text_draw.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "draw/font_check.h"
#include "draw/text_fit.h"

// ---------------------------------------------------------------------------------------------------------
// The font file
// ---------------------------------------------------------------------------------------------------------

static unsigned char *fontData = nullptr;
static int fontSize = 0;

static const long kFontFileMax = 64L * 1024 * 1024;  // larger than any font of a script's worth of glyphs

static bool Refuse(char *why, size_t cap, const char *path, const char *reason) {
    FormatText(why, cap, "--font '%s' %s", path, reason);
    return false;
}

bool ReadTextFont(const char *path, char *why, size_t cap) {
    // Asked first, before an open: an open of a FIFO would wait for a writer.
    struct stat st;
    if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) return Refuse(why, cap, path, "cannot be read: not a file");
    return ReadOpenTextFont(fopen(path, "rb"), false, path, why, cap);
}

bool ReadOpenTextFont(FILE *f, bool notAFile, const char *path, char *why, size_t cap) {
    if (!f && notAFile) return Refuse(why, cap, path, "cannot be read: not a file");
    if (!f) return Refuse(why, cap, path, "cannot be read: no such file, or no permission");
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        fclose(f);
        return Refuse(why, cap, path, "cannot be read: not a file");
    }
    long n = -1;
    if (fseek(f, 0, SEEK_END) == 0) n = ftell(f);
    if (n < 0 || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return Refuse(why, cap, path, "cannot be read: not a file");
    }
    if (n > kFontFileMax) {
        fclose(f);
        return Refuse(why, cap, path, "is too large to be a font (over 64 MB)");
    }
    unsigned char *d = (unsigned char *)malloc(n > 0 ? (size_t)n : 1);
    const bool read = d && fread(d, 1, (size_t)n, f) == (size_t)n && !ferror(f);
    fclose(f);
    if (!read) {
        free(d);
        return Refuse(why, cap, path, "cannot be read: not a file");
    }
    char fault[160];
    if (!CheckFontFile(d, (size_t)n, fault, sizeof fault)) {
        free(d);
        return Refuse(why, cap, path, fault);
    }
    // The font's own reader has the last word: a glyph of it made at a small size.
    const int a = 'A';
    int made = 0;
    GlyphInfo *glyphs = LoadFontData(d, (int)n, 16, &a, 1, FONT_DEFAULT, &made);
    if (!glyphs) {
        free(d);
        return Refuse(why, cap, path, "is not a TrueType or OpenType font");
    }
    UnloadFontData(glyphs, made);
    free(fontData);
    fontData = d;
    fontSize = (int)n;
    return true;
}

bool TextFontGiven() { return fontData != nullptr; }

// ---------------------------------------------------------------------------------------------------------
// The characters needed
// ---------------------------------------------------------------------------------------------------------

static bool built = false;  // the font's glyphs are made

static const int kCharactersMax = 8192;
static int characters[kCharactersMax];  // sorted
static int characterCount = 0;

static bool AddCharacter(int c) {
    int lo = 0, hi = characterCount;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (characters[mid] < c) lo = mid + 1;
        else hi = mid;
    }
    if (lo < characterCount && characters[lo] == c) return false;
    if (characterCount == kCharactersMax) return false;
    memmove(characters + lo + 1, characters + lo, (size_t)(characterCount - lo) * sizeof characters[0]);
    characters[lo] = c;
    characterCount++;
    return true;
}

static void NeedAscii() {
    if (characterCount > 0) return;
    for (int c = 32; c < 127; c++) characters[characterCount++] = c;
}

bool NeedTextCharacters(const char *text) {
    NeedAscii();
    bool grew = false;
    for (const char *p = text; *p;) {
        int bytes = 1;
        const int c = GetCodepointNext(p, &bytes);
        if (c >= 32) grew = AddCharacter(c) || grew;
        p += bytes > 0 ? bytes : 1;
    }
    return grew;
}

void NeedTextCharactersNow(const char *text) {
    if (NeedTextCharacters(text) && built) BuildTextFont();
}

// raylib's default font holds the characters 32 to 255.
bool NeedsMoreThanDefaultFont() { return characterCount > 0 && characters[characterCount - 1] > 255; }

// Character `c` in UTF-8 into `out`; its length.
static int Utf8(int c, char out[4]) {
    const int bytes = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    static const unsigned char kLead[5] = {0, 0x00, 0xC0, 0xE0, 0xF0};
    for (int k = bytes - 1; k > 0; k--, c >>= 6) out[k] = (char)(0x80 | (c & 0x3F));
    out[0] = (char)(kLead[bytes] | c);
    return bytes;
}

int TextFontLacks(char *out, size_t cap) {
    if (cap > 0) out[0] = '\0';
    if (!fontData) return 0;
    NeedAscii();
    int made = 0;  // the loader makes a glyph of each character the font has, and leaves the others out
    SetTraceLogLevel(LOG_ERROR);  // its own count of them would go to stdout; ours goes to stderr
    GlyphInfo *glyphs = LoadFontData(fontData, fontSize, 8, characters, characterCount, FONT_DEFAULT, &made);
    SetTraceLogLevel(LOG_INFO);   // raylib's own level again
    int lacking = 0, g = 0;
    size_t used = 0;
    for (int i = 0; i < characterCount; i++) {
        while (glyphs && g < made && glyphs[g].value < characters[i]) g++;
        if (glyphs && g < made && glyphs[g].value == characters[i]) continue;
        if (characters[i] == 32) continue;  // a space without a glyph draws as a space
        lacking++;
        char utf8[4];
        const int bytes = Utf8(characters[i], utf8);
        if (used + (size_t)bytes + 5 < cap) {
            if (used > 0) out[used++] = ' ';
            memcpy(out + used, utf8, (size_t)bytes);
            used += (size_t)bytes;
            out[used] = '\0';
        } else if (used + 4 < cap && (used < 3 || strcmp(out + used - 3, "...") != 0)) {
            memcpy(out + used, "...", 4);
            used += 3;
        }
    }
    if (glyphs) UnloadFontData(glyphs, made);
    return lacking;
}

// ---------------------------------------------------------------------------------------------------------
// The font at every pixel size
// ---------------------------------------------------------------------------------------------------------

// Glyphs are made at each whole pixel size a text shows at in the window, the first time one does (so a text
// is never a picture of another size stretched, at any scale of the window); above the largest they are scaled.
static const int kPixelsMax = 96;
static Font fonts[kPixelsMax + 1];  // by pixel size; texture id 0: not made yet

static void Unload(int px) {
    if (fonts[px].texture.id == 0) return;
    UnloadFont(fonts[px]);
    fonts[px] = Font{};
}

static void Make(int px) {
    fonts[px] = LoadFontFromMemory(".ttf", fontData, fontSize, px, characters, characterCount);
    SetTextureFilter(fonts[px].texture, TEXTURE_FILTER_BILINEAR);
}

void UnloadTextFont() {
    for (int px = 0; px <= kPixelsMax; px++) Unload(px);
    built = false;
}

void BuildTextFont() {
    if (!fontData) return;
    NeedAscii();
    for (int px = 1; px <= kPixelsMax; px++)  // the sizes in use made again with the characters needed now
        if (fonts[px].texture.id != 0) {
            Unload(px);
            Make(px);
        }
    built = true;
}

void ForgetTextFont() {
    UnloadTextFont();
    free(fontData);
    fontData = nullptr;
    fontSize = 0;
    characterCount = 0;
}

bool TextFontInUse() { return built; }

// ---------------------------------------------------------------------------------------------------------
// Drawing and measuring
// ---------------------------------------------------------------------------------------------------------

// The glyphs made at `px` pixels (made now, the first time).
static const Font &FontFor(int px) {
    if (px < 1) px = 1;
    if (px > kPixelsMax) px = kPixelsMax;
    if (fonts[px].texture.id == 0) Make(px);
    return fonts[px];
}

void TextDraw(const char *text, int x, int y, int size, Color color) {
    if (!built) {
        DrawText(text, x, y, size, color);
        return;
    }
    DrawTextEx(FontFor(size), text, {(float)x, (float)y}, (float)size, 0.0f, color);
}

void TextDrawScaled(const char *text, Vector2 position, int px, float scale, Color color) {
    if (!built) {  // DrawText's spacing: a pixel per 10 of size
        DrawTextEx(GetFontDefault(), text, position, (float)px / scale, (float)(px / 10) / scale, color);
        return;
    }
    DrawTextEx(FontFor(px), text, position, (float)px / scale, 0.0f, color);
}

int TextMeasure(const char *text, int size) {
    if (!built) return MeasureText(text, size);
    return (int)ceilf(MeasureTextEx(FontFor(size), text, (float)size, 0.0f).x);
}
