// Settings files: the number forms, the bool lines, files of older versions,
// damaged files, and the round trip through the real File menu items.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/UserColoration.h"
#include "dialogs/UserIterationMap.h"
#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "polyhedra/PointClouds.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "shell/DataFileText.h"
#include "shell/FileMenu.h"
#include "shell/GraphicsWindow.h"
#include "shell/StandardDefaults.h"
#include "toolbox/ColorModel.h"
#include "toolbox/Files.h"
#include "toolbox/Windows.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/DialogInput.h"
#include "support/MenuWidgets.h"
#include "support/MouseDrag.h"
#include "support/PointerInput.h"
#include "support/ChildProcesses.h"
#include "support/SettingsRoundTrip.h"
#include "support/SourceTree.h"
#include "support/TestIsolation.h"
#include "support/TextLines.h"
#include "support/VirtualTime.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "complexplane/FractalCurves.h"
#include "dialogs/DialogPattern.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/SmallDialogControls.h"
#include "dialogs/UserODEButtons.h"
#include "dialogs/UserSurfaceButtons.h"
#include "formula/ExpBindings.h"
#include "ode/LatticeModels.h"

namespace fs = std::filesystem;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SettingsNumberForms, FixedAndExpTextsAndTheirReadingBack) {
  struct Case {
    double value;
    const char* fixed;
    const char* exp;
  } cases[] = {
      {2.5, "2.5000000000", " 2.5000000000000000E+000"},
      {-0.015625, "-0.0156250000", "-1.5625000000000000E-002"},
      {0.0, "0.0000000000", " 0.0000000000000000E+000"},
      {0.123456789012, "0.1234567890", " 1.2345678901200000E-001"},
      {1e20, "100000000000000000000.0000000000", " 1.0000000000000000E+020"},
      {1e300, nullptr, " 1.0000000000000001E+300"},
      {kInf, "+Inf", "                    +Inf"},
      {-kInf, "-Inf", "                    -Inf"},
      {std::nan(""), "Nan", "                     Nan"},
  };
  // The texts are the same under a decimal-comma locale.
  const char* locales[] = {"C", "de_DE.UTF-8", "fr_FR.UTF-8"};
  for (const char* loc : locales) {
    if (std::setlocale(LC_NUMERIC, loc) == nullptr) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(loc) + " " + c.exp);
      const std::string fixed = SettingsFixedText(c.value);
      const std::string exp = SettingsExpText(c.value);
      if (c.fixed != nullptr) { EXPECT_EQ(fixed, c.fixed); }
      EXPECT_EQ(exp, c.exp);
      EXPECT_EQ(exp.size(), 24u);
      double back = 0.0;
      ASSERT_TRUE(ParseSettingsReal(exp, back));
      if (std::isnan(c.value)) {
        EXPECT_TRUE(std::isnan(back));
      } else {
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << "exp keeps every bit";
        ASSERT_TRUE(ParseSettingsReal(fixed, back));
        if (std::isinf(c.value))
          EXPECT_EQ(back, c.value);
        else
          EXPECT_NEAR(back, c.value, 1e-10 * std::max(1.0, std::fabs(c.value)));
      }
    }
  }
  std::setlocale(LC_NUMERIC, "C");
  // 1e300 on a fixed line: too long for a text, so written in the exp form.
  EXPECT_EQ(SettingsFixedText(1e300), " 1.0000000000000001E+300");
  // Seventeen significant digits, zeros after them.
  // 1e23 is 99999999999999991611392 as a double.
  EXPECT_EQ(SettingsFixedText(-1e23), "-99999999999999992000000.0000000000");
}

// A real line is one number and nothing after it; blanks before and after
// it are taken alike. A number beyond the doubles is an infinity when too
// large, written with an exponent or without, and 0 when too small.
TEST(SettingsNumberForms, RealLinesAreReadWhole) {
  const std::string manyOnes(400, '1');                        // about 1.1e399
  const std::string tinyFraction = "0." + std::string(400, '0') + "1";  // 1e-401
  struct Case {
    std::string line;
    bool ok;
    double value;
  } cases[] = {
      {"   2.5000000000", true, 2.5}, {" 2.5000000000000000E+000", true, 2.5}, {"-1.5625E-2", true, -0.015625},
      {"+Inf", true, kInf},           {"-Inf", true, -kInf},                     {"1e999", true, kInf},
      {"2.5 ", true, 2.5},            {"\t2.5\t ", true, 2.5},                   {"-Inf  ", true, -kInf},
      {manyOnes, true, kInf},         {"-" + manyOnes, true, -kInf},             {manyOnes + ".5", true, kInf},
      {"0.00" + manyOnes + "e+400", true, kInf},                                  {"1e-400", true, 0.0},
      {tinyFraction, true, 0.0},      {"-" + tinyFraction, true, -0.0},          {manyOnes + "e-800", true, 0.0},
      {"", false, 0},                 {"   ", false, 0},                         {"junk", false, 0},
      {"--1", false, 0},              {"2.5 junk", false, 0},                    {"1.0x", false, 0},
      {" 1.0E+000 1", false, 0},      {"Infinity", false, 0},                    {"NaNx", false, 0},
      {"1e999x", false, 0},           {manyOnes + "x", false, 0},
  };
  for (const Case& c : cases) {
    double v = -7.0;
    EXPECT_EQ(ParseSettingsReal(c.line, v), c.ok) << c.line;
    if (c.ok) { EXPECT_EQ(v, c.value) << c.line; }
  }
  double v = 0;
  ASSERT_TRUE(ParseSettingsReal("Nan", v));
  EXPECT_TRUE(std::isnan(v));
}

// An integer line is one whole integer and nothing after it; blanks before
// and after it are taken alike, as on the real lines.
TEST(SettingsNumberForms, IntegerLinesAreReadWhole) {
  struct Case {
    const char* line;
    bool ok;
    std::int64_t value;
  } cases[] = {
      {"12", true, 12},
      {"-12", true, -12},
      {"+12", true, 12},
      {" 12", true, 12},
      {"12 ", true, 12},
      {"\t 12 \t", true, 12},
      {"0", true, 0},
      {"9223372036854775807", true, std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", true, std::numeric_limits<std::int64_t>::min()},
      {"", false, 0},
      {"  ", false, 0},
      {"12abc", false, 0},
      {"12 3", false, 0},
      {"1e3", false, 0},
      {"12.0", false, 0},
      {"0x10", false, 0},
      {"+-1", false, 0},
      {"++1", false, 0},
      {"- 1", false, 0},
      {"abc", false, 0},
      {"9223372036854775808", false, 0},
  };
  for (const Case& c : cases) {
    std::int64_t v = -7;
    EXPECT_EQ(ParseSettingsInteger(c.line, v), c.ok) << '"' << c.line << '"';
    if (c.ok) { EXPECT_EQ(v, c.value) << '"' << c.line << '"'; }
  }
}

TEST(SettingsNumberForms, OnlyFALSEAndFalseReadAsFalse) {
  for (const char* f : {"FALSE", "False"}) EXPECT_FALSE(SettingsLineBool(f)) << f;
  for (const char* t : {"TRUE", "false", "0", "", "FALSE "}) EXPECT_TRUE(SettingsLineBool(t)) << t;
}

// ---- Through the program -----------------------------------------------------

using gui::SplitLines;
using gui::JoinLines;
// Reads a settings text as the File menu does after its resets.
bool ReadSettingsText(const std::string& text) {
  ResetStandardDefaults();
  SetLightSourceDefaults();
  std::istringstream in(text);
  return RestoreSettingsFromDisk(in);
}

std::string WrittenSettings() {
  std::ostringstream out;
  EXPECT_TRUE(SaveSettingsToDisk(out));
  return out.str();
}

// The lines of two settings texts that differ, as "line n: a | b".
std::vector<std::string> DifferingLines(const std::string& a, const std::string& b) {
  const std::vector<std::string> la = SplitLines(a), lb = SplitLines(b);
  std::vector<std::string> diff;
  for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const std::string x = i < la.size() ? la[i] : "<none>", y = i < lb.size() ? lb[i] : "<none>";
    if (x != y) diff.push_back("line " + std::to_string(i + 1) + ": " + x + " | " + y);
  }
  return diff;
}

int32_t gChooserResult = 0;
std::string gChosenPath;
int32_t FakeChooser(FileChooserAction, const std::string&, const std::string&, std::string& path) {
  if (gChosenPath.empty()) return -128;
  path = gChosenPath;
  return gChooserResult;
}

class SettingsFiles : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    dir_ = gui::FreshScratchDirectory("orlanvis-stng");
    SetFileChooserProc(FakeChooser);
  }
  void TearDown() override {
    // The pane's size from before a side-by-side mode is given back here, as
    // the View menu gives it; the next test starts from the start-up's.
    if (!IsSkipped() && (WantsCrossEyedStereo || WantsParallelViewStereo))
      Choose(kCmdViewMonocularVision, "Monocular Vision");
    SetFileChooserProc(nullptr);
    gChosenPath.clear();
    fs::remove_all(dir_);
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    constexpr int kStrip = 32;
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
  static long DifferingPixels(const gui::Snapshot& a, const gui::Snapshot& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }
  void SaveThroughMenu(const std::string& name) {
    gChosenPath = (dir_ / name).string();
    Choose(kCmdFileSaveSettings, "Save Settings...");
  }
  void OpenThroughMenu(const std::string& name) {
    gChosenPath = (dir_ / name).string();
    Choose(kCmdFileOpenSettings, "Open Settings...");
  }
  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // A saved file with some of its lines edited: refused at the line the case
  // names, through the menu, with nothing changed; or (refusedAt 0) taken,
  // checked by taken, and saved back as itself.
  struct EditedLines {
    std::vector<std::pair<std::size_t, std::string>> lines;  // 1-based line, text
    int refusedAt;                                           // 0: taken
  };
  void OpenEditedFiles(const std::vector<std::string>& saved, const std::vector<EditedLines>& cases,
                       const std::function<void(const std::vector<std::string>&)>& taken) {
    for (const EditedLines& c : cases) {
      std::vector<std::string> lines = saved;
      std::string name;
      for (const auto& [line, text] : c.lines) {
        lines[line - 1] = text;
        name += "line " + std::to_string(line) + " = " + text + "; ";
      }
      SCOPED_TRACE(name);
      const std::string text = JoinLines(lines, lines.size());
      if (c.refusedAt != 0) {
        const std::string before = WrittenSettings();
        WriteFile("edited.stng", text);
        Messages().clear();
        OpenThroughMenu("edited.stng");
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"Settings file unreadable at line " + std::to_string(c.refusedAt) + ".",
                                            "Problem opening Settings file."}));
        EXPECT_EQ(DifferingLines(before, WrittenSettings()), std::vector<std::string>{}) << "nothing changed";
        continue;
      }
      Messages().clear();
      ASSERT_TRUE(ReadSettingsText(text)) << (Messages().empty() ? "" : Messages().front());
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      taken(lines);
      // The file saves as itself.
      EXPECT_EQ(DifferingLines(text, WrittenSettings()), std::vector<std::string>{});
    }
  }
  fs::path dir_;
};

// The menu choices for helpers outside the fixtures.
struct MenuChoiceTestAccess : SettingsFiles {
  static void Choose(std::int32_t id, const std::string& label) { MenuChoiceTest::Choose(id, label); }
  using MenuChoiceTest::BufferPane;
  using MenuChoiceTest::CountDiffering;
};

// Objects of several categories chosen from the menus, saved, another object
// chosen, the file opened: every line of the table holds its value again and
// the picture is the same.
TEST_F(SettingsFiles, RoundTripThroughTheFileMenu) {
  struct Scenario {
    int32_t category;
    const char* categoryLabel;
    int32_t object;
    const char* objectLabel;
    std::size_t lines;
  } scenarios[] = {
      {kCmdCategorySurfaces, "Surfaces", 1514, "Torus", 490},
      {kCmdCategoryPlaneCurves, "Plane Curves", 2502, "Ellipse", 490},
      {kCmdCategoryPolyhedra, "Polyhedra", AHexahedron, "Hexahedron (Cube)", 491},
      {kCmdCategoryConformalMaps, "Conformal Maps", ZInverse, "z --> 1/z", 490},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.objectLabel);
    // The ellipse's reflecting rays run until stopped: an Escape ends them
    // after their first frame, in both drawings.
    const bool runsUntilStopped = s.object == 2502;
    Choose(s.category, s.categoryLabel);
    if (runsUntilStopped) gui::QueueEscape();
    Choose(s.object, s.objectLabel);
    gui::DropQueuedInput();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    // Values that the fixed form would cut.
    AA0 = 0.123456789012345;
    UserPaintHue = 1.0 / 3.0;
    const gui::Snapshot before = Pane();
    SaveThroughMenu("a.stng");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    std::ifstream in(dir_ / "a.stng", std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    const std::vector<std::string> lines = SplitLines(file.str());
    ASSERT_EQ(lines.size(), s.lines);
    EXPECT_EQ(lines[0], "Settings File");
    EXPECT_EQ(lines[1], "23");
    EXPECT_EQ(lines[2], std::to_string(s.category));
    EXPECT_EQ(lines[63], std::to_string(s.object));
    const std::size_t shift = s.lines - 490;
    EXPECT_EQ(lines[76 + shift], "32");
    EXPECT_EQ(lines[21 + 0], SettingsFixedText(AA1));
    EXPECT_EQ(lines[12], "0.1234567890");
    EXPECT_EQ(lines[262 + shift], SettingsExpText(1.0 / 3.0));
    const std::vector<std::string> block20(lines.begin() + 472 + shift, lines.begin() + 481 + shift);
    EXPECT_EQ(block20, (std::vector<std::string>{"FALSE", "FALSE", "FALSE", "0", "0", "0", "3", "0", "0"}));
    EXPECT_EQ(lines[466 + shift], "Begin Welling Data");
    EXPECT_EQ(lines[467 + shift], "0");
    EXPECT_EQ(lines[468 + shift], "End Welling Data");

    // Another object in another category, then the file again.
    Choose(kCmdCategorySpaceCurves, "Space Curves");
    AA0 = 0;
    UserPaintHue = 0;
    if (runsUntilStopped) gui::QueueEscape();
    OpenThroughMenu("a.stng");
    gui::DropQueuedInput();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TheCategory, s.category);
    EXPECT_EQ(UserPaintHue, 1.0 / 3.0);  // exp line: every bit
    EXPECT_NEAR(AA0, 0.1234567890, 1e-12);
    const std::vector<std::string> again = SplitLines(WrittenSettings());
    ASSERT_EQ(again.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(again[i], lines[i]) << "line " << i + 1;
    gui::PumpEvents();
    EXPECT_EQ(DifferingPixels(before, Pane()), 0);
  }
}

// Side-by-side stereo of a surface, two tubes, a Weierstrass surface, a
// voxel cloud and a ray-traced implicit surface turned in the pair, saved and
// opened again: the window takes the pane size the file holds, the one the
// mode gave it, and shows the pair as before the save, pixel for pixel, also
// when drawn again after saving it again (the same file); Monocular Vision
// gives one picture back. Opened in place, the standard defaults leave the mode first and give
// the window its monocular size; opened in the program as start-up leaves
// it, the window has the start-up's size. A small pane,
// and Delete held through the Weierstrass surface's line-by-line drawing,
// keep the drawings quick; each object is chosen once, and its second mode
// is switched on in the picture the first file opened to.
void ChooseHoldingDelete(std::int32_t id, const std::string& label);

