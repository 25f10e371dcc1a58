// The object dispatcher: the full redraw and the dispatch by category.
#include "render/ImplicitSurfaceMouse.h"
#include "render/ObjectDispatcher.h"

#include <algorithm>
#include <utility>

#include "complexplane/ConformalMapDrawing.h"
#include "complexplane/CubeFill.h"
#include "complexplane/FeigenbaumTree.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/HenonMap.h"
#include "complexplane/Mandelbrot.h"
#include "math/MyConstants.h"
#include "math/UsersChoicesTable.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/WeierstrassWireframe.h"
#include "ode/LatticeModels.h"
#include "ode/ODEOrbitServices.h"
#include "planecurves/DandelinSpheres.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/Roulettes.h"
#include "polyhedra/PolyhedronDrawing.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Camera.h"
#include "render/Contours.h"
#include "render/MouseViewControl.h"
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "render/RayTracer.h"
#include "render/VoxelRendering.h"
#include "render/LightSources.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "surfaces/ImplicitSurfaceRendering.h"
#include "render/Stereo.h"
#include "render/SupportBox.h"
#include "render/SurfaceDrawingDriver.h"
#include "shell/DottedShapes.h"
#include "shell/FilmStrips.h"
#include "shell/MouseTools.h"
#include "shell/CommandDispatch.h"
#include "shell/GraphicsWindow.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "shell/ViewMenu.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveServices.h"
#include "surfaces/FocalRays.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"
#include "waves/WaveDisplays.h"

