// The steps that every number-input dialog shares.
#include "dialogs/DialogPattern.h"

#include <algorithm>
#include <vector>

#include "math/MyGlobals.h"
#include "render/ObjectDispatcher.h"
#include "shell/InputWindows.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Controls.h"

namespace {

// Collects the routines that free dialogs' controls in one list, which is created at first use and
// never shortened. Opening a dialog runs the whole list, rebuilds the shared window, and only then
// titles and shows it. Showing again and closing work on that same global window and do nothing
// while it is null.
std::vector<void (*)()>& ControlFreers() {
  static std::vector<void (*)()> freers;
  return freers;
}

}  // namespace

// The search keeps an address from entering twice, so an opener can register at every opening.
void FreesNumberInputControls(void (*FreeControls)()) {
  std::vector<void (*)()>& freers = ControlFreers();
  if (std::find(freers.begin(), freers.end(), FreeControls) == freers.end()) freers.push_back(FreeControls);
}

void RebuildNumberInputDialog() {
  // A copy: a freer may name itself or another one while it runs.
  const std::vector<void (*)()> freers = ControlFreers();
  // Freers of closed dialogs run too, so each must accept controls already nil.
  for (void (*free)() : freers) free();
  InitializeNumberInputDialog(true);
}

void OpenNumberInputDialog(const Str255& TheTitle) {
  RebuildNumberInputDialog();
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
