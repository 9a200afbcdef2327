// Live designs on POSIX systems: stat and readdir for the watcher, dlopen for modules, signal handlers and
// sigsetjmp for guarded calls into them, fork and exec for the build and the check.
#include "platform/platform_live.h"
#include "draw/text_fit.h"

#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <setjmp.h>
#include <signal.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

// ---------------------------------------------------------------------------------------------------------
// Watching files
// ---------------------------------------------------------------------------------------------------------

bool PlatformFileStamp(const char *path, FileStamp *out) {
    memset(out, 0, sizeof *out);
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out->mtimeNs = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    out->size = (long long)st.st_size;
    out->identity = ((unsigned long long)st.st_dev << 40) ^ (unsigned long long)st.st_ino;
    return true;
}

int PlatformListFiles(const char *dir, char (*names)[64], int cap) {
    DIR *d = opendir(dir);
    if (!d) return -1;
    int n = 0;
    while (const dirent *e = readdir(d)) {
        const size_t len = strlen(e->d_name);
        if (e->d_name[0] == '.' || len >= 64 || n >= cap) continue;
        char path[1024];
        struct stat st;
        if (snprintf(path, sizeof path, "%s/%s", dir, e->d_name) >= (int)sizeof path) continue;
        if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        memcpy(names[n], e->d_name, len + 1);
        n++;
    }
    closedir(d);
    return n;
}

bool PlatformMakeFolder(const char *dir) {
    if (mkdir(dir, 0777) == 0) return true;
    struct stat st;
    return errno == EEXIST && stat(dir, &st) == 0 && S_ISDIR(st.st_mode);
}

// ---------------------------------------------------------------------------------------------------------
// Modules
// ---------------------------------------------------------------------------------------------------------

bool PlatformProgramExports(const char *name) { return dlsym(RTLD_DEFAULT, name) != nullptr; }

void *PlatformLoadModule(const char *path, char *why, size_t cap) {
    void *m = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!m && cap > 0) {
        const char *e = dlerror();
        CopyText(why, cap, e ? e : "unknown reason");
    }
    return m;
}

void *PlatformModuleSymbol(void *module, const char *name) { return dlsym(module, name); }

void PlatformUnloadModule(void *module) { dlclose(module); }

// ---------------------------------------------------------------------------------------------------------
// Calls into modules, guarded
// ---------------------------------------------------------------------------------------------------------

static const int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
static const int CRASH_SIGNALS = (int)(sizeof kCrashSignals / sizeof kCrashSignals[0]);
static struct sigaction gBefore[CRASH_SIGNALS];  // what each signal did before the guard took it

static thread_local sigjmp_buf *tGuard;  // where a crash on this thread goes back to; null outside a guarded call
static thread_local volatile sig_atomic_t tSignal;

// A crash: back to the guard around the call when there is one. Elsewhere the signal gets what it had before
// (the default: the program ends, with a core dump where the system keeps them) and happens again: a fault by
// returning to the instruction that made it, a signal sent (an abort) by sending it again.
static void OnCrash(int sig, siginfo_t *info, void *) {
    sigjmp_buf *guard = tGuard;
    if (guard) {
        tGuard = nullptr;
        tSignal = sig;
        siglongjmp(*guard, 1);
    }
    for (int i = 0; i < CRASH_SIGNALS; i++)
        if (kCrashSignals[i] == sig) sigaction(sig, &gBefore[i], nullptr);
    if (info->si_code <= 0) raise(sig);
}

bool PlatformGuardStart() {
    static bool installed;
    static thread_local bool stackSet;
    if (!stackSet) {  // a stack overflow leaves the thread's own stack no room for the handler
        alignas(64) static thread_local char altStack[64 * 1024];
        stack_t ss = {};
        ss.ss_sp = altStack;
        ss.ss_size = sizeof altStack;
        if (sigaltstack(&ss, nullptr) != 0) return false;
        stackSet = true;
    }
    if (installed) return true;
    struct sigaction sa = {};
    sa.sa_sigaction = OnCrash;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < CRASH_SIGNALS; i++)
        if (sigaction(kCrashSignals[i], &sa, &gBefore[i]) != 0) return false;
    return installed = true;
}

