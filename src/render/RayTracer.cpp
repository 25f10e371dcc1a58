// The ray tracer of implicit surfaces: rays, intersections, colours, passes.
#include "render/RayTracer.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RegulaFalsi.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "render/BoxClipping.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitEquation.h"
#include "surfaces/ImplicitSurfaceRendering.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

constexpr std::int16_t kImplicitTorus = 1106;
constexpr std::int16_t kClebschCubic = 1113;

// Types 3, 4 and 5 march; every other type uses the quadratic fit.
bool MarchesAlongTheRay() {
  return TheImplicitSurfaceType == GeneralImplicitSurfaceType || TheImplicitSurfaceType == 3 ||
         TheImplicitSurfaceType == 4;
}

// a t^2 + b t + c through g(-1), g(0), g(1) into the shared coefficients.
template <typename G>
void ThreePointFit(G&& g) {
  const double g0 = g(0.0);
  const double g1 = g(1.0);
  const double gm1 = g(-1.0);
  CCoefficient = g0;
  BCoefficient = (g1 - gm1) * 0.5;
  ACoefficient = g1 - BCoefficient - CCoefficient;
  Discriminant = BCoefficient * BCoefficient - 4.0 * ACoefficient * CCoefficient;
}

void Paint(std::int16_t h, std::int16_t v, const RGBColor& c) { XGPort->XSetCPixel(h, v, c); }

}  // namespace

double RayMarchStep() {
  const double h = RaytraceResolution;
  return (std::isfinite(h) && h > 0.0) ? h : 0.02;
}

void GetThePoint3DAndTheRayDirection() {
  ThePoint3D = LinearCombination(ThePoint2D.X, ThePoint2D.Y, ImagePlaneXDirection, ImagePlaneYDirection);
  TheRayDirection = VectorDiffFcn(ThePoint3D, ViewPoint);
  Normalize(TheRayDirection);
  CosTheta = DotProd(ViewDirection, TheRayDirection);
}

vector TheRay(double t) { return VectorSumFcn(ViewPoint, ScalarTimesVector(t, TheRayDirection)); }

double ImplicitEquationAlongRay(double t) {
  const vector p = TheRay(t);
  return ImplicitEquation(p.X, p.Y, p.Z);
}

double DensityAlongRay(double t) {
  const vector p = TheRay(t);
  return VoxelMassDensity(p.X, p.Y, p.Z);
}

bool GetIntersectionsOfRayWithSphereOfRadiusOrb(double& t1, double& t2) {
  ThreePointFit([](double t) {
    vector p = TheRay(t);
    SubtractThePreRenderingTranslationFromVector(p);
    return NormSquare(p) - ORB * ORB;
  });
  if (!(Discriminant >= 0.0)) return false;
  const double r = std::sqrt(Discriminant);
  t1 = (-BCoefficient - r) / (2.0 * ACoefficient);
  t2 = (-BCoefficient + r) / (2.0 * ACoefficient);
  return true;
}

void GetCoefficientsDiscriminantRootsAndIntersectionPoints() {
  ThreePointFit(ImplicitEquationAlongRay);
  if (!(Discriminant >= 0.0)) return;
  const double r = std::sqrt(Discriminant);
  Root1 = (-BCoefficient + r) / (2.0 * ACoefficient);
  Root2 = (-BCoefficient - r) / (2.0 * ACoefficient);
  Distance1 = Root1;
  Distance2 = Root2;
  ProjDistance1 = Root1 * CosTheta;
  ProjDistance2 = Root2 * CosTheta;
  IntersectionPoint1 = TheRay(Root1);
  IntersectionPoint2 = TheRay(Root2);
  if (std::min(ProjDistance1, ProjDistance2) >= ClipDistance)
    DistanceToPoint = std::min(Root1, Root2);
  else
    DistanceToPoint = std::max(Root1, Root2);  // a clip plane cutting the quadric shows its inside
  ProjDistanceToPoint = DistanceToPoint * CosTheta;
}

