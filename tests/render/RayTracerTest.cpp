// The ray tracer: single rays against fixture surfaces (unit sphere, planes,
// a surface that is positive everywhere), the colours of a hit, and the
// passes as pixels of the graphics window.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "render/Projection.h"
#include "render/RayTracer.h"
#include "render/Stereo.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "support/GuiFixture.h"
#include "math/SmallNumerics.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "polyhedra/PointClouds.h"
#include "render/VoxelRendering.h"
#include "surfaces/ImplicitEquation.h"

namespace {

std::atomic<int> gEvaluations{0};  // the passes evaluate on several threads
double gPlaneHeight = 0.0;

double UnitSphere(double x, double y, double z) {
  ++gEvaluations;
  return x * x + y * y + z * z - 1.0;
}
double PositiveEverywhere(double x, double y, double z) {
  ++gEvaluations;
  return x * x + y * y + z * z + 1.0;
}
double PlaneAtHeight(double, double, double z) {
  ++gEvaluations;
  return z - gPlaneHeight;
}
double BelowPlaneAtHeight(double, double, double z) {
  ++gEvaluations;
  return gPlaneHeight - z;
}
double NaNEverywhere(double, double, double) { return std::numeric_limits<double>::quiet_NaN(); }

// The eye at (0, 0, 10) looking at the origin; search sphere of radius 2.
class RayTest : public testing::Test {
 protected:
  void SetUp() override {
    ViewPoint = vector{0, 0, 10};
    ViewDirection = vector{0, 0, -1};
    ImagePlaneXDirection = vector{1, 0, 0};
    ImagePlaneYDirection = vector{0, 1, 0};
    ClipDistance = 0.1;
    ORB = 2.0;
    RaytraceResolution = 0.02;
    BoxClippingIsWanted = false;
    TheImplicitSurfaceType = QuadraticImplicitSurfaceType;
    SetImplicitEquationTestHook(UnitSphere);
    gEvaluations = 0;
  }
  void TearDown() override { SetImplicitEquationTestHook(nullptr); }

