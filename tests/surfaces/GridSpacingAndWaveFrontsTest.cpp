// The Action submenu "GridSpacing" and "Show Parallel Surfaces" driven through
// the real menus, with the window's pixels read back; the focal surfaces and
// the borrowed state of the wave fronts.
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs/ActionMenu.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/ObjectDispatcher.h"
#include "render/PainterSort.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceNormals.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/Curvature.h"
#include "surfaces/SurfaceMenus.h"
#include "surfaces/SurfaceWaveFronts.h"
#include "toolbox/Memory.h"
#include "toolbox/Polling.h"

namespace {

// Pixels drawn in (nearly) black: the grid lines over the painted patches.
long DarkPixels(const gui::Snapshot& s) {
  // A pixel counts when its three 8-bit channels are all below 0x40: 0x3F3F3F does, 0x400000 does
  // not. The condition is added as 0 or 1.
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const gui::Colour c = s.At(x, y);
      n += ((c >> 16) & 0xFF) < 0x40 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40;
    }
  return n;
}

// The background colour is read from the pixel at (2, 2), so nothing may be drawn in that corner.
// A picture without any drawing gives 0.
long Ink(const gui::Snapshot& s) { return s.CountDifferent(s.At(2, 2), {0, 0, s.Width(), s.Height()}); }

// Stands in for the keyboard's modifier keys. A change here is seen only after RereadPolledInput.
std::uint32_t gModifiers = 0;
std::uint32_t HeldModifiers() { return gModifiers; }

// A clock that runs a tenth of a second per reading, so that the fixed
// pauses of the wave fronts pass at once.
std::uint64_t gClock = 0;
// The clock counts microseconds, so a pause of one second is over after ten readings without any
// real waiting.
std::uint64_t FastClock() { return gClock += 100000; }

class SurfacePeripheryMenus : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    gModifiers = 0;
    SetModifierSourceForTesting(&HeldModifiers);
    RereadPolledInput();
  }
  // The test hooks are removed whether or not a test installed them, since they are global and
  // would reach into the next test. The input is read again only after the modifier source is
  // gone, and an Escape that nobody consumed is dropped from the queue.
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    SetSurfaceWaveFrontFrameObserverForTesting(nullptr);
    MBFailAllocationsAfterForTesting(-1);
    RereadPolledInput();
    gui::DropQueuedInput();
    MenuChoiceTest::TearDown();
  }
  // Brings the Action menu in line with the current program state. The tests call it after a
  // change of state and before the next choice from that menu.
  static void Rebuild() { DoActionMenuUpdate2(1); }
  void ChooseTorus() {
    Choose(Torus, "Torus");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    Rebuild();
  }
};

// ---- Grid spacing --------------------------------------------------------------

TEST_F(SurfacePeripheryMenus, EverySixthGridlineDrawsFewerLinesOnTheSameGrid) {
  ChooseTorus();
  Choose(3401, "Show All Gridlines");
  const std::int32_t ures = UResolution, vres = VResolution;
  const long all = DarkPixels(PaneBelowMenuStrip());
  ASSERT_GT(all, 2000);
  FilmStripCreated = true;
  Rebuild();
  Choose(3404, "Show Every Sixth Gridline");
  EXPECT_EQ(ResolutionFactor, 6);
  // The nominal resolution counts the drawn intervals: n points have n - 1 intervals, and one in
  // six is kept. The surface itself stays at its full resolution.
  EXPECT_EQ(Nominal_UResolution, (ures - 1) / 6);
  EXPECT_EQ(Nominal_VResolution, (vres - 1) / 6);
  EXPECT_EQ(UResolution, ures);
  EXPECT_EQ(VResolution, vres);
  EXPECT_TRUE(WantsGridLines);
  EXPECT_FALSE(FilmStripCreated);
  const long sixth = DarkPixels(PaneBelowMenuStrip());
  // The bound is well above one sixth, because the number of dark pixels does not shrink in step
  // with the number of lines.
  EXPECT_LT(sixth, all * 2 / 3) << all;
  EXPECT_GT(sixth, 0);
  Rebuild();
  Choose(3401, "Show All Gridlines");
  EXPECT_EQ(DarkPixels(PaneBelowMenuStrip()), all);
}

