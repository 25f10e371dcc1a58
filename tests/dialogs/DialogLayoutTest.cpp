// Every dialog as a new user sees it: opened through the real menu items (the
// ODE controls window as the ODE menus show it), twice in one process, and
// each time its widgets are walked as GTK+ laid them out. No two visible
// controls overlap, neither their frames nor their click areas; every label
// and every button's title gets at least the size it asks for; every control
// lies inside the window; every field shows its opening text whole, its first
// and its last character inside the visible part; and the second opening
// looks exactly like the first. A pixel check of the worst cases follows:
// the monad dialog's matrix cells each in a frame of their own, the
// Weierstrass explanation's last word drawn inside its window.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "dialogs/SmallMonadDialog.h"
#include "dialogs/UserSurfaceButtons.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyMenuCmds.h"
#include "shell/InputWindows.h"
#include "shell/ODEControls.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/OrbitKeys.h"
#include "toolbox/Controls.h"
#include "toolbox/Polling.h"
#include "toolbox/TextInputs.h"
#include "toolbox/Windows.h"
#include "waves/AnandMonads.h"
#include "waves/WaveMenus.h"

namespace {

// ---- Walking a window's controls --------------------------------------------------

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Box&) const = default;
};

Box AllocationOf(GtkWidget* w) { return Box{w->allocation.x, w->allocation.y, w->allocation.width, w->allocation.height}; }

std::string Describe(GtkWidget* w) {
  if (GTK_IS_LABEL(w)) return std::string("label \"") + gtk_label_get_text(GTK_LABEL(w)) + "\"";
  if (GTK_IS_BUTTON(w)) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(w));
    return std::string("button \"") + (child != nullptr && GTK_IS_LABEL(child) ? gtk_label_get_text(GTK_LABEL(child)) : "OK") +
           "\"";
  }
  if (GTK_IS_FRAME(w)) {
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(w));
    if (view != nullptr && GTK_IS_TEXT_VIEW(view)) {
      GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
      GtkTextIter a, b;
      gtk_text_buffer_get_bounds(buffer, &a, &b);
      gchar* text = gtk_text_buffer_get_text(buffer, &a, &b, FALSE);
      std::string s = std::string("field \"") + text + "\"";
      g_free(text);
      return s;
    }
  }
  return G_OBJECT_TYPE_NAME(w);
}

// The widgets of the visible controls of a window, in the window's order.
std::vector<GtkWidget*> ShownWidgets(xWindow* window) {
  std::vector<GtkWidget*> shown;
  for (xWindowDecoration* d = window->fxDecorations; d != nullptr; d = d->fdNextDecoration) {
    GtkWidget* w = d->PlacedWidget();
    // An empty label shows nothing and takes no click; a control that the
    // dialog places beyond its window's size is out of sight on purpose.
    if (w != nullptr && GTK_IS_LABEL(w) && *gtk_label_get_text(GTK_LABEL(w)) == 0) continue;
    if (d->fdLeft >= window->fxProgramSize.H || d->fdTop >= window->fxProgramSize.V) continue;
    if (d->fdVisible && w != nullptr && GTK_WIDGET_VISIBLE(w)) shown.push_back(w);
  }
  return shown;
}

// Lets GTK+ lay the window out at the size it asks for.
void SettleWindow(xWindow* window) {
  for (int round = 0; round < 50; ++round) {
    gui::PumpEvents();
    GtkWidget* top = window->fxWindowRef;
    gint w = -1, h = -1;
    gtk_widget_get_size_request(top, &w, &h);
    if (top->allocation.width == w && top->allocation.height == h) return;
  }
}

