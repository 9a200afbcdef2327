#include "app/allocator.h"

#include <stdlib.h>  // defines __GLIBC__ where the C library is glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

void SetUpAllocator() {
#ifdef __GLIBC__
    // Without a graphics card the GL driver frees and re-allocates megabytes several times a frame; at its
    // default threshold glibc hands that memory back to the kernel each time and the frame pays the page faults
    // again, about two thirds of it. 16 MiB keeps it mapped; a failed call only leaves the default in place.
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
#endif
}
