// The Action items and commands of plane and space curves, and Create.
//
// Seams: filled by the curve Action work. Until then Create and the curve
// commands do nothing, and the curve passes append and set nothing.
#include "dialogs/ActionCategories.h"

void DoCreateItem() {}
void DoPlaneCurveActionMenuItems(int32_t) {}

void AppendPlaneCurveSpecialActions() {}
void AppendPlaneCurveChoices() {}
void EnableDisableAndCheckPlaneCurveItems() {}

void AppendSpaceCurveSpecialActions() {}
void AppendSpaceCurveChoices() {}
void EnableDisableAndCheckSpaceCurveItems() {}
