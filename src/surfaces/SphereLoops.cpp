// Loops on the unit sphere.
#include "surfaces/SphereLoops.h"

// Seam: filled by the surfaces work.
vector LoopOnS2(double) { return vector{0.0, 0.0, 1.0}; }
