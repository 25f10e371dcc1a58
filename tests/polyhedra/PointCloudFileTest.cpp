// The point-cloud text file: the writer's exact form, the reader on small and
// broken files, the normals estimated from the points, and the round trip
// through File > "Save PointCloud As .pcl File..." and "Read PointCloud .pcl
// File...".
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "polyhedra/PointCloudFiles.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Files.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> gTold;
void Record(const Str255& m) { gTold.push_back(m.ToStdString()); }

class PointCloudFile : public ::testing::Test {
 protected:
  void SetUp() override {
    gTold.clear();
    SetTellUserSink(Record);
    InitializePointCloudStructures();
    PointCloudSortPauseMicroseconds = 0;
    NormalReconstructionPauseMicroseconds = 0;
    saved_ = {AA, BB, CC, DD, EE, FF, GG, HH, II};
    savedScale_ = Graphic_Scale;
    savedTitle_ = GraphicsWindowTitle;
  }
  void TearDown() override {
    SetTellUserSink(nullptr);
    PointCloudSortPauseMicroseconds = 3000;
    NormalReconstructionPauseMicroseconds = 30000;
    double* p[] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II};
    for (int k = 0; k < 9; ++k) *p[k] = saved_[k];
    Graphic_Scale = savedScale_;
    GraphicsWindowTitle = savedTitle_;
    NumPointsInCloud = CurrentNumberOfPointsInCloud = 0;
  }
  static void SetCloud(const std::vector<vector>& points) {
    NumPointsInCloud = CurrentNumberOfPointsInCloud = static_cast<std::int32_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) (*ThePointCloud)[static_cast<std::int32_t>(i) + 1] = points[i];
  }
  static bool Read(const std::string& text) {
    std::istringstream in(text);
    return ReadPointCloudFromPCLFile(in);
  }
  std::vector<double> saved_;
  std::int32_t savedScale_ = 0;
  Str255 savedTitle_;
};

TEST_F(PointCloudFile, TwoPointFileIsWrittenExactly) {
  SetCloud({{0.125, -0.5, 1}, {-2.25, 0, 3.5e-11}});
  (*ThePointCloudNormals)[1] = vector{0, 0, 1};
  (*ThePointCloudNormals)[2] = vector{-0.6, 0.8, -0.0};
  GraphicsWindowTitle = "Two Points";
  AA = 2;
  BB = -0.5;
  CC = 0;
  DD = 0.25;
  EE = 30000;
  FF = 1e100;
  GG = -1e-100;
  HH = 1;
  II = -3;
  Graphic_Scale = 100;
  std::ostringstream out;
  ASSERT_TRUE(SavePointCloudAsPCLFile(out));
  const std::string golden =
      "PointCloud\nTwo Points\n2\n"
      "0.1250000000\n-0.5000000000\n1.0000000000\n \n"
      "-2.2500000000\n0.0000000000\n0.0000000000\n \n"
      "Parameters\n"
      " 2.0000000000000000E+000\n-5.0000000000000000E-001\n 0.0000000000000000E+000\n"
      " 2.5000000000000000E-001\n 3.0000000000000000E+004\n 1.0000000000000000E+100\n"
      "-1.0000000000000000E-100\n 1.0000000000000000E+000\n-3.0000000000000000E+000\n"
      " \nGraphics Scale = \n100\nNormals to Surface at Point Cloud Points\n"
      "0.0000000000\n0.0000000000\n1.0000000000\n \n"
      "-0.6000000000\n0.8000000000\n0.0000000000\n \n";
  EXPECT_EQ(out.str(), golden);
  EXPECT_EQ(std::count(golden.begin(), golden.end(), '\n'), 8 * 2 + 17);

  // Read back: the same points, normals and parameters.
  NumPointsInCloud = 0;
  AA = BB = CC = DD = EE = FF = GG = HH = II = 7;
  ASSERT_TRUE(Read(golden));
  EXPECT_TRUE(gTold.empty());
  ASSERT_EQ(NumPointsInCloud, 2);
  EXPECT_EQ(CurrentNumberOfPointsInCloud, 2);
  EXPECT_EQ((*ThePointCloud)[1], (vector{0.125, -0.5, 1}));
  EXPECT_EQ((*ThePointCloudNormals)[2], (vector{-0.6, 0.8, 0}));
  EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Two Points");
  EXPECT_EQ(AA, 2);
  EXPECT_EQ(FF, 1e100);
  EXPECT_EQ(GG, -1e-100);
  EXPECT_EQ(II, -3);
  EXPECT_EQ(Graphic_Scale, 100);
}

