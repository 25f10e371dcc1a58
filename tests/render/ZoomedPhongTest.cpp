// Refined Phong shading of a zoomed-in surface under the X server, pixels read
// back. The renderer visits only the pixels the port can show: the torus in a
// small port equals, pixel for pixel and visit for visit, the same part of a
// port large enough to hold the whole torus (where no triangle is cut), and
// not one pixel is handed to the small port outside it. Shapes reaching far
// beyond the 16-bit pixel range are painted where they lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/PainterSort.h"
#include "render/Projection.h"
#include "render/RefinedPhong.h"
#include "render/SurfaceGrid.h"
#include "render/TileOrbits.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "support/SurfaceArrays.h"
#include "toolbox/OffscreenPort.h"

namespace {

constexpr int kPaneWidth = 240, kPaneHeight = 180;

// A white off-screen port that counts the pixels handed to it: per pixel
// inside it, and those outside it.
class VisitCountingPort : public xOffscreenPort {
 public:
  VisitCountingPort(int width, int height) : width_(width), height_(height) {
    XCreate(Rect{0, 0, static_cast<std::int16_t>(height), static_cast<std::int16_t>(width)}, nullptr);
    Visits.assign(static_cast<std::size_t>(width) * height, 0);
    XSetForeColor(MyWhite);
    XPaintRect(Rect{0, 0, static_cast<std::int16_t>(height), static_cast<std::int16_t>(width)});
  }
  void XSetCPixel(int16_t h, int16_t v, const RGBColor& c) override {
    if (h >= 0 && h < width_ && v >= 0 && v < height_)
      ++Visits[static_cast<std::size_t>(v) * width_ + h];
    else
      ++Outside;
    xOffscreenPort::XSetCPixel(h, v, c);
  }
  int VisitsAt(int h, int v) const { return Visits[static_cast<std::size_t>(v) * width_ + h]; }
  gui::Snapshot Picture() {
    XFlushPendingDrawing();
    return gui::Grab(reinterpret_cast<GdkDrawable*>(foPixmap));
  }
  std::vector<int> Visits;
  long Outside = 0;

