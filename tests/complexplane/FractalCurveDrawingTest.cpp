// The drawing of fractal curves in the running program: the rainbow colour
// rule, the polylines and dots in the window and in the update buffer with
// their centring and turned variants, the 16-bit pixel limit of the dots,
// the fixed maps, the rigid motions and the polar grid of z^2 - c.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "complexplane/FractalDrawing.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "support/FractalsCategoryFixture.h"
#include "support/GuiFixture.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"

namespace {

RGBColor Hue0() {
  // Hue 0 at full saturation and half lightness: red.
  return LocalColor(100, 0, 3);
}

// The colour repeats with a whole-number period, 100 / 3 = 33 points here, so the index is taken
// modulo that period before it becomes a hue. Index 0 serves as the reference start of a cycle.
TEST(LocalColor, RainbowRule) {
  const RGBColor red = Hue0();
  EXPECT_GE(red.Red, 65000);
  EXPECT_LT(red.Green, 256);
  EXPECT_LT(red.Blue, 256);
  // 100 points, frequency 3: the period is 33, so points 33, 66 and 99 start
  // the colour circle again.
  for (std::int32_t i : {33, 66, 99}) EXPECT_EQ(LocalColor(100, i, 3), red) << i;
  // One step past a restart the hue has already moved on, and the last points before the next
  // restart still differ from each other, so the colour changes from point to point within a
  // period.
  EXPECT_NE(LocalColor(100, 34, 3), red);
  EXPECT_NE(LocalColor(100, 32, 3), LocalColor(100, 31, 3));
  // Half way round the circle: cyan.
  const RGBColor half = LocalColor(100, 50, 1);
  EXPECT_LT(half.Red, 1000);
  EXPECT_GT(half.Green, 60000);
  EXPECT_GT(half.Blue, 60000);
  // More cycles than points: every point starts a cycle (no division by 0).
  for (std::int32_t i : {1, 2, 7}) EXPECT_EQ(LocalColor(5, i, 12), red) << i;
}

TEST(PresentMap, FixedMaps) {
  struct Case {
    std::int16_t chc;
    std::int16_t fractal;
    complex z, expected;
  };
  TResolution = 100;
  CC = 0.5;
  DD = 0.25;
  // Chc 1 is z^2 - c: (1 + i)^2 = 2i, less 0.5 + 0.25i, gives -0.5 + 1.75i. Chc 4 is half the
  // square, so 1 + i goes to i. In the Chc 2 rows the imaginary part 9 leaves no trace in the
  // expected values, which build on the real part 0.3 alone. Chc 7 hands z back unchanged.
  const Case cases[] = {
      {1, 4801, {1, 1}, {-0.5, 1.75}},
      {3, 4801, {0, 0}, {-0.25, 0}},
      {4, 4801, {1, 1}, {0, 1}},
      {2, 4801, {0.3, 9}, {-0.2, 0.3}},
      {2, kCmdFractalsJuliaSetOfZ2_C, {0.3, 9}, {0.25, 0.3 / 1.4}},
      {2, kCmdFractalsDragonCurve, {0.3, 9}, {-0.2, 0.7}},
      {7, 4801, {0.3, 9}, {0.3, 9}},
  };
  for (const Case& c : cases) {
    // Map 2 depends on the global TheFractal as well as on its arguments: the same z and index
    // give three different results in the table, so the global has to be set before the call.
    TheFractal = c.fractal;
    const complex w = PresentMap(c.z, 50, c.chc);
    EXPECT_NEAR(w.Re, c.expected.Re, 1e-12) << c.chc << " " << c.fractal;
    EXPECT_NEAR(w.Im, c.expected.Im, 1e-12) << c.chc << " " << c.fractal;
  }
  // With c = 0 map 1 is the plain square, (1 + i)^2 = 2i. CC and DD also stay at zero for the
  // tests that follow.
  CC = DD = 0;
  const complex w = PresentMap(complex{1, 1}, 1, 1);
  EXPECT_NEAR(w.Re, 0, 1e-15);
  EXPECT_NEAR(w.Im, 2, 1e-15);
  TheFractal = 0;
}

// The motions work in place on points 1 to TResolution, and the angle is in degrees. Point by
// point: 1 turned by 90 degrees is i, moved by 2 - i it is 2, and scaled by -0.5 it is -1. Scaling
// before the move would give 2 - 1.5i instead, so the order matters.
TEST(FractalCurveMotions, RotateTranslateScaleThePointsOfTheCurve) {
  auto curve = std::make_unique<FractalCurve>();
  TResolution = 40000;  // beyond a 16-bit counter
  for (std::int32_t i = 1; i <= 40001; ++i) (*curve)[i] = complex{1, 0};
  RotateFractalCurve(90, curve.get());
  for (std::int32_t i : {1, 32767, 32768, 40000}) {
    EXPECT_NEAR((*curve)[i].Re, 0, 1e-12) << i;
    EXPECT_NEAR((*curve)[i].Im, 1, 1e-12) << i;
  }
  // The extra point at 40001 was filled with the same value as the others, so it shows where the
  // loop over the curve stops.
  EXPECT_EQ((*curve)[40001].Re, 1.0) << "beyond TResolution nothing moves";
  TranslateFractalCurve(complex{2, -1}, curve.get());
  ScaleFractalCurve(-0.5, curve.get());
  EXPECT_NEAR((*curve)[40000].Re, -1, 1e-12);
  EXPECT_NEAR((*curve)[40000].Im, 0, 1e-12);
  TResolution = 200;
}

TEST(PolarGrid, SectorFromRadiusPointTwoToTheRepellingFixedPoint) {
  auto domain = std::make_unique<PolarGridArray>();
  auto image = std::make_unique<PolarGridArray>();
  // The globals only borrow these arrays; the local unique_ptrs own them. They must be set back to
  // null before this test returns, or they would point at freed memory.
  DomainPolar = domain.get();
  ImagePolar = image.get();
  UResolution = 61;
  VResolution = 41;
  CC = DD = 0;
  // The first index runs along the radius and the second along the angle. With c = 0 the repelling
  // fixed point is 1, so the radii go from 0.2 to 1.0, and index 31 of 61 lies half way: 0.2 +
  // 30/60 * 0.8 = 0.6.
  CreatePolarGrid();
  EXPECT_DOUBLE_EQ(UMin, 0.2);
  EXPECT_DOUBLE_EQ(UMax, 1.0);
  EXPECT_DOUBLE_EQ(VMin, 0.0);
  EXPECT_DOUBLE_EQ(VMax, 3.1);
  EXPECT_NEAR((*domain)(1, 1).Re, 0.2, 1e-15);
  EXPECT_NEAR((*domain)(61, 1).Re, 1.0, 1e-15);
  EXPECT_NEAR((*domain)(61, 41).Re, std::cos(3.1), 1e-15);
  EXPECT_NEAR((*domain)(61, 41).Im, std::sin(3.1), 1e-15);
  EXPECT_NEAR(AbsComplex((*domain)(31, 17)), 0.6, 1e-15);

  CC = 0.3;
  DD = 0.2;
  CreatePolarGrid();
  // Node (61, 1) has the largest radius and the first angle, which is where the fixed point itself
  // must lie. For c = 0.3 + 0.2i it is about 1.253 + 0.133i. The derivative 2z has modulus about
  // 2.5 there, against about 0.57 at the other fixed point, 1 - beta.
  const complex beta = (*domain)(61, 1);
  const complex c{CC, DD};
  EXPECT_NEAR(AbsComplex(beta * beta - c - beta), 0, 1e-12) << "a fixed point of z^2 - c";
  EXPECT_GT(2 * AbsComplex(beta), 1) << "the repelling one";
  // The sector starts at the fixed point's own angle. The plain arctangent of the quotient gives
  // it because the real part is positive here.
  EXPECT_NEAR(VMin, std::atan(beta.Im / beta.Re), 1e-15);
  CreatePresentImage(CC, DD);
  // Both extreme corners and an inner node are compared, so swapped indices or a loop that stops
  // early would show.
  for (auto [i, j] : {std::pair{1, 1}, std::pair{17, 33}, std::pair{61, 41}}) {
    const complex z = (*domain)(i, j), w = (*image)(i, j);
    EXPECT_NEAR(AbsComplex(w - (z * z - c)), 0, 1e-15) << i << " " << j;
  }
  // With no grids attached both calls must return without touching an array; the test passes this
  // point simply by not crashing.
  DomainPolar = ImagePolar = nullptr;
  CreatePolarGrid();
  CreatePresentImage(CC, DD);
  CC = DD = 0;
}

// Pixels in the program's window.
class FractalCurvePixels : public ProgramTest {
 protected:
  // A skip in the base SetUp returns to this function without ending it, hence the check before
  // anything that needs the window. The pane is set up before the clearing, which works on it.
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    SetFractalCurvePane();
    TheFractal = kCmdFractalsKochSnowflake;
    curve_ = std::make_unique<FractalCurve>();
    ClearBoth();
  }
  void TearDown() override {
    TheBackground = WhiteBackground;
    TheFractal = 0;
    TResolution = 200;
    EE = 0;
    DotSize = 1;
    SetGWorldOnScreenWorld();
  }
  // The window and the update buffer cleared to the background.
  static void ClearBoth() {
    SetGWorldOnScreenWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
  }
  // Curves count from 1, so the index is raised before each store and element 0 is left alone.
  // TResolution becomes the number of points; points left over from a longer curve lie beyond it.
  void SetCurve(std::initializer_list<complex> points) {
    std::int32_t i = 0;
    for (const complex& z : points) (*curve_)[++i] = z;
    TResolution = i;
  }
  // The window as drawn, before any expose repaints it from the update buffer.
  static gui::Snapshot Window() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  }
  // The update buffer, with the dots it still queues sent.
  static gui::Snapshot Update() {
    UpdateGW->XFlushPendingDrawing();
    return gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
  }
  // Pixel position of a point with no centring applied: XCenter and YCenter are left out, so a
  // test of a centred drawing subtracts them itself. Rows grow downwards, hence the minus sign in
  // V.
  static int H(double x) { return OX + MyRound(Graphic_Scale * x); }
  static int V(double y) { return OY - MyRound(Graphic_Scale * y); }
  static gui::Colour At(const gui::Snapshot& s, complex z) { return s.At(H(z.Re), V(z.Im)); }
  // Counts every pixel that is not black, so it means something only while the background is
  // black.
  static long Ink(const gui::Snapshot& s) { return s.CountDifferent(gui::kBlack, {0, 0, s.Width(), s.Height()}); }
  static bool IsRed(gui::Colour c) { return (c >> 16) > 0xF0 && ((c >> 8) & 0xFF) < 0x10 && (c & 0xFF) < 0x10; }

  std::unique_ptr<FractalCurve> curve_;
};

