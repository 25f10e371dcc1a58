// The Koch family's constructions: the snowflake, square-fill and Sierpinski
// polygons generation by generation (point counts, shapes, the clamping of
// their parameters), the 65000-point capacity, and refinements and drawings
// without a generator or without memory. Choose012 = 1 keeps the
// constructions from drawing, so these tests look at the points alone; the
// tests that draw use the program's window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "support/GuiFixture.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Memory.h"
#include "toolbox/Windows.h"

namespace {

class KochCurves : public ::testing::Test {
 protected:
  void SetUp() override {
    Choose012 = 1;
    AnimationInProgress = false;
    DrawingMicrosecondDelay = 0;
    AA = BB = CC = 0;
  }
  void TearDown() override {
    DestroySnowflake();
    DestroySquareFill();
    DestroySierpinski();
    Choose012 = 0;
  }

  static std::vector<std::int32_t> SnowflakeCounts(std::int16_t CH, int generations) {
    DrawSnowflakeGenerator();
    std::vector<std::int32_t> counts{TResolution};
    for (int g = 0; g < generations; ++g) {
      KochifySnowflakeCurve(CH);
      counts.push_back(TResolution);
    }
    return counts;
  }
  static double SegmentLength(const FractalCurve& c, std::int32_t j) { return AbsComplex(c[j + 1] - c[j]); }
  static bool Near(complex a, complex b, double eps = 1e-6) { return AbsComplex(a - b) <= eps; }
};

TEST_F(KochCurves, SnowflakePointCountsForBothRules) {
  AA = 1.0 / 3.0;
  EXPECT_EQ(SnowflakeCounts(1, 4), (std::vector<std::int32_t>{4, 13, 49, 193, 769}));
  EXPECT_EQ(MyFractalCurve, Snowflake);
  EXPECT_EQ(SnowflakeCounts(2, 3), (std::vector<std::int32_t>{4, 10, 28, 82}));
  EXPECT_EQ(SnowflakeCounts(0, 2), (std::vector<std::int32_t>{4, 10, 28}));
}

TEST_F(KochCurves, SnowflakeGeneratorIsTheTriangleAndItsOriginFollowsTheVariant) {
  CC = 1.0;
  DrawSnowflakeGenerator();
  const FractalCurve& s = *Snowflake;
  for (std::int32_t j = 1; j <= 3; ++j) EXPECT_NEAR(SegmentLength(s, j), 1.0, 1e-5) << j;
  EXPECT_TRUE(Near(s[1], s[4], 0));
  EXPECT_LT(s[1].Re, 0);
  EXPECT_EQ(OX, MyRound(ScreenWidth * 0.5));
  CC = 2.0;
  DrawSnowflakeGenerator();
  EXPECT_EQ(OX, MyRound(ScreenWidth / 3.0));
}

TEST_F(KochCurves, AGeneratorAfterARefinedCurveStartsAgainInTheSameArrays) {
  AA = 1.0 / 3.0;
  DrawSnowflakeGenerator();
  const FractalCurvePtr curve = Snowflake, mirror = KochifiedSnowflake;
  for (int g = 0; g < 3; ++g) KochifySnowflakeCurve(1);
  ASSERT_EQ(TResolution, 193);
  DrawSnowflakeGenerator();
  EXPECT_EQ(Snowflake, curve);
  EXPECT_EQ(KochifiedSnowflake, mirror);
  EXPECT_EQ(MyFractalCurve, Snowflake);
  EXPECT_EQ(TResolution, 4);
  // The turned copy starts again as well: the generator's, which the Escher
  // version draws when stopped before its first refinement, not the refined
  // curve the work array held.
  for (std::int32_t j = 1; j <= 4; ++j)
    EXPECT_TRUE(Near((*Snowflake)[j] + (*KochifiedSnowflake)[j], complex{0.57735027, 0}, 1e-12)) << j;
  KochifySnowflakeCurve(1);
  EXPECT_EQ(TResolution, 13) << "the refinement reads only the new generator";
  for (std::int32_t j = 1; j <= 12; ++j) EXPECT_NEAR(SegmentLength(*Snowflake, j), 1.0 / 3.0, 1e-5) << j;
}

TEST_F(KochCurves, SnowflakeRatioIsClampedAndWrittenBack) {
  struct Case {
    double aa, clamped, subsegment, peakHeight;  // for a side of length 1
  };
  const Case cases[] = {
      {1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0, std::sqrt(3.0) / 6},
      {0.6, 0.5, 0.5, 0.5},
      {0.1, 0.25, 0.25, 0.0},
  };
  for (const Case& c : cases) {
    AA = c.aa;
    DrawSnowflakeGenerator();
    KochifySnowflakeCurve(1);
    EXPECT_DOUBLE_EQ(AA, c.clamped) << c.aa;
    const FractalCurve& s = *Snowflake;
    ASSERT_EQ(TResolution, 13);
    for (std::int32_t j = 1; j <= 12; ++j) EXPECT_NEAR(SegmentLength(s, j), c.subsegment, 1e-5) << c.aa << " " << j;
    // The peak of the first side stands outside the triangle, on the left of
    // the side's direction, at its middle.
    const complex P1 = s[1], P2 = s[5], M = 0.5 * (P1 + P2);
    const complex offset = (s[3] - M) / (P2 - P1);
    EXPECT_NEAR(offset.Re, 0, 1e-6) << c.aa;
    EXPECT_NEAR(offset.Im, c.peakHeight, 1e-5) << c.aa;
  }
}

TEST_F(KochCurves, ZigZagWithAngleZeroKeepsTheTriangleAndMirrorsIt) {
  CC = 2.0;
  BB = 0.0;
  DrawSnowflakeGenerator();
  const std::vector<complex> corners(Snowflake->begin(), Snowflake->begin() + 4);
  KochifySnowflakeCurve(2);
  ASSERT_EQ(TResolution, 10);
  const FractalCurve& s = *Snowflake;
  const FractalCurve& mirror = *KochifiedSnowflake;
  for (std::int32_t side = 0; side < 3; ++side) {
    const complex P1 = corners[side], P2 = corners[side + 1];
    for (std::int32_t k = 0; k <= 3; ++k)
      EXPECT_TRUE(Near(s[3 * side + 1 + k], P1 + (k / 3.0) * (P2 - P1))) << side << " " << k;
  }
  // The mirror image is the snowflake turned about the middle of its right side.
  for (std::int32_t j = 1; j <= 10; ++j) EXPECT_TRUE(Near(s[j] + mirror[j], complex{0.57735027, 0}, 1e-12)) << j;

  // Angle pi/3 makes the middle third a zig-zag: the two new points leave the side.
  BB = 1.0471975511966;
  DrawSnowflakeGenerator();
  KochifySnowflakeCurve(2);
  const complex D = corners[1] - corners[0];
  const complex second = ((*Snowflake)[2] - corners[0]) / D, third = ((*Snowflake)[3] - corners[0]) / D;
  EXPECT_NEAR(second.Re, 0.5, 1e-6);
  EXPECT_NEAR(second.Im, std::sqrt(3.0) / 6, 1e-6);
  EXPECT_NEAR(third.Re, 0.5, 1e-6);
  EXPECT_NEAR(third.Im, -std::sqrt(3.0) / 6, 1e-6);
}

TEST_F(KochCurves, SquareFillPointCountsByVariant) {
  struct Case {
    std::int16_t CH;
    std::vector<std::int32_t> counts;
  };
  const Case cases[] = {
      {0, {6, 18, 66}}, {1, {6, 22, 86}}, {2, {4, 10, 34}}, {3, {4, 14, 54}},
      {7, {8, 30, 118}}, {-1, {6, 14, 46}}, {-2, {6, 18, 66}},
  };
  for (const Case& c : cases) {
    AA = 0.5;
    DrawSquareFillGenerator(c.CH);
    std::vector<std::int32_t> counts{TResolution};
    for (int g = 0; g < 2; ++g) {
      HilbertifySquareFillCurve(c.CH);
      counts.push_back(TResolution);
    }
    EXPECT_EQ(counts, c.counts) << c.CH;
    EXPECT_TRUE(Near((*SquareFill)[1], complex{-1, -1}, 0)) << c.CH;
    EXPECT_TRUE(Near((*SquareFill)[TResolution], complex{1, -1}, 1e-12)) << c.CH;
  }
}

TEST_F(KochCurves, SquareFillPlacesItsFourCopiesInTheFourQuadrants) {
  AA = 0.7;  // clamped to 0.5: the classic arrangement
  DrawSquareFillGenerator(0);
  HilbertifySquareFillCurve(0);
  EXPECT_EQ(AA, 0.5);
  ASSERT_EQ(TResolution, 18);
  const FractalCurve& s = *SquareFill;
  // Copy q holds points 2 + 4q .. 5 + 4q (the first point of every copy left
  // out), the last copy also the end point.
  struct Quadrant {
    double xMin, xMax, yMin, yMax;
  };
  const Quadrant quadrants[4] = {{-1, 0, -1, 0}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, -1, 0}};
  for (int q = 0; q < 4; ++q)
    for (std::int32_t i = 2 + 4 * q; i <= 5 + 4 * q + (q == 3 ? 1 : 0); ++i) {
      const Quadrant& b = quadrants[q];
      EXPECT_TRUE(s[i].Re >= b.xMin - 1e-12 && s[i].Re <= b.xMax + 1e-12 && s[i].Im >= b.yMin - 1e-12 &&
                  s[i].Im <= b.yMax + 1e-12)
          << "point " << i << " of copy " << q << ": " << s[i].Re << " " << s[i].Im;
    }
  // The lower left copy is the generator halved and reflected in the diagonal.
  EXPECT_TRUE(Near(s[2], complex{-0.75, -0.75}, 1e-12));
  EXPECT_TRUE(Near(s[3], complex{-0.375, -0.75}, 1e-12));
  EXPECT_TRUE(Near(s[4], complex{-0.375, -0.25}, 1e-12));
}

