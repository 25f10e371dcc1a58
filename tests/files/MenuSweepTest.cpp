// Every state an item of the Action, View and Settings menus makes, saved and
// opened in a new process. For two objects of each category, the items are
// taken from the menu bar the object's choice builds: every enabled leaf item
// of those menus whose label does not end in "..." (a dialog or a file
// chooser). In one child process each item is chosen after the object (an
// Escape queued stops whatever it runs at its first frame), the state saved
// through "Save Settings...", opened there and saved again; a second child, a
// new session of the program, opens every file in turn and saves it again.
// The items are chosen by themselves and in the variants below (keys held,
// dialogs' numbers changed, the next item after them), and the object alone
// is chosen with keys held and dragged before its save.
// Each state opens as it was saved: the same pane, pixel for pixel, the same
// second save and the same walked menu bar. An item whose state no line of
// the file holds is in one list, each entry with the text of the README's
// "What the program does not do" that names it; a short list holds the
// states that still open otherwise while their mends are under way (printed,
// not failed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyMenuCmds.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/FractalMenus.h"
#include "shell/GraphicsWindow.h"
#include "shell/ObjectMenuRows.h"
#include "shell/PolyhedraODEAndWaveMenus.h"
#include "shell/SurfacesMenu.h"
#include "support/SweepMode.h"
#include "support/ChildProcesses.h"
#include "support/HeldKeys.h"
#include "support/MenuWidgets.h"
#include "support/ObjectMenuCategories.h"
#include "support/SettingsRoundTrip.h"
#include "support/SourceTree.h"
#include "support/TextLines.h"

