// The Plane Curves, Space Curves and Conformal Maps object menus.
#include "shell/CurveAndConformalMapMenus.h"

#include "math/MyConstants.h"
#include "math/MyMenuCmds.h"
#include "shell/ObjectMenuRows.h"

using namespace objectmenus;

// Labels hold Mac Roman bytes: \x8D is the c with cedilla, \xA5 the bullet.

OSErr XAddPlanarCurvesMenu() {
  // The rows are handed over in the order written: 41 items in eight groups, parted by seven
  // separators that carry ids of their own. A choice is routed by its id, so a row can move to
  // another group without changing where its command goes, while a new id must lie in a range the
  // dispatcher knows. The label goes along as the item name, so a change of wording reaches the
  // handler too. In the Limaçon label the literal is split after the escape; a hex escape takes in
  // every hex digit that follows it, and the split ends it for certain.
  return AddObjectMenu("Plane Curves", kCmdPlanarCurvesMenu,
                       {
                           Item(Circle, "Circle"),
                           Item(Ellipse, "Ellipse"),
                           Item(Parabola, "Parabola"),
                           Item(Hyperbola, "Hyperbola"),
                           Item(ConicSection, "Conic Section"),
                           Item(KeplerOrbit, "Kepler Orbits"),
                           Line(kCmdPlanarCurvesLine1),
                           Item(NephroidOfFreeth, "Nephroid of Freeth"),
                           Item(SineCurve, "Sine Curve"),
                           Item(PendulumODEFunction, "Pendulum ODE Function"),
                           Item(Catenary, "Catenary"),
                           Line(kCmdPlanarCurvesLine2),
                           Item(CurveBySupport, "Convex Curve"),
                           Item(Tractrix, "Tractrix"),
                           Item(Cissoid, "Cissoid, Strophoid"),
                           Item(Conchoid, "Conchoid of Nicomedes"),
                           Item(Lemniscate, "Lemniscate"),
                           Line(kCmdPlanarCurvesLine3),
                           Item(Clothoid, "Clothoid"),
                           Item(ArchimedeanSpiral, "Archimedean Spiral"),
                           Item(LogarithmicSpiral, "Logarithmic Spiral"),
                           Line(kCmdPlanarCurvesLine4),
                           Item(Cycloid, "Cycloid"),
                           Item(EpiHypoCycloid, "Epi- and Hypocycloids"),
                           Item(Cardioid, "Cardioid"),
                           Item(Limacon, "Lima\x8D" "on"),
                           Item(Astroid, "Astroid"),
                           Item(Deltoid, "Deltoid"),
                           Item(Nephroid, "Nephroid"),
                           Item(Lissajous, "Lissajous Plane Curve"),
                           Line(kCmdPlanarCurvesLine5),
                           Item(CubicPolynomialGraph, "Cubic Polynomial Graph"),
                           Item(ParametrizedCuspidalCubic, "Cuspidal Cubic"),
                           Item(ParametrizedNodalCubic, "Nodal Cubic"),
                           Item(RationalCubicGraphI, "Parametrized Cubic Rational Graph"),
                           Item(Folium, "Folium"),
                           Line(kCmdPlanarCurvesLine6),
                           Item(RationalCubicAsGraphII, "Implicit Cubic Rational Graph"),
                           Item(EllipticCubic, "Implicit Elliptic Cubic"),
                           Item(CassinianOval, "Implicit Cassinian Oval"),
                           Item(TacnodalQuartic, "Implicit Tacnodal Quartic"),
                           Item(TeissierExample, "(y^2 -x^3)^2 - (x^5) y = ff"),
                           Line(kCmdPlanarCurvesLine7),
                           KeyItem(CartesianUserPlaneCurveType, "User (Parametric---Cart.)...", 'U'),
                           Item(PolarUserPlaneCurveType, "User (Parametric---Polar)..."),
                           Item(GraphUserPlaneCurveType, "User(Graph)..."),
                           Item(UserImplicitPlaneCurve, "User (Implicit)..."),
                           Item(UserCurvaturePlaneCurve, "User (Curvature)..."),
                       });
}

