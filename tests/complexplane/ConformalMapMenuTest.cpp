// Conformal maps from the menu to the pixels, as a new user meets them:
// Category > Conformal Maps, then "z --> 1/z" through the program's real GTK+
// menu items under the virtual X server; then the composition submenus. Also
// the defaults of every item, the composition switches, and the draw entry's
// cases with the flags set in code.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/ConformalGridState.h"
#include "complexplane/ConformalMapDrawing.h"
#include "complexplane/ConformalMapServices.h"
#include "dialogs/SettingsDialogs.h"
#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "toolbox/Memory.h"
#include "toolbox/OffscreenPort.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// The maps' pauses between their pictures pass on a virtual clock that also
// moves 100 ms at every reading, so that a pause takes a few polls of the
// input instead of one every millisecond: the tests check the pictures, not
// how long the program shows them.
constexpr std::uint64_t kStepPerReading = 100000;

// Starts each test inside the conformal-map category and judges the result by pixels as well as by
// the program's global state. Tests pick items with Choose, take snapshots through Pane, and
// compare them with Differing, where 0 means the same picture, or with InkedShare, which asks
// whether the nodes of a given grid lie on drawn lines. Many tests first put a flag or number to a
// value the program would not leave there, so that a later check proves it was written or left
// alone. TearDown resets the switches that are set in code, while a few tests put back other
// globals themselves.
class ConformalMapMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip in the base SetUp does not end this one, so it is asked for here. The clock is then
    // never created, and the reset in TearDown does nothing.
    if (IsSkipped()) return;
    // The clock must exist before the first choice, so that any pause the choice leads to already
    // runs on virtual time.
    time_.emplace(kStepPerReading);
    Choose(kCmdCategoryConformalMaps, "Conformal Maps");
    ASSERT_EQ(TheCategory, ConformalMapCategory);
  }
  void TearDown() override {
    // The switches are globals that outlive the fixture, so a test that fails halfway through an
    // ASSERT still leaves them off for the next one.
    PreComposing = PostComposing = false;
    WantsImageOnRiemannSphere = WantsPreImageOnly = false;
    AnimationInProgress = false;
    TheBackground = WhiteBackground;
    // The clock goes before the base class takes its part down, the reverse of the order in SetUp.
    time_.reset();
    MenuChoiceTest::TearDown();
  }

  static gui::Snapshot Pane() {
    // Pending expose and redraw events are handled first, otherwise the snapshot could show the
    // window before its repaint.
    gui::PumpEvents();
    // The grab starts at the pane's vertical offset within the window, so pixel (0, 0) of the
    // snapshot is pixel (0, 0) of the offscreen buffers and the two can be compared directly.
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    // The loops run over the size of a, so b must be at least as large. The callers meet this by
    // grabbing ScreenWidth by ScreenHeight each time.
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  static bool InkNear(const gui::Snapshot& s, complex z, int r, gui::Colour background) {
    // The imaginary axis points up while pixel rows count down, hence the minus sign. At scale 100
    // the point 1 + 0.5i lies 100 pixels to the right of the origin (OX, OY) and 50 above it.
    const int h = OX + MyRound(Graphic_Scale * z.Re), v = OY - MyRound(Graphic_Scale * z.Im);
    // The search covers a square of side 2r + 1, nine pixels for r = 1, which absorbs rounding in
    // the line drawing. Pixels beyond the snapshot are passed over, so a node outside it counts as
    // having no ink.
    for (int y = v - r; y <= v + r; ++y)
      for (int x = h - r; x <= h + r; ++x)
        if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) != background) return true;
    return false;
  }
  // Share of the drawn nodes (every third line, every third node) of a grid
  // with ink within a pixel.
  // The pane's background colour.
  static gui::Colour Paper() { return TheBackground == BlackBackground ? gui::kBlack : gui::kWhite; }
  static double InkedShare(const gui::Snapshot& s, ComplexGridPtr grid) {
    int sampled = 0, inked = 0;
    for (int i = 1; i <= UResolution; i += 3)
      for (int j = 1; j <= VResolution; j += 3) {
        const complex z = (*grid)(i, j);
        // Nodes more than 3 units from an axis are left out of the count, as the image of a map
        // such as 1/z can reach far off the pane.
        if (!std::isfinite(z.Re) || std::fabs(z.Re) > 3 || std::fabs(z.Im) > 3) continue;
        ++sampled;
        inked += InkNear(s, z, 1, Paper());
      }
    // Without a usable node the share is 0, so a check for more than 0.9 fails instead of passing
    // on an empty grid.
    return sampled == 0 ? 0.0 : static_cast<double>(inked) / sampled;
  }

 private:
  std::optional<gui::VirtualTime> time_;
};

