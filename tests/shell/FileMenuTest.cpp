// File menu commands driven through the file chooser's test seam: suggested
// names, saving through a temporary file, failed saves that keep the old
// file, reading surface and triangle data with the messages of bad files.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "polyhedra/TriangleArrays.h"
#include "render/SurfaceGrid.h"
#include "render/ObjectDispatcher.h"
#include "shell/FileMenu.h"
#include "shell/StartValues.h"
#include "shell/GraphicsWindow.h"
#include "shell/SharedArrays.h"
#include "shell/StandardDefaults.h"
#include "shell/Startup.h"
#include "shell/TriangleFiles.h"
#include "toolbox/Files.h"
#include "toolbox/Windows.h"
#include "support/GuiFixture.h"
#include "FileRights.h"
#include "support/MenuWidgets.h"
#include "math/MyConstants.h"
#include "support/ChildProcesses.h"
#include "support/SettingsThroughMenu.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "waves/WaveProfile.h"
#include <gdk/gdkkeysyms.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> gMessages;
std::vector<std::string> gSuggested;
std::string gChosenPath;  // empty: the user cancels

int32_t FakeChooser(FileChooserAction, const std::string&, const std::string& defaultName, std::string& path) {
  gSuggested.push_back(defaultName);
  if (gChosenPath.empty()) return -128;
  path = gChosenPath;
  return 0;
}
void Record(const Str255& m) { gMessages.push_back(m.ToStdString()); }

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FileMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = gui::FreshScratchDirectory("orlanvis-file");
    gMessages.clear();
    gSuggested.clear();
    gChosenPath.clear();
    SetFileChooserProc(FakeChooser);
    SetTellUserSink(Record);
    ASSERT_TRUE(SetMemoryForSurfaceArrays());
    FocalLengthMultiplier = 1.0;
    DefaultClipRatio = ClipRatio = 0.25;
    // No category shows anything: these commands run without the program's
    // window, so a surface read draws nothing (an earlier test's category
    // would draw its object into a window that is not there).
    TheCategory = TheOriginalCategory = 0;
  }
  void TearDown() override {
    SetFileChooserProc(nullptr);
    SetTellUserSink(nullptr);
    fs::remove_all(dir_);
  }
  // Only the named files exist in the folder (no temporary files left).
  void ExpectFolderHolds(std::vector<std::string> names) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir_)) found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(found, names);
  }
  void MakeImportedGrid(int u, int v) {
    TheSurfaceType = TheOriginalSurfaceType = ArrayType;
    TheSurface = ImportedSurface;
    NumberOfTiles = 1;  // an imported surface keeps the tiles its file gave it
    UResolution = u;
    VResolution = v;
    for (int i = 1; i <= u; ++i)
      for (int j = 1; j <= v; ++j) (*MySurface)(i, j) = vector{double(i), -double(j), 0.5 * i * j};
    Graphic_Scale = 100;
    ViewPoint = vector{10.0, 0.0, 0.0};
  }
  // The values a started program holds, with a plane curve: a settings
  // file the writer takes. Where an earlier test of this process started the
  // program, its values are those already (start values again would also
  // take its window from it).
  static void StartedPlaneCurveState() {
    if (!XGraphicsWindowIsCreated) {
      InitializeVariablesAndSetDefaults();
      // The pane start-up opens on a 1920 x 1080 screen; without the window
      // the start values leave none.
      ScreenWidth = 960;
      ScreenHeight = 600;
    }
    TheCategory = TheOriginalCategory = PlaneCurveCategory;
    ResetStandardDefaults();
  }
  fs::path dir_;
};

TEST_F(FileMenu, SuggestedNamesComeFromTheWindowTitle) {
  GraphicsWindowTitle = "A Surface With A Rather Long Name For Test";  // 42 characters
  struct Case {
    int32_t cmd;
    std::string name;
  } cases[] = {
      {kCmdFileSaveSurfaceAsSingleObjFile, "A Surface With A Rather Lon.obj"},
      {kCmdFileSaveSurfaceAsPOVRayIncFile, "A Surface With A Rather Lon.inc"},
      {kCmdFileSaveSurfaceAsMathematica, "A Surface With A Rather Lon.m"},
      {kCmdFileSaveSurfaceAsMathematicaNotebook, "A Surface With A Rather Lon.nb"},
      {kCmdFileSavePointCloudAsPCLFile, "A Surface With A Rather Lon.pcl"},
      {kCmdFileSaveSurfaceAsMultipleObjFiles, "A Surface With A Rather L"},
      {kCmdFileSaveSurfaceData, "A Surface With A Rather Long Name For Test.surf"},
      {kCmdFileSaveSettings, "A Surface With A Rather Long Name For Test.stng"},
      {kCmdFileSaveTriangleDataToFile, "A Surface With A Rather Long Name For Test"},
      {kCmdFileSaveSurfaceAsTriangulationFile, "A Surface With A Rather Long Name For Test"},
  };
  for (const Case& c : cases) {
    gSuggested.clear();
    DoFileMenu2(c.cmd);  // cancelled: nothing is written
    ASSERT_EQ(gSuggested.size(), 1u) << c.cmd;
    EXPECT_EQ(gSuggested[0], c.name) << c.cmd;
  }
  EXPECT_TRUE(gMessages.empty());
  ExpectFolderHolds({});
  // A slash would name a folder.
  GraphicsWindowTitle = "z --> 1/z";
  EXPECT_EQ(SuggestedFileName(kCmdFileSaveSurfaceData).ToStdString(), "z --> 1-z.surf");
}

