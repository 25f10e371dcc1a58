// The look-at-origin buttons on fields a fixture lays out as the dialog's
// opener does, under the virtual X server. (The Ward soliton dialog's buttons
// are tested through its opener in WardSolitonDialogTest.cpp.)
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogs/DialogPattern.h"
#include "dialogs/SmallDialogControls.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/InputWindows.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Windows.h"
#include "waves/WardSoliton.h"

namespace {

// A failed ASSERT_NE returns from this helper only, so the test that called it carries on. Pumping
// the events before returning lets whatever the click set going finish before the caller looks at
// the globals.
void Click(xControlDecoration* control) {
  ASSERT_NE(control, nullptr);
  gtk_button_clicked(GTK_BUTTON(control->fcdControlRef));
  gui::PumpEvents();
}

class SmallDialogControls : public MenuChoiceTest {
 protected:
  // A test that stops half way can leave the dialog open, so it is cancelled here, before the base
  // class tears down. Nothing is touched when the test was skipped.
  void TearDown() override {
    if (!IsSkipped()) {
      if (TheViewpointCancelButton != nullptr) Click(TheViewpointCancelButton);
      WantsAxesOnly = false;
    }
    MenuChoiceTest::TearDown();
  }
  static void LayViewpoint(const char* const texts[6]) {
    OpenNumberInputDialog("Look at Origin From...");
    // The order pairs each field with its text: entries 0 to 2 are the view point and 3 to 5 the
    // up direction. With k = 4, for example, YYDir is placed at x = 20 + 100 * 1 = 120 in the
    // second row, at y = 80.
    myRealInput** fields[6] = {&XView, &YView, &ZView, &XYDir, &YYDir, &ZYDir};
    for (int k = 0; k < 6; ++k) {
      *fields[k] = new myRealInput();
      (*fields[k])->SetStrings(Str255(), Str255());
      (*fields[k])->DoSetup(XNumberInputDialogWindow, static_cast<std::int16_t>(20 + 100 * (k % 3)),
                            static_cast<std::int16_t>(k < 3 ? 40 : 80), 10, 10, 0.0);
      OSErr err = 0;
      (*fields[k])->SetContents(MakeStr255(texts[k], err));
    }
    TheViewpointOKButton = new ViewpointOKButton();
    TheViewpointOKButton->Initialize(20, 140, 80, 20);
    TheViewpointCancelButton = new ViewpointCancelButton();
    TheViewpointCancelButton->Initialize(120, 140, 80, 20);
    TheViewpointCreateButton = new ViewpointCreateButton();
    TheViewpointCreateButton->Initialize(220, 140, 80, 20);
    gui::PumpEvents();
  }
  static bool ViewpointDialogIsClosed() {
    return XView == nullptr && ZYDir == nullptr && TheViewpointOKButton == nullptr &&
           TheViewpointCancelButton == nullptr && TheViewpointCreateButton == nullptr;
  }
  // The corner pixel is taken as the background, so this works only while nothing is drawn in that
  // corner.
  static long Ink(const gui::Snapshot& pane) {
    return pane.CountDifferent(CornerColour(pane), {0, 0, pane.Width(), pane.Height()});
  }
};

TEST_F(SmallDialogControls, ViewpointOKStoresBothRowsAndCancelNothing) {
  ViewPoint = {1, 2, 3};
  ImagePlaneYDirection = {0, 0, 1};
  const char* const cancelled[6] = {"9", "9", "9", "1", "0", "0"};
  LayViewpoint(cancelled);
  Click(TheViewpointCancelButton);
  EXPECT_TRUE(ViewpointDialogIsClosed());
  // The typed 9s differ from the stored 1, 2, 3, so a Cancel that stored anything would show here.
  EXPECT_EQ(ViewPoint, (vector{1, 2, 3}));

  const char* const good[6] = {"4", "-5", "6", "0", "1", "0"};
  LayViewpoint(good);
  Click(TheViewpointOKButton);
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(ViewpointDialogIsClosed());
  EXPECT_EQ(ViewPoint, (vector{4, -5, 6}));
  // The camera recomputed: the up direction typed, made square to the line of sight.
  const vector& up = ImagePlaneYDirection;
  // The typed up direction (0, 1, 0) has dot product -5 with the view point (4, -5, 6), so it
  // cannot be kept as typed. Removing the part along the line of sight leaves (0, 1, 0) + 5/77 *
  // (4, -5, 6), whose Y is about 0.68, or 0.82 at unit length; both pass the bound of 0.5.
  EXPECT_NEAR(up.X * 4 - up.Y * 5 + up.Z * 6, 0.0, 1e-9);
  EXPECT_GT(up.Y, 0.5);
}

TEST_F(SmallDialogControls, ABadFieldKeepsTheDialogAndStoresNoRow) {
  // A bad view point field, or a bad up field after a good view point: the
  // camera stays as it was.
  struct Case {
    const char* texts[6];
  };
  // The first case fails inside the view point row. The second has a good view point and an empty
  // fifth field, which shows that the first row is not stored before the second has been read.
  const Case cases[] = {{{"4", "x", "6", "0", "1", "0"}}, {{"4", "5", "6", "0", "", "0"}}};
  for (const Case& c : cases) {
    ViewPoint = {1, 2, 3};
    ImagePlaneYDirection = {0, 0, 1};
    LayViewpoint(c.texts);
    Click(TheViewpointOKButton);
    // One message for each refused OK. The list is emptied afterwards so that the next case counts
    // from zero.
    EXPECT_EQ(Messages().size(), 1u);
    Messages().clear();
    EXPECT_NE(XView, nullptr);
    EXPECT_EQ(ViewPoint, (vector{1, 2, 3})) << c.texts[1] << c.texts[4];
    EXPECT_EQ(ImagePlaneYDirection, (vector{0, 0, 1}));
    // The refused dialog is still open and has to go before the next pass, since LayViewpoint
    // overwrites the global field and button pointers without looking at them.
    Click(TheViewpointCancelButton);
  }
}

TEST_F(SmallDialogControls, ViewpointCreateRedrawsTheObject) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  // The label is read from the menu item itself, so the test does not depend on its wording.
  Choose(1501, gtk_menu_item_get_label(GTK_MENU_ITEM(gui::MenuItemWidget(1501))));
  const char* const view[6] = {"10", "-10", "5", "0", "0", "1"};
  LayViewpoint(view);
  Click(TheViewpointCreateButton);
  EXPECT_TRUE(ViewpointDialogIsClosed());
  // Create has to close the dialog and also draw: more than 1000 pixels must differ from the
  // corner colour.
  EXPECT_GT(Ink(BufferPane()), 1000);
}

}  // namespace
