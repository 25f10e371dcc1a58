// Drawing of the current plane curve, as the rest of the program asks for it.
#pragma once

// Draws the sampled plane curve (MyPlaneCurve, TResolution points) into the
// current port with the DotSize pen, with its axes and, when WantsCaustics,
// the caustic rays for the ray angle UMax.
void JustDrawMyPlaneCurve();
