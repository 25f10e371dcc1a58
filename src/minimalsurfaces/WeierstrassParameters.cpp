/*
 * Turns the settings of the selected surface into the numbers its formulas use.
 * ReEvaluateWeierstrassParameters is one switch on TheSurface: a case first forces the user's
 * parameters and the u and v range into limits, then derives the constants QQ and RR, the marks
 * and the scale from them. Input and output are shared globals, so the statement order inside a
 * case matters, and limited values are often written back over what the user typed. The symmetric
 * k-noid also needs a memory between calls, gSnappedKNoidRange, because its range adjustment does
 * not settle when repeated.
 */
#include "minimalsurfaces/WeierstrassParameters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsAnimation.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsOptions.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsResolutions.h"
#include "math/MyGlobalsView.h"
#include "math/ReducedCubic.h"
#include "math/RegulaFalsi.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/Camera.h"
#include "toolbox/Polling.h"

namespace {

constexpr double kPi = 3.1415926535898;

// The lower bound is applied first and the upper one last, so Hi wins if the bounds ever cross. A
// NaN comes out as Lo, because comparisons with it are false.
double Clamp(double X, double Lo, double Hi) { return std::min(Hi, std::max(Lo, X)); }

complex ExpI(double Phi) { return complex{std::cos(Phi), std::sin(Phi)}; }

// Closing values of cc for the Chen-Gackstatter and Costa-Hoffman-Meeks
// surfaces, by dd = 2 .. 10.
constexpr double kClosing921[9] = {0.8541, 0.8065, 0.7823, 0.7677, 0.7578, 0.7507, 0.7454, 0.7412, 0.7379};
constexpr double kClosing923[9] = {1.479, 1.275, 1.195, 1.1515, 1.1241, 1.1051, 1.095, 1.085, 1.072};

// The u range the symmetric k-noid's snap last gave (or a file held), with
// the resolution it was snapped for.
struct SnappedRange {
  double UMin = 0.0, UMax = 0.0;
  std::int32_t UResolution = 0;
};
SnappedRange gSnappedKNoidRange;

// False only while an animation runs without Shift, so that an animation can carry cc through
// values other than the closing one.
bool WantsClosingValue() { return !(AnimationInProgress && !ShiftIsPressed()); }

// Without a datum the call is skipped, and the parameters can still be evaluated.
void SetKL(std::int16_t K, std::int16_t L) {
  if (MyWeierstrassDatum == nullptr) return;
  MyWeierstrassDatum->K = K;
  MyWeierstrassDatum->L = L;
}

// Called on (1,2), (2,3), (1,2) it sorts three values in ascending order.
void SwapWhenSecondSmaller(double& A, double& B) {
  if (B < A) std::swap(A, B);
}

// The same sorting step by absolute value; the signs stay with their numbers.
void SwapWhenFirstLargerInSize(double& A, double& B) {
  if (std::abs(A) > std::abs(B)) std::swap(A, B);
}

// Reads QQ1, which the caller must have set to a nonzero value. The cubic has no square term, so
// its roots sum to zero: one is real, and the conjugate pair has minus half of it as real part.
// With QQ1 = 0.5 the real parts are -1, 0.5 and 0.5, which gives 1, 2 and 2. The order is whatever
// the root finder delivers, hence the sorting in the callers.
void InverseRealPartsOfCubicRoots(double& R1, double& R2, double& R3) {
  complex X1, X2, X3;
  // x^3 + x + 1/QQ1 = 0 in the reduced form x^3 = 3Px + Q.
  FindRootsOfReducedCubic(-1.0 / 3.0, -1.0 / QQ1.Re, X1, X2, X3);
  R1 = 1.0 / std::abs(X1.Re);
  R2 = 1.0 / std::abs(X2.Re);
  R3 = 1.0 / std::abs(X3.Re);
}

// The arc tangent of a quotient lies within a quarter turn either way, so the result is in units
// of that quarter turn, from -1 to 1, and W and -W give the same value.
double HalfTurnAngle(complex Z) {
  const complex W = ZMinusIByZPlus(Z);
  return (2.0 / kPi) * std::atan(W.Im / W.Re);
}

void SetView(double X, double Y, double Z, vector Up) {
  LookTowardsOriginFrom(X, Y, Z);
  ImagePlaneYDirection = Up;
  SetNewImagePlaneYDirection(Up);
}

}  // namespace

