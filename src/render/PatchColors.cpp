// Patch colour options.
#include "render/PatchColors.h"

#include <cmath>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/ColorModel.h"

namespace {
// The point reaches the formula through the globals EXPR_U and EXPR_V, not as arguments, so both
// are set before the tree is evaluated and keep the last point afterwards.
double EvaluateUserFormula(const ExpTree& tree, double U, double V) {
  EXPR_U = U;
  EXPR_V = V;
  UpdateParameterReferences();
  return GetExpRealValue(tree);
}

double HueOf(double U, double V) {
  switch (SurfaceColorationOption) {
    case Option1:
      return V / 6.283;
    case Option2:
      // With two tiles the second is shifted by half the colour circle: at U = 0, tile 1 gets hue
      // 0 and tile 2 gets 0.5.
      if (NumberOfTiles == 2) return U / 50.264 + 0.5 * (CurrentTile - 1);
      // The whole u range spans about 1.57 turns of hue, whatever its length: for a range of 4, U
      // = 2 gives 0.7854.
      return 1.5708 * U / (UMax - UMin);
    case Option3:
      return U * U + V * V;
    case WhitePaintOption:
      return 1.0;
    case Option5: {
      const double t = 2.0 * U / PI;
      // Leaves the fractional part of t, so the hue climbs from 0 to 1 over each quarter turn of
      // U: t = 1.75 rounds 1.25 to 1 and gives 0.75, and t = -0.25 rounds -0.75 to -1, also giving
      // 0.75.
      return std::fabs(t - MyRound(t - 0.5));
    }
    case UserPaintOption:
      return UserPaintHue;
    case Option7: {
      const vector p = XYZ(U, V);
      return std::sqrt(p.X * p.X + p.Y * p.Y);
    }
    case UserColorationOption:
      return UserHue(U, V);
    case TwoSidedOption:
      return TheSide == 1 ? SurfaceFrontHue : SurfaceBackHue;
    case TwoSidedUserColor:
      // The back is moved half way round the colour circle, so a user hue of 0.2 becomes 0.7
      // there; saturation and brightness stay the same on both sides.
      return UserHue(U, V) + (TheSide == 0 ? 0.5 : 0.0);
    default:
      return 1.0;
  }
}

double SaturationOf(double U, double V) {
  switch (SurfaceColorationOption) {
    case Option2:
      return 0.7;
    case UserPaintOption:
      return UserPaintSaturation;
    case UserColorationOption:
    case TwoSidedUserColor:
      return UserSaturation(U, V);
    case TwoSidedOption:
      return TheSide == 1 ? SurfaceFrontSaturation : SurfaceBackSaturation;
    default:
      return 1.0;
  }
}

double BrightnessOf(double U, double V) {
  switch (SurfaceColorationOption) {
    case Option1:
    case Option2:
    case Option3:
    case Option5:
    case Option7:
    case StereoSurfaceColorationOption:
      // In the HSL model a lightness of 0.5 shows a hue at its most vivid; 0 would be black and 1
      // white.
      return 0.5;
    case UserPaintOption:
      return UserPaintBrightness;
    case UserColorationOption:
    case TwoSidedUserColor:
      return UserBrightness(U, V);
    case TwoSidedOption:
      return TheSide == 1 ? SurfaceFrontBrightness : SurfaceBackBrightness;
    default:
      // Lightness 1 is white whatever the hue and saturation, which is how WhitePaintOption gets
      // its colour from the defaults.
      return 1.0;
  }
}
}  // namespace

double UserHue(double U, double V) { return EvaluateUserFormula(gExpHue, U, V); }
double UserSaturation(double U, double V) { return EvaluateUserFormula(gExpSaturation, U, V); }
double UserBrightness(double U, double V) { return EvaluateUserFormula(gExpBrightness, U, V); }

std::uint16_t PatchHue(double U, double V) { return Intensity2SmallFract(HueOf(U, V)); }
std::uint16_t PatchSaturation(double U, double V) { return Intensity2SmallFract(SaturationOf(U, V)); }
std::uint16_t PatchBrightness(double U, double V) { return Intensity2SmallFract(BrightnessOf(U, V)); }

RGBValue PatchRGBValue(double U, double V) {
  UpdateParameterReferences();
  const HSLColor hsl{PatchHue(U, V), PatchSaturation(U, V), PatchBrightness(U, V)};
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  return RGBColor2RGBValue(rgb);
}
