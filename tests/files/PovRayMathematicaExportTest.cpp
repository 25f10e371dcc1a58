// POV-Ray include and Mathematica exports: the writers on small grids made
// here, and the three File items on the torus chosen through the real menus.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/UserSurfaceButtons.h"
#include "shell/InputWindows.h"
#include "files/SurfaceExport.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsResolutions.h"
#include "math/MyMenuCmds.h"
#include "render/SurfaceGrid.h"
#include "shell/GraphicsWindow.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "support/DialogInput.h"
#include "support/ExportFixtures.h"
#include "toolbox/Files.h"

namespace fs = std::filesystem;
using export_fixtures::gChosenPath;
using export_fixtures::ReadFile;

namespace {

// The line feeds are dropped, and a last line without one still counts. Text that ends in a line
// feed gives no extra empty line, which the checks on the total number of lines rely on.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Counts lines that start with the prefix, not its occurrences: a face line with two triangles
// counts once for "<".
long Count(const std::vector<std::string>& lines, const std::string& prefix) {
  long n = 0;
  for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
  return n;
}

// Compares whole lines and takes the first match. The line that opens a list serves as an anchor:
// its length stands one line below, and the entries follow.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == line) return k;
  ADD_FAILURE() << "no line " << line;
  return lines.size();
}

// The shared grid, titled "3 Noids" and seen from (1, 2, 3) looking down.
class ExportWriters : public ExportGridTest {
 protected:
  // The title starts with a digit and holds a blank, so the mesh name has to differ from it. The
  // view is fixed here because the include file opens with it.
  static void MakeGrid(int U, int V, int tiles) {
    ExportGridTest::MakeGrid(U, V, tiles);
    GraphicsWindowTitle = "3 Noids";
    ViewPoint = vector{1.0, 2.0, 3.0};
    ViewDirection = vector{0.0, 0.0, -1.0};
  }
  static std::string Pov() {
    std::ostringstream out;
    EXPECT_TRUE(SaveSurfaceDataAsPOVRayIncFile(out));
    return out.str();
  }
  static std::string Graphics() {
    std::ostringstream out;
    EXPECT_TRUE(SaveSurfaceDataAsMathematicaGraphics(out));
    return out.str();
  }
  static std::string Notebook() {
    std::ostringstream out;
    EXPECT_TRUE(SaveSurfaceDataAsMathematicaNotebook(out));
    return out.str();
  }
};

// ---- POV-Ray -----------------------------------------------------------------------

TEST_F(ExportWriters, OneTileTwoByTwoIncludeFile) {
  MakeGrid(2, 2, 1);
  // Indices count from 0, with node (i, j) at (i - 1) V + j - 1. The one quad 0, 1, 3, 2 is split
  // along its diagonal from 0 to 3 into <0,1,3> and <3,2,0>. Each list gives its length first,
  // counted in triangles for the faces, and its last entry has no comma.
  EXPECT_EQ(Pov(),
            "#declare VIEWPOSITION = <1.00000,2.00000,3.00000>;\n"
            "#declare VIEWDIRECTION = <0.00000,0.00000,-1.00000>;\n"
            "/*\n"
            "Surface Name: 3 Noids\n"
            "Number of Tiles = 1\n"
            "Dimensions: 2 x 2\n"
            // The grid lies in x >= 1, y <= -1, z > 0: the box still holds the origin.
            "Bounds: <0.00000,-2.00000,0.00000> to <2.00000,0.00000,1.00000>\n"
            "*/\n"
            "#declare __Noids_Mesh =  mesh2 {\n"
            "vertex_vectors {\n"
            "4\n"
            "<1.00000,-1.00000,0.25000>,\n"
            "<1.00000,-2.00000,0.50000>,\n"
            "<2.00000,-1.00000,0.50000>,\n"
            "<2.00000,-2.00000,1.00000>\n"
            "}\n"
            "normal_vectors {\n"
            "4\n"
            "<0.00000,0.00000,1.00000>,\n"
            "<0.00000,0.00000,1.00000>,\n"
            "<0.00000,0.00000,1.00000>,\n"
            "<0.00000,0.00000,1.00000>\n"
            "}\n"
            "uv_vectors {\n"
            "4\n"
            "<0.00000,0.00000>,\n"
            "<0.00000,1.00000>,\n"
            "<1.00000,0.00000>,\n"
            "<1.00000,1.00000>\n"
            "}\n"
            "face_indices {\n"
            "2\n"
            "<0,1,3>,<3,2,0>\n"
            "}\n"
            "}\n");
  // Nothing written but the bounds.
  EXPECT_EQ(UResolution, 2);
  // The smallest x of the grid is 1, but the box takes in the origin, so the lower bound left in
  // the globals is 0.
  EXPECT_EQ(XLB, 0.0);
  EXPECT_EQ(XUB, 2.0);
}

