// Integration of the Weierstrass data along the lines of the integration grid.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsDisplay.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsResolutions.h"
#include "math/MyGlobalsAnimation.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsView.h"
#include "math/MyTypes.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "minimalsurfaces/WeierstrassPreimageGrid.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/LongCommands.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "render/SurfaceGrid.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"

namespace {
// The window title of the Fujimori-Weber surface: its ff and its symmetry
// numbers.
Str255 FujimoriWeberTitle() {
  Str255 title = GraphicsWindowTitle;
  title.Append(std::string_view(" ="));
  const std::int32_t f = MyRound(FF);
  // One digit is appended for 1 to 9, and "10" for every other rounded value, including those
  // below 1.
  if (f >= 1 && f <= 9)
    title.AppendChar(static_cast<char>('0' + f));
  else
    title.Append(std::string_view("10"));
  title.Append(std::string_view(".  Symmetry: ("));
  // 48 is the character code of '0', so the three symmetry numbers read correctly only as single
  // digits, 0 to 9.
  title.AppendChar(static_cast<char>(48 + RFW));
  title.AppendChar(',');
  title.AppendChar(static_cast<char>(48 + SFW));
  title.AppendChar(',');
  title.AppendChar(static_cast<char>(48 + TFW));
  title.AppendChar(')');
  return title;
}

void DrawSegment(const ComplexVector& a, const ComplexVector& b) {
  // Move and line share one callback, so each run of it draws a whole segment from its own
  // starting point.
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
  // The product must fit 16 bits: NumIntermediate may be at most 8191, which gives 32764.
  const std::int16_t outer = static_cast<std::int16_t>(4 * NumIntermediate);
  auto endOfLine = [&] {
    if (!Drawing) return;
    FlushGraphicsWindowBuffer();
    MicroPause(delay);
  };

  // The line u = UMin.
  X(1, 1) = InitialImageValue;
  ComplexVector current = InitialImageValue;
  // Seeds the sheet at node [1, 1]: the logarithm nearest 0 for three surfaces, the square root
  // nearest 1 for genus 1. Other surfaces leave W(1, 1) as they find it, and the line j = 1 reads
  // it below, so CreateItsContinuationGrid has to run before this walk.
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
  auto spin = [] {
    if (SpinningWanted && XGraphicsWindow != nullptr) XGraphicsWindow->XSpinCursor();
  };
  for (std::int32_t j = 1; j <= nv; ++j) {
    spin();
    const std::int16_t n = (j == 1 || j == nv) ? outer : NumIntermediate;
    // Each constant-v line restarts from the point and the sheet stored on the line u = UMin.
    // Errors gathered along one line therefore do not pass to the next, but both stored values
    // must exist before this loop.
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
  for (std::int32_t i = 2; i <= nu; ++i) {
    spin();
    if (!Drawing) continue;
    for (std::int32_t j = 1; j <= nv - 1; ++j) DrawSegment(X(i, j), X(i, j + 1));
    endOfLine();
  }
}

void WeierstrassDatum::DrawUAndVCurves(const ComplexVector& InitialImageValue, std::int16_t NumIntermediate,
                                       bool WithGraphic) {
  const bool Drawing = WithGraphic && !AnimationInProgress;
  if (!MemoryForMyComplexGridsExists) return;
  BasicPieceNr = 1;
  // One pass for most surfaces; for Planar2Cat2 the counter goes 1, 2, 3 and the loop ends. It is
  // set back to 1 afterwards because other code takes 1 as the resting value.
  while (BasicPieceNr == 1 || (BasicPieceNr == 2 && TheSurface == Planar2Cat2)) {
    // Parameters and pre-image are rebuilt in every pass, since CreateItsIntegrationGrid may
    // rewrite the nodes, the resolutions and even RR1 to RR3 or the u range.
    ReEvaluateWeierstrassParameters();
    if (XGPort != nullptr) XGPort->XClipRect(GraphicsScreen);
    CreateStandardPreimageGrid();
    ItsPreGrid = PreImageComplexGrid;
    ItsIntegrationGrid = ImageComplexGrid;
    ItsComplexSurfaceGrid = MyComplex3DGrid;
    if (!AnimationInProgress && XGraphicsWindow != nullptr) {
      // Only a picture that is drawn erases the window.
      if (Drawing) {
        XGraphicsWindow->Select();
        XGraphicsWindow->XEraseRect(UpdateRect);
      }
      if (TheSurface == FujimoriWeber) XGraphicsWindow->SetTitle(FujimoriWeberTitle());
    }
    // The order is fixed: the continuation follows the nodes of the integration grid, and the walk
    // then uses both.
    CreateItsIntegrationGrid();
    CreateItsContinuationGrid();
    if (Drawing) ClearGraphicsScreen();
    IntegrateOverTheGrid(InitialImageValue, NumIntermediate, Drawing);
    // The first piece is copied out before the second pass overwrites MyComplex3DGrid. The
    // resolutions are read only now because building the integration grid can change them.
    if (TheSurface == Planar2Cat2 && BasicPieceNr == 1 && MyComplex3DGrid0 != nullptr) {
      const std::int32_t nu = std::min<std::int32_t>(UResolution, MaxRes);
      const std::int32_t nv = std::min<std::int32_t>(VResolution, MaxRes);
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) (*MyComplex3DGrid0)(i, j) = (*MyComplex3DGrid)(i, j);
    }
    ++BasicPieceNr;
  }
  BasicPieceNr = 1;
}
