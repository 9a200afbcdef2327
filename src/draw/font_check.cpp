#include "draw/font_check.h"

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "draw/text_fit.h"

// The loader reads a font the way stb_truetype does: the first table of each name, the last Unicode subtable
// of the character map, a glyph's data from its `loca` offset on (its length is never asked), composite glyphs
// by recursion, and a CFF table as if it ran 512 MB past its start. Each step below follows the same offsets
// and asks, before each read, whether it stays inside the table it belongs to.

// ---------------------------------------------------------------------------------------------------------
// Reading with bounds
// ---------------------------------------------------------------------------------------------------------

namespace {

struct Font {
    const unsigned char *d;
    uint64_t n;
};

struct Table {
    bool found = false;
    uint64_t off = 0, len = 0;  // off 0: absent (the loader takes an offset of 0 as no table)
    bool present() const { return found && off != 0; }
    uint64_t end() const { return off + len; }
};

unsigned U8(const Font &f, uint64_t at) { return f.d[at]; }
unsigned U16(const Font &f, uint64_t at) { return (unsigned)f.d[at] << 8 | f.d[at + 1]; }
int S16(const Font &f, uint64_t at) { return (int16_t)U16(f, at); }
uint32_t U32(const Font &f, uint64_t at) { return (uint32_t)U16(f, at) << 16 | U16(f, at + 2); }

// Whether `bytes` bytes at `at` lie inside [start, end).
bool Inside(uint64_t at, uint64_t bytes, uint64_t start, uint64_t end) {
    return at >= start && at <= end && bytes <= end - at;
}

bool Damaged(char *why, size_t cap, const char *what) {
    FormatText(why, cap, "is a damaged font: %s", what);
    return false;
}

// A glyph's box, at most this many times the font's height (ascent less descent) across or down: the loader
// makes a bitmap of the box at every pixel size the texts use, and a box larger than this is a damaged number,
// never a letter.
const int kBoxHeights = 8;

// Composite glyphs: how deep components may nest, and how many points one glyph may gather from them.
const int kDepthMax = 16;
const uint64_t kPointsMax = 1u << 20;

// ---------------------------------------------------------------------------------------------------------
// The table directory
// ---------------------------------------------------------------------------------------------------------

struct Tables {
    Table cmap, head, hhea, hmtx, maxp, loca, glyf, cff;
};

// The table directory, every table inside the file, and the tables every font has. Collections (several fonts
// in one file) are not taken.
bool NotAFont(char *why, size_t cap) {
    FormatText(why, cap, "is not a TrueType or OpenType font");
    return false;
}

bool ReadDirectory(const Font &f, Tables *t, char *why, size_t cap) {
    if (f.n < 12) return NotAFont(why, cap);
    const uint32_t tag = U32(f, 0);
    if (tag != 0x00010000UL && tag != 0x4F54544FUL /* OTTO */ && tag != 0x74727565UL /* true */)
        return NotAFont(why, cap);
    const unsigned count = U16(f, 4);
    if (count == 0 || 12 + 16ull * count > f.n) return NotAFont(why, cap);
    struct Named { const char *tag; Table *table; } named[] = {
        {"cmap", &t->cmap}, {"head", &t->head}, {"hhea", &t->hhea}, {"hmtx", &t->hmtx},
        {"maxp", &t->maxp}, {"loca", &t->loca}, {"glyf", &t->glyf}, {"CFF ", &t->cff},
    };
    for (unsigned i = 0; i < count; i++) {
        const uint64_t r = 12 + 16ull * i;
        const uint64_t off = U32(f, r + 8), len = U32(f, r + 12);
        if (off > f.n || len > f.n - off) return NotAFont(why, cap);
        for (Named &k : named)  // the loader takes the first of each name
            if (!memcmp(f.d + r, k.tag, 4) && !k.table->found) *k.table = Table{true, off, len};
    }
    const bool outlines = t->glyf.present() || t->cff.present();
    if (!t->cmap.present() || !t->head.present() || !t->hhea.present() || !t->hmtx.present() ||
        !t->maxp.present() || !outlines)
        return NotAFont(why, cap);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// The character map
// ---------------------------------------------------------------------------------------------------------

// The subtable the loader looks characters up in (the last Unicode one), its reads checked for every character,
// and the highest glyph number it can give in `*highest`.
bool CheckCharacterMap(const Font &f, const Table &cmap, uint32_t *highest, char *why, size_t cap) {
    const char *outside = "its character map (cmap) lies outside its table";
    if (cmap.len < 4) return Damaged(why, cap, outside);
    const unsigned subtables = U16(f, cmap.off + 2);
    if (!Inside(cmap.off + 4, 8ull * subtables, cmap.off, cmap.end())) return Damaged(why, cap, outside);
    uint64_t map = 0;
    for (unsigned i = 0; i < subtables; i++) {
        const uint64_t r = cmap.off + 4 + 8ull * i;
        const unsigned platform = U16(f, r), encoding = U16(f, r + 2);
        if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) map = cmap.off + U32(f, r + 4);
    }
    if (map == 0) return Damaged(why, cap, "it has no Unicode character map");
    const uint64_t end = cmap.end();
    if (!Inside(map, 2, cmap.off, end)) return Damaged(why, cap, outside);
    const unsigned format = U16(f, map);
    *highest = 0;
    if (format == 0) {
        if (!Inside(map, 6, cmap.off, end)) return Damaged(why, cap, outside);
        const unsigned bytes = U16(f, map + 2);  // characters below bytes - 6 are read at map + 6 + c
        if (bytes > 6 && !Inside(map + 6, bytes - 6, cmap.off, end)) return Damaged(why, cap, outside);
        for (unsigned c = 0; bytes > 6 && c < bytes - 6; c++)
            if (U8(f, map + 6 + c) > *highest) *highest = U8(f, map + 6 + c);
        return true;
    }
    if (format == 6) {
        if (!Inside(map, 10, cmap.off, end)) return Damaged(why, cap, outside);
        const unsigned count = U16(f, map + 8);
        if (!Inside(map + 10, 2ull * count, cmap.off, end)) return Damaged(why, cap, outside);
        for (unsigned i = 0; i < count; i++)
            if (U16(f, map + 10 + 2ull * i) > *highest) *highest = U16(f, map + 10 + 2ull * i);
        return true;
    }
    if (format == 12 || format == 13) {
        if (!Inside(map, 16, cmap.off, end)) return Damaged(why, cap, outside);
        const uint32_t groups = U32(f, map + 12);
        if (!Inside(map + 16, 12ull * groups, cmap.off, end)) return Damaged(why, cap, outside);
        for (uint32_t g = 0; g < groups; g++) {
            const uint64_t r = map + 16 + 12ull * g;
            const uint32_t first = U32(f, r), last = U32(f, r + 4), glyph = U32(f, r + 8);
            if (first > last) continue;  // no character falls in it
            const uint64_t top = format == 13 ? glyph : (uint64_t)glyph + (last - first);
            if (top > 0x7FFFFFFF) return Damaged(why, cap, "its character map names glyphs it does not have");
            if (top > *highest) *highest = (uint32_t)top;
        }
        return true;
    }
    if (format != 4) {
        FormatText(why, cap, "is a damaged font: its character map is of a kind the loader does not read (format %u)",
                   format);
        return false;
    }
    // Format 4: segments found by a binary search whose steps the subtable itself gives. The search is run for
    // every character the subtable can answer, each read checked, as the loader would run it.
    if (!Inside(map, 14, cmap.off, end)) return Damaged(why, cap, outside);
    const uint32_t m = (uint32_t)map;  // the loader's arithmetic: 32 bits, wrapping
    const uint16_t segments = (uint16_t)(U16(f, map + 6) >> 1);
    const uint16_t searchRange0 = (uint16_t)(U16(f, map + 8) >> 1);
    const uint16_t entrySelector0 = (uint16_t)U16(f, map + 10);
    const uint16_t rangeShift = (uint16_t)(U16(f, map + 12) >> 1);
    if (entrySelector0 > 16) return Damaged(why, cap, "its character map's search runs past its table");
    const uint32_t endCount = m + 14;
    auto read = [&](uint32_t at, bool *ok) -> unsigned {
        if (!Inside(at, 2, cmap.off, end)) {
            *ok = false;
            return 0;
        }
        return U16(f, at);
    };
    bool ok = true;
    for (uint32_t c = 0; c <= 0xFFFF && ok; c++) {
        uint32_t search = endCount;
        if (c >= read(search + rangeShift * 2u, &ok)) search += rangeShift * 2u;
        search -= 2;
        uint16_t searchRange = searchRange0;
        for (uint16_t e = entrySelector0; e; e--) {
            searchRange >>= 1;
            if (c > read(search + searchRange * 2u, &ok)) search += searchRange * 2u;
        }
        search += 2;
        const uint16_t item = (uint16_t)((search - endCount) >> 1);
        const unsigned start = read(m + 14 + segments * 2u + 2 + 2u * item, &ok);
        const unsigned last = read(endCount + 2u * item, &ok);
        if (c < start || c > last) continue;
        const unsigned offset = read(m + 14 + segments * 6u + 2 + 2u * item, &ok);
        unsigned glyph;
        if (offset == 0) glyph = (uint16_t)(c + (int16_t)read(m + 14 + segments * 4u + 2 + 2u * item, &ok));
        else glyph = read(offset + (c - start) * 2 + m + 14 + segments * 6u + 2 + 2u * item, &ok);
        if (glyph > *highest) *highest = glyph;
    }
    if (!ok) return Damaged(why, cap, outside);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// TrueType glyphs
// ---------------------------------------------------------------------------------------------------------

// The smallest box around a glyph's points; empty when it has none.
struct Box {
    int x0 = 1, y0 = 1, x1 = 0, y1 = 0;
    bool empty() const { return x0 > x1; }
    void Add(int x, int y) {
        if (empty()) {
            x0 = x1 = x, y0 = y1 = y;
            return;
        }
        x0 = x < x0 ? x : x0, x1 = x > x1 ? x : x1, y0 = y < y0 ? y : y0, y1 = y > y1 ? y : y1;
    }
};

struct Glyphs {
    const Font *f;
    Table glyf, loca;
    unsigned count;       // maxp's number of glyphs
    bool longOffsets;     // loca in 32 bits
    int height;           // ascent less descent, in font units
    std::vector<uint8_t> state;     // 0 not yet, 1 being checked, 2 checked
    std::vector<uint64_t> points;   // the points each glyph gathers, its components' too
    std::vector<uint8_t> depth;     // how deep its components nest
    std::vector<Box> box;           // where its points lie, as the loader holds them (16 bits)
};

// Where glyph `g` starts in the file, or 0 for a glyph with no outline (as the loader takes it).
uint64_t GlyphStart(const Glyphs &gs, unsigned g) {
    const Font &f = *gs.f;
    uint64_t a, b;
    if (gs.longOffsets) a = U32(f, gs.loca.off + 4ull * g), b = U32(f, gs.loca.off + 4ull * g + 4);
    else a = U16(f, gs.loca.off + 2ull * g) * 2ull, b = U16(f, gs.loca.off + 2ull * g + 2) * 2ull;
    return a == b ? 0 : gs.glyf.off + a;
}

bool CheckGlyph(Glyphs &gs, unsigned g, int depth, char *why, size_t cap);

// A simple glyph at `at`: its contours' ends, instructions, flags and coordinates inside the glyf table.
bool CheckSimpleGlyph(Glyphs &gs, unsigned g, uint64_t at, int contours, char *why, size_t cap) {
    const Font &f = *gs.f;
    const uint64_t end = gs.glyf.end();
    char what[96];
    FormatText(what, sizeof what, "its glyph %u lies outside its glyf table", g);
    if (!Inside(at + 10, 2ull * contours + 2, gs.glyf.off, end)) return Damaged(why, cap, what);
    const unsigned instructions = U16(f, at + 10 + 2ull * contours);
    uint64_t p = at + 10 + 2ull * contours + 2 + instructions;
    const unsigned n = 1 + U16(f, at + 10 + 2ull * contours - 2);
    std::vector<uint8_t> flags(n);
    unsigned repeat = 0;
    uint8_t flag = 0;
    for (unsigned i = 0; i < n; i++) {
        if (repeat == 0) {
            if (!Inside(p, 1, gs.glyf.off, end)) return Damaged(why, cap, what);
            flag = (uint8_t)U8(f, p++);
            if (flag & 8) {
                if (!Inside(p, 1, gs.glyf.off, end)) return Damaged(why, cap, what);
                repeat = U8(f, p++);
            }
        } else {
            repeat--;
        }
        flags[i] = flag;
    }
    uint64_t bytes = 0;
    for (unsigned i = 0; i < n; i++) {
        bytes += (flags[i] & 2) ? 1 : (flags[i] & 16) ? 0 : 2;   // x
        bytes += (flags[i] & 4) ? 1 : (flags[i] & 32) ? 0 : 2;   // y
    }
    if (!Inside(p, bytes, gs.glyf.off, end)) return Damaged(why, cap, what);
    // The points, as the loader adds them up and keeps them (in 16 bits).
    std::vector<int16_t> xs(n);
    int32_t v = 0;
    for (unsigned i = 0; i < n; i++) {
        if (flags[i] & 2) v += (flags[i] & 16) ? (int)U8(f, p) : -(int)U8(f, p), p++;
        else if (!(flags[i] & 16)) v += S16(f, p), p += 2;
        xs[i] = (int16_t)v;
    }
    v = 0;
    Box box;
    for (unsigned i = 0; i < n; i++) {
        if (flags[i] & 4) v += (flags[i] & 32) ? (int)U8(f, p) : -(int)U8(f, p), p++;
        else if (!(flags[i] & 32)) v += S16(f, p), p += 2;
        box.Add(xs[i], (int16_t)v);
    }
    gs.box[g] = box;
    // A contour that starts on its last point, off the curve, has the loader look at the point after it.
    unsigned nextMove = 0, j = 0;
    for (unsigned i = 0; i < n; i++) {
        if (i != nextMove) continue;
        if (i == n - 1 && !(flags[i] & 1)) {
            FormatText(what, sizeof what, "its glyph %u ends on a contour of one point off the curve", g);
            return Damaged(why, cap, what);
        }
        if (!(flags[i] & 1) && (flags[i + 1] & 1)) i++;  // the loader starts the contour on the next point
        nextMove = 1 + U16(f, at + 10 + 2ull * j);
        j++;
        if (j > (unsigned)contours) break;
    }
    gs.points[g] = n + 2ull * contours;
    return true;
}

// A component's points moved by the matrix `m` into `*box`: false when one would leave the 16 bits the loader
// keeps a coordinate in (it converts the float without a check). Two versions of the loader round the offset in
// two ways (scaled with the matrix, or not); both are asked. The extremes of a box moved by a matrix lie at its
// corners.
bool Place(const Box &part, const float m[6], Box *box) {
    if (part.empty()) return true;
    const float sx = sqrtf(m[0] * m[0] + m[1] * m[1]), sy = sqrtf(m[2] * m[2] + m[3] * m[3]);
    const int xs[2] = {part.x0, part.x1}, ys[2] = {part.y0, part.y1};
    for (int x : xs)
        for (int y : ys) {
            const float ax = m[0] * x + m[2] * y + m[4] * sx, ay = m[1] * x + m[3] * y + m[5] * sy;
            const float bx = sx * (m[0] * x + m[2] * y + m[4]), by = sy * (m[1] * x + m[3] * y + m[5]);
            for (float v : {ax, ay, bx, by})
                if (!(v > -32767.0f && v < 32766.0f)) return false;
            box->Add((int16_t)ax, (int16_t)ay);
            box->Add((int16_t)bx, (int16_t)by);
        }
    return true;
}

// A composite glyph at `at`: its components read as the loader reads them, each checked in turn.
bool CheckCompositeGlyph(Glyphs &gs, unsigned g, uint64_t at, int depth, char *why, size_t cap) {
    const Font &f = *gs.f;
    const uint64_t end = gs.glyf.end();
    char what[96];
    FormatText(what, sizeof what, "its glyph %u lies outside its glyf table", g);
    uint64_t p = at + 10, points = 0;
    int deepest = 0;
    Box box;
    for (bool more = true; more;) {
        if (!Inside(p, 4, gs.glyf.off, end)) return Damaged(why, cap, what);
        const unsigned flags = U16(f, p), component = U16(f, p + 2);
        p += 4;
        float m[6] = {1, 0, 0, 1, 0, 0};  // as the loader reads it: a 2 x 2 matrix, then the offset
        const uint64_t need = ((flags & 2) ? ((flags & 1) ? 4 : 2) : 0) +
                              ((flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0);
        if (!Inside(p, need, gs.glyf.off, end)) return Damaged(why, cap, what);
        if (flags & 2) {
            if (flags & 1) m[4] = (float)S16(f, p), m[5] = (float)S16(f, p + 2), p += 4;
            else m[4] = (float)(int8_t)U8(f, p), m[5] = (float)(int8_t)U8(f, p + 1), p += 2;
        }
        if (flags & 8) {
            m[0] = m[3] = S16(f, p) / 16384.0f, p += 2;
        } else if (flags & 64) {
            m[0] = S16(f, p) / 16384.0f, m[3] = S16(f, p + 2) / 16384.0f, p += 4;
        } else if (flags & 128) {
            m[0] = S16(f, p) / 16384.0f, m[1] = S16(f, p + 2) / 16384.0f;
            m[2] = S16(f, p + 4) / 16384.0f, m[3] = S16(f, p + 6) / 16384.0f, p += 8;
        }
        more = flags & 32;
        if (component >= gs.count) continue;  // the loader draws nothing for it
        if (gs.state[component] == 1) {
            FormatText(what, sizeof what, "its glyph %u is made of itself", g);
            return Damaged(why, cap, what);
        }
        if (!CheckGlyph(gs, component, depth + 1, why, cap)) return false;
        if (!Place(gs.box[component], m, &box)) {
            FormatText(what, sizeof what, "its glyph %u places a part beyond a glyph's coordinates", g);
            return Damaged(why, cap, what);
        }
        points += gs.points[component];
        if (gs.depth[component] + 1 > deepest) deepest = gs.depth[component] + 1;
        if (points > kPointsMax || deepest > kDepthMax) {
            FormatText(what, sizeof what, "its glyph %u nests too deep or gathers too many points", g);
            return Damaged(why, cap, what);
        }
    }
    gs.points[g] = points;
    gs.depth[g] = (uint8_t)deepest;
    gs.box[g] = box;
    return true;
}

bool CheckGlyph(Glyphs &gs, unsigned g, int depth, char *why, size_t cap) {
    if (gs.state[g] == 2) return true;
    char what[96];
    if (depth > kDepthMax) {
        FormatText(what, sizeof what, "its glyph %u nests too deep or gathers too many points", g);
        return Damaged(why, cap, what);
    }
    const uint64_t at = GlyphStart(gs, g);
    gs.state[g] = 1;
    bool ok = true;
    if (at != 0) {
        const Font &f = *gs.f;
        FormatText(what, sizeof what, "its glyph %u lies outside its glyf table", g);
        if (!Inside(at, 10, gs.glyf.off, gs.glyf.end())) return Damaged(why, cap, what);
        const int contours = S16(f, at);
        const int x0 = S16(f, at + 2), y0 = S16(f, at + 4), x1 = S16(f, at + 6), y1 = S16(f, at + 8);
        if (x0 > x1 || y0 > y1 || x1 - x0 > kBoxHeights * gs.height || y1 - y0 > kBoxHeights * gs.height) {
            FormatText(what, sizeof what, "its glyph %u has a box of %d x %d for a font %d high", g, x1 - x0,
                       y1 - y0, gs.height);
            return Damaged(why, cap, what);
        }
        if (contours > 0) ok = CheckSimpleGlyph(gs, g, at, contours, why, cap);
        else if (contours < 0) ok = CheckCompositeGlyph(gs, g, at, depth, why, cap);
    }
    gs.state[g] = 2;
    return ok;
}

bool CheckTrueTypeGlyphs(const Font &f, const Tables &t, unsigned count, int height, char *why, size_t cap) {
    if (t.head.len < 54) return Damaged(why, cap, "its head table is cut short");
    const unsigned format = U16(f, t.head.off + 50);
    if (format > 1) return Damaged(why, cap, "its glyph index (loca) is of an unknown kind");
    Glyphs gs;
    gs.f = &f;
    gs.glyf = t.glyf;
    gs.loca = t.loca;
    gs.count = count;
    gs.longOffsets = format == 1;
    gs.height = height;
    if (!Inside(t.loca.off, (count + 1ull) * (gs.longOffsets ? 4 : 2), t.loca.off, t.loca.end()))
        return Damaged(why, cap, "its glyph index (loca) is cut short");
    gs.state.assign(count, 0);
    gs.points.assign(count, 0);
    gs.depth.assign(count, 0);
    gs.box.assign(count, Box{});
    for (unsigned g = 0; g < count; g++)
        if (!CheckGlyph(gs, g, 0, why, cap)) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// CFF outlines
// ---------------------------------------------------------------------------------------------------------

// The loader's view of a CFF table: a buffer of 512 MB from the table's start, read with its own cursor
// rules. Each read, seek and range is done the same way here, and `outside` set when one would reach past the
// table's real end (or trip one of the loader's own assertions).
struct CffBuffer {
    int64_t start = 0;  // offset of data[0] from the table's start
    int size = 0, cursor = 0;
};

struct Cff {
    const Font *f;
    Table table;
    bool outside = false;

    unsigned Get8(CffBuffer &b) {
        if (b.cursor >= b.size) return 0;
        const int64_t at = b.start + b.cursor++;
        if (at < 0 || (uint64_t)at >= table.len) {
            outside = true;
            return 0;
        }
        return f->d[table.off + (uint64_t)at];
    }
    unsigned Peek8(const CffBuffer &b) {
        CffBuffer copy = b;
        return Get8(copy);
    }
    void Seek(CffBuffer &b, int64_t o) {
        if (o > b.size || o < 0) {
            outside = true;
            b.cursor = b.size;
            return;
        }
        b.cursor = (int)o;
    }
    void Skip(CffBuffer &b, int64_t o) { Seek(b, (int64_t)b.cursor + o); }
    uint32_t Get(CffBuffer &b, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; i++) v = v << 8 | Get8(b);
        return v;
    }
    CffBuffer Range(const CffBuffer &b, int64_t o, int64_t s) {
        CffBuffer r;
        if (o < 0 || s < 0 || o > b.size || s > b.size - o) return r;
        r.start = b.start + o;
        r.size = (int)s;
        if (r.start < 0 || (uint64_t)(r.start + r.size) > table.len) outside = true;
        return r;
    }
    CffBuffer Index(CffBuffer &b) {  // an INDEX at the cursor, the cursor left after it
        const int start = b.cursor;
        const uint32_t count = Get(b, 2);
        if (count) {
            const unsigned offsize = Get8(b);
            if (offsize < 1 || offsize > 4) outside = true;
            Skip(b, (int64_t)offsize * count);
            Skip(b, (int64_t)Get(b, offsize) - 1);
        }
        return Range(b, start, b.cursor - start);
    }
    CffBuffer IndexGet(CffBuffer b, int i) {
        Seek(b, 0);
        const int count = (int)Get(b, 2);
        const int offsize = (int)Get8(b);
        if (i < 0 || i >= count || offsize < 1 || offsize > 4) {
            outside = true;
            return CffBuffer{};
        }
        Skip(b, (int64_t)i * offsize);
        const int64_t start = Get(b, offsize), end = Get(b, offsize);
        return Range(b, 2 + (int64_t)(count + 1) * offsize + start, end - start);
    }
    uint32_t Int(CffBuffer &b) {
        const unsigned b0 = Get8(b);
        if (b0 >= 32 && b0 <= 246) return b0 - 139;
        if (b0 >= 247 && b0 <= 250) return (b0 - 247) * 256 + Get8(b) + 108;
        if (b0 >= 251 && b0 <= 254) return (uint32_t)(-(int)(b0 - 251) * 256 - (int)Get8(b) - 108);
        if (b0 == 28) return Get(b, 2);
        if (b0 == 29) return Get(b, 4);
        outside = true;
        return 0;
    }
    void SkipOperand(CffBuffer &b) {
        const unsigned b0 = Peek8(b);
        if (b0 == 30) {
            Skip(b, 1);
            while (b.cursor < b.size) {
                const unsigned v = Get8(b);
                if ((v & 0xF) == 0xF || (v >> 4) == 0xF) break;
                if (outside) return;
            }
        } else {
            Int(b);
        }
    }
    CffBuffer DictGet(CffBuffer &b, int key) {
        Seek(b, 0);
        while (b.cursor < b.size && !outside) {
            const int start = b.cursor;
            while (Peek8(b) >= 28 && !outside) SkipOperand(b);
            const int end = b.cursor;
            int op = (int)Get8(b);
            if (op == 12) op = (int)Get8(b) | 0x100;
            if (op == key) return Range(b, start, end - start);
        }
        return Range(b, 0, 0);
    }
    void DictInts(CffBuffer &b, int key, int count, uint32_t *out) {
        CffBuffer operands = DictGet(b, key);
        for (int i = 0; i < count && operands.cursor < operands.size && !outside; i++) out[i] = Int(operands);
    }
    CffBuffer Subrs(CffBuffer cff, CffBuffer dict) {
        uint32_t subrs = 0, priv[2] = {0, 0};
        DictInts(dict, 18, 2, priv);
        if (!priv[1] || !priv[0]) return CffBuffer{};
        CffBuffer pdict = Range(cff, (int)priv[1], (int)priv[0]);
        DictInts(pdict, 19, 1, &subrs);
        if (!subrs) return CffBuffer{};
        Seek(cff, (int)(priv[1] + subrs));
        return Index(cff);
    }
};

// A CFF glyph's path as the loader runs its drawing program: the box of its points (as the loader holds them,
// whole numbers), whether a point went beyond what a whole number holds, and how many bytes of program ran.
struct CffPath {
    Box box;
    bool far = false;
    uint64_t steps = 0;
    float x = 0, y = 0, firstX = 0, firstY = 0;
    bool started = false;

    void Point(float px, float py) {
        if (!(fabsf(px) < 1.0e9f && fabsf(py) < 1.0e9f)) {
            far = true;
            return;
        }
        box.Add((int)px, (int)py);
    }
    void Close() {
        if (started && (firstX != x || firstY != y)) Point(firstX, firstY);
    }
    void MoveBy(float dx, float dy) {
        Close();
        firstX = x = x + dx, firstY = y = y + dy;
        started = true;
        Point(x, y);
    }
    void LineBy(float dx, float dy) {
        x += dx, y += dy;
        Point(x, y);
    }
    void CurveBy(float dx1, float dy1, float dx2, float dy2, float dx3, float dy3) {
        const float cx1 = x + dx1, cy1 = y + dy1, cx2 = cx1 + dx2, cy2 = cy1 + dy2;
        x = cx2 + dx3, y = cy2 + dy3;
        Point(x, y), Point(cx1, cy1), Point(cx2, cy2);
    }
};

// The most bytes of drawing program one glyph, and all glyphs together, may run: far more than any font's, and
// little enough time (about a second in all) that a program of subroutines calling each other many times over
// is refused rather than run.
const uint64_t kCffStepsMax = 1u << 20;
const uint64_t kCffFontStepsMax = 100u << 20;

// Glyph `program`'s Type 2 charstring, with the local and global subroutines the loader gives it, run as the
// loader runs it (stb_truetype's stbtt__run_charstring): numbers onto a stack of 48, the path operators, hint
// masks skipped by the stems counted, subroutines ten deep. Where the loader gives up (a stack too short, a
// missing subroutine) it draws nothing, and so the run stops.
void RunCharstring(Cff &c, CffBuffer b, CffBuffer subrs, CffBuffer gsubrs, CffPath *p) {
    float s[48];
    int sp = 0, maskbits = 0, depth = 0;
    bool header = true;
    CffBuffer stack[10];
    while (b.cursor < b.size && !c.outside) {
        if (++p->steps > kCffStepsMax) return;
        int i = 0;
        bool clear = true;
        const unsigned b0 = c.Get8(b);
        switch (b0) {
        case 0x13: case 0x14:  // hintmask, cntrmask
            if (header) maskbits += sp / 2;
            header = false;
            c.Skip(b, (maskbits + 7) / 8);
            break;
        case 0x01: case 0x03: case 0x12: case 0x17:  // stems
            maskbits += sp / 2;
            break;
        case 0x15:
            header = false;
            if (sp < 2) return;
            p->MoveBy(s[sp - 2], s[sp - 1]);
            break;
        case 0x04:
            header = false;
            if (sp < 1) return;
            p->MoveBy(0, s[sp - 1]);
            break;
        case 0x16:
            header = false;
            if (sp < 1) return;
            p->MoveBy(s[sp - 1], 0);
            break;
        case 0x05:
            if (sp < 2) return;
            for (; i + 1 < sp; i += 2) p->LineBy(s[i], s[i + 1]);
            break;
        case 0x06: case 0x07: {  // hlineto, vlineto: alternating
            if (sp < 1) return;
            for (bool horizontal = b0 == 0x06; i < sp; i++, horizontal = !horizontal)
                horizontal ? p->LineBy(s[i], 0) : p->LineBy(0, s[i]);
            break;
        }
        case 0x1E: case 0x1F: {  // vhcurveto, hvcurveto: alternating
            if (sp < 4) return;
            for (bool vertical = b0 == 0x1E; i + 3 < sp; i += 4, vertical = !vertical) {
                const float last = sp - i == 5 ? s[i + 4] : 0.0f;
                if (vertical) p->CurveBy(0, s[i], s[i + 1], s[i + 2], s[i + 3], last);
                else p->CurveBy(s[i], 0, s[i + 1], s[i + 2], last, s[i + 3]);
            }
            break;
        }
        case 0x08:
            if (sp < 6) return;
            for (; i + 5 < sp; i += 6) p->CurveBy(s[i], s[i + 1], s[i + 2], s[i + 3], s[i + 4], s[i + 5]);
            break;
        case 0x18:
            if (sp < 8) return;
            for (; i + 5 < sp - 2; i += 6) p->CurveBy(s[i], s[i + 1], s[i + 2], s[i + 3], s[i + 4], s[i + 5]);
            if (i + 1 >= sp) return;
            p->LineBy(s[i], s[i + 1]);
            break;
        case 0x19:
            if (sp < 8) return;
            for (; i + 1 < sp - 6; i += 2) p->LineBy(s[i], s[i + 1]);
            if (i + 5 >= sp) return;
            p->CurveBy(s[i], s[i + 1], s[i + 2], s[i + 3], s[i + 4], s[i + 5]);
            break;
        case 0x1A: case 0x1B: {  // vvcurveto, hhcurveto
            if (sp < 4) return;
            float f = 0.0f;
            if (sp & 1) f = s[i++];
            for (; i + 3 < sp; i += 4, f = 0.0f) {
                if (b0 == 0x1B) p->CurveBy(s[i], f, s[i + 1], s[i + 2], s[i + 3], 0.0f);
                else p->CurveBy(f, s[i], s[i + 1], s[i + 2], 0.0f, s[i + 3]);
            }
            break;
        }
        case 0x0A: case 0x1D: {  // callsubr, callgsubr
            if (sp < 1) return;
            const int n = (int)s[--sp];
            if (depth >= 10) return;
            CffBuffer index = b0 == 0x0A ? subrs : gsubrs;
            c.Seek(index, 0);
            const int entries = index.size > 0 ? (int)c.Get(index, 2) : 0;
            const int k = n + (entries >= 33900 ? 32768 : entries >= 1240 ? 1131 : 107);
            if (k < 0 || k >= entries) return;
            stack[depth++] = b;
            b = c.IndexGet(index, k);
            if (b.size == 0) return;
            b.cursor = 0;
            clear = false;
            break;
        }
        case 0x0B:
            if (depth <= 0) return;
            b = stack[--depth];
            clear = false;
            break;
        case 0x0E:
            p->Close();
            return;
        case 0x0C: {
            const unsigned b1 = c.Get8(b);
            if (b1 == 0x22) {  // hflex
                if (sp < 7) return;
                p->CurveBy(s[0], 0, s[1], s[2], s[3], 0);
                p->CurveBy(s[4], 0, s[5], -s[2], s[6], 0);
            } else if (b1 == 0x23) {  // flex
                if (sp < 13) return;
                p->CurveBy(s[0], s[1], s[2], s[3], s[4], s[5]);
                p->CurveBy(s[6], s[7], s[8], s[9], s[10], s[11]);
            } else if (b1 == 0x24) {  // hflex1
                if (sp < 9) return;
                p->CurveBy(s[0], s[1], s[2], s[3], s[4], 0);
                p->CurveBy(s[5], 0, s[6], s[7], s[8], -(s[1] + s[3] + s[7]));
            } else if (b1 == 0x25) {  // flex1
                if (sp < 11) return;
                const float dx = s[0] + s[2] + s[4] + s[6] + s[8], dy = s[1] + s[3] + s[5] + s[7] + s[9];
                const bool wide = fabsf(dx) > fabsf(dy);
                p->CurveBy(s[0], s[1], s[2], s[3], s[4], s[5]);
                p->CurveBy(s[6], s[7], s[8], s[9], wide ? s[10] : -dx, wide ? -dy : s[10]);
            } else {
                return;
            }
            break;
        }
        default: {
            if (b0 != 255 && b0 != 28 && b0 < 32) return;
            float v;
            if (b0 == 255) {
                v = (float)(int32_t)c.Get(b, 4) / 0x10000;
            } else {
                c.Skip(b, -1);
                v = (float)(int16_t)c.Int(b);
            }
            if (sp >= 48) return;
            s[sp++] = v;
            clear = false;
            break;
        }
        }
        if (clear) sp = 0;
    }
}

bool CheckCffOutlines(const Font &f, const Tables &t, unsigned count, uint32_t highest, int height, char *why,
                      size_t cap) {
    const char *outside = "its CFF outlines lie outside their table";
    Cff c;
    c.f = &f;
    c.table = t.cff;
    CffBuffer b;
    b.size = 512 * 1024 * 1024;
    c.Skip(b, 2);
    c.Seek(b, c.Get8(b));
    c.Index(b);                                 // names
    CffBuffer topIndex = c.Index(b);
    if (c.outside) return Damaged(why, cap, outside);
    CffBuffer top = c.IndexGet(topIndex, 0);
    c.Index(b);                                 // strings
    const CffBuffer globalSubrs = c.Index(b);
    uint32_t charstrings = 0, kind = 2, fdarray = 0, fdselect = 0;
    c.DictInts(top, 17, 1, &charstrings);
    c.DictInts(top, 0x100 | 6, 1, &kind);
    c.DictInts(top, 0x100 | 36, 1, &fdarray);
    c.DictInts(top, 0x100 | 37, 1, &fdselect);
    const CffBuffer topSubrs = c.Subrs(b, top);
    if (c.outside) return Damaged(why, cap, outside);
    std::vector<CffBuffer> localSubrs(count, topSubrs);  // each glyph's, as the loader finds them
    if (kind != 2 || charstrings == 0)
        return Damaged(why, cap, "its CFF outlines are of a kind the loader does not read");
    if (fdarray) {
        if (!fdselect) return Damaged(why, cap, outside);
        c.Seek(b, (int)fdarray);
        CffBuffer dicts = c.Index(b);
        CffBuffer select = c.Range(b, (int)fdselect, b.size - (int64_t)(int)fdselect);
        if (c.outside) return Damaged(why, cap, outside);
        // Which font dictionary each glyph takes, read as the loader reads it, and that dictionary's private
        // one and subroutines. A glyph no range covers takes "dictionary -1" (the loader's slip), checked too.
        std::vector<bool> seen(257, false);
        std::vector<CffBuffer> subrsOf(257);
        for (unsigned g = 0; g < count && !c.outside; g++) {
            c.Seek(select, 0);
            const unsigned format = c.Get8(select);
            int selector = -1;
            if (format == 0) {
                c.Skip(select, g);
                selector = (int)c.Get8(select);
            } else if (format == 3) {
                const unsigned ranges = c.Get(select, 2);
                unsigned start = c.Get(select, 2);
                for (unsigned i = 0; i < ranges && !c.outside; i++) {
                    const unsigned v = c.Get8(select), end = c.Get(select, 2);
                    if (g >= start && g < end) {
                        selector = (int)v;
                        break;
                    }
                    start = end;
                }
            }
            const size_t k = (size_t)(selector + 1);
            if (!seen[k]) subrsOf[k] = c.Subrs(b, c.IndexGet(dicts, selector));
            seen[k] = true;
            localSubrs[g] = subrsOf[k];
        }
        if (c.outside) return Damaged(why, cap, outside);
    }
    c.Seek(b, (int)charstrings);
    CffBuffer glyphs = c.Index(b);
    if (c.outside) return Damaged(why, cap, outside);
    c.Seek(glyphs, 0);
    const unsigned outlines = c.Get(glyphs, 2);
    if (outlines < count || highest >= outlines)
        return Damaged(why, cap, "its CFF outlines are fewer than its glyphs");
    // Each glyph's drawing program run as the loader runs it: its path's box, and how long it runs.
    uint64_t steps = 0;
    for (unsigned g = 0; g < count; g++) {
        CffPath path;
        RunCharstring(c, c.IndexGet(glyphs, (int)g), localSubrs[g], globalSubrs, &path);
        if (c.outside) return Damaged(why, cap, outside);
        steps += path.steps;
        char what[96];
        if (path.steps > kCffStepsMax || steps > kCffFontStepsMax) {
            FormatText(what, sizeof what, "its glyph %u draws for too long", g);
            return Damaged(why, cap, what);
        }
        const Box &box = path.box;
        if (path.far || (!box.empty() && ((int64_t)box.x1 - box.x0 > (int64_t)kBoxHeights * height ||
                                          (int64_t)box.y1 - box.y0 > (int64_t)kBoxHeights * height))) {
            FormatText(what, sizeof what, "its glyph %u draws a path far larger than the font's height", g);
            return Damaged(why, cap, what);
        }
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The check
// ---------------------------------------------------------------------------------------------------------

bool CheckFontFile(const unsigned char *data, size_t size, char *why, size_t cap) {
    const Font f{data, size};
    Tables t;
    if (!ReadDirectory(f, &t, why, cap)) return false;
    if (t.maxp.len < 6) return Damaged(why, cap, "its maxp table is cut short");
    if (t.hhea.len < 36) return Damaged(why, cap, "its hhea table is cut short");
    const unsigned count = U16(f, t.maxp.off + 4);
    const int height = S16(f, t.hhea.off + 4) - S16(f, t.hhea.off + 6);
    if (height <= 0) return Damaged(why, cap, "its ascent is not above its descent");
    uint32_t highest = 0;
    if (!CheckCharacterMap(f, t.cmap, &highest, why, cap)) return false;
    // Advance widths: the loader reads the last long metric for any glyph past them, and the short ones after.
    const unsigned longMetrics = U16(f, t.hhea.off + 34);
    const uint64_t top = highest + 1ull > count ? highest + 1ull : count;  // the glyph numbers asked: below it
    const uint64_t metrics = top <= longMetrics ? 4ull * longMetrics : 4ull * longMetrics + 2ull * (top - longMetrics);
    if (longMetrics == 0 || !Inside(t.hmtx.off, metrics, t.hmtx.off, t.hmtx.end()))
        return Damaged(why, cap, "its horizontal metrics (hmtx) are cut short");
    if (highest >= count && !t.glyf.present())
        return Damaged(why, cap, "its character map names glyphs it does not have");
    if (t.glyf.present()) {
        if (!t.loca.present()) return Damaged(why, cap, "it has no glyph index (loca)");
        return CheckTrueTypeGlyphs(f, t, count, height, why, cap);
    }
    return CheckCffOutlines(f, t, count, highest, height, why, cap);
}
