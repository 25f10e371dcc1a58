// Voxel clouds: densities, the mass table, sampling, drawing and slicing.
#include "polyhedra/VoxelClouds.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "polyhedra/AnaglyphViewing.h"
#include "polyhedra/TriangleArrays.h"
#include "render/Axes.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/KeptDots.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/DataFileText.h"
#include "shell/DottedShapes.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "surfaces/ImplicitSurfaceRendering.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Windows.h"
#include "toolbox/WorkerThreads.h"

namespace {

// Turns a density function on a box into a cloud of random dots and draws that cloud whole or
// piece by piece. The box is cut into equal cubes, the mass of each cube is tabulated, and running
// sums of the masses let a uniform random number pick a cube with probability proportional to its
// mass. The box limits, NumberOfVoxels and the surface number must be set before the masses are
// computed, because the grid is derived afresh from these globals on each request.
// VoxelPointCloudIsCreated guards the sampling: while it is set, the stored dots are drawn again.
// The slicing functions filter the same stored dots by one coordinate and show successive
// intervals of it.
constexpr double kPi = 3.1415926535898;

// The box cut into cubes: the edge and the three resolutions. A box with an
// empty or undefined extent holds no voxel.
struct VoxelBox {
  // A default box has zero resolutions, so Count() is 0 and loops over the voxels do nothing.
  // TheBox keeps the product within kMaxVoxels, which is what lets Count() work in 32 bits.
  double Edge = 0.0;
  std::int32_t XRez = 0, YRez = 0, ZRez = 0;
  std::int32_t Count() const { return XRez * YRez * ZRez; }
};

// The lower limit of 1 keeps the division by this number in TheBox defined.
std::int32_t WantedVoxels() { return std::clamp<std::int32_t>(NumberOfVoxels, 1, kMaxVoxels); }

// The edge starts as the cube root of volume / wanted voxels and each side is rounded to a whole
// number of cubes. A unit cube with 10 voxels wanted gives an edge of about 0.464 and 2 cubes per
// side, so 8 voxels, which span only about 0.928 of each side. The grid may thus end short of the
// box or reach beyond it.
VoxelBox TheBox() {
  VoxelBox b;
  const double dx = VoxelsXMax - VoxelsXMin, dy = VoxelsYMax - VoxelsYMin, dz = VoxelsZMax - VoxelsZMin;
  // Written as a negated test so that an undefined extent, which fails each comparison, is also
  // turned away.
  if (!(dx > 0.0 && dy > 0.0 && dz > 0.0) || !std::isfinite(dx * dy * dz)) return b;
  double edge = std::exp(std::log(dx * dy * dz / WantedVoxels()) / 3.0);
  // A very thin side still gets one cube. The cap of 1e6 keeps the quotient small enough for the
  // integer conversion.
  auto rez = [&edge](double d) { return std::max<std::int32_t>(1, MyRound(std::min(d / edge, 1e6))); };
  for (;;) {
    b.Edge = edge;
    b.XRez = rez(dx);
    b.YRez = rez(dy);
    b.ZRez = rez(dz);
    // Multiplied as double, since the product of three uncapped resolutions may not fit in 32
    // bits.
    const double product = double(b.XRez) * b.YRez * b.ZRez;
    if (product <= kMaxVoxels) break;
    // Rounding gave more voxels than the table holds: larger cubes.
    edge *= std::cbrt(product / kMaxVoxels) * 1.0001;
  }
  return b;
}

VoxelPieceObserver gPieceObserver = nullptr;

// The requested count and the stored count can differ, because the request may change while an old
// cloud is kept; the smaller one bounds the loops that draw the dots.
std::int32_t StoredVoxelPoints() {
  if (TheVoxelPointCloud == nullptr) return 0;
  return std::clamp<std::int32_t>(std::min(NumPointsInVoxelCloud, CurrentNumberOfPointsInVoxelCloud), 0,
                                  kMaxPointsInCloud);
}

// Limits the value before it is rounded, so that a huge parameter cannot overflow the integer, and
// then applies the capacity of the cloud.
void SetNumPointsInVoxelCloud(double count) {
  NumPointsInVoxelCloud = std::clamp<std::int32_t>(MyRound(std::min(std::max(count, 0.0), 1e9)), 0, kMaxPointsInCloud);
}

}  // namespace