TEST_F(ExportWriters, TwoTilesThreeByThreeEndEachTileBlockWithoutAComma) {
  MakeGrid(3, 3, 2);
  const std::vector<std::string> l = Lines(Pov());
  EXPECT_EQ(l[4], "Number of Tiles = 2");
  EXPECT_EQ(l[5], "Dimensions: 3 x 3");
  // Tile 2 is moved by 10 in x.
  EXPECT_EQ(l[6], "Bounds: <0.00000,-3.00000,0.00000> to <13.00000,0.00000,2.25000>");
  EXPECT_EQ(Count(l, "//  Begin Tile number 1"), 4);
  EXPECT_EQ(Count(l, "//  Begin Tile number 2"), 4);

  const std::size_t v = IndexOf(l, "vertex_vectors {");
  // The length counts both tiles, 2 * 9 nodes, and not the heading lines between them.
  EXPECT_EQ(l[v + 1], "18");
  EXPECT_EQ(l[v + 2], "//  Begin Tile number 1");
  EXPECT_EQ(l[v + 3], "<1.00000,-1.00000,0.25000>,");
  // The heading is at v + 2 and the nine nodes at v + 3 to v + 11. The comma is left out at the
  // end of each tile, not just at the end of the list.
  EXPECT_EQ(l[v + 11], "<3.00000,-3.00000,2.25000>") << "last of tile 1";
  EXPECT_EQ(l[v + 12], "//  Begin Tile number 2");
  EXPECT_EQ(l[v + 13], "<11.00000,-1.00000,0.25000>,");
  EXPECT_EQ(l[v + 21], "<13.00000,-3.00000,2.25000>");
  EXPECT_EQ(l[v + 22], "}");

  const std::size_t n = IndexOf(l, "normal_vectors {");
  EXPECT_EQ(l[n + 1], "18");
  EXPECT_EQ(l[n + 2], "//  Begin Tile number 1");
  EXPECT_EQ(l[n + 11], "<0.00000,0.00000,1.00000>");
  EXPECT_EQ(l[n + 22], "}");

  const std::size_t uv = IndexOf(l, "uv_vectors {");
  EXPECT_EQ(l[uv + 1], "18");
  // Node (1, 2) of three along j: (2 - 1) / (3 - 1) = 0.5.
  EXPECT_EQ(l[uv + 4], "<0.00000,0.50000>,");
  EXPECT_EQ(l[uv + 11], "<1.00000,1.00000>");
  EXPECT_EQ(l[uv + 13], "<0.00000,0.00000>,") << "the same for every tile";

  const std::size_t f = IndexOf(l, "face_indices {");
  // Two tiles of four quads, with two triangles to a quad.
  EXPECT_EQ(l[f + 1], "16");
  EXPECT_EQ(l[f + 2], "//  Begin Tile number 1");
  // With V = 3 the first quad has the corners 0, 1, V + 1 = 4 and V = 3. Both of its triangles
  // stand on one line.
  EXPECT_EQ(l[f + 3], "<0,1,4>,<4,3,0>,");
  EXPECT_EQ(l[f + 4], "<1,2,5>,<5,4,1>,");
  EXPECT_EQ(l[f + 6], "<4,5,8>,<8,7,4>") << "last quad of tile 1";
  EXPECT_EQ(l[f + 7], "//  Begin Tile number 2");
  // Tile 2 is the first quad of tile 1 with 9 added to each index, since all tiles share one
  // vertex list.
  EXPECT_EQ(l[f + 8], "<9,10,13>,<13,12,9>,");
  EXPECT_EQ(l[f + 11], "<13,14,17>,<17,16,13>");
  EXPECT_EQ(l[f + 12], "}");
  // The first brace closes the face list and this one the mesh. Nothing follows it.
  EXPECT_EQ(l[f + 13], "}");
  EXPECT_EQ(l.size(), f + 14);
}

