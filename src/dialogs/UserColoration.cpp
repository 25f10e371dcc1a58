// The user coloration dialog.
#include "dialogs/UserColoration.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "dialogs/FormulaDialogHelpers.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronDrawing.h"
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

// The item's own steps, run when the dialog takes its formulas (empty for a
// dialog opened otherwise).
std::function<void()> gTakeTheItemsChoice;
// The dialog opened without showing (a settings file's coloration).
bool gAutomatic = false;

// The three compiled formulas, owned until they replace the ones in use.
struct Coloration {
  ExpTree hue, saturation, brightness;
  Str255 hueText, saturationText, brightnessText;
  Coloration() {
    for (ExpTree* tree : {&hue, &saturation, &brightness}) ExpTreeInit(*tree, eExpTypeReal);
  }
  ~Coloration() {
    for (ExpTree* tree : {&hue, &saturation, &brightness}) ExpTreeDone(*tree);
  }
  Coloration(const Coloration&) = delete;
  Coloration& operator=(const Coloration&) = delete;
};

// One field judged as the picture uses it: compiled, then evaluated where
// the drawing evaluates it (a surface's patches at u, v over the surface's
// ranges; a polyhedron's faces at u, the face's number, and v, the number of
// faces, with bb); false, told once with the field selected, when it does
// not compile or gives no number at any of those points.
bool JudgeField(myStringInput* field, ExpTree& tree, Str255& text) {
  if (!CompileRealField(field, tree, text)) return false;
  if (IsPolyhedra()) {
    const double faces = std::max<double>(1, ShownPolyhedron().ItsNumberOfFaces);
    EXPR_BB = BB;
    return CheckFormulaGivesAValue(field, tree, text, {{&EXPR_U, 1, faces}, {&EXPR_V, faces, faces}});
  }
  return CheckFormulaGivesAValue(field, tree, text, {{&EXPR_U, UMin, UMax}, {&EXPR_V, VMin, VMax}});
}

// The three fields judged in order, stopping at the first refused; the
// formulas in use are left as they are until all three are taken.
bool JudgeFields(Coloration& c) {
  return JudgeField(UserHue, c.hue, c.hueText) && JudgeField(UserSaturation, c.saturation, c.saturationText) &&
         JudgeField(UserBrightness, c.brightness, c.brightnessText);
}

// The judged formulas put in use and their texts stored.
void TakeColoration(Coloration& c) {
  std::swap(gExpHue, c.hue);
  std::swap(gExpSaturation, c.saturation);
  std::swap(gExpBrightness, c.brightness);
  if (IsPolyhedra()) {
    HuePolyString = c.hueText;
    SaturationPolyString = c.saturationText;
    BrightnessPolyString = c.brightnessText;
  } else {
    HueString = c.hueText;
    SaturationString = c.saturationText;
    BrightnessString = c.brightnessText;
  }
}

// The dialog closed: its controls freed, the window hidden.
void CloseTheDialog() {
  FreeControls();  // the buttons among them: nothing of them is used after
  if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
  ExpressionTE = nullptr;
}

// The item's steps (the coloration option among them), taken once.
void TakeTheItemsChoice(bool facePaint) {
  std::function<void()> take = std::move(gTakeTheItemsChoice);
  gTakeTheItemsChoice = nullptr;
  if (take) take();
  WantsPolyhedraFacePaint = facePaint;
}

// OK: the three formulas judged; a refused one leaves everything as it was
// (the formulas and texts in use, the coloration option, the picture) with
// the dialog open on the refused field (a settings file's coloration, taken
// without showing the dialog, is dropped). Taken, they replace the ones in
// use, the item's steps run, the dialog closes and the object is redrawn.
void UserColorationOKButton::HandleClick() {
  Coloration c;
  if (!JudgeFields(c)) {
    if (gAutomatic) {
      gTakeTheItemsChoice = nullptr;
      CloseTheDialog();
    }
    return;
  }
  TakeColoration(c);
  TakeTheItemsChoice(true);
  CloseTheDialog();
  if (AnObjectExists && !OptionButNotCommandIsPressed()) DrawSelectedObject();
}

// Cancel: nothing changes, except on a polyhedron, where Cancel shows the
// faces unpainted: the formulas typed are judged as OK judges them and, when
// taken, stored, and the item's steps run with face painting off. Refused
// there, the refusal is told and the dialog closes with nothing changed.
void UserColorationCancelButton::HandleClick() {
  if (IsPolyhedra()) {
    Coloration c;
    if (JudgeFields(c)) {
      TakeColoration(c);
      TakeTheItemsChoice(false);
      CloseTheDialog();
      if (AnObjectExists && !OptionButNotCommandIsPressed()) DrawSelectedObject();
      return;
    }
  }
  gTakeTheItemsChoice = nullptr;
  CloseTheDialog();
}

}  // namespace

void SetUserColoration(bool Automatic) {
  // Fields left in the window by an earlier opening go now, so that one set
  // of controls stands in the window.
  FreeControls();
  gAutomatic = Automatic;
  if (Automatic) gTakeTheItemsChoice = nullptr;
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

void ChooseUserColoration(std::function<void()> itemsSteps) {
  SetUserColoration(false);
  gTakeTheItemsChoice = std::move(itemsSteps);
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
