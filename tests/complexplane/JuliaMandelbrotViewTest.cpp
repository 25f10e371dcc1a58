// The Julia and Mandelbrot views as a user meets them, under the virtual X
// server: "Mandelbrot Set" and "Julia Set of  z^2 - c" chosen through the
// real menu items, then the mouse-driven entries (choosing c, looking at c,
// the morphing line, a picked point's orbit) run with a scripted pointer and
// button. Pixels are read back from the window and the update buffer.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/FractalCurves.h"
#include "complexplane/FractalDrawing.h"
#include "complexplane/JuliaSets.h"
#include "complexplane/Mandelbrot.h"
#include "dialogs/SettingsDialogs.h"
#include "files/Animation.h"
#include "shell/FilmStrips.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Colors.h"
#include "render/MouseViewControl.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/FractalsCategoryFixture.h"
#include "support/MenuWidgets.h"
#include "support/PointerInput.h"
#include "support/VirtualTime.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

gui::Colour Packed(const RGBColor& c) {
  return (static_cast<gui::Colour>(c.Red >> 8) << 16) | (static_cast<gui::Colour>(c.Green >> 8) << 8) |
         static_cast<gui::Colour>(c.Blue >> 8);
}

// The program's clock for the Julia views: 200 ms (12 ticks) pass at every
// reading and every pause passes at once, so blinks, pauses and time-outs
// take no real time.
constexpr std::uint64_t kStepPerReading = 200000;
// Readings of the button state that a click stopping a construction lasts.
constexpr int kClickReads = 200;

// The scripted pointer stays on one window pixel. From its n-th reading on,
// the button is down for a number of readings of the button state (a click);
// a button press can also be queued at one reading, as if it arrived then.
Point gPointer{};
int gReads = 0;
int gClickAtRead = 1 << 30;
int gPressAtRead = 1 << 30;
bool gClicked = false;
int gDownReads = 0;
int gClickLength = 0;
void ScriptedPointer(Point& where) {
  ++gReads;
  if (!gClicked && gReads >= gClickAtRead) {
    gClicked = true;
    gDownReads = gClickLength;
  }
  if (gReads == gPressAtRead) {
    SendButtonForTesting(gui::GraphicsWindowDrawable(), true, 1, 0);
    gdk_display_sync(gdk_display_get_default());
  }
  where = gPointer;
}
// Modifiers held besides; Shift for a few readings once a morph's frames are
// recorded, so that its playback stops at once (and the redraw after it
// blinks its markers as usual).
std::uint32_t gExtraModifiers = 0;
int gFrames = 0;
bool gShiftAfterRecording = false;
int gShiftReads = 0;
std::uint32_t ScriptedButton() {
  if (gShiftAfterRecording && gFrames >= 3 && !AnimationInProgress) {
    gShiftAfterRecording = false;
    gShiftReads = 5;
  }
  if (gShiftReads > 0) {
    --gShiftReads;
    return kMBShiftModifier;
  }
  if (gExtraModifiers != 0) return gExtraModifiers;
  if (!gClicked || gDownReads <= 0) return 0;
  --gDownReads;
  return kMBButtonModifier;
}

class JuliaMandelbrotView : public FractalsCategoryTest {
 protected:
  void SetUp() override {
    FractalsCategoryTest::SetUp();
    if (IsSkipped()) return;
    Messages().clear();
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr) {
      SetModifierSourceForTesting(nullptr);
      SetPointerSourceForTesting(nullptr);
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
    TheBackground = WhiteBackground;
    FractalsCategoryTest::TearDown();
  }

  // The pointer at (h, v); a click of clickLength button readings at pointer
  // reading clickAt, a queued press at reading pressAt.
  static void ScriptPointer(int h, int v, int clickAt, int pressAt = 1 << 30, int clickLength = 3) {
    gPointer = Point{static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)};
    gReads = 0;
    gClickLength = clickLength;
    gClickAtRead = clickAt;
    gPressAtRead = pressAt;
    gClicked = false;
    gExtraModifiers = 0;
    SetPointerSourceForTesting(&ScriptedPointer);
    SetModifierSourceForTesting(&ScriptedButton);
    RereadPolledInput();
  }

  // "Julia Set of  z^2 - c" chosen and its construction stopped by a click
  // after its first generation, as a user stops a long drawing. The tests
  // that start from the Julia view need its state, not the refined curve
  // (JuliaSetIsDrawnOnBlackWithItsFixedPointsMarked runs the item to its
  // end). The button stays down until the construction's wait for its
  // release has read it kClickReads times.
  static void ChooseJuliaSetAndClick() {
    ScriptPointer(5, 5, 1, 1 << 30, kClickReads);
    Choose(kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c");
    SetModifierSourceForTesting(nullptr);
    SetPointerSourceForTesting(nullptr);
    RereadPolledInput();
  }

  static std::string Title() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }

  // Pixel of a parameter c of the Mandelbrot view.
  static int ColumnOfC(double re) { return R(re - MandelbrotScreenCenterPoint2D.X); }
  static int RowOfC(double im) { return D(im - MandelbrotScreenCenterPoint2D.Y); }

  static bool Grey(gui::Colour c) {
    const int r = c >> 16, g = (c >> 8) & 255, b = c & 255;
    return r == g && g == b && r != 0 && r != 255;
  }
  static bool Saturated(gui::Colour c) {
    const int r = c >> 16, g = (c >> 8) & 255, b = c & 255;
    return std::max({r, g, b}) - std::min({r, g, b}) > 100;
  }
};

