// Space curves end to end, as a new user reaches them: Category > Space
// Curves, then an item of the Space Curves menu, through the program's real
// GTK+ menu items; the graphics pane is read back.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "render/SegmentStore.h"
#include "shell/GraphicsWindow.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/FilmStrips.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/StopKeys.h"
#include "support/VirtualTime.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"

namespace {

constexpr int kStrip = 32;  // the top strip the menu bar may cover

class SpaceCurveMenu : public MenuChoiceTest {
 protected:
  void TearDown() override {
    TheBackground = WhiteBackground;
    WantsAnaglyphStereo = false;
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
  static gui::Colour Background() { return TheBackground == 0 ? gui::kWhite : gui::kBlack; }
  static long Ink(const gui::Snapshot& s) { return s.CountDifferent(Background(), {0, 0, s.Width(), s.Height()}); }
  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  // Pane position (before rounding) of a point of space.
  static void PixelOf(const vector& p, double& x, double& y) {
    const Point2D c = ImagePlaneCoordOf(p);
    x = OX + Graphic_Scale * c.X;
    y = OY - Graphic_Scale * c.Y - kStrip;
  }
  static bool InkWithin(const gui::Snapshot& s, double x, double y, int r) {
    const int h = static_cast<int>(std::lround(x)), v = static_cast<int>(std::lround(y));
    for (int j = v - r; j <= v + r; ++j)
      for (int i = h - r; i <= h + r; ++i)
        if (i >= 0 && j >= 0 && i < s.Width() && j < s.Height() && s.At(i, j) != Background()) return true;
    return false;
  }
};

struct Crossing {
  double x, y;             // pane position
  double nx, ny, fx, fy;   // unit directions of the near and the far strand
};

// Crossings of the projected curve: chords that are not neighbours along the
// curve and cross at a clear angle, with a clear depth difference.
std::vector<Crossing> CrossingsOf(const SpaceCurve& c, int T, void (*pixelOf)(const vector&, double&, double&)) {
  std::vector<double> x(T + 1), y(T + 1);
  for (int i = 1; i <= T; ++i) pixelOf(c[i], x[i], y[i]);
  std::vector<Crossing> found;
  for (int i = 1; i < T; ++i)
    for (int j = i + 5; j < T; ++j) {
      if (i == 1 && j >= T - 5) continue;
      const double ax = x[i + 1] - x[i], ay = y[i + 1] - y[i], bx = x[j + 1] - x[j], by = y[j + 1] - y[j];
      const double den = ax * by - ay * bx;
      if (den == 0) continue;
      const double s = ((x[j] - x[i]) * by - (y[j] - y[i]) * bx) / den;
      const double u = ((x[j] - x[i]) * ay - (y[j] - y[i]) * ax) / den;
      if (s < 0 || s >= 1 || u < 0 || u >= 1) continue;
      const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
      if (std::fabs(den) / (la * lb) < 0.5) continue;  // shallower than 30 degrees
      const vector pi = ConvexCombination(1 - s, c[i], c[i + 1]), pj = ConvexCombination(1 - u, c[j], c[j + 1]);
      const double hi = DotProd(ViewDirection, pi), hj = DotProd(ViewDirection, pj);
      if (std::fabs(hi - hj) < 0.2) continue;
      Crossing k{x[i] + s * ax, y[i] + s * ay, ax / la, ay / la, bx / lb, by / lb};
      if (hj < hi) {
        std::swap(k.nx, k.fx);
        std::swap(k.ny, k.fy);
      }
      found.push_back(k);
    }
  // Only crossings of two strands: none other within 8 pixels.
  std::vector<Crossing> isolated;
  for (const Crossing& k : found) {
    int near = 0;
    for (const Crossing& m : found) near += std::hypot(m.x - k.x, m.y - k.y) < 8;
    if (near == 1) isolated.push_back(k);
  }
  return isolated;
}

TEST_F(SpaceCurveMenu, CinquefoilKnotShowsAStrandWithGapsAtItsCrossings) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheSpaceCurve, CinquefoilKnot);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Cinquefoil Knot");
  ASSERT_TRUE(MyCurveIsValid);
  ASSERT_EQ(TResolution, 900);

