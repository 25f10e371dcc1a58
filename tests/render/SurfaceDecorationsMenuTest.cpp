// Decorations over surfaces chosen through the program's real menus, read
// back as pixels: the hyperbolic tiling on the two-sheet hyperboloid, the
// focal rays of the ellipsoid and paraboloid, the frames along the Dirac belt
// switched on in the Action menu, the contour segments along a painted
// outline; and the arrow keys that hide the strokes of the curvature crosses.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "render/ObjectDispatcher.h"
#include "render/PatchOrnaments.h"
#include "render/Projection.h"
#include "render/SupportBox.h"
#include "render/SurfaceGrid.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/SurfaceArrays.h"
#include "surfaces/FocalRays.h"
#include "surfaces/SurfaceDispatcher.h"
#include "files/Animation.h"
#include "toolbox/EventQueue.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"

namespace {

constexpr int kStrip = 32;  // the top strip the menu bar may cover

class SurfaceDecorationsMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
  }
  void TearDown() override {
    WantsContourSegments = false;
    WantsBeltWithFrame = false;
    MenuChoiceTest::TearDown();
  }
  // The pane pixel of an object point; false outside the pane.
  static bool PixelOf(const gui::Snapshot& s, const vector& p, int& x, int& y) {
    const Point2D c = ImagePlaneCoordOf(p);
    x = R(c.X);
    y = D(c.Y) - kStrip;
    return x >= 2 && y >= 2 && x < s.Width() - 2 && y < s.Height() - 2;
  }
  // Whether a and b differ somewhere in the 5 x 5 block about (x, y).
  static bool DifferNear(const gui::Snapshot& a, const gui::Snapshot& b, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (a.At(x + dx, y + dy) != b.At(x + dx, y + dy)) return true;
    return false;
  }
  // Of the given object points inside the pane: how many, and at how many
  // the two pictures differ.
  static void CountMarked(const gui::Snapshot& a, const gui::Snapshot& b, const std::vector<vector>& points,
                          int& inside, int& marked) {
    inside = marked = 0;
    for (const vector& p : points) {
      int x = 0, y = 0;
      if (!PixelOf(a, p, x, y)) continue;
      ++inside;
      marked += DifferNear(a, b, x, y);
    }
  }
};

TEST_F(SurfaceDecorationsMenu, TwoSheetHyperboloidCarriesTheTilingOfItsParameters) {
  Choose(Hyperboloid2, "Hyperboloid-2 sheet");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_DOUBLE_EQ(EE, 4);
  EXPECT_DOUBLE_EQ(FF, 6);
  EXPECT_DOUBLE_EQ(ClipBoxZMin, -1.5);
  const gui::Snapshot tiled = PaneBelowMenuStrip();
  // Three-gons six at a vertex tile the Euclidean plane, not the hyperbolic
  // one: the message, and the surface alone.
  EE = 3;
  DrawSelectedObject();
  // Once for the buffered picture and once for the screen.
  ASSERT_FALSE(Messages().empty());
  for (const std::string& m : Messages()) EXPECT_EQ(m, "We need ee, ff integer\r and 1/ee + 1/ff < 1/2");
  const std::size_t told = Messages().size();
  const gui::Snapshot bare = PaneBelowMenuStrip();
  EXPECT_GT(CountDiffering(tiled, bare), 500);
  // The unit circle of the disk model is drawn over the surface.
  std::vector<vector> circle;
  for (int a = 0; a < 32; ++a) circle.push_back(vector{std::cos(a * M_PI / 16), std::sin(a * M_PI / 16), 0});
  int inside = 0, marked = 0;
  CountMarked(tiled, bare, circle, inside, marked);
  EXPECT_GT(inside, 16);
  EXPECT_EQ(marked, inside);
  // The same parameters again give the same tiling.
  EE = 4;
  DrawSelectedObject();
  EXPECT_EQ(CountDiffering(tiled, PaneBelowMenuStrip()), 0);
  EXPECT_EQ(Messages().size(), told);
}

