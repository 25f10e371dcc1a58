// Parsing and checking a surface data file before anything is applied. This
// unit needs nothing but the line reader, so the fuzz targets build it alone.
#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobalsRuntime.h"
#include "shell/DataFileText.h"
#include "shell/SurfaceDataFile.h"

namespace {

bool ReadFiniteReal(DataFileLines& lines, double& x) { return lines.NextReal(x) && std::isfinite(x); }
bool ReadFiniteVector(DataFileLines& lines, vector& v) {
  return ReadFiniteReal(lines, v.X) && ReadFiniteReal(lines, v.Y) && ReadFiniteReal(lines, v.Z);
}

}  // namespace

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
  c.Version = version;
  if (!lines.NextInt(1, MaxRes, c.U) || !lines.NextInt(1, MaxRes, c.V)) return kBad;
  c.Tiles = 1;
  if (version > 1) {
    if (!lines.NextInt(1, kMaxSurfaceDataTiles, c.Tiles)) return kBad;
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