bool IntersectCurrentRayWithMyImplicitSurface() {
  if (!GetIntersectionsOfRayWithSphereOfRadiusOrb(SearchIntervalLeft, SearchIntervalRight)) return false;
  SearchIntervalLeft = std::max(SearchIntervalLeft, ClipDistance / CosTheta);
  const double h = RayMarchStep();
  double a = SearchIntervalLeft;
  double fa = ImplicitEquationAlongRay(a);
  double fLast = ImplicitEquationAlongRay(SearchIntervalRight);
  while (a < SearchIntervalRight) {
    // A NaN value gives single steps: max(1, NaN) is 1.
    const double k = std::min(7.0, std::max(1.0, fLast / h));
    const double b = a + k * h;
    fLast = ImplicitEquationAlongRay(b);
    if (fa * fLast < 0.0) {
      Root1 = a;  // the refinement leaves it untouched when it fails
      double value = 0.0;
      ImprovedRegulaFalsi(ImplicitEquationAlongRay, a, b, 0.001, Root1, value, false);
      FirstIntersectionPoint = TheRay(Root1);
      ProjDistance1 = Root1 * CosTheta;
      return true;
    }
    a = b;
    fa = fLast;
  }
  return false;
}

bool FirstRaySurfaceIntersectionPointExists() {
  if (MarchesAlongTheRay()) {
    RayAndSurfaceIntersect = IntersectCurrentRayWithMyImplicitSurface();
  } else {
    GetCoefficientsDiscriminantRootsAndIntersectionPoints();
    RayAndSurfaceIntersect = Discriminant >= 0.0 &&
                             (ProjDistance1 >= ClipDistance || ProjDistance2 >= ClipDistance) &&
                             (Norm(IntersectionPoint1) <= ORB || Norm(IntersectionPoint2) <= ORB);
  }
  return RayAndSurfaceIntersect;
}

void GetFirstIntersectionPointAndSurfaceNormal() {
  if (!RayAndSurfaceIntersect) return;
  if (!MarchesAlongTheRay())
    FirstIntersectionPoint = (Distance1 == DistanceToPoint) ? IntersectionPoint1 : IntersectionPoint2;
  TheSurfacePoint = FirstIntersectionPoint;
  TheSurfaceNormalVector = ImplicitEquationGradient3D(TheSurfacePoint);
  Normalize(TheSurfaceNormalVector);
}

bool IntersectSurfaceWithLineFromOrigin(const vector& d) {
  auto F = [&d](double s) { return ImplicitEquation(s * d.X, s * d.Y, s * d.Z); };
  const std::int16_t outer = Sgn(F(ORB));
  for (int i = 1; i <= 32; ++i) {
    if (Sgn(F((1.0 - i / 32.0) * ORB)) != outer) {
      const double a = (32 - i) / 32.0 * ORB;
      const double b = (33 - i) / 32.0 * ORB;
      Root1 = a;
      double value = 0.0;
      ImprovedRegulaFalsi(F, a, b, 0.00048828125, Root1, value, false);
      TheSurfacePoint = ScalarTimesVector(Root1, d);
      return true;
    }
  }
  return false;
}

bool Point3DIsVisible(const vector& p) {
  auto Q = [&p](double s) { return LinearCombination(1.0 - s, s, p, ViewPoint); };
  auto F = [&Q](double s) {
    const vector q = Q(s);
    return ImplicitEquation(q.X, q.Y, q.Z);
  };
  ThreePointFit([&Q](double s) { return NormSquare(Q(s)) - ORB * ORB; });
  bool visible = true;
  // A line that misses the search sphere meets nothing of the surface.
  if (Discriminant >= 0.0) {
    const double s2 = (-BCoefficient + std::sqrt(Discriminant)) / (2.0 * ACoefficient);
    const double f0 = F(0.01);
    if (f0 == 0.0) return false;
    const double sigma = f0 / std::fabs(f0);
    for (int j = 1; j <= 10 && visible; ++j) visible = sigma * F(j * s2 / 10.0) >= 0.0;
  }
  if (BoxClippingIsWanted) visible = visible && Point3DIsInClipBox(p);
  return visible && InFrontOfClipPlane(p);
}

// ---------------------------------------------------------------- colours

namespace {

// False, with the grid grey in color, on a grid line of the implicit torus.
bool CheckForGridLine(RGBColor& color) {
  const vector& P = FirstIntersectionPoint;
  const double w = MinStep;
  std::int16_t k = MyRound16(2.0 * P.Z / w);
  bool onLine = std::abs(k) % 40 == 0;
  if (!onLine) {
    k = MyRound16(2.1 * std::atan(P.Y / P.X) / w);
    onLine = std::abs(k) % 46 == 0;
  }
  if (onLine) color = GrayColors[11];
  return !onLine;
}

}  // namespace

