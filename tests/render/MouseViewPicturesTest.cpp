// What a drag leaves behind, for one object of every category and kind the
// mouse view control reaches: real drags through the X server's test
// extension, the window read back. The picture after the release is the
// picture of the view the drag reached (the one the settings file's open
// draws from it), and that view saves and opens as itself: Save, Open, Save
// gives one file twice and the pane after the open is the pane before it.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserCurveButtons.h"
#include "dialogs/UserIterationMap.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "render/MouseViewControl.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/MouseDrag.h"
#include "support/PointerInput.h"
#include "support/SettingsThroughMenu.h"
#include "support/TextLines.h"
#include "support/VirtualTime.h"
#include "support/TestNames.h"
#include "toolbox/Windows.h"

namespace {

// The one drag a row makes instead of the plain, the Shift and the mouse
// zoom's drag.
enum class OwnDrag {
  kNone,
  // Ctrl held, 120 pixels to the right: the translation of every category.
  kControl,
  // Shift held, 12 pixels down in six steps of 2: a dolly of many small
  // steps.
  kShiftInSmallSteps,
  // The plain drag alone, for an object whose drawing is slow.
  kPlain,
};

struct ObjectRow {
  const char* what;
  std::int32_t category;
  const char* categoryLabel;
  std::int32_t object;
  const char* label;
  bool mouseZoom;     // Shift and Alt zoom with the mouse zoom
  bool untilStopped;  // its drawing runs until a key stops it
  // A View menu item chosen after the object (0: none).
  std::int32_t viewItem = 0;
  const char* viewLabel = nullptr;
  // The most ink one preview has beside the finished picture.
  double previewInk = 2.5;
  // cc typed into Set Parameters after the choice (nullptr: none).
  const char* ccText = nullptr;
  // Microseconds the clock moves at every reading while the object is drawn
  // and opened (0: only by the drawing's sleeps), for drawings that wait on
  // the clock and run to their end.
  std::uint64_t clockStep = 0;
  // A slow redraw: a plain drag also goes its last stretch and lets go
  // within one redraw, and its release takes the view to where the button
  // came up, no throw.
  bool lastStretchInARedraw = false;
  OwnDrag ownDrag = OwnDrag::kNone;
  // An implicit curve: the pane after the release is the curve traced
  // afresh over the whole pane of the view the drag reached.
  bool tracedOverThePane = false;
  // The least ink off the axes one preview has beside the finished
  // picture's: the object drawn while the button is held, not the axes
  // alone (0: not asked, where a preview is sparse by design).
  double previewLeastInk = 0;
};

constexpr const char* kFractals = "Fractals & Chaos";

const ObjectRow kRows[] = {
    {"torus", kCmdCategorySurfaces, "Surfaces", Torus, "Torus", false, false},
    // The one surface whose defaults draw contours into its painted
    // patches; its quick drawing is a wireframe with the contours, and the
    // release ends in the painted picture.
    {.what = "Lissajous", .category = kCmdCategorySurfaces, .categoryLabel = "Surfaces", .object = LissajousSurface,
     .label = "Lissajous Surface", .mouseZoom = false, .untilStopped = false, .ownDrag = OwnDrag::kPlain},
    // Its open sets the menu's defaults again, but for the file's view.
    {"planes and cones", kCmdCategorySurfaces, "Surfaces", PlaneAndCone, "Planes, Cones, and Spheres!", false, false},
    {"trefoil", kCmdCategorySpaceCurves, "Space Curves", TrefoilKnot, "Trefoil Knot", false, false},
    // A curve integrated from the curvature and torsion its dialog's Create
    // takes, drawn after the release with its own full drawing.
    {"user curvature and torsion", kCmdCategorySpaceCurves, "Space Curves", UserCurvatureAndTorsionSpaceCurve,
     "User (Curvature & Torsion)...", false, false},
    // A smooth-shaded surface with a level row of patch edges across the
    // pane after the Shift drag: the open's view, rounded to the file's
    // digits, puts the edges' ends on both sides of that row.
    {"Enneper", kCmdCategorySurfaces, "Surfaces", Enneper, "Enneper Surface", false, false},
    // Its redraw takes about a tenth of a second of the program's time.
    {"icosahedron", kCmdCategoryPolyhedra, "Polyhedra", AnIcosahedron, "Icosahedron", false, false, 0, nullptr, 2.5,
     nullptr, 0, true},
    // A quick redraw: the drag's rest before the release spans it.
    {"cube", kCmdCategoryPolyhedra, "Polyhedra", AHexahedron, "Hexahedron (Cube)", false, false},
    {"cardioid", kCmdCategoryPlaneCurves, "Plane Curves", Cardioid, "Cardioid", true, true},
    {"ellipse", kCmdCategoryPlaneCurves, "Plane Curves", Ellipse, "Ellipse", true, true},
    // The reflected rays, then the concurrent normals, which Escape leaves out.
    {"parabola", kCmdCategoryPlaneCurves, "Plane Curves", Parabola, "Parabola", true, true},
    // A moving construction that ends its one pass in a still picture, the
    // construction at a third of the curve with its dotted square in its
    // last two places.
    {"tractrix", kCmdCategoryPlaneCurves, "Plane Curves", Tractrix, "Tractrix", true, false, 0, nullptr, 2.5, nullptr,
     1000},
    // The osculating circles rolled along the spiral, round after round.
    {"logarithmic spiral", kCmdCategoryPlaneCurves, "Plane Curves", LogarithmicSpiral, "Logarithmic Spiral", true,
     true},
    // The group law's lines, whose run ends in its first frame, over the
    // cubic traced afresh over the pane of the view the drag reached.
    {.what = "rational cubic graph", .category = kCmdCategoryPlaneCurves, .categoryLabel = "Plane Curves",
     .object = RationalCubicGraphI, .label = "Parametrized Cubic Rational Graph", .mouseZoom = true,
     .untilStopped = true, .tracedOverThePane = true},
    // Decorations that end on their own in a last frame: the comet's orbit,
    // the group law swept over the cubic graph, the cuspidal cubic's
    // swinging construction.
    {"Kepler", kCmdCategoryPlaneCurves, "Plane Curves", KeplerOrbit, "Kepler Orbits", true, false, 0, nullptr, 2.5,
     nullptr, 1000},
    {"cubic polynomial graph", kCmdCategoryPlaneCurves, "Plane Curves", CubicPolynomialGraph, "Cubic Polynomial Graph",
     true, false, 0, nullptr, 2.5, nullptr, 1000},
    {"cuspidal cubic", kCmdCategoryPlaneCurves, "Plane Curves", ParametrizedCuspidalCubic, "Cuspidal Cubic", true,
     false, 0, nullptr, 2.5, nullptr, 1000},
    // An implicit curve, traced again after the release over the pane of
    // the view the drag reached.
    {.what = "tacnodal quartic", .category = kCmdCategoryPlaneCurves, .categoryLabel = "Plane Curves",
     .object = TacnodalQuartic, .label = "Implicit Tacnodal Quartic", .mouseZoom = true, .untilStopped = true,
     .previewLeastInk = 0.5},
    // The convex curve's pass turns it: its still picture, and the file, keep
    // the turn of the last frame.
    {"convex curve", kCmdCategoryPlaneCurves, "Plane Curves", CurveBySupport, "Convex Curve", true, false, 0, nullptr,
     2.5, nullptr, 1000},
    // The group law's frames, run once by the open; the drag's release
    // draws the last of them.
    {.what = "elliptic cubic", .category = kCmdCategoryPlaneCurves, .categoryLabel = "Plane Curves",
     .object = EllipticCubic, .label = "Implicit Elliptic Cubic", .mouseZoom = true, .untilStopped = false,
     .clockStep = 1000, .previewLeastInk = 0.2},
    // A curve made from its curvature: each step of the mouse zoom integrates
    // it again and draws its samples.
    {.what = "clothoid", .category = kCmdCategoryPlaneCurves, .categoryLabel = "Plane Curves", .object = Clothoid,
     .label = "Clothoid", .mouseZoom = true, .untilStopped = false, .clockStep = 1000, .previewLeastInk = 0.5},
    // A small implicit curve at a large scale, the Shift of the drag still
    // held when its release is handled. (The Shift drag shrinks it onto the
    // axes.)
    {.what = "Teissier", .category = kCmdCategoryPlaneCurves, .categoryLabel = "Plane Curves",
     .object = TeissierExample, .label = "(y^2 -x^3)^2 - (x^5) y = ff", .mouseZoom = true, .untilStopped = false,
     .previewLeastInk = 0.5},
    {"squaring", kCmdCategoryConformalMaps, "Conformal Maps", SquaringMap, "z --> z^2", true, false},
    {"elliptic function", kCmdCategoryConformalMaps, "Conformal Maps", EllipticFcnMap, "Elliptic Function", true, false},
    // The image on the Riemann sphere, whose axes' labels the window's port
    // writes in its own face.
    {"squaring on sphere", kCmdCategoryConformalMaps, "Conformal Maps", SquaringMap, "z --> z^2", true, false,
     kCmdActionShowImageOnRiemannSphere, "Show Image On Riemann Sphere"},
    {.what = "Koch", .category = kCmdCategoryFractalsAndChaos, .categoryLabel = kFractals,
     .object = kCmdFractalsKochSnowflake, .label = "Koch Snowflake", .mouseZoom = true, .untilStopped = false,
     .previewLeastInk = 0.5},
    // On white the finished curve is drawn in black, unlike its rainbow preview.
    {"Koch on white", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsKochSnowflake, "Koch Snowflake", true,
     false, kCmdViewWhiteBackground, "White Background"},
    // The second variant stands at the pane's first third; the mouse zoom
    // puts the origin back at the middle. A step draws its two curves one
    // after the other: its preview may be seen with the first alone.
    {.what = "Koch variant 2", .category = kCmdCategoryFractalsAndChaos, .categoryLabel = kFractals,
     .object = kCmdFractalsKochSnowflake, .label = "Koch Snowflake", .mouseZoom = true, .untilStopped = false,
     .ccText = "2", .previewLeastInk = 0.4},
    {.what = "dragon", .category = kCmdCategoryFractalsAndChaos, .categoryLabel = kFractals,
     .object = kCmdFractalsDragonCurve, .label = "Dragon Curve", .mouseZoom = true, .untilStopped = false,
     .previewLeastInk = 0.5},
    {.what = "Sierpinski", .category = kCmdCategoryFractalsAndChaos, .categoryLabel = kFractals,
     .object = kCmdFractalsSierpinskiCurve, .label = "Sierpinski Curve", .mouseZoom = true, .untilStopped = false,
     .previewLeastInk = 0.5},
    {.what = "square fill", .category = kCmdCategoryFractalsAndChaos, .categoryLabel = kFractals,
     .object = kCmdFractalsHilbertSquareFillCurve, .label = "Hilbert SquareFillCurve", .mouseZoom = true,
     .untilStopped = false, .previewLeastInk = 0.5},
    {"Julia", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c", true, true},
    {"Mandelbrot", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsMandelbrotSet, "Mandelbrot Set", true, false},
    {.what = "Henon", .category = kCmdCategoryFractalsAndChaos, .categoryLabel = kFractals,
     .object = kCmdFractalsHenonMap, .label = "Henon Map", .mouseZoom = true, .untilStopped = false,
     .previewLeastInk = 0.5},
    {"cube fill", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsHilbertCubeFillCurve, "Hilbert CubeFillCurve",
     false, false},
    // The tree's preview is its cloud three steps in, spread far wider than
    // the orbits the finished tree has settled on.
    {"Feigenbaum", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsFeigenbaumTree, "Feigenbaum Tree", true, false,
     0, nullptr, 12},
    // The two user iterations open their map's dialog, whose Create draws.
    // Their drawings are the slowest of the table: the mouse zoom, which
    // takes the same way as the tree's and the Henon map's, is left to
    // those rows.
    {"user Feigenbaum", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsUserDefinedFeigenbaumIteration,
     "User Defined Feigenbaum Iteration", false, false},
    // Its preview is sparse by design: a fresh segment and seven of its
    // iterates, one step of the map each, where the finished picture piles up
    // the iterates of the whole orbit.
    {.what = "user xy", .category = kCmdCategoryFractalsAndChaos, .categoryLabel = kFractals,
     .object = kCmdFractalsUserDefinedXYIteration, .label = "User Defined x y Iteration", .mouseZoom = false,
     .untilStopped = false, .previewLeastInk = 0.0005},
    // A cloud of rotational symmetry is shown as one wedge of it.
    {"Hydrogen 2,1,0", kCmdCategorySurfaces, "Surfaces", Hydrogen210, "Hydrogen n = 2, l = 1, m = 0", false, false},
    // Space curves drawn with dotted carriers: the sphere they lie on, the
    // ellipses on it, the two cylinders, the Viviani sphere and cylinder.
    {"loxodrome", kCmdCategorySpaceCurves, "Space Curves", Loxodrome, "Loxodrome", false, false},
    {"spherical cycloid", kCmdCategorySpaceCurves, "Space Curves", Spherical_Cycloid, "Spherical Cycloid", false,
     false},
    {"spherical ellipse", kCmdCategorySpaceCurves, "Space Curves", Spherical_Ellipse, "Spherical Ellipse", false,
     false},
    {"two cylinders", kCmdCategorySpaceCurves, "Space Curves", TwoCylinders, "Two Cylinders", false, false},
    {"Viviani", kCmdCategorySpaceCurves, "Space Curves", Viviani_Parametric, "Viviani (parametric)", false, false},
    // A plane curve with a caption, which the quick drawing writes into the
    // update buffer: the picture after the release shows it in the
    // window's lettering, as the curve's own drawing does. Its drawing waits
    // out the drawing delay on the clock.
    {"pendulum ODE", kCmdCategoryPlaneCurves, "Plane Curves", PendulumODEFunction, "Pendulum ODE Function", true,
     false, 0, nullptr, 2.5, nullptr, 1000},
    // On white the finished curves are drawn in black, unlike their rainbow
    // previews (on black the two look alike).
    {"Sierpinski on white", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsSierpinskiCurve, "Sierpinski Curve",
     true, false, kCmdViewWhiteBackground, "White Background"},
    {"square fill on white", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsHilbertSquareFillCurve,
     "Hilbert SquareFillCurve", true, false, kCmdViewWhiteBackground, "White Background"},
    // A small implicit curve zoomed by many small steps, and a curve wider
    // than the rectangle its choice traces over, moved into the pane.
    {.what = "Teissier in small steps", .category = kCmdCategoryPlaneCurves, .categoryLabel = "Plane Curves",
     .object = TeissierExample, .label = "(y^2 -x^3)^2 - (x^5) y = ff", .mouseZoom = true, .untilStopped = false,
     .ownDrag = OwnDrag::kShiftInSmallSteps, .tracedOverThePane = true, .previewLeastInk = 0.5},
    {.what = "Cassinian oval", .category = kCmdCategoryPlaneCurves, .categoryLabel = "Plane Curves",
     .object = CassinianOval, .label = "Implicit Cassinian Oval", .mouseZoom = true, .untilStopped = false,
     .tracedOverThePane = true, .previewLeastInk = 0.4},
    // A Control drag, the translation, for every category: surfaces (the
    // Enneper surface a minimal one), space curves (the trefoil also in
    // anaglyph, whose open keeps the object where the drag moved it, not at
    // the anaglyph's standard place), plane curves, polyhedra, conformal
    // maps and fractals.
    {.what = "torus Control", .category = kCmdCategorySurfaces, .categoryLabel = "Surfaces", .object = Torus,
     .label = "Torus", .mouseZoom = false, .untilStopped = false, .ownDrag = OwnDrag::kControl},
    {.what = "Enneper Control", .category = kCmdCategorySurfaces, .categoryLabel = "Surfaces", .object = Enneper,
     .label = "Enneper Surface", .mouseZoom = false, .untilStopped = false, .ownDrag = OwnDrag::kControl},
    {.what = "trefoil Control", .category = kCmdCategorySpaceCurves, .categoryLabel = "Space Curves",
     .object = TrefoilKnot, .label = "Trefoil Knot", .mouseZoom = false, .untilStopped = false,
     .ownDrag = OwnDrag::kControl},
    {.what = "trefoil anaglyph Control", .category = kCmdCategorySpaceCurves, .categoryLabel = "Space Curves",
     .object = TrefoilKnot, .label = "Trefoil Knot", .mouseZoom = false, .untilStopped = false,
     .viewItem = kCmdViewAnaglyphStereoVision, .viewLabel = "Anaglyph Stereo Vision", .ownDrag = OwnDrag::kControl},
    {.what = "icosahedron Control", .category = kCmdCategoryPolyhedra, .categoryLabel = "Polyhedra",
     .object = AnIcosahedron, .label = "Icosahedron", .mouseZoom = false, .untilStopped = false,
     .ownDrag = OwnDrag::kControl},
    {.what = "cardioid Control", .category = kCmdCategoryPlaneCurves, .categoryLabel = "Plane Curves",
     .object = Cardioid, .label = "Cardioid", .mouseZoom = true, .untilStopped = true, .ownDrag = OwnDrag::kControl},
    {.what = "squaring Control", .category = kCmdCategoryConformalMaps, .categoryLabel = "Conformal Maps",
     .object = SquaringMap, .label = "z --> z^2", .mouseZoom = true, .untilStopped = false,
     .ownDrag = OwnDrag::kControl},
    {.what = "Koch Control", .category = kCmdCategoryFractalsAndChaos, .categoryLabel = kFractals,
     .object = kCmdFractalsKochSnowflake, .label = "Koch Snowflake", .mouseZoom = true, .untilStopped = false,
     .ownDrag = OwnDrag::kControl},
};

struct DragRow {
  const char* what;
  std::vector<unsigned> keys;
  std::vector<gui::PanePoint> path;
  gui::DragEnd end = gui::DragEnd::kStill;
};

// The first line where two saved files differ, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  const std::vector<std::string> x = gui::SplitLines(a), y = gui::SplitLines(b);
  for (std::size_t i = 0; i < x.size() || i < y.size(); ++i) {
    const std::string l = i < x.size() ? x[i] : "(none)", r = i < y.size() ? y[i] : "(none)";
    if (l != r) return "line " + std::to_string(i + 1) + ": " + l + " | " + r;
  }
  return "none";
}

// The axes of a plane picture and the ink beside them: the rows and columns
// inked over more than half the pane's width or height are taken for the
// axes (a pen of n pixels draws each axis as n of them), and the pixels
// differing from background off them for the object.
struct AxesAndInk {
  int axisLines = 0;
  long offTheAxes = 0;
};

AxesAndInk AxesAndInkOf(const gui::Snapshot& s, gui::Colour background) {
  std::vector<long> inRow(s.Height(), 0), inColumn(s.Width(), 0);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.At(x, y) != background) ++inRow[y], ++inColumn[x];
  AxesAndInk result;
  for (int y = 0; y < s.Height(); ++y) result.axisLines += 2 * inRow[y] > s.Width();
  for (int x = 0; x < s.Width(); ++x) result.axisLines += 2 * inColumn[x] > s.Height();
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      result.offTheAxes += s.At(x, y) != background && 2 * inRow[y] <= s.Width() && 2 * inColumn[x] <= s.Height();
  return result;
}