// Checks the still picture in four places in turn: the pane, the update buffer, the pane after
// damage, and the pane after composing there and back. The first snapshot is the reference for all
// of them, so it is taken before anything else touches the window.
TEST_F(ConformalMapMenu, InversionShowsBothGridsAndComposingWithItsInverseBringsTheDomainBack) {
  Choose(ZInverse, "z --> 1/z");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "z --> 1/z");
  EXPECT_EQ(TheConformalMap, ZInverse);
  EXPECT_TRUE(PreImageHasBeenDrawn);
  const gui::Snapshot first = Pane();
  const gui::PixelBox ink = first.BoundsOfDifferent(Paper());
  // An empty box would make the colour count below meaningless, so the test stops here if nothing
  // was drawn.
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(first.DistinctColours(ink), 6) << "colour-coded lines";
  // The image grid is what the pane shows; the domain grid was cleared.
  EXPECT_GT(InkedShare(first, ImageConformalComplexGrid1), 0.9);
  const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  EXPECT_EQ(Differing(first, saved), 0) << "the update buffer holds the picture";
  // An expose brings it back.
  XGPort = XGraphicsWindow;
  // The red square spoils part of the window on purpose. Without it the comparison below would
  // succeed even if the expose repainted nothing.
  XGPort->XSetForeColor(MyRed);
  XGPort->XPaintRect(Rect{0, 0, 200, 200});
  // This only marks the window as needing a repaint. The expose itself is handled when Pane pumps
  // the events.
  gdk_window_invalidate_rect(XGraphicsWindow->fxWindowRef->window, nullptr, TRUE);
  EXPECT_EQ(Differing(Pane(), first), 0);

  // Postcompose with inversion: 1/(1/z) = z, the image lies on the domain.
  Choose(kCmdPostcomposeInversion, "Inversion \xE2\x80\xA2");
  EXPECT_TRUE(PostComposing);
  EXPECT_EQ(ThePostcomposeMap, InverseComp);
  const gui::Snapshot composed = Pane();
  // The limit of 500 pixels rules out a change of a few stray pixels, while the next check shows
  // that the new picture is the right one.
  EXPECT_GT(Differing(composed, first), 500) << "the picture changes";
  EXPECT_GT(InkedShare(composed, PreImageConformalComplexGrid1), 0.9);
  // Identity gives the first picture back.
  Choose(kCmdPostcomposeIdentity, "Identity \xE2\x80\xA2");
  EXPECT_FALSE(PostComposing);
  EXPECT_EQ(Differing(Pane(), first), 0);
}

TEST_F(ConformalMapMenu, SetParametersWithCcOneRedrawsTheImageShiftedByOne) {
  Choose(ZInverse, "z --> 1/z");
  // A single node is enough to measure the shift: the map adds cc to 1/z, so the node must move by
  // exactly the change of cc, here from 0 to 1.
  const complex before = (*ImageConformalComplexGrid1)(4, 4);
  const gui::Snapshot first = Pane();
  // Set by hand so that the check after OK can see it cleared. The map itself is not elliptic.
  EllipticFcnGridsExist = true;
  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  ASSERT_NE(TheSetParametersOKButton, nullptr);
  // The text goes straight into the field's buffer in place of typed keys. The button is then
  // clicked through GTK+, so the dialog's own handler reads the field.
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(CCX_Str->fsiTextEditRef));
  gtk_text_buffer_set_text(buffer, "1", 1);
  gui::PumpEvents();
  gtk_button_clicked(GTK_BUTTON(TheSetParametersOKButton->fcdControlRef));
  gui::PumpEvents();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // The pointer to the button doubles as the sign that the dialog is open: it is set after the
  // menu choice and null once OK is done.
  EXPECT_EQ(TheSetParametersOKButton, nullptr) << "the dialog closed";
  EXPECT_NEAR(CCC.Re, 1.0, 1e-15);
  EXPECT_FALSE(EllipticFcnGridsExist);
  EXPECT_TRUE(PreImageHasBeenDrawn) << "cleared by OK, drawn again by the redraw";
  const complex after = (*ImageConformalComplexGrid1)(4, 4);
  EXPECT_NEAR(after.Re - before.Re, 1.0, 1e-12);
  EXPECT_NEAR(after.Im - before.Im, 0.0, 1e-12);
  EXPECT_GT(Differing(Pane(), first), 500) << "the image grid moved";
  // The parameter's text is put back and evaluated again, so that the shift does not stay in the
  // global parameters after the test.
  CC_String = "0";
  AdjustParametersToExpressions();
}

