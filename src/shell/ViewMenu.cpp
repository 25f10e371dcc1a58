// The View menu and the viewing modes.
#include "shell/ViewMenu.h"

#include <algorithm>
#include <initializer_list>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "math/SmallNumerics.h"
#include "polyhedra/AnaglyphViewing.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "render/Camera.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "render/SurfaceDrawingDriver.h"
#include "shell/GraphicsWindow.h"
#include "shell/ODEControls.h"
#include "shell/ODEControlsHandling.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitSurfaceRendering.h"
#include "toolbox/ColorModel.h"
#include "toolbox/Polling.h"
#include "waves/WaveDisplays.h"

namespace {

constexpr int16_t kImplicitKind = 3;

bool IsODECategory(int c) {
  for (int x : {38, 40, 41, 50, 51, 52, 53})
    if (x == c) return true;
  return false;
}

bool ImplicitSurface() { return TheSurfaceKind == kImplicitKind; }
// An implicit surface shown as its point cloud, whose cloud is its picture.
// A voxel density is drawn by its own style (its cloud of points, its
// constant-density surface), whatever the implicit surfaces' rendering says.
bool ImplicitCloudIsThePicture() {
  return ImplicitSurface() && TheSurfaceType != VoxelsType && ImplicitSurfaceRenderStyle == 2;
}

// Redraw rule: only with an object, and not while Alt is held without Ctrl
// (so several settings can change before one redraw). With Alt held the
// object is still built undrawn, as a redraw with Alt held builds it: what
// its drawing sets from the new setting (the support box's projection, a
// grid, a cloud) is then in the menus and in a save, as the open's drawing
// sets it.
bool RedrawWanted() { return AnObjectExists && !OptionButNotCommandIsPressed(); }
void RedrawByRule() {
  if (RedrawWanted())
    DrawSelectedObject();
  else if (AnObjectExists)
    BuildTheObjectUndrawn();
}

void SetColours() { SetAppropriateForeAndBackColors(XGPort); }

void EraseGraphicsAndODEPanes() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->EraseGraphicsPanePlusODEPane();
}

