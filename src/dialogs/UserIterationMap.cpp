// The user iteration map dialog.
#include "dialogs/UserIterationMap.h"

#include "complexplane/ComplexPlaneMenus.h"
#include "dialogs/FormulaDialogHelpers.h"
#include "formula/ExpBindings.h"
#include "formula/FormulaJudge.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

struct ParameterSlot {
  const char* label;
  Str255* text;
  double* cell;
  std::int16_t left, row;  // row 0..2
};
const ParameterSlot kSlots[9] = {
    {"aa ", &AA_String, &EXPR_AA, 15, 0},  {"bb ", &BB_String, &EXPR_BB, 190, 0}, {"cc ", &CC_String, &EXPR_CC, 365, 0},
    {"dd ", &DD_String, &EXPR_DD, 15, 1},  {"ee ", &EE_String, &EXPR_EE, 190, 1}, {"ff ", &FF_String, &EXPR_FF, 365, 1},
    {"gg ", &GG_String, &EXPR_GG, 15, 2},  {"hh ", &HH_String, &EXPR_HH, 190, 2}, {"ii ", &II_String, &EXPR_II, 365, 2},
};

// The user map the dialog was opened for; kept while a failed formula makes
// the Henon map current.
int theUserMap = kCmdFractalsUserDefinedXYIteration;

bool IsFeigenbaum() { return theUserMap == kCmdFractalsUserDefinedFeigenbaumIteration; }

// The mu range bb .. cc the Feigenbaum iteration was last made with by its
// dialog (or a settings file's open), texts and values: drags and the mouse
// zoom move the range, and choosing the item again brings this one back.
struct OwnRange {
  bool kept = false;
  Str255 bbText, ccText;
  double bb = 0.0, cc = 0.0;
};
OwnRange ownFeigenbaumRange;

// Reads the fields aa .. ii in order, each stored before the next is read.
// A text that compiles but gives no number (aa/(aa-aa)) is told and keeps
// the dialog open, as one that does not compile.
bool ReadTheParameters() {
  for (int k = 0; k < 9; ++k) {
    ComplexConstantInput* field = *UserParameterField(k);
    if (field == nullptr) continue;
    field->GetContents(*kSlots[k].text);
    CreateRealExpTreeFromString(gExpRealUser1, kSlots[k].text->View(), ErrPosition, ErrMessage);
    if (!CheckForWFF(field)) return false;
    double value = 0.0;
    if (!ExpTreeCalcReal(gExpRealUser1, value)) {
      TellNoValidValue(kSlots[k].text->View());
      field->SelectAll();
      return false;
    }
    *kSlots[k].cell = value;
  }
  return true;
}

// A compiled x' or y' that gives no number where the map is applied
// (aa/(aa-aa)) is told and selected, and the dialog stays as it is, as for
// a parameter without a value.
bool MapFormulaGivesAValue(myStringInput* field, const Str255& text) {
  const double parameters[9] = {EXPR_AA, EXPR_BB, EXPR_CC, EXPR_DD, EXPR_EE, EXPR_FF, EXPR_GG, EXPR_HH, EXPR_II};
  if (UserIterationFormulaGivesAValue(theUserMap, text, parameters)) return true;
  TellNoValidValue(text.View());
  if (field != nullptr) field->SelectAll();
  return false;
}

// The common part of OK and Create; false when the dialog stays (or opens
// again).
bool ApplyTheDialog() {
  if (!ReadTheParameters()) return false;
  if (XUserIteration != nullptr) XUserIteration->GetContents(UserXString);
  if (YUserIteration != nullptr) YUserIteration->GetContents(UserYString);
  CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
  bool good = CheckForWFF(XUserIteration);
  if (good) {
    CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), ErrPosition, ErrMessage);
    good = CheckForWFF(YUserIteration);
  }
  if (!good) {
    TheFractal = kCmdFractalsHenonMap;
    IterationMapCleanup();
    SetUserIterationMap();
    return false;
  }
  if (!MapFormulaGivesAValue(XUserIteration, UserXString) || !MapFormulaGivesAValue(YUserIteration, UserYString))
    return false;
  // The values just computed, which saw the parameters before them; the
  // texts read back as constants would not know aa .. ii.
  AA = EXPR_AA, BB = EXPR_BB, CC = EXPR_CC, DD = EXPR_DD, EE = EXPR_EE;
  FF = EXPR_FF, GG = EXPR_GG, HH = EXPR_HH, II = EXPR_II;
  UpdateParameterReferences();
  if (IsFeigenbaum()) ownFeigenbaumRange = {true, BB_String, CC_String, BB, CC};
  IterationMapCleanup();
  ExpressionTE = nullptr;
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  TheFractal = static_cast<std::int16_t>(theUserMap);
  TitleTheGraphicsWindow(IsFeigenbaum() ? Str255("User Feigenbaum Iteration Map") : Str255("User-IterationMap"));
  AnObjectExists = true;
  return true;
}

