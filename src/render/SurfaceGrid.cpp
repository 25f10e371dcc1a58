// The surface grid: filling, node points, tube and sphere nodes, memory.
#include "render/SurfaceGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "planecurves/Unduloid.h"
#include "render/SurfaceNormals.h"
#include "shell/GraphicsWindow.h"
#include "shell/SharedArrays.h"
#include "surfaces/Curvature.h"
#include "surfaces/SelfIntersections.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/Memory.h"
#include "toolbox/Windows.h"

namespace {
constexpr double kPi = 3.1415926535898;
constexpr double kHalfPi = 1.5707963267949;
constexpr double kQuarterPi = 0.78539816339745;

// The tube grid's own block.
TubeArrayPtr TubeBlock = nullptr;

// Clamps a resolution to 0..limit so that a fill loop can't index past its block: 300 against a
// limit of 241 gives 241, and a negative value gives 0, so the loop doesn't run at all.
std::int32_t UsedCount(std::int32_t resolution, std::int32_t limit) {
  return std::clamp<std::int32_t>(resolution, 0, limit);
}

// The parameter of node k of n from lo to hi, the last node at hi exactly.
double NodeParameter(double lo, double hi, double step, std::int32_t k, std::int32_t n) {
  // lo + (n - 1) * step can miss hi by rounding, so the last node returns hi itself. With n = 1
  // the single node stays at lo.
  if (k == n && n >= 2) return hi;
  return lo + (k - 1) * step;
}

// Surfaces whose stored grid is always evaluated afresh through XYZ.
bool AlwaysEvaluated(int id) {
  switch (id) {
    case Scherk:
    case InvertedBoys:
    case Hyperboloid1:
    case Hyperboloid2:
    case LinkedClifford_HopfTori:
    case LoopForSO3:
    case ProjectedSphere: return true;
    default: return false;
  }
}

// Reads UStep and VStep as they stand, so SetUAndVSteps must have run for the current range and
// resolution. CreateMySurfaceArray calls it just before filling.
vector FormulaNode(std::int16_t i, std::int16_t j) {
  return XYZ(NodeParameter(UMin, UMax, UStep, i, UResolution), NodeParameter(VMin, VMax, VStep, j, VResolution));
}

template <typename T>
bool AllocateGrid(T*& p) {
  // A block that already exists is kept, so calling again allocates just what is still missing.
  if (p == nullptr) p = MBNewPtrTo<T>();
  return p != nullptr;
}

template <typename T>
void ReleaseGrid(T*& p) {
  MBDisposePtr(p);
  // The pointer is cleared because AllocateGrid takes a non-null pointer for a live block.
  p = nullptr;
}

void TellUserOnce(const Str255& message) {
  // One flag serves every memory message here: after the first warning, later ones stay silent
  // while the flag is set, even if their text differs.
  if (!UserGivenLowMemoryWarning) {
    TellUser(message);
    UserGivenLowMemoryWarning = true;
  }
}

// Hands CreateIntersectionCurve a step, a step count and two starting parameter points for each
// known curve. The start points are fixed numbers per surface, except that the first RightConoid
// curve follows VMax. A surface without a case traces nothing.
void TraceSelfIntersections() {
  const auto curve = [](double dt, std::int32_t steps, Point2D ps, Point2D qs) {
    CreateIntersectionCurve(dt, steps, ps, qs, NrSelfIntersect);
  };
  switch (TheSurface) {
    case Klein: curve(-0.0625, 400, {0, 0}, {kPi, 0}); break;
    case BoysSurface_Apery: curve(-0.0078125, 576, {0, 0}, {kQuarterPi, 0.79}); break;
    case BoysSurface_Bryant_Kusner: curve(-0.015625, 846, {0.4, 0}, {1.0, kHalfPi}); break;
    case KleinSym: curve(-0.015625, 160, {4.577, 0}, {1.6785, kPi}); break;
    case LissajousSurface:
      // Both start pairs are passed with each sign of dt, which makes four calls for this surface.
      curve(-0.015625, 120, {0, -kPi}, {-kPi, 0});
      curve(0.015625, 120, {0, -kPi}, {-kPi, 0});
      curve(0.015625, 120, {0, 0}, {kPi, kPi});
      curve(-0.015625, 120, {0, 0}, {kPi, kPi});
      break;
    case WhitneyUmbrella: curve(-0.015625, 400, {0, -1}, {0, 1}); break;
    case RightConoid:
      curve(-0.015625, 330, {0, -VMax}, {0, VMax});
      curve(-0.015625, 230, {0.052, 0}, {3.09, 0});
      curve(-0.015625, 230, {-0.052, 0}, {-3.09, 0});
      break;
    case SnailShell:
      // The fixed start pair is used just near one parameter set: CC within about 0.000122 of 0.1,
      // EE within about 0.00195 of -2, and AA from 0.5 to 1.5. CC = 0.1001 passes and CC = 0.1002
      // gets the message instead.
      if (std::fabs(CC - 0.1) < 1.0 / 8192.0 && std::fabs(EE + 2.0) < 1.0 / 512.0 && std::fabs(AA - 1.0) <= 0.5)
        curve(-0.0625, 240, {-1.4855, -2.0}, {0.685, 4.795});
      else
        TellUser("No selfintersections computed for the chosen parameters");
      break;
    default: break;
  }
}
}  // namespace

