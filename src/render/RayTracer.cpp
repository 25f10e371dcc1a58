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
#include "toolbox/WorkerThreads.h"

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

// On a pass thread (the calling thread too while it computes pixels) rays
// start at the thread's own copy of the eye and the light sources are only
// read.
thread_local bool tOnPassThread = false;
thread_local vector tPassEye;

vector& RayEye() { return tOnPassThread ? tPassEye : ViewPoint; }

// Normalize, leaving the program-wide NormalizationFailed alone on a pass
// thread (a vector of length 0 stays as it is).
void NormalizeForThisThread(vector& a) {
  if (!tOnPassThread) {
    Normalize(a);
    return;
  }
  const double n = Norm(a);
  if (n == 0.0) return;
  a.X = a.X / n;
  a.Y = a.Y / n;
  a.Z = a.Z / n;
}

// Pixels painted on the calling thread go into this buffer while a pass
// collects them, else straight to the port.
PassPixelBuffer* gPaintTarget = nullptr;

void Paint(std::int16_t h, std::int16_t v, const RGBColor& c) {
  if (gPaintTarget == nullptr) {
    XGPort->XSetCPixel(h, v, c);
    return;
  }
  gPaintTarget->Put(h, v, c);
  gPaintTarget->MarkColumns(h, h);
}

// The number of threads of the current pass; 0 outside a pass.
int gPassThreadCount = 0;

// A surface in the formula language evaluates through the shared cells of
// the formula interpreter.
bool TracedFunctionIsAFormula() {
  return (TheOriginalCategory == SurfaceCategory && TheSurface == UserDefined_Implicit) ||
         (TheOriginalCategory == SpaceCurveCategory && TheSpaceCurve == UserImplicitSpaceCurve);
}

}  // namespace

int RayTracingThreadCount() {
  if (TracedFunctionIsAFormula()) return 1;
  return WorkerThreadsFor(RayTracingThreads);
}

PassThreads::PassThreads() {
  if (gPassThreadCount != 0) return;
  gPassThreadCount = RayTracingThreadCount();
  owner_ = true;
}

PassThreads::~PassThreads() {
  if (owner_) gPassThreadCount = 0;
}

int ComputeOnPassThreads(int count, const std::function<void(int)>& work, const std::vector<int>& checkpoints,
                         const std::function<bool(int)>& checkpoint) {
  if (count <= 0) return -1;
  // The halfway vectors of the colours, once for the whole run.
  SetLightSourceHalfwayVectors(ViewDirection);
  const PassThreads scope;
  // Every item starts its rays at the eye of this moment, on any thread.
  const vector eye = ViewPoint;
  return RunOnWorkerThreads(
      gPassThreadCount, count,
      [&work, &eye](int i) {
        tPassEye = eye;
        tOnPassThread = true;
        work(i);
        tOnPassThread = false;
      },
      checkpoints, checkpoint);
}

void PassPixelBuffer::SizeToCurrentPort() {
  image_.AttachToPort(*XGPort);
  low_ = 0;
  high_ = -1;
}

void PassPixelBuffer::MarkColumns(int h0, int h1) {
  if (low_ > high_) {
    low_ = h0;
    high_ = h1;
  } else {
    low_ = std::min(low_, h0);
    high_ = std::max(high_, h1);
  }
}

void PassPixelBuffer::UnmarkColumnsBefore(int h) { low_ = std::max(low_, h); }

Rect PassPixelBuffer::MarkedColumns() const {
  const int lo = std::max(low_, 0), hi = std::min(high_, image_.Width() - 1);
  if (lo > hi) return Rect{};
  return Rect{0, static_cast<std::int16_t>(lo), static_cast<std::int16_t>(image_.Height()),
              static_cast<std::int16_t>(hi + 1)};
}

void PassPixelBuffer::Draw() {
  image_.Put(MarkedColumns());
  low_ = 0;
  high_ = -1;
}

void PassPixelBuffer::Forget() {
  image_.Forget(MarkedColumns());
  low_ = 0;
  high_ = -1;
}

