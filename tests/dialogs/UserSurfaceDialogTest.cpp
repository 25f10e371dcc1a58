// "Define User Surface" opened through the real Surfaces menu under the
// virtual X server: the fields of each form with their labels and texts,
// typing a formula and Create paints the surface, Cancel leaves an empty
// window, the user's background is kept aside while the dialog shows, and
// repeated openings keep one set of controls alive.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserIterationMap.h"
#include "dialogs/UserSurfaceButtons.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Windows.h"

namespace {

// Each test begins with the Surfaces category chosen through the menu and works on the dialog's
// global control pointers, which are null while no dialog is open. The helpers read those globals
// afresh because a button may free the whole set.
class UserSurfaceDialog : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip raised in the base SetUp only returns from that function, so this one must stop by
    // itself before it uses the menu.
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // Tests may end with the dialog open, as the implicit one does, or stop early at a failed
      // ASSERT. Cancel then removes the controls before the next test.
      if (TheUserSurfaceCancelButton != nullptr) Click(TheUserSurfaceCancelButton);
      // The backgrounds are globals that outlive the fixture, so a test that turned them black
      // would otherwise change the start of the next one.
      TheBackground = SavedBackground = WhiteBackground;
    }
    MenuChoiceTest::TearDown();
  }
  // Emits GTK's own "clicked" signal, so the handler runs as it would for a user, then lets the
  // pending events finish. The control may be gone afterwards. A failed ASSERT here leaves only
  // this helper, not the calling test.
  static void Click(xControlDecoration* control) {
    ASSERT_NE(control, nullptr);
    gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
    gui::PumpEvents();
  }
  // Replaces the field's whole text rather than adding to it; the -1 tells GTK that the text ends
  // at its null character.
  static void Type(xStringInput* field, const char* text) {
    ASSERT_NE(field, nullptr);
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), text, -1);
    gui::PumpEvents();
  }
  static std::string Text(xStringInput* field) {
    Str255 text;
    field->GetContents(text);
    return text.ToStdString();
  }
  static std::string Label(myStringInput* field) {
    return field == nullptr ? std::string("<none>") : field->PreDisplay->fdsText.ToStdString();
  }
  // The window object can exist while hidden, so both its existence and its visibility count.
  // DialogTitle() relies on the window existing.
  static bool DialogShows() {
    return XExpressionWindow != nullptr && gtk_widget_get_visible(XExpressionWindow->fxWindowRef);
  }
  static std::string DialogTitle() { return gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)); }
  // ExpressionTE is checked too because it points at one of the input fields and would dangle once
  // that field is freed.
  static bool AllControlsGone() {
    return XUser == nullptr && YUser == nullptr && ZUser == nullptr && DescribeParameters == nullptr &&
           MM_Str == nullptr && FF_Str == nullptr && TheUserSurfaceOKButton == nullptr &&
           TheUserSurfaceCreateButton == nullptr && TheUserSurfaceDefaultButton == nullptr &&
           TheUserSurfaceCancelButton == nullptr && ExpressionTE == nullptr;
  }
  // Counts against the pane's own corner colour, so it works on a white or a black background. An
  // evenly filled pane gives 0.
  static long Ink(const gui::Snapshot& pane) {
    return pane.CountDifferent(CornerColour(pane), {0, 0, pane.Width(), pane.Height()});
  }
};