  const gui::Snapshot s = Pane();
  // The strand: ink at (or next to) the samples that fall well inside the pane.
  const SpaceCurve& c = *MySpaceCurve;
  int inside = 0, inked = 0;
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (int i = 1; i <= TResolution; i += 5) {
    double x, y;
    PixelOf(c[i], x, y);
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    if (x < 5 || y < 5 || x > s.Width() - 5 || y > s.Height() - 5) continue;
    ++inside;
    inked += InkWithin(s, x, y, 2);
  }
  EXPECT_GT(inside, 150);
  EXPECT_GE(inked, inside * 9 / 10) << inked << " of " << inside;
  // Outside the knot's box the pane shows the background.
  const long all = Ink(s);
  long inBox = 0;
  for (int y = std::max(0, int(minY) - 6); y < std::min(s.Height(), int(maxY) + 7); ++y)
    for (int x = std::max(0, int(minX) - 6); x < std::min(s.Width(), int(maxX) + 7); ++x)
      inBox += s.At(x, y) != Background();
  EXPECT_GT(all, 1000);
  EXPECT_EQ(all, inBox) << "ink outside the knot";

  // At every crossing the near strand runs through, the far one is cut.
  const std::vector<Crossing> crossings = CrossingsOf(c, TResolution, PixelOf);
  ASSERT_GE(crossings.size(), 5u);
  for (const Crossing& k : crossings) {
    int nearInked = 0, farClear = 0;
    for (double d = -4; d <= 4; d += 0.5) {
      nearInked += InkWithin(s, k.x + d * k.nx, k.y + d * k.ny, 1);
      farClear += !InkWithin(s, k.x + d * k.fx, k.y + d * k.fy, 0);
    }
    EXPECT_EQ(nearInked, 17) << "near strand broken at " << k.x << ", " << k.y;
    EXPECT_GE(farClear, 2) << "far strand not cut at " << k.x << ", " << k.y;
  }

  // The same item again gives the same pixels; an expose restores them.
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  const gui::Snapshot again = Pane();
  EXPECT_EQ(Differing(s, again), 0);
  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, OX - 150, XGraphicsWindow->poGOffsY + OY - 100, 300,
                       200);
  EXPECT_EQ(Differing(s, Pane()), 0);
}

TEST_F(SpaceCurveMenu, TheSolidBodyReplacesTheKnotsStrand) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  ASSERT_GT(Ink(Pane()), 1000);
  // Where the knot was drawn (its samples are about to be replaced).
  std::vector<std::pair<double, double>> knot;
  for (int i = 1; i <= TResolution; i += 11) {
    double x, y;
    PixelOf((*MySpaceCurve)[i], x, y);
    if (x > 5 && y > 5 && x < ScreenWidth - 5 && y < ScreenHeight - kStrip - 5) knot.emplace_back(x, y);
  }
  ASSERT_GT(knot.size(), 50u);
  // Escape ends the alternating display at once.
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0));
  gdk_display_sync(gdk_display_get_default());
  Choose(SolidBody, "Solid Body (Eulers Polhode)");
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Solid Body (Eulers Polhode)");
  EXPECT_TRUE(MyCurveIsValid);
  // The polhode is drawn, but not the knot's strand.
  const gui::Snapshot s = Pane();
  EXPECT_GT(Ink(s), 1000);
  std::size_t inked = 0;
  for (const auto& [x, y] : knot) inked += InkWithin(s, x, y, 1);
  EXPECT_LT(inked, knot.size() * 3 / 4);
}

// The input of a stopped film-strip command, read anew at every poll of a
// stepping clock; from the 20000th poll on the button goes down and up every
// 100 polls (the clicks end a run the stop did not end, and the playback
// loop of one that recorded every frame), so that nothing waits forever.
long gPolls = 0;
std::uint64_t gPollNow = 0;
std::uint64_t SteppingPollClock() { return gPollNow += kInputPollInterval; }
std::uint32_t LateClicks() {
  ++gPolls;
  return gPolls >= 20000 && (gPolls / 100) % 2 == 0 ? kMBButtonModifier : 0;
}