PassPixelBuffer& ThePassPixelBuffer() {
  // Kept to the end of the program (its image may lie in memory shared with
  // the X server, which is not to be released after the display is gone).
  static PassPixelBuffer* buffer = new PassPixelBuffer;
  return *buffer;
}

double RayMarchStep() {
  const double h = RaytraceResolution;
  return (std::isfinite(h) && h > 0.0) ? h : 0.02;
}

void GetThePoint3DAndTheRayDirection() {
  ThePoint3D = LinearCombination(ThePoint2D.X, ThePoint2D.Y, ImagePlaneXDirection, ImagePlaneYDirection);
  TheRayDirection = VectorDiffFcn(ThePoint3D, RayEye());
  NormalizeForThisThread(TheRayDirection);
  CosTheta = DotProd(ViewDirection, TheRayDirection);
}

vector TheRay(double t) { return VectorSumFcn(RayEye(), ScalarTimesVector(t, TheRayDirection)); }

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
  NormalizeForThisThread(TheSurfaceNormalVector);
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
  if (!tOnPassThread) SetLightSourceHalfwayVectors(ViewDirection);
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
  if (!tOnPassThread) SetLightSourceHalfwayVectors(ViewDirection);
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
    if (!tOnPassThread) TheEye = which;
    RayEye() = location;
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

namespace {
// The items before which a pass polls the stop rule: the first, then each
// whose pixel column (column(i)) starts a new stretch of 20 pixels, so that
// a pass of blocks polls about as often across the pane as the full pass.
template <typename Column>
std::vector<int> EveryTwentyPixels(std::size_t count, Column&& column) {
  std::vector<int> polls;
  auto stretch = [](int h) { return h >= 0 ? h / 20 : -((19 - h) / 20); };
  for (std::size_t i = 0; i < count; ++i)
    if (i == 0 || stretch(column(i)) != stretch(column(i - 1))) polls.push_back(static_cast<int>(i));
  return polls;
}

// Every pass paints the surface white.
void TakeTheTracedColoration() {
  SurfaceColorationOption = WhitePaintOption;
  IntrinsicColor = RGBValue{1.0, 1.0, 1.0};
}
}  // namespace

void InitializeGraphicEnvironment() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  FlushGraphicsWindowBuffer();
  SpinningWanted = true;
  TakeTheTracedColoration();
}

void PlaceTheTraceOnThePane() {
  RayTracingScreenCenterPoint = Point{OY, OX};
  RayTracingScreenCenterPoint2D = Point2Point2D(RayTracingScreenCenterPoint);
  const Point2D& C = RayTracingScreenCenterPoint2D;
  XMin = C.X + RInv(GraphicsScreen.Left);
  XMax = C.X + RInv(GraphicsScreen.Right);
  YMin = C.Y + DInv(GraphicsScreen.Bottom);
  YMax = C.Y + DInv(GraphicsScreen.Top);
}

void InitializeDrawingLoop() {
  ResetOrb();
  PlaceTheTraceOnThePane();
  const Point2D& C = RayTracingScreenCenterPoint2D;
  ThePoint2D = Point2D{XMin, YMin};
  InitialPixel = Point{D(YMin - C.Y), R(XMin - C.X)};
  ThePixel = InitialPixel;
}

bool FindEffectiveXMinAndXMax() {
  EffectiveXMinFound = false;
  const double d = 0.5 * 5.0 * MinStep;
  InitializeDrawingLoop();
  std::vector<double> xs, ys;
  for (double x = XMin; x <= XMax - d; x += 5.0 * MinStep) xs.push_back(x);
  for (double y = YMin + d; y < YMax - d; y += 5.0 * MinStep) ys.push_back(y);
  // Each column from the bottom up to its first hit.
  std::vector<std::uint8_t> hit(xs.size(), 0);
  const std::int16_t h0 = ThePixel.H;
  const int stop = ComputeOnPassThreads(
      static_cast<int>(xs.size()),
      [&](int i) {
        for (double y : ys) {
          ThePoint2D = Point2D{xs[static_cast<std::size_t>(i)], y};
          GetThePoint3DAndTheRayDirection();
          if (FirstRaySurfaceIntersectionPointExists()) {
            hit[static_cast<std::size_t>(i)] = 1;
            return;
          }
        }
      },
      EveryTwentyPixels(xs.size(), [h0](std::size_t i) { return h0 + 5 * static_cast<int>(i); }),
      [](int) { return !UserWantsAbort(); });
  if (stop >= 0) return false;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (hit[i] == 0) continue;
    if (!EffectiveXMinFound) {
      EffectiveXMin = xs[i];
      EffectiveXMinFound = true;
    }
    EffectiveXMax = xs[i];
  }
  return true;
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

