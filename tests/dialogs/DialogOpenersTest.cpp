// Every dialog of the Settings menu and of the Action menus opened through the
// real menu items, again and again: cancelled after each opening, and left
// open while the next dialog is chosen, the way a user hops from one dialog to
// another. The number-input window is rebuilt by most openers, so a dialog
// whose controls went with an earlier window must not touch them again; the
// sanitizers of the test build report any such use.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/DialogButtons.h"
#include "files/SettingsFile.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/OrbitKeys.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// An opener: the menu item that opens a dialog in the scene chosen before.
struct Opener {
  std::int32_t Item;
  std::string Title;  // the title of the window the dialog opens in
};

// A scene: an object chosen through the menus, and the openers it offers.
struct Scene {
  const char* Name;
  std::function<void()> Choose;
  std::vector<Opener> Openers;
};

// The lines where two saves differ, as " line <n>: <first> | <second>;".
std::string DifferingLines(const std::string& first, const std::string& second) {
  std::istringstream a(first), b(second);
  std::string differ, x, y;
  for (int line = 1; a.good() || b.good(); ++line) {
    x.clear();
    y.clear();
    std::getline(a, x);
    std::getline(b, y);
    if (x != y) differ += " line " + std::to_string(line) + ": " + x + " | " + y + ";";
  }
  return differ;
}

std::string TitleOf(xWindow* w) {
  if (w == nullptr || w->fxWindowRef == nullptr) return std::string();
  const char* t = gtk_window_get_title(GTK_WINDOW(w->fxWindowRef));
  return t != nullptr ? t : "";
}

// The windows a dialog may open in.
std::vector<xWindow*> DialogWindows() {
  return {static_cast<xWindow*>(XNumberInputDialogWindow), static_cast<xWindow*>(XExpressionWindow)};
}

class DialogOpeners : public MenuChoiceTest {
 protected:
  void TearDown() override {
    if (!IsSkipped()) {
      CancelEveryShownDialog();
      SetModifierSourceForTesting(nullptr);
      gui::DropQueuedOrbitInput();
    }
    MenuChoiceTest::TearDown();
  }

  static void ChooseByItsLabel(std::int32_t id) {
    GtkWidget* item = gui::MenuItemWidget(id);
    ASSERT_NE(item, nullptr) << id;
    ASSERT_TRUE(GTK_WIDGET_SENSITIVE(item)) << gui::MenuItemLabel(item);
    Choose(id, gui::MenuItemLabel(item));
  }

