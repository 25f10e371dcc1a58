// The graphics window: creation, pane layout and repaint.
#include "shell/GraphicsWindow.h"

#include <algorithm>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/MyTypes.h"
#include "render/MouseViewControl.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/CategoryPredicates.h"
#include "shell/FilmStrips.h"
#include "shell/InputWindows.h"
#include "shell/MenuState.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Polling.h"
#include "toolbox/ToolkitStart.h"

void xGWindow::SetDefaults() {
  xWindow::SetDefaults();
  SetFeatures(WindowFeature(HasGrow) | WindowFeature(OpensHidden));
}

void xGWindow::DoRedraw(const Rect& BadRect) {
  if (this != XGraphicsWindow) return;
  if (CurrentDisplayedFrame != -1) CopyUpdateBitsToScreen();
  // The toolbar is not kept in the update buffer: an exposed toolbar is drawn
  // again, leaving the port's settings as they were.
  Rect common;
  if (XGraphicsWindowIsCreated && XSectRect(BadRect, itsToolbarPane, common)) RedrawToolbarKeepingPortSettings();
}

namespace {

// The categories the mouse view control redraws quickly after every step.
bool MouseViewCategory() {
  switch (TheCategory) {
    case PlaneCurveCategory:
    case SpaceCurveCategory:
    case SurfaceCategory:
    case ConformalMapCategory:
    case PolyhedraCategory:
    case FractalCategory: return true;
    default: return false;
  }
}

// Plane pictures whose dolly has no use for Alt (it moves three-dimensional
// objects along the view): there Shift and Alt zoom with the mouse zoom.
bool MouseZoomCategory() {
  const bool anyStereo = WantsAnaglyphStereo || WantsCrossEyedStereo || WantsParallelViewStereo;
  switch (TheCategory) {
    case PlaneCurveCategory: return true;
    case ConformalMapCategory: return !anyStereo;
    case FractalCategory: return TheFractal != kCmdFractalsHilbertCubeFillCurve;
    default: return false;
  }
}

}  // namespace

void xGWindow::DoContentClick(Point where, int16_t) {
  if (this != XGraphicsWindow || !AnObjectExists || !MouseViewCategory()) return;
  const int toolbarTop = ScreenHeight;
  if (where.V >= toolbarTop) {
    // The toolbar: its + and - fields dolly while the button is held on them,
    // by one step for a click already let go; the Pause field and the labels
    // do nothing of their own.
    if (where.V >= toolbarTop + 20) return;
    if (where.H > PlusLeft && where.H < PlusMinus)
      ScalingButtonPlusPressed = true;
    else if (where.H > PlusMinus && where.H < MinusRight)
      ScalingButtonMinusPressed = true;
    else
      return;
    RotateTranslateAndDollyWindowContents();
    ScalingButtonPlusPressed = ScalingButtonMinusPressed = false;
  } else {
    // A press already let go when it is handled was a click that came and
    // went: there is no drag to follow.
    if (!MBButton()) return;
    if (where.V >= GraphicsScreen.Bottom || where.H < GraphicsScreen.Left || where.H >= GraphicsScreen.Right) return;
    if (ShiftIsPressed() && OptionIsPressed() && !CommandIsPressed() && MouseZoomCategory())
      ZoomWindowByMouse();
    else
      RotateTranslateAndDollyWindowContents();
  }
  // The drag drew the object anew, as a command does: the menus are brought
  // up to date as after a command, and with them the state their update
  // sets (the stereo colouring under anaglyph, which a ray trace's pass
  // leaves as white paint), so that the state a drag leaves is the one the
  // same picture has when a command or a settings file's open drew it. The
  // keys still held are the drag's: Option moved the view, it does not
  // show the items a command chosen with Option held shows (the Welling
  // iteration).
  if (!AnInputWindowShows) XUpdateMenus(false);
  AdjustInContentCursor();
}

bool CanProjectOrbits() { return TheCategory == 50 || TheODEIs2D() || TheODEIs3D(); }