TEST_F(SettingsFiles, SideBySideStereoOpensToThePairItWasSavedWith) {
  struct Object {
    const char* name;
    void (*choose)();
    // Run in each mode before its pair is seen and saved (nullptr: none).
    void (*turn)() = nullptr;
    // The pane's size.
    int width = 400, height = 300;
  } const objects[] = {
      {"torus",
       [] {
         MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
         MenuChoiceTestAccess::Choose(1514, "Torus");
       }},
      {"trefoil tube",
       [] {
         MenuChoiceTestAccess::Choose(kCmdCategorySpaceCurves, "Space Curves");
         MenuChoiceTestAccess::Choose(TrefoilKnot, "Trefoil Knot");
         MenuChoiceTestAccess::Choose(kCmdActionShowAsTube, "Show As Tube");
       }},
      {"helix, a tube from its menu item",
       [] {
         MenuChoiceTestAccess::Choose(kCmdCategorySpaceCurves, "Space Curves");
         MenuChoiceTestAccess::Choose(Helix, "Helix");
       }},
      {"Weierstrass surface 910",
       [] {
         MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
         ChooseHoldingDelete(Enneper_Weier, "ff-Wavy k-fold Enneper");
       }},
      {"voxel cloud",
       [] {
         MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
         MenuChoiceTestAccess::Choose(Hydrogen210, "Hydrogen n = 2, l = 1, m = 0");
         // A smaller cloud, built at the next drawing; the file holds both
         // counts.
         GG = 6000;
         HH = 8000;
         VoxelPointCloudIsCreated = false;
       }},
      // Ray traced, and turned by a plain drag in the pair: the drag ends in
      // the ray trace of the view it reached, grid lines and all. Each ray
      // trace costs by the pixel, and the case takes fifteen: a smaller
      // pane, which the drag's path still lies in.
      {"ray-traced implicit torus, turned by a drag",
       [] {
         MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
         MenuChoiceTestAccess::Choose(Torus_Implicit, "Torus");
         MenuChoiceTestAccess::Choose(kCmdActionUseRaytraceRendering, "Use Raytrace Rendering");
       },
       [] {
         ASSERT_TRUE(gui::PointerInputAvailable()) << "the X server has no XTEST extension";
         ASSERT_TRUE(gui::DragInGraphicsPane({}, {{150, 120}, {170, 125}, {190, 130}, {210, 135}}))
             << "the press started no drag";
       },
       320, 240},
  };
  struct Mode {
    int32_t id;
    const char* label;
    const char* file;
  } const modes[] = {{kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision", "cross.stng"},
                     {kCmdViewParallelViewStereoVision, "Parallel View Stereo Vision", "parallel.stng"}};
  // The window's content (pane and toolbar) and the pane's pixels.
  struct Seen {
    int contentWidth = 0, contentHeight = 0;
    gui::Snapshot pane;
  };
  auto seen = [] {
    gui::PumpEvents();
    Seen s;
    gui::DrawableSize(gui::GraphicsWindowDrawable(), s.contentWidth, s.contentHeight);
    s.pane = WindowPane();
    return s;
  };
  auto open = [this](const char* file) {
    gChosenPath = (dir_ / file).string();
    ChooseHoldingDelete(kCmdFileOpenSettings, "Open Settings...");
  };
  auto fileText = [this](const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  auto expectSame = [](const Seen& before, const Seen& after) {
    EXPECT_EQ(after.contentWidth, before.contentWidth);
    EXPECT_EQ(after.contentHeight, before.contentHeight);
    EXPECT_EQ(DifferingPixels(before.pane, after.pane), 0)
        << "pane " << after.pane.Width() << " x " << after.pane.Height() << ", before " << before.pane.Width()
        << " x " << before.pane.Height();
  };
  for (const Object& o : objects) {
    XGraphicsWindow->SetWindowSize(static_cast<std::int16_t>(o.width), static_cast<std::int16_t>(o.height + 20));
    gui::PumpEvents();
    ASSERT_EQ(ScreenWidth, o.width);
    ASSERT_EQ(ScreenHeight, o.height);
    o.choose();
    Seen pairs[2];
    for (int k = 0; k < 2; ++k) {
      const Mode& m = modes[k];
      SCOPED_TRACE(std::string(o.name) + ", " + m.label + ", opened in place");
      Choose(m.id, m.label);
      ASSERT_TRUE(k == 0 ? WantsCrossEyedStereo : WantsParallelViewStereo);
      if (o.turn != nullptr) o.turn();
      pairs[k] = seen();
      // A picture in each half of the pane.
      const gui::Colour back = CornerColour(pairs[k].pane);
      ASSERT_GT(pairs[k].pane.CountDifferent(back, {0, 0, ScreenWidth / 2, ScreenHeight}), 500);
      ASSERT_GT(pairs[k].pane.CountDifferent(back, {ScreenWidth / 2, 0, ScreenWidth, ScreenHeight}), 500);
      SaveThroughMenu(m.file);
      open(m.file);
      expectSame(pairs[k], seen());
      Choose(kCmdViewMonocularVision, "Monocular Vision");
      // One picture again, standing out from its background.
      const gui::Snapshot single = WindowPane();
      EXPECT_GT(single.CountDifferent(CornerColour(single), {0, 0, ScreenWidth, ScreenHeight}), 500)
          << "monocular";
    }
    for (int k = 0; k < 2; ++k) {
      const Mode& m = modes[k];
      SCOPED_TRACE(std::string(o.name) + ", " + m.label + ", opened after start-up");
      gui::ResetInputAndSeams();
      SetFileChooserProc(FakeChooser);
      open(m.file);
      expectSame(pairs[k], seen());
      // Saved again, the same file; the save changes nothing the next
      // redraw shows.
      SaveThroughMenu("again.stng");
      EXPECT_EQ(DifferingLines(fileText(m.file), fileText("again.stng")), std::vector<std::string>{});
      Choose(kCmdViewPerspectiveProjection, "Perspective Projection");
      expectSame(pairs[k], seen());
      Choose(kCmdViewMonocularVision, "Monocular Vision");
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
  }
}

// The complex parameters can hold a Nan the program makes itself (the
// triply periodic surfaces compute the complex aa as a quotient whose
// divisor vanishes at aa = 0): such a state saves and opens as itself. The real parameters'
// lines, which no state fills with a Nan, refuse one (the damaged files
// below).
TEST_F(SettingsFiles, ANanParameterStaysNan) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  AAA.Re = std::nan("");
  SaveThroughMenu("g.stng");
  AAA.Re = 1;
  OpenThroughMenu("g.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(std::isnan(AAA.Re));
  EXPECT_EQ(TheSurface, 1514);
}

// The camera's lines take an infinity and a Nan, which the program makes
// itself: the viewpoint dialog takes coordinates up to 1e200, and from so
// far the distance to the image plane overflows, so that the focal length,
// the eye separation and the clip distance are infinities. Such a view
// saves, and the file opens, after another view, to the state saved.
TEST_F(SettingsFiles, AViewpointAsFarAsTheDialogTakesSavesAndOpensAsItself) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  Choose(kCmdSettingsSetViewpointAndUpDirection, "Set Viewpoint & Up Direction...");
  ASSERT_NE(XView, nullptr);
  for (myRealInput* field : {XView, YView, ZView}) gui::Type(field, "1e200");
  gui::Click(TheViewpointOKButton);
  ASSERT_TRUE(std::isinf(FocalLength)) << FocalLength;
  SaveThroughMenu("far.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  std::stringstream saved;
  saved << std::ifstream(dir_ / "far.stng", std::ios::binary).rdbuf();
  Choose(1514, "Torus");
  ASSERT_TRUE(std::isfinite(FocalLength));
  OpenThroughMenu("far.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(DifferingLines(saved.str(), WrittenSettings()), std::vector<std::string>{});
}

// The file holds a lattice's aa .. ii to 10 decimals and their texts whole.
// The open takes gg as it was drawn: the text typed into Set Parameters where
// it gives the line, else the sine-Gordon preset's pi (whose text stays "0")
// where that gives the line; a typed value the line holds exactly is not
// taken for the preset's pi.
TEST_F(SettingsFiles, ALatticesGgOpensAsTypedOrAsItsPresetsPi) {
  struct Row {
    const char* gg;  // typed (nullptr: the preset's)
    double opened;
  };
  const Row rows[] = {{nullptr, kLatticePresetPi}, {"pi", RealValueOf("pi")}, {"3.1415926536", 3.1415926536}};
  ASSERT_NE(RealValueOf("pi"), kLatticePresetPi);
  for (const Row& r : rows) {
    Choose(kCmdODELatticeModels, "Lattice Models");
    // Option held: the chain is not run.
    SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
    Choose(kCmdLatticeModelsDiscreteSine_Gordon, "Discrete Sine-Gordon");
    SetModifierSourceForTesting(nullptr);
    if (r.gg != nullptr) {
      Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
      ASSERT_NE(GGX_Str, nullptr);
      gui::Type(GGX_Str, r.gg);
      gui::Click(TheSetParametersOKButton);
    }
    SaveThroughMenu("l.stng");
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
    gui::QueueEscape();
    OpenThroughMenu("l.stng");
    gui::DropQueuedInput();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(TheLatticeType, DiscreteSineGordonType);
    EXPECT_EQ(GG, r.opened) << std::setprecision(17) << "gg typed " << (r.gg != nullptr ? r.gg : "(none)")
                            << " opened as " << GG << ", not " << r.opened;
  }
}

// The Hilbert cube fill opened with Escape pressed as the open starts: the
// Escape ends the pauses between its stages, and the open still draws the
// stage its file holds, as the other refined curves reach their length.
TEST_F(SettingsFiles, TheCubeFillOpenedWithEscapeQueuedShowsItsStage) {
  gui::VirtualTime clock(1000);
  Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
  Choose(kCmdFractalsHilbertCubeFillCurve, "Hilbert CubeFillCurve");
  const gui::Snapshot drawn = Pane();
  const std::int32_t length = TResolution;
  long lit = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) lit += drawn.At(x, y) != drawn.At(2, 2);
  ASSERT_GT(lit, 2000) << "the cube fill is drawn";
  SaveThroughMenu("c.stng");
  gui::QueueEscape();
  OpenThroughMenu("c.stng");
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TResolution, length);
  EXPECT_EQ(DifferingPixels(Pane(), drawn), 0) << "the stage the file holds, drawn again";
}

// m of z --> sn(z,m), set as the parameter dialog sets it (its text and the
// complex value): the open draws the map with that m, and so with the ranges
// its periods give.
TEST_F(SettingsFiles, TheModulusOfTheSnMapOpensAsSaved) {
  Choose(kCmdCategoryConformalMaps, "Conformal Maps");
  Choose(JacobiSnMap, "z --> sn(z,m)");
  MM_String = "0.5";
  MMM = complex{0.5, 0.0};
  DrawSelectedObject();
  const double vMax = VMax;
  SaveThroughMenu("m.stng");
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  OpenThroughMenu("m.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(MMM.Re, 0.5);
  EXPECT_EQ(MM_String.ToStdString(), "0.5");
  EXPECT_EQ(VMax, vMax);
}

// The sn map's m (line 159) has its periods, and the map its ranges, only
// between 0 and 1: a file with another m is refused at its line and changes
// nothing, and a state with one (or with an m the line's ten decimals make 0)
// is not saved. A file before version 15 held no m of the map: it opens
// with m = 0.1 whatever its line holds.
TEST_F(SettingsFiles, TheSnMapsModulusOutside0And1IsRefusedAtItsLine) {
  Choose(kCmdCategoryConformalMaps, "Conformal Maps");
  Choose(JacobiSnMap, "z --> sn(z,m)");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const std::string state = WrittenSettings();
  std::vector<std::string> lines = SplitLines(state);
  ASSERT_EQ(lines[63], std::to_string(JacobiSnMap));
  for (const char* m : {"0.0000000000", "-0.5000000000", "1.0000000000", "1.5000000000", "Nan"}) {
    SCOPED_TRACE(m);
    lines[158] = m;
    WriteFile("sn.stng", JoinLines(lines, lines.size()));
    Messages().clear();
    OpenThroughMenu("sn.stng");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Settings file unreadable at line 159.",
                                                    "Problem opening Settings file."}));
    EXPECT_EQ(DifferingLines(state, WrittenSettings()), std::vector<std::string>{}) << "nothing changed";
  }
  // Version 14: m = 0.1.
  lines[1] = "14";
  lines[158] = "0.0000000000";
  WriteFile("sn14.stng", JoinLines(lines, lines.size()));
  Messages().clear();
  gui::QueueEscape();
  OpenThroughMenu("sn14.stng");
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(MMM.Re, 0.1);
  EXPECT_TRUE(std::isfinite(UMax) && std::isfinite(VMax) && UMax > 0 && VMax > 0) << UMax << " " << VMax;
  // An m the file cannot hold is not saved.
  for (const double m : {1e-11, 1.5, -0.25}) {
    SCOPED_TRACE(m);
    MMM = complex{m, 0.0};
    Messages().clear();
    std::ostringstream out;
    EXPECT_FALSE(SaveSettingsToDisk(out));
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"The setting on line 159 is out of range."});
  }
  MMM = complex{0.1, 0.0};
}

// A user iteration's x' and y' (lines 31 and 32) are taken by its dialog
// only when they give a number where the map starts: a file holding one
// that gives none, or that does not compile, is refused at its line and
// changes nothing; one that gives a number somewhere opens with it. A state
// holding one is not saved.
TEST_F(SettingsFiles, AUserIterationsFormulaWithoutANumberIsRefusedAtItsLine) {
  struct Case {
    std::int32_t fractal;
    std::size_t line;  // 1-based
    const char* text;
    bool opens;
  } cases[] = {
      {kCmdFractalsUserDefinedXYIteration, 31, "aa/(aa-aa)", false},
      {kCmdFractalsUserDefinedXYIteration, 32, "sqrt(-1-x^2-y^2)", false},
      {kCmdFractalsUserDefinedXYIteration, 31, ")x*/", false},
      // The map starts on the segment (0, 0) .. (0, 1): 1/y has a number
      // there, 1/x none.
      {kCmdFractalsUserDefinedXYIteration, 31, "1/x", false},
      {kCmdFractalsUserDefinedXYIteration, 31, "1/y", true},
      // x and aa are both mu.
      {kCmdFractalsUserDefinedFeigenbaumIteration, 31, "1/(aa-x)", false},
      {kCmdFractalsUserDefinedFeigenbaumIteration, 32, "aa/(aa-aa)", false},
      // The cloud starts at heights 0.96875 .. 1.4375.
      {kCmdFractalsUserDefinedFeigenbaumIteration, 32, "sqrt(1-y)", true},
      {kCmdFractalsUserDefinedFeigenbaumIteration, 32, "sqrt(y-1.5)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fractal) + ": line " + std::to_string(c.line) + " = " + c.text);
    Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
    Choose(c.fractal, c.fractal == kCmdFractalsUserDefinedXYIteration ? "User Defined x y Iteration"
                                                                      : "User Defined Feigenbaum Iteration");
    // The map's example, whatever an earlier case left.
    ASSERT_NE(TheUserIterationMapDefaultButton, nullptr) << "the dialog shows";
    gui::Click(TheUserIterationMapDefaultButton);
    Messages().clear();
    gui::Click(TheUserIterationMapOKButton);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const std::string state = WrittenSettings();
    std::vector<std::string> lines = SplitLines(state);
    ASSERT_EQ(lines[63], std::to_string(c.fractal));
    ASSERT_EQ(lines[30], UserXString.ToStdString()) << "the x formula's line";
    ASSERT_EQ(lines[31], UserYString.ToStdString()) << "the y formula's line";
    lines[c.line - 1] = c.text;
    WriteFile("u.stng", JoinLines(lines, lines.size()));
    Messages().clear();
    // The Feigenbaum tree grows until stopped.
    gui::QueueEscape();
    OpenThroughMenu("u.stng");
    gui::DropQueuedInput();
    if (c.opens) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ((c.line == 31 ? UserXString : UserYString).ToStdString(), c.text);
      EXPECT_TRUE(AnObjectExists);
      continue;
    }
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Settings file unreadable at line " + std::to_string(c.line) + ".",
                                                    "Problem opening Settings file."}));
    EXPECT_EQ(DifferingLines(state, WrittenSettings()), std::vector<std::string>{}) << "nothing changed";
    // The same formula in the program's state is not saved.
    (c.line == 31 ? UserXString : UserYString) = Str255CutAt255(c.text);
    Messages().clear();
    std::ostringstream out;
    EXPECT_FALSE(SaveSettingsToDisk(out));
    EXPECT_TRUE(out.str().empty()) << "a file was written";
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"The setting on line " + std::to_string(c.line) + " is out of range."});
  }
  // A name the map sets not (t here) counts as 0, whatever an earlier
  // object left in it: the file's check and its read judge alike.
  Choose(kCmdFractalsUserDefinedXYIteration, "User Defined x y Iteration");
  gui::Click(TheUserIterationMapDefaultButton);
  gui::Click(TheUserIterationMapOKButton);
  const std::string state = WrittenSettings();
  std::vector<std::string> lines = SplitLines(state);
  lines[30] = "x/t";
  WriteFile("t.stng", JoinLines(lines, lines.size()));
  EXPR_T = 0.5;
  Messages().clear();
  OpenThroughMenu("t.stng");
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"Settings file unreadable at line 31.", "Problem opening Settings file."}));
  EXPECT_EQ(EXPR_T, 0.5);
}

// A file saved with the largest pane of a larger screen (2560 x 1440) opens
// on the test's 1920 x 1080 screen with the pane capped at the screen less
// 40 each way, as every resized window is: the whole window shows.
TEST_F(SettingsFiles, ALargerScreensPaneOpensCappedToThisScreen) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  std::vector<std::string> lines = SplitLines(WrittenSettings());
  lines[350] = "1380";
  lines[351] = "2500";
  WriteFile("large.stng", JoinLines(lines, lines.size()));
  Messages().clear();
  OpenThroughMenu("large.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(ScreenWidth, Max_ScreenWidth - 40);
  EXPECT_EQ(ScreenHeight, Max_ScreenHeight - 40);
  gui::PumpEvents();
  GdkScreen* screen = gdk_screen_get_default();
  ASSERT_EQ(gdk_screen_get_height(screen), 1080);
  GdkRectangle frame;
  gdk_window_get_frame_extents(XGraphicsWindow->fxWindowRef->window, &frame);
  EXPECT_LE(frame.width, gdk_screen_get_width(screen));
  EXPECT_LE(frame.height, gdk_screen_get_height(screen) - 24) << "no room for a title bar";
  // And the window stands where it shows whole, below a title bar's room.
  EXPECT_GE(frame.x, 0);
  EXPECT_LE(frame.x + frame.width, gdk_screen_get_width(screen));
  EXPECT_GE(frame.y, 24) << "no room for a title bar above the window";
  EXPECT_LE(frame.y + frame.height, gdk_screen_get_height(screen)) << "the window's bottom is below the screen";
  EXPECT_EQ(SplitLines(WrittenSettings())[350], std::to_string(Max_ScreenHeight - 40));
}

// The user coloration's hue, saturation and brightness (lines 432 to 434)
// paint a surface when the coloration option (line 207) is the user
// coloration (9) or its two-sided form (14): each is taken, as the
// coloration dialog takes its field, when it compiles and gives a number at
// one point at least of the u, v ranges the file holds (lines 268 to 271,
// the last to set them) with the file's aa .. ii. A file holding one that
// gives none is refused at its line and changes nothing; under another
// option, or on a polyhedron (whose faces take texts of their own), the
// lines are kept as they are. A state holding one is not saved. The torus's
// u and v run over [0, 2 pi].
TEST_F(SettingsFiles, AUserColorationsFormulaWithoutAValueIsRefusedAtItsLine) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Torus, "Torus");
  Choose(kCmdSurfaceColorationUserColoration, "User Coloration...");
  gui::Type(UserColorationHueField(), "u/7");
  gui::Type(UserColorationSaturationField(), "1");
  gui::Type(UserColorationBrightnessField(), "0.5");
  Messages().clear();
  PressUserColorationOK();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(SurfaceColorationOption, 9);
  const std::vector<std::string> torus = SplitLines(WrittenSettings());
  ASSERT_EQ(torus[206], "9") << "the coloration option's line";
  ASSERT_EQ(std::vector<std::string>(torus.begin() + 431, torus.begin() + 434),
            (std::vector<std::string>{"u/7", "1", "0.5"}))
      << "the coloration's lines";
  ASSERT_EQ(torus[268], SettingsExpText(UMax)) << "the last u range line";
  ASSERT_TRUE(UMax > 6 && UMax < 7 && AA < 100) << UMax << " " << AA;
  const std::vector<EditedLines> cases = {
      {{{432, "aa/(aa-aa)"}}, 432},
      {{{433, "sqrt(-1)"}}, 433},
      {{{434, "1/(u-u)"}}, 434},
      {{{432, ")u*/"}}, 432},
      {{{207, "14"}, {433, "sqrt(-1)"}}, 433},
      // The first refused of the three is told.
      {{{433, "sqrt(-1)"}, {434, "1/(v-v)"}}, 433},
      // A number somewhere on the grid is enough; the grid is the ranges'
      // the file holds last, with the file's aa.
      {{{432, "sqrt(u-6)"}}, 0},
      {{{432, "sqrt(u-7)"}}, 432},
      {{{44, "8.0000000000"}, {269, " 8.0000000000000000E+000"}, {432, "sqrt(u-7)"}}, 0},
      {{{44, "8.0000000000"}, {432, "sqrt(u-7)"}}, 432},
      {{{433, "sqrt(aa-100)"}}, 433},
      {{{4, "200.0000000000"}, {433, "sqrt(aa-100)"}}, 0},
      // Under another coloration the texts paint nothing and are kept.
      {{{207, "4"}, {432, "aa/(aa-aa)"}, {434, ")u*/"}}, 0},
  };
  OpenEditedFiles(torus, cases, [](const std::vector<std::string>& lines) {
    EXPECT_EQ(HueString.ToStdString(), lines[431]);
    EXPECT_EQ(SaturationString.ToStdString(), lines[432]);
    EXPECT_EQ(BrightnessString.ToStdString(), lines[433]);
  });
  // The torus saved with a formula that gives no value is not saved; under
  // another coloration it is.
  ASSERT_TRUE(ReadSettingsText(JoinLines(torus, torus.size())));
  HueString = "aa/(aa-aa)";
  Messages().clear();
  std::ostringstream out;
  EXPECT_FALSE(SaveSettingsToDisk(out));
  EXPECT_TRUE(out.str().empty()) << "a file was written";
  EXPECT_EQ(Messages(), std::vector<std::string>{"The setting on line 432 is out of range."});
  SurfaceColorationOption = 4;
  EXPECT_EQ(SplitLines(WrittenSettings())[431], "aa/(aa-aa)");
  // A polyhedron under the user coloration paints its faces with its own
  // texts: the surfaces' lines are kept as they are.
  Choose(kCmdCategoryPolyhedra, "Polyhedra");
  Choose(AHexahedron, gui::MenuItemLabel(gui::MenuItemWidget(AHexahedron)));
  std::vector<std::string> cube = SplitLines(WrittenSettings());
  ASSERT_EQ(cube[63], std::to_string(AHexahedron));
  ASSERT_EQ(cube[207], std::to_string(SurfaceColorationOption)) << "the coloration option's line";
  ASSERT_EQ(cube[432], HueString.ToStdString()) << "the hue's line, one below the torus's";
  cube[207] = "9";
  cube[432] = "aa/(aa-aa)";
  Messages().clear();
  ASSERT_TRUE(ReadSettingsText(JoinLines(cube, cube.size()))) << (Messages().empty() ? "" : Messages().front());
  EXPECT_EQ(HueString, Str255("aa/(aa-aa)"));
  EXPECT_EQ(DifferingLines(JoinLines(cube, cube.size()), WrittenSettings()), std::vector<std::string>{});
}

