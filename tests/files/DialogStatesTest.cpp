// States a dialog's OK, or an item of the Action menu, leaves: saved through
// "Save Settings...", opened in the saving process and in a new process (a
// child of this test binary), each open saved again and its pane read back.
// And the dialogs of the Settings menu confirmed with the values they show:
// the program is as it was before, its file and its pane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "dialogs/LightSourcesDialog.h"
#include "dialogs/ODEParametersButtons.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/SmallDialogControls.h"
#include "dialogs/ViewSettingsDialogs.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/InputWindows.h"
#include "support/ChildProcesses.h"
#include "support/DialogInput.h"
#include "support/MenuWidgets.h"
#include "support/SettingsRoundTrip.h"
#include "support/VirtualTime.h"

namespace fs = std::filesystem;

namespace {

using namespace roundtrip;

// Clicks the OK button of the input dialog shown (the number-input or the
// expression window); false when none shows.
bool ClickOKOfTheDialogShown() {
  xIWindow* window = TheInputWindowShown();
  if (window == nullptr) return false;
  for (xWindowDecoration* d = window->fxDecorations; d != nullptr; d = d->fdNextDecoration)
    if (auto* ok = dynamic_cast<OKButton*>(d)) {
      gui::Click(ok);
      return true;
    }
  return false;
}

// A number typed into a field of the dialog before its OK.
struct Typed {
  myRealInput** field;
  const char* text;  // nullptr: the text the dialog showed, typed back after the refusal
  myIntegerInput** count = nullptr;  // a whole-number field typed instead
  // Typed first and confirmed by OK: the field refuses it, tells its range
  // and the dialog stays (a value the file could not hold, one past the
  // field's range).
  const char* refused = nullptr;
};

// An object chosen through its menu, then an item of its Settings or Action
// menu; when the item shows a dialog, the texts typed (none: the values
// shown) and its OK clicked.
struct DialogState {
  const char* name;
  std::int32_t categoryItem, object;
  std::int32_t item;
  std::vector<Typed> typed;
  // An Escape queued as the item is chosen: it ends a wait for a click.
  bool stoppedItem = false;
  // The OK leaves the picture before it (the user draws the new one with
  // Create): the pane the open draws is compared across the two processes.
  bool okDrawsNothing = false;
  // An Escape queued at every step (the object, the item, the OK, the
  // open): an implicit surface's ray trace ends with its first preview.
  bool traceStopped = false;
  // The OK leaves a lattice's parameters waiting for the next run, with
  // Action > "Set Lattice Parameters..." greyed; no line holds the wait, and
  // the open runs the lattice, which offers the item again.
  bool latticeWaits = false;
};

inline constexpr char kLatticeParametersGreyed[] = "Action > Set Lattice Parameters... [greyed]";
inline constexpr char kLatticeParametersOffered[] = "Action > Set Lattice Parameters...";

void PrintTo(const DialogState& s, std::ostream* os) { *os << s.name; }

// The lattices and the waves animate until stopped, the user's Feigenbaum
// tree iterates its formula frame by frame, and a row may stop its ray
// traces: their choice and their open end at the first frame on Escape.
bool Animates(const DialogState& s) {
  return s.categoryItem == kCmdODELatticeModels || s.categoryItem == kCmdCategoryWaves ||
         s.object == kCmdFractalsUserDefinedFeigenbaumIteration || s.traceStopped;
}

// The round-trip fixture, with an item chosen through its widget.
class ChoosingItems : public RoundTripCases {
 protected:
  static void ChooseStopped(std::int32_t id, bool stop) {
    if (stop) gui::QueueEscape();
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    Choose(id, gui::MenuItemLabel(item));
    gui::DropQueuedInput();
  }
};

class DialogStates : public ChoosingItems, public ::testing::WithParamInterface<DialogState> {
 protected:
  // The object and the state made; "" or what went wrong.
  static std::string MakeState(const DialogState& s) {
    ChooseStopped(s.categoryItem, false);
    ChooseStopped(s.object, Animates(s));
    // A user's object is made by its dialog's Create.
    if (xButton* create = CreateButtonShown(); create != nullptr) {
      gui::QueueEscape();
      gui::Click(create);
      gui::DropQueuedInput();
      if (AnInputWindowShows) gui::ClickCancelOfTheDialogShown();
    }
    GtkWidget* item = gui::MenuItemWidget(s.item);
    if (item == nullptr || !gtk_widget_is_sensitive(item)) return "item " + std::to_string(s.item) + " not offered";
    ChooseStopped(s.item, s.stoppedItem || Animates(s));
    if (!AnInputWindowShows) return s.typed.empty() ? "" : "no dialog";
    for (const Typed& t : s.typed) {
      xStringInput* field = t.count != nullptr ? static_cast<xStringInput*>(*t.count) : *t.field;
      if (field == nullptr) return "no such field";
      const std::string shown = gui::Text(field);
      if (t.refused != nullptr) {
        gui::Type(field, t.refused);
        Messages().clear();
        if (!ClickOKOfTheDialogShown() || !AnInputWindowShows)
          return std::string("taken: ") + t.refused + (Messages().empty() ? "" : ", told: " + Messages()[0]);
        if (Messages().size() != 1 || Messages()[0].find("in the range between") == std::string::npos)
          return std::string("refused without its range told: ") + t.refused;
        Messages().clear();
        // The field refused is read again as the dialog shows it.
        field = t.count != nullptr ? static_cast<xStringInput*>(*t.count) : *t.field;
        if (field == nullptr) return "the refusal freed the field";
      }
      gui::Type(field, t.text != nullptr ? std::string(t.text) : shown);
    }
    if (Animates(s)) gui::QueueEscape();
    const bool clicked = ClickOKOfTheDialogShown();
    gui::DropQueuedInput();
    if (!clicked) return "no OK";
    if (AnInputWindowShows) return "the dialog stayed";
    return "";
  }
  void Open(const DialogState& s, const fs::path& path) {
    if (Animates(s)) gui::QueueEscape();
    OpenThroughMenu(path);
    gui::DropQueuedInput();
  }

