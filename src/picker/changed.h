// Drawings that changed since their reviewer last saw them (the seen file beside the log): the mark such a variant
// wears on its disc, the counter's words for how many there are, and the variant seen again once decided on.
#pragma once

#include <stddef.h>

// The mark on the disc of a variant whose drawing changed (centre cx, cy; disc radius `disc`): a small triangle on
// the rim, down and to the left, where neither the note mark (up left) nor the compare badge (up right) sits.
// Nothing for a variant whose drawing did not change.
void PaintChangedMark(int skin, int slot, int cx, int cy, int disc);

// The counter's line: "12 / 59 rejected", and while drawings changed ", 3 changed since the last review".
const char *CounterText(int rejected, int total);

// The reviewer decided on variant [skin][slot] (a reject, a restore, a note) or marked it seen: it is seen at its
// drawing now, and the seen file is saved when that changed what it holds.
void SeenNow(int skin, int slot);
