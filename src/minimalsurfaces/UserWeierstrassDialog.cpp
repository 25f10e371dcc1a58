// The user-defined minimal surface's dialog (seam until the minimal-surface
// work lands).
#include "minimalsurfaces/UserWeierstrassDialog.h"

void RebuildUserDefinedWeierstrassDialog() {
  // Seam: filled by the minimal-surface work.
}
