// The object menus as the user meets them: each category chosen from the
// Category menu puts its object menu in the bar with its rows in order, checks
// its Category item and clears the graphics pane; every object item delivers
// its own id and label to its family's handler and defaults routine; the
// Action submenus of the object menus; the Julia-set c-value tables.
#include <gtk/gtk.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "support/MenuWidgets.h"
#include "complexplane/ComplexPlaneMenus.h"
#include "formula/ExpBindings.h"
#include "formula/ExpTree.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/MyStrings.h"
#include "shell/CommandDispatch.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/FilmStrips.h"
#include "shell/FractalMenus.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuState.h"
#include "shell/MenuLayer.h"
#include "toolbox/MenuBar.h"
#include "shell/ObjectDefaults.h"
#include "shell/PolyhedraODEAndWaveMenus.h"
#include "shell/SurfacesMenu.h"

namespace {

using namespace statetest;

// Left unscoped so that the table can use the bare letters and keep one row to a line.
enum Kind { I, L, S };  // item, separator, submenu entry

// The table is flat, and nesting comes from the ids: an S row's cmd is the parent of the rows
// below it. For example, 1527 is a row of menu 1500 and the parent of items 501 to 508.
struct Row {
  // Rows with the same parent must stand in the order in which the menu shows them, since RowsOf
  // keeps table order and the comparison is by position.
  int32_t parent;  // command id of the menu or submenu holding the row
  int32_t cmd;
  Kind kind;
  const char* text;  // UTF-8, as the widget shows it
  bool enabled;
  // The letter or digit pressed together with Ctrl, or 0 when the item has no shortcut.
  char key;
};

// The rows of every object menu and of the object menus' Action submenus, in
// building order. The Action submenus are filled into entries of the Action
// menu with these command ids: 7287 grid spacing, 7354 surface colouring,
// 7242 closed curves, 7355 closed torsion curves, 7341 models, 7178 initial
// values, 7177 c-values.
const Row kRows[] = {
    // XAddSurfacesMenu
    {1500, 1501, I, "Planes, Cones, and Spheres!", true, 0},
    {1500, 1502, I, "Paraboloid", true, 0},
    {1500, 1503, I, "Ellipsoid", true, 0},
    {1500, 1504, I, "Hyperboloid-1 sheet", true, 0},
    {1500, 1505, I, "Hyperboloid-2 sheet", true, 0},
    {1500, 1506, I, "Hyperbolic Paraboloid", true, 0},
    {1500, 1507, I, "Monkey-Saddle", true, 0},
    {1500, 1508, I, "Lissajous Surface", true, 0},
    {1500, 1509, I, "Whitney Umbrella", true, 0},
    {1500, 1510, I, "Right Conoid", true, 0},
    {1500, 1511, I, "Snail Shell Surface", true, 0},
    {1500, 1512, I, "Norm One Family", true, 0},
    {1500, 1547, I, "Projected Sphere", true, 0},
    {1500, 1545, I, "Constant Width Surfaces", true, 0},
    {1500, 1513, L, "-", false, 0},
    {1500, 1514, I, "Torus", true, 0},
    {1500, 1515, I, "Cyclide", true, 0},
    {1500, 1516, I, "Clifford Torus (Curvature Lines)", true, 0},
    {1500, 1517, I, "Clifford Torus (Hopf Fibered)", true, 0},
    {1500, 1518, I, "Hopf Fibered Linked Tori", true, 0},
    {1500, 1519, I, "Bianchi Pinkall Flat Tori", true, 0},
    {1500, 1520, L, "-", false, 0},
    {1500, 1521, I, "Morin Eversion Midpoint", true, 0},
    {1500, 1522, I, "Double Helix", true, 0},
    {1500, 1523, I, "Column", true, 0},
    {1500, 1546, I, "Untangle Loop In SO(3)", true, 0},
    {1500, 1524, I, "Dirac Belt Trick", true, 0},
    {1500, 1526, L, "-", false, 0},
    {1500, 1527, S, "Surface of Revolution", true, 0},
    {1500, 1528, S, "Non-Orientable", true, 0},
    {1500, 1529, S, "Spherical (K = 1)", true, 0},
    {1500, 1530, S, "Pseudospherical (K = -1)", true, 0},
    {1500, 1531, S, "Minimal (H = 0)", true, 0},
    {1500, 1532, S, "CMC", true, 0},
    {1500, 1533, S, "Implicit", true, 0},
    {1500, 1534, S, "Ward Solitons", true, 0},
    {1500, 1535, S, "Anand-Ward Solitons", true, 0},
    {1500, 1536, S, "Voxel Clouds", true, 0},
    {1500, 1537, L, "-", false, 0},
    {1500, 1538, I, "User Defined (Cartesian)...", true, 'U'},
    {1500, 1539, I, "User Defined (Polar)...", true, 0},
    {1500, 1540, I, "User Defined (Cylindrical)...", true, 0},
    {1500, 1541, I, "User Defined (Rotation)...", true, 0},
    {1500, 1542, I, "User Defined (Rotation,arclength)", true, 0},
    {1500, 1543, I, "User Defined (Column)...", true, 0},
    // XAddSurfaceOfRevolutionSubItems
    {1527, 501, I, "K = 1  (Spherical)", true, 0},
    {1527, 502, I, "K = -1  (Pseudosphere)", true, 0},
    {1527, 503, I, "K = -1  (Hyperbolic)", true, 0},
    {1527, 504, I, "K = -1  (Conic)", true, 0},
    {1527, 505, I, "H = 0  (Catenoid)", true, 0},
    {1527, 506, I, "H = 1  (Unduloid)", true, 0},
    {1527, 507, I, "User Defined...", true, 0},
    {1527, 508, I, "User Defined2", true, 0},
    // XAddNonOrientableSubItems
    {1528, 601, I, "Moebius Strip", true, 0},
    {1528, 602, I, "Klein Bottle", true, 0},
    {1528, 608, I, "Klein Bottle Symmetric", true, 0},
    {1528, 603, I, "Steiner Surface", true, 0},
    {1528, 604, I, "Cross-Cap", true, 0},
    {1528, 605, I, "Boy's Surface(Apery)", true, 0},
    {1528, 606, I, "Boy's Surface(Bryant-Kusner)", true, 0},
    {1528, 607, I, "Bryant's Willmore RP2s", true, 0},
    // XAddSphericalSurfacesSubItems
    {1529, 701, I, "K=1 Surface of Revolution", true, 0},
    {1529, 702, I, "Sievert-Enneper Surface", true, 0},
    {1529, 703, I, "Spherical Helicoid", true, 0},
    // XAddPseudoSphericalSubItems
    {1530, 801, I, "Explicitly Parametrized:", false, 0},
    {1530, 802, I, "Dini Surface", true, 0},
    {1530, 803, I, "Kuen Surface", true, 0},
    {1530, 804, I, "Breather (Parametric)", true, 0},
    {1530, 805, I, "Hyperbolic K= -1 Surface of Revolution", true, 0},
    {1530, 806, I, "Conic K= -1 Surface of Revolution", true, 0},
    {1530, 807, L, "-", false, 0},
    {1530, 808, I, "Constructed from Sine-Gordon solution:", false, 0},
    {1530, 809, I, "Pseudosphere", true, 0},
    {1530, 810, I, "One-Soliton, Kink or Dini", true, 0},
    {1530, 811, I, "Two-Soliton", true, 0},
    {1530, 812, I, "Three-Soliton", true, 0},
    {1530, 813, I, "Four-Soliton", true, 0},
    {1530, 814, I, "Periodic Sine-Gordon solutions", true, 0},
    {1530, 815, I, "Breather", true, 0},
    {1530, 816, I, "Double Breather", true, 0},
    // XAddMinimalSurfacesSubItems
    {1531, 901, I, "Enneper Surface", true, 0},
    {1531, 902, I, "Scherk Surface with ee Tiles", true, 0},
    {1531, 903, I, "Henneberg Surface", true, 0},
    {1531, 904, I, "Catalan Surface", true, 0},
    {1531, 905, I, "Helicoid-Catenoid", true, 0},
    {1531, 906, I, "Inverted Boy's Surface", true, 0},
    {1531, 907, I, "Kusner (Dihedral Symmetric)", true, 0},
    {1531, 908, L, "-", false, 0},
    {1531, 909, I, "Lopez-Ros No-Go Thm", true, 0},
    {1531, 940, I, "2 Planar, 2 Catenoid Ends", true, 0},
    {1531, 910, I, "ff-Wavy k-fold Enneper", true, 0},
    {1531, 911, I, "Catenoid - k-fold Enneper", true, 0},
    {1531, 912, I, "Planar k-fold Enneper", true, 0},
    {1531, 913, I, "Double k-fold Enneper", true, 0},
    {1531, 914, I, "Saddle Tower", true, 0},
    {1531, 915, I, "Twisted Scherk", true, 0},
    {1531, 916, I, "Symmetric kNoid", true, 0},
    {1531, 917, I, "Skew 4Noid", true, 0},
    {1531, 918, I, "Kestrin Jd Saddle Tower", true, 0},
    {1531, 919, I, "Kestrin Je Saddle Tower", true, 0},
    {1531, 920, I, "Riemann", true, 0},
    {1531, 921, I, "Chen Gackstatter", true, 0},
    {1531, 922, I, "Costa", true, 0},
    {1531, 923, I, "Costa-Hoffman-Meeks", true, 0},
    {1531, 939, I, "Catenoid Chain With ee Tiles", true, 0},
    {1531, 924, I, "Catenoid Fence", true, 0},
    {1531, 937, I, "Catenoid Field", true, 0},
    {1531, 925, I, "Schoen No-Go Thm", true, 0},
    {1531, 926, I, "Scherk w Handle", true, 0},
    {1531, 927, I, "Schwarz PD Family", true, 0},
    {1531, 928, I, "Gyroid", true, 0},
    {1531, 929, I, "Schwarz H Family", true, 0},
    {1531, 930, I, "Lidinoid", true, 0},
    {1531, 931, I, "Neovius", true, 0},
    {1531, 932, I, "A Schoen S-S Family", true, 0},
    {1531, 933, I, "A Schoen HT Hexagonal Family", true, 0},
    {1531, 934, I, "Handles To Vertices Hexagonal", true, 0},
    {1531, 938, I, "Fujimori-Weber Choose ff", true, 0},
    {1531, 935, L, "-", false, 0},
    {1531, 936, I, "User Defined (Weierstrass Minimal)...", true, 0},
    // XAddCMCSurfacesSubItems
    {1532, 1001, I, "Unduloid", true, 0},
    // XAddImplicitSurfacesSubItems
    {1533, 1101, I, "Ellipsoid", true, 0},
    {1533, 1102, I, "Hyperboloid(1-sheet)", true, 0},
    {1533, 1103, I, "Hyperboloid(2-sheets)", true, 0},
    {1533, 1104, I, "Paraboloid", true, 0},
    {1533, 1128, I, "Catenoid Implicit", true, 0},
    {1533, 1129, I, "Helicoid", true, 0},
    {1533, 1130, I, "Scherk 1-periodic Implicit", true, 0},
    {1533, 1131, I, "Scherk 2-periodic Implicit", true, 0},
    {1533, 1105, I, "Cone", true, 0},
    {1533, 1106, I, "Torus", true, 0},
    {1533, 1107, I, "Dupin Cyclides", true, 0},
    {1533, 1108, I, "Cross Cap", true, 0},
    {1533, 1109, I, "Boy's Surface", true, 0},
    {1533, 1110, I, "Steiner Roman Surface", true, 0},
    {1533, 1111, I, "Whitney Umbrella", true, 0},
    {1533, 1112, I, "Cayley Cubic", true, 0},
    {1533, 1113, I, "Clebsch Cubic", true, 0},
    {1533, 1114, I, "Doubly-Pinched Cubic", true, 0},
    {1533, 1115, I, "Kummer Quartic Surface", true, 0},
    {1533, 1116, I, "Barth Sextic", true, 0},
    {1533, 1117, I, "D4", true, 0},
    {1533, 1118, I, "Pretzel", true, 0},
    {1533, 1119, I, "Bretzel2", true, 0},
    {1533, 1120, I, "Bretzel5", true, 0},
    {1533, 1121, I, "OrthoCircles", true, 0},
    {1533, 1122, I, "Pilz", true, 0},
    {1533, 1123, I, "DecoCube", true, 0},
    {1533, 1126, I, "DecoTetrahedron", true, 0},
    {1533, 1124, I, "CubeOktaeder", true, 0},
    {1533, 1125, I, "Join Two Tori", true, 0},
    {1533, 1132, I, "User Defined (Implicit)...", true, 0},
    // XAddWardSolitonsSubItems
    {1534, 1201, I, "MultiSoliton_I", true, 0},
    {1534, 1202, I, "1-Soliton_Z", true, 0},
    {1534, 1203, I, "2-Soliton_Z", true, 0},
    {1534, 1204, I, "2-Soliton_Z1_Z2", true, 0},
    {1534, 1205, I, "3-Soliton_I_I_Z", true, 0},
    {1534, 1206, I, "3-Soliton_I_Z_Z", true, 0},
    {1534, 1207, I, "4-Soliton_I_I_I_Z", true, 0},
    {1534, 1208, I, "4-Soliton_I_I_Z_Z", true, 0},
    {1534, 1210, I, "4-Soliton_I_I_Z1_Z2", true, 0},
    // XAddAnandWardSolitonsSubItems
    {1535, 1301, I, "from Maple", true, 0},
    {1535, 1302, I, "from 2x2 monad", true, 0},
    {1535, 1303, I, "from 3x3 monad", true, 0},
    {1535, 1304, I, "from 4x4 monad", true, 0},
    // XAddVoxelCloudsSubItems
    {1536, 1401, I, "Constant Density Voxels", true, 0},
    {1536, 1402, I, "Hydrogen n = 1, l = 0, m = 0", true, 0},
    {1536, 1403, I, "Hydrogen n = 2, l = 0, m = 0", true, 0},
    {1536, 1404, I, "Hydrogen n = 2, l = 1, m = 0", true, 0},
    {1536, 1405, I, "Hydrogen n = 2, l = 1, m = 1", true, 0},
    {1536, 1406, I, "Hydrogen n = 3, l = 0, m = 0", true, 0},
    {1536, 1407, I, "Hydrogen n = 3, l = 1, m = 0", true, 0},
    {1536, 1408, I, "Hydrogen n = 3, l = 1, m = 1", true, 0},
    {1536, 1409, I, "Hydrogen n = 3, l = 2, m = 0", true, 0},
    {1536, 1410, I, "Hydrogen n = 3, l = 2, m = 1", true, 0},
    {1536, 1411, I, "Hydrogen n = 3, l = 2, m = 2", true, 0},
    // XAddGridSpacingSubItems
    {7287, 3401, I, "Show All Gridlines", true, '1'},
    {7287, 3402, I, "Show Alternate Gridlines", true, '2'},
    {7287, 3403, I, "Show Every Third Gridline", true, '3'},
    {7287, 3404, I, "Show Every Sixth Gridline", true, '6'},
    {7287, 3405, I, "Show Every Twelfth Gridline", true, '7'},
    {7287, 3406, I, "Show No Gridlines", true, '0'},
    {7287, 3407, I, "Omit u-gridlines", true, 0},
    {7287, 3408, I, "Omit v-gridlines", true, 0},
    // XAddSurfaceColorationSubItems
    {7354, 3501, I, "Hue=v/2 pi", true, 0},
    {7354, 3502, I, "Hue=u/2 pi", true, 0},
    {7354, 3503, I, "Hue=u^2+v^2", true, 0},
    {7354, 3504, I, "Hue=sqrt(x^2+y^2)", true, 0},
    {7354, 3505, I, "Hue=Gauss Curvature", true, 0},
    {7354, 3506, I, "Hue=Mean Curvature", true, 0},
    {7354, 3507, I, "Hue=Willmore Density", true, 0},
    {7354, 3508, L, "-", false, 0},
    {7354, 3509, I, "White Paint", true, 0},
    {7354, 3510, I, "User Paint...", true, 0},
    {7354, 3511, L, "-", false, 0},
    {7354, 3512, I, "Distinguish Sides by Color", true, 0},
    {7354, 3513, I, "Set Surface Front Color...", true, 0},
    {7354, 3514, I, "Set Surface Back Color...", true, 0},
    {7354, 3515, I, "Default Front and Back Colors", true, 0},
    {7354, 3516, L, "-", false, 0},
    {7354, 3517, I, "User Coloration...", true, 0},
    {7354, 3518, I, "Two Sided User Coloration", true, 0},
    {7354, 3519, L, "-", false, 0},
    {7354, 3520, I, "Stereo", true, 0},
    // XAddPlanarCurvesMenu
    {2500, 2501, I, "Circle", true, 0},
    {2500, 2502, I, "Ellipse", true, 0},
    {2500, 2503, I, "Parabola", true, 0},
    {2500, 2504, I, "Hyperbola", true, 0},
    {2500, 2505, I, "Conic Section", true, 0},
    {2500, 2506, I, "Kepler Orbits", true, 0},
    {2500, 2507, L, "-", false, 0},
    {2500, 2508, I, "Nephroid of Freeth", true, 0},
    {2500, 2509, I, "Sine Curve", true, 0},
    {2500, 2550, I, "Pendulum ODE Function", true, 0},
    {2500, 2510, I, "Catenary", true, 0},
    {2500, 2511, L, "-", false, 0},
    {2500, 2512, I, "Convex Curve", true, 0},
    {2500, 2513, I, "Tractrix", true, 0},
    {2500, 2514, I, "Cissoid, Strophoid", true, 0},
    {2500, 2515, I, "Conchoid of Nicomedes", true, 0},
    {2500, 2516, I, "Lemniscate", true, 0},
    {2500, 2517, L, "-", false, 0},
    {2500, 2518, I, "Clothoid", true, 0},
    {2500, 2519, I, "Archimedean Spiral", true, 0},
    {2500, 2520, I, "Logarithmic Spiral", true, 0},
    {2500, 2521, L, "-", false, 0},
    {2500, 2522, I, "Cycloid", true, 0},
    {2500, 2523, I, "Epi- and Hypocycloids", true, 0},
    {2500, 2524, I, "Cardioid", true, 0},
    {2500, 2525, I, "Limaçon", true, 0},
    {2500, 2526, I, "Astroid", true, 0},
    {2500, 2527, I, "Deltoid", true, 0},
    {2500, 2528, I, "Nephroid", true, 0},
    {2500, 2529, I, "Lissajous Plane Curve", true, 0},
    {2500, 2530, L, "-", false, 0},
    {2500, 2531, I, "Cubic Polynomial Graph", true, 0},
    {2500, 2532, I, "Cuspidal Cubic", true, 0},
    {2500, 2537, I, "Nodal Cubic", true, 0},
    {2500, 2533, I, "Parametrized Cubic Rational Graph", true, 0},
    {2500, 2536, I, "Folium", true, 0},
    {2500, 2538, L, "-", false, 0},
    {2500, 2534, I, "Implicit Cubic Rational Graph", true, 0},
    {2500, 2535, I, "Implicit Elliptic Cubic", true, 0},
    {2500, 2539, I, "Implicit Cassinian Oval", true, 0},
    {2500, 2540, I, "Implicit Tacnodal Quartic", true, 0},
    {2500, 2541, I, "(y^2 -x^3)^2 - (x^5) y = ff", true, 0},
    {2500, 2543, L, "-", false, 0},
    {2500, 2544, I, "User (Parametric---Cart.)...", true, 'U'},
    {2500, 2545, I, "User (Parametric---Polar)...", true, 0},
    {2500, 2546, I, "User(Graph)...", true, 0},
    {2500, 2547, I, "User (Implicit)...", true, 0},
    {2500, 2548, I, "User (Curvature)...", true, 0},
    // XAddSpaceCurvesMenu
    {2600, 2601, I, "Helix", true, 0},
    {2600, 2602, I, "Torus Knot", true, 0},
    {2600, 2603, I, "Genus 2 Knot", true, 0},
    {2600, 2604, I, "Cinquefoil Knot", true, 0},
    {2600, 2605, L, "-", false, 0},
    {2600, 2606, I, "Trefoil Knot", true, 0},
    {2600, 2607, I, "Figure 8 Knot", true, 0},
    {2600, 2608, I, "Morph Prime Knots 5 4 3", true, 0},
    {2600, 2609, I, "Granny Knot", true, 0},
    {2600, 2610, I, "Square Knot", true, 0},
    {2600, 2611, I, "Lissajous Curves, e.g. Knot 7_4", true, 0},
    {2600, 2632, I, "Constant Curvature On Cylinder", true, 0},
    {2600, 2633, I, "Constant Curvature On Torus", true, 0},
    {2600, 2612, I, "Constant Curvature", true, 0},
    {2600, 2634, I, "Constant Curvature Autoevolute", true, 0},
    {2600, 2613, I, "Constant Torsion", true, 0},
    {2600, 2614, L, "-", false, 0},
    {2600, 2615, I, "Two Cylinders", true, 0},
    {2600, 2616, I, "Viviani (implicit)", true, 0},
    {2600, 2617, L, "-", false, 0},
    {2600, 2618, I, "Viviani (parametric)", true, 0},
    {2600, 2619, I, "Spherical Ellipse", true, 0},
    {2600, 2620, I, "Spherical Cycloid", true, 0},
    {2600, 2635, I, "Spherical Lemniscate", true, 0},
    {2600, 2621, I, "Loxodrome", true, 0},
    {2600, 2622, I, "Solid Body (Eulers Polhode)", true, 0},
    {2600, 2623, L, "-", false, 0},
    {2600, 2624, I, "Corvane Braid List", true, 0},
    {2600, 2625, L, "-", false, 0},
    {2600, 2626, I, "User (Parametric---Cart.)...", true, 'U'},
    {2600, 2627, I, "User (Parametric---Polar)...", true, 0},
    {2600, 2628, I, "User (Parametric---Cylind.)...", true, 0},
    {2600, 2629, I, "User (Implicit)...", true, 0},
    {2600, 2630, I, "User (Curvature & Torsion)...", true, 0},
    // XAddConformalMapsMenu
    {2900, 2901, S, "Precompose with", true, 0},
    {2900, 2902, S, "Postcompose with", true, 0},
    {2900, 2903, L, "-", false, 0},
    {2900, 2904, I, "z --> z^2", true, 0},
    {2900, 2905, I, "z --> e^(aa z)", true, 0},
    {2900, 2906, I, "z --> 1/z", true, 0},
    {2900, 2907, I, "z --> z + 1/z", true, 0},
    {2900, 2908, I, "z --> aa z^ee + ee z", true, 0},
    {2900, 2909, I, "z --> (az+b)/(cz+d)", true, 0},
    {2900, 2910, I, "z --> (z+cc)/(1+conj(cc)z)", true, 0},
    {2900, 2911, I, "z --> log(z)", true, 0},
    {2900, 2912, I, "z --> sin(z)", true, 0},
    {2900, 2913, I, "z --> i tan(i z/2)", true, 0},
    {2900, 2914, I, "z --> sqrt(z)", true, 0},
    {2900, 2915, I, "z --> sn(z,m)", true, 0},
    {2900, 2916, I, "z --> conj(z) + aa z^2", true, 0},
    {2900, 2917, L, "-", false, 0},
    {2900, 2918, I, "Elliptic Function", true, 0},
    {2900, 2919, I, "     JD", true, 0},
    {2900, 2920, I, "     JE", true, 0},
    {2900, 2921, I, "     JF", true, 0},
    {2900, 2922, I, "     WP", true, 0},
    {2900, 2923, I, "  Rectangular Torus", true, 0},
    {2900, 2924, I, "  Rhombic Torus", true, 0},
    {2900, 2925, I, "  Parallelogram Torus", true, 0},
    {2900, 2926, L, "-", false, 0},
    {2900, 2927, I, "User Defined Conformal Map...", true, 'U'},
    // XAddPrecomposeSubItems
    {2901, 2701, I, "• Identity", true, 0},
    {2901, 2702, I, "• Inversion", true, 0},
    {2901, 2705, I, "• Square", true, 0},
    {2901, 2703, I, "• (1 - z)/(1 + z)", true, 0},
    {2901, 2704, I, "• SquareRoot", true, 0},
    {2901, 2706, I, "• Log", true, 0},
    {2901, 2707, I, "• Exponential", true, 0},
    // XAddPostcomposeSubItems
    {2902, 2801, I, "Identity •", true, 0},
    {2902, 2802, I, "Inversion •", true, 0},
    {2902, 2805, I, "Square •", true, 0},
    {2902, 2803, I, "(1 - z)/(1 + z) •", true, 0},
    {2902, 2804, I, "SquareRoot •", true, 0},
    {2902, 2806, I, "Log •", true, 0},
    {2902, 2807, I, "Exponential •", true, 0},
    // XAddClosedCurvesSubItems
    {7242, 5601, I, "Reflection Symmetry, bb=0:", true, 0},
    {7242, 5602, I, "cc = 0.5006", true, 0},
    {7242, 5603, I, "cc = 0.66906088", true, 0},
    {7242, 5604, I, "cc = 1.00844728", true, 0},
    {7242, 5605, I, "cc = 1.00..,dd = 1", true, 0},
    {7242, 5606, I, "cc = 1.2152", true, 0},
    {7242, 5607, I, "cc = 1.354743", true, 0},
    {7242, 5608, I, "cc = 1.35..,dd = 1", true, 0},
    {7242, 5620, I, "3-fold, deformed circle", true, 0},
    {7242, 5621, I, "7-fold, deformed circle", true, 0},
    {7242, 5609, I, "Normal Line Symmetry, dd=0", true, 0},
    {7242, 5610, I, "2-fold simple", true, 0},
    {7242, 5612, I, "3-fold simple", true, 0},
    {7242, 5613, I, "4-fold simple", true, 0},
    {7242, 5615, I, "5-fold simple", true, 0},
    {7242, 5622, I, "5-fold simple, tau > 0", true, 0},
    {7242, 5616, I, "5-2-knot", true, 0},
    {7242, 5617, I, "7-2-knot", true, 0},
    {7242, 5618, I, "like 6 helices", true, 0},
    {7242, 5619, I, "11-2-knot, tau > 0", true, 0},
    // XAddClosedTorsionCurvesSubItems
    {7355, 5701, I, " -- 3-fold symmetry : --", true, 0},
    {7355, 5702, I, "aa = 0.178, ff = 0.208", true, 0},
    {7355, 5703, I, "aa = 0.284, ff = 0.208", true, 0},
    {7355, 5704, I, "aa = 0.417, ff = 0.208", true, 0},
    {7355, 5705, I, "aa = 0.513, ff = 0.208", true, 0},
    {7355, 5706, I, "aa = 0.592, ff = 0.208", true, 0},
    {7355, 5707, I, "aa = 0.628, ff = 0.208", true, 0},
    {7355, 5708, I, "aa = 0.661, ff = 0.208", true, 0},
    {7355, 5709, I, "aa = 0.692, ff = 0.208", true, 0},
    {7355, 5710, I, "aa = 0.722, ff = 0.208", true, 0},
    {7355, 5711, I, " -- 4-fold symmetry : --", true, 0},
    {7355, 5712, I, "aa = 0.213, ff = 0.23", true, 0},
    {7355, 5713, I, "aa = 0.370, ff = 0.23", true, 0},
    {7355, 5714, I, "aa = 0.479, ff = 0.23", true, 0},
    {7355, 5715, I, "aa = 0.566, ff = 0.23", true, 0},
    {7355, 5716, I, "aa = 0.641, ff = 0.23", true, 0},
    {7355, 5717, I, "aa = 0.708, ff = 0.23", true, 0},
    {7355, 5718, I, "aa = 0.768, ff = 0.23", true, 0},
    {7355, 5719, I, "aa = 0.824, ff = 0.23", true, 0},
    {7355, 5720, I, "aa = 0.876, ff = 0.23", true, 0},
    {7355, 5721, I, " -- 5-fold symmetry : --", true, 0},
    {7355, 5722, I, "aa = 0.738, ff = 0.2324", true, 0},
    // XAddPolyhedraMenu
    {3000, 3001, I, "Tetrahedron", true, 0},
    {3000, 3002, I, "Hexahedron (Cube)", true, 0},
    {3000, 3003, I, "Octahedron", true, 0},
    {3000, 3004, I, "Dodecahedron", true, 0},
    {3000, 3005, I, "Icosahedron", true, 0},
    {3000, 3006, L, "-", false, 0},
    {3000, 3007, I, "Cuboctahedron", true, 0},
    {3000, 3008, I, "Icosidodecahedron", true, 0},
    {3000, 3009, I, "Buckyball", true, 0},
    {3000, 3010, I, "Rhombohedron", true, 0},
    {3000, 3011, I, "Rhombic Dodecahedron", true, 0},
    {3000, 3012, I, "Rhombic Triacontaeder", true, 0},
    {3000, 3013, L, "-", false, 0},
    {3000, 3014, I, "Keplers Great Dodecahedron", true, 0},
    // XAddODE1D_1stOrderMenu
    {4000, 4001, I, "Logistic", true, 0},
    {4000, 4002, I, "Mass Action", true, 0},
    {4000, 4003, L, "-", false, 0},
    {4000, 4004, I, "User ODE (1D) 1storder...", true, 'U'},
    // XAddODE1D_2ndOrderMenu
    {3600, 3601, I, "Harmonic Oscillator (2nd Order)", true, 0},
    {3600, 3602, I, "Pendulum (2nd Order)", true, 0},
    {3600, 3603, I, "Forced Oscillator", true, 0},
    {3600, 3604, I, "Forced Duffing Oscillator", true, 0},
    {3600, 3605, I, "Forced Van Der Pol Oscillator", true, 0},
    {3600, 3606, L, "-", false, 0},
    {3600, 3607, I, "User ODE (1D) 2ndorder...", true, 'U'},
    // XAddODE2D_1stOrderMenu
    {3200, 3201, I, "Harmonic Oscillator (1st Order)", true, 0},
    {3200, 3202, I, "Pendulum (1st Order)", true, 0},
    {3200, 3203, I, "Linear", true, 0},
    {3200, 3204, I, "Volterra-Lotka", true, 0},
    {3200, 3205, L, "-", false, 0},
    {3200, 3206, I, "User ODE (2D) 1storder...", true, 'U'},
    // XAddODE2D_2ndOrderMenu
    {3700, 3701, I, "Coupled Oscillators", true, 0},
    {3700, 3702, I, "Forced Oscillators", true, 0},
    {3700, 3703, I, "Foucault Pendulum", true, 0},
    {3700, 3704, L, "-", false, 0},
    {3700, 3705, I, "User ODE (2D) 2ndorder...", true, 'U'},
    // XAddODE3D_1stOrderMenu
    {3100, 3101, I, "Linear", true, 0},
    {3100, 3102, I, "Lorenz", true, 0},
    {3100, 3103, I, "Rikitake", true, 0},
    {3100, 3104, I, "Rössler", true, 0},
    {3100, 3105, L, "-", false, 0},
    {3100, 3106, I, "User ODE (3D) 1storder...", true, 'U'},
    // XAddODE3D_2ndOrderMenu
    {3900, 3901, I, "Coupled Oscillators", true, 0},
    {3900, 3902, I, "Forced Oscillators", true, 0},
    {3900, 3903, S, "Charged Particle", true, 0},
    {3900, 3904, L, "-", false, 0},
    {3900, 3905, I, "User ODE (3D) 2ndorder...", true, 'U'},
    // XAddChargedParticleSubItems
    {3903, 3801, I, "Constant Magnetic Field", true, 0},
    {3903, 3802, I, "Current In Straight Wire", true, 0},
    {3903, 3803, I, "Toroidal", true, 0},
    {3903, 3804, I, "Magnetic Dipole", true, 0},
    {3903, 3805, L, "-", false, 0},
    {3903, 3806, I, "User Magnetic Field...", true, 0},
    // XAddCentralForceMenu
    {3300, 3301, I, "Coulomb", true, 0},
    {3300, 3302, I, "Power Law", true, 0},
    {3300, 3303, I, "Yukawa", true, 0},
    {3300, 3304, I, "Hooke's Law", true, 0},
    {3300, 3305, I, "Higgs", true, 0},
    {3300, 3306, L, "-", false, 0},
    {3300, 3307, I, "User Central Force...", true, 'U'},
    // XAddLatticeModelsMenu
    {4200, 4201, I, "Fermi-Pasta-Ulam", true, 0},
    {4200, 4202, I, "Toda", true, 0},
    {4200, 4203, I, "Discrete Sine-Gordon", true, 0},
    {4200, 4204, I, "Tacoma Narrows Bridge", true, 0},
    {4200, 4205, I, "Discrete Klein-Gordon", true, 0},
    {4200, 4206, L, "-", false, 0},
    {4200, 4207, I, "User Lattice Model...", true, 'U'},
    // XAddWavesMenu
    {4500, 4501, I, "KDV Traveling Wave", true, 0},
    {4500, 4502, I, "KDV Two-Soliton", true, 0},
    {4500, 4503, S, "KDV IVP", true, 0},
    {4500, 4504, L, "-", false, 0},
    {4500, 4505, I, "Sine-Gordon Traveling Wave", true, 0},
    {4500, 4506, I, "Sine-Gordon Two-Soliton", true, 0},
    {4500, 4507, I, "Sine-Gordon Three-Soliton", true, 0},
    {4500, 4508, I, "Sine-Gordon Four-Soliton", true, 0},
    {4500, 4509, I, "Sine-Gordon Periodic", true, 0},
    {4500, 4510, I, "Sine-Gordon Breather", true, 0},
    {4500, 4511, I, "Sine-Gordon DoubleBreather", true, 0},
    {4500, 4512, L, "-", false, 0},
    {4500, 4513, I, "Cubic Schrödinger Traveling Wave", true, 0},
    {4500, 4514, I, "Cubic Schrödinger Single Breather", true, 0},
    {4500, 4515, I, "Cubic Schrödinger Double Breather", true, 0},
    {4500, 4516, I, "Cubic Schrödinger Two Soliton", true, 0},
    {4500, 4517, S, "NLS IVP", true, 0},
    {4500, 4518, I, "Circularize", true, 0},
    {4500, 4519, L, "-", false, 0},
    {4500, 4520, I, "Inviscid Burgers Equation", true, 0},
    {4500, 4521, I, "Wave Group and Envelope", true, 0},
    {4500, 4522, L, "-", false, 0},
    {4500, 4523, I, "User Wave Form...", true, 'U'},
    // XAddKDV_IVPSubItems
    {4503, 4301, I, "Gaussian", true, 0},
    {4503, 4302, I, "aa-Soliton", true, 0},
    {4503, 4303, I, "Two 1-Solitons", true, 0},
    {4503, 4304, I, "Zabusky-Kruskal", true, 0},
    {4503, 4305, I, "User KDV Wave-Form...", true, 0},
    // XAddNLS_IVPSubItems
    {4517, 4401, I, "Gaussian", true, 0},
    {4517, 4402, I, "1-Soliton", true, 0},
    {4517, 4403, I, "2-Soliton", true, 0},
    {4517, 4404, I, "2-Soliton Breather", true, 0},
    {4517, 4405, I, "Semi-classical Limit", true, 0},
    {4517, 4406, I, "User NLS Wave-Form...", true, 0},
    // XAddModelsSubItems
    {7341, 5801, I, "Harmonic Oscillator (undamped, unforced)", true, 0},
    {7341, 5802, I, "Harmonic Oscillator (damped, unforced)", true, 0},
    {7341, 5803, I, "Harmonic Oscillator (damped, forced---non-resonant)", true, 0},
    {7341, 5804, I, "Harmonic Oscillator (damped, forced---resonant)", true, 0},
    {7341, 5805, I, "Duffing Oscillator (undamped, unforced)", true, 0},
    {7341, 5806, I, "Duffing Oscillator (damped, unforced)", true, 0},
    {7341, 5807, I, "Duffing Oscillator (damped, forced---non-resonant)", true, 0},
    {7341, 5808, I, "Duffing Oscillator (damped, forced---resonant)", true, 0},
    {7341, 5809, L, "-", false, 0},
    {7341, 5810, I, "Harmonic to Duffing Morph", true, 0},
    {7341, 5811, I, "Morph Phase of Poincare Section I", true, 0},
    {7341, 5812, I, "Morph Phase of Poincare Section II", true, 0},
    // XAddInitialValuesSubItems
    {7178, 4101, I, "Small Velocity Perp to Field", true, 0},
    {7178, 4102, I, "Large Velocity Perp to Field", true, 0},
    {7178, 4103, I, "Small Velocity Oblique to Field", true, 0},
    {7178, 4104, I, "Large Velocity Oblique to Field", true, 0},
    {7178, 4105, I, "Small Velocity Tangent to Field", true, 0},
    {7178, 4106, I, "Large Velocity Tangent to Field", true, 0},
    // XAddFractalsAndChaosMenu
    {4800, 4801, I, "Koch Snowflake", true, 0},
    {4800, 4802, I, "Hilbert SquareFillCurve", true, 0},
    {4800, 4803, I, "Sierpinski Curve", true, 0},
    {4800, 4804, I, "Hilbert CubeFillCurve", true, 0},
    {4800, 4805, I, "Dragon Curve", true, 0},
    {4800, 4806, I, "Julia Set of  z^2 - c", true, 0},
    {4800, 4807, I, "Mandelbrot Set", true, 0},
    {4800, 4808, I, "Henon Map", true, 0},
    {4800, 4809, I, "Feigenbaum Tree", true, 0},
    {4800, 4810, I, "User Defined Feigenbaum Iteration", true, 0},
    {4800, 4811, I, "User Defined x y Iteration", true, 0},
    {4800, 4812, I, "Welling Iteration", false, 0},
    // XAddCValueSubItems
    {7177, 5401, S, "Attractors", true, 0},
    {7177, 5402, S, "Between Attractors", true, 0},
    {7177, 5403, S, "Siegel Disks", true, 0},
    {7177, 5404, S, "One S.C. Open Component", true, 0},
    {7177, 5405, S, "Outside Mandelbrot Set", true, 0},
};

// Collects one level in table order. The pointers stay valid because they point into the constant
// table, and an id that heads no rows gives an empty list.
std::vector<const Row*> RowsOf(int32_t parent) {
  std::vector<const Row*> out;
  for (const Row& row : kRows)
    if (row.parent == parent) out.push_back(&row);
  return out;
}

// Checks the rows of one menu or submenu (and, through submenu entries, of
// the submenus below it): labels in screen order, ids in building order,
// kind, sensitivity, check mark and key.
void ExpectMenuRows(int32_t parent) {
  // The traces pile up through the recursion, so a failure deep in a submenu names the whole chain
  // of menus above it.
  SCOPED_TRACE(parent);
  const std::vector<const Row*> rows = RowsOf(parent);
  // Stops on an id that has no rows in the table. An ASSERT in this helper ends only the current
  // call, so the calling test carries on with its next menu.
  ASSERT_FALSE(rows.empty());
  std::vector<std::string> labels;
  std::vector<int32_t> ids;
  for (const Row* row : rows) {
    labels.push_back(row->text);
    ids.push_back(row->cmd);
  }
  // Reads the labels from the GTK widgets, while the iteration below walks the program's own item
  // list. Checking both catches a widget that is out of step with its record.
  EXPECT_EQ(ShellLabels(MenuShell(parent)), labels);
  std::vector<int32_t> builtIDs;
  EXPECT_EQ(XIterateMenuItems(parent,
                              [&](MenuItemPtr item) {
                                // The callback notes each id in the order visited and reports 0;
                                // the iteration as a whole must return 0 too.
                                builtIDs.push_back(item->miCmdID);
                                return OSErr{0};
                              }),
            0);
  EXPECT_EQ(builtIDs, ids);
  for (const Row* row : rows) {
    SCOPED_TRACE(row->cmd);
    MenuPtr menu = nullptr;
    MenuItemPtr item = nullptr;
    // The lookup is by id over the whole bar, not just in this menu. Comparing the name afterwards
    // shows whether it found the row that was meant.
    ASSERT_TRUE(MBMenuBarLookUpCmdID(gMenuBar, row->cmd, menu, item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->miName.ToUTF8(), row->text);
    EXPECT_EQ(item->miIsSubMenuFlag, row->kind == S);
    // The type of the widget is checked as well, because the text "-" alone would not make an item
    // a separator.
    EXPECT_EQ(GTK_IS_SEPARATOR_MENU_ITEM(item->miItemRef), row->kind == L);
    EXPECT_EQ(item->miCommandKey, row->key);
    EXPECT_EQ(item->miCommandModifiers, 0);
    if (row->kind == I) {
      // GTK_WIDGET_SENSITIVE reads the item's own flag, not that of the menus around it. Headings
      // such as 801 and the Welling item 4812 are the ones expected to be off.
      EXPECT_EQ(bool(GTK_WIDGET_SENSITIVE(item->miItemRef)), row->enabled);
      // Object items carry no extra string. The c-value items do, and they are checked in a test
      // of their own.
      EXPECT_TRUE(item->miAppStr.empty());
    }
    // Rows without a key skip the accelerator query.
    if (row->key != 0) {
      guint n = 0;
      // Asks for the entries bound to Ctrl and this key. The count shows that the shortcut is
      // registered with the bar's group, but not which item it starts.
      gtk_accel_group_query(gMenuBar.mbrAccelGroup, static_cast<guchar>(row->key), GDK_CONTROL_MASK,
                            &n);
      EXPECT_GE(n, 1u);
    }
    // Goes down after the entry itself has been checked. The depth is limited by the table: 3900
    // leads to 3903, whose rows open nothing further.
    if (row->kind == S) ExpectMenuRows(row->cmd);
  }
}

// One row describes a switch completely: what is chosen, which menu appears, and what the globals
// and the pane hold afterwards.
struct CategoryCase {
  // Three different numbers can describe one category: item 2301 puts in menu 4000 and stores
  // category 53. For plane curves the item and the category are both 2401.
  int32_t item;      // Category menu or ODE submenu item
  int32_t menuCmd;   // the object menu it puts in the bar
  const char* title;
  // TheOriginalCategory is expected to hold the same value after a switch made from the menu.
  int16_t category;  // TheCategory afterwards
  // Kept apart from the title because the two can differ: the menu reads "Fractals & Chaos" while
  // the stored name is "Fractals".
  const char* name;  // TheCurrentCategoryName
  gui::Colour pane;  // the cleared graphics pane
};

// Surfaces comes after another category, so that it is a real switch too.
const CategoryCase kCategoryCases[] = {
    {2401, 2500, "Plane Curves", 2401, "Plane Curves", gui::kWhite},
    {2402, 2600, "Space Curves", 2402, "Space Curves", gui::kWhite},
    {2403, 1500, "Surfaces", 2403, "Surfaces", gui::kWhite},
    {2404, 2900, "Conformal Maps", 2404, "Conformal Maps", gui::kBlack},
    {2405, 3000, "Polyhedra", 2405, "Polyhedra", gui::kWhite},
    {2407, 4500, "Waves", 2407, "Waves", gui::kWhite},
    {2409, 4800, "Fractals & Chaos", 2409, "Fractals", gui::kWhite},
    // The white background this switch gives the port lasts only until the
    // panes are shown: the toolbar drawn then takes the colours from
    // TheBackground, which is 1 (black) for every equation category.
    {2301, 4000, "ODE(1D)-1st Order", 53, "ODE(1D) 1stOrder", gui::kBlack},
    {2302, 3600, "ODE(1D)-2nd Order", 50, "ODE(1D) 2ndOrder", gui::kBlack},
    {2303, 3200, "ODE (2D)-1st Order", 40, "ODE(2D) 1stOrder", gui::kBlack},
    {2304, 3700, "ODE(2D)-2nd Order", 51, "ODE(2D) 2ndOrder", gui::kBlack},
    {2305, 3100, "ODE (3D)-1st Order", 38, "ODE(3D) 1stOrder", gui::kBlack},
    {2306, 3900, "ODE(3D)-2nd Order", 52, "ODE(3D) 2ndOrder", gui::kBlack},
    {2307, 3300, "Central Force", 41, "Central Force", gui::kWhite},
    {2308, 4200, "Lattice Models", 58, "Lattice Models", gui::kWhite},
};

// 2406 and 2408 are left out, as they have no object menu and no row in the cases above.
const int32_t kCategoryItems[] = {2401, 2402, 2403, 2404, 2405, 2407, 2409};
// These live in a submenu but share one choice with the list above: for item 2305 every mark in
// the first list must be off and 2305 alone on in this one.
const int32_t kODEItems[] = {2301, 2302, 2303, 2304, 2305, 2306, 2307, 2308};

// Needs nothing beyond the shared fixture, and serves as the base for the Action submenu tests
// further down.
class ObjectMenusTest : public ProgramStateTest {};

TEST_F(ObjectMenusTest, EachCategoryPutsItsObjectMenuInTheBarChecksItAndClearsThePane) {
  for (const CategoryCase& c : kCategoryCases) {
    SCOPED_TRACE(c.title);
    PaintMarkIntoGraphicsWindow();
    // Makes sure that the mark really differs from the background expected later. Without this, a
    // pane that was not cleared could pass.
    ASSERT_NE(GraphicsPane().At(50, 30), c.pane);
    ASSERT_TRUE(Activate(c.item));
    EXPECT_EQ(BarTitles(), (std::vector<std::string>{"File", "Edit", "Category", c.title, "Documentation",
                                                     "Action", "Settings", "View", "Animate"}));
    EXPECT_EQ(TheCategory, c.category);
    EXPECT_EQ(TheOriginalCategory, c.category);
    EXPECT_EQ(TheCurrentCategoryName.ToStdString(), c.name);
    EXPECT_FALSE(AnObjectExists);
    // Items that do not match are checked for being off, so a mark left behind by the previous
    // category fails here.
    for (int32_t item : kCategoryItems) EXPECT_EQ(IsChecked(item), item == c.item) << item;
    for (int32_t item : kODEItems) EXPECT_EQ(IsChecked(item), item == c.item) << item;
    // The whole pane shows the background: the mark is gone.
    const gui::Snapshot pane = GraphicsPane();
    // The box encloses the pixels that differ from the background, so an empty box means that the
    // pane has one colour throughout.
    const gui::PixelBox ink = pane.BoundsOfDifferent(c.pane);
    // On failure the message gives the box, the pane's size and, in hexadecimal, the colour at the
    // box's upper left corner, which helps to tell leftover drawing from a wrong background.
    EXPECT_TRUE(ink.Empty()) << ink.Left << "," << ink.Top << " " << ink.Right << "," << ink.Bottom << " of " << pane.Width() << "x" << pane.Height() << " colour " << std::hex << pane.At(ink.Left, ink.Top);
    // The update buffer may not exist, in which case the pane on screen is the only thing
    // compared.
    if (gui::UpdateBufferDrawable() != nullptr) {
      // The buffer is addressed with the pane's offset added, so this samples the point 50 pixels
      // in from the pane's left and top edges.
      EXPECT_EQ(gui::ColourAt(gui::UpdateBufferDrawable(), GraphicsScreen.Left + 50, GraphicsScreen.Top + 50),
                c.pane);
    }
    EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), "Orlanvis...Ready");
    EXPECT_EQ(CurrentDisplayedFrame, -2);
    // Has to run inside the loop, because the next switch takes this object menu out of the bar
    // again.
    ExpectMenuRows(c.menuCmd);
  }
  // None of the fifteen switches may have raised a message. The list is read once, after the loop,
  // so it covers them all.
  EXPECT_TRUE(Messages().empty());
}

