// The user graph's approximation show, the Kepler orbit's inverse-square-law
// diagram, the plane curve shown as a graph and the cycloid generation, in
// the running program under the virtual X server: chosen through the Plane
// Curves menu, the user curve dialog and the Action and Animate menus, and
// checked on the window's pixels, its title and the state they leave.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/UserCurveButtons.h"
#include "dialogs/UserSurfaceButtons.h"
#include "files/Animation.h"
#include "math/Derivatives.h"
#include "math/FourierSeries.h"
#include "math/SmallNumerics.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/Conics.h"
#include "planecurves/CycloidGeneration.h"
#include "planecurves/InverseSquareLawDiagram.h"
#include "planecurves/PlaneCurveAsGraph.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/UserGraphApproximations.h"
#include "render/Camera.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/FilmRecording.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/VirtualTime.h"
#include "toolbox/ColorModel.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"
#include "PlaneCurveWindowFixture.h"

namespace {

std::uint64_t gNow = 0;
// 100 ms per reading: every pause ends at once.
std::uint64_t FastClock() { return gNow += 100000; }
// The polls' clock follows the fast one without moving it, so that a reading
// of the input ages as the program's time runs.
std::uint64_t PollClockFollowingTheFastOne() { return gNow; }

gui::Colour ToColour(const RGBColor& c) {
  return (static_cast<gui::Colour>(c.Red >> 8) << 16) | (static_cast<gui::Colour>(c.Green >> 8) << 8) |
         static_cast<gui::Colour>(c.Blue >> 8);
}
gui::Colour HSL(double h, double s, double l) {
  HSLColor hsl;
  hsl.Hue = Intensity2SmallFract(h);
  hsl.Saturation = Intensity2SmallFract(s);
  hsl.Lightness = Intensity2SmallFract(l);
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  return ToColour(rgb);
}

long Count(const gui::Snapshot& s, gui::Colour c, gui::PixelBox box = {0, 0, 100000, 100000}) {
  long n = 0;
  for (int y = std::max(box.Top, 0); y < std::min(box.Bottom, s.Height()); ++y)
    for (int x = std::max(box.Left, 0); x < std::min(box.Right, s.Width()); ++x) n += s.At(x, y) == c;
  return n;
}

bool Near(const gui::Snapshot& s, int h, int v, int r, gui::Colour c) {
  return Count(s, c, {h - r, v - r, h + r + 1, v + r + 1}) > 0;
}

int H(double x) { return static_cast<int>(std::lround(Graphic_Scale * x + OX)); }
int V(double y) { return static_cast<int>(std::lround(OY - Graphic_Scale * y)); }

std::string Title() { return XGraphicsWindow->GetTitle().ToStdString(); }

// ---- What the shows report ----

struct Picture {
  ApproximationPicture kind;
  double value;
  std::string title;
};
std::vector<Picture> gPictures;
std::function<void(const Picture&)> gPictureHook;
void ObservePicture(ApproximationPicture kind, double value) {
  gPictures.push_back(Picture{kind, value, Title()});
  if (gPictureHook) gPictureHook(gPictures.back());
}
std::vector<double> Values(ApproximationPicture kind) {
  std::vector<double> v;
  for (const Picture& p : gPictures)
    if (p.kind == kind) v.push_back(p.value);
  return v;
}
std::vector<double> Orders(int from, int to) {
  std::vector<double> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<std::int32_t> gFrames, gResolutions;
std::function<void(std::int32_t)> gFrameHook;
void ObserveFrame(std::int32_t k) {
  gFrames.push_back(k);
  gResolutions.push_back(TResolution);
  if (gFrameHook) gFrameHook(k);
}

std::vector<std::pair<std::int32_t, std::uint32_t>> gCycloidFrames;
void ObserveCycloid(std::int32_t i, std::uint32_t tick) { gCycloidFrames.emplace_back(i, tick); }

// Mouse button 1 reads as down for the next that many readings of the
// modifiers (one abort poll reads them more than once): an abort by the
// button, which WaitWhileButtonStillDown then sees released.
int gButtonReads = 0;
std::uint32_t ScriptedModifiers() {
  if (gButtonReads > 0) {
    --gButtonReads;
    return kMBButtonModifier;
  }
  return 0;
}

void QueueKey(unsigned keyval) {
  SendKeyPressForTesting(gui::GraphicsWindowDrawable(), keyval, 0);
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
}

class CurveShows : public PlaneCurveWindowTest {
 protected:
  void ResetRecords() override {
    gPictures.clear();
    gFrames.clear();
    gResolutions.clear();
    gCycloidFrames.clear();
    gPictureHook = nullptr;
    gFrameHook = nullptr;
    TheSpaceCurve = 0;
    MorphingSelector = 0;
  }
  void TearDown() override {
    SetApproximationObserverForTesting(nullptr);
    SetInverseSquareLawFrameObserverForTesting(nullptr);
    SetGraphViewFrameObserverForTesting(nullptr);
    SetRollingCircleFrameObserverForTesting(nullptr);
    gButtonReads = 0;
    gPictureHook = nullptr;
    gFrameHook = nullptr;
    SetPollClockForTesting(nullptr);
    if (!IsSkipped()) {
      if (TheUserCurveCancelButton != nullptr) Click(TheUserCurveCancelButton);
      TheSpaceCurve = 0;
      TheBackground = WhiteBackground;
      WantsAnimationAsMovie = false;
      WantsAnaglyphStereo = false;
    }
    PlaneCurveWindowTest::TearDown();
  }
  static void UseFastClock() {
    gNow = MBMicroseconds();
    SetMicrosecondClockForTesting(&FastClock);
    SetPollClockForTesting(&PollClockFollowingTheFastOne);
  }
  static void Click(xControlDecoration* control) {
    ASSERT_NE(control, nullptr);
    gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
    gui::PumpEvents();
  }
  static void Type(xStringInput* field, const char* text) {
    ASSERT_NE(field, nullptr);
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), text, -1);
    gui::PumpEvents();
  }
  // "User(Graph)..." with the formula typed into the real dialog; Create
  // draws it (and runs the show), OK only stores it.
  static void EnterGraph(const char* formula, bool create) {
    Choose(2546, "User(Graph)...");
    Type(YUser, formula);
    if (create) {
      Click(TheUserCurveCreateButton);
    } else {
      Click(TheUserCurveOKButton);
    }
    ASSERT_EQ(UserPlaneCurveType, GraphUserPlaneCurveType);
  }
  // The stored graph drawn plainly on the window.
  static void DrawPlainGraph() {
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    JustDrawMyPlaneCurve();
  }
  static void ChooseStopped(int id, const char* label) {
    gui::QueueEscape();
    Choose(id, label);
    gui::DropQueuedInput();
    StopPlaneCurveAnimation = false;
  }
  static gui::Snapshot Pane() { return WindowPane(); }
};

