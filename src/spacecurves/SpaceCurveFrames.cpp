// Frames along the current space curve (see SpaceCurveFrames.h).
#include "spacecurves/SpaceCurveFrames.h"

#include <algorithm>
#include <cmath>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "planecurves/PlaneCurveSampling.h"
#include "shell/CategoryPredicates.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "surfaces/FrameSteppers.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/Windows.h"

namespace {

// The digits in each name are the exponent: k2m7 is 2^-7, k2m44 is 2^-44. As powers of two, the
// reciprocal factors used with them below (32768, 65536, 8) are exact.
constexpr double k2m7 = 0.0078125, k2m13 = 0.0001220703125, k2m16 = 1.52587890625e-05, k2m17 = 7.62939453125e-06,
                 k2m20 = 9.5367431640625e-07;
constexpr double k2m24 = 5.960464477539063e-08, k2m28 = 3.725290298461914e-09, k2m32 = 2.3283064365386963e-10,
                 k2m44 = 5.684341886080802e-14;

// The sample count, kept within the arrays.
std::int32_t Samples() { return std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes); }
// N samples bound N - 1 intervals, so 101 samples over a range of length 1 give 0.01. The lower
// limit of 2 in Samples keeps the divisor from being zero.
double SampleStep() { return (TMax - TMin) / (Samples() - 1); }
double SampleParameter(std::int32_t i) { return TMin + (i - 1) * SampleStep(); }
// The field index MyRound((t - TMin)/(TMax - TMin) (T - 1)) + 1, kept in 1 .. T.
std::int32_t FieldIndexOf(double t) {
  // The value is clamped as a real number before rounding, so a t far outside the range cannot
  // overflow the integer. With TMin = 0, TMax = 10 and 11 samples, t = 3.2 gives k = 4.2 and index
  // 4.
  const double k = (t - TMin) / (TMax - TMin) * (Samples() - 1) + 1.0;
  return std::clamp<std::int32_t>(MyRound(std::clamp(k, 1.0, 1.0 * Samples())), 1, Samples());
}

// Points and frames of these curves come from integration, so the functions below must branch on
// this test before they take differences of XYZCoord.
bool IsFromCurvatureAndTorsion(std::int32_t id) {
  return id == ConstantCurvature || id == ConstantTorsion || id == UserCurvatureAndTorsionSpaceCurve;
}

vector Normalized(vector v) {
  Normalize(v);
  return v;
}


vector& At(VectorFieldAlongCurvePtr f, std::int32_t i) { return (*f)[i]; }

}  // namespace

// Central difference of the user's three expressions: c = 32768 is 1/(2h) for h = 2^-16. The
// result is the derivative, not a unit vector. EXPR_T is left at t - h, so a caller that evaluates
// the expressions afterwards must set it again.
vector UserSpaceTangent(double t) {
  const double h = k2m16, c = 32768.0;
  EXPR_T = t + h;
  const double a1 = GetExpRealValue(gExpRealUser1), a2 = GetExpRealValue(gExpRealUser2),
               a3 = GetExpRealValue(gExpRealUser3);
  EXPR_T = t - h;
  const double b1 = GetExpRealValue(gExpRealUser1), b2 = GetExpRealValue(gExpRealUser2),
               b3 = GetExpRealValue(gExpRealUser3);
  // Polar values are radius, angle from the Z axis and angle around it; cylinder values are
  // radius, angle and height. Both ends are converted to Cartesian points before subtracting,
  // because differences of angles are not components of a tangent.
  switch (UserSpaceCurveType) {
    case CartesianUserSpaceCurveType: return vector{c * (a1 - b1), c * (a2 - b2), c * (a3 - b3)};
    case PolarUserSpaceCurveType: {
      const vector qa{a1 * std::sin(a2) * std::cos(a3), a1 * std::sin(a2) * std::sin(a3), a1 * std::cos(a2)};
      const vector qb{b1 * std::sin(b2) * std::cos(b3), b1 * std::sin(b2) * std::sin(b3), b1 * std::cos(b2)};
      return VectorDiffFcn(ScalarTimesVector(c, qa), ScalarTimesVector(c, qb));
    }
    case CylinderUserSpaceCurveType: {
      const vector qa{a1 * std::cos(a2), a1 * std::sin(a2), a3}, qb{b1 * std::cos(b2), b1 * std::sin(b2), b3};
      return ScalarTimesVector(c, VectorDiffFcn(qa, qb));
    }
    default: return vector{0, 0, 0};
  }
}

