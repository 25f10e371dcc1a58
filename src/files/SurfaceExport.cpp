// Surface exports: Wavefront .obj files (one file for the whole surface or one
// file per tile), the POV-Ray include file and the Mathematica graphics and
// notebook.
#include "files/SurfaceExport.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsResolutions.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceGridServices.h"
#include "render/TileOrbits.h"
#include "shell/GraphicsWindow.h"
#include "shell/SharedArrays.h"
#include "toolbox/Windows.h"

namespace {

// The grid holds at most 241 x 241 nodes and the tile table 64 tiles; a grid
// size or tile count outside these (a damaged state) is clamped here so that
// every index stays inside the arrays. The globals are left as they are.
constexpr std::int32_t kMaxGrid = 241;
constexpr std::int32_t kMaxTiles = 64;
// The lower bound 1 matters as much as the upper one: a size of 0 becomes 1, which gives one node
// and no faces, and a size of 300 becomes 241.
std::int32_t Clamped(std::int32_t n, std::int32_t hi) { return std::clamp<std::int32_t>(n, 1, hi); }

// Lines are gathered in a buffer and handed to the stream in large blocks.
class ObjWriter {
 public:
  // The room beyond kBlock takes the line that crosses the limit, since the size is tested only at
  // a line's end.
  explicit ObjWriter(std::ostream& out) : out_(out) { buf_.reserve(kBlock + 256); }
  // Appending never writes to the stream, so text that carries its own line feed waits for the
  // next EndLine or Flush.
  void Text(const char* s) { buf_.append(s); }
  void Text(const std::string& s) { buf_.append(s); }
  void Int(long long n) {
    // The longest 64-bit value takes 20 characters with its sign. to_chars adds no terminating
    // zero, so the text is appended by its end pointer.
    char tmp[24];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, n);
    buf_.append(tmp, r.ptr);
  }
  // Fixed point with five decimals, never an exponent.
  void Real(double x) {
    // The largest double has 309 digits before the point; with a sign, the point and five decimals
    // that is 316 characters, which fits. The value is rounded: 0.123456 becomes 0.12346.
    char tmp[400];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, x, std::chars_format::fixed, 5);
    if (r.ec != std::errc{}) {
      buf_.append("0.00000");
      return;
    }
    buf_.append(tmp, r.ptr);
  }
  // The tag brings its own trailing blank: "v " with 1, 2 and 3 gives "v 1.00000 2.00000 3.00000".
  void Triple(const char* tag, double a, double b, double c) {
    buf_.append(tag);
    Real(a);
    buf_.push_back(' ');
    Real(b);
    buf_.push_back(' ');
    Real(c);
    EndLine();
  }
  void EndLine() {
    buf_.push_back('\n');
    // Only here is a block passed on while writing is under way, so long lists must end their
    // lines with EndLine to keep the buffer near 64 KB.
    if (buf_.size() >= kBlock) Flush();
  }
  // Must be called once after the last text: there is no destructor that writes the rest, and
  // whatever is still below one block would be lost. After a failed write the result stays false
  // and later text is dropped, so the buffer does not grow.
  bool Flush() {
    if (!buf_.empty() && ok_) {
      out_.write(buf_.data(), static_cast<std::streamsize>(buf_.size()));
      ok_ = out_.good();
    }
    buf_.clear();
    return ok_;
  }
  // Tells only of blocks already handed over. A true result leaves open whether the text still in
  // the buffer can be written; the final Flush decides that.
  bool Ok() const { return ok_; }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  // Held by reference, so the stream has to outlive the writer.
  std::ostream& out_;
  std::string buf_;
  bool ok_ = true;
};

// One number serves for vertex, texture coordinate and normal, as in "7/7/7". This holds only
// while the three lists have the same length and run through the nodes in the same order.
void Corner(ObjWriter& w, long long n) {
  w.Int(n);
  w.Text("/");
  w.Int(n);
  w.Text("/");
  w.Int(n);
}

