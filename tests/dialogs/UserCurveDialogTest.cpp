// "Define User Curve" opened through the real Plane Curves and Space Curves
// menus under the virtual X server: the fields of each form, typing formulas
// and drawing them with Create, OK's empty window, what a refused formula or
// number leaves stored, Cancel by category, and the Default examples.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserCurveButtons.h"
#include "dialogs/UserFormulaDialogs.h"
#include "dialogs/UserIterationMap.h"
#include "dialogs/UserSurfaceButtons.h"
#include "files/SettingsFile.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"

namespace {

using UserCurveDialog::SetUMin;
using UserCurveDialog::SetVMax;
using UserCurveDialog::SetZMax;

// Drives the "Define User Curve" dialog through its real GTK widgets. Choose opens a form from the
// menus, Type and Click fill in and press its controls, and the tests then read the outcome from
// the program's globals, the collected messages and the window's pixels. The controls are globals
// too, null while no form holds them, so most readers here accept a null field. Because this state
// outlives a test, the fixture resets the background and closes a dialog that a test left open.
class UserCurveDialogTest : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip raised in the base SetUp returns from that function alone, so the derived one has to
    // ask before it goes on to touch the program's state.
    if (IsSkipped()) return;
    // Both variables are set because the space forms move TheBackground into SavedBackground when
    // they open. A stale black in either one would change what later openings put aside and bring
    // back.
    TheBackground = SavedBackground = WhiteBackground;
    gui::DropQueuedInput();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // A test may end with its form open, as the one on bad texts does. Cancel frees the controls
      // while the base fixture is still up.
      if (TheUserCurveCancelButton != nullptr) Click(TheUserCurveCancelButton);
      TheBackground = SavedBackground = WhiteBackground;
      // The test under the Surfaces category sets this by hand, without a menu choice that would
      // replace it.
      TheSpaceCurve = 0;
    }
    MenuChoiceTest::TearDown();
  }
  // The click signal runs its handler before gtk_button_clicked returns, and pumping then handles
  // the events it queued. After a button that closes the form, the pointer passed in must not be
  // used again. The assertion leaves this helper and not the calling test, so a missing button is
  // reported while the test runs on.
  static void Click(xControlDecoration* control) {
    ASSERT_NE(control, nullptr);
    gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
    gui::PumpEvents();
  }
  // Replaces the whole text of the field, as if the user had selected it all and typed over it.
  // GTK wants valid UTF-8 here, and -1 tells it to measure up to the terminating nul.
  static void Type(xStringInput* field, const char* text) {
    ASSERT_NE(field, nullptr);
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), text, -1);
    gui::PumpEvents();
  }
  static std::string Text(xStringInput* field) {
    if (field == nullptr) return "<none>";
    Str255 text;
    field->GetContents(text);
    return text.ToStdString();
  }
  // The offset counts characters from the start of the text. There is no null check, so the caller
  // has to make sure of the field first.
  static int Caret(xStringInput* field) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef));
    GtkTextIter at;
    gtk_text_buffer_get_iter_at_mark(buffer, &at, gtk_text_buffer_get_insert(buffer));
    return gtk_text_iter_get_offset(&at);
  }
  // A template because both the formula fields and the number fields carry a PreDisplay text.
  // AfterLabel reads the text behind a number field, where the box limits have their description.
  template <class Field>
  static std::string Label(Field* field) {
    return field == nullptr ? std::string("<none>") : field->PreDisplay->fdsText.ToStdString();
  }
  static std::string AfterLabel(myRealInput* field) {
    return field == nullptr ? std::string("<none>") : field->PostDisplay->fdsText.ToStdString();
  }
  static std::string ButtonLabel(xButton* button) {
    if (button == nullptr) return "<none>";
    const char* label = gtk_button_get_label(GTK_BUTTON(button->fcdControlRef));
    // GTK returns null for a button without a label, and a std::string must not be built from
    // null.
    return label == nullptr ? "" : label;
  }
  // The window object can exist while hidden, so its presence alone does not show that the dialog
  // is open. The null test comes first and guards the second one.
  static bool DialogShows() {
    return XExpressionWindow != nullptr && gtk_widget_get_visible(XExpressionWindow->fxWindowRef);
  }
  static std::string DialogTitle() { return gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)); }
  static std::string GraphicsTitle() { return std::string(XGraphicsWindow->GetTitle().View()); }
  // True when the closed form has left no control pointer behind. ExpressionTE belongs in the list
  // because it points at one of the inputs and would dangle if it outlived them.
  static bool AllControlsGone() {
    using namespace UserCurveDialog;
    return XUser == nullptr && YUser == nullptr && ZUser == nullptr && FF_Str == nullptr && GG_Str == nullptr &&
           UserCurveDialog::SetUMin == nullptr && UserCurveDialog::SetUMax == nullptr &&
           UserCurveDialog::SetVMin == nullptr && UserCurveDialog::SetVMax == nullptr &&
           UserCurveDialog::SetZMin == nullptr && UserCurveDialog::SetZMax == nullptr &&
           DescribeParameters == nullptr && TheUserCurveOKButton == nullptr && TheUserCurveCreateButton == nullptr &&
           TheUserCurveDefaultButton == nullptr && TheUserCurveCancelButton == nullptr &&
           TheUserCurveDefaultButtonG == nullptr && TheUserCurveDefaultButtonT == nullptr && ExpressionTE == nullptr;
  }
  // Counts the pixels that differ from the corner's colour, so the same test works on a white and
  // on a black background. It relies on the corner itself being blank, and an empty pane gives 0.
  static long Ink(const gui::Snapshot& pane) {
    return pane.CountDifferent(CornerColour(pane), {0, 0, pane.Width(), pane.Height()});
  }
  // Ink within two pixels of the plane point (x, y) of the buffer.
  static bool InkNear(const gui::Snapshot& pane, double x, double y) {
    // The right and bottom edges of a box are exclusive, so -2 and +3 give the 5 by 5 pixels
    // centred on the point. That leaves room for rounding and for the width of the pen.
    const int px = R(x), py = D(y);
    return pane.CountDifferent(CornerColour(pane), {px - 2, py - 2, px + 3, py + 3}) > 0;
  }
  static void PlaneCurves() { Choose(kCmdCategoryPlaneCurves, "Plane Curves"); }
  static void SpaceCurves() { Choose(kCmdCategorySpaceCurves, "Space Curves"); }
};

