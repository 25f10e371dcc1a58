// Nonlinear lattice models: a ring of equal masses coupled to their
// neighbours by nonlinear springs, some also pulled back by an external
// force. The model's state arrays, force laws, potentials and energies, the
// initial pulse, the fourth-order Runge-Kutta step and the animation loop;
// the normal modes and frequencies of the linearised chain; the frame drawn
// per step and the normal-mode energy display.
//
// Every state array is indexed -1 .. LatticeNodesMax; entry -1 holds a copy
// of node N-1, the neighbour before node 0 on the ring. Every routine reads
// the node count through LatticeNodeCount, which keeps it inside 1 .. 511
// (the largest chain whose sine transform fits the transform arrays);
// NumberOfNodes itself is never written back.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyConstants.h"

using LatticeDynamicalCoordinates = Array1<double, -1, LatticeNodesMax>;
using LatticeDynamicalCoordinatesPtr = LatticeDynamicalCoordinates*;
using RealNormalModeComponents = Array1<double, -1, LatticeNodesMax>;
using RealNormalModeArray = Array1<RealNormalModeComponents, -1, LatticeNodesMax>;
using RealNormalModeArrayPtr = RealNormalModeArray*;
// Energy samples of the first five mode slots (row 0 unused), 10001 samples.
using FPUGraphData = Array1<Array1<double, 0, 10000>, 0, 5>;

// A displacement beyond this (strictly) ends the evolution.
inline constexpr double MaxPermittedDisplacement = 15.0;
// The largest node count the routines use.
inline constexpr std::int32_t kLatticeNodeCountLimit = 511;
// The program's pi, which the sine-Gordon, bridge and Klein-Gordon presets
// put into ff and gg.
inline constexpr double kLatticePresetPi = 3.1415926535898;
// Common factor of the mode energies.
inline constexpr double FudgeFactor = 17.77;

// The state arrays, allocated once at start-up.
inline LatticeDynamicalCoordinatesPtr InitialLatticeDisplacement = nullptr, InitialLatticeVelocity = nullptr,
                                      CurrentLatticeDisplacement = nullptr, CurrentLatticeVelocity = nullptr,
                                      Displacement1 = nullptr, Velocity1 = nullptr, X0 = nullptr, U0 = nullptr,
                                      H1 = nullptr, H2 = nullptr, H3 = nullptr, H4 = nullptr, K1 = nullptr,
                                      K2 = nullptr, K3 = nullptr, K4 = nullptr;
// Normal modes: row k is mode k; the coefficient matrix is kept beside it.
inline RealNormalModeArrayPtr RealNormalModes = nullptr, RealNormalModesCoeff = nullptr;
inline RealNormalModeComponents RealNormalModeAngularFrequencies{};

// Derived quantities and counters of the evolution.
inline double LatticeSpacing = 0.0, MassPerNode = 0.0, YoungsModulus = 0.0, WaveNumber = 0.0,
              LatticeEvolutionTime = 0.0, PendulumLength = 0.0, RoadwayCrossBarLength = 0.0;
inline std::int16_t FirstMode = 1;
// Calls of the per-step energy routine since the last evolution from time 0.
inline std::int32_t StepCount = 0;
// Frames of the transverse and graph pictures since the evolution started.
inline std::int32_t MyCount = 0;
inline bool MaxPermittedDisplacementExceeded = false;
// The largest difference from the linear solution (maximum-error readout).
inline double MaximumDifferenceFromLinearSolution = 0.0;
// Energy graphs: samples and running averages of mode slots 1 .. 5.
inline FPUGraphData MyFPUGraphData{}, AverageTotalEnergyOfMode{};

// The node count used by every lattice routine: NumberOfNodes held in 1 .. 511.
std::int32_t LatticeNodeCount();

// Allocate the state arrays and the normal-mode matrices; called once at
// start-up. False when a block cannot be had (start-up then stops).
bool InitializeLatticeDynamicalCoordinates();
bool InitializeNormalModeArrays();

// Raises LatticeLength to 1.5, sets Graphic_Scale by the display type, MinStep,
// LatticeSpacing, MassPerNode and the model's YoungsModulus.
void UpdateLatticeParameters();
double LatticeAbscissa(std::int32_t NodeIndex);

// Shapes of the initial pulses.
double Gaussian(double X, double Sigma);
double SineWave(double X, double TheWaveNumber, double FundamentalLength);
double Kink(double S, double U);
double Breather(double X, double Omega);
double GaussianPrime(double X, double Sigma);
double SineWavePrime(double X, double TheWaveNumber, double FundamentalLength);
double KinkPrime(double S, double U);

// Fills InitialLatticeDisplacement and InitialLatticeVelocity for the
// current shape, and sets FirstMode and WaveNumber from PulseWidth.
void CreateInitialLatticePulse();
void ZeroMyWaveArrayAndMyVelocityArray();

// Force laws of the current model (the internal one divided by 16 LatticeSpacing).
double InternalForceLaw(double D);
double ExternalForceLaw(double D);
double Acceleration(std::int32_t TheNode, double PreviousNodeDisplacement, double TheNodeDisplacement,
                    double NextNodeDisplacement);
