// Polyhedron records, edge lists, edge rings, radii and the face sort.
#include "polyhedra/PolyhedraData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"
#include "shell/Startup.h"
#include "toolbox/Windows.h"

// Gives polyhedra their storage and derives from their face lists what is needed to walk, measure
// and order them. The arrays must exist before the Make_A_ helpers fill faces.
// CreateEdgeListAndComputeReverse then turns the faces into directed edges linked to their
// opposites, and CreateEdgeAdjacencyArray follows those links round each vertex, so it has to run
// second, and both again when faces change. The rings go into one shared EdgeAdjacencyArray, which
// the next polyhedron overwrites. QSortPoly works apart from the records, on the shared Key and
// Height arrays.
void InitializePolygon(PolygonObject& APolygon) {
  APolygon.ItsVertices = new (std::nothrow) PolygonVertexList{};
}

namespace {

// The arrays last allocated for TheCopiedPolyhedron. The demonstration's
// projection points the copy's faces, edges and reverses at the projected
// record's, so the copy's own arrays are kept here to be released.
Polyhedron CopiedPolyhedronArrays;

// The faces' ItsPolyhedronVertices is a borrowed pointer, so the vertex array is freed once,
// through P itself. Clearing P at the end makes a second release do nothing.
void ReleasePolyhedronArrays(Polyhedron& P) {
  if (P.ItsFaces != nullptr)
    for (std::int16_t f = 1; f <= MaxFacesInPolyhedron; ++f) delete (*P.ItsFaces)[f].ItsVertices;
  // Entry 1 holds the start of the single block of cells, so it must still point there when the
  // block is freed.
  if (P.ItsEdges != nullptr) delete[] (*P.ItsEdges)[1];
  delete P.ItsVertices;
  delete P.ItsEdges;
  delete P.ItsFaces;
  delete P.ItsReverse;
  P = Polyhedron{};
}

}  // namespace

bool InitializePolyhedron(Polyhedron& APolyhedron) {
  if (&APolyhedron == &TheCopiedPolyhedron) {
    // The old arrays are released through the kept record because the copy's own pointers may by
    // now belong to another polyhedron.
    ReleasePolyhedronArrays(CopiedPolyhedronArrays);
    APolyhedron = Polyhedron{};
  }
  const bool ok = AllocatePolyhedronArrays(APolyhedron);
  // Stored even when the allocation failed, so that the next call frees whatever was obtained.
  if (&APolyhedron == &TheCopiedPolyhedron) CopiedPolyhedronArrays = APolyhedron;
  return ok;
}

bool AllocatePolyhedronArrays(Polyhedron& APolyhedron) {
  APolyhedron.ItsVertices = new (std::nothrow) PolyhedronVertexList{};
  APolyhedron.ItsEdges = new (std::nothrow) EdgeList{};
  APolyhedron.ItsFaces = new (std::nothrow) PolygonList{};
  APolyhedron.ItsReverse = new (std::nothrow) ReversingArray{};
  // The 552 edge cells in one block; each edge reference points into it.
  auto* cells = new (std::nothrow) EdgeStructure[MaxEdgesInPolyhedron]{};
  if (APolyhedron.ItsVertices == nullptr || APolyhedron.ItsEdges == nullptr || APolyhedron.ItsFaces == nullptr ||
      APolyhedron.ItsReverse == nullptr || cells == nullptr)
    return false;
  for (std::int16_t e = 1; e <= MaxEdgesInPolyhedron; ++e) (*APolyhedron.ItsEdges)[e] = &cells[e - 1];
  for (std::int16_t f = 1; f <= MaxFacesInPolyhedron; ++f) {
    PolygonObject& face = (*APolyhedron.ItsFaces)[f];
    InitializePolygon(face);
    if (face.ItsVertices == nullptr) return false;
    face.ItsPolyhedronVertices = APolyhedron.ItsVertices;
  }
  return true;
}

void InitializePolyhedraDataStructures() {
  SavedWantsAnaglyphStereo = false;
  SavedBackground = 0;
  SavedWantsColorView = true;
  MyRegularPolyhedraAreCreated = false;
  AllocatePolyhedronRecords();
}

