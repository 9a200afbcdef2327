// One picker per log: the hold on bad_skins.txt.lock, met from separate processes as two pickers would meet it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "catalogue/rejection_log.h"
#include "platform/platform.h"
#include "workdir.h"

using LogHold = InWorkDir;

namespace {

const char kLock[] = "bad_skins.txt.lock";

// Runs `body` in a child process and returns its exit status (-1 when it did not exit).
template <typename Body>
int InChild(Body body) {
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A first picker: a child that takes the hold and keeps it until killed. Returns its pid once it holds.
pid_t StartHolder() {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        const char held = HoldBadSkins() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1 || held != 'y') _exit(1);
        for (;;) pause();
    }
    char held = 0;
    close(ready[1]);
    const bool ok = read(ready[0], &held, 1) == 1 && held == 'y';
    close(ready[0]);
    if (!ok) waitpid(pid, nullptr, 0);
    return ok ? pid : -1;
}

void Kill(pid_t pid, int sig) {
    kill(pid, sig);
    waitpid(pid, nullptr, 0);
}

}  // namespace

TEST_F(LogHold, ASecondPickerIsRefusedUntilTheFirstEndsHoweverItEnds) {
    for (int sig : {SIGKILL, SIGTERM}) {
        const pid_t first = StartHolder();
        ASSERT_GT(first, 0);

        // A second start: refused, with one line on stderr that names the directory and the first picker.
        EXPECT_EQ(InChild([] {
                      if (!freopen("err.txt", "w", stderr)) return 2;
                      const bool held = HoldBadSkins();
                      fflush(stderr);
                      return held ? 0 : 1;
                  }),
                  1);
        const std::string err = ReadFile("err.txt");
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
        EXPECT_NE(err.find(dir_), std::string::npos) << err;
        EXPECT_NE(err.find("process " + std::to_string(first)), std::string::npos) << err;

        // Asked directly, the hold names its holder, and the refusal changed nothing in the lock file.
        long holder = 0;
        EXPECT_EQ(PlatformHoldFile(kLock, &holder), HOLD_BUSY);
        EXPECT_EQ(holder, (long)first);
        EXPECT_EQ(ReadFile(kLock), std::to_string(first) + "\n");

        // The first picker ends: nothing is left that blocks the next start.
        Kill(first, sig);
        EXPECT_EQ(InChild([] { return HoldBadSkins() ? 0 : 1; }), 0) << "after signal " << sig;
        struct stat st;
        EXPECT_EQ(stat(kLock, &st), 0) << "the lock file stays";
    }
}

TEST_F(LogHold, ALockFileThatCannotBeHeldLetsThePickerRunAsBefore) {
    struct Case {
        const char *what;
        int (*plant)();  // puts something at the lock file's name, or makes it impossible to create
        HoldResult result;
    } cases[] = {
        {"a link to another file", [] { return symlink("victim", "bad_skins.txt.lock"); }, HOLD_UNAVAILABLE},
        {"a dangling link", [] { return symlink("nowhere", "bad_skins.txt.lock"); }, HOLD_UNAVAILABLE},
        {"a directory", [] { return mkdir("bad_skins.txt.lock", 0755); }, HOLD_UNAVAILABLE},
        {"a read-only directory", [] { return chmod(".", 0555); }, HOLD_UNAVAILABLE},
        {"a file left by a picker long gone", [] { return system("echo 999999999 junk > bad_skins.txt.lock"); },
         HOLD_TAKEN},
    };
    for (const Case &c : cases) {
        WriteFile("victim", "precious\n");
        ASSERT_EQ(chmod(".", 0777), 0);
        ASSERT_EQ(c.plant(), 0) << c.what;
        // As a user without rights when run as root (root may write any directory).
        auto asUser = [](int (*body)()) {
            return InChild([body] {
                if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 100;
                return body();
            });
        };
        EXPECT_EQ(asUser([] {
                      long holder = -1;
                      const HoldResult r = PlatformHoldFile(kLock, &holder);
                      return holder == 0 ? (int)r : 101;
                  }),
                  (int)c.result)
            << c.what;
        EXPECT_EQ(asUser([] { return HoldBadSkins() ? 0 : 1; }), 0) << c.what << ": the picker starts";
        EXPECT_EQ(ReadFile("victim"), "precious\n") << c.what;
        EXPECT_EQ(ReadFile("nowhere"), "<missing>") << c.what;
        chmod(".", 0777);
        rmdir(kLock);
        remove(kLock);
    }
}
