// Start values of the program state. The groups run in this order because
// later lines read what earlier ones wrote.
#include "shell/StartValues.h"

#include <algorithm>
#include <cstdint>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "math/Quaternions.h"
#include "math/UsersChoicesTable.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/Camera.h"
#include "render/LightSources.h"
#include "render/SurfaceGrid.h"
#include "shell/StandardDefaults.h"
#include "shell/ViewMenu.h"
#include "shell/DottedShapes.h"
#include "shell/ScreenBuffers.h"
#include "shell/GraphicsWindow.h"
#include "toolbox/Polling.h"
#include "toolbox/Rects.h"
#include "toolbox/ToolkitStart.h"
#include "toolbox/Windows.h"

void LatticeStartValues() {
  LatticeBC = 1;
  NumberOfNodes = 32;
  PulseWidth = 0.25;
  PulseShape = 1;
  LatticeDisplayType = 1;
  WantsNormalModeEnergyDisplay = true;
}

void CurveStartValues() {
  DrawRadius = 1.0;
  RollRadius = 1.0;
  FrameType = 10;
  WantsParametrizationByArclength = true;
  WantsOsculatingCircles = false;
  WantsOsculatingCirclesAndNormals = false;
}

double StepSizeForProcessorSpeed(double processorSpeed) {
  const std::int32_t n = MyRound(processorSpeed * 0.5);
  const long double step = 0.02L - 0.002L * n;
  return std::max(static_cast<double>(step), 0.006);
}

// The values one object sets for itself and no other object of any category
// reads before setting its own: the standard defaults leave them as the
// object before left them, so a saved file of the next object would carry
// them (the ODE's initial values and times, a wave's equation and form, the
// Julia and Mandelbrot views kept for going back, a Weierstrass datum's
// exponents, the random lines of a ray trace, the
// lattice's nodes, ...).
// They get the values a new session has. The user's own formulas (the user
// curves' and surfaces' x, y and z) stay for the user coming back to them.
void ObjectStartValues() {
  // Initial values and times of the equations and of the objects that
  // integrate a curve, and the step (the step the user typed on a plane
  // curve is given back over it, with the user's choices).
  XInitial = YInitial = ZInitial = XDotInitial = YDotInitial = ZDotInitial = 0.0;
  InitialTime = FinalTime = TimeSpan = Mass = Dot_Spacing = 0.0;
  StepSize = StepSizeForProcessorSpeed(ProcessorSpeed);
  StripLength = 0;
  WantsDirectionFields = false;
  // The surfaces' and polyhedra's drawing style.
  DisplayStyle = 1;
  PreviousDisplayStyle = 1;
  // The morph ends of the complex parameters (the parameters themselves are
  // standard defaults).
  for (complex* z : {&AAA0, &BBB0, &CCC0, &DDD0, &EEE0, &FFF0, &GGG0, &HHH0, &III0, &AAA1, &BBB1, &CCC1, &DDD1,
                     &EEE1, &FFF1, &GGG1, &HHH1, &III1})
    *z = complex{0.0, 0.0};
  // The waves (the Waves category gives its own on entering it).
  TheWaveForm = 0;
  WaveDisplayStyle = 0;
  TheKDVSolutionName = TheSineGordonSolutionName = TheCubicSchrodingerSolutionName = TheCoordinatesType = 0;
  KdVInitialCondition = CubicSchrodingerInitialCondition = 0;
  XResolution = 0;
  XStep = 0.0;
  // The minimal surfaces and their Weierstrass datum.
  AssociateFamilyParameter = 0.0;
  ChosenAssemblyNr = 1;
  SavedNumberOfTiles = 0;
  SelectedWeierUserDefined = 0;
  UserWeierstrassGridType = 0;
  WantsReflections = true;
  WantsToSeeFundamentalDomain = true;
  WantsRefinedPhongShading = true;
  if (MyWeierstrassDatum != nullptr) {
    MyWeierstrassDatum->K = MyWeierstrassDatum->L = MyWeierstrassDatum->ItsGenus = 0;
    MyWeierstrassDatum->ItsGoodViewPoint = vector{};
  }
  // The curves: their frame, parametrization, osculating circles and rolling
  // circle, their kind, the stored points and the thin pens of the space
  // curves.
  CurveStartValues();
  ThePlaneCurveType = ParametricPlaneCurveType;
  MyCurveHasACusp = false;
  NumberOfPointsInStoredPlane1 = 0;
  NumberOfPointsInStoredSurface1 = 0;
  WantsThinDrawing = false;
  WantsPlanarBraid = false;
  // The implicit surfaces, the ray traces and the stereographic projection.
  ImplicitSurfaceRenderStyle = 1;
  TheImplicitSurfaceType = 0;
  NumberOfRandomLines = 0;
  RaytraceResolution = 0.0;
  ORB = 0.0;
  RayTracingScreenCenterPoint = Point{};
  // The tori of the 3-sphere set the point they are projected from when
  // drawn; no other surface is projected.
  TheFourDSurface = 0;
  SetStereographicProjectionPoint(1.0, 0.0, 0.0, 0.0);
  // The room position of an anaglyph goes with the object, but for the
  // surfaces' memory of the View menu's anaglyph: a surface left in the
  // anaglyph the user chose there gives the next one its position too (the
  // standard defaults give the anaglyph back).
  if (!(AnaglyphWasLast && TheOriginalCategory == SurfaceCategory)) WantsAnaglyphIntoRoom = false;
  ParallelViewStereoTranslation = CrossEyedStereoTranslation = 0;
  // The Dandelin view of the planes, cones and spheres is theirs alone.
  WantsDandelin = false;
  // The polyhedra.
  StellationWanted = false;
  KPolyhedronIsMenuChosen = false;
  // The fractals: the Mandelbrot and Julia views kept for going back, the
  // centre of the iterations and the grid of the preimages.
  MandelbrotScreenCenterPoint = Point{};
  SavedJuliaGraphicScale = SavedJulia_GG = SavedJulia_FF = 0;
  SavedJulia_EE = 0.0;
  Saved_MandelbrotCenter2D = Point2D{};
  Saved_MandelZoomLevel = 0;
  XCenter = YCenter = 0.0;
  JuliaApproximationType = false;
  PreImageGridType = 10;
  // The object's name, which About This Object looks up (the initial-value
  // waves give none of their own).
  TheCurrentObjectName = "";
  // The pen of dots and thin lines: a space curve's thick pen (the solid
  // body's, the spherical curves', the braids') is not the next curve's (the
  // pen of a digit key the user held is given back over it).
  DotSize = 1;
  MakeDotSizeSticky = false;
  // Action items whose flags no object of another category sets: the
  // minimal surfaces' conjugate, the polyhedra's snub, stone balls and
  // anaglyph demonstration, the forced oscillators' Poincare map.
  WantsConjugateSurface = false;
  SnubPolyhedraWanted = false;
  WantStoneBalls = false;
  WantsToSeeAnaglyphDemo = false;
  WantsPoincareMap = false;
  // What an object was shown with by its Action and Animate items: the
  // cyclic morph (which also turns a minimal surface of an associate family
  // by another angle), the surfaces' missing grid lines, the polyhedra's
  // subdivided faces and the space curves' decoration. (The waves' displays
  // and the conformal maps' colour-coded grid lines are the user's: the
  // category switch gives them.)
  WantsCyclicMorphing = false;
  WantsGridLines = true;
  SubdivisionWanted = false;
  TheSpaceCurveDeco = 0;
}

