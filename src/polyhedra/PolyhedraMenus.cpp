// Menu handlers and object defaults of the polyhedra and voxel clouds.
#include "polyhedra/PolyhedraMenus.h"

#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "polyhedra/AnaglyphViewing.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "polyhedra/RegularPolyhedra.h"
#include "polyhedra/VoxelClouds.h"
#include "render/Camera.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "shell/DottedShapes.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/ObjectDefaults.h"
#include "toolbox/Polling.h"

namespace {

// The state every polyhedron starts from.
void RegularPolyhedraBoilerPlate(const Str255& theItemName) {
  // Leaving the anaglyph demo puts back the stereo mode, background and colour choice saved for
  // it. This has to come first, because the light setup further down branches on
  // WantsAnaglyphStereo.
  if (WantsToSeeAnaglyphDemo) {
    WantsToSeeAnaglyphDemo = false;
    WantsAnaglyphStereo = SavedWantsAnaglyphStereo;
    TheBackground = SavedBackground;
    WantsColorView = SavedWantsColorView;
  }
  SurfaceColorationOption = 1;
  HuePolyString = "0.9*u/v + 0.1*0.15 * bb";
  // For whole u from 0 up, u - 3*trunc(u/3) is the remainder by 3, so the saturation cycles
  // through 1/3, 2/3 and 1; u = 4 gives (1 + 1)/3 = 2/3. The brightness text does the same with 5
  // and falls from 0.75 to 0.75 - 4/12, about 0.417.
  SaturationPolyString = "((u -3*trunc(u/3)) + 1)/3";
  BrightnessPolyString = "0.75 - (u - 5*trunc(u/5))/12";
  EyeSeparation = 2.2;
  AmbientSource->SetSpectrum(0.25, 0.25, 0.25);
  DrawingMicrosecondDelay = 70000;
  // These switches are shared with the constructions: the dual and the subdivision read them
  // directly. Without the reset, a stellation or truncation chosen for the previous solid would
  // carry over to the new one.
  TruncationWanted = false;
  EdgeTruncationWanted = false;
  SnubPolyhedraWanted = false;
  SubdivisionWanted = false;
  StellationWanted = false;
  DualPolyhedronWanted = false;
  WantsHiddenEdges = false;
  WantsThinDrawing = true;
  WantsProjection2Sphere = false;
  WantsRefinedPhongShading = false;
  KPolyhedronIsMenuChosen = true;
  if (!WantsAnaglyphStereo)
    SaveLightSpectra();
  else
    SetLightSourceAmbient(0.25);
  // The texts are the source here and the numbers follow from them, so a changed text takes effect
  // only through the AdjustParametersToExpressions call after it.
  AA_String = "2/3";
  BB_String = "0.25";
  CC_String = "1.25";
  DD_String = "3.5";
  EE_String = "15";
  FF_String = "0.3";
  GG_String = "1";
  II_String = "0";
  HH_String = "0.8";
  UMin = 1.0;
  AdjustParametersToExpressions();
  // The 0 and 1 texts are the two ends of each parameter's morph. Equal ends, such as 3.5 and 3.5
  // for DD, hold that parameter still during the morph.
  AA0_String = "1";
  AA1_String = "2/3";
  BB0_String = "0";
  BB1_String = "0.25";
  CC0_String = "0";
  CC1_String = "1.25";
  DD0_String = "3.5";
  DD1_String = "3.5";
  EE0_String = "15";
  EE1_String = "15";
  FF0_String = "0.2";
  FF1_String = "0.6";
  GG0_String = "0";
  GG1_String = "1";
  II0_String = "0";
  II1_String = "0";
  HH0_String = "1";
  HH1_String = "0";
  UMin0 = 0.0;
  UMin1 = 6.0;
  AdjustMorphingParametersToTheirExpressions();
  AnObjectExists = true;
  ClearGraphicsScreen();
  SetStripLength(24);
  MorphingStripLength = 34;
  WantsToSeeRelationToCube = false;
  WantsToSeeRelationToOctahedron = false;
  WantsToSeeTruncatedInsidePolyhedron = false;
  WantsToIntersectCubeAndPlane = false;
  WantsBorromeanLink = false;
  WantsToSeeAnaglyphDemo = false;
  GraphicsWindowTitle = theItemName;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  // The built-in solids have to exist before the object's own block runs, since its Choose call
  // copies one of them.
  CreateMyRegularPolyhedra();
  // Storing the sphere changes Colatitude, and it is not put back here. The tetrahedron and the
  // octahedron set their own value afterwards, in their blocks.
  StoreDottedSphereForPolyhedraInSurf1(8000);
}

// Sets both halves of the current choice: the name that the constructions test for special cases,
// and the solid copied to MenuChosenPolyhedron. If the two disagreed, a construction would apply
// one solid's special case to another's vertices.
void Choose(std::int16_t name, std::int16_t solid) {
  ThePolyhedronName = name;
  CopyBuiltInPolyhedronToMenuChosen(solid);
}

void TetrahedronDefaults() {
  SetScaling(1.0);
  LookTowardsOriginFrom(17.6, 4.0, 7.1);
  LookTowardsOriginFrom(-6.6, 12.0, -14.3);
  ImagePlaneYDirection = vector{0.15, 0.81, 0.57};
  SetNewImagePlaneYDirection(ImagePlaneYDirection);
  NewFocalLength(19.34);
  // A block sets only the texts that differ from the boilerplate; here BB stays 0.25 and CC stays
  // 1.25. The numbers were already derived once, so the block has to call the adjusting routine
  // again after its changes.
  AA_String = "1.0";
  EE_String = "15";
  FF_String = "0.2700907755";
  AdjustParametersToExpressions();
  AA0_String = "1";
  AA1_String = "0.5";
  BB1_String = "1.15";
  EE0_String = "15";
  EE1_String = "0.0001";
  // FF starts its morph at the value the still picture uses, as EE does with 15, so both
  // parameters leave from what is on the screen.
  FF0_String = "0.2700907755";
  FF1_String = "0.999";
  AdjustMorphingParametersToTheirExpressions();
  Choose(ATetrahedron, ATetrahedron);
  DotSize = 2;
  Colatitude = 60;
  UseOrientation = false;
}

void HexahedronDefaults() {
  SetScaling(0.6);
  AA_String = "1.0";
  CC_String = "1.0";
  EE_String = "15";
  FF_String = "0.43759328631";
  AdjustParametersToExpressions();
  AA0_String = "1.0";
  // About 0.7071, the AA that GetStandardTruncationParameters gives the cube: the morph ends at
  // the truncation whose octagons are regular.
  AA1_String = "sqrt(2)/2";
  BB1_String = "1.0";
  CC0_String = "0";
  CC1_String = "1.0";
  EE0_String = "15";
  EE1_String = "0.0001";
  FF0_String = "0.43759328631";
  FF1_String = "0.999";
  AdjustMorphingParametersToTheirExpressions();
  Choose(AHexahedron, AHexahedron);
  WantsToIntersectCubeAndPlane = false;
}

void OctahedronDefaults() {
  SetScaling(1.3);
  AA_String = "1.0";
  CC_String = "1.15";
  EE_String = "20.8025";
  FF_String = "0.33646214095";
  AdjustParametersToExpressions();
  AA0_String = "1";
  AA1_String = "2/3";
  BB1_String = "0.289";
  CC0_String = "0";
  CC1_String = "1.15";
  EE0_String = "20.8025";
  EE1_String = "0.0001";
  FF0_String = "0.33646214095";
  FF1_String = "0.999";
  AdjustMorphingParametersToTheirExpressions();
  Choose(AnOctahedron, AnOctahedron);
  // Set after the boilerplate has stored the dotted sphere, which would overwrite the angle.
  // SetThePolyhedronsOwnState stores the sphere once more but keeps this value.
  Colatitude = 45;
  Longitude = 45;
}

void DodecahedronDefaults() {
  AA_String = "1.0";
  BB_String = "0.333";
  CC_String = "1.699";
  EE_String = "13";
  FF_String = "0.55644587";
  GG_String = "1";
  AdjustParametersToExpressions();
  AA0_String = "1";
  // The dodecahedron's standard truncation value, the same number as in
  // GetStandardTruncationParameters. The morph runs from the whole solid at 1 to regular decagons.
  AA1_String = "0.723606995";
  BB0_String = "0";
  BB1_String = "0.525";
  CC0_String = "0.5";
  CC1_String = "1.699";
  EE0_String = "13";
  EE1_String = "0.0001";
  FF0_String = "0.55644587";
  FF1_String = "0.999";
  GG0_String = "0.0001";
  GG1_String = "1.618";
  AdjustMorphingParametersToTheirExpressions();
  SetScaling(0.9);
  Choose(ADodecahedron, ADodecahedron);
  MorphingStripLength = 34;
}

void IcosahedronDefaults() {
  AA_String = "1.0";
  BB_String = "0.125";
  CC_String = "2.0";
  EE_String = "17";
  FF_String = "0.363855898";
  GG_String = "1";
  AdjustParametersToExpressions();
  AA0_String = "1";
  AA1_String = "2/3";
  BB1_String = "0.135";
  // The value of CC at which GreatDodecahedronDefaults shows the icosahedron stellated inwards.
  // The morph therefore starts from that figure and passes through 0 to the outward 2.0.
  CC0_String = "-0.2726";
  CC1_String = "2.0";
  EE0_String = "17";
  EE1_String = "0.0001";
  FF0_String = "0.363855898";
  FF1_String = "0.999";
  GG0_String = "0.0001";
  GG1_String = "1.618";
  AdjustMorphingParametersToTheirExpressions();
  SetScaling(1.2);
  Choose(AnIcosahedron, AnIcosahedron);
  DotSize = 1;
  MorphingStripLength = 34;
  WantsBorromeanLink = false;
}

void CubeOctahedronDefaults() {
  SetScaling(1.2);
  // At 0.5 the two cuts on an edge meet at its midpoint. The vertex routine holds the value just
  // above that, at 0.50001, so the points stay distinct.
  AA_String = "0.5";
  DD_String = "3.5";
  AdjustParametersToExpressions();
  AA0_String = "1";
  AA1_String = "0.5";
  AdjustMorphingParametersToTheirExpressions();
  Choose(ACubeOctahedron, ACubeOctahedron);
  TruncationWanted = false;
}

void IcosidodecahedronDefaults() {
  SetScaling(1.625);
  AA_String = "1/2";
  BB_String = "1/16";
  AdjustParametersToExpressions();
  AA0_String = "1";
  AA1_String = "1/2";
  BB0_String = "1/16";
  // Both ends are 1/16, which keeps BB constant while AA morphs from 1 to 1/2. Leaving out BB0
  // would let the boilerplate's 0 stand as the start.
  BB1_String = "1/16";
  AdjustMorphingParametersToTheirExpressions();
  Choose(AnIcosidodecahedron, AnIcosidodecahedron);
  TruncationWanted = false;
  EdgeTruncationWanted = false;
}

void BuckyballDefaults() {
  SetScaling(1.3);
  AA_String = "2.0/3.0";
  BB_String = "0.125";
  GG_String = "1.0";
  AdjustParametersToExpressions();
  AA0_String = "1.0";
  AA1_String = "0.5";
  BB0_String = "0.0";
  BB1_String = "0.25";
  GG0_String = "1.0";
  GG1_String = "1.0";
  AdjustMorphingParametersToTheirExpressions();
  // SetPolyhedraDefaults tests this name after the block and then builds the buckyball by its own
  // routine, not by a truncation of the copied solid.
  Choose(ABuckyball, ABuckyball);
  TruncationWanted = false;
  EdgeTruncationWanted = false;
}

void RhombohedronDefaults() {
  LookTowardsOriginFrom(0.0, -14.0, 9.0);
  SetScaling(0.85);
  CC_String = "sqrt(2.0)";
  AdjustParametersToExpressions();
  CC0_String = "0";
  CC1_String = "sqrt(2.0)";
  AdjustMorphingParametersToTheirExpressions();
  Choose(ARhombohedron, ARhombohedron);
  TheOrientation = -1;
  TruncationWanted = false;
  EdgeTruncationWanted = false;
  StellationWanted = false;
  SubdivisionWanted = false;
  // DoPolyhedraMenu2 sets the same value, but only after the defaults have run; here it also holds
  // for a caller that uses SetPolyhedraDefaults alone.
  CurrentDisplayedFrame = -2;
}

void RhombicDodecahedronDefaults() {
  SetScaling(0.85);
  LookTowardsOriginFrom(0.0, -14.0, 9.0);
  CC_String = "sqrt(2.0)";
  AdjustParametersToExpressions();
  CC0_String = "0";
  CC1_String = "sqrt(2.0)";
  AdjustMorphingParametersToTheirExpressions();
  Choose(ARhombicDodecahedron, ARhombicDodecahedron);
  TheOrientation = -1;
}

void TriacontaederDefaults() {
  SetScaling(0.87);
  // DD, EE, FF and GG are not mentioned in this block, so they keep the boilerplate's 3.5, 15, 0.3
  // and 1 together with its morph ends.
  AA_String = "2.0/3.0";
  BB_String = "0.125";
  CC_String = "0.5";
  AdjustParametersToExpressions();
  AA0_String = "1";
  AA1_String = "2.0/3.0";
  BB0_String = "0";
  BB1_String = "0.25";
  CC0_String = "0.5";
  CC1_String = "1.699";
  AdjustMorphingParametersToTheirExpressions();
  Choose(ATriacontaeder, ATriacontaeder);
  StellationWanted = false;
  TruncationWanted = false;
  EdgeTruncationWanted = false;
}

// The icosahedron stellated inwards; it keeps the icosahedron's name.
void GreatDodecahedronDefaults() {
  // CreateSubdividedPolyhedron shrinks a stellated icosahedron by 0.45. Taken with that factor,
  // 3.0 amounts to 1.35, near the 1.2 used for the plain icosahedron.
  SetScaling(3.0);
  AA_String = "2.0/3.0";
  BB_String = "1.0/8.0";
  CC_String = "-0.2726";
  AdjustParametersToExpressions();
  AA0_String = "1";
  AA1_String = "2/3";
  BB0_String = "0";
  BB1_String = "0.25";
  CC0_String = "-0.2726";
  CC1_String = "2";
  AdjustMorphingParametersToTheirExpressions();
  Choose(AnIcosahedron, AnIcosahedron);
  WantsPolyhedraFacePaint = false;
  // Reverses the true set by the boilerplate: the figure to show is the stellation built below,
  // not the copied icosahedron.
  KPolyhedronIsMenuChosen = false;
  StellationWanted = true;
  TruncationWanted = false;
  EdgeTruncationWanted = false;
  // Comes last because the copied solid, the negative CC and the StellationWanted flag all have to
  // be in place first. SetPolyhedraDefaults skips its truncation step for this menu item.
  CreateStellation();
}

}  // namespace

void DoPolyhedraMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  TheCurrentObjectName = theItemName;
  SetPolyhedraDefaults(theItemCmdID, theItemName);
  // The defaults of a known id clear the graphics window, so the copy to the update bits is taken
  // after them and before the new drawing.
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  AnObjectExists = true;
  DrawSelectedObject();
}

void DoVoxelMenu2(int32_t theItemCmdID, const Str255& theItemName) {
  SetDefaults2(theItemCmdID, theItemName);
  DrawSelectedObject();
}

void SetThePolyhedronsOwnState() {
  // Reads ThePolyhedronName, so it has to run after Choose. The flag is assigned in both
  // directions; a true left by the cuboctahedron does not reach the next solid.
  ModifiedTruncationWanted = ThePolyhedronName == ACubeOctahedron || ThePolyhedronName == AnIcosidodecahedron;
  // The sphere's random points leave Colatitude at their last angle: the
  // view the object (or its file) set is kept.
  const double colatitude = Colatitude;
  StoreDottedSphereForPolyhedraInSurf1(8000);
  Colatitude = colatitude;
}

void SetPolyhedraDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  FilmStripCreated = false;
  using Block = void (*)();
  // The block is looked up before anything is changed. An id not in the list leaves it null, and
  // then neither the boilerplate nor the own state is applied.
  Block block = nullptr;
  switch (theItemCmdID) {
    case ATetrahedron: block = TetrahedronDefaults; break;
    case AHexahedron: block = HexahedronDefaults; break;
    case AnOctahedron: block = OctahedronDefaults; break;
    case ADodecahedron: block = DodecahedronDefaults; break;
    case AnIcosahedron: block = IcosahedronDefaults; break;
    case ACubeOctahedron: block = CubeOctahedronDefaults; break;
    case AnIcosidodecahedron: block = IcosidodecahedronDefaults; break;
    case ABuckyball: block = BuckyballDefaults; break;
    case ARhombohedron: block = RhombohedronDefaults; break;
    case ARhombicDodecahedron: block = RhombicDodecahedronDefaults; break;
    case ATriacontaeder: block = TriacontaederDefaults; break;
    case kCmdPolyhedraKeplersGreatDodecahedron: block = GreatDodecahedronDefaults; break;
    default: break;
  }
  if (block != nullptr) {
    // The order matters: the boilerplate sets common values, the block overrides some of them and
    // chooses the solid, and the last call depends on the chosen name.
    RegularPolyhedraBoilerPlate(theItemName);
    block();
    SetThePolyhedronsOwnState();
  }
  // This also runs for an id without a block, and then rebuilds the derived solid from the
  // polyhedron chosen earlier. The great dodecahedron is left out because its block has already
  // built its figure.
  if (theItemCmdID != kCmdPolyhedraKeplersGreatDodecahedron) {
    if (ThePolyhedronName == ABuckyball)
      CreateBuckyBallVertexAndFaceArray();
    else
      CreateTruncation(MenuChosenPolyhedron, TheDerivedPolyhedron);
  }
}

