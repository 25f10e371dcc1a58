// Direction fields and the accuracy demonstration of the plane integrators,
// logged through a recording port: the plane needle grid of the three plane
// categories, the 3-D needle cube with its norm cap and limits, and the
// pictures one demonstration step draws for each method.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/ODEOrbitFrame.h"
#include "ode/ODEOrbitServices.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/ODEControlsHandling.h"
#include "shell/ScreenBuffers.h"
#include "shell/LongCommands.h"
#include "math/MyMenuCmds.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"

namespace {

struct Pt {
  int h, v;
};

struct Segment {
  Pt from, to;
};

// The MoveTo/LineTo pairs of a log, in order.
std::vector<Segment> Segments(const std::vector<std::string>& log) {
  std::vector<Segment> out;
  Pt pen{0, 0};
  for (const std::string& l : log) {
    int h = 0, v = 0;
    if (std::sscanf(l.c_str(), "MoveTo %d %d", &h, &v) == 2) {
      pen = {h, v};
    } else if (std::sscanf(l.c_str(), "LineTo %d %d", &h, &v) == 2) {
      out.push_back({pen, {h, v}});
      pen = {h, v};
    }
  }
  return out;
}

// A window 440 x 400 pixels at 20 pixels a unit: 22 x 20 world units, the
// origin in the middle.
class FieldPort : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    saved_ = {XGPort, GraphicsScreen, Graphic_Scale, OX, OY, TheCategory, TheODE};
    XGPort = &port_;
    GraphicsScreen = Rect{0, 0, 400, 440};
    Graphic_Scale = 20;
    OX = 220;
    OY = 200;
    WantsAnaglyphStereo = false;
    BoxClippingIsWanted = false;
  }
  void TearDown() override {
    if (saved_.port == nullptr) return;
    XGPort = saved_.port;
    GraphicsScreen = saved_.screen;
    Graphic_Scale = saved_.scale;
    OX = saved_.ox;
    OY = saved_.oy;
    TheCategory = saved_.category;
    TheODE = saved_.ode;
  }
  static void Compile(ExpTree& tree, const char* text) {
    std::int16_t position = 0;
    Str255 message;
    CreateRealExpTreeFromString(tree, text, position, message);
    ASSERT_EQ(position, -1) << text;
  }
  xRecordingPort port_;

 private:
  struct {
    xGraphPort* port;
    Rect screen;
    std::int32_t scale;
    std::int16_t ox, oy;
    std::int16_t category, ode;
  } saved_{};
};

// ---- The plane grid ---------------------------------------------------------

struct PlaneCase {
  const char* name;
  std::int16_t category, ode;
  double aa, bb;
  // The field at (x, y), unnormalised.
  void (*field)(double x, double y, double& vx, double& vy);
};

const PlaneCase kPlaneCases[] = {
    // 2-D harmonic oscillator x' = y, y' = -aa x - bb y.
    {"Oscillator40", ODE2D1stOrderCategory, HarmonicOscill2D1stOrder, 1, 0,
     [](double x, double y, double& vx, double& vy) {
       vx = y;
       vy = -x;
     }},
    // The phase plane of x'' = -aa^2 x - bb x': (y, -4 x - 0.5 y).
    {"PhasePlane50", ODE1D2ndOrderCategory, HarmonicOscillator1D, 2, 0.5,
     [](double x, double y, double& vx, double& vy) {
       vx = y;
       vy = -4 * x - 0.5 * y;
     }},
    // The x(t) graph of the logistic x' = (1 - x / bb) aa x: (1, x'(y)).
    {"Graph53", ODE1D1stOrderCategory, Logistic, 1, 5,
     [](double, double y, double& vx, double& vy) {
       vx = 1;
       vy = (1 - y / 5) * y;
     }},
};

