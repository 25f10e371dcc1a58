// The Ward soliton dialog as a user meets it: Surfaces > "Ward Solitons" >
// an item, then Settings > "Ward Soliton Settings...", typed into through the
// real GTK+ widgets under the virtual X server.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogs/SmallDialogControls.h"
#include "math/Complex2D.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Windows.h"
#include "waves/WardSoliton.h"

namespace {

// Passes the pointer by value and does not touch the control after the click, because a click on
// OK, Create or Cancel may close the dialog and reset the globals that held it. The ASSERT leaves
// only this helper: on a null control the failure is recorded and the calling test runs on.
// Pumping the events lets the resulting work finish before the caller checks anything.
void Click(xControlDecoration* control) {
  ASSERT_NE(control, nullptr);
  gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
  gui::PumpEvents();
}

// Replaces the whole text of the field rather than inserting at a cursor, so an empty string
// leaves the field blank. A template, since it needs nothing from the field but its text view.
template <typename Field>
void Type(Field* field, const char* text) {
  ASSERT_NE(field, nullptr);
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef));
  gtk_text_buffer_set_text(buffer, text, -1);
  gui::PumpEvents();
}

// A missing field gives a marker text, so a comparison fails with a readable value instead of
// dereferencing null.
template <typename Field>
std::string Shown(Field* field) {
  if (field == nullptr) return "<no field>";
  Str255 text;
  field->GetContents(text);
  return std::string(text.View());
}

std::string Label(xDisplayString* label) { return label == nullptr ? "<none>" : std::string(label->fdsText.View()); }

class WardSolitonDialog : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // The base SetUp may skip the test, and returning from it does not stop this function, so the
    // menus must not be touched then.
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(MultiSoliton_I, "MultiSoliton_I");
    // Drops whatever the choices above reported, so that the tests' message checks count only what
    // their own steps cause.
    Messages().clear();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // A test may end, or fail, with the dialog open; it is cancelled here while the fixture
      // still stands.
      if (TheWardSolitonParametersCancelButton != nullptr) Click(TheWardSolitonParametersCancelButton);
      // The flag is a global that one test turns on; left set, it would reduce the drawings of
      // later tests to axes.
      WantsAxesOnly = false;
    }
    MenuChoiceTest::TearDown();
  }
  static void Open() {
    Choose(kCmdSettingsWardSolitonSettings, "Ward Soliton Settings...");
    ASSERT_NE(TheWardSolitonParametersOKButton, nullptr);
  }
  // Closing must null the control globals, since the tests take a non-null pointer to mean that
  // the control is on screen. The radio group object itself outlives the dialog, so it is its
  // button count that must drop to 0.
  static bool Closed() {
    return EnergyScalingFactor == nullptr && SetSolitonNumber == nullptr && SetPoleLocation1Real == nullptr &&
           WSPolyCoeff0Re == nullptr && WSPolyCoeff5Im == nullptr && ExplainSetPolyButton == nullptr &&
           TheWardSolitonParametersOKButton == nullptr && TheWardSolitonParametersCreateButton == nullptr &&
           TheWardSolitonParametersCancelButton == nullptr && TheWardSolitonParametersSetPolyButton == nullptr &&
           WhichPolynomialRadioButtons->frgButtonCount == 0;
  }
  // Distinct coefficients per polynomial: entry k of A_p is (p + k/10) + i(-p).
  static void FillPolynomials() {
    ComplexPoly* polys[4] = {MyWardSoliton->A0, MyWardSoliton->A1, MyWardSoliton->A2, MyWardSoliton->A3};
    // For example A2's entry 3 becomes 2.3 - 2i. A0 has zero imaginary parts and its entry 0 is
    // zero, which the tests below rely on when they tell A0's values from another polynomial's.
    for (int p = 0; p < 4; ++p)
      for (int k = 0; k <= 5; ++k) polys[p]->Coeff[k] = complex{p + k / 10.0, -p * 1.0};
  }
};

