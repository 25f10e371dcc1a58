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
inline constexpr int kCmdAppleFirst = 101;
inline constexpr int kCmdAppleAboutOrlanvis = 101;
inline constexpr int kCmdAppleLast = 102;

// Codecs: the items of File > Save Window As
inline constexpr int kCmdCodecsFirst = 201;
inline constexpr int kCmdCodecsJPEG = 201;
inline constexpr int kCmdCodecsPNG = 202;
inline constexpr int kCmdCodecsLast = 202;

// File
inline constexpr int kCmdFileMenu = 300;
inline constexpr int kCmdFileFirst = 301;
inline constexpr int kCmdFileOpenSettings = 301;
inline constexpr int kCmdFileSaveSettings = 302;
inline constexpr int kCmdFileSaveWindowAsSubMenu = 303;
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
inline constexpr int kCmdFileLine1 = 320;
inline constexpr int kCmdFileQuit = 321;
inline constexpr int kCmdFileLast = 321;
// Spellings used elsewhere for the same two items
inline constexpr int kCmdFileSaveSurfaceAsSingleOBJFile = kCmdFileSaveSurfaceAsSingleObjFile;
inline constexpr int kCmdFileSaveSurfaceAsMultipleOBJFiles = kCmdFileSaveSurfaceAsMultipleObjFiles;

// Edit
inline constexpr int kCmdEditMenu = 400;
inline constexpr int kCmdEditFirst = 401;
inline constexpr int kCmdEditLast = 409;

// Surface submenus (items of the Surfaces menu's submenus)
inline constexpr int kCmdRevolutionFirst = 501;
inline constexpr int kCmdRevolutionLast = 508;
inline constexpr int kCmdNonOrientableFirst = 601;
inline constexpr int kCmdNonOrientableLast = 608;
inline constexpr int kCmdSphericalFirst = 701;
inline constexpr int kCmdSphericalLast = 703;
inline constexpr int kCmdPseudoSphericalFirst = 801;
inline constexpr int kCmdPseudoSphericalLast = 816;
inline constexpr int kCmdMinimalFirst = 901;
inline constexpr int kCmdMinimalLast = 940;
inline constexpr int kCmdCMCFirst = 1001;
inline constexpr int kCmdCMCLast = 1001;
inline constexpr int kCmdImplicitFirst = 1101;
inline constexpr int kCmdImplicitLast = 1133;
inline constexpr int kCmdWardFirst = 1201;
inline constexpr int kCmdWardLast = 1210;
inline constexpr int kCmdAnandWardFirst = 1301;
inline constexpr int kCmdAnandWardLast = 1305;
inline constexpr int kCmdVoxelCloudsFirst = 1401;
inline constexpr int kCmdVoxelCloudsLast = 1411;

// Surfaces
inline constexpr int kCmdSurfacesMenu = 1500;
inline constexpr int kCmdSurfacesFirst = 1501;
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
inline constexpr int kCmdSurfacesLast = 1547;
inline constexpr int kCmdSurfacesUserSurfaceNoMenu = 1548;
// Spelling used elsewhere for the same submenu
inline constexpr int kCmdSurfacesAnand_WardSolitonsSubmenu = kCmdSurfacesAnand_WardSolitonsSubMenu;

// Light sources (items of Settings > Set Light Sources)
inline constexpr int kCmdLightSourceFirst = 1601;
inline constexpr int kCmdLightSourceLast = 1614;

// Settings
inline constexpr int kCmdSettingsMenu = 1700;
inline constexpr int kCmdSettingsFirst = 1701;
inline constexpr int kCmdSettingsLightSourcesSubMenu = 1709;
inline constexpr int kCmdSettingsLast = 1718;

// Animate
inline constexpr int kCmdAnimateMenu = 1800;
inline constexpr int kCmdAnimateFirst = 1801;
inline constexpr int kCmdAnimateLast = 1845;

// Documentation topics and quick help (submenus of Documentation)
inline constexpr int kCmdTopicsFirst = 1901;
inline constexpr int kCmdTopicsLast = 1905;
inline constexpr int kCmdQuickHelpFirst = 2001;
inline constexpr int kCmdQuickHelpReadMeLast = 2014;
inline constexpr int kCmdQuickHelpLast = 2014;

