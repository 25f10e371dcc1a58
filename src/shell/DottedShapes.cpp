// Dotted reference shapes, markers and the stored random reals.
#include "shell/DottedShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "render/Drawing3D.h"
#include "render/KeptDots.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "surfaces/SphereLoops.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Memory.h"
#include "toolbox/RandomAndCase.h"

namespace {

constexpr double kPi = static_cast<double>(PI);
constexpr std::int32_t kMaxStored = MaxNumberOfPointsInStoredSurfaceArray;

// Single pixels in the port's fore colour, set like Set3DPixel sets them (a
// copy, whatever the pen mode), but as dots of a one-pixel pen, all sent to
// the port at once when the batch ends. The pen is restored afterwards.
class PixelBatch {
 public:
  PixelBatch() {
    XGPort->XGetPenState(saved_);
    XGPort->XSetPenSize(1, 1);
    XGPort->XSetPenMode(patCopy);
  }
  ~PixelBatch() {
    Plot(pixels_);
    XGPort->XSetPenState(saved_);
  }
  PixelBatch(const PixelBatch&) = delete;
  PixelBatch& operator=(const PixelBatch&) = delete;

  void Set(const vector& p) { pixels_.push_back(PixelOf3D(p)); }
  // Pixels projected before, in their order, ahead of those Set adds.
  static void Plot(const std::vector<DotPixel>& pixels) {
    XGPort->XPlotDots(pixels.data(), static_cast<int>(pixels.size()));
  }

 private:
  PenState saved_{};
  std::vector<DotPixel> pixels_;
};

vector SpherePoint(const vector& Center, double Radius, double theta, double phi) {
  return vector{Center.X + Radius * std::sin(theta) * std::cos(phi),
                Center.Y + Radius * std::sin(theta) * std::sin(phi), Center.Z + Radius * std::cos(theta)};
}

// The dot patterns that must look the same every time start the stored table
// (and both generators) afresh.
void RestartRandomDots() {
  MBSetRandomSeed(1);
  Manually_Initialize_Seeds(1, 100);
  MyArrayOfRandomRealsIndex = 1;
}

void DrawStoredSurface(ArrayOfStoredSurfacePoints* stored, std::int32_t Resolution) {
  if (stored == nullptr) return;
  const std::int32_t n = std::min(Resolution, kMaxStored);
  UsingStereoWhenAppropriate([&] {
    const auto pen = static_cast<std::int16_t>((DotSize + 1) / 2);
    XGPort->XSetPenSize(pen, pen);
    DotRun dots;
    for (std::int32_t i = 1; i <= n; ++i) dots.Add((*stored)[i]);
  });
}

}  // namespace

// ---- Stored random reals ------------------------------------------------------

void FillStoredRandomReals() {
  if (MyArrayOfRandomReals == nullptr)
    MyArrayOfRandomReals = static_cast<double*>(MBNewPtr(sizeof(double) * (kNumberOfStoredRandomReals + 1)));
  if (MyArrayOfRandomReals == nullptr) return;
  Manually_Initialize_Seeds(1, 100);
  for (std::int32_t i = 0; i <= kNumberOfStoredRandomReals; ++i) MyArrayOfRandomReals[i] = UniformRandomReal();
}

double StoredRandomReal() {
  // The table is made at start-up; code run before it (tests of single
  // units) gets the same table made here.
  if (MyArrayOfRandomReals == nullptr) FillStoredRandomReals();
  MyArrayOfRandomRealsIndex = (MyArrayOfRandomRealsIndex + 1) % kNumberOfStoredRandomReals;
  return MyArrayOfRandomReals[MyArrayOfRandomRealsIndex];
}

double RandomReal() { return MBRandom() / 65534.0 + 0.5; }

namespace {
// A random point of the sphere and its colatitude.
vector RandomPointOnSphereAt(const vector& Center, double Radius, double& theta) {
  const double phi = 2.0 * kPi * StoredRandomReal();
  theta = std::acos(2.0 * StoredRandomReal() - 1.0);
  return SpherePoint(Center, Radius, theta, phi);
}
}  // namespace