// A column of a pass: its image-plane x and its pixel column.
struct PassColumn {
  double x;
  std::int16_t h;
};

// The columns of the full pass: from the coarse scan's range widened by 7
// pixels, x stepped as the pass steps it.
std::vector<PassColumn> FullPassColumns() {
  const double x0 = EffectiveXMin - 7.0 * MinStep, x1 = EffectiveXMax + 7.0 * MinStep;
  std::int16_t h = R(x0 - RayTracingScreenCenterPoint2D.X);
  std::vector<PassColumn> columns;
  for (double x = x0; x <= x1; x += MinStep) columns.push_back(PassColumn{x, h++});
  return columns;
}

// The rows of a column, from YMin up; row r is pixel row InitialPixel.V - r.
std::vector<double> PassRows(double yMin, double yMax) {
  std::vector<double> ys;
  for (double y = yMin; y < yMax; y += MinStep) ys.push_back(y);
  return ys;
}

// Pixels of a pass computed together as one item: a strip of at most
// kColumnsPerItem neighbouring columns that no checkpoint divides, over
// kRowsPerItem rows, row by row. Neighbouring pixels of a row lie side by side
// in the buffer, so that an item writes whole runs of it and threads seldom
// write into the same cache line.
constexpr std::size_t kColumnsPerItem = 20;
constexpr int kRowsPerItem = 32;

// Computes the columns on the pass threads into the buffer, in items as
// above; sample() works on ThePoint2D and returns whether the pixel is
// painted, in PixelRGBColor. checkpoint(c) is called on the calling thread
// once the columns before column c are in the buffer, for each c of
// checkpoints (ascending); when it returns false the columns from c on are
// dropped. Returns the number of columns in the buffer (marked for drawing),
// and whether a checkpoint said stop.
template <typename Sample>
std::size_t ComputeColumns(PassPixelBuffer& buffer, const std::vector<PassColumn>& columns,
                           const std::vector<double>& ys, std::int16_t v0, Sample&& sample,
                           const std::vector<std::size_t>& checkpoints,
                           const std::function<bool(std::size_t)>& checkpoint, bool& stopped) {
  stopped = false;
  if (columns.empty()) return 0;
  // The first column of each strip, then the number of columns; a checkpoint
  // below the end starts a strip.
  std::vector<std::size_t> strips;
  std::vector<int> items;  // the checkpoints as items
  const int rows = static_cast<int>(ys.size());
  const int blocks = std::max(1, (rows + kRowsPerItem - 1) / kRowsPerItem);
  std::size_t next = 0;  // the next checkpoint
  for (std::size_t c = 0; c < columns.size();) {
    std::size_t end = std::min(columns.size(), c + kColumnsPerItem);
    for (; next < checkpoints.size() && checkpoints[next] < end; ++next) {
      if (checkpoints[next] <= c) {
        if (checkpoints[next] == c) items.push_back(static_cast<int>(strips.size()) * blocks);
        continue;
      }
      end = checkpoints[next];
      break;
    }
    strips.push_back(c);
    c = end;
  }
  const int stripCount = static_cast<int>(strips.size());
  for (; next < checkpoints.size(); ++next)
    if (checkpoints[next] >= columns.size()) items.push_back(stripCount * blocks);
  strips.push_back(columns.size());
  const int stop = ComputeOnPassThreads(
      stripCount * blocks,
      [&](int item) {
        const std::size_t c0 = strips[static_cast<std::size_t>(item / blocks)];
        const std::size_t c1 = strips[static_cast<std::size_t>(item / blocks) + 1];
        const int r0 = (item % blocks) * kRowsPerItem, r1 = std::min(rows, r0 + kRowsPerItem);
        for (int r = r0; r < r1; ++r)
          for (std::size_t i = c0; i < c1; ++i) {
            ThePoint2D = Point2D{columns[i].x, ys[static_cast<std::size_t>(r)]};
            if (sample()) buffer.Put(columns[i].h, v0 - r, PixelRGBColor);
          }
      },
      items, [&](int item) { return checkpoint(strips[static_cast<std::size_t>(item / blocks)]); });
  stopped = stop >= 0;
  const std::size_t kept = stop < 0 ? columns.size() : strips[static_cast<std::size_t>(stop / blocks)];
  if (kept < columns.size()) {
    // Columns computed ahead of an abort.
    buffer.MarkColumns(columns[kept].h, columns.back().h);
    buffer.Forget();
  }
  if (kept > 0) buffer.MarkColumns(columns.front().h, columns[kept - 1].h);
  return kept;
}

