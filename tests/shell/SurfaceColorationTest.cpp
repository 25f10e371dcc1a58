// The surface coloration items through the command dispatch, and the user
// coloration dialog: texts stored, pictures redrawn, refused formulas.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/UserColoration.h"
#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/ObjectDispatcher.h"
#include "shell/CommandDispatch.h"
#include "shell/DataFileText.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "surfaces/SurfaceMenus.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/ColorModel.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Windows.h"
#include "support/ChildProcesses.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/SettingsRoundTrip.h"

namespace {

// The coloration items are sent through the command dispatch, the route a
// choice in the Action menu's "Surface Coloration" submenu takes.
void Command(int32_t id) {
  DoMenuEvent2(id, Str255(), MBAppString());
  gui::PumpEvents();
}

class SurfaceColoration : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(1514, "Torus");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    WantsColorView = true;
    // The colour pickers' chooser is answered with Cancel instead of waiting for a user.
    SetColorChooserProc([](const std::string&, const RGBColor&, RGBColor&) { return false; });
  }
  void TearDown() override {
    SetColorChooserProc(nullptr);
    if (XExpressionWindow != nullptr) XExpressionWindow->Hide();
    WantsAnaglyphStereo = false;
    TheBackground = 0;
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    constexpr int kStrip = 32;
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  }
  // Pixels that differ from the pane's corner colour.
  static long Ink() {
    const gui::Snapshot s = Pane();
    return s.CountDifferent(s.At(1, 1), {0, 0, s.Width(), s.Height()});
  }
  static void Blank() {
    ClearGraphicsScreen();
    gui::PumpEvents();
  }
  static void Type(xStringInput* field, const char* text) {
    ASSERT_NE(field, nullptr);
    field->SetContents(Str255CutAt255(text));
  }
};

TEST_F(SurfaceColoration, AHueItemChosenAgainWithColourViewOnIsNotRedrawn) {
  Command(3502);
  EXPECT_EQ(SurfaceColorationOption, 2);
  Blank();
  ASSERT_EQ(Ink(), 0);
  Command(3502);
  EXPECT_EQ(Ink(), 0) << "the same colouring again: no redraw";
  Command(3501);
  EXPECT_EQ(SurfaceColorationOption, 1);
  EXPECT_GT(Ink(), 1000);
  // With the colour view off, the same item redraws (and turns it on).
  Blank();
  WantsColorView = false;
  Command(3501);
  EXPECT_TRUE(WantsColorView);
  EXPECT_GT(Ink(), 1000);
}

TEST_F(SurfaceColoration, RefinedPhongGoesWithWhitePaint) {
  Command(3509);
  ASSERT_EQ(SurfaceColorationOption, 4);
  WantsRefinedPhongShading = true;
  Command(3503);  // leaving white paint
  EXPECT_FALSE(WantsRefinedPhongShading);
  EXPECT_TRUE(SavedWantsRefinedPhongShading);
  Command(3509);  // and back
  EXPECT_TRUE(WantsRefinedPhongShading);
  EXPECT_EQ(SurfaceColorationOption, 4);
  // A front colour under white paint: Phong off, white paint kept.
  Command(kCmdSurfaceColorationSetSurfaceFrontColor);
  EXPECT_FALSE(WantsRefinedPhongShading);
  EXPECT_EQ(SurfaceColorationOption, 4);
}

TEST_F(SurfaceColoration, StereoOnceAndAnyOtherItemLeavesIt) {
  TheBackground = 0;
  TheProjection = 2;
  Command(3520);
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(SurfaceColorationOption, 20);
  EXPECT_EQ(TheBackground, 1);
  EXPECT_EQ(TheProjection, 1);
  EXPECT_TRUE(SavedWantsColorView);
  EXPECT_EQ(SavedBackground, 0);
  // Twice: nothing changes, nothing is drawn.
  SurfaceColorationOption = 5;
  Blank();
  ASSERT_TRUE(WantsAnaglyphStereo);
  DoSurfaceColorationMenu2(3520);  // the handler itself: the dispatch refreshes the check marks
  EXPECT_EQ(SurfaceColorationOption, 5);
  EXPECT_EQ(SavedBackground, 0);
  EXPECT_EQ(Ink(), 0);
  Command(3502);
  EXPECT_FALSE(WantsAnaglyphStereo);
}

