// The number-input dialogs of the Settings menu: parameters, ranges,
// resolution and scale, morphing, film-strip length, rotation axis and timings.
#include "dialogs/SettingsDialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/ConformalGridState.h"
#include "formula/ExpBindings.h"
#include "formula/ExpTree.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "math/ValueRanges.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"
#include "math/RandomNumbers.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/RayTracer.h"
#include "shell/CategoryPredicates.h"
#include "shell/InputWindows.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/NumberText.h"
#include "toolbox/Rects.h"
#include "complexplane/ConformalMapDrawing.h"
#include "complexplane/FeigenbaumTree.h"
#include "complexplane/JuliaSets.h"
#include "complexplane/Mandelbrot.h"
#include "dialogs/DialogPattern.h"
#include "dialogs/ODEParametersButtons.h"
#include "files/SettingsFile.h"
#include "ode/LatticeModels.h"
#include "ode/ODEMenus.h"
#include "render/Axes.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/RestoreState.h"
#include "toolbox/Polling.h"
#include "waves/Pseudospectral.h"
#include "waves/WaveDisplays.h"

// ---- Set Parameters --------------------------------------------------------------

namespace {

constexpr std::int16_t kExpressionTextSize = 10;

using ParameterField = MyComplexExpressionInputPrePostAdorned;

// The eleven fields in the order in which OK compiles and stores them, with
// their labels, places and the text each shows and receives.
struct FieldPlace {
  ParameterField** Field;
  const char* Label;
  std::int16_t Left, Top, PreOffset;
  Str255* Text;
};

const std::array<FieldPlace, 11>& FieldPlaces() {
  static const std::array<FieldPlace, 11> places{{
      {&AAX_Str, "aa ", 10, 100, 20, &AA_String},
      {&BBX_Str, "bb ", 10, 155, 20, &BB_String},
      {&CCX_Str, "cc ", 10, 210, 20, &CC_String},
      {&DDX_Str, "dd ", 190, 100, 20, &DD_String},
      {&EEX_Str, "ee ", 190, 155, 20, &EE_String},
      {&FFX_Str, "ff ", 190, 210, 20, &FF_String},
      {&GGX_Str, "gg ", 370, 100, 20, &GG_String},
      {&HHX_Str, "hh ", 370, 155, 20, &HH_String},
      {&IIX_Str, " ii", 370, 210, 20, &II_String},
      {&MMX_Str, "m", 12, 270, 20, &MM_String},
      {&ORBX_Str, "ORB  ", 360, 265, 30, &ORB_String},
  }};
  return places;
}

// The complex cells that receive the values, in the same order.
const std::array<complex*, 11>& ParameterCells() {
  static const std::array<complex*, 11> cells{&EXPC_AA, &EXPC_BB, &EXPC_CC, &EXPC_DD, &EXPC_EE, &EXPC_FF,
                                              &EXPC_GG, &EXPC_HH, &EXPC_II, &EXPC_MM, &EXPC_ORB};
  return cells;
}

bool IsJuliaOfZ2PlusC() { return TheCategory == FractalCategory && TheFractal == kCmdFractalsJuliaSetOfZ2_C; }
bool IsWellingIteration() { return TheCategory == FractalCategory && TheFractal == kCmdFractalsWellingIteration; }
bool IsBraid() { return TheCategory == SpaceCurveCategory && TheSpaceCurve == Braids; }
bool IsSpaceCurve(std::int16_t curve) { return TheCategory == SpaceCurveCategory && TheSpaceCurve == curve; }

Str255 Cut(const std::string& text) {
  OSErr err = 0;
  return MakeStr255(std::string_view(text).substr(0, Str255::kMaxLength), err);
}

// The sn map's domain grid comes from the periods of its m, which it has
// only for 0 < m < 1: any other m (in Set Parameters, or as an end of the
// morph) is refused as the number dialogs refuse a value out of their range,
// before anything is stored, with the field selected for a new entry.
bool SnMapIsCurrent() { return TheCategory == ConformalMapCategory && TheConformalMap == JacobiSnMap; }
bool RefusedSnModulus(double m, xStringInput& field) {
  if (m > 0.0 && m < 1.0) return false;
  TellUser(Cut("The real number must in the range between " + RealToString(0.0) + " and " + RealToString(1.0)));
  field.Select();
  field.SelectAll();
  return true;
}

void SetExpressionTextSize(std::int16_t size) {
  XExpressionWindow->itsTextSize = size;
  XExpressionWindow->XSetTextSize(size);
}

// The explanation above the fields, for the three objects that have one.
void MakeDescription() {
  std::string text;
  if (TheCategory == PlaneCurveCategory) {
    text = "For the drawing of generalized cycloids:\n"
           "hh is the radius of rolling circle\n"
           "(if gg <> 0 it is rounded to close the cycloid)\n"
           "and the drawing radius is ii times the rolling radius.";
  } else if (IsBraid()) {
    text = "Type User defined braid word into  aa  field.\n"
           "For such User defined braid input use:                   gg = 260.\n"
           "For selecting a Jones braid use gg = 1 ... 249.";
  } else if (IsJuliaOfZ2PlusC()) {
    SetExpressionTextSize(10);
    text = "The value of a complex expression (other than 0) entered into hh will be "
           "assigned to\\C = cc + i dd.  If bb is entered into "
           "hh, C gets the value of any expression entered\n"
           "into bb. The latter expression can involve aa, "
           "which itself may be an expression.";
  } else {
    return;
  }
  DescribeParameters = new xDisplayString;
  DescribeParameters->Setup(XExpressionWindow, Cut(text), 5, 15);
  if (IsJuliaOfZ2PlusC()) SetExpressionTextSize(9);
}

// The texts that the opener presets in aa and bb for the Julia set of type 12
// and the braid, in the texts shown.
void PresetTexts(std::array<Str255, 11>& shown) {
  Str255& aa = shown[0];
  Str255& bb = shown[1];
  if (IsJuliaOfZ2PlusC() && TheJuliaType == 12) {
    switch (TheSiegelDiskExample) {
      case 1: aa = "exp(2*pi*i*(sqrt(5)-1)/2)"; break;
      case 2: aa = "exp(2*pi*i*sqrt(1/5))"; break;
      case 3: aa = "exp(2*pi*i sqrt(1/2))"; break;
      default: break;
    }
    bb = "((1 - aa)^2 -1)/4";
  }
  if (IsBraid() && GG <= 258) {
    // Entries are numbered from 1: a gg below 0.5 names no entry.
    const std::int32_t entry = MyRound(GG);
    const bool named = entry >= 1 && !BraidList[entry].Empty();
    aa = named ? BraidList[entry] : Str255("-12-12-12");
  }
}

void FreeTheFields() {
  for (const FieldPlace& place : FieldPlaces()) FreeDialogControl(*place.Field);
}

void FreeTheButtons() {
  FreeDialogControl(TheSetParametersOKButton);
  FreeDialogControl(TheSetParametersCancelButton);
}

// Whatever an earlier opening left (the dialog opened again before it was
// closed) goes first, so only one set of controls ever stands in the window.
void FreeEveryControl() {
  FreeDialogControl(SetAFP);
  FreeDialogControl(DescribeParameters);
  FreeTheFields();
  FreeTheButtons();
}

void PlaceButtons(std::int16_t okLeft, std::int16_t cancelLeft, std::int16_t top) {
  TheSetParametersOKButton = new SetParametersOKButton;
  TheSetParametersOKButton->Initialize(okLeft, top, 100, 20);
  TheSetParametersCancelButton = new SetParametersCancelButton;
  TheSetParametersCancelButton->Initialize(cancelLeft, top, 100, 20);
}

void ShowTheWindow(const Str255& title) {
  XExpressionWindow->Select();
  XExpressionWindow->SetTitle(title);
  XExpressionWindow->Show();
}

// The first text input of the window after the window's first control.
xStringInput* FirstKeyInput() {
  xWindowDecoration* first = XExpressionWindow->fxDecorations;
  if (first == nullptr) return nullptr;
  for (xWindowDecoration* d = first->fdNextDecoration; d != nullptr; d = d->fdNextDecoration) {
    // Every text input takes typing (fdWantsKey marks only the one that
    // holds the keyboard).
    if (auto* input = dynamic_cast<xStringInput*>(d)) return input;
  }
  return nullptr;
}

void OpenReducedForm() {
  SetAFP = new myRealInput;
  SetAFP->SetStrings("Associate Family Parameter =", "");
  SetAFP->DoSetup(XExpressionWindow, 25, 60, 200, 30, AssociateFamilyParameter);
  PlaceButtons(15, 200, 280);
  ShowTheWindow("Set Associate Family Parameter");
}

// The fields show the texts rewritten from the current values (a text whose
// value still matches is kept as typed) and the presets, but nothing is
// stored until OK: an opening left by Cancel leaves every text as it was.
void OpenFullForm() {
  std::array<Str255, 11> shown = ExpressionsOfParameters();
  MakeDescription();
  HeightChanger = -40;
  WidthChanger = -250;
  if (TheCategory == PolyhedraCategory) {
    if (!MyRegularPolyhedraAreCreated) CreateMyRegularPolyhedra();
    CreateTruncation();
  }
  PresetTexts(shown);
  // Made in the window's order: orb before m.
  for (std::size_t k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9}) {
    const FieldPlace& place = FieldPlaces()[k];
    ParameterField* field = new ParameterField;
    *place.Field = field;
    field->SetStrings(Cut(place.Label), Str255());
    field->DoSetup(XExpressionWindow, place.Left, place.Top, place.PreOffset, 5, WidthChanger, HeightChanger,
                   shown[k]);
  }
  HeightChanger = 0;
  WidthChanger = 0;
  PlaceButtons(125, 300, 320);
  ExpressionTE = FirstKeyInput();
  SetExpressionTextSize(kExpressionTextSize);
}

