// How a text file the picker reads (the log, the names file) begins: editors may put a byte-order mark first, or
// save it as UTF-16 ("Unicode" in Notepad, PowerShell 5's `>`).
#pragma once

#include <stdio.h>

enum class TextStart {
    Plain,     // ASCII or UTF-8 without a mark
    Utf8Mark,  // UTF-8 after a byte-order mark, which is skipped
    Utf16,     // UTF-16 with its mark, either byte order: not read
};

// Looks at the first bytes of `f`, just opened for reading, and leaves it where its text begins: past a UTF-8
// byte-order mark, else at its start.
TextStart SkipTextMark(FILE *f);
