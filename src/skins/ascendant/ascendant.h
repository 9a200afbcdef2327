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

// The family's row of slots, slot 0 first: the picker's table and the family's live module are both filled from
// here. A drawing joins the picker by taking the next empty slot (16 in all).
#define ASCENDANT_ROW \
    Ascendant_V1, Ascendant_Seraph, Ascendant_Apotheosis, Ascendant_Prism, Ascendant_Hierarch, Ascendant_Dawn, \
    Ascendant_Lotus, Ascendant_Judgement, Ascendant_Flawless