// The solid body's morphs and rotation stopped by a key queued before them:
// the pane left is the polhodes' whole still picture of the state left (the
// one the body's own drawing leaves when Escape ends its blinking), not a
// cleared pane.
TEST_F(SpaceCurveMenu, AStoppedMorphOrRotationOfTheSolidBodyLeavesItsWholePicture) {
  struct Command {
    std::int32_t id;
    const char* label;
  };
  const Command commands[] = {{kCmdAnimateMorph, "Morph"},
                              {kCmdAnimateCyclicMorph, "Cyclic Morph"},
                              {1818, "Clip Plane Morph"},
                              {1806, "Rotate"}};
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  // Every stop key once, the commands taken in turn.
  for (std::size_t k = 0; k < std::size(gui::kEveryStopKey); ++k) {
    const Command& c = commands[k % std::size(commands)];
    const gui::StopKey& key = gui::kEveryStopKey[k];
    SCOPED_TRACE(std::string(c.label) + ", stopped by " + key.what);
    // The body chosen anew; Escape ends its blinking polhodes, which leave
    // their first view.
    gui::DropQueuedInput();
    gui::QueueEscape();
    Choose(SolidBody, "Solid Body (Eulers Polhode)");
    gui::PumpEvents();
    gui::DropQueuedInput();
    const gui::Snapshot whole = Pane();
    ASSERT_GT(Ink(whole), 1000) << "the body's own picture";
    ASSERT_TRUE(gui::QueueStopKey(key));
    {
      gui::VirtualTime time(1000);
      SetPollClockForTesting(&SteppingPollClock);
      SetModifierSourceForTesting(&LateClicks);
      gPolls = 0;
      Choose(c.id, c.label);
      SetModifierSourceForTesting(nullptr);
      SetPollClockForTesting(nullptr);
    }
    gui::PumpEvents();
    gui::DropQueuedInput();
    EXPECT_LT(gPolls, 20000) << "the stop did not end the command";
    const gui::Snapshot left = Pane();
    EXPECT_GT(left.DistinctColours(), 1) << "a blank pane";
    // Escape keeps the parameters of the frame reached; the other keys give
    // back those from before the command, and with them its first picture.
    if (key.keyval != GDK_Escape) EXPECT_EQ(Differing(left, whole), 0) << "not the body's whole picture";
    // The state the command left drawn whole again (Escape ends the blinking).
    gui::QueueEscape();
    DrawSelectedObject();
    gui::PumpEvents();
    gui::DropQueuedInput();
    EXPECT_EQ(Differing(left, Pane()), 0) << "not the whole picture of the state left";
  }
}

}  // namespace

namespace {

// Every closed-form curve of the menu draws through its item: no message,
// a valid curve, ink at its samples and the same picture in the update buffer.
TEST_F(SpaceCurveMenu, EveryClosedFormCurveDrawsThroughItsItem) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  const int ids[] = {Helix,      TorusKnot,           Genus2Knot,         TrefoilKnot, FigureEightKnot,
                     Morph3PrimeKnots, GrannyKnot,    SquareKnot,         LissajousSpaceCurve,
                     ConstCurvatureOnCylinder,        Viviani_Parametric, Spherical_Cycloid,
                     Spherical_Lemniscate, Loxodrome,
                     // and the curves integrated from their curvature and torsion
                     ConstantCurvature, ConstantTorsion, ConstCurvatureBrannic, ConstCurvatureOnTorus};
  for (int id : ids) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    gui::PumpEvents();
    EXPECT_TRUE(Messages().empty()) << id << ": " << (Messages().empty() ? "" : Messages().front());
    Messages().clear();
    EXPECT_EQ(TheSpaceCurve, id);
    EXPECT_TRUE(MyCurveIsValid) << id;
    const gui::Snapshot s = Pane();
    const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth, ScreenHeight - kStrip);
    EXPECT_EQ(Differing(s, saved), 0) << id;
    const long ink = Ink(s);
    EXPECT_GT(ink, 300) << id;
    EXPECT_LT(ink, s.Width() * s.Height() / 3) << id;
    // Outside anaglyph the ink lies on the samples.
    if (WantsAnaglyphStereo) continue;
    int inside = 0, inked = 0;
    for (int i = 1; i <= TResolution; i += 7) {
      double x, y;
      PixelOf((*MySpaceCurve)[i], x, y);
      if (!InFrontOfClipPlane((*MySpaceCurve)[i]) || x < 5 || y < 5 || x > s.Width() - 5 || y > s.Height() - 5)
        continue;
      ++inside;
      inked += InkWithin(s, x, y, 2);
    }
    EXPECT_GT(inside, 10) << id;
    EXPECT_GE(inked, inside * 9 / 10) << id << ": " << inked << " of " << inside;
  }
}

}  // namespace

