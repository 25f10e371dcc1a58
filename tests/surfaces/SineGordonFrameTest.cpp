// Surfaces integrated from sine-Gordon solutions: equal grid steps, Gauss
// curvature -1 of the built grids in both kinds of frames, the refusals of
// inadmissible parameters, Tab and abort during the build, box clipping of the
// drawing, the undrawn build that leaves the pane alone, and the breather
// drawn by the surface driver in the real window.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Pendulum.h"
#include "math/Vectors.h"
#include "render/BoxClipping.h"
#include "render/Camera.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "surfaces/FrameSteppers.h"
#include "surfaces/SineGordonFrame.h"
#include "surfaces/SineGordonSolutions.h"
#include "toolbox/EventQueue.h"

namespace {
constexpr double kPi = 3.1415926535898;

void ClearQueue() {
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
}

void QueueKey(unsigned keyval) {
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), keyval, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
}

gui::Snapshot Pane() {
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
}

std::string Title() { return gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)); }

class SineGordonFrame : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    Choose(kCmdCategorySurfaces, "Surfaces");
    SetGWorldOnScreenWorld();
    // The first key the tests send to the pane in a process gives it an X
    // window of its own, which the server shows exposed whole: the pane is
    // redrawn from its buffer, which does not hold what the frame builder
    // traced on the window (a user's keys come to the top-level window and
    // make no such window; the surface driver keeps a stopped trace for the
    // exposes). A key sent and taken here keeps that redraw out of every
    // picture the tests compare.
    QueueKey(GDK_Escape);
    gui::PumpEvents();
    ClearQueue();
    BoxClippingIsWanted = false;
    ResolutionFactor = 1;
    WantsAnaglyphStereo = WantsCrossEyedStereo = WantsParallelViewStereo = false;
    DrawingMicrosecondDelay = 0;
  }
  void TearDown() override {
    ClearQueue();
    BoxClippingIsWanted = false;
    MenuChoiceTest::TearDown();
  }

  // A sine-Gordon surface as its defaults would set it: solution, surface id,
  // parameters, ranges, resolutions and the initial point and frame.
  static void Surface(int surface, int code, double aa, double bb, double cc, double dd, double uMin, double uMax,
                      double vMin, double vMax, int nominalU, int nominalV) {
    TheSurfaceType = TheOriginalSurfaceType = SineGordonType;
    TheSurface = static_cast<std::int16_t>(surface);
    TheSineGordonSolutionName = static_cast<std::int16_t>(code);
    AA = aa, BB = bb, CC = cc, DD = dd;
    UMin = uMin, UMax = uMax, VMin = vMin, VMax = vMax;
    Nominal_UResolution = nominalU;
    Nominal_VResolution = nominalV;
    SetUAndVResolutions();
    PInitial = vector{0, 0, 0};
    E1Initial = vector{1, 0, 0};
    E3Initial = vector{0, 0, 1};
    MySurfaceIsValid = false;
  }

  // Fills every used node with a mark that no integration produces.
  static void MarkGrid() {
    for (int i = 1; i <= MaxRes; ++i)
      for (int j = 1; j <= MaxRes; ++j) (*MySurface)(i, j) = vector{1e300, 0, 0};
  }
  static bool NodeWritten(int i, int j) { return (*MySurface)(i, j).X != 1e300; }

  // The Gauss curvature of the grid at an interior node: (N_u x N_v).N over
  // (X_u x X_v).N by central differences of the points and the stored normals.
  static bool DiscreteGaussCurvature(int i, int j, double du, double dv, double& k) {
    const auto d = [](const vector& a, const vector& b, double h) { return ScalarTimesVector(0.5 / h, VectorDiffFcn(a, b)); };
    const auto& x = *MySurface;
    const auto& n = *SurfaceNormalField;
    const vector xu = d(x(i + 1, j), x(i - 1, j), du), xv = d(x(i, j + 1), x(i, j - 1), dv);
    const vector nu = d(n(i + 1, j), n(i - 1, j), du), nv = d(n(i, j + 1), n(i, j - 1), dv);
    const double area = DotProd(CrossFcn(xu, xv), n(i, j));
    if (std::fabs(area) < 0.05) return false;  // near a singular curve of the surface
    k = DotProd(CrossFcn(nu, nv), n(i, j)) / area;
    return true;
  }
};

