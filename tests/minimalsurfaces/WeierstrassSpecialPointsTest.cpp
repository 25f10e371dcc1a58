// Special nodes of hand-built Weierstrass grids moved onto their symmetry
// lines: surfaces without such nodes keep the grid bit for bit, the line
// intersections against values worked out by hand, the order of the copies
// where a later one reads an earlier one, and breakpoints that would reach
// outside the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"

namespace {

class SpecialPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    grid_ = std::make_unique<Complex3DGrid>();
    MyComplex3DGrid = grid_.get();
    UResolution = 20;
    VResolution = 20;
    Fill(1);
  }
  void TearDown() override {
    MyComplex3DGrid = savedGrid_;
    UResolution = savedU_;
    VResolution = savedV_;
    TheSurface = savedSurface_;
    AA = savedAA_;
    EE = savedEE_;
    RFW = savedRFW_;
  }
  // Every node of the whole grid random.
  void Fill(unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> r(-5.0, 5.0);
    for (std::int32_t i = 1; i <= MaxRes; ++i)
      for (std::int32_t j = 1; j <= MaxRes; ++j)
        G(i, j) = ComplexVector{complex{r(gen), r(gen)}, complex{r(gen), r(gen)}, complex{r(gen), r(gen)}};
  }
  void Breakpoints(std::initializer_list<int> u, std::initializer_list<int> v) {
    int k = 1;
    for (int x : u) datum_.ItsUDetourIndexArray[k++] = static_cast<std::int16_t>(x);
    k = 1;
    for (int x : v) datum_.ItsVDetourIndexArray[k++] = static_cast<std::int16_t>(x);
  }
  void Adjust(int surface) {
    TheSurface = static_cast<std::int16_t>(surface);
    datum_.AdjustSpecialPoints();
  }
  bool Unchanged(const Complex3DGrid& before) const {
    return std::memcmp(&before, grid_.get(), sizeof(Complex3DGrid)) == 0;
  }
  static ComplexVector& G(std::int32_t i, std::int32_t j) { return (*MyComplex3DGrid)(i, j); }

  std::unique_ptr<Complex3DGrid> grid_;
  WeierstrassDatum datum_;

 private:
  Complex3DGridPtr savedGrid_ = MyComplex3DGrid;
  std::int32_t savedU_ = UResolution, savedV_ = VResolution;
  std::int16_t savedSurface_ = TheSurface;
  double savedAA_ = AA, savedEE_ = EE;
  std::int32_t savedRFW_ = RFW;
};

TEST_F(SpecialPoints, SurfacesWithoutSpecialNodesKeepTheGridBitForBit) {
  Breakpoints({0, 5, 9, 14}, {0, 4, 8, 12, 15, 17});
  for (int id : {CatenoidFence, Schwarz_PD_Family, Gyroid, NoLopezRoss2, TwistedScherk, CatenoidChain, Planar2Cat2,
                 User_Defined_Weier, Enneper, 0, 941}) {
    SCOPED_TRACE(id);
    const auto before = std::make_unique<Complex3DGrid>(*grid_);
    Adjust(id);
    EXPECT_TRUE(Unchanged(*before));
  }
}

TEST_F(SpecialPoints, SymmetricKNoidCopiesForFourEndsAndIntersectsOtherwise) {
  const int i = 6;
  Breakpoints({0, i}, {});
  const int U = UResolution, V = VResolution;
  EE = 4;
  Adjust(Symmetric4noid);
  EXPECT_EQ(G(i, 1).X.Re, G(U, 1).X.Re);
  EXPECT_EQ(G(i, 1).Y.Re, G(1, 1).Y.Re);
  EXPECT_EQ(G(i, V).X.Re, G(i, 1).X.Re);
  EXPECT_EQ(G(i, V).Y.Re, G(1, 1).Y.Re);

  // The line through (1, 2) and (3, 6) meets y = 4 at x = 2.
  EE = 3;
  G(i + 2, 1).X.Re = 1, G(i + 2, 1).Y.Re = 2;
  G(U, 1).X.Re = 3, G(U, 1).Y.Re = 6;
  G(1, 1).Y.Re = 4;
  Adjust(Symmetric4noid);
  EXPECT_DOUBLE_EQ(G(i, 1).X.Re, 2.0);
  EXPECT_DOUBLE_EQ(G(i, V).X.Re, 2.0);
  EXPECT_EQ(G(i, V).Y.Re, 4.0);

  // A line parallel to y = 4 leaves x as it was.
  G(i + 2, 1).Y.Re = 6;
  G(i, 1).X.Re = 0.25;
  Adjust(Symmetric4noid);
  EXPECT_EQ(G(i, 1).X.Re, 0.25);
}