// Omitting the second family as well is turned into "no grid lines": WantsGridLines goes off and
// both omit flags are cleared. The picture must then match the one from "Show No Gridlines" pixel
// count for pixel count.
TEST_F(SurfacePeripheryMenus, OmittingBothFamiliesEndsWithNoGridLines) {
  ChooseTorus();
  Choose(3401, "Show All Gridlines");
  const long all = DarkPixels(PaneBelowMenuStrip());
  Rebuild();
  Choose(3407, "Omit u-gridlines");
  EXPECT_TRUE(OmitUGridLines);
  EXPECT_TRUE(WantsGridLines);
  const long half = DarkPixels(PaneBelowMenuStrip());
  EXPECT_LT(half, all);
  Rebuild();
  Choose(3408, "Omit v-gridlines");
  EXPECT_FALSE(WantsGridLines);
  EXPECT_FALSE(OmitUGridLines);
  EXPECT_FALSE(OmitVGridLines);
  const long none = DarkPixels(PaneBelowMenuStrip());
  EXPECT_LT(none, half);
  FilmStripCreated = true;
  Rebuild();
  Choose(3401, "Show All Gridlines");
  Rebuild();
  Choose(3406, "Show No Gridlines");
  EXPECT_FALSE(WantsGridLines);
  EXPECT_FALSE(FilmStripCreated);
  EXPECT_EQ(DarkPixels(PaneBelowMenuStrip()), none);
  Rebuild();
  Choose(3401, "Show All Gridlines");
}

