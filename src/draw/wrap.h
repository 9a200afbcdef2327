// Text wrapped at word ends, for captions drawn under a picture (the compare view's, a clip's).
#pragma once

#include <stddef.h>

// How many bytes of `p` fit in `width` pixels at `size`, ending at a word's end (at least one word, however wide),
// as `measure` sizes text. `line` (cap bytes) is the scratch the candidates are measured in.
int WrapFit(const char *p, int width, int size, int (*measure)(const char *text, int size), char *line, size_t cap);
