// The elliptic-function displays of the conformal maps (see
// EllipticConformalMaps.h).
#include "complexplane/EllipticConformalMaps.h"

#include <algorithm>
#include <cmath>

#include "complexplane/ConformalGridState.h"
#include "complexplane/ConformalMapServices.h"
#include "math/Complex.h"
#include "math/EllipticODE.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"

namespace {

std::int16_t Res16(std::int32_t r) { return static_cast<std::int16_t>(std::clamp<std::int32_t>(r, 0, MaxRes)); }

// The u resolution of the widened Weierstrass grids.
std::int16_t WidenedURes(std::int32_t URes) { return Res16(std::min<std::int32_t>(2 * URes - 1, 100)); }

complex InitialDerivative(EllipticFcn EFcn) {
  switch (EFcn) {
    case J_E: return EFcn_InitialDerivative_E;
    case J_F: return EFcn_InitialDerivative_F;
    case PE_G: return EFcn_InitialDerivative_P;
    default: return EFcn_InitialDerivative_D;
  }
}

void SetPenSize(std::int32_t size) {
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(size, -32768, 32767));
  XGPort->XSetPenSize(s, s);
}

// grid[i, j] := u_i P1 + v_j P2 over URes x VRes nodes spaced evenly.
void FillLatticeGrid(ComplexGrid& grid, std::int16_t URes, std::int16_t VRes, double u0, double u1, double v0,
                     double v1, complex P1, complex P2) {
  const double du = URes > 1 ? (u1 - u0) / (URes - 1) : 0.0;
  const double dv = VRes > 1 ? (v1 - v0) / (VRes - 1) : 0.0;
  for (std::int32_t i = 1; i <= URes; ++i) {
    const double u = u0 + (i - 1) * du;
    for (std::int32_t j = 1; j <= VRes; ++j) grid(i, j) = u * P1 + (v0 + (j - 1) * dv) * P2;
  }
}

// The values of EFcn along the grid: down the first column from 0 with the
// derivative at 0, then along every row from its first node, carrying value
// and velocity along the straight grid segments.
void CreateTheEllipticFcnImageGrid(const ComplexGrid& domain, ComplexGrid& image, std::int16_t URes,
                                   std::int16_t VRes, EllipticFcn EFcn, double Step) {
  if (URes < 1 || VRes < 1) return;
  Array1<complex, 1, MaxRes> rowVelocity;
  complex w{0, 0}, dw = InitialDerivative(EFcn);
  image(1, 1) = w;
  rowVelocity[1] = dw;
  for (std::int32_t i = 1; i < URes; ++i) {
    complex fw, fdw;
    EFcn_PropogateValueAndVelocity(domain(i, 1), domain(i + 1, 1), w, dw, fw, fdw, Step, EFcn);
    image(i + 1, 1) = fw;
    w = fw;
    dw = fdw;
    rowVelocity[i + 1] = fdw;
  }
  for (std::int32_t i = 1; i <= URes; ++i) {
    w = image(i, 1);
    dw = rowVelocity[i];
    for (std::int32_t j = 1; j < VRes; ++j) {
      complex fw, fdw;
      EFcn_PropogateValueAndVelocity(domain(i, j), domain(i, j + 1), w, dw, fw, fdw, Step, EFcn);
      image(i, j + 1) = fw;
      w = fw;
      dw = fdw;
    }
  }
}

}  // namespace

void CreateEllipticFcnPreimageAndImageGrids(ComplexGridPtr EllipticFcnPreimageGrid,
                                            ComplexGridPtr EllipticFcnImageGrid, std::int16_t URes,
                                            std::int16_t VRes, EllipticFcn EFcn, double Step, double u0, double u1,
                                            double v0, double v1) {
  if (EllipticFcnPreimageGrid == nullptr || EllipticFcnImageGrid == nullptr) return;
  URes = std::min<std::int16_t>(URes, MaxRes);
  VRes = std::min<std::int16_t>(VRes, MaxRes);
  FillLatticeGrid(*EllipticFcnPreimageGrid, URes, VRes, u0, u1, v0, v1, EFcn_Period1, EFcn_Period2);
  CreateTheEllipticFcnImageGrid(*EllipticFcnPreimageGrid, *EllipticFcnImageGrid, URes, VRes, EFcn, Step);
}

void DrawGridChunkDirectAndInverted(ComplexGridPtr TheImageGrid) {
  const auto u = Res16(UResolution), v = Res16(VResolution);
  if (WantsImageOnRiemannSphere) {
    DrawConformalComplexGridOnRiemannSphere(TheImageGrid, u, v);
    DrawInvertedConformalComplexGridOnRiemannSphere(TheImageGrid, u, v);
  } else {
    DrawInvertedConformalComplexGrid(TheImageGrid, u, v);
    DrawConformalComplexGrid(TheImageGrid, u, v);
  }
  if (!AnimationInProgress) FlushGraphicsWindowBuffer();
}

