// Built-in and derived polyhedra.
#include "polyhedra/RegularPolyhedra.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"
#include "polyhedra/PolyhedronConstructions.h"
#include "math/CoreMessages.h"
#include "math/RegulaFalsi.h"
#include "toolbox/Polling.h"

// Fills the built-in solids from coordinate and face tables and derives further ones from them.
// CreateMyRegularPolyhedra allocates the records, sets positions, then faces and edge lists, then
// searches out the icosidodecahedron and triacontaeder and truncates the icosahedron to the bucky
// ball. RecomputeRegularPolyhedraVertices later moves the tabulated solids when the shared GG
// changes. The remaining functions truncate, subdivide or snub a given polyhedron into another
// record. Edge lists and the single shared EdgeAdjacencyArray must belong to the polyhedron at
// hand before a truncation or snub.
vector R1(const vector& V) { return vector{-V.X, V.Y, V.Z}; }
vector R2(const vector& V) { return vector{V.X, -V.Y, V.Z}; }
vector R3(const vector& V) { return vector{V.X, V.Y, -V.Z}; }

namespace {

// Fills vertices from number 1 and leaves ItsNumberOfVertices alone; that count has to be set
// separately.
void SetVertices(Polyhedron& P, std::initializer_list<vector> positions) {
  std::int16_t i = 0;
  for (const vector& p : positions) P.Vertex(++i) = p;
}

// Faces from a table of vertex lists, through the face setters.
void SetFaces(Polyhedron& P, std::initializer_list<std::initializer_list<std::int16_t>> faces) {
  // Rows of three and four are taken as such and every other length as five, so a row must have
  // three to five entries. The face count is set here, the edge list is not.
  std::int16_t f = 0;
  for (const auto& face : faces) {
    const std::int16_t* v = face.begin();
    PolygonObject& pg = P.Face(++f);
    if (face.size() == 3)
      Make_A_Triangle(v[0], v[1], v[2], pg);
    else if (face.size() == 4)
      Make_A_Square(v[0], v[1], v[2], v[3], pg);
    else
      Make_A_Pentagon(v[0], v[1], v[2], v[3], v[4], pg);
  }
  P.ItsNumberOfFaces = f;
}

// Four alternate corners of the cube: (1,1,1), (1,-1,-1), (-1,-1,1) and (-1,1,-1).
void TetrahedronVertices() {
  const vector v1{1, 1, 1};
  SetVertices(MyTetrahedron, {v1, R2(R3(v1)), R1(R2(v1)), R1(R3(v1))});
}

void HexahedronVertices() {
  const vector v1{1, 1, 1};
  // Corners 1 to 4 run round the face z = 1, and corner i + 4 lies straight below corner i; the
  // face table counts on this.
  const vector v2 = R1(v1), v3 = R2(v2), v4 = R1(v3);
  SetVertices(MyHexahedron, {v1, v2, v3, v4, R3(v1), R3(v2), R3(v3), R3(v4)});
}

void OctahedronVertices() {
  SetVertices(MyOctahedron, {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}});
}

void CubeOctahedronVertices() {
  SetVertices(MyCubeOctahedron, {{1, 0, 1},
                                 {0, 1, 1},
                                 {-1, 0, 1},
                                 {0, -1, 1},
                                 {1, 0, -1},
                                 {0, -1, -1},
                                 {-1, 0, -1},
                                 {0, 1, -1},
                                 {1, 1, 0},
                                 {-1, 1, 0},
                                 {-1, -1, 0},
                                 {1, -1, 0}});
}

void DodecahedronVertices() {
  // Changes the shared GG itself, not a copy. IcosahedronVertices takes no absolute value, so it
  // has to run after this to find GG non-negative.
  GG = std::fabs(GG);
  const double A = std::min(GG * KTau, 1.0);
  // This root keeps the pentagons flat for every A, since (E,0), (1,1) and (A,E) stay on one line.
  // The regular solid has A = 0.618, H = 0.618 and E = 1.618; at A = 0 vertices such as (E,0,A)
  // and (E,0,-A) meet at (2,0,0). The cap on A keeps the argument from going negative.
  const double H = std::sqrt(1.0 - A);
  const double E = 1.0 + H;
  SetVertices(MyDodecahedron, {{1, 1, 1},   {E, 0, A},   {1, -1, 1},   {0, -A, E},   {0, A, E},
                               {E, 0, -A},  {1, 1, -1},  {A, E, 0},    {-A, E, 0},   {-1, 1, -1},
                               {0, A, -E},  {1, -1, -1}, {A, -E, 0},   {-A, -E, 0},  {-E, 0, A},
                               {-1, 1, 1},  {-1, -1, -1}, {0, -A, -E}, {-1, -1, 1},  {-E, 0, -A}});
}

