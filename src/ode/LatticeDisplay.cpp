// One frame of the evolving lattice (seven pictures) and the normal-mode
// energy display: equalizer bars, readouts, and the graphs of the first five
// mode slots with their running averages.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "math/FFT.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/SmallNumerics.h"
#include "ode/LatticeModels.h"
#include "render/Camera.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "toolbox/ColorModel.h"
#include "toolbox/GraphPort.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"

namespace {

// Frame variables of DisplayTheLattice.
double YAxisLength = 0.0, LeftEnd = 0.0, RightEnd = 0.0;
// Column of MyFPUGraphData being filled, renewed by ComputeNormalModeEnergies at steps 1, 101, 201
// and so on.
std::int32_t StepCountDiv100 = 0;

// Layout of the energy display, set per step.
double YBase = 0.0, XBase = 0.0, XSpacing = 0.0;
// LatticeTotalEnergy of the step, read by the scale and the readout.
double StepTotalEnergy = 0.0;

// What the transverse display's last frame on the window showed, chosen by
// the keys held then.
enum class TransverseShows { Chain, FPUGraph, AverageEnergyGraph };
// Kept between frames because the keys are read on one frame in ten; the nine frames after it
// follow the same choice.
TransverseShows TransversePicture = TransverseShows::Chain;

constexpr double kTwoPi = 6.2831853071796;

// Gates the energy display in the transverse, longitudinal and circular pictures. For other
// lattice types those pictures do not advance StepCount either, since it is counted inside that
// display.
bool IsNamedEnergyModel() {
  return TheLatticeType == FermiPastaUlamLatticeType || TheLatticeType == TodaLatticeType ||
         TheLatticeType == UserLatticeType;
}

// The total energy of these models is undefined, so their energies are never shown.
bool HasNoSpringPotential() {
  return TheLatticeType == DiscreteSineGordonType || TheLatticeType == TacomaNarrowsBridgeType ||
         TheLatticeType == DiscreteKleinGordonType;
}

// Makes the update buffer current with the pen and background colours the
// frame has chosen so far.
void UpdateWorldKeepingColours() {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  SetGWorldUpdateWorld();
  XGPort->XSetForeAndBackColor(fore, back);
}

// TheBackground has to change together with the port's colours, because SwitchToMonocularViewing
// later derives the pen colour from it.
void WhitePage() {
  XGPort->XSetBackColor(MyWhite);
  TheBackground = WhiteBackground;
  XGPort->XSetForeColor(MyBlack);
}

// Sets the extents that the axes, the graphs and the readouts are laid out from, so it must run
// before them. YAxisLength is half the screen height, less a margin, in drawing units: a height of
// 630 at Graphic_Scale 50 gives 600 / 100 = 6.
void CommonViewSetUp() {
  SetViewPoint(0.0, 0.0, 10.0);
  LookAtOriginFrom(ViewPoint);
  LeftEnd = 0.0;
  RightEnd = LatticeLength;
  YAxisLength = (ScreenHeight - 30) / (2.0 * Graphic_Scale);
}

void SetUpDrawingEnvironment() {
  SwitchToMonocularViewing();
  CommonViewSetUp();
}

void DrawMonacoText(const std::string& text) {
  XGPort->XSetTextFontStr(Str255("Monaco"));
  XGPort->XSetTextSize(9);
  XGPort->XDrawString(std::string_view(text));
}

// Positions are shifted by L / 2 so that the chain is centred on the origin. The label gives the
// right end and the displacement that reaches the top of the axis: with Y = 6 and YScaleFactor = 3
// the second number is 2.
void DrawLatticeAxes() {
  const double L = LatticeLength, Y = YAxisLength;
  JoinXYZ(LeftEnd - L / 2, 0, 0, RightEnd - L / 2, 0, 0);
  JoinXYZ(0, -Y / 100, 0, 0, Y / 100, 0);
  JoinXYZ(LeftEnd - L / 2, -Y, 0, LeftEnd - L / 2, Y, 0);
  JoinXYZ(RightEnd - L / 2, -Y, 0, RightEnd - L / 2, Y, 0);
  const std::string label = "(" + StrOf(RightEnd, 3, 2) + "," + StrOf(Y / YScaleFactor, 3, 2) + ")";
  // Right-aligns the label by allowing 7 units per character: 11 characters start at ScreenWidth -
  // 84. The clamp below keeps the cast to 16 bits in range.
  const std::int32_t h = ScreenWidth - 7 - 7 * static_cast<std::int32_t>(label.size());
  XGPort->XMoveTo(static_cast<std::int16_t>(std::clamp<std::int32_t>(h, -32768, 32767)), 12);
  DrawMonacoText(label);
}

// The hue runs through its range twice along the chain, so with 64 nodes, nodes 16 and 48 both get
// 0.5. One subtraction is enough for X up to the node count: X = 64 gives 2, reduced to 1.
RGBColor TheNodeRGBColor(std::int32_t X) {
  double z = 2.0 * X / LatticeNodeCount();
  if (z >= 1.0) z = z - 1.0;
  HSLColor hsl;
  hsl.Hue = Intensity2SmallFract(z);
  hsl.Saturation = Intensity2SmallFract(1.0);
  hsl.Lightness = Intensity2SmallFract(0.5);
  RGBColor rgb;
  XHSLToRGB(hsl, rgb);
  return rgb;
}

// Beads get narrower as the chain gets denser, but their height stays at least 4 so that they
// remain visible: 100 nodes give a pen 2 wide and 4 high. The callers set the pen back to 1 by 1.
void SetBeadPen() {
  const std::int32_t N = LatticeNodeCount();
  std::int16_t thickness = 1;
  if (N <= 9)
    thickness = 8;
  else if (N <= 17)
    thickness = 6;
  else if (N <= 33)
    thickness = 5;
  else if (N <= 65)
    thickness = 3;
  else if (N <= 129)
    thickness = 2;
  const std::int16_t height = thickness < 5 ? 4 : thickness;
  XGPort->XSetPenSize(thickness, height);
}

// A line of zero length marks one spot the size of the pen. It also leaves the pen position there,
// which lets the curves below start with a Blot and go on with LineToXY.
void Blot(double x, double y) {
  MoveToXY(x, y);
  LineToXY(x, y);
}

// Draws the displacements in the current pen colour, then the velocities in blue. Both curves
// treat the chain as periodic: the point at abscissa N takes the value of node 0. While Tab is
// held, a sinusoidal Fermi-Pasta-Ulam run shows the linear solution in place of P0.
void DisplayDisplacementsAndVelocities(const LatticeDynamicalCoordinates& P0, const LatticeDynamicalCoordinates& V0) {
  const std::int32_t N = LatticeNodeCount();
  const double L = LatticeLength;
  const bool linearPossible = TheLatticeType == FermiPastaUlamLatticeType && PulseShape == SinusoidalShape;
  const std::int32_t mode = MyRound(2.0 * WaveNumber);
  auto height = [&](std::int32_t i) {
    if (linearPossible && TabIsPressed()) return LinearSolutionForRealMode(mode, i, LatticeEvolutionTime);
    return P0[i];
  };
  // Kept for the closing point, so both ends of the curve have the same height even if Tab changes
  // while the curve is being drawn.
  const double h0 = height(0);
  Blot(LatticeAbscissa(0) - L / 2, YScaleFactor * h0);
  for (std::int32_t i = 1; i <= N - 1; ++i) LineToXY(LatticeAbscissa(i) - L / 2, YScaleFactor * height(i));
  LineToXY(LatticeAbscissa(N) - L / 2, YScaleFactor * h0);
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  XGPort->XSetForeColor(MyBlue);
  Blot(LatticeAbscissa(0) - L / 2, YScaleFactor * V0[0]);
  for (std::int32_t i = 1; i <= N - 1; ++i) LineToXY(LatticeAbscissa(i) - L / 2, YScaleFactor * V0[i]);
  LineToXY(LatticeAbscissa(N) - L / 2, YScaleFactor * V0[0]);
  RestoreForeAndBackColors(fore, back);
}

// Here a displacement moves its bead along the axis instead of away from it, so P0 is added to the
// abscissa and is not scaled by YScaleFactor.
void DrawTheNodes(const LatticeDynamicalCoordinates& P0) {
  const std::int32_t N = LatticeNodeCount();
  const double L = LatticeLength;
  SetBeadPen();
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  for (std::int32_t i = 0; i <= N - 1; ++i) {
    XGPort->XSetBackColor(MyBlack);
    XGPort->XSetForeColor(TheNodeRGBColor(i));
    Blot(LatticeAbscissa(i) - L / 2 + P0[i], 0.0);
  }
  // The closing bead at the right end repeats the displacement of node 0, as the chain is
  // periodic; P0 is not read at N.
  XGPort->XSetForeColor(TheNodeRGBColor(N));
  Blot(L / 2 + P0[0], 0.0);
  RestoreForeAndBackColors(fore, back);
  XGPort->XSetPenSize(1, 1);
}

void DrawTheNodesAroundACircle(const LatticeDynamicalCoordinates& P0) {
  const std::int32_t N = LatticeNodeCount();
  const double L = LatticeLength;
  // Corrector turns a length L into one full turn, so a position of L / 4 becomes a quarter turn.
  // The circumference is 1.75 L, which spaces the beads along the arc 1.75 times as widely as on
  // the straight chain.
  const double R = 1.75 * L / kTwoPi, Corrector = kTwoPi / L;
  SetBeadPen();
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  for (std::int32_t i = 0; i <= N - 1; ++i) {
    XGPort->XSetBackColor(MyBlack);
    XGPort->XSetForeColor(TheNodeRGBColor(i));
    const double a = (LatticeAbscissa(i) - L / 2 + P0[i]) * Corrector;
    Blot(R * std::cos(a), R * std::sin(a));
  }
  XGPort->XSetForeColor(TheNodeRGBColor(N));
  const double a = (L / 2 + P0[0]) * Corrector;
  Blot(R * std::cos(a), R * std::sin(a));
  RestoreForeAndBackColors(fore, back);
  XGPort->XSetPenSize(1, 1);
}

void DrawPendulum(std::int32_t I, double Theta) {
  // The added constant is 3 pi / 2, so that Theta = 0 hangs straight down: the cosine is 0 and the
  // sine -1, which puts the bob at z = -PendulumLength. Theta = pi / 2 swings it out to y =
  // +PendulumLength.
  const double TheAngle = Theta + 4.7123889803847;
  const double x = LatticeAbscissa(I) - LatticeLength / 2;
  MoveToXYZ(x, 0, 0);
  LineToXYZ(x, PendulumLength * std::cos(TheAngle), PendulumLength * std::sin(TheAngle));
}

void DrawPendulumString(const LatticeDynamicalCoordinates& P0) {
  XGPort->XSetPenSize(2, 2);
  for (std::int32_t i = 0; i <= LatticeNodeCount() - 1; ++i)
    UsingStereoWhenAppropriate([&] { DrawPendulum(i, P0[i]); });
  XGPort->XSetPenSize(1, 1);
}

// The bar is centred on the x axis and turns in the y-z plane; Theta = 0 lays it flat along y. The
// offset of 0.4 L, not half, shifts the roadway a tenth of L towards positive x compared with the
// pendulums.
void DrawRoadCrossBar(std::int32_t I, double Theta) {
  const double x = LatticeAbscissa(I) - 0.4 * LatticeLength;
  const double R = RoadwayCrossBarLength;
  MoveToXYZ(x, -(R / 2) * std::cos(Theta), -(R / 2) * std::sin(Theta));
  LineToXYZ(x, (R / 2) * std::cos(Theta), (R / 2) * std::sin(Theta));
}

void DrawBridgeRoadway(const LatticeDynamicalCoordinates& P0) {
  XGPort->XSetPenSize(2, 2);
  for (std::int32_t i = 0; i <= LatticeNodeCount() - 1; ++i)
    UsingStereoWhenAppropriate([&] { DrawRoadCrossBar(i, P0[i]); });
  XGPort->XSetPenSize(1, 1);
}

// ---- Normal-mode energies ----

double KineticEnergyOfMode(std::int32_t K) {
  // The array must already hold sine-transform coefficients, index K being mode K; before
  // DSTMyWaveArrayAndMyVelocityArray it holds node values and the result is not a mode's energy.
  const double v = (*MyVelocityArray)[K];
  return std::sqrt(2.0) * FudgeFactor * v * v;
}

// Uses the same constant factor as the kinetic part, so the two can be added and stacked in one
// bar.
double PotentialEnergyOfMode(std::int32_t K) {
  const double w = RealNormalModeAngularFrequencies[K], a = (*MyWaveArray)[K];
  return std::sqrt(2.0) * FudgeFactor * w * w * a * a;
}

void SetEqualizerScale() {
  double c = 15.0, p = 1.0;
  switch (TheLatticeType) {
    case FermiPastaUlamLatticeType:
      switch (PulseShape) {
        case SinusoidalShape: c = 3; p = 1; break;
        case GaussianShape: c = 6; p = 1.0 / 3.0; break;
        default: c = 9; p = 1; break;
      }
      break;
    case TodaLatticeType:
      switch (PulseShape) {
        case SinusoidalShape: c = 5; p = 1; break;
        case GaussianShape: c = 6; p = 0.2; break;
        default: c = 9; p = 1; break;
      }
      break;
    case UserLatticeType:
      switch (PulseShape) {
        case SinusoidalShape: c = 3; p = 1; break;
        case GaussianShape: c = 6; p = 1; break;
        default: c = 9; p = 1; break;
      }
      break;
    default: break;
  }
  // Bars are energies times this scale, so their height grows with the square root of the total
  // energy. A Gaussian Fermi-Pasta-Ulam pulse of width 8 and energy 4 gives 6 / 2 * 2 = 6. At zero
  // energy the division is not finite, which DrawNormalModeEnergies tests for.
  EqualizerScale = c / std::sqrt(StepTotalEnergy) * std::pow(PulseWidth, p);
}

// The sine transform works in place, so it is given copies and the state of the running lattice
// stays untouched.
void CopyP0AndV0ToMyWaveArrayAndMyVelocityArray(const LatticeDynamicalCoordinates& P0,
                                                const LatticeDynamicalCoordinates& V0) {
  for (std::int32_t i = 0; i <= LatticeNodeCount() - 1; ++i) {
    (*MyWaveArray)[i] = P0[i];
    (*MyVelocityArray)[i] = V0[i];
  }
}

void ComputeNormalModeEnergies() {
  TotalModalEnergy = 0.0;
  const std::int32_t N = LatticeNodeCount();
  const std::int32_t s = StepCount / 100;
  const double sc = StepCount;
  for (std::int32_t k = 1; k <= N - 1; ++k) {
    // Integer division maps a mode to its slot, so FirstMode must not be zero. With FirstMode = 2,
    // modes 2, 4, 6, 8 and 10 start slots 1 to 5.
    const std::int32_t q = k / FirstMode;
    const double E = TotalEnergyOfMode(k);
    // The limits keep the writes within six slots and 10000 columns; from step 1000000 on, s is
    // 10000 and nothing more is recorded.
    if (q < 6 && s < 10000) {
      // Step 1 has no earlier average and starts from E itself. At a multiple of 100 a new column
      // opens and takes over from the one before: step 200 reads column 1 and writes column 2. The
      // steps in between update their own column.
      if (StepCount == 1)
        AverageTotalEnergyOfMode[q][s] = E;
      else if (StepCount % 100 == 0)
        AverageTotalEnergyOfMode[q][s] = ((sc - 1) / sc) * AverageTotalEnergyOfMode[q][s - 1] + E / sc;
      else
        AverageTotalEnergyOfMode[q][s] = ((sc - 1) / sc) * AverageTotalEnergyOfMode[q][s] + E / sc;
    }
    // The energy at this instant, not an average, is sampled once per 100 steps and only for exact
    // multiples of FirstMode: step 1 fills column 0, step 101 column 1.
    if (StepCount % 100 == 1) {
      StepCountDiv100 = s;
      if (k % FirstMode == 0 && q < 6 && StepCountDiv100 < 10000) MyFPUGraphData[q][StepCountDiv100] = E;
    }
    TotalModalEnergy = TotalModalEnergy + E;
  }
}

void DrawNormalModeEnergies() {
  // A chain at rest (or a run gone non-finite) has no scale for its bars.
  if (!(StepTotalEnergy > 0.0) || !std::isfinite(StepTotalEnergy) || !std::isfinite(EqualizerScale)) return;
  // Caps the bars at 64. With XBase = -0.36 L and a spacing of L / 100 the last one stands at 0.28
  // L, inside the right end of the axis.
  const std::int32_t last = std::min<std::int32_t>(LatticeNodeCount() - 1, 64);
  for (std::int32_t k = 1; k <= last; ++k) {
    const double kinetic = EqualizerScale * YScaleFactor * KineticEnergyOfMode(k);
    const double potential = EqualizerScale * YScaleFactor * PotentialEnergyOfMode(k);
    const double total = kinetic + potential;
    XGPort->XSetPenSize(2, 2);
    RGBColor fore, back;
    XGPort->XGetForeAndBackColor(fore, back);
    const double x = k * XSpacing + XBase;
    MoveToXY(x, YBase);
    XGPort->XSetForeColor(MyDarkGreen);
    // The second line continues from where this one stops, so the green part is the potential
    // energy, the red part above it the kinetic energy, and the full height their sum.
    LineToXY(x, YBase + potential);
    XGPort->XSetForeColor(MyDarkRed);
    LineToXY(x, YBase + total);
    MoveToXY(x, YBase);
    XGPort->XSetForeColor(MyBlue);
    LineToXY(x, YBase);
    RestoreForeAndBackColors(fore, back);
    XGPort->XSetPenSize(1, 1);
  }
}

// Relies on the layout that DisplayLatticeNormalModeEnergies sets. The text starts at -0.36 L -
// 0.13 L = -0.49 L, just inside the left end of the axis.
void Readout(const std::string& text, double y) {
  MoveToXY(XBase - 13 * XSpacing, y);
  DrawMonacoText(text);
}

void DisplayLatticeEvolutionTime(double Data) { Readout("Time = " + StrOf(Data, 4, 2), YBase - 0.25); }
void DisplayTotalNodalEnergy(double Data) { Readout("TNE = " + StrOf(Data, 2, 5), YBase); }
void DisplayTotalModalEnergy(double Data) { Readout("TME = " + StrOf(Data, 2, 5), YBase - 0.125); }

void DisplayLatticeNormalModeEnergies(const LatticeDynamicalCoordinates& P0, const LatticeDynamicalCoordinates& V0) {
  // Counted before the early return, so StepCount advances even while the energy display is
  // switched off.
  StepCount = StepCount + 1;
  if (!WantsNormalModeEnergyDisplay || HasNoSpringPotential()) return;
  const double L = LatticeLength;
  YBase = -0.6 * YAxisLength;
  XSpacing = L / 100;
  XBase = -0.36 * L;
  // The order matters from here on: the scale needs the total energy, the transform needs the
  // copied state, and the mode energies need the transformed arrays.
  StepTotalEnergy = LatticeTotalEnergy();
  SetEqualizerScale();
  CopyP0AndV0ToMyWaveArrayAndMyVelocityArray(P0, V0);
  DSTMyWaveArrayAndMyVelocityArray();
  ComputeNormalModeEnergies();
  // The two graph displays use this call only to record samples; they draw the curves themselves
  // at longer intervals.
  if (LatticeDisplayType != FPUGraph && LatticeDisplayType != AverageEnergyGraph) {
    DrawNormalModeEnergies();
    DisplayTotalNodalEnergy(StepTotalEnergy);
    DisplayTotalModalEnergy(TotalModalEnergy);
    DisplayLatticeEvolutionTime(LatticeEvolutionTime);
  }
}

const RGBColor& GraphColor(int j) {
  switch (j) {
    case 1: return MyBlack;
    case 2: return MyBlue;
    case 3: return MyDarkGreen;
    case 4: return MyDarkRed;
    default: return MyMagenta;
  }
}

void ShowTheTime() {
  const double L = LatticeLength;
  // The same spot as the Time readout, but worked out from L and YAxisLength, so it does not
  // depend on XBase and YBase having been set.
  MoveToXY(-0.36 * L - 13 * L / 100, -0.6 * YAxisLength - 0.25);
  DrawMonacoText("Time = " + StrOf(LatticeEvolutionTime, 4, 2));
}

// The five curves of one graph through samples 1 .. last.
void DrawSlotCurves(const FPUGraphData& data, std::int32_t last) {
  const double L = LatticeLength;
  last = std::min<std::int32_t>(last, 10000);
  for (int j = 1; j <= 5; ++j) {
    XGPort->XSetForeColor(GraphColor(j));
    for (std::int32_t i = 1; i <= last; ++i) {
      // Sample i stands i * FPUGraphScaleFactor to the right of the left axis; sample 1 moves the
      // pen there without drawing.
      const double x = -L / 2 + i * FPUGraphScaleFactor, y = 35 * YScaleFactor * data[j][i];
      if (i == 1)
        MoveToXY(x, y);
      else
        LineToXY(x, y);
    }
  }
  // Raises the flag once the newest sample comes within 0.05 of the right end. With L = 64 and a
  // scale factor of 0.1 that is sample 640, reached at step 64000.
  if ((StepCount / 100) * FPUGraphScaleFactor >= L - 0.05) FastAbortWanted = true;
}

void ShowFPUGraph() {
  UpdateWorldKeepingColours();
  ClearGraphicsScreen();
  DrawLatticeAxes();
  ShowTheTime();
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  DrawSlotCurves(MyFPUGraphData, StepCount / 100);
  RestoreForeAndBackColors(fore, back);
  CopyUpdateBitsToScreen();
}

void ShowAverageModalEnergyGraph() {
  RGBColor fore, back;
  XGPort->XGetForeAndBackColor(fore, back);
  // Leaves out the column still being averaged: at step 250 that is column 2, so the curves end at
  // column 1. Nothing is cleared here, so the caller has to prepare the page and axes first.
  DrawSlotCurves(AverageTotalEnergyOfMode, StepCount / 100 - 1);
  RestoreForeAndBackColors(fore, back);
}

}  // namespace