// What a pass stopped by the user leaves: the window the current port, its
// picture as it was (the partly drawn update buffer is not shown); a voxel
// density goes back to its point cloud on black.
void LeaveAStoppedPass() {
  SpinningWanted = false;
  SetGWorldOnScreenWorld();
  if (TheSurfaceType == VoxelsType) {
    TheBackground = BlackBackground;
    SetAppropriateForeAndBackColors(XGPort);
    WantsVolumetricRendering = true;
  }
}

// Leaves ThePixel where the column-by-column loop leaves it.
void SetThePixelAfter(const std::vector<PassColumn>& columns, std::size_t done, std::size_t rows) {
  if (done > 0) ThePixel.H = static_cast<std::int16_t>(columns[done - 1].h + 1);
  ThePixel.V = static_cast<std::int16_t>(InitialPixel.V - static_cast<int>(rows));
}

bool SampleFullPass() {
  GetPixelColor(1);
  return RayAndSurfaceIntersect;
}

bool SampleAnaglyph() {
  GetAnaglyphPixelColor();
  return RayAndSurfaceIntersect;
}

// The full pass of one eye; false when aborted. The abort key is polled
// before every column whose number is a multiple of 20.
bool DoTheIteration() {
  InitializeDrawingLoop();
  SpinningWanted = true;
  PassPixelBuffer& buffer = ThePassPixelBuffer();
  buffer.SizeToCurrentPort();
  const std::vector<PassColumn> columns = FullPassColumns();
  const std::vector<double> ys = PassRows(YMin, YMax);
  std::vector<std::size_t> polls;
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].h % 20 == 0) polls.push_back(i);
  bool aborted = false;
  std::size_t drawn = 0;  // columns put to the port
  ComputeColumns(
      buffer, columns, ys, InitialPixel.V, SampleFullPass, polls,
      [&](std::size_t c) {
        // The columns before the poll go to the port while the threads go on.
        if (c > drawn) {
          buffer.MarkColumns(columns[drawn].h, columns[c - 1].h);
          buffer.Draw();
          drawn = c;
        }
        ThePixel.H = columns[c].h;
        return !UserWantsAbort();
      },
      aborted);
  // Only the columns after the last poll are still to be put.
  if (drawn > 0) buffer.UnmarkColumnsBefore(columns[drawn - 1].h + 1);
  buffer.Draw();
  if (aborted) {
    LeaveAStoppedPass();
    return false;
  }
  SetThePixelAfter(columns, columns.size(), ys.size());
  return true;
}

