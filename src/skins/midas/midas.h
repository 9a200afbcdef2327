// Midas family: the variant drawings of its row, slot 0 first.
#pragma once

void Midas_V1(float cx, float cy, float r, float t);
void Midas_V2(float cx, float cy, float r, float t);
void Midas_V3(float cx, float cy, float r, float t);
void Midas_V4(float cx, float cy, float r, float t);
void Midas_V5(float cx, float cy, float r, float t);
void Midas_V6(float cx, float cy, float r, float t);
void Midas_V7(float cx, float cy, float r, float t);
void Midas_V8(float cx, float cy, float r, float t);

// The family's row of slots, slot 0 first: the picker's table and the family's live module are both filled from
// here. A drawing joins the picker by taking the next empty slot (16 in all).
#define MIDAS_ROW \
    Midas_V1, Midas_V2, Midas_V3, Midas_V4, Midas_V5, Midas_V6, Midas_V7, Midas_V8
