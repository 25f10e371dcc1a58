// The camera and rendering dialogs of the Settings menu.
#include "dialogs/ViewSettingsDialogs.h"

#include <algorithm>
#include <array>

#include "complexplane/FeigenbaumTree.h"
#include "dialogs/DialogPattern.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/SmallDialogControls.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/UsersChoicesTable.h"
#include "math/ValueRanges.h"
#include "math/MyTypes.h"
#include "ode/LatticeModels.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "render/SupportBox.h"
#include "shell/InputWindows.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Rects.h"

namespace {

// A field taking the numbers of the value's range; left as shown, it gives
// back the value it was rounded from.
myRealInput* RealField(const Str255& before, const Str255& after, std::int16_t left, std::int16_t top,
                       std::int16_t preOffset, std::int16_t postOffset, double value, RealValueRange range) {
  myRealInput* field = NewExactRealInput(XNumberInputDialogWindow, before, after, left, top, preOffset, postOffset,
                                         RoundTo4(value), value);
  field->SetValidRange(range.lo, range.hi);
  return field;
}

myRealInput* RangedField(const Str255& before, std::int16_t left, std::int16_t top, std::int16_t preOffset,
                         std::int16_t postOffset, double value, RealValueRange range) {
  return RealField(before, Str255(), left, top, preOffset, postOffset, value, range);
}

// OK, Create and Cancel in a row above the fields; Create greyed out without
// an object.
template <class OK, class Cancel, class Create>
void PlaceButtons(OK*& ok, Cancel*& cancel, Create*& create, std::int16_t cancelLeft = 370) {
  ok = new OK;
  ok->Initialize(30, 7, 100, 20);
  cancel = new Cancel;
  cancel->Initialize(cancelLeft, 7, 100, 20);
  create = new Create;
  create->Initialize(200, 7, 100, 20);
  GreyOutCreateWithoutObject(create);
}

bool Read(myRealInput* field, double& value) {
  bool error = false;
  field->GetNumber(value, error);
  return !error;
}

// After a successful reading: OK draws the axes alone when only the axes are shown.
void AxesAfterOK() {
  if (WantsAxesOnly) DrawAxesOnly();
}
// Create: the axes alone, or the object.
void AxesOrObject() {
  if (WantsAxesOnly)
    DrawAxesOnly();
  else
    DrawSelectedObject();
}

}  // namespace

// ---- Look at origin --------------------------------------------------------------

namespace {

void FreeViewpointControls() {
  for (myRealInput** f : {&XView, &YView, &ZView, &XYDir, &YYDir, &ZYDir}) FreeDialogControl(*f);
  FreeDialogControl(TheViewpointOKButton);
  FreeDialogControl(TheViewpointCancelButton);
  FreeDialogControl(TheViewpointCreateButton);
}

}  // namespace

void ChooseLookAtOriginParameters() {
  FreesNumberInputControls(FreeViewpointControls);
  OpenNumberInputDialog("Look at Origin From...");
  if (XNumberInputDialogWindow == nullptr) return;
  XView = RealField("Look From ...  (", ",", 15, 75, 95, 100, ViewPoint.X, kViewPointRange);
  YView = RealField(Str255(), ",", 158, 75, 50, 60, ViewPoint.Y, kViewPointRange);
  ZView = RealField(Str255(), ")", 255, 75, 55, 65, ViewPoint.Z, kViewPointRange);
  XYDir = RealField("Up Direction ...  (", ",", 15, 175, 95, 100, ImagePlaneYDirection.X, kUpDirectionRange);
  YYDir = RealField(Str255(), ",", 158, 175, 50, 60, ImagePlaneYDirection.Y, kUpDirectionRange);
  ZYDir = RealField(Str255(), ")", 255, 175, 55, 65, ImagePlaneYDirection.Z, kUpDirectionRange);
  PlaceButtons(TheViewpointOKButton, TheViewpointCancelButton, TheViewpointCreateButton);
}

// ---- Object translation ----------------------------------------------------------

