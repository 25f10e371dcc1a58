// ODE controls window and category predicates.
#include "shell/ODEControls.h"

#include "math/MyGlobals.h"

// Seam: the ODE controls unit builds its window, labels and buttons here.
void InitializeODEControlsAndValuesWindow() {}

bool TheODEIs2D() { return TheCategory == 40 || TheCategory == 51; }
bool TheODEIs3D() { return TheCategory == 38 || TheCategory == 52; }
