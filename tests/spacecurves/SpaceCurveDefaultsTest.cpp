// The object defaults of the Space Curves menu in the running program: the
// values each item loads, the common steps every item runs, the user forms
// that keep what the user typed, the solid-body hint and the stereo switch.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "shell/GraphicsWindow.h"
#include "math/MyMenuCmds.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// EXPECT_DOUBLE_EQ tolerates 4 units in the last place, about 1.8e-15 near 3.14. This rounded
// literal lies about 6.8e-15 above pi, so putting M_PI here would move the expected ranges by more
// than that tolerance.
constexpr double kPi = 3.1415926535898;

// Fixture that starts each test with the Space Curves category chosen, stereo off, a white
// background and an empty message list. The tests then read the program's globals after each
// Choose.
class SpaceCurveDefaults : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip raised in the base SetUp only returns from that function, so without this check the
    // code below would still run.
    if (IsSkipped()) return;
    WantsAnaglyphStereo = false;
    TheBackground = WhiteBackground;
    // The static Choose below hides the base class's function of the same name, so the call has to
    // be qualified.
    MenuChoiceTest::Choose(kCmdCategorySpaceCurves, "Space Curves");
    // Drops whatever choosing the category reported, so that later checks see only messages from
    // the items.
    Messages().clear();
  }
  void TearDown() override {
    // These globals outlive the fixture object, and items chosen in a test may have switched them.
    WantsAnaglyphStereo = false;
    TheBackground = WhiteBackground;
    MenuChoiceTest::TearDown();
  }
  // The defaults of an item, as SetDefaults2 asks for them once the item's
  // choice has left the curve shown and given the standard defaults (the
  // user's form shown again keeps its state: its item gives none).
  static void Choose(int id, const char* name) {
    // All parametric user forms share one TheSpaceCurve value and differ only in
    // UserSpaceCurveType, while the other two user forms are known by their own ids. Going from
    // the Cartesian to the polar form therefore counts as a new choice. The test must come before
    // the calls below, while the globals still describe the previous item.
    const bool shownAgain = (TheSpaceCurve == UserParametricSpaceCurve && UserSpaceCurveType == id) ||
                            (TheSpaceCurve == id && (id == UserImplicitSpaceCurve ||
                                                     id == UserCurvatureAndTorsionSpaceCurve));
    if (!shownAgain) LeaveTheSpaceCurveForTheStandardDefaults();
    OSErr err = 0;
    SetSpaceCurveDefaults(id, MakeStr255(name, err));
  }
};

