// Surface data files and triangle data files: exact round trips, the header
// checks, old versions, and damaged or cut-off files that must leave the
// program's state untouched; the safe writer that keeps the old file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "polyhedra/TriangleArrays.h"
#include "render/Camera.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceGridServices.h"
#include "shell/DataFileText.h"
#include "shell/SurfaceDataFile.h"
#include "shell/TriangleFiles.h"
#include "toolbox/Windows.h"
#include "support/TextLines.h"

namespace {

std::vector<std::string> gMessages;
void RecordMessage(const Str255& m) { gMessages.push_back(m.ToStdString()); }

using gui::JoinLines;
std::vector<std::string> Lines(const std::string& text) { return gui::SplitLines(text); }

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    gMessages.clear();
    SetTellUserSink(RecordMessage);
    ASSERT_TRUE(SetMemoryForSurfaceArrays());
    FocalLengthMultiplier = 1.0;
    DefaultClipRatio = ClipRatio = 0.25;
  }
  void TearDown() override { SetTellUserSink(nullptr); }

  // A small grid with values that need all 17 digits, and a consistent view.
  void MakeSurface(int u, int v, int tiles) {
    // An imported grid: the writers take its stored nodes.
    TheSurfaceType = TheOriginalSurfaceType = ArrayType;
    TheSurface = ImportedSurface;
    UResolution = u;
    VResolution = v;
    for (int i = 1; i <= u; ++i)
      for (int j = 1; j <= v; ++j)
        (*MySurface)(i, j) = vector{i / 3.0, -j * 0.1 - 1e-300, std::ldexp(1.0, i + 4 * j) + 1.0 / 7.0};
    NumberOfTiles = tiles;
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 3; ++c)
        for (int t = 1; t <= tiles; ++t) TMatrix(r, c)[t] = r * 0.7 - c / 9.0 + t * 1e-17;
    for (int t = 1; t <= tiles; ++t) NormalCorrectors[t] = (t % 2) ? 1.0 : -1.0;
    FocalLength = 17.0;
    Graphic_Scale = 120;
    EyeSeparation = 0.9;
    LookAtOriginFrom(vector{3.0, -4.0, 5.5});
    EyeSeparation = 0.9;
  }

  static std::string Write() {
    std::ostringstream out;
    EXPECT_TRUE(SaveSurfaceToDisk(out));
    return out.str();
  }
  static bool Read(const std::string& text) {
    std::istringstream in(text);
    return ReadSurfaceData(in);
  }
  // Sets a recognisable state the readers must not disturb on failure.
  static void MarkState() {
    UResolution = 7;
    VResolution = 8;
    NumberOfTiles = 5;
    (*MySurface)(1, 1) = vector{42.0, 43.0, 44.0};
    ViewPoint = vector{9.0, 9.0, 9.0};
    FileVersion = 19;  // as a settings file leaves it
  }
  static void ExpectMarkedState() {
    EXPECT_EQ(UResolution, 7);
    EXPECT_EQ(VResolution, 8);
    EXPECT_EQ(NumberOfTiles, 5);
    EXPECT_EQ((*MySurface)(1, 1), (vector{42.0, 43.0, 44.0}));
    EXPECT_EQ(ViewPoint, (vector{9.0, 9.0, 9.0}));
    EXPECT_EQ(FileVersion, 19);
  }
};

TEST_F(DataFiles, SurfaceRoundTripIsExactLineForLine) {
  MakeSurface(4, 3, 3);
  const std::vector<vector> grid = [] {
    std::vector<vector> g;
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 3; ++j) g.push_back((*MySurface)(i, j));
    return g;
  }();
  const std::string first = Write();
  const auto lines = Lines(first);
  ASSERT_EQ(lines.size(), 24u + 3u * 12u + 12u * 3u + 3u);
  EXPECT_EQ(lines[0], "SurfaceDataFile");
  EXPECT_EQ(lines[1], "3");
  EXPECT_EQ(lines[21], "120");
  EXPECT_EQ(lines[24], " 3.3333333333333331E-001");

  MarkState();
  ASSERT_TRUE(Read(first));
  EXPECT_EQ(FileVersion, 3);
  EXPECT_EQ(UResolution, 4);
  EXPECT_EQ(NumberOfTiles, 3);
  std::size_t k = 0;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j, ++k) {
      EXPECT_TRUE(SameBits((*MySurface)(i, j).X, grid[k].X));
      EXPECT_TRUE(SameBits((*MySurface)(i, j).Y, grid[k].Y));
      EXPECT_TRUE(SameBits((*MySurface)(i, j).Z, grid[k].Z));
    }
  EXPECT_EQ(Write(), first);
  EXPECT_DOUBLE_EQ(MinStep, 1.0 / 120);
}

