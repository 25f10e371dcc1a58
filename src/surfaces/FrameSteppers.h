// Steppers that carry a point and a moving frame along a curve by one output
// sample: curves from a skew-symmetric frame equation (curvature and torsion),
// from a general 3 x 3 frame equation, the constant-curvature curves with a
// prescribed speed, and curves on the implicit and the parametric torus.
//
// Each stepper copies the old point and frame on entry, so a caller may pass
// the same variables as old and new values. The parameter t is passed by
// value: the caller advances its own t. Nothing is allocated and the frame is
// never renormalised; drift of length and angle is the caller's business.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "math/MyTypes.h"

// A non-owning reference to a real function of the curve parameter. It binds
// plain functions and any callable (a lambda with captures, a function
// object), so a caller can pass functions that read its own data. The
// referenced callable must outlive the call it is passed to.
class RealFunctionOfT {
 public:
  RealFunctionOfT(double (*fn)(double)) noexcept : Fn(fn), Call(&CallPlain) {}  // NOLINT(google-explicit-constructor)

  template <class F>
    requires(!std::is_function_v<std::remove_reference_t<F>> && !std::is_pointer_v<std::remove_cvref_t<F>> &&
             !std::is_same_v<std::remove_cvref_t<F>, RealFunctionOfT> && std::is_invocable_r_v<double, F&, double>)
  RealFunctionOfT(F&& f) noexcept {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_convertible_v<F&, double (*)(double)>) {
      Fn = f;
      Call = &CallPlain;
    } else {
      Obj = const_cast<void*>(static_cast<const void*>(std::addressof(f)));
      Call = [](const RealFunctionOfT& self, double t) -> double {
        return (*static_cast<std::remove_reference_t<F>*>(self.Obj))(t);
      };
    }
  }

  double operator()(double t) const { return Call(*this, t); }

 private:
  static double CallPlain(const RealFunctionOfT& self, double t) { return self.Fn(t); }

  void* Obj = nullptr;
  double (*Fn)(double) = nullptr;
  double (*Call)(const RealFunctionOfT&, double) = nullptr;
};

// H/6 (F0 + 4 F1 + F2).
double ScalarSimpson(double F0, double F1, double F2, double H);
// ScalarSimpson of the X, Y and Z components.
vector Vector3DSimpson(const vector& V0, const vector& V1, const vector& V2, double H);

// Advances (oldP, oldE1, oldE2, oldE3) from t over stepSize in subdivider
// substeps of e1' = A12 e2 + A13 e3, e2' = -A12 e1 + A23 e3,
// e3' = -A13 e1 - A23 e2 with velocity F1 e1 + F2 e2. A subdivider below 1
// is taken as 1.
void GetTheNextCurve3DPointAndFrameSO(const vector& oldP, const vector& oldE1, const vector& oldE2,
                                      const vector& oldE3, RealFunctionOfT A12, RealFunctionOfT A13,
                                      RealFunctionOfT A23, RealFunctionOfT F1, RealFunctionOfT F2, vector& newP,
                                      vector& newE1, vector& newE2, vector& newE3, double t, double stepSize,
                                      std::int16_t subdivider);

// Advances (oldP, oldE1, oldE2, oldE3) from t over one step stepSize of
// ei' = Ai1 e1 + Ai2 e2 + Ai3 e3 with velocity F1 e1 + F2 e2.
void GetTheNextCurve3DPointAndFrameGL(const vector& oldP, const vector& oldE1, const vector& oldE2,
                                      const vector& oldE3, RealFunctionOfT A11, RealFunctionOfT A12,
                                      RealFunctionOfT A13, RealFunctionOfT A21, RealFunctionOfT A22,
                                      RealFunctionOfT A23, RealFunctionOfT A31, RealFunctionOfT A32,
                                      RealFunctionOfT A33, RealFunctionOfT F1, RealFunctionOfT F2, vector& newP,
                                      vector& newE1, vector& newE2, vector& newE3, double t, double stepSize);

// Advances point and Frenet frame of a curve of constant curvature kKappa
// run at speed vel(t) over stpSz in subdivider substeps; its torsion is
// kKappa / vel^2 with respect to arc length. oldB is not read: newB is
// newT x newN.
void GetNext3DPointAndFrameBrannic(const vector& oldP, const vector& oldT, const vector& oldN, const vector& oldB,
                                   std::int32_t subdivider, double t, double stpSz, double kKappa,
                                   RealFunctionOfT vel, vector& newP, vector& newT, vector& newN, vector& newB);

// Advances a point P0 with velocity T0 on the current implicit surface (level
// 0) by TStep in Subdivider geodesic steps. GradF holds the gradient at P0 on
// entry and at the new point on return. NewE1 is the velocity (not
// normalised), NewE2 the unit acceleration, NewE3 = NewE1 x NewE2.
void GetNext3DPointOnTorusPlusFrame(const vector& P0, const vector& T0, vector& GradF, vector& NewP, vector& NewE1,
                                    vector& NewE2, vector& NewE3, double TStep, std::int16_t Subdivider);

// Advances the parameter point P2D with parameter velocity T2D on the current
// parametric surface by TStep in Subdivider steps; NewP is the surface point,
// NewE1 the unit velocity, NewE2 the unit acceleration and NewE3 their cross
// product. OutCount counts the steps whose wanted curvature was out of reach.
// A subdivider below 1 is taken as 1.
void GetNext3DPointOnTorusParam_PlusFrame(Point2D& P2D, Point2D& T2D, vector& NewP, vector& NewE1, vector& NewE2,
                                          vector& NewE3, double TStep, std::int16_t Subdivider,
                                          std::int32_t& OutCount);