namespace {
void ShowODEControls() {
  if (XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Show();
}

void UpdateCurrentValuesIfWanted() {
  if (WantsCurrentValues) UpdateCurrentValues();
}

void DrawTheODE() {
  const double t1 = InitialTime + TimeSpan;
  switch (TheCategory) {
    case ODE3D1stOrderCategory:
      Draw3D1stOrderOrbit(XInitial, YInitial, ZInitial, InitialTime, StepSize, t1);
      UpdateCurrentValuesIfWanted();
      ShowODEControls();
      break;
    case ODE2D1stOrderCategory:
      Draw2D1stOrderOrbit(XInitial, YInitial, InitialTime, StepSize, t1);
      UpdateCurrentValues();
      break;
    case CentralForceCategory:
      ShowODEControls();
      CreateCentralForceOrbit(XInitial, YInitial, XDotInitial, YDotInitial, StepSize);
      break;
    case ODE1D2ndOrderCategory:
      Draw1D2ndOrderOrbit(XInitial, XDotInitial, InitialTime, StepSize, t1);
      UpdateCurrentValuesIfWanted();
      break;
    case ODE2D2ndOrderCategory:
      Draw2D2ndOrderOrbit(XInitial, XDotInitial, YInitial, YDotInitial, InitialTime, StepSize, t1);
      UpdateCurrentValuesIfWanted();
      ShowODEControls();
      break;
    case ODE3D2ndOrderCategory:
      DigitKeySetsDotSize();
      Draw3D2ndOrderOrbit(XInitial, XDotInitial, YInitial, YDotInitial, ZInitial, ZDotInitial, InitialTime,
                          StepSize, t1);
      UpdateCurrentValuesIfWanted();
      ShowODEControls();
      break;
    case ODE1D1stOrderCategory:
      Draw1D1stOrderOrbit(XInitial, InitialTime, StepSize, t1);
      UpdateCurrentValuesIfWanted();
      break;
    case LatticeModelCategory:
      CreateInitialLatticePulse();
      EvolveTheLattice(InitialLatticeDisplacement, InitialLatticeVelocity, InitialTime, StepSize);
      break;
    default:
      break;
  }
}

void DrawThePlaneCurve() {
  DigitKeySetsDotSize();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
  CopyUpdateBitsToFirstOffscreen();
  if (!WantsGeneralizedCycloids) {
    CreatePlaneCurve(MyPlaneCurve);
    if (ShiftIsPressed()) RollTheRoulette();
  }
}

void DrawTheSpaceCurveObject() {
  DigitKeySetsDotSize();
  if (DotSize < 0) DotSize = -DotSize;
  if (TheSpaceCurveType == ImplicitSpaceCurveType) {
    DrawTheSpaceCurve(3000);
  } else if (TheSpaceCurveType == BraidType) {
    MakeBraidList();
    DecodeWord(MyRound(GG));
    DrawMySpaceCurve(3000);
    // The update buffer keeps the new braid for the window's exposes.
    CopyScreenToUpdateBits();
  } else {
    CreateSpaceCurve();
  }
}

// A tube or developable shown with two-sided colouring takes the two-sided
// lights, colouring and orientation as it is drawn (and as it is built
// undrawn, so that a save holds what the open's drawing takes).
namespace {
void TakeTheTubesTwoSidedViewing() {
  if (TheSurfaceType == TubeType && WantsTwoSidedColoring) SwitchToTwoSidedViewing();
}
}  // namespace

void DrawTheSurfaceObject() {
  DigitKeySetsDotSize();
  if (TheSurface == DiracBelt) {
    ShowDiracBeltTrick();
  } else if (TheSurface == FeynmannPlate) {
    ShowFeynmannPlateTrick();
  } else {
    TakeTheTubesTwoSidedViewing();
    DrawSurface();
    PrintRelevantText();
  }
}

// The polyhedron drawing chosen by the polyhedron flags.
void DrawThePolyhedronChoice() {
  if (WantStoneBalls) {
    ShowAsStoneBalls();
  } else if (WantsToSeeRelationToCube) {
    ShowRelationToCube();
    PrintRelevantText();
  } else if (WantsToSeeRelationToOctahedron) {
    ShowRelationToOctahedron();
  } else if (WantsToSeeAnaglyphDemo) {
    ShowAnaglyphDemo(false);
  } else if (StellationWanted) {
    CreateStellation();
    DrawPolyhedronProjected(false);
  } else if (SubdivisionWanted && FurtherTriangulationWanted && DisplayStyle == PatchStyle) {
    double r = 0.0;
    MakeSubdividedPolyhedronSpherical(r);
    DrawTriangularSubdividedPatchPolyhedron(SubdividedPolyhedronRecord(), Origin, r, 4);
    // Drawn straight into the window: the update buffer keeps it for exposes.
    CopyScreenToUpdateBits();
  } else if (!FurtherTriangulationWanted) {
    DrawPolyhedronProjected(false);
  }
}

void DrawThePolyhedron() {
  std::int16_t digit = 0;
  if (SomeNumberKeyIsPressed(digit)) {
    DotSize = digit;
    MakeDotSizeSticky = DotSize > 1;
    // The key held is the user's pen, for the next objects too.
    RecordUsersChoice(UsersValue::Pen);
  }
  DrawThePolyhedronChoice();
}

void DrawTheWave() {
  switch (WaveDisplayStyle) {
    case 1: ShowWaveEvolution(); break;
    case 2: ShowWaveTimeSlices(); break;
    case 3: DisplayWaveAsGraph(); break;
    default: break;
  }
}

std::int32_t RoundedEE() { return MyRound(EE); }

// The cube fill's last stage: round(ee), at most 5.
std::int32_t CubeFillLastStage() { return std::min<std::int32_t>(RoundedEE(), 5); }

// The dragon curve its drawing shows: from the two-point generator by roofs
// in a morph's two-step construction (Choose012 1 or 2), otherwise from the
// four-point one by turns (each generation shown while Choose012 is 0),
// refined ee times; centred unless its frames are being made or a strip of
// its frames is kept (a length another object's presets left, with no
// frames made, does not count).
void MakeDragonCurve() {
  DrawDragonCurveGenerator(Choose012 == 1 || Choose012 == 2 ? 2 : 4);
  IterateFractalRefinements(RoundedEE(), false, [] { DragonifyDragonCurve(); });
  if (!AnimationInProgress && !(FilmStripCreated && StripLength > 1)) CenterDragonCurve();
}

}  // namespace

std::vector<std::int32_t> FractalCurveLengths() {
  const auto variant = static_cast<std::int16_t>(MyRound(CC));
  std::int32_t length = 0;
  switch (TheFractal) {
    case kCmdFractalsKochSnowflake:
    case kCmdFractalsSierpinskiCurve: length = 4; break;
    case kCmdFractalsHilbertSquareFillCurve: length = SquareFillGeneratorLength(variant); break;
    case kCmdFractalsDragonCurve: length = Choose012 > 0 ? 2 : 4; break;
    case kCmdFractalsHilbertCubeFillCurve: length = CubeFillGeneratorLength(); break;
    default: return {};
  }
  const auto refined = [variant](std::int32_t T) {
    switch (TheFractal) {
      case kCmdFractalsKochSnowflake: return KochifiedLength(T, variant);
      case kCmdFractalsHilbertSquareFillCurve: return HilbertifiedLength(T, variant);
      case kCmdFractalsSierpinskiCurve: return SierpinskiIteratedLength(T);
      case kCmdFractalsHilbertCubeFillCurve: return HilbertifiedCubeFillLength(T);
      default: return DragonifiedLength(T);
    }
  };
  std::vector<std::int32_t> lengths{length};
  for (std::int32_t next = refined(length); next > length; next = refined(length)) lengths.push_back(length = next);
  return lengths;
}

std::int32_t FractalCurveGeneration(std::int32_t length) {
  const std::vector<std::int32_t> lengths = FractalCurveLengths();
  const auto at = std::find(lengths.begin(), lengths.end(), length);
  if (at == lengths.end()) return -1;
  const auto k = static_cast<std::int32_t>(at - lengths.begin());
  switch (TheFractal) {
    case kCmdFractalsHilbertSquareFillCurve: return k <= 6 ? k : -1;
    case kCmdFractalsSierpinskiCurve: return k <= 6 ? k + 1 : -1;
    case kCmdFractalsHilbertCubeFillCurve: return k <= 5 ? k : -1;
    default: return k;
  }
}

bool FractalCurveRefinedPastEE() {
  const std::vector<std::int32_t> lengths = FractalCurveLengths();
  if (std::find(lengths.begin(), lengths.end(), TResolution) == lengths.end()) return false;
  const std::int32_t generation = FractalCurveGeneration(TResolution);
  return generation < 0 || generation > RoundedEE();
}

namespace {

void DrawTheFractal() {
  UseHitCountColor = false;
  DigitKeySetsDotSize();
  switch (TheFractal) {
    case kCmdFractalsKochSnowflake: {
      const auto variant = static_cast<std::int16_t>(MyRound(CC));
      DrawSnowflakeGenerator();
      IterateFractalRefinements(RoundedEE(), false, [&] { KochifySnowflakeCurve(variant); });
      FractalChooseEpilogue();
      DrawFractalCurveForBackground(Snowflake, 3, true);
      if (variant == 2) DrawFractalCurveForBackground(KochifiedSnowflake, 3, false);
      break;
    }
    case kCmdFractalsHilbertSquareFillCurve: {
      const auto variant = static_cast<std::int16_t>(MyRound(CC));
      DrawSquareFillGenerator(variant);
      IterateFractalRefinements(std::min<std::int32_t>(RoundedEE(), 6), false,
                                [&] { HilbertifySquareFillCurve(variant); });
      FractalChooseEpilogue();
      DrawFractalCurveForBackground(SquareFill, 4, true);
      break;
    }
    case kCmdFractalsSierpinskiCurve: {
      DrawSierpinskiGenerator();
      const std::int32_t bound = std::min<std::int32_t>(RoundedEE(), 7);
      const std::int32_t made = IterateFractalRefinements(bound, true, [] { SierpinskiIterateCurve(); });
      // More refinements than the loop's bound: the curve continued by Action
      // > "Continue Curve Iteration" (its file opened, or redrawn at the same
      // ee). The continuation ends on its last refinement's picture (the
      // fine polygon in grey under the curve, the speed-up message), and so
      // does this drawing when that refinement drew it: each refinement
      // draws on a cleared pane, so the picture is the continuation's.
      const bool continued = made > std::max<std::int32_t>(bound - 1, 0) && (Choose012 == 0 || Choose012 == 2) &&
                             !AnimationInProgress;
      FractalChooseEpilogue();
      if (!continued) DrawFractalCurveForBackground(SierpinskiCurve, 3, true);
      break;
    }
    case kCmdFractalsHilbertCubeFillCurve: {
      // Stages 0 .. min(round(EE), 5), or, when a length is to be reached,
      // as many as reach it (an abort does not end them then) while a stage
      // still lengthens the curve. The generator always shows, as the other
      // refined curves' first generation: an abort ends the stages after it.
      const std::int32_t toReach = std::exchange(FractalCurveLengthToReach, 0);
      const std::int32_t last = CubeFillLastStage();
      const auto more = [&](std::int32_t i) { return toReach > 0 ? TResolution < toReach : i < last; };
      bool keepOn = true;
      for (std::int32_t i = 0; keepOn; ++i) {
        if (i > 0 && toReach == 0 && UserWantsAbort()) {
          WaitWhileButtonStillDown();
          keepOn = false;
        } else {
          const std::int32_t before = TResolution;
          DrawCubeFillGenerator(static_cast<std::int16_t>(i));
          keepOn = more(i) && (toReach == 0 || i == 0 || TResolution > before);
          if (keepOn) MicroPause(static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0)));
        }
      }
      DestroyCubeFill();
      break;
    }
    case kCmdFractalsDragonCurve: {
      SaveScaling();
      // The two-step construction is shown at a place and scale of its own;
      // afterwards the view's own origin holds again, where a drag left it.
      const std::int16_t viewOX = OX, viewOY = OY;
      if (Choose012 > 0) {
        OX = static_cast<std::int16_t>(MyRound(0.75 * ScreenWidth));
        OY = static_cast<std::int16_t>(MyRound(0.4 * ScreenHeight));
        SetScaling(3.0);
      }
      MakeDragonCurve();
      DrawRainbowFractalCurve(MyFractalCurve,
                              DragonFrequency(),
                              true);
      FractalChooseEpilogue();
      OX = viewOX;
      OY = viewOY;
      RestoreScaling();
      break;
    }
    case kCmdFractalsJuliaSetOfZ2_C: ShowJuliaSetConstruction(true); break;
    case kCmdFractalsMandelbrotSet: DrawMandelbrot(MandelbrotColorizationWanted); break;
    case kCmdFractalsHenonMap:
      IterationSegmentExists = false;
      DestroyHenonCurve();
      ShowHenonIntervalOrbit(static_cast<std::int16_t>(MyRound(FF)), true, true, false, DrawingMicrosecondDelay);
      break;
    case kCmdFractalsFeigenbaumTree:
    case kCmdFractalsUserDefinedFeigenbaumIteration:
      ShowMovingFeigenbaum(BB, CC, false, DrawingMicrosecondDelay);
      break;
    case kCmdFractalsUserDefinedXYIteration:
      ShowUserXYCurveIteration(static_cast<std::int16_t>(RoundedEE()), true, false, 1);
      break;
    case kCmdFractalsWellingIteration: ShowWellingXYCurveIteration(NumPointsInCloud, true, false, 1); break;
    default: break;
  }
}
void FastDrawThePlaneCurve() {
  if (VisibleAxes && ThePlaneCurve != KeplerOrbit) DrawPlanarAxes();
  if (ThePlaneCurveType == ImplicitPlaneCurveType) {
    ResetSearchRect();
    const bool saved = WantsDrawImplicitCurve2DPixelByPixel;
    WantsDrawImplicitCurve2DPixelByPixel = false;
    // Into the update buffer with the axes, which the drag's step then copies
    // to the window: DrawTheImplicitCurve would trace it into the window,
    // where that copy covers it, and leave the window current for the rest
    // of the step. The curve's DotSize pen is the buffer's only for the
    // curve: the axes of the next steps keep the buffer's own pen.
    PenState pen{};
    if (XGPort != nullptr) XGPort->XGetPenState(pen);
    if (TraceImplicitCurve2DForQuickDrawing(ImplicitPlaneCurveFunction, FF)) DrawImplicitCurve2D();
    if (XGPort != nullptr) XGPort->XSetPenSize(pen.PnSize.H, pen.PnSize.V);
    WantsDrawImplicitCurve2DPixelByPixel = saved;
  } else if (WantsCaustics) {
    JustDrawMyPlaneCurve();
    DrawSliderField(20, 200, false);
    if (!MBButton()) MoveMouseRuler1();
    CopyUpdateBitsToScreen();
  } else {
    DrawTheParametricCurve();
  }
}

