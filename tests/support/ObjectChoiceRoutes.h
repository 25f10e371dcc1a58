// The driver of the sweeps that take a step on an object chosen from its
// menu and follow a route from it to another object (the next object of the
// menu, another category's first object, a file opened afresh), comparing
// what the object at the end shows:
// - objects and dialogs as a user meets them: an object chosen from its
//   menu (a user's object made by its dialog's Create), the dialog an item
//   shows with its buttons and numeric fields, a number changed as a user
//   changes it;
// - the processes the sweep runs in: a child of the test binary lists the
//   steps from the bar into a file, other children run them (a crash or a
//   sanitizer's report ends the case it was in alone), and the parent reads
//   their outcomes.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogButtons.h"
#include "shell/InputWindows.h"
#include "support/ObjectChoiceFixture.h"
#include "support/ObjectMenuCategories.h"

namespace gui {

// The step that holds a digit key while the object draws (a polyhedron
// takes it as its pen).
inline constexpr char kKeyHeldStep[] = "Key > 3 held while the object draws";

// A number as a dialog's field shows it, changed: an integer by one, any
// other number by a tenth of itself (one half for zero); nothing when the
// text is no finite number.
std::optional<std::string> ChangedNumber(const std::string& text);

// The item of a walked bar's line: the line without its marks.
std::string ItemOfLine(std::string line);

// Whether an item of an object menu chooses an object: not the maps
// composed with the conformal map nor the waves' circular display, which
// change the object shown.
bool ChoosesAnObject(std::int32_t item);

// The items of a category's object menu that choose an object, in the
// menu's order.
std::vector<std::int32_t> ObjectsOf(const MenuCategory& c);

class ObjectRouteTest : public ObjectChoiceTest {
 protected:
  // The number input or formula dialog shown (nullptr: none).
  static xIWindow* DialogShown();

  // The dialog's first button of the kind (nullptr: none).
  template <class Button>
  static Button* ButtonOf(xIWindow* w) {
    for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration)
      if (auto* b = dynamic_cast<Button*>(d)) return b;
    return nullptr;
  }

  // The dialog's visible fields holding a number, in the dialog's order.
  static std::vector<xStringInput*> NumericFields(xIWindow* w);

  // An object chosen from its menu, a digit key held while it draws when
  // key is not 0; a user's object is made by its dialog's Create (its OK
  // where it has none), as a user does, and the dialog, where it stays, then put away by a click on its
  // Cancel. Empty when chosen, else why not.
  static std::string ChooseObject(std::int32_t id, unsigned key = 0);

  // Start-up, the category and its object chosen: empty, else why not.
  std::string StartAtObject(std::int32_t categoryItem, std::int32_t object);
};

// ---- The processes of a sweep -------------------------------------------------------

// The phases the parent gives its children: the steps listed, the steps run.
inline constexpr char kListPhase[] = "list";
inline constexpr char kStepPhase[] = "step";

// The file the listing child writes the steps to, one line each.
std::filesystem::path StepsFile(const std::filesystem::path& dir);

// The lines of the steps file (those holding a tab) that are the shard's:
// line k when k % shards == shard.
std::vector<std::string> ShardOfStepLines(const std::filesystem::path& dir, int shard, int shards);

// In a child of the test binary: runs the phase the parent gave it, either
// `list` once (its outcome "listed" when it wrote the steps file) or each of
// the steps `read` finds in the directory (it returns their count) by
// `run`. True in such a child, false in the parent.
bool RunTheChildsPhase(const std::function<std::string(const std::filesystem::path& dir)>& list,
                       const std::function<std::size_t(const std::filesystem::path& dir)>& read,
                       const std::function<std::string(std::size_t k)>& run);

// The same with the steps read as a sweep's own kind of step: `read` gives
// the steps of the directory, `run` runs one.
template <class Step>
bool RunTheChildsPhase(const std::function<std::string(const std::filesystem::path& dir)>& list,
                       const std::function<std::vector<Step>(const std::filesystem::path& dir)>& read,
                       const std::function<std::string(const Step& step)>& run) {
  std::vector<Step> steps;
  return RunTheChildsPhase(
      list,
      [&](const std::filesystem::path& dir) {
        steps = read(dir);
        return steps.size();
      },
      [&](std::size_t k) { return run(steps[k]); });
}

// In the parent: the steps listed by a child; its outcome ("listed" when it
// listed them).
std::string ListedInAChild(const std::filesystem::path& dir);

// In the parent: each step's outcome from the children that ran them ("no
// outcome" where none came).
std::vector<std::string> StepOutcomes(const std::filesystem::path& dir, std::size_t count);

}  // namespace gui
