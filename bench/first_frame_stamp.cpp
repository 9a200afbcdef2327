// Linked into the start-up probes. Stamps the monotonic clock when InitWindow returns, when the first frame
// begins, when its EndDrawing is entered and when it has been swapped onto the screen; then writes the four
// stamps in nanoseconds to descriptor 3 and ends the process there. The calls reach these wrappers through the
// linker's --wrap.
#include <stdio.h>
#include <time.h>
#include <unistd.h>

struct GLFWwindow;

static long long stamps[4];  // window open, first BeginDrawing, its EndDrawing, its swap done

static long long NowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

extern "C" {

void __real_InitWindow(int width, int height, const char *title);
void __real_BeginDrawing(void);
void __real_EndDrawing(void);
void __real_glfwSwapBuffers(GLFWwindow *window);

void __wrap_InitWindow(int width, int height, const char *title) {
    __real_InitWindow(width, height, title);
    stamps[0] = NowNs();
}

void __wrap_BeginDrawing(void) {
    if (!stamps[1]) stamps[1] = NowNs();
    __real_BeginDrawing();
}

void __wrap_EndDrawing(void) {
    if (!stamps[2]) stamps[2] = NowNs();
    __real_EndDrawing();
}

void __wrap_glfwSwapBuffers(GLFWwindow *window) {
    __real_glfwSwapBuffers(window);
    if (!stamps[1]) return;
    stamps[3] = NowNs();
    char line[96];
    const int n = snprintf(line, sizeof line, "%lld %lld %lld %lld\n", stamps[0], stamps[1], stamps[2], stamps[3]);
    if (write(3, line, (size_t)n) != n) _exit(3);
    _exit(0);
}

}  // extern "C"
