// The Action menu of Fractals & Chaos in the running program: the items each
// fractal shows, their texts and check marks, and the commands chosen through
// the real menu under the virtual X server.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "complexplane/FeigenbaumTree.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/HenonMap.h"
#include "complexplane/Mandelbrot.h"
#include "dialogs/ActionCategories.h"
#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/Projection.h"
#include "complexplane/ComplexPlaneMenus.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/MenuLayer.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointerInput.h"
#include "support/FractalsCategoryFixture.h"
#include "support/PointWaitInput.h"
#include "support/TestNames.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

using action_items::AppendedIds;
using action_items::Label;
using action_items::Checked;

class FractalActions : public FractalsCategoryTest {
 protected:
  void SetUp() override {
    FractalsCategoryTest::SetUp();
    if (IsSkipped()) return;
    Messages().clear();
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
    FractalsCategoryTest::TearDown();
  }
  // The block of a fractal as the rebuild makes it, without drawing it.
  static std::vector<int32_t> BlockOf(int16_t fractal) {
    TheFractal = fractal;
    AnObjectExists = true;
    DoActionMenuUpdate2(1);
    return AppendedIds();
  }
};

TEST_F(FractalActions, MandelbrotZoomsThroughTheActionMenu) {
  ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  ASSERT_EQ(TheFractal, kCmdFractalsMandelbrotSet);
  ASSERT_EQ(MandelbrotZoomLevel, 1);
  const int32_t firstScale = Graphic_Scale;
  ASSERT_GT(firstScale, 0);
  EXPECT_FALSE(XMenuItemExists(kCmdActionInitialZoomLevel)) << "no initial level item at level 1";
  const gui::Snapshot level1 = BufferPane();

  Choose(kCmdActionZoomIn, "Zoom In");
  EXPECT_EQ(MandelbrotZoomLevel, 2);
  EXPECT_EQ(Graphic_Scale, MandelbrotScaleAtLevel(2));
  const gui::Snapshot level2 = BufferPane();
  EXPECT_GT(CountDiffering(level2, level1), 1000);

  Choose(kCmdActionZoomIn, "Zoom In");
  EXPECT_EQ(MandelbrotZoomLevel, 3);
  const int32_t scale3 = Graphic_Scale;
  EXPECT_EQ(scale3, MandelbrotScaleAtLevel(3));
  EXPECT_EQ(scale3, std::lround(firstScale * 2.0));
  const gui::Snapshot level3 = BufferPane();
  EXPECT_GT(CountDiffering(level3, level2), 1000);
  EXPECT_TRUE(XMenuItemExists(kCmdActionInitialZoomLevel));

  // Zooming out: the drawing takes the scale of level 2 again, and with it
  // the picture of level 2.
  Choose(kCmdActionZoomOut, "Zoom Out");
  EXPECT_EQ(MandelbrotZoomLevel, 2);
  EXPECT_EQ(Graphic_Scale, MandelbrotScaleAtLevel(2));
  EXPECT_DOUBLE_EQ(MinStep, 1.0 / Graphic_Scale);
  EXPECT_EQ(CountDiffering(BufferPane(), level2), 0);

  Choose(kCmdActionInitialZoomLevel, "Initial Zoom Level");
  EXPECT_EQ(MandelbrotZoomLevel, 1);
  EXPECT_EQ(Graphic_Scale, MandelbrotGraphicsScale);
  EXPECT_EQ(CountDiffering(BufferPane(), level1), 0) << "the first picture again";
  EXPECT_FALSE(XMenuItemExists(kCmdActionInitialZoomLevel));
}

TEST_F(FractalActions, ZoomsStopWithABeepAtTheirEnds) {
  TheFractal = kCmdFractalsMandelbrotSet;
  Graphic_Scale = 300;
  MandelbrotZoomLevel = 1;
  DoMandelbrotZoomOut();
  EXPECT_EQ(MandelbrotZoomLevel, 1);
  EXPECT_EQ(Graphic_Scale, 300) << "nothing changes at level 1";
  MandelbrotZoomLevel = 100;
  MandelbrotSetIsSaved = true;
  DoMandelbrotZoomIn();
  EXPECT_EQ(MandelbrotZoomLevel, 100);
  EXPECT_TRUE(MandelbrotSetIsSaved) << "nothing is drawn at level 100";
}

