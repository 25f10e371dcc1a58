// Drawing of the current conformal map (see ConformalMapDrawing.h).
#include "complexplane/ConformalMapDrawing.h"

#include <algorithm>

#include "complexplane/ConformalGridState.h"
#include "complexplane/ConformalMapServices.h"
#include "complexplane/EllipticConformalMaps.h"
#include "math/Complex.h"
#include "math/EllipticODE.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Axes.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// DotSize is clamped before the cast, so a value such as 40000 gives a pen of 32767 rather than a
// wrapped negative one. XGPort is used unchecked: the callers test it for null first.
void SetPen() {
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(DotSize, -32768, 32767));
  XGPort->XSetPenSize(s, s);
}

// A digit key pending sets the pen size.
void TakePendingDigit() {
  // The digit is kept in DotSize, so it outlasts this picture. The call has to come before SetPen,
  // which reads DotSize.
  std::int16_t digit = 0;
  if (SomeNumberKeyIsPressed(digit)) DotSize = digit;
}

bool MouseCurveShown() { return ConformalCircleBoolean || ConformalIntervalBoolean; }

void CurveImage() {
  if (!MouseCurveShown()) return;
  if (WantsImageOnRiemannSphere)
    DrawImageCurveOnRiemannSphere(ConformalMouse_U, ConformalMouse_V, ConformalMouseRad, ConformalMouseCntr);
  else
    DrawImageCurve(ConformalMouse_U, ConformalMouse_V, ConformalMouseRad, ConformalMouseCntr);
}

}  // namespace

void ShowPreimageGrid() {
  if (AnimationInProgress) return;
  // The port is tested only after the switch to the screen's world, the same order as in
  // DrawConformalMap. An animation has already returned above, so its off-screen target is not
  // replaced.
  SetGWorldOnScreenWorld();
  if (XGPort == nullptr) return;
  if (XGraphicsWindow != nullptr) {
    XGraphicsWindow->Select();
    XGraphicsWindow->XObscureCursor();
  }
  ClearGraphicsScreen();
  TakePendingDigit();
  SetPen();
  if (MouseCurveShown())
    DrawPreimageCurve(ConformalMouse_U, ConformalMouse_V, ConformalMouseRad, ConformalMouseCntr);
  // The elliptic function has its own domain display. This path leaves before grid 1 is filled and
  // before PreImageHasBeenDrawn is set.
  if (TheConformalMap == EllipticFcnMap) {
    ShowEllipticFunctionPreimageGrid();
    return;
  }
  if (VisibleAxes) DrawRealAndComplexAxes();
  // Besides being drawn here, this grid is the input of CreateConformalMapImageGrid. A still
  // DrawConformalMap has no other step that fills it.
  CreateConformalMapPreimageGrid(PreImageConformalComplexGrid1);
  DrawConformalComplexGrid(PreImageConformalComplexGrid1, static_cast<std::int16_t>(UResolution),
                           static_cast<std::int16_t>(VResolution));
  FlushGraphicsWindowBuffer();
  if (OffscreenGW1_Exists) CopyScreenToFrame(OffscreenGW1);
  PreImageHasBeenDrawn = true;
}

// Computes the image from domain grid 1, which must already be filled at the current resolutions,
// and then lays the image of the mouse curve over it.
void DrawNonEllipticFcnConformalImageMap() {
  CreateConformalMapImageGrid();
  const auto u = static_cast<std::int16_t>(UResolution), v = static_cast<std::int16_t>(VResolution);
  if (WantsImageOnRiemannSphere) {
    DrawConformalComplexGridOnRiemannSphere(ImageConformalComplexGrid1, u, v);
    // The sphere drawing adds no axes of its own, while DrawConformalComplexGrid ends with them,
    // so only this branch asks for them.
    if (VisibleAxes) DrawSpaceAxes();
  } else {
    DrawConformalComplexGrid(ImageConformalComplexGrid1, u, v);
  }
  CurveImage();
}

void DrawEllipticFcnConformalImageMap() {
  CreateEllipticFcnImageTiles();
  CurveImage();
}