void FastDrawTheSpaceCurve() {
  if (TheSpaceCurve == Spherical_Ellipse) {
    // The stored ellipses, the foci and the curve, each drawn once per eye by
    // the projected drawing itself: wrapped once more, every eye's picture
    // would be drawn again from both eyes.
    DrawProjectedSpaceCurve(TResolution);
  } else if (TheSpaceCurveType == ByCurvatureAndTorsionSpaceCurveType) {
    JustDrawSpaceCurveFromCurvatureAndTorsion();
  } else if (TheSpaceCurveType == BraidType) {
    DrawMySpaceCurve(10000);
  } else if (TheSpaceCurveType == ImplicitSpaceCurveType) {
    DrawTheSpaceCurve(3000);
    if (VisibleAxes) DrawSpaceAxes();
  } else {
    PrepareToDrawSpaceCurve();
    if (MyCurveIsValid) DrawProjectedSpaceCurve(TResolution);
    PrintRelevantText();
    if (TheSpaceCurveDeco > 0) FastShowMovingSpaceCurveDecoration(TheSpaceCurveDeco, TResolution);
    if (VisibleAxes) DrawSpaceAxes();
  }
  FlushGraphicsWindowBuffer();
}

void GridPointCloudOrProjectedSurface(bool pointCloud, std::int32_t vres) {
  if (pointCloud)
    RenderMySurfaceInPointCloudStyle(false);
  else
    DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(vres));
}