// Documentation
inline constexpr int kCmdDocumentationMenu = 2100;
inline constexpr int kCmdDocumentationFirst = 2101;
inline constexpr int kCmdDocumentationTopicsSubMenu = 2107;
inline constexpr int kCmdDocumentationUserTopicsSubMenu = 2108;
inline constexpr int kCmdDocumentationQuickHelpSubMenu = 2112;
inline constexpr int kCmdDocumentationLast = 2129;

// View
inline constexpr int kCmdViewMenu = 2200;
inline constexpr int kCmdViewFirst = 2201;
inline constexpr int kCmdViewLast = 2231;

// ODE categories (items of Category > ODE)
inline constexpr int kCmdODEFirst = 2301;
inline constexpr int kCmdODELast = 2308;

// Category
inline constexpr int kCmdCategoryMenu = 2400;
inline constexpr int kCmdCategoryFirst = 2401;
inline constexpr int kCmdCategoryODESubMenu = 2406;
inline constexpr int kCmdCategoryLast = 2409;

// Plane Curves
inline constexpr int kCmdPlanarCurvesMenu = 2500;
inline constexpr int kCmdPlanarCurvesFirst = 2501;
inline constexpr int kCmdPlanarCurvesLast = 2550;
inline constexpr int kCmdPlanarUserParametricNotMenu = 2551;

// Space Curves
inline constexpr int kCmdSpaceCurvesMenu = 2600;
inline constexpr int kCmdSpaceCurvesFirst = 2601;
inline constexpr int kCmdSpaceCurvesHelix = 2601;
inline constexpr int kCmdSpaceCurvesLast = 2635;
inline constexpr int kCmdSpaceCurveUserParametricNotMenu = 2636;

// Precompose, Postcompose (submenus of Conformal Maps)
inline constexpr int kCmdPrecomposeFirst = 2701;
inline constexpr int kCmdPrecomposeLast = 2707;
inline constexpr int kCmdPostcomposeFirst = 2801;
inline constexpr int kCmdPostcomposeLast = 2807;

// Conformal Maps
inline constexpr int kCmdConformalMapsMenu = 2900;
inline constexpr int kCmdConformalMapsFirst = 2901;
inline constexpr int kCmdConformalMapsPrecomposeSubMenu = 2901;
inline constexpr int kCmdConformalMapsPostcomposeSubMenu = 2902;
inline constexpr int kCmdConformalMapsLast = 2927;

// Polyhedra
inline constexpr int kCmdPolyhedraMenu = 3000;
inline constexpr int kCmdPolyhedraFirst = 3001;
inline constexpr int kCmdPolyhedraLast = 3014;

// ODE 3D 1st order, 2D 1st order, central force
inline constexpr int kCmdODE3D_1stOrderMenu = 3100;
inline constexpr int kCmdODE3D_1stOrderFirst = 3101;
inline constexpr int kCmdODE3D_1stOrderLast = 3106;
inline constexpr int kCmdODE2D_1stOrderMenu = 3200;
inline constexpr int kCmdODE2D_1stOrderFirst = 3201;
inline constexpr int kCmdODE2D_1stOrderLast = 3207;
inline constexpr int kCmdCentralForceMenu = 3300;
inline constexpr int kCmdCentralForceFirst = 3301;
inline constexpr int kCmdCentralForceLast = 3308;

// Grid spacing, surface coloration (Action submenus)
inline constexpr int kCmdGridSpacingFirst = 3401;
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
inline constexpr int kCmdChargedParticleLast = 3806;

// ODE 3D 2nd order
inline constexpr int kCmdODE3D_2ndOrderMenu = 3900;
inline constexpr int kCmdODE3D_2ndOrderFirst = 3901;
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
inline constexpr int kCmdLatticeModelsLast = 4208;

// KdV and NLS initial value problems (submenus of Waves)
inline constexpr int kCmdKdV_IVPFirst = 4301;
inline constexpr int kCmdKdV_IVPLast = 4305;
inline constexpr int kCmdNLS_IVPFirst = 4401;
inline constexpr int kCmdNLS_IVPLast = 4406;

// Waves
inline constexpr int kCmdWavesMenu = 4500;
inline constexpr int kCmdWavesFirst = 4501;
inline constexpr int kCmdWavesKdV_IVPSubMenu = 4503;
inline constexpr int kCmdWavesNLS_IVPSubMenu = 4517;
inline constexpr int kCmdWavesLast = 4523;

