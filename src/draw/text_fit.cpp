#include "draw/text_fit.h"

#include <stdio.h>
#include <string.h>

// The bytes a character starting with `lead` has (2 to 4), or 0 when `lead` starts none (ASCII, a continuation
// byte, or a byte UTF-8 never uses).
static size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether `b` may follow `lead` as its byte number `k` (1 for the byte right after the lead): a continuation
// byte, within the narrower ranges that keep out overlong forms, surrogates and code points past U+10FFFF.
static bool Continues(unsigned char lead, size_t k, unsigned char b) {
    if (k == 1) {
        if (lead == 0xE0) return b >= 0xA0 && b <= 0xBF;
        if (lead == 0xED) return b >= 0x80 && b <= 0x9F;
        if (lead == 0xF0) return b >= 0x90 && b <= 0xBF;
        if (lead == 0xF4) return b >= 0x80 && b <= 0x8F;
    }
    return (b & 0xC0) == 0x80;
}

size_t Utf8Fit(const char *text, size_t n, size_t room, bool more) {
    if (n <= room && !more) return n;
    const size_t cut = n < room ? n : room;
    const unsigned char *s = (const unsigned char *)text;
    // The lead byte of the character the cut may split: within the three bytes before it.
    size_t lead = cut;
    while (lead > 0 && cut - lead < 3 && (s[lead - 1] & 0xC0) == 0x80) lead--;
    if (lead == 0 || (cut - lead == 3 && (s[lead - 1] & 0xC0) == 0x80)) return cut;  // no lead byte near the cut
    lead--;
    const size_t len = SequenceLength(s[lead]);
    if (len == 0 || lead + len <= cut) return cut;  // not a character, or a whole one
    for (size_t k = 1; k < len; k++) {
        const size_t at = lead + k;
        if (at >= n) return more ? lead : cut;  // the text ends (or goes on unseen) inside it
        if (!Continues(s[lead], k, s[at])) return cut;  // not well formed: kept as it stands
    }
    return lead;
}

void CopyText(char *out, size_t size, const char *text) {
    if (size == 0) return;
    // A character is at most four bytes: three past the cut show whether one goes on across it.
    const size_t keep = Utf8Fit(text, strnlen(text, size + 3), size - 1);
    memcpy(out, text, keep);
    out[keep] = '\0';
}

int FormatTextV(char *out, size_t size, const char *format, va_list ap) {
    const int whole = vsnprintf(out, size, format, ap);
    if (size > 0 && whole >= (int)size) out[Utf8Fit(out, size - 1, size - 1, true)] = '\0';
    return whole;
}

int FormatText(char *out, size_t size, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    const int whole = FormatTextV(out, size, format, ap);
    va_end(ap);
    return whole;
}
