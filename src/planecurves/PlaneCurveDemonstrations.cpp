// The moving decorations of the plane curves, the conics' reflecting rays,
// the Kepler orbit, the caustic segments, the cone-and-plane view and the
// projection to the axes (see PlaneCurveDemonstrations.h).
#include "planecurves/PlaneCurveDemonstrations.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "math/Elementary.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/ScaleArithmetic.h"
#include "math/Plane2D.h"
#include "math/RandomNumbers.h"
#include "planecurves/ConeAndPlane.h"
#include "planecurves/ConicDecorations.h"
#include "planecurves/Conics.h"
#include "planecurves/ParabolaNormals.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurvePoints.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Axes.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "toolbox/GraphPort.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kTwoPi = 6.2831853071796;
constexpr double kHalfPi = 1.5707963267949;
// Half the step of the central difference of the velocity: 2^-16.
constexpr double kEps = 1.0 / 65536.0;
constexpr const char* kDottedSquareCaption =
    "The Dotted Square, attached to Drawing Mechanism, Shows Rotation Center";

// Null means that nothing is reported. The decorations and the reflecting rays pass a sample
// index, the Kepler animation a running frame count, the caustics the sample of a drawn segment
// and the axis projection its K.
DecorationFrameObserver gObserver = nullptr;

// The size is held to 0 .. 32767 before the cast, because callers pass 32-bit sums such as DotSize
// + 3 and a larger value would not fit the 16-bit pen size.
void PenSize(std::int32_t s) {
  const auto size = static_cast<std::int16_t>(std::clamp<std::int32_t>(s, 0, 32767));
  XGPort->XSetPenSize(size, size);
}

void Fore(const RGBColor& c) { XGPort->XSetForeColor(c); }

// Gives 0 for 0 and also for NaN, since both comparisons are then false; CircleGeometry and
// CissoidGeometry get a zero offset in that case.
double Sign(double d) { return static_cast<double>((d > 0) - (d < 0)); }

bool Finite(const Point2D& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }
Point2D Plus(const Point2D& a, const Point2D& b) { return Point2DPlusPoint2D(a, b); }
Point2D Minus(const Point2D& a, const Point2D& b) { return Point2DDifference(a, b); }
Point2D Times(double s, const Point2D& a) { return ScalarTimesPoint2D(s, a); }

void MoveTo(const Point2D& p) { MoveToXY(p.X, p.Y); }
void LineTo(const Point2D& p) { LineToXY(p.X, p.Y); }
// The pen stays at b, and DrawConchoidDecoration relies on this when it goes on with LineTo after
// a Segment.
void Segment(const Point2D& a, const Point2D& b) {
  MoveTo(a);
  LineTo(b);
}
void Cross(const Point2D& p) { PlotCrossAtXY(p.X, p.Y); }
void Mark(const Point2D& p) { PlotCircleAtXY(p.X, p.Y); }

// The state of one run, shared by the frame loop and the constructions.
struct DecorationFrame {
  // Counts samples from 1 and wraps from Resolution back to 1. DrawDottedPlane takes the value 1
  // as the start of a run, when there is no previous place to plot.
  std::int32_t I = 1;
  std::int32_t Resolution = 2;  // the run's copy of TResolution, 2 .. MaxCurveRes
  std::int16_t Repeat = 1;
  // SetFramePoint fills this with the evenly spaced parameter; the sine, tractrix and lemniscate
  // constructions then replace it with the one from the parameter array.
  double Ti = 0;
  // TheTangent starts as the velocity of the curve and is not normalised. The rolling
  // constructions overwrite it with the direction they draw.
  Point2D ThePosition, TheTangent;
  // When set, the run does not end by itself after one pass but goes round until something stops
  // it.
  bool RollingFlag = false;
};

// Shared because ArrayParameter and DrawDottedPlane read it directly instead of taking a frame as
// argument. Code that works on another frame has to put that frame here first, as
// DecorationGeometryAt does.
DecorationFrame gFrame;

// Maps I = 1 to TMin and I = Resolution to TMax, so Resolution must be at least 2 or the division
// is by zero. With TMin = 0, TMax = 6 and Resolution = 4, sample 2 lies at 0 + 1 * 6 / 3 = 2.
double UniformParameter(std::int32_t I, std::int32_t Resolution) {
  return TMin + (I - 1) * (TMax - TMin) / (Resolution - 1);
}

// Central difference: the two points are 2 kEps = 2^-15 apart in the parameter, and the factor
// 32768 = 2^15 divides by that distance.
Point2D TangentAt(double t) { return Times(32768.0, Minus(XYCoord(t + kEps), XYCoord(t - kEps))); }

// The parameter the constructions read from the parameter array; the frame's
// own parameter where the array does not hold sample I.
double ArrayParameter(std::int32_t I) {
  if (CPAPtr != nullptr && I >= 1 && I <= MaxCurveRes) return (*CPAPtr)[I];
  return gFrame.Ti;
}

// XYCoord at t with the parameter D held at Value for the evaluation.
Point2D XYCoordWith(double& D, double Value, double t) {
  const double saved = D;
  D = Value;
  const Point2D p = XYCoord(t);
  D = saved;
  return p;
}

// ---- The geometry of the constructions ----

DecorationGeometry CircleGeometry(const DecorationFrame& f) {
  // B is the end of the vertical diameter on the other side of the axis from P, hence the midpoint
  // of the arc facing P. The chords from P to (AA, 0) and (-AA, 0) meet at a right angle, and the
  // line P B halves it into two angles of 45 degrees. With P on the axis the sign is 0 and B falls
  // on the centre.
  DecorationGeometry g;
  g.B = Point2D{0, -Sign(f.ThePosition.Y) * AA};
  return g;
}

DecorationGeometry SineGeometry(DecorationFrame& f) {
  DecorationGeometry g;
  f.Ti = ArrayParameter(f.I);
  const double start = std::floor(f.Ti / kTwoPi) * kTwoPi;
  // B is not a point here but a pair: the angle within the current turn and the parameter where
  // that turn starts. For Ti = 7 the start is 6.283 and the angle 0.717; for Ti = -1 floor gives
  // -1, so the start is -6.283 and the angle 5.283, which keeps the angle from being negative.
  g.B = Point2D{f.Ti - start, start};
  g.Defined = std::isfinite(f.Ti);
  return g;
}

// Finds the guide point by evaluating the curve with BB = 0, follows the line of slope cot(Ti)
// through it to the vertical axis, and places C at that height with abscissa AA / sin(Ti). At Ti =
// pi / 2 the slope vanishes, so the intercept has the guide's own height and C is (AA, guide.Y).
DecorationGeometry TractrixGeometry(DecorationFrame& f) {
  DecorationGeometry g;
  f.Ti = ArrayParameter(f.I);
  const Point2D guide = XYCoordWith(BB, 0, f.Ti);
  const double s = std::sin(f.Ti);
  g.A = guide;
  g.Aux = 0;
  // The cotangent and AA / s both divide by the sine. Ti = 0 hits this exactly; a sine that is
  // merely tiny passes, and the Finite tests at the end decide.
  if (s == 0) {
    g.Defined = false;
    return g;
  }
  const double yIntercept = guide.Y - (std::cos(f.Ti) / s) * guide.X;
  g.B = Point2D{0, yIntercept};
  g.C = Point2D{AA / s, yIntercept};
  // The additional lines belong to a moving point that differs from the guide point; with BB = 0
  // both come from the same curve.
  g.ShowsExtra = BB != 0;
  g.HasDottedSquare = true;
  g.SquareOrigin = g.B;
  g.SquareAxis = f.ThePosition;
  g.Defined = Finite(guide) && Finite(g.C) && Finite(f.ThePosition);
  return g;
}

// G is the curve point for BB = 0 and the midpoint of a bar from hingeCorner to hingeEnd. As aux^2
// = (2 AA - G.Y) G.Y, the bar has the constant length 2 abs(AA). For AA = 1 and G.Y = 0.4, aux is
// 0.8; with G.X > 0 the ends lie at heights 1 and -0.2, differ by (1.6, 1.2), and so are 2 apart.
DecorationGeometry CissoidGeometry(DecorationFrame& f) {
  DecorationGeometry g;
  const Point2D G = XYCoordWith(BB, 0, ArrayParameter(f.I));
  const double aux = std::sqrt((2 * AA - G.Y) * G.Y);
  const double s = Sign(G.X);
  const Point2D hingeEnd{G.X + s * aux, AA};
  const Point2D hingeCorner{G.X - s * aux, 2 * G.Y - AA};
  g.A = hingeEnd;
  g.B = hingeCorner;
  g.Aux = aux;
  // Stops a zero before the division below. A NaN from the root of a negative number compares
  // unequal to 0 and gets past this test; the Finite tests at the end reject it.
  if (!(aux != 0)) {
    g.Defined = false;
    return g;
  }
  // Despite its name this is an ordinate. The centre of rotation lies straight above or below
  // hingeEnd, because hingeEnd moves along the horizontal line y = AA.
  const double auxX = -AA - (G.Y - AA) * hingeEnd.X / aux;
  g.RotCenter = Point2D{hingeEnd.X, auxX};
  g.HasDottedSquare = true;
  g.SquareOrigin = G;
  g.SquareAxis = hingeCorner;
  g.Defined = Finite(G) && Finite(hingeEnd) && Finite(hingeCorner) && Finite(g.RotCenter) && Finite(f.ThePosition);
  return g;
}