// Option alone stores the choice without a redraw, and adding Command brings the redraw back.
// Morphing also suppresses it, except for "Show No Gridlines", which redraws even then.
TEST_F(SurfacePeripheryMenus, OptionWithoutCommandAndMorphingSkipTheRedraw) {
  ChooseTorus();
  Choose(3401, "Show All Gridlines");
  const gui::Snapshot before = PaneBelowMenuStrip();
  struct Case {
    const char* name;
    std::uint32_t modifiers;
    bool morphing;
    std::int32_t id;
    const char* label;
    bool redrawn;
  } cases[] = {
      {"option", kMBOptionModifier, false, 3403, "Show Every Third Gridline", false},
      {"option, no lines", kMBOptionModifier, false, 3406, "Show No Gridlines", false},
      {"morphing", 0, true, 3405, "Show Every Twelfth Gridline", false},
      {"morphing, no lines", 0, true, 3406, "Show No Gridlines", true},
      {"option and command", kMBOptionModifier | kMBCommandModifier, false, 3402, "Show Alternate Gridlines", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    // Each case starts from the picture with all lines, drawn before the keys or the morphing flag
    // are set. Otherwise a case that skips its redraw would be compared with the picture left by
    // the case before.
    Choose(3401, "Show All Gridlines");
    gModifiers = c.modifiers;
    WantsMorphingWithBackground = c.morphing;
    RereadPolledInput();
    Rebuild();
    Choose(c.id, c.label);
    gModifiers = 0;
    WantsMorphingWithBackground = false;
    RereadPolledInput();
    // More than 500 differing pixels count as a redraw.
    EXPECT_EQ(CountDiffering(before, PaneBelowMenuStrip()) > 500, c.redrawn);
  }
  EXPECT_EQ(ResolutionFactor, 2);
}

TEST_F(SurfacePeripheryMenus, SixthGridlineOfFiftyFivePoints) {
  AnObjectExists = false;
  UResolution = 55;
  VResolution = 31;
  DoGridLineSpacingMenu2(3404);
  EXPECT_EQ(Nominal_UResolution, 9);
  EXPECT_EQ(Nominal_VResolution, 5);
  EXPECT_EQ(UResolution, 55);
  DoGridLineSpacingMenu2(3405);
  EXPECT_EQ(Nominal_UResolution, 4);
  AnObjectExists = true;
}

// ---- Wave fronts ------------------------------------------------------------------

struct FrameRecord {
  // The window is grabbed from poGOffsY downwards and the buffer from 0, so both pictures show the
  // same drawing area.
  std::string title;
  gui::Snapshot window, buffer;
};
std::vector<FrameRecord> gFrames;
// The number of frames after which RecordFrame queues an Escape.
std::int32_t gStopAfter = 4;
// First and last frame, counted from 0, to be drawn with Shift held. With -1 for both, no frame
// qualifies.
std::int32_t gShiftFrom = -1, gShiftTo = -1;
// Largest spread of the node distances from the origin in each frame.
std::vector<double> gRadiusSpread, gMeanRadius;
// Node (3, 4) in each frame.
std::vector<vector> gNode;
// Every node of the front of the latest frame.
std::vector<vector> gLastFront;

// The wave fronts call this after each frame, while MySurface still holds the front just drawn. It
// first records the pictures and the nodes and then sets up the input for the next frame.
void RecordFrame(std::int32_t k) {
  FrameRecord r;
  r.title = XGraphicsWindow->GetTitle().ToStdString();
  r.window = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  r.buffer = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  gFrames.push_back(r);
  double lo = 1e300, hi = -1e300, sum = 0;
  for (std::int16_t i = 1; i <= UResolution; ++i)
    for (std::int16_t j = 1; j <= VResolution; ++j) {
      const double n = Norm((*MySurface)(i, j));
      // A node that is not a number leaves lo and hi as they are, because its comparisons are
      // false, but it makes the sum and thus the mean NaN.
      lo = std::min(lo, n), hi = std::max(hi, n), sum += n;
    }
  gRadiusSpread.push_back(hi - lo);
  gMeanRadius.push_back(sum / (UResolution * VResolution));
  gNode.push_back((*MySurface)(3, 4));
  gLastFront.clear();
  for (std::int16_t i = 1; i <= UResolution; ++i)
    for (std::int16_t j = 1; j <= VResolution; ++j) gLastFront.push_back((*MySurface)(i, j));
  // The keys set now act on frame k + 1. With a range of 3 to 4, Shift goes down in the call for
  // frame 2 and comes up in the call for frame 4.
  gModifiers = (k + 1 >= gShiftFrom && k + 1 <= gShiftTo) ? kMBShiftModifier : 0;
  RereadPolledInput();
  // With gStopAfter = 4 the Escape is queued in the call for frame 3, so four frames are recorded.
  if (k + 1 == gStopAfter) gui::QueueEscape();
}

class SurfaceWaveFronts : public SurfacePeripheryMenus {
 protected:
  void SetUp() override {
    SurfacePeripheryMenus::SetUp();
    if (IsSkipped()) return;
    gFrames.clear();
    gRadiusSpread.clear();
    gMeanRadius.clear();
    gNode.clear();
    gStopAfter = 4;
    gShiftFrom = gShiftTo = -1;
    SetMicrosecondClockForTesting(&FastClock);
    SetSurfaceWaveFrontFrameObserverForTesting(&RecordFrame);
  }
  // A curvature colouring gives the surface its curvature data.
  void ColourByGaussCurvature() {
    // The final rebuild updates the Action menu, so that "Show Parallel Surfaces" can be chosen
    // next.
    Rebuild();
    Choose(3505, "Hue=Gauss Curvature");
    ASSERT_EQ(SurfaceColorationOption, 21);
    Rebuild();
  }
  void ShowParallelSurfaces() {
    Choose(kCmdActionShowParallelSurfaces, "Show Parallel Surfaces");
    // An Escape may still be waiting when the command returns, and it would reach whatever the
    // test does next.
    gui::DropQueuedInput();
  }
  // Copies the nodes with i in the outer loop and j in the inner one. gLastFront and the loops
  // that write a grid back use the same order, which has to stay the same in all of them.
  static std::vector<vector> Grid() {
    std::vector<vector> g;
    for (std::int16_t i = 1; i <= UResolution; ++i)
      for (std::int16_t j = 1; j <= VResolution; ++j) g.push_back((*MySurface)(i, j));
    return g;
  }
};

// Equal node by node; nodes that are not numbers count as equal.
bool SameGrid(const std::vector<vector>& a, const std::vector<vector>& b) {
  if (a.size() != b.size()) return false;
  // NaN never equals itself, so it needs its own test; without it a focal surface with undefined
  // points would differ from its own copy.
  auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
  for (std::size_t k = 0; k < a.size(); ++k)
    if (!same(a[k].X, b[k].X) || !same(a[k].Y, b[k].Y) || !same(a[k].Z, b[k].Z)) return false;
  return true;
}

// The fronts borrow the title, the display style, the draw order, the step and the grid. The test
// notes them before the run and checks that they come back when Escape ends it. The window is the
// exception: it keeps the last front until the next redraw.
TEST_F(SurfaceWaveFronts, TheTorusFrontsMoveUntilEscapeAndEverythingComesBack) {
  ChooseTorus();
  ColourByGaussCurvature();
  const std::string title = XGraphicsWindow->GetTitle().ToStdString();
  const gui::Snapshot start = PaneBelowMenuStrip();
  const std::vector<vector> grid = Grid();
  const std::int16_t style = DisplayStyle, order = DrawOrder;
  const double step = StepSize;
  FilmStripCreated = true;
  ShowParallelSurfaces();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(gFrames.size(), 4u) << "Escape stops the fronts";
  EXPECT_FALSE(FilmStripCreated);
  for (const FrameRecord& f : gFrames) EXPECT_EQ(f.title, title + " --- Press Shift to See FocalSet");
  EXPECT_GT(CountDiffering(gFrames[0].window, gFrames[3].window), 500) << "the fronts move";
  EXPECT_GT(Ink(gFrames[3].window), 2000);
  // The mean distance of the nodes changes by StepSize a frame.
  EXPECT_NEAR(std::fabs(gMeanRadius[3] - gMeanRadius[0]), 0, 3 * std::fabs(step) + 1e-9);
  // Four frames are three steps apart, which gives the upper bound above. The mean may change by
  // less than that, as some nodes of a torus move towards the origin while others move away from
  // it.
  EXPECT_GT(std::fabs(gMeanRadius[3] - gMeanRadius[0]), 0);

  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), title);
  EXPECT_EQ(DisplayStyle, style);
  EXPECT_EQ(DrawOrder, order);
  EXPECT_EQ(StepSize, step);
  EXPECT_TRUE(SameGrid(Grid(), grid));
  // The window shows the last front, the next redraw the starting torus.
  EXPECT_GT(CountDiffering(start, PaneBelowMenuStrip()), 500);
  DrawSelectedObject();
  gui::PumpEvents();
  EXPECT_LT(CountDiffering(start, PaneBelowMenuStrip()), 50);
}

