// Mouse view control.
#include "render/MouseViewControl.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "complexplane/ConformalMapDrawing.h"
#include "complexplane/EllipticConformalMaps.h"
#include "complexplane/FeigenbaumTree.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/JuliaSets.h"
#include "complexplane/Mandelbrot.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/ScaleArithmetic.h"
#include "math/Vectors.h"
#include "planecurves/CurveFromCurvature.h"
#include "planecurves/DandelinSpheres.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/ImplicitSurfaceMouse.h"
#include "render/ObjectDispatcher.h"
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "render/RayTracer.h"
#include "render/Stereo.h"
#include "render/SupportBox.h"
#include "render/SurfaceDrawingDriver.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveServices.h"
#include "surfaces/FocalRays.h"
#include "surfaces/ImplicitSurfaceRendering.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "shell/FilmStrips.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

constexpr std::uint32_t kFirstPressTimeout = 500;  // ticks

Point ReadMouse() {
  Point p{};
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XGetMouse(p);
  return p;
}

void SetCursor(std::int32_t id) {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XSetCursor(id);
}

void ArrowCursor() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XSetArrowCursor();
}

bool IsHilbertCube() { return TheCategory == FractalCategory && TheFractal == 4804; }

bool ConformalOnSphere() { return WantsImageOnRiemannSphere || WantsStereographicProjection; }

void TurnCamera(const vector& next, const vector& previous) {
  ViewDirection = Transvection(next, previous, ViewDirection);
  ImagePlaneYDirection = Transvection(next, previous, ImagePlaneYDirection);
  ImagePlaneXDirection = Transvection(next, previous, ImagePlaneXDirection);
  RecalculateViewPoint();
}

void ApplyAppropriateTransform(bool atTheRelease = false) {
  switch (TheMotionMode) {
    case 1: DoRotate(); break;
    case 2: DoTranslate(); break;
    case 3: DoDolly(atTheRelease); break;
    default: break;
  }
}

void SetAppropriateCursor() {
  switch (TheMotionMode) {
    case 1: SetCursor(rMBRotateCursor); break;
    case 2: SetCursor(rMBTranslateCursor); break;
    case 3: SetCursor(rMBDollyCursor); break;
    default: break;
  }
}

// Braid space curves step GG by the Up and Down arrows, cyclically 1 .. 259.
void CheckForParameterChange() {
  if (TheCategory != SpaceCurveCategory || static_cast<int>(TheSpaceCurveType) != 6) return;
  if (UpArrowIsPressed()) {
    MicroPause(300000);
    GG = (MyRound(GG) % 259) + 1;
  } else if (DownArrowIsPressed()) {
    MicroPause(300000);
    GG = ((MyRound(GG) + 257) % 259) + 1;
  }
}

bool MovementDetected() {
  return Saved_Previous_Ray.X != Saved_Next_Ray.X || Saved_Previous_Ray.Y != Saved_Next_Ray.Y ||
         Saved_Previous_Ray.Z != Saved_Next_Ray.Z;
}

bool MouseWasStillMoving() { return !(Saved_Previous_Point == Saved_New_Point); }

// The camera a drag left, held as a settings file's lines hold it (10
// decimals), before the release draws it: the view and image plane
// directions, the image plane's centre and the focal length, and the view
// point placed from them as the next recalculation places it. A turn leaves
// them at full precision, and so may the drawing the drag started from,
// where the file holds them rounded: a surface seen nearly edge-on at a
// pole, where its patches are slivers, shows that difference at a few
// pixels, and a shade on the edge of two values at one, at the scale a dolly
// left as well. Held so, the picture the release draws is the one the saved
// file opens to, and the lines saved are those saved before.
vector HeldAsAFileLineHoldsIt(const vector& v) {
  return vector{AsAFileLineHoldsIt(v.X), AsAFileLineHoldsIt(v.Y), AsAFileLineHoldsIt(v.Z)};
}

void HoldTheCameraAsAFileHoldsIt() {
  ViewDirection = HeldAsAFileLineHoldsIt(ViewDirection);
  ImagePlaneXDirection = HeldAsAFileLineHoldsIt(ImagePlaneXDirection);
  ImagePlaneYDirection = HeldAsAFileLineHoldsIt(ImagePlaneYDirection);
  ImagePlaneCenter = HeldAsAFileLineHoldsIt(ImagePlaneCenter);
  FocalLength = AsAFileLineHoldsIt(FocalLength);
  RecalculateViewPoint();
  ViewPoint = HeldAsAFileLineHoldsIt(ViewPoint);
}

