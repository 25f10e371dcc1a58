// Program-wide state: ODE orbits and integrators, lattice models and waves.
#pragma once

#include <cstdint>

// Initial state of the orbit.
inline double XInitial = 0.0, YInitial = 0.0, ZInitial = 0.0, XDotInitial = 0.0,
              YDotInitial = 0.0, ZDotInitial = 0.0;
// Integration step (set from the processor speed test) and time range.
inline double StepSize = 0.0, InitialTime = 0.0, FinalTime = 0.0, TimeSpan = 0.0;
// Forced oscillators and Poincare sections.
inline double ForcingPeriod = 0.0;
inline bool PlotDuffingPeriods = false;
// The item of the forced Duffing oscillator's "Models and Morphs" submenu
// chosen last (0: none since the oscillator was chosen); it keeps its check
// mark through the rebuilds of the Action menu.
inline std::int32_t TheModelsMenuChoice = 0;
inline std::int16_t PeriodSteps = 0, TimeSteps = 0;
inline double Mass = 0.0;
inline std::int16_t ODEMethod = 0;           // Euler 1 .. MidTaylor 5
inline bool WantsRungeKutta = false, ODEDemoMode = false, WantsRandomizedTimeSteps = false;
inline bool WantsOrbitProjections = false, WantsDirectionFields = false, WantsPoincareMap = false;
// The ODE controls window shows the orbit's current values.
inline bool WantsCurrentValues = false;

// Lattice models (nodes at most LatticeNodesMax).
inline std::int32_t NumberOfNodes = 0;
inline std::int16_t LatticeBC = 0;
inline double PulseWidth = 0.0;
inline std::int16_t PulseShape = 0;
inline double Density = 0.0;
inline std::int16_t LatticeDisplayType = 0;
inline double LatticeLength = 0.0;
inline bool WantsNormalModeEnergyDisplay = false;
// Set when the lattice's parameters changed since it was last evolved.
inline bool LatticeParametersHaveChanged = false;
inline double XScaleFactor = 0.0, YScaleFactor = 0.0, FPUGraphScaleFactor = 0.0;

// Waves.
inline std::int16_t TheWaveForm = 0;         // initial wave shape
inline std::int16_t WaveDisplayStyle = 0;    // WaveProfile 1, WaveTimeSlices 2, WaveGraph 3
// Closed-form solution codes and coordinate choice of waves and soliton surfaces.
inline std::int16_t TheKDVSolutionName = 0, TheSineGordonSolutionName = 0,
                    TheCubicSchrodingerSolutionName = 0, TheCoordinatesType = 0;
// Initial value problems (4301-4305, 4401-4406).
inline std::int16_t KdVInitialCondition = 0, CubicSchrodingerInitialCondition = 0;
inline bool ShowModulusOnly = false, ShowSolutionDerivative = false;
inline std::int16_t CurrentFFTArraySize = 0; // size of the FFT arrays in use (at most 1024)
// The orbit's current state (time, position, velocity), written by the orbit
// drawers and read by the ODE controls window.
inline double Current_Time = 0.0, XCurrent = 0.0, YCurrent = 0.0, ZCurrent = 0.0, XDotCurrent = 0.0,
              YDotCurrent = 0.0, ZDotCurrent = 0.0;
// Three-dimensional direction fields: number of planes and arrow scale.
inline std::int16_t DirectionField3DNumberOfPlanes = 0;
inline double DirectionField3DScale = 0.0;
// Waves: the chosen Waves menu item, circularized display, Fourier displays.
inline std::int32_t gWaveSelectedItemCmdID = 0;
inline bool WantsCircularization = false, WantsFourierAmplitudes = false, WantsFourierAmplitudesAndPhases = false,
            WantsWaveformDisplay = false;
