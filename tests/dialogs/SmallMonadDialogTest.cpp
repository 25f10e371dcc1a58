// The small monad dialog opened by command 1305 (which has no menu item)
// under the virtual X server: its fields by the monad size, the taller
// formula window while it shows, OK storing entry by entry and recomputing
// the derived data only when every field compiled, and Cancel.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogs/SmallMonadDialog.h"
#include "formula/ExpBindings.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Windows.h"
#include "waves/AnandMonads.h"
#include "waves/WaveMenus.h"

namespace {

// Replaces the whole contents of the field; the length -1 tells GTK that the text ends at its null
// character.
void Type(xStringInput* field, const char* text) {
  ASSERT_NE(field, nullptr);
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field->fsiTextEditRef)), text, -1);
  gui::PumpEvents();
}
void Click(xControlDecoration* control) {
  ASSERT_NE(control, nullptr);
  gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
  gui::PumpEvents();
}
// Walks the window's linked list of decorations, so controls left behind by an earlier opening
// would be counted too.
int ControlCount(xWindow* w) {
  int n = 0;
  for (xWindowDecoration* d = w->fxDecorations; d != nullptr; d = d->fdNextDecoration) ++n;
  return n;
}
// Counts the non-null entries of a grid whose indices start at 1. Callers pass the full
// dimensions, not the current monad size, so that fields outside the current size are noticed.
template <class G>
int Alive(const G& grid, int rows, int columns) {
  int n = 0;
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) n += grid(i, j) != nullptr;
  return n;
}
int WindowHeight() {
  int w = 0, h = 0;
  gtk_window_get_size(GTK_WINDOW(XExpressionWindow->fxWindowRef), &w, &h);
  return h;
}
// Closed means that both buttons, the label and every field pointer of the four grids are null.
// The counts cannot be negative, so their sum is 0 only if each of them is.
bool IsClosed() {
  return TheSetSmallMonadOKButton == nullptr && TheSetSmallMonadCancelButton == nullptr && DescribeAlpha1 == nullptr &&
         Alive(Alpha1_Str, 4, 4) + Alive(Gam_Str, 4, 4) + Alive(A_Str, 3, 4) + Alive(B_Str, 4, 3) == 0;
}

class SmallMonadDialog : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    // Saved after the base set-up and put back in TearDown, because Open overwrites this global.
    savedN_ = anand::Nondegen_Size;
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // The dialog is cancelled while the size is still the one it was opened with; the saved size
      // goes back afterwards.
      if (TheSetSmallMonadCancelButton != nullptr) Click(TheSetSmallMonadCancelButton);
      anand::Nondegen_Size = savedN_;
    }
    MenuChoiceTest::TearDown();
  }
  // The size is set before the command runs because the opener lays out its fields from it. The
  // command function is called directly, as there is no menu item to choose.
  static void Open(int n) {
    anand::Nondegen_Size = static_cast<std::int16_t>(n);
    DoAnandWardMenu2(kCmdAnandWardSetMonad, "Set Monad");
    gui::PumpEvents();
    ASSERT_NE(TheSetSmallMonadOKButton, nullptr);
  }
  std::int16_t savedN_ = 2;
};

TEST_F(SmallMonadDialog, FieldsFollowTheMonadSizeAndTheWindowGrowsWhileItShows) {
  // Measured before the first opening, as the height that each Cancel has to bring back.
  const int ordinary = WindowHeight();
  // For size n the counts are n * n for alpha1 and gamma and 3 * n for a and b. One more in n adds
  // a row to alpha1 and one to gamma, 2 * 28 = 56 pixels, so b starts at 254, 310 and 366 for n =
  // 2, 3 and 4. Size 3 runs after size 4, so fields left over from the larger dialog would spoil
  // its counts.
  struct Case {
    int n, alpha1, gamma, a, b, bTop;
  };
  // Each matrix starts 16 pixels below the last row of the one before.
  for (const Case& c : {Case{2, 4, 4, 6, 6, 254}, Case{4, 16, 16, 12, 12, 366}, Case{3, 9, 9, 9, 9, 310}}) {
    SCOPED_TRACE(c.n);
    // Cleared first, so that a null value after Open shows that the opener left it alone.
    ExpressionTE = nullptr;
    Open(c.n);
    EXPECT_EQ(Alive(Alpha1_Str, 4, 4), c.alpha1);
    EXPECT_EQ(Alive(Gam_Str, 4, 4), c.gamma);
    EXPECT_EQ(Alive(A_Str, 3, 4), c.a);
    EXPECT_EQ(Alive(B_Str, 4, 3), c.b);
    EXPECT_EQ(ExpressionTE, nullptr);  // the opener does not choose a field
    // 60 pixels taller, or as tall as the fifteen rows of the 4 x 4 dialog need.
    if (c.n < 4) {
      EXPECT_EQ(WindowHeight(), ordinary + 60);
    } else {
      EXPECT_GT(WindowHeight(), ordinary + 60);
      // Row 4 of b exists only at size 4, and it is the lowest row; the window must reach at least
      // 8 pixels below it.
      EXPECT_GE(WindowHeight(), B_Str(4, 1)->fdDrawRect.Bottom + 8);
    }
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)),
                 "Set small monad data (alpha1 gamma a and b)...");
    // alpha1's boxes start at x = 111, 212, ...; rows 28 apart, one box
    // (25) and 3 pixels.
    EXPECT_EQ(Alpha1_Str(1, 1)->fdLeft, 111);
    EXPECT_EQ(Alpha1_Str(1, 2)->fdLeft, 212);
    EXPECT_EQ(Alpha1_Str(2, 1)->PreDisplay->fdTop - Alpha1_Str(1, 1)->PreDisplay->fdTop, 28);
    EXPECT_EQ(B_Str(1, 3)->PreDisplay->fdTop, c.bTop);
    Click(TheSetSmallMonadCancelButton);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(WindowHeight(), ordinary);
    EXPECT_FALSE(gtk_widget_get_visible(XExpressionWindow->fxWindowRef));
  }
}

