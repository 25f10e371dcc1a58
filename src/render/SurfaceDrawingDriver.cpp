// The surface drawing driver.
#include "render/SurfaceDrawingDriver.h"

#include <algorithm>
#include <cmath>

#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Quaternions.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "planecurves/DandelinSpheres.h"
#include "planecurves/Unduloid.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Contours.h"
#include "render/Drawing3D.h"
#include "render/KeptDots.h"
#include "render/MouseViewControl.h"
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "render/RayTracer.h"
#include "render/SpecialArrays.h"
#include "surfaces/SurfaceFromFundamentalForms.h"
#include "surfaces/UserSurfaces.h"
#include "render/Stereo.h"
#include "render/SupportBox.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceNormals.h"
#include "render/SurfacePostProcessing.h"
#include "render/VoxelRendering.h"
#include "render/Wireframe.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ClebschLines.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "surfaces/BryantWillmore.h"
#include "surfaces/FocalRays.h"
#include "surfaces/ImplicitSurfaceRendering.h"
#include "surfaces/SineGordonFrame.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

void SetWindowTitleToGraphicsWindowTitle() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
}

void DrawTheImplicitSurface() {
  if (TheSurfaceType == VoxelsType) {
    SetWindowTitleToGraphicsWindowTitle();
    if (WantsVolumetricRendering)
      CreateAndRenderVoxelPointCloud();
    else if (WantsPointCloudRenderedDensitySurface)
      ShowConstantDensitySurfaceAsPointCloud();
    else if (WantsRayTraceRenderedDensitySurface)
      ShowConstantDensitySurfaceAsRayTrace();
    else if (WantsVoxelRayTrace)
      IterateOverPixelsForVoxels();
    MySurfaceIsValid = true;
    return;
  }
  MySurfaceIsValid = false;
  switch (ImplicitSurfaceRenderStyle) {
    case RayTraceRenderStyle:
    case PatchRayRenderStyle:
      RayTraceImplicitSurface();
      break;
    case PointCloudRenderStyle:
      CreateAndRenderImplicitSurfacePointCloud();
      break;
    default:
      break;
  }
  CopyScreenToFirstOffscreenWorld();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
}

// Refills the grid of the current surface by the way it is produced; true
// when the plane-and-cone picture was drawn instead. Undrawn (a surface
// built and not drawn), a Weierstrass or sine-Gordon surface's grid is made
// without tracing its curves on the pane.
bool RemakeMySurfaceArray(bool drawn = true) {
  if (TheSurface == PlaneAndCone) {
    // The plane-and-cone views of this surface belong to the conic sections;
    // the picture is theirs, not a grid.
    if (WantsDandelin)
      DrawDandelinSpheres();
    else
      DrawMyPlaneAndCone();
    return true;
  }
  switch (TheOriginalSurfaceType) {
    case ParametricType:
      if (TheFourDSurface == CliffordTorus || TheFourDSurface == Clifford_HopfTorus ||
          TheFourDSurface == Pinkall_Torus) {
        SetStereographicProjectionPoint(std::cos(PI * CC), 0.0, std::sin(PI * CC), 0.0);
        SetRotFFMat4D();
      }
      EnergyScaleFactor = MM;
      MySurfaceIsValid = CreateMySurfaceArray();
      // The grid's normal field is made with the grid, from the same
      // surface points: making it again would only take as long once more
      // (each normal costs four points of the surface).
      if (MemoryForMySurfaceExists) return false;
      break;
    case WeierstrassType:
      if (MyWeierstrassDatum != nullptr)
        MySurfaceIsValid = drawn ? MyWeierstrassDatum->CreateItsComplex3DGrid(ComplexVectorOrigin, 3)
                                 : MyWeierstrassDatum->CreateItsComplex3DGridUndrawn(ComplexVectorOrigin, 3);
      break;
    case UnduloidType:
      CreateUnduloid();
      break;
    case SurfOfRevolutionType:
      CreateMySurfaceArray();
      break;
    case SineGordonType:
      MySurfaceIsValid = CreateSurfaceArrayForSineGordonTypeSurface(drawn);
      break;
    case TubeType:
      // The curve of the current parameters, then the tube's own grid around
      // it (a film-strip frame comes here with everything invalidated).
      II = std::max(1e-06, II);
      PrepareToDrawSpaceCurve();
      CreateMySurfaceArray();
      break;
    case FromFundamentalFormsType:
      MySurfaceIsValid = CreateSurfaceArrayFromFundamentalForms();
      break;
    default:
      // Stored grids are used as they are.
      break;
  }
  if (TheOriginalSurfaceType == ParametricType || TheOriginalSurfaceType == WeierstrassType)
    GetSurfaceNormalField();
  else
    GetRoughSurfaceNormalField();
  return false;
}

