// What an object choice carries from an item made on the object before,
// against bare object choices and Category items (shell/BareObjectChoice.h):
// the object's own defaults with their standard defaults, and the category
// switch's own steps, with nothing given from the user's record and nothing
// recorded.
//
// For the first object A of each category's object menu, every enabled leaf
// item of its View and Settings menus, the Action items the table of the
// user's choices names (math/UsersChoicesTable.h), each of them showing a
// dialog confirmed with each of its buttons (OK, Create) as shown and with
// each of its numeric fields changed in turn, and a digit key held while A
// draws are each one step. Every other object of the menu, read from the
// program's own menu, is A too in the whole sweep, with the key held and two
// steps of its own bar (its index in the menu choosing them). After the step
// three routes lead to an object B: the next object of A's menu chosen
// straight from it, the Category item of the next category of the bar
// followed by that category's first object, and A's settings file opened
// after start-up followed by the next object.
// Each route runs four times from start-up: bare and as the program makes it
// (the program's), with and without the step (the two without it, which no
// step changes, once for all the steps on the same A in a child while A
// shows the same settings and bar as the runs with the step show it before
// the step). What B shows is compared: the
// lines of the settings file "Save Settings..." writes, the walked bar's
// lines (each item with its marks) and the pane's pixels. Where the bare B
// after the step differs from the bare B without it (the step is carried),
// the program's B after the step must equal the bare B after it; everywhere
// else it must equal the program's B without the step. Beside it the table's
// word for the step is checked: where the bare choice carries a step, the
// table must keep its value at that choice.
//
// What a comparison must reach is counted apart from the looks it compares:
// each of the lines the settings writer gives B after the step, each menu
// and item of the bar; and each View and Settings item A's bar offers (those
// of the fixed steps in the fixed part) must be a step of the list, the key
// held too.
//
// The places where the program keeps or forgets otherwise, on purpose, are
// the entries of kDepartures, each with its reason and exactly the
// differences it excuses; a difference no entry of its case names, an entry
// naming a difference its case does not show and an entry that no case of a
// shard comparing its step meets are each an error, so that the list holds
// only what the program does and hides nothing beside it.
//
// Each category runs in processes of its own, started afresh: a child of the
// test binary lists the steps from the bar and others run them, so that
// neither a crash nor what another test left decides an outcome. A fixed
// few steps of the first objects of two categories run in every test run;
// ORLANVIS_SWEEP=full in the environment runs every step of every category's
// first object and takes every object of every object menu as A.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gdk/gdkkeysyms.h>

#include "dialogs/DialogButtons.h"
#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/UsersChoicesTable.h"
#include "shell/BareObjectChoice.h"
#include "shell/InputWindows.h"
#include "support/SweepMode.h"
#include "support/ChildProcesses.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/ObjectChoiceFixture.h"
#include "support/ObjectChoiceRoutes.h"
#include "support/ObjectMenuCategories.h"
#include "support/TestIsolation.h"
#include "support/TextLines.h"

namespace fs = std::filesystem;

