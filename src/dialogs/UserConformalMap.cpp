// The user conformal map dialog.
#include "dialogs/UserConformalMap.h"

#include <algorithm>
#include <cmath>

#include "complexplane/ConformalMapDrawing.h"
#include "formula/ExpBindings.h"
#include "formula/FormulaJudge.h"
#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "toolbox/Windows.h"

namespace {

struct ParameterSlot {
  const char* label;
  Str255* text;
  complex* cell;
  std::int16_t left, top;
};
const ParameterSlot kSlots[9] = {
    {"aa ", &AA_String, &EXPC_AA, 15, 110},  {"bb ", &BB_String, &EXPC_BB, 190, 110},
    {"cc ", &CC_String, &EXPC_CC, 365, 110}, {"dd ", &DD_String, &EXPC_DD, 15, 160},
    {"ee ", &EE_String, &EXPC_EE, 190, 160}, {"ff ", &FF_String, &EXPC_FF, 365, 160},
    {"gg ", &GG_String, &EXPC_GG, 15, 210},  {"hh ", &HH_String, &EXPC_HH, 190, 210},
    {"ii ", &II_String, &EXPC_II, 365, 210},
};

void SelectAndShowExpressionWindow() {
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->Show();
}

void TitleTheGraphicsWindow(const Str255& title) {
  GraphicsWindowTitle = title;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(title);
}

void ClearTheGraphicsWindow() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
}

// Whether the map's text has a finite value at one at least of the points
// of the pre-image grid it maps (FormulaJudge.h); the parameters are the
// values just read from their fields.
bool TheMapGivesAValue() {
  FormulaParameters values = FormulaParameters::OfTheProgram();
  for (int k = 0; k < 9; ++k) values.cx[k] = *kSlots[k].cell;
  return ComplexFormulaGivesAValue(UserZString, values,
                                   PreImageGrid(PreImageGridType, {{UMinCar, UMaxCar, VMinCar, VMaxCar},
                                                                   {UMinPol, UMaxPol, VMinPol, VMaxPol},
                                                                   {UMinCon, UMaxCon, VMinCon, VMaxCon}}));
}

// OK (create false) and Create (true); false while the dialog stays open (or
// opens again).
bool ApplyTheDialog(bool create) {
  for (int k = 0; k < 9; ++k) {
    ComplexConstantInput* field = *UserParameterField(k);
    if (field == nullptr) continue;
    field->GetContents(*kSlots[k].text);
    CreateComplexExpTreeFromString(gExpComplexUser1, kSlots[k].text->View(), ErrPosition, ErrMessage);
    if (!CheckForWFF(field)) return false;
    // A text that compiles but gives no number (aa/(aa-aa)) keeps the
    // dialog open, as one that does not compile: nothing is drawn.
    complex value{};
    if (!ExpTreeCalcComplex(gExpComplexUser1, value)) {
      TellNoValidValue(kSlots[k].text->View());
      field->SelectAll();
      return false;
    }
    *kSlots[k].cell = value;
  }
  if (GetMM != nullptr) {
    // A refused m is told by the field and keeps the dialog open.
    bool error = false;
    GetMM->GetNumber(MM, error);
    if (error) return false;
  }
  if (ZUserConformal != nullptr) ZUserConformal->GetContents(UserZString);
  CreateComplexExpTreeFromString(gExpComplexUser3, UserZString.View(), ErrPosition, ErrMessage);
  if (!create && TheCategory != ConformalMapCategory) return false;
  if (!CheckForWFF(ZUserConformal)) {
    TheConformalMap = SquaringMap;
    ConformalMapCleanup();
    SetUserConformalMap();
    return false;
  }
  // A map with no value anywhere on the grid (aa/(aa-aa)) would draw
  // nothing: it is refused at its field, the dialog kept as it stands.
  if (!TheMapGivesAValue()) {
    TellNoValidValue(UserZString.View());
    if (ZUserConformal != nullptr) ZUserConformal->SelectAll();
    return false;
  }
  // The values just computed, which saw the parameters before them; the
  // texts read back as constants would not know aa .. ii.
  AAA = EXPC_AA, BBB = EXPC_BB, CCC = EXPC_CC, DDD = EXPC_DD, EEE = EXPC_EE;
  FFF = EXPC_FF, GGG = EXPC_GG, HHH = EXPC_HH, III = EXPC_II;
  UpdateParameterReferences();
  ConformalMapCleanup();  // the pressed button among them: nothing of it is used below
  ExpressionTE = nullptr;
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  TheConformalMap = UserConformalMap;
  TitleTheGraphicsWindow("User-ConformalMap");
  AnObjectExists = true;
  return true;
}

}  // namespace

void ConformalMapCleanup() {
  FreeDialogControl(ZUserConformal);
  FreeDialogControl(GetMM);
  for (int k = 0; k < 9; ++k) FreeDialogControl(*UserParameterField(k));
  FreeDialogControl(TheUserConformalMapOKButton);
  FreeDialogControl(TheUserConformalMapCancelButton);
  FreeDialogControl(TheUserConformalMapCreateButton);
  FreeDialogControl(TheUserConformalMapDefaultButton);
}