void SetVoxelCloudDefaults(int32_t theItemCmdID, const Str255& theItemName) {
  MySurfaceIsValid = false;
  AnObjectExists = true;
  TheSurfaceType = TheOriginalSurfaceType = VoxelsType;
  ORB = 2.0;
  SetScaling(0.9);
  TheSurfaceKind = ImplicitSurfaceKind;
  WantsVoxelPointCloudRendering = true;
  RaytraceResolution = 0.1;
  VisibleAxes = true;
  // AA to FF first serve as the corners of the voxel box, a cube from -2 to 2. They have to be
  // copied to the Voxels limits here, since FF is given another meaning further down.
  AA = -2.0;
  BB = 2.0;
  CC = -2.0;
  DD = 2.0;
  EE = -2.0;
  FF = 2.0;
  VoxelsXMin = AA;
  VoxelsXMax = BB;
  VoxelsYMin = CC;
  VoxelsYMax = DD;
  VoxelsZMin = EE;
  VoxelsZMax = FF;
  // Holding Option and Shift together keeps the symmetry flag as it was; in every other case it is
  // switched on.
  if (!(OptionIsPressed() && ShiftIsPressed())) VoxelDensityZAxisRotationallySymmetric = true;
  // An id outside the range keeps the current surface, viewpoint, point count and voxel count; the
  // rest of the defaults still apply.
  if (theItemCmdID >= kCmdVoxelCloudsFirst && theItemCmdID <= kCmdVoxelCloudsLast) {
    LookTowardsOriginFrom(-11.3, -13.9, -11.4);
    TheSurface = static_cast<std::int16_t>(theItemCmdID);
    GG = theItemCmdID == 1410 ? 10000.0 : 30000.0;
    NumPointsInVoxelCloud = MyRound(GG);
    HH = 100000.0;
    NumberOfVoxels = MyRound(HH);
  }
  II = 0.1;
  SurfaceColorationOption = 20;
  SwitchToAnaglyphStereoViewing();
  KeepTheStereoAtTheNextVoxelCloud(false);
  InitializeVoxelPointCloudStructures();
  // Equal ends mean that a parameter does not move in a morph. FF is missing from this list
  // because it still holds the box limit 2.0 at this point.
  AA0 = AA1 = AA;
  BB0 = BB1 = BB;
  CC0 = CC1 = CC;
  DD0 = DD1 = DD;
  EE0 = EE1 = EE;
  GG0 = GG1 = GG;
  HH0 = HH1 = HH;
  II0 = II1 = II;
  MM0 = MM1 = MM;
  // From here on FF is the mean density, no longer the upper z limit, which lives on in
  // VoxelsZMax. It is read after the voxel structures have been initialized.
  FF = MeanDensityOfVoxel;
  AdjustExpressionsToParameters();
  // The mean density is shown rounded in its text: the values are the ones
  // their texts give, as the parameter dialog confirmed as shown and the
  // open of the cloud's file (which reads them from their texts) give them,
  // so that the cloud is built from the same bound from the start. Its
  // morph ends are taken from that value.
  AdjustParametersToExpressions();
  // The morph spans a factor of 8 to each side of the mean density: an FF of 4 would run from 0.5
  // to 32.
  FF0 = 0.125 * FF;
  FF1 = 8.0 * FF;
  // Here the numbers are the source and the morph texts follow, the reverse of the polyhedra's
  // way. It has to come after FF0 and FF1 are set, or their texts would show older values.
  AdjustMorphingExpressionsToRealParameters();
  GraphicsWindowTitle = theItemName;
}
