#include "live/live_guard.h"

#include <array>
#include <utility>

#include "platform/platform_live.h"
#include "raylib.h"
#include "rlgl.h"

static const SkinDrawFn (*gRows)[VARIANT_SLOTS];
static const SkinDrawFn (*gBefore)[VARIANT_SLOTS];
static CrashTaken gTaken;

// raylib after a drawing was abandoned part-way: the frame draws with no matrix pushed and its own view, in the
// default blend mode; what the batch holds is drawn now, so a shape cut off half-made ends there instead of
// running into the next one.
static void MendBatch(const Matrix &view) {
    rlMatrixMode(RL_MODELVIEW);
    for (int i = 0; i < RL_MAX_MATRIX_STACK_SIZE; i++) rlPopMatrix();
    rlSetMatrixModelview(view);
    rlDrawRenderBatchActive();
    rlSetBlendMode(BLEND_ALPHA);
}

static void DrawGuarded(int s, int v, bool before, float cx, float cy, float r, float t) {
    const SkinDrawFn draw = before ? (gBefore ? gBefore[s][v] : nullptr) : gRows[s][v];
    if (!draw) return;
    const Matrix view = rlGetMatrixModelview();
    int signal = 0;
    if (PlatformGuardedDraw(draw, cx, cy, r, t, &signal)) return;
    MendBatch(view);
    gTaken({s, v, r, t, signal, before});
}

// One function per slot, since a slot's drawing is a bare function pointer with nothing to say which slot it is.
template <bool B, int S, int V>
static void GuardedSlot(float cx, float cy, float r, float t) {
    DrawGuarded(S, V, B, cx, cy, r, t);
}

template <bool B, int S, size_t... V>
static constexpr std::array<SkinDrawFn, VARIANT_SLOTS> GuardedRow(std::index_sequence<V...>) {
    return {{GuardedSlot<B, S, (int)V>...}};
}

template <bool B, size_t... S>
static constexpr std::array<std::array<SkinDrawFn, VARIANT_SLOTS>, SKIN_COUNT> GuardedTable(std::index_sequence<S...>) {
    return {{GuardedRow<B, (int)S>(std::make_index_sequence<VARIANT_SLOTS>())...}};
}

static constexpr std::array<std::array<SkinDrawFn, VARIANT_SLOTS>, SKIN_COUNT> kGuarded =
    GuardedTable<false>(std::make_index_sequence<SKIN_COUNT>());
static constexpr std::array<std::array<SkinDrawFn, VARIANT_SLOTS>, SKIN_COUNT> kGuardedBefore =
    GuardedTable<true>(std::make_index_sequence<SKIN_COUNT>());

bool GuardStart(const SkinDrawFn (*rows)[VARIANT_SLOTS], CrashTaken taken) {
    gRows = rows;
    gTaken = taken;
    return PlatformGuardStart();
}

void GuardFill(SkinDrawFn shown[SKIN_COUNT][VARIANT_SLOTS]) {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) shown[s][v] = gRows[s][v] ? kGuarded[s][v] : nullptr;
}

void GuardFillBefore(const SkinDrawFn (*before)[VARIANT_SLOTS], SkinDrawFn shown[SKIN_COUNT][VARIANT_SLOTS]) {
    gBefore = before;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) shown[s][v] = before[s][v] ? kGuardedBefore[s][v] : nullptr;
}
