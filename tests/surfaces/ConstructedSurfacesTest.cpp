// Ribaucour, localized and Anand-Ward surfaces, the constructed demonstration
// surfaces (constant width, column, SO(3) loop, belt pause), the loop on the
// sphere, the tori of the 3-sphere, and the support box's translation and
// strokes, with parameters set here.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "SurfaceFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Quaternions.h"
#include "math/Vectors.h"
#include "render/Projection.h"
#include "render/SpecialArrays.h"
#include "render/SupportBox.h"
#include "shell/DottedShapes.h"
#include "surfaces/DemonstrationSurfaces.h"
#include "surfaces/RibaucourSurfaces.h"
#include "surfaces/SphereLoops.h"
#include "surfaces/SurfaceDispatcher.h"
#include "surfaces/ToriInS3.h"
#include "waves/WardSoliton.h"

namespace {
constexpr double kPi = 3.1415926535898;

void ExpectNear(const vector& a, const vector& b, double tol) {
  EXPECT_NEAR(a.X, b.X, tol);
  EXPECT_NEAR(a.Y, b.Y, tol);
  EXPECT_NEAR(a.Z, b.Z, tol);
}

class ConstructedSurfaces : public SurfaceTest {
 protected:
  vector At(int id, double u, double v) {
    TheSurface = static_cast<std::int16_t>(id);
    return XYZ(u, v);
  }
};

TEST_F(ConstructedSurfaces, LocalizedFamilySharesTheSphericalSurfaceOfRevolution) {
  CC = 0.8;
  for (double u : {0.0, 1.1, 4.0})
    for (double v : {-1.2, 0.0, 0.7}) {
      const vector p = At(Loc_RibaucourOfVacuum1, u, v);
      for (int id : {Loc_RibaucourOfVacuum2, Loc_KEqualMinus1Breather, Loc_KEqualMinus12Soliton,
                     Isothermic_RibaucourOfLine2})
        ExpectNear(At(id, u, v), p, 0.0);
      EXPECT_NEAR(std::hypot(p.X, p.Y), 0.8 * std::cos(v), 1e-12);
    }
  // The height is E(v, cc^2): its derivative sqrt(1 - cc^2 sin^2 v).
  const double h = 1e-4;
  const double dz = (At(Loc_RibaucourOfVacuum1, 0, 0.5 + h).Z - At(Loc_RibaucourOfVacuum1, 0, 0.5 - h).Z) / (2 * h);
  EXPECT_NEAR(dz, std::sqrt(1 - 0.64 * std::sin(0.5) * std::sin(0.5)), 1e-7);
}

TEST_F(ConstructedSurfaces, RibaucourTransformsOfLineAndCylinder) {
  AA = 0.3, BB = 1.7;
  // At u = 0: X = cosh aa - cos(bb v), f = 2X/bb.
  const double v = 0.4;
  const double f = 2 * (std::cosh(0.3) - std::cos(1.7 * v)) / 1.7;
  ExpectNear(At(Isothermic_RibaucourOfLine1, 0.0, v), vector{0.0, f * std::sin(1.7 * v) + v, -f * std::sinh(0.3)},
             1e-12);
  // The two cylinder transforms differ in the sign of sin(bb v) in D and of
  // the added circle: 876 at v is 875 at -v with z negated.
  for (double u : {-0.5, 0.2, 1.0})
    for (double w : {0.3, 1.1, 2.5}) {
      const vector a = At(Isothermic_RibaucourOfCylinder1, u, -w);
      const vector b = At(Isothermic_RibaucourOfCylinder2, u, w);
      ExpectNear(b, vector{a.X, a.Y, -a.Z}, 1e-9);
    }
}

TEST_F(ConstructedSurfaces, AnandWardHeights) {
  AA = 0.0, BB = 0.5, CC = 1.0, DD = 0.0;
  // With aa = dd = v = 0 only the u and cc terms stay.
  for (double u : {0.0, 0.3, -1.2}) {
    const double N = 3584 * std::pow(u, 3) + 3328 * std::pow(u, 4) + 3616 * u * u - 5408 * u + 3157;
    const double Q = 224 * u + 672 * u * u - 512 * std::pow(u, 3) + 169 + 256 * std::pow(u, 4);
    ExpectNear(At(AnandSurface, u, 0.0), vector{u, 0.0, 512 * 0.5 * N / (Q * Q)}, 1e-9);
  }
  AA = 0.7, CC = 1.3, DD = 0.4;
  const double N0 = -3944 * std::pow(1.3, 5) * 0.4 + 2112 * 0.49 * std::pow(1.3, 4) +
                    1682 * std::pow(1.3, 4) * 0.16 + 3157 * std::pow(1.3, 6);
  const double Q0 = 320 * 0.49 * 1.69 + 169 * std::pow(1.3, 4);
  EXPECT_NEAR(At(AnandSurface, 0, 0).Z, 256 * N0 / (Q0 * Q0), 1e-9);
  // Without a density the monad surfaces draw their floor z = ee.
  BB = 2.0, EE = -0.25;
  for (int id : {AnandSurface2, AnandSurface3, AnandSurface4}) ExpectNear(At(id, 0.5, -1), {1.0, -2.0, -0.25}, 0);
  // Before any Ward soliton is made (an earlier test of this process may
  // have made one), its surfaces are the origin.
  WardSoliton* const made = MyWardSoliton;
  MyWardSoliton = nullptr;
  ExpectNear(At(OneSoliton_Z, 0.5, 1.0), Origin, 0);
  MyWardSoliton = made;
}

TEST_F(ConstructedSurfaces, ConstantWidthBodyMeetsItsSupportPlanes) {
  AA = 1.5, BB = CC = 0;
  ExpectNear(At(ConstantWidth, 0.7, 2.0),
             ScalarTimesVector(1.5, vector{std::sin(0.7) * std::cos(2.0), std::sin(0.7) * std::sin(2.0), std::cos(0.7)}),
             1e-15);
  BB = 0.1, CC = -0.05, DD = 0.07, EE = 0.03, FF = 0.02, GG = 0.04;
  for (double u : {0.3, 1.4, 2.9})
    for (double v : {0.0, 2.2, 5.0}) {
      const vector n{std::sin(u) * std::cos(v), std::sin(u) * std::sin(v), std::cos(u)};
      const vector p = At(ConstantWidth, u, v);
      EXPECT_NEAR(DotProd(p, n), Support3DV(n), 1e-12);
      // Width 2 aa: the odd terms cancel between n and -n.
      EXPECT_NEAR(Support3DV(n) + Support3DV(MinusVector(n)), 3.0, 1e-12);
      EXPECT_NEAR(DotProd(GradSupport(n.X, n.Y, n.Z), n), 0.0, 1e-12);
    }
}

TEST_F(ConstructedSurfaces, ColumnProfilesAndSymmetrisations) {
  WantsUpDownSymmetry = WantsDihedralSymmetry = WantsCyclicSymmetry = false;
  UserSurfaceType = 0;
  HH = 3, II = 5, CC = 0;
  for (double z : {-3.0, 0.0, 2.0})
    for (double t : {0.0, 1.0, 4.0}) {
      const vector p = At(Column, z, t);
      EXPECT_NEAR(std::hypot(p.X, p.Y), 2.0, 1e-12);
      EXPECT_DOUBLE_EQ(p.Z, z);
    }
  // Profile 1 is 1 + t + t^2 - t^3/2; up-down symmetry leaves 1 + t^2.
  HH = 1;
  const double t = 2.0 / (2 * kPi);
  EXPECT_NEAR(CompletelySymmetrizedColumnShape(2.0, 0.3, 5), 1 + t + t * t - t * t * t / 2, 1e-12);
  WantsUpDownSymmetry = true;
  EXPECT_NEAR(CompletelySymmetrizedColumnShape(2.0, 0.3, 5), 1 + t * t, 1e-12);
  // Profile 4 is 2 + cos(n theta - z + 0.3 pi): its cyclic mean over n turns is 2,
  // its dihedral mean 2 + cos(n theta) cos(0.3 pi - z).
  WantsUpDownSymmetry = false;
  HH = 4, II = 1;
  WantsDihedralSymmetry = true;
  EXPECT_NEAR(CompletelySymmetrizedColumnShape(0.5, 0.8, 1), 2 + std::cos(0.8) * std::cos(0.3 * kPi - 0.5), 1e-12);
  WantsDihedralSymmetry = false;
  WantsCyclicSymmetry = true;
  EXPECT_NEAR(CompletelySymmetrizedColumnShape(0.5, 0.8, 3), 2.0, 1e-12);
  EXPECT_NEAR(CompletelySymmetrizedColumnShape(0.5, 0.8, 0), 2 + std::cos(0.8 - 0.5 + 0.3 * kPi), 1e-12);
  // The general profile.
  WantsCyclicSymmetry = false;
  HH = 0, II = 2, AA = 1, BB = 0.5, CC = 0.2, DD = 0.1, EE = 0.3, FF = -0.1, GG = 0.25;
  const double z = -1.3, th = 0.6;
  EXPECT_NEAR(UnsymmetrizedColumnShape(z, th),
              (1 + 0.5 * 1.3 + 0.2 * std::sin(z) + 0.1 * std::cos(z) + 0.3 * std::sin(2 * z) - 0.1 * std::cos(2 * z)) *
                  (1 + 0.25 * std::cos(2 * th)),
              1e-12);
}

TEST_F(ConstructedSurfaces, LoopMarkersAndTheirPolygon) {
  struct Case {
    double dd;
    int n;
  };
  for (const Case c : {Case{2, 2}, Case{-4, 4}, Case{5, 5}, Case{5.2, 5}, Case{6, 6}, Case{1, 3}, Case{4.4, 3}}) {
    DD = c.dd;
    EXPECT_EQ(DecodeForLoopMarker(), c.n) << c.dd;
    EXPECT_EQ(Nominal_VResolution, c.n);
  }
  // u = 0 keeps the polygon's size; the loop's points are isometric images of
  // the polygon's, so chords show the order of the markers: neighbours for
  // dd = 5, every second marker (1, 3, 5, 2, 4) for the pentagram.
  AA = 0.3, BB = 1, CC = 0.9, II = 1;
  for (const Case c : {Case{5, 1}, Case{5.2, 2}}) {
    DD = c.dd;
    TheSurface = LoopForSO3;
    NeedsToCreateSpecialArrays = true;
    CreateSpecialArraysAndUseParameters();
    EXPECT_FALSE(NeedsToCreateSpecialArrays);
    EXPECT_DOUBLE_EQ(DD0, DD);
    const double chord = 2 * std::sin(0.9) * std::sin(c.n * kPi / 5);
    for (int j = 0; j < 5; ++j) {
      const vector a = At(LoopForSO3, 0.0, j / 5.0), b = At(LoopForSO3, 0.0, (j + 1) / 5.0);
      EXPECT_NEAR(Norm(a), 1.0, 1e-12);
      EXPECT_NEAR(Distance3D(a, b), chord, 1e-12) << c.dd << " " << j;
    }
    // The polygon is closed and v outside [0, 1] takes its nearest end.
    ExpectNear(At(LoopForSO3, 0.0, 1.0), At(LoopForSO3, 0.0, 0.0), 1e-12);
    ExpectNear(At(LoopForSO3, 0.0, 1.5), At(LoopForSO3, 0.0, 1.0), 0);
    ExpectNear(At(LoopForSO3, 0.0, -0.5), At(LoopForSO3, 0.0, 0.0), 0);
  }
  // Six markers: the polygon holds all six.
  DD = 6;
  NeedsToCreateSpecialArrays = true;
  CreateSpecialArraysAndUseParameters();
  const double hexChord = 2 * std::sin(0.9) * std::sin(kPi / 6);
  EXPECT_NEAR(Distance3D(At(LoopForSO3, 0.0, 5 / 6.0), At(LoopForSO3, 0.0, 1.0)), hexChord, 1e-12);
  // u scales by (0.8 u + 1)^2, tile 2 mirrors through the origin.
  EXPECT_NEAR(Norm(At(LoopForSO3, 0.5, 0.3)), 1.96, 1e-12);
  const vector p = At(LoopForSO3, 0.5, 0.3);
  CurrentTile = 2;
  ExpectNear(At(LoopForSO3, 0.5, 0.3), MinusVector(p), 0);
  CurrentTile = 1;
  // With ii != 1 the markers stay as they were.
  const vector kept = UntangleLoopMarkers[1];
  II = 0, CC = 0.2, DD = 5;
  NeedsToCreateSpecialArrays = true;
  CreateSpecialArraysAndUseParameters();
  ExpectNear(UntangleLoopMarkers[1], kept, 0);
}

// The loop's polar caps are the same dots at every drawing, wherever earlier
// dotted shapes left the read position of the stored random reals.
TEST_F(ConstructedSurfaces, LoopCapsAreTheSameDotsAtEveryDrawing) {
  // The array the program's start-up makes, when no start-up ran here.
  struct Caps {
    std::unique_ptr<ArrayOfStoredSurfacePoints> own;
    Caps() {
      if (StoredSurface2 == nullptr) StoredSurface2 = (own = std::make_unique<ArrayOfStoredSurfacePoints>()).get();
    }
    ~Caps() {
      if (own) StoredSurface2 = nullptr;
    }
  } caps;
  AA = 0.3, BB = 1, CC = 0.9, DD = 4, II = 1;
  TheSurface = LoopForSO3;
  std::vector<vector> first;
  for (const std::int32_t before : {0, 1, 777, 50099}) {
    MyArrayOfRandomRealsIndex = before;
    NeedsToCreateSpecialArrays = true;
    CreateSpecialArraysAndUseParameters();
    ASSERT_EQ(NumberOfPointsInStoredSurface2, 2000);
    const std::vector<vector> dots(&(*StoredSurface2)[1], &(*StoredSurface2)[2000] + 1);
    if (first.empty())
      first = dots;
    else
      EXPECT_TRUE(dots == first) << "read position " << before;
  }
}

TEST_F(ConstructedSurfaces, LoopOnTheSphereIsACircleOfTheUnitSphere) {
  AA = 0.3, BB = 2;
  const double alpha = kPi * 0.3 / 2;
  const vector S = ScalarTimesVector(std::sin(alpha), vector{std::sin(alpha), 0, std::cos(alpha)});
  for (double u : {0.0, 0.1, 0.33, 0.9}) {
    const vector r = LoopOnS2(u);
    EXPECT_NEAR(Norm(r), 1.0, 1e-12);
    EXPECT_NEAR(Distance3D(r, S), std::cos(alpha), 1e-12);
    ExpectNear(LoopOnS2(u + 0.5), r, 1e-9);  // bb = 2 turns per unit
  }
  EXPECT_GT(Distance3D(LoopOnS2(0.0), LoopOnS2(0.25)), 0.5);
}

TEST_F(ConstructedSurfaces, BeltPauseRestsAtAQuarterTurn) {
  FF = 1;
  for (const auto& [a, r] : {std::pair{0.5, 0.5}, {2.0, kPi / 2}, {3.0, 2.0}, {5.0, kPi}, {4.2, kPi}})
    EXPECT_DOUBLE_EQ(Pause_AAtwice(a), r) << a;
  // The plate trick at angle aa = 0 is the flat strip x = -2.5.
  AA = 0;
  for (double v : {0.0, 0.7}) EXPECT_DOUBLE_EQ(At(FeynmannPlate, 0.4, v).X, -2.5);
}

class ToriInS3 : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    for (long i = 1; i <= 4; ++i)
      for (long j = 1; j <= 4; ++j) RotFFMat4D(i, j) = i == j ? 1.0 : 0.0;
  }
};