// A user surface of the Cartesian to the column forms: its x, y and z
// (lines 31 to 33) are taken, as its dialog takes them, when each gives a
// number at one point at least of the u, v ranges the file holds last
// (lines 268 to 271), with the file's aa .. ii; a file holding one that
// gives none is refused at its line and changes nothing, a state holding one
// is not saved.
TEST_F(SettingsFiles, AUserSurfacesFormulaWithoutAValueIsRefusedAtItsLine) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(CartesianUserSurfaceType, "User Defined (Cartesian)...");
  ASSERT_NE(TheUserSurfaceOKButton, nullptr) << "the dialog shows";
  gui::Type(XUser, "u");
  gui::Type(YUser, "v");
  gui::Type(ZUser, "u*v");
  Messages().clear();
  gui::Click(TheUserSurfaceOKButton);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const std::vector<std::string> surface = SplitLines(WrittenSettings());
  ASSERT_EQ(surface[63], std::to_string(UserSurface));
  ASSERT_EQ(surface[254], std::to_string(CartesianUserSurfaceType)) << "the form's line";
  ASSERT_EQ(std::vector<std::string>(surface.begin() + 30, surface.begin() + 33),
            (std::vector<std::string>{"u", "v", "u*v"}));
  ASSERT_EQ(surface[268], SettingsExpText(UMax)) << "the last u range line";
  ASSERT_TRUE(UMax < 100 && AA < 100) << UMax << " " << AA;
  const std::vector<EditedLines> cases = {
      {{{31, "aa/(aa-aa)"}}, 31},
      {{{32, "sqrt(-1)"}}, 32},
      {{{33, "1/(u-u)"}}, 33},
      {{{32, "sqrt(u-100)"}}, 32},
      {{{31, "sqrt(-1)"}, {33, "1/(v-v)"}}, 31},
      {{{33, "sqrt(aa-100)"}}, 33},
      {{{4, "200.0000000000"}, {33, "sqrt(aa-100)"}}, 0},
      {{{44, "200.0000000000"}, {269, " 2.0000000000000000E+002"}, {32, "sqrt(u-100)"}}, 0},
  };
  OpenEditedFiles(surface, cases,
                  [](const std::vector<std::string>& lines) { EXPECT_EQ(UserZString.ToStdString(), lines[32]); });
  ASSERT_TRUE(ReadSettingsText(JoinLines(surface, surface.size())));
  // A state no door makes, put in by hand: put back afterwards, so that the
  // tests after this one save what the program's own doors leave.
  const Str255 y = UserYString;
  UserYString = "aa/(aa-aa)";
  Messages().clear();
  std::ostringstream out;
  EXPECT_FALSE(SaveSettingsToDisk(out));
  EXPECT_EQ(Messages(), std::vector<std::string>{"The setting on line 32 is out of range."});
  UserYString = y;
}

// The Julia set's scale typed into Settings > "Set Resolution & Scale...":
// the Julia view keeps it whole for the way back from the Mandelbrot view,
// and its file holds it so (line 400 beside the scale's line 63), beyond
// 16 bits up to the largest the field takes.
TEST_F(SettingsFiles, TheJuliaViewKeepsItsScaleWholeAsTyped) {
  Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
  gui::QueueEscape();
  Choose(kCmdFractalsJuliaSetOfZ2_C, gui::MenuItemLabel(gui::MenuItemWidget(kCmdFractalsJuliaSetOfZ2_C)));
  gui::DropQueuedInput();
  for (const char* typed : {"40000", "512000"}) {
    SCOPED_TRACE(typed);
    Choose(kCmdSettingsSetResolutionAndScale, "Set Resolution & Scale...");
    ASSERT_NE(SetScale, nullptr);
    gui::Type(SetScale, typed);
    Messages().clear();
    gui::QueueEscape();
    gui::Click(TheResOKButton);
    gui::DropQueuedInput();
    ASSERT_EQ(TheResOKButton, nullptr) << "the dialog stayed";
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const std::vector<std::string> lines = SplitLines(WrittenSettings());
    ASSERT_GT(std::stol(lines[62]), 32767) << "the scale";
    EXPECT_EQ(lines[399], lines[62]) << "the Julia view's kept scale";
  }
}

// Older versions: the file written now, cut after the blocks of the version.
TEST_F(SettingsFiles, OlderVersionsReadTheirBlocksAndFillTheRest) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  TheSurfaceType = TheOriginalSurfaceType = GraphType;
  ThePlaneCurveType = ImplicitPlaneCurveType;
  UserSurfaceType = 1540;
  ViewPoint = vector{0.0, 0.0, 9.0};
  std::vector<std::string> lines = SplitLines(WrittenSettings());
  TheSurfaceType = TheOriginalSurfaceType = ParametricType;
  struct Case {
    int version;
    std::size_t lastLine;
    SurfaceType surfaceType;
    PlaneCurveType planeCurveType;
  } cases[] = {
      {1, 77, ParametricType, ParametricPlaneCurveType},
      {6, 235, ParametricType, ParametricPlaneCurveType},
      {7, 247, GraphType, ParametricPlaneCurveType},
      {8, 253, GraphType, ImplicitPlaneCurveType},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    lines[1] = std::to_string(c.version);
    ThePlaneCurveType = ByCurvaturePlaneCurveType;
    ASSERT_TRUE(ReadSettingsText(JoinLines(lines, c.lastLine)));
    EXPECT_EQ(FileVersion, c.version);
    EXPECT_EQ(TheSurface, 1514);
    EXPECT_EQ(TheOriginalSurfaceType, c.surfaceType);
    EXPECT_EQ(ThePlaneCurveType, c.planeCurveType);
    EXPECT_EQ(UserSurfaceType, 1538);  // block 9 missing: the Cartesian user surface
    EXPECT_EQ(UserPlaneCurveType, 2544);
    EXPECT_EQ(UserSpaceCurveType, 2626);
    if (c.version == 1) {
      // The camera looks at the origin from the view point read.
      EXPECT_EQ(ViewPoint, (vector{0.0, 0.0, 9.0}));
      EXPECT_NEAR(ViewDirection.Z, -1.0, 1e-12);
    }
  }
  // A version above 23 is read as 23; what follows block 23 is ignored.
  lines[1] = "24";
  ASSERT_TRUE(ReadSettingsText(JoinLines(lines, lines.size()) + "garbage\n"));
  EXPECT_EQ(FileVersion, 24);
  EXPECT_EQ(UserSurfaceType, 1540);
}

// The highlight of an implicit surface is the one its lines hold (a
// Specularity item chosen before the save, or a ratio typed into the light
// sources' dialog): Set Light Sources checks the item of its ratio, as the
// dialog does, and for the surface's own highlight (0.85, 150) the one the
// surface's item checks, Medium Specularity (High for the Clebsch cubic).
TEST_F(SettingsFiles, ImplicitSurfacesOfVersion13KeepTheHighlightOfTheirLines) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  std::vector<std::string> lines = SplitLines(WrittenSettings());
  lines[1] = "13";
  lines[353] = "3";  // TheSurfaceKind
  lines[217] = "0.2000000000";
  ASSERT_TRUE(ReadSettingsText(JoinLines(lines, 378)));
  EXPECT_EQ(SpecularRatio, 0.2);
  EXPECT_EQ(SpecularExponent, 25.0);
  EXPECT_EQ(TheSpecularityOption, 2);
  EXPECT_EQ(TheSurfaceType, ImplicitType);
  lines[63] = std::to_string(ClebschCubic_Implicit);  // TheSurface
  ASSERT_TRUE(ReadSettingsText(JoinLines(lines, 378)));
  EXPECT_EQ(TheSpecularityOption, 2) << "the item of the ratio 0.2";
  // The surface's own highlight: the item its menu item checks.
  lines[217] = "0.8500000000";
  lines[218] = " 1.5000000000000000E+002";
  ASSERT_TRUE(ReadSettingsText(JoinLines(lines, 378)));
  EXPECT_EQ(SpecularRatio, 0.85);
  EXPECT_EQ(SpecularExponent, 150.0);
  EXPECT_EQ(TheSpecularityOption, 3);
  lines[63] = std::to_string(Paraboloid_Implicit);
  ASSERT_TRUE(ReadSettingsText(JoinLines(lines, 378)));
  EXPECT_EQ(TheSpecularityOption, 2);
  // Low Specularity's highlight: that item is checked.
  lines[217] = "0.1000000000";
  lines[218] = " 1.0000000000000000E+001";
  ASSERT_TRUE(ReadSettingsText(JoinLines(lines, 378)));
  EXPECT_EQ(SpecularRatio, 0.1);
  EXPECT_EQ(SpecularExponent, 10.0);
  EXPECT_EQ(TheSpecularityOption, 1);
}

TEST_F(SettingsFiles, DamagedFilesAreRefusedWithTheirLine) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  gui::QueueEscape();  // the reflecting rays run until stopped
  Choose(2502, "Ellipse");
  gui::DropQueuedInput();
  const std::string state = WrittenSettings();
  const std::vector<std::string> good = SplitLines(state);
  struct Case {
    std::size_t line;  // 1-based
    std::string text;
  } cases[] = {
      {57, "1"},     {57, "3073"},  {222, "0"},     {223, "512"}, {258, "1025"}, {258, "1"}, {43, "-Inf"},
      {63, "0"},     {58, "242"},   {261, "65"},    {35, "201"},  {44, "junk"},  {53, "40000"},
      {268, "Nan"},  {388, "+Inf"}, {468, "21"},   {363, "0"},   {363, "-220"}, {340, "+Inf"}, {340, "Nan"},
      // A number line is the number alone: nothing is read from its front.
      {57, "12abc"}, {57, "1e308"}, {57, "500 1"}, {2, "23x"},   {64, "2502.0"}, {3, "2401 2"}, {336, "5000us"},
      {4, "2.5 junk"}, {43, "1.0x"}, {222, "40 40"}, {279, " 1.0000000000000000E+000 1"}, {44, "Infinity"},
      // An emptied number line is refused there, not where the values after
      // it have shifted to.
      {2, ""}, {3, ""}, {57, ""}, {64, ""}, {222, ""}, {223, "  "}, {258, ""}, {43, ""}, {268, "\t"}, {303, ""},
      {490, ""},
      // Beyond the doubles on a line that holds a finite value, written with
      // an exponent or without.
      {268, "1e400"}, {268, std::string(400, '1')}, {269, "-" + std::string(400, '1') + ".0"},
      // A parameter or a morph end that is no number: its text gives a
      // number or is refused where it is typed.
      {4, "nan"}, {12, "Nan"}, {22, "NaN"},
      // Nor an infinity, written as such or beyond the doubles.
      {4, "inf"}, {4, "1e999"}, {4, "-inf"}, {13, "+Inf"}, {23, "-Inf"}, {30, std::string(400, '9')},
      // Nor on the other lines that only the program's tables, its dialogs'
      // ranges or copies of finite lines fill: the mass, the light
      // colours, the highlight, the lattice's pulse width, density and
      // vertical scale, the associate family's angle, the paint and surface
      // colours, the Mandelbrot and ray-traced views' centres, the saved ee
      // and the raytrace resolution.
      {75, "inf"}, {190, "1e999"}, {204, "-inf"}, {218, "+Inf"}, {219, "Nan"}, {225, "inf"}, {227, "-1e999"},
      {229, "nan"}, {244, "-Inf"}, {263, "1e999"}, {297, "inf"}, {298, "+Inf"}, {299, "-inf"}, {310, "Nan"},
      {321, "1e999"}, {335, "-Inf"}, {359, "inf"}, {360, "-1e999"}, {364, "+Inf"}, {365, "nan"}, {405, "1e999"},
      {406, "-inf"}, {407, "Inf"}, {448, "inf"},
      // Nor a highlight the light sources dialog never keeps: a ratio
      // outside 0 to 1, an exponent below 10 or beyond its rounding.
      {218, "-0.5"}, {218, "2"}, {219, "0"}, {219, "-25"}, {219, "1e300"}, {297, "-1e-300"}, {297, "1.5"},
      {298, "9"}, {298, "-150"}, {298, "1e12"},
      // The view's directions are unit vectors, or a Nan computed from a
      // degenerate view, never an infinity.
      {78, "inf"}, {80, "-1e999"}, {84, "+Inf"}, {89, "-inf"},
      // So are the lights' directions, in use and the user's.
      {181, "inf"}, {185, "-1e999"}, {189, "+Inf"}, {312, "-inf"}, {316, "1e999"}, {320, "-Inf"},
      // The rotation axis's angles come from its dialog or a spin's axis,
      // a minimal surface's view point is its own: finite.
      {39, "inf"}, {39, "Nan"}, {40, "-1e999"}, {40, "nan"}, {241, "+Inf"}, {242, "NaN"}, {243, "-1e999"},
      // The projection point of the Hopf fibration is (cos, 0, sin, 0).
      {293, "inf"}, {294, "Nan"}, {295, "-1e999"}, {296, "-inf"}, {293, " 1.0000000000000002E+000"},
      {295, "-1.5"}, {296, "1e308"},
      // The object's translation comes from its dialog or the mouse, the
      // minimal surfaces' grid origin is 0: finite.
      {355, "inf"}, {356, "Nan"}, {357, "-1e999"}, {422, "+Inf"}, {425, "nan"}, {427, "-inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + " = \"" + c.text.substr(0, 20) + "\"");
    std::vector<std::string> lines = good;
    lines[c.line - 1] = c.text;
    WriteFile("d.stng", JoinLines(lines, lines.size()));
    Messages().clear();
    // The ellipse's reflecting rays run until stopped: a file wrongly taken
    // ends its drawing at the first frame and fails here, not by a hang.
    gui::QueueEscape();
    OpenThroughMenu("d.stng");
    gui::DropQueuedInput();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Settings file unreadable at line " + std::to_string(c.line) + ".",
                                                    "Problem opening Settings file."}));
    EXPECT_EQ(DifferingLines(state, WrittenSettings()), std::vector<std::string>{}) << "nothing changed";
  }
  // A welling point is a random point of [-2, 2]^2: a number opens, a Nan
  // or an infinity is refused at its line.
  ASSERT_EQ(good[467], "0") << "the count of welling points";
  struct WellingCase {
    const char* x;
    int refusedAt;  // 0: opens
  } welling[] = {{"0.5000000000", 0}, {"inf", 469}, {"-1e999", 469}, {"Nan", 469}};
  for (const WellingCase& c : welling) {
    SCOPED_TRACE(std::string("welling point x = ") + c.x);
    std::vector<std::string> lines = good;
    lines[467] = "1";
    lines.insert(lines.begin() + 468, {c.x, "0.2500000000"});
    WriteFile("w.stng", JoinLines(lines, lines.size()));
    Messages().clear();
    gui::QueueEscape();
    OpenThroughMenu("w.stng");
    gui::DropQueuedInput();
    if (c.refusedAt == 0) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(NumberOfWellingPoints, 1);
    } else {
      EXPECT_EQ(Messages(),
                (std::vector<std::string>{"Settings file unreadable at line " + std::to_string(c.refusedAt) + ".",
                                          "Problem opening Settings file."}));
    }
  }
  // A real line missing at the end of the file.
  Messages().clear();
  WriteFile("short.stng", JoinLines(good, 10));
  OpenThroughMenu("short.stng");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Settings file unreadable at line 11.",
                                                  "Problem opening Settings file."}));
  // UMin above UMax loads: the range dialog stores them as typed.
  std::vector<std::string> swapped = good;
  swapped[42] = "5.0000000000";
  swapped[43] = "-5.0000000000";
  WriteFile("swapped.stng", JoinLines(swapped, swapped.size()));
  Messages().clear();
  gui::QueueEscape();
  OpenThroughMenu("swapped.stng");
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// The ends of the ranges: a value the program's menus, dialogs and keys give
// reads as itself, one past either end is refused at its line.
TEST_F(SettingsFiles, NumberLinesReadUpToTheEndsOfTheirRanges) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  const std::vector<std::string> torus = SplitLines(WrittenSettings());
  struct Case {
    std::vector<std::pair<std::size_t, std::string>> lines;  // 1-based line, text
    int refusedAt;                                           // 0: read
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {{{60, "12"}}, 0, [] { return ResolutionFactor == 12; }},
      {{{60, "240"}}, 0, [] { return ResolutionFactor == 240; }},
      {{{60, "241"}}, 60, nullptr},
      {{{60, "0"}}, 60, nullptr},
      {{{58, "1"}, {59, "241"}}, 0, [] { return UResolution == 1 && VResolution == 241; }},
      {{{58, "0"}}, 58, nullptr},
      {{{59, "242"}}, 59, nullptr},
      {{{61, "-1"}}, 61, nullptr},
      {{{35, "0"}}, 0, [] { return StripLength == 0; }},
      {{{35, "-1"}}, 35, nullptr},
      {{{353, "-1"}}, 353, nullptr},
      {{{358, "0"}}, 358, nullptr},
      {{{408, "-1"}}, 408, nullptr},
      {{{452, "-1"}}, 452, nullptr},
      {{{379, "-1"}}, 379, nullptr},
      {{{261, "0"}}, 261, nullptr},
      {{{262, "-1"}}, 262, nullptr},
      {{{258, "-1"}}, 258, nullptr},
      {{{222, "0"}}, 222, nullptr},
      {{{53, "-2"}}, 53, nullptr},
      {{{54, "-1"}}, 54, nullptr},
      {{{55, "-1"}}, 55, nullptr},
      {{{56, "-1"}}, 56, nullptr},
      {{{179, "-1"}}, 179, nullptr},
      {{{205, "-1"}}, 205, nullptr},
      {{{224, "-1"}}, 224, nullptr},
      {{{226, "-1"}}, 226, nullptr},
      {{{228, "-1"}}, 228, nullptr},
      {{{231, "-1"}}, 231, nullptr},
      {{{371, "-1"}}, 371, nullptr},
      {{{410, "-1"}}, 410, nullptr},
      {{{490, "-1"}}, 490, nullptr},
      {{{61, "3071"}, {62, "0"}}, 0, [] { return Nominal_UResolution == 3071 && Nominal_VResolution == 0; }},
      {{{62, "3072"}}, 62, nullptr},
      {{{35, "200"}, {36, "200"}, {37, "2"}, {38, "200"}}, 0, [] { return MorphingStripLength == 200; }},
      {{{36, "201"}}, 36, nullptr},
      {{{353, "500"}}, 0, [] { return SurfaceRenderStripLength == 500; }},
      {{{353, "501"}}, 353, nullptr},
      {{{358, "100"}}, 0, [] { return MandelbrotZoomLevel == 100; }},
      {{{358, "101"}}, 358, nullptr},
      {{{455, "-1"}}, 0, [] { return DotSize == -1; }},
      {{{455, "9"}}, 0, [] { return DotSize == 9; }},
      {{{455, "-2"}}, 455, nullptr},
      {{{455, "33"}}, 455, nullptr},
      {{{452, "9000000"}}, 0, [] { return NumPointsInCloud == 9000000; }},
      {{{452, "9000001"}}, 452, nullptr},
      {{{379, "4"}}, 0, [] { return SelectedWeierUserDefined == 4; }},
      {{{379, "5"}}, 379, nullptr},
      {{{53, "2"}}, 53, nullptr},
      {{{468, "-1"}}, 468, nullptr},
      {{{2, "0"}}, 2, nullptr},
      // The category 0 is none the program has or writes.
      {{{3, "0"}}, 3, nullptr},
      // The pane at least as large as the window can be dragged to
      // (243 x 150, less the toolbar strip).
      {{{351, "130"}, {352, "243"}}, 0, [] { return ScreenHeight == 130 && ScreenWidth == 243; }},
      {{{351, "129"}}, 351, nullptr},
      {{{351, "0"}}, 351, nullptr},
      {{{351, "-5"}}, 351, nullptr},
      {{{352, "242"}}, 352, nullptr},
      {{{352, "0"}}, 352, nullptr},
      {{{352, "-5"}}, 352, nullptr},
      // The sn map's m lies between 0 and 1.
      {{{3, "2404"}, {64, "2915"}, {159, "0"}}, 159, nullptr},
      {{{3, "2404"}, {64, "2915"}, {159, "-1.0000000000"}}, 159, nullptr},
      {{{3, "2404"}, {64, "2915"}, {159, "1.0000000000"}}, 159, nullptr},
      {{{3, "2404"}, {64, "2915"}, {159, "Nan"}}, 159, nullptr},
      // "Set Timings..." stores 100 times its entry, -21474836 to 21474836:
      // a delay reads as the delay saved (2 s, below 0, both ends).
      {{{336, "2000000"}, {337, "75000"}}, 0,
       [] { return DrawingMicrosecondDelay == 2000000 && AnimationMicrosecondDelay == 75000; }},
      {{{336, "2147483600"}, {337, "-2147483600"}}, 0,
       [] { return DrawingMicrosecondDelay == 2147483600 && AnimationMicrosecondDelay == -2147483600; }},
      {{{336, "-2147483600"}, {337, "2147483600"}}, 0,
       [] { return DrawingMicrosecondDelay == -2147483600 && AnimationMicrosecondDelay == 2147483600; }},
      {{{336, "-1200"}}, 0, [] { return DrawingMicrosecondDelay == -1200; }},
      {{{336, "2147483601"}}, 336, nullptr},
      {{{336, "-2147483601"}}, 336, nullptr},
      {{{337, "2147483647"}}, 337, nullptr},
      {{{337, "-2147483601"}}, 337, nullptr},
      // The fractal curves hold 65000 points (the Koch snowflake and the
      // dragon reach 49153); a dragon of one generation has one. Other
      // objects' curves hold 2 to 3072.
      {{{3, "2409"}, {64, "4801"}, {57, "65000"}}, 0, [] { return TResolution == 65000; }},
      {{{3, "2409"}, {64, "4805"}, {57, "1"}}, 0, [] { return TResolution == 1; }},
      {{{3, "2409"}, {64, "4806"}, {57, "65001"}}, 57, nullptr},
      {{{3, "2409"}, {64, "4806"}, {57, "0"}}, 57, nullptr},
      {{{57, "2"}}, 0, [] { return TResolution == 2; }},
      {{{57, "3072"}}, 0, [] { return TResolution == 3072; }},
      {{{57, "3073"}}, 57, nullptr},
      {{{57, "1"}}, 57, nullptr},
      // Blanks after a number are taken as blanks before it are, on integer
      // and real lines alike.
      {{{60, "12 "}, {58, "\t7\t"}, {59, " 9"}}, 0,
       [] { return ResolutionFactor == 12 && UResolution == 7 && VResolution == 9; }},
      {{{268, " 1.5000000000000000E+000 "}, {269, "2.5\t"}}, 0, [] { return UMin == 1.5 && UMax == 2.5; }},
      {{{226, "5"}, {228, "7"}}, 0, [] { return PulseShape == 5 && LatticeDisplayType == 7; }},
      {{{226, "6"}}, 226, nullptr},
      {{{228, "8"}}, 228, nullptr},
      // The projection point's parts reach -1 and 1.
      {{{293, " 0.0000000000000000E+000"}, {294, "-1.0"}, {295, " 1.0000000000000000E+000"}}, 0,
       [] { return StereographicProjectionPoint.X == -1 && StereographicProjectionPoint.Y == 1; }},
      // The highlight in use and the user's: the light sources dialog keeps
      // the ratio from 0 to 1 and the exponent from 10 up to the largest
      // its rounding gives (Shift held past 250).
      {{{218, "0.0000000000"}, {219, " 1.0000000000000000E+001"}, {297, " 1.0000000000000000E+000"},
        {298, " 2.1474836470000000E+009"}},
       0,
       [] {
         return SpecularRatio == 0 && SpecularExponent == 10 && UserSpecularRatio == 1 &&
                UserSpecularExponent == 2147483647.0;
       }},
      {{{218, "1.0000000000"}, {219, " 2.1474836470000000E+009"}, {297, " 0.0000000000000000E+000"},
        {298, " 1.0000000000000000E+001"}},
       0,
       [] {
         return SpecularRatio == 1 && SpecularExponent == 2147483647.0 && UserSpecularRatio == 0 &&
                UserSpecularExponent == 10;
       }},
      {{{218, "-0.0000000001"}}, 218, nullptr},
      {{{218, "1.0000000001"}}, 218, nullptr},
      {{{219, " 9.9999999999999982E+000"}}, 219, nullptr},
      {{{219, " 2.1474836480000000E+009"}}, 219, nullptr},
      {{{297, "-1.0000000000000000E-010"}}, 297, nullptr},
      {{{297, " 1.0000000000000002E+000"}}, 297, nullptr},
      {{{298, " 0.0000000000000000E+000"}}, 298, nullptr},
      {{{298, " 2.1474836480000000E+009"}}, 298, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = torus;
    std::string name;
    for (const auto& [line, text] : c.lines) {
      lines[line - 1] = text;
      name += "line " + std::to_string(line) + " = " + text + "; ";
    }
    SCOPED_TRACE(name);
    Messages().clear();
    const bool read = ReadSettingsText(JoinLines(lines, lines.size()));
    if (c.refusedAt == 0) {
      EXPECT_TRUE(read) << (Messages().empty() ? "" : Messages().front());
      if (!read) continue;
      EXPECT_TRUE(c.holds());
      // What was read saves to a file that reads back the same.
      const std::string saved = WrittenSettings();
      ASSERT_TRUE(ReadSettingsText(saved));
      EXPECT_EQ(DifferingLines(saved, WrittenSettings()), std::vector<std::string>{});
    } else {
      EXPECT_FALSE(read);
      EXPECT_EQ(SettingsFileDamagedAtLine(), c.refusedAt);
    }
  }
  // Twenty Welling points, as many as the array holds, are read.
  std::vector<std::string> welling(torus.begin(), torus.begin() + 467);
  welling.push_back("20");
  for (int i = 1; i <= 20; ++i) {
    welling.push_back(SettingsFixedText(i / 8.0));
    welling.push_back(SettingsFixedText(-i / 4.0));
  }
  welling.insert(welling.end(), torus.begin() + 468, torus.end());
  ASSERT_TRUE(ReadSettingsText(JoinLines(welling, welling.size())));
  EXPECT_EQ(NumberOfWellingPoints, 20);
  EXPECT_EQ(WellingPoints[20].X, 2.5);
  EXPECT_EQ(WellingPoints[20].Y, -5.0);
  NumberOfWellingPoints = 0;
}