TEST_F(JuliaMandelbrotView, MandelbrotSetIsTheMirroredSetAndIsCachedForRedraws) {
  ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Title(), "Mandelbrot Set");
  EXPECT_EQ(TheFractal, kCmdFractalsMandelbrotSet);
  EXPECT_EQ(Graphic_Scale, 220);
  const gui::Snapshot pane = BufferPane();
  // c = 1 is the centre of the disc of the attracting 2-cycle: dark grey,
  // drawn without iterating; c = 0.5 in the cardioid too. c = -1 escapes in
  // this family (in the z^2 + c family it would be inside).
  EXPECT_EQ(pane.At(ColumnOfC(1.0), RowOfC(0.05)), Packed(GrayColors[12]));
  EXPECT_EQ(pane.At(ColumnOfC(0.5), RowOfC(0.2)), Packed(GrayColors[12]));
  EXPECT_EQ(pane.At(ColumnOfC(1.0), RowOfC(0.0)), gui::kBlack) << "the real axis";
  const gui::Colour outside = pane.At(ColumnOfC(-1.0), RowOfC(0.05));
  EXPECT_TRUE(Saturated(outside)) << std::hex << outside;
  EXPECT_TRUE(Saturated(pane.At(ColumnOfC(2.5), RowOfC(0.05))));
  EXPECT_GE(pane.DistinctColours(), 20) << "escape-time colours";
  EXPECT_EQ(CountDiffering(WindowPane(), pane), 0) << "the window shows the update buffer";
  ASSERT_TRUE(MandelbrotSetIsSaved);

  // Choosing it again computes the same picture.
  ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  EXPECT_EQ(CountDiffering(BufferPane(), pane), 0);

  // A redraw with the same colour mode, AA, BB and FF copies the saved
  // picture: a centre moved behind the cache's back is not scanned.
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();
  const Point2D centre = MandelbrotScreenCenterPoint2D;
  MandelbrotScreenCenterPoint2D = Point2D{centre.X + 0.5, centre.Y};
  DrawSelectedObject();
  MandelbrotScreenCenterPoint2D = centre;
  EXPECT_EQ(CountDiffering(WindowPane(), pane), 0);
  EXPECT_EQ(CountDiffering(BufferPane(), pane), 0);

  // Another FF is scanned anew, with more steps: the picture changes.
  FF = 20.0;
  DrawSelectedObject();
  EXPECT_GT(CountDiffering(BufferPane(), pane), 1000);
}

TEST_F(JuliaMandelbrotView, BlackAndWhiteScanOnAnyNumberOfThreadsGivesOnePicture) {
  ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  MandelbrotColorizationWanted = false;
  MandelbrotSetIsSaved = false;
  MandelbrotScanThreads = 1;
  DrawSelectedObject();
  const gui::Snapshot one = BufferPane();
  MandelbrotSetIsSaved = false;
  MandelbrotScanThreads = 7;
  DrawSelectedObject();
  MandelbrotScanThreads = 0;
  EXPECT_EQ(CountDiffering(BufferPane(), one), 0);
  // Beside the real axis: c = -0.5 stops after four steps, white; c = 1 dark
  // grey; the centre of the period-3 bud below the cardioid black after the
  // whole limit.
  EXPECT_EQ(one.At(ColumnOfC(-0.5), RowOfC(0.0) + 3), gui::kWhite);
  EXPECT_EQ(one.At(ColumnOfC(1.0), RowOfC(0.0) + 3), Packed(GrayColors[12]));
  EXPECT_EQ(one.At(ColumnOfC(0.1226), RowOfC(-0.7449)), gui::kBlack);
}

// The scan as a single loop walks it: column by column from XMin, row by row
// from YMin, one XSetCPixel per pixel into the update buffer.
void ScanPixelByPixel() {
  const Point2D c = MandelbrotScreenCenterPoint2D;
  const double xMin = c.X + RInv(GraphicsScreen.Left), xMax = c.X + RInv(GraphicsScreen.Right);
  const double yMin = c.Y + DInv(GraphicsScreen.Bottom), yMax = c.Y + DInv(GraphicsScreen.Top);
  const std::int32_t limit = MandelbrotIterationLimit(FF, MandelbrotZoomLevel);
  std::int16_t h = R(xMin - c.X);
  for (double x = xMin; x <= xMax; x += MinStep, ++h) {
    std::int16_t v = D(yMin - c.Y);
    for (double y = yMin; y < yMax; y += MinStep, --v)
      UpdateGW->XSetCPixel(h, v,
                           InsideCardioid(x, y) || InsideDisk(x, y)
                               ? GrayColors[12]
                               : MandelbrotEscapeColor(MandelbrotEscapeCount(x, y, limit), limit, AA, BB));
  }
  UpdateGW->XFlushPendingDrawing();
}

