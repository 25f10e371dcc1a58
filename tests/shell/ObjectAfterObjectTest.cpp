// Every object is the same whatever came before it. Each object of every
// category (the object menus' own lists) is chosen through its menu item
// after start-up and once after an object of another category: the menu bar
// walked (every item's label, enabling and check mark), the pane's pixels,
// the messages and the settings file that "Save Settings..." writes are
// those of the run after start-up.
//
// The objects of all categories are interleaved into one ring, and the ring
// is cut into shards; each shard is a ring of its own, in which every object
// is chosen once after start-up and, right after that run, is the
// predecessor of the next object. Some predecessors are first put into a
// special state (a tube, a developable, a point cloud, a stereo view, a zoom,
// projected orbits); the implicit plane curves, ray traces, voxel clouds and
// waves are special by their own choice. A few named pairs follow.
//
// Most users go from object to object in one menu: each category's objects
// also form rings of their own, in which each object is chosen straight from
// its menu (no Category item before it) after the object above it, and a few
// named pairs in one menu follow the rings.
//
// What the user chose stays: a table of the user's choices (View and Action
// items, a Settings dialog, a key held while drawing), each made on an object
// and kept at the next object chosen straight from the same menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gdk/gdkkeysyms.h>

#include "dialogs/ODEParametersButtons.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserCurveButtons.h"
#include "dialogs/UserIterationMap.h"
#include "dialogs/UserODEButtons.h"
#include "dialogs/UserSurfaceButtons.h"
#include "dialogs/ViewSettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "math/MyMenuCmds.h"
#include "shell/BareObjectChoice.h"
#include "shell/CategorySwitch.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/FractalMenus.h"
#include "shell/InputWindows.h"
#include "shell/ODEControls.h"
#include "shell/ObjectMenuRows.h"
#include "shell/PolyhedraODEAndWaveMenus.h"
#include "shell/StandardDefaults.h"
#include "shell/SurfacesMenu.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/ObjectChoiceFixture.h"
#include "support/ObjectMenuCategories.h"
#include "support/SettingsThroughMenu.h"
#include "support/SourceTree.h"
#include "support/TestIsolation.h"
#include "support/VirtualTime.h"
#include "toolbox/Files.h"

namespace {

using Category = gui::MenuCategory;

const std::vector<Category>& Categories() { return gui::ObjectMenuCategories(); }

struct Object {
  std::int32_t categoryItem;
  std::int32_t item;
};

// The Ward solitons are left out: each takes 10 to 90 seconds in the test
// build even with Escape pressed.
bool Slow(std::int32_t item) {
  return (item >= kCmdWardFirst && item <= kCmdWardLast) || (item >= kCmdAnandWardFirst && item <= kCmdAnandWardLast);
}

// The objects of every category, interleaved: each category's objects are
// spread evenly over the ring, so that neighbours are mostly of different
// categories.
const std::vector<Object>& Ring() {
  static const std::vector<Object> ring = [] {
    std::vector<std::pair<double, Object>> keyed;
    for (const Category& c : Categories()) {
      std::vector<std::int32_t> items = objectmenus::ItemsOfMenu(c.menu);
      items.erase(std::remove_if(items.begin(), items.end(), Slow), items.end());
      for (std::size_t i = 0; i < items.size(); ++i)
        keyed.push_back({(static_cast<double>(i) + 0.5) / static_cast<double>(items.size()), {c.item, items[i]}});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Object> objects;
    for (const auto& k : keyed) objects.push_back(k.second);
    return objects;
  }();
  return ring;
}

// Commands that put a predecessor into a special state after it was chosen.
const std::map<std::int32_t, std::vector<std::int32_t>>& SpecialStates() {
  static const std::map<std::int32_t, std::vector<std::int32_t>> states{
      {TrefoilKnot, {kCmdActionShowTangentDevelopable}},
      {FigureEightKnot, {kCmdActionShowAsTube}},
      {Torus, {kCmdViewPointCloudDisplay}},
      {AnIcosahedron, {kCmdViewCrossEyedStereoVision}},
      {ADodecahedron, {kCmdViewParallelViewStereoVision}},
      {TorusKnot, {kCmdViewAnaglyphStereoVision}},
      {kCmdFractalsMandelbrotSet, {kCmdActionZoomIn}},
      {kCmdODE2D_2ndOrderFirst, {kCmdActionProjectODEOrbits}},
  };
  return states;
}

// What the program shows of an object.
struct Seen {
  std::string offered;  // empty when the item could be chosen
  std::vector<std::string> bar;
  gui::Snapshot pane;
  std::vector<std::string> messages;
  std::string file;  // the settings file saved, and the save's messages
};

// Lines of a settings file that may differ between one object's files, by
// their number in the file of any category but the polyhedra (whose object
// line is followed by one of its own): values the program keeps across
// categories on purpose, each group with why. Every other line of the files
// is the same.
struct KeptLine {
  int line;
  const char* what;
};

const std::vector<KeptLine>& KeptLines() {
  static const std::vector<KeptLine> kept{
      // The user's own formulas of the user curves and surfaces, which a
      // user coming back to them finds as typed (the Waves category gives
      // its own x formula on entering it; some objects show theirs in the
      // same texts).
      {31, "the user's x formula"},
      {32, "the user's y formula"},
      {33, "the user's z formula"},
      // The conformal maps' colour-coded grid lines: set by the user's
      // Action item and by Category > Conformal Maps alone, kept in every
      // other category.
      {178, "the colour-coded grid lines"},
  };
  return kept;
}

// The line of a kept line in the file of the object's category.
int LineInFileOf(const Object& o, int line) {
  constexpr int kObjectLine = 64;
  return o.categoryItem == kCmdCategoryPolyhedra && line > kObjectLine ? line + 1 : line;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

class ObjectAfterObject : public gui::ObjectChoiceTest {
 protected:
  // The object chosen through its category and its item; a user's object is
  // made by its dialog's Create, as a user does.
  static std::string ChooseObject(const Object& o) {
    const std::string why = ChooseStopped(o.categoryItem);
    return why.empty() ? ChooseFromItsMenu(o) : why;
  }

  // The object chosen straight from its menu in the bar, with no Category
  // item before it.
  static std::string ChooseFromItsMenu(const Object& o) {
    const std::string why = ChooseStopped(o.item);
    if (!why.empty()) return why;
    xButton* create = TheUserIterationMapCreateButton;
    if (TheCategory == LatticeModelCategory && TheUserODECreateButton != nullptr) create = TheUserODECreateButton;
    if ((o.item == UserDefined_Implicit || o.item == User_Defined_Weier) && TheUserSurfaceCreateButton != nullptr)
      create = TheUserSurfaceCreateButton;
    if (create != nullptr) {
      gui::QueueEscape();
      gui::Click(create);
      gui::DropQueuedInput();
    }
    return "";
  }

  // The user's own objects leave their dialog open: the user cancels it
  // (before choosing the next object), and the pane shows the object; then
  // its settings are saved. The Cancel is clicked as a user clicks it: the
  // click's end brings the menus up to date, which no update does while
  // the dialog shows.
  Seen Look() {
    for (int round = 0; round < 8 && AnInputWindowShows; ++round)
      if (!gui::ClickCancelOfTheDialogShown()) break;
    if (AnInputWindowShows) gui::CancelOpenDialogs();
    gui::PumpEvents();
    Seen s;
    s.bar = gui::WalkedBarLines();
    s.pane = WindowPane();
    s.messages = Messages();
    s.file = SavedFile();
    return s;
  }

  // File > "Open Settings..." of the file the last look saved.
  void OpenTheSavedFile() {
    ASSERT_TRUE(settings_.has_value());
    // Escape stops a picture that runs until stopped after its first frame.
    gui::QueueEscape();
    settings_->Open("object.stng");
    gui::PumpEvents();
    gui::DropQueuedInput();
    SetFileChooserProc(gui::CancelFileChooser);
  }

  // The differences of what is seen of the object o after a predecessor from
  // what is seen after start-up; empty when there is none.
  static std::string Differences(const Object& o, const Seen& fresh, const Seen& after) {
    if (fresh.offered != after.offered)
      return " offered: '" + fresh.offered + "' after start-up, '" + after.offered + "' after it";
    if (!fresh.offered.empty()) return "";
    std::string d;
    const auto lines = [&d](const char* what, const std::vector<std::string>& a, const std::vector<std::string>& b) {
      int shown = 0;
      for (const std::string& l : a)
        if (std::find(b.begin(), b.end(), l) == b.end() && shown++ < 4) d += std::string("\n  ") + what + " only after start-up: " + l;
      for (const std::string& l : b)
        if (std::find(a.begin(), a.end(), l) == a.end() && shown++ < 8) d += std::string("\n  ") + what + " only after it: " + l;
      if (shown == 0 && a != b) d += std::string("\n  ") + what + ": the same lines in another order";
    };
    lines("menu", fresh.bar, after.bar);
    lines("message", fresh.messages, after.messages);
    if (fresh.pane.Width() != after.pane.Width() || fresh.pane.Height() != after.pane.Height()) {
      d += "\n  pane " + std::to_string(after.pane.Width()) + "x" + std::to_string(after.pane.Height()) +
           " instead of " + std::to_string(fresh.pane.Width()) + "x" + std::to_string(fresh.pane.Height());
    } else if (const long n = CountDiffering(fresh.pane, after.pane); n != 0) {
      d += "\n  pane: " + std::to_string(n) + " pixels differ";
    }
    const std::vector<std::string> a = LinesOf(fresh.file), b = LinesOf(after.file);
    if (a.size() != b.size())
      d += "\n  file: " + std::to_string(b.size()) + " lines instead of " + std::to_string(a.size());
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
      if (a[i] == b[i]) continue;
      const int line = static_cast<int>(i) + 1;
      const bool kept = std::any_of(KeptLines().begin(), KeptLines().end(),
                                    [&](const KeptLine& k) { return LineInFileOf(o, k.line) == line; });
      if (!kept)
        d += "\n  file line " + std::to_string(line) + ": '" + a[i] + "' after start-up, '" + b[i] + "' after it";
    }
    return d;
  }

  // A ring of objects: each is chosen after start-up (its predecessor's
  // states then chosen) and is the predecessor of the next, which is chosen
  // through its category's item or, straight, from its menu alone; the last
  // is the first's predecessor. Each object after its predecessor is the
  // object after start-up.
  using States = std::map<std::int32_t, std::vector<std::int32_t>>;
  void RunRing(const std::vector<Object>& ring, bool straight, const States& states) {
    ASSERT_GE(ring.size(), 2u);
    std::vector<Seen> fresh(ring.size()), after(ring.size());
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const Object& o = ring[k];
      const std::size_t n = (k + 1) % ring.size();
      StartAfresh();
      Seen& own = fresh[k];
      own.offered = ChooseObject(o);
      if (own.offered.empty()) {
        own = Look();
        const auto special = states.find(o.item);
        if (special != states.end())
          for (std::int32_t command : special->second) {
            const std::string why = ChooseStopped(command);
            ASSERT_TRUE(why.empty()) << Name(o) << ": " << why;
          }
      }
      Messages().clear();
      after[n].offered = straight ? ChooseFromItsMenu(ring[n]) : ChooseObject(ring[n]);
      if (after[n].offered.empty()) after[n] = Look();
    }
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const std::string d = Differences(ring[k], fresh[k], after[k]);
      EXPECT_TRUE(d.empty()) << Name(ring[k]) << (straight ? " straight from its menu" : "") << " after "
                             << Name(ring[(k + ring.size() - 1) % ring.size()]) << ":" << d;
    }
  }

  static std::string Name(const Object& o) {
    std::string category;
    for (const Category& c : Categories())
      if (c.item == o.categoryItem) category = c.name;
    GtkWidget* item = gui::MenuItemWidget(o.item);
    return category + " > " + (item != nullptr ? gui::MenuItemLabel(item) : std::to_string(o.item)) + " (" +
           std::to_string(o.item) + ")";
  }
};

// ---- The ring ------------------------------------------------------------------


struct Shard {
  int index, count;
};

void PrintTo(const Shard& s, std::ostream* os) { *os << s.index; }

class ObjectRing : public ObjectAfterObject, public ::testing::WithParamInterface<Shard> {};