// Builds the menu from a single table, as the plane curves do, with 29 items in six groups. The
// two closed-curve submenus defined further down are not attached here, so a change to them leaves
// this table alone.
OSErr XAddSpaceCurvesMenu() {
  // Viviani's curve has two rows with separate object ids, one implicit and one parametric, on
  // either side of a separator; the suffix in the label is what tells the user which one is
  // chosen. In the last group only the Cartesian entry has a command key. The letter U is used
  // again in the plane curve and conformal map tables, which works because these menus replace one
  // another in the bar. Within one table the letter should stay unique.
  return AddObjectMenu("Space Curves", kCmdSpaceCurvesMenu,
                       {
                           Item(Helix, "Helix"),
                           Item(TorusKnot, "Torus Knot"),
                           Item(Genus2Knot, "Genus 2 Knot"),
                           Item(CinquefoilKnot, "Cinquefoil Knot"),
                           Line(kCmdSpaceCurvesLine1),
                           Item(TrefoilKnot, "Trefoil Knot"),
                           Item(FigureEightKnot, "Figure 8 Knot"),
                           Item(Morph3PrimeKnots, "Morph Prime Knots 5 4 3"),
                           Item(GrannyKnot, "Granny Knot"),
                           Item(SquareKnot, "Square Knot"),
                           Item(LissajousSpaceCurve, "Lissajous Curves, e.g. Knot 7_4"),
                           Item(ConstCurvatureOnCylinder, "Constant Curvature On Cylinder"),
                           Item(ConstCurvatureOnTorus, "Constant Curvature On Torus"),
                           Item(ConstantCurvature, "Constant Curvature"),
                           Item(ConstCurvatureBrannic, "Constant Curvature Autoevolute"),
                           Item(ConstantTorsion, "Constant Torsion"),
                           Line(kCmdSpaceCurvesLine2),
                           Item(TwoCylinders, "Two Cylinders"),
                           Item(Viviani_Implicit, "Viviani (implicit)"),
                           Line(kCmdSpaceCurvesLine3),
                           Item(Viviani_Parametric, "Viviani (parametric)"),
                           Item(Spherical_Ellipse, "Spherical Ellipse"),
                           Item(Spherical_Cycloid, "Spherical Cycloid"),
                           Item(Spherical_Lemniscate, "Spherical Lemniscate"),
                           Item(Loxodrome, "Loxodrome"),
                           Item(SolidBody, "Solid Body (Eulers Polhode)"),
                           Line(kCmdSpaceCurvesLine4),
                           Item(Braids, "Corvane Braid List"),
                           Line(kCmdSpaceCurvesLine5),
                           KeyItem(CartesianUserSpaceCurveType, "User (Parametric---Cart.)...", 'U'),
                           Item(PolarUserSpaceCurveType, "User (Parametric---Polar)..."),
                           Item(CylinderUserSpaceCurveType, "User (Parametric---Cylind.)..."),
                           Item(UserImplicitSpaceCurve, "User (Implicit)..."),
                           Item(UserCurvatureAndTorsionSpaceCurve, "User (Curvature & Torsion)..."),
                       });
}

// Unlike the two curve menus, this one starts with submenus. Their rows are not listed here: each
// SubMenu row names the function that fills it, so a row is added to a submenu in that function
// and not in this table.
OSErr XAddConformalMapsMenu() {
  // The formulas in the labels use the program's parameters, so they describe a family and not one
  // fixed map. With aa = 1 and ee = 2, for example, "aa z^ee + ee z" reads z^2 + 2z, which is the
  // form the id ZSquarePlus2Z names. The rows from JD to Parallelogram Torus have menu command ids
  // where the maps around them have object ids. They are set under Elliptic Function only by the
  // leading blanks in their labels, which belong to the item text and must be kept.
  return AddObjectMenu("Conformal Maps", kCmdConformalMapsMenu,
                       {
                           SubMenu(kCmdConformalMapsPrecomposeSubMenu, "Precompose with", XAddPrecomposeSubItems),
                           SubMenu(kCmdConformalMapsPostcomposeSubMenu, "Postcompose with", XAddPostcomposeSubItems),
                           Line(kCmdConformalMapsLine1),
                           Item(SquaringMap, "z --> z^2"),
                           Item(ExponentialMap, "z --> e^(aa z)"),
                           Item(ZInverse, "z --> 1/z"),
                           Item(ZPlusOneOverZ, "z --> z + 1/z"),
                           Item(ZSquarePlus2Z, "z --> aa z^ee + ee z"),
                           Item(Fractional_Linear, "z --> (az+b)/(cz+d)"),
                           Item(Moebius_Contraction, "z --> (z+cc)/(1+conj(cc)z)"),
                           Item(LogMap, "z --> log(z)"),
                           Item(SinMap, "z --> sin(z)"),
                           Item(TanhMap, "z --> i tan(i z/2)"),
                           Item(SqrtMap, "z --> sqrt(z)"),
                           Item(JacobiSnMap, "z --> sn(z,m)"),
                           Item(NonConformal, "z --> conj(z) + aa z^2"),
                           Line(kCmdConformalMapsLine2),
                           Item(EllipticFcnMap, "Elliptic Function"),
                           Item(kCmdConformalMapsJD, "     JD"),
                           Item(kCmdConformalMapsJE, "     JE"),
                           Item(kCmdConformalMapsJF, "     JF"),
                           Item(kCmdConformalMapsWP, "     WP"),
                           Item(kCmdConformalMapsRectangularTorus, "  Rectangular Torus"),
                           Item(kCmdConformalMapsRhombicTorus, "  Rhombic Torus"),
                           Item(kCmdConformalMapsParallelogramTorus, "  Parallelogram Torus"),
                           Line(kCmdConformalMapsLine3),
                           KeyItem(UserConformalMap, "User Defined Conformal Map...", 'U'),
                       });
}

