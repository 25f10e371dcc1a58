// The segment store of line drawings in space (space curves, polyhedron
// edges): the builders fill MyArrayOfSegments3D (plain) or
// MyArrayOfThickSegments3D (with a pen width per entry), each entry with its
// depth key Height; SortMyArrayOfSegments3D orders the entries far to near
// into SegmentKey, and the callers draw entry SegmentKey[n] for n = 1, 2, ...
// with DrawSegment3D or DrawThickSegment3D. A collared entry is drawn with a
// wider pen that, in thin drawing, has the background colour and cuts a gap
// into everything drawn before it.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The most entries one sort orders (the room of SegmentHeight).
inline constexpr std::int32_t kMaxSortedSegments = 6144;

// Orders entries 1 .. 2 NumberOfSegments of the plain store (Choice = 1) or
// the thick store (any other Choice) by decreasing Height into
// SegmentKey[1 .. 2 NumberOfSegments]; SegmentKey[0] = 0 with the sentinel
// height 1e200. At most 6144 entries (and no more than the store holds) are
// sorted. Heights that are not numbers count as farthest.
void SortMyArrayOfSegments3D(std::int32_t NumberOfSegments, std::int16_t Choice);

// Draw one stored segment through the stereo wrapper, or nothing when an end
// lies behind the clip plane or (with box clipping) outside the clip box.
// With WantsThinDrawing a collared entry is a background-coloured band of the
// collar pen and a plain entry a thin line in the drawing colour; without it
// the collared entry is a wide band in the drawing colour and the plain one a
// background-coloured core: a hollow ribbon. A thick segment uses its own
// Thick pen for both kinds and leaves the pen at that size.
void DrawSegment3D(Segment3D seg);
void DrawThickSegment3D(ThickSegment3D seg);

// Pen sizes of a stored segment: the collar pen is (2h + DotSize) square with
// h = max(2, (DotSize + 1) div 2).
std::int16_t CollarPenSize(std::int32_t TheDotSize);