vector UserSpaceCurveDeriv(double t) {
  EXPR_T = t;
  UpdateParameterReferences();
  return UserSpaceTangent(t);
}

// Starts from the stored sample next to t and integrates only the remaining t - ti. MySpaceCurve,
// TangentField and both normal fields must already be filled and hold the frame that belongs to
// the integration.
void GetPointAndFrameFromODEAndArray(double t, vector& P, vector& T, vector& N, vector& B) {
  const double dt = SampleStep();
  // Adding 0.5 rather than 1 selects the sample before t, not the nearest one. With TMin = 0 and
  // dt = 0.1, t = 0.37 gives 4.2, hence sample 4 at 0.3, and 0.07 is left to integrate.
  const std::int32_t i =
      std::clamp<std::int32_t>(MyRound(std::clamp((t - TMin) / dt + 0.5, 1.0, 1.0 * Samples())), 1, Samples());
  const double ti = SampleParameter(i);
  std::int32_t n = BrannicSubdivide;
  // Only a t outside the sampled range is more than one step from its sample, since the index
  // stops at the ends. The count then follows the distance: 2.3 steps away gives 2.8, rounded to
  // 3.
  if (std::fabs(t - ti) > dt) n = MyRound16(std::fabs(t - ti) / dt + 0.5);
  if (TheSpaceCurve == ConstCurvatureBrannic) {
    GetNext3DPointAndFrameBrannic(At(MySpaceCurve, i), At(TangentField, i), At(FirstNormalField, i),
                                  At(SecondNormalField, i), n, ti, t - ti, AA, VelFcn, P, T, N, B);
  } else {
    GetTheNextCurve3DPointAndFrameSO(At(MySpaceCurve, i), At(TangentField, i), At(FirstNormalField, i),
                                     At(SecondNormalField, i), CurvFcn, ZeroFcn, TauFcn, OneFcn, ZeroFcn, P, T, N, B,
                                     ti, t - ti, static_cast<std::int16_t>(std::clamp<std::int32_t>(n, -32768, 32767)));
  }
}

vector SpaceCurveUnitTangent(double t) {
  if (TheSpaceCurve == UserParametricSpaceCurve) return Normalized(UserSpaceCurveDeriv(t));
  // The point w acts as angular velocity and L as angular momentum with principal moments DA, DB
  // and DC. Euler's equations give the derivative of w as -(w x L) divided by the moments, so no
  // difference quotient is needed. If w is parallel to L the derivative vanishes, and L is
  // returned instead of dividing by almost zero.
  if (TheSpaceCurve == SolidBody) {
    const vector w = XYZCoord(t);
    const vector L{DA * w.X, DB * w.Y, DC * w.Z};
    const vector r = CrossFcn(w, L);
    const vector d{-r.X / DA, -r.Y / DB, -r.Z / DC};
    const double n = Norm(d);
    return n > k2m32 ? ScalarTimesVector(1.0 / n, d) : L;
  }
  if (IsFromCurvatureAndTorsion(TheSpaceCurve)) {
    vector P, T, N, B;
    GetPointAndFrameFromODEAndArray(t, P, T, N, B);
    return T;
  }
  // Only the direction matters, so the difference is not divided by the parameter step.
  vector d = VectorDiffFcn(XYZCoord(t + k2m16), XYZCoord(t - k2m16));
  double n = Norm(d);
  if (n > k2m28) return ScalarTimesVector(1.0 / n, d);
  // At a cusp the two sides of the central difference cancel, so wider forward steps are tried.
  // For (t^2, t^3, 0) at t = 0 the central difference has length 2^-47 and is rejected, while the
  // step 2^-13 gives about 2^-26, which passes the 2^-32 limit.
  d = VectorDiffFcn(XYZCoord(t + k2m13), XYZCoord(t));
  n = Norm(d);
  if (n > k2m32) return ScalarTimesVector(1.0 / n, d);
  return Normalized(VectorDiffFcn(XYZCoord(t + k2m7), XYZCoord(t)));
}

