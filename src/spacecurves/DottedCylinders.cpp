// The dotted surfaces of the two-cylinder and Viviani curves.
#include "spacecurves/DottedCylinders.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "shell/DottedShapes.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "surfaces/ImplicitCurves.h"

namespace {

// Places random dots on two cylinders and fills StoredSurface1 with them, followed by the dots of
// their four end circles. The first cylinder's radius comes from FF, and the second's from GG,
// with its tilt from AA and its lift from CC. CreateAndStoreDottedTwoCylinders first settles the
// counts, then restarts the random numbers, and only then draws the dots, since each dot reads the
// shared stored sequence. The Viviani routine stores nothing here and passes its sphere and
// cylinder straight to the drawing helpers.
constexpr double kTwoPi13 = 6.2831853071796;
constexpr std::int32_t kEndCirclePoints = 400;
constexpr std::int32_t kStoreSize = MaxNumberOfPointsInStoredSurfaceArray;

std::int32_t gTries = 0;

// A negative FF gives radius 0 instead of a NaN that would spread into each dot.
double RootFF() { return std::sqrt(std::max(FF, 0.0)); }
double RootGG() { return std::sqrt(std::max(GG, 0.0)); }

// The second cylinder's cross-section direction d and axis a.
vector SecondD() { return vector{std::cos(AA), std::sin(AA), 0.0}; }
vector SecondA() { return vector{std::sin(AA), -std::cos(AA), 0.0}; }

// d and a are perpendicular unit vectors, so s moves along the axis while phi turns in the plane
// of d and z at distance sqrt GG from it. CC is added last and lifts the whole cylinder.
vector OnSecond(double s, double phi) {
  const vector d = SecondD(), a = SecondA();
  const double r = RootGG();
  vector p{s * a.X + r * std::cos(phi) * d.X, s * a.Y + r * std::cos(phi) * d.Y, r * std::sin(phi)};
  p.Z += CC;
  return p;
}

}  // namespace

vector RandomPointOnFirstCylinder(double Height) {
  vector p{};
  gTries = 0;
  // The third try is kept even if it lies outside the other cylinder, so the loop ends when the
  // two do not meet. Each try reads two stored reals, so a retry also shifts the numbers that
  // later dots get.
  do {
    ++gTries;
    const double r1 = StoredRandomReal(), r2 = StoredRandomReal();
    const double phi = kTwoPi13 * r2;
    p = vector{Height * r1 - Height / 2, RootFF() * std::sin(phi), RootFF() * std::cos(phi)};
  } while (EmphasizeIntersection && gTries < 3 && !(ImplicitSpaceCurveFunction2(p.X, p.Y, p.Z) < GG));
  return p;
}

vector RandomPointOnSecondCylinder(double Height) {
  vector p{};
  gTries = 0;
  do {
    ++gTries;
    const double r1 = StoredRandomReal(), r2 = StoredRandomReal();
    p = OnSecond(Height * r1 - Height / 2, kTwoPi13 * r2);
  } while (EmphasizeIntersection && gTries < 3 && !(ImplicitSpaceCurveFunction1(p.X, p.Y, p.Z) < FF));
  return p;
}

std::int32_t LastDotTries() { return gTries; }

vector DrawDottedCylinderEndCircleOnFirstCylinder(std::int16_t I, double TheHeight) {
  const double phi = I * kTwoPi13 / kEndCirclePoints;
  return vector{TheHeight, RootFF() * std::sin(phi), RootFF() * std::cos(phi)};
}

vector DrawDottedCylinderEndCircleOnSecondCylinder(std::int16_t I, double TheHeight) {
  return OnSecond(TheHeight, I * kTwoPi13 / kEndCirclePoints);
}

void DottedTwoCylindersCounts(std::int32_t Resolution, std::int32_t& p, std::int32_t& q) {
  const double f = RootFF(), g = RootGG();
  if ((f + g) * Resolution > 24000.0) Resolution = MyRound(48000.0 / (f + g));
  p = std::max(0, MyRound(Resolution * f));
  q = std::max(0, MyRound(Resolution * g));
  // The store holds the end circles too.
  constexpr std::int32_t room = kStoreSize - 4 * kEndCirclePoints;
  // Shares the room by radius: f = 1 and g = 3 give the first cylinder a quarter. Taking q as the
  // remainder makes the sum exactly room. With both radii 0 the counts are 0, so this division is
  // not reached.
  if (p + q > room) {
    p = static_cast<std::int32_t>(std::floor(static_cast<double>(room) * f / (f + g)));
    q = room - p;
  }
}

std::int32_t CreateAndStoreDottedTwoCylinders(double Height, std::int32_t Resolution) {
  if (StoredSurface1 == nullptr) return 0;
  std::int32_t p = 0, q = 0;
  DottedTwoCylindersCounts(Resolution, p, q);
  Manually_Initialize_Seeds(1, 100);
  MyArrayOfRandomRealsIndex = 1;
  auto& store = *StoredSurface1;
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= p; ++i) store[++n] = RandomPointOnFirstCylinder(Height);
  for (std::int32_t i = 1; i <= q; ++i) store[++n] = RandomPointOnSecondCylinder(Height);
  for (const double h : {-Height / 2, Height / 2})
    for (std::int16_t i = 1; i <= kEndCirclePoints; ++i) store[++n] = DrawDottedCylinderEndCircleOnSecondCylinder(i, h);
  for (const double h : {-Height / 2, Height / 2})
    for (std::int16_t i = 1; i <= kEndCirclePoints; ++i) store[++n] = DrawDottedCylinderEndCircleOnFirstCylinder(i, h);
  // Overwrites what a longer earlier set left behind the n valid dots.
  for (std::int32_t i = n + 1; i <= kStoreSize; ++i) store[i] = Origin;
  return n;
}

void DrawDottedVivianiSphereAndCylinder(double Height, double CylinderRadius, double SphereRadius,
                                        std::int32_t Resolution) {
  DrawDottedSphere(Origin, SphereRadius, MyRound(Resolution * SphereRadius / 70.0));
  // The last argument is rounded first and then divided by 45 in integers: Resolution 1000 and
  // radius 1 give 22.
  DrawDottedCylinder(vector{AA + BB, 0.0, 0.0}, CylinderRadius, Height / CylinderRadius,
                     MyRound(Resolution * CylinderRadius) / 45);
}
