// Painted patches and triangles.
#include "render/PaintedPatches.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/LightSources.h"
#include "render/PatchColors.h"
#include "render/PatchOrnaments.h"
#include "render/Stereo.h"
#include "shell/SharedArrays.h"
#include "surfaces/Curvature.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"

namespace {
RGBColor HSLToRGBColor(double h, double s, double l) {
  const HSLColor hsl{Intensity2SmallFract(h), Intensity2SmallFract(s), Intensity2SmallFract(l)};
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  return rgb;
}

// The mean of the four corners. SurfColor measures the viewing direction to this point, so a bent
// patch still has one direction for its whole fill.
vector Average4(const vector& a, const vector& b, const vector& c, const vector& d) {
  return ScalarTimesVector(0.25, VectorSumFcn(VectorSumFcn(a, b), VectorSumFcn(c, d)));
}

// The anaglyph shade of light 0's intensity for the current eye.
RGBColor AnaglyphShade(double I0, bool complementOnWhite) {
  // Only the upper end is limited here: an intensity of 1.4 counts as 1. On a white background the
  // shade is built from 1 - m and then complemented, so 0.25 starts as red 0.75 before
  // ComplementRGBColor.
  const double m = std::min(I0, 1.0);
  const bool white = complementOnWhite && TheBackground == WhiteBackground;
  if (TheEye == TheLeftEye) {
    if (white) return ComplementRGBColor(RGBValue2RGBColor(RGBValue{1.0 - m, 0, 0}));
    return RGBValue2RGBColor(RGBValue{m, 0, 0});
  }
  if (TheEye == TheRightEye) {
    if (white) return ComplementRGBColor(RGBValue2RGBColor(RGBValue{0, 1.0 - m, 0}));
    return RGBValue2RGBColor(RGBValue{0, m, 0});
  }
  // Reached when TheEye names neither eye, so callers in anaglyph stereo must set TheEye before
  // asking for a colour.
  return MyBlack;
}

RGBValue TimesLight(const RGBValue& c, const RGBValue& L) { return RGBValue{c.R * L.R, c.G * L.G, c.B * L.B}; }

void SetPenSize(std::int32_t s) { XGPort->XSetPenSize(static_cast<std::int16_t>(s), static_cast<std::int16_t>(s)); }

void Segment(const vector& a, const vector& b) {
  MoveToPoint3D(a);
  LineToPoint3D(b);
}

// A line of no length leaves one mark as large as the pen, so the pen size decides how big the dot
// is.
void Dot(const vector& p) {
  MoveToPoint3D(p);
  LineToPoint3D(p);
}

// Everything one patch needs while it is drawn.
struct PatchDrawing {
  // The corners are references to the caller's vectors, so a PatchDrawing must not outlive the
  // call that made it.
  const vector &P1, &P2, &P3, &P4;
  std::int16_t I, J, URes, VRes;
  bool TabFlag;
  RGBValue Intrinsic;
  // These and the three midpoints below are filled by DrawPaintedPatch only for tubes with
  // WantsTubeDisplay. TubeOrnaments may read them because WantsTubeOrnaments asks for the same
  // condition first.
  std::int32_t q1 = 0, q3 = 0;
  vector M12, M34, C;
  PolyPtr Poly = nullptr;

  // Records the outline instead of drawing it: between XOpenPoly and XClosePoly the lines go into
  // the polygon. The eye's ViewPoint and OX have to be set before this call, and each polygon made
  // needs one FreePolygon before Poly is overwritten by the next.
  void MakePolygon() {
    XGPort->XOpenPoly();
    MoveToPoint3D(P1);
    LineToPoint3D(P2);
    LineToPoint3D(P3);
    LineToPoint3D(P4);
    LineToPoint3D(P1);
    XGPort->XClosePoly(Poly);
  }
  void FreePolygon() { XGPort->XKillPoly(Poly); }

