// Texts the program prints (names, labels, reviewers' names, notes, paths): whatever bytes a file or a folder's
// name holds, nothing reaches a terminal raw. One way of escaping for every printing mode.
#pragma once

#include <stddef.h>

// The length of the valid UTF-8 character at s (n bytes left), or 0 when none starts there (a byte that is not
// UTF-8, a cut, overlong or surrogate sequence).
size_t Utf8CharLength(const unsigned char *s, size_t n);

// `text` as it may be printed, into out (cap bytes, cut before an escape or a character that does not fit; always
// terminated): a tab as `\t`, a line feed as `\n`, a carriage return as `\r`, every other control character (C0,
// DEL, and C1 U+0080-U+009F) and every byte that is not UTF-8 as `\xHH` of each of its bytes; the rest as it is.
// So a printed text is valid UTF-8, one line, and holds no tab of its own. Returns the length written.
size_t EscapeForTerminal(const char *text, char *out, size_t cap);