// The rotation axis (Colatitude) stays as the user or the object set it: a
// curve's dotted sphere drawn again does not move it.
vector RandomPointOnSphere(const vector& Center, double Radius) {
  double theta = 0.0;
  return RandomPointOnSphereAt(Center, Radius, theta);
}

// ---- Stored point sets ----------------------------------------------------------

void StoreDottedSphereForPolyhedraInSurf1(std::int32_t Resolution) {
  if (StoredSurface1 == nullptr) return;
  // The same sphere every time: the stored table from its start, whatever
  // the objects before used of it.
  Manually_Initialize_Seeds(1, 100);
  MyArrayOfRandomRealsIndex = 1;
  const std::int32_t n = std::clamp(Resolution, 0, kMaxStored);
  // Colatitude is left at the last point's angle.
  double theta = Colatitude;
  for (std::int32_t i = 1; i <= n; ++i) (*StoredSurface1)[i] = RandomPointOnSphereAt(vector{}, 1.0, theta);
  Colatitude = theta;
  NumberOfPointsInStoredSurface1 = n;
}

void MakeDottedSphereInS2(const vector& Center, double Radius, std::int32_t Resolution,
                          std::int32_t& NumberOfPointsInS2) {
  if (StoredSurface2 == nullptr || Resolution < 1) return;
  for (std::int32_t j = 0; j <= Resolution; ++j) {
    const double theta = j * kPi / Resolution;
    const std::int32_t room = kMaxStored - 64 - NumberOfPointsInS2;
    const std::int32_t m = std::min(MyRound(Resolution * std::sin(theta) + 1), room);
    if (m <= 1) continue;
    for (std::int32_t k = 0; k < m; ++k) {
      const double phi = 2.0 * kPi * k / m;
      ++NumberOfPointsInS2;
      (*StoredSurface2)[NumberOfPointsInS2] = SpherePoint(Center, Radius, theta, phi);
    }
  }
}

void CreateAndStoreDottedPolarCaps(std::int32_t Resolution, double S2Rad, double CapRad) {
  if (StoredSurface2 == nullptr) return;
  Manually_Initialize_Seeds(1, 100);
  // Both caps share the one array: n dots and their n antipodes must fit.
  const std::int32_t n = std::clamp(Resolution, 0, kMaxStored / 2);
  const double c = std::cos(CapRad);
  for (std::int32_t i = 1; i <= n; ++i) {
    const double phi = 2.0 * kPi * StoredRandomReal();
    const double theta = std::acos((1.0 - c) * StoredRandomReal() + c);
    const vector p = SpherePoint(vector{}, S2Rad, theta, phi);
    (*StoredSurface2)[i] = p;
    (*StoredSurface2)[n + i] = MinusVector(p);
  }
  NumberOfPointsInStoredSurface2 = 2 * n;
  NumberOfPointsInStoredSurface3 = 0;
}

void MovePolarCaps() {
  if (StoredSurface2 == nullptr || StoredSurface3 == nullptr || Nominal_UResolution < 1) return;
  for (std::int32_t b = 1; b <= Nominal_UResolution; ++b) {
    const double c = UMin + (UMax - UMin) * b / Nominal_UResolution;
    const vector r = LoopOnS2(c);
    const double s = (0.8 * c + 1) * (0.8 * c + 1);
    for (std::int32_t i = 1; i <= NumberOfPointsInStoredSurface2; ++i) {
      // The third set holds at most as many points as its array.
      if (NumberOfPointsInStoredSurface3 >= kMaxStored) return;
      vector q = ScalarTimesVector(s, (*StoredSurface2)[i]);
      q = VectorDiffFcn(ScalarTimesVector(2 * q.X, XUnit), q);
      q = VectorDiffFcn(ScalarTimesVector(2 * DotProd(q, r), r), q);
      ++NumberOfPointsInStoredSurface3;
      (*StoredSurface3)[NumberOfPointsInStoredSurface3] = q;
    }
  }
}

