// Closed curves of constant curvature and constant torsion: the closing tests
// and residuals, the closing searches, the symmetry elements, the satellite
// wound around a knot and the decoration scales per curve.
#include <algorithm>
#include <cmath>
#include <limits>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/SharedArrays.h"
#include "math/RegulaFalsi.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "planecurves/PlaneCurveSampling.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kClosingTolerance = 7.62939453125e-06;  // 2^-17
constexpr char kCR = '\r';

// The curve arrays are read from index 1, so the lower bound 2 keeps the first and the last sample
// apart even when TResolution is 0 or negative.
std::int32_t Samples() { return std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes); }

void TellTwoLines(std::string_view first) {
  Str255 s;
  s.Append(first);
  s.AppendChar(kCR);
  s.Append(std::string_view("Try Other Initial Curve Or Smaller Morphing Range."));
  TellUser(s);
}

// The four vectors are filled by one GetPointAndFrameFromODEAndArray call in FrameAt, so they
// belong to the same curve parameter.
struct Frame {
  vector P, T, N, B;
};
Frame FrameAt(double t) {
  Frame f;
  GetPointAndFrameFromODEAndArray(t, f.P, f.T, f.N, f.B);
  return f;
}

// The vector is taken by value, so the caller's own copy is not normalized.
vector Unit(vector v) {
  Normalize(v);
  return v;
}

const vector kOrigin{0, 0, 0};

// The symmetry lines through the normal lines at pi/2, 3pi/2, 5pi/2, ... of a
// curve whose normal lines at pi/2 and 3pi/2 do not meet: the line at pi/2
// runs along the normal from its foot's y height, the following ones around
// their feet.
void StoreNormalLines(std::int32_t L) {
  const Frame f = FrameAt(kPi / 2);
  // The segment is 4 long and centred w0 along the normal. With f.P.Y = -1.5, w0 is 1.5 and the
  // line runs from P - 0.5 N to P + 3.5 N. Where N is the unit y vector, that centre lies at
  // height y = 0.
  const double w0 = -f.P.Y;
  CreateAndStoreDottedLinesIn1(VectorSumFcn(f.P, ScalarTimesVector(w0 - 2, f.N)),
                               VectorSumFcn(f.P, ScalarTimesVector(w0 + 2, f.N)), 4 * L);
  for (int k = 1;; ++k) {
    const Frame g = FrameAt((k + 0.5) * kPi);
    // P - wN is the point of the normal line nearest the origin, for a unit N. Both branches draw
    // past it: w = 1 gives -2 to 0.75 along N, and w = -2 gives 2.2 to -0.2.
    const double w = DotProd(g.P, g.N);
    if (w > 0)
      CreateAndStoreDottedLinesIn1(VectorSumFcn(g.P, ScalarTimesVector(-1.5 * w - 0.5, g.N)),
                                   VectorSumFcn(g.P, ScalarTimesVector((w + 0.5) / 2, g.N)), L);
    else
      CreateAndStoreDottedLinesIn1(VectorSumFcn(g.P, ScalarTimesVector(-1.1 * w, g.N)),
                                   VectorSumFcn(g.P, ScalarTimesVector(0.1 * w, g.N)), L);
    // The test looks at the next line's parameter, so the line at 3pi/2 is drawn whatever TMax is.
    // With TMax = 4pi the lines are at 1.5pi, 2.5pi and 3.5pi. A NaN TMax also ends the loop.
    if (!((k + 1.5) * kPi <= TMax)) break;
  }
}

