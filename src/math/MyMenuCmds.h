// Command ids of the menus. Every menu item carries one of these numbers and
// the dispatcher routes it by range; an object's id is the command id of the
// menu item that chooses it (see MyConstants.h).
//
// Naming: kCmd + menu word + item words. A menu's own id is kCmd<Menu>Menu,
// the multiple of 100 just below its items; kCmd<Group>First / Last bound each
// group of items (inclusive); a submenu's id ends in SubMenu; an id that is a
// valid object without a menu item of its own ends in NotMenu or NoMenu.
#pragma once

// Apple (the builder adds nothing, so 101 and 102 are never issued by a menu)
inline constexpr int kCmdAppleMenu = 100;
// The range starts one above the menu's own id, so a test of the form First <= id <= Last accepts
// 101 and rejects 100. The other menus below follow the same pattern, for example 301 after 300
// and 1501 after 1500.
inline constexpr int kCmdAppleFirst = 101;
inline constexpr int kCmdAppleAboutOrlanvis = 101;
// The bound covers ids, not names: 102 passes the range test although just 101 has a name here.
// Code that routes by range must therefore still cope with an accepted id that matches none of its
// named cases.
inline constexpr int kCmdAppleLast = 102;

// Codecs: the items of File > Save Window As
inline constexpr int kCmdCodecsFirst = 201;
inline constexpr int kCmdCodecsJPEG = 201;
inline constexpr int kCmdCodecsPNG = 202;
// This bound equals the PNG id, so a third format at 203 would fall outside the range until Last
// is raised with it. The numbers from 203 to 299 are free before the File menu's own id.
inline constexpr int kCmdCodecsLast = 202;

// File
inline constexpr int kCmdFileMenu = 300;
// First repeats the number of the first item instead of referring to it. If another item were
// placed first, both constants would have to be changed by hand, since the compiler checks no
// relation between them.
inline constexpr int kCmdFileFirst = 301;
inline constexpr int kCmdFileOpenSettings = 301;
inline constexpr int kCmdFileSaveSettings = 302;
// The submenu's own id lies in the File range, but its items do not. Choosing PNG yields 202,
// which matches kCmdCodecsFirst to kCmdCodecsLast and not 301 to 321, so the formats have to be
// routed as a separate group.
inline constexpr int kCmdFileSaveWindowAsSubMenu = 303;
// Numbering resumes at 306, leaving 304 and 305 without names, and the same happens at 313 and
// 314. Closing such a gap would shift the later ids and break whatever relies on the present
// numbers.
inline constexpr int kCmdFileSaveSurfaceAsPOVRayIncFile = 306;
inline constexpr int kCmdFileSaveSurfaceAsSingleObjFile = 307;
inline constexpr int kCmdFileSaveSurfaceAsMultipleObjFiles = 308;
inline constexpr int kCmdFileSaveSurfaceAsMathematica = 309;
inline constexpr int kCmdFileSaveSurfaceAsMathematicaNotebook = 310;
inline constexpr int kCmdFileSaveSurfaceData = 311;
inline constexpr int kCmdFileReadSurfaceData = 312;
inline constexpr int kCmdFileReadTriangleDataFile = 315;
inline constexpr int kCmdFileSaveTriangleDataToFile = 316;
inline constexpr int kCmdFileSaveSurfaceAsTriangulationFile = 317;
inline constexpr int kCmdFileSavePointCloudAsPCLFile = 318;
inline constexpr int kCmdFileReadPointCloudPCLFile = 319;
// A separator uses up an id just like a real item, so it counts when positions are worked out:
// Quit is 321 because 320 belongs to this line.
inline constexpr int kCmdFileLine1 = 320;
inline constexpr int kCmdFileQuit = 321;
// Quit is also the last id of the range. An item added after it needs a new Last, while an item
// inserted before it changes the number of Quit and this bound together.
inline constexpr int kCmdFileLast = 321;
// Spellings used elsewhere for the same two items
inline constexpr int kCmdFileSaveSurfaceAsSingleOBJFile = kCmdFileSaveSurfaceAsSingleObjFile;
// The second spelling is defined through the first, so renumbering the item needs one edit. Both
// names are the same integer, 308, and using the two as case labels of one switch does not
// compile.
inline constexpr int kCmdFileSaveSurfaceAsMultipleOBJFiles = kCmdFileSaveSurfaceAsMultipleObjFiles;

// Edit
inline constexpr int kCmdEditMenu = 400;
inline constexpr int kCmdEditFirst = 401;
// The range runs to 409, but the names declared for this menu further down stop at 406. The ids
// 407 to 409 still count as Edit commands in a range test.
inline constexpr int kCmdEditLast = 409;

// Surface submenus (items of the Surfaces menu's submenus)
inline constexpr int kCmdRevolutionFirst = 501;
// The surface submenus own the blocks from 501 to 1411, below the Surfaces menu's range of 1501 to
// 1547. A test for a surface has to include these blocks too: 905 is a minimal-surface item, yet
// kCmdSurfacesFirst <= 905 is false.
inline constexpr int kCmdRevolutionLast = 508;
inline constexpr int kCmdNonOrientableFirst = 601;
inline constexpr int kCmdNonOrientableLast = 608;
inline constexpr int kCmdSphericalFirst = 701;
inline constexpr int kCmdSphericalLast = 703;
inline constexpr int kCmdPseudoSphericalFirst = 801;
inline constexpr int kCmdPseudoSphericalLast = 816;
inline constexpr int kCmdMinimalFirst = 901;
// The 40 ids from 901 to 940 include the separators 908 and 935, so 38 remain for other items. A
// loop from First to Last meets both separators and must skip them if it wants objects.
inline constexpr int kCmdMinimalLast = 940;
inline constexpr int kCmdCMCFirst = 1001;
// First and Last are equal because the group holds one item. The inclusive comparison still works:
// 1001 is accepted, while 1000 and 1002 are rejected. A strict comparison at either end would make
// the group empty.
inline constexpr int kCmdCMCLast = 1001;
inline constexpr int kCmdImplicitFirst = 1101;
// The range also takes in 1127, the imported point cloud, so a plain test for 1101 to 1133 does
// not by itself tell a surface given by a formula from that item.
inline constexpr int kCmdImplicitLast = 1133;
inline constexpr int kCmdWardFirst = 1201;
inline constexpr int kCmdWardLast = 1210;
inline constexpr int kCmdAnandWardFirst = 1301;
inline constexpr int kCmdAnandWardLast = 1305;
inline constexpr int kCmdVoxelCloudsFirst = 1401;
// Here the surface blocks end. The next multiple of 100 is 1500, the Surfaces menu's own id, so
// another submenu block cannot follow directly after this one without leaving the ascending order
// of the surface blocks.
inline constexpr int kCmdVoxelCloudsLast = 1411;

// Surfaces
inline constexpr int kCmdSurfacesMenu = 1500;
inline constexpr int kCmdSurfacesFirst = 1501;
// The ten submenu ids 1527 to 1536 stand in the same order as the item blocks above. Subtracting
// 1522 and multiplying by 100 gives the block: 1527 leads to 500 and 1531 to 900. Reordering the
// submenus without their blocks breaks this relation.
inline constexpr int kCmdSurfacesSurfaceOfRevolutionSubMenu = 1527;
inline constexpr int kCmdSurfacesNonOrientableSubMenu = 1528;
inline constexpr int kCmdSurfacesSphericalSubMenu = 1529;
inline constexpr int kCmdSurfacesPseudoSphericalSubMenu = 1530;
inline constexpr int kCmdSurfacesMinimalSubMenu = 1531;
inline constexpr int kCmdSurfacesCMCSubMenu = 1532;
inline constexpr int kCmdSurfacesImplicitSubMenu = 1533;
inline constexpr int kCmdSurfacesWardSolitonsSubMenu = 1534;
inline constexpr int kCmdSurfacesAnand_WardSolitonsSubMenu = 1535;
inline constexpr int kCmdSurfacesVoxelCloudsSubMenu = 1536;
// This bound stops one short of the user surface at 1548. Raising it to make room for another item
// would give that item the number of kCmdSurfacesUserSurfaceNoMenu and merge two different
// objects.
inline constexpr int kCmdSurfacesLast = 1547;
// The value is kCmdSurfacesLast + 1, so a range test for the Surfaces menu rejects it. Code that
// accepts every surface has to name this id as well as the menu range and the submenu blocks.
inline constexpr int kCmdSurfacesUserSurfaceNoMenu = 1548;
// Spelling used elsewhere for the same submenu
inline constexpr int kCmdSurfacesAnand_WardSolitonsSubmenu = kCmdSurfacesAnand_WardSolitonsSubMenu;

// Light sources (items of Settings > Set Light Sources)
inline constexpr int kCmdLightSourceFirst = 1601;
// The group covers 14 ids, two of them separators at 1609 and 1613. Its items do not fall in the
// Settings range, although the submenu that holds them hangs from that menu.
inline constexpr int kCmdLightSourceLast = 1614;

// Settings
inline constexpr int kCmdSettingsMenu = 1700;
inline constexpr int kCmdSettingsFirst = 1701;
// This id opens the submenu and is not a light choice itself. It sits between 1708 and 1710 in the
// run of Settings items, whereas the choices carry 1601 to 1614.
inline constexpr int kCmdSettingsLightSourcesSubMenu = 1709;
inline constexpr int kCmdSettingsLast = 1718;

// Animate
inline constexpr int kCmdAnimateMenu = 1800;
inline constexpr int kCmdAnimateFirst = 1801;
// Of the 45 ids in this range just six are named in this header: 1801 to 1804, 1813 and 1839. The
// others are still Animate commands as far as a range test can tell.
inline constexpr int kCmdAnimateLast = 1845;

