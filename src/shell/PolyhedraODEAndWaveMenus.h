// The Polyhedra object menu, the object menus of the eight ODE categories
// (with the charged-particle submenu), the Waves object menu (with its two
// initial-value submenus), and the two ODE submenus that the Action menu
// appends.
//
// An object item's command id is the object id of the polyhedron, equation,
// model or wave form it chooses. Each object menu is inserted directly before
// the Documentation menu, so that it takes the place of the one it replaces.
// Each builder returns the code of its first failing call, or 0.
#pragma once

#include <cstdint>

#include "toolbox/ErrorCodes.h"

OSErr XAddPolyhedraMenu();
OSErr XAddODE3D_1stOrderMenu();
OSErr XAddODE2D_1stOrderMenu();
OSErr XAddCentralForceMenu();
OSErr XAddODE1D_2ndOrderMenu();
OSErr XAddODE2D_2ndOrderMenu();
OSErr XAddODE3D_2ndOrderMenu();
OSErr XAddChargedParticleSubItems(int32_t menuCmdID);
OSErr XAddODE1D_1stOrderMenu();
OSErr XAddLatticeModelsMenu();
OSErr XAddWavesMenu();
OSErr XAddKDV_IVPSubItems(int32_t menuCmdID);
OSErr XAddNLS_IVPSubItems(int32_t menuCmdID);

// Submenus of the Action menu of the ODE categories.
OSErr XAddModelsSubItems(int32_t menuCmdID);
OSErr XAddInitialValuesSubItems(int32_t menuCmdID);
