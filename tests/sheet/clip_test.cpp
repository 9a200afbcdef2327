// Clips without the driver: the frames' count, moments and lengths, and the one palette a GIF is made with.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "sheet/clip.h"
#include "sheet/clip_encode.h"
#include "sheet/quantize.h"

namespace {

TEST(ClipFrames, CountsAndLengthsAddUpToTheClip) {
    struct Case {
        float seconds;
        int fps;
        int frames, millis, centis;  // the whole clip's
    } cases[] = {
        {3.0f, 30, 90, 3000, 300},  // 30 fps plays in 3.00 s, its delays 3, 3, 4, 3, 3, 4...
        {20.0f, 60, 1200, 20000, 2000},
        {0.5f, 7, 4, 571, 57},  // 3.5 frames round to 4, shown for their own length
        {0.01f, 1, 1, 1000, 100},  // never fewer than one frame
        {1.0f, 1, 1, 1000, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.fps);
        const int n = ClipFrameCount(c.seconds, c.fps);
        EXPECT_EQ(n, c.frames);
        EXPECT_EQ(ClipFrameMillis(n, c.fps), c.millis);
        int centis = 0;
        for (int k = 0; k < n; k++) {
            const int d = ClipFrameCentis(k, c.fps);
            EXPECT_GE(d, 100 / c.fps);
            EXPECT_LE(d, (100 + c.fps - 1) / c.fps);
            centis += d;
        }
        EXPECT_EQ(centis, c.centis);
    }
    EXPECT_EQ(ClipFrameTime(2.0f, 15, 30), 2.5f);
}

// RGB pixels from a list of colours, each repeated `times`.
std::vector<unsigned char> Pixels(const std::vector<unsigned> &colours, int times) {
    std::vector<unsigned char> px;
    for (unsigned c : colours)
        for (int i = 0; i < times; i++) px.insert(px.end(), {(unsigned char)(c >> 16), (unsigned char)(c >> 8),
                                                            (unsigned char)c});
    return px;
}

struct Error {
    double mean;
    int worst;
};

// Quantizes `px` with a palette of at most `most` colours made from the pixels themselves.
Error Quantize(const std::vector<unsigned char> &px, int most, Palette *palette) {
    ColourCounts counts;
    const size_t n = px.size() / 3;
    CountColours(&counts, px.data(), n);
    MakePalette(counts, most, palette);
    PaletteMap map;
    StartPaletteMap(&map, palette);
    std::vector<unsigned char> index(n);
    MapToPalette(&map, px.data(), n, index.data());
    Error e = {0.0, 0};
    for (size_t i = 0; i < n; i++)
        for (int c = 0; c < 3; c++) {
            const int d = abs(palette->rgb[index[i]][c] - px[3 * i + c]);
            e.mean += d;
            if (d > e.worst) e.worst = d;
        }
    e.mean /= (double)px.size();
    return e;
}

// A clip's frame within its format and within the memory a laptop can spare, or refused with one line naming it.
TEST(ClipFrames, TooLargeAClipIsRefusedNamingItsSize) {
    struct Case {
        ClipFormat format;
        int w, h;
        const char *said;  // empty: allowed
    } cases[] = {
        {ClipFormat::WebP, 1304, 1892, ""},  // every variant at radius 30
        {ClipFormat::WebP, 1924, 2786, ""},  // radius 45
        {ClipFormat::WebP, 2556, 3710, "a frame of 2556 x 3710 pixels is too large for a WebP clip (at most 6.5 million"},
        {ClipFormat::WebP, 5112, 7420, "a frame of 5112 x 7420 pixels is too large for a WebP clip"},
        {ClipFormat::Gif, 2556, 3710, ""},
        {ClipFormat::Gif, 5112, 7420, "a frame of 5112 x 7420 pixels is too large for a GIF clip (at most 18.0 million"},
        {ClipFormat::WebP, 16384, 10, "a frame of 16384 x 10 pixels is larger than a WebP can hold (16383 pixels a side)"},
        {ClipFormat::Gif, 10, 65536, "larger than a GIF can hold (65535 pixels a side)"},
    };
    for (const Case &c : cases) {
        char why[512] = "";
        const bool allowed = ClipSizeAllowed(c.format, "out/x.clip", c.w, c.h, why, sizeof why);
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + ": " + why);
        EXPECT_EQ(allowed, c.said[0] == 0);
        if (!allowed) {
            EXPECT_EQ(std::string(why).rfind("cannot make 'out/x.clip': ", 0), 0u);
            EXPECT_NE(std::string(why).find(c.said), std::string::npos);
            EXPECT_EQ(std::string(why).find('\n'), std::string::npos);
        }
    }
}

TEST(Palette, KeepsFewColoursExactlyAndBoundsTheErrorOfMany) {
    Palette p;
    // Flat colours, fewer than the palette holds: each kept as it is.
    std::vector<unsigned> few;
    for (unsigned i = 0; i < 200; i++) few.push_back(i * 0x010305u + 0x0e0c14u);
    Error e = Quantize(Pixels(few, 3), 255, &p);
    EXPECT_EQ(p.count, 200);
    EXPECT_EQ(e.worst, 0);

    // One colour: one entry.
    e = Quantize(Pixels({0x0e0c14u}, 1000), 255, &p);
    EXPECT_EQ(p.count, 1);
    EXPECT_EQ(e.worst, 0);

    // A background with anti-aliased edges towards a few inks: 4096 colours, most pixels the background.
    std::vector<unsigned char> edges = Pixels({0x0e0c14u}, 200000);
    const unsigned inks[] = {0xe8b84au, 0x6a3fa0u, 0xf0f0ffu, 0xff3c3cu};
    for (unsigned ink : inks)
        for (int a = 0; a < 1024; a++) {
            unsigned char c[3];
            for (int k = 0; k < 3; k++) {
                const int from = (0x0e0c14 >> (16 - 8 * k)) & 255, to = (int)(ink >> (16 - 8 * k)) & 255;
                c[k] = (unsigned char)(from + (to - from) * a / 1023);
            }
            for (int i = 0; i < 10; i++) edges.insert(edges.end(), c, c + 3);
        }
    e = Quantize(edges, 255, &p);
    EXPECT_EQ(p.count, 255);
    EXPECT_LT(e.mean, 0.5);
    EXPECT_LE(e.worst, 12);

    // Every colour of a cube, evenly: the worst case for one palette, still within a bound.
    std::vector<unsigned> cube;
    for (unsigned r = 0; r < 256; r += 8)
        for (unsigned g = 0; g < 256; g += 8)
            for (unsigned b = 0; b < 256; b += 8) cube.push_back(r << 16 | g << 8 | b);
    e = Quantize(Pixels(cube, 1), 255, &p);
    EXPECT_LT(e.mean, 16.0);
    EXPECT_LE(e.worst, 64);
}

}  // namespace
