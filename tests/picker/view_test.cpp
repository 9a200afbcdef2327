// The picture scaled into the window: scale and offset per window size, the start-up size per monitor, the
// scissor in window pixels, and the frame at other scales (same picture, pointer mapped back).
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "catalogue/catalogue.h"
#include "picker/picker.h"
#include "picker/view.h"
#include "drawcheck.h"
#include "standin.h"
#include "workdir.h"

TEST(View, FitsThePictureUniformlyAndCentred) {
    struct Case {
        const char *what;
        int w, h;
        float scale;
        int ox, oy;
    } cases[] = {
        {"the picture's own size", 1500, 860, 1.0f, 0, 0},
        {"opened on a 1366 x 768 monitor", 1205, 691, 1205.0f / 1500.0f, 0, 0},
        {"opened on a 1280 x 720 monitor", 1130, 648, 1130.0f / 1500.0f, 0, 0},
        {"half size", 750, 430, 0.5f, 0, 0},
        {"narrower: bars above and below", 1000, 860, 1000.0f / 1500.0f, 0, 143},
        {"taller at full width: 1:1 with bars", 1500, 1000, 1.0f, 0, 70},
        {"wider at full height: 1:1 with bars", 1600, 860, 1.0f, 50, 0},
        {"larger both ways: it grows", 1920, 1080, 1080.0f / 860.0f, 18, 0},
        {"twice the size", 3000, 1720, 2.0f, 0, 0},
    };
    for (const Case &c : cases) {
        const View v = FitView(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.what;
        EXPECT_EQ(v.offsetX, c.ox) << c.what;
        EXPECT_EQ(v.offsetY, c.oy) << c.what;
        EXPECT_EQ(IsPlainView(v), c.w == 1500 && c.h == 860) << c.what;
        // The whole picture inside the window.
        const PixelRect r = ViewRect(v, 0, 0, SCREEN_W, SCREEN_H);
        EXPECT_GE(r.x, 0) << c.what;
        EXPECT_GE(r.y, 0) << c.what;
        EXPECT_LE(r.x + r.width, c.w) << c.what;
        EXPECT_LE(r.y + r.height, c.h) << c.what;
    }
}

TEST(View, AWindowWithNoAreaStillGivesAUsableScale) {
    for (const View v : {FitView(0, 0), FitView(-5, 860), FitView(1500, 0)}) {
        EXPECT_GT(v.scale, 0.0f);
        EXPECT_GT(1.0f / v.scale, 0.0f);  // finite: the pointer's scale is its inverse
    }
}

TEST(View, OpensSmallerOnlyWhereTheMonitorIsTooSmall) {
    struct Case {
        const char *what;
        int mw, mh, w, h;
    } cases[] = {
        {"a full HD monitor", 1920, 1080, 1500, 860},
        {"a 4K monitor: never larger", 3840, 2160, 1500, 860},
        {"just large enough (95 % of 1579 is 1500, 90 % of 956 is 860)", 1579, 956, 1500, 860},
        {"one pixel too narrow", 1578, 956, 1499, 859},
        {"a 1366 x 768 laptop: the height decides", 1366, 768, 1205, 691},
        {"a 1280 x 720 screen", 1280, 720, 1130, 648},
        {"a 5:4 monitor: the width decides", 1280, 1024, 1216, 697},
        {"a monitor of unknown size", 0, 0, 1500, 860},
    };
    for (const Case &c : cases) {
        const WindowSize s = StartWindowSize(c.mw, c.mh);
        EXPECT_EQ(s.width, c.w) << c.what;
        EXPECT_EQ(s.height, c.h) << c.what;
        // The window opened at that size shows the picture without a bar wider than a pixel.
        const PixelRect r = ViewRect(FitView(s.width, s.height), 0, 0, SCREEN_W, SCREEN_H);
        EXPECT_LE(s.width - r.width, 1) << c.what;
        EXPECT_LE(s.height - r.height, 1) << c.what;
    }
}

TEST(View, StartSizeFollowsTheDisplaysScaleWhereItFits) {
    struct Case {
        const char *what;
        int mw, mh;
        float scale;
        int w, h;
    } cases[] = {
        {"100 %: today's window", 1920, 1080, 1.0f, 1500, 860},
        {"a 125 % full HD laptop: as large as fits", 1920, 1080, 1.25f, 1695, 972},
        {"150 % on full HD: the same", 1920, 1080, 1.5f, 1695, 972},
        {"200 % on full HD: the same", 1920, 1080, 2.0f, 1695, 972},
        {"a 150 % 4K monitor", 3840, 2160, 1.5f, 2250, 1290},
        {"a 200 % 4K monitor: twice today's", 3840, 2160, 2.0f, 3000, 1720},
        {"300 % on 4K: the height decides", 3840, 2160, 3.0f, 3390, 1944},
        {"a 16:10 laptop at 175 %", 2880, 1800, 1.75f, 2625, 1505},
        {"110 %: to the nearest pixel", 1920, 1080, 1.1f, 1650, 946},
        {"asked for half size", 1366, 768, 0.5f, 750, 430},
        {"a monitor of unknown size at 200 %", 0, 0, 2.0f, 3000, 1720},
    };
    for (const Case &c : cases) {
        const WindowSize s = StartWindowSize(c.mw, c.mh, c.scale);
        EXPECT_EQ(s.width, c.w) << c.what;
        EXPECT_EQ(s.height, c.h) << c.what;
    }
}

TEST(View, ANewScaleResizesTheWindowInProportion) {
    struct Case {
        const char *what;
        int w, h;
        float from, to;
        int mw, mh;
        int wantW, wantH;
    } cases[] = {
        {"to a 200 % 4K monitor", 1500, 860, 1.0f, 2.0f, 3840, 2160, 3000, 1720},
        {"back to a 100 % monitor", 3000, 1720, 2.0f, 1.0f, 1920, 1080, 1500, 860},
        {"the user's own shape is kept", 1000, 700, 1.0f, 1.5f, 3840, 2160, 1500, 1050},
        {"too large for the monitor: as large as fits", 1000, 700, 1.0f, 2.0f, 1920, 1080, 1695, 972},
        {"from 200 % to 150 %, to the nearest pixel", 1695, 972, 2.0f, 1.5f, 1920, 1080, 1271, 729},
    };
    for (const Case &c : cases) {
        const WindowSize s = RescaledWindowSize(c.w, c.h, c.from, c.to, c.mw, c.mh);
        EXPECT_EQ(s.width, c.wantW) << c.what;
        EXPECT_EQ(s.height, c.wantH) << c.what;
    }
}

// The window opens at the scale given and follows the display's scale only when it changes.
TEST(View, TheWindowOpensAtTheScaleAndFollowsItsChanges) {
    Input() = ScriptedInput();
    Input().monitorW = 3840;
    Input().monitorH = 2160;
    Input().monitorAt = {0, 0};
    FitWindowToMonitor(2.0f);
    EXPECT_EQ(GetScreenWidth(), 3000);
    EXPECT_EQ(GetScreenHeight(), 1720);
    EXPECT_EQ(Input().windowX, 420);
    EXPECT_EQ(Input().windowY, 220);
    EXPECT_FALSE(Input().hidden);

    SetWindowSize(2000, 1200);  // the user's own size
    ClearCalls();
    FollowDisplayScale(2.0f);
    EXPECT_TRUE(Calls().empty()) << "the same scale: nothing is done";
    EXPECT_EQ(GetScreenWidth(), 2000);

    FollowDisplayScale(1.0f);  // moved to a 100 % monitor
    EXPECT_EQ(GetScreenWidth(), 1000);
    EXPECT_EQ(GetScreenHeight(), 600);
    FollowDisplayScale(1.0f);
    EXPECT_EQ(GetScreenWidth(), 1000);
    Input() = ScriptedInput();
}

TEST(View, ScissorRectangleFollowsTheScale) {
    struct Case {
        const char *what;
        int w, h;
        PixelRect band;  // the scroll band (0, 56, 1500, 804) in window pixels
    } cases[] = {
        {"1:1 is the picture's own", 1500, 860, {0, 56, 1500, 804}},
        {"half size", 750, 430, {0, 28, 750, 402}},
        {"with bars above and below", 1000, 860, {0, 143 + 37, 1000, 573 - 37}},
        {"an edge on a fraction rounds to the nearest pixel", 1205, 691, {0, 45, 1205, 646}},
        {"grown, with bars at the sides", 1920, 1080, {18, 70, 1884, 1010}},
    };
    for (const Case &c : cases) {
        const PixelRect r = ViewRect(FitView(c.w, c.h), 0, BAND_TOP, SCREEN_W, 804);
        EXPECT_EQ(r.x, c.band.x) << c.what;
        EXPECT_EQ(r.y, c.band.y) << c.what;
        EXPECT_EQ(r.width, c.band.width) << c.what;
        EXPECT_EQ(r.height, c.band.height) << c.what;
    }
}

TEST(View, StartUpShrinksAndCentresTheWindowOnlyOnASmallMonitor) {
    struct Case {
        const char *what;
        int mw, mh;
        Vector2 at;
        int w, h, x, y;
    } cases[] = {
        {"large monitor: left where it opened", 1920, 1080, {0, 0}, 1500, 860, -1, -1},
        {"1366 x 768: shrunk and centred", 1366, 768, {0, 0}, 1205, 691, 80, 38},
        {"a second monitor to the right", 1280, 720, {1920, 0}, 1130, 648, 1920 + 75, 36},
    };
    for (const Case &c : cases) {
        Input() = ScriptedInput();
        Input().monitorW = c.mw;
        Input().monitorH = c.mh;
        Input().monitorAt = c.at;
        Input().windowX = Input().windowY = -1;
        FitWindowToMonitor();
        EXPECT_EQ(GetScreenWidth(), c.w) << c.what;
        EXPECT_EQ(GetScreenHeight(), c.h) << c.what;
        EXPECT_EQ(Input().windowX, c.x) << c.what;
        EXPECT_EQ(Input().windowY, c.y) << c.what;
        EXPECT_FALSE(Input().hidden) << c.what;
        EXPECT_GT(Input().minW, 0) << c.what;
    }
    Input() = ScriptedInput();
}

namespace {

// A stand-in drawing that leaves one ring the tests can find.
void Marker(float cx, float cy, float r, float) { DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4}); }

