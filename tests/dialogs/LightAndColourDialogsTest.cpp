// The light sources dialog and the surface colour pickers: opened through the
// real menus on a torus, the pixels read back after a change; tables of the
// light dialog's clamps with the buttons run directly.
#include <gtk/gtk.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/ActionMenu.h"
#include "dialogs/LightSourcesDialog.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/UserColoration.h"
#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/ScreenBuffers.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/SettingsThroughMenu.h"
#include "toolbox/ColorModel.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

using gui::Type;
using gui::Text;
using gui::Click;
using gui::ControlCount;
std::string Title() { return gui::NumberDialogTitle(); }

// Reads the text straight from the GTK label ahead of the field. PreDisplay is dereferenced
// unchecked, so ask this just of a field that has one, such as the first field of a light's row,
// and only while the dialog is open.
std::string Before(myRealInput* f) { return gtk_label_get_text(GTK_LABEL(f->PreDisplay->fdsGtkLabel)); }

// A colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8000
// gives 255, 128 and 0. Bits above 23 are masked off.
int Red(gui::Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
int Green(gui::Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(gui::Colour c) { return static_cast<int>(c & 0xFF); }
// Visits each pixel and adds the predicate's bool as 0 or 1. An empty snapshot gives 0.
long Count(const gui::Snapshot& s, const std::function<bool(gui::Colour)>& wanted) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += wanted(s.At(x, y));
  return n;
}
// Red has to lead both other channels by more than 40, so greys and near-greys never count: (200,
// 100, 100) passes, while (200, 170, 0) fails because 200 is not above 170 + 40. No pixel can be
// both Reddish and Bluish.
bool Reddish(gui::Colour c) { return Red(c) > Blue(c) + 40 && Red(c) > Green(c) + 40; }
bool Bluish(gui::Colour c) { return Blue(c) > Red(c) + 40 && Blue(c) > Green(c) + 40; }

// The colour chooser answered by the test: it records what it was offered and
// confirms gChooserAnswer, or cancels when gChooserConfirms is false.
std::vector<std::string> gChooserTitles;
// The colour the latest chooser was opened with. It is overwritten by each call, unlike the
// titles, which pile up until they are cleared.
RGBColor gChooserStart;
RGBColor gChooserAnswer;
bool gChooserConfirms = true;
// The title and the start colour are recorded before the answer is decided, so a cancelled chooser
// still counts as opened. On a cancel the output argument is left unwritten.
bool FakeChooser(const std::string& title, const RGBColor& start, RGBColor& chosen) {
  gChooserTitles.push_back(title);
  gChooserStart = start;
  if (!gChooserConfirms) return false;
  chosen = gChooserAnswer;
  return true;
}

// The modifier keys reported as held while a test runs. Most tests set it just around the OK click
// and reset it at once, so that the opening of the next dialog does not see the keys.
std::uint32_t gModifiers = kMBNoModifiers;
std::uint32_t Modifiers() { return gModifiers; }

// A copy of the global lights, highlight and colouring taken at construction: the member
// initialisers read the globals, the constructor body reads the light objects. A test that changes
// another global has to look after it itself.
struct SavedLights {
  RGBValue colours[5];
  vector directions[5];
  double ratio = SpecularRatio, exponent = SpecularExponent;
  std::int16_t specularity = TheSpecularityOption, lightOption = TheLightSourceOption;
  bool colourView = WantsColorView, twoSided = WantsTwoSidedColoring;
  std::int16_t coloration = SurfaceColorationOption;
  double surface[9] = {SurfaceFrontHue, SurfaceFrontSaturation, SurfaceFrontBrightness,
                       SurfaceBackHue,  SurfaceBackSaturation,  SurfaceBackBrightness,
                       UserPaintHue,    UserPaintSaturation,    UserPaintBrightness};
  SavedLights() {
    // The loop below dereferences all five lights, so they must exist before it runs. Source0
    // alone is tested, as the sign for the whole set.
    if (Source0 == nullptr) InitializeLightSources();
    LightSource* l[5] = {Source0, Source1, Source2, Source3, AmbientSource};
    // The comma joins both assignments into the one loop statement; splitting them without braces
    // would leave the second outside the loop.
    for (int k = 0; k < 5; ++k) colours[k] = l[k]->ItsRGBValue, directions[k] = l[k]->ItsDirection;
  }
  // Writes into the light objects the globals point to now and does not recreate them, so the five
  // must still exist. It is const because only globals change, and it can be run more than once.
  void Restore() const {
    LightSource* l[5] = {Source0, Source1, Source2, Source3, AmbientSource};
    for (int k = 0; k < 5; ++k) l[k]->ItsRGBValue = colours[k], l[k]->ItsDirection = directions[k];
    SpecularRatio = ratio, SpecularExponent = exponent;
    TheSpecularityOption = specularity, TheLightSourceOption = lightOption;
    WantsColorView = colourView, WantsTwoSidedColoring = twoSided;
    SurfaceColorationOption = coloration;
    // The same order as the initialiser of surface, since the values are matched by index alone. A
    // colour added to one list has to be added to the other at the same place, and the sizes and
    // the loop bound raised.
    double* g[9] = {&SurfaceFrontHue, &SurfaceFrontSaturation, &SurfaceFrontBrightness,
                    &SurfaceBackHue,  &SurfaceBackSaturation,  &SurfaceBackBrightness,
                    &UserPaintHue,    &UserPaintSaturation,    &UserPaintBrightness};
    for (int k = 0; k < 9; ++k) *g[k] = surface[k];
  }
};

class LightAndColourDialogsTest : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip in the base set-up does not stop this function, so it returns by hand before touching
    // windows or hooks.
    if (IsSkipped()) return;
    ASSERT_NE(XNumberInputDialogWindow, nullptr);
    // The member was first filled when the fixture was constructed, before the base set-up ran.
    // Taking the copy again makes the state after that set-up the one TearDown puts back.
    saved_ = SavedLights{};
    SetColorChooserProc(FakeChooser);
    gChooserTitles.clear();
    gChooserConfirms = true;
    gModifiers = kMBNoModifiers;
    SetModifierSourceForTesting(Modifiers);
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // A test can end, or fail, with the dialog open. It is closed while the fixture still has
      // its windows, and before the restore, so that nothing the dialog does on closing outlasts
      // the values put back.
      if (TheSetLightSourcesCancelButton != nullptr) Click(TheSetLightSourcesCancelButton);
      // The hooks are process-wide, so they are removed here lest a later test get this file's
      // chooser and keys.
      SetColorChooserProc(nullptr);
      SetModifierSourceForTesting(nullptr);
      saved_.Restore();
    }
    MenuChoiceTest::TearDown();
  }
  // A failed ASSERT in a helper ends the helper alone, and the calling test carries on with its
  // next statement.
  void ChooseTorus() {
    Choose(kCmdCategorySurfaces, "Surfaces");
    Choose(1514, "Torus");
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(AnObjectExists);
  }
  // The events are pumped after the drawing so that the window has handled it before a test reads
  // pixels.
  static void Redraw() {
    DrawSelectedObject();
    gui::PumpEvents();
  }
  // Pending events are handled first; otherwise the snapshot could show the pane as it was before
  // the last click.
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return PaneBelowMenuStrip();
  }
  // The colour fields of the five lights, row by row.
  static std::vector<myRealInput*> ColourFields() {
    // The globals are read at the moment of the call, so call this with the dialog open and do not
    // keep the result: after the OK the pointers are null, and a rebuild puts new fields in their
    // place.
    return {Source0_Red, Source0_Green, Source0_Blue, Source1_Red,       Source1_Green,
            Source1_Blue, Source2_Red,  Source2_Green, Source2_Blue,     Source3_Red,
            Source3_Green, Source3_Blue, AmbientSource_Red, AmbientSource_Green, AmbientSource_Blue};
  }

  SavedLights saved_;
};

