// The ODE and lattice parameters dialog, opened by its menu item, the ODE
// controls window or directly, typed and clicked through the real GTK+
// widgets: its layouts by category: range messages, the
// rounding of the node count and pulse width, partial application of a
// failing OK, and the copy of changed initial values into the current state.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DialogFields.h"
#include "dialogs/DialogPattern.h"
#include "dialogs/ODEParametersButtons.h"
#include "dialogs/SettingsDialogs.h"
#include "math/MyMenuCmds.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/LatticeModels.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/ODEControls.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

#include "../shell/PictureKeeper.h"

namespace {

using gui::Type;

void Click(xControlDecoration* control) {
  ASSERT_NE(control, nullptr);
  gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
  gui::PumpEvents();
}
bool DialogIsOpen() { return TheSetODEParametersOKButton != nullptr && AnInputWindowShows; }
int ControlCount() {
  int n = 0;
  for (xWindowDecoration* d = XNumberInputDialogWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration) ++n;
  return n;
}

// The dialog of the current category as its opener lays it out.
void OpenLatticeDialog() {
  TheCategory = LatticeModelCategory;
  SetODEParameters();
}
void OpenODEDialog() { SetODEParameters(); }
std::string Description(myRealInput* field) {
  return gtk_label_get_text(GTK_LABEL(field->PostDisplay->fdsGtkLabel));
}
std::string Shown(xStringInput* input) {
  Str255 s;
  input->GetContents(s);
  return std::string(s.View());
}

class ODEParameters : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
    saved_ = Saved{};
    TheCategory = LatticeModelCategory;
    TheLatticeType = UserLatticeType;
    NumberOfNodes = 64, PulseWidth = 0.25, LatticeBC = 1, PulseShape = 1, LatticeDisplayType = 2;
    LatticeLength = 10, Density = 1, YScaleFactor = 1, FPUGraphScaleFactor = 0.005, StepSize = 0.1;
    CreateInitialLatticePulse();
  }
  void TearDown() override {
    if (XNumberInputDialogWindow != nullptr) {
      FreeODEParametersDialogControls();
      XNumberInputDialogWindow->Hide();
    }
    WantsCurrentValues = false;
    if (XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Hide();
    saved_.GiveBack();
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }

 private:
  // The orbit settings the dialogs' OK stores, given back at the end: an
  // orbit drawn later in this process would be drawn with them (a dot
  // spacing of 0.5 leaves a few dots of an orbit).
  struct Saved {
    double step = StepSize, span = TimeSpan, start = InitialTime, dots = Dot_Spacing;
    double x = XInitial, y = YInitial, z = ZInitial, xDot = XDotInitial, yDot = YDotInitial, zDot = ZDotInitial;
    void GiveBack() const {
      StepSize = step, TimeSpan = span, InitialTime = start, Dot_Spacing = dots;
      XInitial = x, YInitial = y, ZInitial = z, XDotInitial = xDot, YDotInitial = yDot, ZDotInitial = zDot;
    }
  };
  std::unique_ptr<PictureKeeper> keeper_;
  Saved saved_;
};

TEST_F(ODEParameters, NodeCountIsRoundedAndSetsTheVelocityCorrection) {
  struct Row {
    const char* typed;
    std::int32_t nodes;
    double ii;
    bool changed;
  } rows[] = {{"2", 3, 0, false},         {"15", 15, 0, false},     {"16", 16, -0.45, false},
              {"32", 32, -0.45, false},   {"33", 33, -0.55, false}, {"64", 64, -0.55, false},
              {"65", 65, -0.6972, false}, {"66", 128, -0.6972, true}, {"100", 128, -0.6972, true},
              {"128", 128, -0.6972, false}, {"129", 256, -0.782, true}, {"256", 256, -0.782, false}};
  for (const Row& r : rows) {
    NumberOfNodes = 64;
    OpenLatticeDialog();
    Type(SetNumberOfNodes, r.typed);
    Click(TheSetODEParametersOKButton);
    EXPECT_TRUE(Messages().empty()) << r.typed << ": " << Messages().front();
    EXPECT_FALSE(DialogIsOpen()) << r.typed;
    EXPECT_EQ(NumberOfNodes, r.nodes) << r.typed;
    EXPECT_EQ(II, r.ii) << r.typed;
    EXPECT_EQ(LatticeParametersHaveChanged, r.changed) << r.typed;
    EXPECT_EQ(PulseWidth, 0.25) << r.typed;
  }
  // Beyond the range: told once, nothing closes.
  NumberOfNodes = 64;
  OpenLatticeDialog();
  Type(SetNumberOfNodes, "300");
  Click(TheSetODEParametersOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().front(), "The integer number must be in the range between 1 and 256.");
  EXPECT_TRUE(DialogIsOpen());
  EXPECT_EQ(NumberOfNodes, 64);
}

