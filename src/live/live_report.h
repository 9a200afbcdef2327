// What the title band's banner says when a family's new build or its new module fails: the compiler's first error,
// or how the check of a new module ended.
#pragma once

#include <stddef.h>

#include "platform/platform_live.h"

// The first error of a build's output as "file:line: message", the file's path relative to `root` when it lies
// inside it (a relative path in the output is taken from `buildDir`, where the compiler ran). Compiler errors
// ("error:", "fatal error:") and the linker's undefined references count; typographic quotes become plain ones.
// False, out empty, when the output holds none.
bool FirstBuildError(const char *output, const char *root, const char *buildDir, char *out, size_t cap);

// The banner for a family whose new module failed its check: which family, which slot and variant when known
// (`label` may be empty), and how it ended; the check's own reason for an exit with an error.
void CheckFailureText(const char *family, ChildResult r, int slot, const char *label, const char *reason,
                      double seconds, char *out, size_t cap);