TEST_F(FractalActions, EachFractalShowsItsOwnBlock) {
  const std::vector<int32_t> conformal = {0, 7229, 7240, 7241};
  struct Case {
    int16_t fractal;
    std::vector<int32_t> head;  // the block before the conformal-map items
    bool withConformal;
  };
  const std::vector<Case> cases = {
      {kCmdFractalsKochSnowflake, {0, 7200, 7201}, true},
      {kCmdFractalsHilbertSquareFillCurve, {0, 7202, 7203}, true},
      {kCmdFractalsSierpinskiCurve, {0, 7204}, true},
      {kCmdFractalsHilbertCubeFillCurve, {0, 7205, 7206}, false},
      {kCmdFractalsDragonCurve, {0, 7222, 7223, 7224}, true},
      {kCmdFractalsFeigenbaumTree, {7214, 7215, 0, 7216, 7217, 0, 7218, 7219, 7220, 7221}, false},
      {kCmdFractalsUserDefinedXYIteration, {0, 7101, 7204, 7185, 7207, 7208, 7225, 7226}, false},
      {kCmdFractalsWellingIteration, {0, 7101, 7204, 7185, 7208, 7225, 7226, 0, 7227, 7228}, false},
      {kCmdFractalsHenonMap, {0, 7101, 7185, 7207, 7208, 7360, 0, 7209, 7361, 7210, 7211, 7212, 7213}, false},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> want = c.head;
    if (c.withConformal) want.insert(want.end(), conformal.begin(), conformal.end());
    EXPECT_EQ(BlockOf(c.fractal), want) << c.fractal;
  }

  // The Julia set: its submenu of c values is filled, then the conformal maps.
  const std::vector<int32_t> julia = BlockOf(kCmdFractalsJuliaSetOfZ2_C);
  ASSERT_GE(julia.size(), 4u);
  EXPECT_EQ(julia.front(), 7178);
  EXPECT_TRUE(std::equal(conformal.begin(), conformal.end(), julia.end() - 4));
  EXPECT_TRUE(XMenuItemExists(kCmdActionCValue));

  // The Mandelbrot set by its view: colour switch, or the way back to Julia.
  MandelbrotZoomLevel = 1;
  NavigatingMandelbrotSet = false;
  ChoosingParameterFromMandelbrotSet = false;
  MandelbrotColorizationWanted = true;
  EXPECT_EQ(BlockOf(kCmdFractalsMandelbrotSet), (std::vector<int32_t>{7190, 7191, 7192, 7193, 7194, 7196}));
  MandelbrotColorizationWanted = false;
  MandelbrotZoomLevel = 4;
  EXPECT_EQ(BlockOf(kCmdFractalsMandelbrotSet), (std::vector<int32_t>{7190, 7191, 7192, 7193, 7194, 7195, 7197}));
  NavigatingMandelbrotSet = true;
  EXPECT_EQ(BlockOf(kCmdFractalsMandelbrotSet),
            (std::vector<int32_t>{7190, 7191, 7192, 7193, 7194, 7195, 7198, 7199, 7183}));
  NavigatingMandelbrotSet = false;
  MandelbrotZoomLevel = 1;
}

TEST_F(FractalActions, HenonPeriodItemCarriesTheRoundedParameter) {
  struct Case {
    double ii;
    const char* text;
  };
  for (const Case& c : {Case{7, "Search Orbits of Period = ii = 7 below 80"},
                        Case{12, "Search Orbits of Period = ii =12 below 80"},
                        Case{6.6, "Search Orbits of Period = ii = 7 below 80"},
                        Case{80, "Search Orbits of Period = ii =80 below 80"}}) {
    II = c.ii;
    BlockOf(kCmdFractalsHenonMap);
    EXPECT_EQ(Label(kCmdActionSearchOrbitsOfPeriod_II), c.text) << c.ii;
  }
}

TEST_F(FractalActions, CheckMarksFollowTheState) {
  CC = 2;
  BlockOf(kCmdFractalsKochSnowflake);
  EXPECT_TRUE(Checked(kCmdActionChooseEscherVersion));
  EXPECT_FALSE(Checked(kCmdActionReturnToSnowflake));
  CC = 1;
  DoActionMenuUpdate2(0);
  EXPECT_FALSE(Checked(kCmdActionChooseEscherVersion));
  EXPECT_TRUE(Checked(kCmdActionReturnToSnowflake));

  JuliaApproximationType = false;
  WantsToSeeFixedPointsAndPeriod2And3Points = true;
  WantsToSeeMorePeriodicPoints = false;
  BlockOf(kCmdFractalsJuliaSetOfZ2_C);
  EXPECT_FALSE(Checked(kCmdActionCreateViaOrderedBackwardsIteration));
  EXPECT_TRUE(Checked(kCmdActionCreateViaApproximationByCurve));
  EXPECT_TRUE(Checked(kCmdActionShowFixedAndPeriodPoints));
  EXPECT_FALSE(Checked(kCmdActionShowMorePeriodicPoints));
  WantsToSeeFixedPointsAndPeriod2And3Points = false;

  UseHitCountColor = true;
  BlockOf(kCmdFractalsHenonMap);
  EXPECT_TRUE(Checked(kCmdActionUseHitCountColoration));
  UseHitCountColor = false;
  DoActionMenuUpdate2(0);
  EXPECT_FALSE(Checked(kCmdActionUseHitCountColoration));
}

