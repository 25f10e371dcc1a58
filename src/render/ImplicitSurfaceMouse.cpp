// The mouse on a ray-traced implicit surface.
#include "render/ImplicitSurfaceMouse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Plane2D.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/RayTracer.h"
#include "render/Stereo.h"
#include "shell/DottedShapes.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/StatusMessages.h"
#include "surfaces/Geodesics.h"
#include "surfaces/ImplicitEquation.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

namespace {

constexpr double kWalkPi = 3.1415926535898;
constexpr std::uint64_t kStepPause = 100000;  // 0.1 s between steps
// 201 is 8 * 25 + 1, so the cap in GridGeodesicSteps keeps the 8 m + 1 form that the ring drawing
// relies on. The ring arrays have one entry more because their index starts at 1.
constexpr std::int32_t kRingSize = 201;

// The steps of the current MouseToSurface call.
std::int32_t gCount = 0;

// Without a graphics window the result is the zero point, so callers need no test of their own.
Point ReadMouse() {
  Point p{};
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XGetMouse(p);
  return p;
}

void Flush() { FlushGraphicsWindowBuffer(); }

void SetPen(std::int32_t size) {
  if (XGPort == nullptr) return;
  const auto s = static_cast<std::int16_t>(size);
  XGPort->XSetPenSize(s, s);
}

void WindowText(std::int32_t h, std::int32_t v, std::string_view text) {
  if (XGraphicsWindow == nullptr) return;
  XGraphicsWindow->XMoveTo(static_cast<std::int16_t>(h), static_cast<std::int16_t>(v));
  XGraphicsWindow->XDrawString(text);
}

void Segment3D(const vector& a, const vector& b) {
  MoveToPoint3D(a);
  LineToPoint3D(b);
}

// The ray of the sample under the mouse pixel p.
void RayUnderMouse(const Point& p) {
  ThePoint2D = Point2D{RInv(p.H), DInv(p.V)};
  GetThePoint3DAndTheRayDirection();
}

// The diamond of half-diagonal 4 px around the mouse: the mouse is off the
// surface.
void DrawMissMarker(const Point& p) {
  if (XGPort == nullptr) return;
  SetAppropriateForeAndBackColors(XGPort);
  const auto h = p.H, v = p.V;
  XGPort->XMoveTo(h, static_cast<std::int16_t>(v + 4));
  XGPort->XLineTo(static_cast<std::int16_t>(h + 4), v);
  XGPort->XLineTo(h, static_cast<std::int16_t>(v - 4));
  XGPort->XLineTo(static_cast<std::int16_t>(h - 4), v);
  XGPort->XLineTo(h, static_cast<std::int16_t>(v + 4));
}

// A cross of 4 px arms at the projection of P.
void DrawLocalCross(const vector& P) {
  // The projection is computed inside the callback, so that the cross arms are placed with the
  // view in force when the callback runs.
  UsingStereoWhenAppropriate([&] {
    MoveToPoint3D(P);
    vector q;
    ProjectToImagePlane(P, q);
    Point2D c;
    GetImagePlaneCoord(q, c);
    const std::int16_t h = R(c.X), v = D(c.Y);
    XGPort->XMoveTo(h, static_cast<std::int16_t>(v + 4));
    XGPort->XLineTo(h, static_cast<std::int16_t>(v - 4));
    XGPort->XMoveTo(static_cast<std::int16_t>(h - 4), v);
    XGPort->XLineTo(static_cast<std::int16_t>(h + 4), v);
  });
}

// The secant A -> B, or the single point B in MyGrayRed when it is hidden.
void DrawLocalSecant(const vector& A, const vector& B, bool visible) {
  // The colours are set afresh for each secant because a hidden one leaves MyGrayRed in the port.
  // The next visible secant would otherwise inherit it.
  SetAppropriateForeAndBackColors(XGPort);
  if (!visible) XGPort->XSetForeColor(MyGrayRed);
  UsingStereoWhenAppropriate([&] {
    if (visible)
      Segment3D(A, B);
    else
      Segment3D(B, B);
  });
}

// Of the modes that get here, 4, 6 and 7 settle for the sign of the gradient against the view
// direction, which is cheap but does not notice another sheet of the surface in front of X. Mode 5
// goes on to trace the line of sight through X and accepts X when the first hit lies within
// MinStep of it. Surface type 2 uses the opposite sign. Beyond type 2, the call overwrites
// ThePoint3D and TheRayDirection.
bool CheckForVisibility(const vector& X, const vector& G, std::int16_t info) {
  if (TheImplicitSurfaceType == 2) return DotProd(G, ViewDirection) >= 0.0;
  ThePoint3D = X;
  TheRayDirection = VectorDiffFcn(X, ViewPoint);
  if (info == 4 || info == 6 || info == 7) return DotProd(G, ViewDirection) <= 0.0;
  // This has to come before CosTheta, since the dot product is a cosine only for vectors of unit
  // length.
  Normalize(TheRayDirection);
  CosTheta = DotProd(ViewDirection, TheRayDirection);
  if (!FirstRaySurfaceIntersectionPointExists()) return false;
  // The hit point without losing the geodesic's start point.
  const vector savedPoint = TheSurfacePoint, savedNormal = TheSurfaceNormalVector;
  GetFirstIntersectionPointAndSurfaceNormal();
  TheSurfacePoint = savedPoint;
  TheSurfaceNormalVector = savedNormal;
  return Distance3D(FirstIntersectionPoint, X) < MinStep;
}

// The vector from the picked point S to where the mouse ray meets the
// tangent plane at S.
vector TangentOverMouse() {
  const vector S = TheSurfacePoint, N = TheSurfaceNormalVector;
  const vector Q = ThePoint3D, Dr = TheRayDirection;
  const double dn = DotProd(Dr, N);
  const double lambda = dn != 0.0 ? DotProd(VectorDiffFcn(S, Q), N) / dn : 0.0;
  return VectorDiffFcn(VectorSumFcn(Q, ScalarTimesVector(lambda, Dr)), S);
}

// Integrates from TheSurfacePoint along initial and draws every step as a secant. Geodesic
// advances X, V and G in place, so the start point and start direction are handed out before the
// loop.
void ComputeAndDrawTheGeodesic(std::int16_t info, const vector& initial, vector& surfPoint, vector& tangent) {
  // The arrows act before h is read, so a changed step length already shows in this curve.
  if (info == 6) SteerStepSize(LeftArrowIsPressed(), RightArrowIsPressed());
  const double h = StepSize;
  vector X = TheSurfacePoint;
  // The value at the start point is the level handed to each step, so the start need not lie
  // exactly on the zero level.
  const double F0 = ImplicitEquation(X.X, X.Y, X.Z);
  vector V = initial;
  vector G = ImplicitEquationGradient(X.X, X.Y, X.Z);
  surfPoint = TheSurfacePoint;
  tangent = V;
  double kga = 0.0, dkg = 0.0;
  // The bound is inclusive: gCount + 1 secants are drawn. MouseToSurface must have set gCount for
  // the current TResolution and TMax.
  for (std::int32_t i = 0; i <= gCount; ++i) {
    const vector prev = X;
    Geodesic(F0, h, X, V, G, kga, dkg);
    // Render style 2 skips the visibility test, and every secant is then drawn in full.
    const bool visible = ImplicitSurfaceRenderStyle == 2 || CheckForVisibility(X, G, info);
    DrawLocalSecant(prev, X, visible);
  }
}

// Modes 0 and 1.
void DrawNow1(std::int16_t info, const vector& P, const vector& N, const vector& e1, const vector& e2, double k1,
              double k2) {
  // Principal curvatures of opposite sign mean there are two asymptotic directions, in which the
  // normal curvature is zero. For k1 = 4 and k2 = -1, s is sqrt(5), u is 2/sqrt(5) and v is
  // 1/sqrt(5); along v e1 + u e2 the curvature is 4 * 1/5 - 1 * 4/5 = 0. Otherwise A1 and A2 stay
  // unused.
  const bool saddle = k1 * k2 < 0.0;
  vector A1, A2;
  if (saddle) {
    const double s = std::sqrt(std::fabs(k1) + std::fabs(k2));
    const double u = std::sqrt(std::fabs(k1)) / s, v = std::sqrt(std::fabs(k2)) / s;
    A1 = LinearCombination(v, u, e1, e2);
    A2 = LinearCombination(v, -u, e1, e2);
  }
  UsingStereoWhenAppropriate([&] {
    // In mode 1 the principal circles get a pen one pixel wider, to stand out from the fan drawn
    // below with the normal pen.
    SetPen(info == 1 ? DotSize + 1 : DotSize);
    Segment3D(P, VectorSumFcn(P, N));
    Segment3D(VectorDiffFcn(P, e1), VectorSumFcn(P, e1));
    Segment3D(VectorDiffFcn(P, e2), VectorSumFcn(P, e2));
    DrawCircleNV(P, e1, N, k1);
    DrawCircleNV(P, e2, N, k2);
    if (saddle) {
      Segment3D(VectorDiffFcn(P, A1), VectorSumFcn(P, A1));
      Segment3D(VectorDiffFcn(P, A2), VectorSumFcn(P, A2));
    }
    SetPen(DotSize);
    if (info == 1) {
      // The fan covers half a turn, since d and -d give the same normal section; j = 0 and j = 32
      // would repeat the e1 circle. The curvature follows Euler's formula: with k1 = 2 and k2 = 0,
      // j = 8 is 45 degrees and gives 1.
      for (std::int32_t j = 1; j <= 31; ++j) {
        const double theta = j * kWalkPi / 32.0;
        const double c = std::cos(theta), s = std::sin(theta);
        const vector d = LinearCombination(c, s, e1, e2);
        DrawCircleNV(P, d, N, k1 * c * c + k2 * s * s);
      }
    }
  });
}

// The surface point under the mouse p: P, N in TheSurfacePoint and
// TheSurfaceNormalVector; false when the ray misses.
bool SurfacePointUnderMouse(const Point& p) {
  RayUnderMouse(p);
  if (!FirstRaySurfaceIntersectionPointExists()) return false;
  GetFirstIntersectionPointAndSurfaceNormal();
  return true;
}

void CurvatureCircles(std::int16_t info, const Point& p, vector& surfPoint, vector& tangent) {
  // Restoring the undecorated picture first wipes the previous step's decoration. On a miss just
  // the diamond is drawn, and surfPoint and tangent keep their old values.
  CopyUpdateBitsToScreen();
  SetGWorldOnScreenWorld();
  if (!SurfacePointUnderMouse(p)) {
    DrawMissMarker(p);
    return;
  }
  vector N = TheSurfaceNormalVector;
  const vector P = TheSurfacePoint;
  vector e1, e2;
  // This frame is an arbitrary one in the tangent plane. The caller's tangent receives its e1
  // before PrincipalFrameOfImplicitSurface turns the frame onto the principal directions.
  MakeUnitFramePerpTo(N, e1, e2);
  surfPoint = P;
  tangent = e1;
  double k1 = 0.0, k2 = 0.0;
  PrincipalFrameOfImplicitSurface(P, N, e1, e2, k1, k2);
  DrawNow1(info, P, N, e1, e2, k1, k2);
}

// The second offscreen world holds the start mark and the curves kept so far, so a new curve is
// added to them. The flag is set by the command after a finished walk, so the steps of a first
// walk repaint from the update bits instead.
void BeginPickedGeodesic() {
  if (InitialDataForGeodesicsExist) {
    CopySecondOffscreenWorldToScreen();
  } else {
    CopyUpdateBitsToScreen();
    SetGWorldOnScreenWorld();
  }
}

void PickStartPoint() {
  SetAppropriateForeAndBackColors(XGPort);
  // No further click is awaited: the first polled pointer position whose ray meets the surface
  // ends the loop.
  while (true) {
    WindowText(OX - 150, OY,
               MBButton() ? "Move cursor onto surface image" : "REALLY: Move cursor onto surface image, press Mouse");
    Flush();
    MicroPause(kStepPause);
    // Wipes the prompt before the test, so the picture saved below contains the cross but not the
    // text.
    CopyUpdateBitsToScreen();
    RayUnderMouse(ReadMouse());
    if (FirstRaySurfaceIntersectionPointExists()) break;
  }
  GetFirstIntersectionPointAndSurfaceNormal();
  DrawLocalCross(TheSurfacePoint);
  CopyScreenToSecondOffscreenWorld();
}

void MakeMousePath() {
  RGBColor fore{}, back{};
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetPenSize(10, 10);
  XGPort->XSetForeColor(MyGray);
  // A line from a point to itself leaves one dot of the pen's size, here 10 x 10 pixels.
  auto dot = [](std::int32_t h, std::int32_t v) {
    XGPort->XMoveTo(static_cast<std::int16_t>(h), static_cast<std::int16_t>(v));
    XGPort->XLineTo(static_cast<std::int16_t>(h), static_cast<std::int16_t>(v));
  };
  // Dots stand 20 pixels apart along the top and bottom edges, then along the left and right ones.
  // A width of 800 gives k = 1 .. 40.
  for (std::int32_t k = 1; k <= ScreenWidth / 20; ++k) {
    dot(20 * k, 10);
    dot(20 * k, ScreenHeight - 15);
  }
  for (std::int32_t k = 1; k <= ScreenHeight / 20; ++k) {
    dot(5, 20 * k);
    dot(ScreenWidth - 15, 20 * k);
  }
  XGPort->XSetForeColor(fore);
  SetPen(DotSize);
  WindowText(ScreenWidth / 2 - 120, 20, "Mouse Path. Sensitivity = " + StrOf(std::int32_t{Stufe}) + "    ");
  WindowText(20, ScreenHeight - 15,
             "Number Keys Change Mouse Sensitivity.      Up-Down-Arrows Change Curve Length.  Right-Left: stepsize ");
}

// Mode 5: the geodesic from the symmetry point in the x direction. False
// when no symmetry axis meets the surface.
bool StartAtSymmetryPoint(Point& mousePoint, vector& surfPoint, vector& tangent) {
  // Level 0 has divisor 1, so steering begins with the plain mouse angle.
  Stufe = 0;
  CopyUpdateBitsToScreen();
  // The z axis is tried first, then the y axis. SecondBase becomes the other of the two, so that
  // XUnit and SecondBase span the plane perpendicular to the axis that met the surface.
  if (IntersectSurfaceWithLineFromOrigin(ZUnit)) {
    SecondBase = YUnit;
  } else if (IntersectSurfaceWithLineFromOrigin(YUnit)) {
    SecondBase = ZUnit;
  } else {
    TellUser("No intersection of symmetry lines with surface found");
    return false;
  }
  SetAppropriateForeAndBackColors(XGPort);
  DrawLocalCross(TheSurfacePoint);
  ComputeAndDrawTheGeodesic(5, XUnit, surfPoint, tangent);
  // Saved before the prompt is written, so the text does not become part of the kept picture.
  CopyScreenToSecondOffscreenWorld();
  WindowText(OX - 150, OY, "Move cursor far from origin to choose direction of geodesic");
  Flush();
  Point p = ReadMouse();
  // Near the origin a single pixel swings the angle widely, so the wait lasts until the sum of
  // both offsets exceeds 100. Offsets 60 and 40 keep waiting, 60 and 41 go on.
  while (std::abs(p.H - OX) + std::abs(p.V - OY) <= 100) {
    MicroPause(kStepPause);
    p = ReadMouse();
  }
  mousePoint = p;
  return true;
}

// Mode 6: the direction steered by the mouse angle about the origin.
void SteerFromSymmetryPoint(const Point& p, Point& mousePoint, vector& surfPoint, vector& tangent) {
  MakeMousePath();
  // A mouse at the origin keeps the previous step's direction.
  static double lastAlpha = 0.0;
  // Pixel rows grow downwards, so the vertical offset is negated to make angles run
  // counter-clockwise. A mouse 50 pixels above the origin gives dy = 50 and the angle pi/2.
  const double dx = p.H - OX, dy = -(p.V - OY);
  const double alpha = Argument(dx, dy);
  if (dx != 0.0 || dy != 0.0) lastAlpha = alpha;
  double alphaEff = SteeredAngle(lastAlpha);
  std::int16_t digit = -1;
  // ChangeStufe keeps the steered angle for levels above 0, so the curve does not jump when the
  // sensitivity changes. For digit 0 this step still uses the angle from before the change, and
  // later steps follow the plain mouse angle.
  if (SomeNumberKeyIsPressed(digit)) {
    ChangeStufe(digit, lastAlpha);
    // Moves the remembered pointer away from the real one, so that the next step counts as a move
    // and redraws.
    mousePoint.H = static_cast<std::int16_t>(mousePoint.H + 10);
    if (Stufe > 0) alphaEff = SteeredAngle(lastAlpha);
  }
  // XUnit and SecondBase are perpendicular unit vectors, so the direction has length 1 for any
  // angle.
  const vector direction = LinearCombination(std::cos(alphaEff), std::sin(alphaEff), XUnit, SecondBase);
  if (LeftArrowIsPressed() && RightArrowIsPressed())
{
    OSErr err = 0;
    TellUser(MakeStr255("beta = " + StrOf(alphaEff) + "   stufe =" + StrOf(std::int32_t{Stufe}), err));
  }
  ComputeAndDrawTheGeodesic(6, direction, surfPoint, tangent);
  surfPoint = TheSurfacePoint;
  tangent = direction;
}

// Modes 9 and 10.
void SprayOrPolarGrid(std::int16_t info, const Point& p, vector& surfPoint, vector& tangent) {
  CopyUpdateBitsToScreen();
  SetGWorldOnScreenWorld();
  RayUnderMouse(p);
  RightBottomMessage(340, "Up-Down-Keys Change Length of Radii, Default = Min.");
  if (!FirstRaySurfaceIntersectionPointExists()) {
    DrawMissMarker(p);
    return;
  }
  GetFirstIntersectionPointAndSurfaceNormal();
  const vector P = TheSurfacePoint;
  vector N = TheSurfaceNormalVector;
  vector e1, e2;
  MakeUnitFramePerpTo(N, e1, e2);
  surfPoint = P;
  tangent = e1;
  const double h = GridGeodesicStepLength();
  const std::int32_t n = GridGeodesicSteps();
  const double F0 = ImplicitEquation(P.X, P.Y, P.Z);
  // ring[j] holds the point after step j of the previous geodesic, which the polar circles are
  // joined to. Entries 1 .. n are used, and n is at most kRingSize.
  vector ring[kRingSize + 1];
  double kga = 0.0, dkg = 0.0;
  // The directions are pi/64 apart. Direction 128 repeats direction 0, which closes the circles of
  // the polar grid. Drawing every fourth one gives 32 different radii, while the ones between make
  // the circles smoother.
  for (std::int32_t e = 0; e <= 128; ++e) {
    vector V = SprayDirection(e, e1, e2);
    vector X = P;
    vector G = N;
    for (std::int32_t j = 1; j <= n; ++j) {
      const vector prev = X;
      Geodesic(F0, h, X, V, G, kga, dkg);
      if (e % 4 == 0) DrawLocalSecant(prev, X, true);
      // The first geodesic has no predecessor, so e = 0 only fills the ring. Circles appear at j =
      // 1, 9, 17 and so on; as n has the form 8 m + 1, the last one passes through the ends of the
      // radii.
      if (info == 10 && e > 0 && j % 8 == 1) DrawLocalSecant(ring[j], X, true);
      ring[j] = X;
    }
  }
}

// Mode 11.
void PrincipalCurvatureGrid(const Point& p) {
  CopyUpdateBitsToScreen();
  SetGWorldOnScreenWorld();
  RayUnderMouse(p);
  RightBottomMessage(330, "Arrow Keys Change Length of Curves, Default = Min.");
  if (!FirstRaySurfaceIntersectionPointExists()) {
    DrawMissMarker(p);
    return;
  }
  GetFirstIntersectionPointAndSurfaceNormal();
  const vector P = TheSurfacePoint, N = TheSurfaceNormalVector;
  // A cross product with N is perpendicular to N, so T is a tangent vector to start the main curve
  // with. CurvatureLines then carries X and T along.
  vector T = CrossFcn(ImagePlaneYDirection, N);
  // Dividing by the scale factor shortens the steps in space as the picture is enlarged.
  const double h = 0.5 * StepSize / CurrentScaleFactor;
  const double F0 = ImplicitEquation(P.X, P.Y, P.Z);
  vector B = P, X = P;
  for (std::int32_t i = 1; i <= M128; ++i) {
    CurvatureLines(F0, h, X, T);
    DrawLocalSecant(B, X, true);
    B = X;
    // Every eighth point of the main curve sends out a transversal: 16 of them for M128 = 128, 64
    // for 512. It runs on its own copies Y and Tt, so the main curve continues undisturbed.
    if (i % 8 == 0) {
      vector Q = B, Y = B;
      vector Tt = CrossFcn(ImplicitEquationGradient3D(Q), T);
      for (std::int32_t k = 1; k <= N128; ++k) {
        CurvatureLines(F0, h, Y, Tt);
        DrawLocalSecant(Q, Y, true);
        Q = Y;
      }
    }
  }
  // The loop above sends out its first transversal at i = 8, so the one through P is drawn here.
  // Its direction is built the same way, as gradient times tangent.
  const vector G = ImplicitEquationGradient3D(P);
  vector Tt = CrossFcn(G, CrossFcn(ImagePlaneYDirection, G));
  vector Q = P;
  X = P;
  for (std::int32_t k = 1; k <= N128; ++k) {
    CurvatureLines(F0, h, X, Tt);
    DrawLocalSecant(Q, X, true);
    Q = X;
  }
}

// Mode 14, after mode 3 chose P.
void ParallelGrid(const Point& p, vector& surfPoint, vector& tangent) {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XShowCursor();
  CopyUpdateBitsToScreen();
  SetGWorldOnScreenWorld();
  // Just the ray is renewed. The surface point and normal are still those that mode 3 chose and
  // the walk restored, and the mouse merely turns the base direction e1.
  RayUnderMouse(p);
  RightBottomMessage(330, "Arrow Keys Change Length of Curves, Default = Min.");
  const vector P = TheSurfacePoint, N = TheSurfaceNormalVector;
  surfPoint = P;
  vector e1 = TangentOverMouse();
  WhenPossibleNormalize(e1);
  tangent = e1;
  vector e2 = CrossFcn(N, e1);
  const double h = GridGeodesicStepLength();
  const std::int32_t n = GridGeodesicSteps();
  vector Y = P;
  const double F0 = ImplicitEquation(Y.X, Y.Y, Y.Z);
  vector ring[kRingSize + 1];
  double kga = 0.0, dkg = 0.0;
  // Y walks along the base geodesic, and from each of its points a geodesic starts at a right
  // angle. Every eighth of these is drawn; the others supply points for the parallels.
  for (std::int32_t i = 0; i <= M128; ++i) {
    vector X = Y;
    vector G = ImplicitEquationGradient3D(Y);
    vector V = e2;
    for (std::int32_t j = 1; j <= n; ++j) {
      const vector prev = X;
      Geodesic(F0, h, X, V, G, kga, dkg);
      if (i % 8 == 0) DrawLocalSecant(prev, X, true);
      // Here the ring stores the point before step j, unlike in the spray, so j = 1 is the base
      // point itself and j = 9 lies 8 steps out.
      if (i > 0 && j % 8 == 1) DrawLocalSecant(ring[j], prev, true);
      ring[j] = prev;
    }
    const vector prev = Y;
    vector Gb = ImplicitEquationGradient3D(Y);
    // Advances the base point and e1 together. The perpendicular direction is then rebuilt from Gb
    // and the new e1, and normalized because a gradient need not have unit length.
    Geodesic(F0, h, Y, e1, Gb, kga, dkg);
    e2 = CrossFcn(Gb, e1);
    WhenPossibleNormalize(e2);
    DrawLocalSecant(prev, Y, true);
  }
}

}  // namespace