TEST_F(KochCurves, SquareFillVariantTwoHasASegmentOfLengthZero) {
  DrawSquareFillGenerator(2);
  ASSERT_EQ(TResolution, 4);
  EXPECT_EQ(SegmentLength(*SquareFill, 2), 0.0);
  EXPECT_GT(SegmentLength(*SquareFill, 1), 0.5);
}

TEST_F(KochCurves, SierpinskiPointCountsAndTheMedialTriangle) {
  AA = 0.5;
  BB = 0.5;
  DrawSierpinskiGenerator();
  const FractalCurve& s = *SierpinskiCurve;
  const FractalCurve& fine = *NextGenerationSierpinski;
  // Generator: the medial triangle of the triangle of side 2.
  const complex V1{-1, -0.57735027 - 0.25}, V2{1, -0.57735027 - 0.25}, V3{0, 1.15470054 - 0.25};
  EXPECT_TRUE(Near(s[1], 0.5 * (V1 + V2), 1e-12));
  EXPECT_TRUE(Near(s[2], 0.5 * (V2 + V3), 1e-12));
  EXPECT_TRUE(Near(s[3], 0.5 * (V3 + V1), 1e-12));
  EXPECT_TRUE(Near(s[4], s[1], 0));
  EXPECT_TRUE(Near(fine[2], V2, 0));
  EXPECT_TRUE(Near(fine[4], V3, 0));
  EXPECT_TRUE(Near(fine[6], V1, 0));
  std::vector<std::int32_t> counts{TResolution};
  for (int g = 0; g < 3; ++g) {
    SierpinskiIterateCurve();
    counts.push_back(TResolution);
  }
  EXPECT_EQ(counts, (std::vector<std::int32_t>{4, 10, 28, 82}));
  for (std::int32_t j = 1; j <= TResolution; ++j)
    EXPECT_TRUE(std::isfinite(s[j].Re) && std::isfinite(s[j].Im)) << j;
}

