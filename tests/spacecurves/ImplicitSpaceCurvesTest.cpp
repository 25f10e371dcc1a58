// The pairs of implicit surfaces whose intersection is an implicit space
// curve, and what the tracer receives.
#include <gtest/gtest.h>

#include <cmath>

#include "SpaceCurveFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "spacecurves/SpaceCurveConstructions.h"

namespace {

class ImplicitSpaceCurves : public SpaceCurveFixture {};

TEST_F(ImplicitSpaceCurves, VivianiPairIsACylinderAndASphereThroughTheOrigin) {
  TheSpaceCurve = Viviani_Implicit;
  AA = 1;
  BB = 0;
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction1(0, 0, 0), 0);
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction2(0, 0, 0), -4);
  // The sphere of radius 2 and the cylinder y^2 + (z - 1)^2 = 1 along x.
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction2(0, 0, 2), 0);
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction1(5, 1, 1), 0);
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction1(5, 0, 2), 0);
  BB = 0.5;  // moves the cylinder's axis up
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction1(0, 0, 2.5), 0);
}

TEST_F(ImplicitSpaceCurves, TwoCylindersWriteTheirHeightBack) {
  TheSpaceCurve = TwoCylinders;
  FF = 4;
  GG = 1;
  DD = 0.5;
  AA = 0;
  CC = 0;
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction1(7, 1, 2), 5);
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction2(1, 3, 1.5), 1);
  EXPECT_DOUBLE_EQ(CC, 1.5);
  // The second axis turns with aa: at aa = pi/2 it runs along x.
  AA = 3.1415926535898 / 2;
  EXPECT_NEAR(ImplicitSpaceCurveFunction2(9, 1, 1.5), 1, 1e-12);
  // Negative levels give no height (the tracer finds no curve).
  FF = -1;
  EXPECT_TRUE(std::isnan(ImplicitSpaceCurveFunction2(0, 0, 0)));
  EXPECT_TRUE(std::isnan(CC));
}

TEST_F(ImplicitSpaceCurves, OtherCurvesGiveAConeAndAPlane) {
  TheSpaceCurve = Helix;
  AA = 2;
  BB = 3;
  CC = 5;
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction1(1, 1, 1), 1);
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction2(1, 1, 1), AA + BB + CC);
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction1(3, 4, 5), 0);
}

TEST_F(ImplicitSpaceCurves, UserPairEvaluatesTheFormulasAndNonRealValuesCountAsZero) {
  TheSpaceCurve = UserImplicitSpaceCurve;
  UserFormulas("x*x + y - z", "sqrt(x - 2)", "0");
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction1(2, 3, 1), 6);
  EXPECT_DOUBLE_EQ(ImplicitSpaceCurveFunction2(6, 0, 0), 2);
  EXPECT_EQ(ImplicitSpaceCurveFunction2(1, 0, 0), 0);
}

}  // namespace
