// The moving decorations drawn in the program's window: Space Curves chosen
// through the real menu, the decoration run with delays 0, the pane and the
// update buffer read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsAnimation.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDecorations.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurveServices.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"

namespace {

constexpr int kStrip = 32;
constexpr double kPi = 3.1415926535898;

std::uint64_t gNow = 0;
std::uint64_t FastClock() { return gNow += 20000; }
// Film frames of a Morph checked for the osculating circle of their sample.
void (*gFrameCheck)(std::int16_t) = nullptr;
void CheckFilmFrame(std::int16_t i) {
  if (gFrameCheck != nullptr) gFrameCheck(i);
}

gui::Colour PixelColour(const RGBColor &c) {
  return (static_cast<gui::Colour>(c.Red >> 8) << 16) | (static_cast<gui::Colour>(c.Green >> 8) << 8) |
         static_cast<gui::Colour>(c.Blue >> 8);
}

class SpaceCurveDecorationPictures : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    // The runs' pauses pass on a virtual clock, which moves only while the
    // program sleeps.
    time_.emplace();
    WantsAnaglyphStereo = false;
    TheBackground = WhiteBackground;
    DrawingMicrosecondDelay = 0;
    WantsSlowMotionRendering = false;
    Choose(kCmdCategorySpaceCurves, "Space Curves");
    Choose(ConstantCurvature, "Constant Curvature");
    Messages().clear();
  }
  void TearDown() override {
    gui::DropQueuedInput();
    SetMicrosecondClockForTesting(nullptr);
    gFrameCheck = nullptr;
    TheSpaceCurveDeco = 0;
    WantsTubeDisplay = false;
    time_.reset();
    MenuChoiceTest::TearDown();
  }
  // 100 samples instead of the curve's 1000, as the t resolution setting
  // gives them: a run to the end draws a tenth of the frames. The curve is
  // made again for them when it is next drawn.
  static void UseFewerSamples() {
    TResolution = 100;
    MyCurveIsValid = false;
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
  static gui::Snapshot Buffer() {
    return gui::Grab(gui::UpdateBufferDrawable(), 0, kStrip, ScreenWidth, ScreenHeight - kStrip);
  }
  // Whether a pixel of colour c lies within r pixels of the image of p.
  static bool Has(const gui::Snapshot &s, const vector &p, gui::Colour c, int r = 2) {
    const Point2D q = ImagePlaneCoordOf(p);
    const int h = static_cast<int>(std::lround(OX + Graphic_Scale * q.X));
    const int v = static_cast<int>(std::lround(OY - Graphic_Scale * q.Y - kStrip));
    for (int j = v - r; j <= v + r; ++j)
      for (int i = h - r; i <= h + r; ++i)
        if (i >= 0 && j >= 0 && i < s.Width() && j < s.Height() && s.At(i, j) == c) return true;
    return false;
  }
  static long Count(const gui::Snapshot &s, gui::Colour c) {
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == c;
    return n;
  }
  // The far point of the osculating circle of sample K and the middle of
  // the evolute segment of sample K.
  static vector FarPoint(std::int32_t K) {
    vector P, T, N;
    const double kappa = OsculatingCircleAt(K, P, T, N);
    EXPECT_GT(kappa, 0);
    return VectorSumFcn(P, ScalarTimesVector(2 / kappa, N));
  }

 private:
  std::optional<gui::VirtualTime> time_;
};

TEST_F(SpaceCurveDecorationPictures, OsculatingCirclesAndEvoluteRunToTheEndAndSurviveAnExpose) {
  ASSERT_TRUE(MyCurveIsValid);
  const gui::Colour blue = PixelColour(MyBlue);
  EXPECT_EQ(Count(Pane(), blue), 0) << "the plain curve has no blue";
  UseFewerSamples();
  const std::int32_t n = TResolution;
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 0);
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  EXPECT_EQ(TheSpaceCurveDeco, 0) << "a curve from curvature and torsion drops its decoration";
  const gui::Snapshot finished = Pane();
  EXPECT_TRUE(Has(finished, FarPoint(n), blue)) << "the last osculating circle";
  EXPECT_FALSE(Has(finished, FarPoint(n / 2), blue, 0)) << "only the last circle stays";
  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, OX - 150, XGraphicsWindow->poGOffsY + OY - 150, 300, 300);
  EXPECT_EQ(CountDiffering(finished, Pane()), 0) << "an expose repaints the finished picture";
}