// ---- The user graph's approximations ----

// The whole show through the real dialog: the title passes through the three
// stage titles and comes back; 99 Taylor fans at XMin + i (XMax - XMin)/100,
// interpolation orders 5 .. 50, Fourier sums 1 .. 50 (gg 256); the window ends
// with the plain graph, as in the update buffer.
TEST_F(CurveShows, UserGraphShowRunsItsThreeStagesAndEndsWithThePlainGraph) {
  UseFastClock();
  EnterGraph("t*t/4", false);
  const std::string before = Title();
  SetApproximationObserverForTesting(&ObservePicture);
  gui::Snapshot interpolationFive;
  gPictureHook = [&](const Picture& p) {
    // Order 5's picture is on the window when order 6 begins.
    if (p.kind == ApproximationPicture::InterpolatingPolynomial && p.value == 6) interpolationFive = Pane();
  };
  Choose(2546, "User(Graph)...");
  Click(TheUserCurveCreateButton);
  SetApproximationObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();

  std::vector<double> fans, expected;
  for (int i = 1; i <= 99; ++i) expected.push_back(-3 + i * 0.06);
  fans = Values(ApproximationPicture::TaylorFan);
  ASSERT_EQ(fans.size(), expected.size());
  for (std::size_t i = 0; i < fans.size(); ++i) EXPECT_NEAR(fans[i], expected[i], 1e-12) << i;
  EXPECT_EQ(Values(ApproximationPicture::InterpolatingPolynomial), Orders(5, 50));
  EXPECT_EQ(Values(ApproximationPicture::FourierPartialSum), Orders(1, 50));
  // Orders 1 .. 6 (cc 1, dd 6) at every fan.
  EXPECT_EQ(Values(ApproximationPicture::TaylorPolynomial).size(), 99u * 6);
  for (const Picture& p : gPictures) {
    const char* title = p.kind == ApproximationPicture::InterpolatingPolynomial ? kInterpolationStageTitle
                        : p.kind == ApproximationPicture::FourierPartialSum    ? kFourierStageTitle
                                                                                : kTaylorStageTitle;
    EXPECT_EQ(p.title, title);
  }
  EXPECT_EQ(Title(), before);
  EXPECT_EQ(GG, 256.0);

  // The interpolating polynomial of the parabola is the parabola itself,
  // drawn in cyan up to 0.9 XMax and not beyond.
  const gui::Colour cyan = HSL(0.5, 1, 0.45);
  EXPECT_TRUE(Near(interpolationFive, H(2.0), V(1.0), 2, cyan));
  EXPECT_FALSE(Near(interpolationFive, H(2.9), V(2.9 * 2.9 / 4), 3, cyan));

  // The end: the plain graph on the window and in the update buffer.
  const gui::Snapshot end = Pane();
  EXPECT_EQ(Count(end, cyan), 0);
  EXPECT_EQ(CountDiffering(end, BufferPane()), 0);
  EXPECT_NE(Count(end, gui::kBlack, {H(1.9), V(1.0) - 3, H(2.1), V(1.0) + 3}), 0);
}

