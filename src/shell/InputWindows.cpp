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
  const bool wasHidden = !IsVisible();
  xWindow::Show();
  if (poGContext == nullptr) {
    AnInputWindowShows = true;
    return;
  }
  // Every dialog opens on a pen black on white: a dialog may have recoloured
  // the window while it showed (the user iteration map's OK gives it the
  // object's background), and the next one shown in it must not inherit
  // that. A Show while the window shows keeps the colours its dialog set.
  // The windows are made before the program's named colours are set up (the
  // expression window even before the start values), so the colours are
  // given by value.
  if (wasHidden || !itsPortIsSetUp) {
    XSetForeColor(kRGBBlack);
    XSetBackColor(kRGBWhite);
  }
  if (!itsPortIsSetUp) {
    XSetTextFontStr(Str255("Arial"));
    XSetTextSize(itsTextSize);
    itsPortIsSetUp = true;
  }
  AnInputWindowShows = true;
}

// The windows open hidden and stay unrealised until they are first shown: a
// realised window stands in the stacking order above the graphics window, and
// raising the graphics window would then queue a configure event in front of
// the keys that the abort polls look for at the head of the queue.

namespace {

void CreateNumberInputDialog() {
  XNumberInputDialogWindow = new xIWindow();
  XNumberInputDialogWindow->itsTextSize = 12;
  XNumberInputDialogWindow->OpenInRect(Str255("Lattice Settings"), 30, 40, 580, 350);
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
  XExpressionWindow->itsTextSize = 10;
  XExpressionWindow->OpenInRect(Str255("Set Expressions"), ExpressionScreen.Left, ExpressionScreen.Top,
                                ExpressionScreen.Right, ExpressionScreen.Bottom);
}