// B is where the line from the origin through P meets y = BB. The rotation centre is the crossing
// of the vertical through B with the perpendicular to that line at the origin. For P = (3, 6) and
// BB = 2: aux = 1, B = (1, 2), centre = (1, -0.5), and their dot product is 1 - 1 = 0.
DecorationGeometry ConchoidGeometry(const DecorationFrame& f) {
  DecorationGeometry g;
  const Point2D P = f.ThePosition;
  // Both values are divisors below: P.Y = 0 means a horizontal ray that does not cross the line y
  // = BB, and BB = 0 would put that line through the origin.
  if (P.Y == 0 || BB == 0) {
    g.Defined = false;
    return g;
  }
  const double aux = BB * P.X / P.Y;
  const double auxX = aux * aux / BB;
  g.Aux = aux;
  g.B = Point2D{aux, BB};
  g.RotCenter = Point2D{aux, -auxX};
  g.HasDottedSquare = true;
  g.SquareOrigin = g.B;
  g.SquareAxis = P;
  g.Defined = Finite(P) && Finite(g.B) && Finite(g.RotCenter);
  return g;
}

DecorationGeometry LemniscateGeometry(DecorationFrame& f) {
  DecorationGeometry g;
  f.Ti = ArrayParameter(f.I);
  Point2D corn1, corn2;
  // The second corner comes first in the argument list. Swapping the two would exchange A and C
  // and pair each focus with the wrong bar.
  LemniscateConstruction(f.Ti, corn2, corn1);
  g.A = corn1;
  g.C = corn2;
  const Point2D foc1{-DD, 0}, foc2{DD, 0};
  // The bars turn about the foci, so both corners move at right angles to their bars and the
  // momentary centre of the coupling bar is the crossing of the two bar lines.
  g.RotCenter = IntersectTwoLines(foc1, corn1, foc2, corn2);
  g.HasDottedSquare = true;
  g.SquareOrigin = f.ThePosition;
  g.SquareAxis = (FF > 0.5) ? corn1 : corn2;
  g.Defined = Finite(corn1) && Finite(corn2) && Finite(g.RotCenter) && Finite(f.ThePosition);
  // Inverts P in the circle of radius CC about the origin and puts the image into the left side of
  // a hyperbola equation, whose value is shown as text. With CC = 1 and (2 DD)^2 = 2, b is 1, and
  // P = (1, 0) maps to itself and gives 1. If 2 abs(DD) is not greater than abs(CC), b is not
  // finite and the text is left out.
  if (FF == 0.5) {
    const Point2D P = f.ThePosition;
    const double n2 = Norm2DSquared(P);
    const double a = CC;
    const double b = CC / std::sqrt((2 * DD / CC) * (2 * DD / CC) - 1);
    // The origin has no image under the inversion. This affects the text alone; Defined was
    // settled above.
    if (n2 > 0) {
      const Point2D Q = Times(CC * CC / n2, P);
      g.Value = (Q.X / a) * (Q.X / a) - (Q.Y / b) * (Q.Y / b);
      g.ShowsExtra = std::isfinite(g.Value) && std::isfinite(a) && std::isfinite(b);
    }
  }
  return g;
}

// R0 = |XYCoord(0)| with ii held at 1.
double StartRadius() { return Norm2D(XYCoordWith(II, 1, 0)); }

// Rol carries a sign: positive puts the rolling circle inside the fixed one, negative outside, as
// its centre is at distance Rad - Rol. A deltoid with Rad = 3 has Rol = 1, centre at 2 and contact
// at 3; a cardioid with Rad = 2 has Rol = -2, centre at 4 and contact at 2.
DecorationGeometry RollingGeometry(const DecorationFrame& f) {
  DecorationGeometry g;
  const double tI = UniformParameter(f.I, f.Resolution);
  // Spreads one full turn over the samples whatever TMin and TMax are, unlike tI, which follows
  // the parameter range.
  const double aI = kTwoPi * (f.I - 1) / (f.Resolution - 1);
  // The first ladder is the tangent between the axes, the second the normal between the two
  // diagonals. For P = (1, 3) and T = (2, -1) the tangent meets the axes at x = 7 and y = 3.5; P .
  // T = -1 puts the normal's ends at (-1, -1) and (-1/3, 1/3).
  if (ThePlaneCurve == Astroid && f.Repeat == 2) {
    const Point2D P = f.ThePosition, T = f.TheTangent;
    const double xIntercept = P.X - (T.X / T.Y) * P.Y;
    const double yIntercept = P.Y - (T.Y / T.X) * P.X;
    // The quotients are formed first and judged afterwards. A tangent parallel to an axis switches
    // off just this ladder, so the other one can still be drawn and Defined depends on P alone.
    g.FirstLadder = T.X != 0 && T.Y != 0 && std::isfinite(xIntercept) && std::isfinite(yIntercept);
    g.A = Point2D{xIntercept, yIntercept};
    const double aux = DotProduct2D(P, T);
    const double xy = aux / (T.X + T.Y), x_y = aux / (T.X - T.Y);
    g.SecondLadder = T.X + T.Y != 0 && T.X - T.Y != 0 && std::isfinite(xy) && std::isfinite(x_y);
    g.C = Point2D{xy, x_y};
    g.Aux = aux;
    g.Defined = Finite(P);
    return g;
  }
  switch (ThePlaneCurve) {
    case Cycloid:
      g.Rol = std::fabs(AA);
      // For the cycloid Aux is the distance rolled along the axis, not an angle: radius times the
      // angle turned.
      g.Aux = std::fabs(AA) * tI;
      break;
    case EpiHypoCycloid:
      g.Rad = std::fabs(AA);
      g.Rol = HH;
      g.Aux = tI;
      break;
    case Cardioid:
    case Limacon:
      g.Rad = StartRadius();
      g.Rol = -g.Rad;
      g.Aux = aI;
      break;
    case Astroid:
      g.Rad = StartRadius();
      g.Rol = g.Rad / 4;
      g.Aux = aI;
      break;
    case Deltoid:
      g.Rad = StartRadius();
      g.Rol = g.Rad / 3;
      g.Aux = aI;
      break;
    case Nephroid:
      g.Rad = StartRadius();
      g.Rol = -g.Rad / 2;
      g.Aux = aI;
      break;
    default:
      break;
  }
  if (ThePlaneCurve == Cycloid) {
    g.RotCenter = Point2D{g.Aux, std::fabs(AA)};
    g.ContactPt = Point2D{g.Aux, 0};
  } else {
    const Point2D dir{std::cos(g.Aux), std::sin(g.Aux)};
    g.RotCenter = Times(g.Rad - g.Rol, dir);
    g.ContactPt = Times(g.Rad, dir);
  }
  // The curves named here and the other geometries that set HasDottedSquare have to agree with the
  // function HasDottedSquare further down, which decides whether a square is made at all.
  if (ThePlaneCurve == Cycloid || ThePlaneCurve == EpiHypoCycloid) {
    g.HasDottedSquare = true;
    g.SquareOrigin = g.RotCenter;
    g.SquareAxis = f.ThePosition;
  }
  g.Defined = Finite(g.RotCenter) && Finite(g.ContactPt) && Finite(f.ThePosition) && std::isfinite(g.Rol);
  return g;
}

// Takes the frame by reference because some constructions replace its Ti. A curve without a
// construction comes back with Defined false, and DrawTheDecoration then draws nothing for it.
DecorationGeometry GeometryOf(DecorationFrame& f) {
  switch (ThePlaneCurve) {
    case Circle:
      return CircleGeometry(f);
    case SineCurve:
      return SineGeometry(f);
    case Tractrix:
      return TractrixGeometry(f);
    case Cissoid:
      return CissoidGeometry(f);
    case Conchoid:
      return ConchoidGeometry(f);
    case Lemniscate:
      return LemniscateGeometry(f);
    case Cycloid:
    case EpiHypoCycloid:
    case Cardioid:
    case Limacon:
    case Astroid:
    case Deltoid:
    case Nephroid:
      return RollingGeometry(f);
    default: {
      DecorationGeometry g;
      g.Defined = false;
      return g;
    }
  }
}

// ---- The dotted square ----

// The pixels of the dotted square's place after the last frame, with the
// place itself and the view they were projected in: the next frame plots
// the square there again, and while neither the stored place nor the view
// has changed, these are the pixels that projecting it again would give.
struct KeptSquarePlace {
  // Place is a copy of the stored points as the last drawn frame left them, and Pixels[k] belongs
  // to Place[k]. Comparing the copy with StoredPlane2 reveals whether something else has rewritten
  // the points since.
  std::vector<Point2D> Place;
  std::vector<DotPixel> Pixels;
  // The room of the frame's own pixels, kept so that frames do not allocate.
  std::vector<DotPixel> Plotted, NewPixels;
  // Scale, Dot and the origin below describe the view; a change in one of them makes the kept
  // pixels useless even if the points are the same.
  std::int32_t Scale = 0, Dot = 0;
  std::int16_t OriginX = 0, OriginY = 0;
  bool Valid = false;

  // Compares the points bit by bit, so a mismatch such as 0 against -0 costs a new projection but
  // cannot give a wrong pixel. The count of 0 is taken apart because an empty vector may have no
  // data to compare.
  bool Holds(const ArrayOfStoredPlanePoints& image, std::int32_t count) const {
    return Valid && Scale == Graphic_Scale && Dot == DotSize && OriginX == OX && OriginY == OY &&
           static_cast<std::int32_t>(Place.size()) == count &&
           (count == 0 || std::memcmp(Place.data(), image.begin(), sizeof(Point2D) * count) == 0);
  }
};
KeptSquarePlace gSquarePlace;

