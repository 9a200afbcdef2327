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
