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
  for (const ExampleParameter& p : parameters)
    if (p.value != nullptr) *p.text = TextOf(p.value);
  AdjustParametersToExpressions();
  for (const ExampleParameter& p : parameters) {
    if (p.from != nullptr) *p.start = TextOf(p.from);
    if (p.to != nullptr) *p.end = TextOf(p.to);
  }
  AdjustMorphingParametersToTheirExpressions();
}

namespace {

// The points of each variable's range: n evenly spaced values, ends
// included; a range with equal ends is one point.
double PointOf(const SampledVariable& variable, int k, int n) {
  if (n <= 1 || variable.from == variable.to) return variable.from;
  return variable.from + (variable.to - variable.from) * k / (n - 1);
}

bool FiniteAt(const ExpTree& tree) {
  double value = 0;
  return ExpTreeCalcReal(tree, value);
}

}  // namespace

bool GivesAFiniteValueOver(const ExpTree& tree, std::initializer_list<SampledVariable> variables) {
  UpdateParameterReferences();
  std::vector<SampledVariable> cells(variables);
  std::vector<double> saved, savedAlso;
  for (const SampledVariable& v : cells) {
    saved.push_back(*v.cell);
    savedAlso.push_back(v.also != nullptr ? *v.also : 0.0);
  }
  const auto set = [](const SampledVariable& v, double value) {
    *v.cell = value;
    if (v.also != nullptr) *v.also = value;
  };
  bool finite = false;
  if (cells.empty()) {
    finite = FiniteAt(tree);
  } else if (cells.size() == 1) {
    for (int i = 0; i < 101 && !finite; ++i) {
      set(cells[0], PointOf(cells[0], i, 101));
      finite = FiniteAt(tree);
    }
  } else if (cells.size() == 2) {
    for (int i = 0; i < 21 && !finite; ++i) {
      set(cells[0], PointOf(cells[0], i, 21));
      for (int j = 0; j < 21 && !finite; ++j) {
        set(cells[1], PointOf(cells[1], j, 21));
        finite = FiniteAt(tree);
      }
    }
  } else {
    // More variables: the centre of the box, then 2000 points spread evenly
    // through it (a Halton sequence, one prime base per variable), as a grid
    // fine enough in each of up to 7 variables would be far too large.
    static constexpr int kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int n = 0; n <= 2000 && !finite; ++n) {
      for (std::size_t k = 0; k < cells.size(); ++k) {
        double fraction = 0.5;
        if (n > 0 && k < std::size(kBases)) {
          fraction = 0;
          double digit = 1.0;
          for (int m = n; m > 0; m /= kBases[k]) {
            digit /= kBases[k];
            fraction += digit * (m % kBases[k]);
          }
        }
        set(cells[k], cells[k].from + (cells[k].to - cells[k].from) * fraction);
      }
      finite = FiniteAt(tree);
    }
  }
  // Restored in the reverse order, so that a cell named twice ends as it
  // was before the first.
  for (std::size_t k = cells.size(); k-- > 0;) {
    if (cells[k].also != nullptr) *cells[k].also = savedAlso[k];
    *cells[k].cell = saved[k];
  }
  return finite;
}

bool CheckFormulaGivesAValue(xStringInput* field, const ExpTree& tree, const Str255& text,
                             std::initializer_list<SampledVariable> variables) {
  if (GivesAFiniteValueOver(tree, variables)) return true;
  TellNoValidValue(text.View());
  if (field != nullptr) field->SelectAll();
  return false;
}
