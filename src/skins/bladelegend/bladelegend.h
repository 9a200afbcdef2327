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
