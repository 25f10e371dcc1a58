// Colours of painted patches under the lights, sides and colouring options;
// the painter's far-to-near order and stored segments as pixels on screen.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/PaintedPatches.h"
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "render/SegmentStore.h"
#include "render/SurfaceGrid.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"

namespace {

// A camera at (0, 0, 10) looking down the z axis; a unit square patch about
// the origin in the plane z = 0, its corners given so that its built normal
// points away from the viewer.
class SurfColorTest : public testing::Test {
 protected:
  void SetUp() override {
    CreateMyColors();
    TheSurfaceKind = 0;
    InitializeLightSources();
    ViewPoint = vector{0, 0, 10};
    ViewDirection = vector{0, 0, -1};
    ImagePlaneXDirection = vector{1, 0, 0};
    ImagePlaneYDirection = vector{0, 1, 0};
    WantsAnaglyphStereo = false;
    WantsColorView = false;
    UseOrientation = false;
    TheOrientation = -1;
    NumberOfTiles = 1;
    TheSurfaceType = ArrayType;
    TheSurface = 1514;
    SurfaceColorationOption = Option1;
    TheBackground = 0;
  }
  void TearDown() override {
    WantsAnaglyphStereo = false;
    WantsColorView = false;
    SurfaceColorationOption = 0;
  }
  // Lights: light 0 grey 0.5 alone, no highlight.
  static void PlainLightZero() {
    SetLightSourceAmbient(0);
    Source0->SetSpectrum(0.5, 0.5, 0.5);
    SpecularRatio = 0;
  }
  RGBColor Colour(const RGBValue& own = RGBValue{1, 1, 1}) { return SurfColor(2, 3, P1, P2, P3, P4, own); }
  vector P1{-1, -1, 0}, P2{1, -1, 0}, P3{1, 1, 0}, P4{-1, 1, 0};
};

TEST_F(SurfColorTest, MonochromeGreyOfLightZero) {
  // Head-on: I0 = 1.12 is clipped to white.
  EXPECT_EQ(Colour(), (RGBColor{65535, 65535, 65535}));
  // Tilted by 60 degrees about the x axis: 0.82 * 0.5 and a negligible highlight.
  const double c = 0.5, s = std::sqrt(0.75);
  P1 = vector{-1, -c, -s};
  P2 = vector{1, -c, -s};
  P3 = vector{1, c, s};
  P4 = vector{-1, c, s};
  const RGBColor g = Colour();
  EXPECT_NEAR(g.Red, 0.41 * 65535, 2);
  EXPECT_EQ(g.Red, g.Green);
  EXPECT_EQ(g.Red, g.Blue);
}

TEST_F(SurfColorTest, BackSidesAreDarkerOrTakeTheBackColour) {
  PlainLightZero();
  WantsColorView = true;
  UseOrientation = true;
  TheOrientation = 1;  // this patch shows its front
  EXPECT_EQ(Colour().Red, 32768);
  EXPECT_EQ(TheSide, 1);
  TheOrientation = -1;  // and now its back: reflectance 0.675
  EXPECT_EQ(Colour().Red, RGBValueComponent2Integer(0.675 * 0.5));
  EXPECT_EQ(TheSide, 0);
  // The two-sided option takes the back colour at full reflectance.
  SurfaceColorationOption = TwoSidedOption;
  SurfaceBackHue = 0.0;
  SurfaceBackSaturation = 1.0;
  SurfaceBackBrightness = 0.5;  // pure red
  const RGBColor back = Colour();
  EXPECT_NEAR(back.Red, 0.5 * 65535, 2);
  EXPECT_LT(back.Green, 20);
  // Without orientation every patch is a front.
  UseOrientation = false;
  SurfaceColorationOption = Option1;
  Colour();
  EXPECT_EQ(TheSide, 1);
}

TEST_F(SurfColorTest, ColourViewMultipliesTheOwnColourByTheLightMix) {
  PlainLightZero();
  WantsColorView = true;
  const RGBColor c = Colour(RGBValue{1.0, 0.5, 0.0});
  EXPECT_EQ(c, (RGBColor{32768, RGBValueComponent2Integer(0.25), 0}));
  // White paint takes the lights' own colours: the red light alone shows red.
  SetLightSourceAmbient(0);
  Source1->SetSpectrum(1, 0, 0);
  Source0->SetSpectrum(0, 0, 0);
  const RGBColor r = Colour(RGBValue{1, 1, 1});
  EXPECT_GT(r.Red, 30000);
  EXPECT_EQ(r.Green, 0);
  EXPECT_EQ(r.Blue, 0);
}

TEST_F(SurfColorTest, AnaglyphShadesOfEachEye) {
  PlainLightZero();
  WantsAnaglyphStereo = true;
  TheBackground = BlackBackground;
  TheEye = TheLeftEye;
  EXPECT_EQ(Colour(), (RGBColor{65535, 0, 0}));  // m = min(I0, 1) = 1
  TheEye = TheRightEye;
  EXPECT_EQ(Colour(), (RGBColor{0, 65535, 0}));
  // On white the complement of the darkened eye colour.
  TheBackground = WhiteBackground;
  const double c = 0.5, s = std::sqrt(0.75);  // tilted: I0 = 0.5
  P1 = vector{-1, -c, -s};
  P2 = vector{1, -c, -s};
  P3 = vector{1, c, s};
  P4 = vector{-1, c, s};
  TheEye = TheLeftEye;
  const RGBColor left = Colour();
  EXPECT_NEAR(left.Red, 32768, 2);
  EXPECT_EQ(left.Green, 65535);
  EXPECT_EQ(left.Blue, 65535);
}

TEST_F(SurfColorTest, CurvatureOptionsIgnoreTheLights) {
  auto gauss = std::make_unique<CurvatureArray>();
  auto mean = std::make_unique<CurvatureArray>();
  auto willmore = std::make_unique<CurvatureArray>();
  GaussCurvatureArray = gauss.get();
  MeanCurvatureArray = mean.get();
  WillmoreDensityArray = willmore.get();
  CurvatureArraysAreCreated = true;
  (*GaussCurvatureArray)(2, 3) = 1.0;
  FF = 0.5;
  EE = 2;  // hue (1 - 0.5) / 2 = 0.25: the green side of yellow
  SurfaceColorationOption = GaussianCurvatureColorationOption;
  const RGBColor lit = Colour();
  SetLightSourceAmbient(0);
  Source0->SetSpectrum(0, 0, 0);
  EXPECT_EQ(Colour(), lit);  // no light at all changes nothing
  HSLColor hsl;
  XRGBToHSL(lit, hsl);
  EXPECT_NEAR(hsl.Hue, 16384, 2);
  GaussCurvatureArray = MeanCurvatureArray = WillmoreDensityArray = nullptr;
  CurvatureArraysAreCreated = false;
  FF = EE = 0;
}

TEST_F(SurfColorTest, TrianglesAreLitLikePatchesWithoutSidesOrOptions) {
  PlainLightZero();
  const vector A{-1, -1, 0}, B{1, -1, 0}, C{0, 1, 0};
  // Light 0 from the eye to the centre 0.33333 (A + B + C).
  vector E = VectorDiffFcn(ScalarTimesVector(0.33333, VectorSumFcn(VectorSumFcn(A, B), C)), ViewPoint);
  Normalize(E);
  const double d0 = E.Z < 0 ? -E.Z : E.Z;
  const auto channel = [](double x) { return RGBValueComponent2Integer(x); };
  // Monochrome: the grey of light 0's intensity.
  EXPECT_EQ(TriangleColor(A, B, C, RGBValue{1, 1, 1}).Red, channel(d0));
  // The other winding is lit the same: no back side, no darkening, no options.
  UseOrientation = true;
  SurfaceColorationOption = TwoSidedOption;
  TheSide = 7;
  EXPECT_EQ(TriangleColor(A, C, B, RGBValue{1, 1, 1}).Red, channel(d0));
  EXPECT_EQ(TheSide, 7);
  // Colour view: the own colour times the mix (light 0 at 0.5).
  WantsColorView = true;
  EXPECT_EQ(TriangleColor(A, B, C, RGBValue{1, 0, 0.5}), (RGBColor{channel(0.5 * d0), 0, channel(0.25 * d0)}));
  // Anaglyph: the eye's channel whatever the background.
  WantsAnaglyphStereo = true;
  TheBackground = WhiteBackground;
  TheEye = TheRightEye;
  EXPECT_EQ(TriangleColor(A, B, C, RGBValue{1, 1, 1}), (RGBColor{0, channel(d0), 0}));
}

// Pixel tests on the running program's graphics window.
class PainterPixels : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(SetMemoryForSurfaceArrays());
    TheSurfaceKind = 0;
    SetLightSourceDefaults();
    TheSurface = 1514;
    TheSurfaceType = ArrayType;
    TheOriginalSurfaceType = ArrayType;
    NumberOfTiles = 1;
    DisplayStyle = PatchStyle;
    WantsRefinedPhongShading = false;
    WantsColorView = false;
    WantsGridLines = false;
    WantsContourSegments = false;
    UseOrientation = false;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    VisibleAxes = false;
    BoxClippingIsWanted = false;
    DrawingMicrosecondDelay = 0;
    TheBackground = WhiteBackground;
    TheProjection = Orthographic;
    LookTowardsOriginFrom(0, 0, 20);
    SetScaling(1.0);
    UMin = VMin = 0;
    UMax = VMax = 1;
  }
  void TearDown() override { TheProjection = Perspective; }

  // The window pixel of a point of the plane z = 0.
  static gui::Colour PixelAt(double x, double y) {
    const Point2D c = ImagePlaneCoordOf(vector{x, y, 0});
    return gui::ColourAt(gui::GraphicsWindowDrawable(), R(c.X), XGraphicsWindow->poGOffsY + D(c.Y));
  }

  // A folded strip of two patches: one flat at z = -1, one slanted from
  // (2, y, -1) to (-1, y, 1); both cover x in [-1, 2] on screen.
  static void FoldedStrip(bool slantedFirst) {
    const double xs[3] = {-2, 2, -1}, zs[3] = {-1, -1, 1};
    for (int i = 1; i <= 3; ++i) {
      const int n = slantedFirst ? 4 - i : i;
      for (int j = 1; j <= 2; ++j) (*MySurface)(n, j) = vector{xs[i - 1], j == 1 ? -1.0 : 1.0, zs[i - 1]};
    }
  }
};

