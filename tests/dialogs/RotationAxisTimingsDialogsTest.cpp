// The rotation axis and timings dialogs of the Settings menu: opened through
// the real menu on the torus, then tables of typed entries with the buttons
// clicked through their widgets.
#include <gtk/gtk.h>

#include <string>

#include "dialogs/ODEParametersButtons.h"
#include "dialogs/SettingsDialogs.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/InputWindows.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Windows.h"

namespace {

using gui::Type;
using gui::Text;
using gui::Click;
using gui::After;
std::string Title() { return gui::NumberDialogTitle(); }

// Compares widgets, not input objects: GTK reports the focused child of the number dialog's
// window, which must be this input's text view. The input is dereferenced, so it must not be null.
bool Focused(xStringInput* input) {
  return gtk_window_get_focus(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)) == input->fsiTextEditRef;
}

// Works on the program's global settings, so each test's changes have to be undone. The private
// members copy the globals when the fixture is constructed, before SetUp runs, and TearDown writes
// them back.
class RotationAxisTimingsDialogsTest : public MenuChoiceTest {
 protected:
  // A skip or return inside the base SetUp only leaves that function, so IsSkipped has to be asked
  // again here before the dialog window is looked at.
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_NE(XNumberInputDialogWindow, nullptr);
  }
  // Closes a dialog that a failed assertion left open, then restores the globals, and runs the
  // base TearDown last. The Cancel pointers are null once their dialog has closed, so a test that
  // finished normally clicks nothing here.
  void TearDown() override {
    if (!IsSkipped()) {
      if (TheSetRotationAxisCancelButton != nullptr) Click(TheSetRotationAxisCancelButton);
      if (TheSetTimingsCancelButton != nullptr) Click(TheSetTimingsCancelButton);
      Colatitude = colatitude_, Longitude = longitude_, RotationDivisor = divisor_;
      DrawingMicrosecondDelay = delay_, StepSize = step_;
    }
    MenuChoiceTest::TearDown();
  }
  void ChooseTorus() {
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(Torus, "Torus");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
  }

 private:
  // Read from the globals at construction, so they hold the values from before the test body and
  // not those a test sets.
  double colatitude_ = Colatitude, longitude_ = Longitude, step_ = StepSize;
  std::int32_t divisor_ = RotationDivisor, delay_ = DrawingMicrosecondDelay;
};

// ---- Rotation axis -----------------------------------------------------------------

TEST_F(RotationAxisTimingsDialogsTest, RotationAxisThroughTheMenuShowsAndStoresTheAxis) {
  ChooseTorus();
  Colatitude = 12.345678;
  Longitude = -90;
  // Any value other than 1 would do: OK must put the divisor back to 1, which would go unnoticed
  // if it started there.
  RotationDivisor = 7;
  Choose(kCmdSettingsSetRotationAxis, "Set Rotation Axis...");
  ASSERT_NE(ColatitudeInput, nullptr);
  ASSERT_NE(LongitudeInput, nullptr);
  EXPECT_EQ(Title(), "Set rotation axis...");
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(After(ColatitudeInput), "Rotation axis colatitude in degrees");
  EXPECT_EQ(After(LongitudeInput), "Rotation axis longitude in degrees");
  // Exact comparison is intended: the field must show enough digits to give back the same double,
  // unlike the time step, which is shown shortened.
  EXPECT_EQ(std::stod(Text(ColatitudeInput)), 12.345678) << "shown unrounded: " << Text(ColatitudeInput);
  EXPECT_EQ(std::stod(Text(LongitudeInput)), -90);

  Type(ColatitudeInput, "45");
  Type(LongitudeInput, "135");
  Click(TheSetRotationAxisOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Colatitude, 45);
  EXPECT_EQ(Longitude, 135);
  EXPECT_EQ(RotationDivisor, 1);
  EXPECT_EQ(ColatitudeInput, nullptr);
  EXPECT_EQ(TheSetRotationAxisOKButton, nullptr);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
}