bool TubeNodeInRange(long i, long j) {
  // Tests against the size of the block, not the resolutions in use, so an index that passes may
  // still name a node no fill has reached.
  return i >= 1 && i <= MaxAroundTubeRes && j >= 1 && j <= MaxCurveRes;
}

vector RiemannSphere(std::int16_t i, std::int16_t j) {
  // The steps are worked out locally rather than taken from UStep and VStep, and a resolution
  // below 2 gives step 0 instead of a division by zero.
  const double du = (UResolution >= 2) ? (UMax - UMin) / (UResolution - 1) : 0.0;
  const double dv = (VResolution >= 2) ? (VMax - VMin) / (VResolution - 1) : 0.0;
  const double u = UMin + (i - 1) * du, v = VMin + (j - 1) * dv;
  // e^(u + iv) has modulus e^u and angle v, so u = 0 lands on the unit circle before the
  // projection.
  const double m = std::exp(u);
  return StereographicProjection(complex{m * std::cos(v), m * std::sin(v)});
}

vector TubeXYZ(std::int16_t i, std::int16_t j) {
  // j indexes the curve and its normal and tangent fields below, so it is checked before any of
  // them is read.
  if (j < 1 || j > MaxCurveRes || MySpaceCurve == nullptr) return Origin;
  const vector C = (*MySpaceCurve)[j];
  const double r = II;
  const double n = UResolution - 1;  // at least 1: resolutions are at least 2
  // The strip needs both flags and must be tested before the plain tube, whose condition it also
  // meets.
  if (WantsTubeDisplay && WantsStripDisplay) {
    // The nodes span a width of 3r centred on the curve. With UResolution = 7, s runs from -1.5r
    // at i = 1 through 0 at i = 4 to 1.5r at i = 7.
    const double s = ((i - 1) - (UResolution - 1) / 2) * 3.0 * r / n;
    // Tile 1 spreads the strip along the first normal field, later tiles along the second.
    const vector& N = (CurrentTile < 2) ? (*FirstNormalField)[j] : (*SecondNormalField)[j];
    return VectorSumFcn(C, ScalarTimesVector(s, N));
  }
  if (WantsTubeDisplay) {
    // The first and last nodes meet at angles 0 and 2 pi, which closes the tube. With UResolution
    // = 19 neighbouring nodes are 20 degrees apart.
    const double phi = (i - 1) * 6.2831853071796 / n;
    return VectorSumFcn(C, ScalarTimesVector(r, LinearCombination(std::cos(phi), std::sin(phi),
                                                                  (*FirstNormalField)[j], (*SecondNormalField)[j])));
  }
  if (WantsTangentDevelopableDisplay) {
    // This sets the shared UStep as a side effect. The node then lies at signed distance t along
    // the tangent field's vector.
    UStep = (UMax - UMin) / n;
    const double t = UMin + (i - 1) * UStep;
    return VectorSumFcn(C, ScalarTimesVector(t, (*TangentField)[j]));
  }
  return Origin;
}

