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
