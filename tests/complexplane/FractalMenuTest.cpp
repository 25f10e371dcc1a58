// The Koch family end to end, as a new user meets it: Category > Fractals &
// Chaos, then an item of the menu, chosen through the program's real GTK+
// menu items under the virtual X server, with a Delete press queued so that
// the drawing's pauses end at once. The window is named after the item, the
// pane is black away from the curve and coloured along it, the same choice
// gives the same pixels, and an expose brings them back.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "complexplane/FractalCurves.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/FractalsCategoryFixture.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

class FractalMenu : public FractalsCategoryTest {
 protected:
  void TearDown() override {
    TheBackground = WhiteBackground;
    FractalsCategoryTest::TearDown();
  }

  static long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
    long n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  }

  static bool InkNear(const gui::Snapshot& s, int h, int v, int r) {
    for (int y = v - r; y <= v + r; ++y)
      for (int x = h - r; x <= h + r; ++x)
        if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && s.At(x, y) != gui::kBlack) return true;
    return false;
  }

  // What a person checks of a Koch-family picture: the window's name, ink
  // along every sampled point of the final curve, several colours, and
  // black everywhere outside the square of half side `extent` units about
  // the pixel origin; the update buffer holds the same picture.
  void ExpectCurvePicture(const char* title, FractalCurvePtr curve, double extent) {
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), title);
    ASSERT_NE(curve, nullptr);
    const gui::Snapshot s = Pane();
    int sampled = 0, inked = 0;
    for (std::int32_t i = 1; i <= TResolution; i += std::max(1, TResolution / 200)) {
      const complex z = (*curve)[i];
      ++sampled;
      inked += InkNear(s, OX + MyRound(Graphic_Scale * z.Re), OY - MyRound(Graphic_Scale * z.Im), 1);
    }
    EXPECT_GT(sampled, 20);
    EXPECT_EQ(inked, sampled) << title << ": curve points without ink";
    const int half = static_cast<int>(std::ceil(extent * Graphic_Scale)) + 2;
    const gui::PixelBox square{OX - half, OY - half, OX + half + 1, OY + half + 1};
    const gui::PixelBox ink = s.BoundsOfDifferent(gui::kBlack);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.Left, square.Left) << title;
    EXPECT_GE(ink.Top, square.Top) << title;
    EXPECT_LE(ink.Right, square.Right) << title;
    EXPECT_LE(ink.Bottom, square.Bottom) << title;
    EXPECT_GT(ink.Width(), Graphic_Scale) << title << ": the curve spans the square";
    EXPECT_GE(s.DistinctColours(ink), 10) << title << ": drawn in rainbow colours";
    const gui::Snapshot saved = gui::Grab(gui::UpdateBufferDrawable(), 0, 0, ScreenWidth, ScreenHeight);
    EXPECT_EQ(Differing(s, saved), 0) << title << ": the update buffer holds the picture";
  }
};

TEST_F(FractalMenu, KochSnowflakeIsDrawnOnBlackAndComesBackTheSameAndAfterAnExpose) {
  ChooseWithDelete(kCmdFractalsKochSnowflake, "Koch Snowflake");
  EXPECT_EQ(TheFractal, kCmdFractalsKochSnowflake);
  EXPECT_EQ(TResolution, 3073) << "five refinements of the triangle";
  EXPECT_EQ(Graphic_Scale, MyRound(3.25 * (ScreenWidth + 10 + ScreenHeight) / 10));
  EXPECT_EQ(OX, MyRound(ScreenWidth * 0.5));
  // The snowflake reaches 1/sqrt(3) from its centre.
  ExpectCurvePicture("Koch Snowflake", Snowflake, 0.578);
  const gui::Snapshot first = Pane();
  // Far from the curve: black.
  EXPECT_EQ(first.At(5, ScreenHeight - 5), gui::kBlack);
  EXPECT_EQ(first.At(OX, OY), gui::kBlack) << "the inside of the snowflake";

  ChooseWithDelete(kCmdFractalsKochSnowflake, "Koch Snowflake");
  EXPECT_EQ(Differing(first, Pane()), 0) << "the same choice, the same picture";

  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, OX - 150, XGraphicsWindow->poGOffsY + OY - 150, 300,
                       300);
  EXPECT_EQ(Differing(first, Pane()), 0) << "an expose restores the picture";
}

TEST_F(FractalMenu, HilbertSquareFillCurveAndSierpinskiCurveDrawTheSameWay) {
  ChooseWithDelete(kCmdFractalsHilbertSquareFillCurve, "Hilbert SquareFillCurve");
  EXPECT_EQ(TheFractal, kCmdFractalsHilbertSquareFillCurve);
  EXPECT_EQ(TResolution, 16386) << "six generations of 6 -> 18 -> 66 ...";
  ExpectCurvePicture("Hilbert SquareFillCurve", SquareFill, 1.0);
  const gui::Snapshot square = Pane();
  ChooseWithDelete(kCmdFractalsHilbertSquareFillCurve, "Hilbert SquareFillCurve");
  EXPECT_EQ(Differing(square, Pane()), 0);

  ChooseWithDelete(kCmdFractalsSierpinskiCurve, "Sierpinski Curve");
  EXPECT_EQ(TheFractal, kCmdFractalsSierpinskiCurve);
  EXPECT_EQ(TResolution, 2188) << "six generations";
  // The generator's triangle has side 2 and lies 0.25 below the origin.
  ExpectCurvePicture("Sierpinski Curve", SierpinskiCurve, 1.17);
  const gui::Snapshot sierpinski = Pane();
  gui::CoverAndUncover(XGraphicsWindow->fxWindowRef->window, OX - 150, XGraphicsWindow->poGOffsY + OY - 150, 300,
                       300);
  EXPECT_EQ(Differing(sierpinski, Pane()), 0);
}

}  // namespace
