// The Action items of the ODE categories, central forces, lattice models and
// waves: what the rebuild appends for each, and the check marks and disabled
// items of the refresh pass.
#include "dialogs/ActionCategories.h"

#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "ode/ODEOrbitServices.h"
#include "shell/MenuLayer.h"
#include "shell/PolyhedraODEAndWaveMenus.h"

using ActionMenuUpdate::Append;
using ActionMenuUpdate::AppendLine;
using ActionMenuUpdate::AppendSubmenu;
using ActionMenuUpdate::AppendWithKeyEq;

namespace {

// The forced Duffing oscillator, the one equation with a forcing period.
bool TheForcedDuffingOscillator() {
  // The category is tested along with TheODE, so the forcing items stay out of the menu in any
  // other category, whatever value TheODE holds.
  return TheCategory == ODE1D2ndOrderCategory && TheODE == ForcedDuffingOscillator1D;
}

}  // namespace

// ---- ODEs and central forces ------------------------------------------------------

void AppendODESpecialActions() {
  Append(kCmdActionSlowOrbitDrawing, "Slow Orbit Drawing");
  // Dragging out initial conditions is offered in two categories only; in the others handled here
  // the key 'I' is not attached by this function.
  if (TheCategory == ODE2D2ndOrderCategory || TheCategory == CentralForceCategory)
    AppendWithKeyEq(kCmdActionICByMouseDrag, "IC By Mouse [Drag]", 'I', kNoModifiers);
  AppendWithKeyEq(kCmdActionContinue, "Continue", 'C', kNoModifiers);
  Append(kCmdActionShowOrbitsAsDottedCurves, "Show Orbits As Dotted Curves");
  Append(kCmdActionShowOrbitsAsSolidCurves, "Show Orbits As Solid Curves");
  if (TheCategory == ODE3D1stOrderCategory) {
    // The item names the mode the command would switch to, not the one in force. With
    // WantsRandomizedTimeSteps true the menu reads "Use Fixed Time Steps", so the refresh pass has
    // no check mark to set for it.
    if (WantsRandomizedTimeSteps)
      Append(kCmdActionUseFixedTimeSteps, "Use Fixed Time Steps");
    else
      Append(kCmdActionUseRandomizedTimeSteps, "Use Randomized Time Steps");
  }
  if (TheForcedDuffingOscillator()) {
    Append(kCmdActionMarkForcingPeriodOnOrbits, "Mark Forcing Period On Orbits");
    Append(kCmdActionShowPoincareMap, "Show Poincare Map");
    Append(kCmdActionToggleOrbitsPoincareNoErase, "Toggle Orbits & Poincare, no Erase");
    // The submenu is filled only when AppendSubmenu returns 0. The range of model items it
    // receives is walked again by EnableDisableAndCheckODEItems, which restores the mark on the
    // chosen model.
    if (AppendSubmenu(kCmdActionModelsAndMorphs, "Models and Morphs") == 0)
      XAddModelsSubItems(kCmdActionModelsAndMorphs);
  }
  AppendWithKeyEq(kCmdActionErase, "Erase", 'E', kNoModifiers);
  AppendLine();
}

