// The surfaces of Gauss curvature -1: their defaults (ids, types, titles,
// ranges, morph ends, the sine-Gordon start frame) and the items of the real
// "Pseudospherical (K = -1)" and "Surface of Revolution" submenus.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/SineGordonFrame.h"
#include "surfaces/SurfaceDefaults.h"
#include "surfaces/SurfaceDefaultsFixture.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Windows.h"

namespace {

// Chooses surfaces of curvature -1 and checks the globals their defaults write, from ids and
// ranges to the start frame of the sine-Gordon surfaces. Several tests first seed a global with a
// marker, then call Choose and see whether the marker was replaced or left alone. One test goes on
// to drawing: it swaps a recording port in for UpdateGW and inspects the pen positions. The last
// fixture repeats some choices through the menu, where title and range can differ from what the
// defaults alone give.
constexpr double kPi = 3.1415926535898;

// Reads the title from the GTK widget rather than from GraphicsWindowTitle, so a test can compare
// the two. GTK returns a null pointer for a window without a title, and a std::string can't be
// built from that, so call it only once a title has been set.
std::string WindowTitle() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }

class PseudosphericalDefaults : public SurfaceDefaultsFixture<SetCurvatureMinusOneSurfaceDefaults> {};

TEST_F(PseudosphericalDefaults, StoredSurfaceTypeSolutionAndTitle) {
  struct Case {
    int id;
    const char* name;
    int surface, type, solution;
    const char* title;
  };
  // The menu id and the stored surface id can differ: 805 is stored as 503, 806 as 504 and 816 as
  // 312. The solution column counts only in SineGordonType rows; the zeros of the parametric rows
  // are not compared.
  const Case cases[] = {
      {802, "Dini Surface", 802, ParametricType, 0, "Dini Surface"},
      {803, "Kuen Surface", 803, ParametricType, 0, "Kuen Surface"},
      {804, "Breather (Parametric)", 804, ParametricType, 0, "Breather (Parametric)"},
      {805, "Hyperbolic K= -1 Surface of Revolution", 503, ParametricType, 0,
       "Hyperbolic K= -1 Surface of Revolution"},
      {806, "Conic K= -1 Surface of Revolution", 504, ParametricType, 0, "Conic K= -1 Surface of Revolution"},
      {809, "Pseudosphere", 809, SineGordonType, 320, "Pseudosphere, via Sine-Gordon"},
      {810, "One-Soliton, Kink or Dini", 810, SineGordonType, 321, "Sine-Gordon - One-Soliton, Kink or Dini"},
      {811, "Two-Soliton", 811, SineGordonType, 322, "Sine-Gordon - Two-Soliton"},
      {812, "Three-Soliton", 812, SineGordonType, 325, "Sine-Gordon - Three-Soliton"},
      {813, "Four-Soliton", 813, SineGordonType, 326, "Sine-Gordon - Four-Soliton"},
      {814, "Periodic Sine-Gordon solutions", 814, SineGordonType, 323,
       "Sine-Gordon - Periodic Sine-Gordon solutions"},
      {815, "Breather", 815, SineGordonType, 324, "Sine-Gordon - Breather"},
      {816, "Double Breather", 312, SineGordonType, 327, "Sine-Gordon - Double Breather"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the previous row stored, so that each row has to write its own values: the delay
    // must go from 0 to 130000 and UseOrientation from true to false.
    TheSineGordonSolutionName = 0;
    SurfaceColorationOption = 0;
    UseOrientation = true;
    DrawingMicrosecondDelay = 0;
    Choose(c.id, c.name);
    EXPECT_EQ(TheSurface, c.surface);
    EXPECT_EQ(TheSurfaceType, c.type);
    EXPECT_EQ(TheOriginalSurfaceType, c.type);
    EXPECT_EQ(TheSurfaceKind, PseudosphericalSurfaceKind);
    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), c.title);
    EXPECT_EQ(WindowTitle(), c.title);
    EXPECT_EQ(DrawingMicrosecondDelay, 130000);
    EXPECT_FALSE(UseOrientation);
    EXPECT_FALSE(MySurfaceIsValid);
    EXPECT_TRUE(AnObjectExists);
    if (c.type == SineGordonType) {
      EXPECT_EQ(TheSineGordonSolutionName, c.solution);
      EXPECT_EQ(SurfaceColorationOption, WhitePaintOption);
    }
  }
}