// ---- Light sources --------------------------------------------------------------

TEST_F(LightAndColourDialogsTest, CustomLightsThroughTheMenuRecolourTheTorus) {
  ChooseTorus();
  // The colour of the pixels is what this test measures, and an OK outside colour view would not
  // redraw the torus.
  WantsColorView = true;
  SetLightSourceDefaults();
  Redraw();
  const gui::Snapshot before = Pane();
  ASSERT_GT(Count(before, Reddish), 500) << "the default red light shows on the torus";

  // Opened and cancelled, the dialog leaves every line a save writes.
  const std::string file = SettingsText();
  ASSERT_FALSE(file.empty());
  Choose(kCmdLightSourceCustom, "Custom...");
  ASSERT_NE(TheSetLightSourcesCancelButton, nullptr);
  Click(TheSetLightSourcesCancelButton);
  {
    // Compared line by line rather than as one string, so that a failure names the setting that
    // changed.
    std::istringstream was(file), is(SettingsText());
    std::string a, b;
    for (int line = 1; std::getline(was, a) && std::getline(is, b); ++line)
      EXPECT_EQ(b, a) << "line " << line << " after Custom... cancelled";
  }

  Choose(kCmdLightSourceCustom, "Custom...");
  ASSERT_NE(Source0_Red, nullptr);
  EXPECT_EQ(Title(), "Set Light Source Colors and Directions");
  // Kept to show that opening the dialog does not yet mark the lights as the user's own; the mark
  // comes with the OK, checked further down.
  const std::int16_t option = TheLightSourceOption;
  EXPECT_NE(option, OtherLightSourceOption) << "a set-up's option until the OK";
  EXPECT_EQ(Before(Source0_Red), "Source 0");
  EXPECT_EQ(Before(AmbientSource_Red), "Ambient");
  EXPECT_EQ(Before(Source3_X), "Source 3");
  // The fields show the default lights set above: Source 1 is pure red, and the ambient light has
  // a blue part of 0.1.
  EXPECT_EQ(Text(Source1_Red), "1");
  EXPECT_EQ(Text(Source1_Green), "0");
  EXPECT_EQ(Text(AmbientSource_Blue), "0.1");
  EXPECT_EQ(Text(SetSpecularExponent), "25");
  ASSERT_NE(Source2->ItsSetButton, nullptr);
  // The button points back to its light, which is how a click on it can tell which of the five
  // colours to change.
  EXPECT_EQ(Source2->ItsSetButton->ItsLightSource, Source2);

  // Only a blue ambient light: the torus turns blue, nothing red is left.
  for (myRealInput* f : ColourFields()) Type(f, "0");
  // Has to come after the loop, which set this field to 0 along with the other fourteen.
  Type(AmbientSource_Blue, "1");
  Click(TheSetLightSourcesOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // The field globals and the set buttons go back to null when the dialog closes, and the tests
  // use that as the sign that it is closed.
  EXPECT_EQ(Source0_Red, nullptr);
  EXPECT_EQ(Source2->ItsSetButton, nullptr);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
  EXPECT_EQ(Source1->ItsRGBValue.R, 0);
  EXPECT_EQ(AmbientSource->ItsRGBValue.B, 1);
  EXPECT_EQ(TheLightSourceOption, OtherLightSourceOption) << "the lights confirmed are the user's own";
  const gui::Snapshot after = Pane();
  // With every red component at 0 no pixel can have red leading, so the count is exactly 0 and not
  // merely small.
  EXPECT_EQ(Count(after, Reddish), 0);
  EXPECT_GT(Count(after, Bluish), 500);
}

TEST_F(LightAndColourDialogsTest, OKRedrawsOnlyInColourViewAndWithoutAltAlone) {
  ChooseTorus();
  struct Case {
    bool colourView;
    std::uint32_t modifiers;
    bool redrawn;
  };
  // Option held alone suppresses the drawing, but Option together with Command does not. The
  // second row shows that without colour view there is no redraw even with no key held.
  const Case cases[] = {{true, kMBNoModifiers, true},
                        {false, kMBNoModifiers, false},
                        {true, kMBOptionModifier, false},
                        {true, kMBOptionModifier | kMBCommandModifier, true}};
  for (const Case& c : cases) {
    WantsColorView = c.colourView;
    SetLightSources();
    // Gives the OK something to store, so that the check below can tell a skipped redraw from a
    // click that did nothing.
    Type(SetSpecularRatio, "0.7");
    // Blank also in the kept picture that a hidden dialog's window uncovers.
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
    gModifiers = c.modifiers;
    Click(TheSetLightSourcesOKButton);
    gModifiers = kMBNoModifiers;
    EXPECT_EQ(SpecularRatio, 0.7) << "stored in every case";
    const gui::Snapshot now = Pane();
    // The pane was blanked, so a corner shows the background. More than 1000 pixels of another
    // colour mean that the torus was drawn; the comparison yields a bool that must equal the
    // expected one in both directions.
    const gui::Colour background = CornerColour(now);
    EXPECT_EQ(Count(now, [background](gui::Colour p) { return p != background; }) > 1000, c.redrawn)
        << c.colourView << " " << c.modifiers;
  }
}

// The ratio and the exponent are clamped; the specularity item checked is
// the one of the ratio: High from 0.5 up, Low up to 0.15, Medium between,
// whatever was checked before.
TEST_F(LightAndColourDialogsTest, SpecularRatioAndExponentRangesAndClamp) {
  struct Case {
    const char *ratio, *exponent;
    bool shift;
    double storedRatio, storedExponent;
    std::int16_t before, option;
  };
  // Without Shift the exponent is capped at 250, so 600 becomes 250; with Shift 600 is kept, up to
  // 2147483647. A fraction is dropped: 12.4 is stored as 12. The option before differs from the
  // expected one in each row, so an OK that left the item alone would fail. The pair 0.15 and
  // 0.151 straddles the edge between Low and Medium.
  const Case cases[] = {
      {"1", "12.4", false, 1, 12, NormalSpecularityOption, HighSpecularityOption},
      {"0", "10", false, 0, 10, HighSpecularityOption, LowSpecularityOption},
      {"0.5", "2147483647", true, 0.5, 2147483647, LowSpecularityOption, HighSpecularityOption},
      {"0.5", "600", false, 0.5, 250, LowSpecularityOption, HighSpecularityOption},
      {"0.3", "600", true, 0.3, 600, HighSpecularityOption, NormalSpecularityOption},
      {"0.151", "250.5", false, 0.151, 250, LowSpecularityOption, NormalSpecularityOption},
      {"0.15", "10", false, 0.15, 10, HighSpecularityOption, LowSpecularityOption},
      {"0.85", "150", false, 0.85, 150, NormalSpecularityOption, HighSpecularityOption},
      {"0.75", "50", false, 0.75, 50, NormalSpecularityOption, HighSpecularityOption},
      {"0.3", "25", false, 0.3, 25, LowSpecularityOption, NormalSpecularityOption},
      {"0.1", "10.4", false, 0.1, 10, HighSpecularityOption, LowSpecularityOption},
  };
  // The kind of surface matters to the item: 0.85 with 150 gives High in this table, while an
  // implicit surface with the same highlight keeps Medium. Setting it here keeps an earlier choice
  // from deciding the rows.
  TheSurfaceKind = 0;
  for (const Case& c : cases) {
    TheSpecularityOption = c.before;
    SetLightSources();
    Type(SetSpecularRatio, c.ratio);
    Type(SetSpecularExponent, c.exponent);
    gModifiers = c.shift ? kMBShiftModifier : kMBNoModifiers;
    // The button's handler is run directly, with no widget event in between, so the keys need to
    // be set for this one call only.
    TheSetLightSourcesOKButton->HandleClick();
    gModifiers = kMBNoModifiers;
    EXPECT_EQ(SpecularRatio, c.storedRatio) << c.ratio;
    EXPECT_EQ(SpecularExponent, c.storedExponent) << c.exponent << (c.shift ? " shift" : "");
    EXPECT_EQ(TheSpecularityOption, c.option) << c.ratio << " " << c.exponent;
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();

  // One past the range the settings line takes (the ratio 0 to 1, the
  // exponent 10 to 2147483647): refused at the field with the range told,
  // the dialog shown, the highlight and its item as they were.
  struct Refused {
    const char *ratio, *exponent, *told;
  };
  // Each row has one value out of range and the other within it, so the message can be traced to
  // one field. The exponents 9.99 and 2147483648 lie just outside the two ends.
  const Refused refused[] = {
      {"1.7", "12", "The real number must in the range between 0 and 1"},
      {"-0.2", "12", "The real number must in the range between 0 and 1"},
      {"0.5", "3", "The real number must in the range between 10 and "},
      {"0.5", "9.99", "The real number must in the range between 10 and "},
      {"0.5", "2147483648", "The real number must in the range between 10 and "},
  };
  for (const Refused& r : refused) {
    // Set afresh for each row, to values that none of the rows types, so any partial store would
    // show.
    SpecularRatio = 0.3, SpecularExponent = 25, TheSpecularityOption = NormalSpecularityOption;
    SetLightSources();
    Type(SetSpecularRatio, r.ratio);
    Type(SetSpecularExponent, r.exponent);
    // Shift lifts the cap of 250, which leaves the limit of the range itself as the only thing
    // that can stop 2147483648.
    gModifiers = kMBShiftModifier;
    TheSetLightSourcesOKButton->HandleClick();
    gModifiers = kMBNoModifiers;
    ASSERT_EQ(Messages().size(), 1u) << r.ratio << " " << r.exponent;
    // A search from position 0 that returns 0 is a test for a prefix. The exponent's message is
    // compared only up to its upper limit, so the way that number is written does not matter.
    EXPECT_EQ(Messages()[0].rfind(r.told, 0), 0u) << Messages()[0];
    ASSERT_NE(SetSpecularRatio, nullptr) << r.ratio << " " << r.exponent << ": the dialog stays";
    EXPECT_EQ(SpecularRatio, 0.3) << r.ratio;
    EXPECT_EQ(SpecularExponent, 25) << r.exponent;
    EXPECT_EQ(TheSpecularityOption, NormalSpecularityOption);
    // A refusal leaves the dialog open, so it is closed here for the next row, and the messages
    // are emptied because each row expects exactly one.
    Click(TheSetLightSourcesCancelButton);
    Messages().clear();
  }
}

// On an implicit surface (Medium Specularity with its own highlight, 0.85
// and 150) the dialog confirmed as shown keeps the item; a ratio typed checks
// the item of the ratio. The item checked after the OK is the one the open
// of the settings saved then checks.
TEST_F(LightAndColourDialogsTest, TheSpecularityItemOfTheOKIsTheOneItsFileOpensWith) {
  // Option held: nothing is ray traced, neither by the choice nor by the OK
  // nor by the open.
  gModifiers = kMBOptionModifier;
  // The keys are not reset within this test, so Option stays held for every choice, OK and open
  // below; the next SetUp clears it.
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Paraboloid_Implicit, gui::MenuItemLabel(gui::MenuItemWidget(Paraboloid_Implicit)));
  ASSERT_EQ(TheSurfaceKind, ImplicitSurfaceKind);
  ASSERT_EQ(TheSpecularityOption, NormalSpecularityOption);
  struct Row {
    const char* ratio;  // nullptr: the fields as shown
    std::int16_t option;
  };
  // The first row types nothing, so Medium stays with a ratio of 0.85. A typed 0.6 gives High,
  // 0.15 is the top of Low, and 0.2 falls between the two limits and gives Medium again.
  const Row rows[] = {{nullptr, NormalSpecularityOption}, {"0.6", HighSpecularityOption},
                      {"0.15", LowSpecularityOption},     {"0.2", NormalSpecularityOption}};
  // Indexed by the specularity option, whose values run from 1 for Low to 3 for High. The 0 in
  // front only fills the unused index.
  const std::int32_t items[] = {0, kCmdLightSourceLowSpecularity, kCmdLightSourceMediumSpecularity,
                                kCmdLightSourceHighSpecularity};
  // Returns the one checked item, 0 when none is checked and -1 when several are, so a menu with
  // two marks cannot pass for a right one.
  const auto checkedItem = [&items] {
    std::int32_t checked = 0;
    for (std::int32_t option = 1; option <= 3; ++option) {
      GtkWidget* w = gui::MenuItemWidget(items[option]);
      if (w != nullptr && GTK_IS_CHECK_MENU_ITEM(w) && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(w)))
        checked = checked == 0 ? items[option] : -1;
    }
    return checked;
  };
  gui::SettingsThroughMenu files;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ratio == nullptr ? "as shown" : r.ratio);
    // The implicit surface's own highlight first.
    Choose(Paraboloid_Implicit, gui::MenuItemLabel(gui::MenuItemWidget(Paraboloid_Implicit)));
    Choose(kCmdLightSourceCustom, "Custom...");
    ASSERT_NE(SetSpecularRatio, nullptr);
    if (r.ratio != nullptr) Type(SetSpecularRatio, r.ratio);
    Click(TheSetLightSourcesOKButton);
    ASSERT_EQ(SetSpecularRatio, nullptr) << "the dialog stays open";
    EXPECT_EQ(TheSpecularityOption, r.option);
    const std::int32_t afterTheOK = checkedItem();
    EXPECT_EQ(afterTheOK, items[r.option]);
    // Taken before the open, which overwrites the global; the comparison afterwards shows that the
    // ratio came back from the file.
    const double ratio = SpecularRatio;
    ASSERT_FALSE(files.Save("implicit.stng").empty());
    files.Open("implicit.stng");
    ASSERT_EQ(TheSurface, Paraboloid_Implicit);
    ASSERT_EQ(SpecularRatio, ratio);
    EXPECT_EQ(checkedItem(), afterTheOK) << "the item checked after the open of the file saved after the OK";
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(LightAndColourDialogsTest, ColoursAndDirectionsShownClippedAndNormalised) {
  // Colours are shown to three decimals and directions to four. In thousandths, 0.0005 is 0.5 and
  // goes to 0, while 0.0015 is 1.5 and goes to 2; 0.123456 is shown as 0.1235.
  Source1->ItsRGBValue = RGBValue{0.12345, 0.0005, 0.0015};
  Source2->ItsDirection = vector{0.123456, -0.7071, 0};
  SetLightSources();
  EXPECT_EQ(Text(Source1_Red), "0.123");
  EXPECT_EQ(Text(Source1_Green), "0") << "0.5 thousandths round to even";
  EXPECT_EQ(Text(Source1_Blue), "0.002");
  EXPECT_EQ(Text(Source2_X), "0.1235");

  // Colour parts are clipped into 0 to 1 without a message, unlike the specular ratio, which is
  // refused when out of range: 1.4 is stored as 1 and -1 as 0.
  Type(Source1_Red, "1.4");
  Type(Source1_Green, "-1");
  Type(Source1_Blue, "0.25");
  // A vector of length 0 cannot be divided by its length, so it is the one direction that needs a
  // replacement.
  Type(Source1_X, "0");
  Type(Source1_Y, "0");
  Type(Source1_Z, "0");
  Type(Source2_X, "0");
  Type(Source2_Y, "0");
  // Directions are stored at length 1: (0, 0, 2) has length 2 and becomes (0, 0, 1), and (3, 4, 0)
  // has length 5 and becomes (0.6, 0.8, 0).
  Type(Source2_Z, "2");
  Type(Source3_X, "3");
  Type(Source3_Y, "4");
  Type(Source3_Z, "0");
  TheSetLightSourcesOKButton->HandleClick();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Source1->ItsRGBValue.R, 1);
  EXPECT_EQ(Source1->ItsRGBValue.G, 0);
  EXPECT_EQ(Source1->ItsRGBValue.B, 0.25);
  EXPECT_DOUBLE_EQ(Source1->ItsDirection.X, ViewDirection.X) << "a zero direction takes the view direction";
  EXPECT_DOUBLE_EQ(Source1->ItsDirection.Y, ViewDirection.Y);
  EXPECT_DOUBLE_EQ(Source1->ItsDirection.Z, ViewDirection.Z);
  EXPECT_EQ(Source2->ItsDirection.X, 0);
  EXPECT_EQ(Source2->ItsDirection.Z, 1);
  EXPECT_DOUBLE_EQ(Source3->ItsDirection.X, 0.6);
  EXPECT_DOUBLE_EQ(Source3->ItsDirection.Y, 0.8);
}

