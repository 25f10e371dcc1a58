// OK and Cancel of the ODE and lattice parameters dialog.
#include "dialogs/ODEParametersButtons.h"

#include <cmath>
#include <iterator>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "math/SmallNumerics.h"
#include "math/ValueRanges.h"
#include "ode/LatticeModels.h"
#include "ode/ODEMenus.h"
#include "shell/InputWindows.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/DialogPattern.h"
#include "files/SettingsFile.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"

namespace {

struct SavedInitialValues {
  double time, x, y, z, xDot, yDot, zDot;
  std::int16_t bc, shape;
};

SavedInitialValues SaveOldInitialValues() {
  return {InitialTime, XInitial, YInitial, ZInitial, XDotInitial, YDotInitial, ZDotInitial, LatticeBC, PulseShape};
}

// The numbers of the dialog an orbit is drawn with.
struct OrbitSettings {
  double time, span, step, x, y, z, xDot, yDot, zDot, mass, dots;
  bool operator==(const OrbitSettings&) const = default;
};

OrbitSettings TheOrbitSettings() {
  return {InitialTime, TimeSpan, StepSize, XInitial, YInitial, ZInitial, XDotInitial, YDotInitial, ZDotInitial,
          Mass, Dot_Spacing};
}

// Exact comparison: any change of the start time or an initial value counts.
bool InitialValuesHaveChanged(const SavedInitialValues& old) {
  return InitialTime != old.time || XInitial != old.x || YInitial != old.y || ZInitial != old.z ||
         XDotInitial != old.xDot || YDotInitial != old.yDot || ZDotInitial != old.zDot;
}

// Reads the field into the global; false (the field has told the user) when
// its text is no number in range. A field the opener did not make is skipped.
bool Read(myRealInput* field, double& global) {
  if (field == nullptr) return true;
  bool error = false;
  field->GetNumber(global, error);
  return !error;
}

std::int16_t ChoiceOf(const xRadioGroup* group, std::int16_t current) {
  if (group == nullptr || group->frgSelected < 1) return current;
  return group->frgSelected;
}

void FreeRadioGroup(ChoiceRadioGroup*& group) {
  ChoiceRadioGroup* g = group;
  group = nullptr;
  if (g == nullptr) return;
  for (int i = 1; i <= g->frgButtonCount; ++i)
    if (g->frgButtons[i] != nullptr) g->frgButtons[i]->Free();
  delete g;
}

void SelectAndShowTheWindow() {
  if (XNumberInputDialogWindow == nullptr) return;
  XNumberInputDialogWindow->Select();
  XNumberInputDialogWindow->Show();
}

void CloseTheDialog() {
  FreeODEParametersDialogControls();  // the pressed button among them
  if (XNumberInputDialogWindow != nullptr) XNumberInputDialogWindow->Hide();
}

// Steps of the lattice OK; false at a bad field.
bool ReadLatticeFields(const SavedInitialValues& old) {
  LatticeParametersHaveChanged = false;
  if (!Read(SetPulseWidth, PulseWidth)) return false;
  OldPulseWidth = PulseWidth;
  // Rounded against the node count from before this dialog.
  PulseWidth = RoundedPulseWidth(PulseWidth, NumberOfNodes);
  if (PulseWidth != OldPulseWidth) LatticeParametersHaveChanged = true;

  LatticeBC = ChoiceOf(LatticeBCRadioButtons, LatticeBC);
  if (LatticeBC != old.bc) LatticeParametersHaveChanged = true;
  // A ring cannot carry the half wave: the whole width on a periodic
  // lattice, chosen now or before, is halved and the pulse built anew, as
  // every run of the ring does (a file saved now holds the width its open
  // runs with).
  if (LatticeBC == 2 && PulseWidth == 1.0) {
    PulseWidth = 0.5;
    CreateInitialLatticePulse();
  }
  PulseShape = ChoiceOf(LatticePulseShapeRadioButtons, PulseShape);
  if (PulseShape != old.shape) LatticeParametersHaveChanged = true;

  LatticeDisplayType = ChoiceOf(LatticeDisplayTypeRadioButtons, LatticeDisplayType);
  SetGWorldOnScreenWorld();
  if (LatticeDisplayType == 1)
    TheBackground = 0;
  else if (LatticeDisplayType == 4 || LatticeDisplayType == 5)
    TheBackground = 1;
  SetAppropriateForeAndBackColors(XGPort);

  if (!Read(SetLatticeLength, LatticeLength)) return false;
  if (LatticeLength > 0) {
    if (LatticeDisplayType == 1)
      Graphic_Scale = MyRound((ScreenWidth - 30) / LatticeLength);
    else if (LatticeDisplayType == 4 || LatticeDisplayType == 5)
      Graphic_Scale = MyRound((ScreenWidth - 80) / LatticeLength);
  }
  if (Graphic_Scale != 0) MinStep = 1.0 / Graphic_Scale;

  if (!Read(SetLatticeDensity, Density)) return false;
  if (!Read(SetVerticalScaleFactor, YScaleFactor)) return false;
  if (!Read(SetFPUGraphScaleFactor, FPUGraphScaleFactor)) return false;

  if (SetNumberOfNodes != nullptr) {
    std::int32_t n = NumberOfNodes;
    bool error = false;
    SetNumberOfNodes->GetNumber(n, error);
    if (error) return false;
    NumberOfNodes = Int32Max(3, n);
    OldNumberOfNodes = NumberOfNodes;
    NumberOfNodes = RoundedNumberOfNodes(NumberOfNodes);
    if (NumberOfNodes != OldNumberOfNodes) LatticeParametersHaveChanged = true;
  }
  UpdateLatticeParameters();
  VelocityCorrection();
  // The view the display's frames set from the new length and style (view
  // point, projection, stereo, background), taken now without drawing: the
  // picture stays until the next Create, and a file saved meanwhile holds
  // the view that its open builds from the same values.
  SetUpTheLatticeView();
  return Read(T_StepSize, StepSize);
}

bool ReadCentralForceFields() {
  return Read(X_Initial, XInitial) && Read(Y_Initial, YInitial) && Read(XDot_Initial, XDotInitial) &&
         Read(YDot_Initial, YDotInitial) && Read(T_StepSize, StepSize) && Read(ParticleMass, Mass) &&
         Read(DotSpacing, Dot_Spacing);
}

bool ReadODEValues() {
  return Read(T_Initial, InitialTime) && Read(T_Span, TimeSpan) && Read(T_StepSize, StepSize) &&
         Read(X_Initial, XInitial) && Read(Y_Initial, YInitial) && Read(Z_Initial, ZInitial) &&
         Read(XDot_Initial, XDotInitial) && Read(YDot_Initial, YDotInitial) && Read(ZDot_Initial, ZDotInitial) &&
         Read(DotSpacing, Dot_Spacing);
}

bool ReadODEFields(const SavedInitialValues& old) {
  if (!ReadODEValues()) return false;
  ReadjustStepSizeAndTimeSpan();
  if (WantsCurrentValues && InitialValuesHaveChanged(old)) {
    Current_Time = InitialTime;
    XCurrent = XInitial, YCurrent = YInitial, ZCurrent = ZInitial;
    XDotCurrent = XDotInitial, YDotCurrent = YDotInitial, ZDotCurrent = ZDotInitial;
  }
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Show();
  return true;
}

// The times and start values typed are judged as Save judges the state
// they make (a user's right-hand sides over the times and the box of states
// around the start, with the one formula judge): values over which a
// formula has no value are refused, told once, nothing changed. A state
// Save refuses already is not this dialog's.
bool TheTypedODEValuesSave() {
  if (SettingsLineSaveWouldRefuse() != 0) return true;
  double* const read[] = {&InitialTime, &TimeSpan,    &StepSize,    &XInitial,    &YInitial, &ZInitial,
                          &XDotInitial, &YDotInitial, &ZDotInitial, &Dot_Spacing, &FinalTime};
  double held[std::size(read)];
  for (std::size_t k = 0; k < std::size(read); ++k) held[k] = *read[k];
  const std::int16_t periodSteps = PeriodSteps, timeSteps = TimeSteps;
  const bool saves = !ReadODEValues() || (ReadjustStepSizeAndTimeSpan(), SettingsLineSaveWouldRefuse() == 0);
  for (std::size_t k = 0; k < std::size(read); ++k) *read[k] = held[k];
  PeriodSteps = periodSteps;
  TimeSteps = timeSteps;
  if (!saves) TellUser("The formula has no value over these times and start values: nothing was changed.");
  return saves;
}

}  // namespace

