// Geodesic steppers (see Geodesics.h). Seams for now.
#include "surfaces/Geodesics.h"

#include "math/Vectors.h"
#include "surfaces/SurfaceDispatcher.h"

vector GeodesicAcceleration(const vector&, const vector&, const vector&) { return vector{0.0, 0.0, 0.0}; }

void Geodesic(double, double, vector&, vector&, vector&, double&, double&) {}

Point2D AccelerationGeodesicParam(const Point2D&, const Point2D&, const vector&, const vector&, double& KN,
                                  Point2D& ACELT, std::int32_t&) {
  KN = 0.0;
  ACELT = Point2D{0.0, 0.0};
  return Point2D{0.0, 0.0};
}

void GeodesicParam(double, Point2D& P0, Point2D&, vector& FPT, vector& FU, vector& FV, vector& N, std::int32_t&) {
  FPT = XYZ(P0.X, P0.Y);
  FU = XYZ_U(P0.X, P0.Y);
  FV = XYZ_V(P0.X, P0.Y);
  N = CrossFcn(FU, FV);
  Normalize(N);
}