TEST_F(FileMenu, SaveSurfaceDataWritesTheChosenFileAndNothingElse) {
  MakeImportedGrid(3, 2);
  GraphicsWindowTitle = "Grid";
  gChosenPath = (dir_ / "grid.surf").string();
  DoFileMenu2(kCmdFileSaveSurfaceData);
  EXPECT_TRUE(gMessages.empty());
  ExpectFolderHolds({"grid.surf"});
  const std::string text = ReadAll(dir_ / "grid.surf");
  EXPECT_EQ(text.rfind("SurfaceDataFile\n3\n3\n2\n1\n", 0), 0u);

  // Read it back as an imported surface.
  UResolution = VResolution = 5;
  DoFileMenu2(kCmdFileReadSurfaceData);
  EXPECT_TRUE(gMessages.empty());
  EXPECT_EQ(UResolution, 3);
  EXPECT_EQ(VResolution, 2);
  EXPECT_EQ(TheSurface, ImportedSurface);
  EXPECT_EQ(TheSurfaceType, ArrayType);
  EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Imported Surface");
  EXPECT_EQ(ResolutionFactor, 3);
  EXPECT_EQ(Nominal_UResolution, 0);
  EXPECT_TRUE(AnObjectExists);
  EXPECT_EQ((*MySurface)(3, 2), (vector{3.0, -2.0, 3.0}));
}

TEST_F(FileMenu, OlderSurfaceFilesTurnOrientationOff) {
  for (int version : {2, 3}) {
    MakeImportedGrid(4, 4);
    gChosenPath = (dir_ / "v.surf").string();
    DoFileMenu2(kCmdFileSaveSurfaceData);
    std::string text = ReadAll(dir_ / "v.surf");
    if (version == 2) {
      text.replace(text.find("\n3\n"), 3, "\n2\n");
      text.erase(text.rfind('\n', text.size() - 2) + 1);  // without the corrector line
      std::ofstream(dir_ / "v.surf", std::ios::binary) << text;
    }
    // What the standard defaults make of the orientation, then the file.
    ResetStandardDefaults();
    const bool standard = UseOrientation;
    UseOrientation = !standard;
    DoFileMenu2(kCmdFileReadSurfaceData);
    ASSERT_TRUE(gMessages.empty()) << gMessages[0];
    EXPECT_EQ(FileVersion, version);
    if (version == 2) {
      EXPECT_FALSE(UseOrientation);
    } else {
      EXPECT_EQ(UseOrientation, standard);
    }
  }
}

TEST_F(FileMenu, ABadSurfaceFileLeavesTheStandardState) {
  // A version 1 file of 2 x 1 points with a value left over on line 11.
  const struct {
    std::string text;
    std::string told;
  } cases[] = {
      {"SurfaceDataFile \n3\n2\n2\n", "Not a Surface Data File"},
      {"SurfaceDataFile\n1\n2\n1\n1\n2\n3\n4\n5\n6\n7\n",
       "Not a Surface Data File. Line 11 of the Surface Data File lies beyond the 2 by 1 points that its lines 3 "
       "and 4 give."},
  };
  for (const auto& c : cases) {
    gMessages.clear();
    std::ofstream(dir_ / "bad.surf", std::ios::trunc) << c.text;
    gChosenPath = (dir_ / "bad.surf").string();
    TheSurface = 1102;
    GraphicsWindowTitle = "Before";
    DoFileMenu2(kCmdFileReadSurfaceData);
    EXPECT_EQ(gMessages, std::vector<std::string>{c.told});
    EXPECT_NE(TheSurface, ImportedSurface);
    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Before");
  }
}

TEST_F(FileMenu, AFailedSaveKeepsThePreviousFile) {
  // A settings save replaces an old file whole.
  std::ofstream(dir_ / "old.stng") << "previous contents";
  gChosenPath = (dir_ / "old.stng").string();
  StartedPlaneCurveState();  // a file the reader takes
  DoFileMenu2(kCmdFileSaveSettings);
  EXPECT_TRUE(gMessages.empty());
  EXPECT_EQ(ReadAll(dir_ / "old.stng").rfind("Settings File\n23\n2401\n", 0), 0u);
  ExpectFolderHolds({"old.stng"});

  // A folder that does not exist: nothing is created, the user is told.
  gMessages.clear();
  MakeImportedGrid(2, 2);
  gChosenPath = (dir_ / "missing" / "x.surf").string();
  DoFileMenu2(kCmdFileSaveSurfaceData);
  ASSERT_EQ(gMessages.size(), 1u);
  EXPECT_NE(gMessages[0].find("Cannot create"), std::string::npos);
  ExpectFolderHolds({"old.stng"});

  // A writer that stops (here: a grid it cannot write) over an existing
  // surface file: the old file stays whole and the user is told.
  gMessages.clear();
  std::ofstream(dir_ / "old.surf") << "previous surface";
  gChosenPath = (dir_ / "old.surf").string();
  UResolution = 0;
  DoFileMenu2(kCmdFileSaveSurfaceData);
  ASSERT_EQ(gMessages.size(), 1u);
  EXPECT_NE(gMessages[0].find("Nothing was saved"), std::string::npos);
  EXPECT_EQ(ReadAll(dir_ / "old.surf"), "previous surface");
  ExpectFolderHolds({"old.stng", "old.surf"});

  // The same save with a grid replaces the old file completely.
  gMessages.clear();
  MakeImportedGrid(2, 2);
  DoFileMenu2(kCmdFileSaveSurfaceData);
  EXPECT_TRUE(gMessages.empty());
  EXPECT_EQ(ReadAll(dir_ / "old.surf").rfind("SurfaceDataFile\n3\n2\n2\n", 0), 0u);
  ExpectFolderHolds({"old.stng", "old.surf"});
}

