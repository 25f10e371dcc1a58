// The vertex and triangle arrays of a triangulated surface read from a file
// (object 1544), and the point-cloud services the File menu calls.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "math/Array1.h"
#include "math/MyTypes.h"

inline constexpr std::int32_t kMaxVerticesInVertexArray = 75000;
inline constexpr std::int32_t kMaxTrianglesInTriangleArray = 100000;

// Three 1-based indices into MyVertexArray.
struct Triangle {
  std::int32_t V1 = 0, V2 = 0, V3 = 0;
  friend bool operator==(const Triangle&, const Triangle&) = default;
};

using VertexArray = Array1<vector, 1, kMaxVerticesInVertexArray>;
using TriangleArray = Array1<Triangle, 1, kMaxTrianglesInTriangleArray>;

inline VertexArray* MyVertexArray = nullptr;
inline TriangleArray* MyTriangleArray = nullptr;
inline std::int32_t NumberOfVerticesInVertexArray = 0;
inline std::int32_t NumberOfTrianglesInTriangleArray = 0;

// Allocates both arrays once (MyVertexArrayIsCreated, MyTriangleArrayIsCreated);
// false when memory is short.
bool CreateMyVertexArrayAndMyTriangleArray();

// Seams filled by the point-cloud work: prepares the point-cloud structures
// for a new cloud; writes / reads the current point cloud as a .pcl file
// (false: nothing was written or read).
void InitializePointCloudStructures();
// (PointCloudFiles.cpp; the reader is false only when nothing could be read
// at all; a rejected file is reported to the user and leaves the cloud and
// the other state as they were).
bool SavePointCloudAsPCLFile(std::ostream& out);
bool ReadPointCloudFromPCLFile(std::istream& in);
// Seam filled by the point-cloud work: draws the current point cloud.
void RenderThePointCloud();
// The outline of triangle I of MyTriangleArray, and of all its triangles.
void DrawTriangleOfTriangleArrayInWireframe(std::int32_t I);
void DrawTriangulatedSurfaceInWireframe();