TEST_F(SpecialPoints, RiemannSwapsItsBreakpointLinesWithAa) {
  const int U = UResolution, V = VResolution;
  struct Case {
    double aa;
    int i1, i2;
  };
  for (const Case& c : {Case{1.0, 5, 5}, Case{2.0, 5, 9}, Case{0.5, 9, 5}}) {
    SCOPED_TRACE(c.aa);
    Fill(7);
    Breakpoints({0, 5, 9}, {});
    AA = c.aa;
    const ComplexVector oneV = G(1, V), UV = G(U, V), U1 = G(U, 1), one1 = G(1, 1);
    Adjust(Riemann);
    const ComplexVector a = G(c.i1, V), b = G(c.i2, 1);
    EXPECT_EQ(a.X.Re, oneV.X.Re);
    EXPECT_EQ(a.Y.Re, UV.Y.Re);
    EXPECT_EQ(a.Z.Re, oneV.Z.Re);
    EXPECT_EQ(a.X.Im, UV.X.Im);
    EXPECT_EQ(a.Y.Im, oneV.Y.Im);
    EXPECT_EQ(a.Z.Im, UV.Z.Im);
    EXPECT_EQ(b.X.Re, U1.X.Re);
    EXPECT_EQ(b.Y.Re, one1.Y.Re);
    EXPECT_EQ(b.Z.Re, U1.Z.Re);
    EXPECT_EQ(b.X.Im, one1.X.Im);
    EXPECT_EQ(b.Y.Im, U1.Y.Im);
    EXPECT_EQ(b.Z.Im, one1.Z.Im);
    EXPECT_EQ(datum_.ItsSymmetryUIndexArray[1], c.i1);
    EXPECT_EQ(datum_.ItsSymmetryVIndexArray[1], V);
  }
}

TEST_F(SpecialPoints, CornerSurfacesLeaveOneNodeOnTheWholeFirstULine) {
  struct Case {
    int id;
    std::initializer_list<int> u, v;
  };
  for (const Case& c : {Case{SchoenSSFamily, {2, 5}, {4, 6}}, Case{SchoenHT, {2, 5, 9}, {4, 0}},
                        Case{Schwarz_H_Family, {}, {}}, Case{Lidinoid, {}, {}}}) {
    SCOPED_TRACE(c.id);
    Fill(static_cast<unsigned>(c.id));
    Breakpoints(c.u, c.v);
    const auto before = std::make_unique<Complex3DGrid>(*grid_);
    Adjust(c.id);
    EXPECT_FALSE(Unchanged(*before));
    for (int j = 1; j <= VResolution; ++j) EXPECT_TRUE(G(1, j) == G(1, 1)) << "node " << j;
  }
}

// In the Schwarz H case the corner's y is taken from the line through G[2,V]
// after its x has been copied, and the first node then takes that y.
TEST_F(SpecialPoints, SchwarzHCornerReadsTheValuesWrittenBeforeIt) {
  const int V = VResolution;
  const double x11 = G(1, 1).X.Re, x2 = G(2, V).X.Re, y2 = G(2, V).Y.Re;
  const double expectedY = y2 - (x2 - x11) * std::tan(0.5235987755983);
  Adjust(Schwarz_H_Family);
  EXPECT_DOUBLE_EQ(G(1, V).Y.Re, expectedY);
  EXPECT_DOUBLE_EQ(G(1, 1).Y.Re, expectedY);
  EXPECT_EQ(G(1, 1).X.Re, x11);
}

TEST_F(SpecialPoints, CostaSnapsItsBreakpointNodeOntoTheLinesThroughItsNeighbours) {
  const int U = UResolution, V = VResolution;
  const int i = 8, j = 4, k = 14;  // MyRound(8 / 2), MyRound((20 + 8) / 2)
  Breakpoints({0, i}, {});
  // The line through (1, -1) and (3, 1) meets y = 0 at x = 2, so t = -1.
  G(k, 1).X.Re = 1, G(k, 1).Y.Re = -1;
  G(k + 1, 1).X.Re = 3, G(k + 1, 1).Y.Re = 1;
  const ComplexVector j1 = G(j, 1), jV = G(j, V), kV = G(k, V);
  Adjust(Costa);
  EXPECT_DOUBLE_EQ(G(i, 1).X.Re, 2.0);
  EXPECT_DOUBLE_EQ(G(i, V).X.Re, kV.X.Re - 1.0);
  EXPECT_EQ(G(i, 1).Y.Re, j1.Y.Re);
  EXPECT_EQ(G(i, V).Y.Re, j1.Y.Re);  // read after G[i,1] took it
  EXPECT_EQ(G(i, V).Z.Re, G(k, 1).Z.Re);
  EXPECT_EQ(G(i, 1).X.Im, j1.X.Im);
  EXPECT_EQ(G(i, V).Z.Im, jV.Z.Im);
  (void)U;

  // Equal y at the two neighbours: the x parts stay, nothing becomes a non-number.
  G(k + 1, 1).Y.Re = G(k, 1).Y.Re;
  G(i, 1).X.Re = 0.5;
  G(i, V).X.Re = -0.5;
  Adjust(Costa);
  EXPECT_EQ(G(i, 1).X.Re, 0.5);
  EXPECT_EQ(G(i, V).X.Re, -0.5);
}

