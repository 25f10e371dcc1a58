// The menus' state after every command: enabling, check marks and changing
// texts recomputed as a whole from the program-wide state, never stored in
// the widgets. One routine per menu; XUpdateMenus runs them in a fixed order.
//
// DoUpdateMenus is called by the command dispatcher after every command; some
// dialogs and menu handlers call the narrower entry points directly. Two
// routines change state: XUpdateSurfaceColorationMenu (the stereo colouring
// under anaglyph stereo) and XUpdateCategoryMenu (SetObjectNamesToZero).
#pragma once

#include <cstdint>

// Nothing while an input window shows; otherwise XUpdateMenus with whether
// Alt is held.
void DoUpdateMenus();
// The whole update: every menu's routine in order, then the bar is shown.
void XUpdateMenus(bool theOptionKeyFlag);
void DoUpdateViewMenu();
void DoUpdateAnimateMenu();
// Mode 1 rebuilds the category's appended Action items, then enables and
// checks them; mode 0 only enables and checks.
void XUpdateActionMenu(int16_t ch);

void XUpdateFileMenu();
void XUpdateEditMenu();
void XUpdateCategoryMenu();
void XUpdateODESubMenu();

void XUpdateParametricSurfaceMenu();
void XUpdateSurfaceOfRevolutionMenu();
void XUpdateNonOrientableMenu();
void XUpdateSphericalK1Menu();
void XUpdatePseudophericalK_1Menu();
void XUpdateMinimalSurfaceMenu();
void XUpdateCMCSurfaceMenu();
void XUpdateImplicitSurfaceMenu();
void XUpdateWardMenu();
void XUpdateAnandWardMenu();
void XUpdateVoxelMenu();
void XUpdatePlaneCurveMenu();
void XUpdateSpaceCurveMenu();
void XUpdateConformalMapMenu();
void XUpdatePrecomposeMenu();
void XUpdatePostcomposeMenu();
void XUpdatePolyhedraMenu();
void XUpdateODE1D_1stOrderMenu();
void XUpdateODE1D_2ndOrderMenu();
void XUpdateODE2D_1stOrderMenu();
void XUpdateODE2D_2ndOrderMenu();
void XUpdateODE3D_1stOrderMenu();
void XUpdateODE3D_2ndOrderMenu();
void XUpdateChargedParticleSubMenu();
void XUpdateCentralForceMenu();
void XUpdateLatticeModelMenu();
void XUpdateWaveMenu();
void XUpdateKdVIVPMenu();
void XUpdateNLSIVPMenu();
// Item 4812 is enabled only when theOptionKeyFlag is set (Alt held).
void XUpdateFractalsMenu(bool theOptionKeyFlag);

void XUpdateSettingsMenu();
void XUpdateSurfaceColorationMenu();
void XUpdateSetLightSourceMenu();
// Changes nothing.
void XUpdateGridLineSpacingMenu();

// The View, Animate and Documentation menus' state (MenuStateViewAnimateDoc.cpp).
void XUpdateViewMenu();
void XUpdateAnimateMenu(bool theOptionKeyFlag);
void XUpdateDocumentationMenu();
