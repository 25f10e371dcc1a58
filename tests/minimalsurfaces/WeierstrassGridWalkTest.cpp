// The walk over the integration grid: every node of Enneper's surface against
// its closed form, the number of integrand calls per segment, and the sheet
// value each constant-v line starts from.
#include <gtest/gtest.h>

#include <memory>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsResolutions.h"
#include "minimalsurfaces/WeierstrassDatum.h"

namespace {

// Counts the integrand calls and steps the sheet value by 1 at each; the data
// are those of the base object.
class CountingDatum : public WeierstrassDatum {
 public:
  int calls = 0;
  bool stepSheet = false;
  ComplexVector ThreeDIntegrand(complex& SheetValue, complex Z_Initial, complex Z_Final) override {
    ++calls;
    if (stepSheet) {
      SheetValue = SheetValue + 1.0;
      return ComplexVector{{1, 0}, {1, 0}, {1, 0}};
    }
    return WeierstrassDatum::ThreeDIntegrand(SheetValue, Z_Initial, Z_Final);
  }
};

class GridWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    savedU_ = UResolution, savedV_ = VResolution, savedSurface_ = TheSurface;
    savedAA_ = AA, savedS_ = SurfaceSizer;
    saved3D_ = MyComplex3DGrid, savedW_ = ContinuationComplexGrid;
    MyComplex3DGrid = x_.get();
    ContinuationComplexGrid = w_.get();
    d_.ItsIntegrationGrid = i_.get();
  }
  void TearDown() override {
    UResolution = savedU_, VResolution = savedV_, TheSurface = savedSurface_;
    AA = savedAA_, SurfaceSizer = savedS_;
    MyComplex3DGrid = saved3D_, ContinuationComplexGrid = savedW_;
  }
  // Nodes u_i + i v_j over [u0, u1] x [v0, v1].
  void FillGrid(double u0, double u1, double v0, double v1) {
    for (std::int32_t i = 1; i <= UResolution; ++i)
      for (std::int32_t j = 1; j <= VResolution; ++j)
        (*i_)(i, j) = complex{u0 + (u1 - u0) * (i - 1) / std::max(1, UResolution - 1),
                              v0 + (v1 - v0) * (j - 1) / std::max(1, VResolution - 1)};
  }
  std::unique_ptr<ComplexGrid> i_ = std::make_unique<ComplexGrid>();
  std::unique_ptr<ComplexGrid> w_ = std::make_unique<ComplexGrid>();
  std::unique_ptr<Complex3DGrid> x_ = std::make_unique<Complex3DGrid>();
  CountingDatum d_;
  std::int32_t savedU_ = 0, savedV_ = 0;
  std::int16_t savedSurface_ = 0;
  double savedAA_ = 0, savedS_ = 0;
  Complex3DGrid* saved3D_ = nullptr;
  ComplexGrid* savedW_ = nullptr;
};

TEST_F(GridWalk, EnneperNodesAreTheClosedForm) {
  TheSurface = Planar_Enneper;  // g = z, dh = z dz with aa = 0, K = L = 1, S = 1
  AA = 0.0;
  SurfaceSizer = 1.0;
  d_.K = 1, d_.L = 1, d_.ItsGenus = 0;
  UResolution = 7, VResolution = 5;
  FillGrid(-1.2, 1.2, -0.8, 0.8);
  const ComplexVector start{{0.5, 0}, {-1, 0}, {2, 0}};
  d_.IntegrateOverTheGrid(start, 3, false);
  const complex z0 = (*i_)(1, 1);
  auto closed = [&](complex z) {
    const complex A = ZCube(z) / 3.0 - ZCube(z0) / 3.0, B = z - z0, C = (ZSquare(z) - ZSquare(z0)) / 2.0;
    return ComplexVector{start.X + (B - A) / 2.0, start.Y + I_Times(A + B) / 2.0, start.Z + C};
  };
  for (std::int32_t i = 1; i <= 7; ++i) {
    for (std::int32_t j = 1; j <= 5; ++j) {
      const ComplexVector e = closed((*i_)(i, j)), p = (*x_)(i, j);
      EXPECT_NEAR(AbsComplex(p.X - e.X) + AbsComplex(p.Y - e.Y) + AbsComplex(p.Z - e.Z), 0.0, 1e-13) << i << " " << j;
      // The surface is symmetric under v -> -v: x and z kept, y mirrored.
      const ComplexVector m = (*x_)(i, 6 - j), o = (*x_)(4, 3);
      EXPECT_NEAR((p.X - o.X).Re, (m.X - o.X).Re, 1e-13);
      EXPECT_NEAR((p.Y - o.Y).Re, -(m.Y - o.Y).Re, 1e-13);
      EXPECT_NEAR((p.Z - o.Z).Re, (m.Z - o.Z).Re, 1e-13);
    }
  }
}

