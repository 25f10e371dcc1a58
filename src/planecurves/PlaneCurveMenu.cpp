// The Plane Curves menu and the object defaults of its curves (see
// PlaneCurveMenu.h).
#include "planecurves/PlaneCurveMenu.h"

#include <initializer_list>

#include "dialogs/UserFormulaDialogs.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Pendulum.h"
#include "planecurves/Conics.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/CategoryPredicates.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuState.h"
#include "shell/ObjectDefaults.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"

namespace {

// Rounded to 13 decimals, which exceeds the true value by about 1.4e-14. A closed curve with the
// range 0 .. kTwoPi therefore ends where it began, apart from rounding.
constexpr double kTwoPi = 6.2831853071796;
constexpr double kPi = 3.1415926535898;

// The user forms are told apart by their id range alone. Three decisions hang on it: which
// defaults are given, whether the menus are rebuilt at the end, and whether the formula dialog
// opens instead of a drawing.
bool IsUserItem(int32_t id) { return id >= 2544 && id <= 2548; }

// The reset shared by almost every curve.
void BoilerPlate() {
  // What was held for an implicit curve is dropped for parametric curves too, so nothing computed
  // for the previous curve outlives the choice of a new one.
  ImplicitPlaneCurveIsValid = false;
  MyCurveHasACusp = false;
  FreeMemoryForImplicitPlaneCurve();
  // The eye sits on the z axis, so the x-y plane of the curves is seen face on. The conic section
  // replaces this view by one from the x axis.
  LookTowardsOriginFrom(0, 0, 10);
  NewFocalLength(10);
  TheProjection = Orthographic;
  VisibleAxes = true;
  AnObjectExists = true;
  // These two are provisional and belong together as reciprocals. Most blocks change the scale
  // afterwards, and SetPlaneCurveDefaults derives MinStep again from the final one.
  Graphic_Scale = 64;
  MinStep = 1.0 / 64;
  XMin = -5.5;
  XMax = 5.5;
  YMin = -3.25;
  YMax = 3.25;
  UMax = 0.1;
  // EE to II get a value here, but AA to DD do not. A curve whose formula reads AA to DD has to
  // set them in its own block, or it runs with what the standard defaults or an earlier curve
  // left.
  EE = 0.5;
  FF = 6.0;
  GG = 1.0;
  HH = 1.0;
  II = 1.0;
  WantsGeneralizedCycloids = false;
  // A block that wants false must say so after this call, since the reset switches the option on
  // again for each curve that starts here.
  WantsParametrizationByArclength = true;
  WantsOsculatingCircles = false;
  WantsCaustics = false;
  WantsOsculatingCirclesAndNormals = false;
  ThePlaneCurveType = ParametricPlaneCurveType;
  DrawingMicrosecondDelay = 5000;
}

// Takes the scale along with the parameter range, so it has to follow BoilerPlate, which would put
// the scale back to 64. MinStep is left alone: for the circle it becomes 1/180 only at the end of
// SetPlaneCurveDefaults.
void Range(double tMin, double tMax, std::int32_t n, std::int32_t scale) {
  TMin = tMin;
  TMax = tMax;
  TResolution = n;
  Graphic_Scale = scale;
}

// Sets the bounds only and leaves Graphic_Scale as it is; a block that wants a different
// magnification has to give the scale separately.
void Window(double xMin, double xMax, double yMin, double yMax) {
  XMin = xMin;
  XMax = xMax;
  YMin = yMin;
  YMax = yMax;
}

// After parameters set by value: the formula cells and the texts follow.
void ValuesSet() {
  // Here the numbers lead. The call belongs after the last assignment to a parameter or a morph
  // end, because a number changed later would no longer agree with its text.
  UpdateParameterReferences();
  AdjustExpressionsToParameters();
  AdjustMorphingExpressionsToParameters();
}

// After parameters set by text: the values follow the texts.
void TextsSet() {
  // Here the texts lead, the opposite direction from ValuesSet. A number assigned just before this
  // call can be overwritten from its text, so a block that uses texts sets the texts and not the
  // numbers.
  AdjustParametersToExpressions();
  AdjustMorphingParametersToTheirExpressions();
}

// A morph from start to end of one parameter, by value.
void Morph(double& start, double& end, double s, double e) {
  // Only the two ends change; the current parameter value is independent of them. The circle, for
  // instance, is shown with AA = 1.145 while its morph runs from 1 to 1.5.
  start = s;
  end = e;
}

// A morph from start to end of one parameter, by text.
void MorphText(Str255& start, Str255& end, const Str255& s, const Str255& e) {
  start = s;
  end = e;
}

// The one built-in block that does not start with BoilerPlate. A setting added to BoilerPlate does
// not reach the conic section, and whatever it needs has to be written out here.
void ConicSectionDefaults() {
  TheProjection = Orthographic;
  VisibleAxes = false;
  AnObjectExists = true;
  DotSize = 2;
  Graphic_Scale = 110;
  WantsCaustics = false;
  WantsOsculatingCircles = false;
  WantsOsculatingCirclesAndNormals = false;
  ThePlaneCurveType = ParametricPlaneCurveType;
  TResolution = 75;
  ResolutionFactor = 1;
  Nominal_UResolution = 9;
  Nominal_VResolution = 9;
  SetUAndVResolutions();
  MorphingStripLength = 24;
  UMin = 0;
  UMax = 3.25;
  UMin0 = 0;
  UMax0 = 0;
  InitializeRangeMorphing();
  // Seen from the x axis, unlike the other curves, which are seen from the z axis.
  LookTowardsOriginFrom(10, 0, 0);
  NewFocalLength(10);
  AA_String = "30";
  BB_String = "50";
  DD_String = "0.75";
  MorphText(AA0_String, AA1_String, "30", "30");
  MorphText(BB0_String, BB1_String, "40", "60");
  MorphText(DD0_String, DD1_String, "0.75", "0.75");
  // Comes after the last text, so that AA, BB and DD and their morph ends take their numbers from
  // the strings above.
  TextsSet();
  TheCurrentObjectHasAGoodATO = true;
}

// The blocks of the built-in parametric curves; false for an id without one.
bool ParametricCurveDefaults(int32_t id) {
  // Except for the conic section, each block runs BoilerPlate first and then overrides what
  // differs. The order matters: anything set before BoilerPlate and also touched by it would be
  // lost. Parameters come next, followed by ValuesSet or TextsSet to bring numbers and texts into
  // agreement.
  switch (id) {
    case Circle:
      BoilerPlate();
      Range(0, kTwoPi, 80, 180);
      AA = 1.145; BB = 1.13; CC = 0; EE = 0.75; GG = 1; HH = 0.25;
      Morph(AA0, AA1, 1, 1.5); Morph(BB0, BB1, 1, 1); Morph(CC0, CC1, 0, 0);
      ValuesSet();
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Ellipse:
      BoilerPlate();
      Range(0, kTwoPi, 200, 40);
      AA = 3; BB = 2; EE = 0.95; HH = 0.5;
      Morph(AA0, AA1, 3, 2); Morph(BB0, BB1, 2, 3);
      ValuesSet();
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Parabola:
      BoilerPlate();
      Range(-8, 8, 200, 25);
      AA = 0.75; EE = 0.99; HH = 0.75;
      Morph(AA0, AA1, 0.5, 1.5);
      ValuesSet();
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      WantsNormalsThroughMousePointDisplay = false;
      break;
    case Hyperbola:
      BoilerPlate();
      Range(-2.3, 2.3, 250, 55);
      AA = 1; BB = 1; EE = 0.99; HH = 0.9;
      Morph(AA0, AA1, 1, 1.5); Morph(BB0, BB1, 1, 1);
      ValuesSet();
      TheCurrentObjectHasAGoodATO = true;
      break;
    case ConicSection:
      ConicSectionDefaults();
      break;
    case KeplerOrbit:
      BoilerPlate();
      Range(0, kTwoPi, 450, 45);
      AA = 2; BB = 1.5; DD = 2; EE = 0.79;
      // Equal start and end values hold a parameter still during the morph. Here only EE moves,
      // from 0.3 to 0.95, while AA, BB and DD keep their shown values.
      Morph(AA0, AA1, 2, 2); Morph(BB0, BB1, 1.5, 1.5); Morph(DD0, DD1, 2, 2); Morph(EE0, EE1, 0.3, 0.95);
      ValuesSet();
      // The background is chosen first, and the port's colours are set after it so that they suit
      // the black ground.
      TheBackground = BlackBackground;
      SetAppropriateForeAndBackColors(XGPort);
      DrawingMicrosecondDelay = 12000;
      MorphingStripLength = 120;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case NephroidOfFreeth:
      BoilerPlate();
      // The range is 4 pi, not 2 pi, because the radius contains sin(t / 2). After one turn the
      // curve is only half drawn: with AA = 2 the radius is -1 at t = pi but 3 at t = 3 pi.
      Range(0, 12.5663706143592, 300, 64);
      AA = 2; HH = 0.25;
      Morph(AA0, AA1, 0, 3); Morph(HH0, HH1, 0.25, 0.25);
      ValuesSet();
      MorphingStripLength = 25;
      break;
    case SineCurve:
      BoilerPlate();
      // Five times pi, so the graph shows two and a half periods.
      Range(0, 15.707963267949, 400, 50);
      HH = 0.25;
      ValuesSet();
      // The curve lies wholly to the right of x = 0 and is about 785 units wide at scale 50, so
      // the origin gets a fixed position of its own.
      OX = 150;
      break;
    case Catenary:
      BoilerPlate();
      Range(-4, 4, 395, 40);
      AA = 1; HH = 1;
      Morph(AA0, AA1, 0.75, 1.5);
      ValuesSet();
      // The window is lopsided because the curve has no point below y = AA. The ends of the range
      // lie far above it: cosh(4) is about 27.3 against a top of 8.5.
      Window(-8.5, 8.5, -1.5, 8.5);
      break;
    case CurveBySupport:
      BoilerPlate();
      Range(0, kTwoPi, 300, 30);
      // AA to FF are the coefficients of the support function and GG is a rotation, so the EE, FF
      // and GG left by BoilerPlate must be replaced. With these values h + h'' = 7 - 6 cos(5t),
      // which stays between 1 and 13. It never reaches zero, so the curve has no cusp.
      AA = 7; BB = 0; CC = 0; DD = 0; EE = 0; FF = 0.25; GG = 0; HH = 1.25;
      Morph(AA0, AA1, 7, 7); Morph(DD0, DD1, 0.7, 0); Morph(FF0, FF1, 0, 0.25); Morph(GG0, GG1, 0, 0);
      ValuesSet();
      MyCurveHasACusp = false;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = false;
      break;
    case Tractrix:
      BoilerPlate();
      // The formula takes log(tan(t / 2)), which is infinite at 0 and at pi. Both ends of the
      // range have to stay strictly between those two.
      Range(0.02, 3.13, 500, 150);
      AA = 1; BB = 0; EE = 3; GG = 6000; HH = 0.25;
      Morph(AA0, AA1, 1, 1); Morph(BB0, BB1, -0.5, 2.5);
      ValuesSet();
      Window(-2.75, 2.75, -1.75, 1.75);
      MyCurveHasACusp = true;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Cissoid:
      BoilerPlate();
      Range(-5, 5, 300, 64);
      // AA has to be assigned before EE, which is computed from it: 7 / 1 = 7. The morph ends of
      // EE on the next line use the same quotient.
      AA = 1; BB = 0; HH = 1; EE = 7 / AA; GG = 6000;
      Morph(AA0, AA1, 1, 1); Morph(BB0, BB1, -0.3, 1.7); Morph(EE0, EE1, 7 / AA, 7 / AA); Morph(GG0, GG1, 6000, 6000);
      ValuesSet();
      MyCurveHasACusp = true;
      WantsParametrizationByArclength = false;
      break;
    case Conchoid:
      BoilerPlate();
      // Starts 0.0015 after -pi/2 and stops 0.0015 before 3 pi/2, because tan(t) has poles at both
      // places. At the start tan(t) is already about -667.
      Range(-1.5692963267949, 4.7108889803847, 400, 64);
      AA = 2; BB = 1; EE = 5; GG = 6000;
      Morph(AA0, AA1, -2, 2); Morph(BB0, BB1, 1, 1);
      ValuesSet();
      Window(-3, 3, -3, 3);
      MorphingStripLength = 18;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Lemniscate:
      BoilerPlate();
      // One full turn of 2 pi that begins at -pi/2 + 0.3, so the last point falls on the first.
      Range(-1.2707963267949, 5.0123889803847, 200, 288);
      AA = 0.866; BB = 0.78539816339745; CC = 0.8; DD = 0.7; EE = 2.5; FF = 0.5; HH = 0.5; GG = 8000;
      Morph(AA0, AA1, 0.866, 0.866); Morph(BB0, BB1, 0, 1.5707863267949); Morph(CC0, CC1, 0.6, 1.1);
      Morph(DD0, DD1, 0.7, 0.7); Morph(FF0, FF1, 0.5, 0.5); Morph(GG0, GG1, 8000, 8000);
      ValuesSet();
      MorphingStripLength = 36;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Clothoid:
      BoilerPlate();
      Range(-7, 7, 500, 130);
      // Given as texts, so the numbers are valid only after TextsSet. GG is not mentioned and
      // keeps the value from BoilerPlate.
      AA_String = "1.0"; EE_String = "0.1"; FF_String = "3"; HH_String = "0.5"; II_String = "1";
      MorphText(AA0_String, AA1_String, "1.0", "1.0");
      MorphText(HH0_String, HH1_String, "0.5", "0.5");
      MorphText(II0_String, II1_String, "1", "1");
      TextsSet();
      Window(-3, 3, -1.75, 1.75);
      VisibleAxes = true;
      WantsParametrizationByArclength = false;
      break;
    case ArchimedeanSpiral:
      BoilerPlate();
      // TMin has to be positive, because the power of t is computed through log(t). The upper end
      // is 7 pi, three and a half turns. The scale comes from SetScaling here, so Range, which
      // would ask for one, is not used.
      TMin = 0.2;
      TMax = 21.9911485751286;
      TResolution = 300;
      SetScaling(0.5);
      AA = 1; CC = 0.18; HH = 2;
      Morph(AA0, AA1, 0.1, 1.2); Morph(CC0, CC1, 0.18, 0.18);
      ValuesSet();
      Window(-20, 20, -12, 12);
      MorphingStripLength = 36;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case LogarithmicSpiral:
      BoilerPlate();
      Range(0, 34.5575191894878, 500, 30);
      AA = 1; BB = 0.08; EE = 0.1; FF = 30;
      // The upper end of FF depends on the sample count, so Range must run first: 500 / 5 = 100.
      Morph(AA0, AA1, 1, 1); Morph(BB0, BB1, 0.08, 0.08); Morph(FF0, FF1, 0, TResolution / 5);
      ValuesSet();
      Window(-20, 20, -12, 12);
      // One frame for each four units of FF, plus one for the start: (100 - 0) * 0.25 + 1 = 26. It
      // reads FF0 and FF1 and therefore has to follow the morph ends.
      MorphingStripLength = MyRound((FF1 - FF0) * 0.25 + 1);
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Cycloid:
      BoilerPlate();
      Range(-10.9955742875643, 10.9955742875643, 300, 20);
      // With AA = BB the curve has cusps, as the flag below records. The morph takes BB from 1 to
      // 5 through that case: below 3 the curve is smooth and above 3 it has loops.
      AA = 3; BB = 3; EE = 9; GG = 6000; HH = 1.5;
      Morph(AA0, AA1, 3, 3); Morph(BB0, BB1, 1, 5); Morph(EE0, EE1, 9, 9); Morph(GG0, GG1, 6000, 6000);
      Morph(HH0, HH1, 1.5, 1.5);
      ValuesSet();
      Window(-21, 21, -10, 10);
      MyCurveHasACusp = true;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case EpiHypoCycloid:
      BoilerPlate();
      Range(0, kTwoPi, 400, 80);
      // AA is a whole multiple of HH, both here (2.1 / 0.7 = 3) and in the morph (2.8 / 0.7 = 4).
      // That is why one turn of 2 pi closes the curve; other ratios would leave it open.
      AA = 2.1; EE = 4; GG = 6000; HH = 0.7; II = 2;
      Morph(AA0, AA1, 2.8, 2.8); Morph(GG0, GG1, 6000, 6000); Morph(HH0, HH1, 0.7, 0.7); Morph(II0, II1, 0.5, 2);
      ValuesSet();
      MyCurveHasACusp = true;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Cardioid:
      BoilerPlate();
      Range(0, kTwoPi, 400, 70);
      // II = 1 is the value at which the radius 2 AA (1 + II cos s) just touches zero and makes
      // the cusp. The morph from 0.3 to 1.7 passes from a curve without a cusp to one with an
      // inner loop.
      AA = 1; HH = AA; II = 1;
      Morph(AA0, AA1, 1, 1); Morph(II0, II1, 0.3, 1.7);
      ValuesSet();
      MyCurveHasACusp = true;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Limacon:
      BoilerPlate();
      Range(0, kTwoPi, 200, 65);
      // Uses the cardioid's formula with II = 2: the radius turns negative where cos s is below
      // -1/2, and this part of the curve is the inner loop.
      AA = 1; GG = 1; HH = -0.5; II = 2;
      Morph(AA0, AA1, 1, 1); Morph(II0, II1, 2, 0.5);
      ValuesSet();
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Astroid:
      BoilerPlate();
      Range(0, 6.283, 300, 80);
      AA = 2.4; BB = 2; HH = 0.6;
      ValuesSet();
      Window(-21, 21, -10, 10);
      MyCurveHasACusp = true;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Deltoid:
      BoilerPlate();
      Range(0, kTwoPi, 250, 50);
      AA = 1; HH = 1;
      Morph(AA0, AA1, 3.5, 1.5);
      ValuesSet();
      MyCurveHasACusp = true;
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = false;
      break;
    case Nephroid:
      BoilerPlate();
      Range(0, kTwoPi, 400, 50);
      AA = 2; HH = 0.5 * AA; II = 1;
      Morph(AA0, AA1, 2, 2); Morph(II0, II1, 0.5, 3);
      ValuesSet();
      WantsParametrizationByArclength = false;
      TheCurrentObjectHasAGoodATO = true;
      break;
    case Lissajous:
      BoilerPlate();
      Range(0, kTwoPi, 500, 64);
      // DD and EE are whole numbers, so both coordinates repeat after 2 pi and the curve closes.
      // The morph changes only the phase CC.
      AA = 2; BB = 2; CC = 0; DD = 3; EE = 5; HH = 0.3;
      Morph(AA0, AA1, 2, 2); Morph(BB0, BB1, 2, 2); Morph(CC0, CC1, 0, kPi); Morph(DD0, DD1, 3, 3);
      Morph(EE0, EE1, 5, 5);
      ValuesSet();
      break;
    case CubicPolynomialGraph:
      BoilerPlate();
      Range(-1.2, 1.2, 300, 310);
      // A negative AA gives the graph AA t + t^3 two turning points, at t = +-sqrt(0.25 / 3),
      // about +-0.29 and well inside the range.
      AA_String = "- 0.25"; BB_String = "20";
      MorphText(AA0_String, AA1_String, "- 0.1", "- 1.0");
      MorphText(BB0_String, BB1_String, "10", "50");
      TextsSet();
      ThePlaneCurveType = ParametricPlaneCurveType;
      InitializeRangeMorphing();
      break;
    case ParametrizedCuspidalCubic:
      BoilerPlate();
      Range(-1.5, 1.5, 300, 80);
      // A text can hold a quotient that a decimal could only approximate. With AA = 4/27 and BB =
      // 0 the curve is exactly y^2 = x^3.
      AA_String = "4/27"; BB_String = "0.0"; CC_String = "0.7"; DD_String = "0.5"; FF_String = "0.0";
      HH_String = "0.8";
      MorphText(AA0_String, AA1_String, "4/27", "4/27");
      MorphText(BB0_String, BB1_String, "-0.5", "+0.5");
      MorphText(CC0_String, CC1_String, "0.7", "0.7");
      MorphText(DD0_String, DD1_String, "1.1", "0.25");
      MorphText(FF0_String, FF1_String, "-2", " 2");
      TextsSet();
      // For positive AA the curve has no point with x below zero, so the origin is moved away from
      // the middle of the screen. The result is rounded before it is narrowed to 16 bits.
      OX = static_cast<std::int16_t>(MyRound(ScreenWidth / 3.0));
      OY = static_cast<std::int16_t>(MyRound(ScreenHeight / 3.0));
      Window(-4.5, 4.5, -3, 3);
      InitializeRangeMorphing();
      WantsParametrizationByArclength = false;
      break;
    case RationalCubicGraphI:
      BoilerPlate();
      Range(-3, 3, 400, 80);
      AA = 1; FF = 0;
      // This block mixes both directions. ValuesSet runs first and brings all texts into line with
      // the numbers; then the morph ends are written as texts, and only their numbers are derived
      // again. AA and FF thus keep the values set above.
      ValuesSet();
      MorphText(AA0_String, AA1_String, "0.2", "2.0");
      MorphText(CC0_String, CC1_String, "0.7", "0.7");
      MorphText(DD0_String, DD1_String, "0.25", "2.5");
      AdjustMorphingParametersToTheirExpressions();
      Window(-5, 5, -4, 4);
      WantsParametrizationByArclength = false;
      break;
    case Folium:
      BoilerPlate();
      Range(-5, 5, 500, 275);
      AA = 1;
      Morph(AA0, AA1, 0.5, 2); Morph(CC0, CC1, 0.3, 0.3); Morph(DD0, DD1, 0.3, 1.5);
      ValuesSet();
      Window(-5, 5, -3, 3);
      WantsParametrizationByArclength = false;
      break;
    case ParametrizedNodalCubic:
      BoilerPlate();
      TMin = -1.5;
      TMax = 1.5;  // the standard resolution stays
      Graphic_Scale = 180;
      BB_String = "0"; EE_String = "0.5"; FF_String = "3"; HH_String = "0.15"; II_String = "1";
      MorphText(BB0_String, BB1_String, "0", "-1.5");
      MorphText(FF0_String, FF1_String, "-0.185", "+0.4");
      TextsSet();
      Window(-2, 2, -1.5, 1.5);
      WantsParametrizationByArclength = false;
      break;
    case PendulumODEFunction:
      BoilerPlate();
      Range(-12.5663706143592, 12.5663706143592, 800, 60);
      AA_String = "0"; BB_String = "1.3"; CC_String = "1"; DD_String = "1"; HH_String = "0";
      MorphText(AA0_String, AA1_String, "0", "2.5");
      MorphText(BB0_String, BB1_String, "1", "1");
      MorphText(CC0_String, CC1_String, "1", "1");
      MorphText(DD0_String, DD1_String, "1", "1");
      TextsSet();
      WantsParametrizationByArclength = false;
      // Must follow TextsSet, because HH and BB are passed as numbers and were given only as
      // texts: here 0 and 1.3.
      ODEFunction2nd(20.0, HH, BB, false);
      break;
    default:
      // Leaves before ThePlaneCurve is touched, so the caller can offer the same id to the
      // implicit and user curves.
      return false;
  }
  ThePlaneCurve = static_cast<std::int16_t>(id);
  return true;
}

}  // namespace

