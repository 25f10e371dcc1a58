// "User Defined (Weierstrass Minimal)..." driven through the real menus and
// the dialog's real widgets under the virtual X server: the dialog "Define
// User Surface" opens with its explanation, the two formula fields, the four
// examples one below the other and the hidden Default button; an example
// click installs its formulas, Create draws, OK with a broken formula tells
// once and stays open, Cancel leaves no object, and repeated visits keep one
// set of controls alive.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserSurfaceButtons.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/UserWeierstrassDialog.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

constexpr const char* kItem = "User Defined (Weierstrass Minimal)...";

// The helpers are static and work on globals that the dialog itself sets and clears: XUser, ZUser,
// the four TheUserSurface buttons and XExpressionWindow. A click may rebuild or close the dialog,
// so a test reads these pointers again after each click and keeps no copy of them. Only the
// example group WhichWeierUserDefined outlives a closed dialog.
class UserWeierstrassDialog : public MenuChoiceTest {
 protected:
  // The delay is a global and outlasts the test, so it goes back to 0 whatever the test left in
  // it, before the base class takes its own fixture down.
  void TearDown() override {
    DrawingMicrosecondDelay = 0;
    MenuChoiceTest::TearDown();
  }
  // Enters the dialog from a finished object. The tests rely on this: the title "Costa" and its
  // picture are what must stay, or go, when the dialog is confirmed, refused or cancelled.
  static void ChooseFromCosta() {
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(Costa, "Costa");
    Choose(User_Defined_Weier, kItem);
  }
  static std::string Text(xStringInput* field) {
    Str255 text;
    field->GetContents(text);
    return text.ToStdString();
  }
  // Replaces the whole text instead of adding to it; -1 tells GTK that the text ends at its null
  // byte. Typing changes only the field: UserXString and UserZString keep their old values until
  // OK or Create accepts both formulas.
  static void Type(xStringInput* field, const char* text) {
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), text, -1);
    gui::PumpEvents();
  }
  // Emits the button's signal directly, so no pointer position is needed. The handler may free the
  // control, which is why it is not touched again after the click. A failed ASSERT leaves only
  // this helper, and the calling test goes on.
  static void Click(xControlDecoration* control) {
    ASSERT_NE(control, nullptr);
    gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
    gui::PumpEvents();
  }
  // False for a control that was never made as well as for a hidden one. A test that must tell the
  // two apart checks the pointer first.
  static bool Visible(xControlDecoration* control) {
    return control != nullptr && gtk_widget_get_visible(control->fcdControlRef);
  }
  static bool DialogShows() {
    return XExpressionWindow != nullptr && gtk_widget_get_visible(XExpressionWindow->fxWindowRef);
  }
  static std::string WindowTitle() { return std::string(GraphicsWindowTitle.View()); }
  // Closed means that the pointers made for one visit are null again. WhichWeierUserDefined is
  // left out on purpose: the group stays alive with its buttons hidden and is checked separately.
  static bool DialogIsClosed() {
    return XUser == nullptr && ZUser == nullptr && ExplainUserDefinedWeierstrass == nullptr &&
           TheUserSurfaceOKButton == nullptr && TheUserSurfaceCreateButton == nullptr &&
           TheUserSurfaceDefaultButton == nullptr && TheUserSurfaceCancelButton == nullptr &&
           ExpressionTE == nullptr;
  }
  // Takes the pixel at (2, 2) as the background and measures the box of everything that differs
  // from it. In a pane 500 pixels wide the box must be wider than 100; more than 20 colours rule
  // out a bare outline or a plain block.
  static void ExpectAPaintedSurface(const gui::Snapshot& pane) {
    const gui::PixelBox box = pane.BoundsOfDifferent(pane.At(2, 2));
    ASSERT_FALSE(box.Empty());
    EXPECT_GT(box.Width(), pane.Width() / 5);
    EXPECT_GT(box.Height(), pane.Height() / 5);
    EXPECT_GT(pane.DistinctColours(box), 20);
  }
};

