// Documentation menus: which file is opened for the current object and
// category, the fall-backs when a file is missing, web pages, and the Apple
// and Edit items; opened through the desktop opener's test seam.
#include <glib.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "shell/AppleAndEditMenus.h"
#include "shell/DocumentationMenus.h"
#include "toolbox/Files.h"
#include "toolbox/Windows.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> gOpened;    // file names (or web addresses) handed to the desktop
std::vector<std::string> gMessages;
int32_t gWebResult = 0;

// Opens a file only when it exists, like the desktop; web pages give gWebResult.
int32_t FakeOpener(const std::string& uri) {
  if (uri.rfind("file://", 0) != 0) {
    gOpened.push_back(uri);
    return gWebResult;
  }
  gchar* path = g_filename_from_uri(uri.c_str(), nullptr, nullptr);
  const std::string p = path != nullptr ? path : "";
  g_free(path);
  gOpened.push_back(fs::path(p).filename().string());
  return fs::exists(p) ? 0 : -43;
}

void Record(const Str255& m) { gMessages.push_back(m.ToStdString()); }

class DocumentationMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("orlanvis-doc-" + std::to_string(::getpid()));
    // Whatever a killed run of the same process number left is not this test's.
    fs::remove_all(root_);
    fs::create_directories(root_ / "app" / "Daduraderur");
    MyAppPath = (root_ / "app" / "orlanvis").string();
    gOpened.clear();
    gMessages.clear();
    gWebResult = 0;
    SetDesktopOpenerProc(FakeOpener);
    SetTellUserSink(Record);
    TheSurfaceType = ParametricType;
  }
  void TearDown() override {
    SetDesktopOpenerProc(nullptr);
    SetTellUserSink(nullptr);
    fs::remove_all(root_);
  }
  void Provide(const std::string& name) { std::ofstream(root_ / "app" / "Daduraderur" / name) << "%PDF"; }
  fs::path root_;
};

TEST_F(DocumentationMenus, AboutThisObjectChoosesTheObjectsFile) {
  struct Case {
    int16_t category, object;
    double aa;
    const char* file;
  } cases[] = {
      {2403, 802, 0.5, "ConstKSurfofRev.pdf"},  {2403, 802, 0.6, "DiniKuenBreather.pdf"},
      {2403, 1504, 0, "QuadraticSurfaces.pdf"}, {2404, 2918, 0, "z --> sn(z,m).pdf"},
      {52, 3901, 0, "ODEexamples3D2nd.pdf"},    {52, 3801, 0, "Charged_Particle_Motion.pdf"},
      {2405, 3006, 0, nullptr},                 {2405, 3009, 0, "Platonics.pdf"},
  };
  for (const Case& c : cases) {
    TheCategory = c.category;
    TheSurface = TheConformalMap = TheODE = ThePolyhedronName = c.object;
    AA = c.aa;
    if (c.file != nullptr) {
      EXPECT_EQ(ATOFileNameOfCurrentObject(), c.file);
    } else {
      EXPECT_EQ(ATOFileNameOfCurrentObject(), "");
    }
  }
  TheCategory = 2403;
  TheSurface = 802;
  AA = 0.5;
  Provide("ConstKSurfofRev.pdf");
  DoDocumentationMenu2(kCmdDocumentationAboutThisObject, "");
  EXPECT_EQ(gOpened, std::vector<std::string>{"ConstKSurfofRev.pdf"});
  EXPECT_TRUE(gMessages.empty());
}

