// GUI test fixture: GTK+ start, event pumping and pixel read-back.
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/TestIsolation.h"
#include "support/VirtualTime.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "dialogs/DialogButtons.h"
#include "files/Animation.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/UserWeierstrassDialog.h"
#include "ode/LatticeModels.h"
#include "ode/ODEOrbitFrame.h"
#include "planecurves/CurveEvolution.h"
#include "planecurves/CycloidGeneration.h"
#include "planecurves/DandelinSpheres.h"
#include "planecurves/GeneralizedCycloids.h"
#include "planecurves/InverseSquareLawDiagram.h"
#include "planecurves/PlaneCurveAsGraph.h"
#include "planecurves/PlaneCurveConstructions.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/Roulettes.h"
#include "planecurves/Unduloid.h"
#include "planecurves/UserGraphApproximations.h"
#include "polyhedra/VoxelClouds.h"
#include "render/Colors.h"
#include "render/Projection.h"
#include "shell/CategorySwitch.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/LongCommands.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "shell/ODEControlsHandling.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "shell/Startup.h"
#include "surfaces/SurfaceWaveFronts.h"
#include "toolbox/DifferenceTree.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Files.h"
#include "toolbox/GraphPort.h"
#include "toolbox/MenuBar.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"
#include "waves/WaveProfile.h"

// Last: the X11 headers define macros (None, True, Status, ...).
#include <gdk/gdkx.h>

namespace gui {

Snapshot::Snapshot(int width, int height, std::vector<Colour> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Colour Snapshot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside the " << width_ << "x" << height_
                  << " snapshot";
    return 0;
  }
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

static PixelBox Clip(PixelBox box, int width, int height) {
  box.Left = std::max(box.Left, 0);
  box.Top = std::max(box.Top, 0);
  box.Right = std::min(box.Right, width);
  box.Bottom = std::min(box.Bottom, height);
  return box;
}

PixelBox Snapshot::BoundsOfDifferent(Colour background) const {
  PixelBox box{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (pixels_[static_cast<std::size_t>(y) * width_ + x] != background) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  if (box.Right <= box.Left) return PixelBox{};
  return box;
}

int Snapshot::DistinctColours(PixelBox box) const {
  box = Clip(box, width_, height_);
  std::unordered_set<Colour> seen;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) seen.insert(pixels_[static_cast<std::size_t>(y) * width_ + x]);
  return static_cast<int>(seen.size());
}

std::vector<int> Snapshot::RowsWithInk(Colour background) const {
  std::vector<int> rows;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (pixels_[static_cast<std::size_t>(y) * width_ + x] != background) {
        rows.push_back(y);
        break;
      }
  return rows;
}

long Snapshot::CountDifferent(Colour background, PixelBox box) const {
  box = Clip(box, width_, height_);
  long n = 0;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x)
      if (pixels_[static_cast<std::size_t>(y) * width_ + x] != background) ++n;
  return n;
}

long Snapshot::CountDifferingFrom(const Snapshot& other) const {
  const int width = std::min(width_, other.width_), height = std::min(height_, other.height_);
  long n = 0;
  for (int y = 0; y < height; ++y) {
    const Colour* a = pixels_.data() + static_cast<std::size_t>(y) * width_;
    const Colour* b = other.pixels_.data() + static_cast<std::size_t>(y) * other.width_;
    for (int x = 0; x < width; ++x) n += a[x] != b[x];
  }
  return n;
}

namespace {
enum class GtkState { NotTried, Ready, NoDisplay };
GtkState gState = GtkState::NotTried;
std::string gReason;
}  // namespace

bool EnsureGtk() {
  if (gState == GtkState::NotTried) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
      gState = GtkState::NoDisplay;
      gReason = "no X display (DISPLAY is unset): run the GUI tests under xvfb-run, e.g. `make test`";
    } else {
      static char arg0[] = "orlanvis-test";
      static char* argvStore[] = {arg0, nullptr};
      int argc = 1;
      char** argv = argvStore;
      if (gtk_init_check(&argc, &argv)) {
        gState = GtkState::Ready;
      } else {
        gState = GtkState::NoDisplay;
        gReason = std::string("cannot open X display \"") + display + "\": run the GUI tests under xvfb-run";
      }
    }
  }
  return gState == GtkState::Ready;
}

