// The refined Phong renderer (see RefinedPhong.h).
#include "render/RefinedPhong.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "render/Drawing3D.h"
#include "render/LightSources.h"
#include "render/PaintedPatches.h"
#include "render/PatchColors.h"
#include "render/PatchOrnaments.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "render/TileOrbits.h"
#include "shell/SharedArrays.h"
#include "surfaces/Curvature.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {
// 2^-30: the tolerance of the triangle arithmetic.
constexpr double kTiny = 9.313225746154785e-10;

// The tolerance is absolute and does not scale with a and b, so it suits image-plane coordinates
// of moderate size.
bool Same(double a, double b) { return std::fabs(a - b) <= kTiny; }

double Min3(double a, double b, double c) { return std::min(a, std::min(b, c)); }
double Max3(double a, double b, double c) { return std::max(a, std::max(b, c)); }

// The doubles go through Intensity2SmallFract because XHSLToRGB works on an HSLColor; the result
// is turned back into doubles so that ShadePixel can multiply it with the light.
RGBValue HSLValue(double h, double s, double l) {
  const HSLColor hsl{Intensity2SmallFract(h), Intensity2SmallFract(s), Intensity2SmallFract(l)};
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  return RGBColor2RGBValue(rgb);
}

vector Centroid(const vector& a, const vector& b, const vector& c) {
  return ScalarTimesVector(1.0 / 3.0, VectorSumFcn(VectorSumFcn(a, b), c));
}

// Uses the pen size, mode and colour as they stand; the caller sets them first.
void Edge(const vector& a, const vector& b) {
  MoveToPoint3D(a);
  LineToPoint3D(b);
}

// Scans the rows of a projected triangle from the top to the bottom: rows from
// D(yMax - inset) to D(yMin + inset), each over the columns of its span with
// the given column inset, handing every pixel to pixel(h, v, x, y). Only the
// rows and columns the port can show are visited, so that a triangle zoomed
// far beyond the pane costs no more than the pane; the bounds are worked out
// in 32 bits, as the triangle may reach beyond the 16-bit pixel range.
template <typename PixelProc>
void ScanTriangle(double x1, double y1, double x2, double y2, double x3, double y3, double rowInset,
                  double columnInset, PixelProc&& pixel) {
  Rect pane;
  XGPort->XGetReachableRect(pane);
  // Image-plane y grows upward and pixel rows grow downward, so the largest y gives the first row.
  // Bottom and Right are exclusive, hence the - 1 in both upper bounds.
  const std::int32_t first = std::max<std::int32_t>(D32(Max3(y1, y2, y3) - rowInset), pane.Top);
  const std::int32_t last = std::min<std::int32_t>(D32(Min3(y1, y2, y3) + rowInset), pane.Bottom - 1);
  for (std::int32_t v = first; v <= last; ++v) {
    // Narrowing comes after the clamp to the pane; done earlier, a far zoomed triangle could wrap
    // round to wrong rows.
    const auto V = static_cast<std::int16_t>(v);
    CurrentPixelV = V;
    // The span is taken at the level of the pixel row itself, and the same y0 goes to the
    // callback, so coverage and shading refer to one point.
    const double y0 = DInv(V);
    double lo = 0.0, hi = 0.0;
    if (!GetIntersectionsOfTriangleWithLevel(y0, x1, y1, x2, y2, x3, y3, lo, hi)) continue;
    // A positive inset pulls both ends of the span inward. When hFirst ends up beyond hLast the
    // row draws nothing.
    const std::int32_t hFirst = std::max<std::int32_t>(R32(lo + columnInset), pane.Left);
    const std::int32_t hLast = std::min<std::int32_t>(R32(hi - columnInset), pane.Right - 1);
    for (std::int32_t h = hFirst; h <= hLast; ++h) {
      const auto H = static_cast<std::int16_t>(h);
      CurrentPixelH = H;
      pixel(H, V, RInv(H), y0);
    }
  }
}

// Declared ahead because PhongPatch calls both, while their definitions stand in the second
// unnamed namespace block below.
RGBColor ShadePixel(double U, double V, const vector& E, const vector& TheNormal);
vector ViewingRay(const vector& Vert1, const vector& Vert2, const vector& Vert3);

