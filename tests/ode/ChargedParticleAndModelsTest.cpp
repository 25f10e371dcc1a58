// The charged particle's field menu and suggested initial values, the
// oscillator models and their morphs recorded through the real animation,
// and initial conditions chosen with a scripted press and drag.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "files/Animation.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "ode/ODEMenus.h"
#include "ode/ODEOrbitFrame.h"
#include "ode/ODEOrbitServices.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ODEControlsHandling.h"
#include "support/GuiFixture.h"
#include "support/OrbitKeys.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "support/PointWaitInput.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

#include "../shell/PictureKeeper.h"

namespace {

void Drain() { gui::DropQueuedOrbitInput(); }

void SendKey(guint keyval) { ASSERT_TRUE(gui::QueueOrbitKey(keyval)); }

std::uint32_t ButtonDown() { return kMBButtonModifier; }

class ChargedParticle : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    Drain();
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetModifierSourceForTesting(nullptr);
      SetODEDrawingObserverForTesting(nullptr);
      WantsAnaglyphStereo = false;
      WantsDirectionFields = false;
      DotSize = 1;
      Drain();
    }
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                     GraphicsScreen.Bottom);
  }
  static long Ink(const gui::Snapshot& s, gui::PixelBox box) {
    const gui::Colour bg = TheBackground == 0 ? gui::kWhite : gui::kBlack;
    return s.CountDifferent(bg, box);
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

TEST_F(ChargedParticle, ConstantFieldDrawsTheNeedleFieldAndTheOrbit) {
  Choose(kCmdODE3D_2ndOrder, "ODE(3D) 2nd Order");
  ASSERT_EQ(TheCategory, ODE3D2ndOrderCategory);
  WantsDirectionFields = false;
  SendKey(GDK_Delete);
  Choose(ConstantMagneticField, "Constant Magnetic Field");
  const gui::Snapshot orbit = Pane();
  EXPECT_EQ(TheODE, ConstantMagneticField);
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_TRUE(WantsCurrentValues);
  EXPECT_EQ(DirectionField3DNumberOfPlanes, 8);
  EXPECT_EQ(DirectionField3DScale, 0.2);
  EXPECT_EQ(StepSize, 0.05);
  EXPECT_EQ(TimeSpan, 25);
  EXPECT_EQ(XInitial, -2);
  EXPECT_EQ(ZDotInitial, -0.5);
  EXPECT_EQ(CC1, 1);
  EXPECT_NEAR(Current_Time, 25, 0.051);

  Drain();
  SendKey(GDK_Delete);
  Choose(kCmdActionShowHideDirectionFields, "Show Direction Fields");
  ASSERT_TRUE(WantsDirectionFields);
  const gui::Snapshot both = Pane();
  EXPECT_NEAR(Current_Time, 25, 0.051);
  // The needles cover the pane: ink in each quarter, far more than the
  // orbit alone leaves.
  const int w = ScreenWidth, h = GraphicsScreen.Bottom;
  const long alone = Ink(orbit, {0, 0, w, h}), with = Ink(both, {0, 0, w, h});
  EXPECT_GT(alone, 100);
  EXPECT_GT(with, alone + 1000);
  for (const gui::PixelBox& q : {gui::PixelBox{0, 0, w / 2, h / 2}, gui::PixelBox{w / 2, 0, w, h / 2},
                                 gui::PixelBox{0, h / 2, w / 2, h}, gui::PixelBox{w / 2, h / 2, w, h}})
    EXPECT_GT(Ink(both, q), 100);
}

TEST_F(ChargedParticle, AHeldDigitSetsThePenAndTheUserFieldLoadsItsPresetOnce) {
  Choose(kCmdODE3D_2ndOrder, "ODE(3D) 2nd Order");
  // The toroidal orbit is long: the button stops it at the first poll.
  SendKey(GDK_3);
  SetModifierSourceForTesting(&ButtonDown);
  DoMagneticFieldMenu2(ToroidalMagneticField, "Toroidal");
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(DotSize, 3);
  EXPECT_EQ(TheODE, ToroidalMagneticField);
  EXPECT_TRUE(WantsDirectionFields);
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(StepSize, 0.0015);
  EXPECT_NEAR(CC, std::sqrt(2.0), 1e-15);
  EXPECT_GT(Current_Time, 0);
  EXPECT_LT(Current_Time, 2);
  Drain();

  DoMagneticFieldMenu2(UserMagneticODE, "User Magnetic Field...");
  EXPECT_EQ(TheODE, UserMagneticODE);
  EXPECT_EQ(std::string(UserXString.View()), "aa");
  EXPECT_EQ(std::string(UserZString.View()), "cc");
  UserXString = "y";
  AA = 3;
  DoMagneticFieldMenu2(UserMagneticODE, "User Magnetic Field...");
  EXPECT_EQ(std::string(UserXString.View()), "y");
  EXPECT_EQ(AA, 3);
}

struct SuggestedRow {
  int ode, chc;
  vector start, velocity;
  double span, step;
};

TEST(SuggestedInitialValues, StartVelocitySpanAndStepByFieldAndChoice) {
  const SuggestedRow rows[] = {
      {ConstantMagneticField, 2, {-1, -1, 0}, {0.8, -0.8, 0}, 50, 0.025},
      {ConstantMagneticField, 5, {-1, -1, 0}, {0.01, 0.01, 0}, 700, 0.25},
      {CurrentInStraightWire, 4, {1, 1, 0}, {0, 0.15, 0.12}, 100, 0.04},
      {CurrentInStraightWire, 6, {1, 1, 0}, {0, 0, 0.25}, 100, 0.015},
      {MagneticDipole, 1, {-0.7, -0.7, 0}, {-0.1, 0.1, 0}, 200, 0.08 / 50},
      {MagneticDipole, 3, {0.7, 0.7, 0}, {0, 0.02, 0.03}, 600, 0.9 / 50},
      {MagneticDipole, 4, {-0.7, 0.7, 0}, {0, 0.18, 0.12}, 100, 0.02 / 50},
      {MagneticDipole, 5, {0.7, -0.7, 0}, {0, 0, 0.06}, 700, 0.1 / 50},
      {MagneticDipole, 6, {-0.5, -0.5, 0}, {0, 0, 0.25}, 100, 0.015 / 50},
  };
  const std::int16_t savedODE = TheODE;
  for (const SuggestedRow& r : rows) {
    TheODE = static_cast<std::int16_t>(r.ode);
    InitialTime = 7;
    SetInitialValuesForMagneticField(static_cast<std::int16_t>(r.chc));
    const std::string at = std::to_string(r.ode) + " " + std::to_string(r.chc);
    EXPECT_EQ(XInitial, r.start.X) << at;
    EXPECT_EQ(YInitial, r.start.Y) << at;
    EXPECT_EQ(ZInitial, r.start.Z) << at;
    EXPECT_EQ(XDotInitial, r.velocity.X) << at;
    EXPECT_EQ(YDotInitial, r.velocity.Y) << at;
    EXPECT_EQ(ZDotInitial, r.velocity.Z) << at;
    EXPECT_EQ(TimeSpan, r.span) << at;
    EXPECT_DOUBLE_EQ(StepSize, r.step) << at;
    EXPECT_EQ(InitialTime, 0) << at;
    EXPECT_EQ(FinalTime, r.span) << at;
  }
  // A choice out of range keeps velocity, span and step; another equation
  // only gets its times.
  TheODE = ConstantMagneticField;
  XDotInitial = 9;
  TimeSpan = 3;
  StepSize = 0.5;
  SetInitialValuesForMagneticField(7);
  EXPECT_EQ(XInitial, -1);
  EXPECT_EQ(XDotInitial, 9);
  EXPECT_EQ(StepSize, 0.5);
  TheODE = ToroidalMagneticField;
  XInitial = 4;
  InitialTime = 2;
  SetInitialValuesForMagneticField(1);
  EXPECT_EQ(XInitial, 4);
  EXPECT_EQ(StepSize, 0.5);
  EXPECT_EQ(InitialTime, 0);
  EXPECT_EQ(FinalTime, 3);
  TheODE = savedODE;
}

// What the suggested run started from and where it ended.
struct Seen {
  double x, y, z, zDot, step, span;
  double endX, endY, endZ, endXDot, endTime;
} gSeen;
void SeeTheRun() {
  gSeen = {XInitial, YInitial, ZInitial, ZDotInitial, StepSize, TimeSpan,
           XCurrent, YCurrent, ZCurrent, XDotCurrent, Current_Time};
}

TEST_F(ChargedParticle, SuggestedValuesDrawAndBecomeTheNextStartRestoreGivesTheOldOnes) {
  Choose(kCmdODE3D_2ndOrder, "ODE(3D) 2nd Order");
  TheODE = MagneticDipole;
  AnObjectExists = true;
  AA = 0;
  BB = 0;
  CC = std::sqrt(2.0);
  XInitial = 0.3;
  YInitial = 0.2;
  ZInitial = 0.1;
  XDotInitial = 0.01;
  InitialTime = 5;
  WantsDirectionFields = true;
  SetODEDrawingObserverForTesting(&SeeTheRun);
  // 250000 steps in all: the held button ends the run at its first poll.
  SetModifierSourceForTesting(&ButtonDown);
  DoInitialValuesMenu2(kCmdInitialValuesLargeVelocityObliqueToField);
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(gSeen.x, -0.7);
  EXPECT_EQ(gSeen.y, 0.7);
  EXPECT_EQ(gSeen.z, 0);
  EXPECT_EQ(gSeen.zDot, 0.12);
  EXPECT_DOUBLE_EQ(gSeen.step, 0.0004);
  EXPECT_EQ(gSeen.span, 100);
  EXPECT_FALSE(WantsDirectionFields);
  EXPECT_TRUE(WantsAnaglyphStereo);
  // The orbit moved, and its end is the next start.
  EXPECT_GT(std::hypot(gSeen.endX + 0.7, gSeen.endY - 0.7), 0.01);
  EXPECT_EQ(XInitial, gSeen.endX);
  EXPECT_EQ(YInitial, gSeen.endY);
  EXPECT_EQ(ZInitial, gSeen.endZ);
  EXPECT_EQ(XDotInitial, gSeen.endXDot);
  EXPECT_EQ(InitialTime, gSeen.endTime);
  RestoreInitialValues();
  EXPECT_EQ(XInitial, 0.3);
  EXPECT_EQ(YInitial, 0.2);
  EXPECT_EQ(ZInitial, 0.1);
  EXPECT_EQ(XDotInitial, 0.01);
  EXPECT_EQ(InitialTime, 5);

  // With the toroidal field the item only saves.
  TheODE = ToroidalMagneticField;
  gSeen = {};
  XInitial = 0.25;
  DoInitialValuesMenu2(kCmdInitialValuesSmallVelocityPerpToField);
  EXPECT_EQ(gSeen.span, 0);  // nothing was drawn
  EXPECT_EQ(XInitial, 0.25);
  XInitial = 9;
  RestoreInitialValues();
  EXPECT_EQ(XInitial, 0.25);
}

// ---- Models and morphs ---------------------------------------------------------

namespace morph {

bool gRecorded = false;
struct Frame {
  double step, spacing, aa, bb, dd, hh;
  bool poincare;
};
std::vector<Frame> gFrames;
void Observe(std::int16_t) {
  gRecorded = true;
  gFrames.push_back({StepSize, Dot_Spacing, AA, BB, DD, HH, WantsPoincareMap});
}
// Shift once the recording is over, so the playback stops at once.
std::uint32_t Modifiers() { return gRecorded && !AnimationInProgress ? kMBShiftModifier : 0; }

}  // namespace morph

class OscillatorModels : public ChargedParticle {
 protected:
  void SetUp() override {
    ChargedParticle::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdODE1D_2ndOrder, "ODE(1D) 2nd Order");
    SendKey(GDK_Delete);
    Choose(ForcedDuffingOscillator1D, "Forced Duffing Oscillator");
    Drain();
    morph::gRecorded = false;
    morph::gFrames.clear();
  }
  void TearDown() override {
    SetMicrosecondClockForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
    ChargedParticle::TearDown();
  }
  // Records the morph on a clock that moves only while the program pauses:
  // the pauses take no real time, and the orbits' input polls keep to their
  // interval instead of reading the X queue at every step.
  static void Record(std::int32_t id, const char* name) {
    const gui::VirtualTime time;
    SetAnimationFrameObserverForTesting(&morph::Observe);
    SetModifierSourceForTesting(&morph::Modifiers);
    Str255 item;
    item.SetBytes(name);
    DoModelsMenu2(id, item);
    SetModifierSourceForTesting(nullptr);
    SetAnimationFrameObserverForTesting(nullptr);
  }
};