vector SpaceCurvePrincipalNormal(double t) {
  if (IsFromCurvatureAndTorsion(TheSpaceCurve)) {
    vector P, T, N, B;
    GetPointAndFrameFromODEAndArray(t, P, T, N, B);
    return N;
  }
  // The derivative of the unit tangent points along the principal normal, and its length is
  // dropped here.
  const vector d = VectorDiffFcn(SpaceCurveUnitTangent(t + k2m13), SpaceCurveUnitTangent(t - k2m13));
  const double n = Norm(d);
  if (n > k2m24) return ScalarTimesVector(1.0 / n, d);
  // On a nearly straight stretch the principal normal is undefined. The Y axis with its tangential
  // part removed takes its place; for T = (1, 0, 0) this is (0, 1, 0).
  const vector T = SpaceCurveUnitTangent(t);
  const vector y{0, 1, 0};
  return Normalized(VectorDiffFcn(y, ScalarTimesVector(DotProd(y, T), T)));
}

vector SpaceCurveCurvatureNormal(double t) {
  if (IsFromCurvatureAndTorsion(TheSpaceCurve)) {
    vector P, T, N, B;
    GetPointAndFrameFromODEAndArray(t, P, T, N, B);
    return ScalarTimesVector(CurvFcn(t), N);
  }
  // The tangents below are 2^-16 apart in t, but this chord spans only 2^-19, so the factor 8
  // brings it to the same parameter interval. The quotient is then the change of tangent per arc
  // length: length 1/2 on a circle of radius 2.
  const double ds = 8.0 * Norm(VectorDiffFcn(XYZCoord(t + k2m20), XYZCoord(t - k2m20)));
  const vector d = VectorDiffFcn(SpaceCurveUnitTangent(t + k2m17), SpaceCurveUnitTangent(t - k2m17));
  // Where the curve practically stands still there is no usable arc length, and the curvature
  // counts as zero.
  if (ds <= k2m44) return vector{0, 0, 0};
  return ScalarTimesVector(1.0 / ds, d);
}

// Speed with respect to t; 65536 is 1/(2 * 2^-17). Integrated curves are parametrized by arc
// length, hence 1. In the other case TheSpaceCurve stays set to TheSavedSpaceCurve after the call.
double VelocityFcn(double t) {
  if (IsFromCurvatureAndTorsion(TheSavedSpaceCurve)) return 1.0;
  TheSpaceCurve = TheSavedSpaceCurve;
  return 65536.0 * Norm(VectorDiffFcn(XYZCoord(t + k2m17), XYZCoord(t - k2m17)));
}

// Reads the parameters from CPAPtr, which must be filled first.
void GetSpaceCurveTangentField() {
  const std::int32_t n = Samples();
  for (std::int32_t i = 1; i <= n; ++i) At(TangentField, i) = SpaceCurveUnitTangent((*CPAPtr)[i]);
}

void GetSpaceCurveSegmentLengths() {
  const std::int32_t n = Samples();
  for (std::int32_t i = 1; i <= n; ++i) {
    // On a closed curve the last sample coincides with the first, so its successor is sample 2.
    const std::int32_t next = i < n ? i + 1 : 2;
    (*SegmentLengths)[i] = Distance3D(At(MySpaceCurve, next), At(MySpaceCurve, i));
  }
}

// Running integral of the torsion from TMin, with Simpson's rule on both halves of each step. The
// weights 1, 4, 2, 4, 1 add up to 12, so a constant torsion c adds exactly c * dt per step.
void GetIntegratedTorsionField() {
  const std::int32_t n = Samples();
  const double dt = SampleStep();
  (*IntegratedTorsionField)[1] = 0;
  double t = TMin;
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    (*IntegratedTorsionField)[i + 1] =
        (*IntegratedTorsionField)[i] + (dt / 12) * (TauFcn(t) + 4 * TauFcn(t + dt / 4) + 2 * TauFcn(t + dt / 2) +
                                                    4 * TauFcn(t + 3 * dt / 4) + TauFcn(t + dt));
    t += dt;
  }
}

