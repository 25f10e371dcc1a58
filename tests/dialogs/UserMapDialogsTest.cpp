// The dialogs of the user iteration maps ("User Defined x y Iteration",
// "User Defined Feigenbaum Iteration") and of the user conformal map, opened
// through the real menus under the virtual X server and pressed through
// their real buttons: OK leaves a cleared window with the map's title,
// Create draws, parameters may use earlier ones, a broken formula is told
// once, Default installs the example, Cancel restores the background, and
// repeated openings keep one set of controls alive.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogs/UserConformalMap.h"
#include "dialogs/UserIterationMap.h"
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

constexpr const char* kXYItem = "User Defined x y Iteration";
constexpr const char* kFeigenbaumItem = "User Defined Feigenbaum Iteration";
constexpr const char* kConformalItem = "User Defined Conformal Map...";

// The field is dereferenced unchecked, so a test first establishes that the dialog is open; Type
// and Click do check their pointer.
std::string Text(xStringInput* field) {
  Str255 text;
  field->GetContents(text);
  return text.ToStdString();
}
// Replaces the whole content of the field, where -1 tells GTK to measure the null-terminated text
// itself. A failed ASSERT here ends just this helper, not the calling test, which goes on to its
// next line.
void Type(xStringInput* field, const char* text) {
  ASSERT_NE(field, nullptr);
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), text, -1);
  gui::PumpEvents();
}
// Emits the button's own clicked signal, so the dialog's real handler runs. That handler may close
// or rebuild the dialog, so the control is not touched after the click and callers read the global
// pointers afresh afterwards.
void Click(xControlDecoration* control) {
  ASSERT_NE(control, nullptr);
  gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
  gui::PumpEvents();
}
// The null test comes first because the window's widget is read through the same pointer.
bool DialogShows() { return XExpressionWindow != nullptr && gtk_widget_get_visible(XExpressionWindow->fxWindowRef); }
std::string DialogTitle() { return gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)); }
std::string WindowTitle() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }
// Walks the window's linked list of decorations. Tests compare the result between openings of one
// dialog, so controls left behind by an earlier opening show up as a larger number.
int ControlCount(xWindow* w) {
  int n = 0;
  for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration) ++n;
  return n;
}
// Closed means that every global control pointer is null again, not merely that the window is
// hidden. UserParameterField(k) yields the address of a slot, hence the extra dereference; k runs
// from 0 to 8.
bool IterationDialogIsClosed() {
  if (XUserIteration != nullptr || YUserIteration != nullptr || TheUserIterationMapOKButton != nullptr ||
      TheUserIterationMapCreateButton != nullptr || TheUserIterationMapDefaultButton != nullptr ||
      TheUserIterationMapCancelButton != nullptr)
    return false;
  for (int k = 0; k < 9; ++k)
    if (*UserParameterField(k) != nullptr) return false;
  return true;
}
// Checks the same nine parameter slots as the iteration dialog, since both dialogs keep their
// parameter fields there. A field left over from one dialog therefore makes both checks fail.
bool ConformalDialogIsClosed() {
  if (ZUserConformal != nullptr || GetMM != nullptr || TheUserConformalMapOKButton != nullptr ||
      TheUserConformalMapCreateButton != nullptr || TheUserConformalMapDefaultButton != nullptr ||
      TheUserConformalMapCancelButton != nullptr)
    return false;
  for (int k = 0; k < 9; ++k)
    if (*UserParameterField(k) != nullptr) return false;
  return true;
}