std::string NoDisplayReason() { return gReason; }

void PumpEvents() {
  if (gState != GtkState::Ready) return;
  // Two rounds: handling one batch (e.g. a map) can make the server send more
  // (the expose that follows it).
  for (int round = 0; round < 3; ++round) {
    gdk_display_sync(gdk_display_get_default());
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  }
}

void DrawableSize(GdkDrawable* drawable, int& width, int& height) {
  gdk_drawable_get_size(drawable, &width, &height);
}

static GdkColormap* ColormapFor(GdkDrawable* drawable) {
  GdkColormap* cmap = gdk_drawable_get_colormap(drawable);
  if (cmap != nullptr) return cmap;
  GdkColormap* system = gdk_screen_get_system_colormap(gdk_screen_get_default());
  if (gdk_visual_get_depth(gdk_colormap_get_visual(system)) == gdk_drawable_get_depth(drawable)) return system;
  return gdk_rgb_get_colormap();
}

Snapshot Grab(GdkDrawable* drawable, int x, int y, int width, int height) {
  if (drawable == nullptr) {
    ADD_FAILURE() << "Grab on a null drawable";
    return {};
  }
  // Dots the program's ports still hold go out first, as they would before
  // any read of the program's own.
  XFlushAllPendingDrawing();
  gdk_display_sync(gdk_display_get_default());
  int w = 0, h = 0;
  DrawableSize(drawable, w, h);
  if (width < 0) width = w - x;
  if (height < 0) height = h - y;
  if (width <= 0 || height <= 0) return Snapshot(0, 0, {});
  GdkPixbuf* pixbuf =
      gdk_pixbuf_get_from_drawable(nullptr, drawable, ColormapFor(drawable), x, y, 0, 0, width, height);
  if (pixbuf == nullptr) {
    ADD_FAILURE() << "could not read " << width << "x" << height << " pixels at (" << x << ", " << y
                  << ") from the drawable";
    return {};
  }
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  // Sized once and filled through a pointer: a pane is a million pixels, and
  // a push_back for each (its capacity checked, under the sanitizers) costs
  // more than the X server's copy.
  std::vector<Colour> pixels(static_cast<std::size_t>(width) * height);
  Colour* out = pixels.data();
  for (int row = 0; row < height; ++row) {
    const guchar* p = data + static_cast<std::size_t>(row) * stride;
    for (int col = 0; col < width; ++col, p += channels)
      *out++ = (Colour(p[0]) << 16) | (Colour(p[1]) << 8) | Colour(p[2]);
  }
  g_object_unref(pixbuf);
  return Snapshot(width, height, std::move(pixels));
}

Colour ColourAt(GdkDrawable* drawable, int x, int y) { return Grab(drawable, x, y, 1, 1).At(0, 0); }

Colour ColourSeenByAnotherClient(GdkWindow* window, int x, int y, Colour expected) {
  Display* other = XOpenDisplay(gdk_display_get_name(gdk_display_get_default()));
  if (other == nullptr) {
    ADD_FAILURE() << "could not open a second connection to the X server";
    return 0;
  }
  Colour colour = 0;
  const gint64 giveUp = g_get_monotonic_time() + 2000000;
  for (;;) {
    XImage* image = XGetImage(other, GDK_WINDOW_XID(window), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
      ADD_FAILURE() << "could not read the pixel at (" << x << ", " << y << ") through the second connection";
      break;
    }
    // The test server's 24-bit TrueColor visual: 0xRRGGBB.
    colour = static_cast<Colour>(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    if (colour == expected || g_get_monotonic_time() > giveUp) break;
    g_usleep(5000);
  }
  XCloseDisplay(other);
  return colour;
}

TestWindow::TestWindow(int width, int height, const char* title) {
  widget_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(widget_), title);
  gtk_window_set_default_size(GTK_WINDOW(widget_), width, height);
  gtk_widget_set_app_paintable(widget_, TRUE);
  gtk_window_move(GTK_WINDOW(widget_), 0, 0);
  gtk_widget_show(widget_);
  PumpEvents();
}

TestWindow::~TestWindow() {
  if (widget_ != nullptr) gtk_widget_destroy(widget_);
  PumpEvents();
}