TEST_F(SpaceCurveDefaults, ItemsLoadTheirCurveRangeAndView) {
  // Expected state for one item. Only the direction of eye is compared, not its distance from the
  // origin.
  struct Case {
    int id;
    const char* name;
    double tMin, tMax;
    int n;
    double scale;
    vector eye;
    bool arc;
  };
  const Case cases[] = {
      {Helix, "Helix", 0, 27, 300, 0.75, {3, -16, 7}, true},
      {TorusKnot, "Torus Knot", -kPi, kPi, 1000, 0.36, {77, -51, 65}, true},
      {Genus2Knot, "Genus 2 Knot", 0, 2 * kPi, 910, 0.6, {8, -30, 110}, true},
      {CinquefoilKnot, "Cinquefoil Knot", 0, 10 * kPi, 900, 0.6, {100, -100, 52.5}, true},
      {Morph3PrimeKnots, "Morph Prime Knots 5 4 3", -kPi, kPi, 800, 0.36, {-7, -0.5, 113}, false},
      {LissajousSpaceCurve, "Lissajous Curves, e.g. Knot 7_4", 0, 1, 600, 0.18, {0.8, -0.3, 114}, true},
      {ConstantCurvature, "Constant Curvature", kPi / 2, 36, 1000, 0.85, {50, -11, -10}, false},
      {Loxodrome, "Loxodrome", -5, 5, 400, 1.5, {63, 57, 74}, false},
  };
  // The items run one after another in the same program, so each must overwrite what its
  // predecessor left; a value an item fails to set shows up as the previous row's.
  for (const Case& c : cases) {
    Choose(c.id, c.name);
    EXPECT_EQ(TheSpaceCurve, c.id) << c.name;
    EXPECT_EQ(TheSpaceCurveType, ParametricSpaceCurveType) << c.name;
    // The helix's defaults show it as a tube, a surface drawn around the curve.
    EXPECT_EQ(TheCategory, c.id == Helix ? SurfaceCategory : SpaceCurveCategory) << c.name;
    EXPECT_DOUBLE_EQ(TMin, c.tMin) << c.name;
    EXPECT_DOUBLE_EQ(TMax, c.tMax) << c.name;
    EXPECT_EQ(TResolution, c.n) << c.name;
    EXPECT_DOUBLE_EQ(CurrentScaleFactor, c.scale) << c.name;
    // The camera looks from eye to the origin, so the expected direction is the negated eye scaled
    // to length 1. For the helix, (3, -16, 7) has length about 17.72 and gives roughly (-0.169,
    // 0.903, -0.395).
    vector towards = MinusVector(c.eye);
    Normalize(towards);
    EXPECT_NEAR(Distance3D(ViewDirection, towards), 0, 1e-9) << c.name;
    EXPECT_EQ(WantsParametrizationByArclength, c.arc) << c.name;
    EXPECT_TRUE(AnObjectExists) << c.name;
    if (c.id != Helix) {
      EXPECT_FALSE(MyCurveIsValid) << c.name;
    }
    EXPECT_TRUE(WantsThinDrawing) << c.name;
    EXPECT_EQ(DrawingMicrosecondDelay, 10000) << c.name;
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), c.name);
  }
  // The list is not cleared inside the loop, so this covers all the items together.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SpaceCurveDefaults, ParametersOfSomeItems) {
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  EXPECT_EQ(AA, 2);
  EXPECT_EQ(AA0, 0);
  EXPECT_EQ(AA1, 6);
  EXPECT_EQ(HH, 1);
  EXPECT_EQ(MorphingStripLength, 7);
  EXPECT_EQ(EyeSeparation, 12);

  Choose(Helix, "Helix");
  EXPECT_EQ(CC, 0.25);
  EXPECT_EQ(CC0, 0.15);
  EXPECT_EQ(CC1, 0.36);
  EXPECT_EQ(DD0, -9.566);
  EXPECT_EQ(GG, 27);

  Choose(Genus2Knot, "Genus 2 Knot");
  EXPECT_DOUBLE_EQ(CC, 2.1);
  EXPECT_DOUBLE_EQ(CC0, 2.1);
  EXPECT_DOUBLE_EQ(CC1, 2.1);
  EXPECT_EQ(FrameType, ParallelFrame);
  EXPECT_EQ(ORB, 4.5);

  // Texts are evaluated; the two cylinders' cc is computed while its text stays "0".
  Choose(TwoCylinders, "Two Cylinders");
  EXPECT_EQ(TheSpaceCurveType, ImplicitSpaceCurveType);
  EXPECT_DOUBLE_EQ(CC, 0.5);
  EXPECT_EQ(CC_String, Str255("0"));
  // The wider tolerance absorbs the rounding of kPi.
  EXPECT_NEAR(AA1, kPi / 4, 1e-12);
  EXPECT_EQ(XMax, 2);

  Choose(ConstCurvatureOnCylinder, "Constant Curvature On Cylinder");
  EXPECT_DOUBLE_EQ(BB, 0.7);
  EXPECT_DOUBLE_EQ(CC1, 0.7);
  // The text is kept exactly, including its trailing space, and still evaluates to 0.15.
  EXPECT_EQ(II_String, Str255("0.15 "));
  EXPECT_DOUBLE_EQ(II, 0.15);
  EXPECT_EQ(MM1_String, Str255("0.9"));
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(TheBackground, 1);
  EXPECT_TRUE(WantsToSeeTorus);
}

TEST_F(SpaceCurveDefaults, CommonStepsAndIdsWithoutSettings) {
  Choose(Braids, "Corvane Braid List");
  EXPECT_EQ(TheSpaceCurveType, BraidType);
  EXPECT_EQ(DotSize, 5);
  EXPECT_FALSE(WantsThinDrawing);
  // After the braid list the pen is back to 1.
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  EXPECT_EQ(DotSize, 1);
  // Symmetry elements are switched off and the saved pen restored.
  WantsSymmetryElements = true;
  SavedDotSize = 3;
  // The flag and the saved pen size 3 were planted by hand, so the pen can only become 3 by being
  // restored from SavedDotSize.
  Choose(TorusKnot, "Torus Knot");
  EXPECT_FALSE(WantsSymmetryElements);
  EXPECT_EQ(DotSize, 3);
  SavedDotSize = 0;
  // A separator id: title, standard defaults, no object.
  TheSpaceCurveDeco = 4;
  Choose(2605, "-");
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "-");
  EXPECT_FALSE(AnObjectExists);
  // The 4 planted before the choice makes this 0 evidence of a reset. Likewise the torus knot
  // loaded just before has TMax pi and resolution 1000, so the 1 and 200 below cannot be
  // leftovers.
  EXPECT_EQ(TheSpaceCurveDeco, 0);
  EXPECT_EQ(TMax, 1);
  EXPECT_EQ(TResolution, 200);
  EXPECT_EQ(AA, 0);
  DotSize = 1;
}