TEST_F(SettingsFiles, UnknownCategoriesAndWrongFileTypes) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  std::vector<std::string> lines = SplitLines(WrittenSettings());
  lines[2] = "82";
  WriteFile("82.stng", JoinLines(lines, lines.size()));
  OpenThroughMenu("82.stng");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Programming Error: Unknown Category",
                                                  "Problem opening Settings file."}));
  EXPECT_EQ(TheCategory, PlaneCurveCategory);
  for (const char* first : {"settings file", "Settings File ", ""}) {
    Messages().clear();
    lines = SplitLines(WrittenSettings());
    lines[0] = first;
    WriteFile("t.stng", JoinLines(lines, lines.size()));
    OpenThroughMenu("t.stng");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Not a Settings File", "Problem opening Settings file."}))
        << first;
  }
}

TEST_F(SettingsFiles, WellingPointsAndUnknownCategoriesWhenWriting) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  NumberOfWellingPoints = 2;
  WellingPoints[1] = Point2D{0.5, -0.25};
  WellingPoints[2] = Point2D{1.0, 2.0};
  std::vector<std::string> lines = SplitLines(WrittenSettings());
  ASSERT_EQ(lines.size(), 494u);
  EXPECT_EQ(lines[467], "2");
  EXPECT_EQ(lines[468], "0.5000000000");
  EXPECT_EQ(lines[469], "-0.2500000000");
  EXPECT_EQ(lines[472], "End Welling Data");
  NumberOfWellingPoints = 25;  // more than the array holds: 20 written
  EXPECT_EQ(SplitLines(WrittenSettings()).size(), 530u);
  NumberOfWellingPoints = 0;
  // A line feed in a text becomes a blank.
  GraphicsWindowTitle = "two\nlines";
  EXPECT_EQ(SplitLines(WrittenSettings())[33], "two lines");
  TheCategory = 1234;
  std::ostringstream out;
  EXPECT_FALSE(SaveSettingsToDisk(out));
  EXPECT_EQ(out.str(), "") << "nothing written";
  EXPECT_EQ(TheCategory, 1234) << "the category is kept";
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Programming Error: Unknown Category"}));
  TheCategory = PlaneCurveCategory;
}

// A value the reader would refuse is not saved: the save says which line
// and writes nothing, so every file saved opens again.
// The torus's state as a KdV initial-value problem with the given ee and ff
// (ee 0: the torus again).
void KdVInitialValue(double ee, double ff) {
  const bool wave = ee != 0;
  TheCategory = wave ? WaveCategory : SurfaceCategory;
  TheWaveEquation = wave ? KdVEquation : 0;
  TheWaveForm = wave ? KdVIVP : 0;
  EE = ee;
  FF = ff;
}

TEST_F(SettingsFiles, AStateTheReaderWouldRefuseIsNotSaved) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  const double aa = AA;
  struct Case {
    const char* what;
    std::function<void()> set, undo;
    int line;
  } cases[] = {
      {"DotSize 40", [] { DotSize = 40; }, [] { DotSize = 1; }, 455},
      {"aa NaN", [] { AA = std::nan(""); }, [&] { AA = aa; }, 4},
      {"Graphic_Scale 0", [] { Graphic_Scale = 0; }, [] { Graphic_Scale = 100; }, 63},
      {"XResolution 1", [] { XResolution = 1; }, [] { XResolution = 0; }, 258},
      {"CurrentScaleFactor 0", [] { CurrentScaleFactor = 0; }, [] { CurrentScaleFactor = 1; }, 279},
      {"NumberOfWellingPoints -1", [] { NumberOfWellingPoints = -1; }, [] { NumberOfWellingPoints = 0; }, 468},
      // An initial-value wave with no sample count (ee NaN) or no x range
      // (ff infinite): refused at ee's and ff's lines, which come before
      // the lines that tell the wave's form, and before the scale's.
      {"KdV initial value with ee NaN", [] { KdVInitialValue(std::nan(""), 31); }, [] { KdVInitialValue(0, 0); }, 8},
      {"KdV initial value with ff Inf", [] { KdVInitialValue(9, kInf); }, [] { KdVInitialValue(0, 0); }, 9},
      {"KdV initial value with ff -Inf and Graphic_Scale 0",
       [] {
         KdVInitialValue(10, -kInf);
         Graphic_Scale = 0;
       },
       [] {
         KdVInitialValue(0, 0);
         Graphic_Scale = 100;
       },
       9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Messages().clear();
    c.set();
    std::ostringstream out;
    EXPECT_FALSE(SaveSettingsToDisk(out));
    EXPECT_TRUE(out.str().empty()) << "a file was written";
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"The setting on line " + std::to_string(c.line) + " is out of range."});
    c.undo();
  }
}

// Line 254, the original category, is the space curves' exactly when line 3,
// the category, is: a space curve whose original category is another (no
// menu choice leaves one; it is set here) is not saved, and the save tells
// the line.
TEST_F(SettingsFiles, ASpaceCurveWithAnotherOriginalCategoryIsNotSaved) {
  Choose(kCmdCategorySpaceCurves, "Space Curves");
  Choose(TrefoilKnot, "Trefoil Knot");
  ASSERT_EQ(TheCategory, SpaceCurveCategory);
  ASSERT_EQ(TheOriginalCategory, SpaceCurveCategory);
  TheOriginalCategory = SurfaceCategory;
  Messages().clear();
  std::ostringstream out;
  EXPECT_FALSE(SaveSettingsToDisk(out));
  EXPECT_TRUE(out.str().empty()) << "the file was written";
  EXPECT_EQ(Messages(), std::vector<std::string>{"The setting on line 254 is out of range."});
  TheOriginalCategory = SpaceCurveCategory;
}

// The object line holds one of its category's objects: a Weierstrass
// surface's file whose surface is another category's object, a menu
// separator, a submenu or a number no menu has is refused at line 64 with
// nothing changed; another surface of the menu reads (as a parametric
// surface: a Weierstrass type belongs to the Weierstrass surfaces), and so
// does 0, which choosing the Surfaces category leaves until a surface is
// chosen. A state whose object is not its category's is not saved.
TEST_F(SettingsFiles, ObjectLinesHoldObjectsOfTheirCategory) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Enneper_Weier, gui::MenuItemLabel(gui::MenuItemWidget(Enneper_Weier)));
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const std::string state = WrittenSettings();
  const std::vector<std::string> good = SplitLines(state);
  ASSERT_EQ(good[63], std::to_string(Enneper_Weier));
  for (const char* object : {"-1", "900", "1513", "1527", "2502", "2906", "3002", "4806", "4201", "32767"}) {
    SCOPED_TRACE(object);
    std::vector<std::string> lines = good;
    lines[63] = object;
    WriteFile("object.stng", JoinLines(lines, lines.size()));
    Messages().clear();
    OpenThroughMenu("object.stng");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Settings file unreadable at line 64.",
                                                    "Problem opening Settings file."}));
    EXPECT_EQ(DifferingLines(state, WrittenSettings()), std::vector<std::string>{}) << "nothing changed";
  }
  // Surfaces of the menu and its submenus, and of a file read.
  for (const char* object : {"1514", "901", "1132", "2000", "0"}) {
    SCOPED_TRACE(object);
    std::vector<std::string> lines = good;
    lines[63] = object;
    lines[235] = lines[236] = std::to_string(ParametricType);
    // The user's formulas the file holds are those of the implicit user
    // surface (1132 judges them), not whatever formulas of another object
    // an earlier state left.
    lines[30] = "x*x + y*y + z*z - 1";
    lines[31] = "1";
    EXPECT_TRUE(ReadSettingsText(JoinLines(lines, lines.size())));
    EXPECT_EQ(std::to_string(TheSurface), object);
  }
  ASSERT_TRUE(ReadSettingsText(state));
  // A plane curve's file holding a surface.
  std::vector<std::string> curve = good;
  curve[2] = std::to_string(PlaneCurveCategory);
  curve[63] = std::to_string(Torus);
  EXPECT_FALSE(ReadSettingsText(JoinLines(curve, curve.size())));
  EXPECT_EQ(SettingsFileDamagedAtLine(), 64);
  curve[63] = std::to_string(Ellipse);
  EXPECT_TRUE(ReadSettingsText(JoinLines(curve, curve.size())));
  // Saving a surface that is a plane curve's number writes nothing.
  ASSERT_TRUE(ReadSettingsText(state));
  Messages().clear();
  TheSurface = Ellipse;
  std::ostringstream out;
  EXPECT_FALSE(SaveSettingsToDisk(out));
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Messages(), std::vector<std::string>{"The setting on line 64 is out of range."});
  TheSurface = Enneper_Weier;
}

// A Weierstrass surface's file whose surface line holds another surface of
// the menu (the torus) or none yet (0). The torus has no Weierstrass data: the
// file is refused at the type line and nothing changes, so "Show Conjugate
// Surface" acts on the surface shown and ends. With no surface the file opens
// to the Surfaces category as choosing it leaves it: no object, an empty
// pane, and the Action menu without the surface's items.
TEST_F(SettingsFiles, AWeierstrassFileWithAnotherSurfaceOpensToAClearState) {
  gui::VirtualTime clock(1000);
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Enneper_Weier, gui::MenuItemLabel(gui::MenuItemWidget(Enneper_Weier)));
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const std::string state = WrittenSettings();
  std::vector<std::string> lines = SplitLines(state);
  ASSERT_EQ(lines[63], std::to_string(Enneper_Weier));
  ASSERT_EQ(lines[236], std::to_string(WeierstrassType));

  lines[63] = std::to_string(Torus);
  WriteFile("torus.stng", JoinLines(lines, lines.size()));
  OpenThroughMenu("torus.stng");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Settings file unreadable at line 237.",
                                                  "Problem opening Settings file."}));
  EXPECT_EQ(DifferingLines(state, WrittenSettings()), std::vector<std::string>{}) << "nothing changed";
  GtkWidget* conjugate = gui::MenuItemWidget(kCmdActionShowConjugateSurface);
  ASSERT_NE(conjugate, nullptr);
  ASSERT_TRUE(gtk_widget_is_sensitive(conjugate));
  Messages().clear();
  gui::QueueEscape();
  Choose(kCmdActionShowConjugateSurface, "Show Conjugate Surface");
  gui::DropQueuedInput();
  EXPECT_EQ(AssociateFamilyParameter, 1.0);
  EXPECT_TRUE(Messages().empty());

  lines[63] = std::to_string(kNoSurfaceSelected);
  WriteFile("none.stng", JoinLines(lines, lines.size()));
  Messages().clear();
  OpenThroughMenu("none.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheSurface, kNoSurfaceSelected);
  EXPECT_FALSE(AnObjectExists);
  const gui::Snapshot pane = Pane();
  const gui::Colour corner = pane.At(2, 2);
  long others = 0;
  for (int y = 0; y < pane.Height(); ++y)
    for (int x = 0; x < pane.Width(); ++x) others += pane.At(x, y) != corner;
  EXPECT_EQ(others, 0) << "an empty pane";
  GtkWidget* none = gui::MenuItemWidget(kCmdActionShowConjugateSurface);
  EXPECT_TRUE(none == nullptr || !gtk_widget_is_sensitive(none));
  // The state saves to the file opened.
  EXPECT_EQ(DifferingLines(JoinLines(lines, lines.size()), WrittenSettings()), std::vector<std::string>{});
}

// A category that is not one of the program's, in the form a file without
// an object line has: refused at line 3, and nothing changes. Through the
// menu, a save that cannot be opened again is not written and keeps the old
// file.
TEST_F(SettingsFiles, UnknownCategoriesAreRefusedAndNeverSaved) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  gui::QueueEscape();  // the reflecting rays run until stopped
  Choose(2502, "Ellipse");
  gui::DropQueuedInput();
  const std::string state = WrittenSettings();
  std::vector<std::string> good = SplitLines(state);
  for (const char* category : {"1234", "-1", "2406", "39"}) {
    SCOPED_TRACE(category);
    std::vector<std::string> lines = good;
    lines[2] = category;
    lines.erase(lines.begin() + 63);  // no object line
    WriteFile("unknown.stng", JoinLines(lines, lines.size()));
    Messages().clear();
    OpenThroughMenu("unknown.stng");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Settings file unreadable at line 3.",
                                                    "Problem opening Settings file."}));
    EXPECT_EQ(DifferingLines(state, WrittenSettings()), std::vector<std::string>{});
  }
  WriteFile("kept.stng", "previous contents");
  Messages().clear();
  TheCategory = 1234;
  SaveThroughMenu("kept.stng");
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(), "Programming Error: Unknown Category");
  std::ifstream in(dir_ / "kept.stng", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "previous contents");
  EXPECT_EQ(TheCategory, 1234);
  TheCategory = PlaneCurveCategory;
}

