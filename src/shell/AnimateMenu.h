// The Animate menu: morphs, rotations, time lapses and clipping-plane sweeps
// of the current object. Most commands prepare the morph ends of the
// parameters, have the animation unit record and play a film strip, and put
// back what they changed.
#pragma once

#include <cstdint>

void DoAnimateMenu2(int32_t theItemCmdID);

// Both morph ends of MM, AA .. II and the u and v ranges := the current
// values, so that a morph of them changes nothing.
void SetMorphParamToCurrentValues();
// Every morph range of aa .. ii (or of the complex parameters in a complex
// category) shortened by (n - 1) / n, n = MorphingStripLength, keeping its
// start; MM1 is left alone.
void RescaleMorphingParametersForCyclicMorphing();