// The handler each object menu's items reach (the user-defined implicit
// surface has its own), and the defaults routine SetDefaults2 hands the id to
// ("" where it only stores the name).
struct Family {
  // The menu or submenu whose direct rows are tried. Submenus have entries of their own, since
  // their handlers can differ from the parent menu's.
  int32_t parent;
  // The category to choose first, so that the menu is in the bar. A submenu names the category of
  // the menu that holds it: 3903 needs item 2306.
  int32_t categoryItem;
  // Compared as text with the name the dispatcher reports for an id; the handler itself is not
  // run.
  const char* handler;
  const char* defaults;
};

// The eight ODE object menus share one handler. The charged-particle submenu 3903 has its own
// although it hangs below one of them. The Action submenus are not listed here.
const Family kFamilies[] = {
    {1500, 2403, "DoParametricSurfaceMenu2", "SetParametricSurfaceDefaults"},
    {1527, 2403, "DoSurfaceOfRevolutionMenu2", ""},
    {1528, 2403, "DoNonOrientableMenu2", "SetParametricSurfaceDefaults"},
    {1529, 2403, "DoSphericalSurfaceMenu2", "SetParametricSurfaceDefaults"},
    {1530, 2403, "DoCurvatureMinusOneMenu2", "SetCurvatureMinusOneSurfaceDefaults"},
    {1531, 2403, "DoMinimalSurfaceMenu2", "SetMinimalSurfaceDefaults"},
    {1532, 2403, "DoCMCMenu2", "SetParametricSurfaceDefaults"},
    {1533, 2403, "DoImplicitSurfaceMenu2", "SetImplicitSurfaceDefaults"},
    {1534, 2403, "DoWardMenu2", "SetWardSolitonDefaults"},
    {1535, 2403, "DoAnandWardMenu2", "SetAnandWardSurfaceDefaults"},
    {1536, 2403, "DoVoxelMenu2", "SetVoxelCloudDefaults"},
    {2500, 2401, "DoPlaneCurveMenu2", "SetPlaneCurveDefaults"},
    {2600, 2402, "DoSpaceCurveMenu2", "SetSpaceCurveDefaults"},
    {2900, 2404, "DoConformalMapMenu2", "SetConformalMapDefaults"},
    {2901, 2404, "DoPrecomposeMenu2", ""},
    {2902, 2404, "DoPostcomposeMenu2", ""},
    {3000, 2405, "DoPolyhedraMenu2", "SetPolyhedraDefaults"},
    {4000, 2301, "DoMasterODEMenu2", ""},
    {3600, 2302, "DoMasterODEMenu2", ""},
    {3200, 2303, "DoMasterODEMenu2", ""},
    {3700, 2304, "DoMasterODEMenu2", ""},
    {3100, 2305, "DoMasterODEMenu2", ""},
    {3900, 2306, "DoMasterODEMenu2", ""},
    {3903, 2306, "DoMagneticFieldMenu2", ""},
    {3300, 2307, "DoMasterODEMenu2", ""},
    {4200, 2308, "DoMasterODEMenu2", ""},
    {4500, 2407, "DoWaveMenu2", "SetWaveDefaults"},
    {4503, 2407, "DoKDV_IVPMenu2", ""},
    {4517, 2407, "DoNLS_IVPMenu2", ""},
    {4800, 2409, "DoFractalMenu2", "SetFractalDefaults"},
};