  // What the program told beyond the reports the object's drawing gives
  // each time it draws ("" when nothing).
  static std::string ToldBeyondItsReports(const DialogState& s) {
    for (const std::string& m : Messages())
      if (!ReportOfEachDrawing(s.object, m)) return "told: " + m;
    return "";
  }

  // The saving process: "same" when the open here gives the saved file back
  // (and, unless the OK draws nothing, the pane the user saw).
  std::string SaveCase(const DialogState& s, const fs::path& dir) {
    gui::VirtualTime clock(1000);
    if (const std::string made = MakeState(s); !made.empty()) return made;
    std::vector<std::string> bar = gui::WalkedBarLines();
    if (s.latticeWaits) {
      const auto greyed = std::find(bar.begin(), bar.end(), kLatticeParametersGreyed);
      if (greyed == bar.end()) return "Set Lattice Parameters... offered while the parameters wait";
      // The bar the open, which runs the lattice, gives.
      *greyed = kLatticeParametersOffered;
    }
    if (!WriteLines(bar, ChosenBar(dir, 0))) return "the menu bar not written";
    Messages().clear();
    SaveThroughMenu(SavedFile(dir, 0));
    const std::string first = FileText(SavedFile(dir, 0));
    if (first.empty()) return "not saved";
    const gui::Snapshot seen = PaneInFront();
    Open(s, SavedFile(dir, 0));
    const gui::Snapshot opened = PaneInFront();
    if (!gui::WriteSnapshot(s.okDrawsNothing ? opened : seen, SavedPane(dir, 0))) return "the pane not written";
    SaveThroughMenu(dir_ / "b.stng");
    const std::string second = FileText(dir_ / "b.stng");
    if (const std::string told = ToldBeyondItsReports(s); !told.empty()) return told;
    const std::string differ = DifferingLines(first, second, s.object);
    const long pixels = s.okDrawsNothing ? 0 : CountDiffering(seen, opened);
    if (pixels != 0 || !differ.empty())
      return "opened here:" + (pixels != 0 ? " the pane differs at " + std::to_string(pixels) + " pixels" : "") +
             (differ.empty() ? "" : " saved again differs:" + differ);
    return "same";
  }
  std::string OpenCase(const DialogState& s, const fs::path& dir) {
    gui::VirtualTime clock(1000);
    Messages().clear();
    Open(s, SavedFile(dir, 0));
    if (!gui::WriteSnapshot(PaneInFront(), OpenedPane(dir, 0))) return "the pane not written";
    if (!WriteLines(gui::WalkedBarLines(), OpenedBar(dir, 0))) return "the menu bar not written";
    SaveThroughMenu(OpenedFile(dir, 0));
    if (const std::string told = ToldBeyondItsReports(s); !told.empty()) return told;
    return "opened";
  }
};

TEST_P(DialogStates, OpenAsSavedHereAndInANewProcess) {
  const DialogState& s = GetParam();
  if (const std::optional<gui::ChildRun> run = gui::ThisChildRun()) {
    const bool opens = run->phase == kOpenPhase;
    gui::RunChildCases(*run, 1, [&](std::size_t) { return opens ? OpenCase(s, run->dir) : SaveCase(s, run->dir); });
    return;
  }
  std::map<std::size_t, std::string> saved = gui::ChildOutcomes(1, dir_, kSavePhase);
  ASSERT_EQ(saved[0], "same");
  std::map<std::size_t, std::string> opened = gui::ChildOutcomes(1, dir_, kOpenPhase);
  const std::vector<ObjectCase> asObjectCase{{s.object, 0, 0}};
  EXPECT_EQ(InANewProcess(asObjectCase, 0, opened[0], dir_), "same");
}

INSTANTIATE_TEST_SUITE_P(
    Items, DialogStates,
    ::testing::Values(
        // The translation moves the plane's origin: the open draws the set
        // about the moved origin once, in either process.
        DialogState{"MandelbrotTranslated",
                    kCmdCategoryFractalsAndChaos,
                    kCmdFractalsMandelbrotSet,
                    kCmdSettingsSetObjectTranslation,
                    {{&XTranslate, "2"}},
                    false,
                    true},
        // The Feigenbaum trees are drawn about the pane's middle: the
        // translation moves their mu range, which the open draws (the user's
        // tree, whose drawings Escape stops at their first frame).
        DialogState{"UserFeigenbaumTreeTranslated",
                    kCmdCategoryFractalsAndChaos,
                    kCmdFractalsUserDefinedFeigenbaumIteration,
                    kCmdSettingsSetObjectTranslation,
                    {{&XTranslate, "2"}},
                    false,
                    true},
        // A new scale for the Julia set, confirmed by OK: the picture stays
        // until the next drawing, which draws the set at that scale, as the
        // open does; the scale kept for the way back from the Mandelbrot set
        // is the new one. (Its construction stopped at its first stage.)
        DialogState{"JuliaSetScale",
                    kCmdCategoryFractalsAndChaos,
                    kCmdFractalsJuliaSetOfZ2_C,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "201", &SetScale}},
                    false,
                    true,
                    true},
        // The largest scale the Mandelbrot view's first level holds (16
        // bits): one more is refused at the field with its range, and the
        // largest is taken, saved and opened as it is.
        DialogState{"MandelbrotLargestScale",
                    kCmdCategoryFractalsAndChaos,
                    kCmdFractalsMandelbrotSet,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "32767", &SetScale, "32768"}},
                    false,
                    true},
        // The scale field's bounds on a polyhedron and a space curve: the OK
        // draws the object at the scale typed, as the open does.
        DialogState{"RhombicDodecahedronLeastScale",
                    kCmdCategoryPolyhedra,
                    ARhombicDodecahedron,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "1", &SetScale, "0"}}},
        DialogState{"ConstantTorsionLargestScale",
                    kCmdCategorySpaceCurves,
                    ConstantTorsion,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "512000", &SetScale, "512001"}}},
        // The least scale on a central-force orbit and on the pendulum: the
        // OK draws the orbit at it, as the open does (both runs stopped at
        // their first poll).
        DialogState{"PowerLawLeastScale",
                    kCmdODECentralForce,
                    PowerLaw,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "1", &SetScale, "0"}},
                    false,
                    false,
                    true},
        DialogState{"Pendulum1D2ndOrderLeastScale",
                    kCmdODE1D_2ndOrder,
                    Pendulum1D2ndOrder,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "1", &SetScale}},
                    false,
                    false,
                    true},
        // The scale field's bounds on a ray-traced surface: after the OK the
        // pane shows the surface at the scale typed, as the open traces it
        // (the traces stopped at their first preview).
        DialogState{"ImplicitEllipsoidLeastScale",
                    kCmdCategorySurfaces,
                    Ellipsoid_Implicit,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "1", &SetScale}},
                    false,
                    false,
                    true},
        DialogState{"ImplicitParaboloidLargestScale",
                    kCmdCategorySurfaces,
                    Paraboloid_Implicit,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "512000", &SetScale}},
                    false,
                    false,
                    true},
        // The lowest u resolution on the symmetric kNoid: its u range,
        // snapped to steps of 6 lines, would round to nothing at 2 lines
        // (the line of u = 0 read far outside the grid); the range typed is
        // kept, drawn, saved and opened as it is.
        DialogState{"SymmetricKNoidLowestUResolution",
                    kCmdCategorySurfaces,
                    Symmetric4noid,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "1", &URes}}},
        // The v resolution's highest on the pseudosphere and the one soliton
        // (a resolution factor above 1): one more is refused; at the highest
        // the u grid would pass the grid's lines, and the u range and u
        // resolution the drawing cuts it to save and open as drawn.
        DialogState{"PseudosphereHighestVResolution",
                    kCmdCategorySurfaces,
                    PseudosphereSurface,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "60", &VRes, "61"}}},
        DialogState{"OneSolitonHighestVResolution",
                    kCmdCategorySurfaces,
                    OneSolitonSurface,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "40", &VRes, "41"}}},
        // The largest scale on the Koch snowflake: the OK draws the curve at
        // it, as the open does.
        DialogState{"KochSnowflakeLargestScale",
                    kCmdCategoryFractalsAndChaos,
                    kCmdFractalsKochSnowflake,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "512000", &SetScale, "512001"}}},
        // The least t resolution on the curve of constant curvature on the
        // torus: drawn without a word, as the open draws it.
        DialogState{"ConstCurvatureOnTorusLeastTResolution",
                    kCmdCategorySpaceCurves,
                    ConstCurvatureOnTorus,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "4", &TRes, "3"}}},
        // A new scale for the Mandelbrot set: the view's scale at its zoom
        // level, which the next drawing and the open draw at.
        DialogState{"MandelbrotScale",
                    kCmdCategoryFractalsAndChaos,
                    kCmdFractalsMandelbrotSet,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "250", &SetScale}},
                    false,
                    true},
        // A new scale for a Feigenbaum tree, which is drawn at its own
        // scale: the mu range about the pane's middle scaled, as a zoom
        // scales it, which the next drawing and the open draw; the tree's
        // scale stays, and the second save holds what the first did. (The
        // user's tree, whose drawings stop at their first frame: the
        // logistic tree takes the same way at a higher cost.)
        DialogState{"UserFeigenbaumTreeScale",
                    kCmdCategoryFractalsAndChaos,
                    kCmdFractalsUserDefinedFeigenbaumIteration,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "60", &SetScale}},
                    false,
                    true},
        DialogState{"MonkeySaddleTranslated",
                    kCmdCategorySurfaces,
                    MonkeySaddle,
                    kCmdSettingsSetObjectTranslation,
                    {{&YTranslate, "2"}},
                    false,
                    true},
        // The body of constant width stands in its support box whatever the
        // translation typed, and the box turns with a new viewpoint: the OK
        // places it as its next drawing does, which the open draws.
        DialogState{"ConstantWidthTranslated",
                    kCmdCategorySurfaces,
                    ConstantWidth,
                    kCmdSettingsSetObjectTranslation,
                    {{&XTranslate, "2"}},
                    false,
                    true},
        DialogState{"ConstantWidthNewViewpoint",
                    kCmdCategorySurfaces,
                    ConstantWidth,
                    kCmdSettingsSetViewpointAndUpDirection,
                    {{&XView, "7"}},
                    false,
                    true},
        DialogState{"SnMapInverse", kCmdCategoryConformalMaps, JacobiSnMap, kCmdActionShowInverseFunction, {}},
        // The elliptic function's ranges typed: the OK draws its grids over
        // them, and the open draws them from the file's lines.
        DialogState{"EllipticFunctionRanges",
                    kCmdCategoryConformalMaps,
                    EllipticFcnMap,
                    kCmdSettingsSetTUVRanges,
                    {{&SetUMin, "0.25"}, {&SetVMax, "1.5"}}},
        // A colouring chosen in place of the planes and cones' anaglyph: the
        // open sets the object's defaults and keeps every value its file
        // holds.
        DialogState{"PlanesAndConesHue", kCmdCategorySurfaces, PlaneAndCone, kCmdSurfaceColorationHueU, {}},
        // The lattice's parameters confirmed as shown keep their exact values.
        DialogState{"SineGordonLatticeParameters", kCmdODELatticeModels, DiscreteSineGordonType,
                    kCmdActionSetLatticeParameters, {}},
        DialogState{"TacomaLatticeParameters", kCmdODELatticeModels, TacomaNarrowsBridgeType,
                    kCmdActionSetLatticeParameters, {}},
        DialogState{"KleinGordonLatticeParameters", kCmdODELatticeModels, DiscreteKleinGordonType,
                    kCmdActionSetLatticeParameters, {}},
        // A new length confirmed: the pendulums' view is the one their frames
        // take from it (the old picture stays until Create), in the file as
        // in its open.
        DialogState{"SineGordonLatticeLength",
                    kCmdODELatticeModels,
                    DiscreteSineGordonType,
                    kCmdActionSetLatticeParameters,
                    {{&SetLatticeLength, "7.854"}},
                    false,
                    true},
        // A scale typed for the Fermi-Pasta-Ulam chain: each run takes the
        // chain's scale from its length and the pane's width, and the OK
        // leaves it that scale, which the file holds and its open's run
        // gives back (the old picture stays until Create).
        DialogState{"FermiPastaUlamLatticeScale",
                    kCmdODELatticeModels,
                    FermiPastaUlamLatticeType,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "200", &SetScale}},
                    false,
                    true,
                    false,
                    true},
        // The equations' numbers at the ends their fields take, each
        // confirmed with its orbit stopped at its first poll (Escape queued
        // at every step): the OK draws the orbit anew from them, as the open
        // does (a dot spacing or a step no step of the orbit shows, a start
        // off the pane, a pause of 35 minutes a step).
        DialogState{"CoulombDotSpacingLowest", kCmdODECentralForce, Coulomb, kCmdSettingsODESettings,
                    {{&DotSpacing, "-1e200"}}, false, false, true},
        DialogState{"VanDerPolStepHighest", kCmdODE1D_2ndOrder, ForcedVanDerPolOscillor1D, kCmdSettingsODESettings,
                    {{&T_StepSize, "1e200"}}, false, false, true},
        DialogState{"VanDerPolStartHighest", kCmdODE1D_2ndOrder, ForcedVanDerPolOscillor1D, kCmdSettingsODESettings,
                    {{&X_Initial, "1e200"}}, false, false, true},
        DialogState{"YukawaTimingsStepHighest", kCmdODECentralForce, Yukawa, kCmdSettingsSetTimings,
                    {{&T_StepSize, "0.2"}}, false, false, true},
        DialogState{"Linear3DTimingsStepHighest", kCmdODE3D_1stOrder, Linear3D, kCmdSettingsSetTimings,
                    {{&T_StepSize, "0.2"}}, false, false, true},
        // The logistic Feigenbaum tree and the Henon map with the delay at
        // its lowest (a pause no drawing takes), stopped by Escape at every
        // step: the open stops their frames at the first, as the choice did.
        DialogState{"FeigenbaumTreeDelayLowest", kCmdCategoryFractalsAndChaos, kCmdFractalsFeigenbaumTree,
                    kCmdSettingsSetTimings, {{nullptr, "-21474836", &PatchDelay}}, false, false, true},
        DialogState{"HenonMapDelayLowest", kCmdCategoryFractalsAndChaos, kCmdFractalsHenonMap, kCmdSettingsSetTimings,
                    {{nullptr, "-21474836", &PatchDelay}}, false, false, true},
        // The whole width typed on the sine-Gordon ring, which no run of a
        // ring carries: the OK halves it, as the open's run does.
        DialogState{"SineGordonWholePulseWidth",
                    kCmdODELatticeModels,
                    DiscreteSineGordonType,
                    kCmdActionSetLatticeParameters,
                    {{&SetPulseWidth, "1"}},
                    false,
                    true},
        // The pendulums' eye separation, which their frames set from the
        // lattice's length: another one typed is refused with the one range
        // the field takes, and the one shown is kept, which the open's frames
        // give back.
        DialogState{"SineGordonEyeSeparation",
                    kCmdODELatticeModels,
                    DiscreteSineGordonType,
                    kCmdSettingsSetEyeSeparationAndDotSize,
                    {{&EyeSeparationInput, nullptr, nullptr, "5"}}},
        // An implicit surface's trace stopped as it begins leaves its first
        // preview whole, in the saving process and in the open.
        DialogState{"ImplicitHyperboloidOnBlack",
                    kCmdCategorySurfaces,
                    Hyperboloid_1_Sheet_Implicit,
                    kCmdViewBlackBackground,
                    {},
                    false,
                    false,
                    true},
        // Its custom lights confirmed as shown keep the Medium Specularity
        // its own highlight shows with.
        DialogState{"ImplicitHyperboloidCustomLights",
                    kCmdCategorySurfaces,
                    Hyperboloid_1_Sheet_Implicit,
                    kCmdLightSourceCustom,
                    {},
                    false,
                    false,
                    true},
        // A highlight typed into the custom lights' dialog checks the
        // Specularity item of its ratio (Low up to 0.15, High from 0.5),
        // and the open checks the same item: on a space curve shown as a
        // tube, a surface, a polyhedron and an implicit surface, at the
        // ratio field's two bounds. (A tube with its sides coloured apart
        // draws with the two-sided lights' highlight whatever was typed, and
        // checks its item.)
        DialogState{"HelixCustomLightsRatio0",
                    kCmdCategorySpaceCurves,
                    Helix,
                    kCmdLightSourceCustom,
                    {{&SetSpecularRatio, "0"}}},
        DialogState{"HelixCustomLightsRatio1",
                    kCmdCategorySpaceCurves,
                    Helix,
                    kCmdLightSourceCustom,
                    {{&SetSpecularRatio, "1"}}},
        DialogState{"TorusCustomLightsRatio0",
                    kCmdCategorySurfaces,
                    1514,
                    kCmdLightSourceCustom,
                    {{&SetSpecularRatio, "0"}}},
        DialogState{"RhombicDodecahedronCustomLightsRatio0",
                    kCmdCategoryPolyhedra,
                    ARhombicDodecahedron,
                    kCmdLightSourceCustom,
                    {{&SetSpecularRatio, "0"}}},
        DialogState{"ImplicitHyperboloidCustomLightsRatio1",
                    kCmdCategorySurfaces,
                    Hyperboloid_1_Sheet_Implicit,
                    kCmdLightSourceCustom,
                    {{&SetSpecularRatio, "1"}},
                    false,
                    false,
                    true},
        // The frame counts confirmed as shown on Boy's surface, whose own
        // morph has no frames: the dialog takes back the count it shows.
        DialogState{"ImplicitBoysSurfaceFrames",
                    kCmdCategorySurfaces,
                    BoysSurface_Implicit,
                    kCmdSettingsSetNumberOfFrames,
                    {},
                    false,
                    false,
                    true},
        // Default Gray's white background and grey light on a ray-traced
        // surface: the open draws them as the item did.
        DialogState{"ImplicitCrossCapDefaultGray",
                    kCmdCategorySurfaces,
                    CrossCap_Implicit,
                    kCmdLightSourceDefaultGray,
                    {},
                    false,
                    false,
                    true},
        // The user's lights on the Clebsch cubic, whose own highlight is
        // High Specularity's: the item of the highlight they bring is checked.
        DialogState{"ImplicitClebschUserLights",
                    kCmdCategorySurfaces,
                    ClebschCubic_Implicit,
                    kCmdLightSourceUserOption,
                    {},
                    false,
                    false,
                    true},
        // The implicit torus's point cloud in anaglyph traced instead: the
        // stopped trace leaves no dot of the cloud, and no triangulation
        // file of it is offered, in either process.
        DialogState{"ImplicitTorusRaytrace",
                    kCmdCategorySurfaces,
                    Torus_Implicit,
                    kCmdActionUseRaytraceRendering,
                    {},
                    false,
                    false,
                    true},
        // A search radius typed on the Kummer quartic and on the deco cube,
        // whose point cloud's size and radius its drawing sets: the OK draws
        // with it, and the file opens to that drawing.
        DialogState{"ImplicitKummerSearchRadius",
                    kCmdCategorySurfaces,
                    KummerQuartic_Implicit,
                    kCmdSettingsSetRaytraceParameters,
                    {{&ORBInput, "5"}},
                    false,
                    false,
                    true},
        DialogState{"ImplicitDecoCubeSearchRadius",
                    kCmdCategorySurfaces,
                    DecoCube_Implicit,
                    kCmdSettingsSetRaytraceParameters,
                    {{&ORBInput, "3"}},
                    false,
                    false,
                    true},
        // A new scale on the ray-traced cube-octahedron: the OK traces it
        // anew, over the box of the new scale (lines 272 to 275), as the
        // open traces it.
        DialogState{"ImplicitCubeOktaederScale",
                    kCmdCategorySurfaces,
                    CubeOktaeder_Implicit,
                    kCmdSettingsSetResolutionAndScale,
                    {{nullptr, "150", &SetScale}},
                    false,
                    false,
                    true},
        // A clipping distance typed on the implicit ellipsoid: the OK clips
        // the surface anew, as the open does.
        DialogState{"ImplicitEllipsoidClipping",
                    kCmdCategorySurfaces,
                    Ellipsoid_Implicit,
                    kCmdSettingsSetClipping,
                    {{&ClipDistanceInput, "19.6875"}},
                    false,
                    false,
                    true},
        // The inverted Boy's surface's three meridian bands, their drawing
        // stopped: each band's shading turns with it from the first band's
        // normals, whichever band the stopped drawing before ended on.
        DialogState{"InvertedBoysThreeMeridianBands",
                    kCmdCategorySurfaces,
                    InvertedBoys,
                    kCmdActionView3MeridianBands,
                    {},
                    false,
                    false,
                    true},
        // The Lidinoid on every twelfth gridline, a grid of more v lines
        // than u lines: the period closes on it, and the open draws the aa
        // the drawing closed it with (its file holds ten decimals of it).
        DialogState{"LidinoidTwelfthGridline", kCmdCategorySurfaces, Lidinoid,
                    kCmdGridSpacingShowEveryTwelfthGridline, {}},
        // A hydrogen cloud's parameters confirmed as shown: the cloud's bound,
        // its mean density shown rounded, is the one its drawing was built
        // from, and the open builds the same cloud.
        DialogState{"HydrogenSetParameters", kCmdCategorySurfaces, Hydrogen200, kCmdSettingsSetParameters, {}},
        // The focal paraboloid's point cloud left for a wireframe: no
        // triangulation file of the cloud is offered, in either process.
        DialogState{"FocalParaboloidWireframe", kCmdCategorySurfaces, Paraboloid, kCmdViewWireframeDisplay, {}},
        // The rotation axis typed stays: the curve's dotted sphere, drawn
        // again by the open, leaves it.
        DialogState{"SphericalLemniscateRotationAxis", kCmdCategorySpaceCurves, Spherical_Lemniscate,
                    kCmdSettingsSetRotationAxis, {{&ColatitudeInput, "30"}}},
        // The user's implicit space curve's ray-trace step, shown and taken
        // as shown.
        DialogState{"UserImplicitCurveRaytraceParameters", kCmdCategorySpaceCurves, UserImplicitSpaceCurve,
                    kCmdSettingsSetRaytraceParameters, {}},
        // Set Parameters confirmed as shown keeps the presets' pi in ff and gg
        // (the chain the pane shows is the one the file opens).
        DialogState{"SineGordonSetParameters", kCmdODELatticeModels, DiscreteSineGordonType,
                    kCmdSettingsSetParameters, {}, false, false, false, true},
        // The user's Feigenbaum iteration carried 20 steps on: its picture is
        // one a redraw drops, and its aa (the iteration's mu, line 4) stays
        // the start of its range.
        DialogState{"UserFeigenbaumNext20",
                    kCmdCategoryFractalsAndChaos,
                    kCmdFractalsUserDefinedFeigenbaumIteration,
                    kCmdActionNext20Iterations,
                    {},
                    false,
                    true},
        // The ranges confirmed as shown keep a wave's range of pi whole.
        DialogState{"ZabuskyKruskalRanges", kCmdCategoryWaves, KdVZabuskyKruskalInitialCondition,
                    kCmdSettingsSetTUVRanges, {}},
        // An x range typed on a wave the pseudospectral solver draws: its x
        // range is -ff/2 .. ff/2, which the OK takes back at once, as the
        // next drawing and the open would.
        DialogState{"UserSchrodingerWaveXRange", kCmdCategoryWaves, CubicSchrodingerUserInitialCondition,
                    kCmdSettingsSetTUVRanges, {{&SetUMax, "15.625"}}},
        // A new x range on another wave: the OK leaves the picture, and the
        // x step follows the range at once, as the open's drawing takes it.
        DialogState{"SineGordon4SolitonXRange",
                    kCmdCategoryWaves,
                    SineGordon4Soliton,
                    kCmdSettingsSetTUVRanges,
                    {{&SetUMin, "-12.5"}},
                    false,
                    true},
        // The spiral's osculating circles with their normals, and its
        // generalized cycloids: pictures a redraw drops. The spiral's own
        // drawing by the open rolls its osculating circles and leaves the
        // circles' mode and radius (lines 248, 290, 291) as the item set
        // them.
        DialogState{"LogarithmicSpiralOsculatingCirclesWithNormals",
                    kCmdCategoryPlaneCurves,
                    LogarithmicSpiral,
                    kCmdActionShowOsculatingCirclesWithNormals,
                    {},
                    false,
                    true,
                    true},
        DialogState{"LogarithmicSpiralGeneralizedCycloids",
                    kCmdCategoryPlaneCurves,
                    LogarithmicSpiral,
                    kCmdActionShowGeneralizedCycloids,
                    {},
                    false,
                    true,
                    true},
        // The two cylinders seen cross-eyed: the pane widened for the two
        // views, the curve traced for it as the open traces it.
        DialogState{"TwoCylindersCrossEyed", kCmdCategorySpaceCurves, TwoCylinders, kCmdViewCrossEyedStereoVision, {}},
        // A recentring ended by Escape before its click.
        DialogState{"MandelbrotRecenterStopped",
                    kCmdCategoryFractalsAndChaos,
                    kCmdFractalsMandelbrotSet,
                    kCmdActionRecenterScreenAtMousePoint,
                    {},
                    true},
        // The Lidinoid's u range widened, on which its period does not close:
        // the failed search leaves aa as it was, which the file holds and
        // from which the open's search fails the same way.
        DialogState{"LidinoidURangeUnclosed", kCmdCategorySurfaces, Lidinoid, kCmdSettingsSetTUVRanges,
                    {{&SetUMax, "2"}}},
        // A render strip typed on the helix's tube, which renders in one
        // frame: the OK takes the one frame the open's drawing of the tube
        // sets.
        DialogState{"HelixTubeRenderFrames", kCmdCategorySpaceCurves, Helix, kCmdSettingsSetNumberOfFrames,
                    {{nullptr, "2", &SurfaceRenderStripLengthInput}}},
        // The spherical ellipse's t range at the ends its fields take: its
        // samples, spaced by arc length over so vast a range, move with the
        // last digit of its aa and bb, which its defaults give to the 10
        // places the file keeps; the OK draws the curve the open draws.
        DialogState{"SphericalEllipseTMaxLowest", kCmdCategorySpaceCurves, Spherical_Ellipse,
                    kCmdSettingsSetTUVRanges, {{&SetTMax, "-1e200"}}},
        DialogState{"SphericalEllipseTMaxHighest", kCmdCategorySpaceCurves, Spherical_Ellipse,
                    kCmdSettingsSetTUVRanges, {{&SetTMax, "1e200"}}},
        DialogState{"SphericalEllipseTMinLowest", kCmdCategorySpaceCurves, Spherical_Ellipse,
                    kCmdSettingsSetTUVRanges, {{&SetTMin, "-1e200"}}}),
    [](const ::testing::TestParamInfo<DialogState>& info) { return std::string(info.param.name); });