// The full catalogue's shape, with a long description on the last preview of the first row so its tooltip
// meets the right-hand clamp.
class ScaledPicker : public InWorkDir {
protected:
    void SetUp() override {
        InWorkDir::SetUp();
        Input() = ScriptedInput();
        const int counts[SKIN_COUNT] = {8, 8, 8, 16, 10, 9};
        for (int s = 0; s < SKIN_COUNT; s++)
            for (int v = 0; v < counts[s]; v++) table_[s][v] = Marker;
        InitPicker(&st_, table_);
        totalVariants = CountVariants(table_);
        strcpy(varMeta[0][3].description, std::string(119, 'x').c_str());
        strcpy(varMeta[0][0].label, "Clock");
    }
    void TearDown() override {
        Input() = ScriptedInput();
        FollowWindow();  // back to 1:1 for the tests that follow
        InWorkDir::TearDown();
    }
    // One frame in a window of w x h, the pointer at the window position where picture point (px, py) shows.
    std::vector<Call> FrameAt(int w, int h, float px, float py, bool press = false) {
        Input().screenW = w;
        Input().screenH = h;
        const View v = FitView(w, h);
        Input().mouse = {(float)v.offsetX + px * v.scale, (float)v.offsetY + py * v.scale};
        Input().leftPressed = press;
        FollowWindow();
        ClearCalls();
        PickerFrame(&st_);
        Input().leftPressed = false;
        return Calls();
    }
    static std::vector<Call> Without(const std::vector<Call> &calls, std::initializer_list<Op> ops) {
        std::vector<Call> out;
        for (const Call &c : calls) {
            bool drop = false;
            for (Op op : ops) drop |= c.op == op;
            if (!drop) out.push_back(c);
        }
        return out;
    }
    static bool IsText(const Call &c) { return c.op == Op::Text || c.op == Op::TextEx; }
    // The calls without text and without the boxes fitted to a text (a box and its outline right before it),
    // which follow the text's size in the window.
    static std::vector<Call> WithoutText(const std::vector<Call> &calls) {
        std::vector<Call> out;
        for (const Call &c : calls) {
            if (IsText(c)) {
                if (!out.empty() && out.back().op == Op::RectangleLines) out.pop_back();
                if (!out.empty() && out.back().op == Op::Rectangle) out.pop_back();
                continue;
            }
            out.push_back(c);
        }
        return out;
    }
    static std::vector<Call> TextsOf(const std::vector<Call> &calls) {
        std::vector<Call> out;
        for (const Call &c : calls)
            if (IsText(c)) out.push_back(c);
        return out;
    }
    static void ExpectSameCalls(const std::vector<Call> &got, const std::vector<Call> &want, const char *what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < got.size(); i++) {
            ASSERT_EQ(got[i].op, want[i].op) << what << ": call " << i << " " << OpName(got[i].op);
            ASSERT_EQ(got[i].n, want[i].n) << what << ": call " << i;
            for (int k = 0; k < got[i].n; k++) EXPECT_EQ(got[i].f[k], want[i].f[k]) << what << ": call " << i;
            for (int k = 0; k < got[i].ncol; k++) EXPECT_TRUE(SameColor(got[i].col[k], want[i].col[k])) << what;
            EXPECT_EQ(got[i].text, want[i].text) << what << ": call " << i;
        }
    }

    SkinDrawFn table_[SKIN_COUNT][VARIANT_SLOTS] = {};
    PickerState st_;
};

}  // namespace