// One patch while it is rendered.
struct PhongPatch {
  // The vertices are references, so a PhongPatch must not outlive the arguments it was built from.
  // The corners V1, V2, V3, V4 belong to the grid points (I, J), (I+1, J), (I+1, J+1), (I, J+1).
  const vector &V1, &V2, &V3, &V4;
  std::int16_t I, J;
  double u = 0.0, v = 0.0;

  // Whether the stored normal at (I, J) faces the viewer.
  bool PositiveSide() const {
    const vector& VD = ViewDirection;
    // For these tiles the view direction is adapted instead of the normal: negating X and Z of VD
    // gives the same dot product as negating X and Z of the normal. Tile 2 pairs VD with the P0
    // field, tile 3 pairs w with the main field, and tile 4 pairs w with the P0 field.
    if (TheSurface == Planar2Cat2 && TheTileNumber >= 2 && TheTileNumber <= 4) {
      const vector w{-VD.X, VD.Y, -VD.Z};
      const vector& dir = TheTileNumber == 2 ? VD : w;
      const VectorFieldAlongSurface& field = TheTileNumber == 3 ? *SurfaceNormalField : *SurfaceNormalFieldP0;
      return DotProd(dir, field(I, J)) < 0.0;
    }
    return DotProd(VD, (*SurfaceNormalField)(I, J)) < 0.0;
  }

  vector n(std::int32_t a, std::int32_t b) const { return GetOrbitNormal(TheTileNumber, a, b); }

  // The patch is split along the diagonal V1 V3 into V1 V2 V3 (first) and V1 V3 V4. When the
  // stored normal faces away, the first two vertices change places. Each normal must move with its
  // vertex, since the barycentric weights t1, t2, t3 apply to N1, N2, N3 in that order.
  void RenderTriangle(bool first) const {
    const bool positive = PositiveSide();
    const std::int32_t I1 = I + 1, J1 = J + 1;
    vector T1, T2, T3, N1, N2, N3;
    if (first) {
      if (positive) {
        T1 = V1, T2 = V2, T3 = V3;
        N1 = n(I, J), N2 = n(I1, J), N3 = n(I1, J1);
      } else {
        T1 = V2, T2 = V1, T3 = V3;
        N1 = n(I1, J), N2 = n(I, J), N3 = n(I1, J1);
      }
    } else if (positive) {
      T1 = V1, T2 = V3, T3 = V4;
      N1 = n(I, J), N2 = n(I1, J1), N3 = n(I, J1);
    } else {
      T1 = V3, T2 = V1, T3 = V4;
      N1 = n(I1, J1), N2 = n(I, J), N3 = n(I, J1);
    }
    // ShadePixel takes the side, and the highlights of lights 1 to 3, from the sign of the normal
    // it is given, so leaving out this reversal would change both.
    N1 = MinusVector(N1);
    N2 = MinusVector(N2);
    N3 = MinusVector(N3);

    double x1, y1, x2, y2, x3, y3;
    ProjectSpaceTriangle(T1, T2, T3, x1, y1, x2, y2, x3, y3);
    const bool anaglyph = WantsAnaglyphStereo;
    // The two eyes' pictures are merged per colour channel: on white the smaller value stays, on
    // black the larger. The mode must be set before the scan and put back to patCopy after it.
    if (anaglyph) XGPort->XSetPenMode(TheBackground == WhiteBackground ? adMin : addMax);
    // Slightly less than half a step, so the row range is a hair wider than with an exact half and
    // a row lying just on the limit is kept.
    const double inset = (0.5 - kTiny) * MinStep;
    // The halfway vectors depend on the camera and the lights only, which no
    // pixel changes: refreshed once for the triangle, not at every pixel.
    SetLightSourceHalfwayVectors(ViewDirection);
    const vector E = ViewingRay(T1, T2, T3);
    ScanTriangle(x1, y1, x2, y2, x3, y3, inset, 0.0, [&](std::int16_t h, std::int16_t pv, double x0, double y0) {
      double t1, t2, t3;
      GetBarycentricCoordinatesOf(x0, y0, x1, y1, x2, y2, x3, y3, t1, t2, t3);
      vector N = LinearTripleCombination(t1, t2, t3, N1, N2, N3);
      // A weighted mean of unit normals is shorter than 1: halfway between (1, 0, 0) and (0, 1, 0)
      // its length is about 0.71, which would darken the middle of the triangle.
      Normalize(N);
      const RGBColor c = ShadePixel(u, v, E, N);
      if (!anaglyph) {
        XGPort->XSetCPixel(h, pv, c);
      } else {
        // A line from the pixel to itself draws one pixel with the pen, so the pen mode set above
        // takes part. This relies on a pen size of 1.
        XGPort->XMoveTo(h, pv);
        XGPort->XSetForeColor(c);
        XGPort->XLineTo(h, pv);
      }
    });
    if (anaglyph) XGPort->XSetPenMode(patCopy);
    // N2 was reversed above; the minus sign in the length makes up for that.
    if (WantsToSeeSurfaceNormals && ShowsNormalHere()) DrawNormalAt(T2, N2, -0.3 * TheOrientation);
  }