TEST_F(LightAndColourDialogsTest, ALetterInSourceTwoIsRefusedAndStoresNothing) {
  SpecularRatio = 0.3;
  SetLightSources();
  const RGBValue old2 = Source2->ItsRGBValue, old3 = Source3->ItsRGBValue, oldAmbient = AmbientSource->ItsRGBValue;
  const vector oldDirection = Source1->ItsDirection;
  Type(SetSpecularRatio, "0.9");
  Type(Source0_Red, "0.4");
  Type(Source1_Blue, "0.6");
  // The bad entry sits in the middle on purpose: there are valid changes in the rows before and
  // after it. A dialog that stored while reading would keep the earlier ones, and one that merely
  // skipped the bad field would keep the later ones too.
  Type(Source2_Red, "x");
  Type(Source2_Green, "0.7");
  Type(Source3_Red, "0.8");
  Type(AmbientSource_Red, "0.9");
  Type(Source1_X, "1");
  // Taken right before the OK, so the comparison below covers just what that click does.
  const RGBValue old0 = Source0->ItsRGBValue, old1 = Source1->ItsRGBValue;
  TheSetLightSourcesOKButton->HandleClick();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "This is not a valid real number");
  ASSERT_NE(Source0_Red, nullptr) << "the dialog stays for the field to be corrected";
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
  EXPECT_EQ(SpecularRatio, 0.3);
  EXPECT_EQ(Source0->ItsRGBValue.R, old0.R);
  EXPECT_EQ(Source1->ItsRGBValue.B, old1.B);
  EXPECT_EQ(Source2->ItsRGBValue.G, old2.G);
  EXPECT_EQ(Source3->ItsRGBValue.R, old3.R);
  EXPECT_EQ(AmbientSource->ItsRGBValue.R, oldAmbient.R);
  EXPECT_EQ(Source1->ItsDirection.X, oldDirection.X);
  // Corrected, the same dialog stores every field.
  Type(Source2_Red, "0.5");
  TheSetLightSourcesOKButton->HandleClick();
  // Still the one message from the first attempt, so the second OK raised none.
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Source0_Red, nullptr);
  EXPECT_EQ(SpecularRatio, 0.9);
  EXPECT_EQ(Source0->ItsRGBValue.R, 0.4);
  EXPECT_EQ(Source2->ItsRGBValue.R, 0.5);
  EXPECT_EQ(AmbientSource->ItsRGBValue.R, 0.9);
  EXPECT_NE(Source1->ItsDirection.X, oldDirection.X);
}

