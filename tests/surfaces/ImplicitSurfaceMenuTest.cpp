// The implicit surfaces through the program: the defaults of the items, the
// user-defined surface keeping the present state, the imported point cloud's
// block, and the Clebsch cubic chosen from the real Surfaces > Implicit menu
// with its 27 lines shown and hidden in the window.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ObjectDefaults.h"
#include "shell/StandardDefaults.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/ClebschLines.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

Str255 Name(const char* s) {
  Str255 n;
  n.SetBytes(s);
  return n;
}

std::string Title() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }

void DrainQueue() {
  gdk_display_sync(gdk_display_get_default());
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
}

class ImplicitDefaults : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    SetTellUserSink([](const Str255&) {});
    DrainQueue();
    TheCategory = TheOriginalCategory = SurfaceCategory;
    WantsAnaglyphStereo = false;
  }
  void TearDown() override {
    SetTellUserSink(nullptr);
    WantsAnaglyphStereo = false;
  }
};

TEST_F(ImplicitDefaults, RowsSetTheirValuesAndTheTitle) {
  struct Case {
    int id;
    const char* name;
    double orb, aa, raytraceResolution;
    int randomLines;
    std::int16_t type, style;
    bool stereo;
  };
  const Case cases[] = {
      {1102, "Hyperboloid(1-sheet)", 4.5, 0.75, 0.02, 12000, 2, -1, false},
      {1124, "CubeOktaeder", 2, 0.5, 0.01, 16000, 5, 1, false},
      {1108, "Cross Cap", 6, 2.4, 0.02, 12000, 5, 2, true},
      {1113, "Clebsch Cubic", 1.5, 1.0, 0.005, 20000, 5, 2, true},
      {1121, "OrthoCircles", 2.25, 1.0, 0.02, 16000, 5, 2, true},
      {1131, "Scherk 2-periodic Implicit", 4.5, 1.0, 0.02, 20000, 5, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WantsAnaglyphStereo = false;
    ImplicitSurfaceRenderStyle = 3;
    SetImplicitSurfaceDefaults(c.id, Name(c.name));
    EXPECT_EQ(TheSurface, c.id);
    EXPECT_EQ(TheSurfaceKind, ImplicitSurfaceKind);
    EXPECT_EQ(TheSurfaceType, ImplicitType);
    EXPECT_DOUBLE_EQ(ORB, c.orb);
    EXPECT_DOUBLE_EQ(AA, c.aa);
    EXPECT_DOUBLE_EQ(RaytraceResolution, c.raytraceResolution);
    EXPECT_EQ(NumberOfRandomLines, c.randomLines);
    EXPECT_EQ(TheImplicitSurfaceType, c.type);
    EXPECT_EQ(ImplicitSurfaceRenderStyle, c.style < 0 ? 3 : c.style);
    EXPECT_EQ(WantsAnaglyphStereo, c.stereo);
    EXPECT_EQ(DrawingMicrosecondDelay, 800000);
    EXPECT_TRUE(UserImplicitActive);
    EXPECT_EQ(Title(), c.name);
    EXPECT_EQ(HH_String.ToStdString(), c.id == 1121 ? "0.1" : "0.03");
  }
  // The Clebsch block's own shading and eye separation.
  SetImplicitSurfaceDefaults(1113, Name("Clebsch Cubic"));
  EXPECT_EQ(TheSpecularityOption, HighSpecularityOption);
  EXPECT_DOUBLE_EQ(EyeSeparation, 5);
  EXPECT_DOUBLE_EQ(ClipDistance, 3.5);
  // The cone's clip morph and strip length.
  SetImplicitSurfaceDefaults(1105, Name("Cone"));
  EXPECT_DOUBLE_EQ(ClipDistance, 5);
  EXPECT_DOUBLE_EQ(ClipDist0, 15.5);
  EXPECT_DOUBLE_EQ(ClipDist1, 19.25);
  EXPECT_EQ(MorphingStripLength, 13);
  EXPECT_DOUBLE_EQ(II0, -1.0);
  EXPECT_DOUBLE_EQ(II1, 1.0);
}

TEST_F(ImplicitDefaults, EllipsoidKeepsStyleClipAndMonoAndTakesRandomLinesFromGG) {
  ImplicitSurfaceRenderStyle = 3;
  ClipDistance = 7.25;
  SetImplicitSurfaceDefaults(1101, Name("Ellipsoid"));
  EXPECT_EQ(NumberOfRandomLines, 16000);
  EXPECT_DOUBLE_EQ(GG0, 8000);
  EXPECT_DOUBLE_EQ(GG1, 8000);
  EXPECT_EQ(ImplicitSurfaceRenderStyle, 3);
  EXPECT_DOUBLE_EQ(ClipDistance, 15.75);
  EXPECT_FALSE(WantsAnaglyphStereo);
  EXPECT_DOUBLE_EQ(BB, 1.5);
  EXPECT_DOUBLE_EQ(AA1, 1.75);
  // ii's ends are its value.
  EXPECT_DOUBLE_EQ(II, 0.01);
  EXPECT_DOUBLE_EQ(II0, 0.01);
  EXPECT_DOUBLE_EQ(II1, 0.01);
}

TEST_F(ImplicitDefaults, UserDefinedSurfaceKeepsThePresentImplicitState) {
  SetImplicitSurfaceDefaults(1106, Name("Torus"));
  ASSERT_TRUE(WantsAnaglyphStereo);
  const vector eye = ViewPoint;
  const double aa = AA, bb = BB, orb = ORB, clip = ClipDistance;
  SetDefaults2(UserDefined_Implicit, Name("User Defined (Implicit)..."));
  EXPECT_EQ(ViewPoint.X, eye.X);
  EXPECT_EQ(ViewPoint.Z, eye.Z);
  EXPECT_EQ(AA, aa);
  EXPECT_EQ(BB, bb);
  EXPECT_EQ(ORB, orb);
  EXPECT_EQ(ClipDistance, clip);
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(UserSurfaceType, ImplicitUserSurfaceType);
  EXPECT_EQ(Title(), "User Defined (Implicit)...");
  // After another category its choice gives the standard defaults first,
  // and the routine sets the surface up afresh over them.
  ResetStandardDefaults();
  ASSERT_FALSE(UserImplicitActive);
  SetDefaults2(UserDefined_Implicit, Name("User Defined (Implicit)..."));
  EXPECT_TRUE(UserImplicitActive);
}

TEST_F(ImplicitDefaults, ImportedPointCloudLeavesTitleAndActiveFlag) {
  ResetStandardDefaults();
  XGraphicsWindow->SetTitle(Name("Before"));
  SetImplicitSurfaceDefaults(kCmdImplicitImportedPointCloud, Name("Imported Point Cloud"));
  EXPECT_EQ(TheSurface, ImportedPointCloud);
  EXPECT_EQ(ImplicitSurfaceRenderStyle, PointCloudRenderStyle);
  EXPECT_DOUBLE_EQ(ORB, 2);
  EXPECT_DOUBLE_EQ(HH1, 1.6);
  EXPECT_TRUE(WantsGridPointCloudRendering);
  EXPECT_FALSE(UserImplicitActive);
  EXPECT_EQ(Title(), "Before");
}

TEST_F(ImplicitDefaults, DeleteHeldKeepsTheStereoRowsMono) {
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  SetImplicitSurfaceDefaults(1113, Name("Clebsch Cubic"));
  EXPECT_FALSE(WantsAnaglyphStereo);
  DrainQueue();
}

// Through the real menus.
class ImplicitMenu : public MenuChoiceTest {
 protected:
  void TearDown() override {
    if (XGraphicsWindow != nullptr) DrainQueue();
    ClebschLinePointIsVisible = saved_;
    WantsToSee27Lines = false;
    WantsAnaglyphStereo = false;
    MenuChoiceTest::TearDown();
  }
  static gui::Snapshot Pane() {
    return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth,
                     GraphicsScreen.Bottom);
  }
  static long RedPixels(const gui::Snapshot& s) {
    long n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        const gui::Colour c = s.At(x, y);
        n += ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 60;
      }
    return n;
  }
  ClebschPointVisibilityTest saved_ = ClebschLinePointIsVisible;
};

