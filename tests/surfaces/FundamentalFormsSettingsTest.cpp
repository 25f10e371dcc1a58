// A settings file that selects the surface type built from fundamental forms,
// opened through the real File menu: the grid is built (at the origin while no
// kind is chosen) and the program stays usable.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/FundamentalForms.h"
#include "toolbox/Files.h"

namespace fs = std::filesystem;

namespace {

std::string gPath;
int32_t ChooseThePath(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  path = gPath;
  return 0;
}

class FundamentalFormsSettings : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    gPath = (fs::temp_directory_path() / ("orlanvis-forms-" + std::to_string(::getpid()) + ".stng")).string();
    SetFileChooserProc(ChooseThePath);
  }
  void TearDown() override {
    SetFileChooserProc(nullptr);
    fs::remove(gPath);
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    MenuChoiceTest::TearDown();
  }
};

TEST_F(FundamentalFormsSettings, TypeElevenFromAFileBuildsTheGridAndTheProgramGoesOn) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  // The torus's settings with the surface type of the integrated surface.
  TheSurfaceType = TheOriginalSurfaceType = FromFundamentalFormsType;
  {
    std::ofstream out(gPath, std::ios::binary);
    ASSERT_TRUE(SaveSettingsToDisk(out));
  }
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  Choose(Cyclide, "Cyclide");
  ASSERT_EQ(MyFundamentalForms->ItsType, 0);
  Choose(kCmdFileOpenSettings, "Open Settings...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheSurface, Torus);
  EXPECT_EQ(TheOriginalSurfaceType, FromFundamentalFormsType);
  EXPECT_EQ(TheSurfaceType, ArrayType);
  EXPECT_TRUE(MySurfaceIsValid);
  ASSERT_GE(UResolution, 2);
  ASSERT_GE(VResolution, 2);
  for (std::int16_t i = 1; i <= UResolution; ++i)
    for (std::int16_t j = 1; j <= VResolution; ++j) {
      const vector p = (*MySurface)(i, j);
      ASSERT_TRUE(p.X == 0 && p.Y == 0 && p.Z == 0) << i << "," << j;
    }
  // A torus chosen from the menu is drawn as before.
  Choose(Torus, "Torus");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheOriginalSurfaceType, ParametricType);
  EXPECT_TRUE(MySurfaceIsValid);
  const gui::Snapshot pane = PaneBelowMenuStrip();
  EXPECT_GT(pane.CountDifferent(CornerColour(pane), {0, 0, pane.Width(), pane.Height()}), 5000);
}

}  // namespace