// Valid only between the forward sine transform and the next change of the two arrays.
double TotalEnergyOfMode(std::int32_t K) { return KineticEnergyOfMode(K) + PotentialEnergyOfMode(K); }

// Leaves the largest absolute deviation over nodes 0 to N - 1 in the global that
// DisplayMaximumError prints. It starts from 0, so an exact match reports 0.
void FindMaximumDifferenceFromLinearSolution(const LatticeDynamicalCoordinates& P0) {
  const std::int32_t mode = MyRound(2.0 * WaveNumber);
  MaximumDifferenceFromLinearSolution = 0.0;
  for (std::int32_t i = 0; i <= LatticeNodeCount() - 1; ++i)
    MaximumDifferenceFromLinearSolution =
        RealMax(MaximumDifferenceFromLinearSolution,
                std::fabs(P0[i] - LinearSolutionForRealMode(mode, i, LatticeEvolutionTime)));
}

void DisplayMaximumError(const LatticeDynamicalCoordinates& P0) {
  // Only the sinusoidal start of the Fermi-Pasta-Ulam chain has a linear
  // solution to compare with, and it is the chain's motion only when the
  // chain is linear (BB = CC = 0) or the user asks for it with Tab.
  if (TheLatticeType != FermiPastaUlamLatticeType || PulseShape != SinusoidalShape) return;
  if (!(TabIsPressed() || (BB == 0.0 && CC == 0.0))) return;
  FindMaximumDifferenceFromLinearSolution(P0);
  // Placed one line above the total nodal energy; YBase is the value left by the last energy
  // display.
  Readout("MaxErr = " + StrOf(MaximumDifferenceFromLinearSolution, 1, 6), YBase + 0.125);
}