TEST_F(OscillatorModels, AParameterSetRedrawsAndKeepsTheRest) {
  const double step = StepSize, span = TimeSpan, x0 = XInitial, aa0 = AA0;
  const gui::Snapshot before = Pane();
  SendKey(GDK_Delete);
  DoModelsMenu2(kCmdModelsDuffingUndampedUnforced, "Duffing Oscillator (undamped, unforced)");
  EXPECT_EQ(AA, 0);
  EXPECT_EQ(BB, 0);
  EXPECT_EQ(CC, 1);
  EXPECT_EQ(HH, -1);
  EXPECT_EQ(II, 1);
  EXPECT_EQ(StepSize, step);
  EXPECT_EQ(TimeSpan, span);
  EXPECT_EQ(XInitial, x0);
  EXPECT_EQ(AA0, aa0);
  // Redrawn: the undamped double-well orbit replaces the forced one.
  EXPECT_GT(CountDiffering(before, Pane()), 500);
  EXPECT_NEAR(Current_Time, InitialTime + TimeSpan, StepSize * 1.01);
  DoModelsMenu2(kCmdModelsHarmonicDampedForcedNonResonant, "");
  EXPECT_EQ(AA, 0.1);
  EXPECT_EQ(BB, 0.075);
  EXPECT_EQ(CC, 1.2);
  EXPECT_EQ(HH, 1);
  EXPECT_EQ(II, 0);
}

