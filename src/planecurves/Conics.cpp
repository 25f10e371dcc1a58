// Conic formulas and foci (see Conics.h).
#include "planecurves/Conics.h"

#include <cmath>

#include "math/Elementary.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"

Point2D CircleXYCoord(double T) { return Point2D{AA * std::cos(T), AA * std::sin(T)}; }

Point2D EllipseXYCoord(double T) { return Point2D{AA * std::cos(T), BB * std::sin(T)}; }

Point2D ParabolaXYCoord(double T) { return Point2D{T * T / (4 * AA), T}; }

Point2D HyperbolaXYCoord(double T) { return Point2D{AA * Cosh(T), BB * Sinh(T)}; }

Point2D KeplerOrbitXYCoord(double T) {
  const double S = static_cast<double>(std::pow(0.79L / static_cast<long double>(EE), 1.25L));
  // EE = 0.79 makes S = 1, so r runs from 0.79 DD / 1.79 = 0.44 DD at t = pi to 0.79 DD / 0.21 =
  // 3.76 DD at t = 0. The denominator stays positive only while the absolute value of EE is below
  // 1.
  const double r = S * DD * EE / (1 - EE * std::cos(T));
  return Point2D{r * std::cos(T), r * std::sin(T)};
}

void FindFoci(Point2D& TheFirstFocus, Point2D& TheSecondFocus) {
  switch (ThePlaneCurve) {
    case Ellipse: {
      // The absolute value lets one c serve both orientations. AA = 3, BB = 5 gives c = 4 and foci
      // (0, 4) and (0, -4) on the longer axis; equal axes give c = 0 and put both foci at the
      // centre.
      const double c = std::sqrt(std::fabs(AA * AA - BB * BB));
      if (BB * BB <= AA * AA) {
        TheFirstFocus = Point2D{c, 0};
        TheSecondFocus = Point2D{-c, 0};
      } else {
        TheFirstFocus = Point2D{0, c};
        TheSecondFocus = Point2D{0, -c};
      }
      break;
    }
    case Parabola:
      TheFirstFocus = Point2D{AA, 0};
      break;
    case Hyperbola: {
      const double c = std::sqrt(std::fabs(AA * AA + BB * BB));
      TheFirstFocus = Point2D{c, 0};
      TheSecondFocus = Point2D{-c, 0};
      break;
    }
    case KeplerOrbit:
      TheFirstFocus = Point2D{0, 0};
      break;
    default:
      break;
  }
}

double Distance(const Point2D& P1, const Point2D& P2) {
  return std::sqrt((P1.X - P2.X) * (P1.X - P2.X) + (P1.Y - P2.Y) * (P1.Y - P2.Y));
}