// The user model's internal force and its potential (Simpson's rule).
double UserInternalForce(double D);
double SimpsonsOfUserInternalForce(double U1, double U2);
double DefiniteIntegralOfUserInternalForce(double U1, double U2);
double UserInternalPotential(double D);

// Energies of the latest step result (Displacement1, Velocity1).
double PotentialEnergy(double D);
double KineticEnergyOfNode(std::int32_t Node);
double PotentialEnergyOfSpring(std::int32_t Node);
double LatticeTotalKineticEnergy();
double LatticeTotalPotentialEnergy();
double LatticeTotalEnergy();

// One Runge-Kutta step from the given state into Displacement1, Velocity1.
void RungeKuttaLattice(double TheStepSize, LatticeDynamicalCoordinatesPtr Displacement0,
                       LatticeDynamicalCoordinatesPtr Velocity0);

// A ring (periodic ends) cannot carry the half wave: a pulse width of 1 on
// a ring becomes 0.5, and the pulse is made again.
void ValidateInitialAndBoundaryConditions();
// What the lattice's run takes before its first step, taken without running
// it: the initial pulse, its width fitted to the ends, and the view,
// projection, stereo and background its display's frames set. A model
// chosen with Option held then holds what the plain choice holds, and a
// save holds the state the open's run takes.
void BuildTheLatticeUndrawn();

// The animation loop: one step and one frame per pass, evolving D0 and V0 in
// place, until the user aborts, the energy graphs reach their end or a
// displacement exceeds MaxPermittedDisplacement. The end state is kept in
// CurrentLatticeDisplacement, CurrentLatticeVelocity and Current_Time.
void EvolveTheLattice(LatticeDynamicalCoordinatesPtr D0, LatticeDynamicalCoordinatesPtr V0, double StartTime,
                      double TheStepSize);

// Normal modes of the linearised chain with both ends at node 0.
void InitializeNormalModes();
void GetNormalModes();
void GetRealNormalModes();
void GetNormalModeAngularFrequencies();
void GetRealNormalModeAngularFrequencies();
double TheRealNormalMode(std::int32_t ModeIndex, std::int32_t NodeIndex);
double LatticeRealInnerProduct(const RealNormalModeComponents& A, const RealNormalModeComponents& B);
void GetRealNormalModeCoefficients(RealNormalModeComponents C, RealNormalModeComponents& CHat);
double TimeFactorForRealMode(std::int32_t ModeIndex, double Time);
double LinearSolutionForRealMode(std::int32_t ModeIndex, std::int32_t NodeIndex, double Time);
// Reports the inner products of the modes while Option and Shift are held.
void TestOrthonormalityOfModes();

// One frame of the evolving lattice by LatticeDisplayType.
void DisplayTheLattice(LatticeDynamicalCoordinatesPtr P0, LatticeDynamicalCoordinatesPtr V0);
// The view each frame of the display type sets before it draws: the view
// point and camera, the projection, the stereo switch and the background
// (the pendulums and the bridge look from their side in anaglyph stereo on
// black, the other pictures face the chain on white), and the pendulums' and
// the crossbars' lengths. The colours go to the current port.
void SetUpTheLatticeView();
// The pendulums and the bridge are seen in anaglyph stereo with the eye
// separation their frames set, 0.09 times the lattice's length: true while
// a lattice in one of these displays is shown. The eye separation a user
// sets there is that one.
bool TheLatticeDisplaySetsTheEyeSeparation();
double TheLatticeDisplaysEyeSeparation();
void SwitchToAnaglyphStereoViewingLD();
void SwitchToMonocularViewing();
// The sine transforms of MyWaveArray and MyVelocityArray (N points each).
void DSTMyWaveArrayAndMyVelocityArray();
void IDSTMyWaveArrayAndMyVelocityArray();

// The energy of mode K (kinetic plus potential) from the transformed
// MyWaveArray and MyVelocityArray.
double TotalEnergyOfMode(std::int32_t K);
// MaximumDifferenceFromLinearSolution := the largest |P0[i] - the linear
// chain's solution of mode round(2 WaveNumber) at LatticeEvolutionTime|.
void FindMaximumDifferenceFromLinearSolution(const LatticeDynamicalCoordinates& P0);
// For the sinusoidal start of the Fermi-Pasta-Ulam chain, when it is linear
// (BB = CC = 0) or Tab is held: finds that difference and writes
// "MaxErr = " and it beside the energy readouts of the last step.
void DisplayMaximumError(const LatticeDynamicalCoordinates& P0);

// What the last energy pass computed: the sum of all mode energies and the
// bars' scale.
inline double TotalModalEnergy = 0.0, EqualizerScale = 0.0;

// Called after every frame of the evolution (tests watch the run with it);
// nullptr for none.
using LatticeFrameObserver = void (*)();
void SetLatticeFrameObserverForTesting(LatticeFrameObserver observer);
