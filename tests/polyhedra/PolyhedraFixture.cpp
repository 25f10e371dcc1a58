/*
 * Puts the globals the polyhedron tests depend on into a known state before each test, and checks
 * finished polyhedra for closure and edge lengths. SetUp routes user messages into one static list
 * before it prepares the records and lights, then fixes the parameters and flags, and builds the
 * solids last because they are made from those values. TearDown detaches the message sink. The
 * checks address faces, vertices and directed edges by numbers that start at 1.
 */
#include "PolyhedraFixture.h"

#include <cmath>
#include <set>
#include <utility>

#include "math/CoreMessages.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/LightSources.h"
#include "toolbox/Windows.h"

std::vector<std::string>& PolyhedraTest::Messages() {
  static std::vector<std::string> messages;
  return messages;
}

void PolyhedraTest::SetUp() {
  Messages().clear();
  SetTellUserSink([](const Str255& m) { Messages().emplace_back(m.View()); });
  ResetCoreMessages();
  InitializePolyhedraDataStructures();
  // The light sources are created once per process; later tests just put their values back to the
  // defaults.
  if (Source0 == nullptr) InitializeLightSources();
  SetLightSourceDefaults();
  ViewPoint = vector{0, 0, 20};
  ViewDirection = vector{0, 0, -1};
  GG = 1.0;
  AA = 2.0 / 3.0;
  BB = 0.25;
  CC = 1.25;
  HH = 0.8;
  ThePolyhedronName = ATetrahedron;
  SubdivisionWanted = SnubPolyhedraWanted = TruncationWanted = EdgeTruncationWanted = StellationWanted = false;
  ModifiedTruncationWanted = FurtherTriangulationWanted = WantStoneBalls = AnimationInProgress = false;
  WantsToSeeRelationToCube = false;
  MyRegularPolyhedraAreCreated = false;
  CreateMyRegularPolyhedra();
}

void PolyhedraTest::TearDown() { SetTellUserSink(nullptr); }

void ExpectClosedPolyhedron(const Polyhedron& P, const std::string& what, bool checkFaceNormals) {
  SCOPED_TRACE(what);
  std::int32_t sum = 0;
  for (std::int16_t f = 1; f <= P.ItsNumberOfFaces; ++f) {
    ASSERT_GE(P.FaceSize(f), 3);
    ASSERT_LE(P.FaceSize(f), MaxVerticesInPolygon);
    sum += P.FaceSize(f);
  }
  // Edges are directed, so a face with n vertices contributes n of them: the cube gives 6 * 4 =
  // 24, not 12.
  ASSERT_EQ(P.ItsNumberOfEdges, sum) << "face-order numbering";
  std::set<std::pair<int, int>> directed;
  std::set<int> used;
  for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e) {
    const std::int16_t r = P.Reverse(e);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, P.ItsNumberOfEdges);
    EXPECT_NE(r, e) << "edge " << e << " has no reverse";
    EXPECT_EQ(P.Reverse(r), e) << "edge " << e;
    EXPECT_EQ(P.EdgeSource(r), P.EdgeTarget(e)) << "edge " << e;
    EXPECT_EQ(P.EdgeTarget(r), P.EdgeSource(e)) << "edge " << e;
    EXPECT_NE(P.EdgeFace(r), P.EdgeFace(e)) << "edge " << e;
    EXPECT_TRUE(directed.insert({P.EdgeSource(e), P.EdgeTarget(e)}).second) << "edge " << e << " doubled";
    used.insert(P.EdgeSource(e));
  }
  EXPECT_EQ(static_cast<int>(used.size()), P.ItsNumberOfVertices) << "every vertex on a face";
  // The halving turns directed edges into geometric ones; for the cube 8 - 24 / 2 + 6 = 2.
  EXPECT_EQ(P.ItsNumberOfVertices - P.ItsNumberOfEdges / 2 + P.ItsNumberOfFaces, 2) << "Euler";
  double volume = 0.0;
  for (std::int16_t f = 1; f <= P.ItsNumberOfFaces; ++f) {
    const PolygonObject& face = P.Face(f);
    // Fans the face into triangles from its first vertex and adds six times the signed volume each
    // one spans with the origin. The factor stays in, since just the sign of the sum is tested.
    for (std::int16_t k = 2; k < face.ItsNumberOfPolygonVertices; ++k)
      volume += DotProd(face.Vertex(1), CrossFcn(face.Vertex(k), face.Vertex(k + 1)));
    if (!checkFaceNormals) continue;
    const vector n = CrossFcn(VectorDiffFcn(face.Vertex(2), face.Vertex(1)), VectorDiffFcn(face.Vertex(3), face.Vertex(2)));
    // A face whose first corner is flat or collapsed has no usable normal there and is passed
    // over.
    if (Norm(n) > 1e-9) {
      EXPECT_GT(DotProd(n, PolygonCG(face)), 0.0) << "face " << f << " turned inwards";
    }
  }
  EXPECT_GT(volume, 0.0) << "faces counter-clockwise seen from outside";
}

void ExpectEqualEdges(const Polyhedron& P, double length, const std::string& what, double tolerance) {
  SCOPED_TRACE(what);
  const double want = length < 0 ? Distance3D(P.Vertex(P.EdgeSource(1)), P.Vertex(P.EdgeTarget(1))) : length;
  for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e)
    EXPECT_NEAR(Distance3D(P.Vertex(P.EdgeSource(e)), P.Vertex(P.EdgeTarget(e))), want, tolerance * want)
        << "edge " << e;
}
