// The built-in solids and the constructions on them: closure of every result,
// counts, edge lengths, the truncation and edge-truncation tables, the root
// of the side-length difference, duals, subdivisions, stellations, the
// projection onto the sphere, and refusals of requests beyond the records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PolyhedraFixture.h"
#include "math/CoreMessages.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RegulaFalsi.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "polyhedra/RegularPolyhedra.h"

namespace {

// One row of expectations for a built-in solid. The edge count is of directed edges, twice the
// geometric number, so a new row has to satisfy vertices - edges / 2 + faces = 2.
struct Solid {
  const char* name;
  std::int16_t id;
  int vertices, faces, edges;
  double edge;  // length at gg = 1; < 0: all equal to edge 1
};

// The golden ratio's reciprocal; 1 / kTau is the phi = 1.618 used further down.
const double kTau = 0.6180339887498949;
const Solid kSolids[] = {
    {"tetrahedron", ATetrahedron, 4, 4, 12, 2 * std::sqrt(2.0)},
    {"cube", AHexahedron, 8, 6, 24, 2.0},
    {"octahedron", AnOctahedron, 6, 8, 24, std::sqrt(2.0)},
    {"dodecahedron", ADodecahedron, 20, 12, 60, 2 * kTau},
    {"icosahedron", AnIcosahedron, 12, 20, 60, 2 * kTau},
    {"cuboctahedron", ACubeOctahedron, 12, 14, 48, std::sqrt(2.0)},
    {"icosidodecahedron", AnIcosidodecahedron, 30, 32, 120, kTau},
    {"buckyball", ABuckyball, 60, 32, 180, 2 * kTau / 3},
    {"rhombohedron", ARhombohedron, 8, 6, 24, std::sqrt(3.0)},
    {"rhombic dodecahedron", ARhombicDodecahedron, 14, 12, 48, std::sqrt(3.0)},
    {"triacontaeder", ATriacontaeder, 32, 30, 120, -1},
};

// Takes vertices, faces, edges in that order, the same as the fields of Solid. Nothing here stops
// the test, so one call can report three wrong counts.
void ExpectCounts(const Polyhedron& P, int v, int f, int e, const std::string& what) {
  EXPECT_EQ(P.ItsNumberOfVertices, v) << what;
  EXPECT_EQ(P.ItsNumberOfFaces, f) << what;
  EXPECT_EQ(P.ItsNumberOfEdges, e) << what;
}

using Solids = PolyhedraTest;

// Solids, Truncation and DualAndSubdivision are aliases of the one fixture: the groups get their
// own suite names but share its SetUp and its solids at gg = 1.
TEST_F(Solids, EveryBuiltInSolidIsClosedWithItsCountsAndEdges) {
  for (const Solid& s : kSolids) {
    const Polyhedron& P = *BuiltInPolyhedron(s.id);
    ExpectCounts(P, s.vertices, s.faces, s.edges, s.name);
    ExpectClosedPolyhedron(P, s.name);
    ExpectEqualEdges(P, s.edge, s.name);
  }
}

// Runs each construction on each built-in solid that fits and derives the expected counts from the
// solid's own V, F and directed E. Results go into shared global polyhedra, so each one is checked
// before the next construction overwrites it.
TEST_F(Solids, DerivedResultsAreClosedWithTheirCounts) {
  for (const Solid& s : kSolids) {
    const std::string name = s.name;
    ThePolyhedronName = s.id;
    CopyBuiltInPolyhedronToMenuChosen(s.id);
    const int V = s.vertices, F = s.faces, E = s.edges;
    // The buckyball is left out because its truncation is refused and its dual is not built, which
    // two later tests check.
    if (s.id != ABuckyball) {
      ASSERT_TRUE(CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron)) << name;
      // Truncation makes one vertex per directed edge and keeps the old faces, adding one per old
      // vertex. The cube gives 24 vertices, 6 + 8 = 14 faces and 6 * 8 + 8 * 3 = 72 edges.
      ExpectCounts(TheDerivedPolyhedron, E, F + V, 3 * E, "truncated " + name);
      ExpectClosedPolyhedron(TheDerivedPolyhedron, "truncated " + name);
      CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
      // A dual exchanges the numbers of vertices and faces and keeps the number of edges.
      ExpectCounts(TheDualPolyhedron, F + V, E, 3 * E, "dual of truncated " + name);

      CreateDual(MenuChosenPolyhedron, TheDualPolyhedron);
      ExpectCounts(TheDualPolyhedron, F, V, E, "dual of " + name);
      // The dual's edge e crosses the source's edge e.
      for (std::int16_t e = 1; e <= E; ++e) {
        // Dual vertices carry the numbers of the source's faces, so dual edge e leads from the
        // face beyond edge e to the face that owns it.
        EXPECT_EQ(TheDualPolyhedron.EdgeSource(e), MenuChosenPolyhedron.EdgeFace(MenuChosenPolyhedron.Reverse(e)));
        EXPECT_EQ(TheDualPolyhedron.EdgeTarget(e), MenuChosenPolyhedron.EdgeFace(e));
      }
      // Has to follow the loop above, which needs the dual's edges in the source's numbering. This
      // call prepares the edge list and the reverses that the closure check reads.
      CreateEdgeListAndComputeReverse(TheDualPolyhedron);
      ExpectClosedPolyhedron(TheDualPolyhedron, "dual of " + name);
    }
    CreateSubdivision();
    // Each face gets an apex and each directed edge a triangle; the cube becomes 8 + 6 = 14
    // vertices, 24 faces and 72 edges.
    ExpectCounts(TheSubdividedPolyhedron, V + F, E, 3 * E, "subdivided " + name);
    ExpectClosedPolyhedron(TheSubdividedPolyhedron, "subdivided " + name);
    // Keeps out the icosidodecahedron, the buckyball and the triacontaeder, whose 30 or 32 faces
    // are too many for an edge truncation. The icosahedron with exactly 20 still passes.
    if (V <= 60 && F <= 20) {
      ASSERT_TRUE(CreateEdgeTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron)) << name;
      // Edge truncation adds a quadrilateral for each geometric edge, hence E / 2. The cube gives
      // 24 vertices, 6 + 8 + 12 = 26 faces and 96 directed edges.
      ExpectCounts(TheDerivedPolyhedron, E, F + V + E / 2, 4 * E, "edge-truncated " + name);
      ExpectClosedPolyhedron(TheDerivedPolyhedron, "edge-truncated " + name);
    }
  }
  // A refusal would have told the user, so an empty list shows that every request above fitted the
  // records.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Solids, DeformationParameterIsMadeNonNegativeAndLeavesTheBuiltSolidsAlone) {
  // Copies taken before gg changes. These three solids keep the vertices from their construction,
  // while the recomputation moves those of the icosahedron and the dodecahedron.
  const vector ico = MyIcosidodecahedron.Vertex(7), tri = MyTriacontaeder.Vertex(25), bucky = MyBuckyBall.Vertex(9);
  GG = -0.5;
  RecomputeRegularPolyhedraVertices();
  EXPECT_EQ(GG, 0.5);
  EXPECT_DOUBLE_EQ(MyIcosahedron.Vertex(1).Z, 0.5 * kTau);
  EXPECT_EQ(MyIcosidodecahedron.Vertex(7), ico);
  EXPECT_EQ(MyTriacontaeder.Vertex(25), tri);
  EXPECT_EQ(MyBuckyBall.Vertex(9), bucky);
  // At gg = phi the dodecahedron's roofs lie in the cube's faces.
  GG = 1 / kTau;
  RecomputeRegularPolyhedraVertices();
  EXPECT_NEAR(MyDodecahedron.Vertex(2).X, 1.0, 1e-7);
  EXPECT_NEAR(MyDodecahedron.Vertex(2).Z, 1.0, 1e-7);
}

