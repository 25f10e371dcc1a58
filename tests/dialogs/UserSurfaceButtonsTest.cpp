// The user surface dialog's buttons for the types other than the
// Weierstrass surface, on fields a fixture makes as the dialog's opener
// does, under the virtual X server: Create draws, OK clears and marks the
// object, a broken formula is told once with the dialog open, Default
// installs the type's example, Cancel removes every control.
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
#include "render/Camera.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Windows.h"

namespace {

// The handler may delete the control it was called for, so the control is not touched again after
// the click. Pumping the events lets the resulting window changes take effect before the test
// looks at them.
void Click(xControlDecoration* control) {
  ASSERT_NE(control, nullptr);
  gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
  gui::PumpEvents();
}
std::string WindowTitle() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }
std::string DialogTitle() { return gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)); }
// Takes in the controls of every layout, also those a given type does not use, so one check serves
// all types and a pointer left dangling by another layout would be caught.
bool AllControlsGone() {
  return XUser == nullptr && YUser == nullptr && ZUser == nullptr && DescribeParameters == nullptr &&
         MM_Str == nullptr && FF_Str == nullptr && TheUserSurfaceOKButton == nullptr &&
         TheUserSurfaceCreateButton == nullptr && TheUserSurfaceDefaultButton == nullptr &&
         TheUserSurfaceCancelButton == nullptr && ExpressionTE == nullptr;
}

class UserSurfaceButtons : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    // Set by hand because the fixture lays the dialog itself and does not go through the menu item
    // that would choose the user surface.
    TheSurface = UserSurface;
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // Cancel has to come before the backgrounds are reset. It brings back the background saved
      // by Lay, which may be black, and would otherwise undo the reset.
      if (TheUserSurfaceCancelButton != nullptr) Click(TheUserSurfaceCancelButton);
      TheBackground = SavedBackground = WhiteBackground;
      UserSurfaceType = 0;
    }
    MenuChoiceTest::TearDown();
  }
  // The dialog as its opener lays it out for the type, on white with the
  // user's background saved.
  static void Lay(int type, const char* x, const char* y, const char* z) {
    UserSurfaceType = static_cast<std::int16_t>(type);
    // The background must be saved before it is set to white; in the other order the user's colour
    // would be lost and the buttons would restore white.
    SavedBackground = TheBackground;
    TheBackground = WhiteBackground;
    // The pointer is taken by reference, so the global itself is set and the buttons find the
    // field through it.
    auto field = [](myStringInput*& f, const char* label, int top, const char* text) {
      f = new myStringInput();
      f->SetStrings(Str255(), Str255());
      f->PreDisplay->fdsText.SetBytes(label);
      OSErr err = 0;
      f->DoSetup(XExpressionWindow, 10, static_cast<std::int16_t>(top), 80, 25, MakeStr255(text, err));
    };
    field(XUser, "x(u,v) := ", 10, x);
    field(YUser, "y(u,v) := ", 95, y);
    // The implicit type has no z formula. The constants R and ff stand in its place, and the z
    // argument is ignored.
    if (type == ImplicitUserSurfaceType) {
      OSErr err = 0;
      MM_Str = new ComplexConstantInput();
      MM_Str->SetString("R ");
      MM_Str->DoSetup(XExpressionWindow, 15, 200, MakeStr255("2", err));
      FF_Str = new ComplexConstantInput();
      FF_Str->SetString("ff ");
      FF_Str->DoSetup(XExpressionWindow, 190, 200, MakeStr255("0.5", err));
    } else if (z != nullptr) {
      field(ZUser, "z(u,v) := ", 180, z);
    }
    // Just these two types carry an explanatory text, which is one more control that closing has
    // to remove.
    if (type == ImplicitUserSurfaceType || type == RotationUserSurfaceType2) {
      DescribeParameters = new xDisplayString();
      DescribeParameters->Setup(XExpressionWindow, "The parameters...", 10, 260);
    }
    TheUserSurfaceOKButton = new UserSurfaceOKButton();
    TheUserSurfaceOKButton->Initialize(15, 300, 100, 20);
    TheUserSurfaceCreateButton = new UserSurfaceCreateButton();
    TheUserSurfaceCreateButton->Initialize(140, 300, 100, 20);
    TheUserSurfaceDefaultButton = new UserSurfaceDefaultButton();
    TheUserSurfaceDefaultButton->Initialize(265, 300, 100, 20);
    TheUserSurfaceCancelButton = new UserSurfaceCancelButton();
    TheUserSurfaceCancelButton->Initialize(390, 300, 100, 20);
    // The opener also points the typing at the first formula, and AllControlsGone expects closing
    // to clear this pointer again.
    ExpressionTE = XUser;
    XExpressionWindow->Select();
    XExpressionWindow->Show();
    gui::PumpEvents();
  }
  static long Ink(const gui::Snapshot& pane) {
    // Takes the corner pixel as the background, so the count works on white and on black alike. It
    // cannot tell which of the two the pane has; tests that care check the corner colour as well.
    return pane.CountDifferent(CornerColour(pane), {0, 0, pane.Width(), pane.Height()});
  }
};

