// Pixel and plane coordinates.
#include "render/Projection.h"

#include "math/MyGlobals.h"

std::int32_t NormalScale() { return (ScreenWidth + 10 + ScreenHeight) / 10; }

// A zero Graphic_Scale gives an infinity: floating-point exceptions are masked.
double RInv(std::int16_t X) { return (X - OX) / static_cast<double>(Graphic_Scale); }
double DInv(std::int16_t Y) { return (OY - Y) / static_cast<double>(Graphic_Scale); }

void SwitchOutOfAnaglyphViewingRS() {
  // Seam: filled by the stereo work.
}
