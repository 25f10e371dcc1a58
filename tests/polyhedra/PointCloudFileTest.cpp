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
#include <cstring>
#include <iterator>
#include <limits>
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
#include "support/SettingsThroughMenu.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Files.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace fs = std::filesystem;

namespace {

// Holds what the program told the user since the last clear, in order. An empty list after a read
// means that nothing was refused, which the return value of the reader does not show.
std::vector<std::string> gTold;
// Compares the bytes of two doubles, so 0.0 and -0.0 differ here although == calls them equal.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// The sink set in SetUp: it keeps each message as a standard string so that a test can compare its
// text.
void Record(const Str255& m) { gTold.push_back(m.ToStdString()); }

// Calls the writer, the reader and the normal estimation directly, with string streams in place of
// files. These work on global state (the cloud, AA to II, the scale and the title), so the fixture
// saves the settings before each test and puts them back afterwards.
class PointCloudFile : public ::testing::Test {
 protected:
  void SetUp() override {
    gTold.clear();
    SetTellUserSink(Record);
    InitializePointCloudStructures();
    // Without the two pauses the tests need not wait. TearDown puts back 3000 and 30000 as fixed
    // numbers, not as values saved here, so a changed default has to be changed there too.
    PointCloudSortPauseMicroseconds = 0;
    NormalReconstructionPauseMicroseconds = 0;
    // TearDown restores by position, so this order must match its pointer list.
    saved_ = {AA, BB, CC, DD, EE, FF, GG, HH, II};
    savedScale_ = Graphic_Scale;
    savedTitle_ = GraphicsWindowTitle;
  }
  void TearDown() override {
    SetTellUserSink(nullptr);
    PointCloudSortPauseMicroseconds = 3000;
    NormalReconstructionPauseMicroseconds = 30000;
    // The same nine parameters in the same order as in saved_: entry 0 is AA and entry 8 is II.
    double* p[] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II};
    for (int k = 0; k < 9; ++k) *p[k] = saved_[k];
    Graphic_Scale = savedScale_;
    GraphicsWindowTitle = savedTitle_;
    // Leaves an empty cloud, so that the points of one test are not counted in the next.
    NumPointsInCloud = CurrentNumberOfPointsInCloud = 0;
  }
  // Puts the points into the global cloud, which counts from 1: points[0] becomes point 1. Both
  // counts are set alike. The normals are left alone, so a test that needs particular ones writes
  // them itself.
  static void SetCloud(const std::vector<vector>& points) {
    NumPointsInCloud = CurrentNumberOfPointsInCloud = static_cast<std::int32_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) (*ThePointCloud)[static_cast<std::int32_t>(i) + 1] = points[i];
  }
  // Runs the reader on a text. The result is true for a refused text as well, as the table of
  // cases below expects, so a caller has to look at gTold and the cloud to learn whether the text
  // was taken over.
  static bool Read(const std::string& text) {
    std::istringstream in(text);
    return ReadPointCloudFromPCLFile(in);
  }
  std::vector<double> saved_;
  std::int32_t savedScale_ = 0;
  Str255 savedTitle_;
};

