// Wavefront .obj export: the single-file and per-tile writers on small grids
// made here, and both File items on surfaces chosen through the real menus.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/SurfaceExport.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsResolutions.h"
#include "math/MyMenuCmds.h"
#include "render/SurfaceGrid.h"
#include "shell/GraphicsWindow.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "toolbox/Files.h"
#include "toolbox/Windows.h"
#include "support/ExportFixtures.h"

namespace fs = std::filesystem;
using export_fixtures::gChosenPath;
using export_fixtures::ReadFile;

namespace {

// What a small reader makes of an .obj text.
struct Obj {
  // Kept in file order with blank lines included, so a test can name a heading by its position.
  std::vector<std::string> lines;
  // The text after the prefix, kept as written, so that comparisons also check rounding and the
  // number of decimals.
  std::vector<std::string> v, vt, vn;
  std::vector<std::vector<long>> faces;  // vertex numbers of each face
  bool cornersAgree = true;              // every corner reads n/n/n
  bool exponentSeen = false;
};

// The prefixes include their blank: "v " cannot match a "vt " or "vn " line, so a line lands in
// one list at most. Lines of other kinds are kept in lines alone.
Obj Parse(const std::string& text) {
  Obj o;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    o.lines.push_back(line);
    if (line.rfind("v ", 0) == 0) o.v.push_back(line.substr(2));
    if (line.rfind("vt ", 0) == 0) o.vt.push_back(line.substr(3));
    if (line.rfind("vn ", 0) == 0) o.vn.push_back(line.substr(3));
    // For a blank line, line[0] is the string's terminating null character, so the test is simply
    // false. The title line may hold an e, but it starts with g and is not looked at.
    if (line[0] == 'v' && line.find_first_of("eE") != std::string::npos) o.exponentSeen = true;
    if (line.rfind("f ", 0) == 0) {
      std::istringstream f(line.substr(2));
      std::string corner;
      std::vector<long> face;
      while (f >> corner) {
        // The zeros stand for parts that are not there: a corner written "7" leaves s1 at 0, and
        // cornersAgree turns false.
        long a = 0, b = 0, c = 0;
        char s1 = 0, s2 = 0;
        std::istringstream cs(corner);
        cs >> a >> s1 >> b >> s2 >> c;
        if (s1 != '/' || s2 != '/' || a != b || b != c) o.cornersAgree = false;
        // One number per corner is enough here, since cornersAgree tells whether the texture and
        // normal numbers were the same.
        face.push_back(a);
      }
      o.faces.push_back(face);
    }
  }
  return o;
}

// rfind with position 0 can match at the start alone, which makes it a starts-with test. The
// prefix "#  Begin Tile number 1" would also count tile 10, so counts by tile number suit grids of
// fewer than ten tiles.
long CountLines(const Obj& o, const std::string& prefix) {
  long n = 0;
  for (const auto& l : o.lines) n += l.rfind(prefix, 0) == 0;
  return n;
}

// The shared grid, titled with a comma and parentheses.
class ObjWriters : public ExportGridTest {
 protected:
  // Hides the base's function of the same name and sets the title after it. A test that wants
  // another title has to assign it after this call.
  static void MakeGrid(int U, int V, int tiles) {
    ExportGridTest::MakeGrid(U, V, tiles);
    GraphicsWindowTitle = "My Surface, v2 (test)";
  }
  static std::string Single() {
    std::ostringstream out;
    EXPECT_TRUE(SaveSurfaceDataAsSingleOBJFile(out));
    return out.str();
  }
  static std::string Tile(int t) {
    std::ostringstream out;
    EXPECT_TRUE(SaveSurfaceDataAsMultipleOBJFiles(t, out));
    return out.str();
  }
};

