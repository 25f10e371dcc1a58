// The braid list, the implicit space curves and the solid body as a new
// user reaches them: Category > Space Curves, then the item, through the
// program's real GTK+ menu items; the graphics pane is read back.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/Projection.h"
#include "render/SurfaceDrawingDriver.h"
#include "shell/ScreenBuffers.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "surfaces/ImplicitCurves.h"
#include "spacecurves/SpaceCurveServices.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"

namespace {

constexpr int kStrip = 32;  // the top strip the menu bar may cover
constexpr double kPi = 3.1415926535898;

class SpaceCurveObjectsPictures : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    WantsAnaglyphStereo = false;
    TheBackground = WhiteBackground;
    Choose(kCmdCategorySpaceCurves, "Space Curves");
    Messages().clear();
  }
  void TearDown() override {
    TheBackground = WhiteBackground;
    WantsAnaglyphStereo = false;
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
  static gui::Snapshot UpdateBuffer() {
    return gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth, ScreenHeight - kStrip);
  }
  static gui::Colour Background() { return TheBackground == 0 ? gui::kWhite : gui::kBlack; }
  static long Ink(const gui::Snapshot& s) { return s.CountDifferent(Background(), {0, 0, s.Width(), s.Height()}); }
  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  static void PixelOf(const vector& p, int& x, int& y) {
    const Point2D c = ImagePlaneCoordOf(p);
    x = static_cast<int>(std::lround(OX + Graphic_Scale * c.X));
    y = static_cast<int>(std::lround(OY - Graphic_Scale * c.Y - kStrip));
  }
  static bool Inked(const gui::Snapshot& s, const vector& p, int r) {
    int h, v;
    PixelOf(p, h, v);
    for (int j = v - r; j <= v + r; ++j)
      for (int i = h - r; i <= h + r; ++i)
        if (i >= 0 && j >= 0 && i < s.Width() && j < s.Height() && s.At(i, j) != Background()) return true;
    return false;
  }
};

// Planar strand J at angle t, and a crossing strand at the fraction s of its
// sector moving from circle a to circle b with the bump sign sig.
vector PlanarStrand(int j, double t) {
  const double r = 1.5 * std::pow(0.8, j);
  return vector{r * std::cos(t), r * std::sin(t), 0};
}
vector CrossingStrand(int a, int b, double t, double s, double sig) {
  const double fr = std::pow(std::cos(s * kPi / 2), 2);
  vector p = ConvexCombination(fr, PlanarStrand(a, t), PlanarStrand(b, t));
  p.Z = sig * 16 * std::pow(s * (1 - s), 4);
  return p;
}

