// The polyhedron model: the fixed-capacity record that holds every built-in
// and derived polyhedron, its faces, its directed edges with their reverse
// pairs, the edge ring around each vertex, the program-wide records and
// scratch arrays, the face setters, the two radius measures and the
// descending face sort of the painters.
//
// All arrays are 1-based. The records' arrays are allocated once at start-up
// and never freed; assigning one Polyhedron to another copies the counts and
// radii and shares the arrays.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"

inline constexpr std::int16_t MaxVerticesInPolyhedron = 150;
inline constexpr std::int16_t MaxFacesInPolyhedron = 240;
inline constexpr std::int16_t MaxEdgesInPolyhedron = 552;
inline constexpr std::int16_t MaxVerticesInPolygon = 10;
inline constexpr std::int16_t MaxEdgesAtVertex = 12;
inline constexpr std::int32_t MaxNumberOfFaces = 1000;

// Golden-ratio constants.
inline constexpr double KTau = 0.6180339887498949;
inline constexpr double KTauSquare = 0.38196601125010515;
inline constexpr double KTauCube = 0.2360679774997897;
inline constexpr double Half = 0.5;

using PolyhedronVertexList = Array1<vector, 1, MaxVerticesInPolyhedron>;
using PolygonVertexList = Array1<std::int16_t, 1, MaxVerticesInPolygon>;

// One face: its vertex indices in order, counter-clockwise seen from outside.
struct PolygonObject {
  std::int16_t ItsNumberOfPolygonVertices = 0;
  PolyhedronVertexList* ItsPolyhedronVertices = nullptr;  // shared: the owner's vertex list
  PolygonVertexList* ItsVertices = nullptr;              // owned by the face

  // Position of the face's k-th vertex.
  const vector& Vertex(std::int16_t k) const { return (*ItsPolyhedronVertices)[(*ItsVertices)[k]]; }
};

using PolygonList = Array1<PolygonObject, 1, MaxFacesInPolyhedron>;
// [1] source vertex, [2] target vertex, [3] the face the directed edge bounds.
using EdgeStructure = Array1<std::int16_t, 1, 3>;
using EdgeList = Array1<EdgeStructure*, 1, MaxEdgesInPolyhedron>;
using ReversingArray = Array1<std::int16_t, 1, MaxEdgesInPolyhedron>;

struct Polyhedron {
  std::int16_t ItsNumberOfVertices = 0;
  std::int16_t ItsNumberOfFaces = 0;
  std::int16_t ItsNumberOfEdges = 0;  // directed edges: twice the geometric edges
  double ItsCircumRadius = 0.0;
  double ItsInscribedRadius = 0.0;
  PolyhedronVertexList* ItsVertices = nullptr;
  PolygonList* ItsFaces = nullptr;
  EdgeList* ItsEdges = nullptr;
  ReversingArray* ItsReverse = nullptr;

  vector& Vertex(std::int32_t v) { return (*ItsVertices)[v]; }
  const vector& Vertex(std::int32_t v) const { return (*ItsVertices)[v]; }
  PolygonObject& Face(std::int32_t f) { return (*ItsFaces)[f]; }
  const PolygonObject& Face(std::int32_t f) const { return (*ItsFaces)[f]; }
  // Vertex index k of face f.
  std::int16_t& FaceVertex(std::int32_t f, std::int32_t k) { return (*(*ItsFaces)[f].ItsVertices)[k]; }
  std::int16_t FaceVertex(std::int32_t f, std::int32_t k) const { return (*(*ItsFaces)[f].ItsVertices)[k]; }
  std::int16_t FaceSize(std::int32_t f) const { return (*ItsFaces)[f].ItsNumberOfPolygonVertices; }
  std::int16_t EdgeSource(std::int32_t e) const { return (*(*ItsEdges)[e])[1]; }
  std::int16_t EdgeTarget(std::int32_t e) const { return (*(*ItsEdges)[e])[2]; }
  std::int16_t EdgeFace(std::int32_t e) const { return (*(*ItsEdges)[e])[3]; }
  void SetEdge(std::int32_t e, std::int16_t source, std::int16_t target, std::int16_t face) {
    EdgeStructure& s = *(*ItsEdges)[e];
    s[1] = source;
    s[2] = target;
    s[3] = face;
  }
  std::int16_t& Reverse(std::int32_t e) { return (*ItsReverse)[e]; }
  std::int16_t Reverse(std::int32_t e) const { return (*ItsReverse)[e]; }
};
using PolyhedronPtr = Polyhedron*;

