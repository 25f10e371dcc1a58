// The cubic curves, the implicit curves and the user curve forms in the
// running program under the virtual X server, chosen through the real Plane
// Curves and Animate menus: their defaults, the demonstrations' frames, the
// Escape key ending them, and the colour morph of the elliptic cubic.
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/UserCurveButtons.h"
#include "shell/InputWindows.h"
#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/CubicCurves.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurveMenu.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/MouseDrag.h"
#include "support/PointerInput.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"

namespace {

constexpr gui::Colour kBlue = 0x0000FF, kRed = 0xFF0000, kMagenta = 0xFF00FF;

// A clock that runs 100 ms per reading from the real time on: the
// demonstrations' pauses end at once, their frames and polls are unchanged.
std::uint64_t gNow = 0;
std::uint64_t FastClock() { return gNow += 100000; }

class CubicCurveMenus : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    TheBackground = WhiteBackground;
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  }
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    DropQueuedInput();
    MenuChoiceTest::TearDown();
  }
  static void UseFastClock() {
    gNow = MBMicroseconds();
    SetMicrosecondClockForTesting(&FastClock);
  }
  // An Escape press waiting in the queue, as when the user pressed it.
  static void QueueEscape() {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), 0xff1b /* Escape */, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }
  static void DropQueuedInput() {
    gdk_display_sync(gdk_display_get_default());
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  static gui::Snapshot UpdateBuffer() {
    return gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  }
  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  static bool Near(const gui::Snapshot& s, int h, int v, int r, gui::Colour c) {
    for (int y = v - r; y <= v + r; ++y)
      for (int x = h - r; x <= h + r; ++x)
        if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) == c) return true;
    return false;
  }
  static long Count(const gui::Snapshot& s, gui::Colour c) {
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == c;
    return n;
  }
  // Pixels that are neither white nor black nor grey.
  static long Coloured(const gui::Snapshot& s) {
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        const gui::Colour c = s.At(x, y);
        n += !((c >> 16) == ((c >> 8) & 0xFF) && ((c >> 8) & 0xFF) == (c & 0xFF));
      }
    return n;
  }
  static bool Inside(int h, int v) { return h > 4 && v > 36 && h < ScreenWidth - 4 && v < ScreenHeight - 4; }
  static void MarkScreen() {
    SetGWorldOnScreenWorld();
    XGPort->XSetForeColor(RGBColor{0, 0, 0});
    XGPort->XPaintRect(Rect{100, 100, 110, 110});
  }
};

// ---- Defaults of the implicit curves ----

TEST_F(CubicCurveMenus, ImplicitCurveDefaults) {
  struct Case {
    int id;
    const char* label;
    int scale;
    double xMin, xMax, yMin, yMax;
    bool axes;
  };
  const Case cases[] = {
      {2534, "Implicit Cubic Rational Graph", 30, -14, 14, -9, 9, true},
      {2535, "Implicit Elliptic Cubic", 55, -8, 8, -8, 8, true},
      {2539, "Implicit Cassinian Oval", 180, -2, 2, -1.5, 1.5, true},
      {2540, "Implicit Tacnodal Quartic", 180, -2, 2, -1.5, 1.5, true},
      {2541, "(y^2 -x^3)^2 - (x^5) y = ff", 500, -2, 2, -1.5, 1.5, true},
  };
  UseFastClock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QueueEscape();
    Choose(c.id, c.label);
    DropQueuedInput();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(ThePlaneCurve, c.id);
    EXPECT_EQ(ThePlaneCurveType, ImplicitPlaneCurveType);
    EXPECT_TRUE(CantDoWaveFronts);
    EXPECT_TRUE(CantDoGeneralizedCycloids);
    EXPECT_EQ(DrawingMicrosecondDelay, 50000);
    EXPECT_EQ(Graphic_Scale, c.scale);
    EXPECT_DOUBLE_EQ(MinStep, 1.0 / c.scale);
    EXPECT_EQ(XMin, c.xMin);
    EXPECT_EQ(XMax, c.xMax);
    EXPECT_EQ(YMin, c.yMin);
    EXPECT_EQ(YMax, c.yMax);
    EXPECT_EQ(VisibleAxes, c.axes);
    EXPECT_TRUE(AnObjectExists);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), c.label);
  }
  // The last one's own values, and those of the others that no item shows.
  EXPECT_EQ(FF, 0.00215);
  EXPECT_EQ(FF0, 0.00001);
  EXPECT_EQ(FF1, 0.004);
  EXPECT_EQ(MorphingStripLength, 20);

  SetPlaneCurveDefaults(2542, Str255("Oka"));
  EXPECT_EQ(ThePlaneCurve, 2542);
  EXPECT_FALSE(VisibleAxes);
  EXPECT_EQ(Graphic_Scale, 6000);
  EXPECT_EQ(YMax, 0.01);
  EXPECT_EQ(FF0, -0.00001);
  EXPECT_EQ(MorphingStripLength, 16);
}

