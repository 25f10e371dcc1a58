// The object ids of the categories and the command ids of the menus must agree
// value for value: choosing an item sets the current object to the item's id.
#include "math/MyConstants.h"
#include "math/MyMenuCmds.h"

#include <gtest/gtest.h>

namespace {

TEST(MyConstants, ObjectIdsAgreeWithTheirMenuItems) {
  // Rows that pair the first and the last item of a category, as Enneper and Planar2Cat2 do, guard
  // the range between them: if ids are numbered on from the first, an item added to just one of
  // the two lists shifts its last id and the row fails.
  struct { const char* what; int objectId, commandId; } cases[] = {
      {"Circle", Circle, kCmdPlanarCurvesFirst},
      {"user parametric plane curve", UserParametricPlaneCurve, kCmdPlanarUserParametricNotMenu},
      {"Helix", Helix, kCmdSpaceCurvesHelix},
      {"user parametric space curve", UserParametricSpaceCurve, kCmdSpaceCurveUserParametricNotMenu},
      {"Enneper", Enneper, kCmdMinimalFirst},
      {"Planar2Cat2", Planar2Cat2, kCmdMinimalLast},
      {"first implicit surface", Ellipsoid_Implicit, kCmdImplicitFirst},
      {"first Ward soliton", MultiSoliton_I, kCmdWardFirst},
      {"first Anand-Ward surface", AnandSurface, kCmdAnandWardFirst},
      {"first voxel cloud", ConstantDensityVoxels, kCmdVoxelCloudsFirst},
      {"last voxel cloud", Hydrogen322, kCmdVoxelCloudsLast},
      {"first parametric surface", PlaneAndCone, kCmdSurfacesFirst},
      {"user surface", UserSurface, kCmdSurfacesUserSurfaceNoMenu},
      {"ProjectedSphere", ProjectedSphere, kCmdSurfacesLast},
      {"first polyhedron", ATetrahedron, kCmdPolyhedraFirst},
      {"Linear3D", Linear3D, kCmdODE3D_1stOrderFirst},
      {"Coulomb", Coulomb, kCmdCentralForceFirst},
      {"HarmonicOscillator1D", HarmonicOscillator1D, kCmdODE1D_2ndOrderFirst},
      {"Logistic", Logistic, kCmdODE1D_1stOrderFirst},
      {"first lattice model", FermiPastaUlamLatticeType, kCmdLatticeModelsFirst},
      {"first wave", KdV1Soliton, kCmdWavesFirst},
      {"first KdV initial condition", KdVGaussianInitialCondition, kCmdKdV_IVPFirst},
      {"first NLS initial condition", CubicSchrodingerGaussianInitialCondition, kCmdNLS_IVPFirst},
      {"Plane Curves category", PlaneCurveCategory, kCmdCategoryFirst},
      {"Fractals category", FractalCategory, kCmdCategoryLast},
  };
  // The label goes into the failure message because two unequal numbers alone would not tell which
  // category has drifted.
  for (const auto& c : cases) EXPECT_EQ(c.objectId, c.commandId) << c.what;
}

// The rule kept here is that a menu id is a multiple of 100 and its items lie in the hundred above
// it. A menu with id 300, for example, may use 301 to 400.
TEST(MyConstants, EveryGroupLiesAboveItsMenuId) {
  // (The Action menu alone spans several hundreds: 7001-7400.)
  struct { const char* menu; int menuId, first, last; } cases[] = {
      {"File", kCmdFileMenu, kCmdFileFirst, kCmdFileLast},
      {"Edit", kCmdEditMenu, kCmdEditFirst, kCmdEditLast},
      {"Surfaces", kCmdSurfacesMenu, kCmdSurfacesFirst, kCmdSurfacesUserSurfaceNoMenu},
      {"Settings", kCmdSettingsMenu, kCmdSettingsFirst, kCmdSettingsLast},
      {"Animate", kCmdAnimateMenu, kCmdAnimateFirst, kCmdAnimateLast},
      {"Documentation", kCmdDocumentationMenu, kCmdDocumentationFirst, kCmdDocumentationLast},
      {"View", kCmdViewMenu, kCmdViewFirst, kCmdViewLast},
      {"Category", kCmdCategoryMenu, kCmdCategoryFirst, kCmdCategoryLast},
      {"Plane Curves", kCmdPlanarCurvesMenu, kCmdPlanarCurvesFirst, kCmdPlanarUserParametricNotMenu},
      {"Space Curves", kCmdSpaceCurvesMenu, kCmdSpaceCurvesFirst, kCmdSpaceCurveUserParametricNotMenu},
      {"Conformal Maps", kCmdConformalMapsMenu, kCmdConformalMapsFirst, kCmdConformalMapsLast},
      {"Polyhedra", kCmdPolyhedraMenu, kCmdPolyhedraFirst, kCmdPolyhedraLast},
      {"ODE 3D 2nd order", kCmdODE3D_2ndOrderMenu, kCmdODE3D_2ndOrderFirst, kCmdODE3D_2ndOrderLast},
      {"Lattice models", kCmdLatticeModelsMenu, kCmdLatticeModelsFirst, kCmdLatticeModelsLast},
      {"Waves", kCmdWavesMenu, kCmdWavesFirst, kCmdWavesLast},
      {"Fractals", kCmdFractalsMenu, kCmdFractalsFirst, kCmdFractalsLast},
  };
  // The Surfaces row ends at the user surface's id instead of kCmdSurfacesLast, and the two curve
  // rows end at their user curves, so these ids are held to the same hundred as the ordinary
  // items.
  for (const auto& c : cases) {
    EXPECT_EQ(c.menuId % 100, 0) << c.menu;
    // Strict, since an item that shared the menu's own id could not be told from the menu. The
    // next check allows equality, so a menu with a single item passes.
    EXPECT_LT(c.menuId, c.first) << c.menu;
    EXPECT_LE(c.first, c.last) << c.menu;
    // The upper bound is inclusive: the hundredth item may take the id menuId + 100.
    EXPECT_LE(c.last, c.menuId + 100) << c.menu;
  }
}

}  // namespace