// ---- OK, full form: the object's own corrections ----

void NewWellingPoints() {
  // WellingPoints holds 20 points: the count is kept within 1 .. 20.
  const std::int32_t count = std::clamp(MyRound(II), 1, 20);
  if (count == NumberOfWellingPoints) return;
  NumberOfWellingPoints = count;
  for (std::int32_t k = 1; k <= count; ++k) {
    WellingPoints[k].X = 4 * UniformRandomReal() - 2;
    WellingPoints[k].Y = 4 * UniformRandomReal() - 2;
  }
}

// hh receives C = cc + i dd as one complex expression: its text is compiled
// into the user formula and the value kept, and hh goes back to 0. This runs
// before the parameters take their values from their texts, which are real
// here: a complex hh would be refused there and take the object away.
complex TakeJuliaConstantFromHH() {
  std::int16_t errorPosition = -1;
  Str255 errorMessage;
  CreateComplexExpTreeFromString(gExpComplexUser1, HH_String.View(), errorPosition, errorMessage);
  HH_String = "0";
  return GetExpComplexValue(gExpComplexUser1);
}

void MoveJuliaConstant(const complex& value, double rememberedCC, double rememberedDD) {
  HH = 0;
  if (CC == rememberedCC && DD == rememberedDD && (value.Re != 0 || value.Im != 0)) {
    CC = value.Re;
    DD = value.Im;
  }
}

void SetPolyhedronMorphEnd() {
  if (AA != 1) {
    AA1 = AA;
    return;
  }
  switch (ThePolyhedronName) {
    case ATetrahedron:
    case AnOctahedron: AA1 = 2.0 / 3.0; break;
    case AHexahedron: AA1 = 0.7071; break;
    case ADodecahedron:
      AA1 = 0.723606995;
      RecomputeRegularPolyhedraVertices();
      break;
    case AnIcosahedron:
      AA1 = 2.0 / 3.0;
      RecomputeRegularPolyhedraVertices();
      break;
    default: break;
  }
}

void DihedralSymmetryKusnerSpecialCase() {
  const std::int32_t k = std::max(MyRound(EE), 2);
  switch (k) {
    case 2: UMax = -0.9; break;
    case 3: UMax = -0.58; break;
    case 4: UMax = -0.45; break;
    case 5: UMax = -0.35; break;
    case 6: UMax = -0.3; break;
    default: UMax = -0.25; break;
  }
}

void ReducedFormOK() {
  bool error = false;
  double afp = AssociateFamilyParameter;
  SetAFP->GetNumber(afp, error);
  if (error) return;
  SetAssociateFamilyParameter(afp);
  // A Weierstrass surface is integrated anew for the angle, as its file's
  // open integrates it.
  if (TheSurfaceType == WeierstrassType) MySurfaceIsValid = false;
  XExpressionWindow->Hide();
  WantsConjugateSurface = AssociateFamilyParameter == 1.0;
  FreeDialogControl(SetAFP);
  FreeTheButtons();
  DrawSelectedObject();
  JustResettingAFP = false;
}

void FullFormOK() {
  const double rememberedCC = CC, rememberedDD = DD, rememberedEE = EE, rememberedFF = FF, rememberedGG = GG;

  // Every text is compiled and judged before anything is changed: a
  // refused one leaves the state as it was.
  const auto& places = FieldPlaces();
  std::array<ExpTree, 11> trees{};
  auto disposeTrees = [&trees] {
    for (ExpTree& tree : trees) ExpTreeDone(tree);
  };
  for (std::size_t k = 0; k < places.size(); ++k) {
    bool error = false;
    (*places[k].Field)->GetExpression(trees[k], error);
    if (error) {
      disposeTrees();
      return;
    }
  }
  if (SnMapIsCurrent()) {
    constexpr std::size_t kM = 9;
    if (RefusedSnModulus(GetExpComplexValue(trees[kM]).Re, **places[kM].Field)) {
      disposeTrees();
      return;
    }
  }
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  MyCurveIsValid = false;
  TheSurfaceType = TheOriginalSurfaceType;
  for (std::size_t k = 0; k < places.size(); ++k) {
    (*places[k].Field)->GetContents(*places[k].Text);
    *ParameterCells()[k] = GetExpComplexValue(trees[k]);
  }
  complex juliaConstant{};
  if (IsJuliaOfZ2PlusC()) juliaConstant = TakeJuliaConstantFromHH();
  AdjustParametersToExpressions();
  UpdateParameterReferences();

  bool juliaPictureUnchanged = false;
  if (IsWellingIteration()) NewWellingPoints();
  if (IsJuliaOfZ2PlusC()) {
    MoveJuliaConstant(juliaConstant, rememberedCC, rememberedDD);
    juliaPictureUnchanged = CC == rememberedCC && DD == rememberedDD && EE == rememberedEE &&
                            FF == rememberedFF && GG == rememberedGG;
  }
  if (TheCategory == PolyhedraCategory) SetPolyhedronMorphEnd();
  if (TheCategory == SurfaceCategory && TheSurface == DihedralSymmetryKusner) DihedralSymmetryKusnerSpecialCase();
  if (TheCategory == ConformalMapCategory) {
    PreImageHasBeenDrawn = false;
    EllipticFcnGridsExist = false;
  }
  FreeDialogControl(DescribeParameters);
  if (IsSpaceCurve(TrefoilKnot)) {
    AA = MyRound(AA);
    TMin = 0;
    TMax = (4 * AA + 2) * 3.1415926535898;
  }
  if (IsSpaceCurve(Spherical_Cycloid)) {
    AA = std::max(0.05, std::min(0.95, AA));
    const double sign = EE > 0 ? 1.0 : (EE < 0 ? -1.0 : 0.0);
    EE = sign * std::max(1.0, std::fabs(EE));
  }
  if (TheCategory == LatticeModelCategory) LatticeParametersHaveChanged = true;

  FreeTheFields();
  disposeTrees();
  FreeTheButtons();
  XExpressionWindow->Hide();
  ExpressionTE = nullptr;
  RotationDivisor = 1;
  ExpressionWindowRenewal();

  if (juliaPictureUnchanged || TheCategory == LatticeModelCategory || TheSurface == User_Defined_Weier) return;
  if (AnObjectExists) {
    // A fractal curve refined past the generations its ee draws (the
    // Sierpinski curve continued by its Action item) keeps them while ee
    // stays: it is refined to the length it has, as its file's open does.
    if (TheCategory == FractalCategory && EE == rememberedEE && FractalCurveRefinedPastEE())
      FractalCurveLengthToReach = TResolution;
    DrawSelectedObject();
    FractalCurveLengthToReach = 0;
  } else {
    // A text without a constant value was reported and took the object away:
    // its old picture does not stay up as if it were current.
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
  }
}

}  // namespace

void SetParameters() {
  if (XExpressionWindow == nullptr) return;
  FreeEveryControl();
  SetExpressionTextSize(kExpressionTextSize);
  ImplicitPlaneCurveIsValid = false;
  ImplicitSpaceCurveIsValid = false;
  ShowTheWindow("Set Parameters");
  XExpressionWindow->XSetForeColor(kRGBBlack);
  XExpressionWindow->XSetBackColor(kRGBWhite);
  if (JustResettingAFP)
    OpenReducedForm();
  else
    OpenFullForm();
}

void SetParametersOKButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                       std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void SetParametersOKButton::HandleClick() {
  if (JustResettingAFP)
    ReducedFormOK();
  else
    FullFormOK();
}

void SetParametersCancelButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                           std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void SetParametersCancelButton::HandleClick() {
  if (JustResettingAFP) {
    FreeDialogControl(SetAFP);
    FreeTheButtons();
    JustResettingAFP = false;
    XExpressionWindow->Hide();
    ExpressionTE = nullptr;
    return;
  }
  FreeDialogControl(DescribeParameters);
  FreeTheFields();
  FreeTheButtons();
  XExpressionWindow->Hide();
  ExpressionTE = nullptr;
  ExpressionWindowRenewal();
}

void ExpressionWindowRenewal() {
  if (IsJuliaOfZ2PlusC()) WhichWeierUserDefinedIsSetUp = false;
}

void MorphingParamsToCurrentParams() {
  if (TheCategoryIsComplex()) {
    for (auto [v, v0, v1] : {std::tuple{&AAA, &AAA0, &AAA1}, std::tuple{&BBB, &BBB0, &BBB1},
                             std::tuple{&CCC, &CCC0, &CCC1}, std::tuple{&DDD, &DDD0, &DDD1},
                             std::tuple{&EEE, &EEE0, &EEE1}, std::tuple{&FFF, &FFF0, &FFF1},
                             std::tuple{&GGG, &GGG0, &GGG1}, std::tuple{&HHH, &HHH0, &HHH1},
                             std::tuple{&III, &III0, &III1}, std::tuple{&MMM, &MMM0, &MMM1}})
      *v0 = *v1 = *v;
  } else {
    for (auto [v, v0, v1] : {std::tuple{&AA, &AA0, &AA1}, std::tuple{&BB, &BB0, &BB1}, std::tuple{&CC, &CC0, &CC1},
                             std::tuple{&DD, &DD0, &DD1}, std::tuple{&EE, &EE0, &EE1}, std::tuple{&FF, &FF0, &FF1},
                             std::tuple{&GG, &GG0, &GG1}, std::tuple{&HH, &HH0, &HH1}, std::tuple{&II, &II0, &II1},
                             std::tuple{&MM, &MM0, &MM1}})
      *v0 = *v1 = *v;
  }
  ClipDist0 = ClipDistance;
  ClipDist1 = ClipDistance;
  InitializeRangeMorphing();
}

// ---- Shared by the number dialogs --------------------------------------------------

