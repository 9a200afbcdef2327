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

// The family's row of slots, slot 0 first: the picker's table and the family's live module are both filled from
// here. A drawing joins the picker by taking the next empty slot (16 in all).
#define CONSTELLATION_ROW \
    Constellation_V7, Constellation_V8, Constellation_Nebula, Constellation_Supernova, \
    Constellation_AstralDragon, Constellation_Comet, Constellation_Orrery, Constellation_GalaxyVeil, \
    Constellation_Eclipse, Constellation_StarForge
