// The point-cloud text file (".pcl") and the normals of a cloud estimated from
// its points alone. SavePointCloudAsPCLFile and ReadPointCloudFromPCLFile are
// declared in TriangleArrays.h.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "math/MyTypes.h"
#include "toolbox/Str255.h"

// A point-cloud file as read, before anything of the program changes.
struct PointCloudFileContents {
  Str255 Title;
  std::vector<vector> Points;              // the points read, 1..N in order
  std::array<double, 9> Parameters{};      // AA..II
  std::int32_t GraphicScale = 1;           // 1 .. 2147483647
  std::vector<vector> Normals;             // the normals read, when the file holds them
  bool ReconstructNormals = false;         // Delete was pressed when the reading began
};

enum class PointCloudFileStatus {
  Read,       // whole and every value in its range: ApplyPointCloudFile takes it over
  Refused,    // not a point-cloud file, cut short, or a value out of its range: the user was told
  Unreadable  // the stream could not be read
};

// Reads and checks a whole file; tells the user of a refusal, naming the
// line: "Not a Valid PointCloud File." for another first line, that text and
// the line at fault for a damaged file, the count or scale and its line for
// one out of range. A file is taken only whole: its title, a point count of 0
// to 250000, that many points each followed by a blank line, the line
// "Parameters", the nine parameters, a blank line, the scale (1 to
// 2147483647, as the program's own views make it) and, when the normals'
// header follows, all the normals; every number finite and the whole of its
// line ("12abc" is no number). Lines end in "\n" or "\r\n". Nothing of the
// program's state changes.
PointCloudFileStatus ParsePointCloudFile(std::istream& in, PointCloudFileContents& contents);
// Stores a file read into the cloud, its title, AA..II and Graphic_Scale;
// reconstructs the normals when Delete was pressed. False when
// the cloud arrays cannot be made.
bool ApplyPointCloudFile(const PointCloudFileContents& contents);

// The form of the nine parameters in the file: " 2.0000000000000000E+000".
std::string PCLScientific(double value);
// The form of coordinates (of the points and of their normals): the shortest
// text that reads back as the same double ("0.125", "-1e-320", "1e+300"); a
// zero is written "0".
std::string PCLCoordinate(double value);

// Descending order of the first N entries of Keys (Keys[1..N]): AKey[1]
// names the largest. Works on a copy; Keys is not changed.
std::vector<std::int32_t> SortAsArrays(const std::vector<double>& Keys, std::int32_t N);

// Pause after the coordinate orders of a reconstruction (microseconds); the
// benchmarks set it and PointCloudSortPauseMicroseconds to 0.
inline std::uint64_t NormalReconstructionPauseMicroseconds = 30000;
// Replaces the normals of the NumPointsInCloud points by estimates from their
// nearest points and reports the least agreement with the old normals.
// Refused (with a message) for fewer than 6 points.
void ReconstructNormalsFromCloud();
// The neighbour list of point J after the window scan and ShortDistances:
// farthest first, J itself removed (for tests and benchmarks; needs the
// coordinate orders of the last reconstruction).
std::vector<std::int32_t> NeighboursOfCloudPoint(std::int32_t J);
// Builds the coordinate orders of the current cloud (the first step of the
// reconstruction).
void MakeCloudCoordinateOrders();
// The estimated unit normal at J from a neighbour list as above.
vector NormalFromNeighbours(std::int32_t J, const std::vector<std::int32_t>& Neighbours);