// Has the signature a SubMenu row expects. The menu to fill comes in as an argument, so the
// function holds no reference to its parent and keeps no state between calls.
OSErr XAddPrecomposeSubItems(int32_t menuCmdID) {
  // The bullet is a Mac Roman byte written as a hex escape, and the blank after it is needed:
  // without it the escape would run on into a following hex digit, so that "\xA5Exponential" would
  // be read as \xA5E, which does not fit in a char. The fourth function undoes itself: z = 3 gives
  // (1 - 3)/(1 + 3) = -1/2, and -1/2 gives 1.5/0.5 = 3 again. It has no finite value at z = -1.
  return AddRows(menuCmdID, {
                                Item(kCmdPrecomposeIdentity, "\xA5 Identity"),
                                Item(kCmdPrecomposeInversion, "\xA5 Inversion"),
                                Item(kCmdPrecomposeSquare, "\xA5 Square"),
                                Item(kCmdPrecomposeOneMinusZOverOnePlusZ, "\xA5 (1 - z)/(1 + z)"),
                                Item(kCmdPrecomposeSquareRoot, "\xA5 SquareRoot"),
                                Item(kCmdPrecomposeLog, "\xA5 Log"),
                                Item(kCmdPrecomposeExponential, "\xA5 Exponential"),
                            });
}

// The counterpart of the precompose builder, with the same seven functions in the same order. The
// two lists are written out separately, so a function meant for both sides needs a row and an id
// in each.
OSErr XAddPostcomposeSubItems(int32_t menuCmdID) {
  // Here the bullet ends the label instead of starting it. As the item name travels with the
  // command, this keeps "Square" of one submenu distinct from "Square" of the other, in addition
  // to their different ids. At the end of a literal the escape needs no blank after it.
  return AddRows(menuCmdID, {
                                Item(kCmdPostcomposeIdentity, "Identity \xA5"),
                                Item(kCmdPostcomposeInversion, "Inversion \xA5"),
                                Item(kCmdPostcomposeSquare, "Square \xA5"),
                                Item(kCmdPostcomposeOneMinusZOverOnePlusZ, "(1 - z)/(1 + z) \xA5"),
                                Item(kCmdPostcomposeSquareRoot, "SquareRoot \xA5"),
                                Item(kCmdPostcomposeLog, "Log \xA5"),
                                Item(kCmdPostcomposeExponential, "Exponential \xA5"),
                            });
}

