// Integration of the Weierstrass data along the lines of the integration grid.
#include <cmath>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsDisplay.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsResolutions.h"
#include "math/MyTypes.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"

namespace {
void DrawSegment(const ComplexVector& a, const ComplexVector& b) {
  UsingStereoWhenAppropriate([&] {
    MoveToComplexVector(a);
    LineToComplexVector(b);
  });
}
}  // namespace

void WeierstrassDatum::IntegrateOverTheGrid(const ComplexVector& InitialImageValue, std::int16_t NumIntermediate,
                                            bool Drawing) {
  if (ItsIntegrationGrid == nullptr || MyComplex3DGrid == nullptr || ContinuationComplexGrid == nullptr) return;
  ComplexGrid& I = *ItsIntegrationGrid;
  ComplexGrid& W = *ContinuationComplexGrid;
  Complex3DGrid& X = *MyComplex3DGrid;
  const std::int32_t nu = std::min<std::int32_t>(UResolution, MaxRes);
  const std::int32_t nv = std::min<std::int32_t>(VResolution, MaxRes);
  const std::uint64_t delay = static_cast<std::uint64_t>(std::max<std::int32_t>(0, MyRound(DrawingMicrosecondDelay * 0.125)));
  const std::int16_t outer = static_cast<std::int16_t>(4 * NumIntermediate);
  auto endOfLine = [&] {
    if (!Drawing) return;
    FlushGraphicsWindowBuffer();
    MicroPause(delay);
  };

  // The line u = UMin.
  X(1, 1) = InitialImageValue;
  ComplexVector current = InitialImageValue;
  ItsSheetValue = complex{1.0, 0.0};
  if (TheSurface == TwistedScherk || TheSurface == ChenGackstatter || TheSurface == Costa_Hoffman_Meeks) {
    FollowLogarithm(EquationPoly(I(1, 1)), complex{0.0, 0.0}, ItsSheetValue);
    W(1, 1) = ItsSheetValue;
  } else if (ItsGenus == 1) {
    FollowSquareRoot(EquationPoly(I(1, 1)), complex{1.0, 0.0}, ItsSheetValue);
    W(1, 1) = ItsSheetValue;
  }
  for (std::int32_t j = 1; j <= nv - 1; ++j) {
    IntegrateAlongSegment(ItsSheetValue, I(1, j), I(1, j + 1), current, outer, current);
    W(1, j + 1) = ItsSheetValue;
    X(1, j + 1) = current;
    if (Drawing) DrawSegment(X(1, j), X(1, j + 1));
  }
  endOfLine();

  // The constant-v lines.
  for (std::int32_t j = 1; j <= nv; ++j) {
    const std::int16_t n = (j == 1 || j == nv) ? outer : NumIntermediate;
    current = X(1, j);
    ItsSheetValue = W(1, j);
    for (std::int32_t i = 1; i <= nu - 1; ++i) {
      IntegrateAlongSegment(ItsSheetValue, I(i, j), I(i + 1, j), current, n, current);
      W(i + 1, j) = ItsSheetValue;
      X(i + 1, j) = current;
      if (Drawing) DrawSegment(X(i, j), X(i + 1, j));
    }
    endOfLine();
  }

  // The constant-u lines, now only drawn.
  if (!Drawing) return;
  for (std::int32_t i = 2; i <= nu; ++i) {
    for (std::int32_t j = 1; j <= nv - 1; ++j) DrawSegment(X(i, j), X(i, j + 1));
    endOfLine();
  }
}
