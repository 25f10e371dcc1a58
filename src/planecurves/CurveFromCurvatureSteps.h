// The integration loop of the curves given by their curvature, with hooks for
// the caller: one called with the first sample (the drawing moves its pen
// there) and one called after every step (the drawing polls the freeze key).
// Used by CurveFromCurvature.cpp only.
#pragma once

#include <algorithm>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/PlaneCurveFields.h"
#include "planecurves/PlaneCurveSampling.h"
#include "shell/SharedArrays.h"

template <typename AtFirstSample, typename AfterStep>
std::int16_t IntegrateCurveFromCurvature(std::int16_t PrecisionDivisor, AtFirstSample&& atFirstSample,
                                         AfterStep&& afterStep) {
  const int res = std::clamp<int>(TResolution, 2, MaxCurveRes);
  CreateCurveParameterArray(static_cast<std::int16_t>(res), TMin, TMax);
  GetPlaneCurveCurvatureField();
  const int p = std::clamp<int>(PrecisionDivisor, 2, 30);
  const int stepsPerRange = (res - 1) * p;

  // From the origin with tangent (1, 0) at t = 0 to t = TMin (backwards for a
  // negative TMin). The steps are counted, so the walk always ends; at
  // TMin = 0 one step of length 0 leaves the start unchanged.
  Point2D P{0, 0}, T{1, 0};
  double t = 0;
  const double h0 = TMin / (res - 1) / p;
  const int approachSteps = (TMin == 0) ? 1 : stepsPerRange;
  for (int s = 1; s <= approachSteps; ++s) GetNextCurve2DPointAndTangent(P, T, P, T, t, h0);

  PlaneCurve& curve = *MyPlaneCurve;
  PlanarVectorFieldAlongCurve& tangents = *PlanarTangentField;
  PlanarVectorFieldAlongCurve& normals = *PlanarNormalField;
  ScalarFieldAlongCurve& lengths = *SegmentLengths;
  const double h = (TMax - TMin) / (res - 1) / p;
  t = TMin;
  auto store = [&](int i, const Point2D& point, const Point2D& tangent) {
    curve[i] = point;
    tangents[i] = tangent;
    normals[i] = Point2D{-tangent.Y, tangent.X};
    lengths[i] = p * h;
  };
  store(1, P, T);
  atFirstSample(P);

  // Exactly p steps per stored sample: sample i lies at the i-th value of the
  // uniform grid and the last one at TMax, whatever the rounding of t.
  int i = 1;
  for (int s = 1; s <= stepsPerRange; ++s) {
    Point2D nextP{}, nextT{};
    GetNextCurve2DPointAndTangent(P, T, nextP, nextT, t, h);
    if (s % p == 0) {
      i = i + 1;
      store(i, nextP, nextT);
    }
    P = nextP;
    T = nextT;
    afterStep();
  }
  return static_cast<std::int16_t>(p);
}