void AppendODEChoices() {
  // A first-order equation in one dimension gets no projection item, and the switch in the refresh
  // pass leaves that category to its default branch to match.
  if (TheCategory != ODE1D1stOrderCategory) Append(kCmdActionProjectODEOrbits, "Project ODE Orbits");
  // Three outcomes: a separator where direction fields cannot be shown, otherwise one command
  // whose title follows WantsDirectionFields. Since the title is fixed when the item is appended,
  // a changed flag shows in the wording only after the menu is rebuilt.
  if (!CanShowDirectionFields())
    AppendLine();
  else if (WantsDirectionFields)
    Append(kCmdActionShowHideDirectionFields, "Hide Direction Fields");
  else
    Append(kCmdActionShowHideDirectionFields, "Show Direction Fields");
  Append(kCmdActionShowHideODEControls, WantsCurrentValues ? "Hide ODE Controls" : "Show ODE Controls");
  AppendLine();
  // One item switches between two integrators and is titled with the one not in use. The user's
  // own second-order equation is left out and gets no choice of method here.
  if (TheCategory == ODE1D2ndOrderCategory && TheODE != User1D2ndOrderODE) {
    if (WantsRungeKutta)
      Append(kCmdActionUseMidpointTaylor, "Use Midpoint Taylor");
    else
      Append(kCmdActionUseRungeKutta, "Use Runge Kutta");
  }
  if (TheCategory == ODE2D1stOrderCategory) {
    AppendLine();
    Append(kCmdActionUseRungeKutta2D, "Use Runge-Kutta2D");
    Append(kCmdActionUseEulerMethod, "Use Euler Method");
    Append(kCmdActionUseMidpointTangent, "Use Midpoint Tangent");
    // The two Taylor methods are withheld from the user's own equation, which keeps Runge-Kutta,
    // Euler and midpoint tangent.
    if (TheODE != User2D1stOrderODE) {
      Append(kCmdActionUseTaylor2ndOrder, "Use Taylor 2nd Order");
      Append(kCmdActionUseMidpointTaylor2, "Use Midpoint Taylor2");
    }
    Append(kCmdActionTurnDemoModeOn, "Turn demo mode ON");
  }
  if (TheODE == ConstantMagneticField || TheODE == CurrentInStraightWire || TheODE == MagneticDipole) {
    if (AppendSubmenu(kCmdActionSuggestedInitialValues, "Suggested Initial Values") == 0)
      XAddInitialValuesSubItems(kCmdActionSuggestedInitialValues);
  }
}

// Central forces have no choices.
void AppendCentralForceChoices() {}

namespace {

// The check marks that central forces share with the other ODE categories.
void CheckSlowAndDottedOrbitItems() {
  XCheckMenuItem(kCmdActionSlowOrbitDrawing, WantsSlowMotionRendering);
  // The two marks do not cover every spacing: 0.01 checks the dotted item and 0 the solid one,
  // while 0.002 is neither above 0.004 nor zero and leaves both unchecked.
  XCheckMenuItem(kCmdActionShowOrbitsAsDottedCurves, Dot_Spacing > 0.004);
  XCheckMenuItem(kCmdActionShowOrbitsAsSolidCurves, Dot_Spacing == 0);
}

}  // namespace

// Sets marks from the current state without appending anything, so it relies on the items that
// AppendODESpecialActions and AppendODEChoices put in the menu. Each mark is written as a
// condition, which clears an old mark as well as setting a new one.
void EnableDisableAndCheckODEItems() {
  CheckSlowAndDottedOrbitItems();
  XCheckMenuItem(kCmdActionShowHideDirectionFields, !WantsDirectionFields);
  switch (TheCategory) {
    case ODE3D1stOrderCategory:
    case ODE3D2ndOrderCategory:
    case ODE2D2ndOrderCategory: XCheckMenuItem(kCmdActionProjectODEOrbits, WantsOrbitProjections); break;
    case ODE2D1stOrderCategory:
      XCheckMenuItem(kCmdActionProjectODEOrbits, WantsOrbitProjections);
      // ODEMethod holds one number, so at most one of the five method items is checked. The
      // numbers do not follow the menu order: 4 marks Runge-Kutta2D, the first item of the group,
      // and 1 marks Euler, the second. A new method needs its own number here as well as its item
      // in AppendODEChoices.
      XCheckMenuItem(kCmdActionUseEulerMethod, ODEMethod == 1);
      XCheckMenuItem(kCmdActionUseMidpointTangent, ODEMethod == 2);
      XCheckMenuItem(kCmdActionUseTaylor2ndOrder, ODEMethod == 3);
      XCheckMenuItem(kCmdActionUseRungeKutta2D, ODEMethod == 4);
      XCheckMenuItem(kCmdActionUseMidpointTaylor2, ODEMethod == 5);
      XCheckMenuItem(kCmdActionTurnDemoModeOn, ODEDemoMode);
      break;
    case ODE1D2ndOrderCategory:
      XCheckMenuItem(kCmdActionProjectODEOrbits, WantsOrbitProjections);
      // The enclosing case has already settled the category, so TheODE alone decides here; the
      // result agrees with TheForcedDuffingOscillator, which governs whether these items were
      // appended.
      if (TheODE == ForcedDuffingOscillator1D) {
        XCheckMenuItem(kCmdActionShowPoincareMap, WantsPoincareMap);
        XCheckMenuItem(kCmdActionMarkForcingPeriodOnOrbits, PlotDuffingPeriods);
        // The submenu is built anew with the Action menu: the model chosen
        // last gets its check mark back.
        for (std::int32_t item = kCmdModelsFirst; item <= kCmdModelsLast; ++item)
          if (item != kCmdModelsLine1) XCheckMenuItem(item, item == TheModelsMenuChoice);
      }
      break;
    default: break;
  }
}