TEST_F(LightAndColourDialogsTest, DefaultRebuildsWithTheDefaultsAndCancelKeepsThem) {
  // Values away from the defaults, so that the fields and the stored lights must both change when
  // Default is clicked.
  Source1->SetSpectrum(0.2, 0.2, 0.2);
  SpecularRatio = 0.9;
  SetLightSources();
  const int controls = ControlCount(XNumberInputDialogWindow);
  Type(Source1_Red, "0.5");  // typed, not stored: Default does not read
  Click(TheSetLightSourcesDefaultButton);
  ASSERT_NE(Source1_Red, nullptr) << "open again";
  EXPECT_TRUE(XNumberInputDialogWindow->IsVisible());
  // The rebuilt dialog has as many controls as the first one; a larger number would mean that the
  // old controls were left in the window.
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), controls);
  EXPECT_EQ(Text(Source1_Red), "1");
  EXPECT_EQ(Text(Source1_Green), "0");
  EXPECT_EQ(Text(SetSpecularRatio), "0.3");
  EXPECT_EQ(TheLightSourceOption, DefaultLightSourceOption);
  Click(TheSetLightSourcesCancelButton);
  EXPECT_EQ(Source1_Red, nullptr);
  EXPECT_FALSE(XNumberInputDialogWindow->IsVisible());
  // Default stores at once and Cancel does not undo it, so the earlier 0.2 and 0.9 do not come
  // back.
  EXPECT_EQ(Source1->ItsRGBValue.R, 1);
  EXPECT_EQ(Source1->ItsRGBValue.G, 0);
  EXPECT_EQ(SpecularRatio, 0.3);
}