GdkWindow* TestWindow::Window() const { return widget_->window; }

void CoverAndUncover(GdkWindow* window, int x, int y, int width, int height) {
  int ox = 0, oy = 0;
  gdk_window_get_origin(window, &ox, &oy);
  GtkWidget* cover = gtk_window_new(GTK_WINDOW_POPUP);
  gtk_window_move(GTK_WINDOW(cover), ox + x, oy + y);
  gtk_window_set_default_size(GTK_WINDOW(cover), width, height);
  gtk_widget_set_size_request(cover, width, height);
  gtk_widget_show(cover);
  PumpEvents();
  gtk_widget_destroy(cover);
  PumpEvents();
}

std::filesystem::path FreshScratchDirectory(const std::string& prefix, const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (prefix + "-" + std::to_string(::getpid()) + (name.empty() ? std::string() : "-" + name));
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::filesystem::create_directories(dir);
  return dir;
}

void QueueEscape() { QueueKey(0xff1b /* Escape */); }

bool QueueKey(unsigned keyval) {
  const bool sent = SendKeyPressForTesting(GraphicsWindowDrawable(), keyval, 0);
  gdk_display_sync(gdk_display_get_default());
  // Both polls read the queue anew at their next look, the orbits' key poll
  // as well: on the real clock a reading younger than the polls' interval
  // would otherwise be taken again, and the key seen a few steps later.
  RereadPendingOrbitKey();
  return sent;
}

void DropQueuedInput() {
  gdk_display_sync(gdk_display_get_default());
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPendingOrbitKey();
}

bool ClickAt(GdkWindow* window, int x, int y) {
  // The XTEST extension of the X server presses and releases the button
  // where the pointer is, as a hand on the mouse does; its client library is
  // loaded at run time, so the build needs no extra headers.
  using FakeButtonEvent = int (*)(Display*, unsigned int, int, unsigned long);
  using QueryExtension = int (*)(Display*, int*, int*, int*, int*);
  static void* library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return false;
  auto fake = reinterpret_cast<FakeButtonEvent>(dlsym(library, "XTestFakeButtonEvent"));
  auto query = reinterpret_cast<QueryExtension>(dlsym(library, "XTestQueryExtension"));
  Display* display = GDK_WINDOW_XDISPLAY(window);
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (fake == nullptr || query == nullptr || query(display, &eventBase, &errorBase, &major, &minor) == 0) return false;
  int ox = 0, oy = 0;
  gdk_window_get_origin(window, &ox, &oy);
  gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), ox + x, oy + y);
  gdk_display_sync(gdk_display_get_default());
  fake(display, 1, 1, 0);
  fake(display, 1, 0, 0);
  XSync(display, 0);
  return true;
}