TEST_F(ConformalMapMenu, ParameterCcShiftsTheImageGrid) {
  Choose(ZInverse, "z --> 1/z");
  const complex before = (*ImageConformalComplexGrid1)(4, 4);
  // Cleared so that the last check proves this draw went through the domain grid again, not just
  // the one made by Choose.
  PreImageHasBeenDrawn = false;
  CC_String = "1";
  // The new text has no effect until it is evaluated into the parameter values, so this must come
  // before the draw.
  AdjustParametersToExpressions();
  DrawConformalMap();
  const complex after = (*ImageConformalComplexGrid1)(4, 4);
  EXPECT_NEAR(after.Re - before.Re, 1.0, 1e-12);
  EXPECT_NEAR(after.Im - before.Im, 0.0, 1e-12);
  EXPECT_TRUE(PreImageHasBeenDrawn);
}

TEST_F(ConformalMapMenu, OnTheRiemannSphereEveryPixelLiesInTheProjectedSphere) {
  for (int map : {ZInverse, Moebius_Contraction}) {
    Choose(map, map == ZInverse ? "z --> 1/z" : "z --> (z+cc)/(1+conj(cc)z)");
    // Read after the choice, because choosing an item may set a scale of its own. The sphere
    // drawing works at another scale and must hand this one back.
    const std::int32_t scale = Graphic_Scale;
    WantsImageOnRiemannSphere = true;
    DrawConformalMap();
    EXPECT_EQ(Graphic_Scale, scale) << map;
    const gui::Snapshot s = Pane();
    const gui::PixelBox ink = s.BoundsOfDifferent(Paper());
    ASSERT_FALSE(ink.Empty()) << map;
    // The unit sphere at 2.25 times the scale (half of that for the
    // Moebius contraction), seen from afar: a disc of about that radius.
    const double radius = (map == Moebius_Contraction ? 0.5 : 1.0) * 2.25 * scale * 1.05 + 3;
    long outside = 0;
    for (int y = ink.Top; y < ink.Bottom; ++y)
      for (int x = ink.Left; x < ink.Right; ++x)
        if (s.At(x, y) != Paper() && std::hypot(x - OX, y - OY) > radius) ++outside;
    EXPECT_EQ(outside, 0) << map;
    // Switched off inside the loop, so that the next map is chosen with the plane picture in
    // force, as the first one was.
    WantsImageOnRiemannSphere = false;
  }
}

TEST_F(ConformalMapMenu, PreimageOnlyKeepsTheDomainGridAsTheStillPicture) {
  Choose(ZInverse, "z --> 1/z");
  // The choice above has already drawn the image grid, so the domain grid found on the pane must
  // come from the draw that follows this switch.
  WantsPreImageOnly = true;
  DrawConformalMap();
  const gui::Snapshot s = Pane();
  EXPECT_GT(InkedShare(s, PreImageConformalComplexGrid1), 0.9);
  // The update buffer has to match too, since that is where a later expose takes the picture from.
  const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  EXPECT_EQ(Differing(s, saved), 0);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
}

