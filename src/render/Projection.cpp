// Projection, pixel conversion, the 2-D pen and the view moves.
#include "render/Projection.h"

#include <charconv>
#include <cmath>

#include "math/MyGlobals.h"
#include "math/Quaternions.h"
#include "math/Vectors.h"
#include "render/Camera.h"
#include "toolbox/GraphPort.h"

// Integer arithmetic: a screen of 800 by 600 gives 1410 / 10 = 141.
std::int32_t NormalScale() { return (ScreenWidth + 10 + ScreenHeight) / 10; }

namespace {
// MyRound16's rounding (ties to even) held to [Low, High], a NaN giving Low,
// with the floor taken by an integer conversion instead of a library call:
// every dot and line end of every picture passes here.
template <std::int32_t Low, std::int32_t High>
inline std::int32_t PixelRoundWithin(double X) {
  // The range tests must come before the conversion below, because converting a NaN or a double
  // outside the integer's range is undefined.
  if (std::isnan(X) || X < Low) return Low;
  if (X > High) return High;
  // Written as arithmetic on the comparisons rather than as branches: the
  // pixels of a cloud of dots fall at random on either side of each test.
  std::int32_t i = static_cast<std::int32_t>(X);        // towards zero
  // The conversion cuts towards zero, which is one too high for negative fractions. For X = -2.5
  // it gives -2, corrected here to -3; diff is then 0.5 and -3 is odd, so the next step rounds the
  // tie to -2.
  i -= static_cast<std::int32_t>(static_cast<double>(i) > X);  // the floor
  const double diff = X - static_cast<double>(i);        // exact
  i += static_cast<std::int32_t>((diff > 0.5) | ((diff == 0.5) & ((i & 1) != 0)));  // ties to even
  return i;
}

// MyRound16.
inline std::int16_t PixelRound(double X) { return static_cast<std::int16_t>(PixelRoundWithin<-32268, 32267>(X)); }

// Lets R32 and D32 follow points far beyond the 16-bit range at which R and D stop.
constexpr std::int32_t kFarPixel = 1 << 30;
}  // namespace

// R and D stop 500 pixels short of the 16-bit limits, which leaves room for small offsets such as
// the half-pen shift in MoveToXY.
std::int16_t R(double x) { return PixelRound(Graphic_Scale * x + OX); }
// Pixel rows grow downwards while y grows upwards, hence the minus sign: with OY = 300 and a scale
// of 50, y = 1 lands on row 250.
std::int16_t D(double y) { return PixelRound(OY - Graphic_Scale * y); }
std::int32_t R32(double x) { return PixelRoundWithin<-kFarPixel, kFarPixel>(Graphic_Scale * x + OX); }
std::int32_t D32(double y) { return PixelRoundWithin<-kFarPixel, kFarPixel>(OY - Graphic_Scale * y); }

// A zero Graphic_Scale gives an infinity: floating-point exceptions are masked.
double RInv(std::int16_t X) { return (X - OX) / static_cast<double>(Graphic_Scale); }
// Undoes D apart from its rounding: row 250 with OY = 300 and a scale of 50 gives y = 1 again.
double DInv(std::int16_t Y) { return (OY - Y) / static_cast<double>(Graphic_Scale); }

Point2D Point2Point2D(const Point& pt) { return Point2D{RInv(pt.H), DInv(pt.V)}; }

void PullInToPenLimit(double& x, double& y) {
  // Points well inside the limit, as nearly every point is, need no square
  // root: |x| + |y| bounds the distance, and the margin covers its rounding.
  if (Graphic_Scale * (std::fabs(x) + std::fabs(y)) <= 0.96875 * kPenPixelLimit) return;
  // s is the distance from the origin in units of the limit. Dividing both coordinates by it keeps
  // the direction from the origin: a point at twice the limit is moved to half its distance.
  const double s = Graphic_Scale * std::sqrt(x * x + y * y) / kPenPixelLimit;
  if (s > 1.0) {
    x = x / s;
    y = y / s;
  }
}

// Unlike the pen moves below, this takes off no half pen width, so the result is the pixel of the
// point itself.
Point Point2DToPoint(const Point2D& p) {
  double x = p.X, y = p.Y;
  PullInToPenLimit(x, y);
  Point pt;
  pt.H = R(x);
  pt.V = D(y);
  return pt;
}