// Of the central force items, the slow drawing and the dotted or solid curves are the ones that
// reflect a stored setting; the rest are plain commands.
void EnableDisableAndCheckCentralForceItems() { CheckSlowAndDottedOrbitItems(); }

// ---- Lattice models ----------------------------------------------------------------

void AppendLatticeModelSpecialActions() {
  Append(kCmdActionSlowMotionDrawing, "Slow Motion Drawing");
  AppendWithKeyEq(kCmdActionContinue, "Continue", 'C', kNoModifiers);
  AppendWithKeyEq(kCmdActionSetLatticeParameters, "Set Lattice Parameters...", 'P', kNoModifiers);
  AppendLine();
}

void AppendLatticeModelChoices() {
  // Appended for every lattice type. The refresh pass then disables it for types without this
  // display, so a change of type needs only a refresh to make it available.
  Append(kCmdActionShowHideNormalModeDisplay,
         WantsNormalModeEnergyDisplay ? "Hide Normal Mode Display" : "Show Normal Mode Display");
}

void EnableDisableAndCheckLatticeModelItems() {
  XCheckMenuItem(kCmdActionSlowMotionDrawing, WantsSlowMotionRendering);
  // Changed parameters wait for the next Create or Continue, which builds the
  // lattice from them; until then the parameter dialog is not offered here.
  XSetMenuEnable(kCmdActionSetLatticeParameters, !LatticeParametersHaveChanged);
  // Enabled for three lattice types and explicitly disabled for the others; a newly added type
  // stays disabled until it is listed here.
  XSetMenuEnable(kCmdActionShowHideNormalModeDisplay,
                 TheLatticeType == FermiPastaUlamLatticeType || TheLatticeType == TodaLatticeType ||
                     TheLatticeType == UserLatticeType);
}

// ---- Waves -------------------------------------------------------------------------

void AppendWaveSpecialActions() {
  Append(kCmdActionSlowMotionDrawing, "Slow Motion Drawing");
  Append(kCmdActionContinue, "Continue");
  AppendLine();
  // These three items are alternatives: the refresh pass compares each with WaveDisplayStyle, so
  // no two are checked together.
  Append(kCmdActionDisplayAsGraph, "Display as Graph");
  Append(kCmdActionEvolveProfile, "Evolve Profile");
  Append(kCmdActionDisplayTimeSlices, "Display Time Slices");
  AppendLine();
}