namespace {

void FreeTranslationControls() {
  for (myRealInput** f : {&XTranslate, &YTranslate, &ZTranslate}) FreeDialogControl(*f);
  FreeDialogControl(TheTranslationOKButton);
  FreeDialogControl(TheTranslationCancelButton);
  FreeDialogControl(TheTranslationCreateButton);
}

}  // namespace

void SetObjectTranslation() {
  FreesNumberInputControls(FreeTranslationControls);
  OpenNumberInputDialog("Set Object Translation...");
  if (XNumberInputDialogWindow == nullptr) return;
  XTranslate = RealField("Translation := (", ",", 15, 75, 95, 100, PreRenderingTranslation.X, kTranslationRange);
  YTranslate = RealField(Str255(), ",", 158, 75, 50, 60, PreRenderingTranslation.Y, kTranslationRange);
  ZTranslate = RealField(Str255(), ")", 255, 75, 55, 65, PreRenderingTranslation.Z, kTranslationRange);
  PlaceButtons(TheTranslationOKButton, TheTranslationCancelButton, TheTranslationCreateButton);
}

bool TranslationButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  if (XTranslate == nullptr) return true;
  XNumberInputDialogWindow->XSetBackColor(kRGBWhite);
  XNumberInputDialogWindow->XSetForeColor(kRGBBlack);
  XNumberInputDialogWindow->Show();
  double x = 0, y = 0, z = 0;
  if (!Read(XTranslate, x) || !Read(YTranslate, y) || !Read(ZTranslate, z)) return true;
  const bool asShown = vector{x, y, z} == PreRenderingTranslation;
  SetPreRenderingTranslation(x, y, z);
  if (!TheCategoryIs3D()) {
    // The origin stays a 16-bit pixel position: a shift beyond it stops at its edge.
    OX = MyRound16(OX + static_cast<double>(MyRound(Graphic_Scale * x)));
    OY = MyRound16(OY - static_cast<double>(MyRound(Graphic_Scale * y)));
    // The Mandelbrot set's centre is the origin's pixel: it moves with it,
    // as the next drawing of the set takes it.
    if (TheCategory == FractalCategory && TheFractal == kCmdFractalsMandelbrotSet)
      MandelbrotScreenCenterPoint = Point2DToPoint(Point2D{});
    // The Feigenbaum trees are drawn about the pane's middle: the shift
    // moves their mu range, as a drag does.
    MoveFeigenbaumRangeUndrawn();
  }
  // The translation left as shown leaves the camera as it was (and with it
  // the clip distance an object set for itself, an implicit surface's).
  if (!asShown) ResetViewingParameters();
  // The body of constant width stands in its support box whatever the
  // translation typed: its next drawing moves it there, and so does this OK.
  if (AnObjectExists && TheCategory == SurfaceCategory) PlaceTheBodyInItsSupportBox();
  FreeTranslationControls();
  CloseNumberInputDialog();
  return false;
}

void TranslationOKButton::HandleClick() {
  if (!TranslationButtonsHandleClick()) AxesAfterOK();
}

void TranslationCreateButton::HandleClick() {
  if (!TranslationButtonsHandleClick()) AxesOrObject();
}

void TranslationCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeTranslationControls();
  CloseNumberInputDialog();
}

// ---- Focal length ----------------------------------------------------------------

namespace {

void FreeFocalLengthControls() {
  FreeDialogControl(FocalLengthInput);
  FreeDialogControl(FocalLengthMultiplierInput);
  FreeDialogControl(TheFocalLengthOKButton);
  FreeDialogControl(TheFocalLengthCancelButton);
  FreeDialogControl(TheFocalLengthCreateButton);
}

// The last successful reading found both fields as they were shown: nothing
// was stored, and nothing is divided back.
bool gFocalLengthAsShown = false;

// OK's step after a successful reading: the axes alone, or the stored focal
// length divided back so that the effective one is the typed value.
void FocalLengthAfterReading() {
  if (WantsAxesOnly)
    DrawAxesOnly();
  else if (!gFocalLengthAsShown)
    FocalLength = FocalLength / FocalLengthMultiplier;
}

}  // namespace

