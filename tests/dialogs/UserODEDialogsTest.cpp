// The formula dialogs of the ODE categories and of the user lattice model,
// driven through the real menus and the real GTK+ widgets: typing, Create,
// OK, Default and Cancel, the wave form, central force and magnetic field
// dialogs included.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "dialogs/DialogFields.h"
#include "dialogs/ODEParametersButtons.h"
#include "dialogs/UserFormulaDialogs.h"
#include "dialogs/UserODEButtons.h"
#include "dialogs/UserSurfaceButtons.h"
#include "files/SettingsFile.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "ode/LatticeModels.h"
#include "ode/ODEOrbitFrame.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/LongCommands.h"
#include "shell/RestoreState.h"
#include "shell/ScreenBuffers.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "waves/WaveProfile.h"

#include "../shell/PictureKeeper.h"

namespace {

using gui::Type;
using gui::Text;
using gui::Click;

// Returns the caret as a character offset, not a byte offset. With nothing selected GTK sets both
// bounds to the insertion point, so the expectation inside also fails a test in which the program
// left a stretch of text selected.
int Caret(xStringInput* input) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input->fsiTextEditRef));
  GtkTextIter a, b;
  gtk_text_buffer_get_selection_bounds(buffer, &a, &b);
  EXPECT_EQ(gtk_text_iter_get_offset(&a), gtk_text_iter_get_offset(&b));
  return gtk_text_iter_get_offset(&a);
}
// Reads the text GTK really shows before the field, not the string the program meant to set, so a
// label that was stored but not passed on to the widget would be noticed.
std::string Label(myStringInput* field) { return gtk_label_get_text(GTK_LABEL(field->PreDisplay->fdsGtkLabel)); }
std::string GraphicsTitle() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }
std::string DialogTitle() { return gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)); }
// Both signs must hold: the OK button exists and the program says an input window shows. The check
// is meant for after a click too, because closing clears the button pointer.
bool DialogIsOpen() { return TheUserODEOKButton != nullptr && AnInputWindowShows; }
// The formula fields standing in the expression window.
int FormulaFieldsInWindow() {
  // Counts by walking the window's own list instead of looking at XUser, YUser and ZUser. Those
  // pointers hold just the latest fields, so fields left behind by an earlier opening would show
  // up here and nowhere else. The cast gives null for buttons and other decorations, which then
  // add 0.
  int n = 0;
  for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    n += dynamic_cast<myStringInput*>(d) != nullptr;
  return n;
}
// The observer hook takes a plain function pointer, which can carry no state, so the count lives
// in a global. A test sets it to 0 before it installs CountFrame.
int gFrames = 0;
void CountFrame(double) { ++gFrames; }
// Builds the expected Str255 from a string whose length is known only at run time. The error code
// is dropped, so callers should pass texts of at most 255 bytes.
Str255 S(const std::string& text) {
  OSErr err = noErr;
  return MakeStr255(text, err);
}

// Puts a key press where the program's polling finds it, before the click that starts a long run.
// The sync makes sure the server has handled the press before the polled input is read again. A
// failed assertion leaves this helper but not the calling test.
void QueueKey(unsigned keyval) {
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), keyval, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
}

