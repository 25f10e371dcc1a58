// Decorations and controls in real windows: placement, clicks that reach
// HandleClick through the GTK+ widgets, check boxes, radio groups, labels.
#include "toolbox/Controls.h"

#include <gtk/gtk.h>

#include <string>

#include "support/GuiFixture.h"
#include "toolbox/TextInputs.h"

namespace {

class ClickCountingButton : public xButton {
 public:
  int clicks = 0;
  void HandleClick() override { ++clicks; }
};

class ClickCountingOk : public xDefaultButton {
 public:
  int clicks = 0;
  void HandleClick() override { ++clicks; }
};

class ClickCountingCheckBox : public xCheckBox {
 public:
  int clicks = 0;
  void HandleClick() override { ++clicks; }
};

class CountingRadioGroup : public xRadioGroup {
 public:
  int changes = 0;
  void HandleChangeOfSelection() override { ++changes; }
};

class ControlsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    window_.OpenInRect(Str255("Controls"), 100, 100, 600, 400);  // 500 x 300
    gui::PumpEvents();
  }
  void TearDown() override {
    window_.Free();
    gui::PumpEvents();
  }
  int LineHeight() {
    FontInfo info;
    window_.XGetFontInfo(info);
    return info.Ascent + info.Descent + info.Leading;
  }
  xWindow window_;
};

TEST_F(ControlsTest, PlacementCountsNegativeValuesFromTheFarEdges) {
  const struct {
    int16_t left, top, width, height;
    Rect expected;  // top, left, bottom, right
  } cases[] = {
      {-100, 10, 80, 20, {10, 400, 30, 480}},
      {-100, 10, -10, 20, {10, 400, 30, 490}},
      {20, -50, 30, 40, {250, 20, 290, 50}},
      {20, -50, 30, -5, {250, 20, 295, 50}},
      {0, 0, 0, 0, {0, 0, 300, 500}},  // sizes below 1 reach to the edges
  };
  for (const auto& c : cases) {
    auto* d = new xWindowDecoration;
    d->Install(&window_, nullptr, c.left, c.top, c.width, c.height);
    EXPECT_EQ(d->fdDrawRect, c.expected) << "left " << c.left << " top " << c.top << " width " << c.width
                                         << " height " << c.height;
    EXPECT_EQ(d->fdClickRect, d->fdDrawRect);
    d->Free();
  }
  EXPECT_EQ(window_.fxDecorations, nullptr);
}

TEST_F(ControlsTest, PlacementFollowsTheWindowSize) {
  auto* d = new xWindowDecoration;
  d->Install(&window_, nullptr, -100, 0, -10, 20);
  window_.SetWindowSize(700, 300);
  gui::PumpEvents();
  window_.AdjustToNewSize();
  EXPECT_EQ(d->fdDrawRect, (Rect{0, 600, 20, 690}));
}

TEST_F(ControlsTest, ButtonClickReachesHandleClick) {
  auto* button = new ClickCountingButton;
  button->Setup(&window_, Str255("Apply"), 10, 10, 80, 24);
  ASSERT_NE(button->fcdControlRef, nullptr);
  EXPECT_EQ(window_.fxDecorations, button);
  gtk_button_clicked(GTK_BUTTON(button->fcdControlRef));
  EXPECT_EQ(button->clicks, 1);
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(button->fcdControlRef)), "Apply");

  // A pointer press and release over the shown button, through the X server.
  gui::PumpEvents();
  GtkWidget* widget = button->fcdControlRef;
  const int x = widget->allocation.x + widget->allocation.width / 2;
  const int y = widget->allocation.y + widget->allocation.height / 2;
  ASSERT_TRUE(gdk_test_simulate_button(window_.fxWindowRef->window, x, y, 1, GdkModifierType(0), GDK_BUTTON_PRESS));
  ASSERT_TRUE(gdk_test_simulate_button(window_.fxWindowRef->window, x, y, 1, GdkModifierType(0), GDK_BUTTON_RELEASE));
  gui::PumpEvents();
  EXPECT_EQ(button->clicks, 2);
}