// The anaglyph pass: after every third column the picture so far is shown
// and the abort key polled.
void DoTheAnaglyphIteration() {
  InitializeDrawingLoop();
  PassPixelBuffer& buffer = ThePassPixelBuffer();
  buffer.SizeToCurrentPort();
  const std::vector<PassColumn> columns = FullPassColumns();
  const std::vector<double> ys = PassRows(YMin, YMax);
  std::vector<std::size_t> shows;
  for (std::size_t c = 3; c <= columns.size(); c += 3) shows.push_back(c);
  std::size_t shown = 0;
  bool aborted = false;
  const std::size_t done = ComputeColumns(
      buffer, columns, ys, InitialPixel.V, SampleAnaglyph, shows,
      [&](std::size_t c) {
        buffer.MarkColumns(columns[shown].h, columns[c - 1].h);
        buffer.Draw();
        shown = c;
        CopyUpdateBitsToScreen();
        FlushGraphicsWindowBuffer();
        IfSpaceBarIsPressedThenFreezeAction();
        return !UserWantsAbort();
      },
      aborted);
  buffer.Draw();
  if (!columns.empty()) TheEye = TheLeftEye;
  SetThePixelAfter(columns, done, ys.size());
}

// A pixel of a refined block.
struct RefinedPixel {
  std::int16_t h, v;
  RGBColor color;
};

// The pixels of a block near the silhouette traced one by one: those that
// hit take the block's colour, or near the rim their own.
void RefineSuperPixel(double facing, double x, double y, std::int16_t n, std::vector<RefinedPixel>& out) {
  const Point2D saved2D = ThePoint2D;
  const vector saved3D = ThePoint3D;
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
        out.push_back(RefinedPixel{H, V, blockColor});
      } else {
        GetFirstIntersectionPointAndSurfaceNormal();
        out.push_back(RefinedPixel{H, V, RayTracingSurfColor(1)});
      }
    }
  }
  ThePoint2D = saved2D;
  ThePoint3D = saved3D;
  PixelRGBColor = blockColor;
}

// What one block of the preview paints.
struct PreviewBlock {
  bool hit = false;
  bool refined = false;
  RGBColor color;
  std::vector<RefinedPixel> pixels;
};

