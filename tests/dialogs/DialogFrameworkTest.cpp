// The dialog framework in the running program: the labelled fields with
// their placements and their reading, the rounding of shown values, the
// shared buttons, the formula check and the dialog pattern, shown with a
// small three-field dialog built from these parts.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "dialogs/DialogPattern.h"
#include "math/MyGlobals.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "support/GuiFixture.h"
#include "toolbox/Windows.h"

namespace {

// Texts the program tells the user, gathered by the sink that SetUp installs. Tests that compare
// the whole vector clear it before each case, so a leftover message would show up as a failure.
std::vector<std::string> gMessages;

// Builds the program's string type from a C string, for calls whose text is not a literal at the
// call site.
Str255 Bytes(const char* text) {
  Str255 s;
  s.SetBytes(text);
  return s;
}

// Gives every test an open, empty number-input window and a recorder for messages. The window
// pointer, the "shows" flag and the two size changers are program globals that outlive a test, so
// TearDown puts them back to a closed, neutral state.
class DialogFrameworkTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The base class may skip the test. Nothing has been opened then, and TearDown makes the same
    // check before it touches the dialog.
    if (IsSkipped()) return;
    gMessages.clear();
    SetTellUserSink([](const Str255& m) { gMessages.emplace_back(m.View()); });
    OpenNumberInputDialog("Test Dialog");
    ASSERT_NE(XNumberInputDialogWindow, nullptr);
  }
  void TearDown() override {
    if (IsSkipped()) return;
    SetTellUserSink(nullptr);
    // Frees whatever a test left in the window.
    InitializeNumberInputDialog(true);
    AnInputWindowShows = false;
    // Both changers feed the size of string fields. A test that stopped halfway would otherwise
    // leave its sizes to the next one.
    WidthChanger = HeightChanger = 0;
    gui::PumpEvents();
  }
  // Walks the window's linked list of decorations. Labels are entries of their own, so a real
  // field with a label on both sides counts as three and a button as one.
  static int ControlCount(xWindow* w) {
    int n = 0;
    for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration) ++n;
    return n;
  }
  // Replaces the whole text at once. No key event is sent, so key handlers play no part in tests
  // that fill fields this way.
  static void Type(xStringInput* input, const char* text) { input->SetContents(Bytes(text)); }
  static std::string Text(xStringInput* input) {
    Str255 s;
    input->GetContents(s);
    return std::string(s.View());
  }
  // The offsets of the input's selection (equal for a caret).
  static std::pair<int, int> Selection(xStringInput* input) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input->fsiTextEditRef));
    GtkTextIter a, b;
    gtk_text_buffer_get_selection_bounds(buffer, &a, &b);
    return {gtk_text_iter_get_offset(&a), gtk_text_iter_get_offset(&b)};
  }
  // Asks the toplevel for its focus widget, which GTK+ keeps even while the window is not the
  // active one. The answer therefore does not depend on a window manager activating the dialog.
  static bool HasFocus(xStringInput* input) {
    return gtk_window_get_focus(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)) == input->fsiTextEditRef;
  }
};

