#include "catalogue/text_file.h"

TextStart SkipTextMark(FILE *f) {
    unsigned char b[3] = {0, 0, 0};
    const size_t n = fread(b, 1, sizeof b, f);
    if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) return TextStart::Utf16;
    if (n == 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return TextStart::Utf8Mark;
    rewind(f);
    return TextStart::Plain;
}

FILE *OpenTextFile(const char *path, OpenResult *result, bool bytes) {
    FILE *f = PlatformOpenForReading(path, result, bytes);
    if (f && SkipTextMark(f) == TextStart::Utf16) {
        fclose(f);
        *result = OPEN_UTF16;
        return nullptr;
    }
    return f;
}
