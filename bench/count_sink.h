// A raylib that draws nothing: each drawing call only adds one to a counter, so timing a variant through it
// measures the variant's own arithmetic.
#pragma once

// Drawing calls received since the program started.
long SinkCalls();
