// Surface commands chosen from the real Action menu as a user does, with the
// window's pixels read back: the Clebsch cubic's 27 lines shown and hidden,
// the extra drawing on the hyperboloid of two sheets, the associate family
// parameter's own small form, and Erase.
#include <gtk/gtk.h>
#include <gdk/gdkkeysyms.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/ActionCategories.h"
#include "dialogs/ActionMenu.h"
#include "dialogs/SettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/DemonstrationSurfaces.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"

namespace {

gui::Snapshot Pane() {
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
}
gui::Snapshot FirstWorkBuffer() {
  return gui::Grab(GDK_DRAWABLE(OffscreenGW1->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
}
long Inked(const gui::Snapshot& s) { return s.CountDifferent(s.At(2, 2), {0, 0, s.Width(), s.Height()}); }
bool Red(gui::Colour c) { return ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 60; }
long RedPixels(const gui::Snapshot& s) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += Red(s.At(x, y));
  return n;
}
using action_items::Label;

// The constructions' pauses pass on a virtual clock, which moves only while
// the program sleeps: the tests check the pictures and the settings, not how
// long the program shows them.
class SurfaceActionCommands : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    time_.emplace();
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  void TearDown() override {
    gui::DropQueuedInput();
    WantsToSee27Lines = false;
    SetGWorldOnScreenWorld();
    time_.reset();
    MenuChoiceTest::TearDown();
  }
  static void Rebuild() { DoActionMenuUpdate2(1); }
  static void Blank() {
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
    gui::PumpEvents();
  }

 private:
  std::optional<gui::VirtualTime> time_;
};

TEST_F(SurfaceActionCommands, TheClebschCubicsLinesAreAddedAndTakenAwayThroughTheActionMenu) {
  // Delete held while choosing keeps the cubic's stereo rows mono.
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  Choose(ClebschCubic_Implicit, "Clebsch Cubic");
  gui::DropQueuedInput();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  // Half the scale and a raytrace resolution of 0.02 (as the scale and
  // raytrace settings give them): the two pictures trace a quarter of the
  // pixels with a quarter of the steps along each ray.
  ImplicitSurfaceRenderStyle = RayTraceRenderStyle;
  SetScaling(CurrentScaleFactor / 2);
  RaytraceResolution = 0.02;
  WantsToSee27Lines = false;
  DrawingMicrosecondDelay = 0;
  DrawSelectedObject();
  gui::PumpEvents();
  const gui::Snapshot plain = Pane();
  ASSERT_GT(Inked(plain), 1000);
  ASSERT_EQ(RedPixels(plain), 0);

  Rebuild();
  Choose(kCmdActionShowHide27Lines, "Show 27 Lines");
  EXPECT_TRUE(WantsToSee27Lines);
  const gui::Snapshot lines = Pane();
  const long red = RedPixels(lines);
  EXPECT_GT(red, 300);
  // Drawn over the picture: every pixel that changed is a red line pixel.
  long changedNotRed = 0;
  for (int y = 0; y < lines.Height(); ++y)
    for (int x = 0; x < lines.Width(); ++x)
      changedNotRed += lines.At(x, y) != plain.At(x, y) && !Red(lines.At(x, y));
  EXPECT_LT(changedNotRed, red / 20);

  Rebuild();
  EXPECT_EQ(Label(kCmdActionShowHide27Lines), "Hide 27 Lines");
  DrawingMicrosecondDelay = 0;
  Choose(kCmdActionShowHide27Lines, "Hide 27 Lines");
  EXPECT_FALSE(WantsToSee27Lines);
  EXPECT_EQ(RedPixels(Pane()), 0);
  EXPECT_EQ(CountDiffering(plain, Pane()), 0);
  Rebuild();
  EXPECT_EQ(Label(kCmdActionShowHide27Lines), "Show 27 Lines");
}

// On the hyperboloid of two sheets every command first draws the surface
// again; on other surfaces a command that draws nothing leaves the screen.
TEST_F(SurfaceActionCommands, OnTheTwoSheetHyperboloidEveryCommandDrawsTheSurface) {
  Choose(Torus, "Torus");
  Blank();
  Rebuild();
  Choose(kCmdActionSlowMotionDrawing, "Slow Motion Drawing");
  EXPECT_EQ(Inked(Pane()), 0) << "the torus is not drawn for slow motion";
  Choose(kCmdActionSlowMotionDrawing, "Slow Motion Drawing");

  Choose(Hyperboloid2, "Hyperboloid-2 sheet");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot first = Pane();
  ASSERT_GT(Inked(first), 1000);
  struct Case {
    int32_t id;
    const char* label;
  } cases[] = {
      {kCmdActionSlowMotionDrawing, "Slow Motion Drawing"},
      {kCmdActionSlowMotionDrawing, "Slow Motion Drawing"},
      {kCmdActionDrawWithContours, "Draw With Contours"},
      {kCmdActionSkipDrawingContours, "Skip Drawing Contours"},
  };
  for (const Case& c : cases) {
    Blank();
    Rebuild();
    DrawingMicrosecondDelay = 0;
    Choose(c.id, c.label);
    EXPECT_GT(Inked(Pane()), 1000) << c.label;
  }
  EXPECT_FALSE(WantsSlowMotionRendering);
  EXPECT_EQ(CountDiffering(first, Pane()), 0) << "the same picture after the contours are off again";

  // The surface starts with the hyperbolic geometry; skipping it centres and
  // unclips the picture, adding it again gives the first picture back.
  Rebuild();
  EXPECT_EQ(Label(kCmdActionAddHyperbolicGeometry), "<absent>");
  Choose(kCmdActionSkipHyperbolicGeometry, "Skip Hyperbolic Geometry");
  EXPECT_EQ(ClipBoxZMin, -50);
  EXPECT_EQ(OX, ScreenWidth / 2);
  EXPECT_EQ(OY, ScreenHeight / 2);
  const gui::Snapshot whole = Pane();
  EXPECT_GT(Inked(whole), 1000);
  EXPECT_GT(CountDiffering(first, whole), 1000);
  Rebuild();
  Choose(kCmdActionAddHyperbolicGeometry, "Add Hyperbolic Geometry");
  EXPECT_EQ(ClipBoxZMin, -1.5);
  EXPECT_EQ(OX, ScreenWidth / 4);
  EXPECT_EQ(OY, MyRound(ScreenHeight * 0.7));
  EXPECT_EQ(CountDiffering(first, Pane()), 0);

  // Erase comes after the drawing: the pane ends blank.
  DoSurfaceActionMenuItems(kCmdActionErase);
  gui::PumpEvents();
  EXPECT_EQ(Inked(Pane()), 0);
}

TEST_F(SurfaceActionCommands, EraseClearsTheWindowTheUpdateBufferAndTheFirstWorkBuffer) {
  Choose(Torus, "Torus");
  CopyScreenToFirstOffscreenWorld();
  gui::PumpEvents();
  ASSERT_GT(Inked(Pane()), 1000);
  ASSERT_GT(Inked(BufferPane()), 1000);
  ASSERT_GT(Inked(FirstWorkBuffer()), 1000);
  // Erase is offered for the user surface; the torus's picture stays up.
  TheSurface = 1548;
  Rebuild();
  Choose(kCmdActionErase, "Erase");
  TheSurface = Torus;
  EXPECT_EQ(Inked(Pane()), 0);
  EXPECT_EQ(Inked(BufferPane()), 0);
  EXPECT_EQ(Inked(FirstWorkBuffer()), 0);
  EXPECT_EQ(Pane().At(2, 2), gui::kWhite);
  // Drawing goes on in the first work buffer, not on the screen.
  EXPECT_EQ(XGPort, static_cast<xGraphPort*>(OffscreenGW1));
}

TEST_F(SurfaceActionCommands, TheAssociateFamilyItemOpensTheReducedSetParametersForm) {
  Choose(Costa, "Costa");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot original = Pane();
  Rebuild();
  Choose(kCmdActionSetAssociateFamilyParameter, "Set Associate Family Parameter...");
  ASSERT_NE(SetAFP, nullptr);
  EXPECT_EQ(AAX_Str, nullptr) << "the full form's fields are not there";
  EXPECT_TRUE(JustResettingAFP);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)), "Set Associate Family Parameter");
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(SetAFP->fsiTextEditRef));
  gtk_text_buffer_set_text(buffer, "1", 1);
  gui::PumpEvents();
  ASSERT_NE(TheSetParametersOKButton, nullptr);
  gtk_button_clicked(GTK_BUTTON(TheSetParametersOKButton->fcdControlRef));
  gui::PumpEvents();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(SetAFP, nullptr);
  EXPECT_FALSE(JustResettingAFP);
  EXPECT_EQ(AssociateFamilyParameter, 1.0);
  EXPECT_TRUE(WantsConjugateSurface);
  EXPECT_GT(CountDiffering(original, Pane()), 1000) << "the conjugate surface is drawn";

  // The closed-form surfaces are computed again before the form opens.
  struct Case {
    int surface;
    bool reset;
  } cases[] = {{901, true}, {906, true}, {907, true}, {607, true}, {Costa, false}};
  for (const Case& c : cases) {
    TheSurface = c.surface;
    MySurfaceIsValid = true;
    DoSurfaceActionMenuItems(kCmdActionSetAssociateFamilyParameter);
    EXPECT_EQ(MySurfaceIsValid, !c.reset) << c.surface;
    ASSERT_NE(SetAFP, nullptr) << c.surface;
    ASSERT_NE(TheSetParametersCancelButton, nullptr);
    gtk_button_clicked(GTK_BUTTON(TheSetParametersCancelButton->fcdControlRef));
    gui::PumpEvents();
    EXPECT_EQ(SetAFP, nullptr);
  }
  TheSurface = Costa;
}

