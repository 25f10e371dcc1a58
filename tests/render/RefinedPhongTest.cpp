// The refined Phong renderer on a one-patch fixture: the triangle arithmetic
// (barycentric coordinates, the span of a row), the pixel colour against the
// lighting formulas, the order of the two triangles, the rows scanned, grid
// lines and normals by the resolution factor, anaglyph pixels, and the white
// spherical triangles of the polyhedra.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "RecordingPortFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/LightSources.h"
#include "render/RefinedPhong.h"
#include "shell/SharedArrays.h"
#include "support/SurfaceArrays.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kTiny = 9.313225746154785e-10;

TEST(PhongTriangles, BarycentricCoordinatesAndInsideTest) {
  double t1, t2, t3;
  GetBarycentricCoordinatesOf(0.25, 0.25, 0, 0, 1, 0, 0, 1, t1, t2, t3);
  EXPECT_DOUBLE_EQ(t1, 0.5);
  EXPECT_DOUBLE_EQ(t2, 0.25);
  EXPECT_DOUBLE_EQ(t3, 0.25);
  // A triangle without area: the fixed coordinates.
  GetBarycentricCoordinatesOf(0.3, 0.7, 0, 0, 1, 1, 2, 2, t1, t2, t3);
  EXPECT_EQ(t1, -0.25);
  EXPECT_EQ(t2, 1.25);
  EXPECT_EQ(t3, 0.0);
  EXPECT_FALSE(NotInsideTriangle(1, 0, 0, 0, 1, 0, 0, 1));  // a vertex
  EXPECT_FALSE(NotInsideTriangle(0.5, 0.5, 0, 0, 1, 0, 0, 1));  // an edge
  EXPECT_TRUE(NotInsideTriangle(0.6, 0.6, 0, 0, 1, 0, 0, 1));
  EXPECT_FALSE(NotInsideTriangle(-kTiny / 2, 0.5, 0, 0, 1, 0, 0, 1));  // within the tolerance
}

TEST(PhongTriangles, SpanOfARowInEveryCase) {
  struct Case {
    const char* name;
    double y0, x1, y1, x2, y2, x3, y3;
    bool hit;
    double lo, hi;
  };
  const Case cases[] = {
      {"flat, on its row", 1, 3, 1, 0, 1, 2, 1, true, 0, 3},
      {"flat, another row", 1.5, 3, 1, 0, 1, 2, 1, false, 0, 0},
      {"Y1 = Y3", 0.5, 0, 0, 1, 1, 2, 0, true, 0.5, 1.5},
      {"Y1 = Y3, outside", 1.5, 0, 0, 1, 1, 2, 0, false, 0, 0},
      {"Y2 = Y3", 0.5, 1, 1, 0, 0, 2, 0, true, 0.5, 1.5},
      {"Y1 = Y2", 0.5, 0, 0, 2, 0, 1, 1, true, 0.5, 1.5},
      // A level edge whose two ends rounding put on the two sides of the
      // row: the row lies on the edge, whichever end the test looks at.
      {"Y1 = Y3, the row between them", 0, 0, 1e-13, 1, 1, 2, -1e-13, true, 0, 2},
      {"Y2 = Y3, the row between them", 0, 1, 1, 0, -1e-13, 2, 1e-13, true, 0, 2},
      {"Y1 = Y2, the row between them", 0, 0, -1e-13, 2, 1e-13, 1, 1, true, 0, 2},
      {"general", 1, 0, 0, 4, 1, 1, 2, true, 0.5, 4},
      {"general, through vertex 3", 2, 0, 0, 4, 1, 1, 2, true, 1, 1},
      {"general, through vertex 1", 0, 0, 0, 4, 1, 1, 2, true, 0, 0},
      // A row below the triangle (never scanned: rows come from the
      // triangle's extent) still gets a span, held to the horizontal extent.
      {"general, below", -1, 0, 0, 4, 1, 1, 2, true, 0, 4},
  };
  for (const Case& c : cases) {
    double lo = -99, hi = -99;
    const bool hit = GetIntersectionsOfTriangleWithLevel(c.y0, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, lo, hi);
    EXPECT_EQ(hit, c.hit) << c.name;
    if (hit) {
      EXPECT_NEAR(lo, c.lo, 1e-12) << c.name;
      EXPECT_NEAR(hi, c.hi, 1e-12) << c.name;
      EXPECT_GE(lo, std::min({c.x1, c.x2, c.x3})) << c.name;
      EXPECT_LE(hi, std::max({c.x1, c.x2, c.x3})) << c.name;
    }
  }
}

