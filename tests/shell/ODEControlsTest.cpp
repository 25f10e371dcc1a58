// The ODE controls window of the running program: its layout, the category
// predicates, insensitive buttons while an orbit is drawn, the handling
// around drawings and the readout.
#include "shell/ODEControls.h"

#include <gtk/gtk.h>


#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/ODEControlsHandling.h"
#include "PictureKeeper.h"
#include "support/GuiFixture.h"
#include "toolbox/Polling.h"

namespace {

// What the drawing observer saw: the buttons' sensitivity during each drawing.
std::vector<std::vector<bool>> gSensitivityDuringDrawing;

// The order here fixes the index of each button in the vectors that Sensitivity() returns. The
// list holds eight entries, and the tests compare against vectors of length 8, so adding a button
// means changing those lengths too.
std::vector<xButton*> AllButtons() {
  xODEControlsWindow* w = XODEControlsAndValuesWindow;
  return {w->itsStepForwardButton, w->itsStepBackButton, w->itsTwiceScaleButton, w->itsHalfScaleButton,
          w->itsCreateButton,      w->itsEraseButton,    w->itsContinueButton,   w->itsSettingsButton};
}

// gtk_widget_is_sensitive reports the effective state, a widget's own flag combined with its
// parents', so a button also counts as insensitive when a container around it is disabled.
std::vector<bool> Sensitivity() {
  std::vector<bool> s;
  for (xButton* b : AllButtons()) s.push_back(gtk_widget_is_sensitive(b->fcdControlRef) != 0);
  return s;
}

// Installed as the drawing observer, this appends one snapshot per call. The length of the vector
// therefore counts drawings, and an empty vector means that nothing was drawn.
void ObserveDrawing() { gSensitivityDuringDrawing.push_back(Sensitivity()); }

// Stands in for the keyboard: the fixture resets it to 0, so keys held on the real machine do not
// affect a test, and a test sets bits here to pretend that they are down.
std::uint32_t gModifiers = 0;
std::uint32_t FakeModifiers() { return gModifiers; }

// Saves the globals that the tests change and puts them back afterwards, because the window and
// these settings are shared by the whole running program. It also installs the drawing observer
// and the fake modifier source for the length of each test.
class ODEControlsTest : public PictureKeepingTest {
 protected:
  void SetUp() override {
    PictureKeepingTest::SetUp();
    if (IsSkipped()) return;
    // A fatal failure here keeps the test body from running, so the bodies may use the window
    // without checking it for null.
    ASSERT_NE(XODEControlsAndValuesWindow, nullptr);
    // The values are matched to the members of Saved by position. Several neighbours share a type,
    // so a swapped pair would still compile and restore the wrong globals.
    saved_ = Saved{TheCategory, AnObjectExists, StepSize, TimeSpan, CurrentScaleFactor, WantsCurrentValues,
                   WantsDirectionFields, WantsOrbitProjections, Dot_Spacing};
    gSensitivityDuringDrawing.clear();
    SetODEDrawingObserverForTesting(ObserveDrawing);
    gModifiers = 0;
    SetModifierSourceForTesting(FakeModifiers);
  }
  void TearDown() override {
    SetODEDrawingObserverForTesting(nullptr);
    SetModifierSourceForTesting(nullptr);
    // TearDown runs even when the assertion in SetUp has failed, so the pointer can still be null
    // here.
    if (XODEControlsAndValuesWindow != nullptr) {
      XODEControlsAndValuesWindow->Hide();
      // A test that stops early may leave the buttons insensitive; this makes them usable again
      // for the next test.
      ReactivateODEButtons();
    }
    TheCategory = saved_.category;
    AnObjectExists = saved_.object;
    StepSize = saved_.step;
    TimeSpan = saved_.span;
    // The factor goes back through SetScaling rather than by assignment, because Graphic_Scale
    // depends on it and has to follow.
    SetScaling(saved_.scale);
    WantsCurrentValues = saved_.current;
    WantsDirectionFields = saved_.fields;
    WantsOrbitProjections = saved_.projections;
    Dot_Spacing = saved_.spacing;
    gui::PumpEvents();
  }
  // Emits the button's clicked signal directly, without pointer events, so it works while the
  // window is hidden. The handlers have run by the time it returns, and results can be checked at
  // once.
  static void Click(xButton* b) { gtk_button_clicked(GTK_BUTTON(b->fcdControlRef)); }