TEST_F(LightAndColourDialogsTest, AColourButtonStoresTheFieldsPicksAndRebuilds) {
  Source3->SetSpectrum(0, 0, 1);
  SetLightSources();
  Type(SetSpecularRatio, "0.6");
  // The chooser works with 16-bit channels and the lights with 0 to 1, so 65535 is stored as 1,
  // and the light's blue of 1 is offered as 65535.
  gChooserAnswer = RGBColor{0, 65535, 0};
  Click(Source3->ItsSetButton);
  ASSERT_EQ(gChooserTitles.size(), 1u);
  EXPECT_EQ(gChooserTitles[0], "Set the Color");
  EXPECT_EQ(gChooserStart, (RGBColor{0, 0, 65535})) << "offered the light's colour";
  EXPECT_EQ(SpecularRatio, 0.6) << "the fields are read first";
  EXPECT_EQ(Source3->ItsRGBValue.G, 1);
  EXPECT_EQ(Source3->ItsRGBValue.B, 0);
  // The click closed and rebuilt the dialog, so the globals now point to new fields. They have to
  // be read again by name, as a pointer kept from before the click would be stale.
  ASSERT_NE(Source3_Green, nullptr) << "the dialog is open again";
  EXPECT_EQ(Text(Source3_Green), "1");
  EXPECT_EQ(Text(Source3_Blue), "0");

  // A refused entry: told, the chooser still opens, the rebuilt field shows
  // the stored value.
  Type(Source0_Green, "zz");
  gChooserConfirms = false;
  Click(Source0->ItsSetButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(gChooserTitles.size(), 2u);
  ASSERT_NE(Source0_Green, nullptr);
  // Holds because this light's red and green are equal here, so the untouched red field shows what
  // the green one should have gone back to.
  EXPECT_EQ(Text(Source0_Green), Text(Source0_Red));
  EXPECT_EQ(Source3->ItsRGBValue.G, 1) << "a cancelled chooser changes nothing";
  Click(TheSetLightSourcesCancelButton);
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
}

TEST_F(LightAndColourDialogsTest, OpeningsAndCancelsLeaveOneSetOfControls) {
  SetLightSources();
  // The count of a single opening is measured rather than written as a number, so adding a control
  // to the dialog does not break the test.
  const int one = ControlCount(XNumberInputDialogWindow);
  // Opened twice more without closing; each opening has to replace the controls already there
  // instead of adding a second set.
  SetLightSources();
  SetLightSources();
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), one);
  Click(TheSetLightSourcesCancelButton);
  EXPECT_EQ(ControlCount(XNumberInputDialogWindow), 0);
  for (LightSource* l : {Source0, Source1, Source2, Source3, AmbientSource}) EXPECT_EQ(l->ItsSetButton, nullptr);
}