TEST_F(JuliaMandelbrotView, ColourScanOnAnyNumberOfThreadsIsThePixelByPixelPicture) {
  ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  VisibleAxes = false;
  NavigatingMandelbrotSet = false;
  MandelbrotColorizationWanted = true;
  // Near the cusp, four levels in: interior, slow and fast escapes side by side.
  MandelbrotZoomLevel = 4;
  MandelbrotScreenCenterPoint2D = Point2D{-0.2, 0.05};
  FF = 60.0;
  AA = 0.3;
  BB = 7.0;
  std::vector<gui::Snapshot> pictures;
  for (const int threads : {1, 3, 0}) {
    SCOPED_TRACE(threads);
    MandelbrotScanThreads = threads;
    MandelbrotSetIsSaved = false;
    DrawSelectedObject();
    pictures.push_back(BufferPane());
  }
  MandelbrotScanThreads = 0;
  UpdateGW->XEraseRect(GraphicsScreen);
  ScanPixelByPixel();
  const gui::Snapshot reference = BufferPane();
  EXPECT_GE(reference.DistinctColours(), 20);
  for (const gui::Snapshot& p : pictures) EXPECT_EQ(CountDiffering(p, reference), 0);
}

TEST_F(JuliaMandelbrotView, NonFiniteParametersGiveADefinedPicture) {
  ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  AA = std::nan("");
  BB = 1e308;
  FF = 1e300;
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();
  EXPECT_EQ(BufferPane().At(ColumnOfC(1.0), RowOfC(0.05)), Packed(GrayColors[12]));
  FF = std::nan("");
  MandelbrotGraphicsScale = 0;
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();  // returns: no column has a finite parameter
  EXPECT_TRUE(Messages().empty());
}

TEST_F(JuliaMandelbrotView, JuliaSetIsDrawnOnBlackWithItsFixedPointsMarked) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseWithDelete(kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(TheFractal, kCmdFractalsJuliaSetOfZ2_C);
  ASSERT_NE(JuliaSet, nullptr);
  EXPECT_EQ(MyFractalCurve, JuliaSet);
  const gui::Snapshot pane = BufferPane();
  EXPECT_EQ(CornerColour(pane), gui::kBlack);
  // The curve's points are lit in rainbow colours.
  int lit = 0, sampled = 0;
  for (std::int32_t k = 1; k <= TResolution; k += std::max(1, TResolution / 300)) {
    const complex z = (*JuliaSet)[k];
    ++sampled;
    lit += pane.At(R(z.Re), D(z.Im)) != gui::kBlack;
  }
  EXPECT_GE(lit, sampled * 9 / 10);
  EXPECT_GE(pane.DistinctColours(), 20);
  // The fixed points: p repelling in yellow; q for this c (|2q| = 1.005)
  // repelling too.
  EXPECT_TRUE(SecondFixedPointIsRepelling);
  EXPECT_EQ(pane.At(R(FirstFixedPoint.Re), D(FirstFixedPoint.Im)), Packed(MyYellow));
  EXPECT_EQ(pane.At(R(SecondFixedPoint.Re), D(SecondFixedPoint.Im)), Packed(MyYellow));
  EXPECT_EQ(CountDiffering(WindowPane(), pane), 0);
}

TEST_F(JuliaMandelbrotView, ClickingTheMandelbrotCentreChoosesCOneAndDrawsItsJuliaSet) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  const std::int16_t juliaScale = SavedJuliaGraphicScale;
  SavedJulia_GG = 8;  // the view switch brings this generation count back
  // The Mandelbrot view's origin pixel shows its centre (1, 0).
  ScriptPointer(SavedOX, SavedOY, 3);
  TheJuliaType = UnknownJuliaType;
  SelectParameterFromMandelbrotSet(false);
  EXPECT_EQ(CC, 1.0);
  EXPECT_EQ(DD, 0.0);
  EXPECT_FALSE(ChoosingParameterFromMandelbrotSet);
  EXPECT_EQ(TheFractal, kCmdFractalsJuliaSetOfZ2_C);
  EXPECT_EQ(Title(), "Julia Set of  z^2 - c");
  EXPECT_EQ(Graphic_Scale, juliaScale);
  EXPECT_FALSE(MandelbrotColorizationWanted);
  // The Julia set of c = 1: the basilica's fixed point p = (1 + sqrt 5) / 2.
  EXPECT_NEAR(FirstFixedPoint.Re, (1.0 + std::sqrt(5.0)) / 2.0, 1e-12);
  const gui::Snapshot pane = BufferPane();
  EXPECT_EQ(pane.At(R(FirstFixedPoint.Re), D(FirstFixedPoint.Im)), Packed(MyYellow));
  EXPECT_GE(pane.DistinctColours(), 20);
}