// BB == 0 and DD == 0 are tested independently, so a curve can get both sets of elements. The axis
// found in the first block is drawn in the last one.
void StoreConstantCurvatureElements(std::int32_t L) {
  vector axis{0, 0, 0};
  if (BB == 0) {
    bool found = false;
    const Frame f0 = FrameAt(0), fPi = FrameAt(kPi);
    // CheckBBClosing does not clear its flag, so found must start false. ClosingCos is passed as
    // the output and is also the global the check writes, so a match changes the target of later
    // closing searches.
    const std::int16_t n = CheckBBClosing(found, ClosingCos, DotProd(f0.T, fPi.T));
    axis = Unit(CrossFcn(f0.T, fPi.T));
    // No match gives n = 0 and still four parallelograms; n = 3 gives six, at 0, pi, ..., 5pi.
    const int M = std::max(4, 2 * n);
    for (int k = 0; k <= M - 1; ++k) CreateAndStoreDottedParallelogramsIn1(1.2, 0.1, 2, -1, FrameAt(k * kPi).P, axis, 300);
  }
  if (DD == 0) {
    const Frame f1 = FrameAt(kPi / 2), f2 = FrameAt(3 * kPi / 2);
    // P1 x (P1 x P2) is perpendicular to P1 and lies in the plane of P1 and P2: for (1,0,0) and
    // (0,1,0) it is (0,-1,0).
    CreateAndStoreDottedCircleIn1(kOrigin, ScalarTimesVector(0.05 / Norm(f1.P), f1.P),
                                  CrossFcn(f1.P, CrossFcn(f1.P, f2.P)), 4 * L);
    // This triple product vanishes when the normal lines at pi/2 and 3pi/2 lie in one plane.
    // Otherwise its size is their distance times the sine of their angle, for unit normals.
    const double s = DotProd(VectorDiffFcn(f2.P, f1.P), CrossFcn(f1.N, f2.N));
    bool found = false;
    // With BB and DD both 0 this call can replace the ClosingCos found above, so the order of the
    // two checks decides which value remains.
    CheckDDClosing(found, ClosingCos, DotProd(f1.N, f2.N));
    if (found && std::fabs(s) < 0.001) {
      CreateAndStoreDottedLinesIn1(kOrigin, f1.P, L);
      for (int k = 1;; ++k) {
        const Frame g = FrameAt((k + 0.5) * kPi);
        const double w = DotProd(g.P, g.N);
        // The segment passes the point nearest the origin by a tenth of w: w = 2 gives -2.2 to 0.2
        // along N.
        CreateAndStoreDottedLinesIn1(VectorDiffFcn(g.P, ScalarTimesVector(1.1 * w, g.N)),
                                     VectorSumFcn(g.P, ScalarTimesVector(0.1 * w, g.N)), L);
        if (!((k + 1.5) * kPi <= TMax)) break;
      }
    } else {
      StoreNormalLines(L);
    }
  }
  if (BB == 0) {
    // The axis is written behind the points counted so far, so this block must follow the other
    // elements. Eight segments cover -1 to 1 along the axis: j = 1 fills n0 + 1 and n0 + 2 with -1
    // and -0.75. The count itself stays unchanged; the 16 points are reported through
    // ExtraPointsInStoredSurface1.
    const std::int32_t n0 = NumberOfPointsInStoredSurface1;
    for (int j = 1; j <= 8; ++j) {
      (*StoredSurface1)[n0 + 2 * j - 1] = ScalarTimesVector(2.0 * (j - 1) / 8 - 1, axis);
      (*StoredSurface1)[n0 + 2 * j] = ScalarTimesVector(2.0 * j / 8 - 1, axis);
    }
    ExtraPointsInStoredSurface1 = 16;
  }
}

// Whether the end normal N1 and binormal B2 of a constant-torsion curve make
// the angle pi/j with each other while the normal lines meet (|ds| small).
std::int16_t CheckCTClosing(double sp, double ds, bool& bdFlag) {
  // Without a match the result is 1, so the caller has to go by bdFlag. The smallest matching j
  // wins: sp = -0.5 stops at j = 3 with ClosingCos = -0.5.
  std::int16_t n = 1;
  bdFlag = false;
  if (std::fabs(ds) < 0.001) {
    for (int j = 2; j <= 12 && !bdFlag; ++j) {
      const double c = std::cos(kPi / j);
      if (std::fabs(sp + c) < 0.001) {
        bdFlag = true;
        n = static_cast<std::int16_t>(j);
        ClosingCos = -c;
      } else if (std::fabs(sp - c) < 0.001) {
        bdFlag = true;
        n = static_cast<std::int16_t>(j);
        ClosingCos = c;
      }
    }
  }
  return n;
}

