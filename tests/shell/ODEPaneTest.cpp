// The ODE pane of the running program's graphics window: labels and axes at
// their places and nowhere else, the anaglyph labels, an absent pane, and the
// time-value pen anchored at the pane's origin.
#include <gtk/gtk.h>


#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Camera.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "PictureKeeper.h"
#include "support/GuiFixture.h"

namespace {

// The menu bar lies over the top rows of the window's drawable.
constexpr int kBelowMenuBar = 32;
constexpr gui::Colour kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

class ODEPaneTest : public PictureKeepingTest {
 protected:
  void SetUp() override {
    PictureKeepingTest::SetUp();
    if (IsSkipped()) return;
    savedCategory_ = TheCategory;
    savedProjections_ = WantsOrbitProjections;
    savedBackground_ = TheBackground;
    TheBackground = 0;
  }
  void TearDown() override {
    WantsAnaglyphStereo = false;
    TheCategory = savedCategory_;
    WantsOrbitProjections = savedProjections_;
    TheBackground = savedBackground_;
    Layout();
  }
  // Lays the panes out for the current category and erases the window white.
  static void Layout() {
    SetupGraphicsWindowRectangles();
    SetupGraphicWindowFields();
    XGraphicsWindow->XSetForeColor(MyBlack);
    XGraphicsWindow->XSetBackColor(MyWhite);
    XGraphicsWindow->XEraseRect(UpdateRect);
    gui::PumpEvents();
  }
  static bool BoxHas(const gui::Snapshot& s, int left, int top, int right, int bottom, gui::Colour c) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (s.At(x, y) == c) return true;
    return false;
  }
  std::int16_t savedCategory_ = 0, savedBackground_ = 0;
  bool savedProjections_ = false;
};

TEST_F(ODEPaneTest, AxesAndLabelsOfATwoDimensionalEquation) {
  TheCategory = 51;
  WantsOrbitProjections = true;
  Layout();
  ASSERT_GT(ODEPaneHeight, 60);
  const int v = XGraphicsWindow->itsODEPaneOrigin.V;
  const int h = XGraphicsWindow->itsODEPaneOrigin.H;
  const int half = MyRound(ODEPaneHeight * 0.5);
  EXPECT_EQ(h, 60);
  EXPECT_EQ(v, ODEPane.Top + ODEPaneHeight / 2);
  XGraphicsWindow->DrawODEPaneAxes();
  gui::PumpEvents();
  const gui::Snapshot s = gui::Grab(gui::GraphicsWindowDrawable());

  // Horizontal axis from 30 pixels left of the origin to 5 pixels before the right edge.
  EXPECT_EQ(s.At(h - 30, v), gui::kBlack);
  EXPECT_EQ(s.At(h + 100, v), gui::kBlack);
  EXPECT_EQ(s.At(ScreenWidth - 6, v), gui::kBlack);
  EXPECT_EQ(s.At(h - 31, v), gui::kWhite);
  EXPECT_EQ(s.At(ScreenWidth - 4, v), gui::kWhite);
  // Vertical axis from 10 pixels inside the top half to 5 inside the bottom.
  EXPECT_EQ(s.At(h, v - half + 10), gui::kBlack);
  EXPECT_EQ(s.At(h, v + half - 6), gui::kBlack);
  EXPECT_EQ(s.At(h, v - half + 9), gui::kWhite);
  EXPECT_EQ(s.At(h, v + half - 4), gui::kWhite);
  // "x" in red above the axis, "y" in green below it, at h = 15.
  EXPECT_TRUE(BoxHas(s, 14, v - 34, 30, v - 18, kRed));
  EXPECT_TRUE(BoxHas(s, 14, v + 6, 30, v + 24, kGreen));
  EXPECT_FALSE(BoxHas(s, 0, kBelowMenuBar, ScreenWidth, ODEPane.Top, gui::kBlack)) << "nothing above the pane";
  EXPECT_EQ(CurrentDisplayedFrame, -2);

  // The picture is saved in the update buffer.
  const gui::Snapshot u = gui::Grab(gui::UpdateBufferDrawable());
  EXPECT_EQ(u.At(h + 100, v), gui::kBlack);
  EXPECT_EQ(u.At(h, v - half + 10), gui::kBlack);

  // The window's clip is back: the graphics pane can be drawn in again.
  XGraphicsWindow->XPaintRect(Rect{40, 40, 50, 50});
  gui::PumpEvents();
  EXPECT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), 45, 45), gui::kBlack);
}