// The digit in the function names counts decimals, also for the SigFig pair: RoundTo4SigFig turns
// 1.23456 into 1.2346, which has five significant digits. Large values keep their integer part, as
// 123456.123456 becomes 123456.1235.
TEST(DialogRounding, FourAndFivePlacesWithTheIntegerPartApart) {
  struct Case {
    double (*round)(double);
    double x, expected;
  };
  const Case cases[] = {
      {RoundTo4, -1.23456, -1.2346},  {RoundTo4, 2.00004, 2.0},       {RoundTo5, 0.123456, 0.12346},
      {RoundTo4, 123456.123456, 123456.1235}, {RoundTo4SigFig, 1.23456, 1.2346}, {RoundTo5SigFig, -0.000004, 0.0},
      {RoundTo5, -7.0, -7.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.round(c.x), c.expected) << c.x;
  // Up to the 32-bit range the four places survive; a value beyond it is clamped.
  EXPECT_DOUBLE_EQ(RoundTo4(2000000000.25), 2000000000.25);
  // 5e9 is above 2147483647, the largest 32-bit integer. The check asks just that the value does
  // not come back unchanged and leaves the clamped result open.
  EXPECT_NE(RoundTo4(5e9), 5e9);
}

TEST_F(DialogFrameworkTest, OpeningRebuildsAnEmptyWindowThatShows) {
  auto* field = new myRealInput;
  field->SetStrings("a", "b");
  field->DoSetup(XNumberInputDialogWindow, 20, 40, 20, 5, 1.0);
  auto* button = new OKButton;
  button->Initialize(10, 200, 100, 20);
  // Four entries: the input, its two labels and the button.
  ASSERT_EQ(ControlCount(XNumberInputDialogWindow), 4);
  // The next dialog opens in a new window: the old controls are freed with
  // the old window (labels included, each once) and the new one is empty.
  xIWindow* before = XNumberInputDialogWindow;
  OpenNumberInputDialog("Second");
  gui::PumpEvents();
  ASSERT_NE(XNumberInputDialogWindow, nullptr);
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
  EXPECT_TRUE(AnInputWindowShows);
  EXPECT_EQ(XNumberInputDialogWindow->GetTitle(), Str255("Second"));
  (void)before;
  Rect r;
  XWindowGetContentRect(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef), r);
  EXPECT_EQ(r.Right - r.Left, 550);
  EXPECT_EQ(r.Bottom - r.Top, 310);
  CloseNumberInputDialog();
  EXPECT_FALSE(AnInputWindowShows);
}

// Pins the arithmetic of DoSetup, whose numbers after the window are left, top, offset of the
// input and offset of the label after it. Both offsets count from the left argument, not from each
// other: with 130, 20 and 30 the input starts at 150 and the trailing label at 240.
TEST_F(DialogFrameworkTest, FieldsArePlacedWithTheirLabels) {
  xWindow* w = XNumberInputDialogWindow;
  auto* real = new myRealInput;
  real->SetStrings("before", "after");
  real->DoSetup(w, 130, 100, 20, 30, 2.5);
  EXPECT_EQ(real->PreDisplay->fdLeft, 130);
  EXPECT_EQ(real->PreDisplay->fdTop, 100);
  EXPECT_EQ(real->fdLeft, 150);
  EXPECT_EQ(real->fdWidth, 80);
  EXPECT_EQ(real->fdHeight, 20);
  EXPECT_EQ(real->PostDisplay->fdLeft, 240);  // 130 + 80 + 30: the input's width added to TheLeft
  EXPECT_EQ(real->PostDisplay->fdTop, 100);
  EXPECT_EQ(Text(real), "2.5");
  EXPECT_EQ(std::string(gtk_label_get_text(GTK_LABEL(real->PreDisplay->fdsGtkLabel))), "before");
  EXPECT_EQ(std::string(gtk_label_get_text(GTK_LABEL(real->PostDisplay->fdsGtkLabel))), "after");

  auto* integer = new myIntegerInput;
  integer->SetStrings("", "n");
  integer->DoSetup(w, 10, 50, 0, 5, 241);
  EXPECT_EQ(integer->fdLeft, 10);
  EXPECT_EQ(integer->PostDisplay->fdLeft, 95);  // PostOffset right of the input
  EXPECT_EQ(Text(integer), "241");

  struct Size {
    int16_t widthChanger, heightChanger;
    int width, height;
  };
  // The changers are added to a base size of 400 x 75, so -250 and -40 give 150 x 35. They must be
  // set before DoSetup, which fixes the size.
  for (const Size s : {Size{0, 0, 400, 75}, Size{-250, -40, 150, 35}}) {
    WidthChanger = s.widthChanger;
    HeightChanger = s.heightChanger;
    auto* text = new myStringInput;
    text->SetStrings("t", "");
    text->DoSetup(w, 10, 150, 20, 5, "sin(u)");
    EXPECT_EQ(text->fdLeft, 30);
    EXPECT_EQ(text->fdWidth, s.width);
    EXPECT_EQ(text->fdHeight, s.height);
    // The trailing label is placed with a width of 80 whatever the box measures: 10 + 80 + 5 = 95
    // for the 400-wide and the 150-wide box alike.
    EXPECT_EQ(text->PostDisplay->fdLeft, 95);
    EXPECT_EQ(Text(text), "sin(u)");
    // Freed within the loop, so neither string field is part of the control count taken further
    // down.
    FreeDialogControl(text);
  }
  WidthChanger = HeightChanger = 0;

  auto* c = new ComplexConstantInput;
  c->SetString("C =");
  c->DoSetup(w, 300, 60, "1 + i");
  EXPECT_EQ(c->PreDisplay->fdLeft, 300);
  // This kind of field takes no offsets. Its input stands a fixed 26 to the right of its label,
  // 300 + 26.
  EXPECT_EQ(c->fdLeft, 326);
  EXPECT_EQ(c->fdWidth, 130);
  EXPECT_EQ(c->fdHeight, 25);
  EXPECT_EQ(Text(c), "1 + i");

  // Free takes the labels along: only the other fields stay in the window.
  const int all = ControlCount(w);
  FreeDialogControl(real);
  // FreeDialogControl takes the pointer by reference and nulls it, which is what makes a second
  // call on the same variable harmless.
  EXPECT_EQ(real, nullptr);
  EXPECT_EQ(ControlCount(w), all - 3);
  FreeDialogControl(c);
  // Two fewer than before, not three: the complex field has a label in front and none behind.
  EXPECT_EQ(ControlCount(w), all - 5);
  FreeDialogControl(c);  // already gone: nothing happens
  // Hide hides the labels with the input.
  integer->Hide();
  EXPECT_FALSE(integer->fdVisible);
  EXPECT_FALSE(integer->PostDisplay->fdVisible);
}

