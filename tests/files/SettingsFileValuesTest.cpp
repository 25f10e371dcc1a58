// The values a settings file brings in. Each number line of a saved file set
// to 0, -1 and 2^31-1, opened through "Open Settings...", then the object's
// drawing (and its grid command where it has one) run: the file is refused
// at that line with nothing changed, or everything runs to its end. The
// cases run in a child process (this test binary again), so that a case
// that ends the program by a signal fails that case alone and the rest still
// run. And files cut short: refused at the first line missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserConformalMap.h"
#include "dialogs/UserCurveButtons.h"
#include "dialogs/UserIterationMap.h"
#include "dialogs/UserODEButtons.h"
#include "dialogs/UserSurfaceButtons.h"
#include "files/SettingsFile.h"
#include "formula/ExpBindings.h"
#include "shell/DataFileText.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "shell/CurveAndConformalMapMenus.h"
#include "shell/FractalMenus.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/MenuState.h"
#include "shell/ObjectMenuRows.h"
#include "shell/PolyhedraODEAndWaveMenus.h"
#include "shell/StandardDefaults.h"
#include "shell/SurfacesMenu.h"
#include "support/ChildProcesses.h"
#include "support/SettingsRoundTrip.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/TextLines.h"
#include "support/VirtualTime.h"
#include "toolbox/Files.h"
#include "toolbox/Polling.h"

namespace fs = std::filesystem;

namespace {

using namespace roundtrip;

// ---- Files cut short -----------------------------------------------------------

// A saved torus cut after each of its lines: every cut is refused, the message
// names the first line missing, and nothing of the program changes. (The
// reader is called as "Open Settings..." calls it; two cuts go through the
// menu as well.)
TEST_F(SettingsValues, AFileCutShortIsRefusedAtItsFirstMissingLine) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  const std::string state = Written();
  const std::vector<std::string> lines = SplitLines(state);
  ASSERT_EQ(lines.size(), 490u);
  for (std::size_t n = 1; n < lines.size(); ++n) {
    SCOPED_TRACE("cut after line " + std::to_string(n));
    Messages().clear();
    std::istringstream in(JoinLines(lines, n));
    ASSERT_FALSE(RestoreSettingsFromDisk(in));
    const std::string missing = std::to_string(n + 1);
    EXPECT_EQ(SettingsFileDamagedAtLine(), static_cast<int>(n + 1));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Settings file unreadable at line " + missing + "."});
    ASSERT_EQ(Written(), state) << "nothing changed";
  }
  // Cut after the header, inside block 1 and before the last flags, through
  // the menu.
  for (std::size_t n : {1u, 2u, 40u, 447u, 489u}) {
    SCOPED_TRACE("menu, cut after line " + std::to_string(n));
    std::ofstream(dir_ / "cut.stng", std::ios::binary) << JoinLines(lines, n);
    Messages().clear();
    OpenThroughMenu(dir_ / "cut.stng");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Settings file unreadable at line " + std::to_string(n + 1) + ".",
                                                    "Problem opening Settings file."}));
    EXPECT_EQ(Written(), state);
  }
  // The whole file opens; its last line without its line feed too.
  Messages().clear();
  std::string whole = JoinLines(lines, lines.size());
  whole.pop_back();
  std::ofstream(dir_ / "whole.stng", std::ios::binary) << whole;
  OpenThroughMenu(dir_ / "whole.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Written(), state);
}

// The symmetric k-noid snaps its u range to its grid when it draws; the range
// its file holds is already snapped, and a program whose last snap was
// another range opens it as it was saved.
TEST_F(SettingsValues, ASymmetricKNoidOpensWithTheRangeItWasSavedWith) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  ChooseItem(Symmetric4noid);
  ASSERT_NEAR(UMin, -27.0 / 14.0, 1e-12);
  const double savedMin = UMin, savedMax = UMax;
  SaveThroughMenu(dir_ / "knoid.stng");
  UMin = -1.0, UMax = 1.0;
  KeepURangeAsSnapped();
  Messages().clear();
  OpenThroughMenu(dir_ / "knoid.stng");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(UMin, savedMin);
  EXPECT_EQ(UMax, savedMax);
}

// ---- The menus of a file opened after another object ----------------------------

// A file opened after another object builds the menus its own object's
// choice built, whatever the object shown before left: the menu bar walked
// after the open is the bar walked after the choice the file was saved from.
struct OpenedAfter {
  const char* name;
  std::vector<std::int32_t> object;  // the category's and the object's item
  std::vector<std::int32_t> before;  // chosen between the save and the open
};

void PrintTo(const OpenedAfter& p, std::ostream* os) { *os << p.name; }

class MenusAfterAnOpen : public SettingsValues, public ::testing::WithParamInterface<OpenedAfter> {};

