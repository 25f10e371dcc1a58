// Writing and reading the surface data file.
#include "shell/SurfaceDataFile.h"

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "render/Camera.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceGridServices.h"
#include "shell/DataFileText.h"
#include "shell/GraphicsWindow.h"
#include "toolbox/NumberText.h"
#include "toolbox/Windows.h"

namespace {

constexpr std::int32_t kMaxTiles = 64;

void WriteReal(std::ostream& out, double x) { out << DataFileRealText(x) << '\n'; }
void WriteInt(std::ostream& out, std::int32_t n) { out << StrOf(n) << '\n'; }
void WriteVector(std::ostream& out, const vector& v) {
  WriteReal(out, v.X);
  WriteReal(out, v.Y);
  WriteReal(out, v.Z);
}

bool ReadFiniteReal(DataFileLines& lines, double& x) { return lines.NextReal(x) && std::isfinite(x); }
bool ReadFiniteVector(DataFileLines& lines, vector& v) {
  return ReadFiniteReal(lines, v.X) && ReadFiniteReal(lines, v.Y) && ReadFiniteReal(lines, v.Z);
}

// Busy cursor of the graphics window while a long file is written.
void SpinBusyCursor() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
}

}  // namespace

bool SaveSurfaceToDisk(std::ostream& out) {
  if (MySurface == nullptr || UResolution < 1 || UResolution > MaxRes || VResolution < 1 || VResolution > MaxRes ||
      NumberOfTiles < 1 || NumberOfTiles > kMaxTiles)
    return false;
  SpinningWanted = true;
  SpinBusyCursor();
  out << kSurfaceDataFileType << '\n';
  WriteInt(out, kSurfaceDataFileVersion);
  WriteInt(out, UResolution);
  WriteInt(out, VResolution);
  WriteInt(out, NumberOfTiles);
  WriteVector(out, ViewPoint);
  WriteVector(out, ViewDirection);
  WriteVector(out, ImagePlaneCenter);
  WriteVector(out, ImagePlaneXDirection);
  WriteVector(out, ImagePlaneYDirection);
  WriteReal(out, FocalLength);
  WriteInt(out, Graphic_Scale);
  WriteReal(out, EyeSeparation);
  WriteReal(out, ClipDistance);
  for (std::int32_t i = 1; i <= UResolution; ++i) {
    SpinBusyCursor();
    for (std::int32_t j = 1; j <= VResolution; ++j) WriteVector(out, MySurfaceFunction(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)));
  }
  if (NumberOfTiles > 1)
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 3; ++c)
        for (std::int32_t t = 1; t <= NumberOfTiles; ++t) WriteReal(out, TMatrix(r, c)[t]);
  for (std::int32_t t = 1; t <= NumberOfTiles; ++t) WriteReal(out, NormalCorrectors[t]);
  SpinningWanted = false;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
  return static_cast<bool>(out);
}

SurfaceDataStatus ParseSurfaceData(std::istream& in, SurfaceDataContents& c) {
  constexpr auto kBad = SurfaceDataStatus::NotASurfaceDataFile;
  DataFileLines lines;
  if (!lines.Load(in)) return kBad;
  std::string type;
  if (!lines.NextLine(type)) return kBad;
  std::int32_t version = 0;
  const bool versionOk = lines.NextInt(1, kSurfaceDataFileVersion, version);
  Str255 typeText;
  if (typeText.SetBytes(std::string_view(type).substr(0, 255)) == 0) TheFileType = typeText;
  if (type != kSurfaceDataFileType || !versionOk) return kBad;
  FileVersion = static_cast<std::int16_t>(version);
  c.Version = version;
  if (!lines.NextInt(1, MaxRes, c.U) || !lines.NextInt(1, MaxRes, c.V)) return kBad;
  c.Tiles = 1;
  if (version > 1) {
    if (!lines.NextInt(1, kMaxTiles, c.Tiles)) return kBad;
    if (!ReadFiniteVector(lines, c.ViewPoint) || !ReadFiniteVector(lines, c.ViewDirection) ||
        !ReadFiniteVector(lines, c.ImagePlaneCenter) || !ReadFiniteVector(lines, c.ImagePlaneXDirection) ||
        !ReadFiniteVector(lines, c.ImagePlaneYDirection) || !ReadFiniteReal(lines, c.FocalLength) ||
        !lines.NextInt(1, INT32_MAX, c.GraphicScale) || !ReadFiniteReal(lines, c.EyeSeparation) ||
        !ReadFiniteReal(lines, c.ClipDistance))
      return kBad;
  }
  c.Points.assign(static_cast<std::size_t>(c.U) * static_cast<std::size_t>(c.V), vector{});
  for (vector& p : c.Points)
    if (!lines.NextReal(p.X) || !lines.NextReal(p.Y) || !lines.NextReal(p.Z)) return kBad;
  c.TileMatrices.clear();
  if (version > 1 && c.Tiles > 1) {
    c.TileMatrices.resize(12u * static_cast<std::size_t>(c.Tiles));
    for (double& x : c.TileMatrices)
      if (!ReadFiniteReal(lines, x)) return kBad;
  }
  c.NormalCorrectors.clear();
  if (version > 2) {
    c.NormalCorrectors.resize(static_cast<std::size_t>(c.Tiles));
    for (double& x : c.NormalCorrectors)
      if (!ReadFiniteReal(lines, x)) return kBad;
  }
  return SurfaceDataStatus::Ok;
}

bool ReadSurfaceData(std::istream& in) {
  SurfaceDataContents c;
  if (ParseSurfaceData(in, c) != SurfaceDataStatus::Ok || MySurface == nullptr) {
    TellUser("Not a Surface Data File");
    return false;
  }
  UResolution = c.U;
  VResolution = c.V;
  NumberOfTiles = c.Tiles;
  if (c.Version > 1) {
    ViewPoint = c.ViewPoint;
    ViewDirection = c.ViewDirection;
    ImagePlaneCenter = c.ImagePlaneCenter;
    ImagePlaneXDirection = c.ImagePlaneXDirection;
    ImagePlaneYDirection = c.ImagePlaneYDirection;
    FocalLength = c.FocalLength;
    Graphic_Scale = c.GraphicScale;
    EyeSeparation = c.EyeSeparation;
    ClipDistance = c.ClipDistance;
  }
  // The camera looks at the origin from the stored view point; this
  // recomputes the view direction, the image plane and the focal length.
  LookAtOriginFrom(ViewPoint);
  if (Graphic_Scale > 0) MinStep = 1.0 / Graphic_Scale;
  std::size_t k = 0;
  for (std::int32_t i = 1; i <= c.U; ++i)
    for (std::int32_t j = 1; j <= c.V; ++j) (*MySurface)(i, j) = c.Points[k++];
  if (!c.TileMatrices.empty()) {
    k = 0;
    for (int r = 1; r <= 4; ++r)
      for (int col = 1; col <= 3; ++col)
        for (std::int32_t t = 1; t <= c.Tiles; ++t) TMatrix(r, col)[t] = c.TileMatrices[k++];
  }
  for (std::int32_t t = 1; t <= static_cast<std::int32_t>(c.NormalCorrectors.size()); ++t)
    NormalCorrectors[t] = c.NormalCorrectors[static_cast<std::size_t>(t - 1)];
  return true;
}
