// The stereo wrapper: eye order, eye points, pixel offsets, pen modes and
// colours of each kind, recorded per call of the drawing procedure and through
// a recording port; and the two side-by-side pictures read back as pixels.
#include <gdk/gdk.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPortFixture.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "support/GuiFixture.h"

namespace {

using ::testing::ElementsAre;

// What the drawing procedure saw on one call.
struct EyeCall {
  std::int16_t eye;
  vector viewPoint;
  // OX is shifted for each eye and put back afterwards, so its value has to be copied while the
  // procedure runs.
  std::int16_t ox;
  std::int16_t projection;
};

// Builds the text the port's log is expected to hold for a colour, so whole entries can be
// compared: RGBColor{0, 0, 65535} gives "ForeColor 0 0 65535".
std::string Colour(const RGBColor& c) {
  return "ForeColor " + std::to_string(c.Red) + " " + std::to_string(c.Green) + " " + std::to_string(c.Blue);
}

class StereoTest : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    // Copied before anything below changes these globals. The values are matched to the fields of
    // Saved by position, so both lists must keep the same order; a swap between fields of like
    // type would compile unnoticed.
    saved_ = Saved{WantsColorView, SavedWantsColorView, TheBackground, SavedBackground, WantsAnaglyphIntoRoom,
                   TheCategory, DisplayStyle, SurfaceColorationOption};
    CreateMyColors();
    FocalLengthMultiplier = 1.0;
    EyeSeparationMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(DefaultFocalLength);
    LookTowardsOriginFrom(10, -10, 10);
    // With all the stereo kinds off, a test switches on just the kind it wants to see.
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    DottedStereoSuffices = false;
    TheBackground = WhiteBackground;
    TheCategory = SurfaceCategory;
    DisplayStyle = PatchStyle;
    TheEye = 0;
  }
  void TearDown() override {
    // This runs even when a failed ASSERT has ended the test early, so no stereo kind stays on for
    // the tests that follow.
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    // Leaving anaglyph viewing sets the colour view and the background: the
    // tests that run after these find them as they were.
    WantsColorView = saved_.colorView;
    SavedWantsColorView = saved_.savedColorView;
    TheBackground = saved_.background;
    SavedBackground = saved_.savedBackground;
    WantsAnaglyphIntoRoom = saved_.intoRoom;
    TheCategory = saved_.category;
    DisplayStyle = saved_.displayStyle;
    SurfaceColorationOption = saved_.coloration;
    RecordingPortTest::TearDown();
  }

  // Plain copies of the globals, with types taken by decltype so that they follow the globals'
  // declarations.
  struct Saved {
    decltype(WantsColorView) colorView;
    decltype(SavedWantsColorView) savedColorView;
    decltype(TheBackground) background;
    decltype(SavedBackground) savedBackground;
    decltype(WantsAnaglyphIntoRoom) intoRoom;
    decltype(TheCategory) category;
    decltype(DisplayStyle) displayStyle;
    decltype(SurfaceColorationOption) coloration;
  } saved_{};

  // Runs the wrapper around a procedure that copies the camera globals at the moment of the call.
  // It also writes "draw" into the port's own log, which places the drawing among the pen and
  // colour changes. The size of the result is the number of passes.
  std::vector<EyeCall> Draw() {
    std::vector<EyeCall> calls;
    UsingStereoWhenAppropriate([&] {
      calls.push_back(EyeCall{TheEye, ViewPoint, OX, TheProjection});
      port_.Log.push_back("draw");
    });
    return calls;
  }
};

TEST_F(StereoTest, WithoutStereoTheProcedureRunsOnceWithTheCameraUnchanged) {
  // Starting from Orthographic makes a switch to Perspective visible; the stereo tests below start
  // the same way and do expect the switch.
  TheProjection = Orthographic;
  const vector eye = ViewPoint;
  const auto calls = Draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].viewPoint, eye);
  EXPECT_EQ(calls[0].projection, Orthographic);
  EXPECT_EQ(TheProjection, Orthographic);
  EXPECT_THAT(port_.Log, ElementsAre("draw"));
}

TEST_F(StereoTest, EyePointsSitOnTheScreensXAxis) {
  // A multiplier other than 1 shows that it is applied: h comes to one whole EyeSeparation, and
  // the eyes stand two of them apart.
  EyeSeparationMultiplier = 2.0;
  SetLeftAndRightEyeViewPoints();
  const double h = 0.5 * EyeSeparation * 2.0;
  EXPECT_NEAR(Distance3D(RightEyeLocation, LeftEyeLocation), 2 * h, 1e-12);
  const vector d = VectorDiffFcn(RightEyeLocation, ViewPoint);
  // The right eye is h away from the view point, so a component of h along the unit x direction
  // leaves nothing for the other directions.
  EXPECT_NEAR(DotProd(d, ImagePlaneXDirection), h, 1e-12);
  // Right plus left minus twice the view point is zero when the view point is the midpoint of the
  // eyes.
  EXPECT_NEAR(Distance3D(VectorSumFcn(RightEyeLocation, LeftEyeLocation), ScalarTimesVector(2, ViewPoint)), 0.0,
              1e-12);
}

