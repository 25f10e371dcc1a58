// The density of the Anand-Ward soliton surfaces built from monads.
#pragma once

// The monad surface's value at (x, y) and time t. Seam: not a number until
// the soliton surfaces are built, so their surfaces draw the floor z = ee.
double Anand2(double x, double y, double t);