  // Member order must match the initializer in SetUp.
  struct Saved {
    std::int16_t category;
    bool object;
    double step, span, scale;
    bool current, fields, projections;
    double spacing;
  } saved_{};
};

TEST_F(ODEControlsTest, StartUpBuildsTheHiddenWindowWithItsButtonsWhereTheyBelong) {
  xODEControlsWindow* w = XODEControlsAndValuesWindow;
  EXPECT_FALSE(w->IsVisible());
  EXPECT_EQ(w->GetTitle(), Str255("ODE Controls and Current Values"));
  EXPECT_FALSE(w->fxFeatures & WindowFeature(HasCloseBox));
  EXPECT_FALSE(w->fxFeatures & WindowFeature(HasGrow));
  struct Place {
    xButton* button;
    const char* title;
    int left, top, width, height;
  } places[] = {
      {w->itsStepForwardButton, "Step Forward", 385, 5, 115, 20},
      {w->itsStepBackButton, "Step Backward", 385, 40, 115, 20},
      {w->itsCreateButton, "Create", 8, 75, 70, 20},
      {w->itsEraseButton, "Erase", 88, 75, 70, 20},
      {w->itsContinueButton, "Continue", 168, 75, 80, 20},
      {w->itsTwiceScaleButton, "2*Scale", 257, 75, 70, 20},
      {w->itsHalfScaleButton, "Scale/2", 335, 75, 70, 20},
      {w->itsSettingsButton, "Settings...", 415, 75, 85, 20},
  };
  for (const Place& p : places) {
    // Fatal, because the checks below dereference the button.
    ASSERT_NE(p.button, nullptr) << p.title;
    EXPECT_EQ(p.button->fdWindow, w) << p.title;
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(p.button->fcdControlRef)), p.title);
    EXPECT_EQ(p.button->fdLeft, p.left) << p.title;
    EXPECT_EQ(p.button->fdTop, p.top) << p.title;
    EXPECT_EQ(p.button->fdWidth, p.width) << p.title;
    EXPECT_EQ(p.button->fdHeight, p.height) << p.title;
  }
  EXPECT_EQ(w->itsShowTime->fdsText, Str255("Current Time: "));
  EXPECT_EQ(w->itsShowPosition->fdsText, Str255("Current Position: "));
  EXPECT_EQ(w->itsShowVelocity->fdsText, Str255("Current Velocity: "));
  EXPECT_EQ(w->itsShowTime->fdLeft, 33);
  EXPECT_EQ(w->itsShowPosition->fdTop, 25);
  EXPECT_EQ(w->itsShowVelocity->fdTop, 46);
}

// A plain TEST without the fixture, so it saves and restores the two globals itself. In the table
// the 3D category predicate is wider than the 3D equation predicate: 2402 counts as a 3D category,
// yet it has no order and no dimension as an equation.
TEST(ODECategoryPredicates, FollowTheCategoryAndTheEquation) {
  const std::int16_t savedCategory = TheCategory, savedODE = TheODE;
  struct Case {
    std::int16_t category;
    bool first, second, d1, d2, d3, is3D;
  } cases[] = {
      {53, true, false, true, false, false, false},  {50, false, true, true, false, false, false},
      {40, true, false, false, true, false, false},  {51, false, true, false, true, false, false},
      {38, true, false, false, false, true, true},   {52, false, true, false, false, true, true},
      {41, false, false, false, false, false, false}, {2401, false, false, false, false, false, false},
      {2402, false, false, false, false, false, true}, {2403, false, false, false, false, false, true},
      {2404, false, false, false, false, false, false}, {2405, false, false, false, false, false, true},
      {2407, false, false, false, false, false, true}, {2409, false, false, false, false, false, false},
  };
  // These checks are non-fatal, so a wrong row does not skip the remaining rows or the restoring
  // at the end.
  for (const Case& c : cases) {
    TheCategory = c.category;
    EXPECT_EQ(TheODEIs1stOrder(), c.first) << c.category;
    EXPECT_EQ(TheODEIs2ndOrder(), c.second) << c.category;
    EXPECT_EQ(TheODEIs1D(), c.d1) << c.category;
    EXPECT_EQ(TheODEIs2D(), c.d2) << c.category;
    EXPECT_EQ(TheODEIs3D(), c.d3) << c.category;
    EXPECT_EQ(TheCategoryIs3D(), c.is3D) << c.category;
  }
  // TheCategory still holds 2409 from the last row of the table, so the differing answers here
  // come from TheODE alone: 3801 to 3804 and 3806 are magnetic, while 3800, 3805 and 3807 are not.
  for (std::int16_t ode : {3800, 3801, 3802, 3803, 3804, 3805, 3806, 3807}) {
    TheODE = ode;
    EXPECT_EQ(TheODEIsMagnetic(), ode != 3800 && ode != 3805 && ode != 3807) << ode;
  }
  TheCategory = savedCategory;
  TheODE = savedODE;
}

