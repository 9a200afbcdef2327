// What the title band's banner says when a family's new build or its new module fails: the compiler's first error,
// or how the check of a new module ended.
#pragma once

#include <stddef.h>

#include "platform/platform_live.h"

// The first error of a build's output as "file:line: message", the file's path relative to `root` when it lies
// inside it (a relative path in the output is taken from `buildDir`, where the compiler ran). Compiler errors
// ("error:", "fatal error:") and the linker's undefined references count; typographic quotes become plain ones.
// A header that cannot be found is named by its path in the project: "src/skins/midas/midas.h is missing
// (src/skins/midas/midas.cpp:3 includes it)". False, out empty, when the output holds none.
bool FirstBuildError(const char *output, const char *root, const char *buildDir, char *out, size_t cap);

// The banner for a family whose new module failed its check: which family, which slot and variant when known
// (`label` may be empty), and how it ended; the check's own reason for an exit with an error. A module that
// cannot be loaded for a function its header declares but no source defines says which, by its name in the
// source; `gone` names a source file of the family that was deleted ("" when none).
void CheckFailureText(const char *family, ChildResult r, int slot, const char *label, const char *reason,
                      const char *gone, double seconds, char *out, size_t cap);

// How a live drawing's crash ended.
enum class CrashMend {
    LastGood,  // the family's previous module drawn from again
    Own,       // the program's own drawings of the family drawn again
    Emptied,   // nothing to go back to: the slot stays empty until the next build
};

// The banner for a drawing that crashed in the picker: which family, slot and variant, what the crash was (in
// words, `crash`), at which moment and radius, and what was put back.
void CrashText(const char *family, int slot, const char *label, const char *crash, float t, float r, CrashMend mend,
               char *out, size_t cap);
