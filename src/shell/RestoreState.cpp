// Rebuilding the program after a settings file was read.
#include "shell/RestoreState.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/ConformalGridState.h"
#include "complexplane/EllipticConformalMaps.h"
#include "complexplane/HenonMap.h"
#include "complexplane/JuliaSets.h"
#include "complexplane/Mandelbrot.h"
#include "dialogs/UserIterationMap.h"
#include "files/SettingsFile.h"
#include "formula/ExpBindings.h"
#include "formula/ExpTree.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "math/Quaternions.h"
#include "minimalsurfaces/MinimalSurfaceMenu.h"
#include "minimalsurfaces/UserWeierstrassDialog.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "ode/LatticeModels.h"
#include "ode/ODEMenus.h"
#include "planecurves/PlaneCurveMenu.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/PolyhedraMenus.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "render/SurfaceDrawingDriver.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceNormals.h"
#include "shell/CategoryPredicates.h"
#include "shell/CategorySwitch.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "spacecurves/SpaceCurveServices.h"
#include "surfaces/DemonstrationSurfaces.h"
#include "surfaces/SineGordonFrame.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/Polling.h"
#include "waves/WaveMenus.h"

namespace {

constexpr int16_t kUserWeierstrassSurface = 936;

// Runs a rebuild of the object and gives back the values it sets that the
// file's lines hold: the open shows the state saved, not the one a new
// choice of the object starts from.
template <class Rebuild, class... T>
void KeepingTheFilesLines(Rebuild rebuild, T&... held) {
  const std::tuple<T...> lines{held...};
  rebuild();
  std::tie(held...) = lines;
}

void SetWindowColours() { SetAppropriateForeAndBackColors(XGPort); }

// The axes and the background a file holds are the ones its picture was
// drawn with, and are kept; only a file older than version 4, which holds no
// background, gets the category's background. (The axes are in every
// version.)
bool FileHoldsTheBackground() { return FileVersion >= 4; }
// The orbit projections a file holds (version 5 on) are the ones its orbit
// was drawn with; an older file gets the category's choice.
bool FileHoldsOrbitProjections() { return FileVersion >= 5; }

// The 27 real parameters with their morph ends and their texts, and
// WantsDandelin, kept across the defaults of surface 1501.
struct SavedAA_II {
  double Values[9], Starts[9], Ends[9];
  Str255 Texts[27];
  bool Dandelin;
};
double* const kValues[9] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II};
double* const kStarts[9] = {&AA0, &BB0, &CC0, &DD0, &EE0, &FF0, &GG0, &HH0, &II0};
double* const kEnds[9] = {&AA1, &BB1, &CC1, &DD1, &EE1, &FF1, &GG1, &HH1, &II1};

// The texts of aa to ii, then of their morph starts and ends.
Str255* const kTexts[27] = {&AA_String,  &BB_String,  &CC_String,  &DD_String,  &EE_String,  &FF_String,
                            &GG_String,  &HH_String,  &II_String,  &AA0_String, &BB0_String, &CC0_String,
                            &DD0_String, &EE0_String, &FF0_String, &GG0_String, &HH0_String, &II0_String,
                            &AA1_String, &BB1_String, &CC1_String, &DD1_String, &EE1_String, &FF1_String,
                            &GG1_String, &HH1_String, &II1_String};

SavedAA_II Save_AA_II() {
  SavedAA_II s{};
  for (int k = 0; k < 9; ++k) {
    s.Values[k] = *kValues[k];
    s.Starts[k] = *kStarts[k];
    s.Ends[k] = *kEnds[k];
  }
  for (int k = 0; k < 27; ++k) s.Texts[k] = *kTexts[k];
  s.Dandelin = WantsDandelin;
  return s;
}

void Restore_AA_II(const SavedAA_II& s) {
  for (int k = 0; k < 9; ++k) {
    *kValues[k] = s.Values[k];
    *kStarts[k] = s.Starts[k];
    *kEnds[k] = s.Ends[k];
  }
  for (int k = 0; k < 27; ++k) *kTexts[k] = s.Texts[k];
  WantsDandelin = s.Dandelin;
}

