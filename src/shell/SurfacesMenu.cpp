// The Surfaces object menu and the surface submenus of the Action menu.
#include "shell/SurfacesMenu.h"

#include "math/MyConstants.h"
#include "math/MyMenuCmds.h"
#include "shell/ObjectMenuRows.h"

using namespace objectmenus;

// Builds the Surfaces menu and its submenus from literal tables of rows, each pairing a command
// constant with the text the user sees. XAddSurfacesMenu passes ten of the functions below as
// callbacks, which is why they share one signature: they take the command ID of the menu to fill
// and return an OSErr. The grid spacing and coloration functions have the same signature but are
// not in that table, as they belong to the Action menu. No state is kept here, and each function
// simply returns the result of the helper that adds its rows.
OSErr XAddSurfacesMenu() {
  // The table falls into five groups parted by four lines: general surfaces, tori, a few special
  // shapes, the ten submenus, and the user-defined surfaces. Each separator has a command constant
  // of its own, so a new one needs a new constant too. A SubMenu row names its command, its title
  // and the function that supplies its rows; a new submenu therefore needs all three here as well
  // as the function below. Only the Cartesian user surface has a key, 'U'.
  return AddObjectMenu(
      "Surfaces", kCmdSurfacesMenu,
      {
          Item(PlaneAndCone, "Planes, Cones, and Spheres!"),
          Item(Paraboloid, "Paraboloid"),
          Item(Ellipsoid, "Ellipsoid"),
          Item(Hyperboloid1, "Hyperboloid-1 sheet"),
          Item(Hyperboloid2, "Hyperboloid-2 sheet"),
          Item(HyperbolicParaboloid, "Hyperbolic Paraboloid"),
          Item(MonkeySaddle, "Monkey-Saddle"),
          Item(LissajousSurface, "Lissajous Surface"),
          Item(WhitneyUmbrella, "Whitney Umbrella"),
          Item(RightConoid, "Right Conoid"),
          Item(SnailShell, "Snail Shell Surface"),
          Item(NormOneFamily, "Norm One Family"),
          Item(ProjectedSphere, "Projected Sphere"),
          Item(ConstantWidth, "Constant Width Surfaces"),
          Line(kCmdSurfacesLine1),
          Item(Torus, "Torus"),
          Item(Cyclide, "Cyclide"),
          Item(CliffordTorus, "Clifford Torus (Curvature Lines)"),
          Item(Clifford_HopfTorus, "Clifford Torus (Hopf Fibered)"),
          Item(LinkedClifford_HopfTori, "Hopf Fibered Linked Tori"),
          Item(Pinkall_Torus, "Bianchi Pinkall Flat Tori"),
          Line(kCmdSurfacesLine2),
          Item(MorinEversionMidpoint, "Morin Eversion Midpoint"),
          Item(DoubleHelix, "Double Helix"),
          Item(Column, "Column"),
          Item(LoopForSO3, "Untangle Loop In SO(3)"),
          Item(DiracBelt, "Dirac Belt Trick"),
          Line(kCmdSurfacesLine3),
          SubMenu(kCmdSurfacesSurfaceOfRevolutionSubMenu, "Surface of Revolution", XAddSurfaceOfRevolutionSubItems),
          SubMenu(kCmdSurfacesNonOrientableSubMenu, "Non-Orientable", XAddNonOrientableSubItems),
          SubMenu(kCmdSurfacesSphericalSubMenu, "Spherical (K = 1)", XAddSphericalSurfacesSubItems),
          SubMenu(kCmdSurfacesPseudoSphericalSubMenu, "Pseudospherical (K = -1)", XAddPseudoSphericalSubItems),
          SubMenu(kCmdSurfacesMinimalSubMenu, "Minimal (H = 0)", XAddMinimalSurfacesSubItems),
          SubMenu(kCmdSurfacesCMCSubMenu, "CMC", XAddCMCSurfacesSubItems),
          SubMenu(kCmdSurfacesImplicitSubMenu, "Implicit", XAddImplicitSurfacesSubItems),
          SubMenu(kCmdSurfacesWardSolitonsSubMenu, "Ward Solitons", XAddWardSolitonsSubItems),
          SubMenu(kCmdSurfacesAnand_WardSolitonsSubMenu, "Anand-Ward Solitons", XAddAnandWardSolitonsSubItems),
          SubMenu(kCmdSurfacesVoxelCloudsSubMenu, "Voxel Clouds", XAddVoxelCloudsSubItems),
          Line(kCmdSurfacesLine4),
          KeyItem(CartesianUserSurfaceType, "User Defined (Cartesian)...", 'U'),
          Item(PolarUserSurfaceType, "User Defined (Polar)..."),
          Item(CylindricalUserSurfaceType, "User Defined (Cylindrical)..."),
          Item(RotationUserSurfaceType, "User Defined (Rotation)..."),
          Item(RotationUserSurfaceType2, "User Defined (Rotation,arclength)"),
          Item(ColumnUserSurfaceType, "User Defined (Column)..."),
      });
}