void FastDrawTheFractal() {
  // The curves are drawn on a cleared pane: each step of a drag shows the
  // curve at its new place only.
  switch (TheFractal) {
    case kCmdFractalsKochSnowflake:
      DrawRainbowFractalCurve(Snowflake, 3, true);
      if (MyRound(CC) == 2) DrawRainbowFractalCurve(KochifiedSnowflake, 3, false);
      CopyUpdateBitsToScreen();
      break;
    case kCmdFractalsHilbertSquareFillCurve:
      DrawRainbowFractalCurve(SquareFill, 4, true);
      CopyUpdateBitsToScreen();
      break;
    case kCmdFractalsSierpinskiCurve:
      if (TResolution < 8 && !Rotate_Translate_Dolly_Mode)
        DrawSierpinskiGenerator();
      else
        DrawRainbowFractalCurve(SierpinskiCurve, 3, true);
      CopyUpdateBitsToScreen();
      break;
    case kCmdFractalsHilbertCubeFillCurve:
      DrawCubeFillGenerator(1);
      DestroyCubeFill();
      break;
    case kCmdFractalsDragonCurve:
      DrawRainbowFractalCurve(MyFractalCurve, 4, true);
      CopyUpdateBitsToScreen();
      break;
    case kCmdFractalsHenonMap:
      // The orbit at the new view at once, then iterated on: the mouse
      // zoom's step erases the pane, which would stay blank while the
      // iterations run and read the input.
      ShowHenonOrbitAsItStands();
      ShowHenonIntervalOrbit(5, false, true, true, 0);
      break;
    case kCmdFractalsFeigenbaumTree:
    case kCmdFractalsUserDefinedFeigenbaumIteration: {
      const double savedEE = EE, savedFF = FF, savedDD = DD;
      EE = 30;
      FF = 10;
      DD = 0.001;
      ShowMovingFeigenbaum(BB, CC, true, 1005);
      EE = savedEE;
      FF = savedFF;
      DD = savedDD;
      break;
    }
    case kCmdFractalsUserDefinedXYIteration: ShowUserXYCurveIteration(7, true, false, 1); break;
    case kCmdFractalsWellingIteration: ShowWellingXYCurveIteration(7, true, false, 1); break;
    case kCmdFractalsMandelbrotSet: DrawMandelbrotPreview(); break;
    default: break;  // the Julia set draws nothing here
  }
}
}  // namespace