// Documentation topics and quick help (submenus of Documentation)
inline constexpr int kCmdTopicsFirst = 1901;
// The five topics fill the block from 1901 to 1905 without a gap, so the distance from First gives
// the place in the submenu: 1904 is three after 1901 and thus the fourth topic.
inline constexpr int kCmdTopicsLast = 1905;
inline constexpr int kCmdQuickHelpFirst = 2001;
// This bound and kCmdQuickHelpLast are both 2014, so the sub-range now covers the whole group.
// They are separate numbers: an item added at 2015 that should not join the sub-range needs Last
// raised and this one left alone.
inline constexpr int kCmdQuickHelpReadMeLast = 2014;
inline constexpr int kCmdQuickHelpLast = 2014;

// Documentation
inline constexpr int kCmdDocumentationMenu = 2100;
inline constexpr int kCmdDocumentationFirst = 2101;
inline constexpr int kCmdDocumentationTopicsSubMenu = 2107;
// Unlike its neighbours 2107 and 2112, which match the topic and quick-help blocks, this submenu
// has no First and Last pair in this header. Its items therefore cannot be recognised by a
// constant from here.
inline constexpr int kCmdDocumentationUserTopicsSubMenu = 2108;
inline constexpr int kCmdDocumentationQuickHelpSubMenu = 2112;
// The highest documentation item with a name is 2128, one below this bound. The three submenu ids
// 2107, 2108 and 2112 are inside the range, while the topics (1901 to 1905) and quick help (2001
// to 2014) are outside it.
inline constexpr int kCmdDocumentationLast = 2129;

// View
inline constexpr int kCmdViewMenu = 2200;
inline constexpr int kCmdViewFirst = 2201;
// The view ids run from 2201 to 2231 with no hole, and seven of the 31 are separators. Inserting
// an item in the middle would renumber everything after it, so appending at the end with a new
// Last disturbs less.
inline constexpr int kCmdViewLast = 2231;

// ODE categories (items of Category > ODE)
inline constexpr int kCmdODEFirst = 2301;
// A category can be chosen from two ranges: these eight ids, or 2401 to 2409 for the items placed
// directly in the Category menu. Code that handles a change of category has to accept both.
inline constexpr int kCmdODELast = 2308;

// Category
inline constexpr int kCmdCategoryMenu = 2400;
inline constexpr int kCmdCategoryFirst = 2401;
// Choosing this entry leads on to 2301 to 2308, so 2406 names no single category. A test for the
// range 2401 to 2409 lets it through and has to exclude it when a real category is wanted.
inline constexpr int kCmdCategoryODESubMenu = 2406;
inline constexpr int kCmdCategoryLast = 2409;

// Plane Curves
inline constexpr int kCmdPlanarCurvesMenu = 2500;
inline constexpr int kCmdPlanarCurvesFirst = 2501;
// The 50 ids up to here contain seven separators, which leaves 43 for curves. The user's
// parametric curve is not among them, since it is numbered just beyond the range.
inline constexpr int kCmdPlanarCurvesLast = 2550;
// One above kCmdPlanarCurvesLast, so it must be tested separately from the menu range. A new curve
// appended to the menu would take the same number, 2551, unless this id is moved.
inline constexpr int kCmdPlanarUserParametricNotMenu = 2551;

// Space Curves
inline constexpr int kCmdSpaceCurvesMenu = 2600;
inline constexpr int kCmdSpaceCurvesFirst = 2601;
// The helix shares 2601 with kCmdSpaceCurvesFirst. In one switch the two names cannot both be case
// labels, and inserting another curve before the helix would require changing First and this
// constant independently.
inline constexpr int kCmdSpaceCurvesHelix = 2601;
inline constexpr int kCmdSpaceCurvesLast = 2635;
// The same arrangement as for plane curves: Last is 2635 and this id is 2636. A check for space
// curves written as First <= id <= Last misses it.
inline constexpr int kCmdSpaceCurveUserParametricNotMenu = 2636;

// Precompose, Postcompose (submenus of Conformal Maps)
inline constexpr int kCmdPrecomposeFirst = 2701;
// The precompose and postcompose blocks list the same seven maps in the same order, exactly 100
// apart. For example the square root is 2704 here and 2804 there, so a change to one list needs
// the same change in the other.
inline constexpr int kCmdPrecomposeLast = 2707;
inline constexpr int kCmdPostcomposeFirst = 2801;
inline constexpr int kCmdPostcomposeLast = 2807;

// Conformal Maps
inline constexpr int kCmdConformalMapsMenu = 2900;
inline constexpr int kCmdConformalMapsFirst = 2901;
// The first two ids of this menu are submenus and the third, 2903, is a separator.
// kCmdConformalMapsFirst is therefore no conformal map, and code that wants an object must not
// take it as a default choice.
inline constexpr int kCmdConformalMapsPrecomposeSubMenu = 2901;
inline constexpr int kCmdConformalMapsPostcomposeSubMenu = 2902;
// The range spans 27 ids. Without the two submenus and the three separators at 2903, 2917 and
// 2926, 22 are left for other items.
inline constexpr int kCmdConformalMapsLast = 2927;

// Polyhedra
inline constexpr int kCmdPolyhedraMenu = 3000;
inline constexpr int kCmdPolyhedraFirst = 3001;
inline constexpr int kCmdPolyhedraLast = 3014;

// ODE 3D 1st order, 2D 1st order, central force
inline constexpr int kCmdODE3D_1stOrderMenu = 3100;
inline constexpr int kCmdODE3D_1stOrderFirst = 3101;
// The last item, 3106, follows directly after the separator at 3105. Several ODE menus end this
// way, but not all: in the 2D first-order and central-force menus two ids come after the
// separator.
inline constexpr int kCmdODE3D_1stOrderLast = 3106;
inline constexpr int kCmdODE2D_1stOrderMenu = 3200;
inline constexpr int kCmdODE2D_1stOrderFirst = 3201;
inline constexpr int kCmdODE2D_1stOrderLast = 3207;
inline constexpr int kCmdCentralForceMenu = 3300;
inline constexpr int kCmdCentralForceFirst = 3301;
inline constexpr int kCmdCentralForceLast = 3308;

// Grid spacing, surface coloration (Action submenus)
inline constexpr int kCmdGridSpacingFirst = 3401;
// This block belongs to a submenu of Action, yet its ids are far below the Action range of 7001 to
// 7400. The same holds for surface coloration, so neither group is caught by a test on the Action
// range.
inline constexpr int kCmdGridSpacingLast = 3408;
inline constexpr int kCmdSurfaceColorationFirst = 3501;
inline constexpr int kCmdSurfaceColorationLast = 3520;

// ODE 1D 2nd order, 2D 2nd order
inline constexpr int kCmdODE1D_2ndOrderMenu = 3600;
inline constexpr int kCmdODE1D_2ndOrderFirst = 3601;
inline constexpr int kCmdODE1D_2ndOrderLast = 3607;
inline constexpr int kCmdODE2D_2ndOrderMenu = 3700;
inline constexpr int kCmdODE2D_2ndOrderFirst = 3701;
inline constexpr int kCmdODE2D_2ndOrderLast = 3705;

// Charged particle (submenu of ODE 3D 2nd order)
inline constexpr int kCmdChargedParticleFirst = 3801;
// These six ids stand for the items under 3903, the charged-particle entry of the 3D second-order
// menu. Code that asks whether an equation is 3D second order has to look at this block as well as
// at 3901 to 3905.
inline constexpr int kCmdChargedParticleLast = 3806;

// ODE 3D 2nd order
inline constexpr int kCmdODE3D_2ndOrderMenu = 3900;
inline constexpr int kCmdODE3D_2ndOrderFirst = 3901;
// The submenu's id sits in the middle of the menu's range, so a loop from 3901 to 3905 meets two
// ids that are no equation of their own: this one and the separator at 3904.
inline constexpr int kCmdODE3D_2ndOrderChargedParticleSubMenu = 3903;
inline constexpr int kCmdODE3D_2ndOrderLast = 3905;

// ODE 1D 1st order
inline constexpr int kCmdODE1D_1stOrderMenu = 4000;
inline constexpr int kCmdODE1D_1stOrderFirst = 4001;
inline constexpr int kCmdODE1D_1stOrderLast = 4004;

// Initial values
inline constexpr int kCmdInitialValuesFirst = 4101;
inline constexpr int kCmdInitialValuesLast = 4106;

// Lattice models
inline constexpr int kCmdLatticeModelsMenu = 4200;
inline constexpr int kCmdLatticeModelsFirst = 4201;
// The names further down end at 4207, the user's lattice model, while the range ends at 4208. An
// id of 4208 is thus accepted as a lattice command without a name to compare it with.
inline constexpr int kCmdLatticeModelsLast = 4208;

// KdV and NLS initial value problems (submenus of Waves)
inline constexpr int kCmdKdV_IVPFirst = 4301;
// The KdV problems are reached through 4503 and the NLS problems through 4517, both in the Waves
// range. Their own ids precede that range, so a test for waves needs 4301 to 4305 and 4401 to 4406
// too.
inline constexpr int kCmdKdV_IVPLast = 4305;
inline constexpr int kCmdNLS_IVPFirst = 4401;
inline constexpr int kCmdNLS_IVPLast = 4406;

// Waves
inline constexpr int kCmdWavesMenu = 4500;
inline constexpr int kCmdWavesFirst = 4501;
inline constexpr int kCmdWavesKdV_IVPSubMenu = 4503;
inline constexpr int kCmdWavesNLS_IVPSubMenu = 4517;
// The last id is the user's wave form. It lies inside the menu range, unlike the user surface and
// the user's parametric curves, so no extra comparison is needed for it.
inline constexpr int kCmdWavesLast = 4523;