RGBColor RayTracingSurfColor(std::int16_t detail) {
  RGBColor color;
  if (detail == 1 && TheSurface == kImplicitTorus && !CheckForGridLine(color)) return color;
  SetLightSourceHalfwayVectors(ViewDirection);
  const vector& N = TheSurfaceNormalVector;
  const vector& D = TheRayDirection;
  const vector Np = DotProd(N, D) <= 0.0 ? N : MinusVector(N);
  const double SR = SpecularRatio, e = SpecularExponent;
  double I[4] = {0, 0, 0, 0};
  LightSource* sources[4] = {Source0, Source1, Source2, Source3};
  for (int k = 0; k < 4; ++k) {
    double d = 0.0, s = 0.0;
    if (k == 0) {
      d = -DotProd(Np, D);
      s = std::pow(std::max(-DotProd(N, sources[0]->ItsHalfwayVector), 0.1), e);
    } else if (DotProd(Np, sources[k]->ItsDirectionInSpace) <= 0.0) {
      d = -DotProd(Np, sources[k]->ItsDirectionInSpace);
      s = std::pow(std::max(-DotProd(N, sources[k]->ItsHalfwayVector), 0.1), e);
    }
    I[k] = (1.0 - 0.6 * SR) * d + SR * s;
  }
  RGBValue rgb = MixSources(I[0], I[1], I[2], I[3]);
  rgb.R *= IntrinsicColor.R;
  rgb.G *= IntrinsicColor.G;
  rgb.B *= IntrinsicColor.B;
  return RGBValue2RGBColor(rgb);
}

void GetPixelColor(std::int16_t detail) {
  GetThePoint3DAndTheRayDirection();
  if (!FirstRaySurfaceIntersectionPointExists()) return;
  GetFirstIntersectionPointAndSurfaceNormal();
  if (WantsColorView) {
    PixelRGBColor = RayTracingSurfColor(detail);
  } else {
    const double c = std::fabs(DotProd(TheRayDirection, TheSurfaceNormalVector));
    const double t = (0.8 * c + 0.2) * (0.8 * c + 0.2) * 0.8 + 0.2;
    double g = t * t;
    if (g < 0.005) g = 0.005;
    if (g > 0.99) g = 0.99;
    PixelRGBColor = RGBValue2RGBColor(RGBValue{g, g, g});
  }
}

double AnaglyphRayTracingColorComp(bool) {
  SetLightSourceHalfwayVectors(ViewDirection);
  const vector& N = TheSurfaceNormalVector;
  const vector& D = TheRayDirection;
  const vector Np = DotProd(N, D) <= 0.0 ? N : MinusVector(N);
  const double SR = SpecularRatio;
  const double d = std::fabs(DotProd(Np, D));
  const double s = std::pow(std::max(std::fabs(DotProd(N, Source0->ItsHalfwayVector)), 0.1), SpecularExponent);
  const double spec = SR * s, diff = (1.0 - 0.5 * SR) * d;
  const double v = std::min(1.0, std::max(0.01, spec * spec) + diff * diff);
  return std::sqrt(std::sqrt(v));
}

void GetAnaglyphPixelColor() {
  RayAndSurfaceIntersect = false;
  auto eye = [](std::int16_t which, const vector& location, bool isRight) {
    TheEye = which;
    ViewPoint = location;
    GetThePoint3DAndTheRayDirection();
    double c = 0.0;
    const bool hit = FirstRaySurfaceIntersectionPointExists();
    if (hit) {
      GetFirstIntersectionPointAndSurfaceNormal();
      c = AnaglyphRayTracingColorComp(isRight);
    }
    if (TheBackground == WhiteBackground) c = 1.0 - c;
    return std::pair<bool, double>{hit, c};
  };
  const auto [hitR, r] = eye(TheRightEye, RightEyeLocation, true);
  const auto [hitL, l] = eye(TheLeftEye, LeftEyeLocation, false);
  RayAndSurfaceIntersect = hitR || hitL;
  RGBValue rgb{l, r, 0.0};
  if (TheBackground == WhiteBackground) rgb.B = 0.5 * std::max(l, r) + 0.5;
  PixelRGBColor = RGBValue2RGBColor(rgb);
}

// ---------------------------------------------------------------- passes

void InitializeGraphicEnvironment() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  FlushGraphicsWindowBuffer();
  SpinningWanted = true;
  SurfaceColorationOption = WhitePaintOption;
  IntrinsicColor = RGBValue{1.0, 1.0, 1.0};
}

