// Surfaces from sine-Gordon solutions by frame integration.
#include "surfaces/SineGordonFrame.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RememberedSequence.h"
#include "math/ValueRanges.h"
#include "math/Vectors.h"
#include "render/Axes.h"
#include "render/BoxClipping.h"
#include "render/Camera.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "render/SurfaceGrid.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "surfaces/FrameSteppers.h"
#include "surfaces/SineGordonSolutions.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {
// The solution and the curve being integrated, read by the coefficient
// functions that the stepper calls.
//
// The stepper asks for the same (u, v) several times (the frame's middle
// stages share a time, the velocity is asked for at the stage times after
// the frame has been, and the last time of a step is the first of the
// next), so each function remembers its last few arguments and values,
// compared bit for bit: a value is computed once per point, with the same
// bits as before.
//
// A build asks for the values in the same order as the last build of the
// same solution (each redraw of the surface builds it again): the values
// the recent arguments do not hold are also replayed from a log of the last
// build, while the solution and everything it reads stay the same bit for
// bit (see SolutionInputs).
class RememberedFunction {
 public:
  void Use(SineGordonFunction f) {
    if (f != f_) sequence_.Forget();
    f_ = f;
    count_ = 0;
    next_ = 0;
  }
  void Forget() { sequence_.Forget(); }
  bool Is(SineGordonFunction f) const { return f_ == f; }
  void Replay(bool replay) { replay_ = replay; }
  double operator()(double u, double v) {
    const std::uint64_t ku = std::bit_cast<std::uint64_t>(u), kv = std::bit_cast<std::uint64_t>(v);
    for (int k = 0; k < count_; ++k)
      if (ku_[k] == ku && kv_[k] == kv) return value_[k];
    double value = 0.0;
    if (!replay_ || !sequence_.Find(u, v, 0.0, value)) {
      value = f_(u, v);
      if (replay_) sequence_.Store(u, v, 0.0, value);
    }
    ku_[next_] = ku;
    kv_[next_] = kv;
    value_[next_] = value;
    next_ = (next_ + 1) % kSlots;
    if (count_ < kSlots) ++count_;
    return value;
  }

 private:
  // One substep of the stepper asks for five times; two substeps make a step.
  static constexpr int kSlots = 8;
  SineGordonFunction f_ = nullptr;
  std::uint64_t ku_[kSlots] = {}, kv_[kSlots] = {};
  double value_[kSlots] = {};
  int count_ = 0, next_ = 0;
  bool replay_ = false;
  RememberedSequence sequence_;
};

// Everything the sine-Gordon solution and its derivatives read besides the
// point: the solution and coordinates, the category (the double breather's
// form), the parameters and the constants derived from them, and the
// pendulum table of the periodic solution. Compared bit for bit.
struct SolutionInputs {
  std::int16_t name = 0, coordinates = 0, category = 0;
  std::vector<double> numbers;
  bool hasTable = false;
  ODEfunctionValue table{};

  void Read() {
    name = TheSineGordonSolutionName;
    coordinates = static_cast<std::int16_t>(TheCoordinatesType);
    category = TheCategory;
    numbers = {AA,          BB,          CC,           DD,           HH,      CosecPiAA, CotanPiAA, CosecPiBB,
               CotanPiBB,   Sqrt1_AAAA,  AAPlus1Over,  AAMinus1Over, Breath1, Breath2,   Breath3,   Breath4,
               FcnBAABB,    ZZ.Re,       ZZ.Im,        WW.Re,        WW.Im};
    hasTable = MyODEfunctionValue != nullptr;
    if (hasTable) table = *MyODEfunctionValue;
  }
  bool operator==(const SolutionInputs& o) const {
    if (name != o.name || coordinates != o.coordinates || category != o.category || hasTable != o.hasTable ||
        numbers.size() != o.numbers.size())
      return false;
    for (std::size_t i = 0; i < numbers.size(); ++i)
      if (std::bit_cast<std::uint64_t>(numbers[i]) != std::bit_cast<std::uint64_t>(o.numbers[i])) return false;
    return !hasTable || std::memcmp(&table, &o.table, sizeof table) == 0;
  }
};