TEST_F(FractalCurvePixels, RainbowPolylinesAreCentredOrTurnedAsEachVariantSays) {
  struct Case {
    const char* name;
    void (*draw)(FractalCurvePtr, std::int16_t, bool);
    complex (*where)(complex z, complex c);
  };
  // The third column says where a point z must land. With c = 0.5 + 0.25i the segment's middle 0.2
  // + 0.1i goes to -0.3 - 0.15i in the plain variant and, by the half turn about c, to 0.8 + 0.4i
  // in _1. The other two shift the point and then multiply by i, giving 0.65 - 0.05i and -0.35 -
  // 0.55i.
  const Case cases[] = {
      {"plain", DrawRainbowFractalCurve, [](complex z, complex c) { return z - c; }},
      {"_1", DrawRainbowFractalCurve_1, [](complex z, complex c) { return 2.0 * c - z; }},
      {"_I", DrawRainbowFractalCurve_I, [](complex z, complex c) { return I_Times(z - complex{1, 1} * c); }},
      {"_1_I", DrawRainbowFractalCurve_1_I, [](complex z, complex c) { return I_Times(z - complex{1, -1} * c); }},
  };
  XCenter = 0.5;
  YCenter = 0.25;
  const complex c{XCenter, YCenter};
  for (const Case& k : cases) {
    // One segment: with one colour cycle over two points it is red.
    SetCurve({{-0.6, 0.1}, {1.0, 0.1}});
    // Without this the previous variant's segment would still be in both pictures.
    ClearBoth();
    k.draw(curve_.get(), 1, true);
    const gui::Snapshot s = Window();
    const complex middle = k.where(complex{0.2, 0.1}, c);
    EXPECT_TRUE(IsRed(At(s, middle))) << k.name << ": " << std::hex << At(s, middle);
    EXPECT_EQ(At(s, complex{0.2, 0.1}), gui::kBlack) << k.name << ": not drawn where the points are";
    EXPECT_EQ(At(Update(), middle), At(s, middle)) << k.name << ": the picture is kept in the update buffer";
  }
}