  void Frame() {
    SetPenSize(DotSize);
    const bool u = !OmitUGridLines, v = !OmitVGridLines;
    if (TheSurfaceType == TubeType) {
      // Tubes thin out only the lines of constant J. With TResolution 600, k is 6 and the lines at
      // J = 1, 7, 13 are drawn. The minimum of 2 matters because a remainder modulo 1 can never
      // equal 1, which would drop these lines altogether.
      const std::int32_t k = std::max<std::int32_t>(2, MyRound(TResolution / 100.0));
      if (v) {
        Segment(P4, P1);
        Segment(P2, P3);
      }
      if (u && J % k == 1) Segment(P1, P2);
      if (u && (J + 1) % k == 1) Segment(P3, P4);
    } else if (ResolutionFactor <= 1) {
      // A factor below 2 draws every grid line, as 1 does.
      if (u) {
        Segment(P1, P2);
        Segment(P3, P4);
      }
      if (v) {
        Segment(P4, P1);
        Segment(P2, P3);
      }
    } else {
      // Each chosen line is drawn by the patches on both sides of it, so the one painted later
      // does not cover it with its fill. With r = 3 the line at I = 4 comes from patch 4 as its
      // near edge and from patch 3, where I + 1 = 4, as its far edge.
      const std::int32_t r = ResolutionFactor;
      if (u && J % r == 1) Segment(P1, P2);
      if (u && (J + 1) % r == 1) Segment(P3, P4);
      if (v && I % r == 1) Segment(P4, P1);
      if (v && (I + 1) % r == 1) Segment(P2, P3);
    }
    SetPenSize(1);
  }

  // Thins the normals to a regular pattern that depends on the grid line spacing. Factors 1 and 2
  // choose cells 3, 9, 15 in both directions, one patch in 36; factor 12 chooses 6, 18, 30. A
  // factor not listed shows no normals.
  bool IsNormalSampleNode() const {
    switch (ResolutionFactor) {
      case 1:
      case 2:
        return I % 6 == 3 && J % 6 == 3;
      case 3:
      case 6:
        return I % 3 == 2 && J % 3 == 2;
      case 12:
        return I % 12 == 6 && J % 12 == 6;
      default:
        return false;
    }
  }

  void Normal() {
    if (!WantsToSeeSurfaceNormals || !IsNormalSampleNode()) return;
    // The cross product of the diagonals, in the same order as the unflipped normal of SurfColor.
    // That normal points away from the viewer on the front side, hence the negative length below:
    // the drawn segment comes towards the viewer there.
    vector n = CrossFcn(VectorDiffFcn(P4, P2), VectorDiffFcn(P3, P1));
    Normalize(n);
    // At factor 2 the visible cell spans two patches: for I = J = 3 its lines are 3 and 5, and P3,
    // node (4, 4), is its middle. Otherwise the segment starts at the middle of the diagonal P1
    // P3.
    const vector from = ResolutionFactor == 2 ? P3 : ScalarTimesVector(0.5, VectorSumFcn(P1, P3));
    DrawNormalAt(from, n, -0.3 * TheOrientation);
  }

  // Scatters points evenly over the parallelogram spanned by the edges from P1. The count grows
  // with its area, so the density stays even: scale 40 and area 0.25 give 1600 * 0.05 * 0.25 = 20
  // dots. A very small patch may round to none.
  void DotCloud() {
    const vector A = VectorDiffFcn(P2, P1), B = VectorDiffFcn(P4, P1);
    const double scale = static_cast<double>(Graphic_Scale);
    const std::int32_t n = MyRound(scale * scale * 0.05 * Norm(CrossFcn(A, B)));
    for (std::int32_t k = 1; k <= n; ++k) {
      // Two separate statements fix the order of the random draws. As arguments of one call their
      // order would be unspecified, and the same seeds could give different dots.
      const double t1 = UniformRandomReal();
      const double t2 = UniformRandomReal();
      Dot(VectorSumFcn(P1, LinearCombination(t1, t2, A, B)));
    }
  }

  void TubeOrnaments() {
    if (WantsTwoSidedColoring || !TabFlag) return;
    if (I == 1)
      SetPenSize(1);
    else if (I == q1)
      SetPenSize(2);
    else if (I == q3)
      SetPenSize(3);
    // The segments of successive J join into one line along the tube at I = 1, while the other two
    // places get dots at the patch centres, the last only at even J. With URes 24 those places are
    // I = 7 and I = 19.
    if (I == 1)
      Segment(M12, M34);
    else if (I == q1)
      Dot(C);
    else if (I == q3 && J % 2 == 0)
      Dot(C);
    SetPenSize(1);
  }

  bool WantsTubeOrnaments() const { return TheSurfaceType == TubeType && WantsTubeDisplay && !WantsStripDisplay; }