// Fractals
inline constexpr int kCmdFractalsMenu = 4800;
inline constexpr int kCmdFractalsFirst = 4801;
inline constexpr int kCmdFractalsLast = 4812;
inline constexpr int kCmdFractalsJuliaSetOfZ2_C = 4806;  // "Julia Set of  z^2 - c"

// c-value submenus
inline constexpr int kCmdCValueFirst = 5401;
inline constexpr int kCmdCValueAttractorsSubMenu = 5401;
inline constexpr int kCmdCValueBetweenAttractorsSubMenu = 5402;
inline constexpr int kCmdCValueSiegelDisksSubMenu = 5403;
inline constexpr int kCmdCValueOneSCOpenComponentSubMenu = 5404;
inline constexpr int kCmdCValueOutsideMandelbrotSetSubMenu = 5405;
inline constexpr int kCmdCValueLast = 5405;
// Spellings used elsewhere for the same submenus
inline constexpr int kCmdCValueAttractorsSubmenu = kCmdCValueAttractorsSubMenu;
inline constexpr int kCmdCValueBetweenAttractorsSubmenu = kCmdCValueBetweenAttractorsSubMenu;
inline constexpr int kCmdCValueSiegelDisksSubmenu = kCmdCValueSiegelDisksSubMenu;
inline constexpr int kCmdCValueOneSCOpenComponentSubmenu = kCmdCValueOneSCOpenComponentSubMenu;
inline constexpr int kCmdCValueOutsideMandelbrotSetSubmenu = kCmdCValueOutsideMandelbrotSetSubMenu;

// Closed curves, closed torsion curves, models
inline constexpr int kCmdClosedCurvesFirst = 5601;
inline constexpr int kCmdClosedCurvesLast = 5622;
inline constexpr int kCmdClosedTorsionCurvesFirst = 5701;
inline constexpr int kCmdClosedTorsionCurvesLast = 5722;
inline constexpr int kCmdModelsFirst = 5801;
inline constexpr int kCmdModelsLast = 5812;

// Attractor tables (Julia-set parameters)
inline constexpr int kCmdAttractorsFirst = 5901;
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
inline constexpr int kCmdActionLast = 7400;

// Items of the general menus (File's are above)
inline constexpr int kCmdEditUndo = 401;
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
inline constexpr int kCmdCategoryWaves = 2407;
inline constexpr int kCmdCategoryFractalsAndChaos = 2409;

inline constexpr int kCmdODE1D_1stOrder = 2301;
inline constexpr int kCmdODE1D_2ndOrder = 2302;
inline constexpr int kCmdODE2D_1stOrder = 2303;
inline constexpr int kCmdODE2D_2ndOrder = 2304;
inline constexpr int kCmdODE3D_1stOrder = 2305;
inline constexpr int kCmdODE3D_2ndOrder = 2306;
inline constexpr int kCmdODECentralForce = 2307;
inline constexpr int kCmdODELatticeModels = 2308;

inline constexpr int kCmdDocumentationAboutTheDocumentation = 2101;
inline constexpr int kCmdDocumentationLine1 = 2102;
inline constexpr int kCmdDocumentationAboutThisObject = 2103;
inline constexpr int kCmdDocumentationAboutThisCategory = 2104;
inline constexpr int kCmdDocumentationOnlineHTMLDocumentation = 2105;
inline constexpr int kCmdDocumentationLine2 = 2106;
inline constexpr int kCmdDocumentationLaunchFileByPath = 2109;
inline constexpr int kCmdDocumentationLine3 = 2110;
inline constexpr int kCmdDocumentationLocalHTMLDocumentation = 2111;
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
inline constexpr int kCmdQuickHelpCopyright = 2013;

inline constexpr int kCmdActionCreate = 7001;
inline constexpr int kCmdActionLine1 = 7003;

