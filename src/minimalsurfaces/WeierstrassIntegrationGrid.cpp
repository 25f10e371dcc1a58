// The integration grid of the Weierstrass surfaces: grid lines through
// partition points, concentration of lines and the nearest-to-zero searches.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "math/Complex.h"
#include "math/AnalyticContinuation.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsOptions.h"
#include "math/MyGlobalsParameters.h"
#include "math/MyGlobalsResolutions.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "shell/SharedArrays.h"
#include "minimalsurfaces/WeierstrassGridDisplay.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "minimalsurfaces/WeierstrassPeriods.h"
#include "math/MyGlobalsView.h"
#include "render/Camera.h"
#include "shell/LongCommands.h"
#include "toolbox/Polling.h"
#include "minimalsurfaces/WeierstrassPreimageGrid.h"

namespace {
// The last index of UCoordinates and VCoordinates, and so the largest number of lines a partition
// may have.
constexpr std::int32_t kMaxLines = 241;

// While Shift is held the grid is shown in the plane at the given scale
// until the mouse is clicked.
void ShowGridWhileShiftIsHeld(ComplexGridPtr grid, double scale) {
  if (!ShiftIsPressed()) return;
  const double saved = CurrentScaleFactor;
  SetScaling(scale);
  ShowComplexGrid(grid);
  WaitUntilButtonPressed();
  SetScaling(saved);
}

// Im of every node of the v line j; lines outside 1..nv are left alone.
void SetIm(ComplexGrid& P, std::int32_t nu, std::int32_t nv, std::int32_t j, double im) {
  if (j < 1 || j > nv) return;
  for (std::int32_t i = 1; i <= nu; ++i) P(i, j).Im = im;
}

// Re of every u line, piecewise linear in the line number through the given
// values at the given lines (ascending, the first 1 and the last nu).
void SetReThrough(ComplexGrid& P, std::int32_t nu, std::int32_t nv, std::initializer_list<std::int32_t> at,
                  std::initializer_list<double> values) {
  const std::int32_t* a = at.begin();
  const double* v = values.begin();
  const std::size_t n = at.size();
  for (std::size_t s = 0; s + 1 < n; ++s) {
    const std::int32_t from = std::max<std::int32_t>(1, a[s]);
    const std::int32_t to = std::min(nu, a[s + 1]);
    for (std::int32_t i = from; i <= to; ++i) {
      const double x = static_cast<double>(i - a[s]) / (a[s + 1] - a[s]);
      const double re = (1.0 - x) * v[s] + x * v[s + 1];
      for (std::int32_t j = 1; j <= nv; ++j) P(i, j).Re = re;
    }
  }
}

// Shared by the u and v operations.
void Readjust(std::int32_t n, std::int32_t nominal, const Array1<double, 0, 10>& pos,
              Array1<std::int16_t, 0, 10>& index, std::int32_t& resolution, Array1<double, 1, 241>& coords) {
  if (n < 1) return;
  if (n > 9) n = 9;  // UP[n + 1] is the last element, 10
  // The number of groups of 6 steps for the whole range: a factor of 1 and a nominal 24 give 4.
  const std::int32_t base = MyRound(ResolutionFactor * nominal / 6.0);
  const double total = pos[n + 1] - pos[1];
  std::int32_t count[11] = {};
  std::int32_t kmax = 1, sum = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const double next = pos[k + 1];
    // Adding 0.5 rounds upwards, so even a short sub-interval gets 6 steps. With base 4, shares of
    // 0.4 and 0.6 give 2.1 and 2.9, rounded to 2 and 3 groups: 12 and 18 steps, 31 lines. The
    // positions must ascend, since total is a divisor and the counts come from the differences.
    count[k] = 6 * MyRound(base * (next - pos[k]) / total + 0.5);
    if (count[k] > count[kmax]) kmax = k;
    sum += count[k];
  }
  resolution = 1 + sum;
  if (resolution > kMaxLines) {
    // The excess comes off the longest sub-interval; should that not be
    // enough to leave it a step, the rest comes off the next longest ones.
    std::int32_t excess = resolution - kMaxLines;
    // Counts 120, 120 and 60 make 301 lines; the excess of 60 comes off the first, leaving 60, 120
    // and 60. The excess is the step sum minus 240 and so a multiple of 6 itself, which keeps the
    // counts multiples of 6 unless a sub-interval is cut down to a single step.
    std::int32_t k = kmax;
    while (excess > 0) {
      const std::int32_t take = std::min(excess, count[k] - 1);
      if (take > 0) {
        count[k] -= take;
        excess -= take;
      }
      if (excess == 0) break;
      k = 0;
      for (std::int32_t m = 1; m <= n; ++m)
        if (count[m] > 1 && (k == 0 || count[m] > count[k])) k = m;
      if (k == 0) break;
    }
    resolution = kMaxLines;
  }
  std::int32_t at = 1;
  coords[1] = pos[1];
  for (std::int32_t k = 1; k <= n; ++k) {
    const double next = pos[k + 1];
    const double step = (next - pos[k]) / count[k];
    // Each value is the one before plus a step, so a partition point is met up to rounding error.
    // The bound on at keeps the last write at element 241.
    for (std::int32_t s = 1; s <= count[k] && at < kMaxLines; ++s, ++at) coords[at + 1] = coords[at] + step;
  }
  // The indices are found backwards from the last line: counts 12 and 18 with 31 lines give 31,
  // then 13, then 1.
  index[n + 1] = static_cast<std::int16_t>(resolution);
  std::int32_t line = resolution;
  for (std::int32_t k = n; k >= 1; --k) {
    line -= count[k];
    index[k] = static_cast<std::int16_t>(line);
  }
}
}  // namespace

