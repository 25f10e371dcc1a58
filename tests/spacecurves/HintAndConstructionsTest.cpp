// The hint texts against a table, through a port that records the text
// calls, with and without a pending Delete press; the spherical ellipse's
// defaults, its construction's geometry and frames; the lemniscate's
// linkage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "spacecurves/SphericalConstructions.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"

namespace {

constexpr double kPi = 3.1415926535898;

class HintAndConstructions : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    WantsAnaglyphStereo = false;
    Choose(kCmdCategorySpaceCurves, "Space Curves");
    saved_ = XGPort;
    savedState_ = State{FrameType, GCount4ActionMorph, WantsRelevantText, WantsContourSegments,
                        WantsPrincipalCurvatureFields};
  }
  void TearDown() override {
    XGPort = saved_;
    // The frame type and the text switches these tests set reach the drawings
    // of the tests after them: given back.
    FrameType = savedState_.frameType;
    GCount4ActionMorph = savedState_.actionMorphCount;
    WantsRelevantText = savedState_.relevantText;
    WantsContourSegments = savedState_.contourSegments;
    WantsPrincipalCurvatureFields = savedState_.curvatureFields;
    gui::DropQueuedInput();
    TheSpaceCurveDeco = 0;
    MenuChoiceTest::TearDown();
  }
  struct State {
    decltype(FrameType) frameType;
    decltype(GCount4ActionMorph) actionMorphCount;
    bool relevantText, contourSegments, curvatureFields;
  } savedState_{};
  // The texts drawn and the text settings made by PrintRelevantText.
  std::vector<std::string> Hint() {
    xRecordingPort port;
    XGPort = &port;
    PrintRelevantText();
    XGPort = saved_;
    std::vector<std::string> out;
    for (const std::string& l : port.Log)
      if (l.rfind("DrawString", 0) == 0 || l.rfind("TextFont", 0) == 0 || l.rfind("TextSize", 0) == 0)
        out.push_back(l);
    return out;
  }
  static std::vector<std::string> Strings(const std::vector<std::string>& log) {
    std::vector<std::string> s;
    for (const std::string& l : log)
      if (l.rfind("DrawString ", 0) == 0) s.push_back(l.substr(11));
    return s;
  }
  static void PressDelete() {
    SendKeyPressForTesting(gui::GraphicsWindowDrawable(), 0xffff /* Delete */, 0);
    gui::DropQueuedInput();  // nothing left over from before
    SendKeyPressForTesting(gui::GraphicsWindowDrawable(), 0xffff, 0);
    gdk_display_sync(gdk_display_get_default());
  }
  xGraphPort* saved_ = nullptr;
};

TEST_F(HintAndConstructions, BraidBlockByEntry) {
  MakeBraidList();
  TheCategory = SpaceCurveCategory;
  TheSpaceCurve = Braids;
  MinKnotCrossings = 6;
  struct Case {
    double gg;
    int n;
    bool crossings;
  };
  for (const Case& c : {Case{1, 1, true}, Case{250.6, 251, true}, Case{251, 251, false}, Case{260, 260, false},
                        Case{1e12, 260, false}, Case{-40, 1, true}}) {
    GG = c.gg;
    const std::vector<std::string> s = Strings(Hint());
    ASSERT_GE(s.size(), 4u) << c.gg;
    EXPECT_EQ(s[0], std::to_string(c.n) + ". Braidword =") << c.gg;
    EXPECT_EQ(s[1], BraidList[c.n].ToStdString()) << c.gg;
    const bool hasCrossings = std::find(s.begin(), s.end(), "Minimal Crossings =") != s.end();
    EXPECT_EQ(hasCrossings, c.crossings) << c.gg;
    if (c.crossings) { EXPECT_EQ(s[3], "6"); }
    const bool named = !BraidName[c.n].View().empty();
    if (named) { EXPECT_EQ(s[s.size() - 3], BraidName[c.n].ToStdString()) << c.gg; }
    EXPECT_EQ(s[s.size() - 2], "Next:");
    EXPECT_EQ(s.back(), "L-R-Arrows + Mouse Click");
    EXPECT_EQ(s.size(), 2u + (c.crossings ? 2u : 0u) + (named ? 1u : 0u) + 2u) << c.gg;
  }
}