// Everything that the user would see cut, covered or outside the window, one
// line each; empty when the dialog is legible.
std::vector<std::string> LayoutFaults(xWindow* window) {
  std::vector<std::string> faults;
  const std::vector<GtkWidget*> shown = ShownWidgets(window);
  const Box inside = AllocationOf(window->fxWindowRef);
  auto fault = [&](GtkWidget* w, const std::string& what) { faults.push_back(Describe(w) + " " + what); };
  for (std::size_t i = 0; i < shown.size(); ++i) {
    GtkWidget* w = shown[i];
    const Box b = AllocationOf(w);
    if (b.x < 0 || b.y < 0 || b.x + b.w > inside.w || b.y + b.h > inside.h) {
      std::ostringstream where;
      where << "lies outside the " << inside.w << " x " << inside.h << " window at " << b.x << "," << b.y << " "
            << b.w << " x " << b.h;
      fault(w, where.str());
    }
    // Frames and click areas are the widgets' allocations.
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Box c = AllocationOf(shown[j]);
      if (b.x < c.x + c.w && c.x < b.x + b.w && b.y < c.y + c.h && c.y < b.y + b.h)
        fault(w, "overlaps " + Describe(shown[j]));
    }
    // A label, or a button's title, at least as large as it asks for.
    GtkWidget* text = GTK_IS_LABEL(w) ? w : (GTK_IS_BUTTON(w) ? gtk_bin_get_child(GTK_BIN(w)) : nullptr);
    if (text != nullptr) {
      GtkRequisition needs;
      gtk_widget_size_request(text, &needs);
      if (text->allocation.width < needs.width || text->allocation.height < needs.height) {
        std::ostringstream cut;
        cut << "is cut: " << text->allocation.width << " x " << text->allocation.height << " for " << needs.width
            << " x " << needs.height;
        fault(w, cut.str());
      }
    }
    // A field shows its first and its last character.
    if (GTK_IS_FRAME(w) && gtk_bin_get_child(GTK_BIN(w)) != nullptr &&
        GTK_IS_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(w)))) {
      GtkTextView* view = GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(w)));
      GdkRectangle visible, first, last;
      gtk_text_view_get_visible_rect(view, &visible);
      GtkTextIter start, end;
      gtk_text_buffer_get_bounds(gtk_text_view_get_buffer(view), &start, &end);
      gtk_text_view_get_iter_location(view, &start, &first);
      gtk_text_view_get_iter_location(view, &end, &last);
      auto within = [&](const GdkRectangle& r) {
        return r.x >= visible.x && r.y >= visible.y && r.x + r.width <= visible.x + visible.width &&
               r.y + r.height <= visible.y + visible.height;
      };
      if (!within(first) || !within(last)) {
        std::ostringstream cut;
        cut << "shows its text cut: the visible part " << visible.width << " x " << visible.height << " at "
            << visible.x << "," << visible.y << ", the text's end at " << last.x << "," << last.y;
        fault(w, cut.str());
      }
    }
  }
  return faults;
}

std::vector<Box> Geometry(xWindow* window) {
  std::vector<Box> boxes{AllocationOf(window->fxWindowRef)};
  for (GtkWidget* w : ShownWidgets(window)) boxes.push_back(AllocationOf(w));
  return boxes;
}

// ---- The checker itself catches what it looks for ---------------------------------

class LayoutCheckerTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    window_.OpenInRect(Str255("Checker"), 100, 100, 500, 300);  // 400 x 200
    window_.Show();
    gui::PumpEvents();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      window_.Free();
      gui::PumpEvents();
    }
    GuiTest::TearDown();
  }
  bool Finds(const std::string& part) {
    SettleWindow(&window_);
    for (const std::string& f : LayoutFaults(&window_))
      if (f.find(part) != std::string::npos) return true;
    return false;
  }
  xWindow window_;
};