TEST_F(ScaledPicker, AtThePicturesOwnSizeTheFrameIsUnchanged) {
    // The same frame without the view ever consulted, and with it following a 1500 x 860 window.
    Input().mouse = {1312, 122};
    ClearCalls();
    PickerFrame(&st_);
    const std::vector<Call> plain = Calls();
    InitPicker(&st_, table_);
    ExpectSameCalls(FrameAt(1500, 860, 1312, 122), plain, "1500 x 860");
    EXPECT_EQ(OfOp(plain, Op::RectangleLines).size(), 1u);  // the tooltip is in it
}

TEST_F(ScaledPicker, AtAnyScaleTheFramePaintsTheSamePictureThroughTheView) {
    Input().mouse = {1312, 122};  // on the first row's last preview: hover ring and a clamped tooltip
    ClearCalls();
    PickerFrame(&st_);
    const std::vector<Call> plain = Without(Calls(), {Op::BeginScissor, Op::EndScissor});
    const int sizes[][2] = {{1205, 691}, {1000, 860}, {750, 430}, {1920, 1080}, {1500, 1000}};
    for (const auto &size : sizes) {
        const std::string what = std::to_string(size[0]) + " x " + std::to_string(size[1]);
        const View v = FitView(size[0], size[1]);
        const PixelRect pic = ViewRect(v, 0, 0, SCREEN_W, SCREEN_H);
        const PixelRect band = ViewRect(v, 0, BAND_TOP, SCREEN_W, 804);
        InitPicker(&st_, table_);
        const std::vector<Call> calls = FrameAt(size[0], size[1], 1312, 122);

        // The view's own calls: the transform after the clear, the picture's clip, the band's clip and back.
        std::vector<Call> own;
        for (const Call &c : calls)
            if (c.op == Op::BeginMode2D || c.op == Op::EndMode2D || c.op == Op::BeginScissor || c.op == Op::EndScissor)
                own.push_back(c);
        ASSERT_EQ(own.size(), 6u) << what;
        EXPECT_EQ(calls[2].op, Op::BeginMode2D) << what;  // after BeginDrawing and ClearBackground
        const float camera[] = {(float)v.offsetX, (float)v.offsetY, 0, 0, 0, v.scale};
        for (int k = 0; k < 6; k++) EXPECT_EQ(own[0].f[k], camera[k]) << what << " camera " << k;
        const PixelRect clips[] = {pic, band, pic};
        for (int i = 0; i < 3; i++) {
            ASSERT_EQ(own[1 + i].op, Op::BeginScissor) << what;
            const float r[] = {(float)clips[i].x, (float)clips[i].y, (float)clips[i].width, (float)clips[i].height};
            for (int k = 0; k < 4; k++) EXPECT_EQ(own[1 + i].f[k], r[k]) << what << " clip " << i;
        }
        EXPECT_EQ(own[4].op, Op::EndScissor) << what;
        EXPECT_EQ(own[5].op, Op::EndMode2D) << what;
        EXPECT_EQ(calls[calls.size() - 2].op, Op::EndMode2D) << what;

        // Everything else exactly as at 1:1: the pointer reached the same preview and hovers it. Texts are
        // drawn at the window's own pixels: the same words in the same colours, in the same order.
        const std::vector<Call> rest =
            Without(calls, {Op::BeginMode2D, Op::EndMode2D, Op::BeginScissor, Op::EndScissor});
        ExpectSameCalls(WithoutText(rest), WithoutText(plain), what.c_str());
        const std::vector<Call> texts = TextsOf(rest), plainTexts = TextsOf(plain);
        ASSERT_EQ(texts.size(), plainTexts.size()) << what;
        for (size_t i = 0; i < texts.size(); i++) {
            EXPECT_EQ(texts[i].text, plainTexts[i].text) << what;
            EXPECT_TRUE(SameColor(texts[i].col[0], plainTexts[i].col[0])) << what << ": " << texts[i].text;
        }
    }
}

