// User-defined iteration maps (seams until the dialogs work lands).
#include "dialogs/UserIterationMap.h"

// Seams: filled by the dialogs work.
void SetUserIterationMap() {}
void PressUserIterationMapOK() {}
