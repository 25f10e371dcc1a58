// The labelled fields of the number-input and formula dialogs, and the
// rounding through which the dialogs pass a real value before they show it.
//
// A field is a toolbox input with a label before it (PreDisplay) and, for the
// three plain kinds, one after it (PostDisplay). The caller creates the field,
// gives it its label texts with SetStrings (SetString for the complex
// constant), then places it with DoSetup. The field owns its labels: Free
// frees them with the input. The labels also stand in the window's list of
// controls, so a window that is freed with the field still in it frees them
// itself; the field then forgets them and never frees them a second time.
//
// A dialog that wants smaller text fields sets WidthChanger and HeightChanger
// before placing its myStringInputs and puts them back to 0 afterwards.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "toolbox/Controls.h"
#include "toolbox/Str255.h"
#include "toolbox/TextInputs.h"

// Added to the width and height of every myStringInput placed while they are set.
inline std::int16_t WidthChanger = 0;
inline std::int16_t HeightChanger = 0;

// x rounded to four (five) places after the point: MyRound(10000 x) / 10000.
double RoundTo4SigFig(double x);
double RoundTo5SigFig(double x);
// The integer part a = MyRound(x) and the fraction x - a rounded apart, so
// that values up to the 32-bit range keep their four (five) places.
double RoundTo4(double x);
double RoundTo5(double x);

class myIntegerInput : public xIntegerInput {
 public:
  // Frees both labels, then the input.
  void Free() override;
  // Hides the input (the keyboard passes on first), then its labels.
  void Hide() override;
  // Makes the two labels; either text may be empty.
  virtual void SetStrings(const Str255& ForeString, const Str255& AftString);
  // PreDisplay at (TheLeft, TheTop); the input, 80 x 20, at
  // (TheLeft + PreOffset, TheTop - 5); PostDisplay at
  // (TheLeft + 80 + PostOffset, TheTop); the input shows Default.
  virtual void DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t PreOffset,
                       std::int16_t PostOffset, std::int32_t Default);

  xDisplayString* PreDisplay = nullptr;
  xDisplayString* PostDisplay = nullptr;
};

class myRealInput : public xDoubleInput {
 public:
  void Free() override;
  void Hide() override;
  virtual void SetStrings(const Str255& ForeString, const Str255& AftString);
  // Placed as myIntegerInput::DoSetup; shows Default as the real inputs show numbers.
  virtual void DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t PreOffset,
                       std::int16_t PostOffset, double Default);
  // The value the field's text was rounded from, for a text as it is shown
  // now: while the user leaves the text as shown, the field reads as this
  // value (when it lies in the field's range), so that an OK without an
  // edit keeps the value the program held, not its shown digits.
  void KeepExactValue(double exact);
  void GetNumber(double& number, bool& error) override;

  xDisplayString* PreDisplay = nullptr;
  xDisplayString* PostDisplay = nullptr;

 private:
  bool fKeepsExact = false;
  double fExact = 0.0;
  std::string fShownText;
};

// A labelled real field set up in Win, showing `shown` (the value as the
// dialog rounds it for display) and giving `exact` back while the user
// leaves its text as shown.
myRealInput* NewExactRealInput(xWindow* Win, const Str255& before, const Str255& after, std::int16_t left,
                               std::int16_t top, std::int16_t preOffset, std::int16_t postOffset, double shown,
                               double exact);

class myStringInput : public xStringInput {
 public:
  void Free() override;
  void Hide() override;
  virtual void SetStrings(const Str255& ForeString, const Str255& AftString);
  // Placed as myIntegerInput::DoSetup, except that the input is
  // (400 + WidthChanger) x (75 + HeightChanger); shows Default.
  virtual void DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t PreOffset,
                       std::int16_t PostOffset, const Str255& Default);

  xDisplayString* PreDisplay = nullptr;
  xDisplayString* PostDisplay = nullptr;
};

class ComplexConstantInput : public xStringInput {
 public:
  void Free() override;
  void Hide() override;
  // Makes the one label, before the input.
  virtual void SetString(const Str255& ForeString);
  // PreDisplay at (TheLeft, TheTop); the input, 130 x 25, at
  // (TheLeft + 26, TheTop - 3); shows Default.
  virtual void DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, const Str255& Default);

  xDisplayString* PreDisplay = nullptr;
};

// True when the text of every number field given (nullptr: none) is a
// number its field takes; at the first that is not, the field tells the user
// its range and selects its text, and the result is false. A dialog judges
// its fields so before it reads any into the program: a dialog whose input
// is refused changes nothing.
bool FieldsTakeTheirTexts(std::initializer_list<xStringInput*> fields);

// Frees a dialog's control and forgets it; nothing for a control already gone.
template <class Control>
void FreeDialogControl(Control*& control) {
  Control* c = control;
  control = nullptr;
  if (c != nullptr) c->Free();
}
