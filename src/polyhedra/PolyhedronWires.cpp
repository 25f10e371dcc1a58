// Polyhedron wires with gaps.
#include "polyhedra/PolyhedronWires.h"

#include <algorithm>

#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/NestedPolyhedra.h"
#include "render/Axes.h"
#include "render/SegmentStore.h"
#include "shell/SharedArrays.h"

namespace {

// Draws polyhedron edges as wires that leave gaps where a nearer wire crosses a farther one. An
// edge is stored as two entries, one collared and one plain; the entries are sorted through
// SegmentKey and drawn in that order. The thin store serves one polyhedron, the thick one a solid
// with an optional outer solid and extra figures, cut into pieces for finer sorting. The stores
// and TotalNumberOfSegments are shared, so each drawing must build, sort and draw with no other
// build in between.
constexpr std::int32_t kThinCapacity = 12288;
constexpr std::int32_t kThickCapacity = 6144;

double Depth(const vector& p) { return DotProd(ViewDirection, p); }

std::int16_t ConvertBool2Int(bool W) { return W ? 1 : 0; }

// The thick store being built: its pairs are written at 2k - 1 and 2k.
struct ThickBuild {
  std::int32_t pairs = 0;  // pairs written

  // Writes the next pair unless the store is full; false when it is.
  bool AddPair(const vector& A, const vector& B, std::int32_t collar, std::int32_t line) {
    // Pair 3072 fills entries 6143 and 6144 and is the last to fit; AddEdges ignores the refusal,
    // so later edges are dropped.
    if (2 * (pairs + 1) > kThickCapacity) return false;
    ++pairs;
    const double hA = Depth(A), hB = Depth(B);
    ThickSegment3D& c = (*MyArrayOfThickSegments3D)[2 * pairs - 1];
    // Ends at depths 2 and 5 put the collar at 5.001 and the plain line at 2, so the collar is
    // drawn first and the line later over it. The 0.001 keeps that order even when both ends are
    // equally deep.
    c = ThickSegment3D{A, B, true, std::max(hA, hB) + 0.001, static_cast<std::int16_t>(collar)};
    ThickSegment3D& p = (*MyArrayOfThickSegments3D)[2 * pairs];
    p = ThickSegment3D{A, B, false, std::min(hA, hB), static_cast<std::int16_t>(line)};
    return true;
  }
  void AddEdges(const Polyhedron& P, std::int32_t collar, std::int32_t line) {
    for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e)
      if (e < P.Reverse(e)) AddPair(P.Vertex(P.EdgeSource(e)), P.Vertex(P.EdgeTarget(e)), collar, line);
  }
};

vector OnSphereWhenWanted(vector p) {
  if (WantsProjection2Sphere) Normalize(p);
  return p;
}

// Cuts entries 1 .. EdgeNumber into N pieces each, from the last entry down;
// pieces that would land past the store are left out.
void SubdivideSegments(std::int32_t N, std::int32_t& EdgeNumber) {
  ArrayOfThickSegments3D& S = *MyArrayOfThickSegments3D;
  // Working downwards allows the cut in place: with N = 3 entry 2 becomes 4 to 6, never below its
  // own number, so entries still to be read stay intact.
  for (std::int32_t i = EdgeNumber; i >= 1; --i) {
    const vector A = OnSphereWhenWanted(S[i].InitialPoint), B = OnSphereWhenWanted(S[i].FinalPoint);
    const bool collared = S[i].Collared;
    const std::int16_t thick = S[i].Thick;
    for (std::int32_t j = N; j >= 1; --j) {
      const std::int32_t at = (i - 1) * N + j;
      if (at > kThickCapacity) continue;
      const auto point = [&](std::int32_t t) {
        const double s = static_cast<double>(t) / N;
        return OnSphereWhenWanted(VectorSumFcn(ScalarTimesVector(s, B), ScalarTimesVector(1.0 - s, A)));
      };
      const vector P = point(j - 1), Q = point(j);
      // Each piece gets its own depth, so long wires that cross are ordered by the pieces near the
      // crossing, not by their far ends.
      const double h = collared ? std::max(Depth(P), Depth(Q)) + 0.001 : std::min(Depth(P), Depth(Q));
      S[at] = ThickSegment3D{P, Q, collared, h, thick};
    }
  }
  EdgeNumber = std::min(EdgeNumber * N, kThickCapacity);
}

}  // namespace

// Expects the edge list with its reverses to exist already; unlike the thick build it does not
// make one.
void CreateItsArrayOfSegments3D(Polyhedron& APolyhedron) {
  TotalNumberOfSegments = APolyhedron.ItsNumberOfEdges;
  ArrayOfSegments3D& S = *MyArrayOfSegments3D;
  for (std::int32_t i = 1; i <= kThickCapacity; ++i) S[i] = Segment3D{Origin, Origin, true, 0.0};
  std::int32_t k = 0;
  for (std::int16_t e = 1; e <= APolyhedron.ItsNumberOfEdges; ++e) {
    if (e >= APolyhedron.Reverse(e) || 2 * (k + 1) > kThinCapacity) continue;
    ++k;
    const vector A = APolyhedron.Vertex(APolyhedron.EdgeSource(e)), B = APolyhedron.Vertex(APolyhedron.EdgeTarget(e));
    const double hA = Depth(A), hB = Depth(B);
    S[2 * k - 1] = Segment3D{A, B, true, std::max(hA, hB) + 0.001};
    S[2 * k] = Segment3D{A, B, false, std::min(hA, hB)};
  }
  // ItsNumberOfEdges counts both directions, so a cube gives 24 entries for 12 edges; edges
  // without a partner lower the count to 2k.
  TotalNumberOfSegments = static_cast<std::int16_t>(std::min<std::int32_t>(TotalNumberOfSegments, 2 * k));
}

