// The Action commands of space curves, conformal maps, polyhedra and fractals.
//
// Seams: filled by the Action work of these categories. Until then their
// commands do nothing.
#include "dialogs/ActionCategories.h"

void DoSpaceCurveActionMenuItems(int32_t) {}
void DoConformalMapActionMenuItems(int32_t) {}
void DoPolyhedraActionMenuItems(int32_t) {}
void DoFractalActionMenuItems(int32_t) {}
