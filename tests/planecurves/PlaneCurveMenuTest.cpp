// The typical request end to end: Category > Plane Curves, then "Ellipse",
// chosen through the program's real GTK+ menu items; the window title names
// the curve and the window shows the ellipse where its defaults put it, with
// its foci.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "shell/MenuLayer.h"
#include "support/GuiFixture.h"
#include "toolbox/MenuBar.h"
#include "toolbox/Windows.h"

namespace {

std::vector<std::string>& Messages() {
  static std::vector<std::string> m;
  return m;
}

GtkWidget* ItemWidget(int32_t cmdID) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  if (!MBMenuBarLookUpCmdID(gMenuBar, cmdID, menu, item) || item == nullptr) return nullptr;
  return item->miItemRef;
}

std::string Label(GtkWidget* item) {
  const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
  return label != nullptr ? label : "";
}

class PlaneCurveMenu : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    Messages().clear();
    SetTellUserSink([](const Str255& m) { Messages().emplace_back(m.View()); });
  }
  void TearDown() override { SetTellUserSink(nullptr); }

  static void Choose(int32_t cmdID, const std::string& label) {
    GtkWidget* item = ItemWidget(cmdID);
    ASSERT_NE(item, nullptr) << cmdID;
    ASSERT_EQ(Label(item), label);
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    gui::PumpEvents();
  }
};

bool InkNear(const gui::Snapshot& s, int h, int v, int r, gui::Colour colour) {
  for (int y = v - r; y <= v + r; ++y)
    for (int x = h - r; x <= h + r; ++x)
      if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) == colour) return true;
  return false;
}

TEST_F(PlaneCurveMenu, ChoosingEllipseDrawsItWithItsFociAndNamesTheWindow) {
  Choose(kCmdCategoryPlaneCurves, "Plane Curves");
  EXPECT_EQ(TheCategory, PlaneCurveCategory);
  Choose(2502, "Ellipse");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(ThePlaneCurve, 2502);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Ellipse");

  // The graphics pane: half axes AA = 3 and BB = 2 at 40 pixels per unit about (OX, OY).
  const gui::Snapshot s =
      gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
  const gui::Colour background = s.At(ScreenWidth - 3, ScreenHeight - 3);
  const gui::Colour ink = (background == gui::kWhite) ? gui::kBlack : gui::kWhite;
  const int r = 1 + DotSize;
  for (double t : {0.4, 1.0, 1.9, 2.7, 3.5, 4.3, 5.0, 5.8}) {
    const int h = OX + MyRound(120 * std::cos(t)), v = OY - MyRound(80 * std::sin(t));
    EXPECT_TRUE(InkNear(s, h, v, r, ink)) << "curve at t = " << t;
  }
  // Outside the ellipse and off the axes and the circle about the focus: background.
  EXPECT_EQ(s.At(OX + 150, OY - 100), background);
  EXPECT_EQ(s.At(OX + 60, OY - 45), background);
  // The foci (+-sqrt(5), 0) as red crosses.
  const int c = MyRound(40 * std::sqrt(5.0));
  EXPECT_EQ(s.At(OX + c, OY), 0xFF0000u);
  EXPECT_EQ(s.At(OX - c, OY), 0xFF0000u);
  EXPECT_TRUE(InkNear(s, OX + c, OY - 4, 1, 0xFF0000));
  EXPECT_TRUE(InkNear(s, OX - c, OY + 4, 1, 0xFF0000));
  EXPECT_FALSE(InkNear(s, OX, OY - 3, 2, 0xFF0000));
}

}  // namespace
