// Defaults of the spherical surface of revolution and of the unduloid.
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "surfaces/SurfaceDefaults.h"

using namespace surface_defaults;

namespace {
constexpr double kTwoPi = 6.2831853071796;

void SphericalSurfaceOfRevolutionBlock() {
  TheOrientation = 1;
  TheOriginalSurfaceType = SurfOfRevolutionType;
  TheSurfaceType = SurfOfRevolutionType;
  TheOriginalSurfaceType = ParametricType;
  TheSurfaceType = ParametricType;
  NumberOfTiles = 1;
  SetGrid(3, 16, 16);
  SetScaling(1.4);
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.6", "0.8", "1.2");
  EvaluateParameterTexts();
  AACopy = CC;
  SetRanges(0, kTwoPi, -1.5676547341413103, 1.5676547341413103);
  TheSurface = 501;
}

void UnduloidBlock() {
  SetRanges(-9.29, 6.2, 0, kTwoPi);
  SetGrid(3, 32, 24);
  SetScaling(0.35);
  LookTowardsOriginFrom(0, 0, 52);
  ParameterTexts(CC_String, CC0_String, CC1_String, "1", "1.0", "1.0");
  ParameterTexts(EE_String, EE0_String, EE1_String, "0.55", "0.0", "0.85");
  EvaluateParameterTexts();
  EyeSeparation = 4;
  TheOrientation = -1;
  MorphingStripLength = 16;
  TheSurface = 506;
  TheSurfaceType = UnduloidType;
  TheOriginalSurfaceType = UnduloidType;
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
}
}  // namespace

bool SetSphericalAndCMCSurfaceDefaultsBlock(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    case 701: SphericalSurfaceOfRevolutionBlock(); return true;
    case 1001: UnduloidBlock(); return true;
    default: return false;
  }
}