  // Traces the sample (x, y); returns whether it hit, the evaluations used.
  static bool Trace(double x, double y, int& evaluations) {
    gEvaluations = 0;
    ThePoint2D = Point2D{x, y};
    GetThePoint3DAndTheRayDirection();
    const bool hit = FirstRaySurfaceIntersectionPointExists();
    GetFirstIntersectionPointAndSurfaceNormal();
    evaluations = gEvaluations.load();
    return hit;
  }
  static void ExpectNear(const vector& a, const vector& b, double tol) {
    EXPECT_NEAR(a.X, b.X, tol);
    EXPECT_NEAR(a.Y, b.Y, tol);
    EXPECT_NEAR(a.Z, b.Z, tol);
  }
};

TEST_F(RayTest, RaysStartAtTheEyeThroughTheImagePlanePointWithoutItsCentre) {
  ImagePlaneCenter = vector{5, 5, 5};  // never added
  ThePoint2D = Point2D{3, 4};
  GetThePoint3DAndTheRayDirection();
  ExpectNear(ThePoint3D, vector{3, 4, 0}, 0);
  ExpectNear(TheRayDirection, vector{0.3 / std::sqrt(1.25), 0.4 / std::sqrt(1.25), -1 / std::sqrt(1.25)}, 1e-15);
  EXPECT_NEAR(CosTheta, 1 / std::sqrt(1.25), 1e-15);
  ImagePlaneCenter = vector{};
}

TEST_F(RayTest, QuadraticMethodCostsThreeEvaluationsPerRayAndSixMoreForTheNormalOfAHit) {
  int evaluations = 0;
  EXPECT_TRUE(Trace(0, 0, evaluations));
  EXPECT_EQ(evaluations, 9);
  ExpectNear(TheSurfacePoint, vector{0, 0, 1}, 1e-12);
  ExpectNear(TheSurfaceNormalVector, vector{0, 0, 1}, 1e-9);
  // Root1 takes +sqrt(D): the far root; the near one is chosen.
  EXPECT_NEAR(Root1, 11, 1e-12);
  EXPECT_NEAR(Root2, 9, 1e-12);
  EXPECT_EQ(DistanceToPoint, Root2);
  EXPECT_FALSE(Trace(1.5, 0, evaluations));
  EXPECT_EQ(evaluations, 3);
}

TEST_F(RayTest, ClipPlaneBetweenTheRootsShowsTheFarRootAndBeforeBothIsAMiss) {
  struct Case {
    double clip;
    bool hit;
    double z;
  } cases[] = {{0.1, true, 1}, {9.5, true, -1}, {12, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    ClipDistance = c.clip;
    int evaluations = 0;
    EXPECT_EQ(Trace(0, 0, evaluations), c.hit);
    if (c.hit) ExpectNear(TheSurfacePoint, vector{0, 0, c.z}, 1e-12);
  }
}

TEST_F(RayTest, MarchingMissOfTheSearchSphereEvaluatesNothingAndAHitIsRefined) {
  for (std::int16_t type : {3, 4, 5}) {
    SCOPED_TRACE(type);
    TheImplicitSurfaceType = type;
    int evaluations = 0;
    EXPECT_FALSE(Trace(5, 0, evaluations));
    EXPECT_EQ(evaluations, 0);
    ASSERT_TRUE(Trace(0.3, 0.2, evaluations));
    EXPECT_NEAR(Norm(TheSurfacePoint), 1.0, 0.001);
    EXPECT_GT(TheSurfacePoint.Z, 0);  // the near side
    vector n = TheSurfacePoint;
    Normalize(n);
    ExpectNear(TheSurfaceNormalVector, n, 0.002);
  }
}

TEST_F(RayTest, TheMarchStartsAtAClipPlaneInsideTheSphereAndSeesTheSurfaceFromInside) {
  TheImplicitSurfaceType = GeneralImplicitSurfaceType;
  ClipDistance = 10;  // the plane through the origin
  int evaluations = 0;
  ASSERT_TRUE(Trace(0, 0, evaluations));
  ExpectNear(TheSurfacePoint, vector{0, 0, -1}, 0.001);
}

TEST_F(RayTest, AProbeOfExactlyZeroIsNoSignChange) {
  TheImplicitSurfaceType = GeneralImplicitSurfaceType;
  SetImplicitEquationTestHook(PlaneAtHeight);
  gPlaneHeight = 0;
  // From z = 2 a single step of 0.5, then one of f = 1.5, land exactly on
  // z = 0: that product and every later one is 0.
  RaytraceResolution = 0.5;
  int evaluations = 0;
  EXPECT_FALSE(Trace(0, 0, evaluations));
  // The plane 0.05 with the sign turned: the first step of 2.05 crosses it.
  SetImplicitEquationTestHook(BelowPlaneAtHeight);
  gPlaneHeight = 0.05;
  RaytraceResolution = 0.3;
  EXPECT_TRUE(Trace(0, 0, evaluations));
  EXPECT_NEAR(TheSurfacePoint.Z, 0.05, 0.001);
}

TEST_F(RayTest, AMarchStepThatIsNotAPositiveNumberFallsBackWithoutChangingTheSetting) {
  TheImplicitSurfaceType = GeneralImplicitSurfaceType;
  const double bad[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()};
  for (double r : bad) {
    SCOPED_TRACE(r);
    RaytraceResolution = r;
    int evaluations = 0;
    EXPECT_TRUE(Trace(0, 0, evaluations));
    EXPECT_NEAR(TheSurfacePoint.Z, 1, 0.001);
    if (std::isnan(r))
      EXPECT_TRUE(std::isnan(RaytraceResolution));
    else
      EXPECT_EQ(RaytraceResolution, r);
  }
}

TEST_F(RayTest, AFunctionThatIsNaNMissesInBothMethods) {
  SetImplicitEquationTestHook(NaNEverywhere);
  for (std::int16_t type : {2, 5}) {
    TheImplicitSurfaceType = type;
    int evaluations = 0;
    EXPECT_FALSE(Trace(0, 0, evaluations)) << type;
  }
}

TEST_F(RayTest, LineFromTheOriginFindsTheOutermostCrossingOrNothing) {
  const vector d{0, 3, 4};  // not normalized: used as given
  ASSERT_TRUE(IntersectSurfaceWithLineFromOrigin(d));
  EXPECT_NEAR(Root1, 0.2, 0.00049);
  SetImplicitEquationTestHook(PositiveEverywhere);
  TheSurfacePoint = vector{7, 7, 7};
  EXPECT_FALSE(IntersectSurfaceWithLineFromOrigin(d));
  EXPECT_EQ(TheSurfacePoint, (vector{7, 7, 7}));
}

TEST_F(RayTest, PointVisibility) {
  EXPECT_TRUE(Point3DIsVisible(vector{0, 0, 1.001}));    // front of the sphere
  EXPECT_FALSE(Point3DIsVisible(vector{0, 0, -1.001}));  // behind it
  EXPECT_FALSE(Point3DIsVisible(vector{0, 0, 12}));      // behind the eye
  // Its neighbour at 1 % of the way to the eye lies exactly on the surface.
  const vector p{0, 0, 0.5};
  SetImplicitEquationTestHook(PlaneAtHeight);
  gPlaneHeight = LinearCombination(0.99, 0.01, p, ViewPoint).Z;
  EXPECT_FALSE(Point3DIsVisible(p));
  // A line to the eye that misses the search sphere.
  SetImplicitEquationTestHook(UnitSphere);
  ORB = 0.5;
  EXPECT_TRUE(Point3DIsVisible(vector{5, 0, -1}));
}

// ------------------------------------------------------------- colours

class RayColourTest : public RayTest {
 protected:
  void SetUp() override {
    RayTest::SetUp();
    CreateMyColors();
    InitializeLightSources();
    SetLightSourceAmbient(0);
    Source0->SetSpectrum(0.5, 0.5, 0.5);
    for (LightSource* s : {Source1, Source2, Source3}) s->SetSpectrum(0, 0, 0);
    WantsColorView = false;
    IntrinsicColor = RGBValue{1, 1, 1};
    TheSurface = 1101;
  }
  void TearDown() override {
    WantsColorView = false;
    RayTest::TearDown();
  }
  static std::uint16_t Channel(double v) { return RGBValue2RGBColor(RGBValue{v, v, v}).Red; }
};

TEST_F(RayColourTest, GreyShadingWhenColourIsOff) {
  ThePoint2D = Point2D{0, 0};  // face-on: the clamp 0.99
  GetPixelColor(1);
  ASSERT_TRUE(RayAndSurfaceIntersect);
  EXPECT_EQ(PixelRGBColor, RGBValue2RGBColor(RGBValue{0.99, 0.99, 0.99}));
  ThePoint2D = Point2D{0.99, 0};  // near the rim: nearly edge-on
  GetPixelColor(1);
  ASSERT_TRUE(RayAndSurfaceIntersect);
  const double c = std::fabs(DotProd(TheRayDirection, TheSurfaceNormalVector));
  ASSERT_LT(c, 0.3);
  const double t = (0.8 * c + 0.2) * (0.8 * c + 0.2) * 0.8 + 0.2;
  EXPECT_EQ(PixelRGBColor.Red, Channel(t * t));
  EXPECT_LT(PixelRGBColor.Red, Channel(0.1));
  EXPECT_GT(PixelRGBColor.Red, Channel(0.0538));
  // A miss changes nothing but the hit flag.
  const RGBColor before = PixelRGBColor;
  ThePoint2D = Point2D{1.5, 0};
  GetPixelColor(1);
  EXPECT_FALSE(RayAndSurfaceIntersect);
  EXPECT_EQ(PixelRGBColor, before);
}

TEST_F(RayColourTest, BackFacesGetOnlyTheFloorOfTheEyeHighlight) {
  SpecularRatio = 0.5;
  SpecularExponent = 2;
  TheRayDirection = vector{0, 0, -1};
  TheSurfaceNormalVector = vector{0, 0, 1};
  const RGBColor front = RayTracingSurfColor(3);
  TheSurfaceNormalVector = vector{0, 0, -1};
  const RGBColor back = RayTracingSurfColor(3);
  // Diffuse (1 - 0.6 SR) on both sides; highlight 1 in front, 0.1^2 behind.
  EXPECT_EQ(front.Red, Channel(0.5 * (0.7 + 0.5)));
  EXPECT_EQ(back.Red, Channel(0.5 * (0.7 + 0.5 * 0.01)));
}

TEST_F(RayColourTest, GridLinesOnlyOnTheImplicitTorusAtDetailOne) {
  TheRayDirection = vector{0, 0, -1};
  TheSurfaceNormalVector = vector{0, 0, 1};
  FirstIntersectionPoint = vector{1, 0.3, 0};  // height 0: on a height line
  MinStep = 0.01;
  TheSurface = 1106;
  EXPECT_EQ(RayTracingSurfColor(1), GrayColors[11]);
  EXPECT_NE(RayTracingSurfColor(3), GrayColors[11]);
  TheSurface = 1101;
  EXPECT_NE(RayTracingSurfColor(1), GrayColors[11]);
  TheSurface = 1106;
  FirstIntersectionPoint = vector{1, 0.3, 0.013};  // between the lines
  EXPECT_NE(RayTracingSurfColor(1), GrayColors[11]);
}

TEST_F(RayColourTest, AnaglyphPixelsSeenByOneEyeOnly) {
  SpecularRatio = 0;
  ThePoint2D = Point2D{1.05, 0};  // outside the sphere's disc seen from (0, 0, 10)
  RightEyeLocation = vector{5, 0, 10};
  LeftEyeLocation = vector{0, 0, 10};
  for (int bg : {BlackBackground, WhiteBackground}) {
    SCOPED_TRACE(bg);
    TheBackground = bg;
    GetAnaglyphPixelColor();
    EXPECT_TRUE(RayAndSurfaceIntersect);
    EXPECT_EQ(ViewPoint, LeftEyeLocation);
    EXPECT_EQ(TheEye, TheLeftEye);
    if (bg == BlackBackground) {
      EXPECT_EQ(PixelRGBColor.Red, 0);
      EXPECT_GT(PixelRGBColor.Green, 0);
      EXPECT_EQ(PixelRGBColor.Blue, 0);
    } else {
      EXPECT_EQ(PixelRGBColor.Red, 65535);
      EXPECT_LT(PixelRGBColor.Green, 65535);
      EXPECT_EQ(PixelRGBColor.Blue, 65535);  // 0.5 max(1, r) + 0.5
    }
  }
  // Seen by neither eye: no hit.
  ThePoint2D = Point2D{5, 0};
  GetAnaglyphPixelColor();
  EXPECT_FALSE(RayAndSurfaceIntersect);
  TheBackground = WhiteBackground;
}


// ------------------------------------------------------------- passes

// The unit sphere on a camera at (0, 0, 10) in the running program's window.
class RayPassPixels : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped()) return;
    SceneDefaults();
  }
  static void SceneDefaults() {
    CreateMyColors();
    SetLightSourceDefaults();
    SetImplicitEquationTestHook(UnitSphere);
    TheImplicitSurfaceType = QuadraticImplicitSurfaceType;
    TheSurface = 1101;
    TheSurfaceType = ArrayType;
    WantsColorView = false;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    VisibleAxes = false;
    BoxClippingIsWanted = false;
    AnimationInProgress = false;
    TheBackground = WhiteBackground;
    TheProjection = Perspective;
    LookTowardsOriginFrom(0, 0, 10);
    SetScaling(1.0);
    ORB = 2.0;
    RaytraceResolution = 0.02;
  }
  void TearDown() override {
    SetImplicitEquationTestHook(nullptr);
    WantsAnaglyphStereo = WantsCrossEyedStereo = false;
    TheBackground = WhiteBackground;
  }
  static int Row(double y) { return XGraphicsWindow->poGOffsY + D(y); }
  static gui::Colour PixelAt(double x, double y) { return gui::ColourAt(gui::GraphicsWindowDrawable(), R(x), Row(y)); }
  static gui::Snapshot Pane() {
    gui::PumpEvents();
    return gui::Grab(gui::GraphicsWindowDrawable());
  }
  static void QueueEscape() {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(XGraphicsWindow->fxWindowRef->window));
    event->key.keyval = GDK_Escape;
    event->key.time = GDK_CURRENT_TIME;
    gdk_event_put(event);
    gdk_event_free(event);
    RereadPolledInput();
  }
  static void DropEvents() {
    while (GdkEvent* e = gdk_event_get()) gdk_event_free(e);
    RereadPolledInput();
  }
};

