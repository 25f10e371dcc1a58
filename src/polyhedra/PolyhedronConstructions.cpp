// Truncation, edge truncation, dual, subdivision and projection.
#include "polyhedra/PolyhedronConstructions.h"

#include <cmath>
#include <limits>

#include "math/CoreMessages.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"

namespace {

// Edges shorter than this (a truncation at its clamp limits) get no dual edge.
constexpr double kShortEdge = 0.001953125;

// Truncation passes half the polygon capacity, 5, because it doubles the corners of each face: a
// pentagon becomes a decagon, which just fills the 10 entries.
bool FacesFit(const Polyhedron& P, std::int16_t largest) {
  for (std::int16_t f = 1; f <= P.ItsNumberOfFaces; ++f)
    if (P.FaceSize(f) > largest) return false;
  return true;
}

// The edge ring of P (current in EdgeAdjacencyArray) gives faces of at most
// MaxVerticesInPolygon vertices.
bool RingsFit(const Polyhedron& P) {
  // A ring can hold 12 edges but a polygon only 10 corners. A vertex with 11 edges is therefore
  // valid in P, yet cannot be turned into a face.
  for (std::int16_t v = 1; v <= P.ItsNumberOfVertices; ++v)
    if (EdgeAdjacencyArray[v][0] > MaxVerticesInPolygon) return false;
  return true;
}

// The arguments are long so that products such as 3L * edges are compared before they are narrowed
// to 16 bits. A dodecahedron with 60 directed edges truncates to 60 vertices, 32 faces and 180
// edges, which fits.
bool Fits(long vertices, long faces, long edges) {
  return vertices <= MaxVerticesInPolyhedron && faces <= MaxFacesInPolyhedron && edges <= MaxEdgesInPolyhedron;
}

// Returns false so that a caller can report and leave in one statement. The callers do this before
// they write to the result, which keeps its previous contents.
bool Refuse() {
  TellUserOncePerCommand(kTooLargePolyhedronMessage);
  return false;
}

// The table is indexed by old vertex (up to 60) and old face (up to 20). The new solid has one
// vertex for each corner of a face, as many as P has directed edges, so that count is held to the
// vertex capacity. An icosidodecahedron with its 32 faces is refused.
bool EdgeTruncationTableHolds(const Polyhedron& P) {
  return P.ItsNumberOfVertices <= OldVertexInOldFace2NewVertex.High &&
         P.ItsNumberOfFaces <= OldVertexInOldFace2NewVertex[1].High && P.ItsNumberOfEdges <= MaxVerticesInPolyhedron;
}

// Derived solids can have vertices at different distances and faces of different kinds, so the
// radii are searched over all of them, not taken from the first vertex and face.
void StoreRadii(Polyhedron& Q) {
  Q.ItsCircumRadius = RegularCircumRad(Q, false);
  Q.ItsInscribedRadius = RegularInscribedRad(Q, false);
}

// Takes its argument by value: the stored vertex keeps its length and only the copy is normalized.
vector Unit(vector v) {
  Normalize(v);
  return v;
}

}  // namespace

// Sets AA so that cut faces come out regular. On an edge of length 1 the part left is 2*AA - 1 and
// each cut takes 1 - AA. Triangles with 2/3 keep 1/3 and lose 1/3 at each end; a cube keeps
// 0.4142, and its corner cut is 0.2929 * sqrt(2) = 0.4142 too.
void GetStandardTruncationParameters() {
  GG = 1.0;
  if (ThePolyhedronName == AHexahedron)
    AA = std::sqrt(2.0) * 0.5;
  else if (ThePolyhedronName == ADodecahedron)
    AA = 0.723606995;
  else
    AA = 2.0 / 3.0;
}

// ------------------------------------------------------------- truncation