TEST_F(SineGordonFrame, EqualGridStepsRewriteUMax) {
  Surface(PseudosphereSurface, SGPseudosphereSolution, 0, 0, 0, 0, -2, 0.55, 0, 3, 10, 30);
  ASSERT_EQ(VResolution, 31);
  const SineGordonSteps s = SetUVStepSizes();
  EXPECT_DOUBLE_EQ(s.DeltaV, 0.1);
  EXPECT_EQ(Nominal_UResolution, 26);  // round(30 * 2.55 / 3 + 0.2)
  EXPECT_EQ(UResolution, 27);
  EXPECT_DOUBLE_EQ(UMax, -2 + 26 * 0.1);
  EXPECT_DOUBLE_EQ(s.DeltaU, s.DeltaV);
  EXPECT_EQ(s.NU, 1);
  EXPECT_EQ(s.NV, 1);
  // A grid step of 150 takes round(2.5) = 2 integration steps.
  Surface(PseudosphereSurface, SGPseudosphereSolution, 0, 0, 0, 0, 0, 300, 0, 300, 2, 2);
  EXPECT_EQ(SetUVStepSizes().NV, 2);
}

// The u range is made from the u resolution and the resolution from the u
// range: what one drawing makes, the next one (after a save and an open)
// makes again, and the resolution is one a settings file holds. The counts
// are worked by hand from the rule round(nv (UMax - UMin)/(VMax - VMin) + 0.2)
// and the grid's 241 points.
TEST_F(SineGordonFrame, TheGridMadeFromTheRangesMakesItselfAgain) {
  struct Case {
    const char* name;
    double uMin, uMax, vMin, vMax;
    int factor, nominalV;
    int nominalU, uResolution;  // what the drawing makes
  };
  const Case cases[] = {
      // 240 steps of 1/18 are lost beside 1e200: a single u line.
      {"a far UMin", -1e200, 4, -4, 4, 3, 48, 0, 2},
      // 80 lines of 3 steps fill the grid's 241 points.
      {"a far UMax", -4, 1e200, -4, 4, 3, 48, 80, 241},
      // 240 points are 34 lines of 7 steps and 2 points over: 239 points.
      {"a factor that does not divide 240", 0, 1e6, 0, 1, 7, 10, 34, 239},
      // No line asked for; the one line of 3 steps asks for 1.2 lines.
      {"a v range turned round", -4, 4, -4, -1e200, 3, 48, 1, 4},
      // 300 v lines cut to 240 steps: each u range made asks for 1.25 times
      // its lines, until the grid is full.
      {"a v grid cut by its bound", 0, 0.01, 0, 1, 1, 300, 300, 241},
      // No v step: the u range has no length.
      {"a v range of no length", 0, 2, 1, 1, 3, 10, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResolutionFactor = static_cast<std::int16_t>(c.factor);
    Surface(PseudosphereSurface, SGPseudosphereSolution, 0, 0, 0, 0, c.uMin, c.uMax, c.vMin, c.vMax, 30, c.nominalV);
    SetUVStepSizes();
    EXPECT_EQ(Nominal_UResolution, c.nominalU);
    EXPECT_EQ(UResolution, c.uResolution);
    const std::int32_t nominal = Nominal_UResolution, resolution = UResolution;
    const double uMax = UMax;
    SetUVStepSizes();
    EXPECT_EQ(Nominal_UResolution, nominal) << "the next drawing makes another resolution";
    EXPECT_EQ(UResolution, resolution);
    EXPECT_EQ(UMax, uMax) << "the next drawing makes another range";
  }
  ResolutionFactor = 1;
}

TEST_F(SineGordonFrame, IntegratedSurfacesHaveGaussCurvatureMinusOne) {
  struct Case {
    const char* name;
    int surface, code;
    double aa, bb, cc, uMin, uMax, vMin, vMax;
  };
  const Case cases[] = {
      {"pseudosphere", PseudosphereSurface, SGPseudosphereSolution, 0, 0, 0, 0.3, 2, 0, 3},
      {"one-soliton", OneSolitonSurface, SG1SolitonSolution, 0.3, 0, 0, -1, 1, -1.5, 1.5},
      {"two-soliton", TwoSolitonSurface, SG2SolitonSolution, 0.3, 0.65, 0, -1, 1, -1, 1},
      {"breather", BreatherSurface, SGBreatherSolution, 0.6, 0, 0, -2, 2, 0.2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface(c.surface, c.code, c.aa, c.bb, c.cc, 0, c.uMin, c.uMax, c.vMin, c.vMax, 20, 30);
    MarkGrid();
    ASSERT_TRUE(CreateSurfaceArrayForSineGordonTypeSurface());
    EXPECT_TRUE(MySurfaceIsValid);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(TheCoordinatesType, CurvatureCoordinates);
    const double h = (VMax - VMin) / (VResolution - 1);
    EXPECT_NEAR((UMax - UMin) / (UResolution - 1), h, 1e-12);
    int checked = 0;
    for (int i = 2; i < UResolution; ++i)
      for (int j = 2; j < VResolution; ++j) {
        ASSERT_TRUE(NodeWritten(i, j));
        EXPECT_NEAR(Norm((*SurfaceNormalField)(i, j)), 1.0, 1e-12);
        double k = 0;
        if (!DiscreteGaussCurvature(i, j, h, h, k)) continue;
        ++checked;
        EXPECT_NEAR(k, -1.0, 0.03) << i << " " << j;
      }
    EXPECT_GT(checked, (UResolution - 2) * (VResolution - 2) / 2);
    // Along the first line the speed is |cos(q/2)|: the metric of the surface.
    const double u = UMin + 3 * h;
    const double speed = Distance3D((*MySurface)(5, 1), (*MySurface)(3, 1)) / (2 * h);
    EXPECT_NEAR(speed, std::fabs(std::cos(SineGordonSolution(u, VMin) / 2)), 2e-3);
  }
}

// The builder's grid against a step-by-step integration written here: the
// same stepper and renormalisation, with every coefficient computed afresh
// from the nested superposition functions (q_u and q_v by the solution's
// central differences) or, for the solutions of one core, from the solution
// functions, at every time the stepper asks for. The builder shares work
// between the points and steps of one drawing; its nodes and normals must
// have the same bits.
namespace {
using Solution = std::function<double(double, double)>;

struct ReferenceFrame {
  vector P, E1, E2, E3;
};

void ReferenceRenormalize(ReferenceFrame& f) {
  f.E3 = ScalarTimesVector(1.0 / Norm(f.E3), f.E3);
  f.E1 = VectorDiffFcn(f.E1, ScalarTimesVector(DotProd(f.E3, f.E1), f.E3));
  f.E1 = ScalarTimesVector(1.0 / Norm(f.E1), f.E1);
  f.E2 = CrossFcn(f.E3, f.E1);
}

// Fills grid[i][j] and normals[i][j] (0-based) as the orthonormal builder does.
void ReferenceBuild(const Solution& q, const Solution& qu, const Solution& qv, const SineGordonSteps& s,
                    std::vector<std::vector<vector>>& grid, std::vector<std::vector<vector>>& normals) {
  double u0 = 0.0;
  const auto a12v = [&](double t) { return qv(t, VMin) / 2.0; };
  const auto a13v = [&](double t) { return std::sin(q(t, VMin) / 2.0); };
  const auto f1v = [&](double t) { return std::cos(q(t, VMin) / 2.0); };
  const auto zero = [](double) { return 0.0; };
  const auto a12u = [&](double t) { return qu(u0, t) / 2.0; };
  const auto a23u = [&](double t) { return -std::cos(q(u0, t) / 2.0); };
  const auto f2u = [&](double t) { return std::sin(q(u0, t) / 2.0); };
  const auto advance = [&](ReferenceFrame& f, double t, double step, bool alongV) {
    const ReferenceFrame old = f;
    if (alongV)
      GetTheNextCurve3DPointAndFrameSO(old.P, old.E1, old.E2, old.E3, a12v, a13v, zero, f1v, zero, f.P, f.E1, f.E2,
                                       f.E3, t, step, 2);
    else
      GetTheNextCurve3DPointAndFrameSO(old.P, old.E1, old.E2, old.E3, a12u, zero, a23u, zero, f2u, f.P, f.E1, f.E2,
                                       f.E3, t, step, 2);
    ReferenceRenormalize(f);
  };
  std::vector<ReferenceFrame> starts(UResolution);
  ReferenceFrame f{PInitial, E1Initial, vector{}, E3Initial};
  ReferenceRenormalize(f);
  starts[0] = f;
  double t = UMin;
  for (int i = 1; i <= UResolution - 1; ++i) {
    for (int n = 1; n <= s.NU; ++n) {
      advance(f, t, s.DeltaU / s.NU, true);
      t += s.DeltaU / s.NU;
    }
    starts[i] = f;
  }
  grid.assign(UResolution, std::vector<vector>(VResolution));
  normals = grid;
  double u = UMin;
  for (int k = 1; k <= UResolution; ++k) {
    u0 = u;
    const int i = MyRound((u - UMin) / s.DeltaU);
    ReferenceFrame g = starts[i];
    grid[i][0] = g.P;
    normals[i][0] = g.E3;
    double tv = VMin;
    for (int j = 1; j <= VResolution - 1; ++j) {
      for (int n = 1; n <= s.NV; ++n) {
        advance(g, tv, s.DeltaV / s.NV, false);
        tv += s.DeltaV / s.NV;
      }
      grid[i][j] = g.P;
      normals[i][j] = g.E3;
    }
    u += s.DeltaU;
  }
}
}  // namespace

// Each case is built three times: afresh, again unchanged (the builder
// replays the solution's values of the last build) and after a change of one
// of the solution's inputs with the same grid (nothing of the last build may
// be replayed); each build against the step-by-step integration.
TEST_F(SineGordonFrame, TheBuiltGridIsTheStepByStepIntegrationOfTheSolution) {
  // The central differences of the solutions without one core.
  constexpr double kStep = 9.5367431640625e-7, kFactor = 524288.0;
  const auto differences = [=](Solution f) -> std::pair<Solution, Solution> {
    return {[=](double u, double v) { return (f(u + kStep, v) - f(u - kStep, v)) * kFactor; },
            [=](double u, double v) { return (f(u, v + kStep) - f(u, v - kStep)) * kFactor; }};
  };
  struct Case {
    const char* name;
    int surface, code;
    double aa, bb, cc, dd, uMin, uMax, vMin, vMax;
    int nominal;
    Solution q;  // empty: the solution functions themselves
    std::function<void()> change;
  };
  const double savedHH = HH;
  const Case cases[] = {
      // The menu's three- and four-soliton parameters, small grids.
      {"three-soliton", ThreeSolitonSurface, SG3SolitonSolution, 0.5, 0.49, 0.51, 0, -6, 6, -5, 7, 12,
       [](double u, double v) { return FcnQ123(AA, BB, CC, u, v); }, [] { CC = 0.53; }},
      {"four-soliton", FourSolitonSurface, SG4SolitonSolution, 0.5, 0.333, 0.25, 0.12, -5, 5, -3, 7, 12,
       [](double u, double v) { return FcnQ1234(AA, BB, CC, DD, u, v); }, [] { DD = 0.13; }},
      {"four-soliton, other parameters", FourSolitonSurface, SG4SolitonSolution, 0.3, 0.45, 0.62, 0.81, -2, 2, -2,
       2, 9, [](double u, double v) { return FcnQ1234(AA, BB, CC, DD, u, v); }, [] { AA = 0.31; }},
      // The menu's double breather: dd and bb not 0, the four-fold superposition.
      {"double breather", DoubleBreatherSurface, SGDoubleBreatherSolution, 0.6, 0.8, 0.8, 0.6, -9.4247779607694,
       9.4247779607694, 0, 31.415926535898, 14,
       [](double u, double v) { return AFcnQ1234Re(ZZ, WW, (u + v) / 2.0, (u - v) / 2.0); }, [] { BB = 0.75; }},
      // The menu's periodic solution: the tabulated pendulum, remade from hh.
      {"periodic", Periodic_K_1Surface, SGPeriodicSolution, 1, 0, -1, 1, -4, 4, -4, 4, 12,
       [](double u, double v) { return PendulumODEFunc((u - v) / (2.0 * DD) + DD * (u + v) / 2.0); },
       [] { HH = 1.25; }},
      {"two-soliton", TwoSolitonSurface, SG2SolitonSolution, 0.51, 0.49, 0, 0, -5, 5, -4.5, 4.5, 12, {},
       [] { BB = 0.47; }},
      {"breather", BreatherSurface, SGBreatherSolution, 0.8, 0, 0, 0, -8, 8, -9.4247779607694, 9.4247779607694, 10,
       {}, [] { AA = 0.75; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HH = 1;
    Surface(c.surface, c.code, c.aa, c.bb, c.cc, c.dd, c.uMin, c.uMax, c.vMin, c.vMax, c.nominal, c.nominal);
    PInitial = vector{-1, 0.5, 0};
    E1Initial = vector{0.6, 0.8, 0};
    for (const char* build : {"afresh", "again", "after a change"}) {
      SCOPED_TRACE(build);
      if (std::string(build) == "after a change") c.change();
      ASSERT_TRUE(CreateSurfaceArrayForSineGordonTypeSurface(false));
      const SineGordonSteps steps = SetUVStepSizes();
      Solution q = c.q, qu, qv;
      if (q) {
        std::tie(qu, qv) = differences(q);
      } else {
        q = SineGordonSolution;
        qu = SineGordonSolution_U;
        qv = SineGordonSolution_V;
      }
      std::vector<std::vector<vector>> grid, normals;
      ReferenceBuild(q, qu, qv, steps, grid, normals);
      int differing = 0;
      for (int i = 1; i <= UResolution; ++i)
        for (int j = 1; j <= VResolution; ++j) {
          const vector& p = (*MySurface)(i, j);
          const vector& n = (*SurfaceNormalField)(i, j);
          const vector& pr = grid[i - 1][j - 1];
          const vector& nr = normals[i - 1][j - 1];
          if (p.X != pr.X || p.Y != pr.Y || p.Z != pr.Z || n.X != nr.X || n.Y != nr.Y || n.Z != nr.Z) {
            if (differing++ == 0)
              ADD_FAILURE() << "node (" << i << ", " << j << ") is (" << p.X << ", " << p.Y << ", " << p.Z
                            << "), the step-by-step integration makes (" << pr.X << ", " << pr.Y << ", " << pr.Z
                            << ")";
          }
        }
      EXPECT_EQ(differing, 0) << "of " << UResolution * VResolution << " nodes";
      EXPECT_GT(UResolution * VResolution, 80);
    }
  }
  HH = savedHH;
}

TEST_F(SineGordonFrame, AsymptoticBuilderOnTheOneSolitonHasGaussCurvatureMinusOne) {
  Surface(OneSolitonSurface, SG1SolitonSolution, 0.7, 0, 0, 0, -1.5, -0.8, -1.2, -0.5, 14, 14);
  SetParameterConstants();
  MarkGrid();
  const double uMax = UMax;
  MySurfaceIsValid = false;
  ASSERT_TRUE(CreateSurfaceArrayFromSineGordonSolutionGL(SineGordonSolution, SineGordonSolution_U,
                                                         SineGordonSolution_V));
  EXPECT_FALSE(MySurfaceIsValid);  // left alone
  EXPECT_EQ(UMax, uMax);           // ranges unchanged
  EXPECT_EQ(TheCoordinatesType, AsymptoticCoordinates);
  const double du = (UMax - UMin) / (UResolution - 1), dv = (VMax - VMin) / (VResolution - 1);
  int checked = 0;
  for (int i = 2; i < UResolution; ++i)
    for (int j = 2; j < VResolution; ++j) {
      ASSERT_TRUE(NodeWritten(i, j));
      double k = 0;
      if (!DiscreteGaussCurvature(i, j, du, dv, k)) continue;
      ++checked;
      EXPECT_NEAR(k, -1.0, 0.03) << i << " " << j;
    }
  EXPECT_GT(checked, 100);
  // The coordinate lines are unit-speed asymptotic lines meeting at angle q.
  const double u = UMin + 5 * du, v = VMin + 5 * dv;
  const vector xu = ScalarTimesVector(0.5 / du, VectorDiffFcn((*MySurface)(7, 6), (*MySurface)(5, 6)));
  const vector xv = ScalarTimesVector(0.5 / dv, VectorDiffFcn((*MySurface)(6, 7), (*MySurface)(6, 5)));
  EXPECT_NEAR(Norm(xu), 1.0, 2e-3);
  EXPECT_NEAR(Norm(xv), 1.0, 2e-3);
  EXPECT_NEAR(DotProd(xu, xv), std::cos(SineGordonSolution(u, v)), 5e-3);
}

TEST_F(SineGordonFrame, InadmissibleParametersAreRefusedWithTheirMessages) {
  struct Refusal {
    int surface, code;
    double aa, bb, cc, dd;
    const char* message;  // nullptr: refused without a message
  };
  const Refusal cases[] = {
      {TwoSolitonSurface, SG2SolitonSolution, 2, 0.3, 0, 0, "Parameters aa, bb are allowed equal, but cannot be integer"},
      {DoubleBreatherSurface, SGDoubleBreatherSolution, 0, 0, 0.5, 0.5,
       "Complex Parameters 0 <> zz = aa + i*bb <> ww = cc + i*dd.\r Simpler image for: |zz| = 1 = |ww| \r "
       "Simpler solutions if dd = 0 or bb = 0."},
      {BreatherSurface, SGBreatherSolution, 1.5, 0, 0, 0, "Other normalization of Parameter, 0 < abs(aa) <= 1 required"},
      {BreatherSurface, SGBreatherSolution, 1.5, 0, 0.3, 0, nullptr},
      {ThreeSolitonSurface, SG3SolitonSolution, 0.3, 0.3, 0.6, 0, "All Parameters aa, bb,... have to be different and not integer"},
      {OneSolitonSurface, SG1SolitonSolution, 1, 0, 0, 0, "All Parameters aa, bb,... have to be different and not integer"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.surface);
    Surface(c.surface, c.code, c.aa, c.bb, c.cc, c.dd, -1, 1, 0, 2, 10, 10);
    Messages().clear();
    // The screen is left as it was.
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    XGPort->XSetPenSize(5, 5);
    XGPort->XMoveTo(40, 40);
    XGPort->XLineTo(60, 40);
    gui::PumpEvents();
    const long before = Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight});
    EXPECT_FALSE(CreateSurfaceArrayForSineGordonTypeSurface());
    EXPECT_FALSE(MySurfaceIsValid);
    if (c.message != nullptr) {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0], c.message);
    } else {
      EXPECT_TRUE(Messages().empty());
    }
    gui::PumpEvents();
    EXPECT_EQ(Pane().CountDifferent(gui::kWhite, {0, 0, ScreenWidth, ScreenHeight}), before);
    EXPECT_GT(before, 0);
  }
}

