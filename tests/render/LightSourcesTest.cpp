// The lights' default set-up, their directions in space, the intensities of a
// facet and the mixing of the lights' colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/LightSources.h"

namespace {

// A camera at (0, 0, 10) looking down the z axis, x to the right, y up.
class LightSourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    TheSurfaceKind = 0;
    WantsAnaglyphStereo = false;
    InitializeLightSources();
    ViewPoint = vector{0, 0, 10};
    ViewDirection = vector{0, 0, -1};
    ImagePlaneXDirection = vector{1, 0, 0};
    ImagePlaneYDirection = vector{0, 1, 0};
    SetLightSourceHalfwayVectors(ViewDirection);
  }
};

TEST_F(LightSourcesTest, DefaultsForAParametricSurface) {
  EXPECT_EQ(Source0->ItsRGBValue, (RGBValue{0.25, 0.25, 0.25}));
  EXPECT_EQ(Source1->ItsRGBValue, (RGBValue{1, 0, 0}));
  EXPECT_EQ(AmbientSource->ItsRGBValue, (RGBValue{0.1, 0.1, 0.1}));
  EXPECT_EQ(Source2->ItsDirection, (vector{-0.5774, -0.5774, -0.5774}));  // not scaled
  EXPECT_DOUBLE_EQ(SpecularRatio, 0.3);
  EXPECT_DOUBLE_EQ(SpecularExponent, 25);
  EXPECT_EQ(TheSpecularityOption, NormalSpecularityOption);
  EXPECT_EQ(TheLightSourceOption, DefaultLightSourceOption);
  EXPECT_EQ(UserSource1->ItsDirection, Source1->ItsDirection);  // user set-up starts equal
  // The start-up's user set-up has the default highlight too.
  SpecularRatio = 0.9;
  SetUserOptionsToTheStartUpLights();
  EXPECT_EQ(UserSpecularRatio, 0.3);
  EXPECT_EQ(UserSpecularExponent, 25);
}

// The Specularity item of a highlight is the one of its ratio: High from 0.5
// up, Low up to 0.15, Medium between, whatever the exponent; an implicit
// surface showing its own highlight (0.85, 150) keeps the item checked
// before, which its menu item chose.
TEST_F(LightSourcesTest, AHighlightChecksTheSpecularityItemOfItsRatio) {
  struct Case {
    std::int16_t kind;
    double ratio, exponent;
    std::int16_t checked;  // 0: the check before stays
  } cases[] = {
      {0, 0.75, 50, HighSpecularityOption},   {0, 0.3, 25, NormalSpecularityOption},
      {0, 0.1, 10, LowSpecularityOption},     {0, 0.5, 25, HighSpecularityOption},
      {0, 0.4999, 250, NormalSpecularityOption}, {0, 0.15, 50, LowSpecularityOption},
      {0, 0.1501, 10, NormalSpecularityOption}, {0, 0, 10, LowSpecularityOption},
      {0, 1, 250, HighSpecularityOption},     {0, 0.85, 150, HighSpecularityOption},
      {ImplicitSurfaceKind, 0.85, 150, 0},    {ImplicitSurfaceKind, 0.85, 149, HighSpecularityOption},
      {ImplicitSurfaceKind, 0.2, 150, NormalSpecularityOption}, {ImplicitSurfaceKind, 0.1, 10, LowSpecularityOption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.ratio) + ", " + std::to_string(c.exponent));
    for (std::int16_t before : {LowSpecularityOption, NormalSpecularityOption, HighSpecularityOption}) {
      TheSurfaceKind = c.kind;
      TheSpecularityOption = before;
      SpecularRatio = c.ratio;
      SpecularExponent = c.exponent;
      CheckTheSpecularityItemOfTheHighlight();
      EXPECT_EQ(TheSpecularityOption, c.checked == 0 ? before : c.checked);
      EXPECT_EQ(SpecularRatio, c.ratio);
      EXPECT_EQ(SpecularExponent, c.exponent);
    }
  }
  TheSurfaceKind = 0;
}

TEST_F(LightSourcesTest, ImplicitSurfacesKeepLightZeroAndTheSpecularSettings) {
  SpecularRatio = 0.7;
  SpecularExponent = 150;
  TheSurfaceKind = ImplicitSurfaceKind;
  SetLightSourceDefaults();
  EXPECT_EQ(Source0->ItsRGBValue, (RGBValue{0.5, 0.5, 0.5}));
  EXPECT_DOUBLE_EQ(SpecularRatio, 0.7);
  EXPECT_DOUBLE_EQ(SpecularExponent, 150);
  TheSurfaceKind = 0;
}