TEST_F(StereoTest, AnaglyphDrawsTheRightEyeFirstWithItsPenAndColour) {
  struct Case {
    const char* what;
    bool dotted;
    std::int16_t category, background, style;
    std::int32_t dotSize;
    std::int16_t mode;
    RGBColor right, left;
  };
  // The table below holds its colours by value, so they must be set before it is built.
  CreateMyColors();
  // The rows differ in what decides pen and colour. Dotted stereo takes patCopy even on black; the
  // bright pair is expected for surface patches on black at dot size 1, while wireframe, dot size
  // 2 or a space curve bring the dark pair.
  const Case cases[] = {
      {"white background", false, SurfaceCategory, WhiteBackground, PatchStyle, 1, adMin, MyLightRed, MyLightGreen},
      {"dotted", true, SurfaceCategory, BlackBackground, PatchStyle, 1, patCopy, MyDarkGreen, MyDarkRed},
      {"surface patches on black", false, SurfaceCategory, BlackBackground, PatchStyle, 1, addMax, MyGreen, MyRed},
      {"wireframe on black", false, SurfaceCategory, BlackBackground, WireframeStyle, 1, addMax, MyDarkGreen,
       MyDarkRed},
      {"thick dots on black", false, SurfaceCategory, BlackBackground, PatchStyle, 2, addMax, MyDarkGreen, MyDarkRed},
      {"space curve on custom", false, SpaceCurveCategory, CustomBackground, PatchStyle, 1, addMax, MyDarkGreen,
       MyDarkRed},
  };
  for (const Case& c : cases) {
    port_.ClearLog();
    WantsAnaglyphStereo = true;
    DottedStereoSuffices = c.dotted;
    TheCategory = c.category;
    TheBackground = c.background;
    DisplayStyle = c.style;
    DotSize = c.dotSize;
    // Set again in every round, because the previous drawing leaves Perspective behind and the
    // check on the projection would then pass without a switch.
    TheProjection = Orthographic;
    const vector mono = ViewPoint;
    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 2u) << c.what;
    EXPECT_EQ(calls[0].eye, TheRightEye) << c.what;
    EXPECT_EQ(calls[1].eye, TheLeftEye) << c.what;
    EXPECT_EQ(calls[0].viewPoint, RightEyeLocation) << c.what;
    EXPECT_EQ(calls[1].viewPoint, LeftEyeLocation) << c.what;
    EXPECT_EQ(calls[0].projection, Perspective) << c.what;
    EXPECT_EQ(TheProjection, Perspective) << c.what;  // and it stays so
    EXPECT_EQ(ViewPoint, mono) << c.what;
    EXPECT_EQ(TheEye, TheLeftEye) << c.what;
    // Pen mode and right colour, draw, left colour, draw, saved colours back, patCopy.
    ASSERT_GE(port_.Log.size(), 6u) << c.what;
    EXPECT_EQ(port_.Log[0], "PenMode " + std::to_string(c.mode)) << c.what;
    EXPECT_EQ(port_.Log[1], Colour(c.right)) << c.what;
    EXPECT_EQ(port_.Log[2], "draw") << c.what;
    EXPECT_EQ(port_.Log[3], Colour(c.left)) << c.what;
    EXPECT_EQ(port_.Log[4], "draw") << c.what;
    // The number of entries that put the colours back is left open, so the last pen mode is looked
    // up from the end of the log.
    EXPECT_EQ(port_.Log.back(), "PenMode 8") << c.what;
  }
  // TearDown neither clears nor restores this flag, so it is cleared here.
  DottedStereoSuffices = false;
}

TEST_F(StereoTest, SideBySideViewsShiftTheOriginPerEyeAndRestoreIt) {
  struct Case {
    bool crossEyed;
    std::int16_t rightOX, leftOX;
  };
  const Case cases[] = {
      {true, 310, 490},   // cross-eyed: the right eye's picture on the left
      {false, 490, 310},  // parallel: the right eye's picture on the right
  };
  for (const Case& c : cases) {
    WantsCrossEyedStereo = c.crossEyed;
    WantsParallelViewStereo = !c.crossEyed;
    // Both kinds get the same numbers, so the cases differ in direction alone: the shift is 100 -
    // 10 = 90, which takes an origin of 400 to 310 and 490.
    CrossEyedStereoTranslation = ParallelViewStereoTranslation = 100;
    CrossEyedStereoImageSeparationAdjustment = ParallelStereoImageSeparationAdjustment = 10;
    OX = 400;
    TheProjection = Orthographic;
    port_.ClearLog();
    const vector mono = ViewPoint;
    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].eye, TheRightEye);
    EXPECT_EQ(calls[0].ox, c.rightOX);
    EXPECT_EQ(calls[0].viewPoint, RightEyeLocation);
    EXPECT_EQ(calls[1].ox, c.leftOX);
    EXPECT_EQ(calls[1].viewPoint, LeftEyeLocation);
    EXPECT_EQ(calls[0].projection, Perspective);
    EXPECT_EQ(OX, 400);
    EXPECT_EQ(ViewPoint, mono);
    // The side-by-side modes leave pen and colours alone.
    EXPECT_THAT(port_.Log, ElementsAre("draw", "draw"));
  }
}