TEST_F(ExportWriters, MungedSurfaceNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"3 Noids", "__Noids"},     {"", ""},          {"Torus", "Torus"},       {"x9 y-2", "x9_y_2"},
      {"9", "_"},                 {"(Enneper)", "_Enneper_"}, {"Kl\xc3\xa9in", "Kl__in"},
  };
  // A digit in first place becomes an underscore, while later digits stay, as in "x9_y_2". Other
  // characters that are not plain letters are replaced byte by byte: the accented letter is two
  // bytes in UTF-8 and gives two underscores.
  for (auto [title, munged] : cases) {
    OSErr err = 0;
    GraphicsWindowTitle = MakeStr255(title, err);
    EXPECT_EQ(MungedSurfaceName(), munged) << title;
  }
  MakeGrid(2, 2, 1);
  // Emptied after MakeGrid, which sets the title. The "_Mesh" the writer appends still leaves a
  // usable name.
  GraphicsWindowTitle = "";
  const std::vector<std::string> l = Lines(Pov());
  EXPECT_EQ(l[3], "Surface Name: ");
  EXPECT_EQ(l[8], "#declare _Mesh =  mesh2 {");
}

TEST_F(ExportWriters, SizesBeyondTheArraysAreClampedWithoutChangingThem) {
  MakeGrid(2, 2, 1);
  // U is raised to 1 while V stays 2, and 100 tiles are held to 64. That gives 1 * 2 * 64 = 128
  // vertices and, with no second row of nodes, no faces.
  UResolution = -5;
  NumberOfTiles = 100;
  const std::vector<std::string> l = Lines(Pov());
  EXPECT_EQ(l[4], "Number of Tiles = 64");
  EXPECT_EQ(l[5], "Dimensions: 1 x 2");
  EXPECT_EQ(l[IndexOf(l, "vertex_vectors {") + 1], "128");
  EXPECT_EQ(l[IndexOf(l, "face_indices {") + 1], "0");
  EXPECT_EQ(UResolution, -5);
  EXPECT_EQ(NumberOfTiles, 100);
  // The same clamp holds for this writer: a grid one node wide has no polygon, so the list is
  // empty.
  EXPECT_EQ(Graphics(), "Graphics3D[{\n}]");
}

TEST_F(ExportWriters, AStreamThatFailsIsReported) {
  MakeGrid(3, 3, 2);
  // Without a buffer the stream is bad from the start, and each of the three writers has to report
  // that through its result.
  std::ostream broken(nullptr);  // every write fails
  EXPECT_FALSE(SaveSurfaceDataAsPOVRayIncFile(broken));
  EXPECT_FALSE(SaveSurfaceDataAsMathematicaGraphics(broken));
  EXPECT_FALSE(SaveSurfaceDataAsMathematicaNotebook(broken));
}

// ---- Mathematica -------------------------------------------------------------------

TEST_F(ExportWriters, GraphicsOfATwoByTwoGridIsOnePolygon) {
  MakeGrid(2, 2, 1);
  // The corners run (1, 1), (2, 1), (2, 2), (1, 2), along i first, which is the other way round
  // from the .obj faces. Coordinates have two decimals here.
  EXPECT_EQ(Graphics(),
            "Graphics3D[{\n"
            "Polygon[{{1.00,-1.00,0.25},{2.00,-1.00,0.50},{2.00,-2.00,1.00},{1.00,-2.00,0.50}}]}]");
}

