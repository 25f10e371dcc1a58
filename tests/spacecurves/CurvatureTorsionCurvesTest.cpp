// Curves integrated from curvature and torsion: the closed-form cases
// (circle, helix), the frame, the start points, the parallel frame and the
// centres that the curves are moved to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "SpaceCurveFixture.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "spacecurves/SpaceCurveFrames.h"
#include "spacecurves/SpaceCurvePoints.h"
#include "spacecurves/SpaceCurveServices.h"
#include "toolbox/RecordingPort.h"

namespace {

constexpr double kPi = 3.1415926535898;

class CurvatureTorsion : public SpaceCurveFixture {
 protected:
  void SetUp() override {
    SpaceCurveFixture::SetUp();
    BrannicSubdivide = 1;
    AnimationInProgress = false;
    ClosingCos = 0;
  }
  static vector Pt(int i) { return (*MySpaceCurve)[i]; }
  static vector Mean(int n) {
    vector s{0, 0, 0};
    for (int i = 1; i <= n; ++i) s = VectorSumFcn(s, Pt(i));
    return ScalarTimesVector(1.0 / n, s);
  }
  // Curve 2612 with constant curvature aa and torsion bb cos(ff t) + cc sin t
  // + dd sin 2t + ee sin 3t.
  static void ConstantCurvatureCurve(double aa, double bb, double cc, double dd, double ee) {
    TheSpaceCurve = ConstantCurvature;
    AA = aa;
    BB = bb;
    CC = cc;
    DD = dd;
    EE = ee;
  }
};

TEST_F(CurvatureTorsion, ZeroTorsionGivesACircleOfRadiusOneOverKappa) {
  ConstantCurvatureCurve(0.7, 0, 0, 0, 0);
  TMin = 0;
  TMax = 12;
  TResolution = 600;
  CreatePointAndFrameArrayOfFrenetCurve();
  // Centred: every sample at distance 1/0.7 from the origin, in the plane z = 0.
  for (int i = 1; i <= 600; i += 37) {
    EXPECT_NEAR(Norm(Pt(i)), 1 / 0.7, 1e-7) << i;
    EXPECT_NEAR(Pt(i).Z, 0, 1e-9) << i;
  }
  // Frame: the tangent turns at rate 0.7 in the plane, the binormal stays (0, 0, 1).
  const vector T = (*TangentField)[401];
  const double t = 400 * 12.0 / 599;
  EXPECT_NEAR(T.X, std::cos(0.7 * t), 1e-8);
  EXPECT_NEAR(T.Y, std::sin(0.7 * t), 1e-8);
  EXPECT_NEAR((*SecondNormalField)[600].Z, 1, 1e-9);
  EXPECT_FALSE(WantsAndHasParallelFrame);
}

// The redraw of a curve given by curvature and torsion integrates it and
// draws the samples as one polyline, each chord from one sample's pixel to
// the next one's.
TEST_F(CurvatureTorsion, JustDrawingIntegratesTheCurveAndDrawsEverySegment) {
  ConstantCurvatureCurve(0.7, 0, 0, 0, 0);
  TheSpaceCurveType = ByCurvatureAndTorsionSpaceCurveType;
  TMin = 0;
  TMax = 12;
  TResolution = 600;
  for (int i = 1; i <= 600; ++i) (*MySpaceCurve)[i] = vector{};
  // Seen from straight above at the focal distance, the plane z = 0 is the
  // image plane: (x, y) lands on (OX + scale x, OY - scale y).
  LookTowardsOriginFrom(0, 0, 10);
  JustDrawSpaceCurveFromCurvatureAndTorsion();
  for (int i = 1; i <= 600; i += 37) EXPECT_NEAR(Norm(Pt(i)), 1 / 0.7, 1e-7) << i;
  const std::vector<DotPixel> moves = PenPixels("MoveTo"), lines = PenPixels("LineTo");
  ASSERT_EQ(lines.size(), 599u);
  ASSERT_EQ(moves.size(), 599u);
  const auto near = [](const DotPixel& p, const vector& q) {
    return std::abs(p.h - (OX + Graphic_Scale * q.X)) <= 0.5 + 1e-9 &&
           std::abs(p.v - (OY - Graphic_Scale * q.Y)) <= 0.5 + 1e-9;
  };
  for (int k = 0; k < 599; ++k) {
    ASSERT_TRUE(near(moves[k], Pt(k + 1))) << "move " << k << " at " << moves[k].h << " " << moves[k].v;
    ASSERT_TRUE(near(lines[k], Pt(k + 2))) << "line " << k << " at " << lines[k].h << " " << lines[k].v;
  }
  // A circle a person sees: inside the pane and hundreds of pixels across.
  int left = 32767, right = -32768;
  for (const DotPixel& p : lines) {
    EXPECT_TRUE(p.h >= GraphicsScreen.Left && p.h < GraphicsScreen.Right && p.v >= GraphicsScreen.Top &&
                p.v < GraphicsScreen.Bottom)
        << p.h << " " << p.v;
    left = std::min<int>(left, p.h);
    right = std::max<int>(right, p.h);
  }
  EXPECT_GT(right - left, 200);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CurvatureTorsion, ConstantCurvatureAndTorsionGiveTheHelixOfClosedFormRadiusAndPitch) {
  // Curve 2613: torsion aa, curvature bb (cc = dd = ee = 0).
  TheSpaceCurve = ConstantTorsion;
  const double kappa = 0.8, tau = 0.5;
  AA = tau;
  BB = kappa;
  FF = 0.2;
  TMin = 0;
  TMax = 30;
  TResolution = 1500;
  CreatePointAndFrameArrayOfFrenetCurve();
  const double w2 = kappa * kappa + tau * tau;
  const double radius = kappa / w2, climb = tau / std::sqrt(w2);  // pitch 2 pi tau / w2 per turn of 2 pi / sqrt(w2)
  const vector axis = ScalarTimesVector(1 / std::sqrt(w2), LinearCombination(tau, kappa, (*TangentField)[1],
                                                                             (*SecondNormalField)[1]));
  const vector foot1 = VectorSumFcn(Pt(1), ScalarTimesVector(radius, (*FirstNormalField)[1]));
  for (int i = 1; i <= 1500; i += 71) {
    const double t = (i - 1) * 30.0 / 1499;
    const vector foot = VectorSumFcn(Pt(i), ScalarTimesVector(radius, (*FirstNormalField)[i]));
    // The centre of curvature runs along the axis at the climbing speed.
    EXPECT_NEAR(Norm(CrossFcn(VectorDiffFcn(foot, foot1), axis)), 0, 1e-6) << i;
    EXPECT_NEAR(DotProd(VectorDiffFcn(Pt(i), Pt(1)), axis), climb * t, 1e-6) << i;
  }
}

TEST_F(CurvatureTorsion, TheFrameStaysOrthonormalAtEverySample) {
  for (const int curve : {ConstantCurvature, ConstantTorsion, ConstCurvatureBrannic}) {
    TheSpaceCurve = static_cast<std::int16_t>(curve);
    AA = 1.0151;
    BB = 0.9431;
    CC = 1.12;
    DD = 0.3;
    EE = -0.333333;
    FF = 3;
    TMin = 0;
    TMax = 6 * kPi;
    TResolution = 1200;
    CreatePointAndFrameArrayOfFrenetCurve();
    double worst = 0;
    for (int i = 1; i <= 1200; ++i) {
      const vector T = (*TangentField)[i], N = (*FirstNormalField)[i], B = (*SecondNormalField)[i];
      for (const double d : {Norm(T) - 1, Norm(N) - 1, Norm(B) - 1, DotProd(T, N), DotProd(T, B), DotProd(N, B),
                             Norm(VectorDiffFcn(CrossFcn(T, N), B))})
        worst = std::max(worst, std::fabs(d));
    }
    EXPECT_LT(worst, 1e-6) << curve;
  }
}

TEST_F(CurvatureTorsion, StartPointsAndWhoIsRecentred) {
  ConstantCurvatureCurve(1, 0.3, 1.2, 0.5, 0);
  TMin = 0;
  TMax = 20;
  TResolution = 500;
  // gg only lifts the start point, and the centring takes it back out.
  GG = 0;
  CreatePointAndFrameArrayOfFrenetCurve();
  const vector without = Pt(250);
  EXPECT_NEAR(Norm(Mean(500)), 0, 1e-9);  // bb != 0: the mean
  GG = 5;
  CreatePointAndFrameArrayOfFrenetCurve();
  EXPECT_NEAR(Distance3D(Pt(250), without), 0, 1e-9);

  // The autoevolutes start at (-0.3, 0.5, 1) and stay there.
  TheSpaceCurve = ConstCurvatureBrannic;
  AA = 0.6571;
  BB = 0.9431;
  CC = 1.12;
  EE = -0.12;
  FF = 3;
  CreatePointAndFrameArrayOfFrenetCurve();
  EXPECT_EQ(Pt(1).X, -0.3);
  EXPECT_EQ(Pt(1).Y, 0.5);
  EXPECT_EQ(Pt(1).Z, 1.0);
  EXPECT_GT(Norm(Mean(500)), 0.01);
}

TEST_F(CurvatureTorsion, TwoSamplesAreOneStep) {
  ConstantCurvatureCurve(0.5, 0, 0, 0, 0);
  TMin = 0;
  TMax = 1;
  TResolution = 2;
  (*MySpaceCurve)[3] = vector{9, 9, 9};
  CreatePointAndFrameArrayOfFrenetCurve();
  // One chord of the circle of radius 2 over an arc of length 1.
  EXPECT_NEAR(Distance3D(Pt(1), Pt(2)), 2 * 2 * std::sin(0.25), 1e-4);
  EXPECT_NEAR((*TangentField)[2].X, std::cos(0.5), 1e-5);
  EXPECT_EQ(Pt(3).X, 9);  // nothing past the samples
}

TEST_F(CurvatureTorsion, TheParallelFrameReplacesTheFrenetNormals) {
  TheSpaceCurve = ConstantTorsion;
  AA = 0.5;  // torsion
  BB = 0.8;  // curvature
  TMin = 0;
  TMax = 10;
  TResolution = 800;
  FrameType = FrenetFrame;
  CreatePointAndFrameArrayOfFrenetCurve();
  const vector frenetN = (*FirstNormalField)[800];
  FrameType = ParallelFrame;
  CreatePointAndFrameArrayOfFrenetCurve();
  EXPECT_TRUE(WantsAndHasParallelFrame);
  // The parallel normal lags the Frenet normal by the integrated torsion.
  EXPECT_NEAR(DotProd((*FirstNormalField)[800], frenetN), std::cos(0.5 * 10), 1e-6);
  EXPECT_NEAR(DotProd((*FirstNormalField)[800], (*TangentField)[800]), 0, 1e-9);
  FrameType = FrenetFrame;
}

// The closed members of the constant-curvature family sit on their symmetry
// axis; the table of which centre applies.
TEST_F(CurvatureTorsion, CentreOfAClosingCurveWithDdIsTheMeanOfItsArcEnds) {
  ConstantCurvatureCurve(0.864, 0, 1.00844728, 1, 0);  // closes: the end tangents at 0 and pi are perpendicular
  TMin = kPi / 2;
  TMax = 36;
  TResolution = 1000;
  CreatePointAndFrameArrayOfFrenetCurve();
  bool found = false;
  double sp = 0;
  const std::int16_t n = CheckBBClosing(found, sp, DotProd(SpaceCurveUnitTangent(0), SpaceCurveUnitTangent(kPi)));
  ASSERT_TRUE(found);
  ASSERT_EQ(n, 2);
  vector s{0, 0, 0};
  for (int k = 0; k <= 2 * n - 1; ++k) s = VectorSumFcn(s, XYZCoord(k * kPi));
  EXPECT_NEAR(Norm(s), 0, 1e-6);
  // Not the mean of the samples: the range covers 2.74 periods.
  EXPECT_GT(Norm(Mean(1000)), 0.01);
}

TEST_F(CurvatureTorsion, CentreWithoutDdIsOnTheNormalLineAtHalfPi) {
  // Preset 5604 closes in bb too, but dd = 0 takes the three-point centre.
  struct Case {
    double aa, cc, ee;
  } cases[] = {{1.0151, 1, -0.333333}, {1, 1.354743, 0}, {0.7, 0.6, 0.2}};
  for (const Case& c : cases) {
    ConstantCurvatureCurve(c.aa, 0, c.cc, 0, c.ee);
    TMin = kPi / 2;
    TMax = 36;
    TResolution = 1000;
    CreatePointAndFrameArrayOfFrenetCurve();
    vector P1, T1, N1, B1, P3, T3, N3, B3;
    GetPointAndFrameFromODEAndArray(kPi / 2, P1, T1, N1, B1);
    GetPointAndFrameFromODEAndArray(5 * kPi / 2, P3, T3, N3, B3);
    // The origin is on the normal line through P(pi/2) ...
    EXPECT_NEAR(Norm(CrossFcn(P1, N1)), 0, 1e-6) << c.cc;
    // ... at equal distance from P(pi/2) and P(5 pi/2) (|sin alpha| < sin 60 here).
    EXPECT_NEAR(Norm(P1), Norm(P3), 1e-6) << c.cc;
  }
}

TEST_F(CurvatureTorsion, CentreOfANonClosingCurveWithDdIsTheMeanOfTheHalfTurnChain) {
  ConstantCurvatureCurve(1, 0, 1.2, 0.5, 0);
  TMin = 0;
  TMax = 120 * kPi;  // the arc ends are samples
  TResolution = 3072;
  CreatePointAndFrameArrayOfFrenetCurve();
  bool found = false;
  double sp = 0;
  ASSERT_EQ(CheckBBClosing(found, sp, DotProd(SpaceCurveUnitTangent(0), SpaceCurveUnitTangent(kPi))), 0);
  // The chain continues the arc ends at 0, pi, 2 pi, ... by the curve's
  // mirror symmetry in its normal planes there: its mean is the mean of the
  // curve's first 120 arc ends, which lie on a circle about the axis.
  vector s{0, 0, 0};
  for (int k = 0; k < 120; ++k) s = VectorSumFcn(s, XYZCoord(k * kPi));
  EXPECT_NEAR(Norm(ScalarTimesVector(1.0 / 120, s)), 0, 1e-3);
  EXPECT_GT(Norm(Mean(3072)), 0.02);  // not the mean of the samples
}

TEST_F(CurvatureTorsion, ConstantTorsionCentreWithoutBbAndDd) {
  TheSpaceCurve = ConstantTorsion;
  AA = 0.417033334;
  CC = 2.19234962;
  FF = 0.208;
  TMin = 0;
  TMax = 60;
  TResolution = 1000;
  CreatePointAndFrameArrayOfFrenetCurve();
  vector P1, T1, N1, B1, P3, T3, N3, B3;
  GetPointAndFrameFromODEAndArray(0, P1, T1, N1, B1);
  GetPointAndFrameFromODEAndArray(kPi / FF, P3, T3, N3, B3);
  EXPECT_NEAR(Norm(CrossFcn(P1, N1)), 0, 1e-6);
  EXPECT_NEAR(Norm(P1), Norm(P3), 1e-5);
  // With bb the mean is taken instead.
  BB = 0.1;
  CreatePointAndFrameArrayOfFrenetCurve();
  EXPECT_NEAR(Norm(Mean(1000)), 0, 1e-9);
}

namespace {

// The curve of constant curvature on the torus of radii 2.071 and 1.5, over
// t from 0 to 60, with ee as given.
void UseTheCurveOnTheTorus(double ee) {
  TheSpaceCurve = ConstCurvatureOnTorus;
  TheSurface = 0;
  AA = 2.071;
  BB = 1.5;
  CC = 1.5;
  MM = 1;
  EE = ee;
  TMin = 0;
  TMax = 60;
  ChooseSurfaceForCurve = 0;
}

}  // namespace

TEST_F(CurvatureTorsion, CurveOnTorusStartsOnItsTorusAndReportsAGeodesic) {
  UseTheCurveOnTheTorus(0.25);
  TResolution = 300;
  // Reflection symmetric: dd as given; 0 computes a geodesic, and that is
  // the only message, whatever was rounded to zero.
  WantsCurveReflectionSymmetric = true;
  DD = 0;
  DD0 = 0.3;
  DD1 = 0.4;
  CreatePointAndFrameArrayOfCurveOnTorus();
  EXPECT_EQ(Messages(), std::vector<std::string>{"A geodesic was computed because dd = 0"});
  EXPECT_EQ(DD0, 0.3);
  EXPECT_EQ(DD1, 0.4);
  EXPECT_NEAR(Distance3D(Pt(1), vector{3.571, 0, 0}), 0, 1e-12);  // (u, v) = (0, 0)
  EXPECT_NEAR(Norm((*TangentField)[1]), 1, 1e-9);

  // A space curvature below the normal curvature of the torus cannot be
  // kept: the geodesic curvature is rounded to zero, and the user is told.
  Messages().clear();
  DD = 0.05;
  CreatePointAndFrameArrayOfCurveOnTorus();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Space Curvature dd =  5.0000000000000003E-002  was chosen too small. Round-To-Zero "
                                "Count = ",
                                0),
            0u)
      << Messages()[0];

  // Otherwise dd and its morph ends are derived from the normal curvature
  // at the start: a little above it on the first step, then equal.
  Messages().clear();
  WantsCurveReflectionSymmetric = false;
  DD = 0;
  CreatePointAndFrameArrayOfCurveOnTorus();
  EXPECT_EQ(DD0 - DD1, 3.814697265625e-06);
  EXPECT_GT(DD1, 0.0);
  EXPECT_EQ(DD, DD1);
  for (const std::string& m : Messages())
    EXPECT_EQ(m.rfind("Numerically difficult. Choose Parameters closer to default. Round-To-Zero Count = ", 0), 0u)
        << m;
  // The curve stays on the torus: distance from the core circle bb.
  for (int i = 1; i <= 300; i += 23) {
    const vector p = Pt(i);
    const double rho = std::hypot(p.X, p.Y) - AA;
    EXPECT_NEAR(std::hypot(rho, p.Z), 1.5, 1e-6) << i;
  }

  // aa = 0 sets mm to 1; the third carrier starts at (u, v) = (0, 3).
  AA = 0;
  MM = 5;
  CreatePointAndFrameArrayOfCurveOnTorus();
  EXPECT_EQ(MM, 1);
  AA = 2.071;
  ChooseSurfaceForCurve = 3;
  CreatePointAndFrameArrayOfCurveOnTorus();
  EXPECT_NEAR(Distance3D(Pt(1), vector{1.5, 3 * 2.071, 0}), 0, 1e-12);
  ChooseSurfaceForCurve = 0;
  WantsCurveReflectionSymmetric = false;
}

// The least t resolution the dialog takes samples the curve its menu item
// draws: the 4 samples lie on the curve of 1201 samples (0.05 apart in t,
// near its own 1200), and a space curvature the curve keeps there tells
// nothing at 4.
TEST_F(CurvatureTorsion, CurveOnTorusAtFewSamplesIsTheCurveOfMany) {
  UseTheCurveOnTheTorus(0);
  WantsCurveReflectionSymmetric = true;
  std::vector<vector> fine;
  for (const std::int32_t samples : {1201, 4}) {
    SCOPED_TRACE(samples);
    TResolution = samples;
    DD = 0.7;
    Messages().clear();
    CreatePointAndFrameArrayOfCurveOnTorus();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    if (samples == 1201) {
      for (const std::int32_t i : {1, 401, 801, 1201}) fine.push_back(Pt(i));
      continue;
    }
    // t = 0, 20, 40 and 60 on both.
    for (std::int32_t i = 1; i <= 4; ++i) EXPECT_LT(Distance3D(Pt(i), fine[i - 1]), 0.01) << i;
  }
  WantsCurveReflectionSymmetric = false;
}

}  // namespace