// The layer keeps these apart; forced past it, the walk reports them.
TEST_F(LayoutCheckerTest, ReportsCutTitlesOverlapsCutFieldsAndControlsOutsideTheWindow) {
  auto* button = new xButton;
  button->Setup(&window_, Str255("Step Forward"), 10, 10, 115, 20);
  auto* label = new xDisplayString;
  label->Setup(&window_, Str255("Eye Separation Multiplier ="), 10, 60);
  auto* field = new xStringInput;
  field->Setup(&window_, 10, 100, 80, 20);
  field->SetContents(Str255("100.53096491"));
  SettleWindow(&window_);
  EXPECT_EQ(LayoutFaults(&window_), std::vector<std::string>{});

  gtk_widget_set_size_request(button->fcdControlRef, 115, 20);
  EXPECT_TRUE(Finds("button \"Step Forward\" is cut"));
  gtk_fixed_move(GTK_FIXED(window_.fxContainer), label->fdsGtkLabel, 20, 15);
  EXPECT_TRUE(Finds("overlaps label \"Eye Separation Multiplier =\""));
  gtk_widget_set_size_request(field->fsiFrame, 50, 24);
  EXPECT_TRUE(Finds("field \"100.53096491\" shows its text cut"));
  gtk_fixed_move(GTK_FIXED(window_.fxContainer), field->fsiFrame, 380, 100);
  EXPECT_TRUE(Finds("field \"100.53096491\" lies outside"));
}

// ---- Every dialog -------------------------------------------------------------------

// The menu choice of the fixture, for the scenes' openers.
struct MenuChoiceTestAccess : MenuChoiceTest {
  using MenuChoiceTest::Choose;
};

// One dialog: how to open it and the window it shows in.
struct Opening {
  std::string Name;
  std::function<void()> Open;
  std::function<xWindow*()> Window;
};

// A scene chosen through the menus and the dialogs it offers.
struct Scene {
  std::string Name;
  std::function<void()> Choose;
  std::vector<Opening> Openings;
};

void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.Name; }

xWindow* NumberWindow() { return XNumberInputDialogWindow; }
xWindow* FormulaWindow() { return XExpressionWindow; }
// The dialog window that shows: the number-input window or the formula window.
xWindow* DialogWindow() {
  for (xWindow* w : {NumberWindow(), FormulaWindow()})
    if (w != nullptr && w->IsVisible()) return w;
  return nullptr;
}
xWindow* ODEWindow() { return XODEControlsAndValuesWindow; }

class DialogLayout : public MenuChoiceTest, public testing::WithParamInterface<Scene> {
 protected:
  void TearDown() override {
    if (!IsSkipped()) {
      CloseEveryDialog();
      SetModifierSourceForTesting(nullptr);
      gui::DropQueuedOrbitInput();
      anand::Nondegen_Size = savedMonadSize_;
    }
    MenuChoiceTest::TearDown();
  }

  static void CloseEveryDialog() {
    for (int round = 0; round < 8; ++round) {
      bool any = false;
      for (xWindow* w : {NumberWindow(), FormulaWindow()}) {
        if (w == nullptr || !w->IsVisible()) continue;
        for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration)
          if (auto* cancel = dynamic_cast<CancelButton*>(d)) {
            gtk_button_clicked(GTK_BUTTON(cancel->fcdControlRef));
            gui::PumpEvents();
            any = true;
            break;
          }
      }
      if (!any) break;
    }
    if (ODEWindow() != nullptr && ODEWindow()->IsVisible()) ODEWindow()->Hide();
    gui::PumpEvents();
  }

  std::int16_t savedMonadSize_ = anand::Nondegen_Size;
};

void ChooseByItsLabel(std::int32_t id) {
  GtkWidget* item = gui::MenuItemWidget(id);
  ASSERT_NE(item, nullptr) << id;
  ASSERT_TRUE(GTK_WIDGET_SENSITIVE(item)) << gui::MenuItemLabel(item);
  MenuChoiceTestAccess::Choose(id, gui::MenuItemLabel(item));
}

