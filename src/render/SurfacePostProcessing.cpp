// Post-processing decorations of surfaces.
#include "render/SurfacePostProcessing.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "render/SupportBox.h"
#include "render/SurfaceGrid.h"
#include "render/Wireframe.h"
#include "shell/DottedShapes.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveConstructions.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "surfaces/SurfaceDispatcher.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {

// PostProcessSurface picks a decoration by TheSurface, and the helpers draw it over the picture
// with the current port's pen. The tiling is computed in the Poincare disk, where a geodesic is
// given by a half-angle and the direction of its middle; the same curve is drawn flat and then
// lifted to the hyperboloid by HyperbStereoProject. The projected sphere's rays evaluate the
// surface itself and select the tile through the global CurrentTile. Pen size is shared state too,
// so a branch that widens the pen affects what is drawn next unless it sets DotSize again.
constexpr double kPi = 3.1415926535898;
constexpr double kHalfPi = 1.5707963267949;

void SetPen(int size) {
  const auto s = static_cast<std::int16_t>(size);
  XGPort->XSetPenSize(s, s);
}

void Segment(const vector& from, const vector& to) {
  MoveToPoint3D(from);
  LineToPoint3D(to);
}

// Lines of the hyperboloid drawings are thicker over the wireframe.
template <typename Draw>
void WithHyperboloidPen(Draw&& draw) {
  // The pen is set outside the stereo wrapper, so a draw that runs once per eye has the same width
  // in both passes.
  if (DisplayStyle == 2) SetPen(DotSize + 1);
  UsingStereoWhenAppropriate(draw);
  if (DisplayStyle == 2) SetPen(DotSize);
}

// Two diagonals of the grid that wrap around in v.
void DrawAsymptotes() {
  const Surface& grid = *MySurface;
  MoveToPoint3D(grid(1, 1));
  // The v index moves one node per u node and wraps into 1..VResolution. With VResolution = 10,
  // row 10 reads column 10 and row 11 starts again at column 1.
  for (int i = 2; i <= UResolution; ++i) LineToPoint3D(grid(i, ((i - 1) % VResolution) + 1));
  MoveToPoint3D(grid(1, 4));
  for (int i = 2; i <= UResolution; ++i) LineToPoint3D(grid(i, ((i + 2) % (VResolution - 1)) + 1));
}

void DrawTiling() {
  // The test below uses the rounded counts. 7 and 3 pass, since 1/7 + 1/3 is about 0.476; 4 and 4
  // give exactly 0.5, the Euclidean case, and end in the message.
  const std::int32_t e = MyRound(EE);
  const std::int32_t f = MyRound(FF);
  // Below 3 the polygon or its vertex figure does not exist (and 0 or a
  // negative count would divide by zero further on).
  if (e < 3 || f < 3 || 1.0 / e + 1.0 / f >= 0.5) {
    Str255 text;
    text.SetBytes(std::string_view("We need ee, ff integer\r and 1/ee + 1/ff < 1/2"));
    TellUser(text);
    return;
  }
  SetAppropriateForeAndBackColors(XGPort);
  DrawTangentialUnitCircle();
  // cos(pi/f) / sin(pi/e) is the cosh of the distance from the centre to an edge. For e = 7, f = 3
  // it is about 1.152, which gives the disk radius 0.266 and the half-angle 1.051.
  const double alpha = Nearest2Angle(CoshToTanh_2(std::cos(kPi / f) / std::sin(kPi / e)));
  for (int w = 0; w <= e - 1; ++w) {
    DrawAlphaGeodesicRotated(alpha, 2 * kPi * w / e);
    DrawHyperbStereoProject(alpha, 2 * kPi * w / e);
  }
  // This is the cosh of the distance from the centre to a vertex, about 1.199 for e = 7, f = 3.
  // Vertices lie midway between edge directions, hence the odd multiples of pi/e below; at most 11
  // rays are drawn.
  const double coshCircumradius = 1.0 / std::tan(kPi / e) / std::tan(kPi / f);
  for (int w = 0; w <= std::min(e - 1, 10); ++w) DrawRay2Vertex(coshCircumradius, (2 * w + 1) * kPi / e);
  // For each edge v, the other e - 1 edges are reflected in it. u starts at 1 because u = 0 would
  // be the mirror edge itself. a and b only receive the output arguments and are not used here.
  double a = 0, b = 0;
  for (int v = 0; v <= e - 1; ++v)
    for (int u = 1; u <= e - 1; ++u) DrawInvertedGeodesics(alpha, 2 * kPi * u / e, 2 * kPi * v / e, a, b);
}