// ---- Drawing dots ------------------------------------------------------------------

void DrawStoredSurface1(std::int32_t Resolution) { DrawStoredSurface(StoredSurface1, Resolution); }
void DrawStoredSurface2(std::int32_t Resolution) { DrawStoredSurface(StoredSurface2, Resolution); }
void DrawStoredSurface3(std::int32_t Resolution) { DrawStoredSurface(StoredSurface3, Resolution); }

void DrawShiftAndScaleDottedSphere(std::int32_t Resolution, const vector& Center, double Rad) {
  if (StoredSurface1 == nullptr) return;
  const std::int32_t n = std::min(Resolution, kMaxStored);
  UsingStereoWhenAppropriate([&] {
    const auto pen = static_cast<std::int16_t>((DotSize + 1) / 2);
    XGPort->XSetPenSize(pen, pen);
    DotRun dots;
    for (std::int32_t i = 1; i <= n; ++i) dots.Add(VectorSumFcn(Center, ScalarTimesVector(Rad, (*StoredSurface1)[i])));
  });
}

void DrawAffineNamedSurface(double A, double B, double C, std::int32_t Resolution,
                            const ArrayOfStoredSurfacePoints* NamedSurface) {
  if (NamedSurface == nullptr) return;
  const std::int32_t n = std::min(Resolution, kMaxStored);
  UsingStereoWhenAppropriate([&] {
    const auto pen = static_cast<std::int16_t>((DotSize + 1) / 2);
    XGPort->XSetPenSize(pen, pen);
    DotRun dots;
    for (std::int32_t i = 1; i <= n; ++i) {
      const vector& p = (*NamedSurface)[i];
      dots.Add(vector{A * p.X, B * p.Y, C * p.Z});
    }
  });
}

void DrawRandomSphere(const vector& Center, double Radius, std::int32_t NumberOfPoints) {
  const std::int32_t n = std::clamp(NumberOfPoints, 500, 30000);
  UsingStereoWhenAppropriate([&] {
    // Restarted for each eye, so that both eyes see the same dots.
    RestartRandomDots();
    const auto pen = static_cast<std::int16_t>(DotSize);
    XGPort->XSetPenSize(pen, pen);
    DotRun dots;
    for (std::int32_t i = 1; i <= n; ++i) dots.Add(RandomPointOnSphere(Center, Radius));
  });
  XGPort->XSetPenSize(1, 1);
}

void DrawDottedSphere(const vector& Center, double Radius, std::int32_t Resolution) {
  if (Resolution < 1) return;
  // The sphere's pixels for the last views (both eyes of a stereo picture).
  static KeptDots kept;
  UsingStereoWhenAppropriate([&] {
    DotsKey key;
    key.Add(Center.X).Add(Center.Y).Add(Center.Z).Add(Radius).Add(Resolution);
    const std::vector<DotPixel>& pixels = kept.For(std::move(key), [&](std::vector<DotPixel>& out) {
      for (std::int32_t j = 0; j <= Resolution; ++j) {
        const double theta = j * kPi / Resolution;
        const std::int32_t m = MyRound(Resolution * std::sin(theta) + 1);
        // SpherePoint's values, with the colatitude's sine and cosine taken
        // once per row instead of at every dot.
        const double sinTheta = std::sin(theta), z = Center.Z + Radius * std::cos(theta);
        for (std::int32_t k = 0; k < m; ++k) {
          const double phi = 2.0 * kPi * k / m;
          out.push_back(PixelOf3D(
              vector{Center.X + Radius * sinTheta * std::cos(phi), Center.Y + Radius * sinTheta * std::sin(phi), z}));
        }
      }
    });
    PixelBatch batch;
    PixelBatch::Plot(pixels);
  });
}