// What the menu bar's select callback received.
struct Delivered {
  int32_t id = 0;
  std::string name;
  // Tells one delivery from none or several, which the id and name alone would not show.
  int count = 0;
};
// Global because the callback is a plain function and has no other place to leave its result for
// the test.
Delivered gSelected;
// The same kind of record for the second stage, with the name of the defaults routine added.
struct Defaulted {
  int32_t id = 0;
  std::string name;
  std::string routine;
  int count = 0;
};
// Filled by the observer during SetDefaults2 and emptied by the test before each call.
Defaulted gDefaults;

// Takes the place of the real dispatcher for a while. The old count is read before the record is
// overwritten, so two calls in a row give 2. The item's extra string is ignored.
void RecordSelect(int32_t id, const Str255& name, const MBAppString&) {
  gSelected = {id, name.ToUTF8(), gSelected.count + 1};
}
// The routine's name is copied into a string, so the record does not depend on the pointer after
// the call. Families that only store the name are expected to leave it empty.
void RecordDefaults(int32_t id, const Str255& name, const char* routine) {
  gDefaults = {id, name.ToUTF8(), routine, gDefaults.count + 1};
}

// The widget hands its item's id and label to the bar's select callback;
// here the callback only records them (the handlers themselves would draw),
// and the test follows them through the dispatcher's route and SetDefaults2.
TEST_F(ObjectMenusTest, EveryObjectItemDeliversItsIdAndLabelToItsHandlerAndDefaultsRoutine) {
  // Stays installed for the whole test and is taken out at the end, since it is set for the
  // program and not for this fixture.
  SetDefaultsObserver(RecordDefaults);
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.parent);
    // A family whose id has no rows would otherwise pass without trying a single item.
    ASSERT_FALSE(RowsOf(family.parent).empty());
    // This must come before the callbacks are exchanged: the switch needs the real dispatcher, and
    // the recorder would only note the choice and leave the old menu in the bar.
    ASSERT_TRUE(Activate(family.categoryItem));
    MBMenuBarSetCallbacks(gMenuBar, RecordSelect, nullptr);
    for (const Row* row : RowsOf(family.parent)) {
      // Separators, submenu entries and insensitive items cannot deliver a choice. This leaves out
      // the headings 801 and 808 and the Welling item 4812.
      if (row->kind != I || !row->enabled) continue;
      SCOPED_TRACE(row->cmd);
      // Emptied before each item, so that a count of 1 belongs to this activation and not to the
      // one before.
      gSelected = {};
      ASSERT_TRUE(Activate(row->cmd));
      ASSERT_EQ(gSelected.count, 1);
      EXPECT_EQ(gSelected.id, row->cmd);
      // The label passes from the widget through a Str255 and back to UTF-8, so names such as
      // "Limaçon" and "Schrödinger" test the conversion as well.
      EXPECT_EQ(gSelected.name, row->text);
      // Item 1132 is the exception in menu 1533: it goes to a handler of its own, while its
      // neighbours go to the implicit-surface handler.
      EXPECT_EQ(std::string(MenuEventHandlerName(gSelected.id)),
                row->cmd == 1132 ? "HandleUserDefinedImplicitSurface" : family.handler);
      // The handler passes what it received on to SetDefaults2.
      gDefaults = {};
      Str255 name;
      // Builds the Str255 from what was delivered, not from the table, so that the second stage
      // works on the real output of the first. A result of 0 means that the text could be
      // converted.
      ASSERT_EQ(Str255::FromUTF8(gSelected.name, name), 0);
      // Called directly, because the handler that would normally make this call has been replaced
      // by the recorder.
      SetDefaults2(gSelected.id, name);
      ASSERT_EQ(gDefaults.count, 1);
      EXPECT_EQ(gDefaults.id, row->cmd);
      EXPECT_EQ(gDefaults.name, row->text);
      // An empty expected name still requires one observer call, as the count above has to be 1
      // for those families too.
      EXPECT_EQ(gDefaults.routine, family.defaults);
      // The elliptic function's kinds and tori name the object after the
      // function they share.
      const bool ellipticKind = row->cmd >= 2919 && row->cmd <= 2925;
      // SetDefaults2 receives the item's own label in either case; only the name that it stores
      // differs.
      EXPECT_EQ(TheCurrentObjectName.ToUTF8(), ellipticKind ? std::string("Elliptic Function") : row->text);
    }
    // The real dispatcher has to be back before the next family, whose category is chosen through
    // the same bar.
    MBMenuBarSetCallbacks(gMenuBar, DoMenuEvent2, nullptr);
  }
  // Removes the observer, so that later tests do not go on writing into this record.
  SetDefaultsObserver(nullptr);
}

