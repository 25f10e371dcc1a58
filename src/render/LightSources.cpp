// Light sources and the lighting model.
#include "render/LightSources.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Quaternions.h"
#include "math/Vectors.h"
#include "toolbox/ColorModel.h"

namespace {
// Values outside the range land on its nearest end: 1.3 gives 1 and -0.2 gives 0. A NaN gives 0,
// because std::max keeps its first argument when the comparison fails.
double Clip01(double x) { return std::min(1.0, std::max(0.0, x)); }
}  // namespace

// The result is a cached copy. It goes stale as soon as the camera turns or ItsDirection changes,
// so this has to run again before a facet is shaded.
void LightSource::GetItsDirectionInSpace() {
  const vector& d = ItsDirection;
  // Z is negated because the view frame's z points towards the viewer while ViewDirection points
  // into the scene: (-0.7071, 0, -0.7071) travels left and away from the eye.
  vector D = LinearTripleCombination(d.X, d.Y, -d.Z, ImagePlaneXDirection, ImagePlaneYDirection, ViewDirection);
  Normalize(D);
  ItsDirectionInSpace = D;
}

void LightSource::SetSpectrum(double RR, double GG, double BB) {
  ItsRGBValue = RGBValue{Clip01(RR), Clip01(GG), Clip01(BB)};
}

void LightSource::SetDirection(double XX, double YY, double ZZ) {
  vector d{XX, YY, ZZ};
  // Tested before Normalize, since a zero vector has no direction to scale.
  if (NormSquare(d) == 0.0) {
    ItsDirection = ViewDirection;
    return;
  }
  Normalize(d);
  ItsDirection = d;
}

// Turns the view-frame direction only; ItsDirectionInSpace keeps its old value until
// GetItsDirectionInSpace runs again.
void LightSource::Rotate(const Matrix& M) { ItsDirection = MatrixTimesVector(M, ItsDirection); }

void LightSource::RotateWithQuaternion(const quaternion& Q) {
  ItsDirection = RotateVectorWithQuaternion(ItsDirection, Q);
}

// There is one saved direction per light, so a second save replaces the first. Restoring does not
// refresh ItsDirectionInSpace.
void LightSource::SaveDirection() { ItsSavedDirection = ItsDirection; }
void LightSource::RestoreDirection() { ItsDirection = ItsSavedDirection; }

void SetColorButton::Initialize(xWindow* TheWindow, std::int16_t TheLeft, std::int16_t TheTop) {
  Setup(TheWindow, Str255("Set..."), TheLeft, TheTop, 1, 1);
}

void SetColorButton::HandleClick() {
  // The fields are read back before the chooser opens: it then starts from the light's current
  // colour, and the read cannot overwrite the colour chosen below.
  if (LightSourcesGetAndSetValuesRoutine != nullptr) LightSourcesGetAndSetValuesRoutine();
  if (ItsLightSource != nullptr) {
    const RGBColor start = RGBValue2RGBColor(ItsLightSource->ItsRGBValue);
    RGBColor chosen;
    // A cancelled chooser leaves the colour alone, but the dialog is still rebuilt.
    if (XGetColor(Str255("Set the Color"), start, chosen)) ItsLightSource->ItsRGBValue = RGBColor2RGBValue(chosen);
  }
  // The rebuild destroys this button among the dialog's controls; nothing of
  // this object is touched after it.
  if (RebuildLightSourceDialogRoutine != nullptr) RebuildLightSourceDialogRoutine();
}

namespace {
// The ten light objects exist from the first use on, so that the light
// routines may run before start-up reaches InitializeLightSources.
void EnsureLightSourcesExist() {
  // Addresses of the global pointers, so that the loop can set the globals themselves. Only null
  // ones are filled, which makes repeated calls harmless and keeps existing lights and their
  // settings.
  LightSource** lights[] = {&Source0,     &Source1,     &Source2,     &Source3,     &AmbientSource,
                            &UserSource0, &UserSource1, &UserSource2, &UserSource3, &UserAmbientSource};
  for (LightSource** l : lights)
    if (*l == nullptr) *l = new LightSource();
}
}  // namespace

void InitializeLightSources() {
  // The defaults must be in place before the save, which copies the lights in use into the user's
  // set-up.
  EnsureLightSourcesExist();
  SetLightSourceDefaults();
  SaveCurrentOptionAsUserOptions();
}

