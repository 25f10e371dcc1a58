// The equations of the ODE categories and the drawing of their orbits.
#include "ode/ODEOrbitServices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "formula/ExpBindings.h"
#include "formula/ExpFolding.h"
#include "formula/ExpTree.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/ODEIntegrators.h"
#include "ode/ODEOrbitFrame.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/SpentStops.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveDrawing.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/RandomAndCase.h"

// ---------------------------------------------------------------------------
// Right-hand sides
// ---------------------------------------------------------------------------

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
// End times are trimmed by this much so that rounding cannot add a step.
constexpr double kEndTrim = 3.814697265625e-06;  // 2^-18

// The user formulas read their variables from these globals, so a right-hand side has to fill them
// before it calls GetExpRealValue. The velocity globals keep their earlier values here, which is
// enough for formulas in the position alone.
void StorePositions(double X, double Y, double Z) {
  EXPR_X = X;
  EXPR_Y = Y;
  EXPR_Z = Z;
}

// The arguments alternate coordinate and velocity: U, V and W are the velocities of X, Y and Z.
// Every argument is a double, so a call in the order X, Y, Z, U, V, W would compile and feed wrong
// states to the user formulas.
void StoreStates(double X, double U, double Y, double V, double Z, double W) {
  EXPR_X = X;
  EXPR_U = U;
  EXPR_Y = Y;
  EXPR_V = V;
  EXPR_Z = Z;
  EXPR_W = W;
}

}  // namespace

// The slope dx/dt for the current equation. With AA = 2, BB = 10 and X = 5 the Logistic case gives
// (1 - 0.5) * 10 = 5, and at X = BB the growth stops. The user formula needs the T and X of this
// very call, because an integrator also asks for slopes at points inside a step. An equation of
// another category gives 0, a flat orbit.
double XDot1D(double T, double X) {
  switch (TheODE) {
    case Logistic: return (1 - X / BB) * (AA * X);
    case MassAction: return AA * X - BB * X * X;
    case User1D1stOrderODE:
      EXPR_T = T;
      EXPR_X = X;
      return GetExpRealValue(gExpRealUser1);
    default: return 0.0;
  }
}

// The acceleration for position X and velocity U. In the ForcedOscillator1D case DD is the angular
// frequency of the force and EE shifts its time origin, so the force peaks at T = EE. In the
// Duffing and Van der Pol cases CC is the angular frequency, which is why the Poincare code in
// Draw1D2ndOrderOrbit takes its period from CC.
double XDotDot1D(double T, double X, double U) {
  switch (TheODE) {
    case HarmonicOscillator1D: return -AA * AA * X - BB * U;
    case Pendulum1D2ndOrder: return -AA * std::sin(X) - BB * U;
    case ForcedOscillator1D: return CC * std::cos((T - EE) * DD) - AA * AA * X - BB * U;
    case ForcedDuffingOscillator1D: return BB * std::cos(CC * T) - HH * X - II * X * X * X - AA * U;
    case ForcedVanDerPolOscillor1D: return BB * std::cos(CC * T) + HH * X - (X * X - 1) * AA * U;
    case User1D2ndOrderODE:
      EXPR_T = T;
      EXPR_X = X;
      EXPR_U = U;
      return GetExpRealValue(gExpRealUser1);
    default: return 0.0;
  }
}

// The third derivative of x, found by differentiating each formula of XDotDot1D along the orbit;
// XT2 hands back the second derivative it needs on the way. For example -AA sin(X) becomes -AA
// cos(X) U by the chain rule. A change to a formula above needs the matching change here. The user
// equation gets 0, and Draw1D2ndOrderOrbit steps it by Runge-Kutta whatever WantsRungeKutta says.
double UDotDot1D(double T, double X, double U, double& XT2) {
  XT2 = XDotDot1D(T, X, U);
  switch (TheODE) {
    case HarmonicOscillator1D: return -AA * AA * U - BB * XT2;
    case Pendulum1D2ndOrder: return -AA * std::cos(X) * U - BB * XT2;
    case ForcedOscillator1D: return -AA * AA * U - BB * XT2 - CC * DD * std::sin((T - EE) * DD);
    case ForcedDuffingOscillator1D:
      return -HH * U - 3 * II * X * X * U - AA * XT2 - BB * CC * std::sin(CC * T);
    case ForcedVanDerPolOscillor1D:
      return HH * U - 2 * AA * X * U * U - (X * X - 1) * AA * XT2 - BB * CC * std::sin(CC * T);
    default: return 0.0;
  }
}

// The time argument has no name because the built-in systems do not depend on it. A user formula
// in t reads EXPR_T, which this function leaves alone, unlike XDot1D; Draw2D1stOrderOrbit stores
// it before it takes a step.
double XDot2D(double, double X, double Y) {
  switch (TheODE) {
    case HarmonicOscill2D1stOrder:
    case Pendulum2D1stOrder: return Y;
    case Linear2D: return AA * X + BB * Y;
    case VolterraLotka: return (AA - BB * Y) * X;
    case User2D1stOrderODE:
      EXPR_X = X;
      EXPR_Y = Y;
      return GetExpRealValue(gExpRealUser1);
    default: return 0.0;
  }
}

double YDot2D(double, double X, double Y) {
  switch (TheODE) {
    case HarmonicOscill2D1stOrder: return -AA * X - BB * Y;
    case Pendulum2D1stOrder: return -AA * std::sin(X) - BB * Y;
    case Linear2D: return CC * X + DD * Y;
    case VolterraLotka: return (CC * X - DD) * Y;
    case User2D1stOrderODE:
      EXPR_X = X;
      EXPR_Y = Y;
      return GetExpRealValue(gExpRealUser2);
    default: return 0.0;
  }
}

// First and second derivatives along the orbit, as a Taylor step needs them. The second ones come
// from differentiating the right-hand sides and putting in XT and YT. For the user equation XTT
// and YTT are not written at all, so a caller that may meet it must give them a value first, as
// AccuracyDemo does with zeros.
void XY2Dot2D(double T, double X, double Y, double& XT, double& YT, double& XTT, double& YTT) {
  XT = XDot2D(T, X, Y);
  YT = YDot2D(T, X, Y);
  switch (TheODE) {
    case HarmonicOscill2D1stOrder:
      XTT = YT;
      YTT = -AA * XT - BB * YT;
      break;
    case Pendulum2D1stOrder:
      XTT = YT;
      YTT = -AA * std::cos(X) * XT - BB * YT;
      break;
    case Linear2D:
      XTT = AA * XT + BB * YT;
      YTT = CC * XT + DD * YT;
      break;
    case VolterraLotka:
      // Product rule on (AA - BB Y) X: the first term lets X change, the second lets Y change. The
      // next line does the same for (CC X - DD) Y.
      XTT = (AA - BB * Y) * XT - BB * YT * X;
      YTT = CC * XT * Y + (CC * X - DD) * YT;
      break;
    default: break;  // the user equation has no second derivatives
  }
}

double XDotDot2D(double T, double X, double U, double Y, double V) {
  switch (TheODE) {
    // The coupling DD (Y - X) returns with the opposite sign in YDotDot2D, so the two oscillators
    // pull on each other equally. GG and HH damp the first and the second one.
    case CoupledOscillators2D: return DD * (Y - X) - AA * AA * X - GG * U;
    case ForcedOscillators2D: return BB * std::cos(CC * T) - AA * AA * X;
    // CC is an angle in degrees. The velocity term here and its partner in YDotDot2D have opposite
    // signs, so together they turn the motion without changing its speed: with CC = 90 and BB =
    // 0.1 they are 0.2 V and -0.2 U, and 0.2 V U - 0.2 U V = 0.
    case Foucault_Pendulum: return 2 * BB * std::sin(CC * kPi / 180) * V - AA * AA * X;
    case User2D2ndOrderODE:
      // Passing EXPR_Z and EXPR_W back to themselves leaves both unchanged, since a plane equation
      // has no third coordinate to store.
      StoreStates(X, U, Y, V, EXPR_Z, EXPR_W);
      return GetExpRealValue(gExpRealUser1);
    default: return 0.0;
  }
}

double YDotDot2D(double T, double X, double U, double Y, double V) {
  switch (TheODE) {
    case CoupledOscillators2D: return DD * (X - Y) - BB * BB * Y - HH * V;
    case ForcedOscillators2D: return EE * std::cos(FF * T) - DD * DD * Y;
    case Foucault_Pendulum: return -AA * AA * Y - 2 * BB * std::sin(CC * kPi / 180) * U;
    case User2D2ndOrderODE:
      StoreStates(X, U, Y, V, EXPR_Z, EXPR_W);
      return GetExpRealValue(gExpRealUser2);
    default: return 0.0;
  }
}

