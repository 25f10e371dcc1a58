// The Lattice Models menu through the program's real GTK+ menu items: each
// model loads its preset and runs its chain in the window; the run ends by
// itself when the energy graphs reach the end of their axis, on Escape, or
// returns at once with Alt held.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dialogs/SettingsDialogs.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "ode/LatticeModels.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"

#include "../shell/PictureKeeper.h"

namespace {

constexpr double kPi = 3.1415926535898;

std::uint32_t AltHeld() { return kMBOptionModifier; }

// The update buffer as the frame observer found it.
gui::Snapshot gGrabbed;

gui::Colour Pix(const RGBColor& c) {
  return (static_cast<gui::Colour>(c.Red >> 8) << 16) | (static_cast<gui::Colour>(c.Green >> 8) << 8) |
         static_cast<gui::Colour>(c.Blue >> 8);
}

long CountColour(const gui::Snapshot& s, gui::Colour c, gui::PixelBox box) {
  long n = 0;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) n += s.At(x, y) == c;
  return n;
}

class LatticeMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    // The frame count paces the screen updates and is never reset by the
    // program; every test starts from the count a fresh program has.
    MyCount = 0;
    keeper_ = std::make_unique<PictureKeeper>();
    GtkWidget* item = gui::MenuItemWidget(kCmdODELatticeModels);
    ASSERT_NE(item, nullptr);
    Choose(kCmdODELatticeModels, gui::MenuItemLabel(item));
    ASSERT_EQ(TheCategory, LatticeModelCategory);
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetLatticeFrameObserverForTesting(nullptr);
    if (XGraphicsWindow != nullptr) {
      gdk_display_sync(gdk_display_get_default());
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }
  static std::string Title() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }
  // A key press queued before the choice, as a user who presses it at once.
  static void QueueKey(unsigned keyval) {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), keyval, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

TEST_F(LatticeMenu, FermiPastaUlamEndsByItselfWhenItsGraphReachesTheEndOfTheAxis) {
  // Chosen with Alt held: the preset is installed and not run. The graph
  // display then redraws it, as after the parameters dialog.
  SetModifierSourceForTesting(&AltHeld);
  Choose(kCmdLatticeModelsFermi_Pasta_Ulam, "Fermi-Pasta-Ulam");
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(Title(), "Fermi-Pasta-Ulam");
  LatticeDisplayType = FPUGraph;
  WantsSlowMotionRendering = false;
  DrawSelectedObject();
  // The first graph drawn from sample 1247 on ends the run; the graphs are
  // drawn every thousandth frame.
  EXPECT_GE(StepCount, 124700);
  EXPECT_LT(StepCount, 124700 + 1000);
  EXPECT_EQ(MyCount % 1000, 1);
  EXPECT_FALSE(FastAbortWanted);
  EXPECT_NEAR(Current_Time, StepCount * 0.1, 1e-6);
  const gui::Snapshot pane = WindowPane();
  // Slot 1 (mode 1, black) starts high and runs to the right end; modes 2 .. 5
  // took up energy on the way, each in its own colour.
  const int left = R(-kPi), right = R(kPi);
  const std::set<gui::Colour> wanted{Pix(MyBlack), Pix(MyBlue), Pix(MyDarkGreen), Pix(MyDarkRed), Pix(MyMagenta)};
  std::set<gui::Colour> seen;
  for (int y = 20; y < pane.Height(); ++y)
    for (int x = left + 2; x < right - 2; ++x)
      if (wanted.count(pane.At(x, y)) != 0 && y != D(0.0)) seen.insert(pane.At(x, y));
  EXPECT_GE(seen.size(), 4u);
  // The black curve reaches the end of the axis.
  bool blackAtEnd = false;
  for (int y = 20; y < D(0.0) - 2; ++y) blackAtEnd = blackAtEnd || pane.At(R(-kPi + 1247 * 0.005) - 1, y) == 0;
  EXPECT_TRUE(blackAtEnd);
}

// Ends the run with Escape, as a user does, at the first frame from step 200
// that reaches the window; the update buffer is kept then.
std::int32_t gEscapeFrom = 0;
bool gEscapeSent = false;
void EscapeAtAShownFrame() {
  if (gEscapeSent || StepCount < gEscapeFrom || MyCount % 10 != 1) return;
  gGrabbed = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  gEscapeSent = SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0);
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
}