class UserODEDialogs : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip raised in the base SetUp returns from that function alone, so control still arrives
    // here. Without this check the keeper would be made for a test that is not going to run.
    if (IsSkipped()) return;
    keeper_ = std::make_unique<PictureKeeper>();
  }
  // Runs after a failed assertion too, so the dialog may still be open and keys may still be
  // waiting. The dialog goes first, then the input, then the picture keeper, and the base fixture
  // last, which undoes SetUp in reverse.
  void TearDown() override {
    if (TheUserODECancelButton != nullptr) TheUserODECancelButton->HandleClick();
    if (XGraphicsWindow != nullptr) {
      gdk_display_sync(gdk_display_get_default());
      // Taking the head until the queue reports none left, then reading the polled input and the
      // pending orbit key again, keeps an Escape or Delete sent by one test from ending or
      // altering a run in the next.
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
      RereadPendingOrbitKey();
    }
    keeper_.reset();
    MenuChoiceTest::TearDown();
  }
  // Takes the label from the menu item itself, so tests need to spell out just the labels they
  // want checked. The assertion guards MenuItemLabel from a null widget, but it returns from this
  // helper only.
  static void ChooseCategory(std::int32_t cmdID) {
    GtkWidget* item = gui::MenuItemWidget(cmdID);
    ASSERT_NE(item, nullptr) << cmdID;
    Choose(cmdID, gui::MenuItemLabel(item));
  }
  // The grab begins at the vertical offset poGOffsY of the drawable, so row 0 of the snapshot is
  // row 0 of the drawing area and the pixels given by R and D can be used in it unchanged.
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                     GraphicsScreen.Bottom);
  }
  static gui::Colour Background() { return TheBackground == 0 ? gui::kWhite : gui::kBlack; }
  // Ink in a small box about the pixel of the plane point (x, y).
  static long InkAt(const gui::Snapshot& s, double x, double y) {
    // The box reaches three pixels to either side of the computed pixel. That leaves room for
    // rounding and for line segments that cut a little inside a curve; a test for a single pixel
    // could miss a correctly drawn orbit.
    const int h = R(x), v = D(y);
    return s.CountDifferent(Background(), {h - 3, v - 3, h + 4, v + 4});
  }
  // Left and top of a control in the expression window.
  static std::pair<int, int> Where(GtkWidget* w) {
    // Coordinates are relative to the top-level window, so controls in different containers can be
    // compared. The vertical one grows downwards: the smaller value stands higher.
    gint x = 0, y = 0;
    gtk_widget_translate_coordinates(w, gtk_widget_get_toplevel(w), 0, 0, &x, &y);
    return {x, y};
  }

 private:
  std::unique_ptr<PictureKeeper> keeper_;
};

