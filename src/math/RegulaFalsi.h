// Root finding by an improved regula falsi: a zero of a real function of one
// real variable near a given interval. The routine first makes sure it holds
// an interval on which the function changes sign (halving the given interval
// once, or shifting it sideways up to 15 times), then runs a weighted regula
// falsi until the absolute function value is at most the tolerance.
#pragma once

#include <cmath>
#include <cstdint>

#include "math/MyTypes.h"

// The refinement stops after this many secant steps without reaching the
// tolerance; the call then fails.
constexpr int kMaxRegulaFalsiSteps = 300;

// The failure messages, shown through TellUser when the caller asks for them.
// J = -1: a function value is not a number (LeftValue is the value at the
// left end of the bracket); any other J: |f| has a local minimum without a
// sign change at the halving (J = 0) or after the J-th shift.
void RegulaFalsiGetOutMessage(int16_t J, double LeftValue);
void RegulaFalsiMonotoneMessage();

// Finds a zero of TheFunction near [A, B]. True when a root was found:
// ApproxRoot is then the root and Value the function value there, with
// |Value| <= Tolerance. False when no sign change could be established, when
// the refinement meets a value that is not a number or an estimate that is not
// finite, or when it does not reach the tolerance within kMaxRegulaFalsiSteps
// steps; ApproxRoot and Value are then left as the caller had them.
// With WantsAMessage, failures of the bracket search are told to the user.
template <typename Fn>
bool ImprovedRegulaFalsi(Fn&& TheFunction, double A, double B, double Tolerance, double& ApproxRoot,
                         double& Value, bool WantsAMessage) {
  double Args[3];    // [1..2]: the bracket ends
  double Values[3];  // [1..2]: the function values there
  int16_t Index = 1;
  int16_t Count = 1;
  bool Result = true;
  bool NonLocFlag = false;

  auto GetOut = [&](int16_t J) {
    if (WantsAMessage) RegulaFalsiGetOutMessage(J, Values[1]);
    Result = false;
    NonLocFlag = true;
  };

  auto Initialize = [&]() {
    Args[1] = A;
    Args[2] = B;
    const double M = (A + B) * 0.5;
    Values[1] = TheFunction(A);
    if (std::isnan(Values[1])) {
      GetOut(-1);
      return;
    }
    Values[2] = TheFunction(B);
    if (std::isnan(Values[2])) {
      GetOut(-1);
      return;
    }
    const double FM = TheFunction(M);
    if (std::isnan(FM)) {
      GetOut(-1);
      return;
    }
    Index = 1;
    Count = 1;
    // Halving.
    if (!(Values[1] * FM > 0)) {
      Args[2] = M;
      Values[2] = FM;
    } else if (!(Values[2] * FM > 0)) {
      Args[1] = M;
      Values[1] = FM;
    } else if (std::fabs(FM) < std::fabs(Values[1]) && std::fabs(FM) < std::fabs(Values[2])) {
      GetOut(0);
      return;
    }
    // Sideways search, at most 15 shifts of the interval's width.
    const double W = B - A;
    for (int16_t I = 1; I < 16; ++I) {
      if (!(Values[1] * Values[2] > 0)) return;
      if (std::fabs(Values[2]) > std::fabs(Values[1])) {
        Args[2] = Args[1];
        Args[1] = Args[1] - W;
        Values[2] = Values[1];
        Values[1] = TheFunction(Args[1]);
        if (std::isnan(Values[1])) {
          GetOut(-1);
          return;
        }
        if (Values[1] * Values[2] > 0 && std::fabs(Values[2]) < std::fabs(Values[1])) {
          GetOut(I);
          return;
        }
      } else {
        Args[1] = Args[2];
        Args[2] = Args[2] + W;
        Values[1] = Values[2];
        Values[2] = TheFunction(Args[2]);
        if (std::isnan(Values[2])) {
          GetOut(-1);
          return;
        }
        if (Values[1] * Values[2] > 0 && std::fabs(Values[2]) > std::fabs(Values[1])) {
          GetOut(I);
          return;
        }
      }
    }
  };

  auto DoSpecialCases = [&]() {
    if (Values[1] * Values[2] > 0) {
      if (WantsAMessage) RegulaFalsiMonotoneMessage();
      Result = false;
      NonLocFlag = true;
    } else if (Values[1] == 0) {
      ApproxRoot = Args[1];
      Value = 0;
      Result = true;
      NonLocFlag = true;
    }
  };

  Initialize();
  if (NonLocFlag) return Result;
  DoSpecialCases();
  if (NonLocFlag) return Result;

  // Weighted regula falsi.
  double U = (Args[1] * Values[2] - Args[2] * Values[1]) / (Values[2] - Values[1]);
  double V = TheFunction(U);
  int Steps = 0;
  while (std::fabs(V) > Tolerance) {
    if (++Steps > kMaxRegulaFalsiSteps) return false;
    if (Sgn(V) == Sgn(Values[Index])) {
      ++Count;
    } else {
      Index = static_cast<int16_t>(3 - Index);
      Count = 1;
    }
    const double Ratio = V / Values[Index];
    const double Weight = Count * (0.25 < Ratio * Ratio ? 0.25 : Ratio * Ratio);
    Args[Index] = U;
    Values[Index] = V;
    U = (Args[1] * Values[2] - Args[2] * Values[1]) / (Values[2] - Values[1]);
    U = (Weight * Args[3 - Index] + U) / (1 + Weight);
    V = TheFunction(U);
  }
  // A value that is not a number ends the loop above; so does an estimate
  // formed from equal end values. Neither is a root.
  if (std::isnan(V) || !std::isfinite(U)) return false;
  ApproxRoot = U;
  Value = V;
  return Result;
}
