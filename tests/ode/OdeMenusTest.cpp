// The ODE object menus through the program's real GTK+ menu items: each
// built-in equation loads its preset and draws its orbit into the window, the
// user equations load theirs once and draw nothing, and the services of the
// ODE menus (initial values, erasing, forcing period) act on the state.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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
#include "shell/InputWindows.h"
#include "shell/LongCommands.h"
#include "shell/ODEControls.h"
#include "support/GuiFixture.h"
#include "support/DialogInput.h"
#include "support/MenuWidgets.h"
#include "support/SettingsThroughMenu.h"
#include "dialogs/UserODEButtons.h"
#include "toolbox/EventQueue.h"

#include "../shell/PictureKeeper.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;

class OdeMenus : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    // The user equations' formula dialog opens beside the graphics pane:
    // where a window covers the pane, its pixels cannot be read back.
    ASSERT_NE(XExpressionWindow, nullptr);
    XExpressionWindow->MoveWindowTo(1000, 40);
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      gdk_display_sync(gdk_display_get_default());
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    RereadPendingOrbitKey();
    }
    if (XExpressionWindow != nullptr) XExpressionWindow->MoveWindowTo(ExpressionScreen.Left, ExpressionScreen.Top);
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }
  // Chooses the ODE category by its own Category menu item.
  static void ChooseCategory(std::int32_t cmdID) {
    GtkWidget* item = gui::MenuItemWidget(cmdID);
    ASSERT_NE(item, nullptr) << cmdID;
    Choose(cmdID, gui::MenuItemLabel(item));
  }
  // The graphics pane below the menu bar.
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                     GraphicsScreen.Bottom);
  }
  static gui::Colour Background() { return TheBackground == 0 ? gui::kWhite : gui::kBlack; }
  static std::string Title() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }
  // The item chosen with Delete held, as a user does who wants the orbit at
  // once: the presets' slow-motion delays are skipped.
  static void ChooseHoldingDelete(std::int32_t cmdID, const std::string& label) {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    RereadPendingOrbitKey();
    Choose(cmdID, label);
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

// Ink pixels in a square of radius r about the pixel of an object point.
long InkAround(const gui::Snapshot& s, const vector& p, int r, gui::Colour background) {
  const Point2D c = ImagePlaneCoordOf(p);
  const int h = R(c.X), v = D(c.Y);
  return s.CountDifferent(background, {h - r, v - r, h + r + 1, v + r + 1});
}

TEST_F(OdeMenus, LorenzDrawsTheButterflyAndTheSamePicturesAgain) {
  ChooseCategory(kCmdODE3D_1stOrder);
  EXPECT_EQ(TheCategory, ODE3D1stOrderCategory);
  ChooseHoldingDelete(Lorenz, "Lorenz");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Title(), "Lorenz");
  EXPECT_EQ(TheODE, Lorenz);
  EXPECT_EQ(AA, 28);
  EXPECT_EQ(AA0, 12);
  EXPECT_EQ(AA1, 32);
  EXPECT_EQ(XInitial, 0.1);
  EXPECT_EQ(YInitial, 0.2);
  EXPECT_EQ(ZInitial, 0);
  EXPECT_EQ(StepSize, 0.014);
  EXPECT_EQ(Dot_Spacing, 0.013);
  EXPECT_EQ(TimeSpan, 30);
  EXPECT_TRUE(AnObjectExists);
  EXPECT_NEAR(Current_Time, 30, 0.015);
  EXPECT_NEAR(Current_Time - InitialTime, TimeSpan, 0.015);

  // The two lobes about (+-6 sqrt 2, +-6 sqrt 2, 27), and little ink between
  // them on the z axis below the lobes.
  const gui::Snapshot first = Pane();
  const double c = 6 * std::sqrt(2.0);
  const gui::Colour bg = Background();
  const Point2D a = ImagePlaneCoordOf(vector{c, c, 27}), b = ImagePlaneCoordOf(vector{-c, -c, 27});
  const int r = static_cast<int>(0.45 * Graphic_Scale * std::hypot(a.X - b.X, a.Y - b.Y));
  ASSERT_GT(r, 10);
  const long right = InkAround(first, vector{c, c, 27}, r, bg);
  const long left = InkAround(first, vector{-c, -c, 27}, r, bg);
  EXPECT_GT(right, 300);
  EXPECT_GT(left, 300);
  EXPECT_EQ(InkAround(first, vector{15, -15, 50}, 10, bg), 0);

  ChooseHoldingDelete(Lorenz, "Lorenz");
  const gui::Snapshot again = Pane();
  long differing = 0;
  for (int y = 0; y < first.Height(); ++y)
    for (int x = 0; x < first.Width(); ++x) differing += first.At(x, y) != again.At(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(OdeMenus, LogisticDrawsBothSidesOfTheStartAndKeepsTheForwardEnd) {
  ChooseCategory(kCmdODE1D_1stOrder);
  ChooseHoldingDelete(Logistic, "Logistic");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Title(), "Logistic");
  EXPECT_EQ(TheODE, Logistic);
  EXPECT_NEAR(Current_Time, 25, 0.02);
  EXPECT_NEAR(XCurrent, 5 / (1 + 49 * std::exp(-Current_Time)), 1e-6);
  const gui::Snapshot s = Pane();
  const gui::Colour bg = Background();
  // x = 0.1 at t = 0 sits a few pixels above the time axis on either side;
  // the forward graph climbs to x = 5 by t = 6.
  const int G = Graphic_Scale;
  EXPECT_GT(s.CountDifferent(bg, {OX + 3, OY - 5 * G - 3, OX + 8 * G, OY - 3 * G}), 0) << "forward half";
  EXPECT_GT(s.CountDifferent(bg, {OX - G, OY - 4, OX - 3, OY}), 0) << "backward half";
}

TEST_F(OdeMenus, ForcedDuffingPresetFitsWholeStepsIntoItsPeriod) {
  ChooseCategory(kCmdODE1D_2ndOrder);
  ChooseHoldingDelete(ForcedDuffingOscillator1D, "Forced Duffing Oscillator");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheODE, ForcedDuffingOscillator1D);
  EXPECT_EQ(PeriodSteps, 298);
  EXPECT_DOUBLE_EQ(StepSize, kTwoPi / 298);
  EXPECT_EQ(TimeSteps, 16);
  EXPECT_DOUBLE_EQ(TimeSpan, 16 * kTwoPi);
  EXPECT_DOUBLE_EQ(FinalTime, InitialTime + TimeSpan);
  EXPECT_TRUE(PlotDuffingPeriods);
  EXPECT_FALSE(WantsPoincareMap);
  EXPECT_EQ(MorphingStripLength, 32);
  EXPECT_EQ(AA0, 0.264);
  EXPECT_GT(Pane().CountDifferent(Background(), {0, 0, ScreenWidth, ScreenHeight}), 500);
}