// ---------------------------------------------------------------------------
// Densities and geometry
// ---------------------------------------------------------------------------

namespace {
VoxelDensityFunction gDensityHook = nullptr;
}
void SetVoxelMassDensityTestHook(VoxelDensityFunction f) { gDensityHook = f; }

// A test hook, when set, replaces the formulas and its value is returned unsquared. The formulas
// depend only on r and theta, so they are symmetric about the z axis. They give an amplitude D,
// and the density is its square: for 1403, D vanishes at s = 2, which leaves an empty sphere of
// radius 2 * II.
double VoxelMassDensity(double x, double y, double z) {
  if (gDensityHook != nullptr) return gDensityHook(x, y, z);
  const double rho = std::sqrt(x * x + y * y);
  const double r = std::sqrt(rho * rho + z * z);
  // The angle from the positive z axis, 0 to pi; atan2 also gives a value at the origin, where a
  // quotient z / r would not.
  const double theta = std::atan2(rho, z);
  const double s = r / II;
  double D = 0.0;
  switch (TheSurface) {
    case 1401: D = 1.0; break;
    case 1402: D = std::exp(-s); break;
    case 1403: D = (2.0 - s) * std::exp(-s / 2.0); break;
    case 1404: D = s * std::exp(-s / 2.0) * std::cos(theta); break;
    case 1405: D = s * std::exp(-s / 2.0) * std::sin(theta); break;
    case 1406: D = (27.0 - 18.0 * s + 2.0 * s * s) * std::exp(-s / 3.0); break;
    case 1407: D = s * (6.0 - s) * std::exp(-s / 3.0) * std::cos(theta); break;
    case 1408: D = s * (6.0 - s) * std::exp(-s / 3.0) * std::sin(theta); break;
    case 1409: {
      const double c = std::cos(theta);
      D = s * s * std::exp(-s / 3.0) * (3.0 * c * c - 1.0);
      break;
    }
    case 1410: D = s * s * std::exp(-s / 3.0) * std::sin(theta) * std::cos(theta); break;
    case 1411: {
      const double sn = std::sin(theta);
      D = s * s * std::exp(-s / 3.0) * sn * sn;
      break;
    }
    default: D = 0.0; break;
  }
  return D * D;
}

double VoxelsTotalVolume() {
  return (VoxelsXMax - VoxelsXMin) * (VoxelsYMax - VoxelsYMin) * (VoxelsZMax - VoxelsZMin);
}
double VoxelEdgeLength() { return TheBox().Edge; }
double VoxelVolume() {
  const double e = VoxelEdgeLength();
  return e * e * e;
}
std::int32_t VoxelsXResolution() { return TheBox().XRez; }
std::int32_t VoxelsYResolution() { return TheBox().YRez; }
std::int32_t VoxelsZResolution() { return TheBox().ZRez; }
std::int32_t NumberOfVoxelsInBox() { return TheBox().Count(); }

// The corner of the voxel with the smallest coordinates, not its centre. The masses are evaluated
// there, and sampling adds offsets of up to one edge to it.
vector VoxelPosition(std::int32_t I, std::int32_t J, std::int32_t K) {
  const double e = VoxelEdgeLength();
  return vector{VoxelsXMin + (I - 1) * e, VoxelsYMin + (J - 1) * e, VoxelsZMin + (K - 1) * e};
}

// K runs fastest, then J, then I. With YRez = 4 and ZRez = 5, voxel (2, 3, 4) has the number (1 *
// 4 + 2) * 5 + 4 = 34.
std::int32_t VoxelNumber(std::int32_t I, std::int32_t J, std::int32_t K) {
  const VoxelBox b = TheBox();
  return ((I - 1) * b.YRez + (J - 1)) * b.ZRez + K;
}

// The inverse of VoxelNumber: for 34 with YRez = 4 and ZRez = 5, c is 33, which gives K = 4, J = 3
// and I = 2. An empty box yields (1, 1, 1) instead of a division by zero.
void GetVoxelIndices(std::int32_t TheVoxelNumber, std::int32_t& I, std::int32_t& J, std::int32_t& K) {
  const VoxelBox b = TheBox();
  if (b.Count() == 0) {
    I = J = K = 1;
    return;
  }
  const std::int32_t c = TheVoxelNumber - 1;
  K = c % b.ZRez + 1;
  J = (c / b.ZRez) % b.YRez + 1;
  I = (c / b.ZRez) / b.YRez + 1;
}

