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
  // A press in the graphics pane enters the mouse view control (with Shift
  // and Alt on a plane picture, the mouse zoom); held on the toolbar's + or
  // - field it dollies by its step while held, and a click there already let
  // go makes one step. Only for the categories the control redraws quickly;
  // in the pane only while the button is still down.
  void DoContentClick(Point where, int16_t modifiers) override;
  // The toolbar's + and - fields: a press there that ended a command (a
  // spin, a drawing, a wait) zooms once the command is over, as a press on
  // the menu bar opens its menu then.
  bool ContentPressActsAfterACommand(Point where) override;
  // While the window is created: frees the screen buffers, then closes.
  void DoClose() override;
  // The base method, then the panes and buffers are rebuilt for the size.
  void AdjustToNewSize() override;
  // After the user resized the window: the object is drawn anew (or the
  // graphics pane cleared when there is none).
  void DoGrow() override;
  // The pointer shape in the content, by category, object and modifiers.
  void AdjustInContentCursor() override;
  // Remembers the size asked for: the window takes it only when the toolkit
  // next lays it out, and the panes are laid out for it at once.
  void SetWindowSize(int16_t width, int16_t height) override;
  // Once the menu bar is in the window the port moves below it; the panes'
  // clip and the colours are set again on the new drawing surface.
  void XCheckWindowPort() override;
  // CreateToolbarPseudoButtons with the port's colours, pen, text and clip
  // put back afterwards (for repaints that come between drawing steps).
  void RedrawToolbarKeepingPortSettings();

  // Window size ScreenWidth x ScreenHeight + 20 with the clip on the graphics
  // pane, then the toolbar.
  virtual void ShowGraphicsOnly();
  // The same, clipped to the graphics and ODE panes.
  virtual void ShowGraphicsAndODEPane();
  // The same, with "Test" written in the toolbar.
  virtual void ShowWholeWindowPane();
  // Clip the window to a pane.
  virtual void DrawInGraphicsPaneOnly();
  virtual void DrawInODEPaneOnly();
  virtual void DrawInGraphicsPanePlusODEPane();
  // Erase a pane in the background colour, save the picture in the update
  // buffer (CurrentDisplayedFrame := -2); the clip is kept.
  virtual void EraseGraphicsPane();
  virtual void EraseODEPane();
  // The toolbar is erased black on white whatever the background.
  virtual void EraseToolbarPane();
  virtual void EraseGraphicsPanePlusODEPane();
  // Text in the toolbar: size TSize, at x Position, 4 pixels above the
  // toolbar's bottom; the clip returns to the graphics and ODE panes.
  virtual void WriteStringInToolbarAt(int16_t TSize, int32_t Position, const Str255& TheString);
  // Draws the whole toolbar; leaves the colours from TheBackground and the
  // clip on the graphics and ODE panes.
  virtual void CreateToolbarPseudoButtons();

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
  // The content size last asked for with SetWindowSize (0 before).
  int16_t itsRequestedWidth = 0, itsRequestedHeight = 0;

 private:
  // Saves the clip, clips to pane, erases it, saves the picture, restores.
  void ErasePane(const Rect& pane);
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
// The smallest pane the program makes: the least size the window can be
// dragged to (243 x 150) less the toolbar strip (20).
inline constexpr int32_t kSmallestPaneWidth = 243, kSmallestPaneHeight = 130;
// Caps a pane's size at the screen less 40 each way (once the screen is
// measured), as every resized window is: the whole window, its menu bar and
// toolbar strip with it, stays on the screen.
void CapPaneSizeToScreen(int32_t& width, int32_t& height);

// The window's title while it exists.
inline const Str255 kGraphicsWindowTitle("Orlanvis...Ready!");

// Applies new values of ScreenWidth and ScreenHeight set by the caller:
// panes, window fields and all screen buffers anew, the panes erased in the
// window and the toolbar drawn. The caller resizes the window where needed.
void SetGraphicWindowSize();
// The window's content becomes width x height plus the toolbar, then
// ScreenWidth and ScreenHeight are set to that size and applied with
// SetGraphicWindowSize: the panes and buffers are made for exactly the size
// the window shows. (The window's own resize path would cap the size again
// or, with Ctrl held in a plane category, take it from the plane ranges.)
void ResizeGraphicsWindowTo(int32_t width, int32_t height);
// Re-reads the window's size and rebuilds panes and buffers (after a resize,
// a category switch, zooming); the plane categories' origin is recentred.
void RearrangePanesInChangedWindow();
// ScreenWidth and ScreenHeight for the window's size (its content less the
// toolbar), or for the plane ranges while Command is held in a plane
// category; at most the screen's size less 40.
void DetermineScreenHeightAndWidthForResizedWindow();
// Clears the graphics and ODE panes in the update buffer and shows them.
void DisplayCleanGraphicsPanePlusODEPane();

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
