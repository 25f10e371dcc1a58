// Central force orbits: the force laws, orbits run to their end by time
// (during a morph) or by a scripted click, with their conserved energy and
// end states, and the Central Force menu through its real items.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "formula/ExpBindings.h"
#include "formula/ExpTree.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "ode/ODEMenus.h"
#include "ode/ODEOrbitFrame.h"
#include "ode/ODEOrbitServices.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"

#include "../shell/PictureKeeper.h"

namespace {

constexpr double kPi = 3.14159265358979;

// The button goes down after a number of reads of the pointer state.
long gReads = 0, gClickAfter = 0;
std::uint32_t ClickLater() {
  ++gReads;
  return gClickAfter > 0 && gReads >= gClickAfter ? kMBButtonModifier : 0;
}

// The polls' clock moves on by their interval at each reading, so that the
// abort polls read the input anew every time they are asked and the reads
// above count the orbit's polls, whatever the machine's speed.
std::uint64_t gPollMicroseconds = 0;
std::uint64_t SteppingPollClock() { return gPollMicroseconds += kInputPollInterval; }

void Drain() {
  gdk_display_sync(gdk_display_get_default());
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
  RereadPendingOrbitKey();
}

void Compile(ExpTree& tree, const char* text) {
  std::int16_t position = 0;
  Str255 message;
  CreateRealExpTreeFromString(tree, text, position, message);
  ASSERT_EQ(position, -1) << text;
}

// ---- Force laws -----------------------------------------------------------------

class ForceLaws : public ProgramTest {};

TEST_F(ForceLaws, EachLawAtTwoRadiiAndNothingNearTheOriginForTheFirstThree) {
  AA = 2.5;
  BB = 0.25;
  CC = 2;
  Compile(gExpRealUser1, "-aa*r^2");
  UpdateParameterReferences();
  ExpTree tree;
  ExpTreeInit(tree, eExpTypeReal);
  ASSERT_EQ(ExpTreeCopy(gExpRealUser1, tree), 0);
  struct Case {
    int law;
    double r, force;
  } cases[] = {
      {Coulomb, 2, -2.5 / 4},
      {Coulomb, 0.0009, 0},
      {PowerLaw, 2, -2.5 * std::pow(2, 0.25)},
      {PowerLaw, 0.0009, 0},
      {Yukawa, 2, -2.5 * std::exp(-0.5) * (0.25 + 0.125)},
      {Yukawa, 0.0009, 0},
      {Hookes, 2, -5},
      {Hookes, 0.0009, -2.5 * 0.0009},
      {Higgs, 1, 2.5 * 0.75},
      {Higgs, 4, 2.5 * 4 * (1 - 4)},
      {UserCentralForce, 2, -10},
      {UserCentralForce, 0.0009, -2.5 * 0.0009 * 0.0009},
  };
  for (const Case& c : cases) {
    TheCentralForce = static_cast<std::int16_t>(c.law);
    EXPECT_NEAR(ForceLaw(tree, c.r), c.force, 1e-12) << c.law << " at " << c.r;
  }
  ExpTreeDone(tree);
  // The radial equation adds the centrifugal term L^2 / (m r^3), over m.
  TheCentralForce = Hookes;
  Mass = 2;
  AngularMomentum = 3;
  EXPECT_NEAR(RadiusDot_Dot(gExpRealUser1, 1.5, 0), (-3.75 + 9 / (2 * 3.375)) / 2, 1e-12);
  EXPECT_NEAR(Theta_Dot(1.5, 0), 3 / (2 * 2.25), 1e-12);
  Mass = 1;
}

// ---- Orbits -----------------------------------------------------------------------

class CentralForceOrbit : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    gReads = 0;
    gClickAfter = 0;
    SetModifierSourceForTesting(&ClickLater);
    SetPollClockForTesting(&SteppingPollClock);
    Drain();
    TheCategory = CentralForceCategory;
    Mass = 1;
    AA = 2.5;
    DrawingMicrosecondDelay = 0;
    Dot_Spacing = 0;
    Morphing = false;
  }
  void TearDown() override {
    if (XGraphicsWindow == nullptr) return;
    SetModifierSourceForTesting(nullptr);
    SetPollClockForTesting(nullptr);
    Morphing = false;
    Drain();
    keeper_.reset();
  }
  // Runs the orbit for about `time` (stopped as during a morph), with a click
  // after `clickAfter` reads as a safety net.
  static void RunFor(double time, double x, double y, double u, double v, double step) {
    Morphing = true;
    FinalTime = time;
    gClickAfter = 2000000;
    CreateCentralForceOrbit(x, y, u, v, step);
    Morphing = false;
    EXPECT_LT(gReads, gClickAfter) << "the orbit did not end by its time";
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                     GraphicsScreen.Bottom);
  }
  static long InkAround(const gui::Snapshot& s, double x, double y, int r) {
    const int h = R(x), v = D(y);
    return s.CountDifferent(gui::kWhite, {h - r, v - r, h + r + 1, v + r + 1});
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

TEST_F(CentralForceOrbit, CoulombClosesAfterOneRevolutionWithItsEnergy) {
  TheCentralForce = Coulomb;
  const double x = 0.5, y = 0.5, u = -1.25, v = 2;
  const double E0 = (u * u + v * v) / 2 - AA / std::hypot(x, y);
  ASSERT_LT(E0, 0);
  const double a = -AA / (2 * E0);
  const double period = 2 * kPi * std::sqrt(a * a * a / AA);
  RunFor(period, x, y, u, v, 0.005);
  const double E1 = (XDotCurrent * XDotCurrent + YDotCurrent * YDotCurrent) / 2 - AA / std::hypot(XCurrent, YCurrent);
  EXPECT_NEAR(E1, E0, 1e-7);
  EXPECT_NEAR(XCurrent, x, 0.02);
  EXPECT_NEAR(YCurrent, y, 0.02);
  EXPECT_NEAR(XCurrent * YDotCurrent - YCurrent * XDotCurrent, x * v - y * u, 1e-9);
  EXPECT_GT(Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}), 200);
}