 private:
  int width_, height_;
};

// The globals these tests set, given back afterwards.
struct SavedView {
  xGraphPort* Port = XGPort;
  std::int32_t Scale = Graphic_Scale, Width = ScreenWidth, Height = ScreenHeight;
  double Step = MinStep, Factor = CurrentScaleFactor;
  std::int16_t X = OX, Y = OY, Projection = TheProjection;
  void Restore() const {
    XGPort = Port;
    Graphic_Scale = Scale;
    ScreenWidth = Width;
    ScreenHeight = Height;
    MinStep = Step;
    CurrentScaleFactor = Factor;
    OX = X;
    OY = Y;
    TheProjection = Projection;
    MySurfaceIsValid = false;
  }
};

class ZoomedPhong : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    saved_ = SavedView{};
    EnsureSurfaceArrays();
    CreateMyColors();
    InitializeLightSources();
    ScreenWidth = kPaneWidth;
    ScreenHeight = kPaneHeight;
    FocalLengthMultiplier = EyeSeparationMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(DefaultFocalLength);
    TheProjection = Perspective;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    WantsGridLines = WantsToSeeSurfaceNormals = UseOrientation = WantsContourSegments = false;
    ResolutionFactor = 3;
    NumberOfTiles = 1;
    TheTileNumber = 1;
  }
  void TearDown() override {
    if (!IsSkipped()) saved_.Restore();
  }

  // The default torus, 37 x 97 nodes, seen from (16, -12, 12) in colour, at
  // the torus's default scale for the pane.
  void UseDefaultTorus() {
    LookTowardsOriginFrom(16, -12, 12);
    SetScaling(0.8);
    TheCategory = SurfaceCategory;
    TheSurface = Torus;
    AA = 1.75;
    BB = CC = 0.4;
    UMin = VMin = 0.0;
    UMax = VMax = 6.2831853071796;
    UResolution = 37;
    VResolution = 97;
    WantsColorView = true;
    SurfaceColorationOption = Option1;
    SpecularRatio = 0.3;
    SpecularExponent = 25;
    TheSurfaceType = TheOriginalSurfaceType = ParametricType;
    MySurfaceIsValid = false;
    ASSERT_TRUE(CreateMySurfaceArray());
    GetDirectionsOfLightSourcesInSpace();
  }

  // The image-plane box of the torus's nodes.
  struct PlaneBox {
    double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
  };
  static PlaneBox TorusBox() {
    PlaneBox b;
    for (std::int32_t i = 1; i <= UResolution; ++i)
      for (std::int32_t j = 1; j <= VResolution; ++j) {
        const Point2D p = ImagePlaneCoordOf(GetOrbitPoint(1, i, j));
        b.xMin = std::min(b.xMin, p.X), b.xMax = std::max(b.xMax, p.X);
        b.yMin = std::min(b.yMin, p.Y), b.yMax = std::max(b.yMax, p.Y);
      }
    return b;
  }

  // The torus's patches far to near, each rendered as the painter renders it,
  // into port with the image-plane origin at pixel (ox, oy).
  static void DrawTorus(VisitCountingPort& port, std::int32_t scale, int ox, int oy) {
    XGPort = &port;
    Graphic_Scale = scale;
    MinStep = 1.0 / scale;
    OX = static_cast<std::int16_t>(ox);
    OY = static_cast<std::int16_t>(oy);
    KeyArrayPtr key = nullptr;
    HeightArrayPtr height = nullptr;
    HeightSort(key, height, UResolution, VResolution);
    ASSERT_NE(key, nullptr);
    for (std::int32_t n = 1; n <= NumberOfAllObjectsToSort; ++n) {
      std::int32_t t, i, j;
      DecodePatchKey(key[n], VResolution, t, i, j);
      RefinedPhongRenderPoly(GetOrbitPoint(1, i, j), GetOrbitPoint(1, i + 1, j), GetOrbitPoint(1, i + 1, j + 1),
                             GetOrbitPoint(1, i, j + 1), static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
    }
    ReleaseKeyAndHeightArrays(key, height);
  }

  SavedView saved_;
};