// An entry above 180 is stored as 360 minus the entry: 200 gives 160 and 180.5 gives 179.5. It
// happens once, with no further reduction, so 400 gives -40. Exactly 180 and negative entries are
// stored as typed.
TEST_F(RotationAxisTimingsDialogsTest, ColatitudeAboveAHalfTurnIsFoldedOnce) {
  const std::pair<const char*, double> cases[] = {
      {"200", 160}, {"400", -40}, {"180", 180}, {"-30", -30}, {"180.5", 179.5}};
  for (auto [typed, stored] : cases) {
    RotationDivisor = 4;
    SetRotationAxis();
    Type(ColatitudeInput, typed);
    Type(LongitudeInput, "10");
    Click(TheSetRotationAxisOKButton);
    EXPECT_DOUBLE_EQ(Colatitude, stored) << typed;
    EXPECT_EQ(Longitude, 10) << typed;
    EXPECT_EQ(RotationDivisor, 1) << typed;
    EXPECT_EQ(TheSetRotationAxisOKButton, nullptr) << typed;
  }
}

// OK must read both fields before it stores either. A refusal gives one message, puts the focus on
// the bad field and leaves the axis and the divisor alone.
TEST_F(RotationAxisTimingsDialogsTest, BadAxisEntriesKeepTheDialogOpen) {
  Colatitude = 30, Longitude = 40, RotationDivisor = 6;
  SetRotationAxis();
  Type(ColatitudeInput, "north");
  Click(TheSetRotationAxisOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "This is not a valid real number");
  EXPECT_EQ(Colatitude, 30);
  EXPECT_TRUE(Focused(ColatitudeInput));
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());

  // A bad longitude: the colatitude before it is not stored either.
  Messages().clear();
  // 270 is a valid entry that would be folded to 90, so a colatitude still at 30 shows that
  // neither the typed nor the folded value was stored.
  Type(ColatitudeInput, "270");
  Type(LongitudeInput, "east");
  Click(TheSetRotationAxisOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Colatitude, 30);
  EXPECT_EQ(Longitude, 40);
  EXPECT_EQ(RotationDivisor, 6);
  // Stops the test if the dialog has closed, since Focused reads through this pointer.
  ASSERT_NE(LongitudeInput, nullptr);
  EXPECT_TRUE(Focused(LongitudeInput));

  Click(TheSetRotationAxisCancelButton);
  EXPECT_EQ(ColatitudeInput, nullptr);
  EXPECT_EQ(TheSetRotationAxisOKButton, nullptr);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(RotationDivisor, 6) << "Cancel leaves the divisor";
}

// Both typed values are valid and would be accepted by OK, so only Cancel can be what keeps the
// old axis.
TEST_F(RotationAxisTimingsDialogsTest, CancelChangesNoAxis) {
  Colatitude = 10, Longitude = 20, RotationDivisor = 3;
  SetRotationAxis();
  Type(ColatitudeInput, "100");
  Type(LongitudeInput, "100");
  Click(TheSetRotationAxisCancelButton);
  EXPECT_EQ(Colatitude, 10);
  EXPECT_EQ(Longitude, 20);
  EXPECT_EQ(RotationDivisor, 3);
}

// ---- Timings -----------------------------------------------------------------------

