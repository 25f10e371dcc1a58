// The position and velocity readout of the ODE controls window.
#pragma once

// Erases the readout rectangle (top 0, left 130, bottom 70, right 340) of the
// ODE controls window, where the current position and velocity are shown.
void ErasePositionAndVelocityData();