// The reciprocals of each triple add up to 1, for example 1/6 + 1/3 + 1/2. An index outside 0 to
// 10 leaves R, S and T untouched, so callers limit it first.
void FindFWSymmetry(std::int32_t FFW, std::int32_t& R, std::int32_t& S, std::int32_t& T) {
  static constexpr std::int32_t kTable[11][3] = {{6, 3, 2}, {2, 3, 6}, {2, 4, 4}, {2, 6, 3}, {3, 2, 6}, {3, 3, 3},
                                                 {3, 6, 2}, {4, 2, 4}, {4, 4, 2}, {6, 2, 3}, {6, 3, 2}};
  if (FFW < 0 || FFW > 10) return;
  R = kTable[FFW][0];
  S = kTable[FFW][1];
  T = kTable[FFW][2];
}

// Marks the current range as final for the current resolution: the next evaluation of the
// symmetric k-noid finds all three numbers equal and does not snap again.
void KeepURangeAsSnapped() { gSnappedKNoidRange = {UMin, UMax, UResolution}; }

// Keeps aa times ee within 0.97 either way: the limit is 0.485 for ee = 2 and 0.097 for ee = 10.
// It rounds and limits EE itself, so it also works before the switch has done so.
double TwistedScherkTwist(double aa) {
  const double e = MyRound(Clamp(EE, 2.0, 10.0));
  return Clamp(aa, -0.97 / e, 0.97 / e);
}

// Makes the u resolution even and the v resolution a multiple of 4. The remainder takes the sign
// of 20 - N, so values move towards 20: v = 23 becomes 20, 13 becomes 16. A second call changes
// nothing.
void RoundTheNominalResolutions() {
  if (TheSurface != Schwarz_H_Family && TheSurface != Lidinoid) return;
  Nominal_UResolution += (20 - Nominal_UResolution) % 2;
  Nominal_VResolution += (20 - Nominal_VResolution) % 4;
  SetUAndVResolutions();
}

// For these four surfaces the next evaluation copies FF back into AssociateFamilyParameter, so a
// value stored only there would be lost.
void SetAssociateFamilyParameter(double afp) {
  AssociateFamilyParameter = afp;
  if (TheSurface == Schwarz_PD_Family || TheSurface == Gyroid || TheSurface == Schwarz_H_Family ||
      TheSurface == Lidinoid)
    FF = afp;
}

