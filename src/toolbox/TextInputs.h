// Text and number inputs: one-line text fields (a GTK+ text view in a frame)
// placed in a window as decorations. xIntegerInput and xDoubleInput add a
// valid range and read their text as a number, telling the user when it is not
// one or lies outside the range.
//
// Typing goes straight to the text view and nothing is refused while the user
// types: GetNumber is the only check of a number's text.
//
// A field shows the text it is given whole: a field with room for one line
// grows wider than asked where the text needs it, a field with room for two
// lines or more wraps its text and grows taller where the wrapped text needs
// it; no field is lower than one line of its font.
#pragma once

#include <cstdint>

#include "toolbox/Controls.h"
#include "toolbox/Str255.h"

struct _GtkWidget;
struct _GdkEventKey;

class xStringInput : public xWindowDecoration {
 public:
  xStringInput() { xStringInput::Init(); }

  void Init() override;
  virtual void Setup(xWindow* window, int16_t left, int16_t top, int16_t width, int16_t height);
  // Replaces the text.
  virtual void SetContents(const Str255& text);
  // The whole text, cut to its first 255 bytes; empty without a text view.
  virtual void GetContents(Str255& text);
  // Selects the characters between two offsets; an offset past the end stands for the end.
  virtual void SetSelect(int16_t start, int16_t end);
  virtual void SelectAll();
  virtual void Hilite(int16_t start, int16_t end);
  // Stored, clamped to 1..255; typing is not limited by it.
  virtual void SetMaxLength(int16_t length);
  // Gives the keyboard to the next visible input of the window.
  virtual void DoTab();
  // Takes the keyboard from the window's other inputs and selects the whole text.
  virtual void Select();
  virtual void Cut();
  virtual void Copy();
  virtual void Paste();
  virtual void Clear();

  void DoKey(char key, int16_t modifiers) override;
  void DoClick(Point where, int16_t modifiers) override;
  void DoDraw() override;
  // The field's rectangle from its geometry, grown to show its text whole
  // and moved by the layout's shift; the frame follows it.
  void AdjustSize() override;
  _GtkWidget* PlacedWidget() override { return fsiFrame; }
  void DoActivate(bool active) override;
  void Idle() override;
  void Show() override;
  void Hide() override;
  void Free() override;

  _GtkWidget* fsiTextEditRef = nullptr;  // the GtkTextView
  _GtkWidget* fsiFrame = nullptr;        // the GtkFrame around it
  int16_t fsiMaxLength = 255;
};

class xIntegerInput : public xStringInput {
 public:
  void Setup(xWindow* window, int16_t left, int16_t top, int16_t width, int16_t height) override;
  // Stores the bounds only when minimum < maximum.
  virtual void SetValidRange(int32_t minimum, int32_t maximum);
  // Stores the bounds whenever minimum <= maximum: a field whose value the
  // program holds to one number takes that number alone.
  void SetAcceptedRange(int32_t minimum, int32_t maximum);
  // The lowest and the highest number GetNumber takes (a text rounded to
  // one of them is taken; one past either is refused with the range told).
  int32_t LowestAccepted() const { return fiiMinValue; }
  int32_t HighestAccepted() const { return fiiMaxValue; }
  // Reads the text; on a text that is no number or lies outside the range,
  // error is true, number is unchanged and (with the alert flag) the user is
  // told the range and the text is selected for correction.
  virtual void GetNumber(int32_t& number, bool& error);
  virtual void SetContentsToNumber(int32_t number);

  int32_t fiiMaxValue = 2147483647;
  int32_t fiiMinValue = -2147483647;
  bool fiiDisplayAlertOnError = true;
};

class xDoubleInput : public xStringInput {
 public:
  void Setup(xWindow* window, int16_t left, int16_t top, int16_t width, int16_t height) override;
  // Stores the bounds only when maximum > minimum.
  virtual void SetValidRange(double minimum, double maximum);
  // The lowest and the highest number GetNumber takes.
  double LowestAccepted() const { return fdiMinValue; }
  double HighestAccepted() const { return fdiMaxValue; }
  virtual void GetNumber(double& number, bool& error);
  virtual void SetContentsToNumber(double number);

  double fdiMaxValue = 1e200;
  double fdiMinValue = -1e200;
  bool fdiDisplayAlertOnError = true;
};

// The text view's key handler: swallows Return and keypad Enter, so that an
// input never gets a line break.
int XInputKeyPressCallback(_GtkWidget* widget, _GdkEventKey* event, void* data);
// Word wrap at word or character boundaries when true, none when false.
void XTextEditSetAutoWordWrap(_GtkWidget* textView, bool wrap);
void XTextEditSetAutoScroll(_GtkWidget* textView, bool scroll);