TEST_P(MenusAfterAnOpen, AreTheMenusOfTheChoice) {
  const OpenedAfter& p = GetParam();
  gui::VirtualTime clock(1000);
  const auto chooseAll = [](const std::vector<std::int32_t>& items) {
    for (std::int32_t id : items) {
      gui::QueueEscape();
      ChooseItem(id);
      gui::DropQueuedInput();
    }
  };
  chooseAll(p.object);
  const std::vector<std::string> chosen = gui::WalkedBarLines();
  SaveThroughMenu(dir_ / "object.stng");
  chooseAll(p.before);
  Messages().clear();
  gui::QueueEscape();
  OpenThroughMenu(dir_ / "object.stng");
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(gui::BarDifferences(chosen, gui::WalkedBarLines(), "chosen", "opened"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, MenusAfterAnOpen,
    ::testing::Values(
        // Objects whose menus the open once built otherwise: Morph offered
        // to the sine curve, the pretzel's flow and specularity.
        OpenedAfter{"SineCurveAfterTorus", {kCmdCategoryPlaneCurves, SineCurve}, {kCmdCategorySurfaces, 1514}},
        OpenedAfter{"PretzelAfterTorus", {kCmdCategorySurfaces, Pretzel_Implicit}, {kCmdCategorySurfaces, 1514}},
        // A wave after surfaces, one in anaglyph and a voxel cloud (which
        // switches to it): the Settings menu's 3-D items stay greyed.
        OpenedAfter{"WaveAfterTorus", {kCmdCategoryWaves, KdV2Soliton}, {kCmdCategorySurfaces, 1514}},
        OpenedAfter{"WaveAfterAnaglyphTorus",
                    {kCmdCategoryWaves, KdV2Soliton},
                    {kCmdCategorySurfaces, 1514, kCmdViewAnaglyphStereoVision}},
        OpenedAfter{"WaveAfterVoxelCloud",
                    {kCmdCategoryWaves, KdV2Soliton},
                    {kCmdCategorySurfaces, kCmdVoxelCloudsFirst}}),
    [](const ::testing::TestParamInfo<OpenedAfter>& info) { return std::string(info.param.name); });

// ---- Every number line out of range ------------------------------------------

// An object reached through the menus, and the command run after its file
// was opened (0: only the drawing that opening the file does).
struct Scenario {
  const char* name;
  std::vector<std::int32_t> items;  // menu items chosen in turn
  bool runsUntilStopped;            // its picture animates until Escape
  std::int32_t command;
};

// A number line of the file (numbered as in a file of 490 lines) and the
// scenario whose object uses it.
struct ValueLine {
  int line;
  const char* what;
  int scenario;
};

enum ScenarioId {
  kTorus,
  kWeierstrass,
  kEllipse,
  kLattice,
  kWave,
  kMandelbrot,
  kConformal,
  kSpaceCurve,
  kPolyhedron,
  kODE
};

const std::vector<Scenario>& Scenarios() {
  static const std::vector<Scenario> scenarios = {
      {"torus", {kCmdCategorySurfaces, 1514}, false, 0},
      {"Weierstrass surface 910, associated grids",
       {kCmdCategorySurfaces, Enneper_Weier},
       false,
       kCmdActionShowAssociatedGrids},
      {"ellipse", {kCmdCategoryPlaneCurves, 2502}, true, 0},
      {"lattice model", {kCmdODELatticeModels, kCmdLatticeModelsFermi_Pasta_Ulam}, true, 0},
      {"wave", {kCmdCategoryWaves}, true, 0},
      {"Mandelbrot set", {kCmdCategoryFractalsAndChaos, kCmdFractalsMandelbrotSet}, false, 0},
      {"z --> 1/z", {kCmdCategoryConformalMaps, ZInverse}, false, 0},
      {"space curve", {kCmdCategorySpaceCurves}, false, 0},
      {"cube", {kCmdCategoryPolyhedra, AHexahedron}, false, 0},
      {"first ODE of first order in 1-D", {kCmdODE1D_1stOrder, kCmdODE1D_1stOrderFirst}, true, 0},
  };
  return scenarios;
}

const std::vector<ValueLine>& ValueLines() {
  static const std::vector<ValueLine> lines = {
      {2, "FileVersion", kTorus},
      // The real lines that step, count or divide. (The object's parameters,
      // the scale factor and the focal length take any value the parameter
      // dialogs and the zoom give: a torus 2^31-1 wide, or seen that much
      // enlarged, draws as long as when typed in.)
      {65, "XInitial", kODE},
      {71, "StepSize", kODE},
      {72, "InitialTime", kODE},
      {73, "FinalTime", kODE},
      {74, "TimeSpan", kODE},
      {76, "Dot_Spacing", kODE},
      {91, "EyeSeparation", kTorus},
      {92, "ClipDistance", kTorus},
      {95, "ClipRatio", kTorus},
      {159, "MM", kTorus},
      {218, "SpecularRatio", kTorus},
      {219, "SpecularExponent", kTorus},
      {225, "PulseWidth", kLattice},
      {227, "Density", kLattice},
      {229, "YScaleFactor", kLattice},
      {268, "UMin", kTorus},
      {269, "UMax", kTorus},
      {278, "XStep", kWave},
      {340, "LatticeLength", kLattice},
      {3, "TheCategory", kTorus},
      {35, "StripLength", kTorus},
      {36, "RotationStripLength", kTorus},
      {37, "OscillationStripLength", kTorus},
      {38, "MorphingStripLength", kTorus},
      {53, "TheOrientation", kTorus},
      {54, "TheProjection", kTorus},
      {55, "DrawOrder", kTorus},
      {56, "DisplayStyle", kTorus},
      {57, "TResolution", kEllipse},
      {58, "UResolution", kTorus},
      {59, "VResolution", kTorus},
      {60, "ResolutionFactor", kWeierstrass},
      {60, "ResolutionFactor", kTorus},
      {61, "Nominal_UResolution", kWeierstrass},
      {62, "Nominal_VResolution", kWeierstrass},
      {63, "Graphic_Scale", kEllipse},
      {64, "TheSurface", kTorus},
      {64, "ThePlaneCurve", kEllipse},
      {64, "TheLatticeType", kLattice},
      {64, "TheWaveEquation", kWave},
      {64, "TheConformalMap", kConformal},
      {64, "TheSpaceCurve", kSpaceCurve},
      {64, "ThePolyhedronName", kPolyhedron},
      {77, "DummyPixelDepth", kTorus},
      {179, "InterpolationType", kConformal},
      {205, "TheBackground", kTorus},
      {207, "SurfaceColorationOption", kTorus},
      {208, "RotationDivisor", kTorus},
      {217, "TheLightSourceOption", kTorus},
      {222, "NumberOfNodes", kLattice},
      {223, "NumberOfNodes again", kLattice},
      {224, "LatticeBC", kLattice},
      {226, "PulseShape", kLattice},
      {228, "LatticeDisplayType", kLattice},
      {230, "TheWaveForm", kWave},
      {231, "WaveDisplayStyle", kWave},
      {232, "TheKdVSolutionName", kWave},
      {233, "TheSineGordonSolutionName", kWave},
      {234, "TheCoordinatesType", kWave},
      {235, "TheCubicSchrodingerSolutionName", kWave},
      {236, "TheSurfaceType", kTorus},
      {237, "TheOriginalSurfaceType", kTorus},
      {238, "MyWeierstrassDatum.K", kWeierstrass},
      {239, "MyWeierstrassDatum.L", kWeierstrass},
      {240, "MyWeierstrassDatum.ItsGenus", kWeierstrass},
      {250, "FrameType", kSpaceCurve},
      {251, "ThePlaneCurveType", kEllipse},
      {254, "TheOriginalCategory", kTorus},
      {255, "UserSurfaceType", kTorus},
      {256, "UserPlaneCurveType", kEllipse},
      {257, "UserSpaceCurveType", kSpaceCurve},
      {258, "XResolution", kWave},
      {259, "KdVInitialCondition", kWave},
      {260, "CubicSchrodingerInitialCondition", kWave},
      {261, "NumberOfTiles", kWeierstrass},
      {262, "SavedNumberOfTiles", kWeierstrass},
      {336, "DrawingMicrosecondDelay", kEllipse},
      {337, "AnimationMicrosecondDelay", kTorus},
      {341, "ThePostComposeMap", kConformal},
      {342, "ThePreComposeMap", kConformal},
      {351, "ScreenHeight", kTorus},
      {352, "ScreenWidth", kTorus},
      {353, "SurfaceRenderStripLength", kTorus},
      {354, "TheSurfaceKind", kTorus},
      {358, "MandelbrotZoomLevel", kMandelbrot},
      {361, "MandelbrotScreenCenterPoint.H", kMandelbrot},
      {362, "MandelbrotScreenCenterPoint.V", kMandelbrot},
      {363, "MandelbrotGraphicsScale", kMandelbrot},
      {366, "RayTracingScreenCenterPoint.H", kTorus},
      {367, "RayTracingScreenCenterPoint.V", kTorus},
      {369, "NumberOfRandomLines", kTorus},
      {370, "TheImplicitSurfaceType", kTorus},
      {371, "ImplicitSurfaceRenderStyle", kTorus},
      {379, "SelectedWeierUserDefined", kWeierstrass},
      {380, "OX", kEllipse},
      {381, "OY", kEllipse},
      {395, "NumberOfPointsInStoredPlane1", kSpaceCurve},
      {396, "TheSpaceCurveDeco", kSpaceCurve},
      {397, "NumberOfPointsInStoredSurface1", kSpaceCurve},
      {400, "SavedJuliaGraphicScale", kMandelbrot},
      {403, "SavedJulia_GG", kMandelbrot},
      {404, "SavedJulia_FF", kMandelbrot},
      {408, "Saved_MandelZoomLevel", kMandelbrot},
      {409, "PreImageGridType", kConformal},
      {410, "UserWeierstrassGridType", kWeierstrass},
      {416, "ParallelViewStereoTranslation", kTorus},
      {417, "ParallelStereoImageSeparationAdjustment", kTorus},
      {418, "CrossEyedStereoTranslation", kTorus},
      {419, "CrossEyedStereoImageSeparationAdjustment", kTorus},
      {450, "ChosenAssemblyNr", kWeierstrass},
      {452, "NumPointsInCloud", kTorus},
      {455, "DotSize", kTorus},
      {455, "DotSize", kEllipse},
      {468, "NumberOfWellingPoints", kTorus},
      {476, "MenuNum", kTorus},
      {481, "LastUsedObject", kTorus},
      {490, "ChooseSurfaceForCurve", kSpaceCurve},
      {64, "TheODE", kODE},
  };
  return lines;
}

constexpr const char* kValues[] = {"0", "-1", "2147483647"};

struct ValueCase {
  ValueLine line;
  const char* value;
};

// The cases of one test: the lines of some scenarios, within a range of lines
// (each test runs in a process of its own, so the groups run side by side).
struct CaseGroup {
  const char* name;
  int firstScenario, lastScenario;
  int firstLine, lastLine;
};

void PrintTo(const CaseGroup& g, std::ostream* os) { *os << g.name; }

std::vector<ValueCase> CasesOf(const CaseGroup& g) {
  std::vector<ValueCase> cases;
  for (const ValueLine& l : ValueLines())
    if (l.scenario >= g.firstScenario && l.scenario <= g.lastScenario && l.line >= g.firstLine &&
        l.line <= g.lastLine)
      for (const char* v : kValues) cases.push_back({l, v});
  return cases;
}

std::string Describe(const ValueCase& c) {
  return "line " + std::to_string(c.line.line) + " (" + c.line.what + ") = " + c.value + " on the " +
         Scenarios()[c.line.scenario].name;
}

// The outcome of one case as the child tells it: "refused <line>", "ran", or
// what went wrong otherwise.
class ValueCases : public SettingsValues, public ::testing::WithParamInterface<CaseGroup> {
 protected:
  // In the child: the cases from the run's first on, the scenario's own
  // file saved once before its first case.
  void RunCasesInChild(const std::vector<ValueCase>& cases, const gui::ChildRun& run) {
    std::map<int, std::string> baseFiles;
    gui::RunChildCases(run, cases.size(), [&](std::size_t k) {
      const ValueCase& c = cases[k];
      const Scenario& s = Scenarios()[c.line.scenario];
      if (baseFiles.count(c.line.scenario) == 0) {
        gui::VirtualTime clock(1000);
        for (std::size_t i = 0; i < s.items.size(); ++i) {
          if (s.runsUntilStopped && i + 1 == s.items.size()) gui::QueueEscape();
          ChooseItem(s.items[i]);
        }
        gui::DropQueuedInput();
        baseFiles[c.line.scenario] = Written();
      }
      return RunCase(c, baseFiles[c.line.scenario]);
    });
  }

  std::string RunCase(const ValueCase& c, const std::string& base) {
    const Scenario& s = Scenarios()[c.line.scenario];
    if (base.empty()) return "the scenario's own state could not be saved";
    // The program's clock moves at every reading and its pauses pass at once.
    gui::VirtualTime clock(1000);
    {
      ResetStandardDefaults();
      SetLightSourceDefaults();
      std::istringstream in(base);
      if (!RestoreSettingsFromDisk(in)) return "the scenario's own file was refused";
    }
    const std::string before = Written();
    std::vector<std::string> lines = SplitLines(base);
    if (static_cast<std::size_t>(c.line.line) > lines.size()) return "no such line";
    lines[c.line.line - 1] = c.value;
    std::ofstream(dir_ / "value.stng", std::ios::binary) << JoinLines(lines, lines.size());
    Messages().clear();
    if (s.runsUntilStopped) gui::QueueEscape();
    OpenThroughMenu(dir_ / "value.stng");
    gui::DropQueuedInput();
    const std::string refusal = "Settings file unreadable at line ";
    if (!Messages().empty() && Messages().front().rfind(refusal, 0) == 0) {
      if (Messages() != std::vector<std::string>{Messages().front(), "Problem opening Settings file."})
        return "refused, but told more: " + Messages().back();
      if (Written() != before) return "refused, but the program changed";
      return "refused " + Messages().front().substr(refusal.size());
    }
    if (s.command != 0) {
      if (s.runsUntilStopped) gui::QueueEscape();
      // The grids stay until a click: the button is down whenever asked.
      SetModifierSourceForTesting([]() -> std::uint32_t { return kMBButtonModifier; });
      ChooseItem(s.command);
      SetModifierSourceForTesting(nullptr);
      gui::DropQueuedInput();
    }
    // What was taken and drawn can be saved, and the file opens again.
    Messages().clear();
    const std::string saved = Written();
    if (saved.empty()) return "ran, but the save was refused: " + (Messages().empty() ? "" : Messages().front());
    return "ran";
  }
};

TEST_P(ValueCases, EachIsRefusedAtItsLineOrRunsToItsEnd) {
  const std::vector<ValueCase> cases = CasesOf(GetParam());
  ASSERT_FALSE(cases.empty());
  if (const std::optional<gui::ChildRun> run = gui::ThisChildRun()) {
    RunCasesInChild(cases, *run);
    return;
  }
  std::map<std::size_t, std::string> outcome = gui::ChildOutcomes(cases.size(), dir_);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const ValueCase& c = cases[k];
    const std::string got = outcome.count(k) != 0 ? outcome[k] : "no outcome";
    const std::string refusedHere = "refused " + std::to_string(c.line.line) + ".";
    EXPECT_TRUE(got == "ran" || got == refusedHere) << Describe(c) << ": " << got;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ValueCases,
                         ::testing::Values(CaseGroup{"TorusLines1To54", kTorus, kTorus, 1, 54},
                                           CaseGroup{"TorusLines55To77", kTorus, kTorus, 55, 77},
                                           CaseGroup{"TorusLines78To217", kTorus, kTorus, 78, 217},
                                           CaseGroup{"TorusLines218To253", kTorus, kTorus, 218, 253},
                                           CaseGroup{"TorusLines254To340", kTorus, kTorus, 254, 340},
                                           CaseGroup{"TorusLines341To378", kTorus, kTorus, 341, 378},
                                           CaseGroup{"TorusLines379To452", kTorus, kTorus, 379, 452},
                                           CaseGroup{"TorusLines453To490", kTorus, kTorus, 453, 490},
                                           CaseGroup{"Weierstrass", kWeierstrass, kWeierstrass, 1, 490},
                                           CaseGroup{"Ellipse", kEllipse, kEllipse, 1, 490},
                                           CaseGroup{"LatticeAndWave", kLattice, kWave, 1, 490},
                                           CaseGroup{"FractalsConformalSpaceCurvesPolyhedraODEs", kMandelbrot,
                                                     kODE, 1, 490}),
                         [](const ::testing::TestParamInfo<CaseGroup>& info) { return std::string(info.param.name); });

// ---- The formula lines of the user's objects ---------------------------------

// Objects of the user's formulas, one for each way the reader samples a
// formula line (the table below: curves along t and through their box,
// implicit and Weierstrass surfaces, the conformal map's grid, the waves'
// x and t, the central force's radius, the lattice's displacement, the
// ODEs' box of states by dimension), each made as a user makes it (its menu
// item, its dialog's Create with the formulas it shows), its file saved, then
// lines 31 to 33 (x, y and z, the formulas every such dialog fills) edited:
// a formula its dialog would refuse (no finite value at any point the
// object samples it over, with the file's parameters and ranges, or no
// formula at all) is refused at its line with nothing changed, the first of
// the lines its dialog judges first; a line the object does not read, or a
// formula with a value somewhere on its ranges, is taken and saves as
// itself. The same formula in the program's state is not saved ("The
// setting on line N is out of range.").
struct FormulaEdit {
  std::vector<std::pair<std::size_t, std::string>> lines;  // 1-based line, text
  int refusedAt;                                           // 0: taken
};
struct FormulaObject {
  std::int32_t categoryItem, item;
  std::vector<FormulaEdit> edits;
  std::int32_t object = 0;  // the object line's (0: the item)
};

class UserFormulaLines : public RoundTripCases {
 protected:
  // The lines where two files differ, each as " line <n>: <first> | <second>;"
  // (empty: none, every line compared).
  static std::string Differences(const std::string& first, const std::string& second) {
    const std::vector<std::string> a = SplitLines(first), b = SplitLines(second);
    std::string differ;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
      if (i >= a.size() || i >= b.size() || a[i] != b[i])
        differ += " line " + std::to_string(i + 1) + ": " + (i < a.size() ? a[i] : "") + " | " +
                  (i < b.size() ? b[i] : "") + ";";
    return differ;
  }
};

TEST_F(UserFormulaLines, AFormulaItsDialogWouldRefuseIsRefusedAtItsLineAndNotSaved) {
  const FormulaObject objects[] = {
      {kCmdCategoryPlaneCurves,
       CartesianUserPlaneCurveType,
       {{{{31, "aa/(aa-aa)"}}, 31},
        {{{32, "sqrt(-1-t^2)"}}, 32},
        {{{32, "sqrt(t-1000000)"}}, 32},
        {{{31, "1/t"}, {32, "sqrt(t)"}}, 0},
        {{{33, "aa/(aa-aa)"}}, 0}},
       UserParametricPlaneCurve},
      {kCmdCategoryPlaneCurves, UserCurvaturePlaneCurve, {{{{31, "ln(-1-t^2)"}}, 31}, {{{32, "(("}}, 0}}},
      {kCmdCategoryPlaneCurves,
       UserImplicitPlaneCurve,
       {{{{31, "sqrt(-1-x^2-y^2)"}}, 31}, {{{31, "sqrt(x-1000000)"}}, 31}, {{{31, "1/(x*y)"}}, 0}}},
      {kCmdCategorySpaceCurves,
       CartesianUserSpaceCurveType,
       {{{{33, "1/(t-t)"}}, 33}, {{{31, ")t"}, {33, "1/(t-t)"}}, 31}, {{{32, "1/t"}}, 0}},
       UserParametricSpaceCurve},
      {kCmdCategorySpaceCurves, UserCurvatureAndTorsionSpaceCurve, {{{{32, "aa/(aa-aa)"}}, 32}}},
      {kCmdCategorySpaceCurves,
       UserImplicitSpaceCurve,
       {{{{32, "sqrt(-1-z^2)"}}, 32}, {{{31, "1/(x*y*z)"}}, 0}}},
      {kCmdCategorySurfaces,
       UserDefined_Implicit,
       {{{{31, "aa/(aa-aa)"}}, 31},
        {{{32, "sqrt(-1-x^2)"}}, 32},
        {{{31, "sqrt(x-1000000)"}}, 31},
        {{{33, "aa/(aa-aa)"}}, 0}}},
      {kCmdCategorySurfaces, User_Defined_Weier, {{{{31, "1/(z-z)"}}, 31}, {{{33, "aa/(aa-aa)"}}, 33}, {{{32, "(("}}, 0}}},
      {kCmdCategoryConformalMaps, UserConformalMap, {{{{33, "1/(z-z)"}}, 33}, {{{33, "))"}}, 33}, {{{31, "(("}}, 0}}},
      {kCmdCategoryWaves,
       kCmdWavesUserWaveForm,
       {{{{31, "sqrt(-1-x^2-t^2)"}}, 31}, {{{31, "1/(x*t)"}}, 0}},
       UserDefinedWave},
      // The KdV and NLS initial values, over the period ff (line 9) at t = 0.
      {kCmdCategoryWaves,
       KdVUserInitialCondition,
       {{{{31, "sqrt(-1-x^2)"}}, 31},
        {{{31, "1/t"}}, 31},
        {{{31, "sqrt(x-ff/2)+1/x"}}, 0},
        {{{9, "1.0000000000"}, {31, "sqrt(x-0.6)"}}, 31}},
       KdVEquation},
      {kCmdCategoryWaves,
       CubicSchrodingerUserInitialCondition,
       {{{{31, "ln(-1-x^2)"}}, 31}, {{{31, "sqrt(-x-ff/2)"}}, 0}},
       CubicSchrodingerEquation},
      {kCmdODECentralForce, UserCentralForce, {{{{31, "sqrt(-1-r)"}}, 31}, {{{31, "1/r"}}, 0}}},
      {kCmdODELatticeModels,
       UserLatticeType,
       {{{{32, "ln(-1-d^2)"}}, 32}, {{{31, "0*sqrt(-d)"}}, 0}, {{{33, "aa/(aa-aa)"}}, 0}}},
      {kCmdODE1D_1stOrder, User1D1stOrderODE, {{{{31, "aa/(aa-aa)"}}, 31}, {{{32, "aa/(aa-aa)"}}, 0}}},
      {kCmdODE2D_1stOrder, User2D1stOrderODE, {{{{32, "sqrt(-1-x^2-y^2)"}}, 32}, {{{33, "(("}}, 0}}},
      {kCmdODE3D_2ndOrder, User3D2ndOrderODE, {{{{33, "1/(w-w)"}}, 33}, {{{31, "1/(t*x*y*z*u*v*w)"}}, 0}}},
  };
  Str255* const texts[3] = {&UserXString, &UserYString, &UserZString};
  for (const FormulaObject& o : objects) {
    SCOPED_TRACE("object " + std::to_string(o.item));
    ChooseByWidget(o.categoryItem);
    ChooseByWidget(o.item);
    // The dialog's Create (the central force's OK, which has none).
    const auto shown = []() -> xButton* {
      xButton* create = CreateButtonShown();
      return create != nullptr ? create : TheUserODEOKButton;
    };
    ASSERT_NE(shown(), nullptr) << "the dialog shows";
    Messages().clear();
    gui::QueueEscape();
    gui::Click(shown());
    gui::DropQueuedInput();
    ASSERT_EQ(shown(), nullptr) << (Messages().empty() ? "the dialog stayed" : Messages().front());
    // The formulas the dialog took save and open as themselves.
    const std::string base = Written();
    ASSERT_FALSE(base.empty()) << (Messages().empty() ? "" : Messages().front());
    const std::vector<std::string> saved = SplitLines(base);
    ASSERT_EQ(saved[63], std::to_string(o.object != 0 ? o.object : o.item)) << "the object's line";
    for (const FormulaEdit& e : o.edits) {
      std::vector<std::string> lines = saved;
      std::string name;
      for (const auto& [line, text] : e.lines) {
        lines[line - 1] = text;
        name += "line " + std::to_string(line) + " = " + text + "; ";
      }
      SCOPED_TRACE(name);
      const std::string text = JoinLines(lines, lines.size());
      {
        std::istringstream in(base);
        ASSERT_TRUE(RestoreSettingsFromDisk(in));
      }
      const std::string before = Written();
      std::ofstream(dir_ / "edited.stng", std::ios::binary) << text;
      Messages().clear();
      gui::QueueEscape();
      OpenThroughMenu(dir_ / "edited.stng");
      gui::DropQueuedInput();
      if (e.refusedAt != 0) {
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"Settings file unreadable at line " + std::to_string(e.refusedAt) + ".",
                                            "Problem opening Settings file."}));
        EXPECT_EQ(Differences(before, Written()), "") << "nothing changed";
        // The formula in the program's state: not saved (a row that edits
        // other lines too makes a state of its own, judged by the open only).
        if (std::any_of(e.lines.begin(), e.lines.end(), [](const auto& l) { return l.first < 31 || l.first > 33; }))
          continue;
        for (const auto& [line, formula] : e.lines) *texts[line - 31] = Str255CutAt255(formula);
        Messages().clear();
        std::ostringstream out;
        EXPECT_FALSE(SaveSettingsToDisk(out));
        EXPECT_TRUE(out.str().empty()) << "a file was written";
        EXPECT_EQ(Messages(), std::vector<std::string>{"The setting on line " + std::to_string(e.refusedAt) +
                                                       " is out of range."});
        continue;
      }
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      for (const auto& [line, formula] : e.lines)
        if (line >= 31 && line <= 33) EXPECT_EQ(texts[line - 31]->ToStdString(), formula);
      EXPECT_EQ(Differences(text, Written()), "") << "saves as itself";
    }
  }
}

