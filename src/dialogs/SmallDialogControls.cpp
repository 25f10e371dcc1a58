// The look-at-origin buttons and the Ward soliton polynomial choice.
#include "dialogs/SmallDialogControls.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "dialogs/DialogPattern.h"
#include "dialogs/SettingsDialogs.h"
#include "math/Complex2D.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/SupportBox.h"
#include "shell/InputWindows.h"
#include "toolbox/Controls.h"
#include "waves/WardSoliton.h"

namespace {

void FreeTheViewpointDialog() {
  FreeDialogControl(XView);
  FreeDialogControl(YView);
  FreeDialogControl(ZView);
  FreeDialogControl(XYDir);
  FreeDialogControl(YYDir);
  FreeDialogControl(ZYDir);
  FreeDialogControl(TheViewpointOKButton);
  FreeDialogControl(TheViewpointCancelButton);
  FreeDialogControl(TheViewpointCreateButton);
  CloseNumberInputDialog();
}

// The three fields as a vector; false at the first that is no valid number
// (told by the field).
bool ReadRow(myRealInput* x, myRealInput* y, myRealInput* z, vector& v) {
  bool error = false;
  vector read = v;
  for (auto [field, coordinate] : {std::pair{x, &read.X}, std::pair{y, &read.Y}, std::pair{z, &read.Z}}) {
    if (field == nullptr) continue;
    field->GetNumber(*coordinate, error);
    if (error) return false;
  }
  v = read;
  return true;
}

}  // namespace

bool ViewPointButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  const vector viewPointShown = ViewPoint, upShown = ImagePlaneYDirection;
  // Both rows read before either is stored: a refused field (told once)
  // leaves the camera as it was.
  vector viewPoint = ViewPoint, up = ImagePlaneYDirection;
  if (!ReadRow(XView, YView, ZView, viewPoint)) return true;
  if (!ReadRow(XYDir, YYDir, ZYDir, up)) return true;
  ViewPoint = viewPoint;
  ImagePlaneYDirection = up;
  // Fields left as shown give back the camera as it was: nothing is
  // recomputed, so that the clip distance an object set for itself (an
  // implicit surface's) stays with the picture the OK leaves on the screen.
  if (!(ViewPoint == viewPointShown && ImagePlaneYDirection == upShown)) ResetViewingParameters();
  // The body of constant width is moved into its support box as seen from
  // the new camera, as its next drawing moves it.
  if (AnObjectExists && TheCategory == SurfaceCategory) PlaceTheBodyInItsSupportBox();
  FreeTheViewpointDialog();
  return false;
}

void ViewpointOKButton::HandleClick() {
  if (!ViewPointButtonsHandleClick() && WantsAxesOnly) DrawAxesOnly();
}

void ViewpointCreateButton::HandleClick() {
  if (ViewPointButtonsHandleClick()) return;
  if (WantsAxesOnly)
    DrawAxesOnly();
  else
    DrawSelectedObject();
}

void ViewpointCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeTheViewpointDialog();
}

// ---- Ward soliton polynomial choice ---------------------------------------------

void GetSelectedWSPoly() {
  if (WhichPolynomialRadioButtons == nullptr || MyWardSoliton == nullptr) return;
  switch (WhichPolynomialRadioButtons->SelectedButton()) {
    case 1: TheSelectedWSPoly = MyWardSoliton->A0; break;
    case 2: TheSelectedWSPoly = MyWardSoliton->A1; break;
    case 3: TheSelectedWSPoly = MyWardSoliton->A2; break;
    case 4: TheSelectedWSPoly = MyWardSoliton->A3; break;
    default: break;
  }
}