TEST(MakeRandomFractal, GridFillsSquaresAndPutsTheRestOnTheRightEdge) {
  FractalCurve curve{};
  MakeRandomFractal(&curve, 9, false);
  // n = 2: four grid points, then five points on x = 1.
  const std::vector<complex> want9 = {{-1, 0}, {-1, 1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_DOUBLE_EQ(curve[k].Re, want9[k - 1].Re) << k;
    EXPECT_DOUBLE_EQ(curve[k].Im, want9[k - 1].Im) << k;
  }
  FractalCurve sixteen{};
  sixteen[17] = complex{42, 42};
  MakeRandomFractal(&sixteen, 16, false);
  // n = 4 and no extra points.
  EXPECT_DOUBLE_EQ(sixteen[1].Re, -1);
  EXPECT_DOUBLE_EQ(sixteen[1].Im, -0.5);
  EXPECT_DOUBLE_EQ(sixteen[16].Re, 0.5);
  EXPECT_DOUBLE_EQ(sixteen[16].Im, 1);
  EXPECT_DOUBLE_EQ(sixteen[17].Re, 42) << "nothing past the count";

  FractalCurve cloud{};
  MakeRandomFractal(&cloud, 500, true);
  double spread = 0;
  for (int k = 1; k <= 500; ++k) {
    EXPECT_TRUE(std::fabs(cloud[k].Re) <= 1 && std::fabs(cloud[k].Im) <= 1) << k;
    spread += std::fabs(cloud[k].Re - cloud[1].Re);
  }
  EXPECT_GT(spread, 50) << "the points are spread over the square";
}

TEST_F(FractalActions, PeriodSearchTakesTheParameterAsAPeriodBelow80) {
  TheFractal = kCmdFractalsHenonMap;
  for (const auto& [given, taken] : std::vector<std::pair<double, double>>{{-90, 80}, {-5, 5}, {30, 30}}) {
    II = given;
    DoFractalActionMenuItems(kCmdActionSearchOrbitsOfPeriod_II);
    EXPECT_EQ(II, taken) << given;
  }
}

TEST_F(FractalActions, NextFractalKeepsTheWellingCountWithinItsSlots) {
  // The Fractals menu offers the Welling iteration only with Option held.
  SetFractalDefaults(kCmdFractalsWellingIteration, "Welling Iteration");
  TheFractal = kCmdFractalsWellingIteration;
  AnObjectExists = true;
  DoActionMenuUpdate2(1);
  for (const auto& [given, taken] : std::vector<std::pair<double, int>>{{25, 20}, {0, 1}, {5, 5}}) {
    II = given;
    // Escape waiting ends the drawing of the new iteration at once.
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    Choose(kCmdActionNextFractal, "Next Fractal");
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
    EXPECT_EQ(NumberOfWellingPoints, taken) << given;
    EXPECT_EQ(II, taken) << given;
    for (int k = 1; k <= taken; ++k) {
      EXPECT_LE(std::fabs(WellingPoints[k].X), 2) << k;
      EXPECT_LE(std::fabs(WellingPoints[k].Y), 2) << k;
    }
  }
}

// The curve's point count stays its own when nothing is refined: continued
// again past 5000 points, or stopped by Escape at once (a save writes it).
TEST_F(FractalActions, SierpinskiContinuesUntilMoreThan5000Points) {
  ChooseWithDelete(kCmdFractalsSierpinskiCurve, "Sierpinski Curve");
  ASSERT_EQ(TheFractal, kCmdFractalsSierpinskiCurve);
  const int32_t before = TResolution;
  ASSERT_EQ(before, 2188);
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  Choose(kCmdActionContinueCurveIteration, "Continue Curve Iteration");
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
  EXPECT_EQ(TResolution, before) << "stopped by Escape";
  const gui::Snapshot first = WindowPane();
  Choose(kCmdActionContinueCurveIteration, "Continue Curve Iteration");
  EXPECT_EQ(TResolution, 6562);
  EXPECT_GT(CountDiffering(WindowPane(), first), 100) << "the finer curve is drawn";
  Choose(kCmdActionContinueCurveIteration, "Continue Curve Iteration");
  EXPECT_EQ(TResolution, 6562) << "continued past 5000 points";
}

uint64_t gRacingNow = 0;
// Twelve ticks per reading: a wait of 500 ticks for the mouse is over at once.
uint64_t RacingClock() { return gRacingNow += 200000; }

TEST(MakeFractalCurveFromMouseData, EquallySpacedPointsFromStartToEnd) {
  FractalCurve curve{};
  IterationSegmentExists = false;
  MakeFractalCurveFromMouseData(&curve, 5, complex{0, 0}, complex{4, -8});
  EXPECT_EQ(TResolution, 5);
  EXPECT_TRUE(IterationSegmentExists);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_DOUBLE_EQ(curve[k].Re, k - 1) << k;
    EXPECT_DOUBLE_EQ(curve[k].Im, -2.0 * (k - 1)) << k;
  }
  // One point (or a count below one) is the segment's start, not 0 / 0.
  for (int tr : {1, 0, -3}) {
    curve[1] = complex{9, 9};
    MakeFractalCurveFromMouseData(&curve, tr, complex{0.5, 0.25}, complex{3, 3});
    EXPECT_EQ(TResolution, 1) << tr;
    EXPECT_DOUBLE_EQ(curve[1].Re, 0.5) << tr;
    EXPECT_DOUBLE_EQ(curve[1].Im, 0.25) << tr;
  }
  IterationSegmentExists = false;
  MakeFractalCurveFromMouseData(nullptr, 5, complex{0, 0}, complex{1, 1});
  EXPECT_FALSE(IterationSegmentExists) << "no curve, nothing made";
}