void CreateTruncatedPolyhedronVertexArray(const Polyhedron& P, double TruncationParameter, Polyhedron& TruncP) {
  double t = TruncationParameter;
  // The limits keep the new points apart. At exactly 0.5 the two points on an edge would coincide,
  // and at 1 all points around a corner would fall together; at 0.50001 they are still 0.00002 of
  // the edge length apart.
  if (t < 0.50001) t = 0.50001;
  if (t > 0.99999) t = 0.99999;
  // The count is read from TruncP, so the caller has to set ItsNumberOfVertices first. New vertex
  // i lies on directed edge i near its source, and the face routine uses edge numbers as vertex
  // numbers for that reason.
  const std::int16_t count = std::min(TruncP.ItsNumberOfVertices, P.ItsNumberOfEdges);
  for (std::int16_t i = 1; i <= count; ++i)
    TruncP.Vertex(i) = ConvexCombination(t, P.Vertex(P.EdgeSource(i)), P.Vertex(P.EdgeTarget(i)));
  if (count < 1 || !ModifiedTruncationWanted) return;
  // The modified forms belong to the cuboctahedron and icosidodecahedron
  // themselves (faces 13 .. 32 are the icosidodecahedron's triangles).
  if (ThePolyhedronName == ACubeOctahedron && P.ItsVertices == MyCubeOctahedron.ItsVertices) {
    // Turns the cut rectangles into squares. At a corner (1,1,0) with a cut fraction r, the sides
    // are 2r and 1.414r; s is then 0.2071 * 1.414r = 0.293r, and moving each nonzero coordinate
    // towards 0 by s shortens the long side to 1.414r. The other side keeps its length.
    const double s = (std::sqrt(0.5) - 0.5) * Distance3D(P.Vertex(P.EdgeSource(1)), TruncP.Vertex(1));
    for (std::int16_t i = 1; i <= count; ++i) {
      vector& w = TruncP.Vertex(i);
      w = VectorDiffFcn(w, ScalarTimesVector(s, vector{static_cast<double>(Sgn(w.X)), static_cast<double>(Sgn(w.Y)),
                                                       static_cast<double>(Sgn(w.Z))}));
    }
  } else if (ThePolyhedronName == AnIcosidodecahedron && P.ItsVertices == MyIcosidodecahedron.ItsVertices &&
             P.ItsNumberOfFaces >= 32) {
    // D is the cosine of the angle between the axis of triangle 13 and its first corner. It serves
    // for all twenty triangles, which relies on their being congruent and equally placed about the
    // origin.
    const vector N = PolygonNormal(P.Face(13));
    const double D = DotProd(N, Unit(P.Face(13).Vertex(1)));
    for (std::int16_t k = 13; k <= 32; ++k) {
      const vector n = PolygonNormal(P.Face(k));
      for (std::int16_t i = 1; i <= count; ++i)
        if (DotProd(n, Unit(TruncP.Vertex(i))) >= D)
          TruncP.Vertex(i) = VectorDiffFcn(TruncP.Vertex(i), ScalarTimesVector((1.0 - AA) * 0.5, n));
    }
  }
}

// Relies on P's edges being numbered face by face in corner order, so that the running e is the
// edge leaving corner k of face j. A triangle with edges 1 to 3 becomes 1, Reverse(1), 2,
// Reverse(2), 3, Reverse(3). A dual from CreateDualVerticesAndEdgesAndFaces numbers its edges
// differently and needs its list rebuilt first.
void CreateTruncatedPolyhedronFaceArray(const Polyhedron& P, Polyhedron& TruncP) {
  std::int16_t e = 1;
  for (std::int16_t j = 1; j <= P.ItsNumberOfFaces; ++j) {
    const std::int16_t n = P.FaceSize(j);
    TruncP.Face(j).ItsNumberOfPolygonVertices = static_cast<std::int16_t>(2 * n);
    for (std::int16_t k = 1; k <= n; ++k, ++e) {
      TruncP.FaceVertex(j, 2 * k - 1) = e;
      TruncP.FaceVertex(j, 2 * k) = P.Reverse(e);
    }
  }
  // Each old vertex gives one more face, numbered after the old faces. The ring lists the edges
  // leaving v counter-clockwise, and their new vertices lie next to v, so the face has the right
  // orientation without sorting.
  for (std::int16_t v = 1; v <= P.ItsNumberOfVertices; ++v) {
    const std::int16_t f = static_cast<std::int16_t>(P.ItsNumberOfFaces + v);
    const std::int16_t c = EdgeAdjacencyArray[v][0];
    TruncP.Face(f).ItsNumberOfPolygonVertices = c;
    for (std::int16_t k = 1; k <= c; ++k) TruncP.FaceVertex(f, k) = EdgeAdjacencyArray[v][k];
  }
}