void UserColorationStartValues() {
  HueString = "abs(4*u - round(4*u))/2";
  SaturationString = "1";
  BrightnessString = "0.5";
  HuePolyString = "0.9*u/v + 0.1*0.15 * bb";
  SaturationPolyString = "((u -3*trunc(u/3)) + 1)/3";
  BrightnessPolyString = "0.75 - (u - 5*trunc(u/5))/12";
}

void ForgetTheUsersChoices() {
  UsersChoices = UsersChoicesRecord{};
  UsersKeptValues = UsersKeptValuesRecord{};
  // The values the user sets that no object choice nor Category item gives
  // anew: the coloration formulas, the randomized time steps, the stereo
  // multipliers and the light set saved as the user's.
  UserColorationStartValues();
  WantsRandomizedTimeSteps = false;
  // The eye separation and focal length multipliers, kept from object to
  // object within a session: a new session starts from 1.
  EyeSeparationMultiplier = 1.0;
  FocalLengthMultiplier = 1.0;
  ForgetTheViewMenusMemory();
  // The user's light set is the one start-up saves: the default lights,
  // taken before any surface kind is chosen and before the standard
  // defaults give the surfaces their colours. The lights in use stay.
  if (Source0 != nullptr) SetUserOptionsToTheStartUpLights();
}

namespace {

void PollingCategoryStereoAndODEFlags() {
  FastAbortWanted = false;
  MaxPossibleFrames = 2;
  TheCategory = SurfaceCategory;
  TheOriginalCategory = SurfaceCategory;
  TheCategory_Is_3D = true;
  WantsAnaglyphStereo = false;
  SavedWantsAnaglyphStereo = false;
  AnaglyphWasLast = false;
  WantsColorView = true;
  SavedWantsColorView = WantsColorView;
  WantsOrbitProjections = false;
  ODEDemoMode = false;
  WantsRungeKutta = true;
  ODEMethod = 4;
  WantsCurrentValues = false;
  FilmStripCreated = false;
  CurrentScaleFactor = 1.0;
}

void FormulasAndParameters() {
  std::int16_t ErrPosition = -1;
  Str255 ErrMessage;
  UserXString = "u";
  CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
  UserYString = "v";
  CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), ErrPosition, ErrMessage);
  UserZString = "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))";
  CreateRealExpTreeFromString(gExpRealUser3, UserZString.View(), ErrPosition, ErrMessage);
  ResolutionFactor = 3;
  AA = 3.0;
  BB = 2.0;
  CC = 2.0;
  DD = 0.5;
  FF = 0.0;
  EE = 2.0;
  UpdateParameterReferences();
  MM = 0.5;
}