TEST_F(OscillatorModels, HarmonicToDuffingRecordsSolidOrbitsThenLeavesDottedOnes) {
  Record(kCmdModelsHarmonicToDuffingMorph, "Harmonic to Duffing Morph");
  ASSERT_EQ(morph::gFrames.size(), 24u);
  EXPECT_EQ(StripLength, 24);
  for (const morph::Frame& f : morph::gFrames) {
    EXPECT_EQ(f.step, 0.2);
    EXPECT_EQ(f.spacing, 0);
  }
  EXPECT_EQ(morph::gFrames.front().aa, 0);
  EXPECT_NEAR(morph::gFrames.back().aa, 0.25, 1e-12);
  EXPECT_EQ(morph::gFrames.front().hh, 1);
  EXPECT_NEAR(morph::gFrames.back().hh, -1, 1e-12);
  EXPECT_EQ(StepSize, 0.02);
  EXPECT_EQ(Dot_Spacing, 0.03);
  EXPECT_EQ(TimeSpan, 100);
  EXPECT_EQ(FinalTime, InitialTime + 100);
  EXPECT_FALSE(WantsCyclicMorphing);
}

TEST_F(OscillatorModels, PoincarePhaseMorphMovesOnlyThePhaseAndLeavesTheMapOff) {
  // Twenty forcing periods a frame keep the recording short.
  EE = EE0 = EE1 = 20;
  FF = FF0 = FF1 = 0;
  Record(kCmdModelsMorphPhaseOfPoincareSectionII, "Morph Phase of Poincare Section II");
  ASSERT_EQ(morph::gFrames.size(), 36u);
  for (const morph::Frame& f : morph::gFrames) {
    EXPECT_TRUE(f.poincare);
    EXPECT_EQ(f.aa, 0.05);
    EXPECT_EQ(f.bb, 7.5);
    EXPECT_EQ(f.hh, -0.05);
  }
  // The phase sweeps one cycle without repeating its start.
  EXPECT_NEAR(morph::gFrames.front().dd, 0, 1e-12);
  EXPECT_NEAR(morph::gFrames.back().dd, 35.0 / 36.0, 1e-9);
  EXPECT_TRUE(WantsCyclicMorphing);
  EXPECT_FALSE(WantsPoincareMap);
  EXPECT_EQ(CurrentScaleFactor, 1.5);
  EXPECT_EQ(StepSize, 0.02);
  EXPECT_EQ(Dot_Spacing, 0.03);
  EXPECT_EQ(TimeSpan, 100);
}

