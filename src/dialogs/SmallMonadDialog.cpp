// The small monad dialog.
#include "dialogs/SmallMonadDialog.h"

#include <algorithm>

#include "dialogs/DialogFields.h"
#include "formula/ExpBindings.h"
#include "math/MyGlobals.h"
#include "shell/InputWindows.h"
#include "shell/RestoreState.h"
#include "toolbox/Windows.h"
#include "waves/AnandMonads.h"

namespace {

std::int16_t At(int v) { return static_cast<std::int16_t>(v); }

void SelectAndShowExpressionWindow() {
  if (XExpressionWindow == nullptr) return;
  XExpressionWindow->Select();
  XExpressionWindow->Show();
}

xDisplayString* MakeLabel(const Str255& text, std::int16_t left, std::int16_t top) {
  auto* label = new xDisplayString();
  label->Setup(XExpressionWindow, text, left, top);
  label->ChangeFont("Arial", 12);
  return label;
}

MonadSizeInput* MakeField() {
  auto* field = new MonadSizeInput();
  field->SetString(Str255());
  return field;
}

// Reads one field into its text and value; false (told, caret placed) when
// it does not compile, its text stored all the same.
bool ReadEntry(MonadSizeInput* field, Str255& text, complex& value) {
  if (field == nullptr) return true;
  field->GetContents(text);
  CreateComplexExpTreeFromString(gExpComplexUser1, text.View(), ErrPosition, ErrMessage);
  if (!CheckForWFF(field)) return false;
  value = GetExpComplexValue(gExpComplexUser1);
  return true;
}

int MonadN() {
  const int n = anand::Nondegen_Size;
  return n < 1 ? 1 : (n > 4 ? 4 : n);
}

}  // namespace

// ---- MonadSizeInput -----------------------------------------------------------

void MonadSizeInput::SetString(const Str255& ForeString) { MakeOwnedLabel(PreDisplay, ForeString); }

void MonadSizeInput::DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, const Str255& Default) {
  if (PreDisplay == nullptr) MakeOwnedLabel(PreDisplay, Str255());
  PreDisplay->Setup(Win, PreDisplay->fdsText, TheLeft, TheTop);
  xStringInput::Setup(Win, At(TheLeft + 35), At(TheTop - 5), 100, 25);
  SetContents(Default);
  PreDisplay->ChangeFont("Arial", 0);
  PreDisplay->ChangeStyle(0);
}

void MonadSizeInput::Hide() {
  xStringInput::Hide();
  if (PreDisplay != nullptr) PreDisplay->Hide();
}

void MonadSizeInput::Free() {
  FreeOwnedLabel(PreDisplay);
  xStringInput::Free();
}

// ---- The dialog ---------------------------------------------------------------

void SetSmallMonadCleanup() {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      FreeDialogControl(Alpha1_Str(i, j));
      FreeDialogControl(Gam_Str(i, j));
    }
  for (int i = 1; i <= 4; ++i)
    for (int k = 1; k <= 3; ++k) {
      FreeDialogControl(A_Str(k, i));
      FreeDialogControl(B_Str(i, k));
    }
  FreeDialogControl(DescribeAlpha1);
  FreeDialogControl(DescribeGamma);
  FreeDialogControl(DescribeA);
  FreeDialogControl(DescribeB);
  FreeDialogControl(TheSetSmallMonadOKButton);
  FreeDialogControl(TheSetSmallMonadCancelButton);
  ExpressionTE = nullptr;
  if (XExpressionWindow != nullptr) {
    XExpressionWindow->Hide();
    XExpressionWindow->SetWindowSize(At(ExpressionScreen.Right - ExpressionScreen.Left),
                                     At(ExpressionScreen.Bottom - ExpressionScreen.Top));
  }
  AnObjectExists = true;
}