TEST_F(LatticeMenu, FermiPastaUlamShowsItsChainBarsAndReadoutsUntilEscape) {
  gEscapeFrom = 200;
  gEscapeSent = false;
  SetLatticeFrameObserverForTesting(&EscapeAtAShownFrame);
  Choose(kCmdLatticeModelsFermi_Pasta_Ulam, "Fermi-Pasta-Ulam");
  ASSERT_TRUE(gEscapeSent);
  EXPECT_EQ(Title(), "Fermi-Pasta-Ulam");
  EXPECT_GE(StepCount, 200);
  EXPECT_LT(StepCount, 212);
  EXPECT_NEAR(Current_Time, 0.1 * StepCount, 1e-9);
  // The preset.
  EXPECT_EQ(NumberOfNodes, 32);
  EXPECT_EQ(LatticeBC, ZeroLatticeBC);
  EXPECT_EQ(PulseWidth, 1.0);
  EXPECT_EQ(LatticeDisplayType, TransverseDisplay);
  EXPECT_TRUE(WantsNormalModeEnergyDisplay);
  EXPECT_EQ(BB, 0.25);
  EXPECT_EQ(II, -0.6972);
  EXPECT_TRUE(AnObjectExists);
  EXPECT_TRUE(TheObjectIsUndeformable);

  // The frame: white page, black chain over the axis, blue velocity curve,
  // the bars (dark green potential, dark red kinetic, blue feet) on their
  // base line and the three readouts left of them.
  const gui::Snapshot& f = gGrabbed;
  ASSERT_GT(f.Width(), 0);
  EXPECT_EQ(f.At(3, 40), gui::kWhite);
  const double L = kPi * 2;
  const int base = D(-0.6 * (ScreenHeight - 30) / (2.0 * Graphic_Scale));
  const int barsLeft = R(-0.36 * L), barsRight = R(-0.36 * L + 0.7 * L);
  const gui::PixelBox bars{barsLeft, 0, barsRight, base + 3};
  EXPECT_GT(CountColour(f, Pix(MyDarkGreen), bars) + CountColour(f, Pix(MyDarkRed), bars), 20);
  const gui::PixelBox readouts{R(-0.36 * L - 0.13 * L), base - 20, barsLeft - 2, D(-0.6 * (ScreenHeight - 30) /
                                                                                    (2.0 * Graphic_Scale) - 0.3)};
  EXPECT_GT(CountColour(f, gui::kBlack, readouts), 60);
  // The chain's half wave (swinging with mode 1's period): ink well off the
  // axis in the middle of the chain.
  const gui::PixelBox above{R(-0.1), 0, R(0.1), D(0.3)}, below{R(-0.1), D(-0.3), R(0.1), base + 10};
  EXPECT_GT(CountColour(f, gui::kBlack, above) + CountColour(f, gui::kBlack, below), 0);
  EXPECT_GT(CountColour(f, Pix(MyBlue), {0, 0, f.Width(), base - 5}), 20);
  EXPECT_GE(f.DistinctColours(), 4);
}

// Ends the run with Escape at a frame from step 200 that does not reach the
// window (9 frames in 10 do not), keeping the state that frame drew.
std::vector<double> gDrawnHeights, gDrawnVelocities;
void EscapeAtAFrameNotShown() {
  if (gEscapeSent || StepCount < gEscapeFrom || MyCount % 10 != 5) return;
  gDrawnHeights.clear();
  gDrawnVelocities.clear();
  for (std::int32_t i = 0; i < LatticeNodeCount(); ++i) {
    gDrawnHeights.push_back((*InitialLatticeDisplacement)[i]);
    gDrawnVelocities.push_back((*InitialLatticeVelocity)[i]);
  }
  gEscapeSent = SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0);
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
}