// Replaces node values by mode coefficients in both arrays, which the mode energies are computed
// from. IDSTMyWaveArrayAndMyVelocityArray goes back, and has to be called with the same node
// count.
void DSTMyWaveArrayAndMyVelocityArray() {
  const auto N = static_cast<std::int16_t>(LatticeNodeCount());
  DSTInPlace(MyWaveArray, N);
  DSTInPlace(MyVelocityArray, N);
}

void IDSTMyWaveArrayAndMyVelocityArray() {
  const auto N = static_cast<std::int16_t>(LatticeNodeCount());
  IDSTInPlace(MyWaveArray, N);
  IDSTInPlace(MyVelocityArray, N);
}

void SwitchToAnaglyphStereoViewingLD() {
  // Does nothing when anaglyph is already on, so a caller that needs the colours and projection
  // set again must clear the flag first.
  if (WantsAnaglyphStereo) return;
  WantsAnaglyphStereo = true;
  WantsCrossEyedStereo = false;
  WantsParallelViewStereo = false;
  WantsColorView = false;
  XGPort->XSetBackColor(MyBlack);
  TheBackground = BlackBackground;
  XGPort->XSetForeColor(MyWhite);
  TheProjection = Perspective;
}

void SwitchToMonocularViewing() {
  WantsAnaglyphStereo = false;
  // The pen contrasts with the recorded background; the background itself is left as it is.
  XGPort->XSetForeColor(TheBackground == BlackBackground ? MyWhite : MyBlack);
}

