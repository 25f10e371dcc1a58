// Triangle data and triangulation files: a triangulated surface as text,
// first line "Triangle Data File", then the vertex count, one vertex per
// line (X Y Z), the triangle count and one triangle per line (three 1-based
// vertex indices).
//
// The reader checks the counts against the arrays' limits (75000 vertices,
// 100000 triangles), every index against the vertex count and every number
// (each the whole of its place on the line), and that the file holds as many
// vertex and triangle lines as its counts give and nothing after them (blank
// lines aside), before it copies anything into the arrays. A file with a
// wrong first line is "Not a Triangle Data File"; any other damage is told
// with that text, then the line at fault and what is wrong there. A file
// whose counts exceed the arrays is refused with a message naming the count,
// its line and the limit; the writer of the surface grid still writes such
// files whole, for other programs, and the File menu tells the user at the
// save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "polyhedra/TriangleArrays.h"

inline constexpr char kTriangleDataFileType[] = "Triangle Data File";
// The refusal of a file that is not a sound triangle data file (the start of
// the message when the damage lies after the first line).
inline constexpr char kTriangleDataFileRefusal[] = "Not a Triangle Data File";

struct TriangleDataContents {
  std::vector<vector> Vertices;
  std::vector<TrianglePointer> Triangles;
  // Set when a file with the right first line was refused: the message that
  // names the line at fault (or the count, its line and the limit of a file
  // too large for the arrays).
  std::string Refusal;
};

// Parses a complete file; false on a wrong first line (contents.Refusal
// empty), any damage or counts beyond the arrays (contents.Refusal says
// which line and why).
bool ParseTriangleData(std::istream& in, TriangleDataContents& contents);

// The message for a triangle data file whose vertex or triangle count exceeds
// the arrays, naming the count's line when line > 0; empty when both counts
// fit.
std::string TriangleCountsBeyondTheArrays(std::int64_t vertices, std::int64_t triangles, std::size_t line = 0);

// Reads line 1 into TheFileType; when it is the triangle header and the rest
// is sound, fills the arrays (ReadInTriangleDataFromDisk) and returns true.
// On false, *refusal (when given) receives the message of a file refused
// after its first line, and is empty for a wrong first line.
bool GetTriangleDataFromFile(std::istream& in, std::string* refusal = nullptr);

// Reads the open file: on success makes the triangulated surface (object
// 1544) the current object and returns true; otherwise tells the user why
// ("Not a Triangle Data File", followed by the line at fault and what is
// wrong there for a file damaged after its first line, or the count and the
// limit of a file too large for the arrays) and returns false with the
// arrays untouched.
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