TEST_F(WardSolitonDialog, FieldsFollowTheSolitonType) {
  struct Case {
    int type;
    bool number, pole1, pole2;
  };
  // The soliton number belongs to the multisoliton alone; the other types show one pole or two,
  // according to how many distinct poles they have.
  const Case cases[] = {{MultiSoliton_I, true, false, false},       {OneSoliton_Z, false, true, false},
                        {TwoSoliton_Z1_Z2, false, true, true},       {FourSoliton_I_I_I_Z, false, true, false},
                        {FourSoliton_I_I_Z1_Z2, false, true, true}};
  for (const Case& c : cases) {
    // The type is written directly into the soliton, without its menu item, so the fields shown
    // depend on what the dialog reads as it opens.
    MyWardSoliton->ItsType = static_cast<std::int16_t>(c.type);
    MyWardSoliton->PoleLocation1 = complex{0.5, -1.25};
    // Has more digits than the dialog shows: rounded to four decimals it reads 0.1235.
    EnergyScaleFactor = 0.12345678;
    Open();
    EXPECT_EQ(XNumberInputDialogWindow->GetTitle().ToStdString(), "Set Ward Soliton Parameters...") << c.type;
    EXPECT_EQ(Shown(EnergyScalingFactor), "0.1235") << c.type;
    EXPECT_EQ(SetSolitonNumber != nullptr, c.number) << c.type;
    EXPECT_EQ(SetPoleLocation1Real != nullptr && SetPoleLocation1Imag != nullptr, c.pole1) << c.type;
    EXPECT_EQ(SetPoleLocation2Real != nullptr && SetPoleLocation2Imag != nullptr, c.pole2) << c.type;
    if (c.pole1) { EXPECT_EQ(Shown(SetPoleLocation1Imag), "-1.25") << c.type; }
    EXPECT_EQ(WhichPolynomialRadioButtons->frgButtonCount, 4) << c.type;
    EXPECT_NE(WSPolyCoeff5Im, nullptr) << c.type;
    EXPECT_EQ(Label(WSPolyCoeff2Im->PostDisplay), "  )  z^2");
    // Each case must close its dialog, or pointers left from one type would pass for fields of the
    // next.
    Click(TheWardSolitonParametersCancelButton);
    EXPECT_TRUE(Closed()) << c.type;
  }
}

TEST_F(WardSolitonDialog, SolitonNumberIsClampedAfterReading) {
  // Only the axes are drawn at each OK: the reading is what counts here.
  WantsAxesOnly = true;
  // The range is 1 to 4: 0 is raised to 1, 7 is lowered to 4, 3 passes unchanged, and the fraction
  // 4.4 is accepted and stored as 4.
  for (auto [typed, stored] : {std::pair{"0", 1}, std::pair{"4.4", 4}, std::pair{"7", 4}, std::pair{"3", 3}}) {
    // No row expects 2, so an OK that stored nothing would fail on each of them.
    MyWardSoliton->SolitonNumber = 2;
    Open();
    Type(SetSolitonNumber, typed);
    Click(TheWardSolitonParametersOKButton);
    // A number out of range is corrected silently; it does not count as a bad field.
    EXPECT_TRUE(Messages().empty()) << typed;
    EXPECT_TRUE(Closed()) << typed;
    EXPECT_EQ(MyWardSoliton->SolitonNumber, stored) << typed;
  }
}

