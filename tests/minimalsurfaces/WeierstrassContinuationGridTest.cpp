// The continuation grid: which function each surface continues, its start at
// the first node, the walk (along u on the first line, then along v), and the
// surfaces that leave the grid alone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsResolutions.h"
#include "minimalsurfaces/WeierstrassDatum.h"

namespace {

const complex kSentinel{123.0, -45.0};

class ContinuationGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    savedU_ = UResolution, savedV_ = VResolution, savedSurface_ = TheSurface;
    savedW_ = ContinuationComplexGrid;
    savedQ1_ = QQ1, savedQ2_ = QQ2, savedQ3_ = QQ3, savedEE_ = EE, savedR_ = RDihed;
    savedCos_ = Cos2Alpha, savedSin_ = Sin2Alpha, savedCosB_ = Cos2Beta, savedSinB_ = Sin2Beta;
    ContinuationComplexGrid = w_.get();
    d_.ItsIntegrationGrid = i_.get();
    for (std::int32_t i = 1; i <= 12; ++i)
      for (std::int32_t j = 1; j <= 12; ++j) (*w_)(i, j) = kSentinel;
    d_.ItsSheetValue = kSentinel;
  }
  void TearDown() override {
    UResolution = savedU_, VResolution = savedV_, TheSurface = savedSurface_;
    ContinuationComplexGrid = savedW_;
    QQ1 = savedQ1_, QQ2 = savedQ2_, QQ3 = savedQ3_, EE = savedEE_, RDihed = savedR_;
    Cos2Alpha = savedCos_, Sin2Alpha = savedSin_, Cos2Beta = savedCosB_, Sin2Beta = savedSinB_;
  }
  // Nodes u_i + i v_j over [u0, u1] x [v0, v1].
  void FillGrid(std::int32_t nu, std::int32_t nv, double u0, double u1, double v0, double v1) {
    UResolution = nu, VResolution = nv;
    for (std::int32_t i = 1; i <= nu; ++i)
      for (std::int32_t j = 1; j <= nv; ++j)
        (*i_)(i, j) = complex{u0 + (u1 - u0) * (i - 1) / std::max(1, nu - 1),
                              v0 + (v1 - v0) * (j - 1) / std::max(1, nv - 1)};
  }
  // The node the walk comes from: along u on the first line, else along v.
  static void Predecessor(std::int32_t i, std::int32_t j, std::int32_t& pi, std::int32_t& pj) {
    if (j == 1)
      pi = i - 1, pj = 1;
    else
      pi = i, pj = j - 1;
  }
  // Every node after the first holds a square root of value(z) and the one
  // of the two nearer to the walk's previous node.
  void ExpectSquareRootWalk(complex (*value)(WeierstrassDatum&, complex)) {
    const ComplexGrid& W = *w_;
    for (std::int32_t i = 1; i <= UResolution; ++i) {
      for (std::int32_t j = 1; j <= VResolution; ++j) {
        SCOPED_TRACE(testing::Message() << "node " << i << ", " << j);
        const complex r = W(i, j);
        const complex v = value(d_, (*i_)(i, j));
        EXPECT_NEAR(AbsComplex(r * r - v), 0.0, 1e-12 * (1.0 + AbsComplex(v)));
        if (i == 1 && j == 1) continue;
        std::int32_t pi = 0, pj = 0;
        Predecessor(i, j, pi, pj);
        EXPECT_LT(AbsComplex(r - W(pi, pj)), AbsComplex(-1.0 * r - W(pi, pj)));
      }
    }
  }
  std::unique_ptr<ComplexGrid> i_ = std::make_unique<ComplexGrid>();
  std::unique_ptr<ComplexGrid> w_ = std::make_unique<ComplexGrid>();
  WeierstrassDatum d_;
  std::int32_t savedU_ = 0, savedV_ = 0;
  std::int16_t savedSurface_ = 0;
  ComplexGrid* savedW_ = nullptr;
  complex savedQ1_, savedQ2_, savedQ3_;
  double savedEE_ = 0, savedR_ = 0, savedCos_ = 0, savedSin_ = 0, savedCosB_ = 0, savedSinB_ = 0;
};

complex CostaW(WeierstrassDatum& d, complex z) { return d.EquationPoly(z); }
complex NeoviusOnePlusW2(WeierstrassDatum& d, complex z) {
  const complex w = d.EquationPoly(z);
  return 1.0 + w * w;
}

// A genus-one surface follows the square root of its equation polynomial:
// the rectangle of nodes encloses the branch point z = 1 of Costa's data, so
// the two possible walk orders end on different sheets at the far corner and
// only the walk along u first, then along v, passes the nearer-root check.
TEST_F(ContinuationGrid, GenusOneFollowsTheSquareRootAlongUThenAlongV) {
  TheSurface = Costa;
  d_.ItsGenus = 1;
  FillGrid(6, 5, 0.43, 1.61, -0.57, 0.49);
  d_.CreateItsContinuationGrid();
  const complex w11 = d_.EquationPoly((*i_)(1, 1));
  const complex start = (*w_)(1, 1);
  EXPECT_LT(AbsComplex(start - complex{1.0, 0.0}), AbsComplex(-1.0 * start - complex{1.0, 0.0}));
  EXPECT_NEAR(AbsComplex(start * start - w11), 0.0, 1e-12);
  ExpectSquareRootWalk(CostaW);
  // The last node reached is the last of the last constant-u line.
  EXPECT_EQ(d_.ItsSheetValue.Re, (*w_)(6, 5).Re);
  EXPECT_EQ(d_.ItsSheetValue.Im, (*w_)(6, 5).Im);
  // Walking round the branch point changes the sheet: the far corner is not
  // the root reached by going up the first line and then along the last.
  complex other = start;
  for (std::int32_t j = 2; j <= 5; ++j) FollowSquareRoot(d_.EquationPoly((*i_)(1, j)), other, other);
  for (std::int32_t i = 2; i <= 6; ++i) FollowSquareRoot(d_.EquationPoly((*i_)(i, 5)), other, other);
  EXPECT_NEAR(AbsComplex(other + (*w_)(6, 5)), 0.0, 1e-12);
}