TEST_F(HintAndConstructions, PrimeKnotLabelsAndKeyHints) {
  TheCategory = SpaceCurveCategory;
  TheSpaceCurve = Morph3PrimeKnots;
  AA = 1;
  struct Label {
    double dd, ee, ff;
    const char* text;
  };
  for (const Label& c : {Label{3, 2, 1.5, "Prime Knot 4.1"}, Label{3, 2, 1.75, ""}, Label{3, 2.5, 1.3, ""},
                         Label{3, 2, 0, "Prime Knot 3.1"}, Label{5, 2, 2.6, "Prime Knot 7.5"},
                         Label{4, 2, 0, ""}}) {
    DD = c.dd;
    EE = c.ee;
    FF = c.ff;
    const std::vector<std::string> s = Strings(Hint());
    if (*c.text == 0)
      EXPECT_TRUE(s.empty()) << c.dd << " " << c.ee << " " << c.ff;
    else
      EXPECT_EQ(s, std::vector<std::string>{c.text}) << c.dd << " " << c.ee << " " << c.ff;
  }
  // Key hints, each alone against its condition.
  struct Row {
    int category;
    int object;
    int deco;
    const char* text;
  };
  AnimationInProgress = false;
  FrameType = ParallelFrame;
  GCount4ActionMorph = 0;
  for (const Row& r : {Row{SpaceCurveCategory, SolidBody, 0, "Press DELETE to omit dotted surfaces"},
                       Row{SpaceCurveCategory, Helix, 12, "Arrow Keys Skip Herpolhode Or Sphere"},
                       Row{SpaceCurveCategory, SolidBody, 12, "Press DELETE to omit dotted surfaces"},
                       Row{SpaceCurveCategory, Helix, 5, "Press TAB to draw without Evolute"},
                       Row{SpaceCurveCategory, Helix, 1, "History of Curvature Vector in Parallel Frame"},
                       Row{PlaneCurveCategory, LogarithmicSpiral, 0,
                           "___Monotone curvature implies nested osculating circles___"},
                       Row{ODE2D1stOrderCategory, User2D1stOrderODE, 0,
                           "Left Arrow Leaves Last Direction Field Visible"}}) {
    TheCategory = static_cast<std::int16_t>(r.category);
    TheSpaceCurve = static_cast<std::int16_t>(r.category == SpaceCurveCategory ? r.object : Helix);
    ThePlaneCurve = static_cast<std::int16_t>(r.object);
    TheODE = static_cast<std::int16_t>(r.object);
    TheSpaceCurveDeco = static_cast<std::int16_t>(r.deco);
    EXPECT_EQ(Strings(Hint()), std::vector<std::string>{r.text}) << r.text;
  }
  TheSpaceCurveDeco = 0;
  // The solid-body hint is not shown while an animation runs; a surface
  // without WantsRelevantText gets no hint.
  TheCategory = SpaceCurveCategory;
  TheSpaceCurve = SolidBody;
  AnimationInProgress = true;
  EXPECT_TRUE(Strings(Hint()).empty());
  AnimationInProgress = false;
  TheCategory = SurfaceCategory;
  WantsContourSegments = true;
  WantsPrincipalCurvatureFields = false;
  WantsRelevantText = false;
  EXPECT_TRUE(Strings(Hint()).empty());
  WantsRelevantText = true;
  EXPECT_EQ(Strings(Hint()), std::vector<std::string>{"Arrow Keys Thicken Contours"});
  WantsContourSegments = false;
  WantsRelevantText = false;
}

// With Delete pending the font settings are skipped, the texts still drawn,
// and the solid body's hint left out.
TEST_F(HintAndConstructions, DeletePendingSkipsFontAndSolidBodyHint) {
  TheCategory = SpaceCurveCategory;
  TheSpaceCurve = SolidBody;
  AnimationInProgress = false;
  const std::vector<std::string> plain = Hint();
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(plain.front(), "TextFont Times");
  EXPECT_NE(std::find(plain.begin(), plain.end(), "TextSize 20"), plain.end());
  PressDelete();
  ASSERT_TRUE(DeleteIsPressed());
  EXPECT_TRUE(Hint().empty());
  MakeBraidList();
  TheSpaceCurve = Braids;
  GG = 3;
  const std::vector<std::string> braid = Hint();
  EXPECT_EQ(std::count(braid.begin(), braid.end(), "TextSize 20"), 0);
  EXPECT_EQ(std::count(braid.begin(), braid.end(), "TextFont Times"), 0);
  EXPECT_EQ(Strings(braid).front(), "3. Braidword =");
}