TEST_F(RotationAxisTimingsDialogsTest, TimingsThroughTheMenuShowAndStoreDelayAndStep) {
  ChooseTorus();
  // The field holds hundreds of microseconds: 1250 / 100 is shown as 12, and the remaining 50 is
  // dropped from the display.
  DrawingMicrosecondDelay = 1250;
  StepSize = 0.012345;
  Choose(kCmdSettingsSetTimings, "Set Timings...");
  ASSERT_NE(PatchDelay, nullptr);
  ASSERT_NE(T_StepSize, nullptr);
  EXPECT_EQ(Title(), "Set Timings...");
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(After(PatchDelay), " x 100 = Delay in microseconds.  To speed up, press Delete.");
  EXPECT_EQ(After(T_StepSize), "Time step-size.");
  EXPECT_EQ(Text(PatchDelay), "12");
  EXPECT_DOUBLE_EQ(std::stod(Text(T_StepSize)), 0.0123) << Text(T_StepSize);

  // Stored times 100, so 7 becomes a delay of 700.
  Type(PatchDelay, "7");
  Type(T_StepSize, "0.05");
  Click(TheSetTimingsOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(DrawingMicrosecondDelay, 700);
  EXPECT_EQ(StepSize, 0.05);
  EXPECT_EQ(PatchDelay, nullptr);
  EXPECT_EQ(TheSetTimingsCancelButton, nullptr);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
}

TEST_F(RotationAxisTimingsDialogsTest, NegativeDelayIsShownTruncatedTowardZero) {
  // Rounding down would show -1250 as -13, and -99 as -1. Truncation gives -12 and a plain 0
  // without a minus sign.
  for (auto [delay, shown] : {std::pair{-1250, "-12"}, std::pair{99, "0"}, std::pair{-99, "0"}}) {
    DrawingMicrosecondDelay = delay;
    SetTimings();
    EXPECT_EQ(Text(PatchDelay), shown) << delay;
    Click(TheSetTimingsCancelButton);
    // The 50 microseconds that the field can't show must survive a Cancel: the delay stays -1250,
    // not -1200.
    EXPECT_EQ(DrawingMicrosecondDelay, delay) << "Cancel stores nothing";
  }
}

TEST_F(RotationAxisTimingsDialogsTest, TimingEntriesStoredOrRefused) {
  struct Case {
    const char* delay;
    const char* step;
    bool accepted;
    std::int32_t storedDelay;  // after OK: 111 (as before) when either field was refused
    const char* message;
  };
  // Both step limits, 0.0005 and 0.2, are themselves accepted. The delay limit comes from the
  // 32-bit store: 21474836 x 100 = 2147483600 fits below 2147483647, while 21474837 x 100 =
  // 2147483700 does not. Text that is no number gets the same range message.
  const Case cases[] = {
      {"0", "0.01", true, 0, ""},
      {"3", "0.2", true, 300, ""},
      {"4", "0.0005", true, 400, ""},
      {"5", "0.3", false, 111, "The real number must in the range between 0.0005 and 0.2"},
      {"6", "0.0001", false, 111, "The real number must in the range between 0.0005 and 0.2"},
      {"21474836", "0.01", true, 2147483600, ""},
      {"-21474836", "0.01", true, -2147483600, ""},
      {"21474837", "0.01", false, 111,
       "The integer number must be in the range between -21474836 and 21474836."},
      {"soon", "0.01", false, 111, "The integer number must be in the range between -21474836 and 21474836."},
  };
  for (const Case& c : cases) {
    Messages().clear();
    DrawingMicrosecondDelay = 111;
    // Must stay at or below 0.2, because a larger current step raises the dialog's upper limit and
    // the 0.3 row would then be accepted.
    StepSize = 0.1;
    SetTimings();
    Type(PatchDelay, c.delay);
    Type(T_StepSize, c.step);
    Click(TheSetTimingsOKButton);
    EXPECT_EQ(DrawingMicrosecondDelay, c.storedDelay) << c.delay << " " << c.step;
    // The OK button's pointer becomes null when the dialog closes, so it tells acceptance from
    // refusal.
    EXPECT_EQ(TheSetTimingsOKButton == nullptr, c.accepted) << c.delay << " " << c.step;
    if (c.accepted) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(StepSize, std::stod(c.step));
    } else {
      ASSERT_EQ(Messages().size(), 1u) << c.delay << " " << c.step;
      EXPECT_EQ(Messages()[0], c.message);
      EXPECT_EQ(StepSize, 0.1);
      EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
      // A refused entry leaves the dialog up, so it is closed before the next case opens a new
      // one.
      Click(TheSetTimingsCancelButton);
    }
  }
}

// A step the program set above the dialog's 0.2 (the user's wave form starts
// at 0.3) is taken back as shown, and nothing past it.
TEST_F(RotationAxisTimingsDialogsTest, StepTheProgramSetIsTakenBackAsShown) {
  // The upper limit is the larger of 0.2 and the current step. With the step at 0.3, typing 0.3
  // passes and 0.31 is refused, with 0.3 named as the limit in the message.
  for (const auto& [typed, accepted] : {std::pair{"0.3", true}, std::pair{"0.31", false}}) {
    Messages().clear();
    StepSize = 0.3;
    SetTimings();
    EXPECT_DOUBLE_EQ(std::stod(Text(T_StepSize)), 0.3);
    Type(T_StepSize, typed);
    Click(TheSetTimingsOKButton);
    EXPECT_EQ(TheSetTimingsOKButton == nullptr, accepted) << typed;
    if (accepted) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(StepSize, 0.3);
    } else {
      ASSERT_EQ(Messages().size(), 1u) << typed;
      EXPECT_EQ(Messages()[0], "The real number must in the range between 0.0005 and 0.3");
      Click(TheSetTimingsCancelButton);
    }
  }
}

}  // namespace