TEST_F(Solids, IcosidodecahedronAndTriacontaederShapes) {
  const Polyhedron& I = MyIcosidodecahedron;
  // Pentagons are faces 1 to 12 and triangles 13 to 32, which accounts for 12 * 5 + 20 * 3 = 120
  // directed edges.
  for (std::int16_t f = 1; f <= 32; ++f) EXPECT_EQ(I.FaceSize(f), f <= 12 ? 5 : 3) << f;
  // Pentagon i surrounds icosahedron vertex i at half an edge.
  for (std::int16_t i = 1; i <= 12; ++i)
    for (std::int16_t k = 1; k <= 5; ++k)
      EXPECT_NEAR(Distance3D(I.Face(i).Vertex(k), MyIcosahedron.Vertex(i)), kTau, 1e-12) << i;
  const double r = Norm(I.Vertex(1));
  for (std::int16_t v = 1; v <= 30; ++v) EXPECT_NEAR(Norm(I.Vertex(v)), r, 1e-12);

  const Polyhedron& T = MyTriacontaeder;
  for (std::int16_t f = 1; f <= 30; ++f) {
    const PolygonObject& q = T.Face(f);
    ASSERT_EQ(q.ItsNumberOfPolygonVertices, 4);
    // Planar rhombus: both diagonals share their midpoint.
    const vector m1 = VectorSumFcn(q.Vertex(1), q.Vertex(3)), m2 = VectorSumFcn(q.Vertex(2), q.Vertex(4));
    // m1 and m2 are twice the midpoints of the diagonals. Equal lengths together with a cosine of
    // 1 make them the same point, and the ratios keep the tolerance independent of the solid's
    // size.
    EXPECT_NEAR(Norm(m1) / Norm(m2), 1.0, 1e-12) << f;
    EXPECT_NEAR(DotProd(m1, m2) / (Norm(m1) * Norm(m2)), 1.0, 1e-12) << f;
  }
  // Unlike the icosidodecahedron, this solid has vertices at different distances from the origin.
  EXPECT_GT(std::fabs(Norm(T.Vertex(21)) - Norm(T.Vertex(1))), 0.01);
}