void ActivateODEControls() {
  if (XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Select();
  ReactivateODEButtons();
}

// The View menu's own memory of the background and of the colour setting to
// return to after anaglyph. Other units keep theirs in the program-wide pair
// of the same names, which this unit neither reads nor writes.
int16_t ViewSavedBackground = 0;
bool ViewSavedWantsColorView = true;

void LeaveAnaglyphIntoRoomPosition() {
  SetPreRenderingTranslation(0, 0, 0);
  WantsAnaglyphIntoRoom = false;
}

void EnsureLights() {
  if (Source0 == nullptr) InitializeLightSources();
}

// ---- Side-by-side stereo

// The pane size from before a side-by-side mode was switched on, and the
// size the mode gave the pane. Leaving the mode while the pane still has
// that size gives the earlier size back exactly, also where the mode's size
// was capped to the screen.
struct SideBySidePane {
  bool kept = false;
  int32_t widthBefore = 0, heightBefore = 0;
  int32_t widthInMode = 0, heightInMode = 0;
};
SideBySidePane gSideBySidePane;

// Height x f and width x 2f, each at most the screen less 40 as for any
// resized window, so that both half images stay on the screen.
void EnlargePaneForSideBySide(double f) {
  const int32_t widthBefore = ScreenWidth, heightBefore = ScreenHeight;
  int32_t height = MyRound(ScreenHeight * f);
  int32_t width = MyRound(ScreenWidth * 2 * f);
  CapPaneSizeToScreen(width, height);
  ResizeGraphicsWindowTo(width, height);
  gSideBySidePane = SideBySidePane{true, widthBefore, heightBefore, ScreenWidth, ScreenHeight};
}

void SwitchSideBySideOn(bool parallel) {
  const double f = parallel ? kParallelViewFactor : kCrossEyedFactor;
  bool& flag = parallel ? WantsParallelViewStereo : WantsCrossEyedStereo;
  if (!flag) {
    if (parallel ? (TheCategory == SurfaceCategory && ImplicitSurface()) : ImplicitSurface())
      WantsAnaglyphStereo = false;
    SetScaling(CurrentScaleFactor * f);
    EnlargePaneForSideBySide(f);
    OX = static_cast<int16_t>(ScreenWidth / 2);
    OY = static_cast<int16_t>(ScreenHeight / 2);
    (parallel ? ParallelViewStereoTranslation : CrossEyedStereoTranslation) = static_cast<int16_t>(ScreenWidth / 4);
    if (parallel) ParallelStereoImageSeparationAdjustment = static_cast<int16_t>(MyRound(ScreenWidth * 0.1));
  }
  TheProjection = 1;
  flag = true;
  (parallel ? WantsCrossEyedStereo : WantsParallelViewStereo) = false;
  WantsAnaglyphStereo = false;
}

void LeaveSideBySide(bool parallel) {
  bool& flag = parallel ? WantsParallelViewStereo : WantsCrossEyedStereo;
  if (!flag) return;
  const double f = parallel ? kParallelViewFactor : kCrossEyedFactor;
  SetScaling(CurrentScaleFactor / f);
  RestorePaneSizeAfterSideBySide(f, 2 * f);
  if (TheCategory == ConformalMapCategory) {
    OX = static_cast<int16_t>(MyRound(ScreenWidth * 0.5));
    OY = static_cast<int16_t>(MyRound(ScreenHeight * 0.5));
  }
  flag = false;
  if (!WantsAnaglyphStereo) SwitchToColorViewing();
}

void LeaveAnaglyph() {
  TheBackground = TheCategory == ConformalMapCategory ? 1 : ViewSavedBackground;
  SetColours();
  EnsureLights();
  RestoreLightSpectra();
  if (ViewSavedWantsColorView) {
    WantsColorView = true;
    SwitchToColorViewing();
  }
  WantsAnaglyphStereo = false;
  WantsAnaglyphIntoRoom = false;
}

namespace {

// A view switch made with Option held draws nothing. Some objects' drawing
// sets a background and colour view of its own: a wave profile (a real
// profile on white in colour, a complex one in anaglyph on black) and the
// Hilbert cube fill (black). Such an object is built undrawn now, as a
// redraw with Option held builds it and the open of its file draws it, so
// that the menus and a save show the state the next drawing keeps.
void TakeTheObjectsOwnView() {
  const bool drawsItsOwnView = (TheCategory == WaveCategory && WaveDisplayStyle == WaveProfile) ||
                               (TheCategory == FractalCategory && TheFractal == kCmdFractalsHilbertCubeFillCurve);
  if (!AnObjectExists || !drawsItsOwnView) return;
  BuildTheObjectUndrawn();
  SetColours();
}

}  // namespace

void SwitchToMonochromeViewing() {
  const bool colourWasOn = WantsColorView;
  WantsColorView = false;
  WantsAnaglyphStereo = false;
  WantsCircularPatches = true;
  FilmStripCreated = false;
  SetGWorldOnScreenWorld();
  EnsureLights();
  RestoreLightSpectra();
  SetColours();
  if (!AnObjectExists) {
    EraseGraphicsAndODEPanes();
    return;
  }
  if (OptionButNotCommandIsPressed()) {
    TakeTheObjectsOwnView();
    return;
  }
  if (IsODECategory(TheCategory)) {
    HandleODEControlWindow();
    Current_Time = InitialTime;
    EraseGraphicsAndODEPanes();
    DrawTheOrbit();
    if (WantsCurrentValues) ActivateODEControls();
  } else if (colourWasOn) {
    DrawSelectedObject();
  }
}

// ---- Display styles

void ImplicitRayTrace() {
  ImplicitSurfaceRenderStyle = 3;
  if (WantsAnaglyphIntoRoom) LeaveAnaglyphIntoRoomPosition();
  if (TheBackground == 0) WantsColorView = true;
  SetColours();
  RayTraceImplicitSurface();
}

void WireframeDisplay() {
  FurtherTriangulationWanted = false;
  DisplayStyle = 2;
  if (TheCategory == PolyhedraCategory || !ImplicitSurface()) {
    LeaveTheGridPointCloud();
    if (RedrawWanted()) {
      DrawSelectedObject();
      if (TheCategory != PolyhedraCategory) CopyScreenToUpdateBits();
    }
  } else {
    ImplicitRayTrace();
  }
}

void PatchDisplay() {
  DisplayStyle = 1;
  if (TheCategory == PolyhedraCategory || !ImplicitSurface()) {
    LeaveTheGridPointCloud();
    WantsToIntersectCubeAndPlane = false;
    WantsBorromeanLink = false;
    WantsToSeeTruncatedInsidePolyhedron = false;
    WantsProjection2Sphere = false;
    DrawOrder = 1;
    RedrawByRule();
  } else {
    ImplicitRayTrace();
  }
}

void PointCloudDisplay() {
  if (!ImplicitSurface()) {
    if (XGPort != nullptr) XGPort->XSetPenSize(static_cast<int16_t>(DotSize), static_cast<int16_t>(DotSize));
    PreviousDisplayStyle = DisplayStyle;
    DisplayStyle = 3;
    WantsGridPointCloudRendering = true;
    MySurfaceIsValid = false;
    AnimationInProgress = false;
    DrawSurface();
    return;
  }
  LeaveAnaglyphIntoRoomPosition();
  if (TheBackground == 0) WantsColorView = true;
  SetColours();
  if (MySurfaceIsValid && ImplicitCloudIsThePicture()) {
    // The implicit cloud already built is shown again; a grid cloud would
    // come from a grid this surface does not have.
    RenderThePointCloud();
  } else {
    ImplicitSurfaceRenderStyle = 2;
    DrawSelectedObject();
  }
  CopyScreenToFirstOffscreenWorld();
}

void BlackAndWhite() {
  if (ViewSavedBackground == 0) SwitchTheBackgroundTo(0, false);
  const bool colourWasOn = WantsColorView;
  SwitchToMonochromeViewing();
  if (WantsTwoSidedColoring) {
    WantsTwoSidedColoring = false;
    SurfaceColorationOption = 4;
    SetLightSourceDefaults();
    // The monochrome redraw drew with the two sides' lights (a tube sets
    // them at each drawing): the picture is drawn again with the lights the
    // view now holds, as an open of its file draws it.
    if (colourWasOn && AnObjectExists && !OptionButNotCommandIsPressed() && !IsODECategory(TheCategory) &&
        TheCategory != PolyhedraCategory)
      DrawSelectedObject();
  }
  if (TheCategory == PolyhedraCategory && AnObjectExists) DrawTheObject();
}

// ---- Stereo modes

void MonocularVision() {
  ClearGraphicsScreen();
  AnaglyphWasLast = false;
  if (WantsAnaglyphStereo || WantsAnaglyphIntoRoom || WantsCrossEyedStereo || WantsParallelViewStereo) {
    SetPreRenderingTranslation(0, 0, 0);
    LeaveSideBySide(false);
    LeaveSideBySide(true);
    if (WantsAnaglyphStereo || WantsAnaglyphIntoRoom) LeaveAnaglyph();
    if (TheOriginalCategory == SpaceCurveCategory && WantsTubeDisplay) {
      WantsTwoSidedColoring = true;
      SwitchToTwoSidedViewing();
    }
  }
  WantsAnaglyphStereo = WantsAnaglyphIntoRoom = WantsCrossEyedStereo = WantsParallelViewStereo = false;
  WantsToSeeTruncatedInsidePolyhedron = false;
  WantsColorView = true;
  if (DisplayStyle == 1) WantsToSeeRelationToCube = false;
  SetColours();
  DrawSelectedObject();
}

// Anaglyph viewing, the object in the screen's plane or into the room, with
// the colouring and lights of the anaglyph; nothing drawn.
void AnaglyphViewing(bool intoRoom) {
  AnaglyphWasLast = true;
  const bool anaglyphWasOn = WantsAnaglyphStereo;
  if (!anaglyphWasOn) {
    LeaveSideBySide(false);
    LeaveSideBySide(true);
  }
  if (intoRoom) {
    SetPreRenderingTranslation(0, 0, 2.5);
    WantsToIntersectCubeAndPlane = false;
    WantsAnaglyphIntoRoom = true;
  } else {
    LeaveAnaglyphIntoRoomPosition();
  }
  if (!anaglyphWasOn) {
    EnsureLights();
    SaveLightSpectra();
    SurfaceColorationOption = 20;
    ViewSavedWantsColorView = WantsColorView;
    SwitchToAnaglyphStereoViewing();
  }
}

void AnaglyphVision(bool intoRoom) {
  ClearGraphicsScreen();
  AnaglyphViewing(intoRoom);
  DrawSelectedObject();
}

void SideBySideVision(bool parallel) {
  AnaglyphWasLast = false;
  if (!parallel) SetPreRenderingTranslation(0, 0, 0);
  if (parallel ? WantsParallelViewStereo : WantsCrossEyedStereo) return;
  if (WantsAnaglyphStereo) {
    SurfaceColorationOption = 4;
    WantsColorView = true;
    FilmStripCreated = false;
    SetGWorldOnScreenWorld();
    TheBackground = ViewSavedBackground;
    SetColours();
    SetLightSourceDefaults();
    WantsAnaglyphStereo = false;
    ClearGraphicsScreen();
  }
  LeaveSideBySide(!parallel);
  SwitchSideBySideOn(parallel);
  if (parallel && TheCategory == PolyhedraCategory)
    DrawTheObject();
  else
    DrawSelectedObject();
}

// ---- Custom background

void ChooseCustomBackground() {
  HSLColor hsl;
  hsl.Hue = Intensity2SmallFract(CustomBackgroundHue);
  hsl.Saturation = Intensity2SmallFract(CustomBackgroundSaturation);
  hsl.Lightness = Intensity2SmallFract(CustomBackgroundBrightness);
  RGBColor start;
  XHSLToRGB(hsl, start);
  RGBColor chosen = start;
  const bool confirmed = XGetColor("Set Custom Background", start, chosen);
  // The colour confirmed as offered keeps the stored one, which the way back
  // from the chooser's 16-bit channels would move.
  if (confirmed && !(chosen == start)) {
    HSLColor back;
    XRGBToHSL(chosen, back);
    CustomBackgroundHue = SmallFract2Intensity(back.Hue);
    CustomBackgroundSaturation = SmallFract2Intensity(back.Saturation);
    CustomBackgroundBrightness = SmallFract2Intensity(back.Lightness);
  }
  if (confirmed) TheBackground = 3;
  CustomBackgroundRGB = confirmed ? chosen : start;
  if (TheSurface == ImportedSurface) {
    // The imported grid's state as right after reading it (a surface of
    // formulas, whose filled grid is an array too, keeps its grid spacing).
    ResolutionFactor = 3;
    Nominal_UResolution = (UResolution - 1) / 3;
    Nominal_VResolution = (VResolution - 1) / 3;
    AnObjectExists = true;
    MySurfaceIsValid = true;
    if (FileVersion < 3) UseOrientation = false;
  }
}

}  // namespace

