// Window decorations: the child controls of an xWindow. A decoration has a
// place in its window (negative positions count from the right or bottom edge,
// sizes below 1 reach to that many pixels from it), a place in the window's
// decoration list and usually one GTK+ widget in the window's fixed container.
//
// The ready-made controls are push buttons, the default (OK) button, check
// boxes, radio buttons with their groups and text labels. Every button's
// "clicked" signal calls its virtual HandleClick: dialogs derive their buttons
// and put each button's work there.
//
// Decorations are heap objects: once installed, their window owns them and its
// DoClose frees them; Free removes a decoration from its window and deletes it.
//
// Dialog coordinates are kept where the system font lets them be read: every
// control is at least as large as its text needs, and XLayOutDecorations,
// run whenever a window's controls come, go, move, show, hide or change
// their text, moves a control to the right of the one it would cover on its
// line, moves a line down from the line it would overlap, and grows the window
// to hold the result. Controls that overlap nothing stay where they were put.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "toolbox/Rects.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

struct _GtkWidget;
struct _GSList;

class xWindowDecoration {
 public:
  xWindowDecoration() { xWindowDecoration::Init(); }
  virtual ~xWindowDecoration() = default;
  xWindowDecoration(const xWindowDecoration&) = delete;
  xWindowDecoration& operator=(const xWindowDecoration&) = delete;

  virtual void Init();
  virtual void Install(xWindow* window, _GtkWidget* widget, int16_t left, int16_t top, int16_t width,
                       int16_t height);
  virtual void MoveDecorationTo(int16_t left, int16_t top);
  virtual void SetSize(int16_t width, int16_t height);
  virtual void Remove();
  // Remove, then the object is deleted.
  virtual void Free();
  virtual void Hide();
  virtual void Show();
  virtual void ForceRedraw();
  // Computes fdDrawRect from the window's current size; fdClickRect follows.
  virtual void AdjustSize();
  virtual void DoKey(char key, int16_t modifiers);
  virtual void DoCR();
  virtual void DoClick(Point where, int16_t modifiers);
  virtual void DoDraw();
  virtual void DoActivate(bool active);
  virtual void Idle();
  virtual void XUseCursor(int32_t cursorID);
  virtual void XSetCursor(int32_t cursorID);
  virtual void XSetArrowCursor();
  virtual void XSpinCursor();
  virtual void XInitCursor();
  virtual void XHideCursor();
  virtual void XShowCursor();
  virtual void XObscureCursor();
  // The widget the decoration puts into its window's fixed container; nil
  // when it has none (the layout then leaves it alone).
  virtual _GtkWidget* PlacedWidget() { return nullptr; }

  xWindow* fdWindow = nullptr;
  xWindowDecoration* fdNextDecoration = nullptr;
  Rect fdDrawRect{};
  Rect fdClickRect{};
  int16_t fdLeft = 0, fdTop = 0;
  int16_t fdHeight = 0, fdWidth = 0;
  bool fdVisible = true;
  bool fdWantsKey = false;
  bool fdWantsClick = false;
  bool fdWantsCR = false;
  bool fdWantsEsc = false;
  bool fdGrayedOut = false;
  xCursor fdCursor{};
  // Where the decoration's own geometry puts it, at the size its text needs
  // (fdDrawRect before the layout's shift).
  Rect fdPartRect{};
  // The layout's shift of fdPartRect to fdDrawRect.
  int16_t fdShiftH = 0, fdShiftV = 0;
  // The least height the decoration's text needs, when the layout may make
  // it lower than fdPartRect (0: never lower), and the height the layout
  // gave it (0: the height of fdPartRect).
  int16_t fdLeastHeight = 0;
  int16_t fdLaidOutHeight = 0;

 protected:
  // fdDrawRect := fdPartRect moved by the shift, at the height the layout
  // gave it; fdClickRect follows.
  void ApplyLayoutShift();
  // Lays out the window's decorations anew (XLayOutDecorations).
  void LayOutWindow();
};

// Lays the window's visible decorations out: each keeps the place its own
// geometry gives it (fdPartRect) unless it would overlap another. Two controls
// share a line when they overlap vertically by three quarters of the lower
// one's height; one that would be covered by a control starting left of it
// on its line moves right. A field taller than its text needs gives up the
// height that reaches into the control below it. Then, top to bottom, a
// control moves down below each control above it that it would overlap; a
// label and the field beside it (either way round) move down together. The
// window grows, never below the size the program gave it, until the
// laid-out controls fit with a margin. A control placed beyond the size the
// program gave the window is out of sight on purpose: it is left where it is.
// Nothing for a window without controls in a fixed container or one whose
// content area is a drawing area.
void XLayOutDecorations(xWindow* window);

// A decoration with one GTK+ widget whose text needs fcdActualWidth x
// fcdActualHeight pixels.
class xControlDecoration : public xWindowDecoration {
 public:
  xControlDecoration() { xControlDecoration::Init(); }

  void Init() override;
  void Free() override;
  void DoActivate(bool active) override;
  void AdjustSize() override;
  void Show() override;
  void Hide() override;
  virtual void MakeInactive();
  virtual void MakeActive();
  _GtkWidget* PlacedWidget() override { return fcdControlRef; }

  _GtkWidget* fcdControlRef = nullptr;
  int16_t fcdActualWidth = 1;
  int16_t fcdActualHeight = 1;
};

class xButton : public xControlDecoration {
 public:
  void DoClick(Point where, int16_t modifiers) override;
  virtual void Setup(xWindow* window, const Str255& name, int16_t left, int16_t top, int16_t width, int16_t height);
  // The button's action: dialogs override it.
  virtual void HandleClick();
  virtual void Press();
  virtual void SetName(const Str255& name);