TEST_F(ControlsTest, DefaultButtonIsTheStockOkAndActsOnlyThroughClicked) {
  auto* ok = new ClickCountingOk;
  ok->Setup(&window_, Str255("OK"), 400, 250, 80, 24);
  ASSERT_NE(ok->fcdControlRef, nullptr);
  EXPECT_TRUE(ok->fdWantsCR);
  EXPECT_TRUE(gtk_button_get_use_stock(GTK_BUTTON(ok->fcdControlRef)));
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(ok->fcdControlRef)), "gtk-ok");
  gtk_button_clicked(GTK_BUTTON(ok->fcdControlRef));
  EXPECT_EQ(ok->clicks, 1);
}

TEST_F(ControlsTest, TitlesAreMeasuredLineByLine) {
  auto* one = new xButton;
  one->Setup(&window_, Str255("Line"), 10, 10, 1, 1);
  auto* two = new xButton;
  two->Setup(&window_, Str255("Line\nLine"), 10, 50, 1, 1);
  ASSERT_GT(LineHeight(), 0);
  // At least the measured lines + 8, and never less than the toolkit's font
  // needs: the widget's title is shown whole.
  EXPECT_GE(one->fcdActualHeight, LineHeight() + 8);
  EXPECT_GE(two->fcdActualHeight, 2 * LineHeight() + 8);
  EXPECT_GT(two->fcdActualHeight, one->fcdActualHeight);
  EXPECT_EQ(two->fcdActualWidth, one->fcdActualWidth);
  EXPECT_GT(one->fcdActualWidth, 20);
  gui::PumpEvents();
  for (xButton* b : {one, two}) {
    GtkWidget* title = gtk_bin_get_child(GTK_BIN(b->fcdControlRef));
    GtkRequisition needs;
    gtk_widget_size_request(title, &needs);
    EXPECT_GE(title->allocation.height, needs.height) << gtk_label_get_text(GTK_LABEL(title));
    EXPECT_GE(title->allocation.width, needs.width) << gtk_label_get_text(GTK_LABEL(title));
  }
  // The draw rectangle grows to what the text needs.
  EXPECT_EQ(two->fdDrawRect.Bottom - two->fdDrawRect.Top, two->fcdActualHeight);
  EXPECT_EQ(two->fdDrawRect.Right - two->fdDrawRect.Left, two->fcdActualWidth);

  Str255 name("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12");
  StrList10 lines;
  int16_t count = 0, width = 0, height = 0;
  SubdivideName(name, lines, count, &window_, width, height);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(lines[1], Str255("1"));
  EXPECT_EQ(lines[10], Str255("10"));
  EXPECT_EQ(height, 10 * LineHeight());
  EXPECT_EQ(name[2], '\r') << "line feeds become carriage returns in the name";

  Str255 empty;
  SubdivideName(empty, lines, count, &window_, width, height);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

// The title of a widget at least as large, both ways, as it asks for.
void ExpectTitleWhole(GtkWidget* button) {
  GtkWidget* title = gtk_bin_get_child(GTK_BIN(button));
  ASSERT_NE(title, nullptr);
  GtkRequisition needs;
  gtk_widget_size_request(title, &needs);
  const char* text = GTK_IS_LABEL(title) ? gtk_label_get_text(GTK_LABEL(title)) : "?";
  EXPECT_GE(title->allocation.width, needs.width) << text;
  EXPECT_GE(title->allocation.height, needs.height) << text;
}

TEST_F(ControlsTest, RenamingGrowsTheButtonToItsNewTitle) {
  auto* button = new xButton;
  button->Setup(&window_, Str255("Go"), 10, 10, 1, 1);
  const int before = button->fdDrawRect.Right - button->fdDrawRect.Left;
  button->SetName(Str255("Go on with a much longer title"));
  EXPECT_GT(button->fdDrawRect.Right - button->fdDrawRect.Left, before + 50);
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(button->fcdControlRef)), "Go on with a much longer title");
  gui::PumpEvents();
  ExpectTitleWhole(button->fcdControlRef);

  // Made as wide as the old title needs and 20 high, renamed to a title a
  // little wider: neither a pixel of its width nor of its height short.
  auto* graph = new xButton;
  graph->Setup(&window_, Str255("Default"), 10, 100, 1, 20);
  const int16_t width = static_cast<int16_t>(graph->fdDrawRect.Right - graph->fdDrawRect.Left);
  graph->SetSize(width, 20);
  graph->SetName(Str255("DefaultGraph"));
  gui::PumpEvents();
  ExpectTitleWhole(graph->fcdControlRef);
}

