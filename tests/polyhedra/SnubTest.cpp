// The snub construction on the Platonic solids: counts and face order, the
// closure of the result, the untwisted case and the isosceles search.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedraFixture.h"
#include "polyhedra/RegularPolyhedra.h"

namespace {

// Each test builds into the global TheDerivedPolyhedron and steers the construction through
// globals such as EE and ModifiedTruncationWanted, so the fixture has to undo what a test switches
// on.
class Snub : public PolyhedraTest {
 protected:
  void TearDown() override {
    // Reset here and not at a test's end, because a failing ASSERT leaves the test early and the
    // flag would reach later tests.
    ModifiedTruncationWanted = false;
    PolyhedraTest::TearDown();
  }
};

// The counts follow from the old solid, whose ItsNumberOfEdges counts each edge once per
// direction. The cube has 6 faces, 24 directed edges and 8 vertices: its snub has 24 vertices, 6 +
// 24 + 8 = 38 faces and, with five edges leaving each vertex, 24 * 5 = 120 directed edges.
TEST_F(Snub, CountsFaceOrderAndClosureOfThePlatonicSnubs) {
  struct Case {
    const char* name;
    Polyhedron* P;
    double ee, ff;
    int vertices, faces, edges, firstFaceSize, firstBlock, vertexFaceSize;
  };
  const Case cases[] = {
      {"tetrahedron", &MyTetrahedron, 20.0, 0.5, 12, 20, 60, 3, 4, 3},
      {"cube", &MyHexahedron, 15.0, 0.43759328631, 24, 38, 120, 4, 6, 3},
      {"octahedron", &MyOctahedron, 15.0, 0.6, 24, 38, 120, 3, 8, 4},
      {"dodecahedron", &MyDodecahedron, 13.0, 0.55, 60, 92, 300, 5, 12, 3},
      {"icosahedron", &MyIcosahedron, 13.0, 0.6, 60, 92, 300, 3, 20, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EE = c.ee;
    // EE must be set before the call, while the ratio is passed in. A refusal ends the test, as
    // the checks below would otherwise read the previous solid's result.
    ASSERT_TRUE(Snub_Polyhedron(*c.P, c.ff, TheDerivedPolyhedron));
    const Polyhedron& Q = TheDerivedPolyhedron;
    EXPECT_EQ(Q.ItsNumberOfVertices, c.vertices);
    EXPECT_EQ(Q.ItsNumberOfFaces, c.faces);
    EXPECT_EQ(Q.ItsNumberOfEdges, c.edges);
    // Faces come in three blocks: turned old faces, one triangle per directed edge, then one face
    // per old vertex. For the cube these are 1..6, 7..30 and 31..38.
    for (int f = 1; f <= c.firstBlock; ++f) EXPECT_EQ(Q.FaceSize(f), c.firstFaceSize) << "turned face " << f;
    for (int f = c.firstBlock + 1; f <= c.firstBlock + c.P->ItsNumberOfEdges; ++f) EXPECT_EQ(Q.FaceSize(f), 3);
    for (int f = c.firstBlock + c.P->ItsNumberOfEdges + 1; f <= c.faces; ++f)
      EXPECT_EQ(Q.FaceSize(f), c.vertexFaceSize) << "vertex face " << f;
    ExpectClosedPolyhedron(Q, c.name);
    EXPECT_NEAR(Q.ItsCircumRadius, Norm(Q.Vertex(1)), 1e-12) << "all vertices at one distance";
    EXPECT_GT(Q.ItsInscribedRadius, 0.0);
  }
}

TEST_F(Snub, CubeDefaultsGiveNearlyEqualSidesAndNoTwistGivesTheOldFaces) {
  EE = 15.0;
  ASSERT_TRUE(Snub_Polyhedron(MyHexahedron, 0.43759328631, TheDerivedPolyhedron));
  const Polyhedron& Q = TheDerivedPolyhedron;
  const double square = Distance3D(Q.Vertex(Q.FaceVertex(1, 1)), Q.Vertex(Q.FaceVertex(1, 2)));
  EXPECT_NEAR(square, 0.88, 0.01);
  for (int f = 7; f <= 30; ++f) {
    const vector a = Q.Vertex(Q.FaceVertex(f, 1)), b = Q.Vertex(Q.FaceVertex(f, 2)), c = Q.Vertex(Q.FaceVertex(f, 3));
    for (double side : {Distance3D(a, b), Distance3D(b, c), Distance3D(c, a)}) {
      EXPECT_GT(side, 0.85);
      EXPECT_LT(side, 0.91);
    }
  }
  // A vertex face of the tetrahedron's snub holds the copies of one old vertex.
  EE = 0.0;
  ASSERT_TRUE(Snub_Polyhedron(MyTetrahedron, 0.5, TheDerivedPolyhedron));
  const Polyhedron& T = TheDerivedPolyhedron;
  // The tetrahedron's snub has 20 faces and the last four belong to old vertices, so 20 - 3 = 17
  // is the face of vertex 1.
  const PolygonObject& vf = T.Face(T.ItsNumberOfFaces - 3);
  for (int k = 1; k <= 3; ++k) {
    const vector toOld = VectorDiffFcn(MyTetrahedron.Vertex(1), vf.Vertex(k));
    EXPECT_NEAR(Norm(toOld), Distance3D(MyTetrahedron.Vertex(1), vf.Vertex(1)), 1e-12);
  }

  // EE is still 0 here. With ratio 1 every corner must land on the old corner of the same face and
  // index, so the cube's 24 new vertices share 8 places.
  for (Polyhedron* P : {&MyTetrahedron, &MyHexahedron, &MyDodecahedron}) {
    ASSERT_TRUE(Snub_Polyhedron(*P, 1.0, TheDerivedPolyhedron));
    for (int f = 1; f <= P->ItsNumberOfFaces; ++f)
      for (int j = 1; j <= P->FaceSize(f); ++j)
        EXPECT_NEAR(Distance3D(TheDerivedPolyhedron.Vertex(TheDerivedPolyhedron.FaceVertex(f, j)),
                               P->Vertex(P->FaceVertex(f, j))),
                    0.0, 1e-12)
            << "face " << f << " vertex " << j;
  }
}

TEST_F(Snub, IsoscelesSearchWritesTheMultiplierAndRefusalsLeaveTheResult) {
  EE = 15.0;
  FF = 0.43759328631;
  // A known starting value, so that the check after the call can tell that the search overwrote
  // BB.
  BB = 0.25;
  ModifiedTruncationWanted = true;
  ASSERT_TRUE(Snub_Polyhedron(MyHexahedron, FF, TheDerivedPolyhedron));
  EXPECT_NE(BB, 0.25);
  EXPECT_GT(BB, 0.0);
  const Polyhedron& Q = TheDerivedPolyhedron;
  // The first edge triangle (c, b, d): |b - c| = |b - d|.
  const vector c = Q.Vertex(Q.FaceVertex(7, 1)), b = Q.Vertex(Q.FaceVertex(7, 2)), d = Q.Vertex(Q.FaceVertex(7, 3));
  EXPECT_NEAR(Distance3D(b, c), Distance3D(b, d), 1e-6);
  ExpectClosedPolyhedron(Q, "isosceles snub cube");

  // The truncated icosahedron is not uniform and its snub would not fit.
  ModifiedTruncationWanted = false;
  // Copied by value, since Q refers to the same record and would change along with it.
  const std::int16_t before = TheDerivedPolyhedron.ItsNumberOfVertices;
  // By the counting above, 180 directed edges would need 180 vertices, 32 + 180 + 60 = 272 faces
  // and 900 edges.
  EXPECT_FALSE(Snub_Polyhedron(MyBuckyBall, 0.5, TheDerivedPolyhedron));
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfVertices, before);
  // Exactly one message also shows that the successful call before it reported nothing.
  EXPECT_EQ(Messages().size(), 1u);
}

}  // namespace