TEST_F(ODEPaneTest, OneDimensionalAndThreeDimensionalLabels) {
  struct Case {
    std::int16_t category;
    int dy[3];
    gui::Colour colour[3];
    int count;
  } cases[] = {
      {50, {-20, 20, 0}, {kRed, kGreen, 0}, 2},
      {38, {-30, 0, 30}, {kRed, kGreen, kBlue}, 3},
  };
  for (const Case& c : cases) {
    TheCategory = c.category;
    WantsOrbitProjections = true;
    Layout();
    XGraphicsWindow->DrawODEPaneAxes();
    gui::PumpEvents();
    const gui::Snapshot s = gui::Grab(gui::GraphicsWindowDrawable());
    const int v = XGraphicsWindow->itsODEPaneOrigin.V;
    for (int i = 0; i < c.count; ++i)
      EXPECT_TRUE(BoxHas(s, 14, v + c.dy[i] - 14, 30, v + c.dy[i] + 4, c.colour[i])) << c.category << " " << i;
  }
}

TEST_F(ODEPaneTest, InAnaglyphStereoOnlyTwoColouredLabelsAndNoAxes) {
  TheCategory = 38;
  WantsOrbitProjections = true;
  Layout();
  WantsAnaglyphStereo = true;
  XGraphicsWindow->DrawODEPaneAxes();
  gui::PumpEvents();
  const gui::Snapshot s = gui::Grab(gui::GraphicsWindowDrawable());
  const int v = XGraphicsWindow->itsODEPaneOrigin.V;
  EXPECT_EQ(s.At(160, v), gui::kWhite) << "no horizontal axis";
  EXPECT_EQ(s.At(60, v + 20), gui::kWhite) << "no vertical axis";
  EXPECT_TRUE(BoxHas(s, 5, v - 40, 30, v + 30, 0x009F00)) << "dark green labels";
  EXPECT_FALSE(BoxHas(s, 0, ODEPane.Top, ScreenWidth, ODEPane.Bottom, kRed)) << "not the plain red label";
  EXPECT_FALSE(BoxHas(s, 0, ODEPane.Top, ScreenWidth, ODEPane.Bottom, kBlue)) << "not the plain blue label";
  EXPECT_GT(s.CountDifferent(gui::kWhite, {0, ODEPane.Top, 40, ODEPane.Bottom}), 0);
}

TEST_F(ODEPaneTest, WithoutAPaneNothingBecomesVisible) {
  TheCategory = 51;
  WantsOrbitProjections = false;
  Layout();
  ASSERT_EQ(ODEPaneHeight, 0);
  XGraphicsWindow->DrawODEPaneAxes();
  gui::PumpEvents();
  const gui::Snapshot s = gui::Grab(gui::GraphicsWindowDrawable());
  EXPECT_EQ(s.CountDifferent(gui::kWhite, {0, kBelowMenuBar, ScreenWidth, ScreenHeight}), 0);
}

TEST_F(ODEPaneTest, ThePenStartsAtTheOriginWhateverTheView) {
  TheCategory = 51;
  WantsOrbitProjections = false;
  Layout();
  WantsOrbitProjections = true;
  Layout();
  ASSERT_EQ(VScale, 0.25) << "a pane shown afresh takes a quarter";
  const Point origin = XGraphicsWindow->itsODEPaneOrigin;
  struct View {
    std::int16_t ox, oy;
    std::int32_t scale;
  } views[] = {{100, 200, 50}, {static_cast<std::int16_t>(ScreenWidth / 2), 10, 157}, {-40, 900, 3}};
  const std::int16_t savedOX = OX, savedOY = OY;
  const std::int32_t savedScale = Graphic_Scale;
  const std::int32_t savedDotSize = DotSize;
  DotSize = 1;
  XGPort = XGraphicsWindow;
  for (const View& w : views) {
    OX = w.ox;
    OY = w.oy;
    Graphic_Scale = w.scale;
    XGraphicsWindow->ODEPaneMoveToXY(0, 0);
    Point pen;
    XGraphicsWindow->XGetPenPoint(pen);
    EXPECT_EQ(pen.H, origin.H) << w.scale;
    EXPECT_EQ(pen.V, origin.V) << w.scale;
    // Time 2 and value 4: 2 units right, 4 x 0.25 units up.
    XGraphicsWindow->ODEPaneLineToXY(2, 4);
    XGraphicsWindow->XGetPenPoint(pen);
    EXPECT_EQ(pen.H, origin.H + 2 * w.scale) << w.scale;
    EXPECT_EQ(pen.V, origin.V - w.scale) << w.scale;
  }
  OX = savedOX;
  OY = savedOY;
  Graphic_Scale = savedScale;
  DotSize = savedDotSize;
}

}  // namespace
