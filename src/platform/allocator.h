// The C library's allocator, set up before anything allocates in earnest.
#pragma once

// Keeps the memory the GL driver frees and takes again every frame mapped, where the C library allows it;
// does nothing elsewhere. Called once, first thing in main.
void SetUpAllocator();

// Large blocks from the heap rather than mapped each time, and freed memory kept: for making clips. Until
// GiveLargeBlocksBack, which hands what the clip freed back to the system (the window goes on after a clip).
void KeepLargeBlocksInTheHeap();
void GiveLargeBlocksBack();