TEST_F(PainterPixels, NearerPatchesCoverFartherOnesWhateverTheirGridOrder) {
  for (bool slantedFirst : {false, true}) {
    SCOPED_TRACE(slantedFirst ? "slanted patch first in the grid" : "flat patch first in the grid");
    FoldedStrip(slantedFirst);
    DrawProjectedSurface(3, 2);
    gui::PumpEvents();
    const gui::Colour flat = PixelAt(-1.5, 0);   // flat patch alone: lit head-on, white
    const gui::Colour both = PixelAt(0.5, 0);    // both patches: the slanted one is nearer
    EXPECT_EQ(flat, gui::kWhite);
    EXPECT_NE(both, gui::kWhite);
    EXPECT_NE(both, PixelAt(3.0, 0));            // and it is not the background
    const unsigned grey = both & 0xFF;
    EXPECT_EQ(both, (grey << 16) | (grey << 8) | grey);
    EXPECT_GT(grey, 60u);
    EXPECT_LT(grey, 230u);
  }
}

// A flat square grid of 60 x 60 nodes, tilted away from the viewer so that
// it is lit grey.
void FlatGrid() {
  for (int i = 1; i <= 60; ++i)
    for (int j = 1; j <= 60; ++j) {
      const double x = (i - 30.5) / 20.0;
      (*MySurface)(i, j) = vector{x, (j - 30.5) / 20.0, x};
    }
}

