// The conformal maps' function, their domain and image grids, and the grid
// drawing on a recording port: which lines are drawn, in which colours, where
// the pen lifts, the unit circle, and the scale on the Riemann sphere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "complexplane/ConformalMapServices.h"
#include "formula/ParameterTexts.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/RecordingPortFixture.h"
#include "shell/CategoryPredicates.h"

namespace {

// Tests the map function, the grid builders and the line drawing by numbers, without a window.
// Each fixture builds on a known global state, because the tested functions take most of their
// input from globals: ConformalMap sets the parameters, ConformalGrids adds two grids reached
// through global pointers, and ConformalDrawing reads back the port's log of pen calls. Values are
// compared by Near, part by part, with the case named in the message. A part that is not a number
// fails any tolerance, so singular values are tested with isfinite instead.
void Near(complex a, complex b, double tol, const std::string& what) {
  EXPECT_NEAR(a.Re, b.Re, tol) << what;
  EXPECT_NEAR(a.Im, b.Im, tol) << what;
}

// The conformal-map parameters as the defaults leave them for 1/z.
class ConformalMap : public ::testing::Test {
 protected:
  void SetUp() override {
    TheCategory = ConformalMapCategory;
    AAA = complex{1, 0};
    BBB = CCC = DDD = EEE = complex{0, 0};
    MMM = complex{0.1, 0};
    PreComposing = PostComposing = false;
    // With the switches off, these codes have no effect. They are still reset, so that a test
    // which turns a switch on starts from the identity.
    ThePrecomposeMap = ThePostcomposeMap = IdentityComp;
    TheConformalMap = ZInverse;
  }
  void TearDown() override {
    PreComposing = PostComposing = false;
    // No map is left selected, while the parameters need no reset here because SetUp writes them
    // afresh.
    TheConformalMap = 0;
  }
};

TEST_F(ConformalMap, EachMapWithItsDefaultParameters) {
  struct Case {
    int map;
    complex a, b, c, d, e;
    complex z, w;
  };
  // A point off both axes and inside the unit circle, so that a lost sign, a missing conjugate or
  // swapped parts would show in the result.
  const complex z{0.3, 0.4};
  const complex one{1, 0}, zero{0, 0};
  // Each row gives the map, the five parameters, the argument and the expected value, written out
  // with the elementary functions instead of the map's own code.
  const Case cases[] = {
      {SquaringMap, one, zero, zero, zero, {2, 0}, z, ZSquare(z)},
      {ExponentialMap, one, zero, zero, zero, zero, z, Exponential(z)},
      {ZInverse, one, zero, zero, zero, zero, z, Inverse(z)},
      {ZPlusOneOverZ, one, zero, zero, zero, zero, z, z + Inverse(z)},
      {ZSquarePlus2Z, one, zero, zero, zero, {2, 0}, z, ZSquare(z) + 2.0 * z},
      {Fractional_Linear, one, {-1, 0}, one, one, zero, z, (z - 1.0) / (z + 1.0)},
      {Moebius_Contraction, zero, zero, {-0.6, 0}, zero, zero, z, (z - 0.6) / (1.0 - 0.6 * z)},
      {LogMap, one, zero, zero, zero, zero, z, Logarithm(z)},
      {SinMap, one, zero, zero, zero, zero, z, Sine(z)},
      {TanhMap, one, zero, zero, zero, zero, z, TangentH(z / 2.0)},
      {SqrtMap, {0.5, 0}, zero, zero, zero, zero, z, SquareRoot(z)},
      {NonConformal, {0.3, 0}, zero, zero, zero, zero, z, Conjugate(z) + 0.3 * ZSquare(z)},
  };
  for (const Case& c : cases) {
    TheConformalMap = static_cast<std::int16_t>(c.map);
    // All five parameters are written for each row, so nothing carries over from the map before.
    AAA = c.a, BBB = c.b, CCC = c.c, DDD = c.d, EEE = c.e;
    Near(ConformalMappingFunction(c.z), c.w, 1e-12, std::to_string(c.map));
  }
  // sn(z, m) with a = 1 is sn itself; with a = 0 the identity.
  TheConformalMap = JacobiSnMap;
  AAA = one;
  MMM = complex{0.1, 0};
  Near(ConformalMappingFunction(z), JacobiSN(z, 0.1), 1e-12, "sn");
  AAA = zero;
  Near(ConformalMappingFunction(z), z, 1e-12, "sn with a = 0");
}

TEST_F(ConformalMap, EdgeCasesOfTheMapAndItsCompositions) {
  const complex z{0.5, -0.25};
  // 1/z with cc = 1: shifted by 1, with or without a postcomposition.
  CCC = complex{1, 0};
  // For z = 0.5 - 0.25i the inverse is 1.6 + 0.8i, so the expected value is 2.6 + 0.8i.
  Near(ConformalMappingFunction(z), Inverse(z) + 1.0, 1e-14, "cc shifts");
  PostComposing = false;
  ThePostcomposeMap = InverseComp;  // a code with the switch off changes nothing
  Near(ConformalMappingFunction(z), Inverse(z) + 1.0, 1e-14, "switch off");
  // The shift has to go before the next check, since 1/(1/z) gives z back only with cc = 0.
  CCC = complex{0, 0};
  // Precomposing with 1/z undoes the map.
  PreComposing = true;
  ThePrecomposeMap = InverseComp;
  Near(ConformalMappingFunction(z), z, 1e-14, "1/(1/z)");
  PreComposing = false;
  // Every composition code.
  struct Comp {
    std::int16_t code;
    complex w;
  };
  // The last row has a code that belongs to no composition, and such a code must return its
  // argument unchanged.
  const Comp comps[] = {{IdentityComp, z},
                        {InverseComp, Inverse(z)},
                        {SquareRootComp, SquareRoot(z)},
                        {SquareComp, ZSquare(z)},
                        {OneMinusZOverOnePlusZComp, (1.0 - z) / (1.0 + z)},
                        {LogComp, Logarithm(z)},
                        {ExponentialComp, Exponential(z)},
                        {7, z}};
  for (const Comp& c : comps) Near(ApplyComposition(c.code, z), c.w, 1e-14, std::to_string(c.code));
  // Postcomposing 1/z after 1/z gives z back.
  PostComposing = true;
  ThePostcomposeMap = InverseComp;
  Near(ConformalMappingFunction(z), z, 1e-14, "post 1/w");
}

TEST_F(ConformalMap, LogIsGuardedOnlyInTheLogMap) {
  // About -9.21. Below a modulus of 0.0001 the result is this constant with imaginary part 0, so
  // the angle of 0.00009i, a quarter turn, is dropped as well.
  const double ln = std::log(0.0001);
  Near(ComplexLog(complex{0, 0}), complex{ln, 0}, 1e-12, "log 0");
  Near(ComplexLog(complex{0, 0.00009}), complex{ln, 0}, 1e-12, "|z| < 0.0001");
  Near(ComplexLog(complex{0, 1}), complex{0, 1.5707963267949}, 1e-12, "log i");
  TheConformalMap = LogMap;
  Near(ConformalMappingFunction(complex{0, 0}), complex{ln, 0}, 1e-12, "map");
  // The log composition is not guarded.
  TheConformalMap = ZInverse;
  PostComposing = true;
  ThePostcomposeMap = LogComp;
  const complex w = ConformalMappingFunction(complex{0, 0});  // log of 1/0
  // One part that is not finite is enough. Which of them it is depends on how the division by zero
  // comes out.
  EXPECT_FALSE(std::isfinite(w.Re) && std::isfinite(w.Im));
}

TEST_F(ConformalMap, IntegerExponentRoundsAndStaysInSixteenBits) {
  TheConformalMap = ZSquarePlus2Z;
  const complex z{0.6, 0.2};
  // 2.4 is rounded to 2 before use, as exponent and as factor alike: the expected value has 2 z,
  // not 2.4 z.
  EEE = complex{2.4, 0};
  Near(ConformalMappingFunction(z), ZSquare(z) + 2.0 * z, 1e-12, "ee 2.4");
  EEE = complex{-1, 0};
  Near(ConformalMappingFunction(z), Inverse(z) - z, 1e-12, "ee -1");
  // Exponents far beyond 16 bits (or not a number) are clamped: no undefined
  // conversion, a defined value.
  for (double e : {1e12, -1e12, std::numeric_limits<double>::quiet_NaN()}) {
    // The argument is 1, whose integer powers are all 1. The result can then only fail to be
    // finite through the conversion of the exponent or the factor made from it.
    EEE = complex{e, 0};
    const complex w = ConformalMappingFunction(complex{1, 0});
    EXPECT_TRUE(std::isfinite(w.Re)) << e;
  }
}

// ---------------------------------------------------------------- grids

class ConformalGrids : public ConformalMap {
 protected:
  // The parameters are set by the base class first, then the global pointers are aimed at grids
  // this fixture owns.
  void SetUp() override {
    ConformalMap::SetUp();
    pre_ = std::make_unique<ComplexGrid>();
    image_ = std::make_unique<ComplexGrid>();
    PreImageConformalComplexGrid1 = pre_.get();
    ImageConformalComplexGrid1 = image_.get();
  }
  void TearDown() override {
    // The global pointers are cleared while the grids still exist, so that they never point to
    // freed memory.
    PreImageConformalComplexGrid1 = ImageConformalComplexGrid1 = nullptr;
    ConformalMap::TearDown();
  }
  // The fixture owns both grids and frees them when it is destroyed, after TearDown. The global
  // pointers only borrow them.
  std::unique_ptr<ComplexGrid> pre_, image_;
};

TEST_F(ConformalGrids, CartesianPolarAndLogPolarNets) {
  UResolution = 3;
  VResolution = 5;
  PreImageGridType = CartesianPreImageGrid;
  UMinCar = -1, UMaxCar = 1, VMinCar = 0, VMaxCar = 2;
  CreateConformalMapPreimageGrid(pre_.get());
  // The builder copies the ranges stored for the grid type into the working ranges, so these are
  // checked along with the nodes.
  EXPECT_EQ(UMin, -1.0);
  EXPECT_EQ(UMax, 1.0);
  EXPECT_EQ(VMin, 0.0);
  EXPECT_EQ(VMax, 2.0);
  // Of 3 by 5 nodes, number (2, 4) is halfway along u and three quarters along v: u = -1 + 2 / 2 =
  // 0 and v = 3 / 4 * 2 = 1.5.
  Near((*pre_)(2, 4), complex{0, 1.5}, 1e-15, "cartesian");

  PreImageGridType = PolarPreImageGrid;
  UMinPol = 1, UMaxPol = 2, VMinPol = 0, VMaxPol = 3.1415926535898;
  CreateConformalMapPreimageGrid(pre_.get());
  // The third of 3 radii is 2 and the third of 5 angles is half of pi, which gives the point 2i.
  Near((*pre_)(3, 3), complex{0, 2}, 1e-12, "polar: radius 2 at angle pi/2");

  PreImageGridType = PolarConformalPreImageGrid;
  UMinCon = 0.5, UMaxCon = 2, VMinCon = 0, VMaxCon = 1;
  CreateConformalMapPreimageGrid(pre_.get());
  // The radii grow by a constant factor, not a constant step. From 0.5 to 2 in three nodes they
  // are 0.5, 1 and 2.
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(AbsComplex((*pre_)(i, 1)), 0.5 * (1 << (i - 1)), 1e-12) << i;
  // A log-polar net reaching down to 0 or below starts at radius 0.000001.
  UMinCon = -2;
  CreateConformalMapPreimageGrid(pre_.get());
  EXPECT_NEAR(AbsComplex((*pre_)(1, 1)), 0.000001, 1e-18);
  // Only the start of the range is replaced, and the outer radius stays at 2.
  EXPECT_NEAR(AbsComplex((*pre_)(3, 1)), 2.0, 1e-12);
  // An unknown type leaves the grid alone.
  (*pre_)(1, 1) = complex{7, 7};
  PreImageGridType = 0;
  CreateConformalMapPreimageGrid(pre_.get());
  Near((*pre_)(1, 1), complex{7, 7}, 0, "unchanged");
}

TEST_F(ConformalGrids, SnMapTakesSymmetricRangesFromItsPeriods) {
  TheConformalMap = JacobiSnMap;
  MMM = complex{0.1, 0};
  // An odd number of nodes puts number 4 exactly in the middle, where a symmetric range must give
  // 0.
  UResolution = VResolution = 7;
  UMinCar = -5, UMaxCar = 5;  // not used for sn
  CreateConformalMapPreimageGrid(pre_.get());
  const double s = std::sqrt(0.1);
  // With m = 0.1 the factor 2 / (1 + s) is about 1.52, applied to the real part of the first
  // period.
  EXPECT_NEAR(UMax, 2.0 / (1.0 + s) * EFcn_Period1.Re, 1e-12);
  EXPECT_EQ(UMin, -UMax);
  EXPECT_EQ(VMin, -VMax);
  EXPECT_GT(UMax, 1.0);
  // The limit 5 is the stored Cartesian range, so a value below it shows that the store was passed
  // over.
  EXPECT_LT(UMax, 5.0);
  Near((*pre_)(4, 4), complex{0, 0}, 1e-12, "the centre node");
}

TEST_F(ConformalGrids, ImageGridIsTheMapOfTheDomainGrid) {
  UResolution = VResolution = 4;
  PreImageGridType = CartesianPreImageGrid;
  // The range starts at u = 0.5, so no node is 0 and 1/z is finite over the whole grid.
  UMinCar = 0.5, UMaxCar = 2, VMinCar = -1, VMaxCar = 1;
  CreateConformalMapPreimageGrid(pre_.get());
  CreateConformalMapImageGrid();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) Near((*image_)(i, j), Inverse((*pre_)(i, j)), 1e-15, "1/z");
  // A singular node goes into the grid as it is.
  (*pre_)(1, 1) = complex{0, 0};
  // The image is built again from the changed domain grid. The builder reads the nodes as they are
  // and does not renew them from the ranges.
  CreateConformalMapImageGrid();
  EXPECT_FALSE(std::isfinite((*image_)(1, 1).Re) && std::isfinite((*image_)(1, 1).Im));
  EXPECT_TRUE(std::isfinite(TreatAsPolar(complex{2, 0.5}).Re));
  Near(TreatAsPolar(complex{2, 3.1415926535898 / 2}), complex{0, 2}, 1e-12, "TreatAsPolar");
}

