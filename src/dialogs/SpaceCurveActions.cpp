// The Action commands of the Space Curves category: the curve shown as a
// curve, tube, pair of strips or tangent developable; braids and the closed
// examples stepped; satellites and symmetry elements; frames, projections and
// the moving decorations; the curve used as hodograph or angular velocity.
//
// The decorations themselves are drawn by ShowMovingSpaceCurveDecoration;
// the handler sets TheSpaceCurveDeco and starts them, directly or (after
// "Click to run next Animation as Movie") as a recorded movie.
#include <algorithm>
#include <cmath>

#include "dialogs/ActionCategories.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/AnimateMenu.h"
#include "shell/CategoryPredicates.h"
#include "shell/DottedShapes.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "shell/ViewMenu.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// Gate for the commands that need a parametric curve: with no object, or a curve of another type,
// those that test it return or skip their drawing without a message.
bool AParametricCurveExists() { return AnObjectExists && TheSpaceCurveType == ParametricSpaceCurveType; }

// Changes flags only and draws nothing, so a caller has to rebuild or redraw the curve itself.
// WantsStripDisplay and DisplayStyle keep their values, and TheCategory is touched only if a tube
// or developable was on.
void BackToCurveDisplay() {
  if (WantsTangentDevelopableDisplay || WantsTubeDisplay) {
    WantsTangentDevelopableDisplay = false;
    WantsTubeDisplay = false;
    TheCategory = SpaceCurveCategory;
  }
}

// Showing the elements stored the dot size in SavedDotSize. The test keeps an old SavedDotSize
// from replacing the current dot size when no elements are shown.
void DropSymmetryElements() {
  if (WantsSymmetryElements) {
    WantsSymmetryElements = false;
    DotSize = SavedDotSize;
  }
}

// Runs steps with the drawing delay at 0 and then puts the old delay back, so that recomputing a
// curve or its frames is not slowed by the user's setting. The steps must return normally for the
// delay to come back.
template <typename Steps>
void WithZeroDelay(Steps steps) {
  const int32_t delay = DrawingMicrosecondDelay;
  DrawingMicrosecondDelay = 0;
  steps();
  DrawingMicrosecondDelay = delay;
}

// Starts decoration d: as a movie right after "Click to run next Animation as
// Movie", else directly. True on the direct path.
bool ShowDecoration(int16_t d, bool reset) {
  TheSpaceCurveDeco = d;
  // The count is 1 only during the command that follows the movie command. On this path reset is
  // ignored and TheSpaceCurveDeco stays d; the next Action command sets it to 0.
  if (GCount4ActionMorph == 1) {
    DoAnimateMenu2(kCmdAnimatePlayDemoAsMovie);
    return false;
  }
  ShowMovingSpaceCurveDecoration(d, 0);
  if (reset) TheSpaceCurveDeco = 0;
  return true;
}

void MaybeOpenTheAngularVelocityDocument() {
  // Tested before the increment, so the document opens at counts 0, 15, 30 and so on, and not at 1
  // to 14.
  if (TellUserCount2 % 15 == 0) DisplayATOInPDFVersion("From Angular Velocity To Rotational Motion.pdf");
  ++TellUserCount2;
}

// Clears the three surface-like displays together and invalidates both caches, so the redraw
// cannot reuse points of the tube, strips or developable shown before.
void ShowAsCurve(bool thin) {
  WantsThinDrawing = thin;
  TheCategory = SpaceCurveCategory;
  WantsTubeDisplay = WantsStripDisplay = WantsTangentDevelopableDisplay = false;
  MySurfaceIsValid = MyCurveIsValid = false;
  DrawSelectedObject();
}

// The flag is the caller's global, passed by reference and toggled here. Switching on also returns
// to the plain curve display; switching off changes nothing but the flag before the curve is
// created again.
void ShowDottedReference(bool& flag) {
  flag = !flag;
  if (flag) {
    TheCategory = SpaceCurveCategory;
    WantsTubeDisplay = WantsStripDisplay = false;
    // ShowTangentDevelopable forces the wireframe style, so leaving it sets the style to 1. This
    // must read the flag before the next line clears it.
    if (WantsTangentDevelopableDisplay) DisplayStyle = 1;
    WantsTangentDevelopableDisplay = false;
    MySurfaceIsValid = false;
    WantsThinDrawing = false;
  }
  if (AnObjectExists) CreateSpaceCurve();
}

