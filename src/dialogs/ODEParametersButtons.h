// OK and Cancel of the parameters dialog of the ODE categories, the central
// force, the lattice models and the Waves category, in the number-input
// window, and the dialog's controls, which its opener (SetODEParameters)
// creates anew on every opening by category:
// - lattice: the boundary condition, pulse shape and display style groups,
//   the length, density, vertical and graph scale factors, node count, pulse
//   width and step size, and the column headings LatticeTitle;
// - central force: the initial point and velocity, step size, particle mass
//   and dot spacing;
// - ODE categories and waves: start time, span, step size, the initial
//   values and velocities of the equation's dimension and order, dot spacing.
// A control that the opener did not create stays nil and is neither read nor
// freed.
//
// OK reads the fields in a fixed order and stops, dialog open, at the first
// that is no number in its range (the field tells the user). What it wrote
// before stays written. It rounds the lattice's node count to 3..65, 128 or
// 256 and its pulse width to a power of 1/2 that the count supports, marks
// LatticeParametersHaveChanged when the lattice must be rebuilt, and, with
// the current values shown, copies changed initial values into the current
// state. The lattice's OK also takes the view its display's frames set from
// the new values. Neither OK nor Cancel redraws.
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "toolbox/Controls.h"

class SetODEParametersOKButton : public OKButton {
 public:
  void HandleClick() override;
};

class SetODEParametersCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};

// A radio group whose selection follows the user's clicks.
class ChoiceRadioGroup : public xRadioGroup {
 public:
  void ButtonPicked(std::int16_t buttonNumber) override;
};

inline SetODEParametersOKButton* TheSetODEParametersOKButton = nullptr;
inline SetODEParametersCancelButton* TheSetODEParametersCancelButton = nullptr;

// Lattice controls.
inline ChoiceRadioGroup *LatticeBCRadioButtons = nullptr, *LatticePulseShapeRadioButtons = nullptr,
                        *LatticeDisplayTypeRadioButtons = nullptr;
inline myRealInput *SetLatticeLength = nullptr, *SetLatticeDensity = nullptr, *SetVerticalScaleFactor = nullptr,
                   *SetFPUGraphScaleFactor = nullptr, *SetPulseWidth = nullptr;
inline myIntegerInput* SetNumberOfNodes = nullptr;
inline xDisplayString* LatticeTitle = nullptr;
// Time, initial value and drawing controls (T_StepSize serves the lattice too).
inline myRealInput *T_Initial = nullptr, *T_Span = nullptr, *T_StepSize = nullptr, *X_Initial = nullptr,
                   *Y_Initial = nullptr, *Z_Initial = nullptr, *XDot_Initial = nullptr, *YDot_Initial = nullptr,
                   *ZDot_Initial = nullptr, *DotSpacing = nullptr, *ParticleMass = nullptr;

// The pulse width and node count as typed, before rounding.
inline double OldPulseWidth = 0.0;
inline std::int32_t OldNumberOfNodes = 0;

// The pulse width rounded against the node count: 1/k for the first power of
// two k with nodes div 2 <= k or 1/k <= width, raised to 1/nodes.
double RoundedPulseWidth(double width, std::int32_t nodes);
// The node count the lattice supports: at least 3; above 65 the next power
// of two, at most 512.
std::int32_t RoundedNumberOfNodes(std::int32_t typed);
// II from NumberOfNodes: 0 below 16, -0.45 to 32, -0.55 to 64, -0.6972 to
// 128, -0.782 above.
void VelocityCorrection();

// Frees every control of the dialog that is alive (the buttons too) and
// forgets them.
void FreeODEParametersDialogControls();
