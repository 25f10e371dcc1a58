// The busy cursor of the long File commands, chosen through the real menu
// items: the graphics window shows the watch from after the file chooser
// until the work is done (a saved file is not yet there when it appears and
// is complete when it goes; a point cloud's normals are rebuilt under it),
// and the arrow afterwards.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "polyhedra/PointCloudFiles.h"
#include "polyhedra/PointClouds.h"
#include "shell/BusyCursor.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "support/ExportFixtures.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Files.h"
#include "toolbox/Windows.h"

namespace {

namespace fs = std::filesystem;
using export_fixtures::gChosenPath;

// What the window showed at each start and end of a busy stretch.
struct Moment {
  bool busy;
  GdkCursorType shown;
  bool targetThere;
  std::uintmax_t targetSize;
};
std::vector<Moment> gMoments;
fs::path gTarget;

GdkCursorType WindowCursor() {
  GdkCursor* cursor = gdk_window_get_cursor(XGraphicsWindow->fxWindowRef->window);
  return cursor != nullptr ? gdk_cursor_get_cursor_type(cursor) : GDK_X_CURSOR;
}

void Observe(bool busy) {
  std::error_code e;
  const bool there = fs::exists(gTarget, e);
  gMoments.push_back({busy, WindowCursor(), there, there ? fs::file_size(gTarget, e) : 0});
}

class BusyFileCommands : public ExportFileItemsTest {
 protected:
  void SetUp() override {
    ExportFileItemsTest::SetUp();
    if (IsSkipped()) return;
    gMoments.clear();
    SetBusyCursorObserverForTesting(&Observe);
  }
  void TearDown() override {
    SetBusyCursorObserverForTesting(nullptr);
    ExportFileItemsTest::TearDown();
  }
};

// Every File item that reads, saves or exports a file, in an order in which
// each finds its item enabled and its file there: the torus's exports,
// settings and surface data, its triangulation read back and saved again,
// the two-sheeted hyperboloid's tiles, the ellipsoid's point cloud. ("Save
// Window As" saves nothing.)
TEST_F(BusyFileCommands, TheWatchShowsWhileTheFileIsWrittenOrRead) {
  struct Choice {
    int32_t id;
    const char* label;
  };
  const Choice torus{Torus, "Torus"}, cloudDisplay{kCmdViewPointCloudDisplay, "Point Cloud Display"};
  struct Case {
    std::vector<Choice> before;  // chosen first
    int32_t id;
    const char* label;
    const char* file;    // the chooser's answer
    const char* target;  // the file the item makes or reads
    bool saves;
  } const cases[] = {
      {{torus}, kCmdFileSaveSurfaceAsPOVRayIncFile, "Save Surface As POVRay .inc File...", "torus.inc", "torus.inc",
       true},
      {{}, kCmdFileSaveSurfaceAsSingleObjFile, "Save Surface As Single .obj File...", "torus.obj", "torus.obj", true},
      {{}, kCmdFileSaveSurfaceAsMathematica, "Save Surface As Mathematica...", "torus.m", "torus.m", true},
      {{}, kCmdFileSaveSurfaceAsMathematicaNotebook, "Save Surface As Mathematica Notebook...", "torus.nb",
       "torus.nb", true},
      {{}, kCmdFileSaveSettings, "Save Settings...", "torus.stng", "torus.stng", true},
      {{}, kCmdFileOpenSettings, "Open Settings...", "torus.stng", "torus.stng", false},
      {{}, kCmdFileSaveSurfaceData, "Save Surface Data...", "torus.surf", "torus.surf", true},
      {{}, kCmdFileReadSurfaceData, "Read Surface Data...", "torus.surf", "torus.surf", false},
      {{torus, cloudDisplay}, kCmdFileSaveSurfaceAsTriangulationFile, "Save Surface as Triangulation File...",
       "torus.tri", "torus.tri", true},
      {{}, kCmdFileReadTriangleDataFile, "Read Triangle Data File...", "torus.tri", "torus.tri", false},
      {{}, kCmdFileSaveTriangleDataToFile, "Save Triangle Data To File...", "arrays.tri", "arrays.tri", true},
      {{{Hyperboloid2, "Hyperboloid-2 sheet"}}, kCmdFileSaveSurfaceAsMultipleObjFiles,
       "Save Surface As Multiple .obj Files...", "sheets", "sheets01.obj", true},
      {{{Ellipsoid_Implicit, "Ellipsoid"}, cloudDisplay}, kCmdFileSavePointCloudAsPCLFile,
       "Save PointCloud As .pcl File...", "cloud.pcl", "cloud.pcl", true},
      {{}, kCmdFileReadPointCloudPCLFile, "Read PointCloud .pcl File...", "cloud.pcl", "cloud.pcl", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const Choice& b : c.before) Choose(b.id, b.label);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(gtk_widget_is_sensitive(gui::MenuItemWidget(c.id))) << "the item is not offered";
    gMoments.clear();
    gTarget = dir_ / c.target;
    gChosenPath = (dir_ / c.file).string();
    Choose(c.id, c.label);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    Messages().clear();
    ASSERT_TRUE(fs::exists(gTarget));
    EXPECT_NE(WindowCursor(), GDK_WATCH) << "the watch stays after the command";
    EXPECT_EQ(gMoments.size(), 2u) << "one busy stretch";
    if (gMoments.size() != 2u) continue;
    EXPECT_TRUE(gMoments[0].busy);
    EXPECT_EQ(gMoments[0].shown, GDK_WATCH);
    EXPECT_FALSE(gMoments[1].busy);
    if (c.saves) {
      EXPECT_FALSE(gMoments[0].targetThere) << "the watch came after the work began";
      EXPECT_TRUE(gMoments[1].targetThere);
      EXPECT_EQ(gMoments[1].targetSize, fs::file_size(gTarget)) << "the watch went before the file was complete";
    }
  }
}

// The chooser of the point-cloud read: Delete pressed while the file is
// chosen, so that the reader rebuilds the normals the file lacks.
int32_t ChooserPressingDelete(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  path = gChosenPath;
  SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0);
  RereadPolledInput();
  return 0;
}