  void WireFrame() {
    MakePolygon();
    Frame();
    Normal();
    DrawContourSegment(I, J);
    FreePolygon();
  }

  // Runs after the fill, so the marks lie on their own patch, yet nearer patches painted later can
  // still cover them.
  void Decorations() {
    DrawContourSegment(I, J);
    DrawPrincipalCurvatureFields(I, J);
    if (WantsGridLines) Frame();
    Normal();
  }

  // One eye of a side-by-side stereo pair, or the mono picture.
  void PaintFlat() {
    // The foreground colour set here outlives the call: in the dot-cloud style nothing is filled,
    // and DotCloud then draws with it. The polygon also stays allocated, and the caller frees it.
    const RGBColor c = SurfColor(I, J, P1, P2, P3, P4, Intrinsic);
    XGPort->XSetForeColor(c);
    MakePolygon();
    if (DisplayStyle == PatchStyle) XGPort->XPaintPoly(Poly);
  }

  void AnaglyphEye(std::int16_t eye) {
    TheEye = eye;
    ViewPoint = eye == TheRightEye ? RightEyeLocation : LeftEyeLocation;
    MakePolygon();
    const RGBColor c = SurfColor(I, J, P1, P2, P3, P4, Intrinsic);
    XGPort->XSetForeColor(c);
    // addMax keeps the larger value of each colour component, so the second eye's green joins the
    // first eye's red instead of replacing it. It is set for each eye because the lines below
    // leave the port in subPin.
    XGPort->XSetPenMode(addMax);
    if (DisplayStyle == PatchStyle) {
      XGPort->XPaintPoly(Poly);
    } else {
      // Seeding from the cell alone gives both eyes the same dots on the surface, which lets them
      // fuse in depth. Patch (3, 5) uses the seeds 14 and 28 for either eye.
      Manually_Initialize_Seeds(I * I + J, J * J + I);
      DotCloud();
    }
    XGPort->XSetForeColor(eye == TheRightEye ? MyDarkGreen : MyDarkRed);
    // subPin subtracts the pen colour and stops at this colour, so black as the limit lets
    // components fall to zero and no further.
    XGPort->XOpColor(MyBlack);
    XGPort->XSetPenMode(subPin);
    if (WantsGridLines) Frame();
    DrawContourSegment(I, J);
    DrawPrincipalCurvatureFields(I, J);
    Normal();
    FreePolygon();
    if (WantsTubeOrnaments()) TubeOrnaments();
  }

  void SideBySideEye(std::int16_t eye) {
    TheEye = eye;
    ViewPoint = eye == TheRightEye ? RightEyeLocation : LeftEyeLocation;
    PaintFlat();
    XGPort->XSetForeColor(MyBlack);
    XGPort->XSetPenMode(patCopy);
    Decorations();
    FreePolygon();
  }

  // Runs Eye(right) and Eye(left) with the side-by-side pixel shifts of OX.
  template <typename EyeProc>
  void SideBySide(EyeProc&& Eye) {
    // With T = 100 and A = 20 in parallel view the shift is 80: from OX = 300 the right eye draws
    // at 380 and the left at 220. Crossed eyes swap the two. The last step returns OX to 300;
    // without it every patch would move the picture further.
    const int T = WantsCrossEyedStereo ? CrossEyedStereoTranslation : ParallelViewStereoTranslation;
    const int A = WantsCrossEyedStereo ? CrossEyedStereoImageSeparationAdjustment
                                       : ParallelStereoImageSeparationAdjustment;
    const int shift = WantsCrossEyedStereo ? -(T - A) : (T - A);
    OX = static_cast<std::int16_t>(OX + shift);
    Eye(static_cast<std::int16_t>(TheRightEye));
    OX = static_cast<std::int16_t>(OX - 2 * shift);
    Eye(static_cast<std::int16_t>(TheLeftEye));
    OX = static_cast<std::int16_t>(OX + shift);
  }
};
}  // namespace