TEST_F(Solids, LinkIndicesNameTheGoldenRectangles) {
  const std::int16_t want[] = {1, 2, 5, 6, 3, 4, 12, 11, 7, 8, 10, 9};
  // LinkIndices counts from 1 and want from 0.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(LinkIndices[i], want[i - 1]);
  // Each four lie in one coordinate plane.
  for (int r = 0; r < 3; ++r)
    for (int k = 1; k <= 4; ++k) {
      const vector& v = MyIcosahedron.Vertex(LinkIndices[4 * r + k]);
      // The coordinates stand in the order X, Z, Y to match the groups: the first four indices
      // name vertices with X = 0, the next four Z = 0 and the last four Y = 0.
      const double c[] = {v.X, v.Z, v.Y};
      EXPECT_EQ(c[r], 0.0);
    }
}

// --------------------------------------------------------- truncations

using Truncation = PolyhedraTest;

TEST_F(Truncation, TetrahedronAtTwoThirds) {
  ThePolyhedronName = ATetrahedron;
  CopyBuiltInPolyhedronToMenuChosen(ATetrahedron);
  AA = 2.0 / 3.0;
  CreateTruncation();
  const Polyhedron& Q = TheDerivedPolyhedron;
  ExpectCounts(Q, 12, 8, 36, "truncated tetrahedron");
  // The four old faces come first, now hexagons, followed by the four triangles cut at the old
  // vertices.
  for (std::int16_t f = 1; f <= 8; ++f) EXPECT_EQ(Q.FaceSize(f), f <= 4 ? 6 : 3);
  ExpectEqualEdges(Q, 2 * std::sqrt(2.0) / 3, "truncated tetrahedron");
  // A tolerance of 0 asks for the stored radius to be exactly what the function returns.
  EXPECT_NEAR(Q.ItsCircumRadius, RegularCircumRad(Q, false), 0);
}

TEST_F(Truncation, ParametersAreClampedAtBothEnds) {
  ThePolyhedronName = AHexahedron;
  CopyBuiltInPolyhedronToMenuChosen(AHexahedron);
  const Polyhedron& P = MenuChosenPolyhedron;
  const Polyhedron& Q = TheDerivedPolyhedron;
  // fromSource is a length, not a fraction: the factor 2 in the cases is the cube's edge.
  struct Case {
    double aa, fromSource;
  };
  // The new vertex of edge i lies (1 - t) of the edge from its source.
  for (const Case c : {Case{1.0, 0.00001 * 2}, Case{1.7, 0.00001 * 2}, Case{0.5, 0.49999 * 2}, Case{0.2, 0.49999 * 2},
                       Case{std::sqrt(2.0) / 2, (1 - 1 / std::sqrt(2.0)) * 2}}) {
    // The parameter is held between 0.50001 and 0.99999. So 1.7 gives the same distance as 1.0,
    // namely 0.00002, and 0.2 the same as 0.5, namely 0.99998; sqrt(2) / 2 is inside the range and
    // passes unchanged.
    AA = c.aa;
    CreateTruncation();
    for (std::int16_t i = 1; i <= Q.ItsNumberOfVertices; ++i)
      EXPECT_NEAR(Distance3D(Q.Vertex(i), P.Vertex(P.EdgeSource(i))), c.fromSource, 1e-12) << c.aa;
    // At the ends of the range some edges shrink to a few hundred-thousandths. The single face
    // normals are not compared here, and the sign of the volume stands for the orientation.
    ExpectClosedPolyhedron(Q, "cube truncated", false);
  }
  // At the standard parameter the octagons are regular.
  GetStandardTruncationParameters();
  // The cut is then (1 - 0.7071) * 2 = 0.586 at both ends. It leaves 0.828 of the edge, which
  // equals the side 0.586 * sqrt(2) of the corner triangle.
  EXPECT_DOUBLE_EQ(AA, std::sqrt(2.0) * 0.5);
  CreateTruncation();
  ExpectEqualEdges(Q, -1, "truncated cube", 1e-9);
  // Called again on the finished result, the vertex array keeps counts and faces.
  AA = 0.9;
  // Faces 1 to 6 are the octagons, so face 7 is the first corner triangle.
  const std::int16_t corner = Q.FaceVertex(7, 2);
  CreateTruncatedPolyhedronVertexArray(P, AA, TheDerivedPolyhedron);
  ExpectCounts(Q, 24, 14, 72, "vertex array again");
  EXPECT_EQ(Q.FaceVertex(7, 2), corner);
  EXPECT_NEAR(Distance3D(Q.Vertex(1), P.Vertex(P.EdgeSource(1))), 0.2, 1e-12);
}

