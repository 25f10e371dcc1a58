// The defaults of the Fractals & Chaos items: the shared start (standard
// defaults, view, delay), each item's own values, texts and morph ends, the
// window title, and what reselecting an item keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/RandomNumbers.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/StandardDefaults.h"
#include "support/GuiFixture.h"
#include "toolbox/Windows.h"

namespace {

// Fixture for calling SetFractalDefaults directly, without the menu. The values under test are
// program-wide globals, so a test starts with the Fractals category chosen and no current item,
// and it puts back what it changes beyond the few globals TearDown handles.
class FractalDefaults : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // A skip raised in the base SetUp only ends that function, so the derived one has to return by
    // itself before it touches the program's state.
    if (IsSkipped()) return;
    TheCategory = FractalCategory;
    TheOriginalCategory = FractalCategory;
    // No item is current, so the first Select counts as a new choice. With the item's own id
    // already here, some items keep their earlier state instead.
    TheFractal = 0;
  }
  // The items choose their own background and the cube fill turns anaglyph stereo on. Both are
  // globals that would otherwise carry over into the next test.
  void TearDown() override {
    TheBackground = WhiteBackground;
    WantsAnaglyphStereo = false;
    TheFractal = 0;
  }
  // The error from the conversion is not looked at, so the names passed in must fit a Str255.
  static Str255 Text(const char* name) {
    OSErr err = 0;
    return MakeStr255(name, err);
  }
  // This runs only the item's own routine. The standard defaults that a choice gives beforehand
  // are not applied here; a test that depends on them calls ResetStandardDefaults first.
  static void Select(std::int32_t id, const char* name) { SetFractalDefaults(id, Text(name)); }
  static std::string Title() { return XGraphicsWindow->GetTitle().ToStdString(); }
  // Expected scales are ratios of NormalScale(), worked out while the test runs and rounded with
  // the program's own MyRound, so the table holds no fixed pixel numbers except the Mandelbrot
  // set's 64.
  static std::int32_t Scaled(double ratio) { return MyRound(NormalScale() * ratio); }
};