TEST_F(UserSurfaceButtons, CartesianDefaultThenCreateDrawsTheExample) {
  Lay(CartesianUserSurfaceType, "u", "v", "0");
  // Fixes the starting point for the check below: 180 is the fixture's place and 195 the
  // program's, so the change proves that the field was made anew and not merely refilled.
  ASSERT_EQ(ZUser->PreDisplay->fdTop, 180);
  Click(TheUserSurfaceDefaultButton);
  // The dialog laid anew around the example, as the program lays it: the z
  // field below the fixture's place for it.
  ASSERT_NE(ZUser, nullptr);
  EXPECT_EQ(DialogTitle(), "Define User Surface");
  EXPECT_EQ(ZUser->PreDisplay->fdTop, 195);
  EXPECT_EQ(UserZString.View(), "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))");
  {
    Str255 shown;
    ZUser->GetContents(shown);
    // The text shown and the text stored are set separately, so they are compared with each other.
    EXPECT_EQ(shown.View(), UserZString.View());
  }
  EXPECT_EQ(AA, 14.0);
  EXPECT_EQ(AA0, 10.0);
  EXPECT_EQ(BB1, 0.45);
  EXPECT_EQ(DD0, 0.25);
  EXPECT_EQ(UMin, -2.0);
  EXPECT_EQ(VMax, 2.0);
  EXPECT_EQ(ResolutionFactor, 3);

  Click(TheUserSurfaceCreateButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(AllControlsGone());
  // The window itself is kept and hidden; only the controls in it are deleted.
  EXPECT_FALSE(gtk_widget_get_visible(XExpressionWindow->fxWindowRef));
  EXPECT_EQ(WindowTitle(), "User-Surface (Cartesian)");
  EXPECT_TRUE(AnObjectExists);
  EXPECT_GT(Ink(BufferPane()), 1000);
}

TEST_F(UserSurfaceButtons, ABrokenFormulaIsToldOnceAndTheDialogStays) {
  // A marker that no field contains, so it can be seen whether the stored text was overwritten.
  UserXString = "old x";
  Lay(CartesianUserSurfaceType, "u*2", "v+", "u");
  Click(TheUserSurfaceOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().front().rfind("Error trying to read expression: ", 0), 0u) << Messages().front();
  // The same dialog: the fields where the fixture laid them (the program
  // lays the y field at 105), the broken formula in its field.
  ASSERT_NE(YUser, nullptr);
  EXPECT_EQ(YUser->PreDisplay->fdTop, 95);
  {
    Str255 shown;
    YUser->GetContents(shown);
    EXPECT_EQ(std::string(shown.View()), "v+");
  }
  EXPECT_NE(TheUserSurfaceOKButton, nullptr);
  EXPECT_EQ(UserXString.View(), "old x");  // texts only when every field compiled
  EXPR_U = 3;
  // With u = 3 the new first formula u*2 gives 6. Trees are replaced field by field, while the
  // texts wait until the last field has compiled, so after an error the two may differ.
  EXPECT_EQ(GetExpRealValue(gExpRealUser1), 6.0);  // the first tree is replaced
}

TEST_F(UserSurfaceButtons, OKClearsRestoresTheBackgroundAndTitlesByType) {
  struct Case {
    int type;
    const char* title;
    const char* y;  // the arc-length form's radius, whose slope must fall below 1 somewhere
  };
  for (const Case& c : {Case{PolarUserSurfaceType, "User-Surface (Polar)", "u"},
                        Case{ColumnUserSurfaceType, "User-Surface (Column)", "u"},
                        Case{RotationUserSurfaceType2, "User-Surface (Rotation,arclength)", "0.5*cos(u)"}}) {
    SCOPED_TRACE(c.title);
    // Set before Lay, which saves it and turns the dialog white. OK then has to bring black back
    // before it clears the pane.
    TheBackground = BlackBackground;
    // For the arc-length type the radius 0.5*cos(u) has a slope of at most 0.5 in size, which
    // meets the condition; the radius u, with slope 1 everywhere, would not.
    Lay(c.type, "1", c.y, "v");
    Click(TheUserSurfaceOKButton);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_TRUE(AllControlsGone());
    EXPECT_EQ(WindowTitle(), c.title);
    EXPECT_EQ(TheBackground, BlackBackground);
    EXPECT_TRUE(AnObjectExists);
    EXPECT_EQ(UserZString.View(), "v");
    const gui::Snapshot pane = WindowPane();
    EXPECT_EQ(Ink(pane), 0);
    // A pane of one colour has no ink whatever that colour is, so the corner is needed to show
    // that it was cleared to black.
    EXPECT_EQ(CornerColour(pane), gui::kBlack);
  }
}

// An R or ff that gives no number is told and keeps the dialog open, as a
// formula that does not compile: nothing is stored, nothing drawn.
TEST_F(UserSurfaceButtons, ImplicitTakesTheIntegrandAndTellsAnRThatIsNoConstant) {
  Lay(ImplicitUserSurfaceType, "x^2+y^2+z^2-1", "x*y", nullptr);
  Click(TheUserSurfaceCreateButton);  // an empty integrand
  // In this type the second field holds the integrand, and an empty one counts as a formula that
  // does not compile: one message, and the dialog stays.
  Lay(ImplicitUserSurfaceType, "x^2+y^2+z^2-1", "", nullptr);
  Messages().clear();
  Click(TheUserSurfaceOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(TheUserSurfaceOKButton, nullptr);
  Messages().clear();
  Click(TheUserSurfaceCancelButton);

  Lay(ImplicitUserSurfaceType, "x^2+y^2+z^2-1", "x*y", nullptr);
  // A known old value, to show that a refused R leaves the stored text alone.
  ORB_String = "2";
  auto type = [](ComplexConstantInput* field, const char* text) {
    // Replaces the whole text of the field; the length -1 tells GTK that the string ends at its
    // null byte.
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), text, -1);
  };
  // This would compile as a formula, but it names a parameter, and R has to be a plain constant.
  type(MM_Str, "aa*2");
  Click(TheUserSurfaceOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages().front().find("aa*2"), std::string::npos) << Messages().front();
  ASSERT_NE(TheUserSurfaceOKButton, nullptr) << "the dialog closed";
  EXPECT_EQ(ORB_String.View(), "2");
  type(MM_Str, "3");
  type(FF_Str, ")x*/");
  Messages().clear();
  Click(TheUserSurfaceCreateButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages().front().find(")x*/"), std::string::npos) << Messages().front();
  ASSERT_NE(TheUserSurfaceOKButton, nullptr) << "the dialog closed";
  // R was good this time, yet the old 2 remains: both constants are checked before either is
  // stored.
  EXPECT_EQ(ORB_String.View(), "2");
  type(FF_Str, "0.5");
  Messages().clear();
  Click(TheUserSurfaceOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(AllControlsGone());
  EXPECT_EQ(ORB_String.View(), "3");
  EXPECT_EQ(ORB, 3.0);
  EXPECT_EQ(FF, 0.5);
  EXPECT_EQ(MonteCarloIntegrandString.View(), "x*y");
  EXPECT_TRUE(MonteCarloIntegrandIsDefined);
  // With no z field to read, the stored z formula is set to 0, so no formula from an earlier type
  // lingers there.
  EXPECT_EQ(UserZString.View(), "0");
  EXPECT_EQ(WindowTitle(), "User-Surface (Implicit)");
}

TEST_F(UserSurfaceButtons, ImplicitDefaultKeepsTheViewAndOtherParameters) {
  SetScaling(0.8);
  // Taken after the scaling, so the comparison covers a view that the user has changed.
  const double scale = Graphic_Scale;
  AA = 1.25;
  // Number and text belong together, so both are set to a value of the user's own, which this
  // Default must leave alone.
  AA_String = "1.25";
  TheBackground = BlackBackground;
  Lay(ImplicitUserSurfaceType, "x", "0", nullptr);
  Click(TheUserSurfaceDefaultButton);
  ASSERT_NE(XUser, nullptr);  // the dialog laid anew around the example
  EXPECT_NE(MM_Str, nullptr);
  EXPECT_EQ(UserXString.View(), "4 * x^2 + 4 * y^2 + 4 * z^2 + 16 * x*y*z - 1");
  EXPECT_EQ(Graphic_Scale, scale);
  EXPECT_EQ(AA, 1.25);
  EXPECT_EQ(GG, 8000.0);
  // The parameter GG and the count of random lines hold the same number, so the example has to set
  // them together.
  EXPECT_EQ(NumberOfRandomLines, 8000);
  // The reopened dialog shows on white; the user's black is kept aside.
  EXPECT_EQ(SavedBackground, BlackBackground);
  EXPECT_EQ(TheBackground, WhiteBackground);
}

TEST_F(UserSurfaceButtons, CancelRemovesEveryControlTheExplanationIncluded) {
  // Two types with the explanatory text, one of them with the constant fields as well, and one
  // plain type with three formulas.
  for (int type : {RotationUserSurfaceType2, ImplicitUserSurfaceType, CylindricalUserSurfaceType}) {
    SCOPED_TRACE(type);
    TheBackground = BlackBackground;
    AnObjectExists = true;
    // The window may hold decorations that are not the dialog's, so the count before Lay is the
    // measure and not zero.
    const int before = [] {
      int n = 0;
      for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration) ++n;
      return n;
    }();
    Lay(type, "u", "v", "u");
    Click(TheUserSurfaceCancelButton);
    EXPECT_TRUE(AllControlsGone());
    int after = 0;
    for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration) ++after;
    // The pointers could all be null while a control still hangs in the window's list; equal
    // counts rule that out.
    EXPECT_EQ(after, before);
    EXPECT_EQ(WindowTitle(), "Orlanvis...Ready!");
    EXPECT_EQ(TheBackground, BlackBackground);
    EXPECT_FALSE(AnObjectExists);
  }
}

}  // namespace