void SetUserConformalMap() {
  // Controls of an earlier opening that no button has freed go first.
  ConformalMapCleanup();
  AdjustExpressionsToParameters();
  for (int k = 0; k < 9; ++k) {
    auto* field = new ComplexConstantInput();
    { OSErr err = 0; field->SetString(MakeStr255(kSlots[k].label, err)); }
    field->DoSetup(XExpressionWindow, kSlots[k].left, kSlots[k].top, *kSlots[k].text);
    *UserParameterField(k) = field;
  }
  GetMM = new myRealInput();
  GetMM->SetStrings("m ", Str255());
  GetMM->DoSetup(XExpressionWindow, 410, 290, 30, 30, MM);
  GetMM->SetValidRange(-10000, 10000);  // after the placement, which sets the open range
  ZUserConformal = new myStringInput();
  ZUserConformal->SetStrings("z --> ", Str255());
  ZUserConformal->DoSetup(XExpressionWindow, 10, 10, 40, 25, UserZString);
  TheUserConformalMapOKButton = new UserConformalMapOKButton();
  TheUserConformalMapOKButton->Initialize(15, 280, 100, 20);
  TheUserConformalMapCancelButton = new UserConformalMapCancelButton();
  TheUserConformalMapCancelButton->Initialize(15, 240, 100, 20);
  TheUserConformalMapCreateButton = new UserConformalMapCreateButton();
  TheUserConformalMapCreateButton->Initialize(140, 280, 100, 20);
  TheUserConformalMapDefaultButton = new UserConformalMapDefaultButton();
  TheUserConformalMapDefaultButton->Initialize(265, 280, 100, 20);
  ExpressionTE = ZUserConformal;
  if (XExpressionWindow != nullptr) {
    XExpressionWindow->Select();
    XExpressionWindow->XSetBackColor(MyWhite);
    XExpressionWindow->XSetForeColor(MyBlack);
    XExpressionWindow->SetTitle("Define User Conformal Map");
    XExpressionWindow->Show();
  }
}

// ---- The buttons ------------------------------------------------------------------

void UserConformalMapOKButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                          std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserConformalMapOKButton::HandleClick() {
  TheBackground = SavedBackground;
  SelectAndShowExpressionWindow();
  PreImageHasBeenDrawn = false;
  // The map exists once the dialog is read whole (ApplyTheDialog): a field
  // refused leaves the object as it was, and Cancel then draws no map.
  if (!ApplyTheDialog(false)) return;
  ClearTheGraphicsWindow();
}

void UserConformalMapCreateButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                              std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserConformalMapCreateButton::HandleClick() {
  TheBackground = SavedBackground;
  SelectAndShowExpressionWindow();
  PreImageHasBeenDrawn = false;
  if (!ApplyTheDialog(true)) return;
  DrawConformalMap();
}

void UserConformalMapDefaultButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                               std::int16_t TheHeight) {
  xButton::Setup(XExpressionWindow, Str255(kDefaultLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

namespace {
void ConformalPreImageDefaults() {
  PreImageGridType = 10;
  PreImageHasBeenDrawn = false;
  TResolution = 150;
  UResolution = 7;
  VResolution = 20;
}
}  // namespace

void UserConformalMapDefaultButton::HandleClick() {
  TheBackground = SavedBackground;
  ResetStandardDefaults();
  UserZString = "((i*tan(i*z/2)+cc)/(1+conj(cc)*i*tan(i*z/2)))^aa";
  CreateComplexExpTreeFromString(gExpComplexUser3, UserZString.View(), ErrPosition, ErrMessage);
  MM = 0.5;
  AA_String = "0.6666";
  CC_String = "0";
  AdjustParametersToExpressions();
  AA0_String = "0.6666";
  AA1_String = "0.6666";
  CC0_String = "0";
  CC1_String = "1/2";
  AdjustMorphingParametersToTheirExpressions();
  ConformalPreImageDefaults();
  UMin = -1.99;
  UMax = -0.0001;
  VMin = 0.0001;
  VMax = 6.283;
  InitializeRangeMorphing();
  SetScaling(1.6);
  AnObjectExists = false;
  ConformalPreImageDefaults();
  ConformalMapCleanup();  // this button among them: nothing of it is used below
  ExpressionTE = nullptr;
  SetUserConformalMap();
}

void UserConformalMapCancelButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                              std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserConformalMapCancelButton::HandleClick() {
  TheBackground = SavedBackground;
  ConformalMapCleanup();  // this button among them: nothing of it is used below
  ExpressionTE = nullptr;
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  TitleTheGraphicsWindow(kGraphicsWindowTitle);
  ClearTheGraphicsWindow();
  if (AnObjectExists) DrawSelectedObject();
}