TEST_F(RayPassPixels, FullPassPaintsTheLitDiscOfTheSphereTheSameEachTime) {
  IterateOverPixels();
  const gui::Snapshot first = Pane();
  const int cx = R(0), cy = Row(0);
  const unsigned centre = first.At(cx, cy) & 0xFF;
  EXPECT_EQ(first.At(cx, cy), (centre << 16) | (centre << 8) | centre);  // grey
  EXPECT_GT(centre, 0xF0u);
  // The silhouette: the tangent cone from the eye cuts the image plane at
  // radius 10 / sqrt(99).
  const double radius = 10.0 / std::sqrt(99.0) * Graphic_Scale;
  int left = cx, right = cx;
  while (first.At(left - 1, cy) != gui::kWhite) --left;
  while (first.At(right + 1, cy) != gui::kWhite) ++right;
  EXPECT_NEAR(cx - left, radius, 1.0);
  EXPECT_NEAR(right - cx, radius, 1.0);
  EXPECT_LT(first.At(right - 2, cy) & 0xFF, centre);  // darker near the rim
  EXPECT_EQ(first.At(1, XGraphicsWindow->poGOffsY + 1), gui::kWhite);
  EXPECT_EQ(SurfaceColorationOption, WhitePaintOption);
  EXPECT_EQ(IntrinsicColor, (RGBValue{1, 1, 1}));
  XGPort->XSetForeColor(MyBlack);
  IterateOverPixels();
  const gui::Snapshot second = Pane();
  for (int y = 0; y < first.Height(); y += 3)
    for (int x = 0; x < first.Width(); x += 3) ASSERT_EQ(first.At(x, y), second.At(x, y)) << x << "," << y;
}