// Fills the submenu with 20 rows: two headings, each followed by nine curves. The headings name
// the symmetry and the parameter that is zero for it, bb in the first group and dd in the second.
OSErr XAddClosedCurvesSubItems(int32_t menuCmdID) {
  // The headings are made with Item, like the curves, so they have command ids and nothing in this
  // table disables them. The labels are text only and set no parameter; a value changed here must
  // also be changed where the id is handled. Two labels shorten cc to "1.00.." and "1.35..", so
  // the full number cannot be read back from them.
  return AddRows(menuCmdID, {
                                Item(kCmdClosedCurvesReflectionSymmetry, "Reflection Symmetry, bb=0:"),
                                Item(kCmdClosedCurvesCC0_5006, "cc = 0.5006"),
                                Item(kCmdClosedCurvesCC0_66906088, "cc = 0.66906088"),
                                Item(kCmdClosedCurvesCC1_00844728, "cc = 1.00844728"),
                                Item(kCmdClosedCurvesCC1_00DD1, "cc = 1.00..,dd = 1"),
                                Item(kCmdClosedCurvesCC1_2152, "cc = 1.2152"),
                                Item(kCmdClosedCurvesCC1_354743, "cc = 1.354743"),
                                Item(kCmdClosedCurvesCC1_35DD1, "cc = 1.35..,dd = 1"),
                                Item(kCmdClosedCurves3FoldDeformedCircle, "3-fold, deformed circle"),
                                Item(kCmdClosedCurves7FoldDeformedCircle, "7-fold, deformed circle"),
                                Item(kCmdClosedCurvesNormalLineSymmetry, "Normal Line Symmetry, dd=0"),
                                Item(kCmdClosedCurves2FoldSimple, "2-fold simple"),
                                Item(kCmdClosedCurves3FoldSimple, "3-fold simple"),
                                Item(kCmdClosedCurves4FoldSimple, "4-fold simple"),
                                Item(kCmdClosedCurves5FoldSimple, "5-fold simple"),
                                Item(kCmdClosedCurves5FoldSimpleTauPositive, "5-fold simple, tau > 0"),
                                Item(kCmdClosedCurves5_2Knot, "5-2-knot"),
                                Item(kCmdClosedCurves7_2Knot, "7-2-knot"),
                                Item(kCmdClosedCurvesLike6Helices, "like 6 helices"),
                                Item(kCmdClosedCurves11_2Knot, "11-2-knot, tau > 0"),
                            });
}

// Works like the builder above, with three headings over nine, nine and one curves, 22 rows in
// all. Each group shares one ff: 0.208 for 3-fold, 0.23 for 4-fold and 0.2324 for 5-fold symmetry.
OSErr XAddClosedTorsionCurvesSubItems(int32_t menuCmdID) {
  // Within a group aa rises from row to row, so a new value belongs at its place in that order and
  // under the heading of its ff. The id names carry aa but not ff: the row "aa = 0.370, ff = 0.23"
  // has the id ending in AA0_370. That is enough while no aa occurs under two headings, as is the
  // case now; a repeated aa would need a name that also tells the ff.
  return AddRows(menuCmdID, {
                                Item(kCmdClosedTorsionCurves3FoldSymmetry, " -- 3-fold symmetry : --"),
                                Item(kCmdClosedTorsionCurvesAA0_178, "aa = 0.178, ff = 0.208"),
                                Item(kCmdClosedTorsionCurvesAA0_284, "aa = 0.284, ff = 0.208"),
                                Item(kCmdClosedTorsionCurvesAA0_417, "aa = 0.417, ff = 0.208"),
                                Item(kCmdClosedTorsionCurvesAA0_513, "aa = 0.513, ff = 0.208"),
                                Item(kCmdClosedTorsionCurvesAA0_592, "aa = 0.592, ff = 0.208"),
                                Item(kCmdClosedTorsionCurvesAA0_628, "aa = 0.628, ff = 0.208"),
                                Item(kCmdClosedTorsionCurvesAA0_661, "aa = 0.661, ff = 0.208"),
                                Item(kCmdClosedTorsionCurvesAA0_692, "aa = 0.692, ff = 0.208"),
                                Item(kCmdClosedTorsionCurvesAA0_722, "aa = 0.722, ff = 0.208"),
                                Item(kCmdClosedTorsionCurves4FoldSymmetry, " -- 4-fold symmetry : --"),
                                Item(kCmdClosedTorsionCurvesAA0_213, "aa = 0.213, ff = 0.23"),
                                Item(kCmdClosedTorsionCurvesAA0_370, "aa = 0.370, ff = 0.23"),
                                Item(kCmdClosedTorsionCurvesAA0_479, "aa = 0.479, ff = 0.23"),
                                Item(kCmdClosedTorsionCurvesAA0_566, "aa = 0.566, ff = 0.23"),
                                Item(kCmdClosedTorsionCurvesAA0_641, "aa = 0.641, ff = 0.23"),
                                Item(kCmdClosedTorsionCurvesAA0_708, "aa = 0.708, ff = 0.23"),
                                Item(kCmdClosedTorsionCurvesAA0_768, "aa = 0.768, ff = 0.23"),
                                Item(kCmdClosedTorsionCurvesAA0_824, "aa = 0.824, ff = 0.23"),
                                Item(kCmdClosedTorsionCurvesAA0_876, "aa = 0.876, ff = 0.23"),
                                Item(kCmdClosedTorsionCurves5FoldSymmetry, " -- 5-fold symmetry : --"),
                                Item(kCmdClosedTorsionCurvesAA0_738, "aa = 0.738, ff = 0.2324"),
                            });
}
