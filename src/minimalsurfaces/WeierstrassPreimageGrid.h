// The pre-image grid of parameter points u + iv from which the integration
// grid of a minimal surface is built.
#pragma once

#include <cmath>

#include "math/MyTypes.h"

// PreImageComplexGrid[i, j] := u_i + i v_j with u and v evenly spaced over
// UMin..UMax and VMin..VMax; the corners are the range ends exactly.
void CreateStandardPreimageGrid();
// PreImageComplexGrid[i, j] := UCoordinates[i] + i VCoordinates[j].
void CreateSpecialPreimageGrid();

// r + i theta -> r (cos theta + i sin theta).
inline complex PolarTransform(complex Z) { return complex{Z.Re * std::cos(Z.Im), Z.Re * std::sin(Z.Im)}; }
