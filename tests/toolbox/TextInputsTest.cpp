// Text and number inputs in a real window: what GetNumber accepts and refuses
// with which message, the keyboard selection between inputs, Return swallowed,
// texts cut to 255 bytes.
#include "toolbox/TextInputs.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/GuiFixture.h"

namespace {

// The conversion reports failure through err. A text that does not convert marks the test as
// failed here, but the result is still returned and the test goes on.
Str255 MakeStr255Checked(const char* text) {
  OSErr err = noErr;
  Str255 result = MakeStr255(text, err);
  EXPECT_EQ(err, noErr);
  return result;
}

// Global because the sink is a plain function and cannot carry a pointer to the fixture. Tests
// that loop over cases clear it before each one, so that a count of 1 means one message for that
// case.
std::vector<std::string> gMessages;
// Copies the bytes into a string of its own, so the record does not depend on how long message
// lives.
void RecordMessage(const Str255& message) { gMessages.emplace_back(message.View()); }

// Gives each test an open window and sends alerts to gMessages. Without the sink a refused number
// would bring up a modal box and the test would wait for somebody to dismiss it.
class TextInputTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // A skip inside GuiTest::SetUp leaves only that function, so the fixture has to ask for itself
    // before it touches GTK+.
    if (IsSkipped()) return;
    gMessages.clear();
    SetTellUserSink(RecordMessage);
    // The numbers are left, top, right and bottom, so the content is 400 wide and 300 high. The
    // inputs of the tests are placed inside that.
    window_.OpenInRect(Str255("Inputs"), 100, 100, 500, 400);
    gui::PumpEvents();
  }
  // Googletest calls this after a skipped SetUp as well, so Free can meet a window that was never
  // opened.
  void TearDown() override {
    SetTellUserSink(nullptr);
    window_.Free();
    gui::PumpEvents();
  }
  // Reads the text view's buffer directly, as UTF-8, without passing through GetContents. Tests
  // can thus compare what the user sees with the Mac Roman text the input hands out.
  std::string BufferText(xStringInput& input) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input.fsiTextEditRef));
    GtkTextIter a, b;
    gtk_text_buffer_get_bounds(buffer, &a, &b);
    // GTK+ returns a newly allocated string, which is why it is copied and then freed. FALSE
    // leaves out text that is tagged invisible.
    gchar* text = gtk_text_buffer_get_text(buffer, &a, &b, FALSE);
    std::string result(text);
    g_free(text);
    return result;
  }
  // The two offsets count characters, not bytes. An accented letter that takes two bytes in the
  // buffer moves them by one.
  std::pair<int, int> Selection(xStringInput& input) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input.fsiTextEditRef));
    GtkTextIter a, b;
    gtk_text_buffer_get_selection_bounds(buffer, &a, &b);  // both at the cursor when nothing is selected
    return {gtk_text_iter_get_offset(&a), gtk_text_iter_get_offset(&b)};
  }
  xWindow window_;
};

// The lower default is one above the smallest int32_t, which makes the range symmetrical. The rows
// that keep the default bounds expect this text.
const char kIntegerRangeDefault[] = "The integer number must be in the range between -2147483647 and 2147483647.";