TEST_F(ConformalMapMenu, DuringAnAnimationOnlyTheImageGoesIntoBufferTwo) {
  Choose(ZInverse, "z --> 1/z");
  // The test reads and paints buffer 2 directly, so it cannot go on without it.
  ASSERT_TRUE(OffscreenGW2_Exists);
  const gui::Snapshot window = Pane();
  ASSERT_GT(InkedShare(window, ImageConformalComplexGrid1), 0.9) << "the image grid on the window";
  // Both the window and the update buffer are recorded beforehand, because the drawing must leave
  // the two unchanged.
  const gui::Snapshot update = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  // Buffer 2 painted a marker green first: the drawing must cover all of it.
  const gui::Colour marker = 0x00FF00;
  const auto grabBuffer2 = [] {
    return gui::Grab(reinterpret_cast<GdkDrawable*>(OffscreenGW2->foPixmap), 0, 0, ScreenWidth, ScreenHeight);
  };
  OffscreenGW2->XSetForeColor(RGBColor{0, 65535, 0});
  OffscreenGW2->XPaintRect(GraphicsScreen);
  // The pen colour is returned to black so that the green does not leak into the drawing under
  // test.
  OffscreenGW2->XSetForeColor(RGBColor{0, 0, 0});
  // Confirms that the marker can be seen in a grab. Otherwise finding no green later would prove
  // nothing.
  ASSERT_EQ(grabBuffer2().At(ScreenWidth / 2, ScreenHeight / 2), marker);
  // An ordinary draw would set this flag and change the frame number. Starting from false and 5
  // makes either change visible.
  PreImageHasBeenDrawn = false;
  CurrentDisplayedFrame = 5;
  AnimationInProgress = true;
  DrawConformalMap();
  AnimationInProgress = false;
  EXPECT_FALSE(PreImageHasBeenDrawn) << "the domain grid is not drawn";
  EXPECT_EQ(CurrentDisplayedFrame, 5);
  EXPECT_EQ(Differing(Pane(), window), 0) << "the window is left alone";
  EXPECT_EQ(Differing(gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight), update), 0);
  const gui::Snapshot buffer2 = grabBuffer2();
  // A marker pixel the drawing missed would differ from the window, so 0 covers both the clearing
  // of the buffer and the lines.
  EXPECT_EQ(Differing(buffer2, window), 0) << "the same image, drawn into buffer 2 over the marker";
}

TEST_F(ConformalMapMenu, ADigitPendingBeforeTheDrawSetsThePenForBothGrids) {
  Choose(ZInverse, "z --> 1/z");
  ASSERT_EQ(DotSize, 1);
  // The ink is counted with the thin pen first, as the measure for the thicker lines.
  const long thin = Pane().CountDifferent(Paper(), {0, 0, ScreenWidth, ScreenHeight});
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_3, 0));
  // The key travels through the X server. The sync waits until the server has dealt with it, so
  // that it is really pending when the draw begins.
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  DrawConformalMap();
  // The key press is still queued for the event loop. Emptying the queue keeps it from acting a
  // second time when Pane pumps events.
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
  EXPECT_EQ(DotSize, 3);
  const long thick = Pane().CountDifferent(Paper(), {0, 0, ScreenWidth, ScreenHeight});
  // Lines three pixels wide overlap where they cross or run close together, so the ink grows by
  // less than three times. Twice is a bound that still tells the pens apart.
  EXPECT_GT(thick, 2 * thin) << "lines three pixels wide";
  // The pen size is a global that TearDown does not touch.
  DotSize = 1;
}

// ---------------------------------------------------------------- defaults