TEST_F(SurfaceColoration, UserColorationStoredAndDrawn) {
  Command(3501);
  const gui::Snapshot before = Pane();
  WantsPolyhedraFacePaint = false;
  Command(3517);
  EXPECT_EQ(SurfaceColorationOption, 1) << "the option waits for the dialog's OK";
  ASSERT_NE(XExpressionWindow, nullptr);
  EXPECT_TRUE(XExpressionWindow->IsVisible());
  Type(UserColorationHueField(), "u");
  Type(UserColorationSaturationField(), "1");
  Type(UserColorationBrightnessField(), "0.5");
  PressUserColorationOK();
  EXPECT_EQ(SurfaceColorationOption, 9);
  EXPECT_TRUE(WantsPolyhedraFacePaint);
  EXPECT_FALSE(XExpressionWindow->IsVisible());
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(HueString, Str255("u"));
  EXPECT_EQ(SaturationString, Str255("1"));
  EXPECT_EQ(BrightnessString, Str255("0.5"));
  EXPECT_EQ(UserColorationHueField(), nullptr);
  const gui::Snapshot after = Pane();
  long differing = 0;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x) differing += after.At(x, y) != before.At(x, y);
  EXPECT_GT(differing, 1000) << "the surface is painted by the formulas";
}

// A refused formula, whether it does not compile or gives no number over
// the surface's u, v ranges, leaves the dialog open on it and changes
// nothing: the texts, the formulas the picture is painted with, the option.
TEST_F(SurfaceColoration, RefusedFormulasChangeNothing) {
  HueString = "v";
  SaturationString = "1";
  BrightnessString = "0.5";
  Command(3517);
  PressUserColorationOK();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(SurfaceColorationOption, 9);
  Blank();
  DrawSelectedObject();
  const gui::Snapshot painted = Pane();

  Command(3517);
  Type(UserColorationHueField(), "2*");
  PressUserColorationOK();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Error trying to read expression: ", 0), 0u) << Messages()[0];
  EXPECT_TRUE(XExpressionWindow->IsVisible()) << "the dialog stays on the refused field";
  EXPECT_EQ(HueString, Str255("v"));

  // A good hue, a saturation with no number anywhere on the torus (its u and
  // v run over [0, 2 pi]): nothing taken, the hue in use is the old one.
  Messages().clear();
  Type(UserColorationHueField(), "u/2");
  Type(UserColorationSaturationField(), "sqrt(-7-u)");
  PressUserColorationOK();
  ASSERT_EQ(Messages(), std::vector<std::string>{"No valid value returned for: sqrt(-7-u)"});
  EXPECT_EQ(HueString, Str255("v"));
  EXPECT_EQ(SaturationString, Str255("1"));
  EXPECT_NE(UserColorationHueField(), nullptr) << "the dialog stays";
  Blank();
  DrawSelectedObject();
  EXPECT_EQ(CountDiffering(painted, Pane()), 0) << "painted with another formula than the stored ones";

  // A formula with a number at one point at least is taken (a pole is no
  // reason to refuse).
  Messages().clear();
  Type(UserColorationSaturationField(), "1/(u-1)");
  PressUserColorationOK();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(SaturationString, Str255("1/(u-1)"));

  // The next opening starts from one set of fields; Cancel stores nothing
  // and leaves the option and the orientation as they were.
  Command(3501);
  UseOrientation = false;
  Command(3518);
  Type(UserColorationHueField(), "u*v");
  PressUserColorationCancel();
  EXPECT_EQ(HueString, Str255("u/2"));
  EXPECT_EQ(SurfaceColorationOption, 1);
  EXPECT_FALSE(UseOrientation);
  EXPECT_EQ(UserColorationHueField(), nullptr);
  EXPECT_FALSE(XExpressionWindow->IsVisible());
}