// An abort ends only the stage it comes in: Escape in the Taylor stage, and
// the button held in the interpolation stage (the show waits for its
// release), each end their stage after the current picture; the next stage
// begins under its own title, the interpolation with order 5.
TEST_F(CurveShows, AnAbortEndsOnlyTheCurrentStage) {
  UseFastClock();
  EnterGraph("t*t/4", false);
  const std::string before = Title();
  SetModifierSourceForTesting(&ScriptedModifiers);
  SetApproximationObserverForTesting(&ObservePicture);
  gPictureHook = [](const Picture& p) {
    if (p.kind == ApproximationPicture::TaylorFan && gPictures.size() == 1) gui::QueueEscape();
    if (p.kind == ApproximationPicture::InterpolatingPolynomial && p.value == 5) gui::DropQueuedInput();
    if (p.kind == ApproximationPicture::InterpolatingPolynomial && p.value == 9) gButtonReads = 4;
  };
  Choose(2546, "User(Graph)...");
  Click(TheUserCurveCreateButton);
  SetApproximationObserverForTesting(nullptr);
  EXPECT_EQ(Values(ApproximationPicture::TaylorFan).size(), 1u);
  EXPECT_EQ(Values(ApproximationPicture::InterpolatingPolynomial), Orders(5, 9));
  EXPECT_EQ(Values(ApproximationPicture::FourierPartialSum), Orders(1, std::min(50, static_cast<int>(GG))));
  for (const Picture& p : gPictures) {
    if (p.kind == ApproximationPicture::InterpolatingPolynomial) {
      EXPECT_EQ(p.title, kInterpolationStageTitle);
    }
  }
  EXPECT_EQ(Title(), before);
}

// gg is rounded, raised to 4 and written back; the Fourier stage shows the
// sums of orders 1 .. min(50, gg).
TEST_F(CurveShows, FourierOrdersFollowTheRoundedGg) {
  UseFastClock();
  EnterGraph("t*t/4", false);
  SetModifierSourceForTesting(&ScriptedModifiers);
  struct Case {
    double gg, stored;
    int sums;
  };
  const Case cases[] = {{2, 4, 4}, {2.6, 4, 4}, {7.4, 7, 7}, {60, 60, 50}, {5000, 5000, 50}};
  SetApproximationObserverForTesting(&ObservePicture);
  // Only the first picture of the Taylor and interpolation stages.
  gPictureHook = [](const Picture& p) {
    if (p.kind == ApproximationPicture::TaylorFan || p.kind == ApproximationPicture::InterpolatingPolynomial)
      gButtonReads = 4;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gg);
    gPictures.clear();
    GG = c.gg;
    DrawPlainGraph();
    PostProcessUserGraphPlaneCurve();
    EXPECT_EQ(GG, c.stored);
    EXPECT_EQ(Values(ApproximationPicture::TaylorFan).size(), 1u);
    EXPECT_EQ(Values(ApproximationPicture::InterpolatingPolynomial), Orders(5, 5));
    EXPECT_EQ(Values(ApproximationPicture::FourierPartialSum), Orders(1, c.sums));
  }
  // Orders the samples do not reach add nothing: with gg 4 (orders 1, 2)
  // the sums of orders 2 and 4 agree, also after a run with more orders.
  GG = 4;
  DrawPlainGraph();
  PostProcessUserGraphPlaneCurve();
  for (double x : {-2.0, 0.3, 1.7})
    EXPECT_EQ(MyFourierSeriesPartialSum(x, 4, TMin, TMax), MyFourierSeriesPartialSum(x, 2, TMin, TMax)) << x;
  EXPECT_NE(MyFourierSeriesPartialSum(0.3, 2, TMin, TMax), MyFourierSeriesPartialSum(0.3, 1, TMin, TMax));
}

