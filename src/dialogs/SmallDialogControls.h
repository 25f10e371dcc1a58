// Small controls of dialogs whose openers lie elsewhere: the buttons of the
// look-at-origin dialog ("Look at Origin From...", opened by
// ChooseLookAtOriginParameters) and the "Set Poly" button of the Ward soliton
// dialog with the choice of the polynomial it edits.
//
// Look at origin: OK and Create read the view point row and then the up
// direction row; a field that is no valid number is told by the field and
// leaves the dialog open (a bad up direction leaves the new view point
// stored, the camera not recomputed). Otherwise the camera is recomputed and
// the dialog closed; OK then draws the axes alone when only the axes are
// shown, Create draws them or redraws the object. Cancel stores nothing.
//
// Set Poly stores the Ward dialog's fields, moves the choice to the next
// polynomial (a3 wraps to a0) and opens the dialog again.
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"

class ComplexPoly;

class ViewpointOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class ViewpointCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
class ViewpointCreateButton : public CreateButton {
 public:
  void HandleClick() override;
};

// The controls of the open look-at-origin dialog (in the number-input
// window); nil while it is closed.
inline myRealInput *XView = nullptr, *YView = nullptr, *ZView = nullptr;
inline myRealInput *XYDir = nullptr, *YYDir = nullptr, *ZYDir = nullptr;
inline ViewpointOKButton* TheViewpointOKButton = nullptr;
inline ViewpointCancelButton* TheViewpointCancelButton = nullptr;
inline ViewpointCreateButton* TheViewpointCreateButton = nullptr;

// True when a field was no valid number (the dialog stays open).
bool ViewPointButtonsHandleClick();

class WardSolitonParametersSetPolyButton : public xButton {
 public:
  void HandleClick() override;
};

// The polynomial of MyWardSoliton that the Ward dialog edits (A0 .. A3 by
// the selected button 1 .. 4 of WhichPolynomialRadioButtons).
inline ComplexPoly* TheSelectedWSPoly = nullptr;
void GetSelectedWSPoly();
// Seam: the Ward soliton dialog's reading of its fields; until that dialog is
// built it reads nothing and reports no bad field (false).
bool WardSolitonParametersButtonsHandleClick();