RGBColor SurfColor(std::int16_t I, std::int16_t J, const vector& P1, const vector& P2, const vector& P3,
                   const vector& P4, const RGBValue& IntrinsicPatchColor) {
  const std::int16_t option = SurfaceColorationOption;
  if (option == GaussianCurvatureColorationOption || option == MeanCurvatureColorationOption ||
      option == WillmoreDensityColorationOption) {
    CreateGaussAndMeanCurvatureArrays();
    // At least 1, so a small EE never divides by zero: 0.3 gives 1, -2.6 gives 3. A curvature of
    // 1.5 with FF = 0.5 and S = 2 has hue 0.5; the Willmore density is not shifted by FF.
    const double S = std::max<std::int32_t>(1, MyRound(std::fabs(EE)));
    double hue;
    if (option == GaussianCurvatureColorationOption)
      hue = ((*GaussCurvatureArray)(I, J) - FF) / S;
    else if (option == MeanCurvatureColorationOption)
      hue = ((*MeanCurvatureArray)(I, J) - FF) / S;
    else
      hue = (*WillmoreDensityArray)(I, J) / S;
    return HSLToRGBColor(hue, 1.0, 0.5);
  }

  const vector D1 = VectorDiffFcn(P3, P1), D2 = VectorDiffFcn(P4, P2);
  // Some tiles run with the opposite orientation, and a negative corrector turns their normal
  // round by swapping the factors of the cross product. TheTileNumber must already name the tile
  // being painted; its range is tested before it indexes the table.
  const bool flip = (TheSurfaceType == WeierstrassType || TheSurface == ImportedSurface) && UseOrientation &&
                    NumberOfTiles > 1 && TheTileNumber >= 1 && TheTileNumber <= 64 &&
                    NormalCorrectors[TheTileNumber] < 0;
  vector N = flip ? CrossFcn(D1, D2) : CrossFcn(D2, D1);
  Normalize(N);
  vector E = VectorDiffFcn(Average4(P1, P2, P3, P4), ViewPoint);
  Normalize(E);
  // E runs from the eye to the patch, so a negative product means the back when TheOrientation is
  // 1. An edge-on patch with product 0 counts as front, as does every patch while UseOrientation
  // is off.
  TheSide = (UseOrientation && TheOrientation * DotProd(N, E) < 0.0) ? 0 : 1;
  const bool fullReflectance = option == TwoSidedOption || option == TwoSidedUserColor || TheSide == 1;
  const double G = fullReflectance ? 1.0 : 0.675;
  SetLightSourceHalfwayVectors(ViewDirection);
  const LightIntensities L = FacetLightIntensities(N, E, G);

  // Tested before the colour view, so in anaglyph stereo the patch's own colour has no effect.
  if (WantsAnaglyphStereo) return AnaglyphShade(L.I0, true);
  if (WantsColorView) {
    const RGBValue light = MixSources(L.I0, L.I1, L.I2, L.I3);
    RGBValue c = IntrinsicPatchColor;
    if (option == TwoSidedOption) {
      const RGBColor rgb = TheSide == 1
                               ? HSLToRGBColor(SurfaceFrontHue, SurfaceFrontSaturation, SurfaceFrontBrightness)
                               : HSLToRGBColor(SurfaceBackHue, SurfaceBackSaturation, SurfaceBackBrightness);
      c = RGBColor2RGBValue(rgb);
    } else if (option == TwoSidedUserColor) {
      const double u = (I - 1) * (UMax - UMin) / UResolution + UMin;
      const double v = (J - 1) * (VMax - VMin) / VResolution + VMin;
      const HSLColor hsl{PatchHue(u, v), PatchSaturation(u, v), PatchBrightness(u, v)};
      RGBColor rgb;
      XHSLToRGB(hsl, rgb);
      c = RGBColor2RGBValue(rgb);
    }
    return RGBValue2RGBColor(TimesLight(c, light));
  }
  return RGBValue2RGBColor(RGBValue{L.I0, L.I0, L.I0});
}

