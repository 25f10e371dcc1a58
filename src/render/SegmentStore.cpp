// The segment store: its depth sort and the drawing of one stored segment.
#include "render/SegmentStore.h"

#include <algorithm>
#include <cmath>

#include "math/MyGlobals.h"
#include "render/PainterSort.h"
#include "shell/SharedArrays.h"

namespace {
constexpr double kSegmentSentinel = 1e200;

double SortableHeight(double h) { return std::isnan(h) ? kSegmentSentinel : std::min(h, kSegmentSentinel); }
}  // namespace

void SortMyArrayOfSegments3D(std::int32_t NumberOfSegments, std::int16_t Choice) {
  const std::int32_t storeSize = Choice == 1 ? 12288 : 6144;
  std::int32_t N = 2 * std::max<std::int32_t>(NumberOfSegments, 0);
  N = std::min({N, storeSize, kMaxSortedSegments});
  for (std::int32_t i = 1; i <= N; ++i) {
    const double h = Choice == 1 ? (*MyArrayOfSegments3D)[i].Height : (*MyArrayOfThickSegments3D)[i].Height;
    (*SegmentHeight)[i] = SortableHeight(h);
    (*SegmentKey)[i] = i;
  }
  (*SegmentKey)[0] = 0;
  (*SegmentHeight)[0] = kSegmentSentinel;
  QSortKeys(&(*SegmentKey)[0], &(*SegmentHeight)[0], 1, N);
}

std::int16_t CollarPenSize(std::int32_t TheDotSize) {
  const std::int32_t h = std::max<std::int32_t>(2, (TheDotSize + 1) / 2);
  return static_cast<std::int16_t>(2 * h + TheDotSize);
}
