// Face geometry and face colours of the polyhedra.
#include "polyhedra/FaceGeometry.h"

#include <cmath>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "render/LightSources.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"

// Computes the centre, outward normal and shaded colour of a polyhedron face, and a separate paint
// colour chosen by face index. For shading, PolygonLightSourceColor passes the normal and centre
// to CurrentLightSourceColor, which weighs the global light sources by the face's angle to them;
// PolygonGrayColor then averages that result. The lights, the eye and the stereo mode are read
// from globals at each call. A face needs at least one vertex for its centre and three for its
// normal.
vector PolygonCG(const PolygonObject& PG) {
  vector s = Origin;
  for (std::int16_t k = 1; k <= PG.ItsNumberOfPolygonVertices; ++k) s = VectorSumFcn(s, PG.Vertex(k));
  return ScalarTimesVector(1.0 / PG.ItsNumberOfPolygonVertices, s);
}

vector PolygonNormal(const PolygonObject& PG) {
  const vector& V1 = PG.Vertex(1);
  const vector& V2 = PG.Vertex(2);
  const vector& V3 = PG.Vertex(3);
  vector n = CrossFcn(VectorDiffFcn(V2, V1), VectorDiffFcn(V3, V2));
  if (NormSquare(n) != 0.0)
    Normalize(n);
  else
    n = MinusVector(ViewDirection);
  // The sign no longer depends on the vertex order: (0,0,1), (1,0,1), (1,1,1) gives (0,0,1), and
  // the reverse order gives (0,0,-1), which is flipped here. A face whose plane passes through the
  // origin has product 0 and keeps the sign it had.
  if (DotProd(n, PolygonCG(PG)) < 0.0) n = MinusVector(n);
  return n;
}

RGBValue AddSources(double R0, double R1, double R2, double R3) {
  if (std::fabs(R0) + std::fabs(R1) + std::fabs(R2) + std::fabs(R3) == 0.0) R0 = 1.0;
  auto AddValues = [&](double C0, double C1, double C2, double C3, double C4) {
    // Each channel is capped at 1 on its own, so 0.6 + 0.5 gives 1 while the other channels keep
    // their sums.
    const double v = ((R0 * C0 + R1 * C1) + R2 * C2) + R3 * C3 + C4;
    return v > 1.0 ? 1.0 : v;
  };
  const RGBValue &s0 = Source0->ItsRGBValue, &s1 = Source1->ItsRGBValue, &s2 = Source2->ItsRGBValue,
                 &s3 = Source3->ItsRGBValue, &a = AmbientSource->ItsRGBValue;
  return RGBValue{AddValues(s0.R, s1.R, s2.R, s3.R, a.R), AddValues(s0.G, s1.G, s2.G, s3.G, a.G),
                  AddValues(s0.B, s1.B, s2.B, s3.B, a.B)};
}

RGBColor CurrentLightSourceColor(const vector& Nrml_, const vector& The_CG, vector& PolygonDirection) {
  PolygonDirection = VectorDiffFcn(The_CG, ViewPoint);
  Normalize(PolygonDirection);
  const double a = DotProd(Nrml_, PolygonDirection);
  // The direction runs from the eye to the face, so a positive product means the outward normal
  // points away from the eye. With UseOrientation on, a = 0.8 gives 0.4 while a = -0.8 gives 0.8.
  // Nrml_ must have unit length for these to be cosines.
  const double f = (UseOrientation && a > 0.0) ? 0.5 : 1.0;
  const double d0 = f * std::fabs(a);
  RGBValue c;
  // Each eye's picture uses a single channel, red for eye 0 and green otherwise, and Source1 to
  // Source3 play no part.
  if (WantsAnaglyphStereo) {
    if (TheEye == 0)
      c = RGBValue{3.0 * (d0 * Source0->ItsRGBValue.R + AmbientSource->ItsRGBValue.R), 0.0, 0.0};
    else
      c = RGBValue{0.0, 3.0 * (d0 * Source0->ItsRGBValue.G + AmbientSource->ItsRGBValue.G), 0.0};
  } else {
    const double d1 = f * std::fabs(DotProd(Nrml_, Source1->ItsDirectionInSpace));
    const double d2 = f * std::fabs(DotProd(Nrml_, Source2->ItsDirectionInSpace));
    const double d3 = f * std::fabs(DotProd(Nrml_, Source3->ItsDirectionInSpace));
    c = AddSources(d0, d1, d2, d3);
  }
  return RGBValue2RGBColor(c);
}

RGBColor PolygonLightSourceColor(const PolygonObject& PG) {
  vector direction;
  return CurrentLightSourceColor(PolygonNormal(PG), PolygonCG(PG), direction);
}

void ConvertToGray(const RGBColor& MyInRGBColor, RGBColor& MyOutRGBColor) {
  const RGBValue v = RGBColor2RGBValue(MyInRGBColor);
  const double g = v.R / 3.0 + v.G / 3.0 + v.B / 3.0;
  MyOutRGBColor = RGBValue2RGBColor(RGBValue{g, g, g});
}

RGBColor PolygonGrayColor(const PolygonObject& PG) {
  RGBColor grey;
  ConvertToGray(PolygonLightSourceColor(PG), grey);
  return grey;
}

RGBColor LocalPolyColor(std::int16_t I, std::int16_t NumF, double /*CG*/) {
  RGBColor rgb;
  if (NumF == 0) {
    XGPort->XGetForeColor(rgb);
    return rgb;
  }
  // The user's colour formulas take their inputs from these variables, so they are set before the
  // three expressions are evaluated.
  EXPR_U = I;
  EXPR_V = NumF;
  EXPR_BB = BB;
  UpdateParameterReferences();
  HSLColor hsl;
  if (SurfaceColorationOption == UserColorationOption) {
    hsl.Hue = Intensity2SmallFract(GetExpRealValue(gExpHue));
    hsl.Saturation = Intensity2SmallFract(GetExpRealValue(gExpSaturation));
    hsl.Lightness = Intensity2SmallFract(GetExpRealValue(gExpBrightness));
  } else {
    hsl.Hue = Intensity2SmallFract(0.15);
    // Saturation cycles through 3 values and lightness through 5, so the colours repeat every 15
    // faces. Face 4 gets saturation 2/3 and lightness 0.75 - 4/12, about 0.417.
    hsl.Saturation = Intensity2SmallFract((I % 3 + 1) / 3.0);
    hsl.Lightness = Intensity2SmallFract(0.75 - (I % 5) / 12.0);
  }
  XHSLToRGB(hsl, rgb);
  return rgb;
}