// Whether the dotted square attached at RotCent with its axis toward ThePos
// has a place: the axis has a length and a direction.
bool DottedSquareHasAPlace(const Point2D& RotCent, const Point2D& ThePos) {
  // The comparison n > 0 is false for NaN too, so coinciding points and undefined ones are both
  // refused. DottedSquareFrame divides by this length and must not be built before this test has
  // passed.
  const double n = Norm2D(Minus(ThePos, RotCent));
  return n > 0 && std::isfinite(n) && Finite(RotCent) && StoredPlane1 != nullptr && StoredPlane2 != nullptr;
}

// Limits the stored number to the size of the arrays, since the loops over the square index
// StoredPlane1 and StoredPlane2 with it.
std::int32_t DottedSquareCount() {
  return std::clamp<std::int32_t>(NumberOfPointsInStoredPlane1, 0, MaxNumberOfPointsInStoredSurfaceArray);
}

// The dotted square's frame: attached at RotCent, its first axis toward
// ThePos (for a square that has a place).
struct DottedSquareFrame {
  Point2D Origin, Basis1, Basis2;
  DottedSquareFrame(const Point2D& RotCent, const Point2D& ThePos) : Origin(RotCent) {
    const Point2D d = Minus(ThePos, RotCent);
    Basis1 = Times(1 / Norm2D(d), d);
    // Basis1 turned by 90 degrees counterclockwise. With RotCent = (1, 1) and ThePos = (1, 3) the
    // axes are (0, 1) and (-1, 0), and the square's point (2, 1) lands at (1, 1) + (0, 2) + (-1,
    // 0) = (0, 3).
    Basis2 = Point2D{-Basis1.Y, Basis1.X};
  }
  // Where a point of the square in its own coordinates lies in the plane.
  Point2D Place(const Point2D& p) const { return Plus(Origin, Plus(Times(p.X, Basis1), Times(p.Y, Basis2))); }
};

// The dotted square's place for a frame that is not shown: StoredPlane2 as
// that frame leaves it, nothing plotted.
void PlaceDottedSquare(const Point2D& RotCent, const Point2D& ThePos) {
  if (!DottedSquareHasAPlace(RotCent, ThePos)) return;
  const DottedSquareFrame frame(RotCent, ThePos);
  ArrayOfStoredPlanePoints& square = *StoredPlane1;
  ArrayOfStoredPlanePoints& image = *StoredPlane2;
  for (std::int32_t k = 1; k <= DottedSquareCount(); ++k) image[k] = frame.Place(square[k]);
}

// Plots the dotted square attached at RotCent with its axis toward ThePos:
// in the first frame its place is only computed; later frames plot it in
// its previous and its current place.
void DrawDottedPlane(bool AbortFlag, const Point2D& RotCent, const Point2D& ThePos) {
  // AbortFlag works the other way round from what its name suggests: true means go on. When the
  // run is to stop, the square is left out, the stored place stays as it was and 30 milliseconds
  // pass instead.
  if (!AbortFlag || DeleteIsPressed()) {
    MicroPause(30000);
    return;
  }
  if (!DottedSquareHasAPlace(RotCent, ThePos)) return;
  const DottedSquareFrame frame(RotCent, ThePos);
  const std::int32_t count = DottedSquareCount();
  ArrayOfStoredPlanePoints& square = *StoredPlane1;
  ArrayOfStoredPlanePoints& image = *StoredPlane2;
  const bool first = gFrame.I == 1;
  // Each dot of the previous place, then of the new one; every pixel is
  // projected once, the previous place's taken from the last frame when
  // they are still right.
  KeptSquarePlace& kept = gSquarePlace;
  // Has to be settled before the loop, which overwrites the stored points that Holds compares.
  const bool keptPrevious = !first && kept.Holds(image, count);
  std::vector<DotPixel>& pixels = kept.Plotted;
  // Previous and new dots alternate: for 3 points there are 6 entries, with the previous place in
  // 0, 2, 4 and the new one in 1, 3, 5. The first frame has no previous place, so the array is
  // empty and nothing is plotted.
  pixels.resize(first ? 0 : 2 * static_cast<std::size_t>(count));
  std::vector<DotPixel>& placePixels = kept.NewPixels;
  placePixels.resize(static_cast<std::size_t>(count));
  for (std::int32_t k = 1; k <= count; ++k) {
    // The old point must be read here, one line before its slot in the array receives the new
    // place.
    if (!first) pixels[2 * (k - 1)] = keptPrevious ? kept.Pixels[k - 1] : PlotPixelOf(image[k].X, image[k].Y);
    image[k] = frame.Place(square[k]);
    placePixels[k - 1] = PlotPixelOf(image[k].X, image[k].Y);
    if (!first) pixels[2 * (k - 1) + 1] = placePixels[k - 1];
  }
  if (!first) XGPort->XPlotDots(pixels.data(), static_cast<int>(pixels.size()));
  kept.Place.assign(image.begin(), image.begin() + count);
  // Exchanging the vectors instead of copying them keeps the memory of both for the next frame.
  // The view is recorded along with them, since the pixels are valid for that view alone.
  kept.Pixels.swap(placePixels);
  kept.Scale = Graphic_Scale;
  kept.Dot = DotSize;
  kept.OriginX = OX;
  kept.OriginY = OY;
  kept.Valid = true;
  MiddleBottomMessage(14, kDottedSquareCaption);
}

// A wish to stop is turned into AbortFlag false, so the picture drawn on a stop lacks the square.
// DrawSpecialDecoration clears DecorationStopsAtFirstFrame for a while where the square shall
// appear all the same.
void AttachDottedSquare(const DecorationGeometry& g) {
  DrawDottedPlane(!(UserWantsAbort() || DecorationStopsAtFirstFrame), g.SquareOrigin, g.SquareAxis);
}

// ---- The constructions ----

void DrawCircleDecoration(const DecorationFrame& f, const DecorationGeometry& g) {
  const Point2D P = f.ThePosition;
  const Point2D AR{AA, 0}, AL{-AA, 0}, O{0, 0};
  PenSize(2);
  MoveTo(AR);
  LineTo(P);
  LineTo(AL);
  Fore(BlueYellow());
  LineTo(AR);
  Segment(O, g.B);
  PenSize(1);
  MoveTo(g.B);
  LineTo(P);
  // Goes from P through the centre and a quarter of the radius beyond it.
  LineTo(Times(-0.25, P));
  SetAppropriateForeAndBackColors(XGPort);
  MarkAngle(0.13, AR, P, g.B, 2);
  MarkAngle(0.11, AL, P, g.B, 2);
}

void DrawSineDecoration(const DecorationFrame& f, const DecorationGeometry& g) {
  const double length = g.B.X, start = g.B.Y;
  DrawCircleInColor(MyBlack, Point2D{-0.99, 0}, 1.005);
  PenSize(3);
  Segment(Point2D{start, 0}, Point2D{f.Ti, 0});
  MoveToXY(0, 0);
  // Draws the arc of the unit circle about (-1, 0) with 64 chords, starting at the origin. Its
  // length equals that of the axis segment drawn just before, which shows the angle unrolled onto
  // the axis.
  for (int J = 1; J <= 64; ++J) LineToXY(std::cos(J * length / 64) - 1, std::sin(J * length / 64));
  Fore(GrayColors[6]);
  MoveToXY(-1, 0);
  // Ti and the angle within the turn differ by whole turns, so this radius ends where the arc
  // ends. The line then goes on to the moving point and down to the axis.
  LineToXY(std::cos(f.Ti) - 1, std::sin(f.Ti));
  LineTo(f.ThePosition);
  LineToXY(f.ThePosition.X, 0);
  PenSize(1);
}

void DrawTractrixDecoration(const DecorationFrame& f, const DecorationGeometry& g) {
  const Point2D P = f.ThePosition, T = f.TheTangent, G = g.A, Y = g.B, A = g.C;
  PenSize(2);
  MoveTo(Y);
  LineTo(G);
  LineTo(P);
  Cross(Y);
  Cross(G);
  Cross(P);
  PenSize(1);
  Fore(MyGreen);
  MoveTo(Y);
  LineTo(A);
  LineTo(G);
  Fore(BlueYellow());
  Cross(A);
  if (g.ShowsExtra) {
    MoveTo(A);
    LineTo(P);
    LineTo(Plus(P, T));
    LineTo(Minus(P, T));
  }
  Fore(MyRed);
  AttachDottedSquare(g);
}

void DrawCissoidDecoration(const DecorationFrame& f, const DecorationGeometry& g) {
  const Point2D P = f.ThePosition, End = g.A, Corner = g.B, C = g.RotCenter, pin{0, -AA};
  Segment(Point2D{8 * AA, AA}, Point2D{-8 * AA, AA});
  Cross(pin);
  PenSize(2);
  MoveTo(pin);
  LineTo(Corner);
  LineTo(P);
  Segment(Corner, End);
  Cross(P);
  Fore(BlueYellow());
  Cross(C);
  // A point of a rigidly moving figure travels at right angles to the line from the rotation
  // centre, so this is P - C turned by 90 degrees. End.X can stand for C.X because CissoidGeometry
  // gives the centre the abscissa of hingeEnd.
  const Point2D decoTangent{P.Y - C.Y, -(P.X - End.X)};
  PenSize(1);
  MoveTo(C);
  LineTo(P);
  LineTo(Plus(P, decoTangent));
  LineTo(Minus(P, decoTangent));
  Fore(MyGreen);
  MoveTo(End);
  LineTo(C);
  LineTo(pin);
  DrawCircle(pin, AA / 20);
  AttachDottedSquare(g);
  Fore(MyRed);
}