bool PlatformGuardedDraw(GuardedDraw fn, float cx, float cy, float r, float t, int *signal) {
    sigjmp_buf back;
    if (sigsetjmp(back, 1) != 0) {  // the signal mask as it was before the crash, the handler's block lifted
        *signal = tSignal;
        return false;
    }
    tGuard = &back;
    fn(cx, cy, r, t);
    tGuard = nullptr;
    return true;
}

const char *PlatformCrashName(int signal) {
    switch (signal) {
    case SIGSEGV: return "a bad memory access";
    case SIGBUS: return "a bad memory access";
    case SIGFPE: return "an arithmetic fault";
    case SIGILL: return "an illegal instruction";
    case SIGABRT: return "an abort";
    case SIGTRAP: return "a trap";
    default: return "a crash";
    }
}

// ---------------------------------------------------------------------------------------------------------
// Processes
// ---------------------------------------------------------------------------------------------------------

long PlatformProcessId() { return (long)getpid(); }

bool PlatformProgramPath(char *buf, size_t cap) {
    const ssize_t n = readlink("/proc/self/exe", buf, cap);
    if (n <= 0 || (size_t)n >= cap) {
        if (cap > 0) buf[0] = '\0';
        return false;
    }
    buf[n] = '\0';
    return true;
}

// How much a low-priority child gives way. On two cores, with other builds running beside (load 3-9), a live
// build at the ordinary priority finished a family's edit sooner but let the frame fall to 14-50 frames a second
// (a kit's edit: 18-27), where at 5 it kept 20-49 (the kit's: 28-51); 2 fell between.
static const int LOW_PRIORITY_NICE = 5;

static std::atomic<long> gRunning{0};  // the child PlatformRunChild waits for, 0 when none
static ChildResult WaitRunChild(pid_t pid, bool timedOut, double deadline, size_t outLen);

static double Now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + 1e-9 * (double)ts.tv_nsec;
}

ChildResult PlatformRunChild(const char *const argv[], double seconds, bool lowPriority, char *out, size_t cap,
                             size_t *outLen) {
    *outLen = 0;
    if (cap > 0) out[0] = '\0';
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {CHILD_NOT_STARTED, 0};
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {CHILD_NOT_STARTED, 0};
    }
    if (pid == 0) {  // the child: only async-signal-safe calls until exec
        setpgid(0, 0);
        signal(SIGPIPE, SIG_DFL);
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        if (lowPriority) setpriority(PRIO_PROCESS, 0, LOW_PRIORITY_NICE);
        execvp(argv[0], (char *const *)argv);
        _exit(127);
    }
    close(fds[1]);
    setpgid(pid, pid);  // as the child does: whichever comes first
    gRunning = pid;

    const double deadline = Now() + seconds;
    bool timedOut = false;
    for (;;) {
        const double left = deadline - Now();
        if (left <= 0.0) {
            timedOut = true;
            break;
        }
        pollfd p = {fds[0], POLLIN, 0};
        const int r = poll(&p, 1, (int)(left * 1000.0) + 1);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the child closed its end: it ended, or is ending
        for (ssize_t i = 0; i < n; i++) {
            if (*outLen + 1 < cap) out[*outLen] = chunk[i];
            (*outLen)++;
        }
    }
    close(fds[0]);
    if (cap > 0) out[*outLen < cap ? *outLen : cap - 1] = '\0';

    const ChildResult result = WaitRunChild(pid, timedOut, deadline, *outLen);
    gRunning = 0;
    return result;
}

void PlatformStopRunningChild(double seconds) {
    const long pid = gRunning;
    if (pid <= 0) return;
    kill(-(pid_t)pid, SIGTERM);
    const double deadline = Now() + seconds;
    while (gRunning == pid && kill(-(pid_t)pid, 0) == 0 && Now() < deadline) usleep(10000);
    if (gRunning == pid) kill(-(pid_t)pid, SIGKILL);
}

