// Whole numbers read from the two files: as the C library reads them wherever they fit an int.
#include "catalogue/numbers.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

// Holds ScanInt to the C library: each text goes through ScanInt and strtoll, and strtoll's answer
// decides which of None, Fits or TooBig is expected and where the scan must stop.
TEST(Numbers, ReadAsTheCLibraryReadsThemWhereTheyFit) {
    const char *const texts[] = {
        "0",     "7",  "-7",  "+7",   "  \t12abc", "\v\f\r\n3", "-0",   "+-1", "- 1", "",      "x1",
        "00012", "1e3", "0x10", "2147483647", "-2147483648", "2147483648", "-2147483649", "4294967296",
        "4294967298", "-4294967294", "99999999999999999999999999", "-99999999999999999999999999",
    };
    for (const char *text : texts) {
        int value = -1;
        const char *end = nullptr;
        const IntScan scan = ScanInt(text, &value, &end);
        char *libEnd = nullptr;
        const long long wide = strtoll(text, &libEnd, 10);
        // With no digits to read, as in "+-1" or "- 1", strtoll leaves its end at the start of the
        // text. ScanInt must do the same and overwrite the -1 in value with 0.
        if (libEnd == text) {
            EXPECT_EQ(scan, IntScan::None) << '"' << text << '"';
            EXPECT_EQ(value, 0) << '"' << text << '"';
            EXPECT_EQ(end, text) << '"' << text << '"';
            continue;
        }
        EXPECT_EQ(end, libEnd) << '"' << text << '"';
        const bool fits = wide >= INT_MIN && wide <= INT_MAX && wide != LLONG_MAX && wide != LLONG_MIN;
        EXPECT_EQ(scan, fits ? IntScan::Fits : IntScan::TooBig) << '"' << text << '"';
        // atoi and sscanf are undefined beyond int, so they are asked only about values that fit;
        // 4294967298 stops here as TooBig, not as a wrapped 2.
        if (!fits) continue;
        EXPECT_EQ(value, (int)wide) << '"' << text << '"';
        EXPECT_EQ(value, atoi(text)) << '"' << text << '"';
        int scanned = 0;
        EXPECT_EQ(sscanf(text, "%d", &scanned), 1) << '"' << text << '"';
        EXPECT_EQ(value, scanned) << '"' << text << '"';
    }
}