void ClearTheGraphicsWindow() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
}

void RestoreTheBackground() {
  TheBackground = SavedBackground;
  SetAppropriateForeAndBackColors(XExpressionWindow);
}

}  // namespace

ComplexConstantInput** UserParameterField(int index) {
  static ComplexConstantInput** const fields[9] = {&AA_Str, &BB_Str, &CC_Str, &DD_Str, &EE_Str,
                                                   &FF_Str, &GG_Str, &HH_Str, &II_Str};
  return fields[index];
}

void IterationMapCleanup() {
  FreeDialogControl(XUserIteration);
  FreeDialogControl(YUserIteration);
  for (int k = 0; k < 9; ++k) FreeDialogControl(*UserParameterField(k));
  FreeDialogControl(TheUserIterationMapOKButton);
  FreeDialogControl(TheUserIterationMapCancelButton);
  FreeDialogControl(TheUserIterationMapCreateButton);
  FreeDialogControl(TheUserIterationMapDefaultButton);
}

void SetUserIterationMap() {
  if (TheFractal == kCmdFractalsUserDefinedXYIteration || TheFractal == kCmdFractalsUserDefinedFeigenbaumIteration)
    theUserMap = TheFractal;
  // Controls of an earlier opening that no button has freed go first.
  IterationMapCleanup();
  SavedBackground = TheBackground;
  TheBackground = WhiteBackground;
  SetAppropriateForeAndBackColors(XExpressionWindow);
  AdjustExpressionsToParameters();
  for (int k = 0; k < 9; ++k) {
    auto* field = new ComplexConstantInput();
    { OSErr err = 0; field->SetString(MakeStr255(kSlots[k].label, err)); }
    field->DoSetup(XExpressionWindow, kSlots[k].left, static_cast<std::int16_t>(180 + 50 * kSlots[k].row),
                   *kSlots[k].text);
    *UserParameterField(k) = field;
  }
  XUserIteration = new myStringInput();
  XUserIteration->SetStrings("x --> ", Str255());
  XUserIteration->DoSetup(XExpressionWindow, 10, 10, 40, 25, UserXString);
  YUserIteration = new myStringInput();
  YUserIteration->SetStrings("y --> ", Str255());
  YUserIteration->DoSetup(XExpressionWindow, 10, 90, 40, 25, UserYString);
  TheUserIterationMapOKButton = new UserIterationMapOKButton();
  TheUserIterationMapOKButton->Initialize(15, 320, 100, 20);
  TheUserIterationMapCancelButton = new UserIterationMapCancelButton();
  TheUserIterationMapCancelButton->Initialize(390, 320, 100, 20);
  TheUserIterationMapCreateButton = new UserIterationMapCreateButton();
  TheUserIterationMapCreateButton->Initialize(140, 320, 100, 20);
  TheUserIterationMapDefaultButton = new UserIterationMapDefaultButton();
  TheUserIterationMapDefaultButton->Initialize(265, 320, 100, 20);
  ExpressionTE = XUserIteration;
  if (XExpressionWindow != nullptr) {
    XExpressionWindow->Select();
    XExpressionWindow->XSetBackColor(MyWhite);
    XExpressionWindow->XSetForeColor(MyBlack);
    XExpressionWindow->SetTitle(IsFeigenbaum() ? Str255("Define Feigenbaum User Iteration Map")
                                               : Str255("Define User Iteration Map"));
    XExpressionWindow->Show();
  }
}

bool UserIterationFormulaGivesAValue(std::int32_t fractal, const Str255& text, const double (&parameters)[9]) {
  // m and orb count as 0: the map does not set them, so that the judgement
  // does not depend on what an earlier object left in them, and a settings
  // file's check and its read judge alike.
  const FormulaParameters values = FormulaParameters::OfReals(parameters, 0.0, 0.0);
  const double bb = parameters[1], cc = parameters[2], dd = parameters[3];
  const double hh = parameters[7], ii = parameters[8];
  if (fractal == kCmdFractalsUserDefinedFeigenbaumIteration)
    return RealFormulaGivesAValue(text, values,
                                  {{&EXPR_AA, bb, cc, &EXPR_X}, {&EXPR_Y, hh - 0.0625 * ii, hh + 0.875 * ii}});
  return RealFormulaGivesAValue(text, values, {{&EXPR_X, cc * ii, cc}, {&EXPR_Y, dd * ii, dd}});
}