// XDot3D, YDot3D and ZDot3D are the three components of one system, so a case added to one belongs
// in the others too. For Lorenz with AA = 28 the point (1, 1, 1) gives 10 * 0 = 0 here, 28 - 1 - 1
// = 26 in YDot3D and 1 - 8/3 in ZDot3D.
double XDot3D(double, double X, double Y, double Z) {
  switch (TheODE) {
    case Linear3D: return AA * X + BB * Y + CC * Z;
    case Lorenz: return 10 * (Y - X);
    case Rikitake: return Y * Z - BB * X;
    case Rossler: return -Y - Z;
    case User3D1stOrderODE:
      StorePositions(X, Y, Z);
      return GetExpRealValue(gExpRealUser1);
    default: return 0.0;
  }
}

double YDot3D(double, double X, double Y, double Z) {
  switch (TheODE) {
    case Linear3D: return DD * X + EE * Y + FF * Z;
    case Lorenz: return AA * X - Y - X * Z;
    case Rikitake: return X * Z - AA * X - BB * Y;
    case Rossler: return X + AA * Y;
    case User3D1stOrderODE:
      StorePositions(X, Y, Z);
      return GetExpRealValue(gExpRealUser2);
    default: return 0.0;
  }
}

double ZDot3D(double, double X, double Y, double Z) {
  switch (TheODE) {
    case Linear3D: return GG * X + HH * Y + II * Z;
    case Lorenz: return X * Y - (8.0 / 3.0) * Z;
    case Rikitake: return 1 - X * Y;
    case Rossler: return BB + X * Z - CC * Z;
    case User3D1stOrderODE:
      StorePositions(X, Y, Z);
      return GetExpRealValue(gExpRealUser3);
    default: return 0.0;
  }
}

// The field vector B at a point, used both for the needles of the direction field and for the
// acceleration of the particle. An equation that is not magnetic, and a point exactly on the
// straight wire, return B as it was constructed.
vector MagneticField(double, double X, double Y, double Z) {
  vector B;
  switch (TheODE) {
    case ConstantMagneticField: B = {AA, BB, CC}; break;
    case CurrentInStraightWire: {
      // The wire runs through the origin along (AA, BB, CC), scaled to length 1. When all three
      // are zero there is no direction to normalize, and the z axis stands in.
      vector d{0, 0, 1};
      const double n2 = AA * AA + BB * BB + CC * CC;
      if (n2 != 0) {
        const double n = std::sqrt(n2);
        d = {AA / n, BB / n, CC / n};
      }
      // Taking away the part of the position along the wire leaves rho, the perpendicular offset
      // from it. The field is DD (d x rho) / rho^2 and so falls off as 1 / distance. For a wire
      // along z, DD = 1 and the point (2, 0, 5): rd = 5, rho = (2, 0, 0), rho2 = 4 and B = (0,
      // 0.5, 0).
      const double rd = X * d.X + Y * d.Y + Z * d.Z;
      const vector rho{X - rd * d.X, Y - rd * d.Y, Z - rd * d.Z};
      const double rho2 = rho.X * rho.X + rho.Y * rho.Y + rho.Z * rho.Z;
      if (rho2 != 0) {
        B = {DD * (d.Y * rho.Z - d.Z * rho.Y) / rho2, DD * (d.Z * rho.X - d.X * rho.Z) / rho2,
             DD * (d.X * rho.Y - d.Y * rho.X) / rho2};
      }
      break;
    }
    case ToroidalMagneticField: {
      // The field circles the z axis with strength 2 / r, r being the distance from that axis: at
      // (0, 1, 0) it is (2, 0, 0). On the axis itself r2 is 0 and the quotients are not finite;
      // DirectionField3DNeedles leaves such points out.
      const double r2 = X * X + Y * Y;
      B = {2 * Y / r2, -2 * X / r2, 0};
      break;
    }
    case MagneticDipole: {
      // The dipole field (3 (m.r) r / r^2 - m) / r^3 with moment m = (AA, BB, CC). For m = (0, 0,
      // 1) and the point (0, 0, 2): r2 = 4, r3 = 8, mr = 2, so the z component is (3 * 2 * 2 / 4 -
      // 1) / 8 = 0.25.
      const double r2 = X * X + Y * Y + Z * Z;
      const double r3 = r2 * std::sqrt(r2);
      const double mr = AA * X + BB * Y + CC * Z;
      B = {(3 * mr * X / r2 - AA) / r3, (3 * mr * Y / r2 - BB) / r3, (3 * mr * Z / r2 - CC) / r3};
      break;
    }
    case UserMagneticODE:
      StorePositions(X, Y, Z);
      B = {GetExpRealValue(gExpRealUser1), GetExpRealValue(gExpRealUser2), GetExpRealValue(gExpRealUser3)};
      break;
    default: break;
  }
  return B;
}

namespace {

// UserMagneticODE is left out on purpose: the acceleration functions handle it in a case of their
// own, which stores the velocities as well and evaluates just the two field formulas that the
// component needs.
bool BuiltInMagnetic() {
  return TheODE == ConstantMagneticField || TheODE == CurrentInStraightWire || TheODE == ToroidalMagneticField ||
         TheODE == MagneticDipole;
}

}  // namespace

// For the magnetic fields the acceleration is B x velocity, with (U, V, W) as the velocity; the
// three functions each hold one component. It is perpendicular to the velocity, so the exact
// motion keeps its speed. With B = (0, 0, 1) and velocity (1, 0, 0) the accelerations are 0, 1 and
// 0.
double XDotDot3D(double T, double X, double U, double Y, double V, double Z, double W) {
  switch (TheODE) {
    case CoupledOscillators3D: return DD * (Y - X) + EE * (Z - X) - AA * AA * X - GG * U;
    // The forced oscillators take three parameters per axis: own frequency, amplitude of the force
    // and frequency of the force. They are AA, BB, CC for x, then DD, EE, FF for y and GG, HH, II
    // for z.
    case ForcedOscillators3D: return BB * std::cos(CC * T) - AA * AA * X;
    case User3D2ndOrderODE:
      StoreStates(X, U, Y, V, Z, W);
      return GetExpRealValue(gExpRealUser1);
    case UserMagneticODE:
      StoreStates(X, U, Y, V, Z, W);
      return GetExpRealValue(gExpRealUser2) * W - GetExpRealValue(gExpRealUser3) * V;
    default:
      if (BuiltInMagnetic()) {
        const vector B = MagneticField(T, X, Y, Z);
        return B.Y * W - B.Z * V;
      }
      return 0.0;
  }
}

double YDotDot3D(double T, double X, double U, double Y, double V, double Z, double W) {
  switch (TheODE) {
    // The coupling constants belong to pairs: DD joins x and y, EE joins x and z, FF joins y and
    // z. Each appears in two of the three functions with opposite signs, so the coupling forces
    // add up to zero.
    case CoupledOscillators3D: return DD * (X - Y) + FF * (Z - Y) - BB * BB * Y - HH * V;
    case ForcedOscillators3D: return EE * std::cos(FF * T) - DD * DD * Y;
    case User3D2ndOrderODE:
      StoreStates(X, U, Y, V, Z, W);
      return GetExpRealValue(gExpRealUser2);
    case UserMagneticODE:
      StoreStates(X, U, Y, V, Z, W);
      return GetExpRealValue(gExpRealUser3) * U - GetExpRealValue(gExpRealUser1) * W;
    default:
      if (BuiltInMagnetic()) {
        const vector B = MagneticField(T, X, Y, Z);
        return B.Z * U - B.X * W;
      }
      return 0.0;
  }
}

double ZDotDot3D(double T, double X, double U, double Y, double V, double Z, double W) {
  switch (TheODE) {
    case CoupledOscillators3D: return EE * (X - Z) + FF * (Y - Z) - CC * CC * Z - II * W;
    case ForcedOscillators3D: return HH * std::cos(II * T) - GG * GG * Z;
    case User3D2ndOrderODE:
      StoreStates(X, U, Y, V, Z, W);
      return GetExpRealValue(gExpRealUser3);
    case UserMagneticODE:
      StoreStates(X, U, Y, V, Z, W);
      return GetExpRealValue(gExpRealUser1) * V - GetExpRealValue(gExpRealUser2) * U;
    default:
      if (BuiltInMagnetic()) {
        const vector B = MagneticField(T, X, Y, Z);
        return B.X * V - B.Y * U;
      }
      return 0.0;
  }
}

