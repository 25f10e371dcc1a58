// The small monad dialog, which edits the Anand-Ward monad data entry by
// entry as complex formulas: the N x N matrices alpha1 and gamma, the 3 x N
// matrix a and the N x 3 matrix b (N = Nondegen_Size). It lives in the
// formula window, 60 pixels taller while it shows, or as tall as the four
// matrices need: their rows of boxes are 28 pixels apart (one box high and a
// little more), each matrix 16 pixels further below the one before it.
//
// OK reads alpha1 and gamma entry by entry (alpha1 (i, j) before gamma (i, j)),
// then a and b likewise (a (k, i) before b (i, k)),
// storing each text and value at once, and stops at the first field that
// does not compile (told, caret at the error, dialog open, the derived data
// left as they were). When every field compiled it closes and recomputes the
// derived data (SetupAnand); the monad equation is not checked and nothing is
// redrawn. Cancel closes and stores nothing.
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "math/Array1.h"
#include "toolbox/Controls.h"
#include "toolbox/TextInputs.h"

// A one-line formula field with a label in front of it; its edit box, 100 x
// 25, sits 35 pixels right of the label and 5 pixels higher.
class MonadSizeInput : public xStringInput {
 public:
  // Frees the label, then the field.
  void Free() override;
  // Hides the field, then the label.
  void Hide() override;
  virtual void SetString(const Str255& ForeString);
  virtual void DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, const Str255& Default);

  xDisplayString* PreDisplay = nullptr;
};

class SetSmallMonadOKButton : public OKButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};
class SetSmallMonadCancelButton : public CancelButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

// The controls of the open dialog; nil while it is closed.
inline SetSmallMonadOKButton* TheSetSmallMonadOKButton = nullptr;
inline SetSmallMonadCancelButton* TheSetSmallMonadCancelButton = nullptr;
inline xDisplayString *DescribeAlpha1 = nullptr, *DescribeGamma = nullptr, *DescribeA = nullptr,
                      *DescribeB = nullptr;
inline Grid<MonadSizeInput*, 4, 4> Alpha1_Str{};
inline Grid<MonadSizeInput*, 4, 4> Gam_Str{};
inline Grid<MonadSizeInput*, 3, 4> A_Str{};
inline Grid<MonadSizeInput*, 4, 3> B_Str{};

// Opens the dialog and returns at once; ExpressionTE is left as it is.
void SetSmallMonad();
// Frees the controls, hides the window at its ordinary size, ExpressionTE
// nil, and marks the object existing.
void SetSmallMonadCleanup();