void StoreConstantTorsionElements(std::int32_t L) {
  // The symmetry lines are spaced by this parameter step, so FF must not be 0.
  const double quarter = kPi / (2 * FF);
  const Frame f1 = FrameAt(0), f2 = FrameAt(quarter);
  CreateAndStoreDottedCircleIn1(kOrigin, ScalarTimesVector(0.1 / Norm(f1.P), f1.P),
                                CrossFcn(f1.P, CrossFcn(f1.P, f2.P)), 16 * L);
  const double s = DotProd(VectorDiffFcn(f2.P, f1.P), CrossFcn(f1.N, f2.B));
  bool found = false;
  const std::int16_t n = CheckCTClosing(DotProd(f1.N, f2.B), s, found);
  if (found) {
    CreateAndStoreDottedLinesIn1(kOrigin, ScalarTimesVector(2, f1.P), L);
    CreateAndStoreDottedLinesIn1(kOrigin, ScalarTimesVector(2, f2.P), L);
    // Together with the two lines above this makes 2n lines from the origin, each to twice its
    // curve point; n = 3 adds k = 2 to 5.
    for (int k = 2; k <= 2 * n - 1; ++k) CreateAndStoreDottedLinesIn1(kOrigin, ScalarTimesVector(2, FrameAt(k * quarter).P), L);
  } else {
    const double w = -f1.P.Y;
    CreateAndStoreDottedLinesIn1(VectorSumFcn(f1.P, ScalarTimesVector(w - 4, f1.N)),
                                 VectorSumFcn(f1.P, ScalarTimesVector(w + 4, f1.N)), 4 * L);
    for (int k = 1;; ++k) {
      const Frame g = FrameAt(k * quarter);
      // Odd multiples of the step take the binormal and even ones the normal, matching the N-and-B
      // pair tested above.
      const vector V = k % 2 == 1 ? g.B : g.N;
      CreateAndStoreDottedLinesIn1(VectorDiffFcn(g.P, ScalarTimesVector(2, V)),
                                   VectorSumFcn(g.P, ScalarTimesVector(2, V)), L);
      if (!((k + 1) * quarter <= TMax)) break;
    }
  }
}

// Integrates the curve over the current range after the parameter change of
// a residual; the arrays then hold the curve of the trial value.
std::int32_t Integrate() {
  CreatePointAndFrameArrayOfFrenetCurve();
  // The residuals use this index for the end of the integrated range and index 1 for its start.
  return Samples();
}

// One closing search of TheFunction near the current value of param, on
// [param - halfWidth, param + halfWidth]. The parameter is given back its
// value; the root is returned through root.
template <typename Fn>
bool SearchClosing(Fn&& TheFunction, double& param, double halfWidth, double& root) {
  // TheFunction writes its trial values into the same global that param refers to, so the value is
  // saved first and put back whether or not a root is found. The curve arrays are not put back:
  // they keep the last trial.
  const double saved = param;
  root = saved;
  double value = 0;
  const bool ok = ImprovedRegulaFalsi(TheFunction, saved - halfWidth, saved + halfWidth, kClosingTolerance, root,
                                      value, true);
  param = saved;
  return ok;
}

// The same search with the curve integrated over [tMin, tMax]; the curve's
// own parameter range is given back afterwards.
template <typename Fn>
bool SearchClosingOver(double tMin, double tMax, Fn&& TheFunction, double& param, double halfWidth,
                       double& root) {
  // The residuals integrate over the global range, so it is swapped for the search. Nested
  // searches work because the inner one hands back the range the outer one had set.
  const double savedMin = TMin, savedMax = TMax;
  TMin = tMin;
  TMax = tMax;
  const bool ok = SearchClosing(TheFunction, param, halfWidth, root);
  TMin = savedMin;
  TMax = savedMax;
  return ok;
}

}  // namespace