// A camera on the negative y axis looking at the origin in parallel
// projection: object (x, z) is image-plane (x, y), pixel (400 + 100 x,
// 300 - 100 z). The patch is the square 0 .. 0.1 in x and z with all stored
// normals pointing away from the eye (the renderer turns them round).
class PhongPatch : public RecordingPortTest {
 protected:
  void SetUp() override {
    RecordingPortTest::SetUp();
    CreateMyColors();
    InitializeLightSources();
    FocalLengthMultiplier = 1.0;
    SetViewingParameters();
    NewFocalLength(10.0);
    LookTowardsOriginFrom(0, -10, 0);
    TheProjection = Orthographic;
    MinStep = 1.0 / Graphic_Scale;
    EnsureArray(SurfaceNormalField);
    for (int i = 1; i <= 20; ++i)
      for (int j = 1; j <= 20; ++j) (*SurfaceNormalField)(i, j) = vector{0, 1, 0};
    TheSurface = Torus;
    TheSurfaceType = ArrayType;
    TheTileNumber = 1;
    NumberOfTiles = 1;
    UResolution = VResolution = 20;
    UMin = VMin = 0;
    UMax = VMax = 1;
    ResolutionFactor = 1;
    WantsGridLines = WantsToSeeSurfaceNormals = false;
    OmitUGridLines = OmitVGridLines = false;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    WantsColorView = false;
    UseOrientation = false;
    TheOrientation = -1;
    TheBackground = WhiteBackground;
    SurfaceColorationOption = Option1;
  }
  void TearDown() override {
    WantsAnaglyphStereo = false;
    WantsGridLines = WantsToSeeSurfaceNormals = false;
    SetModifierSourceForTesting(nullptr);
    RecordingPortTest::TearDown();
  }
  void Render(std::int16_t I = 1, std::int16_t J = 1) { RefinedPhongRenderPoly(V1, V2, V3, V4, I, J); }

  struct Pixel {
    int h, v, r, g, b;
  };
  std::vector<Pixel> Pixels() const {
    std::vector<Pixel> out;
    for (const std::string& l : port_.Log) {
      Pixel p{};
      if (std::sscanf(l.c_str(), "CPixel %d %d %d %d %d", &p.h, &p.v, &p.r, &p.g, &p.b) == 5) out.push_back(p);
    }
    return out;
  }
  vector V1{0, 0, 0}, V2{0.1, 0, 0}, V3{0.1, 0, 0.1}, V4{0, 0, 0.1};
  // A triangle about the origin: it is seen exactly along the y axis.
  const vector A{-0.1, 0, -0.1}, B{0.2, 0, -0.1}, C{-0.1, 0, 0.2};
};

// The intensities of the four lights for a pixel normal N of a triangle seen
// along E, written out from the lighting rules.
struct Expected {
  double I0, I1, I2, I3;
};
Expected LightRule(const vector& N, const vector& E, double rho) {
  SetLightSourceHalfwayVectors(ViewDirection);
  const vector n = DotProd(N, E) <= 0 ? N : MinusVector(N);
  const LightSource* L[3] = {Source1, Source2, Source3};
  double I[3];
  const double SR = SpecularRatio, SE = SpecularExponent;
  for (int k = 0; k < 3; ++k) {
    const double nl = DotProd(n, L[k]->ItsDirectionInSpace);
    const double diffuse = nl <= 0 ? rho * -nl : 0;
    const double spec = nl <= 0 ? rho * std::pow(std::max(0.1, -DotProd(N, L[k]->ItsHalfwayVector)), SE) : 0;
    I[k] = SR == 0 ? diffuse : (1 - 0.6 * SR) * diffuse + SR * spec;
  }
  const double D0 = rho * -DotProd(n, E);
  double I0 = SR == 0 ? D0
                      : (1 - 0.6 * SR) * D0 +
                            SR * 0.25 * rho * std::pow(std::max(0.1, -DotProd(n, Source0->ItsHalfwayVector)), 4 * SE);
  return Expected{std::min(I0, 1.0), I[0], I[1], I[2]};
}

