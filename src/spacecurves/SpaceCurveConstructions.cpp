// Space-curve constructions: the rigid body of the solid-body curve and the
// implicit space curves as the intersection of two implicit surfaces.
#include "spacecurves/SpaceCurveConstructions.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "spacecurves/SpaceCurveDrawing.h"

#include <cmath>

#include <algorithm>
#include <utility>

#include "formula/ExpBindings.h"
#include "math/Vectors.h"
#include "shell/DottedShapes.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "toolbox/Windows.h"
#include "formula/ParameterTexts.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitCurves.h"

// ------------------------------------------------------------ rigid body

namespace {

// Angular velocity of the momentum V.
vector Omega(const vector& V) { return vector{V.X / DA, V.Y / DB, V.Z / DC}; }

}  // namespace

// Brings the globals into the form the other rigid-body routines rely on: AA >= BB >= CC >= 0 with
// at most CC zero, a momentum (DD, EE, FF) that is not zero, and the moments derived from them. It
// must run before GetNextEulerPoint, which divides by DA, DB and DC.
void ValidateSolidBodyParameters() {
  if (AA < 0 || BB < 0 || CC < 0) {
    AA = std::fabs(AA);
    BB = std::fabs(BB);
    CC = std::fabs(CC);
    TellUser("The edge lengths aa, bb, cc should not be negative");
  }
  // With no negative lengths left, the sum of products is zero exactly when at least two lengths
  // are zero. One moment would then vanish and Omega would divide by it. Lifting AA and BB is
  // enough, since a single zero is allowed: (0, 0, 5) becomes (0.1, 0.1, 5).
  if (AA * BB + BB * CC + CC * AA == 0) {
    AA = std::max(0.1, AA);
    BB = std::max(0.1, BB);
    TellUser("At most one edge length aa, bb or cc can be zero");
  }
  bool swapped = false;
  // Three neighbour exchanges sort the lengths in descending order: (1, 2, 3) goes through (2, 1,
  // 3) and (2, 3, 1) to (3, 2, 1). Each exchange also moves the momentum components, so that every
  // component stays with its axis.
  if (AA < BB) {
    std::swap(AA, BB);
    std::swap(DD, EE);
    swapped = true;
  }
  if (BB < CC) {
    std::swap(BB, CC);
    std::swap(EE, FF);
    swapped = true;
  }
  if (AA < BB) {
    std::swap(AA, BB);
    std::swap(DD, EE);
    swapped = true;
  }
  if (swapped) TellUser("The edge lengths aa, bb, cc have been reordered, by size");
  if (std::fabs(AA - 1) > 0.1) {
    BB = BB / AA;
    CC = CC / AA;
    AA = 1;
    TellUser("The edge lengths aa, bb, cc were scaled to maximum = 1");
  }
  const double r = std::sqrt(DD * DD + EE * EE + FF * FF);
  if (r == 0) {
    // No momentum to scale: the body turns about its first axis.
    DD = 1;
    EE = 0;
    FF = 0;
    TellUser("The initial conditions were scaled to |(dd,ee,ff)| = 1");
  } else if (std::fabs(r - 1) > 0.1) {
    DD /= r;
    EE /= r;
    FF /= r;
    TellUser("The initial conditions were scaled to |(dd,ee,ff)| = 1");
  }
  // The moments leave out the common mass factor. Lengths 1, 0.5, 0.25 give DA = 0.3125, DB =
  // 1.0625, DC = 1.25; the sorted lengths guarantee DA <= DB <= DC, which CreatePolhodesOnSphere
  // needs.
  DA = BB * BB + CC * CC;
  DB = CC * CC + AA * AA;
  DC = AA * AA + BB * BB;
  // The length is computed rather than taken as 1, because the scaling above leaves lengths within
  // 0.1 of 1 as they are. TwoEKin below holds a square root, the form in which the polhode
  // ellipsoid of the decorations uses it.
  AngMom = std::sqrt(DD * DD + EE * EE + FF * FF);
  TwoEKin = std::sqrt(DD * DD / DA + EE * EE / DB + FF * FF / DC);
}