TEST_F(CentralForceOrbit, HookeFromARadialStartIsASegmentThroughTheOrigin) {
  TheCentralForce = Hookes;
  ClearGraphicsScreen();
  // Along the diagonal towards the origin: no angular momentum.
  const double w = std::sqrt(AA);
  RunFor(kPi / w, 1, 1, -1, -1, 0.005);
  EXPECT_EQ(AngularMomentum, 0);
  // Half a period later it is at the mirror point.
  EXPECT_NEAR(XCurrent, -1, 0.01);
  EXPECT_NEAR(YCurrent, XCurrent, 1e-9);
  const gui::Snapshot s = Pane();
  EXPECT_GT(InkAround(s, -0.6, -0.6, 2), 0);
  EXPECT_GT(InkAround(s, 0.6, 0.6, 2), 0);
  EXPECT_EQ(InkAround(s, 0.6, -0.6, 4), 0);
  EXPECT_EQ(InkAround(s, -0.6, 0.6, 4), 0);
}

TEST_F(CentralForceOrbit, WithoutAStepTheStepFollowsTheSpeed) {
  TheCentralForce = Hookes;
  const double w = std::sqrt(AA);
  RunFor(2, 1, 0, 0, 1.5, 0);
  // Near the exact orbit at t = 2 (the last step overshoots by under 0.004).
  EXPECT_NEAR(XCurrent, std::cos(2 * w), 0.01);
  EXPECT_NEAR(YCurrent, 1.5 / w * std::sin(2 * w), 0.01);
  const double E0 = 1.5 * 1.5 / 2 + AA / 2;
  const double E1 = (XDotCurrent * XDotCurrent + YDotCurrent * YDotCurrent) / 2 +
                    AA * (XCurrent * XCurrent + YCurrent * YCurrent) / 2;
  EXPECT_NEAR(E1, E0, 1e-7);
}

TEST_F(CentralForceOrbit, AStartAtTheOriginRunsUntilAClick) {
  TheCentralForce = Coulomb;
  gClickAfter = 300;
  CreateCentralForceOrbit(0, 0, 0, 1, 0.005);
  EXPECT_GE(gReads, 300);
  EXPECT_TRUE(std::isnan(XCurrent));
}