void GetPoint2DOfPen(Point2D& p) {
  Point pt;
  XGPort->XGetPenPoint(pt);
  p = Point2Point2D(pt);
}

void MoveToXY(double x, double y) {
  PullInToPenLimit(x, y);
  // Shifts left and up by about half the pen's width, so that a thick pen is centred on the point.
  // MoveToXY, LineToXY and PlotPixelOf must use the same shift, or dots and line ends would not
  // meet.
  const std::int16_t a = AdjustLineMiddle(static_cast<std::int16_t>(DotSize / 2));
  XGPort->XMoveTo(R(x) - a, D(y) - a);
}

void LineToXY(double x, double y) {
  PullInToPenLimit(x, y);
  const std::int16_t a = AdjustLineMiddle(static_cast<std::int16_t>(DotSize / 2));
  XGPort->XLineTo(R(x) - a, D(y) - a);
}

DotPixel PlotPixelOf(double x, double y) {
  PullInToPenLimit(x, y);
  const std::int16_t a = AdjustLineMiddle(static_cast<std::int16_t>(DotSize / 2));
  return DotPixel{static_cast<std::int16_t>(R(x) - a), static_cast<std::int16_t>(D(y) - a)};
}

void PlotXY(double x, double y) {
  const DotPixel p = PlotPixelOf(x, y);
  XGPort->XMoveTo(p.h, p.v);
  // A line back to its own start leaves a single dot of the pen's size.
  XGPort->XLineTo(p.h, p.v);
}

// Takes neither the pull towards the origin nor the half-pen shift; a far point is held at the
// limits of R and D separately in each coordinate, which can change its direction.
DotPixel PixelOf3D(const vector& p) {
  const Point2D c = ImagePlaneCoordOf(p);
  return DotPixel{R(c.X), D(c.Y)};
}

void MoveToPoint2D(const Point2D& p) { MoveToXY(p.X, p.Y); }
void LineToPoint2D(const Point2D& p) { LineToXY(p.X, p.Y); }
void PlotPoint2D(const Point2D& p) { PlotXY(p.X, p.Y); }

void VerticalLineAt(double x) {
  XGPort->XMoveTo(R(x), 0);
  XGPort->XLineTo(R(x), static_cast<std::int16_t>(ScreenHeight));
}

void HorizontalLineAt(double y) {
  XGPort->XMoveTo(0, D(y));
  XGPort->XLineTo(static_cast<std::int16_t>(ScreenWidth), D(y));
}

void ProjectToImagePlane(const vector& p, vector& q) {
  vector pp = p;
  if (!PreRenderingTranslationIsZero) {
    const vector& T = PreRenderingTranslation;
    // The translation is given in the view's own frame: X to the right, Y up and, through the
    // minus sign, positive Z against ViewDirection, towards the viewer.
    pp = VectorSumFcn(pp, LinearTripleCombination(T.X, T.Y, -T.Z, ImagePlaneXDirection, ImagePlaneYDirection,
                                                  ViewDirection));
  }
  if (TheProjection == Orthographic) {
    // Works on a normalised copy, because subtracting the component along v is an exact projection
    // only for a unit vector. The result lies in the plane through the origin perpendicular to the
    // view.
    vector v = ViewDirection;
    Normalize(v);
    q = VectorDiffFcn(pp, ScalarTimesVector(DotProd(pp, v), v));
  } else {
    const vector rel = VectorDiffFcn(pp, ViewPoint);
    const double d = DotProd(rel, ViewDirection);
    const double F = FocalLength * FocalLengthMultiplier;
    // Scales the ray from the eye until its depth is F: with F = 10, a point at depth 20 comes
    // half way back. The depth d must be positive, since 0 has no image and a negative d mirrors
    // the point through ViewPoint.
    q = VectorSumFcn(ViewPoint, ScalarTimesVector(F / d, rel));
  }
}