TEST_F(SineGordonFrame, TabStopsTheBuildAfterTheCurrentULine) {
  Surface(PseudosphereSurface, SGPseudosphereSolution, 0, 0, 0, 0, 0.3, 2, 0, 3, 10, 20);
  MarkGrid();
  QueueKey(GDK_Tab);
  EXPECT_FALSE(CreateSurfaceArrayForSineGordonTypeSurface());
  EXPECT_FALSE(MySurfaceIsValid);
  for (int j = 1; j <= VResolution; ++j) EXPECT_TRUE(NodeWritten(1, j)) << j;
  EXPECT_FALSE(NodeWritten(2, 1));
  ClearQueue();
  // Without the key the same build completes.
  EXPECT_TRUE(CreateSurfaceArrayForSineGordonTypeSurface());
  EXPECT_TRUE(MySurfaceIsValid);
}

// An abort leaves the lines traced so far on the pane (the stopped drawing's
// picture, never a blank pane) and restores the title.
TEST_F(SineGordonFrame, AnAbortLeavesTheLinesTracedAndRestoresTheTitle) {
  Surface(PseudosphereSurface, SGPseudosphereSolution, 0, 0, 0, 0, 0.3, 2, 0, 3, 10, 20);
  XGraphicsWindow->SetTitle("Sine-Gordon - Pseudosphere");
  CurvatureArraysAreCreated = true;
  QueueKey(GDK_Escape);
  EXPECT_FALSE(CreateSurfaceArrayForSineGordonTypeSurface());
  ClearQueue();
  EXPECT_FALSE(MySurfaceIsValid);
  EXPECT_FALSE(CurvatureArraysAreCreated);
  EXPECT_EQ(Title(), "Orlanvis...Ready");
  gui::PumpEvents();
  EXPECT_FALSE(Pane().BoundsOfDifferent(gui::kWhite).Empty()) << "the lines traced so far were not left";
}