void ReEvaluateWeierstrassParameters() {
  // Defaults for every surface. A case overwrites those it needs different, and a surface without
  // a case keeps them all.
  Mark1 = complex{0.0, 0.0};
  Mark2 = complex{1.0, 0.0};
  Mark3 = complex{0.0, 1.0};
  GridPoint1 = {1, 1};
  GridPoint2 = {static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution)};
  QQ1 = AA * ExpI(kPi * BB);
  double S = 1.0;

  switch (TheSurface) {
    case NoLopezRoss2: {
      const double e = Clamp(std::abs(EE), 1.0, 2.0);
      EE = e;
      QQ3 = complex{e * e, 0.0};
      Mark3 = complex{e, 0.0};
      // The radicand equals (3e^2 + 1)(e^2 - 1), which is 0 at e = 1; the floor of 0.001 then
      // limits r to 1000. For e = 2 it is 39 and r is about 0.160, so a positive cc is held
      // between 0.080 and 0.320.
      const double r = 1.0 / std::max(0.001, std::sqrt(-1.0 - (2.0 - 3.0 * e * e) * e * e));
      // The cc found here is kept to the 10 decimals of its settings line:
      // the range below follows cc, and a saved surface opens with the cc
      // it was drawn with.
      CC = CC <= 0.0 ? std::round(r * 1e10) / 1e10 : std::max(r / 2.0, std::min(2.0 * r, CC));
      RR1 = 10.0 * std::sqrt(e - 0.99) * CC * r;
      UMin = -1.65 - CC / 10.0;
      UMax = 2.6 - CC / 4.0;
      S = 3.0;
      break;
    }
    case Enneper_Weier:
      EE = MyRound16(std::max(2.0, std::abs(EE)));
      EEC = EE - 2.0;
      FF = MyRound(std::abs(FF));
      SetKL(MyRound16(EEC) + 1, MyRound16(EEC) + 1);
      S = 2.25;
      break;
    case Cat_Enneper:
      EE = MyRound16(std::abs(EE));
      RR1 = 1.0 / (AA * AA + 4.0);
      QQ1 = complex{4.0 - AA, 0.0};
      QQ2 = complex{1.0 / (AA * AA / 2.0 + 1.0), 0.0};
      SetKL(-1, -1);
      break;
    case Planar_Enneper: {
      EE = MyRound16(std::max(1.0, std::abs(EE)));
      const std::int16_t K = static_cast<std::int16_t>(EE + 1.0);
      SetKL(K, static_cast<std::int16_t>(K - MyRound16(DD)));
      // The limit on aa depends on ff: ff = -2 allows 0.2, ff = 1 allows 0.6. With ff = 0 aa
      // passes unchanged, sign included.
      if (FF < 0.0) AA = std::min(std::abs(AA), 2.0 * std::pow(10.0, FF / 2.0));
      if (FF > 0.0) AA = std::min(std::abs(AA), 0.6 / std::pow(FF, 0.7));
      break;
    }
    case DoubleEnneper: {
      const double e = MyRound16(std::abs(EE));
      EE = e;
      SetKL(static_cast<std::int16_t>(e - 1.0), static_cast<std::int16_t>(-(e + 1.0)));
      AA = std::max(1.1, AA);
      const double Phi = kPi * BB / e;
      // The angle was divided by e beforehand, so the power has angle pi * BB and size AA^(e/2).
      QQ1 = ComplexIntegerPower(std::sqrt(AA) * ExpI(Phi), static_cast<std::int16_t>(e));
      QQ2 = 1.0 / QQ1;
      const double A2e = std::exp(2.0 * e * std::log(AA));
      // The factor before the sine is positive for AA above 1 and e of at least 1, so real and
      // imaginary part cannot both vanish and the division by the size of QQ3 below is defined.
      QQ3 = complex{std::cos(2.0 * kPi * BB), ((A2e - 1.0) / (A2e + 1.0)) * std::sin(2.0 * kPi * BB)};
      double t = 1.0;
      // For e from 2 to 7 the factor e - j is zero at j = e, which discards the earlier steps and
      // restarts t at 3. After subtracting 2, e = 2 gives 1 and e = 3 gives 4.
      for (int j = 7; j >= 2; --j) t = (e - j) * t + 3.0;
      t = (t - 2.0) / AbsComplex(QQ3);
      S = 12.8;
      QQ3 = (std::pow(1.0 / (AA * AA) + AA * AA, 2) * t / S) * QQ3;
      GridPoint1.U = static_cast<std::int16_t>(
          std::max(1, MyRound((1.0 / AA - std::exp(UMin)) / (std::exp(UMax) - std::exp(UMin)))));
      GridPoint1.V = static_cast<std::int16_t>(std::max(1, MyRound(1.0 - BB / 2.0)));
      break;
    }
    case SaddleTower: {
      const double e = MyRound16(Clamp(EE, 2.0, 16.0));
      EE = e;
      UMin = std::min(-1.0, UMin);
      UMax = Clamp(UMax, -0.01, -1e-8);
      // The limits do not cross even at e = 16, where 0.95 / e is still 0.059. With e * BB between
      // 0 and 1 the sine below is positive, so the denominator of QQ4 stays above 1.
      BB = std::min(0.95 / e, std::max(0.05, BB));
      QQ1 = ExpI(kPi * BB);
      SetKL(static_cast<std::int16_t>(e - 1.0), static_cast<std::int16_t>(e - 1.0));
      // Largest, 1, at BB = 0.5 / e, and smaller to both sides: e = 2 with BB = 0.05 gives 1 / 1.6
      // = 0.625.
      S = 1.0 / (3.0 * std::abs(0.5 / e - BB) + 1.0);
      QQ3 = complex{2.0 * std::cos(e * BB * kPi), 0.0};
      Mark1 = QQ1;
      QQ4 = complex{std::cos(e * BB * kPi) / (1.0 + std::sin(e * BB * kPi)), 0.0};
      Mark2 = MoebiusContraction(complex{0.0, 1.0}, QQ4);
      break;
    }
    case TwistedScherk:
      EE = MyRound(Clamp(EE, 2.0, 10.0));
      VMin = Clamp(VMin, 1.5707963267949, 1.6707963267949);
      VMax = kPi;
      // VMin is held at or just above pi / 2 and EE is already a whole number here. A cc of 0 is
      // replaced below because it multiplies the scale and would shrink the surface to nothing.
      AA = TwistedScherkTwist(AA);
      if (CC == 0.0) CC = 1.0;
      S = CC * EE / 2.0;
      Mark1 = ExpI(1.5707963267949 / EE);
      break;
    case Symmetric4noid:
      AA = Clamp(AA, 0.001, 0.999);
      EE = MyRound16(std::abs(EE));
      EEC = EE / 2.0;
      // True when EE is odd, since half of it then lies 0.5 from a whole number. The odd case
      // centres the range on 0 and keeps its length: -1 to 3 becomes -2 to 2, and repeating that
      // changes nothing.
      if (std::abs(EEC - MyRound16(EEC)) == 0.5) {
        SetKL(static_cast<std::int16_t>(EE - 1.0), static_cast<std::int16_t>(EE - 1.0));
        UMin = (UMin - UMax) / 2.0;
        UMax = -UMin;
      } else {
        // The snap takes its step from the range it snaps, so it would move
        // a snapped range again: a range it made itself, or one a settings
        // file holds (saved after its drawing), is kept as it is.
        if (!(UMin == gSnappedKNoidRange.UMin && UMax == gSnappedKNoidRange.UMax &&
              UResolution == gSnappedKNoidRange.UResolution)) {
          // Fewer than 7 u lines make the step longer than the range, and
          // both ends may round to 0: such a range is kept as it was typed,
          // the snap would leave the grid no width.
          const double d = 6.0 * (UMax - UMin) / (UResolution - 1);
          const double low = -MyRound(std::abs(UMin / d)) * d;
          const double high = MyRound(std::abs(UMax / d)) * d;
          if (std::isfinite(low) && std::isfinite(high) && low < high) {
            UMin = low;
            UMax = high;
          }
          // Also recorded when the snap was refused, so a typed range stays accepted until it or
          // the resolution changes.
          KeepURangeAsSnapped();
        }
        SetKL(static_cast<std::int16_t>(MyRound16(EEC) - 1), static_cast<std::int16_t>(MyRound16(EEC) - 1));
        QQ1 = complex{std::pow(AA, MyRound16(EEC)), 0.0};
        QQ2 = complex{1.0 / (AA * AA) + AA * AA, 0.0};
      }
      S = 2.5;
      break;
    case Skew4noid:
      AA = Clamp(AA, 0.001, 0.999);
      SetKL(1, 1);
      RR1 = AA * AA;
      QQ1 = complex{AA * AA, 0.0};
      QQ2 = complex{1.0 / (AA * AA) + AA * AA, 0.0};
      QQ3 = complex{4.0 / QQ2.Re, 0.0};
      S = 3.8 * std::pow(1.0 - AA, 0.75) * ((1.0 + AA) - 1.6 * std::pow(AA, 4));
      break;
    case DoublyPeriodicJD:
      QQ1 = ExpI(kPi * BB);
      QQ2 = QQ1 * QQ1 + 1.0 / (QQ1 * QQ1);
      Mark1 = QQ1;
      S = 2.0 * AA / 3.0;
      break;
    case DoublyPeriodicJE:
      AA = Clamp(AA, 0.01, 0.99);
      QQ1 = complex{0.0, AA};
      // QQ1 is purely imaginary, so QQ2 is real and negative: AA = 0.5 gives -4.25.
      QQ2 = QQ1 * QQ1 + 1.0 / (QQ1 * QQ1);
      Mark1 = QQ1;
      UMax = 5.0 - 2.0 * AA;
      UMin = -UMax;
      S = 0.7 * (1.0 - AA * (1.0 / 3.0));
      break;
    case Riemann:
      UMin = std::min({-1.0, -std::abs(std::log(AA)), UMin});
      UMax = std::max({1.0, std::abs(std::log(AA)), UMax});
      AA = std::max(0.01, AA);
      QQ3 = complex{AA - 1.0 / AA, 0.0};
      Mark1 = complex{AA, 0.0};
      break;
    case ChenGackstatter:
    case Costa_Hoffman_Meeks: {
      const bool Chen = TheSurface == ChenGackstatter;
      VMin = -0.9995;
      VMax = 0.9995;
      UMin = Chen ? Clamp(UMin, -4.0, -1.0) : Clamp(UMin, -4.0, -0.8);
      UMax = Chen ? Clamp(UMax, 0.5, 2.5) : Clamp(UMax, 0.8, 5.0);
      // Must precede the table lookup: only whole dd from 2 to 10 give an index from 0 to 8.
      DD = Clamp(std::abs(MyRound(DD)), 2.0, 10.0);
      if (WantsReflections) NumberOfTiles = 2 * MyRound(DD);
      CC = std::max(0.1, std::abs(CC));
      // The tabulated value replaces whatever cc was typed. The Chen-Gackstatter surface then uses
      // the reciprocal, so dd = 2 gives 1 / 0.8541, about 1.1708.
      if (WantsClosingValue()) CC = (Chen ? kClosing921 : kClosing923)[MyRound(DD) - 2];
      if (Chen) CC = 1.0 / CC;
      QQ1 = complex{CC, 0.0};
      Mark1 = complex{1.0, 0.0};
      Mark2 = QQ1;
      break;
    }
    case Costa:
      VMin = -0.9995;
      VMax = 0.9995;
      UMin = std::min(-0.5, UMin);
      UMax = std::max(0.5, UMax);
      CC = std::max(0.1, std::abs(CC));
      QQ1 = complex{CC, 0.0};
      Mark1 = complex{1.0, 0.0};
      Mark2 = QQ1;
      break;
    case CatenoidFence: {
      const double a = std::max(0.1, std::abs(AA));
      AA = a;
      // For a = 2 QQ3 is 0.6 and QQ4 is 0.4; QQ3 is 0 at a = 1 and changes sign when a is replaced
      // by 1 / a.
      QQ3 = complex{(a - 1.0 / a) / (1.0 / a + a), 0.0};
      QQ4 = complex{1.0 / (1.0 / a + a), 0.0};
      RR1 = std::sqrt(a * a + 1.0);
      RR2 = std::log(1.0 / (a * a) + 1.0) / 2.0;
      Mark1 = complex{a, 0.0};
      Mark2 = complex{0.0, 1.0};
      S = 0.6666666666666666;
      break;
    }
    case NoSchoenHandle: {
      const double a = std::max(0.3, std::abs(AA));
      // aa stays the user's: b, derived from it, is kept in QQ1 (written back
      // into aa, every redraw would move the surface further).
      const double b = ((a - 0.5) * (a - 0.5)) / 8.0 + 0.5;
      DD = std::max(1.0, DD);
      QQ1 = complex{b, 0.0};
      QQ4 = complex{1.0 / b, 0.0};
      QQ3 = complex{b - 1.0 / b, 0.0};
      RR1 = std::sqrt(1.0 / (b * b) + 1.0);
      RR2 = std::log(b * b + 1.0) / 2.0;
      RR3 = std::sqrt(b);
      // The u range is computed afresh each time and a typed one is not kept; DD, at least 1,
      // stretches it. For b = 1 and DD = 1 it reaches about 2.008.
      UMax = ((b - 0.37) / (b / 2.0 + 1.0) + 1.0 + ((b - 1.0) * (b - 1.0))) / (0.66 * ((b - 1.0) * (b - 1.0)) + 1.0) * RR1 * DD;
      UMin = -UMax;
      Mark1 = complex{-1.0 / b, 0.0};
      Mark2 = complex{0.0, 1.0};
      S = (2.5 / (1.7 * std::sqrt(b) + 1.0)) / (1.4 - std::min(0.4, b - 0.5));
      break;
    }
    case Scherk_Handle:
      // The logarithms and the square root below need EE above 1. For EE = 2 UMax is at least log
      // 3, about 1.099, the same number as RR1.
      EE = std::max(1.05, std::abs(EE));
      UMax = std::max(std::log((EE + 1.0) / (EE - 1.0)), std::max(1.0, UMax));
      UMin = -UMax;
      RR1 = std::abs(std::log((EE - 1.0) / (EE + 1.0)));
      QQ3 = complex{std::sqrt((EE - 1.0 / EE) / 2.0), 0.0};
      S = 0.15;
      break;
    case Schwarz_PD_Family:
    case Gyroid: {
      AssociateFamilyParameter = FF;
      S = 1.5 * (0.5 - CC) / (0.5 + CC);
      const double Al = (1.0 / 3.0 - CC) * kPi;
      const double Be = -((1.0 / 3.0 - CC) + DD) * kPi;
      Cos2Alpha = std::cos(2.0 * Al);
      Sin2Alpha = std::sin(2.0 * Al);
      Cos2Beta = std::cos(2.0 * Be);
      Sin2Beta = std::sin(2.0 * Be);
      // With DD = 0 the two angles are opposite, so QQ2 is the conjugate of QQ3 and QQ1 has size
      // 1: CC = 1/12 gives (1 + i) / (1 - i) = i.
      QQ2 = 1.0 - ExpI(2.0 * Be);
      QQ3 = 1.0 - ExpI(2.0 * Al);
      QQ1 = QQ2 / QQ3;
      break;
    }
    case Schwarz_H_Family:
    case Lidinoid:
      AssociateFamilyParameter = FF;
      RoundTheNominalResolutions();
      QQ1 = complex{1.0 / (AA * AA * AA) + AA * AA * AA, 0.0};
      RR1 = 0.01;
      S = (4.0 - 3.0 * AA) / 3.0;
      break;
    case Neovius:
      UMin = Clamp(UMin, 1e-7, 0.4);
      // Twice UMin as the least upper end keeps the range from collapsing; UMin is at most 0.4, so
      // this still fits below 1.
      UMax = std::min(0.9999999, std::max(2.0 * UMin, UMax));
      VMin = Clamp(VMin, 0.16666666666666666, 0.25);
      VMax = Clamp(VMax, 0.4, 0.5);
      // These constants depend on no parameter: QQ1 is 2 * sqrt(3), QQ2 is 2 / sqrt(3), QQ3 is
      // about -0.2165 and RR3 is 12.
      RR1 = 2.0 - std::sqrt(3.0);
      QQ1 = complex{1.0 / RR1 - RR1, 0.0};
      RR2 = std::sqrt(3.0) / 3.0;
      QQ2 = complex{1.0 / RR2 - RR2, 0.0};
      QQ3 = complex{-0.5 / ((QQ1.Re + RR2) - 1.0 / RR2), 0.0};
      RR3 = 1.0 / (RR1 * RR1) + RR1 * RR1 - 2.0;
      S = 2.0;
      break;
    case SchoenSSFamily:
      AA = Clamp(AA, 0.02, 0.98);
      BB = Clamp(BB, 1e-6, 0.01);
      UMin = std::max(0.001, UMin);
      UMax = std::min(1.0, UMax);
      QQ1 = complex{(1.0 / (AA * AA) + AA * AA) / 4.0, 0.0};
      InverseRealPartsOfCubicRoots(RR1, RR2, RR3);
      SwapWhenSecondSmaller(RR1, RR2);
      SwapWhenSecondSmaller(RR2, RR3);
      SwapWhenSecondSmaller(RR1, RR2);
      S = 1.0 / AA;
      if (MyWeierstrassDatum != nullptr) MyWeierstrassDatum->ItsSheetValue = complex{1.0, 0.0};
      break;
    case SchoenHT: {
      AA = Clamp(AA, 0.15, 0.98);
      BB = Clamp(BB, 1e-6, 0.05);
      UMin = std::max(0.001, UMin);
      QQ1 = complex{(1.0 / (AA * AA * AA) + AA * AA * AA) / 4.0, 0.0};
      double r1, r2, r3;
      InverseRealPartsOfCubicRoots(r1, r2, r3);
      // Maps positive numbers into -1 to 1: 1 goes to 0 and 2 to -1/3. The results can be
      // negative, so they are sorted by size instead of value.
      RR1 = (1.0 - r1) / (1.0 + r1);
      RR2 = (1.0 - r2) / (1.0 + r2);
      RR3 = (1.0 - r3) / (1.0 + r3);
      SwapWhenFirstLargerInSize(RR1, RR2);
      SwapWhenFirstLargerInSize(RR2, RR3);
      SwapWhenFirstLargerInSize(RR1, RR2);
      S = (1.0 / AA) / (AA - 0.05);
      break;
    }
    case SchoenTW: {
      UMin = Clamp(UMin, 0.001, 0.4);
      UMax = std::min(0.999999, std::max(2.0 * UMin, UMax));
      const double c = Clamp(CC, 0.25, 0.95);
      CC = c;
      const double q = c - 1.0 / c;
      QQ3 = complex{q, 0.0};
      // The positive solution of rho - 1/rho = 2/q. The limit on c keeps q negative and away from
      // 0; c = 0.5 gives q = -1.5, rho of about 0.535 and x0 of about -1.869.
      const double rho = 1.0 / q + std::sqrt(1.0 / (q * q) + 1.0);
      const double x0 = -1.0 / rho;
      QQ2 = complex{2.0 * (1.0 / (rho * rho) + rho * rho) / (rho - 1.0 / rho), 0.0};
      QQ1 = complex{1.0 / ((q - QQ2.Re) * (1.0 / c + c)), 0.0};
      constexpr double kTol = 2.384185791015625e-07;
      double Value = 0.0;
      // PreVal must be set before each search, as both use the same function. The second search
      // starts from the first result, so RR1 may be converted to an angle only after both are
      // done.
      PreVal = -1.0;
      ImprovedRegulaFalsi(RealRightSide, 0.05, 1.0, kTol, RR1, Value, false);
      PreVal = 1.0;
      ImprovedRegulaFalsi(RealRightSide, RR1, 1.5, kTol, RR2, Value, false);
      RR1 = HalfTurnAngle(complex{RR1, 0.0});
      RR2 = HalfTurnAngle(complex{RR2, 0.0});
      RR3 = HalfTurnAngle(complex{x0, 0.0});
      if (MyWeierstrassDatum != nullptr) {
        const complex I{0.0, 1.0};
        Mark1 = MyWeierstrassDatum->GaussRiemannMap(
            I, TheSquareRootNearer(complex{1.0, 0.0}, MyWeierstrassDatum->EquationPoly(I)));
      }
      S = 0.3;
      break;
    }
    case CatenoidField: {
      const double a = Clamp(std::abs(AA), 0.05, 0.95);
      AA = a;
      // The range is widened to reach at least 0.1 beyond the logarithms of a and 1 / a, the
      // values of Mark1 and Mark3. For a = 0.5 it covers at least -0.793 to 0.793.
      UMax = std::max(UMax, std::log(1.0 / a) + 0.1);
      UMin = std::min(UMin, std::log(a) - 0.1);
      VMin = 0.0;
      VMax = 1.5707963267949;
      RR1 = a * a + 1.0 / (a * a);
      Mark1 = complex{a, 0.0};
      Mark3 = complex{1.0 / a, 0.0};
      Mark2 = complex{1.0, 0.0};
      S = 4.0 / (2.0 + BB);
      break;
    }
    case FujimoriWeber: {
      NFW = 8;
      CC = Clamp(CC, 0.05, 0.95);
      // Rounding and limiting FF first guarantees that the lookup fills RFW, SFW and TFW.
      FF = MyRound(Clamp(FF, 0.0, 10.0));
      FindFWSymmetry(MyRound(FF), RFW, SFW, TFW);
      UMin = 0.0;
      UMax = 1.0;
      VMin = -1.0;
      VMax = 0.0;
      S = 8.0 / RFW;
      const std::int32_t f = MyRound(FF);
      if (f == 0 || f == 3 || f == 5 || f == 8 || f == 9 || f == 10) S = 2.4;
      if (f == 6) S = 1.7;
      // The camera is placed only when the symmetry type changes, so redrawing with other
      // parameters keeps the user's own view. Type 9 also has RFW = 6, and its view replaces the
      // one just set.
      if (f != FujimoriWeberViewFF) {
        if (RFW == 6)
          SetView(40.0, -10.0, 32.0, vector{-0.64, -0.15, 0.76});
        else
          SetView(23.0, 10.0, 30.0, vector{-0.73, -0.2, 0.65});
        if (f == 9) SetView(27.0, 24.0, 38.0, vector{-0.65, -0.33, 0.68});
        FujimoriWeberViewFF = f;
      }
      RR1 = static_cast<double>(RFW - 1) / RFW;
      // Every table row has RFW of at least 2, so no divisor is zero. For FF = 0 RR1 is 5/6 and
      // RR2 is 9/30 = 0.3, which puts the marks at 0.3 and 0.7.
      RR2 = static_cast<double>(SFW * RFW - RFW - SFW) / static_cast<double>(2 * SFW * (RFW - 1));
      Mark1 = complex{RR2, 0.0};
      Mark2 = complex{1.0 - RR2, 0.0};
      Mark3 = complex{0.0, 0.0};
      break;
    }
    case CatenoidChain:
      AA = std::min(std::abs(AA), 0.2);
      UMin = std::min(-0.02, UMin);
      UMax = 0.0;
      VMax = std::min(kPi, VMax);
      VMin = -VMax;
      // Only ever raises the v resolution: a u resolution of 20 asks for at least 28.
      Nominal_VResolution = std::max(MyRound(1.4 * Nominal_UResolution), Nominal_VResolution);
      S = 1.0;
      break;
    case Planar2Cat2: {
      const double c = Clamp(std::abs(CC), 0.001, 0.999);
      CC = c;
      // An animation may vary AA separately; otherwise it follows c. As c is below 1 the value is
      // negative and not 0, so the division for S below is defined.
      if (!AnimationInProgress) AA = c - 1.0 / c;
      UMax = 0.0;
      UMin = std::min(-0.1, UMin);
      VMin = 0.0;
      VMax = 6.2831853071796;
      QQ1 = complex{c - 1.0 / c, 0.0};
      // For c = 0.5 QQ1 is -1.5, RR2 is about 0.927, RR3 its mirror image 5.356 in the full turn,
      // and RR1 is 2.5, which is c + 1 / c.
      RR2 = std::atan((c - 1.0 / c) / 2.0) + 1.5707963267949;
      RR3 = 6.2831853071796 - RR2;
      RR1 = std::sqrt(((c - 1.0 / c) * (c - 1.0 / c)) + 4.0);
      Nominal_VResolution = std::max(MyRound(1.4 * Nominal_UResolution), Nominal_VResolution);
      S = 1.0 / std::abs(AA);
      Mark1 = complex{0.0, 0.0};
      Mark2 = complex{c, 0.0};
      Mark3 = complex{0.0, 1.0};
      break;
    }
    default:
      break;
  }
  SurfaceSizer = S;
}
