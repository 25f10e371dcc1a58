// Parsing and checking a surface data file before anything is applied. This
// unit needs nothing but the line reader, so the fuzz targets build it alone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobalsRuntime.h"
#include "shell/DataFileText.h"
#include "shell/SurfaceDataFile.h"

namespace {

// The line reader with the number of the line last handed out, and whether a
// read failed because the file had ended.
class CountedLines {
 public:
  explicit CountedLines(DataFileLines& lines) : lines_(lines) {}
  bool Line(std::string& line) { return Take() && lines_.NextLine(line); }
  bool Int(std::int64_t lo, std::int64_t hi, std::int32_t& value) { return Take() && lines_.NextInt(lo, hi, value); }
  bool Real(double& x) { return Take() && lines_.NextReal(x); }
  bool FiniteReal(double& x) { return Real(x) && std::isfinite(x); }
  bool FiniteVector(vector& v) { return FiniteReal(v.X) && FiniteReal(v.Y) && FiniteReal(v.Z); }
  // The number of the line last read (1-based); 0 before the first.
  std::size_t Number() const { return number_; }
  bool Ended() const { return ended_; }
  // The first line after those read that holds more than blanks; 0 when
  // only blank lines (or none) follow.
  std::size_t NextLineWithText() {
    std::string line;
    for (std::size_t n = number_ + 1; lines_.NextLine(line); ++n)
      if (line.find_first_not_of(" \t") != std::string::npos) return n;
    return 0;
  }

 private:
  bool Take() {
    if (lines_.AtEnd()) {
      ended_ = true;
      return false;
    }
    ++number_;
    return true;
  }
  DataFileLines& lines_;
  std::size_t number_ = 0;
  bool ended_ = false;
};

// What the counts of lines 3 to 5 (3 and 4 in version 1) call for, for the
// messages of a file whose rows disagree with them.
std::string WhatTheCountsGive(const SurfaceDataContents& c) {
  std::string text = "the " + std::to_string(c.U) + " by " + std::to_string(c.V) + " points";
  if (c.Version == 1) return text + " that its lines 3 and 4 give";
  return text + " and " + std::to_string(c.Tiles) + (c.Tiles == 1 ? " tile" : " tiles") +
         " that its lines 3 to 5 give";
}

}  // namespace

SurfaceDataStatus ParseSurfaceData(std::istream& in, SurfaceDataContents& c) {
  constexpr auto kBad = SurfaceDataStatus::NotASurfaceDataFile;
  c.Refusal.clear();
  DataFileLines file;
  if (!file.Load(in)) return kBad;
  CountedLines lines(file);
  std::string type;
  if (!lines.Line(type)) return kBad;
  std::int32_t version = 0;
  const bool versionOk = lines.Int(1, kSurfaceDataFileVersion, version);
  Str255 typeText;
  if (typeText.SetBytes(std::string_view(type).substr(0, 255)) == 0) TheFileType = typeText;
  if (type != kSurfaceDataFileType || !versionOk) return kBad;
  c.Version = version;
  if (!lines.Int(1, MaxRes, c.U) || !lines.Int(1, MaxRes, c.V)) return kBad;
  c.Tiles = 1;
  if (version > 1 && !lines.Int(1, kMaxSurfaceDataTiles, c.Tiles)) return kBad;
  // From here on the counts are known: a file that ends before the values
  // they call for, or goes on after them, has rows its counts disagree with.
  auto values = [&]() -> bool {
    if (version > 1) {
      if (!lines.FiniteVector(c.ViewPoint) || !lines.FiniteVector(c.ViewDirection) ||
          !lines.FiniteVector(c.ImagePlaneCenter) || !lines.FiniteVector(c.ImagePlaneXDirection) ||
          !lines.FiniteVector(c.ImagePlaneYDirection) || !lines.FiniteReal(c.FocalLength) ||
          !lines.Int(1, INT32_MAX, c.GraphicScale) || !lines.FiniteReal(c.EyeSeparation) ||
          !lines.FiniteReal(c.ClipDistance))
        return false;
    }
    c.Points.assign(static_cast<std::size_t>(c.U) * static_cast<std::size_t>(c.V), vector{});
    for (vector& p : c.Points)
      if (!lines.Real(p.X) || !lines.Real(p.Y) || !lines.Real(p.Z)) return false;
    c.TileMatrices.clear();
    if (version > 1 && c.Tiles > 1) {
      c.TileMatrices.resize(12u * static_cast<std::size_t>(c.Tiles));
      for (double& x : c.TileMatrices)
        if (!lines.FiniteReal(x)) return false;
    }
    c.NormalCorrectors.clear();
    if (version > 2) {
      c.NormalCorrectors.resize(static_cast<std::size_t>(c.Tiles));
      for (double& x : c.NormalCorrectors)
        if (!lines.FiniteReal(x)) return false;
    }
    return true;
  };
  if (!values()) {
    if (lines.Ended())
      c.Refusal = "The Surface Data File ends after its line " + std::to_string(lines.Number()) + ", before the end of " +
                  WhatTheCountsGive(c) + ".";
    return kBad;
  }
  // Blank lines at the end hold no values.
  if (const std::size_t extra = lines.NextLineWithText(); extra != 0) {
    c.Refusal = "Line " + std::to_string(extra) + " of the Surface Data File lies beyond " + WhatTheCountsGive(c) + ".";
    return kBad;
  }
  return SurfaceDataStatus::Ok;
}

std::string SurfaceDataRefusalMessage(const SurfaceDataContents& c) {
  return c.Refusal.empty() ? std::string("Not a Surface Data File") : c.Refusal;
}
