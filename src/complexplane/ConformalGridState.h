// Validity of the conformal maps' grids: the elliptic-function grids and the
// complex grids of the current map are computed again when these are false.
#pragma once

inline bool EllipticFcnGridsExist = false;
inline bool ConformalComplexGridsAreValid = false;
// The last conformal-map picture was the inverse-elliptic torus.
inline bool InverseEllipticFlag = false;