// Whether the spin that a throw started is to end: a click, Escape, Delete or
// another abort key. The throw's own button release is still queued when the
// spin starts, ahead of whatever the user does next, so a click is also a
// press queued behind it (one too short to be seen held between two frames).
// A key or a click in the pane that ends the spin is taken from the queue: it
// was meant for the spin, and left there it would cut short the full drawing
// that follows; a click on the menu bar stays queued for it.
bool SpinAfterThrowEnds() {
  if (PolledKeyIs(kDeleteKey) || UserWantsFastAbort()) {
    MBTakeKeyDown();
    RereadPolledInput();
    return true;
  }
  if (ClickEndsAndIsTaken()) return true;
  return UserWantsAbort();
}

// The redraw of one step: the Dirac belt in full, voxel clouds by themselves,
// everything else quickly.
void RedrawStep() {
  if (XGPort != nullptr) XGPort->XSetTextMode(1);
  if (TheCategory == SurfaceCategory && TheSurface == 1524) {
    MySurfaceIsValid = false;
    DrawSurface();
  } else if (TheCategory == SurfaceCategory && TheSurfaceType == VoxelsType) {
    FastDrawTheImplicitSurface();
  } else {
    DoFastDrawing();
  }
}

// A release that came during a slow redraw (a polyhedron's takes 40 ms and
// more) leaves the stretch the pointer went since the last step unapplied:
// one more step takes the view to where the button was let go. Only where no
// throw follows: a throw spins on by the rotation of the last step.
void FollowToTheRelease() {
  const Point p = ReadMouse();
  if (p == Previous_Point) return;
  New_Point = p;
  // The dolly of a Shift drag applies its last stretch also when Shift
  // came up right after the button.
  ApplyAppropriateTransform(true);
  Previous_Point = New_Point;
  Rotate_Translate_Dolly_Mode = true;
  RedrawStep();
  Rotate_Translate_Dolly_Mode = false;
}

void CategoryFollowUps() {
  if (TheCategory == FractalCategory) {
    if (TheFractal == 4806) {
      // The moved Julia set as its construction draws it, without the
      // preview's thick dots and axes; buffer 2 keeps it without markers,
      // and the markers are blinked over it and stay in the window and the
      // update buffer. The Julia view keeps the scale the mouse left.
      KeepJuliaGraphicScale();
      DrawGenerationWithMarkers();
    } else if (DrawFinishedFractalCurve()) {
      // The curve as its construction ends, at the new place.
    } else if (TheFractal == 4807) {
      // The set scanned for the region the drag moved or scaled it to: the
      // kept picture is of the region before.
      TakeMandelbrotScaleFromView();
      MandelbrotSetIsSaved = false;
      DrawMandelbrotOfView(MandelbrotColorizationWanted);
    } else if (TheFractal >= 4808 && TheFractal <= 4812) {
      // (The surface type is not asked: under the fractals it is the one of
      // the last surface shown, a voxel cloud's as well.)
      TakeFeigenbaumRangeFromView();
      DrawTheObject();
    }
  }
  if (TheCategory == PlaneCurveCategory && ThePlaneCurveType == ImplicitPlaneCurveType) {
    DrawImplicitPlaneCurveOfTheView();
  } else if (TheCategory == PlaneCurveCategory) {
    // The quick drawing left the curve bare: its decoration comes back as
    // the curve's own drawing shows it.
    DrawPlaneCurveWithDecorationStopped();
  }
  if (TheCategory == ConformalMapCategory && WantsImageOnRiemannSphere && !WantsInverseEllipticFunctions &&
      XGPort != nullptr) {
    // The image on the sphere drawn anew in the window, as its own drawing
    // shows it: the quick drawings went through the update buffer, whose
    // port writes the axes' labels in another face than the window's. (Not
    // by DrawConformalMap, which draws nothing while Option is held, as it
    // is at the end of the mouse zoom.)
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    ShowImageGrid();
  } else if (TheCategory == ConformalMapCategory && TheConformalMap == 2918) {
    if (WantsInverseEllipticFunctions) {
      Rotate_Translate_Dolly_Mode = true;
      DrawConformalMap();
      Rotate_Translate_Dolly_Mode = false;
    } else if (static_cast<int>(The_EllipticFcn) == 3) {
      CreateEllipticFcnImageTiles();
    }
  }
  if (TheCategory == PolyhedraCategory) VSFastDrawTheObject();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
}

