// The inverse-square-law diagram of the Kepler orbit (see
// InverseSquareLawDiagram.h and ShowOneOverRDiagram).
#include "planecurves/InverseSquareLawDiagram.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Plane2D.h"
#include "planecurves/ConicDecorations.h"
#include "planecurves/Conics.h"
#include "planecurves/PlaneCurveDemonstrations.h"
#include "planecurves/PlaneCurveDrawing.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

namespace {

// Animates a geometric argument for the inverse-square law on a fixed ellipse. ShowOneOverRDiagram
// prepares a Diagram, samples the ellipse into MyPlaneCurve and hands over to
// DrawTheReflectingRays, which shows a single still or runs the orbit through Loop. Loop takes one
// sample as the planet and derives tangent, radial direction and moving diameter before drawing,
// because the drawing routines read points that earlier steps left in the Diagram. Each frame is
// built in the update buffer and then copied to the window whole.
InverseSquareLawFrameObserver gObserver = nullptr;

constexpr double kTwoPi = 6.2831853071796;

// Holds the port's two colours for the length of a scope and puts them back at its end, also on an
// early return. Copying is deleted because a second object would restore the same colours again at
// some later moment.
struct SavedColours {
  RGBColor fore, back;
  SavedColours() { XGPort->XGetForeAndBackColor(fore, back); }
  ~SavedColours() { XGPort->XSetForeAndBackColor(fore, back); }
  SavedColours(const SavedColours&) = delete;
  SavedColours& operator=(const SavedColours&) = delete;
};

Point2D TheMidpointOf(const Point2D& A, const Point2D& B) { return Point2D{(A.X + B.X) * 0.5, (A.Y + B.Y) * 0.5}; }
Point2D Plus(const Point2D& a, const Point2D& b) { return Point2D{a.X + b.X, a.Y + b.Y}; }
Point2D Minus(const Point2D& a, const Point2D& b) { return Point2D{a.X - b.X, a.Y - b.Y}; }
Point2D Times(double s, const Point2D& a) { return Point2D{s * a.X, s * a.Y}; }

void MoveTo(const Point2D& p) { MoveToXY(p.X, p.Y); }
void LineTo(const Point2D& p) { LineToXY(p.X, p.Y); }
void Segment(const Point2D& a, const Point2D& b) {
  MoveTo(a);
  LineTo(b);
}
void Text(std::string_view s) { XGPort->XDrawString(s); }
void LabelAt(const Point2D& p, std::string_view s) {
  MoveTo(p);
  Text(s);
}
void SetTextSize(std::int32_t size) { XGPort->XSetTextSize(static_cast<std::int16_t>(std::clamp(size, 1, 32767))); }

// On a black background the colour asked for, on any other black.
void ChangeForeColorTo(const RGBColor& NewColor) {
  XGPort->XSetForeColor(TheBackground == BlackBackground ? NewColor : MyBlack);
}

// The points of one diagram; the nested routines read and write them.
struct Diagram {
  // Both become 2 * AA, here 4: the circle about C has the ellipse's major axis as its radius, and
  // the whole construction rests on that equality.
  double MajorAxis = 0, CircleRadius = 0;
  Point2D TheSun, CircleCenter, EllipseCenter;
  Point2D FixedDiameterLeftEnd, FixedDiameterRightEnd;
  Point2D ThePosition, TheTangent, TheNormal, RadialDirection;
  // Scratch length shared by the two normalising routines; after GetRadialDirection it holds the
  // distance from C to the planet.
  double TheNorm = 0;
  Point2D MovingDiameterFirstEnd, MovingDiameterSecondEnd;
  // BisectionPoint and VelocityVectorEnd are filled in while drawing, not beforehand, so the order
  // inside DrawMovingLinesAndLabels matters.
  Point2D BisectionPoint, SecantEnd, VelocityVectorEnd, AMidpoint;
  double Speed = 0;
  std::int32_t Resolution = 1;  // the run's copy of TResolution, within the curve arrays

