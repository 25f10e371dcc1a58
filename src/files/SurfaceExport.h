// Exports of the current surface for other programs: POV-Ray include files,
// Wavefront .obj files (one file, or one per tile) and Mathematica graphics
// and notebooks.
//
// Each writer returns false when the stream fails; the POV-Ray and Mathematica
// writers are seams that write nothing yet and return false, and the File
// menu reports that nothing was saved.
#pragma once

#include <cstdint>
#include <ostream>

bool SaveSurfaceDataAsPOVRayIncFile(std::ostream& out);
bool SaveSurfaceDataAsSingleOBJFile(std::ostream& out);
// Tile theTile (1..NumberOfTiles) alone.
bool SaveSurfaceDataAsMultipleOBJFiles(std::int32_t theTile, std::ostream& out);
bool SaveSurfaceDataAsMathematicaGraphics(std::ostream& out);
bool SaveSurfaceDataAsMathematicaNotebook(std::ostream& out);