void IcosahedronVertices() {
  // The vertices are the corners of three rectangles, 2 by 2g, in the coordinate planes. g = 0.618
  // gives the regular solid; at g = 0 they meet in pairs and six distinct points remain.
  const double g = GG * KTau;
  SetVertices(MyIcosahedron, {{0, 1, g},
                              {0, 1, -g},
                              {1, g, 0},
                              {1, -g, 0},
                              {0, -1, -g},
                              {0, -1, g},
                              {g, 0, 1},
                              {-g, 0, 1},
                              {g, 0, -1},
                              {-g, 0, -1},
                              {-1, g, 0},
                              {-1, -g, 0}});
}

void SetSolidFaces() {
  MyTetrahedron.ItsNumberOfVertices = 4;
  SetFaces(MyTetrahedron, {{2, 3, 4}, {1, 4, 3}, {1, 2, 4}, {1, 3, 2}});
  MyHexahedron.ItsNumberOfVertices = 8;
  SetFaces(MyHexahedron, {{5, 8, 7, 6}, {1, 2, 3, 4}, {4, 3, 7, 8}, {5, 6, 2, 1}, {1, 4, 8, 5}, {6, 7, 3, 2}});
  MyOctahedron.ItsNumberOfVertices = 6;
  SetFaces(MyOctahedron,
           {{2, 5, 4}, {2, 4, 6}, {2, 6, 3}, {2, 3, 5}, {1, 4, 5}, {1, 6, 4}, {1, 3, 6}, {1, 5, 3}});
  MyCubeOctahedron.ItsNumberOfVertices = 12;
  SetFaces(MyCubeOctahedron, {{1, 4, 12},
                              {2, 1, 9},
                              {3, 2, 10},
                              {4, 3, 11},
                              {9, 5, 8},
                              {10, 8, 7},
                              {11, 7, 6},
                              {12, 6, 5},
                              {1, 2, 3, 4},
                              {5, 6, 7, 8},
                              {1, 12, 5, 9},
                              {3, 10, 7, 11},
                              {2, 9, 8, 10},
                              {4, 11, 6, 12}});
  MyDodecahedron.ItsNumberOfVertices = 20;
  SetFaces(MyDodecahedron, {{5, 1, 8, 9, 16},
                            {8, 7, 11, 10, 9},
                            {1, 2, 6, 7, 8},
                            {2, 3, 13, 12, 6},
                            {12, 13, 14, 17, 18},
                            {13, 3, 4, 19, 14},
                            {3, 2, 1, 5, 4},
                            {19, 4, 5, 16, 15},
                            {6, 12, 18, 11, 7},
                            {11, 18, 17, 20, 10},
                            {15, 16, 9, 10, 20},
                            {14, 19, 15, 20, 17}});
  MyIcosahedron.ItsNumberOfVertices = 12;
  SetFaces(MyIcosahedron, {{1, 7, 3},   {3, 7, 4},  {4, 7, 6},  {6, 7, 8},   {1, 8, 7},  {3, 4, 9},   {3, 9, 2},
                           {1, 3, 2},   {1, 2, 11}, {11, 2, 10}, {2, 9, 10}, {4, 5, 9},  {5, 4, 6},   {5, 6, 12},
                           {8, 11, 12}, {8, 1, 11}, {5, 12, 10}, {9, 5, 10}, {6, 8, 12}, {12, 11, 10}});
  const std::int16_t links[] = {1, 2, 5, 6, 3, 4, 12, 11, 7, 8, 10, 9};
  // Three groups of four, each going round one of the icosahedron's rectangles: 1, 2, 5, 6 lies in
  // the plane x = 0.
  for (std::int16_t i = 1; i <= 12; ++i) LinkIndices[i] = links[i - 1];
  MyRhombicDodecahedron.ItsNumberOfVertices = 14;
  MyRhombicDodecahedron.ItsNumberOfFaces = 12;
  CreateRhombicDodecahedronVertexArray();
  SetFaces(MyRhombicDodecahedron, {{10, 2, 13, 1},
                                   {10, 3, 12, 2},
                                   {10, 4, 14, 3},
                                   {10, 1, 11, 4},
                                   {12, 6, 13, 2},
                                   {14, 7, 12, 3},
                                   {11, 8, 14, 4},
                                   {13, 5, 11, 1},
                                   {13, 6, 9, 5},
                                   {12, 7, 9, 6},
                                   {14, 8, 9, 7},
                                   {11, 5, 9, 8}});
  MyRhombohedron.ItsNumberOfVertices = 8;
  CreateRhombohedronVertexArray();
  CreateRhombohedronFaceArray();
  for (Polyhedron* p : {&MyTetrahedron, &MyHexahedron, &MyOctahedron, &MyCubeOctahedron, &MyDodecahedron,
                        &MyIcosahedron, &MyRhombicDodecahedron, &MyRhombohedron})
    CreateEdgeListAndComputeReverse(*p);
}

}  // namespace