// Reads ThePlaneCurve and ThePlaneCurveType, so both must already describe the new curve. The
// three menu flags are assigned outright on each call, which clears what the previous curve had
// set; WantsFirstDemo is only ever switched on here.
void SetThePlaneCurvesOwnState() {
  if (ThePlaneCurve == ParametrizedCuspidalCubic) WantsFirstDemo = true;
  // The Action menu's constructions from the curve's normals and curvature,
  // and Animate > Morph, as far as the curve has them: the conic sections
  // and the implicit curves have neither parallel curves nor generalized
  // cycloids or osculating circles, the cissoid has no parallel curves, and
  // these curves do not morph.
  const bool implicit = ThePlaneCurveType == ImplicitPlaneCurveType;
  CantDoWaveFronts = implicit || ThePlaneCurve == ConicSection || ThePlaneCurve == Cissoid;
  CantDoGeneralizedCycloids = implicit || ThePlaneCurve == ConicSection;
  TheObjectIsUndeformable = ThePlaneCurve == ConicSection || ThePlaneCurve == SineCurve ||
                            ThePlaneCurve == Clothoid || ThePlaneCurve == Astroid || ThePlaneCurve == Deltoid ||
                            ThePlaneCurve == Folium;
}

namespace {

// The start of every implicit curve's block.
void ImplicitBoilerPlate() {
  // The type is set after the reset, because BoilerPlate declares the curve parametric.
  BoilerPlate();
  ThePlaneCurveType = ImplicitPlaneCurveType;
}

// A level set: its scale and window, then the morph of its range.
void LevelSet(std::int32_t scale, double xMin, double xMax, double yMin, double yMax) {
  Graphic_Scale = scale;
  Window(xMin, xMax, yMin, yMax);
}

// Same contract as ParametricCurveDefaults: true once the curve is current, false with nothing
// changed for an id that has no block.
bool ImplicitCurveDefaults(int32_t id) {
  switch (id) {
    case RationalCubicAsGraphII:
      ImplicitBoilerPlate();
      LevelSet(30, -14, 14, -9, 9);
      AA = 0.35; FF = 0;
      ValuesSet();
      MorphText(AA0_String, AA1_String, "0.35", "0.35");
      MorphText(FF0_String, FF1_String, "-5.0", "5.0");
      AdjustMorphingParametersToTheirExpressions();
      break;
    case EllipticCubic:
      ImplicitBoilerPlate();
      LevelSet(55, -8, 8, -8, 8);
      AA_String = "2.0"; BB_String = "-6.0"; CC_String = "-1.0"; FF_String = "0.0"; HH_String = "30";
      MorphText(AA0_String, AA1_String, "1.5", "2.5");
      MorphText(FF0_String, FF1_String, "-7.0", "9.0");
      TextsSet();
      // The parametric branches are drawn over this range.
      TResolution = 400;
      // Set one by one, since Range would also replace the scale of 55 that LevelSet has just
      // given.
      TMin = -8;
      TMax = 8;
      break;
    case CassinianOval:
      ImplicitBoilerPlate();
      LevelSet(180, -2, 2, -1.5, 1.5);
      // BB is slightly larger than AA, which makes one oval with a narrow waist: at the origin the
      // function is AA^4 - BB^4, about -0.002, so the origin is just inside. With BB below AA
      // there are two separate ovals.
      AA_String = "1.0"; BB_String = "1.0005"; FF_String = "0.0";
      MorphText(AA0_String, AA1_String, "1.0", "1.0");
      MorphText(BB0_String, BB1_String, "0.2", "1.7");
      MorphText(FF0_String, FF1_String, "0.0", "0.0");
      TextsSet();
      DotSize = 2;
      InitializeRangeMorphing();
      // With both ends counted, 31 frames make 30 steps of 0.05 in BB, from 0.2 to 1.7, and BB =
      // 1.0 is one of them.
      MorphingStripLength = 31;
      break;
    case TacnodalQuartic:
      ImplicitBoilerPlate();
      LevelSet(180, -2, 2, -1.5, 1.5);
      FF_String = "0.0";
      MorphText(FF0_String, FF1_String, "-0.15", "0.15");
      TextsSet();
      InitializeRangeMorphing();
      // Ten steps of 0.03 lead from -0.15 to 0.15, so the sixth frame shows the level 0 itself.
      MorphingStripLength = 11;
      break;
    case TeissierExample:
      ImplicitBoilerPlate();
      LevelSet(500, -2, 2, -1.5, 1.5);
      FF_String = "0.00215";
      MorphText(FF0_String, FF1_String, "0.00001", "0.004");
      TextsSet();
      InitializeRangeMorphing();
      MorphingStripLength = 20;
      break;
    case OkasExample:
      ImplicitBoilerPlate();
      // The features are tiny, hence the large scale: the window's height of 0.02 becomes 120
      // units at 6000 per unit.
      LevelSet(6000, -2, 2, -0.01, 0.01);
      FF_String = "0.0";
      MorphText(FF0_String, FF1_String, "-0.00001", "0.00002");
      TextsSet();
      VisibleAxes = false;
      InitializeRangeMorphing();
      MorphingStripLength = 16;
      break;
    default:
      return false;
  }
  ThePlaneCurve = static_cast<std::int16_t>(id);
  return true;
}

// True when the chosen user form is the current curve: then the user's
// formulas, parameters and ranges stay.
bool UserFormIsCurrent(int32_t id) {
  // The implicit and curvature forms have a ThePlaneCurve id of their own. The Cartesian, polar
  // and graph forms share one id, so UserPlaneCurveType has to match as well; going from polar to
  // graph counts as a change of form.
  if (id == UserImplicitPlaneCurve || id == UserCurvaturePlaneCurve) return ThePlaneCurve == id;
  return ThePlaneCurve == UserParametricPlaneCurve && UserPlaneCurveType == id;
}

void UserCurveDefaults(int32_t id) {
  // This value stands when the form is kept. For a newly chosen form it is replaced by false
  // below.
  AnObjectExists = SavedAnObjectExists;
  const bool kept = UserFormIsCurrent(id);
  if (!kept) {
    BoilerPlate();
    switch (id) {
      case CartesianUserPlaneCurveType:
        UserPlaneCurveType = CartesianUserPlaneCurveType;
        TResolution = 500;
        TMin = -3;
        TMax = 3;
        AA_String = "-1.0"; BB_String = "0.0"; CC_String = "1.7"; DD_String = "2.0"; EE_String = "0.80";
        FF_String = "5"; GG_String = "1.0"; HH_String = "0.25"; II_String = "1.0";
        MorphText(AA0_String, AA1_String, "0.0", "-0.5");
        MorphText(BB0_String, BB1_String, "0.0", "-1.0");
        MorphText(CC0_String, CC1_String, "0.0", "1.0");
        MorphText(DD0_String, DD1_String, "2.0", "2.0");
        MorphText(GG0_String, GG1_String, "1.0", "1.0");
        MorphText(HH0_String, HH1_String, "0.25", "0.25");
        MorphText(II0_String, II1_String, "1.0", "1.0");
        TextsSet();
        UserXString = "t";
        // The parameters are the zeros of the polynomial: with the values above the graph crosses
        // the t axis at -1, 0, 1.7 and 2.
        UserYString = "(t-aa)*(t-bb)*(t-cc)*(t-dd)/4";
        break;
      case PolarUserPlaneCurveType:
        UserPlaneCurveType = PolarUserPlaneCurveType;
        TResolution = 250;
        TMin = 0;
        TMax = 6.283;
        AA_String = "2.0"; BB_String = "3"; EE_String = "0.9";
        MorphText(AA0_String, AA1_String, "1", "3");
        MorphText(BB0_String, BB1_String, "3", "3");
        TextsSet();
        // In polar form the first formula is the radius and the second the angle, not x and y.
        // With AA = 2 and BB = 3 this is r = 3 sin(2t), a rose with four petals.
        UserXString = "bb*sin(aa*t)";
        UserYString = "t";
        break;
      case GraphUserPlaneCurveType:
        UserPlaneCurveType = GraphUserPlaneCurveType;
        WantsParametrizationByArclength = true;
        Range(-kPi, kPi, 300, 130);
        XMin = -3;
        XMax = 3;
        AA_String = "4"; BB_String = "1.5"; CC_String = "1"; DD_String = "6"; EE_String = "0.75";
        FF_String = "5"; GG_String = "256"; HH_String = "0.25"; II_String = "1.0";
        MorphText(AA0_String, AA1_String, "2.5", "5.0");
        MorphText(BB0_String, BB1_String, "1.5", "1.5");
        MorphText(CC0_String, CC1_String, "1", "1");
        MorphText(DD0_String, DD1_String, "6", "6");
        MorphText(GG0_String, GG1_String, "256", "256");
        TextsSet();
        UserXString = "t";
        // Peaks of height BB = 1.5 at t = 0 and +-pi, with valleys of 1.5 exp(-4), about 0.03, at
        // +-pi/2.
        UserYString = "bb*exp(-aa*sin(t)^2)";
        break;
      case UserImplicitPlaneCurve:
        ThePlaneCurveType = ImplicitPlaneCurveType;
        UserPlaneCurveType = 0;
        LevelSet(32, -16, 16, -12, 12);
        InitializeRangeMorphing();
        VisibleAxes = true;
        MorphingStripLength = 13;
        FF_String = "0.0";
        MorphText(FF0_String, FF1_String, "-0.185025", "0.037025");
        TextsSet();
        // One formula in x and y is enough here, because the implicit curve function evaluates a
        // single expression.
        UserXString = "y*y *sin(y-1)- x*x*sin(1 -x)*sin(x+1)";
        break;
      case UserCurvaturePlaneCurve:
        Graphic_Scale = 160;
        UserPlaneCurveType = 0;
        TResolution = 280;
        TMin = -10;
        TMax = 10;
        Window(-2.75, 2.75, -1.75, 1.75);
        WantsParametrizationByArclength = false;
        TheCurrentObjectHasAGoodATO = true;
        AA_String = "1.0"; BB_String = "1.0"; CC_String = "2.0"; EE_String = "0.1"; FF_String = "3";
        HH_String = "0.25"; II_String = "1";
        MorphText(AA0_String, AA1_String, "1.0", "1.0");
        MorphText(BB0_String, BB1_String, "0.5", "1.0");
        MorphText(CC0_String, CC1_String, "2.0", "2.0");
        MorphText(EE0_String, EE1_String, "0.2", "0.2");
        MorphText(HH0_String, HH1_String, "0.25", "0.25");
        MorphText(II0_String, II1_String, "1", "1");
        TextsSet();
        // The formula is the curvature as a function of t, not a coordinate. With the values above
        // it is 2 + cos(t), between 1 and 3, so the curve keeps turning the same way.
        UserXString = "bb*(cc + cos(aa*t))";
        break;
      default:
        break;
    }
    // The curve exists once the user confirms the formula dialog: until
    // then (and after its Cancel) no item may draw it.
    AnObjectExists = false;
  }
  // Runs for a kept form too. ThePlaneCurve may change only at this point, because
  // UserFormIsCurrent had to compare the id with the previous curve.
  switch (id) {
    case CartesianUserPlaneCurveType:
    case GraphUserPlaneCurveType:
      if (!kept) ClearGraphicsScreen();
      ThePlaneCurve = UserParametricPlaneCurve;
      break;
    case PolarUserPlaneCurveType:
      ThePlaneCurve = UserParametricPlaneCurve;
      break;
    case UserImplicitPlaneCurve:
      ThePlaneCurve = UserImplicitPlaneCurve;
      break;
    case UserCurvaturePlaneCurve:
      ThePlaneCurve = UserCurvaturePlaneCurve;
      break;
    default:
      break;
  }
}

}  // namespace