TEST_F(UserCurveDialogTest, EachPlaneFormShowsItsLabelledFieldsWithTheStoredTexts) {
  PlaneCurves();
  struct Case {
    int item;
    const char* menuText;
    const char *x, *y;
    const char* explanation;  // its first words, nil for none
    bool implicit;
  } const cases[] = {
      {CartesianUserPlaneCurveType, "User (Parametric---Cart.)...", "x(t) :=  ", "y(t) :=  ", nullptr, false},
      {PolarUserPlaneCurveType, "User (Parametric---Polar)...", "   r(t) :=  ", "theta(t) := ", nullptr, false},
      {GraphUserPlaneCurveType, "User(Graph)...", "x(t) :=  ", "y(t) :=  ", "Try y(t) := cos(t)/abs(cos(t)).",
       false},
      {UserImplicitPlaneCurve, "User (Implicit)...", "F(x,y)  =   ", "<none>",
       "The program plots the solutions of F(x,y) = ff \nin a rectangle", true},
      {UserCurvaturePlaneCurve, "User (Curvature)...", "k(t) :=  ", "<none>", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuText);
    Choose(c.item, c.menuText);
    ASSERT_TRUE(DialogShows());
    EXPECT_EQ(DialogTitle(), "Define User Curve");
    EXPECT_EQ(Label(XUser), c.x);
    EXPECT_EQ(Label(YUser), c.y);
    EXPECT_EQ(ZUser, nullptr);
    EXPECT_EQ(Text(XUser), UserXString.ToStdString());
    if (YUser != nullptr) {
      EXPECT_EQ(Text(YUser), UserYString.ToStdString());
    }
    // Compares presence on both sides: a form without an expected explanation must not have one,
    // and the assertion stops the test before a missing text could be read below.
    ASSERT_EQ(DescribeParameters != nullptr, c.explanation != nullptr);
    if (c.explanation != nullptr) {
      // Searching backwards from position 0 can match at the very start and nowhere else, so a
      // result of 0 means that the text begins with these words.
      EXPECT_EQ(DescribeParameters->fdsText.ToStdString().rfind(c.explanation, 0), 0u);
    }
    EXPECT_EQ(FF_Str != nullptr, c.implicit);
    EXPECT_EQ(SetUMin != nullptr, c.implicit);
    if (c.implicit) {
      EXPECT_EQ(Label(FF_Str), "ff =");
      EXPECT_EQ(Text(FF_Str), FF_String.ToStdString());
      EXPECT_EQ(AfterLabel(SetUMin), "Minimum value of x");
      EXPECT_EQ(AfterLabel(SetVMax), "Maximum value of y");
      double shown = 0;
      bool error = false;
      // The number is parsed back from the field's text and compared exactly, so the text shown
      // has to carry the full value of YMax.
      SetVMax->GetNumber(shown, error);
      EXPECT_FALSE(error);
      EXPECT_EQ(shown, YMax);
      EXPECT_EQ(ExpressionTE, FF_Str);  // the first input placed
    } else {
      EXPECT_EQ(ExpressionTE, XUser);
    }
    EXPECT_EQ(SetZMax, nullptr);
    EXPECT_EQ(ButtonLabel(TheUserCurveCreateButton), "Create");
    EXPECT_EQ(ButtonLabel(TheUserCurveDefaultButton), "Default");
    EXPECT_EQ(ButtonLabel(TheUserCurveCancelButton), "Cancel");
    EXPECT_EQ(TheUserCurveDefaultButtonG, nullptr);
    // The graph form keeps x(t) below the window's content, out of sight.
    EXPECT_EQ(XUser->fdTop >= 360, c.item == GraphUserPlaneCurveType);
    // The plane forms leave the background as it is.
    EXPECT_EQ(TheBackground, WhiteBackground);
    Click(TheUserCurveCancelButton);
    EXPECT_TRUE(AllControlsGone());
    EXPECT_FALSE(DialogShows());
  }
  // Checked once for all five forms. The streamed front() is evaluated only if the expectation
  // fails, so it is not called on an empty list.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(UserCurveDialogTest, TypedPlaneCurveIsDrawnByCreateAndOKLeavesAnEmptyWindow) {
  PlaneCurves();
  Choose(CartesianUserPlaneCurveType, "User (Parametric---Cart.)...");
  Type(XUser, "cos(t)");
  Type(YUser, "sin(2*t)");
  // Set directly, since the parametric form has no range fields, and after the form is open, so
  // that choosing the item cannot replace the values. 6.2832 is just over two pi, which closes the
  // curve.
  TMin = 0;  // the box of the formula: the whole figure eight on the screen
  TMax = 6.2832;
  Click(TheUserCurveCreateButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(AllControlsGone());
  EXPECT_FALSE(DialogShows());
  EXPECT_EQ(UserXString.View(), "cos(t)");
  EXPECT_EQ(UserYString.View(), "sin(2*t)");
  EXPECT_EQ(GraphicsTitle(), "User-2DCurve");
  EXPECT_TRUE(AnObjectExists);
  const gui::Snapshot drawn = WindowPane();
  // The samples cover both loops: 0.3, 1.0 and 5.5 have a positive cosine and lie on the right,
  // the other four lie on the left. For example, t = 1.0 gives about (0.54, 0.91).
  for (double t : {0.3, 1.0, 2.0, 2.8, 3.6, 4.5, 5.5}) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(InkNear(drawn, std::cos(t), std::sin(2 * t)));
  }
  // Between the loops, away from the axes, there is none.
  EXPECT_FALSE(InkNear(drawn, 0.3, 0.3));
  // At x = 0.3 or -0.3 the curve runs at y = 2 * 0.3 * sqrt(0.91), about 0.57 above and below the
  // axis. A point at height 0.3 is therefore well clear of the line.
  EXPECT_FALSE(InkNear(drawn, -0.3, -0.3));

  // OK stores the formulas and leaves the window empty.
  Choose(CartesianUserPlaneCurveType, "User (Parametric---Cart.)...");
  EXPECT_EQ(Text(YUser), "sin(2*t)");
  Type(YUser, "sin(3*t)");
  // Create has already made this true, so it is put back to false to show that OK sets it by
  // itself.
  AnObjectExists = false;
  Click(TheUserCurveOKButton);
  EXPECT_TRUE(AllControlsGone());
  EXPECT_EQ(UserYString.View(), "sin(3*t)");
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(GraphicsTitle(), "User-2DCurve");
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  // The buffer and the window are checked separately, because clearing one does not prove that the
  // other is blank.
  EXPECT_EQ(Ink(BufferPane()), 0);
  EXPECT_EQ(Ink(WindowPane()), 0);
}