namespace {

// The coefficient fields row by row: real part, imaginary part.
std::array<std::pair<myRealInput**, myRealInput**>, 6> CoefficientRows() {
  return {{{&WSPolyCoeff0Re, &WSPolyCoeff0Im},
           {&WSPolyCoeff1Re, &WSPolyCoeff1Im},
           {&WSPolyCoeff2Re, &WSPolyCoeff2Im},
           {&WSPolyCoeff3Re, &WSPolyCoeff3Im},
           {&WSPolyCoeff4Re, &WSPolyCoeff4Im},
           {&WSPolyCoeff5Re, &WSPolyCoeff5Im}}};
}

int WardType() { return MyWardSoliton == nullptr ? 0 : MyWardSoliton->ItsType; }
bool ShowsFirstPole(int type) { return type >= OneSoliton_Z && type <= FourSoliton_I_I_Z1_Z2; }
bool ShowsSecondPole(int type) { return type == TwoSoliton_Z1_Z2 || type == FourSoliton_I_I_Z1_Z2; }

// The group's buttons leave the window; the group keeps its selection (and
// counts no buttons until the next opening places them again).
void TakeThePolynomialButtonsOut() {
  xRadioGroup* group = WhichPolynomialRadioButtons;
  if (group == nullptr) return;
  for (int i = 1; i <= kMaxRadioButtons; ++i) {
    xRadioButton* button = group->frgButtons[i];
    group->frgButtons[i] = nullptr;
    if (button != nullptr) button->Free();
  }
  group->frgButtonCount = 0;
  group->frgGroupPtr = nullptr;
}

// A click on a radio button changes only its toggle: the group follows the
// button that is on before the dialog reads its choice.
void FollowThePolynomialChoice() {
  xRadioGroup* group = WhichPolynomialRadioButtons;
  if (group == nullptr) return;
  for (int i = 1; i <= group->frgButtonCount; ++i)
    if (group->frgButtons[i] != nullptr && group->frgButtons[i]->Checked() && i != group->frgSelected) {
      group->frgButtons[i]->Uncheck();  // Select checks it again and unchecks the old one
      group->Select(static_cast<std::int16_t>(i));
      return;
    }
}

void FreeTheWardDialog() {
  for (myRealInput** f : {&EnergyScalingFactor, &SetPoleLocation1Real, &SetPoleLocation1Imag, &SetPoleLocation2Real,
                          &SetPoleLocation2Imag})
    FreeDialogControl(*f);
  FreeDialogControl(SetSolitonNumber);
  for (auto [re, im] : CoefficientRows()) {
    FreeDialogControl(*re);
    FreeDialogControl(*im);
  }
  TakeThePolynomialButtonsOut();
  FreeDialogControl(TheWardSolitonParametersSetPolyButton);
  FreeDialogControl(ExplainSetPolyButton);
  FreeDialogControl(TheWardSolitonParametersOKButton);
  FreeDialogControl(TheWardSolitonParametersCancelButton);
  FreeDialogControl(TheWardSolitonParametersCreateButton);
  CloseNumberInputDialog();
}

bool ReadReal(myRealInput* field, double& value) {
  if (field == nullptr) return true;
  bool error = false;
  field->GetNumber(value, error);
  return !error;
}

// Both parts of a pole, written only when both were read.
bool ReadPole(myRealInput* re, myRealInput* im, complex& pole) {
  double x = pole.Re, y = pole.Im;
  if (!ReadReal(re, x) || !ReadReal(im, y)) return false;
  pole.Re = x;
  pole.Im = y;
  return true;
}

myRealInput* WardField(const Str255& before, const Str255& after, int left, int top, int pre, int post, double value) {
  // A field left as shown gives back the value it was rounded from.
  return NewExactRealInput(XNumberInputDialogWindow, before, after, static_cast<std::int16_t>(left),
                           static_cast<std::int16_t>(top), static_cast<std::int16_t>(pre),
                           static_cast<std::int16_t>(post), RoundTo4(value), value);
}

// What the dialog can change: the surface is rebuilt only when a reading
// changed one of them.
struct WardValues {
  double energy = 0.0;
  std::int16_t solitons = 0;
  complex pole1{}, pole2{};
  const ComplexPoly* poly = nullptr;
  std::array<complex, 6> coefficients{};
  bool operator==(const WardValues& o) const {
    return energy == o.energy && solitons == o.solitons && pole1 == o.pole1 && pole2 == o.pole2 && poly == o.poly &&
           coefficients == o.coefficients;
  }
};

WardValues CurrentWardValues() {
  WardValues v;
  v.energy = EnergyScaleFactor;
  if (MyWardSoliton == nullptr) return v;
  v.solitons = MyWardSoliton->SolitonNumber;
  v.pole1 = MyWardSoliton->PoleLocation1;
  v.pole2 = MyWardSoliton->PoleLocation2;
  v.poly = TheSelectedWSPoly;
  if (TheSelectedWSPoly != nullptr)
    for (std::size_t k = 0; k < v.coefficients.size(); ++k) v.coefficients[k] = TheSelectedWSPoly->Coeff[k];
  return v;
}

// Whether the last reading that succeeded changed the soliton.
bool gWardReadingChanged = false;

}  // namespace

