// Reading and writing triangle data and triangulation files.
#include "shell/TriangleFiles.h"

#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceGridServices.h"
#include "shell/DataFileText.h"
#include "shell/StandardDefaults.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/NumberText.h"
#include "toolbox/Windows.h"

namespace {

// The surface object that shows the triangles read from a file.
constexpr std::int32_t kTriangulatedSurfaceFromFile = 1544;

void WriteVertex(std::ostream& out, const vector& v) {
  out << DataFileRealText(v.X) << ' ' << DataFileRealText(v.Y) << ' ' << DataFileRealText(v.Z) << '\n';
}
void WriteTriangle(std::ostream& out, std::int32_t a, std::int32_t b, std::int32_t c) {
  out << StrOf(a) << ' ' << StrOf(b) << ' ' << StrOf(c) << '\n';
}

}  // namespace

// Parses into a local first, so a refused file leaves the arrays as they were. A false result with
// an empty refusal means either a wrong first line or arrays that could not be created.
bool GetTriangleDataFromFile(std::istream& in, std::string* refusal) {
  TriangleDataContents c;
  if (refusal != nullptr) refusal->clear();
  if (!ParseTriangleData(in, c)) {
    if (refusal != nullptr) *refusal = c.Refusal;
    return false;
  }
  // ReadInTriangleDataFromDisk: the arrays take the checked contents.
  if (!CreateMyVertexArrayAndMyTriangleArray()) return false;
  // The parser has already held both counts to the array limits, so neither the casts nor the
  // copies below can run over.
  NumberOfVerticesInVertexArray = static_cast<std::int32_t>(c.Vertices.size());
  // The arrays count from 1 and the parsed lists from 0, so element 1 takes c.Vertices[0].
  for (std::int32_t k = 1; k <= NumberOfVerticesInVertexArray; ++k)
    (*MyVertexArray)[k] = c.Vertices[static_cast<std::size_t>(k - 1)];
  NumberOfTrianglesInTriangleArray = static_cast<std::int32_t>(c.Triangles.size());
  for (std::int32_t k = 1; k <= NumberOfTrianglesInTriangleArray; ++k)
    (*MyTriangleArray)[k] = c.Triangles[static_cast<std::size_t>(k - 1)];
  return true;
}

bool OpenTriangleDataFile(std::istream& in) {
  std::string refusal;
  if (!GetTriangleDataFromFile(in, &refusal)) {
    TellUser(Str255CutAt255(refusal.empty() ? std::string(kTriangleDataFileRefusal) : refusal));
    return false;
  }
  InitializePointCloudStructures();
  // The surface starts from the standard defaults, as a surface chosen
  // from its menu does.
  ResetStandardDefaults();
  SetParametricSurfaceDefaults(kTriangulatedSurfaceFromFile, Str255("Triangulated Surface From File"));
  return true;
}

bool SaveTriangulatedSurfaceToDisk(std::ostream& out) {
  const std::int32_t n = NumberOfVerticesInVertexArray, m = NumberOfTrianglesInTriangleArray;
  // All checks come before the first write, so a refused save puts nothing into the stream.
  if (n < 0 || n > kMaxVerticesInVertexArray || m < 0 || m > kMaxTrianglesInTriangleArray) return false;
  // A missing array is accepted when its count is 0; the file then carries just that zero count.
  if ((n > 0 && MyVertexArray == nullptr) || (m > 0 && MyTriangleArray == nullptr)) return false;
  out << kTriangleDataFileType << '\n' << StrOf(n) << '\n';
  for (std::int32_t k = 1; k <= n; ++k) WriteVertex(out, (*MyVertexArray)[k]);
  out << StrOf(m) << '\n';
  for (std::int32_t k = 1; k <= m; ++k) {
    const TrianglePointer& t = (*MyTriangleArray)[k];
    WriteTriangle(out, t.V1, t.V2, t.V3);
  }
  // A failed stream stays failed and ignores later writes, so one test at the end covers them all.
  return static_cast<bool>(out);
}

std::string TriangulationReadBackWarning() {
  const std::int64_t U = UResolution, V = VResolution;
  if (U < 1 || V < 1) return {};
  // Each grid cell gives two triangles, so this limit can be passed while the vertices still fit:
  // 225 x 225 gives 50625 vertices but 2 * 224 * 224 = 100352 triangles.
  const std::int64_t triangles = 2 * (U - 1) * (V - 1);
  if (TriangleCountsBeyondTheArrays(U * V, triangles).empty()) return {};
  return "The triangulation file holds " + std::to_string(U * V) + " vertices and " + std::to_string(triangles) +
         " triangles. Other programs can read it, but this program reads at most " +
         std::to_string(kMaxVerticesInVertexArray) + " vertices and " + std::to_string(kMaxTrianglesInTriangleArray) +
         " triangles and cannot open it again.";
}

bool SaveSurfaceAsTriangulationFile(std::ostream& out) {
  const std::int32_t U = UResolution, V = VResolution;
  if (MySurface == nullptr || U < 1 || U > MaxRes || V < 1 || V > MaxRes) return false;
  out << kTriangleDataFileType << '\n' << StrOf(U * V) << '\n';
  // V runs fastest, which gives point (i, j) the file index (i - 1) * V + j that the triangles
  // below rely on.
  for (std::int32_t i = 1; i <= U; ++i)
    for (std::int32_t j = 1; j <= V; ++j) WriteVertex(out, MySurfaceFunction(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)));
  // With U or V equal to 1 there are no cells: the count is 0 and the loops write nothing.
  out << StrOf(2 * (U - 1) * (V - 1)) << '\n';
  for (std::int32_t i = 1; i <= U - 1; ++i)
    for (std::int32_t j = 1; j <= V - 1; ++j) {
      // With V = 4, cell (2, 3) has n = 7 and the corners 7, 8, 12 and 11. It becomes 7 8 12 and 7
      // 12 11, which share the diagonal 7-12 and run the same way round; changing the order in one
      // alone would flip its orientation.
      const std::int32_t n = (i - 1) * V + j;
      WriteTriangle(out, n, n + 1, n + 1 + V);
      WriteTriangle(out, n, n + 1 + V, n + V);
    }
  return static_cast<bool>(out);
}