// A window made hidden: not realised, so it has no font to measure titles
// with until it shows.
class HiddenWindow : public xWindow {
 public:
  void SetDefaults() override {
    xWindow::SetDefaults();
    fxFeatures |= WindowFeature(OpensHidden);
  }
};

// A control's size does not depend on whether its window could measure the
// title: the same button is as large in a window not yet shown as in a shown one.
TEST_F(ControlsTest, AButtonHasTheSameSizeBeforeAndAfterItsWindowShows) {
  HiddenWindow hidden;
  hidden.OpenInRect(Str255("Hidden"), 10, 10, 400, 300);
  auto* early = new xButton;
  early->Setup(&hidden, Str255("Step Forward"), 10, 10, 115, 20);
  auto* late = new xButton;
  late->Setup(&window_, Str255("Step Forward"), 10, 10, 115, 20);
  ASSERT_GT(LineHeight(), 0);
  EXPECT_EQ(early->fcdActualHeight, late->fcdActualHeight);
  EXPECT_EQ(early->fcdActualWidth, late->fcdActualWidth);
  gui::PumpEvents();
  ExpectTitleWhole(late->fcdControlRef);
  hidden.Free();
}

// The layout of a window's controls: a field moves right of the label that
// would reach under it, lines that would overlap move apart downwards with
// the label beside its field, the window grows to hold them and returns to
// its own size when they go. A control that overlaps nothing stays put.
TEST_F(ControlsTest, ControlsMoveApartWhereTheyWouldOverlapAndTheWindowHoldsThem) {
  auto* label = new xDisplayString;
  label->Setup(&window_, Str255("Eye Separation Multiplier ="), 10, 40);
  auto* field = new xButton;  // stands in for any control right of a label
  field->Setup(&window_, Str255("1"), 60, 38, 80, 20);
  EXPECT_EQ(field->fdPartRect.Left, 60);
  EXPECT_GE(field->fdDrawRect.Left, label->fdDrawRect.Right) << "the label runs under the control";
  EXPECT_EQ(label->fdDrawRect.Left, 10);
  EXPECT_EQ(label->fdDrawRect.Top, 40);

  // Three lines 15 apart, each higher than that.
  xButton* lines[3];
  for (int i = 0; i < 3; ++i) {
    lines[i] = new xButton;
    lines[i]->Setup(&window_, Str255("Line"), 10, static_cast<int16_t>(100 + 15 * i), 80, 20);
  }
  EXPECT_EQ(lines[0]->fdDrawRect.Top, 100);
  for (int i = 1; i < 3; ++i) EXPECT_GE(lines[i]->fdDrawRect.Top, lines[i - 1]->fdDrawRect.Bottom) << i;
  // A field pushed down by a button above it takes its label along, though
  // nothing above the label is in its way.
  auto* wide = new xButton;
  wide->Setup(&window_, Str255("Wide"), 250, 200, 150, 30);
  auto* caption = new xDisplayString;
  caption->Setup(&window_, Str255("x ="), 200, 220);
  auto* input = new xStringInput;
  input->Setup(&window_, 230, 215, 80, 20);
  EXPECT_GE(input->fdDrawRect.Top, wide->fdDrawRect.Bottom);
  EXPECT_GT(caption->fdDrawRect.Top, 220);
  EXPECT_EQ(caption->fdDrawRect.Top - 220, input->fdDrawRect.Top - input->fdPartRect.Top);

  // Untouched: a control far from the others.
  auto* alone = new xButton;
  alone->Setup(&window_, Str255("Alone"), 300, 10, 80, 30);
  EXPECT_EQ(alone->fdDrawRect.Left, 300);
  EXPECT_EQ(alone->fdDrawRect.Top, 10);

  // Lines reaching below the window grow it; freed, the window is its own size again.
  auto* low = new xButton;
  low->Setup(&window_, Str255("Low"), 10, 285, 80, 20);
  auto* lower = new xButton;
  lower->Setup(&window_, Str255("Lower"), 10, 290, 80, 20);
  gui::PumpEvents();
  gint w = 0, h = 0;
  gtk_widget_get_size_request(window_.fxWindowRef, &w, &h);
  EXPECT_EQ(w, 500);
  EXPECT_GE(h, lower->fdDrawRect.Bottom);
  lower->Free();
  low->Free();
  gtk_widget_get_size_request(window_.fxWindowRef, &w, &h);
  EXPECT_EQ(h, 300);
}