void FullQualityImplicitSurface() {
  if (TheSurfaceType == VoxelsType) {
    if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(GraphicsWindowTitle);
    FastDrawTheImplicitSurface();
  } else {
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    switch (ImplicitSurfaceRenderStyle) {
      case 1:
        // The quick blocks first, then the pixel pass, in every view: the
        // picture the drag ends in is the ray trace the surface's own
        // drawing (and a settings file's open) makes of that view, the
        // implicit torus's grid lines included, not the blocks of its
        // preview.
        if (IterateOverSuperPixels(3)) IterateOverPixels();
        break;
      case 2:
        CreateAndRenderImplicitSurfacePointCloud();
        if (VisibleAxes) DrawSpaceAxes();
        break;
      case 3: RayTraceImplicitSurface(); break;
      default: break;
    }
  }
  if (InitialDataForGeodesicsExist) {
    Point mouse{};
    MouseToSurface(7, mouse, MouseChosenPoint, MouseChosenTangent);
  }
  MBFlushEvents(256);
  if (DoingFastRenderedDrawing) TurnOffFastRenderedDrawing();
  RecalculateViewPoint();
  ArrowCursor();
}

void FullQualityOtherSurface() {
  SpinningWanted = true;
  TurnOffFastRenderedDrawing();
  if (!MySurfaceIsValid && TheOriginalSurfaceType != WeierstrassType && TheOriginalSurfaceType != TubeType) {
    // The grid's making was stopped (a key at the surface's choice stopped
    // a sine-Gordon surface's integration partway): the steps showed what
    // it had reached. The release draws the surface as a redraw does, its
    // grid made whole, the picture a settings file's open draws of this
    // view.
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    DrawSurface();
  } else if (DisplayStyle == 1 || DisplayStyle == 3 || TheOriginalSurfaceType == WeierstrassType) {
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    if (TheOriginalSurfaceType != WeierstrassType) ClearGraphicsScreen();
    if (TheOriginalSurfaceType == TubeType) {
      DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(TResolution));
      PrintRelevantText();
    } else if (TheOriginalSurfaceType == WeierstrassType && !WantsGridPointCloudRendering) {
      DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution));
    } else if (TheSurface == 1524) {
      DrawSurface();
    } else if (PlanFastSurfaceDrawing().Drawing == FastSurfaceDrawing::WireframeWithContours) {
      // The quick drawing of a surface with contours is their wireframe,
      // light enough to follow the mouse; the release ends in the surface's
      // own picture (the patches with the contours in their depth sort), the
      // one a redraw and a settings file's open draw of this view.
      DrawSurface();
      PrintRelevantText();
    } else if (WantsRefinedPhongShading || PrefersWireframeRotation) {
      DoFastDrawing();
    } else {
      Rotate_Translate_Dolly_Mode = true;
      DoFastDrawing();
      Rotate_Translate_Dolly_Mode = false;
    }
    if (TheSurface == 1545 && DisplayStyle == 1)
      DrawTheSupportBox(ImagePlaneXDirection, ImagePlaneYDirection, true);
    if (TheSurface == 903 && WantsHennebergMobius) UsingStereoWhenAppropriate([] { DrawHennebergMobius(); });
  } else if (TheOriginalSurfaceType == TubeType) {
    DrawSelectedObject();
    PrintRelevantText();
  } else if (DisplayStyle == WireframeStyle && !WantsGridPointCloudRendering) {
    // The last step's quick wireframe has the axes drawn twice, in the
    // update buffer and again in the window, whose port writes their labels
    // in another face: the release ends in the wireframe's own drawing of
    // the view, the one a redraw and a settings file's open draw.
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    DrawSurface();
  } else if (WantsGridPointCloudRendering) {
    // The steps' quick clouds leave the trackball's marks (and, in
    // anaglyph, every step's picture) in the window: the release ends in
    // the cloud's own drawing of the view, the one a settings file's open
    // draws, at the place the drag moved it to.
    DrawSelectedObjectWhereItStands();
  }
  RecalculateViewPoint();
  ArrowCursor();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  SpinningWanted = false;
  CopyUpdateBitsToScreen();
}

// Step 10 of the control; false when the surface branch returned early.
void FullQualityRedraw() {
  if (TheCategory == SpaceCurveCategory) {
    // The curve's own drawing, as a redraw makes it, in the window: the
    // last step left the update buffer current, and the drawing ends by
    // copying the window into it.
    SetGWorldOnScreenWorld();
    ClearGraphicsScreen();
    if (TheSpaceCurve == 2630) PrepareToDrawSpaceCurve();
    DrawTheSpaceCurve(3000);
    if (TheSpaceCurve == 2630) PrintRelevantText();
    CopyScreenToUpdateBits();
  }
  if (TheCategory == SurfaceCategory) {
    if (TheSurface == 1501) {
      if (WantsDandelin)
        DrawDandelinSpheres();
      else
        DrawMyPlaneAndCone();
      return;
    }
    if (TheSurfaceKind == ImplicitSurfaceKind) {
      FullQualityImplicitSurface();
      return;
    }
    FullQualityOtherSurface();
  }
}

}  // namespace