TEST_F(SpaceCurveDecorationPictures, EscapeStopsAfterTheFirstFrameAndAFilmFrameDrawsTheSame) {
  const gui::Colour blue = PixelColour(MyBlue);
  gui::QueueEscape();
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 0);
  gui::DropQueuedInput();
  EXPECT_EQ(CurrentDisplayedFrame, -2);
  const gui::Snapshot window = Pane(), buffer = Buffer();
  // The circle of sample 1 is on the window only; the buffer holds the curve
  // and the evolute so far.
  EXPECT_TRUE(Has(window, FarPoint(1), blue));
  EXPECT_FALSE(Has(buffer, FarPoint(1), blue, 0));
  EXPECT_GT(Count(buffer, gui::kBlack), 100) << "the curve";
  // The film-strip frame of sample 1 leaves the same update buffer.
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 1);
  EXPECT_EQ(CountDiffering(buffer, Buffer()), 0);
}

TEST_F(SpaceCurveDecorationPictures, TheActionItemRunsTheEvoluteAndEscapeStopsItAfterOneFrame) {
  const gui::Colour blue = PixelColour(MyBlue);
  UseFewerSamples();
  const std::int32_t n = TResolution;
  // Stopped by Escape: the update buffer holds what a film frame of sample 1
  // leaves (the curve and the first evolute segment); the window shows that
  // frame, with at most the circle of sample 1 over it.
  gui::QueueEscape();
  Choose(kCmdActionShowOsculatingCirclesEvolute, "Show Osculating Circles & Evolute");
  gui::DropQueuedInput();
  EXPECT_EQ(TheSpaceCurveDeco, 0);
  const gui::Snapshot window = Pane(), buffer = Buffer();
  EXPECT_TRUE(CountDiffering(window, buffer) == 0 || Has(window, FarPoint(1), blue));
  EXPECT_FALSE(Has(window, FarPoint(n), blue, 0)) << "the run stopped before the last sample";
  EXPECT_GT(Count(buffer, blue), 0) << "the first evolute segment";
  EXPECT_FALSE(Has(buffer, FarPoint(1), blue, 0));
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 1);
  EXPECT_EQ(CountDiffering(buffer, Buffer()), 0);
  // Run to the end: only the last circle stays, and an expose keeps it.
  Choose(kCmdActionShowOsculatingCirclesEvolute, "Show Osculating Circles & Evolute");
  const gui::Snapshot finished = Pane();
  EXPECT_TRUE(Has(finished, FarPoint(n), blue));
  EXPECT_FALSE(Has(finished, FarPoint(1), blue, 0));
  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, OX - 150, XGraphicsWindow->poGOffsY + OY - 150, 300, 300);
  EXPECT_EQ(CountDiffering(finished, Pane()), 0);
}

TEST_F(SpaceCurveDecorationPictures, TheCurvatureLabelIsOneRenderingWhateverFontsThePortsHad) {
  // The ports are left with different text settings by earlier drawing; the
  // finished run shows the label the same in the window and the update
  // buffer, and the same after either setting.
  const gui::PixelBox label{0, 14, 260, 38};
  const auto crop = [&](const gui::Snapshot& s) {
    std::vector<gui::Colour> px;
    for (int y = label.Top; y < label.Bottom; ++y)
      for (int x = label.Left; x < label.Right; ++x) px.push_back(s.At(x, y));
    return px;
  };
  struct Fonts {
    Str255 font;
    std::int16_t size;
    StyleByte face;
  };
  const Fonts settings[2][2] = {{{"Times", 24, bold}, {"Monaco", 9, normal}},
                                {{"Monaco", 9, normal}, {"Times", 18, italic}}};
  // The label is that of the finished run, whatever its number of samples.
  UseFewerSamples();
  std::vector<gui::Colour> first;
  for (const auto& s : settings) {
    XGraphicsWindow->XSetTextFontStr(s[0].font);
    XGraphicsWindow->XSetTextSize(s[0].size);
    XGraphicsWindow->XSetTextFace(s[0].face);
    for (xOffscreenPort* port : {OffscreenGW1, UpdateGW}) {
      port->XSetTextFontStr(s[1].font);
      port->XSetTextSize(s[1].size);
      port->XSetTextFace(s[1].face);
    }
    Choose(kCmdActionShowOsculatingCirclesEvolute, "Show Osculating Circles & Evolute");
    const gui::Snapshot window =
        gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
    const gui::Snapshot buffer = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
    const std::vector<gui::Colour> shown = crop(window);
    EXPECT_TRUE(shown == crop(buffer)) << "window and update buffer";
    // One line of 12-point text: its ink spans at most 16 rows.
    int inkRows = 0;
    long ink = 0;
    for (int y = label.Top; y < label.Bottom; ++y) {
      long row = 0;
      for (int x = label.Left; x < label.Right; ++x) row += window.At(x, y) != gui::kWhite;
      inkRows += row > 0;
      ink += row;
    }
    EXPECT_GT(ink, 60) << "the label is there";
    EXPECT_LE(inkRows, 16);
    if (first.empty())
      first = shown;
    else
      EXPECT_TRUE(first == shown) << "the same label after other text settings";
  }
}