// Needs P's edges and reverses, and EdgeAdjacencyArray filled for P and not for some other solid.
// TruncP must have arrays of its own, since P's vertices are still read while the new ones are
// written. On refusal TruncP is unchanged.
bool CreateTruncatedPolyhedron(const Polyhedron& P, double TruncationParameter, Polyhedron& TruncP) {
  if (!Fits(P.ItsNumberOfEdges, P.ItsNumberOfFaces + P.ItsNumberOfVertices, 3L * P.ItsNumberOfEdges) ||
      !FacesFit(P, MaxVerticesInPolygon / 2) || !RingsFit(P))
    return Refuse();
  TruncP.ItsNumberOfVertices = P.ItsNumberOfEdges;
  TruncP.ItsNumberOfFaces = static_cast<std::int16_t>(P.ItsNumberOfFaces + P.ItsNumberOfVertices);
  CreateTruncatedPolyhedronVertexArray(P, TruncationParameter, TruncP);
  CreateTruncatedPolyhedronFaceArray(P, TruncP);
  CreateEdgeListAndComputeReverse(TruncP);
  StoreRadii(TruncP);
  return true;
}

// -------------------------------------------------------- edge truncation

void CreateEdgeTruncatedPolyhedronVertexArray(const Polyhedron& P, double TruncationParameter, Polyhedron& TruncP) {
  if (!EdgeTruncationTableHolds(P)) return;
  double t = TruncationParameter;
  // Near 1 the copies of a vertex would merge at the old corner, and near 0 the corners of a face
  // would merge at its centre. The limits keep both from happening completely.
  if (t < 0.0001) t = 0.0001;
  if (t > 0.99999) t = 0.99999;
  // Each face gets its own shrunken copy of its corners, pulled towards its centre. The table
  // records which new vertex is the copy of v in face i, which is how the face routine finds it
  // again.
  std::int16_t count = 0;
  for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i) {
    const vector c = PolygonCG(P.Face(i));
    for (std::int16_t j = 1; j <= P.FaceSize(i); ++j) {
      const std::int16_t v = P.FaceVertex(i, j);
      ++count;
      TruncP.Vertex(count) = ConvexCombination(t, P.Vertex(v), c);
      OldVertexInOldFace2NewVertex[v][i] = count;
    }
  }
  TruncP.ItsNumberOfVertices = count;
}

// Builds three groups in a fixed order: the shrunken faces, one face for each old vertex, one
// quadrilateral for each geometric edge. EdgeLengthDifference counts on a quadrilateral being
// last. The table must have been filled for this same P.
void CreateEdgeTruncatedPolyhedronFaceArray(const Polyhedron& P, Polyhedron& TruncP) {
  auto copy = [](std::int16_t v, std::int16_t f) { return OldVertexInOldFace2NewVertex[v][f]; };
  for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i) {
    const std::int16_t n = P.FaceSize(i);
    TruncP.Face(i).ItsNumberOfPolygonVertices = n;
    for (std::int16_t j = 1; j <= n; ++j) TruncP.FaceVertex(i, j) = copy(P.FaceVertex(i, j), i);
  }
  for (std::int16_t v = 1; v <= P.ItsNumberOfVertices; ++v) {
    const std::int16_t f = static_cast<std::int16_t>(P.ItsNumberOfFaces + v);
    const std::int16_t c = EdgeAdjacencyArray[v][0];
    TruncP.Face(f).ItsNumberOfPolygonVertices = c;
    for (std::int16_t k = 1; k <= c; ++k) TruncP.FaceVertex(f, k) = copy(v, P.EdgeFace(EdgeAdjacencyArray[v][k]));
  }
  std::int16_t next = static_cast<std::int16_t>(P.ItsNumberOfFaces + P.ItsNumberOfVertices);
  for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e) {
    // Each geometric edge occurs as two directed ones; taking only the lower number of the pair
    // gives one quadrilateral, not two.
    if (!(e < P.Reverse(e))) continue;
    const std::int16_t b = P.EdgeSource(e), c = P.EdgeTarget(e);
    const std::int16_t f = P.EdgeFace(e), g = P.EdgeFace(P.Reverse(e));
    ++next;
    // In the shrunken face f the edge runs from b to c, so the quadrilateral has to run from c to
    // b along that side. This opposite direction is what lets the edge list pair the two as
    // reverses.
    Make_A_Square(copy(b, g), copy(c, g), copy(c, f), copy(b, f), TruncP.Face(next));
  }
  TruncP.ItsNumberOfFaces = next;
}