TEST_F(TextInputTest, IntegerInputAcceptsAndRefuses) {
  auto* input = new xIntegerInput;
  input->Setup(&window_, 10, 10, 120, 24);
  EXPECT_EQ(input->fiiMinValue, -2147483647);
  EXPECT_EQ(input->fiiMaxValue, 2147483647);
  EXPECT_EQ(input->fsiMaxLength, 25);
  // Leading blanks are taken ("  -7") but a trailing one is not ("5 "). 3000000000 does not fit
  // int32_t and must be refused, not wrapped to some number inside the range. 0.4 is refused for 1
  // to 10.
  const struct {
    const char* text;
    int32_t min, max;
    bool error;
    int32_t number;       // when accepted
    const char* message;  // when refused
  } cases[] = {
      {"12.5", -2147483647, 2147483647, false, 12, nullptr},  // ties to even
      {"13.5", -2147483647, 2147483647, false, 14, nullptr},
      {"  -7", -2147483647, 2147483647, false, -7, nullptr},
      {"1e3", -2147483647, 2147483647, false, 1000, nullptr},
      {"abc", -2147483647, 2147483647, true, 0, kIntegerRangeDefault},
      {"", -2147483647, 2147483647, true, 0, kIntegerRangeDefault},
      {"5 ", -2147483647, 2147483647, true, 0, kIntegerRangeDefault},
      {"3000000000", -2147483647, 2147483647, true, 0, kIntegerRangeDefault},
      {"11", 1, 10, true, 0, "The integer number must be in the range between 1 and 10."},
      {"0.4", 1, 10, true, 0, "The integer number must be in the range between 1 and 10."},
      {"10", 1, 10, false, 10, nullptr},
      {"1", 1, 10, false, 1, nullptr},
  };
  for (const auto& c : cases) {
    gMessages.clear();
    // The bounds are written straight into the fields that GetNumber judges by, so one input
    // serves all rows, and no row depends on the rules by which SetValidRange drops a range.
    input->fiiMinValue = c.min;
    input->fiiMaxValue = c.max;
    input->SetContents(MakeStr255Checked(c.text));
    // No row expects -99, so it shows whether GetNumber wrote to number.
    int32_t number = -99;
    // Starts as the opposite of the expected answer: a GetNumber that forgot to set the flag would
    // fail in every row, accepted or refused.
    bool error = !c.error;
    input->GetNumber(number, error);
    EXPECT_EQ(error, c.error) << c.text;
    if (c.error) {
      EXPECT_EQ(number, -99) << "value changed on error for " << c.text;
      // ASSERT instead of EXPECT, because the next check reads gMessages[0], which does not exist
      // when no message came.
      ASSERT_EQ(gMessages.size(), 1u) << c.text;
      EXPECT_EQ(gMessages[0], c.message);
      // A refusal also hands the keyboard to the input, so that the user can type the correction
      // at once.
      EXPECT_TRUE(input->fdWantsKey);
      // The byte size can stand for the character offset because all texts in the table are ASCII.
      // "abc" must give 0 to 3, and the empty text 0 to 0.
      EXPECT_EQ(Selection(*input), (std::pair<int, int>{0, static_cast<int>(std::string(c.text).size())}))
          << "the bad text is selected for correction";
    } else {
      EXPECT_EQ(number, c.number) << c.text;
      EXPECT_TRUE(gMessages.empty()) << c.text;
    }
  }
}

// A bound of -1e200 or 1e200 counts as no bound in the message. Both bounds set gives "between",
// only the upper one "less than", only the lower one "greater than", and neither gives the plain
// refusal.
TEST_F(TextInputTest, DoubleInputMessagesDependOnTheBounds) {
  auto* input = new xDoubleInput;
  input->Setup(&window_, 10, 10, 120, 24);
  EXPECT_EQ(input->fdiMinValue, -1e200);
  EXPECT_EQ(input->fdiMaxValue, 1e200);
  EXPECT_EQ(input->fsiMaxLength, 50);
  // The message follows from the bounds, not from the kind of mistake: "x" and "9" with the upper
  // bound 5 get the same words. 1e307 can be read as a double but lies beyond the default bound,
  // so it is refused too. A comma does not serve as a decimal point.
  const struct {
    const char* text;
    double min, max;
    bool error;
    double number;
    const char* message;
  } cases[] = {
      {"0.25", 0, 1, false, 0.25, nullptr},
      {"2", 0, 1, true, 0, "The real number must in the range between 0 and 1"},
      {"-1", 0.5, 2.75, true, 0, "The real number must in the range between 0.5 and 2.75"},
      {"x", -1e200, 5, true, 0, "The real number must be less than 5"},
      {"9", -1e200, 5, true, 0, "The real number must be less than 5"},
      {"-3", 3, 1e200, true, 0, "The real number must be greater than 3"},
      {"", -1e200, 1e200, true, 0, "This is not a valid real number"},
      {"1,5", -1e200, 1e200, true, 0, "This is not a valid real number"},
      {"1e307", -1e200, 1e200, true, 0, "This is not a valid real number"},
      {"-2.5e-3", -1e200, 1e200, false, -2.5e-3, nullptr},
  };
  for (const auto& c : cases) {
    gMessages.clear();
    input->fdiMinValue = c.min;
    input->fdiMaxValue = c.max;
    input->SetContents(MakeStr255Checked(c.text));
    double number = -99.0;
    bool error = !c.error;
    input->GetNumber(number, error);
    EXPECT_EQ(error, c.error) << c.text;
    if (c.error) {
      EXPECT_EQ(number, -99.0) << c.text;
      ASSERT_EQ(gMessages.size(), 1u) << c.text;
      EXPECT_EQ(gMessages[0], c.message);
    } else {
      // Exact comparison: the text must be read to the same double that the compiler makes of the
      // literal, also for -2.5e-3.
      EXPECT_EQ(number, c.number) << c.text;
      EXPECT_TRUE(gMessages.empty()) << c.text;
    }
  }
}