class PlaneField : public FieldPort, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneField, TwentyRowsOfTwentyNeedlesAlongTheField) {
  const PlaneCase& c = GetParam();
  TheCategory = c.category;
  TheODE = c.ode;
  AA = c.aa;
  BB = c.bb;
  DrawPlaneDirectionField(0);
  const std::vector<Segment> needles = Segments(port_.Log);
  // Spacing 1 (22 units / 22), 20 rows from y = 9 down to -10, x = -10 .. 9.
  ASSERT_EQ(needles.size(), 400u);
  for (int row = 0; row < 20; ++row) {
    for (int k = 0; k < 20; ++k) {
      const Segment& n = needles[row * 20 + k];
      const double x = -10 + k, y = 9 - row;
      EXPECT_EQ(n.from.h, R(x)) << row << " " << k;
      EXPECT_EQ(n.from.v, D(y)) << row << " " << k;
      double vx = 0, vy = 0;
      c.field(x, y, vx, vy);
      const double len = std::hypot(vx, vy);
      if (len <= 0.001) {
        // An equilibrium: the needle keeps its own (vanishing) length.
        EXPECT_EQ(n.to.h, n.from.h);
        EXPECT_EQ(n.to.v, n.from.v);
        continue;
      }
      // 0.3 units long along the field: 6 pixels.
      EXPECT_EQ(n.to.h, R(x + 0.3 * vx / len)) << row << " " << k;
      EXPECT_EQ(n.to.v, D(y + 0.3 * vy / len)) << row << " " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Categories, PlaneField, ::testing::ValuesIn(kPlaneCases),
                         [](const ::testing::TestParamInfo<PlaneCase>& info) { return info.param.name; });

TEST_F(FieldPort, TheGridFollowsTheWindowWidthAndHeight) {
  // 44 units wide and 10 high: spacing 2, 5 rows, still 20 needles a row.
  Graphic_Scale = 10;
  TheCategory = ODE2D1stOrderCategory;
  TheODE = HarmonicOscill2D1stOrder;
  AA = 1;
  BB = 0;
  GraphicsScreen = Rect{0, 0, 100, 440};
  DrawPlaneDirectionField(0);
  const std::vector<Segment> needles = Segments(port_.Log);
  ASSERT_EQ(needles.size(), 100u);
  EXPECT_EQ(needles[0].from.h, R(-22 + 2));
  EXPECT_EQ(needles[19].from.h, R(-22 + 40));
  EXPECT_EQ(needles[0].from.v, D(20 - 2));
  EXPECT_EQ(needles[99].from.v, D(20 - 10));
  // Needles 0.6 units long: 6 pixels.
  const Segment& n = needles[0];
  EXPECT_NEAR(std::hypot(n.to.h - n.from.h, n.to.v - n.from.v), 6, 1);
}

// ---- The 3-D needle cube ----------------------------------------------------

struct Needle {
  vector p, e;
};

class SpaceField : public FieldPort {
 protected:
  void SetUp() override {
    FieldPort::SetUp();
    if (IsSkipped()) return;
    savedClip_ = ClipDistance;
    ClipDistance = 1;
    TheCategory = ODE3D1stOrderCategory;
    WantsAnaglyphStereo = true;
    LookTowardsOriginFrom(200, -200, 200);
    DirectionField3DScale = 0.3;
  }
  void TearDown() override {
    WantsAnaglyphStereo = false;
    ClipDistance = savedClip_;
    FieldPort::TearDown();
  }
  double savedClip_ = 0;
  std::vector<Needle> Needles() {
    std::vector<Needle> out;
    DirectionField3DNeedles([&out](const vector& p, const vector& e) { out.push_back({p, e}); });
    return out;
  }
  void UserField(const char* x, const char* y, const char* z) {
    TheODE = User3D1stOrderODE;
    Compile(gExpRealUser1, x);
    Compile(gExpRealUser2, y);
    Compile(gExpRealUser3, z);
  }
  // g = (22 + 20) / 4 for the 440 x 400 window.
  static constexpr double g = 10.5;
};

TEST_F(SpaceField, AConstantFieldGivesEqualNeedlesOnTheWholeCube) {
  UserField("1", "2", "2");
  DirectionField3DNumberOfPlanes = 4;
  const std::vector<Needle> needles = Needles();
  ASSERT_EQ(needles.size(), 64u);
  const double s = 2 * g / 4;
  for (std::size_t n = 0; n < needles.size(); ++n) {
    const Needle& d = needles[n];
    const int i = static_cast<int>(n / 16), j = static_cast<int>(n / 4 % 4), k = static_cast<int>(n % 4);
    EXPECT_NEAR(d.p.X, -g + i * s, 1e-12);
    EXPECT_NEAR(d.p.Y, -g + j * s, 1e-12);
    EXPECT_NEAR(d.p.Z, -g + (k + 1) * s, 1e-12);  // z advanced before each point
    // Length 0.3 s along (1, 2, 2) / 3.
    EXPECT_NEAR(d.e.X - d.p.X, 0.3 * s / 3, 1e-12);
    EXPECT_NEAR(d.e.Y - d.p.Y, 0.3 * s * 2 / 3, 1e-12);
    EXPECT_NEAR(d.e.Z - d.p.Z, 0.3 * s * 2 / 3, 1e-12);
  }
}

TEST_F(SpaceField, OneLargeNormIsCappedAtThreeTimesTheAverage) {
  // Two planes: x in {-g, 0}, y in {-g, 0}, z in {0, g}. x y z vanishes at
  // seven points; at (-g, -g, g) the field is large.
  UserField("1 + 0.00001*(x*y*z)^2", "0", "0");
  DirectionField3DNumberOfPlanes = 2;
  const std::vector<Needle> needles = Needles();
  ASSERT_EQ(needles.size(), 8u);
  const double big = 1 + 0.00001 * std::pow(g * g * g, 2);
  ASSERT_LT(big, 50);
  const double average = (7 + big) / (8 + 1);
  const double s = g;
  for (const Needle& d : needles) {
    const bool corner = d.p.X < -1 && d.p.Y < -1 && d.p.Z > 1;
    // The largest norm below the cap is 1: it gives 0.3 s.
    EXPECT_NEAR(d.e.X - d.p.X, corner ? 0.3 * s * 3 * average : 0.3 * s, 1e-9);
  }
}

TEST_F(SpaceField, NormsFromTheLimitUpAreLeftOutOfTheAverage) {
  // A constant field of norm 100 with the limit 50: the average is 0, every
  // needle is capped to nothing.
  UserField("100", "0", "0");
  DirectionField3DNumberOfPlanes = 2;
  for (const Needle& d : Needles()) EXPECT_EQ(d.e.X, d.p.X);

  // Lorenz has the limit 200. One plane: its one point (-g, -g, -g + 2g) has
  // norm about 192, which then sets the scale.
  TheODE = Lorenz;
  AA = 28;
  DirectionField3DNumberOfPlanes = 1;
  const std::vector<Needle> lorenz = Needles();
  ASSERT_EQ(lorenz.size(), 1u);
  const vector p = lorenz[0].p;
  EXPECT_NEAR(p.Z, g, 1e-12);
  const vector v{10 * (p.Y - p.X), 28 * p.X - p.Y - p.X * p.Z, p.X * p.Y - 8.0 / 3.0 * p.Z};
  const double n = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
  ASSERT_GT(n, 50);
  ASSERT_LT(n, 200);
  const vector e = lorenz[0].e;
  EXPECT_NEAR(std::hypot(e.X - p.X, e.Y - p.Y, e.Z - p.Z), 0.3 * 2 * g, 1e-9);
  EXPECT_NEAR(e.Y - p.Y, 0.3 * 2 * g * v.Y / n, 1e-9);
}

TEST_F(SpaceField, FewerThanOnePlaneDrawsOnePlaneAndKeepsTheSetting) {
  UserField("1", "0", "0");
  DirectionField3DNumberOfPlanes = 0;
  EXPECT_EQ(Needles().size(), 1u);
  EXPECT_EQ(DirectionField3DNumberOfPlanes, 0);
  DirectionField3DNumberOfPlanes = -3;
  EXPECT_EQ(Needles().size(), 1u);
}

TEST_F(SpaceField, NeedlesBehindTheClipPlaneAndHugeOrUndefinedOnesAreSkipped) {
  // The eye inside the cube: the needles behind it are not drawn.
  UserField("1", "0", "0");
  DirectionField3DNumberOfPlanes = 4;
  LookTowardsOriginFrom(0.5, -0.5, 0.5);
  const std::size_t seen = Needles().size();
  EXPECT_GT(seen, 0u);
  EXPECT_LT(seen, 64u);
  LookTowardsOriginFrom(200, -200, 200);
  // Not a number everywhere: nothing is drawn.
  UserField("sqrt(-1-x*x)", "0", "0");
  EXPECT_TRUE(Needles().empty());
}

// ---- The accuracy demonstration -------------------------------------------------

class AccuracyDemoTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    saved_ = {XGPort, Graphic_Scale, OX, OY, TheCategory, TheODE, Dot_Spacing};
    XGPort = &port_;
    Graphic_Scale = 400;
    OX = 100;
    OY = 300;
    TheCategory = ODE2D1stOrderCategory;
    TheODE = HarmonicOscill2D1stOrder;
    AA = 1;
    BB = 0;
    Drain();
  }
  void TearDown() override {
    if (XGraphicsWindow == nullptr) return;
    Drain();
    XGPort = saved_.port;
    Graphic_Scale = saved_.scale;
    OX = saved_.ox;
    OY = saved_.oy;
    TheCategory = saved_.category;
    TheODE = saved_.ode;
    Dot_Spacing = saved_.spacing;
  }
  static void Drain() {
    gdk_display_sync(gdk_display_get_default());
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
    RereadPendingOrbitKey();
  }
  // One demonstration from (1, 0) at time 0 with h0 = 0.5.
  std::vector<Segment> Demo(std::int16_t method, double& x1, double& y1) {
    port_.ClearLog();
    Dot_Spacing = 0.1;
    AccuracyDemo(method, 0, 1, 0, 0.5, x1, y1);
    EXPECT_EQ(Dot_Spacing, 0);
    return Segments(port_.Log);
  }
  // Segments longer than a ring's chords.
  static int LongLines(const std::vector<Segment>& s) {
    int n = 0;
    for (const Segment& l : s) n += std::hypot(l.to.h - l.from.h, l.to.v - l.from.v) > 3;
    return n;
  }
  static bool IsDot(const Segment& l) { return l.from.h == l.to.h && l.from.v == l.to.v; }
  xRecordingPort port_;

