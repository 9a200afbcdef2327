// Constellation family: the variant drawings of its row, slot 0 first.
#pragma once

void Constellation_V7(float cx, float cy, float r, float t);
void Constellation_V8(float cx, float cy, float r, float t);
void Constellation_Nebula(float cx, float cy, float r, float t);
void Constellation_Supernova(float cx, float cy, float r, float t);
void Constellation_AstralDragon(float cx, float cy, float r, float t);
void Constellation_Comet(float cx, float cy, float r, float t);
void Constellation_Orrery(float cx, float cy, float r, float t);
void Constellation_GalaxyVeil(float cx, float cy, float r, float t);
void Constellation_Eclipse(float cx, float cy, float r, float t);
void Constellation_StarForge(float cx, float cy, float r, float t);