// The columns after the last poll go to the pane after the run, those before
// it at the polls: wherever the polls (every 20th column) fall on the disc,
// every column across it is lit.
TEST_F(RayPassPixels, EveryColumnOfTheDiscIsPutWhereverThePollsFall) {
  const std::int16_t savedOX = OX;
  const double radius = 10.0 / std::sqrt(99.0) * Graphic_Scale;
  for (const int shift : {0, 5, 10, 15}) {
    SCOPED_TRACE(shift);
    OX = static_cast<std::int16_t>(savedOX + shift);
    IterateOverPixels();
    const gui::Snapshot pane = Pane();
    const int cx = R(0), cy = Row(0);
    for (int x = cx - static_cast<int>(radius) + 1; x < cx + static_cast<int>(radius); ++x)
      ASSERT_NE(pane.At(x, cy), gui::kWhite) << "column " << x << " of the disc from " << cx - radius << " to "
                                             << cx + radius;
  }
  OX = savedOX;
}

TEST_F(RayPassPixels, PreviewBlocksCoverTheDiscAndEvenBlocksAreOnePixelSmaller) {
  IterateOverSuperPixels(7);
  const gui::Snapshot seven = Pane();
  const int cy = Row(0);
  // Along the centre row the colour changes only at block boundaries.
  const int base = R(XMin - RayTracingScreenCenterPoint2D.X) - 3;
  for (int x = R(-0.8); x < R(0.8); ++x)
    if (seven.At(x, cy) != seven.At(x + 1, cy)) {
      EXPECT_EQ((x + 1 - base) % 7, 0) << x;
    }
  EXPECT_NE(seven.At(R(0), cy), gui::kWhite);
  // Blocks of 4 are 3 x 3: one background row and column every 4 pixels
  // inside the disc.
  IterateOverSuperPixels(4);
  const gui::Snapshot four = Pane();
  const int x0 = R(-0.3), x1 = R(0.3), y0 = Row(0.3), y1 = Row(-0.3);
  std::vector<int> whiteColumns, whiteRows;
  for (int x = x0; x < x1; ++x) {
    bool white = true;
    for (int y = y0; y < y1; ++y) white = white && four.At(x, y) == gui::kWhite;
    if (white) whiteColumns.push_back(x);
  }
  for (int y = y0; y < y1; ++y) {
    bool white = true;
    for (int x = x0; x < x1; ++x) white = white && four.At(x, y) == gui::kWhite;
    if (white) whiteRows.push_back(y);
  }
  for (const std::vector<int>* lines : {&whiteColumns, &whiteRows}) {
    ASSERT_GE(lines->size(), 3u);
    for (std::size_t i = 1; i < lines->size(); ++i) EXPECT_EQ((*lines)[i] - (*lines)[i - 1], 4);
  }
}