// The Action menu appends these submenus behind its fixed head; here they are
// appended the same way, checked, and removed again.
class ActionSubmenusTest : public ObjectMenusTest {
 protected:
  void TearDown() override {
    // Takes the appended submenus off again while the menus are still as the test left them, and
    // then lets the base class finish.
    XShrinkMenuByCmdID(kCmdActionMenu, kCmdActionLine1);
    ObjectMenusTest::TearDown();
  }
  // The filler receives the id of the entry it is to fill, so one helper serves each of the
  // submenus. It returns nothing because the ASSERT macros need a void function.
  static void AppendFilled(int32_t entryCmdID, const char* label, OSErr (*filler)(int32_t)) {
    Str255 text;
    ASSERT_EQ(text.SetBytes(label), 0);
    // The entry has to exist first: the filler finds its submenu by this id. If appending fails,
    // the helper returns before the filler is called.
    ASSERT_EQ(XAppendSubMenu(kCmdActionMenu, text, true, false, entryCmdID), 0);
    // Checked without stopping, since this is the helper's last step; the tests go on to compare
    // what was built.
    EXPECT_EQ(filler(entryCmdID), 0);
  }
  // The submenus of surfaces, curves and ODEs that the Action menu can hold.
  static void AppendSurfaceCurveAndODESubmenus() {
    // The ids that these constants stand for are the parents used in the table, so the rows can be
    // checked by number afterwards.
    AppendFilled(kCmdActionGridSpacing, "Grid Spacing", XAddGridSpacingSubItems);
    AppendFilled(kCmdActionSurfaceColoration, "Surface Coloration", XAddSurfaceColorationSubItems);
    AppendFilled(kCmdActionOtherClosedCurves, "Closed Curves", XAddClosedCurvesSubItems);
    AppendFilled(kCmdActionClosedTorsionCurves, "Closed Torsion Curves", XAddClosedTorsionCurvesSubItems);
    AppendFilled(kCmdActionModelsAndMorphs, "Models", XAddModelsSubItems);
    // The constant speaks of backwards iteration, but here the entry is filled with the six
    // initial-value items of the table.
    AppendFilled(kCmdActionCreateViaOrderedBackwardsIteration, "Initial Values", XAddInitialValuesSubItems);
  }
};