// ---------------------------------------------------------------- drawing

class ConformalDrawing : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    // The expected line colours below are compared with named colours and ramps, so these are set
    // up before any drawing.
    CreateMyColors();
    grid_ = std::make_unique<ComplexGrid>();
    TheConformalMap = ZInverse;
    ColorCodeGridLines = true;
    // Everything that would add lines of its own or move the points is switched off, so the log
    // holds the grid lines alone.
    VisibleAxes = WantsTickMarks = WantsAnaglyphStereo = WantsImageOnRiemannSphere = false;
    WantsCrossEyedStereo = WantsParallelViewStereo = false;
    TheBackground = WhiteBackground;
    // With the value 1 the green ramp runs once over the v lines. A test that wants repeats
    // changes it.
    III = complex{1, 0};
    PreImageConformalComplexGrid1 = nullptr;
  }
  void TearDown() override {
    ColorCodeGridLines = false;
    TheBackground = WhiteBackground;
    RecordingPortTest::TearDown();
  }
  // A Cartesian net 0..1 x 0..1 with u x v nodes.
  void Net(int u, int v) {
    // The resolutions are set along with the nodes because the line colours are worked out from
    // them. Both counts must be at least 2, as u - 1 and v - 1 are divisors.
    UResolution = u;
    VResolution = v;
    for (int i = 1; i <= u; ++i)
      for (int j = 1; j <= v; ++j) (*grid_)(i, j) = complex{(i - 1) / double(u - 1), (j - 1) / double(v - 1)};
  }
  // The polylines drawn: each a colour and its pixel points (a move starts one).
  struct Polyline {
    std::string colour;
    std::vector<std::pair<int, int>> points;
  };
  std::vector<Polyline> Polylines() const {
    std::vector<Polyline> out;
    std::string colour;
    for (const std::string& l : port_.Log) {
      int h, v;
      // A colour holds until the next one is logged, and each polyline keeps the colour in force
      // at its MoveTo.
      if (l.rfind("ForeColor", 0) == 0) colour = l;
      if (std::sscanf(l.c_str(), "MoveTo %d %d", &h, &v) == 2) out.push_back({colour, {{h, v}}});
      // A LineTo before the first MoveTo has no polyline to join and is left out.
      if (std::sscanf(l.c_str(), "LineTo %d %d", &h, &v) == 2 && !out.empty()) out.back().points.push_back({h, v});
    }
    std::vector<Polyline> drawn;
    // A move that no line follows draws nothing, for example at a line of a single node, so it
    // does not count as a polyline.
    for (const Polyline& p : out)
      if (p.points.size() > 1) drawn.push_back(p);
    return drawn;
  }
  // Spells a colour exactly as the port logs it, so that the two can be compared as text.
  static std::string Colour(const RGBColor& c) {
    return "ForeColor " + std::to_string(c.Red) + " " + std::to_string(c.Green) + " " + std::to_string(c.Blue);
  }
  std::unique_ptr<ComplexGrid> grid_;
};