void MousePointsAndScreen() {
  MouseChosenPoint = Origin;
  MouseChosenTangent = XUnit;
  const Rect screen = XScreenBounds();
  Max_ScreenWidth = screen.Right - screen.Left - 20;
  // The largest pane (Max_ScreenHeight - 40 high) with the toolbar strip
  // (20), the window's menu bar and its title bar fits the screen's height.
  Max_ScreenHeight = std::min(screen.Bottom - screen.Top - 20, screen.Bottom - screen.Top + 20 - XWindowChromeHeight());
}

void ColoursBuffersLatticesAndFlags() {
  TheBackground = 0;
  SavedBackground = TheBackground;
  ScreenHeight = 0;
  ScreenWidth = 0;
  SurfaceColorationOption = 4;
  UserPaintHue = 1.0;
  UserPaintSaturation = 1.0;
  UserPaintBrightness = 1.0;
  UserColorationStartValues();
  // The user's highlight before the light sources are made (they save the
  // one in use as the user's): the start-up one, within the ranges the
  // light sources dialog keeps and the settings file holds.
  UserSpecularRatio = kMediumSpecularity.ratio;
  UserSpecularExponent = kMediumSpecularity.exponent;
  CustomBackgroundHue = 0.72;
  CustomBackgroundSaturation = 0.5;
  CustomBackgroundBrightness = 0.5;
  DirectionField3DNumberOfPlanes = 10;
  DirectionField3DScale = 0.3;
  TheLatticeType = 0;
  Density = 1.0;
  XScaleFactor = 1.0;
  YScaleFactor = 1.0;
  FPUGraphScaleFactor = 0.005;
  NrTranslationPeriods = 1;
  WantsGridLines = true;
  WantsAxesOnly = false;
  UpdateGWorldExists = false;
  OffscreenGW1_Exists = false;
  OffscreenGW2_Exists = false;
  MySurfaceIsValid = false;
  CurvatureArraysAreCreated = false;
  MyCurveIsValid = false;
  VirtualSphereMode = false;
  AnimationInProgress = false;
  XGraphicsWindowIsCreated = false;
  WantsRealTimeAnimation = false;
  WantsCyclicMorphing = false;
  WantsMorphingWithBackground = false;
  WantsAnimationAsMovie = false;
  WantsAssociatedFamilyMorph = false;
  WantsThickBoundary = false;
  WantsToSeeGrids = false;
  JustResettingAFP = false;
}

void CurvesSurfacesAndPlaneWindow() {
  ComplexVectorOrigin = ComplexVector{Zero_C, Zero_C, Zero_C};
  SetVector(10.0, -10.0, 10.0, ViewDirection);
  TheSpecularityOption = 2;
  ProcessorSpeed = 1.0;
  SliderParam = 0.0;
  NumHitPoints = 1;
  XMax = 5.5;
  XMin = -5.5;
  YMax = 3.25;
  YMin = -3.25;
  ZMax = 2.0;
  ZMin = -2.0;
  CantDoWaveFronts = false;
  CantDoGeneralizedCycloids = false;
  EmphasizeIntersection = false;
  DrawWithIntersectingSurfaces = false;
  WantsCaustics = false;
  WantsTubeDisplay = false;
  WantsStripDisplay = false;
  WantsTangentDevelopableDisplay = false;
  WantsPrincipalCurvatureFields = false;
  InitialDataForGeodesicsExist = false;
  UserGivenLowMemoryWarning = false;
  DottedStereoSuffices = false;
  UseHitCountColor = false;
}

void FourSpaceEllipticGridsAndPolyhedra() {
  SetRotFFMat4D();
  The_EllipticFcn = J_D;
  InterpolationType = 1;
  TheSpaceCurveSurface = 71;
  NumberOfTiles = 1;
  ShowSolutionDerivative = true;
  WantsWaveformDisplay = true;
  WantsFourierAmplitudes = false;
  WantsFourierAmplitudesAndPhases = false;
  ColorCodeGridLines = false;
  WantsHopfFibration = false;
  MemoryForConformalComplexGridsExists = false;
  MemoryForImplicitPlaneCurveExists = false;
  ImplicitPlaneCurveIsValid = false;
  MemoryForImplicitSpaceCurveExists = false;
  ImplicitSpaceCurveIsValid = false;
  ShowModulusOnly = false;
  SubdivisionWanted = false;
  FurtherTriangulationWanted = false;
  // The complex grids and the curve buffers are not allocated yet.
}

