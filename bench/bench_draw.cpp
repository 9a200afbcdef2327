// Each registered variant's drawing at r = 30 into a raylib that only counts calls: the cost of our own
// arithmetic, one benchmark per variant named family/slot, and one for every variant drawn once. Then the
// fingerprints of every variant, as the picker makes them at start-up: its row's time against one frame (16.7 ms).
#include <benchmark/benchmark.h>
#include <stdio.h>

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/seen.h"
#include "count_sink.h"

static const char *const kFamily[SKIN_COUNT] = {"Chronovore", "Cartographer", "Midas",
                                                "BladeLegend", "Constellation", "Ascendant"};

// Ten seconds of animation a frame apart, so poses that draw more or less are all visited.
static float FrameTime(int frame) { return (float)(frame % 600) / 60.0f; }

static void DrawOne(benchmark::State &state, SkinDrawFn draw) {
    const long before = SinkCalls();
    int frame = 0;
    for (auto _ : state) draw(367.0f, 122.0f, 30.0f, FrameTime(frame++));
    state.counters["calls"] =
        benchmark::Counter((double)(SinkCalls() - before), benchmark::Counter::kAvgIterations);
}

// Every registered variant once at the same time, as a frame showing all of them would.
static void DrawAll(benchmark::State &state) {
    const long before = SinkCalls();
    int frame = 0;
    for (auto _ : state) {
        const float t = FrameTime(frame++);
        for (int s = 0; s < SKIN_COUNT; s++)
            for (int v = 0; v < VARIANT_SLOTS; v++)
                if (fns[s][v]) fns[s][v](367.0f, 122.0f, 30.0f, t);
    }
    state.counters["calls"] =
        benchmark::Counter((double)(SinkCalls() - before), benchmark::Counter::kAvgIterations);
}

// Every variant's fingerprint, the picker's work at start-up before its first frame.
static void FingerprintAll(benchmark::State &state) {
    static Fingerprint prints[SKIN_COUNT][VARIANT_SLOTS];
    for (auto _ : state) {
        FingerprintTable(fns, prints);
        benchmark::DoNotOptimize(prints);
    }
}

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    const int registered = CountVariants(fns);
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (fns[s][v]) {
                const std::string name = std::string(kFamily[s]) + "/" + std::to_string(v);
                benchmark::RegisterBenchmark(name.c_str(), DrawOne, fns[s][v]);
            }
    if (registered > 0)
        benchmark::RegisterBenchmark(("all_" + std::to_string(registered) + "_variants").c_str(), DrawAll);
    else
        printf("bench_draw: no variant is registered in fns\n");
    benchmark::RegisterBenchmark(("fingerprints_of_" + std::to_string(registered) + "_variants").c_str(),
                                 FingerprintAll);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