// (U - 1)(V - 1) quads, each running (i, j), (i, j + 1), (i + 1, j + 1),
// (i + 1, j), numbered from offset + 1.
bool WriteFaces(ObjWriter& w, std::int32_t U, std::int32_t V, long long offset) {
  for (std::int32_t i = 1; i < U; ++i) {
    for (std::int32_t j = 1; j < V; ++j) {
      // Nodes are numbered with j running fastest, so a is node (i, j) and d is node (i + 1, j), V
      // further on. With V = 3, offset 0, i = 2 and j = 1, a is 4 and d is 7, and the face runs 4,
      // 5, 8, 7.
      const long long a = offset + static_cast<long long>(i - 1) * V + j;
      const long long d = offset + static_cast<long long>(i) * V + j;
      w.Text("f ");
      Corner(w, a);
      w.Text(" ");
      Corner(w, a + 1);
      w.Text(" ");
      Corner(w, d + 1);
      w.Text(" ");
      Corner(w, d);
      w.EndLine();
    }
    // The stream state is looked at once per row, so a failed write ends the export soon without a
    // test at each face.
    if (!w.Ok()) return false;
  }
  return w.Ok();
}

bool WriteTexture(ObjWriter& w, std::int32_t U, std::int32_t V) {
  // The share of the parameter range that one grid step covers. With UStep 0.1 over a range from 0
  // to 2, du is 0.05 and the nodes with i = 3 get 0.10000.
  const double du = UStep / (UMax - UMin), dv = VStep / (VMax - VMin);
  for (std::int32_t i = 1; i <= U; ++i) {
    for (std::int32_t j = 1; j <= V; ++j) w.Triple("vt ", (i - 1) * du, (j - 1) * dv, 0.0);
    if (!w.Ok()) return false;
  }
  return w.Ok();
}

// The points of tile t from the tile orbits; a Weierstrass surface first
// loads the orbit of each node.
bool WriteOrbitPoints(ObjWriter& w, std::int32_t t, std::int32_t U, std::int32_t V) {
  const bool weierstrass = TheSurfaceType == WeierstrassType;
  for (std::int32_t i = 1; i <= U; ++i) {
    for (std::int32_t j = 1; j <= V; ++j) {
      // MyComplexVectorOrbit is shared and holds the orbit of one node at a time, so the load
      // stays in the inner loop, directly before the GetOrbitPoint call for the same i and j. The
      // casts lose nothing because the grid is clamped to 241.
      if (weierstrass)
        GetComplexVectorOrbitInd(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), MyComplexVectorOrbit);
      const vector p = GetOrbitPoint(t, i, j);
      w.Triple("v ", p.X, p.Y, p.Z);
    }
    if (!w.Ok()) return false;
  }
  return w.Ok();
}

bool WriteOrbitNormals(ObjWriter& w, std::int32_t t, std::int32_t U, std::int32_t V) {
  for (std::int32_t i = 1; i <= U; ++i) {
    for (std::int32_t j = 1; j <= V; ++j) {
      const vector n = GetOrbitNormal(t, i, j);
      w.Triple("vn ", n.X, n.Y, n.Z);
    }
    if (!w.Ok()) return false;
  }
  return w.Ok();
}

// Lines beginning with # are comments in an .obj file; they mark the tiles for a human reader and
// do not affect the numbering.
bool WriteTileLine(ObjWriter& w, std::int32_t t) {
  w.Text("#  Begin Tile number ");
  w.Int(t);
  w.EndLine();
  return w.Ok();
}