bool WardSolitonParametersButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  if (MyWardSoliton == nullptr) return true;
  GetSelectedWSPoly();
  const WardValues before = CurrentWardValues();
  if (!ReadReal(EnergyScalingFactor, EnergyScaleFactor)) return true;
  // The surface drawing sets the energy factor to mm before every grid, so
  // the factor entered here is kept in mm as well; else the next drawing
  // would silently put the old value back.
  MM = EnergyScaleFactor;
  const int type = WardType();
  if (type == MultiSoliton_I && SetSolitonNumber != nullptr) {
    std::int32_t n = MyWardSoliton->SolitonNumber;
    bool error = false;
    SetSolitonNumber->GetNumber(n, error);
    if (error) return true;
    MyWardSoliton->SolitonNumber = static_cast<std::int16_t>(std::min<std::int32_t>(4, std::max<std::int32_t>(1, n)));
  }
  if (ShowsFirstPole(type) && !ReadPole(SetPoleLocation1Real, SetPoleLocation1Imag, MyWardSoliton->PoleLocation1))
    return true;
  if (ShowsSecondPole(type) && !ReadPole(SetPoleLocation2Real, SetPoleLocation2Imag, MyWardSoliton->PoleLocation2))
    return true;
  FollowThePolynomialChoice();
  GetSelectedWSPoly();
  if (TheSelectedWSPoly != nullptr) {
    int k = 0;
    for (auto [re, im] : CoefficientRows()) {
      complex& c = TheSelectedWSPoly->Coeff[k++];
      if (!ReadReal(*re, c.Re) || !ReadReal(*im, c.Im)) return true;
    }
  }
  // Values left as shown keep the surface drawn and its grid: the file saved
  // next holds the state the pane shows.
  gWardReadingChanged = !(CurrentWardValues() == before);
  if (gWardReadingChanged) {
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    TheSurfaceType = TheOriginalSurfaceType;
  }
  FreeTheWardDialog();
  return false;
}

// OK draws the soliton again when the reading changed it, so that the pane
// shows the values the dialog stored.
void WardSolitonParametersOKButton::HandleClick() {
  if (WardSolitonParametersButtonsHandleClick()) return;
  if (WantsAxesOnly)
    DrawAxesOnly();
  else if (gWardReadingChanged)
    DrawSelectedObject();
}

void WardSolitonParametersCreateButton::HandleClick() {
  if (WardSolitonParametersButtonsHandleClick()) return;
  if (WantsAxesOnly)
    DrawAxesOnly();
  else
    DrawSelectedObject();
}

void WardSolitonParametersCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeTheWardDialog();
}

