// The shared dialog buttons and the formula check.
#include "dialogs/DialogButtons.h"

#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Windows.h"

// ---- OKButton -----------------------------------------------------------------

void OKButton::PlaceIn(xWindow* window, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                       std::int16_t TheHeight) {
  xDefaultButton::Setup(window, Str255(kOKLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void OKButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) {
  // XNumberInputDialogWindow is read at the moment of the call, so it must already hold the
  // dialog's window when Initialize runs.
  PlaceIn(XNumberInputDialogWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

// ---- CancelButton -------------------------------------------------------------

void CancelButton::Init() {
  // Runs first so that the line below has the last word on fdWantsEsc, whatever the base sets.
  xButton::Init();
  fdWantsEsc = true;
}

void CancelButton::DoKey(char Ch, std::int16_t) {
  // 27 is the ASCII code of Escape. The modifiers are ignored, so they make no difference to a Ch
  // of 27.
  if (Ch == 27) Press();
}

void CancelButton::PlaceIn(xWindow* window, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                           std::int16_t TheHeight) {
  xButton::Setup(window, Str255(kCancelLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void CancelButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                              std::int16_t TheHeight) {
  PlaceIn(XNumberInputDialogWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

// ---- CreateButton -------------------------------------------------------------

void CreateButton::PlaceIn(xWindow* window, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                           std::int16_t TheHeight) {
  xButton::Setup(window, Str255(kCreateLabel), TheLeft, TheTop, TheWidth, TheHeight);
}

void CreateButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                              std::int16_t TheHeight) {
  PlaceIn(XNumberInputDialogWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

// ---- CheckForWFF --------------------------------------------------------------

bool CheckForWFF(xStringInput* TheStringInput) {
  // Position 0 already counts as an error, so only negative values mean success. This reads the
  // record of the last compile, so call it before another compile overwrites that record.
  if (ErrPosition < 0) return true;
  Str255 message("Error trying to read expression: ");
  // A message too long for one text is cut at 255 bytes rather than lost.
  message.Append(ErrMessage.View().substr(0, Str255::kMaxLength - message.Length()));
  // The fixed opening takes 33 of the 255 bytes, so at most 222 bytes of ErrMessage are shown.
  TellUser(message);
  // A null input is allowed: the user still gets the message, but no caret moves. Equal start and
  // end select nothing, which leaves a bare caret.
  if (TheStringInput != nullptr) TheStringInput->SetSelect(ErrPosition, ErrPosition);
  return false;
}
