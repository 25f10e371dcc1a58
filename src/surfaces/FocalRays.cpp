// Focal rays.
#include "surfaces/FocalRays.h"

#include <cmath>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Drawing3D.h"
#include "surfaces/Curvature.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/GraphPort.h"

namespace {

constexpr double kPi = 3.1415926535898;

vector UnitVector(vector v) {
  const double n = Norm(v);
  // A zero vector comes back unchanged, which avoids a division by zero.
  return n > 0.0 ? ScalarTimesVector(1.0 / n, v) : v;
}

void EllipsoidRays(FocalRayPaths& paths) {
  paths.Axis = {vector{0, 0, CC}, vector{0, 0, -CC}};
  if (CC < AA) return;  // no real focal distance
  // The foci lie at z = f and z = -f: CC = 5 and AA = 3 give f = 4, and CC = AA puts both at the
  // centre.
  const double f = std::sqrt(CC * CC - AA * AA);
  // FF moves the source along the axis away from the upper focus; the rays start in the focus
  // itself when FF = 0.
  const vector source{0, 0, f - FF};
  const vector target{0, 0, -f};
  for (int k = 1; k <= 10; ++k) {
    const double u = 0.1 * k;
    const double v = 0.1 * k + 0.3;
    const vector p = XYZ(u, v);
    const vector d = UnitVector(VectorDiffFcn(p, source));
    const vector r = ReflectVectorInNormalAt(u, v, d);
    const double dist = Distance3D(p, target);
    // With FF = 0 the reflected part is as long as the way from p to the target, so it ends in the
    // lower focus. A displaced source misses it, and the factor 1 + |FF| draws the ray longer.
    paths.Rays.push_back({source, p, VectorSumFcn(p, ScalarTimesVector((1 + std::fabs(FF)) * dist, r))});
  }
}

void ParaboloidRays(FocalRayPaths& paths) {
  paths.Axis = {vector{0, 0, -DD}, vector{0, 0, 10 - DD}};
  if (CC == 0.0) return;  // a flat paraboloid has no focus
  // For example AA = 2, CC = 1 and DD = 0 put the focus at z = 1.
  const vector focus{0, 0, AA * AA / (4 * CC) - DD};
  // FF tilts the incoming rays in the x-z plane; at FF = 0 they run straight down the axis
  // direction and meet in the focus.
  const vector d = UnitVector(vector{FF, 0, -1});
  for (int k = 0; k <= 14; ++k) {
    const double u = (k - 3) * 0.18;
    const double v = 0.15 * k + 0.4;
    const vector p = XYZ(u, v);
    const vector start = VectorDiffFcn(p, ScalarTimesVector(10.0, d));
    const vector r = ReflectVectorInNormalAt(u, v, d);
    const double dist = Distance3D(p, focus);
    paths.Rays.push_back({start, p, VectorSumFcn(p, ScalarTimesVector(dist, r))});
  }
  if (WantsGridPointCloudRendering)
    for (int k = 1; k <= 256; ++k) paths.Rim.push_back(XYZ(UMax, k * kPi / 128));
}

void DrawPolyline(const std::vector<vector>& points) {
  if (points.empty()) return;
  MoveToPoint3D(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) LineToPoint3D(points[i]);
}

}  // namespace

FocalRayPaths ComputeFocalRayPaths() {
  FocalRayPaths paths;
  if (TheSurface == Ellipsoid) EllipsoidRays(paths);
  else if (TheSurface == Paraboloid) ParaboloidRays(paths);
  return paths;
}

void AddFocalRays() {
  if (TheSurface != Ellipsoid && TheSurface != Paraboloid) return;
  const FocalRayPaths paths = ComputeFocalRayPaths();
  const auto w = static_cast<std::int16_t>(WantsGridPointCloudRendering ? DotSize : DotSize + 1);
  XGPort->XSetPenSize(static_cast<std::int16_t>(w + 1), static_cast<std::int16_t>(w + 1));
  DrawPolyline(paths.Axis);
  XGPort->XSetPenSize(w, w);
  for (const auto& ray : paths.Rays) DrawPolyline(ray);
  if (!paths.Rim.empty()) {
    MoveToPoint3D(paths.Rim.front());
    for (const vector& p : paths.Rim) LineToPoint3D(p);
  }
}

void DrawHennebergMobius() {
  constexpr double c = 2.35619449019235;  // 0.75 pi
  constexpr double a = 1.72787595947439;  // 0.55 pi
  constexpr double b = 1.41371669411541;  // 0.45 pi
  // With t from 0 to pi the first curve runs in the parameter plane from v = 1.3 pi through (5/12,
  // 0.75 pi) to v = 0.2 pi, the second from 1.2 pi through (0.25, 0.75 pi) to 0.3 pi. All four
  // ends lie on u = 0, and each end of one curve is pi away in v from an end of the other.
  MoveToPoint3D(XYZ(0, c + a));
  DrawDiamond(4);
  XGPort->XSetPenSize(3, 3);
  for (int k = 1; k <= 64; ++k) {
    const double t = k * kPi / 64;
    LineToPoint3D(XYZ((5.0 / 12.0) * std::sin(t), c + a * std::cos(t)));
  }
  MoveToPoint3D(XYZ(0, c + b));
  for (int k = 1; k <= 64; ++k) {
    const double t = k * kPi / 64;
    LineToPoint3D(XYZ(0.25 * std::sin(t), c + b * std::cos(t)));
  }
  XGPort->XSetPenSize(1, 1);
  DrawSquare(4);
}