TEST_F(ODEControlsTest, ButtonsAreInsensitiveWhileTheOrbitIsDrawnAndSensitiveAfter) {
  TheCategory = 51;
  AnObjectExists = true;
  WantsCurrentValues = false;
  for (xButton* b : {static_cast<xButton*>(XODEControlsAndValuesWindow->itsCreateButton),
                     static_cast<xButton*>(XODEControlsAndValuesWindow->itsContinueButton)}) {
    // Cleared for each button, so the size check below counts the drawings of this click alone.
    gSensitivityDuringDrawing.clear();
    // On the second pass this also confirms that the first button's drawing left the buttons
    // usable.
    ASSERT_EQ(Sensitivity(), std::vector<bool>(8, true));
    Click(b);
    ASSERT_EQ(gSensitivityDuringDrawing.size(), 1u) << "one orbit drawn";
    // The snapshot was taken by the observer inside the click, which is the one moment when the
    // insensitive state can be seen; the next line looks again after the click has returned.
    EXPECT_EQ(gSensitivityDuringDrawing[0], std::vector<bool>(8, false));
    EXPECT_EQ(Sensitivity(), std::vector<bool>(8, true));
  }
}

TEST_F(ODEControlsTest, WithoutAnObjectNothingIsDrawnAndTheButtonsStayUsable) {
  TheCategory = 51;
  AnObjectExists = false;
  HandleODEControlWindow();
  EXPECT_EQ(Sensitivity(), std::vector<bool>(8, true));
  Click(XODEControlsAndValuesWindow->itsStepForwardButton);
  Click(XODEControlsAndValuesWindow->itsStepBackButton);
  EXPECT_TRUE(gSensitivityDuringDrawing.empty()) << "no step is drawn without an object";
}

TEST_F(ODEControlsTest, HoldingAltWithoutCtrlDrawsNoOrbit) {
  TheCategory = 40;
  AnObjectExists = true;
  gModifiers = kMBOptionModifier;
  DrawTheOrbit();
  // Still empty after Alt alone, so the size of 1 expected below belongs entirely to the second
  // call.
  EXPECT_TRUE(gSensitivityDuringDrawing.empty());
  gModifiers = kMBOptionModifier | kMBCommandModifier;
  DrawTheOrbit();
  EXPECT_EQ(gSensitivityDuringDrawing.size(), 1u) << "Alt with Ctrl draws";
}

// The observer records the settings as they stand during a drawing, and the checks at the end
// compare the globals after both clicks. Together they show that a step changes the settings
// temporarily and then puts them back.
TEST_F(ODEControlsTest, StepsRunOneStepAndLeaveTheSettingsAsTheyWere) {
  TheCategory = 52;
  AnObjectExists = true;
  WantsCurrentValues = false;
  StepSize = 0.01;
  TimeSpan = 20.0;
  WantsDirectionFields = true;
  WantsOrbitProjections = true;
  Dot_Spacing = 0.5;
  struct Seen {
    double step, span, spacing;
    bool fields, projections;
  };
  // Static so that the lambda below can reach it without a capture; a lambda that captures would
  // not convert to a plain function pointer. It is cleared because a static outlives one run of
  // the test.
  static std::vector<Seen> seen;
  seen.clear();
  // Replaces the fixture's observer for this test, so gSensitivityDuringDrawing is not filled
  // here. TearDown removes it.
  SetODEDrawingObserverForTesting(
      [] { seen.push_back({StepSize, TimeSpan, Dot_Spacing, WantsDirectionFields, WantsOrbitProjections}); });
  Click(XODEControlsAndValuesWindow->itsStepForwardButton);
  Click(XODEControlsAndValuesWindow->itsStepBackButton);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(seen[0].step, 0.01);
  // The span has shrunk from 20.0 to the step size, which leaves room for one step.
  EXPECT_DOUBLE_EQ(seen[0].span, 0.01);
  EXPECT_DOUBLE_EQ(seen[1].step, -0.01) << "the backward step runs backward in time";
  EXPECT_DOUBLE_EQ(seen[1].span, -0.01);
  // The spacing takes the sign of the step and is slightly smaller in size: 0.99 * -0.01 =
  // -0.0099, in place of the 0.5 set above.
  EXPECT_DOUBLE_EQ(seen[1].spacing, 0.99 * -0.01);
  for (const Seen& s : seen) {
    EXPECT_FALSE(s.fields);
    EXPECT_FALSE(s.projections);
  }
  EXPECT_EQ(StepSize, 0.01) << "negated twice, exactly as before";
  EXPECT_EQ(TimeSpan, 20.0);
  EXPECT_EQ(Dot_Spacing, 0.5);
  EXPECT_TRUE(WantsDirectionFields);
  EXPECT_TRUE(WantsOrbitProjections);
}