TEST_F(WardSolitonDialog, SetPolyStepsThroughThePolynomialsAndWraps) {
  FillPolynomials();
  // Set after the fill, which would overwrite it. It is checked when the second button shows A1.
  MyWardSoliton->A1->Coeff[5] = complex{0.0, 0.12345678};
  Open();
  EXPECT_EQ(WhichPolynomialRadioButtons->SelectedButton(), 1);
  EXPECT_EQ(Shown(WSPolyCoeff1Re), "0.1");
  // Buttons count from 1, so button n shows A(n-1). The real part of entry 1 is p + 0.1, which
  // identifies the polynomial: button 2 shows A1 and 1.1. The last pair is the wrap from button 4
  // to button 1.
  for (auto [selected, coeff1Re] : {std::pair{2, "1.1"}, std::pair{3, "2.1"}, std::pair{4, "3.1"}, std::pair{1, "0.1"}}) {
    Click(TheWardSolitonParametersSetPolyButton);
    EXPECT_TRUE(Messages().empty());
    ASSERT_NE(TheWardSolitonParametersOKButton, nullptr);
    EXPECT_EQ(WhichPolynomialRadioButtons->SelectedButton(), selected);
    // The group's own record of the selection and the state of the GTK+ widget are separate, so
    // both are checked.
    EXPECT_TRUE(gtk_toggle_button_get_active(
        GTK_TOGGLE_BUTTON(WhichPolynomialRadioButtons->frgButtons[selected]->fcdControlRef)));
    EXPECT_EQ(Shown(WSPolyCoeff1Re), coeff1Re) << selected;
    if (selected == 2) { EXPECT_EQ(Shown(WSPolyCoeff5Im), "0.1235"); }
  }
  // Cancel keeps the choice: the next opening shows the same polynomial,
  // until a Ward item is chosen anew, which starts again at a0.
  Click(TheWardSolitonParametersSetPolyButton);
  // The loop ended on button 1 and the extra step moved to button 2, which is the choice that must
  // outlive the Cancel.
  Click(TheWardSolitonParametersCancelButton);
  Open();
  EXPECT_EQ(WhichPolynomialRadioButtons->SelectedButton(), 2);
  Click(TheWardSolitonParametersCancelButton);
  Choose(OneSoliton_Z, "1-Soliton_Z");
  Open();
  EXPECT_EQ(WhichPolynomialRadioButtons->SelectedButton(), 1);
}

TEST_F(WardSolitonDialog, OKStoresTheShownCoefficientsIntoTheNewlySelectedPolynomial) {
  FillPolynomials();
  Open();
  Type(WSPolyCoeff3Re, "7.5");
  Type(WSPolyCoeff3Im, "-2");
  // The user clicks a2.
  Click(WhichPolynomialRadioButtons->frgButtons[3]);
  // Taken after the radio button's click, so any difference comes from the OK alone.
  const gui::Snapshot before = WindowPane();
  Click(TheWardSolitonParametersOKButton);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Closed());
  EXPECT_GT(CountDiffering(before, WindowPane()), 0) << "the changed soliton drawn";
  EXPECT_EQ(MyWardSoliton->A2->Coeff[3], (complex{7.5, -2}));
  // A2's entry 0 was 2 - 2i before; zero shows that all the fields are stored, not just the edited
  // ones.
  EXPECT_EQ(MyWardSoliton->A2->Coeff[0], (complex{0, 0})) << "the shown A0 entries replace A2's";
  EXPECT_EQ(MyWardSoliton->A0->Coeff[3], (complex{0.3, 0})) << "A0 itself is left";
  Open();
  EXPECT_EQ(WhichPolynomialRadioButtons->SelectedButton(), 3);
  EXPECT_EQ(Shown(WSPolyCoeff3Re), "7.5");
}

