// Standard defaults.
#include "shell/StandardDefaults.h"

#include "complexplane/FractalCurves.h"
#include "complexplane/JuliaSets.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "math/UsersChoicesTable.h"
#include "math/SmallNumerics.h"
#include "polyhedra/AnaglyphViewing.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "render/SurfaceGrid.h"
#include "shell/CategoryPredicates.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ViewMenu.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Rects.h"

// Puts the program back to its standard settings before a new object or category is shown. A full
// reset runs one long sequence in GiveTheStandardDefaults and then lays the user's own values over
// it; choosing an object runs the same sequence under a borrowed category and leaves the anaglyph
// decision to a later call. Everything works on shared globals, so order matters: object names are
// cleared first, and later steps read the category, surface type, display style and pane size as
// they stand at that moment. The clearing function itself keeps the name that belongs to the
// current category and zeroes the others.
void SetObjectNamesToZero() {
  // Each test reads the globals as the lines before it left them.
  if (TheSurface == DiracBelt || TheSurface == FeynmannPlate) {
    // Tested before TheSurface is cleared further down, so these two values are also set when the
    // reset is leaving one of these surfaces. The 1 matters later in the reset too: DrawOrder goes
    // back to 1 unless DisplayStyle is 2.
    DisplayStyle = 1;
    WantsColorView = true;
  }
  if (TheCategory != PlaneCurveCategory) ThePlaneCurve = 0;
  // Follows from the line above: outside the plane curves ThePlaneCurve is already 0 here, so the
  // user type goes with it. The space curve and surface pairs below cascade in the same way.
  if (ThePlaneCurve != UserParametricPlaneCurve) UserPlaneCurveType = 0;
  // Must come before TheSurface is zeroed, because a ProjectedSphere keeps its space curve. This
  // test reads TheOriginalCategory, where the neighbouring ones read TheCategory.
  if (!(TheOriginalCategory == SpaceCurveCategory || TheSurface == ProjectedSphere)) TheSpaceCurve = 0;
  if (TheSpaceCurve != UserParametricSpaceCurve) UserSpaceCurveType = 0;
  if (TheCategory != SurfaceCategory) TheSurface = 0;
  if (TheSurface != User_Defined_Weier && TheSurface != UserSurface && TheSurface != UserDefined_Implicit)
    UserSurfaceType = 0;
  if (TheCategory != ConformalMapCategory) TheConformalMap = 0;
  if (TheCategory != FractalCategory) TheFractal = 0;
  if (TheCategory != PolyhedraCategory) ThePolyhedronName = 0;
  if (TheCategory != CentralForceCategory) TheCentralForce = 0;
  if (TheCategory != LatticeModelCategory) TheLatticeType = 0;
  if (TheCategory != WaveCategory) gWaveSelectedItemCmdID = 0;
  if (!(TheWaveEquation == KdVEquation && TheWaveForm == KdVIVP)) KdVInitialCondition = 0;
  if (!(TheWaveEquation == CubicSchrodingerEquation && TheWaveForm == CubicSchrodingerIVP))
    CubicSchrodingerInitialCondition = 0;
}

namespace {

// Leaving a side-by-side stereo layout gives the graphics area and the window
// their size back.
void RestoreWindowFromSideBySideStereo(bool& mode, long double heightFactor, long double widthFactor) {
  // The mode is passed by reference and cleared at the end, so a second call does nothing. The
  // centre is computed after the pane has its size back; taken earlier, it would be the middle of
  // the stereo layout's pane.
  if (!mode) return;
  RestorePaneSizeAfterSideBySide(heightFactor, widthFactor);
  OX = static_cast<int16_t>(ScreenWidth / 2);
  OY = static_cast<int16_t>(ScreenHeight / 2);
  mode = false;
}

}  // namespace

void ResetClipBoxAndUserSurfaceDomains() {
  ClipBoxXMax = ClipBoxYMax = ClipBoxZMax = 1000.0;
  ClipBoxXMin = ClipBoxYMin = ClipBoxZMin = -1000.0;
  // The default box clips nothing: the wish to clip goes with the old box, as
  // the next drawing would find (and as a saved file must say).
  BoxClippingIsWanted = false;
  // Three separate start domains, each with its own U and V range. The upper V limit of the last
  // two is 2 pi rounded to 13 decimals, one full turn.
  UMinCar = -1.0;
  VMinCar = -1.0;
  UMaxCar = 1.0;
  VMaxCar = 1.0;
  UMinPol = 0.1;
  UMaxPol = 1.0;
  VMinPol = 0.0;
  VMaxPol = 6.2831853071796;
  UMinCon = 0.5;
  UMaxCon = 2.0;
  VMinCon = 0.0;
  VMaxCon = 6.2831853071796;
}