TEST_F(SurfaceDecorationsMenu, QuadricMirrorsShowTheirRaysOverThePicture) {
  struct Case {
    int id;
    const char* label;
  };
  for (const Case c : {Case{Ellipsoid, "Ellipsoid"}, Case{Paraboloid, "Paraboloid"}}) {
    SCOPED_TRACE(c.label);
    Choose(c.id, c.label);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_TRUE(WantsToSeeFocalRays);
    const gui::Snapshot withRays = PaneBelowMenuStrip();
    const FocalRayPaths paths = ComputeFocalRayPaths();
    ASSERT_FALSE(paths.Rays.empty());
    WantsToSeeFocalRays = false;
    DrawSelectedObject();
    const gui::Snapshot without = PaneBelowMenuStrip();
    WantsToSeeFocalRays = true;
    // Points a third and two thirds along every segment of every ray.
    std::vector<vector> onRays;
    for (const auto& ray : paths.Rays)
      for (std::size_t i = 0; i + 1 < ray.size(); ++i)
        for (const double t : {1.0 / 3, 2.0 / 3}) onRays.push_back(LinearCombination(1 - t, t, ray[i], ray[i + 1]));
    int inside = 0, marked = 0;
    CountMarked(withRays, without, onRays, inside, marked);
    EXPECT_GT(inside, int(onRays.size()) / 2);
    // A ray may cross a dot or line of the surface drawn in the same colour.
    EXPECT_GE(marked, inside * 3 / 4) << marked << " of " << inside;
    DrawSelectedObject();
    EXPECT_EQ(CountDiffering(withRays, PaneBelowMenuStrip()), 0);
  }
}

TEST_F(SurfaceDecorationsMenu, BeltFramesComeAndGoThroughTheActionMenu) {
  // The item records the turning belt and plays it until Shift is held:
  // Shift once the recording is over, and pauses that end at once.
  static bool recorded;
  recorded = false;
  SetMicrosecondClockForTesting([]() -> std::uint64_t {
    static std::uint64_t now = 0;
    return now += 20000;
  });
  SetAnimationFrameObserverForTesting([](std::int16_t) { recorded = true; });
  SetModifierSourceForTesting([]() -> std::uint32_t { return recorded && !AnimationInProgress ? kMBShiftModifier : 0; });
  Choose(DiracBelt, "Dirac Belt Trick");
  SetModifierSourceForTesting(nullptr);
  SetAnimationFrameObserverForTesting(nullptr);
  SetMicrosecondClockForTesting(nullptr);
  gui::DropQueuedInput();
  EXPECT_TRUE(recorded);
  ASSERT_EQ(TheSurface, DiracBelt);
  ASSERT_FALSE(WantsBeltWithFrame);
  DrawSelectedObject();
  const gui::Snapshot plain = PaneBelowMenuStrip();
  Choose(kCmdActionShowBeltWith3Frames, "Show Belt With 3-Frames");
  ASSERT_TRUE(WantsBeltWithFrame);
  const gui::Snapshot framed = PaneBelowMenuStrip();
  EXPECT_GT(CountDiffering(plain, framed), 200);
  // The arrow tips along d/dv and d/du of the frames on the middle u-line.
  const std::int32_t s = std::max<std::int32_t>(1, MyRound(VResolution / std::max(HH, 2.0)));
  const auto i0 = static_cast<std::int16_t>((UResolution + 1) / 2);
  std::vector<vector> tips;
  for (std::int32_t j = 1; j <= VResolution; j += s) {
    const double u = UMin + (i0 - 1) * UStep, v = VMin + (j - 1) * VStep;
    const vector node = MySurfaceFunction(i0, static_cast<std::int16_t>(j));
    tips.push_back(VectorSumFcn(node, ScalarTimesVector(II, XYZ_V(u, v))));
    tips.push_back(VectorSumFcn(node, ScalarTimesVector(II, XYZ_U(u, v))));
  }
  int inside = 0, marked = 0;
  CountMarked(framed, plain, tips, inside, marked);
  EXPECT_GT(inside, 0);
  EXPECT_GE(marked, inside * 3 / 4) << marked << " of " << inside;
  Choose(kCmdActionRemoveFramesFromBelt, "Remove Frames From Belt");
  EXPECT_FALSE(WantsBeltWithFrame);
  EXPECT_EQ(CountDiffering(plain, PaneBelowMenuStrip()), 0);
}