// The flag silences the message only. The error is still reported and the caller's number still
// stays as it was.
TEST_F(TextInputTest, NoAlertWhenTheFlagIsOff) {
  auto* input = new xDoubleInput;
  input->Setup(&window_, 10, 10, 120, 24);
  input->fdiDisplayAlertOnError = false;
  input->SetContents(Str255("nonsense"));
  double number = 1.0;
  // Starts as false, so the true expected below can only come from GetNumber.
  bool error = false;
  input->GetNumber(number, error);
  EXPECT_TRUE(error);
  EXPECT_EQ(number, 1.0);
  EXPECT_TRUE(gMessages.empty());
}

TEST_F(TextInputTest, RangesAndLengthsAreChecked) {
  auto* integer = new xIntegerInput;
  integer->Setup(&window_, 10, 10, 120, 24);
  // SetValidRange takes a range only when the lower bound is below the upper one. The two calls
  // after this one must therefore leave -5 to 5 standing.
  integer->SetValidRange(-5, 5);
  integer->SetValidRange(5, 5);
  integer->SetValidRange(6, 2);
  // The lower bound is the telling one: had 5 to 5 been stored, the upper bound would read 5 just
  // the same, but this one would no longer be -5.
  EXPECT_EQ(integer->fiiMinValue, -5);
  EXPECT_EQ(integer->fiiMaxValue, 5);
  // The dialogs' accepted range keeps a single number (a field held to one
  // value takes it alone) and still drops an empty range; the bounds read
  // back are those GetNumber judges by.
  integer->SetAcceptedRange(3, 3);
  EXPECT_EQ(integer->LowestAccepted(), 3);
  EXPECT_EQ(integer->HighestAccepted(), 3);
  integer->SetAcceptedRange(6, 2);
  // The reversed range 6 to 2 was dropped as a whole, so the lower bound is still the 3 of the
  // call before.
  EXPECT_EQ(integer->LowestAccepted(), 3);
  // With the range held at 3 to 3, the neighbours on both sides are refused, each with a message,
  // and 3 itself passes silently.
  for (auto [text, taken] : {std::pair{"3", true}, std::pair{"4", false}, std::pair{"2", false}}) {
    gMessages.clear();
    integer->SetContents(MakeStr255Checked(text));
    std::int32_t n = 0;
    bool error = false;
    integer->GetNumber(n, error);
    EXPECT_EQ(!error, taken) << text;
    EXPECT_EQ(gMessages.empty(), taken) << text;
  }
  auto* real = new xDoubleInput;
  real->Setup(&window_, 10, 50, 120, 24);
  real->SetValidRange(0.5, 0.5);
  // Equal bounds are ignored for real numbers as well, so the default is still in place.
  EXPECT_EQ(real->fdiMinValue, -1e200);
  real->SetValidRange(0.5, 1.5);
  EXPECT_EQ(real->fdiMinValue, 0.5);
  EXPECT_EQ(real->fdiMaxValue, 1.5);
  EXPECT_EQ(real->LowestAccepted(), 0.5);
  EXPECT_EQ(real->HighestAccepted(), 1.5);
  // The length is brought into 1 to 255, the most a Str255 can hold. Values outside go to the
  // nearer end: 0 and -3 become 1, 1000 becomes 255.
  const struct { int16_t asked, stored; } lengths[] = {{0, 1}, {1000, 255}, {-3, 1}, {40, 40}};
  for (const auto& l : lengths) {
    integer->SetMaxLength(l.asked);
    EXPECT_EQ(integer->fsiMaxLength, l.stored);
  }
}