TEST_F(SpaceCurveDefaults, UserFormsKeepWhatTheUserTyped) {
  // Starts from a curve that is no user form, so the next choice loads the form's defaults instead
  // of counting as shown again.
  Choose(CinquefoilKnot, "Cinquefoil Knot");
  Choose(CartesianUserSpaceCurveType, "User (Parametric---Cart.)...");
  EXPECT_EQ(TheSpaceCurve, UserParametricSpaceCurve);
  EXPECT_EQ(UserSpaceCurveType, CartesianUserSpaceCurveType);
  EXPECT_EQ(UserXString, Str255("0.1*(aa + cc*cos(7*t))*sin(5*pi*t)*5"));
  EXPECT_EQ(UserZString, Str255("0.1*bb*sin(7*pi*t)*5"));
  EXPECT_EQ(TResolution, 768);
  EXPECT_FALSE(AnObjectExists);
  // Both values differ from what the form loads, so a reload would be noticed.
  UserXString = "t";
  AA = 9;
  Choose(CartesianUserSpaceCurveType, "User (Parametric---Cart.)...");
  EXPECT_EQ(UserXString, Str255("t"));
  EXPECT_EQ(AA, 9);
  EXPECT_FALSE(AnObjectExists);
  // Another form reloads.
  Choose(PolarUserSpaceCurveType, "User (Parametric---Polar)...");
  // The form type changed, so the typed "t" is replaced.
  EXPECT_EQ(UserXString, Str255("aa"));
  EXPECT_FALSE(WantsParametrizationByArclength);

  Choose(UserImplicitSpaceCurve, "User (Implicit)...");
  EXPECT_EQ(TheSpaceCurveType, ImplicitSpaceCurveType);
  EXPECT_EQ(UserXString, Str255("x^2 + y^2 - z^2"));
  EXPECT_EQ(UserYString, Str255("aa*x + bb*y + cc*z"));
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ(ORB, 2.5);

  Choose(UserCurvatureAndTorsionSpaceCurve, "User (Curvature & Torsion)...");
  EXPECT_EQ(UserXString, Str255("abs(aa*t)+cc*cos(ee*t)"));
  EXPECT_EQ(HH0_String, Str255("0"));
  EXPECT_FALSE(AnObjectExists);
}

TEST_F(SpaceCurveDefaults, SolidBodyHintAtTheFirstAndEighthChoice) {
  // The hint depends on this running count, which earlier choices in the same process may have
  // advanced.
  TellUserCount1 = 0;
  int shown = 0;
  for (int k = 1; k <= 8; ++k) {
    Choose(SolidBody, "Solid Body (Eulers Polhode)");
    const bool hint = !Messages().empty();
    EXPECT_EQ(hint, k == 1 || k == 8) << k;
    shown += hint;
    // Emptied each round, so that a hint from choice 1 is not counted again at choice 2.
    Messages().clear();
    WantsAnaglyphStereo = false;
  }
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(WantsAnaglyphStereo == false);
}

TEST_F(SpaceCurveDefaults, StereoCurvesSwitchToStereoUnlessDeleteIsPending) {
  Choose(Spherical_Cycloid, "Spherical Cycloid");
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(TheBackground, 1);
  WantsAnaglyphStereo = false;
  TheBackground = WhiteBackground;
  gui::TestWindow keys(100, 100, "keys");
  ASSERT_TRUE(SendKeyPressForTesting(keys.Drawable(), GDK_Delete, 0));
  // Waits until the X server has processed the key event, so that the check below does not run
  // ahead of it.
  gdk_display_sync(gdk_display_get_default());
  ASSERT_TRUE(DeleteIsPressed());
  Choose(Spherical_Lemniscate, "Spherical Lemniscate");
  EXPECT_FALSE(WantsAnaglyphStereo);
  // No second key press is sent: the pending Delete has to outlast the previous choice.
  Choose(SolidBody, "Solid Body (Eulers Polhode)");
  EXPECT_FALSE(WantsAnaglyphStereo);
  // Empties the queue so that the Delete does not affect later tests in this process.
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
}

}  // namespace
