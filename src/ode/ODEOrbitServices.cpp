// Seams of the ODE work: see the header.
#include "ode/ODEOrbitServices.h"

void SaveInitialValues() {}
void RestoreInitialValues() {}
void SetInitialValuesToCurrentValues() {}

void Draw1D1stOrderOrbit(double, double, double, double) {}
void Draw1D2ndOrderOrbit(double, double, double, double, double) {}
void Draw2D1stOrderOrbit(double, double, double, double, double) {}
void Draw2D2ndOrderOrbit(double, double, double, double, double, double, double) {}
void Draw3D1stOrderOrbit(double, double, double, double, double, double) {}
void Draw3D2ndOrderOrbit(double, double, double, double, double, double, double, double, double) {}
void CreateCentralForceOrbit(double, double, double, double, double) {}

double XDot1D(double, double) { return 0.0; }
double XDot2D(double, double, double) { return 0.0; }
double YDot2D(double, double, double) { return 0.0; }
double XDot3D(double, double, double, double) { return 0.0; }
double YDot3D(double, double, double, double) { return 0.0; }
double ZDot3D(double, double, double, double) { return 0.0; }

void ShowDirectionField3D() {}
void DoEraseScreen() {}
