// The dotted surfaces of the two-cylinder and Viviani curves: the same dots
// on every call, dots on their cylinders, end circles of 400 points, the
// store never overrun, and the dotted carriers drawn through the real menu.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "shell/DottedShapes.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/DottedCylinders.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"

namespace {

// Checks the dotted carriers in two ways: numerically, by filling the point store and measuring
// its entries against the cylinder equations, and on screen, by choosing curves in the menu and
// comparing grabbed pixels. Both work through global parameters such as AA, FF and GG, so this
// fixture sets known values before a test and restores the old ones afterwards. The numeric tests
// read the store back as a copy, because a second fill overwrites it. The window tests grab the
// pane before each clear and redraw, then compare the snapshots.
class TwoCylindersStore : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = {AA, CC, FF, GG, DD};
    curve = TheSpaceCurve;
    TheSpaceCurve = TwoCylinders;
    emphasize = EmphasizeIntersection;
    // The store may already exist; one is allocated here only if it does not. TearDown then uses
    // owned to decide whether to reset the global pointer, which would otherwise dangle once the
    // fixture is destroyed.
    if (StoredSurface1 == nullptr) {
      owned = std::make_unique<ArrayOfStoredSurfacePoints>();
      StoredSurface1 = owned.get();
    }
    // The second cylinder's function sets CC = sqrt FF - sqrt GG + DD.
    AA = 0.7, CC = 0.2, FF = 1.0, GG = 0.64, DD = 0.0;
    EmphasizeIntersection = false;
  }
  void TearDown() override {
    // The indices follow the order of the list in SetUp, where CC comes second and DD last.
    AA = saved[0], CC = saved[1], FF = saved[2], GG = saved[3], DD = saved[4];
    TheSpaceCurve = curve;
    EmphasizeIntersection = emphasize;
    if (owned) StoredSurface1 = nullptr;
  }
  // The store counts from 1 and the copy from 0, so store entry i is found at index i - 1.
  static std::vector<vector> Stored() {
    std::vector<vector> v;
    for (int i = 1; i <= MaxNumberOfPointsInStoredSurfaceArray; ++i) v.push_back((*StoredSurface1)[i]);
    return v;
  }
  // Compares exactly, without a tolerance, since repeated dots must be bit-for-bit repeats. The
  // loop runs over a, so b must be at least as long.
  static bool Same(const std::vector<vector>& a, const std::vector<vector>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].X != b[i].X || a[i].Y != b[i].Y || a[i].Z != b[i].Z) return false;
    return true;
  }
  // Distance of p from the second cylinder's axis and its position along it.
  static void OnSecond(const vector& p, double& radius, double& along) {
    // The axis direction has unit length, so the dot product below is directly the signed distance
    // along the axis from the point (0, 0, CC).
    const vector a{std::sin(AA), -std::cos(AA), 0.0};
    const vector q{p.X, p.Y, p.Z - CC};
    along = DotProd(q, a);
    radius = Norm(vector{q.X - along * a.X, q.Y - along * a.Y, q.Z});
  }
  std::vector<double> saved;
  bool emphasize = false;
  int curve = 0;
  std::unique_ptr<ArrayOfStoredSurfacePoints> owned;
};

TEST_F(TwoCylindersStore, EqualParametersStoreIdenticalDotsOnBothCylinders) {
  const std::int32_t n = CreateAndStoreDottedTwoCylinders(4.0, 500);
  const auto first = Stored();
  // Other draws of the random table in between change nothing.
  for (int k = 0; k < 777; ++k) StoredRandomReal();
  EXPECT_EQ(CreateAndStoreDottedTwoCylinders(4.0, 500), n);
  EXPECT_TRUE(Same(first, Stored()));

  std::int32_t p = 0, q = 0;
  DottedTwoCylindersCounts(500, p, q);
  EXPECT_EQ(p, 500);  // proportional to the radii 1 and 0.8
  EXPECT_EQ(q, 400);
  // The 1600 extra entries are four end circles of 400 points, giving 500 + 400 + 1600 = 2500
  // here.
  EXPECT_EQ(n, p + q + 1600);
  for (int i = 1; i <= p; ++i) {
    const vector& d = first[i - 1];
    ASSERT_NEAR(d.Y * d.Y + d.Z * d.Z, FF, 1e-12) << i;
    ASSERT_LE(std::fabs(d.X), 2.0) << i;
  }
  for (int i = p + 1; i <= p + q; ++i) {
    double r = 0, along = 0;
    OnSecond(first[i - 1], r, along);
    ASSERT_NEAR(r, std::sqrt(GG), 1e-12) << i;
    ASSERT_LE(std::fabs(along), 2.0) << i;
  }
  // The end circles: the second cylinder's at -h/2 and h/2, then the first's.
  for (int k = 0; k < 1600; ++k) {
    // With p + q = 900, k = 0 reads store entry 901, the first circle point. Each block of 400 is
    // one circle, so k = 799 still belongs to the second cylinder and k = 800 starts the first.
    const vector& d = first[p + q + k];
    if (k < 800) {
      double r = 0, along = 0;
      OnSecond(d, r, along);
      ASSERT_NEAR(r, std::sqrt(GG), 1e-12) << k;
      ASSERT_NEAR(along, k < 400 ? -2.0 : 2.0, 1e-12) << k;
    } else {
      ASSERT_NEAR(d.Y * d.Y + d.Z * d.Z, FF, 1e-12) << k;
      // The first cylinder's axis is the x axis, so its end planes are compared exactly; the
      // tilted second cylinder needs a tolerance.
      ASSERT_EQ(d.X, k < 1200 ? -2.0 : 2.0) << k;
    }
  }
  // Point 400 of a circle closes it on its start angle 0.
  const vector last = DrawDottedCylinderEndCircleOnFirstCylinder(400, 1.0);
  EXPECT_NEAR(last.Y, 0.0, 1e-12);
  EXPECT_NEAR(last.Z, 1.0, 1e-12);
  // The rest of the store is the origin.
  for (int i = n + 1; i <= MaxNumberOfPointsInStoredSurfaceArray; i += 97) EXPECT_EQ(Norm(first[i - 1]), 0.0);
}

