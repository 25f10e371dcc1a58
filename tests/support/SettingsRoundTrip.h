// Settings saved and opened again through the File menu, as the settings
// file tests and the menu sweep take them: an object chosen through its menu
// item (and an item of its Action, View or Settings menu), saved through
// "Save Settings...", opened again in the saving process and in a new process
// (a child of the test binary, see ChildProcesses.h), whose panes, second
// saves and walked menu bars are compared with the saving process's.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/DialogButtons.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserConformalMap.h"
#include "dialogs/UserCurveButtons.h"
#include "dialogs/UserIterationMap.h"
#include "dialogs/UserODEButtons.h"
#include "dialogs/UserSurfaceButtons.h"
#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/UsersChoicesTable.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/LongCommands.h"
#include "shell/MenuState.h"
#include "support/ChildProcesses.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/MouseDrag.h"
#include "support/TextLines.h"
#include "support/VirtualTime.h"
#include "toolbox/Files.h"
#include "toolbox/Polling.h"

namespace roundtrip {

namespace fs = std::filesystem;
using gui::JoinLines;
using gui::SplitLines;

// The settings as a save would write them; empty when the save is refused.
inline std::string Written() {
  std::ostringstream out;
  return SaveSettingsToDisk(out) ? out.str() : std::string();
}
inline std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The graphics window's drawing area (the pane and the toolbar below it) as
// the toolkit has laid it out, read back from the window's port:
// "<width>x<height>". The panes are grabbed at ScreenWidth x ScreenHeight,
// which the program sets itself: a window left at another size would not
// show in them.
inline std::string RealWindowSize() {
  if (XGraphicsWindow == nullptr) return "no window";
  gui::PumpEvents();
  Rect bounds;
  XGraphicsWindow->XGetPortBounds(bounds);
  return std::to_string(bounds.Right - bounds.Left) + "x" + std::to_string(bounds.Bottom - bounds.Top);
}
// Beside each file saved through the menu: the window's size at the save.
inline fs::path WindowBeside(const fs::path& saved) { return fs::path(saved.string() + ".window"); }

inline std::string gChosenPath;
inline int32_t FakeChooser(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  if (gChosenPath.empty()) return -128;
  path = gChosenPath;
  return 0;
}

class SettingsValues : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    dir_ = gui::FreshScratchDirectory("orlanvis-values");
    SetFileChooserProc(FakeChooser);
  }
  void TearDown() override {
    SetFileChooserProc(nullptr);
    gChosenPath.clear();
    fs::remove_all(dir_);
    MenuChoiceTest::TearDown();
  }
  // A menu item chosen by its widget's own label.
  static void ChooseItem(std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    Choose(id, gui::MenuItemLabel(item));
  }
  void OpenThroughMenu(const fs::path& path) {
    gChosenPath = path.string();
    Choose(kCmdFileOpenSettings, "Open Settings...");
  }
  void SaveThroughMenu(const fs::path& path) {
    gChosenPath = path.string();
    Choose(kCmdFileSaveSettings, "Save Settings...");
    std::ofstream(WindowBeside(path)) << RealWindowSize();
  }
  fs::path dir_;
};

// An object and what is done after choosing it: ee typed into Settings >
// "Set Parameters, Modify Object" and OK clicked, which draws the object
// again (0: nothing), an item of the Action menu chosen then (0: none), the
// number of curve points (TResolution) the object then holds (0: not looked
// at), and a line of the saved file (0: none) given another text before the
// open, as a file from elsewhere may hold it. The object's item may be
// chosen with modifier keys held (0: none); aa may be typed into Set
// Parameters as well (nullptr: not), and its OK clicked with keys held (0:
// none), which are held as well at the Create of a user object's dialog;
// the Action, View or Settings item may be chosen with keys held (0: none),
// and hh typed with aa.
struct ObjectCase {
  std::int32_t item;
  int ee;
  std::int32_t points;
  std::size_t editedLine = 0;
  const char* editedText = nullptr;
  std::int32_t action = 0;
  std::uint32_t held = 0;
  const char* aa = nullptr;  // aa typed with ee (nullptr: aa not typed)
  std::uint32_t heldAtOK = 0;
  // Drawn to its end after its last step, and opened so, without the Escape
  // that stops an orbit, a chain or a swept item's drawing at its first
  // frame.
  bool drawnWhole = false;
  std::uint32_t heldAtAction = 0;
  const char* hh = nullptr;  // hh typed with ee and aa (nullptr: hh not typed)
  // A state of the menu sweep: the Action, View or Settings item is chosen
  // with an Escape queued, which stops whatever it runs at its first frame,
  // and the open is stopped alike.
  bool swept = false;
  // A second Action item chosen after the first (0: none).
  std::int32_t thenAction = 0;
  // A swept item's dialog: cancelled, the state then being "a dialog"
  // (kCancelDialog), confirmed by its OK as shown (kDialogAsShown), or with
  // its first number changed first (kDialogChanged). A dialog the second
  // item shows is confirmed as shown.
  int dialog = 0;
  // The keys held while the second item is chosen (0: none).
  std::uint32_t heldAtThen = 0;
  // The object's choice waited for, as a user who waits for its picture
  // does: no Escape queued at it.
  bool waitsForTheObject = false;
  // With kDialogChanged, the number field changed (1: the first field
  // holding a number, in the order the dialog made its fields), and whether
  // the dialog is confirmed by its Create rather than its OK.
  int dialogField = 1;
  bool dialogCreate = false;
  // A drag of button 1 in the graphics pane after the items, before the
  // save (kNoDrag: none).
  int drag = 0;
  // When given, makes the drag in place of the drag of its kind (false: the
  // object has no view to drag).
  std::function<bool()> dragBy = nullptr;
  // When given, answers a swept item's dialog in place of its OK: "" when
  // the dialog was confirmed and closed (the state is then saved and
  // opened), otherwise the state's outcome.
  std::function<std::string()> door = nullptr;
};