// However early the Escape comes, the key that ends the fronts does not also
// stop the painting of the last front: the window shows that front painted
// whole, as the same grid is painted with no key pending.
TEST_F(SurfaceWaveFronts, AnEarlyEscapeStillLeavesTheLastFrontPaintedWhole) {
  ChooseTorus();
  ColourByGaussCurvature();
  const std::vector<vector> start = Grid();
  // Writes a saved grid back into MySurface, in the order in which Grid reads it. The size must
  // match the current resolutions.
  auto setGrid = [](const std::vector<vector>& g) {
    std::size_t k = 0;
    for (std::int16_t i = 1; i <= UResolution; ++i)
      for (std::int16_t j = 1; j <= VResolution; ++j) (*MySurface)(i, j) = g[k++];
  };
  for (std::int32_t stopAfter : {1, 2}) {
    SCOPED_TRACE(stopAfter);
    gFrames.clear();
    gStopAfter = stopAfter;
    ShowParallelSurfaces();
    ASSERT_EQ(gFrames.size(), static_cast<std::size_t>(stopAfter));
    const gui::Snapshot last = PaneBelowMenuStrip();
    ASSERT_TRUE(SameGrid(Grid(), start));
    // The last front is put back into the grid and painted with no key waiting, which gives the
    // picture that the window should have shown. The starting grid returns afterwards for the next
    // round.
    setGrid(gLastFront);
    DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution));
    gui::PumpEvents();
    const gui::Snapshot whole = PaneBelowMenuStrip();
    setGrid(start);
    // Without this bound two equally empty pictures would pass the comparison below.
    EXPECT_GT(Ink(whole), 20000);
    EXPECT_EQ(CountDiffering(last, whole), 0);
  }
}

TEST_F(SurfaceWaveFronts, ShiftShowsTheFocalSurfacesBehindTheFront) {
  ChooseTorus();
  ColourByGaussCurvature();
  // Fronts that hardly move keep the same ink from frame to frame.
  StepSize = 1e-4;
  // Frames 0 to 6 are drawn, and Shift covers frames 3 and 4. Frames 1 and 2 before it and 5 and 6
  // after it give the ink of the front alone.
  gStopAfter = 7;
  gShiftFrom = 3, gShiftTo = 4;
  ShowParallelSurfaces();
  ASSERT_EQ(gFrames.size(), 7u);
  std::vector<long> ink;
  for (const FrameRecord& f : gFrames) ink.push_back(Ink(f.buffer));
  // Frames 3 and 4 were drawn with Shift held; the others show the front alone.
  const long alone = std::max({ink[1], ink[2], ink[5], ink[6]});
  EXPECT_GT(ink[3], alone + 200);
  EXPECT_GT(ink[4], alone + 200);
  EXPECT_LT(ink[5], ink[4] - 200) << "releasing Shift shows the front alone";
}

