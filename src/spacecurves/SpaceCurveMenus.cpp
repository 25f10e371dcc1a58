// Menu handlers and object defaults of the Space Curves category.
#include "spacecurves/SpaceCurveMenus.h"

#include <algorithm>
#include <cmath>

#include "dialogs/ActionMenu.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserFormulaDialogs.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuState.h"
#include "shell/ObjectDefaults.h"
#include "shell/StandardDefaults.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// Pi rounded up in the thirteenth decimal, about 7e-15 above the true value, so a full-turn range
// such as 0 to 2 * kPi overshoots the period by roughly 1.4e-14 and never stops short of it.
constexpr double kPi = 3.1415926535898;

// A plain range test, so it holds only while the user forms have consecutive ids with no built-in
// curve between them. An id inside the range that UserCurveDefaults does not list falls into its
// default branch and is treated as the curvature and torsion form.
bool IsUserForm(int32_t id) { return id >= CartesianUserSpaceCurveType && id <= UserCurvatureAndTorsionSpaceCurve; }

// Step 1 of every curve's settings: the arrays are rebuilt at the next
// drawing; two-sided colouring unless the curve keeps it off; the traced
// implicit curve released unless the curve keeps it.
void Invalidate(int32_t id) {
  // All three flags are cleared together, since any of the cached samplings could otherwise be
  // drawn with the parameters that the caller is about to change.
  MySurfaceIsValid = false;
  MyCurveIsValid = false;
  ImplicitSpaceCurveIsValid = false;
  // Three outcomes: the first group leaves the flag at whatever value it has on entry, the braids
  // force it off, and every other curve forces it on. A new curve that must keep the flag needs
  // its own case here, because the default branch switches it on.
  switch (id) {
    case ConstantTorsion:
    case TwoCylinders:
    case Viviani_Implicit:
    case PolarUserSpaceCurveType:
    case UserImplicitSpaceCurve:
    case UserCurvatureAndTorsionSpaceCurve:
    case ConstCurvatureBrannic: break;
    case Braids: WantsTwoSidedColoring = false; break;
    default: WantsTwoSidedColoring = true; break;
  }
  if (id != Loxodrome && id != Braids && id != ConstCurvatureBrannic) FreeMemoryForImplicitSpaceCurve();
}

// The direction is stored in ImagePlaneYDirection and then handed to the camera. Callers give
// rounded vectors that need not have unit length, such as (0.3, 1, 2) for the braids. In this code
// every call follows the LookTowardsOriginFrom of the same view; keep that order.
void Up(double x, double y, double z) {
  ImagePlaneYDirection = vector{x, y, z};
  SetNewImagePlaneYDirection(ImagePlaneYDirection);
}

// Sets the current t range and the number of samples only. Unlike FixedURange it writes no morph
// ends, and a range that depends on a parameter is worked out once, at the time of the call.
void Range(double tMin, double tMax, std::int32_t n) {
  TMin = tMin;
  TMax = tMax;
  TResolution = n;
}

// The u range with morph ends equal to it.
void FixedURange(double uMin, double uMax) {
  // The current limits and both morph limits get the same number, so a morph does not change the u
  // range. A curve whose u range should move has to set the six values itself, as the Lissajous
  // curve does.
  UMin = UMin0 = UMin1 = uMin;
  UMax = UMax0 = UMax1 = uMax;
}

void Box(double x0, double x1, double y0, double y1, double z0, double z1) {
  XMin = x0;
  XMax = x1;
  YMin = y0;
  YMax = y1;
  ZMin = z0;
  ZMax = z1;
}

// A parameter by value with its morph start and end.
void Num(double& v, double& v0, double& v1, double value, double start, double end) {
  // The three numbers arrive as copies, so a caller may pass the parameter itself as its value:
  // Num(AA, AA0, AA1, AA, 0.5557, 0.5557) keeps AA and replaces only its morph ends.
  v = value;
  v0 = start;
  v1 = end;
}
// With start and end equal to the value, the parameter stands still during a morph. That also
// overwrites morph ends left by an earlier curve.
void Num(double& v, double& v0, double& v1, double value) { Num(v, v0, v1, value, value, value); }

// A parameter by text with its morph texts.
void Txt(Str255& v, Str255& v0, Str255& v1, const Str255& value, const Str255& start, const Str255& end) {
  // The texts come by reference and are copied in the order value, start, end. A call must
  // therefore not pass v itself as start or end, since v already holds the new text by then.
  v = value;
  v0 = start;
  v1 = end;
}
void Txt(Str255& v, Str255& v0, Str255& v1, const Str255& value) { Txt(v, v0, v1, value, value, value); }

// Turns the texts into numbers, first the current values and then the morph ends. It belongs after
// the last Txt of a curve and before any number computed from the parameters, such as CC of the
// two cylinders. Curves that set numbers through Num call UpdateParameterReferences instead.
void TextsEvaluated() {
  AdjustParametersToExpressions();
  AdjustMorphingParametersToTheirExpressions();
}

// Called near the end of a curve's settings. Until then TheSpaceCurve still names the curve shown
// before, and UserCurveDefaults relies on that to tell a reopened form from a newly chosen one.
void Curve(int32_t id, SpaceCurveType type) {
  TheSpaceCurve = static_cast<std::int16_t>(id);
  TheSpaceCurveType = type;
}

// Used where the curve states both flags. Blocks that assign AnObjectExists alone leave
// TheCurrentObjectHasAGoodATO as they found it.
void Exists(bool ato) {
  AnObjectExists = true;
  TheCurrentObjectHasAGoodATO = ato;
}

// The torus-carried curves 2632 and 2633 are seen in anaglyph on black.
void TorusCurveDisplay() {
  // This flag also decides how the curve is drawn: with it set, DoSpaceCurveMenu2 goes through
  // DrawSelectedObject instead of CreateSpaceCurve.
  WantsAnaglyphStereo = true;
  TheBackground = 1;
  FrameType = FrenetFrame;
  WantsToSeeTorus = true;
  WantsCurveReflectionSymmetric = true;
  ChooseSurfaceForCurve = 1;
}

void SolidBodyHint() {
  // The counter rises at every call but the message appears only at multiples of 7, so after one
  // showing the next six choices of the solid body stay quiet.
  if (TellUserCount1 % 7 == 0)
    TellUser(Str255("t-range (tmax) will be adjusted in response to parameter changes to get polhodes to close up. "
                    "_________   See text: Documentation Menu --> Topics --> From Angular Velocity To Rotational "
                    "Motion"));
  ++TellUserCount1;
}