TEST_F(FractalActions, FeigenbaumTreeIteratesAndShowsTheDensity) {
  DensityFrameMicroseconds = 0;
  ChooseWithDelete(kCmdFractalsFeigenbaumTree, "Feigenbaum Tree");
  ASSERT_EQ(TheFractal, kCmdFractalsFeigenbaumTree);
  // An animation of the tree keeps dd .. ii: a width (gg) and iterations (ee).
  for (const auto& [value, start, end] : {std::tuple{GG, GG0, GG1}, std::tuple{EE, EE0, EE1},
                                          std::tuple{FF, FF0, FF1}, std::tuple{DD, DD0, DD1},
                                          std::tuple{HH, HH0, HH1}}) {
    EXPECT_EQ(start, value);
    EXPECT_EQ(end, value);
  }
  EXPECT_EQ(GG1, 1);
  EXPECT_EQ(EE1, 319);
  ASSERT_GT(XScaleFactor, 0);
  const gui::Snapshot tree = WindowPane();
  Choose(kCmdActionNext20Iterations, "Next 20 Iterations");
  const gui::Snapshot later = WindowPane();
  EXPECT_GT(CountDiffering(later, tree), 500) << "the later iterations";

  AA = 0.9;
  Choose(kCmdActionIterationInvariantDensityPrevious, "Iteration Invariant Density: Previous aa");
  EXPECT_EQ(ActionChoice4Animation, 1);
  EXPECT_NEAR(AA, 0.9, 1e-12) << "the density at the previous aa";
  EXPECT_GT(CountDiffering(WindowPane(), later), 500) << "the density is drawn";
  EXPECT_TRUE(Messages().empty());
  DensityFrameMicroseconds = 200000;
  ActionChoice4Animation = 0;
}

TEST_F(FractalActions, FractalCurvesUnderTheConformalMaps) {
  ChooseWithDelete(kCmdFractalsKochSnowflake, "Koch Snowflake");
  ASSERT_NE(MyFractalCurve, nullptr);
  const gui::Snapshot snowflake = WindowPane();
  Choose(kCmdActionForFractal, "For Fractal t --> z[t]: graph t,Re[z[t]]");
  const gui::Snapshot graph = WindowPane();
  EXPECT_GT(CountDiffering(graph, snowflake), 500) << "the graph of Re z(t)";

  // Without a fractal curve (a Julia set freed) the mapping commands do nothing.
  const FractalCurvePtr curve = MyFractalCurve;
  MyFractalCurve = nullptr;
  TheFractal = kCmdFractalsJuliaSetOfZ2_C;
  for (int32_t id : {kCmdActionApplyConformalMapZ2, kCmdActionApplyConformalMapExp, kCmdActionForFractal})
    DoFractalActionMenuItems(id);
  EXPECT_EQ(CountDiffering(WindowPane(), graph), 0);
  EXPECT_EQ(DomainPolar, nullptr);
  MyFractalCurve = curve;
  TheFractal = kCmdFractalsKochSnowflake;

  // "Scale = Half Scale" halves the drawing's scale.
  const double scale = CurrentScaleFactor;
  DoFractalActionMenuItems(kCmdActionScaleHalfScale);
  EXPECT_NEAR(CurrentScaleFactor, scale / 2, 0.01 * scale);
  SetScaling(scale);
}

// The mouse button as the waits for a point read it, and a sleeper that
// lets no time pass: after 50 sleeps of a wait (or gPointWaitButtonAt) it
// presses the button (a wait that does not end on its key or click fails on
// its count, not on a time-out) and lets go at the next sleep.
std::uint32_t gPointWaitButtons = 0;
int gPointWaitSleeps = 0;
int gPointWaitButtonAt = 50;
std::uint64_t gPointWaitNow = 0;
std::uint32_t PointWaitButtons() { return gPointWaitButtons; }
// Each reading of the clock takes 2 ms, so that a wait that loops without
// sleeping still comes to its time-out.
std::uint64_t PointWaitClock() { return gPointWaitNow += 2000; }
std::uint64_t PointWaitPollClock() { return gPointWaitNow += kInputPollInterval; }
// Sleeps while a click waits in the queue: a wait that misses it sleeps.
int gSleepsPastAClick = 0;
void PointWaitSleeper(std::uint64_t microseconds) {
  gPointWaitNow += microseconds;
  if (gui::ClickPressQueued()) ++gSleepsPastAClick;
  ++gPointWaitSleeps;
  gPointWaitButtons = gPointWaitSleeps == gPointWaitButtonAt ? kMBButtonModifier : 0;
}

// An item that waits for a point, and the fractal it is chosen for.
struct PointWaitItem {
  const char* name;  // the case's name
  std::int32_t fractal;
  const char* fractalLabel;
  std::int32_t id;
  const char* label;
  // A command chosen first, for a picture of its own before the item; 0
  // for none.
  std::int32_t beforeId;
  const char* beforeLabel;
  // The click draws (the wait's point is used) rather than ending a drag
  // at once that made no segment.
  bool clickDraws;
  // Delete, Control-period, the right-button click and the tap on Pause
  // too, where the picture is quick to draw (they end the wait through the
  // same poll as Escape and the quick click).
  bool everyKey = true;
  // The fractal's picture, which is not what the wait is about, stopped
  // after its first frame (Escape) rather than hurried to its end (Delete).
  bool fractalStopped = false;
  // What the click starts runs until stopped (an orbit): the sleep at which
  // the button goes down to stop it, which the run reaches; 0 for none (the
  // button then goes down at the 50th sleep, for a wait that missed its
  // input). The quick click is then made at the origin of the plane rather
  // than at the pane's corner, from where an orbit escapes at once.
  int runsUntilSleep = 0;
};