void AllocatePolyhedronRecords() {
  Polyhedron* const records[] = {&MenuChosenPolyhedron, &TheDerivedPolyhedron, &TheSubdividedPolyhedron,
                                 &TheDualPolyhedron,     &MyTetrahedron,        &MyHexahedron,
                                 &MyOctahedron,          &MyDodecahedron,       &MyIcosahedron,
                                 &MyCubeOctahedron,      &MyIcosidodecahedron,  &MyTriacontaeder,
                                 &MyBuckyBall,           &MyRhombicDodecahedron, &MyRhombicDodecahedronCube,
                                 &MyRhombohedron};
  for (Polyhedron* p : records) {
    if (p->ItsVertices != nullptr) continue;  // allocated once for the whole run
    // A half-made record could already have its vertex array and would pass the check above on a
    // later call, so a failure ends the run.
    if (!InitializePolyhedron(*p)) {
      OSErr err = noErr;
      TellUser(MakeStr255("Out of Memory!", err));
      std::fprintf(stderr, "Out of Memory!\n");
      std::exit(kStartupFailureExitStatus);
    }
  }
}

// Each face of n corners gives n consecutive directed edges, the last closing back to corner 1; a
// tetrahedron gives 4 x 3 = 12. TheNextEdgeWithSameSource relies on this numbering.
void CreateEdgeListAndComputeReverse(Polyhedron& P) {
  std::int16_t j = 0;
  for (std::int16_t f = 1; f <= P.ItsNumberOfFaces; ++f) {
    const std::int16_t n = P.FaceSize(f);
    if (n < 1) continue;  // a face a failed search left empty has no edges
    for (std::int16_t k = 1; k < n; ++k) P.SetEdge(++j, P.FaceVertex(f, k), P.FaceVertex(f, k + 1), f);
    P.SetEdge(++j, P.FaceVertex(f, n), P.FaceVertex(f, 1), f);
  }
  P.ItsNumberOfEdges = j;
  // An edge starts as its own reverse, which marks it as unpaired; one that finds no opposite
  // stays that way.
  for (std::int16_t k = 1; k <= j; ++k) P.Reverse(k) = k;
  for (std::int16_t l = 1; l <= j; ++l) {
    if (P.Reverse(l) != l) continue;
    const std::int16_t s = P.EdgeSource(l), t = P.EdgeTarget(l);
    for (std::int16_t m = l + 1; m <= j; ++m) {
      if (P.EdgeSource(m) == t && P.EdgeTarget(m) == s) {
        P.Reverse(l) = m;
        P.Reverse(m) = l;
        break;
      }
    }
  }
}

// Steps back to the edge that ends at this edge's source within the same face; its reverse leaves
// that source in the neighbouring face. With a square's edges numbered 5 to 8, edge 7 uses 6,
// while edge 5, the face's first, wraps to 5 + 4 - 1 = 8.
std::int16_t TheNextEdgeWithSameSource(const Polyhedron& P, std::int16_t CurrentEdge) {
  const std::int16_t f = P.EdgeFace(CurrentEdge);
  const std::int16_t c = P.FaceSize(f);
  const std::int32_t previous =
      P.EdgeSource(CurrentEdge) == P.FaceVertex(f, 1) ? CurrentEdge + c - 1 : CurrentEdge - 1;
  // An edge list that does not follow the face order ends the ring here.
  if (previous < 1 || previous > P.ItsNumberOfEdges) return CurrentEdge;
  return P.Reverse(previous);
}

void CreateEdgeAdjacencyArray(const Polyhedron& P) {
  for (std::int16_t v = 1; v <= P.ItsNumberOfVertices; ++v) {
    if (P.ItsNumberOfEdges < 1) {
      EdgeAdjacencyArray[v][0] = 0;
      continue;
    }
    std::int16_t a = 1;
    while (a < P.ItsNumberOfEdges && P.EdgeSource(a) != v) ++a;
    // Slot 0 of a ring holds its length and the edges follow from slot 1. The walk ends on
    // returning to its first edge, or at MaxEdgesAtVertex entries if it never does, which keeps
    // the writes bounded.
    EdgeRing& ring = EdgeAdjacencyArray[v];
    std::int16_t d = a, c = 1;
    do {
      ring[c] = d;
      d = TheNextEdgeWithSameSource(P, d);
      ++c;
    } while (d != a && c <= MaxEdgesAtVertex);
    ring[0] = static_cast<std::int16_t>(c - 1);
  }
}