TEST_F(ActionSubmenusTest, SurfaceCurveAndODESubmenusHoldTheirRows) {
  AppendSurfaceCurveAndODESubmenus();
  // The c-value menu 7177 is not in this list. Its entries are submenus without rows in the table,
  // so ExpectMenuRows would go down into 5401 and stop at the empty list. The value tables are
  // compared separately below.
  for (int32_t entry : {7287, 7354, 7242, 7355, 7341, 7178}) ExpectMenuRows(entry);
}

// In the finished bar of every category (the general menus, the category's
// object menu and every submenu the Action menu can append) no two menus or
// items carry one command id, so that every id names exactly one command.
TEST_F(ActionSubmenusTest, CommandIdsAreUniqueInTheFinishedBarOfEveryCategory) {
  for (const CategoryCase& c : kCategoryCases) {
    SCOPED_TRACE(c.title);
    // Chosen before anything is appended, so the added submenus join the bar as the switch has
    // left it.
    ASSERT_TRUE(Activate(c.item));
    // Added under each category, even where the program would not offer them, so an id clash shows
    // up whichever submenus are present together.
    AppendSurfaceCurveAndODESubmenus();
    // Appended on its own because the shared helper leaves out the c-values, which the row test
    // above could not check.
    AppendFilled(kCmdActionCValue, "c-Value", XAddCValueSubItems);

    const gui::BarCommandIDs ids = gui::WalkBarCommandIDs();
    const auto& seen = ids.seen;
    // Compared with an empty list instead of testing for emptiness, so that a failure prints the
    // ids concerned.
    EXPECT_EQ(ids.duplicates, std::vector<std::string>{});
    // The walk reached the object menu and the last c-value item.
    EXPECT_EQ(seen.count(c.menuCmd), 1u);
    // 6303 is the third and last item of the last c-value submenu, so its presence shows that the
    // walk went through two levels below the Action menu.
    EXPECT_EQ(seen.count(6303), 1u);
    for (const Row& row : kRows) {
      // Looks at the object menu's own rows. Rows of its submenus are covered by the duplicate
      // check, but their presence is not asked for here.
      if (row.parent == c.menuCmd) {
        EXPECT_EQ(seen.count(row.cmd), 1u) << row.cmd;
      }
    }
    // Without this the next category would start with the submenus still in place, and appending
    // them again would create the very duplicates the test looks for.
    XShrinkMenuByCmdID(kCmdActionMenu, kCmdActionLine1);
  }
}