TEST_F(ObjWriters, OneTileWritesTheGridItsTexturesNormalsAndQuads) {
  // Node (i, j) of the shared grid is the point (i, -j, ij/4), and 3 x 4 nodes make 12 lines in
  // each list. The unequal sizes would show U and V being swapped.
  MakeGrid(3, 4, 1);
  const Obj o = Parse(Single());
  ASSERT_GE(o.lines.size(), 4u);
  EXPECT_EQ(o.lines[0], "#  Number of Tiles = 1");
  EXPECT_EQ(o.lines[1], "g My Surface, v2 (test)");  // the title unchanged
  EXPECT_EQ(o.lines[2], "");
  EXPECT_EQ(o.lines[3], "#  Begin Vertex List");
  EXPECT_EQ(CountLines(o, "#  Begin Tile number "), 0);
  ASSERT_EQ(o.v.size(), 12u);
  ASSERT_EQ(o.vt.size(), 12u);
  ASSERT_EQ(o.vn.size(), 12u);
  // Node (i, j) is line (i - 1) V + j.
  EXPECT_EQ(o.v[0], "1.00000 -1.00000 0.25000");
  // Index 6 is the seventh line, node (2, 3), whose z is 2 * 3 / 4 = 1.5.
  EXPECT_EQ(o.v[1 * 4 + 2], "2.00000 -3.00000 1.50000");
  EXPECT_EQ(o.vt[0], "0.00000 0.00000 0.00000");
  // Texture coordinates run from 0 to 1 over the grid: node (1, 2) has (2 - 1) / (4 - 1) = 0.33333
  // as its second one.
  EXPECT_EQ(o.vt[1], "0.00000 0.33333 0.00000");
  EXPECT_EQ(o.vt.back(), "1.00000 1.00000 0.00000");
  EXPECT_EQ(o.vn[5], "0.00000 0.00000 1.00000");
  ASSERT_EQ(o.faces.size(), 2u * 3u);
  EXPECT_EQ(o.faces[0], (std::vector<long>{1, 2, 6, 5}));  // 1, 2, V + 2, V + 1
  // The last quad starts at node (2, 3), number (2 - 1) * 4 + 3 = 7. Its neighbour along j is 8,
  // and the same two nodes one row on are 12 and 11.
  EXPECT_EQ(o.faces.back(), (std::vector<long>{7, 8, 12, 11}));
  EXPECT_TRUE(o.cornersAgree);
  EXPECT_EQ(o.lines.back(), "f 7/7/7 8/8/8 12/12/12 11/11/11");
  // The sections come in this order.
  std::vector<std::string> comments;
  for (const auto& l : o.lines)
    if (l.rfind("#  Begin", 0) == 0) comments.push_back(l);
  EXPECT_EQ(comments, (std::vector<std::string>{"#  Begin Vertex List", "#  Begin Texture Coordinates List",
                                                "#  Begin Surface Normal List", "#  Begin Face List"}));
}

TEST_F(ObjWriters, TwoTilesNumberTheSecondTileAfterTheFirst) {
  MakeGrid(3, 3, 2);
  const Obj o = Parse(Single());
  EXPECT_EQ(o.lines[0], "#  Number of Tiles = 2");
  // One heading in each of the four lists: vertices, textures, normals and faces.
  EXPECT_EQ(CountLines(o, "#  Begin Tile number 1"), 4);
  EXPECT_EQ(CountLines(o, "#  Begin Tile number 2"), 4);
  ASSERT_EQ(o.v.size(), 18u);
  EXPECT_EQ(o.vt.size(), 18u);
  EXPECT_EQ(o.vn.size(), 18u);
  // Tile 2 is moved by 10 along x; the textures repeat.
  EXPECT_EQ(o.v[9], "11.00000 -1.00000 0.25000");
  EXPECT_EQ(o.vt[9], o.vt[0]);
  EXPECT_EQ(o.vt[17], "1.00000 1.00000 0.00000");
  ASSERT_EQ(o.faces.size(), 8u);
  EXPECT_EQ(o.faces[0], (std::vector<long>{1, 2, 5, 4}));
  // Each tile has (3 - 1)(3 - 1) = 4 quads, so face 4 is the first of tile 2. Its numbers are
  // those of face 0 plus the 9 nodes of tile 1.
  EXPECT_EQ(o.faces[4], (std::vector<long>{10, 11, 14, 13}));
  for (const auto& f : o.faces)
    for (long k : f) EXPECT_TRUE(k >= 1 && k <= 18) << k;
}

TEST_F(ObjWriters, PerTileFilesNumberFromOneAndNameTheTile) {
  MakeGrid(3, 3, 3);
  // Assigned after MakeGrid, which sets a title of its own.
  GraphicsWindowTitle = "Costa";
  const Obj o = Parse(Tile(3));
  ASSERT_GE(o.lines.size(), 3u);
  EXPECT_EQ(o.lines[0], "g Costa3");
  EXPECT_EQ(o.lines[1], "");
  EXPECT_EQ(o.lines[2], "#  Begin Vertex List for Tile Number3");
  EXPECT_EQ(CountLines(o, "#  Number of Tiles"), 0);
  EXPECT_EQ(CountLines(o, "#  Begin Texture Coordinates List for Tile Number3"), 1);
  EXPECT_EQ(CountLines(o, "#  Begin Surface Normal List for Tile Number3"), 1);
  EXPECT_EQ(CountLines(o, "#  Begin Face List for Tile Number3"), 1);
  ASSERT_EQ(o.v.size(), 9u);
  EXPECT_EQ(o.v[0], "21.00000 -1.00000 0.25000");  // tile 3's own points
  EXPECT_EQ(o.faces.size(), 4u);
  // Tile 3 starts again at 1: each file has its own vertex list, and the numbers must point into
  // that one.
  EXPECT_EQ(o.faces[0], (std::vector<long>{1, 2, 5, 4}));
  EXPECT_TRUE(o.cornersAgree);
  // Tile 1 holds the same points as the first tile of the single file.
  const Obj single = Parse(Single());
  EXPECT_EQ(Parse(Tile(1)).v, std::vector<std::string>(single.v.begin(), single.v.begin() + 9));
  // A tile outside the table writes nothing.
  std::ostringstream none;
  // The grid has three tiles, so 4 is the first number past the end. The result is false and the
  // stream stays empty, without even a heading.
  EXPECT_FALSE(SaveSurfaceDataAsMultipleOBJFiles(4, none));
  EXPECT_TRUE(none.str().empty());
}