TEST_F(JuliaMandelbrotView, LookingAtCBringsTheSameJuliaPictureAndCBack) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  const double cc = CC, dd = DD;
  const gui::Snapshot before = WindowPane();
  ScriptPointer(SavedOX + 40, SavedOY - 30, 20);
  JustLookingAtC = true;
  SelectParameterFromMandelbrotSet(true);
  JustLookingAtC = false;
  EXPECT_EQ(CC, cc);
  EXPECT_EQ(DD, dd);
  EXPECT_EQ(TheFractal, kCmdFractalsJuliaSetOfZ2_C);
  EXPECT_EQ(CountDiffering(WindowPane(), before), 0);
}

// "Select C From Mandelbrot Set" given up with a key: c, the Julia picture
// and its buffer stay as they were.
TEST_F(JuliaMandelbrotView, EscapeWhileChoosingCLeavesCAndTheJuliaPicture) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  const double cc = CC, dd = DD;
  const gui::Snapshot window = WindowPane(), buffer = BufferPane();
  ASSERT_TRUE(gui::QueueKey(GDK_Escape));
  // A click at the Mandelbrot centre, long after the key, for a wait that
  // would miss it.
  ScriptPointer(SavedOX, SavedOY, 200);
  SelectParameterFromMandelbrotSet(false);
  EXPECT_LT(gReads, 200) << "the key ends the wait";
  SetModifierSourceForTesting(nullptr);
  SetPointerSourceForTesting(nullptr);
  gui::DropQueuedInput();
  EXPECT_EQ(CC, cc);
  EXPECT_EQ(DD, dd);
  EXPECT_FALSE(ChoosingParameterFromMandelbrotSet);
  EXPECT_EQ(TheFractal, kCmdFractalsJuliaSetOfZ2_C);
  EXPECT_EQ(CountDiffering(WindowPane(), window), 0);
  EXPECT_EQ(CountDiffering(BufferPane(), buffer), 0);
}

// Places a popped-up menu over the graphics pane.
void MenuOverThePane(GtkMenu*, gint* x, gint* y, gboolean* pushIn, gpointer) {
  gdk_window_get_origin(GDK_WINDOW(gui::GraphicsWindowDrawable()), x, y);
  *x += 40;
  *y += 40;
  *pushIn = FALSE;
}

// "Show C in Mandelbrot Set, with Julia Set" clicked in the Action menu,
// opened over the pane: the menu closes before the command runs, and the
// Julia picture it brings back is the one the menu covered, not a copy of
// the menu, in the window and in the buffer its exposes are repainted from.
TEST_F(JuliaMandelbrotView, LookingAtCFromTheOpenMenuBringsBackThePictureWithoutTheMenu) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  gui::PumpEvents();
  const gui::Snapshot before = WindowPane();
  GtkWidget* item = gui::MenuItemWidget(kCmdActionShowCInMandelbrotSetWithJuliaSet);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(gui::MenuItemLabel(item), "Show C in Mandelbrot Set, with Julia Set");
  GtkWidget* menu = gtk_widget_get_parent(item);
  ASSERT_TRUE(GTK_IS_MENU(menu));
  gtk_menu_popup(GTK_MENU(menu), nullptr, nullptr, &MenuOverThePane, nullptr, 0, GDK_CURRENT_TIME);
  gtk_menu_shell_select_item(GTK_MENU_SHELL(menu), item);
  gui::PumpEvents();
  ASSERT_TRUE(gtk_widget_get_mapped(menu));
  ASSERT_GT(CountDiffering(gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                                     ScreenHeight),
                           before),
            1000)
      << "the open menu covers the pane";
  // A click over the Mandelbrot set ends the look at c.
  ScriptPointer(SavedOX + 40, SavedOY - 30, 20);
  gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), item, TRUE);
  SetModifierSourceForTesting(nullptr);
  SetPointerSourceForTesting(nullptr);
  RereadPolledInput();
  EXPECT_FALSE(JustLookingAtC);
  EXPECT_EQ(CountDiffering(BufferPane(), before), 0) << "the buffer holds the Julia picture alone";
  gui::PumpEvents();
  EXPECT_EQ(CountDiffering(WindowPane(), before), 0) << "the window shows it";
}