// The c-value value texts parsed independently of the formula language:
// "a + b * i" with free spacing, where b may be a product of numbers.
bool ParseCValue(std::string text, double& re, double& im) {
  // Spaces only line up the columns in the menu. For example, " -0.4253 - 0.2078  * i" becomes
  // "-0.4253-0.2078*i".
  std::string t;
  for (char ch : text)
    if (ch != ' ') t += ch;
  const std::string tail = "*i";
  // A text that does not end in "*i" is refused. On both failing paths the results are left
  // untouched.
  if (t.size() < tail.size() || t.compare(t.size() - tail.size(), tail.size(), tail) != 0) return false;
  // Cuts off the "*i", leaving "-0.4253-0.2078" in the example.
  t.resize(t.size() - tail.size());
  std::size_t split = std::string::npos;
  // Starts at 1 so that the sign of the real part is not taken for the separator. The last sign
  // found wins, and one directly after an "e" is skipped because it belongs to an exponent. In the
  // example the split is at index 7.
  for (std::size_t k = 1; k < t.size(); ++k)
    if ((t[k] == '+' || t[k] == '-') && t[k - 1] != 'e') split = k;
  // Without a second sign there is no imaginary part to separate, so the text is refused.
  if (split == std::string::npos) return false;
  re = std::stod(t.substr(0, split));
  // The separating sign becomes the starting factor, and the loop multiplies the numbers onto it.
  // The example gives -1 times 0.2078.
  im = t[split] == '-' ? -1.0 : 1.0;
  std::string factors = t.substr(split + 1);
  std::size_t start = 0;
  while (true) {
    // Takes one factor at a time, so "0.125*1.73205080757" comes to about 0.2165.
    const std::size_t star = factors.find('*', start);
    // After the last star the search finds nothing and the length becomes very large; substr then
    // simply takes the rest of the text.
    im *= std::stod(factors.substr(start, star - start));
    if (star == std::string::npos) break;
    start = star + 1;
  }
  return true;
}