// "Save Settings..." onto a symbolic link replaces the file the link names
// and keeps the link; a name of 250 bytes is saved like any other.
TEST_F(FileMenu, SettingsAreSavedThroughALinkAndUnderALongName) {
  StartedPlaneCurveState();  // a file the reader takes
  std::ofstream(dir_ / "real.stng") << "previous contents";
  fs::create_symlink("real.stng", dir_ / "link.stng");
  gChosenPath = (dir_ / "link.stng").string();
  DoFileMenu2(kCmdFileSaveSettings);
  EXPECT_TRUE(gMessages.empty()) << gMessages.front();
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.stng"));
  EXPECT_EQ(ReadAll(dir_ / "real.stng").rfind("Settings File\n23\n2401\n", 0), 0u);

  const std::string longName = std::string(245, 'L') + ".stng";
  ASSERT_EQ(longName.size(), 250u);
  gChosenPath = (dir_ / longName).string();
  DoFileMenu2(kCmdFileSaveSettings);
  EXPECT_TRUE(gMessages.empty()) << gMessages.front();
  EXPECT_EQ(ReadAll(dir_ / longName).rfind("Settings File\n23\n2401\n", 0), 0u);
  ExpectFolderHolds({"real.stng", "link.stng", longName});
}

TEST_F(FileMenu, MultipleObjFilesAreNamedByTileAndTheBaseFileIsNotMade) {
  EXPECT_EQ(MultipleObjFileName("/tmp/Costa", 1), "/tmp/Costa01.obj");
  EXPECT_EQ(MultipleObjFileName("/tmp/Costa", 9), "/tmp/Costa09.obj");
  EXPECT_EQ(MultipleObjFileName("/tmp/Costa", 10), "/tmp/Costa10.obj");
  EXPECT_EQ(MultipleObjFileName("/tmp/Costa", 12), "/tmp/Costa12.obj");

  // An existing file of the base name is left alone; only the tile file is
  // written.
  std::ofstream(dir_ / "S") << "keep";
  if (SurfaceNormalField == nullptr) {
    ASSERT_TRUE(AllocateSharedArrays());
  }
  MakeImportedGrid(2, 2);
  TheSurfaceType = ParametricType;
  gChosenPath = (dir_ / "S").string();
  DoFileMenu2(kCmdFileSaveSurfaceAsMultipleObjFiles);
  EXPECT_TRUE(gMessages.empty());
  ExpectFolderHolds({"S", "S01.obj"});
  EXPECT_EQ(ReadAll(dir_ / "S"), "keep");
}

TEST_F(FileMenu, TriangleFilesThroughTheMenu) {
  DoFileMenu2(kCmdFileReadTriangleDataFile);  // cancelled: silent
  EXPECT_EQ(gMessages, std::vector<std::string>{});

  gMessages.clear();
  std::ofstream(dir_ / "wrong") << "SurfaceDataFile\n";
  gChosenPath = (dir_ / "wrong").string();
  DoFileMenu2(kCmdFileReadTriangleDataFile);
  EXPECT_EQ(gMessages,
            (std::vector<std::string>{"Not a Triangle Data File", "Problem opening Triangle Data File."}));

  // Save the grid as a triangulation, then save the arrays it was read into.
  gMessages.clear();
  MakeImportedGrid(3, 3);
  gChosenPath = (dir_ / "tri").string();
  DoFileMenu2(kCmdFileSaveSurfaceAsTriangulationFile);
  ASSERT_TRUE(gMessages.empty());
  ASSERT_TRUE(CreateMyVertexArrayAndMyTriangleArray());
  NumberOfVerticesInVertexArray = NumberOfTrianglesInTriangleArray = 0;
  std::ifstream in(dir_ / "tri");
  ASSERT_TRUE(GetTriangleDataFromFile(in));
  gChosenPath = (dir_ / "tri2").string();
  DoFileMenu2(kCmdFileSaveTriangleDataToFile);
  EXPECT_TRUE(gMessages.empty());
  EXPECT_EQ(ReadAll(dir_ / "tri2"), ReadAll(dir_ / "tri"));
}