// The camera and the scale, as a settings file holds them.
struct SavedView {
  vector Point, Direction, Center, XDirection, YDirection, Translation;
  double Long, Colat, Focal, Eyes, Clip, Forward, EyesRatio, ClipRatioValue, ScaleFactor;
  std::int32_t Scale;
};

SavedView SaveView() {
  return {ViewPoint,          ViewDirection,      ImagePlaneCenter,   ImagePlaneXDirection, ImagePlaneYDirection,
          PreRenderingTranslation, Longitude,     Colatitude,         FocalLength,          EyeSeparation,
          ClipDistance,       ForwardMotionRatio, EyeSeparationRatio, ClipRatio,            CurrentScaleFactor,
          Graphic_Scale};
}

void RestoreView(const SavedView& v) {
  ViewPoint = v.Point;
  Longitude = v.Long;
  Colatitude = v.Colat;
  ViewDirection = v.Direction;
  ImagePlaneCenter = v.Center;
  ImagePlaneXDirection = v.XDirection;
  ImagePlaneYDirection = v.YDirection;
  PreRenderingTranslation = v.Translation;
  FocalLength = v.Focal;
  EyeSeparation = v.Eyes;
  ClipDistance = v.Clip;
  ForwardMotionRatio = v.Forward;
  EyeSeparationRatio = v.EyesRatio;
  ClipRatio = v.ClipRatioValue;
  CurrentScaleFactor = v.ScaleFactor;
  Graphic_Scale = v.Scale;
  MinStep = 1.0 / Graphic_Scale;
}

// The file holds the camera to 10 decimals. A camera that looks from its
// view point at the centre of its image plane with the screen's up axis
// along the world's, as the objects' choices set it, is made again from
// those two points (which the lines hold as they are): when each value made
// gives the file's line, the open takes the camera whole, and the picture is
// drawn as the one saved (an orthographic view would set the grid lines at
// a silhouette a pixel apart). A camera turned otherwise keeps the lines.
void TakeTheCameraWhole() {
  if (FileVersion < 2) return;
  const SavedView read = SaveView();
  GetFocalLength();
  auto same = [](double a, double b) { return SettingsFixedText(a) == SettingsFixedText(b); };
  auto sameVector = [&same](const vector& a, const vector& b) {
    return same(a.X, b.X) && same(a.Y, b.Y) && same(a.Z, b.Z);
  };
  if (!(same(FocalLength, read.Focal) && same(ClipRatio, read.ClipRatioValue) && same(ClipDistance, read.Clip) &&
        sameVector(ViewDirection, read.Direction) && sameVector(ImagePlaneXDirection, read.XDirection) &&
        sameVector(ImagePlaneYDirection, read.YDirection)))
    RestoreView(read);
}

void RestoreSpaceCurves() {
  SavedDotSize = 1;
  MyCurveIsValid = MySurfaceIsValid = false;
  Wants_EEClosedCurves = Wants_AAClosedCurves = Wants_BBClosedDistance = Wants2ParamClosedCurves = false;
  MorphingOKWasClicked = false;
  SetTheSpaceCurvesOwnState();
  if (TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstantTorsion ||
      TheSpaceCurve == UserCurvatureAndTorsionSpaceCurve)
    WantsParametrizationByArclength = false;
  // The file has no line for the two cylinders' dots crowded at their
  // intersection: the curve opens with them, as its menu item draws it.
  if (TheSpaceCurve == TwoCylinders) EmphasizeIntersection = true;
  if (TheSpaceCurve == TwoCylinders || TheSpaceCurve == Viviani_Implicit || TheSpaceCurve == UserImplicitSpaceCurve) {
    TheSpaceCurveType = ImplicitSpaceCurveType;
  } else if (TheSpaceCurve == Braids) {
    TheSpaceCurveType = BraidType;
    MakeBraidList();
    DecodeWord(MyRound(GG));
    CreateMyArrayOfSegments3DFromBraidWord();
  } else {
    TheSpaceCurveType = ParametricSpaceCurveType;
  }
}