TEST_F(FractalCurvePixels, EachSegmentTakesTheColourOfItsEndPoint) {
  // Three points, frequency 1: the segment to point 2 has hue 2/3 (blue),
  // the one to point 3 hue 0 (red); frequency 0 draws in the pen colour.
  SetCurve({{-1, 0}, {0, 0}, {1, 0}});
  DrawRainbowFractalCurve(curve_.get(), 1, true);
  gui::Snapshot s = Window();
  // The samples are taken in the middle of each segment, away from the joint at 0 where the two
  // colours meet.
  const gui::Colour left = At(s, complex{-0.5, 0}), right = At(s, complex{0.5, 0});
  EXPECT_TRUE(IsRed(right)) << std::hex << right;
  EXPECT_GT(left & 0xFF, 0xF0u) << std::hex << left;
  EXPECT_LT(left >> 16, 0x10u) << std::hex << left;

  XGPort->XSetForeColor(MyYellow);
  DrawRainbowFractalCurve(curve_.get(), 0, true);
  s = Window();
  EXPECT_EQ(At(s, complex{-0.5, 0}), At(s, complex{0.5, 0}));
  EXPECT_EQ(At(s, complex{0.5, 0}), 0xFFFF00u);
}

TEST_F(FractalCurvePixels, OnePointDrawsNoLineButOneDot) {
  // A line needs two points, so both line drawings must leave the pane black. The dot is then
  // drawn with its last argument false, and the count of one covers everything drawn so far.
  SetCurve({{0.3, 0.2}});
  DrawRainbowFractalCurve(curve_.get(), 3, true);
  DrawFractalCurve(curve_.get(), false);
  EXPECT_EQ(Ink(Window()), 0);
  DrawDottedRainbowFractalCurve(1, curve_.get(), 3, false);
  const gui::Snapshot s = Window();
  EXPECT_EQ(Ink(s), 1);
  EXPECT_NE(At(s, complex{0.3, 0.2}), gui::kBlack);
}