TEST_F(ControlsTest, WidgetStandsAtItsDrawRectangle) {
  auto* button = new xButton;
  button->Setup(&window_, Str255("Right"), -120, -40, 100, 30);
  gui::PumpEvents();
  EXPECT_EQ(button->fdDrawRect, (Rect{260, 380, 290, 480}));
  EXPECT_EQ(button->fcdControlRef->allocation.x, 380);
  EXPECT_EQ(button->fcdControlRef->allocation.y, 260);
  button->MoveDecorationTo(30, 40);
  gui::PumpEvents();
  EXPECT_EQ(button->fcdControlRef->allocation.x, 30);
  EXPECT_EQ(button->fcdControlRef->allocation.y, 40);
}

TEST_F(ControlsTest, CheckBoxStateAndClicks) {
  auto* box = new ClickCountingCheckBox;
  box->Setup(&window_, Str255("Show axes"), 10, 10);
  ASSERT_NE(box->fcdControlRef, nullptr);
  EXPECT_FALSE(box->Checked());
  box->Check();
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(box->clicks, 1);  // GTK+ emits "clicked" for a change made by Check
  box->Check();               // no change, no click
  EXPECT_EQ(box->clicks, 1);
  gtk_button_clicked(GTK_BUTTON(box->fcdControlRef));  // the user's click
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(box->clicks, 2);
  // Installed with the size its text needs.
  EXPECT_EQ(box->fdDrawRect.Right - box->fdDrawRect.Left, box->fcdActualWidth);
  EXPECT_EQ(box->fdDrawRect.Bottom - box->fdDrawRect.Top, box->fcdActualHeight);

  xCheckBox unset;
  EXPECT_FALSE(unset.Checked());
}

TEST_F(ControlsTest, InactiveTwiceActiveOnceLeavesItActive) {
  auto* button = new ClickCountingButton;
  button->Setup(&window_, Str255("Grey"), 10, 10, 80, 24);
  button->MakeInactive();
  button->MakeInactive();
  EXPECT_TRUE(button->fdGrayedOut);
  EXPECT_FALSE(button->fdWantsClick);
  EXPECT_FALSE(gtk_widget_is_sensitive(button->fcdControlRef));
  button->MakeActive();
  EXPECT_FALSE(button->fdGrayedOut);
  EXPECT_TRUE(button->fdWantsClick);
  EXPECT_TRUE(gtk_widget_is_sensitive(button->fcdControlRef)) << "the widget stays greyed";
  gtk_button_clicked(GTK_BUTTON(button->fcdControlRef));
  EXPECT_EQ(button->clicks, 1);
}

TEST_F(ControlsTest, HiddenControlStaysHiddenWhenTheWindowIsShownAgain) {
  auto* button = new xButton;
  button->Setup(&window_, Str255("Hide me"), 10, 10, 80, 24);
  button->Hide();
  EXPECT_FALSE(button->fdVisible);
  EXPECT_FALSE(gtk_widget_get_visible(button->fcdControlRef));
  window_.Hide();
  window_.Show();
  EXPECT_FALSE(gtk_widget_get_visible(button->fcdControlRef));
  button->Show();
  EXPECT_TRUE(gtk_widget_get_visible(button->fcdControlRef));
}