double AntiDerivTorsion(double t) {
  switch (TheSpaceCurve) {
    case ConstantCurvature: {
      // For FF = 0 the quotient sin(FF * t) / FF would be 0/0; its limit is t.
      const double linear = FF == 0 ? BB * t : BB * std::sin(FF * t) / FF;
      return -CC * std::cos(t) - (DD / 2) * std::cos(2 * t) - (EE / 3) * std::cos(3 * t) + linear;
    }
    case ConstantTorsion: return AA * t;
    case UserCurvatureAndTorsionSpaceCurve: {
      const std::int32_t i = FieldIndexOf(t);
      // The nearest sample may lie on either side of t, so a can be negative; the same rule then
      // subtracts the piece. IntegratedTorsionField must have been filled by
      // GetIntegratedTorsionField.
      const double a = t - SampleParameter(i);
      return (*IntegratedTorsionField)[i] + (a / 12) * (TauFcn(t) + 4 * TauFcn(t - a / 4) + 2 * TauFcn(t - a / 2) +
                                                        4 * TauFcn(t - 3 * a / 4) + TauFcn(t - a));
    }
    default: TellUser(Str255("AntiDerivative of Torsion not defined in this case")); return 0.0;
  }
}

// Carries a normal from t1 to t2 in 16 substeps, each moving it from one tangent to the next. It
// also runs backwards when t2 < t1. IV is copied first and FV written last, so both may be the
// same variable.
void ParallelTranslateNormalAlongSpaceCurve(double t1, double t2, const vector& IV, vector& FV) {
  const double h = (t2 - t1) * 0.0625;
  vector V = IV;
  double t = t1;
  for (int k = 0; k < 16; ++k) {
    const vector Ta = SpaceCurveUnitTangent(t), Tb = SpaceCurveUnitTangent(t + h);
    // A substep is skipped, leaving V as it was, when the squared length of either tangent reaches
    // 1.001.
    if (NormSquare(Ta) - 1 < 0.001 && NormSquare(Tb) - 1 < 0.001) V = Transvection(Ta, Tb, V);
    t += h;
  }
  FV = V;
}

// The result holds components, not a vector in space: X belongs to the tangent and is 0, Y and Z
// belong to the two parallel normals.
vector CurvatureVectorOfSpaceCurveInParallelFrame(double t) {
  if (IsFromCurvatureAndTorsion(TheSpaceCurve)) {
    // The parallel normals are the Frenet normals turned by theta, so kappa * N has components
    // kappa cos(theta) and kappa sin(theta), matching the rotation in
    // CreateFirstAndSecondNormalFieldsAlongSpaceCurve.
    const double kappa = CurvFcn(t), theta = AntiDerivTorsion(t);
    return vector{0, kappa * std::cos(theta), kappa * std::sin(theta)};
  }
  const vector K = SpaceCurveCurvatureNormal(t);
  const std::int32_t i = FieldIndexOf(t);
  vector N1;
  // The stored normal of the nearest sample is transported to t, which presumes that
  // FirstNormalField holds the parallel frame.
  ParallelTranslateNormalAlongSpaceCurve(SampleParameter(i), t, At(FirstNormalField, i), N1);
  const vector N2 = CrossFcn(SpaceCurveUnitTangent(t), N1);
  return vector{0, DotProd(K, N1), DotProd(K, N2)};
}

// The factor of speed turns a rate per arc length into a rate per t; integrated curves have speed
// 1 and need none. That branch restores TheSpaceCurve, while the other leaves it at
// TheSavedSpaceCurve.
vector NormalCurvatureVectorTimesVelocityInParallelFrame(double t) {
  if (IsFromCurvatureAndTorsion(TheSavedSpaceCurve)) {
    const std::int16_t kept = TheSpaceCurve;
    TheSpaceCurve = TheSavedSpaceCurve;
    const vector v = CurvatureVectorOfSpaceCurveInParallelFrame(t);
    TheSpaceCurve = kept;
    return v;
  }
  TheSpaceCurve = TheSavedSpaceCurve;
  return ScalarTimesVector(VelocityFcn(t), CurvatureVectorOfSpaceCurveInParallelFrame(t));
}

