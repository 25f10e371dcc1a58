// The ODE controls and current values window and the ODE category predicates.
#include "shell/ODEControls.h"

#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/UsersChoicesTable.h"
#include "render/Camera.h"
#include "toolbox/ToolkitStart.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ODEControlsHandling.h"
#include "shell/ScreenBuffers.h"
#include "dialogs/SettingsDialogs.h"
#include "ode/ODEOrbitServices.h"
#include "render/Axes.h"
#include "toolbox/NumberText.h"
#include "toolbox/WindowFocus.h"

// ---- Predicates --------------------------------------------------------------

bool TheODEIs1stOrder() {
  // Order and dimension are read from TheCategory alone. For a category that is not an ODE, both
  // order tests and the three dimension tests give false, so a false here does not imply second
  // order.
  return TheCategory == ODE1D1stOrderCategory || TheCategory == ODE2D1stOrderCategory ||
         TheCategory == ODE3D1stOrderCategory;
}
bool TheODEIs2ndOrder() {
  return TheCategory == ODE1D2ndOrderCategory || TheCategory == ODE2D2ndOrderCategory ||
         TheCategory == ODE3D2ndOrderCategory;
}
bool TheODEIs1D() { return TheCategory == ODE1D1stOrderCategory || TheCategory == ODE1D2ndOrderCategory; }
bool TheODEIs2D() { return TheCategory == ODE2D1stOrderCategory || TheCategory == ODE2D2ndOrderCategory; }
bool TheODEIs3D() { return TheCategory == ODE3D1stOrderCategory || TheCategory == ODE3D2ndOrderCategory; }
// Tests TheODE, the chosen equation, and not TheCategory, so a caller that needs an ODE category
// to be current has to check that separately.
bool TheODEIsMagnetic() {
  return TheODE == ConstantMagneticField || TheODE == CurrentInStraightWire || TheODE == ToroidalMagneticField ||
         TheODE == MagneticDipole || TheODE == UserMagneticODE;
}
// The 3D ODE categories count here beside curves, surfaces, polyhedra and waves; the 1D and 2D ODE
// categories give false.
bool TheCategoryIs3D() {
  return TheCategory == SpaceCurveCategory || TheCategory == SurfaceCategory || TheCategory == PolyhedraCategory ||
         TheCategory == ODE3D1stOrderCategory || TheCategory == ODE3D2ndOrderCategory || TheCategory == WaveCategory;
}

// ---- The window ----------------------------------------------------------------

void xODEControlsWindow::SetDefaults() {
  xWindow::SetDefaults();
  SetFeatures(WindowFeature(OpensHidden));
}

// Closing hides the window and does not delete it, so XODEControlsAndValuesWindow and the buttons
// that hang on it stay usable for the next Show. Clearing WantsCurrentValues turns
// UpdateCurrentValues into a no-op until then.
void xODEControlsWindow::DoClose() {
  Hide();
  WantsCurrentValues = false;
  RecordUsersChoice(UsersValue::ODEControls);
}

void xODEControlsWindow::Hide() { xWindow::Hide(); }

void xODEControlsWindow::Show() {
  // Set before the test for an object, so the wish to see the values is kept even when the window
  // stays hidden because nothing exists yet.
  WantsCurrentValues = true;
  if (!AnObjectExists) return;
  Select();
  DoActivate(true);
  XSetBackColor(MyWhite);
  XSetForeColor(MyBlack);
  xWindow::Show();
}

void xODEControlsWindow::DoRedraw(const Rect& badRect) {
  xWindow::DoRedraw(badRect);
  DoUpdate();
}

