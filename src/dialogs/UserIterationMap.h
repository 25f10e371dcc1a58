// The dialog of the user-defined iteration maps of the fractals: "User
// Defined x y Iteration" (4811) and "User Defined Feigenbaum Iteration"
// (4810). It shows x' and y' as real formulas in x and y and the nine
// parameters aa .. ii, each a formula, in the formula window.
//
// SetUserIterationMap saves the background (white while the dialog shows),
// writes the parameter texts from the values and builds the dialog anew.
// OK reads the parameters in order, each stored at once so that a later one
// may use an earlier one, and stops at the first that does not compile (told,
// caret at the error, dialog open). A bad x' or y' is told and the dialog is
// rebuilt with the Henon map current; one that compiles but gives no number
// where the map starts (UserIterationFormulaGivesAValue) is told and
// selected, and the dialog stays as it is. The user's map is current again
// when an OK or Create gets through. OK leaves a cleared window titled
// "User-IterationMap" ("User Feigenbaum Iteration Map" for 4810); Create
// draws. Default installs the map's example and reopens; Cancel beeps,
// restores the background and titles the window "Orlanvis...Ready!".
// PressUserIterationMapOK is the OK's click (settings restore).
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"

class UserIterationMapOKButton : public OKButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};
class UserIterationMapCreateButton : public CreateButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};
class UserIterationMapDefaultButton : public xButton {
 public:
  virtual void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight);
  void HandleClick() override;
};
class UserIterationMapCancelButton : public CancelButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

// The parameter fields aa .. ii, shared by the iteration map and conformal
// map dialogs (one of them is open at a time); nil while closed.
inline ComplexConstantInput *AA_Str = nullptr, *BB_Str = nullptr, *CC_Str = nullptr, *DD_Str = nullptr,
                            *EE_Str = nullptr, *FF_Str = nullptr, *GG_Str = nullptr, *HH_Str = nullptr,
                            *II_Str = nullptr;
// The nine fields in the order aa .. ii.
ComplexConstantInput** UserParameterField(int index);  // index 0..8

inline myStringInput *XUserIteration = nullptr, *YUserIteration = nullptr;
inline UserIterationMapOKButton* TheUserIterationMapOKButton = nullptr;
inline UserIterationMapCreateButton* TheUserIterationMapCreateButton = nullptr;
inline UserIterationMapDefaultButton* TheUserIterationMapDefaultButton = nullptr;
inline UserIterationMapCancelButton* TheUserIterationMapCancelButton = nullptr;

void SetUserIterationMap();
void PressUserIterationMapOK();
// The Feigenbaum iteration's mu range bb .. cc (texts and values) as its
// dialog's last OK or Create made it, before drags or the mouse zoom moved
// it; nothing before the first.
void BringBackTheUserFeigenbaumRange();
// Frees every control of the dialog (nothing for those already gone).
void IterationMapCleanup();

// Whether the text compiles as a real formula and gives a finite value at
// one point at least of where the user map (4811 or 4810) first applies it,
// with aa .. ii the given values. The x y iteration starts from the segment
// (cc*ii, dd*ii) .. (cc, dd): x and y are sampled over the box it spans. The
// Feigenbaum iteration applies its map at each mu of bb .. cc, with x and aa
// both mu, to the cloud's starting heights hh + ii*(-1/16 .. 7/8). The other
// names (m, orb, t, u, ...) count as 0. Nothing of the program changes and
// nothing is told: the dialog's OK and Create, and the settings reader, each
// tell in their own way.
bool UserIterationFormulaGivesAValue(std::int32_t fractal, const Str255& text, const double (&parameters)[9]);