// Follows one equation through its whole life: opened from the menu, typed, drawn by Create,
// reopened with a broken formula, and cancelled. The later steps rely on the strings "y" and "-x"
// stored by the first Create.
TEST_F(UserODEDialogs, PlaneEquationTypedAndCreatedDrawsAClosedOrbit) {
  ChooseCategory(kCmdODE2D_1stOrder);
  Choose(User2D1stOrderODE, "User ODE (2D) 1storder...");
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_EQ(DialogTitle(), "Define User ODE");
  ASSERT_NE(XUser, nullptr);
  ASSERT_NE(YUser, nullptr);
  EXPECT_EQ(ZUser, nullptr);
  EXPECT_EQ(Label(XUser), "Xdot :=");
  EXPECT_EQ(Label(YUser), "Ydot :=");
  EXPECT_EQ(Text(XUser), "aa*sin(t)*y-cc*x");
  // ExpressionTE is the field that takes the typing; a fresh dialog must point it at the first
  // formula.
  EXPECT_EQ(ExpressionTE, XUser);
  ASSERT_NE(TheUserODECreateButton, nullptr);
  ASSERT_NE(TheUserODEDefaultButton, nullptr);

  // x' = y, y' = -x from (-0.6, 0.25): the circle of radius 0.65, closed
  // within the span of 30.
  Type(XUser, "y");
  Type(YUser, "-x");
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));  // no slow motion
  gdk_display_sync(gdk_display_get_default());
  // Both rereads have to come before the click. Create draws the orbit while the click is being
  // handled, so the key must already be known to the program by then.
  RereadPolledInput();
  RereadPendingOrbitKey();
  Click(TheUserODECreateButton);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(XUser, nullptr);
  EXPECT_EQ(UserXString, Str255("y"));
  EXPECT_EQ(UserYString, Str255("-x"));
  EXPECT_EQ(GraphicsTitle(), "User-2D-ODE");
  EXPECT_TRUE(AnObjectExists);
  const gui::Snapshot pane = Pane();
  const double r = std::hypot(-0.6, 0.25);
  // The probe boxes are seven pixels wide. The circle has to be clearly larger than that, or a box
  // meant for a point off the orbit could touch it and the checks below would say nothing.
  ASSERT_GT(Graphic_Scale * r, 20);
  // Twelve points, 30 degrees apart, go once round the circle. An orbit that stopped early or
  // spiralled away would leave at least one of the boxes empty.
  for (int k = 0; k < 12; ++k) {
    const double a = k * 3.14159265358979 / 6;
    EXPECT_GT(InkAt(pane, r * std::cos(a), r * std::sin(a)), 0) << "angle " << k;
  }
  // Inside and outside the circle, off the axes: no ink.
  EXPECT_EQ(InkAt(pane, 0.25, 0.25), 0);
  // This point lies about 0.99 from the origin, well outside the radius of 0.65, while the one
  // before it lies about 0.35 from it, well inside.
  EXPECT_EQ(InkAt(pane, 0.7, 0.7), 0);

  // A formula that does not parse: one message, caret at the error, the
  // dialog open and the stored formula unchanged.
  Choose(User2D1stOrderODE, "User ODE (2D) 1storder...");
  ASSERT_TRUE(DialogIsOpen());
  Type(XUser, "x+");
  Click(TheUserODEOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  // rfind with start position 0 can match at the very beginning only, so this is a test for a
  // prefix; what follows the prefix is left open.
  EXPECT_EQ(Messages().front().rfind("Error trying to read expression: ", 0), 0u) << Messages().front();
  EXPECT_TRUE(DialogIsOpen());
  EXPECT_EQ(Caret(XUser), ErrPosition);
  EXPECT_EQ(UserXString, Str255("y"));

  // Cancel must null the pointers as well as remove the widgets, since DialogIsOpen and TearDown
  // judge by them. It also withdraws the object that the earlier Create had made and puts the idle
  // title back.
  Click(TheUserODECancelButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(XUser, nullptr);
  EXPECT_EQ(YUser, nullptr);
  EXPECT_EQ(TheUserODEDefaultButton, nullptr);
  EXPECT_EQ(GraphicsTitle(), "Orlanvis...Ready!");
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(ExpressionTE, nullptr);
}

// A new start point typed in "ODE Settings..." moves the orbit drawn next.
TEST_F(UserODEDialogs, SettingsMoveTheStartOfTheNextOrbit) {
  ChooseCategory(kCmdODE2D_1stOrder);
  // Types the formulas afresh at both calls, so the two circles differ by their start point alone.
  // An assertion that fails in the lambda ends the lambda, not the test.
  auto createCircle = [] {
    Choose(User2D1stOrderODE, "User ODE (2D) 1storder...");
    ASSERT_TRUE(DialogIsOpen());
    Type(XUser, "y");
    Type(YUser, "-x");
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));  // no slow motion
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
    RereadPendingOrbitKey();
    Click(TheUserODECreateButton);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
  };
  createCircle();
  const double r0 = std::hypot(XInitial, YInitial);
  // This is the cosine and sine of 45 degrees, so (r*d, r*d) lies on the circle of radius r and as
  // far from both axes as possible. Ink there cannot come from an axis.
  const double d = 0.70710678;
  EXPECT_GT(InkAt(Pane(), r0 * d, r0 * d), 0);

  Choose(kCmdSettingsODESettings, "ODE Settings...");
  ASSERT_NE(X_Initial, nullptr);
  ASSERT_NE(TheSetODEParametersOKButton, nullptr);
  Type(X_Initial, "0");
  Type(Y_Initial, "0.3");
  Click(TheSetODEParametersOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(X_Initial, nullptr);
  // Exact comparison is intended: the typed text must give the same double as the literal in this
  // test.
  EXPECT_EQ(XInitial, 0);
  EXPECT_EQ(YInitial, 0.3);
  // Keeps the old and the new circle far enough apart for the probe boxes. From a start at (-0.6,
  // 0.25) the old radius is 0.65, which leaves a gap of 0.35.
  ASSERT_GT(r0 - 0.3, 0.2);

  createCircle();
  const gui::Snapshot pane = Pane();
  EXPECT_GT(InkAt(pane, 0.3 * d, 0.3 * d), 0);
  EXPECT_GT(InkAt(pane, -0.3 * d, -0.3 * d), 0);
  // No ink at the old radius shows that the second Create cleared the pane instead of drawing over
  // the first orbit.
  EXPECT_EQ(InkAt(pane, r0 * d, r0 * d), 0);
  EXPECT_EQ(InkAt(pane, -r0 * d, -r0 * d), 0);
}

