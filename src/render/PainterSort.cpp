// The painter's depth sort of patches and its drawing loop.
#include "render/PainterSort.h"

#include <cmath>
#include <limits>
#include <new>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/TileOrbits.h"
#include "toolbox/Windows.h"

namespace {
constexpr std::int32_t kMaxTiles = 64;
constexpr std::int32_t kMaxStoredSegments = 49152;
// Contour segments are numbered while the key stays below this.
constexpr std::int32_t kContourKeyLimit = 58073;

// Tile count of the Weierstrass surfaces, within 1 .. 64 (the tile tables
// hold 64 tiles).
void SetWeierstrassTileCount() {
  if (TheSurface == 936) {
    NumberOfTiles = 1;
  } else if (TheSurface == 914 && NumberOfTiles > 1) {
    NumberOfTiles = 4 * NrTranslationPeriods * MyRound(EE);
  } else if (TheSurface == 915 && NumberOfTiles > 1) {
    NumberOfTiles = 2 * NrTranslationPeriods * MyRound(EE);
  }
}

float DepthOf(double h) {
  // A depth that is not a number counts as farthest: the patch is painted
  // first and everything else over it, and the sort keeps a strict order.
  if (std::isnan(h)) return std::numeric_limits<float>::infinity();
  return static_cast<float>(h);
}
}  // namespace

void DecodePatchKey(std::int32_t k, std::int32_t vres, std::int32_t& t, std::int32_t& i, std::int32_t& j) {
  t = ((k - 1) % NumberOfTiles) + 1;
  const std::int32_t m = (k - t) / NumberOfTiles;
  j = (m % (vres - 1)) + 1;
  i = (m / (vres - 1)) + 1;
}

void ReleaseKeyAndHeightArrays(KeyArrayPtr& Key, HeightArrayPtr& Height) {
  delete[] Key;
  delete[] Height;
  Key = nullptr;
  Height = nullptr;
}

void HeightSort(KeyArrayPtr& Key, HeightArrayPtr& Height, std::int32_t URes, std::int32_t VRes) {
  if (TheSurfaceType == WeierstrassType) SetWeierstrassTileCount();
  if (NumberOfTiles < 1) NumberOfTiles = 1;
  if (NumberOfTiles > kMaxTiles) NumberOfTiles = kMaxTiles;
  const std::int32_t contours =
      NumContSegments < 0 ? 0 : (NumContSegments > kMaxStoredSegments ? kMaxStoredSegments : NumContSegments);

  const std::int64_t C = std::int64_t(URes + 4) * NumberOfTiles * (VRes + 4) + contours;
  Key = new (std::nothrow) std::int32_t[C];
  Height = new (std::nothrow) float[C];
  ActualKeyArraySize = static_cast<std::int32_t>(4 * C);
  ActualHeightArraySize = static_cast<std::int32_t>(8 * C);
  NumberOfAllObjectsToSort = 0;
  if (Key == nullptr || Height == nullptr) {
    ReleaseKeyAndHeightArrays(Key, Height);
    return;
  }

  const vector& D = ViewDirection;
  std::int32_t n = 1;
  for (std::int32_t i = 1; i <= URes - 1; ++i) {
    for (std::int32_t j = 1; j <= VRes - 1; ++j) {
      for (std::int32_t k = 1; k <= NumberOfTiles; ++k) {
        double h;
        if (TheSurfaceType == WeierstrassType)
          h = DotProd(GetOrbitPoint(k, i, j), D);
        else
          h = 0.5 * (DotProd(GetOrbitPoint(k, i, j), D) + DotProd(GetOrbitPoint(k, i + 1, j + 1), D));
        Height[n] = DepthOf(h);
        Key[n] = n;
        ++n;
      }
    }
  }
  Key[0] = 0;
  Height[0] = std::numeric_limits<float>::infinity();
  NumberOfAllObjectsToSort = (URes - 1) * NumberOfTiles * (VRes - 1);

  if (WantsContourSegments && contours >= 1) {
    const std::int32_t A = NumberOfAllObjectsToSort;
    std::int32_t m = 0;
    n = A;
    while (n < kContourKeyLimit && m < contours) {
      ++m;
      n = A + m;
      const Segment3D4S& s = (*MyArrayOfSegments3D4S)[m];
      const double h1 = DotProd(s.InitialPoint, D), h2 = DotProd(s.FinalPoint, D);
      if (n >= kContourKeyLimit) TellUser(Str255("No complete Contours with this Resolution"));
      const double d = std::fmin(std::fabs(h1 - h2), 1.0);
      const double lift = (m <= NrSelfIntersect && TheSurface != 1511) ? 8.0 * d / CurrentScaleFactor
                                                                         : d / CurrentScaleFactor;
      Height[n] = DepthOf(std::fmin(h1, h2) - lift);
      Key[n] = n;
    }
    NumberOfAllObjectsToSort = A + m;
  }
  QSortKeys(Key, Height, 1, NumberOfAllObjectsToSort);
}