TEST_F(SurfaceColoration, AutomaticModeShowsNoWindow) {
  HueString = "u";
  SaturationString = "1";
  BrightnessString = "0.5";
  Blank();
  SetUserColoration(true);
  EXPECT_FALSE(XExpressionWindow->IsVisible());
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(UserColorationHueField(), nullptr);
  EXPECT_GT(Ink(), 1000) << "redrawn";
}

TEST_F(SurfaceColoration, PolyhedraCancelAppliesWithFacePaintingOff) {
  Choose(kCmdCategoryPolyhedra, "Polyhedra");
  HuePolyString = "0.5";
  const Str255 surfaceHue = HueString;
  SetUserColoration(false);
  Type(UserColorationHueField(), "u/v");
  PressUserColorationCancel();
  EXPECT_FALSE(WantsPolyhedraFacePaint);
  EXPECT_EQ(HuePolyString, Str255("u/v"));
  EXPECT_EQ(HueString, surfaceHue);
  EXPECT_FALSE(XExpressionWindow->IsVisible());
}

// A user coloration refused through the real menu item and dialog: the
// object chosen through its menu, the coloration item of its Action menu,
// a formula typed into the three fields and OK clicked. The refusal is told
// once, the dialog stays; Cancel then leaves everything as it was before the
// item: what a save writes, the pane, and the file saved then opened in a
// new process (a child of this test binary) draws the pane the user saw.
struct RefusedColoration {
  const char* name;
  std::int32_t categoryItem, object, item;
  const char* formula;  // typed into the hue, saturation and brightness fields
  const char* told;     // the start of the one message told at OK
};

const RefusedColoration kRefusedColorations[] = {
    {"TorusUserColoration", kCmdCategorySurfaces, Torus, kCmdSurfaceColorationUserColoration, "aa/(aa-aa)",
     "No valid value returned for: aa/(aa-aa)"},
    {"TorusTwoSidedUserColoration", kCmdCategorySurfaces, Torus, kCmdSurfaceColorationTwoSidedUserColoration,
     "aa/(aa-aa)", "No valid value returned for: aa/(aa-aa)"},
    // A formula that does not compile (the constant is folded): refused by
    // the compiler's message, with the same outcome.
    {"TorusTwoSidedUserColorationNotCompiled", kCmdCategorySurfaces, Torus,
     kCmdSurfaceColorationTwoSidedUserColoration, "sqrt(-1)", "Error trying to read expression: "},
    // A polyhedron's faces: u the face's number, v the number of faces.
    {"IcosahedronFaces", kCmdCategoryPolyhedra, AnIcosahedron, kCmdActionUserColoration, "aa/(aa-aa)",
     "No valid value returned for: aa/(aa-aa)"},
    {"IcosahedronFacesOverTheFaces", kCmdCategoryPolyhedra, AnIcosahedron, kCmdActionUserColoration, "sqrt(u-21)",
     "No valid value returned for: sqrt(u-21)"},
    // A space curve's tube.
    {"TorusKnotTube", kCmdCategorySpaceCurves, TorusKnot, kCmdSurfaceColorationUserColoration, "aa/(aa-aa)",
     "No valid value returned for: aa/(aa-aa)"},
};