TEST_F(ConformalMapMenu, EachItemsDefaults) {
  struct Case {
    int id;
    const char* label;
    std::int16_t gridType;
    double uMin, uMax, vMin, vMax;
    std::int32_t uRes, vRes;
    complex aaa;
  };
  const Case cases[] = {
      {SquaringMap, "z --> z^2", 10, 0.05, 1.25, -1.6, 1.6, 19, 55, {1, 0}},
      {ExponentialMap, "z --> e^(aa z)", 10, -1, 1, -3.1, 3.1, 31, 91, {1, 0}},
      {ZInverse, "z --> 1/z", 30, 0.25, 4, -3, 3, 55, 109, {1, 0}},
      {ZPlusOneOverZ, "z --> z + 1/z", 30, 1, 4, 0, 6.283, 34, 145, {1, 0}},
      {ZSquarePlus2Z, "z --> aa z^ee + ee z", 20, 0.7, 1.3, 0, 6.283, 7, 55, {1, 0}},
      {Fractional_Linear, "z --> (az+b)/(cz+d)", 30, 0.2, 5, -3.1415, 3.1415, 61, 121, {1, 0}},
      {Moebius_Contraction, "z --> (z+cc)/(1+conj(cc)z)", 30, 0.1, 0.95, -3.14159, 3.14159, 49, 133, {0, 0}},
      {LogMap, "z --> log(z)", 30, 0.1, 1.5, -1.5, 1.5, 37, 37, {1, 0}},
      {SinMap, "z --> sin(z)", 10, -1.57, 1.57, -1.57, 1.57, 91, 91, {1, 0}},
      {TanhMap, "z --> i tan(i z/2)", 10, -3.8, 3.8, 0, 6.283, 97, 73, {1, 0}},
      {SqrtMap, "z --> sqrt(z)", 30, 0.05, 3.55, -3, 3, 37, 55, {0.5, 0}},
      {JacobiSnMap, "z --> sn(z,m)", 10, -1.62, 1.62, -2.58, 2.58, 55, 82, {1, 0}},
      {NonConformal, "z --> conj(z) + aa z^2", 10, -2.7, 1.6, -2.3, 0.7, 73, 37, {0.3, 0}},
  };
  for (const Case& c : cases) {
    // Switched on before each choice, so that the check below shows the item turned it off.
    PostComposing = true;
    Choose(c.id, c.label);
    EXPECT_EQ(TheConformalMap, c.id) << c.label;
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), c.label);
    EXPECT_EQ(PreImageGridType, c.gridType) << c.label;
    // UMin0 is the start of the range morph. It equals the working minimum except for the map with
    // z^ee, which starts at 0.2 while UMin is 0.7.
    EXPECT_NEAR(UMin0, c.id == ZPlusOneOverZ ? 1.0 : c.id == ZSquarePlus2Z ? 0.2 : c.uMin, 1e-12) << c.label;
    if (c.id != JacobiSnMap) {  // the sn map's ranges come from its periods when drawn
      EXPECT_NEAR(UMin, c.uMin, 1e-12) << c.label;
      EXPECT_NEAR(UMax, c.uMax, 1e-12) << c.label;
      EXPECT_NEAR(VMin, c.vMin, 1e-12) << c.label;
      EXPECT_NEAR(VMax, c.vMax, 1e-12) << c.label;
    }
    EXPECT_EQ(UResolution, c.uRes) << c.label;
    EXPECT_EQ(VResolution, c.vRes) << c.label;
    EXPECT_NEAR(AAA.Re, c.aaa.Re, 1e-12) << c.label;
    EXPECT_FALSE(PostComposing) << c.label << ": the standard state";
    EXPECT_TRUE(AnObjectExists);
    // The steps per unit differ by map: 130 for three of them, 150 for the contraction, 361 for
    // the square root and 100 for the rest.
    EXPECT_EQ(TResolution, c.id == ZInverse || c.id == ZSquarePlus2Z || c.id == Fractional_Linear ? 130
                           : c.id == Moebius_Contraction                                         ? 150
                           : c.id == SqrtMap                                                     ? 361
                                                                                                 : 100)
        << c.label;
    EXPECT_EQ(TheCurrentObjectHasAGoodATO, c.id != TanhMap && c.id != JacobiSnMap) << c.label;
  }
}