void SetupGraphicsWindowRectangles() {
  const Rect previousGraphics = GraphicsScreen;
  const Rect previousODE = ODEPane;
  HScale = 1.0;
  if (!CanProjectOrbits() || !WantsOrbitProjections) {
    VScale = 0.0;
  } else if (previousGraphics.Bottom < previousODE.Bottom) {
    // An existing ODE pane keeps its share of the height.
    VScale = static_cast<double>(previousODE.Bottom - previousGraphics.Bottom) / previousODE.Bottom;
  } else {
    VScale = 0.25;
  }
  ODEPaneHeight = static_cast<int16_t>(MyRound(ScreenHeight * VScale));
  XSetRect(GraphicsScreen, 0, 0, static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ScreenHeight - ODEPaneHeight));
  XSetRect(ODEPane, 0, GraphicsScreen.Bottom, static_cast<int16_t>(ScreenWidth),
           static_cast<int16_t>(GraphicsScreen.Bottom + ODEPaneHeight));
  XSetRect(GraphicsPanePlusODEPane, 0, 0, static_cast<int16_t>(ScreenWidth), ODEPane.Bottom);
  XSetRect(WholeWindowPane, 0, 0, static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ODEPane.Bottom + 20));
  XSetRect(ToolbarPane, 0, static_cast<int16_t>(WholeWindowPane.Bottom - 20), static_cast<int16_t>(ScreenWidth - 10),
           WholeWindowPane.Bottom);
  const bool planeCategory = TheCategory == PlaneCurveCategory || TheCategory == ConformalMapCategory ||
                             TheCategory == FractalCategory;
  if (!planeCategory) {
    // At least one pixel per unit, as SetScaling keeps it.
    Graphic_Scale = std::max<std::int32_t>(1, MyRound(NormalScale() * CurrentScaleFactor));
    MinStep = 1.0 / Graphic_Scale;
  }
  OX = static_cast<int16_t>(ScreenWidth / 2);
  OY = static_cast<int16_t>(ScreenHeight / 2);
  if (planeCategory) {
    OX = static_cast<int16_t>(MyRound(-Graphic_Scale * XMin));
    OY = static_cast<int16_t>(MyRound(Graphic_Scale * YMax));
  }
}

void SetupGraphicWindowFields() {
  xGWindow& w = *XGraphicsWindow;
  w.itsGraphicsPane = GraphicsScreen;
  w.itsODEPane = ODEPane;
  w.itsToolbarPane = ToolbarPane;
  w.itsGraphicsPanePlusODEPane = GraphicsPanePlusODEPane;
  w.itsWholeWindowPane = WholeWindowPane;
  w.itsODEPaneOrigin.V = static_cast<int16_t>(w.itsODEPane.Top + ODEPaneHeight / 2);
  w.itsODEPaneOrigin.H = 60;
  w.itsODEPaneXOffset = RInv(60);
  w.itsODEPaneYOffset = DInv(w.itsODEPaneOrigin.V);
  w.itsODEPaneLHScale = HScale;
  w.itsODEPaneLVScale = VScale;
  UpdateRect = w.itsGraphicsPanePlusODEPane;
  w.XClipRect(UpdateRect);
}

void InitializeGraphicsWindow() {
  SetupGraphicsWindowRectangles();
  XGraphicsWindow = new xGWindow();
  XGraphicsWindow->ItsTicksBetweenFrames = 0;
  XGraphicsWindow->SetMinDragWidth(128);
  XGraphicsWindow->SetMinDragHeight(128);
  XGraphicsWindow->OpenInRect(kGraphicsWindowTitle, static_cast<int16_t>(GraphicsScreen.Left + 8),
                              static_cast<int16_t>(GraphicsScreen.Top + 42),
                              static_cast<int16_t>(GraphicsScreen.Right + 8),
                              static_cast<int16_t>(GraphicsScreen.Bottom + 42));
  // The window opens hidden; it is realised now so that its port can draw and
  // the screen buffers can be made like it before it is shown.
  XRealizeWindow(*XGraphicsWindow);
  XGPort = XGraphicsWindow;
  SetupGraphicWindowFields();
  XGraphicsWindowIsCreated = true;
  XGraphicsWindow->SetMinDragWidth(static_cast<int16_t>(kSmallestPaneWidth));
  XGraphicsWindow->SetMinDragHeight(static_cast<int16_t>(kSmallestPaneHeight + 20));
  XGraphicsWindow->SetMaxDragWidth(static_cast<int16_t>(Max_ScreenWidth - 8));
  XGraphicsWindow->SetMaxDragHeight(static_cast<int16_t>(Max_ScreenHeight - 60));
  XGraphicsWindow->SetWindowSize(static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ScreenHeight + 20));
}

