// Pictures of the complex grids of a minimal surface.
#include "minimalsurfaces/WeierstrassGridDisplay.h"

#include <algorithm>

#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsColors.h"
#include "math/MyGlobalsDisplay.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsResolutions.h"
#include "math/MyGlobalsView.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassPreimageGrid.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/SurfaceGrid.h"
#include "render/ObjectDispatcher.h"
#include "shell/CategoryPredicates.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {
// Every ResolutionFactor-th grid line is drawn; a factor below 2 draws all.
bool LineIsDrawn(std::int32_t k, std::int32_t n) {
  return ResolutionFactor <= 1 || k % ResolutionFactor == 1 || k == n;
}

// Pixel shifts and scales of the two halves of the associated grids.
struct HalfPlacement {
  double dx = 0.0, dy = 0.0;  // in units of the image translation
  double scale = 1.0;
};

// Placement of the integration grid, counted from a point one T left of the window's middle. A
// surface without a case is drawn there unshifted at scale 0.4.
HalfPlacement LeftHalf() {
  switch (TheSurface) {
    case NoLopezRoss2: return {-0.5, 0.0, 0.4};
    case SaddleTower: return {0.0, -0.2, 0.4};
    case Symmetric4noid:
    case Skew4noid: return {-0.5, 0.2, 0.4};
    case DoublyPeriodicJE: return {-0.5, 0.0, 0.4};
    case Riemann: return {0.0, 0.4, 0.4};
    case ChenGackstatter:
    case Costa: return {-0.5, 0.0, 0.4};
    case CatenoidFence: return {-0.5, 0.0, 0.4};
    case Scherk_Handle: return {4.6, 2.8, 0.06};
    case Schwarz_PD_Family:
    case Gyroid: return {0.0, -0.2, 0.4};
    case Schwarz_H_Family:
    case Lidinoid: return {-0.5, 0.0, 0.4};
    case Neovius: return {0.4, 0.2, 1.5};
    case SchoenSSFamily:
    case SchoenHT: return {0.0, 0.2, 0.4};
    case SchoenTW: return {0.9, 0.0, 1.5};
    default: return {0.0, 0.0, 0.4};
  }
}

// Placement of the Gauss image. This scale multiplies the values of g before they are drawn, while
// the left half's goes through SetScaling. Empty braces mean no shift and scale 1.
HalfPlacement GaussHalf() {
  switch (TheSurface) {
    case NoLopezRoss2: return {0.5, 0.0, 1.0};
    case Cat_Enneper: return {0.0, 0.0, 1.5};
    case DoubleEnneper:
    case User_Defined_Weier: return {0.0, 0.0, 0.7};
    case SaddleTower: return {0.0, 0.25, 1.0};
    case Symmetric4noid:
    case Skew4noid: return {0.5, 0.0, 0.5};
    default: return {};
  }
}

// Placement of the height integrals. The shift adds to the one taken from LeftHalf, so the two
// tables depend on each other: for Riemann the vertical shifts 0.4 and -0.6 leave the right
// picture at -0.2 T.
HalfPlacement HeightHalf() {
  switch (TheSurface) {
    case DoublyPeriodicJD: return {0.0, 0.0, 1.5};
    case DoublyPeriodicJE: return {0.5, -0.4, 2.5};
    case Riemann: return {0.0, -0.6, 2.0};
    case ChenGackstatter:
    case Costa: return {0.5, 0.3, 0.2};
    case CatenoidFence: return {0.5, -0.4, 1.0};
    case NoSchoenHandle: return {0.0, -0.4, 1.0};
    case Scherk_Handle: return {-4.3, -3.0, 0.06};
    case Schwarz_PD_Family:
    case Gyroid: return {0.0, 0.2, 2.0};
    case Schwarz_H_Family:
    case Lidinoid: return {0.5, -0.4, 1.8};
    case Neovius: return {-0.5, 0.2, 2.4};
    case SchoenSSFamily:
    case SchoenHT: return {0.5, 0.15, 1.8};
    case SchoenTW: return {-0.35, 0.2, 2.2};
    default: return {};
  }
}

// The window's content becomes ScreenWidth x ScreenHeight plus the toolbar,
// and the panes are laid out for that size.
void ResizeTheGraphicsWindow() {
  if (XGraphicsWindow != nullptr) {
    XGraphicsWindow->SetWindowSize(static_cast<std::int16_t>(ScreenWidth), static_cast<std::int16_t>(ScreenHeight + 20));
    // The grids are drawn at once, so the window must have its size first.
    XGraphicsWindow->XWaitForContentSize();
  }
  SetGraphicWindowSize();
}