// The order of the vertices decides the direction of the normal. Unlike SurfColor this leaves
// TheSide alone, lights both sides with full reflectance and does not complement the anaglyph
// shade on a white background.
RGBColor TriangleColor(const vector& Vert1, const vector& Vert2, const vector& Vert3,
                       const RGBValue& IntrinsicPatchColor) {
  vector N = CrossFcn(VectorDiffFcn(Vert2, Vert1), VectorDiffFcn(Vert3, Vert1));
  Normalize(N);
  vector E = VectorDiffFcn(ScalarTimesVector(0.33333, VectorSumFcn(VectorSumFcn(Vert1, Vert2), Vert3)), ViewPoint);
  Normalize(E);
  SetLightSourceHalfwayVectors(ViewDirection);
  const LightIntensities L = FacetLightIntensities(N, E, 1.0);
  if (WantsAnaglyphStereo) return AnaglyphShade(L.I0, false);
  if (WantsColorView) return RGBValue2RGBColor(TimesLight(IntrinsicPatchColor, MixSources(L.I0, L.I1, L.I2, L.I3)));
  return RGBValue2RGBColor(RGBValue{L.I0, L.I0, L.I0});
}

void DrawNormalAt(const vector& ThePoint, const vector& TheNormal, double Length) {
  MoveToPoint3D(ThePoint);
  LineToPoint3D(VectorSumFcn(ThePoint, ScalarTimesVector(Length, TheNormal)));
}

// Gathers what the patch needs, then draws it once or once per eye according to the stereo mode.
// Display styles other than the patch and dot-cloud ones draw no patch here.
void DrawPaintedPatch(const vector& P1, const vector& P2, const vector& P3, const vector& P4, std::int16_t I,
                      std::int16_t J, std::int16_t URes, std::int16_t VRes, bool TabFlag) {
  PatchDrawing p{P1, P2, P3, P4, I, J, URes, VRes, TabFlag, RGBValue{}, 0, 0, vector{}, vector{}, vector{}, nullptr};
  ShowCurvaturesInTitle(I, J, false);
  if (TheSurfaceType == TubeType && WantsTubeDisplay) {
    p.q1 = URes / 4 + 1;
    p.q3 = (3 * URes) / 4 + 1;
    p.M12 = ScalarTimesVector(0.5, VectorSumFcn(P1, P2));
    p.M34 = ScalarTimesVector(0.5, VectorSumFcn(P3, P4));
    p.C = ScalarTimesVector(0.5, VectorSumFcn(p.M12, p.M34));
  }
  if (WantsColorView) {
    // The parameters of corner P1: with 21 lines over 0 .. 2, I = 11 gives 1. Both grid counts
    // must be at least 2 for the division. Outside colour view Intrinsic keeps its default, as
    // SurfColor then does not use it.
    const double u = (I - 1) * (UMax - UMin) / (URes - 1) + UMin;
    const double v = (J - 1) * (VMax - VMin) / (VRes - 1) + VMin;
    p.Intrinsic = PatchRGBValue(u, v);
  }
  Saved_ViewPoint = ViewPoint;
  const bool sideBySide = WantsCrossEyedStereo || WantsParallelViewStereo;
  if (WantsAnaglyphStereo || sideBySide) SetLeftAndRightEyeViewPoints();

  if (DisplayStyle == PatchStyle || DisplayStyle == DotCloudPatchStyle) {
    // A factor of 0 would make the remainders below undefined.
    const std::int32_t r = ResolutionFactor == 0 ? 1 : ResolutionFactor;
    // Tab opens windows in the surface so that what lies behind shows. With r = 4, patch (6, 6) is
    // left out, while (6, 5) stays because 5 % 4 is 1. Factors 1 and 2 leave out nothing, since I
    // % r is then 0 or 1.
    const bool leftOut = TabFlag && I % r != 0 && I % r != 1 && J % r != 1 &&
                         !(TheSurface == ProjectedSphere && SphereChoice == 2 && CurrentTile == 2);
    if (leftOut) {
      if (!WantsAnaglyphStereo && sideBySide) {
        p.SideBySide([&](std::int16_t eye) {
          TheEye = eye;
          ViewPoint = eye == TheRightEye ? RightEyeLocation : LeftEyeLocation;
          p.WireFrame();
        });
      }
    } else if (WantsAnaglyphStereo) {
      p.AnaglyphEye(TheRightEye);
      p.AnaglyphEye(TheLeftEye);
    } else if (sideBySide) {
      p.SideBySide([&](std::int16_t eye) { p.SideBySideEye(eye); });
    } else {
      ViewPoint = Saved_ViewPoint;
      p.PaintFlat();
      // Has to come before the pen turns black, since the dots take the colour PaintFlat set.
      if (DisplayStyle == DotCloudPatchStyle) p.DotCloud();
      XGPort->XSetForeColor(MyBlack);
      XGPort->XSetPenMode(patCopy);
      p.Decorations();
      p.FreePolygon();
      if (p.WantsTubeOrnaments()) p.TubeOrnaments();
    }
  }
  // The eyes overwrite the program-wide ViewPoint, and the next patch starts from it, so the
  // original must be back on return.
  ViewPoint = Saved_ViewPoint;
}