const PointWaitItem kPointWaitItems[] = {
    {"KochSnowflakeConformalMapZ2", kCmdFractalsKochSnowflake, "Koch Snowflake", kCmdActionApplyConformalMapZ2,
     "Apply Conformal Map z*z", 0, "", true},
    {"KochSnowflakeConformalMapExp", kCmdFractalsKochSnowflake, "Koch Snowflake", kCmdActionApplyConformalMapExp,
     "Apply Conformal Map exp", 0, "", true},
    {"MandelbrotRecenterAtMousePoint", kCmdFractalsMandelbrotSet, "Mandelbrot Set",
     kCmdActionRecenterScreenAtMousePoint, "Recenter Screen at Mouse Point", 0, "", true},
    {"JuliaMorphingLine", kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c", kCmdActionChooseMorphingLineWithMouse,
     "Choose Morphing Line With Mouse", 0, "", true, false, true},
    // The orbit of the point, drawn once the click is taken until the button
    // stops it: a tap on the Pause field or a right-button press before the
    // click, which stay queued, used to stop it as a click at its third step.
    {"JuliaIterateMousePointForward", kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c",
     kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward", 0, "", false, true, true, 1000},
    {"HenonIterationSegment", kCmdFractalsHenonMap, "Henon Map", kCmdActionChooseIterationSegmentByMouse,
     "Choose Iteration Segment By Mouse", 0, "", false},
    // The density is chosen over the tree of buffer 2; the window shows a
    // density before it.
    {"FeigenbaumDensity", kCmdFractalsFeigenbaumTree, "Feigenbaum Tree", kCmdActionIterationInvariantDensityUseMouse,
     "Iteration Invariant Density: Use Mouse aa", kCmdActionIterationInvariantDensityPrevious,
     "Iteration Invariant Density: Previous aa", true, false}};

// One item and one row of gui::kPointWaitInputs.
struct PointWaitCase {
  const PointWaitItem* item;
  const gui::PointWaitInput* input;
};

void PrintTo(const PointWaitCase& c, std::ostream* os) { *os << c.item->label << ", " << c.input->what; }

std::vector<PointWaitCase> PointWaitCases() {
  std::vector<PointWaitCase> cases;
  for (const PointWaitItem& item : kPointWaitItems)
    for (const gui::PointWaitInput& s : gui::kPointWaitInputs) {
      if (!item.everyKey && (s.keyval == GDK_Delete || s.keyval == GDK_period || s.rightClickFirst || s.pauseTapFirst))
        continue;
      cases.push_back({&item, &s});
    }
  return cases;
}


// The program's clocks, sleeps and button state of the waits for a point.
class FractalPointWaitSeams : public FractalActions {
 protected:
  void SetUp() override {
    FractalActions::SetUp();
    if (IsSkipped()) return;
    densityFrame_ = DensityFrameMicroseconds;
    DensityFrameMicroseconds = 0;
    SetModifierSourceForTesting(&PointWaitButtons);
    SetMicrosecondClockForTesting(&PointWaitClock);
    SetPollClockForTesting(&PointWaitPollClock);
    SetSleeperForTesting(&PointWaitSleeper);
    seamsSet_ = true;
  }
  void TearDown() override {
    if (seamsSet_) {
      SetSleeperForTesting(nullptr);
      SetPollClockForTesting(nullptr);
      SetMicrosecondClockForTesting(nullptr);
      SetModifierSourceForTesting(nullptr);
      RereadPolledInput();
      DensityFrameMicroseconds = densityFrame_;
      ActionChoice4Animation = 0;
      gPointWaitButtonAt = 50;
    }
    FractalActions::TearDown();
  }

 private:
  decltype(DensityFrameMicroseconds) densityFrame_{};
  bool seamsSet_ = false;
};

class FractalPointWaits : public FractalPointWaitSeams, public ::testing::WithParamInterface<PointWaitCase> {};

// Every item that waits for a point ends its wait on Escape, Delete or
// Control-period, doing nothing more (window and update buffer as they
// were), and takes a click whose press and release both came before the
// wait's first poll, behind the releases of two keys typed before it (and
// behind a right-button click or a tap on the Pause field): an orbit the
// click starts then runs until the button stops it.
TEST_P(FractalPointWaits, EndsOnAKeyOrAClick) {
  const PointWaitItem& item = *GetParam().item;
  const gui::PointWaitInput& s = *GetParam().input;
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  gui::PointerTo(GDK_WINDOW(pane), ScreenWidth / 3, ScreenHeight / 3);
  if (item.fractalStopped) {
    gui::QueueEscape();
    Choose(item.fractal, item.fractalLabel);
    gui::DropQueuedInput();
  } else {
    ChooseWithDelete(item.fractal, item.fractalLabel);
  }
  if (item.beforeId != 0) {
    gPointWaitSleeps = -1000000;  // no press of the sleeper's
    Choose(item.beforeId, item.beforeLabel);
    ActionChoice4Animation = 0;
  }
  Messages().clear();
  const gui::Snapshot window = WindowPane(), buffer = BufferPane();
  ASSERT_TRUE(item.runsUntilSleep > 0 ? gui::QueuePointWaitInput(pane, s, R(0), D(0))
                                      : gui::QueuePointWaitInput(pane, s));
  gPointWaitButtons = 0;
  gPointWaitSleeps = 0;
  gSleepsPastAClick = 0;
  if (item.runsUntilSleep > 0) gPointWaitButtonAt = item.runsUntilSleep;
  RereadPolledInput();
  Choose(item.id, item.label);
  gPointWaitButtonAt = 50;
  const int sleeps = gPointWaitSleeps;
  gPointWaitButtons = 0;
  RereadPolledInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  if (gui::PointWaitInputStops(s)) {
    EXPECT_EQ(sleeps, 0) << "the wait ends at its first poll";
    EXPECT_EQ(CountDiffering(WindowPane(), window), 0) << "the window as it was";
    EXPECT_EQ(CountDiffering(BufferPane(), buffer), 0) << "the update buffer as it was";
  } else {
    EXPECT_EQ(gSleepsPastAClick, 0) << "the queued click ends the wait at its first poll";
    if (item.clickDraws) {
      EXPECT_GT(CountDiffering(WindowPane(), window), 500) << "the item draws at the clicked point";
    }
    if (item.runsUntilSleep > 0) {
      EXPECT_GE(sleeps, item.runsUntilSleep) << "what the click started stopped by itself";
    }
    EXPECT_FALSE(gui::ClickPressQueued()) << "the click's press is taken";
  }
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
}

INSTANTIATE_TEST_SUITE_P(ItemsAndInputs, FractalPointWaits, ::testing::ValuesIn(PointWaitCases()),
                         [](const ::testing::TestParamInfo<PointWaitCase>& info) {
                           return std::string(info.param.item->name) + "_" + gui::CamelName(info.param.input->what);
                         });

// The point of a quick click is where its press was made, not where the
// pointer is when the wait reads it (a click made as the pointer arrives):
// the item draws the same picture with the pointer elsewhere as with the
// pointer on the press's place.
TEST_F(FractalPointWaitSeams, ThePointOfAClickIsWhereItsPressWasMade) {
  const struct {
    std::int32_t fractal;
    const char* fractalLabel;
    std::int32_t id;
    const char* label;
  } items[] = {{kCmdFractalsMandelbrotSet, "Mandelbrot Set", kCmdActionRecenterScreenAtMousePoint,
                "Recenter Screen at Mouse Point"},
               {kCmdFractalsHenonMap, "Henon Map", kCmdActionIterateMousePointForward, "Iterate Mouse Point Forward"}};
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  const int pressH = ScreenWidth / 2 + 17, pressV = ScreenHeight / 2 - 23;
  for (const auto& item : items) {
    SCOPED_TRACE(item.label + std::string(", ") + item.fractalLabel);
    gui::Snapshot pictures[2];
    // First with the pointer on the press's place, then 40 px away from it.
    for (int run = 0; run < 2; ++run) {
      gui::PointerTo(GDK_WINDOW(pane), pressH - 40 * run, pressV + 40 * run);
      ChooseWithDelete(item.fractal, item.fractalLabel);
      ASSERT_TRUE(SendButtonAtForTesting(pane, true, 1, 0, pressH, pressV));
      ASSERT_TRUE(SendButtonAtForTesting(pane, false, 1, GDK_BUTTON1_MASK, pressH, pressV));
      gdk_display_sync(gdk_display_get_default());
      gPointWaitButtons = 0;
      gPointWaitSleeps = 0;
      RereadPolledInput();
      Choose(item.id, item.label);
      gPointWaitButtons = 0;
      RereadPolledInput();
      pictures[run] = WindowPane();
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
    }
    EXPECT_EQ(CountDiffering(pictures[0], pictures[1]), 0) << "the point is not the press's place";
  }
}

// The Henon map's blinking orbit (a fixed point picked with Pick a Periodic
// Point by Mouse) is a wait for the user: each input of the point waits,
// queued while the orbit blinks (at the first sleep of the blinking), ends
// it at the next poll, a quick click behind the releases of two keys, a
// right-button click or a tap on the toolbar's Pause field too; a click on
// the menu bar stays queued for the bar, which gets it once the command has
// returned. The
// button held from the 200th sleep on to the 300th ends a blinking that
// missed its input (a poll comes every 35 sleeps at most).
const gui::PointWaitInput* gBlinkInput = nullptr;
bool gBlinkInputSent = false;
void BlinkSleeper(std::uint64_t microseconds) {
  gPointWaitNow += microseconds;
  if (gPointWaitSleeps++ == 0) {
    if (gBlinkInput != nullptr) {
      gBlinkInputSent = gui::QueuePointWaitInput(gui::GraphicsWindowDrawable(), *gBlinkInput);
    } else {
      // A quick click on the menu bar heading the queue.
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      gBlinkInputSent = gui::QueueMenuBarClick(gui::GraphicsWindowDrawable());
    }
  }
  gPointWaitButtons = gPointWaitSleeps >= 200 && gPointWaitSleeps < 300 ? kMBButtonModifier : 0;
}

TEST_F(FractalPointWaitSeams, TheBlinkingOrbitEndsOnEveryInputOfAWaitForAPoint) {
  SetSleeperForTesting(&BlinkSleeper);
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  // The last row: the quick click on the menu bar with nothing queued
  // before it (the releases of the picking click taken), which the end of
  // the command leaves queued for the bar too.
  std::vector<gui::PointWaitInput> inputs(std::begin(gui::kPointWaitInputs), std::end(gui::kPointWaitInputs));
  inputs.push_back({"a quick click on the menu bar, nothing before it", 0, 0, true});
  for (const gui::PointWaitInput& s : inputs) {
    const bool barClickAlone = &s == &inputs.back();
    SCOPED_TRACE(s.what);
    gui::PointerTo(GDK_WINDOW(pane), ScreenWidth / 3, ScreenHeight / 3);
    ChooseWithDelete(kCmdFractalsHenonMap, "Henon Map");
    // The click that picks the first fixed point, whose orbit then blinks.
    Point fixed;
    fixed.H = R(FixPt1.Re);
    fixed.V = D(FixPt1.Im);
    std::int32_t found = 0;
    ASSERT_TRUE(ImprovePickedPoint(Point2Point2D(fixed), true, &found));
    ASSERT_EQ(found, 1);
    ASSERT_TRUE(SendButtonAtForTesting(pane, true, 1, 0, fixed.H, fixed.V));
    ASSERT_TRUE(SendButtonAtForTesting(pane, false, 1, GDK_BUTTON1_MASK, fixed.H, fixed.V));
    gdk_display_sync(gdk_display_get_default());
    gBlinkInput = barClickAlone ? nullptr : &s;
    gBlinkInputSent = false;
    gPointWaitButtons = 0;
    gPointWaitSleeps = 0;
    RereadPolledInput();
    {
      const gui::MenuBarPresses barPresses(pane);
      Choose(kCmdActionPickAPeriodicPointByMouse, "Pick a Periodic Point by Mouse");
      EXPECT_EQ(barPresses.Count(), s.onMenuBar ? 1 : 0) << "the click on the bar did not reach it";
    }
    gPointWaitButtons = 0;
    RereadPolledInput();
    ASSERT_TRUE(gBlinkInputSent) << "the orbit did not blink";
    EXPECT_LT(gPointWaitSleeps, 200) << "the blinking did not end on the input";
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
  }
}

// The search for orbits of a period blinks each orbit it finds: a click
// keeps it, a stop key declines it, whichever stop key it is (the ones of a
// wait for a point, Shift-period and the keypad's point with Control too);
// Delete ends the blinking and keeps the orbit, as a click does. With Caps
// Lock on, a kept orbit ends the search, and a stop key, which stays queued,
// declines every candidate after it: the search ends either way. The button
// held from the 200th sleep on to the 300th ends a blinking that missed its
// input.
void OrbitSearchSleeper(std::uint64_t microseconds) {
  BlinkSleeper(microseconds);
  gPointWaitButtons |= kMBShiftLockModifier;
}

TEST_F(FractalPointWaitSeams, AStopKeyDeclinesTheBlinkingOrbitOfAPeriodSearchAndAClickKeepsIt) {
  std::vector<gui::PointWaitInput> inputs(std::begin(gui::kPointWaitInputs), std::end(gui::kPointWaitInputs));
  inputs.push_back({"Shift-period", GDK_period, GDK_SHIFT_MASK});
  inputs.push_back({"Control and the keypad's decimal point", GDK_KP_Decimal, GDK_CONTROL_MASK});
  SetSleeperForTesting(&OrbitSearchSleeper);
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  gui::PointerTo(GDK_WINDOW(pane), ScreenWidth / 3, ScreenHeight / 3);
  ChooseWithDelete(kCmdFractalsHenonMap, "Henon Map");
  for (const gui::PointWaitInput& s : inputs) {
    SCOPED_TRACE(s.what);
    gBlinkInput = &s;
    gBlinkInputSent = false;
    gPointWaitButtons = kMBShiftLockModifier;
    gPointWaitSleeps = 0;
    RereadPolledInput();
    bool kept = false;
    CheckForOrbitsOfPeriod(1, true, kept, false);
    gPointWaitButtons = 0;
    RereadPolledInput();
    ASSERT_TRUE(gBlinkInputSent) << "no orbit blinked";
    EXPECT_LT(gPointWaitSleeps, 200) << "the blinking did not end on the input";
    const bool stopKey = s.keyval != 0 && s.keyval != GDK_Delete;
    EXPECT_EQ(kept, !stopKey) << (stopKey ? "the stop key kept the orbit" : "the orbit was not kept");
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
  }
}

// The hit-count display of the Henon map runs until a click of button 1
// or a stop key, as a spin does: each input of a wait for a point but Delete
// (which only ends the speed-up message), queued as the display runs, ends
// it; a click in the pane is the display's and is taken, a click on the menu
// bar stays queued for the bar, also with nothing queued before it; a tap on
// the toolbar's Pause field, also alone at the head of the queue, is no click
// and the display goes on (here until the button held from the 200th sleep
// on).
TEST_F(FractalPointWaitSeams, TheHitCountDisplayEndsOnAClickOrAStopKeyAndTakesOnlyAClickInThePane) {
  struct Row {
    const gui::PointWaitInput* input;  // nullptr: one of the inputs below
    const char* what;
    bool barClickAlone = false;  // a quick click on the menu bar heads the queue
    bool pauseTapAlone = false;  // a tap on the Pause field heads the queue
  };
  std::vector<Row> rows;
  for (const gui::PointWaitInput& s : gui::kPointWaitInputs)
    if (s.keyval != GDK_Delete) rows.push_back({&s, s.what});
  rows.push_back({nullptr, "a quick click on the menu bar, nothing before it", true});
  rows.push_back({nullptr, "a tap on Pause, nothing before it", false, true});
  SetSleeperForTesting(&BlinkSleeper);
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  gui::PointerTo(GDK_WINDOW(pane), ScreenWidth / 3, ScreenHeight / 3);
  ChooseWithDelete(kCmdFractalsHenonMap, "Henon Map");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_FALSE(UseHitCountColor);
    // The sleeper queues the row's input at the first sleep of the command.
    gBlinkInput = r.input;
    gBlinkInputSent = false;
    gPointWaitButtons = 0;
    gPointWaitSleeps = 0;
    RereadPolledInput();
    const bool paneClick = r.input != nullptr && r.input->keyval == 0 && !r.input->onMenuBar;
    int barCount = 0;
    bool paneClickQueued = false;
    {
      const gui::MenuBarPresses barPresses(pane);
      if (r.input == nullptr) {
        // Queued before the command, with the queue emptied: the input
        // heads it as the display runs.
        while (EventQueueTakeHead() != kNoQueuedEvent) {
        }
        ASSERT_TRUE(r.barClickAlone ? gui::QueueMenuBarClick(pane) : gui::QueuePauseTap(pane));
        gBlinkInput = nullptr;
        gPointWaitSleeps = 1;
      }
      // The command as its menu item runs it; whether the click is still
      // queued is read before the main loop gets the queue (the pane does
      // not answer a press made during a command, the bar does).
      XCommandBegins();
      DoFractalActionMenuItems(kCmdActionUseHitCountColoration);
      paneClickQueued = paneClick && gui::ClickPressQueued();
      XCommandEnds();
      while (gtk_events_pending()) gtk_main_iteration();
      barCount = barPresses.Count();
    }
    gPointWaitButtons = 0;
    RereadPolledInput();
    EXPECT_FALSE(UseHitCountColor) << "the display did not end";
    if (r.input != nullptr) {
      ASSERT_TRUE(gBlinkInputSent) << "the display did not sleep";
    }
    const bool onBar = r.barClickAlone || (r.input != nullptr && r.input->onMenuBar);
    if (r.pauseTapAlone) {
      EXPECT_GE(gPointWaitSleeps, 200) << "the tap on Pause ended the display";
    } else {
      EXPECT_LT(gPointWaitSleeps, 200) << "the display did not end on the input";
    }
    EXPECT_EQ(barCount, onBar ? 1 : 0) << "the click on the bar did not reach it";
    EXPECT_FALSE(paneClickQueued) << "the click in the pane was left queued";
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
  }
}