// Moves the drawing origin from where it stands, so successive shifts add up. With T = 400, dx =
// -0.5 takes 200 pixels off OX.
void Shift(const HalfPlacement& p, std::int32_t T) {
  OX = static_cast<std::int16_t>(OX + MyRound(p.dx * T));
  OY = static_cast<std::int16_t>(OY + MyRound(p.dy * T));
}
}  // namespace

void DrawComplexGrid(ComplexGridPtr TheComplexGrid) {
  if (TheComplexGrid == nullptr || XGPort == nullptr) return;
  const ComplexGrid& G = *TheComplexGrid;
  const std::int32_t nu = std::min<std::int32_t>(UResolution, MaxRes);
  const std::int32_t nv = std::min<std::int32_t>(VResolution, MaxRes);
  // The max keeps the index at 1 for a grid with a single u line, where nu / 2 is 0. With nu = 25
  // the centre is node [12, nv].
  const complex C = (OptionIsPressed() && CommandIsPressed()) ? complex{0.0, 0.0} : G(std::max(1, nu / 2), nv);
  for (std::int32_t i = 1; i <= nu; ++i) {
    if (!LineIsDrawn(i, nu)) continue;
    // The argument falls from (nu - 1) / nu on the first line to 0 on the last, so the colour
    // shows the direction in which u grows.
    XGPort->XSetForeColor(MyRedFunction(static_cast<double>(nu - i) / nu));
    // The pen is set on the line's first node; without this move the first stroke would join the
    // line to the end of the one before it.
    MoveToComplexNumber(G(i, 1) - C);
    for (std::int32_t j = 2; j <= nv; ++j) LineToComplexNumber(G(i, j) - C);
  }
  for (std::int32_t j = 1; j <= nv; ++j) {
    if (!LineIsDrawn(j, nv)) continue;
    XGPort->XSetForeColor(MyGreenFunction(static_cast<double>(nv - j) / nv));
    MoveToComplexNumber(G(1, j) - C);
    for (std::int32_t i = 2; i <= nu; ++i) LineToComplexNumber(G(i, j) - C);
  }
}

void ShowComplexGrid(ComplexGridPtr TheComplexGrid) {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  ClearGraphicsScreen();
  if (!WantsAnaglyphStereo) {
    // Without anaglyph stereo the grid is drawn on the screen first and then copied to the update
    // buffer, so the copy has to follow the drawing.
    DrawComplexGrid(TheComplexGrid);
    CopyScreenToUpdateBits();
    FlushGraphicsWindowBuffer();
    CurrentDisplayedFrame = -2;
    return;
  }
  // The anaglyph way round: the grid is drawn into the update buffer, white on black before its
  // own line colours, and only the finished picture is copied to the screen.
  SetGWorldUpdateWorld();
  if (XGPort != nullptr) {
    XGPort->XSetForeColor(MyWhite);
    XGPort->XSetBackColor(MyBlack);
  }
  ClearGraphicsScreen();
  DrawComplexGrid(TheComplexGrid);
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
}

void MarkGridPoints(std::int16_t I1, std::int16_t J1, std::int16_t I2, std::int16_t J2) {
  if (XGPort == nullptr || MyWeierstrassDatum == nullptr || MyWeierstrassDatum->ItsIntegrationGrid == nullptr) return;
  const ComplexGrid& I = *MyWeierstrassDatum->ItsIntegrationGrid;
  RGBColor fore, back;
  // The crosses change the port's foreground colour, so both colours are saved before the first
  // one. The node indices are not checked; a caller must pass nodes that lie in the grid.
  SaveForeAndBackColors(fore, back);
  MoveToComplexNumber(I(I1, J1));
  XGPort->XSetForeColor(MyRed);
  DrawCross(4);
  MoveToComplexNumber(I(I2, J2));
  XGPort->XSetForeColor(MyGreen);
  DrawCross(4);
  RestoreForeAndBackColors(fore, back);
}