void CreateRhombohedronVertexArray() {
  // From corner 1 the edges run along (-1,1,1), (1,1,-1) and (1,-1,1), all of length sqrt(3), so
  // every face is a rhombus; corner 3 is corner 1 plus the first two.
  SetVertices(MyRhombohedron, {{-0.5, -0.5, -0.5},
                               {-1.5, 0.5, 0.5},
                               {-0.5, 1.5, -0.5},
                               {0.5, 0.5, -1.5},
                               {0.5, -1.5, 0.5},
                               {-0.5, -0.5, 1.5},
                               {0.5, 0.5, 0.5},
                               {1.5, -0.5, -0.5}});
}

void CreateRhombohedronFaceArray() {
  // The hexahedron's table unchanged, which works only while the eight corners keep the cube's
  // numbering.
  SetFaces(MyRhombohedron, {{5, 8, 7, 6}, {1, 2, 3, 4}, {4, 3, 7, 8}, {5, 6, 2, 1}, {1, 4, 8, 5}, {6, 7, 3, 2}});
}

void CreateRhombicDodecahedronVertexArray() {
  // The arrow keys are read at the moment of the call, so a recomputation can give another shape
  // with the same parameters.
  const bool LFlag = WantsToSeeRelationToCube && LeftArrowIsPressed();
  const bool RFlag = WantsToSeeRelationToCube && RightArrowIsPressed();
  Polyhedron& P = MyRhombicDodecahedron;
  const vector v1{-1, -1, -1}, v2{1, -1, -1}, v3{1, 1, -1}, v4{-1, 1, -1};
  vector v9{0, 0, 2}, v11{-2, 0, 0}, v13{0, -2, 0};
  // An apex at 2 stands outside a cube face; at 0 it sinks to the centre and folds its pyramid
  // into the cube. The left key moves the z pair, the right key the x pair, and both together the
  // y pair as well.
  if (LFlag) v9.Z = 0;
  if (RFlag) v11.X = 0;
  if (LFlag && RFlag) v13.Y = 0;
  SetVertices(P, {v1, v2, v3, v4, R3(v1), R3(v2), R3(v3), R3(v4), v9, R3(v9), v11, R1(v11), v13, R2(v13)});
}

void ComputeTheRadii(bool TheyExist) {
  // During the first build the flag is still false and faces may not exist yet, so recomputations
  // skip the radii and CreateMyRegularPolyhedra asks for them at the end.
  if (!TheyExist) return;
  // The plain numbers follow from the tables: tetrahedron and cube have corners at (±1,±1,±1),
  // hence sqrt(3), and the cubeoctahedron's squares lie at distance 1, nearer than its triangles
  // at 2 / sqrt(3) = 1.155.
  auto set = [](Polyhedron& P, double circum, double inscribed) {
    P.ItsCircumRadius = circum;
    P.ItsInscribedRadius = inscribed;
  };
  set(MyTetrahedron, std::sqrt(3.0), RegularInscribedRad(MyTetrahedron, true));
  set(MyHexahedron, std::sqrt(3.0), 1.0);
  set(MyOctahedron, 1.0, RegularInscribedRad(MyOctahedron, true));
  set(MyDodecahedron, RegularCircumRad(MyDodecahedron, true), RegularInscribedRad(MyDodecahedron, true));
  set(MyIcosahedron, RegularCircumRad(MyIcosahedron, true), RegularInscribedRad(MyIcosahedron, true));
  set(MyCubeOctahedron, RegularCircumRad(MyCubeOctahedron, true), 1.0);
  set(MyIcosidodecahedron, RegularCircumRad(MyIcosidodecahedron, true),
      RegularInscribedRad(MyIcosidodecahedron, false));
  set(MyRhombohedron, RegularCircumRad(MyRhombohedron, false), RegularInscribedRad(MyRhombohedron, false));
  set(MyRhombicDodecahedron, RegularCircumRad(MyRhombicDodecahedron, false),
      RegularInscribedRad(MyRhombicDodecahedron, true));
  set(MyTriacontaeder, RegularCircumRad(MyTriacontaeder, false), RegularInscribedRad(MyTriacontaeder, true));
}