namespace {

// The default lights on five sources: grey light 0 (dimmer outside the
// implicit surfaces), red, green and blue lights 1 to 3, a dim ambient light.
void DefaultLightsOn(LightSource& s0, LightSource& s1, LightSource& s2, LightSource& s3, LightSource& ambient,
                     bool implicitSurface) {
  s0.SetSpectrum(0.5, 0.5, 0.5);
  s1.SetSpectrum(1, 0, 0);
  s2.SetSpectrum(0, 1, 0);
  s3.SetSpectrum(0, 0, 1);
  ambient.SetSpectrum(0.1, 0.1, 0.1);
  // These are stored without SetDirection's scaling: this one has length about 1.22. For lights 1
  // to 3 GetItsDirectionInSpace makes up for it; the shading of light 0 uses the eye's ray instead
  // of this field.
  s0.ItsDirection = vector{-0.7071, -0.7071, -0.7071};
  s1.ItsDirection = vector{-0.7071, 0, -0.7071};
  s2.ItsDirection = vector{-0.5774, -0.5774, -0.5774};
  s3.ItsDirection = vector{0, -0.7071, -0.7071};
  ambient.ItsDirection = vector{0.7071, -0.7071, -0.7071};
  // Replaces the 0.5 grey set above.
  if (!implicitSurface) s0.SetSpectrum(0.25, 0.25, 0.25);
}

}  // namespace

void SetLightSourceDefaults() {
  EnsureLightSourcesExist();
  const bool implicitSurface = TheSurfaceKind == ImplicitSurfaceKind;
  DefaultLightsOn(*Source0, *Source1, *Source2, *Source3, *AmbientSource, implicitSurface);
  TheLightSourceOption = DefaultLightSourceOption;
  // For an implicit surface the specular ratio and exponent stay as they were.
  if (!implicitSurface) SetSpecularity(kMediumSpecularity);
}

void SetUserOptionsToTheStartUpLights() {
  EnsureLightSourcesExist();
  // Passing false makes the result independent of the surface now shown.
  DefaultLightsOn(*UserSource0, *UserSource1, *UserSource2, *UserSource3, *UserAmbientSource, false);
  UserSpecularRatio = kMediumSpecularity.ratio;
  UserSpecularExponent = kMediumSpecularity.exponent;
  UserSurfaceFrontHue = UserSurfaceFrontSaturation = UserSurfaceFrontBrightness = 0.0;
  UserSurfaceBackHue = UserSurfaceBackSaturation = UserSurfaceBackBrightness = 0.0;
}

// With lights 0 to 3 black, MixSources returns the ambient grey whatever the facet's intensities.
// The old colours are overwritten, so a caller that wants them back calls SaveLightSpectra first.
void SetLightSourceAmbient(double S) {
  EnsureLightSourcesExist();
  Source0->SetSpectrum(0, 0, 0);
  Source1->SetSpectrum(0, 0, 0);
  Source2->SetSpectrum(0, 0, 0);
  Source3->SetSpectrum(0, 0, 0);
  AmbientSource->SetSpectrum(S, S, S);
}

void SaveLightSpectra() {
  EnsureLightSourcesExist();
  SavedSpectrum0 = Source0->ItsRGBValue;
  SavedSpectrum1 = Source1->ItsRGBValue;
  SavedSpectrum2 = Source2->ItsRGBValue;
  SavedSpectrum3 = Source3->ItsRGBValue;
  SavedAmbientSpectrum = AmbientSource->ItsRGBValue;
}

void RestoreLightSpectra() {
  EnsureLightSourcesExist();
  Source0->ItsRGBValue = SavedSpectrum0;
  Source1->ItsRGBValue = SavedSpectrum1;
  Source2->ItsRGBValue = SavedSpectrum2;
  Source3->ItsRGBValue = SavedSpectrum3;
  AmbientSource->ItsRGBValue = SavedAmbientSpectrum;
}

// The target's ItsDirectionInSpace and halfway vector still belong to its old direction until they
// are computed again.
void CopyLightSource(const LightSource& TheSource, LightSource& TheTarget) {
  TheTarget.ItsRGBValue = TheSource.ItsRGBValue;
  TheTarget.ItsDirection = TheSource.ItsDirection;
}

