// The walk over a parametric surface, driven by a scripted pointer: the
// button, Shift and the pointer's place come from the modifier and pointer
// seams, the time from a fake clock. The walk's pictures are read back from
// the graphics window, during a blink and after the release.
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointWaitInput.h"
#include "surfaces/SurfaceWalk.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// ---- The script --------------------------------------------------------------
// Frames of 100 ms of fake time; the clock moves 10 ms per reading. Every
// poll within a frame sees its pointer, button and Shift. A frame may ask for
// a picture of the window: it is taken at the first clock reading of the
// frame, which during the walk happens while a blink shows its decoration
// (drawn for the pointer of the frame before).
struct Frame {
  int h, v;
  bool button;
  bool shift = false;
  gui::Snapshot* grab = nullptr;
  bool escape = false;  // Escape is pressed as the frame begins
};
std::vector<Frame> gScript;
std::uint64_t gNow = 0;
std::size_t gEntered = 0;
std::int32_t gMostDotSizeSeen = 0;
constexpr std::uint64_t kFrame = 100000;

gui::Snapshot Pane() {
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
}

const Frame* Current() {
  const std::size_t k = gNow / kFrame;
  return k < gScript.size() ? &gScript[k] : nullptr;
}

std::uint64_t FakeClock() {
  gNow += 10000;
  gMostDotSizeSeen = std::max(gMostDotSizeSeen, DotSize);
  const std::size_t k = gNow / kFrame;
  while (gEntered <= k && gEntered < gScript.size()) {
    const Frame& f = gScript[gEntered++];
    if (f.grab != nullptr) *f.grab = Pane();
    if (f.escape) gui::QueueEscape();
  }
  return gNow;
}

std::uint32_t ScriptedModifiers() {
  const Frame* f = Current();
  if (f == nullptr) return 0;
  return (f->button ? kMBButtonModifier : 0u) | (f->shift ? kMBShiftModifier : 0u);
}

void ScriptedPointer(Point& where) {
  const Frame* f = Current();
  if (f == nullptr && !gScript.empty()) f = &gScript.back();
  where = f == nullptr ? Point{} : Point{static_cast<int16_t>(f->v), static_cast<int16_t>(f->h)};
}

void RunScript(std::vector<Frame> frames) {
  gScript = std::move(frames);
  gNow = 0;
  gEntered = 0;
  gMostDotSizeSeen = 0;
  RereadPolledInput();
}

// Pixel of a surface point in the pane.
struct Pixel {
  int h, v;
};
Pixel PixelOf(const vector& p) {
  const Point2D c = ImagePlaneCoordOf(p);
  return {R(c.X), D(c.Y)};
}
Pixel Between(Pixel a, Pixel b) { return {(a.h + b.h) / 2, (a.v + b.v) / 2}; }

bool Near(const gui::Snapshot& s, Pixel p, int r, gui::Colour c) {
  for (int y = p.v - r; y <= p.v + r; ++y)
    for (int x = p.h - r; x <= p.h + r; ++x)
      if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) == c) return true;
  return false;
}

long CountOf(const gui::Snapshot& s, gui::PixelBox box, gui::Colour c) {
  long n = 0;
  for (int y = std::max(0, box.Top); y < std::min(s.Height(), box.Bottom); ++y)
    for (int x = std::max(0, box.Left); x < std::min(s.Width(), box.Right); ++x) n += s.At(x, y) == c;
  return n;
}

gui::PixelBox BoxOfDifferences(const gui::Snapshot& a, const gui::Snapshot& b) {
  gui::PixelBox box{a.Width(), a.Height(), 0, 0};
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y)) {
        box.Left = std::min(box.Left, x), box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1), box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box;
}

