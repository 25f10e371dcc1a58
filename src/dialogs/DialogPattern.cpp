// The steps that every number-input dialog shares.
#include "dialogs/DialogPattern.h"

#include "math/MyGlobals.h"
#include "render/ObjectDispatcher.h"
#include "shell/InputWindows.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Controls.h"

void OpenNumberInputDialog(const Str255& TheTitle) {
  InitializeNumberInputDialog(true);
  if (XNumberInputDialogWindow == nullptr) return;
  XNumberInputDialogWindow->SetTitle(TheTitle);
  XNumberInputDialogWindow->Show();
  XNumberInputDialogWindow->Select();
}

void ShowNumberInputDialogAgain() {
  if (XNumberInputDialogWindow == nullptr) return;
  XNumberInputDialogWindow->Show();
  XNumberInputDialogWindow->Select();
}

void CloseNumberInputDialog() {
  if (XNumberInputDialogWindow != nullptr) XNumberInputDialogWindow->Hide();
}

void GreyOutCreateWithoutObject(xControlDecoration* TheCreateButton) {
  if (TheCreateButton != nullptr && !AnObjectExists) TheCreateButton->MakeInactive();
}

void RedrawAfterCreate() {
  DrawSelectedObject();
  CopyScreenToUpdateBits();
}