TEST_F(SmallMonadDialog, AFailedOKStoresTheEntriesBeforeTheBadFieldAndKeepsTheDerivedData) {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      // All the strings are set to zero before Open, so the dialog opens over known contents. The
      // bounds follow the shapes of the grids: a has three rows and b three columns.
      Alpha1_String(i, j) = Gam_String(i, j) = "0";
      if (i <= 3) A_String(i, j) = "0";
      if (j <= 3) B_String(i, j) = "0";
    }
  Open(2);
  // Gives the derived data a known starting point: with gamma 0.25, alpha2 is 1 + 2 * 0.25 = 1.5,
  // which differs from the 2 expected after the corrected OK.
  anand::Gam(1, 1) = complex(0.25, 0.0);
  anand::SetupAnand();
  const complex derived = anand::Alpha2(1, 1);
  const Str255 alpha12 = Alpha1_String(1, 2);
  const complex alpha12Value = anand::Alpha1(1, 2);
  Type(Alpha1_Str(1, 1), "2+i");
  Type(Gam_Str(1, 1), "1+");
  // OK takes alpha1 and gamma of one index pair before it moves to the next pair. The bad gamma(1,
  // 1) therefore comes after alpha1(1, 1) and before alpha1(1, 2), and this 7 must not be stored
  // yet.
  Type(Alpha1_Str(1, 2), "7");
  TheSetSmallMonadOKButton->HandleClick();
  gui::PumpEvents();
  ASSERT_EQ(Messages().size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this checks the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(Messages().front().rfind("Error trying to read expression: ", 0), 0u) << Messages().front();
  Messages().clear();
  EXPECT_EQ(Alpha1_String(1, 1).View(), "2+i");
  EXPECT_EQ(anand::Alpha1(1, 1), complex(2.0, 1.0));
  // The bad field's text is stored although it does not compile; its value keeps the earlier 0.25.
  EXPECT_EQ(Gam_String(1, 1).View(), "1+");
  EXPECT_EQ(anand::Gam(1, 1), complex(0.25, 0.0));
  EXPECT_EQ(Alpha1_String(1, 2), alpha12);
  EXPECT_EQ(anand::Alpha1(1, 2), alpha12Value);
  EXPECT_EQ(anand::Alpha2(1, 1), derived);
  EXPECT_NE(TheSetSmallMonadOKButton, nullptr);  // still open

  // Corrected: everything stored, the derived data recomputed, closed.
  Type(Gam_Str(1, 1), "1/2");
  // Cleared so that the check below shows the successful OK setting it.
  AnObjectExists = false;
  Click(TheSetSmallMonadOKButton);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(IsClosed());
  EXPECT_EQ(ExpressionTE, nullptr);
  EXPECT_TRUE(AnObjectExists);
  // The 7 still typed in its field is stored now, since the failed OK left the dialog and its
  // texts in place.
  EXPECT_EQ(anand::Alpha1(1, 2), complex(7.0, 0.0));
  EXPECT_EQ(anand::Gam(1, 1), complex(0.5, 0.0));
  EXPECT_EQ(anand::Alpha2(1, 1), complex(2.0, 0.0));  // 1 + 2 gamma
}

TEST_F(SmallMonadDialog, ThreeOpeningsLeaveOneSetOfControls) {
  Open(3);
  const int controls = ControlCount(XExpressionWindow);
  for (int k = 0; k < 3; ++k) {
    // Opened again without a Cancel in between. An equal count shows that the earlier set of
    // controls was removed from the window and not just replaced in the globals.
    Open(3);
    EXPECT_EQ(ControlCount(XExpressionWindow), controls);
  }
  Click(TheSetSmallMonadCancelButton);
  EXPECT_TRUE(IsClosed());
}

}  // namespace