void RestorePaneSizeAfterSideBySide(long double heightDivisor, long double widthDivisor) {
  int32_t width = 0, height = 0;
  if (gSideBySidePane.kept && ScreenWidth == gSideBySidePane.widthInMode && ScreenHeight == gSideBySidePane.heightInMode) {
    width = gSideBySidePane.widthBefore;
    height = gSideBySidePane.heightBefore;
  } else {
    // The pane was resized while in the mode: its size out of the mode,
    // capped to the screen as any resized window is (a tall pane in the
    // mode would otherwise give a window taller than the screen).
    height = MyRound(static_cast<double>(ScreenHeight / heightDivisor));
    width = MyRound(static_cast<double>(ScreenWidth / widthDivisor));
    CapPaneSizeToScreen(width, height);
  }
  gSideBySidePane.kept = false;
  ResizeGraphicsWindowTo(width, height);
}

void EndSideBySideStereo() {
  for (const bool parallel : {false, true}) {
    bool& flag = parallel ? WantsParallelViewStereo : WantsCrossEyedStereo;
    if (!flag) continue;
    const double f = parallel ? kParallelViewFactor : kCrossEyedFactor;
    SetScaling(CurrentScaleFactor / f);
    RestorePaneSizeAfterSideBySide(f, 2 * f);
    OX = static_cast<int16_t>(ScreenWidth / 2);
    OY = static_cast<int16_t>(ScreenHeight / 2);
    flag = false;
  }
}