TEST_F(HintAndConstructions, SphericalEllipseDefaultsAndGeometry) {
  Choose(Spherical_Ellipse, "Spherical Ellipse");
  EXPECT_EQ(TResolution, 200);
  EXPECT_EQ(BB, 0.8915926536);
  EXPECT_NEAR(AA, BB / 2 + 0.15, 1e-15);
  EXPECT_EQ(GG, 2000);
  EXPECT_EQ(HH, 1);
  EXPECT_EQ(II, 0.1);
  EXPECT_NEAR(AA0, BB / 2 + 0.005, 1e-15);
  EXPECT_NEAR(AA1, kPi - BB / 2 - 0.005, 1e-10);
  // Each is the value a settings file's 10 places give back.
  for (const double v : {AA, BB, AA0, AA1}) EXPECT_EQ(std::stod(SettingsFixedText(v)), v) << SettingsFixedText(v);
  EXPECT_EQ(UMin, -1);
  EXPECT_EQ(UMax1, 1);
  EXPECT_EQ(MorphingStripLength, 32);
  EXPECT_EQ(TMin, 1.178097245096175);
  EXPECT_EQ(TMax, 7.461282552275775);
  EXPECT_EQ(DrawingMicrosecondDelay, 32000);
  // Along the construction the spherical distances of E to the foci add up
  // to 2 aa and E agrees with the sampled curve.
  using namespace SphericalEllipse;
  for (const double a : {AA, 1.0, 1.9}) {
    AA = a;
    GetFoci();
    for (int k = 0; k < 40; ++k) {
      const double t = TMin + k * (TMax - TMin) / 39;
      GetPAndSecantFToP(t);
      GetPointEOnEllipse();
      GetMAndTangentToEllipseAtP(t);
      const SphericalEllipseState& s = EllipseConstruction;
      const double sum = std::acos(std::clamp(DotProd(s.E, s.N), -1.0, 1.0)) +
                         std::acos(std::clamp(DotProd(s.E, s.F), -1.0, 1.0));
      EXPECT_NEAR(sum, 2 * a, 1e-9) << a << " " << t;
      EXPECT_NEAR(Distance3D(s.E, XYZCoord(t)), 0, 1e-9) << a << " " << t;
      // E is as far from F as from P, and lies on the great circle through
      // M in the direction of the tangent.
      EXPECT_NEAR(Distance3D(s.E, s.F), Distance3D(s.E, s.P), 1e-9);
      EXPECT_NEAR(DotProd(s.E, CrossFcn(s.M, s.TangentToEllipseAtP)), 0, 1e-9);
    }
  }
}

TEST_F(HintAndConstructions, EllipseDemoFrames) {
  Choose(Spherical_Ellipse, "Spherical Ellipse");
  EXPECT_DOUBLE_EQ(EllipseDemoLongitude(0), 3 * kPi / 8);
  EXPECT_NEAR(EllipseDemoLongitude(1), 3 * kPi / 8 + 2 * kPi / 199, 1e-12);
  EXPECT_NEAR(EllipseDemoLongitude(199), TMax, 1e-12);
  // A single frame over the still picture kept from before.
  DrawingMicrosecondDelay = 0;
  const double hh = HH, ii = II;
  DotSize = 3;
  ShowSphericalEllipseDemo(5);
  EXPECT_EQ(EllipseDemoFramesDrawn, 1);
  EXPECT_NEAR(EllipseDemoLastLongitude, EllipseDemoLongitude(5), 1e-15);
  EXPECT_EQ(DotSize, 1);
  EXPECT_EQ(HH, hh);
  EXPECT_EQ(II, ii);
  // The whole demo without an abort: every frame, the last at TMax.
  TResolution = 12;
  ShowSphericalEllipseDemo(0);
  EXPECT_EQ(EllipseDemoFramesDrawn, 12);
  EXPECT_NEAR(EllipseDemoLastLongitude, TMax, 1e-12);
}

TEST_F(HintAndConstructions, LemniscateLinkage) {
  Choose(Spherical_Lemniscate, "Spherical Lemniscate");
  gui::DropQueuedInput();
  for (const double ff : {0.5, 0.3}) {
    FF = ff;
    DrawSphericalLemniscateConstruction(17);
    const LemniscateLinkage& L = LastLemniscateLinkage;
    const double t = TMin + 16 * (TMax - TMin) / (TResolution - 1);
    EXPECT_NEAR(Distance3D(L.R, SphericalLemniscateXYZCoord(t)), 0, 1e-12);
    // The rod P Q has the spherical length 2 dd and R its middle (ff 0.5).
    EXPECT_NEAR(std::acos(std::clamp(DotProd(L.P, L.Q), -1.0, 1.0)), 2 * DD, 1e-9) << ff;
    if (ff == 0.5) { EXPECT_NEAR(Distance3D(L.Q, ReflectionInAxis(L.R, L.P)), 0, 1e-12); }
    // X is the pole of both crank great circles, in the upper half.
    ASSERT_TRUE(L.HasPole);
    EXPECT_NEAR(DotProd(L.X, CrossFcn(L.C1, L.P)), 0, 1e-9);
    EXPECT_NEAR(DotProd(L.X, CrossFcn(L.C2, L.Q)), 0, 1e-9);
    EXPECT_GE(L.X.Z, 0);
  }
  // Delete leaves out X and the tangent construction.
  xRecordingPort port;
  XGPort = &port;
  PressDelete();
  DrawSphericalLemniscateConstruction(17);
  XGPort = saved_;
  EXPECT_FALSE(LastLemniscateLinkage.HasPole);
  EXPECT_EQ(LastLemniscateLinkage.X.Z, 1);
  for (const std::string& l : port.Log) EXPECT_EQ(l.find("Tangent Construction"), std::string::npos);
  gui::DropQueuedInput();
  port.ClearLog();
  XGPort = &port;
  DrawSphericalLemniscateConstruction(17);
  XGPort = saved_;
  EXPECT_TRUE(LastLemniscateLinkage.HasPole);
  EXPECT_NE(std::count(port.Log.begin(), port.Log.end(), "DrawString Press DELETE to omit Tangent Construction"), 0);
}

}  // namespace