// Small files a reader meets: each gives a message or a defined cloud; a
// refused file (77 points below) leaves the cloud as it was.
TEST_F(PointCloudFile, ReaderTableOfSmallAndBrokenFiles) {
  const std::string points = "0.5 metres\n1\n-1\n \n2\n3\n4\n \n";
  const std::string tail = "Parameters\n1\n2\n3\n4\n5\n6\n7\n8\n9\n \nGraphics Scale = \n50\n";
  const std::string normals = "Normals to Surface at Point Cloud Points\n0\n0\n1\n \n1\n0\n0\n \n";
  struct Case {
    const char* what;
    std::string text;
    std::int32_t points;
    const char* message;  // the start of the message, or nullptr for none
    bool normalsRead;
  };
  const Case cases[] = {
      {"valid", "PointCloud\nT\n2\n" + points + tail + normals, 2, nullptr, true},
      {"header with a trailing blank", "PointCloud \nT\n2\n" + points + tail + normals, 77,
       "Not a Valid PointCloud File.", false},
      {"CR-LF line ends", "PointCloud\r\nT\r\n2\r\n", 77, "Not a Valid PointCloud File.", false},
      {"empty file", "", 77, "Not a Valid PointCloud File.", false},
      {"negative count", "PointCloud\nRefused\n-3\n" + points, 77, "The PointCloud file holds -3 points", false},
      {"huge count", "PointCloud\nRefused\n250001\n" + points, 77, "The PointCloud file holds 250001 points",
       false},
      {"count beyond the lines", "PointCloud\nT\n5\n" + points, 2, "The PointCloud file ends early", false},
      {"text for a number", "PointCloud\nT\n2\n0.5\n1\nabc\n \n", 0, "The PointCloud file ends early", false},
      {"no parameters", "PointCloud\nT\n2\n" + points + "Something\n", 2, nullptr, false},
      {"no normals", "PointCloud\nT\n2\n" + points + tail, 2, nullptr, false},
      {"long title", "PointCloud\n" + std::string(10000, 'x') + "\n2\n" + points + tail + normals, 2, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gTold.clear();
    NumPointsInCloud = CurrentNumberOfPointsInCloud = 77;
    (*ThePointCloud)[1] = vector{7, 7, 7};
    (*ThePointCloudNormals)[1] = vector{9, 9, 9};
    GraphicsWindowTitle = "Before";
    EXPECT_TRUE(Read(c.text));
    EXPECT_EQ(NumPointsInCloud, c.points);
    EXPECT_EQ(CurrentNumberOfPointsInCloud, c.points);
    if (c.message == nullptr) {
      EXPECT_TRUE(gTold.empty()) << gTold.front();
    } else {
      ASSERT_EQ(gTold.size(), 1u);
      EXPECT_EQ(gTold[0].rfind(c.message, 0), 0u) << gTold[0];
    }
    EXPECT_EQ((*ThePointCloudNormals)[1] == (vector{0, 0, 1}), c.normalsRead);
    if (c.points == 77) {
      EXPECT_EQ((*ThePointCloud)[1], (vector{7, 7, 7}));
      EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Before");
    } else if (c.points >= 1) {
      EXPECT_EQ((*ThePointCloud)[1], (vector{0.5, 1, -1}));
    }
  }
  EXPECT_EQ(GraphicsWindowTitle.ToStdString(), std::string(255, 'x'));
  EXPECT_EQ(Graphic_Scale, 50);
}

// A graphics scale below one pixel per unit is read as 1: the picture stays
// visible and a settings file can hold the scale.
TEST_F(PointCloudFile, GraphicsScalesBelowOneAreReadAsOne) {
  const std::string head = "PointCloud\nT\n0\nParameters\n1\n2\n3\n4\n5\n6\n7\n8\n9\n \nGraphics Scale = \n";
  const struct {
    const char* scale;
    std::int32_t read;
  } cases[] = {{"0", 1}, {"-40", 1}, {"1", 1}, {"75", 75}, {"99999999999", 2147483647}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    Graphic_Scale = 33;
    gTold.clear();
    ASSERT_TRUE(Read(head + c.scale + "\n"));
    EXPECT_TRUE(gTold.empty()) << gTold.front();
    EXPECT_EQ(Graphic_Scale, c.read);
  }
}

TEST_F(PointCloudFile, SixPointsAreEachOthersNeighboursAndFewerAreRefused) {
  SetCloud({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0.1}, {0.3, 0.2, 0.9}});
  MakeCloudCoordinateOrders();
  for (std::int32_t J = 1; J <= 6; ++J) {
    SCOPED_TRACE(J);
    const std::vector<std::int32_t> fn = NeighboursOfCloudPoint(J);
    ASSERT_EQ(fn.size(), 5u);
    std::vector<std::int32_t> sorted = fn;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::int32_t> others;
    for (std::int32_t k = 1; k <= 6; ++k)
      if (k != J) others.push_back(k);
    EXPECT_EQ(sorted, others);
    // Farthest first.
    const vector& p = (*ThePointCloud)[J];
    for (std::size_t k = 1; k < fn.size(); ++k)
      EXPECT_GE(Norm(VectorDiffFcn(p, (*ThePointCloud)[fn[k - 1]])), Norm(VectorDiffFcn(p, (*ThePointCloud)[fn[k]])));
  }
  // Five points: refused, the normals stay.
  SetCloud({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}});
  (*ThePointCloudNormals)[1] = vector{0, 0, 1};
  ReconstructNormalsFromCloud();
  ASSERT_EQ(gTold.size(), 1u);
  EXPECT_EQ((*ThePointCloudNormals)[1], (vector{0, 0, 1}));
}