 private:
  struct {
    xGraphPort* port;
    std::int32_t scale;
    std::int16_t ox, oy;
    std::int16_t category, ode;
    double spacing;
  } saved_{};
};

TEST_F(AccuracyDemoTest, EulerDotsLieOnTheTangentSixteenthsOfTheStepApart) {
  double x1 = 0, y1 = 0;
  const std::vector<Segment> s = Demo(1, x1, y1);
  // The full Euler step from (1, 0) along (0, -1).
  EXPECT_DOUBLE_EQ(x1, 1);
  EXPECT_DOUBLE_EQ(y1, -0.5);
  // The start dot and 80 reference dots; the ring of the 64th (12 chords)
  // lies on the true orbit one step later.
  ASSERT_EQ(s.size(), 81u + 12 + 15 + 24);
  for (int i = 0; i < 65; ++i) ASSERT_TRUE(IsDot(s[i])) << i;
  const Point2D ringCentre{std::cos(0.5), -std::sin(0.5)};
  EXPECT_EQ(s[64].to.h, R(ringCentre.X));
  EXPECT_EQ(s[64].to.v, D(ringCentre.Y));
  EXPECT_FALSE(IsDot(s[65]));  // the first chord of the ring
  for (int i = 65 + 12; i < 65 + 12 + 16; ++i) ASSERT_TRUE(IsDot(s[i])) << i;
  // After the reference orbit, the fifteen dots (1, -k h0 / 16).
  const int first = 65 + 12 + 16;
  for (int k = 1; k <= 15; ++k) {
    const Segment& d = s[first + k - 1];
    EXPECT_TRUE(IsDot(d)) << k;
    EXPECT_EQ(d.to.h, R(1)) << k;
    EXPECT_EQ(d.to.v, D(-k * 0.5 / 16)) << k;
  }
  // Then the two rings: at the full step and at the start, no more lines.
  EXPECT_EQ(s.size(), static_cast<std::size_t>(first + 15 + 24));
  EXPECT_EQ(LongLines(s), 0);
}

