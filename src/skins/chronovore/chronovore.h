// Chronovore family: the variant drawings of its row, slot 0 first.
#pragma once

void Chronovore_V1(float cx, float cy, float r, float t);
void Chronovore_V2(float cx, float cy, float r, float t);
void Chronovore_V3(float cx, float cy, float r, float t);
void Chronovore_V4(float cx, float cy, float r, float t);
void Chronovore_V5(float cx, float cy, float r, float t);
void Chronovore_V6(float cx, float cy, float r, float t);
void Chronovore_V7(float cx, float cy, float r, float t);
void Chronovore_V8(float cx, float cy, float r, float t);

// The family's row of slots, slot 0 first: the picker's table and the family's live module are both filled from
// here. A drawing joins the picker by taking the next empty slot (16 in all).
#define CHRONOVORE_ROW \
    Chronovore_V1, Chronovore_V2, Chronovore_V3, Chronovore_V4, Chronovore_V5, Chronovore_V6, Chronovore_V7, \
    Chronovore_V8