void GetImagePlaneCoord(const vector& q, Point2D& c) {
  // The offsets are measured from ImagePlaneCenter, so a point there gets (0, 0), which R and D
  // place at pixel (OX, OY).
  const vector rel = VectorDiffFcn(q, ImagePlaneCenter);
  c.X = DotProd(rel, ImagePlaneXDirection);
  c.Y = DotProd(rel, ImagePlaneYDirection);
}

Point2D ImagePlaneCoordOf(const vector& p) {
  vector q;
  ProjectToImagePlane(p, q);
  Point2D c;
  GetImagePlaneCoord(q, c);
  return c;
}

// Measures depth along ViewDirection, not distance, and ignores PreRenderingTranslation. With
// ClipDistance 1, a point at depth 0.5 and 3 to the side fails here but passes
// FartherThanClipDistance.
bool InFrontOfClipPlane(const vector& p) { return DotProd(VectorDiffFcn(p, ViewPoint), ViewDirection) > ClipDistance; }

bool FartherThanClipDistance(const vector& p) { return Distance3D(p, ViewPoint) > ClipDistance; }

double AsAFileLineHoldsIt(double v) {
  // Written as a negated comparison so that a NaN is returned unchanged too. Below 1e17 the text
  // has at most 17 digits before the point, so with sign, point and 10 decimals it fits the buffer
  // easily.
  if (!(std::fabs(v) < 1e17)) return v;
  char text[64];
  // Ten decimals are kept, so 1/3 comes back as 0.3333333333 and 1e-11 as 0.
  const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 10);
  if (written.ec != std::errc()) return v;
  double held = v;
  const auto read = std::from_chars(text, written.ptr, held);
  return read.ec == std::errc() ? held : v;
}

void SetPreRenderingTranslation(double a, double b, double c) {
  PreRenderingTranslation = vector{a, b, c};
  // The flag lets ProjectToImagePlane skip the shift, so a translation below 0.001 in all three
  // components is stored but has no effect. Setting the vector elsewhere would leave the flag out
  // of step.
  PreRenderingTranslationIsZero = std::fabs(a) < 0.001 && std::fabs(b) < 0.001 && std::fabs(c) < 0.001;
}

// ---------------------------------------------------------------- view moves

vector RotateAboutScreenXDirection(const vector& p, const vector& c, double theta) {
  return RotateAboutAxis(p, ImagePlaneXDirection, c, theta);
}

vector RotateAboutScreenYDirection(const vector& p, const vector& c, double theta) {
  return RotateAboutAxis(p, ImagePlaneYDirection, c, theta);
}

// Changes ViewDirection alone, as do the next three functions; the image plane has to be renewed
// afterwards, as RotateViewPointUp does.
void IncreaseLatitudeOfViewDirection(double delta) {
  const double lambda = LatitudeOf(ViewDirection);
  // Past 88 degrees only a move back towards the equator is let through. The test uses the
  // latitude before the step.
  if ((lambda > 88.0 && delta > 0.0) || (lambda < -88.0 && delta < 0.0)) delta = 0.0;
  ChangeLatitudeOf(ViewDirection, lambda + delta);
}

void DecreaseLatitudeOfViewDirection(double delta) {
  const double lambda = LatitudeOf(ViewDirection);
  double latitude;
  // Near the south pole the steps are halved and stop at -88 degrees: with delta = 4, a latitude
  // of -80 goes to -84, then -86, then -88, and stays there.
  if (90.0 + lambda > 2.0 * delta) {
    latitude = lambda - delta;
  } else {
    latitude = lambda - delta / 2.0;
    if (latitude < -88.0) latitude = -88.0;
  }
  ChangeLatitudeOf(ViewDirection, latitude);
}

void IncreaseLongitudeOfViewDirection(double delta) {
  ChangeLongitudeOf(ViewDirection, LongitudeOf(ViewDirection) + delta);
}

void DecreaseLongitudeOfViewDirection(double delta) {
  ChangeLongitudeOf(ViewDirection, LongitudeOf(ViewDirection) - delta);
}

void RotateViewPointUp(double delta) {
  IncreaseLatitudeOfViewDirection(delta);
  NewImagePlaneCenter(ImagePlaneCenter);
}

void RotateViewPointDown(double delta) {
  DecreaseLatitudeOfViewDirection(delta);
  NewImagePlaneCenter(ImagePlaneCenter);
}