void SwitchTheBackgroundTo(int16_t NewBackground, bool WantsDrawing) {
  if (TheBackground == NewBackground && NewBackground != 3) return;
  if (NewBackground == 3)
    ChooseCustomBackground();
  else
    TheBackground = NewBackground;
  SetColours();
  if (!AnObjectExists) {
    ClearGraphicsScreen();
    return;
  }
  if (OptionButNotCommandIsPressed()) {
    TakeTheObjectsOwnView();
    return;
  }
  if (IsODECategory(TheCategory)) {
    HandleODEControlWindow();
    EraseGraphicsAndODEPanes();
    if (WantsDrawing) DrawTheOrbit();
    if (WantsCurrentValues) ActivateODEControls();
  } else if (TheCategory == ConformalMapCategory) {
    PreImageHasBeenDrawn = false;
    DrawSelectedObject();
  } else if (TheCategory == WaveCategory) {
    if (WantsDrawing) DrawSelectedObject();
  } else if (WantsDrawing) {
    if (ImplicitCloudIsThePicture()) {
      RenderThePointCloud();
      CopyScreenToUpdateBits();
    } else {
      DrawSelectedObject();
    }
  }
}

void SwitchToTwoSidedViewing() {
  EnsureLights();
  if (WantsTubeDisplay) {
    SurfaceColorationOption = 2;
    Source0->SetSpectrum(0.5, 0.5, 0.5);
    Source1->SetSpectrum(1, 0, 0);
    Source2->SetSpectrum(0, 1, 0);
    Source3->SetSpectrum(0, 0, 1);
    AmbientSource->SetSpectrum(0.5, 0.5, 0.5);
    SpecularRatio = 0.25;
    SpecularExponent = 35;
  } else {
    SurfaceColorationOption = 12;
    UseOrientation = true;
    TheOrientation = -1;
    Source0->SetSpectrum(0.3, 0.3, 0.3);
    Source1->SetSpectrum(1, 1, 0.25);
    Source2->SetSpectrum(0.5, 0.5, 0.5);
    Source3->SetSpectrum(0.25, 0.25, 1);
    AmbientSource->SetSpectrum(0.1, 0.1, 0.1);
    Source3->SetDirection(-0.7071, 0, -0.7071);
    SpecularRatio = 0.3;
    SpecularExponent = 25;
    TheLightSourceOption = 50;
    SwitchTheBackgroundTo(1, false);
  }
  // The Specularity item checked is the one of the highlight the two-sided
  // lights set, as after the open of a file holding it: a highlight typed
  // or chosen before is given up by every drawing of the tube.
  CheckTheSpecularityItemOfTheHighlight();
}