RememberedFunction gQ, gQ_U, gQ_V;
// sin(q/2) and cos(q/2) at a point, asked for by the velocity and the frame
// at the same points.
RememberedFunction gSinHalfQ, gCosHalfQ;
double SinHalfQ(double u, double v) { return std::sin(gQ(u, v) / 2.0); }
double CosHalfQ(double u, double v) { return std::cos(gQ(u, v) / 2.0); }
double gU0 = 0.0;
bool gTraceStopped = false;

SolutionInputs gLastInputs;
bool gLastInputsKnown = false;

// At the start of a build, once the coordinates are set: the logs of the
// last build are replayed only for the program's own solution functions and
// only while the solution's inputs are those of the last build.
void ReplayWhereTheSolutionIsTheSame() {
  const bool own = gQ.Is(SineGordonSolution) && gQ_U.Is(SineGordonSolution_U) && gQ_V.Is(SineGordonSolution_V);
  SolutionInputs now;
  now.Read();
  if (!own || !gLastInputsKnown || !(now == gLastInputs)) {
    gQ.Forget();
    gQ_U.Forget();
    gQ_V.Forget();
  }
  gLastInputs = now;
  gLastInputsKnown = own;
  gQ.Replay(own);
  gQ_U.Replay(own);
  gQ_V.Replay(own);
}

void UseSolution(SineGordonFunction Q, SineGordonFunction Q_U, SineGordonFunction Q_V) {
  gQ.Use(Q);
  gQ_U.Use(Q_U);
  gQ_V.Use(Q_V);
  gSinHalfQ.Use(SinHalfQ);
  gCosHalfQ.Use(CosHalfQ);
}

// Along v = VMin, t = u.
double F1AlongV(double t) { return gCosHalfQ(t, VMin); }
double F2AlongV(double) { return 0.0; }
double A12AlongV(double t) { return gQ_V(t, VMin) / 2.0; }
double A13AlongV(double t) { return gSinHalfQ(t, VMin); }
double A23AlongV(double) { return 0.0; }
// Along u = U0, t = v.
double F1AlongU(double) { return 0.0; }
double F2AlongU(double t) { return gSinHalfQ(gU0, t); }
double A12AlongU(double t) { return gQ_U(gU0, t) / 2.0; }
double A13AlongU(double) { return 0.0; }
double A23AlongU(double t) { return -gCosHalfQ(gU0, t); }

// The asymptotic-line frames: e1, e2 along the asymptotic lines, which meet
// at the angle q. Along v = VMin, t = u.
double QAlongV(double t) { return gQ(t, VMin); }
double QAlongU(double t) { return gQ(gU0, t); }
double Zero(double) { return 0.0; }
double One(double) { return 1.0; }
double GLA11AlongV(double t) { return gQ_U(t, VMin) * Cotan(QAlongV(t)); }
double GLA12AlongV(double t) { return -gQ_U(t, VMin) * Cosec(QAlongV(t)); }
double GLA23AlongV(double t) { return std::sin(QAlongV(t)); }
double GLA31AlongV(double t) { return Cotan(QAlongV(t)); }
double GLA32AlongV(double t) { return -Cosec(QAlongV(t)); }
// Along u = U0, t = v.
double GLA13AlongU(double t) { return std::sin(QAlongU(t)); }
double GLA21AlongU(double t) { return -gQ_V(gU0, t) * Cosec(QAlongU(t)); }
double GLA22AlongU(double t) { return gQ_V(gU0, t) * Cotan(QAlongU(t)); }
double GLA31AlongU(double t) { return -Cosec(QAlongU(t)); }
double GLA32AlongU(double t) { return Cotan(QAlongU(t)); }

struct PointAndFrame {
  vector P, E1, E2, E3;
};

