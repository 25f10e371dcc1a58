// Formula input controls in a real window: what GetExpression compiles, the
// message and caret of a compile error, the braid-word prefix, and the
// adorned input's layout and ownership of its labels.
#include "formula/FormulaInputs.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "support/GuiFixture.h"

namespace {

// Kept outside the fixture because the sink is a plain function without access to it; SetUp
// empties the list for each test.
std::vector<std::string> gMessages;
void RecordMessage(const Str255& message) { gMessages.emplace_back(message.View()); }

// Gives each test an open window, captured messages and a known category. The inputs are made with
// new and never deleted by the tests: the window frees its decorations when it is freed.
class FormulaInputTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it must be tested here before
    // any window is opened.
    if (IsSkipped()) return;
    gMessages.clear();
    SetTellUserSink(RecordMessage);
    InitializeExpressionEvaluation();
    savedCategory_ = TheCategory;
    savedSpaceCurve_ = TheSpaceCurve;
    // Any category but the space curves gives the ordinary error prefix; the tests that need
    // another one set it themselves, and TearDown restores the saved values.
    TheCategory = SurfaceCategory;
    window_.OpenInRect(Str255("Formulas"), 100, 100, 700, 400);
    gui::PumpEvents();
  }
  void TearDown() override {
    SetTellUserSink(nullptr);
    TheCategory = savedCategory_;
    TheSpaceCurve = savedSpaceCurve_;
    window_.Free();
    gui::PumpEvents();
  }
  // The caret's offset (the selection's start and end).
  static std::pair<int, int> Selection(xStringInput& input) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input.fsiTextEditRef));
    GtkTextIter a, b;
    gtk_text_buffer_get_selection_bounds(buffer, &a, &b);
    return {gtk_text_iter_get_offset(&a), gtk_text_iter_get_offset(&b)};
  }
  xComplexExpressionInput* NewInput(const char* text) {
    auto* input = new xComplexExpressionInput;
    input->Setup(&window_, 10, 10, 300, 24);
    OSErr err = noErr;
    input->SetContents(MakeStr255(text, err));
    return input;
  }
  xWindow window_;
  std::int16_t savedCategory_ = 0, savedSpaceCurve_ = 0;
};

TEST_F(FormulaInputTest, SetupTurnsTheAlertOn) {
  xComplexExpressionInput* input = NewInput("z");
  // GetExpression tells the user of an error only while this flag is on, and the message tests
  // below rely on Setup having set it.
  EXPECT_TRUE(input->DisplayAlertOnError);
}

TEST_F(FormulaInputTest, AValidTextCompilesToAComplexTree) {
  xComplexExpressionInput* input = NewInput("1+2*i");
  ExpTree tree;
  // Starts as the opposite of the expected result, so a call that never sets the flag is noticed.
  bool err = true;
  input->GetExpression(tree, err);
  EXPECT_FALSE(err);
  EXPECT_TRUE(gMessages.empty());
  ASSERT_NE(tree.EtRootNodePtr, nullptr);
  EXPECT_EQ(tree.EtType, eExpTypeComplex);
  complex value{};
  ASSERT_TRUE(ExpTreeCalcComplex(tree, value));
  EXPECT_DOUBLE_EQ(value.Re, 1.0);
  EXPECT_DOUBLE_EQ(value.Im, 2.0);
  ExpTreeDone(tree);
}

TEST_F(FormulaInputTest, ACompileErrorIsToldOnceWithTheCaretOnIt) {
  xComplexExpressionInput* input = NewInput("sin(");
  ExpTree tree;
  bool err = false;
  input->GetExpression(tree, err);
  EXPECT_TRUE(err);
  EXPECT_EQ(tree.EtRootNodePtr, nullptr) << "the returned tree is empty";
  ASSERT_EQ(gMessages.size(), 1u);
  EXPECT_EQ(gMessages[0], "Error parsing complex expression: unexpected end of expression");
  // The text has four characters and the error lies at its end, so the caret stands at offset 4
  // with nothing selected.
  EXPECT_EQ(Selection(*input), (std::pair<int, int>{4, 4}));
  ExpTreeDone(tree);
}

TEST_F(FormulaInputTest, WithoutTheAlertTheErrorIsOnlyReturned) {
  xComplexExpressionInput* input = NewInput("2*(z");
  input->DisplayAlertOnError = false;
  // Selects the first character beforehand, so that a caret moved to the error would show.
  input->SetSelect(0, 1);
  ExpTree tree;
  bool err = false;
  input->GetExpression(tree, err);
  EXPECT_TRUE(err);
  EXPECT_TRUE(gMessages.empty());
  EXPECT_EQ(Selection(*input), (std::pair<int, int>{0, 1})) << "the selection is left alone";
  ExpTreeDone(tree);
}