namespace {

// Goes up by one at each run of the sequence, whichever entry point started it, so comparing two
// readings tells whether a reset happened in between.
long gStandardDefaultsRuns = 0;

// The anaglyph memory of the surfaces that are no implicit ones: the
// anaglyph chosen in the View menu on a surface is shown again, and any
// other anaglyph ends.
void GiveBackTheSurfacesAnaglyph() {
  // The remembered anaglyph takes precedence: with both flags set the view is switched to
  // anaglyph, not out of it. With neither set nothing changes.
  if (AnaglyphWasLast) {
    SwitchToAnaglyphStereoViewing();
  } else if (WantsAnaglyphStereo) {
    SwitchOutOfAnaglyphViewingRS();
  }
}

// The standard defaults; the anaglyph memory of the surfaces is left to
// the caller with surfacesAnaglyphLater.
void GiveTheStandardDefaults(bool surfacesAnaglyphLater);

}  // namespace

long StandardDefaultsRuns() { return gStandardDefaultsRuns; }

void ResetStandardDefaults() {
  // False lets the sequence settle the surfaces' anaglyph itself. The user's values have to come
  // second, since the sequence would overwrite them.
  GiveTheStandardDefaults(false);
  GiveTheUsersValuesOverTheStandardDefaults();
}

// The sequence reads the category from globals, so the chosen one is put there for the run and the
// four saved values are put back afterwards. With SpaceCurveCategory, for example, the drawing
// delay becomes 10000 and SurfaceRenderStripLength 1, whatever is still on show. Object names are
// cleared against the chosen category as well. The user's values are not applied here.
void GiveTheStandardDefaultsOfAnObjectChoice(int16_t category) {
  const auto shown = TheCategory;
  const auto shownOriginal = TheOriginalCategory;
  const auto surfaceType = TheSurfaceType;
  const auto originalSurfaceType = TheOriginalSurfaceType;
  TheCategory = TheOriginalCategory = category;
  // A parametric type keeps the implicit-surface branches from being taken, so for the surface
  // category AnaglyphWasLast survives until GiveTheSurfacesAnaglyphMemory is called.
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  GiveTheStandardDefaults(true);
  TheCategory = shown;
  TheOriginalCategory = shownOriginal;
  TheSurfaceType = surfaceType;
  TheOriginalSurfaceType = originalSurfaceType;
}

// The second half of the deferred choice. It tests the category and surface type in force at the
// call, so the new object's values must be in place by then; straight after the defaults it would
// still judge the object shown before.
void GiveTheSurfacesAnaglyphMemory() {
  if (TheOriginalCategory == SurfaceCategory && TheSurfaceType != ImplicitType) GiveBackTheSurfacesAnaglyph();
}