// The settings of the built-in curves; false for an id without settings.
bool BuiltInCurveDefaults(int32_t id) {
  // Each case follows the same order: Invalidate, view and scaling, ranges and parameters, then
  // the step that makes the parameters known (UpdateParameterReferences for numbers,
  // TextsEvaluated for texts), and finally Curve with the existence flags. What a case does not
  // mention keeps the value it had on entry, which is why the standard defaults have to be in
  // force before this runs.
  switch (id) {
    case Helix:
      Invalidate(id);
      LookTowardsOriginFrom(3, -16, 7);
      Up(-0.98, -0.16, 0.02);
      SetScaling(0.75);
      Range(0, 27, 300);
      FixedURange(-2.5, 2.5);
      VMin0 = VMin1 = -12.57;
      VMax0 = VMax1 = 12.57;
      UResolution = 4;
      VResolution = 12;
      Num(AA, AA0, AA1, 1.5);
      Num(BB, BB0, BB1, 1.5);
      Num(CC, CC0, CC1, 0.25, 0.15, 0.36);
      DD0 = DD1 = -9.566;
      Num(EE, EE0, EE1, 1);
      GG = 27;
      Num(HH, HH0, HH1, 1);
      Num(II, II0, II1, 0.3);
      UpdateParameterReferences();
      MorphingStripLength = 36;
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    case TorusKnot:
      Invalidate(id);
      LookTowardsOriginFrom(77, -51, 65);
      Up(-0.7, -0.63, 0.34);
      NewFocalLength(113);
      EyeSeparation = 6;
      SetScaling(0.36);
      Range(-kPi, kPi, 1000);
      FixedURange(-3, 3);
      Num(AA, AA0, AA1, 3.12);
      Num(BB, BB0, BB1, 1.5, 1.35, 1.75);
      Num(CC, CC0, CC1, 1.5, 1.5, 2.5);
      Num(DD, DD0, DD1, 5);
      Num(EE, EE0, EE1, 2);
      FF = 0;
      Num(GG, GG0, GG1, 8000);
      Num(HH, HH0, HH1, 0.8, 0.5, 0.5);
      Num(II, II0, II1, 0.35);
      UpdateParameterReferences();
      MorphingStripLength = 18;
      Curve(id, ParametricSpaceCurveType);
      Exists(true);
      return true;
    case Genus2Knot:
      Invalidate(id);
      LookTowardsOriginFrom(8, -30, 110);
      NewFocalLength(113);
      EyeSeparation = 12;
      SetScaling(0.6);
      Num(AA, AA0, AA1, 1.6);
      Num(BB, BB0, BB1, 0.5);
      // The third radius-like value is the sum of the first two, 1.6 + 0.5 = 2.1, for the current
      // value and for both morph ends. AA and BB with their ends must be set first.
      Num(CC, CC0, CC1, AA + BB, AA0 + BB0, AA1 + BB1);
      Num(DD, DD0, DD1, 5);
      Num(EE, EE0, EE1, 2);
      Num(FF, FF0, FF1, 0.8, 0.05, 1.75);
      Num(GG, GG0, GG1, 12000);
      Num(HH, HH0, HH1, -2);
      Num(II, II0, II1, 0.15);
      MM = 1;
      // The sample count grows with DD and EE: (5 + 2) * 130 = 910. The call has to follow the
      // lines that set them.
      Range(0, 2 * kPi, MyRound((DD + EE) * 130));
      FixedURange(-3, 3);
      UpdateParameterReferences();
      MorphingStripLength = 14;
      // Replaces the Frenet frame that LeaveTheSpaceCurveShown gave every curve, so this must stay
      // in the curve's own defaults, which run later.
      FrameType = ParallelFrame;
      ORB = 4.5;
      Curve(id, ParametricSpaceCurveType);
      Exists(false);
      return true;
    case CinquefoilKnot:
      Invalidate(id);
      LookTowardsOriginFrom(100, -100, 52.5);
      NewFocalLength(150);
      EyeSeparation = 12;
      SetScaling(0.6);
      Num(AA, AA0, AA1, 2, 0, 6);
      HH = 1;
      Num(II, II0, II1, 0.25);
      // The end of the range depends on AA: with AA = 2 it is (4 * 2 + 2) * pi = 10 pi, about
      // 31.4. AA must therefore be set first. The morph ends 0 and 6 play no part in this value.
      Range(0, (4 * AA + 2) * kPi, 900);
      FixedURange(-3, 3);
      UpdateParameterReferences();
      MorphingStripLength = 7;
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    case TrefoilKnot:
      Invalidate(id);
      LookTowardsOriginFrom(100, -100, 52.5);
      NewFocalLength(150);
      EyeSeparation = 14;
      SetScaling(0.82);
      Range(0, 2 * kPi, 200);
      FixedURange(-3, 3);
      Num(DD, DD0, DD1, 55);
      Num(EE, EE0, EE1, 2);
      FF0 = 0;
      FF1 = 1;
      Num(GG, GG0, GG1, 6000);
      HH = 1;
      Num(II, II0, II1, 0.15);
      UpdateParameterReferences();
      MorphingStripLength = 7;
      Curve(id, ParametricSpaceCurveType);
      Exists(true);
      return true;
    case FigureEightKnot:
      Invalidate(id);
      LookTowardsOriginFrom(73, 14, 8);
      Up(-0.15, 0.23, 0.96);
      NewFocalLength(75);
      EyeSeparation = 5;
      SetScaling(0.5);
      Range(0, 2 * kPi, 250);
      FixedURange(-3, 3);
      Num(DD, DD0, DD1, 61);
      Num(EE, EE0, EE1, 2);
      FF0 = 0;
      FF1 = 1;
      Num(HH, HH0, HH1, 1);
      Num(II, II0, II1, 0.1);
      UpdateParameterReferences();
      MorphingStripLength = 12;
      Curve(id, ParametricSpaceCurveType);
      Exists(true);
      return true;
    case Morph3PrimeKnots:
      Invalidate(id);
      LookTowardsOriginFrom(-7, -0.5, 113);
      Up(-0.998, -0.01, -0.06);
      NewFocalLength(113);
      EyeSeparation = 6;
      SetScaling(0.36);
      Range(-kPi, kPi, 800);
      FixedURange(-3, 3);
      Num(AA, AA0, AA1, 3.3);
      Num(CC, CC0, CC1, 1.8);
      Num(DD, DD0, DD1, 3);
      Num(EE, EE0, EE1, 2);
      // The end is twice the value, so the displayed curve with 2.2 lies exactly halfway through a
      // morph from 0 to 4.4.
      Num(FF, FF0, FF1, 2.2, 0, 2 * 2.2);
      Num(GG, GG0, GG1, 8000);
      Num(HH, HH0, HH1, 0.5);
      Num(II, II0, II1, 0.15);
      UpdateParameterReferences();
      MorphingStripLength = 60;
      // LeaveTheSpaceCurveShown switches arclength parametrization on for every curve, so a curve
      // that is drawn in its own parameter has to switch it off here, after that call.
      WantsParametrizationByArclength = false;
      Curve(id, ParametricSpaceCurveType);
      Exists(false);
      return true;
    case GrannyKnot:
      Invalidate(id);
      LookTowardsOriginFrom(28, -150, -0.8);
      NewFocalLength(160);
      EyeSeparation = 5;
      SetScaling(1.3);
      Range(0, 2 * kPi, 250);
      FixedURange(-1.5, 1.5);
      Num(DD, DD0, DD1, 55, 61, 61);
      Num(EE, EE0, EE1, 2);
      FF0 = 0;
      FF1 = 1;
      HH = 0.75;
      Num(II, II0, II1, 0.1);
      UpdateParameterReferences();
      MorphingStripLength = 12;
      Curve(id, ParametricSpaceCurveType);
      Exists(true);
      return true;
    case SquareKnot:
      Invalidate(id);
      LookTowardsOriginFrom(28, -150, -0.8);
      NewFocalLength(160);
      EyeSeparation = 6.5;
      SetScaling(1.3);
      Range(0, 2 * kPi, 400);
      FixedURange(-1.5, 1.5);
      HH = 0.67;
      Num(II, II0, II1, 0.05, 0.125, 0.125);
      UpdateParameterReferences();
      MorphingStripLength = 7;
      Curve(id, ParametricSpaceCurveType);
      Exists(true);
      return true;
    case LissajousSpaceCurve:
      Invalidate(id);
      LookTowardsOriginFrom(0.8, -0.3, 114);
      Up(0.03, 0.99, 0);
      NewFocalLength(115);
      EyeSeparation = 6;
      SetScaling(0.18);
      // Only the upper limit is set; TMin stays as the defaults before this call left it.
      TMax = 1;
      TResolution = 600;
      // The u range itself is morphed here, from -1 .. 1 to -2 .. 2, so FixedURange cannot be
      // used.
      UMin = UMin0 = -1;
      UMax = UMax0 = 1;
      UMin1 = -2;
      UMax1 = 2;
      Num(AA, AA0, AA1, 10);
      Num(BB, BB0, BB1, 8);
      Num(CC, CC0, CC1, 0.04, 0.01, 0.01);
      Num(DD, DD0, DD1, 2);
      Num(EE, EE0, EE1, 3);
      Num(FF, FF0, FF1, 7);
      Num(GG, GG0, GG1, kPi / 2, kPi / 2, 0);
      HH = 0.5;
      Num(II, II0, II1, 0.3);
      UpdateParameterReferences();
      Curve(id, ParametricSpaceCurveType);
      Exists(true);
      return true;
    case ConstantCurvature:
      WantsParametrizationByArclength = false;
      Invalidate(id);
      LookTowardsOriginFrom(50, -11, -10);
      Up(0.25, 0.36, 0.9);
      EyeSeparation = 3;
      SetScaling(0.85);
      VisibleAxes = false;
      Range(kPi / 2, 36, 1000);
      Txt(AA_String, AA0_String, AA1_String, "1.0");
      Txt(BB_String, BB0_String, BB1_String, "0.0");
      // The morph start is the cc of closed preset 5607 and the current value that of 5605.
      // DoClosedCurvesMenu2 depends on this current value for its scaling: if 1.00844728 changes,
      // the constant 0.857180188 there has to change with it.
      Txt(CC_String, CC0_String, CC1_String, "1.00844728", "1.354743", "0.314");
      Txt(DD_String, DD0_String, DD1_String, "0.0");
      Txt(EE_String, EE0_String, EE1_String, "0.0");
      Txt(FF_String, FF0_String, FF1_String, "0.0");
      Txt(GG_String, GG0_String, GG1_String, "-0.75", "-1.5", "-1.5");
      Txt(HH_String, HH0_String, HH1_String, "0.75");
      Txt(II_String, II0_String, II1_String, "0.15");
      TextsEvaluated();
      MorphingStripLength = 46;
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    case ConstantTorsion:
      WantsParametrizationByArclength = false;
      Invalidate(id);
      LookTowardsOriginFrom(32.4, 21.8, 17.4);
      Up(-0.37, -0.18, 0.91);
      SetScaling(0.4);
      VisibleAxes = false;
      Range(0, 60, 1000);
      // The aa and cc texts belong together in pairs. The current pair is preset 5704 of
      // kClosedTorsion rounded to four decimals, the morph start is the pair of 5706 and the end
      // that of 5710, all with ff = 0.208. Change aa, cc and ff as a set.
      Txt(AA_String, AA0_String, AA1_String, "0.4170", "0.59263462", "0.7227614");
      Txt(BB_String, BB0_String, BB1_String, "0.0");
      Txt(CC_String, CC0_String, CC1_String, "2.1923", "4.7901189", "7.39575343");
      Txt(DD_String, DD0_String, DD1_String, "0.0");
      Txt(EE_String, EE0_String, EE1_String, "0.0");
      Txt(FF_String, FF0_String, FF1_String, "0.208");
      Txt(HH_String, HH0_String, HH1_String, "0.75");
      Txt(II_String, II0_String, II1_String, "0.1");
      TextsEvaluated();
      MorphingStripLength = 121;
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    case TwoCylinders:
      Invalidate(id);
      LookTowardsOriginFrom(1.2, -1.5, 21);
      EyeSeparation = 2.5;
      SetScaling(1.02);
      VisibleAxes = false;
      Range(-10, 10, 75);
      UMin = -3.25;
      UMax = 3.25;
      // The nominal resolutions and the factor are inputs of SetUAndVResolutions, so all three
      // have to be assigned before that call.
      Nominal_UResolution = 15;
      Nominal_VResolution = 15;
      ResolutionFactor = 1;
      SetUAndVResolutions();
      Box(-2, 2, -2, 2, -2, 2);
      Txt(AA_String, AA0_String, AA1_String, "0", "0", "pi/4");
      Txt(BB_String, BB0_String, BB1_String, "0");
      CC0_String = "0.5";
      CC1_String = "0.5";
      Txt(DD_String, DD0_String, DD1_String, "0.0", "0", "0");
      Txt(FF_String, FF0_String, FF1_String, "1.0");
      Txt(GG_String, GG0_String, GG1_String, "0.25");
      Txt(HH_String, HH0_String, HH1_String, "10000");
      TextsEvaluated();
      // CC has no current text of its own here; it is computed from the evaluated numbers,
      // sqrt(1.0) - sqrt(0.25) + 0 = 0.5, which agrees with the two morph texts above. It must
      // follow TextsEvaluated, and FF and GG must not be negative or CC becomes NaN.
      CC = std::sqrt(FF) - std::sqrt(GG) + DD;
      MorphingStripLength = 24;
      WantsParametrizationByArclength = false;
      EmphasizeIntersection = true;
      Curve(id, ImplicitSpaceCurveType);
      AnObjectExists = true;
      return true;
    case Viviani_Implicit:
      Invalidate(id);
      LookTowardsOriginFrom(0, -8.5, 15);
      EyeSeparation = 2;
      SetScaling(1.5);
      VisibleAxes = true;
      Range(0, kPi, 50);
      Box(-2, 2, -2, 2, -2, 2);
      Txt(AA_String, AA0_String, AA1_String, "0.9");
      Txt(BB_String, BB0_String, BB1_String, "0.0", "-0.25", "+0.25");
      Txt(FF_String, FF0_String, FF1_String, "0.0");
      Txt(GG_String, GG0_String, GG1_String, "0.0");
      Txt(HH_String, HH0_String, HH1_String, "5000");
      TextsEvaluated();
      MorphingStripLength = 13;
      Curve(id, ImplicitSpaceCurveType);
      AnObjectExists = true;
      SetScaling(1.0);
      return true;
    case Viviani_Parametric:
      Invalidate(id);
      LookTowardsOriginFrom(0, -8.5, 15);
      EyeSeparation = 2;
      SetScaling(1.5);
      VisibleAxes = true;
      Range(-2 * kPi, 2 * kPi, 320);
      FixedURange(-3, 3);
      Num(AA, AA0, AA1, 0.5, 0.1, 0.9);
      Num(GG, GG0, GG1, 10000);
      HH = 0.75;
      Num(II, II0, II1, 0.15);
      UpdateParameterReferences();
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    case Spherical_Ellipse:
      DotSize = 2;
      Invalidate(id);
      EyeSeparation = 4;
      VisibleAxes = false;
      SwitchToStereo();
      TResolution = 600;
      Num(DD, DD0, DD1, 13);
      Num(EE, EE0, EE1, 2);
      FF0 = FF1 = 0;
      HH = 0.3;
      UpdateParameterReferences();
      // This case gives no view, scaling or t range itself, only the sample count. The call comes
      // after UpdateParameterReferences, when the parameters set above are already known.
      SetSphericalEllipseDefaults();
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    case Spherical_Cycloid:
      WantsParametrizationByArclength = false;
      Invalidate(id);
      LookTowardsOriginFrom(0, 0, 120);
      NewFocalLength(113);
      EyeSeparation = 12;
      SetScaling(1.5);
      VisibleAxes = false;
      SwitchToStereo();
      Range(0, 2 * kPi, 1000);
      FixedURange(-1, 1);
      Num(AA, AA0, AA1, 0.2);
      Num(BB, BB0, BB1, 2, -1, 3);
      Num(DD, DD0, DD1, 2);
      Num(EE, EE0, EE1, 5);
      Num(GG, GG0, GG1, 4000);
      HH = 0.9;
      II = 0.1;
      UpdateParameterReferences();
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    case Loxodrome:
      WantsParametrizationByArclength = false;
      Invalidate(id);
      LookTowardsOriginFrom(63, 57, 74);
      Up(-0.73, 0.68, 0.1);
      NewFocalLength(113);
      EyeSeparation = 12;
      SetScaling(1.5);
      VisibleAxes = false;
      Range(-5, 5, 400);
      FixedURange(-1, 1);
      Num(AA, AA0, AA1, 3, 0.1, 0.4);
      Num(BB, BB0, BB1, 1);
      Num(EE, EE0, EE1, 5);
      Num(GG, GG0, GG1, 9000);
      Num(HH, HH0, HH1, 0.8, 1, 1);
      Num(II, II0, II1, 0.1);
      UpdateParameterReferences();
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    case SolidBody:
      WantsParametrizationByArclength = false;
      DotSize = 2;
      Invalidate(id);
      LookTowardsOriginFrom(52, 64, 78);
      Up(0.48, -0.81, 0.34);
      NewFocalLength(113);
      EyeSeparation = 12;
      SetScaling(1.4);
      VisibleAxes = true;
      SwitchToStereo();
      Range(0, 40, 765);
      FixedURange(-1, 1);
      Num(AA, AA0, AA1, 1);
      Num(CC, CC0, CC1, 0.1);
      // The morph of BB runs from CC to AA, that is from 0.1 to 1 with 0.7 in between. Both must
      // already hold their new values, which is why CC is set before BB.
      Num(BB, BB0, BB1, 0.7, CC, AA);
      Num(DD, DD0, DD1, 0.1);
      Num(EE, EE0, EE1, 1);
      Num(FF, FF0, FF1, 0.1, 0.2, 0.2);
      Num(GG, GG0, GG1, 8000);
      Num(HH, HH0, HH1, 1);
      Num(II, II0, II1, 0.04);
      UpdateParameterReferences();
      MorphingStripLength = 24;
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      SolidBodyHint();
      return true;
    case Braids:
      Invalidate(id);
      LookTowardsOriginFrom(5, -9, 25);
      Up(0.3, 1, 2);
      EyeSeparation = 4.5;
      SetScaling(1.3);
      TResolution = 400;
      GG = 7;
      UpdateParameterReferences();
      WantsTwoSidedColoring = false;
      // LeaveTheSpaceCurveShown undoes these two settings when another curve is chosen: it turns
      // thin drawing back on and, if the curve being left is the braids, puts DotSize back to 1.
      WantsThinDrawing = false;
      DotSize = 5;
      WantsPlanarBraid = true;
      Curve(id, BraidType);
      Exists(true);
      return true;
    case ConstCurvatureOnCylinder:
    case ConstCurvatureOnTorus: {
      // The two curves share arclength, display flags, range and most parameters. Only the view,
      // the texts of aa to dd and mm, and the morphing strip length depend on this flag.
      const bool onTorus = id == ConstCurvatureOnTorus;
      WantsParametrizationByArclength = false;
      Invalidate(id);
      if (onTorus) {
        LookTowardsOriginFrom(50, -11, -10);
        Up(0.25, 0.36, 0.9);
        EyeSeparation = 3;
      } else {
        LookTowardsOriginFrom(-50, -17, -3);
        Up(0.01, -0.18, 0.98);
        EyeSeparation = 2;
      }
      SetScaling(0.7);
      VisibleAxes = false;
      TorusCurveDisplay();
      Range(0, 60, 1200);
      if (onTorus) {
        Txt(AA_String, AA0_String, AA1_String, "2.071", "2.0", "2.0");
        Txt(BB_String, BB0_String, BB1_String, "1.5");
        Txt(CC_String, CC0_String, CC1_String, "1.5");
        Txt(DD_String, DD0_String, DD1_String, "0.7", "0.7", "1.0");
        Txt(MM_String, MM0_String, MM1_String, "1.0");
      } else {
        Txt(AA_String, AA0_String, AA1_String, "1.0");
        Txt(BB_String, BB0_String, BB1_String, "0.7", "0.0", "0.7");
        Txt(CC_String, CC0_String, CC1_String, "0.7", "0.0", "0.7");
        Txt(DD_String, DD0_String, DD1_String, "0.72");
        MM_String = "1.0";
      }
      Txt(EE_String, EE0_String, EE1_String, "0.0");
      Txt(FF_String, FF0_String, FF1_String, "0.0");
      Txt(GG_String, GG0_String, GG1_String, "16000");
      Txt(HH_String, HH0_String, HH1_String, "1.0");
      Txt(II_String, II0_String, II1_String, "0.15 ", "0.15", "0.15");
      TextsEvaluated();
      MorphingStripLength = onTorus ? 16 : 61;
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    }
    case ConstCurvatureBrannic:
      WantsParametrizationByArclength = false;
      TheOriginalCategory = SpaceCurveCategory;
      if (ShiftIsPressed()) TellUser(Str255("ShiftIsPressed OK"));
      Invalidate(id);
      LookTowardsOriginFrom(19.4, 38.1, -1.2);
      Up(-0.69, 0.33, -0.64);
      SetScaling(0.6);
      TMin = 0;
      TResolution = 500;
      // Runs after the view, scaling and sample count above because a parameter set replaces them.
      // For a BrannicChoose of 0 to 12 the set brings its own scaling, TResolution and TMax; for
      // other values the 0.6 and 500 given here remain and TMax is left alone.
      BrannicDefaults(BrannicChoose);
      VisibleAxes = false;
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    case Spherical_Lemniscate:
      WantsParametrizationByArclength = false;
      Invalidate(id);
      LookTowardsOriginFrom(79, -39, 71);
      NewFocalLength(113);
      EyeSeparation = 12;
      SetScaling(1.5);
      VisibleAxes = false;
      SwitchToStereo();
      // The limits are -pi/2 + 0.1 and 3 pi/2 + 0.1, so the range is one full turn of 2 pi whose
      // start is shifted by 0.1 from -pi/2.
      Range(-1.4707963267949, 4.8123889803847, 400);
      Num(CC, CC0, CC1, 1.1, 0.4, 1.3);
      Num(DD, DD0, DD1, 0.8, 0.7, 0.7);
      Num(FF, FF0, FF1, 0.5);
      Num(GG, GG0, GG1, 4000);
      Num(HH, HH0, HH1, 0.5);
      Num(II, II0, II1, 0.05);
      UpdateParameterReferences();
      Curve(id, ParametricSpaceCurveType);
      AnObjectExists = true;
      return true;
    default: return false;
  }
}