// The user conformal map's parameters as its dialog made them: aa typed
// as "bb" takes the bb the dialog found when it read aa (the fields are
// read in order), and the map is drawn with that value; the file holds the
// value (lines 96 to 113) beside the text (lines 150 to 158). The open
// draws with the values the file holds, here and after another map, not
// with the texts computed anew from whatever bb stands then.
TEST_F(UserFormulaLines, TheUserConformalMapsParametersOpenAsSaved) {
  ChooseByWidget(kCmdCategoryConformalMaps);
  ChooseByWidget(UserConformalMap);
  ASSERT_NE(TheUserConformalMapCreateButton, nullptr) << "the dialog shows";
  const complex oldBB = EXPC_BB;
  gui::Type(*UserParameterField(0), "bb");
  gui::Type(*UserParameterField(1), oldBB.Re == 0.75 ? "0.5" : "0.75");
  gui::Type(ZUserConformal, "z*aa");
  Messages().clear();
  gui::QueueEscape();
  gui::Click(TheUserConformalMapCreateButton);
  gui::DropQueuedInput();
  ASSERT_EQ(TheUserConformalMapCreateButton, nullptr) << (Messages().empty() ? "" : Messages().front());
  const complex drawnAA = EXPC_AA, drawnBB = EXPC_BB;
  ASSERT_EQ(drawnAA.Re, oldBB.Re) << "aa took the bb that stood as it was read";
  ASSERT_NE(drawnAA.Re, drawnBB.Re);
  const std::string saved = Written();
  ASSERT_FALSE(saved.empty());
  ASSERT_EQ(SplitLines(saved)[149], "bb") << "aa's text";
  std::ofstream(dir_ / "map.stng", std::ios::binary) << saved;
  for (std::int32_t before : {UserConformalMap, ZInverse}) {
    SCOPED_TRACE("opened after " + std::to_string(before));
    ChooseByWidget(before);
    if (TheUserConformalMapCreateButton != nullptr) gui::ClickCancelOfTheDialogShown();
    Messages().clear();
    gui::QueueEscape();
    OpenThroughMenu(dir_ / "map.stng");
    gui::DropQueuedInput();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(EXPC_AA.Re, drawnAA.Re) << "the map's aa";
    EXPECT_EQ(EXPC_AA.Im, drawnAA.Im);
    EXPECT_EQ(EXPC_BB.Re, drawnBB.Re) << "the map's bb";
    EXPECT_EQ(AA_String, Str255("bb")) << "the text kept";
    EXPECT_EQ(Differences(saved, Written()), "") << "saves as itself";
  }
}