TEST_F(DataFiles, OneTileWritesNoMatricesButOneCorrector) {
  MakeSurface(2, 2, 1);
  const auto lines = Lines(Write());
  ASSERT_EQ(lines.size(), 24u + 12u + 1u);
  EXPECT_EQ(lines.back(), " 1.0000000000000000E+000");
}

TEST_F(DataFiles, FirstLineMustBeExactlyTheHeader) {
  MakeSurface(2, 2, 1);
  const std::string good = Write();
  const std::string rest = good.substr(good.find('\n'));
  struct Case {
    std::string header;
    bool accepted;
  } cases[] = {{"SurfaceDataFile", true},   {"SurfaceDataFile ", false}, {" SurfaceDataFile", false},
               {"surfacedatafile", false},  {"Triangle Data File", false}, {"", false}};
  for (const Case& c : cases) {
    gMessages.clear();
    MarkState();
    EXPECT_EQ(Read(c.header + rest), c.accepted) << "header '" << c.header << "'";
    if (!c.accepted) {
      ExpectMarkedState();
      EXPECT_EQ(gMessages, std::vector<std::string>{"Not a Surface Data File"});
    }
  }
  // Line ends written by other systems are line ends too.
  std::string crlf;
  for (const std::string& l : Lines(good)) crlf += l + "\r\n";
  EXPECT_TRUE(Read(crlf));
}

TEST_F(DataFiles, VersionOneFileHasSixteenLinesAndOneTile) {
  LookAtOriginFrom(vector{10.0, 0.0, 0.0});
  const vector defaultView = ViewPoint;
  NumberOfTiles = 9;
  std::string text = "SurfaceDataFile\n1\n2\n2\n";
  for (int k = 1; k <= 12; ++k) text += std::to_string(k) + ".5\n";
  ASSERT_EQ(Lines(text).size(), 16u);
  ASSERT_TRUE(Read(text));
  EXPECT_EQ(FileVersion, 1);
  EXPECT_EQ(NumberOfTiles, 1);
  EXPECT_EQ(UResolution, 2);
  EXPECT_EQ(ViewPoint, defaultView);
  EXPECT_EQ((*MySurface)(1, 1), (vector{1.5, 2.5, 3.5}));
  EXPECT_EQ((*MySurface)(2, 2), (vector{10.5, 11.5, 12.5}));
}

TEST_F(DataFiles, VersionTwoFileHasNoCorrectors) {
  MakeSurface(2, 2, 2);
  auto lines = Lines(Write());
  lines[1] = "2";
  lines.resize(lines.size() - 2);  // drop the two correctors
  NormalCorrectors[1] = 5.0;
  ASSERT_TRUE(Read(JoinLines(lines, lines.size())));
  EXPECT_EQ(FileVersion, 2);
  EXPECT_EQ(NormalCorrectors[1], 5.0);
}

TEST_F(DataFiles, EveryTruncationOfASurfaceFileIsRefusedAndChangesNothing) {
  MakeSurface(3, 2, 2);
  const auto lines = Lines(Write());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    MarkState();
    gMessages.clear();
    EXPECT_FALSE(Read(JoinLines(lines, n))) << n << " lines";
    ExpectMarkedState();
    EXPECT_EQ(gMessages.size(), 1u);
  }
}