// How the child of PlatformRunChild ended, once its output closed or its time ran out.
static ChildResult WaitRunChild(pid_t pid, bool timedOut, double deadline, size_t outLen) {
    int status = 0;
    if (timedOut) {
        kill(-pid, SIGKILL);  // with what it started
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        return {CHILD_TIMED_OUT, 0};
    }
    // The output closed; the child is gone or about to be. Its grandchildren (a compiler) may hold the pipe
    // longer than it lives, never the other way round.
    for (;;) {
        const pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (w < 0 && errno != EINTR) return {CHILD_NOT_STARTED, 0};
        if (Now() > deadline) {
            kill(-pid, SIGKILL);  // with what it started
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
            return {CHILD_TIMED_OUT, 0};
        }
        usleep(2000);
    }
    if (WIFSIGNALED(status)) return {CHILD_SIGNALLED, WTERMSIG(status)};
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && outLen == 0) return {CHILD_NOT_STARTED, 127};
    return {CHILD_EXITED, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// ---------------------------------------------------------------------------------------------------------
// A child that stays
// ---------------------------------------------------------------------------------------------------------

bool PlatformStartChild(const char *const argv[], ChildProcess *c) {
    memset(c, 0, sizeof *c);
    c->pid = -1;
    signal(SIGPIPE, SIG_IGN);  // a child that died makes a write fail, not this program end
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return false;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    const pid_t pid = fork();
    if (pid == 0) {  // only async-signal-safe calls until exec
        dup2(in[0], 0);
        dup2(out[1], 1);
        execvp(argv[0], (char *const *)argv);
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
        return false;
    }
    c->pid = pid;
    c->toChild = in[1];
    c->fromChild = out[0];
    return true;
}

bool PlatformChildWrite(ChildProcess *c, const char *line) {
    char buf[1024];
    const int n = snprintf(buf, sizeof buf, "%s\n", line);
    if (n <= 0 || n >= (int)sizeof buf) return false;
    for (int done = 0; done < n;) {
        const ssize_t w = write(c->toChild, buf + done, (size_t)(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += (int)w;
    }
    return true;
}

int PlatformChildReadLine(ChildProcess *c, char *line, size_t cap, double seconds) {
    const double deadline = Now() + seconds;
    for (;;) {
        char *nl = (char *)memchr(c->pending, '\n', c->have);
        if (nl || c->have == sizeof c->pending) {  // a line, or one too long to hold: what is there
            const size_t len = nl ? (size_t)(nl - c->pending) : c->have;
            const size_t keep = Utf8Fit(c->pending, len, cap - 1, !nl);  // a line cut short ends at a whole character
            snprintf(line, cap, "%.*s", (int)keep, c->pending);
            const size_t used = nl ? len + 1 : len;
            memmove(c->pending, c->pending + used, c->have - used);
            c->have -= used;
            return 1;
        }
        const double left = deadline - Now();
        if (left <= 0.0) return 0;
        pollfd p = {c->fromChild, POLLIN, 0};
        const int r = poll(&p, 1, (int)(left * 1000.0) + 1);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue;
        const ssize_t n = read(c->fromChild, c->pending + c->have, sizeof c->pending - c->have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        c->have += (size_t)n;
    }
}

ChildResult PlatformEndChild(ChildProcess *c, bool killFirst) {
    if (c->pid <= 0) return {CHILD_NOT_STARTED, 0};
    close(c->toChild);
    close(c->fromChild);
    if (killFirst) kill((pid_t)c->pid, SIGKILL);
    int status = 0;
    while (waitpid((pid_t)c->pid, &status, 0) < 0 && errno == EINTR) {}
    c->pid = -1;
    if (killFirst) return {CHILD_TIMED_OUT, 0};
    if (WIFSIGNALED(status)) return {CHILD_SIGNALLED, WTERMSIG(status)};
    return {CHILD_EXITED, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}