// Rows are sorted by the curvature that stays constant, K for Gauss and H for mean curvature.
// Three rows share K = -1 because a profile of radius r over arc length has K = -r''/r, so r'' =
// r, whose solutions come in three kinds: exponential, cosh and sinh. Some rows carry plain
// surface constants and others kCmdRevolution constants, so code that handles the choice has to
// know both sorts.
OSErr XAddSurfaceOfRevolutionSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(Curvature1SurfOfRev, "K = 1  (Spherical)"),
                                Item(kCmdRevolutionKMinus1Pseudosphere, "K = -1  (Pseudosphere)"),
                                Item(HyperbolicCurvatureMinus1SurfOfRev, "K = -1  (Hyperbolic)"),
                                Item(ConicCurvatureMinus1SurfOfRev, "K = -1  (Conic)"),
                                Item(kCmdRevolutionH0Catenoid, "H = 0  (Catenoid)"),
                                Item(Unduloid, "H = 1  (Unduloid)"),
                                Item(kCmdRevolutionUserDefined, "User Defined..."),
                                Item(kCmdRevolutionUserDefined2, "User Defined2"),
                            });
}

// Steiner, Cross-Cap and both Boy's rows are images of the projective plane; the first two have
// pinch points, while Boy's surface is an immersion. The same three names return in the Implicit
// submenu under separate constants, so a change to a row here does not reach its implicit
// namesake. None of these surfaces has a continuous choice of normal over the whole of it, which
// matters to anything that tells front from back.
OSErr XAddNonOrientableSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(Moebius, "Moebius Strip"),
                                Item(Klein, "Klein Bottle"),
                                Item(KleinSym, "Klein Bottle Symmetric"),
                                Item(Steiner, "Steiner Surface"),
                                Item(CrossCap, "Cross-Cap"),
                                Item(BoysSurface_Apery, "Boy's Surface(Apery)"),
                                Item(BoysSurface_Bryant_Kusner, "Boy's Surface(Bryant-Kusner)"),
                                Item(BryantsWillmoreRP2S, "Bryant's Willmore RP2s"),
                            });
}

// The first row has its own command, kCmdSphericalK1SurfaceOfRevolution, although the Surface of
// Revolution submenu also offers a K = 1 row, there under Curvature1SurfOfRev. The two constants
// are distinct names, so whatever reacts to one must be checked for the other.
OSErr XAddSphericalSurfacesSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(kCmdSphericalK1SurfaceOfRevolution, "K=1 Surface of Revolution"),
                                Item(SievertEnneperSurface, "Sievert-Enneper Surface"),
                                Item(SphericalHelicoidSurface, "Spherical Helicoid"),
                            });
}

// Two disabled rows serve as headings, each with a command constant although it cannot be chosen.
// Five surfaces under the first have explicit formulas. The eight under the second start from a
// solution of the Sine-Gordon equation, which the angle between the asymptotic lines of a K = -1
// surface satisfies. A breather appears in both groups, as ParametricBreather and as
// BreatherSurface, so the heading above a row is part of its meaning and rows should not be moved
// across the line.
OSErr XAddPseudoSphericalSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID,
                 {
                     DisabledItem(kCmdPseudoSphericalExplicitlyParametrized, "Explicitly Parametrized:"),
                     Item(DiniSurface, "Dini Surface"),
                     Item(KuenSurface, "Kuen Surface"),
                     Item(ParametricBreather, "Breather (Parametric)"),
                     Item(kCmdPseudoSphericalHyperbolicSurfaceOfRevolution, "Hyperbolic K= -1 Surface of Revolution"),
                     Item(kCmdPseudoSphericalConicSurfaceOfRevolution, "Conic K= -1 Surface of Revolution"),
                     Line(kCmdPseudoSphericalLine1),
                     DisabledItem(kCmdPseudoSphericalConstructedFromSineGordon, "Constructed from Sine-Gordon solution:"),
                     Item(PseudosphereSurface, "Pseudosphere"),
                     Item(OneSolitonSurface, "One-Soliton, Kink or Dini"),
                     Item(TwoSolitonSurface, "Two-Soliton"),
                     Item(ThreeSolitonSurface, "Three-Soliton"),
                     Item(FourSolitonSurface, "Four-Soliton"),
                     Item(Periodic_K_1Surface, "Periodic Sine-Gordon solutions"),
                     Item(BreatherSurface, "Breather"),
                     Item(kCmdPseudoSphericalDoubleBreather, "Double Breather"),
                 });
}

