// The Polyhedra, ODE, Lattice Models and Waves object menus.
#include "shell/PolyhedraODEAndWaveMenus.h"

#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"

OSErr XAddPolyhedraMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("Polyhedra", kCmdDocumentationMenu, kCmdPolyhedraMenu);
}

OSErr XAddODE3D_1stOrderMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("ODE (3D)-1st Order", kCmdDocumentationMenu, kCmdODE3D_1stOrderMenu);
}

OSErr XAddODE2D_1stOrderMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("ODE (2D)-1st Order", kCmdDocumentationMenu, kCmdODE2D_1stOrderMenu);
}

OSErr XAddCentralForceMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("Central Force", kCmdDocumentationMenu, kCmdCentralForceMenu);
}

OSErr XAddODE1D_2ndOrderMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("ODE(1D)-2nd Order", kCmdDocumentationMenu, kCmdODE1D_2ndOrderMenu);
}

OSErr XAddODE2D_2ndOrderMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("ODE(2D)-2nd Order", kCmdDocumentationMenu, kCmdODE2D_2ndOrderMenu);
}

OSErr XAddODE3D_2ndOrderMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("ODE(3D)-2nd Order", kCmdDocumentationMenu, kCmdODE3D_2ndOrderMenu);
}

OSErr XAddODE1D_1stOrderMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("ODE(1D)-1st Order", kCmdDocumentationMenu, kCmdODE1D_1stOrderMenu);
}

OSErr XAddLatticeModelsMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("Lattice Models", kCmdDocumentationMenu, kCmdLatticeModelsMenu);
}

OSErr XAddWavesMenu() {
  // Seam: title only; the items come with the object menus.
  return XAddMainMenu("Waves", kCmdDocumentationMenu, kCmdWavesMenu);
}