double GetMassOfVoxel(std::int32_t I, std::int32_t J, std::int32_t K) {
  const vector p = VoxelPosition(I, J, K);
  return std::fabs(VoxelMassDensity(p.X, p.Y, p.Z)) * VoxelVolume();
}

// Uses the formula of GetMassOfVoxel, but derives the box once rather than again for each voxel.
// Voxel number v is stored at Mass[v - 1], so the table is in the order that VoxelNumber defines.
void ComputeVoxelMasses(std::vector<double>& Mass, unsigned Threads) {
  const VoxelBox b = TheBox();
  Mass.assign(static_cast<std::size_t>(b.Count()), 0.0);
  if (b.Count() == 0) return;
  const double volume = b.Edge * b.Edge * b.Edge;
  const double x0 = VoxelsXMin, y0 = VoxelsYMin, z0 = VoxelsZMin;
  // Each item fills one row I of the table; nothing else is written.
  RunOnWorkerThreads(WorkerThreadsFor(static_cast<int>(Threads)), b.XRez, [&](int row) {
    const std::int32_t I = row + 1;
    for (std::int32_t J = 1; J <= b.YRez; ++J)
      for (std::int32_t K = 1; K <= b.ZRez; ++K) {
        const double x = x0 + (I - 1) * b.Edge, y = y0 + (J - 1) * b.Edge, z = z0 + (K - 1) * b.Edge;
        // The rows occupy disjoint ranges of the table, which is why the workers need no lock and
        // the result does not depend on their number. A density hook is called from these workers
        // too.
        Mass[static_cast<std::size_t>(((I - 1) * b.YRez + (J - 1)) * b.ZRez + K - 1)] =
            std::fabs(VoxelMassDensity(x, y, z)) * volume;
      }
  });
}

void GetMaxMinAndMeanVoxelDensities() {
  std::vector<double> mass;
  ComputeVoxelMasses(mass);
  // Max and Min are masses until they are divided by the voxel volume below. For an empty table
  // that volume is zero, so the starting value of Min never reaches the result.
  double Max = 0.0, Min = 10000.0, Total = 0.0;
  for (const double m : mass) {
    Max = std::max(Max, m);
    Min = std::min(Min, m);
    Total += m;
  }
  const double total = VoxelsTotalVolume(), volume = VoxelVolume();
  MeanDensityOfVoxel = total > 0.0 ? Total / total : 0.0;
  MaxDensityOfVoxel = volume > 0.0 ? Max / volume : 0.0;
  MinDensityOfVoxel = volume > 0.0 ? Min / volume : 0.0;
}

// ---------------------------------------------------------------------------
// Storage and the cloud
// ---------------------------------------------------------------------------

bool CreateVoxelPointCloudArrays() {
  if (TheVoxelPointCloud == nullptr) TheVoxelPointCloud = new (std::nothrow) VoxelPointCloudArray;
  TheVoxelPointCloudIsCreated = TheVoxelPointCloud != nullptr;
  return TheVoxelPointCloudIsCreated;
}

void DisposeVoxelPointCloudArrays() {
  delete TheVoxelPointCloud;
  TheVoxelPointCloud = nullptr;
  TheVoxelPointCloudIsCreated = false;
  CurrentNumberOfPointsInVoxelCloud = 0;
}

void DisposeVoxelPointCloudStructures() { DisposeVoxelPointCloudArrays(); }

// The flag has to be cleared here because freeing the array leaves it set, and
// CreateThePointCloudForVoxels would then return without sampling. The density figures come last
// and use the box limits now in force.
void InitializeVoxelPointCloudStructures() {
  DisposeVoxelPointCloudArrays();
  VoxelPointCloudIsCreated = false;
  if (!CreateVoxelPointCloudArrays()) TellUser(Str255CutAt255("Not enough memory for the point cloud."));
  MyArrayOfRandomRealsIndex = 0;
  GetMaxMinAndMeanVoxelDensities();
}

void AddPointToTheVoxelPointCloud(const vector& P) {
  if (TheVoxelPointCloud == nullptr) return;
  // Further points are dropped silently once the requested count or the capacity is reached.
  if (CurrentNumberOfPointsInVoxelCloud >= std::min(NumPointsInVoxelCloud, kMaxPointsInCloud)) return;
  ++CurrentNumberOfPointsInVoxelCloud;
  (*TheVoxelPointCloud)[CurrentNumberOfPointsInVoxelCloud] = P;
}