// Strips are a variant of the tube: both set WantsTubeDisplay, and WantsStripDisplay tells them
// apart. Asking for strips that are already shown does nothing, while asking again for a tube
// resets its resolution and redraws it.
void ShowAsTubeOrStrips(bool strips) {
  if (strips && WantsStripDisplay && WantsTubeDisplay) return;
  if (!AParametricCurveExists()) return;
  if (WantsTangentDevelopableDisplay) DisplayStyle = 1;
  WantsTangentDevelopableDisplay = false;
  DropSymmetryElements();
  WantsTubeDisplay = true;
  WantsToSeeTorus = WantsToSeeGenusTwoSurface = false;
  WantsStripDisplay = strips;
  // The pair of strips is made as two tiles, starting with tile 1; a tube is a single tile and
  // leaves CurrentTile alone.
  NumberOfTiles = strips ? 2 : 1;
  if (strips) CurrentTile = 1;
  if (WantsTwoSidedColoring) SwitchToTwoSidedViewing();
  TheCategory = SurfaceCategory;
  MySurfaceIsValid = false;
  Nominal_UResolution = 4;
  // This knot gets 6 instead of 4 as its nominal U resolution and hides its U grid lines.
  // OmitUGridLines then lasts while the tube is shown; the first Action command after the tube
  // display has ended clears it.
  if (TheSpaceCurve == Genus2Knot) {
    Nominal_UResolution = 6;
    OmitUGridLines = true;
  }
  Nominal_VResolution = 12;
  ResolutionFactor = 1;
  SetUAndVResolutions();
  PrepareToDrawTube();
  DrawSelectedObject();
}

// The developable takes the same route as the tube: surface category, nominal resolutions,
// PrepareToDrawTube, then the redraw. It differs in its 18 x 12 resolution and its wireframe
// style.
void ShowTangentDevelopable() {
  WantsToSeeTorus = WantsToSeeGenusTwoSurface = WantsTubeDisplay = WantsStripDisplay = WantsSatelliteKnot = false;
  DropSymmetryElements();
  WantsTangentDevelopableDisplay = true;
  if (!AParametricCurveExists()) return;
  DisplayStyle = WireframeStyle;
  TheCategory = SurfaceCategory;
  MySurfaceIsValid = false;
  Nominal_UResolution = 18;
  Nominal_VResolution = 12;
  SetUAndVResolutions();
  PrepareToDrawTube();
  DrawSelectedObject();
}

// The decoration runs on the curve's own parameter. Arclength parametrization is switched off, the
// curve sampled anew for the demonstration, and afterwards the setting is restored and the curve
// sampled once more.
void ShowFrameDecoration() {
  if (!AParametricCurveExists()) return;
  const bool byArclength = WantsParametrizationByArclength;
  WantsParametrizationByArclength = false;
  AdaptScalesToSpecialCases();
  if (byArclength) {
    MyCurveIsValid = false;
    WithZeroDelay([] { PrepareToDrawSpaceCurve(); });
  }
  // The flags are tested here as well as in BackToCurveDisplay because the curve needs creating
  // again only if a surface was really on the screen.
  if (WantsTubeDisplay || WantsTangentDevelopableDisplay) {
    BackToCurveDisplay();
    CreateSpaceCurve();
  }
  ShowDecoration(1, true);
  WantsParametrizationByArclength = byArclength;
  if (byArclength) {
    MyCurveIsValid = false;
    PrepareToDrawSpaceCurve();
  }
}

