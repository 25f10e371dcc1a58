// Period closing of the Twisted Scherk surface (915) and the Lidinoid (930),
// and the theta series of the Fujimori-Weber surface (938).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The theta series sum of exp(-pi Tau (n + 1/2)^2 + 2 pi i (n + 1/2)(z - 1/2))
// over n = -NA .. NA, summed as n = 0, then n and -n for n = 1 .. NA. NA < 1
// gives the n = 0 term alone.
complex ThetaFW(complex z, double Tau, std::int32_t NA);
// ThetaFW(z - RR2) / ThetaFW(z + RR2): the Gauss map factor of the
// Fujimori-Weber surface, with the real shift RR2.
complex ThetaQuotient(complex z, double Tau, std::int32_t NA);

// The period defect of the Twisted Scherk surface when RDihed is RD: the
// Weierstrass integral once round the circle of radius 0.1 and out along the
// ray to exp(i pi / 2m), m = round(ee) (kept in 2 .. 12), measured against
// the direction the closed surface needs. RDihed is restored; Mark1 to Mark3
// are set to points of the path.
double ComputePeriod(double RD);
// The RDihed that closes the period for the twist TW: a root of ComputePeriod
// near a guess from a table of fitted coefficients, by two searches. When
// both fail the user is told and the guess is returned.
double CloseTwistedScherk(double TW);