namespace {

bool IsCategory(int category) { return TheCategory == category; }

// Redraws after OK happen only with an object and not while Alt is held
// without Ctrl (Alt alone stores the change without redrawing).
bool RedrawWanted() { return AnObjectExists && !OptionButNotCommandIsPressed(); }

// The graphics window in front, cleared, the object drawn when wanted, the
// picture kept and shown as a still.
void ClearAndRedraw(bool draw) {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  ClearGraphicsScreen();
  if (draw && RedrawWanted()) DrawSelectedObject();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
}

// A real value as a field shows it: rounded to `places` places after the
// point, except beyond the 32 bits the rounding works in, where it is shown
// as it is.
double Shown(double value, int places) {
  if (!(std::fabs(value) < 1e9)) return value;
  return places == 4 ? RoundTo4(value) : RoundTo5(value);
}

// A range end's field takes the ends the ranges dialog takes, and the value
// the program holds (an end a parameter set beyond them) as it is shown.
void TakesTheRangeEnds(myRealInput* field, double held) {
  const double lo = std::isfinite(held) ? std::min(kRangeEndRange.lo, held) : kRangeEndRange.lo;
  const double hi = std::isfinite(held) ? std::max(kRangeEndRange.hi, held) : kRangeEndRange.hi;
  field->SetValidRange(lo, hi);
}

// n right-aligned in a field of width characters.
std::string Padded(std::int32_t n, std::size_t width) {
  std::string text = std::to_string(n);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

// ---- Ranges ------------------------------------------------------------------------

namespace {

bool RangesEditTheBox() {
  return IsCategory(PlaneCurveCategory) || IsCategory(SpaceCurveCategory) || IsCategory(WaveCategory);
}

void FreeRangeControls() {
  for (myRealInput** f : {&SetTMin, &SetTMax, &SetUMin, &SetUMax, &SetVMin, &SetVMax, &SetZMin, &SetZMax})
    FreeDialogControl(*f);
  FreeDialogControl(TheSet_T_U_V_RangesOKButton);
  FreeDialogControl(TheSet_T_U_V_RangesCreateButton);
  FreeDialogControl(TheSet_T_U_V_RangesCancelButton);
}

myRealInput* RangeField(std::int16_t top, const char* after, double value) {
  // A field left as shown gives back the value it was rounded from (a
  // wave's range of pi is not cut to 3.14159 by an OK that changes nothing).
  myRealInput* field =
      NewExactRealInput(XNumberInputDialogWindow, Str255(), Cut(after), 130, top, 20, 30, Shown(value, 5), value);
  TakesTheRangeEnds(field, value);
  return field;
}

// The plane-curve box keeps its area on the screen.
void RescaleToTheBox(double oldXMin, double oldXMax, double oldYMin, double oldYMax) {
  const double oldArea = (oldXMax - oldXMin) * (oldYMax - oldYMin);
  const double newArea = (XMax - XMin) * (YMax - YMin);
  // A box of no area, or turned inside out, has no scale to keep.
  if (!(oldArea > 0) || !(newArea > 0)) return;
  const double scaled = Graphic_Scale * std::sqrt(oldArea / newArea);
  if (!(scaled < 2147483647.0)) return;
  Graphic_Scale = std::max<std::int32_t>(2, MyRound(scaled));
  MinStep = 1.0 / Graphic_Scale;
}

// The ranges typed are judged as Save judges the state they make (a user's
// formula over the ranges it is drawn over, with the one formula judge):
// ranges over which the formula has no value are refused, the range named,
// and nothing changes. A state Save refuses already is not this dialog's.
bool TheTypedRangesSave() {
  if (SettingsLineSaveWouldRefuse() != 0) return true;
  const bool box = RangesEditTheBox();
  struct Pair {
    const char* name;
    myRealInput *lo, *hi;
    double *from, *to;
  };
  const Pair pairs[] = {{"t", SetTMin, SetTMax, &TMin, &TMax},
                        {box ? "x" : "u", SetUMin, SetUMax, box ? &XMin : &UMin, box ? &XMax : &UMax},
                        {box ? "y" : "v", SetVMin, SetVMax, box ? &YMin : &VMin, box ? &YMax : &VMax},
                        {"z", SetZMin, SetZMax, &ZMin, &ZMax}};
  double held[8];
  const auto typed = [](myRealInput* field, double& into) {
    bool error = false;
    double value = into;
    if (field != nullptr) field->GetNumber(value, error);
    if (!error) into = value;
  };
  const char* refused = nullptr;
  for (std::size_t k = 0; k < std::size(pairs); ++k) {
    held[2 * k] = *pairs[k].from;
    held[2 * k + 1] = *pairs[k].to;
    typed(pairs[k].lo, *pairs[k].from);
    typed(pairs[k].hi, *pairs[k].to);
    if (refused == nullptr && SettingsLineSaveWouldRefuse() != 0) refused = pairs[k].name;
  }
  for (std::size_t k = 0; k < std::size(pairs); ++k) {
    *pairs[k].from = held[2 * k];
    *pairs[k].to = held[2 * k + 1];
  }
  if (refused == nullptr) return true;
  TellUser(Cut(std::string("The formula has no value over this ") + refused + " range: the ranges were not changed."));
  return false;
}

}  // namespace

void Set_T_U_V_Ranges() {
  FreesNumberInputControls(FreeRangeControls);
  OpenNumberInputDialog("Set t,u, and v ranges...");
  if (XNumberInputDialogWindow == nullptr) return;
  const bool box = RangesEditTheBox();
  SetTMin = RangeField(25, "Minimum value of t", TMin);
  SetTMax = RangeField(55, "Maximum value of t", TMax);
  SetUMin = RangeField(85, box ? "Minimum value of x" : "Minimum value of u", box ? XMin : UMin);
  SetUMax = RangeField(115, box ? "Maximum value of x" : "Maximum value of u", box ? XMax : UMax);
  SetVMin = RangeField(145, box ? "Minimum value of y" : "Minimum value of v", box ? YMin : VMin);
  SetVMax = RangeField(175, box ? "Maximum value of y" : "Maximum value of v", box ? YMax : VMax);
  if (IsCategory(SpaceCurveCategory)) {
    SetZMin = RangeField(205, "Minimum value of z", ZMin);
    SetZMax = RangeField(235, "Maximum value of z", ZMax);
  }
  ImplicitPlaneCurveIsValid = false;
  ImplicitSpaceCurveIsValid = false;
  TheSet_T_U_V_RangesOKButton = new Set_t_u_v_rangesOKButton;
  TheSet_T_U_V_RangesOKButton->Initialize(30, 40, 100, 20);
  TheSet_T_U_V_RangesCreateButton = new Set_t_u_v_rangesCreateButton;
  TheSet_T_U_V_RangesCreateButton->Initialize(30, 100, 100, 20);
  TheSet_T_U_V_RangesCancelButton = new Set_t_u_v_rangesCancelButton;
  TheSet_T_U_V_RangesCancelButton->Initialize(30, 160, 100, 20);
  GreyOutCreateWithoutObject(TheSet_T_U_V_RangesCreateButton);
}

bool Set_T_U_V_RangesButtonsHandleClick() {
  ShowNumberInputDialogAgain();
  if (SetTMin == nullptr) return true;
  // Every field is judged before anything changes: a refused one (its
  // range told) leaves the ranges, the caches and the picture as they were.
  if (!FieldsTakeTheirTexts({SetTMin, SetTMax, SetUMin, SetUMax, SetVMin, SetVMax, SetZMin, SetZMax})) return true;
  if (!TheTypedRangesSave()) return true;
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  MyCurveIsValid = false;
  ImplicitPlaneCurveIsValid = false;
  ImplicitSpaceCurveIsValid = false;
  TheSurfaceType = TheOriginalSurfaceType;
  PreImageHasBeenDrawn = false;

  const bool box = RangesEditTheBox();
  const bool plane = IsCategory(PlaneCurveCategory);
  const double oldXMin = XMin, oldXMax = XMax, oldYMin = YMin, oldYMax = YMax;
  bool error = false;
  const std::pair<myRealInput*, double*> reads[] = {
      {SetTMin, &TMin},
      {SetTMax, &TMax},
      {SetUMin, box ? &XMin : &UMin},
      {SetUMax, box ? &XMax : &UMax},
      {SetVMin, box ? &YMin : &VMin},
      {SetVMax, box ? &YMax : &VMax},
  };
  for (auto [field, global] : reads) {
    field->GetNumber(*global, error);
    if (error) return true;
  }
  if (plane) RescaleToTheBox(oldXMin, oldXMax, oldYMin, oldYMax);
  if (IsCategory(SpaceCurveCategory) && SetZMin != nullptr && SetZMax != nullptr) {
    SetZMin->GetNumber(ZMin, error);
    if (error) return true;
    SetZMax->GetNumber(ZMax, error);
    if (error) return true;
  }
  // The wave is not drawn again by the OK: its sampling follows the new box
  // now, as the next drawing takes it (and a file saved before that holds
  // the sampling the open's drawing takes). The pseudospectral solver
  // samples -ff/2 .. ff/2 whatever box was typed.
  if (IsCategory(WaveCategory)) {
    if (Pseudospectral::DrawsTheCurrentWave())
      Pseudospectral::SetXSampling();
    else
      SetWaveXStep();
  }
  FreeRangeControls();
  CloseNumberInputDialog();
  RotationDivisor = 1;
  if (TheSurface != ParametricBreather) {
    UMin0 = UMin1 = UMin;
    UMax0 = UMax1 = UMax;
    VMin0 = VMin1 = VMin;
    VMax0 = VMax1 = VMax;
  }
  return false;
}

void Set_t_u_v_rangesOKButton::HandleClick() {
  if (Set_T_U_V_RangesButtonsHandleClick()) return;
  PreImageHasBeenDrawn = false;
  if (IsCategory(PlaneCurveCategory) || IsCategory(SpaceCurveCategory)) {
    ClearAndRedraw(true);
  } else if (IsCategory(SurfaceCategory)) {
    if (!(TheSurfaceType == ImplicitType && ImplicitSurfaceRenderStyle == 1)) ClearAndRedraw(true);
  } else if (IsCategory(ConformalMapCategory)) {
    ResetConformal_U_V_RangesDefaults();
    // The elliptic function's grids are built anew over the new ranges.
    EllipticFcnGridsExist = false;
    // With Option held the map is not drawn but takes its grids (the sn
    // map the ranges of its periods), as its drawing does.
    if (AnObjectExists) DrawConformalMap();
  }
}

void Set_t_u_v_rangesCreateButton::HandleClick() {
  if (Set_T_U_V_RangesButtonsHandleClick()) return;
  ResetConformal_U_V_RangesDefaults();
  EllipticFcnGridsExist = false;
  RedrawAfterCreate();
}

void Set_t_u_v_rangesCancelButton::HandleClick() {
  FreeRangeControls();
  CloseNumberInputDialog();
}

// ---- Resolution and scale ----------------------------------------------------------

namespace {

// The first of two point-count fields when both a point cloud and the
// Welling iteration want one; the dialog reads the second.
myIntegerInput* gHiddenCloudPoints = nullptr;
// Set by the reading when a changed resolution invalidated the curve.
bool gResolutionInvalidatedCurve = false;
// A fractal curve refined generation by generation was read, and whether its
// t resolution changed: the curve is drawn anew at the generation of that
// length.
bool gRefinedFractalCurve = false;
bool gFractalCurveLengthChanged = false;
// Set by the reading when the scale changed: the object is drawn anew at it.
bool gScaleChanged = false;
// Set by the reading when the scale or a resolution changed.
bool gScaleOrResolutionChanged = false;

// An equation's orbit (a central force's too), drawn in the plane or in
// space at the scale.
bool IsOrbitCategory() { return TheCategoryIsStrictODEType() || IsCategory(CentralForceCategory); }

// The length of one of the curve's generations nearest to t within low ..
// high (the longer of two as near); t itself when no generation's length
// lies in that range.
std::int32_t NearestFractalCurveLength(const std::vector<std::int32_t>& lengths, std::int32_t t, std::int32_t low,
                                       std::int32_t high) {
  std::int32_t nearest = t;
  std::int64_t distance = -1;
  for (const std::int32_t n : lengths) {
    if (n < low || n > high) continue;
    const std::int64_t d = std::abs(std::int64_t{n} - t);
    if (distance < 0 || d <= distance) {
      nearest = n;
      distance = d;
    }
  }
  return nearest;
}

// The lengths from 100 to 32500, in increasing order, at which a full
// drawing of the fractal curve shown ends: the counts its t resolution takes
// (empty when it is not a curve refined generation by generation, or none
// is drawn yet).
std::vector<std::int32_t> DrawnFractalCurveLengths() {
  std::vector<std::int32_t> drawn;
  if (!IsCategory(FractalCategory) || !AnObjectExists) return drawn;
  for (const std::int32_t n : FractalCurveLengths())
    if (n >= 100 && n <= 32500 && FractalCurveGeneration(n) >= 0) drawn.push_back(n);
  std::sort(drawn.begin(), drawn.end());
  return drawn;
}

bool IsSurfaceLike() {
  return IsCategory(SurfaceCategory) || IsCategory(WaveCategory) || IsCategory(ConformalMapCategory);
}
bool IsTubeSurface() { return IsCategory(SurfaceCategory) && TheSurfaceType == TubeType; }
bool IsWelling() { return TheFractal == kCmdFractalsWellingIteration; }

void FreeResControls() {
  for (myIntegerInput** f : {&TRes, &URes, &VRes, &SetScale, &NumCloudPoints, &gHiddenCloudPoints})
    FreeDialogControl(*f);
  FreeDialogControl(TheResOKButton);
  FreeDialogControl(TheResCreateButton);
  FreeDialogControl(TheResCancelButton);
}

// A count field taking low .. high within the range of the line that holds
// its value: a count the field takes, Save writes and Open gives back.
myIntegerInput* ResField(std::int16_t top, const std::string& after, std::int32_t value, std::int32_t low,
                         std::int32_t high, const ValueRange& line) {
  myIntegerInput* field = new myIntegerInput;
  field->SetStrings(Str255(), Cut(after));
  field->DoSetup(XNumberInputDialogWindow, 10, top, 20, 30, value);
  // A range the object leaves empty (a tube with fewer than 3 of its grid
  // lines around it) takes its lowest count alone.
  const std::int32_t lowest = line.Lowest(low);
  field->SetAcceptedRange(lowest, std::max(lowest, line.Highest(high)));
  return field;
}

// The largest scale the field takes: 512000 (or a larger scale the object
// has, from a zoom or another object's scale factor, which the field takes
// back as shown), and on the Mandelbrot set the largest whose first-level
// scale its 16 bits hold at the view's zoom level (or the scale the view
// has).
std::int32_t LargestScaleTyped() {
  constexpr std::int32_t kLargestTyped = 512000;
  if (!IsCategory(FractalCategory) || TheFractal != kCmdFractalsMandelbrotSet)
    return std::max(kLargestTyped, Graphic_Scale);
  const std::int32_t largest = MandelbrotLargestScaleAtLevel(MandelbrotZoomLevel);
  return std::min(kLargestTyped, std::max(largest, Graphic_Scale));
}

std::int32_t& TResGlobal() { return IsCategory(WaveCategory) ? XResolution : TResolution; }
std::int32_t& UResGlobal() { return IsSurfaceLike() ? Nominal_UResolution : UResolution; }
std::int32_t& VResGlobal() { return IsSurfaceLike() ? Nominal_VResolution : VResolution; }

// Reads a point or iteration count; a changed count is drawn at once.
bool ReadCount(myIntegerInput* field) {
  if (field == nullptr) return false;
  const std::int32_t old = NumPointsInCloud;
  bool error = false;
  field->GetNumber(NumPointsInCloud, error);
  if (error) return true;
  if (NumPointsInCloud != old) DrawTheObject();
  return false;
}

}  // namespace

void SetResolutionAndScale() {
  FreesNumberInputControls(FreeResControls);
  OpenNumberInputDialog("Set t,u, and v resolutions and length scale...");
  if (XNumberInputDialogWindow == nullptr) return;
  PreImageHasBeenDrawn = false;
  const std::int32_t rf = std::max<std::int32_t>(1, ResolutionFactor);

  if (WantsGridPointCloudRendering)
    NumCloudPoints = ResField(180, "Number of Points in a Point Cloud (from 1000 to 75000).", NumPointsInCloud, 1,
                              250000, kCloudPointsRange);
  if (IsWelling()) {
    gHiddenCloudPoints = NumCloudPoints;
    NumCloudPoints = ResField(180, "Number of iterations.", NumPointsInCloud, 1, 9000000, kCloudPointsRange);
  }
  if (IsCategory(WaveCategory) && Pseudospectral::DrawsTheCurrentWave()) {
    // The field takes 16 to 1024, the counts the method samples between: a
    // count in that range that is no power of 2 is answered with the
    // nearest one that is.
    TRes = ResField(60, "x resolution ---a power of 2 from 16 to " + Padded(1024, 4), XResolution, 16, 1024,
                    kXResolutionRange);
  } else if (IsCategory(WaveCategory)) {
    TRes = ResField(60, "x resolution ---from 4 to " + Padded(1024, 4), XResolution, 4, 1024,
                    kXResolutionRange);
  } else if (IsCategory(FractalCategory) && TheFractal >= 4801 && TheFractal <= 4806) {
    // The count the fractal has is taken back as it is, also outside the
    // range a typed count has. A curve refined generation by generation
    // takes the lengths of its generations from 100 to 32500: the field
    // states the least and the most of them, which its OK takes.
    const std::int32_t own = std::clamp<std::int32_t>(TResolution, 1, MaxFractalCurveRes);
    std::int32_t low = 100, high = 32500;
    if (const std::vector<std::int32_t> drawn = DrawnFractalCurveLengths(); !drawn.empty()) {
      low = drawn.front();
      high = drawn.back();
    }
    // The Julia set drawn has the count its construction reached, and the
    // field takes that count alone.
    if (AnObjectExists && TheFractal == kCmdFractalsJuliaSetOfZ2_C) low = high = own;
    TRes = ResField(60, "t resolution ---from " + std::to_string(low) + " to " + Padded(high, 5), TResolution,
                    std::min(low, own), std::max(high, own), kFractalTResolutionRange);
  } else if (IsCategory(PlaneCurveCategory)) {
    TRes = ResField(60, "t resolution ---from 4 to " + Padded(800, 4), TResolution, 4, 3072, kTResolutionRange);
  } else {
    TRes = ResField(60, "t resolution ---from 4 to " + Padded(3072, 4), TResolution, 4, 3072, kTResolutionRange);
  }
  if (IsTubeSurface()) {
    const char* what = TheSurface == TubeSurface ? "Around Tube Resolution ---from 3 to " : "u resolution ---from 3 to ";
    URes = ResField(90, what + Padded(18 / rf, 2), Nominal_UResolution, 3, 18 / rf, kNominalResolutionRange);
  } else if (IsSurfaceLike()) {
    URes = ResField(90, "u resolution ---from 1 to " + Padded(240 / rf, 2), Nominal_UResolution, 1, 240 / rf,
                    kNominalResolutionRange);
  } else {
    URes = ResField(90, "u resolution ---from 1 to " + Padded(240 / rf, 2), UResolution, 1, 240, kResolutionRange);
  }
  const std::string vText = "v resolution ---from 1 to " + Padded(240 / rf, 2);
  if (IsCategory(SurfaceCategory) && TheSurface == TubeSurface) {
    VRes = ResField(120, vText, Nominal_VResolution, 1, 3071 / rf, kNominalResolutionRange);
  } else if (IsSurfaceLike()) {
    VRes = ResField(120, vText, Nominal_VResolution, 1, 240 / rf, kNominalResolutionRange);
  } else {
    VRes = ResField(120, vText, VResolution, 1, 240, kResolutionRange);
  }
  SetScale = ResField(150, "scale (=pixels per unit length)", Graphic_Scale, 1, LargestScaleTyped(), kScaleRange);

  TheResOKButton = new ResOKButton;
  TheResOKButton->Initialize(30, 10, 100, 20);
  TheResCreateButton = new ResCreateButton;
  TheResCreateButton->Initialize(200, 10, 100, 20);
  TheResCancelButton = new ResCancelButton;
  TheResCancelButton->Initialize(390, 10, 100, 20);
  GreyOutCreateWithoutObject(TheResCreateButton);
}

bool ResButtonsHandleClick() {
  const std::int32_t oldScale = Graphic_Scale, oldT = TResolution, oldU = UResolution, oldV = VResolution;
  gResolutionInvalidatedCurve = false;
  gScaleChanged = false;
  gScaleOrResolutionChanged = false;
  ShowNumberInputDialogAgain();
  if (TRes == nullptr || URes == nullptr || VRes == nullptr || SetScale == nullptr) return true;
  // Every field is judged before one is read into the program: a field
  // refused (its range told) leaves the program as it was.
  if (!FieldsTakeTheirTexts({TRes, URes, VRes, SetScale, NumCloudPoints})) return true;
  bool error = false;
  std::int32_t tRes = TResGlobal();
  TRes->GetNumber(tRes, error);
  if (error) return true;
  // The pseudospectral method samples a power of 2 points: another count is
  // not taken; the field shows the nearest one the method can take, which
  // the next OK takes.
  const bool pseudospectral = IsCategory(WaveCategory) && Pseudospectral::DrawsTheCurrentWave();
  if (pseudospectral && Pseudospectral::NearestSampleCount(tRes) != tRes) {
    const std::int32_t nearest = Pseudospectral::NearestSampleCount(tRes);
    TRes->SetContentsToNumber(nearest);
    TellUser(Cut("This wave's x resolution is a power of 2 from 16 to 1024: the nearest, " +
                 std::to_string(nearest) + ", is in the field."));
    return true;
  }
  // A fractal curve refined generation by generation, once drawn, has the
  // point count of a generation: another count is not taken; the field
  // shows the nearest one from 100 to 32500 that a generation ee draws,
  // which the next OK takes, makes ee and draws the curve at. The curve's
  // own count is taken as it is.
  const std::vector<std::int32_t> lengths =
      IsCategory(FractalCategory) && AnObjectExists ? FractalCurveLengths() : std::vector<std::int32_t>{};
  gRefinedFractalCurve = !lengths.empty();
  if (gRefinedFractalCurve && tRes != oldT) {
    const std::int32_t nearest = NearestFractalCurveLength(DrawnFractalCurveLengths(), tRes, 100, 32500);
    if (nearest != tRes) {
      TRes->SetContentsToNumber(nearest);
      TellUser(Cut("This curve's t resolution is the point count of one of its generations: the nearest, " +
                   std::to_string(nearest) + ", is in the field."));
      return true;
    }
  }
  // The Julia set has the count its construction reached: another is not
  // taken; the field shows it again.
  if (IsCategory(FractalCategory) && AnObjectExists && TheFractal == kCmdFractalsJuliaSetOfZ2_C && tRes != oldT) {
    TRes->SetContentsToNumber(oldT);
    TellUser(Cut("The Julia set's t resolution is the point count its construction reached: " +
                 std::to_string(oldT) + ", in the field."));
    return true;
  }
  // The curve's count changes with the curve, once every field is read.
  gFractalCurveLengthChanged = gRefinedFractalCurve && tRes != oldT;
  if (!gRefinedFractalCurve) TResGlobal() = tRes;
  // The wave is not drawn again here: its sampling follows the new
  // resolution now, as the next drawing takes it (and a file saved before
  // that holds the sampling the open's drawing takes).
  if (pseudospectral)
    Pseudospectral::TakeSampleCount(XResolution);
  else if (IsCategory(WaveCategory))
    SetWaveXStep();
  URes->GetNumber(UResGlobal(), error);
  if (error) return true;
  VRes->GetNumber(VResGlobal(), error);
  if (error) return true;
  if (IsSurfaceLike()) SetUAndVResolutions();

  if (TResolution != oldT && (IsTubeSurface() || IsCategory(PlaneCurveCategory) || IsCategory(SpaceCurveCategory))) {
    MyCurveIsValid = MySurfaceIsValid = CurvatureArraysAreCreated = false;
    gResolutionInvalidatedCurve = true;
  }
  if (UResolution != oldU) {
    MyCurveIsValid = MySurfaceIsValid = CurvatureArraysAreCreated = false;
    TheSurfaceType = TheOriginalSurfaceType;
    gResolutionInvalidatedCurve = true;
  }
  if (VResolution != oldV && TheSurfaceType != TubeType) {
    MySurfaceIsValid = CurvatureArraysAreCreated = false;
    TheSurfaceType = TheOriginalSurfaceType;
  }

  SetScale->GetNumber(Graphic_Scale, error);
  if (error) return true;
  // A lattice takes its scale from its length and the pane's width at every
  // run: a scale typed for it is not the one it is drawn at. It keeps its
  // own, which a file saved now holds and its open's run gives back.
  if (IsCategory(LatticeModelCategory)) UpdateLatticeParameters();
  const std::int32_t typedScale = Graphic_Scale;
  if (Graphic_Scale != oldScale && !IsCategory(ConformalMapCategory) && oldScale > 0)
    SetScaling(static_cast<double>(Graphic_Scale) / oldScale * CurrentScaleFactor);
  // A ray-traced surface: the box its next trace covers (the OK's, or
  // Create's) follows the new scale now, as a file saved now holds it.
  if (IsCategory(SurfaceCategory) && TheSurfaceType == ImplicitType && ImplicitSurfaceRenderStyle == 1 &&
      Graphic_Scale != oldScale)
    PlaceTheTraceOnThePane();
  // The Mandelbrot set is drawn at its view's scale for its zoom level: the
  // scale typed becomes that view's scale, which its next drawing and its
  // file (line 363) take.
  if (IsCategory(FractalCategory) && TheFractal == kCmdFractalsMandelbrotSet && typedScale != oldScale) {
    Graphic_Scale = typedScale;
    TakeMandelbrotScaleFromView();
  }
  // The Julia set is drawn at the new scale from now on (its next drawing
  // takes it), and the way back from the Mandelbrot set returns to it.
  if (IsCategory(FractalCategory) && TheFractal == kCmdFractalsJuliaSetOfZ2_C) KeepJuliaGraphicScale();
  // The Feigenbaum trees are drawn at their own scale: a scale typed for one
  // scales its mu range about the pane's middle, as a zoom does, and the
  // tree's scale stays (the tree of the new range is made undrawn). The next
  // drawing, and a file saved now, take that range at the tree's scale.
  if (Graphic_Scale != oldScale) MoveFeigenbaumRangeUndrawn();

  if (WantsGridPointCloudRendering && !IsWelling() && ReadCount(NumCloudPoints)) return true;
  if (IsWelling() && ReadCount(NumCloudPoints)) return true;
  if (gRefinedFractalCurve) TResolution = tRes;
  // The typed count is the curve's generation from now on: every later full
  // drawing, the parameter dialog and a save take it from ee.
  if (const std::int32_t generation = FractalCurveGeneration(tRes); gFractalCurveLengthChanged && generation >= 0) {
    EE = generation;
    EE_String = MyStringOf_Real(EE, EE_String);
    UpdateParameterReferences();
  }

  FreeResControls();
  CloseNumberInputDialog();
  // The orbit drawn stays when every field was confirmed as shown: only a
  // changed resolution or scale clears it.
  const bool changed = Graphic_Scale != oldScale || TResolution != oldT || UResolution != oldU ||
                       VResolution != oldV;
  gScaleChanged = Graphic_Scale != oldScale;
  gScaleOrResolutionChanged = changed;
  if ((IsCategory(ODE2D1stOrderCategory) || IsCategory(ODE3D1stOrderCategory)) && changed) {
    if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
    ClearGraphicsScreen();
    if (VisibleAxes) DrawAxes();
    CopyScreenToUpdateBits();
    CurrentDisplayedFrame = -2;
  }
  if (IsCategory(LatticeModelCategory)) LatticeParametersHaveChanged = true;
  PreImageHasBeenDrawn = false;
  return false;
}

void ResOKButton::HandleClick() {
  if (ResButtonsHandleClick()) return;
  if (IsCategory(PlaneCurveCategory)) {
    // Also with an unchanged resolution: a new scale needs the curve drawn anew.
    ClearAndRedraw(true);
  } else if (IsCategory(SpaceCurveCategory)) {
    if (gResolutionInvalidatedCurve || gScaleChanged) ClearAndRedraw(true);
  } else if (IsCategory(PolyhedraCategory)) {
    // The polyhedron is drawn at the new scale, as the open draws it.
    if (gScaleChanged) ClearAndRedraw(true);
  } else if (IsCategory(SurfaceCategory)) {
    // A ray-traced surface is traced anew at a new scale (its resolutions
    // are not the trace's): the pane shows the surface at the scale a file
    // saved now holds, as its open traces it.
    if (!(TheSurfaceType == ImplicitType && ImplicitSurfaceRenderStyle == 1) || gScaleChanged) ClearAndRedraw(true);
  } else if (IsCategory(ConformalMapCategory)) {
    PreImageHasBeenDrawn = false;
    EllipticFcnGridsExist = false;
    if (RedrawWanted()) DrawConformalMap();
  } else if (IsOrbitCategory()) {
    // The axes, the direction field and the orbit are drawn at the scale:
    // a new scale or resolution draws them anew, as the open of a file
    // saved now draws them. An orbit confirmed as shown stays.
    if (gScaleOrResolutionChanged) ClearAndRedraw(true);
  } else if (gFractalCurveLengthChanged || (gRefinedFractalCurve && gScaleChanged)) {
    // A fractal curve refined generation by generation is drawn anew at a
    // new length or a new scale, as the open of a file saved now draws it.
    FractalCurveLengthToReach = TResolution;
    RedrawAfterCreate();
  }
}

void ResCreateButton::HandleClick() {
  if (ResButtonsHandleClick()) return;
  PreImageHasBeenDrawn = false;
  EllipticFcnGridsExist = false;
  // A refined fractal curve is drawn at the length in the field.
  if (gRefinedFractalCurve) FractalCurveLengthToReach = TResolution;
  RedrawAfterCreate();
}

void ResCancelButton::HandleClick() {
  FreeResControls();
  CloseNumberInputDialog();
}

// ---- Morphing ----------------------------------------------------------------------

namespace {

struct MorphText {
  ComplexConstantInput** Field;
  const char* Label;
  Str255* Text;
  complex* Cell;
};

const std::array<MorphText, 20>& MorphTexts() {
  static const std::array<MorphText, 20> texts{{
      {&AA0_Str, "a0", &AA0_String, &EXPC_A0}, {&BB0_Str, "b0", &BB0_String, &EXPC_B0},
      {&CC0_Str, "c0", &CC0_String, &EXPC_C0}, {&DD0_Str, "d0", &DD0_String, &EXPC_D0},
      {&EE0_Str, "e0", &EE0_String, &EXPC_E0}, {&FF0_Str, "f0", &FF0_String, &EXPC_F0},
      {&GG0_Str, "g0", &GG0_String, &EXPC_G0}, {&HH0_Str, "h0", &HH0_String, &EXPC_H0},
      {&II0_Str, "i0", &II0_String, &EXPC_I0}, {&MM0_Str, "m0", &MM0_String, &EXPC_M0},
      {&AA1_Str, "a1", &AA1_String, &EXPC_A1}, {&BB1_Str, "b1", &BB1_String, &EXPC_B1},
      {&CC1_Str, "c1", &CC1_String, &EXPC_C1}, {&DD1_Str, "d1", &DD1_String, &EXPC_D1},
      {&EE1_Str, "e1", &EE1_String, &EXPC_E1}, {&FF1_Str, "f1", &FF1_String, &EXPC_F1},
      {&GG1_Str, "g1", &GG1_String, &EXPC_G1}, {&HH1_Str, "h1", &HH1_String, &EXPC_H1},
      {&II1_Str, "i1", &II1_String, &EXPC_I1}, {&MM1_Str, "m1", &MM1_String, &EXPC_M1},
  }};
  return texts;
}

struct MorphReal {
  myRealInput** Field;
  const char* Label;
  std::int16_t Left, Top, PreOffset;
  double* Global;
};

const std::array<MorphReal, 10>& MorphReals() {
  static const std::array<MorphReal, 10> reals{{
      {&SetClipDist0, "ClipDist0", 15, 290, 62, &ClipDist0},
      {&SetClipDist1, "ClipDist1", 195, 290, 62, &ClipDist1},
      {&SetUMin0, "uMin0 ", 330, 60, 50, &UMin0},
      {&SetUMin1, "uMin1 ", 330, 85, 50, &UMin1},
      {&SetUMax0, "uMax0 ", 330, 110, 50, &UMax0},
      {&SetUMax1, "uMax1 ", 330, 135, 50, &UMax1},
      {&SetVMin0, "vMin0 ", 330, 160, 50, &VMin0},
      {&SetVMin1, "vMin1 ", 330, 185, 50, &VMin1},
      {&SetVMax0, "vMax0 ", 330, 210, 50, &VMax0},
      {&SetVMax1, "vMax1 ", 330, 235, 50, &VMax1},
  }};
  return reals;
}

void FreeMorphingControls() {
  for (const MorphText& t : MorphTexts()) FreeDialogControl(*t.Field);
  for (const MorphReal& r : MorphReals()) FreeDialogControl(*r.Field);
  FreeDialogControl(InitialFinal);
  FreeDialogControl(TheInitMorphingSettingsButton);
  FreeDialogControl(TheSetMorphingOKButton);
  FreeDialogControl(TheSetMorphingCancelButton);
}

}  // namespace

void SetMorphing(bool automatic) {
  FreesNumberInputControls(FreeMorphingControls);
  RebuildNumberInputDialog();
  if (XNumberInputDialogWindow == nullptr) return;
  XNumberInputDialogWindow->Select();
  if (automatic) {
    XNumberInputDialogWindow->SetTitle("Set Morphing Initial and Final Parameters...");
    XNumberInputDialogWindow->Show();
  } else {
    XNumberInputDialogWindow->Hide();
  }
  InitialFinal = new xDisplayString;
  InitialFinal->Setup(XNumberInputDialogWindow, Str255("        Initial Value                    Final Value"), 20, 8);
  // The morph ends' texts rewritten from their values (a text whose value
  // still matches is kept as typed) are shown only: OK stores them.
  const std::array<Str255, 20> shown = MorphingExpressionsOfParameters();
  for (std::size_t k = 0; k < MorphTexts().size(); ++k) {
    const MorphText& t = MorphTexts()[k];
    auto* field = new ComplexConstantInput;
    *t.Field = field;
    field->SetString(Cut(t.Label));
    field->DoSetup(XNumberInputDialogWindow, k < 10 ? 5 : 165, static_cast<std::int16_t>(35 + 25 * (k % 10)),
                   shown[k]);
  }
  for (const MorphReal& r : MorphReals()) {
    // A field left as shown gives back the value it was rounded from: an OK
    // that changes nothing keeps the ends as they are.
    myRealInput* field = NewExactRealInput(XNumberInputDialogWindow, Cut(r.Label), Str255(), r.Left, r.Top,
                                           r.PreOffset, 30, Shown(*r.Global, 4), *r.Global);
    // The range ends take what the ranges dialog takes.
    if (r.Global != &ClipDist0 && r.Global != &ClipDist1) TakesTheRangeEnds(field, *r.Global);
    *r.Field = field;
  }
  TheInitMorphingSettingsButton = new InitMorphingSettingsButton;
  TheInitMorphingSettingsButton->Setup(XNumberInputDialogWindow, Str255("Init to Current Parameters"), 330, 10, 175, 20);
  TheSetMorphingCancelButton = new SetMorphingCancelButton;
  TheSetMorphingCancelButton->Initialize(470, 160, 70, 20);
  TheSetMorphingOKButton = new SetMorphingOKButton;
  TheSetMorphingOKButton->Initialize(480, 60, 50, 20);
  if (!automatic) TheSetMorphingOKButton->HandleClick();
}

void SetMorphingOKButton::HandleClick() {
  MorphingOKWasClicked = false;
  ShowNumberInputDialogAgain();
  if (AA0_Str == nullptr) return;
  // The sn map's m at both ends of the morph, before any text is stored: a
  // frame between them then has its periods too.
  if (SnMapIsCurrent()) {
    for (ComplexConstantInput* field : {MM0_Str, MM1_Str}) {
      Str255 text;
      field->GetContents(text);
      CreateComplexExpTreeFromString(gExpComplexUser1, text.View(), ErrPosition, ErrMessage);
      if (!CheckForWFF(field) || RefusedSnModulus(GetExpComplexValue(gExpComplexUser1).Re, *field)) return;
    }
  }
  // Every morph text and every real field is judged before any is stored:
  // one that does not compile, gives no number as a parameter's text or
  // lies outside its field's range is refused at its field, and the morph
  // stays as it was.
  for (const MorphText& t : MorphTexts()) {
    Str255 text;
    (*t.Field)->GetContents(text);
    CreateComplexExpTreeFromString(gExpComplexUser1, text.View(), ErrPosition, ErrMessage);
    if (!CheckForWFF(*t.Field)) return;
    if (!ParameterTextGivesAValue(text)) {
      TellNoValidValue(text.View());
      (*t.Field)->SelectAll();
      return;
    }
  }
  for (const MorphReal& r : MorphReals()) {
    double x = 0.0;
    bool error = false;
    (*r.Field)->GetNumber(x, error);
    if (error) return;
  }
  for (const MorphText& t : MorphTexts()) {
    (*t.Field)->GetContents(*t.Text);
    CreateComplexExpTreeFromString(gExpComplexUser1, t.Text->View(), ErrPosition, ErrMessage);
    *t.Cell = GetExpComplexValue(gExpComplexUser1);
  }
  AdjustMorphingParametersToTheirExpressions();
  for (const MorphReal& r : MorphReals()) {
    bool error = false;
    (*r.Field)->GetNumber(*r.Global, error);
    if (error) return;
  }
  // The SO(3) loop has as many markers as dd gives, and each of its
  // drawings holds dd's morph ends at dd: the OK holds them so at once, so
  // that a file saved before the next drawing holds the ends its open has.
  if (TheSurface == LoopForSO3) DD0 = DD1 = DD;
  WantsConformalRangeMorph = std::fabs(UMax1 - UMax0) > 0 || std::fabs(UMin1 - UMin0) > 0 ||
                             std::fabs(VMax1 - VMax0) > 0 || std::fabs(VMin1 - VMin0) > 0;
  MorphingOKWasClicked = true;
  FreeMorphingControls();
  CloseNumberInputDialog();
}

void SetMorphingCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeMorphingControls();
  CloseNumberInputDialog();
  MorphingOKWasClicked = false;
}

void InitMorphingSettingsButton::HandleClick() {
  MorphingParamsToCurrentParams();
  FreeMorphingControls();
  SetMorphing(true);
}

// ---- Film-strip length -------------------------------------------------------------

namespace {

void FreeStripControls() {
  for (myIntegerInput** f : {&RotationStripLengthInput, &MorphingStripLengthInput, &CurveDecoStripLengthInput,
                             &SurfaceRenderStripLengthInput, &RotationDivisorInput})
    FreeDialogControl(*f);
  FreeDialogControl(TheSetStripLengthOKButton);
  FreeDialogControl(TheSetStripLengthCancelButton);
}

}  // namespace

void SetFilmstripLength() {
  FreesNumberInputControls(FreeStripControls);
  OpenNumberInputDialog("Set filmstrip length...");
  if (XNumberInputDialogWindow == nullptr) return;
  ComputeMaxPossibleFrames();
  for (std::int32_t* length : {&MorphingStripLength, &OscillationStripLength, &RotationStripLength,
                               &CurveDecoStripLength})
    *length = std::min(*length, MaxPossibleFrames);
  if (SurfaceRenderStripLength >= 501) SurfaceRenderStripLength = 500;
  const std::string most = Padded(MaxPossibleFrames, 2);
  // A count the program set below 2 (Boy's and Steiner's implicit surfaces
  // give their morph none) is taken back as it shows, as is any count
  // typed from 2.
  auto least = [](std::int32_t held) { return std::clamp<std::int32_t>(held, 0, 2); };
  RotationStripLengthInput =
      ResField(50, "Number of frames in Rotation filmstrip ---from 2 to " + most, RotationStripLength,
               least(RotationStripLength), MaxPossibleFrames, kFramesRange);
  MorphingStripLengthInput =
      ResField(90, "Number of frames in Morphing filmstrip ---from 2 to " + most, MorphingStripLength,
               least(MorphingStripLength), MaxPossibleFrames, kFramesRange);
  CurveDecoStripLengthInput =
      ResField(130, "Number of frames for CurveDeco as Movie ---from 2 to " + most, CurveDecoStripLength,
               least(CurveDecoStripLength), MaxPossibleFrames, kFramesRange);
  SurfaceRenderStripLengthInput = ResField(170, "Number of frames in Surface Render filmstrip ---from 1 to 500",
                                           SurfaceRenderStripLength, 1, 500, kRenderFramesRange);
  RotationDivisorInput = new myIntegerInput;
  RotationDivisorInput->SetStrings(Str255(), Str255("Rotation Divisor"));
  RotationDivisorInput->DoSetup(XNumberInputDialogWindow, 10, 210, 20, 30, RotationDivisor);
  TheSetStripLengthOKButton = new SetStripLengthOKButton;
  TheSetStripLengthOKButton->Initialize(30, 10, 100, 20);
  TheSetStripLengthCancelButton = new SetStripLengthCancelButton;
  TheSetStripLengthCancelButton->Initialize(230, 10, 100, 20);
}

void SetStripLengthOKButton::HandleClick() {
  ShowNumberInputDialogAgain();
  if (RotationStripLengthInput == nullptr) return;
  if (!FieldsTakeTheirTexts({RotationStripLengthInput, MorphingStripLengthInput, CurveDecoStripLengthInput,
                             SurfaceRenderStripLengthInput, RotationDivisorInput}))
    return;
  const std::pair<myIntegerInput*, std::int32_t*> reads[] = {
      {RotationStripLengthInput, &RotationStripLength},
      {MorphingStripLengthInput, &MorphingStripLength},
      {CurveDecoStripLengthInput, &CurveDecoStripLength},
      {SurfaceRenderStripLengthInput, &SurfaceRenderStripLength},
      {RotationDivisorInput, &RotationDivisor},
  };
  for (auto [field, global] : reads) {
    bool error = false;
    field->GetNumber(*global, error);
    if (error) return;
  }
  // The rotation steps by a turn divided by the divisor: 0 would divide by zero.
  if (RotationDivisor == 0) RotationDivisor = 1;
  // A tube is rendered in one frame, and its drawing sets the render strip
  // so: the OK takes that at once, and a file saved before the next drawing
  // holds the length its open draws with.
  if (TheSurfaceType == TubeType) SurfaceRenderStripLength = 1;
  // The plane curves start from the morphing strip the user set.
  RecordUsersChoice(UsersValue::MorphingStrip);
  FilmStripCreated = false;
  FreeStripControls();
  CloseNumberInputDialog();
}

void SetStripLengthCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeStripControls();
  CloseNumberInputDialog();
}