// The solution and the initial point and frame each sine-Gordon surface's
// menu item gives it: the file holds none of them.
struct SineGordonStart {
  int16_t Surface, Solution;
  vector P, E1, E3;
};
constexpr SineGordonStart kSineGordonStarts[] = {
    {312, 327, {-3, 0, 0}, {1, 0, 0}, {0, 0, 1}},  {809, 320, {-3, 0, 0}, {1, 0, 0}, {0, 0, 1}},
    {810, 321, {-3, 0, 0}, {1, 0, 0}, {0, 0, 1}},  {811, 322, {3, 0, 0}, {-1, 0, 0}, {0, 0, 1}},
    {812, 325, {4, -1, 0}, {-1, 0, 0}, {0, 0, 1}}, {813, 326, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}},
    {814, 323, {2, 0, 0}, {1, 0, 0}, {0, 0, 1}},   {815, 324, {-5.5, 0, 0}, {1, 0, 0}, {0, 0, 1}},
};


// The value a parameter's text gives: false when it gives none (a file from
// elsewhere may hold any text), and nothing is told.
bool ValueOfParameterText(const Str255& text, double& value) {
  ExpTree tree;
  ExpTreeInit(tree, eExpTypeReal);
  std::int16_t errorPosition = -1;
  Str255 errorMessage;
  CreateRealExpTreeFromString(tree, text.View(), errorPosition, errorMessage);
  const bool valid = errorPosition == -1 && ExpTreeCalcReal(tree, value);
  ExpTreeDone(tree);
  return valid && std::isfinite(value);
}

// The file holds aa to ii and their morph ends to 10 decimals: a value is
// taken whole where the whole value gives its line (the line is its
// rounding), and the picture is drawn from the value drawn before the save.
// True when it is.
bool TakeWholeWhereItGivesTheLine(double& value, double whole) {
  if (SettingsFixedText(whole) != SettingsFixedText(value)) return false;
  value = whole;
  return true;
}

// The file holds the texts whole. A value whose text gives its line is the
// text's value, as the surface's choice or Set Parameters made it (pi/4,
// say): the open fills the grid, and the curvatures that colour it, from the
// values drawn before the save.
void TakeTheSurfaceParametersFromTheirTexts() {
  for (int k = 0; k < 27; ++k) {
    double text = 0.0;
    if (!ValueOfParameterText(*kTexts[k], text)) continue;
    // The Twisted Scherk surface is drawn with aa held to its bound (its u
    // range follows from it): a text past the bound gives the bound.
    if (k == 0 && TheSurface == TwistedScherk) text = TwistedScherkTwist(text);
    TakeWholeWhereItGivesTheLine(k < 9 ? *kValues[k] : k < 18 ? *kStarts[k - 9] : *kEnds[k - 18], text);
  }
}

// A lattice's aa to ii: the text's value where it gives the line (a value
// typed into Set Parameters), as on a surface. The sine-Gordon, bridge and
// Klein-Gordon presets put the program's pi (13 decimals) into ff and gg and
// leave their texts "0": where no text gives the line, that pi is taken
// where it gives the line. (Their chains start from the pulse gg sqrt(2)
// sin: from the line's 10 decimals it would start 1e-11 apart, and its first
// frame would set pixels on the other side of a rounding.)
void TakeTheLatticeParametersWhole() {
  for (int k = 0; k < 9; ++k) {
    double text = 0.0;
    if (!(ValueOfParameterText(*kTexts[k], text) && TakeWholeWhereItGivesTheLine(*kValues[k], text)))
      TakeWholeWhereItGivesTheLine(*kValues[k], kLatticePresetPi);
  }
}