vector MySurfaceFunction(std::int16_t i, std::int16_t j) {
  // This override comes before the type switch, so during such a morph even a filled grid is
  // bypassed for the sphere.
  if (TheSurface == BryantsWillmoreRP2S && AnimationInProgress && WantsColorMorphing) return RiemannSphere(i, j);
  switch (TheSurfaceType) {
    case ParametricType:
    case SurfOfRevolutionType:
      return FormulaNode(i, j);
    case ArrayType:
    case SineGordonType:
      // CreateMySurfaceArray turns a filled surface into ArrayType, so later calls usually read
      // the stored node here. The listed surfaces go through XYZ again even then.
      if (AlwaysEvaluated(TheSurface)) return FormulaNode(i, j);
      return (*MySurface)(i, j);
    case WeierstrassType: {
      const ComplexVector& c = (*MyComplex3DGrid)(i, j);
      const double theta = AssociateFamilyParameter;
      // The ends of the associate family return the pure real or imaginary part, free of the
      // rounding left by cos and sin. Between them the parts are blended: theta = 0.5 gives phi =
      // pi / 4 and weights both by about 0.707.
      if (theta == 0.0) return vector{c.X.Re, c.Y.Re, c.Z.Re};
      if (theta == 1.0) return vector{c.X.Im, c.Y.Im, c.Z.Im};
      const double phi = theta * kPi * 0.5;
      const double cs = std::cos(phi), sn = std::sin(phi);
      return vector{cs * c.X.Re + sn * c.X.Im, cs * c.Y.Re + sn * c.Y.Im, cs * c.Z.Re + sn * c.Z.Im};
    }
    case TestType: {
      const complex& z = (*ImageComplexGrid)(i, j);
      return vector{z.Re, z.Im, 0.0};
    }
    case TubeType:
      // While the tube grid is being filled MySurfaceIsValid is false, so nodes are computed
      // rather than read from the unfinished block. Strips and indices outside the block are
      // computed as well.
      if (MySurfaceIsValid && !WantsStripDisplay && MyTubeArray != nullptr && TubeNodeInRange(i, j))
        return (*MyTubeArray)(i, j);
      return TubeXYZ(i, j);
    default:
      return Origin;
  }
}