TEST_F(FractalCurvePixels, DotsBeyondTheSixteenBitRangeAreLeftOut) {
  // A pixel origin far outside the pane brings the limit, 32000 pixels from
  // the centre in either coordinate, into the pane: at 64 pixels per unit
  // the limit is 500 units.
  Graphic_Scale = 64;
  struct Case {
    std::int16_t ox, oy;
    complex inside, atTheLimit;
  };
  // At 64 pixels per unit 499.9 rounds to 31994 pixels and 500 to exactly 32000. With the origin
  // at -31900 these are columns 94 and 100, and in the second case rows 294 and 300. Both dots
  // would thus be visible, and the one at 32000 is missing because of the limit and not because of
  // the pane's edge.
  const Case cases[] = {
      {-31900, static_cast<std::int16_t>(ScreenHeight / 2), {499.9, 0}, {500, 0}},
      {static_cast<std::int16_t>(ScreenWidth / 2), -31700, {0, -499.9}, {0, -500}},
  };
  for (const Case& c : cases) {
    OX = c.ox;
    OY = c.oy;
    SetCurve({c.inside, c.atTheLimit});
    // The last argument true erases the earlier picture: there is no clearing between the cases,
    // yet exactly one dot is expected in each.
    DrawDottedRainbowFractalCurve(2, curve_.get(), 1, true);
    const gui::Snapshot s = Window();
    EXPECT_NE(At(s, c.inside), gui::kBlack) << c.ox;
    EXPECT_EQ(At(s, c.atTheLimit), gui::kBlack) << c.ox;
    EXPECT_EQ(Ink(s), 1) << c.ox;
  }
}