// Two lines split the list into seven surfaces at the top, a long middle group of thirty, and the
// user-defined Weierstrass surface alone at the end. The constant is not always a guide to the
// text: Symmetric4noid is shown as "Symmetric kNoid", so its 4 is no fixed count of ends. Search
// by constant rather than by caption when following a row into other code.
OSErr XAddMinimalSurfacesSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(Enneper, "Enneper Surface"),
                                Item(Scherk, "Scherk Surface with ee Tiles"),
                                Item(Henneberg, "Henneberg Surface"),
                                Item(Catalan, "Catalan Surface"),
                                Item(Helcat, "Helicoid-Catenoid"),
                                Item(InvertedBoys, "Inverted Boy's Surface"),
                                Item(DihedralSymmetryKusner, "Kusner (Dihedral Symmetric)"),
                                Line(kCmdMinimalLine1),
                                Item(NoLopezRoss2, "Lopez-Ros No-Go Thm"),
                                Item(Planar2Cat2, "2 Planar, 2 Catenoid Ends"),
                                Item(Enneper_Weier, "ff-Wavy k-fold Enneper"),
                                Item(Cat_Enneper, "Catenoid - k-fold Enneper"),
                                Item(Planar_Enneper, "Planar k-fold Enneper"),
                                Item(DoubleEnneper, "Double k-fold Enneper"),
                                Item(SaddleTower, "Saddle Tower"),
                                Item(TwistedScherk, "Twisted Scherk"),
                                Item(Symmetric4noid, "Symmetric kNoid"),
                                Item(Skew4noid, "Skew 4Noid"),
                                Item(DoublyPeriodicJD, "Kestrin Jd Saddle Tower"),
                                Item(DoublyPeriodicJE, "Kestrin Je Saddle Tower"),
                                Item(Riemann, "Riemann"),
                                Item(ChenGackstatter, "Chen Gackstatter"),
                                Item(Costa, "Costa"),
                                Item(Costa_Hoffman_Meeks, "Costa-Hoffman-Meeks"),
                                Item(CatenoidChain, "Catenoid Chain With ee Tiles"),
                                Item(CatenoidFence, "Catenoid Fence"),
                                Item(CatenoidField, "Catenoid Field"),
                                Item(NoSchoenHandle, "Schoen No-Go Thm"),
                                Item(Scherk_Handle, "Scherk w Handle"),
                                Item(Schwarz_PD_Family, "Schwarz PD Family"),
                                Item(Gyroid, "Gyroid"),
                                Item(Schwarz_H_Family, "Schwarz H Family"),
                                Item(Lidinoid, "Lidinoid"),
                                Item(Neovius, "Neovius"),
                                Item(SchoenSSFamily, "A Schoen S-S Family"),
                                Item(SchoenHT, "A Schoen HT Hexagonal Family"),
                                Item(SchoenTW, "Handles To Vertices Hexagonal"),
                                Item(FujimoriWeber, "Fujimori-Weber Choose ff"),
                                Line(kCmdMinimalLine2),
                                Item(User_Defined_Weier, "User Defined (Weierstrass Minimal)..."),
                            });
}

// A list of one row still goes through AddRows, so further surfaces can be added like those of the
// other submenus. The Surface of Revolution submenu has an unduloid too, but under the constant
// Unduloid; this row sends kCmdCMCUnduloid.
OSErr XAddCMCSurfacesSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {Item(kCmdCMCUnduloid, "Unduloid")});
}

