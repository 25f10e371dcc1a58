// Centre of a minimal surface's complex grid.
#include "minimalsurfaces/WeierstrassCentre.h"

#include <algorithm>
#include <cmath>

#include "math/Complex.h"
#include "math/ComplexVector3.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "minimalsurfaces/ComplexIsometries.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassTiles.h"

namespace {
// Node indices of the grid in use; an index that a short grid cannot hold is
// taken at its last line, never outside the grid.
std::int32_t UIndex(std::int32_t i) { return std::clamp<std::int32_t>(i, 1, std::clamp(UResolution, 1, MaxRes)); }
std::int32_t VIndex(std::int32_t j) { return std::clamp<std::int32_t>(j, 1, std::clamp(VResolution, 1, MaxRes)); }

ComplexVector& G(Complex3DGrid& grid, std::int32_t i, std::int32_t j) { return grid(UIndex(i), VIndex(j)); }

// Every node of the grid minus c (real and imaginary parts together); c is a
// copy, so a node of the grid itself may be passed.
void Translate(Complex3DGrid& grid, const ComplexVector c) {
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j) grid(i, j) = ComplexVector3DDifference(grid(i, j), c);
}

// The crossing of the line through (X1, Y1), (X2, Y2) with the line through
// (X4, Y4), (X3, Y3). False for parallel lines, leaving X and Y.
bool FindRealIntersection(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                          double& X, double& Y) {
  const double a = X2 - X1, b = Y2 - Y1, c = X3 - X4, d = Y3 - Y4;
  const double den = c * b - d * a;
  if (den == 0.0) return false;
  const double t = ((Y4 - Y1) * c - (X4 - X1) * d) / den;
  X = X1 + t * a;
  Y = Y1 + t * b;
  return true;
}

ComplexVector Midpoint(const ComplexVector& A, const ComplexVector& B) {
  return RealLinKombComplexVector3D(0.5, 0.5, A, B);
}
}  // namespace

void WeierstrassDatum::GetItsComplexCG() {
  ItsComplexCG = ComplexZeroVector;
  if (TheSurface == TwistedScherk || TheSurface == Planar2Cat2) return;
  const std::int32_t nu = UResolution, nv = VResolution;
  if (nu < 1 || nv < 1) return;
  Complex3DGrid& grid = *MyComplex3DGrid;
  ComplexVector sum = ComplexZeroVector;
  for (std::int32_t i = 1; i <= nu; ++i)
    for (std::int32_t j = 1; j <= nv; ++j) sum = ComplexVector3DSum(sum, grid(i, j));
  ItsComplexCG = RealTimesComplexVector3D(1.0 / (static_cast<double>(nu) * nv), sum);

  if (TheSurface == ChenGackstatter || TheSurface == Costa || TheSurface == Costa_Hoffman_Meeks) {
    // The boundary curves v = 1 and v = nv are replaced by their lines
    // through the nodes at nu and nu - 5; a grid without node nu - 5 keeps
    // the mean.
    if (nu < 6) return;
    const ComplexVector &A1 = grid(nu, 1), &A2 = grid(nu - 5, 1), &B1 = grid(nu, nv), &B2 = grid(nu - 5, nv);
    FindRealIntersection(A1.X.Re, A1.Y.Re, A2.X.Re, A2.Y.Re, B1.X.Re, B1.Y.Re, B2.X.Re, B2.Y.Re, ItsComplexCG.X.Re,
                         ItsComplexCG.Y.Re);
    ItsComplexCG.Z.Re = A1.Z.Re;
  }
}

