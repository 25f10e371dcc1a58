// The user-defined surface forms (an example installed on the first choice,
// the user's own formulas kept on the next) and the triangulated surface
// read from a file, shown as a cloud at once.
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "polyhedra/PointClouds.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "shell/TriangleFiles.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/SurfaceDefaults.h"
#include "surfaces/SurfaceDefaultsFixture.h"
#include "toolbox/Windows.h"

namespace {

class UserSurfaceDefaults : public SurfaceDefaultsFixture<SetParametricSurfaceDefaults> {};

TEST_F(UserSurfaceDefaults, EachFormInstallsItsExample) {
  struct Case {
    int id;
    const char* name;
    const char* x;
    const char* y;
    const char* z;
    double umin, umax, vmin, vmax;
    int ures, vres;
    const char* aa;
    double aa0, aa1;
  };
  const Case cases[] = {
      {1538, "User Defined (Cartesian)...", "u", "v", "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))", -2, 2, -2, 2,
       55, 55, "14.0", 10, 14},
      {1539, "User Defined (Polar)...", "sqrt(cc*cos(v)^2 + cc*sin(v)^2*(aa*cos(u)^2 + bb*sin(u)^2))", "u", "v", 0,
       3.141592, 0.02, 6.27, 73, 73, "1.0", 0.5, 1},
      {1540, "User Defined (Cylindrical)...", "u", "v", "aa*u*sin(3*v)", 0.01, 2, 0, 6.2832, 25, 103, "0.75", 0, 1},
      {1541, "User Defined (Rotation)...", "2*sin(u) * cos(u) /(1 + sin(u)*sin(u))",
       "2 + cos(u) /(1 + sin(u)*sin(u))", "u", 0, 6.2832, 0, 6.2832, 61, 61, "1.0", 0.5, 1.5},
      {1542, "User Defined (Rotation,arclength)", " 1", "aa*cos(u)", "u", -1.5707963267949, 1.5707963267949, 0,
       6.2832, 61, 61, "0.5", 0.5, 1.5},
      {1543, "User Defined (Column)...", "u", "v",
       "(1 + gg * cos(ii * v)) * (aa + bb*abs(u) + cc*sin(u) + dd*cos(u) +ee*sin(2*u) + ff*cos(2*u))",
       -6.2831853071796, 6.2831853071796, 0, 6.2831853071796, 76, 46, "1", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseOrientation = true;
    Choose(c.id, c.name);
    EXPECT_EQ(TheSurface, UserSurface);
    EXPECT_EQ(UserSurfaceType, c.id);
    EXPECT_EQ(UserXString.ToStdString(), c.x);
    EXPECT_EQ(UserYString.ToStdString(), c.y);
    EXPECT_EQ(UserZString.ToStdString(), c.z);
    EXPECT_DOUBLE_EQ(UMin, c.umin);
    EXPECT_DOUBLE_EQ(UMax, c.umax);
    EXPECT_DOUBLE_EQ(VMin, c.vmin);
    EXPECT_DOUBLE_EQ(VMax, c.vmax);
    EXPECT_DOUBLE_EQ(UMin0, UMin);
    EXPECT_DOUBLE_EQ(VMax1, VMax);
    EXPECT_EQ(UResolution, c.ures);
    EXPECT_EQ(VResolution, c.vres);
    EXPECT_EQ(AA_String.ToStdString(), c.aa);
    EXPECT_DOUBLE_EQ(AA0, c.aa0);
    EXPECT_DOUBLE_EQ(AA1, c.aa1);
    EXPECT_EQ(UseOrientation, c.id == 1543);  // the column form keeps the standard orientation
    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), c.name);
  }
}

TEST_F(UserSurfaceDefaults, ArcLengthFormCopiesTheAaTextIntoBb) {
  Choose(1542, "User Defined (Rotation,arclength)");
  EXPECT_EQ(UserXString.ToStdString(), " 1");
  EXPECT_EQ(BB_String.ToStdString(), AA_String.ToStdString());
  EXPECT_DOUBLE_EQ(BB, 0.5);
  EXPECT_DOUBLE_EQ(BB0, 1.5);
  EXPECT_DOUBLE_EQ(BB1, 0.5);
  EXPECT_EQ(MorphingStripLength, 11);
  EXPECT_TRUE(TheCurrentObjectHasAGoodATO);
}

TEST_F(UserSurfaceDefaults, ColumnFormSetsItsSymmetryOrderAndShapeEnds) {
  Choose(1543, "User Defined (Column)...");
  EXPECT_DOUBLE_EQ(II, 6);
  EXPECT_DOUBLE_EQ(II0, 6);
  EXPECT_DOUBLE_EQ(II1, 6);
  EXPECT_DOUBLE_EQ(DD, -0.3);
  EXPECT_DOUBLE_EQ(GG0, 0.5);
  EXPECT_DOUBLE_EQ(GG1, 0.15);
  EXPECT_DOUBLE_EQ(FF1, -0.25);
}