// The three parametric user forms: their view, ranges, parameters and texts,
// over the standard defaults the form's caller gave.
void ParametricUserFormDefaults(int32_t id) {
  Invalidate(id);
  // All three forms are stored under the single id UserParametricSpaceCurve, so this variable is
  // what tells them apart. It keeps its value when a built-in curve is chosen later, so it says
  // nothing unless TheSpaceCurve is the user's parametric curve.
  UserSpaceCurveType = static_cast<std::int16_t>(id);
  if (id == PolarUserSpaceCurveType)
    WantsParametrizationByArclength = false;
  else
    WantsTwoSidedColoring = true;
  switch (id) {
    case CartesianUserSpaceCurveType:
      LookTowardsOriginFrom(50, -50, 50);
      EyeSeparation = 4;
      SetScaling(0.8);
      Range(-1, 1, 768);
      FixedURange(-0.5, 0.5);
      Num(AA, AA0, AA1, 2, 1.3, 2.2);
      Num(BB, BB0, BB1, 3, 2.3, 3.2);
      Num(CC, CC0, CC1, 0.1, 0, 0.3);
      HH = 1;
      Num(II, II0, II1, 0.05, 0.03, 0.07);
      // With aa = 2 and cc = 0.1, t = 0 gives x = 0, y = 0.1 * 2.1 * 5 = 1.05 and z = 0. The curve
      // closes over -1 .. 1: cos(7*t) is even, and at both ends the sines of 5 pi and 7 pi vanish,
      // so x and z are 0 and y is the same.
      UserXString = "0.1*(aa + cc*cos(7*t))*sin(5*pi*t)*5";
      UserYString = "0.1*(aa + cc*cos(7*t))*cos(5*pi*t)*5";
      UserZString = "0.1*bb*sin(7*pi*t)*5";
      break;
    case PolarUserSpaceCurveType:
      LookTowardsOriginFrom(50, -50, 50);
      EyeSeparation = 4;
      SetScaling(0.5);
      Range(0, 6.283, 450);
      FixedURange(-1, 1);
      Num(AA, AA0, AA1, 3, 2.5, 3.5);
      Num(BB, BB0, BB1, 0.5);
      Num(CC, CC0, CC1, 10, 6, 12);
      Num(HH, HH0, HH1, 1);
      Num(II, II0, II1, 0.1, 0.2, 0.4);
      // Over the range 0 .. 6.283 the first text stays at 3, the second runs from 0 to about pi
      // (0.5 * 6.283) and the third from 0 to about 20 pi (10 * 6.283).
      UserXString = "aa";
      UserYString = "bb*t";
      UserZString = "cc*t";
      break;
    default:
      LookTowardsOriginFrom(40, 25, 20);
      Up(-0.6, 0.9, 0.05);
      SetScaling(0.5);
      Range(0.1, 12, 500);
      FixedURange(-2, 2);
      Num(AA, AA0, AA1, 1, 1, 2);
      Num(BB, BB0, BB1, 16);
      Num(CC, CC0, CC1, 3);
      Num(HH, HH0, HH1, 1);
      Num(II, II0, II1, 0.1, 0.2, 0.4);
      // With aa = 1, bb = 16 and cc = 3 over 0.1 .. 12, the first text runs from 0.025 to 3, the
      // second from 0.4 to 48 and the third from -3.675 to 5.25, crossing zero at t = 5.
      UserXString = "aa*t/4";
      UserYString = "bb*t/4";
      UserZString = "cc*(t-5)/4";
      break;
  }
  UpdateParameterReferences();
  // Overrides the saved flag that UserCurveDefaults restored just before: a form that starts anew
  // counts as having no object yet, while a reopened form keeps the saved state.
  AnObjectExists = false;
}