// The preview pass of one eye in blocks of n x n pixels; false when the user
// stopped it. The blocks are computed on the pass threads and painted in the
// order of the column-by-column loop, as refined blocks reach into their
// neighbours. A stoppable pass polls the stop rule before the first column
// and then about every 20 pixels; on a stop the columns computed before the
// poll are painted into the update buffer, which is not shown. A pass that is
// not stoppable leaves a stop queued for the pass after it.
bool DoTheIterations(std::int16_t n, bool stoppable) {
  InitializeDrawingLoop();
  const double s = n * MinStep, hs = s / 2.0;
  std::vector<PassColumn> columns;
  std::int16_t H = ThePixel.H;
  for (double x = XMin + hs; x <= XMax - hs; x += s, H = static_cast<std::int16_t>(H + n))
    columns.push_back(PassColumn{x, H});
  std::vector<double> ys;
  for (double y = YMin + hs; y < YMax - hs; y += s) ys.push_back(y);
  const std::size_t rows = ys.size();
  const std::int16_t v0 = static_cast<std::int16_t>(InitialPixel.V - n / 2);
  auto blockV = [v0, n](std::size_t r) { return static_cast<std::int16_t>(v0 - static_cast<int>(r) * n); };
  std::vector<PreviewBlock> blocks(columns.size() * rows);
  const int stop = ComputeOnPassThreads(
      static_cast<int>(columns.size()),
      [&](int i) {
        const PassColumn& c = columns[static_cast<std::size_t>(i)];
        for (std::size_t r = 0; r < rows; ++r) {
          PreviewBlock& b = blocks[static_cast<std::size_t>(i) * rows + r];
          ThePoint2D = Point2D{c.x, ys[r]};
          GetPixelColor(n);
          if (!RayAndSurfaceIntersect) continue;
          b.hit = true;
          b.color = PixelRGBColor;
          const double facing = std::fabs(DotProd(ViewDirection, TheSurfaceNormalVector));
          if (!(n > 4 || facing > 0.5 || WantsAnaglyphStereo)) {
            b.refined = true;
            RefineSuperPixel(facing, c.x, ys[r], n, b.pixels);
          }
        }
      },
      stoppable ? EveryTwentyPixels(columns.size(), [&columns](std::size_t i) { return int{columns[i].h}; })
                : std::vector<int>(),
      [](int) { return !UserWantsAbort(); });
  const std::size_t done = stop < 0 ? columns.size() : static_cast<std::size_t>(stop);
  PassPixelBuffer& buffer = ThePassPixelBuffer();
  buffer.SizeToCurrentPort();
  gPaintTarget = &buffer;
  for (std::size_t i = 0; i < done; ++i)
    for (std::size_t r = 0; r < rows; ++r) {
      const PreviewBlock& b = blocks[i * rows + r];
      if (!b.hit) continue;
      if (!b.refined) {
        SetCSuperPixel(columns[i].h, blockV(r), n, b.color);
      } else {
        for (const RefinedPixel& p : b.pixels) Paint(p.h, p.v, p.color);
      }
    }
  gPaintTarget = nullptr;
  buffer.Draw();
  if (done > 0 && rows > 0) ThePixel = Point{blockV(rows - 1), columns[done - 1].h};
  if (done < columns.size()) {
    LeaveAStoppedPass();
    return false;
  }
  if (TheSurface == kClebschCubic && CommandIsPressed()) DrawClebschLines();
  return true;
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

// The view a pass takes as it begins (InitializeDrawingLoop, per eye),
// which the settings file holds: a stopped pass gives back the one it found,
// the view of the picture the window keeps showing, not that of the eye or
// the pass it stopped in.
struct TracedView {
  double xMin, xMax, yMin, yMax;
  Point center;
  Point2D center2D;
  Point initial, pixel;
  std::int16_t eye;
};

TracedView TheTracedView() {
  return TracedView{XMin,         XMax, YMin, YMax, RayTracingScreenCenterPoint, RayTracingScreenCenterPoint2D,
                    InitialPixel, ThePixel, TheEye};
}

void GiveBack(const TracedView& v) {
  XMin = v.xMin, XMax = v.xMax, YMin = v.yMin, YMax = v.yMax;
  RayTracingScreenCenterPoint = v.center;
  RayTracingScreenCenterPoint2D = v.center2D;
  InitialPixel = v.initial;
  ThePixel = v.pixel;
  TheEye = v.eye;
}

void EndOfPass() {
  if (AnimationInProgress)
    CopyUpdateBitsToScreen();
  else
    DoCleanup();
}

}  // namespace

bool IterateOverPixels() {
  const PassThreads threads;
  const TracedView before = TheTracedView();
  if (!FindEffectiveXMinAndXMax()) {
    InitializeGraphicEnvironment();
    LeaveAStoppedPass();
    GiveBack(before);
    return false;
  }
  InitializeGraphicEnvironment();
  if (WantsAnaglyphStereo) {
    const vector savedViewPoint = ViewPoint;
    SetLeftAndRightEyeViewPoints();
    DoTheAnaglyphIteration();
    ViewPoint = savedViewPoint;
  } else {
    if (!ForEachEye(DoTheIteration)) {
      GiveBack(before);
      return false;
    }
    if (TheSurface == kClebschCubic && WantsToSee27Lines) {
      const std::int32_t savedDelay = DrawingMicrosecondDelay;
      DrawingMicrosecondDelay = 0;
      DrawThe27ClebschLines();
      DrawingMicrosecondDelay = savedDelay;
    }
  }
  EndOfPass();
  return true;
}

bool IterateOverSuperPixels(std::int16_t n, bool stoppable) {
  const PassThreads threads;
  const TracedView before = TheTracedView();
  InitializeGraphicEnvironment();
  if (!ForEachEye([n, stoppable] { return DoTheIterations(n, stoppable); })) {
    GiveBack(before);
    return false;
  }
  EndOfPass();
  return true;
}

void SetTheRayTracedView() {
  TakeTheTracedColoration();
  if (WantsAnaglyphStereo) {
    InitializeDrawingLoop();
    return;
  }
  ForEachEye([] {
    InitializeDrawingLoop();
    return true;
  });
}