class MouseViewDrags : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    if (!gui::PointerInputAvailable()) GTEST_SKIP() << "the X server has no XTEST extension";
  }
  void TearDown() override {
    if (XGraphicsWindow != nullptr && gui::PointerInputAvailable()) {
      gui::HoldButton(false);
      for (unsigned key : {GDK_Shift_L, GDK_Control_L, GDK_Alt_L}) gui::KeyHeld(key, false);
      gui::PumpEvents();
      gui::DropQueuedInput();
    }
    MenuChoiceTest::TearDown();
  }
  // The object chosen, and its file opened, with Escape waiting where its
  // drawing runs until the user stops it (the ellipse's reflected rays, the
  // rolling circles, the Julia set's construction): it ends after its first
  // round.
  // holdingDelete: Delete held through the drawing, which a Feigenbaum tree
  // takes as the user's hurry (it draws only the frames that make its last
  // picture).
  static void ChooseRow(const ObjectRow& row, bool holdingDelete = false) {
    const gui::VirtualTime time(row.clockStep);
    Choose(row.category, row.categoryLabel);
    if (row.untilStopped) gui::QueueEscape();
    if (holdingDelete) {
      ASSERT_TRUE(gui::QueueKey(GDK_Delete));
    }
    Choose(row.object, row.label);
    if (TheUserIterationMapCreateButton != nullptr) gui::Click(TheUserIterationMapCreateButton);
    if (TheUserCurveCreateButton != nullptr) gui::Click(TheUserCurveCreateButton);
    if (row.viewItem != 0) Choose(row.viewItem, row.viewLabel);
    if (row.ccText != nullptr) {
      Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
      ASSERT_NE(CCX_Str, nullptr);
      gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(CCX_Str->fsiTextEditRef)), row.ccText, -1);
      gui::PumpEvents();
      ASSERT_NE(TheSetParametersOKButton, nullptr);
      gui::Click(TheSetParametersOKButton);
    }
    gui::DropQueuedInput();
    gui::PumpEvents();
    // The dolly's speed is measured from its last step: as in a new process,
    // so that a Shift drag scales by the same steps after any other test.
    LastDollyTick = 0;
  }
  static void Open(const ObjectRow& row, gui::SettingsThroughMenu& settings, const std::string& name) {
    const gui::VirtualTime time(row.clockStep);
    if (row.untilStopped) gui::QueueEscape();
    settings.Open(name);
    gui::DropQueuedInput();
    gui::PumpEvents();
  }
};

