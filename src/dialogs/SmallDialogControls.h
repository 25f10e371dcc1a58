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
// The Ward soliton dialog ("Ward Soliton Settings...", SetWardSolitonParameters
// in SettingsDialogs.h) edits the energy scale factor, the soliton number or
// the poles by the soliton's type, and the six coefficients of one of its
// polynomials A0 .. A3, chosen by the radio buttons a0 .. a3. Set Poly stores
// the fields, moves the choice to the next polynomial (a3 wraps to a0) and
// opens the dialog again.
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

class WardSolitonParametersOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class WardSolitonParametersCreateButton : public CreateButton {
 public:
  void HandleClick() override;
};
class WardSolitonParametersCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
class WardSolitonParametersSetPolyButton : public xButton {
 public:
  void HandleClick() override;
};

// The controls of the open Ward soliton dialog (in the number-input window);
// nil while it is closed or when the soliton's type does not show them.
inline myRealInput* EnergyScalingFactor = nullptr;
inline myIntegerInput* SetSolitonNumber = nullptr;
inline myRealInput *SetPoleLocation1Real = nullptr, *SetPoleLocation1Imag = nullptr;
inline myRealInput *SetPoleLocation2Real = nullptr, *SetPoleLocation2Imag = nullptr;
inline myRealInput *WSPolyCoeff0Re = nullptr, *WSPolyCoeff0Im = nullptr, *WSPolyCoeff1Re = nullptr,
                   *WSPolyCoeff1Im = nullptr, *WSPolyCoeff2Re = nullptr, *WSPolyCoeff2Im = nullptr,
                   *WSPolyCoeff3Re = nullptr, *WSPolyCoeff3Im = nullptr, *WSPolyCoeff4Re = nullptr,
                   *WSPolyCoeff4Im = nullptr, *WSPolyCoeff5Re = nullptr, *WSPolyCoeff5Im = nullptr;
inline xDisplayString* ExplainSetPolyButton = nullptr;
inline WardSolitonParametersOKButton* TheWardSolitonParametersOKButton = nullptr;
inline WardSolitonParametersCreateButton* TheWardSolitonParametersCreateButton = nullptr;
inline WardSolitonParametersCancelButton* TheWardSolitonParametersCancelButton = nullptr;
inline WardSolitonParametersSetPolyButton* TheWardSolitonParametersSetPolyButton = nullptr;

// The polynomial of MyWardSoliton that the Ward dialog edits (A0 .. A3 by
// the selected button 1 .. 4 of WhichPolynomialRadioButtons).
inline ComplexPoly* TheSelectedWSPoly = nullptr;
void GetSelectedWSPoly();
// Reads the Ward dialog's fields in order into MyWardSoliton and
// EnergyScaleFactor (kept in MM too, which the surface drawing copies into
// it before every grid; the soliton number clamped to 1..4, the coefficients
// into the polynomial selected now). True at the first field that is no
// valid number: the dialog stays open, the values before it stay stored.
// Otherwise the surface caches are cleared and the dialog closed.
bool WardSolitonParametersButtonsHandleClick();