// The pane looks at the image-plane point (x, y) of the torus, zoomed to
// factor times the default scale. The reference port holds the whole torus
// and the pane's part of the plane: every triangle is scanned over all its
// rows and columns there. The pane's picture and its pixel visits must be
// those of the same part of the reference.
TEST_F(ZoomedPhong, ThePaneShowsWhatTheUnclippedScanPaintsThereAndIsHandedNothingElse) {
  UseDefaultTorus();
  const std::int32_t defaultScale = Graphic_Scale;
  const PlaneBox box = TorusBox();
  const double xMin = box.xMin, xMax = box.xMax, yMin = box.yMin, yMax = box.yMax;
  struct Case {
    const char* name;
    double factor, x, y;  // the image-plane point at the pane's centre
  };
  const Case cases[] = {
      {"default scale, whole torus in the pane", 1, 0, 0},
      {"zoomed on the front of the ring", 3, 0, yMin + 0.25 * (yMax - yMin)},
      {"zoomed on the right end, the torus's edge across the pane", 3, xMax, 0.5 * (yMin + yMax)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto scale = static_cast<std::int32_t>(std::lround(c.factor * defaultScale));
    const int ox = kPaneWidth / 2 - static_cast<int>(std::lround(scale * c.x));
    const int oy = kPaneHeight / 2 + static_cast<int>(std::lround(scale * c.y));
    // Pixels relative to the origin: the torus's box, the pane, their union
    // with a margin.
    constexpr int kMargin = 4;
    const int left = std::min(static_cast<int>(std::floor(scale * xMin)), -ox) - kMargin;
    const int right = std::max(static_cast<int>(std::ceil(scale * xMax)), kPaneWidth - ox) + kMargin;
    const int top = std::min(static_cast<int>(std::floor(-scale * yMax)), -oy) - kMargin;
    const int bottom = std::max(static_cast<int>(std::ceil(-scale * yMin)), kPaneHeight - oy) + kMargin;
    const int dx = -left - ox, dy = -top - oy;  // pane pixel (h, v) is reference pixel (h + dx, v + dy)

    VisitCountingPort reference(right - left, bottom - top);
    DrawTorus(reference, scale, ox + dx, oy + dy);
    const gui::Snapshot whole = reference.Picture();
    // Nothing reaches the reference's edges: no triangle was cut there.
    const gui::PixelBox ink = whole.BoundsOfDifferent(gui::kWhite);
    ASSERT_FALSE(ink.Empty());
    EXPECT_TRUE(ink.Left > 0 && ink.Top > 0 && ink.Right < whole.Width() && ink.Bottom < whole.Height());
    VisitCountingPort pane(kPaneWidth, kPaneHeight);
    DrawTorus(pane, scale, ox, oy);
    const gui::Snapshot shown = pane.Picture();

    EXPECT_EQ(pane.Outside, 0) << "pixels handed to the pane outside it";
    long inked = 0, differing = 0, visitsDiffering = 0;
    for (int v = 0; v < kPaneHeight; ++v)
      for (int h = 0; h < kPaneWidth; ++h) {
        inked += shown.At(h, v) != gui::kWhite;
        differing += shown.At(h, v) != whole.At(h + dx, v + dy);
        visitsDiffering += pane.VisitsAt(h, v) != reference.VisitsAt(h + dx, v + dy);
      }
    EXPECT_GT(inked, kPaneWidth * kPaneHeight / 10) << "the torus is in the pane";
    EXPECT_EQ(differing, 0) << "pixels unlike the unclipped scan's";
    EXPECT_EQ(visitsDiffering, 0) << "pixels visited other than by the unclipped scan";
  }
}

// At 100 times the default scale the whole torus cannot be scanned in a test;
// the pane is compared with a port 80 pixels larger on every side, which cuts
// the triangles elsewhere, and the pane's clip region bounds the visits as its
// edges do.
TEST_F(ZoomedPhong, AtAHundredTimesTheDefaultScaleThePaneIsTheMiddleOfALargerPort) {
  UseDefaultTorus();
  const std::int32_t scale = 100 * Graphic_Scale;
  const PlaneBox box = TorusBox();
  // The front of the ring, below the image-plane origin.
  const int ox = kPaneWidth / 2;
  const int oy = kPaneHeight / 2 + static_cast<int>(std::lround(scale * (box.yMin + 0.25 * (box.yMax - box.yMin))));
  constexpr int kMargin = 80;

  VisitCountingPort around(kPaneWidth + 2 * kMargin, kPaneHeight + 2 * kMargin);
  DrawTorus(around, scale, ox + kMargin, oy + kMargin);
  const gui::Snapshot larger = around.Picture();
  EXPECT_EQ(around.Outside, 0);

  VisitCountingPort pane(kPaneWidth, kPaneHeight);
  const Rect clip{20, 30, kPaneHeight - 40, kPaneWidth - 50};
  pane.XClipRect(clip);
  DrawTorus(pane, scale, ox, oy);
  const gui::Snapshot shown = pane.Picture();
  EXPECT_EQ(pane.Outside, 0);
  long inked = 0, differing = 0, visitsDiffering = 0, visitedOutsideClip = 0, inkOutsideClip = 0;
  for (int v = 0; v < kPaneHeight; ++v)
    for (int h = 0; h < kPaneWidth; ++h) {
      const bool inClip = h >= clip.Left && h < clip.Right && v >= clip.Top && v < clip.Bottom;
      if (!inClip) {
        visitedOutsideClip += pane.VisitsAt(h, v);
        inkOutsideClip += shown.At(h, v) != gui::kWhite;
        continue;
      }
      inked += shown.At(h, v) != gui::kWhite;
      differing += shown.At(h, v) != larger.At(h + kMargin, v + kMargin);
      visitsDiffering += pane.VisitsAt(h, v) != around.VisitsAt(h + kMargin, v + kMargin);
    }
  EXPECT_GT(inked, (clip.Right - clip.Left) * (clip.Bottom - clip.Top) / 2) << "the ring fills the pane";
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(visitsDiffering, 0);
  EXPECT_EQ(visitedOutsideClip, 0) << "pixels handed to the pane outside its clip";
  EXPECT_EQ(inkOutsideClip, 0);
}

// Shapes in the plane y = 0 seen head-on along the y axis in parallel
// projection at 100 pixels per unit, each reaching 50000 pixels left of and
// below the pane, with a top edge at z = 0.5 and a right edge at x = 0.7 that
// cross the pane at row OY - 50 and column OX + 70: a surface patch whose
// stored normals are all (0, 1, 0), so that every pixel of it has one colour,
// and a polyhedron's spherical triangle, white on black.
TEST_F(ZoomedPhong, ShapesReachingBeyondTheSixteenBitRangeArePaintedWhereTheyLie) {
  Graphic_Scale = 100;
  MinStep = 0.01;
  OX = kPaneWidth / 2;
  OY = kPaneHeight / 2;
  LookTowardsOriginFrom(0, -10, 0);
  TheProjection = Orthographic;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) (*SurfaceNormalField)(i, j) = vector{0, 1, 0};
  TheSurface = Torus;
  TheSurfaceType = ArrayType;
  UResolution = VResolution = 2;
  UMin = VMin = 0;
  UMax = VMax = 1;
  WantsColorView = false;
  SpecularRatio = 0;
  const vector V1{-500, 0, -500}, V2{0.7, 0, -500}, V3{0.7, 0, 0.5}, V4{-500, 0, 0.5};
  ASSERT_LT(R32(V1.X), -32768);
  ASSERT_GT(D32(V1.Z), 32767);

  // The colour of the patch, as one pixel of a port shows it.
  VisitCountingPort one(1, 1);
  XGPort = &one;
  one.XSetCPixel(0, 0, PixelColor(0, 0, V1, V2, V3, vector{0, -1, 0}));
  const gui::Colour patchColour = one.Picture().At(0, 0);
  ASSERT_NE(patchColour, gui::kWhite);

  struct Case {
    const char* name;
    gui::Colour background, colour;
    void (*draw)(const vector&, const vector&, const vector&, const vector&);
  };
  const Case cases[] = {
      {"surface patch", gui::kWhite, patchColour,
       [](const vector& a, const vector& b, const vector& c, const vector& d) {
         RefinedPhongRenderPoly(a, b, c, d, 1, 1);
       }},
      // The triangle's third edge, from (0.7, -1000) to (-1000, 0.5), lies
      // far outside the pane.
      {"spherical triangle", gui::kBlack, gui::kWhite,
       [](const vector&, const vector&, const vector& c, const vector&) {
         PhongRenderSphericalTriangle(c, vector{0.7, 0, -1000}, vector{-1000, 0, 0.5}, Origin);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitCountingPort pane(kPaneWidth, kPaneHeight);
    XGPort = &pane;
    pane.XSetForeColor(c.background == gui::kBlack ? MyBlack : MyWhite);
    pane.XPaintRect(Rect{0, 0, kPaneHeight, kPaneWidth});
    c.draw(V1, V2, V3, V4);
    const gui::Snapshot shown = pane.Picture();
    EXPECT_EQ(pane.Outside, 0);
    const int topEdge = OY - 50, rightEdge = OX + 70;
    long wrong = 0;
    for (int v = 0; v < kPaneHeight; ++v)
      for (int h = 0; h < kPaneWidth; ++h) {
        if (std::abs(v - topEdge) <= 1 || std::abs(h - rightEdge) <= 1) continue;  // the edges' own rounding
        const bool inside = v > topEdge && h < rightEdge;
        wrong += shown.At(h, v) != (inside ? c.colour : c.background);
      }
    EXPECT_EQ(wrong, 0) << "pixels unlike the shape's picture";
  }
}

}  // namespace