// Shows how GetNumber refuses input: it sets the error flag, tells the user once, and leaves the
// caller's variable as it was. The start values -99 and -1 are there to reveal a write on the
// refused path.
TEST_F(DialogFrameworkTest, NumberFieldsReadOrRefuseWithTheirMessages) {
  xWindow* w = XNumberInputDialogWindow;
  // No range is set here, and that decides the message: "abc" is reported as not a valid number in
  // this field, but as out of range in the narrowed one.
  auto* free = new myRealInput;
  free->SetStrings("x", "");
  free->DoSetup(w, 10, 40, 20, 5, 0.0);
  auto* narrowed = new myRealInput;
  narrowed->SetStrings("y", "");
  narrowed->DoSetup(w, 10, 80, 20, 5, 0.0);
  narrowed->SetValidRange(1, 10);
  auto* count = new myIntegerInput;
  count->SetStrings("n", "");
  count->DoSetup(w, 10, 120, 20, 5, 0);
  count->SetValidRange(1, 241);

  const std::string rangeMessage = "The real number must in the range between 1 and 10";
  const std::string countMessage = "The integer number must be in the range between 1 and 241.";
  struct RealCase {
    myRealInput* field;
    const char* text;
    bool error;
    double value;
    std::string message;
  };
  const RealCase realCases[] = {
      {free, "abc", true, -99, "This is not a valid real number"},
      {free, "-3.25", false, -3.25, ""},
      {narrowed, "abc", true, -99, rangeMessage},
      {narrowed, "20", true, -99, rangeMessage},
      {narrowed, "10", false, 10, ""},
  };
  for (const RealCase& c : realCases) {
    gMessages.clear();
    Type(c.field, c.text);
    double value = -99;
    bool error = false;
    c.field->GetNumber(value, error);
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(gMessages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.text;
    if (c.error) {
      // The refused field has the keyboard with its whole text selected.
      EXPECT_TRUE(HasFocus(c.field)) << c.text;
      EXPECT_EQ(Selection(c.field), std::make_pair(0, static_cast<int>(std::string(c.text).size()))) << c.text;
    }
  }

  // Integer fields accept decimals and round them, but the limits 1 to 241 apply to the unrounded
  // number. 240.6 passes and becomes 241, while 241.4 and 0.7 are refused although they would
  // round to 241 and 1.
  struct IntCase {
    const char* text;
    bool error;
    int32_t value;
  };
  // The range is tested before rounding.
  for (const IntCase c : {IntCase{"2.4", false, 2}, IntCase{"240.6", false, 241}, IntCase{"241.4", true, -1},
                          IntCase{"0.7", true, -1}}) {
    gMessages.clear();
    Type(count, c.text);
    int32_t value = -1;
    bool error = false;
    count->GetNumber(value, error);
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(gMessages.size(), c.error ? 1u : 0u) << c.text;
    // EXPECT_EQ above does not end the test, so an empty vector must be ruled out before its first
    // element is read.
    if (c.error && !gMessages.empty()) {
      EXPECT_EQ(gMessages[0], countMessage);
    }
  }
}

// ---- A small dialog built from the framework: three real fields A, B, C
// stored into three globals, with OK and Cancel.

double gA = 0, gB = 0, gC = 0;
// Null while the dialog is closed, since FreeTestDialog clears them. The tests use this to tell
// whether the dialog is still there.
myRealInput *gFieldA = nullptr, *gFieldB = nullptr, *gFieldC = nullptr;
OKButton* gOK = nullptr;
CancelButton* gCancel = nullptr;
// Counts the OK clicks that got through all three fields, standing in for the recomputation a real
// dialog would start.
int gRecomputed = 0;

// Shared by OK and Cancel. It frees the buttons too, including the one whose click is being
// handled.
void FreeTestDialog() {
  FreeDialogControl(gFieldA);
  FreeDialogControl(gFieldB);
  FreeDialogControl(gFieldC);
  FreeDialogControl(gOK);
  FreeDialogControl(gCancel);
}

// The dialog pattern for OK: read the fields in order and stop at the first refusal, returning
// true with the dialog still open. Globals read before the bad field keep their new values; there
// is no rollback. When all three are read it recomputes, frees the controls, closes the window and
// returns false.
bool TestDialogButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  bool error = false;
  gFieldA->GetNumber(gA, error);
  if (error) return true;
  gFieldB->GetNumber(gB, error);
  if (error) return true;
  gFieldC->GetNumber(gC, error);
  if (error) return true;
  ++gRecomputed;
  FreeTestDialog();
  CloseNumberInputDialog();
  return false;
}