TEST_F(ConformalDrawing, EveryThirdLineInItsRampColour) {
  Net(5, 7);
  DrawConformalComplexGrid(grid_.get(), 5, 7);
  const std::vector<Polyline> lines = Polylines();
  // u lines 1 and 4 (constant u, 7 nodes), then v lines 1, 4, 7 (5 nodes).
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].colour, Colour(MyRedFunction(4.0 / 5)));
  EXPECT_EQ(lines[1].colour, Colour(MyRedFunction(1.0 / 5)));
  // The origin lies at pixel (400, 300) with 100 pixels to the unit, which explains the whole
  // numbers expected in this and the following tests.
  EXPECT_EQ(lines[0].points.front(), std::make_pair(400, 300));
  EXPECT_EQ(lines[1].points.front(), std::make_pair(475, 300)) << "u line 4 at u = 0.75";
  for (int k : {0, 1}) EXPECT_EQ(lines[k].points.size(), 7u);
  for (int k : {2, 3, 4}) EXPECT_EQ(lines[k].points.size(), 5u);
  EXPECT_EQ(lines[2].colour, Colour(MyGreenFunction(1.0 / 7)));
  EXPECT_EQ(lines[3].colour, Colour(MyGreenFunction(4.0 / 7)));
  EXPECT_EQ(lines[4].colour, Colour(MyGreenFunction(0.0))) << "7 mod 7";
}