void DrawConchoidDecoration(const DecorationFrame& f, const DecorationGeometry& g) {
  const Point2D P = f.ThePosition, B0 = g.B, C = g.RotCenter, O{0, 0};
  Segment(Point2D{16, BB}, Point2D{-16, BB});
  Cross(O);
  Segment(O, P);
  PenSize(2);
  Segment(P, B0);
  Fore(MyGreen);
  // Continues from B0 to the mirror image of P in B0, the point at the same distance on the other
  // side of the line y = BB.
  LineTo(Minus(Times(2, B0), P));
  PenSize(1);
  MoveTo(O);
  LineTo(C);
  LineTo(B0);
  PenSize(2);
  DrawCircle(O, BB / 8);
  Fore(BlueYellow());
  Cross(C);
  // The same perpendicular to P - C as in the cissoid; g.Aux is the abscissa of the rotation
  // centre.
  const Point2D decoTangent{P.Y - C.Y, -(P.X - g.Aux)};
  PenSize((DotSize + 1) / 2);
  MoveTo(C);
  LineTo(P);
  LineTo(Plus(P, decoTangent));
  LineTo(Minus(P, decoTangent));
  AttachDottedSquare(g);
  Fore(MyRed);
}

void DrawLemniscateDecoration(const DecorationFrame& f, const DecorationGeometry& g) {
  const Point2D P = f.ThePosition, corn1 = g.A, corn2 = g.C, R = g.RotCenter;
  const Point2D foc1{-DD, 0}, foc2{DD, 0};
  Fore(MyGreen);
  // R lies on both bar lines. The green path follows one bar line from its corner to R and the
  // other one from R back to its focus; the side of the axis on which R lies decides which corner
  // it starts from.
  if (Sign(corn1.Y) == Sign(R.Y)) {
    MoveTo(corn1);
    LineTo(R);
    LineTo(foc2);
  } else {
    MoveTo(corn2);
    LineTo(R);
    LineTo(foc1);
  }
  Fore(BlueYellow());
  Cross(R);
  Segment(R, P);
  // This segment is perpendicular to R P and centred at P, the direction in which P moves when the
  // bar turns about R.
  Segment(Point2D{P.X + (P.Y - R.Y), P.Y - (P.X - R.X)}, Point2D{P.X - (P.Y - R.Y), P.Y + (P.X - R.X)});
  Fore(MyRed);
  Mark(corn1);
  Mark(corn2);
  PenSize(DotSize + 1);
  Cross(P);
  MoveTo(foc1);
  LineTo(corn1);
  LineTo(corn2);
  LineTo(foc2);
  Mark(foc1);
  Mark(foc2);
  PenSize((DotSize + 1) / 2);
  AttachDottedSquare(g);
  if (g.ShowsExtra) {
    // Repeats the formula for b from LemniscateGeometry, so a change there has to be made here as
    // well. ShowsExtra guarantees that the root is finite.
    const double a = CC, b = CC / std::sqrt((2 * DD / CC) * (2 * DD / CC) - 1);
    SetAppropriateForeAndBackColors(XGPort);
    XGPort->XMoveTo(4, 36);
    XGPort->XDrawString("Inversion of Lemniscate: (x/a)^2 - (y/b)^2 = " + StrOf(g.Value, 2, 3) + "   ");
    XGPort->XMoveTo(4, 52);
    XGPort->XDrawString("a = " + StrOf(a, 2, 2) + ",   b = " + StrOf(b, 2, 2));
  }
}

// Unpacks the numbers stored by RollingGeometry: A holds the two axis intercepts and C the
// abscissas on the two diagonals, so neither is a point of the figure by itself.
void AstroidFromTwoLadders(const DecorationGeometry& g) {
  PenSize(2);
  if (g.FirstLadder) {
    const Point2D x{g.A.X, 0}, y{0, g.A.Y};
    Segment(x, y);
    Cross(x);
    Cross(y);
  }
  PenSize(1);
  Segment(Point2D{2 * AA, 2 * AA}, Point2D{-2 * AA, -2 * AA});
  Segment(Point2D{2 * AA, -2 * AA}, Point2D{-2 * AA, 2 * AA});
  if (g.SecondLadder) {
    const Point2D a{g.C.X, g.C.X}, b{g.C.Y, -g.C.Y};
    Segment(a, b);
    Cross(a);
    Cross(b);
  }
}

void DrawRollingCurveDecorations(DecorationFrame& f, const DecorationGeometry& g) {
  if (ThePlaneCurve == Astroid && f.Repeat == 2) {
    AstroidFromTwoLadders(g);
    return;
  }
  const Point2D P = f.ThePosition;
  if (ThePlaneCurve == Cycloid) {
    Segment(Point2D{std::fabs(AA) * TMin, 0}, Point2D{std::fabs(AA) * TMax, 0});
  } else {
    DrawCircleInColor(TheBackground == WhiteBackground ? MyBlack : MyWhite, Point2D{0, 0}, g.Rad);
  }
  PenSize(2);
  DrawCircleInColor(MyRed, g.RotCenter, std::fabs(g.Rol));
  Segment(g.RotCenter, P);
  PenSize((DotSize + 1) / 2);
  if (ThePlaneCurve == Deltoid) {
    const Point2D dir{std::cos(g.Aux), std::sin(g.Aux)};
    // Centre of a second circle of radius 2 Rad / 3 that touches the fixed circle at the same
    // contact point, as Rad / 3 + 2 Rad / 3 = Rad. The tangent is drawn as its diameter, of length
    // 4 for Rad = 3.
    const Point2D pAux = Times(g.Rad / 3, dir);
    DrawCircleInColor(GrayColors[0], pAux, 2 * g.Rad / 3);
    DrawCircleInColor(GrayColors[0], pAux, g.Rad / 36);
    Fore(BlueYellow());
    LineTo(g.ContactPt);
    Point2D t{g.ContactPt.Y - P.Y, P.X - g.ContactPt.X};
    const double n = Norm2D(t);
    // At the cusps P is the contact point: the chord has no direction there.
    if (n > 0 && std::isfinite(n)) {
      t = Times(1 / n, t);
      f.TheTangent = t;
      Segment(Minus(pAux, Times(2 * g.Rad / 3, t)), Plus(pAux, Times(2 * g.Rad / 3, t)));
    }
  } else {
    Fore(BlueYellow());
    Segment(P, g.ContactPt);
    // The chord from P to the contact point turned by 90 degrees, which is the direction of motion
    // because the contact point is the momentary centre of rotation. At a cusp the chord has
    // length 0 and the tangent shrinks to a point.
    const Point2D t{g.ContactPt.Y - P.Y, P.X - g.ContactPt.X};
    f.TheTangent = t;
    Segment(Minus(P, t), Plus(P, t));
  }
  if (g.HasDottedSquare) AttachDottedSquare(g);
  Fore(MyRed);
}

// Colours, the construction of the current curve and the frame's minimum
// duration.
void DrawTheDecoration() {
  // Taken before the drawing, so that the pause at the end fills up the frame instead of adding to
  // it. With a delay of 20000 and 5000 microseconds of drawing, the wait is 15000; slow motion
  // makes the frame last 10 delays.
  const std::uint64_t start = MBMicroseconds();
  if (gObserver != nullptr) gObserver(gFrame.I);
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  SetAppropriateForeAndBackColors(XGPort);
  Fore(MyRed);
  if (ThePlaneCurve == CurveBySupport) {
    DrawCurveBySupportDecoration();
  } else {
    const DecorationGeometry g = GeometryOf(gFrame);
    // Without a defined construction the drawing is skipped, but the colours are restored and the
    // frame takes its full time, so the motion does not jump ahead.
    if (g.Defined) {
      switch (ThePlaneCurve) {
        case Circle:
          DrawCircleDecoration(gFrame, g);
          break;
        case SineCurve:
          DrawSineDecoration(gFrame, g);
          break;
        case Tractrix:
          DrawTractrixDecoration(gFrame, g);
          break;
        case Cissoid:
          DrawCissoidDecoration(gFrame, g);
          break;
        case Conchoid:
          DrawConchoidDecoration(gFrame, g);
          break;
        case Lemniscate:
          DrawLemniscateDecoration(gFrame, g);
          break;
        default:
          // GeometryOf gives Defined true to no curves but those listed above and the rolling
          // ones, so what arrives here is a rolling curve.
          DrawRollingCurveDecorations(gFrame, g);
          break;
      }
    }
  }
  XGPort->XSetForeAndBackColor(fore, back);
  const std::uint64_t delay = static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0));
  MicroPauseUntil(start + (WantsSlowMotionRendering ? 10 * delay : delay));
}

// The astroid is missing although its construction rolls a circle: its run ends by itself after
// one pass. The lemniscate has no rolling circle but goes round until it is stopped.
bool HasRollingFlag(int id) {
  return id == Lemniscate || id == Cycloid || id == EpiHypoCycloid || id == Cardioid || id == Limacon ||
         id == Deltoid || id == Nephroid;
}

bool HasDottedSquare(int id) {
  return id == Tractrix || id == Cissoid || id == Conchoid || id == Lemniscate || id == Cycloid ||
         id == EpiHypoCycloid;
}

// The position is taken at the even parameter and also written into the curve as sample I, so the
// drawn curve passes through the moving point. With a null curve the samples stay untouched, which
// DecorationGeometryAt uses.
void SetFramePoint(PlaneCurvePtr aPlaneCurve, DecorationFrame& f) {
  f.Ti = UniformParameter(f.I, f.Resolution);
  f.ThePosition = XYCoord(f.Ti);
  if (aPlaneCurve != nullptr) (*aPlaneCurve)[f.I] = f.ThePosition;
  f.TheTangent = TangentAt(f.Ti);
}