namespace {

bool gProgramStarted = false;
std::int32_t gStartWidth = 0, gStartHeight = 0;  // the graphics pane's size after start-up
int gStartLeft = 0, gStartTop = 0;                // the graphics window's place after start-up
void DropMessage(const Str255&) {}

constexpr std::int16_t kCategories[] = {
    SurfaceCategory,       PlaneCurveCategory,    SpaceCurveCategory,    ConformalMapCategory,
    PolyhedraCategory,     WaveCategory,          FractalCategory,       ODE1D1stOrderCategory,
    ODE1D2ndOrderCategory, ODE2D1stOrderCategory, ODE2D2ndOrderCategory, ODE3D1stOrderCategory,
    ODE3D2ndOrderCategory, CentralForceCategory,  LatticeModelCategory};

// The command ids of the object menus that stand in the bar, once for each
// copy. Tests that set TheCategory themselves leave it out of step with the
// bar, and a category switch from there leaves a menu behind or adds a second.
std::vector<std::int32_t> ObjectMenusInTheBar() {
  std::vector<std::int32_t> found;
  DiffTreeIterate(gMenuBar.mbrMenus, [&](std::int32_t, void* element) {
    const std::int32_t id = static_cast<MenuPtr>(element)->mrMainCmdID;
    for (std::int16_t category : kCategories)
      if (id == GetCategoryMenuCmdID(category)) found.push_back(id);
  });
  return found;
}

// The formula texts of the user-defined objects as start-up leaves them (read
// when it ends): the one to three formulas of the current user object, which
// start-up also compiles into the user's trees, the Monte Carlo integrand and
// the texts of the monad blocks. No object choice nor Category item gives
// them anew where a user object keeps its formulas, and every settings file
// holds the three formulas.
struct UserFormulaTexts {
  Str255 x, y, z, monteCarlo;
  Grid<Str255, 4, 4> alpha1, gam;
  Grid<Str255, 3, 4> a;
  Grid<Str255, 4, 3> b;
};
UserFormulaTexts gStartupFormulas;
// The object's title that settings files keep and give the window when they
// open (start-up's names no object).
Str255 gStartupTitleText;

UserFormulaTexts CurrentUserFormulaTexts() {
  return {UserXString, UserYString, UserZString, MonteCarloIntegrandString, Alpha1_String, Gam_String,
          A_String,    B_String};
}

// An earlier test's user formulas, typed or given by an object it chose, are
// not the next test's: the start-up's texts again, compiled as start-up
// compiles them.
void RestoreStartupUserFormulas() {
  const UserFormulaTexts& f = gStartupFormulas;
  UserXString = f.x, UserYString = f.y, UserZString = f.z, MonteCarloIntegrandString = f.monteCarlo;
  Alpha1_String = f.alpha1, Gam_String = f.gam, A_String = f.a, B_String = f.b;
  std::int16_t errorPosition = -1;
  Str255 errorMessage;
  CreateRealExpTreeFromString(gExpRealUser1, UserXString.View(), errorPosition, errorMessage);
  CreateRealExpTreeFromString(gExpRealUser2, UserYString.View(), errorPosition, errorMessage);
  CreateRealExpTreeFromString(gExpRealUser3, UserZString.View(), errorPosition, errorMessage);
}

// Puts the running program back into the state its start-up leaves, when an
// earlier test chose another category or object or another pane size: the
// Surfaces category with its menu alone in the bar and no surface chosen, the
// standard defaults, the start-up's pane size, and the start text in the
// window and the update buffer. The switch is the one the Category menu
// makes, from a bar without any object menu.
void RestoreStartupCategory() {
  // What the user chose in an earlier test is not the new session's.
  ForgetTheUsersChoices();
  RestoreStartupUserFormulas();
  GraphicsWindowTitle = gStartupTitleText;
  // Nor are the Welling points an earlier Welling iteration placed: they stay
  // for the rest of a session, and every settings file saved in it holds them.
  NumberOfWellingPoints = 0;
  const std::vector<std::int32_t> menus = ObjectMenusInTheBar();
  const std::int32_t surfacesMenu = GetCategoryMenuCmdID(SurfaceCategory);
  const bool sized = ScreenWidth == gStartWidth && ScreenHeight == gStartHeight;
  if (sized && menus == std::vector<std::int32_t>{surfacesMenu} && TheCategory == SurfaceCategory &&
      TheOriginalCategory == SurfaceCategory && TheSurfaceType != TubeType && TheSurface == 0 && !AnObjectExists &&
      !WantsOrbitProjections) {
    // The category is the start-up's, but a test may have drawn into the
    // window or the buffers, or set a standard default itself (a test
    // without the program, a range or resolution): the standard defaults
    // and the start picture are given again.
    TellUserSinkProc previous = GetTellUserSink();
    SetTellUserSink(&DropMessage);
    ResetStandardDefaults();
    DisplayStyle = 1;
    PreviousDisplayStyle = 1;
    SetGWorldOnScreenWorld();
    TellNewUserHowToBegin();
    XGraphicsWindow->SetTitle(kGraphicsWindowTitle);
    SetTellUserSink(previous);
    return;
  }
  TellUserSinkProc previous = GetTellUserSink();
  SetTellUserSink(&DropMessage);
  // A side-by-side mode left on is dropped before the pane gets its size:
  // the standard defaults of the category switch would otherwise leave it by
  // shrinking the start-up's pane by the mode's factors.
  WantsCrossEyedStereo = WantsParallelViewStereo = false;
  if (!sized) {
    ScreenWidth = gStartWidth;
    ScreenHeight = gStartHeight;
    XGraphicsWindow->SetWindowSize(static_cast<std::int16_t>(ScreenWidth),
                                   static_cast<std::int16_t>(ScreenHeight + 20));
    SetGraphicWindowSize();
    // The X server's answer to the new size (its configure and exposes) is
    // handled before the start text is drawn: drawn before it, the text is
    // cut at the edges of the smaller window that an earlier test left.
    PumpEvents();
  }
  for (std::int32_t menu : menus) XDeleteMainMenu(menu, false);
  TheCategory = TheOriginalCategory = 0;
  if (TheSurfaceType == TubeType) TheSurfaceType = EmptyType;
  DoCategoryMenu2(kCmdCategorySurfaces);
  DisplayStyle = 1;
  PreviousDisplayStyle = 1;
  SetGWorldOnScreenWorld();
  TellNewUserHowToBegin();
  XGraphicsWindow->SetTitle(kGraphicsWindowTitle);
  XUpdateCategoryMenu();
  SetTellUserSink(previous);
}

// The graphics window back at the place start-up gave it, when an earlier
// test moved it (a test of the window's moves) or the program did (a window
// that grew past the screen's edge moves up or left, and stays there when it
// shrinks again): a test of where a window goes starts from where a fresh
// process has it.
void RestoreStartupPlace() {
  if (XGraphicsWindow == nullptr || XGraphicsWindow->fxWindowRef == nullptr) return;
  int left = 0, top = 0;
  gtk_window_get_position(GTK_WINDOW(XGraphicsWindow->fxWindowRef), &left, &top);
  if (left != gStartLeft || top != gStartTop)
    XGraphicsWindow->MoveWindowTo(static_cast<std::int16_t>(gStartLeft), static_cast<std::int16_t>(gStartTop));
}

// The dialogs of the two input windows, as start-up leaves them: no controls.
// A dialog that is still open, or whose window was only hidden, is cancelled
// as the user would cancel it, so that its own Cancel frees its controls and
// forgets them; the Weierstrass example group, which stays hidden in the
// expression window after its dialog closed, goes too. Whatever the windows
// still show is hidden.
void CloseLeftOverDialogs() {
  for (xIWindow* window : {XNumberInputDialogWindow, XExpressionWindow}) {
    if (window == nullptr) continue;
    for (int round = 0; round < 8; ++round) {
      CancelButton* cancel = nullptr;
      for (xWindowDecoration* d = window->fxDecorations; d != nullptr && cancel == nullptr; d = d->fdNextDecoration)
        cancel = dynamic_cast<CancelButton*>(d);
      if (cancel == nullptr) break;
      cancel->HandleClick();
    }
  }
  FreeUserWeierstrassExampleGroup();
  for (xIWindow* window : {XNumberInputDialogWindow, XExpressionWindow})
    if (window != nullptr && window->IsVisible()) window->Hide();
}

}  // namespace

