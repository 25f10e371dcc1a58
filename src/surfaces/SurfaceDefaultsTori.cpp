// Defaults of the torus.
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "surfaces/SurfaceDefaults.h"

using namespace surface_defaults;

bool SetTorusSurfaceDefaultsBlock(int32_t theItemCmdID) {
  if (theItemCmdID != Torus) return false;
  constexpr double kTwoPi = 6.2831853071796;
  SetRanges(0, kTwoPi, 0, kTwoPi);
  SetGrid(3, 12, 32);
  SetScaling(0.8);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.75", "1.2", "1.2");
  ParameterTexts(BB_String, BB0_String, BB1_String, "0.4", "0.3", "1.2");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.4", "0.3", "1.2");
  EvaluateParameterTexts();
  UseOrientation = false;
  NumPointsInCloud = 10000;
  TheSurface = Torus;
  return true;
}