// Leaves the screen as the current port, so a frame that is to be built unseen must select the
// update buffer again first.
void Repaint() {
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
}

// The one pass of a curve that does not roll, from frame f.I to the frame
// before the last sample, without its pictures and waits: what it leaves
// behind for the still picture that ends it. The moving point is written
// into the curve for every frame; the dotted square stands where the last
// frame that drew its construction put it; the convex curve keeps the
// rotation and the samples of the last frame.
void PassOverTheCurveUnseen(PlaneCurvePtr aPlaneCurve, DecorationFrame& f) {
  bool squarePlaced = false;
  Point2D squareOrigin, squareAxis;
  double lastTi = f.Ti;
  do {
    SetFramePoint(aPlaneCurve, f);
    lastTi = f.Ti;
    if (ThePlaneCurve != CurveBySupport && HasDottedSquare(ThePlaneCurve) &&
        std::fabs(f.ThePosition.X) * Graphic_Scale < 1500) {
      const DecorationGeometry g = GeometryOf(f);
      if (g.Defined && g.HasDottedSquare && DottedSquareHasAPlace(g.SquareOrigin, g.SquareAxis)) {
        squarePlaced = true;
        squareOrigin = g.SquareOrigin;
        squareAxis = g.SquareAxis;
      }
    }
    f.I = (f.I % f.Resolution) + 1;
  } while (f.I != f.Resolution - 1);
  if (squarePlaced) PlaceDottedSquare(squareOrigin, squareAxis);
  if (ThePlaneCurve == CurveBySupport) {
    // The parameter range is mapped to one turn, as in the visible loop, and GG is set before the
    // samples are computed.
    GG = kTwoPi * lastTi / (TMax - TMin);
    CreatePlaneCurveArray(static_cast<std::int16_t>(f.Resolution), aPlaneCurve);
    AnObjectExists = true;
  }
}

// The still picture a pass ends in: the curve, and its construction at a
// third of it.
void DrawStillPicture(PlaneCurvePtr aPlaneCurve, DecorationFrame& f) {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  JustDrawMyPlaneCurve();
  f.I = MyRound(f.Resolution / 3.0);
  f.Ti = ArrayParameter(f.I);
  // Replaces the moving point of the last frame by the stored sample, so that the construction
  // sits on the curve just drawn.
  if (aPlaneCurve != nullptr) f.ThePosition = (*aPlaneCurve)[f.I];
  f.TheTangent = TangentAt(f.Ti);
  FastAbortWanted = true;
  DrawTheDecoration();
  FastAbortWanted = false;
  Repaint();
}

// The dotted square last made, its inputs and the generators' state after it.
struct KeptSquare {
  std::int32_t Resolution = 0;
  double Edge = 0;
  bool Twister = false;
  // Serves as an identity to compare with StoredPlane1; it is not used to reach the points and
  // does not own them.
  const ArrayOfStoredPlanePoints* Array = nullptr;
  std::vector<Point2D> Points;
  // The generators' state after the last random number. Restoring it lets code that draws random
  // numbers later see the same sequence whether or not the square was made anew.
  std::int32_t Seed1 = 0, Seed2 = 0, TwisterIndex = 0;
  decltype(MT) TwisterWords{};
  bool Valid = false;
};
KeptSquare gKeptSquare;

}  // namespace

void CreateAndStoreDottedSquare(std::int32_t Resolution, double Edge) {
  // The fixed seeds are set before the clamp and before any early return, so they take effect even
  // when no square can be stored.
  Manually_Initialize_Seeds(1, 100);
  Resolution = std::clamp<std::int32_t>(Resolution, 0, MaxNumberOfPointsInStoredSurfaceArray);
  if (StoredPlane1 == nullptr) {
    NumberOfPointsInStoredPlane1 = 0;
    return;
  }
  // The same inputs make the same square: while the stored points are still
  // the square last made, the generators are only set to where making it
  // again would leave them.
  KeptSquare& kept = gKeptSquare;
  ArrayOfStoredPlanePoints& square = *StoredPlane1;
  // Edge is compared by its bits, so a NaN matches itself. The points are compared as well, since
  // the array could have been filled with something else in the meantime.
  if (kept.Valid && kept.Resolution == Resolution && std::memcmp(&kept.Edge, &Edge, sizeof Edge) == 0 &&
      kept.Twister == WantsMersenneTwisterRNG && kept.Array == StoredPlane1 &&
      (Resolution == 0 || std::memcmp(square.begin(), kept.Points.data(), sizeof(Point2D) * Resolution) == 0)) {
    Random_Number_Seed_1 = kept.Seed1;
    Random_Number_Seed_2 = kept.Seed2;
    MT = kept.TwisterWords;
    MTI = kept.TwisterIndex;
    NumberOfPointsInStoredPlane1 = Resolution;
    return;
  }
  for (std::int32_t k = 1; k <= Resolution; ++k) {
    const double u1 = UniformRandomReal();
    const double u2 = UniformRandomReal();
    // Moves the random numbers so that the square of side Edge is centred at the origin, which is
    // the point attached to the mechanism. Edge = 2 with u1 = 0.75 and u2 = 0.25 gives (0.5,
    // -0.5).
    square[k] = Point2D{(u1 - 0.5) * Edge, (u2 - 0.5) * Edge};
  }
  NumberOfPointsInStoredPlane1 = Resolution;
  kept.Resolution = Resolution;
  kept.Edge = Edge;
  kept.Twister = WantsMersenneTwisterRNG;
  kept.Array = StoredPlane1;
  kept.Points.assign(square.begin(), square.begin() + Resolution);
  kept.Seed1 = Random_Number_Seed_1;
  kept.Seed2 = Random_Number_Seed_2;
  kept.TwisterWords = MT;
  kept.TwisterIndex = MTI;
  kept.Valid = true;
}

void DrawCurveBySupportDecoration() {
  const double h1 = SupportAndDerivative(GG + kHalfPi).X;
  const double h2 = SupportAndDerivative(GG - kHalfPi).X;
  // The sum of the support values in two opposite directions is the width of the curve in that
  // direction. The two bars lie 0.15 further apart than this: with AA = 1 and both values 1 they
  // are at -1.04 and 1.11.
  const double aux = h1 + h2 + 0.11;
  Fore(GrayColors[6]);
  PenSize(4);
  Segment(Point2D{-5 * AA, -AA - 0.04}, Point2D{5 * AA, -AA - 0.04});
  if (std::isfinite(aux)) Segment(Point2D{-5 * AA, aux - AA}, Point2D{5 * AA, aux - AA});
  PenSize(1);
}

DecorationGeometry DecorationGeometryAt(std::int32_t I, std::int16_t Repeat) {
  DecorationFrame f;
  f.Resolution = std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes);
  f.I = std::clamp<std::int32_t>(I, 1, f.Resolution);
  f.Repeat = Repeat;
  SetFramePoint(nullptr, f);
  const DecorationFrame saved = gFrame;
  // GeometryOf may fall back on gFrame.Ti through ArrayParameter, so the requested frame has to
  // stand there during the call. The frame of a run in progress is put back afterwards.
  gFrame = f;
  const DecorationGeometry g = GeometryOf(gFrame);
  gFrame = saved;
  return g;
}

void SetDecorationFrameObserverForTesting(DecorationFrameObserver observer) { gObserver = observer; }

void StoreTheDecorationsDottedSquare() {
  if (WantsCaustics || TResolution < 2 || !HasDottedSquare(ThePlaneCurve)) return;
  // GG is the number of dots and EE * AA the side of the square. Limiting GG to a billion either
  // way keeps the rounded value within 32 bits; CreateAndStoreDottedSquare then fits it to the
  // array.
  CreateAndStoreDottedSquare(MyRound(std::clamp(GG, -1e9, 1e9)), EE * AA);
}