void ChooseFocalLength() {
  FreesNumberInputControls(FreeFocalLengthControls);
  OpenNumberInputDialog("Set Focal Length...");
  if (XNumberInputDialogWindow == nullptr) return;
  FocalLengthInput =
      RangedField("Focal Length  = ", 87, 135, 123, 190, FocalLength * FocalLengthMultiplier, kFocalLengthRange);
  FocalLengthMultiplierInput =
      RangedField("Focal Length Multiplier = ", 72, 175, 170, 190, FocalLengthMultiplier, kFocalLengthMultiplierRange);
  PlaceButtons(TheFocalLengthOKButton, TheFocalLengthCancelButton, TheFocalLengthCreateButton);
}

bool FocalLengthButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  if (FocalLengthInput == nullptr) return true;
  double f = 0, multiplier = FocalLengthMultiplier;
  if (!Read(FocalLengthInput, f)) return true;
  if (!Read(FocalLengthMultiplierInput, multiplier)) return true;
  // Both fields as shown: the view stays as it is. (The steps below place
  // the view point at the typed focal length times the multiplier, which
  // would move it although the user changed nothing.)
  gFocalLengthAsShown = f == FocalLength * FocalLengthMultiplier && multiplier == FocalLengthMultiplier;
  if (!gFocalLengthAsShown) {
    FocalLengthMultiplier = multiplier;
    FocalLength = f;
    EyeSeparation = EyeSeparationRatio * FocalLength;
    SetClipping();
    RecalculateViewPoint();
    GetViewDirection();
    LookTowardsOriginFrom(ViewPoint.X, ViewPoint.Y, ViewPoint.Z);
  }
  FreeFocalLengthControls();
  CloseNumberInputDialog();
  return false;
}

void FocalLengthOKButton::HandleClick() {
  if (!FocalLengthButtonsHandleClick()) FocalLengthAfterReading();
}

void FocalLengthCreateButton::HandleClick() {
  if (FocalLengthButtonsHandleClick()) return;
  FocalLengthAfterReading();
  DrawSelectedObject();
  CopyScreenToUpdateBits();
}

void FocalLengthCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeFocalLengthControls();
  CloseNumberInputDialog();
}

// ---- Ray tracing -----------------------------------------------------------------

namespace {

void FreeRayTraceControls() {
  FreeDialogControl(ORBInput);
  FreeDialogControl(RaytraceResolutionInput);
  FreeDialogControl(TheRayTraceParamsOKButton);
  FreeDialogControl(TheRayTraceParamsCancelButton);
  FreeDialogControl(TheRayTraceParamsCreateButton);
}

}  // namespace

void ChooseRaytraceParameters() {
  FreesNumberInputControls(FreeRayTraceControls);
  OpenNumberInputDialog("Set Raytrace Parameters...");
  if (XNumberInputDialogWindow == nullptr) return;
  ORBInput = RangedField("Search Radius (ORB)  = ", 72, 135, 160, 190, ORB, kSearchRadiusRange);
  RaytraceResolutionInput =
      RangedField("Raytrace Resolution  = ", 72, 175, 160, 190, RaytraceResolution, kRaytraceResolutionRange);
  PlaceButtons(TheRayTraceParamsOKButton, TheRayTraceParamsCancelButton, TheRayTraceParamsCreateButton, 380);
}

bool RayTraceParamsButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  if (ORBInput == nullptr) return true;
  double orb = 0, resolution = 0;
  if (!Read(ORBInput, orb) || !Read(RaytraceResolutionInput, resolution)) return true;
  ORB = orb;
  RaytraceResolution = resolution;
  FreeRayTraceControls();
  CloseNumberInputDialog();
  return false;
}

void RayTraceParamsOKButton::HandleClick() {
  const double orb = ORB, resolution = RaytraceResolution;
  if (RayTraceParamsButtonsHandleClick()) return;
  // A search radius or resolution changed draws the object with it, as
  // Create does: the drawing makes what the file holds of it (the point
  // cloud's size, the radius an implicit surface's cloud sets anew), so
  // that the state left is the one its file opens to. Confirmed as shown,
  // the OK leaves the picture.
  if (ORB != orb || RaytraceResolution != resolution) {
    AxesOrObject();
    CopyScreenToUpdateBits();
  } else {
    AxesAfterOK();
  }
}