TEST_P(DialogLayout, EveryDialogIsLegibleAndLooksTheSameAtEachOpening) {
  const Scene& scene = GetParam();
  scene.Choose();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  for (const Opening& o : scene.Openings) {
    SCOPED_TRACE(o.Name);
    std::vector<Box> first;
    for (int time = 1; time <= 2; ++time) {
      o.Open();
      xWindow* window = o.Window();
      ASSERT_NE(window, nullptr);
      ASSERT_TRUE(window->IsVisible()) << "opening " << time;
      SettleWindow(window);
      EXPECT_EQ(LayoutFaults(window), std::vector<std::string>{}) << "opening " << time;
      if (time == 1)
        first = Geometry(window);
      else
        EXPECT_TRUE(Geometry(window) == first) << "the second opening is laid out otherwise";
      CloseEveryDialog();
    }
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

Opening Menu(std::int32_t id, const std::string& name, std::function<xWindow*()> window = DialogWindow) {
  return Opening{name, [id] { ChooseByItsLabel(id); }, window};
}

std::function<void()> Surface(std::int32_t id) {
  return [id] {
    MenuChoiceTestAccess::Choose(kCmdCategorySurfaces, "Surfaces");
    ChooseByItsLabel(id);
  };
}

std::function<void()> Category(std::int32_t id) {
  return [id] { ChooseByItsLabel(id); };
}

std::vector<Scene> Scenes() {
  const std::vector<Opening> settings = {
      Menu(kCmdSettingsSetParameters, "Set Parameters"),
      Menu(kCmdSettingsSetMorphing, "Set Morphing"),
      Menu(kCmdSettingsSetResolutionAndScale, "Set resolutions and scale"),
      Menu(kCmdSettingsSetTUVRanges, "Set t,u, and v ranges"),
      Menu(kCmdSettingsSetObjectTranslation, "Set Object Translation"),
      Menu(kCmdSettingsSetNumberOfFrames, "Set filmstrip length"),
      Menu(kCmdLightSourceCustom, "Set Light Source Colors and Directions"),
      Menu(kCmdSettingsSetRotationAxis, "Set rotation axis"),
      Menu(kCmdSettingsSetViewpointAndUpDirection, "Look at Origin From"),
      Menu(kCmdSettingsSetFocalLength, "Set Focal Length"),
      Menu(kCmdSettingsSetEyeSeparationAndDotSize, "Set Eye Separation & Dot Size"),
      Menu(kCmdSettingsSetClipping, "Set Clipping"),
      Menu(kCmdSettingsSetTimings, "Set Timings"),
  };
  auto formula = [](std::int32_t id, const char* name) { return Opening{name, Category(id), FormulaWindow}; };
  return {
      {"Torus", Surface(Torus), settings},
      {"ImplicitEllipsoid",
       Surface(Ellipsoid_Implicit),
       {Menu(kCmdSettingsSetRaytraceParameters, "Set Raytrace Parameters"), Menu(kCmdSettingsSetClipping, "Set Clipping")}},
      {"TodaLattice",
       [] {
         ChooseByItsLabel(kCmdODELatticeModels);
         // With Option the lattice is set up and drawn without running.
         SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
         MenuChoiceTestAccess::Choose(kCmdLatticeModelsToda, "Toda");
         SetModifierSourceForTesting(nullptr);
       },
       {Menu(kCmdActionSetLatticeParameters, "Set Parameters for Lattice Model"), Menu(kCmdSettingsSetTimings, "Set Timings"),
        Menu(kCmdSettingsSetObjectTranslation, "Set Object Translation"),
        Menu(kCmdSettingsSetEyeSeparationAndDotSize, "Set Eye Separation & Dot Size")}},
      {"ForcedDuffingOscillator",
       [] {
         ChooseByItsLabel(kCmdODE1D_2ndOrder);
         ASSERT_TRUE(gui::QueueOrbitKey(GDK_Delete));
         MenuChoiceTestAccess::Choose(ForcedDuffingOscillator1D, "Forced Duffing Oscillator");
       },
       {Menu(kCmdSettingsODESettings, "Set Parameters for ODE's"), Menu(kCmdSettingsSetTimings, "Set Timings"),
        Menu(kCmdSettingsSetObjectTranslation, "Set Object Translation"),
        Opening{"ODE controls", [] { XODEControlsAndValuesWindow->Show(); }, ODEWindow}}},
      {"WardSoliton",
       Surface(MultiSoliton_I),
       {Menu(kCmdSettingsWardSolitonSettings, "Set Ward Soliton Parameters"), Menu(kCmdSettingsSetTimings, "Set Timings"),
        Menu(kCmdLightSourceCustom, "Set Light Source Colors and Directions")}},
      {"CostaSurface",
       Surface(Costa),
       {Menu(kCmdActionSetAssociateFamilyParameter, "Set Associate Family Parameter"),
        Menu(kCmdSettingsSetMorphing, "Set Morphing")}},
      {"Cube",
       [] {
         MenuChoiceTestAccess::Choose(kCmdCategoryPolyhedra, "Polyhedra");
         MenuChoiceTestAccess::Choose(AHexahedron, "Hexahedron (Cube)");
       },
       {Menu(kCmdActionUserColoration, "Set Face Coloration"), Menu(kCmdSettingsSetTimings, "Set Timings")}},
      {"UserPlaneCurves",
       Category(kCmdCategoryPlaneCurves),
       {formula(CartesianUserPlaneCurveType, "plane, cartesian"), formula(PolarUserPlaneCurveType, "plane, polar"),
        formula(UserImplicitPlaneCurve, "plane, implicit")}},
      {"UserSpaceCurves",
       Category(kCmdCategorySpaceCurves),
       {formula(CartesianUserSpaceCurveType, "space, cartesian"), formula(CylinderUserSpaceCurveType, "space, cylinder"),
        formula(UserImplicitSpaceCurve, "space, implicit")}},
      {"UserSurfaces",
       Category(kCmdCategorySurfaces),
       {formula(CartesianUserSurfaceType, "cartesian"), formula(PolarUserSurfaceType, "polar"),
        formula(CylindricalUserSurfaceType, "cylindrical"), formula(ColumnUserSurfaceType, "column"),
        formula(RotationUserSurfaceType, "rotation"), formula(RotationUserSurfaceType2, "rotation, arclength"),
        formula(UserDefined_Implicit, "implicit"), formula(User_Defined_Weier, "Weierstrass")}},
      {"UserODEs",
       [] {},
       {Opening{"2D 1st order",
                [] {
                  ChooseByItsLabel(kCmdODE2D_1stOrder);
                  ChooseByItsLabel(User2D1stOrderODE);
                },
                FormulaWindow},
        Opening{"3D 2nd order",
                [] {
                  ChooseByItsLabel(kCmdODE3D_2ndOrder);
                  ChooseByItsLabel(User3D2ndOrderODE);
                },
                FormulaWindow},
        Opening{"magnetic field",
                [] {
                  ChooseByItsLabel(kCmdODE3D_2ndOrder);
                  ChooseByItsLabel(UserMagneticODE);
                },
                FormulaWindow},
        Opening{"central force",
                [] {
                  ChooseByItsLabel(kCmdODECentralForce);
                  ChooseByItsLabel(UserCentralForce);
                },
                FormulaWindow},
        Opening{"lattice forces",
                [] {
                  ChooseByItsLabel(kCmdODELatticeModels);
                  ChooseByItsLabel(kCmdLatticeModelsUserLatticeModel);
                },
                FormulaWindow}}},
      {"UserMapsAndWaves",
       [] {},
       {Opening{"x y iteration",
                [] {
                  MenuChoiceTestAccess::Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
                  ChooseByItsLabel(kCmdFractalsUserDefinedXYIteration);
                },
                FormulaWindow},
        Opening{"Feigenbaum iteration",
                [] {
                  MenuChoiceTestAccess::Choose(kCmdCategoryFractalsAndChaos, "Fractals & Chaos");
                  ChooseByItsLabel(kCmdFractalsUserDefinedFeigenbaumIteration);
                },
                FormulaWindow},
        Opening{"conformal map",
                [] {
                  MenuChoiceTestAccess::Choose(kCmdCategoryConformalMaps, "Conformal Maps");
                  ChooseByItsLabel(UserConformalMap);
                },
                FormulaWindow},
        Opening{"wave form",
                [] {
                  MenuChoiceTestAccess::Choose(kCmdCategoryWaves, "Waves");
                  ChooseByItsLabel(KdVUserInitialCondition);
                },
                FormulaWindow}}},
      {"Monads",
       [] {},
       {Opening{"small monad 2 x 2",
                [] {
                  anand::Nondegen_Size = 2;
                  DoAnandWardMenu2(kCmdAnandWardSetMonad, "Set Monad");
                },
                FormulaWindow},
        Opening{"small monad 4 x 4",
                [] {
                  anand::Nondegen_Size = 4;
                  DoAnandWardMenu2(kCmdAnandWardSetMonad, "Set Monad");
                },
                FormulaWindow}}},
  };
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout, testing::ValuesIn(Scenes()),
                         [](const testing::TestParamInfo<Scene>& info) { return info.param.Name; });

// ---- What the worst cases look like ---------------------------------------------------

class DialogPixels : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    savedMonadSize_ = anand::Nondegen_Size;
    savedAlpha1_ = Alpha1_String;
    savedGamma_ = Gam_String;
    savedA_ = A_String;
    savedB_ = B_String;
  }
  void TearDown() override {
    if (!IsSkipped()) {
      if (TheSetSmallMonadCancelButton != nullptr) gtk_button_clicked(GTK_BUTTON(TheSetSmallMonadCancelButton->fcdControlRef));
      if (TheUserSurfaceCancelButton != nullptr) gtk_button_clicked(GTK_BUTTON(TheUserSurfaceCancelButton->fcdControlRef));
      gui::PumpEvents();
      anand::Nondegen_Size = savedMonadSize_;
      Alpha1_String = savedAlpha1_;
      Gam_String = savedGamma_;
      A_String = savedA_;
      B_String = savedB_;
    }
    MenuChoiceTest::TearDown();
  }
  // The 4 x 4 monad dialog with a one-character entry in every field.
  static void OpenTheMonadDialogAt4x4() {
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) Alpha1_String(i, j) = Gam_String(i, j) = "1";
    for (int k = 1; k <= 3; ++k)
      for (int i = 1; i <= 4; ++i) A_String(k, i) = B_String(i, k) = "1";
    anand::Nondegen_Size = 4;
    DoAnandWardMenu2(kCmdAnandWardSetMonad, "Set Monad");
  }
  // The window's pixels once it is laid out and drawn: the whole window is
  // drawn anew before it is read, so that no expose still on its way leaves
  // a part of it undrawn.
  static gui::Snapshot DrawnWindow(xWindow* window) {
    SettleWindow(window);
    GdkWindow* gdkWindow = window->fxWindowRef->window;
    gdk_window_invalidate_rect(gdkWindow, nullptr, TRUE);
    gdk_window_process_updates(gdkWindow, TRUE);
    gui::PumpEvents();
    return gui::Grab(GDK_DRAWABLE(gdkWindow));
  }
  std::int16_t savedMonadSize_ = 2;
  Grid<Str255, 4, 4> savedAlpha1_, savedGamma_;
  Grid<Str255, 3, 4> savedA_;
  Grid<Str255, 4, 3> savedB_;
};