// The constructions on the projected sphere through its Action items: the
// views, ranges and curves they set, the ellipse only for spherical polar or
// elliptic coordinates, the dot size after the ellipse and the half
// loxodrome in patches.
TEST_F(SurfaceActionCommands, TheProjectedSphereConstructionsSetTheirCurvesAndRanges) {
  Choose(ProjectedSphere, "Projected Sphere");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  SphereChoice = 0;
  NumberOfTiles = 1;
  DotSize = 4;
  TResolution = 100;
  Rebuild();
  Choose(kCmdActionAddSphericalEllipseConstruction, "Add Spherical Ellipse Construction");
  EXPECT_EQ(TheSpaceCurve, 2619);
  EXPECT_EQ(DotSize, 1);
  EXPECT_EQ(TResolution, 300);
  EXPECT_DOUBLE_EQ(AA1, 0.8);
  EXPECT_DOUBLE_EQ(BB0, 0.7);
  EXPECT_DOUBLE_EQ(TMax, 6.2831853071796);
  EXPECT_GT(Inked(Pane()), 1000);

  // Stereographic coordinates do not take the ellipse.
  SphereChoice = 1;
  TheSpaceCurve = 0;
  DotSize = 4;
  DoSurfaceActionMenuItems(kCmdActionAddSphericalEllipseConstruction);
  EXPECT_EQ(TheSpaceCurve, 0);
  EXPECT_EQ(DotSize, 4);
  SphereChoice = 0;

  Rebuild();
  TResolution = 500;
  Choose(kCmdActionAddSphericalLemniscate, "Add Spherical Lemniscate Construction");
  EXPECT_EQ(TheSpaceCurve, 2635);
  EXPECT_EQ(TResolution, 500);
  EXPECT_DOUBLE_EQ(CC1, 1.4);
  EXPECT_DOUBLE_EQ(FF0, 0.4);
  EXPECT_DOUBLE_EQ(TMin, -1.4707963267949);

  Rebuild();
  Choose(kCmdActionAddSphericalCycloid, "Add Spherical Cycloid Construction");
  EXPECT_EQ(TheSpaceCurve, 2620);
  EXPECT_EQ(TResolution, 500);
  EXPECT_DOUBLE_EQ(BB1, 5);
  EXPECT_DOUBLE_EQ(EE0, 5);

  struct Case {
    int style;
    bool anaglyph;
    double tmax;
  } cases[] = {{1, false, 0}, {2, false, 18}, {1, true, 18}};
  for (const Case& c : cases) {
    DisplayStyle = c.style;
    WantsAnaglyphStereo = c.anaglyph;
    TResolution = 100;
    DoSurfaceActionMenuItems(kCmdActionAddLoxodrome);
    EXPECT_EQ(TheSpaceCurve, 2621);
    EXPECT_EQ(TMin, -18);
    EXPECT_EQ(TMax, c.tmax) << c.style << " " << c.anaglyph;
    EXPECT_EQ(TResolution, 400);
    EXPECT_DOUBLE_EQ(AA1, 3);
  }
  WantsAnaglyphStereo = false;
}

}  // namespace