// A flag that comes in true skips the search and returns 0. Otherwise the smallest q wins: cosVal
// = -0.5 matches cos(2pi/3), so n = 3. Without a match ClosingCos keeps its earlier value, which
// sp then receives.
std::int16_t CheckBBClosing(bool& bdFlag, double& sp, double cosVal) {
  std::int16_t n = 0;
  for (int q = 2; q <= 15 && !bdFlag; ++q)
    for (int k = 1; k <= 4 && !bdFlag; ++k) {
      const double c = std::cos(k * kPi / q);
      if (std::fabs(cosVal - c) < 0.001) {
        bdFlag = true;
        n = static_cast<std::int16_t>(q);
        ClosingCos = c;
      }
    }
  sp = ClosingCos;
  return n;
}

std::int16_t CheckDDClosing(bool& bdFlag, double& sp, double cosVal) {
  // These two curves also accept multiples up to 4pi/q; the others accept pi/q alone, with either
  // sign.
  const bool wide = TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstCurvatureBrannic;
  std::int16_t n = 0;
  bdFlag = false;
  // Outside an animation a failed check leaves ClosingCos at 1. During an animation it keeps the
  // last closing value, so the target survives frames that match no angle.
  if (!AnimationInProgress) ClosingCos = 1;
  // The negative sign is tried first. For a curve that is not wide, cosVal = -0.7071 matches q = 4
  // here and gives n = 4.
  for (const double sigma : {-1.0, 1.0})
    for (int q = 2; q <= 15 && !bdFlag; ++q)
      for (int k = 1; k <= (wide ? 4 : 1) && !bdFlag; ++k) {
        const double c = sigma * std::cos(k * kPi / q);
        if (std::fabs(cosVal - c) < 0.001) {
          bdFlag = true;
          n = static_cast<std::int16_t>(q);
          ClosingCos = c;
        }
      }
  sp = ClosingCos;
  return n;
}

double E_ClosingFunction(double x) {
  EE = x;
  // The integration may reset ClosingCos (the centre search of a closed
  // curve): it is read afterwards.
  const std::int32_t n = Integrate();
  // With a start tangent along x, this component is the cosine of the angle between start and end
  // tangent, so the residual is zero at the target angle.
  return (*TangentField)[n].X - ClosingCos;
}

double A_ClosingFunction(double x) {
  AA = x;
  // As in E_ClosingFunction, ClosingCos must be read after the integration.
  const std::int32_t n = Integrate();
  return (*TangentField)[n].X - ClosingCos;
}

double K_ClosingFunction(double x) {
  AA = x;
  const std::int32_t n = Integrate();
  // The end normal is compared with the start normal, so the residual does not depend on how the
  // curve lies in space.
  return DotProd((*FirstNormalField)[n], (*FirstNormalField)[1]) - ClosingCos;
}

double B_ClosingFunction(double x) {
  BB = x;
  const std::int32_t n = Integrate();
  const vector gap = VectorDiffFcn((*MySpaceCurve)[n], (*MySpaceCurve)[1]);
  // The signed triple product is zero when the two end normal lines are coplanar. Its sign can
  // change across the root, which regula falsi needs and a plain distance would not offer.
  return DotProd(gap, CrossFcn((*FirstNormalField)[1], (*FirstNormalField)[n]));
}

double Outer_BBClosingFunction(double x) {
  AA = x;
  // Each trial of AA first closes the distance through BB, then measures the angle with that BB.
  // The inner root stays in BB and is where the next inner search starts; a failed inner search
  // yields NaN as the residual.
  if (BBCloseDistanceConstCurv()) return K_ClosingFunction(x);
  return std::numeric_limits<double>::quiet_NaN();
}