// Along a line that passes 5 pixels from the pane's middle: the trackball's
// turns along it, whichever of its points the steps read, add up to one turn
// but for a small part of a pixel.
const std::vector<gui::PanePoint> kPlainPath = {{300, 260}, {340, 270}, {380, 280}, {420, 290}};

// The drags a row makes, each a case of its own.
std::vector<DragRow> DragsOf(const ObjectRow& row) {
  std::vector<DragRow> drags;
  switch (row.ownDrag) {
    case OwnDrag::kNone:
      drags = {
          {"plain", {}, kPlainPath},
          {"Shift", {GDK_Shift_L}, {{300, 260}, {300, 275}, {300, 290}}},
      };
      if (row.mouseZoom)
        drags.push_back({"Shift+Alt", {GDK_Shift_L, GDK_Alt_L}, {{300, 260}, {300, 275}, {300, 290}}});
      if (row.lastStretchInARedraw)
        drags.push_back({"plain, last stretch and release in a redraw", {}, kPlainPath,
                         gui::DragEnd::kLastStretchWithTheRelease});
      break;
    case OwnDrag::kControl:
      drags = {{"Control", {GDK_Control_L}, {{300, 260}, {340, 260}, {380, 260}, {420, 260}}}};
      break;
    case OwnDrag::kPlain: drags = {{"plain", {}, kPlainPath}}; break;
    case OwnDrag::kShiftInSmallSteps:
      drags = {{"Shift in small steps",
                {GDK_Shift_L},
                {{300, 260}, {300, 262}, {300, 264}, {300, 266}, {300, 268}, {300, 270}, {300, 272}}}};
      break;
  }
  return drags;
}