bool WriteSingle(ObjWriter& w) {
  const std::int32_t U = Clamped(UResolution, kMaxGrid), V = Clamped(VResolution, kMaxGrid);
  const std::int32_t N = Clamped(NumberOfTiles, kMaxTiles);
  w.Text("#  Number of Tiles = ");
  w.Int(N);
  w.EndLine();
  w.Text("g ");
  w.Text(GraphicsWindowTitle.ToStdString());
  w.EndLine();
  w.EndLine();
  // A single tile is read directly from MySurfaceFunction and SurfaceNormalField, without the tile
  // orbits and without tile lines.
  if (N == 1) {
    w.Text("#  Begin Vertex List\n");
    for (std::int32_t i = 1; i <= U; ++i) {
      for (std::int32_t j = 1; j <= V; ++j) {
        const vector p = MySurfaceFunction(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
        w.Triple("v ", p.X, p.Y, p.Z);
      }
      if (!w.Ok()) return false;
    }
    w.Text("#  Begin Texture Coordinates List\n");
    if (!WriteTexture(w, U, V)) return false;
    w.Text("#  Begin Surface Normal List\n");
    for (std::int32_t i = 1; i <= U; ++i) {
      for (std::int32_t j = 1; j <= V; ++j) {
        // Without a normal field a zero normal is written for each node, so that the third number
        // in every face corner still has an entry to refer to.
        const vector n = SurfaceNormalField != nullptr ? (*SurfaceNormalField)(i, j) : vector{0.0, 0.0, 0.0};
        w.Triple("vn ", n.X, n.Y, n.Z);
      }
      if (!w.Ok()) return false;
    }
    w.Text("#  Begin Face List\n");
    return WriteFaces(w, U, V, 0);
  }
  // Done once for the whole file, ahead of the tile loops whose normals come from GetOrbitNormal.
  // The single tile branch above has returned by now and does not need it.
  if (TheSurfaceType == WeierstrassType || TheSurface == ImportedSurface) GetNormalCorrectors();
  w.Text("#  Begin Vertex List\n");
  for (std::int32_t t = 1; t <= N; ++t)
    if (!WriteTileLine(w, t) || !WriteOrbitPoints(w, t, U, V)) return false;
  w.Text("#  Begin Texture Coordinates List\n");
  // The texture coordinates are the same for each tile but are repeated, because the faces of a
  // later tile use their shifted vertex numbers for this list too.
  for (std::int32_t t = 1; t <= N; ++t)
    if (!WriteTileLine(w, t) || !WriteTexture(w, U, V)) return false;
  w.Text("#  Begin Surface Normal List\n");
  for (std::int32_t t = 1; t <= N; ++t)
    if (!WriteTileLine(w, t) || !WriteOrbitNormals(w, t, U, V)) return false;
  w.Text("#  Begin Face List\n");
  // Vertex numbers in an .obj file run on through all tiles, so tile t starts after the (t - 1) *
  // perTile nodes before it. On a 3 x 3 grid the first face of tile 2 is 10, 11, 14, 13.
  const long long perTile = static_cast<long long>(U) * V;
  for (std::int32_t t = 1; t <= N; ++t)
    if (!WriteTileLine(w, t) || !WriteFaces(w, U, V, (t - 1) * perTile)) return false;
  return true;
}

// No blank is put between text and number, so the line ends in, for example, "Tile Number3".
void Header(ObjWriter& w, const char* text, std::int32_t t) {
  w.Text(text);
  w.Int(t);
  w.EndLine();
}

bool WriteOneTile(ObjWriter& w, std::int32_t t) {
  const std::int32_t U = Clamped(UResolution, kMaxGrid), V = Clamped(VResolution, kMaxGrid);
  w.Text("g ");
  w.Text(GraphicsWindowTitle.ToStdString());
  w.Int(t);
  w.EndLine();
  w.EndLine();
  Header(w, "#  Begin Vertex List for Tile Number", t);
  if (!WriteOrbitPoints(w, t, U, V)) return false;
  Header(w, "#  Begin Texture Coordinates List for Tile Number", t);
  if (!WriteTexture(w, U, V)) return false;
  Header(w, "#  Begin Surface Normal List for Tile Number", t);
  if (!WriteOrbitNormals(w, t, U, V)) return false;
  Header(w, "#  Begin Face List for Tile Number", t);
  // The offset is 0 for whichever tile is written: the file holds this tile alone, and numbering
  // starts again at 1 in each file.
  return WriteFaces(w, U, V, 0);
}

}  // namespace

bool SaveSurfaceDataAsSingleOBJFile(std::ostream& out) {
  ObjWriter w(out);
  // Flush runs only if all lists went through, and its result is what finally counts. A false
  // result can leave part of the file on the stream.
  const bool ok = WriteSingle(w) && w.Flush();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  return ok;
}

bool SaveSurfaceDataAsMultipleOBJFiles(std::int32_t theTile, std::ostream& out) {
  // A tile number outside the clamped count is refused before anything reaches the stream.
  if (theTile < 1 || theTile > Clamped(NumberOfTiles, kMaxTiles)) return false;
  ObjWriter w(out);
  return WriteOneTile(w, theTile) && w.Flush();
}

// ---- POV-Ray include file ----------------------------------------------------------