class TestOKButton : public OKButton {
 public:
  // The call may free this very button, so nothing after it may use a member.
  void HandleClick() override { TestDialogButtonsHandleClick(); }
};
class TestCancelButton : public CancelButton {
 public:
  void HandleClick() override {
    ShowNumberInputDialogAgain();
    FreeTestDialog();
    CloseNumberInputDialog();
  }
  // Overridden to count and do nothing else, so that a press coming from DoKey can be told apart
  // from a click, which would close the dialog.
  void Press() override { ++presses; }
  int presses = 0;
};

// Shows the globals rounded to four places without changing them. OK later reads the text back, so
// an untouched field still stores its rounded value: 0.123456 is shown as 0.1235 and becomes
// 0.1235.
void OpenTestDialog() {
  OpenNumberInputDialog("Three Fields");
  // Takes the field pointer by reference, so the new control lands in the global that the button
  // handlers and FreeTestDialog use.
  auto make = [](myRealInput*& field, const char* label, int16_t top, double value) {
    field = new myRealInput;
    field->SetStrings(Bytes(label), "");
    field->DoSetup(XNumberInputDialogWindow, 20, top, 30, 5, RoundTo4(value));
    field->SetValidRange(-100, 100);
  };
  make(gFieldA, "A", 40, gA);
  make(gFieldB, "B", 80, gB);
  make(gFieldC, "C", 120, gC);
  gOK = new TestOKButton;
  gOK->Initialize(30, 260, 100, 20);
  gCancel = new TestCancelButton;
  gCancel->Initialize(200, 260, 100, 20);
}