  // The Cancel button of the dialog showing in the window, nil when none.
  static CancelButton* CancelIn(xWindow* w) {
    if (w == nullptr || !w->IsVisible()) return nullptr;
    for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration)
      if (auto* cancel = dynamic_cast<CancelButton*>(d)) return cancel;
    return nullptr;
  }

  // Clicks Cancel in the window that shows the title; false when there is none.
  static bool CancelTheDialog(const std::string& title) {
    for (xWindow* w : DialogWindows()) {
      if (TitleOf(w) != title) continue;
      CancelButton* cancel = CancelIn(w);
      if (cancel == nullptr) return false;
      gtk_button_clicked(GTK_BUTTON(cancel->fcdControlRef));
      gui::PumpEvents();
      return true;
    }
    return false;
  }

  static void CancelEveryShownDialog() {
    for (int round = 0; round < 8; ++round) {
      bool any = false;
      for (xWindow* w : DialogWindows())
        if (CancelButton* cancel = CancelIn(w)) {
          gtk_button_clicked(GTK_BUTTON(cancel->fcdControlRef));
          gui::PumpEvents();
          any = true;
        }
      if (!any) return;
    }
  }

  static bool Shows(const std::string& title) {
    for (xWindow* w : DialogWindows())
      if (w != nullptr && w->IsVisible() && TitleOf(w) == title) return true;
    return false;
  }

  static std::vector<Scene> Scenes() {
    const std::vector<Opener> settings = {
        {kCmdSettingsSetParameters, "Set Parameters"},
        {kCmdSettingsSetMorphing, "Set Morphing Initial and Final Parameters..."},
        {kCmdSettingsSetResolutionAndScale, "Set t,u, and v resolutions and length scale..."},
        {kCmdSettingsSetTUVRanges, "Set t,u, and v ranges..."},
        {kCmdSettingsSetObjectTranslation, "Set Object Translation..."},
        {kCmdSettingsSetNumberOfFrames, "Set filmstrip length..."},
        {kCmdLightSourceCustom, "Set Light Source Colors and Directions"},
        {kCmdSettingsSetRotationAxis, "Set rotation axis..."},
        {kCmdSettingsSetViewpointAndUpDirection, "Look at Origin From..."},
        {kCmdSettingsSetFocalLength, "Set Focal Length..."},
        {kCmdSettingsSetEyeSeparationAndDotSize, "Set Eye Separation & Dot Size"},
        {kCmdSettingsSetClipping, "Set Clipping..."},
        {kCmdSettingsSetTimings, "Set Timings..."},
    };
    auto surface = [](std::int32_t id, const char* name) {
      return [=] {
        Choose(kCmdCategorySurfaces, "Surfaces");
        Choose(id, name);
      };
    };
    return {
        {"torus", surface(Torus, "Torus"), settings},
        {"implicit ellipsoid", surface(Ellipsoid_Implicit, "Ellipsoid"),
         {{kCmdSettingsSetRaytraceParameters, "Set Raytrace Parameters..."},
          {kCmdSettingsSetClipping, "Set Clipping..."}}},
        {"Toda lattice",
         [] {
           ChooseByItsLabel(kCmdODELatticeModels);
           // With Option the lattice is set up and drawn without running.
           SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
           Choose(kCmdLatticeModelsToda, "Toda");
           SetModifierSourceForTesting(nullptr);
         },
         {{kCmdSettingsSetTimings, "Set Timings..."},
          {kCmdActionSetLatticeParameters, "Set Parameters for Lattice Model ..."},
          {kCmdSettingsSetObjectTranslation, "Set Object Translation..."},
          {kCmdSettingsSetEyeSeparationAndDotSize, "Set Eye Separation & Dot Size"}}},
        {"forced Duffing oscillator",
         [] {
           ChooseByItsLabel(kCmdODE1D_2ndOrder);
           // Delete: the orbit is drawn without the drawing delay.
           ASSERT_TRUE(gui::QueueOrbitKey(GDK_Delete));
           Choose(ForcedDuffingOscillator1D, "Forced Duffing Oscillator");
         },
         {{kCmdSettingsODESettings, "Set Parameters for ODE' s ..."},
          {kCmdSettingsSetTimings, "Set Timings..."},
          {kCmdSettingsSetObjectTranslation, "Set Object Translation..."}}},
        {"Ward soliton", surface(MultiSoliton_I, "MultiSoliton_I"),
         {{kCmdSettingsWardSolitonSettings, "Set Ward Soliton Parameters..."},
          {kCmdSettingsSetTimings, "Set Timings..."},
          {kCmdLightSourceCustom, "Set Light Source Colors and Directions"}}},
        {"Costa surface", surface(Costa, "Costa"),
         {{kCmdActionSetAssociateFamilyParameter, "Set Associate Family Parameter"},
          {kCmdSettingsSetMorphing, "Set Morphing Initial and Final Parameters..."}}},
        {"cube",
         [] {
           Choose(kCmdCategoryPolyhedra, "Polyhedra");
           Choose(AHexahedron, "Hexahedron (Cube)");
         },
         {{kCmdActionUserColoration, "Set Face Coloration"}, {kCmdSettingsSetTimings, "Set Timings..."}}},
    };
  }
};