void RayTraceParamsCreateButton::HandleClick() {
  if (RayTraceParamsButtonsHandleClick()) return;
  AxesOrObject();
  CopyScreenToUpdateBits();
}

void RayTraceParamsCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeRayTraceControls();
  CloseNumberInputDialog();
}

// ---- Eye separation and dot size -------------------------------------------------

namespace {

void FreeEyeSeparationControls() {
  FreeDialogControl(EyeSeparationInput);
  FreeDialogControl(EyeSeparationMultiplierInput);
  FreeDialogControl(DotSizeInput);
  FreeDialogControl(TheEyeSeparationOKButton);
  FreeDialogControl(TheEyeSeparationCancelButton);
  FreeDialogControl(TheEyeSeparationCreateButton);
}

}  // namespace

void ChooseEyeSeparation() {
  FreesNumberInputControls(FreeEyeSeparationControls);
  OpenNumberInputDialog("Set Eye Separation & Dot Size");
  if (XNumberInputDialogWindow == nullptr) return;
  // The pendulums and the bridge of the lattices set their own eye
  // separation at every frame: the field shows it and takes only it.
  const bool displays = TheLatticeDisplaySetsTheEyeSeparation();
  const double separation = displays ? TheLatticeDisplaysEyeSeparation() : EyeSeparation;
  EyeSeparationInput =
      RangedField("             Eye Separation  = ", 72, 125, 170, 190, separation, kEyeSeparationRange);
  // There the field takes the display's value, as it holds it or as it
  // shows it rounded, and refuses any other number with that range, told
  // once. (Set directly: SetValidRange leaves a range of no width unset.)
  if (displays) {
    const double shown = RoundTo4(separation);
    EyeSeparationInput->fdiMinValue = std::min(separation, shown);
    EyeSeparationInput->fdiMaxValue = std::max(separation, shown);
  }
  EyeSeparationMultiplierInput =
      RangedField("Eye Separation Multiplier = ", 72, 165, 170, 190, EyeSeparationMultiplier,
                  kEyeSeparationMultiplierRange);
  DotSizeInput = new myIntegerInput;
  DotSizeInput->SetStrings("             Dot Size  = ", Str255());
  DotSizeInput->DoSetup(XNumberInputDialogWindow, 72, 205, 170, 190, DotSize);
  DotSizeInput->SetAcceptedRange(kDotSizeRange.Lowest(1), kDotSizeRange.Highest(10));
  PlaceButtons(TheEyeSeparationOKButton, TheEyeSeparationCancelButton, TheEyeSeparationCreateButton);
}

bool EyeSeparationButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  if (EyeSeparationInput == nullptr) return true;
  // Every field judged before any is read: a refused one (told once, its
  // text selected) leaves the dialog shown and the program as it was.
  if (!FieldsTakeTheirTexts({EyeSeparationInput, EyeSeparationMultiplierInput, DotSizeInput})) return true;
  if (!Read(EyeSeparationInput, EyeSeparation)) return true;
  // The pendulums' and the bridge's frames set it again: the number taken
  // there is the display's, which a save holds and its open's frames give.
  if (TheLatticeDisplaySetsTheEyeSeparation()) EyeSeparation = TheLatticeDisplaysEyeSeparation();
  if (!Read(EyeSeparationMultiplierInput, EyeSeparationMultiplier)) return true;
  EyeSeparationRatio = EyeSeparation / (FocalLength * FocalLengthMultiplier);
  bool error = false;
  DotSizeInput->GetNumber(DotSize, error);
  if (error) return true;
  // The dot size set on a space curve or an implicit surface is the user's
  // pen of both.
  if (TheObjectShownTakesTheUsersDotSize()) RecordUsersChoice(UsersValue::DotSize);
  FreeEyeSeparationControls();
  CloseNumberInputDialog();
  return false;
}