TEST_F(PhongPatch, GreyIsTheViewLightsDiffuseTermWithoutSpecularity) {
  SpecularRatio = 0;
  const vector E{0, 1, 0};
  // A pixel normal tilted towards the eye and its reverse: the same grey.
  for (const vector& N : {vector{0.6, -0.8, 0}, vector{-0.6, 0.8, 0}}) {
    const RGBColor c = PixelColor(0, 0, A, B, C, N);
    EXPECT_EQ(c.Red, 52428);  // 0.8
    EXPECT_EQ(c.Red, c.Green);
    EXPECT_EQ(c.Red, c.Blue);
    EXPECT_EQ(TheSide, 1);
    EXPECT_DOUBLE_EQ(LightRule(N, E, 1).I0, 0.8);
  }
  // With orientation, the back shows at reflectance 0.675.
  UseOrientation = true;
  TheOrientation = 1;
  const RGBColor back = PixelColor(0, 0, A, B, C, vector{0.6, -0.8, 0});
  EXPECT_EQ(TheSide, 0);
  EXPECT_EQ(back.Red, MyRound(0.8 * 0.675 * 65535));
}

TEST_F(PhongPatch, ColourViewMixesTheLightsAndTakesHighlightsFromTheUnreversedNormal) {
  WantsColorView = true;
  SpecularRatio = 0.3;
  SpecularExponent = 4;
  const vector E{0, 1, 0};
  const vector front{0.3, -0.9, 0.3}, back{-0.3, 0.9, -0.3};
  for (vector N : {front, back}) {
    Normalize(N);
    const Expected x = LightRule(N, E, 1);
    const RGBColor want = RGBValue2RGBColor(MixSources(x.I0, x.I1, x.I2, x.I3));
    const RGBColor got = PixelColor(0, 0, A, B, C, N);
    EXPECT_NEAR(got.Red, want.Red, 1);
    EXPECT_NEAR(got.Green, want.Green, 1);
    EXPECT_NEAR(got.Blue, want.Blue, 1);
  }
  // The back-facing normal's highlights differ from those its reverse would
  // give: the rule above is not the same as shading the reversed normal.
  vector N = back;
  Normalize(N);
  const Expected a = LightRule(N, E, 1), b = LightRule(MinusVector(N), E, 1);
  EXPECT_DOUBLE_EQ(a.I0, b.I0);
  EXPECT_NE(a.I1 + a.I2 + a.I3, b.I1 + b.I2 + b.I3);
  const RGBColor shownBack = PixelColor(0, 0, A, B, C, N);
  const RGBColor shownFront = PixelColor(0, 0, A, B, C, MinusVector(N));
  EXPECT_NE(shownBack, shownFront);
  WantsColorView = false;
}

TEST_F(PhongPatch, TwoSidedColourTakesTheFrontHueEverywhereWithoutOrientation) {
  WantsColorView = true;
  SurfaceColorationOption = TwoSidedOption;
  SurfaceFrontHue = 0.0;  // red
  SurfaceFrontSaturation = 1.0;
  SurfaceFrontBrightness = 0.5;
  SurfaceBackHue = 0.33;
  SurfaceBackSaturation = 1.0;
  SurfaceBackBrightness = 0.5;
  SetLightSourceAmbient(0);
  Source0->SetSpectrum(1, 1, 1);
  SpecularRatio = 0;
  for (const vector& N : {vector{0, -1, 0}, vector{0, 1, 0}}) {
    const RGBColor c = PixelColor(0, 0, A, B, C, N);
    EXPECT_EQ(c.Red, 65535);
    EXPECT_LT(c.Green, 16);
    EXPECT_LT(c.Blue, 16);
  }
  WantsColorView = false;
}