TEST_F(ToriInS3, PointsLieOnTheThreeSphere) {
  TheFourDSurface = CliffordTorus;
  AA = kPi / 4;
  const quaternion q = SXYZ(0, 0);
  EXPECT_NEAR(q.S, std::sqrt(2.0) / 2, 1e-12);
  EXPECT_NEAR(q.X, 0, 1e-12);
  EXPECT_NEAR(q.Y, std::sqrt(2.0) / 2, 1e-12);
  EXPECT_NEAR(q.Z, 0, 1e-12);
  AA = 0.7, BB = 0.3, CC = 0.2, DD = 1.1, EE = 0.6, FF = 0.4, GG = 0.9, HH = 2, II = 3;
  SetRotFFMat4D();
  SetQuaternionQt2_Qt4();
  for (int s : {CliffordTorus, Clifford_HopfTorus, LinkedClifford_HopfTori, Pinkall_Torus}) {
    TheFourDSurface = static_cast<std::int16_t>(s);
    for (std::int16_t tile : {1, 2, 3, 4})
      for (double u : {0.0, 1.3, 4.4})
        for (double v : {-0.6, 2.0}) {
          CurrentTile = tile;
          EXPECT_NEAR(Norm4D(SXYZ(u, v)), 1.0, 1e-12) << s;
        }
  }
}

