// The surface from its fundamental forms (see SurfaceFromFundamentalForms.h).
#include "surfaces/SurfaceFromFundamentalForms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RungeKutta.h"
#include "render/BoxClipping.h"
#include "render/Drawing3D.h"
#include "render/Projection.h"
#include "render/Stereo.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "surfaces/FundamentalForms.h"

namespace {

bool IsFinite(const vector& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

// One segment of a grid line, once per eye in stereo, then the window is
// flushed (at most every few ticks). A segment with an end that is not a
// number or is infinite is left out.
void DrawStereoLineSegment(const vector& A, const vector& B) {
  UsingStereoWhenAppropriate([&] {
    if (!IsFinite(A) || !IsFinite(B)) return;
    if (InFrontOfClipPlane(A) && InFrontOfClipPlane(B) && (!BoxClippingIsWanted || SegmentIsInClipBox(A, B))) {
      MoveToPoint3D(A);
      LineToPoint3D(B);
    }
  });
  FlushGraphicsWindowBuffer();
}

// The saved title comes back only when a check has kept one, so that a build
// never blanks the window's title.
void RestoreTheSavedTitle() {
  if (XGraphicsWindow != nullptr && SurfaceFromFundForms::TheSavedWindowTitle.Length() > 0)
    XGraphicsWindow->SetTitle(SurfaceFromFundForms::TheSavedWindowTitle);
}

// The state of one build, shared by its stages.
struct Builder {
  std::int32_t nu = 2, nv = 2;
  double USpacing = 0, VSpacing = 0;
  std::int32_t UStepsBetweenNodes = 1, VStepsBetweenNodes = 1;
  double UStepSize = 0, VStepSize = 0;
  bool NonLocalFlag = false;

  // False when the ranges give no finite spacing: the substep count of an
  // infinite spacing would never end.
  bool InitializeUStepSizeAndVStepSize() {
    USpacing = (UMax - UMin) / (nu - 1);
    VSpacing = (VMax - VMin) / (nv - 1);
    if (!std::isfinite(USpacing) || !std::isfinite(VSpacing)) return false;
    UStepsBetweenNodes = MyRound(USpacing / 100 + 1);
    VStepsBetweenNodes = MyRound(VSpacing / 100 + 1);
    UStepSize = USpacing / UStepsBetweenNodes;
    VStepSize = VSpacing / VStepsBetweenNodes;
    return true;
  }

  static std::int32_t Substeps(const Matrix& P) {
    return std::min<std::int32_t>(5, MyRound(1 + SupMatrixNorm(P)));
  }

  void PropogatePointAndFrameAlongMinimumConstantVCurve() {
    const FundamentalForms& f = *MyFundamentalForms;
    Matrix4D M{};
    GetMatrix4DFromPointAndFrame(f.E0Initial, f.E1Initial, f.E2Initial, f.E3Initial, M);
    (*ArrayOfInitialPointsAndFrames)(1) = M;
    double u = UMin;
    for (std::int32_t i = 1; i <= nu - 1; ++i) {
      const vector previous = GetE0FromMatrix4D(M);
      const std::int32_t P1Length = Substeps(MyFundamentalForms->P1(u, VMin));
      const std::int64_t count = static_cast<std::int64_t>(P1Length) * UStepsBetweenNodes;
      const double h = UStepSize / P1Length;
      for (std::int64_t k = 1; k <= count; ++k) {
        GetTheNextPointAndFrameMatrix4DAlongVEqualConstant(M, M, u, VMin, h);
        u = u + h;
      }
      (*ArrayOfInitialPointsAndFrames)(i + 1) = M;
      DrawStereoLineSegment(previous, GetE0FromMatrix4D(M));
    }
  }

  void DoCleanUp() {
    MySurfaceIsValid = false;
    CurvatureArraysAreCreated = false;
    ClearGraphicsScreen();
    RestoreTheSavedTitle();
  }

  // Column k + 1 is the one that the spacing gives for U0; rounding that
  // lands outside the grid (a zero spacing) keeps to the loop's column.
  void PropogatePointAndFrameAlongConstantUCurve(double U0, std::int32_t k) {
    double v = VMin;
    std::int32_t i = MyRound((U0 - UMin) / USpacing) + 1;
    if (i < 1 || i > nu) i = k + 1;
    Matrix4D M = (*ArrayOfInitialPointsAndFrames)(i);
    (*MySurface)(i, 1) = GetE0FromMatrix4D(M);
    for (std::int32_t j = 1; j <= nv - 1; ++j) {
      IfSpaceBarIsPressedThenFreezeAction();
      if (UserWantsAbort()) {
        DoCleanUp();
        NonLocalFlag = true;
        return;
      }
      const vector previous = GetE0FromMatrix4D(M);
      const std::int32_t P2Length = Substeps(MyFundamentalForms->P2(U0, v));
      const std::int64_t count = static_cast<std::int64_t>(P2Length) * VStepsBetweenNodes;
      const double h = VStepSize / P2Length;
      for (std::int64_t n = 1; n <= count; ++n) {
        GetTheNextPointAndFrameMatrix4DAlongUEqualConstant(M, M, U0, v, h);
        v = v + h;
      }
      const vector next = GetE0FromMatrix4D(M);
      DrawStereoLineSegment(previous, next);
      (*MySurface)(i, j + 1) = next;
    }
  }
};

}  // namespace

void GetMatrix4DFromPointAndFrame(const vector& E0, const vector& E1, const vector& E2, const vector& E3,
                                  Matrix4D& M) {
  M = Matrix4D{};
  const vector* columns[4] = {&E0, &E1, &E2, &E3};
  for (long k = 0; k <= 3; ++k) {
    M(1, k) = columns[k]->X;
    M(2, k) = columns[k]->Y;
    M(3, k) = columns[k]->Z;
  }
}

namespace {
vector FrameColumn(const Matrix4D& M, long k) { return vector{M(1, k), M(2, k), M(3, k)}; }
}  // namespace

vector GetE0FromMatrix4D(const Matrix4D& M) { return FrameColumn(M, 0); }
vector GetE1FromMatrix4D(const Matrix4D& M) { return FrameColumn(M, 1); }
vector GetE2FromMatrix4D(const Matrix4D& M) { return FrameColumn(M, 2); }
vector GetE3FromMatrix4D(const Matrix4D& M) { return FrameColumn(M, 3); }

void GetPointAndFrameFromMatrix4D(const Matrix4D& M, vector& E0, vector& E1, vector& E2, vector& E3) {
  E0 = FrameColumn(M, 0);
  E1 = FrameColumn(M, 1);
  E2 = FrameColumn(M, 2);
  E3 = FrameColumn(M, 3);
}

void GetTheNextPointAndFrameMatrix4DAlongVEqualConstant(const Matrix4D& M0, Matrix4D& M1, double U, double V,
                                                        double H) {
  auto TheCoefficient = [V](double t) { return MyFundamentalForms->Q1(t, V); };
  M1 = Matrix4DLinearRungeKutta(U, H, M0, TheCoefficient);
}

void GetTheNextPointAndFrameMatrix4DAlongUEqualConstant(const Matrix4D& M0, Matrix4D& M1, double U, double V,
                                                        double H) {
  auto TheCoefficient = [U](double t) { return MyFundamentalForms->Q2(U, t); };
  M1 = Matrix4DLinearRungeKutta(V, H, M0, TheCoefficient);
}

bool CreateSurfaceArrayFromFundamentalForms() {
  if (MyFundamentalForms == nullptr || MySurface == nullptr || ArrayOfInitialPointsAndFrames == nullptr) {
    MySurfaceIsValid = false;
    return false;
  }
  Builder b;
  b.NonLocalFlag = false;
  ChooseItsType();
  InitializeMyFundamentalForms();
  // The bounds of MySurface and ArrayOfInitialPointsAndFrames; a single node
  // would divide by zero in the spacings.
  b.nu = std::clamp<std::int32_t>(UResolution, 2, MaxRes);
  b.nv = std::clamp<std::int32_t>(VResolution, 2, MaxRes);
  if (!b.InitializeUStepSizeAndVStepSize()) {
    MySurfaceIsValid = false;
    return false;
  }
  b.PropogatePointAndFrameAlongMinimumConstantVCurve();
  double u = UMin;
  for (std::int32_t k = 0; k <= b.nu - 1; ++k) {
    b.PropogatePointAndFrameAlongConstantUCurve(u, k);
    if (b.NonLocalFlag) return false;
    u = u + b.USpacing;
  }
  MySurfaceIsValid = true;
  TheSurfaceType = ArrayType;
  RestoreTheSavedTitle();
  return true;
}