TEST_F(ConformalMapMenu, MorphEndsAndExtrasOfSomeItems) {
  // This item comes first because it turns the range morph on. The next choice can then be seen to
  // turn it off.
  Choose(ZSquarePlus2Z, "z --> aa z^ee + ee z");
  EXPECT_TRUE(WantsConformalRangeMorph);
  EXPECT_EQ(UMax0, 1.2);
  EXPECT_EQ(UMax1, 1.2);
  EXPECT_EQ(AA0_String.View(), "0");
  EXPECT_EQ(AA1_String.View(), "1.2");
  Choose(ZPlusOneOverZ, "z --> z + 1/z");
  EXPECT_FALSE(WantsConformalRangeMorph);
  EXPECT_EQ(UMinCar, -1.0);
  EXPECT_EQ(VMaxCar, 4.0);
  Choose(Moebius_Contraction, "z --> (z+cc)/(1+conj(cc)z)");
  EXPECT_EQ(UMax0, 0.8);
  EXPECT_EQ(MorphingStripLength, 24);
  EXPECT_NEAR(CCC.Re, -0.6, 1e-12);
  Choose(SqrtMap, "z --> sqrt(z)");
  EXPECT_EQ(Graphic_Scale, 70);
  // The smallest step is the width of one pixel in plane units, so it has to follow the scale of
  // 70.
  EXPECT_DOUBLE_EQ(MinStep, 1.0 / 70);
  Choose(NonConformal, "z --> conj(z) + aa z^2");
  EXPECT_EQ(OY, MyRound(0.7 * ScreenHeight));
  EXPECT_EQ(UMaxPol, 4.0);
}

TEST_F(ConformalMapMenu, EllipticItemsPrepareOnlyWhenComingFromAnotherMap) {
  Choose(ZInverse, "z --> 1/z");
  Choose(kCmdConformalMapsJE, "     JE");
  EXPECT_EQ(TheConformalMap, EllipticFcnMap);
  EXPECT_EQ(The_EllipticFcn, J_E);
  EXPECT_EQ(TResolution, 300) << "prepared";
  EXPECT_EQ(TheCurrentObjectName.View(), "Elliptic Function");
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Elliptic Function-JE");
  // Between elliptic items only the function and the title change.
  TResolution = 123;
  Choose(kCmdConformalMapsWP, "     WP");
  EXPECT_EQ(The_EllipticFcn, PE_G);
  EXPECT_EQ(TResolution, 123);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Elliptic Function-WP");
  // "Elliptic Function" keeps the function when already elliptic, resets it otherwise.
  Choose(EllipticFcnMap, "Elliptic Function");
  EXPECT_EQ(The_EllipticFcn, PE_G);
  EXPECT_EQ(TResolution, 300);
  // Leaving for another map is what makes the next choice count as a fresh entry, with J_D in
  // place of PE_G.
  Choose(ZInverse, "z --> 1/z");
  Choose(EllipticFcnMap, "Elliptic Function");
  EXPECT_EQ(The_EllipticFcn, J_D);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Elliptic Function-JD");
}

TEST_F(ConformalMapMenu, UserMapSetsItsDefaultsOnWhiteAndDrawsNothing) {
  Choose(ZInverse, "z --> 1/z");
  // Black is set so that both the change to white and the saving of the former colour can be
  // observed.
  TheBackground = BlackBackground;
  Choose(UserConformalMap, "User Defined Conformal Map...");
  EXPECT_EQ(TheConformalMap, UserConformalMap);
  EXPECT_FALSE(AnObjectExists);
  EXPECT_EQ(TheBackground, WhiteBackground);
  EXPECT_EQ(SavedBackground, BlackBackground);
  EXPECT_EQ(UserZString.View(), "((i*tan(i*z/2)+cc)/(1+conj(cc)*i*tan(i*z/2)))^aa");
  EXPECT_EQ(UMinCon, -2.0);
  // Chosen again, it keeps its settings.
  AA_String = "0.5";
  // Text and value are changed together, as evaluating the text would do. Defaults applied a
  // second time would overwrite the text.
  AAA = complex(0.5, 0.0);
  Choose(UserConformalMap, "User Defined Conformal Map...");
  EXPECT_EQ(AA_String.View(), "0.5");
}

