// Edit menu: Cut, Copy, Paste and Clear act on the current formula input of
// the front input window, and on nothing while another window is in front.
#include <gtk/gtk.h>

#include <string>

#include "formula/ExpBindings.h"
#include "math/MyMenuCmds.h"
#include "shell/AppleAndEditMenus.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Windows.h"

namespace {

std::string Contents(xStringInput& input) {
  Str255 text;
  input.GetContents(text);
  return text.ToStdString();
}

class EditMenu : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    InitializeExpressionWindow();
    input_ = new xStringInput;
    input_->Setup(XExpressionWindow, 20, 20, 200, 24);
    input_->SetContents("sin(u)*v");
    ExpressionTE = input_;
  }
  void TearDown() override {
    ExpressionTE = nullptr;
    if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
    gui::PumpEvents();
  }
  // The input window in front, as the window manager would make it.
  bool BringInputWindowToFront() {
    XExpressionWindow->Show();
    gtk_window_present(GTK_WINDOW(XExpressionWindow->fxWindowRef));
    for (int k = 0; k < 50 && FrontXWindow() != XExpressionWindow; ++k) {
      gui::PumpEvents();
      g_usleep(10000);
    }
    return FrontXWindow() == XExpressionWindow;
  }
  xStringInput* input_ = nullptr;
};

TEST_F(EditMenu, CommandsActOnTheFormulaOfTheFrontInputWindow) {
  // The input window hidden: nothing happens.
  input_->SetSelect(0, 3);
  DoEditMenu2(kCmdEditClear);
  EXPECT_EQ(Contents(*input_), "sin(u)*v");

  if (!BringInputWindowToFront()) GTEST_SKIP() << "the X server gives no window the focus";
  input_->SetSelect(0, 3);
  DoEditMenu2(kCmdEditCopy);
  EXPECT_EQ(Contents(*input_), "sin(u)*v");
  input_->SetSelect(8, 8);
  DoEditMenu2(kCmdEditPaste);
  gui::PumpEvents();
  EXPECT_EQ(Contents(*input_), "sin(u)*vsin");
  input_->SetSelect(0, 4);
  DoEditMenu2(kCmdEditCut);
  EXPECT_EQ(Contents(*input_), "u)*vsin");
  input_->SetSelect(0, 3);
  DoEditMenu2(kCmdEditClear);
  EXPECT_EQ(Contents(*input_), "vsin");
  // Undo, Select All and Clear All do nothing.
  for (int32_t id : {kCmdEditUndo, 408, 409}) DoEditMenu2(id);
  EXPECT_EQ(Contents(*input_), "vsin");
}

}  // namespace