// The Taylor orders: cc and dd are rounded, bounded by 1 and 8 and written
// back; the fan of order 1 of t^2/4 at 1 is the tangent y = 1/4 + (x - 1)/2,
// drawn over a fifth of the x range about the point.
TEST_F(CurveShows, TaylorOrdersAndTheTangentFan) {
  EnterGraph("t*t/4", false);
  SetApproximationObserverForTesting(&ObservePicture);
  struct Case {
    double cc, dd, ccAfter, ddAfter;
    std::vector<double> orders;
  };
  const std::vector<Case> cases = {
      {0.4, 12, 1, 8, Orders(1, 8)},
      {2.6, 3.4, 3, 3, {3}},
      {5, 2, 5, 2, {}},
      {-3, 0.4, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cc);
    gPictures.clear();
    CC = c.cc;
    DD = c.dd;
    DrawPlainGraph();
    ShowUserGraphTaylorSeriesAt(1);
    EXPECT_EQ(CC, c.ccAfter);
    EXPECT_EQ(DD, c.ddAfter);
    EXPECT_EQ(Values(ApproximationPicture::TaylorPolynomial), c.orders);
  }
  // The coefficients of the parabola about 1.
  EXPECT_NEAR(UserGraphTaylorSeries[0], 0.25, 1e-6);
  EXPECT_NEAR(UserGraphTaylorSeries[1], 0.5, 1e-5);
  EXPECT_NEAR(UserGraphTaylorSeries[2], 0.25, 1e-3);
  EXPECT_NEAR(UserGraphTaylorSeries[3], 0, 1e-2);

  CC = 1;
  DD = 1;
  DrawPlainGraph();
  ShowUserGraphTaylorSeriesAt(1);
  const gui::Snapshot pane = Pane();
  const gui::Colour orderOne = HSL(1.0 / 6, 1, 0.45);
  for (double x : {0.5, 1.3, 1.55}) EXPECT_TRUE(Near(pane, H(x), V(0.25 + (x - 1) / 2), 2, orderOne)) << x;
  // Beyond 1 +- 0.6 there is none; the label 1 sits at (0, -0.24).
  EXPECT_FALSE(Near(pane, H(1.8), V(0.65), 3, orderOne));
  EXPECT_FALSE(Near(pane, H(0.2), V(-0.15), 3, orderOne));
  EXPECT_GT(Count(pane, orderOne, {H(0), V(-0.24) - 14, H(0) + 12, V(-0.24) + 2}), 0);
}

// A held digit 3 shows only the cubic polynomial, labelled 3 at (0, -0.48).
TEST_F(CurveShows, AHeldDigitShowsOnlyThatOrder) {
  EnterGraph("t*t/4", false);
  SetApproximationObserverForTesting(&ObservePicture);
  CC = 1;
  DD = 6;
  DrawPlainGraph();
  QueueKey(0x033);  // the digit 3
  ShowUserGraphTaylorSeriesAt(1);
  gui::DropQueuedInput();
  EXPECT_EQ(Values(ApproximationPicture::TaylorPolynomial), (std::vector<double>{3}));
  const gui::Snapshot pane = Pane();
  const gui::Colour three = HSL(0.5, 1, 0.45);
  EXPECT_GT(Count(pane, three, {H(0), V(-0.48) - 14, H(0) + 12, V(-0.48) + 2}), 0);
  // No other order's colour and no other label row.
  EXPECT_EQ(Count(pane, HSL(1.0 / 6, 1, 0.45)), 0);
  EXPECT_EQ(Count(pane, three, {H(0), V(-0.24) - 14, H(0) + 12, V(-0.24) + 2}), 0);
}