TEST_F(FractalCurvePixels, DotsAreRainbowOnBlackAndThePortColourOnWhite) {
  SetCurve({{-1, 0}, {0, 0.5}, {1, 0}});
  DrawDottedRainbowFractalCurve(3, curve_.get(), 1, true);
  gui::Snapshot s = Window();
  EXPECT_TRUE(IsRed(At(s, complex{1, 0})));
  EXPECT_NE(At(s, complex{-1, 0}), At(s, complex{1, 0}));

  // Drawing with true also repaints the pane in the new background, so the count below starts from
  // white and finds just the three dots.
  TheBackground = WhiteBackground;
  DrawDottedRainbowFractalCurve(3, curve_.get(), 1, true);
  s = Window();
  for (complex z : {complex{-1, 0}, complex{0, 0.5}, complex{1, 0}}) EXPECT_EQ(At(s, z), gui::kBlack) << z.Re;
  EXPECT_EQ(s.CountDifferent(gui::kWhite, {0, 0, s.Width(), s.Height()}), 3);
}

TEST_F(FractalCurvePixels, TheJuliaSetsDotsAreSmallerAndThePenIsThinAfterwards) {
  SetCurve({{0, 0}});
  // Each row is a fractal, the DotSize asked for and the side of the square expected. A size of 8
  // gives 64 pixels for the Koch curve but 25 for the Julia set, whose dot at size 1 still keeps
  // its one pixel.
  for (auto [fractal, dotSize, side] : {std::tuple{kCmdFractalsKochSnowflake, 8, 8},
                                       std::tuple{kCmdFractalsJuliaSetOfZ2_C, 8, 5},
                                       std::tuple{kCmdFractalsJuliaSetOfZ2_C, 1, 1}}) {
    TheFractal = static_cast<std::int16_t>(fractal);
    DotSize = dotSize;
    DrawDottedRainbowFractalCurve(1, curve_.get(), 1, true);
    EXPECT_EQ(Ink(Window()), side * side) << fractal << " " << dotSize;
    // The pen belongs to the port and outlives the call, so a size left at 8 would thicken
    // whatever is drawn there next.
    PenState pen;
    XGPort->XGetPenState(pen);
    EXPECT_EQ(pen.PnSize.H, 1);
    EXPECT_EQ(pen.PnSize.V, 1);
  }
}

TEST_F(FractalCurvePixels, UpdateBufferVariantsLeaveTheWindowAndThePortAsTheyWere) {
  XCenter = 0.5;  // not used by these: the points are drawn where they are
  SetCurve({{-1, 0.5}, {1, 0.5}});
  // The variants must switch to the buffer's port to draw, so the port current on entry is
  // remembered and compared after each call.
  xGraphPort* entry = XGPort;
  DrawRainbowFractalCurveToUpdateBits(curve_.get(), 1, false);
  EXPECT_EQ(XGPort, entry);
  EXPECT_EQ(Ink(Window()), 0) << "the window is not drawn into";
  gui::Snapshot u = Update();
  EXPECT_TRUE(IsRed(At(u, complex{0, 0.5})));

  ClearBoth();
  DrawDottedRainbowFractalCurveToUpdateBits(curve_.get(), 1, false);
  EXPECT_EQ(XGPort, entry);
  EXPECT_EQ(Ink(Window()), 0);
  u = Update();
  // The dots sit exactly at the ends of the curve; had XCenter been subtracted they would be at
  // -1.5 and 0.5.
  EXPECT_NE(At(u, complex{-1, 0.5}), gui::kBlack);
  EXPECT_NE(At(u, complex{1, 0.5}), gui::kBlack);
  RGBColor fore, back;
  XGraphicsWindow->XGetForeAndBackColor(fore, back);
  EXPECT_EQ(fore, MyWhite) << "the window's colours are given back";
  EXPECT_EQ(back, MyBlack);
}