TEST_F(AccuracyDemoTest, ConstructionLinesByMethodAndNoneWithDeletePending) {
  struct Case {
    std::int16_t method;
    bool construction;
    const char* colour;  // a colour only the construction uses
  } cases[] = {{1, false, nullptr}, {5, false, nullptr}, {2, true, "ForeColor 65535 0 65535"},
               {3, true, "ForeColor 65535 0 65535"}, {4, true, "ForeColor 0 65535 65535"}};
  auto logged = [this](const char* line) {
    for (const std::string& l : port_.Log)
      if (l == line) return true;
    return false;
  };
  for (const Case& c : cases) {
    double x1 = 0, y1 = 0;
    const std::vector<Segment> s = Demo(c.method, x1, y1);
    if (c.construction) {
      EXPECT_GT(LongLines(s), 1) << c.method;
      EXPECT_TRUE(logged(c.colour)) << c.method;
    } else {
      EXPECT_EQ(LongLines(s), 0) << c.method;
    }
  }
  // Runge-Kutta's partial sums end at its result for an autonomous equation:
  // the last ring is centred on (x1, y1).
  double x1 = 0, y1 = 0;
  const std::vector<Segment> rk = Demo(4, x1, y1);
  int lastMove = -1;
  for (int i = static_cast<int>(port_.Log.size()) - 1; i >= 0 && lastMove < 0; --i)
    if (port_.Log[i].rfind("MoveTo", 0) == 0) lastMove = i;
  int h = 0, v = 0;
  ASSERT_EQ(std::sscanf(port_.Log[lastMove].c_str(), "MoveTo %d %d", &h, &v), 2);
  EXPECT_EQ(h, R(x1));  // a ring leaves the pen at its centre
  EXPECT_EQ(v, D(y1));

  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  const std::vector<Segment> held = Demo(4, x1, y1);
  EXPECT_EQ(LongLines(held), 0);
  EXPECT_GT(held.size(), 81u + 15);
}

}  // namespace