TEST_F(FractalActions, SegmentByMouseTimesOutWithItsMessage) {
  ChooseWithDelete(kCmdFractalsHenonMap, "Henon Map");
  ASSERT_EQ(TheFractal, kCmdFractalsHenonMap);
  const gui::Snapshot before = WindowPane();
  const Str255 title = XGraphicsWindow->GetTitle();
  IterationSegmentExists = false;
  const int32_t resolution = TResolution;
  Messages().clear();
  SetMicrosecondClockForTesting(RacingClock);
  Choose(kCmdActionChooseIterationSegmentByMouse, "Choose Iteration Segment By Mouse");
  SetMicrosecondClockForTesting(nullptr);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "After Choosing \"Choose Line by Mouse\" from the menu use the mouse to choose a point and a direction.");
  EXPECT_EQ(XGraphicsWindow->GetTitle(), title);
  EXPECT_FALSE(IterationSegmentExists) << "nothing computed";
  EXPECT_EQ(TResolution, resolution);
  EXPECT_EQ(CountDiffering(WindowPane(), before), 0);
}

TEST_F(FractalActions, EraseThenADrawingCommandShowsTheNewDrawing) {
  ChooseWithDelete(kCmdFractalsHenonMap, "Henon Map");
  const gui::Snapshot attractor = WindowPane();
  Choose(kCmdActionErase, "Erase");
  const gui::Snapshot erased = WindowPane();
  EXPECT_GT(CountDiffering(erased, attractor), 500) << "the attractor is gone";
  ChooseWithDelete(kCmdActionDo500Iterations, "Do 500 Iterations");
  EXPECT_GT(CountDiffering(WindowPane(), erased), 500) << "the new iterations are seen in the window";
}

}  // namespace