  bool ShowsNormalHere() const {
    const std::int32_t r = ResolutionFactor;
    if (r == 1) return true;
    // Indices start at 1, so with r = 6 the normals appear at 1, 7, 13 and so on. Factor 1 needs
    // its own case, as a remainder by 1 is never 1.
    if (r == 2 || r == 3 || r == 6 || r == 12) return I % r == 1 && J % r == 1;
    return false;
  }

  void GridLines() const {
    const std::int32_t r = ResolutionFactor;
    const bool u = !OmitUGridLines, w = !OmitVGridLines;
    // A factor of 1 draws every edge; the remainder tests below could never hold for it.
    if (r == 1) {
      if (u) Edge(V1, V2), Edge(V3, V4);
      if (w) Edge(V4, V1), Edge(V2, V3);
      return;
    }
    // Must come before the remainders, which would divide by zero.
    if (r == 0) return;
    if (u && J % r == 1) Edge(V1, V2);
    // The far edge of this patch is the near edge of the next. With r = 6 the line between J = 6
    // and J = 7 is drawn by both, by patch 6 here and by patch 7 through V1 V2.
    if (u && (J + 1) % r == 1) Edge(V3, V4);
    if (w && I % r == 1) Edge(V4, V1);
    if (w && (I + 1) % r == 1) Edge(V2, V3);
  }
};
}  // namespace

void ProjectSpaceTriangle(const vector& P1, const vector& P2, const vector& P3, double& X1, double& Y1, double& X2,
                          double& Y2, double& X3, double& Y3) {
  const Point2D a = ImagePlaneCoordOf(P1), b = ImagePlaneCoordOf(P2), c = ImagePlaneCoordOf(P3);
  X1 = a.X, Y1 = a.Y, X2 = b.X, Y2 = b.Y, X3 = c.X, Y3 = c.Y;
}

void GetBarycentricCoordinatesOf(double X, double Y, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                 double& T1, double& T2, double& T3) {
  // Twice the signed area of the triangle. For (0,0), (4,0), (0,4) it is 16, and the point (1,1)
  // gets the weights 0.5, 0.25, 0.25, which add up to 1.
  const double det = (Y3 - Y1) * (X2 - X1) - (Y2 - Y1) * (X3 - X1);
  if (std::fabs(det) < kTiny) {
    // For a triangle without area the weights still add up to 1, but the negative one makes
    // NotInsideTriangle report every point as outside.
    T1 = -0.25, T2 = 1.25, T3 = 0.0;
    return;
  }
  T1 = ((Y3 - Y) * (X2 - X) - (Y2 - Y) * (X3 - X)) / det;
  T2 = ((Y1 - Y) * (X3 - X) - (Y3 - Y) * (X1 - X)) / det;
  T3 = ((Y2 - Y) * (X1 - X) - (Y1 - Y) * (X2 - X)) / det;
}