// Moves positions only; face tables and edge lists, and the icosidodecahedron, triacontaeder and
// bucky ball, stay as they were.
void RecomputeRegularPolyhedraVertices() {
  TetrahedronVertices();
  HexahedronVertices();
  OctahedronVertices();
  CubeOctahedronVertices();
  DodecahedronVertices();
  IcosahedronVertices();
  CreateRhombohedronVertexArray();
  CreateRhombicDodecahedronVertexArray();
  for (std::int16_t i = 1; i <= MyRhombicDodecahedron.ItsNumberOfVertices; ++i)
    MyRhombicDodecahedronCube.Vertex(i) = MyRhombicDodecahedron.Vertex(i);
  ComputeTheRadii(MyRegularPolyhedraAreCreated);
}

void CreateIcosidodecahedronVertexAndFaceArray() {
  const Polyhedron& I = MyIcosahedron;
  Polyhedron& P = MyIcosidodecahedron;
  // The edge list holds both directions, so the icosahedron's 60 entries give 30 midpoints.
  P.ItsNumberOfVertices = static_cast<std::int16_t>(I.ItsNumberOfEdges / 2);
  P.ItsNumberOfFaces = 32;
  std::int16_t n = 0;
  for (std::int16_t e = 1; e <= I.ItsNumberOfEdges; ++e)
    if (I.Reverse(e) > e)
      P.Vertex(++n) = LinearCombination(0.5, 0.5, I.Vertex(I.EdgeSource(e)), I.Vertex(I.EdgeTarget(e)));
  const vector& V1 = I.Vertex(I.EdgeSource(1));
  const vector& V2 = I.Vertex(I.EdgeTarget(1));
  // The factor lies just below one half. In the regular solid the two products are 0.618 and
  // 1.382, so a midpoint next to a vertex has product 1.0, the limit is 0.992 and the next
  // midpoints reach only 0.618.
  const double D = (DotProd(V1, V2) + DotProd(V1, V1)) * 0.49609375;
  // Pentagons: the five midpoints around icosahedron vertex i.
  for (std::int16_t i = 1; i <= 12; ++i) {
    const vector& V = I.Vertex(i);
    std::int16_t slot[6] = {0, 0, 0, 0, 0, 0};
    bool first = true;
    vector U, W;
    for (std::int16_t m = 1; m <= P.ItsNumberOfVertices; ++m) {
      const vector& pm = P.Vertex(m);
      if (!(DotProd(V, pm) > D)) continue;
      if (first) {
        slot[1] = m;
        // U points from the axis V towards the first midpoint and W a quarter turn further, so the
        // signs of two products place the other four: at 72 and 144 degrees k is 1 and 2, at 216
        // and 288 degrees 5 - k makes it 3 and 4. The pentagon comes out in cyclic order.
        W = CrossFcn(V, VectorDiffFcn(pm, V));
        U = CrossFcn(W, V);
        first = false;
        continue;
      }
      std::int16_t k = DotProd(U, pm) > 0.0 ? 1 : 2;
      if (DotProd(W, pm) < 0.0) k = static_cast<std::int16_t>(5 - k);
      slot[k + 1] = m;
    }
    Make_A_Pentagon(slot[1], slot[2], slot[3], slot[4], slot[5], P.Face(i));
  }
  // Triangles, each from the lowest-numbered of its three pentagons.
  auto inEarlierPentagon = [&](std::int16_t v, std::int16_t i) {
    for (std::int16_t q = 1; q < i; ++q)
      for (std::int16_t k = 1; k <= 5; ++k)
        if (P.FaceVertex(q, k) == v) return true;
    return false;
  };
  std::int16_t next = 12;
  for (std::int16_t i = 1; i <= 12; ++i) {
    for (std::int16_t k = 1; k <= 5; ++k) {
      const std::int16_t A = P.FaceVertex(i, k), B = P.FaceVertex(i, k % 5 + 1);
      // A degenerate icosahedron can leave slots unfilled.
      if (A < 1 || B < 1) continue;
      // A triangle touches three pentagons. Seen from the lowest-numbered one, neither end of the
      // shared edge occurs in an earlier pentagon, so 60 pentagon edges yield 20 triangles.
      if (inEarlierPentagon(A, i) || inEarlierPentagon(B, i)) continue;
      const vector &PA = P.Vertex(A), &PB = P.Vertex(B);
      // In the regular solid all vertices are equally far from the origin, so equal products mean
      // equal distances. Neighbours have product 0.809 and the next vertices 0.5, far outside the
      // tolerance.
      const double d = DotProd(PA, PB);
      std::int16_t C = 0;
      for (std::int16_t x = 1; x <= P.ItsNumberOfVertices; ++x)
        if (std::fabs(DotProd(P.Vertex(x), PB) - d) < 0.0078125 && std::fabs(DotProd(P.Vertex(x), PA) - d) < 0.0078125)
          C = x;
      // B comes before A, against the pentagon's direction, so that the shared edge gets its
      // reverse. Without a match C stays 0 and no face is made.
      if (C >= 1 && next < P.ItsNumberOfFaces) Make_A_Triangle(B, A, C, P.Face(++next));
    }
  }
  CreateEdgeListAndComputeReverse(P);
}