void RestoreSurfaces() {
  MySurfaceIsValid = false;
  TakeTheSurfaceParametersFromTheirTexts();
  // Before the grid is filled from them.
  RestoreWardSoliton();
  RestoreAnandWardMonad();
  if (FileVersion < 17) RaytraceResolution = 0.02;
  if (FileVersion < 19) {
    WantsContourSegments = false;
    WantsEnneperInPolarCoordinates = true;
    if (TheSurface >= 509 && TheSurface <= 549) TheSurfaceType = TheOriginalSurfaceType = WeierstrassType;
  }
  CurvatureArraysAreCreated = false;
  WantsRelevantText = true;
  // The user surface keeps the title its file holds (the window shows it
  // already), so that the file saved again is the file opened. It is a
  // parametric surface, whose grid is filled below, as its Create fills it;
  // one whose dialog was cancelled before any Create keeps the type it had.
  const bool userSurfaceDrawn = TheSurfaceType == ArrayType;
  if (TheSurface == UserSurface) TheOriginalSurfaceType = ParametricType;
  TheSurfaceType = TheOriginalSurfaceType;
  if (TheSurface >= CliffordTorus && TheSurface <= Pinkall_Torus) TheFourDSurface = TheSurface;
  // The tori from 4-space are turned in 4-space by aa and ff and projected
  // from cc, as their drawing sets them before it fills a grid: a new
  // process has the start values' turn.
  if (TheSurface == CliffordTorus || TheSurface == Clifford_HopfTorus || TheSurface == Pinkall_Torus) {
    SetStereographicProjectionPoint(std::cos(PI * CC), 0.0, std::sin(PI * CC), 0.0);
    SetRotFFMat4D();
  }
  // What the surface's menu item builds beside the values a file holds,
  // before the grid is filled from it, so that the file opens alike in any
  // process, whatever was shown before it.
  RestoreMinimalSurfaceObject();
  // Bryant's Willmore data, which the drawing computes from aa, bb, cc before
  // it fills the grid, and the tile the projected sphere's and the SO(3)
  // loop's grid holds, which their menu items set: a new process has
  // neither.
  CreateSpecialVariables();
  if (TheSurface == ProjectedSphere || TheSurface == LoopForSO3) CurrentTile = 1;
  RestoreUntangleLoopMarkers();
  // The spherical surface of revolution fits its v range to c when c is not
  // the one it was fitted to last: the range its file holds is fitted to
  // the c its file holds.
  if (TheSurface == Curvature1SurfOfRev) AACopy = CC;
  // Sine-Gordon and Weierstrass surfaces build their grids when drawn;
  // implicit surfaces and voxel clouds have no grid of nodes, and filling
  // one would turn their type into a grid's.
  // The energy of the surfaces from 4-space is scaled by mm, as the drawing
  // scales it before it fills a grid.
  EnergyScaleFactor = MM;
  if (TheSurfaceType != SineGordonType && TheSurfaceType != WeierstrassType && TheSurfaceType != ImplicitType &&
      TheSurfaceType != VoxelsType) {
    // A builder that looks at its surface from its own place (the
    // unduloid's roulette) sets the view as its menu item does; the file's
    // view is the one the user left, clipping and focal length with it.
    const SavedView view = SaveView();
    CreateMySurfaceArray();
    RestoreView(view);
  }
  // The menu item's drawing gives a surface of revolution's grid (the
  // spherical helicoid's) difference normals, after the exact ones the grid
  // was filled with.
  if (TheOriginalSurfaceType == SurfOfRevolutionType) GetRoughSurfaceNormalField();
  if (TheSurface == UserSurface && !userSurfaceDrawn) TheSurfaceType = ParametricType;
  SurfaceCanFlow = ImplicitSurfaceCanFlow(TheSurface);
  WantsSurfaceToFlow = false;
  for (const SineGordonStart& start : kSineGordonStarts)
    if (TheSurface == start.Surface) {
      TheSineGordonSolutionName = start.Solution;
      PInitial = start.P;
      E1Initial = start.E1;
      E3Initial = start.E3;
    }
  if (TheSurface == kUserWeierstrassSurface) RebuildUserDefinedWeierstrassDialog();
  if (TheSurface == PlaneAndCone) {
    // The defaults build what the surface's menu item builds beside the
    // file's values; every value a line holds (the lights, the grid
    // spacing, the display and the view among them) is the file's again
    // after them, read back from the lines the state now makes.
    const std::string held = SettingsText();
    const SavedAA_II saved = Save_AA_II();
    const SavedView view = SaveView();
    const std::int16_t version = FileVersion;
    const Str255 fileType = TheFileType;
    // From the standard defaults, as the menu item's choice starts.
    ResetStandardDefaults();
    SetParametricSurfaceDefaults(1501, GraphicsWindowTitle);
    Restore_AA_II(saved);
    RestoreView(view);
    if (!held.empty()) {
      // The surface's types are the ones its defaults give (the grid filled
      // above has made its type a grid's).
      const SurfaceType type = TheSurfaceType, original = TheOriginalSurfaceType;
      std::istringstream lines(held);
      RestoreSettingsFromDisk(lines);
      FileVersion = version;
      TheFileType = fileType;
      TheSurfaceType = type;
      TheOriginalSurfaceType = original;
    }
  }
  // A voxel cloud opens as its menu draws it: as a cloud of points, and,
  // its density being symmetric about the z axis, as the wedge that holds
  // three times the points asked for. The file has no line for either, and
  // the standard defaults before the read clear both: without them the open
  // would draw the whole cloud from a third of the points, and the redraws
  // of a drag would go to the implicit surfaces' drawing, which leaves the
  // pane of a voxel cloud empty.
  // The cloud is drawn in the stereo view the file's lines hold: a view
  // saved after a ray trace has anaglyph off, and its lines open as saved.
  if (TheSurfaceType == VoxelsType) {
    WantsVoxelPointCloudRendering = true;
    VoxelDensityZAxisRotationallySymmetric = true;
    KeepTheStereoAtTheNextVoxelCloud(true);
  }
  AnObjectExists = true;
}