void GetBounds() {
  // The results go into globals, which WritePov prints. Since they start at 0 the box always
  // contains the origin: points with X from 2 to 5 give the bounds 0 and 5.
  XLB = XUB = YLB = YUB = ZLB = ZUB = 0;
  const std::int32_t U = Clamped(UResolution, kMaxGrid), V = Clamped(VResolution, kMaxGrid);
  const std::int32_t N = Clamped(NumberOfTiles, kMaxTiles);
  const bool weierstrass = TheSurfaceType == WeierstrassType;
  for (std::int32_t t = 1; t <= N; ++t) {
    for (std::int32_t i = 1; i <= U; ++i) {
      for (std::int32_t j = 1; j <= V; ++j) {
        if (weierstrass)
          GetComplexVectorOrbitInd(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), MyComplexVectorOrbit);
        const vector p = GetOrbitPoint(t, i, j);
        // The bound is the first argument on purpose of order: std::min and std::max return the
        // first one when a comparison with a NaN fails, so such a point leaves the bounds as they
        // were.
        XLB = std::min(XLB, p.X), XUB = std::max(XUB, p.X);
        YLB = std::min(YLB, p.Y), YUB = std::max(YUB, p.Y);
        ZLB = std::min(ZLB, p.Z), ZUB = std::max(ZUB, p.Z);
      }
    }
  }
}

std::string MungedSurfaceName() {
  std::string name = GraphicsWindowTitle.ToStdString();
  for (std::size_t k = 0; k < name.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(name[k]);
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    // A POV-Ray identifier holds letters, digits and underscores and cannot begin with a digit.
    // The length is kept, as each other byte becomes one underscore: "2-Soliton 3" turns into
    // "__Soliton_3".
    if (!(letter || (digit && k > 0))) name[k] = '_';
  }
  return name;
}

