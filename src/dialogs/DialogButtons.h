// The shared buttons of the dialogs and the check of a typed formula.
//
// Every dialog derives one class per button from OKButton, CancelButton or
// CreateButton and puts the button's work into HandleClick, which runs when
// GTK+ reports the button clicked. Initialize places a shared button in the
// number-input window; the buttons of the formula window override Initialize
// to place themselves there with PlaceIn.
//
// No key path reaches the buttons: Return typed into a field is swallowed by
// the field, and neither Return nor Escape presses OK or Cancel. Cancel
// declares that it wants Escape and answers it in DoKey, for a key path that
// may come later.
#pragma once

#include <cstdint>

#include "toolbox/Controls.h"

class xStringInput;
class xWindow;

// The stock OK button of GTK+ (whatever label it is given), marked as wanting Return.
class OKButton : public xDefaultButton {
 public:
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);

 protected:
  void PlaceIn(xWindow* window, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
               std::int16_t TheHeight);
};

// "Cancel".
class CancelButton : public xButton {
 public:
  CancelButton() { CancelButton::Init(); }
  // The control's initialisation, then it wants Escape.
  void Init() override;
  // Escape presses the button; every other key is ignored.
  void DoKey(char Ch, std::int16_t Modifiers) override;
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);

 protected:
  void PlaceIn(xWindow* window, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
               std::int16_t TheHeight);
};

// "Create".
class CreateButton : public xButton {
 public:
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);

 protected:
  void PlaceIn(xWindow* window, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
               std::int16_t TheHeight);
};

// The button labels.
inline constexpr const char kOKLabel[] = "OK";
inline constexpr const char kCancelLabel[] = "Cancel";
inline constexpr const char kCreateLabel[] = "Create";
inline constexpr const char kDefaultLabel[] = "Default";

// True when the last compile succeeded (ErrPosition below 0). Otherwise tells
// the user "Error trying to read expression: " and the compiler's message,
// puts the caret of the input at the error's position and gives false.
// ErrPosition and ErrMessage are the program's record of the last compile
// (shell/RestoreState.h), which the dialogs' compiles write.
bool CheckForWFF(xStringInput* TheStringInput);