class SurfaceWalk : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    RunScript({});
    SetModifierSourceForTesting(&ScriptedModifiers);
    SetPointerSourceForTesting(&ScriptedPointer);
    SetMicrosecondClockForTesting(&FakeClock);
    // The first key sent in a process comes after a map notice, whose
    // handling repaints the window: that happens here, not after a walk.
    gui::QueueEscape();
    gui::DropQueuedInput();
    gui::PumpEvents();
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    SetMicrosecondClockForTesting(nullptr);
    gui::DropQueuedInput();
    MenuChoiceTest::TearDown();
  }
  // The torus in patches without grid lines, black on white, so that the
  // black decorations stand out from the painted surface.
  void ChooseTorus() {
    Choose(Torus, "Torus");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    TheBackground = 0;
    DotSize = 1;
    WantsGridLines = false;
    DrawSelectedObject();
    gui::PumpEvents();
  }
  static int Left() { return ScreenWidth - 150; }
  static int Top() { return ScreenHeight - 150; }
  // A pointer place of the square that picks node (i, j).
  static int HFor(int i) { return Left() + (150 * i + UResolution / 2) / UResolution; }
  static int VFor(int j) { return Top() + (150 * j + VResolution / 2) / VResolution; }
  // Walks directly from node (1, 1); the last node is returned.
  static std::pair<int, int> Walk(std::int32_t cmd, std::vector<Frame> frames) {
    RunScript(std::move(frames));
    std::int32_t I = 1, J = 1;
    double u = UMin, v = VMin;
    WalkTheSurface(cmd, 1, I, J, u, v);
    gui::PumpEvents();
    return {I, J};
  }
  // Three frames held at one place, the third one grabbed.
  static void Hold(std::vector<Frame>& frames, int h, int v, gui::Snapshot* grab = nullptr, bool shift = false) {
    frames.push_back({h, v, true, shift});
    frames.push_back({h, v, true, shift});
    frames.push_back({h, v, true, shift, grab});
  }
};

TEST_F(SurfaceWalk, TheCrossFollowsTheMouseThroughTheActionMenuAndThePictureComesBack) {
  ChooseTorus();
  const gui::Snapshot before = Pane();
  gui::Snapshot atCorner, inMiddle;
  std::vector<Frame> frames;
  Hold(frames, Left(), Top(), &atCorner);
  Hold(frames, Left() + 75, Top() + 75, &inMiddle);
  frames.push_back({Left() + 75, Top() + 75, false});
  RunScript(frames);
  Choose(kCmdActionWalkTheSurface, "Walk The Surface");
  ASSERT_GE(gEntered, frames.size()) << "the walk ended before the script";
  ASSERT_GT(atCorner.Width(), 0);
  ASSERT_GT(inMiddle.Width(), 0);

  // During the walk: the 10 x 10 grid of 15-pixel cells in the corner.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(atCorner.At(ScreenWidth - 15 * k, Top() + 7), gui::kBlack) << k;
    EXPECT_EQ(atCorner.At(Left() + 7, ScreenHeight - 15 * k), gui::kBlack) << k;
    EXPECT_NE(atCorner.At(ScreenWidth - 15 * k + 7, Top() + 7), gui::kBlack) << k;
  }
  // The cross at (1, 1) reaches half way to (2, 1) and (1, 2); in the middle
  // of the square it sits at the middle node.
  auto expectCross = [&before](const gui::Snapshot& s, int i, int j, const char* where) {
    const Pixel p = PixelOf((*MySurface)(i, j));
    for (const Pixel q : {Between(p, PixelOf((*MySurface)(i + 1, j))), Between(p, PixelOf((*MySurface)(i, j + 1)))}) {
      ASSERT_FALSE(Near(before, q, 0, gui::kBlack)) << where;
      EXPECT_TRUE(Near(s, q, 1, gui::kBlack)) << where << " " << q.h << "," << q.v;
    }
  };
  expectCross(atCorner, 1, 1, "corner");
  const int mi = MyRound(75.0 * UResolution / 150), mj = MyRound(75.0 * VResolution / 150);
  expectCross(inMiddle, mi, mj, "middle");
  const Pixel cornerArm = Between(PixelOf((*MySurface)(1, 1)), PixelOf((*MySurface)(2, 1)));
  EXPECT_FALSE(Near(inMiddle, cornerArm, 0, gui::kBlack)) << "the cross at (1, 1) blinked away";

  // After the release the picture from before the walk is back.
  EXPECT_EQ(CountDiffering(before, Pane()), 0);
  EXPECT_TRUE(WantsRelevantText);
  EXPECT_EQ(DotSize, 1);
}

