/*
 * Replaces the global allocation functions with versions that pass through Count() and then hand
 * the request to glibc's own __libc_ entry points. Start zeroes the tally and raises the flag,
 * Stop lowers it and returns the tally; outside that window requests are served alike but leave no
 * mark. Releases are not counted, so the result is a number of requests, not of live blocks or
 * bytes.
 */
#include "alloc_counter.h"

#include <errno.h>
#include <stddef.h>

#include <new>

extern "C" {
// The replacements below must call these names: calling malloc from malloc would recurse without
// end.
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *p, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *p);
}

static bool counting;
static long allocations;

void StartCountingAllocations() {
    allocations = 0;
    counting = true;
}

long StopCountingAllocations() {
    counting = false;
    return allocations;
}

static void Count() {
    // Runs before the request is served, so one that fails still counts.
    if (counting) allocations++;
}

// ---- the C library's allocator ----------------------------------------------------------------------------
extern "C" {

void *malloc(size_t size) {
    Count();
    return __libc_malloc(size);
}
void *calloc(size_t count, size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void *realloc(void *p, size_t size) {
    // One call adds one, even if the block shrinks or stays in place.
    Count();
    return __libc_realloc(p, size);
}
void *memalign(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void *aligned_alloc(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void **out, size_t alignment, size_t size) {
    Count();
    void *p = __libc_memalign(alignment, size);
    // Failure is told by the return value, and *out is left untouched.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void *p) { __libc_free(p); }

}  // extern "C"

// ---- operator new and delete --------------------------------------------------------------------------------
static void *New(size_t size) {
    Count();
    // Skips the malloc above, which would count one new twice. Size 0 becomes 1 because operator
    // new must not return null on success.
    void *p = __libc_malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
static void *NewAligned(size_t size, std::align_val_t alignment) {
    Count();
    void *p = __libc_memalign((size_t)alignment, size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void *operator new(size_t size) { return New(size); }
void *operator new[](size_t size) { return New(size); }
// Cannot share New(), which throws: here failure comes back as null.
void *operator new(size_t size, const std::nothrow_t &) noexcept {
    Count();
    return __libc_malloc(size ? size : 1);
}
void *operator new[](size_t size, const std::nothrow_t &) noexcept {
    Count();
    return __libc_malloc(size ? size : 1);
}
void *operator new(size_t size, std::align_val_t a) { return NewAligned(size, a); }
void *operator new[](size_t size, std::align_val_t a) { return NewAligned(size, a); }

// Every form of new draws on glibc's heap, so __libc_free takes them all and size and alignment go
// unused.
void operator delete(void *p) noexcept { __libc_free(p); }
void operator delete[](void *p) noexcept { __libc_free(p); }
void operator delete(void *p, size_t) noexcept { __libc_free(p); }
void operator delete[](void *p, size_t) noexcept { __libc_free(p); }
void operator delete(void *p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void *p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void *p, size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void *p, size_t, std::align_val_t) noexcept { __libc_free(p); }