TEST_F(ExportWriters, GraphicsWritesOnlyTheFundamentalPiece) {
  MakeGrid(3, 4, 2);
  const std::string text = Graphics();
  const std::vector<std::string> l = Lines(text);
  ASSERT_EQ(l.size(), 7u);  // the opening line and (3 - 1)(4 - 1) polygons
  EXPECT_EQ(l[0], "Graphics3D[{");
  EXPECT_EQ(l[1], "Polygon[{{1.00,-1.00,0.25},{2.00,-1.00,0.50},{2.00,-2.00,1.00},{1.00,-2.00,0.50}}],");
  EXPECT_EQ(l[4], "Polygon[{{2.00,-1.00,0.50},{3.00,-1.00,0.75},{3.00,-2.00,1.50},{2.00,-2.00,1.00}}],");
  EXPECT_EQ(l[6], "Polygon[{{2.00,-3.00,1.50},{3.00,-3.00,2.25},{3.00,-4.00,3.00},{2.00,-4.00,2.00}}]}]");
  // 11.00 would be the x of the second tile's first node. No coordinate of the first tile goes
  // beyond 4 in size.
  EXPECT_EQ(text.find("11.00"), std::string::npos) << "no second tile";
  // The text ends at its closing bracket. The notebook writer puts its own text directly after the
  // graphics.
  EXPECT_NE(text.back(), '\n');
}

TEST_F(ExportWriters, EmptyGridsGiveAnEmptyList) {
  // With a single node along either side there is no cell. The closing bracket then stands on a
  // line of its own, where it otherwise follows the last polygon.
  for (auto [U, V] : {std::pair{1, 5}, std::pair{5, 1}, std::pair{1, 1}}) {
    MakeGrid(U, V, 1);
    EXPECT_EQ(Graphics(), "Graphics3D[{\n}]") << U << " x " << V;
  }
}

TEST_F(ExportWriters, NotebookWrapsTheGraphicsWithFourDecimals) {
  MakeGrid(2, 2, 1);
  // The doubled backslashes are single ones in the file, part of the notebook's own string syntax,
  // while the "\n" after "Graphics3D[{" is a real line feed. The first input cell assigns the
  // graphics to gra and the second shows it.
  EXPECT_EQ(Notebook(),
            "Notebook[{Cell[TextData[{ \"This notebook is automatically generated by Orlanvis."
            "\\nPlease see:\\n\",ButtonBox[\"http://example.org/Orlanvis/index.html\", ButtonData:>{ URL[ "
            "\"http://example.org/Orlanvis/index.html\"], None}, ButtonStyle->\"Hyperlink\"]}], \"Text\"],"
            "Cell[\"\\< gra =Graphics3D[{\n"
            "Polygon[{{1.0000,-1.0000,0.2500},{2.0000,-1.0000,0.5000},{2.0000,-2.0000,1.0000},"
            "{1.0000,-2.0000,0.5000}}]}]"
            "\\>\", \"Input\",InitializationCell->True],Cell[\"Show[gra]\", \"Input\",InitializationCell->True]},"
            "AutoGeneratedPackage->None]");
}

// ---- Through the File menu ---------------------------------------------------------

using ExportFileItems = ExportFileItemsTest;