TEST_F(PainterPixels, AnAbortLeavesThePartialPictureOffScreenAndTheShadingSwitchAsItWas) {
  FlatGrid();
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  gui::PumpEvents();
  WantsRefinedPhongShading = true;
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  event->key.window = GDK_WINDOW(g_object_ref(XGraphicsWindow->fxWindowRef->window));
  event->key.keyval = GDK_Escape;
  event->key.time = GDK_CURRENT_TIME;
  gdk_event_put(event);
  gdk_event_free(event);
  RereadPolledInput();
  DrawProjectedSurface(60, 60);
  EXPECT_TRUE(WantsRefinedPhongShading);
  EXPECT_EQ(PixelAt(0, 0), gui::kWhite);  // the composed picture never reached the screen
  while (GdkEvent* e = gdk_event_get()) gdk_event_free(e);
  RereadPolledInput();
  // Without the Escape press the same drawing completes and shows.
  DrawProjectedSurface(60, 60);
  gui::PumpEvents();
  EXPECT_TRUE(WantsRefinedPhongShading);
  EXPECT_NE(PixelAt(0, 0), gui::kWhite);
  EXPECT_EQ(PixelAt(2.2, 0), gui::kWhite);  // beside the square: background
}

TEST_F(PainterPixels, MonochromeTrianglesAreFramedInBlackEvenWithoutGridLines) {
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DotSize = 1;
  WantsGridLines = false;
  DrawPaintedTriangle(vector{-1, -1, -0.8}, vector{1, -1, -0.8}, vector{0, 1, 0.8});  // tilted: grey
  gui::PumpEvents();
  EXPECT_EQ(PixelAt(0, -1), gui::kBlack);   // on the lower edge
  const gui::Colour inside = PixelAt(0, -0.3);
  EXPECT_NE(inside, gui::kBlack);
  EXPECT_NE(inside, gui::kWhite);
  EXPECT_EQ(PixelAt(1.5, 0.5), gui::kWhite);
}