TEST_F(SpecialPoints, FujimoriWeberCopiesForOrderTwoAndIntersectsForThree) {
  const int U = UResolution, V = VResolution;
  const int i1 = 6, i2 = 10, m = 8, r1 = 3, r2 = 15;
  Breakpoints({0, i1, i2}, {});
  RFW = 2;
  Adjust(FujimoriWeber);
  EXPECT_EQ(G(i1, V).X.Re, G(r1, V).X.Re);
  EXPECT_EQ(G(i2, V).X.Re, G(r2, V).X.Re);
  EXPECT_EQ(G(i1, V).Y.Im, G(r1, V).Y.Im);
  EXPECT_EQ(G(i1, V).Y.Re, G(m, V).Y.Re);
  EXPECT_EQ(G(i2, V).Z.Re, G(i2, V / 2).Z.Re);

  Fill(3);
  RFW = 3;
  const double T = std::tan(3.1415926535898 / 3);
  const ComplexVector P = G(r2, V), Q = G(m, V);
  Adjust(FujimoriWeber);
  EXPECT_DOUBLE_EQ(G(i2, V).X.Re, P.X.Re - (P.Y.Re - Q.Y.Re) / T);
  EXPECT_DOUBLE_EQ(G(i2, V).Y.Im, P.Y.Im + (P.X.Im - Q.X.Im) / T);
  (void)U;
}

// Breakpoints whose derived indices leave the grid: the case is skipped whole.
TEST_F(SpecialPoints, IndicesOutsideTheGridLeaveItUntouched) {
  struct Case {
    int id;
    int U, V;
    std::initializer_list<int> u, v;
  };
  for (const Case& c : {Case{SchoenSSFamily, 20, 20, {2, 19}, {4, 6}},   // b + 2 past U
                        Case{Schwarz_H_Family, 8, 20, {}, {}},           // h + 2 = 13 past U
                        Case{Scherk_Handle, 10, 20, {}, {3, 14, 16}},   // v breakpoints as u bounds
                        Case{Costa, 20, 20, {0, 19}, {}},                // k + 1 past U
                        Case{Neovius, 20, 20, {}, {25}},                 // the run from VD[1] + 1
                        Case{SchoenTW, 20, 8, {}, {2, 5, 6}}}) {         // b + 3 past V
    SCOPED_TRACE(c.id);
    UResolution = c.U;
    VResolution = c.V;
    Fill(11);
    datum_.ItsUDetourIndexArray = {};
    datum_.ItsVDetourIndexArray = {};
    Breakpoints(c.u, c.v);
    const auto before = std::make_unique<Complex3DGrid>(*grid_);
    Adjust(c.id);
    EXPECT_TRUE(Unchanged(*before));
  }
}

// Every case over many breakpoint sets, in range or not, at several
// resolutions: no access outside the grid (the sanitizers watch) and no node
// that stops being a number.
TEST_F(SpecialPoints, EveryCaseKeepsEveryNodeANumber) {
  std::mt19937 gen(5);
  std::uniform_int_distribution<int> index(-2, 30);
  for (int res : {3, 8, 20, 241}) {
    UResolution = VResolution = res;
    for (int round = 0; round < 20; ++round) {
      Fill(static_cast<unsigned>(round));
      for (int k = 0; k <= 10; ++k) {
        datum_.ItsUDetourIndexArray[k] = static_cast<std::int16_t>(index(gen));
        datum_.ItsVDetourIndexArray[k] = static_cast<std::int16_t>(index(gen));
      }
      for (int id = 916; id <= 940; ++id) {
        AA = 0.5 + round % 3 * 0.5;
        EE = 3 + round % 2;
        RFW = round % 4 == 0 ? 2 : 3;
        Adjust(id);
      }
      for (int i = 1; i <= res; ++i)
        for (int j = 1; j <= res; ++j) {
          const ComplexVector& n = G(i, j);
          ASSERT_TRUE(std::isfinite(n.X.Re) && std::isfinite(n.Y.Re) && std::isfinite(n.Z.Re) &&
                      std::isfinite(n.X.Im) && std::isfinite(n.Y.Im) && std::isfinite(n.Z.Im))
              << "res " << res << " round " << round << " node " << i << ", " << j;
        }
    }
  }
}

}  // namespace