// Emits the button's clicked signal directly, without pointer events, then lets the pending events
// run. The handler may have freed the button, so callers must not use the pointer afterwards.
void Click(xButton* button) {
  gtk_button_clicked(GTK_BUTTON(button->fcdControlRef));
  gui::PumpEvents();
}

// With A good, B bad and C good, OK stores A, stops at B and never reads C. Cancel afterwards
// closes the dialog but does not take back the 5 already stored in A.
TEST_F(DialogFrameworkTest, ABadFieldStopsReadingAndCancelKeepsWhatWasRead) {
  gA = 1;
  gB = 2;
  gC = 3;
  gRecomputed = 0;
  OpenTestDialog();
  EXPECT_EQ(Text(gFieldA), "1");
  Type(gFieldA, "5");
  Type(gFieldB, "oops");
  Type(gFieldC, "7");
  Click(gOK);
  EXPECT_EQ(gA, 5);
  EXPECT_EQ(gB, 2);
  EXPECT_EQ(gC, 3);
  EXPECT_EQ(gRecomputed, 0);
  // "oops" is not a number at all, yet the range message appears because all three fields have a
  // valid range.
  EXPECT_EQ(gMessages, std::vector<std::string>{"The real number must in the range between -100 and 100"});
  ASSERT_NE(gFieldB, nullptr);
  EXPECT_TRUE(HasFocus(gFieldB));
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(Text(gFieldC), "7");
  Click(gCancel);
  EXPECT_EQ(gA, 5);
  EXPECT_EQ(gB, 2);
  EXPECT_EQ(gC, 3);
  EXPECT_EQ(gFieldA, nullptr);
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
  EXPECT_FALSE(AnInputWindowShows);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
}

TEST_F(DialogFrameworkTest, OKStoresEveryFieldAndClosesTheDialog) {
  gA = 0.123456;
  gB = gC = 0;
  gRecomputed = 0;
  OpenTestDialog();
  EXPECT_EQ(Text(gFieldA), "0.1235");  // shown rounded, the global unchanged
  EXPECT_EQ(gA, 0.123456);
  Type(gFieldB, "-4");
  // Exponent notation is accepted as a real number: 1e1 is read as 10.
  Type(gFieldC, "1e1");
  Click(gOK);
  EXPECT_EQ(gA, 0.1235);
  EXPECT_EQ(gB, -4);
  EXPECT_EQ(gC, 10);
  EXPECT_EQ(gRecomputed, 1);
  EXPECT_TRUE(gMessages.empty());
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
  EXPECT_FALSE(AnInputWindowShows);
}

TEST_F(DialogFrameworkTest, NoKeyPressesAButton) {
  OpenTestDialog();
  gRecomputed = 0;
  // The global has the base type; the press counter exists only in the derived class.
  auto* cancel = static_cast<TestCancelButton*>(gCancel);
  EXPECT_TRUE(cancel->fdWantsEsc);
  // Both buttons carry the flags for their keys, yet the rest of the test shows that the flags
  // alone do not make a key typed into a field reach them.
  EXPECT_TRUE(gOK->fdWantsCR);
  // Return typed into a field is swallowed and presses no OK.
  GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
  // gdk_event_free drops a reference to the event's window, so the event needs one of its own.
  // Without it the text view's window would lose a reference it still needs.
  key->key.window = GDK_WINDOW(g_object_ref(gFieldA->fsiTextEditRef->window));
  key->key.keyval = GDK_Return;
  key->key.hardware_keycode = 36;
  gboolean handled = FALSE;
  // Emitted straight at the text view, past GTK+'s normal key dispatch. The handler's result comes
  // back in handled, and TRUE means that the key goes no further.
  g_signal_emit_by_name(gFieldA->fsiTextEditRef, "key-press-event", &key->key, &handled);
  gdk_event_free(key);
  gui::PumpEvents();
  EXPECT_TRUE(handled);
  EXPECT_EQ(gRecomputed, 0);
  EXPECT_NE(gFieldA, nullptr);
  // Escape reaches Cancel only through DoKey, which presses it; other keys do nothing.
  cancel->DoKey('x', 0);
  EXPECT_EQ(cancel->presses, 0);
  cancel->DoKey(27, 0);
  EXPECT_EQ(cancel->presses, 1);
  EXPECT_NE(gFieldA, nullptr);  // Press is not the click: the dialog stays
  Click(gCancel);
}