// Follows the order in which OK works through the form: the formula F, then the text of ff, then
// the box. It stops at the first refusal, and what was accepted before that stays stored. The
// typed box limit waits in its field through both refusals until Create accepts everything.
TEST_F(UserCurveDialogTest, ImplicitPlaneFormRefusesABrokenFormulaAndCancelKeepsThePicture) {
  PlaneCurves();
  Choose(UserImplicitPlaneCurve, "User (Implicit)...");
  const double xmin = XMin;
  const std::string storedF = UserXString.ToStdString();
  Type(SetUMin, "-7");
  Type(FF_Str, "0.5+");  // refused later, kept all the same
  Type(XUser, "x*");
  Click(TheUserCurveOKButton);
  // Both F and ff hold broken texts, yet there is a single message: reading stops at F and does
  // not reach ff.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Error trying to read expression: ", 0), 0u) << Messages()[0];
  EXPECT_TRUE(DialogShows());
  ASSERT_NE(XUser, nullptr);
  // The caret is moved to the place where the formula reader gave up, so the user sees where the
  // text breaks.
  EXPECT_EQ(Caret(XUser), ErrPosition);
  EXPECT_EQ(Text(XUser), "x*");
  EXPECT_EQ(XMin, xmin);  // the box is read after the formula
  EXPECT_EQ(UserXString.ToStdString(), storedF);

  // F accepted: stored at once, then the refused ff is told and kept.
  Messages().clear();
  Type(XUser, "x*x + y*y - 1");
  Click(TheUserCurveOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(UserXString.View(), "x*x + y*y - 1");
  // Unlike F, the text of ff is stored although it was refused.
  EXPECT_EQ(FF_String.View(), "0.5+");
  EXPECT_EQ(XMin, xmin);
  EXPECT_TRUE(DialogShows());

  // Accepted: Create draws the unit circle in the typed box.
  Messages().clear();
  Type(FF_Str, "0");
  DrawingMicrosecondDelay = 0;
  Click(TheUserCurveCreateButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // The -7 was typed before the first refusal and not again, so this also shows that the open form
  // kept its fields.
  EXPECT_EQ(XMin, -7);
  EXPECT_EQ(GraphicsTitle(), "User-2DCurve");
  const gui::Snapshot drawn = WindowPane();
  EXPECT_TRUE(InkNear(drawn, 0.6, 0.8));
  EXPECT_TRUE(InkNear(drawn, -1, 0));

  // Cancel recomputes the parameters from their texts, keeps the picture
  // and AnObjectExists as it was.
  SetUserCurve();
  // The stored text and the value are made to disagree, and the field still shows the 0 typed
  // earlier. A result of 0.25 can then come from the stored text alone, neither from the field nor
  // from the old value 9.
  FF_String = "0.25";
  FF = 9;
  Click(TheUserCurveCancelButton);
  EXPECT_TRUE(AllControlsGone());
  EXPECT_DOUBLE_EQ(FF, 0.25);
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(GraphicsTitle(), "Orlanvis...Ready!");
  EXPECT_EQ(CountDiffering(drawn, WindowPane()), 0);
  // Repeated with false, because the first pass could not tell a Cancel that leaves the flag alone
  // from one that sets it to true.
  AnObjectExists = false;
  SetUserCurve();
  Click(TheUserCurveCancelButton);
  EXPECT_FALSE(AnObjectExists);
}

// The parametric forms and the curvature form check all their formulas before storing one, so a
// bad y leaves the old x in place. The implicit space form stores each entry as it is accepted, so
// x, and in the box case also y and the first limit, survive a later refusal.
TEST_F(UserCurveDialogTest, RefusedFieldsStoreByForm) {
  struct Case {
    const char* name;
    int category, item;
    const char* menuText;
    const char* badField;  // "y" or "box"
    bool xKept;            // the accepted x text stored before the refusal
  } const cases[] = {
      {"parametric plane", kCmdCategoryPlaneCurves, CartesianUserPlaneCurveType, "User (Parametric---Cart.)...", "y",
       false},
      {"parametric space", kCmdCategorySpaceCurves, CartesianUserSpaceCurveType, "User (Parametric---Cart.)...", "y",
       false},
      {"curvature and torsion", kCmdCategorySpaceCurves, UserCurvatureAndTorsionSpaceCurve,
       "User (Curvature & Torsion)...", "y", false},
      {"implicit space", kCmdCategorySpaceCurves, UserImplicitSpaceCurve, "User (Implicit)...", "y", true},
      {"implicit space box", kCmdCategorySpaceCurves, UserImplicitSpaceCurve, "User (Implicit)...", "box", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.category, c.category == kCmdCategoryPlaneCurves ? "Plane Curves" : "Space Curves");
    Choose(c.item, c.menuText);
    ASSERT_NE(YUser, nullptr);
    // Read with the form already open, so that anything the menu choice itself changes is part of
    // the old state.
    const std::string oldX = UserXString.ToStdString(), oldY = UserYString.ToStdString();
    const double oldXMin = XMin, oldZMax = ZMax;
    Messages().clear();
    // The text names both t and x, so it reads in the forms that use t and in the implicit form
    // that uses x.
    Type(XUser, "t*x*0 + 1");
    const bool box = std::string(c.badField) == "box";
    if (box) {
      // Everything up to the last limit is acceptable here, so the refusal falls on ZMax, after
      // XMin has been read as -3.5.
      Type(YUser, "z");
      Type(SetUMin, "-3.5");
      Type(SetZMax, "lots");
    } else {
      Type(YUser, "sin(");
    }
    Click(TheUserCurveOKButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(DialogShows());
    EXPECT_EQ(UserXString.ToStdString(), c.xKept ? "t*x*0 + 1" : oldX);
    EXPECT_EQ(UserYString.ToStdString(), box ? "z" : oldY);
    EXPECT_EQ(XMin, box ? -3.5 : oldXMin);  // the numbers before the refused one are kept
    EXPECT_EQ(ZMax, oldZMax);
    Click(TheUserCurveCancelButton);
    EXPECT_TRUE(AllControlsGone());
  }
}

TEST_F(UserCurveDialogTest, BadTextsAreToldAndNothingIsStored) {
  PlaneCurves();
  Choose(PolarUserPlaneCurveType, "User (Parametric---Polar)...");
  const std::string storedR = UserXString.ToStdString();
  // Grows to 301 characters, with a t at every even position counted from 0. Cut to 255 it ends at
  // position 254, on a t, and still reads. With one space in front the cut falls one character
  // earlier in the sum, on a plus sign, and the formula is refused.
  std::string longText = "t";
  while (longText.size() < 300) longText += "+t";
  struct Case {
    const char* name;
    std::string text;
  } const cases[] = {
      {"empty", ""},
      {"not ASCII", "\xc3\xa9t"},
      {"cut at 255 bytes after an operator", " " + longText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Messages().clear();
    // The non-ASCII case is valid UTF-8, so the GTK field takes it and the refusal comes from the
    // formula reader.
    Type(XUser, c.text.c_str());
    Click(TheUserCurveOKButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Error trying to read expression: ", 0), 0u) << Messages()[0];
    EXPECT_TRUE(DialogShows());
    EXPECT_EQ(UserXString.ToStdString(), storedR);
  }
  // A long text that still reads after the cut is stored cut.
  Messages().clear();
  Type(XUser, longText.c_str());
  Click(TheUserCurveOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(UserXString.ToStdString(), longText.substr(0, 255));

  // A box number that is no number is told with its own message.
  Choose(UserImplicitPlaneCurve, "User (Implicit)...");
  Messages().clear();
  // The formula and ff keep the texts the form opened with. They are accepted, which lets OK get
  // as far as the box.
  Type(UserCurveDialog::SetVMax, "1..5");
  Click(TheUserCurveOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("not a valid real number"), std::string::npos) << Messages()[0];
  EXPECT_TRUE(DialogShows());
}

// Opening a space form moves the current background to SavedBackground and switches to white.
// Create draws the curve on the background put aside, whereas OK leaves white in force. Black is
// chosen first, because with white throughout the two outcomes would look the same.
TEST_F(UserCurveDialogTest, SpaceFormsSetTheBackgroundAsideAndCreatePutsItBack) {
  SpaceCurves();
  // The user's curve shown on the black background the user chose for it: a
  // user's curve chosen after another object starts from a new session's
  // white one.
  Choose(CartesianUserSpaceCurveType, "User (Parametric---Cart.)...");
  ASSERT_TRUE(DialogShows());
  EXPECT_EQ(SavedBackground, WhiteBackground);
  // Puts a user curve on display, so that the next opening keeps the black background instead of
  // starting from white.
  Click(TheUserCurveCreateButton);
  Choose(kCmdViewBlackBackground, "Black Background");
  ASSERT_EQ(TheBackground, 1);
  Choose(CartesianUserSpaceCurveType, "User (Parametric---Cart.)...");
  ASSERT_TRUE(DialogShows());
  EXPECT_EQ(SavedBackground, 1);
  EXPECT_EQ(TheBackground, WhiteBackground);
  EXPECT_EQ(Label(XUser), "x(t) :=  ");
  EXPECT_EQ(Label(ZUser), "z(t) :=  ");
  EXPECT_EQ(Text(ZUser), UserZString.ToStdString());
  Type(XUser, "cos(t)");
  Type(YUser, "sin(t)");
  Type(ZUser, "t/10");
  Click(TheUserCurveCreateButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(AllControlsGone());
  EXPECT_EQ(UserZString.View(), "t/10");
  EXPECT_EQ(GraphicsTitle(), "User-3DCurve");
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(TheBackground, 1);
  const gui::Snapshot drawn = WindowPane();
  EXPECT_EQ(CornerColour(drawn), gui::kBlack);
  EXPECT_GT(Ink(drawn), 100);

  // OK clears the window and leaves the background white; Cancel clears it
  // too and leaves AnObjectExists as it was.
  Choose(CartesianUserSpaceCurveType, "User (Parametric---Cart.)...");
  Click(TheUserCurveOKButton);
  EXPECT_EQ(TheBackground, WhiteBackground);
  EXPECT_EQ(GraphicsTitle(), "User-3DCurve");
  EXPECT_EQ(Ink(BufferPane()), 0);
  Choose(CartesianUserSpaceCurveType, "User (Parametric---Cart.)...");
  SetGWorldOnScreenWorld();
  // A painted patch, a changed frame number and a false flag give Cancel something to clear,
  // something to reset and something to leave alone.
  XGPort->XPaintRect(Rect{50, 60, 80, 90});
  CurrentDisplayedFrame = 7;
  AnObjectExists = false;
  Click(TheUserCurveCancelButton);
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  EXPECT_EQ(GraphicsTitle(), "Orlanvis...Ready!");
  EXPECT_EQ(Ink(WindowPane()), 0);
  EXPECT_EQ(Ink(BufferPane()), 0);
}

TEST_F(UserCurveDialogTest, CreateDrawsTheSpaceFormsByCurvatureAndImplicit) {
  SpaceCurves();
  struct Case {
    int item;
    const char* menuText;
  } const cases[] = {
      {UserCurvatureAndTorsionSpaceCurve, "User (Curvature & Torsion)..."},
      {UserImplicitSpaceCurve, "User (Implicit)..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuText);
    Choose(c.item, c.menuText);
    Click(TheUserCurveDefaultButton);  // the example, white background kept aside
    ASSERT_TRUE(DialogShows());
    // Blanks the buffer and copies it to the update bits after Default, so that ink found later is
    // what Create drew.
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
    Click(TheUserCurveCreateButton);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_TRUE(AllControlsGone());
    EXPECT_TRUE(AnObjectExists);
    EXPECT_EQ(GraphicsTitle(), "User-3DCurve");
    EXPECT_GT(Ink(WindowPane()), 100);
    if (c.item == UserImplicitSpaceCurve) {
      // Create leaves gg's value, not ff's, in the first complex tree.
      ASSERT_NE(GG, FF);
      // The assertion above makes sure that the two parameters differ. Were they equal, a tree
      // still holding ff would pass unnoticed.
      EXPECT_EQ(GetExpComplexValue(gExpComplexUser1).Re, GG);
      EXPECT_EQ(EXPC_GG.Re, GG);
    }
  }
}

TEST_F(UserCurveDialogTest, SpaceFormsShowTheirFields) {
  SpaceCurves();
  struct Case {
    int item;
    const char* menuText;
    const char *x, *y, *z;
  } const cases[] = {
      {PolarUserSpaceCurveType, "User (Parametric---Polar)...", "    r(t) :=  ", "theta(t) :=  ", "  phi(t) :=  "},
      {CylinderUserSpaceCurveType, "User (Parametric---Cylind.)...", "    r(t) :=  ", "theta(t) :=  ",
       "    z(t) :=  "},
      {UserCurvatureAndTorsionSpaceCurve, "User (Curvature & Torsion)...", "k(t) :=", "tau(t) :=", "<none>"},
      {UserImplicitSpaceCurve, "User (Implicit)...", "F1(x,y,z)  =   ", "F2(x,y,z)  =   ", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuText);
    Choose(c.item, c.menuText);
    ASSERT_TRUE(DialogShows());
    EXPECT_EQ(Label(XUser), c.x);
    EXPECT_EQ(Label(YUser), c.y);
    EXPECT_EQ(Label(ZUser), c.z);
    EXPECT_EQ(Text(YUser), UserYString.ToStdString());
    const bool implicit = c.item == UserImplicitSpaceCurve;
    EXPECT_EQ(GG_Str != nullptr, implicit);
    EXPECT_EQ(SetZMax != nullptr, implicit);
    if (implicit) {
      EXPECT_EQ(Label(GG_Str), "gg = ");
      EXPECT_EQ(Text(GG_Str), GG_String.ToStdString());
      EXPECT_EQ(AfterLabel(SetZMax), "Max z");
      EXPECT_EQ(ButtonLabel(TheUserCurveDefaultButton), "DefaultConic");
      EXPECT_EQ(ButtonLabel(TheUserCurveDefaultButtonG), "DefaultGraph");
      EXPECT_EQ(ButtonLabel(TheUserCurveDefaultButtonT), "DefaultTorus");
      // The parameter fields are placed before the formulas in the implicit form, so the input
      // starts in ff and not in the first formula.
      EXPECT_EQ(ExpressionTE, FF_Str);
    } else {
      EXPECT_EQ(ButtonLabel(TheUserCurveDefaultButton), "Default");
      EXPECT_EQ(TheUserCurveDefaultButtonT, nullptr);
      EXPECT_EQ(ExpressionTE, XUser);
    }
    Click(TheUserCurveCancelButton);
    EXPECT_TRUE(AllControlsGone());
  }
}

// Each button loads its own example over the standard defaults and opens the form again. The
// values are spoilt before each click, so a value the button failed to set would show.
TEST_F(UserCurveDialogTest, ImplicitSpaceDefaultsByButton) {
  SpaceCurves();
  ResetStandardDefaults();
  // Read right after the reset, as the length expected from the two buttons that set none of their
  // own.
  const std::int32_t standardStrip = MorphingStripLength;
  struct Case {
    const char* name;
    // Holds the address of the global and not the button. The form is closed while the table is
    // built and is opened anew for each case, so the button has to be looked up at the moment of
    // the click.
    UserCurveDefaultButton** button;
    double orb;
    bool stripSet;
    double xmin;
    const char* f1;
  } const cases[] = {
      {"DefaultTorus", &TheUserCurveDefaultButtonT, 3.0, true, -2.5, "(x^2+y^2)*(x^2+y^2+2*z^2-6) +(z^2+1)^2"},
      {"DefaultConic", &TheUserCurveDefaultButton, 2.5, false, -2, "x^2 + y^2 - z^2"},
      {"DefaultGraph", &TheUserCurveDefaultButtonG, 2.5, false, -2, "x^2 + y^2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(UserImplicitSpaceCurve, "User (Implicit)...");
    MorphingStripLength = 29;
    ORB = 0;
    XMin = 0;
    // Default has to drop this text unread: if it were parsed, a message would appear.
    Type(XUser, "garbage(");
    Click(*c.button);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(DialogShows());
    EXPECT_EQ(Text(XUser), c.f1);  // the reopened dialog shows the example
    EXPECT_EQ(Text(FF_Str), FF_String.ToStdString());
    EXPECT_DOUBLE_EQ(ORB, c.orb);
    // Finding the standard length and not 29 after DefaultConic and DefaultGraph shows that the
    // defaults were reset. DefaultTorus then puts 11 over the standard value.
    EXPECT_EQ(MorphingStripLength, c.stripSet ? 11 : standardStrip);  // the standard defaults come first
    EXPECT_EQ(XMin, c.xmin);
    EXPECT_EQ(ZMax, 2);
    EXPECT_EQ(TResolution, 500);
    EXPECT_FALSE(AnObjectExists);
    EXPECT_EQ(ButtonLabel(TheUserCurveDefaultButtonT), "DefaultTorus");
    Click(TheUserCurveCancelButton);
  }
}

TEST_F(UserCurveDialogTest, ParametricDefaultsSetTheirExamples) {
  SpaceCurves();
  Choose(CylinderUserSpaceCurveType, "User (Parametric---Cylind.)...");
  const std::string aaText = AA_String.ToStdString();
  Type(YUser, "junk(");
  Click(TheUserCurveDefaultButton);
  ASSERT_TRUE(DialogShows());
  EXPECT_EQ(Text(YUser), "bb*t");
  EXPECT_EQ(Text(ZUser), "cc*t");
  EXPECT_EQ(BB0, 2.0);
  EXPECT_EQ(BB1, 1.0);
  EXPECT_EQ(CC0, 0.15);
  EXPECT_EQ(CC1, 0.35);
  // 0.25 lies half way between the two ends 0.15 and 0.35.
  EXPECT_EQ(CC, 0.25);
  EXPECT_EQ(AA_String.ToStdString(), aaText);  // values, not texts
  EXPECT_EQ(UMin, -2);
  EXPECT_TRUE(AnObjectExists);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "NextTo SetUserCurve in UserDialogTypes for DefaultButton");
  // The background came back before the dialog set it aside again.
  EXPECT_EQ(TheBackground, WhiteBackground);
  Click(TheUserCurveCancelButton);

  // A plane form's Default restores the example texts and reopens.
  Messages().clear();
  PlaneCurves();
  Choose(CartesianUserPlaneCurveType, "User (Parametric---Cart.)...");
  Type(YUser, "t*t");
  // Moves the range away from the example's, so that -1.5 below can come only from Default.
  TMin = 5;
  Click(TheUserCurveDefaultButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_TRUE(DialogShows());
  EXPECT_EQ(Text(YUser), "(t-aa)*(t-bb)*(t-cc)*(t-dd)");
  EXPECT_EQ(UserYString.View(), "(t-aa)*(t-bb)*(t-cc)*(t-dd)");
  EXPECT_EQ(TMin, -1.5);
  // Here the parameter's text is set along with its value, whereas the cylinder form's Default
  // above changed values and left the text of aa as it was.
  EXPECT_EQ(AA_String.View(), "-1.0");
  EXPECT_EQ(AA, -1.0);
  EXPECT_EQ(CC1, 1.0);
  EXPECT_EQ(Graphic_Scale, 60);
  EXPECT_TRUE(AnObjectExists);
  // Default never draws: Create then draws the example.
  Click(TheUserCurveCreateButton);
  EXPECT_GT(Ink(WindowPane()), 200);
}

TEST_F(UserCurveDialogTest, SurfacesCategoryShowsTheSpaceFormAndDefaultOnlyBringsItForward) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  // Set by hand, because under Surfaces no curve item is chosen from a menu: these two variables
  // decide which space form SetUserCurve builds.
  TheSpaceCurve = UserParametricSpaceCurve;
  UserSpaceCurveType = CartesianUserSpaceCurveType;
  TheBackground = 1;
  SetUserCurve();
  ASSERT_TRUE(DialogShows());
  EXPECT_EQ(Label(XUser), "x(t) :=  ");
  EXPECT_EQ(SavedBackground, 1);
  EXPECT_EQ(TheBackground, WhiteBackground);
  // The pointer is kept to show that Default leaves the very same field in place. A rebuilt form
  // would also have lost the junk text.
  myStringInput* const shown = XUser;
  Type(XUser, "junk(");
  const double scale = CurrentScaleFactor;
  Click(TheUserCurveDefaultButton);
  EXPECT_EQ(XUser, shown);
  EXPECT_EQ(Text(XUser), "junk(");
  EXPECT_EQ(CurrentScaleFactor, scale);
  Click(TheUserCurveCancelButton);
  EXPECT_TRUE(AllControlsGone());
  EXPECT_EQ(GraphicsTitle(), "Orlanvis...Ready!");

  // Any other category: the title and the four buttons only.
  Choose(kCmdCategoryConformalMaps, "Conformal Maps");
  SetUserCurve();
  EXPECT_EQ(DialogTitle(), "Define User Curve");
  EXPECT_EQ(XUser, nullptr);
  EXPECT_NE(TheUserCurveOKButton, nullptr);
  EXPECT_NE(TheUserCurveCancelButton, nullptr);
  Click(TheUserCurveCancelButton);
  EXPECT_TRUE(AllControlsGone());
  EXPECT_FALSE(DialogShows());
}

// A curve whose formula has a value over its t range at Create: Settings >
// "Set t,u,v ranges..." refuses a t range over which it has none (Save would
// refuse the state, and the user could not save the work), tells the range,
// and leaves the ranges, the dialog and a save as they were; a range with a
// value in it is taken. Compared with where sqrt(t-2) has a value: t >= 2.
TEST_F(UserCurveDialogTest, TheRangesDialogRefusesARangeWithoutAValueOfTheFormula) {
  struct Case {
    std::int32_t category, item;
    const char* menuText;
  } cases[] = {{kCmdCategoryPlaneCurves, CartesianUserPlaneCurveType, "User (Parametric---Cart.)..."},
               {kCmdCategorySpaceCurves, CartesianUserSpaceCurveType, "User (Parametric---Cart.)..."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Choose(c.category, c.category == kCmdCategoryPlaneCurves ? "Plane Curves" : "Space Curves");
    Choose(c.item, c.menuText);
    ASSERT_TRUE(DialogShows());
    TMin = 2;
    TMax = 6;
    Type(XUser, "sqrt(t-2)");
    Type(YUser, "t");
    // The plane form has no third formula, and Type would report a null field as a failure.
    if (ZUser != nullptr) Type(ZUser, "0");
    Click(TheUserCurveCreateButton);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    // An empty text here means that the state could not be saved, so this confirms the starting
    // point before the range is changed.
    ASSERT_FALSE(SettingsText().empty()) << "the curve's state saves";
    Choose(kCmdSettingsSetTUVRanges, "Set t,u,v ranges...");
    ASSERT_NE(::SetTMin, nullptr);
    // From 0 to 1 the term t-2 runs from -2 to -1, so the root has no value anywhere. The later
    // range from 1 to 3 takes it from -1 to 1, and the half from t = 2 on is enough for
    // acceptance.
    Type(::SetTMin, "0");
    Type(::SetTMax, "1");
    Messages().clear();
    TheSet_T_U_V_RangesOKButton->HandleClick();
    EXPECT_FALSE(SettingsText().empty()) << "the range taken: Save refuses the state";
    EXPECT_EQ(TMin, 2);
    EXPECT_EQ(TMax, 6);
    // The field's pointer is null once the ranges dialog has closed, so a non-null one shows that
    // the user can still correct the entry.
    ASSERT_NE(::SetTMin, nullptr) << "the dialog closed";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("no value over this t range"), std::string::npos) << Messages()[0];
    // A range the formula has a value in is taken.
    Type(::SetTMin, "1");
    Type(::SetTMax, "3");
    Messages().clear();
    TheSet_T_U_V_RangesOKButton->HandleClick();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(::SetTMin, nullptr);
    EXPECT_EQ(TMin, 1);
    EXPECT_EQ(TMax, 3);
    EXPECT_FALSE(SettingsText().empty());
  }
}

TEST_F(UserCurveDialogTest, RepeatedOpeningsKeepOneSetOfControls) {
  SpaceCurves();
  // The second and third openings happen with the form still up, without a Cancel between them.
  // One Cancel must then be enough to leave no control behind.
  for (int k = 0; k < 3; ++k) Choose(UserImplicitSpaceCurve, "User (Implicit)...");
  Click(TheUserCurveCancelButton);
  EXPECT_TRUE(AllControlsGone());  // what earlier openings left is freed (ASan reports leaks)
  PlaneCurves();
  for (int k = 0; k < 3; ++k) Choose(UserImplicitPlaneCurve, "User (Implicit)...");
  Click(TheUserCurveCancelButton);
  EXPECT_TRUE(AllControlsGone());
}

}  // namespace
