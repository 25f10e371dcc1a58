// The ODE, lattice and wave commands of the Action menu as a user meets
// them: an object chosen from its menu, then an Action item chosen through
// the program's real GTK+ menu under the virtual X server, the window's
// pixels read back. Runs that go on until the user stops them are stopped by
// an Escape that a frame observer queues.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DialogFields.h"
#include "dialogs/ODEParametersButtons.h"
#include "dialogs/SettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "ode/LatticeModels.h"
#include "ode/ODEMenus.h"
#include "ode/ODEOrbitFrame.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/LongCommands.h"
#include "shell/ODEControls.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "support/OrbitKeys.h"
#include "support/MenuWidgets.h"
#include "support/SettingsThroughMenu.h"
#include "support/DialogInput.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "waves/Pseudospectral.h"
#include "waves/WaveDisplays.h"
#include "waves/WaveProfile.h"

#include "../shell/PictureKeeper.h"

namespace {

void Drain() { gui::DropQueuedOrbitInput(); }

void SendKey(guint keyval) { ASSERT_TRUE(gui::QueueOrbitKey(keyval)); }

bool Sensitive(std::int32_t id) {
  GtkWidget* w = gui::MenuItemWidget(id);
  return w != nullptr && GTK_WIDGET_SENSITIVE(w);
}

// A clock that moves 50 ms at every reading, so that pauses end at once.
std::uint64_t gFakeNow = 0;
std::uint64_t SteppingClock() { return gFakeNow += 50000; }

class OdeWaveActionCommands : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    Drain();
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetWaveFrameObserverForTesting(nullptr);
      SetLatticeFrameObserverForTesting(nullptr);
      SetMicrosecondClockForTesting(nullptr);
      SetModifierSourceForTesting(nullptr);
      if (TheSetODEParametersCancelButton != nullptr) {
        FreeODEParametersDialogControls();
        XNumberInputDialogWindow->Hide();
      }
      Drain();
    }
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }
  // An item of the Action menu, chosen as a user does: it must be there and
  // enabled.
  static void ChooseAction(std::int32_t id, const std::string& label) {
    ASSERT_TRUE(Sensitive(id)) << label;
    Choose(id, label);
  }
  static void ChooseByItsLabel(std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    Choose(id, gui::MenuItemLabel(item));
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, GraphicsScreen.Bottom);
  }
  static gui::Colour Background() { return TheBackground == 0 ? gui::kWhite : gui::kBlack; }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

// ---- Waves ---------------------------------------------------------------------------

struct WaveFrames {
  std::vector<double> Times;
  int StopAfter = 0;
};
WaveFrames gWave;

void ObserveWaveFrame(double t) {
  gWave.Times.push_back(t);
  if (static_cast<int>(gWave.Times.size()) == gWave.StopAfter) {
    SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0);
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }
}

class WaveActions : public OdeWaveActionCommands {
 protected:
  void SetUp() override {
    OdeWaveActionCommands::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategoryWaves, "Waves");
    ASSERT_EQ(TheCategory, WaveCategory);
    gWave = WaveFrames{};
    SetWaveFrameObserverForTesting(&ObserveWaveFrame);
    SetMicrosecondClockForTesting(&SteppingClock);
  }
  // "KDV Traveling Wave" stopped by Escape after `frames` frames.
  void RunTravelingWave(int frames) {
    gWave = WaveFrames{};
    gWave.StopAfter = frames;
    Choose(KdV1Soliton, "KDV Traveling Wave");
    Drain();
    ASSERT_EQ(static_cast<int>(gWave.Times.size()), frames);
  }
};