namespace {

// The drawing entries after "Cinquefoil Knot": the still picture's frame
// mark, the flags a create leaves or clears, the mouse-rotation picture from
// the arrays as they are, and the film-strip frame in the update buffer.
TEST_F(SpaceCurveMenu, DrawingEntriesKeepTheirState) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  const gui::Snapshot still = Pane();

  // A parametric curve leaves the tube flags and the category alone.
  WantsTubeDisplay = true;
  WantsTangentDevelopableDisplay = true;
  TheCategory = SurfaceCategory;
  CreateSpaceCurve();
  EXPECT_TRUE(WantsTubeDisplay);
  EXPECT_TRUE(WantsTangentDevelopableDisplay);
  EXPECT_EQ(TheCategory, SurfaceCategory);
  TheCategory = SpaceCurveCategory;
  WantsTubeDisplay = false;
  WantsTangentDevelopableDisplay = false;

  // The mouse-rotation mode draws the arrays as they are and saves nothing.
  const gui::Snapshot savedBefore =
      gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth, ScreenHeight - kStrip);
  const std::uint64_t evaluations = XYZCoordEvaluations;
  MyCurveIsValid = false;
  SetScaling(0.3);
  gui::PumpEvents();  // pending exposes would repaint the saved picture
  VirtualSphereMode = true;
  CreateSpaceCurve();
  VirtualSphereMode = false;
  XGPort->XFlushPendingDrawing();  // the rotation loop shows its pictures as it goes
  gdk_display_sync(gdk_display_get_default());
  EXPECT_EQ(XYZCoordEvaluations, evaluations);
  const gui::Snapshot small = Pane();
  EXPECT_GT(Ink(small), 500);
  EXPECT_GT(Differing(small, still), 500);
  EXPECT_EQ(Differing(savedBefore,
                      gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth, ScreenHeight - kStrip)),
            0);

  // A film-strip frame: the update buffer, from the arrays as they are.
  DrawTheSpaceCurveOffscreen(1);
  gui::PumpEvents();
  EXPECT_EQ(XYZCoordEvaluations, evaluations);
  const gui::Snapshot frame = gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth, ScreenHeight - kStrip);
  EXPECT_EQ(Differing(frame, small), 0);
  EXPECT_EQ(Differing(Pane(), small), 0);
  // With the Frenet decoration the frame shows no curve of its own.
  TheSpaceCurveDeco = 13;
  DrawTheSpaceCurveOffscreen(1);
  TheSpaceCurveDeco = 0;
  gui::PumpEvents();
  EXPECT_EQ(Ink(gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth, ScreenHeight - kStrip)), 0);

  // The braid list: flags cleared, category set, the braid of entry gg drawn.
  TheSpaceCurveType = BraidType;
  WantsTubeDisplay = true;
  TheCategory = SurfaceCategory;
  CreateSpaceCurve();
  EXPECT_FALSE(WantsTubeDisplay);
  EXPECT_EQ(TheCategory, SpaceCurveCategory);
  EXPECT_GT(NumberOfSegmentsToSort, 0);
  EXPECT_GT(Ink(Pane()), 0);
  TheSpaceCurveType = ParametricSpaceCurveType;
}