TEST_F(UserSurfaceDialog, EachFormShowsItsLabelledFieldsWithTheStoredTexts) {
  // Labels are compared exactly, including the leading spaces. The flag tells whether the form
  // also carries an explanatory text.
  struct Case {
    int item;
    const char* menuText;
    const char *x, *y, *z;
    bool explanation;
  } const cases[] = {
      {CartesianUserSurfaceType, "User Defined (Cartesian)...", "x(u,v) := ", "y(u,v) := ", "z(u,v) := ", false},
      {PolarUserSurfaceType, "User Defined (Polar)...", "    r(u,v) := ", " theta(u,v) := ", "  phi(u,v) := ",
       false},
      {CylindricalUserSurfaceType, "User Defined (Cylindrical)...", "    r(u,v) := ", "theta(u,v) := ",
       "    z(u,v) := ", false},
      {ColumnUserSurfaceType, "User Defined (Column)...", "  z(u,v) := ", "theta(u,v) := ", "R(u,v) := ", false},
      {RotationUserSurfaceType, "User Defined (Rotation)...", "x(u) := ", "y(u) := ", "     z := ", false},
      {RotationUserSurfaceType2, "User Defined (Rotation,arclength)", "hgt(u) := ", "rad(u) := ", "     z := ",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuText);
    Choose(c.item, c.menuText);
    ASSERT_TRUE(DialogShows());
    EXPECT_EQ(DialogTitle(), "Define User Surface");
    EXPECT_EQ(UserSurfaceType, c.item);
    EXPECT_EQ(Label(XUser), c.x);
    EXPECT_EQ(Label(YUser), c.y);
    EXPECT_EQ(Label(ZUser), c.z);
    // The expected texts come from the stored strings, not from literals, so the check holds
    // whatever formulas a form starts with.
    EXPECT_EQ(Text(XUser), UserXString.ToStdString());
    EXPECT_EQ(Text(YUser), UserYString.ToStdString());
    EXPECT_EQ(Text(ZUser), UserZString.ToStdString());
    EXPECT_EQ(DescribeParameters != nullptr, c.explanation);
    if (c.explanation) {
      EXPECT_NE(DescribeParameters->fdsText.ToStdString().find("| d/du rad(u) | < 1.\n"), std::string::npos);
    }
    EXPECT_EQ(ExpressionTE, XUser);
    EXPECT_EQ(TheSurfaceType, ParametricType);
    EXPECT_FALSE(MySurfaceIsValid);
    ASSERT_NE(TheUserSurfaceCreateButton, nullptr);
    EXPECT_NE(TheUserSurfaceCancelButton, nullptr);
    Click(TheUserSurfaceCancelButton);
    EXPECT_TRUE(AllControlsGone());
  }
  // The streamed front() is evaluated only when the expectation fails, which is when the list has
  // an entry.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(UserSurfaceDialog, TypedFormulaCreatesTheSurfaceAndCancelLeavesNothing) {
  Choose(CartesianUserSurfaceType, "User Defined (Cartesian)...");
  Type(XUser, "u");
  Type(YUser, "v");
  Type(ZUser, "sin(u)*cos(v)");
  Click(TheUserSurfaceCreateButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(AllControlsGone());
  EXPECT_FALSE(DialogShows());
  EXPECT_EQ(UserZString.View(), "sin(u)*cos(v)");
  EXPECT_EQ(std::string(GraphicsWindowTitle.View()), "User-Surface (Cartesian)");
  EXPECT_TRUE(AnObjectExists);
  // The threshold only separates a painted surface from an empty pane; it doesn't judge the shape.
  EXPECT_GT(Ink(BufferPane()), 1000);

  // Reopening marks the grid stale even when the user only cancels.
  MySurfaceIsValid = true;
  // The flag was set to true by hand just above, so the false found next can only come from this
  // opening.
  Choose(CartesianUserSurfaceType, "User Defined (Cartesian)...");
  EXPECT_FALSE(MySurfaceIsValid);
  EXPECT_EQ(Text(ZUser), "sin(u)*cos(v)");
  Click(TheUserSurfaceCancelButton);
  EXPECT_FALSE(MySurfaceIsValid);
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(std::string(GraphicsWindowTitle.View()), "Orlanvis...Ready!");
  EXPECT_EQ(Ink(BufferPane()), 0);
}

TEST_F(UserSurfaceDialog, ABlackBackgroundIsKeptAsideWhileTheDialogShows) {
  // The user's surface shown on the black background the user chose for it
  // (a user's surface chosen after another object starts from a new
  // session's white one).
  Choose(CartesianUserSurfaceType, "User Defined (Cartesian)...");
  EXPECT_EQ(SavedBackground, WhiteBackground);
  Click(TheUserSurfaceOKButton);
  Choose(kCmdViewBlackBackground, "Black Background");
  // Fatal, because with a white background the swap checked below would prove nothing.
  ASSERT_EQ(TheBackground, 1);
  Choose(CartesianUserSurfaceType, "User Defined (Cartesian)...");
  // Opening moves the 1 from TheBackground to SavedBackground and puts white in its place; OK
  // brings the 1 back.
  EXPECT_EQ(SavedBackground, 1);
  EXPECT_EQ(TheBackground, WhiteBackground);
  Click(TheUserSurfaceOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheBackground, 1);
}

TEST_F(UserSurfaceDialog, TheImplicitFormShowsRadiusLevelAndTheTwoLineIntegrandLabel) {
  Choose(UserDefined_Implicit, "User Defined (Implicit)...");
  ASSERT_TRUE(DialogShows());
  // Here the menu item and the stored type are different constants, whereas the parametric forms
  // use one value for both.
  EXPECT_EQ(UserSurfaceType, ImplicitUserSurfaceType);
  EXPECT_EQ(TheSurfaceType, ImplicitType);
  EXPECT_EQ(Label(XUser), "  F(x,y,z) := ");
  EXPECT_EQ(Label(YUser), "Monte Carlo\nIntegrand := ");
  EXPECT_EQ(ZUser, nullptr);
  ASSERT_NE(MM_Str, nullptr);
  ASSERT_NE(FF_Str, nullptr);
  Str255 r, ff;
  MM_Str->GetContents(r);
  FF_Str->GetContents(ff);
  // Were the two strings equal, a dialog that swapped the two fields would still pass.
  ASSERT_NE(ORB_String.ToStdString(), FF_String.ToStdString());  // the object's own R and ff
  EXPECT_EQ(r.ToStdString(), ORB_String.ToStdString());
  EXPECT_EQ(ff.ToStdString(), FF_String.ToStdString());
  ASSERT_NE(DescribeParameters, nullptr);
  EXPECT_NE(DescribeParameters->fdsText.ToStdString().find("Radius R. This Search Radius R can be chosen below."),
            std::string::npos);
  EXPECT_EQ(ExpressionTE, XUser);
  EXPECT_EQ(TheBackground, WhiteBackground);

  // A broken F is told and the dialog stays.
  Type(XUser, "x*");
  // "x*" lacks its right operand, so Create must report it once and keep the controls for a
  // correction.
  Click(TheUserSurfaceCreateButton);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(DialogShows());
  EXPECT_NE(TheUserSurfaceCreateButton, nullptr);
}

TEST_F(UserSurfaceDialog, RepeatedOpeningsKeepOneSetOfControls) {
  // No Cancel comes between these openings, so each one has to replace the controls of the one
  // before.
  for (int k = 0; k < 3; ++k) Choose(PolarUserSurfaceType, "User Defined (Polar)...");
  Click(TheUserSurfaceCancelButton);
  EXPECT_TRUE(AllControlsGone());  // what earlier openings left is freed (ASan reports leaks)
  Choose(ColumnUserSurfaceType, "User Defined (Column)...");
  Click(TheUserSurfaceDefaultButton);  // Default reopens around the example
  EXPECT_TRUE(DialogShows());
  // XUser is read again after Default, since the reopened dialog may hold new control objects.
  EXPECT_EQ(Label(XUser), "  z(u,v) := ");
  EXPECT_EQ(Text(XUser), UserXString.ToStdString());
}

}  // namespace