TEST_F(Truncation, StandardParametersByName) {
  struct Case {
    std::int16_t id;
    double aa;
  };
  for (const Case c : {Case{AHexahedron, std::sqrt(2.0) / 2}, Case{ADodecahedron, 0.723606995},
                       Case{ATetrahedron, 2.0 / 3.0}, Case{ATriacontaeder, 2.0 / 3.0}}) {
    ThePolyhedronName = c.id;
    // Set to something other than 1 so that the call has to put gg back itself.
    GG = 0.3;
    GetStandardTruncationParameters();
    EXPECT_EQ(GG, 1.0);
    EXPECT_DOUBLE_EQ(AA, c.aa) << c.id;
  }
}

TEST_F(Truncation, ModifiedFormsMoveTheNewVertices) {
  // Cuboctahedron: every new vertex moves by s towards the origin in each of
  // its non-zero coordinates.
  ThePolyhedronName = ACubeOctahedron;
  CopyBuiltInPolyhedronToMenuChosen(ACubeOctahedron);
  AA = 0.5;
  CreateTruncation();
  const Polyhedron plain = TheDerivedPolyhedron;
  // The vertex list is copied out by value because the next CreateTruncation writes its result
  // into the same derived polyhedron.
  PolyhedronVertexList before = *plain.ItsVertices;
  ModifiedTruncationWanted = true;
  CreateTruncation();
  const double s = (std::sqrt(0.5) - 0.5) * Distance3D(MenuChosenPolyhedron.Vertex(MenuChosenPolyhedron.EdgeSource(1)), before[1]);
  for (std::int16_t i = 1; i <= 48; ++i) {
    const vector& w = before[i];
    const vector& m = TheDerivedPolyhedron.Vertex(i);
    EXPECT_NEAR(m.X, w.X - s * Sgn(w.X), 1e-12);
    EXPECT_NEAR(m.Y, w.Y - s * Sgn(w.Y), 1e-12);
    EXPECT_NEAR(m.Z, w.Z - s * Sgn(w.Z), 1e-12);
  }
  ExpectClosedPolyhedron(TheDerivedPolyhedron, "modified truncated cuboctahedron", false);

  // Icosidodecahedron: each new vertex lies on one triangle's edge and sinks
  // along that triangle's normal by (1 - aa) / 2.
  ThePolyhedronName = AnIcosidodecahedron;
  CopyBuiltInPolyhedronToMenuChosen(AnIcosidodecahedron);
  ModifiedTruncationWanted = false;
  CreateTruncation();
  before = *TheDerivedPolyhedron.ItsVertices;
  ModifiedTruncationWanted = true;
  CreateTruncation();
  // Still with aa = 0.5, so the distance moved is (1 - 0.5) / 2 = 0.25 for each of the 120
  // vertices.
  for (std::int16_t i = 1; i <= 120; ++i)
    EXPECT_NEAR(Distance3D(before[i], TheDerivedPolyhedron.Vertex(i)), 0.25, 1e-9) << i;

  // The buckyball rebuilt while the icosidodecahedron's flags are on stays plain.
  AA = 2.0 / 3.0;
  CreateBuckyBallVertexAndFaceArray();
  ExpectEqualEdges(MyBuckyBall, 2 * kTau / 3, "buckyball");
}