void xGWindow::SetWindowSize(int16_t width, int16_t height) {
  itsRequestedWidth = width;
  itsRequestedHeight = height;
  xWindow::SetWindowSize(width, height);
}

void xGWindow::XCheckWindowPort() {
  _GdkDrawable* before = poPortRef;
  xWindow::XCheckWindowPort();
  if (before == nullptr || poPortRef == before || !XGraphicsWindowIsCreated) return;
  // The picture drawn so far is shown again on the new surface.
  if (CurrentDisplayedFrame != -1) CopyUpdateBitsToScreen();
  RedrawToolbarKeepingPortSettings();
}

void xGWindow::RedrawToolbarKeepingPortSettings() {
  XPortSettings settings;
  XSavePortSettings(*this, settings);
  CreateToolbarPseudoButtons();
  XRestorePortSettings(*this, settings);
}

void xGWindow::DoClose() {
  if (XGraphicsWindowIsCreated) {
    DisposeMyFilmStrip();
    DisposeOnscreenWorld();
    DisposeOffscreenGWorldObjects();
    XGraphicsWindowIsCreated = false;
  }
  xWindow::DoClose();
}

void xGWindow::AdjustToNewSize() {
  xWindow::AdjustToNewSize();
  RearrangePanesInChangedWindow();
}

void xGWindow::DoGrow() {
  xWindow::DoGrow();
  const bool aroundControls = WantsCurrentValues && TheCategoryIsODEType() && XODEControlsAndValuesWindow != nullptr;
  if (aroundControls) {
    XODEControlsAndValuesWindow->Hide();
    Select();
  }
  if (AnObjectExists) {
    if (!OptionButNotCommandIsPressed()) DrawSelectedObject();
  } else {
    ClearGraphicsScreen();
  }
  if (aroundControls) XODEControlsAndValuesWindow->Show();
}

void xGWindow::AdjustInContentCursor() {
  constexpr int32_t kCrosshair = 34, kExchange = 50, kFleur = 52;
  const bool category3DOrPlane = TheCategory == PlaneCurveCategory || TheCategory == 2402 || TheCategory == 2403 ||
                                 TheCategory == ConformalMapCategory || TheCategory == 2405;
  // The cursor of the pane at rest: that of a plain press. The mode a drag
  // took with Shift or Ctrl shows only while that drag acts.
  if (!AnObjectExists || !category3DOrPlane) {
    XInitCursor();
  } else if (TheCategory == 2402 || TheCategory == 2403 || TheCategory == 2405) {
    XSetCursor(kExchange);
  } else if (TheCategory == PlaneCurveCategory) {
    if (ThePlaneCurve == 2506)
      XInitCursor();
    else
      XSetCursor(CommandIsPressed() ? kCrosshair : kFleur);
  } else {  // Conformal Maps
    if (CommandIsPressed() && OptionIsPressed())
      XInitCursor();
    else
      XSetCursor(CommandIsPressed() ? kCrosshair : kFleur);
  }
}

void xGWindow::ShowGraphicsOnly() {
  SetWindowSize(static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ScreenHeight + 20));
  XClipRect(itsGraphicsPane);
  CreateToolbarPseudoButtons();
}

void xGWindow::ShowGraphicsAndODEPane() {
  XClipRect(itsGraphicsPanePlusODEPane);
  SetWindowSize(static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ScreenHeight + 20));
  CreateToolbarPseudoButtons();
}

void xGWindow::ShowWholeWindowPane() {
  XClipRect(GraphicsPanePlusODEPane);
  SetWindowSize(static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ScreenHeight + 20));
  WriteStringInToolbarAt(16, 50, Str255("Test"));
}

void xGWindow::DrawInGraphicsPaneOnly() { XClipRect(itsGraphicsPane); }
void xGWindow::DrawInODEPaneOnly() { XClipRect(itsODEPane); }
void xGWindow::DrawInGraphicsPanePlusODEPane() { XClipRect(itsGraphicsPanePlusODEPane); }