// Writes the numbers beside the labels from the current-state globals: time, position and velocity
// on baselines 15, 37 and 59, with x, y and z at columns 140, 200 and 260. A 1D equation fills
// just the first column, a 2D one the first two.
void xODEControlsWindow::DoUpdate() {
  auto DisplayReal = [this](double Data) { XDrawString(std::string_view(StrOf(Data, 2, 7))); };
  const bool twoOrMore = TheODEIs2D() || TheODEIs3D();
  const bool three = TheODEIs3D();

  auto ShowTheTime = [&]() {
    XMoveTo(140, 15);
    DisplayReal(Current_Time);
  };
  auto ShowThePosition = [&]() {
    XMoveTo(140, 37);
    DisplayReal(XCurrent);
    if (twoOrMore) {
      XMoveTo(200, 37);
      DisplayReal(YCurrent);
    }
    if (three) {
      XMoveTo(260, 37);
      DisplayReal(ZCurrent);
    }
  };
  auto ShowTheVelocity = [&]() {
    double vx = XDotCurrent, vy = YDotCurrent, vz = ZDotCurrent;
    // A first-order equation prescribes the velocity as a function of time and position, so it is
    // evaluated here at the current point; a second-order one carries velocity as part of its
    // state, and the stored values are shown. The last branch can assume 3D, because the order
    // test admits just the 1D, 2D and 3D first-order categories.
    if (TheODEIs1stOrder()) {
      if (TheODEIs1D()) {
        vx = XDot1D(Current_Time, XCurrent);
      } else if (TheODEIs2D()) {
        vx = XDot2D(Current_Time, XCurrent, YCurrent);
        vy = YDot2D(Current_Time, XCurrent, YCurrent);
      } else {
        vx = XDot3D(Current_Time, XCurrent, YCurrent, ZCurrent);
        vy = YDot3D(Current_Time, XCurrent, YCurrent, ZCurrent);
        vz = ZDot3D(Current_Time, XCurrent, YCurrent, ZCurrent);
      }
    }
    XMoveTo(140, 59);
    DisplayReal(vx);
    if (twoOrMore) {
      XMoveTo(200, 59);
      DisplayReal(vy);
    }
    if (three) {
      XMoveTo(260, 59);
      DisplayReal(vz);
    }
  };
  ShowTheTime();
  ShowThePosition();
  ShowTheVelocity();
}

// Draws no numbers itself: it clears the old ones and invalidates the whole port, and the redraw
// that follows reaches DoUpdate through DoRedraw. Without the erase, new digits could land on top
// of old ones.
void UpdateCurrentValues() {
  xODEControlsWindow* w = XODEControlsAndValuesWindow;
  if (!WantsCurrentValues || w == nullptr) return;
  w->XSetBackColor(MyWhite);
  w->XSetForeColor(MyBlack);
  Rect bounds;
  w->XGetPortBounds(bounds);
  w->XEraseRect(bounds);
  w->XInvalWindowRect(bounds);
}

void InitializeODEControlsAndValuesWindow() {
  auto* w = new xODEControlsWindow();
  // The global must be set before the buttons are initialized below, since SetupInControlsWindow
  // passes it to Setup as their window.
  XODEControlsAndValuesWindow = w;
  w->Init();
  w->SetDefaults();
  w->OpenInRect(Str255(""), 60, 670, 580, 800);
  // The program shows the window beside the graphics window as an orbit is
  // chosen or drawn: the keyboard focus stays where the user had it, so that
  // the menu keys still reach the menus.
  XKeepFocusOffWhenShown(w);
  // The window opens hidden; realised now so that its port can draw.
  XRealizeWindow(*w);
  w->XSetTextSize(10);
  w->XSetTextFontStr(Str255("Monaco"));
  w->XSetPenMode(patCopy);
  w->SetTitle(Str255("ODE Controls and Current Values"));

  // The label tops 4, 25 and 46 pair with the baselines 15, 37 and 59 in DoUpdate; move a label
  // and its numbers together.
  w->itsShowTime = new xDisplayString();
  w->itsShowTime->Setup(w, Str255("Current Time: "), 33, 4);
  w->itsShowPosition = new xDisplayString();
  w->itsShowPosition->Setup(w, Str255("Current Position: "), 10, 25);
  w->itsShowVelocity = new xDisplayString();
  w->itsShowVelocity->Setup(w, Str255("Current Velocity: "), 10, 46);
  DebugMessage(Str255("xODEControlsAndValuesWindow.itsShowVelocity.setup done"));

  // The two step buttons are stacked at column 385, clear of the values that start at 140, 200 and
  // 260. The others form a row at 75, and both groups end at the same right edge: 385 + 115 = 415
  // + 85 = 500.
  w->itsStepForwardButton = new ODEStepForwardButton();
  w->itsStepForwardButton->Initialize(385, 5, 115, 20);
  w->itsStepBackButton = new ODEStepBackwardButton();
  w->itsStepBackButton->Initialize(385, 40, 115, 20);
  w->itsCreateButton = new ODECreateButton();
  w->itsCreateButton->Initialize(8, 75, 70, 20);
  w->itsEraseButton = new ODEEraseButton();
  w->itsEraseButton->Initialize(88, 75, 70, 20);
  w->itsContinueButton = new ODEContinueButton();
  w->itsContinueButton->Initialize(168, 75, 80, 20);
  w->itsTwiceScaleButton = new ODETwiceScaleButton();
  w->itsTwiceScaleButton->Initialize(257, 75, 70, 20);
  w->itsHalfScaleButton = new ODEHalfScaleButton();
  w->itsHalfScaleButton->Initialize(335, 75, 70, 20);
  w->itsSettingsButton = new ODESettingsButton();
  w->itsSettingsButton->Initialize(415, 75, 85, 20);
}