TEST_F(LatticeMenu, AStoppedRunAndAnExposeStillShowTheChainAndItsVelocityCurve) {
  gEscapeFrom = 200;
  gEscapeSent = false;
  SetLatticeFrameObserverForTesting(&EscapeAtAFrameNotShown);
  Choose(kCmdLatticeModelsFermi_Pasta_Ulam, "Fermi-Pasta-Ulam");
  SetLatticeFrameObserverForTesting(nullptr);
  ASSERT_TRUE(gEscapeSent);
  ASSERT_EQ(LatticeDisplayType, TransverseDisplay);
  ASSERT_EQ(gDrawnHeights.size(), 32u);
  // The window after an expose of the whole pane, and the update buffer: at
  // every node the chain (black) and its velocity (blue) of the last frame.
  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  const gui::Snapshot window = WindowPane(), buffer = BufferPane();
  const auto near = [](const gui::Snapshot& s, int h, int v, std::initializer_list<gui::Colour> colours) {
    for (int y = v - 1; y <= v + 1; ++y)
      for (int x = h - 1; x <= h + 1; ++x)
        for (gui::Colour c : colours)
          if (s.At(x, y) == c) return true;
    return false;
  };
  const double L = LatticeLength;
  for (const gui::Snapshot* s : {&window, &buffer}) {
    SCOPED_TRACE(s == &window ? "window" : "buffer");
    int chainMissing = 0, velocityMissing = 0;
    for (std::int32_t i = 0; i < 32; ++i) {
      const int h = R(LatticeAbscissa(i) - L / 2);
      chainMissing += !near(*s, h, D(YScaleFactor * gDrawnHeights[i]), {gui::kBlack, Pix(MyBlue)});
      velocityMissing += !near(*s, h, D(YScaleFactor * gDrawnVelocities[i]), {Pix(MyBlue)});
    }
    EXPECT_LE(chainMissing, 2);
    EXPECT_LE(velocityMissing, 2);
  }
}

TEST_F(LatticeMenu, TacomaNarrowsBridgeWithAltReturnsAtOnceWithItsGaussianStart) {
  SetModifierSourceForTesting(&AltHeld);
  StepCount = 77;
  Choose(kCmdLatticeModelsTacomaNarrowsBridge, "Tacoma Narrows Bridge");
  SetModifierSourceForTesting(nullptr);
  EXPECT_EQ(StepCount, 77);  // nothing ran
  EXPECT_EQ(Title(), "Tacoma Narrows Bridge");
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(DrawingMicrosecondDelay, 18000);
  EXPECT_EQ(PulseShape, GaussianShape);
  EXPECT_EQ(TheLatticeType, TacomaNarrowsBridgeType);
  EXPECT_EQ(LatticeDisplayType, BridgeDisplay);
  EXPECT_TRUE(TheCurrentObjectHasAGoodATO);
  // 2 Gaussian(x - L/2, 1): peak 2/sqrt(2 pi) on the middle crossbar.
  EXPECT_NEAR((*InitialLatticeDisplacement)[16], 2 / std::sqrt(2 * kPi), 1e-12);
  EXPECT_NEAR((*InitialLatticeDisplacement)[0], 2 * std::exp(-kPi * kPi) / std::sqrt(2 * kPi), 1e-12);
  EXPECT_EQ((*InitialLatticeVelocity)[16], 0.0);
}

struct PresetRow {
  std::int32_t id;
  const char* label;
  std::int32_t nodes;
  std::int16_t bc, display;
  double width, delay, ff, gg;
  bool energies;
};

class LatticePresets : public LatticeMenu, public ::testing::WithParamInterface<PresetRow> {};