// Stopped after five frames, the wave goes on from where it stopped: the
// first continued frame is at the stopped time, and the crest has moved on.
TEST_F(WaveActions, ContinueGoesOnAfterAnAbortedTravelingWave) {
  RunTravelingWave(5);
  const double stopped = Current_Time;
  EXPECT_NEAR(stopped, gWave.Times.back() + StepSize, 1e-12);
  const gui::Snapshot before = Pane();

  gWave = WaveFrames{};
  gWave.StopAfter = 40;
  ChooseAction(kCmdActionContinue, "Continue");
  Drain();
  ASSERT_EQ(gWave.Times.size(), 40u);
  EXPECT_DOUBLE_EQ(gWave.Times.front(), stopped);
  EXPECT_NEAR(Current_Time, stopped + 40 * StepSize, 1e-9);
  EXPECT_TRUE(WantsToContinueEvolution);
  // The crest (at x = 16 t) has moved right by 40 steps of 0.005 at speed
  // 16, that is 3.2 units; the picture differs.
  double top = 0, crestX = 0;
  for (int i = 1; i <= XResolution; ++i)
    if ((*MyWaveShape)[i].Y > top) top = (*MyWaveShape)[i].Y, crestX = (*MyWaveShape)[i].X;
  EXPECT_NEAR(crestX, 16 * gWave.Times.back(), 0.1);
  EXPECT_GT(CountDiffering(before, Pane()), 50);

  // Any other wave command ends the continuation.
  gWave = WaveFrames{};
  gWave.StopAfter = 1;
  ChooseAction(kCmdActionEvolveProfile, "Evolve Profile");
  Drain();
  EXPECT_FALSE(WantsToContinueEvolution);
  EXPECT_EQ(WaveDisplayStyle, WaveProfile);
  ASSERT_FALSE(gWave.Times.empty());
  EXPECT_EQ(gWave.Times.front(), InitialTime);
}

// "Display as Graph" of the traveling wave draws the shaded graph over
// (x, t): the same picture as the graph display called directly.
TEST_F(WaveActions, DisplayAsGraphDrawsTheGraph) {
  RunTravelingWave(1);
  const gui::Snapshot profile = Pane();
  ChooseAction(kCmdActionDisplayAsGraph, "Display as Graph");
  Drain();
  EXPECT_EQ(WaveDisplayStyle, WaveGraph);
  const gui::Snapshot graph = Pane();
  EXPECT_GT(graph.CountDifferent(Background(), {0, 0, graph.Width(), graph.Height()}), 5000);
  EXPECT_GT(CountDiffering(profile, graph), 5000);
  ASSERT_TRUE(MySurface != nullptr);
  EXPECT_NEAR((*MySurface)(1, VResolution).Y, VMax, 1e-9);

  PrepareForDisplayAsGraphOrTimeSlices("Display as Graph");
  DoShowAsGraph();
  EXPECT_EQ(CountDiffering(graph, Pane()), 0);
  // The menu's check mark follows.
  GtkWidget* item = gui::MenuItemWidget(kCmdActionDisplayAsGraph);
  ASSERT_TRUE(GTK_IS_CHECK_MENU_ITEM(item));
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)));
}

// ---- Lattice models ------------------------------------------------------------------

struct LatticeFrames {
  int Calls = 0, StopAt = 0;
  double FirstTime = -1;
  std::int32_t FirstStepCount = -1;
  std::vector<double> FirstDisplacement;
};
LatticeFrames gLattice;

void ObserveLatticeFrame() {
  ++gLattice.Calls;
  if (gLattice.Calls == 1) {
    gLattice.FirstTime = LatticeEvolutionTime;
    gLattice.FirstStepCount = StepCount;
    // The evolved coordinates are copied back after the frame: here they
    // still hold the state the step started from.
    for (std::int32_t i = 0; i <= LatticeNodeCount(); ++i)
      gLattice.FirstDisplacement.push_back((*CurrentLatticeDisplacement)[i]);
  }
  if (gLattice.Calls >= gLattice.StopAt && MyCount % 10 == 1) {
    SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0);
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    gLattice.StopAt = 1 << 30;
  }
}

TEST_F(OdeWaveActionCommands, ContinueGoesOnAfterAnAbortedTodaRun) {
  ChooseByItsLabel(kCmdODELatticeModels);
  ASSERT_EQ(TheCategory, LatticeModelCategory);
  WantsSlowMotionRendering = false;
  DrawingMicrosecondDelay = 0;
  gLattice = LatticeFrames{};
  gLattice.StopAt = 200;
  SetLatticeFrameObserverForTesting(&ObserveLatticeFrame);
  Choose(kCmdLatticeModelsToda, "Toda");
  Drain();
  ASSERT_EQ(TheLatticeType, TodaLatticeType);
  ASSERT_GE(gLattice.Calls, 200);
  const double stopped = Current_Time;
  const std::int32_t steps = StepCount;
  ASSERT_GT(stopped, 0);
  std::vector<double> state;
  for (std::int32_t i = 0; i <= LatticeNodeCount(); ++i) state.push_back((*CurrentLatticeDisplacement)[i]);
  double largest = 0;
  for (double d : state) largest = std::max(largest, std::fabs(d));
  ASSERT_GT(largest, 1e-3);
  const gui::Snapshot before = Pane();

  gLattice = LatticeFrames{};
  gLattice.StopAt = 30;
  ChooseAction(kCmdActionContinue, "Continue");
  Drain();
  ASSERT_GE(gLattice.Calls, 30);
  // The first continued step starts at the stopped time, from the stopped
  // state; the step count runs on.
  EXPECT_DOUBLE_EQ(gLattice.FirstTime, stopped);
  EXPECT_EQ(gLattice.FirstDisplacement, state);
  EXPECT_GT(gLattice.FirstStepCount, steps);
  EXPECT_NEAR(Current_Time, stopped + gLattice.Calls * StepSize, 1e-6);
  EXPECT_GT(CountDiffering(before, Pane()), 0);
}