TEST_F(GridWalk, IntegrandCallsPerSegment) {
  TheSurface = Planar_Enneper;
  d_.ItsGenus = 0;
  struct Case {
    std::int32_t nu, nv;
    int calls;
  };
  // u = UMin line: (nv - 1) segments of 49 calls; first and last v lines
  // (nu - 1) x 49; interior v lines (nu - 1) x 13.
  const Case cases[] = {{4, 5, 4 * 49 + 2 * 3 * 49 + 3 * 3 * 13}, {3, 2, 1 * 49 + 2 * 2 * 49}, {4, 1, 3 * 49}};
  for (const Case& c : cases) {
    UResolution = c.nu, VResolution = c.nv;
    FillGrid(0.1, 1, 0.2, 1);
    d_.calls = 0;
    d_.IntegrateOverTheGrid(ComplexVector{}, 3, false);
    EXPECT_EQ(d_.calls, c.calls) << c.nu << " x " << c.nv;
  }
}

TEST_F(GridWalk, ConstantVLinesStartFromTheSheetTheFirstLineStored) {
  TheSurface = Planar_Enneper;
  d_.ItsGenus = 0;
  d_.stepSheet = true;
  UResolution = 4, VResolution = 4;
  FillGrid(0, 1, 0, 1);
  for (std::int32_t i = 1; i <= 4; ++i)
    for (std::int32_t j = 1; j <= 4; ++j) (*w_)(i, j) = complex{-100, 7};  // stale values
  d_.IntegrateOverTheGrid(ComplexVector{}, 3, false);
  // Genus 0 outside the logarithm surfaces: node [1, 1] keeps its value and
  // the walk starts from the sheet value 1.
  EXPECT_EQ((*w_)(1, 1), (complex{-100, 7}));
  for (std::int32_t j = 2; j <= 4; ++j) EXPECT_EQ((*w_)(1, j), (complex{1.0 + 49 * (j - 1), 0})) << j;
  for (std::int32_t j = 2; j <= 4; ++j) {
    const int n = (j == 4) ? 49 : 13;
    for (std::int32_t i = 2; i <= 4; ++i)
      EXPECT_EQ((*w_)(i, j), (complex{1.0 + 49 * (j - 1) + n * (i - 1), 0})) << i << " " << j;
  }
  // The first constant-v line starts from the value the continuation grid
  // holds at [1, 1].
  EXPECT_EQ((*w_)(4, 1), (complex{-100.0 + 3 * 49, 7}));
}

TEST_F(GridWalk, GenusOneStartsOnTheRootNearerToOne) {
  TheSurface = Costa;
  d_.ItsGenus = 1;
  QQ1 = complex{1.0, 0.0};
  SurfaceSizer = 1.0;
  UResolution = 3, VResolution = 3;
  FillGrid(2.0, 3.0, 0.5, 1.0);
  d_.IntegrateOverTheGrid(ComplexVector{}, 3, false);
  const complex e = d_.EquationPoly((*i_)(1, 1));
  const complex w = (*w_)(1, 1);
  EXPECT_LT(AbsComplex(ZSquare(w) - e), 1e-14);
  EXPECT_GT(w.Re, 0.0);  // of the two roots, the one nearer to 1
  // Every node stores a root of the sheet equation at its own point.
  for (std::int32_t i = 1; i <= 3; ++i)
    for (std::int32_t j = 1; j <= 3; ++j)
      EXPECT_LT(AbsComplex(ZSquare((*w_)(i, j)) - d_.EquationPoly((*i_)(i, j))), 1e-12) << i << " " << j;
}

}  // namespace