void SetWardSolitonParameters() {
  // Controls of an earlier opening that no button has freed go with the
  // rebuild of the window.
  FreesNumberInputControls(FreeTheWardDialog);
  OpenNumberInputDialog("Set Ward Soliton Parameters...");
  if (XNumberInputDialogWindow == nullptr || MyWardSoliton == nullptr) return;
  WardSoliton& w = *MyWardSoliton;
  const int type = WardType();
  EnergyScalingFactor = WardField("Energy Scale Factor := ", Str255(), 15, 45, 145, 100, EnergyScaleFactor);
  if (type == MultiSoliton_I) {
    SetSolitonNumber = new myIntegerInput();
    SetSolitonNumber->SetStrings("Soliton Number := ", Str255());
    SetSolitonNumber->DoSetup(XNumberInputDialogWindow, 275, 45, 120, 100, w.SolitonNumber);
  }
  if (ShowsFirstPole(type)) {
    SetPoleLocation1Real =
        WardField("Pole One Location.re := ", Str255(), 15, 75, 145, 100, w.PoleLocation1.Re);
    SetPoleLocation1Imag =
        WardField("Pole One Location.im := ", Str255(), 275, 75, 145, 100, w.PoleLocation1.Im);
  }
  if (ShowsSecondPole(type)) {
    SetPoleLocation2Real =
        WardField("Pole Two Location.re := ", Str255(), 15, 105, 145, 100, w.PoleLocation2.Re);
    SetPoleLocation2Imag =
        WardField("Pole Two Location.im := ", Str255(), 275, 105, 145, 100, w.PoleLocation2.Im);
  }
  if (WhichPolynomialRadioButtons != nullptr) {
    xRadioGroup& group = *WhichPolynomialRadioButtons;
    const std::int16_t before = WhichPolynomialRadioButtonsAreSetUp ? group.SelectedButton() : std::int16_t{1};
    group.Setup(XNumberInputDialogWindow, "a0\na1\na2\na3", 15, 150);
    for (int i = 1; i <= group.frgButtonCount; ++i) group.frgButtons[i]->fdWantsClick = false;
    group.Select(before);
    group.Show();
    WhichPolynomialRadioButtonsAreSetUp = true;
  }
  GetSelectedWSPoly();
  const std::array<Str255, 6> kPowers = {"  )", "  )  z", "  )  z^2", "  )  z^3", "  )  z^4", "  )  z^5"};
  int k = 0;
  for (auto [re, im] : CoefficientRows()) {
    const complex c = TheSelectedWSPoly != nullptr ? TheSelectedWSPoly->Coeff[k] : complex{};
    const int top = 135 + 30 * k;
    *re = WardField("(", Str255(), 75, top, 20, 100, c.Re);
    *im = WardField("+  i", kPowers[k], 190, top, 25, 30, c.Im);
    ++k;
  }
  TheWardSolitonParametersSetPolyButton = new WardSolitonParametersSetPolyButton();
  TheWardSolitonParametersSetPolyButton->Setup(XNumberInputDialogWindow, "Set Poly", 375, 150, 100, 20);
  ExplainSetPolyButton = new xDisplayString();
  ExplainSetPolyButton->Setup(
      XNumberInputDialogWindow,
      "Clicking this Set Poly button sets\\the coefficients of a polynomial \\and rotates to the next one.", 355,
      180);
  TheWardSolitonParametersOKButton = new WardSolitonParametersOKButton();
  TheWardSolitonParametersOKButton->Initialize(30, 7, 100, 20);
  TheWardSolitonParametersCreateButton = new WardSolitonParametersCreateButton();
  TheWardSolitonParametersCreateButton->Initialize(200, 7, 100, 20);
  TheWardSolitonParametersCancelButton = new WardSolitonParametersCancelButton();
  TheWardSolitonParametersCancelButton->Initialize(370, 7, 100, 20);
  GreyOutCreateWithoutObject(TheWardSolitonParametersCreateButton);
}

void WardSolitonParametersSetPolyButton::HandleClick() {
  if (WardSolitonParametersButtonsHandleClick()) return;  // this button is freed from here on
  if (WhichPolynomialRadioButtons != nullptr) {
    // The reading took the buttons out of the window: the group's choice moves
    // on by itself and the opening places the buttons with it.
    xRadioGroup& group = *WhichPolynomialRadioButtons;
    const std::int16_t n = group.SelectedButton();
    const auto next = n < 4 ? static_cast<std::int16_t>(n + 1) : std::int16_t{1};
    if (group.frgButtonCount == 0)
      group.frgSelected = static_cast<std::uint8_t>(next);
    else
      group.Select(next);
  }
  SetWardSolitonParameters();
}