void DebuggingSymmetryLatticeAndDelays() {
  if (OptionIsPressed() && CommandIsPressed()) {
    DebuggingOn = true;
    TellUser("Debugging Is On");
  } else {
    DebuggingOn = false;
  }
  CustomBackgroundRGB = RGBColor{65535, 65535, 65535};
  TheCurrentCategoryName = "Surfaces";
  LatticeLength = 6.283;
  ThePrecomposeMap = 1;
  ThePostcomposeMap = 1;
  AnimationMicrosecondDelay = 0;
  DrawingMicrosecondDelay = 0;
  DecorationMicrosecondDelay = 0;
  WantsSlowMotionRendering = false;
  WantsUpDownSymmetry = false;
  WantsDihedralSymmetry = false;
  WantsCyclicSymmetry = false;
  TheCurrentObjectHasAGoodATO = false;
  PreComposing = false;
  PostComposing = false;
}

void StoredRandomReals() {
  // The table of 50,101 stored random reals, entries 0..50100 drawn in order
  // after seeding the generator with (1, 100): the same table in every run.
  FillStoredRandomReals();
}

void StereoFractalsCloudsAndDomains() {
  EyeSeparationMultiplier = 1.0;
  FocalLengthMultiplier = 1.0;
  MandelbrotZoomLevel = 1;
  MandelbrotScreenCenterPoint2D = Point2D{1.0, 0.0};
  MandelbrotGraphicsScale = 220;
  ActionChoice4Animation = 0;
  Kusner = 1;
  InvertBoy = 1;
  CrossEyedStereoImageSeparationAdjustment = 0;
  ParallelStereoImageSeparationAdjustment = 75;
  NrSelfIntersect = 0;
  NumContSegments = 0;
  BraidCrossings = 0;
  ChooseSurfaceForCurve = 1;
  BrannicChoose = 1;
  BrannicSubdivide = 1;
  SphereChoice = 1;
  GCount4ActionMorph = 0;
  ResetClipBoxAndUserSurfaceDomains();
  TellUserCount1 = 0;
  TellUserCount2 = 0;
  TheSavedSpaceCurve = 0;

  MandelbrotColorizationWanted = true;
  MessageControl = true;
  WantsRelevantText = true;
  WantsCurveReflectionSymmetric = true;
  WantsDrawImplicitCurve2DPixelByPixel = true;
  WantsRandomCloud = true;
  WantsCircularPatches = true;
  WantsSurfaceInverted = true;
  NeedsToCreateSpecialArrays = true;

  WantsGeneralizedCycloids = false;
  MandelbrotSetIsSaved = false;
  AdviceHasBeenGiven = false;
  IterationSegmentExists = false;
  ThePointCloudIsCreated = false;
  TheVoxelPointCloudIsCreated = false;
  UserImplicitActive = false;
  SetPreRenderingTranslation(0.0, 0.0, 0.0);
  OmitUGridLines = false;
  OmitVGridLines = false;
  WantsToSee27Lines = false;
  WantsToSeeFocalRays = false;
  WantsHiddenEdges = false;
  PrefersWireframeRotation = false;
  WantsContourSegments = false;
  WantsBeltWithFrame = false;
  WantsBeltWith2Frame = false;
  WantsHennebergMobius = false;
  WantsToSeeTorus = false;
  WantsToSeeGenusTwoSurface = false;
  WantsAndHasParallelFrame = false;
  Wants_EEClosedCurves = false;
  Wants_AAClosedCurves = false;
  Wants_BBClosedDistance = false;
  Wants2ParamClosedCurves = false;
  MorphingOKWasClicked = false;
  WantsMonteCarloInfo = false;
  WantsToSeeSurfaceNormals = false;
  WantsTickMarks = false;
  MyVertexArrayIsCreated = false;
  MyTriangleArrayIsCreated = false;
  // The point cloud and the vertex and triangle arrays are not allocated yet.
}

}  // namespace

void InitializeVariablesAndSetDefaults() {
  PollingCategoryStereoAndODEFlags();
  FormulasAndParameters();
  MousePointsAndScreen();
  ColoursBuffersLatticesAndFlags();
  CurvesSurfacesAndPlaneWindow();
  FourSpaceEllipticGridsAndPolyhedra();
  DebuggingSymmetryLatticeAndDelays();
  StoredRandomReals();
  StereoFractalsCloudsAndDomains();
  ObjectStartValues();
  LatticeStartValues();
  // A pending Tab press selects the combined linear congruential generator.
  WantsMersenneTwisterRNG = !TabIsPressed();
}