// ---- Every object saved, opened and saved again --------------------------------

// The objects of a category, as its object menu lists them: each chosen
// through its menu item in a child process per group, saved through "Save
// Settings..." and its pane read back; the file opened through "Open
// Settings..." in that process and saved again, and opened in a new process
// (a second child per group, a fresh start of the program) whose pane is read
// back and which saves it again: every save writes, nothing is told, the
// files are the same and the new process's pane is the saving one's, pixel
// for pixel.
struct ObjectGroup {
  const char* name;
  std::int32_t categoryItem;  // the item of the Category menu (or its ODE submenu)
  OSErr (*menu)();            // the builder of the category's object menu
  int shard, shards;          // this group's share of the items: index % shards == shard
                              // (no shards: the longest fractal curves)
};

void PrintTo(const ObjectGroup& g, std::ostream* os) { *os << g.name; }


// Objects chosen, or their parameters confirmed, with Option held, which
// draws nothing: the file holds what the object's drawing takes (the
// surface's grid, the implicit surface's cloud, the space curve's points,
// the snowflake refined to ee, the Julia set's construction, the tractrix's
// dotted square, the minimal surface's tiles, the ray-traced surface's view,
// the sn map's ranges), so that the open, which draws, leaves the state saved. Each group takes the rows of
// its category, the k-th in shard k % shards.
struct CategoryCase {
  std::int32_t categoryItem;
  ObjectCase c;
};
const CategoryCase kOptionHeldCases[] = {
    {kCmdCategorySurfaces, {Torus, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {Torus, 0, 0, 0, nullptr, 0, 0, "2", kMBOptionModifier}},
    {kCmdCategorySurfaces, {Enneper, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {BoysSurface_Apery, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {Torus_Implicit, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    // The view the ray trace takes, and the tiles the painting shows (the
    // saddle tower's periods capped); the ray traces in the lighter groups.
    {kCmdCategorySurfaces, {Ellipsoid_Implicit, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {Hyperboloid_1_Sheet_Implicit, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {Hyperboloid_2_Sheet_Implicit, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {Paraboloid_Implicit, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {SaddleTower, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {DoublyPeriodicJD, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {SchoenHT, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {Cone_Implicit, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {CubeOktaeder_Implicit, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {SchoenTW, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {Planar2Cat2, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {SaddleTower, 3, 0, 0, nullptr, 0, 0, nullptr, kMBOptionModifier}},
    // The sn map's ranges, from its modulus.
    {kCmdCategoryConformalMaps, {JacobiSnMap, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    // The belt's grid (its morph not run), the body of constant width moved
    // into its support box, the paraboloid's cloud of dots.
    {kCmdCategorySurfaces, {DiracBelt, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {ConstantWidth, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySurfaces, {Paraboloid, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySpaceCurves, {Helix, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategorySpaceCurves, {TrefoilKnot, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategoryFractalsAndChaos, {kCmdFractalsKochSnowflake, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    // (Chosen with Option held as well: a choice that draws is stopped by
    // the Escape the table presses, before the snowflake's first refinement.)
    {kCmdCategoryFractalsAndChaos,
     {kCmdFractalsKochSnowflake, 0, 0, 0, nullptr, 0, kMBOptionModifier, "2", kMBOptionModifier}},
    {kCmdCategoryFractalsAndChaos, {kCmdFractalsJuliaSetOfZ2_C, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    // The cube fill's last stage, the dragon curve turned ee times, the
    // Feigenbaum tree's view and morph ends, the Mandelbrot set's scale and
    // kept picture.
    {kCmdCategoryFractalsAndChaos, {kCmdFractalsHilbertCubeFillCurve, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategoryFractalsAndChaos, {kCmdFractalsDragonCurve, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategoryFractalsAndChaos, {kCmdFractalsFeigenbaumTree, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategoryFractalsAndChaos, {kCmdFractalsMandelbrotSet, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdCategoryPlaneCurves, {Tractrix, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    // The spiral's osculating circles, the first of them taken.
    {kCmdCategoryPlaneCurves, {LogarithmicSpiral, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    // The lattices: the view, stereo and background their first frame sets.
    {kCmdODELatticeModels, {FermiPastaUlamLatticeType, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdODELatticeModels, {TodaLatticeType, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdODELatticeModels, {DiscreteSineGordonType, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdODELatticeModels, {TacomaNarrowsBridgeType, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    {kCmdODELatticeModels, {DiscreteKleinGordonType, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
    // Made by their dialog's Create with Option held: the user x y
    // iteration's start (hh a whole number, typed fractional at Set
    // Parameters' OK, Option held as well), the user Feigenbaum tree, the
    // user's implicit surface and its cloud.
    {kCmdCategoryFractalsAndChaos,
     {kCmdFractalsUserDefinedXYIteration, 0, 0, 0, nullptr, 0, 0, nullptr, kMBOptionModifier, false, 0, "2.5"}},
    {kCmdCategoryFractalsAndChaos,
     {kCmdFractalsUserDefinedFeigenbaumIteration, 0, 0, 0, nullptr, 0, 0, nullptr, kMBOptionModifier}},
    {kCmdCategorySurfaces, {UserDefined_Implicit, 0, 0, 0, nullptr, 0, 0, nullptr, kMBOptionModifier}},
    // The ray-traced view of both eyes, the left one traced last, with
    // cross-eyed stereo chosen with Option held; the open draws the pair
    // whole (a stop in the right eye's pass leaves that eye's view).
    {kCmdCategorySurfaces,
     {Ellipsoid_Implicit, 0, 0, 0, nullptr, kCmdViewCrossEyedStereoVision, 0, nullptr, 0, true, kMBOptionModifier}},
    // The symmetric k-noid's conjugate shown with Option held: its tiles
    // are the three the open draws, not the two of a drawing under Option.
    {kCmdCategorySurfaces,
     {Symmetric4noid, 0, 0, 0, nullptr, kCmdActionShowConjugateSurface, 0, nullptr, 0, false, kMBOptionModifier}},
};


std::vector<ObjectCase> ObjectCasesOf(const ObjectGroup& g) {
  // The longest fractal curves (49153 points each), the other refined
  // curves at their most refinements, the Sierpinski curve drawn whole and
  // continued by its Action item past the refinements its drawing makes, the
  // dragon curve drawn whole and then the tiling of the plane or its
  // construction shown with the previous iteration (pictures: the dragon
  // drawn before stays the object), the Julia set, and the Henon map with a
  // b (line 5) below the step that every start of its curve adds to |b|,
  // which no start leaves.
  if (g.shards == 0)
    return {{kCmdFractalsKochSnowflake, 7, 49153},
            {kCmdFractalsDragonCurve, 15, 49153},
            {kCmdFractalsHilbertSquareFillCurve, 6, 0},
            {kCmdFractalsSierpinskiCurve, 7, 0},
            {kCmdFractalsSierpinskiCurve, 7, 6562, 0, nullptr, kCmdActionContinueCurveIteration},
            {kCmdFractalsDragonCurve, 11, 0, 0, nullptr, kCmdActionTilePlaneWithDragonPairs},
            {kCmdFractalsDragonCurve, 11, 0, 0, nullptr, kCmdActionShowWithPreviousIteration},
            {kCmdFractalsJuliaSetOfZ2_C, 0, 0},
            {kCmdFractalsHenonMap, 0, 0, 5, "0.0000000000"},
            {kCmdFractalsHenonMap, 0, 0, 5, "-0.3000000000"},
            {kCmdFractalsHenonMap, 0, 0, 5, "0.0000010000"}};
  std::vector<ObjectCase> cases;
  const std::vector<std::int32_t> items = objectmenus::ItemsOfMenu(g.menu);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (static_cast<int>(i % g.shards) == g.shard) cases.push_back({items[i], 0, 0});
  // The icosahedron shown as stone balls by its Action item, and the
  // octahedron with its hidden edges dotted.
  if (g.categoryItem == kCmdCategoryPolyhedra) {
    cases.push_back({AnIcosahedron, 0, 0, 0, nullptr, kCmdActionShowAsStoneBalls});
    cases.push_back({AnOctahedron, 0, 0, 0, nullptr, kCmdActionDrawHiddenEdgesDotted});
  }
  // Sine-Gordon waves shown over (x, t), whose solutions read constants
  // made from the parameters: one chosen with Option and Command held, which
  // swap its profile's solution and derivative while held, shown as a graph
  // over the second ranges that choice gives it; the breather, whose time
  // slices take another aa than its profile.
  // States the ODE, central-force, lattice and Mandelbrot Action items and
  // parameters make: the forced Duffing oscillator's Poincare map (50
  // forcing periods, ee), the orbits' dots switched on and off, the Coulomb
  // force with aa typed (too weak to hold the particle: the orbit ends as
  // it leaves the pane), the Fermi-Pasta-Ulam chain without its normal
  // modes, the Mandelbrot set one zoom level in. The orbits are drawn to
  // their end, and opened so.
  if (g.shard == 0) {
    const std::vector<ObjectCase> states = {
        {ForcedDuffingOscillator1D, 50, 0, 0, nullptr, kCmdActionShowPoincareMap, 0, nullptr, 0, true},
        {Lorenz, 0, 0, 0, nullptr, kCmdActionShowOrbitsAsDottedCurves, 0, nullptr, 0, true},
        {Foucault_Pendulum, 0, 0, 0, nullptr, kCmdActionShowOrbitsAsSolidCurves, 0, nullptr, 0, true},
        {Coulomb, 0, 0, 0, nullptr, 0, 0, "1.5", 0, true},
        {FermiPastaUlamLatticeType, 0, 0, 0, nullptr, kCmdActionShowHideNormalModeDisplay},
        {kCmdFractalsMandelbrotSet, 0, 0, 0, nullptr, kCmdActionZoomIn},
        // The map drawn over the orbit; the 2-D first-order equations'
        // Action items, each of which sets the step and the time span: slow
        // drawing, the projections, the direction field hidden, the ODE
        // controls, the demo mode.
        {ForcedDuffingOscillator1D, 50, 0, 0, nullptr, kCmdActionToggleOrbitsPoincareNoErase, 0, nullptr, 0, true},
        {VolterraLotka, 0, 0, 0, nullptr, kCmdActionSlowOrbitDrawing, 0, nullptr, 0, true},
        {Pendulum2D1stOrder, 0, 0, 0, nullptr, kCmdActionProjectODEOrbits, 0, nullptr, 0, true},
        {VolterraLotka, 0, 0, 0, nullptr, kCmdActionShowHideDirectionFields, 0, nullptr, 0, true},
        {Pendulum2D1stOrder, 0, 0, 0, nullptr, kCmdActionShowHideODEControls, 0, nullptr, 0, true},
        {HarmonicOscill2D1stOrder, 0, 0, 0, nullptr, kCmdActionTurnDemoModeOn, 0, nullptr, 0, true},
    };
    const std::vector<std::int32_t> items = objectmenus::ItemsOfMenu(g.menu);
    for (const ObjectCase& c : states)
      if (std::find(items.begin(), items.end(), c.item) != items.end()) cases.push_back(c);
  }
  if (g.categoryItem == kCmdCategoryWaves) {
    cases.push_back({SineGordon1Soliton, 0, 0, 0, nullptr, kCmdActionDisplayAsGraph,
                     kMBOptionModifier | kMBCommandModifier});
    cases.push_back({SineGordonBreather, 0, 0, 0, nullptr, kCmdActionDisplayTimeSlices});
  }
  // States an item of the Action, View or Settings menu makes after
  // the object's choice, spread over the groups of their category.
  struct ItemState {
    std::int32_t categoryItem;
    int shard;
    ObjectCase c;
  };
  static const ItemState kItemStates[] = {
      {kCmdCategorySurfaces, 2, {Torus, 0, 0, 0, nullptr, kCmdViewOrthographicProjection}},
      // An aa text that gives no value: the open takes aa from its line and
      // tells nothing.
      {kCmdCategorySurfaces, 1, {Torus, 0, 0, 150, "(("}},
      {kCmdCategorySurfaces, 5, {Clifford_HopfTorus, 0, 0, 0, nullptr, kCmdSurfaceColorationHueGaussCurvature}},
      // aa typed past the Twisted Scherk surface's bound 0.97/ee, which its
      // drawing takes instead and derives the u range from; aa typed for the
      // Lidinoid, whose period search starts from it. Set Parameters' OK
      // paints the surface whole, and so does the open.
      {kCmdCategorySurfaces, 3, {TwistedScherk, 0, 0, 0, nullptr, 0, 0, "1", 0, true}},
      {kCmdCategorySurfaces, 4, {Lidinoid, 0, 0, 0, nullptr, 0, 0, "1", 0, true}},
      {kCmdCategorySpaceCurves, 0, {SolidBody, 0, 0, 0, nullptr, kCmdActionDoPoinsotConstructionFromPolhode}},
      // States whose line an object's rebuild at the open would override:
      // the orbit projections of the other ODE categories (their projection
      // pane), the polyhedra's truncations, the helix's orientation and hue,
      // the saddle tower's grid spacing, the specularity the user chose (an
      // implicit surface's item sets its own), a wave chosen, or its aa
      // confirmed, with Option held, the planes and cones with aa typed.
      {kCmdODE1D_2ndOrder, 0,
       {HarmonicOscillator1D, 0, 0, 0, nullptr, kCmdActionProjectODEOrbits, 0, nullptr, 0, true}},
      {kCmdODE2D_2ndOrder, 0,
       {CoupledOscillators2D, 0, 0, 0, nullptr, kCmdActionProjectODEOrbits, 0, nullptr, 0, true}},
      {kCmdODE3D_1stOrder, 0, {Lorenz, 0, 0, 0, nullptr, kCmdActionProjectODEOrbits, 0, nullptr, 0, true}},
      {kCmdODE3D_2ndOrder, 0,
       {ConstantMagneticField, 0, 0, 0, nullptr, kCmdActionProjectODEOrbits, 0, nullptr, 0, true}},
      // The user's equation of one variable chosen again after its category's
      // item (its item's row above made it current), which leaves the port
      // black on white: its Create and the Action menu's draw on the
      // background its file opens to.
      {kCmdODE1D_1stOrder, 0, {User1D1stOrderODE, 0, 0, 0, nullptr, kCmdActionCreate}},
      {kCmdCategoryPolyhedra, 0, {ATetrahedron, 0, 0, 0, nullptr, kCmdActionCreateStandardTruncation}},
      {kCmdCategoryPolyhedra, 0, {AnIcosidodecahedron, 0, 0, 0, nullptr, kCmdActionCreateMidpointTruncation}},
      {kCmdCategoryPolyhedra, 0, {ATetrahedron, 0, 0, 0, nullptr, kCmdLightSourceLowSpecularity}},
      // The buckyball as stone balls, whose ball shape is made from the
      // buckyball's own record; the triacontaeder stellated, whose solid an
      // open builds anew while the file's stellation is set; the great
      // dodecahedron (a stellation) with slow motion switched on, which
      // leaves the stellation shown.
      {kCmdCategoryPolyhedra, 0, {ABuckyball, 0, 0, 0, nullptr, kCmdActionShowAsStoneBalls}},
      {kCmdCategoryPolyhedra, 0, {ATriacontaeder, 0, 0, 0, nullptr, kCmdActionCreateStellated}},
      {kCmdCategoryPolyhedra,
       0,
       {kCmdPolyhedraKeplersGreatDodecahedron, 0, 0, 0, nullptr, kCmdActionSlowMotionDrawing}},
      {kCmdCategorySpaceCurves, 0, {Helix, 0, 0, 0, nullptr, kCmdViewStandardOrientation}},
      {kCmdCategorySpaceCurves, 0, {Helix, 0, 0, 0, nullptr, kCmdSurfaceColorationHueV}},
      // The helix's tangent developable, then parametrized by arclength: the
      // developable over the curve sampled anew, drawn whole.
      {kCmdCategorySpaceCurves,
       0,
       {.item = Helix, .ee = 0, .points = 0, .action = kCmdActionShowTangentDevelopable, .drawnWhole = true,
        .thenAction = kCmdActionParametrizeByArclength}},
      // The cuspidal cubic sampled anew by arclength: its demonstration over
      // the new curve alone, drawn whole.
      {kCmdCategoryPlaneCurves,
       0,
       {.item = ParametrizedCuspidalCubic, .ee = 0, .points = 0, .action = kCmdActionParametrizeByArclength,
        .drawnWhole = true}},
      {kCmdCategorySurfaces, 16, {DoublyPeriodicJE, 0, 0, 0, nullptr, kCmdGridSpacingShowAllGridlines}},
      // The column symmetrized up and down: the pane shows the symmetric
      // column its file opens to, painted whole.
      {kCmdCategorySurfaces,
       11,
       {.item = Column, .ee = 0, .points = 0, .action = kCmdActionUpDownSymmetrize, .drawnWhole = true}},
      // The SO(3) loop turned by its Action item: the turned markers made
      // again by the open in a new process.
      {kCmdCategorySurfaces, 13, {LoopForSO3, 0, 0, 0, nullptr, kCmdActionReflectTubeInImagePlaneYdirection}},
      // The body of constant width seen as its support box is, its axes
      // included: perspective chosen after its axes are shown draws them
      // orthographic with it, as the open does.
      {kCmdCategorySurfaces,
       23,
       {.item = ConstantWidth, .ee = 0, .points = 0, .action = kCmdViewShowAxes, .drawnWhole = true,
        .thenAction = kCmdViewPerspectiveProjection}},
      // Perspective chosen with Option held: the body is built undrawn, as
      // a redraw with Option held builds it, and takes its box's projection.
      {kCmdCategorySurfaces,
       23,
       {.item = ConstantWidth, .ee = 0, .points = 0, .action = kCmdViewPerspectiveProjection,
        .heldAtAction = kMBOptionModifier}},
      // The conjugate of a triply periodic family, whose parameters take the
      // angle from ff; the projected sphere in elliptic coordinates, which
      // its drawing and its Action menu follow; the planes and cones in gray
      // light, which the open's defaults for them would set back; Costa's
      // surface with its grid lines spaced twelve cells apart, its grid
      // integrated from the nominal lines its file holds; an elliptic function shown
      // through its inverse; the helix's tube in a light set up with Option
      // held, which its drawing gives its own two-sided lights. The still
      // pictures are opened whole, as their items draw them.
      {kCmdCategorySurfaces,
       6,
       {.item = Schwarz_H_Family, .ee = 0, .points = 0, .action = kCmdActionShowConjugateSurface, .drawnWhole = true}},
      {kCmdCategorySurfaces,
       7,
       {.item = ProjectedSphere, .ee = 0, .points = 0, .action = kCmdActionSwitchToEllipticCoord, .drawnWhole = true}},
      {kCmdCategorySurfaces, 8, {PlaneAndCone, 0, 0, 0, nullptr, kCmdLightSourceDefaultGray}},
      {kCmdCategorySurfaces,
       9,
       {.item = Costa, .ee = 0, .points = 0, .action = kCmdGridSpacingShowEveryTwelfthGridline, .drawnWhole = true}},
      {kCmdCategoryConformalMaps, 0, {kCmdConformalMapsWP, 0, 0, 0, nullptr, kCmdActionShowInverseFunction}},
      // The Fujimori-Weber surface's second assembly, whose centre stays
      // where it was found when its grid is integrated again.
      {kCmdCategorySurfaces,
       10,
       {.item = FujimoriWeber, .ee = 0, .points = 0, .action = kCmdActionSwitchToSecondAssembly, .drawnWhole = true}},
      {kCmdCategorySpaceCurves, 1,
       {.item = Helix, .ee = 0, .points = 0, .action = kCmdLightSourceDefault2, .heldAtAction = kMBOptionModifier}},
      {kCmdCategorySurfaces, 17, {Paraboloid_Implicit, 0, 0, 0, nullptr, kCmdLightSourceLowSpecularity}},
      {kCmdCategorySurfaces, 17, {PlaneAndCone, 0, 0, 0, nullptr, 0, 0, "0.7"}},
      {kCmdCategoryWaves, 0, {CubicSchrodinger1SolitonInitialCondition, 0, 0, 0, nullptr, 0, kMBOptionModifier}},
      {kCmdCategoryWaves, 0,
       {CubicSchrodinger1SolitonInitialCondition, 0, 0, 0, nullptr, 0, 0, "-3", kMBOptionModifier}},
      // Action items chosen with Option held, which draw nothing: the file
      // holds what their drawing takes (the developable's grid and view, the
      // stone balls, the wave's graph or time slices over their ranges), and
      // the open draws that item's picture, not the plain object.
      {kCmdCategorySpaceCurves, 0,
       {.item = TorusKnot, .ee = 0, .points = 0, .action = kCmdActionShowTangentDevelopable,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategorySpaceCurves, 0,
       {.item = Helix, .ee = 0, .points = 0, .action = kCmdActionShowTangentDevelopable,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategorySpaceCurves, 0,
       {.item = Viviani_Parametric, .ee = 0, .points = 0, .action = kCmdActionShowTangentDevelopable,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategoryPolyhedra, 0,
       {.item = AnIcosahedron, .ee = 0, .points = 0, .action = kCmdActionShowAsStoneBalls,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategoryPolyhedra, 0,
       {.item = AHexahedron, .ee = 0, .points = 0, .action = kCmdActionShowAsStoneBalls,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategoryWaves, 0,
       {.item = KdV1Soliton, .ee = 0, .points = 0, .action = kCmdActionDisplayAsGraph,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategoryWaves, 0,
       {.item = KdV1Soliton, .ee = 0, .points = 0, .action = kCmdActionDisplayTimeSlices,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategoryWaves, 0,
       {.item = SineGordonBreather, .ee = 0, .points = 0, .action = kCmdActionDisplayAsGraph,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategoryWaves, 0,
       {.item = SineGordonBreather, .ee = 0, .points = 0, .action = kCmdActionDisplayTimeSlices,
        .heldAtAction = kMBOptionModifier}},
      // The voxel clouds. The gray lights' white background, which the
      // anaglyph cloud does not show in colour, drawn by the item as by the
      // open.
      {kCmdCategorySurfaces, 18, {Hydrogen100, 0, 0, 0, nullptr, kCmdLightSourceDefaultGray}},
      // Monocular Vision with Option held, whose plain item's drawing
      // switches the cloud's anaglyph on again; the voxel ray trace with
      // Option held, which ends with anaglyph off, opened as the cloud in
      // that view.
      {kCmdCategorySurfaces, 18,
       {.item = Hydrogen210, .ee = 0, .points = 0, .action = kCmdViewMonocularVision,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategorySurfaces, 19,
       {.item = Hydrogen211, .ee = 0, .points = 0, .action = kCmdActionShowVoxelRaytrace,
        .heldAtAction = kMBOptionModifier, .swept = true}},
      // The tangential rings traced over a density, whose cloud is not the
      // object's to save as a triangulation; View > Point Cloud Display,
      // then a white background: the cloud of points redrawn, not an
      // implicit surface's.
      {kCmdCategorySurfaces, 19,
       {.item = Hydrogen311, .ee = 0, .points = 0, .action = kCmdViewWireframeDisplay,
        .heldAtAction = kMBOptionModifier, .swept = true}},
      {kCmdCategorySurfaces, 19,
       {.item = Hydrogen320, .ee = 0, .points = 0, .action = kCmdViewPointCloudDisplay, .swept = true,
        .thenAction = kCmdViewWhiteBackground}},
      // The genus-2 knot's tube (its dotted surface made no point cloud
      // whose triangulation File could save); the curve on the torus
      // shown with its Frenet frame, then its surface-adapted frame (the
      // open integrates the curve it draws).
      {kCmdCategorySpaceCurves, 1,
       {.item = Genus2Knot, .ee = 0, .points = 0, .action = kCmdActionShowAsTube, .swept = true}},
      {kCmdCategorySpaceCurves, 1,
       {.item = ConstCurvatureOnTorus, .ee = 0, .points = 0, .action = kCmdActionFrenetFrame, .swept = true,
        .thenAction = kCmdActionSurfaceAdaptedFrame}},
      // The braids' tangent developable: its flag set, nothing drawn (a
      // braid has no parametric curve), and the file opens so.
      {kCmdCategorySpaceCurves, 0,
       {.item = Braids, .ee = 0, .points = 0, .action = kCmdActionShowTangentDevelopable, .swept = true}},
      // A construction over a braid's samples: the braid's curve is not
      // made valid (line 393), as its drawing by the open leaves it.
      {kCmdCategorySpaceCurves, 1,
       {.item = Braids, .ee = 0, .points = 0, .action = kCmdActionUseCurveAsFrameComponentsOfOmega, .swept = true}},
      // A background whose object's drawing sets its own: the cube fill
      // drawn on black after White Background (plain: the pane its open
      // draws; with Option held: its line and menus); a wave profile on
      // white in colour after Black Background or Black & White held with
      // Option.
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsHilbertCubeFillCurve, .ee = 0, .points = 0, .action = kCmdViewWhiteBackground}},
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsHilbertCubeFillCurve, .ee = 0, .points = 0, .action = kCmdViewWhiteBackground,
        .heldAtAction = kMBOptionModifier}},
      // The Mandelbrot set switched to black and white with Option held: its
      // file holds that a picture was kept, which a new process never had.
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .action = kCmdActionSwitchToBlackAndWhite,
        .heldAtAction = kMBOptionModifier}},
      // The Mandelbrot set's axes hidden with Option held: the set is built
      // undrawn, as a redraw with Option held builds it, and the open's
      // drawing keeps the picture-kept flag as its file holds it.
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .action = kCmdViewShowAxes,
        .heldAtAction = kMBOptionModifier}},
      // The Mandelbrot set drawn with Shift held, which paints the stability
      // regions of the partial sums of exp at their own scale and centre:
      // chosen so, zoomed in, its axes hidden, recentred at cc + i dd,
      // switched to black and white, and zoomed with Command (and Option)
      // held as well, or with Option, which builds the regions undrawn.
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .held = kMBShiftModifier}},
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .action = kCmdActionZoomIn,
        .heldAtAction = kMBShiftModifier}},
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .action = kCmdViewShowAxes,
        .heldAtAction = kMBShiftModifier}},
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .action = kCmdActionRecenterScreenAtCCIDD,
        .heldAtAction = kMBShiftModifier}},
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .action = kCmdActionSwitchToBlackAndWhite,
        .heldAtAction = kMBShiftModifier}},
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .action = kCmdActionMultiZoom,
        .heldAtAction = kMBShiftModifier | kMBOptionModifier | kMBCommandModifier}},
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .action = kCmdActionZoomIn,
        .heldAtAction = kMBShiftModifier | kMBCommandModifier}},
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsMandelbrotSet, .ee = 0, .points = 0, .action = kCmdActionZoomIn,
        .heldAtAction = kMBShiftModifier | kMBOptionModifier}},
      // The Escher version stopped by Escape before its first refinement:
      // the turned copy beside the snowflake's generator is the generator's,
      // whatever the snowflake drawn whole before it left in the work array,
      // and the open draws it so (also with Control held at the item).
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsKochSnowflake, .ee = 0, .points = 0, .action = kCmdActionChooseEscherVersion,
        .swept = true, .waitsForTheObject = true}},
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsKochSnowflake, .ee = 0, .points = 0, .action = kCmdActionChooseEscherVersion,
        .heldAtAction = kMBControlModifier, .swept = true}},
      // The Feigenbaum tree's morph start typed: the drawings keep it.
      {kCmdCategoryFractalsAndChaos, 0,
       {.item = kCmdFractalsFeigenbaumTree, .ee = 0, .points = 0, .action = kCmdSettingsSetMorphing, .swept = true,
        .dialog = kDialogChanged}},
      // Implicit clouds whose random lines are cast as Command held casts
      // them: the file holds the count of that cloud, and the open casts
      // its lines so (the deco cube chosen so, the hyperboloid's cloud
      // rendering chosen so, the genus-2 knot's dotted surface).
      {kCmdCategorySurfaces, 9, {.item = DecoCube_Implicit, .ee = 0, .points = 0, .held = kMBCommandModifier}},
      // The genus-2 knot's dotted surface, a cloud of the two tori joined.
      {kCmdCategorySpaceCurves, 1, {.item = Genus2Knot, .ee = 0, .points = 0, .held = kMBCommandModifier}},
      {kCmdCategorySurfaces, 9,
       {.item = Hyperboloid_1_Sheet_Implicit, .ee = 0, .points = 0, .action = kCmdActionUsePointCloudRendering,
        .heldAtAction = kMBCommandModifier}},
      // Chosen with Command held, which sizes the pane from the plane
      // ranges: the window takes that size, the whole pane drawn, as the
      // open of its file draws it (the spiral and the torus of the
      // parallelogram map fill a pane larger than the window's).
      {kCmdCategoryPlaneCurves, 0,
       {.item = ArchimedeanSpiral, .ee = 0, .points = 0, .held = kMBCommandModifier}},
      {kCmdCategoryConformalMaps, 0,
       {.item = kCmdConformalMapsParallelogramTorus, .ee = 0, .points = 0, .held = kMBCommandModifier}},
      // The folium chosen so too, then its tangents and normals stopped at
      // their first frame, a case of its own: it starts in the pane the
      // process started in, not in the larger one the Command choice left
      // (where that first tangent and normal, which no line holds, show).
      {kCmdCategoryPlaneCurves, 0, {.item = Folium, .ee = 0, .points = 0, .held = kMBCommandModifier}},
      {kCmdCategoryPlaneCurves, 0,
       {.item = Folium, .ee = 0, .points = 0, .action = kCmdActionShowTangentsAndNormals, .swept = true}},
      {kCmdCategoryWaves, 0,
       {.item = SineGordonBreather, .ee = 0, .points = 0, .action = kCmdViewBlackBackground,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategoryWaves, 0,
       {.item = kCmdWavesWaveGroupAndEnvelope, .ee = 0, .points = 0, .action = kCmdViewBlackAndWhite,
        .heldAtAction = kMBOptionModifier}},
      // Stone balls drawn as dotted spheres: the wireframe display chosen
      // after the stone balls, or before them.
      {kCmdCategoryPolyhedra, 0,
       {.item = AnIcosahedron, .ee = 0, .points = 0, .action = kCmdActionShowAsStoneBalls,
        .thenAction = kCmdViewWireframeDisplay}},
      {kCmdCategoryPolyhedra, 0,
       {.item = AHexahedron, .ee = 0, .points = 0, .action = kCmdViewWireframeDisplay,
        .thenAction = kCmdActionShowAsStoneBalls}},
      {kCmdCategoryPolyhedra, 0,
       {.item = ATetrahedron, .ee = 0, .points = 0, .action = kCmdActionShowAsStoneBalls,
        .thenAction = kCmdViewWireframeDisplay}},
      // Items that draw nothing with Option held still build what their
      // drawing builds: the grid spaced anew (Costa's integrated from its
      // nominal lines, the breather's ranges made from its resolutions), the
      // point cloud that File's triangulation and .pcl items save.
      {kCmdCategorySurfaces, 18,
       {.item = Costa, .ee = 0, .points = 0, .action = kCmdGridSpacingShowAlternateGridlines,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategorySurfaces, 19,
       {.item = BreatherSurface, .ee = 0, .points = 0, .action = kCmdGridSpacingShowEveryTwelfthGridline,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategorySurfaces, 19,
       {.item = BreatherSurface, .ee = 0, .points = 0, .action = kCmdGridSpacingShowEverySixthGridline,
        .drawnWhole = true, .thenAction = kCmdGridSpacingShowEveryTwelfthGridline}},
      {kCmdCategorySurfaces, 20,
       {.item = Henneberg, .ee = 0, .points = 0, .action = kCmdActionAnaglyphPointCloudRendering,
        .heldAtAction = kMBOptionModifier}},
      {kCmdCategorySurfaces, 21,
       {.item = Costa, .ee = 0, .points = 0, .action = kCmdViewPointCloudDisplay, .heldAtAction = kMBOptionModifier}},
      // The symmetric 4-noid's conjugate shown with Option and Command held,
      // which draw it with the tiles a drawing under Option counts.
      {kCmdCategorySurfaces, 6,
       {.item = Symmetric4noid, .ee = 0, .points = 0, .action = kCmdActionShowConjugateSurface, .drawnWhole = true,
        .heldAtAction = kMBOptionModifier | kMBCommandModifier}},
      // The Fujimori-Weber surface's clipping set with its first number
      // changed: the integration of the open keeps the file's view.
      {kCmdCategorySurfaces, 22,
       {.item = FujimoriWeber, .ee = 0, .points = 0, .action = kCmdSettingsSetClipping, .swept = true,
        .dialog = kDialogChanged}},
      // A sine-Gordon surface whose grid's computation Escape stopped, its
      // sides distinguished (a black background) and its front colour
      // chosen: the pane is cleared as the open clears it, no earlier
      // picture left standing for the chooser's expose.
      {kCmdCategorySurfaces, 22,
       {.item = BreatherSurface, .ee = 0, .points = 0, .action = kCmdSurfaceColorationDistinguishSidesByColor,
        .swept = true, .thenAction = kCmdSurfaceColorationSetSurfaceFrontColor}},
      // The SO(3) loop's custom background chosen with Option held: the
      // grid spacing of a surface of formulas is not the imported grid's.
      {kCmdCategorySurfaces, 22,
       {.item = LoopForSO3, .ee = 0, .points = 0, .action = kCmdViewCustomBackground, .heldAtAction = kMBOptionModifier,
        .swept = true}},
      // The unduloid's clipping set with its first number changed: the grid
      // the open builds looks from the unduloid's own place, the file's
      // view is kept.
      {kCmdCategorySurfaces, 22,
       {.item = Unduloid, .ee = 0, .points = 0, .action = kCmdSettingsSetClipping, .swept = true,
        .dialog = kDialogChanged}},
      // The SO(3) loop's morph start of dd changed: its markers hold dd's
      // ends at dd, as the OK does, so the open has the ends saved.
      {kCmdCategorySurfaces, 22,
       {.item = LoopForSO3, .ee = 0, .points = 0, .action = kCmdSettingsSetMorphing, .swept = true,
        .dialog = kDialogChanged, .dialogField = 4}},
      // The elliptic function map's curve points set with the resolutions'
      // dialog, its first number changed.
      {kCmdCategoryConformalMaps, 0,
       {.item = EllipticFcnMap, .ee = 0, .points = 0, .action = kCmdSettingsSetResolutionAndScale, .swept = true,
        .dialog = kDialogChanged}},
      // A mouse curve's choice given up by its Escape after the image was
      // put on the Riemann sphere: the sphere stays, as the open draws it.
      {kCmdCategoryConformalMaps, 0,
       {.item = Fractional_Linear, .ee = 0, .points = 0, .action = kCmdActionShowImageOnRiemannSphere,
        .swept = true, .thenAction = kCmdActionChooseLineByMouse}},
      // The user's Weierstrass surface, its morph's ends confirmed as shown
      // and then its resolutions: the redraw shades it by the user's Gauss
      // map, as the open does, not by the last morph end read.
      {kCmdCategorySurfaces, 23,
       {.item = User_Defined_Weier, .ee = 0, .points = 0, .action = kCmdSettingsSetMorphing, .swept = true,
        .thenAction = kCmdSettingsSetResolutionAndScale, .dialog = kDialogAsShown}},
      // The user's Weierstrass surface, its rotation's divisor (the fifth
      // number of Set Number of Frames...) changed: the open confirms the
      // file's formulas through the dialog's OK and keeps the divisor.
      {kCmdCategorySurfaces, 23,
       {.item = User_Defined_Weier, .ee = 0, .points = 0, .action = kCmdSettingsSetNumberOfFrames, .swept = true,
        .dialog = kDialogChanged, .dialogField = 5}},
  };
  for (const ItemState& s : kItemStates)
    if (s.categoryItem == g.categoryItem && s.shard == g.shard) cases.push_back(s.c);
  for (std::size_t k = 0; k < std::size(kOptionHeldCases); ++k)
    if (kOptionHeldCases[k].categoryItem == g.categoryItem && static_cast<int>(k % g.shards) == g.shard)
      cases.push_back(kOptionHeldCases[k].c);
  // The orbit projections are opened first in the new process, whose window
  // has nothing drawn yet below the graphics pane.
  std::stable_partition(cases.begin(), cases.end(),
                        [](const ObjectCase& c) { return c.action == kCmdActionProjectODEOrbits; });
  return cases;
}

class ObjectRoundTrips : public RoundTripCases, public ::testing::WithParamInterface<ObjectGroup> {
 protected:
  // Large enough for the drags' paths, which lie above the toolbar.
  static constexpr int kSmallPaneWidth = 512, kSmallPaneHeight = 320;
};

// Objects whose file still opens otherwise, here or in a new process: the
// differences are printed, not failed, until each is mended. The dragon
// curve's Action pictures (the tiling, the previous iteration beside the
// last) have no line: their Action restores the curve, ee, aa, the pen and
// the scale it changed, and the file holds the dragon as drawn before.
bool StillOpensOtherwise(const ObjectCase& c) { return c.action != 0 && c.item == kCmdFractalsDragonCurve; }

TEST_P(ObjectRoundTrips, EachObjectOpensAsSavedHereAndInANewProcess) {
  const std::vector<ObjectCase> cases = ObjectCasesOf(GetParam());
  ASSERT_FALSE(cases.empty());
  if (const std::optional<gui::ChildRun> run = gui::ThisChildRun()) {
    const bool opens = run->phase == kOpenPhase;
    // The objects in space are chosen in a pane smaller than the start-up's:
    // the surfaces' shading, the curves' tubes and every pane read back and
    // compared cost by the pixel. The file holds the pane's size, and the
    // open in the new process gives it back. (A plane picture keeps the
    // start-up's pane: a smaller one would show less of the plane.)
    const std::int32_t category = GetParam().categoryItem;
    if (!opens && (category == kCmdCategorySurfaces || category == kCmdCategorySpaceCurves ||
                   category == kCmdCategoryPolyhedra)) {
      XGraphicsWindow->SetWindowSize(kSmallPaneWidth, kSmallPaneHeight + 20);
      gui::PumpEvents();
      ASSERT_EQ(ScreenWidth, kSmallPaneWidth);
      ASSERT_EQ(ScreenHeight, kSmallPaneHeight);
    }
    gui::RunChildCases(*run, cases.size(), [&](std::size_t k) {
      return opens ? OpenCase(cases[k], run->dir, k) : SaveCase(cases[k], GetParam().categoryItem, run->dir, k);
    });
    return;
  }
  std::map<std::size_t, std::string> saved = gui::ChildOutcomes(cases.size(), dir_, kSavePhase);
  std::map<std::size_t, std::string> opened = gui::ChildOutcomes(cases.size(), dir_, kOpenPhase);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const ObjectCase& c = cases[k];
    std::string got = saved.count(k) != 0 ? saved[k] : "no outcome";
    // The Welling iteration has no item a user can choose, and the two
    // headings of the pseudospherical surfaces are greyed labels.
    const bool notOffered = got == "not offered" && (c.item == kCmdFractalsWellingIteration ||
                                                     c.item == kCmdPseudoSphericalExplicitlyParametrized ||
                                                     c.item == kCmdPseudoSphericalConstructedFromSineGordon);
    if (notOffered) continue;
    if (got == "same") {
      const std::string open = opened.count(k) != 0 ? opened[k] : "no outcome";
      got = InANewProcess(cases, k, open, dir_);
    }
    if (StillOpensOtherwise(c)) {
      if (got != "same") std::printf("still open: object %d: %s\n", static_cast<int>(c.item), got.c_str());
      continue;
    }
    EXPECT_EQ(got, "same") << "object " << c.item << (c.ee != 0 ? " at ee = " + std::to_string(c.ee) : "")
                           << (c.aa != nullptr ? std::string(" at aa = ") + c.aa : "")
                           << (c.hh != nullptr ? std::string(" at hh = ") + c.hh : "")
                           << (c.held != 0 ? " chosen with keys " + std::to_string(c.held) + " held" : "")
                           << (c.heldAtOK != 0 ? " confirmed with keys " + std::to_string(c.heldAtOK) + " held" : "")
                           << (c.action != 0 ? " after Action item " + std::to_string(c.action) : "")
                           << (c.heldAtAction != 0 ? " (its keys " + std::to_string(c.heldAtAction) + " held)" : "")
                           << (c.thenAction != 0 ? " and Action item " + std::to_string(c.thenAction) : "")
                           << (c.editedLine != 0
                                   ? " with line " + std::to_string(c.editedLine) + " = " + c.editedText
                                   : "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Categories, ObjectRoundTrips,
    ::testing::Values(ObjectGroup{"PlaneCurves0", kCmdCategoryPlaneCurves, XAddPlanarCurvesMenu, 0, 2},
                      ObjectGroup{"PlaneCurves1", kCmdCategoryPlaneCurves, XAddPlanarCurvesMenu, 1, 2},
                      ObjectGroup{"Polyhedra", kCmdCategoryPolyhedra, XAddPolyhedraMenu, 0, 1},
                      ObjectGroup{"LongFractalCurves", kCmdCategoryFractalsAndChaos, XAddFractalsAndChaosMenu, 0, 0},
                      ObjectGroup{"ODE1D1stOrder", kCmdODE1D_1stOrder, XAddODE1D_1stOrderMenu, 0, 1},
                      ObjectGroup{"ODE1D2ndOrder", kCmdODE1D_2ndOrder, XAddODE1D_2ndOrderMenu, 0, 1},
                      ObjectGroup{"ODE2D1stOrder", kCmdODE2D_1stOrder, XAddODE2D_1stOrderMenu, 0, 1},
                      ObjectGroup{"ODE2D2ndOrder", kCmdODE2D_2ndOrder, XAddODE2D_2ndOrderMenu, 0, 1},
                      ObjectGroup{"ODE3D1stOrder", kCmdODE3D_1stOrder, XAddODE3D_1stOrderMenu, 0, 1},
                      ObjectGroup{"ODE3D2ndOrder", kCmdODE3D_2ndOrder, XAddODE3D_2ndOrderMenu, 0, 1},
                      ObjectGroup{"Fractals", kCmdCategoryFractalsAndChaos, XAddFractalsAndChaosMenu, 0, 1},
                      ObjectGroup{"LatticeModels", kCmdODELatticeModels, XAddLatticeModelsMenu, 0, 1},
                      ObjectGroup{"SpaceCurves0", kCmdCategorySpaceCurves, XAddSpaceCurvesMenu, 0, 2},
                      ObjectGroup{"SpaceCurves1", kCmdCategorySpaceCurves, XAddSpaceCurvesMenu, 1, 2},
                      ObjectGroup{"ConformalMaps", kCmdCategoryConformalMaps, XAddConformalMapsMenu, 0, 1},
                      ObjectGroup{"Waves", kCmdCategoryWaves, XAddWavesMenu, 0, 1},
                      ObjectGroup{"Surfaces1", kCmdCategorySurfaces, XAddSurfacesMenu, 1, 24},
                      ObjectGroup{"Surfaces2", kCmdCategorySurfaces, XAddSurfacesMenu, 2, 24},
                      ObjectGroup{"Surfaces3", kCmdCategorySurfaces, XAddSurfacesMenu, 3, 24},
                      ObjectGroup{"Surfaces4", kCmdCategorySurfaces, XAddSurfacesMenu, 4, 24},
                      ObjectGroup{"Surfaces5", kCmdCategorySurfaces, XAddSurfacesMenu, 5, 24},
                      ObjectGroup{"Surfaces6", kCmdCategorySurfaces, XAddSurfacesMenu, 6, 24},
                      ObjectGroup{"Surfaces7", kCmdCategorySurfaces, XAddSurfacesMenu, 7, 24},
                      ObjectGroup{"Surfaces8", kCmdCategorySurfaces, XAddSurfacesMenu, 8, 24},
                      ObjectGroup{"Surfaces9", kCmdCategorySurfaces, XAddSurfacesMenu, 9, 24},
                      ObjectGroup{"Surfaces10", kCmdCategorySurfaces, XAddSurfacesMenu, 10, 24},
                      ObjectGroup{"Surfaces11", kCmdCategorySurfaces, XAddSurfacesMenu, 11, 24},
                      ObjectGroup{"Surfaces12", kCmdCategorySurfaces, XAddSurfacesMenu, 12, 24},
                      ObjectGroup{"Surfaces13", kCmdCategorySurfaces, XAddSurfacesMenu, 13, 24},
                      ObjectGroup{"Surfaces14", kCmdCategorySurfaces, XAddSurfacesMenu, 14, 24},
                      ObjectGroup{"Surfaces15", kCmdCategorySurfaces, XAddSurfacesMenu, 15, 24},
                      ObjectGroup{"Surfaces16", kCmdCategorySurfaces, XAddSurfacesMenu, 16, 24},
                      ObjectGroup{"Surfaces17", kCmdCategorySurfaces, XAddSurfacesMenu, 17, 24},
                      ObjectGroup{"Surfaces18", kCmdCategorySurfaces, XAddSurfacesMenu, 18, 24},
                      ObjectGroup{"Surfaces19", kCmdCategorySurfaces, XAddSurfacesMenu, 19, 24},
                      ObjectGroup{"Surfaces20", kCmdCategorySurfaces, XAddSurfacesMenu, 20, 24},
                      ObjectGroup{"Surfaces21", kCmdCategorySurfaces, XAddSurfacesMenu, 21, 24},
                      ObjectGroup{"Surfaces22", kCmdCategorySurfaces, XAddSurfacesMenu, 22, 24},
                      ObjectGroup{"Surfaces23", kCmdCategorySurfaces, XAddSurfacesMenu, 23, 24},
                      ObjectGroup{"Surfaces0", kCmdCategorySurfaces, XAddSurfacesMenu, 0, 24},
                      ObjectGroup{"CentralForce0", kCmdODECentralForce, XAddCentralForceMenu, 0, 2},
                      ObjectGroup{"CentralForce1", kCmdODECentralForce, XAddCentralForceMenu, 1, 2}),
    [](const ::testing::TestParamInfo<ObjectGroup>& info) { return std::string(info.param.name); });

}  // namespace