TEST_F(SpaceCurveObjectsPictures, BraidListDrawsAClosedBraidWithGapsAtItsCrossings) {
  Choose(Braids, "Corvane Braid List");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // The menu's entry 7, "-122-1-12": six crossings of three strands, planar.
  ASSERT_EQ(MyRound(GG), 7);
  ASSERT_TRUE(WantsPlanarBraid);
  ASSERT_EQ(BraidCrossings, 6);
  ASSERT_EQ(BraidStrands, 3);
  const gui::Snapshot pane = Pane();
  EXPECT_GT(Ink(pane), 2000);
  EXPECT_EQ(Differing(pane, UpdateBuffer()), 0);
  // Closed: every strand is inked all round, in each sector where it does
  // not cross (strand 3 is free in the sectors of generator 1, and so on).
  const double sector = 2 * kPi / 6;
  int checked = 0;
  for (int I = 0; I < 6; ++I) {
    const int cp1 = std::abs(CrossPosition[I + 1]);
    for (int J = 1; J <= 3; ++J) {
      if (J == cp1 || J == cp1 + 1) continue;
      for (int k = 1; k < 8; ++k) {
        EXPECT_TRUE(Inked(pane, PlanarStrand(J, (I + k / 8.0) * sector), 3)) << I << " " << J << " " << k;
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 6 * 7);
  // Gaps: each strand is drawn as an outlined band. Near a crossing the
  // middle of the strand that passes nearer the eye (bump z > 0) stays clear,
  // while the outline of that strand cuts across the middle of the other.
  for (int I = 0; I < 6; ++I) {
    const int g = CrossPosition[I + 1];
    const int cp1 = std::abs(g), cp2 = cp1 + 1;
    const double sig = g > 0 ? 1 : -1;
    int overInk = 0, underInk = 0;
    for (int k = -8; k <= 8; ++k) {
      const double s = 0.5 + k / 100.0;
      const double t = (I + s) * sector;
      int h, v;
      PixelOf(CrossingStrand(cp1, cp2, t, s, sig), h, v);
      (sig > 0 ? overInk : underInk) += pane.At(h, v) != Background();
      PixelOf(CrossingStrand(cp2, cp1, t, s, -sig), h, v);
      (sig > 0 ? underInk : overInk) += pane.At(h, v) != Background();
    }
    EXPECT_EQ(overInk, 0) << "crossing " << I;
    EXPECT_GE(underInk, 2) << "crossing " << I;
  }
  // Through each crossing both strands are drawn, the strand from circle
  // CP1 to circle CP2 as well as its partner.
  for (int I = 0; I < 6; ++I) {
    const int g = CrossPosition[I + 1];
    const int cp1 = std::abs(g), cp2 = cp1 + 1;
    const double sig = g > 0 ? 1 : -1;
    for (int k = 0; k <= 20; ++k) {
      const double s = k / 20.0;
      const double t = (I + s) * sector;
      EXPECT_TRUE(Inked(pane, CrossingStrand(cp1, cp2, t, s, sig), 3)) << I << " " << k;
      EXPECT_TRUE(Inked(pane, CrossingStrand(cp2, cp1, t, s, -sig), 3)) << I << " " << k;
    }
  }
  // The cylinder layout (the Action menu's switch) draws the same word on
  // circles stacked at heights 0 .. 1.
  WantsPlanarBraid = false;
  CreateSpaceCurve();
  gui::PumpEvents();
  const gui::Snapshot cylinder = Pane();
  EXPECT_GT(Ink(cylinder), 2000);
  EXPECT_GT(Differing(cylinder, pane), 1000);
  for (int k = 0; k < 8; ++k) {
    const double t = (3 + k / 8.0) * sector;  // generator -1: strand 3 is free
    EXPECT_TRUE(Inked(cylinder, vector{std::cos(t), std::sin(t), 1}, 3)) << k;
  }
}

// Viviani's curve (cylinder and sphere) and the curve of two cylinders,
// traced as intersections of implicit surfaces: ink on the traced points,
// which lie on both surfaces; a second draw does not trace again and gives
// the same picture.
TEST_F(SpaceCurveObjectsPictures, ImplicitPairsAreTracedAndDrawn) {
  struct Case {
    int id;
    const char* label;
  };
  for (const Case& c : {Case{Viviani_Implicit, "Viviani (implicit)"}, Case{TwoCylinders, "Two Cylinders"}}) {
    SCOPED_TRACE(c.label);
    Choose(c.id, c.label);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(ImplicitSpaceCurveIsValid);
    ASSERT_NE(TheCurve3D, nullptr);
    ASSERT_GT(NumVert3D, 20);
    EXPECT_EQ(CurrentDisplayedFrame, -2);
    if (c.id == TwoCylinders) { EXPECT_DOUBLE_EQ(CC, 0.5); }  // the second axis's height, written back
    const gui::Snapshot pane = Pane();
    EXPECT_GT(Ink(pane), 500);
    EXPECT_EQ(Differing(pane, UpdateBuffer()), 0);
    int inked = 0;
    for (int i = 0; i < NumVert3D; ++i) {
      const vector p{TheCurve3D[i].Place[0], TheCurve3D[i].Place[1], TheCurve3D[i].Place[2]};
      EXPECT_NEAR(ImplicitSpaceCurveFunction1(p.X, p.Y, p.Z), FF, 0.05) << i;
      EXPECT_NEAR(ImplicitSpaceCurveFunction2(p.X, p.Y, p.Z), GG, 0.05) << i;
      inked += Inked(pane, p, 2);
    }
    EXPECT_GT(inked, NumVert3D * 9 / 10);
    const int vertices = NumVert3D;
    DrawImplicitSpaceCurve();
    gui::PumpEvents();
    EXPECT_EQ(NumVert3D, vertices);
    EXPECT_EQ(Differing(Pane(), pane), 0);
    Messages().clear();
  }
}

// The polhode of the rigid box with its momentum curve; an Escape queued
// before the choice ends the alternating display at once, and the update
// buffer keeps the first picture.
TEST_F(SpaceCurveObjectsPictures, SolidBodyDrawsThePolhodeAndTheMomentumCurve) {
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0));
  gdk_display_sync(gdk_display_get_default());
  Choose(SolidBody, "Solid Body (Eulers Polhode)");
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  Messages().clear();
  ASSERT_TRUE(MyCurveIsValid);
  EXPECT_GT(NumberOfPointsInStoredSurface3, 1440);
  const gui::Snapshot pane = Pane();
  EXPECT_GT(Ink(pane), 1000);
  EXPECT_EQ(Differing(pane, UpdateBuffer()), 0);
  int polhode = 0, momentum = 0, checked = 0;
  for (int i = 1; i <= TResolution; i += 7) {
    polhode += Inked(pane, (*MySpaceCurve)[i], 2);
    momentum += Inked(pane, (*MomentumCurve)[i], 2);
    ++checked;
  }
  // Where the two curves pass behind each other, the nearer one's collar
  // hides a few samples.
  EXPECT_GT(polhode, checked * 3 / 4);
  EXPECT_GT(momentum, checked * 3 / 4);
}