// The finished run's last osculating circle and its label are part of the
// frame copied to the window, drawn in the buffers' colours. Drawn on the
// window once more they would take the window port's own foreground colour:
// set to a marker green here, no pixel of it may show when the run is over.
TEST_F(SpaceCurveDecorationPictures, TheLastCircleAndItsLabelAreDrawnOnceOnTheWindow) {
  UseFewerSamples();
  const gui::Colour marker = 0x00FF00;
  XGraphicsWindow->XSetForeColor(RGBColor{0, 65535, 0});
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 0);
  ASSERT_EQ(CurrentDisplayedFrame, -2) << "the run went to its end";
  const gui::Snapshot finished = Pane();
  EXPECT_EQ(Count(finished, marker), 0) << "the window's own colour on the finished picture";
  // The circle and the label are there, in the buffers' colours.
  EXPECT_TRUE(Has(finished, FarPoint(TResolution), PixelColour(MyBlue)));
  const gui::Snapshot top = gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, 260, 38);
  long labelInk = 0;
  for (int y = 14; y < 38; ++y)
    for (int x = 0; x < 260; ++x) labelInk += top.At(x, y) == gui::kBlack;
  EXPECT_GT(labelInk, 60) << "the black label";
  XGraphicsWindow->XSetForeColor(RGBColor{0, 0, 0});
}

// A film frame draws the evolute up to its sample in one go; its pixels are
// those of the segments drawn one by one, for thin and thick pens on both
// backgrounds.
TEST_F(SpaceCurveDecorationPictures, AFilmFramesEvoluteHasThePixelsOfItsSegmentsDrawnOneByOne) {
  UseFewerSamples();
  PrepareToDrawSpaceCurve();
  ASSERT_TRUE(MyCurveIsValid);
  ASSERT_TRUE(OffscreenGW1_Exists && OffscreenGW1 != nullptr);
  const std::int32_t savedDotSize = DotSize;
  const std::int16_t savedBackground = TheBackground;
  auto clearFirstWorld = [] {
    SetGWorldFirstOffscreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
  };
  // Where a frame of the evolute, which keeps its trace, draws.
  auto firstWorld = [] {
    XGPort->XFlushPendingDrawing();
    return gui::Grab(GDK_DRAWABLE(OffscreenGW1->foPixmap));
  };
  struct Case {
    std::int32_t dotSize;
    std::int16_t background;
  };
  for (const Case c : {Case{1, WhiteBackground}, Case{3, BlackBackground}}) {
    DotSize = c.dotSize;
    TheBackground = c.background;
    // A frame before the last, which would add the last osculating circle.
    const std::int32_t k = TResolution / 2;
    clearFirstWorld();
    for (std::int32_t K = 1; K <= k; ++K) DrawEvoluteSegmentAt(K);
    const gui::Snapshot oneByOne = firstWorld();
    clearFirstWorld();
    const gui::Snapshot cleared = firstWorld();
    ShowMovingSpaceCurveDecoration(EvoluteDeco, k);
    const gui::Snapshot frame = firstWorld();
    EXPECT_GT(CountDiffering(oneByOne, cleared), 100) << "dot size " << c.dotSize << ": the evolute is drawn";
    EXPECT_EQ(CountDiffering(frame, oneByOne), 0) << "dot size " << c.dotSize;
  }
  DotSize = savedDotSize;
  TheBackground = savedBackground;
  SetGWorldOnScreenWorld();
}