FastSurfacePlan PlanFastSurfaceDrawing() {
  FastSurfacePlan plan;
  plan.PointCloud = WantsGridPointCloudRendering;
  if (TheSurfaceType == WeierstrassType) {
    plan.Drawing = FastSurfaceDrawing::MinimalSurface;
  } else if (TheSurfaceType == TubeType) {
    plan.Drawing = FastSurfaceDrawing::Tube;
  } else if (TheSurface == PlaneAndCone) {
    plan.Drawing = FastSurfaceDrawing::PlanesConesAndSpheres;
    plan.PointCloud = false;
  } else if (TabIsPressed()) {
    plan.Drawing = FastSurfaceDrawing::TabHeld;
  } else {
    if (WantsGridPointCloudRendering) {
      plan.Drawing = FastSurfaceDrawing::GridPointCloud;
      plan.SupportBox = TheSurface == ConstantWidth;
    } else if (WantsContourSegments) {
      plan.Drawing = FastSurfaceDrawing::WireframeWithContours;
    } else {
      plan.Drawing = FastSurfaceDrawing::PaintedGrid;
    }
    // The wireframe style draws the band itself.
    plan.HennebergMobius = TheSurface == Henneberg && WantsHennebergMobius &&
                           plan.Drawing != FastSurfaceDrawing::WireframeWithContours;
  }
  return plan;
}

void FastDrawTheImplicitSurface() {
  if (WantsVoxelPointCloudRendering) {
    if (WantsVolumetricRendering) {
      CreateAndRenderVoxelPointCloud();
      if (VisibleAxes) DrawAxes();
    } else if (WantsRayTraceRenderedDensitySurface) {
      ShowConstantDensitySurfaceAsPointCloud();
    } else if (WantsPointCloudRenderedDensitySurface) {
      CreateAndRenderImplicitSurfacePointCloud();
    } else if (WantsVoxelRayTrace) {
      IterateOverPixelsForVoxels();
    }
  } else {
    switch (ImplicitSurfaceRenderStyle) {
      case 1: {
        // The preview is traced in plain shades: anaglyph off for the step,
        // the eye light white.
        const bool anaglyph = WantsAnaglyphStereo;
        if (anaglyph) {
          WantsAnaglyphStereo = false;
          Source0->SetSpectrum(1, 1, 1);
        }
        IterateOverSuperPixels(7);
        if (anaglyph) {
          Source0->SetSpectrum(0.5, 0.5, 0.5);
          WantsAnaglyphStereo = true;
        }
        break;
      }
      case 2:
        // A turned view shows the points already built.
        if (MySurfaceIsValid && !AnimationInProgress && CurrentNumberOfPointsInCloud > 0)
          RenderThePointCloud();
        else
          CreateAndRenderImplicitSurfacePointCloud();
        break;
      case 3: RayTraceImplicitSurface(); break;
      default: break;
    }
  }
  // The geodesic through the mouse-chosen point is traced again.
  if (InitialDataForGeodesicsExist) {
    CopyScreenToFirstOffscreenWorld();
    Point mouse{};
    MouseToSurface(7, mouse, MouseChosenPoint, MouseChosenTangent);
  }
  PrintRelevantText();
}

