// Exports of the current surface for other programs: POV-Ray include files,
// Wavefront .obj files (one file, or one per tile) and Mathematica graphics
// and notebooks.
//
// Each writer returns false when the stream fails, and the File menu reports
// that nothing was saved. The grid size and tile count are clamped to the
// arrays (241 x 241, 64 tiles) while writing; the globals stay as they are.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// The bounding box of all tiles' grid points written into the POV-Ray
// header; GetBounds fills it, starting from the origin.
inline double XLB = 0, XUB = 0, YLB = 0, YUB = 0, ZLB = 0, ZUB = 0;
void GetBounds();
// The mesh identifier made from GraphicsWindowTitle: letters stay, digits
// stay except in the first place, every other byte becomes "_".
std::string MungedSurfaceName();

// The POV-Ray writer and the .obj writers reset the graphics window's cursor
// to the arrow when they end.

bool SaveSurfaceDataAsPOVRayIncFile(std::ostream& out);
bool SaveSurfaceDataAsSingleOBJFile(std::ostream& out);
// Tile theTile (1..NumberOfTiles) alone.
bool SaveSurfaceDataAsMultipleOBJFiles(std::int32_t theTile, std::ostream& out);
bool SaveSurfaceDataAsMathematicaGraphics(std::ostream& out);
bool SaveSurfaceDataAsMathematicaNotebook(std::ostream& out);
