// Support box.
#include "render/SupportBox.h"

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/DemonstrationSurfaces.h"
#include "toolbox/GraphPort.h"

namespace {
// Signs of (X, Y, Z) of the corners 1 .. 10.
constexpr int kSigns[11][3] = {{0, 0, 0},   {1, 1, 1},    {1, -1, 1},  {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1},
                               {1, 1, -1},  {1, -1, -1},  {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}};
}  // namespace

std::vector<SupportBoxStroke> SupportBoxStrokes(bool OnlyFront) {
  std::vector<SupportBoxStroke> s;
  if (OnlyFront) {
    s.push_back({1, true});
    for (int k = 2; k <= 6; ++k) s.push_back({k, false});
    for (int k = 2; k <= 4; ++k) {
      s.push_back({k, true});
      s.push_back({k + 5, false});
    }
    if (DisplayStyle != 3) return s;
  }
  s.push_back({6, true});
  for (int k = 7; k <= 10; ++k) s.push_back({k, false});
  return s;
}

vector SupportBoxCorner(int k, const vector& X, const vector& Y) {
  const vector Z = CrossFcn(X, Y);
  const int* g = kSigns[k];
  return ScalarTimesVector(
      AA, VectorSumFcn(ScalarTimesVector(g[0], X), VectorSumFcn(ScalarTimesVector(g[1], Y), ScalarTimesVector(g[2], Z))));
}

void DrawTheSupportBox(const vector& X, const vector& Y, bool Front) {
  const vector saved = PreRenderingTranslation;
  XGPort->XSetPenSize(3, 3);
  SetAppropriateForeAndBackColors(XGPort);
  TakeTheSupportBoxProjection();
  const std::vector<SupportBoxStroke> strokes = SupportBoxStrokes(Front);
  UsingStereoWhenAppropriate([&] {
    SetPreRenderingTranslation(0.0, 0.0, 0.0);
    for (const SupportBoxStroke& s : strokes) {
      const vector p = SupportBoxCorner(s.Corner, X, Y);
      if (s.Move)
        MoveToPoint3D(p);
      else
        LineToPoint3D(p);
    }
  });
  MicroPause(30000);
  SetPreRenderingTranslation(saved.X, saved.Y, saved.Z);
  XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
}

void TakeTheSupportBoxProjection() {
  if (!WantsAnaglyphStereo && !WantsCrossEyedStereo && !WantsParallelViewStereo) TheProjection = Orthographic;
}

// The body's place in its box follows from the camera's axes. A turned
// camera opens from its file lines (10 decimals), so the place is made from
// the axes as those lines hold them: the view saved and the view opened put
// the body at the same translation, to the last decimal of its lines.
void SupportPreRender(const vector& X, const vector& Y) {
  const auto held = [](const vector& v) {
    return vector{AsAFileLineHoldsIt(v.X), AsAFileLineHoldsIt(v.Y), AsAFileLineHoldsIt(v.Z)};
  };
  const vector x = held(X), y = held(Y);
  const vector z = CrossFcn(x, y);
  SetPreRenderingTranslation(AA - Support3DV(x), AA - Support3DV(y), AA - Support3DV(z));
}

void PlaceTheBodyInItsSupportBox() {
  if (TheSurface != ConstantWidth) return;
  SupportPreRender(ImagePlaneXDirection, ImagePlaneYDirection);
  TakeTheSupportBoxProjection();
}