TEST_F(PseudosphericalDefaults, RangesGridsAndStartFrames) {
  struct Case {
    int id;
    double umin, umax, vmin, vmax;
    int ures, vres;
    vector p, e1;
  };
  const Case cases[] = {
      {802, -4, 4, -kPi, kPi, 61, 37, {}, {}},
      {803, -4, 4, -3.75, 3.75, 64, 64, {}, {}},
      {804, -13.5, 13.5, -37.6, 37.6, 73, 199, {}, {}},
      {809, -4, 4, -kPi, kPi, 85, 49, {-3, 0, 0}, {1, 0, 0}},
      {810, -4, 4, -kPi, kPi, 127, 73, {-3, 0, 0}, {1, 0, 0}},
      {811, -5, 5, -4.5, 4.5, 121, 109, {3, 0, 0}, {-1, 0, 0}},
      {812, -6, 6, -5, 7, 121, 121, {4, -1, 0}, {-1, 0, 0}},
      {813, -5, 5, -3, 7, 181, 181, {-1, 0, 0}, {1, 0, 0}},
      {814, -4, 4, -4, 4, 145, 145, {2, 0, 0}, {1, 0, 0}},
      {815, -8, 8, -9.4247779607694, 9.4247779607694, 79, 79, {-5.5, 0, 0}, {1, 0, 0}},
      {816, -9.4247779607694, 9.4247779607694, 0, 31.415926535898, 130, 217, {-3, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // No row expects {9, 9, 9}, so the marker tells a frame that was written from one that was
    // left alone.
    PInitial = E1Initial = E3Initial = vector{9, 9, 9};
    Choose(c.id, "x");
    EXPECT_DOUBLE_EQ(UMin, c.umin);
    EXPECT_DOUBLE_EQ(UMax, c.umax);
    EXPECT_DOUBLE_EQ(VMin, c.vmin);
    EXPECT_DOUBLE_EQ(VMax, c.vmax);
    EXPECT_EQ(UResolution, c.ures);
    EXPECT_EQ(VResolution, c.vres);
    if (TheSurfaceType == SineGordonType) {
      EXPECT_EQ(PInitial, c.p);
      EXPECT_EQ(E1Initial, c.e1);
      EXPECT_EQ(E3Initial, (vector{0, 0, 1}));
    } else {
      EXPECT_EQ(PInitial, (vector{9, 9, 9}));  // the explicit surfaces leave the start frame alone
    }
  }
}

TEST_F(PseudosphericalDefaults, OnlyTheParametricBreatherMorphsItsRange) {
  for (int id : {802, 803, 805, 806, 809, 810, 811, 812, 813, 814, 815, 816}) {
    SCOPED_TRACE(id);
    Choose(id, "x");
    EXPECT_DOUBLE_EQ(UMin0, UMin);
    EXPECT_DOUBLE_EQ(UMin1, UMin);
    EXPECT_DOUBLE_EQ(UMax0, UMax);
    EXPECT_DOUBLE_EQ(UMax1, UMax);
    EXPECT_DOUBLE_EQ(VMin0, VMin);
    EXPECT_DOUBLE_EQ(VMax1, VMax);
  }
  Choose(804, "Breather (Parametric)");
  // The parametric breather widens its range with the morph, in u from 8.5 to 13.5 and in v from
  // 7.85 to 37.6 on either side of 0; the final ends are the default range itself.
  EXPECT_DOUBLE_EQ(UMin0, -8.5);
  EXPECT_DOUBLE_EQ(UMax0, 8.5);
  EXPECT_DOUBLE_EQ(UMin1, -13.5);
  EXPECT_DOUBLE_EQ(UMax1, 13.5);
  EXPECT_DOUBLE_EQ(VMin0, -7.85);
  EXPECT_DOUBLE_EQ(VMax0, 7.85);
  EXPECT_DOUBLE_EQ(VMin1, -37.6);
  EXPECT_DOUBLE_EQ(VMax1, 37.6);
  EXPECT_DOUBLE_EQ(AA, 0.3997);
  EXPECT_DOUBLE_EQ(AA0, 0.8);
  EXPECT_DOUBLE_EQ(BB0, 2);
}

TEST_F(PseudosphericalDefaults, SurfacesOfRevolutionTakeTheirVRangeFromCc) {
  Choose(805, "Hyperbolic K= -1 Surface of Revolution");
  EXPECT_EQ(CC_String.ToStdString(), "0.6");
  EXPECT_DOUBLE_EQ(CC, 0.6);
  EXPECT_DOUBLE_EQ(CC0, 0.1);
  EXPECT_DOUBLE_EQ(CC1, 0.9);
  // 1.2838 is asinh(1 / cc) for cc = 0.6, that is ln(1.6667 + 1.9437) = ln 3.6103.
  EXPECT_NEAR(VMax, 1.2838, 5e-5);
  EXPECT_DOUBLE_EQ(VMin, -VMax);
  EXPECT_DOUBLE_EQ(UMax, 6.2831853071796);
  EXPECT_DOUBLE_EQ(EyeSeparation, 5);
  EXPECT_EQ(TheOrientation, 1);

  Choose(806, "Conic K= -1 Surface of Revolution");
  // The conic range ends at asinh(sqrt(1 - cc^2) / cc). With cc = 0.6 that is asinh(0.8 / 0.6) =
  // ln(1.3333 + 1.6667) = ln 3.
  EXPECT_NEAR(VMax, std::log(3.0), 1e-12);
  EXPECT_DOUBLE_EQ(VMin, -VMax);
  EXPECT_EQ(TheOrientation, 1);

  // Above 1 the conic range has no value: the square root of a negative number.
  EXPECT_TRUE(std::isnan(ConicCurvatureMinusOneVMax(1.5)));
  EXPECT_NEAR(HyperbolicCurvatureMinusOneVMax(0.6), 1.2838, 5e-5);
}

// An update buffer whose port records the pixel of every pen move, line and
// dot drawn into it.
class PenRecordingBuffer : public xOffscreenPort {
 public:
  std::vector<DotPixel> Pens;
  // Each override notes the position first and then passes the call on, so the buffer is drawn as
  // usual while Pens keeps the coordinates in call order.
  void XMoveTo(std::int16_t h, std::int16_t v) override {
    Pens.push_back(DotPixel{h, v});
    xOffscreenPort::XMoveTo(h, v);
  }
  void XLineTo(std::int16_t h, std::int16_t v) override {
    Pens.push_back(DotPixel{h, v});
    xOffscreenPort::XLineTo(h, v);
  }
  void XPlotDots(const DotPixel* dots, int count) override {
    Pens.insert(Pens.end(), dots, dots + count);
    xOffscreenPort::XPlotDots(dots, count);
  }
  // Counts the positions within 500 of the ends of the 16-bit range: -32768 + 500 = -32268 and
  // 32767 - 500 = 32267. One coordinate out there is enough, and a point counts once even if both
  // are.
  long AtThePenLimit() const {
    long n = 0;
    for (const DotPixel& p : Pens) n += p.h <= -32268 || p.h >= 32267 || p.v <= -32268 || p.v >= 32267;
    return n;
  }
};

// A range that is not a number: the drawing ends, and no pen move or line of
// it reaches the pen limit, where a point that is not a number would land.
TEST_F(PseudosphericalDefaults, NotANumberRangeNeitherHangsNorCrashesTheDrawing) {
  Choose(806, "Conic K= -1 Surface of Revolution");
  const double notANumber = ConicCurvatureMinusOneVMax(1.5);
  ASSERT_TRUE(std::isnan(notANumber));
  PenRecordingBuffer buffer;
  ASSERT_TRUE(buffer.XCreate(GraphicsScreen, XGraphicsWindow));
  xOffscreenPort* const saved = UpdateGW;
  // buffer is a local object, so UpdateGW has to point back to the saved port before the test
  // ends. Keep ASSERT checks, which return early, out of the stretch up to the restoring line.
  UpdateGW = &buffer;
  DrawSelectedObject();
  // Remembers how much the finite drawing recorded before the list is emptied, so the limit is
  // counted for the second drawing alone.
  const std::size_t finite = buffer.Pens.size();
  buffer.Pens.clear();
  VMax = notANumber;
  VMin = -VMax;
  // Marks the surface as out of date, since the first drawing may have left one built from the
  // finite range.
  MySurfaceIsValid = false;
  DrawSelectedObject();
  UpdateGW = saved;
  // Without this check, a recorder that receives no calls would also give zero positions at the
  // limit and the test would prove nothing.
  EXPECT_GT(finite, 100u) << "the surface of the finite range is recorded";
  EXPECT_EQ(TheSurface, 504);
  EXPECT_EQ(buffer.AtThePenLimit(), 0) << "of " << buffer.Pens.size() << " pen positions";
}

TEST_F(PseudosphericalDefaults, HeadingsChangeOnlyTheHeadAndTheTitle) {
  Choose(803, "Kuen Surface");
  for (const auto& [id, name] : {std::pair<int, const char*>{801, "Explicitly Parametrized:"},
                                 {807, ""},
                                 {808, "Constructed from Sine-Gordon solution:"}}) {
    SCOPED_TRACE(id);
    ResetStandardDefaults();
    const double umin = UMin, vmax = VMax, aa = AA;
    const int ures = UResolution, surface = TheSurface;
    PInitial = vector{7, 7, 7};
    Choose(id, name);
    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), name);
    EXPECT_EQ(TheSurfaceType, ParametricType);
    EXPECT_EQ(TheSurfaceKind, PseudosphericalSurfaceKind);
    EXPECT_EQ(DrawingMicrosecondDelay, 130000);
    EXPECT_EQ(TheSurface, surface);
    EXPECT_DOUBLE_EQ(UMin, umin);
    EXPECT_DOUBLE_EQ(VMax, vmax);
    EXPECT_DOUBLE_EQ(AA, aa);
    EXPECT_EQ(UResolution, ures);
    EXPECT_EQ(PInitial, (vector{7, 7, 7}));
  }
}