TEST_F(ObjWriters, NumbersAreFixedPointWithFiveDecimals) {
  MakeGrid(2, 2, 1);
  struct Case {
    double value;
    const char* text;
  } cases[] = {{1.5, "1.50000"},      {-0.25, "-0.25000"},       {0.0, "0.00000"},
               {1e-7, "0.00000"},     {123456.789, "123456.78900"}, {2.0 / 3.0, "0.66667"},
               {1e12, "1000000000000.00000"}};
  // Each value goes into x of node (1, 1), the first vertex line. 2/3 is rounded up to 0.66667,
  // 1e-7 vanishes to 0.00000, and 1e12 is written out in full, where a default stream would switch
  // to an exponent.
  for (const Case& c : cases) {
    (*MySurface)(1, 1) = vector{c.value, 0.0, 0.0};
    const Obj o = Parse(Single());
    ASSERT_FALSE(o.v.empty());
    EXPECT_EQ(o.v[0], std::string(c.text) + " 0.00000 0.00000") << c.value;
    EXPECT_FALSE(o.exponentSeen) << c.value;
  }
}

TEST_F(ObjWriters, ALineOfNodesHasNoFaces) {
  // The number of quads is (U - 1)(V - 1), which is 0 as soon as one side has a single node. The
  // nodes and their normals are still written.
  for (auto [U, V] : {std::pair{1, 4}, std::pair{4, 1}, std::pair{1, 1}}) {
    MakeGrid(U, V, 1);
    Obj o = Parse(Single());
    EXPECT_EQ(o.v.size(), size_t(U * V));
    EXPECT_EQ(o.vn.size(), size_t(U * V));
    EXPECT_TRUE(o.faces.empty());
    MakeGrid(U, V, 2);
    o = Parse(Single());
    EXPECT_EQ(o.vt.size(), size_t(2 * U * V));
    EXPECT_TRUE(o.faces.empty());
  }
}

// A damaged grid size or tile count is held within the arrays for the
// writing alone.
TEST_F(ObjWriters, SizesBeyondTheArraysAreClampedWithoutChangingThem) {
  MakeGrid(2, 1, 1);
  UResolution = 300;
  NumberOfTiles = 65;
  Obj o = Parse(Single());
  EXPECT_EQ(o.lines[0], "#  Number of Tiles = 64");
  // 300 is held to 241 and 65 tiles to 64. With V = 1 that makes 241 * 64 = 15424 vertices and no
  // faces.
  EXPECT_EQ(o.v.size(), 241u * 64u);
  EXPECT_EQ(CountLines(o, "#  Begin Tile number 65"), 0);
  EXPECT_EQ(UResolution, 300);
  EXPECT_EQ(NumberOfTiles, 65);

  // The lower end: sizes and tile count are raised to 1, which leaves one vertex.
  UResolution = -3;
  VResolution = 0;
  NumberOfTiles = 0;
  o = Parse(Single());
  EXPECT_EQ(o.lines[0], "#  Number of Tiles = 1");
  EXPECT_EQ(o.v.size(), 1u);
  EXPECT_EQ(UResolution, -3);
  EXPECT_EQ(NumberOfTiles, 0);
}

TEST_F(ObjWriters, AStreamThatFailsIsReported) {
  MakeGrid(3, 3, 2);
  // A stream made without a buffer is in its bad state from the start, so the writers' result has
  // to come from the stream's state. Tile 1 exists in this grid, so its false is not the one for a
  // tile outside the table.
  std::ostream broken(nullptr);  // every write fails
  EXPECT_FALSE(SaveSurfaceDataAsSingleOBJFile(broken));
  EXPECT_FALSE(SaveSurfaceDataAsMultipleOBJFiles(1, broken));
}

// --- Through the File menu --------------------------------------------------