void FastDrawTheSurface() {
  if (TheSurface == TriangulatedSurface) {
    const bool tab = TabIsPressed();
    if (!tab) UsingStereoWhenAppropriate([] { RenderMySurfaceAsPointCloud(); });
    if (VisibleAxes) DrawSpaceAxes();
    if (DisplayStyle == WireframeStyle || tab) UsingStereoWhenAppropriate([] { DrawTriangulatedSurfaceInWireframe(); });
    return;
  }
  if (TheSurfaceKind == 3 && TheSurface != TriangulatedSurface && TheSurfaceType != WeierstrassType) {
    FastDrawTheImplicitSurface();
    // This ends the surface branch also after a voxel rendering: the later
    // drawings (tube, 1501, Tab, grid point cloud, contours, painter) show
    // the parametric surface grid, which a voxel object does not have, and
    // would paint whatever grid was made last over its cloud.
    return;
  }
  const FastSurfacePlan plan = PlanFastSurfaceDrawing();
  switch (plan.Drawing) {
    case FastSurfaceDrawing::Tube:
      WantsFastRenderedDrawing = true;
      GridPointCloudOrProjectedSurface(plan.PointCloud, TResolution);
      break;
    case FastSurfaceDrawing::PlanesConesAndSpheres:
      if (WantsDandelin)
        DrawDandelinSpheres();
      else
        DrawMyPlaneAndCone();
      break;
    case FastSurfaceDrawing::TabHeld:
      ClearGraphicsScreen();
      GridPointCloudOrProjectedSurface(plan.PointCloud, VResolution);
      break;
    case FastSurfaceDrawing::GridPointCloud:
      if (plan.SupportBox) {
        // The body placed in its cube for the new screen axes, the cube's
        // back face behind the cloud and its front part over it.
        SupportPreRender(ImagePlaneXDirection, ImagePlaneYDirection);
        DrawTheSupportBox(ImagePlaneXDirection, ImagePlaneYDirection, false);
      }
      RenderMySurfaceInPointCloudStyle(false);
      if (plan.SupportBox) DrawTheSupportBox(ImagePlaneXDirection, ImagePlaneYDirection, true);
      PrintRelevantText();
      break;
    case FastSurfaceDrawing::WireframeWithContours: RenderMySurfaceInWireframeStyle(true); break;
    case FastSurfaceDrawing::PaintedGrid:
      DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution));
      break;
    case FastSurfaceDrawing::MinimalSurface: {
      ClearGraphicsScreen();
      if (plan.PointCloud) {
        RenderMySurfaceInPointCloudStyle(false);
        break;
      }
      const bool phong = WantsRefinedPhongShading;
      WantsRefinedPhongShading = false;
      if (Rotate_Translate_Dolly_Mode && !WantsReflections) {
        DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution));
      } else {
        if (WantsContourSegments) DrawContour();
        NewDisplayCompleteWireframeWeierstrassMinimalSurface();
      }
      WantsRefinedPhongShading = phong;
      break;
    }
  }
  if (plan.HennebergMobius) UsingStereoWhenAppropriate([] { DrawHennebergMobius(); });
}

void DrawTheImplicitCurve() { CreateAndDrawImplicitCurve2D(ImplicitPlaneCurveFunction, FF); }

void DoFastPlaneCurveDrawing() {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  if (VisibleAxes) DrawPlanarAxes();
  if (ThePlaneCurveType == ImplicitPlaneCurveType) {
    // The tracer of DrawTheImplicitCurve draws into the window; here the
    // traced curve goes into the update buffer with the rest.
    if (TraceImplicitCurve2D(ImplicitPlaneCurveFunction, FF)) DrawImplicitCurve2D();
  } else {
    DrawTheParametricCurve();
  }
}

void VSFastDrawTheObject() {
  SetGWorldUpdateWorld();
  if (TheCategory == SpaceCurveCategory || TheCategory == SurfaceCategory || TheCategory == ConformalMapCategory)
    SetAppropriateForeAndBackColors(XGPort);
  if (WantsCaustics && !AnimationInProgress) {
    if (Rotate_Translate_Dolly_Mode) WantsCaustics = false;
  } else {
    ClearGraphicsScreen();
  }
  switch (TheCategory) {
    case PlaneCurveCategory: FastDrawThePlaneCurve(); break;
    case SpaceCurveCategory: FastDrawTheSpaceCurve(); break;
    case SurfaceCategory: FastDrawTheSurface(); break;
    case ConformalMapCategory:
      if (WantsInverseEllipticFunctions) {
        DrawConformalMap();
      } else {
        JustDrawImageGrid();
        CopyUpdateBitsToScreen();
      }
      break;
    case PolyhedraCategory: DrawThePolyhedronChoice(); break;
    case FractalCategory: FastDrawTheFractal(); break;
    default:
      // The ODE and lattice categories (below 2401), the waves and any other id.
      TellUser("\rButtons not for ODEs,\r use ODE controls");
      DrawSelectedObject();
      break;
  }
}

void DigitKeySetsDotSize() {
  std::int16_t digit = 0;
  if (!SomeNumberKeyIsPressed(digit)) return;
  DotSize = digit;
  // On a space curve or an implicit surface the key's pen is the user's dot
  // size, as the dot size dialog sets it; elsewhere the next object's
  // standard defaults give the pen of 1.
  if (TheObjectShownTakesTheUsersDotSize()) RecordUsersChoice(UsersValue::DotSize);
}

void FractalChooseEpilogue() { Choose012 = (Choose012 == 2) ? 1 : 0; }