TEST_F(JuliaMandelbrotView, MorphingLineTimesOutWithItsMessageAndLeavesTheEnds) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  SavedJulia_GG = 8;
  CC0 = 0.25;
  DD0 = 0.5;
  CC1 = 0.75;
  DD1 = -0.5;
  const double cc = CC, dd = DD;
  ScriptPointer(SavedOX, SavedOY, 1 << 30);
  MandelbrotColorizationWanted = false;
  Messages().clear();
  EXPECT_FALSE(GetMorphingLineByMouse_Drag());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], kMorphingLineMessage);
  EXPECT_EQ(CC0, 0.25);
  EXPECT_EQ(DD0, 0.5);
  EXPECT_EQ(CC1, 0.75);
  EXPECT_EQ(DD1, -0.5);
  EXPECT_EQ(CC, cc);
  EXPECT_EQ(DD, dd);
  EXPECT_EQ(TheFractal, kCmdFractalsJuliaSetOfZ2_C);
  EXPECT_EQ(Title(), "Julia Set of  z^2 - c");
}

TEST_F(JuliaMandelbrotView, MorphingLineStartsWhereTheButtonWentDown) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  // A press arriving at the second poll, at the Mandelbrot centre pixel; the
  // button is then up, so the line ends at once.
  SavedJulia_GG = 8;
  ScriptPointer(SavedOX, SavedOY, 1 << 30, 2);
  EXPECT_TRUE(GetMorphingLineByMouse_Drag());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(CC0, 1.0);
  EXPECT_EQ(DD0, 0.0);
  EXPECT_EQ(CC, 1.0);
  EXPECT_EQ(DD, 0.0);
  EXPECT_EQ(TheFractal, kCmdFractalsJuliaSetOfZ2_C);
  EXPECT_NEAR(FirstFixedPoint.Re, (1.0 + std::sqrt(5.0)) / 2.0, 1e-12) << "the Julia set of the line's start";
}

TEST_F(JuliaMandelbrotView, AForwardOrbitOnTheEscapeCircleDoesNotEscape) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  // c = 2: the point 2 is fixed with |z|^2 = 4 exactly and stays until the
  // click; 2.001 escapes at its first step.
  CC = 2.0;
  DD = 0.0;
  ScriptPointer(5, 5, 30, 1 << 30, 1 << 30);
  AGlobalPoint2D = Point2D{-7.0, -7.0};
  IterateForward(Point2D{2.0, 0.0});
  EXPECT_EQ(AGlobalPoint2D.X, 2.0);
  EXPECT_EQ(AGlobalPoint2D.Y, 0.0);
  ScriptPointer(5, 5, 1 << 30);
  AGlobalPoint2D = Point2D{-7.0, -7.0};
  IterateForward(Point2D{2.001, 0.0});
  EXPECT_EQ(AGlobalPoint2D.X, -7.0) << "no step was taken";
}

TEST_F(JuliaMandelbrotView, AClickWithoutMovingRecentresAtThePointUnderThePointer) {
  ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  MandelbrotZoomLevel = 3;
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();
  ASSERT_EQ(Graphic_Scale, 440);
  // 44 pixels right and 22 up of the origin, which shows (1, 0).
  ScriptPointer(OX + 44, OY - 22, 2);
  FindNewScreenCenter();
  EXPECT_DOUBLE_EQ(MandelbrotScreenCenterPoint2D.X, 1.1);
  EXPECT_DOUBLE_EQ(MandelbrotScreenCenterPoint2D.Y, 0.05);
  EXPECT_EQ(MandelbrotZoomLevel, 3);
  EXPECT_EQ(Graphic_Scale, 440);
  EXPECT_TRUE(MandelbrotSetIsSaved) << "drawn anew and saved";
  EXPECT_EQ(Saved_MandelbrotCenter2D, MandelbrotScreenCenterPoint2D);
  // The new origin pixel shows the new centre: c = 1.1 + 0.05i lies in the
  // disc about 1.
  EXPECT_EQ(BufferPane().At(OX + 3, OY - 3), Packed(GrayColors[12]));

  // Recentring at c.
  CC = -0.5;
  DD = 0.25;
  RecenterScreenAtCCPlusIDD();
  EXPECT_EQ(MandelbrotScreenCenterPoint2D, (Point2D{-0.5, 0.25}));
  EXPECT_EQ(Saved_MandelbrotCenter2D, (Point2D{-0.5, 0.25}));
}

TEST_F(JuliaMandelbrotView, TheCrossAtCIsPartOfTheSavedPicture) {
  ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  const gui::Snapshot plain = BufferPane();
  CC = 0.3;
  DD = 0.3;
  NavigatingMandelbrotSet = true;
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();
  const gui::Snapshot crossed = BufferPane();
  const int h = ColumnOfC(0.3), v = RowOfC(0.3);
  EXPECT_NE(crossed.At(h + 5, v), plain.At(h + 5, v)) << "an exclusive-or cross of half size 7";
  EXPECT_EQ(crossed.At(h + 20, v), plain.At(h + 20, v));
  EXPECT_LT(CountDiffering(crossed, plain), 40);
  DrawSelectedObject();
  EXPECT_EQ(CountDiffering(WindowPane(), crossed), 0) << "the saved picture keeps the cross";
}