// A 241 x 241 grid gives 115200 triangles, more than the program reads: the
// whole triangulation is saved for other programs and the user is told at
// the save; reading it back names the count and the limit and keeps the
// arrays. A 200 x 200 grid (79202 triangles) still reads back.
TEST_F(FileMenu, TriangulationsBeyondTheArraysAreSavedWholeAndToldPlainly) {
  MakeImportedGrid(241, 241);
  gChosenPath = (dir_ / "big").string();
  DoFileMenu2(kCmdFileSaveSurfaceAsTriangulationFile);
  EXPECT_EQ(gMessages, std::vector<std::string>{
                           "The triangulation file holds 58081 vertices and 115200 triangles. Other programs can read "
                           "it, but this program reads at most 75000 vertices and 100000 triangles and cannot open it "
                           "again."});
  {
    std::ifstream in(dir_ / "big");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 1u + 1u + 58081u + 1u + 115200u);
    EXPECT_EQ(lines[1], "58081");
    EXPECT_EQ(lines[2 + 58081], "115200");
    // The last cell (240, 240): n = 239 * 241 + 240.
    EXPECT_EQ(lines.back(), "57839 58081 58080");
  }

  gMessages.clear();
  ASSERT_TRUE(CreateMyVertexArrayAndMyTriangleArray());
  (*MyVertexArray)[1] = vector{7, 7, 7};
  NumberOfVerticesInVertexArray = 3;
  NumberOfTrianglesInTriangleArray = 1;
  DoFileMenu2(kCmdFileReadTriangleDataFile);
  EXPECT_EQ(gMessages, (std::vector<std::string>{
                           "This triangle data file holds 115200 triangles (line 58084); the program can read at most "
                           "100000.",
                           "Problem opening Triangle Data File."}));
  EXPECT_EQ((*MyVertexArray)[1], (vector{7, 7, 7}));
  EXPECT_EQ(NumberOfVerticesInVertexArray, 3);
  EXPECT_EQ(NumberOfTrianglesInTriangleArray, 1);

  gMessages.clear();
  MakeImportedGrid(200, 200);
  gChosenPath = (dir_ / "fits").string();
  DoFileMenu2(kCmdFileSaveSurfaceAsTriangulationFile);
  EXPECT_TRUE(gMessages.empty());
  std::ifstream in(dir_ / "fits");
  ASSERT_TRUE(GetTriangleDataFromFile(in));
  EXPECT_EQ(NumberOfVerticesInVertexArray, 40000);
  EXPECT_EQ(NumberOfTrianglesInTriangleArray, 79202);
  EXPECT_EQ((*MyVertexArray)[40000], (vector{200.0, -200.0, 20000.0}));
}

TEST_F(FileMenu, SettingsThatCannotBeReadAreTold) {
  std::ofstream(dir_ / "s.stng") << "anything\n";
  gChosenPath = (dir_ / "s.stng").string();
  DoFileMenu2(kCmdFileOpenSettings);
  EXPECT_EQ(gMessages, (std::vector<std::string>{"Not a Settings File", "Problem opening Settings file."}));
  gMessages.clear();
  gChosenPath.clear();
  DoFileMenu2(kCmdFileOpenSettings);  // cancelled: silent
  EXPECT_TRUE(gMessages.empty());
}

