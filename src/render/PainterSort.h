// The painter's algorithm for surfaces: every patch of every symmetry tile
// and every contour or self-intersection segment gets a depth key (its depth
// along ViewDirection; larger is farther), the keys are sorted far to near
// (HeightSort), and DrawProjectedSurface paints them in that order into the
// update buffer, showing the picture progressively and polling for abort.
//
// Key layout: with P = (ures - 1) * NumberOfTiles * (vres - 1), key k <= P is
// the patch of tile t = ((k - 1) mod NumberOfTiles) + 1 at grid cell
// (i, j) = (m div (vres - 1) + 1, m mod (vres - 1) + 1), m = (k - t) div
// NumberOfTiles; key k > P is segment k - P of MyArrayOfSegments3D4S.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The painter's keys (32-bit) and depths (single precision), indexed from 0;
// entry 0 holds the sentinel (key 0, depth +infinity). HeightSort allocates
// both for one picture; the caller releases them with ReleaseKeyAndHeightArrays.
using KeyArrayPtr = std::int32_t*;
using HeightArrayPtr = float*;

// The highest key number that contour segments may reach.
inline constexpr std::int32_t kLastPainterKey = 58081;
// Byte sizes of the last key and height arrays allocated.
inline std::int32_t ActualKeyArraySize = 0, ActualHeightArraySize = 0;

// Sorts Key[L .. R] by decreasing Height[Key[n]]. The median of three keys
// is the pivot, the smaller part is sorted first, short ranges by insertion:
// the order is the same as a plain quicksort's except among equal heights,
// and a range already in order costs no deeper recursion. Heights must be
// numbers (HeightSort replaces those that are not).
template <typename H>
void QSortKeys(std::int32_t* Key, const H* Height, std::int64_t L, std::int64_t R);

// Allocates the key and height arrays and fills them for a grid of URes x
// VRes nodes in NumberOfTiles tiles plus the contour segments, sets
// NumberOfAllObjectsToSort and sorts. Both arrays are nil when memory is
// missing (NumberOfAllObjectsToSort is then 0). Depths that are not numbers
// (from points whose computation failed) count as farthest.
void HeightSort(KeyArrayPtr& Key, HeightArrayPtr& Height, std::int32_t URes, std::int32_t VRes);
void ReleaseKeyAndHeightArrays(KeyArrayPtr& Key, HeightArrayPtr& Height);

// Decodes a patch key: its tile and grid cell.
void DecodePatchKey(std::int32_t k, std::int32_t vres, std::int32_t& t, std::int32_t& i, std::int32_t& j);

// Draws the current surface as painted patches sorted far to near.
void DrawProjectedSurface(std::int16_t ures, std::int16_t vres);
// The saddle tower's cap on the translation periods drawn (at most 4, fewer
// for a larger ee).
void CapSaddleTowerPeriods();
// The tiles a painting of the surface shows, set as DrawProjectedSurface sets
// them before it paints, without painting: the saddle tower's translation
// periods capped, and a Weierstrass surface's tile count and the matrices of
// its tiles, and the u and v steps of the grid it walks (what an object
// chosen with Option held, which is not drawn, takes from its drawing).
void SetTheTilesOfAPainting();

// The satellite knot as a plain polyline when WantsSatelliteKnot and anaglyph
// stereo are on, so that the anaglyph tube of a knot carries its satellite.
void DrawSatelliteKnotInAnaglyph();
// Test support: the most tile points of a Weierstrass surface one painting
// keeps (0: none are kept and every patch corner loads its orbit; a negative
// limit puts back the store of the largest surface).
void SetTilePointLimitForTesting(std::int64_t TheLimit);

// ---------------------------------------------------------------------------
template <typename H>
void QSortKeys(std::int32_t* Key, const H* Height, std::int64_t L, std::int64_t R) {
  auto h = [&](std::int64_t n) -> double { return static_cast<double>(Height[Key[n]]); };
  auto swap = [&](std::int64_t a, std::int64_t b) {
    const std::int32_t t = Key[a];
    Key[a] = Key[b];
    Key[b] = t;
  };
  while (R - L > 16) {
    const std::int64_t M = L + (R - L) / 2;
    // Order L, M, R by decreasing height: L and R then bound both scans.
    if (h(M) > h(L)) swap(M, L);
    if (h(R) > h(L)) swap(R, L);
    if (h(R) > h(M)) swap(R, M);
    swap(M, R - 1);
    const double v = h(R - 1);
    std::int64_t i = L, j = R - 1;
    for (;;) {
      do ++i; while (h(i) > v);
      do --j; while (h(j) < v);
      if (j <= i) break;
      swap(i, j);
    }
    swap(i, R - 1);
    if (i - L < R - i) {
      QSortKeys(Key, Height, L, i - 1);
      L = i + 1;
    } else {
      QSortKeys(Key, Height, i + 1, R);
      R = i - 1;
    }
  }
  for (std::int64_t n = L + 1; n <= R; ++n) {
    const std::int32_t k = Key[n];
    const double hk = static_cast<double>(Height[k]);
    std::int64_t m = n - 1;
    while (m >= L && static_cast<double>(Height[Key[m]]) < hk) {
      Key[m + 1] = Key[m];
      --m;
    }
    Key[m + 1] = k;
  }
}