TEST_F(TextInputTest, NumbersGoInAsText) {
  auto* integer = new xIntegerInput;
  integer->Setup(&window_, 10, 10, 120, 24);
  integer->SetContentsToNumber(-42);
  EXPECT_EQ(BufferText(*integer), "-42");
  auto* real = new xDoubleInput;
  real->Setup(&window_, 10, 50, 120, 24);
  real->SetContentsToNumber(3.14159265358979);
  // The text carries ten decimals, the last one rounded: 3.14159265358979 goes in as 3.1415926536.
  EXPECT_EQ(BufferText(*real), "3.1415926536");
  double back = 0;
  // Starts as true, so that a successful GetNumber has to clear it.
  bool error = true;
  real->GetNumber(back, error);
  EXPECT_FALSE(error);
  // What comes back is the number in the text, not the one put in: the digits beyond the tenth
  // decimal are gone after the round trip.
  EXPECT_DOUBLE_EQ(back, 3.1415926536);
}

TEST_F(TextInputTest, TextIsMacRomanOutsideAndCutTo255) {
  auto* input = new xStringInput;
  input->Setup(&window_, 10, 10, 200, 24);
  // Byte 0x8D is the c with cedilla in Mac Roman. In the buffer it becomes the two UTF-8 bytes C3
  // A7, and GetContents has to turn them into the single byte again.
  input->SetContents(Str255("Lima\x8D" "on 100%"));
  EXPECT_EQ(BufferText(*input), "Lima\xC3\xA7on 100%");
  Str255 text;
  input->GetContents(text);
  EXPECT_EQ(text, Str255("Lima\x8D" "on 100%"));

  // The user can type far more than 255 characters; the text is cut, never overrun.
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input->fsiTextEditRef));
  // 301 characters in 302 bytes, the last character taking two. The cut falls within the run of x,
  // so 255 of them must come back.
  const std::string typed = std::string(300, 'x') + "\xC3\xA7";
  gtk_text_buffer_set_text(buffer, typed.c_str(), -1);
  input->GetContents(text);
  EXPECT_EQ(text.Length(), 255u);
  EXPECT_EQ(text.View(), std::string(255, 'x'));
  // Characters that Mac Roman lacks come back as '?', accented ones as their byte.
  gtk_text_buffer_set_text(buffer, "\xC3\xA9\xE4\xB8\xAD", -1);
  // Two characters in five bytes: the accented e becomes byte 0x8E, and the Chinese character
  // becomes one '?', not one for each of its three bytes.
  input->GetContents(text);
  EXPECT_EQ(text, Str255("\x8E?"));

  // This input never had a Setup. GetContents must still write to its argument, as text holds the
  // two characters of the check before.
  xStringInput unset;
  unset.GetContents(text);
  EXPECT_TRUE(text.Empty());
}

TEST_F(TextInputTest, SelectionOffsetsPastTheEndStandForTheEnd) {
  auto* input = new xStringInput;
  input->Setup(&window_, 10, 10, 200, 24);
  input->SetContents(Str255("sin(u)*v"));
  // Offsets 4 to 5 of "sin(u)*v" select the single character u. The whole text has 8 characters,
  // so the end offset 300 below comes out as 8.
  input->SetSelect(4, 5);
  EXPECT_EQ(Selection(*input), (std::pair<int, int>{4, 5}));
  input->SetSelect(4, 300);
  EXPECT_EQ(Selection(*input), (std::pair<int, int>{4, 8}));
  input->SelectAll();
  EXPECT_EQ(Selection(*input), (std::pair<int, int>{0, 8}));
  input->SetSelect(2, 2);
  input->Clear();  // an empty selection deletes nothing
  EXPECT_EQ(BufferText(*input), "sin(u)*v");
  // Takes away "sin(", the four characters at offsets 0 to 3. The end offset is not part of the
  // selection.
  input->SetSelect(0, 4);
  input->Clear();
  EXPECT_EQ(BufferText(*input), "u)*v");
}