// ---- Rotation axis -----------------------------------------------------------------

namespace {

void FreeRotationAxisControls() {
  FreeDialogControl(ColatitudeInput);
  FreeDialogControl(LongitudeInput);
  FreeDialogControl(TheSetRotationAxisOKButton);
  FreeDialogControl(TheSetRotationAxisCancelButton);
}

// A plain real field with its label after it; the value shown unrounded.
myRealInput* AxisField(std::int16_t top, const Str255& label, double value) {
  auto* field = new myRealInput;
  field->SetStrings(Str255(), label);
  field->DoSetup(XNumberInputDialogWindow, 10, top, 20, 30, value);
  return field;
}

}  // namespace

void SetRotationAxis() {
  FreesNumberInputControls(FreeRotationAxisControls);
  OpenNumberInputDialog("Set rotation axis...");
  if (XNumberInputDialogWindow == nullptr) return;
  ColatitudeInput = AxisField(50, "Rotation axis colatitude in degrees", Colatitude);
  LongitudeInput = AxisField(80, "Rotation axis longitude in degrees", Longitude);
  TheSetRotationAxisCancelButton = new SetRotationAxisCancelButton;
  TheSetRotationAxisCancelButton->Initialize(30, 180, 100, 20);
  TheSetRotationAxisOKButton = new SetRotationAxisOKButton;
  TheSetRotationAxisOKButton->Initialize(30, 10, 100, 20);
}

