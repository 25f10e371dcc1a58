// Exports of the current surface for other programs: POV-Ray include files,
// Wavefront .obj files (one file, or one per tile) and Mathematica graphics
// and notebooks.
//
// Seam: the export work fills these writers. Until it does each returns
// false without writing, and the File menu reports that nothing was saved.
#pragma once

#include <cstdint>
#include <ostream>

bool SaveSurfaceDataAsPOVRayIncFile(std::ostream& out);
bool SaveSurfaceDataAsSingleOBJFile(std::ostream& out);
// Tile theTile (1..NumberOfTiles) alone.
bool SaveSurfaceDataAsMultipleOBJFiles(std::int32_t theTile, std::ostream& out);
bool SaveSurfaceDataAsMathematicaGraphics(std::ostream& out);
bool SaveSurfaceDataAsMathematicaNotebook(std::ostream& out);
