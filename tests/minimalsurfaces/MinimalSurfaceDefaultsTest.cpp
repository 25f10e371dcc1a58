// The object defaults of the minimal surfaces run on their own in the
// started program: the frame every surface gets, the datum selectors and
// the values that the blocks compute from their parameters, the variants of
// the inverted Boy's and Kusner surfaces, and the surface the catenoid item
// of the surfaces of revolution borrows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/MinimalSurfaceMenu.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/Camera.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"

namespace {

// The digits matter because CatenoidChain's VMin is compared with -kPi exactly. The full double
// value of pi is about 7e-15 smaller and would fail there.
constexpr double kPi = 3.1415926535898;

class MinimalSurfaceDefaults : public ProgramTest {
 protected:
  // InvertBoy and Kusner are globals that the defaults read to pick a variant, so a value left set
  // would change what a later test in the same process gets. The delay goes back to 0 because the
  // defaults set it to 130000.
  void TearDown() override {
    InvertBoy = 0;
    Kusner = 0;
    DrawingMicrosecondDelay = 0;
  }
  // Calls the defaults routine directly, without a menu choice or a drawing, so the tests see the
  // globals just as the routine leaves them.
  static void Defaults(int id, std::string_view name = "Minimal") {
    Str255 text;
    text.SetBytes(name);
    SetMinimalSurfaceDefaults(id, text);
  }
};

// Datum selectors, tiles and grid lines; -1 leaves a column unchecked.
struct GridCase {
  int id;
  // These four are compared in every row, so the -1 in k and l of Cat_Enneper is an expected
  // value. Only the tile and resolution columns below are skipped when negative.
  int genus, eq, k, l;
  int tiles;
  int nominalV;
  int ures, vres;
};

class DatumAndGrid : public MinimalSurfaceDefaults, public ::testing::WithParamInterface<GridCase> {};

TEST_P(DatumAndGrid, SelectorsTilesAndResolutions) {
  const GridCase& c = GetParam();
  // A previous surface that leaves other selectors and a nonzero ee behind.
  Defaults(Riemann);
  // 7 is a marker that no block sets in the rows below. A block that assigns K and L must replace
  // it, while the Symmetric4noid row expects to find it still there.
  MyWeierstrassDatum->K = 7;
  MyWeierstrassDatum->L = 7;
  Defaults(c.id);
  EXPECT_EQ(TheSurface, c.id);
  EXPECT_EQ(TheSurfaceType, WeierstrassType);
  EXPECT_EQ(TheOriginalSurfaceType, WeierstrassType);
  EXPECT_EQ(MyWeierstrassDatum->ItsGenus, c.genus);
  EXPECT_EQ(MyWeierstrassDatum->ItsEqNr, c.eq);
  EXPECT_EQ(MyWeierstrassDatum->K, c.k);
  EXPECT_EQ(MyWeierstrassDatum->L, c.l);
  if (c.tiles >= 0) {
    EXPECT_EQ(NumberOfTiles, c.tiles);
  }
  if (c.nominalV >= 0) {
    EXPECT_EQ(Nominal_VResolution, c.nominalV);
  }
  if (c.ures >= 0) {
    EXPECT_EQ(UResolution, c.ures);
  }
  // In the rows that give both, vres is nominalV times the resolution factor plus one: 8 * 3 + 1 =
  // 25 for Costa, 19 * 6 + 1 = 115 for Cat_Enneper. Checking both therefore pins the factor the
  // grid was built with.
  if (c.vres >= 0) {
    EXPECT_EQ(VResolution, c.vres);
  }
}

// The test names come from the surface id, and GoogleTest needs them unique, so a second row for
// the same id needs a different naming scheme.
INSTANTIATE_TEST_SUITE_P(
    MinimalSurfaceDefaults, DatumAndGrid,
    ::testing::Values(GridCase{Costa, 1, 0, 1, 1, 4, 8, 46, 25},
                      // K from the rounded ee before (915) or after (914) the block sets ee.
                      GridCase{SaddleTower, 0, 0, 1, 1, -1, 8, 31, 25},
                      GridCase{TwistedScherk, 0, 0, 1, 1, 18, 5, 37, 16},
                      GridCase{Planar_Enneper, 0, 0, 2, 0, 1, 36, 28, 109},
                      GridCase{Cat_Enneper, 0, 0, -1, -1, 1, 19, 37, 115},
                      GridCase{DoubleEnneper, 0, 0, 1, -3, 1, 12, 28, 37},
                      GridCase{CatenoidChain, 0, 0, 1, 1, 8, 25, 55, 76},
                      GridCase{Planar2Cat2, 0, 0, 2, 0, 2, 25, 55, 76},
                      GridCase{Neovius, 3, 0, 1, 1, 48, 6, 22, 19},
                      GridCase{CatenoidField, 1, 0, 1, 1, 16, 10, 55, 31},
                      // The first grid of 926 is built with factor 3; the factor then stays 6.
                      GridCase{Scherk_Handle, 1, 0, 1, 1, 8, 6, 61, 19},
                      GridCase{Gyroid, 3, 10, 1, 1, 32, 6, 19, 19},
                      GridCase{NoLopezRoss2, 0, 0, 0, 0, 2, 15, 46, 46},
                      // 916 keeps the selectors of the surface before it.
                      GridCase{Symmetric4noid, 0, 0, 7, 7, 4, 10, 43, 31}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return "Surface" + std::to_string(info.param.id); });

TEST_F(MinimalSurfaceDefaults, FrameAfterEverySurfaceButTheUserDefinedOne) {
  for (int id = 901; id <= 940; ++id) {
    if (id == 908 || id == 935 || id == User_Defined_Weier) continue;
    SCOPED_TRACE(id);
    // These three start at the opposite of what is expected below, so the checks pass only if the
    // defaults really write them. The loop does not reset other globals, so each surface starts
    // from what the one before left.
    WantsToSeeFundamentalDomain = true;
    AnObjectExists = false;
    MySurfaceIsValid = true;
    // A different title for each id shows up a title left over from the previous surface.
    const std::string name = "Item " + std::to_string(id);
    Defaults(id, name);
    EXPECT_EQ(TheSurface, id);
    EXPECT_EQ(TheCategory, 2403);
    EXPECT_EQ(TheSurfaceKind, MinimalSurfaceKind);
    EXPECT_FALSE(WantsToSeeFundamentalDomain);
    EXPECT_TRUE(AnObjectExists);
    EXPECT_FALSE(MySurfaceIsValid);
    EXPECT_EQ(DrawingMicrosecondDelay, 130000);
    EXPECT_EQ(std::string(GraphicsWindowTitle.View()), name);
    EXPECT_EQ(TheOriginalSurfaceType, id <= 907 ? ParametricType : WeierstrassType);
    // The ids from Neovius to SchoenTW, and FujimoriWeber, are expected to have the flag off. It
    // is compared only from DihedralSymmetryKusner onwards.
    const bool goodATO = !(id >= Neovius && id <= SchoenTW) && id != FujimoriWeber;
    if (id >= DihedralSymmetryKusner) {
      EXPECT_EQ(TheCurrentObjectHasAGoodATO, goodATO);
    }
    // For the other surfaces both morph ends equal the range itself, so a morph leaves the range
    // still. These three move it, as with Cat_Enneper, whose UMin goes from -1.5 to -5.
    if (id != DihedralSymmetryKusner && id != Cat_Enneper && id != Planar_Enneper) {
      EXPECT_EQ(UMin0, UMin);
      EXPECT_EQ(UMin1, UMin);
      EXPECT_EQ(UMax0, UMax);
      EXPECT_EQ(UMax1, UMax);
      EXPECT_EQ(VMin0, VMin);
      EXPECT_EQ(VMax1, VMax);
    }
  }
}

TEST_F(MinimalSurfaceDefaults, RangesAndParametersComputedByTheBlocks) {
  Defaults(Riemann);
  EXPECT_DOUBLE_EQ(VMax, kPi - 0.0016);
  EXPECT_DOUBLE_EQ(VMin, 0.0016);

  Defaults(Planar2Cat2);
  // The morph ends lie 0.1 to either side of aa: -3.75 + 0.1 = -3.65 and -3.75 - 0.1 = -3.85.
  EXPECT_DOUBLE_EQ(AA, -3.75);
  EXPECT_DOUBLE_EQ(AA0, -3.65);
  EXPECT_DOUBLE_EQ(AA1, -3.85);

  Defaults(Cat_Enneper);
  EXPECT_EQ(UMin0, -1.5);
  EXPECT_EQ(UMin1, -5.0);
  EXPECT_EQ(UMax0, 0.8);
  EXPECT_EQ(UMax1, -0.5);

  Defaults(Planar_Enneper);
  EXPECT_EQ(UMax0, 0.0);
  EXPECT_EQ(UMax1, 0.32);

  Defaults(DoubleEnneper);
  EXPECT_EQ(UMin, -2.0);
  EXPECT_EQ(UMax, 2.0);

  Defaults(SaddleTower);
  EXPECT_DOUBLE_EQ(BB1, 0.43);
  EXPECT_EQ(NrTranslationPeriods, 1);

  Defaults(NoLopezRoss2);
  EXPECT_DOUBLE_EQ(EE, 1.08);

  Defaults(CatenoidChain);
  EXPECT_EQ(VMin, -kPi);

  Defaults(CatenoidFence);
  EXPECT_EQ(UMin, -2.0);
  EXPECT_EQ(UMax, 2.0);

  Defaults(Lidinoid);
  EXPECT_DOUBLE_EQ(FF, 0.71341824);
  EXPECT_EQ(FF0, 0.0);
  EXPECT_DOUBLE_EQ(FF1, 0.71341824);

  Defaults(Scherk);
  EXPECT_EQ(NumberOfTiles, 2);
  EXPECT_EQ(EE, 2.0);
}

TEST_F(MinimalSurfaceDefaults, TriplyPeriodicComplexParameters) {
  Defaults(Gyroid);
  EXPECT_EQ(BBB.Re, 0.0);
  EXPECT_EQ(BBB.Im, 0.0);
  EXPECT_EQ(CCC.Re, 0.0);
  EXPECT_EQ(CCC.Im, 0.0);
  // With bbb and ccc both zero, the quotient aaa is 0 / 0. NaN compares unequal even to itself, so
  // an equality check could not be used.
  EXPECT_TRUE(std::isnan(AAA.Re));
  EXPECT_TRUE(std::isnan(AAA.Im));
  EXPECT_DOUBLE_EQ(CC1, -0.16260162601626016 + 0.36);
  EXPECT_DOUBLE_EQ(FF1, 0.5777);

  // 927: aa = (1/3 - cc) pi, bb = -(1/3 - cc + dd) pi and aaa = bbb / ccc.
  Defaults(Schwarz_PD_Family);
  // These values correspond to cc = 0 and dd = -0.1.
  EXPECT_DOUBLE_EQ(AA, kPi / 3);
  EXPECT_DOUBLE_EQ(BB, -(1.0 / 3 - 0.1) * kPi);
  // bbb is 1 - e^(2i bb). Here 2 bb is -84 degrees, which gives about 0.895 + 0.995i.
  EXPECT_NEAR(BBB.Re, 1 - std::cos(2 * BB), 1e-12);
  EXPECT_NEAR(BBB.Im, -std::sin(2 * BB), 1e-12);
  EXPECT_NEAR(CCC.Re, 1 - std::cos(2 * AA), 1e-12);
  // The quotient is rebuilt by multiplying bbb by the conjugate of ccc and dividing by the squared
  // modulus d. As ccc.Re is 1 - cos(120 degrees) = 1.5, d is at least 2.25 and the division is
  // sound.
  const double d = CCC.Re * CCC.Re + CCC.Im * CCC.Im;
  EXPECT_NEAR(AAA.Re, (BBB.Re * CCC.Re + BBB.Im * CCC.Im) / d, 1e-12);
  EXPECT_NEAR(AAA.Im, (BBB.Im * CCC.Re - BBB.Re * CCC.Im) / d, 1e-12);
}

TEST_F(MinimalSurfaceDefaults, InvertedBoyVariants) {
  // The variant has to be chosen before the call, since the block reads InvertBoy while it sets
  // the ranges and the grid.
  InvertBoy = 1;
  Defaults(InvertedBoys);
  EXPECT_DOUBLE_EQ(UMin, std::log(0.1));
  EXPECT_DOUBLE_EQ(UMax, std::log(0.625));
  EXPECT_EQ(NumberOfTiles, 1);
  EXPECT_EQ(UResolution, 49);
  EXPECT_EQ(VResolution, 217);

  InvertBoy = 3;
  Defaults(InvertedBoys);
  EXPECT_EQ(UMin, -3.0);
  EXPECT_EQ(VMax, 1.8907963267949);
  EXPECT_EQ(NumberOfTiles, 3);
  EXPECT_EQ(UResolution, 145);
  EXPECT_EQ(VResolution, 73);
}

TEST_F(MinimalSurfaceDefaults, KusnerVariantsKeepTheirRangeMorphEnds) {
  // Variant 4 runs first with its own grid, so the variants after it must overwrite both
  // resolutions to reach 73 by 193.
  Kusner = 4;
  Defaults(DihedralSymmetryKusner);
  EXPECT_EQ(UResolution, 217);
  EXPECT_EQ(VResolution, 109);
  EXPECT_EQ(VMin, 0.1018);

  for (int variant : {0, 1, 2, 3}) {
    SCOPED_TRACE(variant);
    Kusner = static_cast<std::int16_t>(variant);
    Defaults(DihedralSymmetryKusner);
    EXPECT_EQ(UResolution, 73);
    EXPECT_EQ(VResolution, 193);
    // Equal ends mean that dd stays fixed during a morph in these variants.
    EXPECT_EQ(DD0, DD);
    EXPECT_EQ(DD1, DD);
  }
  Kusner = 1;
  Defaults(DihedralSymmetryKusner);
  // Variant 1 widens its u range as it morphs, from a UMin of -0.02 to the symmetric interval from
  // -0.16 to 0.16.
  EXPECT_EQ(UMin0, -0.02);
  EXPECT_EQ(UMin1, -0.16);
  EXPECT_EQ(UMax1, 0.16);
  Kusner = 3;
  Defaults(DihedralSymmetryKusner);
  EXPECT_DOUBLE_EQ(DD, std::sqrt(2.0 / 3.0));
  EXPECT_EQ(UMax0, -0.5);
  EXPECT_EQ(UMax1, -0.23);
}

// The user-defined surface sets its defaults only when it comes from another
// object, and never touches the title or the fundamental-domain switch after.
TEST_F(MinimalSurfaceDefaults, UserDefinedSurfaceKeepsItsFormulasOnALaterVisit) {
  // Costa supplies the other object to come from, and a title that must still be there after both
  // visits.
  Defaults(Costa, "Costa");
  Defaults(User_Defined_Weier, "User Defined (Weierstrass Minimal)...");
  EXPECT_EQ(TheSurface, User_Defined_Weier);
  EXPECT_EQ(TheCategory, 2403);
  EXPECT_EQ(TheSurfaceType, WeierstrassType);
  EXPECT_EQ(UserSurfaceType, WeierstrassUserSurfaceType);
  EXPECT_EQ(UserXString, Str255("z^(cc-1)"));
  EXPECT_EQ(UserZString, Str255("0.9"));
  EXPECT_EQ(SelectedWeierUserDefined, 1);
  EXPECT_TRUE(WantsToSeeFundamentalDomain);
  EXPECT_FALSE(WantsReflections);
  EXPECT_FALSE(MySurfaceIsValid);
  // With cc = 3 the formula z^(cc-1) above is z squared.
  EXPECT_EQ(CC, 3.0);
  EXPECT_EQ(UResolution, 81);
  EXPECT_EQ(VResolution, 161);
  EXPECT_EQ(MyWeierstrassDatum->ItsGenus, 0);
  EXPECT_EQ(std::string(GraphicsWindowTitle.View()), "Costa");

  // These edits stand for a user's own input and differ from the defaults checked above, so a
  // second visit that set them again would be noticed. The valid flag is raised because even this
  // visit must clear it.
  UserXString = "z";
  CC = 5;
  SelectedWeierUserDefined = 3;
  MySurfaceIsValid = true;
  Defaults(User_Defined_Weier, "User Defined (Weierstrass Minimal)...");
  EXPECT_EQ(UserXString, Str255("z"));
  EXPECT_EQ(CC, 5.0);
  EXPECT_EQ(SelectedWeierUserDefined, 3);
  EXPECT_FALSE(MySurfaceIsValid);
  EXPECT_EQ(std::string(GraphicsWindowTitle.View()), "Costa");
}

}  // namespace
