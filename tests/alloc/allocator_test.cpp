// Once the allocator is set up, memory freed at the top of the heap stays mapped up to what the GL driver frees
// and takes again within one frame (10 MB at the busiest scroll position); at glibc's defaults it goes back to
// the kernel. Each case runs in a fresh child process: the setting cannot be undone.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/allocator.h"

namespace {

// In a fresh process: allocates 10 MB in blocks small enough to come from the heap itself (glibc maps larger
// ones apart), frees them last first so they fall back into the top of the heap, and exits 0 if the heap's end
// stayed where it was, 1 if it moved back.
bool TopStaysMapped(bool setUp) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (setUp) SetUpAllocator();
        constexpr int BLOCKS = 160;  // 160 x 64 KiB
        static void *block[BLOCKS];
        for (int k = 0; k < BLOCKS; k++) block[k] = malloc(64 * 1024);
        const char *grown = (const char *)sbrk(0);
        for (int k = BLOCKS - 1; k >= 0; k--) free(block[k]);
        _exit((const char *)sbrk(0) == grown ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Allocator, KeepsWhatTheDriverFreesWithinAFrameMapped) {
#ifndef __GLIBC__
    GTEST_SKIP() << "only glibc's allocator is set up";
#endif
    struct Case { const char *what; bool setUp, kept; } cases[] = {
        {"set up as the program does", true, true},
        {"glibc's defaults (shows the check can fail)", false, false},
    };
    for (const Case &c : cases) EXPECT_EQ(TopStaysMapped(c.setUp), c.kept) << c.what;
}

}  // namespace
