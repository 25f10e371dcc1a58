// Surface normals of the grid.
#include "render/SurfaceNormals.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "polyhedra/PointClouds.h"
#include "render/SurfaceGrid.h"
#include "shell/SharedArrays.h"
#include "surfaces/Curvature.h"
#include "toolbox/Polling.h"

namespace {
std::int32_t Used(std::int32_t r) { return std::clamp<std::int32_t>(r, 0, MaxRes); }

// The node (i, j) as the rough field reads it.
vector RoughNode(std::int32_t i, std::int32_t j) {
  if (MySurfaceIsValid && TheSurfaceType != TubeType) return (*MySurface)(i, j);
  return MySurfaceFunction(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
}

void WeierstrassNormals(std::int32_t nu, std::int32_t nv) {
  WeierstrassDatum& datum = *MyWeierstrassDatum;
  for (std::int32_t i = 1; i <= nu; ++i) {
    for (std::int32_t j = 1; j <= nv; ++j) {
      const complex z = (datum.ItsIntegrationGrid != nullptr) ? (*datum.ItsIntegrationGrid)(i, j) : complex{};
      const complex w = (ContinuationComplexGrid != nullptr) ? (*ContinuationComplexGrid)(i, j) : complex{};
      vector n;
      if (datum.ItsGenus == 0) {
        complex G;
        if (TheSurface == TwistedScherk) {
          const double alpha = datum.ItsDetourSize[10];
          const complex g = datum.GaussRiemannMap(z, w);
          const double c = std::cos(alpha), s = std::sin(alpha);
          G = complex{c * g.Re - s * g.Im, c * g.Im + s * g.Re};
        } else if (TheSurface == CatenoidChain) {
          // -BB sin z, the complex sine.
          const double sr = std::sin(z.Re) * std::cosh(z.Im), si = std::cos(z.Re) * std::sinh(z.Im);
          G = complex{-BB * sr, -BB * si};
        } else {
          G = datum.GaussMap(z);
        }
        n = WeierstrassNormalOf(G);
        NormalizeIfPossible(n);
      } else {
        n = WeierstrassNormalOf(datum.GaussRiemannMap(z, w));
      }
      (*SurfaceNormalField)(i, j) = n;
    }
  }
}
}  // namespace

void NormalizeIfPossible(vector& v) {
  const double n = Norm(v);
  if (n > 0.0) v = ScalarTimesVector(1.0 / n, v);
}

vector WeierstrassNormalOf(const complex& G) {
  return vector{2.0 * G.Re, 2.0 * G.Im, G.Re * G.Re + G.Im * G.Im - 1.0};
}

void GetSurfaceNormalField() {
  // Command held asks for the rough normals, except while a drag draws: its
  // Command moves the view, and the surface its release draws is shaded as
  // its view draws without keys (see KeysHeldAreADrags).
  const bool roughAsked = CommandIsPressed() && !KeysHeldAreADrags;
  if (TheOriginalSurfaceType == UnduloidType || TheOriginalSurfaceType == ArrayType ||
      TheOriginalSurfaceType == TubeType || (roughAsked && TheSurfaceType != WeierstrassType)) {
    GetRoughSurfaceNormalField();
    return;
  }
  const std::int32_t nu = Used(UResolution), nv = Used(VResolution);
  if (TheSurfaceType == WeierstrassType) {
    if (MyWeierstrassDatum != nullptr) WeierstrassNormals(nu, nv);
    return;
  }
  const double du = (UResolution >= 2) ? (UMax - UMin) / (UResolution - 1) : 0.0;
  const double dv = (VResolution >= 2) ? (VMax - VMin) / (VResolution - 1) : 0.0;
  const std::int16_t savedTile = CurrentTile;
  // The field is the first tile's: the surfaces that compute their tiles
  // turn it to the others (the inverted Boy's surface's meridian bands by
  // their rotations), whichever tile the drawing before ended on or was
  // stopped at.
  if (TheSurface == Hyperboloid2 || TheSurface == InvertedBoys) CurrentTile = 1;
  for (std::int32_t i = 1; i <= nu; ++i) {
    const double u = (i == nu && nu >= 2) ? UMax : UMin + (i - 1) * du;
    for (std::int32_t j = 1; j <= nv; ++j) {
      const double v = (j == nv && nv >= 2) ? VMax : VMin + (j - 1) * dv;
      (*SurfaceNormalField)(i, j) = GaussMap(u, v);
    }
  }
  CurrentTile = savedTile;
}

void GetRoughSurfaceNormalField() {
  const std::int32_t nu = Used(UResolution), nv = Used(VResolution);
  // A single row or column has no neighbour to take a difference with.
  if (nu < 2 || nv < 2) return;
  for (std::int32_t i = 1; i <= nu; ++i) {
    const std::int32_t in = (i == nu) ? i - 1 : i + 1;
    for (std::int32_t j = 1; j <= nv; ++j) {
      const std::int32_t jn = (j == nv) ? j - 1 : j + 1;
      const vector P = RoughNode(i, j), Q = RoughNode(in, j), R = RoughNode(i, jn);
      const vector du = (i == nu) ? VectorDiffFcn(P, Q) : VectorDiffFcn(Q, P);
      const vector dv = (j == nv) ? VectorDiffFcn(P, R) : VectorDiffFcn(R, P);
      vector n = CrossFcn(du, dv);
      NormalizeIfPossible(n);
      (*SurfaceNormalField)(i, j) = n;
    }
  }
}
