// The graphics window: creation, pane layout and repaint.
#include "shell/GraphicsWindow.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/ToolkitStart.h"

void xGWindow::SetDefaults() {
  xWindow::SetDefaults();
  SetFeatures(WindowFeature(HasGrow) | WindowFeature(OpensHidden));
}

void xGWindow::DoRedraw(const Rect&) {
  if (this == XGraphicsWindow && CurrentDisplayedFrame != -1) CopyUpdateBitsToScreen();
}

void xGWindow::DoContentClick(Point, int16_t) {}

void xGWindow::CreateToolbarPseudoButtons() {}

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
    Graphic_Scale = MyRound(NormalScale() * CurrentScaleFactor);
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
  XGraphicsWindow->SetMinDragWidth(243);
  XGraphicsWindow->SetMinDragHeight(150);
  XGraphicsWindow->SetMaxDragWidth(static_cast<int16_t>(Max_ScreenWidth - 8));
  XGraphicsWindow->SetMaxDragHeight(static_cast<int16_t>(Max_ScreenHeight - 60));
  XGraphicsWindow->SetWindowSize(static_cast<int16_t>(ScreenWidth), static_cast<int16_t>(ScreenHeight + 20));
}

void xGWindow::ShowGraphicsOnly() {
  // Seam: filled by the panes unit.
}

void SetGraphicWindowSize() {
  // Seam: filled by the panes unit.
}

void RearrangePanesInChangedWindow() {
  // Seam: filled by the panes unit.
}
