// The Settings menu and its light-source submenu driven through the running
// program's real menu items: the film strip discarded by every Settings
// command, the light set-ups and specularities with their check marks, and
// when the object is redrawn.
#include "shell/SettingsMenus.h"

#include <gtk/gtk.h>


#include "MenuTestSupport.h"
#include "dialogs/DialogButtons.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/LightSources.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/MenuState.h"
#include "PictureKeeper.h"
#include "support/GuiFixture.h"
#include "toolbox/Polling.h"

namespace {

using menutest::Checked;
using menutest::Sensitive;

// The modifier keys that FakeModifiers reports while the fixture is installed. SetUp clears it,
// and a test sets it before the command that is to see the keys held.
std::uint32_t gModifiers = 0;
std::uint32_t FakeModifiers() { return gModifiers; }

// Used for both coordinates: MarkThePicture paints its square around this point and Redrawn reads
// the same point, so the two must keep sharing it.
constexpr int kSpot = 100;  // a pixel of the graphics pane below the menu bar

// Drives the real menu items against the program's globals. SetUp saves the globals it overrides
// and TearDown puts them back, so a test may change them freely. To check for a redraw, a test
// calls MarkThePicture, then Choose, then Redrawn, in that order.
class SettingsMenusTest : public PictureKeepingTest {
 protected:
  void SetUp() override {
    PictureKeepingTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be asked about here
    // before going on.
    if (IsSkipped()) return;
    AnInputWindowShows = false;
    savedCategory_ = TheCategory;
    savedOriginal_ = TheOriginalCategory;
    savedObject_ = AnObjectExists;
    savedColor_ = WantsColorView;
    savedBackground_ = TheBackground;
    // A polyhedron: its redraw clears the graphics pane.
    TheCategory = TheOriginalCategory = 2405;
    AnObjectExists = true;
    WantsColorView = true;
    gModifiers = 0;
    // Commands now read gModifiers instead of the keyboard, so a key held during the run can't
    // change whether they redraw.
    SetModifierSourceForTesting(FakeModifiers);
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    TheCategory = savedCategory_;
    TheOriginalCategory = savedOriginal_;
    AnObjectExists = savedObject_;
    WantsColorView = savedColor_;
    TheBackground = savedBackground_;
    // The tests change the lights and specular values without saving them, so a known set-up is
    // chosen here instead of bringing back the earlier values.
    DoSetLightSourceMenu2(kCmdLightSourceDefault1);
    FilmStripCreated = false;
    gui::PumpEvents();
  }
  // Activates the item's widget, then runs the pending events so that the effects can be checked
  // on return. A missing widget ends only this function, not the calling test, though the test
  // still fails.
  static void Choose(int32_t id) {
    GtkWidget* w = menutest::ItemWidget(id);
    ASSERT_NE(w, nullptr) << id;
    gtk_menu_item_activate(GTK_MENU_ITEM(w));
    gui::PumpEvents();
  }
  // A black square in the graphics pane that a redraw would clear.
  static void MarkThePicture() {
    // Background 0 is white, so a redraw that clears the pane changes the black spot. On a black
    // background Redrawn could not tell the difference.
    TheBackground = 0;
    XGraphicsWindow->XSetForeColor(MyBlack);
    // The square runs from 95 to 105 in both directions, which keeps the pixel that is read well
    // away from its edges.
    XGraphicsWindow->XPaintRect(Rect{kSpot - 5, kSpot - 5, kSpot + 5, kSpot + 5});
    gui::PumpEvents();
    // Without this check, a mark that never reached the screen would pass for a redraw.
    ASSERT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), kSpot, kSpot), gui::kBlack);
  }
  // Closes the dialog that a command opened, as the user would: its Cancel.
  static void CancelAnOpenDialog() {
    for (xWindow* w : {static_cast<xWindow*>(XExpressionWindow), static_cast<xWindow*>(XNumberInputDialogWindow)}) {
      if (w == nullptr || !w->IsVisible()) continue;
      // Walks the window's linked list of decorations and finds the button by its type, not its
      // label.
      for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration) {
        if (auto* cancel = dynamic_cast<CancelButton*>(d)) {
          gtk_button_clicked(GTK_BUTTON(cancel->fcdControlRef));
          gui::PumpEvents();
          // Leaves the list right after the click, so that it is not followed any further once the
          // dialog has been told to close.
          break;
        }
      }
    }
  }
  // Means something only after MarkThePicture: any colour other than black at the spot counts as a
  // redraw.
  static bool Redrawn() { return gui::ColourAt(gui::GraphicsWindowDrawable(), kSpot, kSpot) != gui::kBlack; }

  std::int16_t savedCategory_ = 0, savedOriginal_ = 0, savedBackground_ = 0;
  bool savedObject_ = false, savedColor_ = false;
};