TEST_F(ScaledPicker, AClickLandsWhereTheWindowShowsAPreviewOrAChip) {
    const int sizes[][2] = {{1205, 691}, {1000, 860}, {1130, 648}, {1920, 1080}, {1600, 860}};
    for (const auto &size : sizes) {
        const std::string what = std::to_string(size[0]) + " x " + std::to_string(size[1]);
        memset(bad, 0, sizeof bad);
        InitPicker(&st_, table_);
        // The first preview: centre (367, 122), and one pixel inside its hit square's corner.
        FrameAt(size[0], size[1], 367, 122, true);
        EXPECT_EQ(bad[0][0], 1) << what;
        FrameAt(size[0], size[1], 367 - 47, 122 + 47, true);  // slot 1, moved up into the first place
        EXPECT_EQ(bad[0][1], 1) << what;
        // Scrolled to the bottom, the first chip sits at (367, 740).
        Input().wheel = -100;
        FrameAt(size[0], size[1], 10, 10);
        Input().wheel = 0;
        ASSERT_GT(st_.scrollY, 0) << what;
        FrameAt(size[0], size[1], 367, 740, true);
        EXPECT_EQ(bad[0][0], 0) << what;
        EXPECT_EQ(bad[0][1], 1) << what;
    }
}

TEST_F(ScaledPicker, ThePointerInABarReachesNothing) {
    // A 1000 x 860 window: bars of 143 pixels above and below the picture. In the lower bar, under the first
    // preview's column, the pointer is past the picture's bottom edge.
    Input().screenW = 1000;
    Input().screenH = 860;
    Input().mouse = {367.0f * 2 / 3, 860 - 20};
    Input().leftPressed = true;
    FollowWindow();
    ClearCalls();
    PickerFrame(&st_);
    EXPECT_GT(GetMousePosition().y, 860.0f);
    EXPECT_EQ(OfOp(Calls(), Op::CircleLines).size(), 0u);
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) EXPECT_EQ(bad[s][v], 0);
}

