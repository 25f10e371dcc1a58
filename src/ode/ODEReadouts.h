// The position and velocity readout of the ODE controls window.
#pragma once

// Seam: the ODE work clears the position and velocity readout here.
void ErasePositionAndVelocityData();