TEST_F(CubicCurveMenus, ImplicitCurvesOwnParameters) {
  UseFastClock();
  QueueEscape();
  Choose(2534, "Implicit Cubic Rational Graph");
  DropQueuedInput();
  EXPECT_EQ(AA, 0.35);
  EXPECT_EQ(FF, 0.0);
  EXPECT_EQ(AA0, 0.35);
  EXPECT_EQ(FF0, -5.0);
  EXPECT_EQ(FF1, 5.0);
  EXPECT_FALSE(TheObjectIsUndeformable);

  SetPlaneCurveDefaults(2539, Str255("Implicit Cassinian Oval"));
  EXPECT_EQ(BB, 1.0005);
  EXPECT_EQ(BB0, 0.2);  // through the lemniscate at bb = aa = 1
  EXPECT_EQ(BB1, 1.7);
  EXPECT_EQ(AA0, 1.0);
  EXPECT_EQ(MorphingStripLength, 31);
  EXPECT_EQ(DotSize, 2);

  SetPlaneCurveDefaults(2535, Str255("Implicit Elliptic Cubic"));
  EXPECT_EQ(AA, 2.0);
  EXPECT_EQ(BB, -6.0);
  EXPECT_EQ(CC, -1.0);
  EXPECT_EQ(HH, 30.0);
  EXPECT_EQ(AA0, 1.5);
  EXPECT_EQ(AA1, 2.5);
  EXPECT_EQ(FF0, -7.0);
  EXPECT_EQ(FF1, 9.0);
  EXPECT_EQ(TResolution, 400);
  EXPECT_EQ(TMin, -8.0);
  EXPECT_EQ(TMax, 8.0);
  EXPECT_EQ(AA_String, Str255("2.0"));
}

// ---- The user curve forms ----

// The formula dialog opens after the defaults; the tests write what it
// would: the typed formula and the confirmed object flag.
TEST_F(CubicCurveMenus, UserFormsKeepTheTypedFormulaWhenChosenAgain) {
  SavedAnObjectExists = false;
  Choose(2546, "User(Graph)...");
  EXPECT_EQ(ThePlaneCurve, UserParametricPlaneCurve);
  EXPECT_EQ(UserPlaneCurveType, GraphUserPlaneCurveType);
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(UserXString, Str255("t"));
  EXPECT_EQ(UserYString, Str255("bb*exp(-aa*sin(t)^2)"));
  EXPECT_EQ(Graphic_Scale, 130);
  EXPECT_EQ(TResolution, 300);
  EXPECT_EQ(TMin, -3.1415926535898);
  EXPECT_EQ(XMax, 3.0);
  EXPECT_TRUE(WantsParametrizationByArclength);
  EXPECT_EQ(AA, 4.0);
  EXPECT_EQ(GG1, 256.0);

  UserYString = "sin(3*t)*aa";  // typed and confirmed
  AA = 0.5;
  TMin = -1;
  SavedAnObjectExists = true;
  Choose(2546, "User(Graph)...");
  EXPECT_EQ(UserYString, Str255("sin(3*t)*aa"));
  EXPECT_EQ(AA, 0.5);
  EXPECT_EQ(TMin, -1.0);
  EXPECT_TRUE(AnObjectExists);

  // Another form starts from its own defaults.
  Choose(2544, "User (Parametric---Cart.)...");
  EXPECT_EQ(UserPlaneCurveType, CartesianUserPlaneCurveType);
  EXPECT_EQ(UserYString, Str255("(t-aa)*(t-bb)*(t-cc)*(t-dd)/4"));
  EXPECT_EQ(TResolution, 500);
  EXPECT_EQ(AA, -1.0);
  EXPECT_EQ(CC, 1.7);
  EXPECT_EQ(CC1, 1.0);
  EXPECT_FALSE(AnObjectExists);
  Choose(2545, "User (Parametric---Polar)...");
  EXPECT_EQ(UserXString, Str255("bb*sin(aa*t)"));
  EXPECT_EQ(UserYString, Str255("t"));
  EXPECT_EQ(UserPlaneCurveType, PolarUserPlaneCurveType);
  EXPECT_EQ(TResolution, 250);
  EXPECT_EQ(TMax, 6.283);
  EXPECT_EQ(BB, 3.0);
  EXPECT_EQ(ThePlaneCurve, UserParametricPlaneCurve);
  EXPECT_FALSE(AnObjectExists);
  SavedAnObjectExists = false;
}