void xGWindow::ErasePane(const Rect& pane) {
  _GdkRegion* saved = nullptr;
  XGetNewClipRgn(saved);
  XClipRect(pane);
  XEraseRect(pane);
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  XSetClipRgn(saved);
  XDisposeRgn(saved);
}

void xGWindow::EraseGraphicsPane() { ErasePane(itsGraphicsPane); }

void xGWindow::EraseODEPane() {
  // The pen contrasts with the chosen background.
  SetAppropriateForeAndBackColors(this);
  ErasePane(itsODEPane);
}

void xGWindow::EraseGraphicsPanePlusODEPane() { ErasePane(itsGraphicsPanePlusODEPane); }

void xGWindow::EraseToolbarPane() {
  _GdkRegion* saved = nullptr;
  XGetNewClipRgn(saved);
  XClipRect(itsToolbarPane);
  XSetForeColor(kRGBBlack);
  XSetBackColor(kRGBWhite);
  XEraseRect(itsToolbarPane);
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  XSetClipRgn(saved);
  XDisposeRgn(saved);
}

namespace {

bool IsPlaneCategory(int16_t category) {
  return category == PlaneCurveCategory || category == ConformalMapCategory || category == FractalCategory;
}

// While a caller sizes the window to its own size (ResizeGraphicsWindowTo),
// which it gives the panes after: the rearrangement the resize makes leaves
// the window at that size.
bool gTheSizeIsTheCallers = false;

// UpdateRect erased in the window.
void EraseUpdateRectInWindow() {
  XGraphicsWindow->XEraseRect(UpdateRect);
}

}  // namespace

void DetermineScreenHeightAndWidthForResizedWindow() {
  int32_t width = 0, height = 0;
  if (IsPlaneCategory(TheCategory) && CommandIsPressed()) {
    width = MyRound(Graphic_Scale * (XMax - XMin));
    height = MyRound(Graphic_Scale * (YMax - YMin));
  } else if (XGraphicsWindow != nullptr) {
    xGWindow& w = *XGraphicsWindow;
    if (w.itsRequestedWidth > 0 && w.itsRequestedHeight > 0) {
      // The size last asked for: the toolkit gives it to the window only when
      // it next lays the window out, so the window's own size is older.
      width = w.itsRequestedWidth;
      height = w.itsRequestedHeight - 20;
    } else {
      Rect bounds;
      w.XGetPortBounds(bounds);
      width = bounds.Right - bounds.Left;
      height = bounds.Bottom - bounds.Top - 20;
    }
  }
  CapPaneSizeToScreen(width, height);
  ScreenHeight = height;
  ScreenWidth = width;
}

void CapPaneSizeToScreen(int32_t& width, int32_t& height) {
  if (Max_ScreenWidth > 40) width = std::min(width, Max_ScreenWidth - 40);
  if (Max_ScreenHeight > 40) height = std::min(height, Max_ScreenHeight - 40);
}

void SetGraphicWindowSize() {
  if (XGraphicsWindow == nullptr) return;
  SetGWorldOnScreenWorld();
  DisposeMyFilmStrip();
  // The buffers are made again below, for the new panes.
  MandelbrotSetIsSaved = false;
  SetupGraphicsWindowRectangles();
  SetupGraphicWindowFields();
  ComputeMaxPossibleFrames();
  ReInitOffscreenGWorldObjects();
  if (CanProjectOrbits() && WantsOrbitProjections) XGraphicsWindow->DrawInGraphicsPanePlusODEPane();
  EraseUpdateRectInWindow();
  XGraphicsWindow->CreateToolbarPseudoButtons();
}

void ResizeGraphicsWindowTo(int32_t width, int32_t height) {
  // A window that has the size already is left as it is: only the panes and
  // buffers are made anew.
  if (XGraphicsWindow != nullptr &&
      (XGraphicsWindow->itsRequestedWidth != width || XGraphicsWindow->itsRequestedHeight != height + 20)) {
    // The size is the caller's, whatever keys are held.
    const bool wasTheCallers = gTheSizeIsTheCallers;
    gTheSizeIsTheCallers = true;
    XGraphicsWindow->SetWindowSize(static_cast<int16_t>(width), static_cast<int16_t>(height + 20));
    gTheSizeIsTheCallers = wasTheCallers;
    // The panes are erased and the object drawn at once: the window must
    // have its new size first. Until the toolkit has laid it out, what is
    // drawn is cut off at the old size, and a window that grows shows the
    // rows it gets back unpainted, in the picture kept for exposes too.
    XGraphicsWindow->XWaitForContentSize();
  }
  ScreenWidth = width;
  ScreenHeight = height;
  SetGraphicWindowSize();
}