namespace {
void SetFace(PolygonObject& P, std::initializer_list<std::int16_t> vertices) {
  P.ItsNumberOfPolygonVertices = static_cast<std::int16_t>(vertices.size());
  std::int16_t k = 0;
  for (std::int16_t v : vertices) (*P.ItsVertices)[++k] = v;
}
}  // namespace

// Corners are stored in the order given, which sets the direction of the edges. Two faces sharing
// an edge must run along it in opposite directions, or the edge search finds no reverse.
void Make_A_Triangle(std::int16_t A, std::int16_t B, std::int16_t C, PolygonObject& P) { SetFace(P, {A, B, C}); }
void Make_A_Square(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t D, PolygonObject& P) {
  SetFace(P, {A, B, C, D});
}
void Make_A_Pentagon(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t D, std::int16_t E,
                     PolygonObject& P) {
  SetFace(P, {A, B, C, D, E});
}
void Make_A_Hexagon(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t D, std::int16_t E, std::int16_t F,
                    PolygonObject& P) {
  SetFace(P, {A, B, C, D, E, F});
}

// Distances are measured from the origin. A regular solid has all vertices equally far, so vertex
// 1 suffices; otherwise the farthest vertex counts, and no vertices give 0.
double RegularCircumRad(const Polyhedron& APolyhedron, bool IsRegular) {
  if (IsRegular) return Norm(APolyhedron.Vertex(1));
  double r = 0.0;
  for (std::int16_t v = 1; v <= APolyhedron.ItsNumberOfVertices; ++v) r = std::max(r, Norm(APolyhedron.Vertex(v)));
  return r;
}

// Projects a face's centre onto its normal, which for a unit normal is the signed distance of the
// face's plane from the origin: centre (0, 0, 2) and normal (0, 0, 1) give 2. Irregular solids
// take the smallest value over the faces.
double RegularInscribedRad(const Polyhedron& APolyhedron, bool IsRegular) {
  auto distance = [&](std::int16_t f) {
    const PolygonObject& face = APolyhedron.Face(f);
    return DotProd(PolygonCG(face), PolygonNormal(face));
  };
  if (APolyhedron.ItsNumberOfFaces < 1) return 0.0;
  if (IsRegular) return distance(1);
  double r = distance(1);
  for (std::int16_t f = 2; f <= APolyhedron.ItsNumberOfFaces; ++f) r = std::min(r, distance(f));
  return r;
}

namespace {

// Quicksort of the indices in key[L..R], largest height first, with the last entry as pivot. The
// upward scan stops at the pivot at the latest; the downward one may run to key[L - 1], whose
// height must be no less than those sorted. In the recursion to the right, the placed pivot plays
// that part.
void SortDescending(std::int32_t L, std::int32_t R) {
  if (R <= L) return;
  KeyArray& key = *Key;
  const HeightArray& height = *Height;
  const double v = height[key[R]];
  std::int32_t i = L - 1, j = R, t = 0;
  do {
    do ++i; while (!(height[key[i]] <= v));
    do --j; while (!(height[key[j]] >= v));
    t = key[i];
    key[i] = key[j];
    key[j] = t;
  } while (j > i);
  // The loop makes one swap too many after the scans cross. These three moves undo it and put the
  // pivot at i: heights 3, 1, 2 with keys 1, 2, 3 leave the loop as 2, 1, 3 and become 1, 3, 2.
  key[j] = key[i];
  key[i] = key[R];
  key[R] = t;
  SortDescending(L, i - 1);
  SortDescending(i + 1, R);
}

}  // namespace

// Reorders Key only, but the limiting step does overwrite entries of Height, and the faces
// concerned sort to the front.
void QSortPoly(std::int32_t L, std::int32_t R) {
  // The scans are bounded only by the sentinel: a height that is not a
  // number fails every comparison, and one above the sentinel outruns it.
  for (std::int32_t i = L; i <= R; ++i) {
    double& h = (*Height)[(*Key)[i]];
    if (std::isnan(h) || h > kFarthestFaceHeight) h = kFarthestFaceHeight;
  }
  SortDescending(L, R);
}