// The fields are read in order: energy factor, first pole, second pole, coefficients. Reading
// stops at the first bad one, and what was read before it stays stored.
TEST_F(WardSolitonDialog, ABadFieldKeepsTheDialogAndTheCachesAndCancelStoresNothing) {
  FillPolynomials();
  MyWardSoliton->ItsType = TwoSoliton_Z1_Z2;
  MyWardSoliton->PoleLocation1 = complex{1, 1};
  MyWardSoliton->PoleLocation2 = complex{2, 2};
  EnergyScaleFactor = 0.1;
  Open();
  Type(EnergyScalingFactor, "0.3");
  Type(SetPoleLocation1Real, "5");
  Type(SetPoleLocation2Real, "6");
  Type(SetPoleLocation2Imag, "oops");
  Type(WSPolyCoeff0Re, "9");
  // Both flags are raised by hand, so that an OK which dropped the caches before finishing its
  // reading would be noticed.
  MySurfaceIsValid = true;
  CurvatureArraysAreCreated = true;
  Click(TheWardSolitonParametersOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().front(), "This is not a valid real number");
  Messages().clear();
  EXPECT_NE(TheWardSolitonParametersOKButton, nullptr) << "the dialog stays open";
  EXPECT_DOUBLE_EQ(EnergyScaleFactor, 0.3);
  EXPECT_EQ(MyWardSoliton->PoleLocation1, (complex{5, 1}));
  EXPECT_EQ(MyWardSoliton->PoleLocation2, (complex{2, 2})) << "a pole is written only when both parts were read";
  // The 9 was typed into a field that comes after the bad one, so it has not been read yet.
  EXPECT_EQ(MyWardSoliton->A0->Coeff[0], (complex{0, 0}));
  EXPECT_TRUE(MySurfaceIsValid);
  EXPECT_TRUE(CurvatureArraysAreCreated);

  // A bad coefficient: the ones before it are stored, the caches kept.
  Type(SetPoleLocation2Imag, "3");
  // An empty field is refused like any other text that is not a number.
  Type(WSPolyCoeff1Im, "");
  Click(TheWardSolitonParametersCreateButton);
  EXPECT_EQ(Messages().size(), 1u);
  Messages().clear();
  // The 6 was typed before the first refusal: the fields keep their text while the dialog stays
  // open.
  EXPECT_EQ(MyWardSoliton->PoleLocation2, (complex{6, 3}));
  EXPECT_EQ(MyWardSoliton->A0->Coeff[0], (complex{9, 0}));
  EXPECT_TRUE(MySurfaceIsValid);

  Type(EnergyScalingFactor, "0.9");
  Type(SetPoleLocation1Imag, "-8");
  // Cancel discards the 0.9 and the -8, but does not undo what the refused OK had already stored:
  // the factor stays 0.3 and the pole 5 + i.
  Click(TheWardSolitonParametersCancelButton);
  EXPECT_TRUE(Closed());
  EXPECT_DOUBLE_EQ(EnergyScaleFactor, 0.3);
  EXPECT_EQ(MyWardSoliton->PoleLocation1, (complex{5, 1}));
}

// OK with the values shown changes nothing: the pane, the grid and the kind
// of grid the file saves stay as they were. OK with a changed value draws
// the soliton it stored, as Create does.
TEST_F(WardSolitonDialog, OKWithTheValuesShownChangesNothingAndAChangeIsDrawn) {
  // Values that the dialog shows rounded.
  MyWardSoliton->PoleLocation1 = complex{0.123456789, -0.987654321};
  EnergyScaleFactor = 0.31234567;
  Choose(kCmdSettingsWardSolitonSettings, "Ward Soliton Settings...");
  Click(TheWardSolitonParametersCancelButton);
  Choose(MultiSoliton_I, "MultiSoliton_I");
  const gui::Snapshot twoSolitons = WindowPane();
  const auto surfaceType = TheSurfaceType;
  ASSERT_TRUE(MySurfaceIsValid);
  // Read after the item was chosen anew, so the comparison holds whatever factor that choice
  // leaves.
  const double energy = EnergyScaleFactor;
  Open();
  Click(TheWardSolitonParametersOKButton);
  EXPECT_TRUE(Closed());
  // Exact equality is meant: a factor read back from the rounded text would differ.
  EXPECT_EQ(EnergyScaleFactor, energy) << "the exact factor, not the 4 decimals shown";
  EXPECT_TRUE(MySurfaceIsValid) << "OK as shown keeps the grid";
  EXPECT_EQ(TheSurfaceType, surfaceType) << "OK as shown keeps the kind of grid the file saves";
  EXPECT_EQ(CountDiffering(twoSolitons, WindowPane()), 0);

  Open();
  Type(SetSolitonNumber, "1");
  Click(TheWardSolitonParametersOKButton);
  EXPECT_EQ(MyWardSoliton->SolitonNumber, 1);
  EXPECT_TRUE(Messages().empty());
  const gui::Snapshot oneSoliton = WindowPane();
  EXPECT_GT(CountDiffering(twoSolitons, oneSoliton), 2000) << "OK draws the soliton it changed";
  // A blank pane would also differ widely from the two solitons, so something must stand out from
  // the background, taken as the corner's colour.
  EXPECT_FALSE(oneSoliton.BoundsOfDifferent(CornerColour(oneSoliton)).Empty());
  EXPECT_EQ(TheSurfaceType, surfaceType) << "the grid filled again by the drawing";

  Open();
  Type(SetSolitonNumber, "2");
  Click(TheWardSolitonParametersCreateButton);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Closed());
  EXPECT_EQ(CountDiffering(twoSolitons, WindowPane()), 0) << "Create draws the two solitons again";
}