// The interpolating polynomial is drawn from 0.9 XMin to 0.9 XMax only.
TEST_F(CurveShows, InterpolatingPolynomialCoversTheNodeRange) {
  EnterGraph("sin(t)", false);
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  ShowUserGraphInterpolationPolyOfOrder(12);
  EXPECT_EQ(NumInterpNodes, 12);
  EXPECT_EQ(MinNodeX, 0.9 * XMin);
  EXPECT_EQ(MaxNodeX, 0.9 * XMax);
  const gui::Snapshot pane = Pane();
  const gui::Colour cyan = HSL(0.5, 1, 0.45);
  int left = 100000, right = -1;
  for (int y = 0; y < pane.Height(); ++y)
    for (int x = 0; x < pane.Width(); ++x)
      if (pane.At(x, y) == cyan) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_NEAR(left, H(0.9 * XMin), 2);
  EXPECT_NEAR(right, H(0.9 * XMax), 2);
  // Order 12 through sin: close to it inside the range.
  for (double x : {-2.0, 0.5, 2.5}) EXPECT_TRUE(Near(pane, H(x), V(std::sin(x)), 2, cyan)) << x;
}

// A formula without finite values gives a show that ends, with the old title
// and gg rounded.
TEST_F(CurveShows, AGraphWithoutFiniteValuesStillEnds) {
  UseFastClock();
  EnterGraph("sqrt(-1-t*t)", false);
  const std::string before = Title();
  GG = 9.6;
  SetApproximationObserverForTesting(&ObservePicture);
  DrawPlainGraph();
  PostProcessUserGraphPlaneCurve();
  EXPECT_EQ(Values(ApproximationPicture::FourierPartialSum), Orders(1, 10));
  EXPECT_EQ(Values(ApproximationPicture::InterpolatingPolynomial), Orders(5, 50));
  EXPECT_EQ(GG, 10.0);
  EXPECT_EQ(Title(), before);
}

// ---- The inverse-square-law diagram ----