namespace {

// The SO(3) loop's tube turned half a turn about the screen's up axis: each
// marker point m goes to 2 (m . y) y - m, the picture changes, and turning it
// back gives the first picture again.
TEST_F(SurfaceActionCommands, TheLoopsTubeIsReflectedInTheScreensUpAxisAndBackAgain) {
  Choose(LoopForSO3, "Untangle Loop In SO(3)");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  DrawingMicrosecondDelay = 0;
  gui::PumpEvents();
  const gui::Snapshot first = Pane();
  ASSERT_GT(Inked(first), 1000);
  const std::int16_t n = DecodeForLoopMarker();
  ASSERT_GE(n, 2);
  std::vector<vector> before(UntangleLoopMarkers + 1, UntangleLoopMarkers + n + 1);
  const vector y = ImagePlaneYDirection;

  Rebuild();
  EXPECT_EQ(Label(kCmdActionReflectTubeInImagePlaneYdirection), "Reflect Tube In ImagePlaneYdirection");
  Choose(kCmdActionReflectTubeInImagePlaneYdirection, "Reflect Tube In ImagePlaneYdirection");
  EXPECT_EQ(II, -1.0);
  for (int j = 1; j <= n; ++j) {
    const vector& m = before[j - 1];
    const double d = 2 * (m.X * y.X + m.Y * y.Y + m.Z * y.Z);
    EXPECT_NEAR(UntangleLoopMarkers[j].X, d * y.X - m.X, 1e-12) << j;
    EXPECT_NEAR(UntangleLoopMarkers[j].Y, d * y.Y - m.Y, 1e-12) << j;
    EXPECT_NEAR(UntangleLoopMarkers[j].Z, d * y.Z - m.Z, 1e-12) << j;
  }
  gui::PumpEvents();
  const gui::Snapshot turned = Pane();
  EXPECT_GT(Inked(turned), 1000);
  EXPECT_GT(CountDiffering(first, turned), 500);

  Rebuild();
  Choose(kCmdActionReflectTubeInImagePlaneYdirection, "Reflect Tube In ImagePlaneYdirection");
  for (int j = 1; j <= n; ++j) EXPECT_NEAR(UntangleLoopMarkers[j].Z, before[j - 1].Z, 1e-12) << j;
  gui::PumpEvents();
  EXPECT_LT(CountDiffering(first, Pane()), Inked(first) / 50);
}

}  // namespace