TEST_F(ConformalDrawing, VRampRepeatsByIiAndPlainLinesFollowTheBackground) {
  Net(4, 19);
  // This makes the green ramp run twice over the v lines, wrapping round at the resolution of 19.
  III = complex{2, 0};
  // v line 10 with ii 2: (20 mod 19) / 19.
  EXPECT_EQ(VCurveColor(10), MyGreenFunction(1.0 / 19));
  ColorCodeGridLines = false;
  TheBackground = BlackBackground;
  DrawConformalComplexGrid(grid_.get(), 4, 19);
  for (const Polyline& p : Polylines()) EXPECT_EQ(p.colour, Colour(MyWhite));
  TheBackground = WhiteBackground;
  EXPECT_EQ(UCurveColor(1), MyBlack);
  EXPECT_EQ(VCurveColor(1), MyBlack);
  // Mouse-drawn curves: their own colours for kinds 14-16 even without
  // colour coding, ramps over the ranges for 10-13 only with it.
  UMin = 0, UMax = 2, VMin = -1, VMax = 1;
  struct Case {
    bool coded;
    std::int16_t kind;
    RGBColor colour;
  };
  for (const Case& c : {Case{false, 14, MyDarkRed}, Case{false, 15, MyDarkGreen}, Case{false, 16, MyDarkRed},
                        Case{false, 10, MyBlack}, Case{true, 10, MyRedFunction(0.75)},
                        Case{true, 13, MyGreenFunction(0.25)}, Case{true, 0, MyBlack}}) {
    ColorCodeGridLines = c.coded;
    TheComplexCurve = c.kind;
    EXPECT_EQ(PreimageCurveColor(0.5, 0.5), c.colour) << c.kind << " " << c.coded;
  }
  // Returned to no curve, as neither fixture method resets this global.
  TheComplexCurve = 0;
}