// Every constant here ends in _Implicit, which keeps it apart from the constant of a surface given
// by parameters. The captions do not make that difference: "Ellipsoid", "Paraboloid", "Torus" and
// "Whitney Umbrella" read exactly the same in the main Surfaces list. A caption alone therefore
// cannot identify a surface, and only the command can. The user-defined row comes last with no
// line above it, unlike in the Minimal submenu.
OSErr XAddImplicitSurfacesSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(Ellipsoid_Implicit, "Ellipsoid"),
                                Item(Hyperboloid_1_Sheet_Implicit, "Hyperboloid(1-sheet)"),
                                Item(Hyperboloid_2_Sheet_Implicit, "Hyperboloid(2-sheets)"),
                                Item(Paraboloid_Implicit, "Paraboloid"),
                                Item(Catenoid_Implicit, "Catenoid Implicit"),
                                Item(Helicoid_Implicit, "Helicoid"),
                                Item(ScherkSingly_Implicit, "Scherk 1-periodic Implicit"),
                                Item(ScherkDoubly_Implicit, "Scherk 2-periodic Implicit"),
                                Item(Cone_Implicit, "Cone"),
                                Item(Torus_Implicit, "Torus"),
                                Item(DupinCyclides_Implicit, "Dupin Cyclides"),
                                Item(CrossCap_Implicit, "Cross Cap"),
                                Item(BoysSurface_Implicit, "Boy's Surface"),
                                Item(SteinerRoman_Implicit, "Steiner Roman Surface"),
                                Item(WhitneyUmbrella_Implicit, "Whitney Umbrella"),
                                Item(CayleyCubic_Implicit, "Cayley Cubic"),
                                Item(ClebschCubic_Implicit, "Clebsch Cubic"),
                                Item(Orrin_Fennick_Implicit, "Doubly-Pinched Cubic"),
                                Item(KummerQuartic_Implicit, "Kummer Quartic Surface"),
                                Item(BarthSextic_Implicit, "Barth Sextic"),
                                Item(Drossel_Implicit, "D4"),
                                Item(Pretzel_Implicit, "Pretzel"),
                                Item(Bretzel2_Implicit, "Bretzel2"),
                                Item(Bretzel5_Implicit, "Bretzel5"),
                                Item(OrthoCircles_Implicit, "OrthoCircles"),
                                Item(Pilz_Implicit, "Pilz"),
                                Item(DecoCube_Implicit, "DecoCube"),
                                Item(DecoTetra_Implicit, "DecoTetrahedron"),
                                Item(CubeOktaeder_Implicit, "CubeOktaeder"),
                                Item(JoinTwoTori_Implicit, "Join Two Tori"),
                                Item(UserDefined_Implicit, "User Defined (Implicit)..."),
                            });
}

// Constants spell the leading number out, since a C++ identifier cannot begin with a digit:
// OneSoliton_Z is shown as "1-Soliton_Z". In most captions the number equals the count of parts
// after it, as in "4-Soliton_I_I_Z1_Z2" with I, I, Z1 and Z2. "2-Soliton_Z" has only one part and
// is a different row from "2-Soliton_Z1_Z2", so the two must not be merged.
OSErr XAddWardSolitonsSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(MultiSoliton_I, "MultiSoliton_I"),
                                Item(OneSoliton_Z, "1-Soliton_Z"),
                                Item(TwoSoliton_Z, "2-Soliton_Z"),
                                Item(TwoSoliton_Z1_Z2, "2-Soliton_Z1_Z2"),
                                Item(ThreeSoliton_I_I_Z, "3-Soliton_I_I_Z"),
                                Item(ThreeSoliton_I_Z_Z, "3-Soliton_I_Z_Z"),
                                Item(FourSoliton_I_I_I_Z, "4-Soliton_I_I_I_Z"),
                                Item(FourSoliton_I_I_Z_Z, "4-Soliton_I_I_Z_Z"),
                                Item(FourSoliton_I_I_Z1_Z2, "4-Soliton_I_I_Z1_Z2"),
                            });
}

// These captions begin with "from" and make sense only beneath the parent row's title. The digit
// in a constant matches the monad size, so AnandSurface3 is the 3x3 row; the constant without a
// digit is the one row that does not come from a monad.
OSErr XAddAnandWardSolitonsSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(AnandSurface, "from Maple"),
                                Item(AnandSurface2, "from 2x2 monad"),
                                Item(AnandSurface3, "from 3x3 monad"),
                                Item(AnandSurface4, "from 4x4 monad"),
                            });
}