// Describes one c-value submenu, so that the tests can treat the five tables alike although their
// sizes differ.
struct CFamily {
  const char* title;
  int32_t submenu;
  // The id just below the first item: entry i, counted from 0, has the id base + i + 1. Base 5900
  // with 37 entries covers 5901 to 5937.
  int32_t base;
  // The length of both tables. The pointers below carry no length, so loops have to stop at this
  // number.
  long count;
  const char* const* values;  // 0-based views of the 1-based tables
  // Runs parallel to the values: the same index gives the text that follows the value in the menu
  // label.
  const char* const* names;
};

// The table's length is deduced from the argument, so tables of different sizes come out as the
// same pointer type.
template <long N>
const char* const* Data(const Array1<const char*, 1, N>& table) {
  // Entry 1 is the first element of the table, so the returned pointer can be indexed from 0.
  return &table[1];
}

const std::vector<CFamily>& CFamilies() {
  // Built on the first call and then kept. This way it does not depend on the order in which
  // globals of different source files are initialised.
  static const std::vector<CFamily> families = {
      {"Attractors", 5401, 5900, 37, Data(kAttractorValueStrs), Data(kAttractorNameStrs)},
      {"Between Attractors", 5402, 6000, 8, Data(kBetweenAttractorValueStrs), Data(kBetweenAttractorNameStrs)},
      {"Siegel Disks", 5403, 6100, 8, Data(kSiegelDiskValueStrs), Data(kSiegelDiskNameStrs)},
      {"One S.C. Open Component", 5404, 6200, 32, Data(k1ScOpenCompValueStrs), Data(k1ScOpenCompNameStrs)},
      {"Outside Mandelbrot Set", 5405, 6300, 3, Data(kOutsideMandelbrotValueStrs), Data(kOutsideMandelbrotNameStrs)},
  };
  return families;
}

