// The 27 lines on the Clebsch cubic.
#include "surfaces/ClebschLines.h"

// Seam: the surfaces subsystem computes the 27 lines of the Clebsch cubic here.
void InitializeClebschArray() {}