// ---- Confirmed as shown ---------------------------------------------------------

// A dialog of the Settings menu confirmed with the values it shows changes
// nothing: the file saved before and after the OK is the same, and so is the
// pane.
struct AsShown {
  const char* name;
  std::int32_t categoryItem, object;
  bool animates = false;  // its drawing runs until Escape stops it
};

void PrintTo(const AsShown& a, std::ostream* os) { *os << a.name; }

class ConfirmedAsShown : public ChoosingItems, public ::testing::WithParamInterface<AsShown> {};

TEST_P(ConfirmedAsShown, ChangesNothing) {
  const AsShown& a = GetParam();
  gui::VirtualTime clock(1000);
  for (const std::int32_t dialog : {kCmdSettingsSetViewPointAndUpDirection, kCmdSettingsSetObjectTranslation,
                                    kCmdSettingsSetResolutionAndScale, kCmdSettingsSetFocalLength,
                                    kCmdSettingsODESettings}) {
    SCOPED_TRACE("Settings item " + std::to_string(dialog));
    ChooseStopped(a.categoryItem, false);
    ChooseStopped(a.object, a.animates);
    GtkWidget* item = gui::MenuItemWidget(dialog);
    ASSERT_NE(item, nullptr);
    if (!gtk_widget_is_sensitive(item)) continue;
    const std::string before = Written();
    const gui::Snapshot seen = WindowPane();
    ChooseStopped(dialog, false);
    ASSERT_TRUE(ClickOKOfTheDialogShown());
    ASSERT_FALSE(AnInputWindowShows);
    EXPECT_EQ(DifferingLines(before, Written(), a.object), "");
    EXPECT_EQ(CountDiffering(seen, WindowPane()), 0);
  }
  // The colour choosers of the surfaces' sides, confirmed with the colour
  // they offer, on the sides coloured apart (white paint, which leaves the
  // sides' colours unseen, gives up refined Phong shading at the chooser).
  for (const std::int32_t chooser :
       {kCmdSurfaceColorationSetSurfaceFrontColor, kCmdSurfaceColorationSetSurfaceBackColor}) {
    SCOPED_TRACE("Action item " + std::to_string(chooser));
    ChooseStopped(a.categoryItem, false);
    ChooseStopped(a.object, a.animates);
    GtkWidget* item = gui::MenuItemWidget(chooser);
    GtkWidget* sides = gui::MenuItemWidget(kCmdSurfaceColorationDistinguishSidesByColor);
    if (item == nullptr || !gtk_widget_is_sensitive(item) || sides == nullptr || !gtk_widget_is_sensitive(sides))
      continue;
    // The item turns the sides' colours on or off: on, whichever it was.
    ChooseStopped(kCmdSurfaceColorationDistinguishSidesByColor, false);
    if (!WantsTwoSidedColoring) ChooseStopped(kCmdSurfaceColorationDistinguishSidesByColor, false);
    ASSERT_TRUE(WantsTwoSidedColoring);
    const std::string before = Written();
    const gui::Snapshot seen = WindowPane();
    {
      const ColourChooserAnswered answered(kDialogAsShown, false);
      ChooseStopped(chooser, false);
    }
    EXPECT_EQ(DifferingLines(before, Written(), a.object), "");
    EXPECT_EQ(CountDiffering(seen, WindowPane()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Objects, ConfirmedAsShown,
                         ::testing::Values(AsShown{"TorusKnot", kCmdCategorySpaceCurves, TorusKnot},
                                           AsShown{"Lorenz", kCmdODE3D_1stOrder, Lorenz, true},
                                           AsShown{"Torus", kCmdCategorySurfaces, Torus},
                                           AsShown{"WhitneyUmbrellaImplicit", kCmdCategorySurfaces,
                                                   WhitneyUmbrella_Implicit, true},
                                           // Its orbit stays drawn after Set Resolution & Scale.
                                           AsShown{"Pendulum2D", kCmdODE2D_1stOrder, Pendulum2D1stOrder}),
                         [](const ::testing::TestParamInfo<AsShown>& info) { return std::string(info.param.name); });

}  // namespace