// Down a line through each column of the alpha1 and gamma matrices, from the
// inside of one cell to the inside of the cell below it, the window's own
// background shows between the two frames: each cell stands in a frame of its
// own, none merges with the next into one tall white box.
TEST_F(DialogPixels, EachMonadMatrixCellStandsInAFrameOfItsOwn) {
  OpenTheMonadDialogAt4x4();
  ASSERT_NE(Alpha1_Str(4, 4), nullptr);
  const gui::Snapshot shot = DrawnWindow(XExpressionWindow);
  const gui::Colour background = shot.At(1, 1);
  ASSERT_NE(background, gui::kWhite);
  for (auto* matrix : {&Alpha1_Str, &Gam_Str}) {
    for (int j = 1; j <= 4; ++j) {
      for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(std::string(matrix == &Alpha1_Str ? "alpha1" : "gamma") + " row " + std::to_string(i) +
                     " column " + std::to_string(j));
        const GtkAllocation upper = (*matrix)(i, j)->fsiFrame->allocation;
        const GtkAllocation lower = (*matrix)(i + 1, j)->fsiFrame->allocation;
        // Right of the one-character entries, inside the frames.
        const int x = upper.x + upper.width - 8;
        const int from = upper.y + upper.height / 2, to = lower.y + lower.height / 2;
        ASSERT_EQ(shot.At(x, from), gui::kWhite);
        ASSERT_EQ(shot.At(x, to), gui::kWhite);
        int backgroundPixels = 0;
        for (int y = from; y < to; ++y) backgroundPixels += shot.At(x, y) == background;
        EXPECT_GT(backgroundPixels, 0) << "the cell runs into the one below it";
      }
    }
  }
}

