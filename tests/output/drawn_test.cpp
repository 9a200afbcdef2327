// Pictures drawn by the real graphics driver in a hidden window: smooth edges that keep one-pixel lines' weight,
// bands that join without a seam, and clips decoded back and compared with the sheet of the same moment.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <webp/demux.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/catalogue.h"
#include "sheet/clip_file.h"
#include "sheet/render.h"
#include "sheet/sheet.h"
#include "raylib.h"

namespace {

// A hidden window for the renderer's own tests.
// A hidden window for the driver. A loaded X server now and then refuses one (the window's font is then never
// loaded, and the first text measured would read through nothing): it is asked again, a second apart, and a test
// that still has none stops at once with `ready` false.
struct HiddenWindow {
    bool ready = false;
    HiddenWindow() {
        SetTraceLogLevel(LOG_ERROR);
        for (int tries = 0; tries < 5 && !ready; tries++) {
            if (tries > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
            SetConfigFlags(FLAG_WINDOW_HIDDEN);
            InitWindow(320, 200, "drawn test");
            ready = IsWindowReady();
        }
    }
    ~HiddenWindow() {
        if (ready) CloseWindow();
    }
};

struct Rgb {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
};

bool Collect(void *to, int y0, int n, const unsigned char *rgb) {
    Rgb &p = *(Rgb *)to;
    memcpy(p.px.data() + (size_t)p.w * 3 * y0, rgb, (size_t)p.w * 3 * n);
    return true;
}

Rgb Render(int w, int h, int smooth, PaintPictureFn paint, const void *what, long bandPixels = 0) {
    Rgb out;
    out.w = w;
    out.h = h;
    out.px.assign((size_t)w * h * 3, 0);
    PictureRenderer r;
    EXPECT_TRUE(OpenPictureRenderer(w, h, smooth, &r, bandPixels));
    RenderPicture(&r, paint, what, Collect, &out);
    ClosePictureRenderer(&r);
    return out;
}

// The total of the red channel in units of full pixels: how much ink the picture holds.
double Ink(const Rgb &p) {
    double sum = 0;
    for (size_t i = 0; i < p.px.size(); i += 3) sum += p.px[i];
    return sum / 255.0;
}

void PaintLine(const void *what, int, int) {
    ClearBackground(BLACK);
    switch (*(const int *)what) {
    case 0: DrawLine(8, 20, 56, 20, WHITE); break;
    case 1: DrawLine(30, 6, 30, 58, WHITE); break;
    case 2: DrawCircleLines(32, 32, 20.0f, WHITE); break;
    case 3: DrawRectangleLines(10, 12, 40, 30, WHITE); break;
    case 4: DrawLineV({8.0f, 10.0f}, {50.0f, 52.0f}, WHITE); break;
    }
}

// Each picture pixel is the rounded mean of its block, the source read bottom row first, its alpha ignored, for
// every smoothness; a shrink into a wider picture leaves the bytes beside its columns alone.
TEST(Drawn, ShrinkingTakesTheRoundedMeanOfEachBlock) {
    const int w = 5, rows = 3, stride = (w + 2) * 3;
    for (int n = 1; n <= 4; n++) {
        std::vector<unsigned char> src((size_t)w * n * rows * n * 4);
        unsigned seed = 7u + (unsigned)n;
        for (unsigned char &b : src) b = (unsigned char)((seed = seed * 1103515245u + 12345u) >> 16);
        std::vector<unsigned char> dst((size_t)stride * rows, 0xAB);
        ShrinkBlocks(src.data(), w * n, n, w, rows, dst.data(), stride);
        for (int y = 0; y < rows; y++)
            for (int x = 0; x < w; x++)
                for (int c = 0; c < 3; c++) {
                    unsigned sum = 0;
                    for (int k = 0; k < n; k++)
                        for (int i = 0; i < n; i++)
                            sum += src[((size_t)((rows - 1 - y) * n + k) * w * n + (size_t)x * n + i) * 4 + c];
                    const unsigned want = (sum + (unsigned)(n * n) / 2) / (unsigned)(n * n);
                    ASSERT_EQ(dst[(size_t)y * stride + x * 3 + c], want) << "n " << n << " at " << x << "," << y;
                }
        for (int y = 0; y < rows; y++)
            for (int b = w * 3; b < stride; b++) ASSERT_EQ(dst[(size_t)y * stride + b], 0xAB) << "n " << n;
    }
}

TEST(Drawn, OnePixelLinesKeepTheirWeightWhenSmooth) {
    HiddenWindow window;
    ASSERT_TRUE(window.ready) << "no window for the driver";
    const char *names[] = {"horizontal line", "vertical line", "circle outline", "rectangle outline", "diagonal"};
    for (int shape = 0; shape < 5; shape++) {
        const double plain = Ink(Render(64, 64, 1, PaintLine, &shape));
        for (int smooth : {2, 3}) {
            SCOPED_TRACE(std::string(names[shape]) + " at smooth " + std::to_string(smooth));
            const double ink = Ink(Render(64, 64, smooth, PaintLine, &shape));
            EXPECT_GT(ink, 0.8 * plain);  // drawn one pixel wide at N times the size it would fade to 1/N
            EXPECT_LT(ink, 1.25 * plain);
        }
    }
}

void PaintWholeSheet(const void *what, int y0, int y1) {
    const SheetLayout &L = *(const SheetLayout *)what;
    PaintSheet(L, SheetSet::All, 1.5f, fns, bad, nullptr, nullptr, y0, y1);
}

// Pixels whose channels differ by more than `by` anywhere.
long Differing(const Rgb &a, const Rgb &b, int by) {
    long n = 0;
    for (size_t i = 0; i < a.px.size(); i += 3)
        for (int c = 0; c < 3; c++)
            if (abs(a.px[i + c] - b.px[i + c]) > by) {
                n++;
                break;
            }
    return n;
}

TEST(Drawn, BandsJoinWithoutASeam) {
    HiddenWindow window;
    ASSERT_TRUE(window.ready) << "no window for the driver";
    SheetLayout L;
    PlanSheet(SheetSet::All, 20, 1.5f, fns, bad, &L);
    for (int smooth : {1, 2}) {
        SCOPED_TRACE("smooth " + std::to_string(smooth));
        const Rgb whole = Render(L.width, L.height, smooth, PaintWholeSheet, &L);
        // bands of 61 rows: some cut through drawings, labels and headers
        const Rgb banded = Render(L.width, L.height, smooth, PaintWholeSheet, &L, (long)L.width * 61 * smooth * smooth);
        EXPECT_LE(Differing(whole, banded, 8), (long)whole.px.size() / 3 / 2000);
        EXPECT_GT(Ink(whole), 1000.0);
    }
}

// ---- clips decoded back ----------------------------------------------------------------------------------

struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/drawn_test.XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { (void)!system(("rm -rf '" + path + "'").c_str()); }
    std::string operator/(const char *name) const { return path + "/" + name; }
};

// Every frame of an animated WebP as RGB, with the times the frames end at.
std::vector<Rgb> DecodeWebp(const std::string &path, std::vector<int> *ends, int *loops) {
    std::vector<Rgb> frames;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return frames;
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
    WebPData data = {bytes.data(), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder *dec = WebPAnimDecoderNew(&data, &options);
    if (!dec) return frames;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(dec, &info);
    *loops = (int)info.loop_count;
    while (WebPAnimDecoderHasMoreFrames(dec)) {
        uint8_t *rgba;
        int end;
        if (!WebPAnimDecoderGetNext(dec, &rgba, &end)) break;
        Rgb p;
        p.w = (int)info.canvas_width;
        p.h = (int)info.canvas_height;
        p.px.resize((size_t)p.w * p.h * 3);
        for (size_t i = 0; i < (size_t)p.w * p.h; i++) memcpy(&p.px[3 * i], rgba + 4 * i, 3);
        frames.push_back(p);
        ends->push_back(end);
    }
    WebPAnimDecoderDelete(dec);
    return frames;
}

Rgb LoadPng(const std::string &path) {
    Image image = LoadImage(path.c_str());
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    Rgb p;
    p.w = image.width;
    p.h = image.height;
    p.px.assign((unsigned char *)image.data, (unsigned char *)image.data + (size_t)p.w * p.h * 3);
    UnloadImage(image);
    return p;
}

ClipRequest Request(const char *path, int smooth) {
    ClipRequest q = {};
    q.path = path;
    q.which = SheetSet::All;
    q.start = 1.0f;
    q.seconds = 0.3f;
    q.fps = 10;
    q.radius = 20;
    q.smooth = smooth;
    q.table = fns;
    return q;
}

TEST(Drawn, LosslessClipFramesAreTheSheetsOfTheirMoments) {
    TempDir dir;
    for (int smooth : {1, 2}) {
        SCOPED_TRACE("smooth " + std::to_string(smooth));
        const std::string clip = dir / "all.webp";
        ASSERT_EQ(WriteClipFile(Request(clip.c_str(), smooth)), 0);
        std::vector<int> ends;
        int loops = -1;
        const std::vector<Rgb> frames = DecodeWebp(clip, &ends, &loops);
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(ends, (std::vector<int>{100, 200, 300}));  // the last frame keeps its length
        EXPECT_EQ(loops, 0);                                 // forever
        for (int k = 0; k < 3; k++) {
            SCOPED_TRACE("frame " + std::to_string(k));
            const std::string png = dir / "sheet.png";
            ASSERT_EQ(WriteSheetFile(png.c_str(), SheetSet::All, 1.0f + (float)k / 10.0f, 20, smooth), 0);
            const Rgb sheet = LoadPng(png);
            ASSERT_EQ(sheet.w, frames[k].w);
            ASSERT_EQ(sheet.h, frames[k].h);
            EXPECT_EQ(Differing(sheet, frames[k], 0), 0);
        }
    }
}

// The GIF's frames, each laid over the ones before as a viewer shows them, and the frames' delays.
std::vector<Rgb> DecodeGif(const std::string &path, std::vector<int> *delays, bool *loops, std::string *version) {
    std::vector<Rgb> frames;
    int err = 0;
    char head[7] = {};
    FILE *f = fopen(path.c_str(), "rb");
    if (f && fread(head, 1, 6, f) == 6) *version = head;
    if (f) fclose(f);
    GifFileType *gif = DGifOpenFileName(path.c_str(), &err);
    if (!gif) return frames;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &err);
        return frames;
    }
    Rgb canvas;
    canvas.w = gif->SWidth;
    canvas.h = gif->SHeight;
    canvas.px.assign((size_t)canvas.w * canvas.h * 3, 0);
    *loops = false;
    for (int i = 0; i < gif->ImageCount; i++) {
        const SavedImage &im = gif->SavedImages[i];
        for (int e = 0; e < im.ExtensionBlockCount; e++)
            if (im.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE && im.ExtensionBlocks[e].ByteCount == 11 &&
                memcmp(im.ExtensionBlocks[e].Bytes, "NETSCAPE2.0", 11) == 0)
                *loops = true;
        GraphicsControlBlock gcb;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        delays->push_back(gcb.DelayTime);
        const ColorMapObject *map = im.ImageDesc.ColorMap ? im.ImageDesc.ColorMap : gif->SColorMap;
        for (int y = 0; y < im.ImageDesc.Height; y++)
            for (int x = 0; x < im.ImageDesc.Width; x++) {
                const int index = im.RasterBits[y * im.ImageDesc.Width + x];
                if (index == gcb.TransparentColor) continue;
                unsigned char *p = &canvas.px[3 * ((size_t)(im.ImageDesc.Top + y) * canvas.w + im.ImageDesc.Left + x)];
                p[0] = map->Colors[index].Red;
                p[1] = map->Colors[index].Green;
                p[2] = map->Colors[index].Blue;
            }
        frames.push_back(canvas);
    }
    DGifCloseFile(gif, &err);
    return frames;
}

