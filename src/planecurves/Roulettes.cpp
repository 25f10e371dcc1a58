// Roulettes.
#include "planecurves/Roulettes.h"

// Seam: filled by the roulettes work.
void RollTheRoulette() {}
