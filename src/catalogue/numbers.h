// Whole numbers in the two text files: read by the C library's rules, but a number that does not fit an int
// names nothing, where the C library's conversions would wrap it onto some other number.
#pragma once

// What stands at the start of a text.
enum class IntScan {
    None,    // no number: no digit after the white space and the sign
    Fits,    // a number within int's range
    TooBig,  // digits that name a number beyond int's range, either way
};

// Reads a decimal integer from the start of `s` as atoi, strtol and scanf's %d read one: white space skipped,
// then one optional sign, then the digits. *value is the number when it fits, else 0. *end, when not null,
// points past the digits (to `s` when there is no number).
IntScan ScanInt(const char *s, int *value, const char **end);