TEST(View, TextNeverShrinksBelowTheFontsOwnTenPixels) {
    struct Case {
        const char *what;
        int w, h;
        int sizes[5];  // window pixels of text at 11, 12, 13, 15 and 16
    } cases[] = {
        {"1:1", 1500, 860, {11, 12, 13, 15, 16}},
        {"0.75: the small sizes stay at 10", 1125, 645, {10, 10, 10, 11, 12}},
        {"half size", 750, 430, {10, 10, 10, 10, 10}},
        {"twice the size", 3000, 1720, {22, 24, 26, 30, 32}},
    };
    const int sizes[] = {11, 12, 13, 15, 16};
    for (const Case &c : cases)
        for (int i = 0; i < 5; i++) EXPECT_EQ(ViewTextSize(FitView(c.w, c.h), sizes[i]), c.sizes[i]) << c.what;
}

TEST(View, TextIsPlacedOnWholeWindowPixelsAndMeasuredAsDrawn) {
    struct Case {
        const char *what;
        int w, h;
    } cases[] = {{"1:1", 1500, 860}, {"0.75", 1125, 645}, {"bars above and below", 1000, 860}};
    for (const Case &c : cases) {
        Input() = ScriptedInput();
        Input().screenW = c.w;
        Input().screenH = c.h;
        FollowWindow();
        const View v = CurrentView();
        ClearCalls();
        ViewText("Chronovore Sands", 367 - 40, 774, 11, {170, 165, 190, 200});
        ASSERT_EQ(Calls().size(), 1u) << c.what;
        const Call t = Calls()[0];
        EXPECT_EQ(t.text, "Chronovore Sands") << c.what;
        const int px = ViewTextSize(v, 11);
        if (IsPlainView(v)) {
            // DrawText itself, as the frame calls it.
            EXPECT_EQ(t.op, Op::Text) << c.what;
            EXPECT_EQ(t.f[0], 327);
            EXPECT_EQ(t.f[1], 774);
            EXPECT_EQ(t.f[2], 11);
            EXPECT_EQ(ViewMeasureText("Chronovore Sands", 11), StandinTextWidth("Chronovore Sands", 11));
        } else {
            // Through the view the glyphs land on a whole pixel at px pixels a line.
            ASSERT_EQ(t.op, Op::TextEx) << c.what;
            const float wx = (float)v.offsetX + t.f[0] * v.scale, wy = (float)v.offsetY + t.f[1] * v.scale;
            EXPECT_NEAR(wx, roundf(wx), 1e-3f) << c.what;
            EXPECT_NEAR(wy, roundf(wy), 1e-3f) << c.what;
            EXPECT_NEAR(wx, (float)v.offsetX + 327 * v.scale, 0.5f) << c.what;
            EXPECT_NEAR(t.f[2] * v.scale, (float)px, 1e-3f) << c.what;
            EXPECT_NEAR(t.f[3] * v.scale, (float)(px / 10), 1e-3f) << c.what;
            // Measured as drawn: the width in picture pixels covers the window pixels the text takes.
            const int w = ViewMeasureText("Chronovore Sands", 11);
            EXPECT_GE((float)w * v.scale, (float)StandinTextWidth("Chronovore Sands", px)) << c.what;
            EXPECT_LT((float)(w - 1) * v.scale, (float)StandinTextWidth("Chronovore Sands", px)) << c.what;
        }
    }
    Input() = ScriptedInput();
    FollowWindow();
}