// The factor runs 1.25, 2.5, 5, 2.5, 1.25. Doubling and halving are exact in binary floating
// point, so exact comparison is right here.
TEST_F(ODEControlsTest, ScalingTwiceUpAndTwiceDownRestoresTheFactor) {
  TheCategory = 51;
  AnObjectExists = true;
  SetScaling(1.25);
  Click(XODEControlsAndValuesWindow->itsTwiceScaleButton);
  EXPECT_EQ(CurrentScaleFactor, 2.5);
  Click(XODEControlsAndValuesWindow->itsTwiceScaleButton);
  Click(XODEControlsAndValuesWindow->itsHalfScaleButton);
  Click(XODEControlsAndValuesWindow->itsHalfScaleButton);
  EXPECT_EQ(CurrentScaleFactor, 1.25);
  // Graphic_Scale is a rounded product of the normal scale and the factor, so it has to be brought
  // up to date whenever the factor changes.
  EXPECT_EQ(Graphic_Scale, MyRound(NormalScale() * 1.25));
  EXPECT_TRUE(gSensitivityDuringDrawing.empty()) << "the orbit is not redrawn";
  EXPECT_EQ(Sensitivity(), std::vector<bool>(8, true));
}

TEST_F(ODEControlsTest, ScalingErasesTheGraphicsAndDrawsFreshAxes) {
  TheCategory = 51;
  AnObjectExists = true;
  WantsOrbitProjections = true;
  // The layout is set up again after WantsOrbitProjections changes, so that the projection pane
  // and its origin, read further down, are in place.
  SetupGraphicsWindowRectangles();
  SetupGraphicWindowFields();
  XGraphicsWindow->XSetForeColor(MyBlack);
  XGraphicsWindow->XSetBackColor(MyWhite);
  XGraphicsWindow->XEraseRect(UpdateRect);
  XGraphicsWindow->XPaintRect(Rect{100, 100, 140, 140});  // stands for the orbit
  gui::PumpEvents();
  // Proves that the square really was painted; without this, the later check for white could pass
  // on a window that was blank all along.
  ASSERT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), 120, 120), gui::kBlack);
  Click(XODEControlsAndValuesWindow->itsTwiceScaleButton);
  gui::PumpEvents();
  const gui::Snapshot s = gui::Grab(gui::GraphicsWindowDrawable());
  EXPECT_EQ(s.At(120, 120), gui::kWhite) << "the old picture is erased";
  const int v = XGraphicsWindow->itsODEPaneOrigin.V;
  EXPECT_EQ(s.At(200, v), gui::kBlack) << "the pane's horizontal axis";
  // Five pixels below the horizontal axis, so that axis cannot account for the black found here.
  EXPECT_EQ(s.At(60, v + 5), gui::kBlack) << "the pane's vertical axis";
  EXPECT_EQ(gui::ColourAt(gui::UpdateBufferDrawable(), 200, v), gui::kBlack) << "saved for exposes";
  // Lays the window out again without the projections, so later tests do not inherit the pane.
  WantsOrbitProjections = false;
  SetupGraphicsWindowRectangles();
  SetupGraphicWindowFields();
}

TEST_F(ODEControlsTest, ShowSetsTheWishAndShowsOnlyWithAnObject) {
  AnObjectExists = false;
  WantsCurrentValues = false;
  XODEControlsAndValuesWindow->Show();
  // The wish is recorded even though the window stays hidden for want of an object.
  EXPECT_TRUE(WantsCurrentValues);
  EXPECT_FALSE(XODEControlsAndValuesWindow->IsVisible());
  AnObjectExists = true;
  XODEControlsAndValuesWindow->Show();
  gui::PumpEvents();
  EXPECT_TRUE(XODEControlsAndValuesWindow->IsVisible());
  XODEControlsAndValuesWindow->DoClose();
  gui::PumpEvents();
  EXPECT_FALSE(XODEControlsAndValuesWindow->IsVisible());
  EXPECT_FALSE(WantsCurrentValues);
}