  // The shape globals and ThePlaneCurve come first because the foci, and later the samples, are
  // taken from them. The circle centre and the fixed diameter then follow from the foci.
  void Initialize() {
    AA = 2;
    BB = 1.5;
    EE = 0.79;
    DD = 2;
    MajorAxis = 2 * AA;
    CircleRadius = 2 * AA;
    ThePlaneCurve = Ellipse;
    VisibleAxes = false;
    FindFoci(FirstFocus, SecondFocus);
    EllipseCenter = TheMidpointOf(FirstFocus, SecondFocus);
    CircleCenter = SecondFocus;
    TheSun = FirstFocus;
    FixedDiameterLeftEnd = Minus(CircleCenter, Point2D{CircleRadius, 0});
    FixedDiameterRightEnd = Plus(CircleCenter, Point2D{CircleRadius, 0});
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
  }

  void GetUnitTangentAndNormal() {
    const Point2D& P = ThePosition;
    // For a planet at (a cos t, b sin t) this gives (a sin t, -b cos t), a tangent running
    // clockwise; it assumes an ellipse centred at the origin with its axes along x and y.
    TheTangent = Point2D{(AA / BB) * P.Y, -(BB / AA) * P.X};
    // Below the x axis the sign is turned, so the tangent's x component is never negative: (0,
    // 1.5) and (0, -1.5) both give (1, 0). GetRLengthAndSecantEndAndSpeed needs this one
    // direction, and DrawTangentLine undoes it.
    if (P.Y < 0) TheTangent = Times(-1, TheTangent);
    TheNorm = Norm2D(TheTangent);
    TheTangent = Times(1 / TheNorm, TheTangent);
    TheNormal = Point2D{-TheTangent.Y, TheTangent.X};
  }

  void GetRadialDirection() {
    RadialDirection = Minus(ThePosition, CircleCenter);
    TheNorm = Norm2D(RadialDirection);
    RadialDirection = Times(1 / TheNorm, RadialDirection);
  }

  // The distances from the planet to the two foci add up to 2a, so the second end, 2a from C
  // through the planet, lies r beyond the planet. It is therefore the sun's mirror image in the
  // tangent, which is why two segments carry the label r.
  void GetMovingDiameterEndPoints() {
    MovingDiameterFirstEnd = Minus(CircleCenter, Times(2 * AA, RadialDirection));
    MovingDiameterSecondEnd = Plus(CircleCenter, Times(2 * AA, RadialDirection));
  }

  void GetRLengthAndSecantEndAndSpeed() {
    const double r = Distance(TheSun, ThePosition);
    const double q = Distance(ThePosition, BisectionPoint);
    // The right triangle over the moving diameter (hypotenuse 4a) is similar to the one from the
    // planet to BisectionPoint and the second end (hypotenuse r), so the side q grows by 4a / r.
    // Adding it along TheTangent needs the sun to the right of C and the tangent pointing right.
    SecantEnd = Plus(MovingDiameterFirstEnd, Times((4 * AA / r) * q, TheTangent));
    // This is the length w, used as the speed in suitable units. With foci at about -1.32 and
    // 1.32, w is 6.65 and 2p is 1.35 at the nearest point (2, 0); at the farthest point the two
    // values swap, so 2p w stays 9.
    Speed = Distance(SecantEnd, TheSun);
  }

  void DrawTangentLine() {
    SavedColours saved;
    // Takes back the sign change made below the axis, so the arrow points counterclockwise, the
    // way the samples advance, on both halves of the orbit.
    VelocityVectorEnd = ThePosition.Y < 0 ? Plus(ThePosition, Times(Speed, TheTangent))
                                          : Minus(ThePosition, Times(Speed, TheTangent));
    ChangeForeColorTo(MyDarkGreen);
    Segment(ThePosition, VelocityVectorEnd);
  }

  void DrawFixedLinesAndLabels() {
    {
      SavedColours saved;
      SetTextSize(2 * DotSize + 12);
      ChangeForeColorTo(MyRed);
      LabelAt(Plus(TheSun, Point2D{-0.1, 0.1}), "Sun");
      LabelAt(Plus(CircleCenter, Point2D{-0.1, 0.1}), "C");
      ChangeForeColorTo(BlueYellow());
      LabelAt(Plus(EllipseCenter, Point2D{0, 0.15}), "2e");
      ChangeForeColorTo(MyRed);
      LabelAt(Plus(TheMidpointOf(CircleCenter, FixedDiameterLeftEnd), Point2D{0, 0.15}), "2a");
      Segment(FixedDiameterLeftEnd, CircleCenter);
      ChangeForeColorTo(MyYellow);
      Segment(CircleCenter, TheSun);
      ChangeForeColorTo(MyRed);
      Segment(TheSun, FixedDiameterRightEnd);
    }
    SetTextSize(16);
  }

