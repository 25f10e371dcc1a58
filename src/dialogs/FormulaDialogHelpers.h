// Small steps shared by the formula dialogs of user-defined objects (the user
// surface and user curve dialogs in the expression window): bringing the
// dialog forward, reading a typed formula, titling the graphics window, and
// installing the parameter texts of an example.
#pragma once

#include <initializer_list>

#include "formula/ExpTree.h"
#include "formula/FormulaJudge.h"
#include "toolbox/Str255.h"

class xStringInput;

// The expression window brought to the front and shown (nothing without it).
void SelectAndShowExpressionWindow();

// GraphicsWindowTitle set and shown as the graphics window's title.
void TitleTheGraphicsWindow(const Str255& title);

// The field's text (empty for a missing field) into text, compiled as a real
// (complex) formula into tree. False when it does not compile: the user is
// told, the caret is put at the error and the dialog stays open.
bool CompileRealField(xStringInput* field, ExpTree& tree, Str255& text);
bool CompileComplexField(xStringInput* field, ExpTree& tree, Str255& text);

// A parameter of an example: its text and its morph start and end texts, each
// nil to keep what stands.
struct ExampleParameter {
  Str255* text;
  const char* value;
  Str255* start;
  const char* from;
  Str255* end;
  const char* to;
};

// Sets the texts, lets the parameters follow them, then sets the morph end
// texts and lets the morph ends follow those.
void SetExampleTexts(std::initializer_list<ExampleParameter> parameters);

// A compiled formula field judged by GivesAFiniteValueOver (the one judge
// of formula/FormulaJudge.h): when it has no finite value at any of its
// sample points, the user is told "No valid value returned for: "
// and the text, the field's text is selected and the result is false (the
// dialog stays open).
bool CheckFormulaGivesAValue(xStringInput* field, const ExpTree& tree, const Str255& text,
                             std::initializer_list<SampledVariable> variables);