double RoundedPulseWidth(double width, std::int32_t nodes) {
  std::int32_t k = 1;
  while (nodes / 2 > k && 1.0 / k > width) k = 2 * k;
  double rounded = 1.0 / k;
  if (nodes > 0 && 1.0 / nodes > rounded) rounded = 1.0 / nodes;
  return rounded;
}

std::int32_t RoundedNumberOfNodes(std::int32_t typed) {
  std::int32_t n = Int32Max(3, typed);
  if (n > 65) n = static_cast<std::int32_t>(std::lround(std::pow(2.0, MyRound(std::log(n) / std::log(2.0) + 0.4999))));
  return Int32Min(n, 512);
}

void VelocityCorrection() {
  if (NumberOfNodes < 16)
    II = 0;
  else if (NumberOfNodes <= 32)
    II = -0.45;
  else if (NumberOfNodes <= 64)
    II = -0.55;
  else if (NumberOfNodes <= 128)
    II = -0.6972;
  else
    II = -0.782;
}

void FreeODEParametersDialogControls() {
  FreeRadioGroup(LatticeBCRadioButtons);
  FreeRadioGroup(LatticePulseShapeRadioButtons);
  FreeRadioGroup(LatticeDisplayTypeRadioButtons);
  for (myRealInput** f : {&SetLatticeLength, &SetLatticeDensity, &SetVerticalScaleFactor, &SetFPUGraphScaleFactor,
                          &SetPulseWidth, &T_Initial, &T_Span, &T_StepSize, &X_Initial, &Y_Initial, &Z_Initial,
                          &XDot_Initial, &YDot_Initial, &ZDot_Initial, &DotSpacing, &ParticleMass})
    FreeDialogControl(*f);
  FreeDialogControl(SetNumberOfNodes);
  FreeDialogControl(LatticeTitle);
  FreeDialogControl(TheSetODEParametersOKButton);
  FreeDialogControl(TheSetODEParametersCancelButton);
}