// ---- Pieces ---------------------------------------------------------------------

ImplicitWalkKeys ReadImplicitWalkKeys() {
  ImplicitWalkKeys k;
  k.Up = UpArrowIsPressed();
  k.Down = DownArrowIsPressed();
  k.Left = LeftArrowIsPressed();
  k.Right = RightArrowIsPressed();
  std::int16_t digit = -1;
  if (SomeNumberKeyIsPressed(digit)) k.Digit = digit;
  return k;
}

bool ApplyImplicitWalkKeys(std::int16_t info, const ImplicitWalkKeys& keys, Point& mousePoint) {
  // Shifting mousePoint makes it differ from the real pointer, which MouseToSurface takes for a
  // move. Near the limits the step is cut short: 3070 goes to 3072, and 22 goes to 20.
  if (keys.Up) {
    TResolution = std::min<std::int32_t>(3072, TResolution + 5);
    mousePoint.H = static_cast<std::int16_t>(mousePoint.H + 10);
  }
  if (keys.Down) {
    TResolution = std::max<std::int32_t>(20, TResolution - 5);
    mousePoint.H = static_cast<std::int16_t>(mousePoint.H + 10);
  }
  // In mode 6 the digits set the mouse sensitivity instead, in SteerFromSymmetryPoint.
  if (keys.Digit >= 0 && keys.Digit <= 9 && info != 6) {
    DotSize = keys.Digit;
    mousePoint.H = static_cast<std::int16_t>(mousePoint.H + 10);
  }
  bool changed = false;
  // Testing the old value makes a held key report a change once rather than at every step. With
  // Left and Right both held, M128 goes to 512 and back to 128, and a change is still reported.
  if (keys.Right && M128 == 128) {
    M128 = 512;
    changed = true;
  }
  if (keys.Left && M128 == 512) {
    M128 = 128;
    changed = true;
  }
  if (keys.Up && N128 == 128) {
    N128 = 512;
    changed = true;
  }
  if (keys.Down && N128 == 512) {
    N128 = 128;
    changed = true;
  }
  return changed;
}