// A save that cannot be made says which file and why (the system's reason),
// and leaves the file as it was. A folder in place of the file and a path
// through a file stop any user; the permission cases need the permission
// bits, which a test run as root meets only with its overrides dropped.
TEST_F(FileMenu, FailedSavesNameTheFileAndTheReason) {
  StartedPlaneCurveState();
  fs::create_directory(dir_ / "folder.stng");
  std::ofstream(dir_ / "plain") << "a file, not a folder";
  fs::create_directory_symlink("folder.stng", dir_ / "link.stng");
  // One byte past the file system's limit on a name: the message shortens
  // the name in its middle and keeps its end and the reason.
  const std::string tooLong = std::string(251, 'L') + ".stng";
  struct Case {
    fs::path chosen;
    std::string told;
  } cases[] = {
      {dir_ / "folder.stng", "Cannot write the file \"folder.stng\": Is a directory."},
      {dir_ / "link.stng", "Cannot write the file \"link.stng\": Is a directory."},
      {dir_ / "plain" / "x.stng", "Cannot create the file \"x.stng\": Not a directory."},
      {dir_ / "missing" / "y.stng", "Cannot create the file \"y.stng\": No such file or directory."},
      {dir_ / tooLong, "Cannot write the file \"" + std::string(104, 'L') + "..." + std::string(98, 'L') +
                           ".stng\": File name too long."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.string());
    gMessages.clear();
    gChosenPath = c.chosen.string();
    DoFileMenu2(kCmdFileSaveSettings);
    EXPECT_EQ(gMessages, std::vector<std::string>{c.told});
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.stng"));
  EXPECT_TRUE(fs::is_empty(dir_ / "folder.stng"));
  EXPECT_EQ(ReadAll(dir_ / "plain"), "a file, not a folder");
  ExpectFolderHolds({"folder.stng", "link.stng", "plain"});
}

// A write that the system stops part-way (here the process's file-size
// limit) is told with its reason, and the old file stays whole.
TEST_F(FileMenu, AWriteStoppedByTheSystemIsToldWithItsReason) {
  StartedPlaneCurveState();
  std::ofstream(dir_ / "big.stng") << "previous contents";
  gChosenPath = (dir_ / "big.stng").string();
  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit small = before;
  small.rlim_cur = 1024;  // a settings file is some 8 KB
  void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  DoFileMenu2(kCmdFileSaveSettings);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(gMessages, std::vector<std::string>{"Cannot write the file \"big.stng\": File too large."});
  EXPECT_EQ(ReadAll(dir_ / "big.stng"), "previous contents");
  ExpectFolderHolds({"big.stng"});
}

// Saving over a read-only file is refused as an ordinary write would be
// (also for root: a file of mode 0444 grants writing to no one).
TEST_F(FileMenu, SavingOverAReadOnlyFileIsRefusedWithTheReason) {
  StartedPlaneCurveState();
  std::ofstream(dir_ / "read-only.stng") << "kept";
  fs::permissions(dir_ / "read-only.stng", fs::perms(0444));
  gChosenPath = (dir_ / "read-only.stng").string();
  DoFileMenu2(kCmdFileSaveSettings);
  EXPECT_EQ(gMessages, std::vector<std::string>{"Cannot write the file \"read-only.stng\": Permission denied."});
  EXPECT_EQ(ReadAll(dir_ / "read-only.stng"), "kept");
  EXPECT_EQ(fs::status(dir_ / "read-only.stng").permissions(), fs::perms(0444));
  ExpectFolderHolds({"read-only.stng"});
}

// A writable file in a folder that takes no new file is written in place
// (and a writer that stops leaves it whole); a new file there cannot be
// made. A test run as root meets the folder's bits only with its overrides
// dropped.
TEST_F(FileMenu, AWritableFileInAClosedFolderIsWrittenInPlace) {
  StartedPlaneCurveState();
  fs::create_directory(dir_ / "closed");
  std::ofstream(dir_ / "closed" / "writable.stng") << "old";
  std::ofstream(dir_ / "closed" / "writable.surf") << "old surface";
  fs::permissions(dir_ / "closed" / "writable.stng", fs::perms(0640));
  fs::permissions(dir_ / "closed", fs::perms(0555));
  {
    PermissionBitsApply bits;
    if (!bits.Active()) {
      fs::permissions(dir_ / "closed", fs::perms(0755));
      GTEST_SKIP() << "the permission bits cannot be made to apply to this process";
    }
    gChosenPath = (dir_ / "closed" / "writable.stng").string();
    DoFileMenu2(kCmdFileSaveSettings);
    EXPECT_TRUE(gMessages.empty()) << gMessages.front();
    EXPECT_EQ(ReadAll(dir_ / "closed" / "writable.stng").rfind("Settings File\n23\n2401\n", 0), 0u);

    // A writer that stops (a grid it cannot write): nothing reaches the file.
    gMessages.clear();
    MakeImportedGrid(2, 2);
    UResolution = 0;
    gChosenPath = (dir_ / "closed" / "writable.surf").string();
    DoFileMenu2(kCmdFileSaveSurfaceData);
    EXPECT_EQ(gMessages, std::vector<std::string>{
                             "Nothing was saved: the data could not be written to \"writable.surf\"."});
    EXPECT_EQ(ReadAll(dir_ / "closed" / "writable.surf"), "old surface");

    gMessages.clear();
    gChosenPath = (dir_ / "closed" / "new.stng").string();
    DoFileMenu2(kCmdFileSaveSettings);
    EXPECT_EQ(gMessages, std::vector<std::string>{"Cannot create the file \"new.stng\": Permission denied."});
  }
  fs::permissions(dir_ / "closed", fs::perms(0755));
  EXPECT_EQ(fs::status(dir_ / "closed" / "writable.stng").permissions(), fs::perms(0640));
  std::vector<std::string> closed;
  for (const auto& e : fs::directory_iterator(dir_ / "closed")) closed.push_back(e.path().filename().string());
  std::sort(closed.begin(), closed.end());
  EXPECT_EQ(closed, (std::vector<std::string>{"writable.stng", "writable.surf"}));
}

// The four read items through the real menus: a cancelled chooser says
// nothing; a chosen file that cannot be read, or is gone by the time it is
// read, is named with the system's reason. Nothing of the program changes.
class FileReadMessages : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    dir_ = gui::FreshScratchDirectory("orlanvis-reads");
    gChosenPath.clear();
    SetFileChooserProc(FakeChooser);
  }
  void TearDown() override {
    SetFileChooserProc(nullptr);
    gChosenPath.clear();
    fs::remove_all(dir_);
    MenuChoiceTest::TearDown();
  }
  fs::path dir_;
};