TEST_F(ContinuationGrid, NeoviusStartsFromTheRootOfOnePlusWSquaredNearerToOneMinusI) {
  TheSurface = Neovius;
  d_.ItsGenus = 3;
  QQ1 = complex{0.4, 0.1}, QQ2 = complex{0.3, 0.0}, QQ3 = complex{1.2, 0.2};
  FillGrid(4, 4, 0.3, 0.8, 0.2, 0.7);
  d_.CreateItsContinuationGrid();
  const complex start = (*w_)(1, 1);
  const complex target{1.0, -1.0};
  EXPECT_LT(AbsComplex(start - target), AbsComplex(-1.0 * start - target));
  ExpectSquareRootWalk(NeoviusOnePlusW2);
}

// The twisted Scherk surface continues the logarithm of its polynomial from
// the value nearest 0 and ends on the first node's value.
TEST_F(ContinuationGrid, TwistedScherkFollowsTheLogarithmAndEndsOnTheFirstNode) {
  TheSurface = TwistedScherk;
  d_.ItsGenus = 0;
  EE = 3.0, RDihed = 0.8;
  FillGrid(5, 4, -0.9, 0.9, 0.3, 1.1);
  d_.CreateItsContinuationGrid();
  const ComplexGrid& W = *w_;
  EXPECT_LE(std::fabs(W(1, 1).Im), PI);
  for (std::int32_t i = 1; i <= 5; ++i) {
    for (std::int32_t j = 1; j <= 4; ++j) {
      SCOPED_TRACE(testing::Message() << "node " << i << ", " << j);
      const complex w = d_.EquationPoly((*i_)(i, j));
      EXPECT_NEAR(AbsComplex(Exponential(W(i, j)) - w), 0.0, 1e-9 * (1.0 + AbsComplex(w)));
      if (i == 1 && j == 1) continue;
      std::int32_t pi = 0, pj = 0;
      Predecessor(i, j, pi, pj);
      EXPECT_LT(std::fabs(W(i, j).Im - W(pi, pj).Im), PI);
    }
  }
  EXPECT_EQ(d_.ItsSheetValue.Re, W(1, 1).Re);
  EXPECT_EQ(d_.ItsSheetValue.Im, W(1, 1).Im);
}

// The Schwarz family follows the root of its algebraic equation.
TEST_F(ContinuationGrid, SchwarzFamilyFollowsTheRootOfItsEquation) {
  TheSurface = Schwarz_PD_Family;
  d_.ItsGenus = 3;
  d_.ItsEqNr = kSchwarzEquation;
  QQ1 = complex{0.7, 0.0};
  Cos2Alpha = std::cos(0.9), Sin2Alpha = std::sin(0.9);
  Cos2Beta = std::cos(2.3), Sin2Beta = std::sin(2.3);
  FillGrid(4, 4, 0.1, 0.6, 0.2, 0.7);
  d_.CreateItsContinuationGrid();
  complex start = kSentinel;
  GetStartingValue(kSchwarzEquation, (*i_)(1, 1), start);
  EXPECT_NEAR(AbsComplex((*w_)(1, 1) - start), 0.0, 1e-14);
  for (std::int32_t i = 1; i <= 4; ++i) {
    for (std::int32_t j = 1; j <= 4; ++j) {
      SCOPED_TRACE(testing::Message() << "node " << i << ", " << j);
      complex f = kSentinel;
      Alg_Equation(kSchwarzEquation, (*i_)(i, j), (*w_)(i, j), f);
      EXPECT_LT(AbsComplex(f), 1e-6);
    }
  }
}

// Surfaces with nothing to continue leave the grid and the sheet value as
// they were.
TEST_F(ContinuationGrid, SurfacesWithoutAMultivaluedPartLeaveTheGridAlone) {
  struct Case {
    std::int16_t surface;
    std::int16_t genus;
  };
  const Case cases[] = {{Planar_Enneper, 0}, {Symmetric4noid, 0}, {Costa, 2}, {Costa, 6},
                        {Costa, -1},         {Riemann, 3},        {TwistedScherk, 3}};
  FillGrid(4, 3, 0.2, 0.9, 0.1, 0.6);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.surface << " genus " << c.genus);
    TheSurface = c.surface;
    d_.ItsGenus = c.genus;
    d_.CreateItsContinuationGrid();
    EXPECT_EQ(d_.ItsSheetValue.Re, kSentinel.Re);
    for (std::int32_t i = 1; i <= 4; ++i)
      for (std::int32_t j = 1; j <= 3; ++j) EXPECT_EQ((*w_)(i, j).Re, kSentinel.Re);
  }
}

TEST_F(ContinuationGrid, OneVLineFillsOnlyTheFirstLine) {
  TheSurface = Costa;
  d_.ItsGenus = 1;
  FillGrid(5, 1, 0.3, 0.9, 0.2, 0.2);
  d_.CreateItsContinuationGrid();
  for (std::int32_t i = 1; i <= 5; ++i) {
    EXPECT_NE((*w_)(i, 1).Re, kSentinel.Re);
    EXPECT_EQ((*w_)(i, 2).Re, kSentinel.Re);
  }
}

}  // namespace
