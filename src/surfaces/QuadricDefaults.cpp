// Defaults of the quadrics and classical surfaces: planes, cones and spheres,
// paraboloid, ellipsoid, the hyperboloids, the saddles, Lissajous, Whitney,
// conoid and snail-shell surfaces, the norm-one family, the surfaces of
// constant width and the projected sphere.
#include <cmath>

#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "polyhedra/AnaglyphViewing.h"
#include "render/Camera.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/SurfaceDefaults.h"
#include "toolbox/GraphPort.h"

using namespace surface_defaults;

namespace {
// Loads the starting settings of fourteen classical surfaces into the program-wide globals:
// ranges, grid, viewpoint, scale, parameters, morphing ends and colouring.
// SetQuadricSurfaceDefaultsBlock picks one block by command id, and that block also records the id
// in TheSurface. In the usual block the parameter texts are stored first and then evaluated, so
// code that needs the numbers has to follow the evaluation. Settings a block does not touch keep
// the value they had, which is why several blocks switch flags off explicitly.
constexpr double kTwoPi = 6.2831853071796;

// The anaglyph switch of the stereo surfaces: red colouring first.
void SwitchToStereoColoring() {
  SurfaceColorationOption = StereoSurfaceColorationOption;
  SwitchToAnaglyphStereoViewing();
}

void PlanesConesAndSpheresBlock() {
  // Only entered when anaglyph viewing is off: a user already in it keeps the present background,
  // colouring and projection. The paraboloid and ellipsoid blocks make the switch unconditionally.
  if (!WantsAnaglyphStereo) {
    SwitchToStereoColoring();
    TheBackground = BlackBackground;
    SetAppropriateForeAndBackColors(XGPort);
    TheProjection = Perspective;
  }
  WantsColorView = true;
  WantsDandelin = false;
  DisplayStyle = WireframeStyle;
  SetScaling(0.5);
  TResolution = 75;
  SetGrid(1, 15, 15);
  MorphingStripLength = 24;
  // The window pointer may be null, so this block can also run before a graphics window exists;
  // the tick setting is then simply skipped.
  if (XGraphicsWindow != nullptr) XGraphicsWindow->ItsTicksBetweenFrames = 10;
  // Only the U range is assigned here; the block gives no V range of its own.
  UMin = -4;
  UMax = 4;
  LookTowardsOriginFrom(52, -110, 85);
  EyeSeparation = 6;
  ParameterTexts(AA_String, AA0_String, AA1_String, "30", "30", "30");
  // Of the four parameters only BB differs between its morphing ends, 10 and 90, so the morph
  // moves BB alone, while the still picture starts at 45.
  ParameterTexts(BB_String, BB0_String, BB1_String, "45", "10", "90");
  ParameterTexts(CC_String, CC0_String, CC1_String, "1", "1", "1");
  ParameterTexts(DD_String, DD0_String, DD1_String, "0.85", "0.85", "0.85");
  EvaluateParameterTexts();
  TheCurrentObjectHasAGoodATO = true;
  TheSurface = PlaneAndCone;
}

void ParaboloidBlock() {
  DisplayStyle = WireframeStyle;
  WantsGridPointCloudRendering = true;
  WantsToSeeFocalRays = true;
  SwitchToStereoColoring();
  WantsAnaglyphIntoRoom = true;
  SetRanges(0.01, 3, 0, kTwoPi);
  SetGrid(3, 18, 18);
  SetScaling(0.5);
  LookTowardsOriginFrom(8, -10, 13);
  SetUp(0.872, 0.0667, -0.484);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.0", "1.0", "1.0");
  ParameterTexts(BB_String, BB0_String, BB1_String, "1.0", "1.0", "1.0");
  // The still picture uses 0.4, which is also where the morph starts; it then falls to 0.05 with
  // the other parameters fixed.
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.4", "0.4", "0.05");
  ParameterTexts(DD_String, DD0_String, DD1_String, "2", "2", "2");
  ParameterTexts(FF_String, FF0_String, FF1_String, "0", "0", "0");
  EvaluateParameterTexts();
  TheSurface = Paraboloid;
}

void EllipsoidBlock() {
  // The upper end is pi - 0.005, so the U range keeps the same small margin of 0.005 from both 0
  // and pi.
  SetRanges(0.005, 3.1365926535898, 0, kTwoPi);
  SetGrid(3, 21, 12);
  DisplayStyle = WireframeStyle;
  WantsToSeeFocalRays = true;
  SwitchToStereoColoring();
  SetScaling(0.85);
  LookTowardsOriginFrom(-12, 13, -5);
  SetUp(0.7, 0.7, 0.07);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.5", "1.5", "1.5");
  ParameterTexts(BB_String, BB0_String, BB1_String, "1.5", "1.5", "1.5");
  ParameterTexts(CC_String, CC0_String, CC1_String, "2.0", "2.0", "3.5");
  // Texts may be expressions such as pi/6; they become numbers only when EvaluateParameterTexts
  // runs below. DD, EE and FF get no texts for the morphing ends here.
  ParameterTexts(DD_String, DD0_String, DD1_String, "pi/6", nullptr, nullptr);
  ParameterTexts(EE_String, EE0_String, EE1_String, "pi/3", nullptr, nullptr);
  ParameterTexts(FF_String, FF0_String, FF1_String, "0.0", nullptr, nullptr);
  EvaluateParameterTexts();
  UseOrientation = false;
  TheSurface = Ellipsoid;
  // Has to come after SwitchToStereoColoring, which assigns SurfaceColorationOption itself and
  // would otherwise replace the white paint.
  SurfaceColorationOption = WhitePaintOption;  // anaglyph stays on
}

void HyperboloidOfOneSheetBlock() {
  SetRanges(-2, 2, 0, kTwoPi);
  SetGrid(3, 18, 18);
  LookTowardsOriginFrom(29, 16, 20);
  SetScaling(0.35);
  // In the morph AA shrinks from 1 to 0.5 while BB grows from 1 to 1.8, so a round cross-section
  // becomes an elongated one; CC and DD stay at 1.
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.0", "1.0", "0.5");
  ParameterTexts(BB_String, BB0_String, BB1_String, "1.0", "1.0", "1.8");
  ParameterTexts(CC_String, CC0_String, CC1_String, "1.0", "1.0", "1.0");
  ParameterTexts(DD_String, DD0_String, DD1_String, "1.0", "1.0", "1.0");
  EvaluateParameterTexts();
  UseOrientation = false;
  EyeSeparation = 3;
  // Both line families are switched off so that a choice made earlier does not carry over into the
  // fresh surface.
  WantsLinesOnHyperboloid = false;
  WantsOtherLinesOnHyperboloid = false;
  TheSurface = Hyperboloid1;
}

void HyperboloidOfTwoSheetsBlock() {
  SetRanges(0.01, 2.2, 0, kTwoPi);
  SetGrid(3, 12, 12);
  LookTowardsOriginFrom(18, -30, -21);
  SetUp(-0.65, -0.65, 0.41);
  SetScaling(0.35);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.0", "1.0", "0.5");
  ParameterTexts(BB_String, BB0_String, BB1_String, "1.0", "1.0", "1.8");
  ParameterTexts(CC_String, CC0_String, CC1_String, "1.0", "1.0", "1.0");
  ParameterTexts(EE_String, EE0_String, EE1_String, "4", "4", "4");
  ParameterTexts(FF_String, FF0_String, FF1_String, "6", "6", "6");
  EvaluateParameterTexts();
  UseOrientation = false;
  WantsRefinedPhongShading = false;
  ClipBoxZMin = -1.5;
  EyeSeparation = 3;
  // Later blocks inherit this count unless they set their own, as ProjectedSphereBlock does when
  // it goes back to one tile.
  NumberOfTiles = 2;
  // OX and OY are computed from the screen size at the time of the call, so they do not follow a
  // later resize by themselves. A ScreenHeight of 1000 gives OY = 700.
  OX = static_cast<std::int16_t>(ScreenWidth / 4);
  OY = static_cast<std::int16_t>(MyRound(ScreenHeight * 0.7));
  TheSurface = Hyperboloid2;
}

void HyperbolicParaboloidBlock() {
  SetRanges(-2.5, 2.5, -2.5, 2.5);
  SetGrid(3, 12, 12);
  LookTowardsOriginFrom(-33, -13, 15);
  SetScaling(0.25);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.0", "1.0", "0.5");
  // The still value 2.0 lies outside the morphing range from 1.0 to 1.8, so the first picture is
  // not one of the morph's frames.
  ParameterTexts(BB_String, BB0_String, BB1_String, "2.0", "1.0", "1.8");
  ParameterTexts(CC_String, CC0_String, CC1_String, "1.0", "1.0", "1.0");
  EvaluateParameterTexts();
  EyeSeparation = 3;
  UseOrientation = false;
  NumPointsInCloud = 10000;
  TheSurface = HyperbolicParaboloid;
}

void MonkeySaddleBlock() {
  SetRanges(-1.5, 1.5, -1.5, 1.5);
  SetGrid(3, 12, 10);
  SetScaling(0.78);
  LookTowardsOriginFrom(6.64, -13, 9.3);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1", "1", "1");
  ParameterTexts(BB_String, BB0_String, BB1_String, "1", "1", "1");
  // The still picture shows the end of the morph: CC rises from 0 to 0.35, with AA and BB held at
  // 1.
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.35", "0.0", "0.35");
  EvaluateParameterTexts();
  UseOrientation = false;
  MorphingStripLength = 15;
  SurfaceColorationOption = WhitePaintOption;
  NumPointsInCloud = 10000;
  TheSurface = MonkeySaddle;
}

void LissajousSurfaceBlock() {
  SetRanges(-PI, PI, -PI, PI);
  SetGrid(12, 18, 18);
  SetScaling(1);
  LookTowardsOriginFrom(-16, -8, 14);
  SetUp(0.46, 0.36, 0.81);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1", "1", "1");
  ParameterTexts(BB_String, BB0_String, BB1_String, "1", "1", "1");
  ParameterTexts(CC_String, CC0_String, CC1_String, "1", "1", "1");
  // The still value 0 sits in the middle of the morph, which runs DD from -pi/2 to pi/2.
  ParameterTexts(DD_String, DD0_String, DD1_String, "0", "-pi/2", "pi/2");
  EvaluateParameterTexts();
  UseOrientation = false;
  WantsContourSegments = true;
  MorphingStripLength = 13;
  NumPointsInCloud = 15000;
  SurfaceColorationOption = WhitePaintOption;
  TheSurface = LissajousSurface;
}

void WhitneyUmbrellaBlock() {
  SetRanges(-1, 1, -1, 1);
  VisibleAxes = true;
  SetGrid(2, 24, 24);
  LookTowardsOriginFrom(-24, 7.2, 11.3);
  SetUp(-0.27, 0.45, -0.85);
  SetScaling(1.3);
  // The single parameter of this surface runs from 1 down to 0 in the morph, so the last frame is
  // the degenerate case AA = 0.
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.0", "1.0", "0.0");
  EvaluateParameterTexts();
  TheOrientation = 1;
  SurfaceColorationOption = WhitePaintOption;
  NumPointsInCloud = 15000;
  TheSurface = WhitneyUmbrella;
}

void RightConoidBlock() {
  SetRanges(-PI, PI, -2, 2);
  SetGrid(6, 27, 12);
  SetScaling(0.6);
  // By value, without refreshing the formula language's parameter cells.
  AA = 1;
  // The morph lowers AA from 1 to 0 while BB stays at 1. The matching texts are left alone, so
  // they can differ from these numbers.
  AA0 = 1;
  AA1 = 0;
  BB = 1;
  BB0 = 1;
  BB1 = 1;
  MorphingStripLength = 13;
  TheSurface = RightConoid;
}

void SnailShellSurfaceBlock() {
  SetRanges(-PI, PI, -2, 20);
  SetGrid(6, 24, 36);
  LookTowardsOriginFrom(-40, 20, 0);
  SetScaling(0.7);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1.0", "1.0", "1.0");
  // BB and DD both grow in the morph, BB from 1.1 to 1.4 and DD from 2 to 4, and the still picture
  // equals its last frame.
  ParameterTexts(BB_String, BB0_String, BB1_String, "1.4", "1.1", "1.4");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0.1", "0.1", "0.1");
  ParameterTexts(DD_String, DD0_String, DD1_String, "4.0", "2.0", "4.0");
  ParameterTexts(EE_String, EE0_String, EE1_String, "-2.0", "-2.0", "-2.0");
  ParameterTexts(FF_String, FF0_String, FF1_String, "0.35", "0.35", "0.35");
  EvaluateParameterTexts();
  WantsGridLines = false;
  PrefersWireframeRotation = true;
  OY = static_cast<std::int16_t>(MyRound(ScreenHeight * 0.45));
  TheSurface = SnailShell;
}

void NormOneFamilyBlock() {
  SetRanges(0, PI, 0, kTwoPi);
  SetGrid(3, 24, 12);
  LookTowardsOriginFrom(12, -9, 8);
  SetScaling(1);
  // The ends stay just inside -pi/4 and pi/2: they are -15 pi/64, about -0.736, and 7 pi/16, about
  // 1.374. The still value is pi/4.
  ParameterTexts(EE_String, EE0_String, EE1_String, "pi*(1/4)", "pi*(-1/4+1/64) ", "pi*(1/2 -1/16) ");
  EvaluateParameterTexts();
  UseOrientation = false;
  WantsRefinedPhongShading = false;
  MorphingStripLength = 22;
  NumPointsInCloud = 10000;
  TheSurface = NormOneFamily;
  SurfaceColorationOption = WhitePaintOption;
}

void ConstantWidthSurfacesBlock() {
  // The U range stops about 0.0066 before pi.
  SetRanges(0, 3.135, 0, kTwoPi);
  SetGrid(3, 18, 18);
  LookTowardsOriginFrom(12, -9, 8);
  SetScaling(1.3);
  ParameterTexts(AA_String, AA0_String, AA1_String, "1", "1", "1");
  ParameterTexts(BB_String, BB0_String, BB1_String, "0", "0", "0");
  ParameterTexts(CC_String, CC0_String, CC1_String, "0", "0", "0");
  ParameterTexts(DD_String, DD0_String, DD1_String, "0", "0", "0");
  ParameterTexts(EE_String, EE0_String, EE1_String, "0", "0", "0");
  // FF is the only parameter that morphs, from 0 to the still value 0.66; AA is held at 1 and the
  // others at 0.
  ParameterTexts(FF_String, FF0_String, FF1_String, "0.66", "0", "0.66");
  ParameterTexts(GG_String, GG0_String, GG1_String, "0", "0", "0");
  EvaluateParameterTexts();
  TheProjection = Orthographic;
  UseOrientation = false;
  MorphingStripLength = 12;
  NumPointsInCloud = 10000;
  SurfaceColorationOption = WhitePaintOption;
  TheSurface = ConstantWidth;
}

// Serves four variants chosen by SphereChoice. Common settings come first and the switch then
// overrides some of them, so moving the switch up would lose the overrides. An unlisted choice
// keeps the common settings and whatever ranges were in force.
void ProjectedSphereBlock() {
  SetGrid(3, 21, 21);
  LookTowardsOriginFrom(26, -28, -27);
  SetUp(-0.38, 0.43, -0.81);
  SetScaling(1.4);
  AA_String = "0.5";
  BB_String = "0.7";
  CC_String = "0.0";
  DD_String = "0.76";
  FF_String = "0.2";
  // Must run before the switch, because case 3 reads BB to compute its U range.
  AdjustParametersToExpressions();
  EyeSeparation = 3;
  UseOrientation = true;
  TheOrientation = 1;
  ClipBoxXMin = -5;
  ClipBoxXMax = 3;
  ClipBoxYMin = -3;
  ClipBoxYMax = 5;
  switch (SphereChoice) {
    case 0:
      UMin = 0.0001;
      UMax = PI - UMin;
      VMin = 0;
      VMax = kTwoPi;
      break;
    case 1:
      OY = static_cast<std::int16_t>(MyRound(ScreenHeight * 0.4));
      // The bounds 1.57 stay just under pi/2, about 1.5708, on both sides.
      SetRanges(-1.57, 1.57, -1.57, 1.57);
      break;
    case 2:
      // Set as numbers only: the texts still hold 0.5 and 0.7, so evaluating them again after this
      // point would undo the change.
      AA = 0.6;
      BB = 0.8;
      SetScaling(1.1);
      Nominal_VResolution = 42;
      // Needed after each change of a nominal resolution, so that the working resolutions follow
      // it. Only V changes here; U keeps the nominal 21 from SetGrid.
      SetUAndVResolutions();
      SetRanges(-2.513, 2.513, -2.89, 5.89);
      ClipBoxXMax = 5;
      ClipBoxYMin = -4;
      ClipBoxYMax = 6;
      break;
    case 3:
      LookTowardsOriginFrom(9, -8, 45);
      Nominal_UResolution = 32;
      Nominal_VResolution = 32;
      SetUAndVResolutions();
      // The range is cut by half of BB plus 0.001 at either end. With BB = 0.7 it runs from 0.351
      // to pi - 0.351, about 2.791.
      UMin = BB / 2 + 0.001;
      UMax = PI - BB / 2 - 0.001;
      VMin = 0;
      VMax = kTwoPi;
      break;
    default:
      break;
  }
  ParameterTexts(AA_String, AA0_String, AA1_String, nullptr, "0.8", "0.8");
  ParameterTexts(BB_String, BB0_String, BB1_String, nullptr, "0.6", "0.6");
  ParameterTexts(CC_String, CC0_String, CC1_String, nullptr, "0.0", "0.0");
  ParameterTexts(DD_String, DD0_String, DD1_String, nullptr, "1.0", "0.76");
  // Choices 0 and 3 replace the AA and BB ends just stored with the still values, so both stay
  // constant while FF morphs from 0.05 to 0.65. DD still runs from 1.0 to 0.76 for every choice.
  if (SphereChoice == 0 || SphereChoice == 3) {
    ParameterTexts(AA_String, AA0_String, AA1_String, nullptr, "0.5", "0.5");
    ParameterTexts(BB_String, BB0_String, BB1_String, nullptr, "0.7", "0.7");
    ParameterTexts(FF_String, FF0_String, FF1_String, nullptr, "0.05", "0.65");
  } else {
    // Equal ends hold FF fixed at its still value, leaving DD as the parameter that moves.
    FF0_String = FF_String;
    FF1_String = FF_String;
  }
  // Evaluates the morphing ends, not the still values, so the AA and BB assigned in case 2
  // survive.
  AdjustMorphingParametersToTheirExpressions();
  TheSurface = ProjectedSphere;
  TheSpaceCurve = 0;
  CurrentTile = 1;
  NumberOfTiles = 1;
}
}  // namespace

// Returns true once a block has run. An id without a case changes nothing and returns false, so
// the caller can tell that these defaults do not cover it. A new surface needs both a block and a
// case here.
bool SetQuadricSurfaceDefaultsBlock(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    case PlaneAndCone: PlanesConesAndSpheresBlock(); return true;
    case Paraboloid: ParaboloidBlock(); return true;
    case ProjectedSphere: ProjectedSphereBlock(); return true;
    case Ellipsoid: EllipsoidBlock(); return true;
    case Hyperboloid1: HyperboloidOfOneSheetBlock(); return true;
    case Hyperboloid2: HyperboloidOfTwoSheetsBlock(); return true;
    case HyperbolicParaboloid: HyperbolicParaboloidBlock(); return true;
    case WhitneyUmbrella: WhitneyUmbrellaBlock(); return true;
    case RightConoid: RightConoidBlock(); return true;
    case MonkeySaddle: MonkeySaddleBlock(); return true;
    case LissajousSurface: LissajousSurfaceBlock(); return true;
    case NormOneFamily: NormOneFamilyBlock(); return true;
    case ConstantWidth: ConstantWidthSurfacesBlock(); return true;
    case SnailShell: SnailShellSurfaceBlock(); return true;
    default: return false;
  }
}