// Binary search in the running sums for the voxel v with MassRange[v - 1] <= RandomMass <
// MassRange[v]. For sums 0, 1, 2, 3, 4 and a mass of 2.5, Mid goes from 2 to 3, Right becomes 3
// and 3 is returned. With a single voxel the loop is skipped and the result is 1.
std::int32_t VoxelOfMass(double RandomMass, std::int32_t NumberOfTableVoxels) {
  std::int32_t Left = 0, Right = NumberOfTableVoxels;
  std::int32_t HalfWidth = NumberOfTableVoxels / 2, Mid = HalfWidth;
  while (HalfWidth > 0) {
    // The strict comparison passes over voxels without mass, whose sum equals the one before. Only
    // the last voxel can be returned regardless, for instance when the total mass is zero.
    if (MassRange[static_cast<std::size_t>(Mid)] > RandomMass) {
      Right = Mid;
      HalfWidth = (Mid - Left) / 2;
      Mid -= HalfWidth;
    } else {
      Left = Mid;
      HalfWidth = (Right - Mid) / 2;
      Mid += HalfWidth;
    }
  }
  return Right;
}

void CreateThePointCloudForVoxels() {
  // A finished cloud is kept even if the parameters have changed since;
  // InitializeVoxelPointCloudStructures must run first to get a new one.
  if (VoxelPointCloudIsCreated) return;
  if (TheVoxelPointCloud == nullptr && !CreateVoxelPointCloudArrays()) return;
  std::vector<double> mass;
  ComputeVoxelMasses(mass);
  const std::int32_t n = static_cast<std::int32_t>(mass.size());
  // Slot 0 holds 0, so MassRange[v] - MassRange[v - 1] is the mass of voxel v, including the
  // first.
  MassRange.assign(static_cast<std::size_t>(n) + 1, 0.0);
  double TotalMass = 0.0;
  for (std::int32_t v = 1; v <= n; ++v) {
    TotalMass += mass[static_cast<std::size_t>(v - 1)];
    MassRange[static_cast<std::size_t>(v)] = TotalMass;
  }
  CurrentNumberOfPointsInVoxelCloud = 0;
  if (n > 0) {
    const double Edge = VoxelEdgeLength();
    // The same limit as in AddPointToTheVoxelPointCloud. If this one were larger, points would be
    // refused and the loop would not end.
    const std::int32_t wanted = std::min(NumPointsInVoxelCloud, kMaxPointsInCloud);
    while (CurrentNumberOfPointsInVoxelCloud < wanted) {
      const double RandomMass = UniformRandomReal() * TotalMass;
      std::int32_t I = 0, J = 0, K = 0;
      GetVoxelIndices(VoxelOfMass(RandomMass, n), I, J, K);
      const vector corner = VoxelPosition(I, J, K);
      // Each point uses four draws in a fixed order: the mass, then x, y and z. Changing that
      // order changes the cloud that given seeds produce.
      const double dx = UniformRandomReal() * Edge;
      const double dy = UniformRandomReal() * Edge;
      const double dz = UniformRandomReal() * Edge;
      AddPointToTheVoxelPointCloud(vector{corner.X + dx, corner.Y + dy, corner.Z + dz});
    }
  }
  VoxelPointCloudIsCreated = true;
}

void CreateTheVoxelPointCloudAccountingForSymmetry() {
  Manually_Initialize_Seeds(10101, 20203);
  // Only a wedge of a symmetric cloud is shown, so three times as many points are sampled. For GG
  // = 10000 that is 30000 points, if the capacity allows, of which about 3750 fall in the wedge.
  // GG itself is restored, while the point count stays tripled.
  if (VoxelDensityZAxisRotationallySymmetric) {
    const double savedGG = GG;
    GG = 3.0 * GG;
    SetNumPointsInVoxelCloud(GG);
    CreateThePointCloudForVoxels();
    GG = savedGG;
  } else {
    SetNumPointsInVoxelCloud(GG);
    CreateThePointCloudForVoxels();
  }
}

bool VoxelPointIsInShownWedge(const vector& P) {
  if (!VoxelDensityZAxisRotationallySymmetric) return true;
  const double phi = std::atan2(P.Y, P.X);
  // The limits are pi/8 and 3 pi/8, an eighth of the full turn centred on the direction x = y. The
  // cut lets the inside of the cloud be seen.
  return phi > 0.392699081698725 && phi < 1.178097245096175;
}