// Down the first column of boxes, through alpha1, gamma, a and b (15 rows at
// 4 x 4): every box shows the same height of white inside its frame, and the
// window's background between two matrices is wider than between two rows of
// one matrix, so that the four read as four matrices.
TEST_F(DialogPixels, TheFourMonadMatricesStandApartInRowsOfOneHeight) {
  OpenTheMonadDialogAt4x4();
  ASSERT_NE(B_Str(4, 1), nullptr);
  const gui::Snapshot shot = DrawnWindow(XExpressionWindow);
  const gui::Colour background = shot.At(1, 1);
  ASSERT_NE(background, gui::kWhite);
  // Right of the one-character entries, inside the first column's frames.
  const GtkAllocation box = Alpha1_Str(1, 1)->fsiFrame->allocation;
  const int x = box.x + box.width - 8;
  for (xStringInput* other : {static_cast<xStringInput*>(Gam_Str(1, 1)), static_cast<xStringInput*>(A_Str(1, 1)),
                              static_cast<xStringInput*>(B_Str(1, 1))})
    ASSERT_EQ(other->fsiFrame->allocation.x, box.x) << "one column of boxes";
  // Runs of white taller than a frame's one-pixel highlight (the insides of
  // the boxes) and, between two of them, the rows of the window's background.
  std::vector<int> insides, gaps;
  int gap = 0;
  for (int y = 0; y < shot.Height();) {
    int run = 0;
    while (y + run < shot.Height() && shot.At(x, y + run) == gui::kWhite) ++run;
    if (run > 2) {
      if (!insides.empty()) gaps.push_back(gap);
      insides.push_back(run);
      gap = 0;
    } else if (run == 0) {
      gap += shot.At(x, y) == background;
      run = 1;
    }
    y += run;
  }
  ASSERT_EQ(insides.size(), 15u) << "4 + 4 + 3 + 4 rows of boxes, each its own";
  for (std::size_t r = 1; r < insides.size(); ++r)
    EXPECT_EQ(insides[r], insides[0]) << "row " << r + 1 << " of the column is not as high as the first";
  // Gaps after rows 4, 8 and 11 part the matrices.
  const std::vector<std::size_t> between = {3, 7, 10};
  int widestInside = 0;
  for (std::size_t g = 0; g < gaps.size(); ++g)
    if (std::find(between.begin(), between.end(), g) == between.end()) {
      EXPECT_GT(gaps[g], 0) << "rows " << g + 1 << " and " << g + 2 << " run together";
      widestInside = std::max(widestInside, gaps[g]);
    }
  for (std::size_t g : between)
    EXPECT_GE(gaps[g], widestInside + 8) << "no gap between the matrices after row " << g + 1;
}