TEST_P(ObjectRing, EachObjectAfterItsPredecessorIsTheObjectAfterStartUp) {
  const std::vector<Object>& ring = Ring();
  const std::size_t first = ring.size() * GetParam().index / GetParam().count,
                    last = ring.size() * (GetParam().index + 1) / GetParam().count;
  ASSERT_LT(first + 1, last);
  RunRing(std::vector<Object>(ring.begin() + static_cast<std::ptrdiff_t>(first),
                              ring.begin() + static_cast<std::ptrdiff_t>(last)),
          false, SpecialStates());
}

std::vector<Shard> Shards(int count) {
  std::vector<Shard> shards;
  for (int i = 0; i < count; ++i) shards.push_back({i, count});
  return shards;
}

INSTANTIATE_TEST_SUITE_P(Objects, ObjectRing, ::testing::ValuesIn(Shards(40)),
                         [](const ::testing::TestParamInfo<Shard>& info) { return std::to_string(info.param.index); });

// ---- The objects of one menu ----------------------------------------------------

// The items that change the object shown rather than choose one: the maps
// composed with the conformal map, the waves' circular display, and the
// elliptic function's kinds and tori, which follow one another in the menu
// and change the elliptic function shown (its kind and its torus stay), so
// that straight after each other they are not the item after start-up. The
// kinds and tori chosen from another map are rows of their own below.
bool Modifies(std::int32_t item) {
  return (item >= kCmdPrecomposeFirst && item <= kCmdPrecomposeLast) ||
         (item >= kCmdPostcomposeFirst && item <= kCmdPostcomposeLast) || item == kCmdWavesCircularize ||
         (item >= kCmdConformalMapsJD && item <= kCmdConformalMapsParallelogramTorus);
}

// Each category's objects in their menu's order, cut into rings of a few:
// in each ring every object is chosen straight from its menu after the
// object above it (the ring's first after its last).
const std::vector<std::vector<Object>>& MenuRings() {
  static const std::vector<std::vector<Object>> rings = [] {
    constexpr std::size_t kPerRing = 9;
    std::vector<std::vector<Object>> all;
    for (const Category& c : Categories()) {
      std::vector<std::int32_t> items = objectmenus::ItemsOfMenu(c.menu);
      items.erase(std::remove_if(items.begin(), items.end(), [](std::int32_t item) { return Slow(item) || Modifies(item); }),
                  items.end());
      const std::size_t count = std::max<std::size_t>(1, (items.size() + kPerRing - 1) / kPerRing);
      for (std::size_t r = 0; r < count; ++r) {
        std::vector<Object> ring;
        for (std::size_t i = items.size() * r / count; i < items.size() * (r + 1) / count; ++i)
          ring.push_back({c.item, items[i]});
        if (ring.size() >= 2) all.push_back(ring);
      }
    }
    return all;
  }();
  return rings;
}

class MenuRing : public ObjectAfterObject, public ::testing::WithParamInterface<std::size_t> {};

// The states a predecessor is put into in its own menu's ring: those that
// once reached the object below it (the ray trace's stereo and black
// background, the stone balls' lights, the developable's and the point
// cloud's menus, the conjugate surface, the snub polyhedra and the Poincare
// map), and the ring's states across categories but the projected orbits
// and the torus knot's anaglyph, which the user chose and the next equation
// or curve keeps (see the table of the user's choices).
const std::map<std::int32_t, std::vector<std::int32_t>>& MenuSpecialStates() {
  static const std::map<std::int32_t, std::vector<std::int32_t>> states = [] {
    std::map<std::int32_t, std::vector<std::int32_t>> s = SpecialStates();
    s.erase(kCmdODE2D_2ndOrderFirst);
    s.erase(TorusKnot);
    s[Torus_Implicit] = {kCmdActionUseRaytraceRendering};
    s[AnIcosahedron] = {kCmdActionShowAsStoneBalls};
    s[AHexahedron] = {kCmdActionSnubRegularPolyhedron};
    s[Enneper] = {kCmdActionShowConjugateSurface};
    s[ForcedDuffingOscillator1D] = {kCmdActionShowPoincareMap};
    return s;
  }();
  return states;
}

TEST_P(MenuRing, EachObjectStraightAfterTheOneAboveItIsTheObjectAfterStartUp) {
  RunRing(MenuRings()[GetParam()], true, MenuSpecialStates());
}

std::vector<std::size_t> MenuRingIndices() {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < MenuRings().size(); ++i) indices.push_back(i);
  return indices;
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuRing, ::testing::ValuesIn(MenuRingIndices()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return std::to_string(info.param); });

// ---- One standard defaults per choice ------------------------------------------

// Every object of each menu (its submenus too), chosen after its category's
// item (a user's object up to its dialog), gives the standard defaults once.
// A second run would set anew what the category and the user's choices gave
// after the first (the user's pen, the space curves' one-sided colouring).
class OneStandardDefaults : public ObjectAfterObject, public ::testing::WithParamInterface<Category> {};

TEST_P(OneStandardDefaults, EachObjectChoiceGivesTheStandardDefaultsOnce) {
  const Category& c = GetParam();
  StartAfresh();
  ASSERT_EQ(ChooseStopped(c.item), "");
  // The object menu's items as the bar shows them, in its submenus too.
  const std::vector<std::int32_t> listed = objectmenus::ItemsOfMenu(c.menu);
  ASSERT_FALSE(listed.empty());
  std::string menu;
  std::vector<gui::BarEntry> bar = gui::WalkBar();
  for (const gui::BarEntry& e : bar)
    if (e.cmdID == listed.front()) menu = e.path.substr(0, e.path.find(" > ") + 3);
  ASSERT_FALSE(menu.empty()) << c.name;
  std::vector<std::int32_t> items;
  for (const gui::BarEntry& e : bar)
    if (!e.opensMenu && e.sensitive && e.path.rfind(menu, 0) == 0 && !Slow(e.cmdID) && !Modifies(e.cmdID))
      items.push_back(e.cmdID);
  ASSERT_GE(items.size(), 3u) << c.name;
  for (std::int32_t item : items) {
    const Object o{c.item, item};
    ASSERT_EQ(ChooseStopped(c.item), "") << Name(o);
    const long before = StandardDefaultsRuns();
    ASSERT_EQ(ChooseStopped(item), "") << Name(o);
    EXPECT_EQ(StandardDefaultsRuns() - before, 1) << Name(o);
    if (AnInputWindowShows) gui::CancelOpenDialogs();
  }
}

INSTANTIATE_TEST_SUITE_P(InTheirMenu, OneStandardDefaults, ::testing::ValuesIn(Categories()),
                         [](const ::testing::TestParamInfo<Category>& info) { return std::string(info.param.name); });

// No object's defaults routine gives standard defaults of its own: the
// choice gives them before the routine. Run bare (the seam giving them
// first, as the routine once began with them), each choice gives them
// exactly once; a routine that gave them again (at its start, or again in
// the block of its object or user's form) would show two runs, and the
// choice from the bar (above) would overwrite what the category and the
// user gave before it.
TEST_F(ObjectAfterObject, TheirRoutinesLeaveTheStandardDefaultsToTheChoice) {
  const Object rows[] = {
      {kCmdODE1D_1stOrder, kCmdODE1D_1stOrderFirst},    {kCmdODE1D_2ndOrder, kCmdODE1D_2ndOrderFirst},
      {kCmdODE2D_1stOrder, kCmdODE2D_1stOrderFirst},    {kCmdODE2D_2ndOrder, kCmdODE2D_2ndOrderFirst},
      {kCmdODE3D_1stOrder, kCmdODE3D_1stOrderFirst},    {kCmdODE3D_2ndOrder, kCmdODE3D_2ndOrderFirst},
      {kCmdODE3D_2ndOrder, kCmdChargedParticleFirst},   {kCmdODECentralForce, kCmdCentralForceFirst},
      {kCmdODELatticeModels, kCmdLatticeModelsFirst},   {kCmdCategoryConformalMaps, SquaringMap},
      {kCmdCategoryFractalsAndChaos, kCmdFractalsSierpinskiCurve},
      {kCmdCategoryFractalsAndChaos, kCmdFractalsHilbertCubeFillCurve},
      {kCmdCategoryPolyhedra, kCmdPolyhedraFirst},      {kCmdCategorySurfaces, kCmdVoxelCloudsFirst},
      {kCmdCategoryWaves, KdV1Soliton},                 {kCmdCategoryWaves, kCmdKdV_IVPFirst},
      {kCmdCategoryWaves, kCmdNLS_IVPFirst},
      // The surfaces: parametric, of curvature -1, implicit, minimal, the
      // user's forms and those of the surfaces of revolution.
      {kCmdCategorySurfaces, Torus},                    {kCmdCategorySurfaces, kCmdPseudoSphericalFirst + 1},
      {kCmdCategorySurfaces, Torus_Implicit},
      {kCmdCategorySurfaces, Enneper},                  {kCmdCategorySurfaces, User_Defined_Weier},
      {kCmdCategorySurfaces, CartesianUserSurfaceType}, {kCmdCategorySurfaces, kCmdRevolutionUserDefined},
      // The curves: a plane curve, a space curve whose block began with them
      // again, and the user's space curves.
      {kCmdCategoryPlaneCurves, Ellipse},               {kCmdCategorySpaceCurves, ConstantCurvature},
      {kCmdCategorySpaceCurves, PolarUserSpaceCurveType},
      {kCmdCategorySpaceCurves, UserImplicitSpaceCurve},
      {kCmdCategorySpaceCurves, UserCurvatureAndTorsionSpaceCurve}};
  for (const Object& o : rows) {
    StartAfresh();
    ASSERT_EQ(ChooseStopped(o.categoryItem), "") << Name(o);
    SetObjectChoicesBare(true);
    const long before = StandardDefaultsRuns();
    const std::string why = ChooseStopped(o.item);
    const long runs = StandardDefaultsRuns() - before;
    SetObjectChoicesBare(false);
    ASSERT_EQ(why, "") << Name(o);
    EXPECT_EQ(runs, 1) << Name(o) << ": the standard defaults' runs at a bare choice";
    if (AnInputWindowShows) gui::CancelOpenDialogs();
  }
}

// The items that set an object's defaults without choosing it from its
// menu (an Action item that shows the surface or curve anew, a closed
// curve's preset, another form of the user's curve shown, which its item
// reopens) start it from the standard defaults as the choice does: they
// give them themselves, once.
TEST_F(ObjectAfterObject, ItemsThatSetAnObjectsDefaultsAnewGiveTheStandardDefaultsOnce) {
  struct Row {
    Object object;
    std::int32_t item;
  };
  const Row rows[] = {
      {{kCmdCategorySurfaces, ProjectedSphere}, kCmdActionSwitchToSphericalPolar + 1},
      {{kCmdCategorySurfaces, InvertedBoys}, kCmdActionViewEquatorBand},
      {{kCmdCategorySurfaces, DihedralSymmetryKusner}, kCmdActionViewPolarCap},
      {{kCmdCategorySurfaces, Clifford_HopfTorus}, kCmdActionCliffordKnotstrips},
      {{kCmdCategoryPlaneCurves, Ellipse}, kCmdActionDoGearWheelDemo},
      {{kCmdCategorySpaceCurves, ConstantCurvature}, kCmdClosedCurvesCC0_5006},
      {{kCmdCategorySpaceCurves, ConstantTorsion}, kCmdClosedTorsionCurvesAA0_178},
      {{kCmdCategorySpaceCurves, CartesianUserSpaceCurveType}, PolarUserSpaceCurveType}};
  for (const Row& r : rows) {
    const std::string what = Name(r.object) + ", then item " + std::to_string(r.item);
    StartAfresh();
    ASSERT_EQ(ChooseStopped(r.object.categoryItem), "") << what;
    ASSERT_EQ(ChooseStopped(r.object.item), "") << what;
    if (AnInputWindowShows) gui::CancelOpenDialogs();
    if (r.item == PolarUserSpaceCurveType) {
      ASSERT_EQ(TheSpaceCurve, UserParametricSpaceCurve) << what << ": the user's curve is the one shown";
    }
    const long before = StandardDefaultsRuns();
    ASSERT_EQ(ChooseStopped(r.item), "") << what;
    EXPECT_EQ(StandardDefaultsRuns() - before, 1) << what << ": the standard defaults' runs";
    if (AnInputWindowShows) gui::CancelOpenDialogs();
  }
}

