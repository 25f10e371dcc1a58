// The two pictures of surface 1501: the plane cutting the dotted cone, and
// Dandelin's spheres with foci and directrices, animated; and the switches
// between them.
#include "planecurves/DandelinSpheres.h"

#include <algorithm>
#include <cmath>

#include "math/CoreMessages.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "planecurves/ConeAndPlane.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/DottedShapes.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SpentStops.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

using namespace coneplane;

namespace {

// Two pictures of a cone cut by a plane are composed offscreen and then copied to the screen. The
// intersection view is a single still. The Dandelin view builds a fixed background with spheres,
// foci and dotted cone, saves it in the first offscreen image, and then Dandelin::Frame lays the
// moving point over a fresh copy for each angle. The second sphere's drawing reads H1 and adds to
// the point store begun by the first, so FirstSphere has to run before SecondSphere.
// MySurfaceIsValid lets stored sphere points be reused, which is why both switches clear it before
// drawing.
DandelinFrameObserver gFrameObserver = nullptr;

void SetPen(int w, int h) { XGPort->XSetPenSize(static_cast<std::int16_t>(w), static_cast<std::int16_t>(h)); }

void Dot(const vector& p) {
  MoveToPoint3D(p);
  LineToPoint3D(p);
}

void Label(const char* text) {
  XGPort->XSetTextSize(16);
  XGPort->XDrawString(text);
}

// The stereo flag is kept in the global SavedWantsAnaglyphStereo and not in a member, so a second
// Save before Restore replaces the value for both.
struct ViewSettings {
  std::int16_t Coloration = 0;
  bool ColorView = false;
  std::int16_t Background = 0;
  void Save() {
    SavedWantsAnaglyphStereo = WantsAnaglyphStereo;
    Coloration = SurfaceColorationOption;
    ColorView = WantsColorView;
    Background = TheBackground;
  }
  // The colours are set on the current port, so the caller selects the target world first.
  void Restore() const {
    WantsAnaglyphStereo = SavedWantsAnaglyphStereo;
    SurfaceColorationOption = Coloration;
    WantsColorView = ColorView;
    TheBackground = Background;
    SetAppropriateForeAndBackColors(XGPort);
  }
};

}  // namespace

void DrawMyPlaneAndCone() {
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  ViewSettings saved;
  saved.Save();
  ClearGraphicsScreen();
  CreateMyPlane(false);
  CreateMyCone();
  InitializeConic();
  UsingStereoWhenAppropriate([] {
    DrawMyPlaneEdges();
    DrawMyPlaneNormal();
    ShowMyPlaneIsoclines();
    DrawMyConeEdges();
    DrawMyPlaneDotted();
  });
  if (!MySurfaceIsValid) UsingStereoWhenAppropriate([] { FillTheDottedEllipse(); });
  UsingStereoWhenAppropriate([] { StoreMyConeHeightCircles(); });
  SetPen(DotSize, DotSize);
  DrawStoredSurface3(NumberOfPointsInStoredSurface3);
  UsingStereoWhenAppropriate([] { DrawConicSection2(); });
  if (VisibleAxes) DrawSpaceAxes();
  SetAppropriateForeAndBackColors(XGPort);
  WantsAnaglyphStereo = SavedWantsAnaglyphStereo;
  SurfaceColorationOption = saved.Coloration;
  WantsColorView = saved.ColorView;
  TheBackground = saved.Background;
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(XGPort);
  CopyUpdateBitsToScreen();
}

void SwitchToIntersectionView() {
  WantsDandelin = false;
  MySurfaceIsValid = false;
  LookTowardsOriginFrom(52, -110, 85);
  BB0 = 10;
  BB1 = 90;
  AA = std::min(AA, 55.0);
  // Equal morph ends hold AA still while BB runs from 10 to 90. SwitchToDandelinView does the
  // reverse, holding BB while AA runs from 35 to 0.1.
  AA0 = AA1 = AA;
  DrawMyPlaneAndCone();
}

void SwitchToDandelinView() {
  WantsDandelin = true;
  MySurfaceIsValid = false;
  LookTowardsOriginFrom(52, -110, 85);
  AA0 = 35;
  AA1 = 0.1;
  AA = std::min(AA, 35.0);
  BB = std::max(0.1, std::min(BB, 45.0));
  BB0 = BB1 = BB;
  DrawDandelinSpheres();
}

