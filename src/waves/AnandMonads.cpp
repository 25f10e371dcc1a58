// The density of the Anand-Ward soliton surfaces built from monads.
#include "waves/AnandMonads.h"

#include <cmath>

// Seam: filled with the soliton surfaces.
double Anand2(double, double, double) { return std::nan(""); }
