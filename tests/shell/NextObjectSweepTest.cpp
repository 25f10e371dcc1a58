// What a user chose on an object, at the next object of the same menu. For
// the first object of each category's object menu (and in the whole sweep
// the one in the middle of the menu and the last but one too), every enabled leaf item of
// the View, Settings and Action menus that its choice builds is chosen (a
// dialog confirmed with its first number changed, and the same numbers typed
// where the step is taken on another object; a file chooser answered with
// Cancel), and one more step holds a digit key while the object draws;
// then the next object of the menu is chosen straight from it. What the next
// object shows (the walked bar, the pane, the messages and the settings file
// "Save Settings..." writes) is compared:
// - where the item's value is the user's and kept, with the next object on
//   which the same item was chosen (after start-up, the next object, the
//   item, the next object chosen again; where a user's object chosen again
//   keeps its own form, the first object and the next one again);
// - everywhere else (a value set anew at an object choice, or an object's
//   own), with the next object chosen after start-up.
// Each category's menu runs in a process of its own, started afresh: a child
// of the test binary lists the items from the bar and another runs them, so
// that neither a crash nor what another test left decides an outcome.
//
// A fixed few menus run in every test run; ORLANVIS_SWEEP=full in the
// environment runs the menus of every category.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gdk/gdkkeysyms.h>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/UsersChoicesTable.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/FractalMenus.h"
#include "shell/InputWindows.h"
#include "shell/PolyhedraODEAndWaveMenus.h"
#include "shell/SurfacesMenu.h"
#include "support/SweepMode.h"
#include "support/ChildProcesses.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/ObjectChoiceFixture.h"
#include "support/ObjectChoiceRoutes.h"
#include "support/ObjectMenuCategories.h"
#include "support/SettingsThroughMenu.h"
#include "support/TestIsolation.h"
#include "support/TextLines.h"
#include "support/VirtualTime.h"
#include "toolbox/Files.h"

namespace fs = std::filesystem;