TEST_F(OdeMenus, ReadjustingTheStepKeepsOtherEquationsAndBadCountsUnchanged) {
  struct Row {
    int ode;
    double period, step, span;
    bool changes;
  } rows[] = {{HarmonicOscillator1D, kTwoPi, 0.021111, 100, false},
              {ForcedOscillator1D, kTwoPi / 3.333, 0.005, 40, true},
              {ForcedDuffingOscillator1D, kTwoPi, 20, 100, false},       // no step per period
              {ForcedDuffingOscillator1D, kTwoPi, 1e-6, 100, false},     // 6 million steps per period
              {ForcedDuffingOscillator1D, 1e-6, 1e-7, 1, false},          // a million periods per run
              {ForcedDuffingOscillator1D, kTwoPi, std::nan(""), 100, false},
              {ForcedDuffingOscillator1D, 0, 0.01, 100, false}};
  for (const Row& r : rows) {
    TheODE = static_cast<std::int16_t>(r.ode);
    ForcingPeriod = r.period;
    StepSize = r.step;
    TimeSpan = r.span;
    PeriodSteps = 7;
    ReadjustStepSizeAndTimeSpan();
    if (r.changes) {
      EXPECT_EQ(PeriodSteps, 377);  // 1.88501 / 0.005
      EXPECT_DOUBLE_EQ(StepSize, r.period / 377);
      EXPECT_EQ(TimeSteps, 21);     // 40 / 1.88501
      EXPECT_DOUBLE_EQ(TimeSpan, 21 * r.period);
    } else {
      EXPECT_EQ(PeriodSteps, 7) << r.ode << " " << r.step;
      EXPECT_TRUE(StepSize == r.step || (std::isnan(StepSize) && std::isnan(r.step)));
      EXPECT_EQ(TimeSpan, r.span);
    }
  }
}