TEST_F(ExportFileItems, TheTorusAsIncludeFileAndAsMathematica) {
  Choose(Torus, "Torus");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const long U = UResolution, V = VResolution;
  ASSERT_EQ(NumberOfTiles, 1);

  gChosenPath = (dir_ / "t.inc").string();
  Choose(kCmdFileSaveSurfaceAsPOVRayIncFile, "Save Surface As POVRay .inc File...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const std::vector<std::string> l = Lines(ReadFile(dir_ / "t.inc"));
  ASSERT_GT(l.size(), 10u);
  // Just the start is compared, since the numbers are whatever view the torus was given.
  EXPECT_EQ(l[0].rfind("#declare VIEWPOSITION = <", 0), 0u);
  EXPECT_EQ(l[3], "Surface Name: " + GraphicsWindowTitle.ToStdString());
  EXPECT_EQ(l[5], "Dimensions: " + std::to_string(U) + " x " + std::to_string(V));
  EXPECT_EQ(l[8], "#declare " + MungedSurfaceName() + "_Mesh =  mesh2 {");
  for (const char* list : {"vertex_vectors {", "normal_vectors {", "uv_vectors {"})
    EXPECT_EQ(l[IndexOf(l, list) + 1], std::to_string(U * V)) << list;
  EXPECT_EQ(l[IndexOf(l, "face_indices {") + 1], std::to_string(2 * (U - 1) * (V - 1)));
  // Three lists have one line for each node, and the faces one line for each quad, not for each
  // triangle. The view lines start with "#" and the bounds with "B", so they are not counted.
  EXPECT_EQ(Count(l, "<"), 3 * U * V + (U - 1) * (V - 1));
  // The torus is centred: its box reaches both sides of the origin.
  EXPECT_LT(XLB, 0.0);
  EXPECT_GT(XUB, 0.0);

  gChosenPath = (dir_ / "t.m").string();
  Choose(kCmdFileSaveSurfaceAsMathematica, "Save Surface As Mathematica...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const std::string m = ReadFile(dir_ / "t.m");
  EXPECT_EQ(Count(Lines(m), "Polygon[{"), (U - 1) * (V - 1));
  // The last "}]}]" has to begin four characters before the end, so nothing follows the close of
  // the list.
  EXPECT_EQ(m.rfind("}]}]"), m.size() - 4);

  gChosenPath = (dir_ / "t.nb").string();
  Choose(kCmdFileSaveSurfaceAsMathematicaNotebook, "Save Surface As Mathematica Notebook...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const std::string nb = ReadFile(dir_ / "t.nb");
  EXPECT_EQ(nb.rfind("Notebook[{Cell[TextData[{ ", 0), 0u);
  EXPECT_NE(nb.find("gra =Graphics3D[{\n"), std::string::npos);
  // Can be counted by lines because the cell breaks the line before the first polygon, as the
  // plain file does.
  EXPECT_EQ(Count(Lines(nb), "Polygon[{"), (U - 1) * (V - 1));
  const std::string end = "AutoGeneratedPackage->None]";
  EXPECT_EQ(nb.substr(nb.size() - end.size()), end);
}

// ---- A user surface confirmed with OK ----------------------------------------------

// A user surface's dialog confirmed with OK draws nothing; its exports are
// still the surface its formulas make: the files of every File item that
// writes the surface are those written after Create of the same surface
// chosen afresh, and the same items are offered. The torus chosen before
// each leaves a grid of its own behind.
struct UserSurfaceForm {
  // Also becomes part of the test's name, so it has to be unique among the forms and made of
  // letters and digits.
  const char* name;
  std::int32_t item;
};

// GoogleTest finds this by the type's namespace and prints the name where it would otherwise show
// the struct's bytes.
void PrintTo(const UserSurfaceForm& f, std::ostream* os) { *os << f.name; }

class UserSurfaceExports : public ExportFileItemsTest, public ::testing::WithParamInterface<UserSurfaceForm> {
 protected:
  // The torus drawn, then the form chosen from its menu and its dialog
  // closed by the button.
  static void MakeTheForm(std::int32_t item, xButton* (*button)()) {
    // The button is handed over as a function because it belongs to a dialog that is not open yet.
    // Its pointer is read after the item is chosen, not when the test makes the call.
    Choose(Torus, "Torus");
    ASSERT_TRUE(MySurfaceIsValid);
    GtkWidget* widget = gui::MenuItemWidget(item);
    ASSERT_NE(widget, nullptr) << item;
    Choose(item, gui::MenuItemLabel(widget));
    ASSERT_TRUE(AnInputWindowShows) << "no dialog";
    ASSERT_NE(button(), nullptr);
    gui::Click(button());
    // The events are run before the check, so that the click has been dealt with and the dialog
    // has had its chance to close.
    gui::PumpEvents();
    ASSERT_FALSE(AnInputWindowShows) << "the dialog stays open";
  }
  // Each File item that writes the surface, by its label: the file it
  // writes into folder, or "greyed".
  std::vector<std::pair<std::string, std::string>> Exports(const std::string& folder) {
    // A folder for each run keeps the files of the two buttons apart, though they have the same
    // names.
    const fs::path into = dir_ / folder;
    fs::create_directories(into);
    struct Item {
      std::int32_t id;
      const char* file;
    };
    // Filled in the order of the items, so that the results of two runs can be compared entry by
    // entry.
    std::vector<std::pair<std::string, std::string>> files;
    for (const Item& item : {Item{kCmdFileSaveSurfaceAsPOVRayIncFile, "s.inc"},
                             Item{kCmdFileSaveSurfaceAsSingleObjFile, "s.obj"},
                             Item{kCmdFileSaveSurfaceAsMathematica, "s.m"},
                             Item{kCmdFileSaveSurfaceAsMathematicaNotebook, "s.nb"},
                             Item{kCmdFileSaveSurfaceData, "s.surf"},
                             Item{kCmdFileSaveSurfaceAsTriangulationFile, "s.tri"},
                             Item{kCmdFileSavePointCloudAsPCLFile, "s.pcl"}}) {
      GtkWidget* widget = gui::MenuItemWidget(item.id);
      EXPECT_NE(widget, nullptr) << item.id;
      if (widget == nullptr) continue;
      const std::string label = gui::MenuItemLabel(widget);
      if (!GTK_WIDGET_SENSITIVE(widget)) {
        // A greyed item is recorded, not skipped. An item offered after one button and greyed
        // after the other then shows up as a difference.
        files.emplace_back(label, "greyed");
        continue;
      }
      gChosenPath = (into / item.file).string();
      Choose(item.id, label);
      EXPECT_TRUE(Messages().empty()) << label << ": " << Messages().front();
      // Emptied so that a message told for one item is not reported again for the next.
      Messages().clear();
      files.emplace_back(label, ReadFile(into / item.file));
    }
    return files;
  }
};

TEST_P(UserSurfaceExports, AfterOKAsAfterCreate) {
  const UserSurfaceForm& form = GetParam();
  MakeTheForm(form.item, []() -> xButton* { return TheUserSurfaceOKButton; });
  // Read into memory before the form is made a second time, since that replaces the surface the
  // exports are taken from.
  const auto afterOK = Exports("ok");
  MakeTheForm(form.item, []() -> xButton* { return TheUserSurfaceCreateButton; });
  const auto afterCreate = Exports("create");
  // The loop below indexes both lists with one counter, so it must not start when their lengths
  // differ.
  ASSERT_EQ(afterOK.size(), afterCreate.size());
  // Guards against an empty success: if every item were greyed after both buttons, all the
  // comparisons would hold without a single file written.
  long written = 0;
  for (std::size_t k = 0; k < afterOK.size(); ++k) {
    written += afterCreate[k].second != "greyed";
    const auto shown = [](const std::string& file) {
      return file == "greyed" ? file : std::to_string(file.size()) + " bytes";
    };
    // Compared inside EXPECT_TRUE so that a failure prints the sizes from shown. EXPECT_EQ would
    // print both files in full.
    EXPECT_TRUE(afterOK[k].second == afterCreate[k].second)
        << afterOK[k].first << " after OK (" << shown(afterOK[k].second) << ") and after Create ("
        << shown(afterCreate[k].second) << ") differ";
  }
  EXPECT_GT(written, 0) << "no item writes the surface after Create";
}

INSTANTIATE_TEST_SUITE_P(Forms, UserSurfaceExports,
                         ::testing::Values(UserSurfaceForm{"Cartesian", CartesianUserSurfaceType},
                                           UserSurfaceForm{"Polar", PolarUserSurfaceType},
                                           UserSurfaceForm{"Cylindrical", CylindricalUserSurfaceType},
                                           UserSurfaceForm{"Rotation", RotationUserSurfaceType},
                                           UserSurfaceForm{"RotationByArcLength", RotationUserSurfaceType2},
                                           UserSurfaceForm{"Column", ColumnUserSurfaceType},
                                           UserSurfaceForm{"Implicit", UserDefined_Implicit},
                                           UserSurfaceForm{"Weierstrass", User_Defined_Weier}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