// ---- Colour pickers -------------------------------------------------------------

TEST_F(LightAndColourDialogsTest, FrontColourFromTheActionMenuRepaintsTheFront) {
  ChooseTorus();
  WantsColorView = true;
  // Cleared first, so that the menu choice below is what turns it on.
  WantsTwoSidedColoring = false;
  DoActionMenuUpdate2(1);
  Choose(kCmdSurfaceColorationDistinguishSidesByColor, "Distinguish Sides by Color");
  ASSERT_TRUE(WantsTwoSidedColoring);
  // A white light alone: the pixels show the surface's own colour.
  SetLightSourceAmbient(0);
  Source0->SetSpectrum(1, 1, 1);
  // Hue 0, saturation 1 and lightness 0.5 are pure red, which under white light gives the Reddish
  // pixels counted next.
  SurfaceFrontHue = 0, SurfaceFrontSaturation = 1, SurfaceFrontBrightness = 0.5;
  const double back[3] = {SurfaceBackHue, SurfaceBackSaturation, SurfaceBackBrightness};
  Redraw();
  const gui::Snapshot before = Pane();
  ASSERT_GT(Count(before, Reddish), 500);

  gChooserAnswer = RGBColor{0, 0, 65535};
  DoActionMenuUpdate2(1);
  Choose(kCmdSurfaceColorationSetSurfaceFrontColor, "Set Surface Front Color...");
  ASSERT_EQ(gChooserTitles.size(), 1u);
  EXPECT_EQ(gChooserTitles[0], "Set Surface Front Color");
  EXPECT_GE(gChooserStart.Red, 65534) << "opens at pure red";
  EXPECT_LE(gChooserStart.Green, 1);
  EXPECT_LE(gChooserStart.Blue, 1);
  // Blue lies at 240 of 360 degrees, which is 2/3. The tolerance is one step of a 16-bit channel,
  // since the colour passes through RGB on its way to hue, saturation and lightness.
  EXPECT_NEAR(SurfaceFrontHue, 2.0 / 3.0, 1.0 / 65535);
  EXPECT_NEAR(SurfaceFrontSaturation, 1, 1.0 / 65535);
  EXPECT_NEAR(SurfaceFrontBrightness, 0.5, 1.0 / 65535);
  EXPECT_EQ(SurfaceBackHue, back[0]);
  EXPECT_EQ(SurfaceBackSaturation, back[1]);
  EXPECT_EQ(SurfaceBackBrightness, back[2]);
  const gui::Snapshot after = Pane();
  EXPECT_LT(Count(after, Reddish), Count(before, Reddish) / 10) << "the red front is gone";
  EXPECT_GT(Count(after, Bluish), 500);
}