 protected:
  // Makes the widget (a labelled push button here) and installs it.
  void SetupWithWidget(xWindow* window, const Str255& name, int16_t left, int16_t top, int16_t width,
                       int16_t height, bool stockOk);
};

// What follows every button's command once its HandleClick has returned, as
// the menus' update follows every menu command: the shell brings the menus up
// to date from the state the click left (no object after a dialog's Cancel,
// say). nullptr, the default: nothing follows.
using ButtonCommandEndProc = void (*)();
void SetButtonCommandEndProc(ButtonCommandEndProc proc);

// The OK button: GTK+'s stock OK button. Return is not routed to it; it acts
// through its "clicked" signal like every other button.
class xDefaultButton : public xButton {
 public:
  xDefaultButton() { xDefaultButton::Init(); }
  void Init() override;
  void Setup(xWindow* window, const Str255& name, int16_t left, int16_t top, int16_t width, int16_t height) override;
};

class xCheckBox : public xControlDecoration {
 public:
  void DoClick(Point where, int16_t modifiers) override;
  virtual void Setup(xWindow* window, const Str255& name, int16_t left, int16_t top);
  virtual void Check();
  virtual void Uncheck();
  virtual bool Checked();
  // Runs on every click, and on every change made by Check and Uncheck.
  virtual void HandleClick();
};

class xRadioGroup;

class xRadioButton : public xCheckBox {
 public:
  void DoClick(Point where, int16_t modifiers) override;
  // A click that leaves the button on tells its group (ButtonPicked).
  void HandleClick() override;
  // A radio button in the group's GTK+ list, or in a list of its own without a group.
  virtual void RadioButtonSetup(xWindow* window, xRadioGroup* group, const Str255& name, int16_t left, int16_t top);

  xRadioGroup* frbGroup = nullptr;
  int16_t frbNumberInGroup = 0;
};

inline constexpr int kMaxRadioButtons = 10;

// Up to ten radio buttons, one per line of a name, stacked downwards. The
// group's own selection (frgSelected) follows Select only: a user's click
// changes the GTK+ toggle states alone, unless the group's ButtonPicked
// selects the button clicked.
class xRadioGroup {
 public:
  xRadioGroup() = default;
  virtual ~xRadioGroup() = default;
  xRadioGroup(const xRadioGroup&) = delete;
  xRadioGroup& operator=(const xRadioGroup&) = delete;

  virtual void Setup(xWindow* window, const Str255& names, int16_t left, int16_t top);
  // Nothing for a number outside 1..count or the current selection.
  virtual void Select(int16_t buttonNumber);
  virtual int16_t SelectedButton();
  // Runs after Select changed the selection; subclasses react.
  virtual void HandleChangeOfSelection();
  // Button n was clicked on (by the user, or by Check). Nothing here: a
  // group that follows the user's choice selects it.
  virtual void ButtonPicked(int16_t buttonNumber);
  virtual void Hide();
  virtual void Show();

  Array1<xRadioButton*, 1, kMaxRadioButtons> frgButtons{};
  uint8_t frgButtonCount = 0;
  uint8_t frgSelected = 0;  // 1-based
  _GSList* frgGroupPtr = nullptr;
};

// A text label. A backslash in its text shows as a line break; a text wider
// than the window (the size the program gave it) wraps at the window's right
// margin. Its draw rectangle is the space the shown text takes.
class xDisplayString : public xWindowDecoration {
 public:
  xDisplayString() { xDisplayString::Init(); }

  void Init() override;
  void Free() override;
  // Measures the shown text at its place (wrapping it to the window's
  // width when it is wider) and moves the label to its laid-out place.
  void AdjustSize() override;
  _GtkWidget* PlacedWidget() override { return fdsGtkLabel; }
  void DoDraw() override;
  virtual void Setup(xWindow* window, const Str255& text, int16_t left, int16_t top);
  virtual void ChangeString(const Str255& text);
  virtual void ChangeFont(const Str255& family, int16_t size);
  virtual void ChangeStyle(StyleByte style);

  Str255 fdsText;
  _GtkWidget* fdsGtkLabel = nullptr;
};

// A label that belongs to another control (the caption of an input). It
// also stands in its window's list of controls, so a window that is freed
// with the owner still in it frees the label first; the label then clears
// the owner's reference to it, and the owner never frees it a second time.
class xOwnedDisplayString : public xDisplayString {
 public:
  explicit xOwnedDisplayString(xDisplayString** owner) : itsOwner(owner) {}
  void Free() override;
  // The owner lets go: freeing the label no longer touches its reference.
  void Disown() { itsOwner = nullptr; }

 private:
  xDisplayString** itsOwner;
};

// A new label owned through the reference (which it clears when it is freed).
void MakeOwnedLabel(xDisplayString*& label, const Str255& text);
// Frees the owned label, if there still is one, and clears the reference.
void FreeOwnedLabel(xDisplayString*& label);

using StrList10 = Array1<Str255, 1, 10>;

// The label text as shown: each backslash becomes a line break.
Str255 XDisplayedLabelText(const Str255& text);

// Splits a control title into at most 10 lines at line feeds (each line feed
// in the name becomes a carriage return) and measures it: the widest line in
// 12-point Arial, and the line count times the window font's line height.
void SubdivideName(Str255& name, StrList10& lines, int16_t& lineCount, xWindow* window, int16_t& width,
                   int16_t& height);