TEST_P(LatticePresets, ChoiceLoadsThePresetRunsAndStopsOnEscape) {
  const PresetRow& r = GetParam();
  QueueKey(GDK_Escape);  // stops the run after its first frame
  const std::int32_t before = MyCount;
  Choose(r.id, r.label);
  EXPECT_EQ(Title(), r.label);
  EXPECT_EQ(TheLatticeType, r.id);
  EXPECT_EQ(NumberOfNodes, r.nodes);
  EXPECT_EQ(LatticeBC, r.bc);
  EXPECT_EQ(LatticeDisplayType, r.display);
  EXPECT_EQ(PulseWidth, r.width);
  EXPECT_EQ(DrawingMicrosecondDelay, r.delay);
  EXPECT_EQ(FF, r.ff);
  EXPECT_EQ(GG, r.gg);
  EXPECT_EQ(WantsNormalModeEnergyDisplay, r.energies);
  EXPECT_EQ(StepSize, 0.1);
  EXPECT_EQ(Density, 1.0);
  EXPECT_NEAR(Current_Time, 0.1, 1e-12);  // one step, one frame
  EXPECT_FALSE(LatticeParametersHaveChanged);
  const gui::Snapshot pane = PaneBelowMenuStrip();
  EXPECT_FALSE(pane.BoundsOfDifferent(pane.At(2, 2)).Empty());
  if (r.display == PendulumStringDisplay || r.display == BridgeDisplay) {
    EXPECT_TRUE(WantsAnaglyphStereo);
    EXPECT_EQ(pane.At(2, 2), gui::kBlack);
    EXPECT_EQ(MyCount, before);  // the 3-D pictures do not count frames
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, LatticePresets,
    ::testing::Values(PresetRow{kCmdLatticeModelsToda, "Toda", 128, PeriodicLatticeBC, TransverseDisplay, 0.125,
                                15000, 1.0, 0.5, true},
                      PresetRow{kCmdLatticeModelsDiscreteSine_Gordon, "Discrete Sine-Gordon", 32, PeriodicLatticeBC,
                                PendulumStringDisplay, 0.5, 50000, kPi, kPi, false},
                      PresetRow{kCmdLatticeModelsTacomaNarrowsBridge, "Tacoma Narrows Bridge", 32, ZeroLatticeBC,
                                BridgeDisplay, 0.5, 18000, 2.0, kPi, false},
                      PresetRow{kCmdLatticeModelsDiscreteKlein_Gordon, "Discrete Klein-Gordon", 32,
                                PeriodicLatticeBC, PendulumStringDisplay, 0.5, 50000, kPi, kPi, false}));

TEST_F(LatticeMenu, UserModelLoadsItsDefaultsOnceAndOpensItsDialog) {
  const std::string title = Title();
  TheLatticeType = 0;
  Choose(kCmdLatticeModelsUserLatticeModel, "User Lattice Model...");
  EXPECT_EQ(Title(), title);  // the dialog sets the title, not the menu
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(TheLatticeType, UserLatticeType);
  EXPECT_EQ(NumberOfNodes, 256);
  EXPECT_EQ(PulseWidth, 0.25);
  EXPECT_EQ(FirstMode, 4);
  EXPECT_EQ(UserXString.View(), "0");
  // The default internal force is the Fermi-Pasta-Ulam force with
  // alternating signs, scaled like every internal force.
  std::int16_t position = 0;
  Str255 message;
  CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), position, message);
  ASSERT_LT(position, 0) << message.View();
  CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), position, message);
  ASSERT_LT(position, 0) << message.View();
  AA = 1.5;
  BB = 0.5;
  CC = 2.0;
  DD = 0.25;
  UpdateParameterReferences();
  UpdateLatticeParameters();
  const std::vector<double> stretches{-0.8, -0.1, 0.0, 0.3, 1.2};
  std::vector<double> user;
  for (double d : stretches) {
    user.push_back(InternalForceLaw(d));
    EXPECT_EQ(ExternalForceLaw(d), 0.0);
  }
  TheLatticeType = FermiPastaUlamLatticeType;
  BB = -0.5;
  DD = -0.25;
  for (std::size_t i = 0; i < stretches.size(); ++i)
    EXPECT_NEAR(user[i], InternalForceLaw(stretches[i]), 1e-13) << stretches[i];
  TheLatticeType = UserLatticeType;
  BB = 0.5;
  DD = 0.25;
  // A second choice keeps the user's model.
  NumberOfNodes = 40;
  Choose(kCmdLatticeModelsUserLatticeModel, "User Lattice Model...");
  EXPECT_EQ(NumberOfNodes, 40);
  EXPECT_EQ(AA, 1.5);
}

TEST_F(LatticeMenu, SetParametersAfterAnAbortedTodaRunMarksTheLatticeAndRedrawsNothing) {
  QueueKey(GDK_Escape);
  Choose(kCmdLatticeModelsToda, "Toda");
  ASSERT_EQ(TheLatticeType, TodaLatticeType);
  gdk_display_sync(gdk_display_get_default());
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
  const std::int32_t steps = StepCount;
  const gui::Snapshot before = WindowPane();
  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  ASSERT_NE(TheSetParametersOKButton, nullptr);
  TheSetParametersOKButton->HandleClick();
  gui::PumpEvents();
  EXPECT_TRUE(LatticeParametersHaveChanged);
  EXPECT_EQ(StepCount, steps);
  EXPECT_EQ(CountDiffering(before, WindowPane()), 0);
}

TEST_F(LatticeMenu, LatticesCannotBeMorphed) {
  SetModifierSourceForTesting(&AltHeld);
  Choose(kCmdLatticeModelsFermi_Pasta_Ulam, "Fermi-Pasta-Ulam");
  SetModifierSourceForTesting(nullptr);
  const std::int32_t steps = StepCount;
  Messages().clear();
  Choose(kCmdAnimateMorph, "Morph");
  EXPECT_EQ(Messages(), std::vector<std::string>{"This Object or Rendering cannot be Morphed"});
  EXPECT_EQ(StepCount, steps);
}

}  // namespace