TEST_F(SettingsMenusTest, EverySettingsCommandDiscardsTheFilmStrip) {
  const int32_t items[] = {kCmdSettingsSetParameters,        kCmdSettingsSetMorphing,
                           kCmdSettingsSetResolutionAndScale, kCmdSettingsSetTUVRanges,
                           kCmdSettingsSetObjectTranslation, kCmdSettingsSetNumberOfFrames,
                           kCmdSettingsSetRaytraceParameters, kCmdSettingsSetRotationAxis,
                           kCmdSettingsSetViewpointAndUpDirection, kCmdSettingsSetFocalLength,
                           kCmdSettingsSetEyeSeparationAndDotSize, kCmdSettingsSetClipping,
                           kCmdSettingsSetTimings,           kCmdSettingsODESettings,
                           kCmdSettingsWardSolitonSettings};
  // A plane curve: Set Parameters opens on it without building polyhedra.
  TheCategory = TheOriginalCategory = 2401;
  for (int32_t id : items) {
    // Set afresh for each item; otherwise the first command's discarding would satisfy the checks
    // for all the later ones.
    FilmStripCreated = true;
    StripLength = 10;
    NeedsToCreateSpecialArrays = false;
    DoUpdateMenus();
    // Playback must be enabled first, or finding it disabled after the command would prove
    // nothing.
    ASSERT_TRUE(Sensitive(kCmdAnimatePlayback)) << "a film strip to play before " << id;
    Choose(id);
    // A dialog that opened leaves the menus as they were until it closes and
    // the next command brings them up to date.
    CancelAnOpenDialog();
    EXPECT_FALSE(AnInputWindowShows) << id;
    DoUpdateMenus();
    EXPECT_FALSE(FilmStripCreated) << id;
    EXPECT_TRUE(NeedsToCreateSpecialArrays) << id;
    EXPECT_FALSE(Sensitive(kCmdAnimatePlayback)) << "Playback disabled after " << id;
  }
  // The ids that open nothing discard the strip as well.
  for (int32_t id : {1703, 1709, 1716}) {
    FilmStripCreated = true;
    NeedsToCreateSpecialArrays = false;
    // Calls the handler directly, because Choose needs a menu widget for the id.
    DoSettingsMenu2(id);
    EXPECT_FALSE(FilmStripCreated) << id;
    EXPECT_TRUE(NeedsToCreateSpecialArrays) << id;
  }
}

TEST_F(SettingsMenusTest, OneLightChoiceUnchecksTheOther) {
  struct Step {
    int32_t item;
    int16_t option;
  } steps[] = {
      {kCmdLightSourceDefaultGray, 25},       {kCmdLightSourceViewpointOnly, 30},
      {kCmdLightSourceAmbientOnly, 40},       {kCmdLightSourceDistinctlyColoredSidesDefault, 50},
      {kCmdLightSourceDefault2, 20},          {kCmdLightSourceUserOption, 60},
      {kCmdLightSourceDefault1, 10},
  };
  const int32_t lightItems[] = {kCmdLightSourceDefault1,    kCmdLightSourceDefault2,
                                kCmdLightSourceDistinctlyColoredSidesDefault, kCmdLightSourceDefaultGray,
                                kCmdLightSourceViewpointOnly, kCmdLightSourceAmbientOnly,
                                kCmdLightSourceUserOption};
  // The steps build on each other: each choice has to clear the mark left by the one before.
  for (const Step& s : steps) {
    Choose(s.item);
    EXPECT_EQ(TheLightSourceOption, s.option) << s.item;
    // All seven items are looked at after each step, so exactly one may be checked: the one just
    // chosen.
    for (int32_t other : lightItems) EXPECT_EQ(Checked(other), other == s.item) << s.item << " then " << other;
  }
}