void ChoiceRadioGroup::ButtonPicked(std::int16_t buttonNumber) {
  if (buttonNumber != frgSelected) Select(buttonNumber);
}

void SetODEParametersOKButton::HandleClick() {
  SelectAndShowTheWindow();
  // Every field the dialog shows judged before any is read: a refused one
  // (told once, its text selected) leaves the dialog shown and the program,
  // the radio buttons' choices too, as it was.
  if (!FieldsTakeTheirTexts({SetPulseWidth, SetLatticeLength, SetLatticeDensity, SetVerticalScaleFactor,
                             SetFPUGraphScaleFactor, SetNumberOfNodes, T_Initial, T_Span, T_StepSize, X_Initial,
                             Y_Initial, Z_Initial, XDot_Initial, YDot_Initial, ZDot_Initial, ParticleMass,
                             DotSpacing}))
    return;
  if (TheCategory != LatticeModelCategory && TheCategory != CentralForceCategory &&
      (TheODEIs1stOrder() || TheODEIs2ndOrder() || TheCategory == WaveCategory) && !TheTypedODEValuesSave())
    return;
  const SavedInitialValues old = SaveOldInitialValues();
  const OrbitSettings before = TheOrbitSettings();
  bool ok = true;
  if (TheCategory == LatticeModelCategory)
    ok = ReadLatticeFields(old);
  else if (TheCategory == CentralForceCategory)
    ok = ReadCentralForceFields();
  else if (TheODEIs1stOrder() || TheODEIs2ndOrder() || TheCategory == WaveCategory)
    ok = ReadODEFields(old);
  if (!ok) return;
  CloseTheDialog();  // this button among them: nothing of it is used below
  // An orbit is drawn at once from the numbers changed: a save then holds
  // the orbit shown. (The lattices run theirs at the next Create, the waves
  // at their next evolution.)
  if (TheOrbitSettings() != before) DrawTheOrbitAnewFromItsSettings();
}