void ShowOsculatingCirclesAndEvolute() {
  TheCategory = SpaceCurveCategory;
  WantsTubeDisplay = WantsTangentDevelopableDisplay = false;
  const int16_t frame = FrameType;
  // The circles are drawn with frame type 10, the one the Frenet frame command selects, whatever
  // frame the user has chosen.
  FrameType = 10;
  TheSpaceCurveDeco = 5;
  // When a parallel frame is in place, its arrays have to be replaced by Frenet data first. The
  // four curves of the first test use their own frame builder, the curve on the torus the general
  // normal fields.
  if (WantsAndHasParallelFrame) {
    if (TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstantTorsion ||
        TheSpaceCurve == UserCurvatureAndTorsionSpaceCurve || TheSpaceCurve == ConstCurvatureBrannic)
      CreatePointAndFrameArrayOfFrenetCurve();
    else if (TheSpaceCurve == ConstCurvatureOnTorus)
      CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
  }
  ShowDecoration(5, false);
  // The Brannic curve stays on type 10. For the others the old type returns, and if that is 20 the
  // normal fields are rebuilt, since the arrays may still hold the Frenet frame.
  if (TheSpaceCurve != ConstCurvatureBrannic) FrameType = frame;
  if (FrameType == 20) CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
}

void ShowSphericalLemniscateConstruction() {
  if (GCount4ActionMorph == 1) {
    DoAnimateMenu2(kCmdAnimatePlayDemoAsMovie);
    return;
  }
  TheSpaceCurveDeco = 0;
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  // The dotted sphere and the whole curve are drawn once and copied to the second offscreen world.
  // Each step of the loop starts by copying that picture back, so only the growing arc and its
  // construction are drawn anew.
  CreateAndStoreDottedSphere(MyRound(GG));
  DrawStoredSurface2(MyRound(GG));
  SavedDotSize = DotSize;
  DotSize = WantsThinDrawing ? 1 : -1;
  FastDrawMySpaceCurve(MySpaceCurve, TResolution);
  DotSize = SavedDotSize;
  FlushGraphicsWindowBuffer();
  CopyScreenToSecondOffscreenWorld();
  for (int32_t i = 2; i <= TResolution; ++i) {
    ClearGraphicsScreen();
    CopySecondOffscreenWorldToScreen();
    // The arc reached so far is drawn one dot size larger than the saved one, so that it stands
    // out from the whole curve; with a saved size of 2 it uses 3. The size is restored before the
    // construction is drawn.
    DotSize = SavedDotSize + 1;
    FastDrawMySpaceCurve(MySpaceCurve, i);
    DotSize = SavedDotSize;
    if (!DeleteIsPressed() && !AnimationInProgress)
      RightBottomMessage(280, "Press DELETE to omit Tangent Construction");
    DrawSphericalLemniscateConstruction(i);
    IfSpaceBarIsPressedThenFreezeAction();
    // Tested after the step is drawn, so an abort leaves the last step's picture on the screen.
    if (UserWantsAbort()) break;
  }
}

// The common frame of the angular-velocity constructions around their own steps.
// The dots of the construction's sphere leave their last colatitude in
// Colatitude: the rotation axis is given back as it was, as the curve's own
// drawing leaves it, so that a file saved afterwards opens and saves alike.
template <typename Steps>
void WithAngularVelocityFrame(Steps steps) {
  const double savedGG = GG;
  const double savedColatitude = Colatitude;
  const int32_t savedResolution = TResolution;
  // GG serves as the sphere's radius, so a value outside 500..6000 is replaced for the
  // construction: 300 becomes 1500 with dot size 2, or 2500 with dot size 1. The limits themselves
  // are kept.
  if (GG < 500 || GG > 6000) GG = DotSize > 1 ? 1500 : 2500;
  if (TheSpaceCurve != Genus2Knot && TheSpaceCurve != Spherical_Ellipse)
    TResolution = std::min<int32_t>(3 * TResolution, 3072);
  BackToCurveDisplay();
  DropSymmetryElements();
  MyCurveIsValid = false;
  steps();
  GG = savedGG;
  Colatitude = savedColatitude;
  TResolution = savedResolution;
  // The stored points belong to the temporary resolution, so the curve is invalidated and prepared
  // again, after the old values are back.
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
}

// Unlike the two constructions below, this one keeps GG and TResolution. A tube or developable is
// first turned back into a freshly created curve, and the antiderivative is made after that.
void UseCurveAsHodograph() {
  TheSpaceCurveDeco = 10;
  if (WantsTubeDisplay || WantsTangentDevelopableDisplay) {
    BackToCurveDisplay();
    DropSymmetryElements();
    MyCurveIsValid = false;
    CreateSpaceCurve();
  }
  CreateAntiderivativeOfCurve();
  if (ShowDecoration(10, false)) MaybeOpenTheAngularVelocityDocument();
}