// On a painted ellipsoid the contour segments run along the outline only:
// every pixel they change has the background within a few pixels. The
// ellipsoid comes up in anaglyph, where the eyes' pictures superimpose and
// no patch hides a segment; seen with one eye the patches in front cover
// the segments behind them.
TEST_F(SurfaceDecorationsMenu, ContourSegmentsRingThePaintedOutline) {
  Choose(Ellipsoid, "Ellipsoid");
  ASSERT_TRUE(WantsAnaglyphStereo);
  Choose(kCmdViewMonocularVision, "Monocular Vision");
  Choose(kCmdViewPatchDisplay, "Patch Display");
  ASSERT_EQ(DisplayStyle, PatchStyle);
  const gui::Snapshot painted = PaneBelowMenuStrip();
  const gui::Colour background = painted.At(2, 2);
  WantsContourSegments = true;
  DrawSelectedObject();
  const gui::Snapshot ringed = PaneBelowMenuStrip();
  WantsContourSegments = false;
  const gui::PixelBox box = painted.BoundsOfDifferent(background);
  ASSERT_FALSE(box.Empty());
  const int cx = (box.Left + box.Right) / 2, cy = (box.Top + box.Bottom) / 2;
  long changed = 0, inner = 0, quadrant[4] = {0, 0, 0, 0};
  constexpr int kNear = 6;
  for (int y = kNear; y < painted.Height() - kNear; ++y)
    for (int x = kNear; x < painted.Width() - kNear; ++x) {
      if (painted.At(x, y) == ringed.At(x, y)) continue;
      ++changed;
      ++quadrant[(x < cx ? 0 : 1) + (y < cy ? 0 : 2)];
      bool nearOutside = false;
      for (int dy = -kNear; dy <= kNear && !nearOutside; ++dy)
        for (int dx = -kNear; dx <= kNear && !nearOutside; ++dx)
          nearOutside = painted.At(x + dx, y + dy) == background;
      inner += !nearOutside;
    }
  // All around the outline.
  for (const long q : quadrant) EXPECT_GT(q, 10) << "of " << changed;
  EXPECT_EQ(inner, 0) << "of " << changed;
}

// "Add Principal Curvature Fields" on the painted torus: short crosses at the
// centres of the grid cells, gone again when the item is chosen once more.
TEST_F(SurfaceDecorationsMenu, CurvatureCrossesSitOnTheCellCentres) {
  Choose(1514, "Torus");
  ASSERT_EQ(DisplayStyle, PatchStyle);
  const gui::Snapshot painted = PaneBelowMenuStrip();
  Choose(kCmdActionAddPrincipalCurvatureFields, "Add Principal Curvature Fields");
  ASSERT_TRUE(WantsPrincipalCurvatureFields);
  const gui::Snapshot crossed = PaneBelowMenuStrip();
  // Each cell's cross reaches a quarter of its diagonal from the centre.
  struct Centre {
    int x, y;
    double reach;
  };
  std::vector<Centre> centres;
  for (int i = 1; i < UResolution; ++i)
    for (int j = 1; j < VResolution; ++j) {
      const vector p = (*MySurface)(i, j), q = (*MySurface)(i + 1, j + 1);
      int px = 0, py = 0, qx = 0, qy = 0, mx = 0, my = 0;
      PixelOf(painted, p, px, py);
      PixelOf(painted, q, qx, qy);
      PixelOf(painted, ScalarTimesVector(0.5, VectorSumFcn(p, q)), mx, my);
      centres.push_back({mx, my, std::hypot(px - qx, py - qy) / 4 + 3});
    }
  // Inside the torus's box: a hint text may be written below the picture.
  const gui::PixelBox box = painted.BoundsOfDifferent(painted.At(2, 2));
  ASSERT_FALSE(box.Empty());
  long changed = 0, stray = 0;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) {
      if (painted.At(x, y) == crossed.At(x, y)) continue;
      ++changed;
      bool onACross = false;
      for (const Centre& c : centres) onACross = onACross || std::hypot(x - c.x, y - c.y) <= c.reach;
      stray += !onACross;
    }
  EXPECT_GT(changed, 500) << "crosses on the visible half of the torus";
  EXPECT_EQ(stray, 0) << "of " << changed;
  Choose(kCmdActionAddPrincipalCurvatureFields, "Add Principal Curvature Fields");
  EXPECT_FALSE(WantsPrincipalCurvatureFields);
  EXPECT_EQ(CountDiffering(painted, PaneBelowMenuStrip()), 0);
}

