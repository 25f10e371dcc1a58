// The user surface dialog's buttons and the Weierstrass example choice.
#include "dialogs/UserSurfaceButtons.h"

#include "dialogs/SettingsDialogs.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/UserWeierstrassDialog.h"
#include "render/Camera.h"
#include "render/SurfaceDrawingDriver.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"

namespace {

bool IsUserWeierstrass() { return TheSurface == User_Defined_Weier; }

void SelectAndShowExpressionWindow() {
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->Show();
}

// Compiles the field's text as a complex formula; false (told, caret
// placed, dialog left open) when it does not compile.
bool CompileComplexField(myStringInput* field, ExpTree& tree, Str255& text) {
  text.Clear();
  if (field != nullptr) field->GetContents(text);
  CreateComplexExpTreeFromString(tree, text.View(), ErrPosition, ErrMessage);
  return CheckForWFF(field);
}

// The Weierstrass dialog's own controls: the fields and the explanation go,
// the example choice is hidden and kept.
void FreeWeierstrassFieldsAndExplanation() {
  FreeDialogControl(XUser);
  FreeDialogControl(ZUser);
  FreeDialogControl(ExplainUserDefinedWeierstrass);
  if (WhichWeierUserDefined != nullptr) WhichWeierUserDefined->Hide();
}

void CloseTheDialog() {
  FreeUserSurfaceButtons();
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  ExpressionTE = nullptr;
}

void TitleTheGraphicsWindow(const Str255& title) {
  GraphicsWindowTitle = title;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(title);
}

// A cleared graphics window in the object's colours, kept in the update buffer.
void ClearTheGraphicsWindow() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetAppropriateForeAndBackColors(XGraphicsWindow);
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
}

// OK (create false) and Create (true) of the user-defined Weierstrass surface.
void ConfirmUserWeierstrass(bool create) {
  if (create) SelectAndShowExpressionWindow();
  Str255 g, f;
  if (!CompileComplexField(XUser, gExpComplexUser1, g)) return;
  if (!CompileComplexField(ZUser, gExpComplexUser3, f)) return;
  UserXString = g;
  UserZString = f;
  FreeWeierstrassFieldsAndExplanation();
  CloseTheDialog();  // the pressed button among them: nothing of it is used below
  SetGWorldOnScreenWorld();
  TitleTheGraphicsWindow("User-Surface (Weierstrass)");
  ClearTheGraphicsWindow();
  AnObjectExists = true;
  if (create) {
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
  }
  // The parameters as they stand: Set Parameters opened and confirmed at once.
  SetParameters();
  if (TheSetParametersOKButton != nullptr) TheSetParametersOKButton->HandleClick();
  if (create) DrawSurface();
}

}  // namespace

void FreeUserSurfaceButtons() {
  FreeDialogControl(TheUserSurfaceOKButton);
  FreeDialogControl(TheUserSurfaceCreateButton);
  FreeDialogControl(TheUserSurfaceDefaultButton);
  FreeDialogControl(TheUserSurfaceCancelButton);
}

// ---- The buttons ------------------------------------------------------------------

void UserSurfaceOKButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                     std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserSurfaceOKButton::HandleClick() {
  if (IsUserWeierstrass()) ConfirmUserWeierstrass(false);
}

void UserSurfaceCreateButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                         std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserSurfaceCreateButton::HandleClick() {
  if (IsUserWeierstrass()) ConfirmUserWeierstrass(true);
}

void UserSurfaceCancelButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                         std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void UserSurfaceCancelButton::HandleClick() {
  if (!IsUserWeierstrass()) return;
  SelectAndShowExpressionWindow();
  FreeWeierstrassFieldsAndExplanation();
  CloseTheDialog();  // this button among them: nothing of it is used below
  SetGWorldOnScreenWorld();
  TitleTheGraphicsWindow("Orlanvis...Ready!");
  TheBackground = SavedBackground;
  ClearTheGraphicsWindow();
  AnObjectExists = false;
}

void UserSurfaceDefaultButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                          std::int16_t TheHeight) {
  xButton::Setup(XExpressionWindow, Str255(kDefaultLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void UserSurfaceDefaultButton::HandleClick() {
  if (!IsUserWeierstrass()) return;
  SelectAndShowExpressionWindow();
  ResetStandardDefaults();
  LookTowardsOriginFrom(5, -5.5, 3);
  UseOrientation = false;
  SetScaling(0.55);
  ResolutionFactor = 3;
  Nominal_UResolution = 24;
  Nominal_VResolution = 24;
  SetUAndVResolutions();
  InitializeRangeMorphing();
  UpdateParameterReferences();
  // Compiled without a report: OK and Create compile the texts again.
  CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
  CreateRealExpTreeFromString(gExpRealUser3, UserZString.View(), ErrPosition, ErrMessage);
  // The fields and the buttons go (this button among them: nothing of it is
  // used below); the explanation and the example choice stay.
  FreeDialogControl(XUser);
  FreeDialogControl(ZUser);
  FreeUserSurfaceButtons();
  InstallUserWeierstrassExample();
}

// ---- The example choice -------------------------------------------------------------

void WeierstrassRadioGroup::Select(std::int16_t buttonNumber) {
  const bool wasChanging = itsSelectionIsChanging;
  itsSelectionIsChanging = true;
  xRadioGroup::Select(buttonNumber);
  itsSelectionIsChanging = wasChanging;
}

void WeierstrassRadioGroup::SetSelectionQuietly(std::int16_t buttonNumber) {
  if (buttonNumber < 1 || buttonNumber > frgButtonCount) return;
  const bool wasChanging = itsSelectionIsChanging;
  itsSelectionIsChanging = true;
  if (frgSelected >= 1 && frgSelected <= frgButtonCount) frgButtons[frgSelected]->Uncheck();
  frgButtons[buttonNumber]->Check();
  frgSelected = static_cast<std::uint8_t>(buttonNumber);
  itsSelectionIsChanging = wasChanging;
}

void WeierstrassRadioGroup::ButtonPicked(std::int16_t buttonNumber) {
  if (itsSelectionIsChanging || buttonNumber == frgSelected) return;
  Select(buttonNumber);
}

void WeierstrassRadioGroup::HandleChangeOfSelection() {
  if (TheUserSurfaceDefaultButton != nullptr) TheUserSurfaceDefaultButton->HandleClick();
  UserWeierstrassGridType = 1;
}