namespace {

// ---- What an object choice does to a value the user set ---------------------------

// What choosing the next object of the menu does to the value an item set.
enum class AtTheNextObject {
  Kept,        // the user's choice, kept
  SetAnew,     // set anew by the standard defaults, the object's defaults or the category
  ObjectsOwn,  // the object's own value, given back
};

using gui::ChangedNumber;
using gui::ItemOfLine;
using gui::kKeyHeldStep;

// The sweep's first step: none.
constexpr const char kNoStep[] = "(none)";

// The program's table of the user's choices says what an object choice does
// to each item's value in the category swept; a held digit key is its row of
// a key held while a polyhedron draws. Every item the table does not name
// for the category, or whose value the next object sets for itself, is an
// object's own: the next object equals itself after the first.
// A surface's choice gives it its surface type (nextSurfaceType; -1 outside
// the surfaces): the rows name the surfaces of some types as setting their
// own value.
AtTheNextObject WhatTheNextObjectDoes(const std::string& path, std::int32_t categoryItem, std::int32_t next,
                                      std::int32_t nextSurfaceType) {
  ChoiceFate fate = ChoiceFate::ObjectsOwn;
  if (path == kKeyHeldStep) {
    for (const UsersChoiceRow& row : UsersChoicesTable())
      if (row.key != nullptr && std::string(row.key).find("digit key") != std::string::npos) {
        fate = row.objectChoice;
        break;
      }
  } else {
    fate = ObjectChoiceFateOf(path.c_str(), categoryItem, next, nextSurfaceType);
  }
  switch (fate) {
    case ChoiceFate::Kept: return AtTheNextObject::Kept;
    case ChoiceFate::SetAnew: return AtTheNextObject::SetAnew;
    case ChoiceFate::ObjectsOwn: break;
  }
  return AtTheNextObject::ObjectsOwn;
}

// ---- Differences found and not yet mended ------------------------------------------

// Differences the sweep finds while their mends are under way: printed, not
// failed. An entry matches a step of its category whose path begins with
// `steps` and whose differences hold `shows`; an entry that no step of a
// menu's shard that takes its step meets fails, so that a mended difference
// leaves the list.
// An entry with a first object holds for the cases from that object alone.
struct BeingMended {
  std::int32_t category;
  const char* steps;
  const char* shows;
  std::int32_t first = 0;
};

const std::vector<BeingMended>& BeingMendedList() {
  // A user's plane curve of another form than the one shown keeps the state
  // shown but sets its form's own axes and view (its defaults show the axes
  // and look from the standard place), so the step's hidden axes and moved
  // view go, where the same step taken on it is kept by its choice again.
  static const std::vector<BeingMended> list{
      {kCmdCategoryPlaneCurves, "View > Hide Axes", "kept, unlike the step taken on the next object",
       UserImplicitPlaneCurve},
      {kCmdCategoryPlaneCurves, "Settings > Set Object Translation...",
       "kept, unlike the step taken on the next object", UserImplicitPlaneCurve}};
  return list;
}

// The items of the bar whose check marks show an object's own value beside
// the user's value they set: the light set-ups (their background is the
// user's, the lights the next object's standard defaults give anew), the
// colorations (the user coloration formulas are the user's, the coloration
// an object draws with its own) and View > Distinguish Sides by Color (its
// black is the user's, its mark the two-sided colouring the standard
// defaults end). The bar of the next object is compared without them.
const char* const kOwnCheckMarks[] = {"Settings > Set Light Sources > ", "Action > Surface Coloration > ",
                                      "View > Distinguish Sides by Color"};

bool ShowsAnObjectsOwnMark(const std::string& item) {
  return std::any_of(std::begin(kOwnCheckMarks), std::end(kOwnCheckMarks),
                     [&](const char* own) { return item.rfind(own, 0) == 0; });
}

// The lines of a bar that show the user's value a step sets: those of the
// items of the table's rows that name the step (View > Black & White shows
// the colour view beside View > Color, the background beside the background
// items). The bar's other lines show what the object shows of its own, and
// a step may change that too on the object it is taken on: Black & White
// ends a space curve's two-sided colouring, a coloration ends the
// paraboloid's own anaglyph. The next object's choice gives those back, as
// it does after the same step taken on it and the object chosen again.
// The lines keep their greyed marks: the items of the user's value are
// offered alike whichever object the step was taken on.
std::vector<std::string> TheUsersValueLines(const std::vector<std::string>& bar, const std::string& path) {
  std::vector<std::string> items;
  for (const UsersChoiceRow& row : UsersChoicesTable())
    if (std::find(row.items.begin(), row.items.end(), path) != row.items.end())
      items.insert(items.end(), row.items.begin(), row.items.end());
  std::vector<std::string> lines;
  for (const std::string& l : bar) {
    if (std::find(items.begin(), items.end(), ItemOfLine(l)) == items.end() || ShowsAnObjectsOwnMark(ItemOfLine(l)))
      continue;
    lines.push_back(l);
  }
  return lines;
}

// ---- The menus swept ----------------------------------------------------------------

using Category = gui::MenuCategory;

const std::vector<Category>& Categories() { return gui::ObjectMenuCategories(); }

// The categories whose menus run in every test run.
bool InTheFixedPart(const Category& c) {
  return c.item == kCmdCategoryPolyhedra || c.item == kCmdODE2D_1stOrder;
}

// The first object of a category's menu and the next one: the first two items
// that choose an object (not the maps composed with the conformal map nor the
// waves' circular display, which change the object shown). Where the first
// object's bar does not offer the next one, the case takes the next object
// it offers (NextObjectOffered).
// A menu's steps are cut into shards, step k in shard k % shards, each a
// test of its own, so that no test runs long.
// `from` is the place of the first object in the menu (0: its first).
struct SweptMenu {
  Category category;
  std::int32_t first = 0, next = 0;
  int shard = 0, shards = 1;
  std::size_t from = 0;
};

std::string NameOf(const SweptMenu& m) {
  return std::string(m.category.name) + (m.from > 0 ? "From" + std::to_string(m.from) : "") +
         (m.shards > 1 ? std::to_string(m.shard) : "");
}

void PrintTo(const SweptMenu& m, std::ostream* os) { *os << NameOf(m); }

std::vector<SweptMenu> SweptMenus() {
  std::vector<SweptMenu> menus;
  const bool full = gui::FullSweep();
  for (const Category& c : Categories()) {
    if (!full && !InTheFixedPart(c)) continue;
    const std::vector<std::int32_t> items = gui::ObjectsOf(c);
    // The menus in shards: the whole sweep's of about fifteen steps, the
    // fixed part's of about thirty. The whole sweep starts from the first
    // object, the one in the middle of the menu and the last but one, each
    // followed by the next.
    const int shards = full ? 4 : 2;
    if (items.size() < 2) continue;
    std::vector<std::size_t> starts{0};
    if (full)
      for (const std::size_t at : {items.size() / 2 - 1, items.size() - 2})
        if (std::find(starts.begin(), starts.end(), at) == starts.end()) starts.push_back(at);
    for (const std::size_t at : starts)
      for (int k = 0; k < shards; ++k) menus.push_back({c, items[at], items[at + 1], k, shards, at});
  }
  return menus;
}

// ---- One step and one look ----------------------------------------------------------

// What the program shows of an object.
struct Seen {
  std::vector<std::string> bar;
  gui::Snapshot pane;
  std::vector<std::string> messages;
  std::vector<std::string> file;  // the settings file saved, and the save's messages
};

class NextObjectSweep : public gui::ObjectRouteTest, public ::testing::WithParamInterface<SweptMenu> {
 protected:

