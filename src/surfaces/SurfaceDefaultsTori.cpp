// Defaults of the torus, the cyclide, the midpoint of Morin's eversion, the
// double helix, the column, the untangled loop in SO(3) and the tori of the
// 3-sphere seen through stereographic projection.
#include <cmath>

#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "math/Quaternions.h"
#include "polyhedra/AnaglyphViewing.h"
#include "render/Camera.h"
#include "render/LightSources.h"
#include "shell/CategoryPredicates.h"
#include "surfaces/SurfaceDefaults.h"

using namespace surface_defaults;

namespace {
// Installs the starting state of one torus-like surface when its menu item is chosen.
// SetTorusSurfaceDefaultsBlock maps the command id to one block, which writes program-wide state:
// ranges, grid, view, parameters and drawing options. Most blocks hand the parameters over as
// texts, for the working value and the two morph ends, and must evaluate them before a line reads
// AA to II as numbers; the others write the numbers directly. Each block ends by setting
// TheSurface, the id by which XYZ picks the formula, so the rest of the state is in place by then.
constexpr double kTwoPi = 6.2831853071796;

// One parameter by value with its two morph ends.
void ParameterValues(double& value, double& start, double& end, double v, double v0, double v1) {
  // Sets the numbers themselves and leaves the parameter texts alone. Both blocks that use this
  // call UpdateParameterReferences afterwards instead of evaluating texts.
  value = v;
  start = v0;
  end = v1;
}

// Both ranges cover one full turn, so the surface closes in u and in v. The morph carries BB and
// CC together from 0.3 to 1.2 while AA stays at 1.2, so the last frame has all three equal.
void TorusBlock() {
  SetRanges(0, kTwoPi, 0, kTwoPi);
  SetGrid(3, 12, 32);
  SetScaling(0.8);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.75", "1.2", "1.2");
  ParameterTexts(BB_String, BB0_String, BB1_String, "0.4", "0.3", "1.2");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.4", "0.3", "1.2");
  EvaluateParameterTexts();
  UseOrientation = false;
  NumPointsInCloud = 10000;
  TheSurface = Torus;
}

void CyclideBlock() {
  SetRanges(0, kTwoPi, 0, kTwoPi);
  SetGrid(12, 10, 18);
  SetScaling(0.65);
  LookTowardsOriginFrom(-20, -6, -6);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.75", "1.75", "1.75");
  ParameterTexts(BB_String, BB0_String, BB1_String, "0.4", "0.4", "0.4");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.4", "0.4", "0.4");
  ParameterTexts(DD_String, DD0_String, DD1_String, "1", "1", "1");
  ParameterTexts(EE_String, EE0_String, EE1_String, "1", "1", "0.5");
  ParameterTexts(FF_String, FF0_String, FF1_String, "1.8", "1.8", "1.8");
  // GG serves as the dot count of the cloud and gets no morph ends.
  ParameterTexts(GG_String, GG0_String, GG1_String, "15000", nullptr, nullptr);
  ParameterTexts(HH_String, HH0_String, HH1_String, "1.5", "1.5", "2.0");
  EvaluateParameterTexts();
  TheOrientation = 1;
  // GG is a number only once its text has been evaluated, so this line has to stay below
  // EvaluateParameterTexts; with "15000" the cloud gets 15000 points.
  NumPointsInCloud = MyRound(GG);
  TheCurrentObjectHasAGoodATO = true;
  TheSurface = Cyclide;
}

void MorinEversionMidpointBlock() {
  SetRanges(0.85, 0.9, 0, kTwoPi);
  // The morph moves the u band as well as the parameters: it starts as [0.3, 0.4] and ends as
  // [1.75, 1.95], so it travels outward and doubles its width from 0.1 to 0.2. The resting picture
  // uses neither end but the narrow band [0.85, 0.9] set above.
  UMin0 = 0.3;
  UMin1 = 1.75;
  UMax0 = 0.4;
  UMax1 = 1.95;
  VMin0 = 0;
  VMin1 = 0;
  // The morph ends stop at 6.283, about 0.0002 short of the full turn that the resting range uses.
  VMax0 = 6.283;
  VMax1 = 6.283;
  MorphingStripLength = 40;
  OmitVGridLines = true;
  SetGrid(1, 24, 200);
  SetScaling(1.2);
  LookTowardsOriginFrom(0, 0, 17);
  ParameterValues(AA, AA0, AA1, 0.85, 0.85, 0.85);
  ParameterValues(EE, EE0, EE1, 4, 4, 4);
  UpdateParameterReferences();
  TheCurrentObjectHasAGoodATO = true;
  TheSurface = MorinEversionMidpoint;
}

void DoubleHelixBlock() {
  SetRanges(0, 12.5663706143592, 0, 1);
  // This copies the current ranges into the morph ends, so it must come after SetRanges and before
  // the v ends below; called later it would wipe out -2 and 3.
  InitializeRangeMorphing();
  VMin0 = VMin;
  // Only v is morphed away from its resting range: the strip grows from [0, 1] to [-2, 3], five
  // times as wide, while u keeps its two full turns.
  VMin1 = -2;
  VMax0 = VMax;
  VMax1 = 3;
  SetGrid(12, 20, 1);
  SetScaling(0.45);
  LookTowardsOriginFrom(18, 18, 0);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.0", "1.0", "1.0");
  ParameterTexts(BB_String, BB0_String, BB1_String, "0.7", "0.6", "0.6");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.54", "0.54", "0.54");
  ParameterTexts(DD_String, DD0_String, DD1_String, "0.0", "0.0", "0.0");
  ParameterTexts(EE_String, EE0_String, EE1_String, "0.0", "0.0", "0.0");
  EvaluateParameterTexts();
  UseOrientation = false;
  TheProjection = 1;
  EyeSeparation = 2.5;
  NumPointsInCloud = 7000;
  TheSurface = DoubleHelix;
}

void ColumnBlock() {
  SetRanges(-kTwoPi, kTwoPi, 0, kTwoPi);
  SetGrid(3, 25, 15);
  SetScaling(0.26);
  LookTowardsOriginFrom(20, 20, 0);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1", "1", "1");
  ParameterTexts(BB_String, BB0_String, BB1_String, "0.05", "0.03", "0.07");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.3", "0.25", "0.35");
  ParameterTexts(DD_String, DD0_String, DD1_String, "-0.3", "-0.25", "-0.35");
  ParameterTexts(EE_String, EE0_String, EE1_String, "0.2", "0.15", "0.25");
  ParameterTexts(FF_String, FF0_String, FF1_String, "-0.2", "-0.15", "-0.25");
  ParameterTexts(GG_String, GG0_String, GG1_String, "0.1", "0.5", "0.15");
  ParameterTexts(II_String, II0_String, II1_String, "6", "6", "6");
  AdjustParametersToExpressions();
  // The rounding follows the evaluation because evaluating the text would write II afresh. The
  // morph ends get the same treatment below, once their own texts have been evaluated.
  II = MyRound(II);
  AdjustMorphingParametersToTheirExpressions();
  II0 = MyRound(II0);
  II1 = MyRound(II1);
  TheSurface = Column;
}

void UntangleLoopInSO3Block() {
  SetRanges(0, 1, 0, 1);
  SetGrid(24, 8, 5);
  LookTowardsOriginFrom(23, 4.4, 26);
  SetUp(0.07, -0.99, 0.11);
  SetScaling(0.86);
  // AA is the one parameter that changes in the morph, running from 0 to 1; the others have equal
  // ends and stay fixed.
  ParameterValues(AA, AA0, AA1, 0, 0, 1);
  ParameterValues(BB, BB0, BB1, 1, 1, 1);
  ParameterValues(CC, CC0, CC1, 0.3, 0.3, 0.3);
  ParameterValues(DD, DD0, DD1, 4, 4, 4);
  // II is set alone, without morph ends, and before UpdateParameterReferences so that the refresh
  // sees it.
  II = 1;
  UpdateParameterReferences();
  DisplayStyle = 2;
  VisibleAxes = true;
  NumberOfTiles = 2;
  // The grid holds the first tile's nodes, whichever tile an earlier drawing
  // ended on.
  CurrentTile = 1;
  TheSurface = LoopForSO3;
}

// The 3-sphere tori are projected from the point (cos(t pi), 0, sin(t pi), 0).
void ProjectFromAngle(double t) {
  // The point has length 1 for every t, so it stays on the 3-sphere. For t = 0 it is (1, 0, 0, 0),
  // for t = 0.5 it is (0, 0, 1, 0), and t and t + 2 give the same point.
  SetStereographicProjectionPoint(std::cos(PI * t), 0.0, std::sin(PI * t), 0.0);
}

void CliffordTorusBlock() {
  SetRanges(0, kTwoPi, 0, kTwoPi);
  SetGrid(3, 30, 30);
  LookTowardsOriginFrom(-15, -0.2, -12.5);
  SetScaling(0.6);
  ParameterTexts(AA_String, AA0_String, AA1_String, "pi/4.0", "pi/2.5", "pi/6.0");
  ParameterTexts(DD_String, DD0_String, DD1_String, "pi/4.0", nullptr, nullptr);
  // Only the morph ends of CC and FF are given as texts here; the slot of the working value is
  // passed as nullptr.
  ParameterTexts(CC_String, CC0_String, CC1_String, nullptr, "0.0", "0.0");
  ParameterTexts(FF_String, FF0_String, FF1_String, nullptr, "0.0", "0.0");
  EvaluateParameterTexts();
  // CC is the angle of the projection point in units of pi, so this has to wait until the texts
  // are evaluated; a call placed earlier would project from the angle of the previous surface.
  ProjectFromAngle(CC);
  SetRotFFMat4D();
  NumPointsInCloud = 15000;
  TheFourDSurface = CliffordTorus;
  TheSurface = CliffordTorus;
}

void CliffordHopfTorusBlock() {
  // The v range is cut by 0.005 at both ends, so that no grid node falls on 0 or pi.
  SetRanges(0, kTwoPi, 0.005, double(PI) - 0.005);
  SetGrid(3, 36, 16);
  LookTowardsOriginFrom(20, 0, 0);
  SetScaling(0.75);
  ParameterTexts(AA_String, AA0_String, AA1_String, "pi/4.0", "pi/2.5", "pi/6.0");
  ParameterTexts(BB_String, BB0_String, BB1_String, "0.0", nullptr, nullptr);
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.0", "0.0", "0.0");
  ParameterTexts(EE_String, EE0_String, EE1_String, "0.0", nullptr, nullptr);
  ParameterTexts(FF_String, FF0_String, FF1_String, "0.0", "0.0", "0.0");
  ParameterTexts(HH_String, HH0_String, HH1_String, "1.0", "1.0", "1.0");
  ParameterTexts(II_String, II0_String, II1_String, "1.0", "1.0", "1.0");
  AdjustParametersToExpressions();
  // EE is made whole after its text has been evaluated and before UpdateParameterReferences, so
  // the refresh works with the rounded number.
  EE = MyRound(EE);
  AdjustMorphingParametersToTheirExpressions();
  UpdateParameterReferences();
  DrawingMicrosecondDelay = 0;
  TheOrientation = 1;
  InitializeRangeMorphing();
  // The clip box is a cube of side 125 centred on the origin.
  ClipBoxXMin = ClipBoxYMin = ClipBoxZMin = -62.5;
  ClipBoxXMax = ClipBoxYMax = ClipBoxZMax = 62.5;
  TheFourDSurface = Clifford_HopfTorus;
  ProjectFromAngle(CC);
  SetRotFFMat4D();
  TheCurrentObjectHasAGoodATO = true;
  TheSurface = Clifford_HopfTorus;
}

// Unlike the other tori of the 3-sphere, this block also replaces lighting and colouring: ambient
// light only, with Source0 turned black.
void LinkedHopfToriBlock() {
  WantsRefinedPhongShading = false;
  PrefersWireframeRotation = true;
  SurfaceColorationOption = 5;
  // Source0 may not exist yet when the defaults are installed, hence the test.
  if (Source0 != nullptr) Source0->SetSpectrum(0, 0, 0);
  SetLightSourceAmbient(0.75);
  TheLightSourceOption = AmbientOnlyLightSourceOption;
  SpecularRatio = 0.3;
  OmitUGridLines = true;
  WantsGridLines = true;
  FilmStripCreated = false;
  SetRanges(0, kTwoPi, 0, double(PI));
  SetGrid(3, 32, 24);
  LookTowardsOriginFrom(76, -3.7, -15);
  SetPreRenderingTranslation(0, 0.3, 0);
  EyeSeparation = 5;
  TheOrientation = 1;
  SetScaling(0.65);
  ParameterTexts(AA_String, AA0_String, AA1_String, "4.0*pi/9.0", "pi/2.15", "pi/2.15");
  ParameterTexts(BB_String, BB0_String, BB1_String, "pi/3.8", "pi/3.8", "pi/3.8");
  ParameterTexts(CC_String, CC0_String, CC1_String, "pi/3.8", "pi/3.8", "pi/3.5");
  ParameterTexts(DD_String, DD0_String, DD1_String, "pi/3.8", "pi/3.8", "pi/3.5");
  ParameterTexts(EE_String, EE0_String, EE1_String, "pi/3.8", "pi/3.8", "pi/3.5");
  ParameterTexts(FF_String, FF0_String, FF1_String, "pi/12.0", "pi/12", "pi/12");
  // GG runs from pi/2 to -pi/2 in the morph, a half turn passing through 0 midway.
  ParameterTexts(GG_String, GG0_String, GG1_String, "pi/2.0", "pi/2", "-pi/2");
  ParameterTexts(HH_String, HH0_String, HH1_String, "0.0", "0.0", "0.0");
  AdjustParametersToExpressions();
  // The projection angle comes from HH here, where the other tori use CC, because CC holds pi/3.8
  // for another purpose. HH = 0 gives the projection point (1, 0, 0, 0).
  ProjectFromAngle(HH);
  AdjustMorphingParametersToTheirExpressions();
  SetQuaternionQt2_Qt4();
  TheFourDSurface = LinkedClifford_HopfTori;
  WantsReflections = true;
  NumberOfTiles = 4;
  TheSurface = LinkedClifford_HopfTori;
}

void PinkallTorusBlock() {
  // The upper v limit is pi - 0.01, matching the 0.01 at the lower end, so both end values of the
  // half turn are left out.
  SetRanges(0, kTwoPi, 0.01, 3.1315926535898);
  SetGrid(3, 36, 21);
  LookTowardsOriginFrom(-15, -0.2, 4);
  SetScaling(0.6);
  ParameterTexts(AA_String, AA0_String, AA1_String, "pi/4.0", "pi/4", "pi/4");
  ParameterTexts(BB_String, BB0_String, BB1_String, "0.1", "0.0", "0.25");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0", "0", "0");
  ParameterTexts(EE_String, EE0_String, EE1_String, "3", "5", "5");
  ParameterTexts(FF_String, FF0_String, FF1_String, "0", "0", "0");
  ParameterTexts(HH_String, HH0_String, HH1_String, "1.0", "1.0", "1.0");
  ParameterTexts(II_String, II0_String, II1_String, "1.0", "1.0", "1.0");
  AdjustParametersToExpressions();
  // The working value becomes the whole number 3. The morph ends are not rounded, and their texts
  // are already whole: both are "5".
  EE = MyRound(EE);
  AdjustMorphingParametersToTheirExpressions();
  TheOrientation = 1;
  InitializeRangeMorphing();
  NumPointsInCloud = 15000;
  TheFourDSurface = Pinkall_Torus;
  ProjectFromAngle(CC);
  SetRotFFMat4D();
  TheCurrentObjectHasAGoodATO = true;
  TheSurface = Pinkall_Torus;
}

void DiracBeltBlock() {
  SetRanges(-0.5, 0.5, 0, kTwoPi);
  InitializeRangeMorphing();
  MorphingStripLength = 72;
  SetGrid(2, 6, 36);
  LookTowardsOriginFrom(-2, -36, -17);
  LookTowardsOriginFrom(-2, -17, -36);
  SetScaling(0.5);
  // AA alone drives the morph, from 0 to pi + 0.4, about 3.54; every other parameter has equal
  // ends.
  ParameterTexts(AA_String, AA0_String, AA1_String, "0", "0", "pi+ 0.4");
  ParameterTexts(BB_String, BB0_String, BB1_String, "0", "0", "0");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0", "0", "0");
  ParameterTexts(DD_String, DD0_String, DD1_String, "0", "0", "0");
  ParameterTexts(EE_String, EE0_String, EE1_String, "0", "0", "0");
  ParameterTexts(GG_String, GG0_String, GG1_String, "0", "0", "0");
  ParameterTexts(FF_String, FF0_String, FF1_String, "0.2", "0.2", "0.2");
  ParameterTexts(HH_String, HH0_String, HH1_String, "8", "8", "8");
  ParameterTexts(II_String, II0_String, II1_String, "0.6", "0.6", "0.6");
  EvaluateParameterTexts();
  DisplayStyle = 2;
  WantsBeltWithFrame = false;
  WantsBeltWith2Frame = false;
  // The viewer's choice is recorded before the switch below can change it. When anaglyph viewing
  // is already on, the saved value is true and no switch takes place.
  SavedWantsAnaglyphStereo = WantsAnaglyphStereo;
  if (!WantsAnaglyphStereo) SwitchToAnaglyphStereoViewing();
  NumPointsInCloud = 5000;
  TheSurface = DiracBelt;
}

}  // namespace

// Returns true when the id belongs to this group and its block has run. Any other id gives false
// and leaves all state untouched. A new surface needs a block above and a case here.
bool SetTorusSurfaceDefaultsBlock(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    case Torus: TorusBlock(); return true;
    case Cyclide: CyclideBlock(); return true;
    case MorinEversionMidpoint: MorinEversionMidpointBlock(); return true;
    case DoubleHelix: DoubleHelixBlock(); return true;
    case Column: ColumnBlock(); return true;
    case LoopForSO3: UntangleLoopInSO3Block(); return true;
    case CliffordTorus: CliffordTorusBlock(); return true;
    case Clifford_HopfTorus: CliffordHopfTorusBlock(); return true;
    case LinkedClifford_HopfTori: LinkedHopfToriBlock(); return true;
    case Pinkall_Torus: PinkallTorusBlock(); return true;
    case DiracBelt: DiracBeltBlock(); return true;
    default: return false;
  }
}