// A surface built undrawn (chosen or redrawn with Option held) fills its
// grid and leaves the pane as it was: no clearing, no growing lines, no
// axes, also when Escape stops the build. The same build drawn paints over
// the mark, so the pane shows what a painting build leaves.
TEST_F(SineGordonFrame, TheUndrawnBuildLeavesThePaneAsItWas) {
  const bool axes = VisibleAxes;
  VisibleAxes = true;
  struct Case {
    const char* name;
    bool drawn;
    bool escaped;  // Escape queued: the build stops after its first u line
  };
  const Case cases[] = {{"undrawn", false, false}, {"undrawn, stopped", false, true}, {"drawn", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface(PseudosphereSurface, SGPseudosphereSolution, 0, 0, 0, 0, 0.3, 2, 0, 3, 10, 20);
    MarkGrid();
    SetAppropriateForeAndBackColors(XGPort);
    ClearGraphicsScreen();
    XGPort->XSetPenSize(5, 5);
    XGPort->XMoveTo(40, 40);
    XGPort->XLineTo(60, 40);
    XGPort->XSetPenSize(1, 1);
    gui::PumpEvents();
    const gui::Snapshot before = Pane();
    if (c.escaped) QueueKey(GDK_Escape);
    EXPECT_EQ(CreateSurfaceArrayForSineGordonTypeSurface(c.drawn), !c.escaped);
    ClearQueue();
    EXPECT_TRUE(NodeWritten(1, VResolution));
    if (!c.escaped) {
      EXPECT_TRUE(NodeWritten(UResolution, VResolution));
    }
    gui::PumpEvents();
    const gui::Snapshot after = Pane();
    long differing = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) differing += !(after.At(x, y) == before.At(x, y));
    if (c.drawn)
      EXPECT_GT(differing, 0) << "the drawn build left the pane as it was";
    else
      EXPECT_EQ(differing, 0) << "the undrawn build painted the pane";
  }
  VisibleAxes = axes;
}