namespace {

using Category = gui::MenuCategory;
using gui::ChangedNumber;
using gui::ItemOfLine;
using gui::kKeyHeldStep;
using gui::ObjectsOf;

// ---- The steps ----------------------------------------------------------------------

// A step: an item (its id and its path in the bar) or the held key; for an
// item showing a dialog, the numeric field changed (-1: none) and the button
// that confirms it ("" where no dialog shows).
struct Step {
  std::int32_t id = 0;
  std::string path;
  int field = -1;
  std::string button;
  std::int32_t a = 0, b = 0;  // A, on which the step is taken, and B, the next object of A's menu
};

std::string NameOf(const Step& s) {
  std::string n = s.path;
  if (!s.button.empty()) {
    n += " [" + s.button;
    if (s.field >= 0) n += ", field " + std::to_string(s.field + 1) + " changed";
    n += "]";
  }
  return n;
}

// The Action items the table of the user's choices names: the preferences
// a user sets in the Action menu, kept or set anew as the table says. An
// object's other Action items are its own.
bool TheTableNamesIt(const std::string& path) {
  for (const UsersChoiceRow& row : UsersChoicesTable())
    if (std::find(row.items.begin(), row.items.end(), path) != row.items.end()) return true;
  return false;
}

bool IsSwept(const gui::BarEntry& e) {
  if (e.opensMenu || !e.reachable) return false;
  if (e.path.rfind("View > ", 0) == 0 || e.path.rfind("Settings > ", 0) == 0) return true;
  return e.path.rfind("Action > ", 0) == 0 && TheTableNamesIt(e.path);
}

// ---- The routes ---------------------------------------------------------------------

// The next object of A's menu chosen straight from A; the next category's
// Category item and its first object; the settings file of A saved, opened
// afresh and the next object chosen after it.
enum class Route { NextObject, CategoryItem, File };

const char* NameOf(Route r) {
  switch (r) {
    case Route::NextObject: return "the next object";
    case Route::CategoryItem: return "the next category's item";
    case Route::File: return "the file";
  }
  return "";
}

Route RouteOfLine(const std::string& line) {
  for (Route r : {Route::NextObject, Route::CategoryItem, Route::File})
    if (line.rfind(NameOf(r), 0) == 0) return r;
  return Route::NextObject;
}

// ---- Departures: where the program keeps or forgets otherwise, on purpose -----------

// A case (category, step, route, object A) whose differences are exactly
// `lines` is the program's choice, for `reason`. Each line names one
// difference as the comparison names it (DifferenceOf): "file line N (how)",
// "menu 'LINE' (how)", "pane (how)", "file length", "pane sizes" or "the
// table does not keep it", with how "carried by the bare choice" or "as
// without the step". A difference no entry of its case names fails, and so
// does an entry naming a line its case does not show: an entry excuses
// only what it names. Object 0: every object of the menu taken as A (the
// reasons hold for the category) but those excepted; else that object only.
struct Departure {
  std::int32_t category;
  const char* step;  // the step's whole name
  Route route;
  std::vector<std::string> lines;
  const char* reason;
  std::int32_t object = 0;                 // A; 0 for every object of the menu
  std::vector<std::int32_t> except = {};  // with object 0, the objects A it does not hold for
};

// The differences named by a departure, joined from the named lists below.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Lines of the file, each named as the comparison names its difference.
std::vector<std::string> FileLines(std::initializer_list<int> lines, const char* how) {
  std::vector<std::string> named;
  for (int l : lines) named.push_back("file line " + std::to_string(l) + " (" + how + ")");
  return named;
}
constexpr char kCarriedHow[] = "carried by the bare choice";
constexpr char kWithoutHow[] = "as without the step";

// The anaglyph's lights in the file: the colours of lights 0 to 3 and of the
// ambient light (lines 190 to 204) that the anaglyph dims and the standard
// defaults give back.
const std::vector<std::string> kAnaglyphsDimmedLights =
    FileLines({190, 191, 192, 193, 197, 201, 202, 203, 204}, kWithoutHow);
// The user's anaglyph on an object that shows its own: its colour view (line
// 180) and its lights, with the colour items greyed by the anaglyph.
const std::vector<std::string> kAnaglyphsColourViewAndLights =
    Joined({FileLines({180}, kWithoutHow), kAnaglyphsDimmedLights,
            {"menu 'View > Black & White [greyed] [checked]' (as without the step)",
             "menu 'View > Color [greyed]' (as without the step)"}});
// An anaglyph the file does not give as the user's: the stereo flag (line
// 51), the colour view (180) and the colouring (207), the bar's colour,
// vision and projection items and the pane, as the next object shows them
// without it; the item's own line of the bar is added by each entry.
const std::vector<std::string> kAnaglyphLeftInTheFile =
    Joined({FileLines({51, 180, 207}, kCarriedHow),
            {"menu 'View > Black & White' (carried by the bare choice)",
             "menu 'View > Color [checked]' (carried by the bare choice)",
             "menu 'View > Monocular Vision [checked]' (carried by the bare choice)",
             "menu 'View > Orthographic Projection' (carried by the bare choice)", "pane (carried by the bare choice)",
             "the table does not keep it"}});
// A surface's own anaglyph after the user's: the colour view and every light
// the bare choice keeps from the anaglyph before, with the colour items.
const std::vector<std::string> kOwnAnaglyphsColourViewAndLights =
    Joined({FileLines({180, 190, 191, 192, 193, 197, 201, 202, 203, 204}, kCarriedHow),
            {"menu 'View > Black & White [greyed] [checked]' (carried by the bare choice)",
             "menu 'View > Color [greyed]' (carried by the bare choice)", "the table does not keep it"}});

// The reasons, as the README's "What an object keeps from the one before"
// gives them.
constexpr const char kSideBySide[] =
    "side-by-side stereo goes at the next choice with what it set; the bare choice keeps the value the mode left";
constexpr const char kParameters[] =
    "the parameters and their morph ends are set anew at every choice and Category item; the bare choice keeps "
    "those its standard defaults do not set";
constexpr const char kStepSize[] =
    "only the plane curves' step size of Set Timings... is the user's; every other object starts from its own";
constexpr const char kObjectsOwn[] =
    "the values an object's own dialog set go at the next choice and Category item (the objects' start values)";
constexpr const char kView[] = "the view goes at the next choice";
constexpr const char kResolutions[] = "resolutions and ranges go at the next choice and Category item";
constexpr const char kAnaglyphEndsAtTheCategory[] = "a Category item ends the anaglyph with its colouring";
constexpr const char kAnaglyphNotInTheFile[] =
    "a file does not tell the user's anaglyph from an object's own: after an open no anaglyph is the user's";
constexpr const char kAnaglyphsLight[] =
    "the user's anaglyph keeps at the next object the colouring and the dimmed light it was chosen with; the bare "
    "choice's standard defaults give the standard ones";
constexpr const char kDisplayStyleAtTheCategory[] = "a Category item sets the display style anew";
constexpr const char kOwnNormalModes[] =
    "the lattice models but the user's show or hide their own normal-mode display: the user's stays as it was";
constexpr const char kUsersAnaglyphOverAnOwn[] =
    "the user's anaglyph keeps at the next object, which draws in an anaglyph of its own, the black and white and "
    "the dimmed light it was chosen with; the bare choice, as that object chosen without it, gives its colour and "
    "the standard lights";
constexpr const char kOwnAnaglyph[] =
    "a surface in its own anaglyph shows it the same whatever anaglyph the object before left on; the bare "
    "choice, finding an anaglyph still on, keeps that one's colour view and lights";
constexpr const char kOwnPen[] =
    "outside the space curves the dot size Set Eye Separation & Dot Size sets is the object's own and goes at the "
    "next choice";

constexpr const char kRoomPositionEndsAtTheCategory[] =
    "a Category item ends the user's anaglyph with its room position: the next category's first object, in an "
    "anaglyph of its own, shows it in the screen's plane; the bare choice leaves the room position of the anaglyph "
    "it ended";
constexpr const char kRoomPositionNotInTheFile[] =
    "the room position of an anaglyph goes at the next choice but with the user's anaglyph, which a file does not "
    "tell from an object's own: after an open the next object shows no room position";
constexpr const char kUsersAnaglyphOnAnOwn[] =
    "an anaglyph chosen in the View menu on an object that shows its own is the user's, kept at the next object "
    "with its colouring and light; the bare choice, which keeps any anaglyph left on, shows the same with or "
    "without the item";
constexpr const char kUserCurvesKeepTheFilesAnaglyph[] =
    "the user curves start from the values the object before left, so that the anaglyph an open gave stays on "
    "the next user curve, though the file does not give it as the user's";
constexpr const char kMonocularAfterAnOwnAnaglyph[] =
    "Monocular Vision on an object in its own anaglyph: after an open the next object shows no anaglyph either "
    "way, which the table does not count as kept";
// The raytrace resolution typed on the user's implicit surface.
constexpr const char kRaytraceResolutionIsTheObjectsOwn[] =
    "the raytrace resolution is the object's own: the implicit surfaces and the user's implicit space curve set "
    "theirs, every other object starts from its start value (a voxel density's ray trace steps 0.02 by it); the "
    "bare choice leaves the one typed on the object before in the file of the next object, which traces nothing";
constexpr const char kEllipticKinds[] =
    "a kind or torus of the elliptic function chosen while the function is shown changes the object shown and "
    "chooses none: what an item set on it stays, which the table, counting the item as an object choice, does "
    "not keep";
constexpr const char kFlatShadingAtTheCategory[] =
    "refined Phong shading is set anew at every choice and Category item, as every surface's defaults set it; the "
    "bare choice leaves the flat shading or colouring chosen before in the file of the next category's first "
    "object, which draws no shaded surface";
constexpr const char kImplicitRenderingAtTheCategory[] =
    "a Category item sets the display style and the implicit surfaces' rendering anew";
constexpr const char kRayTraceCentre[] =
    "the ray trace's screen centre is the object's own and goes at the next choice: the next implicit surface, "
    "drawn in the tangential rings or disks chosen before, traces nothing and keeps its start; the bare choice "
    "leaves the centre the object before traced";
constexpr const char kTriangulationOfTheCloudShown[] =
    "the triangulation export is offered for the point cloud the object shown made: the next object, drawn in the "
    "point cloud display without making one, greys it; the bare choice leaves the flag of the cloud the object "
    "before made and offers its export";
constexpr const char kOwnAnaglyphsBlack[] =
    "an implicit surface in its own anaglyph shows it on black whatever background the user chose on the object "
    "before; the bare choice, finding the anaglyph before still on, switches nothing and keeps the user's "
    "background";
constexpr const char kStandardLightsWhateverCameBefore[] =
    "every choice gives the standard lights with their medium specularity, whatever object came before; the bare "
    "choice's standard defaults after a density give that kind's lights and leave the specularity chosen on it";
constexpr const char kRandomLinesAreTheObjectsOwn[] =
    "the random lines of a ray trace are the object's own and go at the next choice and Category item; the bare "
    "choice leaves those the density before traced";
constexpr const char kMonocularBeforeTheCategory[] =
    "Monocular Vision on an object in its own anaglyph: the next category's object shows the user's colour view "
    "with or without it, which the table does not count as kept; the bare choice, without it, keeps the black "
    "and white of the anaglyph";
constexpr const char kColouringEndsAnOwnAnaglyph[] =
    "a colouring chosen on a surface in its own anaglyph ends the anaglyph and leaves its black, its own: the "
    "next object starts again from the user's background; the bare choice keeps the black the anaglyph left";
constexpr const char kColouringEndsAnOwnRoomAnaglyph[] =
    "a colouring chosen on the paraboloid ends its own anaglyph into the room: the ellipsoid after it shows its "
    "own anaglyph in the screen's plane, as after the paraboloid without the colouring; the bare choice keeps the "
    "room position the ended anaglyph left";
constexpr const char kSurfacesDisplayStyle[] =
    "outside the polyhedra and the implicit surfaces the display style is the object's own and goes at the next "
    "choice (the loop in SO(3) and the waves draw in a wireframe of their own); the bare choice keeps the one "
    "the View menu chose where the next surface's defaults set none";
constexpr const char kPhongWithWhitePaint[] =
    "refined Phong shading is off only while a colouring other than white paint is in use: every object starts "
    "in white paint with it on; the bare choice leaves it off under the white paint its standard defaults give";

// A surface's wireframe or point cloud display, then the next surface, whose
// defaults set no display style, straight and after the file: line 56, the
// display items and the anaglyph items they grey, the point cloud's export
// item, and the pane where the display changes the picture.
std::vector<Departure> SurfacesDisplayStyleGoes() {
  struct Case {
    const char* item;
    std::int32_t object;
    bool pane;
  };
  const Case cases[] = {{"View > Wireframe Display", BreatherSurface, false},
                        {"View > Wireframe Display", Costa_Hoffman_Meeks, true},
                        {"View > Wireframe Display", TwoSoliton_Z1_Z2, true},
                        {"View > Point Cloud Display", Enneper, true},
                        {"View > Point Cloud Display", CatenoidFence, false},
                        {"View > Point Cloud Display", ThreeSoliton_I_Z_Z, false}};
  const std::string carried = std::string(" (") + kCarriedHow + ")";
  std::vector<Departure> entries;
  for (const Case& c : cases) {
    std::vector<std::string> lines = FileLines({56}, kCarriedHow);
    if (std::string(c.item) == "View > Point Cloud Display")
      lines.push_back("menu 'File > Save PointCloud As .pcl File... [greyed]'" + carried);
    for (const char* menu : {"View > Anaglyph Object Into Room [greyed]", "View > Anaglyph Stereo Vision [greyed]",
                             "View > Patch Display [checked]"})
      lines.push_back(std::string("menu '") + menu + "'" + carried);
    lines.push_back(std::string("menu '") + c.item + "'" + carried);
    if (c.pane) lines.push_back("pane" + carried);
    for (Route route : {Route::NextObject, Route::File})
      entries.push_back({kCmdCategorySurfaces, c.item, route, lines, kSurfacesDisplayStyle, c.object});
  }
  return entries;
}

const std::vector<Departure>& kDepartures() {
  static const std::vector<Departure> list = [] {
    std::vector<Departure> list{
      {kCmdODECentralForce,
       "Settings > ODE Settings... [OK, field 1 changed]",
       Route::CategoryItem,
       {"file line 65 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODECentralForce,
       "Settings > ODE Settings... [OK, field 2 changed]",
       Route::CategoryItem,
       {"file line 66 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODECentralForce,
       "Settings > ODE Settings... [OK, field 3 changed]",
       Route::CategoryItem,
       {"file line 68 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODECentralForce,
       "Settings > ODE Settings... [OK, field 4 changed]",
       Route::CategoryItem,
       {"file line 69 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODECentralForce,
       "Settings > ODE Settings... [OK, field 6 changed]",
       Route::CategoryItem,
       {"file line 75 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODECentralForce,
       "Settings > ODE Settings... [OK, field 7 changed]",
       Route::CategoryItem,
       {"file line 76 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODECentralForce,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODECentralForce,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODECentralForce,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 1 changed]",
       Route::CategoryItem,
       {"file line 115 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 11 changed]",
       Route::CategoryItem,
       {"file line 133 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 12 changed]",
       Route::CategoryItem,
       {"file line 135 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 13 changed]",
       Route::CategoryItem,
       {"file line 137 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 14 changed]",
       Route::CategoryItem,
       {"file line 139 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 15 changed]",
       Route::CategoryItem,
       {"file line 141 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 16 changed]",
       Route::CategoryItem,
       {"file line 143 (carried by the bare choice)", "the table does not keep it"},
       kParameters,
       0,
       {kCmdConformalMapsJF}},
      // JF's sixteenth morphing field is another parameter's.
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 16 changed]",
       Route::CategoryItem,
       {"file line 147 (carried by the bare choice)", "the table does not keep it"},
       kParameters,
       kCmdConformalMapsJF},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 17 changed]",
       Route::CategoryItem,
       {"file line 145 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 18 changed]",
       Route::CategoryItem,
       {"file line 147 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 19 changed]",
       Route::CategoryItem,
       {"file line 149 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 2 changed]",
       Route::CategoryItem,
       {"file line 117 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 3 changed]",
       Route::CategoryItem,
       {"file line 119 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 4 changed]",
       Route::CategoryItem,
       {"file line 121 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 5 changed]",
       Route::CategoryItem,
       {"file line 123 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 6 changed]",
       Route::CategoryItem,
       {"file line 125 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 7 changed]",
       Route::CategoryItem,
       {"file line 127 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 8 changed]",
       Route::CategoryItem,
       {"file line 129 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 9 changed]",
       Route::CategoryItem,
       {"file line 131 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryConformalMaps,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::File,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategoryConformalMaps,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::CategoryItem,
       {"file line 72 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategoryConformalMaps,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::NextObject,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategoryFractalsAndChaos,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryFractalsAndChaos,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryFractalsAndChaos,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryFractalsAndChaos,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::File,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategoryFractalsAndChaos,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::NextObject,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdODE1D_1stOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE1D_1stOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE1D_1stOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE1D_2ndOrder,
       "Settings > ODE Settings... [OK, field 5 changed]",
       Route::CategoryItem,
       {"file line 68 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODE1D_2ndOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE1D_2ndOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE1D_2ndOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE2D_1stOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE2D_1stOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE2D_1stOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE2D_2ndOrder,
       "Settings > ODE Settings... [OK, field 6 changed]",
       Route::CategoryItem,
       {"file line 68 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODE2D_2ndOrder,
       "Settings > ODE Settings... [OK, field 7 changed]",
       Route::CategoryItem,
       {"file line 69 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODE2D_2ndOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE2D_2ndOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE2D_2ndOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE3D_1stOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE3D_1stOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE3D_1stOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE3D_1stOrder,
       "View > Anaglyph Object Into Room",
       Route::File,
       Joined({kAnaglyphLeftInTheFile, FileLines({449}, kCarriedHow),
               {"menu 'Action > Show Direction Fields (absent)' (carried by the bare choice)",
                "menu 'View > Anaglyph Object Into Room' (carried by the bare choice)"}}),
       kAnaglyphNotInTheFile},
      {kCmdODE3D_1stOrder,
       "View > Anaglyph Object Into Room",
       Route::CategoryItem,
       {"file line 180 (carried by the bare choice)", "file line 449 (carried by the bare choice)",
        "menu 'View > Black & White' (carried by the bare choice)",
        "menu 'View > Color [checked]' (carried by the bare choice)", "the table does not keep it"},
       kAnaglyphEndsAtTheCategory},
      {kCmdODE3D_1stOrder,
       "View > Anaglyph Stereo Vision",
       Route::File,
       Joined({kAnaglyphLeftInTheFile,
               {"menu 'Action > Show Direction Fields (absent)' (carried by the bare choice)",
                "menu 'View > Anaglyph Stereo Vision' (carried by the bare choice)"}}),
       kAnaglyphNotInTheFile},
      {kCmdODE3D_1stOrder,
       "View > Anaglyph Stereo Vision",
       Route::CategoryItem,
       {"file line 180 (carried by the bare choice)", "menu 'View > Black & White' (carried by the bare choice)",
        "menu 'View > Color [checked]' (carried by the bare choice)", "the table does not keep it"},
       kAnaglyphEndsAtTheCategory},
      {kCmdODE3D_1stOrder,
       "View > Anaglyph Object Into Room",
       Route::NextObject,
       kAnaglyphsDimmedLights,
       kAnaglyphsLight},
      {kCmdODE3D_1stOrder,
       "View > Anaglyph Stereo Vision",
       Route::NextObject,
       kAnaglyphsDimmedLights,
       kAnaglyphsLight},
      {kCmdODE3D_1stOrder,
       "View > Cross-Eyed Stereo Vision",
       Route::File,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_1stOrder,
       "View > Cross-Eyed Stereo Vision",
       Route::CategoryItem,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_1stOrder,
       "View > Cross-Eyed Stereo Vision",
       Route::NextObject,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_1stOrder,
       "View > Parallel View Stereo Vision",
       Route::File,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_1stOrder,
       "View > Parallel View Stereo Vision",
       Route::CategoryItem,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_1stOrder,
       "View > Parallel View Stereo Vision",
       Route::NextObject,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_2ndOrder,
       "Settings > ODE Settings... [OK, field 6 changed]",
       Route::CategoryItem,
       {"file line 67 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODE3D_2ndOrder,
       "Settings > ODE Settings... [OK, field 9 changed]",
       Route::CategoryItem,
       {"file line 70 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdODE3D_2ndOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE3D_2ndOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE3D_2ndOrder,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODE3D_2ndOrder,
       "View > Anaglyph Object Into Room",
       Route::File,
       Joined({kAnaglyphLeftInTheFile, FileLines({449}, kCarriedHow),
               {"menu 'View > Anaglyph Object Into Room' (carried by the bare choice)"}}),
       kAnaglyphNotInTheFile},
      {kCmdODE3D_2ndOrder,
       "View > Anaglyph Object Into Room",
       Route::CategoryItem,
       {"file line 180 (carried by the bare choice)", "file line 449 (carried by the bare choice)",
        "menu 'View > Black & White [greyed]' (carried by the bare choice)",
        "menu 'View > Color [greyed] [checked]' (carried by the bare choice)", "the table does not keep it"},
       kAnaglyphEndsAtTheCategory},
      {kCmdODE3D_2ndOrder,
       "View > Anaglyph Stereo Vision",
       Route::File,
       Joined({kAnaglyphLeftInTheFile, {"menu 'View > Anaglyph Stereo Vision' (carried by the bare choice)"}}),
       kAnaglyphNotInTheFile},
      {kCmdODE3D_2ndOrder,
       "View > Anaglyph Stereo Vision",
       Route::CategoryItem,
       {"file line 180 (carried by the bare choice)",
        "menu 'View > Black & White [greyed]' (carried by the bare choice)",
        "menu 'View > Color [greyed] [checked]' (carried by the bare choice)", "the table does not keep it"},
       kAnaglyphEndsAtTheCategory},
      {kCmdODE3D_2ndOrder,
       "View > Anaglyph Object Into Room",
       Route::NextObject,
       kAnaglyphsDimmedLights,
       kAnaglyphsLight},
      {kCmdODE3D_2ndOrder,
       "View > Anaglyph Stereo Vision",
       Route::NextObject,
       kAnaglyphsDimmedLights,
       kAnaglyphsLight},
      {kCmdODE3D_2ndOrder,
       "View > Cross-Eyed Stereo Vision",
       Route::File,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_2ndOrder,
       "View > Cross-Eyed Stereo Vision",
       Route::CategoryItem,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_2ndOrder,
       "View > Cross-Eyed Stereo Vision",
       Route::NextObject,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_2ndOrder,
       "View > Parallel View Stereo Vision",
       Route::File,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_2ndOrder,
       "View > Parallel View Stereo Vision",
       Route::CategoryItem,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdODE3D_2ndOrder,
       "View > Parallel View Stereo Vision",
       Route::NextObject,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryPlaneCurves,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryPlaneCurves,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryPlaneCurves,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryPlaneCurves,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::CategoryItem,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategoryPolyhedra,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryPolyhedra,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::File,
       {"file line 72 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategoryPolyhedra,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::NextObject,
       {"file line 72 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategoryPolyhedra,
       "View > Cross-Eyed Stereo Vision",
       Route::File,
       {"file line 419 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryPolyhedra,
       "View > Cross-Eyed Stereo Vision",
       Route::CategoryItem,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryPolyhedra,
       "View > Cross-Eyed Stereo Vision",
       Route::NextObject,
       {"file line 419 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryPolyhedra,
       "View > Parallel View Stereo Vision",
       Route::File,
       {"file line 417 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryPolyhedra,
       "View > Parallel View Stereo Vision",
       Route::CategoryItem,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryPolyhedra,
       "View > Parallel View Stereo Vision",
       Route::NextObject,
       {"file line 417 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategorySpaceCurves,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategorySpaceCurves,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategorySpaceCurves,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::File,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategorySpaceCurves,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::NextObject,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategorySpaceCurves,
       "View > Cross-Eyed Stereo Vision",
       Route::File,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategorySpaceCurves,
       "View > Cross-Eyed Stereo Vision",
       Route::CategoryItem,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategorySpaceCurves,
       "View > Cross-Eyed Stereo Vision",
       Route::NextObject,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategorySpaceCurves,
       "View > Parallel View Stereo Vision",
       Route::File,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategorySpaceCurves,
       "View > Parallel View Stereo Vision",
       Route::CategoryItem,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategorySpaceCurves,
       "View > Parallel View Stereo Vision",
       Route::NextObject,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      // The elliptic function's kinds and tori chosen while it is shown
      // change the object shown rather than choose one: what the item set
      // stays, as in the bare choice.
      {kCmdCategoryConformalMaps,
       "Settings > Set Object Translation... [OK, field 3 changed]",
       Route::File,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsRhombicTorus},
      {kCmdCategoryConformalMaps,
       "Settings > Set Object Translation... [OK, field 3 changed]",
       Route::NextObject,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsRhombicTorus},
      {kCmdCategoryConformalMaps,
       "Settings > Set Resolution & Scale... [OK, field 2 changed]",
       Route::File,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsWP},
      {kCmdCategoryConformalMaps,
       "Settings > Set Resolution & Scale... [OK, field 2 changed]",
       Route::NextObject,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsWP},
      {kCmdCategoryConformalMaps,
       "Settings > Set t,u,v ranges... [OK, field 4 changed]",
       Route::File,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsRectangularTorus},
      {kCmdCategoryConformalMaps,
       "Settings > Set t,u,v ranges... [OK, field 4 changed]",
       Route::NextObject,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsRectangularTorus},
      {kCmdCategoryConformalMaps,
       "View > Orthographic Projection",
       Route::File,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsWP},
      {kCmdCategoryConformalMaps,
       "View > Orthographic Projection",
       Route::NextObject,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsWP},
      {kCmdCategoryConformalMaps,
       "View > Show Ticks On Axes",
       Route::NextObject,
       {"the table does not keep it"},
       kEllipticKinds,
       EllipticFcnMap},
      {kCmdCategoryConformalMaps,
       "Settings > Set Number of Frames... [OK, field 1 changed]",
       Route::File,
       {"the table does not keep it"},
       kEllipticKinds,
       EllipticFcnMap},
      {kCmdCategoryConformalMaps,
       "Settings > Set Number of Frames... [OK, field 1 changed]",
       Route::NextObject,
       {"the table does not keep it"},
       kEllipticKinds,
       EllipticFcnMap},
      {kCmdCategoryConformalMaps,
       "Settings > Set Parameters, Modify Object [OK, field 4 changed]",
       Route::File,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsJE},
      {kCmdCategoryConformalMaps,
       "Settings > Set Parameters, Modify Object [OK, field 4 changed]",
       Route::NextObject,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsJE},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 16 changed]",
       Route::File,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsJF},
      {kCmdCategoryConformalMaps,
       "Settings > Set Morphing... [OK, field 16 changed]",
       Route::NextObject,
       {"the table does not keep it"},
       kEllipticKinds,
       kCmdConformalMapsJF},
      // The user's anaglyph on the space curves but the helix (drawn as a
      // tube under Surfaces), each case on the objects whose next one shows
      // it.
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Object Into Room",
       Route::CategoryItem,
       Joined({FileLines({357, 372, 449}, kCarriedHow),
               {"menu 'View > Anaglyph Object Into Room' (carried by the bare choice)",
                "menu 'View > Anaglyph Stereo Vision [checked]' (carried by the bare choice)",
                "pane (carried by the bare choice)", "the table does not keep it"}}),
       kRoomPositionEndsAtTheCategory,
       0,
       {Helix}},
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Object Into Room",
       Route::File,
       Joined({FileLines({357, 372, 449}, kCarriedHow),
               {"menu 'View > Anaglyph Object Into Room' (carried by the bare choice)",
                "pane (carried by the bare choice)", "the table does not keep it"}}),
       kRoomPositionNotInTheFile,
       SolidBody},
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Object Into Room",
       Route::File,
       Joined({FileLines({357, 372, 449}, kCarriedHow),
               {"menu 'View > Anaglyph Object Into Room' (carried by the bare choice)",
                "menu 'View > Anaglyph Stereo Vision [checked]' (carried by the bare choice)",
                "pane (carried by the bare choice)", "the table does not keep it"}}),
       kRoomPositionNotInTheFile,
       ConstCurvatureOnCylinder},
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Object Into Room",
       Route::NextObject,
       kAnaglyphsColourViewAndLights,
       kUsersAnaglyphOverAnOwn,
       ConstCurvatureOnCylinder},
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Object Into Room",
       Route::NextObject,
       Joined({FileLines({51, 180}, kWithoutHow), kAnaglyphsDimmedLights, FileLines({205, 207}, kWithoutHow),
               {"menu 'Action > Surface Coloration > Stereo [checked]' (as without the step)",
                "menu 'Action > Surface Coloration > White Paint' (as without the step)",
                "menu 'View > Black & White [greyed] [checked]' (as without the step)",
                "menu 'View > Black Background [checked]' (as without the step)",
                "menu 'View > Color [greyed]' (as without the step)",
                "menu 'View > Monocular Vision' (as without the step)",
                "menu 'View > Orthographic Projection [greyed]' (as without the step)",
                "menu 'View > White Background' (as without the step)", "pane (as without the step)"}}),
       kUsersAnaglyphOnAnOwn,
       SolidBody},
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Object Into Room",
       Route::NextObject,
       kAnaglyphsDimmedLights,
       kAnaglyphsLight,
       PolarUserSpaceCurveType},
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Stereo Vision",
       Route::NextObject,
       kAnaglyphsDimmedLights,
       kAnaglyphsLight,
       Braids},
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Stereo Vision",
       Route::NextObject,
       kAnaglyphsDimmedLights,
       kAnaglyphsLight,
       CartesianUserSpaceCurveType},
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Stereo Vision",
       Route::File,
       Joined({kAnaglyphLeftInTheFile, FileLines({205}, kCarriedHow),
               {"menu 'Action > Surface Coloration > Stereo' (carried by the bare choice)",
                "menu 'Action > Surface Coloration > White Paint [checked]' (carried by the bare choice)",
                "menu 'View > Anaglyph Stereo Vision' (carried by the bare choice)",
                "menu 'View > Black Background' (carried by the bare choice)",
                "menu 'View > White Background [checked]' (carried by the bare choice)"}}),
       kAnaglyphNotInTheFile,
       Braids},
      // The user curves after a user curve start from what the file gave.
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Stereo Vision",
       Route::File,
       {"the table does not keep it"},
       kUserCurvesKeepTheFilesAnaglyph,
       CartesianUserSpaceCurveType},
      {kCmdCategorySpaceCurves,
       "View > Anaglyph Object Into Room",
       Route::File,
       {"the table does not keep it"},
       kUserCurvesKeepTheFilesAnaglyph,
       PolarUserSpaceCurveType},
      {kCmdCategorySpaceCurves,
       "View > Monocular Vision",
       Route::File,
       {"the table does not keep it"},
       kMonocularAfterAnOwnAnaglyph,
       Spherical_Lemniscate},
      // Refined Phong shading after a colouring other than white paint.
      {kCmdCategorySpaceCurves,
       "Action > Surface Coloration > User Coloration... [OK, field 1 changed]",
       Route::NextObject,
       FileLines({435}, kCarriedHow),
       kPhongWithWhitePaint,
       TorusKnot},
      {kCmdCategorySpaceCurves,
       "Action > Surface Coloration > User Coloration... [OK, field 1 changed]",
       Route::File,
       FileLines({435}, kCarriedHow),
       kPhongWithWhitePaint,
       TorusKnot},
      {kCmdCategorySpaceCurves,
       "Action > Surface Coloration > Two Sided User Coloration [OK, field 2 changed]",
       Route::NextObject,
       FileLines({435}, kCarriedHow),
       kPhongWithWhitePaint,
       Genus2Knot},
      {kCmdCategorySpaceCurves,
       "Action > Surface Coloration > Two Sided User Coloration [OK, field 2 changed]",
       Route::File,
       FileLines({435}, kCarriedHow),
       kPhongWithWhitePaint,
       Genus2Knot},
      {kCmdCategorySpaceCurves,
       "Action > Surface Coloration > Distinguish Sides by Color",
       Route::NextObject,
       FileLines({435}, kCarriedHow),
       kPhongWithWhitePaint,
       ConstantTorsion},
      {kCmdCategorySpaceCurves,
       "Action > Surface Coloration > Distinguish Sides by Color",
       Route::File,
       FileLines({435}, kCarriedHow),
       kPhongWithWhitePaint,
       ConstantTorsion},
      {kCmdCategorySpaceCurves,
       "Action > Surface Coloration > Distinguish Sides by Color",
       Route::NextObject,
       Joined({FileLines({435}, kCarriedHow), {"pane (carried by the bare choice)"}}),
       kPhongWithWhitePaint,
       UserCurvatureAndTorsionSpaceCurve},
      {kCmdCategorySpaceCurves,
       "Action > Surface Coloration > Distinguish Sides by Color",
       Route::File,
       Joined({FileLines({435}, kCarriedHow), {"pane (carried by the bare choice)"}}),
       kPhongWithWhitePaint,
       UserCurvatureAndTorsionSpaceCurve},
      {kCmdCategorySurfaces,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategorySurfaces,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::CategoryItem,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategorySurfaces,
       "View > Anaglyph Object Into Room",
       Route::CategoryItem,
       {"file line 180 (carried by the bare choice)", "file line 449 (carried by the bare choice)",
        "menu 'View > Black & White [greyed]' (carried by the bare choice)",
        "menu 'View > Color [greyed] [checked]' (carried by the bare choice)", "the table does not keep it"},
       kAnaglyphEndsAtTheCategory},
      {kCmdCategorySurfaces,
       "View > Anaglyph Stereo Vision",
       Route::CategoryItem,
       {"file line 180 (carried by the bare choice)",
        "menu 'View > Black & White [greyed]' (carried by the bare choice)",
        "menu 'View > Color [greyed] [checked]' (carried by the bare choice)", "the table does not keep it"},
       kAnaglyphEndsAtTheCategory},
      // The point cloud display of the surfaces but the implicit ones and
      // the densities (their rendering, below; the Cayley cubic's item
      // changes nothing the Category item sets).
      {kCmdCategorySurfaces,
       "View > Point Cloud Display",
       Route::CategoryItem,
       {"file line 56 (carried by the bare choice)", "the table does not keep it"},
       kDisplayStyleAtTheCategory,
       0,
       {Paraboloid_Implicit, CayleyCubic_Implicit, Hydrogen210}},
      {kCmdCategorySurfaces,
       "View > Point Cloud Display",
       Route::CategoryItem,
       {"file line 371 (carried by the bare choice)", "the table does not keep it"},
       kImplicitRenderingAtTheCategory,
       Paraboloid_Implicit},
      {kCmdCategorySurfaces,
       "View > Point Cloud Display",
       Route::CategoryItem,
       {"file line 371 (carried by the bare choice)", "the table does not keep it"},
       kImplicitRenderingAtTheCategory,
       Hydrogen210},
      {kCmdCategorySurfaces,
       "View > Wireframe Display",
       Route::CategoryItem,
       {"file line 56 (carried by the bare choice)", "the table does not keep it"},
       kDisplayStyleAtTheCategory,
       0,
       {PlaneAndCone}},
      // The implicit surfaces' and densities' tangential rings and disks.
      {kCmdCategorySurfaces,
       "View > Tangential Rings Display",
       Route::CategoryItem,
       {"file line 56 (carried by the bare choice)", "file line 371 (carried by the bare choice)",
        "the table does not keep it"},
       kImplicitRenderingAtTheCategory},
      {kCmdCategorySurfaces,
       "View > Tangential Disks Display",
       Route::CategoryItem,
       {"file line 371 (carried by the bare choice)", "the table does not keep it"},
       kImplicitRenderingAtTheCategory},
      {kCmdCategorySurfaces,
       "View > Tangential Rings Display",
       Route::NextObject,
       FileLines({366, 367}, kWithoutHow),
       kRayTraceCentre,
       Hyperboloid_1_Sheet_Implicit},
      {kCmdCategorySurfaces,
       "View > Tangential Rings Display",
       Route::File,
       FileLines({366, 367}, kWithoutHow),
       kRayTraceCentre,
       Hyperboloid_1_Sheet_Implicit},
      {kCmdCategorySurfaces,
       "View > Tangential Disks Display",
       Route::NextObject,
       FileLines({366, 367}, kWithoutHow),
       kRayTraceCentre,
       Hyperboloid_2_Sheet_Implicit},
      {kCmdCategorySurfaces,
       "View > Tangential Disks Display",
       Route::File,
       FileLines({366, 367}, kWithoutHow),
       kRayTraceCentre,
       Hyperboloid_2_Sheet_Implicit},
      // Flat shading and the colourings at the next category's item (the
      // first surface's colourings leave it as they found it, and so do a
      // colouring on the paraboloid, the ellipsoid and the Dirac belt, which
      // show their own).
      {kCmdCategorySurfaces,
       "View > Use Flat Shading",
       Route::CategoryItem,
       Joined({FileLines({435}, kCarriedHow), {"the table does not keep it"}}),
       kFlatShadingAtTheCategory},
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > Distinguish Sides by Color",
       Route::CategoryItem,
       Joined({FileLines({435}, kCarriedHow), {"the table does not keep it"}}),
       kFlatShadingAtTheCategory,
       0,
       {PlaneAndCone}},
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > User Coloration... [OK]",
       Route::CategoryItem,
       FileLines({435}, kCarriedHow),
       kFlatShadingAtTheCategory,
       0,
       {PlaneAndCone, DiracBelt}},
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > User Coloration... [OK, field 1 changed]",
       Route::CategoryItem,
       FileLines({435}, kCarriedHow),
       kFlatShadingAtTheCategory,
       0,
       {PlaneAndCone, Paraboloid}},
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > Two Sided User Coloration [OK, field 1 changed]",
       Route::CategoryItem,
       FileLines({435}, kCarriedHow),
       kFlatShadingAtTheCategory,
       0,
       {PlaneAndCone}},
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > Two Sided User Coloration [OK, field 2 changed]",
       Route::CategoryItem,
       FileLines({435}, kCarriedHow),
       kFlatShadingAtTheCategory,
       0,
       {PlaneAndCone, Ellipsoid}},
      // A background chosen on the Whitney umbrella and the Clebsch cubic,
      // then the next implicit surface, which shows its own anaglyph.
      {kCmdCategorySurfaces,
       "Settings > Set Light Sources > Default Gray",
       Route::NextObject,
       {"file line 205 (carried by the bare choice)", "menu 'View > Black Background [checked]' (carried by the bare choice)",
        "menu 'View > White Background' (carried by the bare choice)", "pane (carried by the bare choice)"},
       kOwnAnaglyphsBlack,
       WhitneyUmbrella_Implicit},
      {kCmdCategorySurfaces,
       "Settings > Set Light Sources > Default Gray",
       Route::File,
       {"file line 205 (carried by the bare choice)", "menu 'View > Black Background [checked]' (carried by the bare choice)",
        "menu 'View > White Background' (carried by the bare choice)", "pane (carried by the bare choice)"},
       kOwnAnaglyphsBlack,
       WhitneyUmbrella_Implicit},
      {kCmdCategorySurfaces,
       "View > White Background",
       Route::NextObject,
       {"file line 205 (carried by the bare choice)", "menu 'View > Black Background [checked]' (carried by the bare choice)",
        "menu 'View > White Background' (carried by the bare choice)", "pane (carried by the bare choice)"},
       kOwnAnaglyphsBlack,
       ClebschCubic_Implicit},
      {kCmdCategorySurfaces,
       "View > White Background",
       Route::File,
       {"file line 205 (carried by the bare choice)", "menu 'View > Black Background [checked]' (carried by the bare choice)",
        "menu 'View > White Background' (carried by the bare choice)", "pane (carried by the bare choice)"},
       kOwnAnaglyphsBlack,
       ClebschCubic_Implicit},
      // A specularity chosen on a density, then the next density.
      {kCmdCategorySurfaces,
       "Settings > Set Light Sources > Distinctly Colored Sides Default",
       Route::NextObject,
       Joined({FileLines({218, 219}, kCarriedHow),
               {"menu 'Settings > Set Light Sources > High Specularity' (carried by the bare choice)",
                "menu 'Settings > Set Light Sources > Medium Specularity [checked]' (carried by the bare choice)"}}),
       kStandardLightsWhateverCameBefore,
       ConstantDensityVoxels},
      {kCmdCategorySurfaces,
       "Settings > Set Light Sources > Distinctly Colored Sides Default",
       Route::File,
       Joined({FileLines({218, 219}, kCarriedHow),
               {"menu 'Settings > Set Light Sources > High Specularity' (carried by the bare choice)",
                "menu 'Settings > Set Light Sources > Medium Specularity [checked]' (carried by the bare choice)"}}),
       kStandardLightsWhateverCameBefore,
       ConstantDensityVoxels},
      {kCmdCategorySurfaces,
       "Settings > Set Light Sources > High Specularity",
       Route::NextObject,
       Joined({FileLines({218, 219}, kCarriedHow),
               {"menu 'Settings > Set Light Sources > High Specularity' (carried by the bare choice)",
                "menu 'Settings > Set Light Sources > Medium Specularity [checked]' (carried by the bare choice)", "the table does not keep it"}}),
       kStandardLightsWhateverCameBefore,
       Hydrogen310},
      {kCmdCategorySurfaces,
       "Settings > Set Light Sources > High Specularity",
       Route::File,
       Joined({FileLines({218, 219}, kCarriedHow),
               {"menu 'Settings > Set Light Sources > High Specularity' (carried by the bare choice)",
                "menu 'Settings > Set Light Sources > Medium Specularity [checked]' (carried by the bare choice)", "the table does not keep it"}}),
       kStandardLightsWhateverCameBefore,
       Hydrogen310},
      {kCmdCategorySurfaces,
       "Settings > Set Light Sources > Low Specularity",
       Route::NextObject,
       Joined({FileLines({218, 219}, kCarriedHow),
               {"menu 'Settings > Set Light Sources > Low Specularity' (carried by the bare choice)",
                "menu 'Settings > Set Light Sources > Medium Specularity [checked]' (carried by the bare choice)", "the table does not keep it"}}),
       kStandardLightsWhateverCameBefore,
       Hydrogen320},
      {kCmdCategorySurfaces,
       "Settings > Set Light Sources > Low Specularity",
       Route::File,
       Joined({FileLines({218, 219}, kCarriedHow),
               {"menu 'Settings > Set Light Sources > Low Specularity' (carried by the bare choice)",
                "menu 'Settings > Set Light Sources > Medium Specularity [checked]' (carried by the bare choice)", "the table does not keep it"}}),
       kStandardLightsWhateverCameBefore,
       Hydrogen320},
      // A density's rings, then the next density and the first conformal map.
      {kCmdCategorySurfaces,
       "View > Tangential Rings Display",
       Route::NextObject,
       FileLines({369}, kCarriedHow),
       kRandomLinesAreTheObjectsOwn,
       Hydrogen200},
      {kCmdCategorySurfaces,
       "View > Tangential Rings Display",
       Route::CategoryItem,
       FileLines({369}, kCarriedHow),
       kRandomLinesAreTheObjectsOwn,
       Hydrogen200},
      {kCmdCategorySurfaces,
       "View > Tangential Rings Display",
       Route::File,
       FileLines({369}, kCarriedHow),
       kRandomLinesAreTheObjectsOwn,
       Hydrogen200},
      // Monocular Vision on the Barth sextic, in its own anaglyph, then the
      // first conformal map.
      {kCmdCategorySurfaces,
       "View > Monocular Vision",
       Route::CategoryItem,
       {"the table does not keep it"},
       kMonocularBeforeTheCategory,
       BarthSextic_Implicit},
      // A colouring on the paraboloid, the ellipsoid and the Dirac belt,
      // each in its own anaglyph, then the next surface.
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > User Coloration... [OK, field 1 changed]",
       Route::NextObject,
       Joined({FileLines({357, 372, 449}, kCarriedHow),
               {"menu 'View > Anaglyph Object Into Room' (carried by the bare choice)",
                "menu 'View > Anaglyph Stereo Vision [checked]' (carried by the bare choice)",
                "pane (carried by the bare choice)"}}),
       kColouringEndsAnOwnRoomAnaglyph,
       Paraboloid},
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > User Coloration... [OK, field 1 changed]",
       Route::File,
       Joined({FileLines({357, 372, 449}, kCarriedHow),
               {"menu 'View > Anaglyph Object Into Room' (carried by the bare choice)",
                "menu 'View > Anaglyph Stereo Vision [checked]' (carried by the bare choice)",
                "pane (carried by the bare choice)"}}),
       kColouringEndsAnOwnRoomAnaglyph,
       Paraboloid},
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > Two Sided User Coloration [OK, field 2 changed]",
       Route::NextObject,
       {"file line 205 (carried by the bare choice)", "menu 'View > Black Background' (carried by the bare choice)",
        "menu 'View > White Background [checked]' (carried by the bare choice)", "pane (carried by the bare choice)"},
       kColouringEndsAnOwnAnaglyph,
       Ellipsoid},
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > User Coloration... [OK]",
       Route::NextObject,
       {"file line 205 (carried by the bare choice)", "menu 'View > Black Background' (carried by the bare choice)",
        "menu 'View > White Background [checked]' (carried by the bare choice)", "pane (carried by the bare choice)"},
       kColouringEndsAnOwnAnaglyph,
       DiracBelt},
      // The unduloid's colouring, then the first implicit surface.
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > User Coloration... [OK, field 1 changed]",
       Route::NextObject,
       FileLines({435}, kCarriedHow),
       kPhongWithWhitePaint,
       kCmdCMCFirst},
      {kCmdCategorySurfaces,
       "Action > Surface Coloration > User Coloration... [OK, field 1 changed]",
       Route::File,
       FileLines({435}, kCarriedHow),
       kPhongWithWhitePaint,
       kCmdCMCFirst},
      // The step of Set Timings... on surfaces whose next one sets none.
      {kCmdCategorySurfaces,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::NextObject,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize,
       kCmdRevolutionKMinus1Pseudosphere},
      {kCmdCategorySurfaces,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::File,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize,
       kCmdRevolutionKMinus1Pseudosphere},
      {kCmdCategorySurfaces,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::NextObject,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize,
       Symmetric4noid},
      {kCmdCategorySurfaces,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::File,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize,
       Symmetric4noid},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 2 changed]",
       Route::File,
       {"file line 74 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 2 changed]",
       Route::CategoryItem,
       {"file line 74 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 2 changed]",
       Route::NextObject,
       {"file line 74 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 3 changed]",
       Route::CategoryItem,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 4 changed]",
       Route::File,
       {"file line 65 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 4 changed]",
       Route::CategoryItem,
       {"file line 65 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 4 changed]",
       Route::NextObject,
       {"file line 65 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 5 changed]",
       Route::File,
       {"file line 76 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 5 changed]",
       Route::CategoryItem,
       {"file line 76 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 5 changed]",
       Route::NextObject,
       {"file line 76 (carried by the bare choice)", "the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryWaves,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryWaves,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdCategoryWaves,
       "Settings > Set Resolution & Scale... [Create, field 1 changed]",
       Route::CategoryItem,
       {"file line 258 (carried by the bare choice)", "file line 278 (carried by the bare choice)",
        "the table does not keep it"},
       kResolutions},
      {kCmdCategoryWaves,
       "Settings > Set Resolution & Scale... [OK, field 1 changed]",
       Route::CategoryItem,
       {"file line 258 (carried by the bare choice)", "file line 278 (carried by the bare choice)",
        "the table does not keep it"},
       kResolutions},
      {kCmdCategoryWaves,
       "Settings > Set Timings... [OK, field 2 changed]",
       Route::CategoryItem,
       {"file line 71 (carried by the bare choice)", "the table does not keep it"},
       kStepSize},
      {kCmdCategoryWaves,
       "Settings > Set t,u,v ranges... [Create, field 3 changed]",
       Route::CategoryItem,
       {"file line 278 (carried by the bare choice)", "the table does not keep it"},
       kResolutions},
      {kCmdCategoryWaves,
       "Settings > Set t,u,v ranges... [Create, field 4 changed]",
       Route::CategoryItem,
       {"file line 278 (carried by the bare choice)", "the table does not keep it"},
       kResolutions},
      // The dialog's OK stores the box as its Create does.
      {kCmdCategoryWaves,
       "Settings > Set t,u,v ranges... [OK, field 3 changed]",
       Route::CategoryItem,
       {"file line 278 (carried by the bare choice)", "the table does not keep it"},
       kResolutions},
      {kCmdCategoryWaves,
       "Settings > Set t,u,v ranges... [OK, field 4 changed]",
       Route::CategoryItem,
       {"file line 278 (carried by the bare choice)", "the table does not keep it"},
       kResolutions},
      {kCmdCategoryWaves,
       "View > Anaglyph Object Into Room",
       Route::File,
       {"file line 449 (carried by the bare choice)", "the table does not keep it"},
       kAnaglyphNotInTheFile},
      {kCmdCategoryWaves,
       "View > Anaglyph Object Into Room",
       Route::CategoryItem,
       {"file line 449 (carried by the bare choice)", "the table does not keep it"},
       kAnaglyphEndsAtTheCategory},
      {kCmdCategoryWaves,
       "View > Cross-Eyed Stereo Vision",
       Route::File,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryWaves,
       "View > Cross-Eyed Stereo Vision",
       Route::CategoryItem,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryWaves,
       "View > Cross-Eyed Stereo Vision",
       Route::NextObject,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryWaves,
       "View > Parallel View Stereo Vision",
       Route::File,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryWaves,
       "View > Parallel View Stereo Vision",
       Route::CategoryItem,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategoryWaves,
       "View > Parallel View Stereo Vision",
       Route::NextObject,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},

      {kCmdODELatticeModels,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::NextObject,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODELatticeModels,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::CategoryItem,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODELatticeModels,
       "Settings > Set Parameters, Modify Object [OK, field 10 changed]",
       Route::File,
       {"file line 368 (carried by the bare choice)", "the table does not keep it"},
       kParameters},
      {kCmdODELatticeModels,
       "Action > Hide Normal Mode Display",
       Route::CategoryItem,
       {"file line 343 (carried by the bare choice)", "the table does not keep it"},
       kOwnNormalModes},
      {kCmdODE1D_1stOrder,
       "Settings > Set Eye Separation & Dot Size [OK, field 3 changed]",
       Route::File,
       {"pane (carried by the bare choice)"},
       kOwnPen},
      {kCmdODE1D_1stOrder,
       "Settings > Set Eye Separation & Dot Size [Create, field 3 changed]",
       Route::NextObject,
       {"pane (carried by the bare choice)"},
       kOwnPen},
      {kCmdODE1D_1stOrder,
       "Settings > Set Eye Separation & Dot Size [Create, field 3 changed]",
       Route::File,
       {"pane (carried by the bare choice)"},
       kOwnPen},
      // The paraboloid after the planes, cones and spheres, both in their own
      // anaglyph.
      {kCmdCategorySurfaces,
       "View > Anaglyph Stereo Vision",
       Route::NextObject,
       kOwnAnaglyphsColourViewAndLights,
       kOwnAnaglyph},
      {kCmdCategorySurfaces,
       "View > Anaglyph Object Into Room",
       Route::NextObject,
       kOwnAnaglyphsColourViewAndLights,
       kOwnAnaglyph},
      {kCmdCategoryWaves,
       "View > Anaglyph Object Into Room",
       Route::NextObject,
       {"file line 449 (carried by the bare choice)"},
       "a wave that draws flat ends the anaglyph: its room position, with no anaglyph on, goes at the next choice",
       0,
       {CubicSchrodinger2Breather}},
      // The user's anaglyph on a cubic Schroedinger wave, the next of which draws
      // in an anaglyph of its own.
      {kCmdCategoryWaves,
       "View > Anaglyph Stereo Vision",
       Route::NextObject,
       kAnaglyphsColourViewAndLights,
       kUsersAnaglyphOverAnOwn,
       CubicSchrodinger1Breather},
      {kCmdCategoryWaves,
       "View > Anaglyph Object Into Room",
       Route::NextObject,
       kAnaglyphsColourViewAndLights,
       kUsersAnaglyphOverAnOwn,
       CubicSchrodinger2Breather},
      {kCmdCategoryWaves,
       "View > Anaglyph Object Into Room",
       Route::File,
       {"menu 'View > Anaglyph Object Into Room' (carried by the bare choice)",
        "menu 'View > Anaglyph Stereo Vision [checked]' (carried by the bare choice)"},
       "after an open no anaglyph is the user's: the next cubic Schroedinger wave shows its own anaglyph stereo "
       "vision, not the room position of the file",
       CubicSchrodinger2Breather},
      {kCmdCategoryWaves,
       "Settings > ODE Settings... [OK, field 1 changed]",
       Route::CategoryItem,
       {"the table does not keep it"},
       kObjectsOwn},
      {kCmdCategoryWaves,
       "View > Patch Display",
       Route::CategoryItem,
       {"the table does not keep it"},
       kDisplayStyleAtTheCategory},
      // The ellipse's letters F and S after the circle's ticks (the curves
      // after the other objects taken as A draw no letters).
      {kCmdCategoryPlaneCurves,
       "View > Show Ticks On Axes",
       Route::NextObject,
       {"pane (carried by the bare choice)", "the table does not keep it"},
       "the letters an object draws come out the same whatever the object before drew; the bare choice draws them in "
       "the font the tick digits of the object before left on the port",
       Circle},
      // Side-by-side stereo chosen on a surface as A (the first surface
      // offers none); the object after the spherical helicoid is greyed.
      {kCmdCategorySurfaces,
       "View > Cross-Eyed Stereo Vision",
       Route::NextObject,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide,
       0,
       {SphericalHelicoidSurface}},
      {kCmdCategorySurfaces,
       "View > Cross-Eyed Stereo Vision",
       Route::CategoryItem,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategorySurfaces,
       "View > Cross-Eyed Stereo Vision",
       Route::File,
       {"file line 418 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide,
       0,
       {SphericalHelicoidSurface}},
      {kCmdCategorySurfaces,
       "View > Parallel View Stereo Vision",
       Route::NextObject,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide,
       0,
       {SphericalHelicoidSurface}},
      {kCmdCategorySurfaces,
       "View > Parallel View Stereo Vision",
       Route::CategoryItem,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide},
      {kCmdCategorySurfaces,
       "View > Parallel View Stereo Vision",
       Route::File,
       {"file line 416 (carried by the bare choice)", "the table does not keep it"},
       kSideBySide,
       0,
       {SphericalHelicoidSurface}},
      // A surface's point cloud display, then the next surface (straight
      // and after the file); the implicit surfaces and the densities render
      // their own cloud.
      {kCmdCategorySurfaces,
       "View > Point Cloud Display",
       Route::NextObject,
       {"menu 'File > Save Surface as Triangulation File... [greyed]' (carried by the bare choice)"},
       kTriangulationOfTheCloudShown,
       0,
       {PlaneAndCone, Paraboloid_Implicit, CayleyCubic_Implicit, Hydrogen210}},
      {kCmdCategorySurfaces,
       "View > Point Cloud Display",
       Route::File,
       {"menu 'File > Save Surface as Triangulation File... [greyed]' (carried by the bare choice)"},
       kTriangulationOfTheCloudShown,
       0,
       {PlaneAndCone, Paraboloid_Implicit, CayleyCubic_Implicit, Hydrogen210}},
      // The raytrace resolution typed on the user's implicit surface, then
      // the first Ward soliton, the conformal maps' first map and the file.
      {kCmdCategorySurfaces,
       "Settings > Set Raytrace Parameters... [OK, field 2 changed]",
       Route::NextObject,
       {"file line 448 (carried by the bare choice)", "the table does not keep it"},
       kRaytraceResolutionIsTheObjectsOwn,
       UserDefined_Implicit},
      {kCmdCategorySurfaces,
       "Settings > Set Raytrace Parameters... [OK, field 2 changed]",
       Route::CategoryItem,
       {"file line 448 (carried by the bare choice)", "the table does not keep it"},
       kRaytraceResolutionIsTheObjectsOwn,
       UserDefined_Implicit},
      {kCmdCategorySurfaces,
       "Settings > Set Raytrace Parameters... [OK, field 2 changed]",
       Route::File,
       {"file line 448 (carried by the bare choice)", "the table does not keep it"},
       kRaytraceResolutionIsTheObjectsOwn,
       UserDefined_Implicit},
    };
    for (Departure& d : SurfacesDisplayStyleGoes()) list.push_back(std::move(d));
    return list;
  }();
  return list;
}

// ---- What the bare choice must carry ------------------------------------------------

// Cases in which the bare choice carries a step to B in each of the three
// looks (a line of the file, an item's marks in the bar, pixels of the
// pane): the background and the colour view, which no standard defaults
// set anew, carried to the next polyhedron; the polyhedra's display style,
// which only the category switch sets anew. A comparison that looked at
// fewer lines, items or pixels would miss them.
struct Carried {
  std::int32_t category;
  const char* step;
  Route route;
  const char* item;  // an item of the bar whose marks are carried
};

const Carried kCarried[] = {
    {kCmdCategoryPolyhedra, "View > Black Background", Route::NextObject, "View > Black Background"},
    {kCmdCategoryPolyhedra, "View > Black & White", Route::NextObject, "View > Color"},
    {kCmdCategoryPolyhedra, "View > Wireframe Display", Route::NextObject, "View > Patch Display"},
};

// What a route's outcome line says is carried: the file's lines, the bar's
// items (quoted) and the pixels.
struct CarriedSeen {
  int lines = 0;
  std::string items;
  long pixels = 0;
};

CarriedSeen CarriedIn(const std::string& line) {
  CarriedSeen c;
  const std::size_t from = line.find(", carried: lines");
  const std::size_t items = line.find(", items", from);
  if (from == std::string::npos || items == std::string::npos) return c;
  std::istringstream lines(line.substr(from + 16, items - from - 16));
  for (std::string n; lines >> n;) ++c.lines;
  const std::size_t semicolon = line.find("; ", items);
  const std::string rest = line.substr(items, semicolon == std::string::npos ? std::string::npos : semicolon - items);
  const std::size_t comma = rest.rfind(", ");
  c.items = rest.substr(0, comma);
  c.pixels = std::atol(rest.c_str() + comma + 2);
  return c;
}

// ---- The menus swept ----------------------------------------------------------------

// The categories of the fixed part, and its steps there.
bool InTheFixedPart(const Category& c) {
  return c.item == kCmdCategoryPolyhedra || c.item == kCmdODE2D_1stOrder;
}
const char* const kFixedSteps[] = {"View > Black Background", "View > Show Axes", "View > Black & White",
                                   "View > Orthographic Projection", "Action > Hide ODE Controls",
                                   "View > Wireframe Display", kKeyHeldStep};
bool AFixedStep(const std::string& path) {
  return std::find_if(std::begin(kFixedSteps), std::end(kFixedSteps),
                      [&](const char* s) { return path == s; }) != std::end(kFixedSteps);
}

// The objects of a category's menu taken as A, each with the next object
// of the menu (the first after the last) as B: the first object takes every
// step, split over the shards of the whole sweep; each other object of the
// menu takes the key held and two of its bar's steps, its index in the menu
// choosing which (Objects shards, whole sweep only).
struct SweptMenu {
  Category category;
  std::vector<std::int32_t> objects;  // the menu's objects, as the program's menu holds them
  std::size_t aFrom = 0, aTo = 1;     // A: objects[aFrom] .. objects[aTo - 1]
  Category other;                     // the next category of the bar
  std::int32_t othersFirst = 0;
  int shard = 0, shards = 1;  // of the first object's steps
  int part = 0;               // the Objects shard's number
  bool EveryStep() const { return aFrom == 0; }
  std::int32_t First() const { return objects[0]; }
  std::int32_t NextOf(std::size_t k) const { return objects[(k + 1) % objects.size()]; }
};

std::string NameOf(const SweptMenu& m) {
  if (!m.EveryStep()) return std::string(m.category.name) + "Objects" + std::to_string(m.part);
  return std::string(m.category.name) + (m.shards > 1 ? std::to_string(m.shard) : "");
}
void PrintTo(const SweptMenu& m, std::ostream* os) { *os << NameOf(m); }

// The objects each Objects shard takes as A.
constexpr std::size_t kObjectsPerShard = 8;

std::vector<SweptMenu> SweptMenus() {
  std::vector<SweptMenu> menus;
  const bool full = gui::FullSweep();
  const std::vector<Category>& all = gui::ObjectMenuCategories();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Category& c = all[i];
    if (!full && !InTheFixedPart(c)) continue;
    const std::vector<std::int32_t> items = ObjectsOf(c);
    const Category& other = all[(i + 1) % all.size()];
    const std::vector<std::int32_t> others = ObjectsOf(other);
    if (items.size() < 2 || others.empty()) continue;
    const int shards = full ? 8 : 1;
    for (int k = 0; k < shards; ++k) menus.push_back({c, items, 0, 1, other, others[0], k, shards, 0});
    if (!full) continue;
    int part = 0;
    for (std::size_t from = 1; from < items.size(); from += kObjectsPerShard)
      menus.push_back({c, items, from, std::min(items.size(), from + kObjectsPerShard), other, others[0], 0, 1, part++});
  }
  return menus;
}

// ---- What B shows -------------------------------------------------------------------

struct Seen {
  std::vector<std::string> file;
  std::map<std::string, std::string> bar;  // item -> its line with its marks
  gui::Snapshot pane;
  // What a comparison must reach, counted apart from the comparison: the
  // lines the settings writer gives for B, and the menus and items of the
  // bar.
  std::size_t written = 0, inTheBar = 0;
};

// How many lines of the file, items of the bar and pixels of the pane a
// comparison of four looks compared, and what differed.
struct Comparison {
  std::size_t fileLines = 0, barItems = 0, pixels = 0;
  // The most lines the writer gave B after the step and items the bar held
  // in the four looks.
  std::size_t written = 0, inTheBar = 0;
  bool bareCarries = false;
  // What the bare choice carries: the file's lines (their numbers), the
  // bar's items and the pane's pixels.
  std::vector<std::size_t> carriedLines;
  std::vector<std::string> carriedItems;
  long carriedPixels = 0;
  std::string differences;
};

// The four looks at B: bare and as the program makes them, each
// without and with the step. Where bare-with differs from bare-without,
// program-with must equal bare-with; elsewhere program-with must equal
// program-without.
Comparison Compare(const Seen& bare0, const Seen& bare1, const Seen& prog0, const Seen& prog1) {
  Comparison c;
  // The lines of B after the step (bare and the program's) are each
  // compared; the bar's items of all four looks.
  c.written = std::max(bare1.written, prog1.written);
  for (const Seen* s : {&bare0, &bare1, &prog0, &prog1}) c.inTheBar = std::max(c.inTheBar, s->inTheBar);
  std::string& d = c.differences;
  // Every difference, each named apart: a departure excuses only those it
  // names (DifferenceOf).
  const auto note = [&](const std::string& s) { d += "; " + s; };
  // The file, line by line; a file whose length the step changes is
  // compared whole.
  {
    const auto& b0 = bare0.file;
    const auto& b1 = bare1.file;
    const auto& p0 = prog0.file;
    const auto& p1 = prog1.file;
    if (b0.size() != b1.size()) {
      c.bareCarries = true;
      c.fileLines = std::max(b1.size(), p1.size());
      if (p1 != b1)
        note("file: " + std::to_string(p1.size()) + " lines, the bare choice's " + std::to_string(b1.size()));
    } else {
      const std::size_t n = std::max({b1.size(), p0.size(), p1.size()});
      const auto at = [](const std::vector<std::string>& v, std::size_t i) {
        return i < v.size() ? v[i] : std::string("(no line)");
      };
      for (std::size_t i = 0; i < n; ++i) {
        ++c.fileLines;
        const bool carried = at(b0, i) != at(b1, i);
        if (carried) c.carriedLines.push_back(i + 1);
        c.bareCarries = c.bareCarries || carried;
        const std::string want = carried ? at(b1, i) : at(p0, i);
        if (at(p1, i) != want)
          note("file line " + std::to_string(i + 1) + " '" + at(p1, i) + "' instead of '" + want + "' (" +
               (carried ? "carried by the bare choice" : "as without the step") + ")");
      }
    }
  }
  // The bar, item by item.
  {
    std::vector<std::string> items;
    for (const Seen* s : {&bare0, &bare1, &prog0, &prog1})
      for (const auto& [item, line] : s->bar) items.push_back(item);
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    const auto at = [](const Seen& s, const std::string& item) {
      const auto it = s.bar.find(item);
      return it == s.bar.end() ? item + " (absent)" : it->second;
    };
    for (const std::string& item : items) {
      ++c.barItems;
      const bool carried = at(bare0, item) != at(bare1, item);
      if (carried) c.carriedItems.push_back(item);
      c.bareCarries = c.bareCarries || carried;
      const std::string want = carried ? at(bare1, item) : at(prog0, item);
      if (at(prog1, item) != want)
        note("menu '" + at(prog1, item) + "' instead of '" + want + "' (" +
             (carried ? "carried by the bare choice" : "as without the step") + ")");
    }
  }
  // The pane, pixel by pixel.
  {
    const gui::Snapshot* all[] = {&bare0.pane, &bare1.pane, &prog0.pane, &prog1.pane};
    bool sameSize = true;
    for (const gui::Snapshot* s : all)
      sameSize = sameSize && s->Width() == bare0.pane.Width() && s->Height() == bare0.pane.Height();
    if (!sameSize) {
      note("pane sizes " + std::to_string(bare0.pane.Width()) + "x" + std::to_string(bare0.pane.Height()) + ", " +
           std::to_string(bare1.pane.Width()) + "x" + std::to_string(bare1.pane.Height()) + " bare, " +
           std::to_string(prog0.pane.Width()) + "x" + std::to_string(prog0.pane.Height()) + ", " +
           std::to_string(prog1.pane.Width()) + "x" + std::to_string(prog1.pane.Height()) + " the program's");
    } else {
      long carriedWrong = 0, keptWrong = 0;
      for (int y = 0; y < bare0.pane.Height(); ++y)
        for (int x = 0; x < bare0.pane.Width(); ++x) {
          ++c.pixels;
          const bool carried = bare0.pane.At(x, y) != bare1.pane.At(x, y);
          if (carried) ++c.carriedPixels;
          c.bareCarries = c.bareCarries || carried;
          const gui::Colour want = carried ? bare1.pane.At(x, y) : prog0.pane.At(x, y);
          if (prog1.pane.At(x, y) != want) ++(carried ? carriedWrong : keptWrong);
        }
      if (carriedWrong != 0)
        note("pane: " + std::to_string(carriedWrong) + " pixels not as the bare choice carries them");
      if (keptWrong != 0) note("pane: " + std::to_string(keptWrong) + " pixels not as without the step");
    }
  }
  if (!d.empty()) d = d.substr(2);
  return c;
}

// ---- The fixture --------------------------------------------------------------------

class BareObjectChoice : public gui::ObjectRouteTest, public ::testing::WithParamInterface<SweptMenu> {
 protected:
  void TearDown() override {
    SetObjectChoicesBare(false);
    gui::ObjectRouteTest::TearDown();
  }

  // The step taken on the object shown: the item chosen, its dialog's field
  // changed and the dialog confirmed with the step's button; the key held
  // while the object is chosen again.
  static std::string TakeStep(std::int32_t object, const Step& s) {
    if (s.path == kKeyHeldStep) return ChooseObject(object, GDK_KEY_3);
    if (std::string why = ChooseStopped(s.id); !why.empty()) return why;
    xIWindow* w = DialogShown();
    if (s.button.empty()) {
      if (w != nullptr) return "a dialog showed";
      return "";
    }
    if (w == nullptr) return "no dialog showed";
    std::vector<xStringInput*> fields = NumericFields(w);
    if (s.field >= static_cast<int>(fields.size())) return "the dialog has fewer fields";
    xButton* press = s.button == "OK" ? static_cast<xButton*>(ButtonOf<OKButton>(w))
                                      : static_cast<xButton*>(ButtonOf<CreateButton>(w));
    if (press == nullptr) return "the dialog has no " + s.button;
    if (s.field >= 0) gui::Type(fields[s.field], *ChangedNumber(gui::Text(fields[s.field])));
    gui::QueueEscape();
    gui::Click(press);
    gui::DropQueuedInput();
    if (DialogShown() != nullptr) {
      gui::CancelOpenDialogs();
      return "the dialog refused the number";
    }
    return "";
  }

  Seen Look() {
    if (AnInputWindowShows) gui::CancelOpenDialogs();
    gui::PumpEvents();
    Seen s;
    for (const std::string& l : gui::WalkedBarLines()) s.bar[ItemOfLine(l)] = l;
    s.pane = WindowPane();
    s.file = gui::SplitLines(SavedFile());
    s.written = gui::SplitLines(SettingsText()).size();
    s.inTheBar = s.bar.size();
    return s;
  }

  // Start-up, A's category and A, the step when given, then the route to B:
  // what B shows; nothing when a choice or the step could not be made (why).
  std::optional<Seen> Run(const SweptMenu& m, bool bare, const Step& s, bool withTheStep, Route route,
                          std::string& why) {
    const Step* step = withTheStep ? &s : nullptr;
    StartAfresh();
    SetObjectChoicesBare(bare);
    why = ChooseStopped(m.category.item);
    if (why.empty()) why = ChooseObject(s.a);
    // What A shows before the step: its settings as the writer gives them
    // and the bar's lines (reading either changes nothing).
    atA_.clear();
    if (why.empty()) {
      atA_ = SettingsText();
      for (const std::string& l : gui::WalkedBarLines()) atA_ += l + "\n";
    }
    if (why.empty() && step != nullptr) {
      why = TakeStep(s.a, *step);
      if (!why.empty()) why = "the step: " + why;
    }
    if (why.empty() && route == Route::CategoryItem) why = ChooseStopped(m.other.item);
    if (why.empty() && route == Route::File) {
      // A's file, opened after start-up.
      if (!settings_) settings_.emplace();
      std::error_code ignored;
      fs::remove(settings_->PathOf("carried.stng"), ignored);
      if (settings_->Save("carried.stng").empty()) why = "A's file not saved";
      StartAfresh();
      SetObjectChoicesBare(bare);
      if (why.empty()) {
        // The open draws the object as its choice does: a picture that runs
        // until stopped ends after its first frame.
        gui::QueueEscape();
        settings_->Open("carried.stng");
        SetFileChooserProc(gui::CancelFileChooser);
        if (AnInputWindowShows) gui::CancelOpenDialogs();
        gui::DropQueuedInput();
      }
    }
    if (why.empty()) why = ChooseObject(route == Route::CategoryItem ? m.othersFirst : s.b);
    std::optional<Seen> seen;
    if (why.empty()) seen = Look();
    SetObjectChoicesBare(false);
    return seen;
  }

  // Whether the table keeps the step's value at the route's choice.
  static bool TheTableKeepsIt(const SweptMenu& m, const Step& s, Route route) {
    if (s.path == kKeyHeldStep) {
      for (const UsersChoiceRow& row : UsersChoicesTable())
        if (row.key != nullptr && std::string(row.key).find("digit key") != std::string::npos)
          return route == Route::NextObject     ? row.objectChoice == ChoiceFate::Kept
                 : route == Route::CategoryItem ? row.categoryItem == ChoiceFate::Kept
                                                : row.fileTellsIt;
      return false;
    }
    // B no object choice after A keeps all A shows: after A's file too for
    // the user's plane curves, whose file opens the user's curve; the open
    // of an implicit surface's file sets up none since its standard
    // defaults.
    if ((route == Route::NextObject || (route == Route::File && s.b != UserDefined_Implicit)) &&
        ChoosingItKeepsThePresentState(s.a, s.b))
      return true;
    if (route == Route::NextObject)
      return ObjectChoiceFateOf(s.path.c_str(), m.category.item, s.b) == ChoiceFate::Kept;
    if (route == Route::File) {
      // The file's value becomes the user's where the file tells it, and
      // the next object keeps it.
      if (ObjectChoiceFateOf(s.path.c_str(), m.category.item, s.b) != ChoiceFate::Kept) return false;
      for (const UsersChoiceRow& row : UsersChoicesTable())
        if (std::find(row.items.begin(), row.items.end(), s.path) != row.items.end()) return row.fileTellsIt;
      return false;
    }
    // Through the other category's item: kept where the first object there
    // keeps it and a row naming the step keeps it at the item.
    if (ObjectChoiceFateOf(s.path.c_str(), m.other.item, m.othersFirst) != ChoiceFate::Kept) return false;
    for (const UsersChoiceRow& row : UsersChoicesTable())
      if (std::find(row.items.begin(), row.items.end(), s.path) != row.items.end() &&
          !CategoryItemSetsAnew(row, m.other.item))
        return true;
    return false;
  }

  // What A showed before the step in the last run (see Run).
  std::string atA_;

  // The looks at B without the step, bare and the program's, by each route:
  // they hang on A, B (or the other category's first object), the route and
  // the bareness, never on the step, so that each is made once in a child,
  // from start-up as every look is, and serves each step taken on the same
  // A. A value the return to start-up does not give back (a user's formula
  // another category set, say) may have changed since: a look is made again
  // unless A showed the same settings and bar before it as in the run with
  // the step. The steps of an A are listed together: the looks of another A
  // are let go when the next A comes.
  struct WithoutTheStep {
    std::int32_t a, b;
    Route route;
    bool bare;
    auto operator<=>(const WithoutTheStep&) const = default;
  };
  struct Made {
    std::optional<Seen> seen;
    std::string why, atA;
  };
  std::map<WithoutTheStep, Made> withoutTheStep_;

  const std::optional<Seen>& LookWithoutTheStep(const SweptMenu& m, bool bare, const Step& s, Route route,
                                                const std::string& atA, std::string& why) {
    if (!withoutTheStep_.empty() && withoutTheStep_.begin()->first.a != s.a) withoutTheStep_.clear();
    Made& made = withoutTheStep_[WithoutTheStep{s.a, s.b, route, bare}];
    if (made.atA.empty() || made.atA != atA) {
      made.seen = Run(m, bare, s, false, route, made.why);
      made.atA = atA_;
    }
    why = made.why;
    return made.seen;
  }

  // One case: the step on A, B by both routes; "same", "skipped: why" or
  // the differences, each route's on a line of its own, with the counts
  // compared.
  std::string RunStep(const SweptMenu& m, const Step& s) {
    std::string out;
    bool anyRoute = false;
    for (Route route : {Route::NextObject, Route::CategoryItem, Route::File}) {
      std::string why;
      const std::optional<Seen> prog1 = Run(m, false, s, true, route, why);
      if (!prog1) {
        out += std::string(NameOf(route)) + ": skipped: " + why + "\n";
        continue;
      }
      const std::string progAtA = atA_;
      const std::optional<Seen> bare1 = Run(m, true, s, true, route, why);
      if (!bare1) return std::string(NameOf(route)) + ": the bare step: " + why;
      const std::string bareAtA = atA_;
      const std::optional<Seen>& bare0 = LookWithoutTheStep(m, true, s, route, bareAtA, why);
      if (!bare0) return std::string(NameOf(route)) + ": bare, without the step: " + why;
      const std::optional<Seen>& prog0 = LookWithoutTheStep(m, false, s, route, progAtA, why);
      if (!prog0) return std::string(NameOf(route)) + ": without the step: " + why;
      anyRoute = true;
      const Comparison c = Compare(*bare0, *bare1, *prog0, *prog1);
      std::string line = std::string(NameOf(route)) + ": compared " + std::to_string(c.fileLines) + " lines of " +
                         std::to_string(c.written) + " written, " + std::to_string(c.barItems) + " items of " +
                         std::to_string(c.inTheBar) + " in the bar, " + std::to_string(c.pixels) + " pixels";
      line += ", carried: lines";
      for (std::size_t l : c.carriedLines) line += " " + std::to_string(l);
      line += ", items";
      for (const std::string& item : c.carriedItems) line += " '" + item + "'";
      line += ", " + std::to_string(c.carriedPixels) + " pixels";
      if (!c.differences.empty()) line += "; not as the bare choice: " + c.differences;
      if (c.bareCarries && !TheTableKeepsIt(m, s, route))
        line += "; the bare choice carries it, the table does not keep it";
      out += line + "\n";
    }
    if (!anyRoute) return "skipped:\n" + out;
    return out;
  }
};

using gui::StepsFile;
fs::path CountsFile(const fs::path& dir) { return dir / "counts.txt"; }
fs::path BarFile(const fs::path& dir) { return dir / "bar.txt"; }

std::vector<Step> ReadSteps(const fs::path& dir, const SweptMenu& m) {
  std::vector<Step> steps;
  for (const std::string& l : gui::ShardOfStepLines(dir, m.shard, m.shards)) {
    std::istringstream fields(l);
    Step s;
    std::string id, field;
    if (!std::getline(fields, id, '\t') || !std::getline(fields, s.path, '\t') || !std::getline(fields, field, '\t'))
      continue;
    std::string a, b;
    if (!std::getline(fields, s.button, '\t') || !std::getline(fields, a, '\t') || !std::getline(fields, b, '\t'))
      continue;
    s.id = std::stoi(id);
    s.field = std::stoi(field);
    s.a = std::stoi(a);
    s.b = std::stoi(b);
    steps.push_back(s);
  }
  return steps;
}

// The outcome of a child's case: one line per route joined with " | " by
// the child protocol's one line.
std::string OneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', '|');
  return s;
}

// The differences a route's outcome line shows, each named as a departure
// names it: what differs (a file line, a menu line, the pane) and how ("carried
// by the bare choice" or "as without the step"), without the values.
std::vector<std::string> DifferencesOf(const std::string& line) {
  std::vector<std::string> out;
  const std::size_t at = line.find("; ");
  if (at == std::string::npos) return out;
  std::string rest = line.substr(at + 2);
  constexpr char kHead[] = "not as the bare choice: ";
  if (rest.rfind(kHead, 0) == 0) rest = rest.substr(sizeof kHead - 1);
  const auto how = [](const std::string& part) {
    const std::size_t open = part.rfind(" (");
    return open == std::string::npos ? std::string() : part.substr(open);
  };
  for (std::size_t from = 0; from <= rest.size();) {
    std::size_t to = rest.find("; ", from);
    if (to == std::string::npos) to = rest.size();
    const std::string part = rest.substr(from, to - from);
    from = to + 2;
    if (part.empty()) continue;
    if (part.rfind("file line ", 0) == 0) {
      out.push_back(part.substr(0, part.find(' ', 10)) + how(part));
    } else if (part.rfind("menu '", 0) == 0) {
      out.push_back(part.substr(0, part.find("' instead of '")) + "'" + how(part));
    } else if (part.rfind("pane: ", 0) == 0) {
      out.push_back(part.find("pixels not as the bare choice carries them") != std::string::npos
                        ? "pane (carried by the bare choice)"
                        : "pane (as without the step)");
    } else if (part.rfind("file: ", 0) == 0) {
      out.push_back("file length");
    } else if (part.rfind("pane sizes", 0) == 0) {
      out.push_back("pane sizes");
    } else if (part.find("the table does not keep it") != std::string::npos) {
      out.push_back("the table does not keep it");
    } else {
      out.push_back(part);
    }
  }
  return out;
}

// Whether the departure holds for the object A.
bool HoldsFor(const Departure& dep, std::int32_t a) {
  if (dep.object != 0) return dep.object == a;
  return std::find(dep.except.begin(), dep.except.end(), a) == dep.except.end();
}

// Whether the departure is the case's: its category, its step, its route and
// its object A.
bool TheCasesDeparture(const Departure& dep, const SweptMenu& m, const Step& s, Route route) {
  return dep.category == m.category.item && NameOf(s) == dep.step && dep.route == route && HoldsFor(dep, s.a);
}

TEST_P(BareObjectChoice, WhatTheNextObjectKeepsIsWhatTheBareChoiceCarries) {
  const SweptMenu& m = GetParam();
  // The steps of the bar each A's choice builds, listed in a child; each
  // step run in another. The first object's list holds each dialog's
  // variants as A shows them (each button, each numeric field changed); an
  // other object's holds the key held and two items of its bar, the object's
  // index choosing them and the variant of a dialog.
  const auto list = [&](const fs::path& dir) -> std::string {
    std::ofstream out(StepsFile(dir));
    std::size_t offered = 0;
    const auto write = [&](const gui::BarEntry& e, int field, const char* button, std::size_t k) {
      out << e.cmdID << '\t' << e.path << '\t' << field << '\t' << button << '\t' << m.objects[k] << '\t'
          << m.NextOf(k) << '\n';
    };
    for (std::size_t k = m.aFrom; k < m.aTo; ++k) {
      const std::int32_t a = m.objects[k];
      const gui::BarEntry key{0, kKeyHeldStep};
      if (std::string why = StartAtObject(m.category.item, a); !why.empty()) {
        if (m.EveryStep()) return why;
        write(key, -1, "", k);  // its run says why A is not chosen
        continue;
      }
      std::vector<gui::BarEntry> swept;
      const std::vector<gui::BarEntry> bar = gui::WalkBar();
      if (m.EveryStep()) {
        // The View and Settings items A's bar offers, as the bar holds
        // them, for the check that each is a step.
        std::ofstream leaves(BarFile(dir));
        for (const gui::BarEntry& e : bar)
          if (!e.opensMenu && e.reachable && (e.path.rfind("View > ", 0) == 0 || e.path.rfind("Settings > ", 0) == 0))
            leaves << e.path << '\n';
      }
      std::vector<gui::BarEntry> offers;
      for (const gui::BarEntry& e : bar)
        if (IsSwept(e)) offers.push_back(e);
      offered += offers.size();
      if (m.EveryStep()) {
        for (const gui::BarEntry& e : offers)
          if (gui::FullSweep() || AFixedStep(e.path)) swept.push_back(e);
      } else if (!offers.empty()) {
        swept.push_back(offers[k % offers.size()]);
        if (offers.size() > 1) swept.push_back(offers[(k + offers.size() / 2) % offers.size()]);
      }
      for (const gui::BarEntry& e : swept) {
        if (!StartAtObject(m.category.item, a).empty()) return "A not chosen again";
        // An item that cannot be chosen again is listed all the same: its
        // run says why it was skipped.
        const bool chosen = ChooseStopped(e.cmdID).empty();
        xIWindow* w = chosen ? DialogShown() : nullptr;
        if (w == nullptr) {
          write(e, -1, "", k);
          continue;
        }
        const int fields = static_cast<int>(NumericFields(w).size());
        for (const char* button : {"OK", "Create"}) {
          const bool has = std::string(button) == "OK" ? ButtonOf<OKButton>(w) != nullptr
                                                       : ButtonOf<CreateButton>(w) != nullptr;
          if (!has) continue;
          if (!m.EveryStep()) {
            write(e, static_cast<int>(k % (fields + 1)) - 1, button, k);
            break;
          }
          for (int f = -1; f < fields; ++f) write(e, f, button, k);
        }
        gui::CancelOpenDialogs();
      }
      write(key, -1, "", k);
    }
    std::ofstream(CountsFile(dir)) << offered << '\n';
    return "listed";
  };
  if (gui::RunTheChildsPhase<Step>(
          list, [&](const fs::path& dir) { return ReadSteps(dir, m); },
          [&](const Step& s) { return OneLine(RunStep(m, s)); }))
    return;
  std::error_code ignored;
  const fs::path dir = gui::FreshScratchDirectory("orlanvis-bare-choice", NameOf(m));
  ASSERT_EQ(gui::ListedInAChild(dir), "listed");
  const std::vector<Step> steps = ReadSteps(dir, m);
  std::size_t offered = 0;
  std::ifstream(CountsFile(dir)) >> offered;
  ASSERT_GE(offered, 5u) << "the bar of " << m.category.name << " offers few items";
  if (m.EveryStep()) {
    // Each View and Settings item of A's bar (those of the fixed steps in
    // the fixed part) is a step of the list, and so is the key held.
    std::vector<std::string> listed;
    for (const std::string& l : gui::ShardOfStepLines(dir, 0, 1)) {
      const std::size_t from = l.find('\t') + 1;
      listed.push_back(l.substr(from, l.find('\t', from) - from));
    }
    std::size_t items = 0;
    std::ifstream leaves(BarFile(dir));
    for (std::string path; std::getline(leaves, path);) {
      if (!gui::FullSweep() && !AFixedStep(path)) continue;
      ++items;
      EXPECT_TRUE(std::find(listed.begin(), listed.end(), path) != listed.end())
          << m.category.name << ": the bar's item '" << path << "' is no step of the check";
    }
    EXPECT_TRUE(std::find(listed.begin(), listed.end(), kKeyHeldStep) != listed.end())
        << m.category.name << ": the key held is no step of the check";
    std::printf("%s: %zu View and Settings items of the bar checked to be steps\n", NameOf(m).c_str(), items);
  }
  // The objects taken as A: the first object in the fixed part; in the
  // whole sweep every object of the menu, the first by the shards holding
  // its steps, the others by the Objects shards.
  {
    std::vector<std::int32_t> as;
    for (const Step& s : steps)
      if (std::find(as.begin(), as.end(), s.a) == as.end()) as.push_back(s.a);
    std::printf("%s: %zu objects taken as A here (%zu to %zu of the %zu objects of the menu), %zu steps\n",
                NameOf(m).c_str(), as.size(), m.aFrom + 1, m.aTo, m.objects.size(), steps.size());
    if (m.EveryStep() && m.shard == 0) {
      std::size_t planned = 0;
      for (const SweptMenu& other : SweptMenus())
        if (other.category.item == m.category.item && (!other.EveryStep() || other.shard == 0))
          planned += other.aTo - other.aFrom;
      std::printf("%s: the shards of this run take %zu of the %zu objects of the menu as A\n", m.category.name,
                  planned, m.objects.size());
    }
    if (!m.EveryStep()) {
      EXPECT_EQ(as.size(), m.aTo - m.aFrom) << m.category.name << ": an object of the shard took no step as A";
    }
  }
  const std::vector<std::string> outcomes = gui::StepOutcomes(dir, steps.size());
  std::vector<bool> met(kDepartures().size(), false);
  // The steps that compared B by a route at least (a step whose every route
  // was skipped, say refused by its dialog, meets no departure and needs
  // none).
  std::vector<bool> comparedAStep(steps.size(), false);
  int same = 0, skipped = 0, departing = 0;
  int controlsSeen = 0;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const std::string& got = outcomes[k];
    const std::string where = std::string(m.category.name) + ", " + NameOf(steps[k]) +
                              (steps[k].a != m.First() ? " on object " + std::to_string(steps[k].a) : "");
    if (got.rfind("skipped:", 0) == 0) {
      ++skipped;
      std::printf("%s: %s\n", where.c_str(), got.c_str());
      continue;
    }
    bool bad = false;
    int compared = 0;
    std::istringstream routes(got);
    for (std::string line; std::getline(routes, line, '|');) {
      if (line.empty()) continue;
      const Route route = RouteOfLine(line);
      if (line.find(": skipped: ") != std::string::npos) {
        std::printf("%s, then %s\n", where.c_str(), line.c_str());
        continue;
      }
      if (line.find(": compared ") == std::string::npos) {
        ADD_FAILURE() << where << ": " << line;
        bad = true;
        continue;
      }
      ++compared;
      comparedAStep[k] = true;
      // Every line of the file, every item of the bar and every pixel of
      // the pane is compared.
      const std::string counts = line.substr(0, line.find(", carried"));
      if (counts.find(" 0 lines") != std::string::npos || counts.find(" 0 items") != std::string::npos ||
          counts.find(" 0 pixels") != std::string::npos) {
        ADD_FAILURE() << where << ": compared nothing of a look: " << line;
        bad = true;
      }
      // Each line the writer gave and each item of the bar is compared.
      std::size_t lines = 0, written = 0, items = 0, inTheBar = 0;
      if (std::sscanf(counts.c_str() + counts.find(": compared ") + 11,
                      "%zu lines of %zu written, %zu items of %zu in the bar", &lines, &written, &items,
                      &inTheBar) != 4 ||
          lines < written || items < inTheBar) {
        ADD_FAILURE() << where << ": compared fewer lines than the writer gave or items than the bar holds: "
                      << line;
        bad = true;
      }
      for (const Carried& want : kCarried)
        if (want.category == m.category.item && steps[k].a == m.First() && NameOf(steps[k]) == want.step &&
            want.route == route) {
          const CarriedSeen c = CarriedIn(line);
          ++controlsSeen;
          if (c.lines == 0 || c.items.find(std::string("'") + want.item + "'") == std::string::npos || c.pixels == 0)
            ADD_FAILURE() << where << ": the bare choice carries the step in the file, to '" << want.item
                          << "' and in the pane; compared: " << line;
        }
      // Each difference must be named by a departure of the case, and each
      // line a departure of the case names must differ as it says.
      const std::vector<std::string> differences = DifferencesOf(line);
      std::vector<std::string> named;
      for (std::size_t e = 0; e < kDepartures().size(); ++e) {
        const Departure& dep = kDepartures()[e];
        if (!TheCasesDeparture(dep, m, steps[k], route)) continue;
        met[e] = true;
        for (const std::string& l : dep.lines) {
          named.emplace_back(l);
          if (std::find(differences.begin(), differences.end(), l) == differences.end()) {
            ADD_FAILURE() << where << ", then " << NameOf(route) << ": the departure excuses '" << l
                          << "', a difference this case does not show (" << dep.reason << "); the case: " << line;
            bad = true;
          }
        }
      }
      std::string unnamed;
      for (const std::string& d : differences)
        if (std::find(named.begin(), named.end(), d) == named.end()) unnamed += " \"" + d + "\"";
      if (!unnamed.empty()) {
        ADD_FAILURE() << where << ", then " << line << "\n  differences no departure names:" << unnamed;
        bad = true;
        continue;
      }
      if (!differences.empty()) {
        ++departing;
        std::printf("departs on purpose: %s: %s\n", where.c_str(), line.c_str());
        continue;
      }
      std::printf("%s, then %s\n", where.c_str(), line.c_str());
    }
    // A step whose every route was skipped compared nothing.
    if (!bad && compared > 0) ++same;
    if (!bad && compared == 0) ++skipped;
  }
  // A case whose every step was skipped passes no judgement on the next
  // object: it fails and says why.
  EXPECT_TRUE(same + departing > 0 || ::testing::Test::HasFailure())
      << m.category.name << ": no step compared the next object with the bare choice (" << skipped << " skipped)";
  // The fixed part takes every step of the list (the whole sweep's shards
  // take some each).
  if (m.shards == 1 && m.EveryStep()) {
    EXPECT_EQ(controlsSeen, std::count_if(std::begin(kCarried), std::end(kCarried),
                                          [&](const Carried& want) { return want.category == m.category.item; }))
        << m.category.name << ": a step the bare choice must carry was not taken";
  }
  // A departure whose step and object the shard compared must be met by a
  // case (of its route).
  for (std::size_t e = 0; e < kDepartures().size(); ++e) {
    const Departure& dep = kDepartures()[e];
    bool taken = false;
    for (std::size_t k = 0; k < steps.size() && !taken; ++k)
      taken = comparedAStep[k] && dep.category == m.category.item && NameOf(steps[k]) == dep.step &&
              HoldsFor(dep, steps[k].a);
    if (taken && !met[e])
      ADD_FAILURE() << m.category.name << ": no case meets the departure '" << dep.step << "' by "
                    << NameOf(dep.route) << " (" << dep.reason << "): take it out of the list";
  }
  std::printf("%s: %zu steps of %zu items offered, %d as the bare choices, %d skipped, %d departing on purpose\n",
              NameOf(m).c_str(), steps.size(), offered, same, skipped, departing);
  fs::remove_all(dir, ignored);
}

INSTANTIATE_TEST_SUITE_P(BareChoices, BareObjectChoice, ::testing::ValuesIn(SweptMenus()),
                         [](const ::testing::TestParamInfo<SweptMenu>& info) { return NameOf(info.param); });

}  // namespace