TEST_F(JuliaMandelbrotView, WithShiftHeldTheStabilityRegionsOfTheExponentialSeriesAreDrawn) {
  ChooseWithDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  ScriptPointer(5, 5, 1 << 30);
  gExtraModifiers = kMBShiftModifier;
  MandelbrotSetIsSaved = false;
  DrawSelectedObject();
  gExtraModifiers = 0;
  EXPECT_EQ(Graphic_Scale, 70);
  EXPECT_EQ(MandelbrotScreenCenterPoint2D, (Point2D{0.0, 0.0}));
  const gui::Snapshot pane = BufferPane();
  auto at = [&](double x, double y) { return pane.At(R(x), D(y) + 0); };
  // |1 + c| <= 1: black; only the third partial sum small: grey 6; none: white.
  EXPECT_EQ(at(-0.5, 0.3), gui::kBlack);
  EXPECT_EQ(at(-2.5, 0.02), Packed(GrayColors[6]));
  EXPECT_EQ(at(0.5, 0.3), gui::kWhite);
  EXPECT_EQ(at(-2.0, 1.8), Packed(GrayColors[1])) << "the fourth partial sum reaches farther up";
}

TEST_F(JuliaMandelbrotView, BackwardIterationsOfAPickedPoint) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  GG = 6;
  // The quick preview draws the last generation into the window only and
  // leaves the flags and the update buffer alone.
  const gui::Snapshot buffer = BufferPane();
  WantsToSeeMorePeriodicPoints = true;
  SetGWorldOnScreenWorld();
  IterateBackward(Point2D{0.3, 0.1}, true);
  EXPECT_FALSE(BackwardIterating);
  EXPECT_TRUE(WantsToSeeFixedPointsAndPeriod2And3Points);
  EXPECT_TRUE(WantsToSeeMorePeriodicPoints);
  EXPECT_EQ(CountDiffering(BufferPane(), buffer), 0);
  const gui::Snapshot window = WindowPane();
  long grey = 0;
  for (int y = 0; y < window.Height(); ++y)
    for (int x = 0; x < window.Width(); ++x) grey += window.At(x, y) == Packed(MyGray);
  EXPECT_GT(grey, 500) << "the 16,384 preimages of the last generation";

  // The slow variant ends in the construction over its generations.
  WantsToSeeMorePeriodicPoints = false;
  SavedJulia_GG = 6;
  IterateBackward(Point2D{0.3, 0.1}, false);
  EXPECT_FALSE(BackwardIterating);
  EXPECT_TRUE(WantsToSeeFixedPointsAndPeriod2And3Points);
  EXPECT_FALSE(WantsToSeeMorePeriodicPoints);
  ASSERT_NE(JuliaSet, nullptr);
  const gui::Snapshot after = BufferPane();
  EXPECT_EQ(after.At(R(FirstFixedPoint.Re), D(FirstFixedPoint.Im)), Packed(MyYellow));
  EXPECT_GE(after.DistinctColours(), 10);
}

TEST_F(JuliaMandelbrotView, MarkersOffOnlyBringBackThePictureWithoutMarkers) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  const int h = R(FirstFixedPoint.Re), v = D(FirstFixedPoint.Im);
  ASSERT_EQ(BufferPane().At(h, v), Packed(MyYellow));
  WantsToSeeFixedPointsAndPeriod2And3Points = false;
  WantsToSeeMorePeriodicPoints = false;
  MarkPeriodicPoints();
  const gui::Snapshot bare = BufferPane();
  EXPECT_NE(bare.At(h, v), Packed(MyYellow));
  EXPECT_EQ(CountDiffering(WindowPane(), bare), 0);
  // Period 4 and 5 markers on their own: cyan.
  WantsToSeeMorePeriodicPoints = true;
  MarkPeriodicPoints();
  const gui::Snapshot more = BufferPane();
  EXPECT_GT(CountDiffering(more, bare), 100);
  const complex z = Period5OrbitsOnJulia[1][1];
  int cyan = 0;
  for (int y = D(z.Im) - 7; y <= D(z.Im) + 7; ++y)
    for (int x = R(z.Re) - 7; x <= R(z.Re) + 7; ++x) cyan += more.At(x, y) == Packed(MyCyan);
  EXPECT_GT(cyan, 5) << "a star about a point of period 5";

}

// A drag of the Julia set: the pointer moves right 8 pixels a reading for
// 12 readings while the button is held for 40.
int gDragReads = 0;
void DraggingPointer(Point& where) {
  ++gDragReads;
  where = Point{300, static_cast<std::int16_t>(300 + 8 * std::min(gDragReads, 12))};
}
std::uint32_t ButtonForADrag() { return gDragReads < 40 ? kMBButtonModifier : 0; }