void CreateTriacontaederVertexAndFaceArray() {
  Polyhedron& T = MyTriacontaeder;
  const Polyhedron& Dd = MyDodecahedron;
  T.ItsNumberOfVertices = 32;
  T.ItsNumberOfFaces = 30;
  // The apexes stand half a unit above the dodecahedron's faces. The flags of
  // the shown polyhedron's display, which an opened file may hold while the
  // solids are built, would change them: the stone balls' (and a further
  // triangulated subdivision's) would raise them onto the sphere and
  // overwrite bb, a stellation's would shrink the solid to its own scale.
  // They are off for this build, as they are when a menu item builds the
  // solids.
  const bool stoneBalls = WantStoneBalls, stellation = StellationWanted, subdivision = SubdivisionWanted;
  WantStoneBalls = StellationWanted = SubdivisionWanted = false;
  // TheSubdividedPolyhedron serves as working space here, so its former contents are lost.
  CreateSubdividedPolyhedron(Dd, 0.5, TheSubdividedPolyhedron);
  WantStoneBalls = stoneBalls;
  StellationWanted = stellation;
  SubdivisionWanted = subdivision;
  // Vertices 1 to 20 are used as the dodecahedron's, and 20 + i as the apex over face i.
  for (std::int16_t i = 1; i <= 32; ++i) T.Vertex(i) = TheSubdividedPolyhedron.Vertex(i);
  std::int16_t next = 0;
  for (std::int16_t i = 1; i <= 12; ++i) {
    for (std::int16_t j = 1; j <= 5; ++j) {
      const std::int16_t B = Dd.FaceVertex(i, j), C = Dd.FaceVertex(i, j % 5 + 1);
      const std::int16_t D = static_cast<std::int16_t>(20 + i);
      // An apex k no farther from both ends of the edge than this face's apex D belongs to the
      // face across the edge. k > D accepts an edge from one side only, which gives 30 rhombi.
      const double DST = NormSquare(VectorDiffFcn(Dd.Vertex(C), T.Vertex(D)));
      for (std::int16_t k = 21; k <= 32; ++k) {
        if (NormSquare(VectorDiffFcn(T.Vertex(k), T.Vertex(C))) - DST < 0.001953125 &&
            NormSquare(VectorDiffFcn(T.Vertex(k), T.Vertex(B))) - DST < 0.001953125 && k > D &&
            next < T.ItsNumberOfFaces)
          Make_A_Square(C, D, B, k, T.Face(++next));
      }
    }
  }
  if (next >= 1) {
    const PolygonObject& f1 = T.Face(1);
    // Corners 1 and 3 of a face are dodecahedron vertices, 2 and 4 are apexes. Scaling the apexes
    // by this ratio brings the midpoints of both diagonals together and so flattens the face; sums
    // of length 3.2 and 4.0 would give 0.8.
    const double s =
        Norm(VectorSumFcn(f1.Vertex(1), f1.Vertex(3))) / Norm(VectorSumFcn(f1.Vertex(2), f1.Vertex(4)));
    for (std::int16_t k = 21; k <= 32; ++k) T.Vertex(k) = ScalarTimesVector(s, T.Vertex(k));
  }
  CreateEdgeListAndComputeReverse(T);
  CreateEdgeAdjacencyArray(T);
}