TEST_F(ControlsTest, RadioGroupSelectsByNumberOnly) {
  CountingRadioGroup group;
  group.Setup(&window_, Str255("Wireframe\nPatches\nPoints"), 20, 30);
  ASSERT_EQ(group.frgButtonCount, 3);
  EXPECT_EQ(group.SelectedButton(), 1);
  EXPECT_TRUE(group.frgButtons[1]->Checked());
  EXPECT_FALSE(group.frgButtons[2]->Checked());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(group.frgButtons[i]->frbNumberInGroup, i);
    EXPECT_EQ(group.frgButtons[i]->frbGroup, &group);
    EXPECT_EQ(group.frgButtons[i]->fdDrawRect.Left, 20);
    // Stacked a line height + 3 apart, and moved down as far as the buttons
    // would overlap: no click on one button's line reaches another.
    EXPECT_EQ(group.frgButtons[i]->fdPartRect.Top, 30 + (i - 1) * (LineHeight() + 3));
    if (i > 1) {
      EXPECT_GE(group.frgButtons[i]->fdDrawRect.Top, group.frgButtons[i - 1]->fdDrawRect.Bottom);
    }
  }
  EXPECT_EQ(group.frgButtons[1]->fdDrawRect.Top, 30);
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(group.frgButtons[2]->fcdControlRef)), "Patches");
  // All three share one GTK+ group.
  EXPECT_EQ(g_slist_length(gtk_radio_button_get_group(GTK_RADIO_BUTTON(group.frgButtons[3]->fcdControlRef))), 3u);

  for (int16_t n : {0, 1, 4, 11, -1}) group.Select(n);
  EXPECT_EQ(group.changes, 0);
  EXPECT_EQ(group.SelectedButton(), 1);

  group.Select(3);
  EXPECT_EQ(group.changes, 1);
  EXPECT_EQ(group.SelectedButton(), 3);
  EXPECT_TRUE(group.frgButtons[3]->Checked());
  EXPECT_FALSE(group.frgButtons[1]->Checked());

  // The user's click moves the GTK+ toggles only.
  gtk_button_clicked(GTK_BUTTON(group.frgButtons[2]->fcdControlRef));
  EXPECT_TRUE(group.frgButtons[2]->Checked());
  EXPECT_EQ(group.SelectedButton(), 3);
  EXPECT_EQ(group.changes, 1);

  group.Hide();
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(gtk_widget_get_visible(group.frgButtons[i]->fcdControlRef));
  group.Show();
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(gtk_widget_get_visible(group.frgButtons[i]->fcdControlRef));
}

TEST_F(ControlsTest, LabelsShowTheirTextInUtf8) {
  auto* label = new xDisplayString;
  label->Setup(&window_, Str255("Lima\x8D" "on: 5%"), 10, 200);
  ASSERT_NE(label->fdsGtkLabel, nullptr);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(label->fdsGtkLabel)), "Lima\xC3\xA7on: 5%");
  label->ChangeString(Str255("t = 0.5"));
  EXPECT_EQ(label->fdsText, Str255("t = 0.5"));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(label->fdsGtkLabel)), "t = 0.5");
}

// A backslash in a label's text is a line break; a text wider than the room
// right of the label wraps inside the window, which keeps its width.
TEST_F(ControlsTest, LabelsBreakAtBackslashesAndWrapInsideTheWindow) {
  auto* one = new xDisplayString;
  one->Setup(&window_, Str255("first"), 10, 10);
  auto* two = new xDisplayString;
  two->Setup(&window_, Str255("first\\second"), 100, 10);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(two->fdsGtkLabel)), "first\nsecond");
  EXPECT_EQ(two->fdsText, Str255("first\\second"));
  const int line = one->fdDrawRect.Bottom - one->fdDrawRect.Top;
  EXPECT_GE(two->fdDrawRect.Bottom - two->fdDrawRect.Top, 2 * line);
  two->ChangeString(Str255("a\\b\\c"));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(two->fdsGtkLabel)), "a\nb\nc");
  EXPECT_GE(two->fdDrawRect.Bottom - two->fdDrawRect.Top, 3 * line);

  auto* help = new xDisplayString;
  help->Setup(&window_,
              Str255("Clicking this button sets the coefficients of a polynomial and rotates to the next one, "
                     "then to the one after it."),
              250, 100);
  gui::PumpEvents();
  const GtkAllocation& a = help->fdsGtkLabel->allocation;
  EXPECT_EQ(a.x, 250);
  EXPECT_LE(a.x + a.width, 500);
  EXPECT_GE(a.height, 3 * line);
  GtkRequisition needs;
  gtk_widget_size_request(help->fdsGtkLabel, &needs);
  EXPECT_GE(a.height, needs.height);
  gint w = 0, h = 0;
  gtk_widget_get_size_request(window_.fxWindowRef, &w, &h);
  EXPECT_EQ(w, 500);
}