TEST_F(ConformalMapMenu, CompositionItemsSetCodeAndSwitchAndRedrawOnlyAnExistingObject) {
  struct Case {
    int id;
    const char* label;
    bool on;
    std::int16_t code;
  };
  const Case cases[] = {
      {kCmdPrecomposeInversion, "\xE2\x80\xA2 Inversion", true, 5},
      {kCmdPrecomposeOneMinusZOverOnePlusZ, "\xE2\x80\xA2 (1 - z)/(1 + z)", true, 15},
      {kCmdPrecomposeSquareRoot, "\xE2\x80\xA2 SquareRoot", true, 10},
      {kCmdPrecomposeSquare, "\xE2\x80\xA2 Square", true, 12},
      {kCmdPrecomposeLog, "\xE2\x80\xA2 Log", true, 20},
      {kCmdPrecomposeExponential, "\xE2\x80\xA2 Exponential", true, 30},
      {kCmdPrecomposeIdentity, "\xE2\x80\xA2 Identity", false, 1},
  };
  Choose(ZInverse, "z --> 1/z");
  for (const Case& c : cases) {
    // Both flags are set against the expected outcome in each round, since the round before left
    // them as the checks want them. A film strip made for the former composition no longer fits
    // and must be dropped.
    FilmStripCreated = true;
    PreImageHasBeenDrawn = false;
    Choose(c.id, c.label);
    EXPECT_EQ(PreComposing, c.on) << c.label;
    EXPECT_EQ(ThePrecomposeMap, c.code) << c.label;
    EXPECT_FALSE(FilmStripCreated) << c.label;
    EXPECT_TRUE(PreImageHasBeenDrawn) << c.label << ": redrawn";
  }
  // Without an object only the switch, the code and the strip flag change.
  AnObjectExists = false;
  FilmStripCreated = true;
  PreImageHasBeenDrawn = false;
  Choose(kCmdPostcomposeLog, "Log \xE2\x80\xA2");
  EXPECT_TRUE(PostComposing);
  EXPECT_EQ(ThePostcomposeMap, LogComp);
  EXPECT_FALSE(FilmStripCreated);
  EXPECT_FALSE(PreImageHasBeenDrawn);
}

TEST_F(ConformalMapMenu, FailedGridAllocationChangesNothing) {
  Choose(ZInverse, "z --> 1/z");
  // The grids are released first. While they exist the item would not need memory, and the forced
  // failure would never be met.
  DisposeMemoryForConformalComplexGrids();
  const std::int16_t map = TheConformalMap;
  const double uMin = UMin;
  const std::int32_t uRes = UResolution;
  const Str255 aa = AA_String;
  // An argument of 0 makes the very next allocation fail, and -1 lifts the limit again before
  // anything else needs memory.
  MBFailAllocationsAfterForTesting(0);
  SetConformalMapDefaults(LogMap, Str255("z --> log(z)"));
  MBFailAllocationsAfterForTesting(-1);
  // The map, ranges, resolution, texts and title all keep the values of 1/z, which shows that
  // memory is secured before the first setting is written.
  EXPECT_EQ(TheConformalMap, map);
  EXPECT_EQ(UMin, uMin);
  EXPECT_EQ(UResolution, uRes);
  EXPECT_EQ(AA_String.View(), aa.View());
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "z --> 1/z");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Insufficient memory available to create conformal maps."}));
  Messages().clear();
}

TEST_F(ConformalMapMenu, RangesMoveBetweenTheStoresOnlyInThisCategory) {
  Choose(ZInverse, "z --> 1/z");
  // For 1/z the working ranges belong to the store whose names end in Con. The first call copies
  // them there and the second copies them back.
  UMin = 0.3, UMax = 3, VMin = -1, VMax = 1;
  ResetConformal_U_V_RangesDefaults();
  EXPECT_EQ(UMinCon, 0.3);
  EXPECT_EQ(VMaxCon, 1.0);
  // 7 and 9 stand in neither store, so the checks can tell a value that was copied from one that
  // was left.
  UMin0 = 7;
  UMin = 9;
  SetConformal_U_V_RangesDefaults(true);
  EXPECT_EQ(UMin, 0.3);
  EXPECT_EQ(UMin0, 7.0) << "morph ends kept";
  // With false the morph ends are loaded along with the working range, so the 7 gives way to 0.3.
  SetConformal_U_V_RangesDefaults(false);
  EXPECT_EQ(UMin0, 0.3);
  // In another category both calls must do nothing: the first would bring UMin back to 0.3, the
  // second would put 9 into the store.
  TheCategory = SurfaceCategory;
  UMin = 9;
  SetConformal_U_V_RangesDefaults(false);
  ResetConformal_U_V_RangesDefaults();
  EXPECT_EQ(UMin, 9.0);
  EXPECT_EQ(UMinCon, 0.3);
  TheCategory = ConformalMapCategory;
}

}  // namespace
