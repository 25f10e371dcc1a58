// Menu handler and object defaults of the minimal surfaces.
#include "minimalsurfaces/MinimalSurfaceMenu.h"

void DoMinimalSurfaceMenu2(int32_t, const Str255&) {
  // Seam: filled by the minimal-surfaces subsystem.
}

void SetMinimalSurfaceDefaults(int32_t, const Str255&) {
  // Seam: filled by the minimal-surfaces subsystem.
}