namespace {

// The state of one Dandelin picture: the foci, the tangent-circle centres
// and the moving point.
struct Dandelin {
  vector F1, F2, H1, H2, P;
  double Angle = 0.0;
  double v = 0.0;

  // A sphere centred on the axis at distance r from the vertex touches the cone when its radius is
  // r sin(Phi). To touch the plane too, that radius must equal DistPV - r cos(Theta) for the first
  // sphere and r cos(Theta) - DistPV for the second. With DistPV = 6, cos(Theta) = 0.8 and
  // sin(Phi) = 0.4, r is 5 and 15 and the radii are 2 and 6. R2 has no finite value when
  // cos(Theta) equals sin(Phi).
  double R1() const { return DistPV / (std::cos(Theta) + std::sin(Phi)); }
  double R2() const { return DistPV / (std::cos(Theta) - std::sin(Phi)); }
  vector C(double r) const { return vector{v + r, 0, 0}; }

  void FindFoci() {
    v = MyCone.Vertex.X;
    const vector n = MyPlane.PlaneNormal;
    const double r1 = R1(), r2 = R2();
    // A focus is the point where a sphere touches the plane, one radius from the centre along the
    // plane normal. Centres on opposite sides of the plane need opposite signs, hence the sum here
    // and the difference below.
    F1 = VectorSumFcn(C(r1), ScalarTimesVector(std::fabs(r1 * std::sin(Phi)), n));
    F2 = VectorDiffFcn(C(r2), ScalarTimesVector(std::fabs(r2 * std::sin(Phi)), n));
  }

  static void ShowFocus(const vector& F, const char* name) {
    MoveToPoint3D(F);
    SetPen(5, 5);
    LineToPoint3D(F);
    SetPen(1, 1);
    Label(name);
  }

  // Sphere k's tangent circle, directrix and label; for sphere 2 also the
  // height range of the dotted cone.
  void TangentCircleAndDirectrix(int k) {
    const double L = MyPlane.RectangleLength;
    const double r = k == 1 ? R1() : R2();
    const vector Ck = C(r);
    const double Rk = std::fabs(r * std::sin(Phi));
    if (Ck.X >= v) {
      SetPen(2, 2);
      vector& H = k == 1 ? H1 : H2;
      // The tangent circle lies r cos(Phi) squared, that is r - Rk sin(Phi), from the vertex along
      // the axis: r = 5 and sin(Phi) = 0.4 give 5 - 0.8 = 4.2.
      H = vector{Ck.X - Rk * std::sin(Phi), 0, 0};
      SetPen(1, 1);
      MoveToPoint3D(H);
      LineToPoint3D(PointWithCoordinates(H.X, 0));
      LineToPoint3D(k == 1 ? F2 : F1);
      if (k == 2) {
        MoveToPoint3D(Ck);
        LineToPoint3D(vector{std::max(v, -8.0), 0, 0});
        MoveToPoint3D(PointWithCoordinates(H2.X, L / 2));
        LineToPoint3D(PointWithCoordinates(H1.X, L / 2));
        MoveToPoint3D(PointWithCoordinates(H2.X, -L / 2));
        LineToPoint3D(PointWithCoordinates(H1.X, -L / 2));
      }
      SetPen(2, 2);
      DrawHeightCircle(false, H.X - v, TResolution);
      DrawLevelLineAboveX(H.X);
      if (k == 1)
        MoveToPoint3D(VectorSumFcn(PointWithCoordinates(H1.X, -L / 2), vector{0.2, 0, 0}));
      else
        MoveToPoint3D(VectorSumFcn(PointWithCoordinates(H2.X, L / 2), vector{0.2, -0.5, 0}));
      Label(k == 1 ? "D1" : "D2");
    } else {
      TellUserOncePerCommand(k == 1 ? "Unexpected else 1" : "Unexpected else 2");
      const double h = Ck.X + Rk * std::sin(Phi);
      // The centre of the tangent circle is set here too: the height range
      // of the dotted cone below reads it.
      (k == 1 ? H1 : H2) = vector{h, 0, 0};
      SetPen(2, 2);
      DrawHeightCircle(false, h - v, TResolution);
      DrawAnIsocline(h);
      if (k == 1)
        MoveToPoint3D(VectorSumFcn(PointWithCoordinates(h, -L / 2), vector{0.2, 0, 0}));
      else
        MoveToPoint3D(VectorSumFcn(PointWithCoordinates(h, L / 2), vector{0.2, -0.5, 0}));
      Label(k == 1 ? "D1" : "D2");
    }
    if (k == 2) {
      XMaxHeight = H2.X + 2 * (F2.X - F1.X);
      XMinHeight = v;
      // For small AA the dots need not start at the vertex. With v = -40, H1.X = -10, F1.X = -9
      // and F2.X = -7 the range begins at -10 - 16 = -26; the outer max keeps it from passing the
      // vertex.
      if (AA < 10) XMinHeight = std::max(v, std::min(0.0, H1.X + 8 * (F1.X - F2.X)));
    }
    SetPen(1, 1);
  }

