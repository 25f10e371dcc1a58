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

constexpr char kRefusal[] = "Not a Surface Data File";
constexpr char kFileName[] = "Surface Data File";

// Refused while reading: the message is in the contents.
struct Refused {};

// The line reader with the number of the line last handed out. A line that
// is missing or does not hold what it must ends the reading with a message
// that names the line.
class CountedLines {
 public:
  CountedLines(DataFileLines& lines, std::string& refusal) : lines_(lines), refusal_(refusal) {}
  // A whole number in lo .. hi; what names it in the refusal.
  std::int32_t Int(std::int64_t lo, std::int64_t hi, const std::string& what, const std::string& before) {
    Take(before);
    std::int32_t value = 0;
    if (!lines_.NextInt(lo, hi, value))
      Refuse("holds no " + what + " from " + std::to_string(lo) + " to " + std::to_string(hi));
    return value;
  }
  // A number, or one of the texts the program writes for values without
  // digits ("Nan", "+Inf", "-Inf").
  double Real(const std::string& before) {
    Take(before);
    double x = 0.0;
    if (!lines_.NextReal(x)) Refuse("holds no number");
    return x;
  }
  double FiniteReal(const std::string& before) {
    Take(before);
    double x = 0.0;
    if (!lines_.NextReal(x) || !std::isfinite(x)) Refuse("holds no finite number");
    return x;
  }
  vector FiniteVector(const std::string& before) {
    vector v;
    v.X = FiniteReal(before);
    v.Y = FiniteReal(before);
    v.Z = FiniteReal(before);
    return v;
  }
  // The view point, whose distance from the origin the open makes the focal
  // length (and a quarter of it the clip distance): a point so far out that
  // its squared distance passes the largest number would give an infinite
  // focal length, which the file's own line cannot hold. Refused at the line
  // whose coordinate takes the sum of squares past it.
  vector ViewPoint(const std::string& before) {
    vector v;
    double squares = 0.0;
    for (double* x : {&v.X, &v.Y, &v.Z}) {
      *x = FiniteReal(before);
      squares += *x * *x;
      if (!std::isfinite(squares)) Refuse("holds a view point whose distance from the origin passes the largest number");
    }
    return v;
  }
  // After the last value only blank lines may follow.
  void End(const std::string& what) {
    std::string line;
    while (lines_.NextLine(line)) {
      ++number_;
      if (line.find_first_not_of(" \t") != std::string::npos) Refuse("lies beyond " + what);
    }
  }
  [[noreturn]] void Refuse(const std::string& what) {
    refusal_ = DataFileRefusalAtLine(kRefusal, kFileName, number_) + " " + what + ".";
    throw Refused{};
  }

 private:
  // The next line, which must be there: before says what the file still
  // owes at its end.
  void Take(const std::string& before) {
    if (lines_.AtEnd()) {
      refusal_ = DataFileRefusalAtEnd(kRefusal, kFileName, number_) + ", before " + before + ".";
      throw Refused{};
    }
    ++number_;
  }
  DataFileLines& lines_;
  std::string& refusal_;
  std::size_t number_ = 1;  // the first line is read before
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
  std::string type;
  if (!file.NextLine(type)) return kBad;
  Str255 typeText;
  if (typeText.SetBytes(std::string_view(type).substr(0, 255)) == 0) TheFileType = typeText;
  if (type != kSurfaceDataFileType) return kBad;
  CountedLines lines(file, c.Refusal);
  try {
    c.Version = lines.Int(1, kSurfaceDataFileVersion, "version", "its version");
    c.U = lines.Int(1, MaxRes, "number of u lines", "its number of u lines");
    c.V = lines.Int(1, MaxRes, "number of v lines", "its number of v lines");
    c.Tiles = 1;
    if (c.Version > 1) c.Tiles = lines.Int(1, kMaxSurfaceDataTiles, "number of tiles", "its number of tiles");
    // From here on the counts are known: a file that ends before the values
    // they call for, or goes on after them, has rows its counts disagree with.
    const std::string values = "the end of " + WhatTheCountsGive(c);
    if (c.Version > 1) {
      c.ViewPoint = lines.ViewPoint(values);
      c.ViewDirection = lines.FiniteVector(values);
      c.ImagePlaneCenter = lines.FiniteVector(values);
      c.ImagePlaneXDirection = lines.FiniteVector(values);
      c.ImagePlaneYDirection = lines.FiniteVector(values);
      c.FocalLength = lines.FiniteReal(values);
      c.GraphicScale = lines.Int(1, INT32_MAX, "graphics scale", values);
      c.EyeSeparation = lines.FiniteReal(values);
      c.ClipDistance = lines.FiniteReal(values);
    }
    c.Points.assign(static_cast<std::size_t>(c.U) * static_cast<std::size_t>(c.V), vector{});
    for (vector& p : c.Points) {
      p.X = lines.Real(values);
      p.Y = lines.Real(values);
      p.Z = lines.Real(values);
    }
    c.TileMatrices.clear();
    if (c.Version > 1 && c.Tiles > 1) {
      c.TileMatrices.resize(12u * static_cast<std::size_t>(c.Tiles));
      for (double& x : c.TileMatrices) x = lines.FiniteReal(values);
    }
    c.NormalCorrectors.clear();
    if (c.Version > 2) {
      c.NormalCorrectors.resize(static_cast<std::size_t>(c.Tiles));
      for (double& x : c.NormalCorrectors) x = lines.FiniteReal(values);
    }
    // Blank lines at the end hold no values.
    lines.End(WhatTheCountsGive(c));
  } catch (const Refused&) {
    return kBad;
  }
  return SurfaceDataStatus::Ok;
}

std::string SurfaceDataRefusalMessage(const SurfaceDataContents& c) {
  return c.Refusal.empty() ? std::string(kRefusal) : c.Refusal;
}