void AppendWaveChoices() {
  // The initial-value problems solved pseudospectrally have a Fourier side.
  if ((TheWaveEquation == KdVEquation && TheWaveForm == KdVIVP) ||
      (TheWaveEquation == CubicSchrodingerEquation && TheWaveForm == CubicSchrodingerIVP)) {
    Append(kCmdActionDisplayWaveFormOnly, "Display Wave Form Only");
    Append(kCmdActionDisplayFourierTransformOnly, "Display Fourier Transform Only");
    Append(kCmdActionDisplayBoth, "Display Both");
    AppendLine();
  }
  // The groups are tested independently and can add up: the cubic Schrodinger initial-value
  // problem gets the Fourier group above and then this one, each closed by its own separator.
  if (TheWaveEquation == CubicSchrodingerEquation) {
    Append(kCmdActionShowModulusAndPhase, "Show Modulus and Phase");
    Append(kCmdActionShowModulusOnly, "Show Modulus Only");
    AppendLine();
  }
  if (TheWaveEquation == SineGordonEquation) {
    Append(kCmdActionShowSolution, "Show Solution");
    Append(kCmdActionShowSolutionDerivative, "Show Solution Derivative");
    AppendLine();
  }
}

void EnableDisableAndCheckWaveItems() {
  XCheckMenuItem(kCmdActionSlowMotionDrawing, WantsSlowMotionRendering);
  // The refresh after a command does not rebuild the items, so every rule
  // below enables as well as disables.
  const bool noGraphOrSlices = TheWaveForm == WaveGroupAndEnvelope || TheWaveForm == KdVIVP ||
                               TheWaveEquation == CubicSchrodingerEquation ||
                               TheWaveEquation == InviscidBurgersEquation;
  // Graph and time slices become available or unavailable together. With TheWaveForm at KdVIVP,
  // for example, noGraphOrSlices is true and both are disabled, while Evolve Profile has no such
  // rule.
  XSetMenuEnable(kCmdActionDisplayAsGraph, !noGraphOrSlices && TheWaveEquation != CubicSchrodingerEquation);
  XSetMenuEnable(kCmdActionDisplayTimeSlices, !noGraphOrSlices);
  XCheckMenuItem(kCmdActionDisplayAsGraph, WaveDisplayStyle == WaveGraph);
  XCheckMenuItem(kCmdActionEvolveProfile, WaveDisplayStyle == WaveProfile);
  XCheckMenuItem(kCmdActionDisplayTimeSlices, WaveDisplayStyle == WaveTimeSlices);
  // The marks of the three display items come from two facts, the wave form and the Fourier side,
  // where either amplitude flag counts as the Fourier side. Wave form on with amplitudes on gives
  // w and f true, so only Display Both is checked; with both false none is.
  const bool w = WantsWaveformDisplay;
  const bool f = WantsFourierAmplitudes || WantsFourierAmplitudesAndPhases;
  XCheckMenuItem(kCmdActionDisplayWaveFormOnly, w && !f);
  XCheckMenuItem(kCmdActionDisplayFourierTransformOnly, f && !w);
  XCheckMenuItem(kCmdActionDisplayBoth, w && f);
  // For KdV the Fourier items are enabled in any case; for the cubic Schrodinger equation they
  // depend on ShowModulusOnly. Choosing Show Modulus and Phase therefore disables Display Both and
  // the Fourier item at the next refresh, and Show Modulus Only enables them again.
  const bool fourierSide =
      TheWaveEquation == KdVEquation || (TheWaveEquation == CubicSchrodingerEquation && ShowModulusOnly);
  XSetMenuEnable(kCmdActionDisplayBoth, fourierSide);
  XSetMenuEnable(kCmdActionDisplayFourierTransformOnly, fourierSide);
  // Both marks derive from the single flag ShowSolutionDerivative, so exactly one is set. The test
  // repeats the condition under which AppendWaveChoices adds the pair, and the two must be changed
  // together.
  if (TheWaveEquation == SineGordonEquation) {
    XCheckMenuItem(kCmdActionShowSolution, !ShowSolutionDerivative);
    XCheckMenuItem(kCmdActionShowSolutionDerivative, ShowSolutionDerivative);
  }
  if (TheWaveEquation == CubicSchrodingerEquation) {
    XCheckMenuItem(kCmdActionShowModulusAndPhase, !ShowModulusOnly);
    XCheckMenuItem(kCmdActionShowModulusOnly, ShowModulusOnly);
  }
}