// The wait for the press that starts the walk ends on Escape, Delete,
// Control-period or a click on the menu bar, with the picture as it was and
// the click left queued for the bar, and takes a click in the pane shorter
// than a poll. Should the wait miss them, the script presses the button
// after a while, and the row fails on that.
TEST_F(SurfaceWalk, TheWaitForThePressEndsOnAStopOrTakesAQuickClick) {
  ChooseTorus();
  const gui::Snapshot before = Pane();
  constexpr std::size_t kFallback = 20;
  for (const gui::PointWaitInput& row : gui::kPointWaitInputs) {
    SCOPED_TRACE(row.what);
    std::vector<Frame> frames(kFallback, Frame{Left() + 75, Top() + 75, false});
    Hold(frames, Left() + 75, Top() + 75);
    frames.push_back({Left() + 75, Top() + 75, false});
    const gui::MenuBarPresses bar(gui::GraphicsWindowDrawable());
    ASSERT_TRUE(gui::QueuePointWaitInput(gui::GraphicsWindowDrawable(), row));
    RunScript(frames);
    Choose(kCmdActionMoveGeodesicSprayWithMouse, "Move Geodesic Spray with Mouse");
    EXPECT_LT(gEntered, kFallback) << "the wait ended only on the script's press";
    if (gui::PointWaitInputStops(row)) {
      EXPECT_EQ(CountDiffering(before, Pane()), 0) << "the picture as it was";
      if (row.onMenuBar) {
        EXPECT_EQ(bar.Count(), 1) << "the click stays queued for the menu bar, which gets it";
      }
    } else {
      EXPECT_FALSE(gui::ClickPressQueued()) << "the click's press is taken";
    }
    gui::DropQueuedInput();
    DrawSelectedObject();
    gui::PumpEvents();
  }
}

TEST_F(SurfaceWalk, PlacesInTheSquarePickGridNodesAndPlacesOutsideKeepTheLast) {
  ChooseTorus();
  ASSERT_GT(UResolution, 12);
  ASSERT_GT(VResolution, 12);
  const int U = UResolution, V = VResolution;
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> places;
    int i, j;
  } cases[] = {
      {"top-left corner", {{Left(), Top()}}, 1, 1},
      // Pressed in the square, the button held on beyond the pane.
      {"bottom-right corner", {{Left(), Top()}, {ScreenWidth, ScreenHeight}}, U, V},
      {"last pixel of the square", {{ScreenWidth - 1, ScreenHeight - 1}}, MyRound(149.0 * U / 150), MyRound(149.0 * V / 150)},
      {"beyond the bottom right", {{Left(), Top()}, {ScreenWidth + 30, ScreenHeight + 40}}, U, V},
      {"node (3, 12)", {{HFor(3), VFor(12)}}, 3, 12},
      {"then left of the square", {{HFor(3), VFor(12)}, {Left() - 30, VFor(12)}}, 3, 12},
      {"then above the square", {{HFor(5), VFor(7)}, {HFor(9), Top() - 1}}, 5, 7},
      {"pressed outside only", {{Left() - 1, ScreenHeight - 10}}, 1, 1},
  };
  for (const Case& c : cases) {
    std::vector<Frame> frames;
    for (const auto& [h, v] : c.places) Hold(frames, h, v);
    const auto [i, j] = Walk(kCmdActionWalkTheSurface, frames);
    EXPECT_EQ(i, c.i) << c.name;
    EXPECT_EQ(j, c.j) << c.name;
  }
}