// A damaged file is refused with "Not a Surface Data File", then the line at
// fault and what it should hold, and changes nothing: the header's counts,
// the view and scale, the points (which may be "Nan", "+Inf" or "-Inf", as
// the writer writes them) and the tiles' values.
TEST_F(DataFiles, DamagedSurfaceFilesAreRefusedNamingTheLine) {
  const std::string bad = "Not a Surface Data File. ";
  const auto at = [&bad](std::size_t line, const std::string& what) {
    return bad + "Line " + std::to_string(line) + " of the Surface Data File holds no " + what + ".";
  };
  const auto far = [&bad](std::size_t line) {
    return bad + "Line " + std::to_string(line) +
           " of the Surface Data File holds a view point whose distance from the origin passes the largest number.";
  };
  struct Case {
    std::size_t line;  // 1-based line replaced
    std::string text;
    std::string told;
  };
  const auto refuse = [this](const std::vector<std::string>& good, const Case& c) {
    SCOPED_TRACE("line " + std::to_string(c.line) + " = '" + c.text.substr(0, 20) + "'");
    auto lines = good;
    lines[c.line - 1] = c.text;
    MarkState();
    gMessages.clear();
    EXPECT_FALSE(Read(JoinLines(lines, lines.size())));
    EXPECT_EQ(gMessages, std::vector<std::string>{c.told});
    ExpectMarkedState();
  };
  MakeSurface(3, 2, 2);
  const auto small = Lines(Write());
  const Case cases[] = {
      {2, "4", at(2, "version from 1 to 3")},  // unknown version
      {2, "0", at(2, "version from 1 to 3")},
      {2, "", at(2, "version from 1 to 3")},
      {3, "242", at(3, "number of u lines from 1 to 241")},  // more points than the grid holds
      {4, "0", at(4, "number of v lines from 1 to 241")},    // empty grid
      {4, "-5", at(4, "number of v lines from 1 to 241")},
      {4, "2.0", at(4, "number of v lines from 1 to 241")},
      {5, "65", at(5, "number of tiles from 1 to 64")},  // more tiles than the data model holds
      {5, "0", at(5, "number of tiles from 1 to 64")},
      {5, "99999999999999999999", at(5, "number of tiles from 1 to 64")},
      {22, "0", at(22, "graphics scale from 1 to 2147483647")},  // no pixel scale
      {7, "1.5x", at(7, "finite number")},                      // damaged number
      {7, "Nan", at(7, "finite number")},                       // view values must be numbers
      {26, "", at(26, "number")},                               // missing coordinate
      {26, "1.0 2.0", at(26, "number")},                        // two values on one line
      {31, "0x1p3", at(31, "number")},
      {31, "inf", at(31, "number")},
      {small.size() - 2, "+Inf", at(small.size() - 2, "finite number")},  // a tile's corrector
      // A view point (3, -4, 5.5 in lines 6 to 8) whose distance from the
      // origin, the focal length the open makes of it, passes the largest
      // number: refused at the line that takes it there.
      {6, "1e308", far(6)},
      {7, "-1.4e154", far(7)},
      {8, "1.35e154", far(8)},
  };
  for (const Case& c : cases) refuse(small, c);
  // The torus's grid, 37 x 97 with one tile: a damaged number on the first
  // point line, one in the middle and the last line (the corrector).
  MakeSurface(37, 97, 1);
  const auto torus = Lines(Write());
  ASSERT_EQ(torus.size(), 10792u);
  const std::string many(400, '9');
  for (const std::size_t line : {std::size_t{25}, std::size_t{5000}, std::size_t{10792}}) {
    const std::string what = line == 10792 ? "finite number" : "number";
    for (const std::string& text : {std::string("12abc"), std::string("1e309"), std::string("nan"), std::string(), many})
      refuse(torus, Case{line, text, at(line, what)});
  }
  // A line of 10 MB.
  refuse(torus, Case{5000, std::string(10u << 20, '1'), at(5000, "number")});
  // A file cut inside its header.
  MarkState();
  gMessages.clear();
  EXPECT_FALSE(Read("SurfaceDataFile\n3\n37\n"));
  EXPECT_EQ(gMessages, std::vector<std::string>{bad + "The Surface Data File ends after its line 3, before its number "
                                                      "of v lines."});
  ExpectMarkedState();
}