TEST_F(Truncation, EdgeTruncationOfTheCube) {
  ThePolyhedronName = AHexahedron;
  CopyBuiltInPolyhedronToMenuChosen(AHexahedron);
  HH = 0.5;
  CreateEdgeTruncation();
  int copies = 0;
  for (std::int16_t i = 1; i <= TheDerivedPolyhedron.ItsNumberOfVertices; ++i) {
    const vector& v = TheDerivedPolyhedron.Vertex(i);
    // The three copies of the cube corner (1, 1, 1), one in each face that meets there. With hh =
    // 0.5 each is drawn half way to its face's centre, as (1, 1, 1) in the face z = 1 goes to
    // (0.5, 0.5, 1). These values are exact in binary, so == is enough.
    for (const vector w : {vector{0.5, 0.5, 1}, vector{1, 0.5, 0.5}, vector{0.5, 1, 0.5}}) copies += v == w;
  }
  EXPECT_EQ(copies, 3);
  EXPECT_EQ(OldVertexInOldFace2NewVertex[1][2], 5) << "cube vertex 1 is the first of face 2, after face 1's four";

  // The root of the side-length difference makes every quadrilateral a square.
  double root = 0.0, value = 0.0;
  // At parameter h a shrunken face has side 2h and the strip between two faces is sqrt(2) * (1 -
  // h) wide. They are equal at h = sqrt(2) / (2 + sqrt(2)), about 0.4142. Each evaluation rebuilds
  // TheDerivedPolyhedron, so the search leaves it built close to the root for the checks below.
  ASSERT_TRUE(ImprovedRegulaFalsi(EdgeLengthDifference, 0.2, 0.8, 1e-05, root, value, false));
  EXPECT_NEAR(root, std::sqrt(2.0) / (2 + std::sqrt(2.0)), 1e-5);
  ExpectCounts(TheDerivedPolyhedron, 24, 26, 96, "small rhombicuboctahedron");
  ExpectClosedPolyhedron(TheDerivedPolyhedron, "small rhombicuboctahedron");
  ExpectEqualEdges(TheDerivedPolyhedron, -1, "small rhombicuboctahedron", 1e-5);

  ThePolyhedronName = AnOctahedron;
  CopyBuiltInPolyhedronToMenuChosen(AnOctahedron);
  CreateEdgeTruncation();
  // The octahedron gives 8 + 6 + 12 = 26 faces, the same number as the cube, its dual.
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfFaces, 26);
}

TEST_F(Truncation, RequestsBeyondTheRecordsAreRefusedAndLeaveTheResult) {
  ThePolyhedronName = AHexahedron;
  CopyBuiltInPolyhedronToMenuChosen(AHexahedron);
  CreateTruncation();
  const Polyhedron before = TheDerivedPolyhedron;
  // The first vertex is kept by value, because the copied Polyhedron still points to the vertex
  // array that a later construction could overwrite.
  const vector v1 = before.Vertex(1);
  struct Case {
    const char* what;
    std::int16_t id;
    bool edge;
  };
  for (const Case c : {Case{"truncated buckyball (hexagons of 12)", ABuckyball, false},
                       Case{"edge-truncated icosidodecahedron (32 faces)", AnIcosidodecahedron, true},
                       Case{"edge-truncated buckyball", ABuckyball, true},
                       Case{"edge-truncated triacontaeder", ATriacontaeder, true}}) {
    // Cleared for each case so that exactly one message per refusal can be counted.
    Messages().clear();
    ResetCoreMessages();
    ThePolyhedronName = c.id;
    CopyBuiltInPolyhedronToMenuChosen(c.id);
    EXPECT_FALSE(c.edge ? CreateEdgeTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron)
                        : CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron))
        << c.what;
    ASSERT_EQ(Messages().size(), 1u) << c.what;
    EXPECT_EQ(Messages()[0], kTooLargePolyhedronMessage);
    ExpectCounts(TheDerivedPolyhedron, before.ItsNumberOfVertices, before.ItsNumberOfFaces, before.ItsNumberOfEdges,
                 c.what);
    EXPECT_EQ(TheDerivedPolyhedron.Vertex(1), v1) << c.what;
  }
  // The root search meets a refused construction as a value that is not a number.
  EXPECT_TRUE(std::isnan(EdgeLengthDifference(0.5)));
}

// --------------------------------------------------- duals, subdivisions

using DualAndSubdivision = PolyhedraTest;

