// Windows, cursors and message dialogs.
//
// TellUser is the modal message box through which every subsystem reports to
// the user (one OK button, the text shown literally). Its message sink is a
// seam: tests install their own with SetTellUserSink and get the real dialog
// back by installing nullptr.
//
// xCursor is a window's (or a control's) pointer shape with a hide count;
// xWindow is a graph port that owns a top-level GTK+ window with its child
// controls.
#pragma once

#include <cstdint>

#include "toolbox/ErrorCodes.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Rects.h"
#include "toolbox/Str255.h"

struct _GtkWidget;
struct _GtkWindow;
struct _GtkAccelGroup;
struct _GtkDialog;
union _GdkEvent;

class xWindowDecoration;

// ---- Message dialogs --------------------------------------------------------

// Receives what TellUser would show (the message's Mac Roman bytes).
using TellUserSinkProc = void (*)(const Str255& message);
// nullptr restores the real modal dialog.
void SetTellUserSink(TellUserSinkProc sink);
TellUserSinkProc GetTellUserSink();

// Shows the message in a modal message box with one OK button and returns
// when it is dismissed. The text is data: a '%' shows as '%'.
void TellUser(const Str255& message);
// TellUser of "Error #" followed by the number in decimal.
void TellErr(int32_t error);

// ---- Pointer position seam ------------------------------------------------

// Replaces the pointer position behind xWindow::XGetMouse (window
// coordinates); nullptr restores reading the pointer from the X server.
using PointerSourceProc = void (*)(Point& where);
void SetPointerSourceForTesting(PointerSourceProc source);

// ---- Window frame seam ----------------------------------------------------

// Replaces what a window manager's frame adds to a shown top-level window
// (V its height, H its width), which keeps a resized window on the screen;
// nullptr restores measuring the frame the window manager drew.
using FrameAllowanceProc = Point (*)();
void SetFrameAllowanceForTesting(FrameAllowanceProc source);

// ---- Commands ------------------------------------------------------------------

// A command runs from a menu item, a button or a press in a window's content
// and does not return to the main loop until it ends; it learns of the mouse
// by polling. The presses that arrive meanwhile are its own (a click that
// ends a wait, halts a spin or stops a drawing): they stay queued and reach
// the main loop afterwards, where a window's content no longer answers them.
// XCommandBegins and XCommandEnds nest. The outermost XCommandBegins first
// repaints what the X server has reported exposed (the area a menu just
// closed uncovered, say), as the main loop would: the command may copy the
// window's pixels, and they are to be the picture, not what covered it.
// While the command runs, its polls repaint what is uncovered later (the
// menu bar a file chooser covered, MBRepaintUncovered).
void XCommandBegins();
void XCommandEnds();
// True while a command runs.
bool XCommandRuns();
// Runs a modal GTK+ dialog (gtk_dialog_run) and returns its response. The
// keys and clicks queued as it shows were given before it came, to the
// program behind it (a tap on the menu bar while a drawing ran, behind the
// key equivalent that opens the dialog): they are held aside while it runs
// (EventQueueHoldInput), so that its grab does not swallow them, and handed
// back in their order once the command that showed it has ended, or at once
// when it showed outside a command. Each then acts once, as if the dialog had
// been answered before they were given. So do the clicks and wheel turns
// given while the dialog appears or shows on another window of the program
// (a title of the menu bar), which its grab shuts off: they are held behind
// those and act once it has gone. Keys go to the dialog, as typed. A stop key
// queued is the command's stop and stays: the dialog takes it as its cancel.
// The program's own modal windows (an xWindow with IsModal), which run no
// loop of their own, hold the input queued as they show, and the clicks their
// grab shuts off, the same way, from showing until they are hidden or closed;
// what they hold comes back once the command that hid them has ended. While
// one shows, a dialog run from it hands back only what it held itself.
int XRunModalDialog(_GtkDialog* dialog);

// Whether a press of the X server time `time`, made at (x, y) of window (a
// GdkWindow), arrived before the last command ended (or while one runs), or
// is a later press of a double or triple click whose first press did (in the
// same window, within the display's double-click time and distance of the
// press before it): a double click that stopped a drawing stops it, and
// nothing more, while a tap elsewhere is a click of its own.
bool XPressBelongsToACommand(unsigned time, const void* window, double x, double y);

// ---- Key equivalents --------------------------------------------------------

// The menu bar's key equivalents (Ctrl+letter) are answered in every window
// of the program that is not modal, not only in the window that carries the
// bar: with the focus in a window beside it (the ODE controls), Ctrl+S still
// saves. A modal window (a dialog) does not answer them: its own work is
// under way. Attaches group to the windows open now and to those opened
// later.
void XShareKeyEquivalents(_GtkAccelGroup* group);

// ---- Cursors ------------------------------------------------------------------