TEST_F(CubicCurveMenus, ImplicitAndCurvatureUserForms) {
  SavedAnObjectExists = false;
  Choose(2548, "User (Curvature)...");
  EXPECT_EQ(ThePlaneCurve, UserCurvaturePlaneCurve);
  EXPECT_FALSE(AnObjectExists);  // until the dialog confirms the curve
  EXPECT_FALSE(CantDoWaveFronts);
  EXPECT_FALSE(CantDoGeneralizedCycloids);
  EXPECT_EQ(UserXString, Str255("bb*(cc + cos(aa*t))"));
  EXPECT_EQ(UserPlaneCurveType, 0);
  EXPECT_EQ(TResolution, 280);
  EXPECT_EQ(Graphic_Scale, 160);
  EXPECT_EQ(BB0, 0.5);
  EXPECT_FALSE(WantsParametrizationByArclength);

  Choose(2547, "User (Implicit)...");
  EXPECT_EQ(ThePlaneCurve, UserImplicitPlaneCurve);
  EXPECT_EQ(ThePlaneCurveType, ImplicitPlaneCurveType);
  EXPECT_FALSE(AnObjectExists);
  EXPECT_TRUE(CantDoWaveFronts);
  EXPECT_TRUE(CantDoGeneralizedCycloids);
  EXPECT_EQ(UserXString, Str255("y*y *sin(y-1)- x*x*sin(1 -x)*sin(x+1)"));
  EXPECT_EQ(Graphic_Scale, 32);
  EXPECT_EQ(XMin, -16.0);
  EXPECT_EQ(YMax, 12.0);
  EXPECT_EQ(FF0, -0.185025);
  EXPECT_EQ(FF1, 0.037025);
  EXPECT_EQ(MorphingStripLength, 13);
  EXPECT_EQ(DrawingMicrosecondDelay, 50000);

  // Chosen again: only the last step, with the dialog's flag.
  UserXString = "x*x + y*y - 1";
  CantDoWaveFronts = false;
  SavedAnObjectExists = true;
  Choose(2547, "User (Implicit)...");
  EXPECT_EQ(UserXString, Str255("x*x + y*y - 1"));
  EXPECT_TRUE(AnObjectExists);
  EXPECT_TRUE(CantDoWaveFronts);
  SavedAnObjectExists = false;
}