void RestoreConformalMaps() {
  CreateComplexExpTreeFromString(gExpComplexUser3, UserZString.View(), ErrPosition, ErrMessage);
  // The resolutions an inverse elliptic picture shown before had changed
  // are that picture's: the file's own are taken as they are (an inverse
  // picture it holds keeps its own, below).
  InverseEllipticFlag = false;
  if (FileVersion < 15) {
    MM = MM0 = 0.1;
    MM1 = 0.9;
    MM_String = "0.1";
    MM0_String = "0.1";
    MM1_String = "0.9";
  }
  // m, which the sn map's periods and ranges come from: the real part the
  // file holds, its text kept where it still denotes that value.
  MMM = complex{MM, 0.0};
  EXPC_MM = MMM;
  MM_String = MyStringOf_Real(MM, MM_String);
  if (TheConformalMap == EllipticFcnMap) {
    // The t resolution and the u, v ranges are the file's: the menu item
    // draws the elliptic grids over the unit ranges, and the user may have
    // set others with Set Resolution & Scale and Set t,u,v ranges.
    // A file saved with the inverse functions shown opens showing them, from
    // the resolutions that picture was made from (below), as the sn map's.
    EllipticFcnGridsExist = false;
    ConformalComplexGridsAreValid = false;
    const std::string_view title = GraphicsWindowTitle.View();
    if (title == "Elliptic Function-JD") The_EllipticFcn = J_D;
    if (title == "Elliptic Function-JE") The_EllipticFcn = J_E;
    if (title == "Elliptic Function-JF") The_EllipticFcn = J_F;
    if (title == "Elliptic Function-WP") The_EllipticFcn = PE_G;
  }
  // The sn map or an elliptic function shown through its inverse holds the
  // resolutions that picture made; its drawing starts from the ones they were
  // made from.
  if ((TheConformalMap == JacobiSnMap || TheConformalMap == EllipticFcnMap) && WantsInverseEllipticFunctions)
    KeepParametersOfInverseEllipticPicture(The_EllipticFcn);
}