void DrawSpecialDecoration(PlaneCurvePtr aPlaneCurve, std::int16_t Repeat, std::int32_t Frame) {
  SetAppropriateForeAndBackColors(XGPort);
  DecorationFrame& f = gFrame;
  f = DecorationFrame{};
  if (WantsCaustics) return;
  // The run works on its own copy of the resolution: below 2 there is no
  // parameter step, above MaxCurveRes no sample to write.
  if (TResolution < 2) return;
  f.Resolution = std::min<std::int32_t>(TResolution, MaxCurveRes);
  f.Repeat = Repeat;
  f.RollingFlag = HasRollingFlag(ThePlaneCurve);
  StoreTheDecorationsDottedSquare();

  f.I = 1;
  if (WantsAnimationAsMovie) {
    // A movie asks for one frame by number. A picture within another animation takes the sample at
    // a third of the curve instead, and both leave the loop after a single frame.
    f.I = std::clamp<std::int32_t>(Frame, 1, f.Resolution);
  } else if (AnimationInProgress) {
    f.I = MyRound(f.Resolution / 3.0);
  }
  // After the mouse moved the view, a run that ends on its own goes
  // straight to the still picture it ends in; the dotted square is shown
  // there as after any pass that was not stopped.
  if (DecorationShowsItsLastFrame && !f.RollingFlag && !WantsAnimationAsMovie && !AnimationInProgress) {
    PassOverTheCurveUnseen(aPlaneCurve, f);
    const bool stopsAtFirstFrame = DecorationStopsAtFirstFrame;
    // With this flag set, AttachDottedSquare would leave the square out of the still picture. The
    // caller's value is given back right after.
    DecorationStopsAtFirstFrame = false;
    DrawStillPicture(aPlaneCurve, f);
    DecorationStopsAtFirstFrame = stopsAtFirstFrame;
    return;
  }
  // Taken once for the whole run, so the wait at the end of the loop holds back frames during the
  // first delay after the start; after that the pace is set by DrawTheDecoration.
  const std::uint64_t begin = MBMicroseconds();
  const std::uint64_t pause = static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0));
  bool leave = false;
  do {
    SetFramePoint(aPlaneCurve, f);
    SetGWorldUpdateWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    if (ThePlaneCurve == CurveBySupport) {
      const bool savedAxes = VisibleAxes;
      // The axes are off while the convex curve turns between its two bars, and the user's setting
      // is given back at the end of the frame.
      VisibleAxes = false;
      // CreatePlaneCurveArray has to come after this, so that the samples belong to the new
      // rotation; it also replaces the single sample written by SetFramePoint.
      GG = kTwoPi * f.Ti / (TMax - TMin);
      CreatePlaneCurveArray(static_cast<std::int16_t>(f.Resolution), aPlaneCurve);
      if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();
      ClearGraphicsScreen();
      DrawTheDecoration();
      PenSize(4);
      JustDrawMyPlaneCurve();
      AnObjectExists = true;
      PenSize(1);
      VisibleAxes = savedAxes;
    } else {
      PenSize(DotSize);
      JustDrawMyPlaneCurve();
      DrawMyPlaneCurvePartly(f.I, DotSize + 1, MyMagenta);
      // Only within 1500 pixels of the vertical axis.
      if (std::fabs(f.ThePosition.X) * Graphic_Scale < 1500) DrawTheDecoration();
    }
    Repaint();
    MarkTime();
    if (OptionIsPressed()) Pause(5);
    if (UserWantsAbort() || DecorationStopsAtFirstFrame) {
      // Repaint has made the screen current, so the final picture is drawn straight into the
      // window, without the thick magenta part of the curve.
      StopPlaneCurveAnimation = true;
      SetAppropriateForeAndBackColors(XGPort);
      ClearGraphicsScreen();
      JustDrawMyPlaneCurve();
      DrawTheDecoration();
    }
    f.I = (f.I % f.Resolution) + 1;
    // The drawing delay; Delete, Escape, the other abort keys or a click end it.
    const WaitEnd ended;
    std::uint64_t now = 0;
    do {
      now = MBMicroseconds();
      IfSpaceBarIsPressedThenFreezeAction();
    } while (now - begin <= pause && !ended.Wanted());
    // A curve without RollingFlag ends when the next frame would be the one before the last
    // sample.
    leave = (f.I == f.Resolution - 1 && !f.RollingFlag) || StopPlaneCurveAnimation || AnimationInProgress ||
            StopKeyPending() || WantsAnimationAsMovie;
  } while (!leave);

  // A movie frame and a stopped run keep the picture they have; a run that ended by itself goes on
  // to the still picture.
  if (WantsAnimationAsMovie || StopPlaneCurveAnimation) return;
  DrawStillPicture(aPlaneCurve, f);
}

// ---- Reflecting rays of the conics ----

namespace {

// The state of one reflecting-ray frame.
struct RayFrame {
  double MajorAxis = 0;
  Point2D FirstFocus, SecondFocus;  // local copies; the unit's foci stay as they are
  Point2D ThePosition, RadialDirection, TheTangent;
};

// DrawReflectingRays sets the foci and the axis once per run, DrawOneRayFrame the position for
// every frame, and the helpers derive the two directions from these.
RayFrame gRays;

void Label(const Point2D& at, std::string_view text) {
  MoveTo(at);
  XGPort->XDrawString(text);
}

void GetRadialDirection() {
  const Point2D d = Minus(gRays.ThePosition, gRays.SecondFocus);
  // With P on the focus this divides by 0 and gives coordinates that are not finite; SafeSegment
  // then leaves out the lines built on them.
  gRays.RadialDirection = Times(1 / std::sqrt(d.X * d.X + d.Y * d.Y), d);
}

// The direction comes from the equation of the conic, not from neighbouring samples. For the
// ellipse with AA = 2 and BB = 1, P = (2, 0) gives (0, 1). The factor 5 just lengthens the drawn
// line.
void GetTheTangent() {
  const double x = gRays.ThePosition.X, y = gRays.ThePosition.Y;
  Point2D T;
  if (ThePlaneCurve == Ellipse) {
    T = Point2D{-(AA / BB) * y, (BB / AA) * x};
  } else if (ThePlaneCurve == Parabola) {
    T = Point2D{y / AA, 2};
  } else {
    T = Point2D{(AA / BB) * y, (BB / AA) * x};
  }
  gRays.TheTangent = Times(5, T);
}

// Segments whose ends are not finite (a point on a focus, aa or bb 0) are
// left out: no such coordinate reaches the pen.
void SafeSegment(const Point2D& a, const Point2D& b) {
  if (Finite(a) && Finite(b)) Segment(a, b);
}
void SafeLabel(const Point2D& at, std::string_view text) {
  if (Finite(at)) Label(at, text);
}

void DrawTangentLine() {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  Fore(MyDarkGreen);
  GetTheTangent();
  SafeSegment(Plus(gRays.ThePosition, gRays.TheTangent), Minus(gRays.ThePosition, gRays.TheTangent));
  XGPort->XSetForeAndBackColor(fore, back);
}

void DrawAReflectingRay() {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  const Point2D F1 = gRays.FirstFocus, F2 = gRays.SecondFocus, P = gRays.ThePosition;
  if (ThePlaneCurve == Ellipse) {
    Fore(MyMagenta);
    GetRadialDirection();
    // S lies on the ray from F2 through P at the distance of the major axis. As the distances from
    // P to the foci add up to that axis, P is equally far from S and F1, and the tangent is the
    // perpendicular bisector of F1 S. For half axes 5 and 3 and P = (0, 3), both distances are 5.
    const Point2D S = Plus(F2, Times(gRays.MajorAxis, gRays.RadialDirection));
    SafeSegment(F1, P);
    SafeSegment(P, S);
    Fore(MyRed);
    SafeSegment(P, F2);
    Fore(MyMagenta);
    SafeLabel(Plus(F1, Point2D{-0.1, 0.1}), "F");
    SafeSegment(F1, S);
    SafeLabel(Plus(S, Point2D{-0.1, 0.1}), "S");
    CheckForSlowMotionRendering(20000);
    CheckForSlowMotionRendering(20000);
  } else if (ThePlaneCurve == Parabola) {
    Fore(MyRed);
    SafeLabel(Plus(F1, Point2D{0, 0.2}), "F");
    Fore(MyMagenta);
    // Foot of the perpendicular on the directrix x = -AA. For AA = 1 and P = (1, 2) it is (-1, 2),
    // at distance 2 from P, the same as the focus (1, 0).
    const Point2D foot{-AA, P.Y};
    SafeSegment(F1, P);
    SafeSegment(P, foot);
    SafeSegment(foot, F1);
    SafeLabel(Point2D{-AA - 0.4, P.Y}, "S");
    Fore(MyRed);
    SafeSegment(P, Point2D{100, P.Y});
    CheckForSlowMotionRendering(8000);
    CheckForSlowMotionRendering(8000);
  } else {
    Fore(MyRed);
    GetRadialDirection();
    // Uses 2 AA and not MajorAxis, which would take BB when that is larger. On a hyperbola the
    // distances to the foci differ by 2 AA, so for P on the branch nearer F1 the distances P S and
    // P F1 are equal.
    const Point2D S = Plus(F2, Times(2 * AA, gRays.RadialDirection));
    SafeSegment(F2, S);
    Fore(MyMagenta);
    SafeSegment(S, P);
    SafeSegment(P, F1);
    Fore(MyRed);
    // Extends the line from F1 through P to 20 times its length, so that the ray continues past
    // the curve.
    SafeSegment(P, Plus(F1, Times(20, Minus(P, F1))));
    Fore(MyMagenta);
    SafeLabel(Plus(F1, Point2D{-0.1, 0.1}), "F");
    SafeSegment(F1, S);
    SafeLabel(Plus(S, Point2D{-0.1, 0.1}), "S");
    CheckForSlowMotionRendering(8000);
    CheckForSlowMotionRendering(8000);
  }
  XGPort->XSetForeAndBackColor(fore, back);
  DrawTangentLine();
}

// One frame for the curve point I, built in the update buffer and shown
// whole.
void DrawOneRayFrame(std::int32_t I, bool StandardColours) {
  gRays.ThePosition = (*MyPlaneCurve)[I];
  if (gObserver != nullptr) gObserver(I);
  SetGWorldUpdateWorld();
  if (StandardColours) SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  DrawAReflectingRay();
  JustDrawMyPlaneCurve();
  DrawDecorations();
  SetGWorldOnScreenWorld();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DoRedraw(UpdateRect);
}

}  // namespace

// The curve argument has no name because the rays are drawn for MyPlaneCurve. A nonzero
// ChooseSingle draws that one frame, held to the sample range, and returns.
void DrawReflectingRays(PlaneCurvePtr, std::int32_t ChooseSingle) {
  if (MyPlaneCurve == nullptr) return;
  // The run's own copy of the resolution: the curve array holds MaxCurveRes
  // points, whatever TResolution says.
  const std::int32_t resolution = std::min<std::int32_t>(TResolution, MaxCurveRes);
  if (resolution < 1) return;
  gRays = RayFrame{};
  gRays.MajorAxis = (AA > BB) ? 2 * AA : 2 * BB;
  FindFoci(gRays.FirstFocus, gRays.SecondFocus);
  if (ChooseSingle != 0 || resolution < 2) {
    DrawOneRayFrame(std::clamp<std::int32_t>(ChooseSingle, 1, resolution), true);
    return;
  }
  std::int32_t last = 1;
  do {
    std::int32_t i = 1;
    while (i < resolution) {
      // Kept apart from i, which a stop sets to the resolution to leave the inner loop; the
      // closing call can then redraw the frame last shown, with the colours left as they are.
      last = i;
      DrawOneRayFrame(i, true);
      MarkTime();
      i = i + 1;
      if (UserWantsAbort() || DecorationStopsAtFirstFrame) {
        StopPlaneCurveAnimation = true;
        i = resolution;
      }
    }
  } while (!(UserWantsAbort() || StopPlaneCurveAnimation));
  DrawOneRayFrame(last, false);
}

