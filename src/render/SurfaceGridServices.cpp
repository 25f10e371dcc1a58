// Surface tiles: the tile matrices of the tiled surfaces that are not given
// by Weierstrass data, and the normal correctors of the Weierstrass surfaces.
#include "render/SurfaceGridServices.h"

#include <algorithm>
#include <initializer_list>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Quaternions.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "render/TileOrbits.h"

namespace {

constexpr std::int32_t kTilesInTable = 64;

// Q in 3-space lifted to the 3-sphere, multiplied by Qt from the left and
// projected back.
vector ConjugateQuaternionTranslationByStereographicProjection(const quaternion& Qt, const vector& Q) {
  quaternion onSphere;
  StereographiclyProjectR3ToS3(Q, onSphere);
  vector image;
  StereographiclyProjectS3ToR3(QuaternionProduct(Qt, onSphere), image);
  return image;
}

// The image of Q under tile TheTileNumber of the current surface.
vector GetImagePointOf(const vector& Q, std::int32_t TheTileNumber) {
  switch (TheSurface) {
    case Hyperboloid1:
    case Hyperboloid2:
      // The second sheet is the first mirrored in the plane z = 0.
      if (TheTileNumber == 2) return vector{Q.X, Q.Y, -Q.Z};
      return Q;
    case LinkedClifford_HopfTori:
      if (TheTileNumber == 2) return ConjugateQuaternionTranslationByStereographicProjection(QT2, Q);
      if (TheTileNumber == 3) return ConjugateQuaternionTranslationByStereographicProjection(QT3, Q);
      if (TheTileNumber == 4) return ConjugateQuaternionTranslationByStereographicProjection(QT4, Q);
      return Q;
    case LoopForSO3:
      if (TheTileNumber == 2) return vector{-Q.X, -Q.Y, -Q.Z};
      return Q;
    default: return Q;
  }
}

}  // namespace

void ZeroTMatrix() {
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c)
      for (int m = 1; m <= 32; ++m) TMatrix(r, c)[m] = 0.0;
}

void GetTMatrixForNon_WeierstrassSurface() {
  // The imported surface brings its tiles with its data file.
  if (TheSurface == ImportedSurface) return;
  ZeroTMatrix();
  if (TheSurface == LinkedClifford_HopfTori) SetQuaternionQt2_Qt4();
  // GetOriginAndBases: the origin and the unit vectors, whose images fix the
  // affine map of each tile.
  const vector bases[3] = {XUnit, YUnit, ZUnit};
  const std::int32_t tiles = NumberOfTiles > kTilesInTable ? kTilesInTable : NumberOfTiles;
  for (std::int32_t m = 1; m <= tiles; ++m) {
    const vector o = GetImagePointOf(Origin, m);
    TMatrix(4, 1)[m] = o.X;
    TMatrix(4, 2)[m] = o.Y;
    TMatrix(4, 3)[m] = o.Z;
    for (int i = 1; i <= 3; ++i) {
      const vector e = GetImagePointOf(bases[i - 1], m);
      TMatrix(i, 1)[m] = e.X - o.X;
      TMatrix(i, 2)[m] = e.Y - o.Y;
      TMatrix(i, 3)[m] = e.Z - o.Z;
    }
    // Nothing computes signs for these tiles: their normals are used as the
    // map gives them, and a saved file never carries a stale or zero sign.
    NormalCorrectors[m] = 1.0;
  }
}

namespace {
// Sets C[a .. b] := x, never beyond the 64 tiles.
void SetCounts(RotationCounts& C, std::int32_t a, std::int32_t b, std::int16_t x) {
  for (std::int32_t k = std::max(a, 1); k <= b && k <= 64; ++k) C[k] = x;
}

void SetCountList(RotationCounts& C, std::initializer_list<std::int16_t> list) {
  std::int32_t k = 1;
  for (std::int16_t x : list) SetCounts(C, k, k, x), ++k;
}

// C[to + k] := C[from + k] + add for k = 1 .. n, within the 64 tiles.
void RepeatCounts(RotationCounts& C, std::int32_t from, std::int32_t to, std::int32_t n, std::int16_t add = 0) {
  for (std::int32_t k = 1; k <= n; ++k) {
    if (to + k > 64) return;
    if (from + k >= 1 && from + k <= 64) C[to + k] = static_cast<std::int16_t>(C[from + k] + add);
  }
}
}  // namespace