void CreateBuckyBallVertexAndFaceArray() {
  // Each of the 12 icosahedron vertices becomes a pentagon, giving 60 vertices and 12 + 20 faces;
  // 180 counts the 90 edges in both directions.
  MyBuckyBall.ItsNumberOfVertices = 60;
  MyBuckyBall.ItsNumberOfFaces = 32;
  MyBuckyBall.ItsNumberOfEdges = 180;
  RecomputeRegularPolyhedraVertices();
  CreateEdgeListAndComputeReverse(MyIcosahedron);
  CreateEdgeAdjacencyArray(MyIcosahedron);
  CreateTruncatedPolyhedron(MyIcosahedron, AA, MyBuckyBall);
  CreateEdgeListAndComputeReverse(MyBuckyBall);
  CreateEdgeAdjacencyArray(MyBuckyBall);
}

namespace {

// Every face lists vertices of the record and every directed edge has a
// reverse: what the searches of the derived solids must deliver.
bool IsClosedWithinItsRecord(const Polyhedron& P) {
  for (std::int16_t f = 1; f <= P.ItsNumberOfFaces; ++f) {
    if (P.FaceSize(f) < 3) return false;
    for (std::int16_t k = 1; k <= P.FaceSize(f); ++k)
      if (P.FaceVertex(f, k) < 1 || P.FaceVertex(f, k) > P.ItsNumberOfVertices) return false;
  }
  // An edge without a partner is marked by being its own reverse.
  for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e)
    if (P.Reverse(e) == e) return false;
  return P.ItsNumberOfEdges > 0;
}

void CreateDerivedSolids() {
  CreateIcosidodecahedronVertexAndFaceArray();
  CreateTriacontaederVertexAndFaceArray();
  CreateBuckyBallVertexAndFaceArray();
}

}  // namespace

// May be called again: the face tables are built once, and later calls refresh positions and
// radii.
void CreateMyRegularPolyhedra() {
  AllocatePolyhedronRecords();
  RecomputeRegularPolyhedraVertices();
  if (!MyRegularPolyhedraAreCreated) {
    SetSolidFaces();
    CreateDerivedSolids();
    // At a deformation where the icosahedron's or dodecahedron's vertices
    // meet (gg = 0, or a gg that is not a finite number, as a settings file
    // may hold) the searches of the icosidodecahedron and triacontaeder find
    // no faces; they are then built from the regular solids, gg kept.
    if (!IsClosedWithinItsRecord(MyIcosidodecahedron) || !IsClosedWithinItsRecord(MyTriacontaeder)) {
      const double gg = GG;
      GG = 1.0;
      RecomputeRegularPolyhedraVertices();
      CreateDerivedSolids();
      // Only the tabulated solids go back to the kept gg; the derived ones stay in their regular
      // form.
      GG = gg;
      RecomputeRegularPolyhedraVertices();
    }
    MyRegularPolyhedraAreCreated = true;
  }
  ComputeTheRadii(MyRegularPolyhedraAreCreated);
}

// Returns the shared record itself, so changing it changes the built-in solid; null for an
// unlisted name.
Polyhedron* BuiltInPolyhedron(std::int16_t builtInName) {
  switch (builtInName) {
    case ATetrahedron: return &MyTetrahedron;
    case AHexahedron: return &MyHexahedron;
    case AnOctahedron: return &MyOctahedron;
    case ADodecahedron: return &MyDodecahedron;
    case AnIcosahedron: return &MyIcosahedron;
    case ACubeOctahedron: return &MyCubeOctahedron;
    case AnIcosidodecahedron: return &MyIcosidodecahedron;
    case ABuckyball: return &MyBuckyBall;
    case ARhombohedron: return &MyRhombohedron;
    case ARhombicDodecahedron: return &MyRhombicDodecahedron;
    case ATriacontaeder: return &MyTriacontaeder;
    default: return nullptr;
  }
}

void CopyBuiltInPolyhedronToMenuChosen(std::int16_t builtInName) {
  if (Polyhedron* p = BuiltInPolyhedron(builtInName)) MenuChosenPolyhedron = *p;
}

// EdgeAdjacencyArray holds one polyhedron at a time, so it is filled afresh here, after the edge
// list.
bool CreateTruncation(Polyhedron& TheGivenPolyhedron, Polyhedron& TheModifiedPolyhedron) {
  CreateEdgeListAndComputeReverse(TheGivenPolyhedron);
  CreateEdgeAdjacencyArray(TheGivenPolyhedron);
  return CreateTruncatedPolyhedron(TheGivenPolyhedron, AA, TheModifiedPolyhedron);
}