// Fractals
inline constexpr int kCmdFractalsMenu = 4800;
inline constexpr int kCmdFractalsFirst = 4801;
inline constexpr int kCmdFractalsLast = 4812;
// This id fills the place between the dragon curve at 4805 and the Mandelbrot set at 4807 in the
// list further down. It is declared just here, so a reader checking that list for gaps should
// count it.
inline constexpr int kCmdFractalsJuliaSetOfZ2_C = 4806;  // "Julia Set of  z^2 - c"

// c-value submenus
inline constexpr int kCmdCValueFirst = 5401;
// The five ids of this group are submenus themselves. The entries to pick from are in blocks of
// their own in the same order: subtracting 5342 and multiplying by 100 turns 5401 into 5900 and
// 5405 into 6300.
inline constexpr int kCmdCValueAttractorsSubMenu = 5401;
inline constexpr int kCmdCValueBetweenAttractorsSubMenu = 5402;
inline constexpr int kCmdCValueSiegelDisksSubMenu = 5403;
inline constexpr int kCmdCValueOneSCOpenComponentSubMenu = 5404;
inline constexpr int kCmdCValueOutsideMandelbrotSetSubMenu = 5405;
inline constexpr int kCmdCValueLast = 5405;
// Spellings used elsewhere for the same submenus
inline constexpr int kCmdCValueAttractorsSubmenu = kCmdCValueAttractorsSubMenu;
// These aliases differ from their targets in one letter, the lower-case m of Submenu. They refer
// to the first spelling instead of repeating the number, so both stay equal when an id changes.
inline constexpr int kCmdCValueBetweenAttractorsSubmenu = kCmdCValueBetweenAttractorsSubMenu;
inline constexpr int kCmdCValueSiegelDisksSubmenu = kCmdCValueSiegelDisksSubMenu;
inline constexpr int kCmdCValueOneSCOpenComponentSubmenu = kCmdCValueOneSCOpenComponentSubMenu;
inline constexpr int kCmdCValueOutsideMandelbrotSetSubmenu = kCmdCValueOutsideMandelbrotSetSubMenu;

// Closed curves, closed torsion curves, models
inline constexpr int kCmdClosedCurvesFirst = 5601;
// The range has 22 ids but 20 names, since 5611 and 5614 are skipped in the list below. The closed
// torsion curves have the same length, 5701 to 5722, with a name for each id.
inline constexpr int kCmdClosedCurvesLast = 5622;
inline constexpr int kCmdClosedTorsionCurvesFirst = 5701;
inline constexpr int kCmdClosedTorsionCurvesLast = 5722;
inline constexpr int kCmdModelsFirst = 5801;
inline constexpr int kCmdModelsLast = 5812;

// Attractor tables (Julia-set parameters)
inline constexpr int kCmdAttractorsFirst = 5901;
// Each of the five parameter tables gets a full block of 99 ids, whatever its number of entries.
// Because the blocks end at 99, an id names its table by its hundreds: 6042 belongs to the 6001
// block.
inline constexpr int kCmdAttractorsLast = 5999;
inline constexpr int kCmdBetweenAttractorsFirst = 6001;
inline constexpr int kCmdBetweenAttractorsLast = 6099;
inline constexpr int kCmdSiegelDisksFirst = 6101;
inline constexpr int kCmdSiegelDisksLast = 6199;
inline constexpr int kCmdOneSCOpenComponentFirst = 6201;
inline constexpr int kCmdOneSCOpenComponentLast = 6299;
inline constexpr int kCmdOutsideMandelbrotSetFirst = 6301;
inline constexpr int kCmdOutsideMandelbrotSetLast = 6399;

// Action
inline constexpr int kCmdActionMenu = 7000;
inline constexpr int kCmdActionFirst = 7001;
// Action is the one menu whose items spread over more than one hundred. Rounding an id down to a
// multiple of 100 finds the menu of 2533 (2500) but turns 7250 into 7200 instead of 7000, so
// Action needs the range comparison.
inline constexpr int kCmdActionLast = 7400;

// Items of the general menus (File's are above)
inline constexpr int kCmdEditUndo = 401;
// The separator takes 402, between Undo and the clipboard items. Those follow as 403 to 406
// without a gap, so one comparison can cover cut, copy, paste and clear.
inline constexpr int kCmdEditLine1 = 402;
inline constexpr int kCmdEditCut = 403;
inline constexpr int kCmdEditCopy = 404;
inline constexpr int kCmdEditPaste = 405;
inline constexpr int kCmdEditClear = 406;

inline constexpr int kCmdCategoryPlaneCurves = 2401;
inline constexpr int kCmdCategorySpaceCurves = 2402;
inline constexpr int kCmdCategorySurfaces = 2403;
inline constexpr int kCmdCategoryConformalMaps = 2404;
inline constexpr int kCmdCategoryPolyhedra = 2405;
// The number jumps from 2405 to 2407 because 2406 is the ODE submenu declared above. The place of
// a category in this list is therefore not its id minus 2400: waves come sixth but have 2407.
inline constexpr int kCmdCategoryWaves = 2407;
// The id 2408 has no name here, while this one is also kCmdCategoryLast. Both values, 2408 and
// 2409, satisfy the Category range test.
inline constexpr int kCmdCategoryFractalsAndChaos = 2409;

inline constexpr int kCmdODE1D_1stOrder = 2301;
// The ODE category ids do not follow the order of the equation menus. Category 2301 goes with menu
// 4000, 2302 with 3600, 2303 with 3200 and 2304 with 3700, so the step from category to menu needs
// an explicit table or switch and no arithmetic.
inline constexpr int kCmdODE1D_2ndOrder = 2302;
inline constexpr int kCmdODE2D_1stOrder = 2303;
inline constexpr int kCmdODE2D_2ndOrder = 2304;
inline constexpr int kCmdODE3D_1stOrder = 2305;
inline constexpr int kCmdODE3D_2ndOrder = 2306;
inline constexpr int kCmdODECentralForce = 2307;
// The lattice models count as an ODE category, though their menu id, 4200, stands apart from the
// other equation menus, which have ids from 3100 to 4000.
inline constexpr int kCmdODELatticeModels = 2308;

inline constexpr int kCmdDocumentationAboutTheDocumentation = 2101;
inline constexpr int kCmdDocumentationLine1 = 2102;
inline constexpr int kCmdDocumentationAboutThisObject = 2103;
inline constexpr int kCmdDocumentationAboutThisCategory = 2104;
inline constexpr int kCmdDocumentationOnlineHTMLDocumentation = 2105;
inline constexpr int kCmdDocumentationLine2 = 2106;
// The jump from 2106 to 2109 leaves room for the two topic submenus declared above. This id comes
// right after them and opens no submenu range of its own in this header.
inline constexpr int kCmdDocumentationLaunchFileByPath = 2109;
inline constexpr int kCmdDocumentationLine3 = 2110;
inline constexpr int kCmdDocumentationLocalHTMLDocumentation = 2111;
// Between the quick-help submenu at 2112 and this item the ids 2113 to 2127 have no names here.
// They still belong to the Documentation range and must not be given to another menu.
inline constexpr int kCmdDocumentationCrossLinkedCollectedATOs = 2128;

inline constexpr int kCmdTopicsAdditionOnCubicCurves = 1901;
inline constexpr int kCmdTopicsMechanicallyGeneratedCurves = 1902;
inline constexpr int kCmdTopicsFromAngularVelocityToRotationalMotion = 1903;
inline constexpr int kCmdTopicsHowAnaglyphsWork = 1904;
inline constexpr int kCmdTopicsIntroductionToWaveEquations = 1905;

inline constexpr int kCmdQuickHelpOnceOverLightly = 2001;
inline constexpr int kCmdQuickHelpGettingStarted1 = 2002;
inline constexpr int kCmdQuickHelpLinkToTutorialMovies = 2003;
inline constexpr int kCmdQuickHelpGettingStarted2 = 2004;
inline constexpr int kCmdQuickHelpHints = 2005;
inline constexpr int kCmdQuickHelpMouseAndKeyboardControls = 2006;
inline constexpr int kCmdQuickHelpTheFilesMenu = 2007;
inline constexpr int kCmdQuickHelpTheSettingsMenu = 2008;
inline constexpr int kCmdQuickHelpTheActionMenu = 2009;
inline constexpr int kCmdQuickHelpStereoVision = 2010;
inline constexpr int kCmdQuickHelpFurtherHelp = 2011;
inline constexpr int kCmdQuickHelpAcknowledgements = 2012;
// The named quick-help items end here at 2013, one below both upper bounds of the group. Taking
// this constant as the end of a range would cut off 2014.
inline constexpr int kCmdQuickHelpCopyright = 2013;

inline constexpr int kCmdActionCreate = 7001;
// The value skips 7002, which is declared in the later Action list. The ids with names then jump
// from this separator to 7101.
inline constexpr int kCmdActionLine1 = 7003;

// This item is kCmdSettingsFirst under another name. The settings after it run up to 1718, and the
// one number absent from this list, 1709, is the light-source submenu.
inline constexpr int kCmdSettingsSetParameters = 1701;
inline constexpr int kCmdSettingsSetMorphing = 1702;
inline constexpr int kCmdSettingsLine1 = 1703;
inline constexpr int kCmdSettingsSetResolutionAndScale = 1704;
inline constexpr int kCmdSettingsSetTUVRanges = 1705;
inline constexpr int kCmdSettingsSetObjectTranslation = 1706;
inline constexpr int kCmdSettingsSetNumberOfFrames = 1707;
inline constexpr int kCmdSettingsSetRaytraceParameters = 1708;
inline constexpr int kCmdSettingsSetRotationAxis = 1710;
// The same id is declared again further down as kCmdSettingsSetViewPointAndUpDirection, with a
// capital P and its own literal 1711. Renumbering needs both declarations changed, or the two
// spellings would mean different commands.
inline constexpr int kCmdSettingsSetViewpointAndUpDirection = 1711;
inline constexpr int kCmdSettingsSetFocalLength = 1712;
inline constexpr int kCmdSettingsSetEyeSeparationAndDotSize = 1713;
inline constexpr int kCmdSettingsSetClipping = 1714;
inline constexpr int kCmdSettingsSetTimings = 1715;
inline constexpr int kCmdSettingsLine2 = 1716;
inline constexpr int kCmdSettingsODESettings = 1717;
// Equal to kCmdSettingsLast, so a further settings item would need 1719 and a raised bound. The
// separator at 1716 sets this item and the ODE settings apart from the general ones.
inline constexpr int kCmdSettingsWardSolitonSettings = 1718;