void UserCurveDefaults(int32_t id) {
  AnObjectExists = SavedAnObjectExists;
  switch (id) {
    case CartesianUserSpaceCurveType:
    case PolarUserSpaceCurveType:
    case CylinderUserSpaceCurveType:
      // Both tests are needed. UserSpaceCurveType still names the last form after a built-in curve
      // was shown, so equality of the form alone does not mean it is on display. When both match,
      // the form is merely reopened, and the user's texts, parameters and view are left as they
      // are.
      if (!(TheSpaceCurve == UserParametricSpaceCurve && UserSpaceCurveType == id))
        ParametricUserFormDefaults(id);
      else
        WantsTwoSidedColoring = true;
      Curve(UserParametricSpaceCurve, ParametricSpaceCurveType);
      break;
    case UserImplicitSpaceCurve:
      MySurfaceIsValid = false;
      MyCurveIsValid = false;
      // Reopening the form keeps the user's equations and box; only the display flags are set. The
      // validity flags were cleared before this test, so the curve is rebuilt in either case.
      if (TheSpaceCurve == UserImplicitSpaceCurve) {
        DrawWithIntersectingSurfaces = false;
        WantsTwoSidedColoring = true;
      } else {
        Invalidate(id);
        AnObjectExists = true;
        FreeMemoryForImplicitSpaceCurve();
        LookTowardsOriginFrom(48, -13, 16);
        Up(-0.1677, 0.4471, 0.8787);
        SetScaling(1.0);
        Range(-10, 10, 500);
        Box(-2, 2, -2.5, 2.5, -2, 2);
        Txt(AA_String, AA0_String, AA1_String, "1.0");
        Txt(BB_String, BB0_String, BB1_String, "1.0");
        Txt(CC_String, CC0_String, CC1_String, "1.0");
        Txt(FF_String, FF0_String, FF1_String, "0.0", "0.0", "1.1");
        Txt(GG_String, GG0_String, GG1_String, "1.0");
        TextsEvaluated();
        ORB = 2.5;  // after the texts, which would evaluate ORB's own
        // Settings > "Set Raytrace Parameters..." shows it with ORB: the
        // implicit surfaces' step, which its range holds, so that the
        // dialog's OK takes the values it shows (the curve is not ray
        // traced: no picture changes).
        RaytraceResolution = 0.02;
        UserXString = "x^2 + y^2 - z^2";
        UserYString = "aa*x + bb*y + cc*z";
        VisibleAxes = true;
        DrawWithIntersectingSurfaces = false;
      }
      Curve(UserImplicitSpaceCurve, ImplicitSpaceCurveType);
      break;
    default:
      // As with the other forms, the presets are loaded only on arrival from another curve;
      // reopening the form leaves the user's functions and values alone.
      if (TheSpaceCurve != UserCurvatureAndTorsionSpaceCurve) {
        WantsParametrizationByArclength = false;
        AnObjectExists = true;
        Invalidate(id);
        FreeMemoryForImplicitSpaceCurve();
        LookTowardsOriginFrom(10, 40, -5);
        SetScaling(0.7);
        Range(0, 20, 150);
        MorphingStripLength = 46;
        Txt(AA_String, AA0_String, AA1_String, "0.0");
        Txt(BB_String, BB0_String, BB1_String, "0.0");
        Txt(CC_String, CC0_String, CC1_String, "1.0");
        Txt(DD_String, DD0_String, DD1_String, "1.354743", "0.314", "1.354743");
        Txt(EE_String, EE0_String, EE1_String, "0.0");
        Txt(FF_String, FF0_String, FF1_String, "1.0");
        Txt(GG_String, GG0_String, GG1_String, "-1.9");
        HH_String = "1";
        Txt(II_String, II0_String, II1_String, "0.1");
        TextsEvaluated();
        // With aa = 0, cc = 1 and ee = 0 the first text is 1 for every t. With bb = 0, dd =
        // 1.354743 and ff = 1 the second is 1.354743 * sin(t).
        UserXString = "abs(aa*t)+cc*cos(ee*t)";
        UserYString = "bb+dd*sin(ff*t)";
        VisibleAxes = true;
        // This is the value that counts: the flag was raised at the start of this branch and is
        // lowered here, so a fresh form leaves with no object yet.
        AnObjectExists = false;
      } else {
        WantsTwoSidedColoring = true;
      }
      Curve(UserCurvatureAndTorsionSpaceCurve, ParametricSpaceCurveType);
      break;
  }
}

}  // namespace

