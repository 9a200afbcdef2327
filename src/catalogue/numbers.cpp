#include "catalogue/numbers.h"

#include <limits.h>

// The C library's white space in the "C" locale.
static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

IntScan ScanInt(const char *s, int *value, const char **end) {
    *value = 0;
    if (end) *end = s;
    const char *p = s;
    while (IsSpace(*p)) p++;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') p++;
    if (*p < '0' || *p > '9') return IntScan::None;
    // The magnitude, counted up to one past the largest that fits (INT_MIN's); every further digit only keeps it
    // there, so a number of any length ends as TooBig without overflowing.
    const long long limit = (long long)INT_MAX + 1;
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        n = n * 10 + (*p - '0');
        if (n > limit) n = limit + 1;
    }
    if (end) *end = p;
    if (negative ? n > limit : n > INT_MAX) return IntScan::TooBig;
    *value = negative ? (int)-n : (int)n;
    return IntScan::Fits;
}