// CreateCorotatingCurveAt reads this array for decoration 13, so it must be filled before that.
void CreateCurvatureArrayInParallelFrame() {
  const std::int32_t n = Samples();
  for (std::int32_t i = 1; i <= n; ++i)
    (*CurvatureOfCurrentSpaceCurve)[i] = CurvatureVectorOfSpaceCurveInParallelFrame(SampleParameter(i));
}

namespace {
void ChooseInitialFirstNormal() {
  if (TheSpaceCurve == ConstCurvatureBrannic) {
    At(FirstNormalField, 1) = vector{0, 1, 0};
  } else if (TheSpaceCurveIsSpherical()) {
    // The distance from the centre is constant on a sphere, so the position vector is
    // perpendicular to the tangent.
    At(FirstNormalField, 1) = MinusVector(At(MySpaceCurve, 1));
  } else {
    const vector T = At(TangentField, 1);
    // The X axis without its tangential part. If the tangent itself runs along X, almost nothing
    // remains and the Y axis is used, so the division by the norm stays well defined.
    vector q = VectorDiffFcn(vector{1, 0, 0}, ScalarTimesVector(T.X, T));
    if (Norm(q) < 0.0001) q = VectorDiffFcn(vector{0, 1, 0}, ScalarTimesVector(T.Y, T));
    At(FirstNormalField, 1) = ScalarTimesVector(1.0 / Norm(q), q);
  }
}
}  // namespace

void CreateFirstAndSecondNormalFieldsAlongSpaceCurve() {
  const std::int32_t n = Samples();
  const bool integrated = IsFromCurvatureAndTorsion(TheSpaceCurve) || TheSpaceCurve == ConstCurvatureBrannic;
  if (FrameType == FrenetFrame) {
    if (integrated) {
      CreatePointAndFrameArrayOfFrenetCurve();
    } else if (TheSpaceCurve == ConstCurvatureOnTorus) {
      CreatePointAndFrameArrayOfCurveOnTorus();
    } else {
      for (std::int32_t i = 1; i <= n; ++i) {
        At(FirstNormalField, i) = SpaceCurvePrincipalNormal((*CPAPtr)[i]);
        At(SecondNormalField, i) = CrossFcn(At(TangentField, i), At(FirstNormalField, i));
      }
    }
    WantsAndHasParallelFrame = false;
  } else if (FrameType == ParallelFrame) {
    if (integrated) {
      // The rotation below works in place on Frenet normals already stored, so a second pass would
      // turn them twice; the flag prevents that.
      if (WantsAndHasParallelFrame) return;
      GetIntegratedTorsionField();
      for (std::int32_t i = 2; i <= n; ++i) {
        const double theta = (*IntegratedTorsionField)[i];
        // Both normals are copied because the first assignment overwrites one that the second
        // still needs. For theta = pi/2 the new pair is -B, N. Sample 1 is left out because its
        // angle is 0.
        const vector N = At(FirstNormalField, i), B = At(SecondNormalField, i);
        At(FirstNormalField, i) = LinearCombination(std::cos(theta), -std::sin(theta), N, B);
        At(SecondNormalField, i) = LinearCombination(std::sin(theta), std::cos(theta), N, B);
      }
    } else if (TheSpaceCurve == ConstCurvatureOnCylinder) {
      for (std::int32_t i = 1; i <= n; ++i) {
        const vector P = At(MySpaceCurve, i);
        // The cylinder's axis is the X axis, and BB scales the radial vector to unit length when
        // the radius is 1/BB. For BB = 0 the cylinder becomes a plane with the constant normal Y.
        At(FirstNormalField, i) = BB != 0 ? vector{0, BB * P.Y, BB * P.Z} : vector{0, 1, 0};
        At(SecondNormalField, i) = CrossFcn(At(TangentField, i), At(FirstNormalField, i));
      }
    } else if (TheSpaceCurve == ConstCurvatureOnTorus) {
      for (std::int32_t i = 1; i <= n; ++i) {
        At(FirstNormalField, i) = Normalized(ImplicitEquationGradient3D(At(MySpaceCurve, i)));
        At(SecondNormalField, i) = CrossFcn(At(TangentField, i), At(FirstNormalField, i));
      }
    } else {
      ChooseInitialFirstNormal();
      At(SecondNormalField, 1) = CrossFcn(At(TangentField, 1), At(FirstNormalField, 1));
      // Each normal is transported from its predecessor, so the samples must be handled in
      // increasing order.
      for (std::int32_t i = 2; i <= n; ++i) {
        ParallelTranslateNormalAlongSpaceCurve((*CPAPtr)[i - 1], (*CPAPtr)[i], At(FirstNormalField, i - 1),
                                               At(FirstNormalField, i));
        At(SecondNormalField, i) = CrossFcn(At(TangentField, i), At(FirstNormalField, i));
      }
    }
    WantsAndHasParallelFrame = true;
  }
}