void SetODEParametersCancelButton::HandleClick() {
  SelectAndShowTheWindow();
  CloseTheDialog();  // this button among them: nothing of it is used below
}

namespace {

// A number field with no label before it and its description after it,
// taking the numbers of the value's range and showing the value (rounded to
// four places when asked); a field left as shown gives the value back
// exactly.
myRealInput* ParameterField(std::int16_t left, std::int16_t top, const Str255& description, double value,
                            RealValueRange range, bool rounded = false) {
  myRealInput* f = NewExactRealInput(XNumberInputDialogWindow, Str255(), description, left, top, 20, 30,
                                     rounded ? RoundTo4(value) : value, value);
  f->SetValidRange(range.lo, range.hi);
  return f;
}
constexpr bool kRoundedTo4 = true;

ChoiceRadioGroup* ChoiceGroup(const Str255& names, std::int16_t left, std::int16_t selected) {
  auto* g = new ChoiceRadioGroup();
  g->Setup(XNumberInputDialogWindow, names, left, 25);
  g->Select(selected);
  return g;
}

void MakeLatticeLayout() {
  XNumberInputDialogWindow->XSetTextSize(10);
  LatticeTitle = new xDisplayString();
  LatticeTitle->Setup(XNumberInputDialogWindow,
                      "Boundary Conditions      Initial Shape                    Display Style", 20, 2);
  LatticeTitle->ChangeFont("Arial", 14);
  LatticeBCRadioButtons = ChoiceGroup("Zero BC\nPeriodic BC", 20, LatticeBC);
  LatticePulseShapeRadioButtons = ChoiceGroup("Sinusoidal\nGaussian\nThermal\nKink\nBreather", 190, PulseShape);
  LatticeDisplayTypeRadioButtons = ChoiceGroup(
      "Transverse Display\nLongitudinal Display\nCircular Display\nPendulum Display\nBridge Display\nFPU Graph "
      "Display\nAverage Energy Display",
      360, LatticeDisplayType);
  SetLatticeLength = ParameterField(0, 135, "Lattice Length", LatticeLength, kLatticeLengthRange, kRoundedTo4);
  SetLatticeDensity = ParameterField(0, 165, "Density", Density, kLatticeDensityRange, kRoundedTo4);
  SetVerticalScaleFactor =
      ParameterField(0, 195, "Vertical Scale Factor", YScaleFactor, kLatticeVerticalScaleRange);
  SetFPUGraphScaleFactor =
      ParameterField(250, 195, "FPU Graph Scale Factor", FPUGraphScaleFactor, kFPUGraphScaleRange);
  SetNumberOfNodes = new myIntegerInput();
  SetNumberOfNodes->SetStrings(Str255(), "Number of Nodes in Lattice (1..65, 128, 256)");
  SetNumberOfNodes->DoSetup(XNumberInputDialogWindow, 0, 225, 20, 30, NumberOfNodes);
  SetNumberOfNodes->SetAcceptedRange(kNodesRange.Lowest(1), kNodesRange.Highest(256));
  SetPulseWidth = ParameterField(0, 255, "Width of Initial Pulse (1.0, 0.5, 0.25, 0.125, 0.0625)", PulseWidth,
                                 kPulseWidthRange);
  T_StepSize = ParameterField(0, 285, "Time step-size.", StepSize, kLatticeStepSizeRange, kRoundedTo4);
}

void MakeCentralForceLayout() {
  const RealValueRange start = kODEStartValueRange;
  X_Initial = ParameterField(30, 15, "Initial x-value", XInitial, start, kRoundedTo4);
  Y_Initial = ParameterField(30, 45, "initial y-value", YInitial, start, kRoundedTo4);
  XDot_Initial = ParameterField(30, 75, "Initial x-velocity", XDotInitial, start, kRoundedTo4);
  YDot_Initial = ParameterField(30, 105, "initial y-velocity", YDotInitial, start, kRoundedTo4);
  T_StepSize = ParameterField(30, 135, "Time step-size (Use 0 for auto-adapted step-size.)", StepSize,
                              kODEStepSizeRange, kRoundedTo4);
  ParticleMass = ParameterField(30, 165, "Particle Mass", Mass, kParticleMassRange, kRoundedTo4);
  DotSpacing = ParameterField(30, 205, "Dot Spacing (Use 0 for solid orbit.)", Dot_Spacing, kDotSpacingRange,
                              kRoundedTo4);
}

void MakeODEAndWaveLayout() {
  const bool demo = TheCategory == ODE2D1stOrderCategory && TheODE != User2D1stOrderODE;
  const bool planeOrSpace = TheODEIs2D() || TheODEIs3D();
  T_Initial = ParameterField(30, 25, "Initial time", InitialTime, kODEStartTimeRange);
  T_Span = ParameterField(30, 55, demo ? Str255("Time span.   (Use TimeSpan = (3 ... 6)*StepSize for demo)")
                                       : Str255("Time span"),
                          TimeSpan, kODETimeSpanRange);
  T_StepSize = ParameterField(30, 85, demo ? Str255("Step-size.    (StepSize = 0.3 ... 1.2 for accuracy demo)")
                                           : Str255("Step-size"),
                              StepSize, kODEStepSizeRange, kRoundedTo4);
  const RealValueRange start = kODEStartValueRange;
  X_Initial = ParameterField(30, 115, "Initial x-value", XInitial, start, kRoundedTo4);
  if (planeOrSpace) Y_Initial = ParameterField(30, 145, "initial y-value", YInitial, start, kRoundedTo4);
  if (TheODEIs3D()) Z_Initial = ParameterField(30, 175, "initial z-value", ZInitial, start, kRoundedTo4);
  if (TheODEIs2ndOrder()) {
    XDot_Initial = ParameterField(230, 115, "Initial x-velocity", XDotInitial, start, kRoundedTo4);
    if (planeOrSpace) YDot_Initial = ParameterField(230, 145, "initial y-velocity", YDotInitial, start, kRoundedTo4);
    if (TheODEIs3D()) ZDot_Initial = ParameterField(230, 175, "initial z-velocity", ZDotInitial, start, kRoundedTo4);
  }
  DotSpacing = ParameterField(30, 205, "Dot Spacing (Use 0 for solid orbit.)", Dot_Spacing, kDotSpacingRange,
                              kRoundedTo4);
}

}  // namespace