bool OptionLeavesTheObjectUndrawn() { return OptionButNotCommandIsPressed() && !KeysHeldAreADrags; }

// ---- The trackball ------------------------------------------------------------------

void GetRadiusOfVirtualSphere() {
  if (RadiusOfVirtualSphereComputed || Graphic_Scale == 0) return;
  RadiusOfVirtualSphere = 0.48 * std::min(GraphicsScreen.Bottom, GraphicsScreen.Right) / Graphic_Scale;
  RadiusOfVirtualSphereComputed = true;
}

void ConvertMousePoint2Ray(const Point& pt, vector& ray) {
  const vector& T = PreRenderingTranslation;
  const double u = RInv(pt.H) - T.X, w = DInv(pt.V) - T.Y;
  const vector q = LinearCombination(u, w, ImagePlaneXDirection, ImagePlaneYDirection);
  const double R = RadiusOfVirtualSphere;
  const double g = R * R - NormSquare(q);
  if (g < 0.0)
    PointOnSphere = ScalarTimesVector(R / Norm(q), q);
  else
    PointOnSphere = VectorDiffFcn(q, ScalarTimesVector(std::sqrt(g), ViewDirection));
  ray = ScalarTimesVector(1.0 / R, PointOnSphere);
}

// ---- Steps --------------------------------------------------------------------------

void DoRotate() {
  if (New_Point == Previous_Point) return;
  ConvertMousePoint2Ray(New_Point, Next_Ray);
  Saved_Next_Ray = Next_Ray;
  ConvertMousePoint2Ray(Previous_Point, Previous_Ray);
  Saved_Previous_Ray = Previous_Ray;
  TurnCamera(Next_Ray, Previous_Ray);
}

void DoTranslate() {
  if (New_Point == Previous_Point) return;
  const int dh = New_Point.H - Previous_Point.H, dv = New_Point.V - Previous_Point.V;
  const bool sphereInStereo = TheCategory == ConformalMapCategory && ConformalOnSphere() &&
                              (WantsCrossEyedStereo || WantsParallelViewStereo) && !TabIsPressed();
  if (TheCategoryIs3D() || sphereInStereo) {
    // The eyes' separation shifts the pictures as the origin does: it is
    // held to the same range, so that long drags do not wrap it round.
    if (WantsCrossEyedStereo) {
      CrossEyedStereoImageSeparationAdjustment = PannedOrigin(CrossEyedStereoImageSeparationAdjustment, dh);
    } else if (WantsParallelViewStereo) {
      ParallelStereoImageSeparationAdjustment = PannedOrigin(ParallelStereoImageSeparationAdjustment, dh);
    } else {
      const vector T = PreRenderingTranslation;
      SetPreRenderingTranslation(AsAFileLineHoldsIt(T.X + static_cast<double>(dh) / Graphic_Scale),
                                 AsAFileLineHoldsIt(T.Y - static_cast<double>(dv) / Graphic_Scale), T.Z);
    }
  } else {
    // Held to the origin's range: many long pans would otherwise wrap the
    // 16-bit origin round to the far side.
    OX = PannedOrigin(OX, dh);
    OY = PannedOrigin(OY, dv);
  }
}

void DoDolly(bool atTheRelease) {
  int a = 0;
  if (ScalingButtonPlusPressed)
    a = 6;
  else if (ScalingButtonMinusPressed)
    a = -6;
  else if (ShiftIsPressed() || atTheRelease)
    a = New_Point.V - Previous_Point.V;
  if (a == 0) return;
  const bool anyStereo = WantsAnaglyphStereo || WantsCrossEyedStereo || WantsParallelViewStereo;
  if (OptionIsPressed() && (TheCategoryIs3D() || IsHilbertCube() || (TheCategory == ConformalMapCategory && anyStereo))) {
    const vector T = PreRenderingTranslation;
    SetPreRenderingTranslation(T.X, T.Y, AsAFileLineHoldsIt(T.Z + 2.0 * a / Graphic_Scale));
    return;
  }
  if (TheCategory == SurfaceCategory && TheSurfaceType == ImplicitType) {
    SetScaling((1.0 + a / (2.0 * Graphic_Scale)) * Graphic_Scale / NormalScale());
    return;
  }
  if (Graphic_Scale < 10 && a < 0) return;
  const std::uint32_t now = MBTickCount();
  std::int32_t dt = static_cast<std::int32_t>(now - LastDollyTick);
  dt = std::clamp(dt, 1, 15);
  int r = a / dt;
  if (a > 0) r = std::max(r, 1);
  if (a < 0) r = std::min(r, -1);
  // Held to what the scale can hold: a long quick drag would carry the
  // product past the 32-bit range.
  Graphic_Scale = std::max<std::int32_t>(10, DolliedScale(Graphic_Scale, r));
  MinStep = 1.0 / Graphic_Scale;
  LastDollyTick = now;
  if (TheCategory == PlaneCurveCategory && !ScalingButtonPlusPressed && !ScalingButtonMinusPressed && OldScale > 0) {
    ScaleRatio = static_cast<double>(Graphic_Scale) / OldScale;
    XMid = (XMin + XMax) / 2;
    YMid = (YMin + YMax) / 2;
    NewHalfWidth = (XMax - XMin) / 2 / ScaleRatio;
    NewHalfHeight = (YMax - YMin) / 2 / ScaleRatio;
    XMin = XMid - NewHalfWidth;
    XMax = XMid + NewHalfWidth;
    YMin = YMid - NewHalfHeight;
    YMax = YMid + NewHalfHeight;
    ResetSearchRect();
  }
  CurrentScaleFactor = static_cast<double>(Graphic_Scale) / NormalScale();
}