bool NotInsideTriangle(double X, double Y, double X1, double Y1, double X2, double Y2, double X3, double Y3) {
  double t1, t2, t3;
  GetBarycentricCoordinatesOf(X, Y, X1, Y1, X2, Y2, X3, Y3, t1, t2, t3);
  // The tolerance counts points on an edge as inside, which the choice of crossings in
  // GetIntersectionsOfTriangleWithLevel depends on.
  return t1 < -kTiny || t2 < -kTiny || t3 < -kTiny;
}

bool GetIntersectionsOfTriangleWithLevel(double Y0, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                         double& TheMin, double& TheMax) {
  double m1 = 0.0, m2 = 0.0;
  bool result = true;
  if (Same(Y1, Y2) && Same(Y1, Y3)) {
    // A flat triangle meets only its own level, and there the span runs over its whole width.
    if (!Same(Y0, Y1)) return false;
    m1 = Min3(X1, X2, X3);
    m2 = Max3(X1, X2, X3);
  } else if (Same(Y1, Y3)) {
    // Two vertices on one level (within the tolerance) make a level edge:
    // a row on that edge meets the triangle, whichever side of the row the
    // two vertices' rounding put them on. Tested against one of them only,
    // the row went to neither of the two triangles that share the edge, and
    // a surface showed the background through a one-pixel crack.
    m1 = (Y0 - Y2) * (X1 - X2) / (Y1 - Y2) + X2;
    m2 = (Y0 - Y2) * (X3 - X2) / (Y3 - Y2) + X2;
    // The product is zero or negative exactly when Y0 lies between the two levels.
    result = (Y0 - Y1) * (Y0 - Y2) <= 0.0 || Same(Y0, Y1) || Same(Y0, Y3);
  } else if (Same(Y2, Y3)) {
    m1 = (Y0 - Y1) * (X2 - X1) / (Y2 - Y1) + X1;
    m2 = (Y0 - Y1) * (X3 - X1) / (Y3 - Y1) + X1;
    result = (Y0 - Y1) * (Y0 - Y3) <= 0.0 || Same(Y0, Y2) || Same(Y0, Y3);
  } else if (Same(Y1, Y2)) {
    m1 = (Y0 - Y3) * (X1 - X3) / (Y1 - Y3) + X3;
    m2 = (Y0 - Y3) * (X2 - X3) / (Y2 - Y3) + X3;
    result = (Y0 - Y2) * (Y0 - Y3) <= 0.0 || Same(Y0, Y1) || Same(Y0, Y2);
  } else {
    // With three different levels the row is cut with the lines of all three sides, and the
    // crossing outside the triangle is dropped. For (0,0), (4,2), (0,4) at Y0 = 1 the crossings
    // are X12 = 2, X23 = 6 and X13 = 0; 6 is outside, so the span is 0 to 2. If none is outside,
    // the row passes through a vertex where two crossings coincide, and the level tests pick one
    // of them and the crossing of the opposite side.
    const double X12 = (Y0 - Y1) * (X2 - X1) / (Y2 - Y1) + X1;
    const double X23 = (Y0 - Y2) * (X3 - X2) / (Y3 - Y2) + X2;
    const double X13 = (Y0 - Y1) * (X3 - X1) / (Y3 - Y1) + X1;
    auto outside = [&](double x) { return NotInsideTriangle(x, Y0, X1, Y1, X2, Y2, X3, Y3); };
    if (outside(X13))
      m1 = X23, m2 = X12;
    else if (outside(X23))
      m1 = X12, m2 = X13;
    else if (outside(X12))
      m1 = X13, m2 = X23;
    else if (Same(Y0, Y3))
      m1 = X12, m2 = X23;
    else if (Same(Y0, Y1))
      m1 = X23, m2 = X13;
    else
      m1 = X13, m2 = X12;
  }
  // Orders the two ends and limits them to the triangle's width, since a row accepted only by the
  // tolerance may cut a side slightly beyond its end.
  TheMin = std::max(std::min(m1, m2), Min3(X1, X2, X3));
  TheMax = std::min(std::max(m1, m2), Max3(X1, X2, X3));
  return result;
}

