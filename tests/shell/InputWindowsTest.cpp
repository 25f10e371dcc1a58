// The number-input and expression windows: modal, hidden until shown, and the
// flag by which the menu update knows that one shows.
#include <gtest/gtest.h>

#include "dialogs/UserIterationMap.h"
#include "math/MyMenuCmds.h"
#include "shell/InputWindows.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

class InputWindows : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    // The windows are made once per process; a dialog opened by an earlier
    // test gives them its own title.
    madeHere_ = XExpressionWindow == nullptr && XNumberInputDialogWindow == nullptr;
    InitializeExpressionWindow();
    InitializeNumberInputDialog(false);
    ASSERT_NE(XExpressionWindow, nullptr);
    ASSERT_NE(XNumberInputDialogWindow, nullptr);
  }
  void TearDown() override {
    if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
    if (XNumberInputDialogWindow != nullptr) XNumberInputDialogWindow->Hide();
    gui::PumpEvents();
  }
  bool madeHere_ = false;
};

TEST_F(InputWindows, OpenHiddenModalWithTheirTitlesAndPlaces) {
  EXPECT_FALSE(XExpressionWindow->IsVisible());
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  EXPECT_FALSE(AnInputWindowShows);
  if (madeHere_) {
    EXPECT_EQ(XExpressionWindow->GetTitle(), Str255("Set Expressions"));
    EXPECT_EQ(XNumberInputDialogWindow->GetTitle(), Str255("Lattice Settings"));
  }
  EXPECT_EQ(ExpressionScreen.Top, 40);
  EXPECT_EQ(ExpressionScreen.Left, 20);
  EXPECT_EQ(ExpressionScreen.Bottom, 400);
  EXPECT_EQ(ExpressionScreen.Right, 580);
  for (xWindow* w : {static_cast<xWindow*>(XExpressionWindow), static_cast<xWindow*>(XNumberInputDialogWindow)}) {
    GtkWindow* gw = GTK_WINDOW(w->fxWindowRef);
    EXPECT_TRUE(gtk_window_get_modal(gw));
    EXPECT_FALSE(gtk_window_get_resizable(gw));
    EXPECT_FALSE(gtk_window_get_deletable(gw));
  }
  // Made at their own sizes; a dialog opened in them earlier may have grown
  // them to hold its controls, never shrunk them.
  const auto expectSize = [this](xWindow* window, int width, int height) {
    int w = 0, h = 0;
    gtk_widget_get_size_request(window->fxWindowRef, &w, &h);
    if (madeHere_) {
      EXPECT_EQ(w, width);
      EXPECT_EQ(h, height);
    } else {
      EXPECT_GE(w, width);
      EXPECT_GE(h, height);
    }
  };
  expectSize(XExpressionWindow, 560, 360);
  expectSize(XNumberInputDialogWindow, 550, 310);
  // Shown, the port draws black on white.
  XExpressionWindow->Show();
  gui::PumpEvents();
  RGBColor fore, back;
  XExpressionWindow->XGetForeAndBackColor(fore, back);
  EXPECT_EQ(fore, kRGBBlack);
  EXPECT_EQ(back, kRGBWhite);
}

TEST_F(InputWindows, ShowingSetsTheFlagAndAnyHideClearsIt) {
  XExpressionWindow->Show();
  gui::PumpEvents();
  EXPECT_TRUE(XExpressionWindow->IsVisible());
  EXPECT_TRUE(AnInputWindowShows);
  XExpressionWindow->Hide();
  EXPECT_FALSE(AnInputWindowShows);

  // One shows while the other is open; hiding one clears the flag although
  // the other still shows.
  XNumberInputDialogWindow->Show();
  XExpressionWindow->Show();
  EXPECT_TRUE(AnInputWindowShows);
  XExpressionWindow->Hide();
  EXPECT_FALSE(AnInputWindowShows);
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
}

TEST_F(InputWindows, CleanStartLeavesOneFreshNumberInputWindow) {
  auto countWindows = [] {
    int n = 0;
    for (xWindow* w = gFirstWindow; w != nullptr; w = w->fxNextWindow) ++n;
    return n;
  };
  const int before = countWindows();
  InitializeNumberInputDialog(true);
  InitializeNumberInputDialog(true);
  EXPECT_EQ(countWindows(), before);
  ASSERT_NE(XNumberInputDialogWindow, nullptr);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  // The expression window is made once.
  xIWindow* expression = XExpressionWindow;
  InitializeExpressionWindow();
  EXPECT_EQ(XExpressionWindow, expression);
  EXPECT_EQ(countWindows(), before);
}

// A dialog recolours the formula window while it shows (the user iteration
// map's OK gives it the colours of the object's background, black for the
// fractals); the next dialog shown in the window draws black on white all
// the same.
class InputWindowsAfterADialog : public MenuChoiceTest {
 protected:
  static void ChooseStopped(std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    ASSERT_TRUE(gtk_widget_is_sensitive(item)) << id;
    gui::QueueEscape();
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    gui::PumpEvents();
    gui::DropQueuedInput();
  }
};

TEST_F(InputWindowsAfterADialog, TheNextShowingDrawsBlackOnWhite) {
  ChooseStopped(kCmdCategoryFractalsAndChaos);
  for (std::int32_t map : {kCmdFractalsUserDefinedXYIteration, kCmdFractalsUserDefinedFeigenbaumIteration}) {
    ChooseStopped(map);
    ASSERT_NE(TheUserIterationMapCreateButton, nullptr) << map;
    ASSERT_TRUE(XExpressionWindow->IsVisible()) << map;
    gui::QueueEscape();
    gui::Click(TheUserIterationMapCreateButton);
    gui::DropQueuedInput();
    ASSERT_FALSE(XExpressionWindow->IsVisible()) << map << ": the map's dialog stayed open";
    // The window shown again, as the next formula dialog shows it.
    XExpressionWindow->Show();
    gui::PumpEvents();
    RGBColor fore, back;
    XExpressionWindow->XGetForeAndBackColor(fore, back);
    EXPECT_EQ(fore, kRGBBlack) << map;
    EXPECT_EQ(back, kRGBWhite) << map;
    XExpressionWindow->Hide();
    gui::PumpEvents();
  }
}

}  // namespace