inline constexpr int kCmdLightSourceDefault1 = 1601;
inline constexpr int kCmdLightSourceDefault2 = 1602;
inline constexpr int kCmdLightSourceDistinctlyColoredSidesDefault = 1603;
inline constexpr int kCmdLightSourceDefaultGray = 1604;
inline constexpr int kCmdLightSourceViewpointOnly = 1605;
inline constexpr int kCmdLightSourceAmbientOnly = 1606;
// The user's option has two ids: this one and 1608, which stands for saving the current options.
// They are neighbours, so an off-by-one error here would overwrite settings instead of choosing
// them.
inline constexpr int kCmdLightSourceUserOption = 1607;
inline constexpr int kCmdLightSourceSaveCurrentOptionsAsUserOptions = 1608;
inline constexpr int kCmdLightSourceLine1 = 1609;
inline constexpr int kCmdLightSourceHighSpecularity = 1610;
inline constexpr int kCmdLightSourceMediumSpecularity = 1611;
// The specularity items run from high to low as the id rises, 1610 to 1612. Code that derives a
// strength from the distance to 1610 has to reckon with that falling order.
inline constexpr int kCmdLightSourceLowSpecularity = 1612;
inline constexpr int kCmdLightSourceLine2 = 1613;
inline constexpr int kCmdLightSourceCustom = 1614;

inline constexpr int kCmdViewShowAxes = 2201;
inline constexpr int kCmdViewLine1 = 2202;
inline constexpr int kCmdViewPerspectiveProjection = 2203;
// Subtracting 2202 from the two projection ids gives 1 for perspective and 2 for orthographic, the
// same values that TheProjection uses. Exchanging the two items would break any such derivation.
inline constexpr int kCmdViewOrthographicProjection = 2204;
inline constexpr int kCmdViewLine2 = 2205;
inline constexpr int kCmdViewStandardOrientation = 2206;
inline constexpr int kCmdViewReverseOrientation = 2207;
inline constexpr int kCmdViewNoOrientation = 2208;
inline constexpr int kCmdViewLine3 = 2209;
inline constexpr int kCmdViewWireframeDisplay = 2210;
// The display choice is shared by categories that keep it in different places: UsersChoicesRecord
// has a PolyhedronDisplayStyle for the polyhedra and an ImplicitSurfaceDisplayStyle for the
// implicit surfaces. A handler has to know the category before it records the choice.
inline constexpr int kCmdViewPatchDisplay = 2211;
inline constexpr int kCmdViewPointCloudDisplay = 2212;
inline constexpr int kCmdViewLine4 = 2213;
inline constexpr int kCmdViewWhiteBackground = 2214;
inline constexpr int kCmdViewBlackBackground = 2215;
// The three background ids are consecutive but the stored values are not. TheBackground is 0 for
// white, 1 for black and 3 for custom, while 2216 minus 2214 is 2, so custom has to be mapped
// explicitly.
inline constexpr int kCmdViewCustomBackground = 2216;
inline constexpr int kCmdViewLine5 = 2217;
// The choice between this item and the next one is remembered as one flag, ColorView, which is
// false for black and white. An Action item, 7196, has a similar name but a different id.
inline constexpr int kCmdViewBlackAndWhite = 2218;
inline constexpr int kCmdViewColor = 2219;
inline constexpr int kCmdViewDistinguishSidesByColor = 2220;
inline constexpr int kCmdViewLine6 = 2221;
// The five vision modes occupy 2222 to 2226 between two separators, so one comparison recognises
// them. In the user's record the anaglyph modes are two flags, which this item and the
// side-by-side modes clear.
inline constexpr int kCmdViewMonocularVision = 2222;
inline constexpr int kCmdViewAnaglyphStereoVision = 2223;
// This mode has a flag of its own, AnaglyphIntoRoom, besides the one for ordinary anaglyph
// viewing. Treating 2223 and 2224 as the same command would lose that distinction.
inline constexpr int kCmdViewAnaglyphObjectIntoRoom = 2224;
inline constexpr int kCmdViewCrossEyedStereoVision = 2225;
inline constexpr int kCmdViewParallelViewStereoVision = 2226;
inline constexpr int kCmdViewLine7 = 2227;
inline constexpr int kCmdViewUsePhongShading = 2228;
inline constexpr int kCmdViewUseFlatShading = 2229;
inline constexpr int kCmdViewShowTicksOnAxes = 2230;
// The highest view id and so equal to kCmdViewLast. Nothing separates it from the shading and tick
// items, which form one run from 2228 to 2231.
inline constexpr int kCmdViewShowSurfaceNormals = 2231;

inline constexpr int kCmdAnimatePlayback = 1801;
inline constexpr int kCmdAnimateLine1 = 1802;
inline constexpr int kCmdAnimateMorph = 1803;
inline constexpr int kCmdAnimateCyclicMorph = 1804;