void BringBackTheUserFeigenbaumRange() {
  if (!ownFeigenbaumRange.kept) return;
  BB_String = ownFeigenbaumRange.bbText;
  CC_String = ownFeigenbaumRange.ccText;
  BB = ownFeigenbaumRange.bb;
  CC = ownFeigenbaumRange.cc;
  UpdateRealParameterReferences();
}

void PressUserIterationMapOK() {
  if (TheUserIterationMapOKButton != nullptr) TheUserIterationMapOKButton->HandleClick();
}

// ---- The buttons ------------------------------------------------------------------

void UserIterationMapOKButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                          std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserIterationMapOKButton::HandleClick() {
  RestoreTheBackground();
  SelectAndShowExpressionWindow();
  PreImageHasBeenDrawn = false;
  // The map exists once the dialog is read whole (ApplyTheDialog): a field
  // refused leaves the object as it was.
  if (!ApplyTheDialog()) return;  // this button is gone when it gets through
  ClearTheGraphicsWindow();
}

void UserIterationMapCreateButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                              std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserIterationMapCreateButton::HandleClick() {
  RestoreTheBackground();
  SelectAndShowExpressionWindow();
  PreImageHasBeenDrawn = false;
  if (!ApplyTheDialog()) return;
  DrawSelectedObject();
}

void UserIterationMapDefaultButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                               std::int16_t TheHeight) {
  xButton::Setup(XExpressionWindow, Str255(kDefaultLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void UserIterationMapDefaultButton::HandleClick() {
  RestoreTheBackground();
  if (TheFractal == kCmdFractalsUserDefinedXYIteration) {
    ResetStandardDefaults();
    TheFractal = kCmdFractalsUserDefinedXYIteration;
    UserXString = "x*cos(aa) - (y - exp(bb)*x*abs(x))*sin(aa)";
    CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
    UserYString = "x*sin(aa) + (y - exp(bb)*x*abs(x))*cos(aa)";
    CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), ErrPosition, ErrMessage);
    SetUserXYIterationParameterTexts();
    TResolution = 150;
    UResolution = 7;
    VResolution = 20;
    XMin = -1.8;
    XMax = 1.8;
    YMin = -1.1;
    YMax = 1.1;
    SetScaling(2.3);
    XCenter = (XMin + XMax) * 0.5;
    YCenter = (YMin + YMax) * 0.5;
  } else if (TheFractal == kCmdFractalsUserDefinedFeigenbaumIteration) {
    UserXString = "aa";
    CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
    UserYString = "y - ((y*y - 3)^2 + 3*aa)/(4*y^3 - 12*y)";
    CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), ErrPosition, ErrMessage);
    SetScaling(0.3);
    XCenter = (XMin + XMax) * 0.5;
    YCenter = (YMin + YMax) * 0.5;
    TheObjectIsUndeformable = false;
    VisibleAxes = true;
    TResolution = 1024;
    AA_String = "0.9";
    BB_String = "0.1";
    CC_String = "12.0";
    DD_String = "0.0002";
    EE_String = "198";
    FF_String = "22";
    GG_String = "12";
    HH_String = "1.0";
    II_String = "0.5";
    AA0_String = BB_String;
    AA1_String = CC_String;
    AdjustParametersToExpressions();
    AdjustMorphingParametersToTheirExpressions();
    TheBackground = BlackBackground;
  }
  AnObjectExists = false;
  IterationMapCleanup();  // this button among them: nothing of it is used below
  ExpressionTE = nullptr;
  SetUserIterationMap();
}

void UserIterationMapCancelButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                              std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserIterationMapCancelButton::HandleClick() {
  IterationMapCleanup();  // this button among them: nothing of it is used below
  ExpressionTE = nullptr;
  MBBeep();
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  RestoreTheBackground();
  TitleTheGraphicsWindow(kGraphicsWindowTitle);
  ClearTheGraphicsWindow();
  // The pane is cleared: no map is shown, whatever the menu choice marked.
  AnObjectExists = false;
}