// E3 and E1 made unit and orthogonal again, E2 := E3 x E1.
void RenormalizeFrame(PointAndFrame& f) {
  f.E3 = ScalarTimesVector(1.0 / Norm(f.E3), f.E3);
  f.E1 = VectorDiffFcn(f.E1, ScalarTimesVector(DotProd(f.E3, f.E1), f.E3));
  f.E1 = ScalarTimesVector(1.0 / Norm(f.E1), f.E1);
  f.E2 = CrossFcn(f.E3, f.E1);
}

// The same, then E2 turned towards E1 so that cos of their angle is |cos q|.
void RenormalizeAsymptoticFrame(PointAndFrame& f, double u, double v) {
  f.E3 = ScalarTimesVector(1.0 / Norm(f.E3), f.E3);
  vector e1;
  ProjectNormalTo(f.E3, f.E1, e1);
  f.E1 = ScalarTimesVector(1.0 / Norm(e1), e1);
  f.E2 = CrossFcn(f.E3, f.E1);
  const double c = std::cos(gQ(u, v));
  if (c == 1.0) {
    f.E2 = f.E1;
  } else if (c == -1.0) {
    f.E2 = MinusVector(f.E1);
  } else {
    const vector e2 = VectorSumFcn(f.E2, ScalarTimesVector(std::sqrt(c * c / (1.0 - c * c)), f.E1));
    f.E2 = ScalarTimesVector(1.0 / Norm(e2), e2);
  }
}

void DrawSegment(const vector& p0, const vector& p1) {
  if (!InFrontOfClipPlane(p0) || !InFrontOfClipPlane(p1)) return;
  if (BoxClippingIsWanted && !SegmentIsInClipBox(p0, p1)) return;
  MoveToPoint3D(p0);
  LineToPoint3D(p1);
}

void DrawStereoLineSegment(const vector& p0, const vector& p1) {
  UsingStereoWhenAppropriate([&] { DrawSegment(p0, p1); });
  FlushGraphicsWindowBuffer();
}

// One build of the grid: the line v = VMin first, then every line u = const.
// Drawn, each integration step is traced on the pane as it is taken; undrawn,
// the pane is left alone.
class FrameBuild {
 public:
  FrameBuild(const SineGordonSteps& s, bool asymptotic, bool drawn = true)
      : steps_(s), asymptotic_(asymptotic), drawn_(drawn) {}

  // False when the build was aborted; a Tab key stops the orthonormal build.
  bool CreateAndFillMySurfaceArray() {
    TheCoordinatesType = asymptotic_ ? AsymptoticCoordinates : CurvatureCoordinates;
    ReplayWhereTheSolutionIsTheSame();
    PropogatePointAndFrameAlongMinimumConstantVCurve();
    XGPort->XSetPenSize(1, 1);
    double u = UMin;
    for (std::int32_t k = 1; k <= UResolution; ++k) {
      PropogatePointAndFrameAlongConstantUCurve(u);
      if (!asymptotic_ && TabIsPressed()) aborted_ = true;
      if (aborted_) break;
      u += steps_.DeltaU;
    }
    return !aborted_;
  }

 private:
  void Advance(PointAndFrame& f, double t, double step, bool alongV) {
    const PointAndFrame old = f;
    if (asymptotic_) {
      if (alongV)
        GetTheNextCurve3DPointAndFrameGL(old.P, old.E1, old.E2, old.E3, GLA11AlongV, GLA12AlongV, Zero, Zero, Zero,
                                         GLA23AlongV, GLA31AlongV, GLA32AlongV, Zero, One, Zero, f.P, f.E1, f.E2,
                                         f.E3, t, step);
      else
        GetTheNextCurve3DPointAndFrameGL(old.P, old.E1, old.E2, old.E3, Zero, Zero, GLA13AlongU, GLA21AlongU,
                                         GLA22AlongU, Zero, GLA31AlongU, GLA32AlongU, Zero, Zero, One, f.P, f.E1,
                                         f.E2, f.E3, t, step);
      if (alongV)
        RenormalizeAsymptoticFrame(f, t + step, VMin);
      else
        RenormalizeAsymptoticFrame(f, gU0, t + step);
    } else {
      if (alongV)
        GetTheNextCurve3DPointAndFrameSO(old.P, old.E1, old.E2, old.E3, A12AlongV, A13AlongV, A23AlongV, F1AlongV,
                                         F2AlongV, f.P, f.E1, f.E2, f.E3, t, step, 2);
      else
        GetTheNextCurve3DPointAndFrameSO(old.P, old.E1, old.E2, old.E3, A12AlongU, A13AlongU, A23AlongU, F1AlongU,
                                         F2AlongU, f.P, f.E1, f.E2, f.E3, t, step, 2);
      RenormalizeFrame(f);
    }
    if (drawn_) DrawStereoLineSegment(old.P, f.P);
  }

