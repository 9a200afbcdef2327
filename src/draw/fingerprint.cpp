#include "draw/fingerprint.h"

const float kFingerprintMoments[FINGERPRINT_MOMENTS] = {0.0f, 0.37f, 1.3f, 2.9f};

// Until the recorder is in: every drawing the same.
uint64_t FingerprintDrawing(DrawingFn fn) { return fn ? 1 : 0; }
void BeginDrawingRecord() {}
uint64_t EndDrawingRecord() { return 1; }
bool DrawingRecordOpen() { return false; }
