// Parsing and checking a triangle data file before anything is applied. This
// unit needs nothing but the line reader, so the fuzz targets build it alone.
#include <cstdint>
#include <limits>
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
  c.TooLarge.clear();
  constexpr std::int64_t kAnyCount = std::numeric_limits<std::int32_t>::max();
  std::int32_t n = 0, m = 0;
  if (!lines.NextInt(0, kAnyCount, n)) return false;
  c.TooLarge = TriangleCountsBeyondTheArrays(n, 0);
  if (!c.TooLarge.empty()) return false;
  c.Vertices.assign(static_cast<std::size_t>(n), vector{});
  for (vector& v : c.Vertices) {
    double xyz[3];
    if (!lines.NextReals(3, xyz)) return false;
    v = vector{xyz[0], xyz[1], xyz[2]};
  }
  if (!lines.NextInt(0, kAnyCount, m)) return false;
  c.TooLarge = TriangleCountsBeyondTheArrays(n, m);
  if (!c.TooLarge.empty()) return false;
  // A triangle needs vertices to index.
  if (m > 0 && n == 0) return false;
  c.Triangles.assign(static_cast<std::size_t>(m), TrianglePointer{});
  for (TrianglePointer& t : c.Triangles) {
    std::int32_t idx[3];
    if (!lines.NextInts(3, 1, n, idx)) return false;
    t = TrianglePointer{idx[0], idx[1], idx[2]};
  }
  return true;
}

std::string TriangleCountsBeyondTheArrays(std::int64_t vertices, std::int64_t triangles) {
  if (vertices > kMaxVerticesInVertexArray)
    return "This triangle data file holds " + std::to_string(vertices) + " vertices; the program can read at most " +
           std::to_string(kMaxVerticesInVertexArray) + ".";
  if (triangles > kMaxTrianglesInTriangleArray)
    return "This triangle data file holds " + std::to_string(triangles) + " triangles; the program can read at most " +
           std::to_string(kMaxTrianglesInTriangleArray) + ".";
  return {};
}
