// Triangle data and triangulation files: a triangulated surface as text,
// first line "Triangle Data File", then the vertex count, one vertex per
// line (X Y Z), the triangle count and one triangle per line (three 1-based
// vertex indices).
//
// The reader checks the counts against the arrays' limits (75000 vertices,
// 100000 triangles), every index against the vertex count and every number,
// before it copies anything into the arrays. A file whose counts exceed the
// arrays is refused with a message naming the count and the limit; the
// writer of the surface grid still writes such files whole, for other
// programs, and the File menu tells the user at the save.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "polyhedra/TriangleArrays.h"

inline constexpr char kTriangleDataFileType[] = "Triangle Data File";

struct TriangleDataContents {
  std::vector<vector> Vertices;
  std::vector<TrianglePointer> Triangles;
  // Set when a triangle data file was refused only because a count exceeds
  // what the arrays hold: the message that names the count and the limit.
  std::string TooLarge;
};

// Parses a complete file; false on a wrong first line, any damage or counts
// beyond the arrays (then contents.TooLarge says so).
bool ParseTriangleData(std::istream& in, TriangleDataContents& contents);

// The message for a triangle data file whose vertex or triangle count exceeds
// the arrays; empty when both counts fit.
std::string TriangleCountsBeyondTheArrays(std::int64_t vertices, std::int64_t triangles);

// Reads line 1 into TheFileType; when it is the triangle header and the rest
// is sound, fills the arrays (ReadInTriangleDataFromDisk) and returns true.
// On false, *tooLarge (when given) receives the count message of a file that
// was refused only for its size, and is empty otherwise.
bool GetTriangleDataFromFile(std::istream& in, std::string* tooLarge = nullptr);

// Reads the open file: on success makes the triangulated surface (object
// 1544) the current object and returns true; otherwise tells the user why
// ("Not a Triangle Data File", or the count and the limit of a file too large
// for the arrays) and returns false with the arrays untouched.
bool OpenTriangleDataFile(std::istream& in);

// Writes the arrays as they are (false when their counts are out of range or
// the stream fails).
bool SaveTriangulatedSurfaceToDisk(std::ostream& out);
// Writes the current surface grid, each cell split into two triangles.
bool SaveSurfaceAsTriangulationFile(std::ostream& out);
// What SaveSurfaceAsTriangulationFile writes for the current grid: when the
// program could not read the file back, the message that says so at the
// save; empty when it fits the arrays.
std::string TriangulationReadBackWarning();
