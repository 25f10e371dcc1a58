// Defaults of the surfaces of Gauss curvature -1: the explicitly
// parametrised Dini, Kuen and breather surfaces and the two surfaces of
// revolution, and the surfaces whose frames are integrated from solutions of
// the sine-Gordon equation.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "formula/ParameterTexts.h"
#include "math/Elementary.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "render/Camera.h"
#include "shell/CategoryPredicates.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/SineGordonFrame.h"
#include "surfaces/SurfaceDefaults.h"
#include "surfaces/SurfaceMenus.h"

using namespace surface_defaults;

namespace {
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;

// One parameter by value with its two morph ends.
void ParameterValues(double& value, double& start, double& end, double v, double v0, double v1) {
  value = v;
  start = v0;
  end = v1;
}

void DiniBlock() {
  SetRanges(-4, 4, -kPi, kPi);
  SetGrid(3, 20, 12);
  ParameterValues(AA, AA0, AA1, 0.35, 0.2, 0.5);
  UpdateParameterReferences();
  TheSurface = 802;
}

void KuenBlock() {
  SetRanges(-4, 4, -3.75, 3.75);
  SetGrid(3, 21, 21);
  SetScaling(1);
  TheSurface = 803;
}

void ParametricBreatherBlock() {
  SetRanges(-13.5, 13.5, -37.6, 37.6);
  SetGrid(3, 24, 66);
  SetScaling(0.35);
  LookTowardsOriginFrom(10, -10, 10.5);
  ParameterValues(AA, AA0, AA1, 0.3997, 0.8, 0.3997);
  ParameterValues(BB, BB0, BB1, 1, 2, 1);
  UpdateParameterReferences();
  UMin0 = -8.5;
  UMax0 = 8.5;
  UMin1 = -13.5;
  UMax1 = 13.5;
  VMin0 = -7.85;
  VMax0 = 7.85;
  VMin1 = -37.6;
  VMax1 = 37.6;
  TheSurface = 804;
}

// The v range of the hyperbolic and the conic surface of revolution follows
// the value of cc that its text gives.
void HyperbolicSurfaceOfRevolutionBlock() {
  SetGrid(3, 16, 16);
  LookTowardsOriginFrom(100, 100, 100);
  SetScaling(1);
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.6", "0.1", "0.9");
  EvaluateParameterTexts();
  const double v = HyperbolicCurvatureMinusOneVMax(CC);
  SetRanges(0, kTwoPi, -v, v);
  TheSurface = HyperbolicCurvatureMinus1SurfOfRev;
  EyeSeparation = 5;
  TheOrientation = 1;
}

void ConicSurfaceOfRevolutionBlock() {
  SetGrid(3, 16, 16);
  SetScaling(1.5);
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.6", "0.1", "0.9");
  EvaluateParameterTexts();
  const double v = ConicCurvatureMinusOneVMax(CC);
  SetRanges(0, kTwoPi, -v, v);
  TheSurface = ConicCurvatureMinus1SurfOfRev;
  TheOrientation = 1;
}

void SetSineGordonType(int solution) {
  TheSurfaceType = SineGordonType;
  TheOriginalSurfaceType = SineGordonType;
  TheSineGordonSolutionName = static_cast<std::int16_t>(solution);
}

// The end of every sine-Gordon block: white paint, the initial point and
// frame of the integration, and the surface id.
void SineGordonStart(const vector& p, const vector& e1, const vector& e3, int surface) {
  SurfaceColorationOption = WhitePaintOption;
  PInitial = p;
  E1Initial = e1;
  E3Initial = e3;
  TheSurface = surface;
}

void PseudosphereBlock() {
  SetSineGordonType(SGPseudosphereSolution);
  SetRanges(-4, 4, -kPi, kPi);
  SetGrid(4, 21, 12);
  LookTowardsOriginFrom(10, -11, 6);
  SetScaling(0.9);
  TheCurrentObjectHasAGoodATO = true;
  SineGordonStart({-3, 0, 0}, {1, 0, 0}, {0, 0, 1}, 809);
}

void OneSolitonBlock() {
  SetSineGordonType(SG1SolitonSolution);
  SetRanges(-4, 4, -kPi, kPi);
  SetGrid(6, 21, 12);
  ParameterValues(AA, AA0, AA1, 0.35, 0.2, 0.5);
  UpdateParameterReferences();
  SineGordonStart({-3, 0, 0}, {1, 0, 0}, {0, 0, 1}, 810);
}

void TwoSolitonBlock() {
  SetSineGordonType(SG2SolitonSolution);
  SetRanges(-5, 5, -4.5, 4.5);
  SetGrid(3, 40, 36);
  LookTowardsOriginFrom(3, -11, 14);
  SetUp(0.45, -0.65, -0.61);
  ParameterValues(AA, AA0, AA1, 0.51, 0.03, 0.25);
  ParameterValues(BB, BB0, BB1, 0.49, 0.32, 0.48);
  UpdateParameterReferences();
  SineGordonStart({3, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 811);
}

void ThreeSolitonBlock() {
  SetSineGordonType(SG3SolitonSolution);
  SetRanges(-6, 6, -5, 7);
  SetGrid(6, 20, 20);
  LookTowardsOriginFrom(8, -11, -14);
  SetUp(0.36, -0.64, 0.7);
  SetScaling(0.7);
  ParameterValues(AA, AA0, AA1, 0.5, 0.03, 0.25);
  ParameterValues(BB, BB0, BB1, 0.49, 0.32, 0.48);
  // cc is not morphed: its ends are its value. Ends of 0 (the standard
  // defaults') would be an integer cc in every film frame, which the
  // solution refuses: every frame, and the frame Escape keeps, blank.
  ParameterValues(CC, CC0, CC1, 0.51, 0.51, 0.51);
  UpdateParameterReferences();
  SineGordonStart({4, -1, 0}, {-1, 0, 0}, {0, 0, 1}, 812);
}

void FourSolitonBlock() {
  // The surface reaches far down: the drawing origin moves to 0.6 of the
  // pane's height first.
  OY = static_cast<std::int16_t>(MyRound(static_cast<double>(0.6L * ScreenHeight)));
  SetSineGordonType(SG4SolitonSolution);
  SetRanges(-5, 5, -3, 7);
  SetGrid(3, 60, 60);
  LookTowardsOriginFrom(6, 8, -18);
  SetUp(0.65, 0.62, 0.45);
  SetScaling(0.9);
  ParameterValues(AA, AA0, AA1, 0.5, 0.03, 0.25);
  ParameterValues(BB, BB0, BB1, 0.333, 0.32, 0.48);
  // cc and dd are not morphed: their ends are their values (ends of 0 would
  // be integers the solution refuses in every film frame).
  ParameterValues(CC, CC0, CC1, 0.25, 0.25, 0.25);
  ParameterValues(DD, DD0, DD1, 0.12, 0.12, 0.12);
  UpdateParameterReferences();
  SineGordonStart({-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 813);
}

void PeriodicBlock() {
  SetSineGordonType(SGPeriodicSolution);
  SetRanges(-4, 4, -4, 4);
  SetGrid(3, 48, 48);
  LookTowardsOriginFrom(-1, 16, 28);
  SetUp(-0.04, 0.87, -0.5);
  SetScaling(1.1);
  ParameterValues(AA, AA0, AA1, 1, 1, 1);
  ParameterValues(BB, BB0, BB1, 0, 0, 0);
  ParameterValues(CC, CC0, CC1, -1, -1, -1);
  ParameterValues(DD, DD0, DD1, 1, 1, 1.35);
  ParameterValues(HH, HH0, HH1, 1, 1, 1);
  UpdateParameterReferences();
  SineGordonStart({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 814);
}

void BreatherBlock() {
  SetSineGordonType(SGBreatherSolution);
  SetRanges(-8, 8, -9.4247779607694, 9.4247779607694);
  SetGrid(3, 26, 26);
  LookTowardsOriginFrom(10, -11, 6);
  SetScaling(0.7);
  ParameterValues(AA, AA0, AA1, 0.8, 0.06, 0.8);
  UpdateParameterReferences();
  SineGordonStart({-5.5, 0, 0}, {1, 0, 0}, {0, 0, 1}, 815);
}

void DoubleBreatherBlock() {
  SetSineGordonType(SGDoubleBreatherSolution);
  SetRanges(-9.4247779607694, 9.4247779607694, 0, 31.415926535898);
  SetGrid(3, 43, 72);
  LookTowardsOriginFrom(-20, -18, -16);
  SetScaling(0.55);
  ParameterValues(AA, AA0, AA1, 0.6, 0.6, 0.75);
  ParameterValues(BB, BB0, BB1, 0.8, 0.8, 1);
  ParameterValues(CC, CC0, CC1, 0.8, 0.8, 0.8);
  ParameterValues(DD, DD0, DD1, 0.6, 0.6, 0.6);
  EE = 0.7;
  UpdateParameterReferences();
  // u morph ends of their own; the tail replaces them by the range.
  UMin0 = -8.5;
  UMax0 = 4.0663706143592;
  SineGordonStart({-3, 0, 0}, {1, 0, 0}, {0, 0, 1}, DoubleBreatherSurface);
}

void CurvatureMinusOneBlock(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    case 802: DiniBlock(); break;
    case 803: KuenBlock(); break;
    case 805: HyperbolicSurfaceOfRevolutionBlock(); break;
    case 806: ConicSurfaceOfRevolutionBlock(); break;
    case 804: ParametricBreatherBlock(); break;
    case 809: PseudosphereBlock(); break;
    case 810: OneSolitonBlock(); break;
    case 811: TwoSolitonBlock(); break;
    case 812: ThreeSolitonBlock(); break;
    case 813: FourSolitonBlock(); break;
    case 814: PeriodicBlock(); break;
    case 815: BreatherBlock(); break;
    case 816: DoubleBreatherBlock(); break;
    default: break;  // 801 and 808 are headings, 807 a separator
  }
}
}  // namespace

double HyperbolicCurvatureMinusOneVMax(double cc) { return ArcSinh(1 / cc); }

double ConicCurvatureMinusOneVMax(double cc) { return ArcSinh(std::sqrt(1 - cc * cc) / cc); }

void SetCurvatureMinusOneSurfaceDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  // Head, over the standard defaults the caller gave.
  DrawingMicrosecondDelay = 130000;
  TheSurfaceType = ParametricType;
  TheSurfaceKind = PseudosphericalSurfaceKind;
  TheOriginalSurfaceType = ParametricType;
  MySurfaceIsValid = false;
  AnObjectExists = true;
  UseOrientation = false;
  // Shaded as every parametric surface starts, not as the surface before.
  WantsRefinedPhongShading = true;

  CurvatureMinusOneBlock(theItemCmdID);

  // Tail.
  ClearGraphicsScreen();
  if (TheSurface != 804) InitializeRangeMorphing();
  GraphicsWindowTitle = theItemName;
  if (TheSurfaceType == SineGordonType) {
    if (theItemCmdID == 809) {
      GraphicsWindowTitle.Append(std::string_view(", via Sine-Gordon"));
    } else {
      Str255 title("Sine-Gordon - ");
      title.Append(theItemName);
      GraphicsWindowTitle = title;
    }
  }
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  AnObjectExists = true;
}
