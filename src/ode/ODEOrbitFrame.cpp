// The frame around every orbit: polling, drawing of a step, set-up and clean-up.
#include "ode/ODEOrbitFrame.h"

#include <algorithm>
#include <cmath>

#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "ode/ODEOrbitServices.h"
#include "render/Axes.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SpentStops.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"

std::int16_t OrbitPenSize() {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(DotSize, 0, 32767));
}

namespace {
bool gKeyRead = false;
std::uint64_t gKeyReadAt = 0;
int gPendingKey = -1;
}  // namespace

int PendingOrbitKey() {
  const std::uint64_t now = MBPollMicroseconds();
  if (!gKeyRead || now - gKeyReadAt >= kInputPollInterval) {
    unsigned char key = 0;
    std::uint32_t modifiers = 0;
    gPendingKey = MBKeyDownPending(key, modifiers) ? key : -1;
    gKeyRead = true;
    gKeyReadAt = now;
  }
  return gPendingKey;
}

void RereadPendingOrbitKey() {
  gKeyRead = false;
  RereadPolledInput();
}

void ODESpeedAndStopControl(std::int32_t& TheWaitCount, bool& TheTimeToStop) {
  TheWaitCount = (TheWaitCount + 1) % 1024;
  if (PendingOrbitKey() == kDeleteKey) return;
  // Slow motion and the direction fields pace the orbit at every step; the
  // still picture after an animation is drawn at once, unpaced (a stop has
  // done its work), and reads the input as an orbit at full speed does: an
  // orbit of a hundred thousand steps would otherwise look at the input
  // several times a step, after the stop as before it.
  const bool paced = (WantsSlowMotionRendering || WantsDirectionFields) && !AStopIsSpent();
  if (TheWaitCount == 0 || paced) {
    CheckForSlowMotionRendering(DrawingMicrosecondDelay);
    // The abort polls' reading answers for the modifiers, the button and the
    // key: one query of the X server at most, which waits for the drawing
    // sent so far, instead of one per question.
    const std::uint32_t modifiers = PolledModifiers();
    if ((modifiers & kMBCommandModifier) != 0) {
      if (UserWantsAbort()) TheTimeToStop = true;
    } else {
      // Escape or Control-period queued behind other keys, and a click too
      // short for the button's state to show it, stop the orbit as well.
      TheTimeToStop = TheTimeToStop || StopKeyPending() ||
                      (modifiers & kMBButtonModifier) != 0 || UserWantsSlowAbort();
    }
  }
}

namespace {

bool Finite(double a, double b, double c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

void PlaneDot(double x, double y) {
  MoveToXY(x, y);
  LineToXY(x, y);
}

void SpaceDot(double x, double y, double z) {
  MoveToXYZ(x, y, z);
  LineToXYZ(x, y, z);
}

}  // namespace

void DrawDotsAndDashes(double X0, double Y0, double Z0, double X1, double Y1, double Z1) {
  const int key = PendingOrbitKey();
  if (key >= '0' && key <= '9') {
    const std::int16_t digit = static_cast<std::int16_t>(key - '0');
    DotSize = digit;
    if (XGPort != nullptr) XGPort->XSetPenSize(digit, digit);
  }
  const double s = Dot_Spacing;
  if (Finite(X0, Y0, Z0) && Finite(X1, Y1, Z1)) {
    switch (TheCategory) {
      case ODE1D1stOrderCategory:
        if (s == 0) {
          MoveToXY(X0, Y0);
          LineToXY(X1, Y1);
        } else if (s < 0 || DotTime > s) {
          PlaneDot(X1, Y1);
        }
        break;
      case ODE2D1stOrderCategory:
      case ODE1D2ndOrderCategory:
      case ODE2D2ndOrderCategory:
        if (s == 0 || (s < 0 && DotTime > -s)) {
          MoveToXY(X0, Y0);
          LineToXY(X1, Y1);
        } else if (s > 0 && DotTime > s) {
          PlaneDot(X1, Y1);
        }
        break;
      case ODE3D1stOrderCategory:
      case ODE3D2ndOrderCategory:
        if (s == 0) {
          MoveToXYZ(X0, Y0, Z0);
          LineToXYZ(X1, Y1, Z1);
        } else if (s > 0) {
          if (DotTime > s) SpaceDot(X1, Y1, Z1);
        } else if (DotTime > -s) {
          MoveToXYZ(X0, Y0, Z0);
          LineToXYZ(0.8 * X0 + 0.2 * X1, 0.8 * Y0 + 0.2 * Y1, 0.8 * Z0 + 0.2 * Z1);
        }
        break;
      default:
        break;
    }
  }
  FlushGraphicsWindowBuffer();
}

void DrawOrbitPreamble(double StartTime, double StepSize, double EndTime) {
  (void)StepSize;
  xGWindow* g = XGraphicsWindow;
  if (g != nullptr) g->Select();
  SetGWorldOnScreenWorld();
  if (g != nullptr) {
    g->DrawODEPaneAxes();
    // The run's time span fills the pane's width; a span or scale that gives
    // no finite width leaves the last scale.
    const double scale =
        (ScreenWidth - g->itsODEPaneOrigin.H - 5) / ((EndTime - StartTime) * static_cast<double>(Graphic_Scale));
    if (std::isfinite(scale)) g->itsODEPaneLHScale = scale;
  }
  FastAbortWanted = false;
  if (XGPort != nullptr) XGPort->XSetPenMode(patCopy);
  Saved_ViewPoint = ViewPoint;
  DrawAxes();
  CopyScreenToUpdateBits();
  UpdateParameterReferences();
  if (XGPort != nullptr) XGPort->XSetPenSize(OrbitPenSize(), OrbitPenSize());
}

void DrawOrbitPostamble() {
  CopyScreenToUpdateBits();
  CurrentDisplayedFrame = -2;
  ViewPoint = Saved_ViewPoint;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->DoRedraw(UpdateRect);
}