// Frame i of a Morph shows the osculating circle of sample k(i) of the
// curve of that frame.
std::int32_t gChecked = 0, gMissing = 0;
TEST_F(SpaceCurveDecorationPictures, AMorphRecordsTheDecorationTheActionItemSet) {
  Choose(Helix, "Helix");
  ASSERT_TRUE(MyCurveIsValid);
  Choose(kCmdActionShowOsculatingCirclesEvolute, "Show Osculating Circles & Evolute");
  ASSERT_EQ(TheSpaceCurveDeco, EvoluteDeco) << "the helix keeps its decoration";
  gChecked = gMissing = 0;
  gFrameCheck = [](std::int16_t i) {
    if (StopAnimationInProgressNow || StripLength <= 0) return;
    const auto k =
        std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(double(i) / StripLength * TResolution)));
    ++gChecked;
    if (!Has(Pane(), FarPoint(k), PixelColour(MyBlue))) ++gMissing;
  };
  SetMicrosecondClockForTesting(&FastClock);
  const auto frames = gui::RecordFilm([this] { Choose(kCmdAnimateMorph, "Morph"); }, &CheckFilmFrame);
  EXPECT_GT(frames.size(), 2u);
  EXPECT_GT(gChecked, 2);
  EXPECT_EQ(gMissing, 0) << "of " << gChecked << " frames";
}

TEST_F(SpaceCurveDecorationPictures, FilmFramesOfATracingCodeDrawTheTraceUpToTheirSample) {
  // Frames 1, 2, ..., 40 one after the other and frame 1 then 40 at once
  // leave the same evolute trace.
  const gui::Colour blue = PixelColour(MyBlue);
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 1);
  const long firstTrace = Count(Buffer(), blue);
  for (std::int32_t k = 2; k <= 40; ++k) ShowMovingSpaceCurveDecoration(EvoluteDeco, k);
  const gui::Snapshot stepwise = Buffer();
  // The blue evolute runs through the segments of samples 1 .. 40, and the
  // trace of 40 samples is longer than that of one; nothing of the evolute
  // after them is drawn yet.
  vector E1, E2;
  for (const std::int32_t k : {1, 20, 40}) {
    ASSERT_TRUE(EvoluteSegmentAt(k, E1, E2)) << k;
    EXPECT_TRUE(Has(stepwise, E2, blue)) << "the trace at sample " << k;
  }
  EXPECT_GT(Count(stepwise, blue), firstTrace + 20);
  for (const std::int32_t k : {TResolution / 2, TResolution - 1}) {
    ASSERT_TRUE(EvoluteSegmentAt(k, E1, E2)) << k;
    EXPECT_FALSE(Has(stepwise, E2, blue, 0)) << "the evolute at sample " << k;
  }
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 1);
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 40);
  EXPECT_EQ(CountDiffering(stepwise, Buffer()), 0);
  // A code without a trace shows its frame on the window only.
  ShowMovingSpaceCurveDecoration(EvoluteDeco, 1);
  const gui::Snapshot background = Buffer();
  ShowMovingSpaceCurveDecoration(ShowGeodesicDeco, 1);
  ShowMovingSpaceCurveDecoration(ShowGeodesicDeco, 30);
  const gui::Colour red = PixelColour(MyRed);
  EXPECT_GT(Count(Pane(), red), 0) << "the moving frame's tangent";
  EXPECT_EQ(Count(Buffer(), red), 0);
  EXPECT_GT(CountDiffering(background, Pane()), 0);
}

