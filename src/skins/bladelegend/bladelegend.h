// BladeLegend family: the variant drawings of its row, slot 0 first.
#pragma once

void BladeLegend_V1(float cx, float cy, float r, float t);
void BladeLegend_V2(float cx, float cy, float r, float t);
void BladeLegend_V3(float cx, float cy, float r, float t);
void BladeLegend_V6(float cx, float cy, float r, float t);
void BladeLegend_Oni(float cx, float cy, float r, float t);
void BladeLegend_Storm(float cx, float cy, float r, float t);
void BladeLegend_VoidReaper(float cx, float cy, float r, float t);
void BladeLegend_Dragonfang(float cx, float cy, float r, float t);
void BladeLegend_Gladiator(float cx, float cy, float r, float t);
void BladeLegend_Assassin(float cx, float cy, float r, float t);
void BladeLegend_Tempest(float cx, float cy, float r, float t);
void BladeLegend_SoulHarvester(float cx, float cy, float r, float t);
void BladeLegend_Obsidian(float cx, float cy, float r, float t);
void BladeLegend_ThousandCuts(float cx, float cy, float r, float t);
void BladeLegend_WarGod(float cx, float cy, float r, float t);
void BladeLegend_Neon(float cx, float cy, float r, float t);

// The family's row of slots, slot 0 first: the picker's table and the family's live module are both filled from
// here. A drawing joins the picker by taking the next empty slot (16 in all).
#define BLADELEGEND_ROW \
    BladeLegend_V1, BladeLegend_V2, BladeLegend_V3, BladeLegend_V6, BladeLegend_Oni, BladeLegend_Storm, \
    BladeLegend_VoidReaper, BladeLegend_Dragonfang, BladeLegend_Gladiator, BladeLegend_Assassin, \
    BladeLegend_Tempest, BladeLegend_SoulHarvester, BladeLegend_Obsidian, BladeLegend_ThousandCuts, \
    BladeLegend_WarGod, BladeLegend_Neon
