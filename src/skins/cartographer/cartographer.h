// Cartographer family: the variant drawings of its row, slot 0 first.
#pragma once

void Cartographer_V1(float cx, float cy, float r, float t);
void Cartographer_V2(float cx, float cy, float r, float t);
void Cartographer_V3(float cx, float cy, float r, float t);
void Cartographer_V4(float cx, float cy, float r, float t);
void Cartographer_V5(float cx, float cy, float r, float t);
void Cartographer_V6(float cx, float cy, float r, float t);
void Cartographer_V7(float cx, float cy, float r, float t);
void Cartographer_V8(float cx, float cy, float r, float t);

// The family's row of slots, slot 0 first: the picker's table and the family's live module are both filled from
// here. A drawing joins the picker by taking the next empty slot (16 in all).
#define CARTOGRAPHER_ROW \
    Cartographer_V1, Cartographer_V2, Cartographer_V3, Cartographer_V4, Cartographer_V5, Cartographer_V6, \
    Cartographer_V7, Cartographer_V8