TEST_F(FileReadMessages, ACancelSaysNothingAndAFileThatCannotBeReadIsNamed) {
  // Unreadable: a file of mode 0 where the permission bits apply; a test run
  // as root whose overrides cannot be dropped uses a folder in the file's
  // place instead.
  PermissionBitsApply bits;
  const fs::path closed = dir_ / "closed.file";
  int unreadableError = EACCES;
  if (bits.Active()) {
    std::ofstream(closed) << "Settings File\n";
    fs::permissions(closed, fs::perms::none);
  } else {
    fs::create_directory(closed);
    unreadableError = EISDIR;
  }
  const std::string gone = (dir_ / "gone.file").string();
  struct Item {
    std::int32_t cmd;
    std::string label, head;
  } items[] = {
      {kCmdFileOpenSettings, "Open Settings...", "Cannot open the file"},
      {kCmdFileReadSurfaceData, "Read Surface Data...", "Cannot open the file"},
      {kCmdFileReadTriangleDataFile, "Read Triangle Data File...", "Cannot open Triangle Data File"},
      {kCmdFileReadPointCloudPCLFile, "Read PointCloud .pcl File...", "Cannot open the file"},
  };
  GraphicsWindowTitle = "Before";
  const int16_t category = TheCategory;
  for (const Item& item : items) {
    SCOPED_TRACE(item.label);
    Messages().clear();
    gChosenPath.clear();  // cancelled
    Choose(item.cmd, item.label);
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    Messages().clear();
    gChosenPath = closed.string();
    Choose(item.cmd, item.label);
    EXPECT_EQ(Messages(), std::vector<std::string>{item.head + " \"closed.file\": " +
                                                   std::strerror(unreadableError) + "."});

    Messages().clear();
    gChosenPath = gone;
    Choose(item.cmd, item.label);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{item.head + " \"gone.file\": No such file or directory."});

    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Before");
    EXPECT_EQ(TheCategory, category);
  }
}

// ---- Tiled surfaces through the real menus --------------------------------

std::vector<std::string> FileLines(const fs::path& p) {
  std::vector<std::string> lines;
  std::ifstream in(p);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The two-sheet hyperboloid chosen from the Surfaces menu, saved and read
// back through the File menu with the chooser's test seam.
class TiledSurfaceFiles : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    dir_ = gui::FreshScratchDirectory("orlanvis-tiles");
    gSuggested.clear();
    gChosenPath.clear();
    SetFileChooserProc(FakeChooser);
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(Hyperboloid2, "Hyperboloid-2 sheet");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(NumberOfTiles, 2);
    // The clip box taken below z = -2 leaves out the hyperbolic tiling, whose
    // disk and rays would join the two sheets in the picture.
    ClipBoxZMin = -2.5;
    DrawSelectedObject();
    gui::PumpEvents();
  }
  void TearDown() override {
    SetFileChooserProc(nullptr);
    fs::remove_all(dir_);
    MenuChoiceTest::TearDown();
  }
  // The graphics pane below the strip that the menu bar may cover.
  static gui::Snapshot Pane() {
    constexpr int kStrip = 32;
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
  // Runs of columns holding ink, as (first, last) pairs: the two sheets
  // stand side by side in the default view, with a gap between them.
  static std::vector<std::pair<int, int>> InkColumnRuns(const gui::Snapshot& shot) {
    const gui::Colour background = shot.At(2, 2);
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < shot.Width(); ++x) {
      bool ink = false;
      for (int y = 0; y < shot.Height() && !ink; ++y) ink = shot.At(x, y) != background;
      if (!ink) continue;
      if (!runs.empty() && runs.back().second == x - 1)
        runs.back().second = x;
      else
        runs.emplace_back(x, x);
    }
    return runs;
  }
  static long DifferingPixels(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  fs::path dir_;
};

TEST_F(TiledSurfaceFiles, SavingKeepsBothSheetsInTheFileAndInThePicture) {
  const gui::Snapshot before = Pane();
  ASSERT_EQ(InkColumnRuns(before).size(), 2u);  // both sheets, a gap between them
  gChosenPath = (dir_ / "h.surf").string();
  Choose(kCmdFileSaveSurfaceData, "Save Surface Data...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(NumberOfTiles, 2);
  // Header, 37 x 37 grid points, twelve matrix lines per tile and one
  // corrector per tile.
  const auto lines = FileLines(dir_ / "h.surf");
  ASSERT_EQ(UResolution * VResolution, 37 * 37);
  ASSERT_EQ(lines.size(), 24u + 3u * 37u * 37u + 12u * 2u + 2u);
  EXPECT_EQ(lines[4], "2");
  // Tile 2 mirrors z: its matrix entry [3, 3] is -1.
  const std::size_t matrices = 24u + 3u * 37u * 37u;
  EXPECT_EQ(lines[matrices + (2 * 3 + 2) * 2 + 1], "-1.0000000000000000E+000");
  EXPECT_EQ(lines.back(), " 1.0000000000000000E+000");

  // The next redraw still shows both sheets: the same picture as before.
  DrawSelectedObject();
  gui::PumpEvents();
  const gui::Snapshot after = Pane();
  EXPECT_EQ(InkColumnRuns(after).size(), 2u);
  EXPECT_EQ(DifferingPixels(before, after), 0);
}

TEST_F(TiledSurfaceFiles, ACancelledMultipleObjSaveChangesNothing) {
  const gui::Snapshot before = Pane();
  // Both sheets are on the screen: a picture without them could not show a
  // change.
  ASSERT_EQ(InkColumnRuns(before).size(), 2u);
  gChosenPath.clear();  // the user cancels
  Choose(kCmdFileSaveSurfaceAsMultipleObjFiles, "Save Surface As Multiple .obj Files...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(NumberOfTiles, 2);
  EXPECT_TRUE(fs::is_empty(dir_));
  DrawSelectedObject();
  gui::PumpEvents();
  EXPECT_EQ(DifferingPixels(before, Pane()), 0);
}

// A two-tile file read back and saved again gives the same lines, except the
// view lines that the reader recomputes by looking at the origin.
TEST_F(TiledSurfaceFiles, ATwoTileFileReadAndSavedAgainKeepsItsLines) {
  gChosenPath = (dir_ / "first.surf").string();
  Choose(kCmdFileSaveSurfaceData, "Save Surface Data...");
  Choose(kCmdFileReadSurfaceData, "Read Surface Data...");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheSurface, ImportedSurface);
  EXPECT_EQ(NumberOfTiles, 2);
  gChosenPath = (dir_ / "second.surf").string();
  Choose(kCmdFileSaveSurfaceData, "Save Surface Data...");
  EXPECT_EQ(NumberOfTiles, 2);
  const auto first = FileLines(dir_ / "first.surf"), second = FileLines(dir_ / "second.surf");
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t k = 0; k < first.size(); ++k) {
    const bool viewLine = k >= 5 && k <= 20;  // lines 6 to 21
    if (!viewLine) {
      EXPECT_EQ(second[k], first[k]) << "line " << k + 1;
    }
  }
  EXPECT_EQ(second[4], "2");
}

