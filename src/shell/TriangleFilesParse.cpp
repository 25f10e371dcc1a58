// Parsing and checking a triangle data file before anything is applied. This
// unit needs nothing but the line reader, so the fuzz targets build it alone.
#include <cstdint>
#include <limits>
#include <string>

#include "math/MyGlobalsRuntime.h"
#include "shell/DataFileText.h"
#include "shell/TriangleFiles.h"

namespace {

// Refused while reading: the message is in the contents.
struct Refusal {};

// "1 triangle", "2 triangles".
std::string Counted(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The lines of the file, counted, each read wholly as what it must hold. A
// line that is missing or holds anything else ends the reading with a
// message that names the line.
class TriangleLines {
 public:
  TriangleLines(DataFileLines& lines, std::string& refusal) : lines_(lines), refusal_(refusal) {}

  std::int32_t Count(const char* what, const std::string& before) {
    Take(before);
    std::int32_t n = 0;
    if (!lines_.NextInt(0, std::numeric_limits<std::int32_t>::max(), n)) Refuse(At() + " holds no " + what + ".");
    return n;
  }
  vector Vertex(const std::string& before) {
    Take(before);
    double xyz[3];
    if (!lines_.NextReals(3, xyz)) Refuse(At() + " holds no vertex (three numbers).");
    return vector{xyz[0], xyz[1], xyz[2]};
  }
  TrianglePointer Triangle(std::int32_t vertices, const std::string& before) {
    Take(before);
    std::int32_t idx[3];
    if (!lines_.NextInts(3, 1, vertices, idx))
      Refuse(At() + " holds no triangle (three vertex numbers from 1 to " + std::to_string(vertices) + ").");
    return TrianglePointer{idx[0], idx[1], idx[2]};
  }
  // After the last triangle only blank lines may follow.
  void End(const std::string& what) {
    std::string line;
    while (lines_.NextLine(line)) {
      ++number_;
      if (line.find_first_not_of(" \t") != std::string::npos) Refuse(At() + " lies beyond " + what + ".");
    }
  }
  std::size_t Number() const { return number_; }
  [[noreturn]] void Refuse(const std::string& message) {
    refusal_ = message;
    throw Refusal{};
  }

 private:
  // The next line, which must be there: before says what the file still
  // owes at its end.
  void Take(const std::string& before) {
    if (lines_.AtEnd())
      Refuse(DataFileRefusalAtEnd(kTriangleDataFileRefusal, kTriangleDataFileType, number_) + ", before " + before +
             ".");
    ++number_;
  }
  std::string At() const { return DataFileRefusalAtLine(kTriangleDataFileRefusal, kTriangleDataFileType, number_); }
  DataFileLines& lines_;
  std::string& refusal_;
  std::size_t number_ = 1;  // the first line is read before
};

}  // namespace

bool ParseTriangleData(std::istream& in, TriangleDataContents& c) {
  c.Refusal.clear();
  DataFileLines lines;
  if (!lines.Load(in)) return false;
  std::string type;
  if (!lines.NextLine(type)) return false;
  Str255 typeText;
  if (typeText.SetBytes(std::string_view(type).substr(0, 255)) == 0) TheFileType = typeText;
  if (type != kTriangleDataFileType) return false;
  TriangleLines file(lines, c.Refusal);
  try {
    const std::int32_t n = file.Count("vertex count", "its vertex count");
    const std::size_t nLine = file.Number();
    c.Refusal = TriangleCountsBeyondTheArrays(n, 0, nLine);
    if (!c.Refusal.empty()) return false;
    const std::string vertices = "the end of the " + Counted(n, "vertex", "vertices") + " that its line " +
                                 std::to_string(nLine) + " gives";
    c.Vertices.assign(static_cast<std::size_t>(n), vector{});
    for (vector& v : c.Vertices) v = file.Vertex(vertices);
    const std::int32_t m = file.Count("triangle count", "its triangle count");
    const std::size_t mLine = file.Number();
    c.Refusal = TriangleCountsBeyondTheArrays(n, m, mLine);
    if (!c.Refusal.empty()) return false;
    // A triangle needs vertices to index.
    if (m > 0 && n == 0)
      file.Refuse(DataFileRefusalAtLine(kTriangleDataFileRefusal, kTriangleDataFileType, mLine) + " gives " +
                  Counted(m, "triangle", "triangles") + " of a file without vertices.");
    const std::string triangles = "the " + Counted(m, "triangle", "triangles") + " that its line " +
                                  std::to_string(mLine) + " gives";
    c.Triangles.assign(static_cast<std::size_t>(m), TrianglePointer{});
    for (TrianglePointer& t : c.Triangles) t = file.Triangle(n, "the end of " + triangles);
    // A count one short would otherwise drop the last triangle unseen.
    file.End(triangles);
  } catch (const Refusal&) {
    c.Vertices.clear();
    c.Triangles.clear();
    return false;
  }
  return true;
}

std::string TriangleCountsBeyondTheArrays(std::int64_t vertices, std::int64_t triangles, std::size_t line) {
  const std::string where = line > 0 ? " (line " + std::to_string(line) + ")" : "";
  if (vertices > kMaxVerticesInVertexArray)
    return "This triangle data file holds " + std::to_string(vertices) + " vertices" + where +
           "; the program can read at most " + std::to_string(kMaxVerticesInVertexArray) + ".";
  if (triangles > kMaxTrianglesInTriangleArray)
    return "This triangle data file holds " + std::to_string(triangles) + " triangles" + where +
           "; the program can read at most " + std::to_string(kMaxTrianglesInTriangleArray) + ".";
  return {};
}