TEST_F(RayPassPixels, AnaglyphOnBlackHasRedAndGreenFringesOnOppositeSides) {
  WantsAnaglyphStereo = true;
  TheBackground = BlackBackground;
  EyeSeparationMultiplier = 1;
  const vector savedViewPoint = ViewPoint;
  IterateOverPixels();
  EXPECT_EQ(ViewPoint, savedViewPoint);
  const gui::Snapshot s = Pane();
  const int cy = Row(0);
  int redOnly = 0, greenOnly = 0, redX = 0, greenX = 0;
  for (int x = 0; x < s.Width(); ++x) {
    const gui::Colour c = s.At(x, cy);
    const unsigned r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
    EXPECT_EQ(b, 0u);
    if (r > 0 && g == 0) ++redOnly, redX = x;
    if (g > 0 && r == 0) ++greenOnly, greenX = x;
  }
  ASSERT_GT(redOnly, 0);
  ASSERT_GT(greenOnly, 0);
  EXPECT_TRUE((redX < R(0)) != (greenX < R(0)));
}

TEST_F(RayPassPixels, AnAbortedCrossEyedPassRestoresTheCameraAndLeavesThePreviewShown) {
  IterateOverSuperPixels(5);
  const gui::Snapshot preview = Pane();
  WantsCrossEyedStereo = true;
  CrossEyedStereoTranslation = 120;
  CrossEyedStereoImageSeparationAdjustment = 20;
  const vector savedViewPoint = ViewPoint;
  const std::int16_t savedOX = OX;
  QueueEscape();
  IterateOverPixels();
  // Read before any repaint the toolkit may ask for.
  EXPECT_EQ(ViewPoint, savedViewPoint);
  EXPECT_EQ(OX, savedOX);
  const gui::Snapshot after = gui::Grab(gui::GraphicsWindowDrawable());
  DropEvents();
  for (int y = 0; y < preview.Height(); y += 2)
    for (int x = 0; x < preview.Width(); x += 2) ASSERT_EQ(preview.At(x, y), after.At(x, y)) << x << "," << y;
  // Without the key the pair is drawn: two discs side by side.
  IterateOverPixels();
  EXPECT_EQ(ViewPoint, savedViewPoint);
  EXPECT_EQ(OX, savedOX);
  EXPECT_EQ(TheEye, TheLeftEye);
  const gui::Snapshot pair = Pane();
  const int shift = CrossEyedStereoTranslation - CrossEyedStereoImageSeparationAdjustment;
  ASSERT_GT(shift, 0);
  EXPECT_NE(pair.At(R(0) - shift, Row(0)), gui::kWhite);  // the right eye's picture, left
  EXPECT_NE(pair.At(R(0) + shift, Row(0)), gui::kWhite);  // the left eye's picture, right
}

double ConstantDensity(double, double, double) { return 2.0; }

TEST_F(RayPassPixels, VoxelDensitiesAreGreyInsideTheDiscAndBlackOutside) {
  SetVoxelMassDensityTestHook(ConstantDensity);
  MeanDensityOfVoxel = 2.0;
  ORB = 3.0;
  WantsAnaglyphStereo = true;
  WantsVolumetricRendering = false;
  XMin = -1234;
  IterateOverPixelsForVoxels();
  const gui::Snapshot s = Pane();
  EXPECT_EQ(XMin, -1234);
  EXPECT_FALSE(WantsAnaglyphStereo);
  EXPECT_TRUE(WantsVolumetricRendering);
  EXPECT_EQ(TheBackground, BlackBackground);
  RGBColor grey;
  XHSLToRGB(HSLColor{0, 0, Intensity2SmallFract(0.3)}, grey);
  const gui::Colour g = grey.Red >> 8;
  EXPECT_EQ(s.At(R(0), Row(0)), (g << 16) | (g << 8) | g);
  EXPECT_EQ(s.At(R(1.9), Row(0)), (g << 16) | (g << 8) | g);
  EXPECT_EQ(s.At(R(2.1), Row(0)), gui::kBlack);  // outside the radius-2 disc
  // A sphere smaller than the disc: its rays miss beyond it.
  ORB = 1.0;
  IterateOverPixelsForVoxels();
  EXPECT_EQ(Pane().At(R(1.5), Row(0)), gui::kBlack);
  // A zero mean density: black.
  MeanDensityOfVoxel = 0;
  IterateOverPixelsForVoxels();
  EXPECT_EQ(Pane().At(R(0), Row(0)), gui::kBlack);
  SetVoxelMassDensityTestHook(nullptr);
  MeanDensityOfVoxel = 0;
}

TEST_F(RayPassPixels, AnAbortedVoxelRenderingLeavesABlackPane) {
  SetVoxelMassDensityTestHook(ConstantDensity);
  MeanDensityOfVoxel = 2.0;
  ORB = 3.0;
  TheBackground = BlackBackground;
  IterateOverPixelsForVoxels();
  ASSERT_NE(Pane().At(R(0), Row(0)), gui::kBlack);
  WantsVolumetricRendering = false;
  QueueEscape();
  IterateOverPixelsForVoxels();
  DropEvents();
  const gui::Snapshot s = Pane();
  EXPECT_EQ(s.At(R(0), Row(0)), gui::kBlack);
  EXPECT_EQ(s.At(R(-1.5), Row(0)), gui::kBlack);
  EXPECT_TRUE(WantsVolumetricRendering);
  SetVoxelMassDensityTestHook(nullptr);
  MeanDensityOfVoxel = 0;
}