TEST_F(ConformalDrawing, JumpsOfThreeUnitsAndNaNsLiftThePen) {
  Net(4, 4);
  // u line 1: 0, 0.1i, then a jump of 3.1, then a point that is not a number.
  (*grid_)(1, 1) = complex{0, 0};
  (*grid_)(1, 2) = complex{0, 0.1};
  (*grid_)(1, 3) = complex{3.1, 0.1};
  (*grid_)(1, 4) = complex{std::numeric_limits<double>::quiet_NaN(), 0};
  // One u line of 4 nodes; the v lines are single nodes.
  DrawConformalComplexGrid(grid_.get(), 1, 4);
  std::vector<std::string> moves = Lines("MoveTo"), lines = Lines("LineTo");
  // At 100 pixels per unit the step of 0.1i ends at row 290. The jump of 3.1 draws nothing, so
  // this is the only line.
  EXPECT_EQ(lines, (std::vector<std::string>{"LineTo 400 290"}));
  // The second move sets the pen down beyond the jump, at 400 + 310. The third belongs to the v
  // line, whose single node gives a move but no stroke.
  EXPECT_EQ(moves, (std::vector<std::string>{"MoveTo 400 300", "MoveTo 710 290", "MoveTo 400 300"}))
      << "no move to a NaN";
  // A jump just below 3 is drawn.
  port_.ClearLog();
  (*grid_)(1, 3) = complex{2.9, 0.1};
  DrawConformalComplexGrid(grid_.get(), 1, 4);
  // With 2.9 in place of 3.1 both steps are joined, and only the point that is not a number still
  // breaks the line.
  EXPECT_EQ(Lines("LineTo").size(), 2u);
}