bool CloseConstantCurvatureCurve(bool byEE) {
  // ClosingCos must already hold the target cosine. BB is set to 0 before the search and stays 0
  // even if the search fails.
  BB = BB0 = BB1 = 0;
  double root = 0;
  const bool ok = byEE ? SearchClosingOver(0, kPi, E_ClosingFunction, EE, 0.025, root)
                       : SearchClosingOver(0, kPi, A_ClosingFunction, AA, 0.025, root);
  // The search has overwritten the arrays with trial curves over half a period, so they are
  // invalid either way. On success they are rebuilt over the restored parameter range.
  MyCurveIsValid = false;
  if (ok) {
    if (byEE)
      EE = EE0 = EE1 = root;
    else
      AA = AA0 = AA1 = root;
    CreatePointAndFrameArrayOfFrenetCurve();
  } else {
    TellTwoLines("Angle Did Not Remain A Closing Value.");
  }
  return ok;
}

bool BBCloseDistanceConstCurv() {
  // For the other curves DD is fixed at 0, leaving BB as the single unknown of the distance
  // search.
  if (TheSpaceCurve != ConstCurvatureBrannic) DD = DD0 = DD1 = 0;
  double root = 0;
  const bool ok = SearchClosingOver(kPi / 2, 3 * kPi / 2, B_ClosingFunction, BB, 0.02, root);
  MyCurveIsValid = false;
  if (ok) {
    BB = BB0 = BB1 = root;
    CreatePointAndFrameArrayOfFrenetCurve();
  } else {
    TellTwoLines("Distance Could Not Be CLosed.");
  }
  return ok;
}

bool Close2ParamConstCurv() {
  if (TheSpaceCurve != ConstCurvatureBrannic) DD = DD0 = DD1 = 0;
  double root = 0;
  // Each outer step runs a whole inner search over BB, and the interval for AA is a tenth as wide
  // as the inner one for BB.
  const bool ok = SearchClosingOver(kPi / 2, 3 * kPi / 2, Outer_BBClosingFunction, AA, 0.002, root);
  MyCurveIsValid = false;
  if (ok) {
    AA = AA0 = AA1 = root;
    CreatePointAndFrameArrayOfFrenetCurve();
  } else {
    TellUser("Outer Angle Parameter Did Not Remain A Closing Value.");
  }
  return ok;
}

void CreateAndStoreSymmetryElements() {
  const std::int32_t id = TheSpaceCurve;
  if (id != ConstantCurvature && id != ConstantTorsion && id != ConstCurvatureBrannic) return;
  // The store restarts with two points at the origin, a segment of no length. A constant-torsion
  // curve with BB or DD nonzero gets nothing more.
  NumberOfPointsInStoredSurface1 = 2;
  (*StoredSurface1)[1] = kOrigin;
  (*StoredSurface1)[2] = kOrigin;
  // One branch alone sets this to 16, so it is cleared here to drop the axis points of an earlier
  // curve.
  ExtraPointsInStoredSurface1 = 0;
  if (id == ConstantCurvature) {
    StoreConstantCurvatureElements(20);
  } else if (id == ConstCurvatureBrannic) {
    StoreNormalLines(20);
  } else if (BB == 0 && DD == 0) {
    StoreConstantTorsionElements(10);
  }
}