namespace {

using namespace roundtrip;

// How a swept item is chosen: by itself (a dialog it shows confirmed as
// shown), with its dialog's first number changed, with Option held, or
// followed by the next item of its menu; with each other key the program
// reads as held (Shift, Control, Command and their chords with Option),
// which are held as well at the object's choice; with its dialog's other
// numbers changed in turn and confirmed by each of its buttons; with each
// number input of its dialog at a bound; with one past each bound and a
// formula without a value typed into its dialog's fields. And on the object
// alone, before the save, a drag of button 1 in the graphics pane (plain,
// or holding each key set the choice holds) or a throw.
enum Variant {
  kPlain,
  kChanged,
  kOptionHeld,
  kThenNext,
  kShiftHeld,
  kControlHeld,
  kCommandHeld,
  kOptionShiftHeld,
  kOptionControlHeld,
  kOptionCommandHeld,
  kDragged,
  kDraggedWithShift,
  kDraggedWithControl,
  kThrown,
  kEachNumber,
  kDraggedWithOption,
  kDraggedWithCommand,
  kDraggedWithOptionShift,
  kDraggedWithOptionControl,
  kDraggedWithOptionCommand,
  kBound,
  kRefused,
  kVariants
};
constexpr const char* kVariantNames[kVariants] = {"",
                                                  "its first number changed",
                                                  "with Option held",
                                                  "then the next item",
                                                  "with Shift held",
                                                  "with Control held",
                                                  "with Command held",
                                                  "with Option+Shift held",
                                                  "with Option+Control held",
                                                  "with Option+Command held",
                                                  "then a drag",
                                                  "then a drag with Shift",
                                                  "then a drag with Control",
                                                  "then a throw",
                                                  "",
                                                  "then a drag with Option",
                                                  "then a drag with Command",
                                                  "then a drag with Option+Shift",
                                                  "then a drag with Option+Control",
                                                  "then a drag with Option+Command",
                                                  "",
                                                  ""};

// The keys a held-key variant holds (0: none).
std::uint32_t KeysOf(int variant) {
  switch (variant) {
    case kOptionHeld: return kMBOptionModifier;
    case kShiftHeld: return kMBShiftModifier;
    case kControlHeld: return kMBControlModifier;
    case kCommandHeld: return kMBCommandModifier;
    case kOptionShiftHeld: return kMBOptionModifier | kMBShiftModifier;
    case kOptionControlHeld: return kMBOptionModifier | kMBControlModifier;
    case kOptionCommandHeld: return kMBOptionModifier | kMBCommandModifier;
    default: return 0;
  }
}
// The keys a drag variant holds through its drag (0: none).
std::uint32_t DragKeysOf(int variant) {
  switch (variant) {
    case kDraggedWithShift: return kMBShiftModifier;
    case kDraggedWithControl: return kMBControlModifier;
    case kDraggedWithOption: return kMBOptionModifier;
    case kDraggedWithCommand: return kMBCommandModifier;
    case kDraggedWithOptionShift: return kMBOptionModifier | kMBShiftModifier;
    case kDraggedWithOptionControl: return kMBOptionModifier | kMBControlModifier;
    case kDraggedWithOptionCommand: return kMBOptionModifier | kMBCommandModifier;
    default: return 0;
  }
}
// What a variant is by its name, which the report shows: a drag or a throw
// before the save, and the keys it holds ("with Option+Shift held" at the
// choice or the item, "then a drag with Shift" through the drag). The
// states are made from KeysOf and DragKeysOf, and each state checks that
// the program's key state gave the keys its name says.
bool NamedDrag(int variant) {
  const std::string name = kVariantNames[variant];
  return name.rfind("then a drag", 0) == 0 || name.rfind("then a throw", 0) == 0;
}
std::uint32_t NamedKeys(int variant) { return gui::KeysNamed(kVariantNames[variant]); }
// A variant that holds keys at the object's choice or at the item.
bool HoldsKeys(int variant) { return NamedKeys(variant) != 0 && !NamedDrag(variant); }
// The drag a drag variant makes before the save (kNoDrag: none).
int DragOf(int variant) {
  if (variant == kThrown) return kDragThrown;
  return NamedDrag(variant) ? kDragPlain : kNoDrag;
}

// An object of a category, the variants taken, and this test's share of the
// states its bar offers: the k-th swept state in shard k % shards.
struct SweptObject {
  std::string name;
  std::int32_t categoryItem;  // the item of the Category menu (or its ODE submenu)
  std::int32_t item;          // the object's item
  unsigned variants;          // bits 1 << Variant
  int shard, shards;
};

void PrintTo(const SweptObject& o, std::ostream* os) { *os << o.name; }

// The path of a state of the object's choice alone (no item).
constexpr const char* kTheChoicePath = "the object's choice";

// A swept state: the object's item and the path of the Action, View or
// Settings item as the bar shows it ("Action > Surface Coloration > ..."),
// or "... > " and the item's label, wherever it stands in the three menus.
struct StateKey {
  std::int32_t object;  // 0: on every object (of the category)
  const char* path;
  int variant = -1;           // the Variant it is made in (-1: any)
  std::int32_t category = 0;  // the item of the object's category (0: any)
  // With object 0, the objects left out: those whose state opens as saved.
  std::vector<std::int32_t> except = {};
  // Lines that count what the picture shown holds (a cloud's points): where
  // the state's picture was drawn before its settings changed, the open
  // draws the file's settings and saves another count there.
  std::vector<std::size_t> drawnLines = {};
};

bool Matches(const StateKey& key, const SweptObject& o, const std::string& path, int variant = -1) {
  if (key.object != 0 && key.object != o.item) return false;
  if (std::find(key.except.begin(), key.except.end(), o.item) != key.except.end()) return false;
  if (key.category != 0 && key.category != o.categoryItem) return false;
  // A dialog confirmed with any of its numbers changed (or at a bound) is
  // met by the entries of its first number changed.
  if (key.variant >= 0 && variant >= 0 && key.variant != variant &&
      !(key.variant == kChanged && (variant == kEachNumber || variant == kBound)))
    return false;
  const std::string p = key.path;
  // "X > Y" matches the item at that path; "... > Y" an item labelled Y
  // anywhere in the three menus; "*" every item (not the object's choice).
  if (p == "*") return path != kTheChoicePath;
  if (p.rfind("... > ", 0) == 0) return path.ends_with(p.substr(3));
  return path == p;
}

// The states no line of the settings file can hold, each entry with the
// words of the README's "What the program does not do" that name them (the
// README is checked to hold each, in its own entry). Such a state opens as
// its file's lines give the object: its second save is the first (but at
// the lines its key names as counting what the picture holds), and its pane
// or its bar may differ.
struct NoLine {
  const char* readme;  // words of the README's entry, its lines joined by blanks
  std::vector<StateKey> states;
};

// The states of the voxel clouds' items no line holds: the rendering styles
// of the Action menu (the cloud opens), and the constant-density surface
// that View > "Tangential Rings Display" traces over a cloud (the implicit
// surfaces keep theirs in a line, so the voxel objects are named one by one).
std::vector<StateKey> VoxelCloudStates() {
  std::vector<StateKey> states = {{0, "Action > Explain Stereographic Projection"},
                                  {0, "Action > Show Constant Density Surface by Raytracing"},
                                  {0, "Action > Show Constant Density Surface as Point Cloud"},
                                  {0, "Action > Show Voxel Raytrace"}};
  for (std::int32_t object = ConstantDensityVoxels; object <= Hydrogen322; ++object)
    states.push_back({object, "View > Tangential Rings Display"});
  return states;
}

// The pictures of keys held as an object is drawn, which no line holds:
// every surface drawn with Command held (with Option as well) is shaded by
// the rough normals of its neighbouring grid points, and a cloud of dots
// drawn with Option and Command held shows its first dots' normals as
// sticks, chosen so or drawn again so by an item; a KdV initial value (each
// of the five, the user's confirmed with the keys held) run with Option and
// Command held shows its Fourier amplitudes below its profile, chosen so or
// drawn again so by an item (the NLS initial values, drawn as their complex
// curve, show no bars); a lattice drawn as a transverse chain run with Shift
// held shows its normal modes' energy graph in place of the chain, chosen so
// or run again so by an item (the pendulums and the bridge read no key); a
// sine-Gordon profile (each of the seven) drawn with Option and Command
// held, which swap the solution and its derivative while held, chosen so or
// drawn again so by a View item that redraws the profile (its graph and
// time slices, drawn with the keys held, open as saved).
std::vector<StateKey> KeyPictureStates() {
  std::vector<StateKey> states;
  for (const int keys : {kCommandHeld, kOptionCommandHeld}) {
    states.push_back({0, kTheChoicePath, keys, kCmdCategorySurfaces});
    states.push_back({0, "*", keys, kCmdCategorySurfaces});
  }
  for (const std::int32_t kdv : {KdVGaussianInitialCondition, KdVAASolitonInitialCondition,
                                 KdVTwo1SolitonsInitialCondition, KdVZabuskyKruskalInitialCondition,
                                 KdVUserInitialCondition}) {
    states.push_back({kdv, kTheChoicePath, kOptionCommandHeld});
    states.push_back({kdv, "*", kOptionCommandHeld});
  }
  const std::vector<std::int32_t> noChain = {DiscreteSineGordonType, TacomaNarrowsBridgeType, DiscreteKleinGordonType};
  states.push_back({0, kTheChoicePath, kShiftHeld, kCmdODELatticeModels, noChain});
  states.push_back({0, "*", kShiftHeld, kCmdODELatticeModels, noChain});
  for (const std::int32_t wave : {SineGordon1Soliton, SineGordon2Soliton, SineGordon3Soliton, SineGordon4Soliton,
                                  SineGordonPeriodic, SineGordonBreather, SineGordonDoubleBreather})
    for (const char* path : {kTheChoicePath, "View > Orthographic Projection", "View > Anaglyph Object Into Room"})
      states.push_back({wave, path, kOptionCommandHeld});
  return states;
}

// The line of an implicit surface's cloud's number of points.
constexpr std::size_t kLineOfTheCloudsCount = 452;

// An outcome without the differences of the second save at the lines given
// (" line <n>: <first> | <second>;" each), and without its "saved again
// differs" when no other line differs.
std::string WithoutDrawnLines(std::string got, const std::vector<std::size_t>& lines) {
  for (const std::size_t line : lines) {
    const std::string at = " line " + std::to_string(line) + ": ";
    for (std::size_t p = got.find(at); p != std::string::npos; p = got.find(at, p)) {
      const std::size_t end = got.find(';', p);
      got.erase(p, end == std::string::npos ? std::string::npos : end + 1 - p);
    }
  }
  for (const char* tag : {", saved again differs:", "; saved again differs:", " saved again differs:"})
    if (got.ends_with(tag)) got.erase(got.size() - std::string(tag).size());
  return got;
}

const std::vector<NoLine>& NoLineStates() {
  static const std::vector<NoLine> list = {
      {"The settings file has no line for a voxel cloud's rendering style chosen in the Action menu, nor for the "
       "whole cloud that Option+Shift shows, nor for the explanation of the stereographic projection",
       VoxelCloudStates()},
      {"a forced oscillator's \"Mark Forcing Period On Orbits\" turned off",
       {{0, "Action > Mark Forcing Period On Orbits"},
        {ParametrizedCuspidalCubic, "Action > Switch to Concurrent Create-Demo"},
        {TwoCylinders, "Action > Emphasize Intersection Piece"},
        {UserImplicitSpaceCurve, "Action > Draw With Intersecting Surfaces, Dotted"},
        // The waves' Fourier displays.
        {0, "Action > Display Fourier Transform Only"},
        {0, "Action > Display Both"}}},
      {"the graph that \"For Fractal t --> z[t]: graph t,Re[z[t]]\" draws",
       {{0, "Action > For Fractal t --> z[t]: graph t,Re[z[t]]"},
        {kCmdFractalsDragonCurve, "Action > Show With Previous Iteration"},
        {kCmdFractalsDragonCurve, "Action > Tile Plane With Dragon Pairs"},
        {kCmdFractalsDragonCurve, "Action > Tile Plane With Dragon Quartetts"}}},
      {"The settings file has no line for Action > \"Add Principal Curvature Fields\" or View > \"Show Surface "
       "Normals\"",
       {{0, "Action > Add Principal Curvature Fields"}, {0, "View > Show Surface Normals"}}},
      {"The settings file has no line for the roulette that a plane curve drawn with Shift held rolls along its "
       "tangent",
       {{0, kTheChoicePath, kShiftHeld, kCmdCategoryPlaneCurves}, {0, "*", kShiftHeld, kCmdCategoryPlaneCurves}}},
      {"The settings file has no line for these pictures of keys held while an object is drawn either",
       KeyPictureStates()},
      {"The settings file has no line for the pictures of the plane curves' Action items \"Do Gear-Wheel Demo\" and "
       "\"Show Involutes\"",
       {{0, "Action > Do Gear-Wheel Demo"}, {0, "Action > Show Involutes", -1, 0, {Catenary}}}},
      {"The settings file records that the custom background was chosen (line 205) but not its colour",
       {{0, "View > Custom Background..."}}},
      {"The settings file has no line for the integrator of the 2-D first-order equations",
       {{0, "Action > Use Euler Method"},
        {0, "Action > Use Midpoint Tangent"},
        {0, "Action > Use Taylor 2nd Order"},
        {0, "Action > Use Midpoint Taylor2"},
        {0, "Action > Use Midpoint Taylor"}}},
      {"The settings file has no line for the picture that Action > \"Toggle Orbits & Poincare, no Erase\" leaves",
       {{0, "Action > Toggle Orbits & Poincare, no Erase"}}},
      {"The settings file holds an orbit's start, not where Action > \"Continue\" took it",
       {{0, "Action > Continue", -1, kCmdCategoryWaves, {SineGordon1Soliton}},
        // The bridge's orbit continued opens as saved.
        {0, "Action > Continue", -1, kCmdODELatticeModels, {TacomaNarrowsBridgeType}},
        {0, "Action > Continue", -1, kCmdODE3D_1stOrder, {User3D1stOrderODE}},
        // Continued after slow drawing was switched on: the open stops the
        // orbit elsewhere.
        {VolterraLotka, "Action > Continue", kThenNext},
        {ConstantMagneticField, "Action > Continue"},
        {CurrentInStraightWire, "Action > Continue"},
        {Foucault_Pendulum, "Action > Continue"}}},
      {"The settings file holds the start that Action > \"Suggested Initial Values\" leaves a charged particle for "
       "its next run",
       {{ConstantMagneticField, "... > Large Velocity Perp to Field"},
        {ConstantMagneticField, "... > Large Velocity Oblique to Field"},
        {ConstantMagneticField, "... > Large Velocity Tangent to Field"},
        {ConstantMagneticField, "... > Small Velocity Perp to Field"},
        {ConstantMagneticField, "... > Small Velocity Oblique to Field"},
        {ConstantMagneticField, "... > Small Velocity Tangent to Field"},
        {CurrentInStraightWire, "... > Large Velocity Perp to Field"},
        {CurrentInStraightWire, "... > Large Velocity Oblique to Field"},
        {CurrentInStraightWire, "... > Large Velocity Tangent to Field"},
        {CurrentInStraightWire, "... > Small Velocity Perp to Field"},
        {CurrentInStraightWire, "... > Small Velocity Oblique to Field"},
        {CurrentInStraightWire, "... > Small Velocity Tangent to Field"}}},
      {"A lattice model's parameters confirmed at Settings > \"Set Parameters\" or at Action > \"Set Lattice "
       "Parameters...\" are not run until the next Create or Continue",
       {{0, "Action > Set Lattice Parameters...", kChanged, kCmdODELatticeModels},
        {0, "Settings > Set Parameters, Modify Object", -1, kCmdODELatticeModels},
        {0, "Settings > Set Resolution & Scale...", -1, kCmdODELatticeModels}}},
      {"Action > \"Models and Morphs\" > \"Duffing Oscillator (damped, forced---resonant)\" sets the parameters that "
       "the forced Duffing oscillator's menu item starts with",
       {{ForcedDuffingOscillator1D, "... > Duffing Oscillator (damped, forced---resonant)"}}},
      {"The settings file has no line for the point cloud that Action > \"Flow To Minimum Set\" has flowed",
       {{0, "Action > Flow To Minimum Set"}}},
      {"The settings file has no line for Action > \"Use Modified Truncation\"",
       {{0, "Action > Use Modified Truncation"}}},
      {"The settings file has no line for Bryant's surface shown the other way by Action > \"Show Surface Inverted\"",
       {{BryantsWillmoreRP2S, "Action > Show Surface Inverted"}}},
      {"The settings file has no line for the M\xC3\xB6" "bius band that Action > \"Emphasize M\xC3\xB6" "bius Band\" draws "
       "on Henneberg's surface",
       {{Henneberg, "Action > Emphasize M\xC3\xB6" "bius Band"}}},
      {"The Julia set's c of Action > \"C Value\" > \"Between Attractors\" > "
       "\"-0.3567627457812105-0.3285819450744585 * i tch 1-5\" makes a fixed point neutral",
       {{kCmdFractalsJuliaSetOfZ2_C,
         "... > Between Attractors >  -0.3567627457812105-0.3285819450744585 * i  tch 1-5"}}},
      {"The settings file has no line for Action > \"Show Planar Curve as Graph\", View > \"Use Face Paint Without "
       "Lights\", View > \"Show Ticks On Axes\" or Action > \"Click to run next Animation as Movie\"",
       {{0, "Action > Show Planar Curve as Graph"},
        {0, "View > Use Face Paint Without Lights"},
        {0, "View > Show Ticks On Axes"},
        {0, "Action > Click to run next Animation as Movie"}}},
      {"The settings file has no line for a picture drawn over the object that a redraw of the object drops as well",
       {{0, "Action > Erase", -1, kCmdCategoryPlaneCurves},
        {0, "Action > Erase", -1, kCmdODE1D_1stOrder, {User1D1stOrderODE}},
        {0, "Action > Erase", -1, kCmdODE2D_1stOrder},
        // An erased orbit is drawn again by the open, which the sweep's
        // Escape stops at the orbit's first poll: a fixed step (the first
        // with the direction fields shown or slow drawing on, else the
        // 1024th), not a time. Where those steps show on the erased pane,
        // by a pixel or more, the state needs its entry on every run.
        {HarmonicOscillator1D, "Action > Erase"},
        {Pendulum1D2ndOrder, "Action > Erase"},
        {ForcedDuffingOscillator1D, "Action > Erase"},
        {ForcedVanDerPolOscillor1D, "Action > Erase"},
        {Linear3D, "Action > Erase"},
        {Rikitake, "Action > Erase"},
        {User3D1stOrderODE, "Action > Erase"},
        {User3D2ndOrderODE, "Action > Erase"},
        {ConstantMagneticField, "Action > Erase"},
        {CurrentInStraightWire, "Action > Erase"},
        {ToroidalMagneticField, "Action > Erase"},
        {UserMagneticODE, "Action > Erase"},
        // Erase after an item that redrew the orbit (the solid curves, the
        // randomized steps): the open draws the orbit.
        {0, "Action > Erase", kThenNext, kCmdODE1D_2ndOrder},
        {0, "Action > Erase", kThenNext, kCmdODE3D_1stOrder},
        {0, "Action > Erase", kThenNext, kCmdODE3D_2ndOrder},
        {0, "Action > Erase", kThenNext, kCmdODECentralForce},
        {Foucault_Pendulum, "Action > Erase"},
        {Rossler, "Action > Erase"},
        // The user-defined surfaces' Erase (the only surfaces that offer
        // it): the open draws the surface.
        {0, "Action > Erase", -1, kCmdCategorySurfaces},
        // The plane curves' constructions, on the curves where the first
        // frame a stop leaves shows more than the curve.
        {Circle, "Action > Show Parallel Curves"},
        {Ellipse, "Action > Show Parallel Curves"},
        {Parabola, "Action > Show Parallel Curves"},
        {Hyperbola, "Action > Show Parallel Curves"},
        {KeplerOrbit, "Action > Show Parallel Curves"},
        {NephroidOfFreeth, "Action > Show Parallel Curves"},
        {SineCurve, "Action > Show Parallel Curves"},
        {CurveBySupport, "Action > Show Parallel Curves"},
        {Conchoid, "Action > Show Parallel Curves"},
        {Lemniscate, "Action > Show Parallel Curves"},
        {Clothoid, "Action > Show Parallel Curves"},
        {ArchimedeanSpiral, "Action > Show Parallel Curves"},
        {LogarithmicSpiral, "Action > Show Parallel Curves"},
        {EpiHypoCycloid, "Action > Show Parallel Curves"},
        {Cardioid, "Action > Show Parallel Curves"},
        {Limacon, "Action > Show Parallel Curves"},
        {Astroid, "Action > Show Parallel Curves"},
        {Deltoid, "Action > Show Parallel Curves"},
        {Nephroid, "Action > Show Parallel Curves"},
        {Lissajous, "Action > Show Parallel Curves"},
        {CubicPolynomialGraph, "Action > Show Parallel Curves"},
        {ParametrizedCuspidalCubic, "Action > Show Parallel Curves"},
        {RationalCubicGraphI, "Action > Show Parallel Curves"},
        {PolarUserPlaneCurveType, "Action > Show Parallel Curves"},
        {GraphUserPlaneCurveType, "Action > Show Parallel Curves"},
        {UserCurvaturePlaneCurve, "Action > Show Parallel Curves"},
        {PendulumODEFunction, "Action > Show Parallel Curves"},
        {0, "Action > Show Generalized Cycloids", -1, kCmdCategoryPlaneCurves,
         {Folium, ParametrizedNodalCubic, PendulumODEFunction}},
        {0, "Action > Show Osculating Circles"},
        {0, "Action > Show Osculating Circles With Normals"},
        {0, "Action > Add Caustics from Rotated Normals"},
        {Circle, "Action > Show Tangents and Normals"},
        {Ellipse, "Action > Show Tangents and Normals"},
        {Parabola, "Action > Show Tangents and Normals"},
        {Hyperbola, "Action > Show Tangents and Normals"},
        {NephroidOfFreeth, "Action > Show Tangents and Normals"},
        {SineCurve, "Action > Show Tangents and Normals"},
        {CurveBySupport, "Action > Show Tangents and Normals"},
        {Cissoid, "Action > Show Tangents and Normals"},
        {Conchoid, "Action > Show Tangents and Normals"},
        {Lemniscate, "Action > Show Tangents and Normals"},
        {Clothoid, "Action > Show Tangents and Normals"},
        {ArchimedeanSpiral, "Action > Show Tangents and Normals"},
        {LogarithmicSpiral, "Action > Show Tangents and Normals"},
        {EpiHypoCycloid, "Action > Show Tangents and Normals"},
        {Cardioid, "Action > Show Tangents and Normals"},
        {Limacon, "Action > Show Tangents and Normals"},
        {Astroid, "Action > Show Tangents and Normals"},
        {Deltoid, "Action > Show Tangents and Normals"},
        {Nephroid, "Action > Show Tangents and Normals"},
        {Lissajous, "Action > Show Tangents and Normals"},
        {CubicPolynomialGraph, "Action > Show Tangents and Normals"},
        {ParametrizedCuspidalCubic, "Action > Show Tangents and Normals"},
        {RationalCubicGraphI, "Action > Show Tangents and Normals"},
        {PolarUserPlaneCurveType, "Action > Show Tangents and Normals"},
        {GraphUserPlaneCurveType, "Action > Show Tangents and Normals"},
        {UserCurvaturePlaneCurve, "Action > Show Tangents and Normals"},
        {KeplerOrbit, "Action > Show Derivation of Inverse Square Law"},
        {RationalCubicGraphI, "Action > Show Addition Demo"},
        {0, "Action > Osculating Circles to Implicit Curve"},
        {0, "Action > Osculating Circles at Mouse Point"},
        {0, "Action > Project Curve to x-y-Axes"},
        {0, "Action > Show Involutes With Osculating Circles", -1, 0, {Catenary}},
        {0, "Action > Archimedes Angle Trisection"},
        // The space curves' (the braids' first frame is the braid alone).
        {0, "Action > Show Repère Mobile", -1, 0, {Braids}},
        {0, "Action > Show Projection On Normal Plane", -1, 0, {Braids}},
        {0, "Action > Show Projection On Osculating Plane", -1, 0, {Braids}},
        {0, "Action > Show Projection On Rectifying Plane", -1, 0, {Braids}},
        {0, "Action > Show All Three Projections", -1, 0, {Braids}},
        {0, "Action > Show Osculating Circles & Evolute"},
        // The moving frame's item under its other labels: on a curve shown
        // with its parallel frame (the genus-2 knot's), and on the solid
        // body, whose frame turns with its equation.
        {Genus2Knot, "Action > Show Parallel Frame and Curvature Vector"},
        {SolidBody, "Action > Show Repère Mobile and ODE"},
        {0, "Action > Use Curve As Hodograph", -1, 0, {Braids}},
        {0, "Action > Use Curve As Frame Components Of Omega", -1, 0, {Braids}},
        {0, "Action > Use Curve As Angular Velocity Omega", -1, 0, {Braids}},
        {0, "Action > Show Frenet Integration"},
        {0, "Action > Add Satellite Knot"},
        {0, "Action > Show Spherical Normals"},
        {Spherical_Cycloid, "Action > Show Rolling Circle"},
        {Spherical_Ellipse, "Action > Show Spherical Ellipse Demo"},
        {Spherical_Lemniscate, "Action > Show Spherical Lemniscate Construction"},
        // The conformal maps', the Julia set's and the polyhedra's.
        {0, "Action > Only Show Preimage"},
        {0, "Action > Show Fixed [+] and Period 2[o] & 3 Points"},
        {0, "Action > Show More Periodic Points, Period 4 & 5"},
        {0, "Action > Iterate Zero Forward"},
        {kCmdFractalsJuliaSetOfZ2_C, "Action > Apply Conformal Map z*z"},
        // The Henon map's iterations drawn over its orbit.
        {kCmdFractalsHenonMap, "Action > Erase"},
        {kCmdFractalsHenonMap, "Action > Continue Mouse Point Forward"},
        {kCmdFractalsHenonMap, "Action > Do 500 Iterations"},
        {kCmdFractalsHenonMap, "Action > Search Orbits of Period = ii = 6 below 80"},
        {kCmdFractalsHenonMap, "Action > Continue Curve Iteration, cumulative"},
        {kCmdFractalsHenonMap, "Action > Continue Curve Iteration, individual"},
        {kCmdFractalsHenonMap, "Action > Point Cloud Iteration"},
        {kCmdFractalsHenonMap, "Action > Use Hit Count Coloration"},
        // The user's x-y iteration continued or erased.
        {kCmdFractalsUserDefinedXYIteration, "Action > Continue Curve Iteration"},
        {kCmdFractalsUserDefinedXYIteration, "Action > Continue Mouse Point Forward"},
        {kCmdFractalsUserDefinedXYIteration, "Action > Continue Segment Iteration"},
        {kCmdFractalsUserDefinedXYIteration, "Action > Erase"},
        // The Feigenbaum trees' later iterations and densities.
        {0, "Action > Next 20 Iterations"},
        {0, "Action > After 100 Iterations Next 20"},
        {0, "Action > Iterate Forward: Use Previous aa"},
        {0, "Action > Iteration Invariant Density: Previous aa"},
        {0, "Action > Density Function: Use Previous aa"},
        {0, "Action > Show Anaglyph Demo"}}},
      {"The OK of Settings > \"Set Viewpoint & Up Direction...\", \"Set Object Translation...\", \"Set Focal "
       "Length...\", \"Set Eye Separation & Dot Size\", \"Set Timings...\" and \"ODE Settings...\", and that of "
       "\"Set Resolution & Scale...\" on the waves, the fractals' iterations, the Julia set and the Mandelbrot set",
       {{0, "Settings > Set Viewpoint & Up Direction...", kChanged},
        {0, "Settings > Set Object Translation...", kChanged},
        {0, "Settings > Set Focal Length...", kChanged},
        {0, "Settings > Set Eye Separation & Dot Size", kChanged},
        {0, "Settings > Set Resolution & Scale...", kChanged, kCmdCategoryWaves},
        {kCmdFractalsHenonMap, "Settings > Set Resolution & Scale...", kChanged},
        {kCmdFractalsUserDefinedXYIteration, "Settings > Set Resolution & Scale...", kChanged},
        {kCmdFractalsFeigenbaumTree, "Settings > Set Resolution & Scale...", kChanged},
        {kCmdFractalsUserDefinedFeigenbaumIteration, "Settings > Set Resolution & Scale...", kChanged},
        // A wave's start time or resolution changed: the wave drawn with them
        // by the open.
        {0, "Settings > ODE Settings...", kChanged, kCmdCategoryWaves},
        // A new scale on the Julia and Mandelbrot sets: the open draws at it.
        {kCmdFractalsJuliaSetOfZ2_C, "Settings > Set Resolution & Scale...", kChanged},
        {kCmdFractalsMandelbrotSet, "Settings > Set Resolution & Scale...", kChanged},
        // A new time step on a wave: the wave the open draws with it.
        {0, "Settings > Set Timings...", kChanged, kCmdCategoryWaves}}},
      // The cuspidal cubic's demonstration frame left as drawn before the
      // OK; the open draws its first frame from the new ends or count.
      {"The OK of Settings > \"Set Morphing...\" and \"Set Number of Frames...\" stores the morph's ends and the "
       "number of frames and draws nothing",
       {{ParametrizedCuspidalCubic, "Settings > Set Morphing...", kChanged},
        {ParametrizedCuspidalCubic, "Settings > Set Number of Frames...", kChanged},
        // The DecoTetrahedron's level follows f0: the cloud shown is the
        // surface's at the old level, the open casts it at the new one.
        {DecoTetra_Implicit, "Settings > Set Morphing...", kEachNumber, 0, {}, {kLineOfTheCloudsCount}}}},
      {"The OK of Settings > \"Set t,u,v ranges...\" on a wave stores the box and leaves the picture drawn before "
       "it",
       {{0, "Settings > Set t,u,v ranges...", kChanged, kCmdCategoryWaves}}},
      {"The settings file does not store the Ward soliton behind the Ward soliton surfaces",
       {{0, "Settings > Ward Soliton Settings...", kChanged, kCmdCategorySurfaces}}},
      {"The settings file has no line for where a stop key stopped a drawing",
       {// The braids.
        {Braids, "Action > Slow Motion Drawing, see Set Timings..."},
        // Slow motion switched on leaves the picture drawn before it; the
        // open draws slowly and the stop ends it partway (the morphing knots,
        // the solid body's polhodes).
        {Morph3PrimeKnots, "Action > Slow Motion Drawing, see Set Timings..."},
        {SolidBody, "Action > Slow Motion Drawing, see Set Timings..."},
        // The pendulum's curve drawn again slowly after it: the two opens
        // stop it at other points.
        {PendulumODEFunction, "Action > Slow Motion Drawing, see Set Timings...", kThenNext},
        {CoupledOscillators2D, "Action > Slow Orbit Drawing"},
        {ForcedOscillators2D, "Action > Slow Orbit Drawing"},
        {Foucault_Pendulum, "Action > Slow Orbit Drawing"},
        {0, "Action > Slow Orbit Drawing", -1, kCmdODE3D_1stOrder, {User3D1stOrderODE}},
        {ForcedOscillators3D, "Action > Slow Orbit Drawing"},
        {ConstantMagneticField, "Action > Slow Orbit Drawing"},
        {CurrentInStraightWire, "Action > Slow Orbit Drawing"},
        {MagneticDipole, "Action > Slow Orbit Drawing"},
        {CoupledOscillators3D, "Action > Slow Orbit Drawing"},
        {0, "... > Morph Phase of Poincare Section I"},
        {0, "... > Morph Phase of Poincare Section II"},
        {0, "... > Harmonic to Duffing Morph"},
        {0, "Action > Show Associated Grids"},
        // The user's x-y iteration drawn with Shift held, which keeps it
        // running past the stop key: chosen so, or drawn again so by an
        // item, it runs on where the open stops.
        {kCmdFractalsUserDefinedXYIteration, kTheChoicePath, kShiftHeld},
        {kCmdFractalsUserDefinedXYIteration, "*", kShiftHeld},
        // The paraboloid painted after its cloud, stopped at its first
        // frame: the choice's first patches are not the open's (drawn
        // whole, the two are one picture).
        {Paraboloid, "Action > Return To Previous Rendering"}}},
  };
  return list;
}

// States that still open otherwise while their mends are under way (a line
// holds them, and the open does not give it back): the differences are
// printed, not failed. Every other difference fails.
const std::vector<StateKey>& BeingMended() {
  static const std::vector<StateKey> list = {};
  return list;
}

// Items whose drawing a stop at its first frame leaves as no line holds,
// while the whole drawing is the one their file opens to: chosen and opened
// without the Escape, drawn whole. (None now: a ray trace stopped leaves its
// first preview whole, in the choice and in the open alike.)
const std::vector<StateKey>& DrawnWhole() {
  static const std::vector<StateKey> list = {};
  return list;
}

// Items whose picture stays until the mouse button is pressed (the
// associated grids), or that end on the button but on no stop key while
// that is being mended (the caustics' ray-angle ruler): chosen with the
// button held, as a user ends them.
const std::vector<StateKey>& EndOnTheButton() {
  static const std::vector<StateKey> list = {{0, "Action > Add Caustics from Rotated Normals"},
                                             {0, "Action > Show Associated Grids"}};
  return list;
}

// The dialogs whose Cancel is a button that changes the state, each with
// why. After one past each bound and a formula without a value were refused,
// the door cancels the dialog, and its Cancel must leave what a save writes
// and the picture as the dialog's showing left them; on these it changes
// them, and must (each entry is needed by a state of the whole sweep).
struct CancelThatChanges {
  StateKey state;
  const char* why;
};
const std::vector<CancelThatChanges>& CancelChangesTheState() {
  static const std::vector<CancelThatChanges> list = {
      {{0, "Action > User Coloration...", kRefused, kCmdCategoryPolyhedra},
       "on a polyhedron the face colouring's Cancel is its \"Default\": it takes the formulas shown and leaves the "
       "faces unpainted (the item reads \"User Coloration: OK-button, Default: Cancel-button\" while they are "
       "painted)"}};
  return list;
}
// What the door's outcome says of a Cancel that changed the state where the
// list says it does.
constexpr const char* kCancelChangedAsListed = ", its Cancel changed the state as listed";

std::string Collapsed(const std::string& text) {
  std::string out;
  for (char ch : text) {
    const char c = ch == '\n' ? ' ' : ch;
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  return out;
}

// The entries of the README's section "What the program does not do", each
// with its lines joined.
std::vector<std::string> DoesNotDoEntries() {
  std::ifstream in(std::string(kSourceTree) + "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const std::size_t from = all.find("## What the program does not do");
  if (from == std::string::npos) return {};
  const std::size_t to = all.find("\n## ", from + 1);
  const std::string section = all.substr(from, to == std::string::npos ? std::string::npos : to - from);
  std::vector<std::string> entries;
  for (std::size_t at = section.find("\n- "); at != std::string::npos;) {
    const std::size_t next = section.find("\n- ", at + 1);
    entries.push_back(Collapsed(section.substr(at + 3, next == std::string::npos ? std::string::npos : next - at - 3)));
    at = next;
  }
  return entries;
}

// Each entry of the list names one entry of the README, and no two name the
// same.
TEST(MenuSweepList, EachStateOfNoLineIsNamedInTheReadme) {
  const std::vector<std::string> entries = DoesNotDoEntries();
  ASSERT_FALSE(entries.empty()) << "README.md has no section \"What the program does not do\"";
  std::set<std::size_t> named;
  for (const NoLine& n : NoLineStates()) {
    EXPECT_FALSE(n.states.empty()) << n.readme;
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const std::string& e) {
      return e.find(Collapsed(n.readme)) != std::string::npos;
    });
    if (entry == entries.end()) {
      ADD_FAILURE() << "README.md does not say: " << n.readme;
      continue;
    }
    EXPECT_TRUE(named.insert(entry - entries.begin()).second) << "a README entry named twice: " << n.readme;
  }
}

// The entries of the README's "What the program does not do" that name no
// state of the sweep: each with words of its entry, and the file of tests
// (under tests/) with words of it that show what the entry says ("": no
// test shows it, the README alone tells it).
struct ShownElsewhere {
  const char* readme;
  const char* file;
  const char* words;
};
const std::vector<ShownElsewhere>& ShownElsewhereEntries() {
  static const std::vector<ShownElsewhere> list = {
      {"\"Save Window As\" lists \"JPEG...\" and \"PNG...\" but saves nothing", "shell/GeneralMenusTest.cpp",
       "\"JPEG...\""},
      {"\"User Topics\" in the Documentation menu stays an empty submenu", "shell/GeneralMenusTest.cpp",
       "\"User Topics\" is there with no items"},
      {"these items open nothing and \"About This Object\" tells \"Text not yet written\"",
       "shell/DocumentationMenusTest.cpp", "\"Text not yet written\""},
      {"No web address is set for online documentation", "shell/DocumentationMenusTest.cpp",
       "\"Online HTML Documentation\" says that no online documentation is"},
      {"The Edit menu (Undo, Cut, Copy, Paste, Clear) does nothing", "shell/EditMenuTest.cpp",
       "Undo, Select All and Clear All do nothing"},
      {"On an X server without the X Render extension", "toolbox/SuperimposeTest.cpp",
       "as on a server without X Render"},
      {"\"Play Projection as Movie\" stands in the Animate menu of a plane curve", "", ""},
      {"The up-and-down part of a drag does not move the Feigenbaum tree", "shell/DragThenOpenTest.cpp",
       "FeigenbaumTreeMoved"},
      {"A saved file of one object holds the user's own x, y and z formulas as the objects before left them",
       "shell/ObjectAfterObjectTest.cpp", "{31, \"the user's x formula\"}"},
      {"File > \"Open Settings...\" refuses, at the formula's line, a file of \"User Defined x y Iteration\"", "",
       ""},
      {"The settings file has no line for the multipliers of Settings > \"Set Eye Separation & Dot Size\"", "", ""},
      {"The settings file has no line for Action > \"Turn demo mode ON\"", "files/SettingsFileValuesTest.cpp",
       "kCmdActionTurnDemoModeOn"},
      {"The settings file has no line for Action > \"Hide ODE Controls\"", "files/SettingsFileValuesTest.cpp",
       "kCmdActionShowHideODEControls"},
      {"Surfaces > \"Dirac Belt Trick\" chosen with Option held builds the belt without running its morph",
       "files/SettingsFileValuesTest.cpp", "{DiracBelt, 0, 0, 0, nullptr, 0, kMBOptionModifier}"},
      {"The settings file holds that the loop in SO(3) was turned by Action > \"Reflect Tube In "
       "ImagePlaneYdirection\"",
       "files/SettingsFileValuesTest.cpp", "kCmdActionReflectTubeInImagePlaneYdirection"},
      {"Settings > \"Set Resolution & Scale...\" on a lattice model: each run takes the lattice's scale", "", ""},
      {"The settings file has no line for a polyhedron's face colouring formulas", "", ""},
      {"Settings > Set Light Sources > High Specularity or Low Specularity on a space curve shown as a tube with its "
       "sides coloured apart",
       "files/DialogStatesTest.cpp", "HelixCustomLightsRatio0"},
  };
  return list;
}

// Each entry of the README's "What the program does not do" is named by
// one entry of the lists, the sweep's states no line holds or those shown
// elsewhere: an entry removed from the README where a list names it, or one
// added that no list names, fails; each entry shown elsewhere names words
// its file of tests holds.
TEST(MenuSweepList, EachReadmeEntryIsNamedByOneListEntry) {
  const std::vector<std::string> entries = DoesNotDoEntries();
  ASSERT_FALSE(entries.empty()) << "README.md has no section \"What the program does not do\"";
  std::vector<int> names(entries.size(), 0);
  auto name = [&](const std::string& words) {
    bool found = false;
    for (std::size_t e = 0; e < entries.size(); ++e)
      if (entries[e].find(Collapsed(words)) != std::string::npos) {
        ++names[e];
        found = true;
      }
    return found;
  };
  for (const NoLine& n : NoLineStates()) name(n.readme);
  std::size_t byATest = 0;
  for (const ShownElsewhere& e : ShownElsewhereEntries()) {
    EXPECT_TRUE(name(e.readme)) << "README.md does not say: " << e.readme;
    if (*e.file == '\0') continue;
    ++byATest;
    EXPECT_NE(FileText(fs::path(kSourceTree) / "tests" / e.file).find(e.words), std::string::npos)
        << "tests/" << e.file << " does not hold " << e.words << " (for: " << e.readme << ")";
  }
  for (std::size_t e = 0; e < entries.size(); ++e)
    EXPECT_EQ(names[e], 1) << "README.md's entry " << e + 1 << " of \"What the program does not do\" is named by "
                           << names[e] << " entries of the lists: " << entries[e].substr(0, 160);
  std::printf("README: %zu entries of \"What the program does not do\": %zu named by the sweep's states, %zu shown "
              "by another test, %zu by the README alone\n",
              entries.size(), NoLineStates().size(), byATest, ShownElsewhereEntries().size() - byATest);
}

// Items swept: every enabled leaf item of the Action, View and Settings
// menus.
bool Swept(const gui::BarEntry& e) {
  if (e.opensMenu || !e.reachable) return false;
  return e.path.rfind("Action > ", 0) == 0 || e.path.rfind("View > ", 0) == 0 || e.path.rfind("Settings > ", 0) == 0;
}

// An item whose label ends in "..." opens a dialog (or a file chooser).
bool OpensADialog(const std::string& path) { return path.ends_with("...") || path.ends_with("\xE2\x80\xA6"); }

struct SweptItem {
  std::int32_t id;
  std::string path;
  // For an item whose dialog was looked at as the bar was listed: the number
  // fields the dialog shows, and whether it has a Create button.
  int numbers = 0;
  bool create = false;
  // For an item whose dialog was looked at for its doors: the number inputs
  // it shows (the range each takes, as "[lowest, highest]" each) and its
  // formula fields.
  int inputs = 0;
  int formulas = 0;
  std::string ranges = {};
};

// The variants of the doors of the dialogs: each number input typed at its
// lowest or its highest value and confirmed by OK (the state then saved and
// opened as every state is), and, in one state a dialog, one past each
// bound typed into each number input and a formula without a value into
// each formula field, each confirmed by OK, refused there with a message and
// nothing changed, then the dialog cancelled, which changes nothing either
// (but where CancelChangesTheState lists it).
constexpr unsigned kDoors = (1u << kBound) | (1u << kRefused);
// The variants whose states need the dialogs looked into as the bar is
// listed.
constexpr unsigned kLooksIntoDialogs = (1u << kEachNumber) | kDoors;
// A formula that has no value anywhere (0/0, or an infinity, whatever aa is).
constexpr const char* kFormulaWithoutAValue = "aa/(aa-aa)";

// The menu an item stands in: its path without its own label.
std::string MenuOf(const std::string& path) { return path.substr(0, path.rfind(" > ")); }

// A swept state: an item of the object's bar (its index in the list, or
// kTheChoice: the object's choice alone), the variant, for kThenNext the
// item chosen after it, and for kEachNumber the number field changed (0:
// none) and the button that confirms the dialog.
constexpr std::size_t kTheChoice = static_cast<std::size_t>(-1);
struct SweptState {
  std::size_t item;
  Variant variant;
  std::size_t next = 0;
  int field = 0;
  bool create = false;
  // For kBound: the number input's lowest (0) or highest (1) value.
  int bound = 0;
  // For kEachNumber: one past each bound and a formula without a value
  // typed first, each refused, before the number is changed (the fixed
  // part's doors, on a state it makes anyway).
  bool refusesFirst = false;
};

// The fixed part takes every item by itself, and each other variant on every
// kFixedEvery-th item of the bar (offset by the variant), so that over the
// objects each variant meets items of every menu.
constexpr std::size_t kFixedEvery = 24;
// The whole sweep holds each key other than Option (which it holds at every
// item) at every kKeyEvery-th item, offset by the key, so that each item
// meets one of the six keys and each key every object.
constexpr std::size_t kKeyEvery = 6;
constexpr unsigned kOtherKeys = ((1u << kDragged) - 1) & ~((1u << kShiftHeld) - 1);
// Each number input at both its bounds on every object; with
// ORLANVIS_SWEEP_BOUNDS=one, at one bound an object, the lowest and the
// highest in turn (the design that meets every input with each bound over
// the objects that share its dialog, where the whole product would not fit
// the sweep's time).
bool BothBounds() {
  const char* bounds = std::getenv("ORLANVIS_SWEEP_BOUNDS");
  return bounds == nullptr || std::string(bounds) != "one";
}

// The object's states in this test's share, from the items its bar offers.
std::vector<SweptState> StatesOf(const std::vector<SweptItem>& items, const SweptObject& o) {
  const bool full = gui::FullSweep();
  std::vector<SweptState> all;
  // The object's choice with each key held, and the object dragged, before
  // its items' states. (The fixed part holds the keys other than Option
  // there alone.)
  for (int v = 0; v < kVariants; ++v) {
    if ((o.variants & (1u << v)) == 0) continue;
    if (HoldsKeys(v) && (full || v != kOptionHeld)) all.push_back({kTheChoice, static_cast<Variant>(v)});
    if (DragOf(v) != kNoDrag) all.push_back({kTheChoice, static_cast<Variant>(v)});
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    for (int v = 0; v < kVariants; ++v) {
      if ((o.variants & (1u << v)) == 0 || DragOf(v) != kNoDrag) continue;
      if (!full && v != kPlain && v != kEachNumber && (kDoors & (1u << v)) == 0 &&
          i % kFixedEvery != static_cast<std::size_t>(v))
        continue;
      // The fixed part holds the keys other than Option at the object's
      // choice alone.
      if (!full && (kOtherKeys & (1u << v)) != 0) continue;
      if (full && HoldsKeys(v) && v != kOptionHeld && i % kKeyEvery != static_cast<std::size_t>(v - kShiftHeld))
        continue;
      if ((v == kChanged || v == kEachNumber) && !OpensADialog(items[i].path)) continue;
      if (v == kRefused) {
        if (items[i].inputs + items[i].formulas > 0) all.push_back({i, kRefused});
        continue;
      }
      if (v == kBound) {
        // Each number input at its lowest and at its highest value; with
        // ORLANVIS_SWEEP_BOUNDS=one, at one of them, taken in turn over the
        // inputs and over the objects (the items of a menu's objects are
        // numbered in a row), so that every input of a dialog the objects of
        // a menu share meets both bounds.
        for (int f = 1; f <= items[i].inputs; ++f)
          for (int b = 0; b < 2; ++b)
            if (BothBounds() || (o.item + f) % 2 == b) all.push_back({i, kBound, 0, f, false, b});
        continue;
      }
      if (v == kEachNumber) {
        // Each number changed in turn, and the dialog as shown where it has
        // none, confirmed by its OK and by its Create (the first number with
        // the OK is kChanged's). The fixed part takes the first dialog with a
        // Create: its first number with the Create, its last with each
        // button.
        const int numbers = items[i].numbers;
        if (!full) {
          const auto first = std::find_if(items.begin(), items.end(), [](const SweptItem& d) {
            return OpensADialog(d.path) && d.create && d.numbers > 1;
          });
          if (first == items.end() || static_cast<std::size_t>(first - items.begin()) != i) continue;
          all.push_back({i, kEachNumber, 0, 1, true, 0, true});
          all.push_back({i, kEachNumber, 0, numbers, false});
          all.push_back({i, kEachNumber, 0, numbers, true});
          continue;
        }
        for (int f = numbers == 0 ? 0 : 1; f <= numbers; ++f)
          for (const bool create : {false, true}) {
            // (As shown by its OK is the item by itself.)
            if ((create && !items[i].create) || (f <= 1 && !create)) continue;
            all.push_back({i, kEachNumber, 0, f, create});
          }
        continue;
      }
      SweptState s{i, static_cast<Variant>(v)};
      if (v == kThenNext) {
        // The next item of its menu, the first after the last.
        std::size_t j = i;
        do j = (j + 1) % items.size();
        while (j != i && MenuOf(items[j].path) != MenuOf(items[i].path));
        if (j == i) continue;
        s.next = j;
      }
      all.push_back(s);
    }
  std::vector<SweptState> share;
  for (std::size_t k = 0; k < all.size(); ++k)
    if (static_cast<int>(k % o.shards) == o.shard) share.push_back(all[k]);
  return share;
}

// The most states a test takes (the saving process's cases past its states
// tell "none").
constexpr std::size_t kMostStates = 80;

fs::path ItemsFile(const fs::path& dir) { return dir / "items.txt"; }
constexpr const char* kListPhase = "list";
constexpr const char* kNotOffered = "not offered";

// A line of the items file: id, path, the dialog's number fields and
// whether it has a Create (1), tab-separated.
std::vector<SweptItem> ReadItems(const fs::path& dir) {
  std::vector<SweptItem> items;
  std::ifstream in(ItemsFile(dir));
  for (std::string l; std::getline(in, l);) {
    std::vector<std::string> columns;
    for (std::size_t from = 0;;) {
      const std::size_t tab = l.find('\t', from);
      columns.push_back(l.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    if (columns.size() < 2) continue;
    SweptItem item{std::stoi(columns[0]), columns[1]};
    if (columns.size() >= 4) {
      item.numbers = std::stoi(columns[2]);
      item.create = columns[3] == "1";
    }
    if (columns.size() >= 7) {
      item.inputs = std::stoi(columns[4]);
      item.formulas = std::stoi(columns[5]);
      item.ranges = columns[6];
    }
    items.push_back(item);
  }
  return items;
}

bool OnTheList(const std::vector<StateKey>& list, const SweptObject& o, const std::string& path) {
  return std::any_of(list.begin(), list.end(), [&](const StateKey& s) { return Matches(s, o, path); });
}

// What the saving process met as it made a state, beside its outcome: the
// keys the program's key state gave at the steps taken with keys held and
// with the drag's button down, and the text a door typed.
std::uint32_t gDragKeysSeen = 0;
std::string gTyped;
struct StateNotes {
  std::uint32_t keys = 0, dragKeys = 0;
  std::string typed;
  bool found = false;
};
fs::path NotesFile(const fs::path& dir, std::size_t k) { return dir / ("notes-" + std::to_string(k) + ".txt"); }
void WriteNotes(const fs::path& dir, std::size_t k) {
  std::ofstream(NotesFile(dir, k)) << roundtrip::gKeysSeen << '\n' << gDragKeysSeen << '\n' << gTyped << '\n';
}
StateNotes ReadNotes(const fs::path& dir, std::size_t k) {
  StateNotes n;
  std::ifstream in(NotesFile(dir, k));
  std::string keys, drag;
  if (!std::getline(in, keys) || !std::getline(in, drag)) return n;
  std::getline(in, n.typed);
  n.keys = static_cast<std::uint32_t>(std::stoul(keys));
  n.dragKeys = static_cast<std::uint32_t>(std::stoul(drag));
  n.found = true;
  return n;
}

// The doors of a dialog shown, answered as a user types.
// The dialog's answer to a range over which the user's formula has no value,
// and the door's outcome for a bound refused so with nothing changed.
constexpr const char* kNoValueOverTheRange = "The formula has no value over this ";
constexpr const char* kBoundWithoutAValue = "refused: the formula has no value at this bound";

struct Doors : RoundTripCases {
  // The dialog's OK (its Create where it has none).
  static xButton* OKOf(xIWindow* window) {
    xButton* ok = ButtonOfTheDialog<OKButton>(window);
    return ok != nullptr ? ok : ButtonOfTheDialog<CreateButton>(window);
  }
  // The dialog shown confirmed with its number `field` changed, by its
  // Create or its OK.
  static std::string Confirm(int field, bool create, bool stop) {
    return ConfirmTheDialogShown(true, stop, field, create);
  }
  static bool StillShown(xIWindow* window, const std::string& title) {
    return TheInputWindowShown() == window && gtk_window_get_title(GTK_WINDOW(window->fxWindowRef)) == title;
  }
  static std::string ToldText() {
    std::string told;
    for (const std::string& m : Messages()) told += (told.empty() ? "" : "; ") + m;
    return told;
  }
  // The number input `field` (from 1) at its lowest or highest value,
  // confirmed by OK: "" when the dialogs closed (a dialog the OK shows next
  // confirmed as shown), otherwise what happened.
  static std::string Bound(int field, int bound, bool stop) {
    xIWindow* window = TheInputWindowShown();
    if (window == nullptr) return "no dialog shown";
    const std::string title = gtk_window_get_title(GTK_WINDOW(window->fxWindowRef));
    const std::vector<gui::NumberInput> inputs = gui::NumberInputs(window);
    xButton* ok = OKOf(window);
    if (field > static_cast<int>(inputs.size()) || ok == nullptr) {
      gui::ClickCancelOfTheDialogShown();
      return ok == nullptr ? "no OK in the dialog" : "no number input " + std::to_string(field);
    }
    const gui::NumberInput& n = inputs[field - 1];
    const std::string text = bound == 0 ? gui::LowestText(n) : gui::HighestText(n);
    gTyped = "its number input " + std::to_string(field) + " (" + n.label + ") at its " +
             (bound == 0 ? "lowest " : "highest ") + text;
    // What a refusal must leave as it was.
    const std::string saved = Written();
    const gui::Snapshot pane = BufferPane();
    gui::Type(n.input, text);
    Messages().clear();
    if (stop) gui::QueueEscape();
    gui::Click(ok);
    if (stop) gui::DropQueuedInput();
    if (StillShown(window, title)) {
      const std::string told = ToldText();
      gui::ClickCancelOfTheDialogShown();
      // A range over which the user's formula has no value makes a state
      // Save refuses: the dialog refuses it, told once, and nothing changes.
      if (Messages().size() == 1 && told.rfind(kNoValueOverTheRange, 0) == 0 && Written() == saved &&
          CountDiffering(pane, BufferPane()) == 0)
        return kBoundWithoutAValue;
      return "the bound refused at the OK of \"" + title + "\"" + (told.empty() ? "" : ": told " + told);
    }
    if (std::string next = ConfirmTheDialogShown(false, stop); !next.empty()) return "after the bound, " + next;
    return "";
  }
  // One past each bound of each number input and a formula without a
  // value in each formula field, in turn, each confirmed by OK: each must be
  // refused there, told once, and leave the save and the picture as they
  // were. "refused <n> numbers and <m> formulas" when all were, otherwise
  // what each that was not did (the first taken ends the state). With
  // keepOpen, the dialog is left open as shown when all were refused.
  // Otherwise its Cancel then must leave the save and the picture as they
  // were, but where cancelChanges says it changes them (and then it must).
  static std::string Refused(std::int32_t object, bool stop, bool keepOpen = false, bool cancelChanges = false) {
    xIWindow* window = TheInputWindowShown();
    if (window == nullptr) return "no dialog shown";
    const std::string title = gtk_window_get_title(GTK_WINDOW(window->fxWindowRef));
    xButton* ok = OKOf(window);
    if (ok == nullptr) {
      gui::ClickCancelOfTheDialogShown();
      return "no OK in the dialog";
    }
    const std::string saved = Written();
    const gui::Snapshot pane = BufferPane();
    int numbers = 0, formulas = 0, typedNumbers = 0, typedFormulas = 0;
    std::string found;
    // False when the OK took the text (the dialog closed).
    auto refuse = [&](xStringInput* field, const std::string& what, const std::string& text, int& count) {
      const std::string shown = gui::Text(field);
      gui::Type(field, text);
      ++(&count == &numbers ? typedNumbers : typedFormulas);
      gTyped = std::to_string(typedNumbers) + " " + std::to_string(typedFormulas);
      Messages().clear();
      if (stop) gui::QueueEscape();
      gui::Click(ok);
      if (stop) gui::DropQueuedInput();
      if (!StillShown(window, title)) {
        found += (found.empty() ? "" : "; ") + what + " " + text + " taken at the OK of \"" + title + "\"";
        return false;
      }
      std::string wrong;
      if (Messages().empty()) wrong += ", refused without a word";
      else if (Messages().size() > 1) wrong += ", told " + std::to_string(Messages().size()) + " times: " + ToldText();
      if (const std::string now = Written(); now != saved)
        wrong += now.empty() ? ", a save then refused" : ", the save changed at" + DifferingLines(saved, now, object);
      if (const long pixels = CountDiffering(pane, BufferPane()); pixels != 0)
        wrong += ", the picture changed at " + std::to_string(pixels) + " pixels";
      if (wrong.empty()) ++count;
      else found += (found.empty() ? "" : "; ") + what + " " + text + wrong;
      gui::Type(field, shown);
      return true;
    };
    bool open = true;
    int f = 0;
    for (const gui::NumberInput& n : gui::NumberInputs(window)) {
      ++f;
      const std::string what = "number input " + std::to_string(f) + " (" + n.label + ") of range [" +
                               gui::LowestText(n) + ", " + gui::HighestText(n) + "]:";
      for (const std::string& text : {gui::BelowLowestText(n), gui::AboveHighestText(n)})
        if (open) open = refuse(n.input, what, text, numbers);
    }
    f = 0;
    for (xStringInput* field : gui::FormulaInputs(window)) {
      ++f;
      if (open) open = refuse(field, "formula field " + std::to_string(f) + ":", kFormulaWithoutAValue, formulas);
    }
    std::string cancelled;
    if (open && (!keepOpen || !found.empty())) {
      gui::ClickCancelOfTheDialogShown();
      if (found.empty()) {
        if (const std::string now = Written(); now != saved)
          cancelled += now.empty() ? ", a save then refused" : ", the save changed at" + DifferingLines(saved, now, object);
        if (const long pixels = CountDiffering(pane, BufferPane()); pixels != 0)
          cancelled += ", the picture changed at " + std::to_string(pixels) + " pixels";
      }
    }
    if (!found.empty()) return "not refused at its field: " + found;
    const std::string refused =
        "refused " + std::to_string(numbers) + " numbers and " + std::to_string(formulas) + " formulas";
    if (cancelled.empty()) return refused;
    if (cancelChanges) return refused + kCancelChangedAsListed;
    return "the Cancel of \"" + title + "\" after the refusals changed the state" + cancelled;
  }
};

ObjectCase SweptCase(const SweptObject& o, const std::vector<SweptItem>& items, const SweptState& s) {
  // The sine-Gordon surfaces' grid drawn whole at the choice, at each item
  // and at the open.
  if (s.item == kTheChoice) {
    ObjectCase c{o.item, 0, 0};
    c.swept = true;
    // The keys held at the object's menu item and at the Create of a user's
    // object; a drag after it.
    c.held = c.heldAtOK = KeysOf(s.variant);
    c.drag = DragOf(s.variant);
    if (s.variant != kDragged && s.variant != kThrown && c.drag != kNoDrag) {
      const std::uint32_t keys = DragKeysOf(s.variant);
      c.dragBy = [keys] { return gui::DragHoldingKeys(keys, gDragKeysSeen); };
    }
    c.waitsForTheObject = c.drawnWhole = BuildsItsGridBeforeDrawing(o.item);
    return c;
  }
  const SweptItem& i = items[s.item];
  ObjectCase c{o.item, 0, 0, 0, nullptr, i.id};
  c.swept = true;
  c.dialog = s.variant == kChanged ? kDialogChanged : kDialogAsShown;
  if (s.variant == kEachNumber) {
    c.dialog = s.field == 0 ? kDialogAsShown : kDialogChanged;
    c.dialogField = s.field;
    c.dialogCreate = s.create;
  }
  if (OnTheList(EndOnTheButton(), o, i.path)) c.heldAtAction = kMBButtonModifier;
  c.heldAtAction |= KeysOf(s.variant);
  c.waitsForTheObject = BuildsItsGridBeforeDrawing(o.item);
  c.drawnWhole = c.waitsForTheObject || OnTheList(DrawnWhole(), o, i.path);
  if (s.variant == kBound) {
    const int field = s.field, bound = s.bound;
    const bool stop = !c.drawnWhole;
    c.door = [field, bound, stop] { return Doors::Bound(field, bound, stop); };
  }
  if (s.variant == kRefused) {
    const std::int32_t object = o.item;
    const bool stop = !c.drawnWhole;
    const bool cancelChanges =
        std::any_of(CancelChangesTheState().begin(), CancelChangesTheState().end(),
                    [&](const CancelThatChanges& e) { return Matches(e.state, o, i.path, kRefused); });
    c.door = [object, stop, cancelChanges] { return Doors::Refused(object, stop, false, cancelChanges); };
  }
  if (s.refusesFirst) {
    const std::int32_t object = o.item;
    const bool stop = !c.drawnWhole;
    const int field = s.field;
    const bool create = s.create;
    c.door = [object, stop, field, create] {
      if (std::string refused = Doors::Refused(object, stop, true); refused.rfind("refused ", 0) != 0)
        return refused;
      return Doors::Confirm(field, create, stop);
    };
  }
  if (s.variant == kThenNext) {
    const SweptItem& n = items[s.next];
    c.thenAction = n.id;
    if (OnTheList(EndOnTheButton(), o, n.path)) c.heldAtThen = kMBButtonModifier;
    c.drawnWhole = c.drawnWhole || OnTheList(DrawnWhole(), o, n.path);
  }
  return c;
}

// The paths of the items a state chose.
std::vector<std::string> PathsOf(const std::vector<SweptItem>& items, const SweptState& s) {
  if (s.item == kTheChoice) return {kTheChoicePath};
  std::vector<std::string> paths{items[s.item].path};
  if (s.variant == kThenNext) paths.push_back(items[s.next].path);
  return paths;
}

// Where the entries of the lists were met: each test of the full sweep
// writes, to the directory ORLANVIS_SWEEP_RECORD names, the entries its
// states matched and needed and what it found, and a last run
// (ORLANVIS_SWEEP=check) reads them all.
// Beside them, what the sweep took: each item of an object's bar
// ("bar <object> <path>"), and each state's variant and item ("taken
// <variant> <object> <path>"), so that the last run sees every item taken
// by itself and every key and drag taken on every object.
struct Record {
  std::set<std::string> matched, needed, taken;
  std::vector<std::string> findings;
  // What the sweep met, by name: summed over the tests by `make sweep`.
  std::map<std::string, long> counts;
};
std::string BarKey(std::int32_t object, const std::string& path) {
  return "bar " + std::to_string(object) + " " + path;
}
std::string TakenKey(int variant, std::int32_t object, const std::string& path) {
  return "taken " + std::to_string(variant) + " " + std::to_string(object) + " " + path;
}
std::string NoLineKey(std::size_t entry, std::size_t state) {
  return "noline " + std::to_string(entry) + " " + std::to_string(state);
}
std::string ListKey(const char* list, std::size_t k) { return std::string(list) + " " + std::to_string(k); }

void WriteRecord(const Record& r, const std::string& test) {
  const char* dir = std::getenv("ORLANVIS_SWEEP_RECORD");
  if (dir == nullptr || *dir == '\0') return;
  fs::create_directories(dir);
  // One file per test, named after it ("/" of the parameterised name made
  // "_").
  std::string file = test;
  std::replace(file.begin(), file.end(), '/', '_');
  std::ofstream out(fs::path(dir) / (file + ".txt"));
  EXPECT_TRUE(out.is_open()) << "the sweep's record not written to " << dir;
  for (const std::string& m : r.matched) out << "matched\t" << m << '\n';
  for (const std::string& m : r.needed) out << "needed\t" << m << '\n';
  for (const std::string& m : r.taken) out << "taken\t" << m << '\n';
  for (const std::string& f : r.findings) out << "finding\t" << f << '\n';
  for (const auto& [name, n] : r.counts) out << "count\t" << name << '\t' << n << '\n';
}

// The categories whose states the fixed part makes in a smaller pane: the
// objects in space. A plane picture fills the pane it has, and some states'
// differences lie outside a smaller one (the cycloid's osculating circles,
// the Rossler orbit continued).
bool DrawnInSpace(std::int32_t categoryItem) {
  return categoryItem == kCmdCategorySurfaces || categoryItem == kCmdCategorySpaceCurves ||
         categoryItem == kCmdCategoryPolyhedra;
}

class MenuSweep : public RoundTripCases, public ::testing::WithParamInterface<SweptObject> {
 protected:
  // The pane of the fixed part's saving process: large enough for the
  // drags' paths, which lie above the toolbar.
  static constexpr int kFixedPaneWidth = 512, kFixedPaneHeight = 320;
  // The items of the bar the object's choice builds (a user's object made
  // by its dialog's Create, as SaveCase makes it); empty when the object's
  // item is not offered.
  std::vector<SweptItem> ItemsOfTheBar() {
    const SweptObject& o = GetParam();
    gui::VirtualTime clock(1000, 0, gui::PollAge::Real);
    ChooseByWidget(o.categoryItem);
    GtkWidget* item = gui::MenuItemWidget(o.item);
    if (item == nullptr || !gtk_widget_is_sensitive(item)) return {};
    ChooseByWidget(o.item, !BuildsItsGridBeforeDrawing(o.item));
    if (xButton* create = CreateButtonShown(); create != nullptr) {
      gui::QueueEscape();
      gui::Click(create);
      gui::DropQueuedInput();
    }
    if (AnInputWindowShows) gui::ClickCancelOfTheDialogShown();
    std::vector<SweptItem> items;
    for (const gui::BarEntry& e : gui::WalkBar())
      if (Swept(e)) items.push_back({e.cmdID, e.path});
    // For the dialogs' numbers changed in turn: each dialog an item shows,
    // its number fields counted and its Create looked for, then cancelled.
    // For their doors, the dialog's number inputs with the range each takes
    // and its formula fields; the whole sweep chooses every item for them,
    // whatever its label (the fixed part the items whose label ends in
    // "...").
    const bool doors = (o.variants & kDoors) != 0;
    if ((o.variants & kLooksIntoDialogs) != 0)
      for (SweptItem& i : items) {
        GtkWidget* widget = gui::MenuItemWidget(i.id);
        if ((!OpensADialog(i.path) && !(doors && gui::FullSweep())) || OpensTheColourChooser(i.id) || widget == nullptr ||
            !gtk_widget_is_sensitive(widget))
          continue;
        gui::QueueEscape();
        Choose(i.id, gui::MenuItemLabel(widget));
        gui::DropQueuedInput();
        if (xIWindow* window = TheInputWindowShown()) {
          i.numbers = NumberFields(window);
          i.create = ButtonOfTheDialog<CreateButton>(window) != nullptr;
          if (doors) {
            const std::vector<gui::NumberInput> inputs = gui::NumberInputs(window);
            i.inputs = static_cast<int>(inputs.size());
            i.formulas = static_cast<int>(gui::FormulaInputs(window).size());
            for (const gui::NumberInput& n : inputs)
              i.ranges += (i.ranges.empty() ? "[" : " [") + gui::LowestText(n) + ", " + gui::HighestText(n) + "]";
          }
        }
        if (AnInputWindowShows) gui::ClickCancelOfTheDialogShown();
      }
    return items;
  }
};

TEST_P(MenuSweep, EachItemsStateOpensAsSavedInANewProcess) {
  const SweptObject& o = GetParam();
  if (const std::optional<gui::ChildRun> run = gui::ThisChildRun()) {
    const bool opens = run->phase == kOpenPhase;
    // The saving process, started afresh as a new user's program, lists the
    // items from the bar the object's choice builds (a restart after a case
    // that ended it reads them back). The dialogs looked into for their
    // numbers are looked into by a process of its own, which ends then:
    // what their Cancel leaves is no state's.
    const auto list = [&] {
      const std::vector<SweptItem> items = ItemsOfTheBar();
      std::ofstream out(ItemsFile(run->dir));
      if (items.empty()) out << kNotOffered << '\n';
      for (const SweptItem& i : items)
        out << i.id << '\t' << i.path << '\t' << i.numbers << '\t' << (i.create ? 1 : 0) << '\t' << i.inputs
            << '\t' << i.formulas << '\t' << i.ranges << '\n';
    };
    if (run->phase == kListPhase) {
      gui::RunChildCases(*run, 1, [&](std::size_t) -> std::string {
        list();
        return "listed";
      });
      return;
    }
    // The fixed part's objects in space are made in a pane smaller than the
    // start-up's: their shading, ray traces and tubes and every pane read
    // back cost by the pixel. The file holds the pane's size, and the open
    // in the new process gives it back. (A plane picture keeps the start-up's
    // pane: a smaller one shows less of the plane.)
    if (!opens && !gui::FullSweep() && DrawnInSpace(o.categoryItem)) {
      XGraphicsWindow->SetWindowSize(kFixedPaneWidth, kFixedPaneHeight + 20);
      gui::PumpEvents();
      ASSERT_EQ(ScreenWidth, kFixedPaneWidth);
      ASSERT_EQ(ScreenHeight, kFixedPaneHeight);
    }
    if (!opens && !fs::exists(ItemsFile(run->dir))) list();
    const std::vector<SweptItem> items = ReadItems(run->dir);
    std::vector<ObjectCase> cases;
    for (const SweptState& s : StatesOf(items, o)) cases.push_back(SweptCase(o, items, s));
    gui::RunChildCases(*run, opens ? cases.size() : kMostStates, [&](std::size_t k) -> std::string {
      if (k >= cases.size()) return k == 0 ? "no items" : "none";
      if (opens) return OpenCase(cases[k], run->dir, k);
      roundtrip::gKeysSeen = gDragKeysSeen = 0;
      gTyped.clear();
      // The notes are written before the outcome, which ends the case.
      std::string outcome = SaveCase(cases[k], o.categoryItem, run->dir, k);
      WriteNotes(run->dir, k);
      return outcome;
    });
    return;
  }
  if ((o.variants & kLooksIntoDialogs) != 0) {
    std::map<std::size_t, std::string> listed = gui::ChildOutcomes(1, dir_, kListPhase);
    ASSERT_EQ(listed[0], "listed");
  }
  std::map<std::size_t, std::string> saved = gui::ChildOutcomes(kMostStates, dir_, kSavePhase);
  const std::vector<SweptItem> items = ReadItems(dir_);
  if (items.empty() && FileText(ItemsFile(dir_)).rfind(kNotOffered, 0) == 0)
    GTEST_SKIP() << o.name << ": the object's item is not offered";
  ASSERT_FALSE(items.empty()) << saved[0];
  const std::vector<SweptState> states = StatesOf(items, o);
  ASSERT_LE(states.size(), kMostStates) << "more states than a test takes: shard the object further";
  std::vector<ObjectCase> cases;
  for (const SweptState& s : states) cases.push_back(SweptCase(o, items, s));
  std::map<std::size_t, std::string> opened = gui::ChildOutcomes(cases.size(), dir_, kOpenPhase);
  Record record;
  // An entry naming this object must name an item of its bar.
  if (o.shard == 0 && (o.variants & (1u << kPlain)) != 0) {
    auto offered = [&](const StateKey& key) {
      return std::string(key.path) == kTheChoicePath ||
             std::any_of(items.begin(), items.end(), [&](const SweptItem& i) { return Matches(key, o, i.path); });
    };
    for (const NoLine& n : NoLineStates())
      for (const StateKey& key : n.states) {
        if (key.object == o.item) {
          EXPECT_TRUE(offered(key)) << o.name << "'s bar has no item " << key.path;
        }
      }
    for (const std::vector<StateKey>* list : {&BeingMended(), &DrawnWhole(), &EndOnTheButton()})
      for (const StateKey& key : *list) {
        if (key.object == o.item) {
          EXPECT_TRUE(offered(key)) << o.name << "'s bar has no item " << key.path;
        }
      }
  }
  int skipped = 0, refused = 0;
  for (const SweptItem& i : items) record.taken.insert(BarKey(o.item, i.path));
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const SweptState& s = states[k];
    const std::vector<std::string> paths = PathsOf(items, s);
    record.taken.insert(TakenKey(s.variant, o.item, paths[0]));
    std::string state = o.name + ", " + paths[0] +
                        (s.item == kTheChoice ? "" : " (item " + std::to_string(items[s.item].id) + ")");
    if (s.variant == kThenNext) state += " then " + paths[1];
    else if (s.variant == kEachNumber)
      state += (s.field == 0 ? std::string(" its dialog as shown") : " its number " + std::to_string(s.field) +
                                                                      " changed") +
               (s.create ? ", confirmed by Create" : ", confirmed by OK");
    else if (s.variant == kRefused) state += " one past each bound and a formula without a value";
    else if (s.variant == kBound) state += " " + ReadNotes(dir_, k).typed;
    else if (s.variant != kPlain) state += std::string(" ") + kVariantNames[s.variant];
    auto matches = [&](const StateKey& key) {
      return std::any_of(paths.begin(), paths.end(),
                         [&](const std::string& p) { return Matches(key, o, p, s.variant); });
    };
    for (std::size_t j = 0; j < DrawnWhole().size(); ++j)
      if (matches(DrawnWhole()[j])) record.matched.insert(ListKey("whole", j));
    for (std::size_t j = 0; j < EndOnTheButton().size(); ++j)
      if (matches(EndOnTheButton()[j])) record.matched.insert(ListKey("button", j));
    std::string got = saved.count(k) != 0 ? saved[k] : "no outcome";
    // An item the one before greys (or that the state's own choice did not
    // offer) makes no state of its own.
    // (And a drag on an object without a view.)
    // (And a door of a dialog the item shows only after another: the bar
    // was listed in one process, each item chosen after the one before.)
    if (got.rfind("no Action item ", 0) == 0 || got == "not offered" || got == "no view to drag" ||
        ((kDoors & (1u << s.variant)) != 0 && (got == "no dialog shown" || got.rfind("no number input ", 0) == 0))) {
      ++skipped;
      continue;
    }
    // The keys a state's name says it holds are the keys the program's own
    // key state gave it: at the choice or the item, or with the drag's
    // button down.
    if (const std::uint32_t named = NamedKeys(s.variant); named != 0) {
      const StateNotes notes = ReadNotes(dir_, k);
      const std::uint32_t seen = NamedDrag(s.variant) ? notes.dragKeys : notes.keys;
      EXPECT_EQ(gui::KeyNames(seen), gui::KeyNames(named))
          << state << ": the keys the program's key state gave" << (notes.found ? "" : " (no notes of the state)");
      ++record.counts[NamedDrag(s.variant)          ? "drags with keys held"
                      : s.item == kTheChoice        ? "choices with keys held"
                                                    : "items with keys held"];
    } else if (DragOf(s.variant) != kNoDrag) {
      ++record.counts["drags without a key"];
    }
    if (s.variant == kBound && got == kBoundWithoutAValue) {
      ++record.counts["bounds where the formula has no value, refused"];
      continue;
    }
    if (s.variant == kBound) ++record.counts["bounds typed, saved and opened"];
    if (s.refusesFirst) {
      int numbers = 0, formulas = 0;
      if (std::sscanf(ReadNotes(dir_, k).typed.c_str(), "%d %d", &numbers, &formulas) == 2) {
        record.counts["one past a bound typed"] += numbers;
        record.counts["formulas without a value typed"] += formulas;
      }
      if (got.rfind("not refused at its field", 0) == 0) {
        record.findings.push_back(state + "\t" + got);
        ADD_FAILURE() << state << ": " << got;
        continue;
      }
    }
    // One past each bound and a formula without a value: refused at the
    // field, nothing changed (no file: nothing to open).
    if (s.variant == kRefused) {
      int numbers = 0, formulas = 0;
      if (std::sscanf(ReadNotes(dir_, k).typed.c_str(), "%d %d", &numbers, &formulas) == 2) {
        record.counts["one past a bound typed"] += numbers;
        record.counts["formulas without a value typed"] += formulas;
      }
      for (std::size_t j = 0; j < CancelChangesTheState().size(); ++j)
        if (matches(CancelChangesTheState()[j].state)) {
          record.matched.insert(ListKey("cancel", j));
          if (got.ends_with(kCancelChangedAsListed)) record.needed.insert(ListKey("cancel", j));
        }
      if (got.rfind("refused ", 0) == 0) continue;
      record.findings.push_back(state + "\t" + got);
      ADD_FAILURE() << state << ": " << got;
      continue;
    }
    // A changed number the dialog refuses, or a dialog without a number (or
    // without the Create it is to be confirmed by).
    if ((s.variant == kChanged || s.variant == kEachNumber) &&
        (got == "no number in the dialog" || got.rfind("no number ", 0) == 0 || got == "no Create in the dialog" ||
         got.find("stayed at its OK") != std::string::npos)) {
      ++refused;
      continue;
    }
    if (got == "same") got = InANewProcess(cases, k, opened.count(k) != 0 ? opened[k] : "no outcome", dir_);
    bool mended = false;
    for (std::size_t j = 0; j < BeingMended().size(); ++j)
      if (matches(BeingMended()[j])) {
        record.matched.insert(ListKey("mended", j));
        mended = true;
        if (got != "same") record.needed.insert(ListKey("mended", j));
        else if (s.variant == kPlain)
          ADD_FAILURE() << state << " opens as saved: drop it from the states being mended";
      }
    if (mended) {
      if (got != "same") {
        std::printf("being mended: %s: %s\n", state.c_str(), got.c_str());
        record.findings.push_back("being mended\t" + state + "\t" + got);
      }
      continue;
    }
    bool noLine = false;
    std::vector<std::size_t> drawnLines;
    for (std::size_t e = 0; e < NoLineStates().size(); ++e)
      for (std::size_t j = 0; j < NoLineStates()[e].states.size(); ++j)
        if (matches(NoLineStates()[e].states[j])) {
          noLine = true;
          const std::vector<std::size_t>& drawn = NoLineStates()[e].states[j].drawnLines;
          drawnLines.insert(drawnLines.end(), drawn.begin(), drawn.end());
          record.matched.insert(NoLineKey(e, j));
          if (got != "same") record.needed.insert(NoLineKey(e, j));
          // An entry that names a state opening as saved would hide a fault
          // of that state: each state an entry names by itself needs it.
          else if (s.variant == kPlain)
            ADD_FAILURE() << state << " opens as saved, yet the list of states no line holds names it ("
                          << NoLineStates()[e].states[j].path << "): narrow the entry";
        }
    if (noLine) {
      if (got != "same") std::printf("no line: %s: %s\n", state.c_str(), got.c_str());
      // Its lines open as saved; its picture and bar are the object's.
      EXPECT_TRUE(got == "same" || got.rfind("in a new process", 0) == 0 || got.rfind("opened here", 0) == 0)
          << state << ": " << got;
      EXPECT_EQ(WithoutDrawnLines(got, drawnLines).find("saved again differs"), std::string::npos)
          << state << ": " << got;
      continue;
    }
    if (got == "same") continue;
    record.findings.push_back(state + "\t" + got);
    ADD_FAILURE() << state << ": " << got;
  }
  // The inventory the bar and its dialogs gave, once an object.
  if (o.shard == 0 && (o.variants & (1u << kPlain)) != 0) {
    ++record.counts["objects"];
    record.counts["menu leaves"] += static_cast<long>(items.size());
  }
  if (o.shard == 0 && (o.variants & kDoors) != 0)
    for (const SweptItem& i : items)
      if (i.inputs + i.formulas > 0) {
        ++record.counts["dialogs with fields"];
        record.counts["number inputs"] += i.inputs;
        record.counts["formula fields"] += i.formulas;
      }
  WriteRecord(record, ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::printf("%s: %zu items, %zu states, %d made none (an item greyed), %d changed numbers refused\n",
              o.name.c_str(), items.size(), cases.size(), skipped, refused);
  for (const auto& [name, n] : record.counts) std::printf("  %s: %ld\n", name.c_str(), n);
}

// After the full sweep: every entry of the lists met by a state that needs
// it (an entry of the states no line holds or of those being mended, by a
// state that opens otherwise; an entry of the other lists, by a state it
// names).
TEST(MenuSweepList, EveryEntryIsMetByTheFullSweep) {
  const char* dir = std::getenv("ORLANVIS_SWEEP_RECORD");
  const char* sweep = std::getenv("ORLANVIS_SWEEP");
  if (dir == nullptr || sweep == nullptr || std::string(sweep) != "check")
    GTEST_SKIP() << "checks the record of a full sweep (make sweep)";
  Record all;
  std::set<std::string> bar;
  std::size_t tests = 0;
  for (const fs::directory_entry& f : fs::directory_iterator(dir)) {
    ++tests;
    std::ifstream in(f.path());
    for (std::string l; std::getline(in, l);) {
      const std::size_t tab = l.find('\t');
      if (l.rfind("matched\t", 0) == 0) all.matched.insert(l.substr(tab + 1));
      if (l.rfind("needed\t", 0) == 0) all.needed.insert(l.substr(tab + 1));
      if (l.rfind("taken\tbar ", 0) == 0) bar.insert(l.substr(tab + 1));
      else if (l.rfind("taken\t", 0) == 0) all.taken.insert(l.substr(tab + 1));
    }
  }
  ASSERT_GT(tests, 0u) << "no record in " << dir;
  // Every item of every bar taken by itself; every object chosen with each
  // key held and dragged each way; the dialogs' numbers changed somewhere.
  std::set<std::int32_t> objects;
  for (const std::string& b : bar) {
    const std::size_t space = b.find(' ', 4);
    const std::int32_t object = std::stoi(b.substr(4, space - 4));
    objects.insert(object);
    EXPECT_TRUE(all.taken.count(TakenKey(kPlain, object, b.substr(space + 1))) != 0)
        << "the sweep did not take the item " << b.substr(space + 1) << " of object " << object << " by itself";
  }
  for (const std::int32_t object : objects)
    for (int v = 0; v < kVariants; ++v)
      if (NamedKeys(v) != 0 || NamedDrag(v)) {
        EXPECT_TRUE(all.taken.count(TakenKey(v, object, kTheChoicePath)) != 0)
            << "the sweep did not take object " << object << "'s choice " << kVariantNames[v];
      }
  for (const int v : {kChanged, kThenNext, kEachNumber, kBound, kRefused})
    EXPECT_TRUE(std::any_of(all.taken.begin(), all.taken.end(),
                            [&](const std::string& t) { return t.rfind("taken " + std::to_string(v) + " ", 0) == 0; }))
        << "the sweep took no state of variant " << v;
  for (std::size_t e = 0; e < NoLineStates().size(); ++e)
    for (std::size_t j = 0; j < NoLineStates()[e].states.size(); ++j) {
      const StateKey& key = NoLineStates()[e].states[j];
      EXPECT_TRUE(all.needed.count(NoLineKey(e, j)) != 0)
          << "no swept state needs the entry " << key.object << ", " << key.path
          << (all.matched.count(NoLineKey(e, j)) != 0 ? " (each state it names opens as saved)" : " (it names none)");
    }
  for (std::size_t j = 0; j < BeingMended().size(); ++j)
    EXPECT_TRUE(all.needed.count(ListKey("mended", j)) != 0)
        << "no swept state needs the entry being mended " << BeingMended()[j].path;
  for (std::size_t j = 0; j < DrawnWhole().size(); ++j)
    EXPECT_TRUE(all.matched.count(ListKey("whole", j)) != 0) << "no swept state is " << DrawnWhole()[j].path;
  for (std::size_t j = 0; j < CancelChangesTheState().size(); ++j)
    EXPECT_TRUE(all.needed.count(ListKey("cancel", j)) != 0)
        << "no swept state's Cancel changes the state as the entry says: " << CancelChangesTheState()[j].state.path
        << " (" << CancelChangesTheState()[j].why << ")"
        << (all.matched.count(ListKey("cancel", j)) != 0 ? ": the Cancel of each state it names changed nothing"
                                                         : ": it names no state");
  for (std::size_t j = 0; j < EndOnTheButton().size(); ++j)
    EXPECT_TRUE(all.matched.count(ListKey("button", j)) != 0) << "no swept state is " << EndOnTheButton()[j].path;
}

// The variants of every object of the fixed part.
constexpr unsigned kFixedVariants = (1u << kShiftHeld) - 1;

// The fixed part: two objects of each category; each object's states in two
// shards, more for the objects whose states draw longest (the Julia set,
// whose C Value menu holds a hundred items that each draw it anew, the ray
// traced paraboloid, the saddle tower, the helix's tube, the forced Duffing
// oscillator's morphs), which the runner
// spreads over the cores.
// A few objects take a few of the other variants too (their extra bits).
std::vector<SweptObject> Sharded(const char* name, std::int32_t category, std::int32_t item, int shards = 2,
                                 unsigned extra = 0) {
  std::vector<SweptObject> objects;
  for (int k = 0; k < shards; ++k)
    objects.push_back({name + std::to_string(k), category, item, kFixedVariants | extra, k, shards});
  return objects;
}

std::vector<SweptObject> FixedPart() {
  const std::vector<std::vector<SweptObject>> groups = {Sharded("Circle", kCmdCategoryPlaneCurves, Circle),
          Sharded("Cycloid", kCmdCategoryPlaneCurves, Cycloid),
          Sharded("Helix", kCmdCategorySpaceCurves, Helix, 2),
          Sharded("TrefoilKnot", kCmdCategorySpaceCurves, TrefoilKnot),
          Sharded("SaddleTower", kCmdCategorySurfaces, SaddleTower, 3),
          Sharded("ImplicitParaboloid", kCmdCategorySurfaces, Paraboloid_Implicit, 4),
          Sharded("ZInverse", kCmdCategoryConformalMaps, ZInverse),
          Sharded("Squaring", kCmdCategoryConformalMaps, SquaringMap, 2, (1u << kEachNumber)),
          // The tetrahedron chosen with Shift held, dragged with Shift and
          // thrown; the squaring map's first dialog with a Create, its first
          // number changed and confirmed by Create, its last by OK and by
          // Create, and before the first, one past each bound of each of
          // the dialog's number inputs refused.
          Sharded("Tetrahedron", kCmdCategoryPolyhedra, ATetrahedron, 2,
                  (1u << kShiftHeld) | (1u << kDraggedWithShift) | (1u << kThrown)),
          Sharded("Icosidodecahedron", kCmdCategoryPolyhedra, AnIcosidodecahedron),
          Sharded("KdV2Soliton", kCmdCategoryWaves, KdV2Soliton),
          Sharded("NLS1Soliton", kCmdCategoryWaves, CubicSchrodinger1Soliton),
          Sharded("JuliaSet", kCmdCategoryFractalsAndChaos, kCmdFractalsJuliaSetOfZ2_C, 8),
          Sharded("KochSnowflake", kCmdCategoryFractalsAndChaos, kCmdFractalsKochSnowflake),
          Sharded("Logistic", kCmdODE1D_1stOrder, Logistic),
          Sharded("MassAction", kCmdODE1D_1stOrder, MassAction),
          Sharded("HarmonicOscillator1D", kCmdODE1D_2ndOrder, HarmonicOscillator1D),
          Sharded("ForcedDuffing", kCmdODE1D_2ndOrder, ForcedDuffingOscillator1D, 6),
          Sharded("Pendulum2D", kCmdODE2D_1stOrder, Pendulum2D1stOrder),
          Sharded("VolterraLotka", kCmdODE2D_1stOrder, VolterraLotka),
          Sharded("CoupledOscillators2D", kCmdODE2D_2ndOrder, CoupledOscillators2D),
          Sharded("FoucaultPendulum", kCmdODE2D_2ndOrder, Foucault_Pendulum),
          Sharded("Lorenz", kCmdODE3D_1stOrder, Lorenz),
          Sharded("Rossler", kCmdODE3D_1stOrder, Rossler),
          Sharded("CoupledOscillators3D", kCmdODE3D_2ndOrder, CoupledOscillators3D),
          Sharded("ConstantMagneticField", kCmdODE3D_2ndOrder, ConstantMagneticField),
          Sharded("Coulomb", kCmdODECentralForce, Coulomb),
          Sharded("Hookes", kCmdODECentralForce, Hookes),
          Sharded("FermiPastaUlam", kCmdODELatticeModels, FermiPastaUlamLatticeType),
          Sharded("Toda", kCmdODELatticeModels, TodaLatticeType)};
  std::vector<SweptObject> objects;
  for (const std::vector<SweptObject>& g : groups) objects.insert(objects.end(), g.begin(), g.end());
  return objects;
}

// The full sweep: every object of every object menu, each variant of its
// states in a test of its own, split where the states are many.
// The held keys other than Option and the drags share a test: the keys at
// the object's choice and each at every sixth item (each item meets one of
// them), and the drags: plain, thrown, and with each key set the choice
// holds. The doors of the dialogs share another.
std::vector<SweptObject> EveryObject() {
  using Category = gui::MenuCategory;
  const std::vector<Category>& categories = gui::ObjectMenuCategories();
  struct Group {
    const char* tag;
    unsigned variants;
    int shards;
  };
  constexpr unsigned keysAndDrags = (1u << kShiftHeld) | (1u << kControlHeld) | (1u << kCommandHeld) |
                                    (1u << kOptionShiftHeld) | (1u << kOptionControlHeld) |
                                    (1u << kOptionCommandHeld) | (1u << kDragged) | (1u << kDraggedWithShift) |
                                    (1u << kDraggedWithControl) | (1u << kThrown) | (1u << kDraggedWithOption) |
                                    (1u << kDraggedWithCommand) | (1u << kDraggedWithOptionShift) |
                                    (1u << kDraggedWithOptionControl) | (1u << kDraggedWithOptionCommand);
  static const Group groups[] = {{"Plain", 1u << kPlain, 2},         {"Changed", 1u << kChanged, 1},
                                 {"Option", 1u << kOptionHeld, 2},   {"Next", 1u << kThenNext, 2},
                                 {"Keys", keysAndDrags, 2},          {"Numbers", 1u << kEachNumber, 3},
                                 {"Doors", kDoors, 3}};
  std::vector<SweptObject> objects;
  for (const Category& c : categories)
    for (const std::int32_t item : objectmenus::ItemsOfMenu(c.menu))
      for (const Group& g : groups)
        for (int shard = 0; shard < g.shards; ++shard)
          objects.push_back({std::string(c.name) + "_" + std::to_string(item) + "_" + g.tag + std::to_string(shard),
                             c.item, item, g.variants, shard, g.shards});
  return objects;
}

INSTANTIATE_TEST_SUITE_P(Objects, MenuSweep, ::testing::ValuesIn(gui::FullSweep() ? EveryObject() : FixedPart()),
                         [](const ::testing::TestParamInfo<SweptObject>& info) { return info.param.name; });

}  // namespace
