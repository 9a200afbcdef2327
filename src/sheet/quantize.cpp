/*
 * Reduces RGB pixels to one-byte palette indices in three stages, each feeding the next.
 * CountColours fills a hash table and can be called repeatedly on the same table to add more
 * pixels. MakePalette lists that table's colours once and keeps splitting ranges of the list until
 * there are enough boxes or none can be split, then averages each box into an entry.
 * StartPaletteMap must run before MapToPalette, which searches the palette once per distinct
 * colour and afterwards answers from the map's memory.
 */
#include "sheet/quantize.h"

#include <string.h>

#include <algorithm>

// ---------------------------------------------------------------------------------------------------------
// Counting
// ---------------------------------------------------------------------------------------------------------

static size_t Slot(uint32_t colour, size_t mask) { return (size_t)(colour * 2654435761u) & mask; }

// Doubles the table, or makes the first 4096 places, and puts every key in again because its place
// depends on the mask. The size stays a power of two, which `size - 1` as a mask relies on.
// Positions found earlier are invalid afterwards.
static void Grow(ColourCounts *c) {
    std::vector<uint32_t> key = std::move(c->key), count = std::move(c->count);
    const size_t size = key.empty() ? 4096 : 2 * key.size();
    c->key.assign(size, 0);
    c->count.assign(size, 0);
    for (size_t i = 0; i < key.size(); i++) {
        if (!key[i]) continue;
        size_t j = Slot(key[i] - 1, size - 1);
        while (c->key[j]) j = (j + 1) & (size - 1);
        c->key[j] = key[i];
        c->count[j] = count[i];
    }
}