void PrepareScreen() {
  if (XGPort == nullptr) return;
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  Graphic_Scale = MyRound(2.25 * Graphic_Scale);
  MinStep = 1.0 / Graphic_Scale;
  if (WantsAnaglyphStereo) XGPort->XSetPenSize(2, 2);
  MarkSpecialPoints(complex{0, 0}, complex{1, 0}, complex{0, 1});
  XGPort->XSetPenSize(1, 1);
  Graphic_Scale = MyRound(Graphic_Scale / 2.25);
  MinStep = 1.0 / Graphic_Scale;
}

void CreateEllipticFcnImageTiles() {
  if (XGPort == nullptr || ImageConformalComplexGrid4 == nullptr) return;
  SetPenSize(DotSize);
  const bool weierstrass = The_EllipticFcn == PE_G;
  const std::int32_t savedURes = UResolution;
  if (weierstrass) {
    UMax = 2 * UMax;
    UResolution = WidenedURes(UResolution);
  }
  EFcn_Initialize(Exponential(DDD));
  PrepareScreen();
  ComplexGridPtr tiles[4] = {ImageConformalComplexGrid1, ImageConformalComplexGrid2, ImageConformalComplexGrid3,
                             ImageConformalComplexGrid4};
  const int count = weierstrass ? 2 : 4;
  for (int k = 0; k < count; ++k) {
    const double s = k < 2 ? 1.0 : -1.0;
    if (!EllipticFcnGridsExist)
      CreateEllipticFcnPreimageAndImageGrids(PreImageConformalComplexGrid1, tiles[k], Res16(UResolution),
                                             Res16(VResolution), The_EllipticFcn, StepSize, s * UMin, s * UMax,
                                             s * VMin, s * VMax);
    DrawGridChunkDirectAndInverted(tiles[k]);
    PauseDelete(30);
    EFcn_Period1 = -EFcn_Period1;
  }
  if (weierstrass) {
    UMax = 0.5 * UMax;
    UResolution = savedURes;
  }
  EllipticFcnGridsExist = true;
  if (AnimationInProgress) FlushGraphicsWindowBuffer();
}

void DrawEllipticFunctionImageGrid() {
  if (ImageConformalComplexGrid4 == nullptr) return;
  const bool buffered = AnimationInProgress || Rotate_Translate_Dolly_Mode;
  if (buffered)
    SetGWorldUpdateWorld();
  else
    SetGWorldOnScreenWorld();
  if (XGPort == nullptr) return;
  const bool weierstrass = The_EllipticFcn == PE_G;
  const std::int32_t savedURes = UResolution;
  if (weierstrass) UResolution = WidenedURes(UResolution);
  PrepareScreen();
  DrawGridChunkDirectAndInverted(ImageConformalComplexGrid1);
  if (!(Rotate_Translate_Dolly_Mode && weierstrass)) DrawGridChunkDirectAndInverted(ImageConformalComplexGrid2);
  if (!weierstrass) {
    DrawGridChunkDirectAndInverted(ImageConformalComplexGrid3);
    DrawGridChunkDirectAndInverted(ImageConformalComplexGrid4);
  }
  UResolution = savedURes;
  if (buffered) {
    CopyUpdateBitsToScreen();
    SetGWorldOnScreenWorld();
  }
}

void CreateEllipticFunctionPreimageGrid(ComplexGridPtr TheEllipticFunctionPreimageGrid, double u0, double u1,
                                        double v0, double v1, complex Period1, complex Period2) {
  if (TheEllipticFunctionPreimageGrid == nullptr) return;
  std::int16_t URes = Res16(UResolution);
  if (The_EllipticFcn == PE_G) {
    u1 = 2 * u1;
    URes = WidenedURes(UResolution);
  }
  FillLatticeGrid(*TheEllipticFunctionPreimageGrid, URes, Res16(VResolution), u0, u1, v0, v1, Period1, Period2);
}

void DisplayEllipticFunctionPreimageGrid(ComplexGridPtr TheEllipticFunctionPreimageGrid) {
  const std::int16_t URes = The_EllipticFcn == PE_G ? WidenedURes(UResolution) : Res16(UResolution);
  DrawConformalComplexGrid(TheEllipticFunctionPreimageGrid, URes, Res16(VResolution));
  FlushGraphicsWindowBuffer();
}

