// The minimal surfaces in closed form: Enneper's surface with polynomial
// Weierstrass data, Scherk's doubly periodic surface, Henneberg's and
// Catalan's surfaces and the helicoid-catenoid family. The associate-family
// angle mixes the real and imaginary parts of the Weierstrass integrals;
// Henneberg, Catalan and the helicoid-catenoid family set
// AssociateFamilyParameter := aa at every call, so their angle follows aa.
#pragma once

#include "math/MyTypes.h"

vector EnneperXYZ(double u, double v);    // 901
// 902: the translate of CurrentTile (2-5), the fundamental piece otherwise;
// NaN outside the square of the tile.
vector ScherkXYZ(double u, double v);
vector HennebergXYZ(double u, double v);  // 903
vector CatalanXYZ(double u, double v);    // 904
vector HelCatXYZ(double u, double v);     // 905
