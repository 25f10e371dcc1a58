// Seams of the later space-curve constructions (see SpaceCurveConstructions.h).
#include "spacecurves/SpaceCurveConstructions.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "spacecurves/SpaceCurveDrawing.h"

bool IntegratedSpaceCurveRouteIsBuilt(std::int16_t theSpaceCurve) {
  return theSpaceCurve == ConstantCurvature || theSpaceCurve == ConstantTorsion ||
         theSpaceCurve == UserCurvatureAndTorsionSpaceCurve || theSpaceCurve == ConstCurvatureBrannic ||
         theSpaceCurve == ConstCurvatureOnTorus;
}

void CreateAndStoreDottedTorus(std::int32_t) { NumberOfPointsInStoredSurface3 = 0; }
void CreateAndStoreDottedImplicitJoinTwoTori(std::int32_t) {
  NumberOfPointsInStoredSurface1 = 0;
  NumPointsInCloud = 0;
}
void CreateAndStoreDottedTrefoilKnotSpanningSurface(std::int32_t) { NumberOfPointsInStoredSurface3 = 0; }
void CreateAndStoreDottedSphere(std::int32_t) { NumberOfPointsInStoredSurface2 = 0; }
void CreateAndStoreDottedCircleIn1(const vector&, const vector&, const vector&, std::int32_t) {}
void CreateAndStoreDottedLinesIn1(const vector&, const vector&, std::int32_t) {}
void CreateAndStoreDottedParallelogramsIn1(double, double, double, double, const vector&, const vector&,
                                           std::int32_t) {}
void ValidateSolidBodyParameters() {}
void CreateAngularMomentumEulerCurve() {}
void CreatePolhodesOnSphere(std::int32_t) { NumberOfPointsInStoredSurface3 = 0; }
void CreateEllipsesOnSphere(std::int32_t) { NumberOfPointsInStoredSurface3 = 0; }
vector GetNextEulerPoint(double, const vector& M) { return M; }


void DrawImplicitSpaceCurve() {}
double ImplicitSpaceCurveFunction1(double, double, double) { return 0.0; }
double ImplicitSpaceCurveFunction2(double, double, double) { return 0.0; }

void DrawFocis() {}
void ShowSpaceCurveConstruction(std::int16_t) {}
void DrawSphericalLemniscateConstruction(std::int32_t) {}
void SetSphericalEllipseDefaults() {}
void DrawRoadCircle4Cycloid() {}
// Filled by the spherical ellipse and the projected-sphere constructions.
void ShowSphericalEllipseDemo(std::int32_t) {}
void ShowCurveProjections(std::int16_t, std::int32_t) {}
void PrepareForEllipseDemo() {}
void AddEllipseConstructionAt(double) {}
void LetTheCircleRole(std::int32_t, bool) {}