// A space curve chosen from its menu after Category > Space Curves is
// coloured on one or two sides, with or without axes and with the pen that
// its own defaults routine gives it run alone after the same item (the
// curve shown left and the standard defaults given just before it): the
// choice's standard defaults, given before the category's values, leave
// neither the item's two-sided colouring nor a value the routine sets as it
// leaves the curve shown.
class SpaceCurveOwnDefaults : public ObjectAfterObject, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(SpaceCurveOwnDefaults, TheChoiceSetsWhatItsDefaultsRoutineSetsAlone) {
  const std::int32_t item = GetParam();
  const Object o{kCmdCategorySpaceCurves, item};
  const auto values = [] {
    return std::string("two-sided ") + (WantsTwoSidedColoring ? "yes" : "no") + ", axes " +
           (VisibleAxes ? "shown" : "hidden") + ", pen " + std::to_string(DotSize);
  };
  StartAfresh();
  ASSERT_EQ(ChooseStopped(kCmdCategorySpaceCurves), "");
  ASSERT_EQ(ChooseStopped(item), "") << Name(o);
  const std::string chosen = values();
  if (AnInputWindowShows) gui::CancelOpenDialogs();
  StartAfresh();
  ASSERT_EQ(ChooseStopped(kCmdCategorySpaceCurves), "");
  Str255 name;
  name.SetBytes(gui::MenuItemLabel(gui::MenuItemWidget(item)).c_str());
  LeaveTheSpaceCurveForTheStandardDefaults();
  SetSpaceCurveDefaults(item, name);
  EXPECT_EQ(chosen, values()) << Name(o) << " chosen from its menu, against its defaults routine alone";
}

INSTANTIATE_TEST_SUITE_P(InTheirMenu, SpaceCurveOwnDefaults,
                         ::testing::Values(TrefoilKnot, ConstantCurvature, SolidBody, CartesianUserSpaceCurveType,
                                           PolarUserSpaceCurveType, CylinderUserSpaceCurveType,
                                           UserImplicitSpaceCurve, UserCurvatureAndTorsionSpaceCurve),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) { return std::to_string(info.param); });

// ---- Named pairs ---------------------------------------------------------------

// Predecessors in the states the program once carried over to the next
// object: an implicit plane curve greyed a surface's Morph, a developable
// took the implicit surfaces' "Use Raytrace Rendering" away, the genus 2
// knot's parallel frame went to the next curve (its evolute then drew from
// the parallel frame's normals), a tube, a polyhedron and an implicit
// surface left their View texts to the next category, the paraboloid its
// black and white, an implicit surface its surface type (which greys the
// curvature colourings), a point cloud its arrays (which offer their
// triangulation's save) and a wave its flat shading.
struct NamedPair {
  const char* name;
  Object predecessor;
  std::vector<std::int32_t> states;  // chosen after the predecessor
  Object object;
  bool straight = false;  // the object chosen from its menu, no Category item before it
  // The predecessor's settings saved, then opened after start-up, before the
  // object.
  bool throughAFile = false;
  // A key held while the predecessor is chosen and draws.
  unsigned keyHeld = 0;
  // The file opened in the session that saved it.
  bool sameSession = false;
};

void PrintTo(const NamedPair& p, std::ostream* os) { *os << p.name; }

class ObjectPairs : public ObjectAfterObject, public ::testing::WithParamInterface<NamedPair> {};

TEST_P(ObjectPairs, TheObjectAfterThePredecessorIsTheObjectAfterStartUp) {
  const NamedPair& p = GetParam();
  StartAfresh();
  Seen fresh;
  fresh.offered = ChooseObject(p.object);
  ASSERT_EQ(fresh.offered, "");
  fresh = Look();
  StartAfresh();
  if (p.keyHeld == 0) {
    ASSERT_EQ(ChooseObject(p.predecessor), "");
  } else {
    // The key is pressed before the item is chosen and is still down while
    // the predecessor draws.
    ASSERT_EQ(ChooseStopped(p.predecessor.categoryItem), "");
    GtkWidget* item = gui::MenuItemWidget(p.predecessor.item);
    ASSERT_TRUE(item != nullptr && gtk_widget_is_sensitive(item)) << Name(p.predecessor);
    ASSERT_TRUE(gui::QueueKey(p.keyHeld));
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    gui::PumpEvents();
    gui::DropQueuedInput();
  }
  // A user's object leaves its dialog open: the user cancels it, as in the
  // ring, before going on.
  for (int round = 0; round < 8 && AnInputWindowShows; ++round)
    if (!gui::ClickCancelOfTheDialogShown()) break;
  if (AnInputWindowShows) gui::CancelOpenDialogs();
  for (std::int32_t command : p.states) ASSERT_EQ(ChooseStopped(command), "");
  if (p.throughAFile) {
    Look();
    if (!p.sameSession) StartAfresh();
    OpenTheSavedFile();
  }
  Messages().clear();
  Seen after;
  after.offered = p.straight ? ChooseFromItsMenu(p.object) : ChooseObject(p.object);
  if (after.offered.empty()) after = Look();
  const std::string d = Differences(p.object, fresh, after);
  EXPECT_TRUE(d.empty()) << Name(p.object) << (p.straight ? " straight from its menu" : "") << " after "
                         << Name(p.predecessor) << ":" << d;
}

INSTANTIATE_TEST_SUITE_P(
    Named, ObjectPairs,
    ::testing::Values(
        NamedPair{"TorusAfterCassinianOval",
                  {kCmdCategoryPlaneCurves, CassinianOval},
                  {},
                  {kCmdCategorySurfaces, Torus}},
        NamedPair{"ImplicitTorusAfterTrefoilDevelopable",
                  {kCmdCategorySpaceCurves, TrefoilKnot},
                  {kCmdActionShowTangentDevelopable},
                  {kCmdCategorySurfaces, Torus_Implicit}},
        NamedPair{"ConstantCurvatureAfterGenus2Knot",
                  {kCmdCategorySpaceCurves, Genus2Knot},
                  {},
                  {kCmdCategorySpaceCurves, ConstantCurvature}},
        NamedPair{"EllipseAfterHelixTube", {kCmdCategorySpaceCurves, Helix}, {}, {kCmdCategoryPlaneCurves, Ellipse}},
        NamedPair{"SquaringAfterIcosahedron",
                  {kCmdCategoryPolyhedra, AnIcosahedron},
                  {},
                  {kCmdCategoryConformalMaps, SquaringMap}},
        NamedPair{"EllipseAfterParaboloid",
                  {kCmdCategorySurfaces, Paraboloid},
                  {},
                  {kCmdCategoryPlaneCurves, Ellipse}},
        NamedPair{"SolidBodyAfterImplicitSurface",
                  {kCmdCategorySurfaces, CubeOktaeder_Implicit},
                  {},
                  {kCmdCategorySpaceCurves, SolidBody}},
        NamedPair{"PlanesConesAndSpheresAfterTorusAsAPointCloud",
                  {kCmdCategorySurfaces, Torus},
                  {kCmdViewPointCloudDisplay},
                  {kCmdCategorySurfaces, PlaneAndCone}},
        NamedPair{"PseudosphereAfterWave4508",
                  {kCmdCategoryWaves, 4508},
                  {},
                  {kCmdCategorySurfaces, PseudosphereSurface}},
        NamedPair{"KochSnowflakeAfterImplicitTorus",
                  {kCmdCategorySurfaces, Torus_Implicit},
                  {},
                  {kCmdCategoryFractalsAndChaos, kCmdFractalsKochSnowflake}},
        NamedPair{"BuckyballAfterTheLogarithmicSpiral",
                  {kCmdCategoryPlaneCurves, LogarithmicSpiral},
                  {},
                  {kCmdCategoryPolyhedra, 3009}},
        NamedPair{"BuckyballAfterAMinimalSurfaceInItsSecondAssembly",
                  {kCmdCategorySurfaces, 934},
                  {},
                  {kCmdCategoryPolyhedra, 3009}},
        // Action items whose flags no object of the next category sets, and
        // the initial-value waves' names.
        NamedPair{"EllipseAfterEnnepersConjugateSurface",
                  {kCmdCategorySurfaces, Enneper},
                  {kCmdActionShowConjugateSurface},
                  {kCmdCategoryPlaneCurves, Ellipse}},
        NamedPair{"CircleAfterTheSnubIcosahedron",
                  {kCmdCategoryPolyhedra, AnIcosahedron},
                  {kCmdActionSnubRegularPolyhedron},
                  {kCmdCategoryPlaneCurves, Circle}},
        NamedPair{"TetrahedronAfterThePoincareMapOfTheForcedDuffingOscillator",
                  {kCmdODE1D_2ndOrder, ForcedDuffingOscillator1D},
                  {kCmdActionShowPoincareMap},
                  {kCmdCategoryPolyhedra, ATetrahedron}},
        NamedPair{"KdVGaussianAfterTheCircle",
                  {kCmdCategoryPlaneCurves, Circle},
                  {},
                  {kCmdCategoryWaves, KdVGaussianInitialCondition}},
        NamedPair{"NLSGaussianAfterTheCircle",
                  {kCmdCategoryPlaneCurves, Circle},
                  {},
                  {kCmdCategoryWaves, CubicSchrodingerGaussianInitialCondition}},
        NamedPair{"BuckyballAfterIcosahedronStoneBallsAndThePolyhedraItem",
                  {kCmdCategoryPolyhedra, AnIcosahedron},
                  {kCmdActionShowAsStoneBalls},
                  {kCmdCategoryPolyhedra, ABuckyball}},
        // What an object chose for itself by an Action, Animate or View
        // item: the window a cross-eyed NLS wave had enlarged before it drew
        // itself in anaglyph, the cyclic morph, the missing grid lines, the
        // subdivided faces and the space curve's decoration.
        NamedPair{"TorusAfterTheNLS1SolitonInCrossEyedStereo",
                  {kCmdCategoryWaves, CubicSchrodinger1SolitonInitialCondition},
                  {kCmdViewCrossEyedStereoVision},
                  {kCmdCategorySurfaces, Torus}},
        NamedPair{"TetrahedronAfterTheSnailShellsCyclicMorph",
                  {kCmdCategorySurfaces, SnailShell},
                  {kCmdAnimateCyclicMorph},
                  {kCmdCategoryPolyhedra, ATetrahedron}},
        NamedPair{"TetrahedronAfterTheTorusWithoutGridlines",
                  {kCmdCategorySurfaces, Torus},
                  {kCmdGridSpacingFirst + 5},
                  {kCmdCategoryPolyhedra, ATetrahedron}},
        NamedPair{"CircleAfterTheSubdividedIcosahedron",
                  {kCmdCategoryPolyhedra, AnIcosahedron},
                  {kCmdActionCreateSubdivided},
                  {kCmdCategoryPlaneCurves, Circle}},
        NamedPair{"EllipseAfterTheHelixsThreeProjections",
                  {kCmdCategorySpaceCurves, Helix},
                  {kCmdActionShowAllThreeProjections},
                  {kCmdCategoryPlaneCurves, Ellipse}}),
    [](const ::testing::TestParamInfo<NamedPair>& info) { return std::string(info.param.name); });

// ---- Objects chosen straight from their menu ----------------------------------

// Pairs the menus' rings do not form: each object below is chosen straight
// from its menu, with no Category item before it, after an object further up
// or down its own menu (some put into a special state first), and is the
// object chosen after start-up. The predecessors are those that once left
// their background, stereo view, pen, lights, display style, frame, wave
// parameters or file lines to the next object.
NamedPair Straight(const char* name, std::int32_t categoryItem, std::int32_t predecessor,
                   std::vector<std::int32_t> states, std::int32_t object) {
  return NamedPair{name, {categoryItem, predecessor}, std::move(states), {categoryItem, object}, true};
}