// "Projected Sphere" in stereographic coordinates with both tiles: the grey
// rays from the south pole and, over the picture, the projection line from
// (1, 0, 0) to (2, 0, 1) with both ends marked.
TEST_F(SurfaceDecorationsMenu, ProjectedSphereShowsItsStereographicRays) {
  Choose(ProjectedSphere, "Projected Sphere");
  Choose(kCmdActionSwitchToStereographic, "Switch to Stereographical Coordinates");
  ASSERT_EQ(SphereChoice, 1);
  ASSERT_EQ(NumberOfTiles, 1);
  const gui::Snapshot oneTile = PaneBelowMenuStrip();
  Choose(kCmdActionShowStereographicProjection, "Show Stereographic Projection");
  ASSERT_EQ(NumberOfTiles, 2);
  EXPECT_EQ(CurrentTile, 1);
  const gui::Snapshot twoTiles = PaneBelowMenuStrip();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // The ray from the pole to (1, 0, 0) is drawn over whatever lies there.
  std::vector<vector> onRay;
  for (int k = 1; k <= 9; ++k) onRay.push_back(vector{0.1 * k, 0, -1 + 0.1 * k});
  for (int k = 1; k <= 9; ++k) onRay.push_back(vector{1 + 0.1 * k, 0, 0.1 * k});
  int inside = 0, marked = 0;
  CountMarked(twoTiles, oneTile, onRay, inside, marked);
  EXPECT_GT(inside, 12);
  EXPECT_GE(marked, inside * 3 / 4) << marked << " of " << inside;
  // The two large dots are ink.
  for (const vector& end : {vector{1, 0, 0}, vector{2, 0, 1}}) {
    int x = 0, y = 0;
    ASSERT_TRUE(PixelOf(twoTiles, end, x, y));
    EXPECT_NE(twoTiles.At(x, y), twoTiles.At(2, 2)) << end.X;
  }
}

// A morph of the ellipsoid's point cloud with its focal rays: with the
// morph's ends at the same values every frame shows the same cloud and the
// same rays, the rays over the dots.
TEST_F(SurfaceDecorationsMenu, MorphedEllipsoidCloudShowsTheSameRaysInEveryFrame) {
  // The paraboloid's defaults move the anaglyph into the room, and choosing
  // the ellipsoid keeps that; the rays are projected below without that
  // move, so the ellipsoid is drawn as it is when chosen first.
  WantsAnaglyphIntoRoom = false;
  Choose(Ellipsoid, "Ellipsoid");
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  ASSERT_TRUE(WantsGridPointCloudRendering);
  ASSERT_TRUE(WantsToSeeFocalRays);
  AA0 = AA1 = AA;
  BB0 = BB1 = BB;
  CC0 = CC1 = CC;
  DD0 = DD1 = DD;
  EE0 = EE1 = EE;
  FF0 = FF1 = FF;
  GG0 = GG1 = GG;
  HH0 = HH1 = HH;
  II0 = II1 = II;
  UMin0 = UMin1 = UMin;
  UMax0 = UMax1 = UMax;
  VMin0 = VMin1 = VMin;
  VMax0 = VMax1 = VMax;
  MorphingStripLength = 3;
  static int frames;
  frames = 0;
  SetMicrosecondClockForTesting([]() -> std::uint64_t {
    static std::uint64_t now = 0;
    return now += 20000;
  });
  SetAnimationFrameObserverForTesting([](std::int16_t) { ++frames; });
  SetModifierSourceForTesting([]() -> std::uint32_t { return frames >= 3 && !AnimationInProgress ? kMBShiftModifier : 0; });
  RereadPolledInput();
  Choose(kCmdAnimateMorph, "Morph");
  SetModifierSourceForTesting(nullptr);
  SetAnimationFrameObserverForTesting(nullptr);
  SetMicrosecondClockForTesting(nullptr);
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(frames, 3);
  ASSERT_NE(MyFilmStrip, nullptr);
  const auto frame = [](int i) {
    return gui::Grab(reinterpret_cast<GdkDrawable*>((*MyFilmStrip)[i]->foPixmap), 0, kStrip, ScreenWidth,
                     ScreenHeight - kStrip);
  };
  const gui::Snapshot first = frame(1), last = frame(3);
  EXPECT_GT(first.CountDifferent(first.At(2, 2), {0, 0, first.Width(), first.Height()}), 1000);
  EXPECT_EQ(CountDiffering(first, last), 0);
  EXPECT_EQ(CountDiffering(first, frame(2)), 0);
  // The rays are ink in the frames.
  const FocalRayPaths paths = ComputeFocalRayPaths();
  ASSERT_EQ(paths.Rays.size(), 10u);
  int inside = 0, inked = 0;
  for (const auto& ray : paths.Rays)
    for (const double t : {0.25, 0.5, 0.75}) {
      int x = 0, y = 0;
      if (!PixelOf(first, LinearCombination(1 - t, t, ray[1], ray[2]), x, y)) continue;
      ++inside;
      bool ink = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) ink = ink || first.At(x + dx, y + dy) != first.At(2, 2);
      inked += ink;
    }
  EXPECT_GT(inside, 15);
  EXPECT_EQ(inked, inside);
}