TEST_F(FractalCurvePixels, DottedUpdateBufferShowsInTheWindowEveryRoundEECalls) {
  SetCurve({{-1, 0}, {1, 0}});
  struct Case {
    double ee;
    std::int16_t j;
    bool shown;
  };
  // The window is refreshed when j is a multiple of EE rounded: with 3, call 1 stays in the buffer
  // while calls 3 and 6 show. EE = 0 shows the first call too, so a zero must not reach the
  // remainder as a divisor.
  for (const Case& c : {Case{3, 1, false}, Case{3, 3, true}, Case{3, 6, true}, Case{0, 1, true}}) {
    ClearBoth();
    EE = c.ee;
    DrawTheDottedRainbowFractalCurve(curve_.get(), 1, false, c.j);
    EXPECT_EQ(XGPort, static_cast<xGraphPort*>(XGraphicsWindow)) << "the window is current afterwards";
    EXPECT_NE(At(Update(), complex{1, 0}), gui::kBlack) << c.ee << " " << c.j;
    EXPECT_EQ(At(Window(), complex{1, 0}) != gui::kBlack, c.shown) << c.ee << " " << c.j;
  }
}

TEST_F(FractalCurvePixels, MappedCurvesUnderZSquared) {
  // Under z^2 (Chc 4 halves it) about ZP = 0: 1 -> 0.5, i -> -0.5.
  SetCurve({{1, 0}, {0, 1}});
  // The mapped segment runs along the real axis from 0.5 to -0.5 and so passes through 0, while
  // 0.5 + 0.5i is the middle of the unmapped one and must stay black.
  DrawMappedRainbowFractalCurve(curve_.get(), 1, true, complex{0, 0}, 4);
  gui::Snapshot s = Window();
  EXPECT_TRUE(IsRed(At(s, complex{0, 0})));
  EXPECT_EQ(At(s, complex{0.5, 0.5}), gui::kBlack);
  // Dotted under z^2 - c: only the first half of the points.
  CC = DD = 0;
  SetCurve({{1, 0}, {0, 1}, {0.5, 0.5}, {-0.5, 0.5}});
  // Points 1 and i map to 1 and -1. The second half, 0.5 + 0.5i and -0.5 + 0.5i, would map to 0.5i
  // and -0.5i, so a count of two shows that they were left out.
  DrawMappedDottedRainbowFractalCurve(curve_.get(), 1, true, complex{0, 0}, 1);
  s = Window();
  EXPECT_NE(At(s, complex{1, 0}), gui::kBlack);
  EXPECT_NE(At(s, complex{-1, 0}), gui::kBlack);
  EXPECT_EQ(Ink(s), 2);
}

TEST_F(FractalCurvePixels, PolarGridDrawsEveryFourthLineInGrey) {
  auto domain = std::make_unique<PolarGridArray>();
  DomainPolar = domain.get();
  UResolution = 61;
  VResolution = 61;
  CC = DD = 0;
  Graphic_Scale = 200;
  CreatePolarGrid();
  DrawGridDirect(DomainPolar, true);
  const gui::Snapshot s = Window();
  const gui::Colour grey = At(s, complex{0.6, 0});  // on the angle line at 0
  EXPECT_NE(grey, gui::kBlack);
  EXPECT_EQ((grey >> 16), (grey & 0xFF));
  // The outer radius line (61 = 4 * 15 + 1) at an angle between grid lines.
  const auto greyNear = [&](complex z) {
    for (int dv = -1; dv <= 1; ++dv)
      for (int dh = -1; dh <= 1; ++dh)
        if (s.At(H(z.Re) + dh, V(z.Im) + dv) == grey) return true;
    return false;
  };
  EXPECT_TRUE(greyNear(complex{std::cos(1.2), std::sin(1.2)}));
  EXPECT_TRUE(greyNear(complex{0.2 * std::cos(2.0), 0.2 * std::sin(2.0)})) << "the inner radius line";
  // Radius 0.45 lies between the drawn radius lines 21 and 25, angle 1.2
  // between the drawn angle lines 21 and 25.
  EXPECT_FALSE(greyNear(complex{0.45 * std::cos(1.2), 0.45 * std::sin(1.2)}));
  // The angles run from 0 to 3.1, so the grid fills the upper half plane.
  EXPECT_EQ(At(s, complex{0, -0.5}), gui::kBlack) << "below the half disc";
  // The array is freed when the test returns, so the global must let go of it first.
  DomainPolar = nullptr;
}

}  // namespace