TEST_F(KochCurves, SierpinskiParametersAreClampedAndThirdsNeedNoSquareRoot) {
  AA = 0.01;
  BB = 0.9;
  DrawSierpinskiGenerator();
  EXPECT_EQ(AA, 0.05);
  EXPECT_EQ(BB, 0.5);
  AA = 0.99;
  BB = 0.2;
  DrawSierpinskiGenerator();
  EXPECT_EQ(AA, 0.95);
  EXPECT_EQ(BB, 1.0 / 3.0);
  const FractalCurve before = *SierpinskiCurve;
  SierpinskiIterateCurve();
  const FractalCurve& fine = *NextGenerationSierpinski;
  ASSERT_EQ(TResolution, 10);
  // The first corner M1 -> V2 -> M2 is cut at a third from each side.
  const complex A = before[1], C = before[2];
  const complex B = complex{1, -0.57735027 - 0.25};
  EXPECT_TRUE(Near(fine[2], (2.0 / 3.0) * A + (1.0 / 3.0) * B, 1e-12));
  EXPECT_TRUE(Near(fine[3], (1.0 / 3.0) * A + (2.0 / 3.0) * B, 1e-12));
  EXPECT_TRUE(Near(fine[5], (2.0 / 3.0) * B + (1.0 / 3.0) * C, 1e-12));
  for (std::int32_t j = 1; j <= 19; ++j) EXPECT_TRUE(std::isfinite(fine[j].Re) && std::isfinite(fine[j].Im)) << j;
}