bool CheckForMotionModeChange() {
  if (TheCategory == ConformalMapCategory && OptionIsPressed() && CommandIsPressed()) {
    // The domain grid, kept in the first buffer by the map's drawing, shown
    // while the button is held; the release gives the pane back the picture
    // it showed, which the update buffer still holds: the press changes
    // nothing a save writes, and the pane after it is the one the saved
    // file opens to.
    PreImageHasBeenDrawn = false;
    DrawConformalMap();
    PreImageHasBeenDrawn = true;
    if (OffscreenGW1_Exists) CopyFrameToScreen_NoUpdate(OffscreenGW1);
    ArrowCursor();
    while (MBButton()) BeAGoodCitizen(1);
    if (XGraphicsWindow != nullptr) XGraphicsWindow->DoRedraw(GraphicsScreen);
    return false;
  }
  // The translation key is Ctrl (the Command bit): the X server's Mod2, where
  // the toolbox finds Control, is Num Lock on most keyboards, which would
  // turn every drag into a translation while it is on.
  const bool shift = ShiftIsPressed(), control = CommandIsPressed();
  // An implicit curve's search rectangle is that of the picture the drag
  // starts from: every mode moves it on from there.
  if (TheCategory == PlaneCurveCategory) OldOX = OX, OldOY = OY;
  if (ScalingButtonPlusPressed || ScalingButtonMinusPressed) {
    // A toolbar scaling button held: the drag dollies by its step.
    TheMotionMode = 3;
  } else if (shift && !control) {
    TheMotionMode = 3;
    if (TheCategory == PlaneCurveCategory) OldScale = Graphic_Scale;
  } else if (control && !shift) {
    TheMotionMode = 2;
  } else if (!shift && !control) {
    switch (TheCategory) {
      case PlaneCurveCategory:
        if (TheSpaceCurve == 2631) {
          TheMotionMode = 1;
        } else {
          TheMotionMode = 2;
          OldOX = OX;
          OldOY = OY;
        }
        break;
      case SpaceCurveCategory:
      case SurfaceCategory:
      case PolyhedraCategory: TheMotionMode = 1; break;
      case ConformalMapCategory:
      case FractalCategory:
        if ((TheCategory == ConformalMapCategory && ConformalOnSphere()) || IsHilbertCube()) {
          TheMotionMode = 1;
        } else {
          TheMotionMode = 2;
          OldOX = OX;
          OldOY = OY;
        }
        break;
      default: break;
    }
  }
  return true;
}

bool GetFirstMousePoint() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  MBFlushEvents(768);
  switch (WhichCursor) {
    case 0: SetCursor(rMBHandCursor); break;
    case 1: SetCursor(rMBCrossCursor); break;
    case 3: SetCursor(rMBRotateCursor); break;
    default: break;
  }
  const std::uint32_t start = MBTickCount();
  // A click on the toolbar's + or - field already let go (one that ended a
  // command and is handled after it) makes its one step without a press.
  while (!MBButton() && !ScalingButtonPlusPressed && !ScalingButtonMinusPressed) {
    if (MBTickCount() - start >= kFirstPressTimeout) {
      ArrowCursor();
      return false;
    }
    BeAGoodCitizen(1);
  }
  Initial_Point = ReadMouse();
  ConvertMousePoint2Ray(Initial_Point, First_Ray);
  return true;
}

// ---- Drawing ------------------------------------------------------------------------