// A file whose rows disagree with its counts (lines 3 to 5) is refused with
// the line where it ends early or goes on beyond them, and changes nothing.
// The grid is the torus's, 37 x 97 with one tile: header 24 lines, points
// 3 x 37 x 97 = 10767 lines, one corrector, 10792 lines in all.
TEST_F(DataFiles, RowsThatDisagreeWithTheCountsAreRefusedNamingTheLine) {
  MakeSurface(37, 97, 1);
  const auto good = Lines(Write());
  ASSERT_EQ(good.size(), 10792u);
  struct Case {
    const char* what;
    std::size_t line;  // 0-based line replaced
    std::string text;
    std::string extra;  // appended
    std::string told;   // empty: the file is read
  } const cases[] = {
      // 24 + 3 x 37 x 96 + 1 = 10681 lines are read; line 10682 is left over.
      {"V one short", 3, "96", "",
       "Not a Surface Data File. "
       "Line 10682 of the Surface Data File lies beyond the 37 by 96 points and 1 tile that its lines 3 to 5 give."},
      {"V one too many", 3, "98", "",
       "Not a Surface Data File. "
       "The Surface Data File ends after its line 10792, before the end of the 37 by 98 points and 1 tile that its "
       "lines 3 to 5 give."},
      // 24 + 3 x 36 x 97 + 1 = 10501.
      {"U one short", 2, "36", "",
       "Not a Surface Data File. "
       "Line 10502 of the Surface Data File lies beyond the 36 by 97 points and 1 tile that its lines 3 to 5 give."},
      {"a tile more", 4, "2", "",
       "Not a Surface Data File. "
       "The Surface Data File ends after its line 10792, before the end of the 37 by 97 points and 2 tiles that its "
       "lines 3 to 5 give."},
      {"a value more at the end", 0, "SurfaceDataFile", "1\n",
       "Not a Surface Data File. "
       "Line 10793 of the Surface Data File lies beyond the 37 by 97 points and 1 tile that its lines 3 to 5 give."},
      {"blank lines at the end", 0, "SurfaceDataFile", "\n \n\t\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = good;
    lines[c.line] = c.text;
    MarkState();
    gMessages.clear();
    const bool read = Read(JoinLines(lines, lines.size()) + c.extra);
    if (c.told.empty()) {
      EXPECT_TRUE(read);
      EXPECT_EQ(gMessages, std::vector<std::string>{});
      continue;
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(gMessages, std::vector<std::string>{c.told});
    ExpectMarkedState();
  }
  // A version 1 file has no tile count: 4 header lines and 3 x 2 x 1 points.
  MarkState();
  gMessages.clear();
  EXPECT_FALSE(Read("SurfaceDataFile\n1\n2\n1\n1\n2\n3\n4\n5\n6\n7\n"));
  EXPECT_EQ(gMessages, std::vector<std::string>{"Not a Surface Data File. Line 11 of the Surface Data File lies beyond "
                                                "the 2 by 1 points that its lines 3 and 4 give."});
  ExpectMarkedState();
}

// A view point near the farthest the reader takes, (3, -4, 1.34e154): the
// focal length the open makes of it is a number the writer writes, and the
// file saved after the open opens again.
TEST_F(DataFiles, AFarViewPointTakenSavesAFileThatOpensAgain) {
  MakeSurface(2, 2, 1);
  auto lines = Lines(Write());
  lines[7] = "1.34e154";
  ASSERT_TRUE(Read(JoinLines(lines, lines.size()))) << gMessages.front();
  const std::string saved = Write();
  ASSERT_TRUE(Read(saved)) << gMessages.front();
  EXPECT_EQ(Write(), saved);
}

TEST_F(DataFiles, NonFiniteGridPointsSurviveARoundTrip) {
  MakeSurface(2, 2, 1);
  (*MySurface)(1, 2) = vector{NAN, INFINITY, -INFINITY};
  const std::string text = Write();
  (*MySurface)(1, 2) = vector{};
  ASSERT_TRUE(Read(text));
  EXPECT_TRUE(std::isnan((*MySurface)(1, 2).X));
  EXPECT_EQ((*MySurface)(1, 2).Y, INFINITY);
  EXPECT_EQ((*MySurface)(1, 2).Z, -INFINITY);
}

// Every finite double, the extremes included, comes back bit for bit from
// its 17-digit text, the form both data files write.
TEST(DataFileRealText, ExtremeValuesComeBackBitForBit) {
  const double values[] = {0.0,
                           -0.0,
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::nextafter(std::numeric_limits<double>::min(), 0.0),
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           0.1,
                           1.0 / 3.0,
                           std::nextafter(1.0, 2.0),
                           -123456789.0123456789,
                           1e300,
                           9.999999999999999e22};
  for (double x : values) {
    const std::string text = DataFileRealText(x);
    double back = 1.5;
    ASSERT_TRUE(ParseDataFileReal(text, back)) << text;
    EXPECT_TRUE(SameBits(back, x)) << text;
  }
}

// ---- Triangle files ---------------------------------------------------------

class TriangleFilesTest : public DataFiles {
 protected:
  void SetUp() override {
    DataFiles::SetUp();
    ASSERT_TRUE(CreateMyVertexArrayAndMyTriangleArray());
  }
  static std::string WriteGrid() {
    std::ostringstream out;
    EXPECT_TRUE(SaveSurfaceAsTriangulationFile(out));
    return out.str();
  }
  static bool ReadTriangles(const std::string& text) {
    std::istringstream in(text);
    return GetTriangleDataFromFile(in);
  }
  static std::string WriteArrays() {
    std::ostringstream out;
    EXPECT_TRUE(SaveTriangulatedSurfaceToDisk(out));
    return out.str();
  }
};

TEST_F(TriangleFilesTest, ThreeByThreeGridGivesNineVerticesAndEightTriangles) {
  MakeSurface(3, 3, 1);
  const auto lines = Lines(WriteGrid());
  ASSERT_EQ(lines.size(), 1u + 1u + 9u + 1u + 8u);
  EXPECT_EQ(lines[0], "Triangle Data File");
  EXPECT_EQ(lines[1], "9");
  EXPECT_EQ(lines[11], "8");
  EXPECT_EQ(lines[12], "1 2 5");
  EXPECT_EQ(lines[13], "1 5 4");
  EXPECT_EQ(lines[18], "5 6 9");
  EXPECT_EQ(lines[19], "5 9 8");
  // Vertex k(i, j) = (i - 1) V + j.
  const vector p = (*MySurface)(2, 3);
  std::ostringstream expected;
  expected << DataFileRealText(p.X) << ' ' << DataFileRealText(p.Y) << ' ' << DataFileRealText(p.Z);
  EXPECT_EQ(lines[2 + 5], expected.str());
}

TEST_F(TriangleFilesTest, AOneLineGridHasNoTriangles) {
  MakeSurface(1, 4, 1);
  const auto lines = Lines(WriteGrid());
  ASSERT_EQ(lines.size(), 1u + 1u + 4u + 1u);
  EXPECT_EQ(lines.back(), "0");
}

TEST_F(TriangleFilesTest, ReadThenWriteReproducesTheFile) {
  MakeSurface(3, 4, 1);
  const std::string text = WriteGrid();
  NumberOfVerticesInVertexArray = NumberOfTrianglesInTriangleArray = 0;
  ASSERT_TRUE(ReadTriangles(text));
  EXPECT_EQ(NumberOfVerticesInVertexArray, 12);
  EXPECT_EQ(NumberOfTrianglesInTriangleArray, 12);
  EXPECT_TRUE(SameBits((*MyVertexArray)[1].Y, (*MySurface)(1, 1).Y));  // negative coordinate
  EXPECT_EQ(WriteArrays(), text);
}

// A damaged file is refused with "Not a Triangle Data File" and, after its
// first line, the line at fault and what is wrong there: each number is
// the whole of its place, and the counts agree with the lines that follow
// (blank lines at the end aside). The arrays keep what they held.
TEST_F(TriangleFilesTest, BadTriangleFilesAreToldByTheirLineAndLeaveTheArraysAlone) {
  const std::string good = "Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1\n1 2 3\n";
  ASSERT_TRUE(ReadTriangles(good));
  ASSERT_TRUE(ReadTriangles(good + " \n\n\t\n"));
  const std::string bad = "Not a Triangle Data File. ";
  const std::string noTriangle = bad + "Line 7 of the Triangle Data File holds no triangle (three vertex numbers "
                                       "from 1 to 3).";
  const std::string noVertex = " of the Triangle Data File holds no vertex (three numbers).";
  struct Case {
    std::string text;
    std::string told;
  } cases[] = {
      {"Triangle Data File \n3\n0 0 0\n1 0 0\n0 1 0\n1\n1 2 3\n", "Not a Triangle Data File"},  // header with a blank
      {"", "Not a Triangle Data File"},
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1\n1 2 4\n", noTriangle},  // index past the vertices
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1\n0 2 3\n", noTriangle},  // index 0
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1\n-1 2 3\n", noTriangle},
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1\n1 2\n", noTriangle},  // two indices
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1\n1 2 3x\n", noTriangle},
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n2\n1 2 3\n",  // a triangle missing
       bad + "The Triangle Data File ends after its line 7, before the end of the 2 triangles that its line 6 gives."},
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1\n1 2 3\n2 3 1\n",  // the count one short
       bad + "Line 8 of the Triangle Data File lies beyond the 1 triangle that its line 6 gives."},
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1\n1 2 3\n\nx\n",
       bad + "Line 9 of the Triangle Data File lies beyond the 1 triangle that its line 6 gives."},
      {"Triangle Data File\n4\n0 0 0\n1 0 0\n0 1 0\n1\n1 2 3\n", bad + "Line 6" + noVertex},  // a vertex short
      {"Triangle Data File\n2\n0 0 0\n1 0 0\n0 1 0\n1\n1 2 3\n",  // a vertex more
       bad + "Line 5 of the Triangle Data File holds no triangle count."},
      {"Triangle Data File\n3\n0 0 0\n1 0\n0 1 0\n1\n1 2 3\n", bad + "Line 4" + noVertex},  // a coordinate missing
      {"Triangle Data File\n3\n0 0 0\n1 0 x\n0 1 0\n1\n1 2 3\n", bad + "Line 4" + noVertex},
      {"Triangle Data File\n3\n1e309 0 0\n1 0 0\n0 1 0\n1\n1 2 3\n", bad + "Line 3" + noVertex},
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 12abc 0\n1\n1 2 3\n", bad + "Line 5" + noVertex},
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1abc\n1 2 3\n",
       bad + "Line 6 of the Triangle Data File holds no triangle count."},
      {"Triangle Data File\n75001\n",  // more vertices than the array
       "This triangle data file holds 75001 vertices (line 2); the program can read at most 75000."},
      {"Triangle Data File\n0\n100001\n",
       "This triangle data file holds 100001 triangles (line 3); the program can read at most 100000."},
      {"Triangle Data File\n0\n1\n1 1 1\n",  // triangles without vertices
       bad + "Line 3 of the Triangle Data File gives 1 triangle of a file without vertices."},
      {"Triangle Data File\n-3\n", bad + "Line 2 of the Triangle Data File holds no vertex count."},
      {"Triangle Data File\n", bad + "The Triangle Data File ends after its line 1, before its vertex count."},
      {"Triangle Data File\n3\n0 0 0\n",
       bad + "The Triangle Data File ends after its line 3, before the end of the 3 vertices that its line 2 gives."},
      {"Triangle Data File\n1\n0 0 0\n",
       bad + "The Triangle Data File ends after its line 3, before its triangle count."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gMessages.clear();
    (*MyVertexArray)[1] = vector{7, 7, 7};
    NumberOfVerticesInVertexArray = 3;
    NumberOfTrianglesInTriangleArray = 1;
    std::istringstream in(c.text);
    EXPECT_FALSE(OpenTriangleDataFile(in));
    EXPECT_EQ(gMessages, std::vector<std::string>{c.told});
    EXPECT_EQ((*MyVertexArray)[1], (vector{7, 7, 7}));
    EXPECT_EQ(NumberOfVerticesInVertexArray, 3);
    EXPECT_EQ(NumberOfTrianglesInTriangleArray, 1);
  }
}

