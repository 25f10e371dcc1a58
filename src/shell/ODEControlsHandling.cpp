// Handling of the ODE controls window around drawings.
#include "shell/ODEControlsHandling.h"

#include "math/MyGlobals.h"
#include "ode/ODEOrbitServices.h"
#include "ode/ODEReadouts.h"
#include "shell/GraphicsWindow.h"
#include "shell/ODEControls.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Polling.h"

namespace {

// Readies the two windows for an orbit, draws the orbit of the current category and refreshes the
// readout. HandleODEControlWindow switches the buttons off and neither it nor DrawTheOrbit
// switches them on again, so a drawing sequence has to end with ReactivateODEButtons. The work is
// steered by globals: TheCategory picks the drawing routine, and the initial values, Current_Time,
// TimeSpan and StepSize feed it.
ODEDrawingObserver gDrawingObserver = nullptr;

// Does nothing before start-up has built the window, and skips a button that is still nil, so
// callers need no checks of their own.
template <typename Action>
void ForEachODEButton(Action&& act) {
  xODEControlsWindow* w = XODEControlsAndValuesWindow;
  if (w == nullptr) return;
  xButton* buttons[] = {w->itsStepBackButton, w->itsStepForwardButton, w->itsHalfScaleButton,
                        w->itsTwiceScaleButton, w->itsCreateButton,     w->itsEraseButton,
                        w->itsContinueButton,   w->itsSettingsButton};
  for (xButton* b : buttons)
    if (b != nullptr) act(*b);
}

}  // namespace

void SetODEDrawingObserverForTesting(ODEDrawingObserver observer) { gDrawingObserver = observer; }

void DeactivateODEButtons() {
  ForEachODEButton([](xButton& b) { b.DoActivate(false); });
}

void ReactivateODEButtons() {
  // Flush first, then wait, and only then make the buttons sensitive. The wait is a busy loop of
  // 20 ticks, a third of a second at 60 ticks per second.
  MBFlushEvents(0x3FFFFE);
  const std::uint32_t start = MBTickCount();
  while (MBTickCount() - start < 20) {
  }
  ForEachODEButton([](xButton& b) { b.DoActivate(true); });
}

void HandleODEControlWindow() {
  if (!AnObjectExists) return;
  DeactivateODEButtons();
  ErasePositionAndVelocityData();
  xGWindow* g = XGraphicsWindow;
  if (g != nullptr) {
    g->Select();
    g->DoActivate(true);
    g->DoUpdate();
  }
  SetGWorldOnScreenWorld();
  if (g != nullptr) {
    g->EraseODEPane();
    g->DrawODEPaneAxes();
  }
  if (TheCategory == ODE3D1stOrderCategory || TheCategory == ODE3D2ndOrderCategory) ShowDirectionField3D();
  // Runs for all categories. DrawODEPaneAxes copies the screen to the update bits, so this second
  // pass makes that copy after the direction field call.
  if (g != nullptr) g->DrawODEPaneAxes();
}

void DrawTheOrbit() {
  xGWindow* g = XGraphicsWindow;
  if (g != nullptr) {
    g->Select();
    SetGWorldOnScreenWorld();
    g->XObscureCursor();
  }
  // With the key held only the drawing and the observer are skipped; the refresh and Show below
  // still run.
  if (!OptionButNotCommandIsPressed()) {
    // The span counts from Current_Time, not from 0: at time 2 with a span of 10 the end is 12.
    const double end = Current_Time + TimeSpan;
    switch (TheCategory) {
      case ODE1D1stOrderCategory:
        Draw1D1stOrderOrbit(XInitial, Current_Time, StepSize, end);
        break;
      case ODE1D2ndOrderCategory:
        Draw1D2ndOrderOrbit(XInitial, XDotInitial, Current_Time, StepSize, end);
        break;
      case ODE2D1stOrderCategory:
        Draw2D1stOrderOrbit(XInitial, YInitial, Current_Time, StepSize, end);
        break;
      case ODE2D2ndOrderCategory:
        Draw2D2ndOrderOrbit(XInitial, XDotInitial, YInitial, YDotInitial, Current_Time, StepSize, end);
        break;
      case ODE3D1stOrderCategory:
        Draw3D1stOrderOrbit(XInitial, YInitial, ZInitial, Current_Time, StepSize, end);
        break;
      case ODE3D2ndOrderCategory:
        Draw3D2ndOrderOrbit(XInitial, XDotInitial, YInitial, YDotInitial, ZInitial, ZDotInitial, Current_Time,
                            StepSize, end);
        break;
      case CentralForceCategory:
        // Both positions come before both velocities here, unlike the 2-D second-order call, which
        // alternates them.
        CreateCentralForceOrbit(XInitial, YInitial, XDotInitial, YDotInitial, StepSize);
        break;
      default:
        break;  // the lattice models draw no orbit here
    }
    if (gDrawingObserver != nullptr) gDrawingObserver();
  }
  // Central force keeps its own values; the window shows for it all the same.
  if (TheCategory != CentralForceCategory) UpdateCurrentValues();
  if (WantsCurrentValues && XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Show();
  SetGWorldOnScreenWorld();
}