bool CreateMySurfaceArray() {
  // Without memory the type goes back to the original and both validity flags are cleared, so a
  // later call starts a full evaluation. Normals and curves are skipped.
  if (!MemoryForMySurfaceExists && !SetMemoryForSurfaceArrays()) {
    TheSurfaceType = TheOriginalSurfaceType;
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    return false;
  }
  bool result = false;
  if (!MySurfaceIsValid) {
    if (TheSurface == Unduloid) {
      CreateUnduloid();
      MySurfaceIsValid = true;
      result = true;
    }
    if (TheSurfaceType == TubeType) {
      if ((WantsTubeDisplay || WantsTangentDevelopableDisplay) && SetMemoryForTubeArray()) {
        // The tube grid has at most 19 nodes around and 3072 along.
        const std::int32_t around = UsedCount(UResolution, MaxAroundTubeRes);
        // The length of the curve is sampled by TResolution, not VResolution. This branch writes
        // to MyTubeArray and leaves TheSurfaceType as TubeType.
        const std::int32_t along = UsedCount(TResolution, MaxCurveRes);
        for (std::int32_t i = 1; i <= around; ++i) {
          for (std::int32_t j = 1; j <= along; ++j) {
            if (SpinningWanted && XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
            (*MyTubeArray)(i, j) = MySurfaceFunction(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
          }
        }
      }
    } else {
      if (!CurvatureArraysAreCreated) CreateGaussAndMeanCurvatureArrays();
      // Must come before the fill, since FormulaNode takes its steps from the shared values.
      SetUAndVSteps();
      FillGridNodes(*MySurface, UsedCount(UResolution, MaxRes), UsedCount(VResolution, MaxRes),
                    [](std::int16_t i, std::int16_t j) { return MySurfaceFunction(i, j); });
      // From here on MySurfaceFunction reads stored nodes instead of the formula.
      // TheOriginalSurfaceType still tells what the surface was made from.
      TheSurfaceType = ArrayType;
    }
    MySurfaceIsValid = true;
    result = true;
  }
  // Everything from here on also runs when the grid was already valid, so the count starts over
  // before the curves are traced again.
  NrSelfIntersect = 0;
  // Chosen by the original type because a filled formula surface now reads as ArrayType. Types not
  // listed get no normals here.
  switch (TheOriginalSurfaceType) {
    case ParametricType:
    case WeierstrassType:
    case SurfOfRevolutionType:
      GetSurfaceNormalField();
      break;
    case ArrayType:
    case UnduloidType:
    case TubeType:
      GetRoughSurfaceNormalField();
      break;
    default:
      break;
  }
  TraceSelfIntersections();
  return result;
}

void RecreateMySurfaceArray() {
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  // Without this the refill would find ArrayType and copy most surfaces' old nodes onto
  // themselves.
  TheSurfaceType = TheOriginalSurfaceType;
  CreateMySurfaceArray();
}

// Needs an allocated MySurface. The divisor is the full product of the resolutions, which equals
// the number of summed nodes as long as neither exceeds MaxRes.
void GetMySurfaceCG() {
  const std::int32_t nu = UsedCount(UResolution, MaxRes), nv = UsedCount(VResolution, MaxRes);
  vector sum = Origin;
  for (std::int32_t i = 1; i <= nu; ++i)
    for (std::int32_t j = 1; j <= nv; ++j) sum = VectorSumFcn(sum, (*MySurface)(i, j));
  MySurfaceCG = ScalarTimesVector(1.0 / (static_cast<double>(UResolution) * VResolution), sum);
}

// Uses MySurfaceCG as last computed, so GetMySurfaceCG has to run first. MySurfaceCG is not reset,
// and a second call without recomputing it would shift the nodes again.
void SetMySurfaceCGToOrigin() {
  const std::int32_t nu = UsedCount(UResolution, MaxRes), nv = UsedCount(VResolution, MaxRes);
  for (std::int32_t i = 1; i <= nu; ++i)
    for (std::int32_t j = 1; j <= nv; ++j) (*MySurface)(i, j) = VectorDiffFcn((*MySurface)(i, j), MySurfaceCG);
}

// ---------------------------------------------------------------- memory

bool SetMemoryForSurfaceArrays() {
  if (TheOriginalSurfaceType == WeierstrassType) SetMemoryForComplexGrids();
  if (MemoryForMySurfaceExists && MySurface != nullptr) return true;
  // The Weierstrass grids made a moment ago stay; only the conformal family goes.
  if (TheOriginalSurfaceType != WeierstrassType) DisposeMemoryForComplexGrids();
  DisposeMemoryForConformalComplexGrids();
  if (MySurface == nullptr) {
    if (AllocateGrid(MySurface))
      MemoryForMySurfaceExists = true;
    else
      TellUserOnce("Insufficient memory available for this resolution(2). Try decreasing the window size.");
  } else {
    // The block is there but the flag was down: raising the flag is enough, and no second block is
    // allocated.
    MemoryForMySurfaceExists = true;
  }
  return MemoryForMySurfaceExists;
}

void DisposeMemoryForSurfaceArrays() {
  if (!MemoryForMySurfaceExists) return;
  ReleaseGrid(MySurface);
  MemoryForMySurfaceExists = false;
}

bool SetMemoryForTubeArray() {
  // The block is kept between calls, and each later call points MyTubeArray back at it.
  if (TubeBlock == nullptr) TubeBlock = MBNewPtrTo<TubeArray>();
  if (TubeBlock == nullptr) {
    TellUserOnce("Insufficient memory available for this resolution(2). Try decreasing the window size.");
    return false;
  }
  MyTubeArray = TubeBlock;
  return true;
}

bool SetMemoryForComplexGrids() {
  if (MemoryForMyComplexGridsExists) return true;
  // The two families of complex grids are not held together: each setter frees the other family
  // before allocating its own.
  DisposeMemoryForConformalComplexGrids();
  const bool ok = AllocateGrid(MyComplex3DGrid) && AllocateGrid(MyComplex3DGrid0) &&
                  AllocateGrid(PreImageComplexGrid) && AllocateGrid(ImageComplexGrid) &&
                  AllocateGrid(ContinuationComplexGrid);
  MemoryForMyComplexGridsExists = ok;
  if (!ok) {
    // Nothing half made stays behind.
    MemoryForMyComplexGridsExists = true;
    // The disposer returns at once when the flag is false, so the flag is raised first to let it
    // free whatever was allocated before the failure.
    DisposeMemoryForComplexGrids();
    TellUserOnce("Insufficient memory available to create minimal surfaces from Weierstrass data.");
  }
  return MemoryForMyComplexGridsExists;
}

void DisposeMemoryForComplexGrids() {
  if (!MemoryForMyComplexGridsExists) return;
  ReleaseGrid(MyComplex3DGrid);
  ReleaseGrid(MyComplex3DGrid0);
  ReleaseGrid(PreImageComplexGrid);
  ReleaseGrid(ImageComplexGrid);
  ReleaseGrid(ContinuationComplexGrid);
  MemoryForMyComplexGridsExists = false;
}

bool SetMemoryForConformalComplexGrids() {
  if (MemoryForConformalComplexGridsExists) return true;
  DisposeMemoryForComplexGrids();
  // The chain stops at the first failed allocation and leaves the remaining pointers as they were.
  const bool ok = AllocateGrid(PreImageConformalComplexGrid1) && AllocateGrid(PreImageConformalComplexGrid2) &&
                  AllocateGrid(InverseImageComplexGrid) && AllocateGrid(DecorationConformalComplexGrid) &&
                  AllocateGrid(ImageConformalComplexGrid1) && AllocateGrid(ImageConformalComplexGrid2) &&
                  AllocateGrid(ImageConformalComplexGrid3) && AllocateGrid(ImageConformalComplexGrid4);
  MemoryForConformalComplexGridsExists = ok;
  if (!ok) {
    // Raised for the same reason as in SetMemoryForComplexGrids; the disposer lowers it again, so
    // the function returns false.
    MemoryForConformalComplexGridsExists = true;
    DisposeMemoryForConformalComplexGrids();
    TellUserOnce("Insufficient memory available to create conformal maps.");
  }
  return MemoryForConformalComplexGridsExists;
}

void DisposeMemoryForConformalComplexGrids() {
  if (!MemoryForConformalComplexGridsExists) return;
  ReleaseGrid(PreImageConformalComplexGrid1);
  ReleaseGrid(PreImageConformalComplexGrid2);
  ReleaseGrid(InverseImageComplexGrid);
  ReleaseGrid(DecorationConformalComplexGrid);
  ReleaseGrid(ImageConformalComplexGrid1);
  ReleaseGrid(ImageConformalComplexGrid2);
  ReleaseGrid(ImageConformalComplexGrid3);
  ReleaseGrid(ImageConformalComplexGrid4);
  MemoryForConformalComplexGridsExists = false;
}