void PostProcessParabola() {
  DrawReflectingRays(MyPlaneCurve, 0);
  SetGWorldUpdateWorld();
  const auto resolution = static_cast<std::int16_t>(std::clamp<std::int32_t>(TResolution, 0, MaxCurveRes));
  CreateCurveParameterArray(resolution, TMin, TMax);
  CreatePlaneCurveArray(resolution, MyPlaneCurve);
  JustDrawMyPlaneCurve();
  // The normals are left out where a stop key (Escape, Control-period and the
  // others) or Delete stopped the rays, and where the rays stop at their first
  // frame as a stop key stops them.
  if (!(StopKeyPending() || DeleteIsPressed() || DecorationStopsAtFirstFrame)) ShowParabolaConcurrentNormals(MyGreen);
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
}

// ---- The Kepler orbit ----

namespace {

// Equals 1 for EE = 0.79 and grows as EE gets smaller. EE must not be 0 here; StartKeplerMotion
// raises it to at least 0.05.
double KeplerScaling() { return static_cast<double>(std::pow(0.79L / static_cast<long double>(EE), 1.25L)); }

// Polar equation of the conic with the focus at the origin. For DD = 3 and EE = 0.5 the radius is
// 3 at angle 0 and 1 at pi. With EE below 1 the denominator stays positive.
double KeplerRadius(double Theta) { return DD * EE / (1 - EE * std::cos(Theta)); }

// Constant angular momentum: the angular speed is L / (m r^2), so the comet is fast near the focus
// and slow far away.
double ThetaDot(const KeplerMotion& m, double Theta) {
  const double r = KeplerRadius(Theta);
  return m.AngularMomentum / (m.Mass * r * r);
}

void GetNextThetaValue(KeplerMotion& m, double OldTheta, double& NewTheta) {
  double theta = OldTheta;
  // A time step is divided into 100 small Euler steps, because the speed changes with the angle
  // during the step. The clock moves by one whole step per call.
  for (int k = 0; k < 100; ++k) theta = theta + ThetaDot(m, theta) * m.DeltaTime * 0.01;
  NewTheta = theta;
  m.Time = m.Time + m.DeltaTime;
}

double HeronFormula(double A, double B, double C) {
  const double s = (A + B + C) * 0.5;
  return std::sqrt(s * (s - A) * (s - B) * (s - C));
}

double Norm(const Point2D& p) { return std::sqrt(p.X * p.X + p.Y * p.Y); }

void ShowSweptOutArea(const KeplerMotion& m) {
  Fore(MyGray);
  PolyPtr poly = XGPort->XOpenPoly();
  MoveToXY(0, 0);
  // The origin and the eight latest positions bound the swept sector, with chords in place of the
  // curved edge.
  for (double theta : m.Theta) LineTo(KeplerCometPosition(m, theta));
  LineToXY(0, 0);
  XGPort->XClosePoly(poly);
  XGPort->XPaintPoly(poly);
  XGPort->XKillPoly(poly);
  Fore(MyWhite);
}

void DrawCometAt(const KeplerMotion& m, double Theta) {
  RGBColor back;
  XGPort->XGetBackColor(back);
  Fore(MyMagenta);
  PenSize(DotSize + 3);
  PlotPoint2D(KeplerCometPosition(m, Theta));
  Fore(ComplementRGBColor(back));
  PenSize(DotSize);
}

void DrawCometTail(const KeplerMotion& m) {
  // The tail runs from the comet to s times its position, on the line through the focus. For EE =
  // 0.79 a radius of 1.65 gives s = 1.75, while from a radius of 6.6 on s is 1 and the tail has no
  // length.
  const double s = std::max(1.0, 0.75 + 1.65 / KeplerRadius(m.Theta[7])) * (EE / 0.79);
  const Point2D Q = KeplerCometPosition(m, m.Theta[7]);
  Fore(BlueYellow());
  Segment(Q, Times(s, Q));
}

void ShowArea(const KeplerMotion& m) {
  SetAppropriateForeAndBackColors(XGPort);
  XGPort->XMoveTo(20, 40);
  XGPort->XDrawString(KeplerAreaLabel(m));
}

// The picture the animation leaves: the last sector, comet and tail on a
// cleared window.
void DrawLastKeplerPicture(const KeplerMotion& m) {
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  ShowSweptOutArea(m);
  DrawCometAt(m, m.Theta[7]);
  DrawCometTail(m);
}

}  // namespace

KeplerMotion StartKeplerMotion() {
  // Changes the global EE itself, so the orbit drawn afterwards has the same shape as the motion.
  // The upper limit keeps the denominator in KeplerRadius away from 0.
  if (EE < 0.05) EE = 0.05;
  if (EE > 0.999) EE = 0.999;
  KeplerMotion m;
  m.SpecialScaling = KeplerScaling();
  m.AngularMomentum = 300;
  m.DeltaTime = 0.001 * (EE / 0.79) * (EE / 0.79);
  m.Mass = 1;
  if (EE < 0.9) {
    m.InitialTheta = 0;
    m.FinalTheta = kTwoPi;
  } else {
    m.InitialTheta = ArcCos(1 / EE) + 0.42;
    // Mirror image of the starting angle in the horizontal axis, so the arc covered is symmetric.
    m.FinalTheta = kTwoPi - m.InitialTheta;
  }
  m.Time = TMin;
  m.Theta[0] = m.InitialTheta;
  // Theta holds eight successive angles with the oldest first. Filling it uses up seven time
  // steps, so Time has already left TMin when the motion is handed over.
  for (int k = 1; k < 8; ++k) GetNextThetaValue(m, m.Theta[k - 1], m.Theta[k]);
  m.R7 = KeplerCometPosition(m, m.Theta[6]);
  m.R8 = KeplerCometPosition(m, m.Theta[7]);
  return m;
}

// Shifts the window of angles by one and computes the newest. R8 moves to R7 without a new
// evaluation, as it is the position for the angle now in Theta[6].
void AdvanceKeplerMotion(KeplerMotion& m) {
  for (int k = 0; k < 7; ++k) m.Theta[k] = m.Theta[k + 1];
  GetNextThetaValue(m, m.Theta[6], m.Theta[7]);
  m.R7 = m.R8;
  m.R8 = KeplerCometPosition(m, m.Theta[7]);
}

Point2D KeplerCometPosition(const KeplerMotion& m, double Theta) {
  const double r = m.SpecialScaling * KeplerRadius(Theta);
  return Point2D{r * std::cos(Theta), r * std::sin(Theta)};
}

double KeplerAreaSwept(const KeplerMotion& m) {
  // Area of the triangle formed by the origin and the last two positions, which stands for the
  // thin sector of one time step. Equal areas in equal times make it nearly the same in every
  // frame.
  return HeronFormula(Norm(m.R7), Norm(m.R8), Norm(Minus(m.R7, m.R8)));
}

std::string KeplerAreaLabel(const KeplerMotion& m) {
  return "Area Swept in Last Time Step =" + StrOf(MyRound(10000 * KeplerAreaSwept(m)));
}

void DrawKeplerFrame(const KeplerMotion& m) {
  // The filled sector comes first; painted later it would cover the comet and its tail.
  ShowSweptOutArea(m);
  DrawCometAt(m, m.Theta[7]);
  DrawCometTail(m);
  ShowArea(m);
}

void ShowKeplerOrbit() {
  SetGWorldOnScreenWorld();
  PenSize(DotSize);
  KeplerMotion m = StartKeplerMotion();
  // The orbit is drawn once and kept in the first offscreen buffer, from which each frame restores
  // it. StartKeplerMotion has to run before, as it may correct EE and supplies the time step.
  DrawDottedKeplerOrbit(0, kTwoPi, m.DeltaTime);
  CopyScreenToFirstOffscreenWorld();
  std::int32_t frame = 0;
  do {
    ClearGraphicsScreen();
    CopyFirstOffscreenWorldToScreen();
    DrawKeplerFrame(m);
    if (gObserver != nullptr) gObserver(++frame);
    MicroPause(1000);
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) {
      // Ends the loop through its own condition; the step that follows only increases the time
      // further.
      m.Time = TMax;
      StopPlaneCurveAnimation = true;
    }
    AdvanceKeplerMotion(m);
  } while (!(m.Time >= TMax || m.Theta[7] > m.FinalTheta));
  DrawLastKeplerPicture(m);
  WaitWhileButtonStillDown();
}

void ShowLastKeplerFrame() {
  SetGWorldOnScreenWorld();
  PenSize(DotSize);
  KeplerMotion m = StartKeplerMotion();
  do {
    AdvanceKeplerMotion(m);
  } while (!(m.Time >= TMax || m.Theta[7] > m.FinalTheta));
  DrawLastKeplerPicture(m);
}