TEST(Drawn, GifClipHasTheClipsFramesLengthAndColoursWithinABound) {
    TempDir dir;
    const std::string webp = dir / "all.webp", gif = dir / "all.gif";
    ClipRequest q = Request(webp.c_str(), 2);
    q.seconds = 1.0f;
    q.fps = 30;
    q.only = {3, {0, 2, 4}, {1, 3, 0}};
    q.radius = 30;
    ASSERT_EQ(WriteClipFile(q), 0);
    q.path = gif.c_str();
    ASSERT_EQ(WriteClipFile(q), 0);
    std::vector<int> ends, delays;
    int webpLoops = -1;
    bool gifLoops = false;
    std::string version;
    const std::vector<Rgb> exact = DecodeWebp(webp, &ends, &webpLoops);
    const std::vector<Rgb> gifFrames = DecodeGif(gif, &delays, &gifLoops, &version);
    ASSERT_EQ(exact.size(), 30u);
    ASSERT_EQ(gifFrames.size(), 30u);
    EXPECT_EQ(ends.back(), 1000);
    int total = 0;
    for (int d : delays) total += d;
    EXPECT_EQ(total, 100);  // a second in hundredths: the delays follow the running time
    EXPECT_TRUE(gifLoops);
    EXPECT_EQ(version, "GIF89a");
    // The palette's error: small on average, and no pixel far off.
    for (size_t k = 0; k < exact.size(); k += 7) {
        SCOPED_TRACE("frame " + std::to_string(k));
        double sum = 0;
        int worst = 0;
        for (size_t i = 0; i < exact[k].px.size(); i++) {
            const int d = abs(exact[k].px[i] - gifFrames[k].px[i]);
            sum += d;
            if (d > worst) worst = d;
        }
        EXPECT_LT(sum / (double)exact[k].px.size(), 1.0);
        EXPECT_LE(worst, 40);
    }
}

