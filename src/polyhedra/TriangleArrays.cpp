// Vertex and triangle arrays of triangulated surfaces.
#include "polyhedra/TriangleArrays.h"

#include <istream>
#include <new>
#include <ostream>

#include "math/MyGlobals.h"

bool CreateMyVertexArrayAndMyTriangleArray() {
  if (MyVertexArray == nullptr) MyVertexArray = new (std::nothrow) VertexArray;
  if (MyTriangleArray == nullptr) MyTriangleArray = new (std::nothrow) TriangleArray;
  MyVertexArrayIsCreated = MyVertexArray != nullptr;
  MyTriangleArrayIsCreated = MyTriangleArray != nullptr;
  return MyVertexArrayIsCreated && MyTriangleArrayIsCreated;
}

void InitializePointCloudStructures() {
  // Seam: filled by the point-cloud work.
}

bool SavePointCloudAsPCLFile(std::ostream&) {
  // Seam: filled by the point-cloud work; nothing is written yet.
  return false;
}

bool ReadPointCloudFromPCLFile(std::istream&) {
  // Seam: filled by the point-cloud work; nothing is read yet.
  return false;
}

void RenderThePointCloud() {
  // Seam: filled by the point-cloud work.
}