  void FirstSphere() {
    const double r1 = R1();
    const vector C1 = C(r1);
    const double Rad = std::fabs(r1 * std::sin(Phi));
    if (!MySurfaceIsValid) {
      // Resetting the count starts the shared point store afresh. SecondSphere leaves the count
      // alone, so its points follow these.
      NumberOfPointsInStoredSurface2 = 0;
      MakeDottedSphereInS2(C1, Rad, MyRound(100 * std::min(Rad, std::sqrt(Rad)) + 8), NumberOfPointsInStoredSurface2);
    }
    DrawStoredSurface2(NumberOfPointsInStoredSurface2);
    UsingStereoWhenAppropriate([this] { TangentCircleAndDirectrix(1); });
  }

  void SecondSphere() {
    const double r2 = R2();
    const vector C2 = C(r2);
    const double Rad = std::fabs(r2 * std::sin(Phi));
    // A second sphere of radius 8 or more is left out together with its tangent circle and
    // directrix.
    if (!MySurfaceIsValid && Rad < 8)
      MakeDottedSphereInS2(C2, Rad, MyRound(100 * std::min(Rad, std::sqrt(Rad)) + 8), NumberOfPointsInStoredSurface2);
    if (Rad < 8) UsingStereoWhenAppropriate([this] { TangentCircleAndDirectrix(2); });
    DrawStoredSurface2(NumberOfPointsInStoredSurface2);
  }

  void ShowPointOnConic() {
    // The point of the generator at Angle is scaled from the vertex until it meets the plane, so P
    // lies on both cone and plane.
    P = Point3DScaledFromVertexToLieInMyPlane(MyCone.Vertex, C_PointWithCoordinates(UMaxLocal, Angle));
    SetPen(6, 6);
    Dot(P);
    MoveToPoint3D(VectorSumFcn(P, vector{0, 0.1, 0}));
    Label("P");
    SetPen(2, 2);
    MoveToPoint3D(P);
    LineToPoint3D(F1);
    MoveToPoint3D(P);
    LineToPoint3D(F2);
    SetPen(1, 1);
  }

  void ShowDirectrixSegmentBetweenHeightCircles() const {
    const double s = std::sin(Phi);
    const double r1 = R1(), r2 = R2();
    // This is the axial distance used for H in TangentCircleAndDirectrix, measured from the
    // vertex. K1 and K2 take the same Angle as P and so lie on its generator; P is as far from K1
    // as from F1, because both segments are tangents from P to the first sphere.
    const double h1 = r1 - std::fabs(r1 * s) * s;
    const double h2 = r2 - std::fabs(r2 * s) * s;
    const vector K1 = C_PointWithCoordinates(h1, Angle);
    const vector K2 = C_PointWithCoordinates(h2, Angle);
    MoveToPoint3D(VectorDiffFcn(K1, vector{0.2, 0, 0}));
    Label("C1");
    // E mirrors K2 in K1. If that falls behind the vertex, the vertex itself is used, which is
    // still on the same generator.
    vector E = LinearCombination(2.0, -1.0, K1, K2);
    if (E.X < v) E = MyCone.Vertex;
    auto c = [&](double t) { return LinearCombination(t, 1 - t, K1, E); };
    MoveToPoint3D(E);
    // Each pass draws half a step and skips the other half; the last move lands on K1, where the
    // solid line to K2 starts.
    for (int i = 1; i <= 10; ++i) {
      LineToPoint3D(c(i / 10.0 - 0.05));
      MoveToPoint3D(c(i / 10.0));
    }
    SetPen(2, 2);
    LineToPoint3D(K2);
    Label("C2");
    SetPen(1, 1);
    auto d = [&](double t) { return LinearCombination(t, 1 - t, K2, K1); };
    // The parameter passes 1 here and ends at 46/30, so the dashes carry the generator beyond K2
    // by about half the distance from K1 to K2.
    for (int i = 31; i <= 46; ++i) {
      LineToPoint3D(d(i / 30.0 - 0.02));
      MoveToPoint3D(d(i / 30.0));
    }
  }