// ---------------------------------------------------------------------------
// Items by name, as the menus, their handlers and the menu update refer to them.
// Object items need no name of their own here: their ids are the object ids
// of MyConstants.h (Ellipse = 2502 is the Plane Curves item "Ellipse").
// ---------------------------------------------------------------------------
// Surface submenus
inline constexpr int kCmdMinimalLine1 = 908;
// Together with 908 this separator divides the minimal surfaces into three runs: 901 to 907, 909
// to 934 and 936 to 940. Each run can be scanned without meeting a separator.
inline constexpr int kCmdMinimalLine2 = 935;
inline constexpr int kCmdImplicitImportedPointCloud = 1127;
inline constexpr int kCmdAnandWardFromMaple = 1301;
inline constexpr int kCmdAnandWardFrom2x2Monad = 1302;
// For the three monad items the id minus 1300 is the matrix size in the name: 1302 gives 2, this
// one gives 3 and 1304 gives 4. The neighbours 1301 and 1305 do not fit the rule, so they must be
// excluded first.
inline constexpr int kCmdAnandWardFrom3x3Monad = 1303;
inline constexpr int kCmdAnandWardFrom4x4Monad = 1304;
inline constexpr int kCmdAnandWardSetMonad = 1305;
// Settings
inline constexpr int kCmdSettingsSetViewPointAndUpDirection = 1711;
// Animate
inline constexpr int kCmdAnimatePlayDemoAsMovie = 1813;
// This id stands far from the other named Animate items, at 1839. The names cover the items that
// code refers to individually, so a gap between two of them does not mean that the ids in between
// are free.
inline constexpr int kCmdAnimateSpin = 1839;
// Lattice models
inline constexpr int kCmdLatticeModelsFermi_Pasta_Ulam = 4201;
inline constexpr int kCmdLatticeModelsToda = 4202;
inline constexpr int kCmdLatticeModelsDiscreteSine_Gordon = 4203;
inline constexpr int kCmdLatticeModelsTacomaNarrowsBridge = 4204;
inline constexpr int kCmdLatticeModelsDiscreteKlein_Gordon = 4205;
// The name carries no number because this menu has a single separator. It keeps the five models
// 4201 to 4205 apart from the user's model at 4207.
inline constexpr int kCmdLatticeModelsLine = 4206;
inline constexpr int kCmdLatticeModelsUserLatticeModel = 4207;
// Fractals
inline constexpr int kCmdFractalsKochSnowflake = 4801;
inline constexpr int kCmdFractalsHilbertSquareFillCurve = 4802;
inline constexpr int kCmdFractalsSierpinskiCurve = 4803;
inline constexpr int kCmdFractalsHilbertCubeFillCurve = 4804;
inline constexpr int kCmdFractalsDragonCurve = 4805;
// Follows 4805 with a step of two, since 4806 is the Julia set declared above. With that id
// included the fractals fill 4801 to 4812 completely.
inline constexpr int kCmdFractalsMandelbrotSet = 4807;
inline constexpr int kCmdFractalsHenonMap = 4808;
inline constexpr int kCmdFractalsFeigenbaumTree = 4809;
inline constexpr int kCmdFractalsUserDefinedFeigenbaumIteration = 4810;
inline constexpr int kCmdFractalsUserDefinedXYIteration = 4811;
inline constexpr int kCmdFractalsWellingIteration = 4812;
// Action
inline constexpr int kCmdActionTavikTest = 7002;
inline constexpr int kCmdActionErase = 7101;
inline constexpr int kCmdActionShowOriginalSurface = 7102;
inline constexpr int kCmdActionShowConjugateSurface = 7103;
inline constexpr int kCmdActionSetAssociateFamilyParameter = 7104;
inline constexpr int kCmdActionShowAssociatedGrids = 7105;
inline constexpr int kCmdActionReturnToPreviousRendering = 7106;
inline constexpr int kCmdActionAnaglyphPointCloudRendering = 7107;
inline constexpr int kCmdActionDrawWithContours = 7108;
inline constexpr int kCmdActionSkipDrawingContours = 7109;
inline constexpr int kCmdActionDontShowReflections = 7110;
inline constexpr int kCmdActionShowReflections = 7111;
inline constexpr int kCmdActionSwitchToSecondAssembly = 7112;
inline constexpr int kCmdActionSwitchToFirstAssembly = 7113;
inline constexpr int kCmdActionPolarConformalGrid = 7114;
// The three grid items run 7114 to 7116 in the order polar conformal, polar, Cartesian. The
// pre-image ranges of these grids are separate globals (UMinCon, UMinPol, UMinCar and their
// partners), so changing the grid also means changing which range applies.
inline constexpr int kCmdActionPolarGrid = 7115;
inline constexpr int kCmdActionCartesianGrid = 7116;
// The value 7117 is skipped. Further holes follow at 7135, 7139, 7141 and 7149, so positions in
// this list cannot be used to work out an Action id.
inline constexpr int kCmdActionUpDownSymmetrize = 7118;
inline constexpr int kCmdActionRightLeftSymmetrize = 7119;
inline constexpr int kCmdActionCyclicRotationSymmetrize = 7120;
inline constexpr int kCmdActionSwitchToIntersectionView = 7121;
inline constexpr int kCmdActionSwitchToDandelinView = 7122;
inline constexpr int kCmdActionShowSurfaceInverted = 7123;
inline constexpr int kCmdActionViewPolarCap = 7124;
inline constexpr int kCmdActionViewOneEnd = 7125;
inline constexpr int kCmdActionReturnToEquatorBand = 7126;
inline constexpr int kCmdActionShowBeltWith3Frames = 7127;
inline constexpr int kCmdActionShowBeltWith2Frames = 7128;
inline constexpr int kCmdActionRemoveFramesFromBelt = 7129;
inline constexpr int kCmdActionCartesianMorphing = 7130;
inline constexpr int kCmdActionPolarMorphing = 7131;
inline constexpr int kCmdActionColorCodeGridlines = 7132;
inline constexpr int kCmdActionOnlyShowPreimage = 7133;
inline constexpr int kCmdActionShowHideNormalModeDisplay = 7134;
inline constexpr int kCmdActionSuggestedInitialValues = 7136;
inline constexpr int kCmdActionProjectODEOrbits = 7137;
inline constexpr int kCmdActionShowHideDirectionFields = 7138;
// One id serves for both showing and hiding, so the handler must consult the present state to know
// what a choice means. Other items, such as 7108 and 7109 for contours, use a pair of ids and
// state the direction themselves.
inline constexpr int kCmdActionShowHideODEControls = 7140;
inline constexpr int kCmdActionUseMidpointTaylor = 7142;
inline constexpr int kCmdActionUseRungeKutta = 7143;
inline constexpr int kCmdActionUseRungeKutta2D = 7144;
inline constexpr int kCmdActionUseEulerMethod = 7145;
inline constexpr int kCmdActionUseMidpointTangent = 7146;
inline constexpr int kCmdActionUseTaylor2ndOrder = 7147;
// The integration methods fill 7142 to 7148. This name differs from kCmdActionUseMidpointTaylor by
// one digit but is a different command, six ids later, and mixing them up would compile without
// complaint.
inline constexpr int kCmdActionUseMidpointTaylor2 = 7148;
inline constexpr int kCmdActionTurnDemoModeOn = 7150;
inline constexpr int kCmdActionDisplayWaveFormOnly = 7151;
inline constexpr int kCmdActionDisplayFourierTransformOnly = 7152;
// The three display choices are 7151 to 7153, so one comparison covers them. The pair after them,
// 7154 and 7155, concerns modulus and phase and is a separate choice.
inline constexpr int kCmdActionDisplayBoth = 7153;
inline constexpr int kCmdActionShowModulusAndPhase = 7154;
inline constexpr int kCmdActionShowModulusOnly = 7155;
inline constexpr int kCmdActionShowSolution = 7156;
inline constexpr int kCmdActionShowSolutionDerivative = 7157;
inline constexpr int kCmdActionParametrizeByArclength = 7158;
inline constexpr int kCmdActionDoGearWheelDemo = 7159;
inline constexpr int kCmdActionOsculatingCirclesToImplicitCurve = 7160;
inline constexpr int kCmdActionOsculatingCirclesAtMousePoint = 7161;
inline constexpr int kCmdActionShowParallelCurves = 7162;
inline constexpr int kCmdActionShowGeneralizedCycloids = 7163;
inline constexpr int kCmdActionShowOsculatingCircles = 7164;
inline constexpr int kCmdActionShowOsculatingCirclesWithNormals = 7165;
inline constexpr int kCmdActionAddCausticsFromRotatedNormals = 7166;
inline constexpr int kCmdActionShowTangentsAndNormals = 7167;
inline constexpr int kCmdActionShowInvolutes = 7168;
inline constexpr int kCmdActionShowInvolutesWithOsculatingCircles = 7169;
inline constexpr int kCmdActionArchimedesAngleTrisection = 7170;
inline constexpr int kCmdActionSwitchBetweenStrophoid = 7171;
inline constexpr int kCmdActionSwitchToConcurrentCreateDemo = 7172;
inline constexpr int kCmdActionSwitchToColinearCreateDemo = 7173;
inline constexpr int kCmdActionShowAdditionDemo = 7174;
inline constexpr int kCmdActionShowNormalsThroughMousePoint = 7175;
inline constexpr int kCmdActionShowDerivationOfInverseSquareLaw = 7176;
inline constexpr int kCmdActionCValue = 7177;
inline constexpr int kCmdActionCreateViaOrderedBackwardsIteration = 7178;
inline constexpr int kCmdActionCreateViaApproximationByCurve = 7179;
inline constexpr int kCmdActionNavigateMandelbrotSet = 7180;
inline constexpr int kCmdActionShowCInMandelbrotSetWithJuliaSet = 7181;
inline constexpr int kCmdActionSelectCFromMandelbrotSet = 7182;
inline constexpr int kCmdActionChooseMorphingLineWithMouse = 7183;
inline constexpr int kCmdActionIterateZeroForward = 7184;
inline constexpr int kCmdActionIterateMousePointForward = 7185;
inline constexpr int kCmdActionIterateMousePointBackward = 7186;
inline constexpr int kCmdActionShowFixedAndPeriodPoints = 7187;
inline constexpr int kCmdActionShowMorePeriodicPoints = 7188;
inline constexpr int kCmdActionClearBreadCrumbTrails = 7189;
inline constexpr int kCmdActionRecenterScreenAtCCIDD = 7190;
inline constexpr int kCmdActionRecenterScreenAtMousePoint = 7191;
inline constexpr int kCmdActionZoomIn = 7192;
inline constexpr int kCmdActionZoomOut = 7193;
inline constexpr int kCmdActionMultiZoom = 7194;
inline constexpr int kCmdActionInitialZoomLevel = 7195;
inline constexpr int kCmdActionSwitchToBlackAndWhite = 7196;
// A different command from kCmdViewColor (2219) in the View menu. A handler for one does not
// receive the other, even where both are about colour.
inline constexpr int kCmdActionSwitchToColor = 7197;
inline constexpr int kCmdActionReturnToJuliaSet = 7198;
inline constexpr int kCmdActionSelectParameterForJuliaSet = 7199;
inline constexpr int kCmdActionChooseEscherVersion = 7200;
inline constexpr int kCmdActionReturnToSnowflake = 7201;
inline constexpr int kCmdActionEmphasizeLimitPoints = 7202;
inline constexpr int kCmdActionReturnToHilbertSquareFill = 7203;
inline constexpr int kCmdActionContinueCurveIteration = 7204;
inline constexpr int kCmdActionSwitchInitialCurve = 7205;
inline constexpr int kCmdActionReturnToHilbertCubeFill = 7206;
inline constexpr int kCmdActionContinueMousePointForward = 7207;
inline constexpr int kCmdActionChooseIterationSegmentByMouse = 7208;
inline constexpr int kCmdActionDo500Iterations = 7209;
inline constexpr int kCmdActionContinueCurveIterationCumulative = 7210;
inline constexpr int kCmdActionContinueCurveIterationIndividual = 7211;
inline constexpr int kCmdActionPointCloudIteration = 7212;
inline constexpr int kCmdActionUseHitCountColoration = 7213;
inline constexpr int kCmdActionNext20Iterations = 7214;
inline constexpr int kCmdActionAfter100IterationsNext20 = 7215;
inline constexpr int kCmdActionIterateForwardUseMousePoint = 7216;
inline constexpr int kCmdActionIterateForwardUsePrevious = 7217;
inline constexpr int kCmdActionIterationInvariantDensityUseMouse = 7218;
inline constexpr int kCmdActionIterationInvariantDensityPrevious = 7219;
inline constexpr int kCmdActionDensityFunctionUseMouse = 7220;
inline constexpr int kCmdActionDensityFunctionUsePrevious = 7221;
inline constexpr int kCmdActionShowWithPreviousIteration = 7222;
inline constexpr int kCmdActionTilePlaneWithDragonPairs = 7223;
inline constexpr int kCmdActionTilePlaneWithDragonQuartetts = 7224;
inline constexpr int kCmdActionContinueSegmentIteration = 7225;
inline constexpr int kCmdActionScaleHalfScale = 7226;
inline constexpr int kCmdActionNextFractal = 7227;
inline constexpr int kCmdActionRandomFractal = 7228;
inline constexpr int kCmdActionApplyConformalMapZ2 = 7229;
inline constexpr int kCmdActionShowFirstFamilyOfStraightLines = 7230;
inline constexpr int kCmdActionReturnToDefaultParameterLines = 7231;
inline constexpr int kCmdActionShowOtherFamilyOfStraightLines = 7232;
inline constexpr int kCmdActionShowParallelSurfaces = 7233;
inline constexpr int kCmdActionSwitchToCartesianCoordinates = 7234;
inline constexpr int kCmdActionSwitchToPolarCoordinates = 7235;
inline constexpr int kCmdActionShowFocalRays = 7236;
inline constexpr int kCmdActionRemoveFocalRays = 7237;
inline constexpr int kCmdActionWalkTheSurface = 7238;
inline constexpr int kCmdActionAddPrincipalCurvatureFields = 7239;
inline constexpr int kCmdActionApplyConformalMapExp = 7240;
inline constexpr int kCmdActionForFractal = 7241;
inline constexpr int kCmdActionOtherClosedCurves = 7242;
inline constexpr int kCmdActionVisualizationChoices = 7243;
inline constexpr int kCmdActionShowAsThickCurve = 7244;
inline constexpr int kCmdActionShowAsThinCurve = 7245;
inline constexpr int kCmdActionShowNextBraid = 7246;
inline constexpr int kCmdActionShowPreviousBraid = 7247;
inline constexpr int kCmdActionChooseFromKnots1_45 = 7248;
// The 90 knots are divided at 45, so this item starts at knot 46. An index counted from zero in
// this half needs 46 added to give the knot number: the first is 46 and the forty-fifth is 90.
inline constexpr int kCmdActionChooseFromKnots46_90 = 7249;
inline constexpr int kCmdActionSwitchToCylinderBraids = 7250;
inline constexpr int kCmdActionSwitchToPlanarBraids = 7251;
inline constexpr int kCmdActionFrenetFrame = 7252;
inline constexpr int kCmdActionParallelFrame = 7253;
inline constexpr int kCmdActionEmphasizeIntersectionPiece = 7254;
inline constexpr int kCmdActionDrawWithIntersectingSurfacesDotted = 7255;
inline constexpr int kCmdActionShowAsCurve = 7256;
inline constexpr int kCmdActionShowAsTube = 7257;
inline constexpr int kCmdActionOmitUGridlines = 7258;
inline constexpr int kCmdActionShowAsPairOfStrips = 7259;
inline constexpr int kCmdActionShowTangentDevelopable = 7260;
inline constexpr int kCmdActionShowHideDottedTorus = 7262;
inline constexpr int kCmdActionShowHideDottedSurface = 7263;
inline constexpr int kCmdActionRemoveSatelliteKnot = 7265;
inline constexpr int kCmdActionAddSatelliteKnot = 7266;
inline constexpr int kCmdActionRemoveSymmetryElements = 7267;
inline constexpr int kCmdActionAddSymmetryElements = 7268;
inline constexpr int kCmdActionAnimationsCanBeSavedWhenRunAsMovie = 7269;
inline constexpr int kCmdActionClickToRunNextAnimationAsMovie = 7270;
inline constexpr int kCmdActionShowRepereMobileAndODE = 7271;
inline constexpr int kCmdActionShowParallelFrameAndCurvatureVector = 7272;
inline constexpr int kCmdActionShowRepereMobile = 7273;
inline constexpr int kCmdActionShowProjectionOnOsculatingPlane = 7274;
inline constexpr int kCmdActionShowProjectionOnNormalPlane = 7275;
inline constexpr int kCmdActionShowProjectionOnRectifyingPlane = 7276;
inline constexpr int kCmdActionShowAllThreeProjections = 7277;
inline constexpr int kCmdActionShowRollingCircle = 7278;
inline constexpr int kCmdActionShowOsculatingCirclesEvolute = 7279;
inline constexpr int kCmdActionShowSphericalNormals = 7280;
inline constexpr int kCmdActionShowSphericalEllipseDemo = 7281;
inline constexpr int kCmdActionUseCurveAsHodograph = 7282;
inline constexpr int kCmdActionUseCurveAsAngularVelocityOmega = 7283;
inline constexpr int kCmdActionDoPoinsotConstructionFromPolhode = 7284;
inline constexpr int kCmdActionUseCurveAsFrameComponentsOfOmega = 7285;
inline constexpr int kCmdActionShowFrenetIntegration = 7286;
// The spacing choices themselves are 3401 to 3408. A choice made there arrives with one of those
// ids and not with 7287, so the two need separate cases.
inline constexpr int kCmdActionGridSpacing = 7287;
inline constexpr int kCmdActionShowCoordinateSlices = 7288;
inline constexpr int kCmdActionSlowMotionDrawing = 7289;
inline constexpr int kCmdActionMovePrincipalCurvatureCircles = 7290;
inline constexpr int kCmdActionMoveNormalCurvatureCrossCap = 7291;
inline constexpr int kCmdActionMoveGeodesicSprayWithMouse = 7292;
inline constexpr int kCmdActionShowConstantDensitySurfaceByRaytracing = 7293;
inline constexpr int kCmdActionUseRaytraceRendering = 7294;
inline constexpr int kCmdActionShowConstantDensitySurfaceAsPointCloud = 7295;
// Ids 7293 to 7296 alternate between ray tracing and point cloud. The first two names speak of a
// constant density surface and the last two of rendering in general, so the neighbours 7293 and
// 7294 are different commands for the same kind of display.
inline constexpr int kCmdActionUsePointCloudRendering = 7296;
inline constexpr int kCmdActionMovePrincipalCurvatureGrid = 7297;
inline constexpr int kCmdActionClearSurfaceDecoration = 7298;
inline constexpr int kCmdActionChooseInitialDataForGeodesics = 7299;
inline constexpr int kCmdActionMoveGeodesicPolarGrid = 7300;
inline constexpr int kCmdActionRotateGeodesicParallelGrid = 7301;
inline constexpr int kCmdActionShowVoxelRaytrace = 7302;
inline constexpr int kCmdActionFlowToMinimumSet = 7303;
inline constexpr int kCmdActionShowHide27Lines = 7304;
inline constexpr int kCmdActionShowImageOnComplexPlane = 7306;
inline constexpr int kCmdActionShowImageOnRiemannSphere = 7307;
inline constexpr int kCmdActionChooseLineByMouse = 7308;
inline constexpr int kCmdActionChooseIntervalByMouse = 7309;
inline constexpr int kCmdActionChooseCircleByMouse = 7310;
inline constexpr int kCmdActionShowDerivativeAtMousePoint = 7311;
inline constexpr int kCmdActionDrawHiddenEdgesDotted = 7312;
// The coloration submenu has its own user items at 3517 and 3518. This id is distinct from both,
// so a handler that should react to each of them has to list three numbers.
inline constexpr int kCmdActionUserColoration = 7313;
inline constexpr int kCmdActionDrawThickWireframe = 7314;
inline constexpr int kCmdActionDrawThinWireframe = 7315;
inline constexpr int kCmdActionShowAsStoneBalls = 7316;
inline constexpr int kCmdActionCreateRegular = 7317;
inline constexpr int kCmdActionCreateStandardTruncation = 7318;
// The four creation items from regular to edge truncation are 7317 to 7320. Other creation items,
// subdivided at 7324 and stellated at 7326, lie outside this run and are missed by a range test on
// it.
inline constexpr int kCmdActionCreateMidpointTruncation = 7319;
inline constexpr int kCmdActionCreateArchimedeanEdgeTruncation = 7320;
inline constexpr int kCmdActionSnubRegularPolyhedron = 7321;
inline constexpr int kCmdActionUseModifiedTruncation = 7322;
inline constexpr int kCmdActionSnubViaIsocelesTriangles = 7323;
inline constexpr int kCmdActionCreateSubdivided = 7324;
inline constexpr int kCmdActionTriangulateFurther = 7325;
inline constexpr int kCmdActionCreateStellated = 7326;
inline constexpr int kCmdActionShowCentralProjectionToSphere = 7327;
inline constexpr int kCmdActionReturnToImageOfPolyhedron = 7328;
inline constexpr int kCmdActionShowRelationToCube = 7329;
inline constexpr int kCmdActionShowRelationToOctahedron = 7330;
inline constexpr int kCmdActionSnubOrTruncatePolyhedronInPolyhedron = 7331;
inline constexpr int kCmdActionShowAllPolyhedraInsideTheirDuals = 7332;
inline constexpr int kCmdActionShowAllDualsInsideTheirPolyhedra = 7333;
inline constexpr int kCmdActionShowAnaglyphDemo = 7334;
inline constexpr int kCmdActionRemoveIntersectingPlane = 7335;
inline constexpr int kCmdActionShowIntersectionWithPlane = 7336;
inline constexpr int kCmdActionRemoveBorromeanLink = 7337;
inline constexpr int kCmdActionAddBorromeanLink = 7338;
inline constexpr int kCmdActionContinue = 7339;
inline constexpr int kCmdActionSetLatticeParameters = 7340;
inline constexpr int kCmdActionModelsAndMorphs = 7341;
inline constexpr int kCmdActionSlowOrbitDrawing = 7342;
inline constexpr int kCmdActionICByMouseDrag = 7343;
inline constexpr int kCmdActionShowOrbitsAsDottedCurves = 7344;
inline constexpr int kCmdActionShowOrbitsAsSolidCurves = 7345;
inline constexpr int kCmdActionUseRandomizedTimeSteps = 7346;
inline constexpr int kCmdActionUseFixedTimeSteps = 7347;
inline constexpr int kCmdActionMarkForcingPeriodOnOrbits = 7348;
inline constexpr int kCmdActionShowPoincareMap = 7349;
inline constexpr int kCmdActionToggleOrbitsPoincareNoErase = 7350;
inline constexpr int kCmdActionDisplayAsGraph = 7351;
inline constexpr int kCmdActionEvolveProfile = 7352;
inline constexpr int kCmdActionDisplayTimeSlices = 7353;
// Leads to the block 3501 to 3520, which is routed by its own range. The grid-spacing entry at
// 7287 is arranged in the same way.
inline constexpr int kCmdActionSurfaceColoration = 7354;
inline constexpr int kCmdActionClosedTorsionCurves = 7355;
inline constexpr int kCmdActionAddLastGeodesic = 7356;
inline constexpr int kCmdActionSearchForClosedGeodesics = 7357;
inline constexpr int kCmdActionProjectToX_Y_Axes = 7358;
inline constexpr int kCmdActionShowPlanarCurveAsGraph = 7359;
inline constexpr int kCmdActionPickAPeriodicPointByMouse = 7360;
inline constexpr int kCmdActionSearchOrbitsOfPeriod_II = 7361;
inline constexpr int kCmdActionExplainStereographicProjection = 7363;
inline constexpr int kCmdActionEraseAboveExtras = 7364;
inline constexpr int kCmdActionEmphasizeMobiusBand = 7365;
inline constexpr int kCmdActionEmphasizeBoundary = 7366;
inline constexpr int kCmdActionDoNotEmphasizeBoundary = 7367;
inline constexpr int kCmdActionShowInverseFunction = 7368;
inline constexpr int kCmdActionShowSurfaceAdaptedRepereMobile = 7369;
inline constexpr int kCmdActionSurfaceAdaptedFrame = 7370;
inline constexpr int kCmdActionSwitchToNormalRotationSymmetry = 7371;
inline constexpr int kCmdActionSwitchToReflectionSymmetry = 7372;
inline constexpr int kCmdActionSwitchAroundTorusEllipsoidCylinder = 7373;
inline constexpr int kCmdActionSetParametersForBorromeanEllipses = 7375;
inline constexpr int kCmdActionSetParametersForOrthoCircles = 7376;
inline constexpr int kCmdActionReflectTubeInImagePlaneYdirection = 7377;
inline constexpr int kCmdActionShowSphericalLemniscateConstruction = 7378;
inline constexpr int kCmdActionReturnToPolarCap = 7379;
inline constexpr int kCmdActionViewEquatorBand = 7380;
inline constexpr int kCmdActionView3MeridianBands = 7381;
inline constexpr int kCmdActionSwitchAroundPeriods = 7382;
inline constexpr int kCmdActionCliffordKnotstrips = 7383;
inline constexpr int kCmdActionViewMeridianBand = 7384;
inline constexpr int kCmdActionSwitchToSphericalPolar = 7385;
inline constexpr int kCmdActionSwitchToStereographic = 7386;
inline constexpr int kCmdActionSwitchToLoxodromic = 7387;
inline constexpr int kCmdActionSwitchToEllipticCoord = 7388;
inline constexpr int kCmdActionShowArchimedesProjection = 7389;
inline constexpr int kCmdActionShowStereographicProjection = 7390;
inline constexpr int kCmdActionAddSphericalEllipseConstruction = 7391;
inline constexpr int kCmdActionAddSphericalLemniscate = 7392;
inline constexpr int kCmdActionAddSphericalCycloid = 7393;
inline constexpr int kCmdActionAddLoxodrome = 7394;
inline constexpr int kCmdActionAddHyperbolicGeometry = 7395;
inline constexpr int kCmdActionSkipHyperbolicGeometry = 7396;
inline constexpr int kCmdActionDrawWithFundamentalCell = 7397;
inline constexpr int kCmdActionSkipDrawingFundamentalCell = 7398;
inline constexpr int kCmdActionSwitchToNextBrannicExample = 7399;
// The last Action id, equal to kCmdActionLast. The range has no spare number at its end, so a
// command added at 7401 reaches the Action range only after that bound is raised.
inline constexpr int kCmdActionShowEllipticFunctionValues = 7400;