TEST_F(ConformalDrawing, UnitCircleOnlyForSomeMapsWithAxesAndThroughTheRootsOfUnity) {
  // Four points make three steps: the third roots of unity and the first point again to close the
  // figure. The root at 120 degrees is -0.5 + 0.866i, which is pixel (350, 213).
  DrawUnitCircle(4, grid_.get());
  EXPECT_EQ(Lines("MoveTo"), (std::vector<std::string>{"MoveTo 500 300"}));
  EXPECT_EQ(Lines("LineTo"), (std::vector<std::string>{"LineTo 350 213", "LineTo 350 387", "LineTo 500 300"}));
  Net(4, 4);
  struct Case {
    int map;
    bool axes, circle;
  };
  for (const Case& c : {Case{SquaringMap, true, true}, Case{ZInverse, true, true}, Case{Moebius_Contraction, true, true},
                        Case{SqrtMap, true, true}, Case{LogMap, true, false}, Case{ZInverse, false, false}}) {
    port_.ClearLog();
    TheConformalMap = static_cast<std::int16_t>(c.map);
    VisibleAxes = c.axes;
    DrawConformalComplexGrid(grid_.get(), 4, 4);
    bool sawCircle = false;
    // This corner serves as the sign of the circle. The net covers only columns 400 to 500, so no
    // grid line can end there.
    for (const std::string& l : port_.Log) sawCircle |= l == "LineTo 350 213";
    EXPECT_EQ(sawCircle, c.circle) << c.map << " axes " << c.axes;
  }
  VisibleAxes = false;
}