// A start value typed in "ODE Settings..." that puts the box of states the
// user's right-hand side is judged over (10 either side of the start) where
// it has no value is refused (Save would refuse the state, and the user
// could not save the work), told once, nothing changed; one whose box meets
// its values is taken. Compared with where sqrt(x+20) has a value: x >= -20.
TEST_F(UserODEDialogs, SettingsRefuseAStartWhereTheFormulaHasNoValue) {
  ChooseCategory(kCmdODE2D_1stOrder);
  Choose(User2D1stOrderODE, "User ODE (2D) 1storder...");
  ASSERT_TRUE(DialogIsOpen());
  Type(XUser, "sqrt(x+20)");
  Type(YUser, "-x");
  Click(TheUserODEOKButton);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const double x0 = XInitial;
  // Makes the starting state a valid one. With the start above -10, the box reaching 10 below it
  // stays above -20, where the square root has a value.
  ASSERT_GT(x0, -10);
  ASSERT_FALSE(SettingsText().empty()) << "the equation's state saves";
  Choose(kCmdSettingsODESettings, "ODE Settings...");
  ASSERT_NE(X_Initial, nullptr);
  // The box about -50 runs from -60 to -40, wholly below -20, so the formula has no value anywhere
  // in it.
  Type(X_Initial, "-50");
  Messages().clear();
  Click(TheSetODEParametersOKButton);
  // An empty settings text is how a refused save shows itself. The check comes before the others
  // because a bad start that slipped through would spoil saving first of all.
  EXPECT_FALSE(SettingsText().empty()) << "the start taken: Save refuses the state";
  EXPECT_EQ(XInitial, x0);
  ASSERT_NE(X_Initial, nullptr) << "the dialog closed";
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("no value"), std::string::npos) << Messages()[0];
  // The box about -15 runs from -25 to -5. Part of it lies below -20, but the rest has values, and
  // that is enough for the start to be taken.
  Type(X_Initial, "-15");
  Messages().clear();
  Click(TheSetODEParametersOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(X_Initial, nullptr);
  EXPECT_EQ(XInitial, -15);
  EXPECT_FALSE(SettingsText().empty());
}