void DrawDottedCylinder(const vector& Center, double Radius, double Height, std::int32_t Resolution) {
  auto at = [&](double h, double a) {
    return vector{Center.Z + h, Center.Y + Radius * std::sin(a), Center.X + Radius * std::cos(a)};
  };
  UsingStereoWhenAppropriate([&] {
    RestartRandomDots();
    PixelBatch pixels;
    const std::int64_t side = std::int64_t{Resolution} + 1;
    for (std::int64_t i = 0; i < side * side; ++i) {
      const double h = Height * StoredRandomReal() - Height / 2;
      const double a = 2.0 * kPi * StoredRandomReal();
      pixels.Set(at(h, a));
    }
    const std::int32_t m = MyRound(400 * Radius);
    for (const double h : {Height / 2, -Height / 2})
      for (std::int32_t k = 0; k < m; ++k) pixels.Set(at(h, 2.0 * kPi * k / m));
  });
}

// ---- Markers ------------------------------------------------------------------------------

void DrawDottedUnitCircle(double InitAngle, double FinalAngle, double Radius) {
  const double step = kPi / 64;
  const std::int32_t first = MyRound(InitAngle * 64 / kPi);
  const std::int32_t last = MyRound(FinalAngle * 64 / kPi);
  MoveToXY(Radius * std::sin(first * step), Radius * std::cos(first * step));
  for (std::int32_t k = first + 1; k <= last; ++k) LineToXY(Radius * std::sin(k * step), Radius * std::cos(k * step));
}

void MarkPoint3D(const vector& ThePoint3D) {
  const auto big = static_cast<std::int16_t>(2 * DotSize + 2);
  XGPort->XSetPenSize(big, big);
  const Point2D c = ImagePlaneCoordOf(ThePoint3D);
  const auto h = static_cast<std::int16_t>(R(c.X) - (DotSize + 1));
  const auto v = static_cast<std::int16_t>(D(c.Y) - (DotSize + 1));
  XGPort->XMoveTo(h, v);
  XGPort->XLineTo(h, v);
  XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
}

void DrawFrameAt(double Lg, const vector& Pt, const vector& Vc1, const vector& Vc2) {
  const vector dirs[3] = {Vc1, Vc2, CrossFcn(Vc1, Vc2)};
  UsingStereoWhenAppropriate([&] {
    for (int i = 0; i < 3; ++i) {
      const vector& d = dirs[i];
      const vector& next = dirs[(i + 1) % 3];
      const vector tip = VectorSumFcn(Pt, ScalarTimesVector(Lg, d));
      const vector back = VectorSumFcn(Pt, ScalarTimesVector(0.9 * Lg, d));
      MoveToPoint3D(Pt);
      LineToPoint3D(tip);
      for (const double side : {Lg / 20, -Lg / 20}) {
        MoveToPoint3D(tip);
        LineToPoint3D(VectorSumFcn(back, ScalarTimesVector(side, next)));
      }
    }
  });
}

void DrawCircleNV(const vector& SurfPt, const vector& Vt, const vector& Nrl, double Curv) {
  auto pointAt = [&](std::int32_t k) {
    double along, across;
    if (std::fabs(Curv) > 0.0625) {
      const double theta = k * kPi / 64;
      along = std::sin(theta) / Curv;
      across = (1.0 - std::cos(theta)) / Curv;
    } else {
      // Nearly straight: the arc of length t, written so that it stays finite
      // (a straight segment at curvature 0).
      const double t = (k - 63) * 0.0625;
      if (Curv == 0.0) {
        along = t;
        across = 0.0;
      } else {
        const double s = std::sin(0.5 * Curv * t);
        along = std::sin(Curv * t) / Curv;
        across = 2.0 * s * s / Curv;
      }
    }
    return VectorSumFcn(SurfPt, LinearCombination(along, across, Vt, Nrl));
  };
  vector previous = pointAt(0);
  MoveToPoint3D(previous);
  for (std::int32_t k = 1; k <= 128; ++k) {
    const vector p = pointAt(k);
    if (InFrontOfClipPlane(previous) && InFrontOfClipPlane(p))
      LineToPoint3D(p);
    else
      MoveToPoint3D(p);
    previous = p;
  }
}
