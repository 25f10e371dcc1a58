// Surface exports: Wavefront .obj files (one file for the whole surface or one
// file per tile). The POV-Ray and Mathematica writers are seams that write
// nothing yet.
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
std::int32_t Clamped(std::int32_t n, std::int32_t hi) { return std::clamp<std::int32_t>(n, 1, hi); }

// Lines are gathered in a buffer and handed to the stream in large blocks.
class ObjWriter {
 public:
  explicit ObjWriter(std::ostream& out) : out_(out) { buf_.reserve(kBlock + 256); }
  void Text(const char* s) { buf_.append(s); }
  void Text(const std::string& s) { buf_.append(s); }
  void Int(long long n) {
    char tmp[24];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, n);
    buf_.append(tmp, r.ptr);
  }
  // Fixed point with five decimals, never an exponent.
  void Real(double x) {
    char tmp[400];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, x, std::chars_format::fixed, 5);
    if (r.ec != std::errc{}) {
      buf_.append("0.00000");
      return;
    }
    buf_.append(tmp, r.ptr);
  }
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
    if (buf_.size() >= kBlock) Flush();
  }
  bool Flush() {
    if (!buf_.empty() && ok_) {
      out_.write(buf_.data(), static_cast<std::streamsize>(buf_.size()));
      ok_ = out_.good();
    }
    buf_.clear();
    return ok_;
  }
  bool Ok() const { return ok_; }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  std::ostream& out_;
  std::string buf_;
  bool ok_ = true;
};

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
    if (!w.Ok()) return false;
  }
  return w.Ok();
}

bool WriteTexture(ObjWriter& w, std::int32_t U, std::int32_t V) {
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
        const vector n = SurfaceNormalField != nullptr ? (*SurfaceNormalField)(i, j) : vector{0.0, 0.0, 0.0};
        w.Triple("vn ", n.X, n.Y, n.Z);
      }
      if (!w.Ok()) return false;
    }
    w.Text("#  Begin Face List\n");
    return WriteFaces(w, U, V, 0);
  }
  if (TheSurfaceType == WeierstrassType || TheSurface == ImportedSurface) GetNormalCorrectors();
  w.Text("#  Begin Vertex List\n");
  for (std::int32_t t = 1; t <= N; ++t)
    if (!WriteTileLine(w, t) || !WriteOrbitPoints(w, t, U, V)) return false;
  w.Text("#  Begin Texture Coordinates List\n");
  for (std::int32_t t = 1; t <= N; ++t)
    if (!WriteTileLine(w, t) || !WriteTexture(w, U, V)) return false;
  w.Text("#  Begin Surface Normal List\n");
  for (std::int32_t t = 1; t <= N; ++t)
    if (!WriteTileLine(w, t) || !WriteOrbitNormals(w, t, U, V)) return false;
  w.Text("#  Begin Face List\n");
  const long long perTile = static_cast<long long>(U) * V;
  for (std::int32_t t = 1; t <= N; ++t)
    if (!WriteTileLine(w, t) || !WriteFaces(w, U, V, (t - 1) * perTile)) return false;
  return true;
}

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
  return WriteFaces(w, U, V, 0);
}

}  // namespace

bool SaveSurfaceDataAsSingleOBJFile(std::ostream& out) {
  ObjWriter w(out);
  const bool ok = WriteSingle(w) && w.Flush();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  return ok;
}

bool SaveSurfaceDataAsMultipleOBJFiles(std::int32_t theTile, std::ostream& out) {
  if (theTile < 1 || theTile > Clamped(NumberOfTiles, kMaxTiles)) return false;
  ObjWriter w(out);
  return WriteOneTile(w, theTile) && w.Flush();
}

// Seams: nothing is written yet.
bool SaveSurfaceDataAsPOVRayIncFile(std::ostream&) { return false; }
bool SaveSurfaceDataAsMathematicaGraphics(std::ostream&) { return false; }
bool SaveSurfaceDataAsMathematicaNotebook(std::ostream&) { return false; }