// A cube with 24 directed edges gives 24 vertices, 6 + 8 + 12 = 26 faces and 4 * 24 = 96 directed
// edges. The edge capacity of 552 thus allows a P of at most 138 directed edges.
bool CreateEdgeTruncatedPolyhedron(const Polyhedron& P, double TruncationParameter, Polyhedron& TruncP) {
  if (!EdgeTruncationTableHolds(P) ||
      !Fits(P.ItsNumberOfEdges, P.ItsNumberOfFaces + P.ItsNumberOfVertices + P.ItsNumberOfEdges / 2,
            4L * P.ItsNumberOfEdges) ||
      !RingsFit(P))
    return Refuse();
  CreateEdgeTruncatedPolyhedronVertexArray(P, TruncationParameter, TruncP);
  CreateEdgeTruncatedPolyhedronFaceArray(P, TruncP);
  CreateEdgeListAndComputeReverse(TruncP);
  StoreRadii(TruncP);
  return true;
}

// Compares the squares of two neighbouring sides of the last quadrilateral: the side along the old
// edge less the side across it. Zero means they are equal. Each call overwrites
// TheDerivedPolyhedron and needs the ring of MenuChosenPolyhedron; a refused construction gives a
// NaN, which callers have to expect.
double EdgeLengthDifference(double S) {
  if (!CreateEdgeTruncatedPolyhedron(MenuChosenPolyhedron, S, TheDerivedPolyhedron))
    return std::numeric_limits<double>::quiet_NaN();
  const PolygonObject& last = TheDerivedPolyhedron.Face(TheDerivedPolyhedron.ItsNumberOfFaces);
  const vector &V1 = last.Vertex(1), &V2 = last.Vertex(2), &V3 = last.Vertex(3);
  return NormSquare(VectorDiffFcn(V1, V2)) - NormSquare(VectorDiffFcn(V3, V2));
}

// ------------------------------------------------------------------- dual

void CreateDual(Polyhedron& P, Polyhedron& D) {
  // The edges are rebuilt for the buckyball too, although its D is then left as it was. The dual
  // needs them for its ring, its edges and its reverses.
  CreateEdgeListAndComputeReverse(P);
  if (ThePolyhedronName != ABuckyball) CreateDualVerticesAndEdgesAndFaces(P, D);
}