bool TheLatticeDisplaySetsTheEyeSeparation() {
  return AnObjectExists && TheCategory == LatticeModelCategory &&
         (LatticeDisplayType == PendulumStringDisplay || LatticeDisplayType == BridgeDisplay);
}

// One formula serves both the view set-up and outside callers, so the two agree: L = 64 gives
// 5.76.
double TheLatticeDisplaysEyeSeparation() { return 0.09 * LatticeLength; }

// DisplayTheLattice runs this at every frame, so the viewpoint, and the colours and flags its
// branch sets, are overwritten each time.
void SetUpTheLatticeView() {
  const double L = LatticeLength;
  switch (LatticeDisplayType) {
    case TransverseDisplay:
    case AverageEnergyGraph:
      WantsAnaglyphStereo = false;
      WantsColorView = true;
      WhitePage();
      TheProjection = Orthographic;
      CommonViewSetUp();
      break;
    case LongitudinalDisplay:
    case CircularDisplay: SetUpDrawingEnvironment(); break;
    case PendulumStringDisplay:
    case BridgeDisplay:
      // Cleared so that the call below does not return early and really sets the black background,
      // white pen and perspective for this frame.
      WantsAnaglyphStereo = false;
      SwitchToAnaglyphStereoViewingLD();
      UpdateLatticeParameters();
      if (LatticeDisplayType == PendulumStringDisplay)
        SetViewPoint(0.0, -1.85 * L, 0.0);
      else
        SetViewPoint(-1.85 * L, L, -0.35 * L);
      LookAtOriginFrom(ViewPoint);
      EyeSeparation = TheLatticeDisplaysEyeSeparation();
      // Lengths follow the window: with a height of 630 and a scale of 50 the pendulums are 3 long
      // and the cross bars 1.5.
      if (LatticeDisplayType == PendulumStringDisplay)
        PendulumLength = 0.5 * (ScreenHeight - 30) / (2.0 * Graphic_Scale);
      else
        RoadwayCrossBarLength = 0.25 * (ScreenHeight - 30) / (2.0 * Graphic_Scale);
      break;
    case FPUGraph:
      WantsAnaglyphStereo = false;
      WhitePage();
      CommonViewSetUp();
      break;
    default: break;
  }
}

