#include "support/ObjectChoiceRoutes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <system_error>

#include <unistd.h>

#include "dialogs/UserODEButtons.h"
#include "math/MyMenuCmds.h"
#include "shell/ObjectMenuRows.h"
#include "support/ChildProcesses.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/TestIsolation.h"

namespace fs = std::filesystem;

namespace gui {

std::optional<std::string> ChangedNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(v)) return std::nullopt;
  while (*end == ' ') ++end;
  if (*end != '\0') return std::nullopt;
  if (text.find_first_of(".eE") == std::string::npos) return std::to_string(static_cast<long long>(v) + 1);
  char out[64];
  std::snprintf(out, sizeof out, "%.6g", v == 0 ? 0.5 : v * 1.1);
  return std::string(out);
}

std::string ItemOfLine(std::string line) {
  // The walked bar puts " [greyed]" before " [checked]".
  for (const std::string m : {" [checked]", " [greyed]"})
    while (line.size() >= m.size() && line.compare(line.size() - m.size(), m.size(), m) == 0)
      line.erase(line.size() - m.size());
  return line;
}

bool ChoosesAnObject(std::int32_t item) {
  return !((item >= kCmdPrecomposeFirst && item <= kCmdPrecomposeLast) ||
           (item >= kCmdPostcomposeFirst && item <= kCmdPostcomposeLast) || item == kCmdWavesCircularize);
}

std::vector<std::int32_t> ObjectsOf(const MenuCategory& c) {
  std::vector<std::int32_t> items = objectmenus::ItemsOfMenu(c.menu);
  items.erase(std::remove_if(items.begin(), items.end(), [](std::int32_t i) { return !ChoosesAnObject(i); }),
              items.end());
  return items;
}

xIWindow* ObjectRouteTest::DialogShown() {
  for (xIWindow* w : {XNumberInputDialogWindow, XExpressionWindow})
    if (w != nullptr && w->IsVisible()) return w;
  return nullptr;
}

std::vector<xStringInput*> ObjectRouteTest::NumericFields(xIWindow* w) {
  std::vector<xStringInput*> fields;
  for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (auto* input = dynamic_cast<xStringInput*>(d); input != nullptr && input->fdVisible &&
                                                        input->fsiTextEditRef != nullptr &&
                                                        ChangedNumber(Text(input)).has_value())
      fields.push_back(input);
  return fields;
}

std::string ObjectRouteTest::ChooseObject(std::int32_t id, unsigned key) {
  if (key == 0) {
    if (std::string why = ChooseStopped(id); !why.empty()) return why;
  } else {
    GtkWidget* item = MenuItemWidget(id);
    if (item == nullptr || !gtk_widget_is_sensitive(item)) return "item " + std::to_string(id) + " not offered";
    // The key down first; the Escape after it stops a picture that runs
    // until stopped (the ellipse's reflecting rays) at its first frame.
    if (!QueueKey(key)) return "the key could not be held";
    QueueEscape();
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    PumpEvents();
    DropQueuedInput();
  }
  if (xIWindow* w = DialogShown()) {
    // The dialog's Create makes the object: the user's equations' and
    // magnetic field's Create draws the orbit and puts the dialog away
    // itself, where a click on its Cancel would take the object away.
    xButton* create = ButtonOf<CreateButton>(w);
    if (create == nullptr) create = ButtonOf<UserODECreateButton>(w);
    // A dialog without Create (the user's central force, the user's wave
    // form) makes the object by its OK; its Cancel takes the object away,
    // leaving nothing to save.
    if (create == nullptr) create = ButtonOf<UserODEOKButton>(w);
    if (create != nullptr) {
      QueueEscape();
      Click(create);
      DropQueuedInput();
    }
    // Put away as a user does, by a click on its Cancel: the click's end
    // brings the menus up to date, as after every command, where a dialog
    // opened by the object's choice left the bar as it was before the
    // object's own defaults ran (a user's equation shows the ticks, the
    // projection and the stereo view of the equation before it until then).
    for (int round = 0; round < 8 && AnInputWindowShows; ++round)
      if (!ClickCancelOfTheDialogShown()) break;
    if (AnInputWindowShows) CancelOpenDialogs();
  }
  return "";
}

std::string ObjectRouteTest::StartAtObject(std::int32_t categoryItem, std::int32_t object) {
  StartAfresh();
  if (std::string why = ChooseStopped(categoryItem); !why.empty()) return why;
  return ChooseObject(object);
}

fs::path StepsFile(const fs::path& dir) { return dir / "steps.txt"; }

std::vector<std::string> ShardOfStepLines(const fs::path& dir, int shard, int shards) {
  std::vector<std::string> lines;
  std::ifstream in(StepsFile(dir));
  int k = 0;
  for (std::string l; std::getline(in, l);)
    if (l.find('\t') != std::string::npos && k++ % shards == shard) lines.push_back(l);
  return lines;
}

bool RunTheChildsPhase(const std::function<std::string(const fs::path& dir)>& list,
                       const std::function<std::size_t(const fs::path& dir)>& read,
                       const std::function<std::string(std::size_t k)>& run) {
  const std::optional<ChildRun> child = ThisChildRun();
  if (!child) return false;
  if (child->phase == kListPhase)
    RunChildCases(*child, 1, [&](std::size_t) { return list(child->dir); });
  else
    RunChildCases(*child, read(child->dir), run);
  return true;
}

std::string ListedInAChild(const fs::path& dir) {
  std::map<std::size_t, std::string> listed = ChildOutcomes(1, dir, kListPhase);
  return listed[0];
}

std::vector<std::string> StepOutcomes(const fs::path& dir, std::size_t count) {
  const std::map<std::size_t, std::string> outcomes = ChildOutcomes(count, dir, kStepPhase);
  std::vector<std::string> got(count, "no outcome");
  for (const auto& [k, outcome] : outcomes)
    if (k < count) got[k] = outcome;
  return got;
}

}  // namespace gui
