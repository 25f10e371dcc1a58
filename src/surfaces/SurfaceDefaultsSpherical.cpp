// Defaults of the spherical surfaces and of the unduloid.
#include <cmath>

#include "formula/ParameterTexts.h"
#include "math/SmallNumerics.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "surfaces/SurfaceDefaults.h"

using namespace surface_defaults;

namespace {
// Writes the start states of three spherical surfaces and the unduloid into the globals.
// Parameters are given as texts, so EvaluateParameterTexts must run before a block reads their
// values. Each block sets TheSurface itself, since that id can differ from the command id: 701
// gives 501 and 1001 gives 506.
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
  // Must follow the evaluation, which gives CC the 0.6 of its text.
  AACopy = CC;
  SetRanges(0, kTwoPi, -1.5676547341413103, 1.5676547341413103);
  TheSurface = 501;
}

void SievertEnneperBlock() {
  SetGrid(3, 24, 72);
  SetScaling(1.1);
  LookTowardsOriginFrom(-21, -1, 6.5);
  SetUp(0.25, 0.45, 0.86);
  ParameterTexts(AA_String, AA0_String, AA1_String, "0.0", "2.5", "-2.5");
  EvaluateParameterTexts();
  UseOrientation = false;
  // Keeps u 0.01 inside -pi/2 .. pi/2 and v 0.02 inside 0 .. pi.
  SetRanges(-1.5607963267949, 1.5607963267949, 0.02, 3.1215926535898);
  TheSurface = 702;
}

void SphericalHelicoidBlock() {
  TheOriginalSurfaceType = SurfOfRevolutionType;
  TheSurfaceType = SurfOfRevolutionType;
  SetGrid(3, 10, 40);
  SetScaling(1.1);
  LookTowardsOriginFrom(-5.5, 16, -0.5);
  ParameterTexts(AA_String, AA0_String, AA1_String, "0.325", "0.325", "0.325");
  ParameterTexts(BB_String, BB0_String, BB1_String, "1.0", "1.0", "1.0");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.06", "0.03", "0.08");
  ParameterTexts(DD_String, DD0_String, DD1_String, "-1.5", "-1.5", "-1.5");
  EvaluateParameterTexts();
  UseOrientation = false;
  const double a = AA, b = BB, c = CC;
  // The u range depends on the parameters, so it is computed from their evaluated values; b must
  // not be 0. As s is at least r squared, the outer root below is real. With a = 0.325, b = 1 and
  // c = 0.06, r is -0.890775 and sqrt(s) about 0.891628, so u runs from about 0.0307 to 0.315,
  // including the margin of 0.01 at each end.
  const double r = Real2IntegerPower(a, 2) + Real2IntegerPower(b * c, 2) - 1;
  const double s = 4 * Real2IntegerPower(a * b * c, 2) + Real2IntegerPower(r, 2);
  UMin = (1 / (std::sqrt(2.0) * b)) * std::sqrt(r + std::sqrt(s)) + 0.01;
  UMax = a / b - 0.01;
  VMin = 0;
  // 8 pi, four full turns.
  VMax = 25.1327412287184;
  TheSurface = 703;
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
    case 702: SievertEnneperBlock(); return true;
    case 703: SphericalHelicoidBlock(); return true;
    case 1001: UnduloidBlock(); return true;
    default: return false;
  }
}
