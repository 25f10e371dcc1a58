// Formula input controls.
#include "formula/FormulaInputs.h"

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "toolbox/Windows.h"

// ---- xComplexExpressionInput ------------------------------------------------

void xComplexExpressionInput::DoKey(char key, int16_t modifiers) { xStringInput::DoKey(key, modifiers); }

void xComplexExpressionInput::Setup(xWindow* window, int16_t left, int16_t top, int16_t width, int16_t height) {
  xStringInput::Setup(window, left, top, width, height);
  // Until this runs the flag is false, and GetExpression reports a compile error only through
  // TheErrFlag.
  DisplayAlertOnError = true;
}

Str255 ComplexExpressionErrorPrefix() {
  if (TheCategory == SpaceCurveCategory && TheSpaceCurve == Braids) return Str255("Not a braid word: ");
  return Str255("Error parsing complex expression: ");
}

void xComplexExpressionInput::GetExpression(ExpTree& TheExpTree, bool& TheErrFlag) {
  ExpTreeInit(TheExpTree, eExpTypeComplex);
  Str255 text;
  GetContents(text);
  // -1 stands for "compiled"; 0 is already an error, at the very first character, hence the >=
  // test below.
  std::int16_t errorPosition = -1;
  Str255 errorMessage;
  CreateComplexExpTreeFromString(TheExpTree, text.View(), errorPosition, errorMessage);
  TheErrFlag = errorPosition >= 0;
  if (TheErrFlag && DisplayAlertOnError) {
    // The longer prefix takes 34 bytes, so at most 221 bytes of the compiler's message fit behind
    // it.
    Str255 message = ComplexExpressionErrorPrefix();
    // A message too long for one text is cut at 255 bytes rather than lost.
    if (message.Append(errorMessage) != 0)
      message.Append(errorMessage.View().substr(0, Str255::kMaxLength - message.Length()));
    TellUser(message);
    Select();
    // Equal start and end give a bare caret instead of a selection.
    SetSelect(errorPosition, errorPosition);
    return;
  }
  // A parameter's value is the compiled text's value with the parameters as
  // they stand: a text that gives no number is refused at its field.
  complex value{};
  // Variable leaves read their cells at each evaluation, so the cells must be current before the
  // trial evaluation below. A compile error with alerts off also gets here, and TheErrFlag then
  // keeps the tree from being evaluated.
  UpdateParameterReferences();
  if (!TheErrFlag && DisplayAlertOnError && !ExpTreeCalcComplex(TheExpTree, value)) {
    TheErrFlag = true;
    // Frees the compiled nodes and leaves an empty complex tree, the same state as after a compile
    // error.
    ExpTreeDone(TheExpTree);
    ExpTreeInit(TheExpTree, eExpTypeComplex);
    TellNoValidValue(text.View());
    Select();
    SelectAll();
  }
}

// ---- MyComplexExpressionInputPrePostAdorned ---------------------------------

void MyComplexExpressionInputPrePostAdorned::SetStrings(const Str255& ForeString, const Str255& AftString) {
  MakeOwnedLabel(PreDisplay, ForeString);
  MakeOwnedLabel(PostDisplay, AftString);
  itsForeString = ForeString;
  itsAftString = AftString;
}

void MyComplexExpressionInputPrePostAdorned::DoSetup(xWindow* Win, int16_t TheLeft, int16_t TheTop,
                                                     int16_t PreOffset, int16_t PostOffset, int16_t WidthChg,
                                                     int16_t HeightChg, const Str255& Default) {
  // If either label is missing, both are made anew with empty texts.
  if (PreDisplay == nullptr || PostDisplay == nullptr) SetStrings(Str255(), Str255());
  PreDisplay->Setup(Win, itsForeString, TheLeft, TheTop);
  Setup(Win, static_cast<int16_t>(TheLeft + PreOffset), static_cast<int16_t>(TheTop - 5),
        static_cast<int16_t>(400 + WidthChg), static_cast<int16_t>(75 + HeightChg));
  // PostOffset counts from TheLeft, not from the input's right edge. With PreOffset 20 and
  // WidthChg -300 the input ends at TheLeft + 120, so PostOffset 40 puts the label right at that
  // edge.
  PostDisplay->Setup(Win, itsAftString, static_cast<int16_t>(TheLeft + 80 + PostOffset), TheTop);
  SetContents(Default);
  PreDisplay->ChangeFont(Str255("Arial"), 0);
  PreDisplay->ChangeStyle(0);
  PostDisplay->ChangeFont(Str255("Arial"), 0);
  PostDisplay->ChangeStyle(0);
}

void MyComplexExpressionInputPrePostAdorned::Hide() {
  xStringInput::Hide();
  // The labels are null until SetStrings has run, so hiding must work without them.
  if (PreDisplay != nullptr) PreDisplay->Hide();
  if (PostDisplay != nullptr) PostDisplay->Hide();
}

void MyComplexExpressionInputPrePostAdorned::Free() {
  FreeOwnedLabel(PreDisplay);
  FreeOwnedLabel(PostDisplay);
  // Comes last, so that no member is used after the input is freed.
  xStringInput::Free();
}
