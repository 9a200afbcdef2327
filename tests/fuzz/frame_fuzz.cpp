// Fuzz target: any bytes as a sequence of frames of input (pointer, clicks, wheel, every bound key), run through
// the frame against its model. A disagreement prints the sequence, shrunk, as rows for the random test's cases.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "frame_model.h"
#include "fuzz_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    EnterFuzzDir();
    const Sequence seq = SequenceFromBytes(data, size);
    const std::string what = RunAgainstModel(seq);
    if (what.empty()) return 0;
    const Sequence small = Shrink(seq);
    fprintf(stderr, "%s\nshrunk: %s\n%s", what.c_str(), RunAgainstModel(small).c_str(), SequenceRows(small).c_str());
    abort();
}