// The three digits of a Hydrogen constant are the quantum numbers n, l and m, so Hydrogen321 means
// n = 3, l = 2, m = 1. With l from 0 to n - 1 and m from 0 to l, the shells n = 1, 2 and 3 give 1
// + 3 + 6 = 10 rows, all of them present. Negative m has no row; the probability density of a
// state is the same for m and -m. Digit and caption have to be kept in step by hand.
OSErr XAddVoxelCloudsSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(ConstantDensityVoxels, "Constant Density Voxels"),
                                Item(Hydrogen100, "Hydrogen n = 1, l = 0, m = 0"),
                                Item(Hydrogen200, "Hydrogen n = 2, l = 0, m = 0"),
                                Item(Hydrogen210, "Hydrogen n = 2, l = 1, m = 0"),
                                Item(Hydrogen211, "Hydrogen n = 2, l = 1, m = 1"),
                                Item(Hydrogen300, "Hydrogen n = 3, l = 0, m = 0"),
                                Item(Hydrogen310, "Hydrogen n = 3, l = 1, m = 0"),
                                Item(Hydrogen311, "Hydrogen n = 3, l = 1, m = 1"),
                                Item(Hydrogen320, "Hydrogen n = 3, l = 2, m = 0"),
                                Item(Hydrogen321, "Hydrogen n = 3, l = 2, m = 1"),
                                Item(Hydrogen322, "Hydrogen n = 3, l = 2, m = 2"),
                            });
}

// This is the only list in the file handed to AddAllRows instead of AddRows. The key is a single
// character, and for spacings 1, 2, 3 and 6 it is the spacing itself. Twelve does not fit in one
// character and uses '7', while '0' shows no gridlines. The two rows that omit one family of lines
// have no key.
OSErr XAddGridSpacingSubItems(int32_t menuCmdID) {
  return AddAllRows(menuCmdID, {
                                   KeyItem(kCmdGridSpacingShowAllGridlines, "Show All Gridlines", '1'),
                                   KeyItem(kCmdGridSpacingShowAlternateGridlines, "Show Alternate Gridlines", '2'),
                                   KeyItem(kCmdGridSpacingShowEveryThirdGridline, "Show Every Third Gridline", '3'),
                                   KeyItem(kCmdGridSpacingShowEverySixthGridline, "Show Every Sixth Gridline", '6'),
                                   KeyItem(kCmdGridSpacingShowEveryTwelfthGridline, "Show Every Twelfth Gridline", '7'),
                                   KeyItem(kCmdGridSpacingShowNoGridlines, "Show No Gridlines", '0'),
                                   Item(kCmdGridSpacingOmitUGridlines, "Omit u-gridlines"),
                                   Item(kCmdGridSpacingOmitVGridlines, "Omit v-gridlines"),
                               });
}

// Four lines part five groups: seven hue formulas, two paints, four rows about telling the sides
// apart, two user colorations, and stereo. The hue captions mix two kinds of variables: u and v
// are the surface's parameters, while x and y are coordinates in space. Dividing by 2 pi turns a
// full turn of the parameter into one unit of hue, so v = pi gives 0.5. An ellipsis follows the
// usual menu convention for commands that ask for more input.
OSErr XAddSurfaceColorationSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(kCmdSurfaceColorationHueV, "Hue=v/2 pi"),
                                Item(kCmdSurfaceColorationHueU, "Hue=u/2 pi"),
                                Item(kCmdSurfaceColorationHueU2PlusV2, "Hue=u^2+v^2"),
                                Item(kCmdSurfaceColorationHueSqrtX2PlusY2, "Hue=sqrt(x^2+y^2)"),
                                Item(kCmdSurfaceColorationHueGaussCurvature, "Hue=Gauss Curvature"),
                                Item(kCmdSurfaceColorationHueMeanCurvature, "Hue=Mean Curvature"),
                                Item(kCmdSurfaceColorationHueWillmoreDensity, "Hue=Willmore Density"),
                                Line(kCmdSurfaceColorationLine1),
                                Item(kCmdSurfaceColorationWhitePaint, "White Paint"),
                                Item(kCmdSurfaceColorationUserPaint, "User Paint..."),
                                Line(kCmdSurfaceColorationLine2),
                                Item(kCmdSurfaceColorationDistinguishSidesByColor, "Distinguish Sides by Color"),
                                Item(kCmdSurfaceColorationSetSurfaceFrontColor, "Set Surface Front Color..."),
                                Item(kCmdSurfaceColorationSetSurfaceBackColor, "Set Surface Back Color..."),
                                Item(kCmdSurfaceColorationDefaultFrontAndBackColors, "Default Front and Back Colors"),
                                Line(kCmdSurfaceColorationLine3),
                                Item(kCmdSurfaceColorationUserColoration, "User Coloration..."),
                                Item(kCmdSurfaceColorationTwoSidedUserColoration, "Two Sided User Coloration"),
                                Line(kCmdSurfaceColorationLine4),
                                Item(kCmdSurfaceColorationStereo, "Stereo"),
                            });
}