TEST_F(SineGordonFrame, BoxClippingHidesTheGrowingLinesButTheGridIsFilled) {
  const double box[6] = {ClipBoxXMin, ClipBoxXMax, ClipBoxYMin, ClipBoxYMax, ClipBoxZMin, ClipBoxZMax};
  for (bool clipped : {false, true}) {
    SCOPED_TRACE(clipped);
    Surface(PseudosphereSurface, SGPseudosphereSolution, 0, 0, 0, 0, 0.3, 2, 0, 3, 10, 20);
    SetParameterConstants();
    ClipBoxXMin = 50, ClipBoxXMax = 60, ClipBoxYMin = 50, ClipBoxYMax = 60, ClipBoxZMin = 50, ClipBoxZMax = 60;
    BoxClippingIsWanted = clipped;
    MarkGrid();
    ASSERT_TRUE(CreateSurfaceArrayFromSineGordonSolutionSO(SineGordonSolution, SineGordonSolution_U,
                                                           SineGordonSolution_V, PInitial, E1Initial, E3Initial));
    for (int i = 1; i <= UResolution; ++i)
      for (int j = 1; j <= VResolution; ++j) ASSERT_TRUE(NodeWritten(i, j)) << i << " " << j;
    gui::PumpEvents();
    // The builder leaves its drawing of the growing lines on the screen.
    EXPECT_EQ(Pane().BoundsOfDifferent(gui::kWhite).Empty(), clipped);
  }
  BoxClippingIsWanted = false;
  ClipBoxXMin = box[0], ClipBoxXMax = box[1], ClipBoxYMin = box[2], ClipBoxYMax = box[3];
  ClipBoxZMin = box[4], ClipBoxZMax = box[5];
}