TEST(VoxelIntegral, ShortChordsStillGetOneBoolePanel) {
  SetVoxelMassDensityTestHook([](double, double, double) { return 3.0; });
  ViewPoint = vector{0, 0, 10};
  TheRayDirection = vector{0, 0, -1};
  RaytraceResolution = 0.02;
  EXPECT_NEAR(IntegralOfDensityAlongRay(9.0, 9.01), 0.03, 1e-12);  // shorter than 4 steps
  EXPECT_NEAR(IntegralOfDensityAlongRay(8.0, 12.0), 12.0, 1e-9);
  RaytraceResolution = 0;  // falls back to 0.02 instead of dividing by zero
  EXPECT_NEAR(IntegralOfDensityAlongRay(8.0, 12.0), 12.0, 1e-9);
  SetVoxelMassDensityTestHook(nullptr);
}


TEST_F(RayPassPixels, TheCoarseScanBoundsTheFullPassAndKeepsItsRangeWhenNothingHits) {
  FindEffectiveXMinAndXMax();
  ASSERT_TRUE(EffectiveXMinFound);
  const double rim = 10.0 / std::sqrt(99.0);
  EXPECT_NEAR(EffectiveXMin, -rim, 5 * MinStep);
  EXPECT_NEAR(EffectiveXMax, rim, 5 * MinStep);
  EXPECT_LT(EffectiveXMin, 0);
  const double lo = EffectiveXMin, hi = EffectiveXMax;
  SetImplicitEquationTestHook(PositiveEverywhere);
  FindEffectiveXMinAndXMax();
  EXPECT_FALSE(EffectiveXMinFound);
  EXPECT_EQ(EffectiveXMin, lo);
  EXPECT_EQ(EffectiveXMax, hi);
  // The full pass then paints nothing.
  IterateOverPixels();
  const gui::Snapshot s = Pane();
  // The graphics pane (the toolbar lies below it).
  EXPECT_EQ(s.CountDifferent(gui::kWhite, {GraphicsScreen.Left, XGraphicsWindow->poGOffsY + GraphicsScreen.Top,
                                           GraphicsScreen.Right, XGraphicsWindow->poGOffsY + GraphicsScreen.Bottom}),
            0);
}

// The button of the stop that comes during the coarse scan: up at the polls'
// first reading, down from the second on; each reading is a fresh one.
int gScanReadings = 0;
std::uint32_t ButtonFromTheSecondReading() { return ++gScanReadings >= 2 ? kMBButtonModifier : 0; }
std::uint64_t gScanPollNow = 0;
std::uint64_t SteppingScanPollClock() { return gScanPollNow += kInputPollInterval; }

// The coarse scan that bounds the full pass looks at the stop rule as it
// goes: a click that comes after its first look ends it, with the bounds as
// they were, and the full pass does not begin. (A stop that comes before
// the trace is seen by the previews' first look whatever the scan does.)
TEST_F(RayPassPixels, AStopThatComesDuringTheCoarseScanEndsIt) {
  EffectiveXMin = -7;
  EffectiveXMax = 7;
  SetPollClockForTesting(&SteppingScanPollClock);
  SetModifierSourceForTesting(&ButtonFromTheSecondReading);
  gScanReadings = 0;
  RereadPolledInput();
  const bool scanned = FindEffectiveXMinAndXMax();
  const int readings = gScanReadings;
  SetModifierSourceForTesting(nullptr);
  SetPollClockForTesting(nullptr);
  RereadPolledInput();
  EXPECT_FALSE(scanned) << "the scan went on after the stop";
  EXPECT_GE(readings, 2) << "the scan looked at the stop rule once at most";
  EXPECT_EQ(EffectiveXMin, -7);
  EXPECT_EQ(EffectiveXMax, 7);
}

TEST_F(RayPassPixels, TheFastRedrawOfAnImplicitSurfacePaintsSevenPixelBlocksWithoutAnaglyph) {
  TheCategory = SurfaceCategory;
  TheSurfaceKind = 3;
  ImplicitSurfaceRenderStyle = 1;
  WantsVoxelPointCloudRendering = false;
  WantsAnaglyphStereo = true;
  Source0->SetSpectrum(0.5, 0.5, 0.5);
  VSFastDrawTheObject();
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_EQ(Source0->ItsRGBValue, (RGBValue{0.5, 0.5, 0.5}));
  const gui::Snapshot s = Pane();
  const int cy = Row(0);
  const gui::Colour c = s.At(R(0), cy);
  const unsigned g = c & 0xFF;
  EXPECT_EQ(c, (g << 16) | (g << 8) | g);  // a grey, not a red and green pair
  EXPECT_NE(c, gui::kWhite);
  const int base = R(XMin - RayTracingScreenCenterPoint2D.X) - 3;
  int changes = 0;
  for (int x = R(-0.8); x < R(0.8); ++x)
    if (s.At(x, cy) != s.At(x + 1, cy)) {
      ++changes;
      EXPECT_EQ((x + 1 - base) % 7, 0) << x;
    }
  EXPECT_GT(changes, 2);
  WantsAnaglyphStereo = false;
  TheSurfaceKind = 0;
  ImplicitSurfaceRenderStyle = 0;
}

// ------------------------------------------------------------- threads

// A torus about the z axis (radii 1 and 0.4), traced by marching.
double Torus(double x, double y, double z) {
  const double q = x * x + y * y + z * z + 1.0 - 0.16;
  return q * q - 4.0 * (x * x + y * y);
}

