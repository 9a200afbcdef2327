// Helpers for tests of the variant drawings: recorded calls, picked apart.
#pragma once

#include <math.h>

#include <vector>

#include "catalogue/catalogue.h"
#include "standin.h"

// Screen-space cross product of a recorded triangle: below zero it runs counter-clockwise and shows.
inline float Cross(const Call &c) {
    const float x1 = c.f[0], y1 = c.f[1], x2 = c.f[2], y2 = c.f[3], x3 = c.f[4], y3 = c.f[5];
    return (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
}

// The recorded calls of one kind, in painting order.
inline std::vector<Call> OfOp(const std::vector<Call> &calls, Op op) {
    std::vector<Call> out;
    for (const Call &c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

inline bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The recorded calls of one kind drawn in exactly colour `c`, in painting order.
inline std::vector<Call> OfColour(const std::vector<Call> &calls, Op op, Color c) {
    std::vector<Call> out;
    for (const Call &k : calls)
        if (k.op == op && SameColor(k.col[0], c)) out.push_back(k);
    return out;
}

// The recorded calls whose colour has the given red, green and blue (any alpha, any kind), in painting order.
inline std::vector<Call> OfRgb(const std::vector<Call> &calls, int r, int g, int b) {
    std::vector<Call> out;
    for (const Call &c : calls)
        if (c.col[0].r == r && c.col[0].g == g && c.col[0].b == b) out.push_back(c);
    return out;
}

// Whether two recordings are call for call the same: operations, arguments, colours and texts.
inline bool SameRecording(const std::vector<Call> &a, const std::vector<Call> &b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i].op != b[i].op || a[i].n != b[i].n || a[i].text != b[i].text) return false;
        for (int k = 0; k < a[i].n; k++)
            if (a[i].f[k] != b[i].f[k]) return false;
        for (int k = 0; k < a[i].ncol; k++)
            if (!SameColor(a[i].col[k], b[i].col[k])) return false;
    }
    return true;
}

// Every registered drawing with its place in the catalogue.
struct Registered {
    int skin, slot;
    SkinDrawFn fn;
};
inline std::vector<Registered> RegisteredDrawings() {
    std::vector<Registered> out;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (fns[s][v]) out.push_back({s, v, fns[s][v]});
    return out;
}