// Both pointers are dereferenced at once and must not be null. The view is set up first, because
// the pictures draw with the extents and colours it leaves.
void DisplayTheLattice(LatticeDynamicalCoordinatesPtr P0Ptr, LatticeDynamicalCoordinatesPtr V0Ptr) {
  const LatticeDynamicalCoordinates& P0 = *P0Ptr;
  const LatticeDynamicalCoordinates& V0 = *V0Ptr;
  // The pendulums and the bridge set their colours in the update buffer,
  // which they are drawn into.
  if (LatticeDisplayType == PendulumStringDisplay || LatticeDisplayType == BridgeDisplay) SetGWorldUpdateWorld();
  SetUpTheLatticeView();
  switch (LatticeDisplayType) {
    case TransverseDisplay:
      MyCount = MyCount + 1;
      UpdateWorldKeepingColours();
      ClearGraphicsScreen();
      DrawLatticeAxes();
      if (IsNamedEnergyModel()) DisplayLatticeNormalModeEnergies(P0, V0);
      // Every 10th frame reaches the window, and the keys are read then. The
      // chain and its velocity curve go into the update buffer at every
      // frame, so that the picture a stopped run leaves, and an expose, show
      // them; the energy graphs are drawn only for the frames that reach the
      // window.
      {
        // True for frames 1, 11, 21 and so on; a key pressed in between takes effect at the next
        // of these.
        const bool shown = MyCount % 10 == 1;
        if (shown) {
          if (ShiftIsPressed())
            TransversePicture = TransverseShows::FPUGraph;
          else if (OptionButNotCommandIsPressed())
            TransversePicture = TransverseShows::AverageEnergyGraph;
          else
            TransversePicture = TransverseShows::Chain;
        }
        switch (TransversePicture) {
          case TransverseShows::FPUGraph:
            if (shown) ShowFPUGraph();
            break;
          case TransverseShows::AverageEnergyGraph:
            if (shown) ShowAverageModalEnergyGraph();
            break;
          case TransverseShows::Chain: DisplayDisplacementsAndVelocities(P0, V0); break;
        }
        if (shown) {
          SetGWorldOnScreenWorld();
          CopyUpdateBitsToScreen();
        }
      }
      break;
    case LongitudinalDisplay:
    case CircularDisplay: {
      UpdateWorldKeepingColours();
      RGBColor fore, back;
      XGPort->XGetForeAndBackColor(fore, back);
      XGPort->XSetBackColor(MyBlack);
      ClearGraphicsScreen();
      XGPort->XSetForeColor(MyWhite);
      DrawLatticeAxes();
      // The black page and white axes are needed only up to here; beads and readouts start again
      // from the frame's own colours.
      RestoreForeAndBackColors(fore, back);
      if (LatticeDisplayType == LongitudinalDisplay)
        DrawTheNodes(P0);
      else
        DrawTheNodesAroundACircle(P0);
      if (IsNamedEnergyModel()) DisplayLatticeNormalModeEnergies(P0, V0);
      SetGWorldOnScreenWorld();
      CopyUpdateBitsToScreen();
      break;
    }
    case PendulumStringDisplay:
    case BridgeDisplay:
      ClearGraphicsScreen();
      if (LatticeDisplayType == PendulumStringDisplay)
        DrawPendulumString(P0);
      else
        DrawBridgeRoadway(P0);
      SetGWorldOnScreenWorld();
      CopyUpdateBitsToScreen();
      break;
    case FPUGraph:
      MyCount = MyCount + 1;
      // Runs at every frame so that no step is missing from the samples, while the graph is
      // redrawn only at frames 1, 1001, 2001 and so on.
      DisplayLatticeNormalModeEnergies(P0, V0);
      if (MyCount % 1000 == 1) ShowFPUGraph();
      break;
    case AverageEnergyGraph:
      MyCount = MyCount + 1;
      DisplayLatticeNormalModeEnergies(P0, V0);
      if (MyCount % 1000 == 1) {
        SetGWorldUpdateWorld();
        // Must follow the switch to the update buffer, so that the white page and black pen are
        // set in the buffer that is cleared and drawn into next.
        WhitePage();
        ClearGraphicsScreen();
        DrawLatticeAxes();
        ShowAverageModalEnergyGraph();
        ShowTheTime();
        SetGWorldOnScreenWorld();
        CopyUpdateBitsToScreen();
      }
      break;
    default: break;
  }
}
