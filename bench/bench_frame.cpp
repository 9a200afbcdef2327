// The picker's frame in a real window at the heaviest scroll position, side by side with the least raylib can
// spend on the same picture.
//
// program: PickerFrame as the tool runs it. "issue" is the time until EndDrawing is entered (layout, our
//          drawings, raylib filling its batches and the flushes a scissor change forces); "frame" adds
//          EndDrawing (the last flush, the swap, the input poll). No frame pacing here: SetTargetFPS is not called.
// replay:  the raylib calls one program frame made, recorded once with their final arguments and replayed
//          straight into raylib. Nothing is computed, so its issue time is the floor for that picture.
//
// Both pass through the same recorder (frame_recorder.cpp), which stamps EndDrawing's entry. Before measuring,
// the picker's very first frame (nothing rejected, scrolled to the top) is recorded into first_frame.calls in
// the working directory, for the start-up probe that replays it.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <algorithm>

#include "app/catalogue.h"
#include "app/picker.h"
#include "call_stream.h"
#include "frame_recorder.h"
#include "raylib.h"

// ---------------------------------------------------------------------------------------------------------
// The heaviest scroll position
// ---------------------------------------------------------------------------------------------------------

// Slots rejected before the run so the chip row is busy too: the first variant of every family, and the ninth
// of BladeLegend and of Constellation, a full row of eight when every family is in.
static const int kRejected[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {3, 8}, {4, 8}};

struct Load {
    int drawn;   // previews and chips whose drawing runs (their section is not skipped)
    int inView;  // of those, the ones whose disc reaches into the scroll band
};

static bool InBand(int cy, int radius) { return cy + radius > BAND_TOP && cy - radius < SCREEN_H; }

// What the frame draws at scroll offset `scrollY`, by the rules the picker paints by.
static Load LoadAt(const Layout &L, int scrollY) {
    Load load = {0, 0};
    for (int s = 0; s < SKIN_COUNT; s++) {
        const int sy = L.top[s] - scrollY;
        if (sy + L.height[s] < BAND_TOP || sy > SCREEN_H) continue;
        load.drawn += L.count[s];
        for (int k = 0; k < L.count[s]; k++) load.inView += InBand(sy + 66 + 100 * (k / 4), 48);
    }
    const int ry = L.top[SKIN_COUNT] - scrollY;
    if (!(ry + L.rejectedHeight < BAND_TOP || ry > SCREEN_H)) {
        load.drawn += L.rejected;
        for (int d = 0; d < L.rejected; d++) load.inView += InBand(ry + 60 + 70 * (d / 8), 32);
    }
    return load;
}

// The first offset with the most drawings run, ties going to the most in view.
static int HeaviestScroll(const Layout &L, Load *best) {
    int at = 0;
    *best = LoadAt(L, 0);
    for (int y = 1; y <= L.maxScroll; y++) {
        const Load l = LoadAt(L, y);
        if (l.drawn > best->drawn || (l.drawn == best->drawn && l.inView > best->inView)) {
            *best = l;
            at = y;
        }
    }
    return at;
}

// ---------------------------------------------------------------------------------------------------------
// Measuring
// ---------------------------------------------------------------------------------------------------------

struct Samples {
    double *issue;
    double *frame;
    int n;
};

static double Median(const double *v, int n) {
    static double tmp[1 << 16];
    memcpy(tmp, v, sizeof(double) * n);
    std::sort(tmp, tmp + n);
    return n % 2 ? tmp[n / 2] : 0.5 * (tmp[n / 2 - 1] + tmp[n / 2]);
}

static void TimeProgramFrame(PickerState *st, Samples *s) {
    const double t0 = NowMs();
    PickerFrame(st);
    const double t1 = NowMs();
    s->issue[s->n] = endDrawingEntered - t0;
    s->frame[s->n] = t1 - t0;
    s->n++;
}

static void TimeReplayFrame(const CallStream &calls, Samples *s) {
    const double t0 = NowMs();
    Replay(calls);
    const double t1 = NowMs();
    s->issue[s->n] = endDrawingEntered - t0;
    s->frame[s->n] = t1 - t0;
    s->n++;
}

// One program frame with its raylib calls recorded; false if they did not all fit.
static bool RecordFrame(PickerState *st, CallStream *into) {
    recordInto = into;
    PickerFrame(st);
    recordInto = nullptr;
    return !into->overflowed && into->length > 0 && into->entry[into->length - 1].op == Op::EndDrawing;
}

constexpr int MAX_SAMPLES = 1 << 15;
static double sampleStore[6][MAX_SAMPLES];