void DrawEquator() {
  const double R = RadiusOfVirtualSphere;
  MoveToPoint3D(ScalarTimesVector(R, ImagePlaneXDirection));
  for (int k = 1; k <= 100; ++k) {
    const double t = 2.0 * PI * k / 100.0;
    LineToPoint3D(LinearCombination(R * std::cos(t), R * std::sin(t), ImagePlaneXDirection, ImagePlaneYDirection));
  }
}

void CreateAndDrawTangentSquareToVirtualSphere() {
  if (!Rotate_Translate_Dolly_Mode || XGPort == nullptr) return;
  vector r{};
  ConvertMousePoint2Ray(ReadMouse(), r);
  const vector minusView = MinusVector(ViewDirection);
  const vector Xp = Transvection(minusView, r, ImagePlaneXDirection);
  const vector Yp = Transvection(minusView, r, ImagePlaneYDirection);
  const double R = RadiusOfVirtualSphere, s = 0.2 * R, h = 0.475 * s;
  const vector c = ScalarTimesVector(R, r);
  const vector P0 = VectorSumFcn(c, LinearCombination(h, h, Xp, Yp));
  const vector P1 = VectorDiffFcn(P0, ScalarTimesVector(2 * h, Xp));
  const vector P2 = VectorDiffFcn(P1, ScalarTimesVector(2 * h, Yp));
  const vector P3 = VectorSumFcn(P2, ScalarTimesVector(2 * h, Xp));
  // The cursor stays that of the motion mode: resetting it here would show
  // the arrow for most of every step.
  UsingStereoWhenAppropriate([&] {
    PolyPtr poly = XGPort->XOpenPoly();
    MoveToPoint3D(P0);
    LineToPoint3D(P1);
    LineToPoint3D(P2);
    LineToPoint3D(P3);
    LineToPoint3D(P0);
    XGPort->XClosePoly(poly);
    XGPort->XFramePoly(poly);
    XGPort->XKillPoly(poly);
  });
  FlushGraphicsWindowBuffer();
}

bool DrawFractalPreview() {
  if (TheCategory != FractalCategory) return false;
  if (TheFractal == kCmdFractalsJuliaSetOfZ2_C && JuliaSet != nullptr) {
    DrawDottedRainbowFractalCurve(TResolution, JuliaSet, 4, true);
    return true;
  }
  if (TheFractal == kCmdFractalsDragonCurve && MyFractalCurve != nullptr) {
    DrawRainbowFractalCurve(MyFractalCurve,
                            DragonFrequency(),
                            true);
    return true;
  }
  return false;
}

void DoFastDrawing() {
  // The Feigenbaum tree moves and scales along its mu range.
  TakeFeigenbaumRangeFromView();
  // The Julia set and the dragon curve are previewed from their stored
  // curves; every other object gets the fast drawing of its category.
  if (!DrawFractalPreview()) {
    if (TheCategory == SurfaceCategory && TheSurface == 1545)
      SupportPreRender(ImagePlaneXDirection, ImagePlaneYDirection);
    VSFastDrawTheObject();
  }
  if (TheCategory == SurfaceCategory && TheSurface == 1501) {
    if (WantsDandelin)
      DrawDandelinSpheres();
    else
      DrawMyPlaneAndCone();
  }
  if (TheCategory != PolyhedraCategory && TheCategory != ConformalMapCategory) {
    CopyUpdateBitsToScreen();
    if (TheSurfaceKind == ImplicitSurfaceKind) SetGWorldOnScreenWorld();
  }
  if (TheCategory == SurfaceCategory && TheSurface == 1545 && DisplayStyle != 2)
    DrawTheSupportBox(ImagePlaneXDirection, ImagePlaneYDirection, true);
  if (TheCategory == SurfaceCategory && TheSurface == 903 && WantsHennebergMobius)
    UsingStereoWhenAppropriate([] { DrawHennebergMobius(); });
  if (TheCategoryIs3D() && MBButton()) {
    if (ShiftIsPressed() || TabIsPressed() || ScalingButtonPlusPressed || ScalingButtonMinusPressed) {
      if (XGraphicsWindow != nullptr) XGraphicsWindow->XShowCursor();
    } else {
      SetGWorldOnScreenWorld();
      if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();
      CreateAndDrawTangentSquareToVirtualSphere();
      UsingStereoWhenAppropriate([] { DrawEquator(); });
    }
  }
  if (VisibleAxes && !WantsAnaglyphStereo) DrawAxes();
}