INSTANTIATE_TEST_SUITE_P(
    InTheirMenu, ObjectPairs,
    ::testing::Values(
        Straight("TorusAfterTheRayTracedImplicitTorus", kCmdCategorySurfaces, Torus_Implicit,
                 {kCmdActionUseRaytraceRendering}, Torus),
        Straight("PendulumODEFunctionAfterKeplerOrbits", kCmdCategoryPlaneCurves, KeplerOrbit, {},
                 PendulumODEFunction),
        Straight("SchoenHTAfterNeovius", kCmdCategorySurfaces, Neovius, {}, SchoenHT),
        Straight("TorusKnotAfterTheSolidBody", kCmdCategorySpaceCurves, SolidBody, {}, TorusKnot),
        Straight("ConstantCurvatureAfterTheGenus2Knot", kCmdCategorySpaceCurves, Genus2Knot, {}, ConstantCurvature),
        Straight("TorusKnotAfterTheBraidList", kCmdCategorySpaceCurves, Braids, {}, TorusKnot),
        Straight("ImplicitEllipsoidAfterJoinTwoTori", kCmdCategorySurfaces, JoinTwoTori_Implicit, {},
                 Ellipsoid_Implicit),
        Straight("PseudosphereAfterTheLoopInSO3", kCmdCategorySurfaces, LoopForSO3, {}, PseudosphereSurface),
        Straight("SurfaceOfRevolutionAfterUserDefined2", kCmdCategorySurfaces, kCmdRevolutionUserDefined2, {}, 501),
        Straight("BuckyballAfterTheIcosahedronAsStoneBalls", kCmdCategoryPolyhedra, AnIcosahedron,
                 {kCmdActionShowAsStoneBalls}, ABuckyball),
        Straight("MandelbrotAfterTheHilbertCube", kCmdCategoryFractalsAndChaos, kCmdFractalsHilbertCubeFillCurve, {},
                 kCmdFractalsMandelbrotSet),
        Straight("ConstantMagneticFieldAfterTheMagneticDipole", kCmdODE3D_2ndOrder, MagneticDipole, {},
                 ConstantMagneticField),
        Straight("InviscidBurgersAfterTheNLSGaussian", kCmdCategoryWaves, CubicSchrodingerGaussianInitialCondition, {},
                 kCmdWavesInviscidBurgersEquation),
        Straight("WaveGroupAfterTheNLSGaussian", kCmdCategoryWaves, CubicSchrodingerGaussianInitialCondition, {},
                 kCmdWavesWaveGroupAndEnvelope),
        Straight("NLSGaussianAfterTheCubicSchrodingerTwoSoliton", kCmdCategoryWaves, CubicSchrodinger2Soliton, {},
                 CubicSchrodingerGaussianInitialCondition),
        // Side-by-side stereo chosen on an NLS initial value, which draws
        // itself in anaglyph; the cyclic morph; the waves' displays.
        Straight("NLS2SolitonBreatherAfterThe1SolitonInCrossEyedStereo", kCmdCategoryWaves,
                 CubicSchrodinger1SolitonInitialCondition, {kCmdViewCrossEyedStereoVision},
                 CubicSchrodinger2BreatherInitialCondition),
        Straight("NLSGaussianAfterTheSemiClassicalLimitInParallelView", kCmdCategoryWaves,
                 CubicSchrodingerSCLInitialCondition, {kCmdViewParallelViewStereoVision},
                 CubicSchrodingerGaussianInitialCondition),
        Straight("WhitneyUmbrellaAfterTheSnailShellsCyclicMorph", kCmdCategorySurfaces, SnailShell,
                 {kCmdAnimateCyclicMorph}, WhitneyUmbrella),
        // A background item on an object in its own anaglyph or black and
        // white does not make that colour view the user's.
        Straight("HelixAfterTheSphericalEllipseOnWhite", kCmdCategorySpaceCurves, Spherical_Ellipse,
                 {kCmdViewWhiteBackground}, Helix),
        Straight("NephroidAfterKeplerOrbitsOnBlack", kCmdCategoryPlaneCurves, KeplerOrbit,
                 {kCmdViewBlackBackground}, NephroidOfFreeth),
        // An open makes no anaglyph the user's: the file does not tell it
        // from one an object chose for itself.
        [] {
          NamedPair p = Straight("TrefoilKnotAfterTheFileOfTheTorusKnotInAnaglyph", kCmdCategorySpaceCurves,
                                 TorusKnot, {kCmdViewAnaglyphStereoVision}, TrefoilKnot);
          p.throughAFile = true;
          return p;
        }(),
        Straight("NLSSingleBreatherAfterTheSineGordonDoubleBreathersTimeSlices", kCmdCategoryWaves,
                 SineGordonDoubleBreather, {kCmdActionDisplayTimeSlices}, CubicSchrodinger1Breather),
        // Leaving the Dirac belt gives colour back: the black and white the
        // user chose before it goes, straight from the menu and after a
        // Category item that keeps the user's colour view.
        Straight("CyclideAfterTheDiracBeltAfterBlackAndWhite", kCmdCategorySurfaces, Torus,
                 {kCmdViewBlackAndWhite, DiracBelt}, Cyclide),
        NamedPair{"EllipseAfterTheDiracBeltAfterBlackAndWhite",
                  {kCmdCategorySurfaces, Torus},
                  {kCmdViewBlackAndWhite, DiracBelt},
                  {kCmdCategoryPlaneCurves, Ellipse}},
        // An open ends the pen of a key held while the polyhedron drew, in the
        // session that held it too: the file does not tell it from a
        // polyhedron's own pen.
        [] {
          NamedPair p = Straight("DodecahedronAfterTheFileOfTheOctahedronWithAHeldPen", kCmdCategoryPolyhedra,
                                 AnOctahedron, {}, ADodecahedron);
          p.throughAFile = true;
          p.sameSession = true;
          p.keyHeld = GDK_KEY_3;
          return p;
        }()),
    [](const ::testing::TestParamInfo<NamedPair>& info) { return std::string(info.param.name); });

// Values that belong to the object shown, chosen straight from its menu
// after an object that set them: the elliptic function's kind after a map
// in between (a torus item starts from JD, as "Elliptic Function" does),
// the charged particle's ODE controls, which its items show again after the
// user hid them on another equation, and the polyhedra's anaglyph demo.
INSTANTIATE_TEST_SUITE_P(
    ObjectsOwn, ObjectPairs,
    ::testing::Values(
        Straight("RhombicTorusAfterJFAndTheSquaringMap", kCmdCategoryConformalMaps, kCmdConformalMapsJF, {SquaringMap},
                 kCmdConformalMapsRhombicTorus),
        Straight("ParallelogramTorusAfterWPAndTheExponentialMap", kCmdCategoryConformalMaps, kCmdConformalMapsWP,
                 {ExponentialMap}, kCmdConformalMapsParallelogramTorus),
        // The Dandelin view is the planes, cones and spheres' own (file line
        // 465).
        Straight("ParaboloidAfterTheDandelinView", kCmdCategorySurfaces, PlaneAndCone,
                 {kCmdActionSwitchToDandelinView}, Paraboloid),
        // The Julia set's navigation of the Mandelbrot set is the Julia set's
        // own: the Mandelbrot set chosen from the menu after it shows no
        // cross at c and offers its colour items, not the way back (file
        // line 399).
        Straight("MandelbrotSetAfterTheJuliaSetsNavigation", kCmdCategoryFractalsAndChaos,
                 kCmdFractalsJuliaSetOfZ2_C, {kCmdActionNavigateMandelbrotSet}, kCmdFractalsMandelbrotSet),
        // The ticks, the projection and the side-by-side stereo are the
        // equation's own: a user's equation after them starts from its
        // standard defaults, on the bar too once its dialog is put away.
        Straight("UserEquationAfterVolterraLotkasTicksInOrthographicProjection", kCmdODE2D_1stOrder, VolterraLotka,
                 {kCmdViewShowTicksOnAxes, kCmdViewOrthographicProjection}, User2D1stOrderODE),
        Straight("UserEquationOfThreeVariablesAfterRosslerInCrossEyedStereo", kCmdODE3D_1stOrder, Rossler,
                 {kCmdViewCrossEyedStereoVision}, User3D1stOrderODE),
        // The user's wave form shows itself without the anaglyph the user
        // chose on it (the record keeps it for the next object).
        Straight("UserWaveFormChosenAgainAfterItsAnaglyph", kCmdCategoryWaves, kCmdWavesUserWaveForm,
                 {kCmdViewAnaglyphStereoVision}, kCmdWavesUserWaveForm),
        // The built-in magnetic fields show themselves in an anaglyph, also
        // after the user's Monocular Vision on the equation before.
        Straight("ToroidalAfterMonocularVisionOnTheCurrentInAStraightWire", kCmdODE3D_2ndOrder, CurrentInStraightWire,
                 {kCmdViewMonocularVision}, ToroidalMagneticField),
        Straight("ConstantMagneticFieldAfterAnEquationWithHiddenControls", kCmdODE3D_2ndOrder,
                 kCmdODE3D_2ndOrderFirst, {kCmdActionShowHideODEControls}, ConstantMagneticField),
        // The polyhedra's anaglyph demonstration is the polyhedron's own: the
        // next object, of any category, starts without it (file line 431).
        NamedPair{"BreatherAfterTheRhombicDodecahedronsAnaglyphDemo",
                  {kCmdCategoryPolyhedra, ARhombicDodecahedron},
                  {kCmdActionShowAnaglyphDemo},
                  {kCmdCategorySurfaces, ParametricBreather}}),
    [](const ::testing::TestParamInfo<NamedPair>& info) { return std::string(info.param.name); });

// The file of an object that set a value for itself, opened after start-up,
// then the next object straight from its menu: the opened object's own
// value (a background, axes, a morphing strip, the white of a side-by-side
// view) does not become the user's, and the file's category gives what its
// Category item gives (an equation's black).
NamedPair ThroughAFile(const char* name, std::int32_t categoryItem, std::int32_t predecessor,
                       std::vector<std::int32_t> states, std::int32_t object) {
  NamedPair p = Straight(name, categoryItem, predecessor, std::move(states), object);
  p.throughAFile = true;
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    OpenedObjectsOwn, ObjectPairs,
    ::testing::Values(
        ThroughAFile("NephroidOfFreethAfterTheFileOfKeplerOrbits", kCmdCategoryPlaneCurves, KeplerOrbit, {},
                     NephroidOfFreeth),
        ThroughAFile("TorusKnotAfterTheFileOfTheSolidBody", kCmdCategorySpaceCurves, SolidBody, {}, TorusKnot),
        ThroughAFile("EllipseAfterTheFileOfTeissiersExample", kCmdCategoryPlaneCurves, TeissierExample, {}, Ellipse),
        ThroughAFile("MagneticDipoleAfterTheFileOfTheConstantMagneticFieldInCrossEyedStereo", kCmdODE3D_2ndOrder,
                     ConstantMagneticField, {kCmdViewCrossEyedStereoVision}, MagneticDipole),
        ThroughAFile("ForcedOscillatorsAfterTheFileOfTheMagneticDipole", kCmdODE3D_2ndOrder, MagneticDipole, {},
                     ForcedOscillators3D),
        // The black and white of a point cloud is the rendering's own: a
        // Category item that keeps the user's colour view keeps colour.
        NamedPair{"EllipseAfterTheEllipsoidAsAPointCloud",
                  {kCmdCategorySurfaces, Ellipsoid_Implicit},
                  {kCmdActionUsePointCloudRendering},
                  {kCmdCategoryPlaneCurves, Ellipse}}),
    [](const ::testing::TestParamInfo<NamedPair>& info) { return std::string(info.param.name); });

}  // namespace

// ---- What the user chose, kept object after object -------------------------------

namespace {

// A choice of the user: View, Action or Settings items chosen after an object
// (a dialog's number typed first), or a digit key held while the object is
// chosen and drawn.
struct UsersChoice {
  std::vector<std::int32_t> items;
  unsigned keyHeld = 0;            // a key held while the object draws
  std::int32_t morphingFrames = 0;  // Settings > Set Number of Frames..., the morphing strip typed
  const char* stepSize = nullptr;   // Settings > Set Timings..., the step typed
  // Settings > "Set Eye Separation & Dot Size", the dot size typed and
  // Create clicked.
  const char* dotSize = nullptr;
};

struct KeptChoice {
  const char* name;
  Object first;
  UsersChoice choice;
  Object next;  // chosen straight from its menu after the first and the choice
  std::vector<int> lines;      // the settings file's lines of what the choice sets
  const char* item = nullptr;  // the text of the menu items that show what it sets
  // The next object chosen through its Category item (of another category)
  // instead of straight from its menu.
  bool throughCategory = false;
  // Whether the next object's pane is the one the choice made on it shows:
  // not where the choice also sets values the next object's standard
  // defaults give anew (a light item's lights).
  bool samePicture = true;
  // Through a file: opened in the session that saved it, where the user's
  // choices the file holds no line of stay the user's.
  bool sameSession = false;
};

void PrintTo(const KeptChoice& k, std::ostream* os) { *os << k.name; }

class KeptChoices : public ObjectAfterObject, public ::testing::WithParamInterface<KeptChoice> {
 protected:
  // The object chosen from its menu with the choice's key held while it draws.
  static std::string ChooseHolding(const Object& o, const UsersChoice& c, bool straight) {
    if (!straight)
      if (const std::string why = ChooseStopped(o.categoryItem); !why.empty()) return why;
    if (c.keyHeld == 0) return ChooseFromItsMenu(o);
    // The key is pressed before the item is chosen and is still down while
    // the object draws (no Escape before it: the pictures of these rows end
    // by themselves).
    GtkWidget* item = gui::MenuItemWidget(o.item);
    if (item == nullptr || !gtk_widget_is_sensitive(item)) return "item " + std::to_string(o.item) + " not offered";
    if (!gui::QueueKey(c.keyHeld)) return "the key could not be held";
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    gui::PumpEvents();
    gui::DropQueuedInput();
    return "";
  }