// The check mark of "Models and Morphs" read from the real menu items, which
// the Action menu builds anew after every command.
TEST_F(OscillatorModels, TheChosenModelKeepsItsCheckMarkThroughTheMenuRebuilds) {
  auto checkedModels = [] {
    std::vector<std::int32_t> checked;
    for (std::int32_t id = kCmdModelsFirst; id <= kCmdModelsLast; ++id) {
      GtkWidget* item = gui::MenuItemWidget(id);
      if (item != nullptr && GTK_IS_CHECK_MENU_ITEM(item) && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)))
        checked.push_back(id);
    }
    return checked;
  };
  using Ids = std::vector<std::int32_t>;
  EXPECT_EQ(checkedModels(), Ids{}) << "no model chosen yet";
  SendKey(GDK_Delete);
  Choose(kCmdModelsDuffingUndampedUnforced, "Duffing Oscillator (undamped, unforced)");
  EXPECT_EQ(HH, -1);
  EXPECT_EQ(checkedModels(), Ids{kCmdModelsDuffingUndampedUnforced});
  // Another command rebuilds the Action menu again. The item draws the
  // orbit again in the category's slow motion: Delete held hurries it, as
  // for the models.
  SendKey(GDK_Delete);
  Choose(kCmdActionShowOrbitsAsSolidCurves, "Show Orbits As Solid Curves");
  Drain();
  EXPECT_EQ(checkedModels(), Ids{kCmdModelsDuffingUndampedUnforced});
  SendKey(GDK_Delete);
  Choose(kCmdModelsHarmonicDampedUnforced, "Harmonic Oscillator (damped, unforced)");
  EXPECT_EQ(checkedModels(), Ids{kCmdModelsHarmonicDampedUnforced}) << "the mark moves to the new model";
  // The oscillator chosen anew starts from its own defaults: no model.
  SendKey(GDK_Delete);
  Choose(ForcedDuffingOscillator1D, "Forced Duffing Oscillator");
  Drain();
  EXPECT_EQ(checkedModels(), Ids{});
}