void RevolveViewPointCounterclockwise(double theta) {
  // The eye is a point and circles the vertical axis through ImagePlaneCenter, which therefore
  // stays put. The three directions below are free vectors and turn about Origin; another centre
  // would add an offset to them.
  ViewPoint = RotateAboutAxis(ViewPoint, ZUnit, ImagePlaneCenter, theta);
  ViewDirection = RotateAboutAxis(ViewDirection, ZUnit, Origin, theta);
  ImagePlaneXDirection = RotateAboutAxis(ImagePlaneXDirection, ZUnit, Origin, theta);
  ImagePlaneYDirection = RotateAboutAxis(ImagePlaneYDirection, ZUnit, Origin, theta);
}

void RevolveViewPointClockwise(double theta) { RevolveViewPointCounterclockwise(-theta); }

void RotateViewingDirectionRight(double theta) {
  ViewDirection = RotateAboutScreenYDirection(ViewDirection, Origin, -theta / 2.0);
  NewImagePlaneCenter(ImagePlaneCenter);
}

void RotateViewingDirectionLeft(double theta) {
  ViewDirection = RotateAboutScreenYDirection(ViewDirection, Origin, theta / 2.0);
  RecalculateImagePlane();
}

void RotateViewAboutOrigin(const Matrix& M) {
  ViewPoint = TransformBy(M, ViewPoint);
  ViewDirection = TransformBy(M, ViewDirection);
  ImagePlaneYDirection = TransformBy(M, ImagePlaneYDirection);
  ImagePlaneXDirection = TransformBy(M, ImagePlaneXDirection);
  // The centre is derived from the turned eye and direction, so it comes last and lies exactly one
  // focal length ahead. M has to be a rotation, or the directions would lose their unit length.
  ImagePlaneCenter = VectorSumFcn(ViewPoint, ScalarTimesVector(FocalLength * FocalLengthMultiplier, ViewDirection));
}

void RotateViewAboutOriginWithQuaternion(const quaternion& q) {
  ViewPoint = RotateVectorWithQuaternion(ViewPoint, q);
  ViewDirection = RotateVectorWithQuaternion(ViewDirection, q);
  ImagePlaneYDirection = RotateVectorWithQuaternion(ImagePlaneYDirection, q);
  ImagePlaneXDirection = RotateVectorWithQuaternion(ImagePlaneXDirection, q);
  ImagePlaneCenter = VectorSumFcn(ViewPoint, ScalarTimesVector(FocalLength * FocalLengthMultiplier, ViewDirection));
}

void RotateViewAboutImagePlaneCenter(const Matrix& M) {
  ViewDirection = TransformBy(M, ViewDirection);
  ImagePlaneYDirection = TransformBy(M, ImagePlaneYDirection);
  ImagePlaneXDirection = TransformBy(M, ImagePlaneXDirection);
  // Here the centre stays fixed and the eye follows, so this runs after the directions have been
  // turned.
  RecalculateViewPoint();
}

// Eye and centre move together, which leaves the viewing direction and the focal distance as they
// were.
void TranslateView(const vector& t) {
  ViewPoint = VectorSumFcn(ViewPoint, t);
  ImagePlaneCenter = VectorSumFcn(ImagePlaneCenter, t);
}

void MoveTowardScreenCenter(double d) { TranslateView(ScalarTimesVector(d, ViewDirection)); }

void MoveAheadHorizontal(double d) {
  // Dropping z before normalising keeps the eye at its height and makes the step d long however
  // steeply the view looks.
  vector h{ViewDirection.X, ViewDirection.Y, 0.0};
  Normalize(h);
  TranslateView(ScalarTimesVector(d, h));
}

void MoveSide(double d) { TranslateView(ScalarTimesVector(d, ImagePlaneXDirection)); }

void MoveUp(double d) { TranslateView(ScalarTimesVector(d, ImagePlaneYDirection)); }

void Zoom(double f) {
  // A factor above 1 enlarges a perspective picture, since ProjectToImagePlane scales with the
  // focal length. It is changed first, so that the clipping and the plane's centre are renewed
  // from the new value.
  FocalLength = f * FocalLength;
  SetClipping();
  RecalculateImagePlaneCenter();
}