class RefusedColorations : public roundtrip::RoundTripCases {
 protected:
  static void ChooseByLabel(std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    Choose(id, gui::MenuItemLabel(item));
  }
  // The saving process: "refused" when the refusal left everything as it
  // was, else what changed.
  std::string SaveRow(const RefusedColoration& row, std::size_t k, const std::filesystem::path& dir) {
    gui::VirtualTime clock(1000);
    ForgetTheUsersChoices();
    StartInTheFirstCasesPane();
    ChooseByLabel(row.categoryItem);
    ChooseByLabel(row.object);
    const std::string written = roundtrip::Written();
    const gui::Snapshot seen = PaneInFront();
    if (seen.DistinctColours() <= 1) return "nothing drawn at the object's choice";
    // The update buffer, which holds what the pane shows while the dialog
    // stands over it.
    const gui::Snapshot buffered = BufferPane();
    GtkWidget* item = gui::MenuItemWidget(row.item);
    if (item == nullptr || !gtk_widget_is_sensitive(item)) return "the item is not offered";
    ChooseByLabel(row.item);
    if (UserColorationHueField() == nullptr || !AnInputWindowShows) return "no dialog";
    for (xStringInput* field :
         {UserColorationHueField(), UserColorationSaturationField(), UserColorationBrightnessField()})
      gui::Type(field, row.formula);
    OKButton* ok = roundtrip::ButtonOfTheDialog<OKButton>(roundtrip::TheInputWindowShown());
    if (ok == nullptr) return "no OK";
    Messages().clear();
    gui::Click(ok);
    std::string told;
    for (const std::string& m : Messages()) told += (told.empty() ? "" : " / ") + m;
    if (Messages().size() != 1 || Messages()[0].rfind(row.told, 0) != 0) return "told: " + told;
    if (!AnInputWindowShows || UserColorationHueField() == nullptr) return "the dialog closed at the refusal";
    Messages().clear();
    gui::ClickCancelOfTheDialogShown();
    if (AnInputWindowShows) return "the dialog stayed at Cancel";
    if (const std::string differ = roundtrip::DifferingLines(written, roundtrip::Written(), row.object);
        !differ.empty())
      return "what a save writes changed:" + differ;
    if (const long pixels = CountDiffering(buffered, BufferPane()); pixels != 0)
      return "the picture changed at " + std::to_string(pixels) + " pixels";
    if (const long pixels = CountDiffering(seen, PaneInFront()); pixels != 0)
      return "the pane changed at " + std::to_string(pixels) + " pixels";
    SaveThroughMenu(roundtrip::SavedFile(dir, k));
    if (!gui::WriteSnapshot(seen, roundtrip::SavedPane(dir, k))) return "the pane not written";
    return "refused";
  }
  std::string OpenRow(std::size_t k, const std::filesystem::path& dir) {
    gui::VirtualTime clock(1000);
    Messages().clear();
    OpenThroughMenu(roundtrip::SavedFile(dir, k));
    if (!Messages().empty()) return "told: " + Messages().front();
    return gui::WriteSnapshot(PaneInFront(), roundtrip::OpenedPane(dir, k)) ? "opened" : "the pane not written";
  }
};

TEST_F(RefusedColorations, LeaveThePaneAndTheFileAsTheyWere) {
  constexpr std::size_t n = std::size(kRefusedColorations);
  if (const std::optional<gui::ChildRun> run = gui::ThisChildRun()) {
    const bool opens = run->phase == roundtrip::kOpenPhase;
    gui::RunChildCases(*run, n, [&](std::size_t k) {
      return opens ? OpenRow(k, run->dir) : SaveRow(kRefusedColorations[k], k, run->dir);
    });
    return;
  }
  std::map<std::size_t, std::string> saved = gui::ChildOutcomes(n, dir_, roundtrip::kSavePhase);
  std::map<std::size_t, std::string> opened = gui::ChildOutcomes(n, dir_, roundtrip::kOpenPhase);
  for (std::size_t k = 0; k < n; ++k) {
    const RefusedColoration& row = kRefusedColorations[k];
    EXPECT_EQ(saved[k], "refused") << row.name;
    if (saved[k] != "refused") continue;
    EXPECT_EQ(opened[k], "opened") << row.name;
    const gui::Snapshot seen = gui::ReadSnapshot(roundtrip::SavedPane(dir_, k)),
                        open = gui::ReadSnapshot(roundtrip::OpenedPane(dir_, k));
    ASSERT_TRUE(seen.Width() == open.Width() && seen.Height() == open.Height() && seen.Width() > 0) << row.name;
    EXPECT_EQ(CountDiffering(seen, open), 0) << row.name << ": the file opens another picture in a new process";
  }
}

}  // namespace
