// Centring of a minimal surface's complex grid and the optional second shift
// of the Schoen S-S family (932) and the Fujimori-Weber surface (938) to the
// centre of their assembled tiles; two small geometric helpers of the
// special-point adjustment.
#pragma once

#include "math/MyTypes.h"
#include "minimalsurfaces/WeierstrassDatum.h"

// The centroid of the orbit of the middle node of the last v line (all
// reflections, first assembly), found by FindAGoodCenter.
inline ComplexVector GoodCenter{};
// WasMoved (WeierstrassDatum.h) is true while MyComplex3DGrid is shifted by
// -GoodCenter.

// GoodCenter from the current grid. WantsReflections and ChosenAssemblyNr are
// put back as they were; NumberOfTiles keeps the orbit length.
void FindAGoodCenter();
// Shifts MyComplex3DGrid by -GoodCenter (ReflectionChoice true) or
// +GoodCenter (false) and sets WasMovedOut := ReflectionChoice. The callers
// keep the shift in step with WasMoved, so the grid is never shifted twice
// the same way.
void MoveGoodCenter(bool ReflectionChoice, bool& WasMovedOut);

// Pt + (Dp - Pt.Np) Np: with a unit Np the orthogonal projection of Pt onto
// the plane x.Np = Dp.
vector MovePointOrthogonalOntoPlane(const vector& Pt, const vector& Np, double Dp);
// A point on the line where the plane through Pt1 with normal Np1 meets the
// plane through Pt2 with normal Np2: each point moved within its plane onto
// the other plane, weighted so that the one that moved less counts more.
// Parallel planes, or both points already on the line, give Pt1.
vector CorrectIntersectionOfSymmetryLines(const vector& Pt1, const vector& Pt2, const vector& Np1,
                                          const vector& Np2);