// Must list the same values as RestoreUserLightSourceOptions. TheSpecularityOption is not among
// them; it can be derived from the ratio.
void SaveCurrentOptionAsUserOptions() {
  EnsureLightSourcesExist();
  CopyLightSource(*Source0, *UserSource0);
  CopyLightSource(*Source1, *UserSource1);
  CopyLightSource(*Source2, *UserSource2);
  CopyLightSource(*Source3, *UserSource3);
  CopyLightSource(*AmbientSource, *UserAmbientSource);
  UserSpecularRatio = SpecularRatio;
  UserSpecularExponent = SpecularExponent;
  UserSurfaceFrontHue = SurfaceFrontHue;
  UserSurfaceFrontSaturation = SurfaceFrontSaturation;
  UserSurfaceFrontBrightness = SurfaceFrontBrightness;
  UserSurfaceBackHue = SurfaceBackHue;
  UserSurfaceBackSaturation = SurfaceBackSaturation;
  UserSurfaceBackBrightness = SurfaceBackBrightness;
}

void RestoreUserLightSourceOptions() {
  EnsureLightSourcesExist();
  CopyLightSource(*UserSource0, *Source0);
  CopyLightSource(*UserSource1, *Source1);
  CopyLightSource(*UserSource2, *Source2);
  CopyLightSource(*UserSource3, *Source3);
  CopyLightSource(*UserAmbientSource, *AmbientSource);
  SpecularRatio = UserSpecularRatio;
  SpecularExponent = UserSpecularExponent;
  SurfaceFrontHue = UserSurfaceFrontHue;
  SurfaceFrontSaturation = UserSurfaceFrontSaturation;
  SurfaceFrontBrightness = UserSurfaceFrontBrightness;
  SurfaceBackHue = UserSurfaceBackHue;
  SurfaceBackSaturation = UserSurfaceBackSaturation;
  SurfaceBackBrightness = UserSurfaceBackBrightness;
}

// Light 0 is left out because its diffuse part is computed from the ray to the facet, not from a
// stored direction.
void GetDirectionsOfLightSourcesInSpace() {
  EnsureLightSourcesExist();
  Source1->GetItsDirectionInSpace();
  Source2->GetItsDirectionInSpace();
  Source3->GetItsDirectionInSpace();
}

void RotateLightSourcesBy(const Matrix& M) {
  EnsureLightSourcesExist();
  Source1->Rotate(M);
  Source2->Rotate(M);
  Source3->Rotate(M);
}

void RotateLightSourcesByQuaternion(const quaternion& Q) {
  EnsureLightSourcesExist();
  Source1->RotateWithQuaternion(Q);
  Source2->RotateWithQuaternion(Q);
  Source3->RotateWithQuaternion(Q);
}

void SaveLightSourceDirections() {
  EnsureLightSourcesExist();
  Source1->SaveDirection();
  Source2->SaveDirection();
  Source3->SaveDirection();
}

void RestoreLightSourceDirections() {
  EnsureLightSourcesExist();
  Source1->RestoreDirection();
  Source2->RestoreDirection();
  Source3->RestoreDirection();
}

void SetLightSourceHalfwayVectors(const vector& PatchDirection) {
  EnsureLightSourcesExist();
  vector h0 = VectorSumFcn(PatchDirection, ViewDirection);
  WhenPossibleNormalize(h0);
  Source0->ItsHalfwayVector = h0;
  // This also skips the refresh of ItsDirectionInSpace below, which FacetLightIntensities still
  // reads; in anaglyph stereo GetDirectionsOfLightSourcesInSpace is what updates it.
  if (WantsAnaglyphStereo) return;
  for (LightSource* s : {Source1, Source2, Source3}) {
    s->GetItsDirectionInSpace();
    vector h = VectorSumFcn(PatchDirection, s->ItsDirectionInSpace);
    // The sum is zero when the light travels exactly against PatchDirection, and then there is no
    // direction to normalize.
    WhenPossibleNormalize(h);
    s->ItsHalfwayVector = MinusVector(h);
  }
}

