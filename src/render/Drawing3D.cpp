// Pen moves, dots, complex numbers, markers and circles.
#include "render/Drawing3D.h"

#include <cmath>

#include "math/MyGlobals.h"
#include "render/Projection.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"

namespace {
// Turns space points, complex numbers and marker shapes into pen operations on the current port
// XGPort. Space points are projected by ImagePlaneCoordOf, whereas complex numbers are taken as
// image-plane coordinates directly and are first limited in size. The pen position links the
// calls: a line starts where the previous move or line ended, and a marker is centred on the pen,
// so the caller moves there first. Circles take their centre as an argument instead.
constexpr double kPi = 3.1415926535898;

std::int16_t RoundToInt16(double x) { return MyRound16(x); }

// z moved onto the 32000-pixel circle when it lies farther out.
complex LimitedComplex(const complex& z) {
  // f is the distance from the origin in pixels over the limit. With Graphic_Scale = 100 and |z| =
  // 640 that is 64000 / 32000 = 2, so both parts are halved: the direction from the origin is kept
  // and the pixel offset fits 16 bits.
  const double f = Graphic_Scale * std::sqrt(z.Re * z.Re + z.Im * z.Im) / kPenPixelLimit;
  if (f > 1.0) return complex{z.Re / f, z.Im / f};
  return z;
}

// Pen operations by pixel offsets from (H, V).
void MoveBy(const Point& c, int dh, int dv) {
  // Offsets count from the fixed point c and not from the pen, so successive calls do not add up.
  XGPort->XMoveTo(static_cast<std::int16_t>(c.H + dh), static_cast<std::int16_t>(c.V + dv));
}
void LineBy(const Point& c, int dh, int dv) {
  XGPort->XLineTo(static_cast<std::int16_t>(c.H + dh), static_cast<std::int16_t>(c.V + dv));
}
Point PenLocation() {
  Point p;
  XGPort->XGetPenPoint(p);
  return p;
}
}  // namespace

void MoveToPoint3D(const vector& ObjectPoint) {
  const Point2D c = ImagePlaneCoordOf(ObjectPoint);
  MoveToXY(c.X, c.Y);
}

void LineToPoint3D(const vector& ObjectPoint) {
  const Point2D c = ImagePlaneCoordOf(ObjectPoint);
  LineToXY(c.X, c.Y);
}

// The line of length zero leaves a dot as large as the pen, while Set3DPixel colours one pixel
// whatever the pen size.
void PlotPoint3D(const vector& ObjectPoint) {
  const Point2D c = ImagePlaneCoordOf(ObjectPoint);
  MoveToXY(c.X, c.Y);
  LineToXY(c.X, c.Y);
}

void Set3DPixel(const vector& ObjectPoint) {
  const Point2D c = ImagePlaneCoordOf(ObjectPoint);
  RGBColor fore;
  XGPort->XGetForeColor(fore);
  XGPort->XSetCPixel(R(c.X), D(c.Y), fore);
}

void PlotLargePoint3D(const vector& ObjectPoint, std::int16_t sz) {
  const Point2D c = ImagePlaneCoordOf(ObjectPoint);
  // Point takes the vertical coordinate first.
  const Point p{D(c.Y), R(c.X)};
  const auto big = static_cast<std::int16_t>(DotSize + 1);
  XGPort->XSetPenSize(big, big);
  switch (sz) {
    case 1:
      MoveBy(p, 0, 0);
      LineBy(p, 0, 0);
      break;
    case 2:
      MoveBy(p, -1, 0);
      LineBy(p, 1, 0);
      MoveBy(p, 0, -1);
      LineBy(p, 0, 1);
      break;
    case 3:
      for (int dh = -1; dh <= 1; ++dh) {
        MoveBy(p, dh, -1);
        LineBy(p, dh, 1);
      }
      break;
    case 4:
      MoveBy(p, -2, 0);
      LineBy(p, 2, 0);
      LineBy(p, 1, -1);
      LineBy(p, -1, -1);
      LineBy(p, -1, 1);
      LineBy(p, 1, 1);
      LineBy(p, 0, 2);
      break;
    default: {
      // The square has 2w + 1 rows: sz = 5 gives MyRound(1.875) = 2 and five rows, sz = 6 also
      // gives 2, sz = 7 gives 3. For sz = 0, w is -1 and the loop draws nothing.
      const std::int32_t w = MyRound(0.5 * sz - 0.625);
      for (std::int32_t j = -w; j <= w; ++j) {
        MoveBy(p, -w, j);
        LineBy(p, w, j);
      }
    }
  }
  // The pen is left at DotSize, not at the size it had before the call.
  const auto thin = static_cast<std::int16_t>(DotSize);
  XGPort->XSetPenSize(thin, thin);
}

void MoveToXYZ(double x, double y, double z) { MoveToPoint3D(vector{x, y, z}); }
void LineToXYZ(double x, double y, double z) { LineToPoint3D(vector{x, y, z}); }

void JoinXYZ(double x0, double y0, double z0, double x1, double y1, double z1) {
  MoveToXYZ(x0, y0, z0);
  LineToXYZ(x1, y1, z1);
}

void DrawSpaceTriangle(const vector& vert1, const vector& vert2, const vector& vert3) {
  MoveToPoint3D(vert1);
  LineToPoint3D(vert2);
  LineToPoint3D(vert3);
  LineToPoint3D(vert1);
}

void MoveToComplexVector(const ComplexVector& A) { MoveToPoint3D(RealPartOfComplexVector(A)); }
void LineToComplexVector(const ComplexVector& A) { LineToPoint3D(RealPartOfComplexVector(A)); }

void MoveToComplexNumber(const complex& z) {
  const complex w = LimitedComplex(z);
  XGPort->XMoveTo(R(w.Re), D(w.Im));
}