TEST_F(LightAndColourDialogsTest, ThePickersTitlesTheirColoursAndCancel) {
  // The pointers lead to the globals themselves: hsl to the three values the picker may write,
  // other to a neighbouring colour that it must leave alone.
  struct Case {
    void (*pick)();
    const char* title;
    double* hsl[3];
    double* other[3];
  };
  const Case cases[] = {
      {SetUserPaint, "Set Surface Color", {&UserPaintHue, &UserPaintSaturation, &UserPaintBrightness},
       {&SurfaceFrontHue, &SurfaceFrontSaturation, &SurfaceFrontBrightness}},
      {SetSurfaceFrontColor, "Set Surface Front Color",
       {&SurfaceFrontHue, &SurfaceFrontSaturation, &SurfaceFrontBrightness},
       {&SurfaceBackHue, &SurfaceBackSaturation, &SurfaceBackBrightness}},
      {SetSurfaceBackColor, "Set Surface Back Color",
       {&SurfaceBackHue, &SurfaceBackSaturation, &SurfaceBackBrightness},
       {&SurfaceFrontHue, &SurfaceFrontSaturation, &SurfaceFrontBrightness}},
  };
  for (const Case& c : cases) {
    *c.hsl[0] = 1.0 / 3.0, *c.hsl[1] = 1, *c.hsl[2] = 0.5;  // green
    // A marker that none of the picked colours gives, so a write to the wrong colour would show.
    for (double* o : c.other) *o = 0.25;
    gChooserTitles.clear();
    gChooserConfirms = false;
    c.pick();
    ASSERT_EQ(gChooserTitles.size(), 1u);
    EXPECT_EQ(gChooserTitles[0], c.title);
    // Green, up to the fixed-point steps of the colour conversion.
    EXPECT_LE(gChooserStart.Red, 16) << c.title;
    // 65519 is 65535 - 16, the same margin as for the two channels that should be 0.
    EXPECT_GE(gChooserStart.Green, 65519) << c.title;
    EXPECT_LE(gChooserStart.Blue, 16) << c.title;
    // Compared exactly on purpose: a cancel must not write back the start colour after its trip
    // through RGB, which could shift the hue by a rounding step.
    EXPECT_EQ(*c.hsl[0], 1.0 / 3.0) << "cancelled: " << c.title;

    gChooserConfirms = true;
    gChooserAnswer = RGBColor{65535, 65535, 0};  // yellow: hue 1/6
    c.pick();
    EXPECT_NEAR(*c.hsl[0], 1.0 / 6.0, 1.0 / 65535) << c.title;
    EXPECT_NEAR(*c.hsl[1], 1, 1.0 / 65535) << c.title;
    EXPECT_NEAR(*c.hsl[2], 0.5, 1.0 / 65535) << c.title;
    for (double* o : c.other) EXPECT_EQ(*o, 0.25) << "the other colour untouched: " << c.title;

    gChooserAnswer = RGBColor{65535, 0, 0};  // pure red: hue 0, saturation 1, lightness 0.5
    c.pick();
    // Red is at both ends of the hue circle, and this accepts only the end near 0; a hue that came
    // out as 1 would fail.
    EXPECT_NEAR(*c.hsl[0], 0, 1.0 / 65535) << c.title;
    EXPECT_NEAR(*c.hsl[1], 1, 1.0 / 65535) << c.title;
    EXPECT_NEAR(*c.hsl[2], 0.5, 1.0 / 65535) << c.title;
  }
}

