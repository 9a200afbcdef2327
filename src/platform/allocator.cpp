#include "platform/allocator.h"

#include <stdlib.h>  // defines __GLIBC__ where the C library is glibc
#ifdef __GLIBC__
#include <malloc.h>

// The trim threshold of a running window (see SetUpAllocator).
static const int kFrameTrimThreshold = 16 * 1024 * 1024;
#endif

void SetUpAllocator() {
#ifdef __GLIBC__
    // Without a graphics card the GL driver frees and re-allocates up to 10 MB many times a frame; at its default
    // trim threshold (128 KiB) glibc hands that memory back to the kernel each time and every frame pays the page
    // faults again, two thirds of its time. 16 MiB keeps it mapped; a failed call only leaves the default in place.
    mallopt(M_TRIM_THRESHOLD, kFrameTrimThreshold);
#endif
}

void KeepLargeBlocksInTheHeap() {
#ifdef __GLIBC__
    // A clip's encoder takes and gives back blocks of several megabytes every frame; glibc maps each one afresh
    // and unmaps it again, and the page faults then cost as much as the encoding. Up to 64 MiB stays in the heap,
    // and what is freed stays mapped until the clip is done (a sheet of all 59 frees more than the window's 16 MiB
    // at a time).
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
}

void GiveLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, kFrameTrimThreshold);
    malloc_trim(0);
#endif
}