void DrawTriangulatedSurface() {
  if (MyRound(GG) != DotsPerUnitArea) {
    DotsPerUnitArea = MyRound(GG);
    CreateThePointCloudForATriangleArray();
  }
  // The cloud's dots do not cover the pane: the previous picture goes first.
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  UsingStereoWhenAppropriate([] { RenderMySurfaceAsPointCloud(); });
  if (VisibleAxes) DrawSpaceAxes();
  CopyScreenToUpdateBits();
  XGPort->XFlushPortBuffer();
}

void BuildPointCloud(SurfaceType type) {
  if (type == WeierstrassType)
    CreateThePointCloudForWeierstrassSurface();
  else
    CreateThePointCloudAndItsNormalsForAGridTypeSurface();
}

// The dots a grid shown as a point cloud is drawn as, made afresh.
void MakeTheGridsPointCloud() {
  InitializePointCloudStructures();
  BuildPointCloud(TheOriginalSurfaceType);
}
}  // namespace

void CreateSpecialVariables() {
  if (TheSurface != BryantsWillmoreRP2S) return;
  BryantWillmore_P = std::sin(AA) * complex{std::cos(BB), std::sin(BB)};
  BryantWillmore_Q = std::cos(AA) * complex{std::cos(1.5 * BB + CC), std::sin(1.5 * BB + CC)};
  Exp_I_Times_AFP = Exponential(complex{0.0, AssociateFamilyParameter * static_cast<double>(PI) / 2.0});
}

namespace {

// The special variables and arrays of a surface not made from a Weierstrass
// datum, from its parameters; false (no valid grid) when the user's profile
// gave no table.
bool MadeTheSpecialArrays() {
  if (TheOriginalSurfaceType == WeierstrassType) return true;
  CreateSpecialVariables();
  NeedsToCreateSpecialArrays = true;
  CreateSpecialArraysAndUseParameters();
  if (!UserProfileIsRefused()) return true;
  MySurfaceIsValid = false;
  return false;
}

}  // namespace

void DrawSurface() {
  XGPort->XSetTextMode(srcOr);
  if (OptionLeavesTheObjectUndrawn()) {
    // Nothing is drawn; a grid surface's grid or cloud is still built, so
    // that a save holds what the open's drawing makes.
    if (TheSurfaceKind != ImplicitSurfaceKind) BuildSurfaceUndrawn();
    return;
  }
  std::int16_t digit = 0;
  if (SomeNumberKeyIsPressed(digit)) DotSize = digit;
  if (TheSurfaceKind == ImplicitSurfaceKind) {
    DrawTheImplicitSurface();
    return;
  }
  if (TheSurface == TriangulatedSurface) {
    DrawTriangulatedSurface();
    return;
  }
  if (!MadeTheSpecialArrays()) {
    // The user's radius gave no table (the builder said so): no grid, and
    // no earlier picture left standing.
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
    SetWindowTitleToGraphicsWindowTitle();
    return;
  }
  if (TheSurface == PlaneAndCone || !MySurfaceIsValid) {
    if (RemakeMySurfaceArray()) return;
  }
  if (MySurfaceIsValid) {
    PlaceTheBodyInItsSupportBox();
    if (WantsGridPointCloudRendering) {
      if (WantsMorphingWithBackground) {
        CopySecondOffscreenWorldToScreen();
        RenderMySurfaceInPointCloudStyle(false);
      } else {
        CapSaddleTowerPeriods();
        RenderMySurfaceInPointCloudStyle(true);
        PrintRelevantText();
      }
    } else if (DisplayStyle == WireframeStyle) {
      CapSaddleTowerPeriods();
      if (WantsMorphingWithBackground) {
        CopySecondOffscreenWorldToScreen();
        RenderMySurfaceInWireframeStyle(false);
      } else {
        RenderMySurfaceInWireframeStyle(true);
      }
    } else {
      RenderMySurfaceInPatchStyle();
    }
  } else if (TheOriginalSurfaceType == SineGordonType && SineGordonTraceWasStopped()) {
    // A sine-Gordon grid stopped as it was traced: the lines traced so far
    // are this state's drawing cut short, kept in the pane and for its
    // exposes.
    SetGWorldOnScreenWorld();
    CopyScreenToUpdateBits();
    SetWindowTitleToGraphicsWindowTitle();
  } else {
    // The grid was not made (its computation stopped or failed): no
    // earlier picture is left standing in the pane or for its exposes.
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
    SetWindowTitleToGraphicsWindowTitle();
  }
  CurrentDisplayedFrame = -2;
}