TEST_F(JuliaMandelbrotView, AfterADragTheMarkersAreBackOverTheMovedSet) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  ASSERT_TRUE(WantsToSeeFixedPointsAndPeriod2And3Points);
  ASSERT_TRUE(OffscreenGW2_Exists);
  const std::int16_t ox = OX;
  gDragReads = 0;
  SetPointerSourceForTesting(&DraggingPointer);
  SetModifierSourceForTesting(&ButtonForADrag);
  RereadPolledInput();
  RotateTranslateAndDollyWindowContents();
  SetModifierSourceForTesting(nullptr);
  SetPointerSourceForTesting(nullptr);
  RereadPolledInput();
  ASSERT_GT(OX, ox + 50) << "the set follows the pointer";

  // The yellow fixed-point cross and the period-2 circle at their moved
  // places, in the window and the update buffer; buffer 2 holds the set
  // without them.
  const gui::Snapshot window = WindowPane();
  const gui::Snapshot buffer2 =
      gui::Grab(reinterpret_cast<GdkDrawable*>(OffscreenGW2->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  EXPECT_EQ(CountDiffering(window, BufferPane()), 0);
  auto inBox = [](const gui::Snapshot& s, const complex& z, gui::Colour c) {
    int n = 0;
    for (int y = D(z.Im) - 7; y <= D(z.Im) + 7; ++y)
      for (int x = R(z.Re) - 7; x <= R(z.Re) + 7; ++x) n += s.At(x, y) == c;
    return n;
  };
  EXPECT_EQ(window.At(R(FirstFixedPoint.Re), D(FirstFixedPoint.Im)), Packed(MyYellow));
  EXPECT_GE(inBox(window, FirstFixedPoint, Packed(MyYellow)), 5);
  EXPECT_LE(inBox(buffer2, FirstFixedPoint, Packed(MyYellow)), 1);
  EXPECT_GT(CountDiffering(window, buffer2), 20) << "the markers";
  EXPECT_GT(buffer2.CountDifferent(gui::kBlack, {0, 0, buffer2.Width(), buffer2.Height()}), 100)
      << "the moved set itself";
  // Nothing but the markers tells the window from buffer 2: away from them
  // (the left third of the pane) the two agree.
  int apart = 0;
  for (int y = 0; y < window.Height(); ++y)
    for (int x = 0; x < window.Width() / 3; ++x) apart += window.At(x, y) != buffer2.At(x, y);
  EXPECT_EQ(apart, 0);
}

// The same drag by the user's hand: button 1 pressed on the set in the
// window, the pointer moved 90 pixels right and let go. The set moves with
// it and the fixed-point cross comes back at its moved place.
TEST_F(JuliaMandelbrotView, AfterARealDragInTheWindowTheMarkersAreBackAtTheMovedPlaces) {
  if (!gui::PointerInputAvailable()) GTEST_SKIP() << "the X server has no XTEST extension";
  {
    const gui::VirtualTime time(kStepPerReading);
    ChooseJuliaSetAndClick();
  }
  gui::DropQueuedInput();
  ASSERT_TRUE(WantsToSeeFixedPointsAndPeriod2And3Points);
  const std::int16_t ox = OX, oy = OY;
  const int h = R(FirstFixedPoint.Re), v = D(FirstFixedPoint.Im);
  ASSERT_EQ(WindowPane().At(h, v), Packed(MyYellow));
  GdkWindow* area = GDK_WINDOW(gui::GraphicsWindowDrawable());
  gui::PointerTo(area, 300, 300);
  gui::HoldButton(true);
  {
    const gui::InputScript script(
        {nullptr, [area] { gui::PointerTo(area, 390, 300); }, nullptr, nullptr, [] { gui::HoldButton(false); }},
        20000);
    gui::PumpEvents();
    EXPECT_EQ(gui::InputScript::Ran(), 5u) << "the press started no drag";
  }
  gui::HoldButton(false);
  gui::PointerTo(area, 300, 300);
  gui::PumpEvents();
  EXPECT_EQ(OX, ox + 90);
  EXPECT_EQ(OY, oy);
  const gui::Snapshot window = WindowPane();
  EXPECT_EQ(window.At(h + 90, v), Packed(MyYellow));
  EXPECT_NE(window.At(h, v), Packed(MyYellow));
  EXPECT_EQ(CountDiffering(window, BufferPane()), 0);
}

TEST_F(JuliaMandelbrotView, SwitchingViewsKeepsEachViewsOwnSettings) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  const std::int32_t juliaScale = Graphic_Scale;
  SwitchToMandelbrot();
  EXPECT_EQ(TheFractal, kCmdFractalsMandelbrotSet);
  EXPECT_EQ(FF, 70.0);
  EXPECT_EQ(TheBackground, WhiteBackground);
  EXPECT_EQ(GraphicsWindowTitle, Str255("Mandelbrot Set"));
  OX = 123;
  EE = 9;
  SwitchBackToJulia();
  EXPECT_EQ(TheFractal, kCmdFractalsJuliaSetOfZ2_C);
  EXPECT_EQ(Graphic_Scale, juliaScale);
  EXPECT_EQ(TheBackground, BlackBackground);
  EXPECT_EQ(FF, 5000.0);
  EXPECT_EQ(EE, 1.0);
  EXPECT_EQ(GG, 30.0);
  EXPECT_EQ(SavedOX, 123) << "the Mandelbrot origin is kept for the next switch";
  EXPECT_EQ(Title(), "Julia Set of  z^2 - c");
  // A kept scale of 0 (from a file saved before any Julia set was drawn)
  // still gives one pixel per unit.
  SavedJuliaGraphicScale = 0;
  SwitchBackToJulia();
  EXPECT_EQ(Graphic_Scale, 1);
}