void UseCurveAsAngularVelocity() {
  WithAngularVelocityFrame([] {
    TheSpaceCurveDeco = 11;
    AdaptScalesToSpecialCases();
    PrepareToDrawSpaceCurve();
    // The order matters: the wrapper has already adjusted GG, so the sphere gets the adjusted
    // radius, and the rotating frame is made after the curve has been prepared.
    CreateAndStoreDottedSphere(MyRound(GG));
    CreateRotatingFrame();
    if (ShowDecoration(11, true)) MaybeOpenTheAngularVelocityDocument();
  });
}

void DoPoinsotConstruction() {
  WithAngularVelocityFrame([] {
    TheSpaceCurveDeco = 12;
    AdaptScalesToSpecialCases();
    PrepareToDrawSpaceCurve();
    CreateAndStoreDottedSphere(MyRound(GG));
    if (TheSpaceCurve == SolidBody) CreatePolhodesOnSphere(MyRound(GG));
    // The movie path first calls the decoration with second argument 1 and then starts the
    // recording, all while the adjusted GG and resolution are in force. Afterwards the dot size
    // drops by one but not below 1: 3 becomes 2, and 1 stays 1.
    if (GCount4ActionMorph == 1) {
      ShowMovingSpaceCurveDecoration(12, 1);
      DoAnimateMenu2(kCmdAnimatePlayDemoAsMovie);
      DotSize = std::max<int32_t>(1, DotSize - 1);
      if (XGPort != nullptr) XGPort->XSetPenSize(static_cast<int16_t>(DotSize), static_cast<int16_t>(DotSize));
    } else {
      ShowMovingSpaceCurveDecoration(12, 0);
      TheSpaceCurveDeco = 0;
      MaybeOpenTheAngularVelocityDocument();
    }
  });
}

void ShowFrenetIntegration() {
  GGCopy = GG;
  // The demonstration always uses a sphere of radius 500; the user's GG waits in GGCopy.
  GG = 500;
  const int32_t savedResolution = TResolution;
  const int16_t savedFrame = FrameType;
  const bool byArclength = WantsParametrizationByArclength;
  BackToCurveDisplay();
  DropSymmetryElements();
  MyCurveIsValid = false;
  // These three curves get their integrated torsion field directly. Any other curve is prepared
  // again with frame type 20 and without arclength parametrization, before the curvature array in
  // the parallel frame is made.
  if (TheSpaceCurve == ConstantCurvature || TheSpaceCurve == ConstantTorsion ||
      TheSpaceCurve == UserCurvatureAndTorsionSpaceCurve) {
    GetIntegratedTorsionField();
  } else {
    FrameType = 20;
    WantsParametrizationByArclength = false;
    PrepareToDrawSpaceCurve();
  }
  TheSavedSpaceCurve = TheSpaceCurve;
  const SpaceCurveType savedType = TheSpaceCurveType;
  TheSpaceCurveType = ParametricSpaceCurveType;
  TheSpaceCurveDeco = 13;
  CreateAndStoreDottedSphere(MyRound(GG));
  AdaptScalesToSpecialCases();
  CreateCurvatureArrayInParallelFrame();
  if (GCount4ActionMorph == 1) {
    ShowMovingSpaceCurveDecoration(13, 1);
    DoAnimateMenu2(kCmdAnimatePlayDemoAsMovie);
    return;
  }
  ShowMovingSpaceCurveDecoration(13, 0);
  TheSpaceCurveDeco = 0;
  // The curve is marked invalid and the old type, resolution, GG, parametrization and frame are
  // put back first, so that the final preparation samples the curve with the user's settings.
  MyCurveIsValid = false;
  TheSpaceCurveType = savedType;
  TResolution = savedResolution;
  GG = GGCopy;
  WantsParametrizationByArclength = byArclength;
  TheSavedSpaceCurve = 0;
  FrameType = savedFrame;
  PrepareToDrawSpaceCurve();
}

}  // namespace

