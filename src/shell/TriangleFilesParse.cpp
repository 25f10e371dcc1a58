// Parsing and checking a triangle data file before anything is applied. This
// unit needs nothing but the line reader, so the fuzz targets build it alone.
#include <string>

#include "math/MyGlobalsRuntime.h"
#include "shell/DataFileText.h"
#include "shell/TriangleFiles.h"

bool ParseTriangleData(std::istream& in, TriangleDataContents& c) {
  DataFileLines lines;
  if (!lines.Load(in)) return false;
  std::string type;
  if (!lines.NextLine(type)) return false;
  Str255 typeText;
  if (typeText.SetBytes(std::string_view(type).substr(0, 255)) == 0) TheFileType = typeText;
  if (type != kTriangleDataFileType) return false;
  std::int32_t n = 0, m = 0;
  if (!lines.NextInt(0, kMaxVerticesInVertexArray, n)) return false;
  c.Vertices.assign(static_cast<std::size_t>(n), vector{});
  for (vector& v : c.Vertices) {
    double xyz[3];
    if (!lines.NextReals(3, xyz)) return false;
    v = vector{xyz[0], xyz[1], xyz[2]};
  }
  if (!lines.NextInt(0, kMaxTrianglesInTriangleArray, m)) return false;
  // A triangle needs vertices to index.
  if (m > 0 && n == 0) return false;
  c.Triangles.assign(static_cast<std::size_t>(m), Triangle{});
  for (Triangle& t : c.Triangles) {
    std::int32_t idx[3];
    if (!lines.NextInts(3, 1, n, idx)) return false;
    t = Triangle{idx[0], idx[1], idx[2]};
  }
  return true;
}