TEST_F(TextInputTest, KeyboardSelectionMovesBetweenInputs) {
  auto* a = new xStringInput;
  a->Setup(&window_, 10, 10, 200, 24);
  // A text without keyboard input is installed between a and b, so the step from a to b shows that
  // DoTab passes over it.
  auto* label = new xDisplayString;
  label->Setup(&window_, Str255("between"), 10, 40);
  auto* b = new xStringInput;
  b->Setup(&window_, 10, 70, 200, 24);
  auto* c = new xStringInput;
  c->Setup(&window_, 10, 110, 200, 24);
  // The last one set up holds the keyboard.
  EXPECT_FALSE(a->fdWantsKey);
  EXPECT_FALSE(b->fdWantsKey);
  EXPECT_TRUE(c->fdWantsKey);
  // The toolbox's own flag and GTK+'s focus are two records of the same thing. Both are checked,
  // since keys go where GTK+ has its focus.
  EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(window_.fxWindowRef)), c->fsiTextEditRef);

  c->DoTab();  // wraps round to the first input
  EXPECT_TRUE(a->fdWantsKey);
  EXPECT_FALSE(c->fdWantsKey);
  EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(window_.fxWindowRef)), a->fsiTextEditRef);
  a->DoTab();
  EXPECT_TRUE(b->fdWantsKey);
  EXPECT_FALSE(a->fdWantsKey);

  // Hiding the input with the keyboard passes it on.
  b->Hide();
  // b had the keyboard when it was hidden. It must give up its flag, and the next input in order,
  // c, takes over.
  EXPECT_FALSE(b->fdWantsKey);
  EXPECT_TRUE(c->fdWantsKey);
  c->DoTab();  // b is hidden: skipped
  EXPECT_TRUE(a->fdWantsKey);

  // Hilite takes the keyboard first.
  c->SetContents(Str255("abcdef"));
  // The keyboard is with a at this point, so Hilite has to take it away from there before it
  // selects "bc".
  c->Hilite(1, 3);
  EXPECT_TRUE(c->fdWantsKey);
  EXPECT_FALSE(a->fdWantsKey);
  EXPECT_EQ(Selection(*c), (std::pair<int, int>{1, 3}));
}

TEST_F(TextInputTest, ReturnIsSwallowedOtherKeysType) {
  auto* input = new xStringInput;
  input->Setup(&window_, 10, 10, 200, 24);
  // The key events below need the text view's own GDK window, so the toplevel is presented and
  // pending events are run first.
  gtk_window_present(GTK_WINDOW(window_.fxWindowRef));
  gui::PumpEvents();
  auto press = [&](guint keyval) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // gdk_event_free gives up a reference to the event's window. Without the extra reference taken
    // here, the text view would lose its own.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_text_view_get_window(GTK_TEXT_VIEW(input->fsiTextEditRef),
                                                                          GTK_TEXT_WINDOW_TEXT)));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // GTK+ looks up key bindings by the hardware keycode, so the keyval alone is not enough. The
    // first key that yields the symbol is used; if the keymap has none, the code stays 0.
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &keys, &count) && count > 0)
      event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    g_free(keys);
    const gunichar c = gdk_keyval_to_unicode(keyval);
    // Return and the keypad's Enter have no printable character and get an empty string. Both
    // strings are allocated because gdk_event_free frees them.
    if (c >= 32) {
      event->key.string = g_strdup_printf("%c", static_cast<char>(c));
      event->key.length = 1;
    } else {
      event->key.string = g_strdup("");
    }
    // The event goes straight to the widget, so the result does not depend on which window the X
    // server gives its keyboard focus.
    gboolean handled = gtk_widget_event(input->fsiTextEditRef, event);
    gdk_event_free(event);
    return handled;
  };
  input->SetContents(Str255("ab"));
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input->fsiTextEditRef));
  GtkTextIter end;
  gtk_text_buffer_get_end_iter(buffer, &end);
  // With the cursor at the end, the c typed below must make "abc". Anywhere else it would land
  // before or between the letters.
  gtk_text_buffer_place_cursor(buffer, &end);
  EXPECT_TRUE(press(GDK_Return));
  EXPECT_TRUE(press(GDK_KP_Enter));
  EXPECT_EQ(BufferText(*input), "ab") << "a line break went into the input";
  EXPECT_TRUE(press(GDK_c));
  EXPECT_EQ(BufferText(*input), "abc") << "ordinary typing must reach the text view";
}