  // The numbers a step's dialog was confirmed with the first time the step
  // is taken in a case, by the labels of their fields, and the label of the
  // field it changed: the step taken on another object types the same
  // numbers into the fields of the same labels, so that both objects are
  // given the same choice. A dialog shows its own values of the object shown
  // in its other fields (the strips of Set Number of Frames...), which its
  // OK takes as the user's: the first object's, typed on the next object,
  // are the choice the step made.
  struct NumbersConfirmed {
    std::string changed;
    std::vector<std::pair<std::string, std::string>> numbers;
  };
  static inline std::optional<NumbersConfirmed> stepsNumbers_;

  // The labels of a dialog's numeric fields: the texts before and after
  // each without the range the text after it may tell (which follows the
  // object shown), or its place among the fields where it has none; a label
  // met again is told apart by its count.
  static std::vector<std::string> LabelsOf(const std::vector<xStringInput*>& fields) {
    std::vector<std::string> labels;
    std::map<std::string, int> met;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      std::string label;
      if (auto* i = dynamic_cast<myIntegerInput*>(fields[k]); i != nullptr && i->PreDisplay && i->PostDisplay)
        label = gui::Before(i) + "|" + gui::After(i);
      else if (auto* r = dynamic_cast<myRealInput*>(fields[k]); r != nullptr && r->PreDisplay && r->PostDisplay)
        label = gui::Before(r) + "|" + gui::After(r);
      if (const std::size_t range = label.find(" ---"); range != std::string::npos) label.erase(range);
      if (label.empty() || label == "|") label = "field " + std::to_string(k + 1);
      if (const int n = met[label]++; n > 0) label += " #" + std::to_string(n + 1);
      labels.push_back(label);
    }
    return labels;
  }

  // The dialog an item showed, confirmed as a user does who changes its
  // first number: the first field holding a number gets another, then OK
  // (Create where there is no OK); where the step was taken before in the
  // case, its fields get the numbers confirmed then. Numbers the dialog
  // refuses are typed back as they were and the dialog confirmed as shown.
  // Empty when the dialog closed or none showed, else why not.
  static std::string ConfirmWithTheFirstNumberChanged() {
    xIWindow* w = DialogShown();
    if (w == nullptr) return "";
    const std::vector<xStringInput*> fields = NumericFields(w);
    const std::vector<std::string> labels = LabelsOf(fields);
    std::vector<std::string> shown, typed;
    for (xStringInput* f : fields) shown.push_back(gui::Text(f));
    typed = shown;
    const bool first = !stepsNumbers_;
    if (first) {
      stepsNumbers_ = NumbersConfirmed{};
      if (!fields.empty()) {
        typed.front() = *ChangedNumber(shown.front());
        stepsNumbers_->changed = labels.front();
      }
    } else {
      const std::string& changed = stepsNumbers_->changed;
      if (!changed.empty() && std::find(labels.begin(), labels.end(), changed) == labels.end()) {
        gui::CancelOpenDialogs();
        return "the dialog shows no field '" + changed + "' here";
      }
      for (const auto& [label, number] : stepsNumbers_->numbers)
        if (const auto at = std::find(labels.begin(), labels.end(), label); at != labels.end())
          typed[at - labels.begin()] = number;
    }
    xButton* press = ButtonOf<OKButton>(w);
    if (press == nullptr) press = ButtonOf<CreateButton>(w);
    if (press == nullptr) {
      gui::CancelOpenDialogs();
      return "the dialog has no OK";
    }
    const auto confirm = [&] {
      gui::QueueEscape();
      gui::Click(press);
      gui::DropQueuedInput();
    };
    const auto typeIn = [&](const std::vector<std::string>& texts) {
      for (std::size_t k = 0; k < fields.size(); ++k)
        if (gui::Text(fields[k]) != texts[k]) gui::Type(fields[k], texts[k]);
    };
    typeIn(typed);
    confirm();
    if (DialogShown() == w && !fields.empty()) {
      typed = shown;
      typeIn(typed);
      confirm();
    }
    if (first)
      for (std::size_t k = 0; k < fields.size(); ++k) stepsNumbers_->numbers.emplace_back(labels[k], typed[k]);
    if (DialogShown() != nullptr) {
      gui::CancelOpenDialogs();
      return "the dialog stayed open";
    }
    return "";
  }

