/*
 * Checks UTF-8 one character at a time and uses that to turn arbitrary bytes into a single
 * printable line. EscapeForTerminal asks Utf8CharLength about each position, then copies the
 * character whole or writes an escape for it.
 */
#include "catalogue/terminal_text.h"

#include <stdio.h>
#include <string.h>

size_t Utf8CharLength(const unsigned char *s, size_t n) {
    const unsigned c = s[0];
    size_t len;
    unsigned min;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) len = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) len = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) len = 4, min = 0x10000;
    else return 0;
    if (len > n) return 0;
    // The shift leaves the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4.
    unsigned cp = c & (0x7F >> len);
    for (size_t i = 1; i < len; i++) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    // E0 80 80 decodes to 0, below the 0x800 that 3 bytes must reach, so it is refused as
    // overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

size_t EscapeForTerminal(const char *text, char *out, size_t cap) {
    if (cap == 0) return 0;
    const unsigned char *s = (const unsigned char *)text;
    const size_t len = strlen(text);
    size_t o = 0;
    for (size_t i = 0; i < len;) {
        char piece[16];
        size_t n = Utf8CharLength(s + i, len - i);
        const bool control = n == 1 ? (s[i] < 0x20 || s[i] == 0x7F) : n == 2 && s[i] == 0xC2 && s[i + 1] < 0xA0;
        size_t put;
        if (n == 0 || control) {
            if (n == 0) n = 1;  // not a character: the byte it is
            const char named = s[i] == '\t' ? 't' : s[i] == '\n' ? 'n' : s[i] == '\r' ? 'r' : 0;
            put = 0;
            if (named) put = (size_t)snprintf(piece, sizeof piece, "\\%c", named);
            else
                for (size_t k = 0; k < n; k++) put += (size_t)snprintf(piece + put, sizeof piece - put, "\\x%02x", s[i + k]);
        } else {
            memcpy(piece, s + i, n);
            put = n;
        }
        // A piece goes in whole or ends the text, with >= keeping a byte for the zero.
        if (o + put >= cap) break;
        memcpy(out + o, piece, put);
        o += put;
        i += n;
    }
    out[o] = '\0';
    return o;
}
