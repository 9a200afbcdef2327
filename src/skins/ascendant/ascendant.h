// Ascendant family: the variant drawings of its row, slot 0 first.
#pragma once

void Ascendant_V1(float cx, float cy, float r, float t);
void Ascendant_Seraph(float cx, float cy, float r, float t);
void Ascendant_Apotheosis(float cx, float cy, float r, float t);
void Ascendant_Prism(float cx, float cy, float r, float t);
void Ascendant_Hierarch(float cx, float cy, float r, float t);
void Ascendant_Dawn(float cx, float cy, float r, float t);
void Ascendant_Lotus(float cx, float cy, float r, float t);
void Ascendant_Judgement(float cx, float cy, float r, float t);
void Ascendant_Flawless(float cx, float cy, float r, float t);