bool CreateDualVerticesAndEdgesAndFaces(Polyhedron& P, Polyhedron& D) {
  // The ring depends on P alone; it is built first to see that the dual's
  // faces fit.
  CreateEdgeAdjacencyArray(P);
  if (!Fits(P.ItsNumberOfFaces, P.ItsNumberOfVertices, P.ItsNumberOfEdges) || !RingsFit(P)) return Refuse();
  // The squared length of vertex 1 sets the sphere for the polar points: a face at distance h
  // gives a point at RA2 / h. For a cube with corners at 1, RA2 is 3 and the face centre (1,0,0)
  // gives (3,0,0). A face plane through the origin would divide by zero.
  const double RA2 = NormSquare(P.Vertex(1));
  const bool atFaceCentres = ThePolyhedronName == ARhombicDodecahedron || ThePolyhedronName == ATriacontaeder;
  const bool polarOfCentre = !(SubdivisionWanted || SnubPolyhedraWanted || AnimationInProgress);
  for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i) {
    const vector G = PolygonCG(P.Face(i));
    if (atFaceCentres) {
      DualVertices[i] = G;
    } else if (polarOfCentre) {
      DualVertices[i] = ScalarTimesVector(RA2 / NormSquare(G), G);
    } else {
      // While a solid is altered or animated, a face's centre need not lie on the perpendicular
      // from the origin. The normal with the plane distance G . n still gives the exact polar
      // point.
      const vector n = PolygonNormal(P.Face(i));
      DualVertices[i] = ScalarTimesVector(RA2 / DotProd(G, n), n);
    }
  }
  D.ItsNumberOfVertices = P.ItsNumberOfFaces;
  for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i) D.Vertex(i) = DualVertices[i];
  for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i)
    for (std::int16_t k = 1; k <= P.ItsNumberOfFaces; ++k) DualEdgeMat[i][k] = false;
  D.ItsNumberOfEdges = P.ItsNumberOfEdges;
  for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e) {
    const std::int16_t f = P.EdgeFace(e), g = P.EdgeFace(P.Reverse(e));
    DualEdgeMat[f][g] = true;
    // Going counter-clockwise around the source of e leads from the face on its right, g, to the
    // one on its left, f. The dual edge takes the same number, so P's reverse pairs can be copied
    // unchanged.
    D.SetEdge(e, g, f, P.EdgeSource(e));
    D.Reverse(e) = P.Reverse(e);
  }
  if (TruncationWanted || EdgeTruncationWanted || AnimationInProgress) {
    // A truncation at its limits leaves edges of almost no length, whose dual edges would be
    // superfluous lines. Both directions are cleared, as each has its own pass; only the matrix
    // changes, and D's edge list stays complete.
    for (std::int16_t e = 1; e <= P.ItsNumberOfEdges; ++e)
      if (Distance3D(P.Vertex(P.EdgeSource(e)), P.Vertex(P.EdgeTarget(e))) < kShortEdge)
        DualEdgeMat[P.EdgeFace(e)][P.EdgeFace(P.Reverse(e))] = false;
  }
  D.ItsNumberOfFaces = P.ItsNumberOfVertices;
  for (std::int16_t v = 1; v <= P.ItsNumberOfVertices; ++v) {
    const std::int16_t c = EdgeAdjacencyArray[v][0];
    D.Face(v).ItsNumberOfPolygonVertices = c;
    for (std::int16_t j = 1; j <= c; ++j) D.FaceVertex(v, j) = P.EdgeFace(EdgeAdjacencyArray[v][j]);
  }
  StoreRadii(D);
  if (ThePolyhedronName == ARhombohedron || ThePolyhedronName == ARhombicDodecahedron ||
      ThePolyhedronName == ATriacontaeder) {
    // Enlarges the dual until its nearest face is as far out as P's farthest vertex: radii of 1.5
    // and 0.5 give k = 3. Both radii scale by the same k, so they need no new search. DualVertices
    // keeps the unscaled points.
    const double k = P.ItsCircumRadius / D.ItsInscribedRadius;
    for (std::int16_t i = 1; i <= D.ItsNumberOfVertices; ++i) D.Vertex(i) = ScalarTimesVector(k, D.Vertex(i));
    D.ItsCircumRadius *= k;
    D.ItsInscribedRadius *= k;
  }
  return true;
}

// ------------------------------------------------ subdivision, stellation

bool CreateSubdividedPolyhedron(const Polyhedron& P, double SubdivParameter, Polyhedron& SubdivP) {
  // Each directed edge yields one triangle: a cube gives 8 + 6 = 14 vertices, 24 faces and 72
  // directed edges. The edge capacity allows a P of at most 552 / 3 = 184 directed edges.
  if (!Fits(P.ItsNumberOfVertices + P.ItsNumberOfFaces, P.ItsNumberOfEdges, 3L * P.ItsNumberOfEdges))
    return Refuse();
  Polyhedron& S = SubdivP;
  S.ItsNumberOfVertices = static_cast<std::int16_t>(P.ItsNumberOfVertices + P.ItsNumberOfFaces);
  S.ItsNumberOfFaces = P.ItsNumberOfEdges;
  S.ItsNumberOfEdges = static_cast<std::int16_t>(3 * P.ItsNumberOfEdges);
  double TheScaleFactor = 0.7;
  if (ThePolyhedronName == ATetrahedron)
    TheScaleFactor = 1.0;
  else if (ThePolyhedronName == AnIcosahedron)
    TheScaleFactor = 0.45;
  for (std::int16_t v = 1; v <= P.ItsNumberOfVertices; ++v)
    S.Vertex(v) = StellationWanted ? ScalarTimesVector(TheScaleFactor, P.Vertex(v)) : P.Vertex(v);
  // When set, the new centre points are moved out to the sphere through vertex 1, which overrides
  // the height given by SubdivParameter. WantStoneBalls is enough by itself; the other route needs
  // both triangulation switches and one of the three solids.
  const bool SFlag = WantStoneBalls || (SubdivisionWanted && FurtherTriangulationWanted &&
                                        (ThePolyhedronName == ABuckyball || ThePolyhedronName == AHexahedron ||
                                         ThePolyhedronName == ADodecahedron));
  double L_Fin = 0.0;
  if (SFlag) {
    // Measured on S and not on P, so that a stellation's scale factor is already included. The
    // next line changes the global BB as a side effect: for a plain cube with corners at 1 it
    // becomes 1.732 - 1 = 0.732.
    L_Fin = Norm(S.Vertex(1));
    BB = L_Fin - Norm(PolygonCG(P.Face(1)));
  }
  for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i) {
    // The parameter moves the point along the face normal, so a negative one puts it below the
    // face. The scaling has to come before the move to the sphere, or it would pull the point off
    // again.
    vector A = VectorSumFcn(PolygonCG(P.Face(i)), ScalarTimesVector(SubdivParameter, PolygonNormal(P.Face(i))));
    if (StellationWanted) A = ScalarTimesVector(TheScaleFactor, A);
    if (SFlag) A = ScalarTimesVector(L_Fin / Norm(A), A);
    S.Vertex(P.ItsNumberOfVertices + i) = A;
  }
  std::int16_t next = 1;
  for (std::int16_t i = 1; i <= P.ItsNumberOfFaces; ++i) {
    const std::int16_t n = P.FaceSize(i);
    const std::int16_t apex = static_cast<std::int16_t>(P.ItsNumberOfVertices + i);
    // k % n + 1 wraps the last corner to the first: with n = 4, k = 4 gives 1. The order next
    // corner, centre point, corner keeps the triangle counter-clockwise and makes the old edge its
    // last side.
    for (std::int16_t k = 1; k <= n; ++k, ++next)
      Make_A_Triangle(P.FaceVertex(i, k % n + 1), apex, P.FaceVertex(i, k), S.Face(next));
  }
  CreateEdgeListAndComputeReverse(S);
  StoreRadii(S);
  return true;
}