TEST_F(LightSourcesTest, DirectionsInSpaceTurnWithTheCamera) {
  // Light 1 travels left and into the screen in the view frame.
  Source1->GetItsDirectionInSpace();
  EXPECT_NEAR(Source1->ItsDirectionInSpace.X, -std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(Source1->ItsDirectionInSpace.Z, -std::sqrt(0.5), 1e-4);
  // Turn the camera to look along +x: the same light turns with it.
  ViewDirection = vector{1, 0, 0};
  ImagePlaneXDirection = vector{0, 1, 0};
  ImagePlaneYDirection = vector{0, 0, 1};
  Source1->GetItsDirectionInSpace();
  EXPECT_NEAR(Source1->ItsDirectionInSpace.X, std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(Source1->ItsDirectionInSpace.Y, -std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(Norm(Source1->ItsDirectionInSpace), 1.0, 1e-12);
}

TEST_F(LightSourcesTest, SetSpectrumClipsAndSetDirectionNormalises) {
  LightSource l;
  l.SetSpectrum(-0.5, 0.4, 3.0);
  EXPECT_EQ(l.ItsRGBValue, (RGBValue{0, 0.4, 1}));
  l.SetDirection(0, 3, 4);
  EXPECT_EQ(l.ItsDirection, (vector{0, 0.6, 0.8}));
  l.SetDirection(0, 0, 0);  // a zero direction takes the view direction's components
  EXPECT_EQ(l.ItsDirection, ViewDirection);
}

TEST_F(LightSourcesTest, HeadOnFacetUnderTheDefaults) {
  const vector N{0, 0, 1}, E{0, 0, -1};
  const LightIntensities I = FacetLightIntensities(N, E, 1.0);
  EXPECT_NEAR(I.I0, 1.12, 1e-12);  // (1 - 0.18) * 1 + 0.3 * 1
  EXPECT_NEAR(I.I1, 0.82 * std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(I.I2, 0.82 * 0.57735, 1e-4);
  EXPECT_NEAR(I.I3, 0.82 * std::sqrt(0.5), 1e-4);
  const RGBValue lightZeroOnly = MixSources(I.I0, 0, 0, 0);
  EXPECT_NEAR(lightZeroOnly.R, 0.38, 1e-12);
  const RGBValue all = MixSources(I.I0, I.I1, I.I2, I.I3);
  EXPECT_NEAR(all.R, 0.38 + I.I1, 1e-12);
  EXPECT_NEAR(all.G, 0.38 + I.I2, 1e-12);
  EXPECT_NEAR(all.B, 0.38 + I.I3, 1e-12);
  // A back facet is lit like its front, darkened by the reflectance.
  const LightIntensities back = FacetLightIntensities(vector{0, 0, -1}, E, 0.675);
  EXPECT_NEAR(back.I0, 0.675 * 1.12, 1e-12);
}

TEST_F(LightSourcesTest, UnlitFacetTakesLightZeroNotJustTheAmbientLight) {
  SpecularRatio = 0;
  // Edge-on facet: normal across the line of sight, lights 1 to 3 behind it.
  const LightIntensities I = FacetLightIntensities(vector{-std::sqrt(0.5), -std::sqrt(0.5), 0}, vector{0, 0, -1}, 1.0);
  EXPECT_EQ(I.I0, 0.0);
  EXPECT_EQ(I.I1 + I.I2 + I.I3, 0.0);
  const RGBValue mix = MixSources(I.I0, I.I1, I.I2, I.I3);
  EXPECT_NEAR(mix.R, 0.25 + 0.1, 1e-12);
  // With a highlight weight the floored highlights keep I0 above zero.
  SpecularRatio = 0.3;
  const LightIntensities J = FacetLightIntensities(vector{-std::sqrt(0.5), -std::sqrt(0.5), 0}, vector{0, 0, -1}, 1.0);
  EXPECT_GT(J.I0, 0.0);
  EXPECT_NEAR(MixSources(J.I0, J.I1, J.I2, J.I3).R, 0.1, 1e-6);
}

TEST_F(LightSourcesTest, MixClipsAtOneWithoutALowerClip) {
  const RGBValue m = MixSources(10, 0, 0, 0);
  EXPECT_EQ(m, (RGBValue{1, 1, 1}));
  const RGBValue n = MixSources(-1, 0, 0, 0);
  EXPECT_NEAR(n.R, -0.15, 1e-12);
}

TEST_F(LightSourcesTest, AmbientOnlyAndSavedSpectra) {
  SaveLightSpectra();
  SetLightSourceAmbient(0.25);
  EXPECT_EQ(MixSources(1, 1, 1, 1), (RGBValue{0.25, 0.25, 0.25}));
  RestoreLightSpectra();
  EXPECT_EQ(Source1->ItsRGBValue, (RGBValue{1, 0, 0}));
}

TEST_F(LightSourcesTest, AnaglyphKeepsTheHalfwayVectorsOfLightsOneToThree) {
  const vector before = Source2->ItsHalfwayVector;
  WantsAnaglyphStereo = true;
  ViewDirection = vector{1, 0, 0};
  ImagePlaneXDirection = vector{0, 1, 0};
  ImagePlaneYDirection = vector{0, 0, 1};
  SetLightSourceHalfwayVectors(ViewDirection);
  EXPECT_EQ(Source2->ItsHalfwayVector, before);
  EXPECT_EQ(Source0->ItsHalfwayVector, (vector{1, 0, 0}));
  WantsAnaglyphStereo = false;
}

TEST_F(LightSourcesTest, UserSetUpIsSavedAndRestored) {
  Source3->SetSpectrum(0.2, 0.3, 0.4);
  SpecularExponent = 7;
  SaveCurrentOptionAsUserOptions();
  SetLightSourceDefaults();
  RestoreUserLightSourceOptions();
  EXPECT_EQ(Source3->ItsRGBValue, (RGBValue{0.2, 0.3, 0.4}));
  EXPECT_DOUBLE_EQ(SpecularExponent, 7);
}

}  // namespace