  // The choice's items and dialog.
  static std::string Choose(const UsersChoice& c) {
    for (std::int32_t item : c.items)
      if (const std::string why = ChooseStopped(item); !why.empty()) return why;
    if (c.morphingFrames != 0) {
      if (const std::string why = ChooseStopped(kCmdSettingsSetNumberOfFrames); !why.empty()) return why;
      if (MorphingStripLengthInput == nullptr) return "no morphing strip field";
      gui::Type(MorphingStripLengthInput, std::to_string(c.morphingFrames));
      gui::Click(TheSetStripLengthOKButton);
      gui::PumpEvents();
    }
    if (c.stepSize != nullptr) {
      if (const std::string why = ChooseStopped(kCmdSettingsSetTimings); !why.empty()) return why;
      if (T_StepSize == nullptr) return "no step field";
      gui::Type(T_StepSize, c.stepSize);
      gui::Click(TheSetTimingsOKButton);
      gui::PumpEvents();
    }
    if (c.dotSize != nullptr) {
      if (const std::string why = ChooseStopped(kCmdSettingsSetEyeSeparationAndDotSize); !why.empty()) return why;
      if (DotSizeInput == nullptr) return "no dot size field";
      gui::Type(DotSizeInput, c.dotSize);
      gui::Click(TheEyeSeparationCreateButton);
      gui::PumpEvents();
    }
    return "";
  }

  // The next object of a row, straight from its menu or through its
  // Category item.
  static std::string ChooseNext(const KeptChoice& k) {
    return k.throughCategory ? ChooseObject(k.next) : ChooseFromItsMenu(k.next);
  }

  static std::string ControlsWindow() {
    return XODEControlsAndValuesWindow != nullptr && XODEControlsAndValuesWindow->IsVisible() ? "shown" : "hidden";
  }