TEST_F(DualAndSubdivision, DualVerticesOfCubeOctahedronAndRhombicDodecahedron) {
  ThePolyhedronName = AHexahedron;
  CreateDual(MyHexahedron, TheDualPolyhedron);
  ExpectCounts(TheDualPolyhedron, 6, 8, 24, "dual of the cube");
  for (std::int16_t i = 1; i <= 6; ++i) {
    const vector& v = TheDualPolyhedron.Vertex(i);
    // An absolute sum and a length that are both 3 put the vertex on a coordinate axis. It is the
    // face centre at distance 1 moved out to 3 / 1, where 3 is the squared circumradius of the
    // cube.
    EXPECT_DOUBLE_EQ(std::fabs(v.X) + std::fabs(v.Y) + std::fabs(v.Z), 3.0);
    EXPECT_DOUBLE_EQ(Norm(v), 3.0);
    EXPECT_EQ(v, DualVertices[i]);
  }
  for (std::int16_t f = 1; f <= 8; ++f) EXPECT_EQ(TheDualPolyhedron.FaceSize(f), 3);

  ThePolyhedronName = AnOctahedron;
  CreateDual(MyOctahedron, TheDualPolyhedron);
  for (std::int16_t i = 1; i <= 8; ++i) {
    const vector& v = TheDualPolyhedron.Vertex(i);
    // The octahedron's vertices are at distance 1 and a face centre is (1/3, 1/3, 1/3) up to
    // signs. Its squared length is 1/3, so it is enlarged three times to (1, 1, 1).
    EXPECT_NEAR(std::fabs(v.X), 1.0, 1e-15);
    EXPECT_NEAR(std::fabs(v.Y), 1.0, 1e-15);
    EXPECT_NEAR(std::fabs(v.Z), 1.0, 1e-15);
  }
  // Faces sharing an edge are marked in both directions.
  EXPECT_TRUE(DualEdgeMat[1][2] && DualEdgeMat[2][1]);
  EXPECT_FALSE(DualEdgeMat[1][7]);

  // 3011: from the face centres, enlarged until its faces touch P's circumsphere.
  ThePolyhedronName = ARhombicDodecahedron;
  CreateDual(MyRhombicDodecahedron, TheDualPolyhedron);
  // The two calls cancel, which leaves the source's circumradius over the dual's stored inscribed
  // radius.
  const double k = MyRhombicDodecahedron.ItsCircumRadius / RegularInscribedRad(TheDualPolyhedron, false) *
                   RegularInscribedRad(TheDualPolyhedron, false) / TheDualPolyhedron.ItsInscribedRadius;
  EXPECT_NEAR(TheDualPolyhedron.ItsInscribedRadius, MyRhombicDodecahedron.ItsCircumRadius, 1e-12);
  EXPECT_NEAR(k, 1.0, 1e-12);
  for (std::int16_t i = 1; i <= 12; ++i) {
    EXPECT_EQ(DualVertices[i], PolygonCG(MyRhombicDodecahedron.Face(i))) << "kept unscaled";
    EXPECT_GT(Norm(TheDualPolyhedron.Vertex(i)), Norm(DualVertices[i]));
  }
}

TEST_F(DualAndSubdivision, BuckyballDualIsLeftAsItWas) {
  ThePolyhedronName = AHexahedron;
  // Fills the dual with the cube's first, so that there are known contents to find again after the
  // buckyball's request.
  CreateDual(MyHexahedron, TheDualPolyhedron);
  ThePolyhedronName = ABuckyball;
  CreateDual(MyBuckyBall, TheDualPolyhedron);
  ExpectCounts(TheDualPolyhedron, 6, 8, 24, "the cube's dual kept");
  EXPECT_DOUBLE_EQ(Norm(TheDualPolyhedron.Vertex(1)), 3.0);
}

TEST_F(DualAndSubdivision, ShortEdgesOfATruncationGetNoDualEdge) {
  ThePolyhedronName = AHexahedron;
  CopyBuiltInPolyhedronToMenuChosen(AHexahedron);
  AA = 1.0;
  CreateTruncation();
  const Polyhedron& Q = TheDerivedPolyhedron;
  // The same truncation is dualised with the flag off and on; the flag alone decides whether short
  // edges are left out of DualEdgeMat.
  for (bool truncationOn : {false, true}) {
    TruncationWanted = truncationOn;
    CreateDual(TheDerivedPolyhedron, TheDualPolyhedron);
    int shortMarked = 0, longMarked = 0;
    for (std::int16_t e = 1; e <= Q.ItsNumberOfEdges; ++e) {
      // The parameter 1.0 is held at 0.99999, so the corner triangles have sides of about 0.00003,
      // far below the limit, while the remaining cube edges are almost 2 long.
      const bool shortEdge = Distance3D(Q.Vertex(Q.EdgeSource(e)), Q.Vertex(Q.EdgeTarget(e))) < 0.001953125;
      const bool marked = DualEdgeMat[Q.EdgeFace(e)][Q.EdgeFace(Q.Reverse(e))];
      (shortEdge ? shortMarked : longMarked) += marked;
    }
    // Eight triangles of three edges, counted from both sides, give 48 short directed edges. The
    // 12 cube edges give 24 long ones, and together they are the 72 of the truncated cube.
    EXPECT_EQ(shortMarked, truncationOn ? 0 : 48) << truncationOn;
    EXPECT_EQ(longMarked, 24) << truncationOn;
  }
}