TEST_F(SettingsMenusTest, ASpecularityUnchecksTheLightSetUp) {
  Choose(kCmdLightSourceDefaultGray);
  ASSERT_TRUE(Checked(kCmdLightSourceDefaultGray));
  Choose(kCmdLightSourceMediumSpecularity);
  EXPECT_FALSE(Checked(kCmdLightSourceDefaultGray));
  // 0 is none of the set-ups' option numbers, which run from 10 to 60.
  EXPECT_EQ(TheLightSourceOption, 0);
  EXPECT_TRUE(Checked(kCmdLightSourceMediumSpecularity));
  struct Case {
    int32_t item;
    double ratio, exponent;
    int16_t option;
  } cases[] = {{kCmdLightSourceHighSpecularity, 0.75, 50, 3},
               {kCmdLightSourceMediumSpecularity, 0.3, 25, 2},
               {kCmdLightSourceLowSpecularity, 0.1, 10, 1}};
  // Starts with High because Medium was chosen just above, so every pass changes the current
  // specularity.
  for (const Case& c : cases) {
    Choose(c.item);
    EXPECT_EQ(SpecularRatio, c.ratio);
    EXPECT_EQ(SpecularExponent, c.exponent);
    EXPECT_EQ(TheSpecularityOption, c.option);
    for (const Case& other : cases) EXPECT_EQ(Checked(other.item), other.item == c.item);
  }
}

// Compares exactly, without a tolerance, so the lights must hold the very values listed. The label
// tells which light failed.
void ExpectSpectrum(const LightSource* l, double r, double g, double b, const char* what) {
  EXPECT_EQ(l->ItsRGBValue.R, r) << what;
  EXPECT_EQ(l->ItsRGBValue.G, g) << what;
  EXPECT_EQ(l->ItsRGBValue.B, b) << what;
}

TEST_F(SettingsMenusTest, PreparedSetUpsSetTheLightsAndTheBackground) {
  Choose(kCmdLightSourceDistinctlyColoredSidesDefault);
  ExpectSpectrum(Source0, 0.3, 0.3, 0.3, "light 0");
  ExpectSpectrum(Source1, 1, 1, 0.25, "light 1");
  ExpectSpectrum(Source2, 0.5, 0.5, 0.5, "light 2");
  ExpectSpectrum(Source3, 0.25, 0.25, 1, "light 3");
  ExpectSpectrum(AmbientSource, 0.1, 0.1, 0.1, "ambient");
  // Close to unit length: 0.7071 squared, twice, is 0.99998.
  EXPECT_EQ(Source3->ItsDirection, (vector{-0.7071, 0, -0.7071}));
  EXPECT_EQ(SpecularRatio, 0.95);
  EXPECT_EQ(SpecularExponent, 50);
  EXPECT_EQ(TheBackground, 1);

  Choose(kCmdLightSourceDefaultGray);
  ExpectSpectrum(Source0, 0.7, 0.7, 0.7, "light 0");
  // The previous set-up left these three lit, light 1 at (1, 1, 0.25) for example, so zeros show
  // that this choice switched them off.
  for (const LightSource* l : {Source1, Source2, Source3}) ExpectSpectrum(l, 0, 0, 0, "lights 1-3 off");
  ExpectSpectrum(AmbientSource, 0.3, 0.3, 0.3, "ambient");
  EXPECT_EQ(SpecularRatio, 0.3);
  EXPECT_EQ(SpecularExponent, 25);
  EXPECT_EQ(TheBackground, 0);

  Choose(kCmdLightSourceViewpointOnly);
  ExpectSpectrum(Source0, 1, 1, 1, "light 0");
  for (const LightSource* l : {Source1, Source2, Source3, AmbientSource}) ExpectSpectrum(l, 0, 0, 0, "off");

  Choose(kCmdLightSourceAmbientOnly);
  for (const LightSource* l : {Source0, Source1, Source2, Source3}) ExpectSpectrum(l, 0, 0, 0, "off");
  ExpectSpectrum(AmbientSource, 1, 1, 1, "ambient");

  Choose(kCmdLightSourceDefault2);
  ExpectSpectrum(Source0, 0, 0, 0, "light 0 off");
  ExpectSpectrum(Source1, 1, 0, 0, "light 1 of the defaults");
}

