// The user coloration dialog.
#include "dialogs/UserColoration.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "render/ObjectDispatcher.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "toolbox/ColorModel.h"
#include "toolbox/Polling.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Windows.h"

namespace {

class UserColorationOKButton : public OKButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override {
    PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
  }
  void HandleClick() override;
};

class UserColorationCancelButton : public CancelButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override {
    PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
  }
  void HandleClick() override;
};

myStringInput* UserHue = nullptr;
myStringInput* UserSaturation = nullptr;
myStringInput* UserBrightness = nullptr;
UserColorationOKButton* MyUserColorationOKButton = nullptr;
UserColorationCancelButton* MyUserColorationCancelButton = nullptr;

bool IsPolyhedra() { return TheCategory == PolyhedraCategory; }

void FreeControls() {
  FreeDialogControl(UserHue);
  FreeDialogControl(UserBrightness);
  FreeDialogControl(UserSaturation);
  FreeDialogControl(MyUserColorationOKButton);
  FreeDialogControl(MyUserColorationCancelButton);
}

// Compiles one field into its tree; false (told, caret placed) when it fails.
bool CompileField(myStringInput* field, ExpTree& tree, Str255& text) {
  field->GetContents(text);
  CreateRealExpTreeFromString(tree, text.View(), ErrPosition, ErrMessage);
  return CheckForWFF(field);
}

void UserColorationOKButton::HandleClick() {
  if (XExpressionWindow != nullptr) {
    XExpressionWindow->Select();
    XExpressionWindow->Hide();
  }
  Str255 hue, saturation, brightness;
  if (!CompileField(UserHue, gExpHue, hue)) return;
  if (!CompileField(UserSaturation, gExpSaturation, saturation)) return;
  if (!CompileField(UserBrightness, gExpBrightness, brightness)) return;
  if (IsPolyhedra()) {
    HuePolyString = hue;
    SaturationPolyString = saturation;
    BrightnessPolyString = brightness;
  } else {
    HueString = hue;
    SaturationString = saturation;
    BrightnessString = brightness;
  }
  FreeControls();  // this button among them: nothing of it is used below
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  ExpressionTE = nullptr;
  if (AnObjectExists && !OptionButNotCommandIsPressed()) DrawSelectedObject();
}

void UserColorationCancelButton::HandleClick() {
  if (IsPolyhedra()) {
    WantsPolyhedraFacePaint = false;
    MyUserColorationOKButton->HandleClick();
    return;
  }
  if (XExpressionWindow != nullptr) {
    XExpressionWindow->Select();
    XExpressionWindow->Show();
  }
  FreeControls();
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  ExpressionTE = nullptr;
}

}  // namespace

void SetUserColoration(bool Automatic) {
  WantsPolyhedraFacePaint = true;
  // Fields left in the window by an OK that stopped at a formula error go
  // now, so that one set of controls stands in the window.
  FreeControls();
  if (XExpressionWindow != nullptr) {
    XExpressionWindow->Select();
    if (Automatic) {
      XExpressionWindow->Hide();
    } else {
      XExpressionWindow->SetTitle(IsPolyhedra() ? Str255("Set Face Coloration") : Str255("Set Surface Coloration"));
      XExpressionWindow->Show();
    }
  }
  UserHue = new myStringInput();
  UserSaturation = new myStringInput();
  UserBrightness = new myStringInput();
  UserHue->SetStrings("          Hue := ", Str255());
  UserSaturation->SetStrings("Saturation := ", Str255());
  UserBrightness->SetStrings("Brightness := ", Str255());
  const bool poly = IsPolyhedra();
  UserHue->DoSetup(XExpressionWindow, 10, 15, 90, 25, poly ? HuePolyString : HueString);
  UserSaturation->DoSetup(XExpressionWindow, 10, 105, 90, 25, poly ? SaturationPolyString : SaturationString);
  UserBrightness->DoSetup(XExpressionWindow, 10, 195, 90, 25, poly ? BrightnessPolyString : BrightnessString);
  MyUserColorationOKButton = new UserColorationOKButton();
  MyUserColorationOKButton->Initialize(15, 280, 100, 20);
  MyUserColorationCancelButton = new UserColorationCancelButton();
  MyUserColorationCancelButton->Initialize(200, 280, 100, 20);
  ExpressionTE = UserHue;
  if (Automatic) MyUserColorationOKButton->HandleClick();
}

xStringInput* UserColorationHueField() { return UserHue; }
xStringInput* UserColorationSaturationField() { return UserSaturation; }
xStringInput* UserColorationBrightnessField() { return UserBrightness; }

void PressUserColorationOK() {
  if (MyUserColorationOKButton != nullptr) MyUserColorationOKButton->HandleClick();
}
void PressUserColorationCancel() {
  if (MyUserColorationCancelButton != nullptr) MyUserColorationCancelButton->HandleClick();
}

namespace {

// The colour (hue, saturation, lightness in [0, 1]) offered in the colour
// chooser; a confirmed colour replaces it, a cancelled chooser leaves it. The
// colour confirmed as offered leaves it too: the way back from the chooser's
// 16-bit channels would move it by the steps of the fixed-point conversion.
void PickColour(const Str255& title, double& hue, double& saturation, double& lightness) {
  HSLColor hsl{Intensity2SmallFract(hue), Intensity2SmallFract(saturation), Intensity2SmallFract(lightness)};
  RGBColor start;
  XHSLToRGB(hsl, start);
  RGBColor chosen;
  if (!XGetColor(title, start, chosen) || chosen == start) return;
  XRGBToHSL(chosen, hsl);
  hue = SmallFract2Intensity(hsl.Hue);
  saturation = SmallFract2Intensity(hsl.Saturation);
  lightness = SmallFract2Intensity(hsl.Lightness);
}

}  // namespace

void SetUserPaint() { PickColour("Set Surface Color", UserPaintHue, UserPaintSaturation, UserPaintBrightness); }
void SetSurfaceFrontColor() {
  PickColour("Set Surface Front Color", SurfaceFrontHue, SurfaceFrontSaturation, SurfaceFrontBrightness);
}
void SetSurfaceBackColor() {
  PickColour("Set Surface Back Color", SurfaceBackHue, SurfaceBackSaturation, SurfaceBackBrightness);
}