TEST_F(ODEControlsTest, DrawingAnOrbitShowsTheWindowWhenItsValuesAreWanted) {
  // Central force (41) keeps its own readout but shows the window like the others.
  AnObjectExists = true;
  // A start faster than 50: the central-force orbit ends after its first step.
  TheCentralForce = Hookes;
  Mass = 1;
  XInitial = 1;
  YInitial = 0;
  XDotInitial = 60;
  YDotInitial = 0;
  struct Case {
    std::int16_t category;
    bool wanted;
  } cases[] = {{CentralForceCategory, true}, {51, true}, {CentralForceCategory, false}, {51, false}};
  for (const Case& c : cases) {
    // Hidden before each case, so visibility afterwards is the work of DrawTheOrbit and not left
    // over from the previous case.
    XODEControlsAndValuesWindow->Hide();
    gui::PumpEvents();
    ASSERT_FALSE(XODEControlsAndValuesWindow->IsVisible());
    TheCategory = c.category;
    WantsCurrentValues = c.wanted;
    gSensitivityDuringDrawing.clear();
    DrawTheOrbit();
    gui::PumpEvents();
    // One drawing is expected whether or not the values are wanted, so a window that stays hidden
    // cannot be explained by a skipped drawing.
    EXPECT_EQ(gSensitivityDuringDrawing.size(), 1u) << c.category;
    EXPECT_EQ(XODEControlsAndValuesWindow->IsVisible(), c.wanted) << c.category << " " << c.wanted;
  }
}

// Columns of ink in the readout's rows (the labels end left of x = 140).
bool InkRight(const gui::Snapshot& s, int fromX, int toX, int baseline) {
  // Looks at 13 rows around the baseline, for example 27 to 39 for baseline 37, and at columns
  // from fromX up to but not including toX. Any pixel that is not pure white counts, so the soft
  // edges of smoothed text do too.
  for (int y = baseline - 10; y <= baseline + 2; ++y)
    for (int x = fromX; x < toX && x < s.Width(); ++x)
      if (s.At(x, y) != gui::kWhite) return true;
  return false;
}

// The categories 53, 51 and 38 are the 1D, 2D and 3D equations of the predicate table, so they
// should fill one, two and three columns.
TEST_F(ODEControlsTest, TheReadoutShowsOneValuePerDimension) {
  AnObjectExists = true;
  // The category is set here without the switch into it, which starts the
  // readout at time 0 at the origin at rest: those values are given here. A
  // wave drawn by an earlier test leaves its own time (-24.8, say), whose
  // text runs on past the first column.
  Current_Time = 0.0;
  XCurrent = YCurrent = ZCurrent = 0.0;
  XDotCurrent = YDotCurrent = ZDotCurrent = 0.0;
  struct Case {
    std::int16_t category;
    int columns;
  } cases[] = {{53, 1}, {51, 2}, {38, 3}};
  for (const Case& c : cases) {
    TheCategory = c.category;
    XODEControlsAndValuesWindow->Show();
    gui::PumpEvents();
    Rect bounds;
    XODEControlsAndValuesWindow->XGetPortBounds(bounds);
    XODEControlsAndValuesWindow->XSetBackColor(MyWhite);
    // The rectangle is given as top, left, bottom, right: it clears x 130 to 400 and y 0 to 70,
    // which covers the columns and rows examined below. Ink found there then comes from this
    // update and not from an earlier category.
    XODEControlsAndValuesWindow->XEraseRect(Rect{0, 130, 70, 400});
    XODEControlsAndValuesWindow->DoUpdate();
    gui::PumpEvents();
    GdkDrawable* d = GDK_DRAWABLE(XODEControlsAndValuesWindow->fxWindowRef->window);
    const gui::Snapshot s = gui::Grab(d);
    // The position row has its baseline at 37 and the velocity row at 59. The columns start at
    // 140, 200 and 260; a value that ran past its column would be taken for ink in the next.
    for (int baseline : {37, 59}) {
      EXPECT_TRUE(InkRight(s, 140, 198, baseline)) << c.category << " first value at " << baseline;
      EXPECT_EQ(InkRight(s, 200, 258, baseline), c.columns >= 2) << c.category << " second at " << baseline;
      EXPECT_EQ(InkRight(s, 260, 330, baseline), c.columns >= 3) << c.category << " third at " << baseline;
    }
    EXPECT_TRUE(InkRight(s, 140, 198, 15)) << "the time";
    // The time is a single number in any dimension, so the second and third columns of its row
    // stay blank even for category 38.
    EXPECT_FALSE(InkRight(s, 200, 330, 15)) << "one time only";
  }
}

}  // namespace
