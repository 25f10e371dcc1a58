// The letters outside ASCII in the menus as a user reads them: the labels of
// the real GTK+ menu items, after the categories and objects that bring the
// items with such letters into the menu bar. Item texts are held in Mac Roman
// and converted at the toolkit's boundary; a text written in another encoding
// shows as garbage there.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/OrbitKeys.h"

namespace {

// The characters outside ASCII that the program's menu texts use.
const std::set<std::string>& KnownLetters() {
  static const std::set<std::string> letters = {"\u00F6", "\u00E8", "\u00E7", "\u2022"};  // ö è ç •
  return letters;
}

// The UTF-8 sequences outside ASCII in a text.
std::vector<std::string> LettersOutsideAscii(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (c >= 0x80) found.push_back(text.substr(i, n));
    i += n;
  }
  return found;
}

class MenuTexts : public MenuChoiceTest {
 protected:
  void TearDown() override {
    if (!IsSkipped()) gui::DropQueuedOrbitInput();
    MenuChoiceTest::TearDown();
  }
  static void ChooseByItsLabel(std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    Choose(id, gui::MenuItemLabel(item));
  }
};

TEST_F(MenuTexts, LettersOutsideAsciiReadRightInEveryMenuItem) {
  struct Scene {
    const char* Name;
    std::function<void()> Choose;
    std::vector<std::pair<std::int32_t, std::string>> Labels;  // items and how they read
  };
  const std::vector<Scene> scenes = {
      {"Henneberg surface",
       [] {
         Choose(kCmdCategorySurfaces, "Surfaces");
         Choose(Henneberg, "Henneberg Surface");
       },
       {{kCmdActionEmphasizeMobiusBand, "Emphasize M\u00F6bius Band"}}},
      {"helix",
       [] {
         Choose(kCmdCategorySpaceCurves, "Space Curves");
         Choose(Helix, "Helix");
       },
       {{kCmdActionShowRepereMobile, "Show Rep\u00E8re Mobile"}}},
      {"solid body",
       [] {
         gui::QueueOrbitKey(GDK_Escape);
         Choose(SolidBody, "Solid Body (Eulers Polhode)");
         gui::DropQueuedOrbitInput();
       },
       {{kCmdActionShowRepereMobileAndODE, "Show Rep\u00E8re Mobile and ODE"}}},
      {"plane curves", [] { Choose(kCmdCategoryPlaneCurves, "Plane Curves"); }, {{Limacon, "Lima\u00E7on"}}},
      {"conformal maps",
       [] { Choose(kCmdCategoryConformalMaps, "Conformal Maps"); },
       {{kCmdPrecomposeIdentity, "\u2022 Identity"}, {kCmdPostcomposeExponential, "Exponential \u2022"}}},
      {"three-dimensional first-order ODEs", [] { ChooseByItsLabel(kCmdODE3D_1stOrder); },
       {{Rossler, "R\u00F6ssler"}}},
      {"waves",
       [] { Choose(kCmdCategoryWaves, "Waves"); },
       {{CubicSchrodinger1Soliton, "Cubic Schr\u00F6dinger Traveling Wave"}}},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.Name);
    scene.Choose();
    for (const auto& [id, label] : scene.Labels) {
      GtkWidget* item = gui::MenuItemWidget(id);
      ASSERT_NE(item, nullptr) << id;
      EXPECT_EQ(gui::MenuItemLabel(item), label) << id;
    }
    // Every item of the bar: letters outside ASCII only where the texts have them.
    for (const auto& [id, path] : gui::WalkBarCommandIDs().seen) {
      GtkWidget* item = gui::MenuItemWidget(id);
      if (item == nullptr) continue;
      const std::string label = gui::MenuItemLabel(item);
      for (const std::string& letter : LettersOutsideAscii(label))
        EXPECT_TRUE(KnownLetters().count(letter)) << id << " reads \"" << label << "\" (" << path << ")";
    }
  }
}

}  // namespace