// ---- Initial conditions by mouse -----------------------------------------------

// The pointer stays at the press point while the press is queued, then goes
// to the drag's end; the button is held for a number of reads after the
// press was taken (0: released at once).
Point gPress{}, gDragEnd{};
int gHeldReads = 0;
std::uint64_t gClock = 0;
std::uint64_t MouseClock() { return gClock += 1000; }
// A sleep passes on the same clock at once.
void MouseSleeper(std::uint64_t microseconds) { gClock += microseconds; }
void ScriptedPointer(Point& where) { where = MBMouseDownPending() ? gPress : gDragEnd; }
std::uint32_t ScriptedButton() {
  if (MBMouseDownPending()) return kMBButtonModifier;
  if (gHeldReads > 0) {
    --gHeldReads;
    return kMBButtonModifier;
  }
  return 0;
}
std::vector<std::string> gTold;
void Tell(const Str255& message) { gTold.push_back(message.ToStdString()); }

class InitialConditionsByMouse : public ChargedParticle {
 protected:
  void SetUp() override {
    ChargedParticle::SetUp();
    if (IsSkipped()) return;
    gTold.clear();
    gClock = 0;
    savedCategory_ = TheCategory;
    savedScale_ = Graphic_Scale;
    Graphic_Scale = 100;  // whole pixels for the gesture's points
    SetMicrosecondClockForTesting(&MouseClock);
    SetSleeperForTesting(&MouseSleeper);
    SetPointerSourceForTesting(&ScriptedPointer);
    SetModifierSourceForTesting(&ScriptedButton);
    SetTellUserSink(&Tell);
    XGraphicsWindow->SetTitle("Before");
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetMicrosecondClockForTesting(nullptr);
      SetSleeperForTesting(nullptr);
      SetPointerSourceForTesting(nullptr);
      SetTellUserSink(nullptr);
      TheCategory = savedCategory_;
      Graphic_Scale = savedScale_;
    }
    ChargedParticle::TearDown();
  }
  // Presses at image-plane (x, y) and drags to (x2, y2), held for `held` reads.
  static void Gesture(double x, double y, double x2, double y2, int held) {
    gPress = Point{D(y), R(x)};
    gDragEnd = Point{D(y2), R(x2)};
    ASSERT_EQ(Point2Point2D(gPress).X, x);
    ASSERT_EQ(Point2Point2D(gDragEnd).Y, y2);
    gHeldReads = held;
    ASSERT_TRUE(SendButtonForTesting(gui::GraphicsWindowDrawable(), true, 1, 0));
    gdk_display_sync(gdk_display_get_default());
  }
  static void Start(double x, double y, double u, double v) {
    XInitial = x;
    YInitial = y;
    XDotInitial = u;
    YDotInitial = v;
    Current_Time = 4;
  }
  std::int16_t savedCategory_ = 0;
  double savedScale_ = 0;
};

