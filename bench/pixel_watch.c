/* Watches one pixel of the X screen until it shows a colour, reading it straight from the X server every 5 ms,
 * and prints the wall-clock time it was first seen there (seconds since 1970) and the reads it took. Unlike a
 * screenshot program started for every read, it keeps one connection and costs the machine next to nothing, so
 * the program being timed has the processor to itself.
 * Usage: pixel_watch X Y R,G,B SECONDS; status 1 when the colour was not seen in time, 2 on bad arguments. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <time.h>

static double Wall(void) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return (double)ts.tv_sec + 1e-9 * (double)ts.tv_nsec;
}

/* The colour's 8-bit channel of a pixel value, from the visual's mask. */
static unsigned Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) shift++;
    const unsigned long max = mask >> shift;
    return (unsigned)(((pixel & mask) >> shift) * 255 / max);
}

int main(int argc, char **argv) {
    int x, y;
    unsigned r, g, b;
    double seconds;
    if (argc != 5 || sscanf(argv[1], "%d", &x) != 1 || sscanf(argv[2], "%d", &y) != 1 ||
        sscanf(argv[3], "%u,%u,%u", &r, &g, &b) != 3 || sscanf(argv[4], "%lf", &seconds) != 1) {
        fprintf(stderr, "usage: pixel_watch X Y R,G,B SECONDS\n");
        return 2;
    }
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "pixel_watch: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(d);
    Visual *v = DefaultVisual(d, DefaultScreen(d));
    const double end = Wall() + seconds;
    const struct timespec pause = {0, 5000000};
    for (long reads = 1;; reads++) {
        XImage *img = XGetImage(d, root, x, y, 1, 1, AllPlanes, ZPixmap);
        const double at = Wall();
        if (img) {
            const unsigned long p = XGetPixel(img, 0, 0);
            XDestroyImage(img);
            if (Channel(p, v->red_mask) == r && Channel(p, v->green_mask) == g && Channel(p, v->blue_mask) == b) {
                printf("%.6f %ld\n", at, reads);
                return 0;
            }
        }
        if (at > end) return 1;
        nanosleep(&pause, NULL);
    }
}