// For TResolution = 100 and TMax = 1 this is 606, and the geodesic loop then draws 607 secants.
std::int32_t GeodesicStepCount() { return MyRound16(6.0 * TResolution * TMax + 6.0); }

std::int32_t GridGeodesicSteps() {
  // The form 8 m + 1 puts the last step on a drawn ring: m = 10 gives 81 steps with rings at 1, 9,
  // .. 81. A negative count becomes 0, and the grid loops then draw no geodesics.
  const std::int64_t n = 8 * std::int64_t{MyRound16(10.0 * TMax + 0.51)} + 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, kRingSize));
}

// The Up key, which sets N128 to 512, thus lengthens the grid geodesics by a factor of 1.6 with
// the same number of steps.
double GridGeodesicStepLength() { return N128 > 256 ? 0.4 * StepSize : 0.25 * StepSize; }

void SteerStepSize(bool left, bool right) {
  // Right is applied before Left, so with both held and no limit reached StepSize is multiplied by
  // 0.9375. From 0.09, Right gives 0.1 rather than 0.1125.
  if (right) StepSize = std::min(1.25 * StepSize, 0.1);
  if (left) StepSize = std::max(0.75 * StepSize, 1e-6);
}

vector SprayDirection(std::int32_t e, const vector& e1, const vector& e2) {
  const double theta = e * kWalkPi / 64.0;
  return LinearCombination(std::cos(theta), std::sin(theta), e1, e2);
}