void SwitchToColorViewing() {
  SurfaceColorationOption = 4;
  const bool redrawDue = !WantsColorView && !WantsAnaglyphStereo;
  if (WantsTwoSidedColoring) {
    WantsTwoSidedColoring = false;
    SurfaceColorationOption = 4;
    SetLightSourceDefaults();
  }
  WantsColorView = true;
  FilmStripCreated = false;
  WantsAnaglyphStereo = false;
  SetGWorldOnScreenWorld();
  ViewSavedBackground = TheBackground;
  SetColours();
  if (!AnObjectExists) return;
  if (OptionButNotCommandIsPressed()) {
    TakeTheObjectsOwnView();
    return;
  }
  if (IsODECategory(TheCategory)) {
    HandleODEControlWindow();
    Current_Time = InitialTime;
    EraseGraphicsAndODEPanes();
    if (WantsCurrentValues) ActivateODEControls();
  } else if (TheCategory == SurfaceCategory) {
    if (TheSurface == LinkedClifford_HopfTori) {
      SurfaceColorationOption = 5;
      WantsGridLines = true;
    }
    if (WantsTwoSidedColoring)
      SwitchToTwoSidedViewing();
    else if (redrawDue)
      DrawSelectedObject();
  } else if (TheCategory != ConformalMapCategory) {
    if (redrawDue) DrawSelectedObject();
  }
}