  void PropogatePointAndFrameAlongMinimumConstantVCurve() {
    XGPort->XSetPenSize(2, 2);
    PointAndFrame f{PInitial, E1Initial, vector{}, E3Initial};
    if (asymptotic_)
      RenormalizeAsymptoticFrame(f, UMin, VMin);
    else
      RenormalizeFrame(f);
    InitialPointAndFrameArray& initial = *InitialValuesOfPointsAndFrames;
    initial[1] = InitialPointAndFrame{f.P, f.E1, f.E2, f.E3};
    const double du = steps_.DeltaU / steps_.NU;
    double t = UMin;
    for (std::int32_t i = 1; i <= UResolution - 1; ++i) {
      for (int n = 1; n <= steps_.NU; ++n) {
        Advance(f, t, du, true);
        t += du;
      }
      initial[i + 1] = InitialPointAndFrame{f.P, f.E1, f.E2, f.E3};
    }
  }

  void PropogatePointAndFrameAlongConstantUCurve(double u0) {
    gU0 = u0;
    const std::int32_t i = MyRound((u0 - UMin) / steps_.DeltaU) + 1;
    if (i < 1 || i > UResolution) return;
    const InitialPointAndFrame& start = (*InitialValuesOfPointsAndFrames)[i];
    PointAndFrame f{start.P, start.E1, start.E2, start.E3};
    (*MySurface)(i, 1) = f.P;
    (*SurfaceNormalField)(i, 1) = f.E3;
    const double dv = steps_.DeltaV / steps_.NV;
    double t = VMin;
    for (std::int32_t j = 1; j <= VResolution - 1; ++j) {
      for (int n = 1; n <= steps_.NV; ++n) {
        Advance(f, t, dv, false);
        t += dv;
      }
      (*MySurface)(i, j + 1) = f.P;
      (*SurfaceNormalField)(i, j + 1) = f.E3;
    }
    IfSpaceBarIsPressedThenFreezeAction();
    if (UserWantsAbort()) {
      MySurfaceIsValid = false;
      CurvatureArraysAreCreated = false;
      // The lines traced so far stay: they are the stopped drawing's picture.
      // A film frame's build stopped leaves the frame to the animation's
      // own stop, as a cleared pane.
      if (drawn_ && AnimationInProgress)
        ClearGraphicsScreen();
      else if (drawn_)
        gTraceStopped = true;
      if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle("Orlanvis...Ready");
      aborted_ = true;
    }
  }

  SineGordonSteps steps_;
  bool asymptotic_;
  bool drawn_;
  bool aborted_ = false;
};

// Integration steps per grid step: one for any grid step below 50; a count
// that is not a number or not positive is taken as one.
int StepsPerGridStep(double delta) {
  const std::int32_t n = MyRound(delta / 100.0 + 1.0);
  return n >= 1 ? static_cast<int>(std::min<std::int32_t>(n, 1000)) : 1;
}
}  // namespace

namespace {
// The drawn u grid lines the u range asks for beside the v grid: a count
// that is not a number or not positive is 0.
std::int32_t NominalUResolutionFor(double uMax) {
  const double nominal = Nominal_VResolution * (uMax - UMin) / (VMax - VMin) + 0.2;
  return nominal > 0.0 ? MyRound(std::min(nominal, 100000.0)) : 0;
}
}  // namespace

