// The segment store: its depth sort and the drawing of one stored segment.
#include "render/SegmentStore.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/BoxClipping.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/SharedArrays.h"
#include "toolbox/GraphPort.h"

namespace {
constexpr double kSegmentSentinel = 1e200;

// std::min would hand a NaN back unchanged, and a NaN compares false with everything, which leaves
// a sort without a consistent order. Infinite and oversized heights are cut to 1e200 as well, so
// no entry can exceed the sentinel in slot 0.
double SortableHeight(double h) { return std::isnan(h) ? kSegmentSentinel : std::min(h, kSegmentSentinel); }
}  // namespace

void SortMyArrayOfSegments3D(std::int32_t NumberOfSegments, std::int16_t Choice) {
  const std::int32_t storeSize = Choice == 1 ? 12288 : 6144;
  // Each counted segment takes two entries, and a negative count becomes an empty sort. With 4000
  // segments, 8000 entries are cut to 6144 for either store.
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
  // The floor of 2 keeps a visible rim around thin lines: DotSize 1 gives h = 2 and a pen of 5,
  // DotSize 5 gives h = 3 and a pen of 11.
  const std::int32_t h = std::max<std::int32_t>(2, (TheDotSize + 1) / 2);
  return static_cast<std::int16_t>(2 * h + TheDotSize);
}

namespace {
bool SegmentIsVisible(const vector& p, const vector& q) {
  return InFrontOfClipPlane(p) && InFrontOfClipPlane(q) && (!BoxClippingIsWanted || SegmentIsInClipBox(p, q));
}

void SetSquarePen(std::int32_t size) {
  XGPort->XSetPenSize(static_cast<std::int16_t>(size), static_cast<std::int16_t>(size));
}

// One stored segment with the pen sizes of its kind: collarPen for a collared
// entry, plainPen for a plain one.
void DrawStoredSegment(const vector& from, const vector& to, bool collared, std::int32_t collarPen,
                       std::int32_t plainPen) {
  // This runs inside the stereo wrapper, so in anaglyph the saved foreground is the current eye's
  // colour, and restoring it keeps that eye's pen for what follows.
  RGBColor savedFore, savedBack;
  SaveForeAndBackColors(savedFore, savedBack);
  if (collared) {
    if (WantsThinDrawing) {
      XGPort->XSetForeColor(savedBack);
      // Cutting a gap needs a mode that replaces pixels: under addMax a black band would leave
      // brighter lines standing. Polyhedra keep the mode already set.
      if (TheCategory != PolyhedraCategory) XGPort->XSetPenMode(patCopy);
    }
    SetSquarePen(collarPen);
    MoveToPoint3D(from);
    LineToPoint3D(to);
    XGPort->XSetForeColor(savedFore);
  } else {
    if (!WantsThinDrawing) {
      XGPort->XSetForeColor(savedBack);
      XGPort->XSetPenMode(patCopy);
    } else if (WantsAnaglyphStereo) {
      // Anaglyph must keep the eye's own colour; the complement used otherwise would be the same
      // for both eyes.
      XGPort->XSetForeColor(savedFore);
    } else {
      XGPort->XSetForeColor(ComplementRGBColor(savedBack));
    }
    SetSquarePen(plainPen);
    MoveToPoint3D(from);
    LineToPoint3D(to);
    XGPort->XSetForeColor(savedFore);
  }
}
}  // namespace

void DrawSegment3D(Segment3D seg) {
  // Visibility is decided once, before the wrapper moves ViewPoint, so both eyes show the same
  // segments.
  if (!SegmentIsVisible(seg.InitialPoint, seg.FinalPoint)) return;
  UsingStereoWhenAppropriate([&] {
    DrawStoredSegment(seg.InitialPoint, seg.FinalPoint, seg.Collared, CollarPenSize(DotSize), DotSize);
    SetSquarePen(1);
  });
}

void DrawThickSegment3D(ThickSegment3D seg) {
  if (!SegmentIsVisible(seg.InitialPoint, seg.FinalPoint)) return;
  UsingStereoWhenAppropriate(
      [&] { DrawStoredSegment(seg.InitialPoint, seg.FinalPoint, seg.Collared, seg.Thick, seg.Thick); });
}