void RenderTheVoxelPointCloud() {
  if (XGPort == nullptr) return;
  UsingStereoWhenAppropriate([] {
    XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
    const std::int32_t n = StoredVoxelPoints();
    DotRun dots;
    for (std::int32_t i = 1; i <= n; ++i) {
      const vector& P = (*TheVoxelPointCloud)[i];
      if (InFrontOfClipPlane(P) && VoxelPointIsInShownWedge(P)) dots.Add(P);
    }
  });
  // The pen is part of the port's state, so it is set back to one pixel for whatever is drawn
  // next.
  XGPort->XSetPenSize(1, 1);
}

namespace {
// A cloud is seen in anaglyph unless the user has chosen a stereo view: a
// side-by-side pair is drawn as such, one picture per eye.
bool SomeStereoViewIsOn() { return WantsAnaglyphStereo || WantsCrossEyedStereo || WantsParallelViewStereo; }
// Valid for one request: the next call of SwitchToAnaglyphUnlessOn clears it, whether or not a
// stereo view is on.
bool gKeepTheStereoOnce = false;
void SwitchToAnaglyphUnlessOn() {
  if (gKeepTheStereoOnce) {
    gKeepTheStereoOnce = false;
    return;
  }
  if (!SomeStereoViewIsOn()) {
    SurfaceColorationOption = 20;
    SwitchToAnaglyphStereoViewing();
  }
}
}  // namespace

void TakeTheVoxelCloudsView() { SwitchToAnaglyphUnlessOn(); }

void KeepTheStereoAtTheNextVoxelCloud(bool keep) { gKeepTheStereoOnce = keep; }

// Takes the box from AA to FF, the number of points from GG and the number of voxels from HH.
// These must be stored before the structures are initialised, because that step already computes
// masses over the box. Without a port the structures are ready but no points are sampled.
void DisplayTheVoxelPointCloud() {
  VoxelsXMin = AA;
  VoxelsXMax = BB;
  VoxelsYMin = CC;
  VoxelsYMax = DD;
  VoxelsZMin = EE;
  VoxelsZMax = FF;
  SetNumPointsInVoxelCloud(GG);
  NumberOfVoxels = std::clamp<std::int32_t>(MyRound(std::clamp(HH, 1.0, 1e9)), 1, kMaxVoxels);
  // A new array means a new cloud: it is built again below.
  InitializeVoxelPointCloudStructures();
  if (XGPort == nullptr) return;
  SetGWorldUpdateWorld();
  SwitchToAnaglyphUnlessOn();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  SpinningWanted = false;
  CreateTheVoxelPointCloudAccountingForSymmetry();
  RenderTheVoxelPointCloud();
  if (VisibleAxes) DrawAxes();
  CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
}

void CreateAndRenderVoxelPointCloud() {
  // Both conditions are needed: disposing of the array does not clear the flag, so the flag alone
  // could announce a cloud that has been freed.
  if (!VoxelPointCloudIsCreated || TheVoxelPointCloud == nullptr) {
    DisplayTheVoxelPointCloud();
    return;
  }
  if (XGPort == nullptr) return;
  SetGWorldUpdateWorld();
  // The switch into anaglyph turns the background black: the pane is
  // cleared after it, or the cloud's red and green would be added onto the
  // white of a monocular view.
  SwitchToAnaglyphUnlessOn();
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  RenderTheVoxelPointCloud();
  if (VisibleAxes) DrawAxes();
  CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
}

void DrawVoxelClouds() {
  // The volumetric cloud takes precedence when both options are on; with neither, nothing is
  // drawn.
  if (WantsVolumetricRendering)
    CreateAndRenderVoxelPointCloud();
  else if (WantsPointCloudRenderedDensitySurface)
    RenderThePointCloud();
}

void ShowConstantDensitySurfaceAsPointCloud() {
  // Here GG is the number of random lines used for sampling, not a number of cloud points.
  NumberOfRandomLines = MyRound(GG);
  CreateAndRenderImplicitSurfacePointCloud();
}

void ShowConstantDensitySurfaceAsRayTrace() {
  RayTraceImplicitSurface();
  if (VisibleAxes) DrawAxes();
}