void WeierstrassDatum::ReadjustUResolutionAndGridPartition(std::int32_t NumOfSubints) {
  Readjust(NumOfSubints, Nominal_UResolution, ItsUDetourPositions, ItsUDetourIndexArray, UResolution, UCoordinates);
}

void WeierstrassDatum::ReadjustVResolutionAndGridPartition(std::int32_t NumOfSubints) {
  Readjust(NumOfSubints, Nominal_VResolution, ItsVDetourPositions, ItsVDetourIndexArray, VResolution, VCoordinates);
}

void WeierstrassDatum::UConcentrate(std::int32_t I1, std::int32_t I2, std::int32_t Choose) {
  // A single line has length 0, which would be the divisor below. After the swap, Choose refers to
  // the lower and the higher index, not to the order in which they were passed.
  if (I1 == I2) return;
  if (I2 < I1) std::swap(I1, I2);
  const double a = UCoordinates[I1];
  const double L = UCoordinates[I2] - a;
  const double pi = static_cast<double>(PI);
  for (std::int32_t k = I1; k <= I2; ++k) {
    // The fraction comes from the line's present position, not its number, so a second call crowds
    // the lines further. Both a and L were read before the loop because the end values are
    // themselves rewritten.
    const double t = (UCoordinates[k] - a) / L;
    switch (Choose) {
      // The middle line, t = 0.5, goes to 0.293 with choice 0 and to 0.707 with choice 1. With
      // choice 2 it stays, while t = 0.25 goes to 0.146. The end values keep their places in all
      // three.
      case 0: UCoordinates[k] = a + L * (1.0 - std::cos(t * pi / 2.0)); break;
      case 1: UCoordinates[k] = a + L * std::cos((t - 1.0) * pi / 2.0); break;
      case 2: UCoordinates[k] = a + L * (0.5 + 0.5 * std::sin((t - 0.5) * pi)); break;
      default: break;
    }
  }
}

std::int32_t WeierstrassDatum::UIndexNearZero() const {
  std::int32_t best = 2;
  if (ItsPreGrid == nullptr) return best;
  const std::int32_t nv = VResolution;
  // The strict comparison keeps the earlier of two equal nodes. The last v line is searched in the
  // pre-image grid as it stands, which for TwistedScherk already holds mapped points.
  for (std::int32_t i = 3; i <= UResolution - 1; ++i)
    if (AbsComplex((*ItsPreGrid)(i, nv)) < AbsComplex((*ItsPreGrid)(best, nv))) best = i;
  return best;
}

std::int32_t WeierstrassDatum::VIndexNearZero() const {
  std::int32_t best = 2;
  if (ItsIntegrationGrid == nullptr) return best;
  const std::int32_t nu = UResolution;
  for (std::int32_t j = 3; j <= VResolution - 1; ++j)
    if (AbsComplex((*ItsIntegrationGrid)(nu, j)) < AbsComplex((*ItsIntegrationGrid)(nu, best))) best = j;
  return best;
}

namespace {

constexpr double kGridPi = 3.1415926535898;

double SignOfReal(double x) { return (x > 0.0) - (x < 0.0); }

// w1 = (sgn(x) x^2, pi sin(pi y / 2)), the stretched strip of the
// Lopez-Ross and Chen-Gackstatter type grids.
complex StretchedStrip(complex z) {
  // Squaring with the sign kept slows the map down at x = 0: 0.5 goes to 0.25 and -0.5 to -0.25.
  // The sine is flat at y = 1, where it reaches pi. At z = i the exponential is therefore -1, and
  // the 1 + Exponential under the root in ItsGridMap vanishes.
  return complex{SignOfReal(z.Re) * z.Re * z.Re, kGridPi * std::sin(kGridPi * z.Im / 2.0)};
}

// p(x) = RR2 (3x^5 - 10x^3 + 15x)/8: flat at x = +-1.
double FlatEnds(double x) { return RR2 * (3.0 * std::pow(x, 5) - 10.0 * x * x * x + 15.0 * x) / 8.0; }

}  // namespace