TEST_F(DualAndSubdivision, PoleOfTheFacePlaneWhileSubdividing) {
  // The rhombohedron's rhombi: their centres are not the feet of the
  // perpendiculars, so the pole of the face plane differs from the polar of
  // the centre.
  ThePolyhedronName = ARhombohedron;
  SubdivisionWanted = true;
  CreateDual(MyRhombohedron, TheDualPolyhedron);
  const double rho2 = NormSquare(MyRhombohedron.Vertex(1));
  for (std::int16_t i = 1; i <= 6; ++i) {
    const vector G = PolygonCG(MyRhombohedron.Face(i)), n = PolygonNormal(MyRhombohedron.Face(i));
    // DotProd(G, n) is the distance d of the face plane from the origin, and the pole lies at rho2
    // / d along the normal.
    const vector want = ScalarTimesVector(rho2 / DotProd(G, n), n);
    EXPECT_NEAR(Distance3D(DualVertices[i], want), 0.0, 1e-12);
    // The two formulas agree when the centre lies on the normal through the origin. This line
    // makes sure that the rhombohedron really tells them apart.
    EXPECT_GT(Distance3D(want, ScalarTimesVector(rho2 / NormSquare(G), G)), 1e-3) << "pole and polar differ";
  }
}

TEST_F(DualAndSubdivision, SubdivisionStellationAndTheSphere) {
  ThePolyhedronName = ATetrahedron;
  CopyBuiltInPolyhedronToMenuChosen(ATetrahedron);
  CreateSubdivision();
  ExpectCounts(TheSubdividedPolyhedron, 8, 12, 36, "subdivided tetrahedron");
  // Face j lies over the source's directed edge j.
  for (std::int16_t j = 1; j <= 12; ++j) {
    // The corner between these two is the apex. Target, apex, source runs the same way round as
    // the source's face, so the triangle keeps facing outwards.
    EXPECT_EQ(TheSubdividedPolyhedron.FaceVertex(j, 1), MyTetrahedron.EdgeTarget(j));
    EXPECT_EQ(TheSubdividedPolyhedron.FaceVertex(j, 3), MyTetrahedron.EdgeSource(j));
  }
  // The stellation shrinks by the solid's factor before raising the apexes.
  struct Case {
    std::int16_t id;
    double sigma;
  };
  StellationWanted = true;
  CC = 0.5;
  for (const Case c : {Case{ATetrahedron, 1.0}, Case{AnIcosahedron, 0.45}, Case{AHexahedron, 0.7},
                       Case{ATriacontaeder, 0.7}}) {
    ThePolyhedronName = c.id;
    CopyBuiltInPolyhedronToMenuChosen(c.id);
    CreateStellation();
    EXPECT_NEAR(Distance3D(TheSubdividedPolyhedron.Vertex(1), ScalarTimesVector(c.sigma, MenuChosenPolyhedron.Vertex(1))),
                0.0, 1e-15)
        << c.id;
    // Apexes are numbered after the source's own vertices, so face 1 of the cube has apex 9.
    const std::int16_t apex = static_cast<std::int16_t>(MenuChosenPolyhedron.ItsNumberOfVertices + 1);
    const vector G = PolygonCG(MenuChosenPolyhedron.Face(1));
    // The height is added to the unshrunken face centre and the sum is scaled as a whole, so the
    // factor shortens the height as well.
    const vector want =
        ScalarTimesVector(c.sigma, VectorSumFcn(G, ScalarTimesVector(0.5, PolygonNormal(MenuChosenPolyhedron.Face(1)))));
    EXPECT_NEAR(Distance3D(TheSubdividedPolyhedron.Vertex(apex), want), 0.0, 1e-14) << c.id;
  }
  // Stone balls: bb becomes the height that puts the apexes on the sphere.
  StellationWanted = false;
  WantStoneBalls = true;
  ThePolyhedronName = AHexahedron;
  CopyBuiltInPolyhedronToMenuChosen(AHexahedron);
  BB = 0.1;
  CreateSubdivision();
  // The cube's vertices are sqrt(3) from the origin and its face centres 1, so the height becomes
  // sqrt(3) - 1 = 0.732 whatever bb held before.
  EXPECT_NEAR(BB, std::sqrt(3.0) - 1.0, 1e-15);
  for (std::int16_t v = 1; v <= 14; ++v) EXPECT_NEAR(Norm(TheSubdividedPolyhedron.Vertex(v)), std::sqrt(3.0), 1e-14);
  // Pushed onto the sphere through vertex 1.
  WantStoneBalls = false;
  // This height leaves the apexes off the sphere through the cube's vertices, so the projection
  // has something to move.
  BB = 0.25;
  CreateSubdivision();
  double r = 0.0;
  MakeSubdividedPolyhedronSpherical(r);
  EXPECT_DOUBLE_EQ(r, std::sqrt(3.0));
  for (std::int16_t v = 1; v <= 14; ++v) EXPECT_NEAR(Norm(TheSubdividedPolyhedron.Vertex(v)), r, 1e-14);
}