TEST_F(ConformalDrawing, SphereScaleComesBackAndLinesThroughThePole) {
  Net(4, 4);
  TheProjection = Orthographic;
  // The camera stands on the positive z axis and looks down on the north pole, which puts that
  // pole at the centre of the picture.
  LookTowardsOriginFrom(0, 0, 10);
  struct Case {
    int map;
    std::int32_t scale;
  };
  for (const Case& c : {Case{ZInverse, 100}, Case{Moebius_Contraction, 100}, Case{ZInverse, 64}}) {
    TheConformalMap = static_cast<std::int16_t>(c.map);
    // The scale and the smallest step belong together, the step being one pixel in plane units.
    // The sphere drawing alters the scale while it runs, so both are checked afterwards, also for
    // a scale other than 100.
    Graphic_Scale = c.scale;
    MinStep = 1.0 / c.scale;
    WantsImageOnRiemannSphere = true;
    DrawConformalComplexGridOnRiemannSphere(grid_.get(), 4, 4);
    EXPECT_EQ(Graphic_Scale, c.scale) << c.map;
    EXPECT_DOUBLE_EQ(MinStep, 1.0 / c.scale);
  }
  // A node at infinity: the line runs to the north pole, never to a wild pixel.
  port_.ClearLog();
  TheConformalMap = ZInverse;
  (*grid_)(1, 2) = complex{std::numeric_limits<double>::infinity(), 0};
  DrawConformalComplexGridOnRiemannSphere(grid_.get(), 4, 4);
  for (const std::string& l : Lines("LineTo")) {
    int h, v;
    ASSERT_EQ(std::sscanf(l.c_str(), "LineTo %d %d", &h, &v), 2);
    // The sphere is only a few hundred pixels wide here, so the limit of 1000 lets through all its
    // points but none that come from an overflowing coordinate.
    EXPECT_LT(std::abs(h - OX), 1000) << l;
    EXPECT_LT(std::abs(v - OY), 1000) << l;
  }
  WantsImageOnRiemannSphere = false;
}

TEST_F(ConformalDrawing, SpecialPointsAreBlackCrossesInThePlaneAndOnlyAnaglyphCrossesOnTheSphere) {
  // On this background plain grid lines would be white. The crosses are expected in black all the
  // same, so their colour does not follow the background.
  TheBackground = BlackBackground;
  MarkSpecialPoints(complex{0, 0}, complex{1, 0}, complex{0, 1});
  // A plus sign of half side 4 about each point, in black.
  const std::vector<std::string> moves = Lines("MoveTo");
  ASSERT_GE(moves.size(), 3u);
  EXPECT_EQ(moves.front(), "MoveTo 400 300");
  const std::vector<std::string> expected{"MoveTo 396 300", "LineTo 404 300", "MoveTo 400 296", "LineTo 400 304"};
  // The four calls must follow one another in the log, so another call in between would count as a
  // broken cross. The ends are the centre (400, 300) plus and minus 4 pixels.
  auto at = std::search(port_.Log.begin(), port_.Log.end(), expected.begin(), expected.end());
  EXPECT_NE(at, port_.Log.end()) << "the cross at 0";
  int h = 0, v = 0;
  bool black = false;
  for (const std::string& l : port_.Log) black |= l == Colour(MyBlack);
  EXPECT_TRUE(black);
  // On the sphere without anaglyph stereo nothing is drawn.
  port_.ClearLog();
  WantsImageOnRiemannSphere = true;
  MarkSpecialPoints(complex{0, 0}, complex{1, 0}, complex{0, 1});
  EXPECT_TRUE(Lines("LineTo").empty());
  // A single cross on the sphere: two short strokes through the image of 0,
  // the south pole, seen from above at the centre.
  TheProjection = Orthographic;
  // From the negative z axis the south pole faces the camera and falls on the centre (OX, OY), so
  // the strokes can be measured from there.
  LookTowardsOriginFrom(0, 0, -10);
  DrawCrossAt(complex{0, 0});
  const std::vector<std::string> strokes = Lines("LineTo");
  ASSERT_EQ(strokes.size(), 2u);
  for (const std::string& l : strokes) {
    ASSERT_EQ(std::sscanf(l.c_str(), "LineTo %d %d", &h, &v), 2);
    // The horizontal and vertical distances are added, which bounds each stroke's end whatever
    // direction the stroke takes on the sphere.
    EXPECT_LE(std::abs(h - OX) + std::abs(v - OY), 14) << l;
  }
  WantsImageOnRiemannSphere = false;
}

}  // namespace
