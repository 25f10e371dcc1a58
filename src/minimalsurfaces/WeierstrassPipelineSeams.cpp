// Seam of the pipeline of the Weierstrass surfaces: the minimal-surface
// defaults fill it in place; until then the grid stays as the integration
// left it.
#include "minimalsurfaces/WeierstrassDatum.h"

// Filled with the minimal-surface defaults, which know each surface's
// symmetry lines; does nothing until then.
void WeierstrassDatum::AdjustSpecialPoints() {}
