// The Apple and Edit menus.
#include "shell/AppleAndEditMenus.h"

#include "formula/ExpBindings.h"
#include "math/MyMenuCmds.h"
#include "shell/DocumentationMenus.h"
#include "shell/InputWindows.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Windows.h"

void DoAppleMenu2(int32_t theItemCmdID) {
  if (theItemCmdID == kCmdAppleAboutOrlanvis) DisplayATOInPDFVersion("About.pdf");
}

void DoEditMenu2(int32_t theItemCmdID) {
  // The Edit commands work on the current formula input of a frontmost
  // input window only.
  if (dynamic_cast<xIWindow*>(FrontXWindow()) == nullptr || ExpressionTE == nullptr) return;
  switch (theItemCmdID) {
    case kCmdEditCut: ExpressionTE->Cut(); break;
    case kCmdEditCopy: ExpressionTE->Copy(); break;
    case kCmdEditPaste: ExpressionTE->Paste(); break;
    case kCmdEditClear: ExpressionTE->Clear(); break;
    default: break;  // Undo, Select All and Clear All do nothing
  }
}
