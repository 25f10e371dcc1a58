// Surfaces of revolution, demonstrations, the 3-sphere tori and the user
// surface by arclength, chosen through the real Surfaces menu: painted, the
// same pixels on a second choice; the body of constant width inside its box;
// the user's radius checked with its messages.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

#include "formula/ExpBindings.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/UserSurfaces.h"

namespace {

class DemonstrationSurfaceMenu : public MenuChoiceTest {
 protected:
  static long Ink(const gui::Snapshot& s) {
    return s.CountDifferent(s.At(2, 2), {0, 0, s.Width(), s.Height()});
  }
  // The user's formulas as the user-surface dialog stores them, then its redraw.
  static void DrawArclengthForm(const char* radius, double umin, double umax) {
    std::int16_t position = 0;
    Str255 message;
    CreateRealExpTreeFromString(gExpRealUser1, "1", position, message);
    CreateRealExpTreeFromString(gExpRealUser2, radius, position, message);
    ASSERT_EQ(position, -1);
    CreateRealExpTreeFromString(gExpRealUser3, "u", position, message);
    UMin = umin;
    UMax = umax;
    MySurfaceIsValid = false;
    DrawSelectedObject();
    gui::PumpEvents();
  }
};

struct DrawnCase {
  int id;
  const char* label;
};

class DrawnDemonstration : public DemonstrationSurfaceMenu, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(DrawnDemonstration, IsPaintedTheSameTwice) {
  const DrawnCase& c = GetParam();
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(c.id, c.label);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(MySurfaceIsValid);
  const gui::Snapshot first = PaneBelowMenuStrip();
  const gui::PixelBox box = first.BoundsOfDifferent(first.At(2, 2));
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), first.Width() / 8);
  EXPECT_GT(box.Height(), first.Height() / 8);
  EXPECT_GT(first.DistinctColours(box), 20);
  Choose(c.id, c.label);
  EXPECT_EQ(CountDiffering(first, PaneBelowMenuStrip()), 0);
}

INSTANTIATE_TEST_SUITE_P(DemonstrationSurfaceMenu, DrawnDemonstration,
                         ::testing::Values(DrawnCase{Curvature1SurfOfRev, "K = 1  (Spherical)"},
                                           DrawnCase{Column, "Column"},
                                           DrawnCase{ConstantWidth, "Constant Width Surfaces"},
                                           DrawnCase{Clifford_HopfTorus, "Clifford Torus (Hopf Fibered)"}),
                         [](const ::testing::TestParamInfo<DrawnCase>& info) {
                           return "Surface" + std::to_string(info.param.id);
                         });

// The box's edges are straight lines: the leftmost column of ink is a long
// run, where a body alone touches its support line in a point.
TEST_F(DemonstrationSurfaceMenu, ConstantWidthBodySitsInItsBox) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(ConstantWidth, "Constant Width Surfaces");
  EXPECT_EQ(TheProjection, Orthographic);
  const gui::Snapshot s = PaneBelowMenuStrip();
  const gui::Colour background = s.At(2, 2);
  const gui::PixelBox box = s.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  long run = 0;
  for (int y = box.Top; y < box.Bottom; ++y) run += s.At(box.Left + 1, y) != background;
  EXPECT_GT(run, box.Height() * 8 / 10);
  EXPECT_NEAR(box.Width(), box.Height(), box.Height() / 10);  // a cube seen along a face
}

TEST_F(DemonstrationSurfaceMenu, ArclengthRadiusIsCheckedBeforeItIsDrawn) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(RotationUserSurfaceType2, "User Defined (Rotation,arclength)");
  ASSERT_EQ(TheSurface, UserSurface);
  Messages().clear();
  DrawArclengthForm("u^2", 0.0, 2.0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("resetted umax =", 0), 0u) << Messages()[0];
  EXPECT_NEAR(std::stod(Messages()[0].substr(15)), 0.5, 1e-3);
  EXPECT_NEAR(UMax, 0.5, 1e-3);
  const gui::Snapshot painted = PaneBelowMenuStrip();
  EXPECT_GT(Ink(painted), 2000);

  // Too steep everywhere: the message, and the earlier picture is gone.
  Messages().clear();
  DrawArclengthForm("2*u", 0.0, 1.0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], kNoUsefulProfileMessage);
  EXPECT_DOUBLE_EQ(UMax, 1.0);
  EXPECT_FALSE(MySurfaceIsValid);
  EXPECT_EQ(Ink(PaneBelowMenuStrip()), 0);

  // A good radius afterwards paints again.
  Messages().clear();
  DrawArclengthForm("u^2", 0.0, 2.0);
  EXPECT_EQ(CountDiffering(PaneBelowMenuStrip(), painted), 0);
}

}  // namespace