void CreateSatelliteKnotCurve(std::int16_t lFr, std::int16_t mFr, double ph) {
  const std::int32_t resolution = std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes);
  SavedTResolution = TResolution;
  // The satellite gets what the curve leaves of 3067, up to 800: a resolution of 400 gives 800,
  // and 2600 gives 467.
  TResolutionSat = std::min<std::int32_t>(3067 - resolution, 800);
  MyCurveIsValid = false;
  // A curve of more than 3065 samples leaves no room for a satellite of two
  // samples or more: the curve is then sampled and drawn alone.
  if (TResolutionSat >= 2) {
    // The knot is first sampled at the satellite's resolution, since the foot points below are
    // indices into that sampling.
    TResolution = TResolutionSat;
    SampleSpaceCurveSteps();
    const double r = 2 * II;
    const double phi0 = kTwoPi * ph;
    // Over the TResolutionSat - 1 steps the angle grows by mFr turns while the foot point makes
    // lFr turns, so both ends meet on a closed knot. With 800 samples, lFr = 2 and mFr = 3, the
    // foot ends on sample 800, which is sample 1 again, and the angle has grown by 6pi.
    const double dPhi = kTwoPi * mFr / (TResolutionSat - 1);
    auto around = [&](std::int32_t j, double phi) {
      // For orthonormal normals this is the point at distance r from sample j, in the plane across
      // the curve.
      return LinearTripleCombination(1, r * std::cos(phi), r * std::sin(phi), (*MySpaceCurve)[j],
                                     (*FirstNormalField)[j], (*SecondNormalField)[j]);
    };
    std::int32_t j = 1;
    (*MovingSpaceCurve)[1] = around(j, phi0);
    for (std::int32_t i = 1; i <= TResolutionSat - 1; ++i) {
      j += lFr;
      // Wrap the foot point around the closed curve (sample T is sample 1);
      // a step of more than one turn wraps again.
      while (j > TResolutionSat) j = j - TResolutionSat + 1;
      while (j < 1) j = j + TResolutionSat - 1;
      (*MovingSpaceCurve)[i + 1] = around(j, phi0 + i * dPhi);
    }
    TResolution = SavedTResolution;
  } else {
    TResolutionSat = 0;
  }
  // The arrays still hold the satellite's sampling when one was made, so the curve is sampled
  // again at its own resolution.
  SampleSpaceCurveSteps();
  if (TheSpaceCurve == Spherical_Ellipse) CreateEllipsesOnSphere(MyRound(GG));
  MyCurveIsValid = true;
}

void AdaptScalesToSpecialCases() {
  // This decoration returns before FrameScale is set, so FrameScale keeps its previous value.
  if (TheSpaceCurveDeco == 13) {
    FrameSize = 1;
    AngularVelocitySize = 1;
    return;
  }
  // Starting afresh from HH keeps the factors below from piling up over repeated calls.
  FrameScale = 1.001 * HH;
  FrameSize = 3;
  AngularVelocitySize = 5;
  // The scale multiplies while the two sizes replace: with HH = 1 the trefoil gets FrameScale
  // 2.5025, FrameSize 2.2 and AngularVelocitySize 3.
  auto set = [](double scale, double size, double angular) {
    if (!std::isnan(scale)) FrameScale *= scale;
    if (!std::isnan(size)) FrameSize = size;
    if (!std::isnan(angular)) AngularVelocitySize = angular;
  };
  // NaN marks a value to leave alone, and it has to be tested with isnan because it compares
  // unequal even to itself.
  constexpr double keep = std::numeric_limits<double>::quiet_NaN();
  switch (TheSpaceCurve) {
    case Helix: set(keep, 2.5, 0.5); break;
    case TorusKnot:
      set(4, 5, 3);
      WantsToSeeTorus = false;
      break;
    case TrefoilKnot: set(2.5, 2.2, 3); break;
    case FigureEightKnot: set(2, keep, keep); break;
    case Morph3PrimeKnots: set(6, keep, keep); break;
    case GrannyKnot: set(keep, 1.3, 2.5); break;
    case SquareKnot: set(0.75, 1.3, 2.5); break;
    case LissajousSpaceCurve: set(20, 5, 20); break;
    case ConstantCurvature: set(0.9, 2, 1.5); break;
    case ConstantTorsion: set(0.9, 4, 2); break;
    case Viviani_Parametric: set(0.7, 0.7, 4); break;
    // The norm is the distance from the origin of the point at parameter 0, so the size follows
    // the curve's current parameters.
    case Spherical_Ellipse: set(0.25, 1, 2 * Norm(XYZCoord(0))); break;
    case Spherical_Cycloid: set(0.09, 1, Norm(XYZCoord(0))); break;
    case Loxodrome: set(0.1, 1, Norm(XYZCoord(0))); break;
    case SolidBody: set(keep, 1, 1); break;
    case UserParametricSpaceCurve:
      // Any other user type keeps the defaults set above the switch.
      if (UserSpaceCurveType == CartesianUserSpaceCurveType) set(20, 15, 4);
      if (UserSpaceCurveType == PolarUserSpaceCurveType) set(0.25, 15, 4);
      break;
    default: break;
  }
}