TEST_F(UserSurfaceDefaults, SameFormAgainKeepsTheUsersSurfaceButResetsTheHead) {
  Choose(1538, "User Defined (Cartesian)...");
  // What the user typed and changed in between.
  UserZString.SetBytes("u*v");
  AA_String.SetBytes("3");
  AA = 3;
  UMin = -1;
  ClipBoxXMax = 5;  // a standard default
  DisplayStyle = 2;
  DrawingMicrosecondDelay = 0;
  Choose(1538, "User Defined (Cartesian)...");
  EXPECT_EQ(UserZString.ToStdString(), "u*v");
  EXPECT_EQ(AA_String.ToStdString(), "3");
  EXPECT_DOUBLE_EQ(AA, 3);
  EXPECT_DOUBLE_EQ(UMin, -1);
  EXPECT_DOUBLE_EQ(ClipBoxXMax, 5);  // no reset of the standard defaults
  EXPECT_EQ(DisplayStyle, PatchStyle);
  EXPECT_EQ(DrawingMicrosecondDelay, 40000);
  EXPECT_EQ(TheSurface, UserSurface);

  // Another form in between installs its example; back to the first form
  // installs the first example afresh.
  Choose(1539, "User Defined (Polar)...");
  EXPECT_EQ(UserYString.ToStdString(), "u");
  EXPECT_DOUBLE_EQ(ClipBoxXMax, 1000);
  Choose(1538, "User Defined (Cartesian)...");
  EXPECT_EQ(UserZString.ToStdString(), "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))");
  EXPECT_DOUBLE_EQ(AA, 14);

  // A surface of another kind in between also installs the example again.
  UserZString.SetBytes("u*v");
  Choose(1514, "Torus");
  Choose(1538, "User Defined (Cartesian)...");
  EXPECT_EQ(UserZString.ToStdString(), "cc*sin(aa/sqrt(1+u^2+v^2))*exp(-dd*(u^2+v^2))");
}

class TriangulatedSurface : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(CreateMyVertexArrayAndMyTriangleArray());
  }
  void TearDown() override {
    AnaglyphWasLast = false;
    WantsAnaglyphStereo = false;
    MenuChoiceTest::TearDown();
  }
  static bool Open() {
    std::istringstream in("Triangle Data File\n3\n0 0 0\n1 0 0\n0 1 0\n1\n1 2 3\n");
    return OpenTriangleDataFile(in);
  }
};

TEST_F(TriangulatedSurface, OpenedFileBecomesTheCurrentSurfaceAndIsDrawnInAnaglyph) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  WantsAnaglyphStereo = false;
  SurfaceColorationOption = 0;
  ClearGraphicsScreen();
  ASSERT_TRUE(Open());
  EXPECT_EQ(TheSurface, 850);
  EXPECT_EQ(TheSurfaceKind, TriangleArrayKind);
  EXPECT_EQ(TheSurfaceType, ParametricType);
  EXPECT_TRUE(VisibleAxes);
  EXPECT_EQ(DotsPerUnitArea, 500);
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(SurfaceColorationOption, StereoSurfaceColorationOption);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "Triangulated Surface From File");
  // Drawn inside the defaults: at least the axes are in the pane.
  const gui::Snapshot pane =
      gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + 32, ScreenWidth, ScreenHeight - 32);
  EXPECT_FALSE(pane.BoundsOfDifferent(pane.At(2, 2)).Empty());

  // Anaglyph already on after the standard defaults (it was the last
  // stereo mode): the colouring stays the one the standard defaults set.
  AnaglyphWasLast = true;
  ASSERT_TRUE(Open());
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_NE(SurfaceColorationOption, StereoSurfaceColorationOption);
}

TEST_F(TriangulatedSurface, UserFormFromTheMenuLeavesThePaneAsItWas) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(1514, "Torus");
  const auto grab = [] {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY + 32, ScreenWidth,
                     ScreenHeight - 32);
  };
  const gui::Snapshot before = grab();
  ASSERT_FALSE(before.BoundsOfDifferent(before.At(2, 2)).Empty());
  Choose(1538, "User Defined (Cartesian)...");
  EXPECT_EQ(TheSurface, UserSurface);
  EXPECT_EQ(UserSurfaceType, 1538);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), "User Defined (Cartesian)...");
  // The item opens the formula dialog over the window; with the dialog put
  // away the pane shows what it showed before: nothing was drawn or cleared.
  ASSERT_NE(XExpressionWindow, nullptr);
  XExpressionWindow->Hide();
  for (int i = 0; i < 5; ++i) {
    gui::PumpEvents();
    usleep(20000);
  }
  const gui::Snapshot after = grab();
  ASSERT_EQ(after.Width(), before.Width());
  ASSERT_EQ(after.Height(), before.Height());
  long changed = 0;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x) changed += after.At(x, y) != before.At(x, y) ? 1 : 0;
  EXPECT_EQ(changed, 0);
}

}  // namespace
