// Steps shared by the formula dialogs of user-defined objects.
#include "dialogs/FormulaDialogHelpers.h"

#include <iterator>
#include <vector>

#include "dialogs/DialogButtons.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Windows.h"

// Compiles typed formulas, tests them for usable values and installs example parameters for
// dialogs that share the expression window. A dialog first compiles a field into a tree and its
// text, then passes both to the value check; false from either step means it should not go on.
// Compile errors travel through the globals ErrPosition and ErrMessage, so the field is checked
// before another compile can replace them.
void SelectAndShowExpressionWindow() {
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->Show();
}

void TitleTheGraphicsWindow(const Str255& title) {
  GraphicsWindowTitle = title;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(title);
}

bool CompileRealField(xStringInput* field, ExpTree& tree, Str255& text) {
  // Cleared first, so a missing field compiles as empty text, not as the caller's old text.
  text.Clear();
  if (field != nullptr) field->GetContents(text);
  CreateRealExpTreeFromString(tree, text.View(), ErrPosition, ErrMessage);
  return CheckForWFF(field);
}

bool CompileComplexField(xStringInput* field, ExpTree& tree, Str255& text) {
  text.Clear();
  if (field != nullptr) field->GetContents(text);
  CreateComplexExpTreeFromString(tree, text.View(), ErrPosition, ErrMessage);
  return CheckForWFF(field);
}

namespace {

Str255 TextOf(const char* text) {
  OSErr err = 0;
  return MakeStr255(text, err);
}

}  // namespace

void SetExampleTexts(std::initializer_list<ExampleParameter> parameters) {
  // With a null value the text pointer is not followed, so it may be null too.
  for (const ExampleParameter& p : parameters)
    if (p.value != nullptr) *p.text = TextOf(p.value);
  AdjustParametersToExpressions();
  for (const ExampleParameter& p : parameters) {
    if (p.from != nullptr) *p.start = TextOf(p.from);
    if (p.to != nullptr) *p.end = TextOf(p.to);
  }
  AdjustMorphingParametersToTheirExpressions();
}

// The tree must come from this same text: only the tree is sampled, the text is merely quoted in
// the message.
bool CheckFormulaGivesAValue(xStringInput* field, const ExpTree& tree, const Str255& text,
                             std::initializer_list<SampledVariable> variables) {
  if (GivesAFiniteValueOver(tree, variables)) return true;
  TellNoValidValue(text.View());
  if (field != nullptr) field->SelectAll();
  return false;
}