bool CreateEdgeTruncation(Polyhedron& TheGivenPolyhedron, Polyhedron& TheModifiedPolyhedron) {
  CreateEdgeListAndComputeReverse(TheGivenPolyhedron);
  CreateEdgeAdjacencyArray(TheGivenPolyhedron);
  return CreateEdgeTruncatedPolyhedron(TheGivenPolyhedron, HH, TheModifiedPolyhedron);
}

void CreateTruncation() { CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron); }
void CreateEdgeTruncation() { CreateEdgeTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron); }

void CreateSubdivision() { CreateSubdividedPolyhedron(MenuChosenPolyhedron, BB, TheSubdividedPolyhedron); }

namespace {

// The position (1-based) of vertex VNr in face FNr of PL; 0 when absent, the
// last position when it occurs twice.
std::int16_t VertexIsInFaceOfPolyhedronWithNumber(std::int16_t VNr, std::int16_t FNr, const Polyhedron& PL) {
  std::int16_t at = 0;
  for (std::int16_t k = 1; k <= PL.FaceSize(FNr); ++k)
    if (PL.FaceVertex(FNr, k) == VNr) at = k;
  return at;
}

// Every face has B vertices and every vertex ring C edges.
bool IsUniform(const Polyhedron& P, std::int16_t B, std::int16_t C) {
  for (std::int16_t f = 1; f <= P.ItsNumberOfFaces; ++f)
    if (P.FaceSize(f) != B) return false;
  // Reads the shared array, which must have been filled for P beforehand; entry 0 is the number of
  // edges at v.
  for (std::int16_t v = 1; v <= P.ItsNumberOfVertices; ++v)
    if (EdgeAdjacencyArray[v][0] != C) return false;
  return true;
}

}  // namespace

