// The tabulated pendulum solution (see Pendulum.h).
#include "math/Pendulum.h"

#include <cmath>
#include <limits>

#include "math/MyGlobals.h"
#include "math/MyTypes.h"

namespace {

// The acceleration at position Y.
double ODEDef(double Y) {
  if (AA == 0) return -CC * Y;
  return -CC * std::sin(AA * Y) / AA;
}

// The square of the velocity at position NY on the solution that has velocity
// DY at position Y, by conservation of energy.
double ODE2Ist(double Y, double NY, double DY) {
  if (AA == 0) return DY * DY + CC * (Y * Y - NY * NY);
  return DY * DY - 2 * CC * (std::cos(AA * Y) - std::cos(AA * NY)) / (AA * AA);
}

// One step of size DS: the value by a Runge-Kutta-Nystroem form, the speed
// from energy conservation and its sign from a simple velocity update.
void ODEStep(double DS, double& NT, double& NVal, double& NDVal) {
  NT = NT + DS;
  const double D2Val = ODEDef(NVal);
  const double MVal = NVal + 0.5 * DS * (NDVal + 0.25 * DS * D2Val);
  const double D2MVal = ODEDef(MVal);
  const double NewValue = NVal + DS * (NDVal + DS * (D2Val + 2 * D2MVal) / 6);
  NDVal = Sgn(NDVal + DS * D2MVal) * std::sqrt(std::fabs(ODE2Ist(NVal, NewValue, NDVal)));
  NVal = NewValue;
}

ODEfunctionValue& Table() {
  if (MyODEfunctionValue == nullptr) {
    // Normally start-up has allocated the table; it lives for the whole run.
    static ODEfunctionValue OwnTable{};
    MyODEfunctionValue = &OwnTable;
  }
  return *MyODEfunctionValue;
}

}  // namespace

int32_t PendulumReadSteps(double DT) {
  const double Stp = 20.0 / 1000;
  if (std::fabs(DT) < Stp) return 4;
  const double Steps = 4 * std::fabs(DT / Stp) + 1.0;
  return Steps > kMaxPendulumReadSteps ? kMaxPendulumReadSteps : MyRound(Steps);
}

double ODEFunction2nd(double T, double Val0, double DVal0, bool ArrayDone) {
  ODEfunctionValue& Y = Table();
  double NT = 0;
  double NVal = 0;
  double NDVal = 0;
  if (!ArrayDone) {
    const int32_t NrPts = 1000;
    const double Stp = 20.0 / NrPts;
    for (int Sig = 1; Sig >= -1; Sig -= 2) {
      NT = 0;
      NVal = Val0;
      NDVal = DVal0;
      Y[0] = Val0;
      for (int32_t J = 1; J <= NrPts; ++J) {
        for (int K = 1; K <= 8; ++K) ODEStep(Sig * Stp * 0.125, NT, NVal, NDVal);
        Y[Sig * J] = NVal;
      }
    }
    return NVal;
  }

  if (std::isnan(T)) return std::numeric_limits<double>::quiet_NaN();
  const double Stp = 20.0 / 1000;
  int32_t J = MyRound(50.0 * T);
  if (J < -999) J = -999;
  if (J > 999) J = 999;
  NVal = Y[J];
  NDVal = std::sqrt(std::fabs(ODE2Ist(HH, NVal, BB)));
  if (Y[J + 1] < Y[J]) NDVal = -NDVal;  // the solution is falling there
  NT = J * Stp;
  const double DT = T - NT;
  const int32_t NrPts = PendulumReadSteps(DT);
  // A value that has become NaN stays NaN through every later step (a time
  // far beyond the table overflows the first steps): it is returned at once
  // rather than after up to kMaxPendulumReadSteps steps that cannot change it.
  for (int32_t K = 1; K <= NrPts && !std::isnan(NVal); ++K) ODEStep(DT / NrPts, NT, NVal, NDVal);
  return NVal;
}

double PendulumODEFunc(double T) { return ODEFunction2nd(T, HH, BB, true); }
