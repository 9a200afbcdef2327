// The picker's frame in a real window at the heaviest scroll position, side by side with the least raylib can
// spend on the same picture, with the program's allocator settings and with the C library's defaults.
//
// program: PickerFrame as the tool runs it. "issue" is the time until EndDrawing is entered (layout, our
//          drawings, raylib filling its batches and the flushes a scissor change forces); "frame" adds
//          EndDrawing (the last flush, the swap, the input poll). No frame pacing here: SetTargetFPS is not called.
// replay:  the raylib calls one program frame made, recorded once with their final arguments and replayed
//          straight into raylib. Nothing is computed, so its issue time is the floor for that picture.
// stock:   the same, in a process that leaves the allocator at the C library's defaults (SetUpAllocator is not
//          called), as the program ran before it set the allocator up.
//
// The allocator can be set up once per process and not undone, so every kind of frame runs in a process and a
// window of its own: this program starts itself once per kind ("worker") and drives them in turn through a pipe,
// one batch at a time, the order rotating every round, so drift and noise from the other processes on the
// machine fall on all of them; only one of them draws at any moment. Each worker reports its peak resident set
// when it quits. Afterwards the two program workers run with the 60 fps cap at scroll positions across the
// whole range, taking turns, and count the frames they present.
//
// Every frame passes through the recorder (frame_recorder.cpp), which stamps EndDrawing's entry. The first
// program worker records the picker's very first frame (nothing rejected, scrolled to the top) into
// first_frame.calls in the working directory, for the start-up probe that replays it, and the frame at the
// heaviest position into heavy_frame.calls, for the replay workers.
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "catalogue/catalogue.h"
#include "picker/picker.h"
#include "platform/allocator.h"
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
// Workers: one window each, driven by commands on descriptor 3, answering on descriptor 4
// ---------------------------------------------------------------------------------------------------------
//
//   frames N    N frames timed, one line each: "issue frame" in ms, then "used F C": the page faults the
//               process (all its threads) took during them and the processor time it used, in ms
//   empty N     the same for a frame that only clears and presents (replay workers)
//   pace Y S    with the 60 fps cap, scrolled to Y, for S seconds: "fps F" (program workers)
//   quit        "peak KB", the process's peak resident set, then the worker ends
//
// A worker is ready when it has answered "ready Y M" (program: the heaviest offset and the largest) or "ready".

static FILE *commands, *answers;

// Peak resident set of this process in kB, from the kernel's account; 0 if it cannot be read.
static long PeakResidentKb() {
    FILE *f = fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    fclose(f);
    return kb;
}