TEST_F(TextInputTest, TheIBeamStaysInTheFieldNotOnTheWholeWindow) {
  // The frame has no GDK window of its own; a cursor set through it would land
  // on the window's and turn every control's pointer into an I-beam.
  auto* input = new xStringInput;
  input->Setup(&window_, 10, 10, 200, 24);
  gui::PumpEvents();
  EXPECT_EQ(input->fdCursor.fwWidgetRef, input->fsiFrame);
  // Null means that no cursor was set on the toplevel's GDK window itself.
  EXPECT_EQ(gdk_window_get_cursor(window_.fxWindowRef->window), nullptr);
}

// True when the field shows its first and last character.
bool ShowsItsTextWhole(xStringInput& input) {
  GtkTextView* view = GTK_TEXT_VIEW(input.fsiTextEditRef);
  GdkRectangle visible, first, last;
  // The visible rectangle and the locations of the iterators are both in buffer coordinates, so
  // they can be compared without conversion, even if the view is scrolled.
  gtk_text_view_get_visible_rect(view, &visible);
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(gtk_text_view_get_buffer(view), &start, &end);
  gtk_text_view_get_iter_location(view, &start, &first);
  // The end iterator stands after the last character, so its place also covers that character's
  // right edge.
  gtk_text_view_get_iter_location(view, &end, &last);
  for (const GdkRectangle& r : {first, last})
    if (r.x < visible.x || r.y < visible.y || r.x + r.width > visible.x + visible.width ||
        r.y + r.height > visible.y + visible.height)
      return false;
  return true;
}

// A one-line field grows wider for a longer value; a field with room for
// more lines wraps its text and grows taller; neither is ever lower than a
// line of its font, nor smaller than it was made for a short text.
TEST_F(TextInputTest, FieldsShowTheTextTheyAreGivenWhole) {
  // wider and taller are compared both ways: false means that the field must not grow in that
  // direction. The long formula has to wrap within its 200 pixels and only gain height, and a
  // height of 10 is too low for one line.
  struct Case {
    int width, height;
    const char* text;
    bool wider, taller;
  } const cases[] = {
      {80, 30, "1", false, false},
      {80, 30, "100.53096491", true, false},
      {80, 10, "2", false, true},
      {200, 45, "4 * x^2 + 4 * y^2 + 4 * z^2 + 16 * x*y*z - 1 + sin(u*v) * cos(u+v) * exp(-u*u)", false, true},
  };
  int top = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Number fields, and formula fields.
    xStringInput* input = c.height == 30 ? static_cast<xStringInput*>(new xDoubleInput) : new xStringInput;
    input->Setup(&window_, 10, static_cast<int16_t>(top), static_cast<int16_t>(c.width), static_cast<int16_t>(c.height));
    input->SetContents(MakeStr255Checked(c.text));
    // The frame gets its allocation when GTK+ lays out the window, which happens while events run.
    gui::PumpEvents();
    const GtkAllocation& a = input->fsiFrame->allocation;
    EXPECT_EQ(a.width > c.width, c.wider) << a.width;
    EXPECT_EQ(a.height > c.height, c.taller) << a.height;
    EXPECT_TRUE(ShowsItsTextWhole(*input));
    // Taken from the field's own rectangle, not from the height asked for, as a field can be
    // taller than its row in the table says.
    top = input->fdDrawRect.Bottom + 10;
  }
}

TEST_F(TextInputTest, InputsWithoutAWindowStayInert) {
  xWindow unopened;
  auto* input = new xIntegerInput;
  input->Setup(&unopened, 0, 0, 10, 10);
  // With no GTK+ window to hold it, no text view is made. The calls below must cope with the null
  // reference.
  EXPECT_EQ(input->fsiTextEditRef, nullptr);
  input->SetContents(Str255("5"));
  int32_t number = 3;
  bool error = false;
  input->GetNumber(number, error);  // empty text: refused
  EXPECT_TRUE(error);
  EXPECT_EQ(number, 3);
  // This input went into no open window, so the test deletes it itself. The inputs placed in
  // window_ are not deleted by their tests.
  delete input;
}

}  // namespace