TEST_F(FractalDefaults, EachItemsOwnValues) {
  struct Case {
    std::int32_t id;
    const char* name;
    std::int16_t background;
    std::int32_t scale;
    std::int32_t tResolution;
    bool fractalRanges;  // XMin .. YMax -1.8 .. 1.8 x -1.1 .. 1.1, else the standard -5.5 .. 5.5 x -3.25 .. 3.25
    bool visibleAxes;
    // Pointers to the globals, not copies: the table is built once, before the first Select, and
    // each value is read only when it is checked. Globals that a row leaves out are not checked
    // for that item.
    std::vector<std::pair<const double*, double>> values;
    std::vector<std::pair<const Str255*, const char*>> texts;
  };
  const double kPi3 = 1.0471975511966;
  // A number and its text are checked separately because they need not agree after a choice: the
  // Koch snowflake has AA = 1/3 with the text "0". Names ending in 0 and 1 are the two morph ends,
  // so the dragon's EE is 11 while EE0 is 12.
  const std::vector<Case> cases = {
      {4801, "Koch Snowflake", 1, Scaled(3.25), 200, false, false,
       {{&AA, 1.0 / 3.0}, {&BB, 0.5}, {&CC, 1}, {&EE, 5}, {&AA0, 0.25}, {&AA1, 0.5}, {&BB0, 0}, {&BB1, kPi3},
        {&CC0, 1}, {&CC1, 1}, {&EE0, 6}, {&EE1, 6}},
       {{&AA_String, "0"}}},
      {4802, "Hilbert SquareFillCurve", 1, Scaled(1.8), 200, false, false,
       {{&AA, 0.5}, {&CC, 0}, {&EE, 6}, {&AA0, 0.25}, {&AA1, 0.5}, {&EE0, 6}, {&EE1, 6}},
       {}},
      {4803, "Sierpinski Curve", 1, Scaled(2.0), 200, false, false,
       {{&AA, 0.5}, {&BB, 0.5}, {&EE, 7}, {&AA0, 0.5}, {&AA1, 0.5}, {&BB0, 1.0 / 3.0}, {&BB1, 0.5}, {&EE0, 7},
        {&EE1, 7}},
       {}},
      {4804, "Hilbert CubeFillCurve", 1, Scaled(1.4), 200, false, false,
       {{&AA, 0.125}, {&BB, 0.25}, {&EE, 3}, {&EyeSeparation, 3}},
       {}},
      {4805, "Dragon Curve", 1, Scaled(2.2), 200, false, false,
       {{&AA, 0.48}, {&BB, 2}, {&EE, 11}, {&AA0, 0}, {&BB0, 2}, {&EE0, 12}, {&AA1, 0.5}, {&BB1, 2}, {&EE1, 11}},
       {{&AA_String, "0.48"}, {&EE0_String, "12"}}},
      {4806, "Julia Set of  z^2 - c", 1, Scaled(1.2), 200, false, true,
       {{&AA, kPi3}, {&CC, 0.1154}, {&DD, 0.6538}, {&EE, 1}, {&FF, 5000}, {&GG, 30}, {&CC0, 0.6591},
        {&DD0, 0.11}, {&CC1, 0.8409}, {&DD1, 0.0814}, {&EE0, 25}, {&FF0, 5000}, {&GG0, 20}, {&GG1, 20}},
       {{&AA_String, "pi/3"}, {&BB_String, "1"}, {&DD0_String, "0.1100"}}},
      {4807, "Mandelbrot Set", 0, 64, 200, false, true,
       {{&AA, 0.667}, {&BB, 5}, {&CC, 0.1674344}, {&DD, 1.0412583}, {&FF, 150}, {&GG, 1}},
       {{&CC_String, "0.1674344"}}},
      {4808, "Henon Map", 1, Scaled(2.05), 128, true, true,
       {{&AA, 1.4}, {&BB, 0.3}, {&CC, 1}, {&DD, 1}, {&EE, 3000}, {&FF, 20}, {&GG, 32}, {&HH, 0.0001}, {&II, 6},
        {&AA0, 1.3}, {&AA1, 1.5}, {&BB0, 0.3}, {&EE1, 3000}, {&GG0, 32}, {&II1, 6}},
       {{&HH_String, "0.0001"}}},
      {4809, "Feigenbaum Tree", 1, Scaled(3.3), 1024, false, true,
       {{&BB, 0.25}, {&CC, 1}, {&DD, 0.0002}, {&EE, 319}, {&FF, 160}, {&GG, 1}, {&HH, 1}},
       {{&EE_String, "319"}}},
      {4810, "User Defined Feigenbaum Iteration", 1, Scaled(0.3), 1024, false, true,
       {{&AA, 0.9}, {&BB, 0.1}, {&CC, 12}, {&DD, 0.0002}, {&EE, 198}, {&FF, 22}, {&GG, 12}, {&HH, 1}, {&II, 0.5},
        {&AA0, 0.1}, {&AA1, 12}, {&BB0, 0.1}, {&BB1, 0.1}},
       {{&UserXString, "aa"}, {&UserYString, "y - ((y*y - 3)^2 + 3*aa)/(4*y^3 - 12*y)"}, {&AA1_String, "12.0"}}},
      {4811, "User Defined x y Iteration", 1, Scaled(2.3), 150, true, true,
       {{&AA, 1.3283}, {&BB, 0}, {&DD, 1}, {&EE, 2000}, {&FF, 16}, {&HH, 1}, {&AA0, 1.3283}, {&AA1, 1.3283},
        {&BB1, -3}, {&EE0, 500}, {&EE1, 500}, {&FF0, 16}, {&HH1, 1}},
       {{&UserXString, "x*cos(aa) - (y - exp(bb)*x*abs(x))*sin(aa)"},
        {&UserYString, "x*sin(aa) + (y - exp(bb)*x*abs(x))*cos(aa)"}}},
      {4812, "Welling Iteration", 1, Scaled(1.0), 150, true, true,
       {{&AA, 1}, {&BB, 1}, {&CC, 0.5}, {&DD, 0.5}, {&EE, 100}, {&FF, 16}, {&II, 5}, {&AA0, 1}, {&AA1, 1},
        {&BB0, 0}, {&CC1, 0}, {&HH1, 0}},
       {{&CC0_String, "0.0"}, {&FF1_String, "0"}}},
  };
  for (const Case& c : cases) {
    // Clears the item left by the previous pass, so that each row is tested as a new choice and
    // not as a reselection.
    TheFractal = 0;
    // No row expects -7, so a parameter that neither the standard defaults nor the item sets fails
    // here instead of passing with the previous item's value. The morph ends are not marked this
    // way.
    AA = BB = CC = DD = EE = FF = GG = HH = II = -7;
    DrawingMicrosecondDelay = 0;
    // The choice gives the standard defaults before the item's routine.
    ResetStandardDefaults();
    Select(c.id, c.name);
    EXPECT_EQ(Title(), c.name);
    EXPECT_EQ(GraphicsWindowTitle, Text(c.name)) << c.name;
    EXPECT_EQ(TheFractal, c.id) << c.name;
    // The user maps' dialog shows on white and keeps their background for later.
    const bool userMap = c.id == 4810 || c.id == 4811;
    // For the two user maps the row's background is looked for in SavedBackground, since
    // TheBackground belongs to the dialog at this moment.
    EXPECT_EQ(userMap ? SavedBackground : TheBackground, c.background) << c.name;
    EXPECT_EQ(Graphic_Scale, c.scale) << c.name;
    EXPECT_EQ(TResolution, c.tResolution) << c.name;
    EXPECT_EQ(VisibleAxes, c.visibleAxes) << c.name;
    EXPECT_TRUE(AnObjectExists) << c.name;
    EXPECT_EQ(Choose012, 0) << c.name;
    // XMin and YMax stand for the whole range, one bound from each axis, and are enough to tell
    // the two sets of ranges apart.
    EXPECT_EQ(XMin, c.fractalRanges ? -1.8 : -5.5) << c.name;
    EXPECT_EQ(YMax, c.fractalRanges ? 1.1 : 3.25) << c.name;
    EXPECT_EQ(XCenter, 0.0) << c.name;
    EXPECT_EQ(YCenter, 0.0) << c.name;
    for (const auto& [value, expected] : c.values) EXPECT_NEAR(*value, expected, 1e-12) << c.name;
    for (const auto& [text, expected] : c.texts) EXPECT_EQ(text->ToStdString(), expected) << c.name;
    // The shared start: every item but the cube fill looks from (0, 0, 10)
    // in orthographic projection and pauses half a second.
    if (c.id == kCmdFractalsHilbertCubeFillCurve) {
      EXPECT_EQ(DrawingMicrosecondDelay, 1000000);
      EXPECT_TRUE(WantsAnaglyphStereo);
      EXPECT_TRUE(TheObjectIsUndeformable);
      EXPECT_EQ(ViewPoint.X, 10.0);
      EXPECT_EQ(ViewPoint.Y, -30.0);
      // Switched off by hand so that the following rows do not run with the stereo setting of the
      // cube fill.
      WantsAnaglyphStereo = false;
    } else {
      EXPECT_EQ(DrawingMicrosecondDelay, 500000) << c.name;
      EXPECT_EQ(TheProjection, Orthographic) << c.name;
      EXPECT_TRUE(MessageControl) << c.name;
      EXPECT_FALSE(TheObjectIsUndeformable) << c.name;
      EXPECT_EQ(ViewPoint.X, 0.0) << c.name;
      EXPECT_EQ(ViewPoint.Y, 0.0) << c.name;
      EXPECT_EQ(ViewPoint.Z, 10.0) << c.name;
    }
  }
}