// Every face is shrunk by Ratio and twisted about its centre, each directed edge adds a triangle
// and each vertex a face with C corners. P must have faces of equal size and vertices of equal
// degree, and be a different record from Q, which is written while P is read. Returns false
// silently when P is empty or Q has no storage, and with a message when shape or size does not
// fit.
bool Snub_Polyhedron(Polyhedron& P, double Ratio, Polyhedron& Q) {
  WantsToSeeAnaglyphDemo = false;
  if (P.ItsNumberOfFaces < 1 || P.ItsNumberOfVertices < 1 || Q.ItsVertices == nullptr) return false;
  const std::int16_t B = P.FaceSize(1);
  CreateEdgeListAndComputeReverse(P);
  CreateEdgeAdjacencyArray(P);
  const std::int16_t C = EdgeAdjacencyArray[1][0];
  // Computed as long and tested before narrowing to 16 bits. For a cube B = 4 and C = 3: 24
  // vertices, 6 + 24 + 8 = 38 faces and 24 + 72 + 24 = 120 directed edges.
  const long nv = static_cast<long>(P.ItsNumberOfFaces) * B;
  const long nf = static_cast<long>(P.ItsNumberOfFaces) + P.ItsNumberOfEdges + P.ItsNumberOfVertices;
  // Directed edges of Q: B per turned face, 3 per edge triangle, C per vertex face.
  const long ne = nv + 3L * P.ItsNumberOfEdges + static_cast<long>(C) * P.ItsNumberOfVertices;
  if (B < 3 || C < 3 || B > MaxVerticesInPolygon || C > MaxVerticesInPolygon || !IsUniform(P, B, C) ||
      nv > MaxVerticesInPolyhedron || nf > MaxFacesInPolyhedron || ne > MaxEdgesInPolyhedron) {
    TellUserOncePerCommand(kTooLargePolyhedronMessage);
    return false;
  }
  Q.ItsNumberOfVertices = static_cast<std::int16_t>(nv);
  Q.ItsNumberOfFaces = static_cast<std::int16_t>(nf);
  const double R = Ratio * Distance3D(PolygonCG(P.Face(1)), P.Face(1).Vertex(1));
  const double twoPi = 2.0 * 3.1415926535898;
  // The turned faces for the twist multiplier T (positions only).
  const auto turnFaces = [&](double T) {
    const double phi = EE * kDegreesToRadians * T;
    for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i) {
      const vector G = PolygonCG(P.Face(i));
      const vector Tv = P.Face(i).Vertex(1);
      // u1 is a quarter turn from the first corner around G and u2 points towards that corner, so
      // phi = 0 means no twist. Corner j of face i becomes vertex (i - 1) * B + j: with B = 4,
      // corner 2 of face 3 is 10.
      vector u1 = CrossFcn(G, Tv);
      Normalize(u1);
      vector u2 = CrossFcn(u1, G);
      Normalize(u2);
      for (std::int16_t j = 1; j <= B; ++j) {
        const double theta = twoPi * (j - 1) / B + phi;
        Q.Vertex((i - 1) * B + j) =
            VectorSumFcn(G, VectorSumFcn(ScalarTimesVector(R * std::cos(theta), u2), ScalarTimesVector(R * std::sin(theta), u1)));
      }
    }
  };
  for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i) {
    Q.Face(i).ItsNumberOfPolygonVertices = B;
    for (std::int16_t j = 1; j <= B; ++j) Q.FaceVertex(i, j) = static_cast<std::int16_t>((i - 1) * B + j);
  }
  turnFaces(1.0);
  std::int16_t next = P.ItsNumberOfFaces;
  std::int16_t test[3] = {1, 1, 1};  // c, b, d
  for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i)
    for (std::int16_t j = 1; j <= B; ++j) {
      const std::int16_t b = Q.FaceVertex(i, j), c = Q.FaceVertex(i, j % B + 1);
      const std::int16_t o1 = P.FaceVertex(i, j), o2 = P.FaceVertex(i, j % B + 1);
      // Face k is the one across the edge o1-o2, and d its corner at o2. The same edge met from k
      // gives a second triangle, and the two fill the gap between the turned faces.
      for (std::int16_t k = 1; k <= P.ItsNumberOfFaces; ++k) {
        if (k == i || VertexIsInFaceOfPolyhedronWithNumber(o1, k, P) == 0) continue;
        const std::int16_t at = VertexIsInFaceOfPolyhedronWithNumber(o2, k, P);
        if (at == 0 || next >= nf) continue;
        const std::int16_t d = Q.FaceVertex(k, at);
        if (i == 1 && j == 1) {
          test[0] = c;
          test[1] = b;
          test[2] = d;
        }
        ++next;
        Q.Face(next).ItsNumberOfPolygonVertices = 3;
        Q.FaceVertex(next, 1) = c;
        Q.FaceVertex(next, 2) = b;
        Q.FaceVertex(next, 3) = d;
      }
    }
  for (std::int16_t v = 1; v <= P.ItsNumberOfVertices && next < nf; ++v) {
    ++next;
    Q.Face(next).ItsNumberOfPolygonVertices = C;
    for (std::int16_t j = 1; j <= C; ++j) {
      // The ring of edges around v names the faces in order, and each contributes its corner at v.
      // The lower bound of 1 keeps the index valid if v is not found.
      const std::int16_t f = P.EdgeFace(EdgeAdjacencyArray[v][j]);
      Q.FaceVertex(next, j) = Q.FaceVertex(f, std::max<std::int16_t>(1, VertexIsInFaceOfPolyhedronWithNumber(v, f, P)));
    }
  }
  Q.ItsNumberOfFaces = next;
  double multiplier = 1.0;
  if (ModifiedTruncationWanted) {
    const auto makeIsoceles = [&](double T) {
      turnFaces(std::fabs(T));
      const vector &c = Q.Vertex(test[0]), &b = Q.Vertex(test[1]), &d = Q.Vertex(test[2]);
      // The side b-c keeps its length under turning, so only b-d changes, and the difference is
      // zero when both are equal.
      return Distance3D(b, c) - Distance3D(b, d);
    };
    double root = 1.0, value = 0.0;
    // With FF = 0 the root is looked for between 0.8 and 1.5, with FF = 0.5 between 0.4 and 0.75.
    if (ImprovedRegulaFalsi(makeIsoceles, (1.0 - FF) * 0.8, (1.0 - FF) * 1.5, 2.384185791015625e-07, root, value, false)) {
      multiplier = root;
      // Each trial overwrites Q's positions, so they are made once more for the root.
      makeIsoceles(root);
    } else {
      multiplier = 1.0;
      makeIsoceles(1.0);
    }
    // The multiplier is passed on through the shared BB, which CreateSubdivision also reads.
    BB = multiplier;
  }
  CreateEdgeListAndComputeReverse(Q);
  Q.ItsCircumRadius = RegularCircumRad(Q, false);
  Q.ItsInscribedRadius = RegularInscribedRad(Q, false);
  return true;
}

// 3006 and numbers outside 3001 to 3012 fall back to 3005.
std::int16_t BuiltInPolyhedronForName(std::int16_t name) {
  if ((name >= 3001 && name <= 3005) || (name >= 3007 && name <= 3012)) return name;
  return 3005;
}