// Fixes the file format character by character and then reads the same text back. Coordinates
// appear in a short form such as 3.5e-11, parameters in a fixed form with 16 decimals and a
// three-digit exponent, where a blank takes the place of the minus sign.
TEST_F(PointCloudFile, TwoPointFileIsWrittenExactly) {
  SetCloud({{0.125, -0.5, 1}, {-2.25, 0, 3.5e-11}});
  (*ThePointCloudNormals)[1] = vector{0, 0, 1};
  (*ThePointCloudNormals)[2] = vector{-0.6, 0.8, -0.0};
  GraphicsWindowTitle = "Two Points";
  // The parameters cover both signs, zero, and exponents of two and three digits, the cases in
  // which the width or the leading character of the written number could go wrong.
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
  // The layout is three head lines, four lines per point, the Parameters line with nine numbers, a
  // blank line, the scale label and its value, then the normals header and four lines per normal.
  // The last normal has Z = -0.0 and is written as 0.
  const std::string golden =
      "PointCloud\nTwo Points\n2\n"
      "0.125\n-0.5\n1\n \n"
      "-2.25\n0\n3.5e-11\n \n"
      "Parameters\n"
      " 2.0000000000000000E+000\n-5.0000000000000000E-001\n 0.0000000000000000E+000\n"
      " 2.5000000000000000E-001\n 3.0000000000000000E+004\n 1.0000000000000000E+100\n"
      "-1.0000000000000000E-100\n 1.0000000000000000E+000\n-3.0000000000000000E+000\n"
      " \nGraphics Scale = \n100\nNormals to Surface at Point Cloud Points\n"
      "0\n0\n1\n \n"
      "-0.6\n0.8\n0\n \n";
  EXPECT_EQ(out.str(), golden);
  // Lines that do not depend on the number of points: 3 + 1 + 9 + 1 + 2 + 1 = 17. Each point adds
  // four lines and its normal four more, so two points give 33.
  EXPECT_EQ(std::count(golden.begin(), golden.end(), '\n'), 8 * 2 + 17);

  // Read back: the same points, normals and parameters.
  NumPointsInCloud = 0;
  // None of the nine parameters was 7 when saved, so a value the reader fails to set shows up in
  // the checks that follow.
  AA = BB = CC = DD = EE = FF = GG = HH = II = 7;
  ASSERT_TRUE(Read(golden));
  EXPECT_TRUE(gTold.empty());
  ASSERT_EQ(NumPointsInCloud, 2);
  EXPECT_EQ(CurrentNumberOfPointsInCloud, 2);
  EXPECT_EQ((*ThePointCloud)[1], (vector{0.125, -0.5, 1}));
  EXPECT_EQ((*ThePointCloud)[2], (vector{-2.25, 0, 3.5e-11}));
  EXPECT_EQ((*ThePointCloudNormals)[2], (vector{-0.6, 0.8, 0}));
  EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Two Points");
  EXPECT_EQ(AA, 2);
  EXPECT_EQ(FF, 1e100);
  EXPECT_EQ(GG, -1e-100);
  EXPECT_EQ(II, -3);
  EXPECT_EQ(Graphic_Scale, 100);
}

// Every finite coordinate comes back as the double that was saved, points
// and normals alike: the largest and the subnormal ones too, whose fixed-point
// text would be longer than the 255 characters the reader keeps of a line or
// would lose every digit. A negative number keeps its sign; only a zero is
// written without one.
TEST_F(PointCloudFile, EveryFiniteCoordinateComesBackAsTheSameDouble) {
  // Among them are the largest finite double, the smallest normal one, the largest and the
  // smallest subnormal ones, and the neighbour of 1.0, which differs from 1 in the last bit and is
  // lost if too few digits are written.
  const double values[] = {1e300,
                           1e308,
                           -1e-320,
                           5e-324,
                           -5e-324,
                           1e243,
                           -1e243,
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           std::nextafter(std::numeric_limits<double>::min(), 0.0),
                           0.1,
                           -1.0 / 3.0,
                           std::nextafter(1.0, 2.0),
                           -123456789.0123456789,
                           3.5e-11,
                           0.0};
  const std::size_t n = std::size(values);
  std::vector<vector> points;
  // Taking the values in a ring puts each of them once into X, once into Y and once into Z. With
  // 17 values the last point is (0.0, 1e300, 1e308).
  for (std::size_t k = 0; k < n; ++k) points.push_back(vector{values[k], values[(k + 1) % n], values[(k + 2) % n]});
  SetCloud(points);
  Graphic_Scale = 100;
  // The normals use another shift of the ring and a negated Z, so a normal read from the place of
  // a point would not match.
  for (std::size_t k = 0; k < n; ++k)
    (*ThePointCloudNormals)[static_cast<std::int32_t>(k) + 1] = vector{values[(k + 5) % n], values[k], -values[k]};
  std::ostringstream out;
  ASSERT_TRUE(SavePointCloudAsPCLFile(out));
  const std::string text = out.str();
  std::istringstream lines(text);
  // The reader keeps 255 characters of a line, so a longer number would come back cut. 1e300
  // written out in fixed-point form would take 301 digits.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 255u) << line;
  // The sign of a negative number however small is written.
  EXPECT_NE(text.find("\n-1e-320\n"), std::string::npos);
  EXPECT_NE(text.find("\n-5e-324\n"), std::string::npos);

  InitializePointCloudStructures();
  ASSERT_TRUE(Read(text));
  // The streamed front() is evaluated only when the check fails, that is when gTold holds a
  // message, so an empty list is not accessed.
  EXPECT_TRUE(gTold.empty()) << gTold.front();
  ASSERT_EQ(NumPointsInCloud, static_cast<std::int32_t>(n));
  for (std::size_t k = 0; k < n; ++k) {
    const auto i = static_cast<std::int32_t>(k) + 1;
    const vector& p = (*ThePointCloud)[i];
    const vector& q = (*ThePointCloudNormals)[i];
    SCOPED_TRACE(k);
    // Compared bit by bit, so that a zero which came back with a minus sign would be noticed too.
    EXPECT_TRUE(SameBits(p.X, values[k]) && SameBits(p.Y, values[(k + 1) % n]) && SameBits(p.Z, values[(k + 2) % n]))
        << p.X << " " << p.Y << " " << p.Z;
    EXPECT_TRUE(SameBits(q.X, values[(k + 5) % n]) && SameBits(q.Y, values[k]));
    // -0.0 is the one value written as a plain zero.
    EXPECT_EQ(q.Z, -values[k]);
  }
}

