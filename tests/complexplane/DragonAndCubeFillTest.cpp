// The dragon curve by roofs and by rotation, its centring and its capacity;
// the cube-fill curve's generators, generations and capacity. The roof
// construction with Choose012 = 1 and the cube fill without a window only
// compute; the rotation construction draws, so it runs in the program's
// window with a Delete press queued to end its pauses.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "complexplane/CubeFill.h"
#include "complexplane/DragonCurve.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Memory.h"
#include "toolbox/Polling.h"

namespace {

bool Near(complex a, complex b, double eps = 1e-12) { return AbsComplex(a - b) <= eps; }

class DragonRoofs : public ::testing::Test {
 protected:
  void SetUp() override {
    Choose012 = 1;
    AA = 0.5;
  }
  void TearDown() override {
    DestroyDragonCurve();
    Choose012 = 0;
  }
};

TEST_F(DragonRoofs, SegmentAndOneRoofStep) {
  ASSERT_TRUE(InitializeDragonCurve(2));
  EXPECT_EQ(TResolution, 2);
  EXPECT_EQ(MyFractalCurve, DragonCurve);
  EXPECT_TRUE(Near((*DragonCurve)[1], complex{-1, 0}));
  EXPECT_TRUE(Near((*DragonCurve)[2], complex{0, 0}));
  DragonifyDragonCurve();
  ASSERT_EQ(TResolution, 3);
  EXPECT_TRUE(Near((*DragonCurve)[1], complex{-1, 0}));
  EXPECT_TRUE(Near((*DragonCurve)[2], complex{-0.5, -0.5})) << "the first roof lies on the side of s = -1";
  EXPECT_TRUE(Near((*DragonCurve)[3], complex{0, 0}));
  // The next step alternates the sides: the roofs of the two segments.
  DoNextStepDragonCurve(1, 1);
  ASSERT_EQ(TResolution, 5);
  const complex second[] = {{-1, 0}, {-1, -0.5}, {-0.5, -0.5}, {-0.5, 0}, {0, 0}};
  for (std::int32_t i = 1; i <= 5; ++i) EXPECT_TRUE(Near((*DragonCurve)[i], second[i - 1])) << i;
}

TEST_F(DragonRoofs, GenerationsUpToTheCapacityAndNoFurther) {
  ASSERT_TRUE(InitializeDragonCurve(2));
  std::vector<std::int32_t> counts;
  for (int k = 1; k <= 17; ++k) {
    DragonifyDragonCurve();
    counts.push_back(TResolution);
  }
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(counts[12], 8193);
  EXPECT_EQ(counts[14], 32769) << "fifteen generations fit";
  EXPECT_EQ(counts[15], 32769) << "the sixteenth (65537 points) is refused";
  EXPECT_EQ(counts[16], 32769);
  // With right-angled roofs the curve never leaves the square around its
  // segment and keeps its ends.
  EXPECT_TRUE(Near((*DragonCurve)[1], complex{-1, 0}));
  EXPECT_TRUE(Near((*DragonCurve)[TResolution], complex{0, 0}));
}

TEST_F(DragonRoofs, CentringMovesTheMiddlePoint) {
  ASSERT_TRUE(InitializeDragonCurve(2));
  for (int k = 1; k <= 11; ++k) DragonifyDragonCurve();
  ASSERT_EQ(TResolution, 2049);
  const complex before1 = (*DragonCurve)[1], before1024 = (*DragonCurve)[1024];
  CenterDragonCurve();
  EXPECT_TRUE(Near((*DragonCurve)[1024], complex{0, -0.3}));
  EXPECT_TRUE(Near((*DragonCurve)[1] - (*DragonCurve)[1024], before1 - before1024)) << "a translation";
}

TEST_F(DragonRoofs, StepsWithoutCurvesOrWithoutMemoryDoNothing) {
  TResolution = 7;
  DragonifyDragonCurve();
  DoNextStepDragonCurve(1, 1);
  CenterDragonCurve();
  EXPECT_EQ(TResolution, 7);
  ASSERT_TRUE(InitializeDragonCurve(2));
  DestroyDragonCurve();
  EXPECT_EQ(DragonCurve, nullptr);
  EXPECT_EQ(MyFractalCurve, nullptr) << "the freed curve is not pointed at";
}

TEST_F(DragonRoofs, TheOneStepTurnIsMinus45DegreesAboutTheOrigin) {
  ASSERT_TRUE(InitializeDragonCurve(4));
  // (x + iy)(1 - i)/sqrt(2), worked out for each point by hand.
  const double h = std::sqrt(0.5);
  struct Case {
    complex before, after;
  };
  const Case cases[] = {
      {{-1, 0}, {-h, h}},
      {{0, 1}, {h, h}},
      {{3, 4}, {7 * h, h}},
      {{0, 0}, {0, 0}},
  };
  for (std::int32_t i = 1; i <= 4; ++i) (*DragonCurve)[i] = cases[i - 1].before;
  (*DragonCurve)[5] = complex{1, 0};  // beyond TResolution: not part of the curve
  RotateDragonCurveByMinus45Degrees();
  EXPECT_EQ(TResolution, 4);
  for (std::int32_t i = 1; i <= 4; ++i) EXPECT_TRUE(Near((*DragonCurve)[i], cases[i - 1].after, 1e-12)) << i;
  EXPECT_TRUE(Near((*DragonCurve)[5], complex{1, 0}, 0.0));
  // Seven more turns make a full turn.
  for (int k = 0; k < 7; ++k) RotateDragonCurveByMinus45Degrees();
  for (std::int32_t i = 1; i <= 4; ++i) EXPECT_TRUE(Near((*DragonCurve)[i], cases[i - 1].before, 1e-12)) << i;
}

class DragonRotation : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    Choose012 = 0;
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    ASSERT_TRUE(DeleteIsPressed());
  }
  void TearDown() override {
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
    DestroyDragonCurve();
    ProgramTest::TearDown();
  }
};