// "Show Derivation of Inverse Square Law" on "Kepler Orbits": the first frame
// is the planet at 3 TResolution div 5, the motion runs on from there, and
// Escape ends on the first frame's picture with the diagram's state left.
TEST_F(CurveShows, InverseSquareLawDiagramThroughTheActionMenu) {
  UseFastClock();
  ChooseStopped(KeplerOrbit, "Kepler Orbits");
  TheBackground = WhiteBackground;
  const std::int32_t m = 3 * TResolution / 5;
  SetInverseSquareLawFrameObserverForTesting(&ObserveFrame);
  gui::Snapshot first, fourth;
  gFrameHook = [&](std::int32_t) {
    // The second frame, at the same point as the first: from then on the
    // labels keep the explanation's font.
    if (gFrames.size() == 2) first = Pane();
    if (gFrames.size() == 4) {
      fourth = Pane();
      gui::QueueEscape();
    }
  };
  Choose(kCmdActionShowDerivationOfInverseSquareLaw, "Show Derivation of Inverse Square Law");
  SetInverseSquareLawFrameObserverForTesting(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(gFrames, (std::vector<std::int32_t>{m, m, m + 1, m + 2, m}));
  EXPECT_GT(CountDiffering(first, fourth), 100);
  const gui::Snapshot last = Pane();
  EXPECT_EQ(CountDiffering(first, last), 0);
  EXPECT_EQ(CountDiffering(last, BufferPane()), 0);
  EXPECT_EQ(AA, 2.0);
  EXPECT_EQ(BB, 1.5);
  EXPECT_EQ(EE, 0.79);
  EXPECT_EQ(DD, 2.0);
  EXPECT_FALSE(VisibleAxes);
  EXPECT_EQ(ThePlaneCurve, KeplerOrbit);
  EXPECT_FALSE(FastAbortWanted);
  EXPECT_TRUE(StopPlaneCurveAnimation);
  EXPECT_NEAR(FirstFocus.X, std::sqrt(1.75), 1e-12);
  EXPECT_NEAR(SecondFocus.X, -std::sqrt(1.75), 1e-12);

  // On white the diagram and its texts are black: none of its colours shows,
  // while the explanation's columns are inked.
  for (const RGBColor* c : {&MyMagenta, &MyLightBlue, &MyGreen, &MyDarkGreen, &MyLightYellow})
    EXPECT_EQ(Count(last, ToColour(*c)), 0) << ToColour(*c);
  EXPECT_GT(Count(last, gui::kBlack, {12, 0, 250, 120}), 100);
  EXPECT_GT(Count(last, gui::kBlack, {ScreenWidth - 300, 0, ScreenWidth, 200}), 100);
  // The big circle of radius 4 about C passes (C.x - 4, 0) and (C.x, 4).
  EXPECT_TRUE(Near(last, H(SecondFocus.X), V(4), 2, gui::kBlack));
}

// One frame for Ch > 0 without polling, the frame of point 1 for a negative
// Ch; on black the texts show in their colours; a resolution above the curve
// arrays is held at their size for the drawing only.
TEST_F(CurveShows, SingleDiagramFramesAndTheirColours) {
  UseFastClock();
  ChooseStopped(KeplerOrbit, "Kepler Orbits");
  TheBackground = WhiteBackground;
  SetInverseSquareLawFrameObserverForTesting(&ObserveFrame);
  gui::QueueEscape();
  ShowOneOverRDiagram(17);
  ShowOneOverRDiagram(-4);
  EXPECT_EQ(gFrames, (std::vector<std::int32_t>{17, 1}));
  EXPECT_TRUE(EscapeIsPressed());  // never polled away
  gui::DropQueuedInput();

  TheBackground = BlackBackground;
  gFrames.clear();
  ShowOneOverRDiagram(40);
  const gui::Snapshot black = Pane();
  EXPECT_GT(Count(black, ToColour(MyLightYellow), {ScreenWidth - 300, 0, ScreenWidth, 200}), 100);
  EXPECT_GT(Count(black, ToColour(MyMagenta)), 50);
  TheBackground = WhiteBackground;

  TResolution = 5000;
  gFrames.clear();
  ShowOneOverRDiagram(4000);
  EXPECT_EQ(gFrames, (std::vector<std::int32_t>{3072}));
  EXPECT_EQ(TResolution, 5000);
  TResolution = 200;
}

// "Kepler Orbits" recorded as a movie: each film frame is one diagram frame.
TEST_F(CurveShows, KeplerOrbitMovieFramesAreDiagramFrames) {
  UseFastClock();
  ChooseStopped(KeplerOrbit, "Kepler Orbits");
  MorphingStripLength = 4;
  WantsAnimationAsMovie = true;
  SetInverseSquareLawFrameObserverForTesting(&ObserveFrame);
  const auto film = gui::RecordFilm([&] { Choose(kCmdAnimateMorph, "Morph"); });
  SetInverseSquareLawFrameObserverForTesting(nullptr);
  WantsAnimationAsMovie = false;
  ASSERT_FALSE(film.empty());
  EXPECT_EQ(gFrames.size(), film.size());
  std::vector<std::int32_t> distinct = gFrames;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(distinct.size(), gFrames.size());
  EXPECT_EQ(ThePlaneCurve, KeplerOrbit);
}

// ---- The plane curve shown as a graph ----

// "Show Planar Curve as Graph" on "Archimedean Spiral": the animation traces
// samples 2 .. TResolution and the view shows the magenta graph and its
// explanation; chosen again, the plain curve is back pixel for pixel.
TEST_F(CurveShows, GraphViewThroughTheActionMenuAndBack) {
  UseFastClock();
  ChooseStopped(ArchimedeanSpiral, "Archimedean Spiral");
  ASSERT_TRUE(VisibleAxes);
  const gui::Snapshot plain = Pane();
  SetGraphViewFrameObserverForTesting(&ObserveFrame);
  Choose(kCmdActionShowPlanarCurveAsGraph, "Show Planar Curve as Graph");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  std::vector<std::int32_t> expected;
  for (std::int32_t k = 2; k <= TResolution; ++k) expected.push_back(k);
  EXPECT_EQ(gFrames, expected);
  EXPECT_EQ(TheSpaceCurve, GraphOfPlanar);
  EXPECT_FALSE(VisibleAxes);
  const gui::Snapshot graph = Pane();
  EXPECT_GT(CountDiffering(plain, graph), 1000);
  const gui::Colour magenta = ToColour(MyMagenta);
  EXPECT_GT(Count(graph, magenta, {15, 0, 400, 60}), 100);  // the first explanation lines
  EXPECT_GT(Count(graph, magenta, {0, 100, graph.Width(), graph.Height()}), 200);
  EXPECT_GT(Count(graph, gui::kBlack, {15, 70, 400, 140}), 100);  // the black lines

  gFrames.clear();
  Choose(kCmdActionShowPlanarCurveAsGraph, "Show Planar Curve as Graph");
  EXPECT_TRUE(gFrames.empty());
  EXPECT_EQ(TheSpaceCurve, 0);
  EXPECT_TRUE(VisibleAxes);
  EXPECT_EQ(TheProjection, 2);
  EXPECT_EQ(CountDiffering(plain, Pane()), 0);
}

// The redraw shows the single frame TResolution div 3 + 1; any K other than 1
// draws the one frame K + 1, also past the last sample.
TEST_F(CurveShows, GraphViewSingleFrames) {
  UseFastClock();
  ChooseStopped(Ellipse, "Ellipse");
  TheSpaceCurve = GraphOfPlanar;
  LookTowardsOriginFrom(-20, -50, 0);
  TResolution = 200;
  SetGraphViewFrameObserverForTesting(&ObserveFrame);
  DrawThePlaneCurveOffscreen();
  EXPECT_EQ(gFrames, (std::vector<std::int32_t>{67}));
  const struct {
    std::int32_t K, frame;
  } cases[] = {{2, 3}, {199, 200}, {200, 201}, {140, 141}};
  for (const auto& c : cases) {
    gFrames.clear();
    ShowThePlanarCurveAsGraph(c.K);
    EXPECT_EQ(gFrames, (std::vector<std::int32_t>{c.frame})) << c.K;
  }
  EXPECT_EQ(CountDiffering(Pane(), BufferPane()), 0);
}

// In anaglyph stereo the explanation's first lines take the highlight colour
// (blue on white) and no magenta is drawn: the eye colours stay in force.
TEST_F(CurveShows, GraphViewInAnaglyphKeepsTheEyeColours) {
  UseFastClock();
  ChooseStopped(Ellipse, "Ellipse");
  TheSpaceCurve = GraphOfPlanar;
  LookTowardsOriginFrom(-20, -50, 0);
  TResolution = 120;
  WantsAnaglyphStereo = true;
  ShowThePlanarCurveAsGraph(60);
  WantsAnaglyphStereo = false;
  const gui::Snapshot pane = Pane();
  EXPECT_GT(Count(pane, ToColour(MyBlue), {15, 0, 400, 60}), 100);
  EXPECT_EQ(Count(pane, ToColour(MyMagenta)), 0);
  EXPECT_GT(Count(pane, gui::kBlack, {15, 70, 400, 140}), 100);
}

// The time factor: the t axis runs over the parameter range for the curves
// given by curvature and the spirals, over 2.1 times it for the others.
TEST_F(CurveShows, GraphViewTimeFactorsAndAxisLengths) {
  const struct {
    int curve;
    double factor;
  } cases[] = {{Clothoid, 1}, {ArchimedeanSpiral, 1}, {LogarithmicSpiral, 1}, {UserCurvaturePlaneCurve, 1},
               {Ellipse, 2.1}, {Circle, 2.1}, {CurveBySupport, 2.1}, {UserParametricPlaneCurve, 2.1}};
  const int saved = ThePlaneCurve;
  TMin = -1;
  TMax = 3;
  TResolution = 101;
  for (const auto& c : cases) {
    ThePlaneCurve = c.curve;
    EXPECT_EQ(GraphViewTimeFactor(), c.factor) << c.curve;
    EXPECT_DOUBLE_EQ(GraphViewParameter(1), -1) << c.curve;
    EXPECT_DOUBLE_EQ(GraphViewParameter(101), -1 + 4 * c.factor) << c.curve;
    EXPECT_DOUBLE_EQ(GraphViewParameter(51), -1 + 2 * c.factor) << c.curve;
  }
  ThePlaneCurve = saved;
}

// With the graph view on, each film frame of "Morph" outside a movie is the
// graph frame at max(2, round(0.7 TResolution)) + 1.
TEST_F(CurveShows, GraphViewFilmFrames) {
  UseFastClock();
  ChooseStopped(Ellipse, "Ellipse");
  TheSpaceCurve = GraphOfPlanar;
  LookTowardsOriginFrom(-20, -50, 0);
  TResolution = 150;
  MorphingStripLength = 3;
  WantsAnimationAsMovie = false;
  SetGraphViewFrameObserverForTesting(&ObserveFrame);
  const auto film = gui::RecordFilm([&] { Choose(kCmdAnimateMorph, "Morph"); });
  SetGraphViewFrameObserverForTesting(nullptr);
  ASSERT_FALSE(film.empty());
  ASSERT_FALSE(gFrames.empty());
  // Each recorded frame; the redraw after the strip shows TResolution div 3 + 1.
  ASSERT_GE(gFrames.size(), film.size());
  for (std::size_t i = 0; i < film.size(); ++i)
    EXPECT_EQ(gFrames[i], std::max(2, MyRound(0.7 * gResolutions[i])) + 1) << i;
  for (std::size_t i = film.size(); i < gFrames.size(); ++i) EXPECT_EQ(gFrames[i], gResolutions[i] / 3 + 1) << i;
}

// ---- Cycloid generation ----

// An abort after the first frame still leaves the full cycloid over
// -3.5 pi .. 3.5 pi, on the window and in the update buffer.
TEST_F(CurveShows, CycloidGenerationEndsWithTheFullCycloid) {
  ChooseStopped(Cycloid, "Cycloid");
  SetRollingCircleFrameObserverForTesting(&ObserveCycloid);
  gui::QueueEscape();
  GenerateCycloid();
  gui::DropQueuedInput();
  EXPECT_EQ(gCycloidFrames.size(), 1u);
  EXPECT_TRUE(StopPlaneCurveAnimation);
  constexpr double kPi = 3.1415926535898;
  EXPECT_EQ(TMin, -10.9955742875643);
  EXPECT_EQ(TMax, 10.9955742875643);
  const gui::Snapshot pane = Pane();
  int checked = 0;
  for (double t : {-3.2 * kPi, -2.5 * kPi, -kPi, 0.5, 2 * kPi + 1, 2.7 * kPi, 3.3 * kPi}) {
    const Point2D p = CycloidXYCoord(t);
    if (H(p.X) < 5 || H(p.X) > pane.Width() - 5 || V(p.Y) < 5 || V(p.Y) > pane.Height() - 5) continue;
    ++checked;
    EXPECT_TRUE(Near(pane, H(p.X), V(p.Y), 2, gui::kBlack)) << t;
  }
  EXPECT_GE(checked, 4);
  EXPECT_EQ(CountDiffering(pane, BufferPane()), 0);
  EXPECT_EQ(ViewPoint.X, 0);
  EXPECT_EQ(ViewPoint.Z, 10);
}

// The frame pacing asked of the tick clock: TResolution 100 gives one frame
// per tick, 300 (a third of a tick a frame) a whole tick a frame. The clock
// moves only while the program sleeps, so each step between frames is the
// wait the program asked for, however fast this machine draws.
TEST_F(CurveShows, CycloidGenerationPacing) {
  ChooseStopped(Cycloid, "Cycloid");
  SetRollingCircleFrameObserverForTesting(&ObserveCycloid);
  const gui::VirtualTime time;
  for (const int resolution : {100, 300}) {
    gCycloidFrames.clear();
    TResolution = resolution;
    const std::uint32_t start = MBTickCount();
    GenerateCycloid();
    const std::uint32_t end = MBTickCount();
    ASSERT_EQ(gCycloidFrames.size(), static_cast<std::size_t>(resolution));
    for (std::size_t i = 1; i < gCycloidFrames.size(); ++i)
      EXPECT_EQ(gCycloidFrames[i].second - gCycloidFrames[i - 1].second, 1u) << resolution << " frame " << i;
    EXPECT_GE(end - start, static_cast<std::uint32_t>(resolution)) << resolution;
  }
}

}  // namespace
