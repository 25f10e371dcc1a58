// Seams of the pipeline of the Weierstrass surfaces. The centring,
// period-closing and symmetry work and the minimal-surface defaults fill
// them in place; until then the grid stays as the integration left it and
// no period is closed.
#include "minimalsurfaces/WeierstrassDatum.h"

void WeierstrassDatum::GetItsComplexCG() {}

void WeierstrassDatum::SetItsComplexCGToZero() {}

void WeierstrassDatum::FindAndSetItsGoodViewPoint() {}

bool WeierstrassDatum::CloseLidinoid() { return false; }

void FindAGoodCenter() {}

// Nothing is shifted, so the flag is left as it is.
void MoveGoodCenter(bool, bool&) {}

void ComputeItsSymmetryCenters() {}

// Filled with the minimal-surface defaults, which know each surface's
// symmetry lines; does nothing until then.
void WeierstrassDatum::AdjustSpecialPoints() {}