// Divides the distance of alpha from Alpha0 by 16 to the power Stufe. At level 1 with Alpha0 = 0,
// a mouse angle of 0.16 steers to 0.01.
double SteeredAngle(double alpha) {
  const std::int16_t s = std::clamp<std::int16_t>(Stufe, 0, 9);
  return Alpha0 + (alpha - Alpha0) / defaultPowerEight[s];
}

void ChangeStufe(std::int16_t n, double alpha) {
  // Must be read before Stufe changes, since it is the angle to be kept.
  const double before = SteeredAngle(alpha);
  Stufe = std::clamp<std::int16_t>(n, 0, 9);
  if (Stufe > 0) {
    const double d = defaultPowerEight[Stufe];
    // Solves A + (alpha - A)/d = before for A. Going from level 1 with Alpha0 = 0 to level 2 at
    // alpha = 1.6, before is 0.1 and d is 256, so A is about 0.09412 and the steered angle is
    // again 0.1. Level 0 has d = 1 and would divide by zero, hence its own branch.
    Alpha0 = (before - alpha / d) / (1.0 - 1.0 / d);
  } else {
    Alpha0 = 0.0;
  }
}

void PrincipalFrameOfImplicitSurface(const vector& P, const vector& N, vector& e1, vector& e2, double& k1,
                                     double& k2) {
  const vector W1 = DirectionalDerivativeOfImplicitNormal(P, e1);
  const vector W2 = DirectionalDerivativeOfImplicitNormal(P, e2);
  // These are the entries of the symmetric 2 x 2 matrix of the normal's derivative in the frame
  // e1, e2. Its eigenvalues follow from trace and determinant, with k1 the larger. For a = c = 0
  // and b = 1, disc is 4, k1 is 1, k2 is -1 and phi is 45 degrees.
  const double a = DotProd(W1, e1), b = DotProd(W1, e2), c = DotProd(W2, e2);
  const double tr = a + c, det = a * c - b * b, disc = tr * tr - 4.0 * det;
  // The discriminant of a symmetric matrix is not negative, but rounding can push it just below
  // zero, where the root would give NaN.
  k1 = (tr + std::sqrt(std::max(disc, 0.0))) / 2.0;
  k2 = tr - k1;
  // b = 0 would divide by zero, and with nearly equal curvatures the direction is not determined;
  // in both cases e1 is left as it came.
  if (b != 0.0 && disc >= std::ldexp(1.0, -20)) {
    const double phi = std::atan((k1 - a) / b);
    e1 = LinearCombination(std::cos(phi), std::sin(phi), e1, e2);
  }
  // Rebuilt from the new e1 in every case, so an incoming e2 of the other orientation is replaced.
  // N must be a unit vector for e2 to be one.
  e2 = CrossFcn(N, e1);
}

