// Start-up to the first presented frame, each run in a fresh process, for several probes side by side; the
// first probe named is the reference the others are compared with.
// Each probe writes four moments to descriptor 3 (first_frame_stamp.cpp): window open, first frame begun, its
// EndDrawing entered, its swap done. Times count from just before the fork. The probes take turns, the order
// rotating every round. The processor time the probe used up to its first presented frame (all its threads, user
// and system) is taken too: on a busy machine it varies far less than the time on the clock.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

static long long NowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Milliseconds from the fork to each stamped moment of one run.
struct Run {
    double windowOpen, frameBegun, endDrawing, presented;
    double cpu;  // processor time used, ms
};

// One fresh run of `exe`; false if it sent no stamps, with its wait status in *status.
static bool StartOnce(const char *exe, Run *run, int *status) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const long long t0 = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 3);
        if (fds[0] != 3) close(fds[0]);
        if (fds[1] != 3) close(fds[1]);
        const int out = open("bench_startup.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        execl(exe, exe, (char *)nullptr);
        _exit(127);
    }
    close(fds[1]);
    char buf[128] = {0};
    int got = 0;
    for (ssize_t n; got < (int)sizeof buf - 1 && (n = read(fds[0], buf + got, sizeof buf - 1 - got)) > 0;)
        got += (int)n;
    close(fds[0]);
    rusage use = {};
    wait4(pid, status, 0, &use);
    long long s[4];
    if (sscanf(buf, "%lld %lld %lld %lld", &s[0], &s[1], &s[2], &s[3]) != 4) return false;
    const double cpu = (double)(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
                       (double)(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-3;
    *run = {(s[0] - t0) * 1e-6, (s[1] - t0) * 1e-6, (s[2] - t0) * 1e-6, (s[3] - t0) * 1e-6, cpu};
    return true;
}

static double Median(const std::vector<Run> &runs, double Run::*field) {
    std::vector<double> v;
    for (const Run &r : runs) v.push_back(r.*field);
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

static const char *BaseName(const char *path) {
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: bench_startup <runs> <reference probe> <probe>...\n");
        return 2;
    }
    const int count = atoi(argv[1]);
    const int probes = argc - 2;
    char **exe = argv + 2;
    std::vector<std::vector<Run>> runs(probes);
    for (int k = 0; k < count; k++) {
        for (int j = 0; j < probes; j++) {
            const int p = (j + k) % probes;  // each probe takes every place in the order in turn
            // On this shared machine a window now and then fails to open; such a start is shown and made again.
            Run run;
            int status = 0, tries = 0;
            while (!StartOnce(exe[p], &run, &status)) {
                fprintf(stderr, "bench_startup: %s showed no frame (wait status %#x); its last messages:\n", exe[p],
                        status);
                if (FILE *f = fopen("bench_startup.out", "r")) {
                    char line[512];
                    while (fgets(line, sizeof line, f))
                        if (strncmp(line, "INFO:", 5) != 0) fputs(line, stderr);
                    fclose(f);
                }
                if (++tries == 3) return 1;
            }
            runs[p].push_back(run);
        }
    }
    printf("start-up, %d fresh processes each, in rotating order; medians in ms from the fork\n", count);
    printf("  %-16s %11s %11s %11s %11s | %11s %11s | %11s %11s\n", "", "window open", "frame begun", "EndDrawing",
           "presented", "- first", "1st frame", "CPU", "- first");
    for (int p = 0; p < probes; p++) {
        const std::vector<Run> &r = runs[p];
        // Differences taken round by round, so a slow spell of the machine falls on both sides.
        std::vector<Run> paired(count), firstFrame(count);
        for (int k = 0; k < count; k++) {
            paired[k].presented = r[k].presented - runs[0][k].presented;
            paired[k].cpu = r[k].cpu - runs[0][k].cpu;
            firstFrame[k].presented = r[k].presented - r[k].windowOpen;
        }
        printf("  %-16s %11.2f %11.2f %11.2f %11.2f | %+11.2f %11.2f | %11.2f %+11.2f\n", BaseName(exe[p]),
               Median(r, &Run::windowOpen), Median(r, &Run::frameBegun), Median(r, &Run::endDrawing),
               Median(r, &Run::presented), Median(paired, &Run::presented), Median(firstFrame, &Run::presented),
               Median(r, &Run::cpu), Median(paired, &Run::cpu));
    }
    for (int p = 1; p < probes; p++)
        for (int q = p + 1; q < probes; q++) {
            std::vector<Run> paired(count);
            for (int k = 0; k < count; k++) paired[k].presented = runs[p][k].presented - runs[q][k].presented;
            printf("  %s - %s, presented, round by round: %+.2f\n", BaseName(exe[p]), BaseName(exe[q]),
                   Median(paired, &Run::presented));
        }
    printf("  (- first: the run's presented time, or processor time, minus the first probe's in the same round;\n"
           "   1st frame: from window open to presented; CPU: processor time up to presented, all threads)\n");
    return 0;
}
