// The Action commands of ODEs, lattice models and waves on the program's
// settings: the step-size rule of the plane first-order category, dotted
// orbits, forcing-period marks, slow lattice drawing and the wave display
// flags. (Commands whose steps only change settings; nothing is drawn.)
#include <gtest/gtest.h>

#include "dialogs/ActionCategories.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "support/GuiFixture.h"
#include "waves/Pseudospectral.h"

namespace {

using ODEActions = ProgramTest;

// Each row runs one command and reads back the step and span it stored. The last three rows have
// demo mode off, where the step is 0.03 whatever the method and the span depends on the equation.
TEST_F(ODEActions, PlaneFirstOrderCommandsSetStepSizeAndSpanByDemoMode) {
  struct Case {
    bool demo;
    int method, ode;
    double step, span;
  };
  // In demo mode the method picks the step. Methods 1 to 3 get a span of six steps, as 6 * 0.4 =
  // 2.4 and 6 * 0.9 = 5.4, while methods 4 and 5 get a single step of 1.5.
  const Case cases[] = {{true, 1, 3201, 0.4, 2.4},  {true, 2, 3201, 0.9, 5.4},  {true, 3, 3201, 0.9, 5.4},
                        {true, 4, 3201, 1.5, 1.5},  {true, 5, 3201, 1.5, 1.5},  {false, 4, 3201, 0.03, 20},
                        {false, 1, 3202, 0.03, 8},  {false, 1, 3204, 0.03, 3}};
  for (const Case& c : cases) {
    TheCategory = ODE2D1stOrderCategory;
    ODEDemoMode = c.demo;
    ODEMethod = static_cast<std::int16_t>(c.method);
    TheODE = static_cast<std::int16_t>(c.ode);
    // No row expects 0.77 or 77, so a command that left the settings alone would fail. The start
    // time of 1 is not zero, so FinalTime must include it: 3.4 in the first row.
    StepSize = 0.77;
    TimeSpan = 77;
    InitialTime = 1;
    // The flag is not reset between rows, so the command is checked as a toggle from whichever
    // state the previous row left.
    const bool slow = WantsSlowMotionRendering;
    DoODEActionMenuItems(kCmdActionSlowOrbitDrawing);
    EXPECT_NE(WantsSlowMotionRendering, slow);
    EXPECT_DOUBLE_EQ(StepSize, c.step) << c.demo << " " << c.method << " " << c.ode;
    EXPECT_DOUBLE_EQ(TimeSpan, c.span) << c.demo << " " << c.method << " " << c.ode;
    EXPECT_DOUBLE_EQ(FinalTime, 1 + c.span);
  }
  // The demo switch adjusts after turning: on with Euler gives the demo step.
  ODEDemoMode = false;
  ODEMethod = 1;
  // The step is still 0.03 from the last row. Had the rule run before the switch was set, it would
  // have stayed there.
  DoODEActionMenuItems(kCmdActionTurnDemoModeOn);
  EXPECT_TRUE(ODEDemoMode);
  EXPECT_DOUBLE_EQ(StepSize, 0.4);
  // The method commands set the method before the rule runs.
  DoODEActionMenuItems(kCmdActionUseRungeKutta2D);
  // Demo mode is still on here, so a rule that ran with the old method 1 would give 0.4 again.
  EXPECT_EQ(ODEMethod, 4);
  EXPECT_DOUBLE_EQ(StepSize, 1.5);
}

TEST_F(ODEActions, OtherCategoriesKeepStepSizeAndDotsFollowTheCategory) {
  struct Case {
    int category;
    double dotsPerStep;
  };
  // The dot spacing is a multiple of the step size: 8 * 0.05 = 0.4 for the second row, for
  // example.
  for (const Case c : {Case{ODE1D2ndOrderCategory, 2}, Case{ODE1D1stOrderCategory, 8},
                       Case{ODE3D1stOrderCategory, 1}, Case{CentralForceCategory, 1}}) {
    TheCategory = c.category;
    ODEDemoMode = false;
    StepSize = 0.05;
    TimeSpan = 12;
    DoODEActionMenuItems(kCmdActionShowOrbitsAsDottedCurves);
    EXPECT_DOUBLE_EQ(Dot_Spacing, c.dotsPerStep * 0.05) << c.category;
    // With demo mode off, the plane first-order rule would have stored 0.03 here.
    EXPECT_DOUBLE_EQ(StepSize, 0.05) << c.category;
    EXPECT_DOUBLE_EQ(TimeSpan, 12) << c.category;
    DoODEActionMenuItems(kCmdActionShowOrbitsAsSolidCurves);
    EXPECT_EQ(Dot_Spacing, 0) << c.category;
  }
  TheCategory = ODE1D2ndOrderCategory;
  DoODEActionMenuItems(kCmdActionUseRandomizedTimeSteps);
  EXPECT_TRUE(WantsRandomizedTimeSteps);
  DoODEActionMenuItems(kCmdActionUseFixedTimeSteps);
  EXPECT_FALSE(WantsRandomizedTimeSteps);
}

TEST_F(ODEActions, ForcingPeriodMarksNeedBothParameters) {
  struct Case {
    double bb, cc;
    bool before, after;
  };
  // With both parameters nonzero the command toggles the marks, so the second row turns them off.
  // With either one zero they stay off.
  const Case cases[] = {{0.3, 2, false, true}, {0.3, 2, true, false}, {0, 2, false, false}, {0.3, 0, false, false}};
  for (const Case& c : cases) {
    TheCategory = ODE1D2ndOrderCategory;
    BB = c.bb;
    CC = c.cc;
    PlotDuffingPeriods = c.before;
    ForcingPeriod = -1;
    DoODEActionMenuItems(kCmdActionMarkForcingPeriodOnOrbits);
    EXPECT_EQ(PlotDuffingPeriods, c.after) << c.bb << " " << c.cc << " " << c.before;
    // The period is 2 pi / CC, about 3.14159 for CC = 2. The check on c.after also keeps the row
    // with CC = 0 from dividing by zero. EXPECT_DOUBLE_EQ allows only four units in the last
    // place, so this rounded literal cannot be swapped for a more exact 2 pi.
    if (c.after) { EXPECT_DOUBLE_EQ(ForcingPeriod, 6.2831853071796 / c.cc); }
  }
}

TEST_F(ODEActions, LatticeSlowMotionKeepsALongerDelayAndNormalModesToggle) {
  struct Case {
    bool slow;
    int delay, after;
  };
  // Turning slow motion on raises the delay to at least 18000 and keeps a longer one. Turning it
  // off sets 100, even from 30000.
  for (const Case c : {Case{false, 5000, 18000}, Case{false, 30000, 30000}, Case{true, 30000, 100}}) {
    WantsSlowMotionRendering = c.slow;
    DrawingMicrosecondDelay = c.delay;
    DoLatticeModelActionMenuItems(kCmdActionSlowMotionDrawing);
    EXPECT_NE(WantsSlowMotionRendering, c.slow);
    EXPECT_EQ(DrawingMicrosecondDelay, c.after) << c.slow << " " << c.delay;
  }
  const bool before = WantsNormalModeEnergyDisplay;
  DoLatticeModelActionMenuItems(kCmdActionShowHideNormalModeDisplay);
  EXPECT_NE(WantsNormalModeEnergyDisplay, before);
}

TEST_F(ODEActions, WaveFourierFlagsFollowTheEquationAndModulus) {
  WaveDisplayStyle = 0;  // no display style: the commands only set their flags
  struct Case {
    int command, equation;
    bool modulusOnly, waveform, amplitudes, phases;
  };
  // Phases are expected only for equation 40 without modulus only. Equation 20 gets amplitudes
  // even with that flag off, and the waveform command clears both Fourier flags.
  const Case cases[] = {
      {kCmdActionDisplayFourierTransformOnly, 40, false, false, false, true},
      {kCmdActionDisplayFourierTransformOnly, 40, true, false, true, false},
      {kCmdActionDisplayBoth, 40, true, true, true, false},
      {kCmdActionDisplayBoth, 20, false, true, true, false},
      {kCmdActionDisplayWaveFormOnly, 40, false, true, false, false},
  };
  for (const Case& c : cases) {
    TheWaveEquation = static_cast<std::int16_t>(c.equation);
    ShowModulusOnly = c.modulusOnly;
    // No row expects both Fourier flags set, so each command has to clear at least one. The
    // waveform flag likewise starts opposite to its expected value.
    WantsFourierAmplitudes = WantsFourierAmplitudesAndPhases = true;
    WantsWaveformDisplay = !c.waveform;
    WantsToContinueEvolution = true;
    DoWaveActionMenuItems(c.command);
    EXPECT_EQ(WantsWaveformDisplay, c.waveform) << c.command << " " << c.equation;
    EXPECT_EQ(WantsFourierAmplitudes, c.amplitudes) << c.command << " " << c.equation << " " << c.modulusOnly;
    EXPECT_EQ(WantsFourierAmplitudesAndPhases, c.phases) << c.command << " " << c.equation << " " << c.modulusOnly;
    EXPECT_FALSE(WantsToContinueEvolution) << "every command but Continue clears it";
  }
  ShowSolutionDerivative = false;
  DoWaveActionMenuItems(kCmdActionShowSolutionDerivative);
  EXPECT_TRUE(ShowSolutionDerivative);
  DoWaveActionMenuItems(kCmdActionShowSolution);
  EXPECT_FALSE(ShowSolutionDerivative);
}

}  // namespace
