// The Polyhedra, ODE, Lattice Models and Waves object menus.
// Each builder inserts its main menu directly before the Documentation menu,
// so that a new object menu takes the place of the one it replaces.
//
// Seam: the builders below put only the menu's title into the bar; the
// object items and submenus are added by the object-menus work that owns
// these menus, which replaces the bodies in PolyhedraODEAndWaveMenus.cpp.
#pragma once

#include "toolbox/ErrorCodes.h"

OSErr XAddPolyhedraMenu();
OSErr XAddODE3D_1stOrderMenu();
OSErr XAddODE2D_1stOrderMenu();
OSErr XAddCentralForceMenu();
OSErr XAddODE1D_2ndOrderMenu();
OSErr XAddODE2D_2ndOrderMenu();
OSErr XAddODE3D_2ndOrderMenu();
OSErr XAddODE1D_1stOrderMenu();
OSErr XAddLatticeModelsMenu();
OSErr XAddWavesMenu();
