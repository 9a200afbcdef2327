// BladeLegend's straight sword, painted behind a head.
#pragma once

// Sword of scale s pixels whose blade meets the guard at (x, y), heading theta radians (0 = straight up,
// growing clockwise on screen), blade length len pixels: grip, guard, blade, edge.
void KatanaBehind(float s, float x, float y, float theta, float len);