TEST_F(FractalDefaults, TheMenuFlagsAreSetByAllButTheJuliaSet) {
  // 4806, the Julia set, is left out and tested on its own below. The id alone picks the item and
  // the name only becomes the title, so one placeholder name serves them all.
  for (std::int32_t id : {4801, 4802, 4803, 4804, 4805, 4807, 4808, 4809, 4810, 4811, 4812}) {
    TheFractal = 0;
    // Both flags are cleared before each choice, so a true value afterwards can only come from
    // that item.
    CantDoGeneralizedCycloids = CantDoWaveFronts = false;
    Select(id, "item");
    EXPECT_TRUE(CantDoGeneralizedCycloids) << id;
    EXPECT_TRUE(CantDoWaveFronts) << id;
  }
  TheFractal = 0;
  CantDoGeneralizedCycloids = CantDoWaveFronts = false;
  Select(kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c");
  EXPECT_FALSE(CantDoGeneralizedCycloids);
  EXPECT_FALSE(CantDoWaveFronts);
}

TEST_F(FractalDefaults, JuliaSetStartsAtTheDefaultC) {
  Select(kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c");
  // The point is 1 + e^(i pi/3) / 4: 1 + 0.25 * 0.5 = 1.125 and 0.25 * sqrt(3)/2 = sqrt(3)/8. It
  // lies on the circle of radius 1/4 about 1, which bounds the period-2 disc for z^2 - c, at the
  // angle pi/3 that AA has by default.
  EXPECT_NEAR(BBB.Re, 1.125, 1e-12);
  EXPECT_NEAR(BBB.Im, std::sqrt(3.0) / 8, 1e-12);
  EXPECT_EQ(BB, 0.0) << "BB takes its text 1 only at the next recomputation";
  EXPECT_EQ(TheJuliaType, 11);
  EXPECT_TRUE(JuliaApproximationType);
  EXPECT_TRUE(WantsToSeeFixedPointsAndPeriod2And3Points);
  EXPECT_FALSE(WantsToSeeMorePeriodicPoints);
  EXPECT_EQ(UResolution, 61);
  EXPECT_EQ(VResolution, 61);
  EXPECT_EQ(SavedJuliaGraphicScale, 156);
  EXPECT_EQ(MandelbrotZoomLevel, 1);
  EXPECT_EQ(MandelbrotScreenCenterPoint2D.X, 1.0);
  EXPECT_EQ(SavedOX, OX);
  Select(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
  // This is a separate number from the window's Graphic_Scale, which the table above expects to be
  // 64 for the same item.
  EXPECT_EQ(MandelbrotGraphicsScale, 220);
  EXPECT_TRUE(MandelbrotColorizationWanted);
  EXPECT_FALSE(MandelbrotSetIsSaved);
}

TEST_F(FractalDefaults, TheDragonsOriginIsSixTenthsOfThePane) {
  const std::int32_t savedWidth = ScreenWidth;
  // A fixed width makes the expected origin a plain number whatever the real window measures: 0.6
  // * 1280 = 768.
  ScreenWidth = 1280;
  Select(kCmdFractalsDragonCurve, "Dragon Curve");
  // Put back right after the choice, because the global describes the real window and outlives
  // this test.
  ScreenWidth = savedWidth;
  EXPECT_EQ(OX, 768);
}

TEST_F(FractalDefaults, AnIdOutsideTheMenuChangesOnlyTheTitle) {
  // A real item first, so that there are known, non-trivial values that the unknown id could
  // disturb.
  Select(kCmdFractalsSierpinskiCurve, "Sierpinski Curve");
  const double aa = AA, ee = EE;
  const std::int32_t scale = Graphic_Scale, t = TResolution;
  const std::int16_t fractal = TheFractal, background = TheBackground;
  const Str255 text = AA_String;
  // 4813 is one past the last item of the menu, 4812.
  Select(4813, "Not a Fractal");
  EXPECT_EQ(Title(), "Not a Fractal");
  EXPECT_EQ(AA, aa);
  EXPECT_EQ(EE, ee);
  EXPECT_EQ(Graphic_Scale, scale);
  EXPECT_EQ(TResolution, t);
  EXPECT_EQ(TheFractal, fractal);
  EXPECT_EQ(TheBackground, background);
  EXPECT_EQ(AA_String, text);
  EXPECT_TRUE(AnObjectExists);
}

// The user iterations chosen again only reopen their dialog: whatever the
// user changed stays.
TEST_F(FractalDefaults, ReselectingAUserIterationKeepsEveryParameter) {
  for (auto [id, name] : {std::pair{4811, "User Defined x y Iteration"},
                          std::pair{4810, "User Defined Feigenbaum Iteration"}}) {
    // Makes the first Select a full one that sets the item's defaults; only the second, with
    // TheFractal already equal to the id, is the reselection under test.
    TheFractal = 0;
    Select(id, name);
    // The values from here on differ from the defaults of both items (AA is 1.3283 or 0.9, XMin
    // -1.8 or -5.5), so a reselection that set the defaults again would show.
    AA = 0.123;
    AA_String = "0.123";
    BB1 = 4;
    XMin = -9;
    Graphic_Scale = 77;
    TResolution = 33;
    UserXString = "x";
    Select(id, name);
    EXPECT_EQ(AA, 0.123) << id;
    EXPECT_EQ(AA_String.ToStdString(), "0.123") << id;
    EXPECT_EQ(BB1, 4) << id;
    EXPECT_EQ(XMin, -9) << id;
    EXPECT_EQ(Graphic_Scale, 77) << id;
    EXPECT_EQ(TResolution, 33) << id;
    EXPECT_EQ(UserXString.ToStdString(), "x") << id;
  }
}

TEST_F(FractalDefaults, UserIterationFormulasAreCompiled) {
  Select(kCmdFractalsUserDefinedXYIteration, "User Defined x y Iteration");
  AA = 0.5;
  // With bb = 0 the factor exp(bb) is 1 and drops out of the formulas.
  BB = 0;
  UpdateParameterReferences();
  // At the point (1, 0), x|x| is 1 and y - x|x| is -1, so the first formula gives cos(0.5) +
  // sin(0.5) and the second sin(0.5) - cos(0.5).
  EXPR_X = 1;
  EXPR_Y = 0;
  // x -> x cos(aa) - (y - x|x|) sin(aa), y -> x sin(aa) + (y - x|x|) cos(aa)
  EXPECT_NEAR(GetExpRealValue(gExpRealUser1), std::cos(0.5) + std::sin(0.5), 1e-12);
  EXPECT_NEAR(GetExpRealValue(gExpRealUser2), std::sin(0.5) - std::cos(0.5), 1e-12);
}

TEST_F(FractalDefaults, WellingPointsArePlacedOnceAndTheSameOnEveryRun) {
  // The points come from the combined generator the seeds start, whichever
  // generator is switched on, and the switch stays as it was.
  const bool savedSwitch = WantsMersenneTwisterRNG;
  // Index 1 holds the points placed with the Mersenne Twister switched on, index 0 those placed
  // with it off.
  Array1<Point2D, 1, 20> placed[2];
  for (const bool twister : {true, false}) {
    SCOPED_TRACE(twister);
    // Without this the second pass would be a reselection, which keeps the points, and the
    // comparison of the two runs would prove nothing.
    TheFractal = 0;
    WantsMersenneTwisterRNG = twister;
    Select(kCmdFractalsWellingIteration, "Welling Iteration");
    EXPECT_EQ(WantsMersenneTwisterRNG, twister);
    // Stops the test here if the count is wrong, since the loops below read points 1 to 5.
    ASSERT_EQ(NumberOfWellingPoints, 5);
    placed[twister ? 1 : 0] = WellingPoints;
  }
  WantsMersenneTwisterRNG = savedSwitch;
  const Array1<Point2D, 1, 20> first = placed[1];
  // The seeds (1234, 5678), 25 draws left out, then x before y of each point.
  Random_Number_Seed_1 = 1234;
  Random_Number_Seed_2 = 5678;
  // The draws are repeated by hand from the same seeds. Leaving out one draw more or fewer would
  // shift every coordinate that follows.
  for (int i = 0; i < 25; ++i) CombinedRandomReal();
  for (std::int32_t i = 1; i <= 5; ++i) {
    // Two declarators in one declaration are evaluated in order, so x takes the earlier draw. 4r -
    // 2 spreads a draw from 0 .. 1 over -2 .. 2, for example 0.75 to 1. Same draws and same
    // arithmetic allow the exact comparison below.
    const double x = 4 * CombinedRandomReal() - 2, y = 4 * CombinedRandomReal() - 2;
    EXPECT_EQ(first[i].X, x) << i;
    EXPECT_EQ(first[i].Y, y) << i;
    EXPECT_EQ(placed[0][i].X, x) << i;
    EXPECT_EQ(placed[0][i].Y, y) << i;
    EXPECT_TRUE(std::abs(x) <= 2 && std::abs(y) <= 2) << i;
  }
  EXPECT_NE(first[1].X, first[2].X);
  // The points surround the origin: in every direction one of them lies
  // ahead, so that the map pulls every far point back and no orbit escapes.
  for (int degrees = 0; degrees < 360; ++degrees) {
    const double a = degrees * 3.14159265358979 / 180, ux = std::cos(a), uy = std::sin(a);
    double most = -1;
    // The dot product with the unit vector (ux, uy) tells how far a point lies ahead in that
    // direction; at 90 degrees it is practically the point's Y. The largest of the five must be
    // positive, otherwise all points lie in the half plane behind.
    for (std::int32_t i = 1; i <= 5; ++i) most = std::max(most, ux * first[i].X + uy * first[i].Y);
    EXPECT_GT(most, 0) << degrees;
  }

  // Chosen again: the points and the view stay, texts and ranges return.
  WellingPoints[1].X = 1.5;
  // The text, the range and the origin get values the item does not give, so the checks can tell
  // what is set again from what is kept.
  II_String = "9";
  XMin = -4;
  OX = 17;
  Select(kCmdFractalsWellingIteration, "Welling Iteration");
  EXPECT_EQ(WellingPoints[1].X, 1.5);
  EXPECT_EQ(WellingPoints[2].X, first[2].X);
  EXPECT_EQ(NumberOfWellingPoints, 5);
  EXPECT_EQ(II, 5);
  // Unlike the user iterations, which keep a changed XMin when chosen again, this item sets its
  // ranges anew.
  EXPECT_EQ(XMin, -1.8);
  EXPECT_EQ(OX, 17) << "no standard defaults in between";

  // Chosen after another object: placed anew, the same as the first time.
  Select(kCmdFractalsKochSnowflake, "Koch Snowflake");
  Select(kCmdFractalsWellingIteration, "Welling Iteration");
  // Point 1 was moved to X = 1.5 above, so finding first[1] again shows that the points were
  // really placed anew after the snowflake.
  for (std::int32_t i = 1; i <= 5; ++i) EXPECT_EQ(WellingPoints[i].X, first[i].X) << i;
}

}  // namespace