void CancelOpenDialogs() { CloseLeftOverDialogs(); }

void ResetInputAndSeams() {
  SetMicrosecondClockForTesting(nullptr);
  SetPollClockForTesting(nullptr);
  SetSleeperForTesting(nullptr);
  SetModifierSourceForTesting(nullptr);
  SetSpaceBarHeldSourceForTesting(nullptr);
  SetPointerSourceForTesting(nullptr);
  SetFrameAllowanceForTesting(nullptr);
  SetFileChooserProc(nullptr);
  SetDesktopOpenerProc(nullptr);
  SetAnimationFrameObserverForTesting(nullptr);
  SetApproximationObserverForTesting(nullptr);
  SetConstructionObserverForTesting(nullptr);
  SetCycloidFrameObserverForTesting(nullptr);
  SetDandelinFrameObserverForTesting(nullptr);
  SetDecorationFrameObserverForTesting(nullptr);
  SetGraphViewFrameObserverForTesting(nullptr);
  SetInverseSquareLawFrameObserverForTesting(nullptr);
  SetLatticeFrameObserverForTesting(nullptr);
  SetODEDrawingObserverForTesting(nullptr);
  SetRollingCircleFrameObserverForTesting(nullptr);
  SetRouletteStageObserverForTesting(nullptr);
  SetSurfaceWaveFrontFrameObserverForTesting(nullptr);
  SetUnduloidStageObserverForTesting(nullptr);
  SetVoxelPieceObserverForTesting(nullptr);
  SetWaveFrameObserverForTesting(nullptr);
  SetWaveFrontFrameObserverForTesting(nullptr);
  if (gState != GtkState::Ready) return;
  // A dialog an earlier test left open is put away: while an input window
  // shows, the menus are not brought up to date, and its modal grab keeps
  // keys and clicks from every other window.
  CloseLeftOverDialogs();
  AnInputWindowShows = false;
  if (gProgramStarted) {
    // The paraboloid's anaglyph into the room stays chosen through a
    // category switch and the standard defaults; start-up has it off.
    WantsAnaglyphIntoRoom = false;
    SetPreRenderingTranslation(0.0, 0.0, 0.0);
    // The associated-family morph stays chosen after its recording until the
    // next Animate command; an item that records by itself (the belt trick)
    // would keep the surface of the first frame. Start-up has it off.
    WantsAssociatedFamilyMorph = false;
    // A 2-D second-order orbit that ran to its end leaves the request to stop
    // standing, and a lattice run would stop after its first step. Start-up
    // has it off.
    FastAbortWanted = false;
    // The autoevolute's example set stays where a test stepped or set it;
    // start-up loads set 1.
    BrannicChoose = 1;
    // The solid body's hint shows at its first choice of a session and every
    // seventh after; start-up has shown it none.
    TellUserCount1 = 0;
    // The named colours as start-up makes them (a test may have changed one
    // to look at a shade) and no film playing.
    CreateMyColors();
    PlayingFilmStrip = false;
    // A test's film strip is not the next test's: start-up has none, and a
    // save writes the strip's length.
    DisposeMyFilmStrip4New();
    StripLength = 0;
    RestoreStartupCategory();
    RestoreStartupPlace();
    // The menus as the dispatcher leaves them after every command, computed
    // from that state: enabling, check marks and the category's Action items.
    XUpdateMenus(false);
  }
  GdkScreen* screen = gdk_screen_get_default();
  gdk_display_warp_pointer(gdk_display_get_default(), screen, gdk_screen_get_width(screen) / 2,
                           gdk_screen_get_height(screen) / 2);
  PumpEvents();
  DropQueuedInput();
}