TEST_F(PointCloudFile, DuplicatePointsGiveTheFirstAxisAndAPlaneGivesItsNormal) {
  SetCloud(std::vector<vector>(8, vector{0.5, -0.25, 2}));
  ReconstructNormalsFromCloud();
  for (std::int32_t i = 1; i <= 8; ++i) EXPECT_EQ((*ThePointCloudNormals)[i], (vector{1, 0, 0})) << i;

  // Points of the plane z = 0.3 x: every normal along (-0.3, 0, 1), either
  // way; the report compares with the normals there were.
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<vector> plane;
  for (int k = 0; k < 2000; ++k) {
    const double x = u(rng), y = u(rng);
    plane.push_back(vector{x, y, 0.3 * x});
  }
  SetCloud(plane);
  vector n{-0.3, 0, 1};
  WhenPossibleNormalize(n);
  for (std::int32_t i = 1; i <= 2000; ++i) (*ThePointCloudNormals)[i] = n;
  gTold.clear();
  ReconstructNormalsFromCloud();
  int aligned = 0;
  for (std::int32_t i = 1; i <= 2000; ++i) aligned += std::fabs(DotProd((*ThePointCloudNormals)[i], n)) > 0.999;
  EXPECT_EQ(aligned, 2000);
  ASSERT_EQ(gTold.size(), 1u);
  EXPECT_EQ(gTold[0].rfind("numPointsInCloud= 2000\rscalar product > ", 0), 0u) << gTold[0];
  const double R = std::stod(gTold[0].substr(gTold[0].find('>') + 1));
  EXPECT_GT(R, 0.999);
  EXPECT_LE(R, 1.0);
}