// "Set Lattice Parameters..." opens the lattice layout of the parameters
// dialog; Cancel leaves the model as it was.
TEST_F(OdeWaveActionCommands, SetLatticeParametersOpensTheLatticeDialog) {
  ChooseByItsLabel(kCmdODELatticeModels);
  SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
  Choose(kCmdLatticeModelsToda, "Toda");
  SetModifierSourceForTesting(nullptr);
  ASSERT_EQ(TheLatticeType, TodaLatticeType);
  const std::int32_t nodes = NumberOfNodes;
  ChooseAction(kCmdActionSetLatticeParameters, "Set Lattice Parameters...");
  ASSERT_NE(TheSetODEParametersCancelButton, nullptr);
  EXPECT_TRUE(AnInputWindowShows);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)),
               "Set Parameters for Lattice Model ...");
  ASSERT_NE(SetNumberOfNodes, nullptr);
  ASSERT_NE(LatticeBCRadioButtons, nullptr);
  gtk_button_clicked(GTK_BUTTON(TheSetODEParametersCancelButton->fcdControlRef));
  gui::PumpEvents();
  EXPECT_EQ(TheSetODEParametersCancelButton, nullptr);
  EXPECT_EQ(SetNumberOfNodes, nullptr);
  EXPECT_EQ(NumberOfNodes, nodes);
}

// Settings > "Set Resolution & Scale..." confirmed on a lattice model leaves
// its parameters waiting for the next run: "Set Lattice Parameters..." is
// greyed until Create runs the lattice on them, and offered again after it,
// as after the open of a file saved while they waited (the open runs the
// lattice).
TEST_F(OdeWaveActionCommands, SetLatticeParametersIsGreyedWhileChangedParametersWait) {
  ChooseByItsLabel(kCmdODELatticeModels);
  SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
  Choose(kCmdLatticeModelsToda, "Toda");
  SetModifierSourceForTesting(nullptr);
  ASSERT_EQ(TheLatticeType, TodaLatticeType);
  ASSERT_TRUE(Sensitive(kCmdActionSetLatticeParameters));
  WantsSlowMotionRendering = false;
  DrawingMicrosecondDelay = 0;

  const auto confirmTheResolution = [] {
    Choose(kCmdSettingsSetResolutionAndScale, "Set Resolution & Scale...");
    ASSERT_NE(TheResOKButton, nullptr);
    gui::Click(TheResOKButton);
    gui::PumpEvents();
    ASSERT_EQ(TheResOKButton, nullptr) << "the dialog stays open";
  };
  confirmTheResolution();
  EXPECT_FALSE(Sensitive(kCmdActionSetLatticeParameters))
      << "\"Set Lattice Parameters...\" offered while the changed parameters wait";

  gLattice = LatticeFrames{};
  gLattice.StopAt = 20;
  SetLatticeFrameObserverForTesting(&ObserveLatticeFrame);
  ChooseAction(kCmdActionCreate, "Create");
  Drain();
  SetLatticeFrameObserverForTesting(nullptr);
  ASSERT_GE(gLattice.Calls, 1) << "Create runs the lattice";
  EXPECT_TRUE(Sensitive(kCmdActionSetLatticeParameters)) << "\"Set Lattice Parameters...\" greyed after Create";

  confirmTheResolution();
  ASSERT_FALSE(Sensitive(kCmdActionSetLatticeParameters));
  gui::SettingsThroughMenu files;
  ASSERT_FALSE(files.Save("lattice.stng").empty());
  gLattice = LatticeFrames{};
  gLattice.StopAt = 20;
  SetLatticeFrameObserverForTesting(&ObserveLatticeFrame);
  files.Open("lattice.stng");
  gui::PumpEvents();
  SetLatticeFrameObserverForTesting(nullptr);
  ASSERT_EQ(TheCategory, LatticeModelCategory);
  ASSERT_GE(gLattice.Calls, 1) << "the open runs the lattice";
  EXPECT_TRUE(Sensitive(kCmdActionSetLatticeParameters))
      << "\"Set Lattice Parameters...\" greyed after the open, which ran the lattice";
}