inline constexpr int kCmdSettingsSetParameters = 1701;
inline constexpr int kCmdSettingsSetMorphing = 1702;
inline constexpr int kCmdSettingsLine1 = 1703;
inline constexpr int kCmdSettingsSetResolutionAndScale = 1704;
inline constexpr int kCmdSettingsSetTUVRanges = 1705;
inline constexpr int kCmdSettingsSetObjectTranslation = 1706;
inline constexpr int kCmdSettingsSetNumberOfFrames = 1707;
inline constexpr int kCmdSettingsSetRaytraceParameters = 1708;
inline constexpr int kCmdSettingsSetRotationAxis = 1710;
inline constexpr int kCmdSettingsSetViewpointAndUpDirection = 1711;
inline constexpr int kCmdSettingsSetFocalLength = 1712;
inline constexpr int kCmdSettingsSetEyeSeparationAndDotSize = 1713;
inline constexpr int kCmdSettingsSetClipping = 1714;
inline constexpr int kCmdSettingsSetTimings = 1715;
inline constexpr int kCmdSettingsLine2 = 1716;
inline constexpr int kCmdSettingsODESettings = 1717;
inline constexpr int kCmdSettingsWardSolitonSettings = 1718;

inline constexpr int kCmdLightSourceDefault1 = 1601;
inline constexpr int kCmdLightSourceDefault2 = 1602;
inline constexpr int kCmdLightSourceDistinctlyColoredSidesDefault = 1603;
inline constexpr int kCmdLightSourceDefaultGray = 1604;
inline constexpr int kCmdLightSourceViewpointOnly = 1605;
inline constexpr int kCmdLightSourceAmbientOnly = 1606;
inline constexpr int kCmdLightSourceUserOption = 1607;
inline constexpr int kCmdLightSourceSaveCurrentOptionsAsUserOptions = 1608;
inline constexpr int kCmdLightSourceLine1 = 1609;
inline constexpr int kCmdLightSourceHighSpecularity = 1610;
inline constexpr int kCmdLightSourceMediumSpecularity = 1611;
inline constexpr int kCmdLightSourceLowSpecularity = 1612;
inline constexpr int kCmdLightSourceLine2 = 1613;
inline constexpr int kCmdLightSourceCustom = 1614;

inline constexpr int kCmdViewShowAxes = 2201;
inline constexpr int kCmdViewLine1 = 2202;
inline constexpr int kCmdViewPerspectiveProjection = 2203;
inline constexpr int kCmdViewOrthographicProjection = 2204;
inline constexpr int kCmdViewLine2 = 2205;
inline constexpr int kCmdViewStandardOrientation = 2206;
inline constexpr int kCmdViewReverseOrientation = 2207;
inline constexpr int kCmdViewNoOrientation = 2208;
inline constexpr int kCmdViewLine3 = 2209;
inline constexpr int kCmdViewWireframeDisplay = 2210;
inline constexpr int kCmdViewPatchDisplay = 2211;
inline constexpr int kCmdViewPointCloudDisplay = 2212;
inline constexpr int kCmdViewLine4 = 2213;
inline constexpr int kCmdViewWhiteBackground = 2214;
inline constexpr int kCmdViewBlackBackground = 2215;
inline constexpr int kCmdViewCustomBackground = 2216;
inline constexpr int kCmdViewLine5 = 2217;
inline constexpr int kCmdViewBlackAndWhite = 2218;
inline constexpr int kCmdViewColor = 2219;
inline constexpr int kCmdViewDistinguishSidesByColor = 2220;
inline constexpr int kCmdViewLine6 = 2221;
inline constexpr int kCmdViewMonocularVision = 2222;
inline constexpr int kCmdViewAnaglyphStereoVision = 2223;
inline constexpr int kCmdViewAnaglyphObjectIntoRoom = 2224;
inline constexpr int kCmdViewCrossEyedStereoVision = 2225;
inline constexpr int kCmdViewParallelViewStereoVision = 2226;
inline constexpr int kCmdViewLine7 = 2227;
inline constexpr int kCmdViewUsePhongShading = 2228;
inline constexpr int kCmdViewUseFlatShading = 2229;
inline constexpr int kCmdViewShowTicksOnAxes = 2230;
inline constexpr int kCmdViewShowSurfaceNormals = 2231;

inline constexpr int kCmdAnimatePlayback = 1801;
inline constexpr int kCmdAnimateLine1 = 1802;
inline constexpr int kCmdAnimateMorph = 1803;
inline constexpr int kCmdAnimateCyclicMorph = 1804;
