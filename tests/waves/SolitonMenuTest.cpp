// The soliton surfaces as a user meets them: Surfaces > "Ward Solitons" and
// "Anand-Ward Solitons", through the program's real GTK+ menu items under the
// virtual X server; the menu state each item leaves; a new aa typed in
// Set Parameters.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialogs/SettingsDialogs.h"
#include "math/Complex2D.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "shell/ObjectDefaults.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "waves/AnandMonads.h"
#include "waves/WardSoliton.h"
#include "waves/WaveMenus.h"

namespace {

class SolitonMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    Messages().clear();
  }
  static std::string Title() { return std::string(GraphicsWindowTitle.View()); }
  static std::string WindowTitle() { return XGraphicsWindow->GetTitle().ToStdString(); }
  // A painted height field: background in the corner, a wide inked box of
  // many shades.
  static void ExpectPaintedSurface(const gui::Snapshot& pane) {
    const gui::Colour background = pane.At(2, 2);
    const gui::PixelBox box = pane.BoundsOfDifferent(background);
    ASSERT_FALSE(box.Empty());
    EXPECT_GT(box.Width(), pane.Width() / 4);
    EXPECT_GT(box.Height(), pane.Height() / 6);
    EXPECT_GT(pane.DistinctColours(box), 20);
  }
  static void TypeAa(const char* text) {
    Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
    ASSERT_NE(TheSetParametersOKButton, nullptr);
    ASSERT_NE(AAX_Str, nullptr);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(AAX_Str->fsiTextEditRef));
    gtk_text_buffer_set_text(buffer, text, -1);
    gui::PumpEvents();
    gtk_button_clicked(GTK_BUTTON(TheSetParametersOKButton->fcdControlRef));
    gui::PumpEvents();
  }
};

TEST_F(SolitonMenu, WardItemPaintsItsEnergyDensityAndAaMovesIt) {
  Choose(MultiSoliton_I, "MultiSoliton_I");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Title(), "MultiSoliton_I");
  EXPECT_EQ(WindowTitle(), "MultiSoliton_I");
  EXPECT_EQ(TheSurface, MultiSoliton_I);
  EXPECT_EQ(TheSurfaceKind, 4);
  EXPECT_TRUE(TheSurfaceIsAWardSoliton);
  EXPECT_DOUBLE_EQ(MM, 0.1);
  EXPECT_EQ(UResolution, 97);
  EXPECT_EQ(VResolution, 97);
  EXPECT_EQ(AA, -9);
  EXPECT_EQ(AA0, -9);
  EXPECT_EQ(AA1, 9);
  EXPECT_EQ(UMax, 6);
  EXPECT_EQ(MyWardSoliton->SolitonNumber, 2);
  ASSERT_TRUE(MySurfaceIsValid);
  // The grid holds the heights of the surface point, mm times the density:
  // a floor near 0 away from the solitons, humps, nothing above 6.
  double low = 1e9, high = -1e9;
  for (int i = 1; i <= UResolution; ++i)
    for (int j = 1; j <= VResolution; ++j) {
      const vector& p = (*MySurface)(i, j);
      EXPECT_NEAR(p.X, UMin + (i - 1) * (UMax - UMin) / (UResolution - 1), 1e-9);
      low = std::min(low, p.Z);
      high = std::max(high, p.Z);
    }
  EXPECT_LT(low, 0.01);
  EXPECT_GE(low, 0.0);
  EXPECT_GT(high, 1.0);
  EXPECT_LE(high, 6.0);
  EXPECT_EQ((*MySurface)(49, 61).Z, MyWardSoliton->ItsXYZ(0, 1.5).Z);  // node (0, 1.5)
  const gui::Snapshot first = PaneBelowMenuStrip();
  ExpectPaintedSurface(first);
  Choose(MultiSoliton_I, "MultiSoliton_I");
  EXPECT_EQ(CountDiffering(first, PaneBelowMenuStrip()), 0);
  TypeAa("0");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(AA, 0);
  EXPECT_GT(CountDiffering(first, PaneBelowMenuStrip()), 1000);
}

TEST_F(SolitonMenu, MonadItemPaintsItsHeightTwiceAlike) {
  Choose(AnandSurface2, "from 2x2 monad");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Title(), "from 2x2 monad");
  EXPECT_EQ(TheSurface, AnandSurface2);
  EXPECT_EQ(anand::Nondegen_Size, 2);
  EXPECT_EQ(anand::SmallMonadEquation(), 0.0);
  EXPECT_EQ(UResolution, 121);
  ASSERT_TRUE(MySurfaceIsValid);
  const gui::Snapshot first = PaneBelowMenuStrip();
  ExpectPaintedSurface(first);
  Choose(AnandSurface2, "from 2x2 monad");
  EXPECT_EQ(CountDiffering(first, PaneBelowMenuStrip()), 0);
}