void CreateAntiderivativeOfCurve() {
  const std::int32_t n = Samples();
  const double dt = SampleStep();
  VectorFieldAlongCurve& A = *AntiderivativeCurve;
  A[1] = vector{0, 0, 0};
  // Each step adds dt times the sum of both end points, without the trapezoid rule's factor 1/2,
  // so A grows as twice the integral.
  for (std::int32_t i = 2; i <= n; ++i)
    A[i] = VectorSumFcn(A[i - 1], ScalarTimesVector(dt, VectorSumFcn(At(MySpaceCurve, i - 1), At(MySpaceCurve, i))));
  vector S{0, 0, 0};
  for (std::int32_t i = 2; i <= n; ++i) S = VectorSumFcn(S, A[i]);
  const vector shift = ScalarTimesVector(0.5 / n, S);
  for (std::int32_t i = 1; i <= n; ++i) A[i] = VectorDiffFcn(A[i], shift);
  if (TheSpaceCurve == Helix || TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstantTorsion)
    for (std::int32_t i = 1; i <= n; ++i) A[i] = ScalarTimesVector(0.15, A[i]);
}

// One classical fourth-order Runge-Kutta step for W' = s * XYZCoord(t) x W, with the curve point
// as angular velocity in fixed space.
void GetNextVectorFromOmegaCrossVector(const vector& Old, vector& New, double T, double StepSize) {
  const double h = StepSize, s = AngularVelocitySize;
  const auto f = [&](double t, const vector& W) { return ScalarTimesVector(s, CrossFcn(XYZCoord(t), W)); };
  const vector k1 = ScalarTimesVector(h, f(T, Old));
  const vector k2 = ScalarTimesVector(h, f(T + h / 2, VectorSumFcn(Old, ScalarTimesVector(0.5, k1))));
  const vector k3 = ScalarTimesVector(h, f(T + h / 2, VectorSumFcn(Old, ScalarTimesVector(0.5, k2))));
  const vector k4 = ScalarTimesVector(h, f(T + h, VectorSumFcn(Old, k3)));
  New = VectorSumFcn(Old, Linear4FoldCombination(1.0 / 6, 1.0 / 3, 1.0 / 3, 1.0 / 6, k1, k2, k3, k4));
}

void CreateRotatingFrame() {
  const std::int32_t n = Samples();
  const double dt = SampleStep(), FS = FrameSize;
  At(FirstFrameField, 1) = vector{FS, 0, 0};
  At(SecondFrameField, 1) = vector{0, FS, 0};
  At(ThirdFrameField, 1) = vector{0, 0, FS};
  for (std::int32_t i = 2; i <= n; ++i) {
    // Parameter of sample i - 1, where the step begins; for i = 2 it is TMin.
    const double t = TMin + (i - 2) * dt;
    GetNextVectorFromOmegaCrossVector(At(FirstFrameField, i - 1), At(FirstFrameField, i), t, dt);
    GetNextVectorFromOmegaCrossVector(At(SecondFrameField, i - 1), At(SecondFrameField, i), t, dt);
    // Only two vectors are integrated. The cross product of two perpendicular vectors of length FS
    // has length FS^2, so dividing by FS restores FS; this requires a nonzero FrameSize.
    At(ThirdFrameField, i) = ScalarTimesVector(1.0 / FS, CrossFcn(At(FirstFrameField, i), At(SecondFrameField, i)));
  }
}