// Counts beyond the arrays (75000 vertices, 100000 triangles) are refused
// with the count and the limit, not as the wrong kind of file; the arrays
// keep what they held. The header is checked first.
TEST_F(TriangleFilesTest, CountsBeyondTheArraysAreToldWithTheLimit) {
  struct Case {
    std::string text;
    std::string told;
  } cases[] = {
      {"Triangle Data File\n75001\n",
       "This triangle data file holds 75001 vertices (line 2); the program can read at most 75000."},
      {"Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n100001\n1 2 3\n",
       "This triangle data file holds 100001 triangles (line 6); the program can read at most 100000."},
      {"Triangle Data File\n0\n2147483647\n",
       "This triangle data file holds 2147483647 triangles (line 3); the program can read at most 100000."},
      {"Triangle Data File \n75001\n", "Not a Triangle Data File"},
      {"Triangle Data File\n99999999999\n",  // not a count at all
       "Not a Triangle Data File. Line 2 of the Triangle Data File holds no vertex count."},
  };
  for (const Case& c : cases) {
    gMessages.clear();
    (*MyVertexArray)[1] = vector{7, 7, 7};
    NumberOfVerticesInVertexArray = 3;
    NumberOfTrianglesInTriangleArray = 1;
    std::istringstream in(c.text);
    EXPECT_FALSE(OpenTriangleDataFile(in)) << c.text;
    EXPECT_EQ(gMessages, std::vector<std::string>{c.told}) << c.text;
    EXPECT_EQ((*MyVertexArray)[1], (vector{7, 7, 7}));
    EXPECT_EQ(NumberOfVerticesInVertexArray, 3);
    EXPECT_EQ(NumberOfTrianglesInTriangleArray, 1);
  }
  // The limits themselves fit.
  EXPECT_EQ(TriangleCountsBeyondTheArrays(75000, 100000), "");
  EXPECT_NE(TriangleCountsBeyondTheArrays(75001, 0), "");
  EXPECT_NE(TriangleCountsBeyondTheArrays(0, 100001), "");
}