complex WeierstrassDatum::ItsGridMap(complex z) {
  const double x = z.Re, y = z.Im;
  switch (TheSurface) {
    // The same root of the stretched strip as for Costa, enlarged by EE.
    case NoLopezRoss2: return EE * SquareRoot(1.0 + Exponential(StretchedStrip(z)));
    case Enneper_Weier:
    case Cat_Enneper:
    case Planar_Enneper:
    case DoubleEnneper:
    case DoublyPeriodicJE:
    case Riemann:
    case CatenoidField: return Exponential(z);
    case SaddleTower:
      return ComplexPower(MoebiusContraction(PolarI_I(z), QQ4), complex{1.0 / (K + 1), 0.0});
    case TwistedScherk: {
      // d + e is RDihed and d - e its inverse. The image is 0 where e^z = -RDihed^2. With RDihed =
      // 2, d = 1.25 and e = 0.75, so e^z = -4 gives 1.25 * (-3 / 5) + 0.75 = 0. At z = 0 the
      // denominator vanishes.
      const double d = (1.0 / RDihed + RDihed) / 2.0, e = (RDihed - 1.0 / RDihed) / 2.0;
      const complex ez = Exponential(z);
      return d * (1.0 + ez) / (1.0 - ez) + e;
    }
    case Symmetric4noid: return NewK_RootPolar1_1(z, 1.0 / EEC);
    case Skew4noid: return SqrtContractPolarI_I(z, complex{RR1, 0.0});
    case DoublyPeriodicJD: return x * complex{std::cos(y), std::sin(y)};
    case ChenGackstatter:
    case Costa:
    case Costa_Hoffman_Meeks: return SquareRoot(1.0 + Exponential(StretchedStrip(z)));
    case CatenoidFence:
      // A ring around AA. The ends x = -1 and 1 go to the radii RR1 e^-RR2 and RR1 e^RR2, for
      // positive RR2 the inner and the outer rim, and the lines crowd towards both.
      return AA + RR1 * Exponential(complex{FlatEnds(x), kGridPi * std::sin(kGridPi * y / 2.0)});
    case NoSchoenHandle:
      return -1.0 / QQ1.Re + RR1 * Exponential(complex{FlatEnds(x), kGridPi * (1.0 - std::cos(kGridPi * y / 2.0))});
    case Scherk_Handle:
      return (1.0 / EE) * Polar1_1(complex{SignOfReal(x) * x * x, (1.0 - std::cos(kGridPi * y)) * kGridPi / 2.0});
    case User_Defined_Weier:
      switch (UserWeierstrassGridType) {
        case 1: return Exponential(z);
        // Polar coordinates with radius |x|, so x = -2 and x = 2 land on the same circle.
        case 2: return Exponential(complex{std::log(std::abs(x)), y});
        case 3: return z;
        default: return z;
      }
    case CatenoidChain: return complex{0.0, 1.0} * Logarithm(Disc2RightHalf(Exponential(z)));
    case Planar2Cat2: return (QQ1 + RR1 * Exponential(z)) / 2.0;
    default: return z;
  }
}

void WeierstrassDatum::CreateItsDetourArrayAndSizes() {
  if (TheSurface != Symmetric4noid) return;
  // The moves are about a 1000th and an 800th of one u step: a range of 4 with 40 lines gives
  // 0.0001 and 0.000125.
  ItsDetourSize[1] = (UMax - UMin) / (1000.0 * UResolution);
  ItsDetourSize[2] = (UMax - UMin) / (800.0 * UResolution);
  // The line nearest u = 0: an end line when 0 lies outside the range.
  const double zeroAt = (UResolution - 1) * -UMin / (UMax - UMin);
  const std::int16_t Zero = static_cast<std::int16_t>(
      std::isfinite(zeroAt) ? std::clamp<std::int32_t>(MyRound(zeroAt) + 1, 1, UResolution) : 1);
  ItsUDetourIndexArray[1] = Zero;
  ItsUDetourIndexArray[2] = Zero;
  ItsVDetourIndexArray[1] = static_cast<std::int16_t>(VResolution);
  ItsVDetourIndexArray[2] = 1;
}

namespace {
constexpr double kPiDouble = 3.1415926535898;
}  // namespace

