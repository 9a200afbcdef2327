// The C library's allocator, set up before anything allocates in earnest.
#pragma once

// Keeps the memory the GL driver frees and takes again every frame mapped, where the C library allows it;
// does nothing elsewhere. Called once, first thing in main.
void SetUpAllocator();

// Large blocks from the heap rather than mapped each time: for making clips. Lasts for the process.
void KeepLargeBlocksInTheHeap();
