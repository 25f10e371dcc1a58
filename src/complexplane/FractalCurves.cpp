// The point arrays of the fractal curves.
#include "complexplane/FractalCurves.h"

#include "complexplane/FeigenbaumTree.h"
#include "complexplane/JuliaSets.h"
#include "math/MyGlobals.h"
#include "toolbox/Memory.h"

namespace {

// Frees one array of a pair; the current fractal curve no longer points at it.
void FreeFractalCurve(FractalCurvePtr& curve) {
  if (curve == nullptr) return;
  if (MyFractalCurve == curve) MyFractalCurve = nullptr;
  MBDisposePtr(curve);
  curve = nullptr;
}

// Both arrays of a pair; a pair that exists is used again (every frame of a
// morph starts a new generator). On failure neither stays.
bool CreateFractalCurvePair(FractalCurvePtr& curve, FractalCurvePtr& second) {
  if (curve != nullptr && second != nullptr) {
    MyFractalCurve = curve;
    return true;
  }
  FreeFractalCurve(curve);
  FreeFractalCurve(second);
  curve = MBNewPtrTo<FractalCurve>();
  second = MBNewPtrTo<FractalCurve>();
  if (curve == nullptr || second == nullptr) {
    FreeFractalCurve(curve);
    FreeFractalCurve(second);
    return false;
  }
  MyFractalCurve = curve;
  return true;
}

}  // namespace

bool CreateSnowflake() { return CreateFractalCurvePair(Snowflake, KochifiedSnowflake); }
bool CreateSquareFill() { return CreateFractalCurvePair(SquareFill, HilbertifiedSquareFill); }
bool CreateSierpinski() { return CreateFractalCurvePair(SierpinskiCurve, NextGenerationSierpinski); }

void DestroySnowflake() {
  FreeFractalCurve(Snowflake);
  FreeFractalCurve(KochifiedSnowflake);
}

void DestroySquareFill() {
  FreeFractalCurve(SquareFill);
  FreeFractalCurve(HilbertifiedSquareFill);
}

void DestroySierpinski() {
  FreeFractalCurve(SierpinskiCurve);
  FreeFractalCurve(NextGenerationSierpinski);
}

bool CreateDragonCurve() {
  DestroyDragonCurve();
  DragonCurve = MBNewPtrTo<FractalCurve>();
  RotatedDragonCurve = MBNewPtrTo<FractalCurve>();
  NextStepDragonCurve = MBNewPtrTo<FractalCurve>();
  if (DragonCurve == nullptr || RotatedDragonCurve == nullptr || NextStepDragonCurve == nullptr) {
    DestroyDragonCurve();
    return false;
  }
  MyFractalCurve = DragonCurve;
  return true;
}

void DestroyDragonCurve() {
  FreeFractalCurve(DragonCurve);
  FreeFractalCurve(RotatedDragonCurve);
  FreeFractalCurve(NextStepDragonCurve);
}

// The morph ends the tree's drawings set go with its cloud: the next tree's
// first drawing sets them from its range.
void DestroyFeigenbaum() {
  FreeFractalCurve(Feigenbaum);
  ForgetTheTreesMorphEnds();
}

bool CreateCubeFill() {
  if (CubeFill == nullptr) CubeFill = MBNewPtrTo<FractalSpaceCurve>();
  if (HilbertifiedCubeFill == nullptr) HilbertifiedCubeFill = MBNewPtrTo<FractalSpaceCurve>();
  if (CubeFill != nullptr && HilbertifiedCubeFill != nullptr) return true;
  DestroyCubeFill();
  return false;
}

void DestroyCubeFill() {
  MyCurveIsValid = false;
  for (FractalSpaceCurvePtr* p : {&CubeFill, &HilbertifiedCubeFill}) {
    if (*p == nullptr) continue;
    if (MyFractalSpaceCurve == *p) MyFractalSpaceCurve = nullptr;
    MBDisposePtr(*p);
    *p = nullptr;
  }
}

// The two curves and the marks; MyFractalCurve is set to nil with the curve.
void DestroyJuliaSet() {
  FreeFractalCurve(JuliaSet);
  FreeFractalCurve(NextIterationOfJuliaSet);
  if (IsClose != nullptr) MBDisposePtr(IsClose);
  IsClose = nullptr;
}