  // The step: a digit key held while the first object is chosen again, or
  // the item chosen (its dialog confirmed).
  static std::string TakeStep(std::int32_t object, std::int32_t id, const std::string& path) {
    if (path == kNoStep) return "";
    if (path == kKeyHeldStep) return ChooseObject(object, GDK_KEY_3);
    if (std::string why = ChooseStopped(id); !why.empty()) return why;
    return ConfirmWithTheFirstNumberChanged();
  }

  // What the object shown shows; a dialog left open is put away first.
  Seen Look() {
    if (AnInputWindowShows) gui::CancelOpenDialogs();
    gui::PumpEvents();
    Seen s;
    s.bar = gui::WalkedBarLines();
    s.pane = WindowPane();
    s.messages = Messages();
    s.file = gui::SplitLines(SavedFile());
    return s;
  }

  // How what is seen after the step on the first object differs from what
  // is expected, on one line; empty when it does not.
  static std::string Differences(const Seen& expected, const Seen& after, bool barOnly = false) {
    std::string d;
    const auto lines = [&d](const char* what, const std::vector<std::string>& a, const std::vector<std::string>& b) {
      int shown = 0;
      for (const std::string& l : a)
        if (std::find(b.begin(), b.end(), l) == b.end() && shown++ < 3) d += std::string("; ") + what + " expected: " + l;
      for (const std::string& l : b)
        if (std::find(a.begin(), a.end(), l) == a.end() && shown++ < 6) d += std::string("; ") + what + " instead: " + l;
      if (shown == 0 && a != b) d += std::string("; ") + what + ": the same lines in another order";
    };
    lines("menu", expected.bar, after.bar);
    if (barOnly) return d.empty() ? d : d.substr(2);
    if (expected.bar.empty() || after.bar.empty()) d += "; no menu line compared";
    lines("message", expected.messages, after.messages);
    if (expected.pane.Width() != after.pane.Width() || expected.pane.Height() != after.pane.Height())
      d += "; pane " + std::to_string(after.pane.Width()) + "x" + std::to_string(after.pane.Height()) + " instead of " +
           std::to_string(expected.pane.Width()) + "x" + std::to_string(expected.pane.Height());
    else if (const long n = CountDiffering(expected.pane, after.pane); n != 0)
      d += "; pane: " + std::to_string(n) + " pixels differ";
    const std::vector<std::string>&a = expected.file, &b = after.file;
    if (a.size() != b.size()) d += "; file: " + std::to_string(b.size()) + " lines instead of " + std::to_string(a.size());
    int shown = 0;
    std::size_t compared = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i, ++compared)
      if (a[i] != b[i] && shown++ < 6)
        d += "; file line " + std::to_string(i + 1) + " '" + b[i] + "' instead of '" + a[i] + "'";
    // Each line of both files compared, and neither file empty (a save that
    // wrote nothing compares nothing).
    if (compared != std::max(a.size(), b.size()) || compared == 0)
      d += "; only " + std::to_string(compared) + " of " + std::to_string(std::max(a.size(), b.size())) +
           " file lines compared";
    // Both looks saved a settings file: a greyed "Save Settings..." (no
    // object shown) or a refused save is no file, however alike.
    for (const std::vector<std::string>* f : {&a, &b})
      if (f->empty() || (*f)[0] != "Settings File")
        d += "; no settings file saved: '" + (f->empty() ? std::string() : (*f)[0]) + "'";
    return d.empty() ? d : d.substr(2);
  }

  // Start-up, the category and the objects chosen in turn straight from
  // their menu, the step taken after the object `at` (none: -1): what the
  // last object shows; nothing when a step could not be taken (why).
  // Where `barAfterTheStep` is given and the step leaves no dialog open, it
  // gets the bar as the object the step was taken on shows it (the look of
  // a run that ended with the step, which reads no more than the bar):
  // walking the bar reads the menus' widgets and changes nothing.
  std::optional<Seen> Run(const SweptMenu& m, const std::vector<std::int32_t>& objects, int at, std::int32_t id,
                          const std::string& path, std::string& why,
                          std::optional<std::vector<std::string>>* barAfterTheStep = nullptr,
                          const std::function<void()>& afterTheCategory = {}) {
    StartAfresh();
    why = ChooseStopped(m.category.item);
    if (why.empty() && afterTheCategory) afterTheCategory();
    for (std::size_t i = 0; i < objects.size() && why.empty(); ++i) {
      if (i + 1 == objects.size()) Messages().clear();
      why = ChooseObject(objects[i]);
      // What the first object shows before a step: its settings as the
      // writer gives them and the bar's lines (reading either changes
      // nothing).
      if (i == 0) {
        atFirst_.clear();
        if (why.empty()) {
          atFirst_ = SettingsText();
          for (const std::string& l : gui::WalkedBarLines()) atFirst_ += l + "\n";
        }
      }
      if (why.empty() && static_cast<int>(i) == at) {
        stepOnAnOwnBackground_ = IsABackgroundItem(path) && TheObjectShownSetsItsOwn(UsersValue::Background);
        why = TakeStep(objects[i], id, path);
        if (!why.empty()) why = "the step: " + why;
        if (why.empty() && barAfterTheStep != nullptr && !AnInputWindowShows) {
          gui::PumpEvents();
          *barAfterTheStep = gui::WalkedBarLines();
        }
      }
    }
    if (!why.empty()) return std::nullopt;
    return Look();
  }

  // What the first object showed before the step in the last run (see Run).
  std::string atFirst_;
  // Whether the last run's step was a background item taken on an object
  // that shows itself on a background of its own (a stereo view, Kepler
  // Orbits on black, a fractal): the item changes that object's picture
  // only, and the next object shows the user's background as before.
  bool stepOnAnOwnBackground_ = false;
  static bool IsABackgroundItem(const std::string& path) {
    return path == "View > White Background" || path == "View > Black Background" ||
           path == "View > Custom Background...";
  }

  // The next object after the first with no step, and the surface type it
  // gives: it hangs on the menu's first and next objects alone, never on a
  // step, so that it is made once in a child, from start-up as every look
  // is, and serves each step the child runs. A value the return to start-up
  // does not give back (a user's formula another category set, say) may
  // have changed since: it is made again unless the first object showed the
  // same settings and bar before it as in the run with the step.
  struct Plain {
    std::optional<Seen> seen;
    std::string why, atFirst;
    std::int32_t surfaceType = -1;
  };
  std::optional<Plain> plain_;

  const Plain& PlainNext(const SweptMenu& m, std::int32_t next, const std::string& atFirst) {
    if (!plain_ || plain_->atFirst.empty() || plain_->atFirst != atFirst) {
      plain_.emplace();
      plain_->seen = Run(m, {m.first, next}, -1, 0, "", plain_->why);
      plain_->surfaceType = TheSurfaceType;
      plain_->atFirst = atFirst_;
    }
    return *plain_;
  }

  // One case in the child: start-up, the category, the first object, the
  // step, the next object (`next`, the one the listing found offered after
  // the first) straight from its menu; against what the table says the next
  // object shows. "same", "skipped: why" or the differences.
  // The next object after the first with no step is compared with it after
  // start-up once (the step "(none)"); each step with it after the first, so
  // that a difference is the step's.
  std::string RunStep(const SweptMenu& m, std::int32_t next, std::int32_t id, const std::string& path) {
    std::string why;
    stepsNumbers_.reset();
    const std::optional<Seen> after = Run(m, {m.first, next}, 0, id, path, why);
    if (!after) return "skipped: " + why;
    const std::string afterAtFirst = atFirst_;
    const bool onAnOwnBackground = stepOnAnOwnBackground_;
    // Made once in the child while the first object shows the same before
    // the step (see PlainNext).
    const Plain& plainNext = PlainNext(m, next, afterAtFirst);
    const std::optional<Seen>& plain = plainNext.seen;
    if (!plain) return "the next object after the first: " + plainNext.why;
    const std::int32_t nextSurfaceType = m.category.item == kCmdCategorySurfaces ? plainNext.surfaceType : -1;
    // The next object chosen while the first is shown keeps the whole state
    // the first showed (a user's plane curve after a user's plane curve):
    // no start-up is what it shows, and every step's value stays as the
    // user's does.
    const bool keepsThePresentState = ChoosingItKeepsThePresentState(m.first, next);
    if (path == kNoStep && keepsThePresentState)
      return "skipped: the next object keeps the whole state the first showed";
    if (path == kNoStep) {
      // The user's x, y and z formula texts are the user's, which an object
      // choice keeps (a user's object writes its own into them): the next
      // object after start-up is given those the next object after the
      // first shows.
      const Str255 x = UserXString, y = UserYString, z = UserZString;
      const std::optional<Seen> fresh = Run(m, {next}, -1, 0, "", why, nullptr, [&] {
        UserXString = x;
        UserYString = y;
        UserZString = z;
      });
      if (!fresh) return "the next object after start-up: " + why;
      const std::string d = Differences(*fresh, *plain);
      return d.empty() ? "same" : "no step, unlike the next object after start-up: " + d;
    }
    if (keepsThePresentState ||
        (!onAnOwnBackground &&
         WhatTheNextObjectDoes(path, m.category.item, next, nextSurfaceType) == AtTheNextObject::Kept)) {
      // The lights saved as the user's are those of the object they were
      // saved on: no step on the next object makes them.
      if (path == "Settings > Set Light Sources > Save Current Options as User Options")
        return "skipped: the options kept are the first object's";
      // The step taken on the next object, which is then chosen again; the
      // bar after the step is read on the way.
      std::optional<std::vector<std::string>> barOnIt;
      const std::optional<Seen> again = Run(m, {m.first, next, next}, 1, id, path, why, &barOnIt);
      if (!again) return "skipped: on the next object: " + why;
      if (const std::string d = Differences(*again, *after); !d.empty()) {
        // An object chosen again while it is the one shown may keep its own
        // form (a user surface its formulas, view and the drawing values of
        // its head, a user wave form its dialog's form): then the step taken
        // on the next object, the first object and the next one again, the
        // next object reached from the first as after the step, decide.
        const std::optional<Seen> back = Run(m, {m.first, next, m.first, next}, 1, id, path, why);
        if (!back) return "skipped: on the next object, then the first: " + why;
        if (const std::string e = Differences(*back, *after); !e.empty())
          return "kept, unlike the step taken on the next object and the next object chosen again: " + d +
                 "; and unlike it chosen after the first again: " + e;
      }
      // The bar shows the user's value the step set as the step taken on
      // the next object shows it (a picture the step draws over the object
      // goes at the next choice, and so does a value of the object's own
      // that the step changed, such as an equation's step size or a space
      // curve's two-sided colouring).
      std::optional<Seen> onIt;
      if (barOnIt) {
        onIt.emplace();
        onIt->bar = *barOnIt;
      } else {
        onIt = Run(m, {m.first, next}, 1, id, path, why);
        if (!onIt) return "skipped: on the next object: " + why;
      }
      Seen afterIt = *after;
      onIt->bar = TheUsersValueLines(onIt->bar, path);
      afterIt.bar = TheUsersValueLines(afterIt.bar, path);
      const std::string d = Differences(*onIt, afterIt, true);
      return d.empty() ? "same" : "kept, unlike the step taken on the next object (the bar): " + d;
    }
    const std::string d = Differences(*plain, *after);
    return d.empty() ? "same" : "the object's own, unlike the next object after the first with no step: " + d;
  }

  static std::string ObjectName(std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    return (item != nullptr ? gui::MenuItemLabel(item) : std::string("item")) + " (" + std::to_string(id) + ")";
  }
};