namespace {

// Leaves the line open, so that it serves both the declarations, which add a semicolon, and the
// lists, which add a separator.
void PovVector(ObjWriter& w, double a, double b, double c) {
  w.Text("<");
  w.Real(a);
  w.Text(",");
  w.Real(b);
  w.Text(",");
  w.Real(c);
  w.Text(">");
}

// "," after every entry but the last of its tile's block.
void PovSeparator(ObjWriter& w, bool last) {
  if (!last) w.Text(",");
  w.EndLine();
}

void PovTileLine(ObjWriter& w, std::int32_t N, std::int32_t t) {
  if (N == 1) return;
  w.Text("//  Begin Tile number ");
  w.Int(t);
  w.EndLine();
}

// In a mesh2 block each list starts with its number of entries, so the count passed in has to
// match what the loops after it write.
void PovCount(ObjWriter& w, long long n) {
  w.Int(n);
  w.EndLine();
}

bool WritePovVertices(ObjWriter& w, std::int32_t N, std::int32_t U, std::int32_t V) {
  const bool weierstrass = TheSurfaceType == WeierstrassType;
  w.Text("vertex_vectors {\n");
  PovCount(w, static_cast<long long>(N) * U * V);
  for (std::int32_t t = 1; t <= N; ++t) {
    PovTileLine(w, N, t);
    for (std::int32_t i = 1; i <= U; ++i) {
      for (std::int32_t j = 1; j <= V; ++j) {
        vector p;
        // One tile comes from the surface function itself; several come from the orbits, with the
        // same load before each point as in WriteOrbitPoints.
        if (N == 1) {
          p = MySurfaceFunction(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
        } else {
          if (weierstrass)
            GetComplexVectorOrbitInd(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j),
                                     MyComplexVectorOrbit);
          p = GetOrbitPoint(t, i, j);
        }
        PovVector(w, p.X, p.Y, p.Z);
        PovSeparator(w, i == U && j == V);
      }
      if (!w.Ok()) return false;
    }
  }
  w.Text("}\n");
  return w.Ok();
}

bool WritePovNormals(ObjWriter& w, std::int32_t N, std::int32_t U, std::int32_t V) {
  w.Text("normal_vectors {\n");
  PovCount(w, static_cast<long long>(N) * U * V);
  for (std::int32_t t = 1; t <= N; ++t) {
    PovTileLine(w, N, t);
    for (std::int32_t i = 1; i <= U; ++i) {
      for (std::int32_t j = 1; j <= V; ++j) {
        // Remains zero when there is a single tile and no normal field, so the list still has as
        // many entries as its count says.
        vector n{0.0, 0.0, 0.0};
        if (N > 1)
          n = GetOrbitNormal(t, i, j);
        else if (SurfaceNormalField != nullptr)
          n = (*SurfaceNormalField)(i, j);
        PovVector(w, n.X, n.Y, n.Z);
        PovSeparator(w, i == U && j == V);
      }
      if (!w.Ok()) return false;
    }
  }
  w.Text("}\n");
  return w.Ok();
}

bool WritePovUV(ObjWriter& w, std::int32_t N, std::int32_t U, std::int32_t V) {
  const double du = UStep / (UMax - UMin), dv = VStep / (VMax - VMin);
  w.Text("uv_vectors {\n");
  PovCount(w, static_cast<long long>(N) * U * V);
  for (std::int32_t t = 1; t <= N; ++t) {
    PovTileLine(w, N, t);
    for (std::int32_t i = 1; i <= U; ++i) {
      for (std::int32_t j = 1; j <= V; ++j) {
        w.Text("<");
        w.Real((i - 1) * du);
        w.Text(",");
        w.Real((j - 1) * dv);
        w.Text(">");
        PovSeparator(w, i == U && j == V);
      }
      if (!w.Ok()) return false;
    }
  }
  w.Text("}\n");
  return w.Ok();
}

bool WritePovFaces(ObjWriter& w, std::int32_t N, std::int32_t U, std::int32_t V) {
  // Zero when U or V is 1; the loop below then does not run and its division by V - 1 is never
  // reached.
  const long long quads = static_cast<long long>(U - 1) * (V - 1);
  w.Text("face_indices {\n");
  // Each quad is written as two triangles.
  PovCount(w, 2 * N * quads);
  for (std::int32_t t = 1; t <= N; ++t) {
    PovTileLine(w, N, t);
    const long long o = static_cast<long long>(t - 1) * U * V;
    for (long long k = 1; k <= quads; ++k) {
      // Unfolds the running number k into row i and column j, with V - 1 quads per row. With V =
      // 4, k = 5 gives i = 2 and j = 2.
      const long long i = (k - 1) / (V - 1) + 1, j = (k - 1) % (V - 1) + 1;
      // Indices in a mesh2 start at 0, unlike those in an .obj file. For V = 4, i = 2, j = 2 in
      // the first tile, a, b, c and d are 5, 6, 10 and 9, giving <5,6,10>,<10,9,5>: two triangles
      // that share the diagonal from a to c and turn the same way.
      const long long a = o + (i - 1) * V + j - 1, b = a + 1, c = o + i * V + j, d = c - 1;
      w.Text("<");
      w.Int(a);
      w.Text(",");
      w.Int(b);
      w.Text(",");
      w.Int(c);
      w.Text(">,<");
      w.Int(c);
      w.Text(",");
      w.Int(d);
      w.Text(",");
      w.Int(a);
      w.Text(">");
      PovSeparator(w, k == quads);
      if (!w.Ok()) return false;
    }
  }
  w.Text("}\n");
  return w.Ok();
}

bool WritePov(ObjWriter& w) {
  // Has to come first because the comment block below prints the bounds. It walks all nodes of all
  // tiles, in addition to the pass that writes the vertices.
  GetBounds();
  const std::int32_t U = Clamped(UResolution, kMaxGrid), V = Clamped(VResolution, kMaxGrid);
  const std::int32_t N = Clamped(NumberOfTiles, kMaxTiles);
  w.Text("#declare VIEWPOSITION = ");
  PovVector(w, ViewPoint.X, ViewPoint.Y, ViewPoint.Z);
  w.Text(";\n#declare VIEWDIRECTION = ");
  PovVector(w, ViewDirection.X, ViewDirection.Y, ViewDirection.Z);
  w.Text(";\n/*\nSurface Name: ");
  w.Text(GraphicsWindowTitle.ToStdString());
  w.Text("\nNumber of Tiles = ");
  w.Int(N);
  w.Text("\nDimensions: ");
  w.Int(U);
  w.Text(" x ");
  w.Int(V);
  w.Text("\nBounds: ");
  PovVector(w, XLB, YLB, ZLB);
  w.Text(" to ");
  PovVector(w, XUB, YUB, ZUB);
  w.Text("\n*/\n");
  // Needed ahead of WritePovNormals, which calls GetOrbitNormal only when there is more than one
  // tile.
  if (N != 1 && (TheSurfaceType == WeierstrassType || TheSurface == ImportedSurface)) GetNormalCorrectors();
  w.Text("#declare ");
  // The title stands as it is only in the comment block above; as part of an identifier it has to
  // be munged. The suffix keeps the name usable even for an empty title.
  w.Text(MungedSurfaceName());
  w.Text("_Mesh =  mesh2 {\n");
  if (!WritePovVertices(w, N, U, V) || !WritePovNormals(w, N, U, V) || !WritePovUV(w, N, U, V) ||
      !WritePovFaces(w, N, U, V))
    return false;
  w.Text("}\n");
  return w.Ok();
}

// ---- Mathematica -------------------------------------------------------------------

// Fixed point with the given number of decimals, never an exponent.
void Fixed(ObjWriter& w, double x, int decimals) {
  char tmp[400];
  // One character is held back for the terminating zero set below. With 2 decimals 1.23456 becomes
  // 1.23, with 4 it becomes 1.2346.
  auto r = std::to_chars(tmp, tmp + sizeof tmp - 1, x, std::chars_format::fixed, decimals);
  if (r.ec != std::errc{}) {
    w.Text(decimals == 2 ? "0.00" : "0.0000");
    return;
  }
  *r.ptr = '\0';
  w.Text(tmp);
}

void MathematicaCorner(ObjWriter& w, std::int32_t i, std::int32_t j, int decimals) {
  // Evaluated afresh for each corner, so a node inside the grid is computed four times, once for
  // each quad it belongs to.
  const vector p = MySurfaceFunction(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
  w.Text("{");
  Fixed(w, p.X, decimals);
  w.Text(",");
  Fixed(w, p.Y, decimals);
  w.Text(",");
  Fixed(w, p.Z, decimals);
  w.Text("}");
}

// "Graphics3D[{", a line feed, the quads of the fundamental piece separated
// by ",\n", and "}]" with no line feed after it.
bool WritePolygons(ObjWriter& w, int decimals) {
  const std::int32_t U = Clamped(UResolution, kMaxGrid), V = Clamped(VResolution, kMaxGrid);
  w.Text("Graphics3D[{");
  w.EndLine();
  for (std::int32_t i = 1; i < U; ++i) {
    if (SpinningWanted && XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
    for (std::int32_t j = 1; j < V; ++j) {
      w.Text("Polygon[{");
      // The corners go round by way of (i + 1, j) first, the opposite sense to the faces in the
      // .obj file.
      MathematicaCorner(w, i, j, decimals);
      w.Text(",");
      MathematicaCorner(w, i + 1, j, decimals);
      w.Text(",");
      MathematicaCorner(w, i + 1, j + 1, decimals);
      w.Text(",");
      MathematicaCorner(w, i, j + 1, decimals);
      w.Text("}]");
      // False only for the very last quad, i = U - 1 and j = V - 1: a 3 x 3 grid gives four
      // polygons and three commas.
      if (i < U - 1 || j < V - 1) {
        w.Text(",");
        w.EndLine();
      }
    }
    if (!w.Ok()) return false;
  }
  w.Text("}]");
  return w.Ok();
}

// The program's home page; the host is a reserved example name.
constexpr const char* kHomePage = "http://example.org/Orlanvis/index.html";

}  // namespace

bool SaveSurfaceDataAsPOVRayIncFile(std::ostream& out) {
  ObjWriter w(out);
  const bool ok = WritePov(w) && w.Flush();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  return ok;
}

bool SaveSurfaceDataAsMathematicaGraphics(std::ostream& out) {
  ObjWriter w(out);
  // Two decimals here, four in the notebook; Fixed has a fallback text for just these two.
  return WritePolygons(w, 2) && w.Flush();
}

bool SaveSurfaceDataAsMathematicaNotebook(std::ostream& out) {
  ObjWriter w(out);
  // The doubled backslash puts the two characters \n into the file, where the notebook's own
  // string syntax turns them into a line feed.
  w.Text("Notebook[{Cell[TextData[{ \"This notebook is automatically generated by Orlanvis.\\nPlease see:\\n\",");
  w.Text("ButtonBox[\"");
  w.Text(kHomePage);
  w.Text("\", ButtonData:>{ URL[ \"");
  w.Text(kHomePage);
  // Opens a string that is closed only after the polygons, so these become the text of an input
  // cell assigning gra. They contain no quotation marks, which would end the string early.
  w.Text("\"], None}, ButtonStyle->\"Hyperlink\"]}], \"Text\"],Cell[\"\\< gra =");
  if (!WritePolygons(w, 4)) return false;
  // The second cell refers to gra and therefore has to follow the cell that assigns it.
  w.Text("\\>\", \"Input\",InitializationCell->True],Cell[\"Show[gra]\", "
         "\"Input\",InitializationCell->True]},AutoGeneratedPackage->None]");
  return w.Flush();
}