// ---- The buttons ------------------------------------------------------------------

void ODEControlButton::DoActivate(bool active) {
  if (active)
    MakeActive();
  else
    MakeInactive();
}

void ODEControlButton::SetupInControlsWindow(const Str255& title, std::int16_t TheLeft, std::int16_t TheTop,
                                             std::int16_t TheWidth, std::int16_t TheHeight) {
  Setup(XODEControlsAndValuesWindow, title, TheLeft, TheTop, TheWidth, TheHeight);
}

void ODEStepForwardButton::Initialize(std::int16_t l, std::int16_t t, std::int16_t w, std::int16_t h) {
  SetupInControlsWindow(Str255("Step Forward"), l, t, w, h);
}
void ODEStepBackwardButton::Initialize(std::int16_t l, std::int16_t t, std::int16_t w, std::int16_t h) {
  SetupInControlsWindow(Str255("Step Backward"), l, t, w, h);
}
void ODETwiceScaleButton::Initialize(std::int16_t l, std::int16_t t, std::int16_t w, std::int16_t h) {
  SetupInControlsWindow(Str255("2*Scale"), l, t, w, h);
}
void ODEHalfScaleButton::Initialize(std::int16_t l, std::int16_t t, std::int16_t w, std::int16_t h) {
  SetupInControlsWindow(Str255("Scale/2"), l, t, w, h);
}
void ODECreateButton::Initialize(std::int16_t l, std::int16_t t, std::int16_t w, std::int16_t h) {
  SetupInControlsWindow(Str255("Create"), l, t, w, h);
}
void ODEEraseButton::Initialize(std::int16_t l, std::int16_t t, std::int16_t w, std::int16_t h) {
  SetupInControlsWindow(Str255("Erase"), l, t, w, h);
}
void ODEContinueButton::Initialize(std::int16_t l, std::int16_t t, std::int16_t w, std::int16_t h) {
  SetupInControlsWindow(Str255("Continue"), l, t, w, h);
}
void ODESettingsButton::Initialize(std::int16_t l, std::int16_t t, std::int16_t w, std::int16_t h) {
  SetupInControlsWindow(Str255("Settings..."), l, t, w, h);
}