void DrawBeltFrames() {
  const double hh = HH >= 2.0 ? HH : 2.0;  // also catches a NaN
  // With VResolution = 40 and hh = 4 the step is 10 and w runs from 0 to 4, giving nodes 1, 11,
  // 21, 31 and 40. The last would be 41 without the clamp in the loop.
  const std::int32_t s = std::max<std::int32_t>(1, MyRound(VResolution / hh));
  const auto i0 = static_cast<std::int16_t>((UResolution + 1) / 2);
  SetPen(DotSize + 1);
  const std::int32_t last = MyRound(static_cast<double>(VResolution) / s);
  for (std::int32_t w = 0; w <= last; ++w)
    DrawFrameAt_IJ(i0, static_cast<std::int16_t>(std::min<std::int32_t>(w * s, VResolution - 1) + 1));
  SetPen(DotSize);
  FlushGraphicsWindowBuffer();
}

// CurrentTile keeps the value set here after the return, so callers must leave it on the tile that
// later code expects.
vector OnTile(std::int16_t tile, double u, double v) {
  CurrentTile = tile;
  return XYZ(u, v);
}

void DrawRays() {
  const double du = (UMax - UMin) / (UResolution - 1);
  const double dv = (VMax - VMin) / (VResolution - 1);
  const vector pole{0, 0, -1};
  const vector east{1, 0, 0};
  switch (SphereChoice) {
    case 0: {
      // The integer division keeps u on a multiple of three grid steps: UResolution = 61 gives 17,
      // so 51 steps. The second loop's k = 3 reaches the same u, so the two rows of rays meet in a
      // corner at 12 steps in v.
      const double u = UMin + 3 * ((UResolution - 9) / 3) * du;
      for (int k = 4; k <= 12; ++k) {
        const double v = VMin + 3 * k * dv;
        // The tile 2 point is stored first because C++ does not fix the order in which arguments
        // are evaluated. This way CurrentTile is 1 when Segment draws.
        const vector p2 = OnTile(2, u, v);
        Segment(p2, OnTile(1, u, v));
      }
      for (int k = 3; k <= 7; ++k) {
        const double uk = UMin + 3 * (UResolution / 3 - k) * du;
        const double v = VMin + 12 * dv;
        const vector p2 = OnTile(2, uk, v);
        Segment(p2, OnTile(1, uk, v));
      }
      CurrentTile = 1;
      break;
    }
    case 1:
    case 2: {
      const double v = VMin + (SphereChoice == 1 ? 18 : 42) * dv;
      if (!WantsAnaglyphStereo) {
        SetPen(DotSize);
        XGPort->XSetForeColor(GrayColors[8]);
      }
      // The first pass draws the parts from the pole to the sphere. The second pass continues the
      // same rays from the sphere to the plane Z = 1 with a thicker pen.
      for (int k = 8; k <= 14; ++k) Segment(pole, OnTile(1, UMin + 3 * k * du, v));
      Segment(pole, east);
      SetPen(DotSize + 1);
      if (WantsAnaglyphStereo)
        SetPen(DotSize + 2);
      else
        SetAppropriateForeAndBackColors(XGPort);
      for (int k = 8; k <= 15; ++k) {
        const vector p = k == 15 ? east : OnTile(1, UMin + 3 * k * du, v);
        // Seen from the pole at height -1, the plane Z = 1 is twice as far away as Z = 0, so X and
        // Y double. The ray through east (1, 0, 0) ends at (2, 0, 1).
        vector q = ScalarTimesVector(2.0, StereoProj2Plane(p));
        q.Z = 1.0;
        Segment(p, q);
        if (k == 15) {
          PlotLargePoint3D(p, 4);
          PlotLargePoint3D(q, 4);
        }
      }
      CurrentTile = 1;
      SetPen(DotSize);
      break;
    }
    default:
      break;
  }
}

void DrawProjectedSphereDecorations() {
  if (NumberOfTiles == 2) {
    SetPen(DotSize + 1);
    UsingStereoWhenAppropriate(DrawRays);
    if (DisplayStyle == 3) {
      CurrentTile = 2;
      DrawSurfaceVSlices(UResolution, VResolution);
      DrawSurfaceUSlices(UResolution, VResolution);
    }
  }
  if (NumberOfTiles != 1 || AnimationInProgress) return;
  switch (TheSpaceCurve) {
    case Spherical_Ellipse:
      PrepareForEllipseDemo();
      // The construction is placed two thirds of the way through the parameter range: TMin = 0 and
      // TMax = 6 give 4.
      AddEllipseConstructionAt((2 * TMax + TMin) / 3);
      DotSize = 1;
      break;
    case Spherical_Cycloid:
      XGPort->XSetForeColor(MyBlack);
      DrawSpaceCurveOntoSurface(Spherical_Cycloid, 1);
      UsingStereoWhenAppropriate(DrawRoadCircle4Cycloid);
      LetTheCircleRole(TResolution / 14, true);
      break;
    case Loxodrome:
      DrawSpaceCurveOntoSurface(Loxodrome, 1);
      break;
    case Spherical_Lemniscate:
      DrawSpaceCurveOntoSurface(Spherical_Lemniscate, 1);
      DrawSphericalLemniscateConstruction(3);
      break;
    default:
      break;
  }
}

}  // namespace