inline constexpr int kNoDrag = 0;
inline constexpr int kDragPlain = 1;
inline constexpr int kDragWithShift = 2;
inline constexpr int kDragWithControl = 3;
inline constexpr int kDragThrown = 4;
// Drags with Option (Alt) held: alone, with Shift, with Control (the X
// server's Mod2, Num Lock) and with Command (the Ctrl key).
inline constexpr int kDragWithOption = 5;
inline constexpr int kDragWithOptionShift = 6;
inline constexpr int kDragWithOptionControl = 7;
inline constexpr int kDragWithOptionCommand = 8;

inline constexpr int kCancelDialog = 0;
inline constexpr int kDialogAsShown = 1;
inline constexpr int kDialogChanged = 2;

// Option held without Command: the choice, or the OK, draws nothing.
inline bool DrawsNothing(std::uint32_t keys) {
  return (keys & kMBOptionModifier) != 0 && (keys & kMBCommandModifier) == 0;
}
inline bool LeftUndrawn(const ObjectCase& c) {
  return DrawsNothing(c.held) || DrawsNothing(c.heldAtOK) || DrawsNothing(c.heldAtAction) ||
         DrawsNothing(c.heldAtThen);
}

// A demonstration that runs until Escape stops it.
inline bool RunsUntilStopped(std::int32_t action) { return action == kCmdActionDoPoinsotConstructionFromPolhode; }
// The constructions whose last frame no line of the file holds: the open
// draws the object as its menu item does, and its lines are the ones saved.
// So do the Poincare map drawn over the orbit (the file opens the map
// alone) and the demo mode's accuracy pictures (the file opens the plain
// orbit): the open draws alike here and in a new process.
inline bool PictureOfNoLine(std::int32_t action) {
  return action == kCmdActionDoPoinsotConstructionFromPolhode || action == kCmdActionToggleOrbitsPoincareNoErase ||
         action == kCmdActionTurnDemoModeOn;
}
// The item whose picture, drawn from the same object, a picture of no line
// opens as (0: none): the map drawn over the orbit opens as "Show Poincare
// Map" draws the map.
inline std::int32_t OpensAsThePictureOf(std::int32_t action) {
  return action == kCmdActionToggleOrbitsPoincareNoErase ? kCmdActionShowPoincareMap : 0;
}
// A line of the menu bar walked after an item whose state no line holds, as
// the file opens it: the demo mode off, the ODE controls shown.
inline std::string AsTheFileOpensIt(std::int32_t action, std::string line) {
  const std::string mark = " [checked]";
  if (action == kCmdActionTurnDemoModeOn && line.ends_with("> Turn demo mode ON" + mark))
    line.resize(line.size() - mark.size());
  if (action == kCmdActionShowHideODEControls && line.ends_with("> Show ODE Controls"))
    line.replace(line.size() - std::string("Show ODE Controls").size(), 4, "Hide");
  return line;
}
// Items of the View, Settings and Action menus that redraw the object whole.
inline bool RedrawsWhole(std::int32_t action) {
  return action == kCmdViewOrthographicProjection || action == kCmdSurfaceColorationHueGaussCurvature ||
         action == kCmdViewStandardOrientation || action == kCmdSurfaceColorationHueV ||
         action == kCmdGridSpacingShowAllGridlines || action == kCmdLightSourceHighSpecularity ||
         action == kCmdLightSourceLowSpecularity;
}

// The pseudospherical surfaces built from a sine-Gordon solution integrate
// their grid line by line before they draw the surface: an Escape queued at
// their choice, at an item that builds the grid again or at an open stops
// the integration and leaves an empty pane, which every state would then
// share. The sweep takes them as a user who waits for the surface does: no
// Escape queued until the surface is drawn.
inline bool BuildsItsGridBeforeDrawing(std::int32_t item) {
  return item >= PseudosphereSurface && item <= kCmdPseudoSphericalDoubleBreather;
}

// The objects whose drag's release draws the picture their drawing ends in
// when nothing stops it, as the open of their file does without a stop key:
// every surface (drawn whole at the view); the plane curves whose moving
// decoration ends on its own, in a last frame the release draws at once
// (the circle's, sine curve's, convex curve's, tractrix's, cissoid's and
// conchoid's constructions, the astroid's two, the comet of the Kepler
// orbit, the cubic graph's and the elliptic cubic's group law, the cuspidal
// cubic's swing); and the fractals that the release draws anew, whole (the
// Mandelbrot set, the Henon map, the Feigenbaum trees, the user's
// iterations). A plane curve whose decoration runs until a key stops it is
// drawn by the release with the decoration stopped at its first frame, as
// an open stopped at its first frame draws it.
inline bool ReleaseDrawsItsDrawingsEnd(std::int32_t category, std::int32_t item) {
  if (category == SurfaceCategory) return true;
  if (category == FractalCategory) return item >= kCmdFractalsMandelbrotSet && item <= kCmdFractalsWellingIteration;
  if (category != PlaneCurveCategory) return false;
  for (const std::int32_t curve : {Circle, KeplerOrbit, SineCurve, CurveBySupport, Tractrix, Cissoid, Conchoid, Astroid,
                                   CubicPolynomialGraph, ParametrizedCuspidalCubic, EllipticCubic})
    if (item == curve) return true;
  return false;
}