// The u range is made from the u resolution and the v step, and the u
// resolution from the u range. Where the grid's bounds cut the resolution
// (a u range far longer or shorter than the v range) or the range's end is
// lost beside a far UMin, the range made asks for another resolution than
// the one it was made from, and the next drawing (after a save and an open)
// would make other values again: the two are taken in turn until the range
// gives back its resolution. Each turn's resolution follows the last one's
// (never down when it rose, never up when it fell), and there are at most
// as many as the file holds, so the turns end.
SineGordonSteps SetUVStepSizes() {
  const double dv = (VMax - VMin) / (VResolution - 1);
  std::int32_t nominal = NominalUResolutionFor(UMax);
  for (int turn = 0; turn <= kNominalResolutionRange.hi + 1; ++turn) {
    Nominal_UResolution = nominal;
    SetUAndVResolutions();
    UMax = UMin + (UResolution - 1) * dv;
    nominal = NominalUResolutionFor(UMax);
    if (nominal == Nominal_UResolution) break;
  }
  const double du = (UMax - UMin) / (UResolution - 1);
  return SineGordonSteps{du, dv, StepsPerGridStep(du), StepsPerGridStep(dv)};
}

// The start is read from PInitial, E1Initial and E3Initial, which the callers pass.
bool SineGordonTraceWasStopped() { return gTraceStopped; }

bool CreateSurfaceArrayFromSineGordonSolutionSO(SineGordonFunction Q, SineGordonFunction Q_U,
                                                SineGordonFunction Q_V, const vector&, const vector&,
                                                const vector&, bool drawn) {
  MySurfaceIsValid = false;
  gTraceStopped = false;
  if (!MemoryForMySurfaceExists && !SetMemoryForSurfaceArrays()) return false;
  if (drawn) {
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
  }
  UseSolution(Q, Q_U, Q_V);
  const SineGordonSteps steps = SetUVStepSizes();
  FrameBuild build(steps, false, drawn);
  bool aborted = !build.CreateAndFillMySurfaceArray();
  if (TabIsPressed()) aborted = true;
  if (aborted) return false;
  MySurfaceIsValid = true;
  return true;
}

bool CreateSurfaceArrayFromSineGordonSolutionGL(SineGordonFunction Q, SineGordonFunction Q_U,
                                                SineGordonFunction Q_V) {
  gTraceStopped = false;
  UseSolution(Q, Q_U, Q_V);
  const double du = (UMax - UMin) / (UResolution - 1), dv = (VMax - VMin) / (VResolution - 1);
  FrameBuild build(SineGordonSteps{du, dv, StepsPerGridStep(du), StepsPerGridStep(dv)}, true);
  return build.CreateAndFillMySurfaceArray();
}

bool CreateSurfaceArrayForSineGordonTypeSurface(bool drawn) {
  gTraceStopped = false;
  SetParameterConstants();
  if (InvalidFlag) {
    switch (TheSurface) {
      case TwoSolitonSurface: TellUser("Parameters aa, bb are allowed equal, but cannot be integer"); break;
      case DoubleBreatherSurface:
        TellUser(
            "Complex Parameters 0 <> zz = aa + i*bb <> ww = cc + i*dd.\r Simpler image for: |zz| = 1 = |ww| \r "
            "Simpler solutions if dd = 0 or bb = 0.");
        break;
      case BreatherSurface:
        if (CC == 0.0) TellUser("Other normalization of Parameter, 0 < abs(aa) <= 1 required");
        break;
      default: TellUser("All Parameters aa, bb,... have to be different and not integer"); break;
    }
    return false;
  }
  const bool built = CreateSurfaceArrayFromSineGordonSolutionSO(
      SineGordonSolution, SineGordonSolution_U, SineGordonSolution_V, PInitial, E1Initial, E3Initial, drawn);
  if (built && drawn) {
    ClearGraphicsScreen();
    DrawAxes();
  }
  return built;
}