TEST_F(ToriInS3, LinkedToriClampAaAndMoveOnlyTilesTwoToFour) {
  TheFourDSurface = LinkedClifford_HopfTori;
  AA = 5;
  SXYZ(0.1, 0.2);
  EXPECT_DOUBLE_EQ(AA, 3.1405926535898);
  AA = 0;
  SXYZ(0.1, 0.2);
  EXPECT_DOUBLE_EQ(AA, 0.001);
  AA = 0.6, BB = 0.5, CC = 0.4, DD = 0.3, EE = 0.8, FF = 0.7, GG = 0.2;
  SetQuaternionQt2_Qt4();
  CurrentTile = 1;
  const quaternion p = SXYZ(0.4, 1.1);
  EXPECT_NEAR(p.S, std::cos(0.6) * std::cos(1.5), 1e-15);
  EXPECT_NEAR(p.Z, std::sin(0.6) * std::sin(-0.7), 1e-15);
  const quaternion qts[] = {QT2, QT3, QT4};
  for (std::int16_t tile : {2, 3, 4}) {
    CurrentTile = tile;
    const quaternion moved = QuaternionProduct(qts[tile - 2], p);
    const quaternion q = SXYZ(0.4, 1.1);
    EXPECT_NEAR(Norm4D(DifferencePoint4D(q, moved)), 0.0, 1e-15) << tile;
    EXPECT_GT(Norm4D(DifferencePoint4D(q, p)), 0.01);
  }
  CurrentTile = 5;
  EXPECT_NEAR(Norm4D(DifferencePoint4D(SXYZ(0.4, 1.1), p)), 0.0, 0.0);
}

