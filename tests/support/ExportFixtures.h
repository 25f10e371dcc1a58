// Fixtures shared by the surface export tests: a small imported grid that the
// writers are run on, and the running program whose File items save into a
// temporary folder through the file chooser's test seam.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsResolutions.h"
#include "math/MyMenuCmds.h"
#include "render/SurfaceGrid.h"
#include "shell/GraphicsWindow.h"
#include "shell/SharedArrays.h"
#include "support/MenuWidgets.h"
#include "toolbox/Files.h"

namespace export_fixtures {

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The path the fake chooser answers with; empty: the user cancels.
inline std::string gChosenPath;
inline int32_t FakeChooser(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  if (gChosenPath.empty()) return -128;
  path = gChosenPath;
  return 0;
}

}  // namespace export_fixtures

// An imported grid of U x V nodes over [0, 2] x [0, 1] whose tile k is the
// grid moved by (10 (k - 1), 0, 0); node (i, j) lies at (i, -j, i j / 4),
// every normal is (0, 0, 1).
class ExportGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SurfaceNormalField == nullptr) { ASSERT_TRUE(AllocateSharedArrays()); }
    ASSERT_TRUE(SetMemoryForSurfaceArrays());
  }
  static void MakeGrid(int U, int V, int tiles) {
    TheSurfaceType = TheOriginalSurfaceType = ArrayType;
    TheSurface = ImportedSurface;
    UResolution = U;
    VResolution = V;
    NumberOfTiles = tiles;
    UMin = 0.0, UMax = 2.0, VMin = 0.0, VMax = 1.0;
    UStep = U > 1 ? 2.0 / (U - 1) : 0.0;
    VStep = V > 1 ? 1.0 / (V - 1) : 0.0;
    for (int i = 1; i <= U; ++i)
      for (int j = 1; j <= V; ++j) {
        (*MySurface)(i, j) = vector{double(i), -double(j), 0.25 * i * j};
        (*SurfaceNormalField)(i, j) = vector{0.0, 0.0, 1.0};
      }
    for (int k = 1; k <= 64; ++k) {
      for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 3; ++b) TMatrix(a, b)[k] = a == b ? 1.0 : 0.0;
      TMatrix(4, 1)[k] = 10.0 * (k - 1);
      NormalCorrectors[k] = 1.0;
    }
  }
};

// The running program with the Surfaces category chosen; the file chooser
// answers with export_fixtures::gChosenPath, and dir_ is an empty folder of
// this process that is removed afterwards.
class ExportFileItemsTest : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    dir_ = gui::FreshScratchDirectory("orlanvis-export");
    export_fixtures::gChosenPath.clear();
    SetFileChooserProc(export_fixtures::FakeChooser);
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  void TearDown() override {
    SetFileChooserProc(nullptr);
    std::filesystem::remove_all(dir_);
    MenuChoiceTest::TearDown();
  }
  std::filesystem::path dir_;
};
