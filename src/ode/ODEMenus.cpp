// Menu handlers and object defaults of the ODE categories and lattice models.
#include "ode/ODEMenus.h"

#include "math/MyGlobalsDisplay.h"

void DoMasterODEMenu2(int32_t, const Str255&) {
  // Seam: filled by the ODE subsystem.
}

void DoMagneticFieldMenu2(int32_t, const Str255&) {
  // Seam: filled by the ODE subsystem.
}

void DoModelsMenu2(int32_t, const Str255&) {
  // Seam: filled by the ODE subsystem.
}

void DoInitialValuesMenu2(int32_t) {
  // Seam: filled by the ODE subsystem.
}

void SetODEDefaults(int32_t, const Str255&) { DrawingMicrosecondDelay = 100; }