void SetSmallMonad() {
  if (XExpressionWindow == nullptr) return;
  // Controls of an earlier opening that no button has freed go first.
  if (TheSetSmallMonadOKButton != nullptr || TheSetSmallMonadCancelButton != nullptr) SetSmallMonadCleanup();
  const int n = MonadN();
  // Every row of boxes is as high as its boxes (25) and 3 pixels below the
  // one above, so that no box covers the next; each matrix starts a wider
  // gap below the last row of the one before, so that the four stand apart.
  constexpr int kRowPitch = 28, kMatrixGap = 16;
  const int alpha1Top = 10, gammaTop = alpha1Top + n * kRowPitch + kMatrixGap,
            aTop = gammaTop + n * kRowPitch + kMatrixGap, bTop = aTop + 3 * kRowPitch + kMatrixGap;
  const int lastBoxBottom = bTop + (n - 1) * kRowPitch - 5 + 25;
  const int height = ExpressionScreen.Bottom - ExpressionScreen.Top;
  XExpressionWindow->SetWindowSize(At(ExpressionScreen.Right - ExpressionScreen.Left),
                                   At(std::max(height + 60, lastBoxBottom + 10)));
  XExpressionWindow->Select();
  XExpressionWindow->XSetBackColor(MyWhite);
  XExpressionWindow->XSetForeColor(MyBlack);
  XExpressionWindow->SetTitle("Set small monad data (alpha1 gamma a and b)...");
  TheSetSmallMonadOKButton = new SetSmallMonadOKButton();
  TheSetSmallMonadOKButton->Initialize(15, 340, 50, 20);
  TheSetSmallMonadCancelButton = new SetSmallMonadCancelButton();
  TheSetSmallMonadCancelButton->Initialize(460, 340, 80, 20);
  // Each label beside the first row of its matrix.
  DescribeAlpha1 = MakeLabel("alpha1", 5, At(alpha1Top + 12));
  DescribeGamma = MakeLabel("gamma", 5, At(gammaTop + 12));
  DescribeA = MakeLabel("a", 5, At(aTop + 12));
  DescribeB = MakeLabel("b", 5, At(bTop + 12));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      Alpha1_Str(i, j) = MakeField();
      Gam_Str(i, j) = MakeField();
      Alpha1_Str(i, j)->DoSetup(XExpressionWindow, At(j * 101 - 25), At(alpha1Top + (i - 1) * kRowPitch),
                                Alpha1_String(i, j));
      Gam_Str(i, j)->DoSetup(XExpressionWindow, At(j * 101 - 25), At(gammaTop + (i - 1) * kRowPitch), Gam_String(i, j));
    }
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 3; ++k) {
      A_Str(k, i) = MakeField();
      B_Str(i, k) = MakeField();
      A_Str(k, i)->DoSetup(XExpressionWindow, At(i * 101 - 25), At(aTop + (k - 1) * kRowPitch), A_String(k, i));
      B_Str(i, k)->DoSetup(XExpressionWindow, At(k * 101 - 25), At(bTop + (i - 1) * kRowPitch), B_String(i, k));
    }
  XExpressionWindow->Show();
}

// ---- The buttons ------------------------------------------------------------------

void SetSmallMonadOKButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                       std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void SetSmallMonadOKButton::HandleClick() {
  MySurfaceIsValid = false;
  MyCurveIsValid = false;
  TheSurfaceType = TheOriginalSurfaceType;
  SelectAndShowExpressionWindow();
  const int n = MonadN();
  // Entry by entry, alpha1 (i, j) before gamma (i, j), a (k, i) before b (i, k).
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (!ReadEntry(Alpha1_Str(i, j), Alpha1_String(i, j), anand::Alpha1(i, j))) return;
      if (!ReadEntry(Gam_Str(i, j), Gam_String(i, j), anand::Gam(i, j))) return;
    }
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 3; ++k) {
      if (!ReadEntry(A_Str(k, i), A_String(k, i), anand::A(k, i))) return;
      if (!ReadEntry(B_Str(i, k), B_String(i, k), anand::B(i, k))) return;
    }
  SetSmallMonadCleanup();  // this button among them: nothing of it is used below
  anand::SetupAnand();
}

void SetSmallMonadCancelButton::Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth,
                                           std::int16_t TheHeight) {
  PlaceIn(XExpressionWindow, TheLeft, TheTop, TheWidth, TheHeight);
}

void SetSmallMonadCancelButton::HandleClick() {
  SelectAndShowExpressionWindow();
  SetSmallMonadCleanup();  // this button among them: nothing of it is used below
}