void RestorePolyhedra() {
  SetThePolyhedronsOwnState();
  MyRegularPolyhedraAreCreated = false;
  CreateMyRegularPolyhedra();
  CopyBuiltInPolyhedronToMenuChosen(BuiltInPolyhedronForName(ThePolyhedronName));
  if (StellationWanted) {
    CreateStellation();
  } else if (SubdivisionWanted) {
    CreateSubdivision();
  } else if (ThePolyhedronName == ABuckyball) {
    CreateBuckyBallVertexAndFaceArray();
  } else {
    CreateTruncation();
    if (EdgeTruncationWanted)
      CreateEdgeTruncation();
    else if (SnubPolyhedraWanted)
      Snub_Polyhedron(MenuChosenPolyhedron, FF, TheDerivedPolyhedron);
    // Whether the solid drawn is the menu's or the derived one (a truncation
    // made by the Action menu) is a line of the file from version 22 on; an
    // older file shows the menu's solid.
    else if (FileVersion < 22)
      KPolyhedronIsMenuChosen = true;
  }
  DrawPolyhedronProjected(false);
}

void RebuildCategory(int16_t NewCategory) {
  // What the equation's drawing reads besides the file's values, as its
  // menu item sets it.
  if (TheCategoryIsStrictODEType()) SetTheEquationsOwnState();
  // The forced Duffing oscillator's model is checked as its parameters
  // give it.
  TheModelsMenuChoice = ModelOfTheParameters();
  // The orbit projections' pane, below the graphics pane, is erased in the
  // file's background, as the equation's menu item erases it: a new process
  // has only the window's white there, which the axes and the projections,
  // added to it on a black background, would leave white.
  if (CanProjectOrbits() && XGraphicsWindow != nullptr) XGraphicsWindow->EraseGraphicsPanePlusODEPane();
  switch (NewCategory) {
    case ODE3D1stOrderCategory:
      TheCategory_Is_3D = true;
      if (!FileHoldsOrbitProjections()) WantsOrbitProjections = false;
      WantsCurrentValues = true;
      break;
    case ODE2D1stOrderCategory:
      TheCategory_Is_3D = false;
      if (!FileHoldsOrbitProjections()) WantsOrbitProjections = false;
      WantsCurrentValues = true;
      break;
    case CentralForceCategory:
      TheCategory_Is_3D = false;
      if (!FileHoldsTheBackground()) {
        TheBackground = 0;
        SetWindowColours();
      }
      break;
    case ODE1D2ndOrderCategory:
    case ODE2D2ndOrderCategory:
      TheCategory_Is_3D = false;
      if (!FileHoldsOrbitProjections()) WantsOrbitProjections = false;
      WantsCurrentValues = true;
      break;
    case ODE3D2ndOrderCategory:
      TheCategory_Is_3D = true;
      if (!FileHoldsOrbitProjections()) WantsOrbitProjections = true;
      WantsCurrentValues = true;
      break;
    case ODE1D1stOrderCategory:
      TheCategory_Is_3D = false;
      if (!FileHoldsTheBackground()) {
        TheBackground = 0;
        SetWindowColours();
      }
      WantsCurrentValues = true;
      break;
    case LatticeModelCategory:
      TheCategory_Is_3D = false;
      SetTheLatticeModelsOwnState();
      TakeTheLatticeParametersWhole();
      break;
    case PlaneCurveCategory:
      TheCategory_Is_3D = false;
      SetThePlaneCurvesOwnState();
      if (ThePlaneCurve == Clothoid || ThePlaneCurve == UserCurvaturePlaneCurve)
        WantsParametrizationByArclength = false;
      break;
    case SpaceCurveCategory:
      TheCategory_Is_3D = true;
      RestoreSpaceCurves();
      break;
    case SurfaceCategory:
      TheCategory_Is_3D = true;
      RestoreSurfaces();
      break;
    case ConformalMapCategory:
      TheCategory_Is_3D = false;
      RestoreConformalMaps();
      break;
    case PolyhedraCategory:
      TheCategory_Is_3D = true;
      RestorePolyhedra();
      break;
    case WaveCategory:
      // As choosing the category leaves it: the Settings menu's 3-D items
      // are those of the wave's choice.
      TheCategory_Is_3D = false;
      RestoreWaves();
      if (!FileHoldsTheBackground()) {
        TheBackground = 0;
        SetWindowColours();
      }
      break;
    case FractalCategory:
      TheCategory_Is_3D = false;
      // The open draws the Henon map once more, and every start of its curve
      // makes b |b| + step: the step is taken back first, so that the map is
      // drawn with the b its file holds. A b below the step (0, negative or
      // tiny, as a file from elsewhere may hold it) is no start's result: the
      // map is drawn from it as any start would, and BB keeps the file's b,
      // so that the state saves as its file.
      //
      // The file holds b to 10 decimals: when b's text gives that line, b is
      // the text's value, as the drawing that was saved had it. (The 10
      // decimals would start the curve some 10^-12 away, and the search for
      // the period-4 orbit would mark another of its points first.)
      if (TheFractal == kCmdFractalsHenonMap) {
        const double text = RealValueOf(BB_String.View());
        double line = 0.0;
        if (std::isfinite(text) && ParseSettingsReal(SettingsFixedText(std::abs(text) + kHenonBStep), line) &&
            line == BB)
          BB = text;
        else if (BB >= kHenonBStep)
          BB -= kHenonBStep;
        else
          HenonBKeptThroughTheNextDrawing = BB;
      }
      SetTheFractalsOwnState();
      TakeTheFractalsStateAsOpened();
      // The Julia set is constructed anew: it ends where the saved one did.
      JuliaCurveLengthToReach = TheFractal == kCmdFractalsJuliaSetOfZ2_C ? TResolution : 0;
      // The refined curves are refined again: to the length the file holds.
      // The cube fill's stages are drawn to it when it is a stage's count (a
      // drawing stopped before its first stage left another count, and the
      // open then draws as a choice of the item does).
      FractalCurveLengthToReach =
          TheFractal == kCmdFractalsKochSnowflake || TheFractal == kCmdFractalsDragonCurve ||
                  TheFractal == kCmdFractalsHilbertSquareFillCurve || TheFractal == kCmdFractalsSierpinskiCurve
              ? TResolution
              : 0;
      if (TheFractal == kCmdFractalsHilbertCubeFillCurve) {
        const std::vector<std::int32_t> stages = FractalCurveLengths();
        if (std::find(stages.begin(), stages.end(), TResolution) != stages.end()) FractalCurveLengthToReach = TResolution;
      }
      if (TheFractal == kCmdFractalsUserDefinedFeigenbaumIteration ||
          TheFractal == kCmdFractalsUserDefinedXYIteration) {
        // The dialog shows the values as texts and its OK reads them back:
        // the texts the file holds (a drawing's sweep of aa leaves aa apart
        // from its text) are put back after it.
        Str255* const texts[9] = {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String,
                                  &FF_String, &GG_String, &HH_String, &II_String};
        Str255 held[9];
        for (int k = 0; k < 9; ++k) held[k] = *texts[k];
        SetUserIterationMap();
        PressUserIterationMapOK();
        for (int k = 0; k < 9; ++k) *texts[k] = held[k];
      }
      break;
    default: break;
  }
}

}  // namespace

