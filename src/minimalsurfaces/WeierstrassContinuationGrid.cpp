// The continuation grid: the sheet of the multivalued part of the Weierstrass
// data at every node of the integration grid, continued from the first node.
#include <algorithm>
#include <functional>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsResolutions.h"
#include "minimalsurfaces/WeierstrassDatum.h"

// Picks a pair of functions for the surface, start for the first node and step for a move between
// neighbours, then walks the grid with it: along the nodes (i, 1) first, and from each of those
// along its j line. The value being carried sits in ItsSheetValue, so the call changes that
// member, and each node's copy goes into ContinuationComplexGrid. The integration grid must be
// filled beforehand. A surface without such a pair, like a missing grid, ends the call with
// nothing written.
void WeierstrassDatum::CreateItsContinuationGrid() {
  if (ItsIntegrationGrid == nullptr || ContinuationComplexGrid == nullptr) return;
  // start(z) gives the sheet at the first node, step(from, to, sheet) carries
  // the sheet along one segment of the grid.
  std::function<complex(complex)> start;
  std::function<void(complex, complex, complex&)> step;
  // near is captured by value because the returned function runs after logOf has returned; a
  // reference would dangle.
  const auto logOf = [this](complex near) {
    return [this, near](complex z) {
      complex s{};
      FollowLogarithm(EquationPoly(z), near, s);
      return s;
    };
  };
  // s is both the old sheet and the result, so the neighbour's value selects the new one; the
  // segment's start point is not needed.
  const auto followLog = [this](complex, complex to, complex& s) { FollowLogarithm(EquationPoly(to), s, s); };
  const auto rootOf = [this](complex near) {
    return [this, near](complex z) {
      complex s{};
      FollowSquareRoot(EquationPoly(z), near, s);
      return s;
    };
  };
  const auto followRoot = [this](complex, complex to, complex& s) { FollowSquareRoot(EquationPoly(to), s, s); };

  const bool higherGenus = ItsGenus >= 3 && ItsGenus <= 5;
  if (ItsGenus == 0 && TheSurface == TwistedScherk) {
    start = logOf(complex{0.0, 0.0});
    step = followLog;
  } else if (ItsGenus == 1) {
    start = rootOf(complex{1.0, 0.0});
    step = followRoot;
  } else if (higherGenus && (TheSurface == Schwarz_PD_Family || TheSurface == Gyroid)) {
    const std::int16_t eq = ItsEqNr;
    start = [eq](complex z) {
      complex s{};
      GetStartingValue(eq, z, s);
      return s;
    };
    // An algebraic equation is followed along the segment itself, so this step needs both ends.
    step = [eq](complex from, complex to, complex& s) { FollowEquation(eq, from, to, 2, s); };
  } else if (higherGenus && (TheSurface == Schwarz_H_Family || TheSurface == Lidinoid ||
                             TheSurface == SchoenSSFamily || TheSurface == SchoenTW)) {
    start = rootOf(complex{1.0, 0.0});
    step = followRoot;
  } else if (higherGenus && TheSurface == Neovius) {
    // The same radicand that ThreeDIntegrand follows for this surface, so the stored sheets fit
    // its w.
    const auto onePlusSquare = [this](complex z) {
      const complex w = EquationPoly(z);
      return complex{1.0, 0.0} + w * w;
    };
    start = [onePlusSquare](complex z) {
      complex s{};
      FollowSquareRoot(onePlusSquare(z), complex{1.0, -1.0}, s);
      return s;
    };
    step = [onePlusSquare](complex, complex to, complex& s) { FollowSquareRoot(onePlusSquare(to), s, s); };
  } else if (higherGenus && TheSurface == SchoenHT) {
    start = logOf(complex{1.0, 0.0});
    step = followLog;
  } else if (higherGenus && TheSurface == FujimoriWeber) {
    start = [](complex z) {
      complex s{};
      FollowLogarithm(ThetaQuotient(z, CC, NFW), complex{1.0, 0.0}, s);
      return s;
    };
    step = [](complex, complex to, complex& s) { FollowLogarithm(ThetaQuotient(to, CC, NFW), s, s); };
  } else {
    return;
  }

  const ComplexGrid& I = *ItsIntegrationGrid;
  ComplexGrid& W = *ContinuationComplexGrid;
  const std::int32_t nu = std::min<std::int32_t>(UResolution, MaxRes);
  const std::int32_t nv = std::min<std::int32_t>(VResolution, MaxRes);
  ItsSheetValue = start(I(1, 1));
  W(1, 1) = ItsSheetValue;
  for (std::int32_t i = 2; i <= nu; ++i) {
    step(I(i - 1, 1), I(i, 1), ItsSheetValue);
    W(i, 1) = ItsSheetValue;
  }
  // Each line restarts from its own (i, 1) instead of the end of the line before, which may lie
  // far away. Node (3, 2) is reached through (1, 1), (2, 1), (3, 1).
  for (std::int32_t i = 1; i <= nu; ++i) {
    ItsSheetValue = W(i, 1);
    for (std::int32_t j = 2; j <= nv; ++j) {
      step(I(i, j - 1), I(i, j), ItsSheetValue);
      W(i, j) = ItsSheetValue;
    }
  }
  // Otherwise the member keeps the sheet of the last node visited; here it goes back to the first
  // node's.
  if (TheSurface == TwistedScherk) ItsSheetValue = W(1, 1);
}