TEST_F(PseudosphericalDefaults, FourSolitonMovesTheOriginDown) {
  OY = 0;
  Choose(813, "Four-Soliton");
  // For a pane 600 high OY becomes 360, below the middle at 300 because screen coordinates grow
  // downwards.
  EXPECT_EQ(OY, MyRound(0.6 * ScreenHeight));
  EXPECT_GT(OY, ScreenHeight / 2);
  EXPECT_DOUBLE_EQ(CC, 0.25);
  EXPECT_DOUBLE_EQ(DD, 0.12);
}

class PseudosphericalMenu : public MenuChoiceTest {};

TEST_F(PseudosphericalMenu, SubmenuItemsSetTheirSurfacesUnderTheirTitles) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  Choose(802, "Dini Surface");
  EXPECT_EQ(TheSurface, 802);
  EXPECT_EQ(WindowTitle(), "Dini Surface");
  EXPECT_EQ(TheCurrentObjectName.ToStdString(), "Dini Surface");
  Choose(816, "Double Breather");
  EXPECT_EQ(TheSurface, DoubleBreatherSurface);
  EXPECT_EQ(TheSurfaceType, SineGordonType);
  EXPECT_EQ(WindowTitle(), "Sine-Gordon - Double Breather");
}

TEST_F(PseudosphericalMenu, SurfaceOfRevolutionItemsUseTheKMinusOneDefaults) {
  Choose(kCmdCategorySurfaces, "Surfaces");
  // This item ends in the Dini surface 802 with aa = 0.5, under the label of the menu item instead
  // of the Dini title.
  Choose(502, "K = -1  (Pseudosphere)");
  EXPECT_EQ(TheSurface, 802);
  EXPECT_DOUBLE_EQ(AA, 0.5);
  EXPECT_DOUBLE_EQ(AA0, 0.2);  // the morph ends stay those of the Dini surface
  EXPECT_DOUBLE_EQ(AA1, 0.5);
  EXPECT_EQ(NumPointsInCloud, 12000);
  EXPECT_EQ(WindowTitle(), "K = -1  (Pseudosphere)");

  // The defaults put VMax at the end of the profile, where the radius table
  // of the drawn surface becomes singular; drawing then keeps VMax 0.0001
  // short of it.
  Choose(503, "K = -1  (Hyperbolic)");
  EXPECT_EQ(TheSurface, 503);
  // The tolerance is half of the 0.0001 by which drawing shortens the range, so an uncut 1.2838
  // would fail here.
  EXPECT_NEAR(VMax, 1.2838 - 0.0001, 5e-5);
  EXPECT_EQ(WindowTitle(), "K = -1  (Hyperbolic)");
  EXPECT_EQ(TheCurrentObjectName.ToStdString(), "K = -1  (Hyperbolic)");

  Choose(504, "K = -1  (Conic)");
  EXPECT_EQ(TheSurface, 504);
  EXPECT_NEAR(VMax, std::log(3.0) - 0.0001, 1e-12);
}

}  // namespace
