// Frame steppers (see FrameSteppers.h).
#include "surfaces/FrameSteppers.h"

#include "math/Vectors.h"

// Seams: the old point and frame come back unchanged.
void GetTheNextCurve3DPointAndFrameSO(const vector& oldP, const vector& oldE1, const vector& oldE2,
                                      const vector& oldE3, RealFunctionOfT, RealFunctionOfT, RealFunctionOfT,
                                      RealFunctionOfT, RealFunctionOfT, vector& newP, vector& newE1, vector& newE2,
                                      vector& newE3, double, double, std::int16_t) {
  newP = oldP;
  newE1 = oldE1;
  newE2 = oldE2;
  newE3 = oldE3;
}

void GetNext3DPointOnTorusPlusFrame(const vector& P0, const vector& T0, const vector& GradF, vector& NewP,
                                    vector& NewE1, vector& NewE2, vector& NewE3, double, std::int16_t) {
  NewP = P0;
  NewE1 = T0;
  NewE2 = GradF;
  NewE3 = CrossFcn(T0, GradF);
}

void GetNext3DPointAndFrameBrannic(const vector& oldP, const vector& oldT, const vector& oldN, const vector& oldB,
                                   std::int32_t, double, double, double, RealFunctionOfT, vector& newP,
                                   vector& newT, vector& newN, vector& newB) {
  newP = oldP;
  newT = oldT;
  newN = oldN;
  newB = oldB;
}