TEST_F(StereoTest, LeavingAnaglyphRestoresTheBackgroundAndTheUnderlayOnlyOnBlack) {
  WantsAnaglyphStereo = true;
  WantsAnaglyphIntoRoom = true;
  SavedBackground = BlackBackground;
  SavedWantsColorView = false;
  WantsColorView = false;
  TheBackground = WhiteBackground;
  SwitchOutOfAnaglyphViewingRS();
  EXPECT_FALSE(WantsAnaglyphStereo);
  EXPECT_FALSE(WantsAnaglyphIntoRoom);
  EXPECT_EQ(TheBackground, BlackBackground);
  EXPECT_FALSE(WantsColorView);
  // Colour viewing notes the background in the View menu's own memory, which
  // later tests read when they leave anaglyph: it is left white, as at start-up.
  SavedBackground = WhiteBackground;
  // The second call starts with anaglyph already off and still has to bring the saved colour view
  // back.
  SavedWantsColorView = true;
  SwitchOutOfAnaglyphViewingRS();
  EXPECT_TRUE(WantsColorView);
  XGPort = &port_;  // colour viewing makes the window the current port again

  int calls = 0;
  WantsAnaglyphStereo = true;
  TheBackground = WhiteBackground;
  port_.ClearLog();
  // On white the procedure must not run although the last argument is true; on black it must not
  // run when that argument is false. The third call meets both conditions and draws once per eye.
  PrepareBackgroundForAnaglyphLines([&] { ++calls; }, true);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(port_.Log.empty());
  TheBackground = BlackBackground;
  PrepareBackgroundForAnaglyphLines([&] { ++calls; }, false);
  EXPECT_EQ(calls, 0);
  PrepareBackgroundForAnaglyphLines([&] { port_.Log.push_back("draw " + std::to_string(TheEye)); }, true);
  const auto colours = Lines("ForeColor");
  ASSERT_GE(colours.size(), 2u);
  EXPECT_THAT(Lines("draw"), ElementsAre("draw 1", "draw 0"));
  EXPECT_EQ(Lines("PenMode").front(), "PenMode 39");
  EXPECT_EQ(Lines("PenMode").back(), "PenMode 8");
  WantsAnaglyphStereo = false;
}

// Draws through a real port into a pixmap, so the test sets up port, scale and camera itself.
class StereoPixels : public GuiTest {};

TEST_F(StereoPixels, CrossEyedPairShowsTwoDotsAtTheShiftedOrigins) {
  // A depth of -1 takes the depth of the root window. The contents of a new pixmap are undefined,
  // hence the white fill before anything is counted.
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), 400, 100, -1);
  xGraphPort port;
  port.SetupGraphPort(GDK_DRAWABLE(pixmap));
  xGraphPort* saved = XGPort;
  XGPort = &port;
  port.XSetForeColor(RGBColor{65535, 65535, 65535});
  // The sides are given as top, left, bottom, right, so this covers the full 400 by 100 pixels.
  port.XPaintRect(Rect{0, 0, 100, 400});
  port.XSetForeColor(RGBColor{0, 0, 0});
  // A pen of one pixel makes one dot one pixel, on which the count of 2 below rests.
  port.XSetPenSize(1, 1);
  // At 50 pixels per unit the point at height 0.2 lands 10 pixels above OY, in row 50 - 10 = 40.
  Graphic_Scale = 50;
  OX = 200;
  OY = 50;
  FocalLengthMultiplier = 1.0;
  EyeSeparationMultiplier = 0.0;  // both eyes at the view point: only the shift differs
  SetViewingParameters();
  NewFocalLength(10.0);
  LookTowardsOriginFrom(0, -10, 0);
  PreRenderingTranslationIsZero = true;
  WantsCrossEyedStereo = true;
  CrossEyedStereoTranslation = 100;
  CrossEyedStereoImageSeparationAdjustment = 10;
  UsingStereoWhenAppropriate([] { PlotPoint3D(vector{0, 0, 0.2}); });
  WantsCrossEyedStereo = false;
  // Drawing still pending in the port would be missing from the snapshot.
  port.XFlushPendingDrawing();
  const gui::Snapshot shot = gui::Grab(GDK_DRAWABLE(pixmap));
  EXPECT_EQ(shot.At(110, 40), gui::kBlack);  // 200 - 100 + 10
  EXPECT_EQ(shot.At(290, 40), gui::kBlack);  // 200 + 100 - 10
  // Counting over the whole pixmap also rules out a third dot at the unshifted origin.
  EXPECT_EQ(shot.CountDifferent(gui::kWhite, {0, 0, 400, 100}), 2);
  EXPECT_EQ(OX, 200);
  // The port is a local object, so the global must stop pointing to it before it is freed and goes
  // out of scope.
  XGPort = saved;
  port.Free();
  g_object_unref(pixmap);
  // Left at 0, both eyes would coincide in later stereo drawings.
  EyeSeparationMultiplier = 1.0;
}

}  // namespace
