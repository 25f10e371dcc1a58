// Surface exports (seams until the export work lands).
#include "files/SurfaceExport.h"

// Seams: filled by the export work; nothing is written yet.
bool SaveSurfaceDataAsPOVRayIncFile(std::ostream&) { return false; }
bool SaveSurfaceDataAsSingleOBJFile(std::ostream&) { return false; }
bool SaveSurfaceDataAsMultipleOBJFiles(std::int32_t, std::ostream&) { return false; }
bool SaveSurfaceDataAsMathematicaGraphics(std::ostream&) { return false; }
bool SaveSurfaceDataAsMathematicaNotebook(std::ostream&) { return false; }