bool DrawFinishedFractalCurve() {
  if (TheFractal == kCmdFractalsHilbertCubeFillCurve) {
    // The cube fill of the last generation its drawing shows.
    DrawCubeFillGenerator(static_cast<std::int16_t>(std::min<std::int32_t>(RoundedEE(), 5)));
    DestroyCubeFill();
    return true;
  }
  const bool curve = TheFractal == kCmdFractalsKochSnowflake || TheFractal == kCmdFractalsHilbertSquareFillCurve ||
                     TheFractal == kCmdFractalsSierpinskiCurve || TheFractal == kCmdFractalsDragonCurve;
  if (!curve) return false;
  // In the background's own colours, as a full drawing starts: the preview
  // leaves the pen in a rainbow colour.
  SetGWorldOnScreenWorld();
  if (XGPort != nullptr) SetAppropriateForeAndBackColors(XGPort);
  switch (TheFractal) {
    case kCmdFractalsKochSnowflake:
      // Where its drawing puts it: the mouse zoom sets the origin back to
      // the pane's middle, the first variant's place.
      PlaceSnowflakeOrigin();
      DrawFractalCurveForBackground(Snowflake, 3, true);
      if (MyRound(CC) == 2) DrawFractalCurveForBackground(KochifiedSnowflake, 3, false);
      return true;
    case kCmdFractalsHilbertSquareFillCurve: DrawFractalCurveForBackground(SquareFill, 4, true); return true;
    case kCmdFractalsSierpinskiCurve: DrawFractalCurveForBackground(SierpinskiCurve, 3, true); return true;
    case kCmdFractalsDragonCurve:
      DrawRainbowFractalCurve(MyFractalCurve,
                              DragonFrequency(),
                              true);
      return true;
    default: return false;
  }
}

namespace {

// The fractal curves refined as their drawing refines them, without drawing
// (their generations are shown only while Choose012 is 0 or 2: 3 shows none),
// the Julia set's construction, the Mandelbrot set's picture kept, the
// Henon map's curve, the user x y iteration's start and the Feigenbaum
// tree's cloud.
void BuildFractalCurveUndrawn() {
  const std::int16_t shown = Choose012;
  Choose012 = 3;
  const auto variant = static_cast<std::int16_t>(MyRound(CC));
  switch (TheFractal) {
    case kCmdFractalsKochSnowflake:
      DrawSnowflakeGenerator();
      IterateFractalRefinements(RoundedEE(), false, [&] { KochifySnowflakeCurve(variant); });
      break;
    case kCmdFractalsHilbertSquareFillCurve:
      DrawSquareFillGenerator(variant);
      IterateFractalRefinements(std::min<std::int32_t>(RoundedEE(), 6), false,
                                [&] { HilbertifySquareFillCurve(variant); });
      break;
    case kCmdFractalsSierpinskiCurve:
      DrawSierpinskiGenerator();
      IterateFractalRefinements(std::min<std::int32_t>(RoundedEE(), 7), true, [] { SierpinskiIterateCurve(); });
      break;
    case kCmdFractalsHilbertCubeFillCurve:
      // The last stage its drawing shows.
      MakeCubeFillStage(static_cast<std::int16_t>(CubeFillLastStage()));
      DestroyCubeFill();
      break;
    case kCmdFractalsDragonCurve: MakeDragonCurve(); break;
    case kCmdFractalsJuliaSetOfZ2_C: BuildJuliaSetUndrawn(); break;
    case kCmdFractalsMandelbrotSet: BuildMandelbrotUndrawn(); break;
    case kCmdFractalsHenonMap: MakeHenonCurveUndrawn(static_cast<std::int16_t>(MyRound(FF))); break;
    case kCmdFractalsUserDefinedXYIteration: StartUserXYIterationUndrawn(); break;
    case kCmdFractalsFeigenbaumTree:
    case kCmdFractalsUserDefinedFeigenbaumIteration: MakeFeigenbaumTreeUndrawn(); break;
    default: break;
  }
  Choose012 = shown;
  FractalChooseEpilogue();
}

}  // namespace

// The surface's grid or cloud, the space curve's points, the conformal map's
// grids, the refined fractal curve (the cube fill on its black), the plane
// curve's dotted square, the wave's sampling and display, the lattice's
// pulse and view. An object chosen, or its parameters confirmed, with Option
// held then holds what the plain choice holds.
void BuildTheObjectUndrawn() {
  switch (TheCategory) {
    case WaveCategory:
      if (WaveDisplayStyle == WaveProfile) PrepareWaveDrawing();
      break;
    case SurfaceCategory:
      TakeTheTubesTwoSidedViewing();
      BuildSurfaceUndrawn();
      break;
    case PolyhedraCategory: BuildThePolyhedronUndrawn(); break;
    case SpaceCurveCategory: BuildSpaceCurveUndrawn(); break;
    case ConformalMapCategory: BuildConformalMapGridsUndrawn(); break;
    case FractalCategory: BuildFractalCurveUndrawn(); break;
    case LatticeModelCategory: BuildTheLatticeUndrawn(); break;
    case PlaneCurveCategory: BuildPlaneCurveUndrawn(); break;
    default: break;
  }
}