// One step of M' = M x Omega(M). As Omega is linear, the product rule gives the second derivative
// exactly. It is evaluated at the start with weight h*h/6 and at a Taylor midpoint with weight
// h*h/3, which matches the Taylor series through the fourth power of h. The length of M is not
// renormalised.
vector GetNextEulerPoint(double step, const vector& oldP) {
  const auto derivative = [](const vector& X) { return CrossFcn(X, Omega(X)); };
  const auto second = [&derivative](const vector& X) {
    const vector d = derivative(X);
    return VectorSumFcn(CrossFcn(d, Omega(X)), CrossFcn(X, Omega(d)));
  };
  const vector M = oldP;
  const vector d1 = derivative(M);
  const vector d2 = second(M);
  const vector Mh = LinearTripleCombination(1, step / 2, step * step / 8, M, d1, d2);
  return Linear4FoldCombination(1, step, step * step / 6, step * step / 3, M, d1, d2, second(Mh));
}

void CreateAngularMomentumEulerCurve() {
  const std::int32_t T = std::clamp<std::int32_t>(TResolution, 2, 3072);
  {
    const double dt = (TMax - TMin) / (T - 1);
    (*MomentumCurve)[1] = vector{DD, EE, FF};
    (*MomentumCurve)[2] = GetNextEulerPoint(dt, (*MomentumCurve)[1]);
    // One trial step estimates how many circumferences of the momentum sphere the whole curve
    // covers. Outside 1 to 2 the range is rescaled and then kept within 40 to 200: with TMin = 0
    // and TMax = 100 a ratio of 0.8 gives 138.9, and a ratio of 4 gives 27.8 and so 40. TMax is
    // changed for all later users.
    const double ratio = T * Distance3D((*MomentumCurve)[1], (*MomentumCurve)[2]) /
                         (2 * static_cast<double>(PI) * std::sqrt(DD * DD + EE * EE + FF * FF));
    if (ratio < 1 || ratio > 2) {
      // A ratio of 0 (a steady rotation) gives the longest range.
      const double stretched = ratio == 0 ? 200.0 : TMin + (TMax - TMin) / (0.9 * ratio);
      TMax = std::min(200.0, std::max(40.0, stretched));
    }
  }
  const double dt = (TMax - TMin) / (T - 1);
  (*MomentumCurve)[1] = vector{DD, EE, FF};
  for (std::int32_t i = 2; i <= T; ++i) (*MomentumCurve)[i] = GetNextEulerPoint(dt, (*MomentumCurve)[i - 1]);
}

void CreatePolhodesOnSphere(std::int32_t) {
  const double L = AngMom;
  // ts is the angle between the z axis and the two separatrix planes, which contain the y axis.
  // The moments of lengths 1, 0.5, 0.25 give a sine of about 0.243 and ts of about 0.245. The two
  // great circles stored next fill entries 1 to 1440.
  double ts = ArcSin(std::sqrt((1 / DC - 1 / DB) / (1 / DC - 1 / DA)));
  if (std::isnan(ts)) ts = 0;  // three equal edges: every momentum is fixed
  const vector U1{L * std::sin(ts), 0, L * std::cos(ts)};
  const vector U2{-L * std::sin(ts), 0, L * std::cos(ts)};
  const vector V{0, L, 0};
  auto& S = *StoredSurface3;
  for (std::int32_t k = 1; k <= 720; ++k) {
    const double phi = k * 2 * static_cast<double>(PI) / 720;
    S[k] = LinearCombination(std::cos(phi), std::sin(phi), U1, V);
    S[720 + k] = LinearCombination(std::cos(phi), std::sin(phi), U2, V);
  }
  std::int32_t n = 1440;
  // The equation is quadratic in M, so the antipodes of a solution form a solution too. One
  // integration therefore stores two polhodes, and n grows by 2.
  const auto stepPair = [&S, &n](double h, vector& M) {
    M = GetNextEulerPoint(h, M);
    S[n + 1] = M;
    S[n + 2] = ScalarTimesVector(-1, M);
    n += 2;
  };
  for (std::int32_t i = 1; i <= 10; ++i) {
    const double psi = (i - 0.25) * ts / 10;
    vector M{L * std::sin(psi), 0, L * std::cos(psi)};
    const double R = Norm(CrossFcn(Omega(M), M));
    double h = std::sqrt(L) * 0.6 * 0.03 / std::max(R, 0.6);
    stepPair(h, M);
    // The comparison value is taken after a first step, so the loop does not stop at its own
    // start: X falls away from its extreme and exceeds x0 again after one turn. The limit on n
    // ends curves that do not move, as with ts = 0. Together with the second family, which watches
    // Z instead, at most 41444 entries are written.
    const double x0 = M.X;
    h = h * 0.3 / std::max(R, 0.3);
    do stepPair(h, M);
    while (!(M.X > x0 || n > 1440 + 2000 * i));
  }
  NumberOfPointsInStoredSurface3 = n;
  const std::int32_t N1 = n;
  const double tx = static_cast<double>(PI) / 2 - ts;
  for (std::int32_t i = 1; i <= 10; ++i) {
    const double psi = (i - 0.25) * tx / 10;
    vector M{L * std::cos(psi), 0, L * std::sin(psi)};
    const double R = Norm(CrossFcn(Omega(M), M));
    const double h = std::sqrt(L) * 0.6 * 0.03 / std::max(R, 0.6);
    stepPair(h, M);
    const double z0 = M.Z;
    do stepPair(h, M);
    while (!(M.Z > z0 || n > N1 + 2000 * i));
  }
  NumberOfPointsInStoredSurface3 = n;
}