// The Weierstrass explanation breaks its lines at its backslashes and its last
// word is drawn inside the window.
TEST_F(DialogPixels, TheWeierstrassExplanationEndsInsideItsWindow) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(User_Defined_Weier, "User Defined (Weierstrass Minimal)...");
  ASSERT_NE(ExplainUserDefinedWeierstrass, nullptr);
  const gui::Snapshot shot = DrawnWindow(XExpressionWindow);
  GtkLabel* label = GTK_LABEL(ExplainUserDefinedWeierstrass->fdsGtkLabel);
  const std::string text = gtk_label_get_text(label);
  EXPECT_EQ(text.find('\\'), std::string::npos) << text;
  const std::size_t lastWord = text.rfind(' ') + 1;
  ASSERT_EQ(text.substr(lastWord), "examples:");
  PangoLayout* layout = gtk_label_get_layout(label);
  EXPECT_GE(pango_layout_get_line_count(layout), 4);
  PangoRectangle first, last;
  pango_layout_index_to_pos(layout, static_cast<int>(lastWord), &first);
  pango_layout_index_to_pos(layout, static_cast<int>(text.size() - 1), &last);
  gint dx = 0, dy = 0;
  gtk_label_get_layout_offsets(label, &dx, &dy);
  const int left = dx + PANGO_PIXELS(first.x), top = dy + PANGO_PIXELS(first.y);
  const int right = dx + PANGO_PIXELS(last.x + last.width), bottom = dy + PANGO_PIXELS(last.y + last.height);
  const GtkAllocation window = XExpressionWindow->fxWindowRef->allocation;
  EXPECT_GE(left, 0);
  EXPECT_LE(right, window.width) << "the last word ends outside the " << window.width << " px window";
  EXPECT_LE(bottom, window.height);
  ASSERT_LT(left, right);
  ASSERT_LE(right, window.width);
  ASSERT_LE(bottom, window.height);
  EXPECT_GT(shot.CountDifferent(shot.At(1, 1), {left, top, right, bottom}), 20) << "no ink where the word is";
}

