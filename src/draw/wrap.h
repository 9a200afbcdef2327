// Text wrapped at word ends, for captions drawn under a picture (the compare view's, a clip's), and a line cut to
// its room with "..." (a note's caption, a note on the tally's sheet).
#pragma once

#include <stddef.h>

// How many bytes of `p` fit in `width` pixels at `size`, ending at a word's end (at least one word, however wide),
// as `measure` sizes text. `line` (cap bytes) is the scratch the candidates are measured in.
int WrapFit(const char *p, int width, int size, int (*measure)(const char *text, int size), char *line, size_t cap);

// Cuts `text` (a line in cap bytes) by whole UTF-8 characters and ends it in "..." until it fits in `width` pixels
// at `size`, as `measure` sizes text; "..." alone when no part fits. A line that fits stays as it is.
void FitWithEllipsis(char *text, size_t cap, int width, int size, int (*measure)(const char *text, int size));