// The implicit curves are asked first and report whether they knew the id; an id that is neither
// implicit nor a user item changes nothing.
void SetImplicitAndUserPlaneCurveDefaults(int32_t theItemCmdID) {
  if (ImplicitCurveDefaults(theItemCmdID)) return;
  if (IsUserItem(theItemCmdID)) UserCurveDefaults(theItemCmdID);
}

// The order is fixed: screen and film strip of the old curve first, then the new curve's block,
// then whatever is derived from it. ThePlaneCurve still names the previous curve until the block
// has run, and the test on the first line relies on that.
void SetPlaneCurveDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  if (ThePlaneCurve != UserParametricPlaneCurve) ClearGraphicsScreen();
  CopyScreenToFirstOffscreenWorld();  // a user parametric curve is drawn over it
  DisposeMyFilmStrip();
  GraphicsWindowTitle = theItemName;
  // The title is remembered in GraphicsWindowTitle even when there is no window yet to show it.
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(theItemName);
  // The curve's values go over the standard defaults its caller gave.
  if (!ParametricCurveDefaults(theItemCmdID)) SetImplicitAndUserPlaneCurveDefaults(theItemCmdID);
  SetThePlaneCurvesOwnState();
  // Derived here and not in the blocks, because Graphic_Scale is final only now. A block that sets
  // MinStep itself would have no effect.
  MinStep = 1.0 / Graphic_Scale;
  CurrentScaleFactor = static_cast<double>(Graphic_Scale) / NormalScale();
  // Has to come after the block, whose BoilerPlate puts the delay at 5000.
  if (ThePlaneCurveType == ImplicitPlaneCurveType) DrawingMicrosecondDelay = 50000;
  if (IsUserItem(theItemCmdID)) DoUpdateMenus();
}

void GiveThePlaneCurvesStandardDefaults() {
  // Read before the reset and written back after it, as the reset covers the strip length too.
  const std::int32_t keptStripLength = MorphingStripLength;
  ResetStandardDefaults();
  MorphingStripLength = keptStripLength;
}

void DoPlaneCurveMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  // A newly chosen user form is marked as not existing until its dialog is confirmed, so it goes
  // to the dialog and is not drawn from here.
  if (IsUserItem(theItemCmdID)) {
    SetUserCurve();
  } else {
    DrawSelectedObject();
  }
}