TEST_F(KochCurves, TurnsLeft) {
  struct Case {
    complex u, v, w;
    bool left;
  };
  const Case cases[] = {
      {{0, 0}, {1, 0}, {1, 1}, true},   {{0, 0}, {1, 0}, {1, -1}, false},
      {{0, 0}, {1, 0}, {2, 0}, false},  {{0, 0}, {1, 1}, {0, 0}, false},
      {{0, 0}, {0, 1}, {-1, 2}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TurnsLeft(c.u, c.v, c.w), c.left) << c.w.Re << " " << c.w.Im;
}

TEST_F(KochCurves, GenerationsThatWouldNotFitAreRefused) {
  struct Case {
    std::int16_t CH;
    std::int32_t last;
  };
  for (const Case& c : {Case{1, 49153}, Case{2, 59050}}) {
    AA = 1.0 / 3.0;
    DrawSnowflakeGenerator();
    for (int g = 0; g < 12; ++g) KochifySnowflakeCurve(c.CH);
    EXPECT_EQ(TResolution, c.last) << c.CH;
    const complex lastPoint = (*Snowflake)[TResolution];
    EXPECT_TRUE(Near(lastPoint, (*Snowflake)[1], 1e-9)) << "the polygon stays closed";
  }
  // The Sierpinski curve stops while its fine polygon of 6T - 5 points fits.
  BB = 0.5;
  AA = 0.5;
  DrawSierpinskiGenerator();
  for (int g = 0; g < 12; ++g) SierpinskiIterateCurve();
  EXPECT_EQ(TResolution, 19684);
}

// Within the running program: the standard defaults free the curves, and
// without memory there is one message and nothing drawn.
class KochCurvesInTheProgram : public ProgramTest {
 protected:
  void TearDown() override {
    MBFailAllocationsAfterForTesting(-1);
    SetTellUserSink(nullptr);
    TheBackground = WhiteBackground;
  }
};

TEST_F(KochCurvesInTheProgram, OutOfMemoryGivesOneMessageAndAnEmptyPane) {
  static std::vector<std::string> messages;
  messages.clear();
  SetTellUserSink([](const Str255& m) { messages.emplace_back(m.View()); });
  TheCategory = FractalCategory;
  TheOriginalCategory = FractalCategory;
  SetFractalDefaults(kCmdFractalsKochSnowflake, "Koch Snowflake");
  DrawingMicrosecondDelay = 0;
  MBFailAllocationsAfterForTesting(1);  // the curve is made, its work array not
  DrawSelectedObject();
  MBFailAllocationsAfterForTesting(-1);
  EXPECT_EQ(messages, (std::vector<std::string>{"Insufficient memory to draw this fractal."}));
  EXPECT_EQ(Snowflake, nullptr);
  EXPECT_EQ(KochifiedSnowflake, nullptr);
  EXPECT_EQ(MyFractalCurve, nullptr);
  gui::PumpEvents();
  const gui::Snapshot s =
      gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  EXPECT_TRUE(s.BoundsOfDifferent(gui::kBlack).Empty()) << "the cleared pane, also after the window was raised";
  const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  EXPECT_TRUE(saved.BoundsOfDifferent(gui::kBlack).Empty()) << "no older picture comes back on an expose";
}

TEST_F(KochCurvesInTheProgram, RefinementsAndDrawingsWithoutAGeneratorDoNothing) {
  Choose012 = 1;
  AA = 1.0 / 3.0;
  DrawSnowflakeGenerator();
  ASSERT_NE(MyFractalCurve, nullptr);
  ResetStandardDefaults();
  EXPECT_EQ(Snowflake, nullptr);
  EXPECT_EQ(KochifiedSnowflake, nullptr);
  EXPECT_EQ(MyFractalCurve, nullptr) << "the freed curve is not pointed at";
  const std::int32_t before = TResolution;
  KochifySnowflakeCurve(1);
  HilbertifySquareFillCurve(0);
  SierpinskiIterateCurve();
  EXPECT_EQ(TResolution, before);
  // Nothing is drawn for a nil curve (under the sanitizers: nothing is
  // read), and nothing is cleared: a mark in the window stays.
  Choose012 = 0;
  SetGWorldOnScreenWorld();
  XGPort->XSetForeColor(MyRed);
  XGPort->XPaintRect(Rect{100, 100, 140, 140});
  for (FractalCurvePtr nil : {Snowflake, SquareFill, SierpinskiCurve, MyFractalCurve}) {
    DrawFractalCurve(nil, true);
    DrawRainbowFractalCurve(nil, 3, true);
    DrawRainbowFractalCurveToUpdateBits(nil, 3, true);
    DrawDottedRainbowFractalCurve(10, nil, 3, true);
    DrawMappedRainbowFractalCurve(nil, 4, true, complex{0, 0}, 4);
    RotateFractalCurve(90, nil);
  }
  EXPECT_EQ(TResolution, before);
  gui::PumpEvents();
  EXPECT_EQ(gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight)
                .At(120, 120),
            0xFF0000u);
}

}  // namespace
