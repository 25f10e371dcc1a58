// Surface wave fronts (see SurfaceWaveFronts.h).
#include "surfaces/SurfaceWaveFronts.h"

#include <algorithm>
#include <string_view>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/PainterSort.h"
#include "render/SurfaceNormals.h"
#include "render/Wireframe.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "surfaces/Curvature.h"
#include "toolbox/EventQueue.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Memory.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// Takes the pending abort key press (Escape or a modifier with ".") off the
// input queue, together with the key releases queued before it. Each pass
// takes the first input event; the bound only guards against a queue that
// refills as fast as it is read.
void TakeAbortKeyPresses() {
  auto abortKeyPending = [] {
    RereadPolledInput();
    return StopKeyPending();
  };
  for (int pass = 0; pass < 64 && abortKeyPending(); ++pass)
    if (EventQueueTakeHead() == kNoQueuedEvent) break;
  RereadPolledInput();
}

SurfaceWaveFrontFrameObserver gFrameObserver = nullptr;

std::int16_t UsedU() { return static_cast<std::int16_t>(std::clamp<std::int32_t>(UResolution, 1, MaxRes)); }
std::int16_t UsedV() { return static_cast<std::int16_t>(std::clamp<std::int32_t>(VResolution, 1, MaxRes)); }

template <typename Node>
void ReplaceEveryUsedNode(Node&& node) {
  const std::int16_t nu = UsedU(), nv = UsedV();
  for (std::int16_t i = 1; i <= nu; ++i)
    for (std::int16_t j = 1; j <= nv; ++j) (*MySurface)(i, j) = node(i, j);
}

void DrawTheGridAndFlush() {
  DrawWireframeSurface();
  XGPort->XFlushPortBuffer();
}

void StandardColours() { SetAppropriateForeAndBackColors(XGPort); }

}  // namespace

void SetSurfaceWaveFrontFrameObserverForTesting(SurfaceWaveFrontFrameObserver observer) { gFrameObserver = observer; }

vector FocalPoint1(std::int16_t I, std::int16_t J) {
  const double k1 = PrincipalCurvature1(I, J);
  return VectorSumFcn((*MySurface)(I, J), ScalarTimesVector(1 / k1, (*SurfaceNormalField)(I, J)));
}

vector FocalPoint2(std::int16_t I, std::int16_t J) {
  const double k2 = PrincipalCurvature2(I, J);
  return VectorSumFcn((*MySurface)(I, J), ScalarTimesVector(1 / k2, (*SurfaceNormalField)(I, J)));
}

void DrawFirstFocalSurface() {
  ReplaceEveryUsedNode(FocalPoint1);
  DrawTheGridAndFlush();
}

void DrawSecondFocalSurface() {
  ReplaceEveryUsedNode(FocalPoint2);
  DrawTheGridAndFlush();
}

void EvolveSurfaceWaveFrontOneStep() {
  ReplaceEveryUsedNode([](std::int16_t i, std::int16_t j) {
    return VectorSumFcn((*MySurface)(i, j), ScalarTimesVector(StepSize, (*SurfaceNormalField)(i, j)));
  });
}

void DrawParallelSurfaceAndFirstAndSecondFocalSurfacesToUpdate() {
  SetGWorldUpdateWorld();
  StandardColours();
  ClearGraphicsScreen();
  EvolveSurfaceWaveFrontOneStep();
  if (ShiftIsPressed()) CopyFirstOffscreenWorldToUpdateBits();
  DrawWireframeSurface();
  SetGWorldOnScreenWorld();
  CopyUpdateBitsToScreen();
}

