// Conversions between window pixels and plane coordinates, and the nominal
// scale of the graphics pane.
#pragma once

#include <cstdint>

// Nominal pixels per unit: (ScreenWidth + 10 + ScreenHeight) div 10.
std::int32_t NormalScale();
// Plane x of pixel column X: (X - OX) / Graphic_Scale.
double RInv(std::int16_t X);
// Plane y of pixel row Y: (OY - Y) / Graphic_Scale.
double DInv(std::int16_t Y);

// Seam filled by the stereo work: leaves anaglyph viewing and restores the
// saved background and colour view.
void SwitchOutOfAnaglyphViewingRS();