LightIntensities FacetLightIntensities(const vector& N, const vector& E, double G) {
  EnsureLightSourcesExist();
  // n1 is the normal turned to face the eye, so a facet is lit the same way whichever way round
  // its vertices run. It also keeps d0 from going negative when G is not negative.
  const vector n1 = DotProd(N, E) <= 0.0 ? N : MinusVector(N);
  const double d0 = G * (-DotProd(n1, E));
  const LightSource* lights[3] = {Source1, Source2, Source3};
  double d[3], s[3];
  bool reaches[3];
  for (int k = 0; k < 3; ++k) {
    const double nd = DotProd(n1, lights[k]->ItsDirectionInSpace);
    // Light travelling against n1 strikes the visible side. A grazing light (nd = 0) counts as
    // reaching: its diffuse part is 0, but its highlight term is still computed.
    reaches[k] = nd <= 0.0;
    d[k] = reaches[k] ? G * (-nd) : 0.0;
  }
  LightIntensities I;
  // The general formula gives the same values at ratio 0 (w = 1, no highlight), so this only
  // spares the powers.
  if (SpecularRatio == 0.0) {
    I.I0 = d0;
    I.I1 = d[0];
    I.I2 = d[1];
    I.I3 = d[2];
    return I;
  }
  const double e = SpecularExponent;
  // The floor of 0.1 keeps the base positive, since a negative base with a fractional exponent
  // gives NaN. At exponent 25 the floor adds only about 1e-25.
  const double s0 = G * std::pow(std::max(0.1, -DotProd(n1, Source0->ItsHalfwayVector)), e);
  for (int k = 0; k < 3; ++k)
    s[k] = reaches[k] ? G * std::pow(std::max(0.1, -DotProd(N, lights[k]->ItsHalfwayVector)), e) : 0.0;
  const double SR = SpecularRatio;
  // The diffuse part gives way only partly to the highlight. At ratio 0.3, w is 0.82, so a facet
  // with d0 = s0 = 1 gets 0.82 + 0.3 = 1.12; intensities may exceed 1, and MixSources caps the
  // channels.
  const double w = 1.0 - 0.6 * SR;
  I.I0 = w * d0 + SR * s0;
  I.I1 = w * d[0] + SR * s[0];
  I.I2 = w * d[1] + SR * s[1];
  I.I3 = w * d[2] + SR * s[2];
  return I;
}

RGBValue MixSources(double R0, double R1, double R2, double R3) {
  EnsureLightSourcesExist();
  // Absolute values keep intensities of opposite sign from cancelling to a false zero.
  if (std::fabs(R0) + std::fabs(R1) + std::fabs(R2) + std::fabs(R3) == 0.0) R0 = 1.0;
  const RGBValue& c0 = Source0->ItsRGBValue;
  const RGBValue& c1 = Source1->ItsRGBValue;
  const RGBValue& c2 = Source2->ItsRGBValue;
  const RGBValue& c3 = Source3->ItsRGBValue;
  const RGBValue& cA = AmbientSource->ItsRGBValue;
  RGBValue v;
  // With the default lights of a non-implicit surface, R0 = R1 = 1 gives red 0.25 + 1 + 0.1 =
  // 1.35, cut to 1, while green stays 0.35. There is no lower bound here.
  v.R = std::min(1.0, R0 * c0.R + R1 * c1.R + R2 * c2.R + R3 * c3.R + cA.R);
  v.G = std::min(1.0, R0 * c0.G + R1 * c1.G + R2 * c2.G + R3 * c3.G + cA.G);
  v.B = std::min(1.0, R0 * c0.B + R1 * c1.B + R2 * c2.B + R3 * c3.B + cA.B);
  return v;
}

void SetSpecularity(const Specularity& item) {
  SpecularRatio = item.ratio;
  SpecularExponent = item.exponent;
  TheSpecularityOption = item.option;
}

std::int16_t SpecularityOptionOfTheRatio(double ratio) {
  if (ratio >= 0.5) return HighSpecularityOption;
  if (ratio <= 0.15) return LowSpecularityOption;
  return NormalSpecularityOption;
}

void CheckTheSpecularityItemOfTheHighlight() {
  // Exact comparison works where both values were assigned from these constants. Without this exit
  // the ratio 0.85 would check High, even for a surface whose menu item checked Medium.
  if (TheSurfaceKind == ImplicitSurfaceKind && SpecularRatio == kImplicitSurfaceSpecularRatio &&
      SpecularExponent == kImplicitSurfaceSpecularExponent)
    return;
  TheSpecularityOption = SpecularityOptionOfTheRatio(SpecularRatio);
}
