// The surface data file: the current surface grid with its view and tiles as
// text, one value per line, first line "SurfaceDataFile", versions 1 to 3
// (the writer writes version 3).
//
// The reader parses and checks the whole file before it changes anything:
// resolutions 1..241, tiles 1..64, every number complete, a view point
// whose distance from the origin is a number (the open makes it the focal
// length, which the writer writes), and exactly the lines its counts call
// for (blank lines at the end aside). A file with
// another first line gets "Not a Surface Data File"; any other damage is
// told with that text, then the line at fault and what is wrong there (or
// the line after which the file ends, and what it still owes). Either leaves
// the program's state as it was.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "math/MyTypes.h"

inline constexpr char kSurfaceDataFileType[] = "SurfaceDataFile";
inline constexpr std::int32_t kSurfaceDataFileVersion = 3;
inline constexpr std::int32_t kMaxSurfaceDataTiles = 64;

// A surface data file as read, before it is applied.
struct SurfaceDataContents {
  std::int32_t Version = 0;
  std::int32_t U = 0, V = 0, Tiles = 1;
  vector ViewPoint, ViewDirection, ImagePlaneCenter, ImagePlaneXDirection, ImagePlaneYDirection;
  double FocalLength = 0.0, EyeSeparation = 0.0, ClipDistance = 0.0;
  std::int32_t GraphicScale = 0;
  std::vector<vector> Points;           // U * V, row i = 1..U outer
  std::vector<double> TileMatrices;     // 12 * Tiles in file order, when Tiles > 1
  std::vector<double> NormalCorrectors; // Tiles, version 3 only
  std::string Refusal;                  // the line at fault of a file with the right first line; else empty
};

enum class SurfaceDataStatus { Ok, NotASurfaceDataFile };

// Parses a complete file; on failure the record is left unspecified. Of the
// program's state only TheFileType (the first line as read) is set.
SurfaceDataStatus ParseSurfaceData(std::istream& in, SurfaceDataContents& contents);
// What the user is told of a file ParseSurfaceData refused.
std::string SurfaceDataRefusalMessage(const SurfaceDataContents& contents);

// Writes the current surface (version 3) to the stream. False, with nothing
// promised about the stream, when the grid or tile count is out of range or
// the stream fails.
bool SaveSurfaceToDisk(std::ostream& out);

// Reads a surface data file into the program's state: the resolutions, tile
// count, view (for version >= 2, then the camera looks at the origin from the
// stored view point), MinStep, the grid, the tile matrices and correctors.
// Sets TheFileType, and FileVersion once the whole file has been checked. On
// any failure tells the user why (SurfaceDataRefusalMessage) and returns
// false; the grid, view, resolutions and FileVersion are then untouched.
bool ReadSurfaceData(std::istream& in);
// The second half of ReadSurfaceData: stores a parsed file into the program's
// state. Needs the surface arrays (MySurface).
void ApplySurfaceData(const SurfaceDataContents& contents);