// Small files a reader meets: a whole file with every value in its range is
// taken over; any other is refused with a message naming what is wrong and
// where, and the cloud, its normals, the title, the parameters and the scale
// stay as they were.
TEST_F(PointCloudFile, ReaderTakesWholeFilesAndRefusesTheRestUnchanged) {
  // The line numbers in the expected messages follow from these pieces: three head lines, the
  // points on 4 to 11, Parameters on 12, the scale on 24, the normals header on 25 and the normals
  // on 26 to 33. Adding a line to a piece shifts the numbers in the table.
  const std::string points = "0.5\n1\n-1\n \n2\n3\n4\n \n";  // lines 4 .. 11
  const std::string params = "1\n2\n3\n4\n5\n6\n7\n8\n9\n";         // lines 13 .. 21
  const std::string scaleLabel = " \nGraphics Scale = \n";           // lines 22, 23
  const std::string normals = "Normals to Surface at Point Cloud Points\n0\n0\n1\n \n1\n0\n0\n \n";
  const std::string head = "PointCloud\nT\n2\n" + points;
  const std::string upToScale = head + "Parameters\n" + params + scaleLabel;
  const std::string whole = upToScale + "50\n" + normals;
  // The whole file with its line n (1-based) replaced.
  const auto edited = [&whole](std::size_t n, const std::string& text) {
    // Rebuilds the text line by line. getline drops the line end, so it is added again to each
    // line; a number n beyond the last line would leave the text unchanged.
    std::string file;
    std::istringstream in(whole);
    std::string line;
    for (std::size_t k = 1; std::getline(in, line); ++k) file += (k == n ? text : line) + "\n";
    return file;
  };
  // The same text with CR-LF line ends.
  const auto crlf = [](const std::string& text) {
    std::string file;
    // Both branches must have the same type, hence the string made from a single character.
    for (const char c : text) file += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return file;
  };
  // For a refused text the fields scale and normalsRead are not looked at, which is why those rows
  // carry 0 and false.
  struct Case {
    const char* what;
    std::string text;
    const char* message;  // the start of the refusal's message; nullptr: read
    std::int32_t scale;   // the scale read
    bool normalsRead;
  };
  const Case cases[] = {
      {"whole", whole, nullptr, 50, true},
      {"no normals", upToScale + "50\n", nullptr, 50, false},
      {"misspelt normals header", upToScale + "50\nNormals\n0\n0\n1\n \n", nullptr, 50, false},
      {"long title", "PointCloud\n" + std::string(10000, 'x') + whole.substr(12), nullptr, 50, true},
      {"the smallest scale", upToScale + "1\n", nullptr, 1, false},
      {"the largest scale", upToScale + "2147483647\n", nullptr, 2147483647, false},
      {"blanks around the numbers", "PointCloud\nT\n 2\t\n 0.5 \n\t1\n-1 \n \n2\n3\n4\n \nParameters\n" + params +
                                        scaleLabel + " +50 \n",
       nullptr, 50, false},
      {"header with a trailing blank", "PointCloud " + whole.substr(10), "Not a Valid PointCloud File.", 0, false},
      // Line ends written by other systems are line ends too.
      {"CR-LF line ends", crlf(whole), nullptr, 50, true},
      {"blanks and a tab on the blank lines", edited(7, " \t "), nullptr, 50, true},
      {"empty file", "", "Not a Valid PointCloud File.", 0, false},
      {"no title", "PointCloud\n", "Not a Valid PointCloud File. The PointCloud file ends after its line 1.", 0, false},
      {"negative count", "PointCloud\nT\n-3\n" + points,
       "The PointCloud file holds -3 points (line 3); a cloud holds 0 to 250000 points.", 0, false},
      {"huge count", "PointCloud\nT\n250001\n" + points,
       "The PointCloud file holds 250001 points (line 3); a cloud holds 0 to 250000 points.", 0, false},
      {"text for the count", "PointCloud\nT\nmany\n",
       "Not a Valid PointCloud File. Line 3 of the PointCloud file holds no whole number.", 0, false},
      // A number is the whole of its line, never the front of it.
      {"letters after the count", edited(3, "2abc"),
       "Not a Valid PointCloud File. Line 3 of the PointCloud file holds no whole number.", 0, false},
      {"a fraction for the count", edited(3, "2.5"),
       "Not a Valid PointCloud File. Line 3 of the PointCloud file holds no whole number.", 0, false},
      {"letters after a coordinate", edited(4, "12abc"),
       "Not a Valid PointCloud File. Line 4 of the PointCloud file holds no finite number.", 0, false},
      {"a hexadecimal coordinate", edited(5, "0x1p3"),
       "Not a Valid PointCloud File. Line 5 of the PointCloud file holds no finite number.", 0, false},
      {"a word after a coordinate", edited(4, "0.5 metres"),
       "Not a Valid PointCloud File. Line 4 of the PointCloud file holds no finite number.",
       0, false},
      {"a coordinate longer than the 255 characters of a line", edited(4, "0." + std::string(300, '0') + "1"),
       "Not a Valid PointCloud File. Line 4 of the PointCloud file holds no finite number.", 0, false},
      {"letters after a parameter", edited(15, "3abc"),
       "Not a Valid PointCloud File. Line 15 of the PointCloud file holds no finite number.", 0, false},
      {"letters after the scale", edited(24, "50px"),
       "Not a Valid PointCloud File. Line 24 of the PointCloud file holds no whole number.", 0, false},
      {"letters after a normal's coordinate", edited(27, "1e0x"),
       "Not a Valid PointCloud File. Line 27 of the PointCloud file holds no finite number.", 0, false},
      {"count beyond the points", "PointCloud\nT\n3\n" + points + "Parameters\n",
       "Not a Valid PointCloud File. Line 12 of the PointCloud file holds no finite number.", 0, false},
      {"cut inside the points", "PointCloud\nT\n2\n0.5\n1\n",
       "Not a Valid PointCloud File. The PointCloud file ends after its line 5.", 0, false},
      {"text for a coordinate", "PointCloud\nT\n2\n0.5\n1\nabc\n \n",
       "Not a Valid PointCloud File. Line 6 of the PointCloud file holds no finite number.", 0, false},
      {"cut after the points", head,
       "Not a Valid PointCloud File. The PointCloud file ends after its line 11.", 0, false},
      {"misspelt Parameters line", head + "parameters\n" + params + scaleLabel + "50\n",
       "Not a Valid PointCloud File. Line 12 of the PointCloud file should read \"Parameters\".", 0, false},
      {"another line for Parameters", head + "Something\n",
       "Not a Valid PointCloud File. Line 12 of the PointCloud file should read \"Parameters\".", 0, false},
      {"an infinite parameter", head + "Parameters\n1\n2\ninf\n",
       "Not a Valid PointCloud File. Line 15 of the PointCloud file holds no finite number.", 0, false},
      {"cut before the scale", head + "Parameters\n" + params + scaleLabel,
       "Not a Valid PointCloud File. The PointCloud file ends after its line 23.", 0, false},
      {"scale 0", upToScale + "0\n",
       "The PointCloud file holds the graphics scale 0 (line 24); the scale is 1 to 2147483647.", 0, false},
      {"negative scale", upToScale + "-40\n", "The PointCloud file holds the graphics scale -40 (line 24)", 0, false},
      {"scale beyond 32 bits", upToScale + "99999999999\n",
       "The PointCloud file holds the graphics scale 99999999999 (line 24)", 0, false},
      {"scale beyond 64 bits", upToScale + "99999999999999999999999\n",
       "The PointCloud file holds the graphics scale 99999999999999999999999 (line 24)", 0, false},
      // The line after each point, and after the parameters, is blank.
      {"letters on a point's blank line", edited(7, "12abc"),
       "Not a Valid PointCloud File. Line 7 of the PointCloud file should be blank.", 0, false},
      {"a number on a point's blank line", edited(11, "nan"),
       "Not a Valid PointCloud File. Line 11 of the PointCloud file should be blank.", 0, false},
      {"400 digits on a point's blank line", edited(7, std::string(400, '1')),
       "Not a Valid PointCloud File. Line 7 of the PointCloud file should be blank.", 0, false},
      {"text on the blank line after the parameters", edited(22, "x"),
       "Not a Valid PointCloud File. Line 22 of the PointCloud file should be blank.", 0, false},
      {"a number on a normal's blank line", edited(29, "0"),
       "Not a Valid PointCloud File. Line 29 of the PointCloud file should be blank.", 0, false},
      {"cut inside the normals", upToScale + "50\nNormals to Surface at Point Cloud Points\n0\n0\n1\n \n1\n",
       "Not a Valid PointCloud File. The PointCloud file ends after its line 30.", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gTold.clear();
    // Marks the state with values that no text in the table contains: a count of 77, the points
    // and normals of 7 and 9, parameters of -6 and scale 33. After the read they tell whether
    // anything was overwritten.
    NumPointsInCloud = CurrentNumberOfPointsInCloud = 77;
    (*ThePointCloud)[1] = vector{7, 7, 7};
    (*ThePointCloudNormals)[1] = vector{9, 9, 9};
    GraphicsWindowTitle = "Before";
    AA = BB = CC = DD = EE = FF = GG = HH = II = -6;
    Graphic_Scale = 33;
    // Expected to be true for refused texts as well; the branches below tell the two outcomes
    // apart.
    EXPECT_TRUE(Read(c.text));
    if (c.message == nullptr) {
      EXPECT_TRUE(gTold.empty()) << gTold.front();
      EXPECT_EQ(NumPointsInCloud, 2);
      EXPECT_EQ(CurrentNumberOfPointsInCloud, 2);
      EXPECT_EQ((*ThePointCloud)[1], (vector{0.5, 1, -1}));
      EXPECT_EQ((*ThePointCloud)[2], (vector{2, 3, 4}));
      EXPECT_EQ((std::vector<double>{AA, BB, CC, DD, EE, FF, GG, HH, II}),
                (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
      EXPECT_EQ(Graphic_Scale, c.scale);
      // A text without a recognised normals section is still taken over, and then the marker (9,
      // 9, 9) must survive. A misspelt normals header counts as such a text, while a misspelt
      // Parameters line is refused.
      EXPECT_EQ((*ThePointCloudNormals)[1], c.normalsRead ? (vector{0, 0, 1}) : (vector{9, 9, 9}));
      EXPECT_NE(GraphicsWindowTitle.ToStdString(), "Before");
    } else {
      EXPECT_EQ(gTold.size(), 1u);
      // The size check above does not end the test, so a missing message is replaced by a text
      // here instead of reading element 0 of an empty list.
      const std::string told = gTold.empty() ? std::string("<nothing>") : gTold[0];
      // rfind with position 0 tests whether the message begins with the expected text, so a row
      // may give just the start of a long message.
      EXPECT_EQ(told.rfind(c.message, 0), 0u) << told;
      EXPECT_EQ(NumPointsInCloud, 77);
      EXPECT_EQ(CurrentNumberOfPointsInCloud, 77);
      EXPECT_EQ((*ThePointCloud)[1], (vector{7, 7, 7}));
      EXPECT_EQ((*ThePointCloudNormals)[1], (vector{9, 9, 9}));
      EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Before");
      // Round brackets give nine copies of -6; curly ones would give a list of the two numbers 9
      // and -6.
      EXPECT_EQ((std::vector<double>{AA, BB, CC, DD, EE, FF, GG, HH, II}), std::vector<double>(9, -6.0));
      EXPECT_EQ(Graphic_Scale, 33);
    }
  }
  // The title is kept to its first 255 characters.
  ASSERT_TRUE(Read("PointCloud\n" + std::string(10000, 'x') + whole.substr(12)));
  // Of the 10000 characters 255 remain, and the read still succeeds because the rest of the title
  // line is dropped instead of being taken for the count.
  EXPECT_EQ(GraphicsWindowTitle.ToStdString(), std::string(255, 'x'));
}

// Five neighbours are expected per point, so six points are the smallest cloud that works: each
// point then has exactly the other five. The test uses this to know the answer without a search of
// its own.
TEST_F(PointCloudFile, SixPointsAreEachOthersNeighboursAndFewerAreRefused) {
  SetCloud({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0.1}, {0.3, 0.2, 0.9}});
  // The orders are made after the cloud is set and before the first question for neighbours, so
  // they belong to these six points.
  MakeCloudCoordinateOrders();
  for (std::int32_t J = 1; J <= 6; ++J) {
    SCOPED_TRACE(J);
    const std::vector<std::int32_t> fn = NeighboursOfCloudPoint(J);
    ASSERT_EQ(fn.size(), 5u);
    // A sorted copy, because the order in fn itself is checked further down.
    std::vector<std::int32_t> sorted = fn;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::int32_t> others;
    for (std::int32_t k = 1; k <= 6; ++k)
      if (k != J) others.push_back(k);
    // Equality with the other five indices also rules out a repeated neighbour and the point J
    // itself.
    EXPECT_EQ(sorted, others);
    // Farthest first.
    const vector& p = (*ThePointCloud)[J];
    // Neighbouring entries may be equally far away, hence >= and not >. From point 1, the origin,
    // point 5 is farthest at about 1.42, points 2, 3 and 4 all lie at distance 1 and may come in
    // any order, and point 6 is nearest at about 0.97.
    for (std::size_t k = 1; k < fn.size(); ++k)
      EXPECT_GE(Norm(VectorDiffFcn(p, (*ThePointCloud)[fn[k - 1]])), Norm(VectorDiffFcn(p, (*ThePointCloud)[fn[k]])));
  }
  // Five points: refused, the normals stay.
  SetCloud({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}});
  (*ThePointCloudNormals)[1] = vector{0, 0, 1};
  // With five points each has just four others. The call must tell the user once and leave the
  // normal set above as it is.
  ReconstructNormalsFromCloud();
  ASSERT_EQ(gTold.size(), 1u);
  EXPECT_EQ((*ThePointCloudNormals)[1], (vector{0, 0, 1}));
}

TEST_F(PointCloudFile, DuplicatePointsGiveTheFirstAxisAndAPlaneGivesItsNormal) {
  // Eight equal points have no extent in any direction, so no normal can be derived from them; the
  // expected result is exactly (1, 0, 0), not a zero vector or NaN.
  SetCloud(std::vector<vector>(8, vector{0.5, -0.25, 2}));
  ReconstructNormalsFromCloud();
  for (std::int32_t i = 1; i <= 8; ++i) EXPECT_EQ((*ThePointCloudNormals)[i], (vector{1, 0, 0})) << i;

  // Points of the plane z = 0.3 x: every normal along (-0.3, 0, 1), either
  // way; the report compares with the normals there were.
  std::mt19937 rng(3);
  // The generator has a fixed seed, so a run can be repeated with the same points.
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<vector> plane;
  for (int k = 0; k < 2000; ++k) {
    const double x = u(rng), y = u(rng);
    plane.push_back(vector{x, y, 0.3 * x});
  }
  SetCloud(plane);
  // Perpendicular to both directions of the plane, (1, 0, 0.3) and (0, 1, 0): the first product is
  // -0.3 + 0.3 = 0. It is brought to length 1 so that the scalar products below are cosines.
  vector n{-0.3, 0, 1};
  WhenPossibleNormalize(n);
  // These must be stored before the reconstruction, which replaces them and reports how well the
  // new normals agree with them.
  for (std::int32_t i = 1; i <= 2000; ++i) (*ThePointCloudNormals)[i] = n;
  // Drops anything told about the equal points, so that the single message counted below is the
  // report on the plane.
  gTold.clear();
  ReconstructNormalsFromCloud();
  int aligned = 0;
  // The absolute value accepts a normal pointing either way. A cosine above 0.999 means less than
  // about 2.6 degrees off the true normal.
  for (std::int32_t i = 1; i <= 2000; ++i) aligned += std::fabs(DotProd((*ThePointCloudNormals)[i], n)) > 0.999;
  EXPECT_EQ(aligned, 2000);
  ASSERT_EQ(gTold.size(), 1u);
  EXPECT_EQ(gTold[0].rfind("numPointsInCloud= 2000\rscalar product > ", 0), 0u) << gTold[0];
  // Takes the number after the > sign; stod skips blanks before it and stops at the first
  // character that does not belong to it.
  const double R = std::stod(gTold[0].substr(gTold[0].find('>') + 1));
  EXPECT_GT(R, 0.999);
  EXPECT_LE(R, 1.0);
}

// ---------------------------------------------------------------------------
// Through the File menu
// ---------------------------------------------------------------------------

std::string gChosenPath;
// While true, Chooser also sends a Delete key press. A test sets it just around the one menu
// choice that needs it, because the same chooser serves saving and reading.
bool gPressDelete = false;
// Answers in place of the file dialog with gChosenPath, whatever the action and the suggested
// names are. The tests rely on the result 0 counting as a chosen file.
int32_t Chooser(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  path = gChosenPath;
  // Delete pressed while the file is being chosen, so it is pending when the
  // file is read.
  if (gPressDelete) SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0);
  // The polled input is read again after the key is sent and before the chooser returns, so the
  // press is in place when reading begins.
  if (gPressDelete) RereadPolledInput();
  return 0;
}