// The window stays drawn while an object opened in a new process runs: the
// Sine-Gordon Breather saved here runs until it is stopped, and its open in
// a new process (File > "Open Settings...", the real file chooser, which the
// user has made large enough to cover the whole graphics window) draws it
// at once. The chooser's close uncovers the menu bar and the toolbar while
// the opened wave runs, and another window covering the whole graphics
// window goes while the wave draws under it: the bar, the pane and the
// toolbar are to show what is drawn, not be left blank until the command
// ends. They are read as the screen shows them (from the root window: a
// window's own pixels may be kept where the screen shows something else) at
// the wave's third frame, once the wave has looked at the queue. The bar and
// the toolbar are compared with the same strips of the same process, the
// same object chosen from its menu and stopped; the pane with the pane at
// the third frame of that object chosen from its menu, which nothing covered.
class WindowDrawnAfterAnOpen : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    dir_ = gui::FreshScratchDirectory("orlanvis-drawn-open");
  }
  void TearDown() override {
    SetWaveFrameObserverForTesting(nullptr);
    SetFileChooserProc(nullptr);
    MenuChoiceTest::TearDown();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // Waves > Sine-Gordon Breather chosen from its menu after another
  // category's object; the wave runs until its frame observer stops it.
  static void ChooseTheBreather(WaveFrameObserver observer);
  fs::path dir_;
};

// The chooser of the new process: made to cover the graphics window, then
// answered with the saved file (a chooser still there after 6 s is
// cancelled, so that no run waits for good).
std::string gFileToOpen;
int gChooserTurns = 0;
GtkWidget* ShownFileChooserDialog() { return gui::MappedToplevelOfType(GTK_TYPE_FILE_CHOOSER_DIALOG); }
gboolean AnswerTheChooser(gpointer) {
  GtkWidget* chooser = ShownFileChooserDialog();
  if (chooser == nullptr) return TRUE;
  ++gChooserTurns;
  if (gChooserTurns == 1) {
    gtk_window_move(GTK_WINDOW(chooser), 0, 0);
    gtk_window_resize(GTK_WINDOW(chooser), ScreenWidth + 40, ScreenHeight + 120);
  }
  if (gChooserTurns == 3) gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(chooser), gFileToOpen.c_str());
  if (gChooserTurns >= 10 && gChooserTurns % 5 == 0)
    gtk_dialog_response(GTK_DIALOG(chooser), gChooserTurns > 300 ? GTK_RESPONSE_CANCEL : GTK_RESPONSE_ACCEPT);
  return TRUE;
}

// The rectangle (x, y, width, height) of a window as the screen shows it.
gui::Snapshot OnScreen(GdkWindow* window, int x, int y, int width, int height) {
  if (window == nullptr) return {};
  gint left = 0, top = 0;
  gdk_window_get_origin(window, &left, &top);
  return gui::Grab(GDK_DRAWABLE(gdk_get_default_root_window()), left + x, top + y, width, height);
}