// The alternating display under a fake clock of three ticks a read. At the
// abort polls, well inside a phase, the pane shows the first picture for the
// first 250 ticks of every 500 and the second for the others; an Escape
// during a second phase ends the loop, and the first picture is put back.
namespace blink {
std::uint64_t gMicroseconds = 0;
std::uint64_t Clock() { return gMicroseconds += 50000; }
// The polls' reading of the input ages as the program's time runs.
std::uint64_t PollClock() { return gMicroseconds; }
std::vector<std::pair<int, gui::Snapshot>> gSeen;
int gLastSeen = -1000;
bool gEscapeSent = false;
std::uint32_t Watch() {
  if (StartTime == INT32_MAX) return 0;  // the loop has not started
  const int elapsed = CurrentTime - StartTime;
  const int inPhase = elapsed % 250;
  if (inPhase >= 60 && inPhase <= 190 && elapsed - gLastSeen >= 100 && gSeen.size() < 16) {
    gSeen.emplace_back(elapsed, gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip,
                                          ScreenWidth, ScreenHeight - kStrip));
    gLastSeen = elapsed;
  }
  if (elapsed > 1250 && elapsed % 500 > 300 && !gEscapeSent) {
    gEscapeSent = SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0);
    gdk_display_sync(gdk_display_get_default());
  }
  return 0;
}
}  // namespace blink

TEST_F(SpaceCurveObjectsPictures, SolidBodyAlternatesItsPicturesEvery250Ticks) {
  blink::gMicroseconds = 0;
  blink::gSeen.clear();
  blink::gLastSeen = -1000;
  blink::gEscapeSent = false;
  StartTime = INT32_MAX;
  SetMicrosecondClockForTesting(&blink::Clock);
  SetPollClockForTesting(&blink::PollClock);
  SetModifierSourceForTesting(&blink::Watch);
  RereadPolledInput();
  Choose(SolidBody, "Solid Body (Eulers Polhode)");
  SetModifierSourceForTesting(nullptr);
  SetMicrosecondClockForTesting(nullptr);
  SetPollClockForTesting(nullptr);
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
  Messages().clear();
  ASSERT_TRUE(blink::gEscapeSent);
  ASSERT_GE(blink::gSeen.size(), 5u);
  const gui::Snapshot* first = nullptr;
  const gui::Snapshot* second = nullptr;
  int firsts = 0, seconds = 0;
  for (const auto& [elapsed, pane] : blink::gSeen) {
    const bool isSecond = elapsed % 500 > 250;
    const gui::Snapshot*& ref = isSecond ? second : first;
    (isSecond ? seconds : firsts) += 1;
    if (ref == nullptr)
      ref = &pane;
    else
      EXPECT_EQ(Differing(*ref, pane), 0) << "at tick " << elapsed;
  }
  EXPECT_GE(firsts, 2);
  EXPECT_GE(seconds, 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_GT(Ink(*first), 1000);
  EXPECT_GT(Ink(*second), 1000);
  EXPECT_GT(Differing(*first, *second), 1000);
  // Ended in a second phase: the first picture is back, also in the buffer.
  // The item's axes are drawn once more over it when the loop has ended.
  const gui::Snapshot after = Pane();
  EXPECT_LT(Differing(after, *first), 400);
  EXPECT_GT(Differing(after, *second), 10000);
  EXPECT_EQ(Differing(UpdateBuffer(), after), 0);
}

// The helix prepared as a tube the way the Action command does it: a painted
// surface with many shades; a second grid preparation recomputes nothing.
TEST_F(SpaceCurveObjectsPictures, HelixAsATubeIsAPaintedSurface) {
  Choose(Helix, "Helix");
  Messages().clear();
  ASSERT_TRUE(MyCurveIsValid);
  WantsTubeDisplay = true;
  WantsTangentDevelopableDisplay = false;
  WantsStripDisplay = false;
  II = 0.3;
  PrepareToDrawTube();
  EXPECT_EQ(TheSurface, TubeSurface);
  EXPECT_EQ(TheSurfaceType, TubeType);
  EXPECT_EQ(VMin, TMin);
  EXPECT_EQ(VMax, TMax);
  TheCategory = SurfaceCategory;
  MySurfaceIsValid = false;
  PrepareMyTubeArray();
  ClearGraphicsScreen();
  DrawSurface();
  gui::PumpEvents();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_TRUE(MySurfaceIsValid);
  ASSERT_NE(MyTubeArray, nullptr);
  const gui::Snapshot pane = Pane();
  EXPECT_GT(Ink(pane), 5000);
  EXPECT_GT(pane.DistinctColours(), 20);
  // The grid's nodes lie at the tube radius from the curve's samples.
  const vector& p = (*MyTubeArray)(1, 10);
  EXPECT_NEAR(Distance3D(p, (*MySpaceCurve)[10]), II, 1e-6);
  const vector kept = (*MyTubeArray)(2, 20);
  (*MyTubeArray)(2, 20) = vector{9, 9, 9};
  PrepareMyTubeArray();
  EXPECT_TRUE((*MyTubeArray)(2, 20) == (vector{9, 9, 9}));
  (*MyTubeArray)(2, 20) = kept;
  WantsTubeDisplay = false;
  TheCategory = SpaceCurveCategory;
}

}  // namespace