// One row of kRows and one of its drags.
struct RowDrag {
  const ObjectRow* row;
  DragRow drag;
};

void PrintTo(const RowDrag& c, std::ostream* os) { *os << c.row->what << ", " << c.drag.what; }

std::vector<RowDrag> RowDrags() {
  std::vector<RowDrag> cases;
  for (const ObjectRow& row : kRows)
    for (const DragRow& drag : DragsOf(row)) cases.push_back({&row, drag});
  return cases;
}

class MouseViewPictures : public MouseViewDrags, public ::testing::WithParamInterface<RowDrag> {};

TEST_P(MouseViewPictures, EveryDragEndsInThePictureOfItsViewAndThatViewSavesAndOpensAsItself) {
  const ObjectRow& row = *GetParam().row;
  const DragRow& drag = GetParam().drag;
  SCOPED_TRACE(drag.what);
  // The plain drag's picture, which a drag whose last stretch and release
  // come within one redraw ends in too.
  gui::Snapshot plainDragged;
  if (drag.end == gui::DragEnd::kLastStretchWithTheRelease) {
    ChooseRow(row);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(gui::DragInGraphicsPane({}, kPlainPath, {}, 20000, gui::DragEnd::kStill))
        << "the plain press started no drag";
    plainDragged = PaneBelowMenuStrip();
    Messages().clear();
  }
  gui::SettingsThroughMenu settings;
  ChooseRow(row);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot chosen = PaneBelowMenuStrip();
  gui::Snapshot during;
  ASSERT_TRUE(gui::DragInGraphicsPane(drag.keys, drag.path, [&during] { during = PaneBelowMenuStrip(); }, 20000,
                                      drag.end))
      << "the press started no drag";
  ASSERT_FALSE(gui::LastDragWasThrown()) << "the drag whose last step saw the pointer still was taken for a throw";
  // A decoration that runs until the user stops it stops at its first
  // frame after a release: the drawing ends without a key.
  ASSERT_FALSE(gui::LastDragRanOn()) << "the drawing after the release ran on until an Escape";
  const gui::Snapshot dragged = PaneBelowMenuStrip();
  EXPECT_GT(CountDiffering(chosen, dragged), 100) << "the picture follows the drag";
  if (drag.end == gui::DragEnd::kLastStretchWithTheRelease) {
    // (The view short of the last stretch differs in about 80000.)
    EXPECT_LT(CountDiffering(plainDragged, dragged), 50)
        << "the release left the view short of where the button came up";
  }
  // One preview at a time: the pane while the button is held holds the
  // object once (with the trackball's marks, or a preview's thicker dots,
  // at most the row's bound times the ink of the finished picture), not
  // once for every step of the drag.
  const gui::Colour background = CornerColour(chosen);
  const gui::PixelBox all{0, 0, dragged.Width(), dragged.Height()};
  EXPECT_LT(during.CountDifferent(background, all), row.previewInk * dragged.CountDifferent(background, all))
      << "the pane during the drag keeps earlier previews";
  // The object in that preview beside the axes (a curve drawn past the
  // update buffer, which every step copies over the window, would leave
  // the axes alone), and, where axes are found in the finished picture
  // (none are in the elliptic cubic's last frame), the axes drawn with its
  // pen.
  if (row.previewLeastInk > 0) {
    const AxesAndInk preview = AxesAndInkOf(during, background), finished = AxesAndInkOf(dragged, background);
    EXPECT_GE(preview.offTheAxes, row.previewLeastInk * finished.offTheAxes)
        << "the pane during the drag shows the axes without the object";
    if (finished.axisLines > 0) {
      EXPECT_EQ(preview.axisLines, finished.axisLines) << "the preview's axes are drawn with another pen";
    }
  }

  const std::string saved = settings.Save("dragged.stng");
  ASSERT_FALSE(saved.empty()) << (Messages().empty() ? std::string() : Messages().front());
  Open(row, settings, "dragged.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(CountDiffering(dragged, PaneBelowMenuStrip()), 0)
      << "the pane the open draws from the view differs from the pane the drag left";
  const std::string again = settings.Save("again.stng");
  EXPECT_EQ(FirstDifference(saved, again), "none");
  if (row.tracedOverThePane) {
    // The curve drawn afresh, traced over the pane of the view the drag
    // reached.
    XMin = RInv(GraphicsScreen.Left);
    XMax = RInv(GraphicsScreen.Right);
    YMin = DInv(GraphicsScreen.Bottom);
    YMax = DInv(GraphicsScreen.Top);
    {
      const gui::VirtualTime time(row.clockStep);
      if (row.untilStopped) gui::QueueEscape();
      DrawImplicitPlaneCurveOfTheView();
      gui::DropQueuedInput();
    }
    EXPECT_EQ(CountDiffering(dragged, PaneBelowMenuStrip()), 0)
        << "the pane after the release is not the curve traced over the whole pane of the view reached";
  }
  Messages().clear();
}

// A voxel cloud opened from a settings file is drawn as the cloud its menu
// draws, also by the quick drawings of a drag: the drag moves the cloud and
// ends in the picture that the file's next open draws.
TEST_F(MouseViewDrags, AVoxelCloudOpenedFromAFileFollowsADrag) {
  const ObjectRow cloud{"Hydrogen 2,1,0", kCmdCategorySurfaces, "Surfaces", Hydrogen210,
                        "Hydrogen n = 2, l = 1, m = 0", false, false};
  ChooseRow(cloud);
  gui::SettingsThroughMenu settings;
  ASSERT_FALSE(settings.Save("cloud.stng").empty());
  Open(cloud, settings, "cloud.stng");
  const gui::Snapshot opened = PaneBelowMenuStrip();
  ASSERT_TRUE(gui::DragInGraphicsPane({}, {{300, 260}, {340, 270}, {380, 280}, {420, 290}}));
  const gui::Snapshot dragged = PaneBelowMenuStrip();
  const gui::PixelBox all{0, 0, dragged.Width(), dragged.Height()};
  EXPECT_GT(dragged.CountDifferent(CornerColour(dragged), all), opened.CountDifferent(CornerColour(opened), all) / 2)
      << "the dragged cloud lost its points";
  EXPECT_GT(CountDiffering(opened, dragged), 100) << "the picture follows the drag";
  ASSERT_FALSE(settings.Save("dragged.stng").empty());
  Open(cloud, settings, "dragged.stng");
  EXPECT_EQ(CountDiffering(dragged, PaneBelowMenuStrip()), 0) << "the open draws another picture of the view";
}

// The Henon map chosen after a voxel cloud: the drag ends in the map's own
// drawing, whatever surface was shown before it.
TEST_F(MouseViewDrags, AFractalChosenAfterAVoxelCloudEndsItsDragInItsPicture) {
  ChooseRow({"Hydrogen 2,1,0", kCmdCategorySurfaces, "Surfaces", Hydrogen210, "Hydrogen n = 2, l = 1, m = 0", false,
             false});
  const ObjectRow henon{"Henon", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsHenonMap, "Henon Map", true,
                        false};
  ChooseRow(henon);
  ASSERT_TRUE(gui::DragInGraphicsPane({}, {{300, 260}, {340, 270}, {380, 280}, {420, 290}}));
  const gui::Snapshot dragged = PaneBelowMenuStrip();
  gui::SettingsThroughMenu settings;
  ASSERT_FALSE(settings.Save("henon.stng").empty());
  Open(henon, settings, "henon.stng");
  EXPECT_EQ(CountDiffering(dragged, PaneBelowMenuStrip()), 0) << "the pane the open draws differs from the drag's";
}

// The Mandelbrot set moves and scales with the mouse: while the button is
// held the pane shows its kept picture moved to the new origin, or scaled
// about it, which the scan after the release repeats but for the preview's
// axes and, where it is scaled, the detail the scan adds.
TEST_F(MouseViewDrags, TheMandelbrotSetFollowsADragWhileTheButtonIsHeld) {
  struct Case {
    DragRow drag;
    gui::PixelBox covered;  // where the moved or scaled picture covers the pane
    // The most of it the preview may differ from the scan in: a scaled
    // picture differs along the colour bands' edges, which the scan draws
    // finer.
    double unlikeScan;
  };
  const Case cases[] = {
      {{"plain", {}, {{300, 260}, {340, 270}, {380, 280}, {420, 290}}}, {120 + 2, 30 + 2, 100000, 100000}, 0.01},
      {{"Shift", {GDK_Shift_L}, {{300, 260}, {300, 275}, {300, 290}}}, {0, 0, 100000, 100000}, 0.2},
      {{"Shift+Alt", {GDK_Shift_L, GDK_Alt_L}, {{300, 260}, {300, 275}, {300, 290}}}, {0, 0, 100000, 100000}, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag.what);
    ChooseRow({"Mandelbrot", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsMandelbrotSet, "Mandelbrot Set",
               true, false});
    const gui::Snapshot chosen = PaneBelowMenuStrip();
    gui::Snapshot during;
    ASSERT_TRUE(gui::DragInGraphicsPane(c.drag.keys, c.drag.path, [&during] { during = PaneBelowMenuStrip(); }));
    const gui::Snapshot dragged = PaneBelowMenuStrip();
    long moved = 0, preview = 0, covered = 0;
    for (int y = c.covered.Top; y < std::min(c.covered.Bottom, dragged.Height()); ++y)
      for (int x = c.covered.Left; x < std::min(c.covered.Right, dragged.Width()); ++x) {
        ++covered;
        if (chosen.At(x, y) != during.At(x, y)) ++moved;
        if (during.At(x, y) != dragged.At(x, y)) ++preview;
      }
    EXPECT_GT(moved, covered / 4) << "the preview stands where the set was";
    EXPECT_LT(preview, c.unlikeScan * covered) << "the preview is not the moved or scaled set";
  }
}

// The Feigenbaum trees' view is their mu range, drawn about the pane's
// middle at the tree's own scale: the mouse zoom scales the range about the
// mu there, as it scales the other plane pictures about their origin (the
// range narrows by the scale over the scale the zoom reached), so that the
// tree stays in the pane while the button is held and after the release; a
// zoom back out along the same pixels brings the range back to the
// settings file's grid, as it brings back every other view's scale, and
// choosing the item again (nothing else: the user iteration's dialog opens
// with its texts), after that zoom back out or while zoomed in, the range
// the tree was made with and its picture.
struct TreeZoomCase {
  ObjectRow tree;
  // The least share of the chosen picture's ink the pane keeps while the
  // button is held. The preview is the cloud three steps in: the tree's
  // lies over its range and heights as the tree does. The user
  // iteration's picture is its last 22 steps over the whole pane, so the
  // share is half of one of them.
  double previewShare;
  // Chosen again while zoomed in, after the zoom in, rather than after the
  // zoom back out: the user iteration keeps its own range apart from the
  // one the drags leave (the tree's defaults set it anew at every choice).
  bool chosenAgainZoomedIn;
};

void PrintTo(const TreeZoomCase& c, std::ostream* os) {
  *os << c.tree.what << (c.chosenAgainZoomedIn ? ", chosen again while zoomed in" : "");
}

const ObjectRow kUserFeigenbaum{"user Feigenbaum", kCmdCategoryFractalsAndChaos, kFractals,
                                kCmdFractalsUserDefinedFeigenbaumIteration, "User Defined Feigenbaum Iteration", true,
                                false};

const TreeZoomCase kTreeZoomCases[] = {
    {{"Feigenbaum", kCmdCategoryFractalsAndChaos, kFractals, kCmdFractalsFeigenbaumTree, "Feigenbaum Tree", true,
      false},
     0.5, false},
    {kUserFeigenbaum, 0.5 / 22, false},
    {kUserFeigenbaum, 0.5 / 22, true},
};

class FeigenbaumTreeZooms : public MouseViewDrags, public ::testing::WithParamInterface<TreeZoomCase> {};

TEST_P(FeigenbaumTreeZooms, TheMouseZoomScalesTheirRangeAndChoosingThemAgainBringsItBack) {
  const TreeZoomCase& c = GetParam();
  const std::vector<unsigned> zoom = {GDK_Shift_L, GDK_Alt_L};
  // The zoom in, taken back by the same path the other way: two steps of
  // 15 pixels, each adding 4/5 of them to the scale. At the user
  // iteration's scale (47 pixels a unit in the test's window, the tree's
  // 518) the range narrows by a third.
  const std::vector<gui::PanePoint> in = {{300, 260}, {300, 275}, {300, 290}};
  const std::int32_t added = 4 * (in.back().y - in.front().y) / 5;
  // The choices hold Delete, as a user hurries the tree: the picture they
  // compare is the one both make, and the drags redraw the tree unhurried.
  ChooseRow(c.tree, true);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const double first = BB, last = CC, middle = (BB + CC) / 2;
  const std::string firstText = BB_String.ToStdString(), lastText = CC_String.ToStdString();
  const double scale = Graphic_Scale;
  const gui::Snapshot chosen = PaneBelowMenuStrip();
  const gui::PixelBox all{0, 0, chosen.Width(), chosen.Height()};
  const long ink = chosen.CountDifferent(CornerColour(chosen), all);
  gui::Snapshot during;
  ASSERT_TRUE(gui::DragInGraphicsPane(zoom, in, [&during] { during = PaneBelowMenuStrip(); }))
      << "the press started no drag";
  EXPECT_NEAR((BB + CC) / 2, middle, 1e-6 * (last - first)) << "the zoom moved the range's middle";
  EXPECT_NEAR(CC - BB, scale / (scale + added) * (last - first), 1e-6 * (last - first))
      << "the zoom in did not narrow the range by the scale over the scale it reached";
  const gui::Snapshot zoomed = PaneBelowMenuStrip();
  EXPECT_GT(during.CountDifferent(CornerColour(during), all), c.previewShare * ink)
      << "the tree left the pane during the zoom";
  EXPECT_GT(zoomed.CountDifferent(CornerColour(zoomed), all), ink / 2) << "the tree left the pane after the zoom";

  const auto chooseAgain = [this, &c, &chosen, first, last](const char* after) {
    SCOPED_TRACE(after);
    {
      const gui::VirtualTime time;
      ASSERT_TRUE(gui::QueueKey(GDK_Delete));
      Choose(c.tree.object, c.tree.label);
      if (TheUserIterationMapCreateButton != nullptr) gui::Click(TheUserIterationMapCreateButton);
      gui::DropQueuedInput();
      gui::PumpEvents();
    }
    EXPECT_EQ(BB, first) << "choosing the item again left the range's start where the drags put it";
    EXPECT_EQ(CC, last) << "choosing the item again left the range's end where the drags put it";
    EXPECT_EQ(CountDiffering(chosen, PaneBelowMenuStrip()), 0) << "choosing the item again drew another picture";
  };
  if (c.chosenAgainZoomedIn) {
    ASSERT_GT(BB, first) << "the zoom in left the range as it was";
    chooseAgain("while zoomed in");
    Messages().clear();
    return;
  }

  ASSERT_TRUE(gui::DragInGraphicsPane(zoom, {in.rbegin(), in.rend()}));
  EXPECT_NEAR(BB, first, 1e-10) << "the zoom back out along the same pixels did not bring the range's start back";
  EXPECT_NEAR(CC, last, 1e-10) << "the zoom back out along the same pixels did not bring the range's end back";
  EXPECT_EQ(BB_String.ToStdString(), firstText) << "the zoom back out left the range's start written otherwise";
  EXPECT_EQ(CC_String.ToStdString(), lastText) << "the zoom back out left the range's end written otherwise";

  chooseAgain("after the zoom back out");
  Messages().clear();
}

INSTANTIATE_TEST_SUITE_P(Trees, FeigenbaumTreeZooms, ::testing::ValuesIn(kTreeZoomCases),
                         [](const ::testing::TestParamInfo<TreeZoomCase>& info) {
                           std::string name;
                           for (const char* c = info.param.tree.what; *c != '\0'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name + (info.param.chosenAgainZoomedIn ? "_ChosenAgainWhileZoomedIn"
                                                                         : "_ChosenAgainAfterTheZoomBackOut");
                         });

// A press that does not move leaves the view as it was: its quick drawing,
// while the button is held, and the drawing after the release are the
// picture the choice drew (the dotted sphere made from the same random
// numbers every time, the spherical ellipse's eyes drawn once each).
TEST_F(MouseViewDrags, APressThatDoesNotMoveShowsThePictureTheChoiceDrew) {
  for (const char* what : {"loxodrome", "spherical ellipse"}) {
    SCOPED_TRACE(what);
    const ObjectRow* row = std::find_if(std::begin(kRows), std::end(kRows),
                                        [what](const ObjectRow& r) { return std::string(r.what) == what; });
    ASSERT_NE(row, std::end(kRows));
    ChooseRow(*row);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const gui::Snapshot chosen = PaneBelowMenuStrip();
    gui::Snapshot during;
    ASSERT_TRUE(gui::DragInGraphicsPane({GDK_Shift_L}, {{300, 260}}, [&during] { during = PaneBelowMenuStrip(); }))
        << "the press started no drag";
    EXPECT_EQ(CountDiffering(chosen, during), 0) << "the quick drawing differs from the picture of the same view";
    EXPECT_EQ(CountDiffering(chosen, PaneBelowMenuStrip()), 0) << "the release redrew the view otherwise";
  }
}

// The solid body's polhodes blink, after its menu's drawing as after the
// drawing a drag's release makes, until a click or Escape: stopped there, the
// picture is the first of the two, which the file's open of the view draws.
TEST_F(MouseViewDrags, TheSolidBodysPolhodesBlinkAfterADragUntilEscapeAndStopInThePictureOfItsView) {
  const ObjectRow body{"solid body", kCmdCategorySpaceCurves, "Space Curves", SolidBody,
                       "Solid Body (Eulers Polhode)", false, true};
  const std::int16_t hints = TellUserCount1;
  ChooseRow(body);
  // The polhode hint, which the choice shows at every seventh time.
  Messages().clear();
  const gui::Snapshot chosen = PaneBelowMenuStrip();
  // The Escape waits behind the held button for the blinking the release
  // starts.
  ASSERT_TRUE(gui::DragInGraphicsPane({}, {{300, 260}, {340, 270}, {380, 280}, {420, 290}}, [] { gui::QueueEscape(); }))
      << "the press started no drag";
  gui::DropQueuedInput();
  gui::PumpEvents();
  const gui::Snapshot dragged = PaneBelowMenuStrip();
  EXPECT_GT(CountDiffering(chosen, dragged), 100) << "the picture follows the drag";
  gui::SettingsThroughMenu settings;
  const std::string saved = settings.Save("body.stng");
  ASSERT_FALSE(saved.empty()) << (Messages().empty() ? std::string() : Messages().front());
  Open(body, settings, "body.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(CountDiffering(dragged, PaneBelowMenuStrip()), 0)
      << "the pane the open draws from the view differs from the pane the drag left";
  EXPECT_EQ(FirstDifference(saved, settings.Save("again.stng")), "none");
  TellUserCount1 = hints;
}

// The row's name and the drag's, their letters and digits alone:
// Feigenbaum_ShiftAlt.
INSTANTIATE_TEST_SUITE_P(OnePerCategoryAndKind, MouseViewPictures, ::testing::ValuesIn(RowDrags()),
                         [](const ::testing::TestParamInfo<RowDrag>& info) {
                           std::string name;
                           for (const char* c = info.param.row->what; *c != '\0'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name + '_' + gui::CamelName(info.param.drag.what);
                         });

// A throw spins on after the release, and a drag that comes to rest before
// it does not: small moves 8 ms of the program's time apart for over a third
// of a second, let go while the pointer moves or after it rested. The great
// dodecahedron's redraw, which polls the keys at each of its 60 faces, takes
// longer than the whole path of the throw.
struct ThrowCase {
  const char* what;
  std::int32_t category;
  const char* categoryLabel;
  std::int32_t object;
  const char* label;
  gui::DragEnd end;
  bool spins;
};

const ThrowCase kThrowCases[] = {
    {"cube thrown", kCmdCategoryPolyhedra, "Polyhedra", AHexahedron, "Hexahedron (Cube)", gui::DragEnd::kThrow, true},
    {"cube resting", kCmdCategoryPolyhedra, "Polyhedra", AHexahedron, "Hexahedron (Cube)", gui::DragEnd::kStill,
     false},
    {"icosahedron thrown", kCmdCategoryPolyhedra, "Polyhedra", AnIcosahedron, "Icosahedron", gui::DragEnd::kThrow,
     true},
    {"icosahedron resting", kCmdCategoryPolyhedra, "Polyhedra", AnIcosahedron, "Icosahedron", gui::DragEnd::kStill,
     false},
    {"great dodecahedron thrown", kCmdCategoryPolyhedra, "Polyhedra", kCmdPolyhedraKeplersGreatDodecahedron,
     "Keplers Great Dodecahedron", gui::DragEnd::kThrow, true},
    {"torus thrown", kCmdCategorySurfaces, "Surfaces", Torus, "Torus", gui::DragEnd::kThrow, true},
};

class MouseViewThrows : public MouseViewDrags, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(MouseViewThrows, AThrowSpinsOnAndADragThatRestedDoesNot) {
  const ThrowCase& c = GetParam();
  Choose(c.category, c.categoryLabel);
  Choose(c.object, c.label);
  gui::DropQueuedInput();
  gui::PumpEvents();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  std::vector<gui::PanePoint> path;
  for (int k = 0; k <= 48; ++k) path.push_back({300 + 4 * k, 260});
  ASSERT_TRUE(gui::DragInGraphicsPane({}, path, nullptr, 8000, c.end)) << "the press started no drag";
  EXPECT_EQ(gui::LastDragWasThrown(), c.spins)
      << (c.spins ? "the throw did not spin" : "the drag that rested before its release spun on");
  EXPECT_FALSE(Rotate_Translate_Dolly_Mode) << "the view control still acts after the drag";
}

INSTANTIATE_TEST_SUITE_P(PolyhedraAndASurface, MouseViewThrows, ::testing::ValuesIn(kThrowCases),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) {
                           return gui::CamelName(info.param.what);
                         });

// The cursor while a drag acts is that of its mode, from its first step to
// the release (the redraw of every step leaves it so); after the release the
// pane shows its usual cursor again, the one a plain press there acts with,
// whatever mode the last drag had.
std::vector<GdkCursorType> gShown;

void NoteCursor(GtkWidget* widget, std::int32_t id) {
  if (XGraphicsWindow != nullptr && widget == XGraphicsWindow->fxWindowRef)
    gShown.push_back(static_cast<GdkCursorType>(id));
}

GdkCursorType WindowCursor() {
  GdkCursor* cursor = gdk_window_get_cursor(XGraphicsWindow->fxWindowRef->window);
  return cursor != nullptr ? gdk_cursor_get_cursor_type(cursor) : GDK_X_CURSOR;
}

class MouseViewCursors : public MouseViewDrags {
 protected:
  void SetUp() override {
    MouseViewDrags::SetUp();
    SetCursorObserverForTesting(&NoteCursor);
  }
  void TearDown() override {
    SetCursorObserverForTesting(nullptr);
    gShown.clear();
    MouseViewDrags::TearDown();
  }
};

TEST_F(MouseViewCursors, EachModeShowsItsCursorWhileItActsAndThePaneItsUsualOneAfterTheRelease) {
  struct Case {
    const ObjectRow& object;
    DragRow drag;
    GdkCursorType during, after;
  };
  const auto row = [](std::string_view what) -> const ObjectRow& {
    return *std::find_if(std::begin(kRows), std::end(kRows), [what](const ObjectRow& r) { return r.what == what; });
  };
  const ObjectRow& torus = row("torus");
  const ObjectRow& cardioid = row("cardioid");
  const Case cases[] = {
      {torus, {"rotate", {}, {{300, 260}, {340, 270}, {380, 280}}}, GDK_EXCHANGE, GDK_EXCHANGE},
      {torus, {"translate", {GDK_Control_L}, {{300, 260}, {340, 270}, {380, 280}}}, GDK_FLEUR, GDK_EXCHANGE},
      {torus, {"dolly", {GDK_Shift_L}, {{300, 260}, {300, 275}, {300, 290}}}, GDK_DOUBLE_ARROW, GDK_EXCHANGE},
      {cardioid, {"mouse zoom", {GDK_Shift_L, GDK_Alt_L}, {{300, 260}, {300, 275}, {300, 290}}}, GDK_DOUBLE_ARROW,
       GDK_FLEUR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object.what) + " " + c.drag.what);
    ChooseRow(c.object);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    gShown.clear();
    GdkCursorType during = GDK_X_CURSOR;
    std::size_t shownByThen = 0;
    ASSERT_TRUE(gui::DragInGraphicsPane(c.drag.keys, c.drag.path, [&] {
      during = WindowCursor();
      shownByThen = gShown.size();
    })) << "the press started no drag";
    EXPECT_EQ(during, c.during) << "the cursor while the drag acts";
    // Every cursor shown after the mode's first, up to that moment.
    const auto end = gShown.begin() + static_cast<std::ptrdiff_t>(shownByThen);
    auto k = std::find(gShown.begin(), end, c.during);
    EXPECT_TRUE(k != end) << "the mode's cursor never showed";
    std::string others;
    for (; k != end; ++k)
      if (*k != c.during) others += std::to_string(*k) + " ";
    EXPECT_EQ(others, "") << "other cursors shown while the drag acts";
    EXPECT_EQ(WindowCursor(), c.after) << "the cursor after the release";
  }
}

}  // namespace