void BuildSurfaceUndrawn() {
  if (TheSurface == FeynmannPlate || TheSurface == TriangulatedSurface) return;
  if (TheSurfaceKind == ImplicitSurfaceKind) {
    // A ray-traced surface keeps no cloud, only the view its passes take; a
    // voxel density and an imported cloud are built by their own choice. A
    // voxel density shown as its cloud takes the cloud's view, as its
    // drawing does: Monocular Vision with Option held leaves the anaglyph
    // that the plain item's drawing switches on again.
    if (TheSurfaceType == VoxelsType && WantsVolumetricRendering) TakeTheVoxelCloudsView();
    if (TheSurfaceType == VoxelsType || TheSurface == ImportedPointCloud) return;
    if (ImplicitSurfaceRenderStyle == PointCloudRenderStyle || ImplicitSurfaceRenderStyle == PatchRayRenderStyle) {
      MySurfaceIsValid = false;
      JustCreateImplicitSurfacePointCloudAndNormals();
    }
    if (ImplicitSurfaceRenderStyle == RayTraceRenderStyle) SetTheRayTracedView();
    return;
  }
  // The plane and cone are a picture, not a grid.
  if (TheSurface == PlaneAndCone) return;
  if (!MadeTheSpecialArrays()) return;
  if (!MySurfaceIsValid) RemakeMySurfaceArray(false);
  if (!MySurfaceIsValid) return;
  PlaceTheBodyInItsSupportBox();
  // The tiles its drawing shows (a cloud drawn over the morph's background
  // keeps its periods), and the dots of a grid shown as a cloud; the tiles
  // are counted as the open's drawing, made without Option, counts them.
  const TilesOfThePlainDrawing plainTiles;
  if (!WantsGridPointCloudRendering) {
    SetTheTilesOfAPainting();
  } else {
    if (!WantsMorphingWithBackground) CapSaddleTowerPeriods();
    MakeTheGridsPointCloud();
  }
}

void RenderMySurfaceInPatchStyle() {
  XGPort->XSetTextMode(srcOr);
  if (TheSurfaceType == TubeType)
    DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(TResolution));
  else
    DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution));
  PostProcessSurface();
  if (VisibleAxes && !WantsAnaglyphStereo) DrawSpaceAxes();
  CopyScreenToUpdateBits();
}

void RenderMySurfaceAsPointCloud() {
  const bool sticks = OptionIsPressed() && !KeysHeldAreADrags;
  XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
  if (ThePointCloud != nullptr) {
    const std::int32_t n = std::min({NumPointsInCloud, CurrentNumberOfPointsInCloud, kMaxPointsInCloud});
    auto shown = [](const vector& p) {
      return InFrontOfClipPlane(p) && !(BoxClippingIsWanted && !Point3DIsInClipBox(p));
    };
    if (sticks && ThePointCloudNormals != nullptr) {
      for (std::int32_t k = 1; k <= n; ++k) {
        const vector& p = (*ThePointCloud)[k];
        if (!shown(p)) continue;
        MoveToPoint3D(p);
        LineToPoint3D(p);
        if (k <= 400) LineToPoint3D(VectorSumFcn(p, ScalarTimesVector(0.2, (*ThePointCloudNormals)[k])));
      }
    } else {
      DotRun dots;
      for (std::int32_t k = 1; k <= n; ++k)
        if (shown((*ThePointCloud)[k])) dots.Add((*ThePointCloud)[k]);
    }
  }
  if (WantsToSeeFocalRays) AddFocalRays();
  XGPort->XSetPenSize(1, 1);
  if (TheSurface == ClebschCubic_Implicit) DrawClebschLines();
  CopyScreenToFirstOffscreenWorld();
}

void RenderMySurfaceInPointCloudStyle(bool wantClean) {
  if (AnimationInProgress) {
    SetGWorldUpdateWorld();
    if (wantClean) ClearGraphicsScreen();
    BuildPointCloud(TheSurfaceType);
    if (WantsContourSegments) DrawContour();
    UsingStereoWhenAppropriate([] { RenderMySurfaceAsPointCloud(); });
    PostProcessSurface();
    SetGWorldOnScreenWorld();
    CopyUpdateBitsToScreen();
    XGPort->XFlushPortBuffer();
    return;
  }
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  MakeTheGridsPointCloud();
  if (wantClean) ClearGraphicsScreen();
  if (WantsContourSegments) DrawContour();
  if (VisibleAxes) DrawSpaceAxes();
  UsingStereoWhenAppropriate([] { RenderMySurfaceAsPointCloud(); });
  PostProcessSurface();
  CopyScreenToUpdateBits();
}

void RenderMySurfaceInWireframeStyle(bool wantClean) {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  if (wantClean) ClearGraphicsScreen();
  if (WantsContourSegments) DrawContour();
  if (TheSurface == ConstantWidth) {
    DrawTheSupportBox(ImagePlaneXDirection, ImagePlaneYDirection, false);
    SetGWorldUpdateWorld();
  }
  const std::int16_t savedStyle = DisplayStyle;
  DisplayStyle = WireframeStyle;
  SketchTheSurface(false);
  if (TheSurface == ConstantWidth) DrawTheSupportBox(ImagePlaneXDirection, ImagePlaneYDirection, true);
  if (TheSurface == Henneberg && WantsHennebergMobius) UsingStereoWhenAppropriate([] { DrawHennebergMobius(); });
  DisplayStyle = savedStyle;
  if (TheOriginalCategory == SpaceCurveCategory) DrawSatelliteKnotInAnaglyph();
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
  XGPort->XFlushPortBuffer();
}