// The program-wide records.
inline Polyhedron MyTetrahedron, MyHexahedron, MyOctahedron, MyDodecahedron, MyIcosahedron, MyCubeOctahedron,
    MyIcosidodecahedron, MyBuckyBall, MyRhombohedron, MyRhombicDodecahedron, MyTriacontaeder,
    MyRhombicDodecahedronCube;
inline Polyhedron MenuChosenPolyhedron, TheDerivedPolyhedron, TheSubdividedPolyhedron, TheDualPolyhedron,
    TheCopiedPolyhedron;

// Scratch arrays, valid for the polyhedron processed last.
// [v][0]: the number c of directed edges recorded at v; [v][1..c] the edges
// leaving v, counter-clockwise seen from outside.
using EdgeRing = Array1<std::int16_t, 0, MaxEdgesAtVertex>;
inline Array1<EdgeRing, 1, MaxVerticesInPolyhedron> EdgeAdjacencyArray;
inline Array1<std::int16_t, 1, 12> LinkIndices;
inline Array1<Array1<std::int16_t, 1, 20>, 1, 60> OldVertexInOldFace2NewVertex;
inline Array1<vector, 1, MaxFacesInPolyhedron> DualVertices;
inline Array1<Array1<bool, 1, MaxFacesInPolyhedron>, 1, MaxFacesInPolyhedron> DualEdgeMat;

// The painters' face sort: Key and Height indexed 0..MaxNumberOfFaces;
// slot 0 holds the sentinel (Key 0, Height kFarthestFaceHeight).
using KeyArray = Array1<std::int32_t, 0, MaxNumberOfFaces>;
using HeightArray = Array1<double, 0, MaxNumberOfFaces>;
using KeyArrayPtr = KeyArray*;
using HeightArrayPtr = HeightArray*;
inline KeyArrayPtr Key = nullptr;
inline HeightArrayPtr Height = nullptr;
inline constexpr double kFarthestFaceHeight = 2000000.0;

// Gives the face a new index list of 10 entries.
void InitializePolygon(PolygonObject& APolygon);
// Allocates the record's four arrays (all faces pointing at its own vertex
// list). False when memory is short. For TheCopiedPolyhedron the arrays of
// its previous allocation are released first.
bool InitializePolyhedron(Polyhedron& APolyhedron);
// The allocation itself, for any record.
bool AllocatePolyhedronArrays(Polyhedron& APolyhedron);
// Start-up: saved anaglyph settings, MyRegularPolyhedraAreCreated := false,
// then the sixteen records in order. A failed allocation ends the program
// with "Out of Memory!".
void InitializePolyhedraDataStructures();

// Allocates the records that are not allocated yet (all of them at start-up;
// routines that may run before start-up, such as the restoring of a saved
// state in a test, call it too). A failed allocation ends the program.
void AllocatePolyhedronRecords();

// Rebuilds P's directed edges face by face and pairs each with its reverse.
void CreateEdgeListAndComputeReverse(Polyhedron& P);
// The next directed edge leaving the source of CurrentEdge, counter-clockwise
// seen from outside.
std::int16_t TheNextEdgeWithSameSource(const Polyhedron& P, std::int16_t CurrentEdge);
// Fills EdgeAdjacencyArray for P's vertices; needs P's edges and reverses.
void CreateEdgeAdjacencyArray(const Polyhedron& P);

void Make_A_Triangle(std::int16_t A, std::int16_t B, std::int16_t C, PolygonObject& P);
void Make_A_Square(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t D, PolygonObject& P);
void Make_A_Pentagon(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t D, std::int16_t E,
                     PolygonObject& P);
void Make_A_Hexagon(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t D, std::int16_t E, std::int16_t F,
                    PolygonObject& P);

// IsRegular: the length of vertex 1; otherwise the largest vertex length.
double RegularCircumRad(const Polyhedron& APolyhedron, bool IsRegular);
// IsRegular: CG . normal of face 1; otherwise the smallest over all faces;
// 0 for a record without faces.
double RegularInscribedRad(const Polyhedron& APolyhedron, bool IsRegular);

// Sorts Key[L..R] so that Height[Key[i]] decreases with i; relies on the
// sentinel in slot L - 1. Heights that are not numbers, or lie above the
// sentinel, are first taken as the sentinel's height (farthest).
void QSortPoly(std::int32_t L, std::int32_t R);
