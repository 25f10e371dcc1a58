// Formula input controls: text inputs that compile what the user typed into a
// complex expression tree and, on a compile error, tell the user the
// compiler's message and put the caret on the error so that the text can be
// corrected. The adorned variant carries a label before and after the input;
// the Set Parameters dialog shows one per complex parameter.
#pragma once

#include <cstdint>

#include "formula/ExpTree.h"
#include "toolbox/Controls.h"
#include "toolbox/Str255.h"
#include "toolbox/TextInputs.h"

class xComplexExpressionInput : public xStringInput {
 public:
  xComplexExpressionInput() { xComplexExpressionInput::Init(); }

  // Never reached: typing goes straight to the input's text view.
  void DoKey(char key, int16_t modifiers) override;
  // The text input's Setup, then DisplayAlertOnError := true.
  void Setup(xWindow* window, int16_t left, int16_t top, int16_t width, int16_t height) override;
  // TheExpTree (which must hold no nodes) := the compiled text, typed complex;
  // TheErrFlag := the text did not compile, the tree then being empty. With
  // DisplayAlertOnError the error is told to the user and the caret placed at
  // its start; a text that compiles but has no finite value, with the
  // parameters as they stand, is refused alike, told "No valid value
  // returned for: " and the text, the text selected.
  virtual void GetExpression(ExpTree& TheExpTree, bool& TheErrFlag);

  bool DisplayAlertOnError = false;
};

// The prefix of a compile error message: braid words for the braid-list space
// curve, complex expressions otherwise.
Str255 ComplexExpressionErrorPrefix();

class MyComplexExpressionInputPrePostAdorned : public xComplexExpressionInput {
 public:
  // Frees both labels, then the input.
  void Free() override;
  // Hides the input and both labels.
  void Hide() override;
  // Makes the two labels with their texts; called before DoSetup.
  virtual void SetStrings(const Str255& ForeString, const Str255& AftString);
  // The pre label at (TheLeft, TheTop); the input at TheLeft + PreOffset,
  // TheTop - 5, sized (400 + WidthChg) x (75 + HeightChg); the post label at
  // (TheLeft + 80 + PostOffset, TheTop); the input's text := Default; both
  // labels in plain Arial of the default size.
  virtual void DoSetup(xWindow* Win, int16_t TheLeft, int16_t TheTop, int16_t PreOffset, int16_t PostOffset,
                       int16_t WidthChg, int16_t HeightChg, const Str255& Default);

  xDisplayString* PreDisplay = nullptr;
  xDisplayString* PostDisplay = nullptr;

 private:
  Str255 itsForeString, itsAftString;
};