void WeierstrassDatum::CreateItsIntegrationGrid() {
  if (ItsPreGrid == nullptr || ItsIntegrationGrid == nullptr) return;
  ComplexGrid& P = *ItsPreGrid;
  ComplexGrid& I = *ItsIntegrationGrid;
  auto& UP = ItsUDetourPositions;
  auto& VP = ItsVDetourPositions;
  auto& UI = ItsUDetourIndexArray;
  auto& VI = ItsVDetourIndexArray;
  auto& SU = ItsSymmetryUIndexArray;
  auto& SV = ItsSymmetryVIndexArray;
  // The resolutions are read when the lambda runs, so a partition made before it counts.
  auto MapAll = [&] {
    for (std::int32_t i = 1; i <= UResolution; ++i)
      for (std::int32_t j = 1; j <= VResolution; ++j) I(i, j) = ItsGridMap(P(i, j));
  };
  // After the loop k is one more than the number of points, so k - 2 is the number of
  // sub-intervals: four points leave k = 5 and ask for 3. The position arrays end at element 10,
  // which limits the list to ten points.
  auto SetU = [&](std::initializer_list<double> pts) {
    std::int32_t k = 1;
    for (double x : pts) UP[k++] = x;
    ReadjustUResolutionAndGridPartition(k - 2);
  };
  auto SetV = [&](std::initializer_list<double> pts) {
    std::int32_t k = 1;
    for (double x : pts) VP[k++] = x;
    ReadjustVResolutionAndGridPartition(k - 2);
  };
  const complex Eye{0.0, 1.0};
  // Partitioned surfaces keep one order: SetU and SetV, then CreateSpecialPreimageGrid, then moves
  // of single pre-image nodes, then MapAll. A pre-image node moved after MapAll would not reach
  // the integration grid. Other surfaces rewrite the pre-image lines themselves and map the nodes
  // directly.
  switch (TheSurface) {
    case SaddleTower: {
      MapAll();
      const std::int32_t nu = UResolution;
      // The search reads mapped nodes, so MapAll has to come first. The node nearest 0 on the last
      // u line is then replaced by a point at distance 0.001 from 0.
      const std::int32_t jz = VIndexNearZero();
      I(nu, jz) = 0.001 * Exponential(Eye * (kPiDouble / (2.0 * EE)));
      SU[1] = static_cast<std::int16_t>(nu);
      SV[1] = static_cast<std::int16_t>(jz);
      break;
    }
    case Symmetric4noid:
      CreateItsDetourArrayAndSizes();
      // On the last v line the imaginary part is replaced by minus the first size; on the first v
      // line the second size is added to what is there.
      P(UI[1], VI[1]).Im = -ItsDetourSize[1];
      P(UI[2], VI[2]).Im = P(UI[2], VI[2]).Im + ItsDetourSize[2];
      MapAll();
      break;
    case Skew4noid: {
      // For |AA| < 1 this is -2 atan(AA^2): AA = 0.5 gives about -0.490, and the second partition
      // angle pi - a is about 3.632. The two nodes on these lines at the last u line are then
      // drawn back by 0.001.
      const double a = std::atan(-2.0 * AA * AA / (1.0 - AA * AA * AA * AA));
      SetU({UMin, UMax});
      SetV({VMin, a, kPiDouble - a, VMax});
      CreateSpecialPreimageGrid();
      P(UResolution, VI[2]).Re -= 0.001;
      P(UResolution, VI[3]).Re -= 0.001;
      SU[1] = static_cast<std::int16_t>(UResolution);
      SV[1] = VI[2];
      MapAll();
      break;
    }
    case DoublyPeriodicJD:
      SetU({UMin, UMax});
      // The inner angles ascend only for BB between 0 and 1/2; BB = 0.25 gives -pi/4, pi/4, 3 pi/4
      // and 5 pi/4. On the last u line their four nodes are pulled in to 0.995 of their distance
      // from 0.
      SetV({VMin, -BB * kPiDouble, BB * kPiDouble, (1.0 - BB) * kPiDouble, (1.0 + BB) * kPiDouble, VMax});
      CreateSpecialPreimageGrid();
      MapAll();
      for (std::int32_t k = 2; k <= 5; ++k) I(UResolution, VI[k]) = 0.995 * I(UResolution, VI[k]);
      SU[1] = UI[2];
      SV[1] = VI[3];
      break;
    case DoublyPeriodicJE:
      SetV({VMin, VMax});
      // The two inner points ascend only for AA below 1; AA = 0.5 gives -0.693 and 0.693, the
      // circles of radius 0.5 and 2. The end nodes of these lines are moved after the mapping, so
      // 0.006 is a distance in the image.
      SetU({UMin, std::log(AA), -std::log(AA), UMax});
      CreateSpecialPreimageGrid();
      MapAll();
      for (std::int32_t k = 2; k <= 3; ++k) {
        I(UI[k], 1).Re += 0.006;
        I(UI[k], VResolution).Re += 0.006;
      }
      SU[1] = UI[2];
      SV[1] = VI[1];
      break;
    case Riemann:
      SetV({VMin, VMax});
      // The absolute value lets AA lie on either side of 1. At AA = 1 both points fall on 0 and
      // would enclose a sub-interval of length 0, so a single point is used.
      if (AA != 1.0)
        SetU({UMin, -std::abs(std::log(AA)), std::abs(std::log(AA)), UMax});
      else
        SetU({UMin, 0.0, UMax});
      CreateSpecialPreimageGrid();
      MapAll();
      break;
    case ChenGackstatter:
    case Costa:
    case Costa_Hoffman_Meeks:
      SetV({VMin, VMax});
      // The line u = 0 is the one on which StretchedStrip can reach the zero under the root.
      SetU({UMin, 0.0, UMax});
      CreateSpecialPreimageGrid();
      MapAll();
      break;
    case CatenoidField:
      SetV({VMin, VMax});
      SetU({UMin, std::log(AA), std::log(1.0 / AA), UMax});
      CreateSpecialPreimageGrid();
      // Set rather than added, so both nodes end up just above v = 0 whatever their v value was.
      P(UI[2], 1).Im = (VMax - VMin) / (128.0 * VResolution);
      P(UI[3], 1).Im = P(UI[2], 1).Im;
      MapAll();
      break;
    case FujimoriWeber: {
      ItsDetourSize[1] = (UMax - UMin) / (4.0 * UResolution);
      SetV({VMin, VMax});
      SetU({UMin, UMin + RR2, UMax - RR2, UMax});
      // The three calls crowd the lines towards UI[2] and UI[3] from both sides. They have to
      // stand between the partition, which fills UCoordinates, and the making of the pre-image
      // grid.
      UConcentrate(UI[1], UI[2], 1);
      UConcentrate(UI[2], UI[3], 2);
      UConcentrate(UI[3], UI[4], 0);
      CreateSpecialPreimageGrid();
      const std::int32_t nv = VResolution;
      // The two special nodes on the last v line take the v value of the line before it. This has
      // to precede the cosine below, which turns v = 0, 1, 2 into the imaginary parts 0, -CC / 2
      // and -CC.
      P(UI[2], nv).Im = P(UI[2], nv - 1).Im;
      P(UI[3], nv).Im = P(UI[3], nv - 1).Im;
      for (std::int32_t i = 1; i <= UResolution; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) {
          P(i, j).Im = (std::cos(P(i, j).Im * kPiDouble / 2.0) - 1.0) * CC / 2.0;
          I(i, j) = P(i, j);
        }
      break;
    }
    case CatenoidChain: {
      SetV({VMin, 0.0, VMax});
      SetU({UMin, UMax});
      CreateSpecialPreimageGrid();
      const std::int32_t nu = UResolution;
      const double du = (UMax - UMin) / nu;
      const std::int32_t m1 = VI[1], m2 = VI[2], m3 = VI[3];
      // On the last u line the nodes at the three partition values step back in u by AA du, and
      // their neighbours on that line are set to AA du from the same values in v. The marks are
      // read after MapAll and so hold the moved images.
      P(nu, m1).Re = P(nu, m2).Re = P(nu, m3).Re = UMax - AA * du;
      P(nu, m1 + 1).Im = VMin + AA * du;
      P(nu, m2 - 1).Im = -AA * du;
      P(nu, m2 + 1).Im = AA * du;
      P(nu, m3 - 1).Im = VMax - AA * du;
      MapAll();
      Mark1 = I(nu, m1);
      Mark2 = I(nu, m2);
      Mark3 = complex{-kPiDouble / 2.0, 0.0};
      break;
    }
    case Schwarz_PD_Family:
    case Gyroid: {
      const std::int32_t nu = UResolution, nv = VResolution;
      for (std::int32_t i = 1; i <= nu; ++i) {
        const double s = 1.0 - static_cast<double>(i - 1) / (nu - 1);
        const double re = std::sin(kPiDouble / 2.0 * ((1.0 - s) * UMax + s * UMin));
        for (std::int32_t j = 1; j <= nv; ++j) P(i, j).Re = re;
      }
      const double lo = 6.0 * CC + 1.0, hi = 6.0 * (CC - DD) + 1.0;
      for (std::int32_t j = 1; j <= nv; ++j) {
        double t = 1.0 - static_cast<double>(j - 1) / (nv - 1);
        // The slope 1 + cos(6 pi t) is 0 at t = 1/6, 1/2 and 5/6, and these values stay fixed, so
        // the lines crowd around them. They are the breakpoints of the piecewise linear map that
        // follows, which is why this step comes first.
        t = t + std::sin(6.0 * kPiDouble * t) / (6.0 * kPiDouble);
        // The branches join without a jump: 1/6 goes to 1/6 + CC, 1/2 stays and 5/6 goes to 5/6 -
        // CC + DD. With CC = 0.05 and DD = 0 that is 0.217 and 0.783.
        if (t <= 1.0 / 6.0)
          t = lo * t;
        else if (t >= 5.0 / 6.0)
          t = 1.0 - hi * (1.0 - t);
        else if (t <= 0.5)
          t = (lo * (0.5 - t) + 3.0 * (t - 1.0 / 6.0)) / 2.0;
        else
          t = ((5.0 - 6.0 * (CC - DD)) * (t - 0.5) + 3.0 * (5.0 / 6.0 - t)) / 2.0;
        const double im = (1.0 - t) * VMax + t * VMin;
        for (std::int32_t i = 1; i <= nu; ++i) P(i, j).Im = im;
      }
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) I(i, j) = PolarTransform(P(i, j));
      break;
    }
    case Schwarz_H_Family:
    case Lidinoid: {
      const std::int32_t nu = UResolution, nv = VResolution;
      for (std::int32_t i = 1; i <= nu; ++i) {
        const double x = static_cast<double>(i - 1) / (nu - 1);
        // The slope of w is 0 at x = 1/2, so the u lines crowd around the middle, where w = 1/2
        // gives exactly AA. The ends stay at UMin and UMax.
        const double w = x + std::sin(2.0 * kPiDouble * x) / (2.0 * kPiDouble);
        const double re = w <= 0.5 ? (1.0 - 2.0 * w) * UMin + 2.0 * AA * w : (2.0 * w - 1.0) * UMax + 2.0 * AA * (1.0 - w);
        for (std::int32_t j = 1; j <= nv; ++j) P(i, j).Re = re;
      }
      for (std::int32_t j = 1; j <= nv; ++j) {
        const double y = static_cast<double>(j - 1) / (nv - 1);
        const double w = (1.0 - std::cos(kPiDouble * y)) / 2.0;
        const double im = ((1.0 - w) * VMin + w * VMax) * 2.0943951023932;
        for (std::int32_t i = 1; i <= nu; ++i) P(i, j).Im = im;
      }
      // The middle u line meets the branch points at the v range's ends:
      // its two end nodes are moved off them. (Its index is taken from nu,
      // so that a grid with more v lines than u lines, as every twelfth
      // gridline makes, moves the middle line's nodes and no other.)
      const std::int32_t m = nu / 2 + 1;
      P(m, 1).Im += 0.001;
      P(m, nv).Im -= 0.001;
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) I(i, j) = PolarTransform(P(i, j));
      break;
    }
    case Neovius: {
      const std::int32_t nu = UResolution, nv = VResolution;
      const std::int32_t jm = MyRound((nv - 1) / 2.0);
      VI[1] = static_cast<std::int16_t>(jm);
      for (std::int32_t i = 1; i <= nu; ++i) {
        const double x = static_cast<double>(i - 1) / (nu - 1);
        // A quarter circle: steps are wide at UMin and narrow towards UMax; halfway, x = 0.5, b is
        // already 0.866.
        const double b = std::sqrt(1.0 - (1.0 - x) * (1.0 - x));
        for (std::int32_t j = 1; j <= nv; ++j) P(i, j).Re = (1.0 - b) * UMin + b * UMax;
      }
      for (std::int32_t j = 1; j <= nv; ++j) {
        double im;
        if (j <= jm) {
          const double y = static_cast<double>(j - 1) / jm;
          const double b = (1.0 - std::cos(kPiDouble * y)) / 2.0;
          im = ((1.0 - b) * VMin + b / 3.0) * kPiDouble;
        } else {
          const double y = static_cast<double>(j - jm - 1) / (nv - jm - 1);
          const double b = (1.0 - std::cos(kPiDouble * y)) / 2.0;
          im = ((1.0 - b) / 3.0 + b * VMax) * kPiDouble;
        }
        for (std::int32_t i = 1; i <= nu; ++i) P(i, j).Im = im;
      }
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) I(i, j) = Zero_I_1_0(PolarTransform(P(i, j)));
      break;
    }
    case Planar2Cat2: {
      SetV({VMin, RR2, RR3, VMax});
      // The first piece starts at a shorter u range, UMin = -5 becoming -2. The number of lines
      // does not depend on that length for a single sub-interval, so both pieces have the same u
      // resolution.
      UP[1] = BasicPieceNr == 1 ? UMin / 2.5 : UMin;
      UP[2] = UMax;
      ReadjustUResolutionAndGridPartition(1);
      CreateSpecialPreimageGrid();
      const std::int32_t nu = UResolution, nv = VResolution;
      P(nu, VI[2]).Re -= 0.001;
      P(nu, VI[3]).Re -= 0.001;
      // sqrt(1 + z^2) followed along each row j = 1..nv; a row starts from
      // the root at j = 1 of the row before, the first from the one near 1.
      complex rowStart{1.0, 0.0};
      for (std::int32_t i = 1; i <= nu; ++i) {
        complex q = rowStart;
        for (std::int32_t j = 1; j <= nv; ++j) {
          const complex z = ItsGridMap(P(i, j));
          // The root must not jump between neighbouring nodes: z + q and 1 / (q - z) are equal, so
          // the other sign of q would turn zq into -1 / zq.
          FollowSquareRoot(1.0 + z * z, q, q);
          if (j == 1) rowStart = q;
          const complex zq = z + q;
          if (BasicPieceNr == 2) {
            I(i, j) = zq;
          } else {
            I(i, j) = Conjugate((CC - zq) / (CC * zq + 1.0));
            if (SurfaceNormalFieldP0 != nullptr) {
              const complex g = GaussMap(I(i, j));
              // The unit normal by inverse stereographic projection: g = 0 gives (0, 0, -1) and
              // |g| = 1 a horizontal vector. The field is filled for the first piece only, and
              // only if it has been allocated.
              const double g2 = g.Re * g.Re + g.Im * g.Im;
              (*SurfaceNormalFieldP0)(i, j) = vector{2.0 * g.Re / (g2 + 1.0), 2.0 * g.Im / (g2 + 1.0), (g2 - 1.0) / (g2 + 1.0)};
            }
          }
        }
      }
      // The two moved nodes get exact values at the end. At zq = i the grid point z is i and 1 +
      // z^2 is 0; the transform of the first piece maps i and -i to themselves, so the same values
      // serve both pieces.
      I(nu, VI[2]) = Eye;
      I(nu, VI[3]) = complex{0.0, -1.0};
      break;
    }
    case Scherk_Handle: {
      const std::int32_t nu = UResolution, nv = VResolution;
      const std::int32_t k1 = MyRound(nu / 4.0), k2 = MyRound(nu / 2.0), k3 = nu - k1;
      VI[1] = static_cast<std::int16_t>(k1);
      VI[2] = static_cast<std::int16_t>(k2);
      VI[3] = static_cast<std::int16_t>(k3);
      auto SetRe = [&](std::int32_t i, double re) {
        for (std::int32_t j = 1; j <= nv; ++j) P(i, j).Re = re;
      };
      for (std::int32_t i = 1; i <= k1; ++i) {
        const double sn = std::sin(static_cast<double>(i - 1) / k1 * kPiDouble / 2.0);
        SetRe(i, (1.0 - sn) * UMin - sn * RR1);
      }
      for (std::int32_t m = 1; m <= k3 - k1 + 1; ++m) {
        const double t = static_cast<double>(m - 1) / (k3 - k1) - 0.5;
        const double r = 2.0 * SignOfReal(t) * t * t + 0.5;
        const double w = (1.0 - std::cos(r * kPiDouble)) / 2.0;
        SetRe(k1 + m, -(1.0 - w) * RR1 + w * RR1);
      }
      for (std::int32_t m = 2; m <= nu - k3; ++m) {
        const double sn = 1.0 - std::cos(static_cast<double>(m - 1) / (nu - k3 - 1) * kPiDouble / 2.0);
        SetRe(k3 + m, (1.0 - sn) * RR1 + sn * UMax);
      }
      for (std::int32_t j = 1; j <= nv; ++j) {
        const double p = static_cast<double>(j - 1) / (nv - 1);
        const double w = (1.0 - std::cos(p * kPiDouble)) * kPiDouble / 2.0;
        for (std::int32_t i = 1; i <= nu; ++i) P(i, j).Im = (1.0 - w) * VMin + w * VMax;
      }
      // These end nodes go four fifths of the way towards the next line inside. The move is made
      // in the pre-image grid, before Polar1_1 is applied.
      for (std::int32_t i : {k1 + 1, k3 + 1, k2}) P(i, nv) = 0.2 * P(i, nv) + 0.8 * P(i, nv - 1);
      P(k2, 1) = 0.2 * P(k2, 1) + 0.8 * P(k2, 2);
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) I(i, j) = (1.0 / EE) * Polar1_1(P(i, j));
      break;
    }
    case SchoenSSFamily: {
      const std::int32_t nu = UResolution, nv = VResolution;
      const complex r1 = PM1_1Root(complex{RR1, 0.0});
      const complex r2 = PM1_1Root(complex{RR2, 0.0});
      const complex r3 = PM1_1Root(complex{RR3, 0.0});
      const double a = -BB + std::atan(std::fabs(r3.Im / r3.Re));
      const std::int32_t k1 = MyRound((nu - 4) / 3.0) + 1;
      const std::int32_t k2 = k1 + 1 + MyRound((nu - 4) / 4.0);
      const std::int32_t m1 = MyRound((nv - 1) / 3.0);
      const std::int32_t m2 = nv - MyRound((nv - 1) / 3.0);
      UI[1] = static_cast<std::int16_t>(k1);
      UI[2] = static_cast<std::int16_t>(k2);
      VI[1] = static_cast<std::int16_t>(m1);
      VI[2] = static_cast<std::int16_t>(m2);
      SetReThrough(P, nu, nv, {1, k1 + 1, k2 + 1, nu}, {UMin, r1.Re, r2.Re, UMax});
      for (std::int32_t j = 1; j <= m1; ++j) {
        const double e = static_cast<double>(j - 1) / (m1 - 1);
        SetIm(P, nu, nv, j, (1.0 - e) * VMin * kPiDouble + e * a);
      }
      for (std::int32_t m = 1; m <= m2 - m1; ++m) {
        const double e = static_cast<double>(m) / (m2 - m1 + 1);
        SetIm(P, nu, nv, m1 + m, (1.0 - e) * a + e * (kPiDouble - a));
      }
      for (std::int32_t m = 1; m <= nv - m2; ++m) {
        const double f = static_cast<double>(m - 1) / (nv - m2 - 1);
        SetIm(P, nu, nv, m2 + m, (1.0 - f) * (kPiDouble - a) + f * VMax * kPiDouble);
      }
      const std::int32_t jm = MyRound((nv - 1) / 2.0);
      for (std::int32_t j : {jm, jm + 1}) P(nu, j) = 0.2 * P(nu, j) + 0.8 * P(nu - 1, j);
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) I(i, j) = PM1_1Square(PolarTransform(P(i, j)));
      break;
    }
    case SchoenHT: {
      const std::int32_t nu = UResolution, nv = VResolution;
      // The sign has to be read before the next line replaces RR1 to RR3 by their absolute values.
      // The change is made in the shared constants and lasts after this function until they are
      // computed again.
      const bool neg = RR1 * RR2 < 0.0;
      RR1 = std::fabs(RR1), RR2 = std::fabs(RR2), RR3 = std::fabs(RR3);
      const double W = UMax - UMin;
      const std::int32_t k1 = MyRound((nu - 7) * (RR1 - UMin) / W) + 2;
      const std::int32_t k2 = k1 + (neg ? 2 : 3) + MyRound((nu - 7) * (RR2 - RR1) / W);
      const std::int32_t k3 = k2 + (neg ? 3 : 2) + MyRound((nu - 7) * (RR3 - RR2) / W);
      UI[1] = static_cast<std::int16_t>(k1);
      UI[2] = static_cast<std::int16_t>(k2);
      UI[3] = static_cast<std::int16_t>(k3);
      VI[1] = static_cast<std::int16_t>(nv);
      VI[2] = static_cast<std::int16_t>(neg ? 1 : nv);
      VI[3] = static_cast<std::int16_t>(neg ? nv : 1);
      SetReThrough(P, nu, nv, {1, k1 + 1, k2 + 1, k3 + 1, nu}, {UMin, RR1, RR2, RR3, UMax});
      for (std::int32_t j = 1; j <= nv; ++j) {
        const double d = static_cast<double>(j - 1) / (nv - 1);
        const double w = (1.0 - d) * VMin + d * VMax;
        SetIm(P, nu, nv, j, (1.0 - std::cos(kPiDouble * w)) * (kPiDouble / 2.0 - BB / AA) + BB);
      }
      // The corner node moves towards the u line before it, by four fifths of the way when AA is
      // 1.
      P(nu, nv) = (0.2 * AA) * P(nu, nv) + (1.0 - 0.2 * AA) * P(nu - 1, nv);
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) I(i, j) = Inverse(Disc2RightHalf(PolarTransform(P(i, j))));
      break;
    }
    case SchoenTW: {
      const std::int32_t nu = UResolution, nv = VResolution;
      const double dv = VMax - VMin;
      const std::int32_t m1 = MyRound(nv / 2.0) - 6;
      const std::int32_t m2 = m1 + std::max<std::int32_t>(5, MyRound((nv - 2) * RR1 / dv) + 1);
      const std::int32_t m3 = m2 + std::max<std::int32_t>(5, MyRound((nv - 2) * (RR2 - RR1) / dv) + 1);
      VI[1] = static_cast<std::int16_t>(m1);
      VI[2] = static_cast<std::int16_t>(m2);
      VI[3] = static_cast<std::int16_t>(m3);
      for (std::int32_t i = 1; i <= nu; ++i) {
        const double h = static_cast<double>(i - 1) / (nu - 1);
        const double re = (UMax - UMin) * std::sin(kPiDouble / 2.0 * ((1.0 - h) * UMin + h * UMax)) + UMin;
        for (std::int32_t j = 1; j <= nv; ++j) P(i, j).Re = re;
      }
      // A short grid or a far-out root puts some of these lines outside
      // 1..nv; those are not written.
      const double q = kPiDouble / 2.0;
      for (std::int32_t j = 1; j <= m1; ++j) {
        const double h = std::sin(static_cast<double>(j - 1) / m1 * kPiDouble / 2.0);
        SetIm(P, nu, nv, j, (1.0 - h) * VMin * q);
      }
      for (std::int32_t m = 1; m <= m2 - m1; ++m) {
        const double x = static_cast<double>(m - 1) / (m2 - m1);
        const double h = (1.0 - std::cos(kPiDouble * x)) / 2.0;
        SetIm(P, nu, nv, m1 + m, h * RR1 * q);
      }
      for (std::int32_t m = 1; m <= m3 - m2; ++m) {
        const double x = static_cast<double>(m - 1) / (m3 - m2);
        const double h = (1.0 - std::cos(kPiDouble * x)) / 2.0;
        SetIm(P, nu, nv, m2 + m, ((1.0 - h) * RR1 + h * RR2) * q);
      }
      for (std::int32_t m = 1; m <= nv - m3; ++m) {
        const double x = static_cast<double>(m - 1) / (nv - m3 - 1);
        const double h = 1.0 - std::cos(x * kPiDouble / 2.0);
        SetIm(P, nu, nv, m3 + m, ((1.0 - h) * RR2 + h * VMax) * q);
      }
      if (m1 + 1 >= 1 && m1 + 1 <= nv) P(nu, m1 + 1) = 0.97 * P(nu, m1 + 1) + 0.03 * P(nu - 1, m1 + 1);
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) I(i, j) = Disc2UpperHalf(PolarTransform(P(i, j)));
      break;
    }
    case TwistedScherk: {
      const bool flag = GG == 0.0;
      // RDihed is solved for before any mapping, because ItsGridMap reads it.
      RDihed = CloseTwistedScherk(AA);
      const double R = RDihed;
      const double d = (1.0 / R + R) / 2.0, e = (R - 1.0 / R) / 2.0;
      // With d + e = R and d - e = 1 / R this is 2 log R, the u value at which the image can reach
      // 0; m below is log R. For R = 2 they are log 4 and log 2. The u range keeps its width and
      // is centred on m.
      const double l = std::log((d + e) / (d - e));
      const double m = std::log((R * R + 1.0) / (1.0 / R + R));
      const double half = (UMax - UMin) / 2.0;
      UMax = m + half;
      UMin = m - half;
      if (flag)
        SetU({UMin, l, UMax});
      else
        SetU({UMin, UMax});
      SetV({VMin, VMax});
      CreateSpecialPreimageGrid();
      const std::int32_t nu = UResolution, nv = VResolution;
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) P(i, j) = ItsGridMap(P(i, j));
      // The node at or nearest 0 on the last v line is moved before the logarithm is taken, as 0
      // has none. With flag set its line is the partition line; otherwise UIndexNearZero finds it
      // among the mapped values just stored in the pre-image grid.
      std::int32_t c = 0;
      if (flag) {
        c = UI[2];
        P(c, nv).Im = 0.0001;
      } else {
        c = UIndexNearZero();
        SU[2] = static_cast<std::int16_t>(c);
        P(c, nv) = complex{0.0, 0.001};
      }
      ShowGridWhileShiftIsHeld(ItsPreGrid, 2.0);
      // A continuous logarithm over the grid: along the first v line, then
      // up every u line.
      FollowLogarithm(P(1, 1), complex{0.0, 0.0}, P(1, 1));
      // Each step compares with a neighbour that already holds its logarithm, so the first v line
      // must be finished before the u lines start, and j has to ascend.
      for (std::int32_t i = 2; i <= nu; ++i) FollowLogarithm(P(i, 1), P(i - 1, 1), P(i, 1));
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 2; j <= nv; ++j) FollowLogarithm(P(i, j), P(i, j - 1), P(i, j));
      ShowGridWhileShiftIsHeld(ItsPreGrid, 0.5);
      for (std::int32_t i = 1; i <= nu; ++i)
        for (std::int32_t j = 1; j <= nv; ++j) I(i, j) = Exponential(P(i, j) / EE);
      // The exponential of a logarithm divided by EE is a root that does not jump between
      // neighbours. The special node is then set close to 0 at the angle pi / (2 EE), the
      // direction that the root of a positive multiple of i has.
      I(c, nv) = 0.00001 * Exponential(Eye * (kPiDouble / (2.0 * EE)));
      ShowGridWhileShiftIsHeld(ItsIntegrationGrid, 3.0);
      break;
    }
    // Surfaces without a case of their own keep the pre-image grid and the resolutions as they
    // are, and only map the nodes.
    default: MapAll(); break;
  }
}