// Poles the row does not set are kept from the item before.
TEST_F(SolitonMenu, WardItemsKeepThePolesTheirRowDoesNotSet) {
  SetDefaults2(TwoSoliton_Z1_Z2, Str255("2-Soliton_Z1_Z2"));
  SetDefaults2(MultiSoliton_I, Str255("MultiSoliton_I"));
  EXPECT_EQ(MyWardSoliton->PoleLocation1.Re, 0);
  EXPECT_EQ(MyWardSoliton->PoleLocation1.Im, 1);
  EXPECT_EQ(MyWardSoliton->PoleLocation2.Re, 1);
  EXPECT_EQ(MyWardSoliton->PoleLocation2.Im, 1);
  SetDefaults2(FourSoliton_I_I_Z1_Z2, Str255("4-Soliton_I_I_Z1_Z2"));
  EXPECT_EQ(WindowTitle(), "4-Soliton_I_I_Z1_Z2");
  EXPECT_EQ(MyWardSoliton->SolitonNumber, 4);
  EXPECT_EQ(UMax, 9);
  SetDefaults2(OneSoliton_Z, Str255("1-Soliton_Z"));
  EXPECT_EQ(MyWardSoliton->PoleLocation1.Re, 1);
  EXPECT_EQ(MyWardSoliton->PoleLocation1.Im, 1);
  EXPECT_EQ(MyWardSoliton->PoleLocation2.Re, 3);
  EXPECT_EQ(MyWardSoliton->PoleLocation2.Im, -1);
  EXPECT_EQ(MyWardSoliton->ItsType, OneSoliton_Z);
  EXPECT_EQ(MorphingStripLength, 6);
  // An id outside the table keeps the type: the surface is the item before.
  MyWardSoliton->SetItsDefaults(FourSoliton_I_Z_Z_Z);
  EXPECT_EQ(TheSurface, OneSoliton_Z);
  EXPECT_EQ(MyWardSoliton->A0->Coeff[1].Re, 1);  // the default polynomials are set all the same
}

TEST_F(SolitonMenu, MonadItemsSetTheirTimeAndData) {
  struct Case {
    int id;
    const char* name;
    double aa;
    std::int16_t size;
  };
  for (const Case& c : {Case{AnandSurface2, "from 2x2 monad", 0, 2}, Case{AnandSurface3, "from 3x3 monad", -3, 3},
                        Case{AnandSurface4, "from 4x4 monad", 0, 4}}) {
    SCOPED_TRACE(c.name);
    Str255 name;
    name.SetBytes(c.name);
    SetDefaults2(c.id, name);
    EXPECT_EQ(TheSurface, c.id);
    EXPECT_EQ(AA, c.aa);
    EXPECT_EQ(AA0, -3);
    EXPECT_EQ(AA1, 3);
    EXPECT_EQ(MorphingStripLength, 8);
    EXPECT_EQ(anand::Nondegen_Size, c.size);
    EXPECT_EQ(anand::SmallMonadEquation(), 0.0);
    EXPECT_TRUE(TheCurrentObjectHasAGoodATO);
  }
  // The closed form after the 4 x 4 monad leaves its data in place.
  SetDefaults2(AnandSurface, Str255("from Maple"));
  EXPECT_EQ(TheSurface, AnandSurface);
  EXPECT_EQ(anand::Nondegen_Size, 4);
  EXPECT_EQ(anand::Alpha1(3, 4).Re, 1);
  EXPECT_EQ(std::string(Alpha1_String(3, 4).View()), "1");
  EXPECT_DOUBLE_EQ(BB, 0.05);
  // The monad command keeps the object and its parameters, retitles the
  // window and opens the dialog instead of drawing.
  SetDefaults2(AnandSurface3, Str255("from 3x3 monad"));
  BB = 2.5;
  DoAnandWardMenu2(kCmdAnandWardSetMonad, Str255("Set Monad"));
  EXPECT_EQ(TheSurface, AnandSurface3);
  EXPECT_EQ(BB, 2.5);
  EXPECT_EQ(anand::Nondegen_Size, 3);
  EXPECT_EQ(WindowTitle(), "Set Monad");
}

}  // namespace
