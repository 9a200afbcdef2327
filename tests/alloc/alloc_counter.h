// Counts the heap allocations made while counting is on: every form of operator new, and malloc, calloc,
// realloc and the aligned allocators of the C library. Linked into its own test program only.
#pragma once

void StartCountingAllocations();
// Stops counting; returns the allocations made since the start.
long StopCountingAllocations();