// The user's unsaved work survives every read that is cancelled, refused or
// of a file that is gone: the settings text, the picture (a torus, checked
// to be drawn) and the cloud are as before, and only the refusal's own
// message is shown. Each row starts afresh from the same work, so that a read
// that changes something fails alone.
TEST_F(SettingsFiles, CancelledAndRefusedReadsChangeNothing) {
  // A small pane keeps the torus's thirteen drawings quick.
  XGraphicsWindow->SetWindowSize(400, 300 + 20);
  gui::PumpEvents();
  ASSERT_EQ(ScreenWidth, 400);
  // The torus with work not saved yet.
  auto startWork = [this] {
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(1514, "Torus");
    AA0 = 0.75;
    HH1 = -2.5;
    UserPaintHue = 0.2;
    NumPointsInCloud = CurrentNumberOfPointsInCloud = 3;
  };
  startWork();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const std::vector<std::string> good = SplitLines(WrittenSettings());
  std::vector<std::string> damaged = good, retired = good;
  damaged[139] = "junk";
  retired[2] = "82";
  WriteFile("not-a-cloud.pcl", "Not a cloud\n1\n");
  WriteFile("huge.pcl", "PointCloud\nBig\n999999999\n0\n0\n0\n \n");
  WriteFile("not-a-surface.surf", "SurfaceDataFile\n3\n2\n");
  WriteFile("not-settings.stng", "anything\n");
  WriteFile("damaged.stng", JoinLines(damaged, damaged.size()));
  WriteFile("retired.stng", JoinLines(retired, retired.size()));
  struct Case {
    std::int32_t cmd;
    const char* label;
    const char* file;  // nullptr: the chooser is cancelled
    std::vector<std::string> told;
  };
  const std::string kPointCloud = "Read PointCloud .pcl File...", kSurface = "Read Surface Data...",
                    kSettings = "Open Settings...";
  const std::string kGone = "Cannot open the file \"gone.file\": No such file or directory.";
  const Case cases[] = {
      {kCmdFileReadPointCloudPCLFile, kPointCloud.c_str(), nullptr, {}},
      {kCmdFileReadSurfaceData, kSurface.c_str(), nullptr, {}},
      {kCmdFileOpenSettings, kSettings.c_str(), nullptr, {}},
      {kCmdFileReadPointCloudPCLFile, kPointCloud.c_str(), "gone.file", {kGone}},
      {kCmdFileReadSurfaceData, kSurface.c_str(), "gone.file", {kGone}},
      {kCmdFileOpenSettings, kSettings.c_str(), "gone.file", {kGone}},
      {kCmdFileReadPointCloudPCLFile, kPointCloud.c_str(), "not-a-cloud.pcl", {"Not a Valid PointCloud File."}},
      {kCmdFileReadPointCloudPCLFile, kPointCloud.c_str(), "huge.pcl",
       {"The PointCloud file holds 999999999 points (line 3); a cloud holds 0 to 250000 points."}},
      {kCmdFileReadSurfaceData, kSurface.c_str(), "not-a-surface.surf",
       {"Not a Surface Data File. The Surface Data File ends after its line 3, before its number of v lines."}},
      {kCmdFileOpenSettings, kSettings.c_str(), "not-settings.stng",
       {"Not a Settings File", "Problem opening Settings file."}},
      {kCmdFileOpenSettings, kSettings.c_str(), "damaged.stng",
       {"Settings file unreadable at line 140.", "Problem opening Settings file."}},
      {kCmdFileOpenSettings, kSettings.c_str(), "retired.stng",
       {"Programming Error: Unknown Category", "Problem opening Settings file."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + (c.file != nullptr ? c.file : "cancelled"));
    startWork();
    gui::PumpEvents();
    const gui::Snapshot picture = Pane();
    // The torus is on the screen: a picture without it could not show a change.
    const gui::Colour background = picture.At(2, 2);
    const long ink = picture.CountDifferent(background, {0, 0, picture.Width(), picture.Height()});
    ASSERT_GT(ink, picture.Width() * picture.Height() / 50) << "the torus is not drawn";
    const std::string state = WrittenSettings();
    Messages().clear();
    if (c.file == nullptr)
      gChosenPath.clear();
    else
      gChosenPath = (dir_ / c.file).string();
    Choose(c.cmd, c.label);
    EXPECT_EQ(Messages(), c.told);
    EXPECT_EQ(DifferingLines(state, WrittenSettings()), std::vector<std::string>{});
    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), "Torus");
    gui::PumpEvents();
    EXPECT_EQ(DifferingPixels(picture, Pane()), 0);
  }
}

// The line of the settings text that holds the given text, 1-based; 0 when
// it is not there exactly once.
std::size_t LineHolding(const std::vector<std::string>& lines, const std::string& text) {
  std::size_t found = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == text) {
      if (found != 0) return 0;
      found = i + 1;
    }
  return found;
}

// A scale factor of 0, below 0 or not finite gives no picture and a pixel
// scale that no file can hold: such a file is refused at that line and
// changes nothing. A tiny factor is taken, with one pixel per unit, and the
// file saved then opens again to the same bytes.
TEST_F(SettingsFiles, ScaleFactorsWithoutAPictureAreRefused) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  CurrentScaleFactor = 0.8125;
  const std::vector<std::string> good = SplitLines(WrittenSettings());
  const std::size_t line = LineHolding(good, SettingsExpText(0.8125));
  ASSERT_NE(line, 0u);
  CurrentScaleFactor = 1.0;
  const std::string state = WrittenSettings();
  for (const char* factor : {"0", " 0.0000000000000000E+000", "-1", "-0", " 5.9999999999999998E-701", "+Inf",
                             "-Inf", "Nan", "1.0E+400"}) {
    SCOPED_TRACE(factor);
    std::vector<std::string> lines = good;
    lines[line - 1] = factor;
    WriteFile("scale.stng", JoinLines(lines, lines.size()));
    Messages().clear();
    OpenThroughMenu("scale.stng");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Settings file unreadable at line " + std::to_string(line) + ".",
                                                    "Problem opening Settings file."}));
    EXPECT_EQ(DifferingLines(state, WrittenSettings()), std::vector<std::string>{});
  }
  for (const char* factor : {" 1.0000000000000000E-300"}) {
    SCOPED_TRACE(factor);
    std::vector<std::string> lines = good;
    lines[line - 1] = factor;
    WriteFile("scale.stng", JoinLines(lines, lines.size()));
    Messages().clear();
    OpenThroughMenu("scale.stng");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_GE(Graphic_Scale, 1);
    EXPECT_EQ(SettingsExpText(CurrentScaleFactor), factor);
    SaveThroughMenu("saved.stng");
    std::ifstream in(dir_ / "saved.stng", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    OpenThroughMenu("saved.stng");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(DifferingLines(saved, WrittenSettings()), std::vector<std::string>{});
  }
}