TEST_F(OdeMenus, InitialValuesSavedRestoredAndTakenFromTheCurrentState) {
  double* initial[] = {&XInitial, &YInitial, &ZInitial, &XDotInitial, &YDotInitial, &ZDotInitial, &InitialTime};
  for (int i = 0; i < 7; ++i) *initial[i] = i + 1;
  // Nothing saved yet: seven zeros. An earlier test of this process may have
  // saved values, so this half runs in a new process of this binary that runs
  // this test alone (the thread-safe style starts the binary afresh), where
  // nothing was saved.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        RestoreInitialValues();
        bool zeros = true;
        for (int i = 0; i < 7; ++i) zeros = zeros && *initial[i] == 0;
        std::_Exit(zeros ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, "fast");
  for (int i = 0; i < 7; ++i) *initial[i] = 10 + i;
  SaveInitialValues();
  for (int i = 0; i < 7; ++i) *initial[i] = -1;
  RestoreInitialValues();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(*initial[i], 10 + i) << i;
  double* current[] = {&XCurrent, &YCurrent, &ZCurrent, &XDotCurrent, &YDotCurrent, &ZDotCurrent, &Current_Time};
  for (int i = 0; i < 7; ++i) *current[i] = 0.5 * i - 3;
  SetInitialValuesToCurrentValues();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(*initial[i], 0.5 * i - 3) << i;
}