// Uses tanh(d/2)^2 = (Y - 1) / (Y + 1). Y must be at least 1, or the root is of a negative number;
// Y = 1 gives 0 and Y = 3 gives about 0.707.
double CoshToTanh_2(double Y) { return std::sqrt(1.0 - 2.0 / (1.0 + Y)); }

// The geodesic is an arc of the circle with centre distance 1/cos Alph and radius tan Alph, and
// the difference of the two is the gap to the origin. Alph = pi/6 gives 1.155 - 0.577 = 0.577.
double Angle2Nearest(double Alph) { return (1.0 - std::sin(Alph)) / std::cos(Alph); }

// Inverts Angle2Nearest through sin Alph = (1 - m^2) / (1 + m^2): R = 0.577 gives asin(0.5) =
// pi/6. Capping at 1 makes larger radii give the angle 0.
double Nearest2Angle(double R) {
  const double m = std::min(1.0, R);
  return std::asin(2.0 / (m * m + 1.0) - 1.0);
}

vector PolyVertex(double CoshR, double Bet) {
  const double t = CoshToTanh_2(CoshR);
  return vector{t * std::cos(Bet), t * std::sin(Bet), 0.0};
}

vector TangentialUnitCircle(double Al) { return vector{std::cos(Al), std::sin(Al), 0.0}; }

// The result is (0, 0, -1) + f (X, Y, 1), with f chosen to meet the sheet. (0.5, 0) gives f =
// 2.667 and the point (1.333, 0, 1.667). The input must lie strictly inside the unit circle: f is
// infinite on it and negative outside.
vector HyperbStereoProject(double X, double Y) {
  const double f = 2.0 / (1.0 - X * X - Y * Y);
  return vector{f * X, f * Y, f - 1.0};
}

// A point at distance d from M moves along its ray to distance R^2 / d, so R = 2 and d = 1 give 4.
// Z must differ from M, or the division is by zero.
Point2D Inversion2D(const Point2D& Z, const Point2D& M, double R) {
  const double dx = Z.X - M.X, dy = Z.Y - M.Y;
  const double k = R * R / (dx * dx + dy * dy);
  return Point2D{M.X + k * dx, M.Y + k * dy};
}

vector AlphaGeodesicRotated(double T, double Alph, double Bet) {
  const double c = std::cos(Bet), s = std::sin(Bet);
  if (Alph == kHalfPi) return vector{(1.0 - 2.0 * T) * c, (1.0 - 2.0 * T) * s, 0.0};
  const double radius = std::tan(Alph);
  const vector M{c / std::cos(Alph), s / std::cos(Alph), 0.0};
  const vector q{-c, -s, 0.0};
  const vector r{s, -c, 0.0};
  // Seen from M, the arc spans the angle pi - 2 Alph. sa runs from its positive half at T = 0 to
  // its negative half at T = 1, and T = 0.5 gives the point nearest the origin, as q points from M
  // towards it.
  const double sa = (1.0 - 2.0 * T) * (kHalfPi - Alph);
  return VectorSumFcn(M, ScalarTimesVector(radius, LinearCombination(std::cos(sa), std::sin(sa), q, r)));
}

// The circle (M, R) must cut the unit circle at right angles, that is |M|^2 - R^2 = 1. The
// inversion then maps the unit circle to itself and geodesics to geodesics, so the two end angles
// determine the image.
void InvertGeodesicsViaEndpoints(double AOld, double BOld, double R, const Point2D& M, double& ANew,
                                 double& BNew) {
  auto image = [&](double angle) {
    const Point2D p = Inversion2D(Point2D{std::cos(angle), std::sin(angle)}, M, R);
    const double sign = p.Y > 0 ? 1.0 : p.Y < 0 ? -1.0 : 0.0;
    // The image lies on the unit circle; rounding may put x a hair outside.
    return sign * std::acos(std::clamp(p.X, -1.0, 1.0));
  };
  ANew = image(AOld);
  BNew = image(BOld);
}

void DrawTangentialUnitCircle() {
  UsingStereoWhenAppropriate([] {
    MoveToPoint3D(TangentialUnitCircle(0));
    // 64 steps of pi/32 make a full turn, so the polyline closes.
    for (int a = 1; a <= 64; ++a) LineToPoint3D(TangentialUnitCircle(a * kPi / 32));
  });
}

void DrawAlphaGeodesicRotated(double Alph, double Bet) {
  UsingStereoWhenAppropriate([&] {
    MoveToPoint3D(AlphaGeodesicRotated(0, Alph, Bet));
    for (int d = 1; d <= 32; ++d) LineToPoint3D(AlphaGeodesicRotated(d / 32.0, Alph, Bet));
  });
}

