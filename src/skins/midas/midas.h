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