// Four midpoint substeps in which the angular velocity is given by components in the moving frame
// itself, unlike CreateRotatingFrame. V1 to V3 are copies, so the outputs may be the variables
// passed in. Step must not be 0, because OM is divided by h.
void PropagateFrame(double T, double Step, vector V1, vector V2, vector V3, vector& W1, vector& W2, vector& W3,
                    vector& OM) {
  const double s = AngularVelocitySize, h = Step / 4;
  const auto w = [](double t) {
    return TheSpaceCurveDeco == 13 ? NormalCurvatureVectorTimesVelocityInParallelFrame(t) : XYZCoord(t);
  };
  double t = T;
  for (int k = 0; k < 4; ++k) {
    const vector a = w(t);
    // A half substep gives the frame at the midpoint. The angular velocity is then evaluated
    // there, with the midpoint frame, and applied over the whole substep.
    vector Om = ScalarTimesVector(s * h / 2, LinearTripleCombination(a.X, a.Y, a.Z, V1, V2, V3));
    const vector M1 = VectorSumFcn(V1, CrossFcn(Om, V1)), M2 = VectorSumFcn(V2, CrossFcn(Om, V2)),
                 M3 = VectorSumFcn(V3, CrossFcn(Om, V3));
    const vector b = w(t + h / 2);
    Om = ScalarTimesVector(s * h, LinearTripleCombination(b.X, b.Y, b.Z, M1, M2, M3));
    W1 = VectorSumFcn(V1, CrossFcn(Om, M1));
    W2 = VectorSumFcn(V2, CrossFcn(Om, M2));
    W3 = VectorSumFcn(V3, CrossFcn(Om, M3));
    // Removes the step length again, so OM is the angular velocity in space, including s, at the
    // middle of the last substep.
    OM = ScalarTimesVector(1.0 / h, Om);
    t += h;
    V1 = W1;
    V2 = W2;
    V3 = W3;
  }
}

// J must run upwards from 1: J = 1 resets the frame to the axes, and each call computes frame J +
// 1 from frame J. The curve itself is drawn with frame J.
void CreateCorotatingCurveAt(std::int16_t J, vector& Omega) {
  const std::int32_t n = Samples();
  const double dt = SampleStep();
  vector S1, S2, S3, om;
  if (J == 1) {
    At(FirstFrameField, 1) = vector{1, 0, 0};
    At(SecondFrameField, 1) = vector{0, 1, 0};
    At(ThirdFrameField, 1) = vector{0, 0, 1};
  }
  if (J >= 1 && J < n) {
    const double tJ = SampleParameter(J);
    PropagateFrame(tJ, dt / 2, At(FirstFrameField, J), At(SecondFrameField, J), At(ThirdFrameField, J), S1, S2, S3,
                   om);
    // The second half step writes the next frame and sets Omega, taken 15/16 of the way from
    // sample J to J + 1. For J outside 1 .. n - 1, Omega keeps the caller's value.
    PropagateFrame(tJ + dt / 2, dt / 2, S1, S2, S3, At(FirstFrameField, J + 1), At(SecondFrameField, J + 1),
                   At(ThirdFrameField, J + 1), Omega);
  }
  const std::int32_t j = std::clamp<std::int32_t>(J, 1, n);
  const vector F1 = At(FirstFrameField, j), F2 = At(SecondFrameField, j), F3 = At(ThirdFrameField, j);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (TheSpaceCurveDeco == 13) {
      // Display scale for the curvature curve, which would otherwise come out at a different size
      // for these groups of curves.
      double sigma = 2;
      if (TheSpaceCurveIsSpherical() || TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstantTorsion)
        sigma = 1;
      else if (TheSpaceCurve == TorusKnot || TheSpaceCurve == Morph3PrimeKnots)
        sigma = 8;
      const vector K = (*CurvatureOfCurrentSpaceCurve)[i];
      (*MovingSpaceCurve)[i] = ScalarTimesVector(sigma, LinearTripleCombination(K.X, K.Y, K.Z, F1, F2, F3));
    } else {
      const vector P = At(MySpaceCurve, i);
      (*MovingSpaceCurve)[i] = LinearTripleCombination(P.X, P.Y, P.Z, F1, F2, F3);
    }
  }
}