TEST_F(ToriInS3, DispatcherProjectsAndSurvivesTheProjectionPoint) {
  TheSurface = TheFourDSurface = CliffordTorus;
  AA = kPi / 4;
  SetStereographicProjectionPoint(-1, 0, 0, 0);
  const vector p = XYZ(0.3, 1.0);
  vector expected;
  StereographiclyProjectS3ToR3(SXYZ(0.3, 1.0), expected);
  ExpectNear(p, expected, 0);
  SetStereographicProjectionPoint(std::sqrt(0.5), 0, std::sqrt(0.5), 0);
  EXPECT_TRUE(std::isfinite(Norm(XYZ(0.0, 0.0))));
  EXPECT_GT(Norm(XYZ(1e-4, 0.0)), 1000.0);
}

TEST_F(ConstructedSurfaces, SupportBoxTranslationAndStrokes) {
  const vector X{1, 0, 0}, Y{0, 1, 0};
  AA = 1.2, BB = CC = 0;
  SetPreRenderingTranslation(5, 5, 5);
  SupportPreRender(vector{0.6, 0.8, 0}, vector{0, 0, 1});
  ExpectNear(PreRenderingTranslation, Origin, 0);  // a ball
  EXPECT_TRUE(PreRenderingTranslationIsZero);
  BB = 0.1, CC = 0.2;
  SupportPreRender(X, Y);
  ExpectNear(PreRenderingTranslation, vector{0, 0, -0.1}, 1e-15);
  const vector d{0.6, 0.8, 0};
  SupportPreRender(d, vector{0, 0, 1});
  EXPECT_NEAR(PreRenderingTranslation.X, -0.2 * 0.6 * 0.64, 1e-15);

  // The edges of each call as corner pairs (P5 = P1, P10 = P6).
  const auto edges = [](bool front) {
    std::multiset<std::pair<int, int>> e;
    int at = 0;
    for (const SupportBoxStroke& s : SupportBoxStrokes(front)) {
      const int k = s.Corner == 5 ? 1 : s.Corner == 10 ? 6 : s.Corner;
      if (!s.Move) e.insert({std::min(at, k), std::max(at, k)});
      at = k;
    }
    return e;
  };
  const auto isCubeEdge = [&](const std::pair<int, int>& e) {
    const vector a = SupportBoxCorner(e.first, X, Y), b = SupportBoxCorner(e.second, X, Y);
    return std::fabs(Distance3D(a, b) - 2 * AA) < 1e-12;
  };
  DisplayStyle = 1;
  std::multiset<std::pair<int, int>> both = edges(false);
  EXPECT_EQ(both.size(), 4u);
  for (const auto& e : edges(true)) both.insert(e);
  EXPECT_EQ(both.size(), 12u);
  EXPECT_EQ((std::set<std::pair<int, int>>(both.begin(), both.end()).size()), 12u);
  for (const auto& e : both) EXPECT_TRUE(isCubeEdge(e));
  DisplayStyle = 3;
  const auto front = edges(true);
  EXPECT_EQ(front.size(), 12u);
  EXPECT_EQ((std::set<std::pair<int, int>>(front.begin(), front.end()).size()), 12u);
  DisplayStyle = 1;
  // The corner signs: P1 (+, +, +), P8 (-, -, -), P7 (+, -, -).
  ExpectNear(SupportBoxCorner(1, X, Y), {1.2, 1.2, 1.2}, 0);
  ExpectNear(SupportBoxCorner(8, X, Y), {-1.2, -1.2, -1.2}, 0);
  ExpectNear(SupportBoxCorner(7, X, Y), {1.2, -1.2, -1.2}, 0);
}

}  // namespace
