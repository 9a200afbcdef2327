// Texts kept in buffers of a fixed size are cut at the last whole UTF-8 character that fits, never inside one,
// so nothing the program draws or writes ends in a broken character. Bytes that are not UTF-8 are kept as they
// stand: only a character our own cut would split is left out.
#pragma once

#include <stdarg.h>
#include <stddef.h>

// How many of the first n bytes of `text` to keep in `room` bytes: all n when they fit; otherwise `room`, less
// the bytes of a character that starts before the cut and goes on past it. A character goes on past the cut when
// its lead byte announces more bytes than lie before the cut and the bytes behind follow, well formed, as far as
// the n bytes show them; `more` says the text goes on unseen behind those n (a piece of a longer line, a
// formatted text cut short), where a character well formed up to the end is taken to go on.
size_t Utf8Fit(const char *text, size_t n, size_t room, bool more = false);

// Copies `text` into `out` of `size` bytes, at most size - 1 of them, cut as Utf8Fit cuts; always terminated.
void CopyText(char *out, size_t size, const char *text);

// snprintf into `out` of `size` bytes, a text cut short ending at its last whole character. Returns the length
// the whole text would have, as snprintf does.
int FormatText(char *out, size_t size, const char *format, ...) __attribute__((format(printf, 3, 4)));
int FormatTextV(char *out, size_t size, const char *format, va_list ap);