TEST_F(SurfaceWalk, TheMouseMarkIsAPlusInsideTheSquareAndADiamondOutside) {
  ChooseTorus();
  const gui::Snapshot before = Pane();
  const Pixel out{40, ScreenHeight - 40};
  ASSERT_EQ(CountOf(before, {out.h - 8, out.v - 8, out.h + 8, out.v + 8}, before.At(2, 2)), 256)
      << "the outside place is blank";
  const Pixel in{Left() + 52, Top() + 52};  // inside a cell, off the grid lines
  gui::Snapshot inside, outside;
  std::vector<Frame> frames;
  Hold(frames, in.h, in.v, &inside);
  Hold(frames, out.h, out.v, &outside);
  Walk(kCmdActionWalkTheSurface, frames);
  // The pen is DotSize + 1 = 2 wide: the plus covers its centre and reaches
  // 4 pixels out, the diamond passes round the centre through (h - 2, v + 2).
  EXPECT_EQ(inside.At(in.h, in.v), gui::kBlack);
  EXPECT_EQ(inside.At(in.h + 3, in.v), gui::kBlack);
  EXPECT_EQ(inside.At(in.h, in.v - 4), gui::kBlack);
  EXPECT_NE(inside.At(in.h - 2, in.v + 2), gui::kBlack);
  EXPECT_NE(outside.At(out.h, out.v), gui::kBlack);
  EXPECT_EQ(outside.At(out.h - 2, out.v + 2), gui::kBlack);
  EXPECT_EQ(outside.At(out.h + 2, out.v - 2), gui::kBlack);
}

TEST_F(SurfaceWalk, ADigitKeyDrawsTheBlinkWithThatPenAndDotSizeIsKept) {
  ChooseTorus();
  const int h = HFor(6), v = VFor(6);
  const Pixel node = PixelOf((*MySurface)(6, 6));
  const gui::PixelBox around{node.h - 40, node.v - 40, node.h + 40, node.v + 40};
  gui::Snapshot plain, thick;
  std::vector<Frame> frames;
  Hold(frames, h, v, &plain);
  Walk(kCmdActionWalkTheSurface, frames);
  EXPECT_EQ(gMostDotSizeSeen, 1);
  frames.clear();
  Hold(frames, h, v, &thick);
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), '5', 0));
  gdk_display_sync(gdk_display_get_default());
  Walk(kCmdActionWalkTheSurface, frames);
  EXPECT_EQ(gMostDotSizeSeen, 5);
  EXPECT_EQ(DotSize, 1);
  const long thin = CountOf(plain, around, gui::kBlack), wide = CountOf(thick, around, gui::kBlack);
  EXPECT_GT(thin, 10);
  EXPECT_GT(wide, 2 * thin);
}

TEST_F(SurfaceWalk, EscapeKeepsTheDecorationAndShiftLabelsTheNode) {
  ChooseTorus();
  const gui::Snapshot before = Pane();
  const Pixel node = PixelOf((*MySurface)(3, 12));
  auto walkKept = [&](bool shift) {
    DrawSelectedObject();
    gui::PumpEvents();
    // Escape pressed while the button is held, once the walk runs.
    std::vector<Frame> frames;
    Hold(frames, HFor(3), VFor(12), nullptr, shift);
    frames[1].escape = true;
    const auto [i, j] = Walk(kCmdActionWalkTheSurface, frames);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(j, 12);
    gui::DropQueuedInput();
    return Pane();
  };
  const gui::Snapshot kept = walkKept(false);
  // The cross and the square stay on the screen.
  EXPECT_TRUE(Near(kept, Between(node, PixelOf((*MySurface)(4, 12))), 1, gui::kBlack));
  EXPECT_FALSE(Near(before, Between(node, PixelOf((*MySurface)(4, 12))), 0, gui::kBlack));
  EXPECT_EQ(kept.At(ScreenWidth - 15, Top() + 7), gui::kBlack);
  EXPECT_NE(before.At(ScreenWidth - 15, Top() + 7), kept.At(ScreenWidth - 15, Top() + 7));

  const gui::Snapshot labelled = walkKept(true);
  // The label "(  3, 12)" is written from the node to the right.
  const gui::PixelBox text = BoxOfDifferences(kept, labelled);
  ASSERT_FALSE(text.Empty());
  const int width = XGraphicsWindow->XStringWidth("(  3, 12)");
  ASSERT_GT(width - XGraphicsWindow->XStringWidth("(3,12)"), 6);
  EXPECT_NEAR(text.Left, node.h, 3);
  EXPECT_NEAR(text.Right, node.h + width, 3);
  EXPECT_LE(text.Bottom, node.v + 5);
  EXPECT_GE(text.Top, node.v - 16);
}

