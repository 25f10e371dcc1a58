// The vertex and triangle arrays of a triangulated surface read from a file
// (object 1544), the geometry of one of its triangles, and the point-cloud
// services the File menu calls.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "math/Array1.h"
#include "math/MyTypes.h"

inline constexpr std::int32_t kMaxVerticesInVertexArray = 75000;
inline constexpr std::int32_t kMaxTrianglesInTriangleArray = 100000;

// Three 1-based indices into MyVertexArray.
struct TrianglePointer {
  std::int32_t V1 = 0, V2 = 0, V3 = 0;
  friend bool operator==(const TrianglePointer&, const TrianglePointer&) = default;
};

using VertexArray = Array1<vector, 1, kMaxVerticesInVertexArray>;
using TriangleArray = Array1<TrianglePointer, 1, kMaxTrianglesInTriangleArray>;

inline VertexArray* MyVertexArray = nullptr;
inline TriangleArray* MyTriangleArray = nullptr;
inline std::int32_t NumberOfVerticesInVertexArray = 0;
inline std::int32_t NumberOfTrianglesInTriangleArray = 0;

// A triangle in space by its three corners.
class Triangle {
 public:
  Triangle() = default;
  Triangle(const vector& V1, const vector& V2, const vector& V3) : Vertex1(V1), Vertex2(V2), Vertex3(V3) {}
  virtual ~Triangle() = default;

  // Half the length of (Vertex2 - Vertex1) x (Vertex3 - Vertex1).
  virtual double ItsArea() const;
  // The mean of the three corners.
  virtual vector ItsCG() const;
  // The unit vector of (Vertex2 - Vertex1) x (Vertex3 - Vertex1); the zero
  // vector for a triangle without area.
  virtual vector ItsNormal() const;
  // A point uniformly distributed over the triangle (RandomPointInTriangle:
  // two uniform draws or more, and RandomBarycentricCoordinates set).
  virtual vector GetRandomPoint() const;

  vector Vertex1{}, Vertex2{}, Vertex3{};
};

// Triangle I of MyTriangleArray (1 <= I <= NumberOfTrianglesInTriangleArray)
// with the MyVertexArray entries of its three indices as corners, in order,
// and its area, unit normal, a random point in it and its centre of gravity.
Triangle GetTriangle(std::int32_t I);
double GetAreaOfTriangle(std::int32_t I);
vector GetNormalToTriangle(std::int32_t I);
vector GetRandomPointInTriangle(std::int32_t I);
void GetCGOfTriangle(std::int32_t I, vector& TheCG);

// The painter's order of the first NumberOfTriangles triangles: Height[k] :=
// ViewDirection . (centre of triangle k), Key[1..N] the triangle numbers with
// the largest height first (the farthest from the viewer). Both arrays get
// entries 0..N (slot 0 the sentinel); ActualKeyArraySize and
// ActualHeightArraySize receive their sizes in bytes.
void HeightSortTriangleArray(std::vector<std::int32_t>& Key, std::vector<double>& Height,
                             std::int32_t NumberOfTriangles);

// Allocates both arrays once (MyVertexArrayIsCreated, MyTriangleArrayIsCreated);
// false when memory is short.
bool CreateMyVertexArrayAndMyTriangleArray();
// Frees both arrays (nullptr, flags cleared); the counts are left as they are.
void DisposeMyVertexArrayAndMyTriangleArray();

// Prepares the point-cloud structures for a new cloud; writes / reads the
// current point cloud as a .pcl file (false: nothing was written or read).
void InitializePointCloudStructures();
// (PointCloudFiles.cpp; the reader is false only when nothing could be read
// at all; a rejected file is reported to the user and leaves the cloud and
// the other state as they were).
bool SavePointCloudAsPCLFile(std::ostream& out);
bool ReadPointCloudFromPCLFile(std::istream& in);
// Draws the current point cloud.
void RenderThePointCloud();
// The outline of triangle I of MyTriangleArray, and of all its triangles.
void DrawTriangleOfTriangleArrayInWireframe(std::int32_t I);
void DrawTriangulatedSurfaceInWireframe();
