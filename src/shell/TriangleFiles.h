// Triangle data and triangulation files: a triangulated surface as text,
// first line "Triangle Data File", then the vertex count, one vertex per
// line (X Y Z), the triangle count and one triangle per line (three 1-based
// vertex indices).
//
// The reader checks the counts against the arrays' limits (75000 vertices,
// 100000 triangles), every index against the vertex count and every number,
// before it copies anything into the arrays.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "polyhedra/TriangleArrays.h"

inline constexpr char kTriangleDataFileType[] = "Triangle Data File";

struct TriangleDataContents {
  std::vector<vector> Vertices;
  std::vector<Triangle> Triangles;
};

// Parses a complete file; false on a wrong first line or any damage.
bool ParseTriangleData(std::istream& in, TriangleDataContents& contents);

// Reads line 1 into TheFileType; when it is the triangle header and the rest
// is sound, fills the arrays (ReadInTriangleDataFromDisk) and returns true.
bool GetTriangleDataFromFile(std::istream& in);

// Reads the open file: on success makes the triangulated surface (object
// 1544) the current object and returns true; otherwise says "Not a Triangle
// Data File" and returns false with the arrays untouched.
bool OpenTriangleDataFile(std::istream& in);

// Writes the arrays as they are (false when their counts are out of range or
// the stream fails).
bool SaveTriangulatedSurfaceToDisk(std::ostream& out);
// Writes the current surface grid, each cell split into two triangles.
bool SaveSurfaceAsTriangulationFile(std::ostream& out);