TEST_F(FormulaInputTest, ThePrefixNamesBraidWordsOnlyForTheBraidCurve) {
  // The braid prefix needs both the category and the curve to match; the second and third rows
  // change one of them at a time.
  struct Case {
    std::int16_t category, spaceCurve;
    const char* prefix;
  } cases[] = {
      {SpaceCurveCategory, Braids, "Not a braid word: "},
      {SpaceCurveCategory, Braids + 1, "Error parsing complex expression: "},
      {SurfaceCategory, Braids, "Error parsing complex expression: "},
  };
  for (const Case& c : cases) {
    TheCategory = c.category;
    TheSpaceCurve = c.spaceCurve;
    // Emptied for each case, so the size check below counts only this case's message.
    gMessages.clear();
    xComplexExpressionInput* input = NewInput("foo");
    ExpTree tree;
    bool err = false;
    input->GetExpression(tree, err);
    EXPECT_TRUE(err);
    ASSERT_EQ(gMessages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the message begins with the prefix.
    EXPECT_EQ(gMessages[0].rfind(c.prefix, 0), 0u) << gMessages[0];
    EXPECT_GT(gMessages[0].size(), std::string(c.prefix).size()) << "the compiler's message follows";
    ExpTreeDone(tree);
  }
}

TEST_F(FormulaInputTest, TheAdornedInputPlacesItsLabelsAroundIt) {
  auto* input = new MyComplexExpressionInputPrePostAdorned;
  input->SetStrings(Str255("aa = "), Str255("(complex)"));
  // The input starts 30 to the right of the pre label, at 10 + 30 = 40. The post label stands 50
  // beyond the input's right edge, at 40 + 400 + 50 = 490, level with the pre label.
  input->DoSetup(&window_, 10, 50, 30, 400, 0, -50, Str255("1+i"));
  // The input sits where a plain input set up at (40, 45), 400 x 25 sits.
  auto* plain = new xStringInput;
  // The top is compared with that of a plain input, not with the number 45, so the check also
  // holds if Setup shifts the position it is given.
  plain->Setup(&window_, 40, 45, 400, 25);
  EXPECT_EQ(input->fdLeft, 40);
  EXPECT_EQ(input->fdTop, plain->fdTop);
  EXPECT_EQ(input->fdWidth, 400);
  EXPECT_EQ(input->fdHeight, 25);
  ASSERT_NE(input->PreDisplay, nullptr);
  ASSERT_NE(input->PostDisplay, nullptr);
  EXPECT_EQ(input->PreDisplay->fdLeft, 10);
  EXPECT_EQ(input->PreDisplay->fdTop, 50);
  EXPECT_EQ(input->PostDisplay->fdLeft, 490);
  EXPECT_EQ(input->PostDisplay->fdTop, 50);
  EXPECT_EQ(input->PreDisplay->fdsText, Str255("aa = "));
  EXPECT_EQ(input->PostDisplay->fdsText, Str255("(complex)"));
  Str255 contents;
  input->GetContents(contents);
  EXPECT_EQ(contents, Str255("1+i"));

  // The labels are separate decorations of the window, so hiding the input has to be passed on to
  // both of them.
  input->Hide();
  EXPECT_FALSE(input->fdVisible);
  EXPECT_FALSE(input->PreDisplay->fdVisible);
  EXPECT_FALSE(input->PostDisplay->fdVisible);
}

int DecorationCount(const xWindow& w) {
  int n = 0;
  for (xWindowDecoration* d = w.fxDecorations; d != nullptr; d = d->fdNextDecoration) ++n;
  return n;
}

TEST_F(FormulaInputTest, FreeingTheAdornedInputRemovesItsLabels) {
  const int before = DecorationCount(window_);
  auto* input = new MyComplexExpressionInputPrePostAdorned;
  input->SetStrings(Str255("bb = "), Str255(""));
  input->DoSetup(&window_, 10, 50, 30, 400, 0, -50, Str255("0"));
  // The three new decorations are the input and its two labels. The Free below must take all of
  // them out of the window's list, not just the input.
  EXPECT_EQ(DecorationCount(window_), before + 3);
  input->Free();
  EXPECT_EQ(DecorationCount(window_), before);
}

// The window frees its decorations in order, the pre label first: the input
// must not free that label a second time (the sanitizer build reports it).
TEST_F(FormulaInputTest, AClosingWindowFreesEachLabelOnce) {
  // This window is on the heap and apart from the fixture's, so the test can close it itself.
  // DoClose frees the decorations but not the window object, which is still read afterwards and
  // then deleted here.
  xWindow* w = new xWindow;
  w->OpenInRect(Str255("Closing"), 100, 100, 700, 300);
  auto* input = new MyComplexExpressionInputPrePostAdorned;
  input->SetStrings(Str255("cc = "), Str255("after"));
  input->DoSetup(w, 10, 50, 30, 400, 0, -50, Str255("0"));
  w->DoClose();
  EXPECT_EQ(w->fxDecorations, nullptr);
  delete w;
  // Lets GTK handle the events left over from closing while the test is still running.
  gui::PumpEvents();
}

}  // namespace