void InitializeDrawingLoop() {
  ResetOrb();
  RayTracingScreenCenterPoint = Point{OY, OX};
  RayTracingScreenCenterPoint2D = Point2Point2D(RayTracingScreenCenterPoint);
  const Point2D& C = RayTracingScreenCenterPoint2D;
  XMin = C.X + RInv(GraphicsScreen.Left);
  XMax = C.X + RInv(GraphicsScreen.Right);
  YMin = C.Y + DInv(GraphicsScreen.Bottom);
  YMax = C.Y + DInv(GraphicsScreen.Top);
  ThePoint2D = Point2D{XMin, YMin};
  InitialPixel = Point{D(YMin - C.Y), R(XMin - C.X)};
  ThePixel = InitialPixel;
}

void FindEffectiveXMinAndXMax() {
  EffectiveXMinFound = false;
  const double d = 0.5 * 5.0 * MinStep;
  InitializeDrawingLoop();
  for (double x = XMin; x <= XMax - d; x += 5.0 * MinStep) {
    for (double y = YMin + d; y < YMax - d; y += 5.0 * MinStep) {
      ThePoint2D = Point2D{x, y};
      GetThePoint3DAndTheRayDirection();
      if (FirstRaySurfaceIntersectionPointExists()) {
        if (!EffectiveXMinFound) {
          EffectiveXMin = x;
          EffectiveXMinFound = true;
        }
        EffectiveXMax = x;
        break;
      }
    }
  }
}

void SetCSuperPixel(std::int16_t h, std::int16_t v, std::int16_t n, const RGBColor& color) {
  const int half = (n - 1) / 2;
  for (int i = -half; i <= half; ++i)
    for (int j = -half; j <= half; ++j)
      Paint(static_cast<std::int16_t>(h + i), static_cast<std::int16_t>(v + j), color);
}

void DoCleanup() {
  SpinningWanted = false;
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
  CurrentDisplayedFrame = -2;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
}