// Takes the same file format through the real menu commands, with a file in a scratch directory
// and Chooser answering for the dialog.
class PointCloudFileMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be asked for here
    // before the window is used.
    if (IsSkipped()) return;
    dir_ = gui::FreshScratchDirectory("orlanvis-pcl");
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
    // TearDown runs after a skipped test too, when there may be no window. Otherwise the sync lets
    // the pending requests finish, the queue is emptied and the polled input is read again, so
    // that a Delete press does not reach the next test.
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
  // Copies, because reading the file replaces the points and normals in the global arrays.
  std::vector<vector> points, normals;
  for (std::int32_t i = 1; i <= n; ++i) {
    points.push_back((*ThePointCloud)[i]);
    normals.push_back((*ThePointCloudNormals)[i]);
  }
  Choose(kCmdFileSavePointCloudAsPCLFile, "Save PointCloud As .pcl File...");
  std::ifstream in(gChosenPath);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The same count as in the two-point file: eight lines per point and 17 others.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8 * n + 17);

  Choose(kCmdFileReadPointCloudPCLFile, "Read PointCloud .pcl File...");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheSurface, ImportedPointCloud);
  // The menu command ends with this title, whereas a direct call of the reader leaves the title
  // found in the file.
  EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Imported PointCloud");
  EXPECT_EQ(EE, 2000);
  EXPECT_EQ(HH, 1);
  ASSERT_EQ(NumPointsInCloud, n);
  for (std::int32_t i = 1; i <= n; ++i) {
    const vector& p = (*ThePointCloud)[i];
    // Ends the test at the first difference, so a shifted cloud does not report a failure for each
    // of its points.
    ASSERT_EQ(p, points[i - 1]) << i;
    ASSERT_EQ((*ThePointCloudNormals)[i], normals[i - 1]) << i;
  }
  // The imported cloud is drawn as dots.
  const gui::Snapshot pane = PaneBelowMenuStrip();
  const gui::PixelBox box = pane.BoundsOfDifferent(pane.At(2, 2));
  ASSERT_FALSE(box.Empty());
  // The pixel at (2, 2) lies near the corner, away from the cloud, and serves as the background
  // colour.
  EXPECT_GT(pane.CountDifferent(pane.At(2, 2), box), 100);

  // Without the normals and with Delete pressed: reconstructed and reported.
  const std::string cut = text.substr(0, text.find("Normals to Surface"));
  // The temporary stream is destroyed at the end of the statement, so the file is written and
  // closed before the menu command opens it.
  std::ofstream(gChosenPath, std::ios::trunc) << cut;
  gPressDelete = true;
  Choose(kCmdFileReadPointCloudPCLFile, "Read PointCloud .pcl File...");
  gPressDelete = false;
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("numPointsInCloud= " + std::to_string(n) + "\rscalar product > ", 0), 0u)
      << Messages()[0];
  // The estimates lie close to the ellipsoid's normals, up to sign.
  int close = 0;
  // Compared with the copies made before saving, since the array now holds the estimates. A cosine
  // above 0.9 allows about 26 degrees, more than for the plane, because the surface is curved and
  // its points are scattered.
  for (std::int32_t i = 1; i <= n; ++i) close += std::fabs(DotProd((*ThePointCloudNormals)[i], normals[i - 1])) > 0.9;
  EXPECT_GT(close, n * 8 / 10);
}