// A dialog put away while its window waits for the X server to answer a new
// size (the user's click handled before the answer) leaves the window able to
// draw: the next dialog in it shows its explanation, not a blank window.
TEST_F(DialogPixels, ADialogPutAwayWhileItsWindowIsResizedLeavesTheNextOneDrawn) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(User_Defined_Weier, "User Defined (Weierstrass Minimal)...");
  ASSERT_NE(TheUserSurfaceCancelButton, nullptr);
  SettleWindow(XExpressionWindow);
  GtkWidget* window = XExpressionWindow->fxWindowRef;
  // The window asks for a larger size, the toolkit sends it to the X server at
  // once (as its resize step in the main loop would), and the Cancel click is
  // handled before the server's answer is read.
  gtk_widget_set_size_request(window, window->allocation.width + 40, window->allocation.height + 40);
  gtk_container_check_resize(GTK_CONTAINER(window));
  gtk_button_clicked(GTK_BUTTON(TheUserSurfaceCancelButton->fcdControlRef));
  gui::PumpEvents();
  ASSERT_FALSE(XExpressionWindow->IsVisible());

  Choose(User_Defined_Weier, "User Defined (Weierstrass Minimal)...");
  ASSERT_NE(ExplainUserDefinedWeierstrass, nullptr);
  const gui::Snapshot shot = DrawnWindow(XExpressionWindow);
  const GtkAllocation text = ExplainUserDefinedWeierstrass->fdsGtkLabel->allocation;
  EXPECT_GT(shot.CountDifferent(shot.At(1, 1), {text.x, text.y, text.x + text.width, text.y + text.height}), 100)
      << "the explanation is not drawn";
}

}  // namespace
