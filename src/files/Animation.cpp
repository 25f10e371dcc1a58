// Animations (seams until the animation work lands).
#include "files/Animation.h"

// Seams: filled by the animation work.
void AnimateView(std::int16_t) {}
void SpinTheObject() {}
void SaveParameters() {}
void RestoreParameters() {}
void InitializeToCurrentParameters() {}
void Save_U_V_RangesLoc() {}
void Restore_U_V_RangesLoc() {}
void SaveResolutions() {}
void RestoreResolutions() {}
// Seam: filled by the animation work (frame I's parameters, interpolated
// between the morph's two ends).
void UpdateTheParameters(std::int16_t) {}