// The menu bar, the graphics pane and the toolbar as they show now.
struct WindowStrips {
  gui::Snapshot bar, pane, toolbar;
};
WindowStrips StripsShown() {
  WindowStrips s;
  GtkWidget* file = gui::MenuItemWidget(kCmdFileOpenSettings);
  GtkWidget* bar = file != nullptr && GTK_IS_MENU(gtk_widget_get_parent(file))
                       ? gtk_widget_get_parent(gtk_menu_get_attach_widget(GTK_MENU(gtk_widget_get_parent(file))))
                       : nullptr;
  if (bar != nullptr)
    s.bar = OnScreen(bar->window, bar->allocation.x, bar->allocation.y, bar->allocation.width,
                     bar->allocation.height);
  GdkWindow* area = GDK_WINDOW(gui::GraphicsWindowDrawable());
  s.pane = OnScreen(area, 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  s.toolbar = OnScreen(area, 0, XGraphicsWindow->poGOffsY + ToolbarPane.Top, ToolbarPane.Right,
                       ToolbarPane.Bottom - ToolbarPane.Top);
  return s;
}
// What shows at the wave's third frame: read there by ReadAtTheThirdFrame,
// which then stops the wave as the user's Escape does.
WindowStrips gAtTheThirdFrame;
int gFrames = 0;
void ReadAtTheThirdFrameAndStop() {
  gAtTheThirdFrame = StripsShown();
  SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Escape, 0);
  gdk_display_sync(gdk_display_get_default());
}
void ReadAtTheThirdFrame(double) {
  if (++gFrames == 3) ReadAtTheThirdFrameAndStop();
}
// The same, after another window has covered the whole graphics window from
// the second frame on and gone at the third (a chooser that the window
// manager takes away only once the opened object draws, a window of another
// program): the wave has drawn its third frame under it. The screen is read
// after the wave's next look at the queue, which repaints what is uncovered.
void CoveredFromTheSecondFrameToTheThird(double) {
  static GtkWidget* cover = nullptr;
  ++gFrames;
  GdkWindow* top = gdk_window_get_toplevel(GDK_WINDOW(gui::GraphicsWindowDrawable()));
  if (gFrames == 2) {
    gint left = 0, y = 0, width = 0, height = 0;
    gdk_window_get_origin(top, &left, &y);
    gdk_drawable_get_size(GDK_DRAWABLE(top), &width, &height);
    cover = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_move(GTK_WINDOW(cover), left, y);
    gtk_widget_set_size_request(cover, width, height);
    gtk_widget_show(cover);
    gdk_display_sync(gdk_display_get_default());
  } else if (gFrames == 3) {
    if (cover != nullptr) gtk_widget_destroy(cover);
    cover = nullptr;
    gdk_display_sync(gdk_display_get_default());
    unsigned char key = 0;
    std::uint32_t modifiers = 0;
    MBKeyDownPending(key, modifiers);
    ReadAtTheThirdFrameAndStop();
  }
}

void WindowDrawnAfterAnOpen::ChooseTheBreather(WaveFrameObserver observer) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  gui::QueueEscape();
  Choose(kCmdCategoryWaves, "Waves");
  gui::DropQueuedInput();
  gFrames = 0;
  SetWaveFrameObserverForTesting(observer);
  Choose(SineGordonBreather, "Sine-Gordon Breather");
  SetWaveFrameObserverForTesting(nullptr);
  gui::DropQueuedInput();
}

TEST_F(WindowDrawnAfterAnOpen, TheMenuBarThePaneAndTheToolbarAreDrawnWhileTheOpenedObjectRuns) {
  const fs::path file = dir_ / "breather.txt";
  if (const std::optional<gui::ChildRun> run = gui::ThisChildRun()) {
    gui::RunChildCases(*run, 1, [&](std::size_t) -> std::string {
      // The same object chosen from its menu: its pane at the third frame,
      // then, stopped, the bar and the toolbar with its menus, as the user
      // saw them before saving.
      gAtTheThirdFrame = WindowStrips{};
      ChooseTheBreather(&ReadAtTheThirdFrame);
      if (gFrames < 3) return "the chosen wave drew " + std::to_string(gFrames) + " frames";
      const gui::Snapshot chosenPane = gAtTheThirdFrame.pane;
      gui::PumpEvents();
      const WindowStrips chosen = StripsShown();
      gFileToOpen = (run->dir / "breather.txt").string();
      gChooserTurns = 0;
      gFrames = 0;
      gAtTheThirdFrame = WindowStrips{};
      SetFileChooserProc(nullptr);
      const guint watch = g_timeout_add(20, &AnswerTheChooser, nullptr);
      SetWaveFrameObserverForTesting(&CoveredFromTheSecondFrameToTheThird);
      GtkWidget* open = gui::MenuItemWidget(kCmdFileOpenSettings);
      if (open == nullptr) return "no Open Settings item";
      gtk_menu_item_activate(GTK_MENU_ITEM(open));
      SetWaveFrameObserverForTesting(nullptr);
      g_source_remove(watch);
      if (gFrames < 3) return "the opened wave drew " + std::to_string(gFrames) + " frames";
      gui::PumpEvents();
      gui::DropQueuedInput();
      const WindowStrips& seen = gAtTheThirdFrame;
      if (chosen.bar.Width() == 0 || seen.bar.Width() != chosen.bar.Width()) return "the menu bar not read";
      if (chosenPane.Width() == 0 || seen.pane.Width() != chosenPane.Width()) return "the pane not read";
      const long bar = seen.bar.CountDifferingFrom(chosen.bar);
      const long pane = seen.pane.CountDifferingFrom(chosenPane);
      const long toolbar = seen.toolbar.CountDifferingFrom(chosen.toolbar);
      if (bar == 0 && pane == 0 && toolbar == 0) return "same";
      return "while the opened wave ran, the menu bar differed at " + std::to_string(bar) + " pixels, the pane at " +
             std::to_string(pane) + " of " + std::to_string(long{seen.pane.Width()} * seen.pane.Height()) +
             " and the toolbar at " + std::to_string(toolbar);
    });
    return;
  }
  gui::SettingsThroughMenu files;
  ChooseTheBreather(&ReadAtTheThirdFrame);
  ASSERT_FALSE(files.Save("breather.txt").empty());
  fs::copy_file(files.PathOf("breather.txt"), file);
  std::map<std::size_t, std::string> opened = gui::ChildOutcomes(1, dir_);
  EXPECT_EQ(opened[0], "same");
  Choose(kCmdCategorySurfaces, "Surfaces");
}

}  // namespace
