// The Action items and commands of surfaces.
//
// Seams: filled by the surface Action work. Until then the surface commands
// do nothing and the surface passes append and set nothing.
#include "dialogs/ActionCategories.h"

void DoSurfaceActionMenuItems(int32_t) {}

void AppendSurfaceSpecialActions() {}
void AppendSurfaceChoices() {}
void EnableDisableAndCheckSurfaceItems() {}