TEST_F(TriangleFilesTest, WrongFileTellsTheUser) {
  std::istringstream in("SurfaceDataFile\n3\n");
  EXPECT_FALSE(OpenTriangleDataFile(in));
  EXPECT_EQ(gMessages, std::vector<std::string>{"Not a Triangle Data File"});
}

// The safe writer: the target changes only by a complete rename; a failed
// write, an abandoned file or a failed rename keep the previous contents and
// leave no temporary file behind.
TEST(SafeTextFileWriterTest, TheTargetIsReplacedOnlyWhenEverythingWasWritten) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("orlanvis-safe-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path target = dir / "data.surf";
  auto contents = [&] {
    std::ifstream in(target, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto entries = [&] {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
  };
  std::ofstream(target) << "old";

  SafeTextFileWriter writer;
  ASSERT_TRUE(writer.Begin(target.string()));
  writer.Out() << "new contents\n";
  EXPECT_EQ(contents(), "old");  // nothing reaches the target before Commit
  EXPECT_EQ(entries(), 2u);
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(contents(), "new contents\n");
  EXPECT_EQ(entries(), 1u);

  // A private file stays private when it is replaced.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(writer.Begin(target.string()));
  writer.Out() << "new contents\n";
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  // A write that failed half-way (as on a full disk).
  ASSERT_TRUE(writer.Begin(target.string()));
  writer.Out() << "half";
  writer.Out().setstate(std::ios::badbit);
  EXPECT_FALSE(writer.Commit());
  EXPECT_EQ(contents(), "new contents\n");
  EXPECT_EQ(entries(), 1u);

  // Abandoned, explicitly or by going out of scope.
  ASSERT_TRUE(writer.Begin(target.string()));
  writer.Out() << "dropped";
  writer.Abandon();
  {
    SafeTextFileWriter scoped;
    ASSERT_TRUE(scoped.Begin(target.string()));
    scoped.Out() << "dropped too";
  }
  EXPECT_EQ(contents(), "new contents\n");
  EXPECT_EQ(entries(), 1u);

  EXPECT_EQ(writer.Error(), 0);

  // A folder is not replaced by a file: refused before anything is written,
  // with the system's reason.
  const fs::path folder = dir / "folder";
  fs::create_directories(folder / "inside");
  EXPECT_FALSE(writer.Begin(folder.string()));
  EXPECT_EQ(writer.Error(), EISDIR);
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_EQ(entries(), 2u);

  // No folder to write into.
  EXPECT_FALSE(writer.Begin((dir / "missing" / "x").string()));
  EXPECT_EQ(writer.Error(), ENOENT);
  EXPECT_FALSE(writer.Begin(""));
  fs::remove_all(dir);
}

// Saving to a symbolic link replaces the file the link names, through the
// same temporary file and rename; the link stays a link. Relative links, a
// chain of links and a link to a file not yet made are followed; a loop of
// links is refused.
TEST(SafeTextFileWriterTest, ASaveThroughALinkReplacesItsTarget) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("orlanvis-link-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "real");
  fs::create_directories(dir / "links");
  auto contents = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto save = [](const fs::path& p, const std::string& text) {
    SafeTextFileWriter writer;
    if (!writer.Begin(p.string())) return false;
    writer.Out() << text;
    return writer.Commit();
  };
  auto entries = [](const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const fs::path target = dir / "real" / "a.stng";
  std::ofstream(target) << "old";
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  struct Case {
    const char* what;
    fs::path link;
    fs::path pointsTo;
  } cases[] = {
      {"absolute link", dir / "links" / "abs.stng", target},
      {"relative link", dir / "links" / "rel.stng", fs::path("..") / "real" / "a.stng"},
      {"link to a link", dir / "links" / "chain.stng", "rel.stng"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_symlink(c.pointsTo, c.link);
    const std::string text = std::string("through ") + c.what + "\n";
    ASSERT_TRUE(save(c.link, text));
    EXPECT_TRUE(fs::is_symlink(c.link));
    EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo);
    EXPECT_EQ(contents(target), text);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(dir / "real"), std::vector<std::string>{"a.stng"});  // no temporary file left
  }
  // A link to a file not yet made: the file is made where the link points.
  fs::create_symlink("new.stng", dir / "real" / "dangling.stng");
  ASSERT_TRUE(save(dir / "real" / "dangling.stng", "made\n"));
  EXPECT_TRUE(fs::is_symlink(dir / "real" / "dangling.stng"));
  EXPECT_EQ(contents(dir / "real" / "new.stng"), "made\n");
  // A loop of links names no file.
  fs::create_symlink("loop2", dir / "links" / "loop1");
  fs::create_symlink("loop1", dir / "links" / "loop2");
  EXPECT_FALSE(save(dir / "links" / "loop1", "x"));
  EXPECT_TRUE(fs::is_symlink(dir / "links" / "loop1"));
  fs::remove_all(dir);
}

// Names up to the file system's limit are saved, with the temporary file in
// the same folder; a long name of several-byte characters keeps whole
// characters in the temporary name.
TEST(SafeTextFileWriterTest, NamesUpToTheFileSystemsLimitCanBeSaved) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("orlanvis-long-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const long limit = pathconf(dir.c_str(), _PC_NAME_MAX);
  ASSERT_GE(limit, 250);
  std::string umlauts;
  while (umlauts.size() + 2 <= 250) umlauts += "\xC3\xA4";  // a-umlaut, two bytes: 250 bytes
  for (const std::string& name : {std::string(240, 'n') + ".stng", std::string(static_cast<std::size_t>(limit), 'm'),
                                  umlauts}) {
    SCOPED_TRACE(name.size());
    const fs::path target = dir / name;
    std::ofstream(target) << "old";
    SafeTextFileWriter writer;
    ASSERT_TRUE(writer.Begin(target.string()));
    writer.Out() << "new\n";
    std::vector<std::string> during;
    for (const auto& e : fs::directory_iterator(dir)) during.push_back(e.path().filename().string());
    ASSERT_EQ(during.size(), 2u);
    for (const std::string& n : during) {
      if (n == name) continue;
      EXPECT_LE(n.size(), static_cast<std::size_t>(limit));
      EXPECT_NE(n.find(".tmp"), std::string::npos);
      // Only whole two-byte characters before ".tmp".
      const std::string front = n.substr(0, n.find(".tmp"));
      if (name == umlauts) { EXPECT_EQ(front.size() % 2, 0u); }
    }
    ASSERT_TRUE(writer.Commit());
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new\n");
    fs::remove(target);
    EXPECT_TRUE(fs::is_empty(dir));
  }
  fs::remove_all(dir);
}

}  // namespace