void DrawSelectedObject() {
  if (!AnObjectExists) {
    TellUser("Programming Error: Attempt to Draw Non-existent Object");
    return;
  }
  if (WantsAnaglyphStereo) SetPreRenderingTranslation(0.0, 0.0, WantsAnaglyphIntoRoom ? 2.5 : 0.0);
  DrawSelectedObjectWhereItStands();
}

void DrawSelectedObjectWhereItStands() {
  if (!AnObjectExists) {
    TellUser("Programming Error: Attempt to Draw Non-existent Object");
    return;
  }
  if (TheCategory == FractalCategory && TheFractal == kCmdFractalsJuliaSetOfZ2_C) {
    // The Julia construction keeps the current port and picture.
    SetAppropriateForeAndBackColors(XGPort);
  } else {
    GetRadiusOfVirtualSphere();
    CheckIfBoxClippingIsWanted();
    if (!WantsToBeFaceless && XGraphicsWindow != nullptr) XGraphicsWindow->Select();
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    // The surface code clears for itself.
    if (TheOriginalCategory != SurfaceCategory) ClearGraphicsScreen();
  }
  if (WantsGeneralizedCycloids) {
    CopyFirstOffscreenWorldToScreen();
    WantsGeneralizedCycloids = false;
  }
  if (OptionLeavesTheObjectUndrawn()) {
    // Nothing is drawn; the object still takes what its drawing would take,
    // so that a save now holds the state the open's drawing takes.
    BuildTheObjectUndrawn();
    return;
  }
  if (TheSurfaceKind == 3 && !MySurfaceIsValid) {
    InitialDataForGeodesicsExist = false;
    MouseChosenTangent = Origin;
  }
  DrawTheObject();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XInitCursor();
}

void DrawTheObject() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
  if (!AnObjectExists) return;
  switch (TheCategory) {
    case ODE3D1stOrderCategory:
    case ODE2D1stOrderCategory:
    case CentralForceCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D2ndOrderCategory:
    case ODE3D2ndOrderCategory:
    case ODE1D1stOrderCategory:
    case LatticeModelCategory:
      DrawTheODE();
      break;
    case PlaneCurveCategory: DrawThePlaneCurve(); break;
    case SpaceCurveCategory: DrawTheSpaceCurveObject(); break;
    case SurfaceCategory: DrawTheSurfaceObject(); break;
    case ConformalMapCategory: DrawConformalMap(); break;
    case PolyhedraCategory: DrawThePolyhedron(); break;
    case WaveCategory: DrawTheWave(); break;
    case FractalCategory: DrawTheFractal(); break;
    default: break;  // a category without a branch draws nothing
  }
}

void DrawTheParametricCurve() {
  DigitKeySetsDotSize();
  if (ThePlaneCurve == ConicSection) {
    DrawMyProjectedPlaneAndCone();
  } else if (TheSpaceCurve == GraphOfPlanar) {
    ShowThePlanarCurveAsGraph(TResolution / 3);
  } else {
    JustDrawMyPlaneCurve();
  }
}

void SaveAspect() {
  SavedImagePlaneCenter = ImagePlaneCenter;
  SavedViewPoint = ViewPoint;
  SavedViewDirection = ViewDirection;
  SavedImagePlaneXDirection = ImagePlaneXDirection;
  SavedImagePlaneYDirection = ImagePlaneYDirection;
}

void RestoreAspect() {
  ImagePlaneCenter = SavedImagePlaneCenter;
  ViewPoint = SavedViewPoint;
  ViewDirection = SavedViewDirection;
  ImagePlaneXDirection = SavedImagePlaneXDirection;
  ImagePlaneYDirection = SavedImagePlaneYDirection;
}

void TurnOnFastRenderedDrawing() {
  if (TheCategory != SurfaceCategory) return;
  if (TheSurfaceType == TubeType)
    SavedTResolution = TResolution;
  else if (TheOriginalSurfaceType == ParametricType)
    SavedResolutionFactor = ResolutionFactor;
  DoingFastRenderedDrawing = true;
}

void TurnOffFastRenderedDrawing() {
  if (TheCategory != SurfaceCategory) return;
  DoingFastRenderedDrawing = false;
}

void ResetSearchRect() {
  const double dx = OX - OldOX;
  const double dy = OY - OldOY;
  XMin -= dx / Graphic_Scale;
  XMax -= dx / Graphic_Scale;
  YMin += dy / Graphic_Scale;
  YMax += dy / Graphic_Scale;
  OldOX = OX;
  OldOY = OY;
}

void ShowDiracBeltTrick() {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DrawSurface();
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  CopyUpdateBitsToScreen();
}

void ShowFeynmannPlateTrick() {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  SetPreRenderingTranslation(0.0, 0.0, 1.0);
  DoMenuCmd2(kCmdAnimateCyclicMorph);
  SetPreRenderingTranslation(0.0, 0.0, 0.0);
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  CopyUpdateBitsToScreen();
}
