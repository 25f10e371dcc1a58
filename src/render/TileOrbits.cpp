// Points and normals of the symmetry tiles (see TileOrbits.h).
#include "render/TileOrbits.h"

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/BoxClipping.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "render/SurfaceGrid.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"

namespace {
// Gives the position and normal of a grid node in a chosen symmetry tile. Positions come from an
// affine tile map, from decoded complex Weierstrass data or from the surface function, depending
// on the surface; normals start from the stored field and are turned by a rule per surface.
// Surfaces that compute their own tiles are told the tile through the global CurrentTile, which
// GetOrbitPoint sets and does not restore. DisplayCSO decodes pairs of complex points in the same
// way and draws them as segments.
constexpr double kPi = 3.1415926535898;

// Membership here only affects GetOrbitPoint. GetOrbitNormal has its own switch, so a surface
// added here also needs a case there unless the default matrix rule fits its tiles.
bool ComputesItsOwnTiles() {
  if (TheSurfaceType == TubeType && WantsStripDisplay) return true;
  switch (TheSurface) {
    case LinkedClifford_HopfTori:
    case Hyperboloid2:
    case LoopForSO3:
    case ProjectedSphere:
    case InvertedBoys:
    case Scherk:
      return true;
    default:
      return false;
  }
}

vector TileColumn(std::int32_t a, std::int16_t K) { return vector{TMatrix(a, 1)[K], TMatrix(a, 2)[K], TMatrix(a, 3)[K]}; }

vector RealPart(const ComplexVector& Q) { return vector{Q.X.Re, Q.Y.Re, Q.Z.Re}; }
vector ImaginaryPart(const ComplexVector& Q) { return vector{Q.X.Im, Q.Y.Im, Q.Z.Im}; }

// This is the real part of exp(-i theta) Q: theta = 0 gives Re Q, pi/2 gives Im Q and pi gives -Re
// Q.
vector Decode(const ComplexVector& Q, double theta) {
  return LinearCombination(std::cos(theta), std::sin(theta), RealPart(Q), ImaginaryPart(Q));
}
}  // namespace

vector ApplyLinearTMatrixTo(const vector& P, std::int16_t K) {
  return LinearTripleCombination(P.X, P.Y, P.Z, TileColumn(1, K), TileColumn(2, K), TileColumn(3, K));
}

// Only positions take the translation in column 4; directions such as normals must go through
// ApplyLinearTMatrixTo.
vector ApplyAffineTMatrixTo(const vector& P, std::int16_t K) {
  return VectorSumFcn(ApplyLinearTMatrixTo(P, K), TileColumn(4, K));
}

// A negative value means that the tile map reverses orientation.
double DeterminantTMatrix(std::int16_t I) { return DotProd(TileColumn(3, I), CrossFcn(TileColumn(1, I), TileColumn(2, I))); }

vector DecodeComplexVector(const ComplexVector& Q) {
  // A parameter of 1 reaches the conjugate surface Im Q normally, and -Re Q with cyclic morphing.
  const double theta = WantsCyclicMorphing ? kPi * AssociateFamilyParameter : (kPi / 2) * AssociateFamilyParameter;
  return Decode(Q, theta);
}

vector GetOrbitPoint(std::int32_t M, std::int32_t I, std::int32_t J) {
  if (TheSurface == ImportedSurface) {
    const vector& p = (*MySurface)(I, J);
    return M <= 1 ? p : ApplyAffineTMatrixTo(p, static_cast<std::int16_t>(M));
  }
  if (TheSurfaceType == WeierstrassType) {
    if (M <= 1) return DecodeComplexVector((*MyComplex3DGrid)(I, J));
    return DecodeComplexVector(MyComplexVectorOrbit.ItsPoints[M]);
  }
  if (ComputesItsOwnTiles()) CurrentTile = static_cast<std::int16_t>(M);
  return MySurfaceFunction(static_cast<std::int16_t>(I), static_cast<std::int16_t>(J));
}

vector GetOrbitNormal(std::int32_t M, std::int32_t I, std::int32_t J) {
  vector n = (*SurfaceNormalField)(I, J);
  if (M <= 1) return n;
  switch (TheSurface) {
    case Scherk:
      return n;
    case Hyperboloid2:
      return vector{n.X, n.Y, -n.Z};
    case Planar2Cat2:
      // Tiles 2 and 4 read the second normal field, and tiles 3 and 4 get a half turn about the Y
      // axis. Tile 4 therefore gets both, and the field must be chosen before the turn.
      if (M == 2 || M == 4) n = (*SurfaceNormalFieldP0)(I, J);
      if (M == 3 || M == 4) n = vector{-n.X, n.Y, -n.Z};
      return n;
    case InvertedBoys: {
      if (InvertBoy != 3) return n;
      // sqrt(0.75) is sin 120 degrees. Tile 2 turns the normal by -120 degrees about the Z axis
      // and tile 3 by +120 degrees: (1, 0, 0) becomes (-0.5, -0.866, 0) in tile 2.
      const double r = std::sqrt(0.75);
      if (M == 2) return vector{-0.5 * n.X + r * n.Y, -r * n.X - 0.5 * n.Y, n.Z};
      if (M == 3) return vector{-0.5 * n.X - r * n.Y, r * n.X - 0.5 * n.Y, n.Z};
      return n;
    }
    case ProjectedSphere:
      if (SphereChoice == 0) {
        // Dropping Z makes the normal horizontal but shortens it, hence the rescaling.
        n.Z = 0.0;
        Normalize(n);
        return n;
      }
      if (SphereChoice == 1 || SphereChoice == 2) return ZUnit;
      return n;
    default: {
      const auto K = static_cast<std::int16_t>(M);
      return ScalarTimesVector(NormalCorrectors[K], ApplyLinearTMatrixTo(n, K));
    }
  }
}

void DisplayCSO(const ComplexSegmentOrbit& TheCSO) {
  UsingStereoWhenAppropriate([&] {
    const double theta = (kPi / 2) * AssociateFamilyParameter;
    // The second bound keeps k within the orbit arrays even if ItsLength is larger.
    for (std::int32_t k = 1; k <= TheCSO.ItsLength && k <= ComplexVectorOrbitDim; ++k) {
      const vector P = Decode(TheCSO.Orbit1.ItsPoints[k], theta);
      const vector Q = Decode(TheCSO.Orbit2.ItsPoints[k], theta);
      // A segment with one end behind the clip plane is dropped whole, not cut. The test comes
      // before the projection, so only points in front of the plane are projected.
      if (!InFrontOfClipPlane(P) || !InFrontOfClipPlane(Q)) continue;
      if (BoxClippingIsWanted && !SegmentIsInClipBox(P, Q)) continue;
      const Point2D p = ImagePlaneCoordOf(P), q = ImagePlaneCoordOf(Q);
      XGPort->XMoveTo(R(p.X), D(p.Y));
      XGPort->XLineTo(R(q.X), D(q.Y));
    }
  });
}
