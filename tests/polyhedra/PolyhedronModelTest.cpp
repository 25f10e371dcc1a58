// The polyhedron records: edge numbering, reverse pairs, edge rings, the
// shared arrays of a record copy, the radii and the painters' face sort.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PolyhedraFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/RegularPolyhedra.h"

namespace {

using PolyhedronModel = PolyhedraTest;

TEST_F(PolyhedronModel, TetrahedronEdgesRunFaceByFaceAndPairUp) {
  const Polyhedron& T = MyTetrahedron;
  ASSERT_EQ(T.ItsNumberOfEdges, 12);
  // Face 1 is (2, 3, 4): its edges are 1..3, the closing one last.
  EXPECT_EQ(T.EdgeSource(1), 2);
  EXPECT_EQ(T.EdgeTarget(1), 3);
  EXPECT_EQ(T.EdgeSource(3), 4);
  EXPECT_EQ(T.EdgeTarget(3), 2);
  for (int e = 1; e <= 3; ++e) EXPECT_EQ(T.EdgeFace(e), 1);
  EXPECT_EQ(T.EdgeFace(4), 2);
  int pairs = 0;
  for (std::int16_t e = 1; e <= 12; ++e) pairs += T.Reverse(e) > e;
  EXPECT_EQ(pairs, 6);
  ExpectClosedPolyhedron(T, "tetrahedron");
}

TEST_F(PolyhedronModel, EdgeRingsGoOnceAroundEachVertex) {
  struct Case {
    const char* name;
    const Polyhedron* P;
    int valence;
  };
  const Case cases[] = {{"cube", &MyHexahedron, 3}, {"icosahedron", &MyIcosahedron, 5},
                        {"cuboctahedron", &MyCubeOctahedron, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Polyhedron& P = *c.P;
    CreateEdgeAdjacencyArray(P);
    for (std::int16_t v = 1; v <= P.ItsNumberOfVertices; ++v) {
      ASSERT_EQ(EdgeAdjacencyArray[v][0], c.valence) << "vertex " << v;
      for (int k = 1; k <= c.valence; ++k) EXPECT_EQ(P.EdgeSource(EdgeAdjacencyArray[v][k]), v);
    }
    for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e) {
      std::int16_t d = e;
      int steps = 0;
      do {
        d = TheNextEdgeWithSameSource(P, d);
        ++steps;
        EXPECT_EQ(P.EdgeSource(d), P.EdgeSource(e));
      } while (d != e && steps <= 12);
      EXPECT_EQ(steps, c.valence) << "edge " << e;
    }
  }
}

TEST_F(PolyhedronModel, RingTurnsCounterClockwiseSeenFromOutside) {
  // Around cube vertex 1 = (1, 1, 1), consecutive edges turn positively
  // about the outward direction.
  const Polyhedron& P = MyHexahedron;
  CreateEdgeAdjacencyArray(P);
  const vector out = P.Vertex(1);
  for (int k = 1; k <= 3; ++k) {
    const std::int16_t a = EdgeAdjacencyArray[1][k], b = EdgeAdjacencyArray[1][k % 3 + 1];
    const vector da = VectorDiffFcn(P.Vertex(P.EdgeTarget(a)), out);
    const vector db = VectorDiffFcn(P.Vertex(P.EdgeTarget(b)), out);
    EXPECT_GT(DotProd(CrossFcn(da, db), out), 0.0);
  }
  // Its first entry is its lowest-numbered outgoing edge.
  std::int16_t lowest = 1;
  while (P.EdgeSource(lowest) != 1) ++lowest;
  EXPECT_EQ(EdgeAdjacencyArray[1][1], lowest);
}

TEST_F(PolyhedronModel, MenuChosenSharesTheSolidsArrays) {
  CopyBuiltInPolyhedronToMenuChosen(AHexahedron);
  EXPECT_EQ(MenuChosenPolyhedron.ItsVertices, MyHexahedron.ItsVertices);
  MyHexahedron.Vertex(1) = vector{2, 2, 2};
  EXPECT_EQ(MenuChosenPolyhedron.Vertex(1), (vector{2, 2, 2}));
  // A recomputation of the solids shows through as well.
  CopyBuiltInPolyhedronToMenuChosen(ADodecahedron);
  GG = 0.5;
  RecomputeRegularPolyhedraVertices();
  EXPECT_DOUBLE_EQ(MenuChosenPolyhedron.Vertex(2).Z, 0.5 * KTau);
  // Faces read the vertices of the record that owns them.
  EXPECT_EQ(MenuChosenPolyhedron.Face(1).ItsPolyhedronVertices, MyDodecahedron.ItsVertices);
}

TEST_F(PolyhedronModel, RadiiOfCentredSolids) {
  EXPECT_DOUBLE_EQ(RegularCircumRad(MyHexahedron, true), std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(RegularInscribedRad(MyHexahedron, false), 1.0);
  EXPECT_NEAR(RegularInscribedRad(MyOctahedron, true), 1.0 / std::sqrt(3.0), 1e-15);
  // Not regular: the largest vertex and the nearest face.
  EXPECT_DOUBLE_EQ(MyRhombicDodecahedron.ItsCircumRadius, 2.0);
  EXPECT_NEAR(MyRhombicDodecahedron.ItsInscribedRadius, std::sqrt(2.0), 1e-12);
}

class FaceSort : public PolyhedraTest {
 protected:
  void SetUp() override {
    PolyhedraTest::SetUp();
    Key = &keys;
    Height = &heights;
    keys[0] = 0;
    heights[0] = kFarthestFaceHeight;
  }
  void TearDown() override {
    Key = nullptr;
    Height = nullptr;
    PolyhedraTest::TearDown();
  }
  void Sort(std::initializer_list<double> hs) {
    int i = 0;
    for (double h : hs) {
      ++i;
      keys[i] = i;
      heights[i] = h;
    }
    QSortPoly(1, i);
  }
  KeyArray keys{};
  HeightArray heights{};
};

TEST_F(FaceSort, FarthestFirst) {
  Sort({3, 1, 2});
  EXPECT_EQ(keys[1], 1);
  EXPECT_EQ(keys[2], 3);
  EXPECT_EQ(keys[3], 2);
  Sort({0.5, 7, -2, 7, 4, 0.5, 9, -8});
  for (int i = 1; i < 8; ++i) EXPECT_GE(heights[keys[i]], heights[keys[i + 1]]) << i;
  EXPECT_EQ(keys[0], 0) << "the sentinel stays";
}

TEST_F(FaceSort, HeightsThatAreNotNumbersOrBeyondTheSentinelCountAsFarthest) {
  // Without the clamp the downward scan would run past slot 0.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Sort({1, nan, 3, 5e6, 2});
  EXPECT_EQ(heights[2], kFarthestFaceHeight);
  EXPECT_EQ(heights[4], kFarthestFaceHeight);
  const std::int32_t first[] = {keys[1], keys[2]};
  EXPECT_TRUE((first[0] == 2 && first[1] == 4) || (first[0] == 4 && first[1] == 2));
  EXPECT_EQ(keys[3], 3);
  EXPECT_EQ(keys[4], 5);
  EXPECT_EQ(keys[5], 1);
}

}  // namespace

namespace {

TEST_F(PolyhedronModel, TruncationOfAnEmptyChoiceStaysEmpty) {
  // Nothing chosen yet: a defaults call for a separator line still truncates.
  MenuChosenPolyhedron = Polyhedron{};
  ASSERT_TRUE(InitializePolyhedron(MenuChosenPolyhedron));
  CreateTruncation();
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfVertices, 0);
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfFaces, 0);
  EXPECT_EQ(TheDerivedPolyhedron.ItsInscribedRadius, 0.0);
}

}  // namespace