int main(int argc, char **argv) {
    const int batches = argc > 1 ? atoi(argv[1]) : 40;
    const int perBatch = argc > 2 ? atoi(argv[2]) : 10;
    if (batches < 1 || perBatch < 1 || batches * perBatch > MAX_SAMPLES) {
        fprintf(stderr, "usage: bench_frame [batches] [frames per batch]\n");
        return 2;
    }

    LoadSkinData();
    totalVariants = CountVariants(fns);

    SetTraceLogLevel(LOG_WARNING);
    InitWindow(SCREEN_W, SCREEN_H, "Skin Design Picker — click a preview to reject it");
    if (!IsWindowReady()) {
        fprintf(stderr, "bench_frame: could not open a window (no display?)\n");
        return 1;
    }
    static PickerState st;
    InitPicker(&st, fns);

    // The frame a fresh start shows first: nothing rejected, at the top.
    static CallStream firstFrame;
    if (!RecordFrame(&st, &firstFrame) || !SaveStream(firstFrame, "first_frame.calls")) {
        fprintf(stderr, "bench_frame: could not record the first frame into first_frame.calls\n");
        return 1;
    }

    for (const auto &sv : kRejected)
        if (fns[sv[0]][sv[1]]) bad[sv[0]][sv[1]] = 1;
    Layout L;
    ComputeLayout(fns, bad, &L);
    Load load;
    const int scrollY = HeaviestScroll(L, &load);
    st.scrollY = scrollY;
    for (int k = 0; k < 30; k++) PickerFrame(&st);  // warm up: caches, the driver's first compiles

    static CallStream heavy;
    if (!RecordFrame(&st, &heavy)) {
        fprintf(stderr, "bench_frame: the recorded frame is incomplete\n");
        return 1;
    }
    if (st.scrollY != scrollY) {
        fprintf(stderr, "bench_frame: the scroll offset moved during the run (%d, not %d)\n", st.scrollY, scrollY);
        return 1;
    }

    // An empty frame, cleared and presented: what any frame in this window costs before anything is drawn.
    static CallStream empty;
    Append(&empty, Op::BeginDrawing);
    if (Entry *e = Append(&empty, Op::ClearBackground)) e->c[0] = {14, 12, 20, 255};
    Append(&empty, Op::EndDrawing);

    // Batches of program, replay and empty frames take turns, the order rotating every round, so drift and
    // noise from the other processes on the machine fall on all three.
    Samples prog = {sampleStore[0], sampleStore[1], 0};
    Samples rep = {sampleStore[2], sampleStore[3], 0};
    Samples none = {sampleStore[4], sampleStore[5], 0};
    for (int b = 0; b < batches; b++) {
        for (int j = 0; j < 3; j++) {
            const int which = (b + j) % 3;
            for (int k = 0; k < perBatch; k++) {
                if (which == 0) TimeProgramFrame(&st, &prog);
                else if (which == 1) TimeReplayFrame(heavy, &rep);
                else TimeReplayFrame(empty, &none);
            }
        }
    }
    CloseWindow();

    int ops[(int)Op::Count] = {};
    for (int k = 0; k < heavy.length; k++) ops[(int)heavy.entry[k].op]++;

    int mostInView = 0, mostInViewAt = 0;
    for (int y = 0; y <= L.maxScroll; y++) {
        const Load l = LoadAt(L, y);
        if (l.inView > mostInView) mostInView = l.inView, mostInViewAt = y;
    }
    printf("frame at the heaviest position: scrollY %d of %d; %d drawings run (%d previews' and chips' discs in view)"
           ", %d rejected, %d variants registered; the most discs in view anywhere: %d, at scrollY %d\n",
           scrollY, L.maxScroll, load.drawn, load.inView, L.rejected, totalVariants, mostInView, mostInViewAt);
    printf("raylib calls in one frame: %d (", heavy.length);
    bool first = true;
    for (int k = 0; k < (int)Op::Count; k++)
        if (ops[k]) {
            printf("%s%s %d", first ? "" : ", ", opName[k], ops[k]);
            first = false;
        }
    printf(")\n");

    const double pi = Median(prog.issue, prog.n), pf = Median(prog.frame, prog.n);
    const double ri = Median(rep.issue, rep.n), rf = Median(rep.frame, rep.n);
    printf("%d frames each, in %d interleaved batches; medians in ms\n", prog.n, batches);
    printf("  %-28s %9s %9s\n", "", "issue", "frame");
    printf("  %-28s %9.3f %9.3f\n", "program (b)", pi, pf);
    printf("  %-28s %9.3f %9.3f\n", "replay, the floor (c)", ri, rf);
    printf("  %-28s %9.3f %9.3f\n", "ratio program / replay", pi / ri, pf / rf);
    printf("  %-28s %9.3f %9.3f\n", "empty frame (clear, present)", Median(none.issue, none.n),
           Median(none.frame, none.n));
    return 0;
}