// ---------------------------------------------------------------------------
// Slicing
// ---------------------------------------------------------------------------

double VoxelPieceMeasure(VoxelPiece piece, const vector& P) {
  switch (piece) {
    case VoxelPiece::Shell: return std::sqrt(P.X * P.X + P.Y * P.Y + P.Z * P.Z);
    case VoxelPiece::LatitudeCone: return std::atan2(std::sqrt(P.X * P.X + P.Y * P.Y), P.Z);
    case VoxelPiece::LongitudeWedge: return std::atan2(P.Y, P.X);
    case VoxelPiece::Cylinder: return std::sqrt(P.X * P.X + P.Y * P.Y);
    case VoxelPiece::XSlab: return P.X;
    case VoxelPiece::YSlab: return P.Y;
    case VoxelPiece::ZSlab: return P.Z;
  }
  return 0.0;
}

// Both ends are excluded, so a point exactly on the boundary between two pieces is in neither.
// With q1 = 0.5 and Thickness = 0.25, a shell takes radius 0.6 but not 0.5.
bool VoxelPointIsInPiece(VoxelPiece piece, const vector& P, double q1, double Thickness) {
  const double q = VoxelPieceMeasure(piece, P);
  return q1 < q && q < q1 + Thickness;
}

namespace {

void RenderPiece(VoxelPiece piece, double q1, double Thickness) {
  if (XGPort == nullptr) return;
  // Only a shell can bring about the switch to anaglyph. The pane is cleared afterwards because
  // the switch changes the background.
  if (piece == VoxelPiece::Shell && !WantsAnaglyphStereo) {
    SwitchToAnaglyphUnlessOn();
    ClearGraphicsScreen();
  }
  UsingStereoWhenAppropriate([piece, q1, Thickness] {
    XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
    const std::int32_t n = StoredVoxelPoints();
    DotRun dots;
    for (std::int32_t i = 1; i <= n; ++i) {
      const vector& P = (*TheVoxelPointCloud)[i];
      if (InFrontOfClipPlane(P) && VoxelPointIsInPiece(piece, P, q1, Thickness)) dots.Add(P);
    }
  });
  XGPort->XSetPenSize(1, 1);
}

struct SeriesRow {
  VoxelPiece piece;
  double first, span;
};
// The interval that a series divides up. It is fixed and does not follow the box: shells and
// cylinders reach radius 2 and slabs run from -2 to 2, so dots farther out appear in no piece.
SeriesRow RowOf(VoxelPiece piece) {
  switch (piece) {
    case VoxelPiece::Shell: return {piece, 0.0, 2.0};
    case VoxelPiece::LatitudeCone: return {piece, 0.0, kPi};
    case VoxelPiece::LongitudeWedge: return {piece, -kPi, 6.2831853071796};
    case VoxelPiece::Cylinder: return {piece, 0.0, 2.0};
    default: return {piece, -2.0, 4.0};
  }
}

void RenderSeries(VoxelPiece piece, std::int32_t N, std::int32_t Delay) {
  // Also protects the division by N below.
  if (N < 1) return;
  const SeriesRow row = RowOf(piece);
  // Twenty shells are 0.1 thick, from 0 to 0.1 up to 1.9 to 2; twenty slabs are 0.2 thick.
  const double Thickness = row.span / N;
  double q1 = row.first;
  const double savedGG = GG;
  GG = 3.0 * GG;
  SetNumPointsInVoxelCloud(GG);
  // Samples only when no cloud exists yet. Otherwise the tripled count merely raises the limit,
  // and StoredVoxelPoints still stops at the points that are stored.
  CreateThePointCloudForVoxels();
  GG = savedGG;
  SetGWorldUpdateWorld();
  for (std::int32_t I = 1; I <= N; ++I) {
    ClearGraphicsScreen();
    RenderPiece(piece, q1, Thickness);
    // Called before the axes are drawn, so the observer finds the piece without them.
    if (gPieceObserver != nullptr) gPieceObserver(piece, I);
    if (VisibleAxes) DrawAxes();
    CopyUpdateBitsToScreen();
    FlushGraphicsWindowBuffer();
    Pause(Delay);
    // Leaves an empty pane after the last piece as well; what callers draw after a series, such as
    // the axes, does not mix with that piece.
    ClearGraphicsScreen();
    q1 += Thickness;
  }
}

void AxesCopyFlush() {
  if (VisibleAxes) DrawAxes();
  CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
}

}  // namespace