TEST_F(UserWeierstrassDialog, OpensWithItsFieldsExamplesAndHiddenDefaultAndDrawsNothing) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Costa, "Costa");
  // The dialog covers part of the window: its picture is read from the
  // update buffer.
  const gui::Snapshot costa = BufferPane();
  // Without this check the comparison below could pass on two blank buffers.
  ExpectAPaintedSurface(costa);
  Choose(User_Defined_Weier, kItem);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_TRUE(DialogShows());
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)), "Define User Surface");
  EXPECT_EQ(WindowTitle(), "Costa");
  // Opening already marks the surface data invalid, although the title and the buffered picture
  // are still those of Costa.
  EXPECT_FALSE(MySurfaceIsValid);
  EXPECT_EQ(CountDiffering(costa, BufferPane()), 0);

  ASSERT_NE(XUser, nullptr);
  ASSERT_NE(ZUser, nullptr);
  EXPECT_EQ(Text(XUser), "z^(cc-1)");
  EXPECT_EQ(Text(ZUser), "0.9");
  EXPECT_EQ(XUser->PreDisplay->fdsText, Str255("     g(z) := "));
  EXPECT_EQ(ZUser->PreDisplay->fdsText, Str255("     f(z) := "));
  EXPECT_LT(XUser->fdTop, ZUser->fdTop);
  // The fields are 30 pixels lower than the standard formula field.
  EXPECT_EQ(XUser->fdHeight, 75 - 30);
  // Either field may have the input; what counts is that ExpressionTE points at one of the two
  // living fields.
  EXPECT_TRUE(ExpressionTE == XUser || ExpressionTE == ZUser);
  ASSERT_NE(ExplainUserDefinedWeierstrass, nullptr);
  const std::string explanation = ExplainUserDefinedWeierstrass->fdsText.ToStdString();
  // rfind with position 0 can match only at the very start, so this is a test for a prefix. The
  // labels below are checked the same way.
  EXPECT_EQ(explanation.rfind("The Weierstrass Representation has the form: \\ \\", 0), 0u);
  EXPECT_NE(explanation.find("Here are some examples:"), std::string::npos);

  ASSERT_NE(WhichWeierUserDefined, nullptr);
  ASSERT_EQ(WhichWeierUserDefined->frgButtonCount, 4);
  const char* kinds[] = {"k-fold Enneper:", "Henneberg:", "Catenoid:", "k-Noid:"};
  // The group counts its buttons from 1 and the array of names from 0, hence kinds[i - 1].
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    xRadioButton* button = WhichWeierUserDefined->frgButtons[i];
    const std::string label = gtk_button_get_label(GTK_BUTTON(button->fcdControlRef));
    EXPECT_EQ(label.rfind(kinds[i - 1], 0), 0u) << label;
    EXPECT_EQ(label.find('\\'), std::string::npos);
    EXPECT_EQ(button->fdLeft, 15);
    if (i > 1) { EXPECT_GT(button->fdTop, WhichWeierUserDefined->frgButtons[i - 1]->fdTop); }
    EXPECT_TRUE(Visible(button));
    EXPECT_TRUE(button->fdWantsClick);
  }
  EXPECT_EQ(WhichWeierUserDefined->frgButtons[1]->fdTop, 115);
  // The group's number and the check mark of the button are read separately, since one could be
  // right without the other.
  EXPECT_EQ(WhichWeierUserDefined->SelectedButton(), 1);
  EXPECT_TRUE(WhichWeierUserDefined->frgButtons[1]->Checked());

  struct Place {
    xControlDecoration* button;
    int left, top;
    bool shown;
  };
  for (const Place& p : {Place{TheUserSurfaceOKButton, 15, 325, true}, Place{TheUserSurfaceCreateButton, 140, 325, true},
                         Place{TheUserSurfaceCancelButton, 265, 325, true},
                         Place{TheUserSurfaceDefaultButton, 400, 155, false}}) {
    // The Default button must exist although it is hidden; Visible alone would also give false for
    // a missing one.
    ASSERT_NE(p.button, nullptr);
    EXPECT_EQ(p.button->fdLeft, p.left);
    EXPECT_EQ(p.button->fdTop, p.top);
    EXPECT_EQ(Visible(p.button), p.shown) << p.left;
  }
}