// Each dialog three times in a row, cancelled each time: a cancelled
// parameter or morphing dialog leaves what a save writes as it was. A guard for the plain reopening; a
// dialog that loses its controls when another dialog rebuilds the window is
// caught by EveryDialogOpensAgainAfterOthersWereOpenedOverIt, not here.
TEST_F(DialogOpeners, EveryDialogOpensAndCancelsThreeTimesInARow) {
  for (const Scene& scene : Scenes()) {
    SCOPED_TRACE(scene.Name);
    scene.Choose();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    for (const Opener& o : scene.Openers) {
      // Judged for the parameter and morphing dialogs; the light sources'
      // and the polyhedra's face colouring still change the save at their
      // opening.
      const bool judged = o.Item == kCmdSettingsSetParameters || o.Item == kCmdSettingsSetMorphing;
      const std::string written = SettingsText();
      ASSERT_FALSE(written.empty()) << "the scene saves";
      for (int time = 1; time <= 3; ++time) {
        ChooseByItsLabel(o.Item);
        ASSERT_TRUE(Shows(o.Title)) << o.Item << " opening " << time;
        ASSERT_TRUE(CancelTheDialog(o.Title)) << o.Item << " opening " << time;
        EXPECT_FALSE(Shows(o.Title)) << o.Item << " cancelled " << time;
      }
      if (judged) {
        EXPECT_EQ(DifferingLines(written, SettingsText()), "")
            << o.Title << ": the opening and Cancel changed what a save writes";
      }
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
  }
}

// Each dialog chosen while the one before it is still open, twice round the
// scene's openers, then cancelled: every opening must find its own controls
// gone with the window that the dialog chosen in between rebuilt.
TEST_F(DialogOpeners, EveryDialogOpensAgainAfterOthersWereOpenedOverIt) {
  for (const Scene& scene : Scenes()) {
    SCOPED_TRACE(scene.Name);
    scene.Choose();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    for (int round = 1; round <= 2; ++round)
      for (const Opener& o : scene.Openers) {
        ChooseByItsLabel(o.Item);
        ASSERT_TRUE(Shows(o.Title)) << o.Item << " round " << round;
      }
    const Opener& last = scene.Openers.back();
    ASSERT_TRUE(CancelTheDialog(last.Title)) << last.Item;
    CancelEveryShownDialog();
    for (xWindow* w : DialogWindows()) EXPECT_FALSE(w != nullptr && w->IsVisible()) << TitleOf(w);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
  }
}

// Every button, check box and radio button of every dialog shows its title
// whole: the widget is at least as wide as its text needs in the toolkit's
// font (the lattice dialog's radio buttons and the morphing dialog's "Init to
// Current Parameters" among them).
TEST_F(DialogOpeners, EveryButtonShowsItsTitleWhole) {
  for (const Scene& scene : Scenes()) {
    SCOPED_TRACE(scene.Name);
    scene.Choose();
    for (const Opener& o : scene.Openers) {
      ChooseByItsLabel(o.Item);
      ASSERT_TRUE(Shows(o.Title)) << o.Item;
      gui::PumpEvents();
      int buttons = 0;
      for (xWindow* w : DialogWindows()) {
        if (w == nullptr || !w->IsVisible()) continue;
        for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration) {
          auto* control = dynamic_cast<xControlDecoration*>(d);
          if (control == nullptr || control->fcdControlRef == nullptr || !GTK_IS_BUTTON(control->fcdControlRef))
            continue;
          GtkWidget* title = gtk_bin_get_child(GTK_BIN(control->fcdControlRef));
          if (title == nullptr || !GTK_WIDGET_VISIBLE(control->fcdControlRef)) continue;
          GtkRequisition needs;
          gtk_widget_size_request(title, &needs);
          const char* text = GTK_IS_LABEL(title) ? gtk_label_get_text(GTK_LABEL(title)) : "OK";
          EXPECT_GE(title->allocation.width, needs.width) << o.Title << ": \"" << text << "\" is cut";
          ++buttons;
        }
      }
      EXPECT_GT(buttons, 0) << o.Title;
      CancelEveryShownDialog();
    }
  }
}

}  // namespace