// A file "Read PointCloud .pcl File..." refuses tells the user why, and the
// program stays as it was: the same settings are saved before and after, the
// window keeps its title.
TEST_F(PointCloudFileMenu, ARefusedFileLeavesTheProgramAsItWas) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  gui::SettingsThroughMenu settings;
  const std::string before = settings.Save("before.stng");
  // Two failed saves would both give an empty text and compare equal, so the first one must hold
  // something.
  ASSERT_FALSE(before.empty());
  const std::string title = XGraphicsWindow->GetTitle().ToStdString();
  const std::string cloud = "PointCloud\nCloud\n1\n0.5\n1\n-1\n \n";
  const std::string tail = "1\n2\n3\n4\n5\n6\n7\n8\n9\n \nGraphics Scale = \n";
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"no Parameters line", cloud, "Not a Valid PointCloud File. The PointCloud file ends after its line 7."},
      {"a misspelt Parameters line", cloud + "Parameter\n" + tail + "50\n",
       "Not a Valid PointCloud File. Line 8 of the PointCloud file should read \"Parameters\"."},
      {"a scale beyond 32 bits", cloud + "Parameters\n" + tail + "99999999999\n",
       "The PointCloud file holds the graphics scale 99999999999 (line 20); the scale is 1 to 2147483647."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Messages().clear();
    std::ofstream(gChosenPath, std::ios::trunc) << c.text;
    // Set again for each case, because settings.Save runs before the loop and at the end of each
    // pass; the read then does not depend on the chooser those saves leave behind.
    SetFileChooserProc(Chooser);
    Choose(kCmdFileReadPointCloudPCLFile, "Read PointCloud .pcl File...");
    // Compares the whole list, so a second message fails the test as well as a wrong text.
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(XGraphicsWindow->GetTitle().ToStdString(), title);
    // Compares the complete saved settings, so a parameter or scale taken over from the refused
    // file would show here even if the window looked the same.
    EXPECT_EQ(settings.Save("after.stng"), before);
  }
}

}  // namespace