// The cursor the window showed when the rebuilt normals were reported.
GdkCursorType gCursorAtReport = GDK_X_CURSOR;
void ReportSink(const Str255&) { gCursorAtReport = WindowCursor(); }

TEST_F(BusyFileCommands, TheWatchShowsWhileAPointCloudsNormalsAreRebuilt) {
  Choose(Ellipsoid_Implicit, "Ellipsoid");
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  ASSERT_GT(NumPointsInCloud, 100);
  gTarget = dir_ / "cloud.pcl";
  gChosenPath = gTarget.string();
  Choose(kCmdFileSavePointCloudAsPCLFile, "Save PointCloud As .pcl File...");
  std::string text;
  {
    std::ifstream in(gTarget);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_NE(text.find("Normals to Surface"), std::string::npos);
  std::ofstream(gTarget, std::ios::trunc) << text.substr(0, text.find("Normals to Surface"));

  const std::uint64_t sortPause = PointCloudSortPauseMicroseconds;
  const std::uint64_t rebuildPause = NormalReconstructionPauseMicroseconds;
  PointCloudSortPauseMicroseconds = NormalReconstructionPauseMicroseconds = 0;
  gMoments.clear();
  gCursorAtReport = GDK_X_CURSOR;
  SetFileChooserProc(ChooserPressingDelete);
  SetTellUserSink(ReportSink);
  Choose(kCmdFileReadPointCloudPCLFile, "Read PointCloud .pcl File...");
  PointCloudSortPauseMicroseconds = sortPause;
  NormalReconstructionPauseMicroseconds = rebuildPause;
  EXPECT_EQ(TheSurface, ImportedPointCloud);
  EXPECT_EQ(gCursorAtReport, GDK_WATCH) << "the normals were rebuilt without the watch";
  ASSERT_EQ(gMoments.size(), 2u);
  EXPECT_EQ(gMoments[0].shown, GDK_WATCH);
  EXPECT_NE(WindowCursor(), GDK_WATCH);
}

}  // namespace