// The energy factor typed into the dialog is the one the next drawing uses:
// the heights grow with it, and the dialog shows it again.
TEST_F(WardSolitonDialog, TheEnteredEnergyFactorSurvivesTheRedraw) {
  Open();
  Type(EnergyScalingFactor, "0.1");
  Click(TheWardSolitonParametersCreateButton);
  ASSERT_TRUE(Closed());
  const gui::Snapshot low = WindowPane();
  const gui::PixelBox lowInk = low.BoundsOfDifferent(CornerColour(low));
  // An empty box would make the comparison of heights below meaningless.
  ASSERT_FALSE(lowInk.Empty());

  Open();
  Type(EnergyScalingFactor, "0.3");
  Click(TheWardSolitonParametersCreateButton);
  ASSERT_TRUE(Messages().empty());
  EXPECT_DOUBLE_EQ(EnergyScaleFactor, 0.3) << "the drawing kept the entered factor";
  EXPECT_DOUBLE_EQ(MM, 0.3);
  const gui::Snapshot high = WindowPane();
  EXPECT_GT(CountDiffering(low, high), 2000);
  const gui::PixelBox highInk = high.BoundsOfDifferent(CornerColour(high));
  EXPECT_GT(highInk.Height(), lowInk.Height()) << "taller peaks";

  Open();
  EXPECT_EQ(Shown(EnergyScalingFactor), "0.3");
  // Cancel leaves both.
  Type(EnergyScalingFactor, "0.7");
  Click(TheWardSolitonParametersCancelButton);
  EXPECT_DOUBLE_EQ(EnergyScaleFactor, 0.3);
  EXPECT_DOUBLE_EQ(MM, 0.3);
}

TEST_F(WardSolitonDialog, RepeatedOpeningsLeaveOneSetOfControls) {
  // The dialog is not closed between openings, so each one has to replace the controls of the one
  // before.
  for (int i = 0; i < 3; ++i) Open();
  EXPECT_EQ(WhichPolynomialRadioButtons->frgButtonCount, 4);
  int radios = 0;
  // Counts the widgets in the window itself, because the globals can only point to the latest set
  // and would not reveal leftovers.
  GList* children = gtk_container_get_children(GTK_CONTAINER(XNumberInputDialogWindow->fxContainer));
  for (GList* c = children; c != nullptr; c = c->next)
    if (GTK_IS_RADIO_BUTTON(c->data)) ++radios;
  // Frees the list that GTK+ allocated for the caller; the widgets remain the container's.
  g_list_free(children);
  EXPECT_EQ(radios, 4);
  Click(TheWardSolitonParametersCancelButton);
  EXPECT_TRUE(Closed());
}

}  // namespace