// A swept step: the item's command id and its path in the bar.
struct Step {
  std::int32_t id;
  std::string path;
};

using gui::StepsFile;
// The bar the first object's choice builds, as its walked lines.
fs::path BarFile(const fs::path& dir) { return dir / "bar.txt"; }

// The items a user can choose on the bar's walked lines: the lines of the
// Action, View and Settings menus that are no menu of their own (no other
// line goes on below them), neither greyed nor below a greyed menu.
std::vector<std::string> ChoosableItems(const std::vector<std::string>& lines) {
  const std::string greyed = " [greyed]";
  std::vector<std::string> paths, grey;
  for (const std::string& l : lines) {
    paths.push_back(ItemOfLine(l));
    if (l.find(greyed) != std::string::npos) grey.push_back(ItemOfLine(l));
  }
  std::vector<std::string> items;
  for (const std::string& p : paths) {
    if (p.rfind("Action > ", 0) != 0 && p.rfind("View > ", 0) != 0 && p.rfind("Settings > ", 0) != 0) continue;
    const bool menu = std::any_of(paths.begin(), paths.end(), [&](const std::string& q) { return q.rfind(p + " > ", 0) == 0; });
    const bool greyedAbove = std::any_of(grey.begin(), grey.end(), [&](const std::string& g) {
      return g == p || p.rfind(g + " > ", 0) == 0;
    });
    if (!menu && !greyedAbove) items.push_back(p);
  }
  return items;
}
fs::path NamesFile(const fs::path& dir) { return dir / "objects.txt"; }
// The command id of the next object the listing child found offered.
fs::path NextFile(const fs::path& dir) { return dir / "next.txt"; }

