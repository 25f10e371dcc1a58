// The shell's modal input windows.
#include "shell/InputWindows.h"

#include "toolbox/Str255.h"
#include "toolbox/ToolkitStart.h"

void xIWindow::SetDefaults() {
  xWindow::SetDefaults();
  SetFeatures(WindowFeature(OpensHidden) | WindowFeature(IsModal));
}

void xIWindow::Hide() {
  xWindow::Hide();
  AnInputWindowShows = false;
}

void xIWindow::Show() {
  xWindow::Show();
  AnInputWindowShows = true;
}

namespace {

// Pen black on white. The windows are made before the program's named colours
// are set up (the expression window even before the start values), so the
// colours are given by value.
// The window opens hidden; it is realised first so that its port keeps the
// pen and font given here.
void SetupInputWindowPort(xIWindow& window, std::int16_t textSize) {
  XRealizeWindow(window);
  window.XSetForeColor(kRGBBlack);
  window.XSetBackColor(kRGBWhite);
  window.XSetTextFontStr(Str255("Arial"));
  window.XSetTextSize(textSize);
}

void CreateNumberInputDialog() {
  XNumberInputDialogWindow = new xIWindow();
  XNumberInputDialogWindow->OpenInRect(Str255("Lattice Settings"), 30, 40, 580, 350);
  SetupInputWindowPort(*XNumberInputDialogWindow, 12);
}

}  // namespace

void InitializeNumberInputDialog(bool Clean) {
  if (Clean && XNumberInputDialogWindow != nullptr) {
    XNumberInputDialogWindow->Free();
    delete XNumberInputDialogWindow;
    XNumberInputDialogWindow = nullptr;
  }
  if (XNumberInputDialogWindow == nullptr && XToolkitIsStarted()) CreateNumberInputDialog();
}

void InitializeExpressionWindow() {
  // Made once; without a running toolkit (the formula language used on its
  // own) there is no window to make.
  XSetRect(ExpressionScreen, 20, 40, 580, 400);
  if (XExpressionWindow != nullptr || !XToolkitIsStarted()) return;
  XExpressionWindow = new xIWindow();
  XExpressionWindow->OpenInRect(Str255("Set Expressions"), ExpressionScreen.Left, ExpressionScreen.Top,
                                ExpressionScreen.Right, ExpressionScreen.Bottom);
  SetupInputWindowPort(*XExpressionWindow, 10);
}
