// Category predicates and small shared services.
#include "shell/CategoryPredicates.h"

#include <cmath>

#include "math/MyGlobals.h"
#include "toolbox/Files.h"
#include "toolbox/GraphPort.h"

// Answers questions about the current object by comparing the global category and object numbers
// with fixed ids, and prepares a few values for drawing. The predicates change nothing. The patch
// count and the two morphing starts write their results back into globals, so they must run after
// the resolutions, ranges and clip distance they read are set. The colour ramps depend on their
// argument alone.
bool TheCategoryIsStrictODEType() {
  switch (TheCategory) {
    case 53: case 50: case 40: case 51: case 38: case 52:
      return true;
    default:
      return false;
  }
}

bool TheCategoryIsODEType() { return TheCategoryIsStrictODEType() || TheCategory == 41 || TheCategory == 2407; }

// Several categories share TheODE, so the category decides which id counts: 3106 is the user's
// object only while TheCategory is 38.
bool IsAUserObject() {
  switch (TheCategory) {
    case 38: return TheODE == 3106;
    case 40: return TheODE == 3206;
    case 41: return TheCentralForce == 3307;
    case 50: return TheODE == 3607;
    case 51: return TheODE == 3705;
    case 52: return TheODE == 3905;
    case 53: return TheODE == 4004;
    case 58: return TheLatticeType == 4207;
    case 2403: return TheSurface == 1548;
    case 2404: return TheConformalMap == 2927;
    case 2407: return TheWaveEquation == 90;
    default: return false;
  }
}

bool TheSpaceCurveIsSpherical() {
  return (TheSpaceCurve >= 2618 && TheSpaceCurve <= 2621) || TheSpaceCurve == 2635;
}

bool TheMinimalSurfaceHas3Periods() { return TheSurface >= 927 && TheSurface <= 930; }

bool PlaneCurveHasAGoodGraph() {
  switch (ThePlaneCurve) {
    case 2501: case 2502: case 2512: case 2516: case 2518: case 2519: case 2520:
    case 2523: case 2524: case 2525: case 2526: case 2527: case 2548: case 2551:
      return true;
    default:
      return false;
  }
}

bool DisplayATOInPDFVersion(const std::string& TheUTF8FileName) {
  std::string parent;
  GetPathParentPath(MyAppPath, parent);
  return LaunchFileInFolderPath(parent, "Daduraderur", TheUTF8FileName) == 0;
}

void GetNumberOfPatchesPerFrame() {
  if (TheSurfaceType == TubeType) SurfaceRenderStripLength = 1;
  // Resolutions of 25 by 25 with 2 tiles give 24 * 2 * 24 = 1152 patches; a strip length of 12
  // then gives 96 per frame.
  NumberOfPatchesInSurface = (UResolution - 1) * NumberOfTiles * (VResolution - 1);
  // A strip length below 1 would divide by zero: the whole surface is then
  // one frame.
  NumberOfPatchesPerFrame =
      SurfaceRenderStripLength >= 1 ? NumberOfPatchesInSurface / SurfaceRenderStripLength : NumberOfPatchesInSurface;
}

void InitializeClipPlaneMorphing() {
  ClipDist0 = ClipDistance;
  ClipDist1 = ClipDistance;
}

void InitializeRangeMorphing() {
  UMin0 = UMin;
  UMin1 = UMin;
  UMax0 = UMax;
  UMax1 = UMax;
  VMin0 = VMin;
  VMin1 = VMin;
  VMax0 = VMax;
  VMax1 = VMax;
  // These ends overwrite the copies made above, so 912 keeps the current range everywhere but in
  // UMax0.
  if (TheSurface == 911) {
    UMin0 = -1.5;
    UMin1 = -5.0;
    UMax0 = 0.8;
    UMax1 = -0.5;
  } else if (TheSurface == 912) {
    UMax0 = 0.0;
  }
}

namespace {
double Clamp01(double t) {
  if (!(t > 0.0)) return 0.0;  // NaN too
  return t > 1.0 ? 1.0 : t;
}
// Callers clamp first, because converting a double outside the 16-bit range is undefined.
std::uint16_t Word(double x) { return static_cast<std::uint16_t>(std::nearbyint(x)); }
}  // namespace

RGBColor MyRedFunction(double T) {
  const double t = Clamp01(T);
  return RGBColor{65535, Word(t * 65535.0), 0};
}

RGBColor MyGreenFunction(double T) {
  const double t = Clamp01(T);
  return RGBColor{0, Word((1.0 - t) * 65535.0), Word(t * 65535.0)};
}

void GraphCountingArray(const CountingArray* ACountingArray, std::int16_t Left, std::int16_t TheRes) {
  if (ACountingArray == nullptr || XGPort == nullptr) return;
  // The 32-bit counter can pass the largest TheRes, 32767, so the loop ends; entry 0 is not drawn.
  for (std::int32_t i = 1; i <= TheRes; ++i) {
    const auto v = static_cast<std::int16_t>(ScreenHeight - i);
    XGPort->XMoveTo(Left, v);
    XGPort->XLineTo(static_cast<std::int16_t>(Left + static_cast<std::int16_t>((*ACountingArray)[i])), v);
  }
}

std::int16_t AdjustLineMiddle(std::int16_t) { return 0; }