// ---- One step -----------------------------------------------------------------------

void MouseToSurface(std::int16_t info, Point& mousePoint, vector& surfPoint, vector& tangent) {
  const ImplicitWalkKeys keys = ReadImplicitWalkKeys();
  // Comes before the pointer comparison, which depends on the shift of mousePoint, and before the
  // step count, which depends on TResolution.
  const bool changed = ApplyImplicitWalkKeys(info, keys, mousePoint);
  SetPen(DotSize);
  gCount = GeodesicStepCount();

  Point p = ReadMouse();
  const bool moved = p.H != mousePoint.H || p.V != mousePoint.V;
  // Mode 7 redraws a stored curve and so needs no move. Digits in mode 6 are listed separately
  // because ApplyImplicitWalkKeys passes over them there.
  if (!(moved || info == 7 || changed || (info == 6 && keys.Digit >= 0))) return;
  // Set before the switch, so that the changes modes 5 and 6 make to mousePoint last until the
  // next step.
  mousePoint = p;
  switch (info) {
    case 0:
    case 1: CurvatureCircles(info, p, surfPoint, tangent); break;
    case 3:
      BeginPickedGeodesic();
      PickStartPoint();
      break;
    case 4: {
      BeginPickedGeodesic();
      // Point and normal are held across the new ray, because the tangent must be taken at the
      // picked point and not at the one now under the mouse.
      const vector S = TheSurfacePoint, N = TheSurfaceNormalVector;
      RayUnderMouse(p);
      TheSurfacePoint = S;
      TheSurfaceNormalVector = N;
      vector T = TangentOverMouse();
      WhenPossibleNormalize(T);
      ComputeAndDrawTheGeodesic(4, T, surfPoint, tangent);
      surfPoint = TheSurfacePoint;
      tangent = T;
      break;
    }
    case 5:
      BeginPickedGeodesic();
      StartAtSymmetryPoint(mousePoint, surfPoint, tangent);
      break;
    case 6: BeginPickedGeodesic(); SteerFromSymmetryPoint(p, mousePoint, surfPoint, tangent); break;
    case 7: {
      SetAppropriateForeAndBackColors(XGPort);
      TheSurfacePoint = MouseChosenPoint;
      // A copy, because tangent may refer to MouseChosenTangent itself, as it does in the command
      // that adds the last geodesic.
      const vector initial = MouseChosenTangent;
      ComputeAndDrawTheGeodesic(7, initial, surfPoint, tangent);
      CopyScreenToSecondOffscreenWorld();
      break;
    }
    case 9:
    case 10: SprayOrPolarGrid(info, p, surfPoint, tangent); break;
    case 11: PrincipalCurvatureGrid(p); break;
    case 14: ParallelGrid(p, surfPoint, tangent); break;
    default: break;
  }
  if (info > 7) {
    // The heavy grids catch up with the mouse, so that the next step waits
    // for a fresh move.
    Point q = ReadMouse();
    // Reads until two successive positions agree, so a pointer still in motion is followed to
    // where it rests.
    do {
      mousePoint = q;
      q = ReadMouse();
    } while (q.H != mousePoint.H || q.V != mousePoint.V);
  }
}