// GDK cursor types.
inline constexpr int32_t rMBArrowCursor = 2;
inline constexpr int32_t rMBIBeamCursor = 152;
inline constexpr int32_t rMBCrossCursor = 34;
inline constexpr int32_t rMBPlusCursor = 30;
inline constexpr int32_t rMBWatchCursor = 150;
inline constexpr int32_t rMBHandCursor = 60;
inline constexpr int32_t rMBPointingHandCursor = 58;
inline constexpr int32_t rMBFistCursor = 0;
inline constexpr int32_t rMBTranslateCursor = 52;
inline constexpr int32_t rMBRotateCursor = 50;
inline constexpr int32_t rMBDollyCursor = 42;
inline constexpr int32_t kMBBlankCursor = -2;  // GDK_BLANK_CURSOR: hides the pointer

struct xCursor {
  int32_t fwCursorID = rMBArrowCursor;    // the GDK cursor type shown
  _GtkWidget* fwWidgetRef = nullptr;      // whose GDK window shows it
  int32_t fwCursorLevel = 0;              // 0 visible, negative: outstanding hides
  int32_t fwVisibleCursorID = 0;          // shown again when the level returns to 0
};

// Type 2 (arrow), the widget, level 0, nothing remembered. Shows nothing.
void XCursorInit(xCursor& cursor, _GtkWidget* widget);
void XCursorSetWidget(xCursor& cursor, _GtkWidget* widget);
// While hidden only remembers the type; otherwise shows it.
void XCursorSetCursor(xCursor& cursor, int32_t cursorID);
void XCursorUseCursor(xCursor& cursor, int32_t cursorID);
void XCursorSetArrowCursor(xCursor& cursor);
void XCursorSpinCursor(xCursor& cursor);
// Level 0, nothing remembered, then the arrow.
void XCursorInitCursor(xCursor& cursor);
// At level 0 remembers the shown type and blanks the pointer; the level falls by one.
void XCursorHideCursor(xCursor& cursor);
// Undoes one hide; at level 0 the remembered type shows again.
void XCursorShowCursor(xCursor& cursor);
void XCursorObscureCursor(xCursor& cursor);
// Shows the cursor type on the widget's GDK window, when it has one of its own.
void XCursorSetGdkCursor(_GtkWidget* widget, int32_t cursorID);
// Called with every cursor type a widget's GDK window is given to show (the
// blank one included), in order; nullptr stops the calls. For tests that
// follow the cursors shown while a command runs.
using CursorObserverProc = void (*)(_GtkWidget* widget, int32_t cursorID);
void SetCursorObserverForTesting(CursorObserverProc observer);

// ---- Window rectangles --------------------------------------------------------

// The rectangle of the last automatically placed window.
inline Rect gLastWindowRect{};

// A default window rectangle: three quarters of the screen, each new one 15
// pixels right of and below the last while it fits.
void GetWindowRect(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom);
// The GTK window's position and size as a screen rectangle (the requested
// size before the window is realised).
void XWindowGetContentRect(_GtkWindow* window, Rect& rect);
// (0, 0) to that size.
void XWindowGetPortBounds(_GtkWindow* window, Rect& rect);
bool XMouseIsInDrag();

// Text that comes back from GTK+ (UTF-8) as a program text: Mac Roman, cut to
// 255 characters; a character without a Mac Roman form becomes '?'.
Str255 XStr255FromGtkText(const char* utf8);

// ---- Port settings ------------------------------------------------------------

// A port's drawing settings: colours, pen, text and clip. Saved before drawing
// that changes them (or before the port moves to another surface) and put
// back afterwards.
struct XPortSettings {
  RGBColor Fore{}, Back{};
  PenState Pen{};
  Str255 Font;
  int16_t Size = 0, Mode = 0;
  StyleByte Face = 0;
  _GdkRegion* Clip = nullptr;
};
void XSavePortSettings(xGraphPort& port, XPortSettings& settings);
// Puts the settings back and frees the saved clip.
void XRestorePortSettings(xGraphPort& port, XPortSettings& settings);

// ---- Windows ----------------------------------------------------------------------

// Window features (bits of a windowFeatureSet).
enum windowFeatures : uint32_t {
  HasCloseBox = 0,
  HasGrow = 1,
  HasZoom = 2,
  OpensHidden = 3,
  IsModal = 4,
};
using windowFeatureSet = uint32_t;
constexpr windowFeatureSet WindowFeature(windowFeatures f) { return windowFeatureSet{1} << f; }

// A graph port that owns a top-level GTK+ window. Its decorations (child
// controls) live in a list; clicks and keys go straight from GTK+ to the
// controls' widgets. Every window is in the program's window list from its
// opening until DoClose.
//
// Made with the constructor (which runs Init), opened once with Open or
// OpenInRect, shown and hidden any number of times, closed by DoClose or Free.
class xWindow : public xGraphPort {
 public:
  xWindow() { xWindow::Init(); }
  ~xWindow() override;

  // Replaced port methods.
  void Init() override;
  void Free() override;
  void XGetPortBounds(Rect& bounds) override;