// A value text that does not compile would silently give c = 0: every text
// of the tables compiles to the value it shows; only the two empty Siegel-disk
// headings do not compile.
TEST(CValueTexts, EveryValueTextCompilesToTheNumberItShows) {
  // A plain TEST is enough, since compiling a text needs neither menus nor the program-state
  // fixture.
  for (const CFamily& family : CFamilies()) {
    for (long i = 0; i < family.count; ++i) {
      SCOPED_TRACE(std::string(family.title) + " " + std::to_string(i + 1) + ": \"" + family.values[i] + "\"");
      // -1 stands for no error position. Success means that it is still -1 and the message is
      // empty; both are checked further down.
      int16_t position = -1;
      Str255 message;
      ExpTree tree;
      CreateComplexExpTreeFromString(tree, family.values[i], position, message);
      // The value is copied out before the tree is released on the next line.
      const complex c = GetExpComplexValue(tree);
      // Done ahead of the first assertion and of the continue, so that no way out of this pass
      // leaves the tree behind.
      ExpTreeDone(tree);
      if (std::string(family.values[i]).empty()) {
        // Entries 1 and 5 of the Siegel disks are items 6101 and 6105, which show a formula as a
        // heading and have no value of their own.
        EXPECT_TRUE(family.base == 6100 && (i + 1 == 1 || i + 1 == 5));
        // A failed compilation may show itself by a position or by a message, and either one is
        // accepted.
        EXPECT_TRUE(position >= 0 || !message.Empty());
        continue;
      }
      // Stops at the first text that fails, because its value would mean nothing in the
      // comparisons below.
      ASSERT_EQ(position, -1) << message.ToStdString();
      ASSERT_TRUE(message.Empty());
      double re = 0, im = 0;
      // A second, simpler reading of the same text. Comparing the two avoids a third list of
      // expected numbers that would have to be kept in step with the tables.
      ASSERT_TRUE(ParseCValue(family.values[i], re, im));
      EXPECT_NEAR(c.Re, re, 1e-12);
      EXPECT_NEAR(c.Im, im, 1e-12);
      // Guards against two readings that agree on 0 by mistake: outside the first entry of a
      // family, at least one part has to be different from 0.
      EXPECT_TRUE(re != 0.0 || im != 0.0 || i == 0);  // only " 0.0 + 0.0 * i" is c = 0
    }
  }
}

TEST_F(ActionSubmenusTest, CValueSubmenusShowValueAndNameAndCarryTheValueText) {
  AppendFilled(kCmdActionCValue, "c-Value", XAddCValueSubItems);
  // The five entries are compared here from the widgets, as the general row test does not visit
  // this menu.
  EXPECT_EQ(ShellLabels(MenuShell(kCmdActionCValue)),
            (std::vector<std::string>{"Attractors", "Between Attractors", "Siegel Disks", "One S.C. Open Component",
                                      "Outside Mandelbrot Set"}));
  for (const CFamily& family : CFamilies()) {
    SCOPED_TRACE(family.title);
    // Compared before the items are looked up one by one, so that an extra item at the end does
    // not go unnoticed.
    EXPECT_EQ(XCountMenuItems(family.submenu), family.count);
    std::vector<std::string> labels;
    for (long i = 0; i < family.count; ++i) {
      // Value and name are joined without anything between them, so the spacing that lines up the
      // columns has to be part of the table texts.
      labels.push_back(std::string(family.values[i]) + family.names[i]);
      Str255 name;
      MBAppString app;
      int32_t parent = 0;
      // Ends the test on a missing id; otherwise the two checks that follow would look at the
      // empty starting values.
      ASSERT_TRUE(XFindItemByCmdID(family.base + static_cast<int32_t>(i) + 1, parent, name, app));
      EXPECT_EQ(parent, family.submenu);
      // The extra string holds the value text alone, without the name that follows it in the
      // label.
      EXPECT_EQ(app, family.values[i]);
    }
    EXPECT_EQ(ShellLabels(MenuShell(family.submenu)), labels);
  }
  // As the user reads them.
  EXPECT_EQ(WidgetLabel(ItemWidget(5901)), " 0.0     + 0.0           * i  Circle                 FP");
  // The first Siegel-disk entry is a heading with an empty value, so its label consists of the
  // name text only.
  EXPECT_EQ(WidgetLabel(ItemWidget(6101)), "FP:  C = 0.25*[sqr[exp[2pi*i*sqrt] - 1] - 1]");
  EXPECT_EQ(WidgetLabel(ItemWidget(6303)), " -0.4253 - 0.2078  * i       Cantor set");
  // One past the last entry: the submenu must end where its table ends.
  EXPECT_FALSE(XMenuItemExists(6304));
}

TEST_F(ActionSubmenusTest, ChoosingACValueItemSetsCAndTheJuliaType) {
  // The Julia set's Action block holds the c-value submenu; the rebuild after
  // each chosen value appends it again.
  const ScopedActionChoices cValues(FractalCategory, [] {
    // As with the surface coloration, the filler runs only after the entry was appended with
    // result 0.
    if (ActionMenuUpdate::AppendSubmenu(kCmdActionCValue, "c-Value") == 0) XAddCValueSubItems(kCmdActionCValue);
  });
  ASSERT_TRUE(Activate(2409));
  // Switching to the fractals has just cleared the object, and the Action block under test is the
  // one for an object that is drawn.
  AnObjectExists = true;  // a Julia set is drawn
  // This update rebuilds the Action menu through the choices registered above. It is what brings
  // the c-value items into the bar.
  XUpdateMenus(false);
  // One item is looked for before any is chosen, so that a block that was not appended is reported
  // here.
  ASSERT_NE(ItemWidget(5908), nullptr);
  struct Case {
    int32_t item;
    double cc, dd;
    int16_t type;
  };
  // One item from each of the five submenus, in their order, and the type rises with them from 10
  // to 14. The item numbers follow from the bases: 6232 is entry 32 of base 6200.
  const Case cases[] = {
      {5908, 0.1227, 0.7545, 10}, {6006, 1.125, 0.125 * 1.73205080757, 11}, {6102, 0.3905408702184, 0.5867879073470, 12},
      {6232, 0.05675969370758, 0.67282692151147, 13}, {6302, -0.4, -0.25, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // The real dispatcher is in place here, so this follows the whole way from the widget to the
    // stored numbers, including the rebuild that follows the command.
    ASSERT_TRUE(Activate(c.item));
    EXPECT_NEAR(CC, c.cc, 1e-12);
    EXPECT_NEAR(DD, c.dd, 1e-12);
    EXPECT_EQ(TheJuliaType, c.type);
  }
  // 6102 is the second entry of its submenu, hence 2. The two later choices come from other
  // submenus and have left the number alone.
  EXPECT_EQ(TheSiegelDiskExample, 2);
  // A heading chooses nothing.
  ASSERT_TRUE(Activate(6105));
  // The state is still that of 6302, the last case. The heading 6105 could be activated, but it
  // changed neither the type nor the value nor the example number.
  EXPECT_EQ(TheJuliaType, 14);
  EXPECT_NEAR(CC, -0.4, 1e-12);
  EXPECT_EQ(TheSiegelDiskExample, 2);
}

}  // namespace