TEST_F(ODEParameters, PulseWidthIsRoundedAgainstTheNodeCountBeforeTheDialog) {
  struct Row {
    std::int32_t nodes;
    const char* typedWidth;
    const char* typedNodes;
    double width;
    bool changed;
  } rows[] = {{64, "0.3", "64", 0.25, true},
              {64, "0.25", "64", 0.25, false},
              {8, "0.0625", "8", 0.25, true},
              {16, "0.0625", "16", 0.125, true},
              // The old count rounds, not the new one.
              {8, "0.0625", "256", 0.25, true}};
  for (const Row& r : rows) {
    NumberOfNodes = r.nodes;
    OpenLatticeDialog();
    Type(SetPulseWidth, r.typedWidth);
    Type(SetNumberOfNodes, r.typedNodes);
    Click(TheSetODEParametersOKButton);
    EXPECT_FALSE(DialogIsOpen()) << r.typedWidth;
    EXPECT_EQ(PulseWidth, r.width) << r.nodes << " " << r.typedWidth;
    EXPECT_EQ(OldPulseWidth, std::stod(r.typedWidth));
    EXPECT_EQ(LatticeParametersHaveChanged, r.changed) << r.nodes << " " << r.typedWidth;
  }
}

TEST_F(ODEParameters, PeriodicBoundaryHalvesAFullWidthPulseAndRebuildsIt) {
  PulseWidth = 1.0;
  CreateInitialLatticePulse();
  ASSERT_EQ(FirstMode, 1);
  OpenLatticeDialog();
  Click(LatticeBCRadioButtons->frgButtons[2]);
  Click(TheSetODEParametersOKButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(LatticeBC, 2);
  EXPECT_EQ(PulseWidth, 0.5);
  EXPECT_TRUE(LatticeParametersHaveChanged);
  // The pulse was built again for the new width: two waves over the chain.
  EXPECT_EQ(FirstMode, 2);
}

TEST_F(ODEParameters, DisplayChoosesTheBackground) {
  struct Row {
    int display, before, after;
  } rows[] = {{1, 1, 0}, {4, 0, 1}, {5, 0, 1}, {2, 1, 1}, {6, 0, 0}};
  for (const Row& r : rows) {
    TheBackground = static_cast<std::int16_t>(r.before);
    OpenLatticeDialog();
    Click(LatticeDisplayTypeRadioButtons->frgButtons[r.display]);
    Type(SetLatticeLength, "12");
    Click(TheSetODEParametersOKButton);
    EXPECT_FALSE(DialogIsOpen());
    EXPECT_EQ(LatticeDisplayType, r.display);
    EXPECT_EQ(TheBackground, r.after) << r.display;
    EXPECT_EQ(LatticeLength, 12);
  }
  EXPECT_FALSE(LatticeParametersHaveChanged);  // the display alone rebuilds nothing
}

TEST_F(ODEParameters, BadLengthStoresNothing) {
  TheBackground = 0;
  OpenLatticeDialog();
  const struct {
    double pulseWidth;
    std::int16_t bc, shape, display;
    std::int32_t scale;
  } before{PulseWidth, LatticeBC, PulseShape, LatticeDisplayType, Graphic_Scale};
  Type(SetPulseWidth, "0.3");
  Click(LatticeBCRadioButtons->frgButtons[2]);
  Click(LatticePulseShapeRadioButtons->frgButtons[2]);
  Click(LatticeDisplayTypeRadioButtons->frgButtons[5]);
  Type(SetLatticeLength, "60");
  Type(SetLatticeDensity, "3");
  Click(TheSetODEParametersOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().front().rfind("The real number must in the range between 1.5", 0), 0u) << Messages().front();
  EXPECT_TRUE(DialogIsOpen());
  EXPECT_EQ(PulseWidth, before.pulseWidth);
  EXPECT_EQ(LatticeBC, before.bc);
  EXPECT_EQ(PulseShape, before.shape);
  EXPECT_EQ(LatticeDisplayType, before.display);
  EXPECT_EQ(TheBackground, 0);
  EXPECT_EQ(Graphic_Scale, before.scale);
  EXPECT_EQ(LatticeLength, 10);
  EXPECT_EQ(Density, 1);
  // Corrected, the same dialog goes through.
  Type(SetLatticeLength, "20");
  Click(TheSetODEParametersOKButton);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(LatticeLength, 20);
  EXPECT_EQ(Density, 3);
}

TEST_F(ODEParameters, StartTimeChangeCopiesEveryInitialValueIntoTheCurrentState) {
  double* initial[] = {&XInitial, &YInitial, &ZInitial, &XDotInitial, &YDotInitial, &ZDotInitial, &InitialTime};
  double* current[] = {&XCurrent, &YCurrent, &ZCurrent, &XDotCurrent, &YDotCurrent, &ZDotCurrent, &Current_Time};
  auto reset = [&] {
    for (int i = 0; i < 7; ++i) *initial[i] = i + 1, *current[i] = -1;
    TimeSpan = 10, StepSize = 0.05, Dot_Spacing = 0;
  };
  WantsCurrentValues = true;
  // No orbit shown: the OK draws none, whose end would become the current
  // state, and the copy is seen as the OK leaves it.
  AnObjectExists = false;

  // Only the span changes: the current state stays.
  TheCategory = ODE2D1stOrderCategory;
  TheODE = User2D1stOrderODE;
  reset();
  OpenODEDialog();
  EXPECT_EQ(Z_Initial, nullptr);
  Type(T_Span, "25");
  Click(TheSetODEParametersOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(TimeSpan, 25);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(*current[i], -1) << i;
  // The controls window is shown by the OK where an object is (confirmed
  // as shown, the dialog draws nothing).
  AnObjectExists = true;
  OpenODEDialog();
  Click(TheSetODEParametersOKButton);
  EXPECT_TRUE(gtk_widget_get_visible(XODEControlsAndValuesWindow->fxWindowRef));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(*current[i], -1) << i;
  AnObjectExists = false;

  // A 1-D category: the start time changes, all seven are copied.
  TheCategory = ODE1D1stOrderCategory;
  TheODE = User1D1stOrderODE;
  reset();
  OpenODEDialog();
  EXPECT_EQ(Y_Initial, nullptr);
  Type(T_Initial, "2.5");
  Click(TheSetODEParametersOKButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(InitialTime, 2.5);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(*current[i], i + 1) << i;
  EXPECT_EQ(Current_Time, 2.5);

  // Without the current values shown nothing is copied.
  WantsCurrentValues = false;
  reset();
  OpenODEDialog();
  Type(X_Initial, "9");
  Click(TheSetODEParametersOKButton);
  EXPECT_EQ(XInitial, 9);
  EXPECT_EQ(XCurrent, -1);
}

TEST_F(ODEParameters, ODEFieldsTakeAnyRealAndRefuseText) {
  TheCategory = ODE3D2ndOrderCategory;
  TheODE = User3D2ndOrderODE;
  InitialTime = 0, TimeSpan = 10, StepSize = 0.05, ZDotInitial = 0;
  OpenODEDialog();
  ASSERT_NE(ZDot_Initial, nullptr);
  Type(T_StepSize, "-1e150");
  Type(ZDot_Initial, "abc");
  Type(DotSpacing, "0.5");
  Click(TheSetODEParametersOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().front(), "This is not a valid real number");
  EXPECT_TRUE(DialogIsOpen());
  EXPECT_EQ(StepSize, 0.05);  // nothing stored before the bad field
  EXPECT_EQ(ZDotInitial, 0);
  EXPECT_NE(Dot_Spacing, 0.5);
  Type(ZDot_Initial, "1e199");
  Click(TheSetODEParametersOKButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(ZDotInitial, 1e199);
  EXPECT_EQ(Dot_Spacing, 0.5);
}

TEST_F(ODEParameters, CancelChangesNothingAndFreesEveryControl) {
  const int before = ControlCount();
  for (int i = 0; i < 3; ++i) {
    OpenLatticeDialog();
    Type(SetNumberOfNodes, "100");
    Type(SetPulseWidth, "1.0");
    Click(LatticeBCRadioButtons->frgButtons[2]);
    Click(TheSetODEParametersCancelButton);
    EXPECT_FALSE(DialogIsOpen());
    EXPECT_EQ(SetNumberOfNodes, nullptr);
    EXPECT_EQ(LatticeBCRadioButtons, nullptr);
    EXPECT_EQ(ControlCount(), before);
  }
  EXPECT_EQ(NumberOfNodes, 64);
  EXPECT_EQ(PulseWidth, 0.25);
  EXPECT_EQ(LatticeBC, 1);
  TheCategory = ODE3D2ndOrderCategory;
  OpenODEDialog();
  Type(T_Span, "99");
  Click(TheSetODEParametersCancelButton);
  EXPECT_NE(TimeSpan, 99);
  EXPECT_EQ(ControlCount(), before);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace

namespace {

// The fields the opener makes for each category, and the span and step
// descriptions of the demonstration equations.
TEST_F(ODEParameters, LayoutFollowsTheCategory) {
  struct Row {
    int category, ode;
    bool time, y, z, xdot, ydot, zdot, mass;
    const char* span;  // nullptr: no span field
  } rows[] = {
      {ODE2D1stOrderCategory, HarmonicOscill2D1stOrder, true, true, false, false, false, false, false,
       "Time span.   (Use TimeSpan = (3 ... 6)*StepSize for demo)"},
      {ODE2D1stOrderCategory, User2D1stOrderODE, true, true, false, false, false, false, false, "Time span"},
      {ODE2D2ndOrderCategory, User2D2ndOrderODE, true, true, false, true, true, false, false, "Time span"},
      {ODE3D2ndOrderCategory, User3D2ndOrderODE, true, true, true, true, true, true, false, "Time span"},
      {CentralForceCategory, 0, false, true, false, true, true, false, true, nullptr},
      {WaveCategory, 0, true, false, false, false, false, false, false, "Time span"},
  };
  for (const Row& r : rows) {
    TheCategory = r.category;
    TheODE = r.ode;
    SetODEParameters();
    ASSERT_TRUE(DialogIsOpen()) << r.category;
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)),
                 "Set Parameters for ODE' s ...");
    EXPECT_EQ(T_Initial != nullptr, r.time) << r.category;
    EXPECT_NE(X_Initial, nullptr) << r.category;
    EXPECT_NE(T_StepSize, nullptr) << r.category;
    EXPECT_NE(DotSpacing, nullptr) << r.category;
    EXPECT_EQ(Y_Initial != nullptr, r.y) << r.category;
    EXPECT_EQ(Z_Initial != nullptr, r.z) << r.category;
    EXPECT_EQ(XDot_Initial != nullptr, r.xdot) << r.category;
    EXPECT_EQ(YDot_Initial != nullptr, r.ydot) << r.category;
    EXPECT_EQ(ZDot_Initial != nullptr, r.zdot) << r.category;
    EXPECT_EQ(ParticleMass != nullptr, r.mass) << r.category;
    EXPECT_EQ(SetNumberOfNodes, nullptr) << r.category;
    if (r.span == nullptr) {
      EXPECT_EQ(T_Span, nullptr);
    } else {
      ASSERT_NE(T_Span, nullptr) << r.category;
      EXPECT_EQ(Description(T_Span), r.span) << r.category << " " << r.ode;
    }
    Click(TheSetODEParametersCancelButton);
    EXPECT_FALSE(DialogIsOpen());
  }

  // The lattice layout shows the current choices.
  LatticeBC = 2, PulseShape = 4, LatticeDisplayType = 6, NumberOfNodes = 32;
  OpenLatticeDialog();
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)),
               "Set Parameters for Lattice Model ...");
  ASSERT_NE(LatticeDisplayTypeRadioButtons, nullptr);
  EXPECT_EQ(LatticeBCRadioButtons->frgSelected, 2);
  EXPECT_EQ(LatticePulseShapeRadioButtons->frgSelected, 4);
  EXPECT_EQ(LatticeDisplayTypeRadioButtons->frgSelected, 6);
  EXPECT_EQ(Shown(SetNumberOfNodes), "32");
  EXPECT_EQ(T_Initial, nullptr);
  Click(TheSetODEParametersOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(LatticeBC, 2);
  EXPECT_EQ(PulseShape, 4);
  EXPECT_EQ(NumberOfNodes, 32);
}

// Values shown four places after the point where the layout rounds them,
// as they are elsewhere; the lattice layout leaves the window's text size 10
// behind, and this dialog's other layouts do not rebuild it.
TEST_F(ODEParameters, ShownValuesAreRoundedWhereTheLayoutSays) {
  const double v = 2.123456789;
  const std::string rounded = "2.1235";
  auto expectShown = [&](xStringInput* field, bool isRounded, const char* name) {
    ASSERT_NE(field, nullptr) << name;
    const std::string shown = Shown(field);
    if (isRounded) {
      EXPECT_EQ(shown, rounded) << name;
    } else {
      EXPECT_NE(shown, rounded) << name;
      EXPECT_EQ(shown.rfind("2.123456", 0), 0u) << name << ": " << shown;
    }
  };

  // The window as every other dialog leaves it: made anew, in its own text
  // size.
  RebuildNumberInputDialog();
  TheCategory = ODE3D2ndOrderCategory;
  TheODE = User3D2ndOrderODE;
  InitialTime = TimeSpan = StepSize = v;
  XInitial = YInitial = ZInitial = XDotInitial = YDotInitial = ZDotInitial = Dot_Spacing = v;
  SetODEParameters();
  ASSERT_TRUE(DialogIsOpen());
  expectShown(T_Initial, false, "initial time");
  expectShown(T_Span, false, "span");
  for (auto [field, name] : {std::pair<myRealInput*, const char*>{T_StepSize, "step"}, {X_Initial, "x"},
                             {Y_Initial, "y"}, {Z_Initial, "z"}, {XDot_Initial, "x'"}, {YDot_Initial, "y'"},
                             {ZDot_Initial, "z'"}, {DotSpacing, "dots"}})
    expectShown(field, true, name);
  Click(TheSetODEParametersCancelButton);

  TheCategory = CentralForceCategory;
  Mass = v;
  SetODEParameters();
  for (auto [field, name] : {std::pair<myRealInput*, const char*>{X_Initial, "x"}, {Y_Initial, "y"},
                             {XDot_Initial, "x'"}, {YDot_Initial, "y'"}, {T_StepSize, "step"},
                             {ParticleMass, "mass"}, {DotSpacing, "dots"}})
    expectShown(field, true, name);
  Click(TheSetODEParametersCancelButton);

  const int16_t sizeBefore = XNumberInputDialogWindow->XGetTextSize();
  ASSERT_NE(sizeBefore, 10) << "the lattice layout must be seen to change it";
  LatticeLength = Density = YScaleFactor = 2.123456789;
  FPUGraphScaleFactor = 0.0123456789;
  StepSize = 0.123456789;
  OpenLatticeDialog();
  EXPECT_EQ(XNumberInputDialogWindow->XGetTextSize(), 10);
  expectShown(SetLatticeLength, true, "length");
  expectShown(SetLatticeDensity, true, "density");
  expectShown(SetVerticalScaleFactor, false, "vertical scale");
  EXPECT_EQ(Shown(T_StepSize), "0.1235");
  EXPECT_EQ(Shown(SetFPUGraphScaleFactor).rfind("0.0123456", 0), 0u) << Shown(SetFPUGraphScaleFactor);
  Click(TheSetODEParametersCancelButton);
  EXPECT_EQ(XNumberInputDialogWindow->XGetTextSize(), 10);
  TheCategory = ODE2D1stOrderCategory;
  TheODE = HarmonicOscill2D1stOrder;
  SetODEParameters();
  EXPECT_EQ(XNumberInputDialogWindow->XGetTextSize(), 10);
  Click(TheSetODEParametersCancelButton);
}

// Opened from the ODE controls window with the current values shown: a new
// start point becomes the current state and the window stays shown.
TEST_F(ODEParameters, SettingsButtonOfTheControlsWindowOpensTheDialog) {
  ASSERT_NE(XODEControlsAndValuesWindow, nullptr);
  TheCategory = ODE2D1stOrderCategory;
  TheODE = User2D1stOrderODE;
  XInitial = 1, YInitial = 2, XCurrent = -1, YCurrent = -1;
  WantsCurrentValues = true;
  // No orbit shown, so none is drawn from the new start (see above).
  AnObjectExists = false;
  Click(XODEControlsAndValuesWindow->itsSettingsButton);
  ASSERT_TRUE(DialogIsOpen());
  Type(X_Initial, "0.75");
  Click(TheSetODEParametersOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(XInitial, 0.75);
  EXPECT_EQ(XCurrent, 0.75);
  EXPECT_EQ(YCurrent, 2);
  // Where an object is, the window stays shown (the dialog confirmed as
  // shown draws nothing).
  AnObjectExists = true;
  Click(XODEControlsAndValuesWindow->itsSettingsButton);
  ASSERT_TRUE(DialogIsOpen());
  Click(TheSetODEParametersOKButton);
  EXPECT_TRUE(gtk_widget_get_visible(XODEControlsAndValuesWindow->fxWindowRef));
  EXPECT_EQ(XCurrent, 0.75);
}

}  // namespace