// In space the needles are offered with anaglyph stereo alone. A second-order equation in space
// needs a magnetic field as well, since its needles show MagneticField, which depends on the
// position only; a general acceleration would also depend on the velocity.
bool CanShowDirectionFields() {
  switch (TheCategory) {
    case ODE1D1stOrderCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D1stOrderCategory: return true;
    case ODE3D1stOrderCategory: return WantsAnaglyphStereo;
    case ODE3D2ndOrderCategory: return WantsAnaglyphStereo && TheODEIsMagnetic();
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// Initial values
// ---------------------------------------------------------------------------

namespace {
double Saved_XInitial = 0, Saved_YInitial = 0, Saved_ZInitial = 0, Saved_XDotInitial = 0, Saved_YDotInitial = 0,
       Saved_ZDotInitial = 0, Saved_InitialTime = 0;
}  // namespace

// There is a single slot: a second save overwrites the first, and a restore before the first save
// sets everything to 0. The step size and FinalTime are not part of it.
void SaveInitialValues() {
  Saved_XInitial = XInitial;
  Saved_YInitial = YInitial;
  Saved_ZInitial = ZInitial;
  Saved_XDotInitial = XDotInitial;
  Saved_YDotInitial = YDotInitial;
  Saved_ZDotInitial = ZDotInitial;
  Saved_InitialTime = InitialTime;
}

void RestoreInitialValues() {
  XInitial = Saved_XInitial;
  YInitial = Saved_YInitial;
  ZInitial = Saved_ZInitial;
  XDotInitial = Saved_XDotInitial;
  YDotInitial = Saved_YDotInitial;
  ZDotInitial = Saved_ZDotInitial;
  InitialTime = Saved_InitialTime;
}

// Makes the next orbit go on from the state the last drawer left. A drawer fills just the values
// its equation has, for instance XCurrent and Current_Time in Draw1D1stOrderOrbit; the others are
// copied as they stand. The time goes along because a forced equation would otherwise restart its
// force at the wrong phase.
void SetInitialValuesToCurrentValues() {
  XInitial = XCurrent;
  YInitial = YCurrent;
  ZInitial = ZCurrent;
  XDotInitial = XDotCurrent;
  YDotInitial = YDotCurrent;
  ZDotInitial = ZDotCurrent;
  InitialTime = Current_Time;
}

// ---------------------------------------------------------------------------
// Direction fields
// ---------------------------------------------------------------------------

void GetCorners(const Rect& R, Point2D& TL, Point2D& TR, Point2D& BL, Point2D& BR) {
  // A Point is built with the vertical coordinate first, hence Top or Bottom before Left or Right.
  // The results are world coordinates, and the callers count on TL.Y being above BL.Y.
  TL = Point2Point2D(Point{R.Top, R.Left});
  TR = Point2Point2D(Point{R.Top, R.Right});
  BL = Point2Point2D(Point{R.Bottom, R.Left});
  BR = Point2Point2D(Point{R.Bottom, R.Right});
}

namespace {

// The field vector of the plane field at grid point (x, y).
void EvaluatePlaneField(double T, double x, double y, double& vx, double& vy) {
  switch (TheCategory) {
    case ODE1D1stOrderCategory:
      // In this category the horizontal axis is the time, so the grid's x is passed as T and its y
      // as the unknown. The vector (1, slope) is the direction of the orbit's graph there, and the
      // argument T is not used.
      vx = 1;
      vy = XDot1D(x, y);
      break;
    case ODE2D1stOrderCategory:
      vx = XDot2D(T, x, y);
      vy = YDot2D(T, x, y);
      break;
    case ODE1D2ndOrderCategory:
      // The plane shows position against velocity. The position changes at the rate y, and the
      // acceleration moves the point vertically.
      vx = y;
      EXPR_T = T;
      vy = XDotDot1D(T, x, y);
      break;
    default:
      vx = 0;
      vy = 0;
      break;
  }
}

}  // namespace

// Draws a needle at each point of a square grid into whichever buffer is current, so the caller
// picks the buffer first. The cell d is 1/22 of the width. For a pane 22 wide and 15.4 high d = 1,
// with 20 columns at 1 .. 20 from the left edge and 15 rows starting 1 below the top.
void DrawPlaneDirectionField(double T) {
  Point2D TL, TR, BL, BR;
  GetCorners(GraphicsScreen, TL, TR, BL, BR);
  const double d = (TR.X - TL.X) / 22;
  // Written as !(d > 0) so that a width that is not a number is refused along with zero and
  // negative ones. The limit on rows below likewise guards the conversion to int and the length of
  // the loop.
  if (!(d > 0) || !std::isfinite(d)) return;
  const double rows = std::nearbyint((TL.Y - BL.Y) / d);
  if (!(rows > 0) || rows > 10000) return;
  const int n = static_cast<int>(rows);
  double y = TL.Y - d;
  for (int row = 1; row <= n; ++row, y -= d) {
    for (int k = 1; k <= 20; ++k) {
      const double x = TL.X + k * d;
      double vx = 0, vy = 0;
      EvaluatePlaneField(T, x, y, vx, vy);
      const double nv = std::sqrt(vx * vx + vy * vy);
      // Needles get the common length 0.3 d, so they show direction and not strength. A vector of
      // 0.001 or less keeps its own tiny size, which avoids dividing by zero at an equilibrium. An
      // infinite component turns into a value that is not a number here, and the next test skips
      // it.
      if (nv > 0.001) {
        vx *= 0.3 * d / nv;
        vy *= 0.3 * d / nv;
      }
      if (!std::isfinite(vx) || !std::isfinite(vy)) continue;
      MoveToXY(x, y);
      LineToXY(x + vx, y + vy);
    }
  }
}

void ShowDirectionField1D() {
  if (!WantsDirectionFields) return;
  SetGWorldOnScreenWorld();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DrawInGraphicsPaneOnly();
  SetAppropriateForeAndBackColors(XGPort);
  // The time 0 has no effect on this picture: in this category EvaluatePlaneField takes the time
  // from the grid's horizontal coordinate.
  DrawPlaneDirectionField(0);
  CopyScreenToUpdateBits();
}

void ShowDirectionField2D(double T) {
  if (!WantsDirectionFields || WantsPoincareMap) return;
  // The first off-screen buffer becomes the orbit's background: the picture
  // so far with the needles of time T over it.
  SetGWorldFirstOffscreenWorld();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DrawInGraphicsPaneOnly();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  // The update buffer holds the orbit drawn so far, so copying it first and drawing the needles
  // after it refreshes the field without losing the orbit.
  CopyUpdateBitsToFirstOffscreen();
  DrawPlaneDirectionField(T);
  // The callers go on drawing in the window, so it has to be made current again here.
  SetGWorldOnScreenWorld();
}

namespace {

vector EvaluateSpaceField(double x, double y, double z) {
  if (TheCategory == ODE3D2ndOrderCategory) return MagneticField(0, x, y, z);
  return vector{XDot3D(0, x, y, z), YDot3D(0, x, y, z), ZDot3D(0, x, y, z)};
}

double NormOf(const vector& v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

// Both ends in front of the clipping plane and, with box clipping, the
// segment in the clip box.
bool NeedleNotClipped(const vector& p, const vector& q) {
  if (!InFrontOfClipPlane(p) || !InFrontOfClipPlane(q)) return false;
  return !BoxClippingIsWanted || SegmentIsInClipBox(p, q);
}

}  // namespace

// Computes the needles and hands base and tip to visit, without drawing itself. The grid is walked
// three times: for the average strength, for the greatest strength that is not an outlier, and to
// emit the needles. The field is evaluated afresh each time, 3 P^3 times in all, so a larger P
// soon gets costly.
void DirectionField3DNeedles(const std::function<void(const vector&, const vector&)>& visit) {
  Point2D TL, TR, BL, BR;
  GetCorners(GraphicsScreen, TL, TR, BL, BR);
  // Half the mean of the pane's width and height, so the grid fills a cube from about -g to g
  // round the origin. For a pane 20 wide and 12 high g = 8, and with P = 8 the spacing s is 2: x
  // and y run from -8 to 6, while z, advanced before use, runs from -6 to 8.
  const double g = ((TR.X - TL.X) + (TL.Y - BL.Y)) * 0.25;
  // At least one plane, whatever a settings file put into the global.
  const int P = std::max<int>(1, DirectionField3DNumberOfPlanes);
  const double s = 2 * g / P;
  if (!(s > 0) || !std::isfinite(s)) return;
  const double limit = TheODE == Lorenz ? 200.0 : 50.0;

  // The grid: P planes along x, P rows along y, z advanced before each point.
  auto walk = [&](auto&& at) {
    for (int i = 0; i < P; ++i) {
      const double x = -g + i * s;
      for (int j = 0; j < P; ++j) {
        const double y = -g + j * s;
        double z = -g;
        for (int k = 0; k < P; ++k) {
          z += s;
          at(vector{x, y, z});
        }
      }
    }
  };

  // The average of the norms below the limit, over their count plus one.
  double sum = 0;
  long count = 0;
  walk([&](const vector& p) {
    const double n = NormOf(EvaluateSpaceField(p.X, p.Y, p.Z));
    // A norm that is infinite or not a number fails this comparison, so a singular point of the
    // field does not spoil the average.
    if (n < limit) {
      sum += n;
      ++count;
    }
  });
  // The added one keeps the quotient defined when no point lies below the limit.
  const double average = sum / (count + 1);
  // M becomes the greatest strength below three times the average, so a single strong point does
  // not shrink the other needles to nothing. Norms 1, 1, 1 and 20 give an average of 23 / 5 = 4.6
  // and a bound of 13.8, so M = 1. The start value 0.001 keeps the division by M below defined for
  // a field that is zero everywhere.
  double M = 0.001;
  walk([&](const vector& p) {
    const double n = std::min(NormOf(EvaluateSpaceField(p.X, p.Y, p.Z)), limit);
    if (n > M && n < 3 * average) M = n;
  });
  const double scale = DirectionField3DScale * s / M;

  walk([&](const vector& p) {
    vector v = EvaluateSpaceField(p.X, p.Y, p.Z);
    const double n = NormOf(v);
    // Stronger vectors are cut to three times the average with their direction kept. In the
    // example above the norm 20 becomes 13.8.
    if (n > 3 * average) {
      const double f = 3 * average / n;
      v = vector{v.X * f, v.Y * f, v.Z * f};
    }
    const vector q{p.X + v.X, p.Y + v.Y, p.Z + v.Z};
    // The clip test takes the capped vector before scaling, while the visitor gets the scaled tip.
    // The test on n also drops vectors that are infinite or not a number.
    if (NeedleNotClipped(p, q) && n < 1e9) visit(p, vector{p.X + scale * v.X, p.Y + scale * v.Y, p.Z + scale * v.Z});
  });
}

void ShowDirectionField3D() {
  if (!CanShowDirectionFields() || !WantsDirectionFields) return;
  SetGWorldOnScreenWorld();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DrawInGraphicsPaneOnly();
  // The stereo drawing works with view points for the two eyes, so the common one is put aside
  // here and put back at the end for the orbit that follows.
  const vector savedViewPoint = ViewPoint;
  SetLeftAndRightEyeViewPoints();
  DirectionField3DNeedles([](const vector& p, const vector& e) {
    UsingStereoWhenAppropriate([&] {
      MoveToXYZ(p.X, p.Y, p.Z);
      LineToXYZ(e.X, e.Y, e.Z);
    });
  });
  ViewPoint = savedViewPoint;
}

namespace {

// Clears within clip (after making the window current), then restores the clip.
template <typename Erase>
void EraseWithin(const Rect& clip, Erase&& erase) {
  SetGWorldOnScreenWorld();
  xGraphPort* port = XGPort;
  // XGetNewClipRgn hands over a region that this function must dispose of; it stays null without a
  // port, and then there is no clip to put back either.
  _GdkRegion* saved = nullptr;
  if (port != nullptr) {
    port->XGetNewClipRgn(saved);
    port->XClipRect(clip);
  }
  erase();
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  if (port != nullptr && saved != nullptr) {
    port->XSetClipRgn(saved);
    XDisposeRgn(saved);
  }
}

}  // namespace

void DoEraseScreen() {
  EraseWithin(UpdateRect, [] {
    ClearGraphicsScreen();
    if (VisibleAxes) DrawAxes();
    if (xGWindow* g = XGraphicsWindow) {
      g->DrawInGraphicsPanePlusODEPane();
      g->EraseODEPane();
      g->DrawODEPaneAxes();
    }
  });
}

void DoEraseODEPane() {
  // Clipping to ODEPane confines the erasing to the projections, so the orbit in the graphics pane
  // stays.
  EraseWithin(ODEPane, [] {
    if (xGWindow* g = XGraphicsWindow) {
      g->EraseODEPane();
      g->DrawODEPaneAxes();
    }
  });
}

// ---------------------------------------------------------------------------
// Orbit drawers
// ---------------------------------------------------------------------------

namespace {

double SignOf(double h) { return h > 0 ? 1.0 : (h < 0 ? -1.0 : 0.0); }

// The run has reached its end time: (T - EndTime) sign(h) >= limit. Written
// so that a time or step that is not a number ends the run too.
bool PastEnd(double T, double EndTime, double h, double limit) { return !((T - EndTime) * SignOf(h) < limit); }

// The plane drawers' range limit 1000 / Graphic_Scale.
double PlaneRange() { return 1000.0 / Graphic_Scale; }

// The coordinates of a plane orbit against elapsed time in the ODE pane:
// the first in red, the second in green.
void GraphProjections2D(double elapsed, double h, double c, double c1, double d, double d1) {
  xGWindow* g = XGraphicsWindow;
  if (g == nullptr || XGPort == nullptr) return;
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  XGPort->XSetPenMode(TheBackground != 0 ? addMax : adMin);
  g->DrawInODEPaneOnly();
  XGPort->XSetForeColor(MyRed);
  g->ODEPaneMoveToXY(elapsed, c);
  g->ODEPaneLineToXY(elapsed + h, c1);
  XGPort->XSetForeColor(MyGreen);
  g->ODEPaneMoveToXY(elapsed, d);
  g->ODEPaneLineToXY(elapsed + h, d1);
  // Pane, pen mode and colours must be back before the next step. Draw1D2ndOrderOrbit and
  // Draw2D2ndOrderOrbit choose the graphics pane ahead of their loops and rely on this function to
  // return to it.
  g->DrawInGraphicsPaneOnly();
  XGPort->XSetPenMode(patCopy);
  RestoreForeAndBackColors(fore, back);
}

// The three coordinates of a space orbit against elapsed time: in red, green
// and blue, or with anaglyph stereo in dark green and at three depths in
// dark red.
void GraphProjections3D(double elapsed, double h, const vector& p0, const vector& p1) {
  xGWindow* g = XGraphicsWindow;
  if (g == nullptr || XGPort == nullptr) return;
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  g->DrawInODEPaneOnly();
  const double c[3] = {p0.X, p0.Y, p0.Z}, c1[3] = {p1.X, p1.Y, p1.Z};
  if (WantsAnaglyphStereo) {
    // The time that covers 3 pixels, by the same product of Graphic_Scale and pane scale that
    // DrawOrbitPreamble uses to fit the span. With the factors 2, 1 and -1 the red copies of x and
    // y are moved left by 6 and 3 pixels and that of z right by 3, which gives the curves their
    // different depths.
    const double dH = 3 / (Graphic_Scale * g->itsODEPaneLHScale);
    const double dV = 1 / (Graphic_Scale * g->itsODEPaneLVScale);
    const double shift[3] = {2, 1, -1};
    for (int i = 0; i < 3; ++i) {
      XGPort->XSetPenMode(patCopy);
      XGPort->XSetForeColor(MyDarkGreen);
      g->ODEPaneMoveToXY(elapsed, c[i]);
      g->ODEPaneLineToXY(elapsed + h, c1[i]);
      XGPort->XSetPenMode(addMax);
      XGPort->XSetForeColor(MyDarkRed);
      const double k = shift[i];
      g->ODEPaneMoveToXY(elapsed - k * dH, c[i] - k * dV);
      g->ODEPaneLineToXY(elapsed + h - k * dH, c1[i] - k * dV);
    }
  } else {
    XGPort->XSetPenMode(TheBackground != 0 ? addMax : adMin);
    const RGBColor colours[3] = {MyRed, MyGreen, MyBlue};
    for (int i = 0; i < 3; ++i) {
      XGPort->XSetForeColor(colours[i]);
      g->ODEPaneMoveToXY(elapsed, c[i]);
      g->ODEPaneLineToXY(elapsed + h, c1[i]);
    }
  }
  g->DrawInGraphicsPaneOnly();
  XGPort->XSetPenMode(patCopy);
  RestoreForeAndBackColors(fore, back);
}

void DrawInGraphicsPane() {
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DrawInGraphicsPaneOnly();
}

void ResetDotTimeAfterDrawing() {
  // The absolute value is needed because a negative Dot_Spacing stands for dashes. With spacing
  // 0.25 and steps of 0.1 DotTime reads 0.1, 0.2, 0.3; the third step draws a dot and the count
  // starts again, so the dots lie 0.3 apart and not 0.25.
  if (DotTime > std::fabs(Dot_Spacing)) DotTime = 0;
}

// The end of the plane drawers of 40 and 50: the ODE pane into the update
// buffer, then the update buffer to the screen (fields redrawn while the
// equation runs) or the screen to the update buffer, and the window redrawn.
void EndPlaneOrbit(bool fieldsBehindTheOrbit, const Rect& redraw) {
  WatchForClicks = true;
  // The projections are drawn straight into the window, so their pane has to reach the update
  // buffer before that buffer may be copied over the window below. With redrawn fields the update
  // buffer holds the orbit without needles, which becomes the final picture unless the left arrow
  // is held.
  CopyRectScreenToUpdateBits(ODEPane);
  if (fieldsBehindTheOrbit && !LeftArrowIsPressed()) {
    CopyUpdateBitsToScreen();
  } else {
    CopyScreenToUpdateBits();
  }
  CurrentDisplayedFrame = -2;
  ViewPoint = Saved_ViewPoint;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DoRedraw(redraw);
}

// Clears the first off-screen buffer and comes back to the window.
void ClearFirstOffscreen() {
  SetGWorldFirstOffscreenWorld();
  ClearGraphicsScreen();
  SetGWorldOnScreenWorld();
}

}  // namespace

namespace {

// A dot of the current pen at (x, y), when it can be drawn.
void DotAt(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  MoveToXY(x, y);
  LineToXY(x, y);
}

void LineFromTo(double x0, double y0, double x1, double y1) {
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
  MoveToXY(x0, y0);
  LineToXY(x1, y1);
}

void RingAt(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  MoveToXY(x, y);
  DrawPixelCircle(2);
}

void ForeColor(const RGBColor& c) {
  if (XGPort != nullptr) XGPort->XSetForeColor(c);
}

void PenSize(std::int16_t n) {
  if (XGPort != nullptr) XGPort->XSetPenSize(n, n);
}

}  // namespace

// The accuracy demonstration of one step of the two-dimensional first-order
// orbit: the true orbit finely integrated, where the method lands for step
// sizes h0/16 .. h0, and how the method builds its step.
void AccuracyDemo(std::int16_t method, double T, double x, double y, double h0, double& x1, double& y1) {
  // The reference orbit, ringed one full step later.
  ForeColor(MyDarkGreen);
  DotAt(x, y);
  double xr = x, yr = y, Tr = T;
  // Steps of h0 / 64 make the reference far more accurate than the method on show. Step 64 lands
  // on T + h0 and gets the ring to compare with, and the 80 steps carry the curve on to 1.25 h0.
  const double hr = h0 / 64;
  for (int k = 1; k <= 80; ++k) {
    double xn, yn;
    RungeKutta2D1stOrder(Tr, xr, yr, hr, xn, yn);
    Tr += hr;
    xr = xn;
    yr = yn;
    DotAt(xr, yr);
    if (k == 64) RingAt(xr, yr);
  }
  SetAppropriateForeAndBackColors(XGPort);
  // Makes DrawDotsAndDashes join the demonstrated steps by lines. Draw2D1stOrderOrbit puts the
  // user's spacing back after its loop.
  Dot_Spacing = 0;

  // Where the method lands as its step grows.
  double h = h0;
  for (int k = 1; k <= 16; ++k) {
    // The factor 0.0625 is 1/16, so the last pass takes exactly h0. That order matters: x1 and y1
    // must leave this loop with the full step, being the result for the caller, and h must equal
    // h0 for the constructions below.
    h = k * h0 * 0.0625;
    Step2D1stOrder(method, T, x, y, h, x1, y1);
    if (k < 16) DotAt(x1, y1);
  }
  RingAt(x1, y1);
  RingAt(x, y);

  if (!DeleteIsPressed()) {
    const double sx = x, sy = y;
    switch (method) {
      case 2: {  // mid-tangent
        // Half the step along the slope at the start gives the midpoint m. The slope found there
        // is drawn from m over a full step to e, and the last line runs back from e by the same
        // half step. It closes a parallelogram, which shows that the midpoint's slope is applied
        // from the start point.
        const double vx = (h / 2) * XDot2D(T, sx, sy), vy = (h / 2) * YDot2D(T, sx, sy);
        const double mx = sx + vx, my = sy + vy;
        ForeColor(MyDarkGreen);
        LineFromTo(sx, sy, sx + 2 * vx, sy + 2 * vy);
        RingAt(mx, my);
        ForeColor(MyMagenta);
        const double ex = mx + h * XDot2D(T + h / 2, mx, my), ey = my + h * YDot2D(T + h / 2, mx, my);
        LineFromTo(mx, my, ex, ey);
        ForeColor(MyDarkGreen);
        LineFromTo(ex, ey, x1, y1);
        break;
      }
      case 3: {  // second-order Taylor
        // The zeros matter for a user equation, for which XY2Dot2D leaves the second derivatives
        // unwritten.
        double dx, dy, ddx = 0, ddy = 0;
        XY2Dot2D(T, sx, sy, dx, dy, ddx, ddy);
        const double ex = sx + h * dx, ey = sy + h * dy;
        const double cx = h * h / 2 * ddx, cy = h * h / 2 * ddy;
        ForeColor(MyDarkGreen);
        LineFromTo(sx, sy, ex, ey);
        ForeColor(MyMagenta);
        LineFromTo(ex, ey, ex + cx, ey + cy);
        // The lifts are the squares of the fractions along the tangent: 0.25, 0.5 and 0.75 give
        // 1/16, 1/4 and 9/16. The dots therefore lie on the parabola x + s h x' + s^2 h^2 / 2 x'',
        // whose end is the Taylor step.
        const double along[3] = {0.25, 0.5, 0.75}, lift[3] = {1.0 / 16, 0.25, 9.0 / 16};
        for (int i = 0; i < 3; ++i) {
          const double qx = sx + (ex - sx) * along[i], qy = sy + (ey - sy) * along[i];
          ForeColor(MyMagenta);
          LineFromTo(qx, qy, qx + cx * lift[i], qy + cy * lift[i]);
          SetAppropriateForeAndBackColors(XGPort);
          DotAt(qx + cx * lift[i], qy + cy * lift[i]);
        }
        break;
      }
      case 4: {  // Runge-Kutta: four half-step slopes and their ringed partial sums
        // The g vectors are half steps, half the usual k = h f. The weights k1/6, k2/3, k3/3 and
        // k4/6 thus become g1/3, g2/1.5, g3/1.5 and g4/3. The points a1 to a4 add these up one by
        // one, and a4 is the end of the full Runge-Kutta step.
        const double g1x = (h / 2) * XDot2D(T, sx, sy), g1y = (h / 2) * YDot2D(T, sx, sy);
        ForeColor(MyDarkGreen);
        const double a1x = sx + g1x / 3, a1y = sy + g1y / 3;
        PenSize(2);
        LineFromTo(sx, sy, a1x, a1y);
        RingAt(a1x, a1y);
        PenSize(1);
        const double p2x = sx + g1x, p2y = sy + g1y;
        LineFromTo(a1x, a1y, p2x, p2y);

        ForeColor(MyCyan);
        const double g2x = (h / 2) * XDot2D(T + h / 2, p2x, p2y), g2y = (h / 2) * YDot2D(T + h / 2, p2x, p2y);
        LineFromTo(p2x, p2y, p2x + g2x, p2y + g2y);
        const double a2x = a1x + g2x / 1.5, a2y = a1y + g2y / 1.5;
        PenSize(2);
        LineFromTo(a1x, a1y, a2x, a2y);
        RingAt(a2x, a2y);
        PenSize(1);
        const double p3x = sx + g2x, p3y = sy + g2y;
        LineFromTo(sx, sy, p3x, p3y);

        ForeColor(MyLightBlue);
        const double g3x = (h / 2) * XDot2D(T + h / 2, p3x, p3y), g3y = (h / 2) * YDot2D(T + h / 2, p3x, p3y);
        LineFromTo(p3x, p3y, p3x + g3x, p3y + g3y);
        const double a3x = a2x + g3x / 1.5, a3y = a2y + g3y / 1.5;
        PenSize(2);
        LineFromTo(a2x, a2y, a3x, a3y);
        RingAt(a3x, a3y);
        PenSize(1);
        // The fourth slope is taken a full step away from the start, hence twice the half step g3.
        const double p4x = sx + 2 * g3x, p4y = sy + 2 * g3y;
        LineFromTo(sx, sy, p4x, p4y);
        RingAt(p4x, p4y);

        ForeColor(MyMagenta);
        const double g4x = (h / 2) * XDot2D(T, p4x, p4y), g4y = (h / 2) * YDot2D(T, p4x, p4y);
        LineFromTo(p4x, p4y, p4x + g4x, p4y + g4y);
        const double a4x = a3x + g4x / 3, a4y = a3y + g4y / 3;
        PenSize(2);
        LineFromTo(a3x, a3y, a4x, a4y);
        RingAt(a4x, a4y);
        PenSize(1);
        break;
      }
      default: break;  // Euler and mid-Taylor: no construction
    }
    SetAppropriateForeAndBackColors(XGPort);
  }
}

// Draws the orbit as a graph of x over t, forward from the start and then backward from the same
// start. It does its own set-up instead of calling DrawOrbitPreamble and works in the window
// throughout.
void Draw1D1stOrderOrbit(double x0, double startTime, double stepSize, double endTime) {
  SetGWorldOnScreenWorld();
  TimeToStop = false;
  WaitCount = 0;
  FastAbortWanted = false;
  DotTime = 0;
  DrawAxes();
  UpdateParameterReferences();
  double T = startTime;
  const double span = endTime - startTime;
  if (WantsDirectionFields) ShowDirectionField1D();
  double x = x0, x1 = x0;
  WatchForClicks = false;
  const double R = PlaneRange();

  // Goes on from the T and x captured by reference, so both must be set before a call. It takes at
  // least one step. The range test covers T as well, because the time is a coordinate of this
  // picture.
  auto run = [&](double h, double end) {
    do {
      if (XGPort != nullptr) XGPort->XSetPenSize(OrbitPenSize(), OrbitPenSize());
      EXPR_T = T;
      EXPR_X = x;
      RungeKutta1D1stOrder(T, x, h, x1);
      // The absolute value lets the dot spacing work in the backward run too, where h is negative.
      DotTime += std::fabs(h);
      DrawDotsAndDashes(T, x, 0, T + h, x1, 0);
      if (DotTime > Dot_Spacing) DotTime = 0;
      T += h;
      x = x1;
      ODESpeedAndStopControl(WaitCount, TimeToStop);
    } while (!(TimeToStop || PastEnd(T, end, h, 0) || std::fabs(x1) > R || std::fabs(T) > R));
    CopyScreenToUpdateBits();
  };

  run(stepSize, endTime);
  // Kept from the forward run, before the backward one changes T, x and x1, so that an orbit
  // continued from the current values goes forward from its end.
  XCurrent = x1;
  Current_Time = T;
  // Leaving the range or reaching the end time does not set TimeToStop, so the backward half is
  // dropped only when the user stopped the first.
  if (!TimeToStop) {
    // The same orbit backward in time from the same start.
    TimeToStop = false;
    FastAbortWanted = false;
    T = startTime;
    x = x0;
    // The end is mirrored about the start: a run from 2 to 10 has the span 8 and goes back to -6.
    run(-stepSize, startTime - span);
  }
  WatchForClicks = true;
  CopyUpdateBitsToScreen();
  CurrentDisplayedFrame = -2;
}

void Draw2D1stOrderOrbit(double x0, double y0, double startTime, double stepSize, double endTime) {
  // Methods 3 and 5 are the Taylor ones and need second derivatives, which a user formula does not
  // supply. They become 2 and 4, and since the global itself is changed the choice stays so after
  // this orbit.
  if (TheODE == User2D1stOrderODE && (ODEMethod == 3 || ODEMethod == 5)) --ODEMethod;
  const std::int16_t method = (ODEMethod >= 1 && ODEMethod <= 5) ? ODEMethod : 4;
  const double h = stepSize;
  DrawOrbitPreamble(startTime, stepSize, endTime);
  DotTime = 0;
  TimeToStop = false;
  WaitCount = 0;
  double T = startTime;
  const double savedSpacing = Dot_Spacing;
  ShowDirectionField2D(T);
  // The field of an autonomous equation is the same at each time, so it is drawn once as a
  // background. Otherwise the needles turn with T and have to be drawn anew during the run.
  const bool fieldsRedrawn = WantsDirectionFields && !TheEquationIsAutonomous;
  double lastFieldTime = T;
  if (WantsDirectionFields && TheEquationIsAutonomous) {
    CopyOffscreenToScreen();
  } else {
    ClearFirstOffscreen();
    if (!TheEquationIsAutonomous && !LeftArrowIsPressed()) {
      if (WantsDirectionFields) ClearGraphicsScreen();
      DrawAxes();
      PrintRelevantText();
      CopyScreenToUpdateBits();
    }
    // Six steps back makes the test for five steps in the loop true at once for a positive h, so
    // the first pass draws the field.
    lastFieldTime = T - 6 * h;
  }
  WatchForClicks = false;
  double x = x0, y = y0, x1 = x0, y1 = y0;
  const double R = PlaneRange();
  do {
    DrawInGraphicsPane();
    EXPR_T = T;
    EXPR_X = x;
    EXPR_Y = y;
    if (ODEDemoMode) {
      AccuracyDemo(method, T, x, y, h, x1, y1);
    } else {
      Step2D1stOrder(method, T, x, y, h, x1, y1);
    }
    if (fieldsRedrawn) {
      if (lastFieldTime + 5 * h <= T) {
        if (LeftArrowIsPressed()) PrintRelevantText();
        ShowDirectionField2D(T);
        lastFieldTime = T;
      }
      DotTime += h;
      // The step is drawn twice. The update buffer collects the orbit alone, ready to lie under
      // the next set of needles; the first off-screen buffer holds orbit and needles together and
      // is what the window shows.
      SetGWorldUpdateWorld();
      DrawInGraphicsPane();
      SetAppropriateForeAndBackColors(XGPort);
      DrawDotsAndDashes(x, y, 0, x1, y1, 0);
      SetGWorldFirstOffscreenWorld();
      DrawInGraphicsPane();
      SetAppropriateForeAndBackColors(XGPort);
      DrawDotsAndDashes(x, y, 0, x1, y1, 0);
      // Reset after both drawings and not between them, or the second buffer would miss the dot
      // that the first one got.
      ResetDotTimeAfterDrawing();
      SetGWorldOnScreenWorld();
      CopyOffscreenToScreen();
    } else {
      DotTime += h;
      DrawDotsAndDashes(x, y, 0, x1, y1, 0);
      ResetDotTimeAfterDrawing();
    }
    if (WantsOrbitProjections) GraphProjections2D(T - startTime, h, x, x1, y, y1);
    T += h;
    x = x1;
    y = y1;
    ODESpeedAndStopControl(WaitCount, TimeToStop);
  } while (!(TimeToStop || PastEnd(T, endTime, h, 0) || std::fabs(x1) > R || std::fabs(y1) > R));
  XCurrent = x1;
  YCurrent = y1;
  Current_Time = T;
  EndPlaneOrbit(fieldsRedrawn, UpdateRect);
  Dot_Spacing = savedSpacing;
}

void Draw1D2ndOrderOrbit(double x0, double u0, double startTime, double stepSize, double endTime) {
  // False lets the forced Duffing oscillator look at the input just at chosen steps, once per
  // forcing period, unless direction fields are on. The loop resets it as the run goes on.
  bool polls = TheODE != ForcedDuffingOscillator1D;
  double h = stepSize;
  // The Poincare map of the forced Duffing oscillator: one dot per forcing
  // period at the phase step M of N. A forcing that gives no whole number of
  // steps per period draws the plain orbit.
  bool poincare = TheODE == ForcedDuffingOscillator1D && WantsPoincareMap;
  std::int64_t counter = -1, N = 1, M = 0, transient = 0;
  if (poincare) {
    // The map takes steps about ten times as long as the plain orbit, adjusted so that a whole
    // number N fits the forcing period. With CC = 1 and a StepSize of 0.01, 2 pi / 0.1 = 62.8
    // gives N = 63 and h = 0.0997.
    const double hp = 10 * stepSize;
    const double steps = kTwoPi / (CC * hp);
    // A CC of zero makes the count infinite and a negative one makes it negative for a positive
    // step; both fail here, as does a count too large for 32 bits.
    if (std::isfinite(steps) && steps >= 0.5 && steps < 2147483647.0) {
      N = MyRound(steps);
      h = kTwoPi / (N * CC);
      // For the map EE is the length of the run in forcing periods and replaces the end time
      // passed in.
      endTime = startTime + EE * kTwoPi / CC;
      // Reduces the phase DD to its fraction of a period: 2.25 becomes 2.25 - round(1.7501) =
      // 0.25, and with N = 63 the phase step M is round(15.75) = 16. DD is the global parameter,
      // so it stays reduced afterwards.
      DD = std::fabs(DD) - MyRound(std::fabs(DD) - 0.4999);
      M = MyRound(N * DD);
      transient = N * static_cast<std::int64_t>(MyRound(FF));
    } else {
      poincare = false;
    }
  }
  // The loop below runs until T is a full step past endTime, so that the last step starts at the
  // end time. From 0 to 1 with h = 0.1 that makes 11 steps. Without the trim a T rounded to just
  // under 1.1 would let a twelfth through.
  endTime -= kEndTrim;
  DrawOrbitPreamble(startTime, h, endTime);
  double T = startTime;
  DotTime = 0;
  TimeToStop = false;
  WaitCount = 0;
  double x = x0, u = u0, x1 = x0, u1 = u0;

  // The transient of round(FF) forcing periods of the forced oscillator,
  // integrated undrawn; only for a positive finite step.
  if (TheODE == ForcedOscillator1D && FF > 0 && h > 0 && std::isfinite(h)) {
    const double length = MyRound(FF) * ForcingPeriod - kEndTrim;
    if (std::isfinite(length) && length > 0) {
      // The cap of ten million steps keeps a tiny step size from holding up the program here,
      // since this loop does not look at the input.
      const double steps = std::min(std::ceil(length / h), 10000000.0);
      for (std::int64_t k = 0; k < static_cast<std::int64_t>(steps) && T - startTime < length; ++k) {
        RungeKutta1D2ndOrder(T, x, u, h, x1, u1);
        T += h;
        x = x1;
        u = u1;
      }
    }
    // The clock goes back while x and u keep the settled state. That is consistent because the
    // transient spans whole forcing periods, after which the force has the same phase as at the
    // start.
    T = startTime;
  }

  ShowDirectionField2D(T);
  const bool fieldsRedrawn = WantsDirectionFields && !TheEquationIsAutonomous && !poincare;
  double lastFieldTime = T;
  if (WantsDirectionFields && TheEquationIsAutonomous && !poincare) {
    CopyOffscreenToScreen();
  } else {
    ClearFirstOffscreen();
    lastFieldTime = T - 6 * h;
  }
  WatchForClicks = false;
  if (!poincare) DrawInGraphicsPane();
  const bool rungeKutta = WantsRungeKutta || TheODE == User1D2ndOrderODE;
  const double R = PlaneRange();

  auto markDuffingPeriod = [&]() {
    if (TheODE != ForcedDuffingOscillator1D) return;
    polls = WantsDirectionFields;
    // T is still the start of the step just drawn. The tolerance is 2^-11 of a period, so marks
    // appear when the steps divide the period evenly, as ReadjustStepSizeAndTimeSpan arranges. The
    // input is read at these same moments, which makes them more than decoration.
    const double q = (T - startTime) / ForcingPeriod;
    if (std::fabs(q - std::nearbyint(q)) < 0.00048828125) {
      polls = true;
      if (PlotDuffingPeriods && XGPort != nullptr) {
        RGBColor fore, back;
        SaveForeAndBackColors(fore, back);
        XGPort->XSetForeColor(MyYellow);
        if (std::isfinite(x) && std::isfinite(u)) {
          MoveToXY(x, u);
          DrawPixelCircle(3);
        }
        RestoreForeAndBackColors(fore, back);
      }
    }
    FlushGraphicsWindowBuffer();
  };

  do {
    EXPR_T = T;
    EXPR_X = x;
    if (TheODE == User1D2ndOrderODE) EXPR_Y = u;
    if (rungeKutta) {
      RungeKutta1D2ndOrder(T, x, u, h, x1, u1);
    } else {
      MiddleTaylor1D2ndOrder(T, x, u, h, x1, u1);
    }
    if (fieldsRedrawn) {
      if (T > lastFieldTime + 5 * h) {
        ShowDirectionField2D(T);
        lastFieldTime = T;
      }
      SetGWorldUpdateWorld();
      DrawInGraphicsPane();
      SetAppropriateForeAndBackColors(XGPort);
    }
    if (poincare) {
      polls = WantsDirectionFields;
      ++counter;
      // The counter starts at -1 and is raised first, so it is 0 at the start time. With N = 63, M
      // = 16 and FF = 2 the transient is 126 steps and the first dot falls on step 142, because
      // 142 % 63 = 16; the next comes 63 steps later.
      if (counter >= transient && counter % N == M) {
        if (std::isfinite(x) && std::isfinite(u)) {
          MoveToXY(x, u);
          LineToXY(x, u);
        }
        polls = true;
      }
    } else {
      DotTime += h;
      DrawDotsAndDashes(x, u, 0, x1, u1, 0);
      ResetDotTimeAfterDrawing();
      markDuffingPeriod();
    }
    if (fieldsRedrawn) {
      SetGWorldFirstOffscreenWorld();
      DrawInGraphicsPane();
      if (std::isfinite(x) && std::isfinite(u) && std::isfinite(x1) && std::isfinite(u1)) {
        MoveToXY(x, u);
        LineToXY(x1, u1);
      }
      SetGWorldOnScreenWorld();
      CopyOffscreenToScreen();
    }
    if (WantsOrbitProjections) GraphProjections2D(T - startTime, h, x, x1, u, u1);
    IfSpaceBarIsPressedThenFreezeAction();
    if (polls) {
      ODESpeedAndStopControl(WaitCount, TimeToStop);
    } else {
      CheckForSlowMotionRendering(DrawingMicrosecondDelay);
    }
    // The state at the start of the step, unlike in the first-order drawers. As the loop takes one
    // step beyond the end time, a run that is not cut short leaves the state at about the end time
    // here.
    XCurrent = x;
    XDotCurrent = u;
    Current_Time = T;
    T += h;
    x = x1;
    u = u1;
  } while (!(TimeToStop || PastEnd(T, endTime, h, h) || std::fabs(x1) > R || std::fabs(u1) > R));
  Rect whole = GraphicsScreen;
  EndPlaneOrbit(fieldsRedrawn, whole);
}

void Draw2D2ndOrderOrbit(double x0, double u0, double y0, double v0, double startTime, double stepSize,
                         double endTime) {
  TimeToStop = false;
  WaitCount = 0;
  DotTime = 0;
  DrawOrbitPreamble(startTime, stepSize, endTime);
  const double h = stepSize;
  double T = startTime;
  if (std::isfinite(x0) && std::isfinite(y0)) MoveToXY(x0, y0);
  WatchForClicks = false;
  DrawInGraphicsPane();
  double x = x0, u = u0, y = y0, v = v0, x1 = x0, u1 = u0, y1 = y0, v1 = v0;
  const double R = PlaneRange();
  do {
    EXPR_T = T;
    StoreStates(x, u, y, v, EXPR_Z, EXPR_W);
    RungeKutta2D2ndOrder(T, x, u, y, v, h, x1, u1, y1, v1);
    DotTime += h;
    DrawDotsAndDashes(x, y, 0, x1, y1, 0);
    ResetDotTimeAfterDrawing();
    if (WantsOrbitProjections) GraphProjections2D(T - startTime, h, x, x1, y, y1);
    T += h;
    x = x1;
    u = u1;
    y = y1;
    v = v1;
    ODESpeedAndStopControl(WaitCount, TimeToStop);
  } while (!(TimeToStop || PastEnd(T, endTime, h, 0) || std::fabs(x1) > R || std::fabs(y1) > R));
  // x, u, y and v have already been advanced, so this is the state at the end of the last step and
  // agrees with T.
  XCurrent = x;
  XDotCurrent = u;
  YCurrent = y;
  YDotCurrent = v;
  Current_Time = T;
  DrawOrbitPostamble();
  WatchForClicks = true;
  FastAbortWanted = !TimeToStop;
}

namespace {

// Both ends in front of the clipping plane and, with box clipping, the
// segment in the clip box.
bool NotClipped(const vector& p0, const vector& p1) {
  if (!InFrontOfClipPlane(p0) || !InFrontOfClipPlane(p1)) return false;
  return !BoxClippingIsWanted || SegmentIsInClipBox(p0, p1);
}

void DrawSpaceStep(const vector& p0, const vector& p1) {
  UsingStereoWhenAppropriate([&] {
    // The test sits inside the stereo callback so that it uses the view point in force when the
    // drawing takes place. DotTime is changed by the callers outside of it, so both eyes get the
    // same dots.
    if (NotClipped(p0, p1)) DrawDotsAndDashes(p0.X, p0.Y, p0.Z, p1.X, p1.Y, p1.Z);
  });
}

bool AboveSpaceBound(const vector& p) { return p.X > 100 || p.Y > 100 || p.Z > 100; }

}  // namespace

// The randomized step of the 3-D orbit; the orbit always steps by StepSize.
double GetStepSize(double stepSize) {
  if (!WantsRandomizedTimeSteps) return stepSize;
  // The product with 0.35 is a floating-point number before the division, so nothing is cut off: a
  // random value of 32767 gives 1.35 times the step, and 0 gives the step itself.
  return stepSize * (1 + 0.35 * MBRandom() / 32767);
}

void Draw3D1stOrderOrbit(double x0, double y0, double z0, double startTime, double stepSize, double endTime) {
  TimeToStop = false;
  WaitCount = 0;
  DotTime = 0;
  DrawInGraphicsPane();
  DrawOrbitPreamble(startTime, stepSize, endTime);
  // Must follow DrawOrbitPreamble, which saves the view point that DrawOrbitPostamble puts back at
  // the end.
  if (WantsAnaglyphStereo) SetLeftAndRightEyeViewPoints();
  if (WantsDirectionFields) ShowDirectionField3D();
  const double h = stepSize;
  double T = startTime;
  vector p0{x0, y0, z0}, p1 = p0;
  do {
    EXPR_T = T;
    StorePositions(p0.X, p0.Y, p0.Z);
    RungeKutta3D1stOrder(T, p0.X, p0.Y, p0.Z, h, p1.X, p1.Y, p1.Z);
    DotTime += h;
    DrawSpaceStep(p0, p1);
    ResetDotTimeAfterDrawing();
    if (WantsOrbitProjections) GraphProjections3D(T - startTime, h, p0, p1);
    T += h;
    p0 = p1;
    ODESpeedAndStopControl(WaitCount, TimeToStop);
  } while (!(TimeToStop || PastEnd(T, endTime, h, 0) || AboveSpaceBound(p1)));
  XCurrent = p1.X;
  YCurrent = p1.Y;
  ZCurrent = p1.Z;
  Current_Time = T;
  DrawOrbitPostamble();
}

void Draw3D2ndOrderOrbit(double x0, double u0, double y0, double v0, double z0, double w0, double startTime,
                         double stepSize, double endTime) {
  TimeToStop = false;
  WaitCount = 0;
  DotTime = 0;
  DrawOrbitPreamble(startTime, stepSize, endTime);
  if (WantsDirectionFields) ShowDirectionField3D();
  const double h = stepSize;
  double T = startTime;
  // p0 and p1 hold the positions, q0 and q1 the velocities before and after a step. The integrator
  // takes them interleaved, in the order StoreStates uses.
  vector p0{x0, y0, z0}, p1 = p0, q0{u0, v0, w0}, q1 = q0;
  // The steps draw in the graphics pane: its clip is set here, once, as
  // nothing in a step leaves another clip behind (the projections into the
  // ODE pane set this one back), so that each step sends no clip of its own.
  DrawInGraphicsPane();
  do {
    EXPR_T = T;
    StoreStates(p0.X, q0.X, p0.Y, q0.Y, p0.Z, q0.Z);
    RungeKutta3D2ndOrder(T, p0.X, q0.X, p0.Y, q0.Y, p0.Z, q0.Z, h, p1.X, q1.X, p1.Y, q1.Y, p1.Z, q1.Z);
    DotTime += h;
    DrawSpaceStep(p0, p1);
    ResetDotTimeAfterDrawing();
    if (WantsOrbitProjections) GraphProjections3D(T - startTime, h, p0, p1);
    T += h;
    p0 = p1;
    q0 = q1;
    ODESpeedAndStopControl(WaitCount, TimeToStop);
  } while (!(TimeToStop || PastEnd(T, endTime, h, 0) || AboveSpaceBound(p1)));
  XCurrent = p1.X;
  XDotCurrent = q1.X;
  YCurrent = p1.Y;
  YDotCurrent = q1.Y;
  ZCurrent = p1.Z;
  ZDotCurrent = q1.Z;
  Current_Time = T;
  DrawOrbitPostamble();
}

// ---------------------------------------------------------------------------
// Central force
// ---------------------------------------------------------------------------

double ForceLaw(const ExpTree& TheExp_r, double Radius) {
  // The radial force; negative values pull toward the centre. Below a radius of 0.001 the three
  // laws that can blow up at the centre give 0. PowerLaw computes -AA r^BB through the logarithm,
  // which needs a positive radius: AA = 1, BB = -2 and r = 2 give -0.25, as Coulomb does. Higgs
  // changes sign at Radius = CC.
  switch (TheCentralForce) {
    case Coulomb: return Radius < 0.001 ? 0.0 : -AA / (Radius * Radius);
    case PowerLaw: return Radius < 0.001 ? 0.0 : -AA * std::exp(BB * std::log(Radius));
    case Yukawa:
      // The force that belongs to the potential -AA exp(-BB r) / r; the term BB / r comes from
      // differentiating the exponential. With BB = 0 it is the Coulomb law.
      return Radius < 0.001 ? 0.0 : -AA * std::exp(-BB * Radius) * (1 / (Radius * Radius) + BB / Radius);
    case Hookes: return -AA * Radius;
    case Higgs: return AA * Radius * (1 - (Radius / CC) * (Radius / CC));
    case UserCentralForce:
      EXPR_R = Radius;
      return GetExpRealValue(TheExp_r);
    default: return 0.0;
  }
}

double Radius_Dot(double, double RadiusDot) { return RadiusDot; }

double RadiusDot_Dot(const ExpTree& TheExp_r, double Radius, double) {
  // The second term is the centrifugal one, which appears because the angle is eliminated through
  // the constant angular momentum. For Coulomb with AA, Mass, AngularMomentum and Radius all 1 the
  // sum is -1 + 1 = 0, a circular orbit.
  return (ForceLaw(TheExp_r, Radius) + AngularMomentum * AngularMomentum / (Mass * Radius * Radius * Radius)) /
         Mass;
}

double Theta_Dot(double Radius, double) { return AngularMomentum / (Mass * Radius * Radius); }

// One fourth-order Runge-Kutta step for radius, radial velocity and angle. The slopes do not
// depend on the angle, so no intermediate angle is formed. Mass and AngularMomentum are read from
// globals and must be set for this orbit first, as CreateCentralForceOrbit does.
void SolveNewtonsEquations(const ExpTree& TheExp_r, double r_0, double rdot_0, double theta_0, double StepSize,
                           double& r_1, double& rdot_1, double& theta_1) {
  const double h = StepSize;
  auto slopes = [&](double r, double rdot, double& kr, double& krdot, double& ktheta) {
    kr = h * Radius_Dot(r, rdot);
    krdot = h * RadiusDot_Dot(TheExp_r, r, rdot);
    ktheta = h * Theta_Dot(r, rdot);
  };
  double k1r, k1v, k1t, k2r, k2v, k2t, k3r, k3v, k3t, k4r, k4v, k4t;
  slopes(r_0, rdot_0, k1r, k1v, k1t);
  slopes(r_0 + k1r / 2, rdot_0 + k1v / 2, k2r, k2v, k2t);
  slopes(r_0 + k2r / 2, rdot_0 + k2v / 2, k3r, k3v, k3t);
  slopes(r_0 + k3r, rdot_0 + k3v, k4r, k4v, k4t);
  r_1 = r_0 + k1r / 6 + k2r / 3 + k3r / 3 + k4r / 6;
  rdot_1 = rdot_0 + k1v / 6 + k2v / 3 + k3v / 3 + k4v / 6;
  theta_1 = theta_0 + k1t / 6 + k2t / 3 + k3t / 3 + k4t / 6;
}

void CreateCentralForceOrbit(double xInitial, double yInitial, double xDotInitial, double yDotInitial,
                             double stepSize) {
  // The user's force law with everything but r folded to constants.
  ExpTree tree;
  ExpTreeInit(tree, eExpTypeReal);
  bool exceptionFlag = false;
  GetExpTreeOverOneVar(gExpRealUser1, &EXPR_R, exceptionFlag, tree);

  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetGWorldOnScreenWorld();
  if (XGPort != nullptr) XGPort->XSetPenMode(patCopy);
  UpdateParameterReferences();

  const double x = xInitial, y = yInitial;
  double r = std::sqrt(x * x + y * y);
  double theta = std::atan(y / x);
  // The arctangent covers just the right half plane, so points on the left need half a turn more:
  // (-1, 1) gives -pi/4 + pi = 3 pi/4.
  if (x < 0) theta += kPi;
  // Radial velocity and angular momentum carry the whole start velocity. At (2, 0) with velocity
  // (0, 3) and mass 1, rdot is 0 and the momentum 6; the angle then grows at 6 / 4 = 1.5, and
  // times the radius that is 3 again.
  double rdot = (x * xDotInitial + y * yDotInitial) / r;
  AngularMomentum = (x * yDotInitial - y * xDotInitial) * Mass;
  double s = 0, t = 0;

  // Reads r and rdot by reference, so it gives the speed before the step where the step size is
  // chosen and the new speed in the stop test.
  auto VelocityMagnitude = [&] {
    const double w = AngularMomentum / (Mass * r);
    return std::sqrt(rdot * rdot + w * w);
  };

  DrawAxes();
  if (std::isfinite(x) && std::isfinite(y)) MoveToXY(x, y);
  bool stop = false;
  do {
    double h;
    if (stepSize != 0) {
      // Close to the centre the step is a twentieth of the usual one, as the force may change
      // steeply there. A stepSize of 0 selects a step that shrinks with the speed: at speed 2 it
      // is 0.1 / 41, about 0.0024, again with a twentieth of that near the centre.
      h = r < 0.08 ? stepSize * 0.05 : stepSize;
    } else {
      const double v = VelocityMagnitude();
      h = r < 0.08 ? 0.005 / (20 * v + 1) : 0.1 / (20 * v + 1);
    }
    double r1, rdot1, theta1;
    SolveNewtonsEquations(tree, r, rdot, theta, h, r1, rdot1, theta1);
    t += h;
    if (r1 < 0) {
      // Through the origin: the same point and motion seen from the other
      // side, so the radial velocity turns outward with it.
      r1 = -r1;
      rdot1 = -rdot1;
      theta1 += kPi;
    }
    const double px = r1 * std::cos(theta1), py = r1 * std::sin(theta1);
    if (std::isfinite(px) && std::isfinite(py)) {
      if (Dot_Spacing == 0) {
        LineToXY(px, py);
      } else {
        MoveToXY(px, py);
        s += h;
        // A negative Dot_Spacing makes this true at each step, so this orbit then shows a dot per
        // step and no dashes.
        if (s > Dot_Spacing) {
          LineToXY(px, py);
          s = 0;
        }
      }
    }
    FlushGraphicsWindowBuffer();
    r = r1;
    rdot = rdot1;
    theta = theta1;
    CheckForSlowMotionRendering(DrawingMicrosecondDelay);
    IfSpaceBarIsPressedThenFreezeAction();
    // The abort poll answers for the button, Escape and the other abort
    // keys from its reading of the input, at most one query of the X server
    // per interval instead of one per step.
    // A morph's frame ends at the final time, and so does the still picture
    // after a stopped animation: the stop has done its work, and the orbit,
    // which otherwise runs until stopped, would run on until a second one.
    stop = UserWantsAbort() || r > 1000 / Graphic_Scale || VelocityMagnitude() > 50 ||
           ((Morphing || AStopIsSpent()) && t > FinalTime);
  } while (!stop);

  XCurrent = r * std::cos(theta);
  YCurrent = r * std::sin(theta);
  // Back from polar to Cartesian form: the radial velocity along the radius and r omega across it.
  // SetInitialValuesToCurrentValues can thus continue a central force orbit like the others.
  const double omega = AngularMomentum / (Mass * r * r);
  XDotCurrent = rdot * std::cos(theta) - r * std::sin(theta) * omega;
  YDotCurrent = r * std::cos(theta) * omega + rdot * std::sin(theta);
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  // Pairs with ExpTreeInit above. The function has no early return, so the folded tree is released
  // once the loop ends.
  ExpTreeDone(tree);
}
