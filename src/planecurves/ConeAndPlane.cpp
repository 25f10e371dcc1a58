// The cone and the plane of the conic sections: records, line drawings,
// dot clouds and the conic itself.
#include "planecurves/ConeAndPlane.h"

#include <algorithm>
#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/SmallNumerics.h"
#include "math/Vectors.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/DottedShapes.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"

namespace coneplane {

namespace {

// Builds a plane and a cone in space and draws them as lines, dot clouds and their curve of
// intersection. The user parameters AA, BB, CC and DD are turned into the shared records MyPlane
// and MyCone, which the point functions read to map a height and an offset or angle to a 3-D
// point. CreateMyPlane has to run before CreateMyCone, which reads the plane's InDandelin flag and
// the clamped BB; InitializeConic needs the sines and cosines from both. Dots for the plane and
// the height circles go into StoredSurface3, those for the cone into StoredSurface1, and both are
// kept while MySurfaceIsValid is set.
constexpr std::int32_t kStoreEnd = MaxNumberOfPointsInStoredSurfaceArray;

void SetPen(int w, int h) { XGPort->XSetPenSize(static_cast<std::int16_t>(w), static_cast<std::int16_t>(h)); }

// A line of zero length leaves one mark as large as the current pen, so the caller sets the pen
// size first.
void Dot(const vector& p) {
  MoveToPoint3D(p);
  LineToPoint3D(p);
}

// Both generators start anew, so the picture is the same whichever one
// UniformRandomReal draws from.
void SetSeeds() { Manually_Initialize_Seeds(1001, 36001); }

vector Unit(vector v) {
  Normalize(v);
  return v;
}

// Stores p at index i of StoredSurface3 unless that lies past the array's end.
bool StoreInS3(std::int32_t i, const vector& p) {
  // Indices count from 1. The false result tells callers not to count the point, so the stored
  // count stays within the array.
  if (StoredSurface3 == nullptr || i < 1 || i > kStoreEnd) return false;
  (*StoredSurface3)[i] = p;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- records

vector PointWithCoordinates(double Height, double DeltaOffset) {
  // Height is measured along HeightVector from PlaneCenter, while the step runs along the slope,
  // hence the division by ScaleFactor. With a ScaleFactor of 0.5, gaining 1 in height takes 2
  // units along ProjectedHeightVector. DeltaOffset moves level across the plane and leaves the
  // height unchanged.
  return VectorSumFcn(MyPlane.PlaneCenter,
                      LinearCombination(Height / MyPlane.ScaleFactor, DeltaOffset, MyPlane.ProjectedHeightVector,
                                        MyPlane.IsoclineDirection));
}

void ResetPlaneParameters(PlaneInSpace& ThePlane, bool IfInDandelin, const vector& ThePlaneNormal,
                          double TheDistanceFromOrigin, const vector& TheHeightVector,
                          double TheRectangleLength) {
  ThePlane.PlaneNormal = Unit(ThePlaneNormal);
  ThePlane.DistanceFromOrigin = TheDistanceFromOrigin;
  ThePlane.HeightVector = Unit(TheHeightVector);
  ThePlane.InDandelin = IfInDandelin;
  // The distance counts along the unit normal, so the normal has to be normalized before this
  // product.
  ThePlane.NearestPointToOrigin = ScalarTimesVector(ThePlane.DistanceFromOrigin, ThePlane.PlaneNormal);
  if (DotProd(ThePlane.PlaneNormal, ThePlane.HeightVector) == 0.0) {
    if (DotProd(ThePlane.PlaneNormal, vector{1, 0, 0}) == 0.0)
      ThePlane.HeightVector = vector{0, 1, 0};
    else
      ThePlane.HeightVector = vector{1, 0, 0};
  }
  // Removing the part along the normal leaves the direction of steepest height gain within the
  // plane. Its dot product with HeightVector, the ScaleFactor, is the height gained per unit of
  // slope; for the normal (cos t, 0, sin t) and the x axis as height it is sin t.
  ThePlane.ProjectedHeightVector = Unit(VectorDiffFcn(
      ThePlane.HeightVector,
      ScalarTimesVector(DotProd(ThePlane.PlaneNormal, ThePlane.HeightVector), ThePlane.PlaneNormal)));
  ThePlane.ScaleFactor = DotProd(ThePlane.ProjectedHeightVector, ThePlane.HeightVector);
  ThePlane.IsoclineDirection = CrossFcn(ThePlane.PlaneNormal, ThePlane.ProjectedHeightVector);
  ThePlane.HeightOfNearestPointToOrigin = DotProd(ThePlane.NearestPointToOrigin, ThePlane.HeightVector);
  // In the Dandelin case the centre slides down the slope until its height is 0, so heights given
  // to PointWithCoordinates are then true heights. Otherwise they count from the point nearest to
  // the origin.
  if (!ThePlane.InDandelin)
    ThePlane.PlaneCenter = ThePlane.NearestPointToOrigin;
  else
    ThePlane.PlaneCenter =
        VectorDiffFcn(ThePlane.NearestPointToOrigin,
                      ScalarTimesVector(ThePlane.HeightOfNearestPointToOrigin / ThePlane.ScaleFactor,
                                        ThePlane.ProjectedHeightVector));
  ThePlane.RectangleLength = TheRectangleLength;
  // Along the slope the half length is HBound / ScaleFactor = 25 CC / (6 + ScaleFactor), so the
  // rectangle hardly changes size as the plane tilts: about 3.57 CC at a ScaleFactor of 1 and 3.85
  // CC at 0.5.
  ThePlane.HBound = 25.0 * CC / (6.0 / ThePlane.ScaleFactor + 1.0);
  const double L = ThePlane.RectangleLength, H = ThePlane.HBound;
  // PointWithCoordinates reads MyPlane, the record CreateMyPlane passes in, so centre, scale
  // factor and both directions must be set before the corners.
  ThePlane.Corner1 = PointWithCoordinates(H, L / 2);
  ThePlane.Corner2 = PointWithCoordinates(-H, L / 2);
  ThePlane.Corner3 = PointWithCoordinates(-H, -L / 2);
  ThePlane.Corner4 = PointWithCoordinates(H, -L / 2);
}

void CreateMyPlane(bool InDandelin) {
  // The clamped angle is written back to BB. At least 1 degree keeps Beta above zero, and later
  // code divides by it. The plane is Alpha x + Beta z = Delta.
  BB = std::clamp(BB, 1.0, 90.0);
  Theta = BB * kDegree;
  Alpha = std::cos(Theta);
  Beta = std::sin(Theta);
  Delta = DD;
  ResetPlaneParameters(MyPlane, InDandelin, vector{Alpha, 0, Beta}, Delta, vector{1, 0, 0}, 5.0);
}

void ResetConeParameters(ConeInSpace& TheCone, const vector& TheVertex, const vector& TheAxis,
                         const vector& ThePrimeNormal, double TheConeAngle) {
  TheCone.ConeAngle = TheConeAngle;
  TheCone.ConeSlope = std::tan(TheConeAngle * kDegree);
  TheCone.Vertex = TheVertex;
  TheCone.Axis = Unit(TheAxis);
  // Subtracting the part along the axis makes the prime normal perpendicular to it, so
  // ThePrimeNormal must not be parallel to TheAxis. The cross product then completes the frame in
  // which angles around the cone are measured.
  TheCone.PrimeNormal =
      Unit(VectorDiffFcn(ThePrimeNormal, ScalarTimesVector(DotProd(ThePrimeNormal, TheCone.Axis), TheCone.Axis)));
  TheCone.SecondNormal = CrossFcn(TheCone.Axis, TheCone.PrimeNormal);
}

// Height counts along the axis from the vertex, not from the origin. A negative height also makes
// r negative, so the point lies on the other half of the cone, on the same straight line through
// the vertex as the point at +Height with the same LocTheta. At 45 degrees, height 2 gives radius
// 2.
vector C_PointWithCoordinates(double Height, double LocTheta) {
  const double r = Height * std::tan(MyCone.ConeAngle * kDegree);
  return VectorSumFcn(
      VectorSumFcn(MyCone.Vertex, ScalarTimesVector(Height, MyCone.Axis)),
      LinearCombination(r * std::cos(LocTheta), r * std::sin(LocTheta), MyCone.PrimeNormal, MyCone.SecondNormal));
}

void CreateMyCone() {
  AA = std::clamp(AA, 0.1, 89.0);
  if (MyPlane.InDandelin) AA = std::clamp(AA, 0.05, 35.0);
  // Below 35 degrees the vertex moves back along the x axis so that the distance from (1, 0, 0) to
  // the cone, (1 - v) sin AA, stays at sin 35 degrees. For AA = 20, v = 1 - 0.5736 / 0.3420, about
  // -0.677. At 35 degrees v reaches 0, so the two cases join without a jump.
  const double v = AA >= 35.0 ? 0.0 : 1.0 - std::sin(0.6108652381980166) / std::sin(AA * kDegree);
  // Heights on the cone count from the vertex at x = v, so these local limits cover x from UMin to
  // UMax.
  UMaxLocal = UMax - v;
  UMinLocal = UMin - v;
  Phi = AA * kDegree;
  A = std::sin(Phi);
  B = std::cos(Phi);
  // The distance from the vertex to the plane, signed along the plane's normal.
  DistPV = DD - v * std::cos(BB * kDegree);
  ResetConeParameters(MyCone, vector{v, 0, 0}, vector{1, 0, 0}, vector{0, 1, 0}, AA);
}

// Compares the squared cone radius at the point's axial position with its squared distance from
// the axis: positive inside either half of the cone, zero on it, negative outside. At 45 degrees,
// a point 2 along the axis and 1 off it gives 4 - 1 = 3.
double ConeLevelFunction(const vector& ThePoint) {
  const vector q = VectorDiffFcn(ThePoint, MyCone.Vertex);
  const double s = DotProd(MyCone.Axis, q);
  const double t = std::tan(MyCone.ConeAngle * kDegree);
  return t * t * s * s - (DotProd(q, q) - s * s);
}

// Follows the line from AVertex through APoint to the plane. The numerator uses only the vertex's
// X, so its Z must be 0, as it is for MyCone. A line parallel to the plane makes the divisor 0 and
// the result non-finite, which DrawConicSection2 tests for.
vector Point3DScaledFromVertexToLieInMyPlane(const vector& AVertex, const vector& APoint) {
  const vector d = VectorDiffFcn(APoint, AVertex);
  const double lambda = (DD - AVertex.X * std::cos(Theta)) / (Alpha * d.X + Beta * d.Z);
  return VectorSumFcn(AVertex, ScalarTimesVector(lambda, d));
}

vector Point3DScaledToLieInMyPlane(const vector& ThePoint) {
  return ScalarTimesVector(DD / (Alpha * ThePoint.X + Beta * ThePoint.Z), ThePoint);
}

RGBColor TheRGBColorForHeight(double TheHeight) {
  // The hue runs from 0.65 at UMin to 1.35 at UMax and wraps at 1, so the middle height gets hue 0
  // and the top 0.35. UMax must differ from UMin.
  double hue = 0.7 * (TheHeight - UMin) / (UMax - UMin) + 0.65;
  if (hue >= 1.0) hue -= 1.0;
  HSLColor hsl;
  hsl.Hue = Intensity2SmallFract(hue);
  hsl.Saturation = Intensity2SmallFract(1.0);
  hsl.Lightness = Intensity2SmallFract(0.45);
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  return rgb;
}

// ---------------------------------------------------------- line drawings

void DrawPlNormal() {
  SetPen(DotSize + 1, DotSize + 1);
  MoveToPoint3D(MyPlane.PlaneCenter);
  LineToPoint3D(VectorSumFcn(MyPlane.PlaneCenter, MyPlane.PlaneNormal));
  SetPen(1, 1);
}

// Draws only the two sides that run up the slope; the other two are the isoclines at -HBound and
// HBound, which ShowIsoclines(-1, 1, ...) draws as its first and last lines.
void DrawEdges() {
  MoveToPoint3D(MyPlane.Corner1);
  LineToPoint3D(MyPlane.Corner2);
  MoveToPoint3D(MyPlane.Corner3);
  LineToPoint3D(MyPlane.Corner4);
}

void DrawEdgesInColor() { DrawEdges(); }

void DrawAnIsocline(double Height) {
  const double L = MyPlane.RectangleLength;
  MoveToPoint3D(PointWithCoordinates(Height, -L / 2));
  LineToPoint3D(PointWithCoordinates(Height, L / 2));
}

void DrawLevelLineAboveX(double X_Coor) {
  const double L = MyPlane.RectangleLength;
  const double th = BB * kDegree;
  // Solves the plane equation for z at a given x; the lower limit on BB keeps the sine above zero.
  const double z = (DD - X_Coor * std::cos(th)) / std::sin(th);
  MoveToPoint3D(vector{X_Coor, -L / 2, z});
  LineToPoint3D(vector{X_Coor, L / 2, z});
}

void ShowIsoclines(double MinHeight, double MaxHeight, std::int16_t Number) {
  // The limits come in as fractions of HBound, so -1 to 1 spans the whole rectangle.
  // ShowIsoclinesInColor takes plain heights instead, since its colours depend on them.
  MinHeight *= MyPlane.HBound;
  MaxHeight *= MyPlane.HBound;
  if (Number < 1) return;
  const double step = Number > 1 ? (MaxHeight - MinHeight) / (Number - 1) : 0.0;
  double h = MinHeight;
  for (int i = 1; i <= Number; ++i) {
    DrawAnIsocline(h);
    h += step;
  }
}

void ShowIsoclinesInColor(double MinHeight, double MaxHeight, std::int16_t Number) {
  if (static_cast<long double>(BB) > 89.9L) return;
  if (Number < 1) return;
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  XGPort->XSetForeColor(TheRGBColorForHeight(MinHeight));
  if (MinHeight == 0.0)
    SetPen(DotSize, DotSize + 1);
  else
    SetPen(DotSize, DotSize);
  DrawAnIsocline(MinHeight);
  SetPen(DotSize, DotSize);
  // Number lines have Number - 1 gaps; a single line gets step 0 instead of a division by zero.
  // The first line is already drawn, so the loop starts at 2.
  const double step = Number > 1 ? (MaxHeight - MinHeight) / (Number - 1) : 0.0;
  double h = MinHeight;
  for (int i = 2; i <= Number; ++i) {
    h += step;
    XGPort->XSetForeColor(TheRGBColorForHeight(h));
    DrawAnIsocline(h);
  }
  RestoreForeAndBackColors(fore, back);
}

void DrawHeightCircle(bool Dotted, double Height, std::int32_t Resolution) {
  if (Resolution < 1) return;
  const double step = kTwoPi / Resolution;
  double angle = 0.0;
  MoveToPoint3D(C_PointWithCoordinates(Height, 0.0));
  for (std::int32_t i = 1; i <= Resolution; ++i) {
    angle += step;
    const vector p = C_PointWithCoordinates(Height, angle);
    // Moving to p first shrinks the line to a dot; without the move it is the chord from the
    // previous point.
    if (Dotted) MoveToPoint3D(p);
    LineToPoint3D(p);
  }
}

namespace {
// Points of the circle at h among circles a step apart: more far from the vertex.
std::int32_t CirclePoints(std::int32_t Resolution, double h, double step) {
  // h / step counts the circles between this one and the vertex, so the points grow with the
  // radius and dots stay about evenly spaced. With Resolution 21, h = 2 and step 0.5 this is 21 *
  // 2 + 6 = 48; at the vertex 6 remain. Callers must not pass a step of 0.
  return MyRound(Resolution * std::fabs(0.5 * h / step) + 6);
}
}  // namespace

void ShowHeightCircles(bool Dotted, double MinHeight, double MaxHeight, std::int16_t Number,
                       std::int16_t Resolution) {
  const std::int32_t res = MyRound(std::sqrt(static_cast<double>(Number) * Resolution) + 5);
  SetPen(DotSize + 1, DotSize + 1);
  // The two rims are solid and use TResolution, whatever Dotted and Resolution say.
  DrawHeightCircle(false, MinHeight, TResolution);
  DrawHeightCircle(false, MaxHeight, TResolution);
  SetPen(DotSize, DotSize);
  if (Number >= 1) {
    const double step = Number > 1 ? (MaxHeight - MinHeight) / (Number - 1) : 0.0;
    double h = MinHeight;
    for (int i = 1; i <= Number; ++i) {
      DrawHeightCircle(Dotted, h, step != 0.0 ? CirclePoints(res, h, step) : 6);
      h += step;
    }
  }
  SetPen(1, 1);
}

void ShowHeightCirclesInColor(double MinHeight, double MaxHeight, std::int16_t Number,
                              std::int16_t Resolution) {
  if (Number < 1) return;
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  const double step = Number > 1 ? (MaxHeight - MinHeight) / (Number - 1) : 0.0;
  double h = MinHeight;
  for (int i = 1; i <= Number; ++i) {
    XGPort->XSetForeColor(TheRGBColorForHeight(h));
    DrawHeightCircle(false, h, Resolution);
    h += step;
  }
  RestoreForeAndBackColors(fore, back);
}

void DrawGenerator(double HMin, double HMax, double LocalTheta) {
  MoveToPoint3D(C_PointWithCoordinates(HMin, LocalTheta));
  LineToPoint3D(C_PointWithCoordinates(HMax, LocalTheta));
}

void ShowGenerators(std::int16_t Number) {
  if (Number < 1) return;
  // The last generator falls on the first after a full turn, so Number generators show Number - 1
  // different lines. Each is one straight segment that passes through the vertex when UMin and
  // UMax have opposite signs.
  const double step = Number > 1 ? kTwoPi / (Number - 1) : 0.0;
  for (int i = 0; i < Number; ++i) DrawGenerator(UMin, UMax, i * step);
}

void WireframeDraw() {
  ShowHeightCircles(false, UMin, UMax, static_cast<std::int16_t>(UResolution),
                    static_cast<std::int16_t>(TResolution));
  ShowGenerators(static_cast<std::int16_t>(VResolution));
}

void DrawAxis() {
  MoveToPoint3D(VectorDiffFcn(MyCone.Vertex, ScalarTimesVector(3.0, MyCone.Axis)));
  LineToPoint3D(VectorSumFcn(MyCone.Vertex, ScalarTimesVector(3.0, MyCone.Axis)));
}

void DrawMyConeEdges() {
  const vector w = CrossFcn(ViewDirection, MyCone.Axis);
  // Looking straight along the axis the cross product vanishes and the cone has no side outline,
  // so nothing is drawn.
  if (w.Y * w.Y + w.Z * w.Z == 0.0) return;
  const double u = UMax, s = MyCone.ConeSlope;
  Dot(vector{u, 0, s * u});
  Dot(vector{-u, 0, -s * u});
  Dot(vector{u, 0, -s * u});
  Dot(vector{-u, 0, s * u});
}

void ShowMyPlaneIsoclines() { ShowIsoclines(-1, 1, static_cast<std::int16_t>(UResolution)); }
void ShowMyPlaneIsoclinesInColor() { ShowIsoclinesInColor(UMin, UMax, static_cast<std::int16_t>(UResolution)); }
void DrawMyPlaneNormal() { DrawPlNormal(); }
void DrawMyPlaneEdges() { DrawEdges(); }
void DrawMyPlaneEdgesInColor() { DrawEdgesInColor(); }
void DrawMyConeHeightCircles() {
  // The local limits make up for the moved vertex, so the circles cover x from UMin to UMax.
  ShowHeightCircles(true, UMinLocal, UMaxLocal, static_cast<std::int16_t>(4 * UResolution),
                    static_cast<std::int16_t>(TResolution / 16));
}
void DrawMyConeHeightCirclesInColor() {
  SetPen(DotSize, DotSize);
  ShowHeightCirclesInColor(UMin, UMax, static_cast<std::int16_t>(UResolution),
                           static_cast<std::int16_t>(TResolution));
}
void DrawMyConeAxis() { DrawAxis(); }
void DrawMyConeInWireframe() { WireframeDraw(); }

// ------------------------------------------------------------------ conic

void InitializeConic() {
  // These are cos(Phi + Theta) and cos(Phi - Theta). The first decides the type: positive when the
  // two angles add up to less than 90 degrees (0, an ellipse), near zero for a parabola (1),
  // negative for a hyperbola (2). The 0.01 band treats nearly parabolic cuts as parabolas.
  BAlphaMinusABeta = B * Alpha - A * Beta;
  BAlphaPlusABeta = B * Alpha + A * Beta;
  const double m = BAlphaMinusABeta;
  if (m > 0.01)
    TheConicType = 0;
  else if (m < -0.01)
    TheConicType = 2;
  else
    TheConicType = 1;
  // The limits are the x values where the plane meets the cone's outline at y = 0, for a cone with
  // its vertex at the origin. With AA = 40, BB = 30 and DD = 1 the type is 0 and x runs from 0.766
  // / 0.985 = 0.778 to 0.766 / 0.342 = 2.240. The small offsets keep x on the side where the root
  // in ConicSolution is real, and 4 caps long curves.
  const double D = B * Delta;
  switch (TheConicType) {
    case 0:
      XLowerLimit = D / BAlphaPlusABeta + 0.000001;
      XUpperLimit = std::min(4.0, D / BAlphaMinusABeta - 0.000001);
      break;
    case 1:
      XLowerLimit = D / BAlphaPlusABeta + 0.000001;
      XUpperLimit = 4.0;
      break;
    // For a hyperbola the curve lies outside the two limits, below XLowerLimit and above
    // XUpperLimit, so here the offsets point outward.
    default:
      XLowerLimit = D / BAlphaMinusABeta - 0.000001;
      XUpperLimit = D / BAlphaPlusABeta + 0.000001;
      break;
  }
}

namespace {
vector ConicSolution(double XValue, double Sign) {
  const double z = (Delta - Alpha * XValue) / Beta;
  const double r = A * XValue / B;
  // Takes z from the plane and y from the circle of radius |r| around the axis. At the ends of the
  // curve rounding can push the difference below 0, which the max turns into y = 0.
  const double y = std::sqrt(std::max(0.0, r * r - z * z));
  return vector{XValue, Sign * y, z};
}

template <typename Solution>
void DrawHalf(double LowerLimit, double step, std::int16_t Resolution, Solution&& At, bool Colored) {
  double x = LowerLimit;
  MoveToPoint3D(At(x));
  // The colour changes after each line, so a segment has the colour of the height where it starts.
  if (Colored) XGPort->XSetForeColor(TheRGBColorForHeight(x));
  for (int i = 2; i <= Resolution; ++i) {
    x += step;
    LineToPoint3D(At(x));
    if (Colored) XGPort->XSetForeColor(TheRGBColorForHeight(x));
  }
}

void DrawBranch(double LowerLimit, double UpperLimit, std::int16_t Resolution, bool Colored) {
  if (Resolution < 1) return;
  const double step = Resolution > 1 ? (UpperLimit - LowerLimit) / (Resolution - 1) : 0.0;
  DrawHalf(LowerLimit, step, Resolution, ConicSolutionPlus, Colored);
  DrawHalf(LowerLimit, step, Resolution, ConicSolutionMinus, Colored);
}

template <typename Branch>
void DrawWholeConic(Branch&& DrawOne) {
  const auto res = static_cast<std::int16_t>(TResolution);
  // A hyperbola is drawn as two branches, each 5 units long in x on its side of the gap.
  if (TheConicType == 2) {
    DrawOne(XLowerLimit - 5.0, XLowerLimit, res);
    DrawOne(XUpperLimit, XUpperLimit + 5.0, res);
  } else {
    DrawOne(XLowerLimit, XUpperLimit, res);
  }
}
}  // namespace

vector ConicSolutionPlus(double XValue) { return ConicSolution(XValue, 1.0); }
vector ConicSolutionMinus(double XValue) { return ConicSolution(XValue, -1.0); }

void DrawConicBranch(double LowerLimit, double UpperLimit, std::int16_t Resolution) {
  DrawBranch(LowerLimit, UpperLimit, Resolution, false);
}

void DrawConicBranchInColor(double LowerLimit, double UpperLimit, std::int16_t Resolution) {
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  SetPen(DotSize, DotSize);
  DrawBranch(LowerLimit, UpperLimit, Resolution, true);
  RestoreForeAndBackColors(fore, back);
}

void DrawConicSection() {
  SetPen(DotSize + 1, DotSize + 1);
  DrawWholeConic(DrawConicBranch);
}

void DrawConicSectionInColor() { DrawWholeConic(DrawConicBranchInColor); }

void DrawConicSection2() {
  SetPen(DotSize + 1, DotSize + 1);
  for (std::int32_t i = 0; i <= TResolution; ++i) {
    const double th = 2.0 * i * kPi / TResolution;
    // Projects a circle of the cone from the vertex onto the plane. Only the directions matter, so
    // another nonzero height would give the same curve, and the moved vertex is taken into
    // account.
    const vector q = C_PointWithCoordinates(UMaxLocal, th);
    const vector p = Point3DScaledFromVertexToLieInMyPlane(MyCone.Vertex, q);
    // No line ends at a point beyond 10 in x or at a non-finite one; the pen only moves there.
    // This cuts off the far parts of open curves.
    if (i == 0 || std::fabs(p.X) > 10.0 || !std::isfinite(p.X))
      MoveToPoint3D(p);
    if (std::fabs(p.X) <= 10.0) LineToPoint3D(p);
  }
  SetPen(1, 1);
}

std::int16_t DirectrixAndFocusStep(double TheDD) {
  // The thresholds are compared in extended precision: a typed 1.2 lies just
  // below 1.2 and falls into the row below.
  const long double d = TheDD;
  if (d < 1.2L) return 1;
  if (d < 1.4L) return 3;
  if (d < 1.6L) return 5;
  if (d < 1.8L) return 7;
  if (d < 2.0L) return 9;
  return 0;
}

void DrawLinesToDirectrixAndFocus() {
  const std::int16_t k = DirectrixAndFocusStep(DD);
  if (k == 0) return;
  if (BB > 87.0) return;
  if (UResolution < 2) return;
  const double du = (UMax - UMin) / (UResolution - 1);
  // Counts the steps from UMin to the start point, so a larger k starts higher. With UMin = -2,
  // UMax = 2 and UResolution = 17, du is 0.25; k = 1 gives n = 9 and x0 = 0.25, k = 9 gives n = 13
  // and x0 = 1.25. As k is at least 1, x0 lies above the middle of the range, so for a symmetric
  // range the division by x0 below is valid.
  const std::int32_t n = (UResolution + k) / 2;
  const double x0 = UMin + n * du;
  const vector P = ConicSolutionMinus(x0);
  SetPen(DotSize + 1, DotSize + 1);
  MoveToPoint3D(P);
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  double x = x0;
  for (std::int32_t i = 1; i <= n; ++i) {
    XGPort->XSetForeColor(TheRGBColorForHeight(x));
    x -= du;
    // Scaling P moves along the line through the origin, one du in x per segment, until x reaches
    // UMin.
    LineToPoint3D(ScalarTimesVector(x / x0, P));
  }
  x = x0;
  MoveToPoint3D(P);
  vector Q = P;
  for (std::int32_t i = 1; i <= n; ++i) {
    XGPort->XSetForeColor(TheRGBColorForHeight(x));
    x -= du;
    // The second path leaves the same point and runs down the slope of the plane. Dividing by
    // ScaleFactor makes each segment lose du in height, so its colours match the first path.
    Q = VectorDiffFcn(Q, ScalarTimesVector(du / MyPlane.ScaleFactor, MyPlane.ProjectedHeightVector));
    LineToPoint3D(Q);
  }
  RestoreForeAndBackColors(fore, back);
  SetPen(DotSize, DotSize);
}

// ------------------------------------------------------------- dot clouds

namespace {
// Height first, then the offset across the plane.
vector RandomPointInPlane(double MinHeight, double DiffHeight) {
  // Two separate statements fix the order of the draws; as function arguments their order would be
  // up to the compiler and the picture could change.
  const double u1 = UniformRandomReal();
  const double u2 = UniformRandomReal();
  return PointWithCoordinates(u1 * DiffHeight + MinHeight, (u2 - 0.5) * MyPlane.RectangleLength);
}
}  // namespace

void DrawRandomPlane(double MinHeight, double DiffHeight, std::int16_t NumberOfPoints,
                     std::int32_t& NumPointsInS3) {
  MinHeight *= MyPlane.HBound;
  DiffHeight *= MyPlane.HBound;
  // Reseeding gives the same dots each time the cloud is rebuilt.
  SetSeeds();
  SetPen(DotSize + 2, DotSize + 2);
  Dot(MyPlane.Corner1);
  Dot(MyPlane.Corner2);
  Dot(MyPlane.Corner3);
  Dot(MyPlane.Corner4);
  if (!MySurfaceIsValid) {
    // The plane's dots start again at index 1, while MakeIntersection and
    // StoreHeightCirclesInSurf3 append after the current count. This call therefore has to come
    // first when a picture is rebuilt.
    NumPointsInS3 = 0;
    for (std::int32_t i = 1; i <= NumberOfPoints; ++i)
      if (StoreInS3(i, RandomPointInPlane(MinHeight, DiffHeight))) NumPointsInS3 = i;
  }
  SetPen(1, 1);
}

void MakeIntersection(double MinHeight, double DiffHeight, std::int16_t NumberOfPoints,
                      std::int32_t& NumPointsInS3) {
  MinHeight *= MyPlane.HBound;
  DiffHeight *= MyPlane.HBound;
  // Counted in 32 bits: a wide plane asks for more than 32767 rounds.
  const std::int32_t rounds = MyRound(NumberOfPoints * MyPlane.HBound / 3.0);
  std::int32_t count = 0;
  for (std::int32_t r = 1; r <= rounds && NumPointsInS3 + count < kStoreEnd; ++r) {
    // Draws points in the rectangle until one lies inside the cone, which spreads the hits evenly
    // over the cut. A round gives up after 20 misses: a hit on try 21 is not stored. The
    // generators are not reseeded here, so the points depend on the draws made before.
    for (int tries = 1; tries <= 21; ++tries) {
      const vector p = RandomPointInPlane(MinHeight, DiffHeight);
      if (ConeLevelFunction(p) > 0.0) {
        if (tries <= 20 && StoreInS3(NumPointsInS3 + count + 1, p)) ++count;
        break;
      }
    }
  }
  NumPointsInS3 += count;
}

void StoreHeightCirclesInSurf3(bool /*Dotted*/, double MinHeight, double MaxHeight, std::int16_t Number,
                               std::int16_t Resolution, std::int32_t& NumPointsInS3) {
  const std::int32_t res = MyRound(std::sqrt(static_cast<double>(Number) * Resolution) + 5);
  SetPen(DotSize + 1, DotSize + 1);
  DrawHeightCircle(false, MinHeight, TResolution);
  DrawHeightCircle(false, MaxHeight, TResolution);
  if (!MySurfaceIsValid && Number >= 1) {
    const double step = Number > 1 ? (MaxHeight - MinHeight) / (Number - 1) : 0.0;
    double h = MinHeight;
    std::int32_t count = 0;
    bool full = false;
    for (int c = 1; c <= Number && !full; ++c) {
      const std::int32_t n = step != 0.0 ? CirclePoints(res, h, step) : 6;
      for (std::int32_t j = 1; j <= n; ++j) {
        // A refused point means no further one can be stored, so both loops end and only the
        // points really stored are counted.
        if (!StoreInS3(NumPointsInS3 + count + 1, C_PointWithCoordinates(h, j * kTwoPi / n))) {
          full = true;
          break;
        }
        ++count;
      }
      h += step;
    }
    NumPointsInS3 += count;
  }
  SetPen(1, 1);
}

void DrawRandom(double XMin, double XMax, std::int32_t NumberOfPoints) {
  const std::int32_t n = std::clamp(NumberOfPoints, 0, kStoreEnd);
  SetPen(DotSize, DotSize);
  UsingStereoWhenAppropriate([&] {
    if (!MySurfaceIsValid && StoredSurface1 != nullptr) {
      // Seeding inside the callback gives the same points however often it is run.
      SetSeeds();
      const double v = MyCone.Vertex.X;
      // The cone's area up to a height grows with the height's square, so the squares are
      // interpolated and the root taken to spread the dots evenly. For local heights 0 to 2, u2 =
      // 0.25 gives height 1: a quarter of the dots fall in the lower half. The root is not
      // negative, so the dots stay on one half of the cone.
      const double s1 = (XMin - v) * (XMin - v), s2 = (XMax - v) * (XMax - v);
      for (std::int32_t i = 1; i <= n; ++i) {
        const double u1 = UniformRandomReal();
        const double u2 = UniformRandomReal();
        (*StoredSurface1)[i] = C_PointWithCoordinates(std::sqrt(s1 + (s2 - s1) * u2), kTwoPi * u1);
      }
    }
    DrawStoredSurface1(n);
  });
  SetPen(1, 1);
}

void DrawRandom2(std::int32_t NumberOfPoints) {
  UsingStereoWhenAppropriate([&] {
    SetSeeds();
    SetPen(DotSize, DotSize);
    for (std::int32_t i = 1; i <= NumberOfPoints; ++i) {
      const double u1 = UniformRandomReal();
      const double u2 = UniformRandomReal();
      const double u3 = UniformRandomReal();
      // u2 picks the side of the middle height and the root of u3 the distance from it. With UMin
      // = -2 and UMax = 2, u2 = 0.7 and u3 = 0.25 give h = 1. The spread is even over the area
      // when the middle height is 0, the vertex. Nothing is stored, so the dots are computed anew
      // on each run.
      const double sigma = u2 - 0.5 > 0 ? 1.0 : (u2 - 0.5 < 0 ? -1.0 : 0.0);
      const double h = sigma * 0.5 * std::sqrt(u3) * (UMax - UMin) + 0.5 * (UMin + UMax);
      Dot(C_PointWithCoordinates(h, kTwoPi * u1));
    }
    SetPen(1, 1);
  });
}

// From -1 with a width of 2 the cloud spans the full height of the rectangle. The three functions
// here share one counter, which only this one sets back to 0.
void DrawMyPlaneDotted() { DrawRandomPlane(-1, 2, 4000, NumberOfPointsInStoredSurface3); }
void FillTheDottedEllipse() { MakeIntersection(-1, 2, 3000, NumberOfPointsInStoredSurface3); }
void StoreMyConeHeightCircles() {
  StoreHeightCirclesInSurf3(true, UMinLocal, UMaxLocal, static_cast<std::int16_t>(4 * UResolution),
                            static_cast<std::int16_t>(TResolution / 16), NumberOfPointsInStoredSurface3);
}

}  // namespace coneplane