// The keys held while an object's item is chosen.
inline std::uint32_t gHeldKeys = 0;
// The modifier keys the program's own key state gave at the end of every
// step taken with keys held since this was last cleared: what a held-key
// state really held.
inline std::uint32_t gKeysSeen = 0;

// A step of a case taken with the keys held (0: none).
// The polls read the keys anew as they go down and come up: a reading taken
// before may be younger than the polls' interval.
template <typename Step>
void WithKeysHeld(std::uint32_t keys, Step step) {
  gHeldKeys = keys;
  if (keys != 0) SetModifierSourceForTesting([]() -> std::uint32_t { return gHeldKeys; });
  RereadPolledInput();
  step();
  if (keys != 0) gKeysSeen |= GetGdkModifierMask() & ~kMBButtonModifier;
  SetModifierSourceForTesting(nullptr);
  RereadPolledInput();
}

// Lines that the open recomputes on purpose for the objects named (first to
// last item): the two saves may differ there and nowhere else. The open
// draws the object; the items of the user's formulas open their dialog and
// draw nothing until it is confirmed.
struct RecomputedLines {
  std::int32_t first, last;
  std::vector<std::size_t> lines;
};
inline const std::vector<RecomputedLines>& RecomputedOnOpen() {
  static const std::vector<RecomputedLines> table{
      // MyCurveIsValid: the user space curve is built when it is drawn.
      {CartesianUserSpaceCurveType, UserCurvatureAndTorsionSpaceCurve, {393}},
  };
  return table;
}

// The reports an object's drawing gives each time it draws: the open's
// drawing gives them again. The Lidinoid closes its period before each
// drawing and tells the period the search left, with aa and the associate
// family parameter; a search that finds no sign change, or meets a period
// that is not a number (aa = 1), tells the root finder's own message first.
inline bool ReportOfEachDrawing(std::int32_t item, const std::string& message) {
  // An implicit surface's cloud drawn with Shift held tells its figures.
  if (message.find("Area (from Cauchy-Crofton) = ") != std::string::npos) return true;
  if (item != Lidinoid) return false;
  for (const char* report : {"period = ", "The Function Value =", "Interval Nr", "Function Seems Monotone"})
    if (message.rfind(report, 0) == 0) return true;
  return false;
}

inline bool RecomputedOnOpen(std::int32_t item, std::size_t line) {
  for (const RecomputedLines& r : RecomputedOnOpen())
    if (item >= r.first && item <= r.last && std::find(r.lines.begin(), r.lines.end(), line) != r.lines.end())
      return true;
  return false;
}

// The lines where two saves of the object differ (empty: none), as
// " line <n>: <first> | <second>;" each.
// Every line of the longer save is looked at: a comparison that looked at
// fewer is told as a difference of its own.
inline std::string DifferingLines(const std::string& first, const std::string& second, std::int32_t item) {
  const std::vector<std::string> a = SplitLines(first), b = SplitLines(second);
  std::string differ;
  std::size_t looked = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i, ++looked)
    if ((i >= a.size() || i >= b.size() || a[i] != b[i]) && !RecomputedOnOpen(item, i + 1))
      differ += " line " + std::to_string(i + 1) + ": " + (i < a.size() ? a[i] : "") + " | " +
                (i < b.size() ? b[i] : "") + ";";
  const std::size_t lines = std::count(first.begin(), first.end(), '\n') + (first.ends_with('\n') ? 0 : 1);
  if (looked != std::max(a.size(), b.size()) || (!first.empty() && a.size() != lines))
    differ += " only " + std::to_string(looked) + " of " + std::to_string(lines) + " lines compared;";
  return differ;
}

// The files a case leaves for the new process and for the parent.
inline fs::path SavedFile(const fs::path& dir, std::size_t k) { return dir / (std::to_string(k) + ".stng"); }
inline fs::path SavedPane(const fs::path& dir, std::size_t k) { return dir / (std::to_string(k) + ".ppm"); }
inline fs::path HerePane(const fs::path& dir, std::size_t k) { return dir / (std::to_string(k) + ".here.ppm"); }
inline fs::path OpenedFile(const fs::path& dir, std::size_t k) { return dir / (std::to_string(k) + ".opened.stng"); }
inline fs::path OpenedPane(const fs::path& dir, std::size_t k) { return dir / (std::to_string(k) + ".opened.ppm"); }
// Left by the saving process where a drag's release drew the state's last
// picture whole: both processes then open the file without the Escape that
// stops a swept state's open at its first frame.
inline fs::path DrawnWholeByTheRelease(const fs::path& dir, std::size_t k) {
  return dir / (std::to_string(k) + ".whole");
}
// The menu bar walked after the choice and after the open in the new process.
inline fs::path ChosenBar(const fs::path& dir, std::size_t k) { return dir / (std::to_string(k) + ".bar"); }
inline fs::path OpenedBar(const fs::path& dir, std::size_t k) { return dir / (std::to_string(k) + ".opened.bar"); }
// The menus after the open are compared with those after the choice, except
// where the file holds another object than the one chosen (a line edited
// after the save), and for the Waves menu's "Circularize", an item of the
// list that toggles the display of the wave shown, for which the file has
// no line: the wave opens with the check mark its own item gives it.
inline bool OpensWithTheChosenMenus(const ObjectCase& c) { return c.editedLine == 0 && c.item != kCmdWavesCircularize; }
inline bool WriteLines(const std::vector<std::string>& lines, const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << JoinLines(lines, lines.size());
  return static_cast<bool>(out);
}