TEST_F(SurfaceWaveFronts, TheFrontsOfASphereAreConcentricSpheres) {
  Choose(Ellipsoid, "Ellipsoid");
  AA = BB = CC = 1;
  // The parameters are assigned directly, so the expressions and references that depend on them
  // are updated before the grid is computed again.
  AdjustExpressionsToParameters();
  UpdateParameterReferences();
  RecreateMySurfaceArray();
  DrawSelectedObject();
  ColourByGaussCurvature();
  const double step = StepSize;
  ASSERT_NE(step, 0);
  gStopAfter = 5;
  ShowParallelSurfaces();
  ASSERT_EQ(gFrames.size(), 5u);
  // The first recorded front is already one step from the surface, so the starting radius lies one
  // step further back. With means 1 + s and 1 + 2s this gives r0 = 1.
  const double r0 = gMeanRadius[0] - (gMeanRadius[1] - gMeanRadius[0]);
  for (std::size_t k = 0; k < gFrames.size(); ++k) {
    EXPECT_LT(gRadiusSpread[k], 1e-6) << k;
    // Frame k lies k + 1 steps from the start. The absolute values let the fronts grow or shrink,
    // depending on the sign of the step.
    EXPECT_NEAR(std::fabs(gMeanRadius[k] - r0), (k + 1) * std::fabs(step), 1e-6) << k;
  }
  EXPECT_NEAR(r0, 1, 1e-6);
}

// Follows node (3, 4) over two frames. Its displacement along the unit normal is twice the step
// for the torus and minus twice the step for the cyclide. The reversal must not show in StepSize
// afterwards.
TEST_F(SurfaceWaveFronts, TheCyclidesFrontsRunTheOtherWayAndItsStepKeepsItsSign) {
  struct Case {
    std::int32_t id;
    const char* label;
    double direction;
  } cases[] = {{Torus, "Torus", 1}, {Cyclide, "Cyclide", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    gFrames.clear();
    gNode.clear();
    Choose(c.id, c.label);
    ColourByGaussCurvature();
    const double step = StepSize;
    ASSERT_NE(step, 0);
    const vector start = (*MySurface)(3, 4);
    gStopAfter = 2;
    ShowParallelSurfaces();
    ASSERT_EQ(gNode.size(), 2u);
    const vector normal = (*SurfaceNormalField)(3, 4);
    const vector moved = VectorDiffFcn(gNode[1], start);
    EXPECT_NEAR(DotProd(moved, normal), c.direction * 2 * step, 1e-9);
    // The length equals the normal component found above, so the node has moved along the normal
    // and not sideways.
    EXPECT_NEAR(Norm(moved), 2 * std::fabs(step), 1e-9);
    EXPECT_EQ(StepSize, step);
  }
}

// Two conditions are tried one at a time. First the curvature arrays are missing and the command
// comes from the menu; then the arrays exist but the original type is not parametric, and the
// function is called directly.
TEST_F(SurfaceWaveFronts, NothingHappensWithoutCurvatureDataOrForOtherSurfaces) {
  ChooseTorus();
  // White paint: the surface has no curvature data.
  Rebuild();
  Choose(3509, "White Paint");
  ASSERT_FALSE(CurvatureArraysAreCreated);
  const gui::Snapshot before = PaneBelowMenuStrip();
  const std::string title = XGraphicsWindow->GetTitle().ToStdString();
  Rebuild();
  ShowParallelSurfaces();
  EXPECT_TRUE(gFrames.empty());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(CountDiffering(before, PaneBelowMenuStrip()), 0);
  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), title);
  // A surface that is not parametric.
  ColourByGaussCurvature();
  TheOriginalSurfaceType = FromFundamentalFormsType;
  ShowWaveFrontEvolutionOfMySurface();
  TheOriginalSurfaceType = ParametricType;
  EXPECT_TRUE(gFrames.empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SurfaceWaveFronts, ShortMemoryIsToldOnceAndBorrowsNothing) {
  ChooseTorus();
  ColourByGaussCurvature();
  const std::string title = XGraphicsWindow->GetTitle().ToStdString();
  const std::int16_t style = DisplayStyle;
  const double step = StepSize;
  const std::vector<vector> grid = Grid();
  UserGivenLowMemoryWarning = false;
  // With 0 the very first allocation fails. The function runs twice, but UserGivenLowMemoryWarning
  // is set by the first call and keeps the second one quiet, so a single message is expected.
  MBFailAllocationsAfterForTesting(0);
  ShowWaveFrontEvolutionOfMySurface();
  ShowWaveFrontEvolutionOfMySurface();
  MBFailAllocationsAfterForTesting(-1);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Insufficient memory available to show wave-front evolution."}));
  EXPECT_TRUE(UserGivenLowMemoryWarning);
  EXPECT_TRUE(gFrames.empty());
  EXPECT_EQ(DisplayStyle, style);
  EXPECT_EQ(StepSize, step);
  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), title);
  EXPECT_TRUE(SameGrid(Grid(), grid));
  // The flag is cleared again, or a later shortage would go unreported.
  UserGivenLowMemoryWarning = false;
}