namespace {

// A text as the window shows it, in picture pixels: where it starts, how large its glyphs are in the window, and
// the box it sits on (the last box painted before it, none for the frame's own texts).
struct Placed {
    std::string text;
    float x, y, w, h;  // picture pixels
    int px;            // window pixels of a line; the size asked for at 1:1
    float wx, wy;      // the window position of its top-left corner
    const Call *box;
};

std::vector<Placed> PlaceTexts(const std::vector<Call> &calls, View v) {
    std::vector<Placed> out;
    const Call *box = nullptr;
    for (const Call &c : calls) {
        if (c.op == Op::Rectangle && (c.f[2] < SCREEN_W || c.f[3] < SCREEN_H)) box = &c;
        if (c.op != Op::Text && c.op != Op::TextEx) continue;
        Placed p;
        p.text = c.text;
        p.x = c.f[0];
        p.y = c.f[1];
        p.px = c.op == Op::Text ? (int)c.f[2] : (int)roundf(c.f[2] * v.scale);
        const float s = c.op == Op::Text ? 1.0f : v.scale;
        p.w = (float)StandinTextWidth(c.text.c_str(), p.px) / s;
        p.h = (float)p.px / s;
        p.wx = (float)v.offsetX + c.f[0] * v.scale;
        p.wy = (float)v.offsetY + c.f[1] * v.scale;
        p.box = box;
        out.push_back(p);
    }
    return out;
}

}  // namespace