namespace {

void SelectAndActivate(xWindow* w) {
  if (w == nullptr) return;
  w->Select();
  w->DoActivate(true);
}

// After a button of the window: the user clicked into it, and it has the
// focus back that selecting the graphics window for the drawing took.
void ActivateAndSelectControls() {
  xODEControlsWindow* c = XODEControlsAndValuesWindow;
  if (c == nullptr) return;
  c->DoActivate(true);
  XSelectWithFocus(c);
}

// One integration step from the current state, forward or backward in time,
// drawn without direction field or orbit projections.
void StepOrbit(xButton& button, bool backward) {
  // With no object there is no orbit to step, and the globals below are left untouched.
  if (!AnObjectExists) return;
  SelectAndActivate(XGraphicsWindow);
  const bool savedDirectionFields = WantsDirectionFields;
  const double savedDotSpacing = Dot_Spacing;
  const bool savedOrbitProjections = WantsOrbitProjections;
  const double savedTimeSpan = TimeSpan;
  // The sign of StepSize carries the direction into Dot_Spacing and TimeSpan, so it must change
  // before they are derived. With StepSize 0.1, a backward step gives StepSize -0.1, Dot_Spacing
  // -0.099 and TimeSpan -0.1.
  if (backward) StepSize = -StepSize;
  WantsDirectionFields = false;
  Dot_Spacing = 0.99 * StepSize;
  WantsOrbitProjections = false;
  // A time span equal to the step size limits the drawing to one step.
  TimeSpan = StepSize;
  // DrawTheOrbit starts from the initial values, so the current state is put in their place for
  // this call. They are saved first and restored afterwards, so that Create still starts where the
  // user chose.
  SaveInitialValues();
  SetInitialValuesToCurrentValues();
  DrawTheOrbit();
  RestoreInitialValues();
  // A second negation restores StepSize exactly, which is why it has no saved copy like the other
  // four settings.
  if (backward) StepSize = -StepSize;
  WantsDirectionFields = savedDirectionFields;
  Dot_Spacing = savedDotSpacing;
  WantsOrbitProjections = savedOrbitProjections;
  TimeSpan = savedTimeSpan;
  ActivateAndSelectControls();
  button.XInitCursor();
}

// Rescales the view, erases the graphics and redraws the empty pane's axes;
// the orbit itself is not redrawn.
void ChangeScale(double factor) {
  DeactivateODEButtons();
  SelectAndActivate(XGraphicsWindow);
  // The factors in use are 2 and 0.5, so one press of each button brings the scale back to its
  // former value.
  CurrentScaleFactor = CurrentScaleFactor * factor;
  SetScaling(CurrentScaleFactor);
  if (XGraphicsWindow != nullptr) {
    SetGWorldOnScreenWorld();
    XGraphicsWindow->XEraseRect(UpdateRect);
    XGraphicsWindow->EraseODEPane();
    XGraphicsWindow->DrawODEPaneAxes();
    if (VisibleAxes) DrawAxes();
    // Must follow the erasing and the axes: the update buffer is what an expose copies back, and
    // it would otherwise bring back the picture at the old scale.
    CopyScreenToUpdateBits();
    CurrentDisplayedFrame = -2;
  }
  if (XODEControlsAndValuesWindow != nullptr) XSelectWithFocus(XODEControlsAndValuesWindow);
  ReactivateODEButtons();
}

}  // namespace

void ODEStepForwardButton::HandleClick() { StepOrbit(*this, false); }
void ODEStepBackwardButton::HandleClick() { StepOrbit(*this, true); }
void ODETwiceScaleButton::HandleClick() { ChangeScale(2.0); }
void ODEHalfScaleButton::HandleClick() { ChangeScale(0.5); }

void ODECreateButton::HandleClick() {
  HandleODEControlWindow();
  // Puts the clock back to the start, unlike Continue, which goes on from the current state.
  Current_Time = InitialTime;
  DrawTheOrbit();
  ActivateAndSelectControls();
  ReactivateODEButtons();
}

void ODEEraseButton::HandleClick() {
  SelectAndActivate(XGraphicsWindow);
  DoEraseScreen();
  // Erasing removes the direction field as well, so for the 3D categories it is drawn again, after
  // the erase.
  if (TheCategory == ODE3D1stOrderCategory || TheCategory == ODE3D2ndOrderCategory) ShowDirectionField3D();
  ActivateAndSelectControls();
}

void ODEContinueButton::HandleClick() {
  HandleODEControlWindow();
  // The same exchange of initial and current values as in StepOrbit, but with the user's own time
  // span, dot spacing and display choices, so a whole further stretch of orbit is drawn.
  SaveInitialValues();
  SetInitialValuesToCurrentValues();
  DrawTheOrbit();
  RestoreInitialValues();
  ActivateAndSelectControls();
  ReactivateODEButtons();
}

void ODESettingsButton::HandleClick() {
  // The buttons stay inactive while the settings are being changed and come back once
  // SetODEParameters returns.
  DeactivateODEButtons();
  SetODEParameters();
  ReactivateODEButtons();
}
