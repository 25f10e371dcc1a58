// Roulettes: the rolling construction of the current roulette.
//
// Seam: the roulettes work fills it; until then nothing is drawn.
#pragma once

void RollTheRoulette();