std::int32_t DrawDottedKeplerOrbit(double InitialTheta, double FinalTheta, double DeltaTime) {
  constexpr std::int32_t kMostDots = 1000000;
  const double scaling = KeplerScaling();
  const double angularMomentum = 300, mass = 1;
  PenSize(DotSize);
  DrawFoci();
  double theta = InitialTheta;
  std::int32_t I = 0, dots = 0;
  while (theta < FinalTheta && I < kMostDots) {
    const double denom = 1 - EE * std::cos(theta);
    const double R = (denom == 0) ? 100 : DD * EE / denom;
    const Point2D dot{scaling * R * std::cos(theta), scaling * R * std::sin(theta)};
    if (Finite(dot)) PlotPoint2D(dot);
    ++dots;
    if (!DecorationShowsItsLastFrame) MicroPause(1000);
    // One Euler step per dot, so the dots are about equally spaced in time and lie closer together
    // far from the focus. The unscaled R is used: a step of 0.001 with R = 3 adds 0.3 / 9 = 0.033.
    theta = theta + DeltaTime * angularMomentum / (R * R * mass);
    I = I + 1;
    if (UserWantsAbort()) {
      StopPlaneCurveAnimation = true;
      I = kMostDots;
    } else {
      IfSpaceBarIsPressedThenFreezeAction();
    }
  }
  return dots;
}

// U is a fraction of a full turn measured from the normal: 0 gives the normal and 0.25 the
// tangent.
double CausticAngle(double, double U) { return kTwoPi * U; }

Point2D CausticUnitVector(double T, double U) {
  const Point2D tangent = PlaneCurveUnitTangent(T);
  const Point2D normal{-tangent.Y, tangent.X};
  const double a = CausticAngle(T, U);
  return Plus(Times(std::cos(a), normal), Times(std::sin(a), tangent));
}

// Finds where the lines belonging to T - Eps and T + Eps meet, as a vector along the first one.
// CAVPerp is perpendicular to the second line, so multiplying by it removes the unknown length on
// that line and leaves a single division. For U = 0 on a circle the lines are normals and the
// vector leads to the centre.
Point2D CausticLengthVector(double T, double U) {
  constexpr double Eps = 0.0009765625;  // 2^-10
  const Point2D PDiff = Minus(XYCoord(T + Eps), XYCoord(T - Eps));
  const Point2D V = PlaneCurveUnitTangent(T - Eps), VE = PlaneCurveUnitTangent(T + Eps);
  const Point2D W{-V.Y, V.X}, WE{-VE.Y, VE.X};
  const double a = CausticAngle(T, U);
  const Point2D CAV = Plus(Times(std::cos(a), W), Times(std::sin(a), V));
  const Point2D CAVPerp = Plus(Times(-std::sin(a), WE), Times(std::cos(a), VE));
  const double denominator = DotProduct2D(CAV, CAVPerp);
  // Parallel neighbouring lines do not meet.
  if (denominator == 0) return Point2D{std::nan(""), std::nan("")};
  return Times(DotProduct2D(PDiff, CAVPerp) / denominator, CAV);
}

void AddCausticSegments(double U) {
  if (VisibleAxes) DrawAxes();
  Fore(MyRed);
  // Makes the lines about half as thick as a dot: DotSize 1 and 2 give 1, and 3 gives 2.
  PenSize(MyRound(0.5 * DotSize + 0.25));
  const std::int32_t step = ThePlaneCurve == CurveBySupport ? 1 : 2;
  const std::int32_t n = std::clamp<std::int32_t>(TResolution, 1, MaxCurveRes);
  const PlaneCurve& c = *MyPlaneCurve;
  for (std::int32_t i = 1; i <= n; i += step) {
    const Point2D v = CausticLengthVector((*CPAPtr)[i], U);
    // Leaves out samples where the neighbouring lines are parallel or a value is not finite; the
    // observer does not hear of these.
    if (!Finite(v)) continue;
    Segment(c[i], Plus(c[i], v));
    if (gObserver != nullptr) gObserver(i);
  }
  if (ThePlaneCurve == CurveBySupport) DrawCurveBySupportDecoration();
  PenSize(DotSize);
  SetAppropriateForeAndBackColors(XGPort);
}

// The cone and the plane seen along the cone's axis: coloured isoclines and
// height circles, the conic coloured by height and the two lines of equal
// heights from one of its points. The callers clear the port.
void DrawMyProjectedPlaneAndCone() {
  using namespace coneplane;
  CreateMyPlane(true);
  CreateMyCone();
  InitializeConic();
  ShowMyPlaneIsoclinesInColor();
  DrawMyConeHeightCirclesInColor();
  // The conic comes after the isoclines and height circles so that they do not paint over it.
  DrawConicSectionInColor();
  DrawLinesToDirectrixAndFocus();
}

void ProjectTo_X_Y_Axes(PlaneCurvePtr aPlaneCurve, std::int32_t aNk) {
  if (aPlaneCurve == nullptr) return;
  const PlaneCurve& c = *aPlaneCurve;
  // The run's copy of the resolution, within the curve arrays.
  const std::int32_t n = std::clamp<std::int32_t>(TResolution, 1, MaxCurveRes);
  // A single sample has no step, and 0 keeps Parameter at TMin instead of dividing by 0.
  const double TMM = n > 1 ? (TMax - TMin) / (n - 1) : 0;
  auto T_Scal4Curves = [] {
    if (ThePlaneCurve == ArchimedeanSpiral) return 4.0;
    if (ThePlaneCurve == Lemniscate && AnimationInProgress && MorphingSelector == 1) return AA / 4;
    return AA;
  };
  const double TScl = T_Scal4Curves();
  auto Parameter = [&](std::int32_t j) { return TMin + (j - 1) * TMM; };
  // The height graph has its parameter axis to the right of the curve, the abscissa graph below
  // it. With a scale of 1 the parameter 2 is placed at x = 3 in the one and at y = -2 in the
  // other, so both share a coordinate with the curve point.
  auto YGraphPoint = [&](std::int32_t j) { return Point2D{(0.5 * Parameter(j) + 2) * TScl, c[j].Y}; };
  auto XGraphPoint = [&](std::int32_t j) { return Point2D{c[j].X, -(0.5 * Parameter(j) + 1) * TScl}; };
  auto Polyline = [](std::int32_t last, auto&& point) {
    // For last = 1 nothing is drawn; the pen is merely moved.
    MoveTo(point(1));
    for (std::int32_t j = 2; j <= last; ++j) LineTo(point(j));
  };

  SetGWorldOnScreenWorld();
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);

  // The background, drawn once.
  SetGWorldFirstOffscreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  WaitWhileButtonStillDown();
  PenSize(DotSize);
  const std::int32_t savedScale = Graphic_Scale;
  // Scale, MinStep and origin stay changed until after the loop, since the moving lines must be
  // projected like the background. They are given back together at the end, so a return in between
  // would leave the view shifted.
  Graphic_Scale = HalvedScale(Graphic_Scale);
  MinStep = 1.0 / Graphic_Scale;
  OX = static_cast<std::int16_t>(OX - 300);
  OY = static_cast<std::int16_t>(OY - 150);
  JustDrawMyPlaneCurve();
  if (VisibleAxes) DrawAxes();
  Segment(Point2D{(0.5 * TMin + 2) * TScl, 0}, Point2D{10 * TScl, 0});
  Polyline(n, YGraphPoint);
  Segment(Point2D{0, -(0.5 * TMin + 1) * TScl}, Point2D{0, -8 * TScl});
  Polyline(n, XGraphPoint);

  SetGWorldOnScreenWorld();
  PenSize(DotSize + 1);
  std::int32_t K = 1;
  if (MorphingSelector == 1) K = std::clamp<std::int32_t>(aNk, 1, n);
  // A third of the samples, but at least sample 1: n = 100 gives 33, and n = 2 would otherwise
  // give 0.
  if (MorphingSelector == 2) K = std::max<std::int32_t>(n / 3, 1);
  // A film-strip frame draws once.
  bool StopFlag = MorphingSelector > 0;
  const std::uint64_t pause = static_cast<std::uint64_t>(std::max<std::int32_t>(DrawingMicrosecondDelay, 0));
  do {
    // Restoring the background removes the moving lines of the previous step, so the curve and its
    // graphs need not be drawn again.
    CopyFirstOffscreenWorldToScreen();
    SetAppropriateForeAndBackColors(XGPort);
    Polyline(K, [&](std::int32_t j) { return c[j]; });
    const Point2D y = YGraphPoint(K), x = XGraphPoint(K);
    Fore(MyMagenta);
    MoveTo(c[K]);
    // This line is horizontal, because the graph point has the height of the curve point; the next
    // one drops to the parameter axis. The second colour does the same vertically for the
    // abscissa.
    LineTo(y);
    LineTo(Point2D{y.X, 0});
    Polyline(K, YGraphPoint);
    Fore(BlueYellow());
    MoveTo(c[K]);
    LineTo(x);
    LineTo(Point2D{0, x.Y});
    Polyline(K, XGraphPoint);
    XGPort->XFlushPortBuffer();
    if (gObserver != nullptr) gObserver(K);
    // A stop key or a click of button 1 off the Pause field, held or queued
    // anywhere, ends the run; a click in the pane is taken with its burst,
    // one on the menu bar or the toolbar stays queued for it.
    StopFlag = StopFlag || ClickEndsAndIsTaken() || UserWantsFastAbort();
    MicroPause(pause);
    K = (K % n) + 1;
  } while (!StopFlag);
  WaitWhileButtonStillDown();

  Graphic_Scale = savedScale;
  MinStep = 1.0 / Graphic_Scale;
  OX = static_cast<std::int16_t>(OX + 300);
  OY = static_cast<std::int16_t>(OY + 150);
  PenSize(DotSize);
  XGPort->XSetForeAndBackColor(fore, back);
}