// The pseudosphere's sketch carries its two asymptotic lines: diagonals of
// the grid cells, inked at their midpoints where no grid line passes.
TEST_F(SurfaceDecorationsMenu, PseudosphereSketchCarriesItsAsymptoticLines) {
  Choose(PseudosphereSurface, "Pseudosphere");
  Choose(kCmdViewWireframeDisplay, "Wireframe Display");
  ASSERT_EQ(DisplayStyle, WireframeStyle);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const gui::Snapshot sketch = PaneBelowMenuStrip();
  const gui::Colour background = sketch.At(2, 2);
  const Surface& grid = *MySurface;
  std::vector<vector> midpoints;
  for (int i = 2; i <= UResolution; ++i) {
    const int j1 = ((i - 2) % VResolution) + 1, j2 = ((i - 1) % VResolution) + 1;
    if (j2 > j1) midpoints.push_back(ScalarTimesVector(0.5, VectorSumFcn(grid(i - 1, j1), grid(i, j2))));
    const int k1 = i == 2 ? 4 : ((i + 1) % (VResolution - 1)) + 1, k2 = ((i + 2) % (VResolution - 1)) + 1;
    if (k2 == k1 + 1) midpoints.push_back(ScalarTimesVector(0.5, VectorSumFcn(grid(i - 1, k1), grid(i, k2))));
  }
  int inside = 0, inked = 0;
  for (const vector& m : midpoints) {
    int x = 0, y = 0;
    if (!PixelOf(sketch, m, x, y)) continue;
    ++inside;
    bool ink = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) ink = ink || sketch.At(x + dx, y + dy) != background;
    inked += ink;
  }
  EXPECT_GT(inside, UResolution / 2);
  EXPECT_EQ(inked, inside);
}

// "Untangle Loop In SO(3)" draws its polar caps carried along the loop: the
// third stored set is refilled on every drawing and its dots are drawn.
TEST_F(SurfaceDecorationsMenu, LoopInSO3ShowsItsCapsCarriedAlongTheLoop) {
  Choose(LoopForSO3, "Untangle Loop In SO(3)");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const std::int32_t caps = NumberOfPointsInStoredSurface2;
  ASSERT_GE(caps, 1);
  const std::int32_t carried = NumberOfPointsInStoredSurface3;
  EXPECT_EQ(carried, std::min<std::int32_t>(caps * Nominal_UResolution, 48000));
  const gui::Snapshot withCaps = PaneBelowMenuStrip();
  const gui::Colour background = withCaps.At(2, 2);
  // The carried dots are ink (the caps are random: each drawing makes new ones).
  int inside = 0, inked = 0;
  for (std::int32_t i = 1; i <= carried; i += 97) {
    int x = 0, y = 0;
    if (!PixelOf(withCaps, (*StoredSurface3)[i], x, y)) continue;
    ++inside;
    inked += withCaps.At(x, y) != background;
  }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(inked, inside);
  DrawSelectedObject();
  EXPECT_EQ(NumberOfPointsInStoredSurface3, carried) << "not appended to the last drawing's set";
}