// ---- The walk -----------------------------------------------------------------------

bool ImplicitWalkSurfaceIsValid() {
  return MySurfaceIsValid || (AnObjectExists && TheSurfaceKind == ImplicitSurfaceKind &&
                              TheSurfaceType != VoxelsType && ImplicitSurfaceRenderStyle == RayTraceRenderStyle);
}

bool WalkTheImplicitSurface(std::int16_t info, vector& point, vector& tangent) {
  if (!ImplicitWalkSurfaceIsValid()) {
    InitialDataForGeodesicsExist = false;
    DotSize = SavedDotSize;
    return true;
  }
  // point and tangent are references that the steps write to, so giving up needs these copies.
  const vector pointBefore = point, tangentBefore = tangent;
  // While kept geodesics are on screen, the earlier copies stay as they are; they hold the picture
  // without decoration that the clear command brings back.
  if (!InitialDataForGeodesicsExist) {
    CopyScreenToFirstOffscreenWorld();
    CopyScreenToUpdateBits();
  }
  Point mousePoint = ReadMouse();
  M128 = 128;
  N128 = 128;
  SavedDotSize = DotSize;
  Alpha0 = 0.0;
  // The picture before the walk, kept for a key or a click that gives it up.
  CopyScreenToThirdOffscreenWorld();
  // A stop key, Delete or a click outside the pane ends a wait of the walk:
  // the picture from before it, and the choice as it was.
  const auto givenUp = [&] {
    // The second offscreen world is reset along with the screen, or the start mark of the
    // abandoned walk would turn up again under the next geodesic.
    CopyThirdOffscreenWorldToScreen();
    CopyScreenToSecondOffscreenWorld();
    point = pointBefore;
    tangent = tangentBefore;
    if (XGraphicsWindow != nullptr) XGraphicsWindow->XShowCursor();
    DotSize = SavedDotSize;
    return false;
  };
  switch (info) {
    case 0:
    case 1:
    case 9:
    case 10:
      SetAppropriateForeAndBackColors(XGPort);
      MoveToPoint3D(Origin);
      XGPort->XDrawString(" Press Mouse and Move Mouse");
      Flush();
      if (WaitUntilButtonPressed() == PointWaitEnd::Stopped) return givenUp();
      if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();
      while (MBButton()) {
        MouseToSurface(info, mousePoint, point, tangent);
        Flush();
        MicroPause(kStepPause);
      }
      break;
    case 11:
      WindowText(OX - 180, OY, "Move cursor to desired initial point on surface, then press-and-move mouse");
      WindowText(OX - 150, OY + 30, "Use Timing Stepsize or arrow keys to change size of grid");
      Flush();
      if (WaitUntilButtonPressed() == PointWaitEnd::Stopped) return givenUp();
      while (MBButton()) {
        MouseToSurface(11, mousePoint, point, tangent);
        Flush();
        MicroPause(kStepPause);
        if (ShiftIsPressed()) CopyFirstOffscreenWorldToScreen();
      }
      break;
    case 3:
    case 5:
    case 14: {
      SetAppropriateForeAndBackColors(XGPort);
      if (XGraphicsWindow != nullptr) XGraphicsWindow->XSetTextSize(16);
      if (info == 5) {
        WindowText(OX - 300, OY,
                   "Geodesic starts at symmetry point after Click. Then move mouse on mouse path for initial "
                   "direction.");
        WindowText(OX - 150, OY + 30, "           END = Click");
      } else {
        WindowText(OX - 210, OY, "Move cursor to desired initial point on surface, then click, then move mouse away");
        if (info == 14)
          WindowText(OX - 150, OY + 30, "Use Timing Stepsize or arrow keys  to change size of grid");
      }
      Flush();
      if (WaitUntilButtonPressed() == PointWaitEnd::Stopped) return givenUp();
      if (info == 5) {
        // Mode 5 needs no pointer move to begin, so the remembered position is shifted to get past
        // the test in MouseToSurface. The second shift does the same for the first steering step.
        mousePoint.H = static_cast<std::int16_t>(mousePoint.H + 10);
        MouseToSurface(5, mousePoint, point, tangent);
        mousePoint.H = static_cast<std::int16_t>(mousePoint.H + 10);
      } else {
        MouseToSurface(3, mousePoint, point, tangent);
      }
      Flush();
      MicroPause(kStepPause);
      CopySecondOffscreenWorldToScreen();
      const vector kept = TheSurfacePoint;
      const vector keptNormal = TheSurfaceNormalVector;
      while (MBButton()) BeAGoodCitizen(1);
      // The button has been released by now, so the click that chose the start is not also the one
      // that ends the wait below.
      RereadPolledInput();
      const std::int16_t next = info == 3 ? 4 : (info == 5 ? 6 : 14);
      const auto step = [&] {
        MouseToSurface(next, mousePoint, point, tangent);
        Flush();
        MicroPause(kStepPause);
        // Each step starts from the chosen point again.
        TheSurfacePoint = kept;
        TheSurfaceNormalVector = keptNormal;
      };
      // One step is drawn before waiting, so an immediate click still has a curve to keep.
      step();
      if (WaitForAPoint(0, step) == PointWaitEnd::Stopped) return givenUp();
      // The accepted curve joins the kept picture, on which later geodesics are drawn.
      CopyScreenToSecondOffscreenWorld();
      TheSurfacePoint = kept;
      MicroPause(kStepPause);
      break;
    }
    default: TellUser("Programming error"); break;
  }
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XShowCursor();
  DotSize = SavedDotSize;
  return true;
}

