// The three displays of the current wave.
//
// Seams: the waves work fills these; until then nothing is drawn.
#pragma once

void ShowWaveEvolution();
void ShowWaveTimeSlices();
void DisplayWaveAsGraph();
