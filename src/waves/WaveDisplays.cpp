// The displays of the current wave.
#include "waves/WaveDisplays.h"

// Seams: filled by the waves work.
void ShowWaveEvolution() {}
void ShowWaveTimeSlices() {}
void DisplayWaveAsGraph() {}