TEST_F(ImplicitMenu, ClebschCubicIsRayTracedAndItsLinesAreShownAndHidden) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Delete, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  Choose(ClebschCubic_Implicit, "Clebsch Cubic");
  DrainQueue();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(TheSurface, ClebschCubic_Implicit);
  EXPECT_EQ(Title(), "Clebsch Cubic");
  EXPECT_FALSE(WantsAnaglyphStereo);
  // Ray tracing proper: a lit surface of many shades, no red lines. Half the
  // scale and a raytrace resolution of 0.02 (as the scale and raytrace
  // settings give them) trace a quarter of the pixels with a quarter of the
  // steps along each ray: the four pictures take a fraction of the time.
  ImplicitSurfaceRenderStyle = RayTraceRenderStyle;
  SetScaling(CurrentScaleFactor / 2);
  RaytraceResolution = 0.02;
  WantsToSee27Lines = false;
  DrawSelectedObject();
  const gui::Snapshot plain = Pane();
  const gui::Colour background = plain.At(2, 2);
  const gui::PixelBox box = plain.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(plain.DistinctColours(box), 50);
  EXPECT_EQ(RedPixels(plain), 0);
  // With the lines asked for, the full pass draws them over the surface.
  WantsToSee27Lines = true;
  DrawSelectedObject();
  const long withLines = RedPixels(Pane());
  EXPECT_GT(withLines, 100);
  // The toggle: off takes them away with a new picture, on draws them again.
  DrawingMicrosecondDelay = 0;
  ToggleThe27ClebschLines();
  EXPECT_FALSE(WantsToSee27Lines);
  EXPECT_EQ(RedPixels(Pane()), 0);
  DrawingMicrosecondDelay = 0;
  ToggleThe27ClebschLines();
  EXPECT_TRUE(WantsToSee27Lines);
  EXPECT_NEAR(RedPixels(Pane()), withLines, withLines / 5);
}

TEST_F(ImplicitMenu, EllipsoidWithAZeroParameterRedrawsWithoutHanging) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(Ellipsoid_Implicit, "Ellipsoid");
  EXPECT_EQ(TheSurface, Ellipsoid_Implicit);
  EXPECT_EQ(Title(), "Ellipsoid");
  AA = 0;
  DrawSelectedObject();
  EXPECT_EQ(TheSurface, Ellipsoid_Implicit);
}

}  // namespace