void CountColours(ColourCounts *c, const unsigned char *rgb, size_t pixels) {
    // No 24-bit colour has this value, so the first pixel always goes through the table and sets
    // `at`.
    uint32_t last = 0xFFFFFFFFu;
    size_t at = 0;
    for (size_t i = 0; i < pixels; i++, rgb += 3) {
        const uint32_t colour = (uint32_t)rgb[0] << 16 | (uint32_t)rgb[1] << 8 | rgb[2];
        if (colour == last) {  // runs of one colour are the rule in flat drawings
            c->count[at]++;
            continue;
        }
        // Keeps at least half the places empty, so that probing always ends: 4096 places hold 2048
        // colours, and the next lookup doubles them. This comes before the mask and the probe,
        // which need the final size.
        if (2 * (c->used + 1) > c->key.size()) Grow(c);
        const size_t mask = c->key.size() - 1;
        size_t j = Slot(colour, mask);
        while (c->key[j] && c->key[j] != colour + 1) j = (j + 1) & mask;
        if (!c->key[j]) {
            c->key[j] = colour + 1;
            c->used++;
        }
        c->count[j]++;
        last = colour;
        at = j;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Median cut
// ---------------------------------------------------------------------------------------------------------

namespace {
struct Counted {
    unsigned char rgb[3];
    uint32_t n;
};
struct Box {
    size_t from, to;  // [from, to) of the counted colours
    int axis;         // its longest side
    int length;       // and that side's length; 0: a single colour, not to be split
    uint64_t pixels;  // the pixels its colours cover
};
}  // namespace

static Box Measure(const std::vector<Counted> &v, size_t from, size_t to) {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    uint64_t pixels = 0;
    for (size_t i = from; i < to; i++) {
        pixels += v[i].n;
        for (int a = 0; a < 3; a++) {
            lo[a] = std::min(lo[a], (int)v[i].rgb[a]);
            hi[a] = std::max(hi[a], (int)v[i].rgb[a]);
        }
    }
    Box b = {from, to, 0, 0, pixels};
    // On equal lengths the earlier axis wins, red before green before blue.
    for (int a = 0; a < 3; a++)
        if (hi[a] - lo[a] > b.length) b.length = hi[a] - lo[a], b.axis = a;
    return b;
}

void MakePalette(const ColourCounts &c, int most, Palette *out) {
    std::vector<Counted> v;
    v.reserve(c.used);
    for (size_t i = 0; i < c.key.size(); i++)
        if (c.key[i]) {
            const uint32_t k = c.key[i] - 1;
            v.push_back({{(unsigned char)(k >> 16), (unsigned char)(k >> 8), (unsigned char)k}, c.count[i]});
        }
    std::vector<Box> boxes;
    if (!v.empty()) boxes.push_back(Measure(v, 0, v.size()));
    while ((int)boxes.size() < most) {
        // The box to split: the one whose longest side is longest, weighed by how many pixels it holds.
        size_t pick = boxes.size();
        double best = 0.0;
        for (size_t i = 0; i < boxes.size(); i++) {
            // A side of 40 over 100 pixels scores 160000 and goes before a side of 10 over 1000
            // pixels, which scores 100000.
            const double score = (double)boxes[i].length * (double)boxes[i].length * (double)boxes[i].pixels;
            if (boxes[i].length > 0 && score > best) best = score, pick = i;
        }
        if (pick == boxes.size()) break;  // every box a single colour
        const Box b = boxes[pick];
        // Reorders only this box's own range, so the other boxes' ranges stay valid.
        std::sort(v.begin() + (long)b.from, v.begin() + (long)b.to,
                  [&](const Counted &x, const Counted &y) { return x.rgb[b.axis] < y.rgb[b.axis]; });
        // Cut where the weighted median falls, between two different values on the axis so both halves are
        // smaller boxes.
        const uint64_t total = b.pixels;
        uint64_t run = 0;
        size_t cut = 0, boundary = 0;
        for (size_t j = b.from + 1; j < b.to && !cut; j++) {
            run += v[j - 1].n;
            if (v[j].rgb[b.axis] == v[j - 1].rgb[b.axis]) continue;
            boundary = j;
            if (2 * run >= total) cut = j;
        }
        // The last value alone can outweigh half: with 1, 1 and 8 pixels at 10, 20 and 200, no
        // boundary reaches 5 of 10, so the cut falls before 200. A length above 0 guarantees a
        // boundary.
        if (!cut) cut = boundary;
        boxes[pick] = Measure(v, b.from, cut);
        boxes.push_back(Measure(v, cut, b.to));
    }
    out->count = (int)boxes.size();
    for (size_t i = 0; i < boxes.size(); i++) {
        uint64_t sum[3] = {0, 0, 0}, n = 0;
        for (size_t j = boxes[i].from; j < boxes[i].to; j++) {
            for (int a = 0; a < 3; a++) sum[a] += (uint64_t)v[j].rgb[a] * v[j].n;
            n += v[j].n;
        }
        // Adding n / 2 rounds to nearest: three pixels of 10 and one of 13 give (43 + 2) / 4 = 11.
        // A single colour comes back exactly.
        for (int a = 0; a < 3; a++) out->rgb[i][a] = (unsigned char)((sum[a] + n / 2) / n);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Mapping
// ---------------------------------------------------------------------------------------------------------

void StartPaletteMap(PaletteMap *m, const Palette *p) {
    // Only the pointer is kept: the palette must outlive the map and stay unchanged, since
    // remembered answers are not checked again.
    m->palette = p;
    m->known.assign((size_t)1 << 24, 0);
}

// Smallest squared RGB distance, at most 3 * 255 * 255 = 195075 and so below the starting value;
// ties go to the lower index.
static int Nearest(const Palette &p, const unsigned char *rgb) {
    int best = 0, bestD = 1 << 30;
    for (int i = 0; i < p.count; i++) {
        const int dr = p.rgb[i][0] - rgb[0], dg = p.rgb[i][1] - rgb[1], db = p.rgb[i][2] - rgb[2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD) bestD = d, best = i;
    }
    return best;
}

void MapToPalette(PaletteMap *m, const unsigned char *rgb, size_t pixels, unsigned char *out) {
    for (size_t i = 0; i < pixels; i++, rgb += 3) {
        uint16_t &k = m->known[(size_t)rgb[0] << 16 | (size_t)rgb[1] << 8 | rgb[2]];
        // Index 255 is stored as 256, which is why the entries are 16 bits wide.
        if (!k) k = (uint16_t)(Nearest(*m->palette, rgb) + 1);
        out[i] = (unsigned char)(k - 1);
    }
}