namespace {

// The columns of the full pass: from the coarse scan's range widened by 7
// pixels. Calls column(x) for each; stops early when it returns false.
template <typename Column>
void ForEachFullPassColumn(Column&& column) {
  const double x0 = EffectiveXMin - 7.0 * MinStep, x1 = EffectiveXMax + 7.0 * MinStep;
  ThePixel.H = R(x0 - RayTracingScreenCenterPoint2D.X);
  for (double x = x0; x <= x1; x += MinStep) {
    if (!column(x)) return;
    ++ThePixel.H;
  }
}

template <typename Sample>
void ForEachRowOfColumn(double x, Sample&& sample) {
  ThePixel.V = InitialPixel.V;
  for (double y = YMin; y < YMax; y += MinStep) {
    ThePoint2D = Point2D{x, y};
    sample();
    --ThePixel.V;
  }
}

// The full pass of one eye; false when aborted.
bool DoTheIteration() {
  InitializeDrawingLoop();
  SpinningWanted = true;
  bool aborted = false;
  ForEachFullPassColumn([&aborted](double x) {
    if (ThePixel.H % 20 == 0 && UserWantsAbort()) {
      SpinningWanted = false;
      SetGWorldOnScreenWorld();
      if (TheSurfaceType == VoxelsType) {
        TheBackground = BlackBackground;
        SetAppropriateForeAndBackColors(XGPort);
        WantsVolumetricRendering = true;
      }
      aborted = true;
      return false;
    }
    ForEachRowOfColumn(x, [] {
      GetPixelColor(1);
      if (RayAndSurfaceIntersect) Paint(ThePixel.H, ThePixel.V, PixelRGBColor);
    });
    return true;
  });
  return !aborted;
}

void DoTheAnaglyphIteration() {
  InitializeDrawingLoop();
  int count = 0;
  ForEachFullPassColumn([&count](double x) {
    ForEachRowOfColumn(x, [] {
      GetAnaglyphPixelColor();
      if (RayAndSurfaceIntersect) Paint(ThePixel.H, ThePixel.V, PixelRGBColor);
    });
    if (++count % 3 == 0) {
      CopyUpdateBitsToScreen();
      FlushGraphicsWindowBuffer();
      IfSpaceBarIsPressedThenFreezeAction();
      if (UserWantsAbort()) return false;
    }
    return true;
  });
}

void RefineSuperPixel(double facing, double x, double y, std::int16_t n) {
  const Point2D saved2D = ThePoint2D;
  const vector saved3D = ThePoint3D;
  const Point savedPixel = ThePixel;
  const RGBColor blockColor = PixelRGBColor;
  const double s = n * MinStep;
  const int k = DotProd(TheSurfaceNormalVector, ImagePlaneYDirection) > 0.0 ? 0 : 1;
  const Point2D& C = RayTracingScreenCenterPoint2D;
  const double xL = x - s / 2.0, xR = x + s / 2.0;
  const double yB = y - s / 2.0 - k * MinStep, yT = y + s / 2.0 + n * MinStep;
  std::int16_t H = static_cast<std::int16_t>(R(xL - C.X) - n / 2);
  for (double xx = xL; xx <= xR; xx += MinStep, ++H) {
    std::int16_t V = static_cast<std::int16_t>(D(yB - C.Y) + k);
    for (double yy = yB; yy < yT; yy += MinStep, --V) {
      ThePoint2D = Point2D{xx, yy};
      GetThePoint3DAndTheRayDirection();
      if (!FirstRaySurfaceIntersectionPointExists()) continue;
      if (facing >= 0.1) {
        Paint(H, V, blockColor);
      } else {
        GetFirstIntersectionPointAndSurfaceNormal();
        Paint(H, V, RayTracingSurfColor(1));
      }
    }
  }
  ThePoint2D = saved2D;
  ThePoint3D = saved3D;
  ThePixel = savedPixel;
  PixelRGBColor = blockColor;
}

// The preview pass of one eye in blocks of n x n pixels.
void DoTheIterations(std::int16_t n) {
  InitializeDrawingLoop();
  const double s = n * MinStep, hs = s / 2.0;
  std::int16_t H = ThePixel.H;
  for (double x = XMin + hs; x <= XMax - hs; x += s, H = static_cast<std::int16_t>(H + n)) {
    std::int16_t V = static_cast<std::int16_t>(InitialPixel.V - n / 2);
    for (double y = YMin + hs; y < YMax - hs; y += s, V = static_cast<std::int16_t>(V - n)) {
      ThePoint2D = Point2D{x, y};
      ThePixel = Point{V, H};
      GetPixelColor(n);
      if (!RayAndSurfaceIntersect) continue;
      const double facing = std::fabs(DotProd(ViewDirection, TheSurfaceNormalVector));
      if (n > 4 || facing > 0.5 || WantsAnaglyphStereo)
        SetCSuperPixel(H, V, n, PixelRGBColor);
      else
        RefineSuperPixel(facing, x, y, n);
    }
  }
  if (TheSurface == kClebschCubic && CommandIsPressed()) DrawClebschLines();
}

// Runs one pass per eye in the side-by-side stereo modes, else one pass with
// the camera unchanged. ViewPoint and OX are back at their values afterwards,
// also when an eye's pass returns false (which ends the pair).
template <typename Pass>
bool ForEachEye(Pass&& pass) {
  if (!(WantsCrossEyedStereo || WantsParallelViewStereo)) return pass();
  const int shift = WantsCrossEyedStereo
                        ? -(CrossEyedStereoTranslation - CrossEyedStereoImageSeparationAdjustment)
                        : ParallelViewStereoTranslation - ParallelStereoImageSeparationAdjustment;
  const vector savedViewPoint = ViewPoint;
  const std::int16_t savedOX = OX;
  SetLeftAndRightEyeViewPoints();
  TheEye = TheRightEye;
  ViewPoint = RightEyeLocation;
  OX = static_cast<std::int16_t>(OX + shift);
  bool done = pass();
  if (done) {
    TheEye = TheLeftEye;
    ViewPoint = LeftEyeLocation;
    OX = static_cast<std::int16_t>(OX - 2 * shift);
    done = pass();
  }
  OX = savedOX;
  ViewPoint = savedViewPoint;
  return done;
}

void EndOfPass() {
  if (AnimationInProgress)
    CopyUpdateBitsToScreen();
  else
    DoCleanup();
}

}  // namespace

void IterateOverPixels() {
  FindEffectiveXMinAndXMax();
  InitializeGraphicEnvironment();
  if (WantsAnaglyphStereo) {
    const vector savedViewPoint = ViewPoint;
    SetLeftAndRightEyeViewPoints();
    DoTheAnaglyphIteration();
    ViewPoint = savedViewPoint;
  } else {
    if (!ForEachEye(DoTheIteration)) return;
    if (TheSurface == kClebschCubic && WantsToSee27Lines) {
      const std::int32_t savedDelay = DrawingMicrosecondDelay;
      DrawingMicrosecondDelay = 0;
      DrawThe27ClebschLines();
      DrawingMicrosecondDelay = savedDelay;
    }
  }
  EndOfPass();
}

void IterateOverSuperPixels(std::int16_t n) {
  InitializeGraphicEnvironment();
  ForEachEye([n] {
    DoTheIterations(n);
    return true;
  });
  EndOfPass();
}