TEST_F(SurfaceWaveFronts, TheTorusFocalSurfacesAreItsCoreCircleAndItsAxis) {
  ChooseTorus();
  // Equal BB and CC make the tube round, so one focal surface shrinks to the circle of radius AA
  // in the plane Z = 0 and the other to the axis.
  CC = BB;
  // Both flags are cleared so that the grid and its curvature are computed anew for the changed
  // parameter.
  MySurfaceIsValid = CurvatureArraysAreCreated = false;
  DrawSelectedObject();
  ColourByGaussCurvature();
  GetSurfaceNormalField();
  const std::vector<vector> grid = Grid();
  std::vector<vector> first, second;
  long onCircle = 0, onAxis = 0, far = 0;
  for (std::int16_t i = 1; i <= UResolution; ++i)
    for (std::int16_t j = 1; j <= VResolution; ++j) {
      const vector f1 = FocalPoint1(i, j), f2 = FocalPoint2(i, j);
      first.push_back(f1);
      second.push_back(f2);
      int circle = 0, axis = 0;
      for (const vector& f : {f1, f2}) {
        // Where the normal runs parallel to the axis, the second focal point moves off to
        // infinity. Such points count as axis points.
        if (!std::isfinite(Norm(f)) || Norm(f) > 100) {
          ++far;
          ++axis;
          continue;
        }
        circle += std::fabs(f.Z) < 1e-3 && std::fabs(std::hypot(f.X, f.Y) - AA) < 1e-3;
        axis += std::hypot(f.X, f.Y) < 1e-3;
      }
      // The test does not fix which of the two functions yields the circle, and it may change from
      // node to node. It only asks that each node give one point of each sort.
      EXPECT_TRUE(circle == 1 && axis == 1) << i << "," << j;
      onCircle += circle;
      onAxis += axis;
    }
  EXPECT_EQ(onCircle, UResolution * VResolution);
  // Keeps the far points below a quarter of the axis points, so that most of them were really
  // measured against the axis.
  EXPECT_LT(far, onAxis / 4);
  // The drawing leaves the focal surface in the grid, far points and all.
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  DrawFirstFocalSurface();
  EXPECT_TRUE(SameGrid(Grid(), first));
  std::size_t n = 0;
  // Drawing the first focal surface has overwritten the grid, so the torus is put back before the
  // second is drawn from it.
  for (std::int16_t i = 1; i <= UResolution; ++i)
    for (std::int16_t j = 1; j <= VResolution; ++j) (*MySurface)(i, j) = grid[n++];
  DrawSecondFocalSurface();
  EXPECT_TRUE(SameGrid(Grid(), second));
  EXPECT_GT(Ink(PaneBelowMenuStrip()), 50);
  std::size_t k = 0;
  for (std::int16_t i = 1; i <= UResolution; ++i)
    for (std::int16_t j = 1; j <= VResolution; ++j) (*MySurface)(i, j) = grid[k++];
  DrawSelectedObject();
}

}  // namespace
