#include "draw/wrap.h"

#include <stdio.h>

int WrapFit(const char *p, int width, int size, int (*measure)(const char *text, int size), char *line, size_t cap) {
    int fit = 0;
    while (p[fit] != '\0') {
        int next = fit;
        while (p[next] == ' ') next++;
        while (p[next] != '\0' && p[next] != ' ') next++;
        snprintf(line, cap, "%.*s", next, p);
        if (fit > 0 && measure(line, size) > width) break;
        fit = next;
    }
    return fit;
}