namespace {

// ---- Through the menu ---------------------------------------------------------

class FieldsThroughTheMenu : public MenuChoiceTest {
 protected:
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      gdk_display_sync(gdk_display_get_default());
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
      RereadPendingOrbitKey();
    }
    MenuChoiceTest::TearDown();
  }
  // Grid points of the plane field with ink within 2 pixels, of those at
  // least 0.8 units from the circle of radius r about the origin.
  static void InkAtGridPoints(double r, long& points, long& inked) {
    const gui::Snapshot s =
        gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, GraphicsScreen.Bottom);
    Point2D TL, TR, BL, BR;
    GetCorners(GraphicsScreen, TL, TR, BL, BR);
    const double d = (TR.X - TL.X) / 22;
    const int n = static_cast<int>(std::nearbyint((TL.Y - BL.Y) / d));
    const gui::Colour bg = TheBackground == 0 ? gui::kWhite : gui::kBlack;
    points = inked = 0;
    for (int row = 1; row <= n; ++row) {
      for (int k = 1; k <= 20; ++k) {
        const double x = TL.X + k * d, y = TL.Y - row * d;
        if (std::fabs(std::hypot(x, y) - r) < 0.8 || std::fabs(x) < 0.2 || std::fabs(y) < 0.2) continue;
        const int h = R(x), v = D(y);
        // Away from the edges (the tool strip at the top left), and the ODE
        // pane is drawn over the graphics pane.
        if (h < 50 || v < 50 || v > s.Height() - 5) continue;
        if (h >= ODEPane.Left - 3 && h < ODEPane.Right + 3 && v >= ODEPane.Top - 3 && v < ODEPane.Bottom + 3) continue;
        ++points;
        inked += s.CountDifferent(bg, {h - 2, v - 2, h + 3, v + 3}) > 0;
      }
    }
  }
};

TEST_F(FieldsThroughTheMenu, HarmonicOscillatorDrawsItsNeedlesUnderTheOrbit) {
  Choose(kCmdODE2D_1stOrder, "ODE(2D) 1st Order");
  ASSERT_TRUE(WantsDirectionFields);
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  RereadPendingOrbitKey();
  Choose(HarmonicOscill2D1stOrder, "Harmonic Oscillator (1st Order)");
  ASSERT_EQ(TheODE, HarmonicOscill2D1stOrder);
  // The orbit: a circle through the start when undamped; a spiral otherwise.
  const double r = std::hypot(XInitial, YInitial);
  long points = 0, inked = 0;
  InkAtGridPoints(r, points, inked);
  EXPECT_GT(points, 100);
  EXPECT_GE(inked, points * 95 / 100);

  // Without the field the grid points away from the orbit stay empty.
  WantsDirectionFields = false;
  DoEraseScreen();
  Current_Time = InitialTime;
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  RereadPendingOrbitKey();
  DrawTheOrbit();
  InkAtGridPoints(r, points, inked);
  EXPECT_LT(inked, points / 4);
  WantsDirectionFields = true;
}

}  // namespace

namespace {

TEST_F(FieldsThroughTheMenu, ThePlaneFieldIsNotDrawnWithThePoincareMap) {
  Choose(kCmdODE1D_2ndOrder, "ODE(1D) 2nd Order");
  TheODE = HarmonicOscillator1D;
  AA = 1;
  BB = 0;
  WantsDirectionFields = true;
  auto offscreenInk = [] {
    SetGWorldFirstOffscreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    SetGWorldOnScreenWorld();
    SetGWorldUpdateWorld();
    ClearGraphicsScreen();
    SetGWorldOnScreenWorld();
    ShowDirectionField2D(0);
    gdk_flush();
    const gui::Snapshot s = gui::Grab(reinterpret_cast<GdkDrawable*>(OffscreenGW1->foPixmap), 0, 0, ScreenWidth,
                                      GraphicsScreen.Bottom);
    return s.CountDifferent(s.At(1, 1), {0, 0, s.Width(), s.Height()});
  };
  WantsPoincareMap = true;
  EXPECT_EQ(offscreenInk(), 0);
  WantsPoincareMap = false;
  EXPECT_GT(offscreenInk(), 200 * 4);  // 20 needles a row, each a few pixels
}

}  // namespace