void ShowWaveFrontEvolutionOfMySurface() {
  Surface* saved = nullptr;
  Str255 savedTitle;

  // The surface's own grid, kept while MySurface holds focal surfaces and
  // fronts. Memory is asked for twice; the message is given once for as long
  // as UserGivenLowMemoryWarning stays set.
  auto SaveMySurface = [&]() {
    saved = MBNewPtrTo<Surface>();
    if (saved == nullptr) saved = MBNewPtrTo<Surface>();
    if (saved == nullptr) {
      if (!UserGivenLowMemoryWarning) TellUser("Insufficient memory available to show wave-front evolution.");
      UserGivenLowMemoryWarning = true;
      return false;
    }
    const std::int16_t nu = UsedU(), nv = UsedV();
    for (std::int16_t i = 1; i <= nu; ++i)
      for (std::int16_t j = 1; j <= nv; ++j) (*saved)(i, j) = (*MySurface)(i, j);
    return true;
  };
  auto RestoreMySurface = [&]() {
    const std::int16_t nu = UsedU(), nv = UsedV();
    for (std::int16_t i = 1; i <= nu; ++i)
      for (std::int16_t j = 1; j <= nv; ++j) (*MySurface)(i, j) = (*saved)(i, j);
  };
  auto SetTemporaryTitle = [&]() {
    if (XGraphicsWindow == nullptr) return;
    savedTitle = XGraphicsWindow->GetTitle();
    Str255 title = savedTitle;
    title.Append(std::string_view(" --- Press Shift to See FocalSet"));
    XGraphicsWindow->SetTitle(title);
  };
  auto DrawFirstAndSecondFocalSurfacesToFirstOffscreen = [&]() {
    SetGWorldFirstOffscreenWorld();
    StandardColours();
    ClearGraphicsScreen();
    DrawFirstFocalSurface();
    Pause(30);
    RestoreMySurface();
    DrawSecondFocalSurface();
    Pause(30);
    RestoreMySurface();
    SetGWorldOnScreenWorld();
  };

  if (TheOriginalSurfaceType != ParametricType) return;
  if (MySurface == nullptr || SurfaceNormalField == nullptr) return;
  if (!CurvatureArraysAreCreated) CreateGaussAndMeanCurvatureArrays();
  if (!CurvatureArraysAreCreated) return;
  if (!SaveMySurface()) return;
  const std::int16_t savedDisplayStyle = DisplayStyle, savedDrawOrder = DrawOrder;
  DisplayStyle = WireframeStyle;
  if (TheSurface == Cyclide) StepSize = -StepSize;
  GetSurfaceNormalField();
  if (!CurvatureArraysAreCreated) CreateGaussAndMeanCurvatureArrays();

  ClearGraphicsScreen();
  CopyScreenToUpdateBits();
  Pause(30);
  DrawFirstFocalSurface();
  RestoreMySurface();
  Pause(30);
  CopyUpdateBitsToScreen();
  DrawFirstAndSecondFocalSurfacesToFirstOffscreen();
  DrawSecondFocalSurface();
  RestoreMySurface();
  Pause(30);
  SetTemporaryTitle();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->XObscureCursor();

  std::int32_t k = 0;
  do {
    CheckForSlowMotionRendering(20000);
    DrawParallelSurfaceAndFirstAndSecondFocalSurfacesToUpdate();
    if (gFrameObserver != nullptr) gFrameObserver(k);
    ++k;
    IfSpaceBarIsPressedThenFreezeAction();
  } while (!UserWantsAbort());

  if (XGraphicsWindow != nullptr) {
    XGraphicsWindow->SetTitle(savedTitle);
    XGraphicsWindow->ShowGraphicsOnly();
    XGraphicsWindow->XInitCursor();
  }
  DisplayStyle = savedDisplayStyle;
  DrawOrder = savedDrawOrder;
  if (TheSurface == Cyclide) StepSize = -StepSize;
  // The grid still holds the last front: it is drawn with the user's own
  // display settings before the starting surface comes back. The key that
  // stopped the loop has done its work; left queued it would stop this
  // painting after its first patches.
  TakeAbortKeyPresses();
  DrawProjectedSurface(static_cast<std::int16_t>(UResolution), static_cast<std::int16_t>(VResolution));
  RestoreMySurface();
  MBDisposePtr(saved);
}