void SetDefaultsForChosenSurface(int16_t surfaceNr, bool symmetryChoice) {
  struct Row {
    double scaling, tMax, aa, bb, cc, ee, ddMargin;
  };
  // Reflection-symmetric rows first, then the rotation-symmetric ones; a
  // margin of 0 leaves DD as it is.
  static constexpr Row kReflection[3] = {
      {0.7, 60, 2, 1.5, 1.5, 0, 0.02}, {0.6, 60, 0, 4.12, 2.5, 0, 0.05}, {0.5, 60, 1.5, 1.5, 1.5, 0, 0.05}};
  static constexpr Row kRotation[3] = {
      {0.7, 50, 2.071, 1.5, 1.5, 0.15, 0}, {0.6, 60, 0, 4.12, 2.5, 0.4, 0}, {0.5, 20, 1.5, 1.5, 1.5, 0.2, 0}};
  // Any number outside 1..3 leaves all parameters as they are and keeps the table index within
  // bounds.
  if (surfaceNr < 1 || surfaceNr > 3) return;
  const Row& r = symmetryChoice ? kReflection[surfaceNr - 1] : kRotation[surfaceNr - 1];
  SetScaling(r.scaling);
  TMax = r.tMax;
  AA = r.aa;
  BB = r.bb;
  CC = r.cc;
  EE = r.ee;
  // Needs the new BB and CC, so it follows their assignment. For the second reflection row, 2.5 /
  // 4.12² is about 0.147 and 4.12 / 2.5² about 0.659; the larger plus 0.05 gives DD of about
  // 0.709.
  if (r.ddMargin != 0) DD = std::max(std::fabs(CC) / (BB * BB), std::fabs(BB) / (CC * CC)) + r.ddMargin;
}

