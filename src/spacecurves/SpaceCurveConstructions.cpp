// Seams of the later space-curve constructions (see SpaceCurveConstructions.h).
#include "spacecurves/SpaceCurveConstructions.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "spacecurves/SpaceCurveDrawing.h"

#include <cmath>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitCurves.h"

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


namespace {

double VivianiImplicitSpaceCurveFunction1(double, double y, double z) {
  const double w = z - AA - BB;
  return y * y + w * w - AA * AA;
}
double VivianiImplicitSpaceCurveFunction2(double x, double y, double z) {
  return x * x + y * y + z * z - 4.0 * AA * AA;
}
double TwoCylindersSpaceCurveFunction1(double, double y, double z) { return y * y + z * z; }
// Writes the height cc of the second axis back, so the dialogs show it.
double TwoCylindersSpaceCurveFunction2(double x, double y, double z) {
  CC = std::sqrt(FF) - std::sqrt(GG) + DD;
  const double u = x * std::cos(AA) + y * std::sin(AA);
  const double w = z - CC;
  return u * u + w * w;
}
double UserFormulaAt(const ExpTree& tree, double x, double y, double z) {
  EXPR_X = x;
  EXPR_Y = y;
  EXPR_Z = z;
  UpdateParameterReferences();
  const double v = GetExpRealValue(tree);
  return std::isfinite(v) ? v : 0.0;
}
double UserImplicitSpaceCurveFunction1(double x, double y, double z) {
  return UserFormulaAt(gExpRealUser1, x, y, z);
}
double UserImplicitSpaceCurveFunction2(double x, double y, double z) {
  return UserFormulaAt(gExpRealUser2, x, y, z);
}

}  // namespace

double ImplicitSpaceCurveFunction1(double x, double y, double z) {
  switch (TheSpaceCurve) {
    case Viviani_Implicit: return VivianiImplicitSpaceCurveFunction1(x, y, z);
    case TwoCylinders: return TwoCylindersSpaceCurveFunction1(x, y, z);
    case UserImplicitSpaceCurve: return UserImplicitSpaceCurveFunction1(x, y, z);
    default: return x * x + y * y - z * z;
  }
}

double ImplicitSpaceCurveFunction2(double x, double y, double z) {
  switch (TheSpaceCurve) {
    case Viviani_Implicit: return VivianiImplicitSpaceCurveFunction2(x, y, z);
    case TwoCylinders: return TwoCylindersSpaceCurveFunction2(x, y, z);
    case UserImplicitSpaceCurve: return UserImplicitSpaceCurveFunction2(x, y, z);
    default: return AA * x + BB * y + CC * z;
  }
}

void DrawImplicitSpaceCurve() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  CreateAndDrawImplicitCurve3D(ImplicitSpaceCurveFunction1, ImplicitSpaceCurveFunction2, FF, GG);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
}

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