// The next object a user can choose after the first: the first object after
// it in the menu's order whose item its bar offers, round to the menu's
// start past its end (Welling Iteration, the Fractals menu's last, is
// offered only while Option is held). 0 when the bar offers none.
std::int32_t NextObjectOffered(const SweptMenu& m) {
  const std::vector<std::int32_t> objects = gui::ObjectsOf(m.category);
  const auto at = std::find(objects.begin(), objects.end(), m.first);
  if (at == objects.end()) return 0;
  const std::size_t from = static_cast<std::size_t>(at - objects.begin());
  for (std::size_t k = 1; k < objects.size(); ++k) {
    const std::int32_t o = objects[(from + k) % objects.size()];
    GtkWidget* item = gui::MenuItemWidget(o);
    if (item != nullptr && gtk_widget_is_sensitive(item)) return o;
  }
  return 0;
}

std::int32_t ReadNext(const fs::path& dir) {
  std::ifstream in(NextFile(dir));
  std::int32_t next = 0;
  in >> next;
  return next;
}

// The menu's shard of the steps listed.
std::vector<Step> ReadSteps(const fs::path& dir, const SweptMenu& m) {
  std::vector<Step> steps;
  for (const std::string& l : gui::ShardOfStepLines(dir, m.shard, m.shards)) {
    const std::size_t tab = l.find('\t');
    steps.push_back({std::stoi(l.substr(0, tab)), l.substr(tab + 1)});
  }
  return steps;
}