// Fills StoredSurface3 in fixed blocks: two passes of 12 curves with 401 points (4812) and their
// 4812 reflections, a circle of 300 points, and 2000 dots on the sphere, 21548 in all. AA and BB
// serve as working parameters for XYZCoord, so they must be restored before returning.
void CreateEllipsesOnSphere(std::int32_t) {
  const double savedA = AA, savedB = BB;
  const double dt = (TMax - TMin) / 400;
  const double pi = static_cast<double>(PI);
  auto& S = *StoredSurface3;
  std::int32_t base = 0;
  for (std::int32_t s = 0; s <= 1; ++s) {
    const double a0 = BB / (1.95 - 0.05 * s);
    for (std::int32_t i = 0; i <= 11; ++i) {
      // Interpolates AA in 11 equal steps from a0 at i = 0 to pi - a0 at i = 11.
      AA = ((pi - a0) * i + (11 - i) * a0) / 11;
      for (std::int32_t j = 1; j <= 401; ++j) S[base + 401 * i + j] = XYZCoord(TMin + (j - 1) * dt);
    }
    const vector W{std::sin(BB / 2), 0, std::cos(BB / 2)};
    for (std::int32_t k = 1; k <= 4812; ++k) S[base + 4812 + k] = ReflectionInAxis(W, S[base + k]);
    base = 9624;
    BB = pi - BB;
  }
  for (std::int32_t k = 9625; k <= 19248; ++k) S[k] = vector{-S[k].X, -S[k].Y, S[k].Z};
  for (std::int32_t k = 1; k <= 300; ++k)
    S[19248 + k] = vector{std::cos(2 * pi * k / 300), 0, std::sin(2 * pi * k / 300)};
  MyArrayOfRandomRealsIndex = 1;
  for (std::int32_t k = 1; k <= 2000; ++k) S[19548 + k] = RandomPointOnSphere(Origin, 1);
  NumberOfPointsInStoredSurface3 = 21548;
  AA = savedA;
  BB = savedB;
}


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
  // The height makes the tops of both cylinders level when DD = 0: FF = 4 and GG = 1 give radii 2
  // and 1, CC = 1, and both tops at z = 2. FF and GG must not be negative.
  CC = std::sqrt(FF) - std::sqrt(GG) + DD;
  const double u = x * std::cos(AA) + y * std::sin(AA);
  const double w = z - CC;
  return u * u + w * w;
}
// The formula reads its variables from globals, so they must be set and the parameter references
// updated before the evaluation. A value that is not finite becomes 0, which keeps NaN and
// infinity out of the curve tracing.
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