std::uint32_t KeysHeldAtTheSavedDrawing() {
  if (TheCategory == FractalCategory && TheFractal == kCmdFractalsMandelbrotSet && ViewIsTheStabilityRegions())
    return kMBShiftModifier;
  if (TheCategory == SurfaceCategory && TilesAreThoseOfADrawingUnderOption())
    return kMBOptionModifier | kMBCommandModifier;
  return kMBNoModifiers;
}

void RestoreComplexExpressionValues() {
  complex* cells[9] = {&EXPC_AA, &EXPC_BB, &EXPC_CC, &EXPC_DD, &EXPC_EE, &EXPC_FF, &EXPC_GG, &EXPC_HH, &EXPC_II};
  // The conformal maps draw with the values the file holds (lines 96 to
  // 113), which the dialogs computed as they read the texts, each seeing
  // the parameters as they stood then (aa typed as "bb" takes the bb before
  // it): the texts computed anew here would see the parameters of the
  // moment instead, and the map would open otherwise than it was saved.
  if (TheCategory == ConformalMapCategory) {
    const complex values[9] = {AAA, BBB, CCC, DDD, EEE, FFF, GGG, HHH, III};
    for (int k = 0; k < 9; ++k) *cells[k] = values[k];
    return;
  }
  const Str255* texts[9] = {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String,
                            &FF_String, &GG_String, &HH_String, &II_String};
  for (int k = 0; k < 9; ++k) {
    CreateComplexExpTreeFromString(gExpComplexUser1, texts[k]->View(), ErrPosition, ErrMessage);
    *cells[k] = GetExpComplexValue(gExpComplexUser1);
  }
}