  void Frame() {
    CopyFirstOffscreenWorldToUpdateBits();
    SetGWorldUpdateWorld();
    XGPort->XSetTextFace(1);
    UsingStereoWhenAppropriate([this] { ShowPointOnConic(); });
    UsingStereoWhenAppropriate([this] { ShowDirectrixSegmentBetweenHeightCircles(); });
    CopyUpdateBitsToScreen();
  }
};

}  // namespace

void DrawDandelinSpheres() {
  ViewSettings view;
  view.Save();
  const std::int16_t savedOX = OX, savedOY = OY;
  const double savedUMin = UMin, savedUMax = UMax, savedAA = AA, savedBB = BB, savedDD = DD;
  const double savedScale = CurrentScaleFactor;

  OX = static_cast<std::int16_t>(ScreenWidth / 6);
  OY = static_cast<std::int16_t>(ScreenWidth / 4);
  DD = 1.5;
  // The factor is 1 at AA = 30, so the size does not jump at the threshold, and it grows as AA
  // shrinks: AA = 9 gives 42 / 21 = 2.
  if (AA < 30) CurrentScaleFactor *= 42 / (AA + 12);
  SetScaling(CurrentScaleFactor);
  CreateMyPlane(true);
  CreateMyCone();
  InitializeConic();
  Dandelin dl;
  dl.FindFoci();

  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  SetPen(2, 2);
  XGPort->XSetTextFace(1);
  if (VisibleAxes) DrawSpaceAxes();
  UsingStereoWhenAppropriate([&] { Dandelin::ShowFocus(dl.F1, "F1"); });
  UsingStereoWhenAppropriate([&] { Dandelin::ShowFocus(dl.F2, "F2"); });
  dl.FirstSphere();
  dl.SecondSphere();
  SetPen(1, 1);
  UsingStereoWhenAppropriate([&] { DrawHeightCircle(false, XMaxHeight - dl.v, TResolution); });
  SetPen(2, 2);
  // The height range comes from TangentCircleAndDirectrix(2), so this has to follow SecondSphere.
  DrawRandom(XMinHeight, XMaxHeight, 10000);
  UsingStereoWhenAppropriate([] { DrawConicSection2(); });
  CopyUpdateBitsToFirstOffscreen();
  MySurfaceIsValid = true;

  // One degree per frame; the counter wraps at a full turn.
  std::int32_t counter = 190;
  for (;;) {
    dl.Angle = counter * kDegree;
    dl.Frame();
    if (gFrameObserver != nullptr) gFrameObserver(counter);
    MarkTime();
    CheckForSlowMotionRendering(10000);
    counter = (counter + 1) % 360;
    IfSpaceBarIsPressedThenFreezeAction();
    // Drawn as the still picture after a stopped command (a morph's, a
    // spin's), it shows one frame: the stop that ended the command has done
    // its work and is not asked for twice.
    if (UserWantsAbort() || AnimationInProgress || Rotate_Translate_Dolly_Mode || AStopIsSpent()) break;
  }
  // A stop key (Escape, Control-period and the others) leaves the point where
  // it stopped; a click takes it back to its start.
  if (!StopKeyPending()) dl.Angle = 3.3161255787892334;
  // This frame makes a reset angle visible, and it must be drawn while the view's own origin and
  // scale are still in force.
  dl.Frame();

  OX = savedOX;
  OY = savedOY;
  UMin = savedUMin;
  UMax = savedUMax;
  AA = savedAA;
  BB = savedBB;
  DD = savedDD;
  SetScaling(savedScale);
  SetGWorldOnScreenWorld();
  view.Restore();
  XGPort->XSetTextFace(0);
}

void SetDandelinFrameObserverForTesting(DandelinFrameObserver observer) { gFrameObserver = observer; }
