// File > "Read Triangle Data File..." after another surface, as a user does
// it: the triangles come up as a red and green dot cloud on a black pane, with
// nothing left of the picture that was there before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "shell/StandardDefaults.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Files.h"

namespace fs = std::filesystem;

namespace {

std::string gChosenPath;

int32_t ChooseTheFile(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  path = gChosenPath;
  return 0;
}

class TriangulatedSurfaceFromFile : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    file_ = fs::temp_directory_path() / ("orlanvis-triangles-" + std::to_string(::getpid()));
    // A unit square standing in the x-z plane, as two triangles.
    std::ofstream(file_) << "Triangle Data File\n4\n0 0 0\n1 0 0\n1 0 1\n0 0 1\n2\n1 2 3\n1 3 4\n";
    gChosenPath = file_.string();
    SetFileChooserProc(ChooseTheFile);
    WantsAnaglyphStereo = false;
    TheBackground = WhiteBackground;
    WantsColorView = true;
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  void TearDown() override {
    SetFileChooserProc(nullptr);
    if (XGraphicsWindow != nullptr && WantsAnaglyphStereo) Choose(kCmdViewMonocularVision, "Monocular Vision");
    fs::remove(file_);
    MenuChoiceTest::TearDown();
  }
  fs::path file_;
};

struct Counts {
  long blue = 0;   // pixels with blue in them: nothing an anaglyph picture draws
  long red = 0;    // red without green: the left eye's dots
  long green = 0;  // green without red: the right eye's dots
};
Counts Count(const gui::Snapshot& s) {
  Counts n;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const gui::Colour c = s.At(x, y);
      const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      n.blue += b > 0x20;
      n.red += r > 0x40 && g < 0x20;
      n.green += g > 0x40 && r < 0x20;
    }
  return n;
}

TEST_F(TriangulatedSurfaceFromFile, TheCloudReplacesThePaintedTorus) {
  Choose(Torus, "Torus");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_GT(Count(PaneBelowMenuStrip()).blue, 10000) << "the torus on white";

  // The surface read starts from the standard defaults, once, as a surface
  // chosen from its menu does.
  const long before = StandardDefaultsRuns();
  Choose(kCmdFileReadTriangleDataFile, "Read Triangle Data File...");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(StandardDefaultsRuns() - before, 1);
  ASSERT_TRUE(WantsAnaglyphStereo);
  const gui::Snapshot pane = PaneBelowMenuStrip();
  const Counts n = Count(pane);
  EXPECT_EQ(n.blue, 0) << "nothing of the torus or its white ground is left";
  EXPECT_GT(n.red, 100);
  EXPECT_GT(n.green, 100);
  EXPECT_EQ(CornerColour(pane), gui::kBlack);
  EXPECT_EQ(CountDiffering(pane, gui::Grab(gui::UpdateBufferDrawable(), 0, 32, ScreenWidth, ScreenHeight - 32)), 0);
}

}  // namespace
