// Re-evaluation of the minimal-surface parameters at the start of every
// integration pass: admissible (clamped, rounded) parameters written back and
// the constants the Weierstrass data, the grids and the displays read.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// Special points of the parameter domain drawn by the grid displays and used
// by the integration grid.
inline complex Mark1{0.0, 0.0}, Mark2{1.0, 0.0}, Mark3{0.0, 1.0};

// A grid node given by its u and v line numbers.
struct GridIndexPair {
  std::int16_t U = 1;
  std::int16_t V = 1;
};
inline GridIndexPair GridPoint1{}, GridPoint2{};

// Symmetry numbers of the Fujimori-Weber surface: 1/RFW + 1/SFW + 1/TFW = 1.
inline std::int32_t RFW = 0, SFW = 0, TFW = 0;
// The ff whose view the Fujimori-Weber surface's integration last set (-1:
// none yet). The view goes with the symmetry ff gives: an integration sets
// it when ff is another, and a view the user set afterwards, or a file
// opened with its own, stays over the integrations that follow.
inline std::int32_t FujimoriWeberViewFF = -1;

void ReEvaluateWeierstrassParameters();
// Sets the associate family parameter of the surface shown. The triply
// periodic families 927 to 930 take it from ff each time their parameters
// are evaluated (a morph moves it through ff): ff is set with it, so that
// the drawing, a redraw and an opened file all show the angle chosen.
void SetAssociateFamilyParameter(double afp);
// The H family and the Lidinoid take an even number of nominal u lines and
// a multiple of 4 of v lines (counted from 20): the nominal lines rounded so,
// as every evaluation of their parameters rounds them.
void RoundTheNominalResolutions();
// The twist aa the Twisted Scherk surface (915) is drawn with: aa held
// within +-0.97/ee, ee rounded to 2 ... 10.
double TwistedScherkTwist(double aa);
// Takes the present u range as one the symmetric k-noid has snapped to its
// grid (re-evaluations keep it until the range or the resolution changes).
void KeepURangeAsSnapped();
void FindFWSymmetry(std::int32_t FFW, std::int32_t& R, std::int32_t& S, std::int32_t& T);