TEST_F(PainterPixels, WithTabHeldOnlyPatchesBesideTheCoarseGridArePainted) {
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ResolutionFactor = 4;
  const vector P1{-1, -1, -0.8}, P2{1, -1, -0.8}, P3{1, 1, 0.8}, P4{-1, 1, 0.8};  // tilted: grey
  struct Case {
    std::int16_t i, j;
    bool painted;
  };
  const Case cases[] = {{2, 2, false}, {3, 7, false}, {4, 2, true}, {5, 3, true}, {2, 5, true}, {6, 6, false}};
  for (const Case& c : cases) {
    ClearGraphicsScreen();
    DrawPaintedPatch(P1, P2, P3, P4, c.i, c.j, 40, 40, true);
    gui::PumpEvents();
    EXPECT_EQ(PixelAt(0, 0) != gui::kWhite, c.painted) << c.i << "," << c.j;
    // Without Tab every patch is painted.
    ClearGraphicsScreen();
    DrawPaintedPatch(P1, P2, P3, P4, c.i, c.j, 40, 40, false);
    gui::PumpEvents();
    EXPECT_NE(PixelAt(0, 0), gui::kWhite) << c.i << "," << c.j;
  }
}

TEST_F(PainterPixels, ThickSegmentsUseTheirOwnPenWidth) {
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  WantsThinDrawing = true;  // plain entries in the complement of the background: black on white
  ThickSegment3D seg;
  seg.InitialPoint = vector{-2, 0, 0};
  seg.FinalPoint = vector{2, 0, 0};
  seg.Thick = 5;
  DrawThickSegment3D(seg);
  gui::PumpEvents();
  const Point2D c = ImagePlaneCoordOf(vector{0, 0, 0});
  const int h = R(c.X), v = XGraphicsWindow->poGOffsY + D(c.Y);
  int black = 0;
  for (int dv = -6; dv <= 6; ++dv) black += gui::ColourAt(gui::GraphicsWindowDrawable(), h, v + dv) == gui::kBlack;
  EXPECT_EQ(black, 5);
  PenState pen;
  XGPort->XGetPenState(pen);
  EXPECT_EQ(pen.PnSize.H, 5);  // left at the segment's width
  WantsThinDrawing = false;
  XGPort->XSetPenSize(1, 1);
}

TEST_F(PainterPixels, StoredSegmentsAsRibbonOrCollaredLine) {
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DotSize = 1;
  WantsThinDrawing = false;
  const Segment3D collar{{-2, 0, 0}, {2, 0, 0}, true, 0};
  const Segment3D core{{-2, 0, 0}, {2, 0, 0}, false, 0};
  DrawSegment3D(collar);
  DrawSegment3D(core);
  gui::PumpEvents();
  const Point2D c = ImagePlaneCoordOf(vector{0, 0, 0});
  const int h = R(c.X), v = XGraphicsWindow->poGOffsY + D(c.Y);
  // The hollow ribbon: a white core inside a black band five pixels wide.
  int black = 0;
  for (int dv = -4; dv <= 4; ++dv) black += gui::ColourAt(gui::GraphicsWindowDrawable(), h, v + dv) == gui::kBlack;
  EXPECT_GE(black, 3);
  EXPECT_LE(black, 5);
  bool whiteInside = false;
  for (int dv = -1; dv <= 1; ++dv)
    whiteInside |= gui::ColourAt(gui::GraphicsWindowDrawable(), h, v + dv) == gui::kWhite;
  EXPECT_TRUE(whiteInside);
  // A segment with an end behind the clip plane is not drawn at all.
  ClearGraphicsScreen();
  TheProjection = Perspective;
  const Segment3D behind{{0, -1, 0}, {0, 1, 30}, true, 0};
  DrawSegment3D(behind);
  gui::PumpEvents();
  const gui::Snapshot s = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + 40,
                                    ScreenWidth, ScreenHeight - 40);
  EXPECT_EQ(s.CountDifferent(gui::kWhite, {0, 0, s.Width(), s.Height()}), 0);
  XGPort->XSetPenSize(1, 1);
}

}  // namespace
