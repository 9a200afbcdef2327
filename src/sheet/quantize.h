// One palette for a whole clip: the colours of some of its frames counted, cut down to at most 255 by median cut,
// and every pixel mapped to its nearest entry. Flat-colour drawings with fewer colours keep them exactly.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

constexpr int PALETTE_MAX = 256;

struct Palette {
    int count;
    unsigned char rgb[PALETTE_MAX][3];
};

// How often each colour occurs: an open-addressed table of 0xRRGGBB keys, grown as it fills.
struct ColourCounts {
    std::vector<uint32_t> key;  // colour + 1; 0 marks an empty place
    std::vector<uint32_t> count;
    size_t used = 0;
};

// Counts the colours of `pixels` RGB pixels.
void CountColours(ColourCounts *c, const unsigned char *rgb, size_t pixels);

// At most `most` colours (1 to PALETTE_MAX) standing for those counted: every colour itself when they are no more
// than that, else the count-weighted means of boxes split at their weighted median along their longest side.
void MakePalette(const ColourCounts &c, int most, Palette *out);

// Maps colours to the index of their nearest palette entry, remembering each colour's answer.
struct PaletteMap {
    const Palette *palette = nullptr;
    std::vector<uint16_t> known;  // per colour: index + 1, 0 while not yet asked
};

void StartPaletteMap(PaletteMap *m, const Palette *p);

// The indices of `pixels` RGB pixels into `out`.
void MapToPalette(PaletteMap *m, const unsigned char *rgb, size_t pixels, unsigned char *out);