  void DrawMovingLinesAndLabels() {
    {
      SavedColours saved;
      SetTextSize(2 * DotSize + 12);
      ChangeForeColorTo(MyMagenta);
      LabelAt(Plus(TheMidpointOf(CircleCenter, MovingDiameterFirstEnd), Point2D{0.15, 0.15}), "2a");
      Segment(MovingDiameterFirstEnd, CircleCenter);
      LabelAt(Plus(TheMidpointOf(ThePosition, TheSun), Point2D{0.1, 0.1}), "r");
      LabelAt(Plus(TheMidpointOf(ThePosition, MovingDiameterSecondEnd), Point2D{0.1, 0.1}), "r");
      ChangeForeColorTo(MyLightBlue);
      Segment(TheSun, MovingDiameterSecondEnd);
      // The midpoint between the sun and its mirror image is the foot of the perpendicular from
      // the sun to the tangent. It has to be set before GetRLengthAndSecantEndAndSpeed, which
      // measures q from it.
      BisectionPoint = TheMidpointOf(MovingDiameterSecondEnd, TheSun);
      ChangeForeColorTo(MyYellow);
      MoveTo(BisectionPoint);
      DrawCross(4);
      ChangeForeColorTo(MyLightBlue);
      LabelAt(Minus(TheMidpointOf(BisectionPoint, TheSun), Point2D{0.1, 0.1}), "p");
      LabelAt(Minus(TheMidpointOf(BisectionPoint, MovingDiameterSecondEnd), Point2D{0.1, 0.1}), "p");
      GetRLengthAndSecantEndAndSpeed();
      ChangeForeColorTo(MyGreen);
      MoveTo(MovingDiameterFirstEnd);
      LineTo(SecantEnd);
      LineTo(TheSun);
      LabelAt(Plus(TheMidpointOf(SecantEnd, TheSun), Point2D{0.1, 0}), "w");
      // Needs the Speed just computed and sets VelocityVectorEnd for the |v| label below. It gives
      // the colour back on return, so that label is drawn in the colour of the secant.
      DrawTangentLine();
      AMidpoint = TheMidpointOf(ThePosition, VelocityVectorEnd);
      LabelAt(AMidpoint, "|v|");
    }
    SetTextSize(16);
  }

  void DrawAReflectingRay() {
    SavedColours saved;
    ChangeForeColorTo(MyMagenta);
    MoveTo(TheSun);
    LineTo(ThePosition);
    // Ends at the same point as the moving diameter's second end, since MajorAxis equals the
    // circle's radius.
    LineTo(Plus(CircleCenter, Times(MajorAxis, RadialDirection)));
    // Leaves the pen at C, from where the red line to the planet starts; a drawing call in between
    // would move that start.
    Segment(SecantEnd, CircleCenter);
    ChangeForeColorTo(MyRed);
    LineTo(ThePosition);
  }

  static void ShowExplanation() {
    struct Line {
      const RGBColor* colour;
      const char* text;
    };
    const Line left[] = {
        {&MyRed, "2a = ellipse major axis length, and radius"},
        {&MyRed, "of circle centered at C, the second focus"},
        {&MyGreen, "|v| = speed of planet"},
        {&MyLightBlue, "p = distance from sun to tangent"},
        {&MyYellow, "2e = distance between foci"},
        {&MyYellow, "Sun-->C = 2a*Runge-Lenz-Vector"},
        {&MyMagenta, "r = Sun-Planet distance"},
    };
    const char* right[] = {
        "p |v| =: Angular Momentum = C1 (constant)",
        "2p w = (2a+2e) (2a-2e) = C2 (constant)",
        " (Segment products for the two secants",
        " intersecting at the sun are equal.)  So,",
        "with appropriate choice of units, w = |v|.",
        "Now, by similar right triangles,",
        "p/r = (2p+|v|) / 4a.  Note that p = C1/|v|,",
        "so that |v|/2p ~ KE (Kinetic Energy).",
        "Since 2a/r = 1 + |v|/2p. it follows that",
        "KE - 1/r is constant, hence: ",
        "Potential Energy ~ (- 1/r).  ",
        "See the ATO for more detail.  ",
    };
    {
      SavedColours saved;
      XGPort->XSetTextFace(0);
      XGPort->XSetTextFontStr(Str255("Geneva"));
      SetTextSize(2 * DotSize + 12);
      std::int32_t v = 15;
      for (const Line& l : left) {
        ChangeForeColorTo(*l.colour);
        XGPort->XMoveTo(12, static_cast<std::int16_t>(v));
        Text(l.text);
        v += 15;
      }
      ChangeForeColorTo(MyLightYellow);
      v = 15;
      // The right column starts 300 pixels from the window's right edge; the clamp keeps an
      // extreme width within the 16-bit coordinates of the port.
      const auto h = static_cast<std::int16_t>(std::clamp<std::int32_t>(ScreenWidth - 300, -32000, 32000));
      for (const char* text : right) {
        XGPort->XMoveTo(h, static_cast<std::int16_t>(v));
        Text(text);
        v += 15;
      }
    }
    SetTextSize(16);
  }