TEST_F(ControlsTest, ButtonTitlesAreUtf8ForGtkAndPlainTextStaysTheSame) {
  // Mac Roman c-cedilla and e-acute in a title: GTK+ must get UTF-8, or the
  // label shows garbage; a plain title goes through byte for byte.
  const struct {
    Str255 title;
    const char* shown;
  } cases[] = {
      {Str255("Lima\x8D" "on"), "Lima\xC3\xA7on"},
      {Str255("Caf\x8E 50%"), "Caf\xC3\xA9 50%"},
      {Str255("Apply %s"), "Apply %s"},
  };
  int16_t top = 10;
  for (const auto& c : cases) {
    auto* button = new xButton;
    button->Setup(&window_, c.title, 10, top, 120, 24);
    auto* box = new xCheckBox;
    box->Setup(&window_, c.title, 200, top);
    auto* radio = new xRadioButton;
    radio->RadioButtonSetup(&window_, nullptr, c.title, 350, top);
    top = static_cast<int16_t>(top + 30);
    ASSERT_NE(button->fcdControlRef, nullptr);
    ASSERT_NE(box->fcdControlRef, nullptr);
    ASSERT_NE(radio->fcdControlRef, nullptr);
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(button->fcdControlRef)), c.shown);
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(box->fcdControlRef)), c.shown);
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(radio->fcdControlRef)), c.shown);
    // Renaming converts the same way.
    auto* renamed = new xButton;
    renamed->Setup(&window_, Str255("Start"), 10, static_cast<int16_t>(top + 200), 120, 24);
    renamed->SetName(c.title);
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(renamed->fcdControlRef)), c.shown);
  }
}

TEST_F(ControlsTest, ControlsInAHiddenWindowAreNotCrushed) {
  // Before a window is realised it has no font to measure titles with; the
  // controls then take the widgets' own size instead of text width 0.
  HiddenWindow hidden;
  hidden.OpenInRect(Str255("Hidden"), 10, 10, 400, 300);
  ASSERT_EQ(hidden.GetGraphPortRef(), nullptr);
  auto* box = new xCheckBox;
  box->Setup(&hidden, Str255("Show the coordinate axes"), 10, 10);
  GtkRequisition natural;
  gtk_widget_set_size_request(box->fcdControlRef, -1, -1);
  gtk_widget_size_request(box->fcdControlRef, &natural);
  EXPECT_GE(box->fcdActualWidth, natural.width);
  EXPECT_GE(box->fcdActualHeight, natural.height);
  CountingRadioGroup group;
  group.Setup(&hidden, Str255("One\nTwo"), 10, 60);
  ASSERT_EQ(group.frgButtonCount, 2);
  EXPECT_GT(group.frgButtons[2]->fdDrawRect.Top, group.frgButtons[1]->fdDrawRect.Top + 10) << "buttons stacked on each other";
  hidden.Free();
}

TEST_F(ControlsTest, ControlsForAWindowWithoutGtkWindowStayInert) {
  xWindow unopened;
  auto* button = new ClickCountingButton;
  button->Setup(&unopened, Str255("Nothing"), 0, 0, 10, 10);
  EXPECT_EQ(button->fcdControlRef, nullptr);
  EXPECT_EQ(unopened.fxDecorations, nullptr);
  delete button;
  CountingRadioGroup group;
  group.Setup(&unopened, Str255("a\nb"), 0, 0);
  EXPECT_EQ(group.frgButtonCount, 0);
  group.Select(2);
  EXPECT_EQ(group.changes, 0);
}

}  // namespace
