// The position and velocity readout of the ODE controls window.
#include "ode/ODEReadouts.h"

void ErasePositionAndVelocityData() {
  // Seam: filled by the ODE work.
}