// User forms are passed on to SetUserCurve once their defaults are set, and the drawing below is
// for the built-in curves. The test for another form has to be made before SetDefaults2, while
// TheSpaceCurve and UserSpaceCurveType still describe what is on display.
void DoSpaceCurveMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  // Another parametric form of the user's curve shown is no object choice
  // (the forms share one object, and its item reopens the dialog), yet the
  // form starts anew: it gives itself the standard defaults the choice of
  // an object gives.
  const bool anotherForm = theItemCmdID >= CartesianUserSpaceCurveType && theItemCmdID <= CylinderUserSpaceCurveType &&
                           TheSpaceCurve == UserParametricSpaceCurve && UserSpaceCurveType != theItemCmdID;
  if (anotherForm) LeaveTheSpaceCurveForTheStandardDefaults();
  SetDefaults2(theItemCmdID, theItemName);
  if (IsUserForm(theItemCmdID)) {
    SetUserCurve();
    return;
  }
  // Defaults that show the curve as a tube (the helix) have drawn it already.
  if (TheCategory == SurfaceCategory) return;
  if (WantsAnaglyphStereo)
    DrawSelectedObject();
  else
    CreateSpaceCurve();
}

namespace {

// The parameters of a closed constant-curvature preset.
struct ClosedCurvePreset {
  // The id is the command id of the menu item and serves as the search key; the numbers follow in
  // the order that Store assigns them. There is no field for FF, GG or HH, so those keep the
  // values of the constant-curvature defaults.
  int32_t id;
  double aa, bb, cc, dd, ee, ii;
};

// Every cc in this table must be nonzero, because DoClosedCurvesMenu2 divides by it to get the
// scaling.
constexpr ClosedCurvePreset kReflectionSymmetric[] = {
    {5602, 1, 0, 0.50092, 0, 0, 0.1},      {5603, 1, 0, 0.66906088, 0, 0, 0.1},
    {5604, 1.0151, 0, 1, 0, -0.333333, 0.1}, {5605, 0.864, 0, 1.00844728, 1, 0, 0.1},
    {5606, 1, 0, 1.2152, 0, 0, 0.1},       {5607, 1, 0, 1.354743, 0, 0, 0.1},
    {5608, 0.7551, 0, 1.35, 1, -0.45, 0.1},
};

// Only the current numbers are written. The morph ends and the texts remain those of the defaults
// loaded before, unless the preset's own case sets them.
void Store(const ClosedCurvePreset& p) {
  AA = p.aa;
  BB = p.bb;
  CC = p.cc;
  DD = p.dd;
  EE = p.ee;
  II = p.ii;
}

// The items with a normal-line symmetry and the deformed circles: their
// values, morph ends, scaling and range.
void StoreNormalLinePreset(int32_t id) {
  // Runs after DoClosedCurvesMenu2 has set the general scaling, so a SetScaling in a case replaces
  // it, and a case without one keeps it. An id that is not listed changes nothing, which leaves
  // the values from kReflectionSymmetric in force.
  switch (id) {
    case 5620:
      Store({id, 0.7549, 0, 1.35, 0, -0.45, 0.1});
      Num(AA, AA0, AA1, AA, 0.5557, 0.5557);
      Num(BB, BB0, BB1, BB, 0, 0);
      Num(CC, CC0, CC1, CC, 0.545, 0.9662);
      Num(DD, DD0, DD1, DD, 0, 0);
      Num(EE, EE0, EE1, EE, 0, 0);
      SetScaling(0.65);
      break;
    case 5621:
      Store({id, 0.7205, 0, 0, 0, 3.9692, 0.1});
      // Comes before the single ends below so that those four assignments stand; the ends of the
      // other parameters are left to this call.
      MorphingParamsToCurrentParams();
      AA0 = 2.02;
      AA1 = 4.5;
      EE0 = 5.5433;
      EE1 = 3.8489;
      break;
    case 5610: Store({id, 1, 0.6705, 1.1452, 0, 0, 0.1}); break;
    case 5612: Store({id, 1, 0.4194347, 0.69510546, 0, 0, 0.1}); break;
    case 5613:
      Store({id, 0.9437, 0.4541, 0.5438, 0, 0, 0.1});
      MorphingParamsToCurrentParams();
      AA1 = 0.76137931;
      BB1 = 0.72057392;
      CC1 = 0.69;
      SetScaling(0.6);
      break;
    case 5615:
      Store({id, 0.9003, 0.5009, 0.4526, 0, 0, 0.1});
      SetScaling(0.5);
      break;
    case 5622:
      Store({id, 0.8957, 0.5089, 0.455, 0, 0, 0.1});
      SetScaling(0.5);
      break;
    case 5616: Store({id, 1, 0.5117, 0.8551, 0, 0, 0.1}); break;
    case 5617:
      Store({id, 0.9581, 0.458, 0.6168, 0, 0, 0.1});
      SetScaling(0.65);
      // A longer curve than the default end of 36. The sample count stays at 1000, so the samples
      // lie further apart in t.
      TMax = 50;
      break;
    case 5618:
      Store({id, 2.6, 0.3914928312496, 3.529634931774, 0, 0, 0.05});
      Num(AA, AA0, AA1, AA, 2.6, 2.59983155);
      Num(BB, BB0, BB1, BB, 0.3914928312496, 0);
      Num(CC, CC0, CC1, CC, 3.529634931774, 3.7013516);
      Num(DD, DD0, DD1, DD, 0, 0);
      Num(EE, EE0, EE1, EE, 0, 0);
      Num(II, II0, II1, II, 0.05, 0.05);
      SetScaling(1.3);
      // Assigned after Num on purpose of order: the curve on display uses 0.07 while both morph
      // ends stay at 0.05.
      II = 0.07;
      break;
    case 5619:
      Store({id, 0.8944, 0.5005318978, 0.412858306634, 0, 0, 0.2});
      SetScaling(0.4);
      TMax = 72;
      break;
    default: break;
  }
}

struct ClosedTorsionPreset {
  int32_t id;
  double aa, cc, ff;
};

// The rows fall into groups by ff (0.208, 0.23 and a single 0.2324), and within a group aa and cc
// both grow with the id. The three numbers of a row belong together, so replace a row as a whole
// and keep its digits. Ids 5711 and 5721 have no row.
constexpr ClosedTorsionPreset kClosedTorsion[] = {
    {5702, 0.178632213, 0.2874008, 0.208},   {5703, 0.284031845, 0.90658882, 0.208},
    {5704, 0.417033334, 2.19234962, 0.208},  {5705, 0.513441035, 3.489480574, 0.208},
    {5706, 0.59263462, 4.7901189, 0.208},    {5707, 0.628044, 5.4411264, 0.208},
    {5708, 0.661324546, 6.09244336, 0.208},  {5709, 0.69281176, 6.7440016, 0.208},
    {5710, 0.7227614, 7.39575343, 0.208},    {5712, 0.2137654757, 0.234123448, 0.23},
    {5713, 0.3704887, 0.89640923, 0.23},     {5714, 0.479019355, 1.59595534, 0.23},
    {5715, 0.56642393, 2.30473675, 0.23},    {5716, 0.6414483533, 3.0175651569, 0.23},
    {5717, 0.7081321561, 3.732639742, 0.23}, {5718, 0.76871766, 4.449136, 0.23},
    {5719, 0.8246012, 5.1666082, 0.23},      {5720, 0.87671763, 5.8847911, 0.23},
    {5722, 0.73855871446286, 2.96466, 0.2324},
};

// Presets are drawn by the same rule as a curve chosen from the menu: the full object dispatcher
// for anaglyph stereo, the direct curve drawing otherwise.
void DrawPreset() {
  if (WantsAnaglyphStereo)
    DrawSelectedObject();
  else
    CreateSpaceCurve();
}

// One parameter set of the autoevolutes: its value texts and morph end
// texts of aa, bb, cc, ee, and the ii texts (morph texts only where given).
struct BrannicSet {
  double scaling;
  std::int32_t resolution;
  int turns;  // tMax = turns pi
  // Null pointers are allowed in two places only: throughout set 0, whose loading returns before
  // the texts are read, and for ii0 and ii1, which must be given or omitted together because only
  // ii0 is tested.
  const char *aa, *aa1, *bb, *bb1, *cc, *cc1, *ee, *ee1, *ii, *ii0, *ii1;
};

// Indexed directly by the choice number, so the order of the rows matters, and the switch and the
// special cases in LoadBrannicSet refer to the same numbers. A further row needs the array size
// and the upper bound 12 in BrannicDefaults raised as well.
constexpr BrannicSet kBrannicSets[13] = {
    {0.8, 1000, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0.6, 500, 6, "0.6571", "0.9760", "0.9431", "1.1414", "1.12", "2.12", "-0.12", "-0.439", "0.1", nullptr, nullptr},
    {0.5, 1201, 6, "0.6583", "0.6576", "0.5399", "2.7385", "1.31", "1.3", "-0.95", "-0.973", "0.1", nullptr, nullptr},
    {0.65, 1501, 6, "0.5993", "1.67522780", "1.0412", "0.49745528", "1.5", "1.455", "-0.5", "1.35", "0.13", nullptr,
     nullptr},
    {0.65, 1501, 10, "1.021891", "0.94126015", "1.80561", "2.126208", "0.6892", "0.58501367", "-1.2", "-1.214", "0.07",
     "0.07", "0.07"},
    {0.5, 1501, 10, "0.6526", "0.9707297", "1.9215", "1.1973", "0.445", "1.979", "-0.264", "-0.722182", "0.1", nullptr,
     nullptr},
    {0.85, 2000, 10, "1.04990823", "1.37025755", "1.10921815", "0.66836315", "1.9", "1.9", "-0.418", "0.4475", "0.02",
     "0.02", "0.08"},
    {0.6, 2101, 14, "0.53856246", "0.49280801", "0.96358419", "1.1483926", "2.2", "2.2", "-0.4", "-0.432", "0.05",
     nullptr, nullptr},
    {0.45, 2101, 14, "0.6493", "0.669847", "1.6981", "1.7820", "0.3615", "0.5", "-0.3616", "-0.1003", "0.1", nullptr,
     nullptr},
    {0.75, 2101, 14, "1.08184925", "1.56960914", "1.07933216", "0.62492282", "1.801", "1.5", "-0.6", "0.3", "0.07",
     "0.07", "0.1"},
    {1.0, 2926, 26, "1.1183", "2.52470704", "2.04204869", "0.93679206", "1.798595", "1.91906691", "-0.5935", "-0.098",
     "0.015", "0.015", "0.05"},
    {0.45, 2501, 60, "0.6493", "0.52986", "1.70849971", "0.99871825", "0.34691347", "2.2", "-0.3616", "-0.44", "0.03",
     nullptr, nullptr},
    {0.77, 2501, 22, "1.04328744", "1.0432119", "1.71378946", "1.5292506", "1.1265", "1.1265", "-0.658", "-1.0", "0.1",
     "0.1", "0.1"},
};

// A value text with its morph start equal to it and its own end text.
void ValueAndEnd(Str255& v, Str255& v0, Str255& v1, const char* value, const char* end) {
  // The C strings are first put into Str255 texts. Neither pointer is tested for null, so sets
  // without texts must not get here.
  Str255 text;
  text.SetBytes(value);
  Str255 endText;
  endText.SetBytes(end);
  Txt(v, v0, v1, text, text, endText);
}

// Expects ch in 0 .. 12; the index is not checked here but in BrannicDefaults, which also lays
// down the view, origin and subdivision that a set may then replace.
void LoadBrannicSet(std::int16_t ch) {
  const BrannicSet& set = kBrannicSets[ch];
  SetScaling(set.scaling);
  TResolution = set.resolution;
  // The field counts multiples of pi, not full circles: 6 gives 6 pi, about 18.85, and 60 gives
  // about 188.5.
  TMax = set.turns * kPi;
  switch (ch) {
    // Set 0 changes only scaling, sample count, range, view and origin. It returns before the
    // texts, so the parameters keep the texts they already have.
    case 0:
      LookTowardsOriginFrom(30.4, -21.3, -21.3);
      Up(0.54, 0.84, -0.074);
      // Multiplying before dividing keeps the fraction when the sizes are integers: a width of
      // 1000 gives 666, whereas 2 / 3 taken first would give 0.
      OX = static_cast<std::int16_t>(2 * ScreenWidth / 3);
      OY = static_cast<std::int16_t>(ScreenHeight / 2);
      return;
    case 3:
      LookTowardsOriginFrom(12.9, 35.9, 19.3);
      Up(0.67, 0.52, -0.53);
      OY = static_cast<std::int16_t>(3 * ScreenHeight / 5);
      break;
    case 4:
      LookTowardsOriginFrom(10, -10, 10);
      Up(-0.41, 0.41, 0.82);
      OY = static_cast<std::int16_t>(3 * ScreenHeight / 4);
      break;
    case 7:
      LookTowardsOriginFrom(27.6, 27.6, 17.2);
      Up(-0.5, 0.76, -0.43);
      OY = static_cast<std::int16_t>(3 * ScreenHeight / 5);
      break;
    case 8:
    // These two sets only move the origin to two fifths of the width and keep the view that
    // BrannicDefaults has set.
    case 11: OX = static_cast<std::int16_t>(2 * ScreenWidth / 5); break;
    case 12:
      LookTowardsOriginFrom(-3, -19, 0.66);
      Up(-0.88, 0.134, -0.45);
      OX = static_cast<std::int16_t>(3 * ScreenWidth / 5);
      OY = static_cast<std::int16_t>(2 * ScreenHeight / 5);
      break;
    default: break;
  }
  DD_String = "1.0";
  ValueAndEnd(AA_String, AA0_String, AA1_String, set.aa, set.aa1);
  ValueAndEnd(BB_String, BB0_String, BB1_String, set.bb, set.bb1);
  ValueAndEnd(CC_String, CC0_String, CC1_String, set.cc, set.cc1);
  ValueAndEnd(EE_String, EE0_String, EE1_String, set.ee, set.ee1);
  II_String.SetBytes(set.ii);
  // One test covers both texts. Without them the morph ends stay as BrannicDefaults put them,
  // namely at the ii text that was in force before this set was loaded.
  if (set.ii0 != nullptr) {
    II0_String.SetBytes(set.ii0);
    II1_String.SetBytes(set.ii1);
  }
  // BrannicDefaults resets the subdivision to 1 and the ff text to "3" before each set is loaded,
  // so these exceptions do not carry over to the next choice.
  if (ch == 10) BrannicSubdivide = 8;
  if (ch == 11) BrannicSubdivide = 4;
  if (ch == 12) FF_String = "5";
}

}  // namespace