void PrepareTheFilesTube() {
  KeepingTheFilesLines(PrepareToDrawTube, UseOrientation, TheOrientation, SurfaceColorationOption, WantsGridLines,
                       DisplayStyle, VMin, VMax, II, ResolutionFactor);
}

void RestoreProgramState(std::int16_t OldCategory, std::int16_t NewCategory) {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  if (XGPort != nullptr) XGPort->XSetPenMode(patCopy);
  if (FileVersion < 4) {
    WantsColorView = false;
    if (WantsAnaglyphStereo) TheBackground = 1;
  }
  if (XGPort != nullptr) {
    const bool black = TheBackground == 1;
    XGPort->XSetBackColor(black ? MyBlack : MyWhite);
    XGPort->XSetForeColor(black ? MyWhite : MyBlack);
  }
  MakeDotSizeSticky = false;
  // An implicit cloud (an implicit surface's, the genus-2 knot's dotted
  // surface) is cast anew by the open: the file holds its count (line 452),
  // which tells whether its random lines were cast as Command held casts
  // them.
  CastTheNextImplicitCloudToReach(WantsRandomCloud ? NumPointsInCloud : 0);
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
  TellUserCount1 = TellUserCount2 = GWorldCount = 0;
  TheSavedSpaceCurve = 0;
  // The implicit curves traced last belong to the object drawn before: the
  // file's curve is traced anew.
  ImplicitPlaneCurveIsValid = false;
  ImplicitSpaceCurveIsValid = false;
  // So do the point cloud's arrays (which enable the save of its
  // triangulation): the file's object makes its own when it draws one.
  DisposePointCloudArrays();
  // The user's formulas the file holds are compiled before the category is
  // rebuilt: a surface's grid is filled there, from them.
  const bool userWeierstrass = TheCategory == SurfaceCategory && TheSurface == kUserWeierstrassSurface;
  if (!userWeierstrass) {
    CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), ErrPosition, ErrMessage);
    CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), ErrPosition, ErrMessage);
    CreateRealExpTreeFromString(gExpRealUser3, UserZString.View(), ErrPosition, ErrMessage);
    RestoreComplexExpressionValues();
  }
  TakeTheCameraWhole();
  RebuildCategory(NewCategory);
  const int32_t oldMenu = GetCategoryMenuCmdID(OldCategory);
  const int32_t newMenu = GetCategoryMenuCmdID(NewCategory);
  if (oldMenu != newMenu) {
    XDeleteMainMenu(oldMenu, false);
    XAddCategoryMenu(newMenu);
  }
  if (!userWeierstrass) AnObjectExists = true;
}