TEST_F(TwoCylindersStore, EmphasisDrawsAtMostThreeTimesAndCrowdsTheIntersection) {
  auto insideShare = [](bool emphasis, int& most) {
    EmphasizeIntersection = emphasis;
    // The maximum is reset on each call, so it must be checked before the next call reuses the
    // variable.
    most = 0;
    int inside = 0;
    for (int i = 0; i < 2000; ++i) {
      const vector d = RandomPointOnFirstCylinder(4.0);
      most = std::max(most, LastDotTries());
      double r = 0, along = 0;
      OnSecond(d, r, along);
      // Adds 1 when the dot lies inside the second cylinder, taken as endless because the position
      // along its axis is ignored.
      inside += r < std::sqrt(GG);
    }
    return inside;
  };
  int most = 0;
  const int plain = insideShare(false, most);
  EXPECT_EQ(most, 1);
  const int emphasized = insideShare(true, most);
  EXPECT_EQ(most, 3);
  // Multiplying before dividing keeps the integer threshold close to one and a half times the
  // plain count.
  EXPECT_GT(emphasized, plain * 3 / 2);
  // The second cylinder's dots likewise.
  EmphasizeIntersection = true;
  int tries = 0;
  for (int i = 0; i < 500; ++i) {
    RandomPointOnSecondCylinder(4.0);
    tries = std::max(tries, LastDotTries());
  }
  EXPECT_LE(tries, 3);
  EXPECT_GE(tries, 2);
}

TEST_F(TwoCylindersStore, LargeCylindersNeverRunPastTheStore) {
  struct Case {
    double ff, gg;
    std::int32_t resolution;
  };
  // Covers large radii, unequal radii and a zero or negative FF. In the first case a plain
  // resolution times radius would ask for 12000 * 10 = 120000 dots per cylinder.
  const Case cases[] = {{100.0, 100.0, 12000}, {4.0, 1.0, 12000}, {1.0, 1.0, 11999}, {0.0, 1.0, 12000}, {-1.0, 1.0, 12000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ff);
    FF = c.ff, GG = c.gg;
    std::int32_t p = 0, q = 0;
    DottedTwoCylindersCounts(c.resolution, p, q);
    // The random dots must leave 1600 entries free, or the end circles appended after them would
    // overrun the store.
    EXPECT_LE(p + q, MaxNumberOfPointsInStoredSurfaceArray - 1600);
    const std::int32_t n = CreateAndStoreDottedTwoCylinders(4.0, c.resolution);
    EXPECT_EQ(n, p + q + 1600);
    EXPECT_LE(n, MaxNumberOfPointsInStoredSurfaceArray);
  }
  // Below the limit the counts follow the radii.
  FF = 1.0, GG = 1.0;
  std::int32_t p = 0, q = 0;
  DottedTwoCylindersCounts(1000, p, q);
  EXPECT_EQ(p, 1000);
  EXPECT_EQ(q, 1000);
}

// ---- In the window ------------------------------------------------------------------

class DottedCarriers : public MenuChoiceTest {
 protected:
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    // Pending drawing has to be flushed before the grab, or the snapshot could miss the latest
    // dots.
    XGPort->XFlushPendingDrawing();
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + 32, ScreenWidth,
                     ScreenHeight - 32);
  }
  // Takes the pixel at (2, 2) as background and counts those that differ from it, so that corner
  // must stay free of drawing.
  static long Inked(const gui::Snapshot& s) {
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) != s.At(2, 2);
    return n;
  }
};

TEST_F(DottedCarriers, VivianiDrawsTheSameDotsEveryTimeAndStoresNothing) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(Viviani_Implicit, "Viviani (implicit)");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  // Entry 7 serves as a sample: if drawing wrote its dots to the store from the start, this entry
  // would change.
  const vector stored = (*StoredSurface1)[7];
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  DrawDottedVivianiSphereAndCylinder(6.0 * AA, AA, 2.0 * AA, MyRound(HH));
  const gui::Snapshot first = Pane();
  // Without this check, two blank panes would also pass the comparison below.
  EXPECT_GT(Inked(first), 500);
  ClearGraphicsScreen();
  DrawDottedVivianiSphereAndCylinder(6.0 * AA, AA, 2.0 * AA, MyRound(HH));
  EXPECT_EQ(CountDiffering(first, Pane()), 0);
  EXPECT_EQ(Norm(VectorDiffFcn((*StoredSurface1)[7], stored)), 0.0);
}

TEST_F(DottedCarriers, TwoCylindersShowTheirDotsAroundTheCurve) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(TwoCylinders, "Two Cylinders");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(TheSpaceCurve, TwoCylinders);
  const gui::Snapshot withDots = Pane();
  // The curve alone, without its carriers.
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  // HH is a global that the drawing reads, so it is put back right after the bare curve is drawn.
  const double hh = HH;
  HH = 0;
  DrawImplicitCurve3D();
  HH = hh;
  const gui::Snapshot curveOnly = Pane();
  // The margin of 500 pixels demands a clear surplus from the dots, beyond small differences
  // between two drawings of the curve.
  EXPECT_GT(Inked(withDots), Inked(curveOnly) + 500);
}

}  // namespace