// ---------------------------------------------------------------------------
// Items of the object menus and of their Action submenus that are no object
// of MyConstants.h: separators, headings, user items and option items.
// ---------------------------------------------------------------------------
// Surfaces
inline constexpr int kCmdSurfacesLine1 = 1513;
inline constexpr int kCmdSurfacesLine2 = 1520;
inline constexpr int kCmdSurfacesLine3 = 1526;
// The separators 1526 and 1537 enclose the ten submenus 1527 to 1536. After this one the ids 1538
// to 1547 complete the menu range.
inline constexpr int kCmdSurfacesLine4 = 1537;
// Surface of Revolution
inline constexpr int kCmdRevolutionKMinus1Pseudosphere = 502;
inline constexpr int kCmdRevolutionH0Catenoid = 505;
inline constexpr int kCmdRevolutionUserDefined = 507;
// The two user-defined surfaces of revolution, 507 and 508, are the last ids of the group and
// inside its range. The general user surface, 1548, is by contrast outside the range of its menu.
inline constexpr int kCmdRevolutionUserDefined2 = 508;
// Spherical (K = 1)
inline constexpr int kCmdSphericalK1SurfaceOfRevolution = 701;
// Pseudospherical (K = -1)
inline constexpr int kCmdPseudoSphericalExplicitlyParametrized = 801;
inline constexpr int kCmdPseudoSphericalHyperbolicSurfaceOfRevolution = 805;
inline constexpr int kCmdPseudoSphericalConicSurfaceOfRevolution = 806;
inline constexpr int kCmdPseudoSphericalLine1 = 807;
// The separator at 807 splits the group in two. This item opens the second part, which runs to
// 816, while the explicitly parametrized part covers 801 to 806.
inline constexpr int kCmdPseudoSphericalConstructedFromSineGordon = 808;
inline constexpr int kCmdPseudoSphericalDoubleBreather = 816;
// CMC
inline constexpr int kCmdCMCUnduloid = 1001;
// Grid spacing (Action submenu)
inline constexpr int kCmdGridSpacingShowAllGridlines = 3401;
inline constexpr int kCmdGridSpacingShowAlternateGridlines = 3402;
inline constexpr int kCmdGridSpacingShowEveryThirdGridline = 3403;
// The spacing cannot be computed from the id. Subtracting 3400 happens to give the right step for
// 3401 to 3403 (every, second, third), but this item would give 4 instead of 6 and the next one 5
// instead of 12.
inline constexpr int kCmdGridSpacingShowEverySixthGridline = 3404;
inline constexpr int kCmdGridSpacingShowEveryTwelfthGridline = 3405;
inline constexpr int kCmdGridSpacingShowNoGridlines = 3406;
inline constexpr int kCmdGridSpacingOmitUGridlines = 3407;
// Omitting the v lines has an id in this submenu alone, whereas omitting the u lines also exists
// as the Action item 7258. A change to the handling of u lines has to consider both ids.
inline constexpr int kCmdGridSpacingOmitVGridlines = 3408;
// Surface coloration (Action submenu)
inline constexpr int kCmdSurfaceColorationHueV = 3501;
// The v coloration comes first, at 3501, and u second, against the usual order. Code that assumes
// u before v when counting from the first id would exchange the two.
inline constexpr int kCmdSurfaceColorationHueU = 3502;
inline constexpr int kCmdSurfaceColorationHueU2PlusV2 = 3503;
inline constexpr int kCmdSurfaceColorationHueSqrtX2PlusY2 = 3504;
inline constexpr int kCmdSurfaceColorationHueGaussCurvature = 3505;
inline constexpr int kCmdSurfaceColorationHueMeanCurvature = 3506;
inline constexpr int kCmdSurfaceColorationHueWillmoreDensity = 3507;
inline constexpr int kCmdSurfaceColorationLine1 = 3508;
inline constexpr int kCmdSurfaceColorationWhitePaint = 3509;
inline constexpr int kCmdSurfaceColorationUserPaint = 3510;
inline constexpr int kCmdSurfaceColorationLine2 = 3511;
// The View menu has a choice of the same name at 2220. The ids differ, so both must lead to the
// same state if the check marks in the two menus are to agree.
inline constexpr int kCmdSurfaceColorationDistinguishSidesByColor = 3512;
inline constexpr int kCmdSurfaceColorationSetSurfaceFrontColor = 3513;
inline constexpr int kCmdSurfaceColorationSetSurfaceBackColor = 3514;
inline constexpr int kCmdSurfaceColorationDefaultFrontAndBackColors = 3515;
inline constexpr int kCmdSurfaceColorationLine3 = 3516;
inline constexpr int kCmdSurfaceColorationUserColoration = 3517;
inline constexpr int kCmdSurfaceColorationTwoSidedUserColoration = 3518;
inline constexpr int kCmdSurfaceColorationLine4 = 3519;
// The separators 3508, 3511, 3516 and 3519 divide the submenu into five groups, and this item is
// the last one by itself. It is also the upper bound of the range.
inline constexpr int kCmdSurfaceColorationStereo = 3520;
// Plane Curves
inline constexpr int kCmdPlanarCurvesLine1 = 2507;
inline constexpr int kCmdPlanarCurvesLine2 = 2511;
inline constexpr int kCmdPlanarCurvesLine3 = 2517;
inline constexpr int kCmdPlanarCurvesLine4 = 2521;
inline constexpr int kCmdPlanarCurvesLine5 = 2530;
inline constexpr int kCmdPlanarCurvesLine6 = 2538;
// The last of seven separators. The items after it, 2544 to 2550, form the final group of the
// menu, and a walk over the curves must step over each of the seven.
inline constexpr int kCmdPlanarCurvesLine7 = 2543;
// Space Curves
inline constexpr int kCmdSpaceCurvesLine1 = 2605;
inline constexpr int kCmdSpaceCurvesLine2 = 2614;
inline constexpr int kCmdSpaceCurvesLine3 = 2617;
inline constexpr int kCmdSpaceCurvesLine4 = 2623;
// Just one id, 2624, lies between this separator and the previous one. With five separators among
// 35 ids, 30 are left for other items.
inline constexpr int kCmdSpaceCurvesLine5 = 2625;
// Precompose, Postcompose
inline constexpr int kCmdPrecomposeIdentity = 2701;
inline constexpr int kCmdPrecomposeInversion = 2702;
inline constexpr int kCmdPrecomposeOneMinusZOverOnePlusZ = 2703;
inline constexpr int kCmdPrecomposeSquareRoot = 2704;
inline constexpr int kCmdPrecomposeSquare = 2705;
inline constexpr int kCmdPrecomposeLog = 2706;
inline constexpr int kCmdPrecomposeExponential = 2707;
// The identity is an ordinary choice in both submenus, so switching a composition off is a command
// like the others. Precomposition and postcomposition are separate groups, and choosing 2801 is a
// different command from choosing 2701.
inline constexpr int kCmdPostcomposeIdentity = 2801;
inline constexpr int kCmdPostcomposeInversion = 2802;
inline constexpr int kCmdPostcomposeOneMinusZOverOnePlusZ = 2803;
inline constexpr int kCmdPostcomposeSquareRoot = 2804;
inline constexpr int kCmdPostcomposeSquare = 2805;
inline constexpr int kCmdPostcomposeLog = 2806;
inline constexpr int kCmdPostcomposeExponential = 2807;
// Conformal Maps
inline constexpr int kCmdConformalMapsLine1 = 2903;
inline constexpr int kCmdConformalMapsLine2 = 2917;
inline constexpr int kCmdConformalMapsJD = 2919;
inline constexpr int kCmdConformalMapsJE = 2920;
inline constexpr int kCmdConformalMapsJF = 2921;
inline constexpr int kCmdConformalMapsWP = 2922;
inline constexpr int kCmdConformalMapsRectangularTorus = 2923;
inline constexpr int kCmdConformalMapsRhombicTorus = 2924;
inline constexpr int kCmdConformalMapsParallelogramTorus = 2925;
// The separator takes the last id but one, leaving 2927 alone after it at the end of the menu.
inline constexpr int kCmdConformalMapsLine3 = 2926;
// Closed curves of constant curvature (Action submenu of Space Curves)
inline constexpr int kCmdClosedCurvesReflectionSymmetry = 5601;
inline constexpr int kCmdClosedCurvesCC0_5006 = 5602;
inline constexpr int kCmdClosedCurvesCC0_66906088 = 5603;
inline constexpr int kCmdClosedCurvesCC1_00844728 = 5604;
inline constexpr int kCmdClosedCurvesCC1_00DD1 = 5605;
inline constexpr int kCmdClosedCurvesCC1_2152 = 5606;
inline constexpr int kCmdClosedCurvesCC1_354743 = 5607;
inline constexpr int kCmdClosedCurvesCC1_35DD1 = 5608;
// Starts the second part of the list. The reflection-symmetry part begins at 5601 and has seven
// further ids, 5602 to 5608; this part continues to 5622.
inline constexpr int kCmdClosedCurvesNormalLineSymmetry = 5609;
inline constexpr int kCmdClosedCurves2FoldSimple = 5610;
inline constexpr int kCmdClosedCurves3FoldSimple = 5612;
inline constexpr int kCmdClosedCurves4FoldSimple = 5613;
inline constexpr int kCmdClosedCurves5FoldSimple = 5615;
inline constexpr int kCmdClosedCurves5_2Knot = 5616;
inline constexpr int kCmdClosedCurves7_2Knot = 5617;
inline constexpr int kCmdClosedCurvesLike6Helices = 5618;
inline constexpr int kCmdClosedCurves11_2Knot = 5619;
inline constexpr int kCmdClosedCurves3FoldDeformedCircle = 5620;
inline constexpr int kCmdClosedCurves7FoldDeformedCircle = 5621;
inline constexpr int kCmdClosedCurves5FoldSimpleTauPositive = 5622;
// Closed curves of constant torsion (Action submenu of Space Curves)
inline constexpr int kCmdClosedTorsionCurves3FoldSymmetry = 5701;
// The submenu has three parts that begin at 5701, 5711 and 5721. Nine entries follow the first,
// nine the second and one the third, with the number in the names rising inside each part but
// starting again in the next.
inline constexpr int kCmdClosedTorsionCurvesAA0_178 = 5702;
inline constexpr int kCmdClosedTorsionCurvesAA0_284 = 5703;
inline constexpr int kCmdClosedTorsionCurvesAA0_417 = 5704;
inline constexpr int kCmdClosedTorsionCurvesAA0_513 = 5705;
inline constexpr int kCmdClosedTorsionCurvesAA0_592 = 5706;
inline constexpr int kCmdClosedTorsionCurvesAA0_628 = 5707;
inline constexpr int kCmdClosedTorsionCurvesAA0_661 = 5708;
inline constexpr int kCmdClosedTorsionCurvesAA0_692 = 5709;
inline constexpr int kCmdClosedTorsionCurvesAA0_722 = 5710;
inline constexpr int kCmdClosedTorsionCurves4FoldSymmetry = 5711;
inline constexpr int kCmdClosedTorsionCurvesAA0_213 = 5712;
inline constexpr int kCmdClosedTorsionCurvesAA0_370 = 5713;
inline constexpr int kCmdClosedTorsionCurvesAA0_479 = 5714;
inline constexpr int kCmdClosedTorsionCurvesAA0_566 = 5715;
inline constexpr int kCmdClosedTorsionCurvesAA0_641 = 5716;
inline constexpr int kCmdClosedTorsionCurvesAA0_708 = 5717;
inline constexpr int kCmdClosedTorsionCurvesAA0_768 = 5718;
inline constexpr int kCmdClosedTorsionCurvesAA0_824 = 5719;
inline constexpr int kCmdClosedTorsionCurvesAA0_876 = 5720;
inline constexpr int kCmdClosedTorsionCurves5FoldSymmetry = 5721;
inline constexpr int kCmdClosedTorsionCurvesAA0_738 = 5722;
// Polyhedra
inline constexpr int kCmdPolyhedraLine1 = 3006;
// With 3006 this separator leaves 12 of the 14 ids for polyhedra: five before the first separator,
// six between the two and one after this one.
inline constexpr int kCmdPolyhedraLine2 = 3013;
inline constexpr int kCmdPolyhedraKeplersGreatDodecahedron = 3014;
// ODE menus, charged particle, central force
inline constexpr int kCmdODE1D_1stOrderLine1 = 4003;
inline constexpr int kCmdODE1D_2ndOrderLine1 = 3606;
// Two ids, 3206 and 3207, follow this separator. The end of an ODE menu can therefore not be taken
// as its separator plus one; kCmdODE2D_1stOrderLast has to be used.
inline constexpr int kCmdODE2D_1stOrderLine1 = 3205;
inline constexpr int kCmdODE2D_2ndOrderLine1 = 3704;
inline constexpr int kCmdODE3D_1stOrderLine1 = 3105;
inline constexpr int kCmdODE3D_2ndOrderLine1 = 3904;
inline constexpr int kCmdChargedParticleLine1 = 3805;
inline constexpr int kCmdCentralForceLine1 = 3306;
// Waves
inline constexpr int kCmdWavesLine1 = 4504;
inline constexpr int kCmdWavesLine2 = 4512;
// The id follows the NLS submenu at 4517 directly and precedes the separator at 4519. It is an
// item in the Waves range but belongs to neither group of initial value problems.
inline constexpr int kCmdWavesCircularize = 4518;
inline constexpr int kCmdWavesLine3 = 4519;
inline constexpr int kCmdWavesInviscidBurgersEquation = 4520;
inline constexpr int kCmdWavesWaveGroupAndEnvelope = 4521;
inline constexpr int kCmdWavesLine4 = 4522;
inline constexpr int kCmdWavesUserWaveForm = 4523;
// Models (Action submenu of the ODE categories)
inline constexpr int kCmdModelsHarmonicUndampedUnforced = 5801;
inline constexpr int kCmdModelsHarmonicDampedUnforced = 5802;
inline constexpr int kCmdModelsHarmonicDampedForcedNonResonant = 5803;
inline constexpr int kCmdModelsHarmonicDampedForcedResonant = 5804;
// The four Duffing models repeat the harmonic ones in the same order, four ids later: the resonant
// harmonic case is 5804 and the resonant Duffing case 5808. Inserting a case in one half without
// the other destroys this match.
inline constexpr int kCmdModelsDuffingUndampedUnforced = 5805;
inline constexpr int kCmdModelsDuffingDampedUnforced = 5806;
inline constexpr int kCmdModelsDuffingDampedForcedNonResonant = 5807;
inline constexpr int kCmdModelsDuffingDampedForcedResonant = 5808;
// The separator keeps the eight fixed cases apart from the three morphs at 5810 to 5812. A test
// for the fixed cases must end at 5808 and not at kCmdModelsLast.
inline constexpr int kCmdModelsLine1 = 5809;
inline constexpr int kCmdModelsHarmonicToDuffingMorph = 5810;
inline constexpr int kCmdModelsMorphPhaseOfPoincareSectionI = 5811;
inline constexpr int kCmdModelsMorphPhaseOfPoincareSectionII = 5812;
// Initial values (Action submenu of the charged-particle equations)
inline constexpr int kCmdInitialValuesSmallVelocityPerpToField = 4101;
// Small and large velocities alternate, so odd ids are small and even ids large. The direction
// changes every two ids: 4101 and 4102 are perpendicular, 4103 and 4104 oblique, 4105 and 4106
// tangent to the field.
inline constexpr int kCmdInitialValuesLargeVelocityPerpToField = 4102;
inline constexpr int kCmdInitialValuesSmallVelocityObliqueToField = 4103;
inline constexpr int kCmdInitialValuesLargeVelocityObliqueToField = 4104;
inline constexpr int kCmdInitialValuesSmallVelocityTangentToField = 4105;
inline constexpr int kCmdInitialValuesLargeVelocityTangentToField = 4106;