void DrawColorReversedDashedConformalComplexGrid(ComplexGridPtr TheConformalComplexGrid, std::int16_t URes,
                                                 std::int16_t VRes) {
  if (TheConformalComplexGrid == nullptr || XGPort == nullptr) return;
  const ComplexGrid& grid = *TheConformalComplexGrid;
  if (The_EllipticFcn == PE_G) URes = WidenedURes(URes);
  URes = std::min<std::int16_t>(URes, MaxRes);
  VRes = std::min<std::int16_t>(VRes, MaxRes);
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  auto line = [&](std::int32_t n, auto&& node) {
    complex previous = node(1);
    if (std::isfinite(previous.Re) && std::isfinite(previous.Im)) MoveToComplexNumber(previous);
    for (std::int32_t k = 2; k <= n; ++k) {
      const complex q = node(k);
      const double d = AbsComplex(q - previous);
      // A step that is not a number counts as a jump.
      if (k % 2 == 1 && d < 10.0)
        LineToComplexNumber(q);
      else if (std::isfinite(q.Re) && std::isfinite(q.Im))
        MoveToComplexNumber(q);
      previous = q;
    }
  };
  for (std::int16_t i = 1; i <= URes; i += 3) {
    XGPort->XSetForeColor(UCurveColor(static_cast<std::int16_t>(URes - i)));
    line(VRes, [&](std::int32_t j) { return grid(i, j); });
  }
  for (std::int16_t j = 1; j <= VRes; j += 3) {
    XGPort->XSetForeColor(VCurveColor(static_cast<std::int16_t>(VRes - j)));
    line(URes, [&](std::int32_t i) { return grid(i, j); });
  }
  FlushGraphicsWindowBuffer();
  RestoreForeAndBackColors(fore, back);
}

void DrawSeveralEllipticFundamentalDomains(complex Period1, complex Period2) {
  if (XGPort == nullptr) return;
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  XGPort->XSetForeColor(MyGreen);
  for (int k = -4; k <= 3; ++k) {
    const double a = 4 * k + 2;
    MoveToComplexNumber(a * Period1 - 14.0 * Period2);
    LineToComplexNumber(a * Period1 + 14.0 * Period2);
    MoveToComplexNumber(-14.0 * Period1 + a * Period2);
    LineToComplexNumber(14.0 * Period1 + a * Period2);
  }
  FlushGraphicsWindowBuffer();
  RestoreForeAndBackColors(fore, back);
}

void ShowEllipticFunctionPreimageGrid() {
  if (XGPort == nullptr || PreImageConformalComplexGrid1 == nullptr) return;
  EFcn_Initialize(Exponential(DDD));
  const complex P1 = EFcn_Period1, P2 = EFcn_Period2;
  DrawSeveralEllipticFundamentalDomains(P1, P2);
  ComplexGridPtr g = PreImageConformalComplexGrid1;
  auto solid = [&](double u0, double u1, double v0, double v1) {
    CreateEllipticFunctionPreimageGrid(g, u0, u1, v0, v1, P1, P2);
    DisplayEllipticFunctionPreimageGrid(g);
  };
  auto dashed = [&](double u0, double u1, double v0, double v1) {
    CreateEllipticFunctionPreimageGrid(g, u0, u1, v0, v1, P1, P2);
    DrawColorReversedDashedConformalComplexGrid(g, Res16(UResolution), Res16(VResolution));
  };
  const bool je = The_EllipticFcn == J_E;
  // The dashed continuation: in u for J_E, in v for the others; s is the
  // sign of u, t that of v.
  auto continuation = [&](double s, double t) {
    if (je)
      dashed(s * UMax, s * 2 * UMax, t * VMin, t * VMax);
    else
      dashed(s * UMin, s * UMax, t * VMax, t * 2 * VMax);
  };
  solid(UMin, UMax, VMin, VMax);
  PauseDelete(10);
  solid(-UMin, -UMax, VMin, VMax);
  PauseDelete(10);
  continuation(1, 1);
  PauseDelete(10);
  continuation(-1, 1);
  Pause(10);
  solid(UMin, UMax, -VMin, -VMax);
  PauseDelete(10);
  solid(-UMin, -UMax, -VMin, -VMax);
  PauseDelete(10);
  continuation(1, -1);
  Pause(10);
  continuation(-1, -1);
  PauseDelete(50);
  if (OffscreenGW1_Exists) CopyScreenToFrame(OffscreenGW1);
  PreImageHasBeenDrawn = true;
}

void CreateInverseEllipticPreimageGrid(ComplexGridPtr, EllipticFcn, std::int16_t, std::int16_t) {}
void CreateInverseEllipticImageGrid(ComplexGridPtr, EllipticFcn, std::int16_t, std::int16_t) {}
void DrawTheCopiesToFillTorus(ComplexGridPtr, std::int16_t, std::int16_t) {}
void DrawTorusDomainBoundary() {}
void SaveParametersIfInverseElliptic() {}
void RestoreParametersIfInverseElliptic() {}
void DrawPreimageCurve(double, double, double, complex) {}
void DrawImageCurve() {}
void DrawImageCurveOnRiemannSphere() {}
void DrawStereographicProjection() {}