class ObjFileItems : public ExportFileItemsTest {
 protected:
  std::vector<std::string> Folder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // A directory is read in no fixed order, so the names are sorted before they are compared with
    // a list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(ObjFileItems, TheTorusInOneFile) {
  Choose(Torus, "Torus");
  // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
  // The same holds for the other checks of this form.
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  // Has to be set before the item is chosen: the file is written during Choose, under this path.
  gChosenPath = (dir_ / "torus.obj").string();
  Choose(kCmdFileSaveSurfaceAsSingleObjFile, "Save Surface As Single .obj File...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(Folder(), std::vector<std::string>{"torus.obj"});
  const Obj o = Parse(ReadFile(dir_ / "torus.obj"));
  const long U = UResolution, V = VResolution, N = NumberOfTiles;
  ASSERT_EQ(N, 1);
  EXPECT_EQ(o.lines[1], "g " + GraphicsWindowTitle.ToStdString());
  EXPECT_EQ(long(o.v.size()), U * V);
  EXPECT_EQ(long(o.vt.size()), U * V);
  EXPECT_EQ(long(o.vn.size()), U * V);
  ASSERT_EQ(long(o.faces.size()), (U - 1) * (V - 1));
  EXPECT_EQ(o.faces[0], (std::vector<long>{1, 2, V + 2, V + 1}));
  for (const auto& f : o.faces)
    for (long k : f) ASSERT_TRUE(k >= 1 && k <= U * V) << k;
  EXPECT_EQ(o.vt.back(), "1.00000 1.00000 0.00000");
  // The points are the torus' grid: the first one lies off the origin.
  std::istringstream first(o.v[0]);
  double x = 0, y = 0, z = 0;
  first >> x >> y >> z;
  const vector p = MySurfaceFunction(1, 1);
  // Five decimals are off by at most 0.000005, so 1e-5 leaves room for the rounding and for little
  // else.
  EXPECT_NEAR(x, p.X, 1e-5);
  EXPECT_NEAR(y, p.Y, 1e-5);
  EXPECT_NEAR(z, p.Z, 1e-5);
  // Rules out a grid left at zero, which would pass the three comparisons above if the surface
  // function gave zero too.
  EXPECT_GT(x * x + y * y + z * z, 0.1);
}

TEST_F(ObjFileItems, TwoSheetsInOneFileAndInOneFilePerTile) {
  Choose(Hyperboloid2, "Hyperboloid-2 sheet");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(NumberOfTiles, 2);
  const long U = UResolution, V = VResolution;

  gChosenPath = (dir_ / "h.obj").string();
  Choose(kCmdFileSaveSurfaceAsSingleObjFile, "Save Surface As Single .obj File...");
  const Obj all = Parse(ReadFile(dir_ / "h.obj"));
  EXPECT_EQ(long(all.v.size()), 2 * U * V);
  EXPECT_EQ(long(all.faces.size()), 2 * (U - 1) * (V - 1));
  // Tile 1 has (U - 1)(V - 1) faces, so this index is the first face of tile 2.
  EXPECT_EQ(all.faces[(U - 1) * (V - 1)][0], U * V + 1);  // tile 2 starts after tile 1

  // The typed name is only a base; its extension stays.
  gChosenPath = (dir_ / "shape.obj").string();
  Choose(kCmdFileSaveSurfaceAsMultipleObjFiles, "Save Surface As Multiple .obj Files...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // The tile number has two digits in the file's name but is appended to the title without
  // padding. The earlier h.obj is still in the folder and so belongs to the list.
  EXPECT_EQ(Folder(), (std::vector<std::string>{"h.obj", "shape.obj01.obj", "shape.obj02.obj"}));
  const Obj t1 = Parse(ReadFile(dir_ / "shape.obj01.obj"));
  const Obj t2 = Parse(ReadFile(dir_ / "shape.obj02.obj"));
  const std::string title = GraphicsWindowTitle.ToStdString();
  EXPECT_EQ(t1.lines[0], "g " + title + "1");
  EXPECT_EQ(t2.lines[0], "g " + title + "2");
  ASSERT_EQ(long(t2.v.size()), U * V);
  EXPECT_EQ(t2.faces[0], (std::vector<long>{1, 2, V + 2, V + 1}));
  // Each tile file holds the same points as its part of the single file.
  for (long k = 0; k < U * V; ++k) {
    // Compared as text, so the two writers must also agree in their rounding. Tile 2 starts U * V
    // lines into the single file's lists.
    ASSERT_EQ(t1.v[k], all.v[k]) << k;
    ASSERT_EQ(t2.v[k], all.v[U * V + k]) << k;
    ASSERT_EQ(t2.vn[k], all.vn[U * V + k]) << k;
  }
  EXPECT_NE(t1.v, t2.v);  // the two sheets differ
}

}  // namespace
