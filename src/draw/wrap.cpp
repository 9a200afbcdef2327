/*
 * Fits text to a pixel width by trial, measuring ever longer runs of words or ever shorter cuts
 * through the caller's function.
 */
#include "draw/wrap.h"

#include <stdio.h>
#include <string.h>

int WrapFit(const char *p, int width, int size, int (*measure)(const char *text, int size), char *line, size_t cap) {
    int fit = 0;
    while (p[fit] != '\0') {
        int next = fit;
        while (p[next] == ' ') next++;
        while (p[next] != '\0' && p[next] != ' ') next++;
        snprintf(line, cap, "%.*s", next, p);
        // The first word is accepted whatever its width, so only an empty text gives 0.
        if (fit > 0 && measure(line, size) > width) break;
        fit = next;
    }
    return fit;
}

void FitWithEllipsis(char *text, size_t cap, int width, int size, int (*measure)(const char *text, int size)) {
    if (cap == 0 || measure(text, size) <= width) return;
    size_t n = strlen(text);
    while (n > 0) {
        do n--;
        while (n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80);
        // The dots and terminator take four bytes: with cap 8, n is at most 4.
        if (n + 4 > cap) continue;
        memcpy(text + n, "...", 4);
        if (measure(text, size) <= width) return;
    }
    snprintf(text, cap, "...");
}
