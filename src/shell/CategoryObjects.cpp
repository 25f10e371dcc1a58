// The objects of each category, from its object menu and the objects the
// program makes without a menu item.
#include "shell/CategoryObjects.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyMenuCmds.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/FractalMenus.h"
#include "shell/ObjectMenuRows.h"
#include "shell/PolyhedraODEAndWaveMenus.h"
#include "shell/SurfacesMenu.h"

namespace {

using Builder = OSErr (*)();

bool Among(std::int32_t id, std::initializer_list<int> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The items of an object menu, read once from its builder.
template <Builder B>
bool IsItemOf(std::int32_t id) {
  static const std::vector<std::int32_t> items = objectmenus::ItemsOfMenu(B);
  return std::find(items.begin(), items.end(), id) != items.end();
}

}  // namespace

bool IsObjectOfCategory(std::int16_t category, std::int32_t id) {
  switch (category) {
    case PlaneCurveCategory:
      // The nodal and cuspidal cubics drawn as implicit curves and the
      // rational cubics as graphs; the user's parametrized curve.
      return id == kNoPlanarCurveSelected || IsItemOf<XAddPlanarCurvesMenu>(id) ||
             Among(id, {NodalCubic, CuspidalCubic, RationalCubicAsGraphI, RationalCubicGraphII,
                        UserParametricPlaneCurve});
    case SpaceCurveCategory:
      return id == kNoSpaceCurveSelected || IsItemOf<XAddSpaceCurvesMenu>(id) ||
             Among(id, {GraphOfPlanar, UserParametricSpaceCurve});
    case SurfaceCategory:
      // Beside the items: the surfaces the submenus' items and the Action
      // menu choose by another id, those made from space curves, files and
      // the user's formulas.
      return id == kNoSurfaceSelected || IsItemOf<XAddSurfacesMenu>(id) ||
             Among(id, {Oberwolfach, ParametricTwoSoliton, ParametricBreather2, DoubleBreatherSurface,
                        UserDefinedVoxels, ToricHelicoid, Fig8Annulus, TubeSurface, TangentDevelopableSurface,
                        TriangulatedSurface, ImportedPointCloud, Loc_RibaucourOfVacuum1, Loc_RibaucourOfVacuum2,
                        Loc_KEqualMinus1Breather, Loc_KEqualMinus12Soliton, Smyth, Isothermic_RibaucourOfLine1,
                        Isothermic_RibaucourOfLine2, Isothermic_RibaucourOfCylinder1,
                        Isothermic_RibaucourOfCylinder2, User_Defined_Weier, UserSurface, ImportedSurface});
    case ConformalMapCategory:
      // The composition submenus choose no map.
      return id == kNoConformalMapSelected ||
             (IsItemOf<XAddConformalMapsMenu>(id) && !(id >= kCmdPrecomposeFirst && id <= kCmdPostcomposeLast)) ||
             id == UserConformalMap;
    case PolyhedraCategory: return id == kNoPolyhedronSelected || IsItemOf<XAddPolyhedraMenu>(id);
    // Choosing an equation category sets its equation to -1 until one is chosen.
    case ODE3D1stOrderCategory: return id == -1 || IsItemOf<XAddODE3D_1stOrderMenu>(id);
    case ODE2D1stOrderCategory: return id == -1 || IsItemOf<XAddODE2D_1stOrderMenu>(id);
    case ODE1D2ndOrderCategory: return id == -1 || IsItemOf<XAddODE1D_2ndOrderMenu>(id);
    case ODE2D2ndOrderCategory: return id == -1 || IsItemOf<XAddODE2D_2ndOrderMenu>(id);
    case ODE3D2ndOrderCategory: return id == -1 || IsItemOf<XAddODE3D_2ndOrderMenu>(id);
    case ODE1D1stOrderCategory: return id == -1 || IsItemOf<XAddODE1D_1stOrderMenu>(id);
    case CentralForceCategory: return id == 0 || IsItemOf<XAddCentralForceMenu>(id) || id == UserCentralForce;
    case LatticeModelCategory:
      return id == kNoLatticeTypeSelected || IsItemOf<XAddLatticeModelsMenu>(id) || id == UserLatticeType;
    case WaveCategory:
      // The object line of a wave holds its equation, not the item chosen.
      return Among(id, {kNoWaveEquationSelected, KdVEquation, SineGordonEquation, CubicSchrodingerEquation,
                        ModulatedSineWave, InviscidBurgersEquation, DispersiveLinearEquation, UserDefinedWave});
    case FractalCategory: return id == 0 || IsItemOf<XAddFractalsAndChaosMenu>(id);
    default: return false;
  }
}