TEST_F(OdeMenus, UserPlaneEquationLoadsItsPresetOnceAndDrawsNothing) {
  ChooseCategory(kCmdODE2D_1stOrder);
  ChooseHoldingDelete(Linear2D, "Linear");
  const std::string title = Title();
  Choose(User2D1stOrderODE, "User ODE (2D) 1storder...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheODE, User2D1stOrderODE);
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(AA, -1);
  EXPECT_EQ(BB, 1);
  EXPECT_EQ(CC, 0.25);
  EXPECT_EQ(AA0, -1);
  EXPECT_EQ(AA1, -1);
  EXPECT_EQ(BB0, 1);
  EXPECT_EQ(BB1, 1);
  EXPECT_EQ(CC0, 0.25);
  EXPECT_EQ(CC1, 0.5);
  EXPECT_EQ(XInitial, -0.6);
  EXPECT_EQ(YInitial, 0.25);
  EXPECT_EQ(UserXString, Str255("aa*sin(t)*y-cc*x"));
  // Both formulas are compiled at once.
  EXPR_T = 3.1415926535897931 / 2;
  EXPR_X = 2;
  EXPR_Y = 4;
  EXPECT_DOUBLE_EQ(XDot2D(0, 2, 4), -4 - 0.5);
  EXPECT_NEAR(YDot2D(0, 2, 4), -1, 1e-12);
  // Nothing drawn: the pane is clear.
  EXPECT_EQ(Pane().CountDifferent(Background(), {0, 0, ScreenWidth, ScreenHeight}), 0);

  // Chosen again: the user's formula and parameters stay.
  UserXString = "x";
  AA = 7;
  XInitial = 3;
  Choose(User2D1stOrderODE, "User ODE (2D) 1storder...");
  EXPECT_EQ(UserXString, Str255("x"));
  EXPECT_EQ(AA, 7);
  EXPECT_EQ(XInitial, 3);
  EXPECT_EQ(TheODE, User2D1stOrderODE);
}

TEST_F(OdeMenus, UserItemsOfEveryCategoryDrawNothing) {
  struct Row {
    int category, id;
    const char* label;
    const char* formula;
  } rows[] = {{kCmdODE1D_1stOrder, User1D1stOrderODE, "User ODE (1D) 1storder...", "aa*cos(bb*t)*sin(cc*x)"},
              {kCmdODE1D_2ndOrder, User1D2ndOrderODE, "User ODE (1D) 2ndorder...", "aa*sin(t)*x+bb*u"},
              {kCmdODE2D_2ndOrder, User2D2ndOrderODE, "User ODE (2D) 2ndorder...", "aa*x+bb*u"},
              {kCmdODE3D_1stOrder, User3D1stOrderODE, "User ODE (3D) 1storder...", "aa*y"},
              {kCmdODE3D_2ndOrder, User3D2ndOrderODE, "User ODE (3D) 2ndorder...", "aa*x+bb*u"}};
  for (const Row& r : rows) {
    ChooseCategory(r.category);
    Choose(r.id, r.label);
    EXPECT_TRUE(Messages().empty()) << r.id;
    EXPECT_EQ(TheODE, r.id);
    EXPECT_FALSE(AnObjectExists) << r.id;
    EXPECT_EQ(std::string(UserXString.View()), r.formula) << r.id;
  }
}

// Every built-in equation of the six menus draws its orbit through its item,
// one category per test.
struct BuiltInRow {
  int category, id;
  const char* label;
};
const BuiltInRow kBuiltIns[] = {{kCmdODE1D_1stOrder, Logistic, "Logistic"},
                                {kCmdODE1D_1stOrder, MassAction, "Mass Action"},
                                {kCmdODE1D_2ndOrder, HarmonicOscillator1D, "Harmonic Oscillator (2nd Order)"},
                                {kCmdODE1D_2ndOrder, Pendulum1D2ndOrder, "Pendulum (2nd Order)"},
                                {kCmdODE1D_2ndOrder, ForcedOscillator1D, "Forced Oscillator"},
                                {kCmdODE1D_2ndOrder, ForcedVanDerPolOscillor1D, "Forced Van Der Pol Oscillator"},
                                {kCmdODE2D_1stOrder, HarmonicOscill2D1stOrder, "Harmonic Oscillator (1st Order)"},
                                {kCmdODE2D_1stOrder, Pendulum2D1stOrder, "Pendulum (1st Order)"},
                                {kCmdODE2D_1stOrder, Linear2D, "Linear"},
                                {kCmdODE2D_1stOrder, VolterraLotka, "Volterra-Lotka"},
                                {kCmdODE2D_2ndOrder, CoupledOscillators2D, "Coupled Oscillators"},
                                {kCmdODE2D_2ndOrder, ForcedOscillators2D, "Forced Oscillators"},
                                {kCmdODE2D_2ndOrder, Foucault_Pendulum, "Foucault Pendulum"},
                                {kCmdODE3D_1stOrder, Linear3D, "Linear"},
                                {kCmdODE3D_1stOrder, Rikitake, "Rikitake"},
                                {kCmdODE3D_1stOrder, Rossler, "R\xC3\xB6ssler"},
                                {kCmdODE3D_2ndOrder, CoupledOscillators3D, "Coupled Oscillators"},
                                {kCmdODE3D_2ndOrder, ForcedOscillators3D, "Forced Oscillators"}};

void PrintTo(const BuiltInRow& r, std::ostream* os) { *os << r.id; }

class OdeMenusBuiltIn : public OdeMenus, public ::testing::WithParamInterface<BuiltInRow> {};

TEST_P(OdeMenusBuiltIn, DrawsItsOrbitThroughItsItem) {
  const BuiltInRow& r = GetParam();
  ChooseCategory(r.category);
  ChooseHoldingDelete(r.id, r.label);
  EXPECT_TRUE(Messages().empty()) << r.id << ": " << (Messages().empty() ? "" : Messages().front());
  EXPECT_EQ(TheODE, r.id);
  EXPECT_EQ(Title(), r.label);
  EXPECT_TRUE(AnObjectExists);
  EXPECT_NEAR(Current_Time, InitialTime + TimeSpan, std::fabs(StepSize) * 1.01 + 1e-9);
  const long ink = Pane().CountDifferent(Background(), {0, 0, ScreenWidth, ScreenHeight});
  EXPECT_GT(ink, 150);
  EXPECT_LT(ink, ScreenWidth * ScreenHeight / 3) << "the pane is not cleared";
}

INSTANTIATE_TEST_SUITE_P(Items, OdeMenusBuiltIn, ::testing::ValuesIn(kBuiltIns),
                         [](const ::testing::TestParamInfo<BuiltInRow>& info) {
                           return std::to_string(info.param.id);
                         });

TEST_F(OdeMenus, EraseScreenAndEraseODEPane) {
  ChooseCategory(kCmdODE3D_1stOrder);
  ChooseHoldingDelete(Lorenz, "Lorenz");
  const gui::Colour bg = Background();
  const long drawn = Pane().CountDifferent(bg, {0, 0, ScreenWidth, ScreenHeight});
  // The ODE pane alone: the orbit stays.
  DoEraseODEPane();
  EXPECT_EQ(Pane().CountDifferent(bg, {0, 0, ScreenWidth, ScreenHeight}), drawn);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  // The screen: only the axes remain, and the update buffer holds the same.
  DoEraseScreen();
  const gui::Snapshot s = Pane();
  const long left = s.CountDifferent(bg, {0, 0, ScreenWidth, ScreenHeight});
  EXPECT_LT(left, drawn / 4);
  EXPECT_EQ(InkAround(s, vector{6 * std::sqrt(2.0), 6 * std::sqrt(2.0), 27}, 25, bg), 0);
  const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, GraphicsScreen.Bottom);
  long differing = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) differing += s.At(x, y) != saved.At(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(OdeMenus, AChoiceWithTheControlsWindowShowingKeepsItShowing) {
  ChooseCategory(kCmdODE2D_1stOrder);
  WantsCurrentValues = true;
  ChooseHoldingDelete(HarmonicOscill2D1stOrder, "Harmonic Oscillator (1st Order)");
  EXPECT_TRUE(WantsCurrentValues);
  HideODEControls();
  EXPECT_FALSE(WantsCurrentValues);
}

// The orbit projections turned on for a user's equation, then its category
// chosen again (which turns them off) and the equation chosen again and
// created, each drawing stopped at its first frame: the ODE pane goes with
// the projections, so that no pane axes stand below the orbit, and a
// settings file saved then opens to the same pane.
TEST_F(OdeMenus, TheCategoryChosenAgainEndsTheOrbitProjectionsWithTheirPane) {
  auto stopped = [](auto&& act) {
    gui::QueueEscape();
    act();
    gui::DropQueuedInput();
  };
  auto choose = [&](std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    stopped([&] { Choose(id, gui::MenuItemLabel(item)); });
  };
  auto create = [&] {
    ASSERT_NE(TheUserODECreateButton, nullptr);
    stopped([] { gui::Click(TheUserODECreateButton); });
  };
  choose(kCmdODE3D_1stOrder);
  choose(User3D1stOrderODE);
  create();
  choose(kCmdActionProjectODEOrbits);
  ASSERT_TRUE(WantsOrbitProjections);
  ASSERT_LT(GraphicsScreen.Bottom, ScreenHeight) << "no ODE pane below the graphics pane";
  const int paneTop = GraphicsScreen.Bottom;

  choose(kCmdODE3D_1stOrder);
  EXPECT_FALSE(WantsOrbitProjections);
  EXPECT_EQ(GraphicsScreen.Bottom, ScreenHeight);
  EXPECT_EQ(ODEPaneHeight, 0);
  choose(User3D1stOrderODE);
  create();
  ASSERT_TRUE(AnObjectExists);
  const gui::Snapshot drawn = WindowPane();
  // Where the ODE pane stood, its labels and axes are not drawn.
  EXPECT_EQ(drawn.CountDifferent(Background(), {0, paneTop, 60, ScreenHeight}), 0);

  gui::SettingsThroughMenu settings;
  ASSERT_FALSE(settings.Save("user.stng").empty());
  stopped([&] { settings.Open("user.stng"); });
  EXPECT_EQ(CountDiffering(drawn, WindowPane()), 0) << "the file opens to another pane";
}

}  // namespace
