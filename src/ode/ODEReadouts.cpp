// The position and velocity readout of the ODE controls window.
#include "ode/ODEReadouts.h"

#include "shell/ODEControls.h"

void ErasePositionAndVelocityData() {
  if (XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->XEraseRect(Rect{0, 130, 70, 340});
}