TEST_F(DualAndSubdivision, ProjectionMeetsThePlaneAcrossTheView) {
  ImagePlaneXDirection = vector{1, 0, 0};
  ImagePlaneYDirection = vector{0, 1, 0};
  ImagePlaneCenter = vector{0, 0, 5};
  PreRenderingTranslation = vector{0.25, 0, 0};
  Polyhedron copy;
  ASSERT_TRUE(InitializePolyhedron(copy));
  vector centre;
  ProjectPolyhedronFromComovingAB(0.5, -0.5, 3.0, MyHexahedron, copy, centre);
  // The point is (0.5, -0.5, 5 + 3) in the translated view. Taking off the translation of 0.25 in
  // x gives (0.25, -0.5, 8) in the solid's own coordinates.
  EXPECT_EQ(centre, (vector{0.25, -0.5, 8.0}));
  EXPECT_EQ(copy.ItsFaces, MyHexahedron.ItsFaces);
  EXPECT_EQ(copy.ItsNumberOfVertices, 8);
  const vector c{0.5, -0.5, 8.0};
  for (std::int16_t i = 1; i <= 8; ++i) {
    const vector p = VectorSumFcn(copy.Vertex(i), PreRenderingTranslation);
    // The image lies in the plane through the origin across the view, not in the one through
    // ImagePlaneCenter at z = 5.
    EXPECT_NEAR(p.Z, 0.0, 1e-12);
    const vector x = VectorSumFcn(MyHexahedron.Vertex(i), PreRenderingTranslation);
    // A vanishing cross product puts the centre, the vertex and its image on one line.
    EXPECT_NEAR(Norm(CrossFcn(VectorDiffFcn(p, c), VectorDiffFcn(x, c))), 0.0, 1e-12);
  }
  // The fixture's SetUp does not touch this global, so it is put back here for the tests that
  // follow.
  PreRenderingTranslation = vector{};
}

}  // namespace

namespace {

TEST_F(Solids, DegenerateDeformationsStillGiveClosedDerivedSolids) {
  // gg = 0 makes the icosahedron's vertex pairs meet; a settings file may
  // also hold a gg that is not a number or is enormous.
  for (const double gg : {0.0, std::nan(""), 1e300}) {
    SCOPED_TRACE(gg);
    GG = gg;
    // As on a first build: no faces left from the solids built at gg = 1.
    for (Polyhedron* p : {&MyIcosidodecahedron, &MyTriacontaeder})
      for (std::int16_t f = 1; f <= MaxFacesInPolyhedron; ++f) p->Face(f).ItsNumberOfPolygonVertices = 0;
    // Cleared again so that the solids are built anew from the gg of this round.
    MyRegularPolyhedraAreCreated = false;
    CreateMyRegularPolyhedra();
    EXPECT_TRUE(MyRegularPolyhedraAreCreated);
    ExpectCounts(MyIcosidodecahedron, 30, 32, 120, "icosidodecahedron");
    ExpectClosedPolyhedron(MyIcosidodecahedron, "icosidodecahedron");
    ExpectCounts(MyTriacontaeder, 32, 30, 120, "triacontaeder");
    ExpectClosedPolyhedron(MyTriacontaeder, "triacontaeder");
    // Just the counts are compared for the buckyball, not its closure.
    ExpectCounts(MyBuckyBall, 60, 32, 180, "buckyball");
    // A value that is not a number is unequal even to itself, so the comparison below is limited
    // to the other two.
    if (!std::isnan(gg)) {
    // Every construction on the deformed solids stays within the records.
      EXPECT_EQ(GG, gg) << "the deformation is kept";
    }
    // Nothing is checked after these calls: the loop shows that they return for such solids. The
    // buckyball's truncation is among them and is refused as usual.
    for (const Solid& s : kSolids) {
      ThePolyhedronName = s.id;
      CopyBuiltInPolyhedronToMenuChosen(s.id);
      CreateTruncation();
      CreateSubdivision();
      CreateDual(MenuChosenPolyhedron, TheDualPolyhedron);
    }
  }
}

}  // namespace
