// The program's one graphics window and the layout of its panes.
//
// The content is ScreenWidth wide and ScreenHeight + 20 high: the graphics
// pane at the top, an optional ODE pane below it and a 20-pixel toolbar at
// the bottom. The window repaints itself from the update buffer (see
// ScreenBuffers.h), never by recomputing the picture.
#pragma once

#include <cstdint>

#include "toolbox/Rects.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

class xGWindow : public xWindow {
 public:
  xGWindow() = default;

  // The base defaults, then resizable and opened hidden, without a close box
  // (the window manager's close button is ignored).
  void SetDefaults() override;
  // Copies the update buffer to the window unless nothing was drawn yet
  // (CurrentDisplayedFrame -1). The exposed rectangle is not used.
  void DoRedraw(const Rect& badRect) override;
  // The program polls the mouse inside commands; clicks do nothing here.
  void DoContentClick(Point where, int16_t modifiers) override;

  // Seam: the toolbar's pseudo-buttons are drawn here by the toolbar unit.
  virtual void CreateToolbarPseudoButtons();
  // Seam: the panes unit shows the graphics pane alone (no ODE pane) here.
  virtual void ShowGraphicsOnly();

  // The ODE pane's coordinate labels and axes, drawn into the window and
  // saved in the update buffer (ODEPane.cpp).
  virtual void DrawODEPaneAxes();
  // Pen move and line to the pane point of time X and value Y (ODEPane.cpp);
  // the caller clips the window to the ODE pane first.
  virtual void ODEPaneMoveToXY(double X, double Y);
  virtual void ODEPaneLineToXY(double X, double Y);

  // Frame pacing from the processor timing of start-up; no routine reads it.
  int16_t ItsTicksBetweenFrames = 0;
  Rect itsGraphicsPane{};
  Rect itsODEPane{};
  Rect itsToolbarPane{};
  Rect itsGraphicsPanePlusODEPane{};
  Rect itsWholeWindowPane{};
  Point itsODEPaneOrigin{};
  double itsODEPaneXOffset = 0.0, itsODEPaneYOffset = 0.0;
  double itsODEPaneLHScale = 0.0, itsODEPaneLVScale = 0.0;
};

inline xGWindow* XGraphicsWindow = nullptr;
inline bool XGraphicsWindowIsCreated = false;

// Pane rectangles in window coordinates (GraphicsScreen, the graphics pane,
// is with the program-wide view state).
inline Rect ODEPane{}, ToolbarPane{}, GraphicsPanePlusODEPane{}, WholeWindowPane{};
inline int16_t ODEPaneHeight = 0;
inline double HScale = 0.0, VScale = 0.0;
// The usable size of the screen, measured at start-up.
inline int32_t Max_ScreenWidth = 0, Max_ScreenHeight = 0;

// The window's title while it exists.
inline const Str255 kGraphicsWindowTitle("Orlanvis...Ready!");

// Seams filled by the panes unit: apply new ScreenWidth and ScreenHeight set
// by the caller; re-read the window's size and rebuild panes and buffers.
void SetGraphicWindowSize();
void RearrangePanesInChangedWindow();

// Creates and opens the graphics window for ScreenWidth x ScreenHeight.
void InitializeGraphicsWindow();
// The pane rectangles, ODEPaneHeight, HScale, VScale, the view scale and the
// origin from ScreenWidth and ScreenHeight.
void SetupGraphicsWindowRectangles();
// Copies the panes into the window, sets the ODE pane's origin and
// UpdateRect, and clips the window to UpdateRect.
void SetupGraphicWindowFields();
// True when an ODE pane can exist for the current category.
bool CanProjectOrbits();