void WeierstrassDatum::SetItsComplexCGToZero() {
  const std::int32_t nu = UResolution, nv = VResolution;
  if (nu < 1 || nv < 1) return;
  Complex3DGrid& grid = *MyComplex3DGrid;
  const auto& SU = ItsSymmetryUIndexArray;
  const auto& SV = ItsSymmetryVIndexArray;
  switch (TheSurface) {
    case SaddleTower:
    case Skew4noid:
    case DoublyPeriodicJD:
    case DoublyPeriodicJE:
    case Riemann: Translate(grid, G(grid, SU[1], SV[1])); break;
    case TwistedScherk: {
      Translate(grid, G(grid, SU[2], nv));
      const double x = grid(1, nv).X.Re, y = grid(1, nv).Y.Re;
      // A corner at the origin has no direction to turn: the grid stays.
      const double alpha = (x == 0.0 && y == 0.0) ? 0.0 : -std::atan(y / x);
      ItsDetourSize[10] = alpha;
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j)
          grid(i, j) = ComplexRotateByAlphaAboutZFixing(ComplexZeroVector, grid(i, j), alpha);
      break;
    }
    case Neovius:
    case SchoenTW: Translate(grid, Midpoint(grid(1, 1), grid(1, nv))); break;
    case SchoenHT: Translate(grid, G(grid, ItsUDetourIndexArray[1] + 1, nv)); break;
    case SchoenSSFamily: {
      const std::int32_t i1 = MyRound(0.5 * nu), i2 = MyRound(0.667 * nu + 9), i3 = MyRound(0.3333 * nu + 9);
      ComplexVector c = Midpoint(G(grid, i1, 1), G(grid, i1, nv));
      const ComplexVector& a = G(grid, i3, 1);
      c.X.Im = a.X.Im;
      c.Y.Im = a.Y.Im;
      c.Z.Im = a.Z.Im;
      c.X.Re = G(grid, i2, nv).X.Re;
      c.Y.Re = G(grid, i2, 1).Y.Re;
      Translate(grid, c);
      break;
    }
    case Planar2Cat2: {
      const auto& VI = ItsVDetourIndexArray;
      const ComplexVector c = Midpoint(G(grid, nu, VI[2]), G(grid, nu, VI[3]));
      Translate(grid, c);
      if (MyComplex3DGrid0 != nullptr) {
        Complex3DGrid& grid0 = *MyComplex3DGrid0;
        Translate(grid0, Midpoint(G(grid0, nu, VI[2]), G(grid0, nu, VI[3])));
      }
      break;
    }
    default: Translate(grid, ItsComplexCG); break;
  }
}

void WeierstrassDatum::FindAndSetItsGoodViewPoint() {}

void FindAGoodCenter() {
  const bool savedReflections = WantsReflections;
  const std::int16_t savedAssembly = ChosenAssemblyNr;
  WantsReflections = true;
  ChosenAssemblyNr = 1;
  GetComplexVectorOrbitInd(static_cast<std::int16_t>((UResolution + 1) / 2), static_cast<std::int16_t>(VResolution),
                           MyComplexVectorOrbit);
  const std::int32_t n = std::clamp<std::int32_t>(MyComplexSegmentOrbit.ItsLength, 1, ComplexVectorOrbitDim);
  ComplexVector sum = ComplexZeroVector;
  for (std::int32_t m = 1; m <= n; ++m) sum = ComplexVector3DSum(sum, MyComplexVectorOrbit.ItsPoints[m]);
  GoodCenter = RealTimesComplexVector3D(1.0 / n, sum);
  ChosenAssemblyNr = savedAssembly;
  WantsReflections = savedReflections;
}

void MoveGoodCenter(bool ReflectionChoice, bool& WasMovedOut) {
  Complex3DGrid& grid = *MyComplex3DGrid;
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j)
      grid(i, j) = ReflectionChoice ? ComplexVector3DDifference(grid(i, j), GoodCenter)
                                    : ComplexVector3DSum(grid(i, j), GoodCenter);
  WasMovedOut = ReflectionChoice;
}

vector MovePointOrthogonalOntoPlane(const vector& Pt, const vector& Np, double Dp) {
  return LinearCombination(1.0, Dp - DotProd(Pt, Np), Pt, Np);
}

vector CorrectIntersectionOfSymmetryLines(const vector& Pt1, const vector& Pt2, const vector& Np1,
                                          const vector& Np2) {
  const double d1 = DotProd(Pt1, Np1), d2 = DotProd(Pt2, Np2);
  vector T = CrossFcn(Np1, Np2);
  Normalize(T);
  if (NormalizationFailed) return Pt1;  // parallel planes meet in no line
  const vector U1 = CrossFcn(T, Np1), U2 = CrossFcn(T, Np2);
  const double s1 = (d2 - DotProd(Pt1, Np2)) / DotProd(U1, Np2);
  const double s2 = (d1 - DotProd(Pt2, Np1)) / DotProd(U2, Np1);
  const double q = s1 * s1 + s2 * s2;
  if (!(q > 0.0)) return Pt1;  // both points already on the line
  const vector Q1 = LinearCombination(1.0, s1, Pt1, U1);
  const vector Q2 = LinearCombination(1.0, s2, Pt2, U2);
  return ConvexCombination(s2 * s2 / q, Q1, Q2);
}