// ---- The Action commands ------------------------------------------------------------

bool DoImplicitSurfaceMouseCommand(std::int32_t cmd) {
  // The walks write straight into the stored start point and tangent, which the command that adds
  // the last geodesic uses again.
  auto walk = [](std::int16_t info) { return WalkTheImplicitSurface(info, MouseChosenPoint, MouseChosenTangent); };
  switch (cmd) {
    case kCmdActionMovePrincipalCurvatureCircles: walk(0); return true;
    case kCmdActionMoveNormalCurvatureCrossCap: walk(1); return true;
    case kCmdActionMoveGeodesicSprayWithMouse: walk(9); return true;
    case kCmdActionMoveGeodesicPolarGrid: walk(10); return true;
    case kCmdActionMovePrincipalCurvatureGrid: walk(11); return true;
    case kCmdActionRotateGeodesicParallelGrid: walk(14); return true;
    case kCmdActionChooseInitialDataForGeodesics:
      // A walk that was given up returns false and leaves the flag as it was.
      if (walk(3)) InitialDataForGeodesicsExist = true;
      return true;
    case kCmdActionSearchForClosedGeodesics:
      if (walk(5)) InitialDataForGeodesicsExist = true;
      return true;
    case kCmdActionAddLastGeodesic:
      // A zero tangent marks that no direction is stored; clearing the decoration sets it so.
      if (Norm(MouseChosenTangent) > 0.0) {
        InitialDataForGeodesicsExist = true;
        Point p{};
        // Mode 7 draws wherever the pointer is, so p needs no meaningful value.
        MouseToSurface(7, p, MouseChosenPoint, MouseChosenTangent);
      }
      return true;
    case kCmdActionClearSurfaceDecoration:
      InitialDataForGeodesicsExist = false;
      MouseChosenTangent = Origin;
      if (ImplicitWalkSurfaceIsValid()) {
        CopyFirstOffscreenWorldToScreen();
        CopyFirstOffscreenWorldToUpdateBits();
      } else {
        ClearGraphicsScreen();
      }
      return true;
    default: return false;
  }
}