TEST_F(SpaceCurveDecorationPictures, RollingCircleFramesDrawTheSpokeToTheTracingPointAndTheAxis) {
  Choose(Spherical_Cycloid, "Spherical Cycloid");
  ASSERT_TRUE(MyCurveIsValid);
  WantsAnaglyphStereo = false;  // the curve's defaults ask for red-green glasses
  const std::int16_t style = DisplayStyle;
  DisplayStyle = 0;
  const gui::Colour red = PixelColour(MyRed), green = PixelColour(MyDarkGreen);
  ShowMovingSpaceCurveDecoration(RollingCirclesDeco, 1);
  for (const std::int32_t k : {TResolution / 5, TResolution / 2, 4 * TResolution / 5}) {
    ShowMovingSpaceCurveDecoration(RollingCirclesDeco, k);
    const RollingCircleGeometry c = RollingCircleAt(k);
    const gui::Snapshot pane = Pane();
    // The rolling circle: the small circle of radius beta about the pole,
    // turned by psi and reflected in the half-turn axis E.
    for (const std::int32_t i : {TResolution / 4, TResolution / 2, 3 * TResolution / 4})
      EXPECT_TRUE(
          Has(pane, ReflectionInAxis(c.E, GeographicCoordinates(c.beta, c.psi + 2 * kPi * i / TResolution)), red))
          << k << " " << i;
    // The dark green axis through the contact point and the centre.
    int onAxis = 0;
    for (const double f : {-1.2, -0.6, 0.6, 1.2}) onAxis += Has(pane, ScalarTimesVector(f, c.P1), green);
    EXPECT_GE(onAxis, 3) << k;
  }
  DisplayStyle = style;
}

TEST_F(SpaceCurveDecorationPictures, HodographFramesTraceTheVelocityOnTheAntiderivative) {
  Choose(Helix, "Helix");
  ASSERT_TRUE(MyCurveIsValid);
  WantsAnaglyphStereo = false;
  WantsTubeDisplay = false;  // the helix is shown as a tube by default
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
  CreateAntiderivativeOfCurve();
  const gui::Colour red = PixelColour(MyRed);
  const std::int32_t n = TResolution, k = n / 3;
  const auto tip = [](std::int32_t j) {
    return VectorSumFcn((*AntiderivativeCurve)[j], ScalarTimesVector(0.5, (*MySpaceCurve)[j]));
  };
  ShowMovingSpaceCurveDecoration(HodographDeco, 1);
  ShowMovingSpaceCurveDecoration(HodographDeco, k);
  // The red velocity vector stands at the antiderivative of sample k, on the
  // window only: the update buffer keeps the traced antiderivative, not the
  // vectors of earlier frames.
  EXPECT_TRUE(Has(Pane(), tip(k), red));
  EXPECT_FALSE(Has(Pane(), tip(1), red, 0));
  EXPECT_FALSE(Has(Buffer(), tip(k), red, 0));
}

TEST_F(SpaceCurveDecorationPictures, ARefusedOrAbortedRunLeavesGGAndDotSize) {
  GG = 1000;
  DotSize = 2;
  DD = 1.5;
  const gui::Snapshot before = Pane();
  ASSERT_GT(Count(before, gui::kBlack), 100) << "the curve a refused run leaves";
  struct Refusal {
    bool tube, developable, object;
  };
  for (const Refusal r : {Refusal{true, false, true}, Refusal{false, true, true}, Refusal{false, false, false}}) {
    WantsTubeDisplay = r.tube;
    WantsTangentDevelopableDisplay = r.developable;
    AnObjectExists = r.object;
    ShowMovingSpaceCurveDecoration(RollingCirclesDeco, 0);
    EXPECT_EQ(GG, 1000);
    EXPECT_EQ(DotSize, 2);
    EXPECT_EQ(CountDiffering(before, Pane()), 0);
  }
  WantsTubeDisplay = WantsTangentDevelopableDisplay = false;
  AnObjectExists = true;
  // The rolling circle runs until aborted; GG and DotSize come back.
  gui::QueueEscape();
  ShowMovingSpaceCurveDecoration(RollingCirclesDeco, 0);
  EXPECT_EQ(GG, 1000);
  EXPECT_EQ(DotSize, 2);
}