TEST_P(NextObjectSweep, EachChoiceOnTheFirstObjectIsWhatTheNextObjectShows) {
  const SweptMenu& m = GetParam();
  // The items of the bar the first object's choice builds, listed in a
  // child; each step run in another.
  const auto list = [&](const fs::path& dir) -> std::string {
    if (std::string why = StartAtObject(m.category.item, m.first); !why.empty()) return why;
    const std::int32_t next = NextObjectOffered(m);
    if (next == 0) return "the bar of " + ObjectName(m.first) + " offers no other object of the menu";
    std::ofstream(NextFile(dir)) << next << '\n';
    std::ofstream(NamesFile(dir)) << ObjectName(m.first) << '\n' << ObjectName(next) << '\n';
    std::ofstream out(StepsFile(dir));
    out << 0 << '\t' << kNoStep << '\n';
    for (const gui::BarEntry& e : gui::WalkBar())
      if (!e.opensMenu && e.reachable &&
          (e.path.rfind("Action > ", 0) == 0 || e.path.rfind("View > ", 0) == 0 ||
           e.path.rfind("Settings > ", 0) == 0))
        out << e.cmdID << '\t' << e.path << '\n';
    out << 0 << '\t' << kKeyHeldStep << '\n';
    std::ofstream bar(BarFile(dir));
    for (const std::string& l : gui::WalkedBarLines()) bar << l << '\n';
    return "listed";
  };
  std::int32_t nextObject = 0;
  if (gui::RunTheChildsPhase<Step>(
          list,
          [&](const fs::path& dir) {
            nextObject = ReadNext(dir);
            return ReadSteps(dir, m);
          },
          [&](const Step& s) { return nextObject != 0 ? RunStep(m, nextObject, s.id, s.path) : "no next object listed"; }))
    return;
  std::error_code ignored;
  const fs::path dir = gui::FreshScratchDirectory("orlanvis-next-object", NameOf(m));
  ASSERT_EQ(gui::ListedInAChild(dir), "listed");
  const std::vector<Step> steps = ReadSteps(dir, m);
  ASSERT_GE(steps.size() * m.shards, 10u) << "the bar of " << m.category.name << " lists few items";
  // Every item a user can choose on the first object's bar is a step of the
  // sweep (of one of its shards).
  {
    std::vector<std::string> listed, bar;
    std::ifstream in(StepsFile(dir)), barIn(BarFile(dir));
    for (std::string l; std::getline(in, l);) listed.push_back(l.substr(l.find('\t') + 1));
    for (std::string l; std::getline(barIn, l);) bar.push_back(l);
    const std::vector<std::string> items = ChoosableItems(bar);
    ASSERT_FALSE(items.empty()) << "no bar listed for " << NameOf(m);
    for (const std::string& item : items)
      EXPECT_TRUE(std::find(listed.begin(), listed.end(), item) != listed.end())
          << NameOf(m) << ": the item " << item << " of the bar is no step of the sweep";
  }
  const std::vector<std::string> outcomes = gui::StepOutcomes(dir, steps.size());
  std::string first, next;
  {
    std::ifstream names(NamesFile(dir));
    std::getline(names, first);
    std::getline(names, next);
  }
  int same = 0, skipped = 0, mended = 0, differ = 0;
  std::vector<bool> met(BeingMendedList().size(), false);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const std::string& got = outcomes[k];
    if (got == "same") {
      ++same;
      continue;
    }
    const std::string where = std::string(m.category.name) + ", " + first + ", " + steps[k].path + ", " + next;
    if (got.rfind("skipped: ", 0) == 0) {
      ++skipped;
      std::printf("%s: %s\n", where.c_str(), got.c_str());
      continue;
    }
    bool known = false;
    for (std::size_t e = 0; e < BeingMendedList().size(); ++e) {
      const BeingMended& b = BeingMendedList()[e];
      if (b.category == m.category.item && (b.first == 0 || b.first == m.first) &&
          steps[k].path.rfind(b.steps, 0) == 0 && got.find(b.shows) != std::string::npos)
        met[e] = known = true;
    }
    if (known) {
      ++mended;
      std::printf("being mended: %s: %s\n", where.c_str(), got.c_str());
      continue;
    }
    ++differ;
    ADD_FAILURE() << where << ": " << got;
  }
  // A case whose every step was skipped compared nothing: it passes no
  // judgement on the next object, and says why.
  EXPECT_GT(same + mended + differ, 0) << NameOf(m) << ": no step compared " << next << " after " << first << " ("
                                       << skipped << " skipped)";
  // An entry is met by the shard that takes its step.
  const auto takesTheStep = [&](const BeingMended& b) {
    return std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.path.rfind(b.steps, 0) == 0; });
  };
  for (std::size_t e = 0; e < BeingMendedList().size(); ++e)
    if (BeingMendedList()[e].category == m.category.item &&
        (BeingMendedList()[e].first == 0 || BeingMendedList()[e].first == m.first) &&
        takesTheStep(BeingMendedList()[e]) && !met[e])
      ADD_FAILURE() << m.category.name << ": no step meets the entry being mended '" << BeingMendedList()[e].steps
                    << "' showing '" << BeingMendedList()[e].shows << "': take it out of the list";
  std::printf("%s: %s, then %s: %zu steps, %d the same, %d skipped, %d being mended\n", NameOf(m).c_str(),
              first.c_str(), next.c_str(), steps.size(), same, skipped, mended);
  fs::remove_all(dir, ignored);
}

INSTANTIATE_TEST_SUITE_P(FirstToNext, NextObjectSweep, ::testing::ValuesIn(SweptMenus()),
                         [](const ::testing::TestParamInfo<SweptMenu>& info) {
                           return NameOf(info.param);
                         });

}  // namespace