  // One frame: the planet at sample K.
  void Loop(std::int32_t K) {
    SetGWorldUpdateWorld();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    JustDrawMyPlaneCurve();
    DrawFixedLinesAndLabels();
    DrawFoci();
    DrawCircleInColor(TheBackground == BlackBackground ? MyBlue : MyBlack, CircleCenter, 2 * AA);
    // The curve array counts from 1, so a frame number from the caller is brought into 1 to
    // Resolution before it is used as an index.
    const std::int32_t index = std::clamp<std::int32_t>(K, 1, Resolution);
    ThePosition = (*MyPlaneCurve)[index];
    GetUnitTangentAndNormal();
    GetRadialDirection();
    GetMovingDiameterEndPoints();
    DrawMovingLinesAndLabels();
    DrawAReflectingRay();
    ShowExplanation();
    SetGWorldOnScreenWorld();
    CopyUpdateBitsToScreen();
    FlushGraphicsWindowBuffer();
    if (gObserver != nullptr) gObserver(index);
    MarkTime();
    Pause(2);
  }

  void DrawTheReflectingRays(std::int32_t Ch) {
    // The orbit starts and rests three fifths of the way along the samples, at sample 60 of 100.
    const std::int32_t m = std::max<std::int32_t>(3 * Resolution / 5, 1);
    // A nonzero Ch asks for one still at that sample and leaves the animation flags alone.
    if (Ch != 0) {
      Loop(std::max<std::int32_t>(1, Ch));
      return;
    }
    StopPlaneCurveAnimation = false;
    Loop(m);
    Pause(120);
    auto Frame = [&](std::int32_t k) {
      if (UserWantsAbort()) {
        // On an abort the resting frame is drawn once more, so the picture left behind does not
        // depend on when the user stopped.
        Loop(m);
        FastAbortWanted = true;
        StopPlaneCurveAnimation = true;
        return false;
      }
      Loop(k);
      return true;
    };
    do {
      bool going = true;
      // Stops one short of Resolution because the parameter runs from 0 to 2 pi and the last
      // sample falls on the first; drawing both would make the planet hesitate there.
      for (std::int32_t k = m; going && k <= Resolution - 1; ++k) going = Frame(k);
      for (std::int32_t k = 1; going && k <= m; ++k) going = Frame(k);
    } while (!(MBButton() || StopPlaneCurveAnimation));
  }

  void CleanUp() {
    // Initialize switched to Ellipse for the sampling and drawing; here the Kepler orbit becomes
    // the current curve again.
    ThePlaneCurve = KeplerOrbit;
    CopyScreenToUpdateBits();
    FastAbortWanted = false;
  }
};

}  // namespace

void SetInverseSquareLawFrameObserverForTesting(InverseSquareLawFrameObserver observer) { gObserver = observer; }

void ShowOneOverRDiagram(std::int32_t Ch) {
  Diagram d;
  // The curve arrays hold MaxCurveRes samples; a larger resolution is held
  // there for this drawing only.
  d.Resolution = std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes);
  d.Initialize();
  CreateCurveParameterArray(static_cast<std::int16_t>(d.Resolution), 0, kTwoPi);
  CreatePlaneCurveArray(static_cast<std::int16_t>(d.Resolution), MyPlaneCurve);
  d.DrawTheReflectingRays(Ch);
  d.CleanUp();
}