namespace {

// What a View item sets of the user's choices becomes the user's, for the
// next object too.
void RecordTheUsersView(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    // A background item records the background alone: the colour view shown
    // may be one the object chose for itself (a curve in its own anaglyph).
    // On an object that draws on a background of its own (Kepler Orbits on
    // black) the item changes that object's picture only: the next object
    // takes the user's background as before.
    case kCmdViewWhiteBackground:
    case kCmdViewBlackBackground:
    case kCmdViewCustomBackground:
      if (!TheObjectShownSetsItsOwn(UsersValue::Background)) RecordUsersChoice(UsersValue::Background);
      break;
    case kCmdViewBlackAndWhite:
    case kCmdViewColor: RecordUsersChoice(UsersValue::ColorView); break;
    case kCmdViewWireframeDisplay:
    case kCmdViewPatchDisplay:
    case kCmdViewPointCloudDisplay:
      if (ImplicitSurface()) RecordUsersChoice(UsersValue::ImplicitRenderStyle);
      if (TheCategory == PolyhedraCategory) RecordUsersChoice(UsersValue::PolyhedronDisplayStyle);
      break;
    case kCmdViewAnaglyphStereoVision:
    case kCmdViewAnaglyphObjectIntoRoom:
    case kCmdViewMonocularVision:
    case kCmdViewCrossEyedStereoVision:
    case kCmdViewParallelViewStereoVision: RecordUsersChoice(UsersValue::Anaglyph, theItemCmdID); break;
    case kCmdViewShowAxes: RecordUsersChoice(UsersValue::Axes); break;
    default: break;
  }
}

}  // namespace