void SetODEParameters() {
  // The window is not rebuilt here: the controls of an earlier opening go,
  // those of other dialogs stay; a later rebuild frees these first.
  FreesNumberInputControls(FreeODEParametersDialogControls);
  FreeODEParametersDialogControls();
  if (XNumberInputDialogWindow == nullptr) return;
  XNumberInputDialogWindow->Select();
  XNumberInputDialogWindow->XSetBackColor(MyWhite);
  XNumberInputDialogWindow->XSetForeColor(MyBlack);
  XNumberInputDialogWindow->SetTitle(TheCategory == LatticeModelCategory ? Str255("Set Parameters for Lattice Model ...")
                                                                         : Str255("Set Parameters for ODE' s ..."));
  XNumberInputDialogWindow->Show();
  TheSetODEParametersOKButton = new SetODEParametersOKButton();
  TheSetODEParametersOKButton->Initialize(335, 275, 100, 20);
  TheSetODEParametersCancelButton = new SetODEParametersCancelButton();
  TheSetODEParametersCancelButton->Initialize(220, 275, 100, 20);
  if (TheCategory == LatticeModelCategory)
    MakeLatticeLayout();
  else if (TheCategory == CentralForceCategory)
    MakeCentralForceLayout();
  else if (TheODEIs1stOrder() || TheODEIs2ndOrder() || TheCategory == WaveCategory)
    MakeODEAndWaveLayout();
}
