// The shell's modal input windows: the number-input dialog window and the
// expression (formula) window, kept for the whole run and filled by the
// dialogs. While one of them shows, AnInputWindowShows is true and the menu
// update does nothing.
#pragma once

#include "toolbox/Rects.h"
#include "toolbox/Windows.h"

// A modal window opened hidden, without close or grow box, that keeps
// AnInputWindowShows in step with its showing.
class xIWindow : public xWindow {
 public:
  xIWindow() = default;
  void SetDefaults() override;
  // The base Hide, then AnInputWindowShows := false (also when another input
  // window still shows).
  void Hide() override;
  // The base Show, then AnInputWindowShows := true. A window shown from
  // hidden draws black on white whatever a dialog shown in it before left;
  // the first Show also gives the port the font chosen when the window was
  // made.
  void Show() override;

  // Pen black on white, the font "Arial" in this size; given to the port when
  // the window is first shown (a window opened hidden has no port before).
  int16_t itsTextSize = 12;
  bool itsPortIsSetUp = false;
};

// An xIWindow shows.
inline bool AnInputWindowShows = false;
// The number-input dialog window; the dialogs add, remove and retitle its
// controls for each dialog.
inline xIWindow* XNumberInputDialogWindow = nullptr;
// The window for typed formulas.
inline xIWindow* XExpressionWindow = nullptr;
// The expression window's rectangle: top 40, left 20, bottom 400, right 580.
inline Rect ExpressionScreen{};

// Creates the expression window ("Set Expressions") once, at the formula
// language's start-up.
void InitializeExpressionWindow();

// Creates the number-input window; with Clean true first frees the existing
// one, so every dialog starts from an empty window.
void InitializeNumberInputDialog(bool Clean);