namespace {
std::vector<std::string> gStartupMessages;
std::vector<BarEntry> gStartupBar;
void CollectStartupMessage(const Str255& message) { gStartupMessages.emplace_back(message.View()); }
}  // namespace

bool StartProgram() {
  static bool started = false;
  if (started) return true;
  if (!EnsureGtk()) return false;
  TellUserSinkProc previous = GetTellUserSink();
  SetTellUserSink(&CollectStartupMessage);
  {
    // Start-up times a fixed piece of work with the tick clock and derives
    // the frame pacing and the ODE step size from it. On a clock that stands
    // still while the program works, every test process starts with the same
    // values (those of a machine faster than one tick for the work), however
    // busy this machine is.
    const VirtualTime time;
    StartOrlanvis();
  }
  SetTellUserSink(previous);
  gStartupBar = WalkBar();
  gStartupFormulas = CurrentUserFormulaTexts();
  gStartupTitleText = GraphicsWindowTitle;
  started = true;
  gProgramStarted = true;
  gStartWidth = ScreenWidth;
  gStartHeight = ScreenHeight;
  // The menus as every later test finds them (see ResetInputAndSeams).
  XUpdateMenus(false);
  PumpEvents();
  gtk_window_get_position(GTK_WINDOW(XGraphicsWindow->fxWindowRef), &gStartLeft, &gStartTop);
  return true;
}

const std::vector<std::string>& StartupMessages() { return gStartupMessages; }

const std::vector<BarEntry>& StartupBar() { return gStartupBar; }

GdkDrawable* GraphicsWindowDrawable() {
  return XGraphicsWindow != nullptr ? GDK_DRAWABLE(XGraphicsWindow->GetGraphPortRef()) : nullptr;
}

GdkDrawable* UpdateBufferDrawable() {
  return (UpdateGWorldExists && UpdateGW != nullptr) ? GDK_DRAWABLE(UpdateGW->foPixmap) : nullptr;
}

}  // namespace gui