TEST_F(SettingsMenusTest, TheUserOptionComesBackAsSaved) {
  Choose(kCmdLightSourceDefault1);
  Source1->SetSpectrum(0.2, 0.4, 0.6);
  SpecularRatio = 0.42;
  Choose(kCmdLightSourceSaveCurrentOptionsAsUserOptions);
  EXPECT_EQ(TheLightSourceOption, 0) << "saving checks no set-up";
  // Replaces light 1's spectrum, and the next line the specular ratio, so the values found at the
  // end can only come from the save.
  Choose(kCmdLightSourceViewpointOnly);
  SpecularRatio = 0.1;
  Choose(kCmdLightSourceUserOption);
  ExpectSpectrum(Source1, 0.2, 0.4, 0.6, "light 1 as saved");
  EXPECT_EQ(SpecularRatio, 0.42);
  EXPECT_TRUE(Checked(kCmdLightSourceUserOption));
}

TEST_F(SettingsMenusTest, LightSetUpsRedrawOnlyInColourSpecularitiesAlways) {
  WantsColorView = false;
  MarkThePicture();
  Choose(kCmdLightSourceViewpointOnly);
  EXPECT_FALSE(Redrawn()) << "black-and-white drawing shows no lights";
  EXPECT_EQ(TheLightSourceOption, 30) << "the lights changed all the same";
  // No new mark is needed, since the check above found the old one intact.
  Choose(kCmdLightSourceHighSpecularity);
  EXPECT_TRUE(Redrawn()) << "a specularity redraws in the same state";

  // A set-up that changes the background (an anaglyph's black one) shows it
  // in any view, black and white too; the same background again leaves the
  // picture.
  MarkThePicture();
  // Must follow MarkThePicture, which sets the background to 0. The gray set-up then changes it
  // from 1 back to 0, and that change causes the redraw.
  TheBackground = 1;
  Choose(kCmdLightSourceDefaultGray);
  EXPECT_TRUE(Redrawn()) << "the gray lights' white background shows in black and white";
  MarkThePicture();
  Choose(kCmdLightSourceDefaultGray);
  EXPECT_FALSE(Redrawn()) << "the background unchanged";

  WantsColorView = true;
  MarkThePicture();
  Choose(kCmdLightSourceViewpointOnly);
  EXPECT_TRUE(Redrawn());

  MarkThePicture();
  Choose(kCmdLightSourceSaveCurrentOptionsAsUserOptions);
  EXPECT_FALSE(Redrawn()) << "saving redraws nothing";

  gModifiers = kMBOptionModifier;
  MarkThePicture();
  // Both commands share one mark, so a redraw by either of them would be noticed.
  Choose(kCmdLightSourceAmbientOnly);
  Choose(kCmdLightSourceLowSpecularity);
  EXPECT_FALSE(Redrawn()) << "Alt without Ctrl holds the redraw back";
  gModifiers = kMBOptionModifier | kMBCommandModifier;
  Choose(kCmdLightSourceLowSpecularity);
  EXPECT_TRUE(Redrawn());

  AnObjectExists = false;
  // With the keys released and colour view still on, the absent object is the only thing left to
  // hold the redraw back.
  gModifiers = 0;
  MarkThePicture();
  Choose(kCmdLightSourceHighSpecularity);
  EXPECT_FALSE(Redrawn()) << "nothing to redraw";
}

}  // namespace
