// Every state an item of the Action, View and Settings menus makes, saved and
// opened in a new process. For two objects of each category, the items are
// taken from the menu bar the object's choice builds: every enabled leaf item
// of those menus whose label does not end in "..." (a dialog or a file
// chooser). In one child process each item is chosen after the object (an
// Escape queued stops whatever it runs at its first frame), the state saved
// through "Save Settings...", opened there and saved again; a second child, a
// new session of the program, opens every file in turn and saves it again.
// Each state opens as it was saved: the same pane, pixel for pixel, the same
// second save and the same walked menu bar. An item whose state no line of
// the file holds is in one list, each entry with the text of the README's
// "What the program does not do" that names it; a short list holds the
// states that still open otherwise while their mends are under way (printed,
// not failed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyMenuCmds.h"
#include "support/ChildProcesses.h"
#include "support/MenuWidgets.h"
#include "support/SettingsRoundTrip.h"
#include "support/SourceTree.h"
#include "support/TextLines.h"

namespace {

using namespace roundtrip;

// An object of a category, and this test's share of the items its bar offers:
// the k-th swept item in shard k % shards.
struct SweptObject {
  const char* name;
  std::int32_t categoryItem;  // the item of the Category menu (or its ODE submenu)
  std::int32_t item;          // the object's item
  int shard, shards;
};

void PrintTo(const SweptObject& o, std::ostream* os) { *os << o.name; }

// A swept state: the object's item and the path of the Action, View or
// Settings item as the bar shows it ("Action > Surface Coloration > ..."),
// or "... > " and the item's label, wherever it stands in the three menus.
struct StateKey {
  std::int32_t object;  // 0: on every object
  const char* path;
};

bool Matches(const StateKey& key, std::int32_t object, const std::string& path) {
  if (key.object != 0 && key.object != object) return false;
  const std::string p = key.path;
  // "X > Y" matches the item at that path; "... > Y" an item labelled Y
  // anywhere in the three menus.
  if (p.rfind("... > ", 0) == 0) return path.ends_with(p.substr(3));
  return path == p;
}

// The states no line of the settings file can hold, each entry with the
// words of the README's "What the program does not do" that name them (the
// README is checked to hold each, in its own entry). Such a state opens as
// its file's lines give the object: its second save is the first, and its
// pane or its bar may differ.
struct NoLine {
  const char* readme;  // words of the README's entry, its lines joined by blanks
  std::vector<StateKey> states;
};

const std::vector<NoLine>& NoLineStates() {
  static const std::vector<NoLine> list = {
      {"The settings file has no line for a voxel cloud's rendering style chosen in the Action menu, nor for the "
       "whole cloud that Option+Shift shows, nor for the explanation of the stereographic projection",
       {{0, "Action > Explain Stereographic Projection"}}},
      {"a forced oscillator's \"Mark Forcing Period On Orbits\" turned off",
       {{0, "Action > Mark Forcing Period On Orbits"}}},
      {"the graph that \"For Fractal t --> z[t]: graph t,Re[z[t]]\" draws",
       {{0, "Action > For Fractal t --> z[t]: graph t,Re[z[t]]"}}},
      {"The settings file has no line for Action > \"Add Principal Curvature Fields\" or View > \"Show Surface "
       "Normals\"",
       {{0, "Action > Add Principal Curvature Fields"}, {0, "View > Show Surface Normals"}}},
      {"The settings file has no line for the pictures of the plane curves' Action items \"Do Gear-Wheel Demo\" and "
       "\"Show Involutes\"",
       {{0, "Action > Do Gear-Wheel Demo"}, {0, "Action > Show Involutes"}}},
      {"The settings file has no line for the integrator of the 2-D first-order equations",
       {{0, "Action > Use Euler Method"},
        {0, "Action > Use Midpoint Tangent"},
        {0, "Action > Use Taylor 2nd Order"},
        {0, "Action > Use Midpoint Taylor2"},
        {0, "Action > Use Midpoint Taylor"}}},
      {"The settings file has no line for the picture that Action > \"Toggle Orbits & Poincare, no Erase\" leaves",
       {{0, "Action > Toggle Orbits & Poincare, no Erase"}}},
      {"The settings file has no line for Action > \"Turn demo mode ON\"", {{0, "Action > Turn demo mode ON"}}},
      {"The settings file holds an orbit's start, not where Action > \"Continue\" took it",
       {{0, "Action > Continue"}}},
      {"The settings file holds the start that Action > \"Suggested Initial Values\" leaves a charged particle for "
       "its next run",
       {{ConstantMagneticField, "... > Large Velocity Perp to Field"},
        {ConstantMagneticField, "... > Large Velocity Oblique to Field"},
        {ConstantMagneticField, "... > Large Velocity Tangent to Field"},
        {ConstantMagneticField, "... > Small Velocity Perp to Field"},
        {ConstantMagneticField, "... > Small Velocity Oblique to Field"},
        {ConstantMagneticField, "... > Small Velocity Tangent to Field"}}},
      {"Action > \"Models and Morphs\" > \"Duffing Oscillator (damped, forced---resonant)\" sets the parameters that "
       "the forced Duffing oscillator's menu item starts with",
       {{ForcedDuffingOscillator1D, "... > Duffing Oscillator (damped, forced---resonant)"}}},
      {"The settings file has no line for Action > \"Use Modified Truncation\"",
       {{0, "Action > Use Modified Truncation"}}},
      {"The Julia set's c of Action > \"C Value\" > \"Between Attractors\" > "
       "\"-0.3567627457812105-0.3285819450744585 * i tch 1-5\" makes a fixed point neutral",
       {{kCmdFractalsJuliaSetOfZ2_C,
         "... > Between Attractors >  -0.3567627457812105-0.3285819450744585 * i  tch 1-5"}}},
      {"Settings > Set Light Sources > High Specularity or Low Specularity on a space curve shown as a tube with its "
       "sides coloured apart",
       {{Helix, "Settings > Set Light Sources > High Specularity"},
        {Helix, "Settings > Set Light Sources > Low Specularity"}}},
      {"The settings file has no line for Action > \"Hide ODE Controls\"",
       {{0, "Action > Hide ODE Controls"}, {0, "Action > Show ODE Controls"}}},
      {"The settings file has no line for Action > \"Show Planar Curve as Graph\", View > \"Use Face Paint Without "
       "Lights\", View > \"Show Ticks On Axes\" or Action > \"Click to run next Animation as Movie\"",
       {{0, "Action > Show Planar Curve as Graph"},
        {0, "View > Use Face Paint Without Lights"},
        {0, "View > Show Ticks On Axes"},
        {0, "Action > Click to run next Animation as Movie"}}},
      {"The settings file has no line for a picture drawn over the object that a redraw of the object drops as well",
       {{0, "Action > Erase"},
        // The plane curves' constructions.
        {Circle, "Action > Show Parallel Curves"},
        {0, "Action > Show Generalized Cycloids"},
        {0, "Action > Show Osculating Circles"},
        {0, "Action > Show Osculating Circles With Normals"},
        {0, "Action > Add Caustics from Rotated Normals"},
        {0, "Action > Show Tangents and Normals"},
        {0, "Action > Project Curve to x-y-Axes"},
        {0, "Action > Show Involutes With Osculating Circles"},
        {0, "Action > Archimedes Angle Trisection"},
        // The space curves'.
        {0, "Action > Show Repère Mobile"},
        {0, "Action > Show Projection On Normal Plane"},
        {0, "Action > Show Projection On Osculating Plane"},
        {0, "Action > Show Projection On Rectifying Plane"},
        {0, "Action > Show All Three Projections"},
        {0, "Action > Show Osculating Circles & Evolute"},
        {0, "Action > Use Curve As Hodograph"},
        {0, "Action > Use Curve As Frame Components Of Omega"},
        {0, "Action > Use Curve As Angular Velocity Omega"},
        {0, "Action > Show Frenet Integration"},
        {0, "Action > Add Satellite Knot"},
        // The conformal maps', the Julia set's and the polyhedra's.
        {0, "Action > Only Show Preimage"},
        {0, "Action > Show Fixed [+] and Period 2[o] & 3 Points"},
        {0, "Action > Show More Periodic Points, Period 4 & 5"},
        {0, "Action > Iterate Zero Forward"},
        {0, "Action > Apply Conformal Map z*z"},
        {0, "Action > Show Anaglyph Demo"}}},
      {"The settings file has no line for where a stop key stopped a drawing",
       {{0, "View > Cross-Eyed Stereo Vision"},
        {0, "View > Parallel View Stereo Vision"},
        {0, "Action > Slow Orbit Drawing"},
        {0, "... > Morph Phase of Poincare Section I"},
        {0, "... > Morph Phase of Poincare Section II"},
        {0, "... > Harmonic to Duffing Morph"},
        {0, "Action > Show Associated Grids"}}},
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
// without the Escape, drawn whole. A ray trace stopped leaves the pane as it
// was before the pass: after the implicit paraboloid's item, the pane of the
// object before it (on white); after the open, the pane the open cleared
// (on black).
const std::vector<StateKey>& DrawnWhole() {
  static const std::vector<StateKey> list = {
      {Paraboloid_Implicit, "View > Black Background"},
      {Paraboloid_Implicit, "Settings > Set Light Sources > Distinctly Colored Sides Default"}};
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

// Items swept: enabled leaf items of the Action, View and Settings menus whose
// label does not end in "..." (those open a dialog or a file chooser).
bool Swept(const gui::BarEntry& e) {
  if (e.opensMenu || !e.reachable) return false;
  if (!(e.path.rfind("Action > ", 0) == 0 || e.path.rfind("View > ", 0) == 0 || e.path.rfind("Settings > ", 0) == 0))
    return false;
  const std::string label = e.path.substr(e.path.rfind(" > ") + 3);
  return !(label.ends_with("...") || label.ends_with("\xE2\x80\xA6"));
}

struct SweptItem {
  std::int32_t id;
  std::string path;
};

// The most items a shard takes (the saving process's cases past its items
// tell "none").
constexpr std::size_t kMostItems = 40;

fs::path ItemsFile(const fs::path& dir) { return dir / "items.txt"; }

std::vector<SweptItem> ReadItems(const fs::path& dir) {
  std::vector<SweptItem> items;
  std::ifstream in(ItemsFile(dir));
  for (std::string l; std::getline(in, l);) {
    const std::size_t tab = l.find('\t');
    if (tab == std::string::npos) continue;
    items.push_back({std::stoi(l.substr(0, tab)), l.substr(tab + 1)});
  }
  return items;
}

ObjectCase SweptCase(const SweptObject& o, const SweptItem& i) {
  const std::int32_t object = o.item;
  ObjectCase c{object, 0, 0, 0, nullptr, i.id};
  c.swept = true;
  if (std::any_of(EndOnTheButton().begin(), EndOnTheButton().end(),
                  [&](const StateKey& s) { return Matches(s, object, i.path); }))
    c.heldAtAction = kMBButtonModifier;
  c.drawnWhole = std::any_of(DrawnWhole().begin(), DrawnWhole().end(),
                             [&](const StateKey& s) { return Matches(s, object, i.path); });
  return c;
}

class MenuSweep : public RoundTripCases, public ::testing::WithParamInterface<SweptObject> {
 protected:
  // The object's share of the swept items, as its choice builds the bar.
  std::vector<SweptItem> ItemsOfTheBar() {
    const SweptObject& o = GetParam();
    gui::VirtualTime clock(1000);
    ChooseByWidget(o.categoryItem);
    ChooseByWidget(o.item);
    std::vector<SweptItem> items;
    int n = 0;
    for (const gui::BarEntry& e : gui::WalkBar())
      if (Swept(e) && n++ % o.shards == o.shard) items.push_back({e.cmdID, e.path});
    return items;
  }
};

TEST_P(MenuSweep, EachItemsStateOpensAsSavedInANewProcess) {
  const SweptObject& o = GetParam();
  if (const std::optional<gui::ChildRun> run = gui::ThisChildRun()) {
    const bool opens = run->phase == kOpenPhase;
    // The saving process, started afresh as a new user's program, lists the
    // items from the bar the object's choice builds (a restart after a case
    // that ended it reads them back).
    if (!opens && !fs::exists(ItemsFile(run->dir))) {
      std::ofstream out(ItemsFile(run->dir));
      for (const SweptItem& i : ItemsOfTheBar()) out << i.id << '\t' << i.path << '\n';
    }
    const std::vector<SweptItem> items = ReadItems(run->dir);
    std::vector<ObjectCase> cases;
    for (const SweptItem& i : items) cases.push_back(SweptCase(o, i));
    gui::RunChildCases(*run, opens ? cases.size() : kMostItems, [&](std::size_t k) -> std::string {
      if (k >= cases.size()) return k == 0 ? "no items" : "none";
      return opens ? OpenCase(cases[k], run->dir, k) : SaveCase(cases[k], o.categoryItem, run->dir, k);
    });
    return;
  }
  std::map<std::size_t, std::string> saved = gui::ChildOutcomes(kMostItems, dir_, kSavePhase);
  const std::vector<SweptItem> items = ReadItems(dir_);
  ASSERT_FALSE(items.empty()) << saved[0];
  ASSERT_LE(items.size(), kMostItems) << "more items than a shard takes: shard the object further";
  std::vector<ObjectCase> cases;
  for (const SweptItem& i : items) cases.push_back(SweptCase(o, i));
  std::map<std::size_t, std::string> opened = gui::ChildOutcomes(cases.size(), dir_, kOpenPhase);
  int dialogs = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    std::string got = saved.count(k) != 0 ? saved[k] : "no outcome";
    if (got == "a dialog") {
      ++dialogs;
      continue;
    }
    if (got == "same") got = InANewProcess(cases, k, opened.count(k) != 0 ? opened[k] : "no outcome", dir_);
    if (got == "same") continue;
    const std::string state = std::string(o.name) + ", " + items[k].path + " (item " + std::to_string(items[k].id) + ")";
    if (std::any_of(BeingMended().begin(), BeingMended().end(),
                    [&](const StateKey& s) { return Matches(s, o.item, items[k].path); })) {
      std::printf("being mended: %s: %s\n", state.c_str(), got.c_str());
      continue;
    }
    const auto noLine = std::find_if(NoLineStates().begin(), NoLineStates().end(), [&](const NoLine& n) {
      return std::any_of(n.states.begin(), n.states.end(),
                         [&](const StateKey& s) { return Matches(s, o.item, items[k].path); });
    });
    if (noLine != NoLineStates().end()) {
      // Its lines open as saved; its picture and bar are the object's.
      EXPECT_TRUE(got.rfind("in a new process", 0) == 0 || got.rfind("opened here", 0) == 0) << state << ": " << got;
      EXPECT_EQ(got.find("saved again differs"), std::string::npos) << state << ": " << got;
      continue;
    }
    ADD_FAILURE() << state << ": " << got;
  }
  std::printf("%s: %zu items, %d of them open a dialog\n", o.name, items.size(), dialogs);
}

// Two objects of each category; each object's items in two shards (four
// for the Julia set, which draws longest), which the runner spreads over the
// cores.
#define SWEPT(name, category, item) \
  SweptObject{name "0", category, item, 0, 2}, SweptObject { name "1", category, item, 1, 2 }
// The Julia set draws longest: its items in four shards.
#define SWEPT4(name, category, item)                                                                   \
  SweptObject{name "0", category, item, 0, 4}, SweptObject{name "1", category, item, 1, 4},          \
      SweptObject{name "2", category, item, 2, 4}, SweptObject { name "3", category, item, 3, 4 }

INSTANTIATE_TEST_SUITE_P(Objects, MenuSweep,
                         ::testing::Values(SWEPT("Circle", kCmdCategoryPlaneCurves, Circle),
                                           SWEPT("Cycloid", kCmdCategoryPlaneCurves, Cycloid),
                                           SWEPT("Helix", kCmdCategorySpaceCurves, Helix),
                                           SWEPT("TrefoilKnot", kCmdCategorySpaceCurves, TrefoilKnot),
                                           SWEPT("SaddleTower", kCmdCategorySurfaces, SaddleTower),
                                           SWEPT("ImplicitParaboloid", kCmdCategorySurfaces, Paraboloid_Implicit),
                                           SWEPT("ZInverse", kCmdCategoryConformalMaps, ZInverse),
                                           SWEPT("Squaring", kCmdCategoryConformalMaps, SquaringMap),
                                           SWEPT("Tetrahedron", kCmdCategoryPolyhedra, ATetrahedron),
                                           SWEPT("Icosidodecahedron", kCmdCategoryPolyhedra, AnIcosidodecahedron),
                                           SWEPT("KdV2Soliton", kCmdCategoryWaves, KdV2Soliton),
                                           SWEPT("NLS1Soliton", kCmdCategoryWaves, CubicSchrodinger1Soliton),
                                           SWEPT4("JuliaSet", kCmdCategoryFractalsAndChaos, kCmdFractalsJuliaSetOfZ2_C),
                                           SWEPT("KochSnowflake", kCmdCategoryFractalsAndChaos,
                                                 kCmdFractalsKochSnowflake),
                                           SWEPT("Logistic", kCmdODE1D_1stOrder, Logistic),
                                           SWEPT("MassAction", kCmdODE1D_1stOrder, MassAction),
                                           SWEPT("HarmonicOscillator1D", kCmdODE1D_2ndOrder, HarmonicOscillator1D),
                                           SWEPT("ForcedDuffing", kCmdODE1D_2ndOrder, ForcedDuffingOscillator1D),
                                           SWEPT("Pendulum2D", kCmdODE2D_1stOrder, Pendulum2D1stOrder),
                                           SWEPT("VolterraLotka", kCmdODE2D_1stOrder, VolterraLotka),
                                           SWEPT("CoupledOscillators2D", kCmdODE2D_2ndOrder, CoupledOscillators2D),
                                           SWEPT("FoucaultPendulum", kCmdODE2D_2ndOrder, Foucault_Pendulum),
                                           SWEPT("Lorenz", kCmdODE3D_1stOrder, Lorenz),
                                           SWEPT("Rossler", kCmdODE3D_1stOrder, Rossler),
                                           SWEPT("CoupledOscillators3D", kCmdODE3D_2ndOrder, CoupledOscillators3D),
                                           SWEPT("ConstantMagneticField", kCmdODE3D_2ndOrder, ConstantMagneticField),
                                           SWEPT("Coulomb", kCmdODECentralForce, Coulomb),
                                           SWEPT("Hookes", kCmdODECentralForce, Hookes),
                                           SWEPT("FermiPastaUlam", kCmdODELatticeModels, FermiPastaUlamLatticeType),
                                           SWEPT("Toda", kCmdODELatticeModels, TodaLatticeType)),
                         [](const ::testing::TestParamInfo<SweptObject>& info) { return std::string(info.param.name); });

}  // namespace