// Works in layers: common starting values first, then the chosen set on top, then evaluation of
// the current texts, and last the morph texts of dd, ff and hh with their evaluation. A later
// layer replaces an earlier one, so a value meant for all sets has to stand after LoadBrannicSet,
// as the hh text does.
void BrannicDefaults(std::int16_t ch) {
  LookTowardsOriginFrom(19.4, 38.1, -1.2);
  Up(-0.69, 0.33, -0.64);
  OX = static_cast<std::int16_t>(ScreenWidth / 2);
  OY = static_cast<std::int16_t>(ScreenHeight / 2);
  BrannicSubdivide = 1;
  UResolution = 4;
  DD0_String = "1.0";
  DD1_String = "1.0";
  II0_String = II_String;
  II1_String = II_String;
  FF_String = "3";
  // Any choice outside 0 .. 12 is skipped without a message and leaves the common view together
  // with the existing aa, bb, cc and ee texts, scaling and TMax.
  if (ch >= 0 && ch <= 12) LoadBrannicSet(ch);
  HH_String = "0.75";
  AdjustParametersToExpressions();
  MorphingStripLength = 121;
  // Copied only now because the set may have changed them: for set 12 the ff text is "5" and not
  // the "3" given above, and both morph ends must follow it. These parameters therefore do not
  // move in a morph.
  DD0_String = DD_String;
  DD1_String = DD_String;
  FF0_String = FF_String;
  FF1_String = FF_String;
  HH0_String = HH_String;
  HH1_String = HH_String;
  AdjustMorphingParametersToTheirExpressions();
}