// The cartesian and graph forms clear the screen only when they start from
// their defaults; the polar form never does.
TEST_F(CubicCurveMenus, UserFormsClearTheScreenOnlyWhenNotKept) {
  struct Case {
    int current, chosen;
    const char* label;
    bool markStays;
  };
  // The formula dialog each item opens shows away from the marked pixel.
  ASSERT_NE(XExpressionWindow, nullptr);
  XExpressionWindow->MoveWindowTo(700, 500);
  const Case cases[] = {
      {2546, 2546, "User(Graph)...", true},
      {2546, 2544, "User (Parametric---Cart.)...", false},
      {2544, 2544, "User (Parametric---Cart.)...", true},
      {2544, 2546, "User(Graph)...", false},
      {2544, 2545, "User (Parametric---Polar)...", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ThePlaneCurve = UserParametricPlaneCurve;
    UserPlaneCurveType = static_cast<std::int16_t>(c.current);
    SetAppropriateForeAndBackColors(XGPort);
    MarkScreen();
    Choose(c.chosen, c.label);
    EXPECT_EQ(Pane().At(105, 105) == gui::kBlack, c.markStays);
    // The item opens the formula dialog; Cancel puts it away, and the window
    // repaints where it was before the next mark.
    ASSERT_NE(TheUserCurveCancelButton, nullptr);
    TheUserCurveCancelButton->HandleClick();
    for (int i = 0; i < 5; ++i) {
      gui::PumpEvents();
      usleep(20000);
    }
  }
}

// ---- The demonstrations ----

TEST_F(CubicCurveMenus, EllipticCubicShowsItsBranchesSubgroupAndChord) {
  UseFastClock();
  QueueEscape();
  Choose(2535, "Implicit Elliptic Cubic");
  DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Implicit Elliptic Cubic");
  EXPECT_EQ(GroupHalfOrder, 30);
  const gui::Snapshot first = Pane();
  EXPECT_EQ(Differing(first, UpdateBuffer()), 0);
  // Both branches at 55 pixels per unit.
  const int r = 2 + DotSize;
  int inside = 0, inked = 0;
  for (std::int16_t branch : {1, 2})
    for (double x = -7.5; x <= 7.5; x += 0.5) {
      if (std::fabs(x) < 0.6) continue;
      const Point2D p = CurveParameterizationOf(EllipticCubic, x, branch);
      const int h = R(p.X), v = D(p.Y);
      if (!Inside(h, v)) continue;
      ++inside;
      inked += Near(first, h, v, r, gui::kBlack) || Near(first, h, v, r, kBlue) || Near(first, h, v, r, kRed) ||
               Near(first, h, v, r, 0x00FF00) || Near(first, h, v, r, kMagenta);
    }
  EXPECT_GT(inside, 20);
  EXPECT_GE(inked, inside * 9 / 10) << inked << " of " << inside;
  // Blue dots at the subgroup's points and their associates.
  int dots = 0, blue = 0;
  for (std::int16_t i = 1; i <= 20; ++i) {
    const Point2D P = GroupElement(i), PT2 = EllipticCubicSumWithSecond2DivisionPointOf(P);
    for (const Point2D& q : {P, EllipticCubicMinus(P), PT2, EllipticCubicMinus(PT2)}) {
      const int h = R(q.X), v = D(q.Y) - 1;
      if (!Inside(h, v)) continue;
      ++dots;
      blue += Near(first, h, v, 1, kBlue);
    }
  }
  EXPECT_GT(dots, 20);
  EXPECT_GE(blue, dots * 9 / 10) << blue << " of " << dots;
  // Escape ends the demonstration after the frame of the group element -5
  // and the coset element 6: the red chord runs from the branch-1 point over
  // the one to the branch-2 point over the other (its ends are drawn over by
  // the sums with T).
  const auto onChord = [](double A, double B) {
    const Point2D P1 = CurveParameterizationOf(EllipticCubic, A, 1), P2 = CurveParameterizationOf(EllipticCubic, B, 2);
    return Point2D{P1.X + 0.2 * (P2.X - P1.X), P1.Y + 0.2 * (P2.Y - P1.Y)};
  };
  const Point2D firstChord = onChord(GroupElement(-5).X, CosetElement(6).X);
  EXPECT_TRUE(Near(first, R(firstChord.X), D(firstChord.Y), 1, kRed));

  // The whole demonstration ends on another chord; the window stays usable.
  DrawSelectedObject();
  gui::PumpEvents();
  const gui::Snapshot last = Pane();
  EXPECT_GT(Differing(first, last), 100);
  EXPECT_EQ(Differing(last, UpdateBuffer()), 0);
  const Point2D lastChord = onChord(GroupElement(5).X, CosetElement(8).X);
  EXPECT_TRUE(Near(last, R(lastChord.X), D(lastChord.Y), 1, kRed));
  EXPECT_FALSE(Near(last, R(firstChord.X), D(firstChord.Y), 1, kRed));
  QueueEscape();  // the ellipse's reflecting rays run until stopped
  Choose(2502, "Ellipse");
  DropQueuedInput();
  EXPECT_EQ(ThePlaneCurve, 2502);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

std::vector<std::pair<double, double>> gEllipticCubicFrames;

void NoteEllipticCubicFrame(double A, double B) { gEllipticCubicFrames.emplace_back(A, B); }

// A drag moves the elliptic cubic: the release draws the frame its
// demonstration ends in for the moved view, not the demonstration again.
TEST_F(CubicCurveMenus, ADragOfTheEllipticCubicEndsInItsDemonstrationsLastFrame) {
  if (!gui::PointerInputAvailable()) GTEST_SKIP() << "the X server has no XTEST extension";
  QueueEscape();
  Choose(2535, "Implicit Elliptic Cubic");
  DropQueuedInput();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  gEllipticCubicFrames.clear();
  SetEllipticCubicFrameObserverForTesting(&NoteEllipticCubicFrame);
  const bool dragged = gui::DragInGraphicsPane({}, {{300, 260}, {340, 270}, {380, 280}, {420, 290}});
  SetEllipticCubicFrameObserverForTesting(nullptr);
  ASSERT_TRUE(dragged) << "the press started no drag";
  ASSERT_FALSE(gEllipticCubicFrames.empty()) << "the release drew no frame of the demonstration";
  const std::pair<double, double> last{GroupElement(5).X, CosetElement(8).X};
  EXPECT_EQ(gEllipticCubicFrames.back(), last) << "the release ends in another frame";
  std::string played;
  for (const auto& [A, B] : gEllipticCubicFrames)
    for (std::int16_t i = -5; i <= 5; ++i)
      for (std::int16_t j = 6; j <= 8; ++j)
        if (std::make_pair(A, B) != last && A == GroupElement(i).X && B == CosetElement(j).X)
          played += "(" + std::to_string(i) + "," + std::to_string(j) + ") ";
  EXPECT_EQ(played, "") << "the release played the demonstration's frames again";
  // The pane shows the last frame's red chord where the drag moved the curve.
  const Point2D P1 = CurveParameterizationOf(EllipticCubic, last.first, 1);
  const Point2D P2 = CurveParameterizationOf(EllipticCubic, last.second, 2);
  const Point2D onChord{P1.X + 0.2 * (P2.X - P1.X), P1.Y + 0.2 * (P2.Y - P1.Y)};
  EXPECT_TRUE(Near(Pane(), R(onChord.X), D(onChord.Y), 1, kRed)) << "the moved pane lacks the last frame's chord";
}

TEST_F(CubicCurveMenus, CubicPolynomialGraphFramesMoveTheChord) {
  UseFastClock();
  QueueEscape();
  Choose(2531, "Cubic Polynomial Graph");
  DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(BB, 20.0);
  // The first frame with spacing 20: i1 = -15, the red bar to x1 = -0.75.
  const gui::Snapshot first = Pane();
  EXPECT_TRUE(Near(first, R(-0.7), D(0.65), 1, kRed));
  EXPECT_TRUE(Near(first, R(-0.3), D(0.65), 1, kRed));
  EXPECT_EQ(Differing(first, UpdateBuffer()), 0);

  // All frames with spacing 10 end on i1 = -4, i2 = 10: x1 = -0.4.
  BB = 10;
  DrawSelectedObject();
  gui::PumpEvents();
  const gui::Snapshot last = Pane();
  EXPECT_TRUE(Near(last, R(-0.3), D(0.65), 1, kRed));
  EXPECT_FALSE(Near(last, R(-0.6), D(0.65), 1, kRed));
  // x2 = 1: the magenta bar runs to the right; x3 = -0.6, the blue bar to the left.
  EXPECT_TRUE(Near(last, R(0.9), D(0.6), 1, kMagenta));
  EXPECT_TRUE(Near(last, R(-0.5), D(0.55), 1, kBlue));
  EXPECT_EQ(Differing(last, UpdateBuffer()), 0);
}

TEST_F(CubicCurveMenus, RationalCubicGraphsDemonstrateOnlyAtLevelZero) {
  UseFastClock();
  QueueEscape();
  Choose(2534, "Implicit Cubic Rational Graph");
  DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot shown = Pane();
  EXPECT_GT(Count(shown, kMagenta), 20);
  EXPECT_GT(Count(shown, kRed), 20);
  // Off level 0 the curve is drawn alone.
  FF = 0.5;
  DrawSelectedObject();
  gui::PumpEvents();
  const gui::Snapshot plain = Pane();
  EXPECT_EQ(Coloured(plain), 0);
  EXPECT_GT(Count(plain, gui::kBlack), 200);
}

TEST_F(CubicCurveMenus, AdditionDemoAnimatesAndGivesTheStateBack) {
  UseFastClock();
  QueueEscape();
  Choose(2533, "Parametrized Cubic Rational Graph");
  DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  MorphingStripLength = 4;
  SetGWorldOnScreenWorld();
  const RGBColor fore{0x9C9C, 0, 0x4E4E}, back{65535, 65535, 65535};
  XGPort->XSetForeAndBackColor(fore, back);
  Graphic_Scale = 81;
  const double aa = AA;

  // Escape ends it after its first frame.
  QueueEscape();
  ShowAdditionOnRationalCubicGraphAndFolium();
  DropQueuedInput();
  const gui::Snapshot first = Pane();
  EXPECT_EQ(Graphic_Scale, 81);
  EXPECT_EQ(AA, aa);
  RGBColor f, b;
  SetGWorldOnScreenWorld();
  XGPort->XGetForeAndBackColor(f, b);
  EXPECT_EQ(f, fore);
  EXPECT_EQ(b, back);
  // The unit circle at twice the scale, and the magenta chord.
  EXPECT_GT(Count(first, kMagenta), 50);
  EXPECT_EQ(Differing(first, UpdateBuffer()), 0);

  // Run to the end: eleven sweeps; the picture moved on.
  ShowAdditionOnRationalCubicGraphAndFolium();
  const gui::Snapshot last = Pane();
  EXPECT_EQ(Graphic_Scale, 81);
  EXPECT_GT(Differing(first, last), 100);
}

TEST_F(CubicCurveMenus, CuspidalCubicDemonstrationsOnlyAtBbZero) {
  UseFastClock();
  QueueEscape();
  Choose(2532, "Cuspidal Cubic");
  DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_GT(Coloured(Pane()), 50);  // the collinear demonstration's first frame
  MorphingStripLength = 3;
  struct Case {
    double bb;
    bool firstDemo, coloured;
  };
  for (const Case& c : {Case{0.3, true, false}, Case{-0.2, false, false}, Case{0, false, true}, Case{0, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.bb << " " << c.firstDemo);
    BB = c.bb;
    WantsFirstDemo = c.firstDemo;
    DrawSelectedObject();
    gui::PumpEvents();
    const gui::Snapshot s = Pane();
    EXPECT_EQ(Coloured(s) > 50, c.coloured);
    EXPECT_GT(Count(s, gui::kBlack), 200);  // the curve
  }
  // A strip length below one frame still ends after eleven turns.
  for (std::int32_t length : {0, -5}) {
    MorphingStripLength = length;
    BB = 0;
    WantsFirstDemo = true;
    DrawSelectedObject();
    gui::PumpEvents();
    EXPECT_GT(Coloured(Pane()), 50) << length;
  }
  MorphingStripLength = 12;
}

// ---- The colour morph through the Animate menu ----

// The hue of a saturated pixel in [0, 1), or -1 for white, black and grey.
double Hue(gui::Colour c) {
  const double r = (c >> 16) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = (c & 0xFF) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  if (mx - mn < 0.3) return -1;
  double h = (mx == r) ? (g - b) / (mx - mn) : (mx == g) ? 2 + (b - r) / (mx - mn) : 4 + (r - g) / (mx - mn);
  h /= 6;
  return h < 0 ? h + 1 : h;
}

// Pixel counts by hue, the hues rounded to the nearest 1/(4L).
std::map<int, long> Hues(const gui::Snapshot& s, int L) {
  std::map<int, long> counts;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const double h = Hue(s.At(x, y));
      if (h >= 0) ++counts[static_cast<int>(std::lround(h * 4 * L)) % (4 * L)];
    }
  return counts;
}

TEST_F(CubicCurveMenus, ColorMorphOfTheEllipticCubicDrawsEveryFrameInItsHue) {
  UseFastClock();
  QueueEscape();
  Choose(2535, "Implicit Elliptic Cubic");
  DropQueuedInput();
  const int L = 4;
  MorphingStripLength = L;
  const auto film = gui::RecordFilm([&] { Choose(1811, "Color Morph"); });
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(film, (std::vector<std::int16_t>{1, 2, 3, 4}));
  ASSERT_NE(MyFilmStrip, nullptr);
  ASSERT_NE((*MyFilmStrip)[L], nullptr);
  const auto frame = [](int i) {
    return gui::Grab(reinterpret_cast<GdkDrawable*>((*MyFilmStrip)[i]->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  };
  // Frame 1 on a cleared screen: only its own hue 1/L.
  const std::map<int, long> firstHues = Hues(frame(1), L);
  ASSERT_EQ(firstHues.size(), 1u);
  EXPECT_EQ(firstHues.begin()->first, 4);
  EXPECT_GT(firstHues.begin()->second, 100);
  // The last frame holds the curves of every frame, in hues k/L up to 1.
  const std::map<int, long> lastHues = Hues(frame(L), L);
  std::set<int> seen;
  for (const auto& [hue, n] : lastHues)
    if (n > 100) seen.insert(hue);
  EXPECT_EQ(seen, (std::set<int>{0, 4, 8, 12}));
  // The curves differ: frame 2 adds pixels that frame 1 does not have.
  EXPECT_GT(Differing(frame(1), frame(2)), 100);
}

}  // namespace