TEST_F(DragonRotation, GenerationsTurnAboutTheEndPointAndAdjoinTheCopy) {
  DrawDragonCurveGenerator(4);
  ASSERT_EQ(TResolution, 4);
  std::vector<std::int32_t> counts;
  for (int k = 1; k <= 3; ++k) {
    const std::int32_t n = TResolution;
    const complex first = (*DragonCurve)[1] - (*DragonCurve)[n];
    DragonifyDragonCurve();
    counts.push_back(TResolution);
    const FractalCurve& c = *DragonCurve;
    EXPECT_TRUE(Near(c[n], complex{0, 0}, 1e-12)) << "the old end point stays at the origin";
    // The first half is the old curve shrunk by sqrt(1/2) and turned by
    // -45 degrees about its end point; the second half its copy turned by
    // a further -90 degrees, walked backwards.
    const complex turn{std::sqrt(0.5), -std::sqrt(0.5)};
    EXPECT_TRUE(Near(c[1], std::sqrt(0.5) * (turn * first), 1e-9)) << k;
    for (std::int32_t i = 1; i < n; ++i) EXPECT_TRUE(Near(c[n + i], complex{0, -1} * c[n - i], 1e-9)) << i;
  }
  EXPECT_EQ(counts, (std::vector<std::int32_t>{7, 13, 25}));
}

// ------------------------------------------------------------ cube fill

class CubeFillCurve : public ::testing::Test {
 protected:
  void SetUp() override {
    AA = 0.125;
    BB = 0.25;
  }
  void TearDown() override { DestroyCubeFill(); }

  static std::vector<std::int32_t> Counts(double cc, int generations) {
    CC = cc;
    EXPECT_TRUE(InitializeCubeFill());
    std::vector<std::int32_t> counts{TResolution};
    for (int g = 1; g <= generations; ++g) {
      HilbertifyCubeFillCurve();
      counts.push_back(TResolution);
    }
    return counts;
  }
};

TEST_F(CubeFillCurve, GenerationCountsOfTheGenerators) {
  struct Case {
    double cc;
    std::vector<std::int32_t> counts;
  } cases[] = {
      {0, {10, 66, 514, 4098, 32770, 32770}},  // the fifth generation would not fit
      {1, {10, 74, 586, 4682, 37450, 37450}},
      {2, {4, 18, 130, 1026, 8194, 8194}},
      {4, {4, 18, 130, 1026, 8194, 8194}},
      {-1, {6, 26, 186, 1466, 11706, 11706}},  // s = 3 for negative odd values
      {7, {6, 42, 330, 2634, 21066, 21066}},
  };
  for (const Case& c : cases) EXPECT_EQ(Counts(c.cc, 5), c.counts) << "CC = " << c.cc;
}

TEST_F(CubeFillCurve, FirstGenerationVisitsTheOctantsInHilbertOrderAndStaysInTheCube) {
  Counts(0, 1);
  ASSERT_EQ(TResolution, 66);
  const FractalSpaceCurve& c = *CubeFill;
  EXPECT_EQ(c[1], (vector{-1, -1, -1}));
  EXPECT_EQ(c[TResolution], (vector{1, -1, -1}));
  // The 64 inner points are the centres of the 64 small cubes, each visited
  // once, consecutive ones neighbours (one step of 0.5 along one axis): the
  // eight copies join up.
  std::vector<vector> inner;
  for (std::int32_t i = 2; i <= 65; ++i) {
    inner.push_back(c[i]);
    for (double t : {c[i].X, c[i].Y, c[i].Z}) EXPECT_EQ(std::abs(std::fmod(std::abs(t), 0.5) - 0.25), 0) << i;
    if (i > 2) {
      const double d =
          std::abs(c[i].X - c[i - 1].X) + std::abs(c[i].Y - c[i - 1].Y) + std::abs(c[i].Z - c[i - 1].Z);
      EXPECT_EQ(d, 0.5) << "step " << i;
    }
  }
  for (std::size_t a = 0; a < inner.size(); ++a)
    for (std::size_t b = a + 1; b < inner.size(); ++b) EXPECT_FALSE(inner[a] == inner[b]) << a << " " << b;
  // Every copy lands in its own octant: the centre of the generator's first
  // inner point goes to the octant the table names.
  const int signs[8][3] = {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1},
                           {1, 1, -1},   {1, 1, 1},   {1, -1, 1}, {1, -1, -1}};
  for (std::int16_t k = 0; k <= 7; ++k) {
    const vector v = ScaleRotTrans(k, vector{-0.5, -0.5, -0.5});
    EXPECT_EQ(v.X > 0 ? 1 : -1, signs[k][0]) << k;
    EXPECT_EQ(v.Y > 0 ? 1 : -1, signs[k][1]) << k;
    EXPECT_EQ(v.Z > 0 ? 1 : -1, signs[k][2]) << k;
  }
}

TEST_F(CubeFillCurve, DestroyClearsTheValidFlagAndTheArrays) {
  CC = 0;
  DrawCubeFillGenerator(1);
  EXPECT_TRUE(MyCurveIsValid);
  EXPECT_EQ(TResolution, 66);
  DestroyCubeFill();
  EXPECT_FALSE(MyCurveIsValid);
  EXPECT_EQ(CubeFill, nullptr);
  EXPECT_EQ(HilbertifiedCubeFill, nullptr);
  HilbertifyCubeFillCurve();  // nothing to refine
  EXPECT_EQ(TResolution, 66);
}

}  // namespace
