// Menu handlers and object defaults of the polyhedra and voxel clouds.
#include "polyhedra/PolyhedraMenus.h"

void DoPolyhedraMenu2(int32_t, const Str255&) {
  // Seam: filled by the polyhedra subsystem.
}

void DoVoxelMenu2(int32_t, const Str255&) {
  // Seam: filled by the polyhedra subsystem.
}

void SetPolyhedraDefaults(int32_t, const Str255&) {
  // Seam: filled by the polyhedra subsystem.
}

void SetVoxelCloudDefaults(int32_t, const Str255&) {
  // Seam: filled by the polyhedra subsystem.
}