class UserMapDialogs : public MenuChoiceTest {
 protected:
  // A Cancel button that is not null means the test ended with its dialog open. Cancel comes
  // before the reset to white because it puts the saved background back into force, which would
  // otherwise overwrite the reset. A skipped test bypasses this part, but the base class still
  // tears down.
  void TearDown() override {
    if (!IsSkipped()) {
      if (TheUserIterationMapCancelButton != nullptr) Click(TheUserIterationMapCancelButton);
      if (TheUserConformalMapCancelButton != nullptr) Click(TheUserConformalMapCancelButton);
      TheBackground = SavedBackground = WhiteBackground;
    }
    MenuChoiceTest::TearDown();
  }
  // The category is chosen first, then the item within it. A failed ASSERT returns from this
  // helper only, so tests that go on to use the dialog's controls depend on the opening having
  // worked.
  static void OpenXY() {
    Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
    Choose(kCmdFractalsUserDefinedXYIteration, kXYItem);
    ASSERT_NE(TheUserIterationMapOKButton, nullptr);
  }
  static void OpenConformal() {
    Choose(kCmdCategoryConformalMaps, "Conformal Maps");
    Choose(UserConformalMap, kConformalItem);
    ASSERT_NE(TheUserConformalMapOKButton, nullptr);
  }
  // Takes the pane's corner as its background, so the same count works on black and on white. A
  // cleared pane gives 0 whatever its colour, provided nothing is drawn over that corner.
  static long InkOn(const gui::Snapshot& pane) {
    const gui::Colour bg = CornerColour(pane);
    return pane.CountDifferent(bg, {0, 0, pane.Width(), pane.Height()});
  }
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  static bool StartsWithErrorMessage(const std::string& m) {
    return m.rfind("Error trying to read expression: ", 0) == 0;
  }
};

// ---- Iteration maps ----------------------------------------------------------

TEST_F(UserMapDialogs, XYIterationOpensWithItsFieldsAndOKLeavesACleanTitledWindow) {
  OpenXY();
  ASSERT_TRUE(DialogShows());
  EXPECT_EQ(DialogTitle(), "Define User Iteration Map");
  EXPECT_EQ(ExpressionTE, XUserIteration);
  // The fields must start with the formulas in force, not with blanks or the example.
  EXPECT_EQ(Text(XUserIteration), UserXString.ToStdString());
  EXPECT_EQ(Text(YUserIteration), UserYString.ToStdString());
  EXPECT_EQ(TheBackground, WhiteBackground);
  struct Place {
    xWindowDecoration* control;
    int left, top;
  };
  // Fields by their labels, buttons by themselves.
  for (const Place& p : {Place{XUserIteration->PreDisplay, 10, 10}, Place{YUserIteration->PreDisplay, 10, 90},
                         Place{AA_Str->PreDisplay, 15, 180}, Place{FF_Str->PreDisplay, 365, 230},
                         Place{II_Str->PreDisplay, 365, 280}, Place{TheUserIterationMapOKButton, 15, 320},
                         Place{TheUserIterationMapCreateButton, 140, 320},
                         Place{TheUserIterationMapDefaultButton, 265, 320},
                         Place{TheUserIterationMapCancelButton, 390, 320}}) {
    ASSERT_NE(p.control, nullptr);
    EXPECT_EQ(p.control->fdLeft, p.left);
    EXPECT_EQ(p.control->fdTop, p.top);
  }
  Click(TheUserIterationMapOKButton);
  // The streamed text is evaluated only when the expectation fails, that is when there is a first
  // message, so front() is not called on an empty list.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(IterationDialogIsClosed());
  EXPECT_EQ(ExpressionTE, nullptr);
  EXPECT_FALSE(DialogShows());
  EXPECT_EQ(TheFractal, kCmdFractalsUserDefinedXYIteration);
  EXPECT_EQ(WindowTitle(), "User-IterationMap");
  EXPECT_TRUE(AnObjectExists);
  // OK marks an object as existing yet draws nothing, so the title and flag change while the pane
  // stays uniform.
  EXPECT_EQ(InkOn(WindowPane()), 0);
}

TEST_F(UserMapDialogs, XYIterationCreateDrawsPoints) {
  OpenXY();
  Click(TheUserIterationMapCreateButton);
  EXPECT_TRUE(IterationDialogIsClosed());
  EXPECT_EQ(WindowTitle(), "User-IterationMap");
  EXPECT_GT(InkOn(BufferPane()), 50);
}