TEST(Drawn, AFailedClipLeavesNothing) {
    TempDir dir;
    ASSERT_EQ(mkdir((dir / "folder.gif").c_str(), 0755), 0);
    for (const std::string &path : {dir / "no-such-dir/a.webp", dir / "folder.gif"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(WriteClipFile(Request(path.c_str(), 1)), 1);
        EXPECT_EQ(access((path + ".tmp").c_str(), F_OK), -1);
    }
    EXPECT_EQ(system(("test \"$(ls -A '" + dir.path + "')\" = folder.gif").c_str()), 0);
}

// A file that appears at the clip's name while the clip is made is never written over; a temporary file left by a
// run that was killed is no longer in the way; a clip too large is refused before anything is drawn or written.
TEST(Drawn, AClipWritesOverNothingAndALeftoverIsNotInTheWay) {
    TempDir dir;
    const std::string clip = dir / "x.webp";
    {
        HiddenWindow window;
        ASSERT_TRUE(window.ready) << "no window for the driver";
        char why[4400] = "";
        ClipJob *job = StartClipJob(Request(clip.c_str(), 1), why, sizeof why);
        ASSERT_NE(job, nullptr) << why;
        FILE *theirs = fopen(clip.c_str(), "w");
        ASSERT_NE(theirs, nullptr);
        fputs("theirs", theirs);
        fclose(theirs);
        ClipProgress progress = ClipProgress::Working;
        while (progress == ClipProgress::Working) progress = ContinueClipJob(job, 100, true, why, sizeof why);
        EXPECT_EQ(progress, ClipProgress::Failed);
        EXPECT_NE(std::string(why).find("a file of that name appeared while it was being made"), std::string::npos)
            << why;
    }
    char kept[16] = "";
    FILE *f = fopen(clip.c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_NE(fgets(kept, sizeof kept, f), nullptr);
    fclose(f);
    EXPECT_STREQ(kept, "theirs");
    EXPECT_EQ(access((clip + ".tmp").c_str(), F_OK), -1);

    // Killed while writing: the leftover goes, the clip is written.
    const std::string fresh = dir / "fresh.gif";
    FILE *left = fopen((fresh + ".tmp").c_str(), "w");
    ASSERT_NE(left, nullptr);
    fputs("half a clip", left);
    fclose(left);
    EXPECT_EQ(WriteClipFile(Request(fresh.c_str(), 1)), 0);
    EXPECT_EQ(access((fresh + ".tmp").c_str(), F_OK), -1);
    std::vector<int> delays;
    bool loops = false;
    std::string version;
    EXPECT_EQ(DecodeGif(fresh, &delays, &loops, &version).size(), 3u);

    // Every variant at radius 120: 5112 x 7420 pixels a frame, refused at once.
    const std::string big = dir / "big.webp";
    ClipRequest q = Request(big.c_str(), 1);
    q.radius = 120;
    EXPECT_EQ(WriteClipFile(q), 1);
    EXPECT_EQ(access(big.c_str(), F_OK), -1);
    EXPECT_EQ(access((big + ".tmp").c_str(), F_OK), -1);
}

}  // namespace