// ---- Switches whose item names what they turn to ---------------------------------

TEST_F(OdeWaveActionCommands, ODEControlsAndDirectionFieldsSwitchAndRenameTheirItems) {
  ASSERT_NE(XODEControlsAndValuesWindow, nullptr);
  ChooseByItsLabel(kCmdODE2D_1stOrder);
  SendKey(GDK_Delete);
  Choose(HarmonicOscill2D1stOrder, gui::MenuItemLabel(gui::MenuItemWidget(HarmonicOscill2D1stOrder)));
  Drain();
  ASSERT_EQ(TheCategory, ODE2D1stOrderCategory);
  // An equation chosen from its menu shows the controls, as its category does.
  ChooseAction(kCmdActionShowHideODEControls, "Hide ODE Controls");
  EXPECT_FALSE(XODEControlsAndValuesWindow->IsVisible());

  ChooseAction(kCmdActionShowHideODEControls, "Show ODE Controls");
  EXPECT_TRUE(WantsCurrentValues);
  EXPECT_TRUE(XODEControlsAndValuesWindow->IsVisible());
  ChooseAction(kCmdActionShowHideODEControls, "Hide ODE Controls");
  EXPECT_FALSE(WantsCurrentValues);
  EXPECT_FALSE(XODEControlsAndValuesWindow->IsVisible());

  // The direction field is drawn under the orbit, and taken away again
  // (the preset may have it on).
  if (WantsDirectionFields) {
    SendKey(GDK_Delete);
    ChooseAction(kCmdActionShowHideDirectionFields, "Hide Direction Fields");
    Drain();
  }
  ASSERT_FALSE(WantsDirectionFields);
  const gui::Snapshot orbit = Pane();
  SendKey(GDK_Delete);
  ChooseAction(kCmdActionShowHideDirectionFields, "Show Direction Fields");
  Drain();
  EXPECT_TRUE(WantsDirectionFields);
  const gui::Snapshot withField = Pane();
  EXPECT_GT(CountDiffering(orbit, withField), 1000);
  SendKey(GDK_Delete);
  ChooseAction(kCmdActionShowHideDirectionFields, "Hide Direction Fields");
  Drain();
  EXPECT_FALSE(WantsDirectionFields);
  EXPECT_LT(CountDiffering(orbit, Pane()), CountDiffering(orbit, withField) / 10);
  ASSERT_NE(gui::MenuItemWidget(kCmdActionShowHideDirectionFields), nullptr);
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(kCmdActionShowHideDirectionFields)), "Show Direction Fields");
}

// ---- The forced Duffing oscillator's Poincare map ---------------------------------

class PoincareMap : public OdeWaveActionCommands {
 protected:
  void SetUp() override {
    OdeWaveActionCommands::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdODE1D_2ndOrder, "ODE(1D) 2nd Order");
    ChooseDuffing();
  }
  // The oscillator's orbit from its preset, drawn at once (Delete held).
  void ChooseDuffing() {
    SendKey(GDK_Delete);
    Choose(ForcedDuffingOscillator1D, "Forced Duffing Oscillator");
    Drain();
    ASSERT_EQ(TheODE, ForcedDuffingOscillator1D);
    ASSERT_FALSE(WantsPoincareMap);
  }
  void ChooseDrawing(std::int32_t id, const std::string& label) {
    SendKey(GDK_Delete);
    ChooseAction(id, label);
    Drain();
  }
  // Pixels inked in a.
  static std::vector<std::pair<int, int>> Ink(const gui::Snapshot& a, gui::Colour background) {
    std::vector<std::pair<int, int>> ink;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.At(x, y) != background) ink.emplace_back(x, y);
    return ink;
  }
  static long StillInked(const std::vector<std::pair<int, int>>& ink, const gui::Snapshot& s, gui::Colour background) {
    long n = 0;
    for (const auto& [x, y] : ink) n += s.At(x, y) != background;
    return n;
  }
};