void SetRotationAxisOKButton::HandleClick() {
  ShowNumberInputDialogAgain();
  if (ColatitudeInput == nullptr) return;
  // Both angles are judged before either is stored: a refused longitude
  // leaves the colatitude as it was.
  if (!FieldsTakeTheirTexts({ColatitudeInput, LongitudeInput})) return;
  bool error = false;
  ColatitudeInput->GetNumber(Colatitude, error);
  if (error) return;
  if (Colatitude > 180) Colatitude = 360 - Colatitude;
  LongitudeInput->GetNumber(Longitude, error);
  if (error) return;
  RotationDivisor = 1;
  FreeRotationAxisControls();
  CloseNumberInputDialog();
}

void SetRotationAxisCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeRotationAxisControls();
  CloseNumberInputDialog();
}

// ---- Timings -----------------------------------------------------------------------

namespace {


void FreeTimingsControls() {
  FreeDialogControl(PatchDelay);
  FreeDialogControl(T_StepSize);
  FreeDialogControl(TheSetTimingsOKButton);
  FreeDialogControl(TheSetTimingsCancelButton);
}

}  // namespace

void SetTimings() {
  FreesNumberInputControls(FreeTimingsControls);
  OpenNumberInputDialog("Set Timings...");
  if (XNumberInputDialogWindow == nullptr) return;
  PatchDelay = new myIntegerInput;
  PatchDelay->SetStrings(Str255(), Str255(" x 100 = Delay in microseconds.  To speed up, press Delete."));
  // Integer division truncates toward zero: -1250 shows -12.
  PatchDelay->DoSetup(XNumberInputDialogWindow, 10, 50, 20, 30, DrawingMicrosecondDelay / 100);
  PatchDelay->SetAcceptedRange(kDelayEntryRange.Lowest(kDelayEntryRange.lo), kDelayEntryRange.Highest(kDelayEntryRange.hi));
  T_StepSize = new myRealInput;
  T_StepSize->SetStrings(Str255(), Str255("Time step-size."));
  const double shownStep = RoundTo4(StepSize);
  T_StepSize->DoSetup(XNumberInputDialogWindow, 10, 80, 20, 30, shownStep);
  // A step the program itself set above 0.2 (the user's wave form starts
  // at 0.3) is taken back as shown: the dialog confirmed as it opens
  // changes nothing.
  T_StepSize->SetValidRange(0.0005, std::max(0.2, shownStep));
  TheSetTimingsOKButton = new SetTimingsOKButton;
  TheSetTimingsOKButton->Initialize(30, 10, 100, 20);
  TheSetTimingsCancelButton = new SetTimingsCancelButton;
  TheSetTimingsCancelButton->Initialize(200, 10, 100, 20);
}