void DrawPaintedTriangle(const vector& Vert1, const vector& Vert2, const vector& Vert3) {
  // With white as its own colour, a triangle in colour view shows just the light mix.
  const RGBValue white{1, 1, 1};
  Saved_ViewPoint = ViewPoint;
  const bool sideBySide = WantsCrossEyedStereo || WantsParallelViewStereo;
  if (WantsAnaglyphStereo || sideBySide) SetLeftAndRightEyeViewPoints();
  PolyPtr poly = nullptr;
  auto make = [&] {
    XGPort->XOpenPoly();
    MoveToPoint3D(Vert1);
    LineToPoint3D(Vert2);
    LineToPoint3D(Vert3);
    LineToPoint3D(Vert1);
    XGPort->XClosePoly(poly);
  };
  auto frame = [&] {
    SetPenSize(DotSize);
    MoveToPoint3D(Vert1);
    LineToPoint3D(Vert2);
    LineToPoint3D(Vert3);
    LineToPoint3D(Vert1);
    SetPenSize(1);
  };
  auto flatEye = [&] {
    const RGBColor c = TriangleColor(Vert1, Vert2, Vert3, white);
    XGPort->XSetForeColor(c);
    make();
    XGPort->XPaintPoly(poly);
    XGPort->XSetForeColor(MyBlack);
    XGPort->XSetPenMode(patCopy);
    frame();
    XGPort->XKillPoly(poly);
  };
  auto wire = [&] {
    make();
    frame();
    XGPort->XKillPoly(poly);
  };
  // Side-by-side pairs: the right eye then the left, with the pixel shifts.
  auto sideBySidePair = [&](auto&& eyeProc) {
    const int T = WantsCrossEyedStereo ? CrossEyedStereoTranslation : ParallelViewStereoTranslation;
    const int A = WantsCrossEyedStereo ? CrossEyedStereoImageSeparationAdjustment
                                       : ParallelStereoImageSeparationAdjustment;
    const int shift = WantsCrossEyedStereo ? -(T - A) : (T - A);
    // The right eye must come first: the shifts are relative, so a shift of 50 takes OX from 300
    // to 350, then by -100 to 250, and the line after the loop brings it back to 300.
    for (std::int16_t eye : {static_cast<std::int16_t>(TheRightEye), static_cast<std::int16_t>(TheLeftEye)}) {
      TheEye = eye;
      ViewPoint = eye == TheRightEye ? RightEyeLocation : LeftEyeLocation;
      OX = static_cast<std::int16_t>(OX + (eye == TheRightEye ? shift : -2 * shift));
      eyeProc();
    }
    OX = static_cast<std::int16_t>(OX + shift);
  };
  if (DisplayStyle == PatchStyle) {
    if (WantsAnaglyphStereo) {
      for (std::int16_t eye : {static_cast<std::int16_t>(TheRightEye), static_cast<std::int16_t>(TheLeftEye)}) {
        TheEye = eye;
        ViewPoint = eye == TheRightEye ? RightEyeLocation : LeftEyeLocation;
        make();
        const RGBColor c = TriangleColor(Vert1, Vert2, Vert3, white);
        XGPort->XSetForeColor(c);
        XGPort->XSetPenMode(addMax);
        XGPort->XPaintPoly(poly);
        XGPort->XSetForeColor(eye == TheRightEye ? MyDarkGreen : MyDarkRed);
        XGPort->XOpColor(MyBlack);
        XGPort->XSetPenMode(subPin);
        if (WantsGridLines) frame();
        XGPort->XKillPoly(poly);
      }
    } else if (sideBySide) {
      sideBySidePair(flatEye);
    } else {
      ViewPoint = Saved_ViewPoint;
      flatEye();
    }
  } else if (sideBySide) {
    // Styles other than PatchStyle get the outline alone, without a fill or a colour of their own.
    sideBySidePair(wire);
  } else {
    wire();
  }
  ViewPoint = Saved_ViewPoint;
}