TEST_F(SurfaceWalk, TheCurvatureAndGeodesicDecorationsAreDrawnAtTheNode) {
  ChooseTorus();
  // The principal frames read the curvature fields, which the curvature
  // coloration fills.
  SurfaceColorationOption = GaussianCurvatureColorationOption;
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  DrawSelectedObject();
  gui::PumpEvents();
  const gui::Snapshot before = Pane();
  const int i = 10, j = 20;
  const Pixel node = PixelOf((*MySurface)(i, j));
  struct Case {
    std::int32_t cmd;
    const char* label;
    long inked;
    gui::Snapshot kept;
  } cases[] = {
      {kCmdActionMovePrincipalCurvatureCircles, "Move Principal Curvature Circles", 0, {}},
      {kCmdActionMoveNormalCurvatureCrossCap, "Move Normal Curvature Cross-Cap", 0, {}},
      {kCmdActionMoveGeodesicSprayWithMouse, "Move Geodesic Spray with Mouse", 0, {}},
  };
  const gui::PixelBox awayFromSquare{0, 0, Left() - 1, Top() - 30};
  for (Case& c : cases) {
    DrawSelectedObject();
    DoActionMenuUpdate2(1);
    gui::PumpEvents();
    // Escape pressed during the walk keeps the decoration.
    std::vector<Frame> frames;
    Hold(frames, HFor(i), VFor(j));
    frames[1].escape = true;
    frames.push_back({HFor(i), VFor(j), false});
    RunScript(frames);
    Choose(c.cmd, c.label);
    ASSERT_GE(gEntered, frames.size()) << c.label;
    gui::DropQueuedInput();
    c.kept = Pane();
    EXPECT_TRUE(Near(c.kept, node, 2, gui::kBlack)) << c.label;
    c.inked = CountOf(c.kept, awayFromSquare, gui::kBlack) - CountOf(before, awayFromSquare, gui::kBlack);
    EXPECT_GT(c.inked, 30) << c.label;
  }
  // The cross-cap adds the normal sections between the two principal circles.
  EXPECT_GT(cases[1].inked, cases[0].inked + 30);
  EXPECT_GT(CountDiffering(cases[0].kept, cases[2].kept), 30);
}

TEST_F(SurfaceWalk, OnAWeierstrassSurfaceTheCrossFollowsTheRealPartsOfTheComplexGrid) {
  Choose(Costa, "Costa");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(TheSurfaceType, WeierstrassType);
  TheBackground = 0;
  DotSize = 1;
  WantsGridLines = false;
  DrawSelectedObject();
  gui::PumpEvents();
  const gui::Snapshot before = Pane();
  const int i = std::max(2, UResolution / 2), j = std::max(2, VResolution / 2);
  const vector p = RealPartOfComplexVector((*MyComplex3DGrid)(i, j));
  const vector q = RealPartOfComplexVector((*MyComplex3DGrid)(i + 1, j));
  EXPECT_EQ(WalkedSurfacePoint(i, j), p);
  // Escape pressed during the walk keeps the cross.
  std::vector<Frame> frames;
  Hold(frames, HFor(i), VFor(j));
  frames[1].escape = true;
  const auto [wi, wj] = Walk(kCmdActionWalkTheSurface, frames);
  ASSERT_EQ(wi, i);
  ASSERT_EQ(wj, j);
  const Pixel arm = Between(PixelOf(p), PixelOf(q));
  EXPECT_FALSE(Near(before, arm, 0, gui::kBlack));
  EXPECT_TRUE(Near(Pane(), arm, 1, gui::kBlack));
}

}  // namespace