void SetTimingsOKButton::HandleClick() {
  ShowNumberInputDialogAgain();
  if (PatchDelay == nullptr) return;
  // Both fields are judged before either is stored: a refused step size
  // leaves the delay as it was.
  if (!FieldsTakeTheirTexts({PatchDelay, T_StepSize})) return;
  bool error = false;
  std::int32_t n = 0;
  PatchDelay->GetNumber(n, error);
  if (error) return;
  const std::int32_t delayBefore = DrawingMicrosecondDelay;
  const double stepBefore = StepSize;
  DrawingMicrosecondDelay = 100 * n;
  T_StepSize->GetNumber(StepSize, error);
  if (error) return;
  // No plane curve sets a step of its own: the step typed there is the
  // user's, for the next plane curve too.
  if (TheCategory == PlaneCurveCategory) RecordUsersChoice(UsersValue::StepSize);
  FreeTimingsControls();
  CloseNumberInputDialog();
  // An equation's or a central force's orbit is drawn at once with a new
  // step or pause, as the open of a file saved now draws it.
  if (DrawingMicrosecondDelay != delayBefore || StepSize != stepBefore) DrawTheOrbitAnewFromItsSettings();
}

void SetTimingsCancelButton::HandleClick() {
  ShowNumberInputDialogAgain();
  FreeTimingsControls();
  CloseNumberInputDialog();
}