// A preset is the constant-curvature curve with other numbers. The standard defaults and that
// curve's defaults are loaded first, then the preset's values go over them and the result is
// drawn. Since numbers are assigned after the texts were evaluated, the texts still show the
// defaults of the curve.
void DoClosedCurvesMenu2(int32_t theItemCmdID) {
  LeaveTheSpaceCurveForTheStandardDefaults();
  SetSpaceCurveDefaults(ConstantCurvature, Str255("Constant Curvature"));
  MyCurveIsValid = false;
  // CC is left out of these starting values on purpose of the scaling below: an item without a row
  // in kReflectionSymmetric keeps the 1.00844728 of the defaults, so the division has a nonzero
  // divisor.
  AA = 1;
  BB = 0;
  DD = 0;
  EE = 0;
  II = 0.1;
  for (const ClosedCurvePreset& p : kReflectionSymmetric)
    if (p.id == theItemCmdID) Store(p);
  // The scaling is inverse to cc: 5602 with 0.50092 gets about 1.71 and 5607 with 1.354743 about
  // 0.63. Items without a row divide by the default 1.00844728 and get 0.85. This has to come
  // before StoreNormalLinePreset, which sets CC to 0 for 5621 and replaces the scaling of some
  // items.
  SetScaling(0.857180188 / CC);
  StoreNormalLinePreset(theItemCmdID);
  DrawPreset();
}