void DrawOnePolyhedronWireframeWithGaps(Polyhedron& ThePoly) {
  CreateItsArrayOfSegments3D(ThePoly);
  SortMyArrayOfSegments3D(TotalNumberOfSegments / 2, 1);
  for (std::int32_t n = 1; n <= TotalNumberOfSegments; ++n)
    DrawSegment3D((*MyArrayOfSegments3D)[(*SegmentKey)[n]]);
}

void CreateItsArrayOfThickSegments3D(Polyhedron* A, Polyhedron* B, std::int16_t& TotalNumberSegments) {
  CreateEdgeListAndComputeReverse(MyHexahedron);
  CreateEdgeListAndComputeReverse(*A);
  if (B != nullptr) CreateEdgeListAndComputeReverse(*B);
  ArrayOfThickSegments3D& S = *MyArrayOfThickSegments3D;
  for (std::int32_t i = 1; i <= kThickCapacity; ++i)
    S[i] = ThickSegment3D{Origin, Origin, true, 0.0, static_cast<std::int16_t>(DotSize)};
  const std::int16_t withOuter = ConvertBool2Int(B != nullptr);
  ThickBuild build;
  build.AddEdges(*A, DotSize + 4, DotSize + withOuter);
  if (B != nullptr) build.AddEdges(*B, DotSize + 4, DotSize);
  const Polyhedron& I = MyIcosahedron;
  if (ThePolyhedronName == AnIcosahedron && WantsBorromeanLink) {
    // Four LinkIndices entries make one rectangle, and c % 4 + 1 leads the fourth corner back to
    // the first. The factor 1.001 lifts the rectangles off the icosahedron edges they share.
    for (int r = 0; r <= 2; ++r)
      for (int c = 1; c <= 4; ++c)
        build.AddPair(ScalarTimesVector(1.001, I.Vertex(LinkIndices[4 * r + c])),
                      ScalarTimesVector(1.001, I.Vertex(LinkIndices[4 * r + (c % 4) + 1])), DotSize + 6,
                      DotSize + 2 + withOuter);
  } else if (ThePolyhedronName == AnIcosahedron && (WantsToSeeRelationToCube || WantsToSeeRelationToOctahedron)) {
    // Read through LinkIndices this ring is vertices 1, 2, 9, 4, 7, the five neighbours of vertex
    // 3.
    const int ring[6] = {1, 2, 12, 6, 9, 1};
    for (int k = 0; k < 5; ++k)
      build.AddPair(I.Vertex(LinkIndices[ring[k]]), I.Vertex(LinkIndices[ring[k + 1]]), DotSize + 6,
                    DotSize + 3 + withOuter);
  }
  // Pieces per entry; the tests run in order and the last that holds wins. At 8 a cube's 24
  // entries become 192.
  std::int32_t n = 8;
  if (ThePolyhedronName == AnIcosahedron && WantsBorromeanLink) n = 3;
  if (A->ItsNumberOfVertices >= 33) n = 4;
  if (ThePolyhedronName == ABuckyball && SubdivisionWanted) n = 1;
  if (DualPolyhedronWanted && !WantsAnaglyphStereo) {
    const std::int16_t NF = std::min<std::int16_t>(A->ItsNumberOfFaces, MaxFacesInPolyhedron);
    for (std::int16_t i = 1; i < NF; ++i)
      for (std::int16_t j = i + 1; j <= NF; ++j)
        if (DualEdgeMat[i][j]) build.AddPair(DualVertices[i], DualVertices[j], DotSize + 3, DotSize + 1);
  }
  std::int32_t count = 2 * build.pairs;
  SubdivideSegments(n, count);
  TotalNumberSegments = static_cast<std::int16_t>(count);
}

// Inner must not be null; Outer may be. The decorations are drawn after all the wires.
void ShowSubdividedPolyhedronEdgesWithGaps(Polyhedron* Inner, Polyhedron* Outer) {
  CreateItsArrayOfThickSegments3D(Inner, Outer, TotalNumberOfSegments);
  SortMyArrayOfSegments3D(TotalNumberOfSegments / 2, 2);
  for (std::int32_t n = 1; n <= TotalNumberOfSegments; ++n)
    DrawThickSegment3D((*MyArrayOfThickSegments3D)[(*SegmentKey)[n]]);
  if (VisibleAxes) DrawSpaceAxes();
  if (ThePolyhedronName == AHexahedron && WantsToIntersectCubeAndPlane) AddNonMovingObject();
  if (ThePolyhedronName == AnIcosahedron && WantsBorromeanLink) AddGoldenRectangle();
}