// A helix with aa = cc = 0 has no finite points: it draws nothing and
// nothing breaks.
TEST_F(SpaceCurveMenu, AHelixWithoutFinitePointsDrawsNothing) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  TheSpaceCurve = Helix;
  AA = 0, CC = 0, BB = 1, EE = 1, TMin = 0, TMax = 27, TResolution = 300;
  MyCurveIsValid = false;
  CreateSpaceCurve();
  gui::PumpEvents();
  EXPECT_TRUE(MyCurveIsValid);
  EXPECT_EQ(Ink(Pane()), 0);
}

// Animate > "bb Keeps SymLines Colinear" (also the Autoevolute's "ee" item,
// the same command) shows the symmetry lines in its frames and hides them
// again after the morph: the still picture it leaves when stopped is the
// curve as its own drawing shows it then.
TEST_F(SpaceCurveMenu, SymLinesColinearStoppedLeavesTheCurveItsDrawingShows) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  for (const int id : {ConstantCurvature, ConstCurvatureBrannic}) {
    SCOPED_TRACE(id);
    GtkWidget* object = gui::MenuItemWidget(id);
    ASSERT_NE(object, nullptr);
    gtk_menu_item_activate(GTK_MENU_ITEM(object));
    gui::PumpEvents();
    ASSERT_FALSE(WantsSymmetryElements);
    GtkWidget* item = gui::MenuItemWidget(1838);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(gtk_widget_is_sensitive(item));
    gui::QueueEscape();
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    gui::PumpEvents();
    gui::DropQueuedInput();
    Messages().clear();
    EXPECT_FALSE(WantsSymmetryElements) << "the symmetry lines stay on after the morph";
    const gui::Snapshot left = Pane();
    DrawSelectedObject();
    gui::PumpEvents();
    EXPECT_EQ(Differing(left, Pane()), 0) << "the stopped morph left another picture than the curve's drawing";
  }
}

// Animate > "aa bb Keep Curves Closed" (also the Autoevolute's "aa ee" item,
// the same command) on an autoevolute that does not close, shown as a tube
// whose drawing Escape stopped, with Escape queued: the command says so and
// morphs nothing, and the picture it leaves is the curve's own drawing of the
// state it leaves (it used to set dd to 0, and bb to a trial value of its
// closing search, under the part of the tube drawn before the stop).
TEST_F(SpaceCurveMenu, AutoevoluteNotClosedKeepsItsPicture) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  GtkWidget* object = gui::MenuItemWidget(ConstCurvatureBrannic);
  ASSERT_NE(object, nullptr);
  gtk_menu_item_activate(GTK_MENU_ITEM(object));
  gui::PumpEvents();
  // aa as the user may type it: a curve that does not close, dd = 1.
  AA = AA0 = AA1 = 0.6;
  MyCurveIsValid = false;
  DrawSelectedObject();
  gui::PumpEvents();
  ASSERT_EQ(DD, 1.0);
  // Shown as a tube, its drawing stopped by Escape: a part of the tube.
  GtkWidget* tube = gui::MenuItemWidget(kCmdActionShowAsTube);
  ASSERT_NE(tube, nullptr);
  gui::QueueEscape();
  gtk_menu_item_activate(GTK_MENU_ITEM(tube));
  gui::PumpEvents();
  gui::DropQueuedInput();
  ASSERT_TRUE(WantsTubeDisplay);
  GtkWidget* item = gui::MenuItemWidget(1837);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(gtk_widget_is_sensitive(item));
  Messages().clear();
  gui::QueueEscape();
  gtk_menu_item_activate(GTK_MENU_ITEM(item));
  gui::PumpEvents();
  gui::DropQueuedInput();
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(), "Start From A Closed Curve");
  Messages().clear();
  EXPECT_EQ(DD, 1.0) << "the command set dd, which it did not morph";
  EXPECT_EQ(AA, 0.6) << "the command left aa at another value";
  const gui::Snapshot left = Pane();
  DrawSelectedObject();
  gui::PumpEvents();
  EXPECT_EQ(Differing(left, Pane()), 0) << "the command left another picture than the curve's drawing";
}

}  // namespace