TEST_F(DialogFrameworkTest, SharedButtonsShowTheirLabelsInTheNumberInputWindow) {
  auto* ok = new OKButton;
  ok->Initialize(10, 10, 100, 20);
  auto* cancel = new CancelButton;
  cancel->Initialize(120, 10, 100, 20);
  auto* create = new CreateButton;
  create->Initialize(230, 10, 100, 20);
  // The element type is spelled out because three different button classes have no common type to
  // deduce.
  for (xButton* b : std::initializer_list<xButton*>{ok, cancel, create}) {
    EXPECT_EQ(b->fdWindow, XNumberInputDialogWindow);
    EXPECT_EQ(b->fdWidth, 100);
    EXPECT_EQ(b->fdHeight, 20);
  }
  EXPECT_TRUE(gtk_button_get_use_stock(GTK_BUTTON(ok->fcdControlRef)));
  // A stock button reports its stock id as its label, not the words the user sees.
  EXPECT_EQ(std::string(gtk_button_get_label(GTK_BUTTON(ok->fcdControlRef))), "gtk-ok");
  EXPECT_EQ(std::string(gtk_button_get_label(GTK_BUTTON(cancel->fcdControlRef))), "Cancel");
  EXPECT_EQ(std::string(gtk_button_get_label(GTK_BUTTON(create->fcdControlRef))), "Create");
  // Create greys out while no object exists.
  const bool had = AnObjectExists;
  AnObjectExists = false;
  GreyOutCreateWithoutObject(create);
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(create->fcdControlRef));
  // A program global, put back so that later tests find it as it was.
  AnObjectExists = had;
}

// CheckForWFF judges by the globals ErrPosition and ErrMessage and does not parse the field
// itself: the text lacks its closing bracket, yet the check passes while the position is -1. Any
// of the positions tried from 0 on is an error, which reports the message and puts the caret
// there.
TEST_F(DialogFrameworkTest, CheckForWFFReportsEveryPositionFromZeroOn) {
  auto* field = new myStringInput;
  field->SetStrings("f", "");
  field->DoSetup(XNumberInputDialogWindow, 10, 40, 20, 5, "sin(u + v");
  // A selection that neither setup nor an error report would produce, so that an untouched field
  // can be recognised.
  field->SetSelect(2, 5);
  const int16_t savedPosition = ErrPosition;
  const Str255 savedMessage = ErrMessage;

  ErrPosition = -1;
  ErrMessage = "stale";
  EXPECT_TRUE(CheckForWFF(field));
  EXPECT_TRUE(gMessages.empty());
  EXPECT_EQ(Selection(field), std::make_pair(2, 5));  // left alone

  struct Case {
    int16_t position;
    int caret;
  };
  // 0 is a genuine error position, not "no error". 200 lies beyond the nine characters of "sin(u +
  // v", so the caret stops at the end, offset 9.
  for (const Case c : {Case{0, 0}, Case{4, 4}, Case{200, 9}}) {
    gMessages.clear();
    ErrPosition = c.position;
    ErrMessage = "missing )";
    EXPECT_FALSE(CheckForWFF(field)) << c.position;
    EXPECT_EQ(gMessages, std::vector<std::string>{"Error trying to read expression: missing )"});
    EXPECT_EQ(Selection(field), std::make_pair(c.caret, c.caret)) << c.position;
  }
  ErrPosition = savedPosition;
  ErrMessage = savedMessage;
}

}  // namespace