void SetVoxelPieceObserverForTesting(VoxelPieceObserver observer) { gPieceObserver = observer; }

void RenderTheVoxelPointCloudShell(double q1, double t) { RenderPiece(VoxelPiece::Shell, q1, t); }
void RenderTheVoxelPointCloudLatitudeWedge(double q1, double t) { RenderPiece(VoxelPiece::LatitudeCone, q1, t); }
void RenderTheVoxelPointCloudLongitudeWedge(double q1, double t) { RenderPiece(VoxelPiece::LongitudeWedge, q1, t); }
void RenderTheVoxelPointCloudCylynder(double q1, double t) { RenderPiece(VoxelPiece::Cylinder, q1, t); }
void RenderTheVoxelPointCloudXSlice(double q1, double t) { RenderPiece(VoxelPiece::XSlab, q1, t); }
void RenderTheVoxelPointCloudYSlice(double q1, double t) { RenderPiece(VoxelPiece::YSlab, q1, t); }
void RenderTheVoxelPointCloudZSlice(double q1, double t) { RenderPiece(VoxelPiece::ZSlab, q1, t); }
void RenderTheVoxelPointCloudByShells(std::int32_t N, std::int32_t D) { RenderSeries(VoxelPiece::Shell, N, D); }
void RenderTheVoxelPointCloudByLatitudeWedges(std::int32_t N, std::int32_t D) {
  RenderSeries(VoxelPiece::LatitudeCone, N, D);
}
void RenderTheVoxelPointCloudByLongitudeWedges(std::int32_t N, std::int32_t D) {
  RenderSeries(VoxelPiece::LongitudeWedge, N, D);
}
void RenderTheVoxelPointCloudByCylinders(std::int32_t N, std::int32_t D) { RenderSeries(VoxelPiece::Cylinder, N, D); }
void RenderTheVoxelPointCloudByXSlices(std::int32_t N, std::int32_t D) { RenderSeries(VoxelPiece::XSlab, N, D); }
void RenderTheVoxelPointCloudByYSlices(std::int32_t N, std::int32_t D) { RenderSeries(VoxelPiece::YSlab, N, D); }
void RenderTheVoxelPointCloudByZSlices(std::int32_t N, std::int32_t D) { RenderSeries(VoxelPiece::ZSlab, N, D); }

// Runs the seven series one after another on the same stored cloud, from one fixed viewpoint that
// stays set afterwards. An abort is tested here between series, and it leaves at once without
// copying the pane to the screen.
void ShowAllCoordinateSlices() {
  if (XGPort == nullptr) return;
  SetGWorldUpdateWorld();
  SetAppropriateForeAndBackColors(XGPort);
  LookTowardsOriginFrom(-11.3, -13.9, -11.4);
  RenderTheVoxelPointCloudByShells(20, 20);
  if (UserWantsAbort()) return;
  AxesCopyFlush();
  RenderTheVoxelPointCloudByLatitudeWedges(20, 20);
  if (UserWantsAbort()) return;
  ClearGraphicsScreen();
  RenderTheVoxelPointCloudByLongitudeWedges(20, 20);
  if (VisibleAxes) DrawAxes();
  if (UserWantsAbort()) return;
  CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
  SetNumPointsInVoxelCloud(GG);
  RenderTheVoxelPointCloudByCylinders(20, 20);
  if (VisibleAxes) DrawAxes();
  IfSpaceBarIsPressedThenFreezeAction();
  if (UserWantsAbort()) return;
  CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
  RenderTheVoxelPointCloudByXSlices(20, 20);
  if (VisibleAxes) DrawAxes();
  if (UserWantsAbort()) return;
  CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
  RenderTheVoxelPointCloudByYSlices(20, 20);
  if (VisibleAxes) DrawAxes();
  IfSpaceBarIsPressedThenFreezeAction();
  if (UserWantsAbort()) return;
  CopyUpdateBitsToScreen();
  FlushGraphicsWindowBuffer();
  RenderTheVoxelPointCloudByZSlices(20, 20);
  if (VisibleAxes) DrawAxes();
  // Nothing follows the last series, so an abort only skips the final copy to the screen.
  if (!UserWantsAbort()) {
    CopyUpdateBitsToScreen();
    FlushGraphicsWindowBuffer();
  }
}