// "Toggle Orbits & Poincare, no Erase" draws the map over the orbit;
// "Show Poincare Map" clears the orbit first. Both draw the same dots from
// the same state.
TEST_F(PoincareMap, NoEraseKeepsTheOrbitAndShowErasesIt) {
  const gui::Colour bg = Background();
  const gui::Snapshot orbit = Pane();
  const auto orbitInk = Ink(orbit, bg);
  ASSERT_GT(orbitInk.size(), 500u);

  ChooseDrawing(kCmdActionToggleOrbitsPoincareNoErase, "Toggle Orbits & Poincare, no Erase");
  EXPECT_TRUE(WantsPoincareMap);
  const gui::Snapshot over = Pane();
  EXPECT_EQ(StillInked(orbitInk, over, bg), static_cast<long>(orbitInk.size()));
  const auto overInk = Ink(over, bg);
  EXPECT_GT(overInk.size(), orbitInk.size());

  ChooseDuffing();
  EXPECT_EQ(CountDiffering(orbit, Pane()), 0);
  ChooseDrawing(kCmdActionShowPoincareMap, "Show Poincare Map");
  EXPECT_TRUE(WantsPoincareMap);
  const gui::Snapshot map = Pane();
  const auto mapInk = Ink(map, bg);
  ASSERT_GT(mapInk.size(), 0u);
  // Every dot of the erased map is in the picture drawn over the orbit, and
  // the orbit is gone: only its axes and what a dot covers are left.
  EXPECT_EQ(StillInked(mapInk, over, bg), static_cast<long>(mapInk.size()));
  EXPECT_LT(mapInk.size() + orbitInk.size() / 2, overInk.size());

  // The map again: off, back to the orbit on a cleared pane.
  ChooseDrawing(kCmdActionShowPoincareMap, "Show Poincare Map");
  EXPECT_FALSE(WantsPoincareMap);
  EXPECT_LT(StillInked(mapInk, Pane(), bg), static_cast<long>(mapInk.size()));
}

}  // namespace

namespace {

// The "Models and Morphs" submenu that the Action menu appends for the
// forced Duffing oscillator: an item sets its parameters and redraws.
TEST_F(PoincareMap, ModelsSubmenuOfTheActionMenuSetsAModel) {
  const gui::Snapshot forced = Pane();
  SendKey(GDK_Delete);
  ChooseAction(kCmdModelsDuffingUndampedUnforced, "Duffing Oscillator (undamped, unforced)");
  Drain();
  EXPECT_EQ(AA, 0);
  EXPECT_EQ(BB, 0);
  EXPECT_EQ(CC, 1);
  EXPECT_EQ(HH, -1);
  EXPECT_GT(CountDiffering(forced, Pane()), 500);
  // The rebuilt Action menu offers the submenu again.
  ASSERT_NE(gui::MenuItemWidget(kCmdModelsDuffingDampedUnforced), nullptr);
}

}  // namespace

namespace {

// The "Suggested Initial Values" submenu of a charged particle's Action
// menu: the orbit from the suggested start is drawn, and its end becomes the
// next start.
TEST_F(OdeWaveActionCommands, SuggestedInitialValuesOfAChargedParticle) {
  Choose(kCmdODE3D_2ndOrder, "ODE(3D) 2nd Order");
  SendKey(GDK_Delete);
  Choose(ConstantMagneticField, "Constant Magnetic Field");
  Drain();
  ASSERT_EQ(TheODE, ConstantMagneticField);
  const gui::Snapshot preset = Pane();
  SendKey(GDK_Delete);
  ChooseAction(kCmdInitialValuesLargeVelocityPerpToField, "Large Velocity Perp to Field");
  Drain();
  const double step = StepSize, span = TimeSpan;
  EXPECT_EQ(XInitial, XCurrent);
  EXPECT_EQ(YInitial, YCurrent);
  EXPECT_EQ(ZDotInitial, ZDotCurrent);
  EXPECT_GT(CountDiffering(preset, Pane()), 200);
  // Step and span are those of the suggestion.
  SetInitialValuesForMagneticField(2);
  EXPECT_EQ(StepSize, step);
  EXPECT_EQ(TimeSpan, span);
}

}  // namespace
