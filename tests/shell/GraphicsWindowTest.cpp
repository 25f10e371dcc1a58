// Pane layout of the graphics window: graphics pane at the top, the optional
// ODE pane below it, the toolbar strip at the bottom.
#include <gtest/gtest.h>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "shell/GraphicsWindow.h"

namespace {

void ExpectRect(const Rect& r, int top, int left, int bottom, int right, const char* what) {
  EXPECT_EQ(r.Top, top) << what;
  EXPECT_EQ(r.Left, left) << what;
  EXPECT_EQ(r.Bottom, bottom) << what;
  EXPECT_EQ(r.Right, right) << what;
}

class PaneLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    savedCategory_ = TheCategory;
    ScreenWidth = 960;
    ScreenHeight = 600;
    CurrentScaleFactor = 1.0;
    GraphicsScreen = Rect{};
    ODEPane = Rect{};
  }
  void TearDown() override {
    TheCategory = savedCategory_;
    WantsOrbitProjections = false;
  }
  std::int16_t savedCategory_ = 0;
};

TEST_F(PaneLayout, WithoutODEPaneTheGraphicsPaneFillsTheHeight) {
  TheCategory = 2403;  // Surfaces
  WantsOrbitProjections = true;  // no effect: this category has no orbits
  SetupGraphicsWindowRectangles();
  EXPECT_EQ(VScale, 0.0);
  EXPECT_EQ(HScale, 1.0);
  EXPECT_EQ(ODEPaneHeight, 0);
  ExpectRect(GraphicsScreen, 0, 0, 600, 960, "graphics pane");
  ExpectRect(ODEPane, 600, 0, 600, 960, "empty ODE pane at the bottom edge");
  ExpectRect(GraphicsPanePlusODEPane, 0, 0, 600, 960, "graphics plus ODE");
  ExpectRect(WholeWindowPane, 0, 0, 620, 960, "whole window");
  ExpectRect(ToolbarPane, 600, 0, 620, 950, "toolbar, 10 pixels left for the grip");
  // The nominal scale (960 + 10 + 600) div 10 and the origin at the centre.
  EXPECT_EQ(Graphic_Scale, 157);
  EXPECT_DOUBLE_EQ(MinStep, 1.0 / 157);
  EXPECT_EQ(OX, 480);
  EXPECT_EQ(OY, 300);
}

TEST_F(PaneLayout, ODEPaneTakesAQuarterThenKeepsItsShare) {
  TheCategory = 51;  // a two-dimensional ODE
  WantsOrbitProjections = true;
  SetupGraphicsWindowRectangles();
  EXPECT_EQ(VScale, 0.25);
  EXPECT_EQ(ODEPaneHeight, 150);
  ExpectRect(GraphicsScreen, 0, 0, 450, 960, "graphics pane");
  ExpectRect(ODEPane, 450, 0, 600, 960, "ODE pane");
  // A taller window: the ODE pane keeps 150 / 600 of the height.
  ScreenHeight = 800;
  SetupGraphicsWindowRectangles();
  EXPECT_EQ(VScale, 0.25);
  EXPECT_EQ(ODEPaneHeight, 200);
  ExpectRect(ODEPane, 600, 0, 800, 960, "ODE pane after re-layout");
  ExpectRect(ToolbarPane, 800, 0, 820, 950, "toolbar");
}

TEST_F(PaneLayout, PlaneCategoriesPlaceTheOriginByTheirRanges) {
  TheCategory = PlaneCurveCategory;
  Graphic_Scale = 100;
  XMin = -2.0;
  YMax = 1.5;
  SetupGraphicsWindowRectangles();
  EXPECT_EQ(Graphic_Scale, 100) << "the plane categories keep their scale";
  EXPECT_EQ(OX, 200);
  EXPECT_EQ(OY, 150);
}

}  // namespace
