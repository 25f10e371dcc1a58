// The fifteen categories whose object menus the tests walk: each with its
// name in test names, its item in the Category menu (or its ODE submenu)
// and the builder of its object menu.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "math/MyMenuCmds.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/FractalMenus.h"
#include "shell/PolyhedraODEAndWaveMenus.h"
#include "shell/SurfacesMenu.h"
#include "toolbox/ErrorCodes.h"

namespace gui {

struct MenuCategory {
  const char* name;
  std::int32_t item;  // its item in the Category menu (or its ODE submenu)
  OSErr (*menu)();    // the builder of its object menu
};

inline void PrintTo(const MenuCategory& c, std::ostream* os) { *os << c.name; }

inline const std::vector<MenuCategory>& ObjectMenuCategories() {
  static const std::vector<MenuCategory> categories{
      {"PlaneCurves", kCmdCategoryPlaneCurves, XAddPlanarCurvesMenu},
      {"SpaceCurves", kCmdCategorySpaceCurves, XAddSpaceCurvesMenu},
      {"Surfaces", kCmdCategorySurfaces, XAddSurfacesMenu},
      {"ConformalMaps", kCmdCategoryConformalMaps, XAddConformalMapsMenu},
      {"Polyhedra", kCmdCategoryPolyhedra, XAddPolyhedraMenu},
      {"Waves", kCmdCategoryWaves, XAddWavesMenu},
      {"Fractals", kCmdCategoryFractalsAndChaos, XAddFractalsAndChaosMenu},
      {"ODE1D1stOrder", kCmdODE1D_1stOrder, XAddODE1D_1stOrderMenu},
      {"ODE1D2ndOrder", kCmdODE1D_2ndOrder, XAddODE1D_2ndOrderMenu},
      {"ODE2D1stOrder", kCmdODE2D_1stOrder, XAddODE2D_1stOrderMenu},
      {"ODE2D2ndOrder", kCmdODE2D_2ndOrder, XAddODE2D_2ndOrderMenu},
      {"ODE3D1stOrder", kCmdODE3D_1stOrder, XAddODE3D_1stOrderMenu},
      {"ODE3D2ndOrder", kCmdODE3D_2ndOrder, XAddODE3D_2ndOrderMenu},
      {"CentralForce", kCmdODECentralForce, XAddCentralForceMenu},
      {"LatticeModels", kCmdODELatticeModels, XAddLatticeModelsMenu},
  };
  return categories;
}

}  // namespace gui