void EyeSeparationOKButton::HandleClick() {
  if (!EyeSeparationButtonsHandleClick()) AxesAfterOK();
}

void EyeSeparationCreateButton::HandleClick() {
  if (!EyeSeparationButtonsHandleClick()) AxesOrObject();
}

void EyeSeparationCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeEyeSeparationControls();
  CloseNumberInputDialog();
}

// ---- Clipping --------------------------------------------------------------------

namespace {

struct ClipField {
  myRealInput** Field;
  const char* Label;
  std::int16_t Left, Top;
  double* Global;
  RealValueRange Range;
};

const std::array<ClipField, 7>& ClipFields() {
  static const std::array<ClipField, 7> fields{{
      {&ClipDistanceInput, "Clipping Distance  = ", 20, 50, &ClipDistance, kClipDistanceRange},
      {&BoxClippingXMinInput, "    Clip Box XMin  = ", 20, 110, &ClipBoxXMin, kClipBoxRange},
      {&BoxClippingXMaxInput, "    Clip Box XMax  = ", 260, 110, &ClipBoxXMax, kClipBoxRange},
      {&BoxClippingYMinInput, "    Clip Box YMin  = ", 20, 150, &ClipBoxYMin, kClipBoxRange},
      {&BoxClippingYMaxInput, "    Clip Box YMax  = ", 260, 150, &ClipBoxYMax, kClipBoxRange},
      {&BoxClippingZMinInput, "    Clip Box ZMin  = ", 20, 190, &ClipBoxZMin, kClipBoxRange},
      {&BoxClippingZMaxInput, "    Clip Box ZMax  = ", 260, 190, &ClipBoxZMax, kClipBoxRange},
  }};
  return fields;
}

void FreeClippingControls() {
  for (const ClipField& c : ClipFields()) FreeDialogControl(*c.Field);
  FreeDialogControl(TheClipDistanceOKButton);
  FreeDialogControl(TheClipDistanceCancelButton);
  FreeDialogControl(TheClipDistanceCreateButton);
}

}  // namespace

void ChooseClippingParameters() {
  FreesNumberInputControls(FreeClippingControls);
  OpenNumberInputDialog("Set Clipping...");
  if (XNumberInputDialogWindow == nullptr) return;
  for (const ClipField& c : ClipFields()) {
    OSErr err = 0;
    *c.Field = RangedField(MakeStr255(c.Label, err), c.Left, c.Top, 125, 190, *c.Global, c.Range);
  }
  PlaceButtons(TheClipDistanceOKButton, TheClipDistanceCancelButton, TheClipDistanceCreateButton);
}

bool ClipDistanceButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  if (ClipDistanceInput == nullptr) return true;
  // Every field judged before any is read: a refused one leaves the
  // distance and the box as they were.
  for (const ClipField& c : ClipFields())
    if (!FieldsTakeTheirTexts({*c.Field})) return true;
  for (const ClipField& c : ClipFields())
    if (!Read(*c.Field, *c.Global)) return true;
  CheckIfBoxClippingIsWanted();
  ClipRatio = ClipDistance / (FocalLength * FocalLengthMultiplier);
  FreeClippingControls();
  CloseNumberInputDialog();
  return false;
}

void ClipDistanceOKButton::HandleClick() {
  std::array<double, 7> before{};
  for (std::size_t k = 0; k < before.size(); ++k) before[k] = *ClipFields()[k].Global;
  if (ClipDistanceButtonsHandleClick()) return;
  // A distance or a box side changed clips the object anew: the OK draws it,
  // the picture its file opens to. Confirmed as shown, it leaves the picture.
  bool changed = false;
  for (std::size_t k = 0; k < before.size(); ++k) changed = changed || *ClipFields()[k].Global != before[k];
  if (changed)
    AxesOrObject();
  else
    AxesAfterOK();
}

void ClipDistanceCreateButton::HandleClick() {
  if (!ClipDistanceButtonsHandleClick()) AxesOrObject();
}

void ClipDistanceCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeClippingControls();
  CloseNumberInputDialog();
}