// Same scheme as the constant-curvature presets, based on the constant-torsion curve. Its scaling
// of 0.4 and its morph ends are kept. An id without a row draws the default aa and cc with ff =
// 0.208.
void DoClosedTorsionCurvesMenu2(int32_t theItemCmdID) {
  LeaveTheSpaceCurveForTheStandardDefaults();
  SetSpaceCurveDefaults(ConstantTorsion, Str255("Constant Torsion"));
  MyCurveIsValid = false;
  BB = 0;
  II = 0.1;
  FF = 0.208;
  for (const ClosedTorsionPreset& p : kClosedTorsion)
    if (p.id == theItemCmdID) {
      AA = p.aa;
      CC = p.cc;
      FF = p.ff;
    }
  DrawPreset();
}

// Reads TheSpaceCurve, so it must run after the new curve's settings have stored their id; called
// earlier it would judge the curve being left.
void SetTheSpaceCurvesOwnState() {
  // The trefoil, the square knot and the braids do not morph (Settings >
  // Set Morphing... and Animate > Morph are greyed).
  TheObjectIsUndeformable = TheSpaceCurve == TrefoilKnot || TheSpaceCurve == SquareKnot || TheSpaceCurve == Braids;
}

// Clears what the curve on display may have switched on, before the next curve's settings are laid
// over it. TheSpaceCurve must still name the old curve here, as the test for the braids depends on
// it.
void LeaveTheSpaceCurveShown() {
  TheSpaceCurveDeco = 0;
  WantsTubeDisplay = false;
  WantsStripDisplay = false;
  WantsTangentDevelopableDisplay = false;
  WantsSatelliteKnot = false;
  // Every curve starts with the Frenet frame, as in a new session: the
  // parallel frame of an earlier curve (the genus 2 knot's, or one chosen
  // from the Action menu) would otherwise fill this curve's normal fields.
  // The curves that carry the parallel frame set it in their own defaults.
  FrameType = FrenetFrame;
  if (WantsSymmetryElements) {
    WantsSymmetryElements = false;
    // Showing the symmetry elements uses a dot size of its own, so the saved one is put back, but
    // never below 1: a saved 0 becomes 1, a saved 4 stays 4.
    DotSize = std::max<std::int32_t>(1, SavedDotSize);
  }
  TheCategory = SpaceCurveCategory;
  DisplayStyle = 1;
  WantsParametrizationByArclength = true;
  if (TheSpaceCurve == Braids) DotSize = 1;
  WantsThinDrawing = true;
}

// The old curve's state is wound up first, while its flags and saved dot size are still there to
// be read, and the standard defaults follow.
void LeaveTheSpaceCurveForTheStandardDefaults() {
  LeaveTheSpaceCurveShown();
  ResetStandardDefaults();
}

// Lays a curve's settings over defaults that the caller must already have put in force; it does
// not call ResetStandardDefaults itself. The curve's id is stored within the settings step, so
// everything that asks for the new curve comes after it.
void SetSpaceCurveDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  LeaveTheSpaceCurveShown();
  GraphicsWindowTitle = theItemName;
  // The title is kept in GraphicsWindowTitle in any case; the window is told only if it exists.
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(theItemName);
  // The curve's values go over the standard defaults its caller gave.
  const bool userForm = IsUserForm(theItemCmdID);
  DrawingMicrosecondDelay = 10000;
  DecorationMicrosecondDelay = 10000;
  // The result of BuiltInCurveDefaults is not used: an id without settings leaves TheSpaceCurve
  // and its parameters as they were.
  if (userForm)
    UserCurveDefaults(theItemCmdID);
  else
    BuiltInCurveDefaults(theItemCmdID);
  SetTheSpaceCurvesOwnState();
  // Has to wait until the helix is completely set up, because the command draws it as a tube at
  // once. DoSpaceCurveMenu2 then finds the surface category and does not draw a second time.
  if (theItemCmdID == Helix) DoActionMenu2(kCmdActionShowAsTube);
  if (userForm) DoUpdateMenus();
}
