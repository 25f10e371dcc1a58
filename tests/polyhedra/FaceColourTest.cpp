// Face normal, centre and shading colour of polyhedron faces.
#include <gtest/gtest.h>

#include "PolyhedraFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"
#include "render/LightSources.h"
#include "toolbox/ColorModel.h"

namespace {

class FaceColour : public PolyhedraTest {
 protected:
  void SetUp() override {
    PolyhedraTest::SetUp();
    P.ItsVertices = &vertices;
    face.ItsPolyhedronVertices = &vertices;
    face.ItsVertices = &indices;
    face.ItsNumberOfPolygonVertices = 4;
    for (std::int16_t k = 1; k <= 4; ++k) indices[k] = k;
    // The square x = 2, |y|, |z| <= 1, counter-clockwise seen from +x.
    vertices[1] = vector{2, -1, -1};
    vertices[2] = vector{2, 1, -1};
    vertices[3] = vector{2, 1, 1};
    vertices[4] = vector{2, -1, 1};
    UseOrientation = false;
    WantsAnaglyphStereo = false;
    SurfaceColorationOption = 1;
  }
  void TearDown() override {
    WantsAnaglyphStereo = false;
    UseOrientation = false;
    PolyhedraTest::TearDown();
  }
  // Lights 1 to 3 along directions perpendicular to the face normal (x).
  static void LightsAlongTheFace() {
    Source1->ItsDirectionInSpace = vector{0, 1, 0};
    Source2->ItsDirectionInSpace = vector{0, 0, 1};
    Source3->ItsDirectionInSpace = vector{0, 0.6, 0.8};
  }
  PolyhedronVertexList vertices{};
  PolygonVertexList indices{};
  Polyhedron P;
  PolygonObject face;
};

TEST_F(FaceColour, NormalAndCentre) {
  EXPECT_EQ(PolygonCG(face), (vector{2, 0, 0}));
  EXPECT_EQ(PolygonNormal(face), (vector{1, 0, 0}));
  // Listed clockwise the normal is still turned away from the origin.
  std::swap(indices[2], indices[4]);
  EXPECT_EQ(PolygonNormal(face), (vector{1, 0, 0}));
  // First three vertices collinear: the face faces the eye, turned outwards.
  vertices[2] = vector{2, 0, 0};
  vertices[3] = vector{2, 1, 1};
  vertices[1] = vector{2, -1, -1};
  ViewDirection = vector{0, 0, -1};
  indices[2] = 2;
  indices[4] = 4;
  vertices[4] = vector{2, -1, 1};
  EXPECT_EQ(PolygonNormal(face), (vector{0, 0, 1}));
  ViewDirection = vector{-1, 0, 0};
  EXPECT_EQ(PolygonNormal(face), (vector{1, 0, 0}));
}

TEST_F(FaceColour, FaceThatNoLightReachesIsLitByTheHeadlight) {
  // The eye in the face's plane, the lights along the face.
  ViewPoint = vector{2, 0, 20};
  LightsAlongTheFace();
  const RGBValue s0 = Source0->ItsRGBValue, a = AmbientSource->ItsRGBValue;
  const RGBColor want = RGBValue2RGBColor(RGBValue{std::min(1.0, s0.R + a.R), std::min(1.0, s0.G + a.G),
                                                   std::min(1.0, s0.B + a.B)});
  EXPECT_EQ(PolygonLightSourceColor(face), want);
  // Grey: the average of the channels.
  RGBColor grey;
  ConvertToGray(RGBColor{65535, 0, 0}, grey);
  EXPECT_EQ(grey, (RGBColor{21845, 21845, 21845}));
}

TEST_F(FaceColour, InnerSideIsDarkerOnlyWithOrientation) {
  LightsAlongTheFace();
  Source1->ItsDirectionInSpace = vector{0.6, 0.8, 0};
  ViewPoint = vector{10, 0, 0};  // outside
  const RGBColor outer = PolygonLightSourceColor(face);
  ViewPoint = vector{-10, 0, 0};  // the eye sees the inner side
  EXPECT_EQ(PolygonLightSourceColor(face), outer);
  UseOrientation = true;
  const RGBColor inner = PolygonLightSourceColor(face);
  EXPECT_LT(inner.Red, outer.Red);
  vector direction;
  CurrentLightSourceColor(vector{1, 0, 0}, vector{2, 0, 0}, direction);
  EXPECT_EQ(direction, (vector{1, 0, 0}));
}

TEST_F(FaceColour, AnaglyphEyesSeePureRedOrGreenSaturating) {
  WantsAnaglyphStereo = true;
  ViewPoint = vector{10, 0, 0};
  Source0->SetSpectrum(0.5, 0.5, 0.5);
  AmbientSource->SetSpectrum(0.1, 0.1, 0.1);
  TheEye = 0;
  EXPECT_EQ(PolygonLightSourceColor(face), (RGBColor{65535, 0, 0}));
  TheEye = 1;
  EXPECT_EQ(PolygonLightSourceColor(face), (RGBColor{0, 65535, 0}));
  // A dim face stays below full strength: 3 (0.05 + 0.02) = 0.21.
  Source0->SetSpectrum(0.05, 0.05, 0.05);
  AmbientSource->SetSpectrum(0.02, 0.02, 0.02);
  EXPECT_EQ(PolygonLightSourceColor(face).Green, Intensity2SmallFract(0.21));
  TheEye = 0;
}

TEST_F(FaceColour, FacePaintCyclesSaturationAndLightness) {
  struct Case {
    std::int16_t face;
    double saturation, lightness;
  };
  for (const Case c : {Case{1, 2.0 / 3, 0.75 - 1.0 / 12}, Case{15, 1.0 / 3, 0.75}, Case{5, 1.0, 0.75}}) {
    HSLColor hsl{Intensity2SmallFract(0.15), Intensity2SmallFract(c.saturation), Intensity2SmallFract(c.lightness)};
    RGBColor want;
    XHSLToRGB(hsl, want);
    EXPECT_EQ(LocalPolyColor(c.face, 20, 0.0), want) << c.face;
  }
}

}  // namespace