void RearrangePanesInChangedWindow() {
  if (XGraphicsWindow == nullptr) return;
  SetGWorldOnScreenWorld();
  DisposeMyFilmStrip();
  // The buffers are made again below, for the new panes.
  DetermineScreenHeightAndWidthForResizedWindow();
  // A pane sized from the plane ranges (Command held) is not the window's
  // size: the window takes the pane's, so that the whole pane is shown and
  // drawn, as an open of its file shows it (unless a caller sizes the
  // window to its own size). The nested rearrangement its resize makes
  // finds the size asked for and resizes nothing.
  if (!gTheSizeIsTheCallers && IsPlaneCategory(TheCategory) && CommandIsPressed() &&
      (XGraphicsWindow->itsRequestedWidth != ScreenWidth || XGraphicsWindow->itsRequestedHeight != ScreenHeight + 20)) {
    const int32_t width = ScreenWidth, height = ScreenHeight;
    XGraphicsWindow->SetWindowSize(static_cast<int16_t>(width), static_cast<int16_t>(height + 20));
    XGraphicsWindow->XWaitForContentSize();
    ScreenWidth = width;
    ScreenHeight = height;
  }
  SetupGraphicsWindowRectangles();
  SetupGraphicWindowFields();
  ReInitOffscreenGWorldObjects();
  ComputeMaxPossibleFrames();
  XGraphicsWindow->CreateToolbarPseudoButtons();
  const bool fractalOrigin = TheCategory == FractalCategory && TheFractal <= 4807;
  if (TheCategory == PlaneCurveCategory || TheCategory == ConformalMapCategory || fractalOrigin) {
    // The object tests read the object globals whatever the category.
    OX = static_cast<int16_t>(ScreenWidth / 2);
    if (TheFractal == 4807) OX = static_cast<int16_t>(ScreenWidth / 4);
    if (ThePlaneCurve == 2509) OX = static_cast<int16_t>(ScreenWidth / 6);
    OY = static_cast<int16_t>(ScreenHeight / 2);
    if (TheConformalMap == 2916) OY = static_cast<int16_t>((2 * ScreenHeight) / 3);
  }
  if (TheCategory == FractalCategory &&
      (TheFractal == kCmdFractalsFeigenbaumTree || TheFractal == kCmdFractalsUserDefinedFeigenbaumIteration)) {
    // The Feigenbaum trees are drawn about the pane's middle, their view
    // being their mu range: the origin the search rectangle gave them above
    // lies far off the pane, and the next drag or mouse zoom step would take
    // it into the range as a pan.
    OX = static_cast<int16_t>(ScreenWidth / 2);
    OY = static_cast<int16_t>(ScreenHeight / 2);
  }
  if (TheFractal != 4811 && TheFractal != 4812) {
    if (CanProjectOrbits() && WantsOrbitProjections) XGraphicsWindow->DrawInGraphicsPanePlusODEPane();
    EraseUpdateRectInWindow();
  }
  MandelbrotSetIsSaved = false;
}

void DisplayCleanGraphicsPanePlusODEPane() {
  if (XGraphicsWindow == nullptr) return;
  SetGWorldUpdateWorld();
  if (TheBackground == 1) {
    XGPort->XSetForeColor(kRGBWhite);
    XGPort->XSetBackColor(kRGBBlack);
  } else {
    XGPort->XSetForeColor(kRGBBlack);
    XGPort->XSetBackColor(kRGBWhite);
  }
  XGPort->XClipRect(UpdateRect);
  XGPort->XEraseRect(UpdateRect);
  SetGWorldOnScreenWorld();
  XGraphicsWindow->SetWindowSize(static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ScreenHeight + 20));
  XGraphicsWindow->DoRedraw(UpdateRect);
  XGraphicsWindow->CreateToolbarPseudoButtons();
}