void DoViewMenu2(int32_t theItemCmdID, const Str255&) {
  if (TheSurfaceKind == kImplicitKind) {
    if (!MySurfaceIsValid) {
      InitialDataForGeodesicsExist = false;
      MouseChosenTangent = vector{0, 0, 0};
    }
    if (!TabIsPressed()) WantsCircularPatches = true;
  }
  switch (theItemCmdID) {
    case kCmdViewShowAxes:
      VisibleAxes = !VisibleAxes;
      FilmStripCreated = false;
      MandelbrotSetIsSaved = false;
      PreImageHasBeenDrawn = false;
      RedrawByRule();
      break;
    case kCmdViewPerspectiveProjection:
    case kCmdViewOrthographicProjection:
      TheProjection = theItemCmdID == kCmdViewPerspectiveProjection ? 1 : 2;
      RedrawByRule();
      break;
    case kCmdViewStandardOrientation:
      UseOrientation = true;
      TheOrientation = -1;
      if (DisplayStyle == 1 || DisplayStyle == 3) RedrawByRule();
      break;
    case kCmdViewReverseOrientation:
      UseOrientation = true;
      TheOrientation = 1;
      if (DisplayStyle == 1) RedrawByRule();
      break;
    case kCmdViewNoOrientation:
      UseOrientation = false;
      if (DisplayStyle == 1) RedrawByRule();
      break;
    case kCmdViewWireframeDisplay: WireframeDisplay(); break;
    case kCmdViewPatchDisplay: PatchDisplay(); break;
    case kCmdViewPointCloudDisplay: PointCloudDisplay(); break;
    case kCmdViewWhiteBackground:
      SwitchTheBackgroundTo(0, true);
      ViewSavedBackground = 0;
      break;
    case kCmdViewBlackBackground:
      SwitchTheBackgroundTo(1, true);
      ViewSavedBackground = 1;
      break;
    case kCmdViewCustomBackground: SwitchTheBackgroundTo(3, true); break;
    case kCmdViewBlackAndWhite: {
      // The white the item gives where the user chose no black is the
      // user's background too (an equation's black is its category's).
      const int16_t background = TheBackground;
      BlackAndWhite();
      if (TheBackground != background) RecordUsersChoice(UsersValue::Background);
      break;
    }
    case kCmdViewColor:
      if (!WantsColorView) SwitchToColorViewing();
      if (TheCategory == PolyhedraCategory && AnObjectExists) DrawTheObject();
      break;
    case kCmdViewDistinguishSidesByColor:
      if (TheCategory == PolyhedraCategory) {
        WantsPolyhedraFacePaint = !WantsPolyhedraFacePaint;
        if (RedrawWanted()) DrawTheObject();
      } else {
        WantsTwoSidedColoring = !WantsTwoSidedColoring;
        if (WantsTwoSidedColoring) {
          // The black the sides' colours are shown on is the user's
          // background, for the next objects too.
          const int16_t background = TheBackground;
          SwitchToTwoSidedViewing();
          if (TheBackground != background) RecordUsersChoice(UsersValue::Background);
        } else {
          SurfaceColorationOption = 4;
          SetLightSourceDefaults();
        }
        RedrawByRule();
      }
      break;
    case kCmdViewMonocularVision: MonocularVision(); break;
    case kCmdViewAnaglyphStereoVision: AnaglyphVision(false); break;
    case kCmdViewAnaglyphObjectIntoRoom: AnaglyphVision(true); break;
    case kCmdViewCrossEyedStereoVision: SideBySideVision(false); break;
    case kCmdViewParallelViewStereoVision: SideBySideVision(true); break;
    case kCmdViewUsePhongShading:
    case kCmdViewUseFlatShading:
      WantsRefinedPhongShading = theItemCmdID == kCmdViewUsePhongShading;
      if ((TheCategory == SurfaceCategory && TheSurfaceType != TubeType) || TheCategory == PolyhedraCategory)
        DrawSelectedObject();
      break;
    case kCmdViewShowTicksOnAxes:
      WantsTickMarks = !WantsTickMarks;
      RedrawByRule();
      break;
    case kCmdViewShowSurfaceNormals:
      WantsToSeeSurfaceNormals = !WantsToSeeSurfaceNormals;
      RedrawByRule();
      break;
    default: break;
  }
  RecordTheUsersView(theItemCmdID);
  if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
}

void ForgetTheViewMenusMemory() {
  ViewSavedBackground = 0;
  ViewSavedWantsColorView = true;
}

void KeepTheUsersAnaglyphsColouring() {
  if (TheOriginalCategory == SurfaceCategory || !WantsAnaglyphStereo || !UsersChoices.Anaglyph) return;
  SurfaceColorationOption = StereoSurfaceColorationOption;
  SetLightSourceAmbient(0.25);
}

void GiveTheUsersAnaglyph() {
  if (!UsersChoices.Anaglyph) return;
  AnaglyphViewing(UsersChoices.AnaglyphIntoRoom);
  // The object chosen starts from the standard position, and remembers no
  // anaglyph outside the surfaces.
  AnaglyphWasLast = false;
  SetPreRenderingTranslation(0.0, 0.0, 0.0);
  SurfaceColorationOption = StereoSurfaceColorationOption;
  SetLightSourceAmbient(0.25);
}