TEST_F(UserMapDialogs, AParameterMayUseAnEarlierOneAndABadOneKeepsTheDialog) {
  OpenXY();
  Type(AA_Str, "3");
  Type(BB_Str, "2*aa");
  Type(CC_Str, "bb+");
  Click(TheUserIterationMapOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(StartsWithErrorMessage(Messages().front())) << Messages().front();
  // The same dialog, still open with the texts as typed (one opened anew
  // would show the values in force, 1.3283 for aa).
  EXPECT_TRUE(DialogShows());
  EXPECT_EQ(Text(AA_Str), "3");
  EXPECT_EQ(Text(BB_Str), "2*aa");
  EXPECT_EQ(Text(CC_Str), "bb+");
  // Parameters are read in order and each value is stored at once: aa gives 3, then 2*aa gives 6,
  // before "bb+" fails. The failure does not roll back the ones already read.
  EXPECT_EQ(EXPR_BB, 6.0);
  EXPECT_EQ(BB_String.View(), "2*aa");
  // The broken text is stored too, so a parameter's string can be one that does not compile.
  EXPECT_EQ(CC_String.View(), "bb+");
  // Messages accumulate, so the first one must go before the second OK can be judged on its own.
  Messages().clear();
  Type(CC_Str, "bb+1");
  Click(TheUserIterationMapOKButton);
  for (const std::string& m : Messages()) ADD_FAILURE() << m;
  EXPECT_TRUE(IterationDialogIsClosed());
  // With the last text mended, the chain runs through: 3, then 2*3 = 6, then 6+1 = 7. Small whole
  // numbers are exact in floating point, so plain equality is sufficient.
  EXPECT_EQ(AA, 3.0);
  EXPECT_EQ(BB, 6.0);
  EXPECT_EQ(CC, 7.0);
}

// The dialog closes and opens anew, as a fresh opening lays it out: shown,
// titled, one set of controls, the formulas just typed in their fields, and
// on white again with the user's (black) background waiting for its close.
TEST_F(UserMapDialogs, ABrokenMapFormulaIsToldOnceAndTheDialogRebuilt) {
  struct Case {
    const char* x;
    const char* y;
  };
  // Each case breaks one formula with an unclosed parenthesis and leaves the other valid, so an
  // error in either field must lead to the same rebuild.
  for (const Case& c : {Case{"x*(y", "y"}, Case{"x", "sin(y"}}) {
    SCOPED_TRACE(c.x);
    Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
    // Set before the item is chosen, because opening the dialog saves the current background and
    // switches to white.
    TheBackground = BlackBackground;
    Choose(kCmdFractalsUserDefinedXYIteration, kXYItem);
    ASSERT_NE(TheUserIterationMapOKButton, nullptr);
    // Taken from a fresh opening as the yardstick for the rebuilt dialog further down.
    const int controls = ControlCount(XExpressionWindow);
    Type(XUserIteration, c.x);
    Type(YUserIteration, c.y);
    Click(TheUserIterationMapOKButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(StartsWithErrorMessage(Messages().front())) << Messages().front();
    Messages().clear();
    // The rebuild replaces the controls, so the pointers are read again from the globals.
    ASSERT_NE(XUserIteration, nullptr);
    EXPECT_TRUE(DialogShows());
    EXPECT_EQ(DialogTitle(), "Define User Iteration Map");
    EXPECT_EQ(ControlCount(XExpressionWindow), controls);
    EXPECT_EQ(ExpressionTE, XUserIteration);
    EXPECT_EQ(Text(XUserIteration), c.x);
    EXPECT_EQ(Text(YUserIteration), c.y);
    EXPECT_EQ(TheBackground, WhiteBackground) << "the dialog is not on white again";
    // If the rebuild saved the background a second time while the dialog was on white, black would
    // be lost here and the final OK would leave a white window.
    EXPECT_EQ(SavedBackground, BlackBackground);
    // A broken formula drops the current fractal back to the Henon map, so the unusable user map
    // is not the one in force. The successful OK below has to select the user map again.
    EXPECT_EQ(TheFractal, kCmdFractalsHenonMap);
    Type(XUserIteration, "y");
    Type(YUserIteration, "x*0.5");
    Click(TheUserIterationMapOKButton);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_TRUE(IterationDialogIsClosed());
    EXPECT_EQ(TheFractal, kCmdFractalsUserDefinedXYIteration);
    EXPECT_EQ(WindowTitle(), "User-IterationMap");
    EXPECT_EQ(UserYString.View(), "x*0.5");
    EXPECT_EQ(TheBackground, BlackBackground);
  }
}

TEST_F(UserMapDialogs, DefaultInstallsTheExampleOfEitherVariant) {
  OpenXY();
  // Puts in a formula that differs from the example, so the check after Default cannot pass on
  // text that was already there.
  Type(XUserIteration, "y");
  Click(TheUserIterationMapDefaultButton);
  ASSERT_NE(XUserIteration, nullptr);
  EXPECT_EQ(Text(XUserIteration), "x*cos(aa) - (y - exp(bb)*x*abs(x))*sin(aa)");
  EXPECT_EQ(Text(AA_Str), "1.3283");
  EXPECT_EQ(Text(EE_Str), "2000");
  EXPECT_EQ(Text(HH_Str), "1");
  EXPECT_EQ(BB1_String.View(), "-3");
  EXPECT_EQ(TResolution, 150);
  // Default discards the current object but leaves the user map selected.
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(TheFractal, kCmdFractalsUserDefinedXYIteration);
  Click(TheUserIterationMapCancelButton);

  Choose(kCmdFractalsUserDefinedFeigenbaumIteration, kFeigenbaumItem);
  ASSERT_NE(TheUserIterationMapDefaultButton, nullptr);
  EXPECT_EQ(DialogTitle(), "Define Feigenbaum User Iteration Map");
  // Both are forced to white so that the black found after Default can only have come from Default
  // itself. OK then brings that saved black into force.
  TheBackground = WhiteBackground;
  SavedBackground = WhiteBackground;
  Click(TheUserIterationMapDefaultButton);
  EXPECT_EQ(Text(XUserIteration), "aa");
  EXPECT_EQ(Text(GG_Str), "12");
  EXPECT_EQ(AA1_String.View(), "12.0");
  // The next drawing is black; the reopened dialog is white.
  EXPECT_EQ(SavedBackground, BlackBackground);
  EXPECT_EQ(TheBackground, WhiteBackground);
  Click(TheUserIterationMapOKButton);
  EXPECT_EQ(WindowTitle(), "User Feigenbaum Iteration Map");
  EXPECT_EQ(TheBackground, BlackBackground);
}

TEST_F(UserMapDialogs, IterationCancelRestoresTheBackgroundAndReadyTitle) {
  Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
  TheBackground = BlackBackground;
  Choose(kCmdFractalsUserDefinedXYIteration, kXYItem);
  EXPECT_EQ(TheBackground, WhiteBackground);
  Click(TheUserIterationMapCancelButton);
  EXPECT_TRUE(IterationDialogIsClosed());
  EXPECT_FALSE(DialogShows());
  EXPECT_EQ(TheBackground, SavedBackground);
  EXPECT_EQ(WindowTitle(), "Orlanvis...Ready!");
}

TEST_F(UserMapDialogs, ThreeOpeningsOfEachDialogLeaveOneSetOfControls) {
  OpenXY();
  const int iteration = ControlCount(XExpressionWindow);
  // The dialog from OpenXY is still open when the first pass chooses the item again, so that pass
  // opens over a live dialog; the later passes start from a closed one.
  for (int k = 0; k < 3; ++k) {
    Choose(kCmdFractalsUserDefinedXYIteration, kXYItem);
    EXPECT_EQ(ControlCount(XExpressionWindow), iteration);
    Click(TheUserIterationMapCancelButton);
    EXPECT_TRUE(IterationDialogIsClosed());
  }
  OpenConformal();
  const int conformal = ControlCount(XExpressionWindow);
  for (int k = 0; k < 3; ++k) {
    Choose(UserConformalMap, kConformalItem);
    EXPECT_EQ(ControlCount(XExpressionWindow), conformal);
    Click(TheUserConformalMapCancelButton);
    EXPECT_TRUE(ConformalDialogIsClosed());
  }
}

// ---- Conformal map -----------------------------------------------------------

TEST_F(UserMapDialogs, ConformalDefaultThenOKClearsAndCreateDraws) {
  OpenConformal();
  EXPECT_EQ(DialogTitle(), "Define User Conformal Map");
  EXPECT_EQ(ExpressionTE, ZUserConformal);
  EXPECT_EQ(TheUserConformalMapCancelButton->fdTop, 240);
  Type(ZUserConformal, "z^3");
  Click(TheUserConformalMapDefaultButton);
  ASSERT_NE(ZUserConformal, nullptr);
  EXPECT_EQ(Text(ZUserConformal), "((i*tan(i*z/2)+cc)/(1+conj(cc)*i*tan(i*z/2)))^aa");
  EXPECT_EQ(MM, 0.5);
  EXPECT_EQ(CC1_String.View(), "1/2");
  EXPECT_FALSE(AnObjectExists);
  Click(TheUserConformalMapOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(ConformalDialogIsClosed());
  EXPECT_EQ(WindowTitle(), "User-ConformalMap");
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(InkOn(WindowPane()), 0);

  // The category is still the conformal one from OpenConformal, so the item alone is enough.
  Choose(UserConformalMap, kConformalItem);
  Click(TheUserConformalMapCreateButton);
  EXPECT_TRUE(ConformalDialogIsClosed());
  EXPECT_EQ(WindowTitle(), "User-ConformalMap");
  EXPECT_GT(InkOn(BufferPane()), 200);
}

TEST_F(UserMapDialogs, ConformalParametersAreComplexAndABadMIsKept) {
  OpenConformal();
  // A known value, different from the one typed below, shows that the rejected 20000 never reaches
  // the variable.
  MM = 0.25;
  Type(CC_Str, "1/2");
  Type(DD_Str, "cc*i");
  Type(GetMM, "20000");
  Click(TheUserConformalMapOKButton);
  // Lists any surplus messages before the ASSERT, which would otherwise end the test without
  // showing them.
  for (std::size_t k = 1; k < Messages().size(); ++k) ADD_FAILURE() << Messages()[k];
  ASSERT_EQ(Messages().size(), 1u) << Messages().front();
  EXPECT_NE(Messages().front().find("range"), std::string::npos) << Messages().front();
  EXPECT_EQ(MM, 0.25);
  // A bad m keeps the dialog open, as a formula that does not compile.
  ASSERT_FALSE(ConformalDialogIsClosed());
  Messages().clear();
  Type(GetMM, "0.25");
  Click(TheUserConformalMapOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(ConformalDialogIsClosed());
  EXPECT_EQ(EXPC_CC, complex(0.5, 0.0));
  EXPECT_EQ(CCC, complex(0.5, 0.0));
  // Parameters are complex here: cc is 1/2, so cc*i is 0.5i, with real part 0 and imaginary part
  // 0.5.
  EXPECT_EQ(DDD, complex(0.0, 0.5));  // dd uses the cc just read
}

TEST_F(UserMapDialogs, ConformalOKOutsideItsCategoryStaysButCreateDraws) {
  OpenConformal();
  // Changed behind the open dialog. OK then neither closes it nor reports anything, while Create
  // works regardless of the category.
  TheCategory = FractalCategory;
  Click(TheUserConformalMapOKButton);
  EXPECT_TRUE(Messages().empty());
  EXPECT_NE(TheUserConformalMapOKButton, nullptr);
  EXPECT_TRUE(DialogShows());
  Click(TheUserConformalMapCreateButton);
  EXPECT_TRUE(ConformalDialogIsClosed());
  EXPECT_EQ(WindowTitle(), "User-ConformalMap");
  // The category is a global that the TearDown above does not reset, so it is put back by hand.
  TheCategory = ConformalMapCategory;
}

TEST_F(UserMapDialogs, ABrokenConformalFormulaRebuildsAndCancelRedrawsOnlyAnObject) {
  OpenConformal();
  Type(ZUserConformal, "z^(2");
  Click(TheUserConformalMapOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(StartsWithErrorMessage(Messages().front())) << Messages().front();
  Messages().clear();
  // As with the iteration maps, a broken formula falls back to a built-in map, and a later success
  // selects the user map again.
  EXPECT_EQ(TheConformalMap, SquaringMap);
  ASSERT_NE(ZUserConformal, nullptr);
  EXPECT_EQ(Text(ZUserConformal), "z^(2");
  Type(ZUserConformal, "z^2 + aa");
  Click(TheUserConformalMapCreateButton);
  EXPECT_EQ(TheConformalMap, UserConformalMap);
  EXPECT_GT(InkOn(BufferPane()), 200);

  // An object exists: Cancel redraws it; after Default (no object) it only clears.
  Choose(UserConformalMap, kConformalItem);
  // Set by hand so that Cancel takes its redrawing path whatever the opening did to the flag.
  AnObjectExists = true;
  Click(TheUserConformalMapCancelButton);
  EXPECT_EQ(WindowTitle(), "Orlanvis...Ready!");
  EXPECT_GT(InkOn(BufferPane()), 200);
  Choose(UserConformalMap, kConformalItem);
  // Default clears the object flag, so the Cancel that follows has nothing to redraw and must
  // leave the buffer empty, although a map was drawn there a moment ago.
  Click(TheUserConformalMapDefaultButton);
  Click(TheUserConformalMapCancelButton);
  EXPECT_TRUE(ConformalDialogIsClosed());
  EXPECT_EQ(InkOn(BufferPane()), 0);
}

}  // namespace
