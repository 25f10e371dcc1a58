// The implicit equation and its gradient.
#include "surfaces/ImplicitEquation.h"

#include <limits>

namespace {
ImplicitEquationFunction gTestHook = nullptr;
}

void SetImplicitEquationTestHook(ImplicitEquationFunction f) { gTestHook = f; }

double ImplicitEquation(double x, double y, double z) {
  if (gTestHook != nullptr) return gTestHook(x, y, z);
  // Seam: filled by the implicit-surfaces work.
  return std::numeric_limits<double>::quiet_NaN();
}

vector ImplicitEquationGradient(double x, double y, double z) {
  constexpr double h = 1.52587890625e-05;  // 2^-16
  constexpr double f = 32768.0;            // 1 / (2h)
  return vector{(ImplicitEquation(x + h, y, z) - ImplicitEquation(x - h, y, z)) * f,
                (ImplicitEquation(x, y + h, z) - ImplicitEquation(x, y - h, z)) * f,
                (ImplicitEquation(x, y, z + h) - ImplicitEquation(x, y, z - h)) * f};
}

vector ImplicitEquationGradient3D(const vector& p) { return ImplicitEquationGradient(p.X, p.Y, p.Z); }