TEST_F(PhongPatch, AnaglyphOnWhiteStartsFromWhiteAndSetsTheEyesChannel) {
  WantsAnaglyphStereo = true;
  SpecularRatio = 0;
  TheEye = TheRightEye;
  EXPECT_EQ(PixelColor(0, 0, A, B, C, vector{0, -1, 0}), (RGBColor{65535, 65535, 65535}));
  EXPECT_EQ(PixelColor(0, 0, A, B, C, vector{1, 0, 0}), (RGBColor{65535, 0, 65535}));
  TheEye = TheLeftEye;
  EXPECT_EQ(PixelColor(0, 0, A, B, C, vector{1, 0, 0}), (RGBColor{0, 65535, 65535}));
  TheBackground = BlackBackground;
  EXPECT_EQ(PixelColor(0, 0, A, B, C, vector{0, -1, 0}), (RGBColor{65535, 0, 0}));

  // Drawn as zero-length lines with the adMin pen on white.
  TheBackground = WhiteBackground;
  TheEye = TheRightEye;
  port_.ClearLog();
  Render();
  EXPECT_TRUE(Pixels().empty());
  const std::vector<std::string> modes = Lines("PenMode");
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.front(), "PenMode 39");
  EXPECT_EQ(modes.back(), "PenMode 8");
  // Lit head-on: the right eye's pixels are (1, I0, 1) with I0 close to 1.
  const std::vector<std::string> fores = Lines("ForeColor");
  ASSERT_FALSE(fores.empty());
  for (const std::string& f : fores) {
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(std::sscanf(f.c_str(), "ForeColor %d %d %d", &r, &g, &b), 3);
    EXPECT_EQ(r, 65535);
    EXPECT_GT(g, 65400);
    EXPECT_EQ(b, 65535);
  }
}

TEST_F(PhongPatch, FartherTriangleFirstAndTheSecondOnATie) {
  // Pixels strictly below the diagonal (x > z) belong to the first triangle.
  auto firstTriangleFirst = [&] {
    for (const Pixel& p : Pixels()) {
      const int x = p.h - 400, z = 300 - p.v;
      if (x != z) return x > z;
    }
    ADD_FAILURE() << "no pixel off the diagonal";
    return false;
  };
  Render();
  EXPECT_FALSE(firstTriangleFirst());  // equal distances
  EXPECT_GT(Pixels().size(), 80u);
  // Vertex2 moved away from the eye: the first triangle is farther.
  V2 = vector{0.1, 0.05, 0};
  port_.ClearLog();
  Render();
  EXPECT_TRUE(firstTriangleFirst());
  V2 = vector{0.1, -0.05, 0};
  port_.ClearLog();
  Render();
  EXPECT_FALSE(firstTriangleFirst());
}

// The painter shades with the lights of the current camera whatever halfway
// vectors an earlier camera left behind: it refreshes them itself.
TEST_F(PhongPatch, PatchShadesWithTheLightsOfTheCurrentCamera) {
  WantsColorView = true;
  SpecularRatio = 0.5;
  SpecularExponent = 3;
  SetLightSourceHalfwayVectors(ViewDirection);
  const vector Current = Source1->ItsHalfwayVector;
  Render();
  const std::vector<std::string> Fresh = port_.Log;
  ASSERT_GT(Pixels().size(), 80u);
  // The vectors of a camera on the x axis, then the camera put back.
  LookTowardsOriginFrom(-10, 0, 0);
  SetLightSourceHalfwayVectors(ViewDirection);
  ASSERT_GT(Distance3D(Source1->ItsHalfwayVector, Current), 0.1);
  LookTowardsOriginFrom(0, -10, 0);
  port_.ClearLog();
  Render();
  EXPECT_EQ(port_.Log, Fresh);
  WantsColorView = false;
}

TEST_F(PhongPatch, RowsAreInsetByJustUnderHalfAPixel) {
  // A sliver between two pixel rows covers no row.
  V1 = vector{0, 0, 0.0012};
  V2 = vector{0.1, 0, 0.0012};
  V3 = vector{0.1, 0, 0.0018};
  V4 = vector{0, 0, 0.0018};
  Render();
  EXPECT_TRUE(Pixels().empty());
  // The unit square of ten pixels: rows 290 .. 300 and columns 400 .. 410,
  // every pixel lit head-on.
  V1 = vector{0, 0, 0};
  V2 = vector{0.1, 0, 0};
  V3 = vector{0.1, 0, 0.1};
  V4 = vector{0, 0, 0.1};
  SpecularRatio = 0;
  port_.ClearLog();
  Render();
  std::set<std::pair<int, int>> covered;
  for (const Pixel& p : Pixels()) {
    covered.insert({p.h, p.v});
    EXPECT_GT(p.r, 65400);
  }
  EXPECT_EQ(covered.size(), 121u);
  EXPECT_EQ(covered.begin()->first, 400);
  EXPECT_EQ(covered.rbegin()->first, 410);
}