// At the window sizes of small monitors and beyond 1:1, every text the frame and its overlays draw sits on whole
// window pixels at no less than the font's 10 pixels; a label stays centred under its drawing, and a box made to
// fit its text (tooltip, paused marker, the loupe's caption plate) still holds it. The help panel keeps its
// width, so only its height is held to its text here.
TEST_F(ScaledPicker, TextIsDrawnOnWholeWindowPixelsAndStaysInItsBox) {
    enum Scene { TooltipAtTheRightEdge, ChipsAndAChipsTooltip, LoupeWhilePaused, HelpPanel };
    const char *names[] = {"tooltip at the right edge", "chips and a chip's tooltip", "loupe while paused",
                           "help panel"};
    // Names as long as the shipped ones, so that a label measured at the wrong size shows off its centre.
    for (int s = 0; s < SKIN_COUNT; s++) {
        snprintf(skinMeta[s].name, sizeof skinMeta[s].name, "Constellation");
        for (int v = 0; v < VARIANT_SLOTS; v++) snprintf(varMeta[s][v].label, sizeof varMeta[s][v].label, "V%d", v);
    }
    strcpy(varMeta[0][0].description, "Hands that sweep a dial of sand, the hours falling through the glass");
    auto show = [this](Scene scene, int w, int h) {
        memset(bad, 0, sizeof bad);
        Input() = ScriptedInput();
        InitPicker(&st_, table_);
        switch (scene) {
        case TooltipAtTheRightEdge: return FrameAt(w, h, 1312, 122);
        case ChipsAndAChipsTooltip: {
            for (int v = 0; v < 8; v++) bad[3][v] = bad[4][v] = 1;  // two full chip rows
            Layout L;
            ComputeLayout(table_, bad, &L);
            Input().keyPressed[KEY_END] = true;
            FrameAt(w, h, 10, 10);
            Input().keyPressed[KEY_END] = false;
            return FrameAt(w, h, (float)ChipColumnX(7), (float)(L.top[SKIN_COUNT] - L.maxScroll + 60 + 70));
        }
        case LoupeWhilePaused:
            Input().keyPressed[KEY_P] = true;
            FrameAt(w, h, 10, 10);
            Input().keyPressed[KEY_P] = false;
            Input().keyDown[KEY_SPACE] = true;
            return FrameAt(w, h, 367, 122);
        case HelpPanel:
            Input().keyPressed[KEY_F1] = true;
            return FrameAt(w, h, 10, 10);
        }
        return std::vector<Call>();
    };
    struct Size {
        const char *what;
        int w, h;
    } sizes[] = {
        {"opened on a 1280 x 720 monitor", 1130, 648},
        {"opened on a 1366 x 768 monitor", 1205, 691},
        {"narrower: bars above and below", 1000, 860},
        {"larger both ways", 1920, 1080},
    };
    for (Scene scene : {TooltipAtTheRightEdge, ChipsAndAChipsTooltip, LoupeWhilePaused, HelpPanel}) {
        const std::vector<Call> plainCalls = show(scene, SCREEN_W, SCREEN_H);
        const std::vector<Placed> plain = PlaceTexts(plainCalls, FitView(SCREEN_W, SCREEN_H));
        ASSERT_GT(plain.size(), 3u) << names[scene];
        for (const Size &size : sizes) {
            const std::string what = std::string(names[scene]) + ", " + size.what;
            const View v = FitView(size.w, size.h);
            const std::vector<Call> calls = show(scene, size.w, size.h);
            const std::vector<Placed> texts = PlaceTexts(calls, v);
            ASSERT_EQ(texts.size(), plain.size()) << what;
            for (size_t i = 0; i < texts.size(); i++) {
                const Placed &t = texts[i], &p = plain[i];
                const std::string which = what + ": \"" + t.text.substr(0, 30) + "\"";
                ASSERT_EQ(t.text, p.text) << which;
                EXPECT_NEAR(t.wx, roundf(t.wx), 1e-3f) << which;
                EXPECT_NEAR(t.wy, roundf(t.wy), 1e-3f) << which;
                EXPECT_EQ(t.px, ViewTextSize(v, p.px)) << which;
                EXPECT_GE(t.px, 10) << which;
                if (!p.box && (p.px == 11 || p.px == 12)) {  // a preview's or a chip's label, under its drawing
                    EXPECT_NEAR(t.x + t.w / 2, p.x + p.w / 2, 2.0f) << which;
                }
                if (!t.box) continue;
                ASSERT_TRUE(p.box) << which;
                const float bx = t.box->f[0], by = t.box->f[1], bw = t.box->f[2], bh = t.box->f[3];
                EXPECT_GE(t.y, by) << which;
                EXPECT_LE(t.y + t.h, by + bh) << which;
                if (scene == HelpPanel) continue;
                EXPECT_GE(t.x, bx) << which;
                EXPECT_LE(t.x + t.w, bx + bw) << which;
                // Centred in its box at 1:1, centred in it here.
                if (fabsf(p.x + p.w / 2 - (p.box->f[0] + p.box->f[2] / 2)) <= 1.0f) {
                    EXPECT_NEAR(t.x + t.w / 2, bx + bw / 2, 2.0f) << which;
                }
            }
        }
    }
    Input() = ScriptedInput();
}