namespace {
// The unit ray from the eye to the triangle's centroid: the same for every
// pixel of the triangle.
vector ViewingRay(const vector& Vert1, const vector& Vert2, const vector& Vert3) {
  // E points from the eye to the surface, so a normal turned towards the eye has a negative dot
  // product with it.
  vector E = VectorDiffFcn(Centroid(Vert1, Vert2, Vert3), ViewPoint);
  Normalize(E);
  return E;
}

// PixelColor with the lights' halfway vectors as they are and the triangle's
// viewing ray E.
RGBColor ShadePixel(double U, double V, const vector& E, const vector& TheNormal) {
  const vector& N = TheNormal;
  // TheSide is a global, set anew for each pixel. Without UseOrientation it is 1 throughout, so
  // the dimming of rho and the back colour do not apply.
  TheSide = (UseOrientation && TheOrientation * DotProd(N, E) < 0.0) ? 0 : 1;
  const double rho = TheSide == 0 ? 0.675 : 1.0;
  // n is N turned towards the eye, so D0 below cannot be negative; N itself is kept for the side
  // and some highlights.
  const vector n = DotProd(N, E) <= 0.0 ? N : MinusVector(N);

  const LightSource* lights[3] = {Source1, Source2, Source3};
  double Ik[3];
  bool lit[3];
  for (int k = 0; k < 3; ++k) {
    const double nl = DotProd(n, lights[k]->ItsDirectionInSpace);
    // Light directions follow the sign convention of E: a dot product of zero or less means the
    // light reaches the visible side.
    lit[k] = nl <= 0.0;
    Ik[k] = lit[k] ? rho * (-nl) : 0.0;
  }
  const double D0 = rho * (-DotProd(n, E));
  const double SR = SpecularRatio, SE = SpecularExponent;
  double I0 = D0;
  if (SR != 0.0) {
    // The floor of 0.1 keeps the base of the power positive, as a negative base with a fractional
    // exponent gives no number. A larger SpecularRatio takes from the diffuse part: at 0.5 it
    // keeps 0.7 of D0.
    I0 = (1.0 - 0.6 * SR) * D0 +
         SR * 0.25 * rho * std::pow(std::max(0.1, -DotProd(n, Source0->ItsHalfwayVector)), 4.0 * SE);
    for (int k = 0; k < 3; ++k) {
      // The highlights of lights 1 to 3 come from the unreversed normal.
      const double S = lit[k] ? rho * std::pow(std::max(0.1, -DotProd(N, lights[k]->ItsHalfwayVector)), SE) : 0.0;
      Ik[k] = (1.0 - 0.6 * SR) * Ik[k] + SR * S;
    }
  }
  I0 = std::min(I0, 1.0);

  RGBValue c;
  if (WantsAnaglyphStereo) {
    // Each eye writes one channel over a neutral background. On white the right eye gives (1, I0,
    // 1) and the left (I0, 1, 1); the minimum of the two holds both intensities, red for the left
    // and green for the right.
    c = TheBackground == WhiteBackground ? RGBValue{1, 1, 1} : RGBValue{0, 0, 0};
    if (TheEye == TheRightEye)
      c.G = I0;
    else if (TheEye == TheLeftEye)
      c.R = I0;
  } else if (WantsColorView) {
    const RGBValue L = MixSources(I0, Ik[0], Ik[1], Ik[2]);
    // White leaves the light unchanged, which is the result for every coloration option not
    // handled below.
    RGBValue s{1, 1, 1};
    if (SurfaceColorationOption == TwoSidedOption) {
      s = TheSide == 1 ? HSLValue(SurfaceFrontHue, SurfaceFrontSaturation, SurfaceFrontBrightness)
                       : HSLValue(SurfaceBackHue, SurfaceBackSaturation, SurfaceBackBrightness);
    } else if (SurfaceColorationOption == TwoSidedUserColor) {
      // These values fill the HSLColor directly, without the conversion HSLValue applies to its
      // doubles.
      const HSLColor hsl{PatchHue(U, V), PatchSaturation(U, V), PatchBrightness(U, V)};
      RGBColor rgb;
      XHSLToRGB(hsl, rgb);
      s = RGBColor2RGBValue(rgb);
    }
    c = RGBValue{L.R * s.R, L.G * s.G, L.B * s.B};
  } else {
    c = RGBValue{I0, I0, I0};
  }
  return RGBValue2RGBColor(c);
}
}  // namespace