void SpecialCreateMyPlaneCurve() {
  std::int16_t digit = 0;
  if (SomeNumberKeyIsPressed(digit)) DotSize = digit;
  if (TheCategory != PlaneCurveCategory) return;
  if (ThePlaneCurveType == ImplicitPlaneCurveType) {
    CreateImplicitPlaneCurve();
  } else if (ThePlaneCurve != 2506 && MyPlaneCurve != nullptr) {
    // A curve given by its curvature is integrated again with the quick
    // drawing still in the window, and then drawn from its samples as every
    // other curve is. (Its creation clears the window to the axes and draws
    // nothing: the pane would show the axes alone while the mouse zooms.)
    if (ThePlaneCurve == 2518 || ThePlaneCurve == 2548)
      IntegratePlaneCurveFromCurvature(static_cast<std::int16_t>(MyRound(GG)));
    ClearGraphicsScreen();
    if (VisibleAxes) DrawAxes();
    MoveToXY((*MyPlaneCurve)[1].X, (*MyPlaneCurve)[1].Y);
    for (std::int32_t i = 2; i <= std::min<std::int32_t>(TResolution, MaxCurveRes); ++i)
      LineToXY((*MyPlaneCurve)[i].X, (*MyPlaneCurve)[i].Y);
  }
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
}

// ---- The control --------------------------------------------------------------------

void RotateTranslateAndDollyWindowContents() {
  if (WantsVoxelRayTrace) return;
  // The keys held from here to the end are the drag's (see KeysHeldAreADrags).
  struct DragsKeys {
    DragsKeys() { KeysHeldAreADrags = true; }
    ~DragsKeys() { KeysHeldAreADrags = false; }
    DragsKeys(const DragsKeys&) = delete;
    DragsKeys& operator=(const DragsKeys&) = delete;
  } const dragsKeys;
  SetGWorldOnScreenWorld();
  Rotate_Translate_Dolly_Mode = true;
  WantsFastRenderedDrawing = DoingFastRenderedDrawing = false;
  GetRadiusOfVirtualSphere();
  PreImageHasBeenDrawn = false;
  const bool savedFundamentalDomain = WantsToSeeFundamentalDomain;
  WantsToSeeFundamentalDomain = !WantsReflections;
  switch (TheCategory) {
    case PlaneCurveCategory: WhichCursor = TheSpaceCurve == 2631 ? 3 : 4; break;
    case SpaceCurveCategory:
    case SurfaceCategory:
    case PolyhedraCategory: WhichCursor = 3; break;
    case ConformalMapCategory: WhichCursor = ConformalOnSphere() ? 3 : 4; break;
    case FractalCategory: WhichCursor = TheFractal == 4804 ? 3 : 4; break;
    default: break;
  }
  New_Point = ReadMouse();
  if (((TheCategory == PlaneCurveCategory && WantsCaustics) || (AnimationInProgress && CurrentDisplayedFrame >= 0)) &&
      PtIsInSliderField(New_Point)) {
    if (!(AnimationInProgress && CurrentDisplayedFrame >= 0)) {
      CreatePlaneCurve(MyPlaneCurve);
      FlushGraphicsWindowBuffer();
    }
    Rotate_Translate_Dolly_Mode = false;
    WantsToSeeFundamentalDomain = savedFundamentalDomain;
    return;
  }
  // Lives from the end of a thrown spin to the end of the control.
  std::optional<StopSpent> throwStopped;
  if (GetFirstMousePoint()) {
    // The view as the press found it: a drag that moved it leaves its
    // camera held as a file holds it.
    const vector viewAtThePress = ViewDirection, translationAtThePress = PreRenderingTranslation;
    const std::int32_t scaleAtThePress = Graphic_Scale;
    SpinningWanted = false;
    Previous_Point = Initial_Point;
    Saved_Previous_Ray = Saved_Next_Ray;
    const bool goOn = CheckForMotionModeChange();
    while (Rotate_Translate_Dolly_Mode) {
      if (TheCategory == SpaceCurveCategory && TheSpaceCurve == 2624 && (LeftArrowIsPressed() || RightArrowIsPressed())) {
        GG = LeftArrowIsPressed() ? ((MyRound(GG) + 257) % 259) + 1 : (MyRound(GG) % 259) + 1;
        while ((LeftArrowIsPressed() || RightArrowIsPressed()) && MBButton()) MicroPause(1000);
        Rotate_Translate_Dolly_Mode = false;
        WantsToSeeFundamentalDomain = savedFundamentalDomain;
        DrawSelectedObject();
        return;
      }
      if (!goOn) {
        Rotate_Translate_Dolly_Mode = false;
        WantsToSeeFundamentalDomain = savedFundamentalDomain;
        return;
      }
      do {
        New_Point = ReadMouse();
        CheckForParameterChange();
        SetAppropriateCursor();
        ApplyAppropriateTransform();
        Saved_Previous_Point = Previous_Point;
        Saved_New_Point = New_Point;
        Previous_Point = New_Point;
        BeAGoodCitizen(1);
      } while (TheCategory == FractalCategory && MBButton() && Saved_Previous_Point == Saved_New_Point);
      RedrawStep();
      if (SuspendEventInQueue() || !MBButton() || MBMouseUpPending()) Rotate_Translate_Dolly_Mode = false;
    }
    const bool throwable = IsHilbertCube() || TheCategory == SurfaceCategory || TheCategory == SpaceCurveCategory ||
                           TheCategory == PolyhedraCategory || TheCategory == ConformalMapCategory;
    if (throwable && TheMotionMode == 1 && MovementDetected() && MouseWasStillMoving()) {
      while (!SpinAfterThrowEnds()) {
        Rotate_Translate_Dolly_Mode = true;
        IfSpaceBarIsPressedThenFreezeAction();
        if (XGraphicsWindow != nullptr) XGraphicsWindow->XShowCursor();
        TurnCamera(Saved_Next_Ray, Saved_Previous_Ray);
        RedrawStep();
        if (WantsAnaglyphStereo || TheSurfaceType == TubeType)
          MicroPause(10000);
        else
          Pause(2);
      }
      Rotate_Translate_Dolly_Mode = false;
      ArrowCursor();
      Saved_Previous_Ray = Saved_Next_Ray;
      while (MBButton()) BeAGoodCitizen(1);
      // The picture the spin stopped at is drawn whole: the stop key or the
      // click (one on the menu bar stays queued for its menu) has ended the
      // spin, not the drawings that follow.
      throwStopped.emplace();
    } else {
      FollowToTheRelease();
      ArrowCursor();
    }
    if (!(ViewDirection == viewAtThePress) || !(PreRenderingTranslation == translationAtThePress) ||
        Graphic_Scale != scaleAtThePress)
      HoldTheCameraAsAFileHoldsIt();
    CategoryFollowUps();
  }
  Rotate_Translate_Dolly_Mode = false;
  FullQualityRedraw();
  WantsToSeeFundamentalDomain = savedFundamentalDomain;
  MBFlushEvents(0x3FFFFE);
}