// The breather as its defaults will set it: the driver builds it through the
// frame integration and paints it; the same picture twice.
TEST_F(SineGordonFrame, TheBreatherIsBuiltAndPaintedByTheSurfaceDriver) {
  const auto draw = [] {
    Surface(BreatherSurface, SGBreatherSolution, 0.4, 3, 0, 0, -5, 5, 0, 15, 20, 20);
    AnObjectExists = true;
    TheSurfaceKind = PseudosphericalSurfaceKind;
    SurfaceColorationOption = 4;
    DisplayStyle = 1;
    LookTowardsOriginFrom(10, -20, 12);
    DrawSelectedObject();
    gui::PumpEvents();
    return Pane();
  };
  const gui::Snapshot first = draw();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(MySurfaceIsValid);
  EXPECT_DOUBLE_EQ(AA, 0.8);  // normalised for bb = 3
  EXPECT_DOUBLE_EQ(VMax, 5 * kPi);
  const gui::PixelBox box = first.BoundsOfDifferent(first.At(2, 2));
  ASSERT_FALSE(box.Empty());
  EXPECT_GT(box.Width(), first.Width() / 6);
  EXPECT_GT(first.DistinctColours(box), 50);
  const gui::Snapshot second = draw();
  long differing = 0;
  for (int y = 0; y < first.Height(); ++y)
    for (int x = 0; x < first.Width(); ++x) differing += first.At(x, y) != second.At(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