void LineToComplexNumber(const complex& z) {
  const complex w = LimitedComplex(z);
  XGPort->XLineTo(R(w.Re), D(w.Im));
}

// Plots i * z, a quarter turn to the left: 3 + 2i lands at (-2, 3). The turn keeps the modulus, so
// limiting z beforehand is enough.
void MoveTo_iComplexNumber(const complex& z) {
  const complex w = LimitedComplex(z);
  XGPort->XMoveTo(R(-w.Im), D(w.Re));
}

void LineTo_iComplexNumber(const complex& z) {
  const complex w = LimitedComplex(z);
  XGPort->XLineTo(R(-w.Im), D(w.Re));
}

void SetComplexPixel(const complex& z) {
  const complex w = LimitedComplex(z);
  RGBColor fore;
  XGPort->XGetForeColor(fore);
  XGPort->XSetCPixel(R(w.Re), D(w.Im), fore);
}

// ---------------------------------------------------------------- markers

void DrawCross(std::int16_t s) {
  const Point c = PenLocation();
  MoveBy(c, -s, 0);
  LineBy(c, s, 0);
  MoveBy(c, 0, -s);
  LineBy(c, 0, s);
  // The pen returns to the centre, as in DrawDagger and DrawPixelCircle; the triangle, square,
  // diamond and star leave it on their outline.
  MoveBy(c, 0, 0);
}

void DrawTriangle(std::int16_t s) {
  const Point c = PenLocation();
  // For s = 5, a is 3 and the corners are (-5, -3), (5, -3) and (0, 6), whose mean is the pen
  // position. Vertical pixels grow downwards, so the tip points down.
  const int a = RoundToInt16(0.6 * s);
  MoveBy(c, -s, -a);
  LineBy(c, s, -a);
  LineBy(c, 0, 2 * a);
  LineBy(c, -s, -a);
}

void DrawDagger(std::int16_t s) {
  const Point c = PenLocation();
  MoveBy(c, 0, -s);
  LineBy(c, 0, 0);
  MoveBy(c, 0, s);
  LineBy(c, -s, 0);
  LineBy(c, s, 0);
  LineBy(c, 0, s);
  MoveBy(c, 0, 0);
}

void DrawSquare(std::int16_t s) {
  const Point c = PenLocation();
  MoveBy(c, -s, -s);
  LineBy(c, s, -s);
  LineBy(c, s, s);
  LineBy(c, -s, s);
  LineBy(c, -s, -s);
}

void DrawDiamond(std::int16_t s) {
  const Point c = PenLocation();
  MoveBy(c, -s, 0);
  LineBy(c, 0, -s);
  LineBy(c, s, 0);
  LineBy(c, 0, s);
  LineBy(c, -s, 0);
}

void DrawNStar2(std::int16_t s, std::int16_t NumberOfSpikes) {
  // Its one caller passes at least one spike; a zero would divide by zero.
  if (NumberOfSpikes < 1) return;
  const Point c = PenLocation();
  for (int k = 0; k <= NumberOfSpikes; ++k) {
    // Each step goes two n-ths of a full turn, so five spikes give steps of 144 degrees and a
    // pentagram. An even number visits only half the directions, twice: six gives a triangle. The
    // last k closes the figure.
    const double theta = 4.0 * k * kPi / NumberOfSpikes;
    const int dh = RoundToInt16(s * std::cos(theta));
    const int dv = RoundToInt16(s * std::sin(theta));
    if (k == 0)
      MoveBy(c, dh, dv);
    else
      LineBy(c, dh, dv);
  }
}

void DrawPixelCircle(std::int16_t Radius) {
  const Point c = PenLocation();
  // The 3-4-5 triangle puts the corners of this twelve-sided outline on the circle: Radius 5 gives
  // a = 3 and b = 4. Radius is in pixels, unlike the one CircleRect takes.
  const int a = RoundToInt16(3.0 * Radius / 5.0);
  const int b = RoundToInt16(4.0 * Radius / 5.0);
  const int r = Radius;
  MoveBy(c, -r, 0);
  LineBy(c, -b, -a);
  LineBy(c, -a, -b);
  LineBy(c, 0, -r);
  LineBy(c, a, -b);
  LineBy(c, b, -a);
  LineBy(c, r, 0);
  LineBy(c, b, a);
  LineBy(c, a, b);
  LineBy(c, 0, r);
  LineBy(c, -a, b);
  LineBy(c, -b, a);
  LineBy(c, -r, 0);
  MoveBy(c, 0, 0);
}

// ---------------------------------------------------------------- circles

Rect CircleRect(const Point2D& Center, double Radius) {
  Rect r;
  // Image-plane y grows upwards and pixel rows downwards, so the top edge comes from Center.Y +
  // Radius.
  r.Top = D(Center.Y + Radius);
  r.Left = R(Center.X - Radius);
  r.Bottom = D(Center.Y - Radius);
  r.Right = R(Center.X + Radius);
  return r;
}

void DrawCircle(const Point2D& Center, double Radius) {
  // This can replace a colour the caller has set, and nothing is restored afterwards;
  // DrawCircleInColor draws in a given colour and puts the port's colours back.
  SetAppropriateForeAndBackColors(XGPort);
  XGPort->XFrameOval(CircleRect(Center, Radius));
}

void DrawCircleToC(const complex& Center, double Radius) { DrawCircle(Point2D{Center.Re, Center.Im}, Radius); }

void DrawCircleInColor(const RGBColor& TheColor, const Point2D& Center, double Radius) {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(TheColor);
  XGPort->XFrameOval(CircleRect(Center, Radius));
  XGPort->XSetForeAndBackColor(fore, back);
}