double GradedDensity(double x, double y, double z) { return 1.0 + x * x + 0.5 * y - 0.25 * z; }

class RayPassThreads : public RayPassPixels {
 protected:
  void TearDown() override {
    RayTracingThreads = 0;
    SetVoxelMassDensityTestHook(nullptr);
    MeanDensityOfVoxel = 0;
    TheSurface = 1101;
    RayPassPixels::TearDown();
  }
  // The pane after pass() on one thread and on four.
  static void Both(const std::function<void()>& pass, gui::Snapshot& one, gui::Snapshot& four) {
    RayTracingThreads = 1;
    pass();
    one = Pane();
    RayTracingThreads = 4;
    pass();
    four = Pane();
  }
};

TEST_F(RayPassThreads, EveryPassDrawsTheSamePictureOnOneThreadAndOnSeveral) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> pass;
  };
  const std::vector<Case> cases = {
      {"lit sphere, full pass", [] { WantsColorView = true; }, [] { IterateOverPixels(); }},
      {"grey sphere, refined preview of 4", [] { WantsColorView = false; }, [] { IterateOverSuperPixels(4); }},
      {"lit torus with grid lines, full pass",
       [] {
         WantsColorView = true;
         SetImplicitEquationTestHook(Torus);
         TheImplicitSurfaceType = GeneralImplicitSurfaceType;
         TheSurface = 1106;
       },
       [] { IterateOverPixels(); }},
      {"torus, preview of 3",
       [] {
         SetImplicitEquationTestHook(Torus);
         TheImplicitSurfaceType = GeneralImplicitSurfaceType;
       },
       [] { IterateOverSuperPixels(3); }},
      {"anaglyph on white",
       [] {
         WantsAnaglyphStereo = true;
         EyeSeparationMultiplier = 1;
       },
       [] { IterateOverPixels(); }},
      {"cross-eyed pair",
       [] {
         WantsCrossEyedStereo = true;
         CrossEyedStereoTranslation = 120;
         CrossEyedStereoImageSeparationAdjustment = 20;
       },
       [] { IterateOverPixels(); }},
      {"voxel densities",
       [] {
         SetVoxelMassDensityTestHook(GradedDensity);
         MeanDensityOfVoxel = 1.0;
         ORB = 3.0;
       },
       [] { IterateOverPixelsForVoxels(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneDefaults();
    c.setUp();
    gui::Snapshot one, four;
    Both(c.pass, one, four);
    ASSERT_EQ(one.Width(), four.Width());
    ASSERT_EQ(one.Height(), four.Height());
    const gui::PixelBox pane{GraphicsScreen.Left, XGraphicsWindow->poGOffsY + GraphicsScreen.Top, GraphicsScreen.Right,
                             XGraphicsWindow->poGOffsY + GraphicsScreen.Bottom};
    // Something of the surface is drawn, in several shades.
    EXPECT_GT(one.DistinctColours(pane), 8);
    long differing = 0;
    for (int y = 0; y < one.Height(); ++y)
      for (int x = 0; x < one.Width(); ++x) differing += one.At(x, y) != four.At(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    WantsAnaglyphStereo = WantsCrossEyedStereo = false;
    SetVoxelMassDensityTestHook(nullptr);
  }
}

TEST_F(RayPassThreads, AnAbortKeepsTheColumnsBeforeItsPollAndDropsThoseComputedAhead) {
  // The threads run ahead of the poll; what they computed past it must not
  // reach the update buffer.
  RayTracingThreads = 4;
  WantsColorView = true;
  auto updateBuffer = [] {
    gui::PumpEvents();
    return gui::Grab(reinterpret_cast<GdkDrawable*>(UpdateGW->foPixmap));
  };
  IterateOverPixels();
  const gui::Snapshot full = updateBuffer();
  const int firstColumn = R(EffectiveXMin - 7.0 * MinStep - RayTracingScreenCenterPoint2D.X);
  int poll = firstColumn;
  while (poll % 20 != 0) ++poll;
  QueueEscape();
  IterateOverPixels();
  const gui::Snapshot aborted = updateBuffer();
  DropEvents();
  ASSERT_GT(full.CountDifferent(gui::kWhite, {poll, 0, full.Width(), full.Height()}), 1000);
  long wrong = 0;
  for (int y = 0; y < full.Height(); ++y)
    for (int x = 0; x < full.Width(); ++x) {
      const gui::Colour expected = x < poll ? full.At(x, y) : gui::kWhite;
      wrong += aborted.At(x, y) != expected ? 1 : 0;
    }
  EXPECT_EQ(wrong, 0);
}

std::mutex gThreadsMutex;
std::set<std::thread::id> gThreadsSeen;
std::atomic<bool> gHoldUntilASecondThread{false};
double SphereSeenByThread(double x, double y, double z) {
  bool first = false;
  {
    const std::lock_guard<std::mutex> lock(gThreadsMutex);
    first = gThreadsSeen.empty();
    gThreadsSeen.insert(std::this_thread::get_id());
  }
  // However loaded the machine: the first evaluation waits (up to 5 s) for
  // an evaluation on another thread.
  if (first && gHoldUntilASecondThread)
    for (int t = 0; t < 5000; ++t) {
      {
        const std::lock_guard<std::mutex> lock(gThreadsMutex);
        if (gThreadsSeen.size() > 1) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  return x * x + y * y + z * z - 1.0;
}

TEST_F(RayPassThreads, AFormulaSurfaceIsTracedOnTheCallingThreadOnly) {
  const std::int16_t savedCategory = TheOriginalCategory;
  const std::int16_t savedSpaceCurve = TheSpaceCurve;
  SetImplicitEquationTestHook(SphereSeenByThread);
  RayTracingThreads = 4;
  struct Case {
    const char* name;
    std::int16_t category, surface, spaceCurve;
    bool oneThread;
  };
  const Case cases[] = {
      {"surface from the table", SurfaceCategory, 1101, 0, false},
      {"user formula surface", SurfaceCategory, UserDefined_Implicit, 0, true},
      {"user implicit space curve", SpaceCurveCategory, 1101, UserImplicitSpaceCurve, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TheOriginalCategory = c.category;
    TheSurface = c.surface;
    TheSpaceCurve = c.spaceCurve;
    EXPECT_EQ(RayTracingThreadCount(), c.oneThread ? 1 : 4);
    gThreadsSeen.clear();
    gHoldUntilASecondThread = !c.oneThread;
    IterateOverPixels();
    if (c.oneThread) {
      EXPECT_EQ(gThreadsSeen, (std::set<std::thread::id>{std::this_thread::get_id()}));
    } else {
      EXPECT_GT(gThreadsSeen.size(), 1u);
    }
  }
  TheOriginalCategory = savedCategory;
  TheSpaceCurve = savedSpaceCurve;
}

TEST_F(RayPassThreads, TheAnaglyphPassLeavesTheSharedEyeAloneWhileItRuns) {
  // The eyes move only the pass threads' own copies: the camera is the same
  // before and after, and the last eye is the left one, as on one thread.
  WantsAnaglyphStereo = true;
  TheBackground = BlackBackground;
  EyeSeparationMultiplier = 1;
  RayTracingThreads = 4;
  TheEye = TheRightEye;
  const vector saved = ViewPoint;
  IterateOverPixels();
  EXPECT_EQ(ViewPoint, saved);
  EXPECT_EQ(TheEye, TheLeftEye);
  // Outside a pass a single sample still moves ViewPoint to the left eye.
  SetLeftAndRightEyeViewPoints();
  ThePoint2D = Point2D{0, 0};
  GetAnaglyphPixelColor();
  EXPECT_EQ(ViewPoint, LeftEyeLocation);
  ViewPoint = saved;
}

TEST(PassThreadRuns, CheckpointsSeeEveryEarlierItemDoneAndAFalseOneStopsTheRun) {
  RayTracingThreads = 4;
  constexpr int kItems = 400;
  std::vector<std::atomic<int>> runs(kItems);
  std::mutex seenMutex;
  std::set<std::thread::id> threads;
  std::atomic<bool> waitForASecondThread{false};
  const std::function<void(int)> work = [&](int i) {
    volatile double x = 0;
    for (int k = 0; k < 2000; ++k) x = x + std::sqrt(static_cast<double>(k + i));
    runs[static_cast<std::size_t>(i)].fetch_add(1);
    {
      const std::lock_guard<std::mutex> lock(seenMutex);
      threads.insert(std::this_thread::get_id());
    }
    // However loaded the machine, the first item holds its thread until
    // another one has taken an item (or for 5 s).
    if (i == 0 && waitForASecondThread)
      for (int t = 0; t < 5000; ++t) {
        {
          const std::lock_guard<std::mutex> lock(seenMutex);
          if (threads.size() > 1) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
  };
  struct Case {
    const char* name;
    std::vector<int> checkpoints;
    int stopAt;  // the checkpoint that answers false, -1 for none
  };
  const Case cases[] = {
      {"no checkpoints", {}, -1},
      {"every checkpoint answers true", {0, 40, 41, 200, 399, 400}, -1},
      {"the third checkpoint stops", {20, 60, 100, 140, 180}, 100},
      {"a checkpoint before any item stops", {0, 10}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::atomic<int>& r : runs) r = 0;
    threads.clear();
    waitForASecondThread = c.checkpoints.empty();
    std::vector<int> called;
    bool earlierDone = true;
    const int stop = ComputeOnPassThreads(kItems, work, c.checkpoints, [&](int k) {
      called.push_back(k);
      for (int i = 0; i < k; ++i) earlierDone = earlierDone && runs[static_cast<std::size_t>(i)] == 1;
      return k != c.stopAt;
    });
    EXPECT_TRUE(earlierDone);
    EXPECT_EQ(stop, c.stopAt);
    std::vector<int> expected;
    for (int k : c.checkpoints) {
      expected.push_back(k);
      if (k == c.stopAt) break;
    }
    EXPECT_EQ(called, expected);
    for (int i = 0; i < kItems; ++i) {
      // Each item runs at most once, and all of them unless stopped.
      EXPECT_LE(runs[static_cast<std::size_t>(i)], 1) << i;
      if (c.stopAt < 0 || i < c.stopAt) {
        EXPECT_EQ(runs[static_cast<std::size_t>(i)], 1) << i;
      }
    }
    if (c.checkpoints.empty()) {
      EXPECT_GT(threads.size(), 1u);
    }
  }
  RayTracingThreads = 1;
  threads.clear();
  waitForASecondThread = false;
  ComputeOnPassThreads(kItems, work);
  EXPECT_EQ(threads, (std::set<std::thread::id>{std::this_thread::get_id()}));
  RayTracingThreads = 0;
}

}  // namespace
