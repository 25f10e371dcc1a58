// The Action items of conformal maps, polyhedra, ODEs, central forces,
// lattice models, waves and fractals.
//
// Seams: filled by the Action work of these categories. Until then their
// passes append and set nothing.
#include "dialogs/ActionCategories.h"

void AppendODESpecialActions() {}
void AppendLatticeModelSpecialActions() {}
void AppendConformalMapSpecialActions() {}
void AppendPolyhedraSpecialActions() {}
void AppendWaveSpecialActions() {}
void AppendFractalSpecialActions() {}

void AppendODEChoices() {}
void AppendCentralForceChoices() {}
void AppendLatticeModelChoices() {}
void AppendConformalMapGridChoices() {}
void AppendWaveChoices() {}

void EnableDisableAndCheckODEItems() {}
void EnableDisableAndCheckCentralForceItems() {}
void EnableDisableAndCheckLatticeModelItems() {}
void EnableDisableAndCheckConformalMapItems() {}
void EnableDisableAndCheckPolyhedralItems() {}
void EnableDisableAndCheckWaveItems() {}
void EnableDisableAndCheckFractalItems() {}
