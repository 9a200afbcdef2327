// The check a font file passes before raylib's font loader sees it. The loader (stb_truetype inside raylib)
// follows the offsets a font holds without asking whether they stay inside the file; this check follows every
// offset it will follow, for every glyph and every character it may be asked for, with bounds, so a damaged or
// crafted file is refused with a reason instead of read beyond its end. The window, the sheets, the clips, the
// page and the Windows program all read a font through it.
#pragma once

#include <stddef.h>

// Whether the `size` bytes at `data` may be handed to the loader. False with the rest of a one-line reason in
// `why` ("is not a TrueType or OpenType font", "is a damaged font: ..."), to follow the font's name.
bool CheckFontFile(const unsigned char *data, size_t size, char *why, size_t cap);
