// The sine-Gordon solutions.
#include "surfaces/SineGordonSolutions.h"

void SetParameterConstants() {}

double SineGordonSolution(double, double) { return 0.0; }

double SineGordonSolution_U(double, double) { return 0.0; }