// Page faults and processor time (ms, user and system) of this process so far, all its threads.
struct Use {
    long faults;
    double cpu;
};
static Use UseSoFar() {
    rusage use;
    getrusage(RUSAGE_SELF, &use);
    return {use.ru_minflt + use.ru_majflt, (double)(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
                                               (double)(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-3};
}

static void TimeFrames(int n, void (*frame)(const void *), const void *arg) {
    static double issue[1 << 15], whole[1 << 15];
    n = std::min(n, 1 << 15);
    const Use before = UseSoFar();
    for (int k = 0; k < n; k++) {
        const double t0 = NowMs();
        frame(arg);
        const double t1 = NowMs();
        issue[k] = endDrawingEntered - t0;
        whole[k] = t1 - t0;
    }
    const Use after = UseSoFar();
    for (int k = 0; k < n; k++) fprintf(answers, "%.6f %.6f\n", issue[k], whole[k]);
    fprintf(answers, "used %ld %.3f\n", after.faults - before.faults, after.cpu - before.cpu);
    fflush(answers);
}

static void ProgramFrame(const void *st) { PickerFrame((PickerState *)st); }
static void ReplayFrame(const void *calls) { Replay(*(const CallStream *)calls); }

// One program frame with its raylib calls recorded; false if they did not all fit.
static bool RecordFrame(PickerState *st, CallStream *into) {
    recordInto = into;
    PickerFrame(st);
    recordInto = nullptr;
    return !into->overflowed && unrecordedCalls == 0 && into->length > 0 &&
           into->entry[into->length - 1].op == Op::EndDrawing;
}

// Opens the worker's window, side by side with the others on a wide screen so that none covers another.
static bool OpenWindow(int place) {
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(SCREEN_W, SCREEN_H, "Skin Design Picker — click a preview to reject it");
    if (!IsWindowReady()) {
        fprintf(stderr, "bench_frame: could not open a window (no display?)\n");
        return false;
    }
    SetWindowPosition(place * (SCREEN_W + 10), 0);
    return true;
}

// The picker at the heaviest position. The worker in place 0 also describes the frame ("say" lines) and leaves
// the recorded first and heavy frames in the working directory.
static int ProgramWorker(int place) {
    LoadSkinData();
    totalVariants = CountVariants(fns);
    if (!OpenWindow(place)) return 1;
    static PickerState st;
    InitPicker(&st, fns);

    // The frame a fresh start shows first: nothing rejected, at the top.
    static CallStream firstFrame;
    if (!RecordFrame(&st, &firstFrame) || (place == 0 && !SaveStream(firstFrame, "first_frame.calls"))) {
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
    if (!RecordFrame(&st, &heavy) || (place == 0 && !SaveStream(heavy, "heavy_frame.calls"))) {
        fprintf(stderr, "bench_frame: the recorded frame is incomplete\n");
        return 1;
    }
    if (st.scrollY != scrollY) {
        fprintf(stderr, "bench_frame: the scroll offset moved during the run (%d, not %d)\n", st.scrollY, scrollY);
        return 1;
    }

    if (place == 0) {
        int ops[(int)Op::Count] = {};
        for (int k = 0; k < heavy.length; k++) ops[(int)heavy.entry[k].op]++;
        int mostInView = 0, mostInViewAt = 0;
        for (int y = 0; y <= L.maxScroll; y++) {
            const Load l = LoadAt(L, y);
            if (l.inView > mostInView) mostInView = l.inView, mostInViewAt = y;
        }
        fprintf(answers,
                "say frame at the heaviest position: scrollY %d of %d; %d drawings run (%d previews' and chips' discs"
                " in view), %d rejected, %d variants registered; the most discs in view anywhere: %d, at scrollY %d\n",
                scrollY, L.maxScroll, load.drawn, load.inView, L.rejected, totalVariants, mostInView, mostInViewAt);
        fprintf(answers, "say raylib calls in one frame: %d (", heavy.length);
        bool first = true;
        for (int k = 0; k < (int)Op::Count; k++)
            if (ops[k]) {
                fprintf(answers, "%s%s %d", first ? "" : ", ", opName[k], ops[k]);
                first = false;
            }
        fprintf(answers, ")\n");
    }
    fprintf(answers, "ready %d %d\n", scrollY, L.maxScroll);
    fflush(answers);

    char cmd[64];
    while (fgets(cmd, sizeof cmd, commands)) {
        int n = 0, y = 0;
        double seconds = 0;
        if (sscanf(cmd, "frames %d", &n) == 1) {
            st.scrollY = scrollY;
            TimeFrames(n, ProgramFrame, &st);
        } else if (sscanf(cmd, "pace %d %lf", &y, &seconds) == 2) {
            SetTargetFPS(60);
            st.scrollY = y;
            PickerFrame(&st);  // the first frame at a new position starts the count
            const double t0 = NowMs();
            int frames = 0;
            double t = t0;
            while (t - t0 < seconds * 1000.0) {
                PickerFrame(&st);
                frames++;
                t = NowMs();
            }
            SetTargetFPS(0);
            fprintf(answers, "fps %.2f\n", frames * 1000.0 / (t - t0));
            fflush(answers);
        } else {
            break;
        }
    }
    CloseWindow();
    fprintf(answers, "peak %ld\n", PeakResidentKb());
    fflush(answers);
    return 0;
}

// The heavy frame's calls replayed, and an empty frame.
static int ReplayWorker(int place) {
    static CallStream heavy;
    if (!LoadStream(&heavy, "heavy_frame.calls")) {
        fprintf(stderr, "bench_frame: no heavy_frame.calls in the working directory\n");
        return 1;
    }
    if (!OpenWindow(place)) return 1;
    for (int k = 0; k < 30; k++) Replay(heavy);  // warm up as the program does

    // An empty frame, cleared and presented: what any frame in this window costs before anything is drawn.
    static CallStream empty;
    Append(&empty, Op::BeginDrawing);
    if (Entry *e = Append(&empty, Op::ClearBackground)) e->c[0] = {14, 12, 20, 255};
    Append(&empty, Op::EndDrawing);

    fprintf(answers, "ready\n");
    fflush(answers);
    char cmd[64];
    while (fgets(cmd, sizeof cmd, commands)) {
        int n = 0;
        if (sscanf(cmd, "frames %d", &n) == 1) TimeFrames(n, ReplayFrame, &heavy);
        else if (sscanf(cmd, "empty %d", &n) == 1) TimeFrames(n, ReplayFrame, &empty);
        else break;
    }
    CloseWindow();
    fprintf(answers, "peak %ld\n", PeakResidentKb());
    fflush(answers);
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// The coordinator
// ---------------------------------------------------------------------------------------------------------

struct Worker {
    const char *role;  // "program" or "replay"
    bool stock;        // the allocator left at the C library's defaults
    pid_t pid;
    FILE *to, *from;
    long peakKb;
};

static Worker workers[] = {
    {"program", false, 0, nullptr, nullptr, 0},
    {"program", true, 0, nullptr, nullptr, 0},
    {"replay", false, 0, nullptr, nullptr, 0},
    {"replay", true, 0, nullptr, nullptr, 0},
};
constexpr int WORKERS = sizeof workers / sizeof workers[0];

// Starts worker `w` (this program again, with its role) and waits for its "ready" line; the words after "ready"
// go to `readyArgs`. Lines starting with "say " are printed on the way.
static bool StartWorker(const char *self, int w, char *readyArgs, int size) {
    int down[2], up[2];
    if (pipe(down) != 0 || pipe(up) != 0) return false;
    fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        // Descriptors 3 and 4, whatever the pipes were given.
        const int in = dup(down[0]), out = dup(up[1]);
        dup2(in, 3);
        dup2(out, 4);
        for (int fd = 5; fd < 64; fd++) close(fd);
        char place[8];
        snprintf(place, sizeof place, "%d", w);
        execl(self, self, "--worker", workers[w].role, place, workers[w].stock ? "stock" : "set-up", (char *)nullptr);
        _exit(127);
    }
    close(down[0]);
    close(up[1]);
    workers[w].pid = pid;
    workers[w].to = fdopen(down[1], "w");
    workers[w].from = fdopen(up[0], "r");
    char line[1024];
    while (fgets(line, sizeof line, workers[w].from)) {
        if (strncmp(line, "say ", 4) == 0) {
            fputs(line + 4, stdout);
        } else if (strncmp(line, "ready", 5) == 0) {
            snprintf(readyArgs, size, "%s", line + 5);
            return true;
        }
    }
    return false;
}

struct Samples {
    double *issue;
    double *frame;
    int n;
    long faults;
    double cpu;
};

constexpr int MAX_SAMPLES = 1 << 15;
static double sampleStore[WORKERS + 1][2][MAX_SAMPLES];

// Sends `command` to worker `w` and reads the `n` timed frames it answers with.
static bool RunBatch(int w, const char *command, int n, Samples *s) {
    fprintf(workers[w].to, "%s %d\n", command, n);
    fflush(workers[w].to);
    for (int k = 0; k < n; k++) {
        if (fscanf(workers[w].from, "%lf %lf", &s->issue[s->n], &s->frame[s->n]) != 2) return false;
        s->n++;
    }
    long faults = 0;
    double cpu = 0;
    if (fscanf(workers[w].from, " used %ld %lf", &faults, &cpu) != 2) return false;
    s->faults += faults;
    s->cpu += cpu;
    return true;
}

static double Median(const double *v, int n) {
    static double tmp[MAX_SAMPLES];
    memcpy(tmp, v, sizeof(double) * n);
    std::sort(tmp, tmp + n);
    return n % 2 ? tmp[n / 2] : 0.5 * (tmp[n / 2 - 1] + tmp[n / 2]);
}

static double Mb(long kb) { return kb / 1024.0; }

static int Coordinate(const char *self, int batches, int perBatch, double paceSeconds) {
    signal(SIGPIPE, SIG_IGN);
    int heavyY = 0, maxScroll = 0;
    for (int w = 0; w < WORKERS; w++) {
        char args[1024] = "";
        if (!StartWorker(self, w, args, sizeof args)) {
            fprintf(stderr, "bench_frame: the %s worker%s did not start\n", workers[w].role,
                    workers[w].stock ? " with glibc's defaults" : "");
            return 1;
        }
        if (w == 0) sscanf(args, "%d %d", &heavyY, &maxScroll);
    }

    // A batch of each kind of frame in turn, the order rotating every round.
    struct Kind {
        const char *label;
        int worker;
        const char *command;
    };
    const Kind kinds[] = {
        {"program, shipped (b)", 0, "frames"},
        {"program, glibc's defaults", 1, "frames"},
        {"replay, program's settings (c)", 2, "frames"},
        {"replay, glibc's defaults (stock)", 3, "frames"},
        {"empty frame (clear, present)", 2, "empty"},
    };
    constexpr int KINDS = sizeof kinds / sizeof kinds[0];
    Samples s[KINDS];
    for (int k = 0; k < KINDS; k++) s[k] = {sampleStore[k][0], sampleStore[k][1], 0, 0, 0};
    for (int b = 0; b < batches; b++)
        for (int j = 0; j < KINDS; j++) {
            const int k = (b + j) % KINDS;
            if (!RunBatch(kinds[k].worker, kinds[k].command, perBatch, &s[k])) {
                fprintf(stderr, "bench_frame: %s: the worker stopped answering\n", kinds[k].label);
                return 1;
            }
        }

    // With the 60 fps cap: the top, eight steps down to the bottom, and the heaviest position.
    constexpr int STEPS = 8;
    int at[STEPS + 2];
    int positions = 0;
    for (int k = 0; k <= STEPS; k++) at[positions++] = maxScroll * k / STEPS;
    at[positions++] = heavyY;
    std::sort(at, at + positions);
    positions = (int)(std::unique(at, at + positions) - at);
    double fps[2][STEPS + 2];
    if (paceSeconds > 0)
        for (int p = 0; p < positions; p++)
            for (int j = 0; j < 2; j++) {
                const int w = (p + j) % 2;
                fprintf(workers[w].to, "pace %d %.3f\n", at[p], paceSeconds);
                fflush(workers[w].to);
                if (fscanf(workers[w].from, " fps %lf", &fps[w][p]) != 1) {
                    fprintf(stderr, "bench_frame: the %s worker stopped answering\n", workers[w].role);
                    return 1;
                }
            }

    for (int w = 0; w < WORKERS; w++) {
        fprintf(workers[w].to, "quit\n");
        fflush(workers[w].to);
        if (fscanf(workers[w].from, " peak %ld", &workers[w].peakKb) != 1) workers[w].peakKb = 0;
        int status = 0;
        waitpid(workers[w].pid, &status, 0);
    }

    double issue[KINDS], frame[KINDS];
    for (int k = 0; k < KINDS; k++) {
        issue[k] = Median(s[k].issue, s[k].n);
        frame[k] = Median(s[k].frame, s[k].n);
    }
    printf("%d frames of each kind in %d interleaved batches, each kind in a process and a window of its own;\n"
           "medians in ms; per frame, averaged: processor time in ms and page faults of the process (all its\n"
           "threads; the X server's work is not in them); peak resident set of the process in MB\n", s[0].n, batches);
    printf("  %-34s %9s %9s %9s %9s %9s\n", "", "issue", "frame", "CPU", "faults", "peak RSS");
    for (int k = 0; k < KINDS; k++) {
        printf("  %-34s %9.3f %9.3f %9.2f %9.1f", kinds[k].label, issue[k], frame[k], s[k].cpu / s[k].n,
               (double)s[k].faults / s[k].n);
        if (kinds[k].command[0] == 'f') printf(" %9.1f", Mb(workers[kinds[k].worker].peakKb));
        printf("\n");
    }
    printf("  %-34s %9.3f %9.3f\n", "ratio shipped / replay (c)", issue[0] / issue[2], frame[0] / frame[2]);
    printf("  %-34s %9.3f %9.3f\n", "ratio shipped / stock replay", issue[0] / issue[3], frame[0] / frame[3]);
    printf("  peak RSS growth from the allocator settings: program %+.1f MB, replay %+.1f MB\n",
           Mb(workers[0].peakKb - workers[1].peakKb), Mb(workers[2].peakKb - workers[3].peakKb));

    if (paceSeconds > 0) {
        printf("\nwith the 60 fps cap, frames presented per second over %.1f s at each scroll position\n", paceSeconds);
        printf("  %-10s %9s %18s\n", "scrollY", "shipped", "glibc's defaults");
        double low[2] = {1e9, 1e9};
        for (int p = 0; p < positions; p++) {
            printf("  %-10d %9.1f %18.1f%s\n", at[p], fps[0][p], fps[1][p], at[p] == heavyY ? "   (heaviest)" : "");
            for (int w = 0; w < 2; w++) low[w] = std::min(low[w], fps[w][p]);
        }
        printf("  %-10s %9.1f %18.1f\n", "lowest", low[0], low[1]);
    }
    return 0;
}

int main(int argc, char **argv) {
    if (argc == 5 && strcmp(argv[1], "--worker") == 0) {
        // The allocator is set up first thing, as the program's main does, unless this worker shows the defaults.
        if (strcmp(argv[4], "stock") != 0) SetUpAllocator();
        commands = fdopen(3, "r");
        answers = fdopen(4, "w");
        if (!commands || !answers) return 2;
        const int place = atoi(argv[3]);
        return strcmp(argv[2], "program") == 0 ? ProgramWorker(place) : ReplayWorker(place);
    }
    const int batches = argc > 1 ? atoi(argv[1]) : 40;
    const int perBatch = argc > 2 ? atoi(argv[2]) : 10;
    const double paceSeconds = argc > 3 ? atof(argv[3]) : 3.0;
    if (batches < 1 || perBatch < 1 || batches * perBatch > MAX_SAMPLES || paceSeconds < 0) {
        fprintf(stderr, "usage: bench_frame [batches] [frames per batch] [seconds at each position with the cap]\n");
        return 2;
    }
    return Coordinate("/proc/self/exe", batches, perBatch, paceSeconds);
}