// The constant-width body as a dot cloud gets the front of its support box
// drawn over the dots; while a mouse mode moves the view the front is left out.
TEST_F(SurfaceDecorationsMenu, ConstantWidthCloudShowsTheFrontOfItsBoxOutsideMouseModes) {
  Choose(ConstantWidth, "Constant Width Surfaces");
  Choose(kCmdViewPointCloudDisplay, "Point Cloud Display");
  ASSERT_EQ(DisplayStyle, 3);
  DrawSelectedObject();
  const gui::Snapshot boxed = PaneBelowMenuStrip();
  Rotate_Translate_Dolly_Mode = true;
  DrawSelectedObject();
  Rotate_Translate_Dolly_Mode = false;
  const gui::Snapshot open = PaneBelowMenuStrip();
  // Points along the front strokes (the box is drawn without the body's
  // translation): ink with the front drawn, mostly background without it.
  const vector shift = PreRenderingTranslation;
  SetPreRenderingTranslation(0, 0, 0);
  std::vector<std::pair<int, int>> front;
  const std::vector<SupportBoxStroke> strokes = SupportBoxStrokes(true);
  for (std::size_t k = 1; k < strokes.size(); ++k) {
    if (strokes[k].Move) continue;
    const vector a = SupportBoxCorner(strokes[k - 1].Corner, ImagePlaneXDirection, ImagePlaneYDirection);
    const vector b = SupportBoxCorner(strokes[k].Corner, ImagePlaneXDirection, ImagePlaneYDirection);
    for (const double t : {0.3, 0.5, 0.7}) {
      int x = 0, y = 0;
      if (PixelOf(boxed, LinearCombination(1 - t, t, a, b), x, y)) front.push_back({x, y});
    }
  }
  SetPreRenderingTranslation(shift.X, shift.Y, shift.Z);
  ASSERT_GT(front.size(), 6u);
  const gui::Colour background = boxed.At(2, 2);
  std::size_t inkedBoxed = 0, inkedOpen = 0;
  for (const auto& [x, y] : front) {
    inkedBoxed += boxed.At(x, y) != background;
    inkedOpen += open.At(x, y) != background;
  }
  EXPECT_EQ(inkedBoxed, front.size());
  EXPECT_LT(inkedOpen, front.size() / 2);
}

// A queued left arrow hides the first stroke of every cross, a right arrow
// the second; the key stays queued while the crosses are drawn.
class CrossStrokeKeys : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    savedPort_ = XGPort;
    XGPort = &port_;
    for (auto* field : {&MySurface, &SurfaceNormalFieldM, &FirstBasisFieldE1}) EnsureArray(*field);
    EnsureArray(A11_A12_A22Field);
    (*MySurface)(1, 1) = vector{0, 0, 0};
    (*MySurface)(2, 2) = vector{1, 0, 1};
    (*SurfaceNormalFieldM)(1, 1) = vector{0, -1, 0};
    (*FirstBasisFieldE1)(1, 1) = vector{1, 0, 0};
    (*A11_A12_A22Field)(1, 1) = vector{2, 0, 1};
    UResolution = VResolution = 3;
    WantsPrincipalCurvatureFields = true;
  }
  void TearDown() override {
    if (savedPort_ != nullptr) XGPort = savedPort_;
    WantsPrincipalCurvatureFields = false;
    DropKeys();
  }
  static void DropKeys() {
    while (EventQueueTakeHead() != kNoQueuedEvent) {
    }
    RereadPolledInput();
  }
  static void Press(unsigned key) {
    ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), key, 0));
    gdk_display_sync(gdk_display_get_default());
    RereadPolledInput();
  }
  int Strokes() {
    port_.ClearLog();
    DrawPrincipalCurvatureFields(1, 1);
    int n = 0;
    for (const std::string& l : port_.Log) n += l.rfind("LineTo", 0) == 0;
    return n;
  }
  std::vector<std::string> LineLog() {
    std::vector<std::string> out;
    for (const std::string& l : port_.Log)
      if (l.rfind("MoveTo", 0) == 0 || l.rfind("LineTo", 0) == 0) out.push_back(l);
    return out;
  }
  xRecordingPort port_;
  xGraphPort* savedPort_ = nullptr;
};

TEST_F(CrossStrokeKeys, ArrowKeysHideOneStrokeEach) {
  DropKeys();
  ASSERT_EQ(Strokes(), 2);
  const std::vector<std::string> both = LineLog();
  ASSERT_EQ(both.size(), 4u);
  Press(GDK_Left);
  ASSERT_TRUE(LeftArrowIsPressed());
  EXPECT_EQ(Strokes(), 1);
  EXPECT_EQ(LineLog(), std::vector<std::string>(both.begin() + 2, both.end())) << "the second stroke stays";
  EXPECT_EQ(Strokes(), 1) << "the key is still queued";
  EXPECT_TRUE(LeftArrowIsPressed());
  DropKeys();
  Press(GDK_Right);
  EXPECT_EQ(Strokes(), 1);
  EXPECT_EQ(LineLog(), std::vector<std::string>(both.begin(), both.begin() + 2)) << "the first stroke stays";
  EXPECT_TRUE(RightArrowIsPressed());
  DropKeys();
  EXPECT_EQ(Strokes(), 2);
}

}  // namespace
