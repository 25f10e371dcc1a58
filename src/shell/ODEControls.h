// The ODE controls and current values window, and the predicates on the
// current category that the ODE code, the dialogs and the toolbar share.
//
// The window shows the time, position and velocity of the orbit being drawn
// and eight buttons: step forward or back by one integration step, double or
// halve the scale, draw from the initial values (Create), erase, continue
// from the current state and open the ODE settings. It is built hidden at
// start-up and lives for the whole run; the window manager cannot close it.
#pragma once

#include <cstdint>

#include "toolbox/Controls.h"
#include "toolbox/Rects.h"
#include "toolbox/Windows.h"

// The window's buttons: each is set up in XODEControlsAndValuesWindow by
// Initialize and does its work in HandleClick. Deactivated buttons are
// insensitive, so that no click reaches them while an orbit is drawn.
class ODEControlButton : public xButton {
 public:
  void DoActivate(bool active) override;
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                          std::int16_t TheHeight) = 0;

 protected:
  void SetupInControlsWindow(const Str255& title, std::int16_t TheLeft, std::int16_t TheTop,
                             std::int16_t TheWidth, std::int16_t TheHeight);
};

#define ORLANVIS_ODE_BUTTON(ClassName)                                                                        \
  class ClassName : public ODEControlButton {                                                                 \
   public:                                                                                                   \
    void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,                        \
                    std::int16_t TheHeight) override;                                                        \
    void HandleClick() override;                                                                             \
  };
ORLANVIS_ODE_BUTTON(ODEStepForwardButton)
ORLANVIS_ODE_BUTTON(ODEStepBackwardButton)
ORLANVIS_ODE_BUTTON(ODETwiceScaleButton)
ORLANVIS_ODE_BUTTON(ODEHalfScaleButton)
ORLANVIS_ODE_BUTTON(ODECreateButton)
ORLANVIS_ODE_BUTTON(ODEEraseButton)
ORLANVIS_ODE_BUTTON(ODEContinueButton)
ORLANVIS_ODE_BUTTON(ODESettingsButton)
#undef ORLANVIS_ODE_BUTTON

class xODEControlsWindow : public xWindow {
 public:
  // Opened hidden, without close box or grow box.
  void SetDefaults() override;
  // Hides the window and clears WantsCurrentValues.
  void DoClose() override;
  void Hide() override;
  // WantsCurrentValues := true; with an object the window comes to the front
  // with its controls active, white behind black. Neither this nor Select
  // gives it the keyboard focus (see XKeepFocusOffWhenShown).
  void Show() override;
  // Writes the current time, position and velocity (without erasing first).
  void DoUpdate() override;
  // An exposed window repaints its labels and then its values.
  void DoRedraw(const Rect& badRect) override;

  xDisplayString* itsShowPosition = nullptr;
  xDisplayString* itsShowVelocity = nullptr;
  xDisplayString* itsShowTime = nullptr;
  ODEStepForwardButton* itsStepForwardButton = nullptr;
  ODEStepBackwardButton* itsStepBackButton = nullptr;
  ODETwiceScaleButton* itsTwiceScaleButton = nullptr;
  ODEHalfScaleButton* itsHalfScaleButton = nullptr;
  ODECreateButton* itsCreateButton = nullptr;
  ODEEraseButton* itsEraseButton = nullptr;
  ODEContinueButton* itsContinueButton = nullptr;
  ODESettingsButton* itsSettingsButton = nullptr;
  Rect itsGraphicsPane{};  // not used
};

// The ODE controls and current values window (nil until start-up builds it).
inline xODEControlsWindow* XODEControlsAndValuesWindow = nullptr;

// Start-up: builds the hidden window with its three labels and eight buttons.
void InitializeODEControlsAndValuesWindow();

// When WantsCurrentValues: the controls window's port white behind black,
// erased and invalidated, so that it redraws its current values.
void UpdateCurrentValues();

// Predicates on TheCategory (TheODE for the magnetic one).
bool TheODEIs1stOrder();    // 53, 40, 38
bool TheODEIs2ndOrder();    // 50, 51, 52
bool TheODEIs1D();          // 53, 50
bool TheODEIs2D();          // 40, 51
bool TheODEIs3D();          // 38, 52
bool TheODEIsMagnetic();    // TheODE 3801, 3802, 3803, 3804, 3806
bool TheCategoryIs3D();     // 2402, 2403, 2405, 38, 52, 2407