  virtual void OpenInRect(const Str255& title, int16_t left, int16_t top, int16_t right, int16_t bottom);
  virtual void Open(const Str255& title);
  virtual void SetDefaults();
  virtual void DoRedraw(const Rect& rect);
  virtual void DoKey(char key, int16_t modifiers);
  // A press of button 1 in the content (window coordinates and the GDK
  // modifier word of the press) while no command runs; runs as a command.
  virtual void DoContentClick(Point where, int16_t modifiers);
  // Whether a press of button 1 at that place of the content that came while
  // a command ran still goes to DoContentClick once the command is over (a
  // control that, like the menu bar, acts after the command the press
  // ended). None does here.
  virtual bool ContentPressActsAfterACommand(Point where);
  virtual void DoClose();
  virtual void AdjustToNewSize();
  virtual void DoActivate(bool active);
  virtual void Idle();
  virtual void SetTitle(const Str255& title);
  virtual Str255 GetTitle();
  virtual void SetUserRef(void* ref);
  virtual void* GetUserRef();
  virtual void Hide();
  virtual void Show();
  virtual void ShowDialog();
  virtual void Select();
  virtual OSErr XInvalWindowRect(const Rect& rect);
  virtual void MoveWindowTo(int16_t left, int16_t top);
  virtual void SetWindowSize(int16_t width, int16_t height);
  virtual void SetFeatures(windowFeatureSet features);
  virtual void SetMinDragWidth(int16_t width);
  virtual void SetMaxDragWidth(int16_t width);
  virtual void SetMinDragHeight(int16_t height);
  virtual void SetMaxDragHeight(int16_t height);
  virtual void DoBasicOpen(const Str255& title, int16_t left, int16_t top, int16_t right, int16_t bottom);
  virtual void XGetMouse(Point& where);
  // The pointer as XGetMouse gives it and the modifier word as
  // GetGdkModifierMask gives it, from one query of the X server (each seam,
  // when set, answers its part).
  void XGetMouseAndModifiers(Point& where, uint32_t& modifiers);
  // A place given in root window coordinates (a queued press's, say) in the
  // coordinates XGetMouse gives.
  Point XRootToLocal(int32_t x, int32_t y);
  virtual void DoEvent(_GdkEvent* event);
  virtual void DoUpdate() {}
  virtual void DoClick() {}
  virtual void DoGrow() {}
  virtual void DoDrag() {}
  virtual void DoZoom() {}
  virtual void AdjustCursor() {}
  // When the pointer enters or moves in the content while no command runs.
  virtual void AdjustInContentCursor() {}
  virtual void FlashTitleBar() {}
  // True when the point (screen coordinates) lies in the content, edges included.
  virtual bool PtIsInContent(Point where);
  virtual void XUseCursor(int32_t cursorID);
  virtual void XSetCursor(int32_t cursorID);
  virtual void XSetArrowCursor();
  virtual void XSpinCursor();
  virtual void XInitCursor();
  virtual void XHideCursor();
  virtual void XShowCursor();
  virtual void XObscureCursor();
  // Binds the port to the GTK window's GDK window once it is realised. When
  // a menu bar has been packed into the window, a drawing area is put below
  // it and the port is bound to that area instead: window coordinates then
  // start below the bar, the content keeps the size asked for with
  // SetWindowSize, and a resize of the area by the user reaches
  // SetWindowSize (with the new size) and DoGrow.
  virtual void XCheckWindowPort();
  // Lets GTK+ lay the window out until the content area's window has the
  // size last asked for (at most about a second): a size asked for takes
  // effect only when GTK+ handles its events, and a picture drawn before
  // then is cut off at the old size. Only window events are handled; keys
  // and clicks stay queued for the command's polls and the main loop. True
  // when the size was reached.
  bool XWaitForContentSize();

  // Whether the GTK window is showing.
  bool IsVisible() const;

  _GtkWidget* fxWindowRef = nullptr;   // the top-level GtkWindow; nil before opening
  _GtkWidget* fxContainer = nullptr;   // GtkFixed holding the decorations' widgets
  // Once a menu bar is packed into the window: the drawing area below the bar
  // whose GDK window the port draws into, so that nothing drawn lies under
  // the bar. Nil before (the port draws into the window itself).
  _GtkWidget* fxContentArea = nullptr;
  // The content size last asked for with SetWindowSize (V height, H width):
  // a content area of another size was resized by the user.
  Point fxRequestedSize{};
  xWindow* fxNextWindow = nullptr;
  void* fxUserRef = nullptr;
  windowFeatureSet fxFeatures = 0;
  Point fxMinSize{};                   // V = minimum height, H = minimum width
  Point fxMaxSize{};
  xWindowDecoration* fxDecorations = nullptr;
  xCursor fxCursor{};
  // The size the program gave the window (V height, H width) at its opening
  // or with SetWindowSize: the laid-out controls may grow it beyond, and it
  // returns to this size once they no longer need more.
  Point fxProgramSize{};
  // Set while DoClose frees the decorations: no layout of a closing window.
  bool fxLayoutHeld = false;

 private:
  void UnlinkFromWindowList();
};

// Head of the program's window list.
inline xWindow* gFirstWindow = nullptr;

// The window whose GTK window is the active top-level window; nil when none.
xWindow* FrontXWindow();
// Finds the xWindow of a GTK window in the window list.
bool NativeToXWindow(_GtkWindow* window, xWindow*& found);