TEST_F(InitialConditionsByMouse, ThePressIsThePositionAndTwiceTheDragTheVelocity) {
  struct Case {
    std::int16_t category;
    bool changes, timeReset;
  } cases[] = {{CentralForceCategory, true, false}, {ODE2D2ndOrderCategory, true, true},
               {ODE2D1stOrderCategory, false, false}};
  for (const Case& c : cases) {
    TheCategory = c.category;
    Start(3, 3, 3, 3);
    Gesture(1, 0, 1, 0.5, 20);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(GetInitialConditionByMouse_Drag()) << c.category;
    EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), "Before");
    if (c.changes) {
      EXPECT_EQ(XInitial, 1) << c.category;
      EXPECT_EQ(YInitial, 0) << c.category;
      EXPECT_EQ(XDotInitial, 0) << c.category;
      EXPECT_EQ(YDotInitial, 1) << c.category;
    } else {
      EXPECT_EQ(XInitial, 3);
      EXPECT_EQ(YDotInitial, 3);
    }
    EXPECT_EQ(Current_Time, c.timeReset ? 0 : 4) << c.category;
    Drain();
  }
  EXPECT_TRUE(gTold.empty());
}

TEST_F(InitialConditionsByMouse, AReleaseWithoutAMoveGivesThePointAtRest) {
  TheCategory = CentralForceCategory;
  Start(3, 3, 3, 3);
  Gesture(-0.5, 0.25, -0.5, 0.25, 0);
  EXPECT_FALSE(GetInitialConditionByMouse_Drag());
  EXPECT_EQ(XInitial, -0.5);
  EXPECT_EQ(YInitial, 0.25);
  EXPECT_EQ(XDotInitial, 0);
  EXPECT_EQ(YDotInitial, 0);
}

// Escape, Delete or Control-period ends the wait at once with no message and
// no change; a click whose press and release came before the wait, behind
// the releases of two keys, is taken at the pointer.
TEST_F(InitialConditionsByMouse, AStopKeyEndsTheWaitAndAClickOfAnyLengthIsTaken) {
  GdkDrawable* pane = gui::GraphicsWindowDrawable();
  TheCategory = CentralForceCategory;
  for (const gui::PointWaitInput& row : gui::kPointWaitInputs) {
    SCOPED_TRACE(row.what);
    Start(3, 2, 1, 0.5);
    gTold.clear();
    gClock = 0;
    gHeldReads = 0;
    gPress = gDragEnd = Point{D(0.5), R(-1)};
    ASSERT_TRUE(gui::QueuePointWaitInput(pane, row));
    RereadPolledInput();
    EXPECT_FALSE(GetInitialConditionByMouse_Drag()) << "no drag";
    EXPECT_TRUE(gTold.empty()) << gTold.front();
    EXPECT_LT(gClock, 100u * 1000) << "the wait ends at once";
    EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), "Before");
    if (gui::PointWaitInputStops(row)) {
      if (row.onMenuBar) {
        EXPECT_TRUE(gui::ClickPressQueued()) << "the click is not the point: it stays for the menu bar";
      }
      EXPECT_EQ(XInitial, 3);
      EXPECT_EQ(YInitial, 2);
      EXPECT_EQ(XDotInitial, 1);
      EXPECT_EQ(YDotInitial, 0.5);
    } else {
      // The clicked point at rest.
      EXPECT_EQ(XInitial, -1);
      EXPECT_EQ(YInitial, 0.5);
      EXPECT_EQ(XDotInitial, 0);
      EXPECT_EQ(YDotInitial, 0);
      EXPECT_FALSE(gui::ClickPressQueued()) << "the click's press is taken";
    }
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
}

TEST_F(InitialConditionsByMouse, NoPressWithinTheTimeTellsTheUserAndChangesNothing) {
  TheCategory = CentralForceCategory;
  Start(3, 2, 1, 0.5);
  gPress = gDragEnd = Point{D(1), R(1)};
  EXPECT_FALSE(GetInitialConditionByMouse_Drag());
  ASSERT_EQ(gTold.size(), 1u);
  EXPECT_EQ(gTold[0], "After Choosing \"IC by Mouse\" from the menu use the mouse to choose initial conditions.");
  EXPECT_GE(gClock, 500u * 50000 / 3);  // 500 ticks waited
  EXPECT_EQ(XInitial, 3);
  EXPECT_EQ(YInitial, 2);
  EXPECT_EQ(XDotInitial, 1);
  EXPECT_EQ(YDotInitial, 0.5);
  EXPECT_EQ(Current_Time, 4);
  EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), "Before");
}

}  // namespace
