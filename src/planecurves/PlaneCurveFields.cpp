// Fields along the current plane curve (see PlaneCurveFields.h).
#include "planecurves/PlaneCurveFields.h"

#include <algorithm>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Plane2D.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "shell/SharedArrays.h"

void GetPlaneCurveTangentFieldNormalFieldAndSegmentLengths() {
  if (ThePlaneCurve == Clothoid || ThePlaneCurve == UserCurvaturePlaneCurve) return;
  constexpr double Epsilon = 1.0 / 16384.0;
  const CurveParametricArray& t = *CPAPtr;
  PlanarVectorFieldAlongCurve& tangents = *PlanarTangentField;
  PlanarVectorFieldAlongCurve& normals = *PlanarNormalField;
  ScalarFieldAlongCurve& lengths = *SegmentLengths;
  const int n = std::clamp<int>(TResolution, 1, MaxCurveRes);
  for (int i = 1; i <= n; ++i) {
    // The sample after the last is the second: a closed curve repeats its
    // first point as its last.
    const int j = (i < n) ? i + 1 : std::min(2, n);
    lengths[i] = Norm2D(Point2DDifference(XYCoord(t[j]), XYCoord(t[i])));
    Point2D D = Point2DDifference(XYCoord(t[i] + Epsilon), XYCoord(t[i] - Epsilon));
    double length = Norm2D(D);
    if (length == 0) {
      // A stationary point of the parametrisation: one-sided direction.
      D = Point2DDifference(XYCoord(t[i] + Epsilon / 2), XYCoord(t[i] - 3 * Epsilon / 2));
      length = Norm2D(D);
    }
    if (length != 0) {
      tangents[i] = ScalarTimesPoint2D(1 / length, D);
    } else if (i > 1) {
      tangents[i] = tangents[i - 1];
    }
    normals[i] = Point2D{-tangents[i].Y, tangents[i].X};
  }
}

void GetPlaneCurveCurvatureField() {
  ScalarFieldAlongCurve& curvature = *CurvatureField;
  const int n = std::clamp<int>(TResolution, 1, MaxCurveRes);
  const double step = (n > 1) ? (TMax - TMin) / (n - 1) : 0;
  for (int i = 1; i <= n; ++i) curvature[i] = ThePlanarCurvature(TMin + (i - 1) * step);
}
