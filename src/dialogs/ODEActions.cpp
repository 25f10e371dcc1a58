// The Action commands of ODEs and central forces, lattice models and waves.
//
// Seams: filled by the Action work of these categories. Until then their
// commands do nothing.
#include "dialogs/ActionCategories.h"

void DoODEActionMenuItems(int32_t) {}
void DoLatticeModelActionMenuItems(int32_t) {}
void DoWaveActionMenuItems(int32_t) {}