// The fuzz corpus and hand-made files of older versions and odd values: each
// file the reader takes saves to a file the reader takes again, and that one
// saves to the same bytes.
TEST_F(SettingsFiles, EveryFileReadSavesToAFileThatReadsBackTheSame) {
  std::vector<std::pair<std::string, std::string>> files;
  const fs::path corpus = fs::path(kSourceTree) / "fuzz" / "corpus" / "settings";
  ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
  for (const auto& e : fs::directory_iterator(corpus)) {
    std::ifstream in(e.path(), std::ios::binary);
    files.emplace_back(e.path().filename().string(),
                       std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  }
  ASSERT_GE(files.size(), 3u);
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  const std::vector<std::string> torus = SplitLines(WrittenSettings());
  auto variant = [&](const char* name, std::initializer_list<std::pair<std::size_t, const char*>> changes,
                     std::size_t count = 0) {
    std::vector<std::string> lines = torus;
    for (const auto& [line, text] : changes) lines[line - 1] = text;
    files.emplace_back(name, JoinLines(lines, count == 0 ? lines.size() : count));
  };
  variant("version 1", {{2, "1"}}, 77);
  variant("version 8", {{2, "8"}}, 253);
  variant("version 13, implicit", {{2, "13"}, {354, "3"}}, 378);
  variant("version 24 with more lines", {{2, "24"}});
  files.back().second += "more\n";
  variant("rotation divisor 0", {{208, "0"}});
  variant("parameters beyond the fixed form",
          {{4, "1e300"}, {5, "-123456789012345678901234"}, {6, "-1.7976931348623157e308"}});
  variant("a window larger than the screen", {{351, "100000"}, {352, "100000"}});
  variant("scale factors far from 1", {{63, "2147483647"}, {279, " 1.0000000000000001E+300"}});
  variant("a scale factor below one pixel", {{63, "1"}, {279, " 1.0000000000000000E-300"}});
  // A view placed from a viewpoint as far as the viewpoint dialog takes: an
  // infinite focal length and clip distance, a centre and directions that
  // are a Nan.
  variant("a view beyond the doubles", {{78, "Nan"}, {81, "+Inf"}, {82, "Nan"}, {84, "Nan"}, {89, "Nan"},
                                        {90, "+Inf"}, {91, "+Inf"}, {92, "+Inf"}});
  // A light given a zero direction in such a view takes the view's Nan
  // direction, and the user's set-up may keep it.
  variant("a light direction of a view beyond the doubles", {{78, "Nan"}, {181, "Nan"}, {317, "Nan"}});
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ReadSettingsText(text));
    const std::string saved = WrittenSettings();
    ASSERT_TRUE(ReadSettingsText(saved));
    EXPECT_EQ(DifferingLines(saved, WrittenSettings()), std::vector<std::string>{});
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// ---- Every file taken opens to a state that saves the same file ----------------

// The objects whose saved files the two tables below edit and mix, each
// reached through its menu items as a user reaches it (an animation or a
// construction ended by Escape after its first step).
struct SavedObject {
  const char* name;
  std::vector<std::int32_t> items;
};
const std::vector<SavedObject>& SavedObjects() {
  static const std::vector<SavedObject> objects = {
      {"torus", {kCmdCategorySurfaces, Torus}},
      {"ellipse", {kCmdCategoryPlaneCurves, Ellipse}},
      {"Julia set", {kCmdCategoryFractalsAndChaos, kCmdFractalsJuliaSetOfZ2_C}},
      {"trefoil", {kCmdCategorySpaceCurves, TrefoilKnot}},
      {"helix", {kCmdCategorySpaceCurves, Helix}},
      {"KdV traveling wave", {kCmdCategoryWaves, KdV1Soliton}},
      {"cube", {kCmdCategoryPolyhedra, AHexahedron}},
      {"z --> 1/z", {kCmdCategoryConformalMaps, ZInverse}},
      {"Fermi-Pasta-Ulam lattice", {kCmdODELatticeModels, kCmdLatticeModelsFermi_Pasta_Ulam}},
      {"first ODE of first order in 1-D", {kCmdODE1D_1stOrder, kCmdODE1D_1stOrderFirst}},
      {"KdV Zabusky-Kruskal", {kCmdCategoryWaves, KdVZabuskyKruskalInitialCondition}},
      {"NLS Gaussian initial value", {kCmdCategoryWaves, CubicSchrodingerGaussianInitialCondition}},
  };
  return objects;
}

class SettingsInvariant : public SettingsFiles {
 protected:
  std::string FileText(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The object's state, saved through the menu: its lines.
  std::vector<std::string> SavedLinesOf(const SavedObject& o) {
    Messages().clear();
    for (std::int32_t id : o.items) {
      gui::QueueEscape();
      GtkWidget* item = gui::MenuItemWidget(id);
      EXPECT_NE(item, nullptr) << id;
      if (item == nullptr) return {};
      Choose(id, gui::MenuItemLabel(item));
      gui::DropQueuedInput();
    }
    fs::remove(dir_ / "base.stng");
    SaveThroughMenu("base.stng");
    EXPECT_TRUE(Messages().empty()) << o.name << ": " << Messages().front();
    return SplitLines(FileText("base.stng"));
  }
  void OpenWithEscapeQueued(const std::string& name) {
    gui::QueueEscape();
    OpenThroughMenu(name);
    gui::DropQueuedInput();
  }
  // The file opened through "Open Settings..." (Escape queued, so that a
  // picture that animates ends at its first frame): "refused <line>" when it
  // is refused with its line and nothing of the program changed, "taken"
  // when it is taken and the state saves to a file that opens to a state
  // that saves the same file; otherwise what broke that rule.
  std::string Outcome(const std::string& text) {
    std::ostringstream now;
    SaveSettingsToDisk(now);
    WriteFile("m.stng", text);
    Messages().clear();
    OpenWithEscapeQueued("m.stng");
    const std::string refusal = "Settings file unreadable at line ";
    if (!Messages().empty() && Messages().front().rfind(refusal, 0) == 0) {
      std::ostringstream after;
      SaveSettingsToDisk(after);
      if (DifferingLines(now.str(), after.str()) != std::vector<std::string>{})
        return "refused, but the program changed: " + DifferingLines(now.str(), after.str()).front();
      return "refused " + std::to_string(SettingsFileDamagedAtLine());
    }
    if (!Messages().empty()) return "taken, but told: " + Messages().front();
    fs::remove(dir_ / "s1.stng");
    fs::remove(dir_ / "s2.stng");
    SaveThroughMenu("s1.stng");
    const std::string first = FileText("s1.stng");
    if (first.empty()) return "taken, but not saved: " + (Messages().empty() ? "" : Messages().front());
    OpenWithEscapeQueued("s1.stng");
    SaveThroughMenu("s2.stng");
    if (!Messages().empty()) return "taken, saved, then told: " + Messages().front();
    const std::vector<std::string> differ = DifferingLines(first, FileText("s2.stng"));
    if (!differ.empty()) return "taken, but the second save differs at " + differ.front();
    return "taken";
  }
};

// A saved file with one line edited: refused at that line, or taken and
// saving the same file.
TEST_F(SettingsInvariant, AnEditedLineIsRefusedThereOrOpensToAStateThatSavesTheSameFile) {
  gui::VirtualTime clock(1000);
  const std::string manyDigits(400, '7');  // beyond the doubles: an infinity
  struct Case {
    int object;  // index in SavedObjects()
    std::size_t line;
    std::string text;
    int refusedAt;  // 0: taken
  } cases[] = {
      // The original category is the space curves' exactly in a space
      // curve's file: the save writes their category when it is (with the
      // space curves' object and curve range), the open keeps the curve only
      // then.
      {2, 254, "2402", 254},
      {0, 254, "2402", 254},
      {5, 254, "2402", 254},
      {3, 254, "2403", 254},
      {4, 254, "2409", 254},
      {0, 254, "2409", 0},
      // Blanks around numbers are taken alike on every kind of number line.
      {0, 57, " 200 ", 0},
      {1, 268, " 1.0000000000000000E+000\t", 0},
      {2, 57, "\t9 ", 0},
      {3, 490, "0 ", 0},
      // An emptied number line, and one beyond the doubles.
      {3, 254, "", 254},
      {1, 223, " ", 223},
      {0, 268, "1e400", 268},
      // An initial-value wave samples 2^round(|ee|) points, |ee| taken into
      // 4 .. 10 (line 8), of the x range -ff/2 .. ff/2 (line 9): a NaN ee
      // has no count, an ff beyond the doubles no range, and no parameter
      // is an infinity; any other number draws and saves.
      {10, 8, "nan", 8},
      {10, 9, "nan", 9},
      {10, 9, "inf", 9},
      {10, 9, "-inf", 9},
      {10, 9, manyDigits, 9},
      {11, 8, "nan", 8},
      {11, 9, "nan", 9},
      {11, 9, "inf", 9},
      {11, 9, "-inf", 9},
      {11, 9, "-" + manyDigits, 9},
      {10, 8, "-inf", 8},
      {11, 8, "3.0000000000", 0},
      {10, 9, "0.3333333333", 0},
      {11, 9, "-1" + std::string(300, '0'), 0},
      // The sampling the drawing derives from ee and ff.
      {10, 258, "16", 0},
      {11, 278, "Nan", 0},
      {10, 273, "1e400", 273},
      // The Julia view's kept scale is the view's scale whole, 0 before a
      // Julia set was drawn.
      {2, 400, "40000", 0},
      {2, 400, "2147483647", 0},
      {2, 400, "0", 0},
      {2, 400, "-1", 400},
  };
  std::vector<std::vector<std::string>> saved(SavedObjects().size());
  for (const Case& c : cases) {
    const SavedObject& o = SavedObjects()[c.object];
    SCOPED_TRACE(std::string(o.name) + ", line " + std::to_string(c.line) + " = \"" + c.text.substr(0, 20) + "\"");
    if (saved[c.object].empty()) saved[c.object] = SavedLinesOf(o);
    ASSERT_GE(saved[c.object].size(), c.line);
    std::vector<std::string> lines = saved[c.object];
    lines[c.line - 1] = c.text;
    EXPECT_EQ(Outcome(JoinLines(lines, lines.size())),
              c.refusedAt == 0 ? std::string("taken") : "refused " + std::to_string(c.refusedAt));
  }
}

// The first lines of one object's saved file and the rest of another's (the
// trefoil's, whose original category is the space curves'): refused at a
// line of the second file, or taken and saving the same file.
TEST_F(SettingsInvariant, AFileMixedFromTwoSavedFilesIsRefusedOrOpensToAStateThatSavesTheSameFile) {
  gui::VirtualTime clock(1000);
  std::vector<std::vector<std::string>> saved;
  for (const SavedObject& o : SavedObjects()) saved.push_back(SavedLinesOf(o));
  const std::vector<std::string>& trefoil = saved[3];
  ASSERT_EQ(trefoil.size(), 490u);
  for (std::size_t k = 0; k < saved.size(); ++k) {
    if (k == 3) continue;
    for (std::size_t head : {64u, 65u, 240u}) {
      SCOPED_TRACE(std::string("the first ") + std::to_string(head) + " lines of the " + SavedObjects()[k].name);
      std::vector<std::string> lines(saved[k].begin(), saved[k].begin() + static_cast<std::ptrdiff_t>(head));
      lines.insert(lines.end(), trefoil.begin() + static_cast<std::ptrdiff_t>(head), trefoil.end());
      const std::string got = Outcome(JoinLines(lines, lines.size()));
      const bool refusedInTheRest =
          got.rfind("refused ", 0) == 0 && got.find(',') == std::string::npos && std::stoul(got.substr(8)) > head;
      EXPECT_TRUE(got == "taken" || refusedInTheRest) << got;
    }
  }
}

// States a user reaches in a few choices: saved, Plane Curves chosen, the
// file opened and saved again gives the same bytes. Where the state has no
// object drawn yet, opening the file draws the category's object, and the
// values that drawing derives (listed per case) change once; a second round
// is then stable.
struct RoundTripCase {
  const char* name;
  void (*reach)();
  std::vector<int> drawnLines;  // lines the first drawing of the object derives
  bool runsUntilStopped;        // the picture animates until Escape
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

void ChooseHoldingDelete(std::int32_t id, const std::string& label) {
  // Delete: no drawing delay while the object is drawn.
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  MenuChoiceTestAccess::Choose(id, label);
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
}

class SettingsRoundTrips : public SettingsFiles, public ::testing::WithParamInterface<RoundTripCase> {
 protected:
  std::string FileText(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string differences_;
  // Saves, chooses Plane Curves, opens the file and saves again: the numbers
  // of the lines that differ between the two files.
  std::vector<int> SaveOpenSave(const std::string& first, const std::string& second, bool stopWithEscape) {
    SaveThroughMenu(first);
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
    if (stopWithEscape) gui::QueueEscape();
    OpenThroughMenu(first);
    gui::DropQueuedInput();
    SaveThroughMenu(second);
    std::vector<int> lines;
    for (const std::string& d : DifferingLines(FileText(first), FileText(second))) {
      lines.push_back(std::stoi(d.substr(5)));
      differences_ += d + "\n";
    }
    return lines;
  }
};

TEST_P(SettingsRoundTrips, ASavedStateOpensToTheSameFile) {
  // The drawings' pauses take no real time (a drag runs on a clock of its
  // own, which it takes away at its end: the saves and opens get theirs).
  const RoundTripCase& c = GetParam();
  {
    gui::VirtualTime reaching(1000);
    c.reach();
  }
  gui::VirtualTime clock(1000);
  gui::DropQueuedInput();
  Messages().clear();
  EXPECT_EQ(SaveOpenSave("a.stng", "b.stng", c.runsUntilStopped), c.drawnLines) << differences_;
  differences_.clear();
  EXPECT_EQ(SaveOpenSave("b.stng", "c.stng", c.runsUntilStopped), std::vector<int>{}) << differences_;
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// A wave chosen from the Waves menu (its animation stopped by Escape).
void ChooseWave(std::int32_t wave) {
  gui::QueueEscape();
  MenuChoiceTestAccess::Choose(kCmdCategoryWaves, "Waves");
  gui::DropQueuedInput();
  GtkWidget* item = gui::MenuItemWidget(wave);
  ASSERT_NE(item, nullptr) << wave;
  gui::QueueEscape();
  MenuChoiceTestAccess::Choose(wave, gui::MenuItemLabel(item));
  gui::DropQueuedInput();
}

// A wave chosen with Option and Command held (its animation stopped by
// Escape): a sine-Gordon wave's graph takes its second ranges, and its
// profile shows the derivative in place of the solution (or the other way)
// while the keys are held.
void ChooseWaveWithOptionAndCommandHeld(std::int32_t wave) {
  SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier | kMBCommandModifier; });
  ChooseWave(wave);
  SetModifierSourceForTesting(nullptr);
}

// A wave chosen with Option held (and Command not): it is not drawn.
void ChooseWaveWithOptionHeld(std::int32_t wave) {
  gui::QueueEscape();
  MenuChoiceTestAccess::Choose(kCmdCategoryWaves, "Waves");
  gui::DropQueuedInput();
  GtkWidget* item = gui::MenuItemWidget(wave);
  ASSERT_NE(item, nullptr) << wave;
  SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
  MenuChoiceTestAccess::Choose(wave, gui::MenuItemLabel(item));
  SetModifierSourceForTesting(nullptr);
}

// A wave chosen, and the x resolution typed into Settings > "Set Resolution
// & Scale..." and taken by OK (by a second OK where the dialog stays to show
// the value it can take): the wave's x resolution is then the count taken.
void TypeWaveXResolution(std::int32_t wave, const char* typed, std::int32_t taken) {
  ChooseWave(wave);
  MenuChoiceTestAccess::Choose(kCmdSettingsSetResolutionAndScale, "Set Resolution & Scale...");
  ASSERT_NE(TRes, nullptr);
  gui::Type(TRes, typed);
  gui::Click(TheResOKButton);
  if (TheResOKButton != nullptr) gui::Click(TheResOKButton);
  ASSERT_EQ(TheResOKButton, nullptr) << "the dialog stayed";
  ASSERT_EQ(XResolution, taken);
}

// A wave chosen, and ff typed into Settings > "Set Parameters, Modify
// Object", whose OK draws the wave again (stopped by Escape).
void TypeWavePeriod(std::int32_t wave, const char* typed, double taken) {
  ChooseWave(wave);
  MenuChoiceTestAccess::Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  ASSERT_NE(TheSetParametersOKButton, nullptr);
  gui::Type(FFX_Str, typed);
  gui::QueueEscape();
  gui::Click(TheSetParametersOKButton);
  gui::DropQueuedInput();
  ASSERT_EQ(TheSetParametersOKButton, nullptr) << "the dialog stayed";
  ASSERT_EQ(FF, taken);
}

// A wave chosen, and bb (or the parameter of another field) typed into
// Settings > "Set Parameters, Modify Object", whose OK draws the wave again
// (stopped by Escape), or, clicked with Option held, takes the value
// without drawing.
void TypeWaveBB(std::int32_t wave, const char* typed, bool okWithOptionHeld = false,
                MyComplexExpressionInputPrePostAdorned* const* field = &BBX_Str) {
  ChooseWave(wave);
  MenuChoiceTestAccess::Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  ASSERT_NE(TheSetParametersOKButton, nullptr);
  gui::Type(*field, typed);
  gui::QueueEscape();
  if (okWithOptionHeld) SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
  gui::Click(TheSetParametersOKButton);
  SetModifierSourceForTesting(nullptr);
  gui::DropQueuedInput();
  ASSERT_EQ(TheSetParametersOKButton, nullptr) << "the dialog stayed";
}

void ChooseCategoryByWidget(std::int32_t id) {
  GtkWidget* item = gui::MenuItemWidget(id);
  ASSERT_NE(item, nullptr) << id;
  MenuChoiceTestAccess::Choose(id, gui::MenuItemLabel(item));
}

// A fractal curve refined generation by generation, chosen from its menu, and
// the t resolution typed into Settings > "Set Resolution & Scale..." and taken
// by OK (by a second OK where the dialog shows the nearest count a generation
// has): the picture is then the one the curve's drawing makes at that
// generation (ee its generation count), and a plane curve is that
// generation's point for point.
void TypeFractalCurveTResolution(std::int32_t fractal, const char* typed, std::int32_t taken, double ee) {
  MenuChoiceTestAccess::Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
  ChooseCategoryByWidget(fractal);
  MenuChoiceTestAccess::Choose(kCmdSettingsSetResolutionAndScale, "Set Resolution & Scale...");
  ASSERT_NE(TRes, nullptr);
  gui::Type(TRes, typed);
  gui::Click(TheResOKButton);
  if (TheResOKButton != nullptr) gui::Click(TheResOKButton);
  ASSERT_EQ(TheResOKButton, nullptr) << "the dialog stayed";
  ASSERT_EQ(TResolution, taken);
  EXPECT_EQ(EE, ee) << "the count taken is not the generation every later drawing takes";
  const gui::Snapshot typedPicture = MenuChoiceTestAccess::BufferPane();
  const auto curve = [fractal]() -> FractalCurvePtr {
    switch (fractal) {
      case kCmdFractalsKochSnowflake: return Snowflake;
      case kCmdFractalsHilbertSquareFillCurve: return SquareFill;
      case kCmdFractalsSierpinskiCurve: return SierpinskiCurve;
      case kCmdFractalsDragonCurve: return DragonCurve;
      default: return nullptr;  // the cube fill's arrays go after its drawing
    }
  };
  std::vector<complex> typedCurve;
  for (std::int32_t i = 1; curve() != nullptr && i <= taken; ++i) typedCurve.push_back((*curve())[i]);
  const double savedEE = EE;
  EE = ee;
  RedrawAfterCreate();
  EE = savedEE;
  ASSERT_EQ(TResolution, taken) << "ee " << ee << " draws another generation";
  EXPECT_EQ(MenuChoiceTestAccess::CountDiffering(typedPicture, MenuChoiceTestAccess::BufferPane()), 0)
      << "pixels differing from the picture at ee " << ee;
  for (std::int32_t i = 1; curve() != nullptr && i <= taken; ++i) {
    const complex z = (*curve())[i], w = typedCurve[static_cast<std::size_t>(i - 1)];
    ASSERT_TRUE(z.Re == w.Re && z.Im == w.Im) << "point " << i << " of " << taken << ": drawn at ee (" << z.Re << ", "
                                              << z.Im << "), after the dialog (" << w.Re << ", " << w.Im << ")";
  }
}

// A surface chosen with Option held (set up, not drawn), then one end of its
// u or v range typed into Settings > "Set t,u,v ranges..." and taken by OK,
// which draws it over the new range.
void TypeSurfaceRangeEnd(std::int32_t item, myRealInput* const* field, const char* typed) {
  MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
  GtkWidget* widget = gui::MenuItemWidget(item);
  ASSERT_NE(widget, nullptr) << item;
  SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
  MenuChoiceTestAccess::Choose(item, gui::MenuItemLabel(widget));
  SetModifierSourceForTesting(nullptr);
  MenuChoiceTestAccess::Choose(kCmdSettingsSetTUVRanges, "Set t,u,v ranges...");
  ASSERT_NE(*field, nullptr);
  gui::Type(*field, typed);
  gui::Click(TheSet_T_U_V_RangesOKButton);
  ASSERT_EQ(SetTMin, nullptr) << "the dialog stayed";
}

INSTANTIATE_TEST_SUITE_P(
    States, SettingsRoundTrips,
    ::testing::Values(
        RoundTripCase{"MandelbrotSet",
                      [] {
                        MenuChoiceTestAccess::Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
                        ChooseHoldingDelete(kCmdFractalsMandelbrotSet, "Mandelbrot Set");
                      },
                      {}, false},
        // The category chosen again after a surface with a clip box: the box
        // goes back to its default, and so does the wish to clip with it.
        RoundTripCase{"SurfacesChosenAfterAClippedSurface",
                      [] {
                        MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
                        MenuChoiceTestAccess::Choose(Hyperboloid2, "Hyperboloid-2 sheet");
                        MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
                      },
                      // The category chosen again leaves no surface drawn and
                      // its types a new session's; the open fills the grid.
                      {236}, false},
        RoundTripCase{"CancelledUserSurface",
                      [] {
                        MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
                        MenuChoiceTestAccess::Choose(CartesianUserSurfaceType, "User Defined (Cartesian)...");
                        gui::Click(TheUserSurfaceCancelButton);
                      },
                      {}, false},
        // No curve and no wave chosen yet: the open draws nothing and
        // prepares no tube, so nothing changes.
        RoundTripCase{"SpaceCurvesJustChosen",
                      [] { MenuChoiceTestAccess::Choose(kCmdCategorySpaceCurves, "Space Curves"); }, {}, false},
        RoundTripCase{"WavesJustChosen",
                      [] {
                        gui::QueueEscape();
                        MenuChoiceTestAccess::Choose(kCmdCategoryWaves, "Waves");
                      },
                      {}, true},
        RoundTripCase{"ODE1D1stOrderJustChosen", [] { ChooseCategoryByWidget(kCmdODE1D_1stOrder); }, {}, false},
        // The x resolution set through its dialog: the x step the save holds
        // is the one the drawing after the open takes.
        RoundTripCase{"KdVTravelingWaveWithXResolution200",
                      [] {
                        gui::QueueEscape();
                        MenuChoiceTestAccess::Choose(kCmdCategoryWaves, "Waves");
                        gui::DropQueuedInput();
                        gui::QueueEscape();
                        MenuChoiceTestAccess::Choose(KdV1Soliton, "KDV Traveling Wave");
                        gui::DropQueuedInput();
                        MenuChoiceTestAccess::Choose(kCmdSettingsSetResolutionAndScale, "Set Resolution & Scale...");
                        ASSERT_NE(TRes, nullptr);
                        gui::Type(TRes, "200");
                        gui::QueueEscape();
                        gui::Click(TheResOKButton);
                        ASSERT_EQ(XResolution, 200);
                      },
                      {}, true},
        // The waves drawn by the pseudospectral method sample a power of 2
        // points: a typed x resolution is the nearest one (the dialog shows
        // it and a second OK takes it), and the x step the save holds is the
        // one that sampling draws with, also for the shown count typed back.
        // A refined fractal curve whose drawing Escape stopped early: the
        // open, not stopped, refines it to the length its file holds.
        RoundTripCase{"SierpinskiCurveStoppedByEscape",
                      [] {
                        MenuChoiceTestAccess::Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
                        gui::QueueEscape();
                        MenuChoiceTestAccess::Choose(kCmdFractalsSierpinskiCurve, "Sierpinski Curve");
                        gui::DropQueuedInput();
                        ASSERT_LT(TResolution, 2188) << "stopped before its last generation";
                      },
                      {}, false},
        // A refined fractal curve's t resolution typed: the curve is drawn at
        // the generation of that count (the nearest one when no generation
        // has the typed count), and the open refines it to that count again.
        // The Sierpinski curve continued by Action > "Continue Curve
        // Iteration" past the generations its drawing makes, and Set
        // Parameters' OK with ee as it stands: the curve keeps the
        // refinements (the file holds them, and its open makes them again).
        RoundTripCase{"SierpinskiCurveContinuedThenSetParametersOK",
                      [] {
                        MenuChoiceTestAccess::Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
                        ChooseCategoryByWidget(kCmdFractalsSierpinskiCurve);
                        ChooseCategoryByWidget(kCmdActionContinueCurveIteration);
                        ASSERT_EQ(TResolution, 6562);
                        MenuChoiceTestAccess::Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
                        ASSERT_NE(TheSetParametersOKButton, nullptr);
                        gui::Click(TheSetParametersOKButton);
                        ASSERT_EQ(TheSetParametersOKButton, nullptr) << "the dialog stayed";
                        EXPECT_EQ(TResolution, 6562) << "Set Parameters' OK lost the continued iteration";
                      },
                      {}, false},
        RoundTripCase{"KochSnowflakeWithTResolution200",
                      [] { TypeFractalCurveTResolution(kCmdFractalsKochSnowflake, "200", 193, 3); }, {}, false},
        RoundTripCase{"HilbertSquareFillWithTResolution1000",
                      [] { TypeFractalCurveTResolution(kCmdFractalsHilbertSquareFillCurve, "1000", 1026, 4); }, {},
                      false},
        RoundTripCase{"SierpinskiCurveWithTResolution730",
                      [] { TypeFractalCurveTResolution(kCmdFractalsSierpinskiCurve, "730", 730, 6); }, {}, false},
        RoundTripCase{"HilbertCubeFillWithTResolution600",
                      [] { TypeFractalCurveTResolution(kCmdFractalsHilbertCubeFillCurve, "600", 514, 2); }, {}, false},
        // A drag draws the cube fill anew at its generation: the stage the
        // dialog took, which the save then holds.
        RoundTripCase{"HilbertCubeFillWithTResolution600ThenADrag",
                      [] {
                        TypeFractalCurveTResolution(kCmdFractalsHilbertCubeFillCurve, "600", 514, 2);
                        ASSERT_TRUE(gui::DragInGraphicsPane({}, {{300, 260}, {340, 270}, {380, 280}}));
                        ASSERT_EQ(TResolution, 514) << "the drag drew another stage";
                      },
                      {}, false},
        // A ray trace in anaglyph: the drag ends in the ray trace, which
        // paints in white, and the file holds the stereo colouring that the
        // menus set (and the open's menus show) while anaglyph is on.
        RoundTripCase{"ImplicitEllipsoidInAnaglyphThenADrag",
                      [] {
                        MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
                        MenuChoiceTestAccess::Choose(Ellipsoid_Implicit, "Ellipsoid");
                        ASSERT_EQ(ImplicitSurfaceRenderStyle, RayTraceRenderStyle);
                        MenuChoiceTestAccess::Choose(kCmdViewAnaglyphStereoVision, "Anaglyph Stereo Vision");
                        ASSERT_TRUE(WantsAnaglyphStereo);
                        ASSERT_TRUE(gui::DragInGraphicsPane({}, {{300, 260}, {340, 270}, {380, 280}}));
                      },
                      {}, false},
        RoundTripCase{"DragonCurveWithTResolution1000",
                      [] { TypeFractalCurveTResolution(kCmdFractalsDragonCurve, "1000", 769, 8); }, {}, false},
        RoundTripCase{"KdVInitialValueGaussianWithXResolution200",
                      [] { TypeWaveXResolution(KdVGaussianInitialCondition, "200", 256); }, {}, true},
        // The exponent ee the x resolution set is the one Set Parameters
        // shows and its OK keeps: the wave is drawn again at that count.
        RoundTripCase{"KdVInitialValueGaussianWithXResolution200ThenSetParameters",
                      [] {
                        TypeWaveXResolution(KdVGaussianInitialCondition, "200", 256);
                        MenuChoiceTestAccess::Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
                        ASSERT_NE(EEX_Str, nullptr);
                        EXPECT_EQ(gui::Text(EEX_Str), "8") << "the field of ee shows another exponent";
                        gui::QueueEscape();
                        gui::Click(TheSetParametersOKButton);
                        gui::DropQueuedInput();
                        ASSERT_EQ(XResolution, 256) << "Set Parameters' OK put another x resolution back";
                      },
                      {}, true},
        RoundTripCase{"NLSInitialValueGaussianWithItsXResolutionTypedBack",
                      [] { TypeWaveXResolution(CubicSchrodingerGaussianInitialCondition, "1024", 1024); }, {}, true},
        // An initial-value wave samples -ff/2 .. ff/2: the range is saved
        // whole, ff with 10 decimals (2 pi, 20/3), and the open draws the
        // range saved; chosen, after its x resolution, its parameters and
        // its user formula's dialog.
        RoundTripCase{"KdVZabuskyKruskalChosen", [] { ChooseWave(KdVZabuskyKruskalInitialCondition); }, {}, true},
        RoundTripCase{"KdVZabuskyKruskalWithXResolution100",
                      [] { TypeWaveXResolution(KdVZabuskyKruskalInitialCondition, "100", 128); }, {}, true},
        RoundTripCase{"NLSInitialValueGaussianWithFFTyped20Over3",
                      [] { TypeWavePeriod(CubicSchrodingerGaussianInitialCondition, "20/3", 20.0 / 3.0); }, {}, true},
        // Option held without Command as the item is chosen: nothing runs,
        // and the file holds the sampling and display the open's run takes.
        RoundTripCase{"KdVZabuskyKruskalChosenWithOptionHeld",
                      [] { ChooseWaveWithOptionHeld(KdVZabuskyKruskalInitialCondition); }, {}, true},
        RoundTripCase{"NLSInitialValueGaussianChosenWithOptionHeld",
                      [] { ChooseWaveWithOptionHeld(CubicSchrodingerGaussianInitialCondition); }, {}, true},
        // The semi-classical limit with a small bb runs on the short period
        // it leaves for the next run: the file holds the range drawn.
        RoundTripCase{"NLSSemiClassicalLimitWithBBTyped0_05",
                      [] {
                        TypeWaveBB(CubicSchrodingerSCLInitialCondition, "0.05");
                        ASSERT_EQ(FF, 3);
                      },
                      {}, true},
        // Taken with Option held, nothing is drawn: the rescaling is the
        // one the next drawing takes, and the file holds it.
        RoundTripCase{"NLSSemiClassicalLimitWithBBTyped0_05AndOKWithOptionHeld",
                      [] {
                        TypeWaveBB(CubicSchrodingerSCLInitialCondition, "0.05", true);
                        ASSERT_EQ(BB, 0.05);
                      },
                      {}, true},
        RoundTripCase{"NLSSemiClassicalLimitChosenWithOptionHeld",
                      [] { ChooseWaveWithOptionHeld(CubicSchrodingerSCLInitialCondition); }, {}, true},
        // The same after the sine-Gordon breather, whose solution code stays
        // set: its normalisation leaves another equation's parameters alone.
        RoundTripCase{"NLSSemiClassicalLimitWithBBTyped0_05AfterTheSineGordonBreather",
                      [] {
                        ChooseWave(SineGordonBreather);
                        TypeWaveBB(CubicSchrodingerSCLInitialCondition, "0.05");
                        ASSERT_EQ(BB, 0.05) << "bb was taken for the breather's";
                        ASSERT_EQ(FF, 3);
                      },
                      {}, true},
        // A breather of a huge bb draws the grid at its largest: the
        // resolutions it sets are ones a file holds.
        RoundTripCase{"SineGordonBreatherWithBBTyped2147483647",
                      [] {
                        TypeWaveBB(SineGordonBreather, "2147483647");
                        ASSERT_EQ(BB, 2147483647);
                      },
                      {}, true},
        // A closed-form wave chosen with Option held is not drawn either: the
        // file holds the sampling and display the open's drawing takes.
        RoundTripCase{"KdVTravelingWaveChosenWithOptionHeld", [] { ChooseWaveWithOptionHeld(KdV1Soliton); }, {}, true},
        RoundTripCase{"NLSTravelingWaveChosenWithOptionHeld",
                      [] { ChooseWaveWithOptionHeld(CubicSchrodinger1Soliton); }, {}, true},
        RoundTripCase{"SineGordonBreatherChosenWithOptionHeld",
                      [] { ChooseWaveWithOptionHeld(SineGordonBreather); }, {}, true},
        // The initial values taken from closed-form solutions: the run
        // evaluates them under their solution codes, and the aa-soliton
        // takes a whole aa.
        RoundTripCase{"NLSInitialValue2SolitonChosenWithOptionHeld",
                      [] { ChooseWaveWithOptionHeld(CubicSchrodinger2SolitonInitialCondition); }, {}, true},
        RoundTripCase{"KdVInitialValueAASolitonWithAATyped2_5AndOKWithOptionHeld",
                      [] {
                        TypeWaveBB(KdVAASolitonInitialCondition, "2.5", true, &AAX_Str);
                        ASSERT_EQ(AA, 2) << "not the whole aa the drawing takes";
                      },
                      {}, true},
        RoundTripCase{"InviscidBurgersChosenWithOptionHeld",
                      [] { ChooseWaveWithOptionHeld(kCmdWavesInviscidBurgersEquation); }, {}, true},
        RoundTripCase{"WaveGroupAndEnvelopeChosenWithOptionHeld",
                      [] { ChooseWaveWithOptionHeld(kCmdWavesWaveGroupAndEnvelope); }, {}, true},
        // The sine-Gordon surfaces make their u range from the v step and
        // the u resolution from the u range: an end typed as far as the field
        // takes it gives a resolution the file holds (a far UMin) and one
        // that the range made gives back (a v range turned round).
        RoundTripCase{"BreatherSurfaceWithItsUMinAtTheFieldsLowest",
                      [] { TypeSurfaceRangeEnd(BreatherSurface, &SetUMin, "-1e200"); }, {}, false},
        RoundTripCase{"BreatherSurfaceWithItsVMaxAtTheFieldsLowest",
                      [] { TypeSurfaceRangeEnd(BreatherSurface, &SetVMax, "-1e200"); }, {}, false},
        // Boy's surface drawn with its contours over a u range whose nodes,
        // all but the last, lie past what a double holds: drawn without a
        // word, also when the open draws it.
        RoundTripCase{"BoysSurfaceWithContoursWithItsUMinAtTheFieldsLowest",
                      [] { TypeSurfaceRangeEnd(BoysSurface_Bryant_Kusner, &SetUMin, "-1e200"); }, {}, false},
        RoundTripCase{"KdVUserInitialValueConfirmed",
                      [] {
                        ChooseWave(KdVUserInitialCondition);
                        ASSERT_NE(TheUserODEOKButton, nullptr);
                        gui::QueueEscape();
                        gui::Click(TheUserODEOKButton);
                        gui::DropQueuedInput();
                        ASSERT_EQ(TheUserODEOKButton, nullptr) << "the dialog stayed";
                      },
                      {}, true}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// A surface read from a data file of version 2 loses its orientation when the
// background is chosen anew (that file holds no orientation); a settings file
// saved in between changes nothing of that: the pane after "Custom
// Background..." is the pane without the save.
TEST_F(SettingsFiles, AnImportedSurfacesCustomBackgroundIsTheSameAfterASave) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Enneper, "Enneper Surface");
  gChosenPath = (dir_ / "e.surf").string();
  Choose(kCmdFileSaveSurfaceData, "Save Surface Data...");
  // Version 2: the same lines without the normal corrector of its one tile.
  std::ifstream in(dir_ / "e.surf", std::ios::binary);
  std::vector<std::string> lines = SplitLines(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_EQ(lines[1], "3");
  ASSERT_EQ(lines[4], "1") << "one tile";
  lines[1] = "2";
  WriteFile("e2.surf", JoinLines(lines, lines.size() - 1));
  SetColorChooserProc([](const std::string&, const RGBColor&, RGBColor& chosen) {
    chosen = RGBColor{0x3030, 0x6060, 0x9090};
    return true;
  });
  gui::Snapshot panes[2];
  for (int saved = 0; saved < 2; ++saved) {
    SCOPED_TRACE(saved == 1 ? "saved" : "not saved");
    gChosenPath = (dir_ / "e2.surf").string();
    Choose(kCmdFileReadSurfaceData, "Read Surface Data...");
    ASSERT_EQ(TheSurface, ImportedSurface);
    Choose(kCmdViewStandardOrientation, "Standard Orientation");
    if (saved == 1) SaveThroughMenu("e.stng");
    Choose(kCmdViewBlackBackground, "Black Background");
    Choose(kCmdViewCustomBackground, "Custom Background...");
    panes[saved] = Pane();
  }
  SetColorChooserProc(nullptr);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(DifferingPixels(panes[0], panes[1]), 0);
}

// A save writes the state and changes nothing of it. Objects of each
// category in the display states the drawing reads beside the object (a
// space curve shown as a tube or developable, also in side-by-side stereo and
// when opened from its file, a ray trace, a render style, a point cloud, the
// Riemann sphere) are redrawn by View > "Perspective Projection": the redraw
// after "Save Settings..." is the redraw without it, pixel for pixel.
struct SaveThenRedrawCase {
  const char* name;
  void (*reach)();
  bool openedFromItsFile;  // saved and opened before the redraws
};

void PrintTo(const SaveThenRedrawCase& c, std::ostream* os) { *os << c.name; }

class SaveThenRedraw : public SettingsFiles, public ::testing::WithParamInterface<SaveThenRedrawCase> {};

TEST_P(SaveThenRedraw, TheRedrawAfterASaveIsTheRedrawWithoutIt) {
  gui::VirtualTime clock(1000);
  const SaveThenRedrawCase& c = GetParam();
  // A small pane keeps the ray traces quick.
  XGraphicsWindow->SetWindowSize(400, 300 + 20);
  gui::PumpEvents();
  c.reach();
  gui::DropQueuedInput();
  if (c.openedFromItsFile) {
    SaveThroughMenu("own.stng");
    OpenThroughMenu("own.stng");
  }
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  Choose(kCmdViewPerspectiveProjection, "Perspective Projection");
  const gui::Snapshot unsaved = WindowPane();
  const gui::Colour back = CornerColour(unsaved);
  ASSERT_GT(unsaved.CountDifferent(back, {0, 0, unsaved.Width(), unsaved.Height()}), 2000) << "nothing drawn";
  SaveThroughMenu("s.stng");
  ASSERT_TRUE(fs::file_size(dir_ / "s.stng") > 0);
  Choose(kCmdViewPerspectiveProjection, "Perspective Projection");
  const gui::Snapshot saved = WindowPane();
  EXPECT_EQ(DifferingPixels(unsaved, saved), 0)
      << "ink " << saved.CountDifferent(back, {0, 0, saved.Width(), saved.Height()}) << " after the save, "
      << unsaved.CountDifferent(back, {0, 0, unsaved.Width(), unsaved.Height()}) << " without it";
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

void ChooseSpaceCurveShownAs(std::int32_t curve, const char* curveLabel, std::int32_t shownAs, const char* shownLabel) {
  MenuChoiceTestAccess::Choose(kCmdCategorySpaceCurves, "Space Curves");
  MenuChoiceTestAccess::Choose(curve, curveLabel);
  MenuChoiceTestAccess::Choose(shownAs, shownLabel);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayStates, SaveThenRedraw,
    ::testing::Values(
        SaveThenRedrawCase{"HelixAsATube",
                           [] { ChooseSpaceCurveShownAs(Helix, "Helix", kCmdActionShowAsTube, "Show As Tube"); },
                           false},
        SaveThenRedrawCase{"HelixAsATubeOpenedFromItsFile",
                           [] { ChooseSpaceCurveShownAs(Helix, "Helix", kCmdActionShowAsTube, "Show As Tube"); },
                           true},
        SaveThenRedrawCase{"HelixAsATubeInCrossEyedStereo",
                           [] {
                             ChooseSpaceCurveShownAs(Helix, "Helix", kCmdActionShowAsTube, "Show As Tube");
                             MenuChoiceTestAccess::Choose(kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision");
                           },
                           false},
        SaveThenRedrawCase{"TrefoilAsATangentDevelopable",
                           [] {
                             ChooseSpaceCurveShownAs(TrefoilKnot, "Trefoil Knot", kCmdActionShowTangentDevelopable,
                                                     "Show Tangent Developable");
                           },
                           false},
        SaveThenRedrawCase{"RayTracedImplicitTorusInParallelView",
                           [] {
                             MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
                             MenuChoiceTestAccess::Choose(Torus_Implicit, "Torus");
                             MenuChoiceTestAccess::Choose(kCmdActionUseRaytraceRendering, "Use Raytrace Rendering");
                             MenuChoiceTestAccess::Choose(kCmdViewParallelViewStereoVision,
                                                          "Parallel View Stereo Vision");
                           },
                           false},
        SaveThenRedrawCase{"TorusWithFlatShading",
                           [] {
                             MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
                             MenuChoiceTestAccess::Choose(Torus, "Torus");
                             MenuChoiceTestAccess::Choose(kCmdViewUseFlatShading, "Use Flat Shading");
                           },
                           false},
        SaveThenRedrawCase{"TorusAsAPointCloud",
                           [] {
                             MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
                             MenuChoiceTestAccess::Choose(Torus, "Torus");
                             MenuChoiceTestAccess::Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
                           },
                           false},
        SaveThenRedrawCase{"IcosahedronOnWhite",
                           [] {
                             MenuChoiceTestAccess::Choose(kCmdCategoryPolyhedra, "Polyhedra");
                             MenuChoiceTestAccess::Choose(AnIcosahedron, "Icosahedron");
                             MenuChoiceTestAccess::Choose(kCmdViewWhiteBackground, "White Background");
                           },
                           false},
        SaveThenRedrawCase{"SquaringOnTheRiemannSphere",
                           [] {
                             MenuChoiceTestAccess::Choose(kCmdCategoryConformalMaps, "Conformal Maps");
                             MenuChoiceTestAccess::Choose(SquaringMap, "z --> z^2");
                             MenuChoiceTestAccess::Choose(kCmdActionShowImageOnRiemannSphere,
                                                          "Show Image On Riemann Sphere");
                           },
                           false},
        SaveThenRedrawCase{"KochSnowflakeOnWhite",
                           [] {
                             MenuChoiceTestAccess::Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
                             MenuChoiceTestAccess::Choose(kCmdFractalsKochSnowflake, "Koch Snowflake");
                             MenuChoiceTestAccess::Choose(kCmdViewWhiteBackground, "White Background");
                           },
                           false},
        SaveThenRedrawCase{"CassinianOvalOnWhite",
                           [] {
                             MenuChoiceTestAccess::Choose(kCmdCategoryPlaneCurves, "Plane Curves");
                             MenuChoiceTestAccess::Choose(CassinianOval, "Implicit Cassinian Oval");
                             MenuChoiceTestAccess::Choose(kCmdViewWhiteBackground, "White Background");
                           },
                           false}),
    [](const ::testing::TestParamInfo<SaveThenRedrawCase>& info) { return std::string(info.param.name); });

// The integrator of the two-dimensional first-order equations has no line in
// the file. Each method item draws the orbit again with its method (and the
// step and time span the items set): Use Euler Method chosen, saved and
// opened opens the orbit drawn by Runge-Kutta, as Use Runge-Kutta2D draws
// it, with that item checked and the other methods not.
TEST_F(SettingsFiles, AnIntegratorNoLineHoldsOpensAsRungeKuttaWithItsCheckMark) {
  gui::VirtualTime clock(1000);
  Choose(kCmdODE2D_1stOrder, "ODE(2D) 1st Order");
  Choose(HarmonicOscill2D1stOrder, "Harmonic Oscillator (1st Order)");
  using action_items::Checked;
  Choose(kCmdActionUseRungeKutta2D, "Use Runge-Kutta2D");
  gui::PumpEvents();
  const gui::Snapshot rungeKutta = Pane();
  const gui::Colour back = rungeKutta.At(2, 2);
  ASSERT_GT(rungeKutta.CountDifferent(back, {0, 0, rungeKutta.Width(), rungeKutta.Height()}), 1000) << "nothing drawn";
  Choose(kCmdActionUseEulerMethod, "Use Euler Method");
  gui::PumpEvents();
  ASSERT_TRUE(Checked(kCmdActionUseEulerMethod));
  EXPECT_GT(DifferingPixels(rungeKutta, Pane()), 100) << "the Euler steps draw their own orbit";
  SaveThroughMenu("euler.stng");
  OpenThroughMenu("euler.stng");
  gui::PumpEvents();
  EXPECT_EQ(DifferingPixels(rungeKutta, Pane()), 0) << "the orbit of the Runge-Kutta steps";
  EXPECT_EQ(ODEMethod, 4);
  EXPECT_TRUE(Checked(kCmdActionUseRungeKutta2D));
  for (std::int32_t id : {kCmdActionUseEulerMethod, kCmdActionUseMidpointTangent, kCmdActionUseTaylor2ndOrder,
                          kCmdActionUseMidpointTaylor2})
    EXPECT_FALSE(Checked(id)) << id;
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// Nor has the demo mode a line. "Turn demo mode ON" draws the orbit as a
// chain of accuracy pictures (the true orbit's dots in dark green, the
// method's construction in magenta, cyan and light blue); the file saved
// then opens the plain orbit of the demo's step and span, drawn in none of
// these colours, with the item unchecked.
TEST_F(SettingsFiles, ADemoModeOrbitOpensAsThePlainOrbitWithTheModeOff) {
  gui::VirtualTime clock(1000);
  Choose(kCmdODE2D_1stOrder, "ODE(2D) 1st Order");
  Choose(HarmonicOscill2D1stOrder, "Harmonic Oscillator (1st Order)");
  using action_items::Checked;
  auto demoPixels = [](const gui::Snapshot& s) {
    auto colour = [](const RGBColor& c) -> gui::Colour {
      return (static_cast<gui::Colour>(c.Red >> 8) << 16) | (static_cast<gui::Colour>(c.Green >> 8) << 8) |
             static_cast<gui::Colour>(c.Blue >> 8);
    };
    const gui::Colour demo[] = {colour(MyDarkGreen), colour(MyMagenta), colour(MyCyan), colour(MyLightBlue)};
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x)
        n += std::find(std::begin(demo), std::end(demo), s.At(x, y)) != std::end(demo);
    return n;
  };
  gui::PumpEvents();
  ASSERT_EQ(demoPixels(Pane()), 0) << "the plain orbit has none of the demo's colours";
  Choose(kCmdActionTurnDemoModeOn, "Turn demo mode ON");
  gui::PumpEvents();
  ASSERT_TRUE(Checked(kCmdActionTurnDemoModeOn));
  EXPECT_GT(demoPixels(Pane()), 50) << "the item draws the accuracy pictures";
  const double step = StepSize, span = TimeSpan;
  SaveThroughMenu("demo.stng");
  OpenThroughMenu("demo.stng");
  gui::PumpEvents();
  const gui::Snapshot opened = Pane();
  EXPECT_FALSE(ODEDemoMode);
  EXPECT_FALSE(Checked(kCmdActionTurnDemoModeOn));
  EXPECT_EQ(demoPixels(opened), 0) << "the plain orbit";
  EXPECT_GT(opened.CountDifferent(opened.At(2, 2), {0, 0, opened.Width(), opened.Height()}), 1000) << "nothing drawn";
  EXPECT_EQ(StepSize, step);
  EXPECT_EQ(TimeSpan, span);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// An object chosen from its menu and saved, another state reached, the file
// opened: the picture and the menus (every item's enabling and check mark)
// are those of the choice, whatever the state before the open held that the
// file has no line for (another monad, the item checked, the circular
// display, a continued run, the Fourier display), as in a new session.
struct OpenAfterCase {
  const char* name;
  void (*reach)();
  void (*between)();
  bool runsUntilStopped;  // the picture animates until Escape
  // An item chosen right after the save and again after the open (0: none):
  // it draws the same picture from the state saved and from the state opened.
  std::int32_t afterward = 0;
};

void PrintTo(const OpenAfterCase& c, std::ostream* os) { *os << c.name; }

class OpenedAfterAnotherState : public SettingsFiles, public ::testing::WithParamInterface<OpenAfterCase> {
 protected:
  // Every menu and item of the bar with its enabling and check mark, sorted.
  static std::vector<std::string> Menus() {
    std::vector<std::string> menus;
    for (const gui::BarEntry& e : gui::WalkBar()) {
      GtkWidget* item = gui::MenuItemWidget(e.cmdID);
      const bool checked =
          item != nullptr && GTK_IS_CHECK_MENU_ITEM(item) && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item));
      menus.push_back(e.path + (e.sensitive ? "" : " (greyed)") + (checked ? " (checked)" : ""));
    }
    std::sort(menus.begin(), menus.end());
    return menus;
  }
};

// An item chosen by its widget's label, for a still picture: no Escape
// queued, which would stop the picture being drawn.
void ChooseStillByWidget(std::int32_t id) {
  GtkWidget* item = gui::MenuItemWidget(id);
  ASSERT_NE(item, nullptr) << id;
  ASSERT_TRUE(gtk_widget_is_sensitive(item)) << id;
  MenuChoiceTestAccess::Choose(id, gui::MenuItemLabel(item));
}

TEST_P(OpenedAfterAnotherState, TheOpenDrawsThePictureOfTheChoice) {
  gui::VirtualTime clock(1000);
  const OpenAfterCase& c = GetParam();
  c.reach();
  gui::DropQueuedInput();
  gui::PumpEvents();
  const gui::Snapshot chosen = Pane();
  const std::vector<std::string> chosenMenus = Menus();
  const gui::Colour back = chosen.At(2, 2);
  ASSERT_GT(chosen.CountDifferent(back, {0, 0, chosen.Width(), chosen.Height()}), 1000) << "nothing drawn";
  SaveThroughMenu("a.stng");
  gui::Snapshot chosenAfterward;
  if (c.afterward != 0) {
    ChooseStillByWidget(c.afterward);
    chosenAfterward = Pane();
  }
  c.between();
  gui::DropQueuedInput();
  if (c.runsUntilStopped) gui::QueueEscape();
  OpenThroughMenu("a.stng");
  gui::DropQueuedInput();
  gui::PumpEvents();
  const gui::Snapshot opened = Pane();
  EXPECT_EQ(DifferingPixels(chosen, opened), 0)
      << "ink " << opened.CountDifferent(back, {0, 0, opened.Width(), opened.Height()}) << " after the open, "
      << chosen.CountDifferent(back, {0, 0, chosen.Width(), chosen.Height()}) << " after the choice";
  const std::vector<std::string> openedMenus = Menus();
  std::vector<std::string> differing;
  std::set_symmetric_difference(chosenMenus.begin(), chosenMenus.end(), openedMenus.begin(), openedMenus.end(),
                                std::back_inserter(differing));
  EXPECT_EQ(differing, std::vector<std::string>{}) << "menus of the choice and of the open";
  if (c.afterward != 0) {
    ChooseStillByWidget(c.afterward);
    EXPECT_EQ(DifferingPixels(chosenAfterward, Pane()), 0) << "item " << c.afterward << " after the save and the open";
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// An item chosen by its widget's label, an Escape queued for a drawing that
// runs until stopped.
void ChooseByWidget(std::int32_t id) {
  GtkWidget* item = gui::MenuItemWidget(id);
  ASSERT_NE(item, nullptr) << id;
  ASSERT_TRUE(gtk_widget_is_sensitive(item)) << id;
  gui::QueueEscape();
  MenuChoiceTestAccess::Choose(id, gui::MenuItemLabel(item));
  gui::DropQueuedInput();
}

void ChooseSurface(std::int32_t surface) {
  MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
  GtkWidget* item = gui::MenuItemWidget(surface);
  ASSERT_NE(item, nullptr) << surface;
  MenuChoiceTestAccess::Choose(surface, gui::MenuItemLabel(item));
}

INSTANTIATE_TEST_SUITE_P(
    States, OpenedAfterAnotherState,
    ::testing::Values(
        OpenAfterCase{"AnandWard2x2MonadAfterThe3x3", [] { ChooseSurface(kCmdAnandWardFrom2x2Monad); },
                      [] {
                        // Option held: the 3x3 monad is built, not drawn.
                        SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
                        ChooseSurface(kCmdAnandWardFrom3x3Monad);
                        SetModifierSourceForTesting(nullptr);
                      },
                      false},
        OpenAfterCase{"WardTwoSolitonAfterTheMultiSolitonAndTheTorus", [] { ChooseSurface(TwoSoliton_Z); },
                      [] {
                        // Option held: each is set up, not drawn.
                        SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
                        ChooseSurface(MultiSoliton_I);
                        ChooseSurface(Torus);
                        SetModifierSourceForTesting(nullptr);
                      },
                      false},
        OpenAfterCase{"PeriodicSineGordonSurface", [] { ChooseSurface(Periodic_K_1Surface); },
                      [] {}, false},
        // A graph's curve and axes, moved by a drag: the open draws the axes
        // in the axes' pen, not in the curve's colour the drag drew last.
        OpenAfterCase{"ImplicitCubicRationalGraphAfterADrag",
                      [] {
                        MenuChoiceTestAccess::Choose(kCmdCategoryPlaneCurves, "Plane Curves");
                        ChooseStillByWidget(RationalCubicAsGraphII);
                        ASSERT_TRUE(gui::DragInGraphicsPane({}, {{300, 260}, {340, 270}, {380, 280}}));
                      },
                      [] {}, false},
        OpenAfterCase{"KdVTravelingWaveAfterTheSineGordonBreather", [] { ChooseWave(KdV1Soliton); },
                      [] { ChooseByWidget(SineGordonBreather); }, true},
        OpenAfterCase{"NLSInitialValueGaussianAfterThe1Soliton",
                      [] { ChooseWave(CubicSchrodingerGaussianInitialCondition); },
                      [] { ChooseByWidget(CubicSchrodinger1SolitonInitialCondition); }, true},
        OpenAfterCase{"KdVInitialValueGaussianAfterContinue", [] { ChooseWave(KdVGaussianInitialCondition); },
                      [] { ChooseByWidget(kCmdActionContinue); }, true},
        OpenAfterCase{"KdVInitialValueGaussianAfterTheFourierTransformOnly",
                      [] { ChooseWave(KdVGaussianInitialCondition); },
                      [] { ChooseByWidget(kCmdActionDisplayFourierTransformOnly); }, true},
        // A sine-Gordon graph after its wave was chosen with Option and
        // Command held: the graph shows the solution or derivative its line
        // holds (not the swap the keys made in the profile before it), and
        // its ranges tell the next graph to take the second set again, also
        // after the wave was chosen plainly before the open.
        OpenAfterCase{"SineGordonGraphChosenWithOptionAndCommandAfterThePlainChoice",
                      [] {
                        ChooseWaveWithOptionAndCommandHeld(SineGordon1Soliton);
                        ChooseStillByWidget(kCmdActionDisplayAsGraph);
                      },
                      [] { ChooseByWidget(SineGordon1Soliton); }, false, kCmdActionDisplayAsGraph},
        // Time slices over the first ranges, and the wave chosen with Option
        // and Command held before the open: the open takes over neither the
        // second ranges nor the keys' swap from the wave shown before it.
        OpenAfterCase{"SineGordonTwoSolitonGraphAfterTheChoiceWithOptionAndCommand",
                      [] {
                        ChooseWave(SineGordon2Soliton);
                        ChooseStillByWidget(kCmdActionDisplayTimeSlices);
                      },
                      [] { ChooseWaveWithOptionAndCommandHeld(SineGordon2Soliton); }, false,
                      kCmdActionDisplayAsGraph},
        // The graph over the second set, then its time range typed and drawn
        // by Create: the x range still tells that the wave was chosen with
        // Option and Command held, so the next graph takes the second set
        // again after the open as it does where the file was saved.
        OpenAfterCase{"SineGordonGraphChosenWithOptionAndCommandThenItsTimeRangeTyped",
                      [] {
                        ChooseWaveWithOptionAndCommandHeld(SineGordon1Soliton);
                        ChooseStillByWidget(kCmdActionDisplayAsGraph);
                        MenuChoiceTestAccess::Choose(kCmdSettingsSetTUVRanges, "Set t,u,v ranges...");
                        ASSERT_NE(SetTMin, nullptr);
                        gui::Type(SetTMin, "-2");
                        gui::Type(SetTMax, "6");
                        gui::Click(TheSet_T_U_V_RangesCreateButton);
                        ASSERT_EQ(SetTMin, nullptr) << "the dialog stayed";
                        ASSERT_EQ(TMin, -2.0);
                      },
                      [] { ChooseByWidget(SineGordon1Soliton); }, false, kCmdActionDisplayAsGraph},
        // The same with the scale changed: the graph shown in cross-eyed
        // stereo.
        OpenAfterCase{"SineGordonGraphChosenWithOptionAndCommandThenShownCrossEyed",
                      [] {
                        ChooseWaveWithOptionAndCommandHeld(SineGordon3Soliton);
                        ChooseStillByWidget(kCmdActionDisplayAsGraph);
                        MenuChoiceTestAccess::Choose(kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision");
                        ASSERT_TRUE(WantsCrossEyedStereo);
                      },
                      [] { ChooseByWidget(SineGordon3Soliton); }, false, kCmdActionDisplayAsGraph}),
    [](const ::testing::TestParamInfo<OpenAfterCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// An object saved right after it was chosen, other items chosen (each with
// Escape queued, so that a picture that runs until stopped ends at its first
// frame), and the file opened: the pane is the one its item drew. What the
// item builds beyond the file's lines comes from the object, not from the
// object shown before.
struct OpenedAfterCase {
  const char* name;
  std::vector<std::int32_t> saved;   // items chosen, then the save
  std::vector<std::int32_t> before;  // items chosen after the save, before the open
};

void PrintTo(const OpenedAfterCase& c, std::ostream* os) { *os << c.name; }

class OpenedAfterAnother : public SettingsFiles, public ::testing::WithParamInterface<OpenedAfterCase> {
 protected:
  static void ChooseWithEscapeQueued(std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    ASSERT_TRUE(gtk_widget_is_sensitive(item)) << id;
    gui::QueueEscape();
    Choose(id, gui::MenuItemLabel(item));
    gui::DropQueuedInput();
  }
};

TEST_P(OpenedAfterAnother, DrawsAsItsItemDid) {
  gui::VirtualTime clock(1000);
  for (std::int32_t id : GetParam().saved) ChooseWithEscapeQueued(id);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot chosen = Pane();
  SaveThroughMenu("a.stng");
  for (std::int32_t id : GetParam().before) ChooseWithEscapeQueued(id);
  gui::QueueEscape();
  OpenThroughMenu("a.stng");
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(DifferingPixels(chosen, Pane()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, OpenedAfterAnother,
    ::testing::Values(
        // The cuspidal cubic's demonstration starts collinear, as its item
        // starts it.
        OpenedAfterCase{"CuspidalCubicAfterItsDemoWasSwitched",
                        {kCmdCategoryPlaneCurves, ParametrizedCuspidalCubic},
                        {kCmdActionSwitchToConcurrentCreateDemo}},
        // An implicit curve is traced anew, not taken from the curve traced
        // before.
        OpenedAfterCase{"CassinianOvalAfterTheTeissierCurve",
                        {kCmdCategoryPlaneCurves, CassinianOval},
                        {TeissierExample}},
        // The Julia set's fixed and periodic points are marked, as its item
        // marks them.
        OpenedAfterCase{"JuliaSetAfterItsPeriodicPointsWereHidden",
                        {kCmdCategoryFractalsAndChaos, kCmdFractalsJuliaSetOfZ2_C},
                        {kCmdActionShowFixedAndPeriodPoints}},
        // The Henon map starts its curve from the b of the drawing saved, not
        // from the 10 decimals of its line, and marks the same point of its
        // period-4 orbit.
        OpenedAfterCase{"HenonMapRightAfterItsSave", {kCmdCategoryFractalsAndChaos, kCmdFractalsHenonMap}, {}},
        // An autonomous equation's direction field is drawn once behind its
        // orbit, a forced one's again and again.
        OpenedAfterCase{"HarmonicOscillatorAfterTheForcedOscillator",
                        {kCmdODE1D_2ndOrder, HarmonicOscillator1D},
                        {ForcedOscillator1D}},
        OpenedAfterCase{"VolterraLotkaAfterTheForcedOscillator",
                        {kCmdODE2D_1stOrder, VolterraLotka},
                        {kCmdODE1D_2ndOrder, ForcedOscillator1D}},
        // The marks of whole forcing periods, at the Duffing oscillator's
        // period, also after they were turned off and another period set.
        OpenedAfterCase{"ForcedDuffingAfterItsMarksWereTurnedOff",
                        {kCmdODE1D_2ndOrder, ForcedDuffingOscillator1D},
                        {kCmdActionMarkForcingPeriodOnOrbits, ForcedOscillator1D}},
        // The needles of the three-dimensional direction field, as many
        // and as long as the field's item makes them.
        OpenedAfterCase{"ToroidalFieldAfterTheLorenzAttractor",
                        {kCmdODE3D_2ndOrder, ToroidalMagneticField},
                        {kCmdODE3D_1stOrder, Lorenz}},
        // The transverse picture shows the first frame of every run.
        OpenedAfterCase{"FermiPastaUlamAfterItself",
                        {kCmdODELatticeModels, FermiPastaUlamLatticeType},
                        {FermiPastaUlamLatticeType}}),
    [](const ::testing::TestParamInfo<OpenedAfterCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A view left by a drag in the graphics pane (button 1 alone or with keys
// held): saved, opened in the saving process and in a new process (a child
// of this test binary), each open saved again, its pane read back and its
// menu bar walked. The file gives back the picture the user saw after the
// drag, in both processes, and the second saves are the first.
struct DraggedState {
  const char* name;
  std::int32_t categoryItem, object;
  std::vector<unsigned> keys;
  std::vector<gui::PanePoint> path;
  // Thrown: the button let go while the pointer still moves along the
  // path, the spin ended by Escape (path and keys then unused).
  bool thrown = false;
  // An item of the Action menu chosen after the object, before the drag
  // (0: none), such as a space curve's Show As Tube.
  std::int32_t shownAs = 0;
  // The object's choice plays its film until a key stops it (the Dirac
  // belt): an Escape queued at the choice and at each open stops the film
  // at its first frame.
  bool playsAFilm = false;
};

void PrintTo(const DraggedState& s, std::ostream* os) { *os << s.name; }

class DraggedStates : public roundtrip::RoundTripCases, public ::testing::WithParamInterface<DraggedState> {
 protected:
  // The object is drawn in a pane smaller than the start-up's: a surface's
  // shading costs by the pixel, and each case draws its object four times
  // (the choice, the release, the open here and in the new process). The
  // file holds the pane's size and the open gives it back; the drags' paths
  // lie inside the pane, above its toolbar.
  static constexpr int kPaneWidth = 512, kPaneHeight = 320;
  static std::string MakeState(const DraggedState& s) {
    ChooseItem(s.categoryItem);
    XGraphicsWindow->SetWindowSize(kPaneWidth, kPaneHeight + 20);
    gui::PumpEvents();
    if (ScreenWidth != kPaneWidth || ScreenHeight != kPaneHeight)
      return "the pane is " + std::to_string(ScreenWidth) + " x " + std::to_string(ScreenHeight);
    if (s.playsAFilm) gui::QueueEscape();
    ChooseItem(s.object);
    gui::DropQueuedInput();
    if (s.shownAs != 0) ChooseItem(s.shownAs);
    gui::DropQueuedInput();
    const gui::Snapshot chosen = PaneInFront();
    if (chosen.DistinctColours() <= 1) return "nothing drawn at the object's choice";
    if (s.thrown) {
      if (std::string thrown = Throw(); !thrown.empty()) return thrown;
    } else {
      if (!gui::DragInGraphicsPane(s.keys, s.path)) return "the drag started nothing";
      if (gui::LastDragWasThrown()) return "the drag was a throw";
      gui::DropQueuedInput();
    }
    // The view the drag leaves is another than the object's own.
    if (CountDiffering(chosen, PaneInFront()) == 0) return "the drag left the picture as it was";
    return "";
  }
  // A throw to the right, its spin ended by Escape after some frames.
  static std::string Throw() {
    GdkWindow* area = GDK_WINDOW(gui::GraphicsWindowDrawable());
    constexpr std::size_t kMoves = 10, kEscapeStep = 40;
    std::vector<std::function<void()>> steps{nullptr};
    for (std::size_t k = 1; k <= kMoves; ++k)
      steps.push_back([area, k] { gui::PointerTo(area, 300 + 12 * static_cast<int>(k), 260); });
    steps.push_back([] { gui::HoldButton(false); });
    steps.resize(kEscapeStep);
    steps.push_back([] {
      gui::KeyHeld(GDK_Escape, true);
      gui::KeyHeld(GDK_Escape, false);
    });
    steps.resize(kEscapeStep + 20);
    std::size_t ran = 0;
    gui::PointerTo(area, 300, 260);
    gui::HoldButton(true);
    {
      const gui::InputScript script(std::move(steps), 8000);
      gui::PumpEvents();
      ran = gui::InputScript::Ran();
    }
    gui::HoldButton(false);
    gui::PointerTo(area, 300, 260);
    gui::PumpEvents();
    gui::DropQueuedInput();
    if (ran <= kEscapeStep) return "the throw's spin ended before the Escape";
    if (Rotate_Translate_Dolly_Mode) return "the spin went on after the Escape";
    return "";
  }
  void OpenAsTheUserSees(const DraggedState& s, const fs::path& file) {
    if (s.playsAFilm) gui::QueueEscape();
    OpenThroughMenu(file);
    gui::DropQueuedInput();
  }
  std::string SaveCase(const DraggedState& s, const fs::path& dir) {
    gui::VirtualTime clock(1000);
    if (const std::string made = MakeState(s); !made.empty()) return made;
    if (!roundtrip::WriteLines(gui::WalkedBarLines(), roundtrip::ChosenBar(dir, 0))) return "the bar not written";
    Messages().clear();
    SaveThroughMenu(roundtrip::SavedFile(dir, 0));
    const std::string first = roundtrip::FileText(roundtrip::SavedFile(dir, 0));
    if (first.empty()) return "not saved";
    const gui::Snapshot seen = PaneInFront();
    if (!gui::WriteSnapshot(seen, roundtrip::SavedPane(dir, 0))) return "the pane not written";
    OpenAsTheUserSees(s, roundtrip::SavedFile(dir, 0));
    const gui::Snapshot opened = PaneInFront();
    SaveThroughMenu(dir_ / "b.stng");
    const std::string second = roundtrip::FileText(dir_ / "b.stng");
    if (!Messages().empty()) return "told: " + Messages().front();
    const std::string differ = roundtrip::DifferingLines(first, second, s.object);
    const long pixels = CountDiffering(seen, opened);
    if (pixels != 0 || !differ.empty())
      return "opened here:" + (pixels != 0 ? " the pane differs at " + std::to_string(pixels) + " pixels" : "") +
             (differ.empty() ? "" : " saved again differs:" + differ);
    return "same";
  }
  std::string OpenCase(const DraggedState& s, const fs::path& dir) {
    gui::VirtualTime clock(1000);
    Messages().clear();
    OpenAsTheUserSees(s, roundtrip::SavedFile(dir, 0));
    if (!gui::WriteSnapshot(PaneInFront(), roundtrip::OpenedPane(dir, 0))) return "the pane not written";
    if (!roundtrip::WriteLines(gui::WalkedBarLines(), roundtrip::OpenedBar(dir, 0))) return "the bar not written";
    SaveThroughMenu(roundtrip::OpenedFile(dir, 0));
    if (!Messages().empty()) return "told: " + Messages().front();
    (void)s;
    return "opened";
  }
};

TEST_P(DraggedStates, OpenAsSavedHereAndInANewProcess) {
  const DraggedState& s = GetParam();
  if (const std::optional<gui::ChildRun> run = gui::ThisChildRun()) {
    const bool opens = run->phase == roundtrip::kOpenPhase;
    gui::RunChildCases(*run, 1, [&](std::size_t) { return opens ? OpenCase(s, run->dir) : SaveCase(s, run->dir); });
    return;
  }
  std::map<std::size_t, std::string> saved = gui::ChildOutcomes(1, dir_, roundtrip::kSavePhase);
  ASSERT_EQ(saved[0], "same");
  std::map<std::size_t, std::string> opened = gui::ChildOutcomes(1, dir_, roundtrip::kOpenPhase);
  const std::vector<roundtrip::ObjectCase> asObjectCase{{s.object, 0, 0}};
  EXPECT_EQ(roundtrip::RoundTripCases::InANewProcess(asObjectCase, 0, opened[0], dir_), "same");
}

const std::vector<gui::PanePoint> kDragRight = {{300, 260}, {340, 270}, {380, 280}};
const std::vector<gui::PanePoint> kDragUp = {{300, 300}, {300, 275}, {300, 250}};

INSTANTIATE_TEST_SUITE_P(
    Drags, DraggedStates,
    ::testing::Values(
        // The implicit torus drawn as its point cloud, moved with Control
        // held: the cloud the drag ends in is the one the open builds.
        DraggedState{"ImplicitTorusCloudMovedWithControl", kCmdCategorySurfaces, Torus_Implicit, {GDK_Control_L},
                     kDragRight},
        DraggedState{"ImplicitTorusCloudTurned", kCmdCategorySurfaces, Torus_Implicit, {}, kDragRight},
        DraggedState{"CayleyCubicCloudMovedAlongTheViewWithShiftAndOption", kCmdCategorySurfaces,
                     CayleyCubic_Implicit, {GDK_Shift_L, GDK_Alt_L}, kDragUp},
        DraggedState{"WhitneyUmbrellaCloudMovedWithControl", kCmdCategorySurfaces, WhitneyUmbrella_Implicit,
                     {GDK_Control_L}, kDragRight},
        // A surface drawn with its contours, moved along the view with
        // Shift and Option held: the release draws the surface, Option
        // being the drag's key.
        DraggedState{"LissajousSurfaceMovedAlongTheViewWithShiftAndOption", kCmdCategorySurfaces, LissajousSurface,
                     {GDK_Shift_L, GDK_Alt_L}, kDragUp},
        DraggedState{"LissajousSurfaceTurnedWithOption", kCmdCategorySurfaces, LissajousSurface, {GDK_Alt_L},
                     kDragRight},
        // The translation the mouse moves, held as the file's lines hold it.
        DraggedState{"EnneperSurfaceMovedWithControl", kCmdCategorySurfaces, Enneper, {GDK_Control_L}, kDragRight},
        DraggedState{"EnneperSurfaceMovedAlongTheViewWithShiftAndOption", kCmdCategorySurfaces, Enneper,
                     {GDK_Shift_L, GDK_Alt_L}, kDragUp},
        DraggedState{"EnneperSurfaceTurned", kCmdCategorySurfaces, Enneper, {}, kDragRight},
        DraggedState{"EnneperSurfaceZoomedWithShift", kCmdCategorySurfaces, Enneper, {GDK_Shift_L}, kDragUp},
        DraggedState{"EnneperSurfaceThrown", kCmdCategorySurfaces, Enneper, {}, {}, true},
        // A surface of Weierstrass data, and one shown as the point cloud of
        // its grid (in anaglyph, into the room).
        DraggedState{"CostaSurfaceMovedWithControl", kCmdCategorySurfaces, Costa, {GDK_Control_L}, kDragRight},
        DraggedState{"CostaSurfaceMovedAlongTheViewWithShiftAndOption", kCmdCategorySurfaces, Costa,
                     {GDK_Shift_L, GDK_Alt_L}, kDragUp},
        DraggedState{"ParaboloidCloudMovedAlongTheViewWithShiftAndOption", kCmdCategorySurfaces, Paraboloid,
                     {GDK_Shift_L, GDK_Alt_L}, kDragUp},
        DraggedState{"ParaboloidCloudMovedWithControl", kCmdCategorySurfaces, Paraboloid, {GDK_Control_L},
                     kDragRight},
        DraggedState{"ImplicitTorusCloudThrown", kCmdCategorySurfaces, Torus_Implicit, {}, {}, true},
        // The Dirac belt, and a space curve shown as a tube: surfaces of
        // their own kinds.
        DraggedState{"DiracBeltTurned", kCmdCategorySurfaces, DiracBelt, {}, kDragRight, false, 0, true},
        DraggedState{"DiracBeltMovedWithControl", kCmdCategorySurfaces, DiracBelt, {GDK_Control_L}, kDragRight, false, 0,
                     true},
        DraggedState{"HelixTubeTurned", kCmdCategorySpaceCurves, Helix, {}, kDragRight, false, kCmdActionShowAsTube},
        DraggedState{"HelixTubeMovedWithControl", kCmdCategorySpaceCurves, Helix, {GDK_Control_L}, kDragRight, false,
                     kCmdActionShowAsTube}),
    [](const ::testing::TestParamInfo<DraggedState>& info) { return std::string(info.param.name); });

}  // namespace