  // Start-up, the first object, the choice, then the next object straight
  // from its menu: what the next object shows and its controls window (an
  // empty "why" when each step was taken).
  std::string NextAfterTheChoiceOnTheFirst(const KeptChoice& k, Seen& seen, std::string& controls) {
    StartAfresh();
    if (std::string why = ChooseHolding(k.first, k.choice, false); !why.empty()) return why;
    if (std::string why = Choose(k.choice); !why.empty()) return why;
    Messages().clear();
    if (std::string why = ChooseNext(k); !why.empty()) return why;
    gui::PumpEvents();
    controls = ControlsWindow();
    seen = Look();
    return "";
  }
};

// Start-up, the first object, the choice, then the next object straight from
// its menu: the next object is what start-up, the next object, the choice
// and the next object chosen again show (walked bar, pane, settings file, the
// ODE controls window), and it shows the choice as the choice made on it
// shows it: the same pane, the same lines of the file and menu items for
// what the choice sets. (The next object chosen again gives back what the
// choice changed of the object's own values, such as the step an ODE Action
// item sets or the plane window a ray trace set before a point cloud.)
TEST_P(KeptChoices, TheChoiceIsKeptAtTheNextObjectOfTheMenu) {
  const KeptChoice& k = GetParam();
  StartAfresh();
  ASSERT_EQ(ChooseHolding(k.next, k.choice, false), "");
  ASSERT_EQ(Choose(k.choice), "");
  Messages().clear();
  gui::PumpEvents();
  const std::string controlsOnIt = ControlsWindow();
  const Seen onIt = Look();
  Messages().clear();
  ASSERT_EQ(ChooseNext(k), "");
  gui::PumpEvents();
  const std::string controlsAgain = ControlsWindow();
  const Seen again = Look();

  Seen after;
  std::string controlsAfter;
  ASSERT_EQ(NextAfterTheChoiceOnTheFirst(k, after, controlsAfter), "");

  const std::string what = Name(k.next) + " after " + Name(k.first) + " and the choice";
  const std::string d = Differences(k.next, again, after);
  EXPECT_TRUE(d.empty()) << what << ", against it chosen again after the choice:" << d;
  EXPECT_EQ(controlsAfter, controlsAgain) << what << ": the ODE controls window";

  EXPECT_EQ(controlsAfter, controlsOnIt) << what << ": the ODE controls window";
  ASSERT_EQ(after.pane.Width(), onIt.pane.Width());
  ASSERT_EQ(after.pane.Height(), onIt.pane.Height());
  if (k.samePicture) {
    EXPECT_EQ(CountDiffering(onIt.pane, after.pane), 0) << what << ": pixels unlike the choice made on it";
  }
  const std::vector<std::string> a = LinesOf(onIt.file), b = LinesOf(after.file);
  for (int line : k.lines) {
    ASSERT_LE(static_cast<std::size_t>(line), std::min(a.size(), b.size())) << what;
    EXPECT_EQ(b[line - 1], a[line - 1]) << what << ": file line " << line;
  }
  if (k.item != nullptr) {
    const auto items = [&k](const std::vector<std::string>& bar) {
      std::vector<std::string> found;
      for (const std::string& l : bar)
        if (l.find(k.item) != std::string::npos) found.push_back(l);
      return found;
    };
    EXPECT_FALSE(items(onIt.bar).empty()) << what << ": no item '" << k.item << "'";
    EXPECT_EQ(items(after.bar), items(onIt.bar)) << what;
  }
}

KeptChoice Kept(const char* name, std::int32_t categoryItem, std::int32_t first, UsersChoice choice,
                std::int32_t next, std::vector<int> lines, const char* item = nullptr) {
  return KeptChoice{name, {categoryItem, first}, std::move(choice), {categoryItem, next}, std::move(lines), item};
}

KeptChoice KeptAcross(const char* name, Object first, UsersChoice choice, Object next, std::vector<int> lines,
                      const char* item = nullptr) {
  KeptChoice k{name, first, std::move(choice), next, std::move(lines), item};
  k.throughCategory = true;
  return k;
}

// The lines of the settings file (one more after line 64 for the
// polyhedra, whose object line is followed by one of its own).
constexpr int kNormalModeDisplayLine = 343, kMorphingStripLine = 38, kAnaglyphLine = 51, kAxesLine = 52, kDisplayStyleLine = 56, kColourViewLine = 180, kBackgroundLine = 205,
              kImplicitRenderStyleLine = 371, kRandomizedTimeStepsLine = 373, kStepSizeLine = 71, kFirstLightLine = 190, kAmbientLightLine = 202, kAnaglyphIntoRoomLine = 449, kDotSizeLine = 455, kPolyhedronPenLine = 456,
              kDirectionFieldsLines[] = {221, 286};

const std::vector<KeptChoice>& UsersChoiceRows() {
  static const std::vector<KeptChoice> rows{
        Kept("SpaceCurveAxes", kCmdCategorySpaceCurves, Helix, {{kCmdViewShowAxes}}, TrefoilKnot, {kAxesLine},
             "Axes"),
        Kept("HiddenODEControls", kCmdODE2D_2ndOrder, kCmdODE2D_2ndOrderFirst, {{kCmdActionShowHideODEControls}},
             kCmdODE2D_2ndOrderFirst + 1, {}, "ODE Controls"),
        Kept("OrbitProjections", kCmdODE2D_2ndOrder, kCmdODE2D_2ndOrderFirst, {{kCmdActionProjectODEOrbits}},
             kCmdODE2D_2ndOrderFirst + 1, {}, "Project ODE Orbits"),
        Kept("PolyhedronOnBlack", kCmdCategoryPolyhedra, AnOctahedron, {{kCmdViewBlackBackground}}, ADodecahedron,
             {kBackgroundLine + 1}),
        Kept("PolyhedronInBlackAndWhite", kCmdCategoryPolyhedra, AnOctahedron, {{kCmdViewBlackAndWhite}},
             ADodecahedron, {kColourViewLine + 1}),
        Kept("SpaceCurveInBlackAndWhite", kCmdCategorySpaceCurves, Helix, {{kCmdViewBlackAndWhite}}, TrefoilKnot,
             {kColourViewLine}),
        // A KdV initial value draws its profile in the colour view left on.
        Kept("KdVInitialValueInBlackAndWhite", kCmdCategoryWaves, KdVAASolitonInitialCondition,
             {{kCmdViewBlackAndWhite}}, KdVTwo1SolitonsInitialCondition, {kColourViewLine}),
        Kept("SurfaceOnBlack", kCmdCategorySurfaces, Torus, {{kCmdViewBlackBackground}}, Cyclide, {kBackgroundLine}),
        Kept("PlaneCurveOnBlack", kCmdCategoryPlaneCurves, Ellipse, {{kCmdViewBlackBackground}}, Circle,
             {kBackgroundLine}),
        Kept("ConformalMapOnWhite", kCmdCategoryConformalMaps, SquaringMap, {{kCmdViewWhiteBackground}},
             ExponentialMap, {kBackgroundLine}),
        Kept("EquationOnWhite", kCmdODE2D_1stOrder, Pendulum2D1stOrder, {{kCmdViewWhiteBackground}}, VolterraLotka,
             {kBackgroundLine}),
        Kept("StickyPenOfAPolyhedron", kCmdCategoryPolyhedra, AnOctahedron, {{}, GDK_KEY_3}, ADodecahedron,
             {kPolyhedronPenLine}),
        Kept("PlaneCurveMorphingStrip", kCmdCategoryPlaneCurves, Ellipse, {{}, 0, 30}, Circle, {kMorphingStripLine}),
        // The step typed in Set Timings... on a plane curve (the wave fronts
        // and the curvature flow step by it).
        Kept("PlaneCurveStepSize", kCmdCategoryPlaneCurves, Ellipse, {{}, 0, 0, "0.0123"}, Circle, {kStepSizeLine}),
        // The randomized time steps of the equations of three variables.
        Kept("RandomizedTimeSteps", kCmdODE3D_1stOrder, kCmdODE3D_1stOrderFirst,
             {{kCmdActionUseRandomizedTimeSteps}}, kCmdODE3D_1stOrderFirst + 1, {kRandomizedTimeStepsLine},
             "Time Steps"),
        // The dot size typed on an implicit surface drawn as a point cloud is
        // the next implicit surface's.
        Kept("ImplicitSurfaceDotSize", kCmdCategorySurfaces, Torus_Implicit,
             {{kCmdActionUsePointCloudRendering}, 0, 0, nullptr, "3"}, CrossCap_Implicit,
             {kDotSizeLine, kImplicitRenderStyleLine}),
        Kept("SpaceCurveDotSize", kCmdCategorySpaceCurves, TrefoilKnot, {{}, 0, 0, nullptr, "4"}, GrannyKnot,
             {kDotSizeLine}),
        // The helix shows itself as a tube, drawn as a surface: the dot size
        // typed on it is the space curves' pen all the same.
        Kept("SpaceCurveDotSizeOnTheHelixTube", kCmdCategorySpaceCurves, Helix, {{}, 0, 0, nullptr, "3"}, TorusKnot,
             {kDotSizeLine}),
        // A digit key held while an implicit surface draws sets the dot size
        // as the dialog does.
        Kept("ImplicitSurfaceDotSizeOfAHeldKey", kCmdCategorySurfaces, Torus_Implicit, {{}, GDK_KEY_3},
             CrossCap_Implicit, {kDotSizeLine}),
        // View > Tangential Rings Display on an implicit surface: the next
        // implicit surface comes in rings too.
        Kept("ImplicitSurfaceInTangentialRings", kCmdCategorySurfaces, Hyperboloid_2_Sheet_Implicit,
             {{kCmdViewWireframeDisplay}}, Cone_Implicit, {kDisplayStyleLine, kImplicitRenderStyleLine},
             "Tangential Rings"),
        // A density's rings are the user's rendering too, also after its
        // file (the density traces its own lines: another picture).
        [] {
          KeptChoice k = Kept("DensityInTangentialRings", kCmdCategorySurfaces, Hydrogen200,
                              {{kCmdViewWireframeDisplay}}, Hydrogen210,
                              {kDisplayStyleLine, kImplicitRenderStyleLine}, "Tangential Rings");
          k.samePicture = false;
          return k;
        }(),
        Kept("ImplicitSurfaceAsAPointCloud", kCmdCategorySurfaces, Ellipsoid_Implicit,
             {{kCmdActionUsePointCloudRendering}}, Hyperboloid_1_Sheet_Implicit, {kImplicitRenderStyleLine},
             "Point Cloud Rendering"),
        Kept("SpaceCurveInAnaglyph", kCmdCategorySpaceCurves, TorusKnot, {{kCmdViewAnaglyphStereoVision}},
             TrefoilKnot, {kAnaglyphLine, kAnaglyphIntoRoomLine, kFirstLightLine, kAmbientLightLine}, "Anaglyph"),
        Kept("SpaceCurveAnaglyphIntoRoom", kCmdCategorySpaceCurves, TorusKnot, {{kCmdViewAnaglyphObjectIntoRoom}},
             TrefoilKnot, {kAnaglyphLine, kAnaglyphIntoRoomLine, kFirstLightLine, kAmbientLightLine}, "Anaglyph"),
        // The surfaces' own memory of an anaglyph chosen in the View menu (on
        // a wireframe, where the menu offers it): the next surface shows
        // itself in anaglyph, in its own display style.
        [] {
          KeptChoice k = Kept("SurfaceInAnaglyph", kCmdCategorySurfaces, Torus,
                              {{kCmdViewWireframeDisplay, kCmdViewAnaglyphStereoVision}}, Cyclide,
                              {kAnaglyphLine, kAnaglyphIntoRoomLine});
          k.samePicture = false;
          return k;
        }(),
        [] {
          KeptChoice k = Kept("SurfaceAnaglyphIntoRoom", kCmdCategorySurfaces, Torus,
                              {{kCmdViewWireframeDisplay, kCmdViewAnaglyphObjectIntoRoom}}, Cyclide,
                              {kAnaglyphLine, kAnaglyphIntoRoomLine});
          k.samePicture = false;
          return k;
        }(),
        Kept("PolyhedronWireframe", kCmdCategoryPolyhedra, AnOctahedron, {{kCmdViewWireframeDisplay}},
             ADodecahedron, {kDisplayStyleLine}, "Wireframe"),
        Kept("PolyhedronWireframeInAnaglyph", kCmdCategoryPolyhedra, AnOctahedron,
             {{kCmdViewWireframeDisplay, kCmdViewAnaglyphStereoVision}}, ADodecahedron,
             {kAnaglyphLine, kDisplayStyleLine, kAnaglyphIntoRoomLine + 1}, "Anaglyph"),
        Kept("EquationOfThreeVariablesInAnaglyph", kCmdODE3D_1stOrder, kCmdODE3D_1stOrderFirst,
             {{kCmdViewAnaglyphStereoVision}}, kCmdODE3D_1stOrderFirst + 1,
             {kAnaglyphLine, kAnaglyphIntoRoomLine, kFirstLightLine, kAmbientLightLine},
             "Anaglyph"),
        // The direction fields shown on an equation of three variables stay
        // for the next one, which has none of its own.
        Kept("EquationOfThreeVariablesDirectionFieldsInAnaglyph", kCmdODE3D_1stOrder, Lorenz,
             {{kCmdViewAnaglyphStereoVision, kCmdActionShowHideDirectionFields}}, Rossler,
             {kAnaglyphLine, kDirectionFieldsLines[0], kDirectionFieldsLines[1]}, "Direction Fields"),
        // Black & White on an equation draws on white: the white is the
        // user's too.
        Kept("EquationOfThreeVariablesInBlackAndWhite", kCmdODE3D_1stOrder, Linear3D, {{kCmdViewBlackAndWhite}},
             Lorenz, {kColourViewLine, kBackgroundLine}, "Background"),
        // The waves' displays and the solution or its derivative are the
        // user's.
        Kept("KdVGaussianAfterTheTwo1SolitonsFourierTransformOnly", kCmdCategoryWaves,
             KdVTwo1SolitonsInitialCondition, {{kCmdActionDisplayFourierTransformOnly}}, KdVGaussianInitialCondition,
             {}, "Display"),
        // Also through Category > Waves, which keeps the waves' displays.
        KeptAcross("KdVGaussianThroughTheWavesCategoryItemFourierTransformOnly",
                   {kCmdCategoryWaves, KdVTwo1SolitonsInitialCondition}, {{kCmdActionDisplayFourierTransformOnly}},
                   {kCmdCategoryWaves, KdVGaussianInitialCondition}, {}, "Display"),
        Kept("SineGordonBreatherAfterTheDoubleBreathersSolution", kCmdCategoryWaves, SineGordonDoubleBreather,
             {{kCmdActionShowSolution}}, SineGordonBreather, {}, "Show Solution"),
        // The normal-mode display the user chose is the user's lattice
        // model's (the other models show or hide their own).
        Kept("UserLatticeModelWithoutTheNormalModeDisplay", kCmdODELatticeModels, FermiPastaUlamLatticeType,
             {{kCmdActionShowHideNormalModeDisplay}}, UserLatticeType, {kNormalModeDisplayLine},
             "Normal Mode Display"),
        // The conformal maps' grid lines as the user coloured them.
        Kept("ConformalMapWithoutColourCodedGridlines", kCmdCategoryConformalMaps, SquaringMap,
             {{kCmdActionColorCodeGridlines}}, ExponentialMap, {}, "Color Code Gridlines"),
        // The switch to an ODE category keeps the user's colour view (and
        // gives its own black background, where Black & White chosen on the
        // equation draws on white).
        [] {
          KeptChoice k = KeptAcross("BlackAndWhiteThroughTheODECategoryItem", {kCmdCategorySpaceCurves, TorusKnot},
                                    {{kCmdViewBlackAndWhite}}, {kCmdODE3D_1stOrder, Lorenz}, {kColourViewLine},
                                    "Black & White");
          k.samePicture = false;
          return k;
        }(),
        // The light items set the background: the next object keeps it, the
        // lights go (the standard defaults give them anew).
        [] {
          KeptChoice k = Kept("BackgroundOfDistinctlyColoredSides", kCmdCategorySurfaces, Torus,
                              {{kCmdLightSourceDistinctlyColoredSidesDefault}}, WhitneyUmbrella, {kBackgroundLine},
                              "Background");
          k.samePicture = false;
          return k;
        }(),
        // The sides told apart by colour are shown on black: the black is the
        // user's, the sides' colours are the surface's own.
        [] {
          KeptChoice k = Kept("BackgroundOfTheViewsDistinguishedSides", kCmdCategorySurfaces, Hyperboloid1,
                              {{kCmdViewDistinguishSidesByColor}}, MonkeySaddle, {kBackgroundLine}, "Background");
          k.samePicture = false;
          return k;
        }(),
        [] {
          KeptChoice k = Kept("BackgroundOfTheColorationsDistinguishedSides", kCmdCategorySurfaces, Hyperboloid1,
                              {{kCmdSurfaceColorationDistinguishSidesByColor}}, MonkeySaddle, {kBackgroundLine},
                              "Background");
          k.samePicture = false;
          return k;
        }(),
        [] {
          KeptChoice k = Kept("BackgroundOfDefaultGrayAfterBlack", kCmdCategorySurfaces, Torus,
                              {{kCmdViewBlackBackground, kCmdLightSourceDefaultGray}}, WhitneyUmbrella,
                              {kBackgroundLine}, "Background");
          k.samePicture = false;
          return k;
        }()};
  return rows;
}

std::string RowName(const ::testing::TestParamInfo<KeptChoice>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(InTheirMenu, KeptChoices, ::testing::ValuesIn(UsersChoiceRows()), RowName);

// ---- A user's object that keeps the present state ---------------------------------

// A user's plane curve chosen while a user's plane curve is shown, and "User
// Defined (Implicit)..." chosen after an implicit surface, are no fresh
// object: they set their own values over all the object before showed. The
// user's choice made on the object before (which the object chosen after
// start-up shows otherwise) is what the next object shows, in the file's
// lines and the menu items of the row.
class UsersObjectAfterAnother : public KeptChoices {
 protected:
  // The item chosen and its object made by its dialog's Create.
  static std::string Made(std::int32_t item) {
    if (std::string why = ChooseStopped(item); !why.empty()) return why;
    xButton* create = nullptr;
    if (AnInputWindowShows)
      create = item == UserDefined_Implicit ? static_cast<xButton*>(TheUserSurfaceCreateButton)
                                            : static_cast<xButton*>(TheUserCurveCreateButton);
    if (create != nullptr) {
      gui::QueueEscape();
      gui::Click(create);
      gui::DropQueuedInput();
    }
    return "";
  }
};

TEST_P(UsersObjectAfterAnother, KeepsWhatTheObjectBeforeShowed) {
  const KeptChoice& k = GetParam();
  const auto items = [&k](const std::vector<std::string>& bar) {
    std::vector<std::string> found;
    for (const std::string& l : bar)
      if (k.item != nullptr && l.find(k.item) != std::string::npos) found.push_back(l);
    return found;
  };
  StartAfresh();
  ASSERT_EQ(ChooseStopped(k.next.categoryItem), "");
  ASSERT_EQ(Made(k.next.item), "");
  const Seen fresh = Look();
  StartAfresh();
  ASSERT_EQ(ChooseStopped(k.first.categoryItem), "");
  ASSERT_EQ(Made(k.first.item), "");
  if (AnInputWindowShows) gui::CancelOpenDialogs();
  ASSERT_EQ(Choose(k.choice), "");
  const Seen before = Look();
  ASSERT_EQ(Made(k.next.item), "");
  const Seen after = Look();
  const std::string what = Name(k.next) + " after " + Name(k.first) + " and the choice";
  const std::vector<std::string> f = LinesOf(fresh.file), b = LinesOf(before.file), a = LinesOf(after.file);
  for (int line : k.lines) {
    ASSERT_LE(static_cast<std::size_t>(line), std::min({f.size(), a.size(), b.size()})) << what;
    // The row shows a value the object chosen after start-up does not.
    ASSERT_NE(f[line - 1], b[line - 1]) << what << ": file line " << line << " after start-up";
    EXPECT_EQ(a[line - 1], b[line - 1]) << what << ": file line " << line;
  }
  if (k.item != nullptr) {
    ASSERT_FALSE(items(before.bar).empty()) << what << ": no item '" << k.item << "'";
    ASSERT_NE(items(fresh.bar), items(before.bar)) << what << ": the items after start-up";
    EXPECT_EQ(items(after.bar), items(before.bar)) << what;
  }
}

KeptChoice UsersObjectRow(const char* name, std::int32_t categoryItem, std::int32_t first, UsersChoice choice,
                          std::int32_t next, std::vector<int> lines, const char* item = nullptr) {
  return Kept(name, categoryItem, first, std::move(choice), next, std::move(lines), item);
}

INSTANTIATE_TEST_SUITE_P(
    KeepingThePresentState, UsersObjectAfterAnother,
    ::testing::Values(
        UsersObjectRow("UsersImplicitSurfaceAfterJoinTwoTorisAxes", kCmdCategorySurfaces, JoinTwoTori_Implicit,
                       {{kCmdViewShowAxes}}, UserDefined_Implicit, {kAxesLine}, "Axes"),
        UsersObjectRow("UsersImplicitCurveAfterTheUsersGraphsTicks", kCmdCategoryPlaneCurves, GraphUserPlaneCurveType,
                       {{kCmdViewShowTicksOnAxes}}, UserImplicitPlaneCurve, {}, "Ticks On Axes"),
        UsersObjectRow("UsersCurvatureCurveAfterTheUsersImplicitCurvesDotSize", kCmdCategoryPlaneCurves,
                       UserImplicitPlaneCurve, {.dotSize = "2"}, UserCurvaturePlaneCurve, {kDotSizeLine})),
    RowName);

// The standard defaults come first at an object choice, once, for the
// user's objects as for the others: the user's value typed on the object
// before (the plane curves' morphing strip, which the standard defaults set
// to 12; the space curves' dot size) is the next object's, and the choice
// gives the standard defaults exactly once.
class UsersValuesOverTheStandardDefaults : public KeptChoices {};

TEST_P(UsersValuesOverTheStandardDefaults, TheChoiceGivesThemOnceAndTheUsersValueAfterThem) {
  const KeptChoice& k = GetParam();
  StartAfresh();
  ASSERT_EQ(ChooseObject(k.first), "");
  ASSERT_EQ(Choose(k.choice), "");
  const long before = StandardDefaultsRuns();
  ASSERT_EQ(ChooseStopped(k.next.item), "");
  const std::string what = Name(k.next) + " after " + Name(k.first) + " and the choice";
  EXPECT_EQ(StandardDefaultsRuns() - before, 1) << what << ": the standard defaults' runs";
  if (k.choice.morphingFrames != 0) {
    EXPECT_EQ(MorphingStripLength, k.choice.morphingFrames) << what;
  }
  if (k.choice.dotSize != nullptr) {
    EXPECT_EQ(DotSize, std::stoi(k.choice.dotSize)) << what;
  }
  if (AnInputWindowShows) gui::CancelOpenDialogs();
}

INSTANTIATE_TEST_SUITE_P(
    InTheirMenu, UsersValuesOverTheStandardDefaults,
    ::testing::Values(
        Kept("CircleAfterTheMorphingStripTyped", kCmdCategoryPlaneCurves, Ellipse, {{}, 0, 30}, Circle, {}),
        Kept("UsersCartesianPlaneCurveAfterTheMorphingStripTyped", kCmdCategoryPlaneCurves, Ellipse, {{}, 0, 30},
             CartesianUserPlaneCurveType, {}),
        Kept("UsersPolarPlaneCurveAfterTheMorphingStripTyped", kCmdCategoryPlaneCurves, Ellipse, {{}, 0, 30},
             PolarUserPlaneCurveType, {}),
        Kept("GrannyKnotAfterTheDotSizeTyped", kCmdCategorySpaceCurves, TrefoilKnot, {{}, 0, 0, nullptr, "4"},
             GrannyKnot, {}),
        Kept("UsersPolarSpaceCurveAfterTheDotSizeTyped", kCmdCategorySpaceCurves, TrefoilKnot,
             {{}, 0, 0, nullptr, "4"}, PolarUserSpaceCurveType, {}),
        Kept("UsersCylindricalSpaceCurveAfterTheDotSizeTyped", kCmdCategorySpaceCurves, TrefoilKnot,
             {{}, 0, 0, nullptr, "4"}, CylinderUserSpaceCurveType, {})),
    RowName);

// An object chosen after opening the file of the first object saved after
// the choice is the object chosen after the first object and the choice: an
// open makes the opened state's choices the user's. A file does not tell the
// user's anaglyph from one an object chose for itself, nor a pen held as a
// key from an object's own pen (the tetrahedron's is 2), and it holds no line
// for the ODE controls window nor for the waves' Fourier displays: those rows
// are left out, and so is the normal-mode display, which the lattice model
// saved sets for itself.

class KeptChoicesThroughAFile : public KeptChoices {};

TEST_P(KeptChoicesThroughAFile, TheOpenedChoiceIsKeptAtTheNextObjectOfTheMenu) {
  const KeptChoice& k = GetParam();
  Seen after;
  std::string controlsAfter;
  ASSERT_EQ(NextAfterTheChoiceOnTheFirst(k, after, controlsAfter), "");

  StartAfresh();
  ASSERT_EQ(ChooseHolding(k.first, k.choice, false), "");
  ASSERT_EQ(Choose(k.choice), "");
  const Seen saved = Look();
  if (!k.sameSession) StartAfresh();
  OpenTheSavedFile();
  Messages().clear();
  ASSERT_EQ(ChooseNext(k), "");
  gui::PumpEvents();
  const std::string controlsOpened = ControlsWindow();
  const Seen opened = Look();

  const std::string d = Differences(k.next, after, opened);
  EXPECT_TRUE(d.empty()) << Name(k.next) << " after the file of " << Name(k.first)
                         << " and the choice, against it after them:" << d;
  EXPECT_EQ(controlsOpened, controlsAfter) << Name(k.next) << ": the ODE controls window";
  // What the choice sets is what the saved file of the first object holds
  // of it.
  const std::vector<std::string> a = LinesOf(saved.file), b = LinesOf(opened.file);
  for (int line : k.lines) {
    ASSERT_LE(static_cast<std::size_t>(line), std::min(a.size(), b.size())) << Name(k.next);
    EXPECT_EQ(b[line - 1], a[line - 1]) << Name(k.next) << " after the file of " << Name(k.first)
                                        << " and the choice: file line " << line << " unlike the saved file's";
  }
}

std::vector<KeptChoice> RowsThroughAFile() {
  std::vector<KeptChoice> rows;
  for (const KeptChoice& k : UsersChoiceRows())
    if (const std::string name = k.name; name.find("Anaglyph") == std::string::npos &&
                                           name != "StickyPenOfAPolyhedron" && name != "HiddenODEControls" &&
                                           name.find("FourierTransformOnly") == std::string::npos &&
                                           name.find("NormalModeDisplay") == std::string::npos)
      rows.push_back(k);
  // The Fourier display the user chose stays the user's through the open of
  // a wave's file in the same session (the file holds no line of it: the
  // opened wave shows its wave form).
  KeptChoice fourier = Kept("KdVTwo1SolitonsAfterTheGaussiansFileFourierTransformOnly", kCmdCategoryWaves,
                            KdVGaussianInitialCondition, {{kCmdActionDisplayFourierTransformOnly}},
                            KdVTwo1SolitonsInitialCondition, {}, "Display");
  fourier.sameSession = true;
  rows.push_back(fourier);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(InTheirMenu, KeptChoicesThroughAFile, ::testing::ValuesIn(RowsThroughAFile()), RowName);

}  // namespace

// ---- The table of the user's choices and the README --------------------------------

namespace {

std::string JoinedWords(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The list entries of the README's "What an object keeps from the one
// before", each with its lines joined.
std::vector<std::string> KeptEntries() {
  std::ifstream in(std::string(kSourceTree) + "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const std::size_t from = all.find("## What an object keeps from the one before");
  if (from == std::string::npos) return {};
  const std::size_t to = all.find("\n## ", from + 1);
  const std::string section = all.substr(from, to == std::string::npos ? std::string::npos : to - from);
  std::vector<std::string> entries;
  for (std::size_t at = section.find("\n- "); at != std::string::npos;) {
    // An entry ends at the next entry or at the blank line after the list.
    std::size_t next = section.find("\n- ", at + 1);
    const std::size_t blank = section.find("\n\n", at + 1);
    const std::size_t end = std::min(next, blank);
    entries.push_back(JoinedWords(section.substr(at + 3, end == std::string::npos ? std::string::npos : end - at - 3)));
    at = next < blank ? next : std::string::npos;
  }
  return entries;
}

// Each row of the table of the user's choices is one entry of the README's
// list, in the table's order, and each entry is a row.
TEST(UsersChoicesTable, EachRowIsOneEntryOfTheReadmesList) {
  const std::vector<std::string> entries = KeptEntries();
  ASSERT_FALSE(entries.empty()) << "README.md has no list under \"What an object keeps from the one before\"";
  std::vector<std::string> rows;
  for (const UsersChoiceRow& row : UsersChoicesTable()) rows.push_back(JoinedWords(row.readme));
  EXPECT_EQ(entries, rows);
}

// How the README's paragraph on an open names each value the record holds.
const char* OpenedName(UsersValue which) {
  switch (which) {
    case UsersValue::None: return "";
    case UsersValue::Background: return "the background";
    case UsersValue::ColorView: return "the colour view";
    case UsersValue::Axes: return "the axes";
    case UsersValue::Pen: return "a held key's pen";
    case UsersValue::MorphingStrip: return "the plane curves' morphing strip";
    case UsersValue::ImplicitRenderStyle: return "the rendering";
    case UsersValue::ODEControls: return "the ODE controls";
    case UsersValue::OrbitProjections: return "the projections";
    case UsersValue::Anaglyph: return "the anaglyph";
    case UsersValue::PolyhedronDisplayStyle: return "the display style";
    case UsersValue::ColorCodeGridLines: return "the colour-coded grid lines";
    case UsersValue::WaveDisplays: return "the waves' Fourier displays";
    case UsersValue::SolutionDerivative: return "the solution or its derivative";
    case UsersValue::DotSize: return "the dot size of the space curves and the implicit surfaces";
    case UsersValue::StepSize: return "the plane curves' step size";
    case UsersValue::NormalModeDisplay: return "the normal-mode display of the user's lattice model";
    case UsersValue::DirectionFields: return "the direction fields";
  }
  return "";
}

// The values the README's paragraph on an open says an open makes the
// user's: the list in brackets after "the user's (", split at its commas
// and its last "and".
std::vector<std::string> ValuesAnOpenRecordsInTheReadme() {
  std::ifstream in(std::string(kSourceTree) + "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = JoinedWords(text.str());
  const std::string from = "and makes the values the file holds of them the user's (";
  const std::size_t at = all.find(from);
  if (at == std::string::npos) return {};
  const std::size_t end = all.find("): an object chosen after the open", at);
  if (end == std::string::npos) return {};
  std::string list = all.substr(at + from.size(), end - at - from.size());
  if (const std::size_t last = list.rfind(" and "); last != std::string::npos) list.replace(last, 5, ", ");
  std::vector<std::string> names;
  for (std::size_t p = 0;;) {
    const std::size_t comma = list.find(", ", p);
    names.push_back(list.substr(p, comma == std::string::npos ? std::string::npos : comma - p));
    if (comma == std::string::npos) break;
    p = comma + 2;
  }
  return names;
}

// The README's paragraph on an open names, in the table's order, each value
// of the record whose row says the file tells it, and no other.
TEST(UsersChoicesTable, TheReadmesOpenNamesTheValuesTheFileTells) {
  std::vector<std::string> told;
  for (const UsersChoiceRow& row : UsersChoicesTable())
    if (row.value != UsersValue::None && row.fileTellsIt) told.push_back(OpenedName(row.value));
  EXPECT_EQ(ValuesAnOpenRecordsInTheReadme(), told);
}

}  // namespace

// ---- The table decides what the object choice and the Category item do ------------

namespace {

// Two values of the record for each value a row names, set straight into the
// record (variant 0 or 1), and the record's and the program's values as text
// to compare. An empty text: a value this test cannot set (a new row's value
// needs its two variants here).
std::string SetTheRecord(UsersValue which, int k) {
  UsersChoicesRecord& r = UsersChoices;
  UsersKeptValuesRecord& kept = UsersKeptValues;
  const bool first = k == 0;
  switch (which) {
    case UsersValue::None: return "";
    case UsersValue::Background: r.Background = first ? 1 : 0; break;
    case UsersValue::ColorView: r.ColorView = !first; break;
    case UsersValue::Axes: r.AxesVisible = first; break;
    case UsersValue::Pen:
      r.DotSize = first ? 3 : 5;
      r.DotSizeSticky = true;
      break;
    case UsersValue::MorphingStrip: r.PlaneCurveMorphingStripLength = first ? 24 : 30; break;
    case UsersValue::ImplicitRenderStyle: r.ImplicitSurfaceRenderStyle = first ? 2 : 1; break;
    case UsersValue::ODEControls: r.ODEControlsShown = first; break;
    case UsersValue::OrbitProjections: r.OrbitProjections = first; break;
    case UsersValue::Anaglyph:
      r.Anaglyph = first;
      r.AnaglyphIntoRoom = false;
      break;
    case UsersValue::PolyhedronDisplayStyle: r.PolyhedronDisplayStyle = first ? 2 : 1; break;
    case UsersValue::ColorCodeGridLines: kept.ColorCodeGridLines = first; break;
    case UsersValue::WaveDisplays:
      kept.WaveformDisplay = !first;
      kept.FourierAmplitudes = first;
      kept.FourierAmplitudesAndPhases = false;
      break;
    case UsersValue::SolutionDerivative: kept.SolutionDerivative = !first; break;
    case UsersValue::DotSize:
      kept.DotSize = first ? 4 : 6;
      r.DotSizeSticky = false;
      break;
    case UsersValue::StepSize: kept.StepSize = first ? 0.0123 : 0.0456; break;
    case UsersValue::NormalModeDisplay: kept.NormalModeDisplay = !first; break;
    case UsersValue::DirectionFields: kept.DirectionFields = first; break;
  }
  return "set";
}

std::string Text(bool b) { return b ? "on" : "off"; }
std::string Text(double d) { return std::to_string(d); }
std::string Text(std::int32_t i) { return std::to_string(i); }

// The record's value of `which`, and the program's, in the same words.
std::string TheRecords(UsersValue which) {
  const UsersChoicesRecord& r = UsersChoices;
  const UsersKeptValuesRecord& kept = UsersKeptValues;
  switch (which) {
    case UsersValue::None: return "";
    case UsersValue::Background: return Text(std::int32_t{r.Background});
    case UsersValue::ColorView: return Text(r.ColorView);
    case UsersValue::Axes: return Text(r.AxesVisible);
    case UsersValue::Pen: return Text(r.DotSize) + (r.DotSizeSticky ? " sticky" : " loose");
    case UsersValue::MorphingStrip: return Text(r.PlaneCurveMorphingStripLength);
    case UsersValue::ImplicitRenderStyle: return Text(std::int32_t{r.ImplicitSurfaceRenderStyle});
    case UsersValue::ODEControls: return Text(r.ODEControlsShown);
    case UsersValue::OrbitProjections: return Text(r.OrbitProjections);
    case UsersValue::Anaglyph: return Text(r.Anaglyph);
    case UsersValue::PolyhedronDisplayStyle: return Text(std::int32_t{r.PolyhedronDisplayStyle});
    case UsersValue::ColorCodeGridLines: return Text(kept.ColorCodeGridLines);
    case UsersValue::WaveDisplays:
      return Text(kept.WaveformDisplay) + Text(kept.FourierAmplitudes) + Text(kept.FourierAmplitudesAndPhases);
    case UsersValue::SolutionDerivative: return Text(kept.SolutionDerivative);
    case UsersValue::DotSize: return Text(kept.DotSize);
    case UsersValue::StepSize: return Text(kept.StepSize);
    case UsersValue::NormalModeDisplay: return Text(kept.NormalModeDisplay);
    case UsersValue::DirectionFields: return Text(kept.DirectionFields);
  }
  return "";
}

std::string TheProgramsValue(UsersValue which) {
  switch (which) {
    case UsersValue::None: return "";
    case UsersValue::Background: return Text(std::int32_t{TheBackground});
    case UsersValue::ColorView: return Text(WantsColorView);
    case UsersValue::Axes: return Text(VisibleAxes);
    case UsersValue::Pen: return Text(DotSize) + (MakeDotSizeSticky ? " sticky" : " loose");
    case UsersValue::MorphingStrip: return Text(std::int32_t{MorphingStripLength});
    case UsersValue::ImplicitRenderStyle: return Text(std::int32_t{ImplicitSurfaceRenderStyle});
    case UsersValue::ODEControls: return Text(WantsCurrentValues);
    case UsersValue::OrbitProjections: return Text(WantsOrbitProjections);
    case UsersValue::Anaglyph: return Text(WantsAnaglyphStereo);
    case UsersValue::PolyhedronDisplayStyle: return Text(std::int32_t{DisplayStyle});
    case UsersValue::ColorCodeGridLines: return Text(ColorCodeGridLines);
    case UsersValue::WaveDisplays:
      return Text(WantsWaveformDisplay) + Text(WantsFourierAmplitudes) + Text(WantsFourierAmplitudesAndPhases);
    case UsersValue::SolutionDerivative: return Text(ShowSolutionDerivative);
    case UsersValue::DotSize: return Text(DotSize);
    case UsersValue::StepSize: return Text(StepSize);
    case UsersValue::NormalModeDisplay: return Text(WantsNormalModeEnergyDisplay);
    case UsersValue::DirectionFields: return Text(WantsDirectionFields);
  }
  return "";
}

// The rows whose value the record holds, by their place in the table.
std::vector<std::size_t> RowsTheRecordHolds() {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < UsersChoicesTable().size(); ++i)
    if (UsersChoicesTable()[i].value != UsersValue::None) rows.push_back(i);
  return rows;
}

std::string RowTestName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name;
  for (const char* c = UsersChoicesTable()[info.param].name; *c != '\0'; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

bool Names(const std::vector<std::int16_t>& categories, std::int16_t category) {
  return std::find(categories.begin(), categories.end(), category) != categories.end();
}

class UsersChoicesTableRows : public ObjectAfterObject, public ::testing::WithParamInterface<std::size_t> {
 protected:
  const UsersChoiceRow& Row() const { return UsersChoicesTable()[GetParam()]; }
};

// An object chosen in each category is given the record's value where the
// row says an object choice keeps it (objectChoice Kept) in that category
// (givenIn): the program's value right after the choice's start (before the
// object's own defaults) is the record's, for two values of the record.
// Elsewhere the choice leaves the category's or the object's value: it is
// the same whatever the record holds. The choice is the one the object
// menus' items start with (StartObjectChoice), on each category's first
// object.
TEST_P(UsersChoicesTableRows, AnObjectChoiceGivesTheRecordsValueWhereTheRowSays) {
  const UsersChoiceRow& row = Row();
  StartAfresh();
  for (const Category& c : Categories()) {
    const std::vector<std::int32_t> items = objectmenus::ItemsOfMenu(c.menu);
    ASSERT_FALSE(items.empty()) << c.name;
    const std::int16_t category = CategoryOfItem(c.item);
    ASSERT_NE(category, 0) << c.name;
    const bool given = row.objectChoice == ChoiceFate::Kept && Names(row.givenIn, category);
    std::string program[2], record[2];
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(SetTheRecord(row.value, k), "set") << row.name << ": no two values of it in this test";
      record[k] = TheRecords(row.value);
      StartObjectChoice(c.item, items.front(), true);
      program[k] = TheProgramsValue(row.value);
    }
    ASSERT_NE(record[0], record[1]) << row.name;
    if (given) {
      EXPECT_EQ(program[0], record[0]) << row.name << " in " << c.name << ": the record's value not given";
      EXPECT_EQ(program[1], record[1]) << row.name << " in " << c.name << ": the record's value not given";
    } else {
      EXPECT_EQ(program[0], program[1]) << row.name << " in " << c.name
                                        << ": the program follows the record the row leaves";
    }
  }
}

// A Category item (chosen in the menu bar) sets anew the rows it sets anew
// (categoryItem SetAnew for the item): the record's value after it is the
// same whatever the record and the program held (the record's value is
// shown before the item, as the object before it showed the user's choice),
// and is the program's. The rows it keeps stay in the record as they were,
// and the item gives those that every object choice gives (the program's
// value is the record's). The item is taken first from the conformal maps,
// whose switch's standard defaults leave what the object before showed (its
// axes), then again from its own category, so that a value the item leaves
// as it came differs between the two.
TEST_P(UsersChoicesTableRows, ACategoryItemSetsAnewOrKeepsWhatTheRowSays) {
  const UsersChoiceRow& row = Row();
  StartAfresh();
  for (const Category& c : Categories()) {
    const bool setAnew = CategoryItemSetsAnew(row, c.item);
    const bool givenEverywhere =
        row.objectChoice == ChoiceFate::Kept && std::all_of(Categories().begin(), Categories().end(),
                                                            [&row](const Category& other) {
                                                              return Names(row.givenIn, CategoryOfItem(other.item));
                                                            });
    std::string before[2], after[2], program[2];
    ASSERT_EQ(ChooseStopped(kCmdCategoryConformalMaps), "");
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(SetTheRecord(row.value, k), "set") << row.name << ": no two values of it in this test";
      before[k] = TheRecords(row.value);
      if (row.access.give != nullptr) row.access.give();
      ASSERT_EQ(ChooseStopped(c.item), "") << c.name;
      after[k] = TheRecords(row.value);
      program[k] = TheProgramsValue(row.value);
    }
    const std::string what = std::string(row.name) + " at " + c.name + "'s item";
    if (setAnew) {
      EXPECT_EQ(after[0], after[1]) << what << ": the record's value not set anew";
      // The anaglyph the switch leaves on is the surfaces' memory, not the
      // record's.
      if (row.value != UsersValue::Anaglyph) {
        EXPECT_EQ(program[0], after[0]) << what;
        EXPECT_EQ(program[1], after[1]) << what;
      }
    } else {
      EXPECT_EQ(after[0], before[0]) << what << ": the record's value not kept";
      EXPECT_EQ(after[1], before[1]) << what << ": the record's value not kept";
      if (givenEverywhere) {
        EXPECT_EQ(program[0], before[0]) << what << ": the record's value not given";
        EXPECT_EQ(program[1], before[1]) << what << ": the record's value not given";
      }
    }
  }
}

// An open (here in the category its Category item left, with no object
// shown) records the row's value from the file's Category item where the
// row says that item sets it anew, and from the opened state where the
// file tells it (fileTellsIt) and the object shown does not set its own:
// either way the record after it is the same whatever it held. Elsewhere
// the user's value stays in the record.
TEST_P(UsersChoicesTableRows, AnOpenRecordsWhatTheRowSays) {
  const UsersChoiceRow& row = Row();
  StartAfresh();
  for (const Category& c : Categories()) {
    ASSERT_EQ(ChooseStopped(c.item), "") << c.name;
    const bool recorded =
        CategoryItemSetsAnew(row, c.item) || (row.fileTellsIt && !TheObjectShownSetsItsOwn(row.value));
    std::string before[2], after[2];
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(SetTheRecord(row.value, k), "set") << row.name << ": no two values of it in this test";
      before[k] = TheRecords(row.value);
      RecordTheOpenedStateAsTheUsers();
      after[k] = TheRecords(row.value);
    }
    const std::string what = std::string(row.name) + " at an open in " + c.name;
    if (recorded) {
      EXPECT_EQ(after[0], after[1]) << what << ": the record's value not recorded anew";
    } else {
      EXPECT_EQ(after[0], before[0]) << what << ": the record's value not kept";
      EXPECT_EQ(after[1], before[1]) << what << ": the record's value not kept";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachRow, UsersChoicesTableRows, ::testing::ValuesIn(RowsTheRecordHolds()), RowTestName);

}  // namespace

// ---- The fixture's start-up state ---------------------------------------------------

namespace {

// What the user sets that no object choice gives anew (the light set saved as
// the user's, the coloration formulas, the randomized time steps) is a new
// session's again after the fixture's return to the start-up state, so that
// a later test in the same process does not inherit it.
TEST_F(ObjectAfterObject, StartAfreshForgetsTheUsersLightSetFormulasAndTimeSteps) {
  const Object torus{kCmdCategorySurfaces, Torus}, lorenz{kCmdODE3D_1stOrder, Lorenz};
  const std::vector<int> lines{297, 298, 305, 306, 307, 308, 309, 310, 312, 313, 314, 315, 316,
                               317, 318, 319, 320, 373, 432, 433, 434};
  StartAfresh();
  ASSERT_EQ(ChooseObject(lorenz), "");
  const std::vector<std::string> fresh = LinesOf(Look().file);
  ASSERT_EQ(ChooseObject(torus), "");
  ASSERT_EQ(ChooseStopped(kCmdLightSourceDistinctlyColoredSidesDefault), "");
  ASSERT_EQ(ChooseStopped(kCmdLightSourceSaveCurrentOptionsAsUserOptions), "");
  // The formulas as the user coloration dialog's OK leaves them.
  HueString = "u/10";
  SaturationString = "0.25";
  BrightnessString = "v/10";
  ASSERT_EQ(ChooseObject(lorenz), "");
  ASSERT_EQ(ChooseStopped(kCmdActionUseRandomizedTimeSteps), "");
  const std::vector<std::string> set = LinesOf(Look().file);
  StartAfresh();
  ASSERT_EQ(ChooseObject(lorenz), "");
  const std::vector<std::string> again = LinesOf(Look().file);
  ASSERT_EQ(fresh.size(), again.size());
  ASSERT_EQ(fresh.size(), set.size());
  for (int line : {305, 373, 432}) EXPECT_NE(set[line - 1], fresh[line - 1]) << "line " << line << " not set";
  for (int line : lines) EXPECT_EQ(again[line - 1], fresh[line - 1]) << "file line " << line;
}

}  // namespace