namespace {

void GiveTheStandardDefaults(bool surfacesAnaglyphLater) {
  ++gStandardDefaultsRuns;
  // 1. The fractal curves, the other categories' objects, the film strip.
  DestroyJuliaSet();
  DestroySnowflake();
  DestroySquareFill();
  DestroyDragonCurve();
  DestroySierpinski();
  DestroyFeigenbaum();
  DestroyCubeFill();
  SetObjectNamesToZero();
  DisposeMyFilmStrip4New();

  // 2.
  AnObjectExists = false;
  UseOrientation = true;
  if (!(TheCategory == ConformalMapCategory || TheCategory == SpaceCurveCategory ||
        TheCategory == CentralForceCategory))
    VisibleAxes = false;
  Oscillate = false;
  Morphing = false;
  TheOrientation = -1;
  TheProjection = 1;
  // With DisplayStyle 2 the present draw order is kept.
  if (DisplayStyle != 2) DrawOrder = 1;

  // 3. View.
  SetViewingParameters();
  NewFocalLength(DefaultFocalLength);
  LookTowardsOriginFrom(10.0, -10.0, 10.0);
  SetScaling(1.0);

  // 4. Domains and the plane window.
  TMin = 0.0;
  UMin = 0.0;
  VMin = 0.0;
  TMax = 1.0;
  UMax = 1.0;
  VMax = 1.0;
  // The morph ends plainly, whatever surface was chosen before.
  UMin0 = UMin;
  UMin1 = UMin;
  UMax0 = UMax;
  UMax1 = UMax;
  VMin0 = VMin;
  VMin1 = VMin;
  VMax0 = VMax;
  VMax1 = VMax;
  XMin = -5.5;
  XMax = 5.5;
  YMin = -3.25;
  YMax = 3.25;
  ZMin = -2.0;
  ZMax = 2.0;

  // 5. Resolutions.
  PreImageHasBeenDrawn = false;
  TheObjectIsUndeformable = false;
  InterpolationType = 1;
  TResolution = 200;
  JuliaCurveLengthToReach = 0;
  FractalCurveLengthToReach = 0;
  Nominal_UResolution = 30;
  Nominal_VResolution = 30;
  ResolutionFactor = 1;
  SetUAndVResolutions();

  // 6. Parameters, their morph ends and their texts.
  AA = BB = CC = DD = EE = FF = GG = HH = II = 0.0;
  // MM is the one parameter whose morph ends differ, 0.1 to 0.9; the nine others stay at 0.
  MM = 0.1;
  AA0 = BB0 = CC0 = DD0 = EE0 = FF0 = GG0 = HH0 = II0 = 0.0;
  MM0 = 0.1;
  AA1 = BB1 = CC1 = DD1 = EE1 = FF1 = GG1 = HH1 = II1 = 0.0;
  MM1 = 0.9;
  AAA = BBB = CCC = DDD = EEE = FFF = GGG = HHH = III = MMM = complex{0.0, 0.0};
  ORBB = complex{2.0, 0.0};
  // The texts must say the same as the numbers above, because complex parameter values can be
  // compiled from them again. These 27 are all "0"; the MM and ORB texts follow separately.
  for (Str255* text : {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String, &FF_String, &GG_String,
                       &HH_String, &II_String, &AA0_String, &BB0_String, &CC0_String, &DD0_String, &EE0_String,
                       &FF0_String, &GG0_String, &HH0_String, &II0_String, &AA1_String, &BB1_String, &CC1_String,
                       &DD1_String, &EE1_String, &FF1_String, &GG1_String, &HH1_String, &II1_String})
    *text = "0";
  MM_String = "0.1";
  ORB_String = "2.0";
  MM0_String = "0.1";
  MM1_String = "0.9";

  // 7. Film-strip lengths.
  Colatitude = 0.0;
  Longitude = 0.0;
  MorphingStripLength = 12;
  OscillationStripLength = 18;
  RotationStripLength = 24;
  CurveDecoStripLength = 120;
  SurfaceRenderStripLength = TheCategory == SpaceCurveCategory ? 1 : 75;
  RotationDivisor = 1;

  // 8.
  WantsAxesOnly = false;
  SurfaceColorationOption = 4;
  CurvatureArraysAreCreated = false;
  NeedsToCreateSpecialArrays = true;
  MonteCarloIntegrandIsDefined = false;
  WantsMonteCarloInfo = false;
  WantsRandomCloud = true;
  WantsCircularPatches = true;

  // 9. Picture centre.
  OX = static_cast<int16_t>(ScreenWidth / 2);
  OY = static_cast<int16_t>(ScreenHeight / 2);
  RadiusOfVirtualSphereComputed = false;
  WantsHopfFibration = false;
  NumberOfTiles = 1;
  ShowModulusOnly = false;

  // 10. Surface colours and lights.
  HSLColor front{MyRoundUI16(SurfaceFrontHue * 65535.0), MyRoundUI16(SurfaceFrontSaturation * 65535.0),
                 MyRoundUI16(SurfaceFrontBrightness * 65535.0)};
  HSLColor back{MyRoundUI16(SurfaceBackHue * 65535.0), MyRoundUI16(SurfaceBackSaturation * 65535.0),
                MyRoundUI16(SurfaceBackBrightness * 65535.0)};
  CreateSurfaceDefaultHSL(XGPort, front, back);
  SurfaceFrontHue = SmallFract2Intensity(front.Hue);
  SurfaceFrontSaturation = SmallFract2Intensity(front.Saturation);
  SurfaceFrontBrightness = SmallFract2Intensity(front.Lightness);
  SurfaceBackHue = SmallFract2Intensity(back.Hue);
  SurfaceBackSaturation = SmallFract2Intensity(back.Saturation);
  SurfaceBackBrightness = SmallFract2Intensity(back.Lightness);
  WantsTwoSidedColoring = false;
  WantsPolyhedraFacePaint = false;
  FurtherTriangulationWanted = false;
  SetLightSourceDefaults();
  // Comes after the light defaults, so that the spectra saved are the default ones and not those
  // of the previous object.
  SaveLightSpectra();

  // 11.
  switch (TheCategory) {
    case ODE3D1stOrderCategory:
    case ODE2D1stOrderCategory:
    case CentralForceCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D2ndOrderCategory:
    case ODE3D2ndOrderCategory:
    case ODE1D1stOrderCategory:
    case LatticeModelCategory:
    case WaveCategory:
      WantsSlowMotionRendering = true;
      break;
    default:
      WantsSlowMotionRendering = false;
  }
  WantsRelevantText = true;
  WantsCaustics = false;
  WantsUpDownSymmetry = false;
  WantsDihedralSymmetry = false;
  WantsCyclicSymmetry = false;
  LatticeLength = 6.2831853071796;
  TheCurrentObjectHasAGoodATO = false;
  PreComposing = false;
  PostComposing = false;
  ThePrecomposeMap = 1;
  ThePostcomposeMap = 1;
  AnimationMicrosecondDelay = 0;

  // 12. Drawing delay in microseconds.
  switch (TheCategory) {
    case PlaneCurveCategory: DrawingMicrosecondDelay = 5000; break;
    case SpaceCurveCategory: DrawingMicrosecondDelay = 10000; break;
    case PolyhedraCategory: DrawingMicrosecondDelay = 50000; break;
    default: DrawingMicrosecondDelay = 500;
  }

  // 13.
  if (TheCategory != PolyhedraCategory) DualPolyhedronWanted = false;
  WantsDualOutside = true;
  WantsImageOnRiemannSphere = false;
  WantsInverseEllipticFunctions = false;
  WantsStereographicProjection = false;
  TheSurfaceKind = 0;

  // 14. Mandelbrot view.
  MandelbrotZoomLevel = 1;
  MandelbrotSetIsSaved = false;
  MandelbrotScreenCenterPoint2D = Point2D{1.0, 0.0};
  MandelbrotGraphicsScale = 220;
  IterationSegmentExists = false;

  // 15.
  SetPreRenderingTranslation(0.0, 0.0, 0.0);
  CrossEyedStereoImageSeparationAdjustment = 0;
  ParallelStereoImageSeparationAdjustment = 75;
  OmitUGridLines = false;
  OmitVGridLines = false;
  TheSurfaceIsAWardSoliton = false;

  // 16. Anaglyph memory of non-implicit surfaces.
  if (TheOriginalCategory != SurfaceCategory || TheSurfaceType == ImplicitType) {
    AnaglyphWasLast = false;
  } else if (!surfacesAnaglyphLater) {
    GiveBackTheSurfacesAnaglyph();
  }

  // 17. Leaving side-by-side stereo restores the window.
  RestoreWindowFromSideBySideStereo(WantsCrossEyedStereo, 0.65L, 1.3L);
  RestoreWindowFromSideBySideStereo(WantsParallelViewStereo, 0.55L, 1.1L);

  // 18. Flags of constructions.
  WantsToSee27Lines = false;
  WantsToSeeTorus = false;
  WantsToSeeGenusTwoSurface = false;
  WantsAndHasParallelFrame = false;
  WantsCurveReflectionSymmetric = true;
  ChooseSurfaceForCurve = 1;
  WantsSatelliteKnot = false;
  EmphasizeIntersection = false;
  DrawWithIntersectingSurfaces = false;
  WantsSymmetryElements = false;
  MorphingOKWasClicked = false;
  WantsMorphingWithBackground = false;
  WantsAnimationAsMovie = false;
  WantsToSeeSurfaceNormals = false;
  WantsPrincipalCurvatureFields = false;
  WantsThickBoundary = false;
  InitialDataForGeodesicsExist = false;
  MouseChosenTangent = Origin;
  WantsContourSegments = false;
  NumContSegments = 0;
  PrefersWireframeRotation = false;
  WantsDrawImplicitCurve2DPixelByPixel = true;

  // 19.
  InitializeClipPlaneMorphing();
  GCount4ActionMorph = 0;
  WantsTickMarks = false;
  WantsSurfaceInverted = true;
  UserImplicitActive = false;

  // 20. The dot size stays for implicit surfaces, space curves and when sticky.
  const bool implicitSurface = TheCategory == SurfaceCategory && TheSurfaceType == ImplicitType;
  if (!(implicitSurface || TheCategory == SpaceCurveCategory || MakeDotSizeSticky)) DotSize = 1;

  // 21. Clip box and the domains of user surfaces.
  ResetClipBoxAndUserSurfaceDomains();

  // 22. Point clouds and voxels.
  WantsGridPointCloudRendering = false;
  DottedStereoSuffices = false;
  NumPointsInCloud = 18000;
  UseHitCountColor = false;
  WantsToneBalls = false;
  WantsToSeeFocalRays = false;
  WantsVoxelPointCloudRendering = false;
  VoxelDensityZAxisRotationallySymmetric = false;
  VoxelPointCloudIsCreated = false;
  WantsVolumetricRendering = true;
  WantsPointCloudRenderedDensitySurface = false;
  WantsRayTraceRenderedDensitySurface = false;
  WantsVoxelRayTrace = false;

  // 23. ODE.
  WantsRungeKutta = true;
  ODEDemoMode = false;
  ODEMethod = 4;
}

}  // namespace