void ShowAssociatedGrids() {
  WeierstrassDatum* d = MyWeierstrassDatum;
  if (d == nullptr || d->ItsIntegrationGrid == nullptr || d->ItsPreGrid == nullptr) return;
  // Prepare the widened window.
  SetGWorldOnScreenWorld();
  if (XGPort != nullptr) XGPort->XSetBackColor(MyBlack);
  const double savedScale = CurrentScaleFactor;
  const std::int16_t savedStyle = DisplayStyle;
  const std::int32_t savedWidth = ScreenWidth, savedHeight = ScreenHeight;
  const std::int16_t savedOX = OX, savedOY = OY;
  SetScaling(savedScale * 0.8);
  ScreenHeight = MyRound(ScreenHeight * 0.8);
  ScreenWidth = MyRound(ScreenWidth * 1.6);
  // T, a quarter of the widened width, is the unit of the placements: a width of 1000 becomes 1600
  // and T is 400.
  const std::int32_t T = ScreenWidth / 4;
  CapPaneSizeToScreen(ScreenWidth, ScreenHeight);
  ScreenWidth -= ScreenWidth % 16;
  ResizeTheGraphicsWindow();
  // Set after the cap and the trim to a multiple of 16, so that the origin is the middle of the
  // final size.
  OX = static_cast<std::int16_t>(ScreenWidth / 2);
  OY = static_cast<std::int16_t>(ScreenHeight / 2);
  ComplexGridPtr PresentGrid = d->ItsPreGrid;
  const std::int32_t nu = std::min<std::int32_t>(UResolution, MaxRes);
  const std::int32_t nv = std::min<std::int32_t>(VResolution, MaxRes);

  // The integration grid on the left half.
  OX = static_cast<std::int16_t>(OX - T);
  const HalfPlacement left = LeftHalf();
  Shift(left, T);
  SetScaling(left.scale);
  DrawComplexGrid(d->ItsIntegrationGrid);
  SetScaling(1.0 / left.scale);

  // The Gauss image or the height integrals on the right half.
  const bool gauss = d->ItsGenus == 0 || d->ItsGenus == 2;
  const bool heights = d->ItsGenus == 1 || (d->ItsGenus >= 3 && d->ItsGenus <= 12);
  if (gauss || (heights && d->ItsComplexSurfaceGrid != nullptr)) {
    // OX still stands at the left picture, its table shift included, and the step is taken from
    // there. For Costa -1 - 0.5 + 1.5 + 0.5 puts the right picture 0.5 T to the right of the
    // middle.
    OX = static_cast<std::int16_t>(OX + MyRound(1.5 * T));
    const HalfPlacement right = gauss ? GaussHalf() : HeightHalf();
    Shift(right, T);
    ComplexGrid& G = *PresentGrid;
    // The pre-image nodes are overwritten with g at the integration node or with Z, the integral
    // of dh, already scaled. Code that needs the parameter values afterwards has to build that
    // grid again.
    for (std::int32_t i = 1; i <= nu; ++i)
      for (std::int32_t j = 1; j <= nv; ++j)
        G(i, j) = right.scale * (gauss ? d->GaussMap((*d->ItsIntegrationGrid)(i, j))
                                       : (*d->ItsComplexSurfaceGrid)(i, j).Z);
    DrawComplexGrid(PresentGrid);
  }

  RightBottomMessage(260, "Click Mouse to leave Grids");
  FlushGraphicsWindowBuffer();
  WaitUntilButtonPressed();
  MicroPause(300000);

  // Restore the screen and redraw the object.
  ScreenHeight = savedHeight;
  ScreenWidth = savedWidth;
  SetScaling(savedScale);
  ResizeTheGraphicsWindow();
  OX = savedOX;
  OY = savedOY;
  DisplayStyle = savedStyle;
  DrawTheObject();
}

void WeierstrassDatum::CreateAndShowImageGrid(const std::function<complex(complex)>& AGridMapping) {
  if (!SetMemoryForComplexGrids()) return;
  CreateStandardPreimageGrid();
  ItsPreGrid = PreImageComplexGrid;
  ItsIntegrationGrid = ImageComplexGrid;
  // Both counts are held to 1..MaxRes, so the loops stay inside the grids whatever the current
  // resolutions are.
  const std::int32_t nu = std::clamp<std::int32_t>(UResolution, 1, MaxRes);
  const std::int32_t nv = std::clamp<std::int32_t>(VResolution, 1, MaxRes);
  for (std::int32_t i = 1; i <= nu; ++i)
    for (std::int32_t j = 1; j <= nv; ++j) (*ItsIntegrationGrid)(i, j) = AGridMapping((*ItsPreGrid)(i, j));
  ShowComplexGrid(ItsIntegrationGrid);
}