namespace {

// What the drawing of the grids takes first: the resolutions an inverse
// elliptic picture had changed given back (or kept, for the next such
// picture), and the grids' memory; false without it.
bool ReadiedTheConformalGrids() {
  if (InverseEllipticFlag)
    RestoreParametersIfInverseElliptic();
  else
    SaveParametersIfInverseElliptic();
  // Cleared so that the parameters are restored once after a torus picture; the next call then
  // saves the current ones instead.
  InverseEllipticFlag = false;
  return SetMemoryForConformalComplexGrids();
}

// The domain grid and its image, made as the still picture makes them. The
// elliptic function's tiles and the stereographic scene are made as they are
// drawn.
void MakeTheConformalGrids() {
  if (TheConformalMap == EllipticFcnMap || WantsStereographicProjection) return;
  // The domain grid comes first because the image grid is computed from its nodes.
  CreateConformalMapPreimageGrid(PreImageConformalComplexGrid1);
  if (!WantsPreImageOnly) CreateConformalMapImageGrid();
}

}  // namespace

void BuildConformalMapGridsUndrawn() {
  if (!AnObjectExists || WantsInverseEllipticFunctions) return;
  if (ReadiedTheConformalGrids()) MakeTheConformalGrids();
}

// Takes one of three ways: the inverse elliptic torus, which returns early; a draw with Option
// held, which prepares state but shows nothing; or the ordinary picture, domain first and image
// after it.
void DrawConformalMap() {
  if (AnimationInProgress)
    SetGWorldSecondOffscreenWorld();
  else
    SetGWorldOnScreenWorld();
  if (!AnObjectExists || XGPort == nullptr) return;

  if (WantsInverseEllipticFunctions) {
    // The grids the picture fills exist first: a settings file opened in a
    // new session draws this picture before any other picture of a map
    // has made them.
    if (!SetMemoryForConformalComplexGrids()) return;
    std::int16_t i1 = 1, i2 = 1;
    // While the view is dragged, the torus grid of the last full draw is reused and only drawn
    // again.
    if (!Rotate_Translate_Dolly_Mode) {
      // DDD holds the logarithm of the branch value: DDD = 0 gives 1. The initialization precedes
      // both grids, which are built for the same elliptic function.
      EFcn_Initialize(Exponential(DDD));
      CreateInverseEllipticPreimageGrid(PreImageConformalComplexGrid2, The_EllipticFcn, i1, i2);
      if (!AnimationInProgress) {
        // DrawConformalComplexGrid sets its pen from DotSize, so a thicker domain grid needs
        // DotSize itself raised. It is lowered again below, which leaves the user's size
        // unchanged.
        DotSize += 1;
        DrawConformalComplexGrid(PreImageConformalComplexGrid2, static_cast<std::int16_t>(UResolution),
                                 static_cast<std::int16_t>(VResolution));
        FlushGraphicsWindowBuffer();
        DotSize -= 1;
        MicroPause(1000000);
      }
      // Tells the next ordinary draw, through ReadiedTheConformalGrids, to restore the saved
      // parameters.
      InverseEllipticFlag = true;
      CreateInverseEllipticImageGrid(InverseImageComplexGrid, The_EllipticFcn, i1, i2);
      SetAppropriateForeAndBackColors(XGPort);
    }
    ClearGraphicsScreen();
    const auto u = static_cast<std::int16_t>(UResolution), v = static_cast<std::int16_t>(VResolution);
    DrawConformalComplexGrid(InverseImageComplexGrid, u, v);
    DrawTheCopiesToFillTorus(InverseImageComplexGrid, u, v);
    DrawTorusDomainBoundary();
    return;
  }

  SetAppropriateForeAndBackColors(XGPort);
  // Done before the Option test, so parameters changed by a torus picture are restored even when
  // nothing is drawn.
  const bool ready = ReadiedTheConformalGrids();
  if (OptionButNotCommandIsPressed()) {
    // Nothing is drawn; a map chosen so still takes the grids its still
    // picture makes, so that a save now holds the state the open's drawing
    // takes.
    if (ready && !AnimationInProgress && !Rotate_Translate_Dolly_Mode) MakeTheConformalGrids();
    return;
  }
  if (!ready) return;

  TakePendingDigit();
  SetPen();
  ClearGraphicsScreen();
  // Animation frames, drags and the stereographic scene skip the domain display and the pause
  // after it.
  if (!AnimationInProgress && !Rotate_Translate_Dolly_Mode && !WantsStereographicProjection) {
    if (XGraphicsWindow != nullptr) XGraphicsWindow->CreateToolbarPseudoButtons();
    ShowPreimageGrid();
    Pause(30);
    IfSpaceBarIsPressedThenFreezeAction();
    // When only the domain is wanted, the screen is not cleared, and the grid just drawn remains
    // as the picture.
    if (!WantsPreImageOnly) ClearGraphicsScreen();
  }
  // A still picture had this grid filled by ShowPreimageGrid, which does nothing during an
  // animation, so each frame fills it here. A drag does neither and maps the grid left by the last
  // draw.
  if (AnimationInProgress) CreateConformalMapPreimageGrid(PreImageConformalComplexGrid1);
  if (!WantsPreImageOnly) {
    if (WantsStereographicProjection)
      DrawStereographicProjection();
    else if (TheConformalMap == EllipticFcnMap)
      DrawEllipticFcnConformalImageMap();
    else
      DrawNonEllipticFcnConformalImageMap();
  }
  if (!AnimationInProgress && !Rotate_Translate_Dolly_Mode) {
    CopyScreenToUpdateBits();
    CurrentDisplayedFrame = -2;
  }
}

