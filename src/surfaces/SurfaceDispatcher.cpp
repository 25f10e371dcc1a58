// The surface dispatcher and the stereographic maps.
#include "surfaces/SurfaceDispatcher.h"

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/SpecialArrays.h"
#include "surfaces/ElementarySurfaces.h"

namespace {
// The point of the surface with a row in the table; false for any other id.
bool SurfaceRow(int id, double u, double v, vector& p) {
  switch (id) {
    case Oberwolfach: p = OberwolfachXYZ(u, v); return true;
    case PlaneAndCone: p = PlanarXYZ(u, v); return true;
    case Paraboloid: p = ParaboloidXYZ(u, v); return true;
    case Ellipsoid: p = EllipsoidXYZ(u, v); return true;
    case Hyperboloid1: p = Hyperboloid1XYZ(u, v); return true;
    case Hyperboloid2: p = Hyperboloid2XYZ(u, v); return true;
    case HyperbolicParaboloid: p = HyperbolicParaboloidXYZ(u, v); return true;
    case MonkeySaddle: p = MonkeySaddleXYZ(u, v); return true;
    case LissajousSurface: p = LissajousSurfaceXYZ(u, v); return true;
    case WhitneyUmbrella: p = WhitneyUmbrellaXYZ(u, v); return true;
    case RightConoid: p = RightConoidXYZ(u, v); return true;
    case SnailShell: p = SnailShellXYZ(u, v); return true;
    case NormOneFamily: p = NormOneFamilyXYZ(u, v); return true;
    case Torus: p = TorusXYZ(u, v); return true;
    case Cyclide: p = CyclideXYZ(u, v); return true;
    case DoubleHelix: p = DoubleHelixXYZ(u, v); return true;
    case ProjectedSphere: p = ProjectedSphereXYZ(u, v); return true;
    // The non-orientable, minimal, constant-curvature, tabulated, soliton,
    // demonstration, 3-sphere and user surfaces add their rows here as their
    // families are built.
    default: return false;
  }
}

vector DifferenceQuotient(const vector& plus, const vector& minus) {
  return ScalarTimesVector(kSurfaceDerivativeFactor, VectorDiffFcn(plus, minus));
}
}  // namespace

bool SurfaceHasFormula(int surfaceId) {
  vector unused;
  switch (surfaceId) {
    // These rows write parameters back as they evaluate; answer without calling them.
    case LissajousSurface:
    case ProjectedSphere:
      return true;
    default:
      return SurfaceRow(surfaceId, 0.0, 0.0, unused);
  }
}

vector XYZ(double u, double v) {
  // Tested here as well, so that the many evaluations of a fill need no call.
  if (NeedsToCreateSpecialArrays) CreateSpecialArraysAndUseParameters();
  vector result = Origin;
  if (TheSpaceCurve == ConstCurvatureOnTorus) {
    // The carrier surface of the curve of constant curvature on a torus.
    if (ChooseSurfaceForCurve < 3) {
      const double r = BB * std::cos(u) + AA * MM;
      result = vector{r * std::cos(v / MM), r * std::sin(v / MM), CC * std::sin(u)};
    } else {
      result = vector{BB * std::cos(u), AA * v, CC * std::sin(u)};
    }
  }
  SurfaceRow(TheSurface, u, v, result);
  return result;
}

vector XYZ_U(double u, double v) {
  return DifferenceQuotient(XYZ(u + kSurfaceDerivativeStep, v), XYZ(u - kSurfaceDerivativeStep, v));
}

vector XYZ_V(double u, double v) {
  return DifferenceQuotient(XYZ(u, v + kSurfaceDerivativeStep), XYZ(u, v - kSurfaceDerivativeStep));
}

vector StereoProject2Sphere(double u, double v) {
  const double d = u * u + v * v + 1.0;
  return vector{2.0 * u / d, 2.0 * v / d, (2.0 - d) / d};
}

vector StereoProj2Plane(const vector& sp) { return vector{sp.X / (1.0 + sp.Z), sp.Y / (1.0 + sp.Z), 0.0}; }