TEST_F(JuliaMandelbrotView, AMorphOfCRecordsFramesThatChange) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  gFrames = 0;
  SetAnimationFrameObserverForTesting([](std::int16_t) { ++gFrames; });
  MorphingStripLength = 3;
  AA0 = AA1 = AA;
  BB0 = BB1 = BB;
  CC0 = 0.1;
  DD0 = 0.6;
  CC1 = 0.9;
  DD1 = 0.1;
  EE0 = EE1 = EE;
  FF0 = FF1 = FF;
  GG = GG0 = GG1 = 6;
  HH0 = HH1 = 0;
  ScriptPointer(5, 5, 1 << 30);
  gShiftAfterRecording = true;
  Choose(kCmdAnimateMorph, "Morph");
  gShiftAfterRecording = false;
  SetAnimationFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(gFrames, 3);
  auto frame = [](int i) {
    return gui::Grab(reinterpret_cast<GdkDrawable*>((*MyFilmStrip)[i]->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  };
  EXPECT_GT(CountDiffering(frame(1), frame(3)), 1000);
  EXPECT_GT(CountDiffering(frame(1), frame(2)), 1000);
}

TEST_F(JuliaMandelbrotView, PointsBesideANeutralFixedPointLeaveTrails) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  // c = -1/4: q = 1/2 is neutral; the row of points 0.035 apart to its right
  // moves under f, and the first image of each stays as a white dot.
  CC = -0.25;
  DD = 0.0;
  GG = 6;
  DrawSelectedObject();
  ASSERT_TRUE(ANeutralFixedPointExists);
  // Point 1 is the neutral point itself and point 10 is neither moved nor drawn.
  EXPECT_NEAR(DottedRadius[1].X, 0.5, 1e-12);
  EXPECT_NEAR(DottedRadius[10].X, 0.5 + 9 * 0.035, 1e-12);
  EXPECT_NE(DottedRadius[2].X, 0.535);
  const gui::Snapshot pane = BufferPane();
  for (int k = 2; k <= 4; ++k) {
    const double x = 0.5 + 0.035 * (k - 1);
    const double fx = x * x + 0.25;
    EXPECT_EQ(pane.At(R(fx), D(0.0)), gui::kWhite) << "the first image of point " << k;
  }
}

// Settings > "Set Parameters, Modify Object" on the Julia set: hh typed as a
// complex number moves c when cc and dd stay, and the set is built anew; hh 0
// with nothing else changed keeps the picture.
TEST_F(JuliaMandelbrotView, SetParametersTakesCFromHhAndRedrawsTheJuliaSet) {
  const gui::VirtualTime time(kStepPerReading);
  ChooseJuliaSetAndClick();
  GG = 6;
  GG_String = "6";
  auto typeInto = [](xStringInput* input, const char* text) {
    ASSERT_NE(input, nullptr);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input->fsiTextEditRef));
    gtk_text_buffer_set_text(buffer, text, -1);
    gui::PumpEvents();
  };
  auto clickOK = [] {
    ASSERT_NE(TheSetParametersOKButton, nullptr);
    gtk_button_clicked(GTK_BUTTON(TheSetParametersOKButton->fcdControlRef));
    gui::PumpEvents();
  };

  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  typeInto(HHX_Str, "0.3+0.5*i");
  CCC = complex{-9.0, -9.0};  // rewritten by the next construction only
  clickOK();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_DOUBLE_EQ(CC, 0.3);
  EXPECT_DOUBLE_EQ(DD, 0.5);
  EXPECT_EQ(HH, 0.0);
  EXPECT_DOUBLE_EQ(CCC.Re, 0.3) << "the Julia set of the new c was built";
  EXPECT_DOUBLE_EQ(CCC.Im, 0.5);
  const gui::Snapshot drawn = BufferPane();
  EXPECT_EQ(drawn.At(R(FirstFixedPoint.Re), D(FirstFixedPoint.Im)), Packed(MyYellow));

  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  typeInto(HHX_Str, "0");
  CCC = complex{-9.0, -9.0};
  clickOK();
  EXPECT_EQ(CCC.Re, -9.0) << "no construction";
  EXPECT_DOUBLE_EQ(CC, 0.3);
  EXPECT_EQ(CountDiffering(BufferPane(), drawn), 0);
}

}  // namespace