void GetRotationCounts(RotationCounts& C) {
  for (std::int32_t k = 1; k <= 64; ++k) C[k] = 0;
  const std::int32_t e = MyRound(EE), d = MyRound(DD);
  switch (TheSurface) {
    case NoLopezRoss2:
      SetCountList(C, {0, 1, 1, 1});
      break;
    case SaddleTower:
      SetCountList(C, {0, 1, 1, 2});
      for (std::int32_t j = 1; j <= MyRound(EE - 1); ++j) RepeatCounts(C, 4 * (j - 1), 4 * j, 4);
      if (NrTranslationPeriods > 1) {
        RepeatCounts(C, 0, 4 * e, 4 * e);
        if (NrTranslationPeriods > 2) RepeatCounts(C, 0, 8 * e, 4 * e);
        if (NrTranslationPeriods == 4) RepeatCounts(C, 0, 12 * e, 4 * e);
      }
      break;
    case TwistedScherk:
      SetCountList(C, {0, 1});
      for (std::int32_t j = 1; j <= e - 1; ++j) RepeatCounts(C, 2 * (j - 1), 2 * j, 2);
      RepeatCounts(C, 2 * e, 4 * e, 2 * e);
      break;
    case DoublyPeriodicJD:
    case Riemann:
      SetCountList(C, {0, 0, 1, 1, 0, 0, 1, 1});
      break;
    case DoublyPeriodicJE:
      SetCountList(C, {0, 1, 0, 1, 1, 2, 1, 2});
      break;
    case ChenGackstatter:
    case Costa_Hoffman_Meeks:
      RepeatCounts(C, 0, d, d, 1);
      break;
    case Costa:
      SetCountList(C, {0, 0, 1, 1});
      break;
    case Schwarz_PD_Family:
      for (std::int32_t k = 1; k <= 64; ++k) C[k] = k % 2 == 0 ? 1 : 0;
      break;
    case Gyroid:
      for (std::int32_t k = 1; k <= 64; ++k) C[k] = (k % 2 == 0) == (k <= 38) ? 1 : 0;
      C[57] = 0;
      C[58] = 1;
      C[63] = 0;
      C[64] = 1;
      break;
    case Schwarz_H_Family:
    case Lidinoid:
      SetCounts(C, 7, 24, 1);
      break;
    case Neovius:
      for (std::int32_t k = 1; k <= 48; ++k) C[k] = (k - 1) % 6 >= 3 ? 1 : 0;
      break;
    case CatenoidField:
      SetCounts(C, 5, 8, 1);
      SetCounts(C, 13, 16, 1);
      break;
    case CatenoidChain:
      SetCountList(C, {0, 1, 0, 1, 1, 0, 1, 0});
      break;
    case Planar2Cat2:
      SetCountList(C, {0, 1, 0, 1});
      break;
    default:
      // Every other surface (the 4-noids, the fences, the handles) keeps the
      // counts 0, as do the tiles a row does not reach.
      break;
  }
  C[1] = 0;
}

void SetNormalCorrectorsFromCounts(const RotationCounts& C) {
  NormalCorrectors[1] = 1.0;
  const bool unitBase = WantsRefinedPhongShading && !WantsAnaglyphStereo;
  const std::int32_t tiles = std::min<std::int32_t>(NumberOfTiles, 64);
  for (std::int32_t k = 1; k <= tiles; ++k) {
    const double base = unitBase ? 1.0 : DeterminantTMatrix(static_cast<std::int16_t>(k));
    NormalCorrectors[k] = C[k] % 2 == 1 ? -base : base;
  }
}

void GetNormalCorrectors() {
  if (TheSurfaceType != WeierstrassType || TheSurface == ImportedSurface) return;
  GetNumberOfTilesAndTMatrixForWeierstrassSurface();
  RotationCounts C;
  GetRotationCounts(C);
  SetNormalCorrectorsFromCounts(C);
}