RGBColor PixelColor(double U, double V, const vector& Vert1, const vector& Vert2, const vector& Vert3,
                    const vector& TheNormal) {
  // ShadePixel reads the halfway vectors without refreshing them, so a call for a single pixel has
  // to do it first.
  SetLightSourceHalfwayVectors(ViewDirection);
  return ShadePixel(U, V, ViewingRay(Vert1, Vert2, Vert3), TheNormal);
}

void RefinedPhongRenderPoly(const vector& Vertex1, const vector& Vertex2, const vector& Vertex3,
                            const vector& Vertex4, std::int16_t I, std::int16_t J) {
  ShowCurvaturesInTitle(I, J, false);
  PhongPatch p{Vertex1, Vertex2, Vertex3, Vertex4, I, J};
  // I = 1 gives UMin and I = UResolution gives UMax: for a range of 0 to 6 with 25 points, I = 5
  // gives 1. The resolution must be at least 2.
  p.u = UMin + (I - 1) * (UMax - UMin) / (UResolution - 1);
  p.v = VMin + (J - 1) * (VMax - VMin) / (VResolution - 1);
  const double d1 = Distance3D(Centroid(Vertex1, Vertex2, Vertex3), ViewPoint);
  const double d2 = Distance3D(Centroid(Vertex1, Vertex3, Vertex4), ViewPoint);
  // The triangle whose centroid is farther from the eye is drawn first, so that the nearer one
  // covers it where they overlap.
  const bool firstFirst = d1 > d2;
  const bool sideBySide = WantsCrossEyedStereo || WantsParallelViewStereo;

  if (!WantsAnaglyphStereo) {
    if (!sideBySide) DrawPrincipalCurvatureFields(I, J);
    UsingStereoWhenAppropriate([&] { p.RenderTriangle(firstFirst); });
    UsingStereoWhenAppropriate([&] { p.RenderTriangle(!firstFirst); });
    if (!sideBySide) DrawPrincipalCurvatureFields(I, J);
  } else {
    // In anaglyph mode one call draws for the current TheEye only, without the stereo wrapper.
    p.RenderTriangle(firstFirst);
    p.RenderTriangle(!firstFirst);
  }

  // The lines follow both triangles, which would otherwise paint over them.
  if (WantsGridLines) {
    XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
    XGPort->XSetForeColor(MyBlack);
    XGPort->XSetPenMode(patCopy);
    if (!WantsAnaglyphStereo) {
      UsingStereoWhenAppropriate([&] { p.GridLines(); });
    } else {
      const bool white = TheBackground == WhiteBackground;
      XGPort->XSetPenMode(white ? adMin : addMax);
      if (TheEye == TheRightEye)
        XGPort->XSetForeColor(white ? MyLightRed : MyGreen);
      else
        XGPort->XSetForeColor(white ? MyLightGreen : MyRed);
      p.GridLines();
      XGPort->XSetPenMode(patCopy);
    }
    // Needed beyond the grid: the anaglyph pixels of the next patch are drawn with the pen and
    // would come out DotSize wide.
    XGPort->XSetPenSize(1, 1);
  }
}

void PhongRenderSphericalTriangle(const vector& Vertex1, const vector& Vertex2, const vector& Vertex3,
                                  const vector& /*Center*/) {
  UsingStereoWhenAppropriate([&] {
    double x1, y1, x2, y2, x3, y3;
    ProjectSpaceTriangle(Vertex1, Vertex2, Vertex3, x1, y1, x2, y2, x3, y3);
    // Leaves only this run of the lambda, before anything is drawn.
    if (ShiftIsLocked() && ShiftIsPressed()) return;
    // Here the columns are inset as well as the rows, unlike in RenderTriangle.
    const double inset = 0.5 * MinStep;
    ScanTriangle(x1, y1, x2, y2, x3, y3, inset, inset,
                 [](std::int16_t h, std::int16_t v, double, double) { XGPort->XSetCPixel(h, v, MyWhite); });
  });
}