void ZoomWindowByMouse() {
  WhichCursor = 5;
  if (!GetFirstMousePoint()) return;
  // The zoom scales the picture: the dolly's double arrow shows while it acts.
  SetCursor(rMBDollyCursor);
  if (TheCategory == PlaneCurveCategory) OldOX = OX, OldOY = OY;
  Point previous = Initial_Point;
  // The Feigenbaum trees draw at their own scale: the zoom goes on from the
  // scale it reached and takes their range from the one it started with.
  StartFeigenbaumZoom();
  while (MBButton() && ShiftIsPressed()) {
    const Point p = ReadMouse();
    OldScale = FeigenbaumZoomScale();
    const int c = (4 * (p.V - previous.V)) / 5;
    if (c == 0) {
      BeAGoodCitizen(1);
      continue;
    }
    previous = p;
    Graphic_Scale = std::max<std::int32_t>(6, OffsetScale(OldScale, c));
    ScaleRatio = static_cast<double>(Graphic_Scale) / OldScale;
    CurrentScaleFactor = static_cast<double>(Graphic_Scale) / NormalScale();
    MinStep = 1.0 / Graphic_Scale;
    if (!(TheCategory == SurfaceCategory && TheSurfaceType == ImplicitType)) {
      XMid = (XMin + XMax) / 2;
      YMid = (YMin + YMax) / 2;
      NewHalfWidth = (XMax - XMin) / 2 / ScaleRatio;
      NewHalfHeight = (YMax - YMin) / 2 / ScaleRatio;
      XMin = XMid - NewHalfWidth;
      XMax = XMid + NewHalfWidth;
      YMin = YMid - NewHalfHeight;
      YMax = YMid + NewHalfHeight;
      // Not for the Mandelbrot set: the rearrangement makes the buffers anew,
      // and with them would go the scanned picture its quick drawing shows
      // scaled, leaving a blank pane while the button is held (and its
      // origin would jump back from where a drag moved it).
      if (!(TheCategory == FractalCategory && TheFractal == kCmdFractalsMandelbrotSet)) RearrangePanesInChangedWindow();
    }
    TakeFeigenbaumRangeFromZoom();
    // Each step is a quick drawing of the moving view, as a drag's step is:
    // the drawings that go through the update buffer while the mouse acts
    // (the elliptic functions' grids) do so here too.
    Rotate_Translate_Dolly_Mode = true;
    DoFastDrawing();
    Rotate_Translate_Dolly_Mode = false;
    SpecialCreateMyPlaneCurve();
  }
  // The zoomed view drawn in full, as a drag's release draws it.
  ArrowCursor();
  CategoryFollowUps();
  MBFlushEvents(0x3FFFFE);
}