void DoSpaceCurveActionMenuItems(int32_t theItemCmdID) {
  TheSpaceCurveDeco = 0;
  // The count is lowered once at the end of this same call, so 2 becomes 1 here. The next command
  // sees 1 and records its animation, and its own end lowers the count to 0.
  if (theItemCmdID == kCmdActionClickToRunNextAnimationAsMovie) GCount4ActionMorph = 2;
  const bool lemniscate = TheSpaceCurve == Spherical_Lemniscate;
  const double lemniscateGG = GG;
  // Runs before the switch, so without a tube the grid line command starts from false and turns
  // the omission on.
  if (!WantsTubeDisplay) OmitUGridLines = false;

  switch (theItemCmdID) {
    case kCmdActionSlowMotionDrawing:
      WantsSlowMotionRendering = !WantsSlowMotionRendering;
      break;
    case kCmdActionEmphasizeIntersectionPiece:
      EmphasizeIntersection = !EmphasizeIntersection;
      DrawSelectedObject();
      break;
    case kCmdActionDrawWithIntersectingSurfacesDotted:
      DrawWithIntersectingSurfaces = !DrawWithIntersectingSurfaces;
      MySurfaceIsValid = false;
      DrawSelectedObject();
      break;
    case kCmdActionShowAsCurve:
    case kCmdActionShowAsThinCurve:
    case kCmdActionShowAsThickCurve:
      ShowAsCurve(theItemCmdID != kCmdActionShowAsThickCurve);
      break;
    case kCmdActionShowNextBraid:
      // Steps through 1..259 and wraps: 5 gives 6, and 259 gives 1.
      GG = (MyRound(GG) % 259) + 1;
      MyCurveIsValid = false;
      DoCreateItem();
      break;
    case kCmdActionShowPreviousBraid:
      // Adding 257 before the remainder steps back without going negative: 5 gives 4, and 1 gives
      // 259.
      GG = ((MyRound(GG) + 257) % 259) + 1;
      MyCurveIsValid = false;
      DoCreateItem();
      break;
    case kCmdActionChooseFromKnots1_45:
    case kCmdActionChooseFromKnots46_90:
      ClearGraphicsScreen();
      MyCurveIsValid = false;
      DoCreateItem();
      break;
    case kCmdActionSwitchToPlanarBraids:
    case kCmdActionSwitchToCylinderBraids:
      WantsPlanarBraid = theItemCmdID == kCmdActionSwitchToPlanarBraids;
      MyCurveIsValid = false;
      DoCreateItem();
      break;
    case kCmdActionParametrizeByArclength:
      MyCurveIsValid = false;
      // The implicit curve's cache goes too, since the change of parametrization applies to
      // whichever kind of curve is shown.
      ImplicitSpaceCurveIsValid = false;
      WantsParametrizationByArclength = !WantsParametrizationByArclength;
      if (AnObjectExists && (WantsTubeDisplay || WantsTangentDevelopableDisplay) && AParametricCurveExists()) {
        // A curve shown as a tube or as its tangent developable is shown
        // again so, over the curve sampled anew, as an open of its file
        // shows it.
        MySurfaceIsValid = false;
        DrawSelectedObject();
      } else if (AnObjectExists) {
        CreateSpaceCurve();
      }
      break;
    case kCmdActionShowHideDottedTorus:
      ShowDottedReference(WantsToSeeTorus);
      break;
    case kCmdActionShowHideDottedSurface:
      ShowDottedReference(WantsToSeeGenusTwoSurface);
      break;
    case kCmdActionShowAsTube:
    case kCmdActionShowAsPairOfStrips:
      ShowAsTubeOrStrips(theItemCmdID == kCmdActionShowAsPairOfStrips);
      break;
    case kCmdActionOmitUGridlines:
      OmitUGridLines = !OmitUGridLines;
      DrawSelectedObject();
      break;
    case kCmdActionShowTangentDevelopable:
      ShowTangentDevelopable();
      break;
    case kCmdActionAddSatelliteKnot:
      if (!WantsTangentDevelopableDisplay && AParametricCurveExists()) {
        WantsSatelliteKnot = true;
        FF1 = 1;
        // Both values are kept in their copies before AA replaces them, so that removing the
        // satellite can put them back.
        AA1Copy = AA1;
        AA1 = AA;
        AA0Copy = AA0;
        AA0 = AA;
        DrawSelectedObject();
      }
      break;
    case kCmdActionRemoveSatelliteKnot:
      if (!WantsTangentDevelopableDisplay && AParametricCurveExists()) {
        WantsSatelliteKnot = false;
        FF1 = 0;
        AA1 = AA1Copy;
        AA0 = AA0Copy;
        DrawSelectedObject();
      }
      break;
    case kCmdActionAddSymmetryElements:
      if (AParametricCurveExists()) {
        WantsSymmetryElements = true;
        FrameType = 10;
        WithZeroDelay([] {
          CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
          // Stored before the elements are drawn; DropSymmetryElements and the remove command take
          // the dot size from here.
          SavedDotSize = DotSize;
          MyCurveIsValid = false;
          DrawSelectedObject();
        });
      }
      break;
    case kCmdActionRemoveSymmetryElements:
      if (AParametricCurveExists()) {
        WantsSymmetryElements = false;
        // A saved size of 0 or less comes back as 1.
        DotSize = std::max<int32_t>(1, SavedDotSize);
        MyCurveIsValid = false;
        DrawSelectedObject();
      }
      break;
    case kCmdActionFrenetFrame:
      FrameType = 10;
      // Only the surface is invalidated: the curve's points do not depend on the frame, but a tube
      // built around them does. The normal fields are rebuilt before the redraw uses them.
      MySurfaceIsValid = false;
      WithZeroDelay([] {
        CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
        DrawSelectedObject();
      });
      break;
    case kCmdActionParallelFrame:
    case kCmdActionSurfaceAdaptedFrame:
      FrameType = 20;
      MySurfaceIsValid = false;
      WantsAndHasParallelFrame = false;
      WantsSymmetryElements = false;
      WithZeroDelay([] {
        CreateFirstAndSecondNormalFieldsAlongSpaceCurve();
        DrawSelectedObject();
      });
      break;
    case kCmdActionShowRepereMobile:
    case kCmdActionShowRepereMobileAndODE:
    case kCmdActionShowParallelFrameAndCurvatureVector:
    case kCmdActionShowSurfaceAdaptedRepereMobile:
      ShowFrameDecoration();
      break;
    case kCmdActionShowProjectionOnOsculatingPlane:
    case kCmdActionShowProjectionOnNormalPlane:
    case kCmdActionShowProjectionOnRectifyingPlane:
    case kCmdActionShowAllThreeProjections:
      if (AParametricCurveExists()) {
        BackToCurveDisplay();
        // The decoration number is 20 plus the command's distance from the osculating plane
        // command, which itself gives 20. The command numbers of the four projections must
        // therefore keep the order of their decoration numbers.
        ShowDecoration(static_cast<int16_t>(20 + theItemCmdID - kCmdActionShowProjectionOnOsculatingPlane), false);
      }
      break;
    case kCmdActionShowRollingCircle:
      ShowDecoration(2, true);
      break;
    case kCmdActionShowOsculatingCirclesEvolute:
      ShowOsculatingCirclesAndEvolute();
      break;
    case kCmdActionShowSphericalNormals:
      ShowDecoration(4, false);
      break;
    case kCmdActionShowSphericalEllipseDemo:
      if (GCount4ActionMorph == 1) {
        ShowSphericalEllipseDemo(1);
        DoAnimateMenu2(kCmdAnimatePlayDemoAsMovie);
      } else {
        ShowSphericalEllipseDemo(0);
      }
      break;
    case kCmdActionShowSphericalLemniscateConstruction:
      ShowSphericalLemniscateConstruction();
      break;
    case kCmdActionUseCurveAsHodograph:
      UseCurveAsHodograph();
      break;
    case kCmdActionUseCurveAsAngularVelocityOmega:
      UseCurveAsAngularVelocity();
      break;
    case kCmdActionDoPoinsotConstructionFromPolhode:
    case kCmdActionUseCurveAsFrameComponentsOfOmega:
      DoPoinsotConstruction();
      break;
    case kCmdActionShowFrenetIntegration:
      ShowFrenetIntegration();
      break;
    case kCmdActionSwitchToNormalRotationSymmetry:
    case kCmdActionSwitchToReflectionSymmetry:
      // Both commands toggle the same flag, and the defaults for the current surface then
      // overwrite the scaling, TMax and the shape parameters.
      WantsCurveReflectionSymmetric = !WantsCurveReflectionSymmetric;
      SetDefaultsForChosenSurface(ChooseSurfaceForCurve, WantsCurveReflectionSymmetric);
      MyCurveIsValid = false;
      DrawSelectedObject();
      break;
    case kCmdActionSwitchAroundTorusEllipsoidCylinder:
      // Cycles 1, 2, 3 and back to 1, which stays within the range SetDefaultsForChosenSurface
      // accepts.
      ChooseSurfaceForCurve = static_cast<int16_t>((ChooseSurfaceForCurve % 3) + 1);
      SetDefaultsForChosenSurface(ChooseSurfaceForCurve, WantsCurveReflectionSymmetric);
      MyCurveIsValid = false;
      DrawSelectedObject();
      break;
    case kCmdActionSwitchToNextBrannicExample:
      SavedDotSize = DotSize;
      // Thirteen examples, numbered 0..12. Adding 12 is a step back modulo 13, so with Shift 5
      // gives 4 and 0 gives 12; without it 12 gives 0.
      BrannicChoose = static_cast<int16_t>(ShiftIsPressed() ? (BrannicChoose + 12) % 13 : (BrannicChoose + 1) % 13);
      BrannicDefaults(BrannicChoose);
      MyCurveIsValid = false;
      if (BrannicChoose == 0) WantsSymmetryElements = false;
      if (WantsTubeDisplay) {
        WantsTubeDisplay = false;
        TheCategory = SpaceCurveCategory;
        WantsStripDisplay = WantsTangentDevelopableDisplay = MySurfaceIsValid = false;
      }
      DrawSelectedObject();
      break;
    default:
      break;
  }

  // For the spherical lemniscate GG returns to its value at entry, whatever the command did with
  // it. The test uses the curve that was selected on entry.
  if (lemniscate) GG = lemniscateGG;
  // Any command counts down, even one without an animation, so the movie request lasts for just
  // one following command. The floor at 0 keeps ordinary commands from driving the count negative.
  GCount4ActionMorph = static_cast<int16_t>(std::max(0, GCount4ActionMorph - 1));
}