TEST_F(UserWeierstrassDialog, CreateDrawsTheSurfaceAndClosesTheDialog) {
  ChooseFromCosta();
  Type(XUser, "z^(cc-1)");
  Type(ZUser, "0.9");
  Click(TheUserSurfaceCreateButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(DialogIsClosed());
  EXPECT_FALSE(DialogShows());
  // DialogIsClosed does not cover the example buttons, which are hidden and not freed.
  EXPECT_FALSE(Visible(WhichWeierUserDefined->frgButtons[1]));
  EXPECT_EQ(TheSetParametersOKButton, nullptr);
  EXPECT_EQ(WindowTitle(), "User-Surface (Weierstrass)");
  EXPECT_TRUE(AnObjectExists);
  EXPECT_TRUE(MySurfaceIsValid);
  // The three-fold Enneper surface: g = z^2, f = 0.9.
  EXPC_Z = {2, 0};
  // The expressions read the global EXPC_Z when they are evaluated, so it is set first. User1
  // holds g and User3 holds f. With cc = 3 and z = 2, g = 2^(3-1) = 4.
  const complex g = GetExpComplexValue(gExpComplexUser1);
  EXPECT_DOUBLE_EQ(g.Re, 4.0);
  EXPECT_DOUBLE_EQ(GetExpComplexValue(gExpComplexUser3).Re, 0.9);
  const gui::Snapshot enneper = WindowPane();
  ExpectAPaintedSurface(enneper);
  EXPECT_EQ(CountDiffering(enneper, BufferPane()), 0);

  // A typed formula of the user's own: a later visit keeps it and draws anew.
  Choose(User_Defined_Weier, kItem);
  ASSERT_NE(XUser, nullptr);
  Type(XUser, "z");
  Type(ZUser, "1/(3*z^2)");
  Click(TheUserSurfaceCreateButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(UserXString, Str255("z"));
  EXPECT_EQ(UserZString, Str255("1/(3*z^2)"));
  const gui::Snapshot catenoid = WindowPane();
  ExpectAPaintedSurface(catenoid);
  // Catches a second Create that stores the new formulas but paints the old surface again.
  EXPECT_GT(CountDiffering(enneper, catenoid), 1000);
}

TEST_F(UserWeierstrassDialog, AnExampleClickInstallsItsFormulasAndView) {
  struct Example {
    int number;
    const char *g, *f;
    double uMin, uMax;
    vector from;
  };
  // Example 1 is selected when the dialog opens, so it comes last: in this order each click really
  // changes the selection.
  const Example examples[] = {
      {2, "z", "0.4*(1 - 1/z^4)", 0.01, 0.7, {-2.5, -6.5, -10}},
      {3, "z", "1/(3*z^2)", -1.25, 1.25, {8.5, 64, 1}},
      {4, "z^(dd-1)", "0.8/(z^dd - 1)^2", 0.07, 1.3, {1.5, 7, -64}},
      {1, "z^(cc-1)", "0.9", -1.5, 0.3, {3, 35, -55}},
  };
  ChooseFromCosta();
  for (const Example& e : examples) {
    SCOPED_TRACE(e.number);
    // Values that differ from the expected ones, so that the checks below prove a reset by the
    // click: grid type 3 to 1, AA and CC 7 to 3, tiles 5 to 1.
    UserWeierstrassGridType = 3;
    AA = CC = 7;
    NumberOfTiles = 5;
    Click(WhichWeierUserDefined->frgButtons[e.number]);
    EXPECT_EQ(WhichWeierUserDefined->SelectedButton(), e.number);
    EXPECT_EQ(SelectedWeierUserDefined, e.number);
    ASSERT_NE(XUser, nullptr);
    EXPECT_EQ(Text(XUser), e.g);
    EXPECT_EQ(Text(ZUser), e.f);
    // Unlike typing, an example click writes the stored formulas at once, without OK or Create.
    EXPECT_EQ(UserXString.ToStdString(), e.g);
    EXPECT_EQ(UserZString.ToStdString(), e.f);
    EXPECT_DOUBLE_EQ(UMin, e.uMin);
    EXPECT_DOUBLE_EQ(UMax, e.uMax);
    EXPECT_DOUBLE_EQ(VMax, 6.283);
    EXPECT_NEAR(ViewPoint.X, e.from.X, 1e-9);
    EXPECT_NEAR(ViewPoint.Y, e.from.Y, 1e-9);
    EXPECT_NEAR(ViewPoint.Z, e.from.Z, 1e-9);
    EXPECT_EQ(UserWeierstrassGridType, 1);
    EXPECT_EQ(AA, 3.0);
    EXPECT_EQ(CC, 3.0);
    EXPECT_EQ(NumberOfTiles, 1);
    EXPECT_EQ(CurrentScaleFactor, 1.0);
    EXPECT_EQ(UResolution, 81);
    EXPECT_EQ(VResolution, 161);
    EXPECT_TRUE(WantsToSeeFundamentalDomain);
    // Rebuilt: the fields and buttons anew, Default hidden again, the
    // explanation kept.
    EXPECT_NE(ExplainUserDefinedWeierstrass, nullptr);
    EXPECT_FALSE(Visible(TheUserSurfaceDefaultButton));
    EXPECT_TRUE(Visible(TheUserSurfaceOKButton));
    EXPECT_TRUE(DialogShows());
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(UserWeierstrassDialog, ABrokenFormulaIsToldOnceAndTheDialogStaysOpen) {
  ChooseFromCosta();
  Type(XUser, "z");
  Type(ZUser, "1/(3*z^");
  Click(TheUserSurfaceOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().front().rfind("Error trying to read expression: ", 0), 0u) << Messages().front();
  EXPECT_TRUE(DialogShows());
  EXPECT_NE(TheUserSurfaceOKButton, nullptr);
  EXPECT_NE(XUser, nullptr);
  // The typed g is a good formula by itself, yet it is not stored either: both texts are accepted
  // together or neither is.
  EXPECT_EQ(UserXString, Str255("z^(cc-1)"));
  EXPECT_EQ(UserZString, Str255("0.9"));
  EXPECT_EQ(WindowTitle(), "Costa");

  // Mended, OK closes, clears and marks the object without drawing it.
  Messages().clear();
  // Only f is typed again; the g field still holds "z" because the refused OK left the dialog
  // standing.
  Type(ZUser, "1/(3*z^2)");
  Click(TheUserSurfaceOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(DialogIsClosed());
  EXPECT_EQ(UserZString, Str255("1/(3*z^2)"));
  EXPECT_EQ(WindowTitle(), "User-Surface (Weierstrass)");
  EXPECT_TRUE(AnObjectExists);
  // This is where OK differs from Create: the object exists, but the pane below the menu strip has
  // a single colour.
  const gui::Snapshot pane = PaneBelowMenuStrip();
  EXPECT_TRUE(pane.BoundsOfDifferent(pane.At(2, 2)).Empty());
}

// Typed texts that cannot be formulas are told once each and leave the
// dialog open with the stored formulas unchanged.
TEST_F(UserWeierstrassDialog, TextsThatAreNoFormulasAreToldAndTheDialogStaysOpen) {
  ChooseFromCosta();
  struct Case {
    const char* g;
    const char* f;
  };
  // Each case spoils just one field: an empty g, an empty f, a letter outside ASCII, and a closing
  // parenthesis too many. One dialog serves all four rounds, so each refusal must leave it usable
  // for the next.
  for (const Case c : {Case{"", "0.9"}, Case{"z", ""}, Case{"z\u00e9", "0.9"}, Case{"z", "0.9)"}}) {
    SCOPED_TRACE(std::string(c.g) + " | " + c.f);
    Messages().clear();
    ASSERT_NE(XUser, nullptr);
    Type(XUser, c.g);
    Type(ZUser, c.f);
    Click(TheUserSurfaceCreateButton);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(DialogShows());
    EXPECT_EQ(UserXString, Str255("z^(cc-1)"));
    EXPECT_EQ(UserZString, Str255("0.9"));
    EXPECT_FALSE(MySurfaceIsValid);
  }
  // A pasted text longer than a formula text is cut to its first 255 bytes.
  std::string longSum = "z";
  while (longSum.size() < 300) longSum += "+z";
  Messages().clear();
  // The sum grows by two bytes from 1 to 301. Its first 255 bytes are "z" and 127 times "+z",
  // which ends in z and is still a formula; a cut after an even number of bytes would end in "+"
  // and be refused.
  Type(XUser, longSum.c_str());
  Type(ZUser, "0.9");
  Click(TheUserSurfaceOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(DialogIsClosed());
  EXPECT_EQ(UserXString.ToStdString(), longSum.substr(0, 255));
}

TEST_F(UserWeierstrassDialog, CancelLeavesNoObjectAndKeepsTheExamplesHidden) {
  ChooseFromCosta();
  WeierstrassRadioGroup* group = WhichWeierUserDefined;
  // Gives Cancel something to discard; the check of UserXString below shows that the typed text
  // never reached the stored one.
  Type(XUser, "z");
  Click(TheUserSurfaceCancelButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(DialogIsClosed());
  EXPECT_FALSE(DialogShows());
  EXPECT_EQ(WhichWeierUserDefined, group);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Visible(group->frgButtons[i]));
  // Cancel does not bring Costa back: the object is gone, the title returns to the idle one and
  // the pane is empty.
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(WindowTitle(), "Orlanvis...Ready!");
  EXPECT_EQ(UserXString, Str255("z^(cc-1)"));
  const gui::Snapshot pane = PaneBelowMenuStrip();
  EXPECT_TRUE(pane.BoundsOfDifferent(pane.At(2, 2)).Empty());
}

// Each visit makes its controls anew and frees those still standing; the
// example group is made once, and again only after a switch away from
// Fractals & Chaos declared it not set up (the old one freed first).
TEST_F(UserWeierstrassDialog, RepeatedVisitsKeepOneSetOfControls) {
  const auto countControls = [] {
    struct Count {
      int radios = 0, fields = 0, labels = 0, buttons = 0;
    } c;
    // Walks the window's own list of decorations, so controls left over from an earlier visit are
    // counted too. Each one counts once, under the first type that fits; radio buttons are asked
    // for before plain buttons so that they cannot land among those.
    for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration) {
      if (dynamic_cast<xRadioButton*>(d) != nullptr) ++c.radios;
      else if (dynamic_cast<myStringInput*>(d) != nullptr) ++c.fields;
      else if (dynamic_cast<xButton*>(d) != nullptr) ++c.buttons;
      else if (dynamic_cast<xDisplayString*>(d) != nullptr) ++c.labels;
    }
    return c;
  };
  ChooseFromCosta();
  WeierstrassRadioGroup* first = WhichWeierUserDefined;
  Click(WhichWeierUserDefined->frgButtons[3]);
  // Chosen while the dialog is still open: the controls are made anew, but the group, the selected
  // example 3 and its formulas stay.
  Choose(User_Defined_Weier, kItem);
  EXPECT_EQ(WhichWeierUserDefined, first);
  EXPECT_EQ(SelectedWeierUserDefined, 3);
  EXPECT_EQ(WhichWeierUserDefined->SelectedButton(), 3);
  EXPECT_EQ(Text(XUser), "z");

  Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
  Choose(kCmdCategorySurfaces, "Surfaces");
  EXPECT_FALSE(WhichWeierUserDefinedIsSetUp);
  // Here the old group is freed and a new one made, so `first` must not be used any more.
  // Comparing the addresses would prove nothing, as the new group may get the old place.
  Choose(User_Defined_Weier, kItem);
  EXPECT_TRUE(WhichWeierUserDefinedIsSetUp);
  // From another object: the defaults again and the first example.
  EXPECT_EQ(Text(XUser), "z^(cc-1)");
  EXPECT_EQ(WhichWeierUserDefined->SelectedButton(), 1);
  EXPECT_TRUE(WhichWeierUserDefined->frgButtons[1]->Checked());

  const auto c = countControls();
  // A set left over from an earlier visit would show up here as 8 radio buttons or 4 fields. The
  // four plain buttons are OK, Create, Cancel and the hidden Default.
  EXPECT_EQ(c.radios, 4);
  EXPECT_EQ(c.fields, 2);
  EXPECT_EQ(c.buttons, 4);
  // The explanation and the two field labels on each side.
  EXPECT_EQ(c.labels, 1 + 4);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// After a settings file is read the dialog is built from the stored texts
// and example and confirmed at once.
TEST_F(UserWeierstrassDialog, RebuildAfterASettingsFileConfirmsTheStoredFormulas) {
  ChooseFromCosta();
  // Closes the dialog but leaves the group with example 1 selected. Clearing the set-up flag below
  // is part of the stored state from which the rebuild must arrive at example 2.
  Click(TheUserSurfaceCancelButton);
  UserXString = "z";
  UserZString = "0.4*(1 - 1/z^4)";
  SelectedWeierUserDefined = 2;
  WhichWeierUserDefinedIsSetUp = false;
  // No click follows: the call itself builds the dialog, accepts the stored formulas and closes it
  // again.
  RebuildUserDefinedWeierstrassDialog();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(DialogIsClosed());
  EXPECT_FALSE(DialogShows());
  ASSERT_NE(WhichWeierUserDefined, nullptr);
  EXPECT_EQ(WhichWeierUserDefined->SelectedButton(), 2);
  EXPECT_TRUE(WhichWeierUserDefined->frgButtons[2]->Checked());
  EXPECT_EQ(UserXString, Str255("z"));
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(WindowTitle(), "User-Surface (Weierstrass)");
  EXPC_Z = {0, 1};
  const complex f = GetExpComplexValue(gExpComplexUser3);
  EXPECT_NEAR(f.Re, 0.0, 1e-12);  // 0.4 (1 - 1/i^4) = 0
  EXPECT_NEAR(f.Im, 0.0, 1e-12);
  EXPC_Z = {2, 0};
  // The zero at z = i could also come from a constant 0, so a second point is needed: at z = 2,
  // z^4 = 16 and f = 0.4 * 15/16 = 0.375.
  EXPECT_DOUBLE_EQ(GetExpComplexValue(gExpComplexUser3).Re, 0.4 * (1 - 1.0 / 16));
  EXPECT_DOUBLE_EQ(GetExpComplexValue(gExpComplexUser1).Re, 2.0);
}

}  // namespace