TEST_F(LightAndColourDialogsTest, CancelledUserPaintStillSwitchesToUserPaint) {
  ChooseTorus();
  WantsColorView = true;
  UserPaintHue = 0.1, UserPaintSaturation = 0.2, UserPaintBrightness = 0.3;
  WantsTwoSidedColoring = true;
  // Starts on an option other than the 6 expected below, and with two-sided colouring on, so that
  // both changes must come from the menu choice.
  SurfaceColorationOption = 1;
  gChooserConfirms = false;
  ClearGraphicsScreen();
  // The cleared pane is kept as the picture to compare with, so the pixels that differ at the end
  // were drawn by the choice, although its chooser was cancelled.
  const gui::Snapshot blank = Pane();
  DoActionMenuUpdate2(1);
  Choose(kCmdSurfaceColorationUserPaint, "User Paint...");
  ASSERT_EQ(gChooserTitles.size(), 1u);
  EXPECT_EQ(UserPaintHue, 0.1);
  EXPECT_EQ(UserPaintSaturation, 0.2);
  EXPECT_EQ(UserPaintBrightness, 0.3);
  EXPECT_EQ(SurfaceColorationOption, 6);
  EXPECT_FALSE(WantsTwoSidedColoring);
  EXPECT_GT(CountDiffering(blank, Pane()), 1000) << "redrawn";
}

}  // namespace