TEST_F(UserODEDialogs, OKClearsAndDrawsTheAxesOnly) {
  ChooseCategory(kCmdODE2D_1stOrder);
  Choose(User2D1stOrderODE, "User ODE (2D) 1storder...");
  // Set by hand so that the last check has something to find: after OK the axes are the only ink
  // expected in the pane.
  VisibleAxes = true;
  Type(XUser, "y");
  Type(YUser, "-x");
  Click(TheUserODEOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(GraphicsTitle(), "User-2D-ODE");
  // The compiled trees are the typed ones.
  EXPR_X = 2, EXPR_Y = 5;
  // The trees read the EXPR_ variables when they are evaluated, not when they are compiled. With x
  // = 2 and y = 5 the first tree, y, gives 5 and the second, -x, gives -2.
  EXPECT_EQ(GetExpRealValue(gExpRealUser1), 5);
  EXPECT_EQ(GetExpRealValue(gExpRealUser2), -2);
  const gui::Snapshot pane = Pane();
  const double r = std::hypot(-0.6, 0.25);
  // The point at 0.7 radians is about (0.50, 0.42): on the circle Create would have drawn, and
  // clear of both axes.
  EXPECT_EQ(InkAt(pane, r * std::cos(0.7), r * std::sin(0.7)), 0);  // no orbit
  EXPECT_GT(pane.CountDifferent(Background(), {0, 0, ScreenWidth, GraphicsScreen.Bottom}), 0);  // the axes
}

// The fields are taken in the order x, y, z, and each one is stored as soon as it compiles. An
// error in z therefore leaves new x and y texts and trees beside the old z, and nothing is rolled
// back.
TEST_F(UserODEDialogs, SpaceEquationWithAnErrorInZKeepsTheNewXAndY) {
  ChooseCategory(kCmdODE3D_2ndOrder);
  Choose(User3D2ndOrderODE, "User ODE (3D) 2ndorder...");
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_EQ(Label(XUser), "Xdotdot:= ");
  EXPECT_EQ(Label(YUser), "Ydotdot:= ");
  ASSERT_NE(ZUser, nullptr);
  EXPECT_EQ(Label(ZUser), "Zdotdot:= ");
  const Str255 oldZ = UserZString;
  Type(XUser, "-2*x");
  Type(YUser, "-3*y");
  Type(ZUser, "-4*");
  Click(TheUserODEOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(DialogIsOpen());
  EXPECT_EQ(UserXString, Str255("-2*x"));
  EXPECT_EQ(UserYString, Str255("-3*y"));
  EXPECT_EQ(UserZString, oldZ);
  EXPR_X = 1, EXPR_Y = 1;
  EXPECT_EQ(GetExpRealValue(gExpRealUser1), -2);
  EXPECT_EQ(GetExpRealValue(gExpRealUser2), -3);
  // An error at the very first character still reports.
  Type(ZUser, ")z");
  Click(TheUserODEOKButton);
  // The list was not cleared after the first error, so the total of two means one new message.
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_TRUE(DialogIsOpen());
}

TEST_F(UserODEDialogs, DefaultInstallsTheExampleOfEachCategoryAndReopens) {
  struct Row {
    int category, id;
    const char* label;
    const char* title;
    const char* x;
    const char* firstLabel;
    double span;
  } rows[] = {
      {kCmdODE1D_1stOrder, User1D1stOrderODE, "User ODE (1D) 1storder...", "User-1D-ODE", "aa*cos(bb*t)*sin(cc*x)",
       "Xdot :=", 20},
      {kCmdODE2D_1stOrder, User2D1stOrderODE, "User ODE (2D) 1storder...", "User-2D-ODE", "aa*sin(t)*y-cc*x",
       "Xdot :=", 30},
      {kCmdODE3D_1stOrder, User3D1stOrderODE, "User ODE (3D) 1storder...", "User-3D-ODE", "aa*y", "Xdot :=", 8},
      {kCmdODE1D_2ndOrder, User1D2ndOrderODE, "User ODE (1D) 2ndorder...", "User-1D-ODE", "aa*sin(t)*x+bb*u",
       "Xdotdot:= ", 20},
      {kCmdODE2D_2ndOrder, User2D2ndOrderODE, "User ODE (2D) 2ndorder...", "User-2D-ODE", "aa*x+bb*u",
       "Xdotdot:= ", 20},
      {kCmdODE3D_2ndOrder, User3D2ndOrderODE, "User ODE (3D) 2ndorder...", "User-3D-ODE", "aa*x+bb*u",
       "Xdotdot:= ", 6.263},
  };
  for (const Row& r : rows) {
    ChooseCategory(r.category);
    Choose(r.id, r.label);
    ASSERT_TRUE(DialogIsOpen()) << r.id;
    // These two values match no row of the table, so the later checks can succeed only if Default
    // wrote the text and the span itself.
    UserXString = "x";
    TimeSpan = 1;
    // Text that cannot be parsed shows that Default replaces the fields without first compiling
    // what stands in them.
    Type(XUser, "nonsense(");
    xButton* pressed = TheUserODEDefaultButton;
    Click(pressed);
    EXPECT_TRUE(Messages().empty()) << r.id;
    EXPECT_TRUE(DialogIsOpen()) << r.id;
    EXPECT_NE(TheUserODEDefaultButton, nullptr) << r.id;
    EXPECT_EQ(DialogTitle(), "Define User ODE");
    EXPECT_EQ(Text(XUser), r.x) << r.id;
    EXPECT_EQ(Label(XUser), r.firstLabel) << r.id;
    EXPECT_EQ(UserXString, S(r.x));
    EXPECT_EQ(TimeSpan, r.span) << r.id;
    // The final time is derived from the start and the span, so whoever changes TimeSpan has to
    // renew it as well.
    EXPECT_EQ(FinalTime, InitialTime + TimeSpan) << r.id;
    EXPECT_EQ(GraphicsTitle(), r.title) << r.id;
    EXPECT_TRUE(AnObjectExists) << r.id;
    EXPECT_TRUE(VisibleAxes) << r.id;
    Click(TheUserODECancelButton);
  }
  // The plane example's parameters come from their texts, morph ends too.
  ChooseCategory(kCmdODE2D_1stOrder);
  Choose(User2D1stOrderODE, "User ODE (2D) 1storder...");
  // Both start from values the example does not use, so the checks cannot pass on leftovers from
  // the loop above.
  AA = 5, CC1 = 9;
  Click(TheUserODEDefaultButton);
  EXPECT_EQ(AA, -1);
  EXPECT_EQ(CC, 0.25);
  EXPECT_EQ(CC1, 0.5);
  EXPECT_EQ(XInitial, -0.6);
}

TEST_F(UserODEDialogs, MagneticFieldDefaultInstallsTheOscillatorsInTheODELayout) {
  ChooseCategory(kCmdODE3D_2ndOrder);
  Choose(UserMagneticODE, "User Magnetic Field...");
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_EQ(DialogTitle(), "Define User Magnetic ODE");
  EXPECT_EQ(Label(ZUser), "B_z := ");
  EXPECT_EQ(Text(ZUser), "cc");
  Click(TheUserODEDefaultButton);
  ASSERT_TRUE(DialogIsOpen());
  // Default leaves the magnetic layout: the labels change from field components to accelerations,
  // because the example it installs is given as an ordinary second-order system.
  EXPECT_EQ(Label(XUser), "Xdotdot:= ");
  EXPECT_EQ(Label(ZUser), "Zdotdot:= ");
  EXPECT_EQ(Text(ZUser), "ee*z+ff*w");
  EXPECT_EQ(AA, -4);
  EXPECT_EQ(EE, -16);
  EXPECT_EQ(ZDotInitial, 2);
  // Three, not six: the magnetic fields must be gone from the window before the new ones are laid.
  EXPECT_EQ(FormulaFieldsInWindow(), 3);
}

// The field components by the dimension of the current equation; OK
// compiles them, Cancel leaves no object.
TEST_F(UserODEDialogs, MagneticFieldHasOneFieldPerDimension) {
  struct Row {
    std::int32_t category;
    int fields;
  } rows[] = {{kCmdODE1D_2ndOrder, 1}, {kCmdODE2D_2ndOrder, 2}, {kCmdODE3D_2ndOrder, 3}};
  for (const Row& r : rows) {
    ChooseCategory(r.category);
    // Called directly instead of through the menu, so that the same opening can be tried in the
    // one- and two-dimensional categories too. It takes the number of fields from the current
    // equation.
    SetUserMagneticODE();
    ASSERT_TRUE(DialogIsOpen()) << r.fields;
    EXPECT_EQ(DialogTitle(), "Define User Magnetic ODE");
    EXPECT_EQ(FormulaFieldsInWindow(), r.fields);
    EXPECT_EQ(Label(XUser), "B_x := ");
    EXPECT_EQ(YUser != nullptr, r.fields >= 2);
    EXPECT_EQ(ZUser != nullptr, r.fields == 3);
    if (YUser != nullptr) {
      EXPECT_EQ(Label(YUser), "B_y := ");
    }
    EXPECT_EQ(ExpressionTE, XUser);
    EXPECT_NE(TheUserODECreateButton, nullptr);
    EXPECT_NE(TheUserODEDefaultButton, nullptr);
    // Set to true so that the false seen after Cancel is the work of Cancel and not the state from
    // before.
    AnObjectExists = true;
    Click(TheUserODECancelButton);
    EXPECT_FALSE(DialogIsOpen());
    EXPECT_FALSE(AnObjectExists);
    EXPECT_EQ(XExpressionWindow->fxDecorations, nullptr);
  }

  // Through the charged particle menu: typed components reach the trees.
  Choose(UserMagneticODE, "User Magnetic Field...");
  ASSERT_TRUE(DialogIsOpen());
  Type(XUser, "0");
  Type(YUser, "z");
  Type(ZUser, "2*x");
  Click(TheUserODEOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(GraphicsTitle(), "User-3D-ODE");
  EXPR_X = 3, EXPR_Z = 5;
  // With x = 3 and z = 5 the component z gives 5 and 2*x gives 6. Different values also show that
  // the two texts did not change places.
  EXPECT_EQ(GetExpRealValue(gExpRealUser2), 5);
  EXPECT_EQ(GetExpRealValue(gExpRealUser3), 6);
  // Three openings leave one set of controls.
  for (int i = 0; i < 3; ++i) Choose(UserMagneticODE, "User Magnetic Field...");
  EXPECT_EQ(FormulaFieldsInWindow(), 3);
  EXPECT_EQ(Text(ZUser), "2*x");
}

TEST_F(UserODEDialogs, ThreeOpeningsLeaveOneSetOfControls) {
  ChooseCategory(kCmdODE3D_1stOrder);
  for (int i = 0; i < 3; ++i) Choose(User3D1stOrderODE, "User ODE (3D) 1storder...");
  EXPECT_EQ(FormulaFieldsInWindow(), 3);
  int buttons = 0;
  for (xWindowDecoration* d = XExpressionWindow->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    buttons += dynamic_cast<xButton*>(d) != nullptr;
  // OK, Create, Default and Cancel, one of each. After three openings any control that was not
  // removed would raise this to eight or more.
  EXPECT_EQ(buttons, 4);
  Click(TheUserODECancelButton);
  EXPECT_EQ(FormulaFieldsInWindow(), 0);
  EXPECT_EQ(XExpressionWindow->fxDecorations, nullptr);
  // Open and cancel again: nothing left, nothing freed twice.
  for (int i = 0; i < 3; ++i) {
    Choose(User3D1stOrderODE, "User ODE (3D) 1storder...");
    Click(TheUserODECancelButton);
  }
  EXPECT_EQ(XExpressionWindow->fxDecorations, nullptr);
}

// The lattice run ends on an Escape queued before Create.
TEST_F(UserODEDialogs, UserLatticeDefaultThenCreateRunsAndCancelKeepsTheObject) {
  ChooseCategory(kCmdODELatticeModels);
  Choose(kCmdLatticeModelsUserLatticeModel, "User Lattice Model...");
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_EQ(DialogTitle(), "Define User Lattice Forces");
  EXPECT_EQ(Label(XUser), "External Force :=  ");
  EXPECT_EQ(Label(YUser), "Internal Force :=  ");
  EXPECT_EQ(ZUser, nullptr);
  Click(TheUserODEDefaultButton);
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_EQ(Text(XUser), "0");
  EXPECT_EQ(Text(YUser), "-aa*sin(d)");
  EXPECT_EQ(NumberOfNodes, 128);
  EXPECT_EQ(PulseWidth, 0.125);
  EXPECT_EQ(LatticeBC, 2);
  EXPECT_EQ(LatticeDisplayType, 1);
  EXPECT_TRUE(LatticeParametersHaveChanged);

  // Must stand before the click. The run goes on inside the click handler, so the test gets no
  // chance to send a key once it has begun.
  QueueKey(GDK_Escape);
  Click(TheUserODECreateButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(GraphicsTitle(), "User Lattice Model");
  EXPECT_TRUE(AnObjectExists);
  // The Escape is looked at after a step has been made, so even a run told to stop at once counts
  // one.
  EXPECT_GE(StepCount, 1);
  EXPR_D = 0.5;
  EXPECT_DOUBLE_EQ(GetExpRealValue(gExpRealUser2), -AA * std::sin(0.5));

  // A bad internal force: the external one typed before it is kept.
  Choose(kCmdLatticeModelsUserLatticeModel, "User Lattice Model...");
  Type(XUser, "0.5*d");
  Type(YUser, "-aa*sin(");
  Click(TheUserODEOKButton);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(DialogIsOpen());
  // As in the ODE dialogs, the first field is stored before the second is tried. The second keeps
  // the text that Default installed.
  EXPECT_EQ(UserXString, Str255("0.5*d"));
  EXPECT_EQ(UserYString, Str255("-aa*sin(d)"));

  Click(TheUserODECancelButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(GraphicsTitle(), "Orlanvis...Ready!");
  // Here Cancel keeps the object, whereas the ODE, central force and wave form dialogs clear the
  // flag on Cancel.
  EXPECT_TRUE(AnObjectExists);
}

TEST_F(UserODEDialogs, CentralForceOKTitlesAndCancelClearsTheObject) {
  ChooseCategory(kCmdODECentralForce);
  ASSERT_EQ(TheCategory, CentralForceCategory);
  Choose(UserCentralForce, "User Central Force...");
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_EQ(DialogTitle(), "Define User Central Force");
  EXPECT_EQ(Label(XUser), "Force :=  ");
  EXPECT_EQ(Text(XUser), "-aa*r^2");
  EXPECT_EQ(ExpressionTE, XUser);
  EXPECT_EQ(YUser, nullptr);
  EXPECT_EQ(TheUserODECreateButton, nullptr);
  EXPECT_EQ(TheUserODEDefaultButton, nullptr);
  // Cancel stands above OK in the left column.
  const auto ok = Where(TheUserODEOKButton->fcdControlRef), cancel = Where(TheUserODECancelButton->fcdControlRef);
  EXPECT_EQ(ok.first, cancel.first);
  EXPECT_LT(cancel.second, ok.second);
  Type(XUser, "-1/r^");
  Click(TheUserODEOKButton);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(DialogIsOpen());
  Type(XUser, "-1/r^2");
  // OK in this dialog defines the force and draws no object, so the flag is compared with its
  // value before the click, whatever that was.
  const bool existed = AnObjectExists;
  Click(TheUserODEOKButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(XUser, nullptr);
  EXPECT_EQ(GraphicsTitle(), "User-Central Force");
  EXPECT_EQ(UserXString, Str255("-1/r^2"));
  EXPECT_EQ(AnObjectExists, existed);
  EXPR_R = 2;
  // At r = 2 the formula gives -1/4. The value also depends on the power being taken before the
  // division.
  EXPECT_EQ(GetExpRealValue(gExpRealUser1), -0.25);

  AnObjectExists = true;
  Choose(UserCentralForce, "User Central Force...");
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_EQ(Text(XUser), "-1/r^2");
  Click(TheUserODECancelButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(GraphicsTitle(), "Orlanvis...Ready!");
}

// The KdV initial-value problem prefixes its title; a long formula makes
// a title cut at 255 bytes rather than none.
TEST_F(UserODEDialogs, WaveFormOKTitlesByEquationAndStartsTheAnimation) {
  Choose(kCmdCategoryWaves, "Waves");
  ASSERT_EQ(TheCategory, WaveCategory);
  std::string longSum = "1";
  while (longSum.size() < 249) longSum += "+1";
  // The prefix has 40 characters and the long sum 249, 289 together, so the expected title keeps
  // 215 characters of the formula.
  const std::string prefix = "Solution of KDV IVP for Initial Value = ";
  struct Row {
    int id;
    const char* label;
    std::string formula, title;
  } rows[] = {
      {KdVUserInitialCondition, "User KDV Wave-Form...", "cos(x)^2/2", prefix + "cos(x)^2/2"},
      {kCmdWavesUserWaveForm, "User Wave Form...", "sin(aa*x-cc*t)", "sin(aa*x-cc*t)"},
      {KdVUserInitialCondition, "User KDV Wave-Form...", longSum, (prefix + longSum).substr(0, 255)},
  };
  for (const Row& r : rows) {
    Choose(r.id, r.label);
    ASSERT_TRUE(DialogIsOpen()) << r.label;
    EXPECT_EQ(DialogTitle(), "Define User Wave Form");
    EXPECT_EQ(Label(XUser), "u(x,t) :=  ");
    EXPECT_EQ(ExpressionTE, XUser);
    Type(XUser, r.formula);
    gFrames = 0;
    SetWaveFrameObserverForTesting(&CountFrame);
    // The animation runs inside the OK click and needs this key to end; the frame counter then
    // proves that at least one frame was shown before it did.
    QueueKey(GDK_Escape);
    Click(TheUserODEOKButton);
    // Removed before the checks, so the observer does not stay installed for later animations.
    SetWaveFrameObserverForTesting(nullptr);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_FALSE(DialogIsOpen()) << r.label;
    // The formula must be stored whole even where the title made from it is cut.
    EXPECT_EQ(UserXString, S(r.formula));
    EXPECT_EQ(GraphicsTitle(), r.title) << r.label;
    EXPECT_GE(gFrames, 1) << r.label;
  }
  AnObjectExists = true;
  Choose(kCmdWavesUserWaveForm, "User Wave Form...");
  ASSERT_TRUE(DialogIsOpen());
  Click(TheUserODECancelButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(GraphicsTitle(), "Orlanvis...Ready!");
}

}  // namespace

namespace {

// Texts that are no formula are told once each and leave the dialog open; a
// paste longer than a formula text is cut to 255 bytes.
TEST_F(UserODEDialogs, BadTextsAreToldAndALongPasteIsCut) {
  ChooseCategory(kCmdODE1D_1stOrder);
  Choose(User1D1stOrderODE, "User ODE (1D) 1storder...");
  // An empty text, a text with a letter outside ASCII that takes two bytes in UTF-8, and a call
  // with no closing bracket.
  const std::vector<std::string> bad{"", "x+\xc3\xa9", "sin(x"};
  for (const std::string& text : bad) {
    Messages().clear();
    Type(XUser, text);
    Click(TheUserODEOKButton);
    EXPECT_EQ(Messages().size(), 1u) << text;
    EXPECT_TRUE(DialogIsOpen()) << text;
  }
  Messages().clear();
  std::string sum = "x";
  while (sum.size() < 300) sum += "+x";
  Type(XUser, sum);
  Click(TheUserODEOKButton);
  // Cut after its 128th x, which still parses.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(DialogIsOpen());
  // The typed sum has 301 characters. The first 255 are 128 x and 127 plus signs, so the cut falls
  // right after an x; one character fewer would end in a plus sign and fail to parse.
  EXPECT_EQ(std::string(UserXString.View()), sum.substr(0, 255));
  EXPR_X = 1;
  // At x = 1 the sum equals its number of terms, which confirms the length of the compiled formula
  // and not just that of the stored text.
  EXPECT_EQ(GetExpRealValue(gExpRealUser1), 128);
}

}  // namespace