// Except for the stereographic scene and the elliptic tiles, this draws the stored image grid
// without computing it, so a changed map parameter shows only after CreateConformalMapImageGrid
// has run.
void ShowImageGrid() {
  if (XGPort == nullptr) return;
  SetPen();
  if (WantsStereographicProjection) {
    DrawStereographicProjection();
    return;
  }
  if (TheConformalMap == EllipticFcnMap) {
    CreateEllipticFcnImageTiles();
    CurveImage();
    return;
  }
  const auto u = static_cast<std::int16_t>(UResolution), v = static_cast<std::int16_t>(VResolution);
  if (WantsImageOnRiemannSphere) {
    DrawConformalComplexGridOnRiemannSphere(ImageConformalComplexGrid1, u, v);
    if (VisibleAxes) DrawSpaceAxes();
    if (MouseCurveShown()) DrawImageCurveOnRiemannSphere(ConformalMouse_U, ConformalMouse_V, ConformalMouseRad, ConformalMouseCntr);
  } else {
    DrawConformalComplexGrid(ImageConformalComplexGrid1, u, v);
    if (MouseCurveShown()) DrawImageCurve(ConformalMouse_U, ConformalMouse_V, ConformalMouseRad, ConformalMouseCntr);
    // DrawConformalComplexGrid has already drawn the axes under the mouse curve; this pass puts
    // them over it.
    if (VisibleAxes) DrawRealAndComplexAxes();
  }
}

void JustDrawImageGrid() {
  if (XGPort == nullptr) return;
  SetPen();
  if (!AnimationInProgress) {
    // Reset before any line is drawn, so that an abort request left from earlier does not carry
    // into this redraw. Animation frames leave the flag as it is.
    FastAbortWanted = false;
    if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();
  }
  if (WantsStereographicProjection) {
    DrawStereographicProjection();
    return;
  }
  const auto u = static_cast<std::int16_t>(UResolution), v = static_cast<std::int16_t>(VResolution);
  if (WantsImageOnRiemannSphere) {
    if (TheConformalMap == EllipticFcnMap)
      DrawEllipticFunctionImageGrid();
    else
      DrawConformalComplexGridOnRiemannSphere(ImageConformalComplexGrid1, u, v);
    if (VisibleAxes) DrawSpaceAxes();
    if (MouseCurveShown()) DrawImageCurveOnRiemannSphere(ConformalMouse_U, ConformalMouse_V, ConformalMouseRad, ConformalMouseCntr);
  } else {
    if (VisibleAxes) DrawRealAndComplexAxes();
    if (TheConformalMap == EllipticFcnMap) {
      // In the plane PE_G goes through its tiles; on the sphere, above, it shares
      // DrawEllipticFunctionImageGrid with the other elliptic functions.
      if (The_EllipticFcn == PE_G)
        CreateEllipticFcnImageTiles();
      else
        DrawEllipticFunctionImageGrid();
    } else {
      DrawConformalComplexGrid(ImageConformalComplexGrid1, u, v);
    }
    if (MouseCurveShown()) DrawImageCurve(ConformalMouse_U, ConformalMouse_V, ConformalMouseRad, ConformalMouseCntr);
  }
}