TEST_F(DocumentationMenus, AnObjectWithoutAFileFallsBackToItsNameThenTellsTheUser) {
  TheCategory = 2401;
  ThePlaneCurve = 2501;
  TheCurrentObjectName = "Ellipse";
  DoDocumentationMenu2(kCmdDocumentationAboutThisObject, "");
  EXPECT_EQ(gOpened, std::vector<std::string>{"Ellipse.pdf"});
  EXPECT_EQ(gMessages, std::vector<std::string>{"Text not yet written"});

  gOpened.clear();
  gMessages.clear();
  Provide("Ellipse.pdf");
  DoDocumentationMenu2(kCmdDocumentationAboutThisObject, "");
  EXPECT_EQ(gOpened, std::vector<std::string>{"Ellipse.pdf"});
  EXPECT_TRUE(gMessages.empty());

  // A voxel cloud tries the hydrogen text first; a listed file that is
  // missing falls back the same way.
  gOpened.clear();
  TheCategory = 2403;
  TheSurface = 905;
  TheSurfaceType = VoxelsType;
  TheCurrentObjectName = "Cloud";
  DoDocumentationMenu2(kCmdDocumentationAboutThisObject, "");
  EXPECT_EQ(gOpened, (std::vector<std::string>{"Helicoid-Catenoid.pdf", "Hydrogen.pdf", "Cloud.pdf"}));
}

TEST_F(DocumentationMenus, AboutThisCategoryFallsBackToTheCategoryName) {
  TheCategory = 40;
  TheCurrentCategoryName = "ODE 2-D First Order";
  DoDocumentationMenu2(kCmdDocumentationAboutThisCategory, "");
  EXPECT_EQ(gOpened, (std::vector<std::string>{"ODE.pdf", "ODE 2-D First Order.pdf"}));
  EXPECT_TRUE(gMessages.empty());
  gOpened.clear();
  Provide("ODE.pdf");
  DoDocumentationMenu2(kCmdDocumentationAboutThisCategory, "");
  EXPECT_EQ(gOpened, std::vector<std::string>{"ODE.pdf"});
}

TEST_F(DocumentationMenus, ItemsWithFileNamesOpenThemAndWebPagesReportErrors) {
  DoDocumentationMenu2(2121, "QuadraticSurfaces.pdf");
  DoTopicsMenu2(1902, "Topic.pdf");
  DoHelpMenu2(2005, "Help.pdf");
  DoDocumentationMenu2(kCmdDocumentationAboutTheDocumentation, "");
  DoAppleMenu2(kCmdAppleAboutOrlanvis);
  EXPECT_EQ(gOpened, (std::vector<std::string>{"QuadraticSurfaces.pdf", "Topic.pdf", "Help.pdf",
                                               "AboutdaduradErur.pdf", "About.pdf"}));
  EXPECT_TRUE(gMessages.empty());  // missing files are not reported

  // A web page the launcher cannot open is told with its code.
  gOpened.clear();
  gWebResult = -36;
  LaunchURL("https://example.invalid/page.html");
  EXPECT_EQ(gOpened, std::vector<std::string>{"https://example.invalid/page.html"});
  EXPECT_EQ(gMessages, std::vector<std::string>{"Error #-36"});
}

// The two items that would lead to the web send the user nowhere outside the
// program: "Online HTML Documentation" says that no online documentation is
// set, "Link To Tutorial Movies" opens its page from the documentation folder
// and says so when the page is not there.
TEST_F(DocumentationMenus, WebItemsStayWithTheDocumentationBesideTheProgram) {
  DoDocumentationMenu2(kCmdDocumentationOnlineHTMLDocumentation, "");
  EXPECT_TRUE(gOpened.empty());
  EXPECT_EQ(gMessages, std::vector<std::string>{"No online documentation is set for this program. \"Local HTML "
                                                "Documentation\" opens the documentation that comes with it."});

  gMessages.clear();
  DoHelpMenu2(kCmdQuickHelpLinkToTutorialMovies, "OrlanvisindexMovies.html");
  EXPECT_EQ(gOpened, std::vector<std::string>{"OrlanvisindexMovies.html"});
  EXPECT_EQ(gMessages, std::vector<std::string>{"The tutorial movies page \"OrlanvisindexMovies.html\" is not in "
                                                "the documentation folder \"Daduraderur\" beside the program."});

  gOpened.clear();
  gMessages.clear();
  Provide("OrlanvisindexMovies.html");
  DoHelpMenu2(kCmdQuickHelpLinkToTutorialMovies, "OrlanvisindexMovies.html");
  EXPECT_EQ(gOpened, std::vector<std::string>{"OrlanvisindexMovies.html"});
  EXPECT_TRUE(gMessages.empty());
}

}  // namespace