// ---------------------------------------------------------------------------
// Through the File menu
// ---------------------------------------------------------------------------

std::string gChosenPath;
bool gPressDelete = false;
int32_t Chooser(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  path = gChosenPath;
  // Delete pressed while the file is being chosen, so it is pending when the
  // file is read.
  if (gPressDelete) SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0);
  if (gPressDelete) RereadPolledInput();
  return 0;
}

class PointCloudFileMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    dir_ = fs::temp_directory_path() / ("orlanvis-pcl-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    gChosenPath = (dir_ / "cloud.pcl").string();
    gPressDelete = false;
    SetFileChooserProc(Chooser);
    PointCloudSortPauseMicroseconds = 0;
    NormalReconstructionPauseMicroseconds = 0;
  }
  void TearDown() override {
    SetFileChooserProc(nullptr);
    PointCloudSortPauseMicroseconds = 3000;
    NormalReconstructionPauseMicroseconds = 30000;
    if (XGraphicsWindow != nullptr) {
      gdk_display_sync(gdk_display_get_default());
      while (EventQueueTakeHead() != kNoQueuedEvent) {
      }
      RereadPolledInput();
    }
    fs::remove_all(dir_);
    MenuChoiceTest::TearDown();
  }
  fs::path dir_;
};

TEST_F(PointCloudFileMenu, SavedCloudIsReadBackAsTheImportedCloud) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Ellipsoid_Implicit, "Ellipsoid");
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  const std::int32_t n = NumPointsInCloud;
  ASSERT_GT(n, 100);
  std::vector<vector> points, normals;
  for (std::int32_t i = 1; i <= n; ++i) {
    points.push_back((*ThePointCloud)[i]);
    normals.push_back((*ThePointCloudNormals)[i]);
  }
  Choose(kCmdFileSavePointCloudAsPCLFile, "Save PointCloud As .pcl File...");
  std::ifstream in(gChosenPath);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8 * n + 17);

  Choose(kCmdFileReadPointCloudPCLFile, "Read PointCloud .pcl File...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheSurface, ImportedPointCloud);
  EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Imported PointCloud");
  EXPECT_EQ(EE, 2000);
  EXPECT_EQ(HH, 1);
  ASSERT_EQ(NumPointsInCloud, n);
  for (std::int32_t i = 1; i <= n; ++i) {
    const vector& p = (*ThePointCloud)[i];
    ASSERT_NEAR(p.X, points[i - 1].X, 5.1e-11) << i;
    ASSERT_NEAR(p.Y, points[i - 1].Y, 5.1e-11) << i;
    ASSERT_NEAR(p.Z, points[i - 1].Z, 5.1e-11) << i;
    ASSERT_NEAR((*ThePointCloudNormals)[i].Z, normals[i - 1].Z, 5.1e-11) << i;
  }
  // The imported cloud is drawn as dots.
  const gui::Snapshot pane = PaneBelowMenuStrip();
  const gui::PixelBox box = pane.BoundsOfDifferent(pane.At(2, 2));
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(pane.CountDifferent(pane.At(2, 2), box), 100);

  // Without the normals and with Delete pressed: reconstructed and reported.
  const std::string cut = text.substr(0, text.find("Normals to Surface"));
  std::ofstream(gChosenPath, std::ios::trunc) << cut;
  gPressDelete = true;
  Choose(kCmdFileReadPointCloudPCLFile, "Read PointCloud .pcl File...");
  gPressDelete = false;
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("numPointsInCloud= " + std::to_string(n) + "\rscalar product > ", 0), 0u)
      << Messages()[0];
  // The estimates lie close to the ellipsoid's normals, up to sign.
  int close = 0;
  for (std::int32_t i = 1; i <= n; ++i) close += std::fabs(DotProd((*ThePointCloudNormals)[i], normals[i - 1])) > 0.9;
  EXPECT_GT(close, n * 8 / 10);
}

}  // namespace