TEST_F(SpaceCurveDecorationPictures, ProjectionFramesDrawTheirPlaneAndCurvePiece) {
  const gui::Colour blue = PixelColour(MyBlue);
  TResolution = 200;
  MyCurveIsValid = false;
  PrepareToDrawSpaceCurve();
  FrameType = 20;
  ShowCurveProjections(0, 100);
  EXPECT_EQ(FrameType, 10) << "a single frame leaves the Frenet frame";
  // The piece of samples 86 .. 115 lies in the osculating plane of sample 100,
  // the curve itself is only dotted: its point of sample 115 projected is blue.
  const vector P = (*MySpaceCurve)[100], B = (*SecondNormalField)[100];
  const vector X = (*MySpaceCurve)[110];
  const vector D = VectorDiffFcn(X, P);
  EXPECT_TRUE(Has(Pane(), VectorDiffFcn(X, ScalarTimesVector(DotProd(D, B), B)), blue));
  ShowCurveProjections(7, 100);
  EXPECT_EQ(Count(Pane(), blue), 0) << "an unknown plane shows only the dotted curve";
  // Fewer than 32 samples: no frame, the plain curve comes back at once.
  FrameType = 20;
  TResolution = 20;
  MyCurveIsValid = false;
  ShowCurveProjections(0, 0);
  EXPECT_EQ(FrameType, 20);
  EXPECT_EQ(Count(Pane(), blue), 0);
  EXPECT_GT(Count(Pane(), gui::kBlack), 50);
  FrameType = 10;
}

// The frames a projection run draws. One sweep draws one frame per sample;
// at the first frame beyond gProjectionFrameBound the observer presses
// Escape, so that a run that sweeps again and again stops there and the test
// reports the extra frames.
std::vector<std::int32_t> gProjectionFrames;
std::size_t gProjectionFrameBound = 0;
void NoteProjectionFrame(std::int32_t k) {
  gProjectionFrames.push_back(k);
  if (gProjectionFrames.size() == gProjectionFrameBound + 1) gui::QueueEscape();
}

TEST_F(SpaceCurveDecorationPictures, AProjectionRunIsOneSweepThatDrawsEverySampleOnce) {
  Choose(Loxodrome, "Loxodrome");
  ASSERT_TRUE(MyCurveIsValid);
  const std::int32_t n = TResolution;
  ASSERT_GE(n, 32);
  const gui::Colour blue = PixelColour(MyBlue);
  // A clock that moves at every reading: a sweep's wait for the end of its
  // frame's pause ends at once, as it does on a real clock.
  SetMicrosecondClockForTesting(&FastClock);
  struct Case {
    std::int32_t id;
    const char* label;
  } cases[] = {{kCmdActionShowAllThreeProjections, "Show All Three Projections"},
               {kCmdActionShowProjectionOnNormalPlane, "Show Projection On Normal Plane"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The run gives a parallel frame back, though each frame draws with
    // Frenet's.
    FrameType = 20;
    gProjectionFrames.clear();
    gProjectionFrameBound = static_cast<std::size_t>(n);
    SetCurveProjectionFrameObserverForTesting(&NoteProjectionFrame);
    Choose(c.id, c.label);
    SetCurveProjectionFrameObserverForTesting(nullptr);
    gui::DropQueuedInput();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(gProjectionFrames.size(), static_cast<std::size_t>(n)) << "frames beyond one sweep";
    for (std::int32_t k = 1; k <= n; ++k) EXPECT_EQ(gProjectionFrames[k - 1], k);
    EXPECT_EQ(FrameType, 20);
    EXPECT_GT(Count(Pane(), blue), 0) << "the last sample's projection stays";
  }
  FrameType = 10;
}

TEST_F(SpaceCurveDecorationPictures, TheCircleRollsOnTheProjectedSphere) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(ProjectedSphere, "Projected Sphere");
  SphereChoice = 0;
  NumberOfTiles = 1;
  DotSize = 2;
  DoActionMenuUpdate2(1);
  const gui::Colour red = PixelColour(MyRed);
  const long before = Count(Pane(), red);
  Choose(kCmdActionAddSphericalCycloid, "Add Spherical Cycloid Construction");
  EXPECT_EQ(TheSpaceCurve, Spherical_Cycloid);
  EXPECT_EQ(DotSize, 2) << "the rolling run gives the pen back";
  // The last frame's spoke and rolling circle are red over the sphere.
  EXPECT_GT(Count(Pane(), red), before + 100);
}

}  // namespace