// ------------------------------------------------------------- projection

void ProjectPolyhedronFromComovingAB(double AX, double AY, double A, const Polyhedron& APolyhedron,
                                     Polyhedron& ProjectPolyA, vector& ACenter) {
  // Places the eye at distance A before the image plane's centre, shifted by AX and AY along the
  // plane's own axes, so that it moves with the view.
  ACenter = VectorSumFcn(LinearTripleCombination(AX, AY, -A, ImagePlaneXDirection, ImagePlaneYDirection,
                                                 ViewDirection),
                         ImagePlaneCenter);
  // The point where the line from the centre through a translated vertex
  // meets the plane through the origin across the view, in object
  // coordinates.
  auto ProjectPoint2Plane = [](const vector& AC, const vector& PT) {
    const vector X = VectorSumFcn(PT, PreRenderingTranslation);
    const vector d = VectorDiffFcn(X, AC);
    const double rho = DotProd(AC, ViewDirection);
    // The point AC + s * d lies in the plane when s = -rho / delta. With rho = -10 and delta = 15,
    // s is 2/3 of the way to the vertex. A line parallel to the plane has delta = 0 and no such
    // point.
    const double delta = DotProd(d, ViewDirection);
    return VectorDiffFcn(VectorDiffFcn(AC, ScalarTimesVector(rho / delta, d)), PreRenderingTranslation);
  };
  // A record without a vertex list is skipped, and the call then only delivers the centre.
  // Otherwise that list has to be separate from APolyhedron's, because the projected points are
  // written into it.
  if (ProjectPolyA.ItsVertices != nullptr) {
    ProjectPolyA.ItsNumberOfVertices = APolyhedron.ItsNumberOfVertices;
    for (std::int16_t i = 1; i <= APolyhedron.ItsNumberOfVertices; ++i)
      ProjectPolyA.Vertex(i) = ProjectPoint2Plane(ACenter, APolyhedron.Vertex(i));
    ProjectPolyA.ItsNumberOfFaces = APolyhedron.ItsNumberOfFaces;
    ProjectPolyA.ItsNumberOfEdges = APolyhedron.ItsNumberOfEdges;
    // Faces, edges and reverses are shared with APolyhedron, not copied. The faces still point at
    // the original vertex list, so Face(f).Vertex(k) gives the unprojected position; projected
    // ones come from Vertex(FaceVertex(f, k)). The radii are not updated.
    ProjectPolyA.ItsFaces = APolyhedron.ItsFaces;
    ProjectPolyA.ItsEdges = APolyhedron.ItsEdges;
    ProjectPolyA.ItsReverse = APolyhedron.ItsReverse;
  }
  // Done last, because the projection above needs the centre in translated coordinates. The caller
  // receives it in object coordinates, like the projected vertices.
  ACenter = VectorDiffFcn(ACenter, PreRenderingTranslation);
}