TEST_F(CentralForceOrbit, EscapeAndControlPeriodEndTheOrbitAndStayQueued) {
  // Coulomb from the preset start: a closed orbit that runs until stopped;
  // a click long after is the safety net.
  TheCentralForce = Coulomb;
  const struct {
    unsigned keyval;
    unsigned state;
    const char* name;
  } keys[] = {{GDK_Escape, 0, "Escape"}, {GDK_period, GDK_CONTROL_MASK, "Ctrl+."}};
  for (const auto& k : keys) {
    Drain();
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), k.keyval, k.state));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    gReads = 0;
    gClickAfter = 20000;
    CreateCentralForceOrbit(0.5, 0.5, -1.25, 2, 0.005);
    // Its first step ends it: each step reads the input about ten times.
    EXPECT_LT(gReads, 30) << k.name << " did not end the orbit";
    // The key is left for the command that drew the orbit.
    RereadPolledInput();
    EXPECT_TRUE(UserWantsFastAbort()) << k.name;
  }
}

TEST_F(CentralForceOrbit, ItStopsWhenTooFastOrTooFar) {
  // Faster than 50 after the first step, far out of the window after a few.
  TheCentralForce = Hookes;
  AA = 0;
  gClickAfter = 100000;
  CreateCentralForceOrbit(1, 0, 60, 0, 0.005);
  EXPECT_LT(gReads, 10);
  gReads = 0;
  CreateCentralForceOrbit(1000 / Graphic_Scale - 0.01, 0, 40, 0, 0.005);
  EXPECT_LT(gReads, 10);
  EXPECT_GT(XCurrent, 1000 / Graphic_Scale);
}

// ---- The Central Force menu -----------------------------------------------------

class CentralForceMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    gReads = 0;
    gClickAfter = 0;
    SetModifierSourceForTesting(&ClickLater);
    SetPollClockForTesting(&SteppingPollClock);
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetModifierSourceForTesting(nullptr);
      SetPollClockForTesting(nullptr);
      Drain();
    }
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }
  static void ChooseHoldingDelete(std::int32_t cmdID, const std::string& label) {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    RereadPendingOrbitKey();
    Choose(cmdID, label);
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                     GraphicsScreen.Bottom);
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

TEST_F(CentralForceMenu, HookesLawDrawsAnEllipseCentredOnTheOrigin) {
  Choose(kCmdODECentralForce, "Central Force");
  ASSERT_EQ(TheCategory, CentralForceCategory);
  gClickAfter = 8000;
  ChooseHoldingDelete(Hookes, "Hooke's Law");
  EXPECT_GE(gReads, gClickAfter);  // it ran until the click
  EXPECT_EQ(TheCentralForce, Hookes);
  EXPECT_EQ(std::string(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef))), "Hooke's Law");
  EXPECT_EQ(AA, 2.5);
  EXPECT_EQ(AA0, 2);
  EXPECT_EQ(AA1, 3);
  EXPECT_EQ(Mass, 1);
  EXPECT_EQ(StepSize, 0.005);
  EXPECT_EQ(Dot_Spacing, 0.025);
  EXPECT_EQ(XInitial, 0.5);
  EXPECT_EQ(YDotInitial, 2);
  EXPECT_EQ(TimeSpan, 10);
  EXPECT_TRUE(AnObjectExists);

  // Every dot off the axes has a dot near its mirror image in the origin.
  const gui::Snapshot s = Pane();
  const int cx = R(0), cy = D(0);
  long ink = 0, mirrored = 0;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (std::abs(x - cx) <= 3 || std::abs(y - cy) <= 3 || s.At(x, y) == gui::kWhite) continue;
      ++ink;
      const int mx = 2 * cx - x, my = 2 * cy - y;
      mirrored += s.CountDifferent(gui::kWhite, {mx - 3, my - 3, mx + 4, my + 4}) > 0;
    }
  }
  EXPECT_GT(ink, 100);
  EXPECT_GE(mirrored, ink * 97 / 100);
}

TEST_F(CentralForceMenu, TheUserLawLoadsItsPresetOnce) {
  Choose(kCmdODECentralForce, "Central Force");
  TheCentralForce = Coulomb;
  Choose(UserCentralForce, "User Central Force...");
  EXPECT_EQ(TheCentralForce, UserCentralForce);
  EXPECT_EQ(std::string(UserXString.View()), "-aa*r^2");
  EXPECT_EQ(AA, 1.5);
  EXPECT_EQ(Mass, 1);
  // A second choice keeps the user's formula and parameters.
  UserXString = "-r";
  AA = 4;
  Choose(UserCentralForce, "User Central Force...");
  EXPECT_EQ(std::string(UserXString.View()), "-r");
  EXPECT_EQ(AA, 4);
}

}  // namespace