TEST_F(PhongPatch, GridLinesOnEveryRFthLineAndNormalsOnlyForSomeFactors) {
  auto edges = [&] {
    std::set<std::string> out;
    const std::vector<std::string>& log = port_.Log;
    for (std::size_t k = 0; k + 1 < log.size(); ++k)
      if (log[k].rfind("MoveTo", 0) == 0 && log[k + 1].rfind("LineTo", 0) == 0) out.insert(log[k] + "-" + log[k + 1]);
    return out;
  };
  const std::string e12 = "MoveTo 400 300-LineTo 410 300", e34 = "MoveTo 410 290-LineTo 400 290",
                    e41 = "MoveTo 400 290-LineTo 400 300", e23 = "MoveTo 410 300-LineTo 410 290";
  struct GridCase {
    std::int16_t rf, I, J;
    std::set<std::string> edges;
  };
  const GridCase grid[] = {
      {1, 5, 5, {e12, e34, e41, e23}},
      {3, 1, 1, {e12, e41}},
      {3, 2, 3, {e34}},
      {3, 3, 2, {e23}},
      {3, 2, 2, {}},
  };
  WantsGridLines = true;
  for (const GridCase& c : grid) {
    ResolutionFactor = c.rf;
    port_.ClearLog();
    Render(c.I, c.J);
    EXPECT_EQ(edges(), c.edges) << c.rf << " " << c.I << " " << c.J;
  }
  WantsGridLines = false;
  OmitUGridLines = true;

  WantsToSeeSurfaceNormals = true;
  struct NormalCase {
    std::int16_t rf, I, J;
    std::size_t normals;
  };
  const NormalCase normals[] = {{1, 2, 2, 2}, {3, 4, 7, 2}, {3, 2, 1, 0}, {2, 3, 5, 2},
                                {12, 13, 1, 2}, {6, 7, 8, 0}, {4, 1, 1, 0}, {5, 1, 1, 0}};
  for (const NormalCase& c : normals) {
    ResolutionFactor = c.rf;
    port_.ClearLog();
    Render(c.I, c.J);
    EXPECT_EQ(Lines("MoveTo").size(), c.normals) << c.rf << " " << c.I << " " << c.J;
  }
}

TEST_F(PhongPatch, SphericalTrianglesAreWhiteInsetByHalfAPixel) {
  const vector S1{0.002, 0, 0.002}, S2{0.102, 0, 0.002}, S3{0.002, 0, 0.102};
  PhongRenderSphericalTriangle(S1, S2, S3, Origin);
  std::vector<int> row296;
  int top = 1000, bottom = -1000;
  for (const Pixel& p : Pixels()) {
    EXPECT_EQ(p.r + p.g + p.b, 3 * 65535);
    top = std::min(top, p.v);
    bottom = std::max(bottom, p.v);
    if (p.v == 296) row296.push_back(p.h);
  }
  // Rows 290 .. 299 are scanned; on row 290 the span is narrower than the
  // two half-pixel insets, so the first white row is 291.
  EXPECT_EQ(top, 291);
  EXPECT_EQ(bottom, 299);
  // At z = 0.04 the triangle spans x = 0.002 .. 0.064: columns from
  // R(0.007) to R(0.059).
  EXPECT_EQ(row296, (std::vector<int>{401, 402, 403, 404, 405, 406}));

  SetModifierSourceForTesting([] { return kMBShiftModifier | kMBShiftLockModifier; });
  port_.ClearLog();
  PhongRenderSphericalTriangle(S1, S2, S3, Origin);
  EXPECT_TRUE(Pixels().empty());
  SetModifierSourceForTesting([] { return kMBShiftLockModifier; });
  PhongRenderSphericalTriangle(S1, S2, S3, Origin);
  EXPECT_FALSE(Pixels().empty());
}

}  // namespace
