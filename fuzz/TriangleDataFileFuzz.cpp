// libFuzzer target: any bytes handed to the triangle data file parser must be
// refused or accepted without a crash, and an accepted file must fit the
// arrays and index only existing vertices.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "shell/TriangleFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  TriangleDataContents c;
  if (!ParseTriangleData(in, c)) return 0;
  const auto n = static_cast<std::int32_t>(c.Vertices.size());
  if (n > kMaxVerticesInVertexArray || c.Triangles.size() > static_cast<std::size_t>(kMaxTrianglesInTriangleArray))
    std::abort();
  for (const TrianglePointer& t : c.Triangles)
    if (t.V1 < 1 || t.V1 > n || t.V2 < 1 || t.V2 > n || t.V3 < 1 || t.V3 > n) std::abort();
  return 0;
}