inline constexpr const char* kSavePhase = "save";
inline constexpr const char* kOpenPhase = "open";

// The input window that shows (nullptr: none).
inline xIWindow* TheInputWindowShown() {
  for (xIWindow* window : {XNumberInputDialogWindow, XExpressionWindow})
    if (window != nullptr && window->IsVisible()) return window;
  return nullptr;
}

// The n-th field (from 1) of a dialog whose text is a finite number, in the
// order the dialog made its fields (nullptr: none).
inline xStringInput* NumberField(xIWindow* window, int n) {
  for (xWindowDecoration* d = window->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (auto* field = dynamic_cast<xStringInput*>(d)) {
      const std::string text = gui::Text(field);
      char* end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      if (!text.empty() && end != text.c_str() && *end == '\0' && std::isfinite(value) && --n == 0) return field;
    }
  return nullptr;
}
inline xStringInput* FirstNumberField(xIWindow* window) { return NumberField(window, 1); }
// The number fields of a dialog.
inline int NumberFields(xIWindow* window) {
  int n = 0;
  while (NumberField(window, n + 1) != nullptr) ++n;
  return n;
}
// The dialog's button of type Button (nullptr: none).
template <class Button>
Button* ButtonOfTheDialog(xIWindow* window) {
  for (xWindowDecoration* d = window->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (auto* b = dynamic_cast<Button*>(d)) return b;
  return nullptr;
}

// A drag as a user makes one in the graphics pane, its keys held: plain (a
// turn, or a plane's pan), with Shift (a dolly), with Control (a
// translation), or thrown (a turn let go while the pointer moves); and the
// plain drag's path with Option held (with Control or Command as well), the
// dolly's with Option and Shift.
// False when the press started nothing: the object has no view to drag.
inline bool DragOfKind(int kind) {
  const std::vector<gui::PanePoint> across = {{300, 260}, {340, 270}, {380, 280}, {420, 290}};
  const std::vector<gui::PanePoint> down = {{300, 260}, {300, 275}, {300, 290}};
  switch (kind) {
    case kDragPlain: return gui::DragInGraphicsPane({}, across);
    case kDragWithShift: return gui::DragInGraphicsPane({GDK_Shift_L}, down);
    case kDragWithOption: return gui::DragInGraphicsPane({GDK_Alt_L}, across);
    case kDragWithOptionShift: return gui::DragInGraphicsPane({GDK_Alt_L, GDK_Shift_L}, down);
    case kDragWithOptionControl: return gui::DragInGraphicsPane({GDK_Alt_L, GDK_Num_Lock}, across);
    case kDragWithOptionCommand: return gui::DragInGraphicsPane({GDK_Alt_L, GDK_Control_L}, across);
    case kDragWithControl:
      return gui::DragInGraphicsPane({GDK_Control_L}, {{300, 260}, {340, 260}, {380, 260}, {420, 260}});
    case kDragThrown: {
      // Four pixels a step of 8 ms for over a third of a second, longer than
      // a few redraws of the view: the button comes up while the control
      // still follows the motion.
      std::vector<gui::PanePoint> path;
      for (int k = 0; k <= 48; ++k) path.push_back({300 + 4 * k, 260});
      return gui::DragInGraphicsPane({}, path, nullptr, 8000, gui::DragEnd::kThrow);
    }
    default: return true;
  }
}

// Another value for a number field, near the one it shows: an integer one
// more, a fraction a quarter more (0 becomes 0.5).
inline std::string AnotherNumber(const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  if (text.find_first_of(".eE") == std::string::npos) return std::to_string(std::llround(value) + 1);
  char out[64];
  std::snprintf(out, sizeof out, "%.10g", value == 0 ? 0.5 : value * 1.25);
  return out;
}

// The items that open the colour chooser (the toolkit's colour selection
// dialog, modal, with a loop of its own).
inline bool OpensTheColourChooser(std::int32_t action) {
  return action == kCmdSurfaceColorationUserPaint || action == kCmdSurfaceColorationSetSurfaceFrontColor ||
         action == kCmdSurfaceColorationSetSurfaceBackColor || action == kCmdViewCustomBackground;
}

// How the colour chooser is answered once it shows, as a user does: OK with
// the colour it shows, OK with its first number (the hue) changed, or
// Cancel; with stop, an Escape queued as the OK is clicked, which the
// drawing after the chooser meets. (An Escape queued before the item is the
// chooser's own: it cancels the chooser, and the drawing after it runs
// whole.)
struct ColourChooserAnswer {
  int dialog = kDialogAsShown;
  bool stop = false;
  bool shown = false;
};

inline void FindFirstSpinButton(GtkWidget* widget, gpointer found) {
  auto* first = static_cast<GtkWidget**>(found);
  if (*first != nullptr) return;
  if (GTK_IS_SPIN_BUTTON(widget))
    *first = widget;
  else if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(GTK_CONTAINER(widget), FindFirstSpinButton, found);
}

inline gboolean AnswerTheColourChooser(gpointer data) {
  auto* answer = static_cast<ColourChooserAnswer*>(data);
  GtkWidget* dialog = nullptr;
  GList* tops = gtk_window_list_toplevels();
  for (GList* l = tops; l != nullptr && dialog == nullptr; l = l->next)
    if (GTK_IS_COLOR_SELECTION_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
      dialog = GTK_WIDGET(l->data);
  g_list_free(tops);
  if (dialog == nullptr) return TRUE;  // not up yet
  answer->shown = true;
  if (answer->dialog == kCancelDialog) {
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    return FALSE;
  }
  if (answer->dialog == kDialogChanged) {
    GtkWidget* first = nullptr;
    FindFirstSpinButton(dialog, &first);
    if (first != nullptr)
      gtk_spin_button_set_value(GTK_SPIN_BUTTON(first),
                                std::stod(AnotherNumber(gtk_entry_get_text(GTK_ENTRY(first)))));
  }
  if (answer->stop) gui::QueueEscape();
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  return FALSE;
}

// The colour chooser answered while this lives (nothing when none shows).
class ColourChooserAnswered {
 public:
  ColourChooserAnswered(int dialog, bool stop) : answer_{dialog, stop} {
    source_ = g_timeout_add(10, AnswerTheColourChooser, &answer_);
  }
  ~ColourChooserAnswered() {
    if (!answer_.shown) g_source_remove(source_);
  }
  ColourChooserAnswered(const ColourChooserAnswered&) = delete;
  ColourChooserAnswered& operator=(const ColourChooserAnswered&) = delete;

 private:
  ColourChooserAnswer answer_;
  guint source_ = 0;
};

// The cases of a round trip: each object saved in one child process
// (SaveCase) and opened in another (OpenCase).
class RoundTripCases : public SettingsValues {
 protected:
 protected:
  static void ChooseByWidget(std::int32_t id, bool stop = true) {
    // Escape stops a picture that animates until stopped after its first frame.
    if (stop) gui::QueueEscape();
    ChooseItem(id);
    gui::DropQueuedInput();
  }
  // The pane the process's first case started in (0 x 0 before it): the
  // start-up's, or the one its test gave the process before its cases.
  inline static std::int32_t firstPaneWidth_ = 0, firstPaneHeight_ = 0;
  static void StartInTheFirstCasesPane() {
    if (firstPaneWidth_ == 0) {
      firstPaneWidth_ = ScreenWidth;
      firstPaneHeight_ = ScreenHeight;
      return;
    }
    if (ScreenWidth == firstPaneWidth_ && ScreenHeight == firstPaneHeight_) return;
    ResizeGraphicsWindowTo(firstPaneWidth_, firstPaneHeight_);
    gui::PumpEvents();
  }
  // Escape pressed as the open starts ends its drawing's waits; the long
  // curves still reach the length their file holds. A wave's graph or time
  // slices is a still picture that Escape would stop as its grid is filled,
  // and so is a picture an item of the Action, View or Settings menu redraws
  // whole (no Escape stops its redraw): it is opened without. So is a view a
  // drag left: its release draws the object whole at the view (the Escape
  // queued at the choice stopped a drawing the release has replaced), and
  // an open stopped at its first frame would be compared with a picture
  // nothing stopped.
  void OpenStoppingItsRun(const fs::path& path, const ObjectCase& c, const fs::path& dir, std::size_t k) {
    const bool still =
        c.drawnWhole || fs::exists(DrawnWholeByTheRelease(dir, k)) ||
        (!c.swept && (c.action == kCmdActionDisplayAsGraph || c.action == kCmdActionDisplayTimeSlices ||
                      RedrawsWhole(c.action)));
    if (!still) gui::QueueEscape();
    OpenThroughMenu(path);
    gui::DropQueuedInput();
  }
  // The graphics pane, its window raised above the program's other windows
  // (a user formula's dialog, the ODE controls), which may stand over it.
  static gui::Snapshot PaneInFront() {
    gdk_window_raise(gdk_window_get_toplevel(GDK_WINDOW(gui::GraphicsWindowDrawable())));
    gui::PumpEvents();
    return WindowPane();
  }
  static std::string Told(const ObjectCase& c) {
    for (const std::string& m : Messages())
      if (!ReportOfEachDrawing(c.item, m)) return "told: " + m;
    return "";
  }
  // The dialog shown, confirmed by its OK (or Create) button as a user does:
  // with the values it shows, or with its first number changed. A dialog that
  // the OK shows next is confirmed as shown. "" when the dialogs closed;
  // otherwise what happened instead, the dialog then cancelled. With stop, an
  // Escape queued at each click stops the drawing the OK starts at its first
  // frame.
  // With field, the number field changed (from 1); with create, the first
  // dialog is confirmed by its Create, not its OK.
  static std::string ConfirmTheDialogShown(bool change, bool stop, int fieldChanged = 1, bool create = false) {
    for (int shown = 0; shown < 4; ++shown) {
      xIWindow* window = TheInputWindowShown();
      if (window == nullptr) return "";
      const std::string title = gtk_window_get_title(GTK_WINDOW(window->fxWindowRef));
      if (change && shown == 0) {
        xStringInput* field = NumberField(window, fieldChanged);
        if (field == nullptr) {
          gui::ClickCancelOfTheDialogShown();
          return fieldChanged == 1 ? "no number in the dialog" : "no number " + std::to_string(fieldChanged);
        }
        gui::Type(field, AnotherNumber(gui::Text(field)));
      }
      xButton* ok = nullptr;
      if (create && shown == 0) {
        ok = ButtonOfTheDialog<CreateButton>(window);
        if (ok == nullptr) {
          gui::ClickCancelOfTheDialogShown();
          return "no Create in the dialog";
        }
      }
      if (ok == nullptr) ok = ButtonOfTheDialog<OKButton>(window);
      if (ok == nullptr) ok = ButtonOfTheDialog<CreateButton>(window);
      if (ok == nullptr) {
        gui::ClickCancelOfTheDialogShown();
        return "no OK in the dialog \"" + title + "\"";
      }
      Messages().clear();
      if (stop) gui::QueueEscape();
      gui::Click(ok);
      if (stop) gui::DropQueuedInput();
      xIWindow* next = TheInputWindowShown();
      if (next == window && gtk_window_get_title(GTK_WINDOW(window->fxWindowRef)) == title) {
        std::string told;
        for (const std::string& m : Messages()) told += (told.empty() ? ": told " : "; ") + m;
        gui::ClickCancelOfTheDialogShown();
        return "the dialog \"" + title + "\" stayed at its OK" + told;
      }
    }
    gui::ClickCancelOfTheDialogShown();
    return "dialog after dialog";
  }
  // The button that makes the object of a user's dialog shown: its Create
  // (a wave's OK); nullptr when no such dialog shows.
  static xButton* CreateButtonShown() {
    xButton* create = TheUserIterationMapCreateButton;
    if (TheUserODECreateButton != nullptr) create = TheUserODECreateButton;
    if (TheCategory == WaveCategory && TheUserODEOKButton != nullptr) create = TheUserODEOKButton;
    if (TheUserSurfaceCreateButton != nullptr) create = TheUserSurfaceCreateButton;
    if (TheUserConformalMapCreateButton != nullptr) create = TheUserConformalMapCreateButton;
    if (TheUserCurveCreateButton != nullptr) create = TheUserCurveCreateButton;
    return create;
  }
  // The saving process: the object chosen, saved to the group's directory
  // with its pane beside it, then opened here and saved again: "same" when
  // this process opens it as it was saved.
  // The cases' polls age with the real clock (see PollAge): their drawings'
  // slow-motion pauses and orbit steps would otherwise read the X server at
  // every step, which the many orbits of the round trips and the sweep cannot
  // afford. A key queued or dropped by the test is read anew at the next
  // poll (gui::QueueKey, gui::DropQueuedInput), whatever the clock.
  static gui::PollAge PollAgeOf(const ObjectCase&) { return gui::PollAge::Real; }
  std::string SaveCase(const ObjectCase& c, std::int32_t categoryItem, const fs::path& dir, std::size_t k) {
    std::optional<gui::VirtualTime> clock(std::in_place, 1000, 0, PollAgeOf(c));
    // Each case is a state of its own, made as a new user makes it: what an
    // earlier case of the process chose and the program keeps from object to
    // object (a wave's Fourier display, say, which no line of the file holds)
    // is not this case's.
    ForgetTheUsersChoices();
    // Nor is the window's size: an object chosen with Command held takes the
    // window to the pane its plane ranges give, and the program keeps a
    // window's size from object to object. Each case starts in the pane the
    // process's first case started in.
    StartInTheFirstCasesPane();
    ChooseByWidget(categoryItem);
    GtkWidget* item = gui::MenuItemWidget(c.item);
    if (item == nullptr) return "no menu item";
    if (!gtk_widget_is_sensitive(item)) return "not offered";
    WithKeysHeld(c.held, [&] { ChooseByWidget(c.item, !c.waitsForTheObject); });
    // Its items are compared on the picture drawn, not on an empty pane
    // (Option held without Command draws nothing, on purpose).
    if (c.waitsForTheObject && !DrawsNothing(c.held) && PaneInFront().DistinctColours() <= 1)
      return "nothing drawn at the object's choice";
    // An object of the user's formulas (a surface, curve, map, iteration or
    // equation) is made and drawn by its dialog's Create (a wave's by its
    // OK), as the other objects are by their menu item (an open draws what
    // its file holds).
    xButton* create = CreateButtonShown();
    if (create != nullptr) {
      gui::QueueEscape();
      WithKeysHeld(c.heldAtOK, [&] { gui::Click(create); });
      gui::DropQueuedInput();
    }
    if (c.ee != 0 || c.aa != nullptr || c.hh != nullptr) {
      Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
      if (TheSetParametersOKButton == nullptr) return "no parameter dialog";
      if (c.ee != 0) gui::Type(EEX_Str, std::to_string(c.ee));
      if (c.aa != nullptr) gui::Type(AAX_Str, c.aa);
      if (c.hh != nullptr) gui::Type(HHX_Str, c.hh);
      WithKeysHeld(c.heldAtOK, [] { gui::Click(TheSetParametersOKButton); });
      if (TheSetParametersOKButton != nullptr) return "the parameter dialog stayed";
    }
    if (c.action != 0) {
      GtkWidget* action = gui::MenuItemWidget(c.action);
      if (action == nullptr || !gtk_widget_is_sensitive(action)) return "no Action item " + std::to_string(c.action);
      // A chain drawn again, and a construction that runs until stopped,
      // end at their first frame on Escape.
      const bool runs =
          !c.drawnWhole && (RunsUntilStopped(c.action) || TheCategory == LatticeModelCategory || c.swept);
      // The colour chooser answered (its Escape queued at its OK).
      const bool chooser = c.swept && OpensTheColourChooser(c.action);
      if (runs && !chooser) gui::QueueEscape();
      {
        std::optional<ColourChooserAnswered> answered;
        if (chooser) answered.emplace(c.dialog, runs);
        WithKeysHeld(c.heldAtAction, [&] { Choose(c.action, gui::MenuItemLabel(action)); });
      }
      if (runs) gui::DropQueuedInput();
      // An item whose choice shows a dialog makes its state at the dialog's
      // OK: not a state of the item alone.
      if (c.swept && AnInputWindowShows) {
        if (c.door) {
          if (std::string outcome = c.door(); !outcome.empty()) return outcome;
        } else if (c.dialog == kCancelDialog) {
          gui::ClickCancelOfTheDialogShown();
          return "a dialog";
        } else if (std::string refused =
                       ConfirmTheDialogShown(c.dialog == kDialogChanged, runs, c.dialogField, c.dialogCreate);
                   !refused.empty()) {
          return refused;
        }
      } else if (c.door) {
        return "no dialog shown";
      }
      if (c.thenAction != 0) {
        GtkWidget* then = gui::MenuItemWidget(c.thenAction);
        if (then == nullptr || !gtk_widget_is_sensitive(then))
          return "no Action item " + std::to_string(c.thenAction);
        const bool thenChooser = c.swept && OpensTheColourChooser(c.thenAction);
        if (runs && !thenChooser) gui::QueueEscape();
        {
          std::optional<ColourChooserAnswered> answered;
          if (thenChooser) answered.emplace(kDialogAsShown, runs);
          WithKeysHeld(c.heldAtThen, [&] { Choose(c.thenAction, gui::MenuItemLabel(then)); });
        }
        if (runs) gui::DropQueuedInput();
        if (c.swept && AnInputWindowShows) {
          if (std::string refused = ConfirmTheDialogShown(false, runs); !refused.empty())
            return "the second item's " + refused;
        }
      }
    }
    // The drag, and the view it leaves, before the save: on the program's
    // clock of its own script, then back on the case's clock.
    if (c.drag != kNoDrag) {
      clock.reset();
      const bool dragged = c.dragBy ? c.dragBy() : DragOfKind(c.drag);
      clock.emplace(1000, 0, PollAgeOf(c));
      // An object has no view when a plain drag starts nothing either: keys
      // that make a drag of a view start nothing are a fault of their own.
      if (!dragged)
        return c.drag >= kDragWithOption && DragOfKind(kDragPlain) ? "the drag with keys started nothing, a plain one did"
                                                                   : "no view to drag";
      // The surfaces, space curves and polyhedra spin on after a throw.
      const bool spins =
          TheCategory == SurfaceCategory || TheCategory == SpaceCurveCategory || TheCategory == PolyhedraCategory;
      if (c.drag == kDragThrown && spins && !gui::LastDragWasThrown()) return "the throw did not spin";
      // The release draws the picture the object's drawing ends in, unless
      // that drawing ran on until the drag's Escape stopped it. (The opens
      // of other objects may run until a key stops them, a plane curve's
      // endless decoration or a space curve's frames, which their releases
      // draw stopped: they are opened stopped.)
      if (ReleaseDrawsItsDrawingsEnd(TheCategory, c.item) && !gui::LastDragRanOn() &&
          !(std::ofstream(DrawnWholeByTheRelease(dir, k)) << "whole\n"))
        return "the mark of a whole picture not written";
    }
    if (c.points != 0 && TResolution != c.points)
      return "TResolution " + std::to_string(TResolution) + " instead of " + std::to_string(c.points);
    // The menus the choice built, which the open builds alike. A user's
    // object made by its dialog's Create may leave the dialog open (it greys
    // the bar): the user cancels it, and the bar is walked as the Cancel
    // leaves it. A dialog whose object is not made yet stays open, and its
    // bar is not compared (none is written). Keys held at the choice (or
    // through a drag) show their own items (Option shows the Welling
    // iteration) until the next command brings the menus up to date.
    if (create != nullptr && AnInputWindowShows) gui::ClickCancelOfTheDialogShown();
    if (c.held != 0 || c.heldAtOK != 0 || c.heldAtAction != 0 || c.heldAtThen != 0 || c.dragBy) DoUpdateMenus();
    std::vector<std::string> bar = AnInputWindowShows ? std::vector<std::string>() : gui::WalkedBarLines();
    for (std::string& line : bar) line = AsTheFileOpensIt(c.thenAction, AsTheFileOpensIt(c.action, line));
    if (!WriteLines(bar, ChosenBar(dir, k))) return "the menu bar not written";
    Messages().clear();
    const fs::path a = SavedFile(dir, k);
    SaveThroughMenu(a);
    std::string first = FileText(a);
    if (first.empty()) return "not saved: " + (Messages().empty() ? "" : Messages().front());
    // Left undrawn, or drawn as no line holds, the object is drawn by the
    // open: the pane the new process opens to is the one this process opens
    // to.
    const bool undrawn = LeftUndrawn(c);
    const bool paneOfTheOpen = undrawn || PictureOfNoLine(c.action);
    const gui::Snapshot pane = PaneInFront();
    if (!paneOfTheOpen && !gui::WriteSnapshot(pane, SavedPane(dir, k))) return "the pane not written";
    if (c.editedLine != 0) {
      std::vector<std::string> lines = SplitLines(first);
      if (c.editedLine > lines.size()) return "no line " + std::to_string(c.editedLine);
      lines[c.editedLine - 1] = c.editedText;
      first = JoinLines(lines, lines.size());
      std::ofstream(a, std::ios::binary) << first;
    }
    OpenStoppingItsRun(a, c, dir, k);
    if (paneOfTheOpen && !gui::WriteSnapshot(PaneInFront(), SavedPane(dir, k))) return "the pane not written";
    // A file edited after its save holds another object than its pane.
    const long pixels =
        c.editedLine == 0 && !undrawn && !PictureOfNoLine(c.action) ? CountDiffering(pane, PaneInFront()) : 0;
    // The pane this process opened to, beside the saved one, where they differ.
    if (pixels != 0) gui::WriteSnapshot(PaneInFront(), HerePane(dir, k));
    // (The outcome is one line.)
    std::string menus = OpensWithTheChosenMenus(c) && !bar.empty()
                            ? gui::BarDifferences(bar, gui::WalkedBarLines(), "chosen", "opened")
                            : "";
    std::replace(menus.begin(), menus.end(), '\n', ';');
    SaveThroughMenu(dir_ / "b.stng");
    const std::string second = FileText(dir_ / "b.stng");
    const std::string window = FileText(WindowBeside(a)), windowHere = FileText(WindowBeside(dir_ / "b.stng"));
    fs::remove(dir_ / "b.stng");
    fs::remove(WindowBeside(dir_ / "b.stng"));
    if (const std::string told = Told(c); !told.empty()) return told;
    if (second.empty()) return "not saved again";
    const std::string differ = DifferingLines(first, second, c.item);
    if (windowHere != window)
      return "opened here, a window of " + windowHere + " where the state's was " + window +
             (differ.empty() ? "" : ", saved again differs:" + differ);
    if (pixels != 0) return "opened here, the pane differs at " + std::to_string(pixels) + " pixels" +
                            (differ.empty() ? "" : ", saved again differs:" + differ);
    if (!menus.empty())
      return "opened here, the menus differ:" + menus + (differ.empty() ? "" : "; saved again differs:" + differ);
    return differ.empty() ? "same" : "opened here, saved again differs:" + differ;
  }
  // The new process: the file the saving process left opened, its pane
  // written and the object saved again.
  std::string OpenCase(const ObjectCase& c, const fs::path& dir, std::size_t k) {
    gui::VirtualTime clock(1000, 0, PollAgeOf(c));
    if (!fs::exists(SavedFile(dir, k))) return "no file";
    Messages().clear();
    OpenStoppingItsRun(SavedFile(dir, k), c, dir, k);
    if (!gui::WriteSnapshot(PaneInFront(), OpenedPane(dir, k))) return "the pane not written";
    if (!WriteLines(gui::WalkedBarLines(), OpenedBar(dir, k))) return "the menu bar not written";
    SaveThroughMenu(OpenedFile(dir, k));
    if (const std::string told = Told(c); !told.empty()) return told;
    if (FileText(OpenedFile(dir, k)).empty()) return "not saved again";
    return "opened";
  }

  // In the parent, for a case its saving process opened as saved: what the
  // new process made of the file ("same" when its pane, its second save and
  // its walked bar are the saving process's), from the new process's
  // outcome `open` and the files both processes left in dir.
  static std::string InANewProcess(const std::vector<ObjectCase>& cases, std::size_t k, const std::string& open,
                                   const fs::path& dir) {
    const ObjectCase& c = cases[k];
  if (open != "opened") {
    return "in a new process " + open;
  } else {
    const std::string differ =
        DifferingLines(FileText(SavedFile(dir, k)), FileText(OpenedFile(dir, k)), c.item);
    const gui::Snapshot before = gui::ReadSnapshot(SavedPane(dir, k)),
                        after = gui::ReadSnapshot(OpenedPane(dir, k));
    // The window's own size, as the toolkit gives it, at the two saves.
    const std::string window = FileText(WindowBeside(SavedFile(dir, k))),
                      opened = FileText(WindowBeside(OpenedFile(dir, k)));
    const std::string windows =
        window.empty() || window != opened ? " a window of " + opened + " where the saved state's was " + window : "";
    // A file edited after its save holds another object than its pane.
    long pixels = 0;
    if (before.Width() != after.Width() || before.Height() != after.Height() || before.Width() == 0)
      pixels = -1;
    else if (c.editedLine == 0)
      pixels = CountDiffering(before, after);
    // A picture of no line opens as the nearest item's picture, saved
    // by its own row.
    std::string nearest;
    if (const std::int32_t as = OpensAsThePictureOf(c.action); as != 0) {
      nearest = ", no row of Action item " + std::to_string(as);
      for (std::size_t j = 0; j < cases.size(); ++j)
        if (cases[j].item == c.item && cases[j].ee == c.ee && cases[j].action == as) {
          const gui::Snapshot item = gui::ReadSnapshot(SavedPane(dir, j));
          const long off = item.Width() != after.Width() || item.Height() != after.Height() || item.Width() == 0
                               ? -1
                               : CountDiffering(item, after);
          nearest = off == 0 ? ""
                             : ", not the picture of Action item " + std::to_string(as) + " (" +
                                   std::to_string(off) + " pixels)";
        }
    }
    const std::vector<std::string> chosenBar = SplitLines(FileText(ChosenBar(dir, k)));
    const std::string menus =
        OpensWithTheChosenMenus(c) && !chosenBar.empty()
            ? gui::BarDifferences(chosenBar, SplitLines(FileText(OpenedBar(dir, k))), "chosen", "opened")
            : "";
    if (pixels != 0 || !differ.empty() || !menus.empty() || !nearest.empty() || !windows.empty())
      return "in a new process" + nearest + windows +
            (pixels < 0 ? " a pane of another size"
                        : pixels > 0 ? " the pane differs at " + std::to_string(pixels) + " pixels" : "") +
            (differ.empty() ? "" : ", saved again differs:" + differ) +
            (menus.empty() ? "" : ", the menus differ:" + menus);
  }
    return "same";
  }
};

}  // namespace roundtrip