void DrawHyperbStereoProject(double Alph, double Bet) {
  auto lifted = [&](double T) {
    const vector g = AlphaGeodesicRotated(T, Alph, Bet);
    return HyperbStereoProject(g.X, g.Y);
  };
  WithHyperboloidPen([&] {
    // T runs from 2/32 to 30/32 only, because the ends T = 0 and T = 1 lie on the unit circle,
    // where the lift goes to infinity. previous is local to the lambda so that each eye's pass
    // starts afresh.
    vector previous = lifted(0.0625);
    MoveToPoint3D(previous);
    for (int a = 3; a <= 30; ++a) {
      const vector h = lifted(a / 32.0);
      // High on the sheet the segment is skipped and the pen only moves, so the line can resume
      // once the curve comes back down.
      if (std::fabs(previous.Z) + std::fabs(h.Z) >= 60)
        MoveToPoint3D(h);
      else
        LineToPoint3D(h);
      previous = h;
    }
  });
}

void DrawRay2Vertex(double CoshR, double Bet) {
  WithHyperboloidPen([&] {
    MoveToXYZ(0, 0, -1);
    const vector v = PolyVertex(CoshR, Bet);
    // This is (0, 0, -1) + 30 (X, Y, 1), a point on the same ray as the lifted vertex, so the
    // substitution changes the length of the ray but not its direction.
    const vector far{30 * v.X, 30 * v.Y, 29};
    // The test comes before the lift because HyperbStereoProject divides by 1 - X^2 - Y^2, which
    // vanishes at the unit circle.
    if (v.X * v.X + v.Y * v.Y <= 0.998046875) {
      const vector h = HyperbStereoProject(v.X, v.Y);
      LineToPoint3D((std::fabs(h.X) + std::fabs(h.Y) + std::fabs(h.Z)) / 2 <= 30 ? h : far);
    } else {
      LineToPoint3D(far);
    }
  });
}

void DrawInvertedGeodesics(double Alph, double Bet, double Phi, double& ANew, double& BNew) {
  // The mirror is the edge at angle 0, with centre distance 1/cos Alph and radius tan Alph, which
  // meets the right-angle condition of InvertGeodesicsViaEndpoints. Half the difference of the
  // image angles is the new half-angle and half their sum the new direction: ends 0.9 and 0.3 give
  // 0.3 and 0.6.
  const Point2D M{1.0 / std::cos(Alph), 0.0};
  double a = 0, b = 0;
  InvertGeodesicsViaEndpoints(Bet + Alph, Bet - Alph, std::tan(Alph), M, a, b);
  ANew = a;
  BNew = b;
  DrawAlphaGeodesicRotated(std::fabs(a - b) / 2, (a + b) / 2 + Phi);
  DrawHyperbStereoProject(std::fabs(a - b) / 2, (a + b) / 2 + Phi);
}

void DrawFrameAt_IJ(std::int16_t I, std::int16_t J) {
  const double u = UMin + (I - 1) * UStep;
  const double v = VMin + (J - 1) * VStep;
  DrawFrameAt(II, MySurfaceFunction(I, J), XYZ_V(u, v), XYZ_U(u, v));
}

void PostProcessSurface() {
  if (TheCategory != SurfaceCategory) return;
  switch (TheSurface) {
    case PseudosphereSurface:
      // The second line wraps modulo VResolution - 1: it needs two v nodes.
      if (DisplayStyle != 1 && !WantsAnaglyphStereo && VResolution >= 2) UsingStereoWhenAppropriate(DrawAsymptotes);
      break;
    case Hyperboloid2:
      if (ClipBoxZMin > -2.0) DrawTiling();
      break;
    case DiracBelt:
      if (WantsBeltWithFrame) DrawBeltFrames();
      break;
    case ConstantWidth:
      if (DisplayStyle == 3 && !Rotate_Translate_Dolly_Mode)
        DrawTheSupportBox(ImagePlaneXDirection, ImagePlaneYDirection, true);
      break;
    case LoopForSO3:
      // Half the dot size, rounded up: 4 gives 2, and 1 stays 1 instead of becoming 0.
      SetPen((DotSize + 1) / 2);
      if (NumberOfPointsInStoredSurface2 >= 1) DrawStoredSurface2(NumberOfPointsInStoredSurface2);
      // The count is cleared before MovePolarCaps and read after it, so points counted in an
      // earlier drawing are not carried over. The order of these lines matters.
      NumberOfPointsInStoredSurface3 = 0;
      MovePolarCaps();
      DrawStoredSurface3(NumberOfPointsInStoredSurface3);
      break;
    case ProjectedSphere:
      DrawProjectedSphereDecorations();
      break;
    default:
      break;
  }
}
