// The drawing kit: the handful of shape motifs the variant drawings are built from, and Hash01.
// All sizes are absolute pixels (callers scale by r); angles are radians, clockwise on screen.
#pragma once

#include "raylib.h"

constexpr float KIT_PI = 3.1415927f;

// Four-armed cross with a round hub: arms reach `size` from (x, y).
void Star4(float x, float y, float size, Color col);

// Open arc of the axis-aligned ellipse (rx, ry) from angle a0 to a1, as 24 segments.
void HaloArc(float x, float y, float rx, float ry, float a0, float a1, float thickness, Color col);

// Closed outline of the ellipse (rx, ry) turned by `rotation`, as 32 segments.
void EllipseLinesRot(float x, float y, float rx, float ry, float rotation, float thickness, Color col);

// Filled ellipse (rx, ry) turned by `rotation`, as a fan of 24 triangles.
void EllipseRotF(float x, float y, float rx, float ry, float rotation, Color col);

// Fixed pseudo-random value in [0, 1) for a whole number n, evaluated in single precision.
float Hash01(float n);
