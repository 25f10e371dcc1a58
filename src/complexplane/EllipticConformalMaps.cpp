// The elliptic-function displays of the conformal maps (see
// EllipticConformalMaps.h).
#include "complexplane/EllipticConformalMaps.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "complexplane/ConformalGridState.h"
#include "complexplane/ConformalMapServices.h"
#include "math/Complex.h"
#include "math/EllipticODE.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/ScaleArithmetic.h"
#include "planecurves/PlaneCurveSampling.h"
#include "render/Stereo.h"
#include "math/RandomNumbers.h"
#include "math/Vectors.h"
#include "shell/DottedShapes.h"
#include "toolbox/RandomAndCase.h"
#include "toolbox/Str255.h"
#include "shell/SharedArrays.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"

namespace {

// Clamping to 0 .. MaxRes keeps the 1-based node loops inside the grids. A count of 0 makes those
// loops run no times.
std::int16_t Res16(std::int32_t r) { return static_cast<std::int16_t>(std::clamp<std::int32_t>(r, 0, MaxRes)); }

// The u resolution of the widened Weierstrass grids.
std::int16_t WidenedURes(std::int32_t URes) { return Res16(std::min<std::int32_t>(2 * URes - 1, 100)); }

// J_D shares the default branch, so an unlisted function value also starts with the derivative of
// J_D.
complex InitialDerivative(EllipticFcn EFcn) {
  switch (EFcn) {
    case J_E: return EFcn_InitialDerivative_E;
    case J_F: return EFcn_InitialDerivative_F;
    case PE_G: return EFcn_InitialDerivative_P;
    default: return EFcn_InitialDerivative_D;
  }
}

// Sizes computed from DotSize are clamped to 16 bits before the narrowing cast. XGPort is used
// without a test here, so callers check it first.
void SetPenSize(std::int32_t size) {
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(size, -32768, 32767));
  XGPort->XSetPenSize(s, s);
}

// grid[i, j] := u_i P1 + v_j P2 over URes x VRes nodes spaced evenly.
void FillLatticeGrid(ComplexGrid& grid, std::int16_t URes, std::int16_t VRes, double u0, double u1, double v0,
                     double v1, complex P1, complex P2) {
  // A single node has no spacing, so the step is 0 and the division by zero is avoided. With 5
  // nodes from 0 to 1 the step is 0.25 and the fifth node lands on 1.
  const double du = URes > 1 ? (u1 - u0) / (URes - 1) : 0.0;
  const double dv = VRes > 1 ? (v1 - v0) / (VRes - 1) : 0.0;
  for (std::int32_t i = 1; i <= URes; ++i) {
    // The parameter is worked out from the index instead of being summed up, so rounding does not
    // build up along the grid.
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
  // The image grid keeps values alone, but a row can only be started with both value and velocity.
  // The velocity reached at each first-column node is therefore kept here until its row is walked.
  Array1<complex, 1, MaxRes> rowVelocity;
  complex w{0, 0}, dw = InitialDerivative(EFcn);
  // The first node gets the value 0 without a look at domain(1, 1). The grid must therefore begin
  // where the function has this value and derivative, as it does at the origin.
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
  // Each row restarts from its own first-column node, so error gathered towards the end of one row
  // does not pass into the next.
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
  // The preimage has to be filled first, because its nodes are the path along which the image
  // values are carried. The periods are read as they stand now, so a caller selects a mirrored
  // tile by changing the sign of EFcn_Period1 before the call.
  FillLatticeGrid(*EllipticFcnPreimageGrid, URes, VRes, u0, u1, v0, v1, EFcn_Period1, EFcn_Period2);
  CreateTheEllipticFcnImageGrid(*EllipticFcnPreimageGrid, *EllipticFcnImageGrid, URes, VRes, EFcn, Step);
}

// Draws one tile and its inverted copy, on the sphere or in the plane. The node counts come from
// the global resolutions, not from the grid, so a widened UResolution must still be in force when
// a widened grid is drawn.
void DrawGridChunkDirectAndInverted(ComplexGridPtr TheImageGrid) {
  const auto u = Res16(UResolution), v = Res16(VResolution);
  if (WantsImageOnRiemannSphere) {
    DrawConformalComplexGridOnRiemannSphere(TheImageGrid, u, v);
    DrawInvertedConformalComplexGridOnRiemannSphere(TheImageGrid, u, v);
  } else {
    DrawInvertedConformalComplexGrid(TheImageGrid, u, v);
    DrawConformalComplexGrid(TheImageGrid, u, v);
  }
  // Outside an animation each tile appears as soon as it is ready. During one the callers present
  // the whole picture at the end, so half-built frames are not shown.
  if (!AnimationInProgress) FlushGraphicsWindowBuffer();
}

// Clears the window and marks 0, 1 and i at a scale enlarged by 2.25, then returns to the working
// scale. MinStep is the reciprocal of Graphic_Scale and has to be recomputed at both changes, or
// later drawing would use a step belonging to the other scale.
void PrepareScreen() {
  if (XGPort == nullptr) return;
  SetAppropriateForeAndBackColors(XGPort);
  ClearGraphicsScreen();
  Graphic_Scale = ScaledScale(Graphic_Scale, 2.25);
  MinStep = 1.0 / Graphic_Scale;
  if (WantsAnaglyphStereo) XGPort->XSetPenSize(2, 2);
  MarkSpecialPoints(complex{0, 0}, complex{1, 0}, complex{0, 1});
  XGPort->XSetPenSize(1, 1);
  Graphic_Scale = DividedScale(Graphic_Scale, 2.25);
  MinStep = 1.0 / Graphic_Scale;
}

// Builds the image in tiles that mirror one basic patch. The sign s turns both parameter ranges
// and the flips of EFcn_Period1 turn u alone, so k = 0, 1, 2, 3 cover the (u, v) sign quadrants
// (+,+), (-,+), (-,-), (+,-). The Weierstrass function gets by with the first two tiles, each
// twice as wide in u.
void CreateEllipticFcnImageTiles() {
  if (XGPort == nullptr || ImageConformalComplexGrid4 == nullptr) return;
  SetPenSize(DotSize);
  const bool weierstrass = The_EllipticFcn == PE_G;
  const std::int32_t savedURes = UResolution;
  // Doubling the range together with 2 n - 1 nodes keeps the spacing when UMin is 0: 20 nodes have
  // 19 steps, and 39 nodes have 38 steps over twice the length. Beyond 50 nodes the limit of 100
  // makes the spacing coarser.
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
    // The tiles are integrated once and then only redrawn while the flag stays set, so a change of
    // function, range or resolution needs the flag cleared beforehand. All tiles use the same
    // preimage grid as working storage, which ends up holding the last one's domain.
    if (!EllipticFcnGridsExist)
      CreateEllipticFcnPreimageAndImageGrids(PreImageConformalComplexGrid1, tiles[k], Res16(UResolution),
                                             Res16(VResolution), The_EllipticFcn, StepSize, s * UMin, s * UMax,
                                             s * VMin, s * VMax);
    DrawGridChunkDirectAndInverted(tiles[k]);
    PauseDelete(30);
    // The sign alternates from tile to tile. Both possible tile counts are even, so the period
    // leaves the loop with the sign it had on entry; an odd count would leave it reversed for
    // later users.
    EFcn_Period1 = -EFcn_Period1;
  }
  // UMax is halved back, but the resolution comes from the saved copy because the widening is
  // capped: 60 becomes 119, is cut to 100, and could not be recovered from that.
  if (weierstrass) {
    UMax = 0.5 * UMax;
    UResolution = savedURes;
  }
  EllipticFcnGridsExist = true;
  if (AnimationInProgress) FlushGraphicsWindowBuffer();
}

// Redraws the stored tiles without integrating again, so CreateEllipticFcnImageTiles must have
// filled them. While animating or moving, the picture is composed in the update world and copied
// to the screen in one go, after which the on-screen world is selected again.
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
  // While the user moves the picture, the Weierstrass function shows just its first tile, which
  // halves the drawing work per frame.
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

// Lays out a patch of the period lattice. For the Weierstrass function the end of the u range is
// doubled and the node count widened here, so callers pass the plain range and the display
// routines must widen the count in the same way.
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
  // The count is widened here, so the caller passes the plain resolution. Passing a widened one
  // would widen it twice: 20 would become 39 and then 77, past the nodes that were filled.
  if (The_EllipticFcn == PE_G) URes = WidenedURes(URes);
  URes = std::min<std::int16_t>(URes, MaxRes);
  VRes = std::min<std::int16_t>(VRes, MaxRes);
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  // Draws the step that ends at an odd node and skips the step that ends at an even one: 1 to 2 is
  // a gap, 2 to 3 a dash, 3 to 4 a gap. Jumps of 10 units or more are skipped too. After a node
  // that is not finite, the next step has no usable length either, so the pen just moves to the
  // next finite node and dashes resume from there.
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
  // The multiples are -14, -10, -6, -2, 2, 6, 10 and 14, so the lines in both directions cut out 7
  // by 7 cells of four by four periods. The middle cell reaches from -2 to 2 and is centred on the
  // origin.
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

// Shows the domain patch by patch: four solid patches for the sign combinations of u and v, and a
// dashed continuation for each. The pauses let the viewer follow the order.
void ShowEllipticFunctionPreimageGrid() {
  if (XGPort == nullptr || PreImageConformalComplexGrid1 == nullptr) return;
  EFcn_Initialize(Exponential(DDD));
  const complex P1 = EFcn_Period1, P2 = EFcn_Period2;
  DrawSeveralEllipticFundamentalDomains(P1, P2);
  // One grid serves all the patches in turn. Each must be drawn before the next is computed, and
  // afterwards the grid holds the last dashed patch.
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
    // The continuation starts exactly where the solid patch ends, at UMax for J_E and at VMax for
    // the others, and is as long as the distance from 0 to that edge.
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

// ---------------------------------------------------------------- torus

namespace {

constexpr double kPi = static_cast<double>(PI);

complex BranchValueOf(EllipticFcn EFcn) {
  switch (EFcn) {
    case J_E: return EFcn_BranchValue_E;
    case J_F: return EFcn_BranchValue_F;
    case PE_G: return EFcn_BranchValue_P;
    default: return EFcn_BranchValue_D;
  }
}

complex UnitAt(double angle) { return complex{std::cos(angle), std::sin(angle)}; }

// The nominal resolution counts intervals, so one is added to get nodes: 8 with a factor of 3
// gives 25. An even nominal count thus gives an odd number of nodes with a true middle one, here
// 13, unless the limit MaxRes cuts in.
std::int32_t ClampedResolution(std::int32_t nominal) {
  return std::clamp<std::int32_t>(ResolutionFactor * nominal + 1, 1, MaxRes);
}

}  // namespace

// Stores the nominal resolutions that CreateInverseEllipticPreimageGrid starts from. Despite the
// name nothing is tested here, nor in the matching restore, so the decision lies with the caller.
void SaveParametersIfInverseElliptic() {
  SavedGLNominal_UResolution = Nominal_UResolution;
  SavedGLNominal_VResolution = Nominal_VResolution;
}

void RestoreParametersIfInverseElliptic() {
  Nominal_UResolution = SavedGLNominal_UResolution;
  Nominal_VResolution = SavedGLNominal_VResolution;
  UResolution = ClampedResolution(Nominal_UResolution);
  VResolution = ClampedResolution(Nominal_VResolution);
}

void KeepParametersOfInverseEllipticPicture(EllipticFcn EFcn) {
  // The steps of CreateInverseEllipticPreimageGrid undone: J_E and J_F
  // double both, the others give v four times its count (the Weierstrass
  // function 8 (v / 2), which a multiple of 4 gives back).
  std::int32_t u = Nominal_UResolution, v = Nominal_VResolution;
  // The divisions are whole-number ones. For J_E a picture of 16 by 12 is stored as 8 by 6 and
  // doubles back to 16 by 12, while 17 would come back as 16.
  if (EFcn == J_E || EFcn == J_F) {
    u /= 2;
    v /= 2;
  } else {
    v /= 4;
  }
  SavedGLNominal_UResolution = u;
  SavedGLNominal_VResolution = v;
  InverseEllipticFlag = true;
}

// Builds a polar grid, R[i] times the direction A[j], arranged so that grid lines run through the
// branch values. For J_E and J_F it is a sector with logarithmic radii, and i1 and i2 are row
// numbers; for the others it is a disc with a small hole, and they are column numbers. The image
// routine needs the same i1, i2 and resolutions.
void CreateInverseEllipticPreimageGrid(ComplexGridPtr TheCurentGrid, EllipticFcn EFcn, std::int16_t& i1,
                                       std::int16_t& i2) {
  // Going back to the saved counts first makes repeated calls harmless. Without it the
  // multiplications below would be applied to their own results, and the grid would grow with
  // every call.
  RestoreParametersIfInverseElliptic();
  const complex B = BranchValueOf(EFcn);
  const complex invB = Inverse(B);
  const double absB = AbsComplex(B);
  // The arctangent gives the direction of B only up to a half turn, between -pi/2 and pi/2. That
  // is enough where the grid treats B and -B alike.
  const double phiD = std::atan(B.Im / B.Re);
  // For the disc grids the radius stops at the smaller of the moduli of B and 1/B: both |B| = 2
  // and |B| = 0.5 give 0.5. The sector cases replace these limits by exponents.
  double theta0 = 0, theta1 = 0, r0 = 0.1, r1 = std::min(1.0 / absB, absB);
  const bool rows = EFcn == J_E || EFcn == J_F;
  switch (EFcn) {
    case J_E: {
      Nominal_UResolution *= 2;
      Nominal_VResolution *= 2;
      const complex mB = -B, invMB = Inverse(-B);
      // The ratios are Re / Im, hence the shift by pi/2. For B at 60 degrees they are 0.577 for -B
      // and -0.577 for 1/B; the larger gives 30 - 90 = -60 degrees, and the smaller one below
      // gives -30 + 90 = 60. The sector lies about the positive real axis with its edges on the
      // directions of 1/B and B.
      theta0 = std::atan(std::max(invB.Re / invB.Im, mB.Re / mB.Im)) - kPi / 2;
      theta1 = std::atan(std::min(B.Re / B.Im, invMB.Re / invMB.Im)) + kPi / 2;
      r0 = -2.75, r1 = 2.75;
      break;
    }
    case J_F: {
      Nominal_UResolution *= 2;
      Nominal_VResolution *= 2;
      const complex mB = -B, invMB = Inverse(-B);
      // Here the sector lies about the positive imaginary axis. For B at 60 degrees the larger
      // slope 1.732 gives a start of 60 degrees, and the smaller one -1.732 gives -60 + 180 = 120
      // as the end.
      theta0 = std::atan(std::max(B.Im / B.Re, invB.Im / invB.Re));
      theta1 = std::atan(std::min(invMB.Im / invMB.Re, mB.Im / mB.Re)) + kPi;
      r0 = -2.75, r1 = 2.75;
      break;
    }
    case PE_G:
      // The angle runs through two full turns, so this count is made a multiple of 8. The start,
      // the middle and the end of the range then all fall on columns, provided the resolution is
      // not capped.
      Nominal_VResolution = 8 * (Nominal_VResolution / 2);
      theta0 = phiD;
      theta1 = theta0 + 4 * kPi;
      break;
    default:
      Nominal_VResolution *= 4;
      theta0 = std::atan(invB.Im / invB.Re);
      theta1 = theta0 + 2 * kPi;
      break;
  }
  UResolution = ClampedResolution(Nominal_UResolution);
  VResolution = ClampedResolution(Nominal_VResolution);
  const std::int32_t U = UResolution, V = VResolution, m = (V + 1) / 2;
  const double dr = U > 1 ? (r1 - r0) / (U - 1) : 0.0;
  const double dtheta = V > 1 ? (theta1 - theta0) / (V - 1) : 0.0;
  Array1<double, 1, MaxRes> R;
  Array1<complex, 1, MaxRes> A;
  // In the sector cases r0 and r1 are exponents, so the radii run from about 0.064 to 15.6. They
  // are symmetric under inversion, and an odd number of rows has radius 1 in the middle.
  for (std::int32_t k = 0; k < U; ++k) R[k + 1] = rows ? std::exp(r0 + k * dr) : r0 + k * dr;
  i1 = 2, i2 = 2;
  complex startDirection{1, 0}, endDirection{1, 0};
  if (rows) {
    const double a1 = absB, a2 = 1.0 / absB;
    // Looks for the rows nearest to the two branch moduli, leaving out the first and the last row;
    // on a tie the lower index stays. The chosen radii are then set to the exact moduli, so these
    // rows pass through the branch values at the price of slightly uneven spacing. With |B| = 1
    // both searches find the same row.
    for (std::int32_t k = 3; k <= U - 2; ++k) {
      if (std::fabs(a1 - R[k]) < std::fabs(a1 - R[i1])) i1 = static_cast<std::int16_t>(k);
      if (std::fabs(a2 - R[k]) < std::fabs(a2 - R[i2])) i2 = static_cast<std::int16_t>(k);
    }
    if (U >= 2) {
      R[i1] = a1;
      R[i2] = a2;
    }
    // These directions lie 0.01 radian inside the sector. They replace the ends of the two branch
    // rows, so that the integration does not run into a branch value, where the integrand is
    // singular.
    startDirection = UnitAt(theta0 + 0.01);
    endDirection = UnitAt(theta1 - 0.01);
  }
  for (std::int32_t k = 0; k < V; ++k) A[k + 1] = UnitAt(theta0 + k * dtheta);
  if (!rows) {
    const double phi = EFcn == PE_G ? kPi - theta0 : phiD;
    for (std::int32_t k = 3; k <= V - 2; ++k)
      if (std::fabs(phi - (theta0 + (k - 1) * dtheta)) < std::fabs(phi - (theta0 + (i1 - 1) * dtheta)))
        i1 = static_cast<std::int16_t>(k);
    // The second branch column lies half the angular range after the first: with V = 33, m is 17
    // and column 5 leads to column 21, which is 16 steps on. Half the range is a full turn for the
    // Weierstrass function, giving the same direction again, and a half turn otherwise, giving the
    // opposite one.
    i2 = static_cast<std::int16_t>(std::min<std::int32_t>((i1 - 1) + m, V));
    if (V >= 2) {
      A[i1] = UnitAt(phi);
      A[i2] = EFcn == PE_G ? UnitAt(phi) : -UnitAt(phi);
    }
  }
  // The resolutions and the two indices are already set at this point, so a call with a null grid
  // still delivers them.
  if (TheCurentGrid == nullptr) return;
  ComplexGrid& g = *TheCurentGrid;
  for (std::int32_t i = 1; i <= U; ++i)
    for (std::int32_t j = 1; j <= V; ++j) g(i, j) = R[i] * A[j];
  if (rows) {
    for (const std::int32_t i : {static_cast<std::int32_t>(i1), static_cast<std::int32_t>(i2)}) {
      if (i > U) continue;
      g(i, 1) = R[i] * startDirection;
      g(i, V) = R[i] * endDirection;
    }
  } else {
    // The branch values lie on the outermost circle, so its nodes in these columns are drawn in by
    // one percent to keep the integration off them. CreateInverseEllipticImageGrid afterwards
    // writes lattice values into the nodes concerned.
    for (const std::int32_t j : {1, static_cast<std::int32_t>(i1), m, static_cast<std::int32_t>(i2), V})
      if (j <= V) g(U, j) = 0.99 * g(U, j);
  }
}

// Integrates along the edges of the polar grid in PreImageConformalComplexGrid2, which must have
// been built with the present resolutions. The sums are then shifted by a constant to their place
// in the lattice, and the nodes at the branch values are overwritten with exact lattice points.
void CreateInverseEllipticImageGrid(ComplexGridPtr TheIntGrid, EllipticFcn EFcn, std::int16_t i1, std::int16_t i2) {
  if (TheIntGrid == nullptr || PreImageConformalComplexGrid2 == nullptr) return;
  const ComplexGrid& N = *PreImageConformalComplexGrid2;
  ComplexGrid& G = *TheIntGrid;
  const std::int32_t U = std::min<std::int32_t>(UResolution, MaxRes), V = std::min<std::int32_t>(VResolution, MaxRes);
  if (U < 1 || V < 1) return;
  const std::int32_t m = (V + 1) / 2;
  G(1, 1) = complex{0, 0};
  complex r{1, 0};
  for (std::int32_t j = 1; j <= V; ++j) {
    if (j > 1) G(1, j) = EllFcn_InverseIntegral(r, N(1, j - 1), N(1, j), EFcn) + G(1, j - 1);
    // The integral carries r from one edge to the next. Walking out along column j changes it, so
    // the state at the first node is put back before stepping to column j + 1; otherwise that step
    // would continue from the far end of the column.
    const complex remembered = r;
    for (std::int32_t i = 2; i <= U; ++i) G(i, j) = EllFcn_InverseIntegral(r, N(i - 1, j), N(i, j), EFcn) + G(i - 1, j);
    r = remembered;
  }
  const complex P1 = EFcn_Period1, P2 = EFcn_Period2;
  complex c;
  // The integration fixes values only up to a constant. J_E and J_F are shifted so that the middle
  // node becomes P1 or P2. The others are centred: if G(1, m) is -0.2, c is 0.1 and the opposite
  // inner nodes become 0.1 and -0.1.
  switch (EFcn) {
    case J_E: c = P1 - G((U + 1) / 2, m); break;
    case J_F: c = P2 - G((U + 1) / 2, m); break;
    default: c = (G(1, 1) - G(1, m)) / 2.0; break;
  }
  for (std::int32_t i = 1; i <= U; ++i)
    for (std::int32_t j = 1; j <= V; ++j) G(i, j) = G(i, j) + c;
  // This is 2 to the power -20. It makes the paired tests below overlap, so when both branch
  // moduli agree up to rounding, both sets of nodes are corrected.
  constexpr double eps = 9.5367431640625e-07;
  const complex B = BranchValueOf(EFcn);
  const double b2 = B.Re * B.Re + B.Im * B.Im;
  auto rowOk = [&](std::int32_t i) { return i >= 1 && i <= U; };
  auto colOk = [&](std::int32_t j) { return j >= 1 && j <= V; };
  switch (EFcn) {
    case J_D:
      // The disc reaches only the nearer pair of branch values. With |B| = 2 its radius is 0.5,
      // the modulus of 1/B, and the columns 1, m and V are set; with |B| below 1 it is the columns
      // i1 and i2. Columns 1 and V are the same direction and get the same point.
      if (b2 >= 1 - eps) {
        G(U, 1) = P1 - P2;
        G(U, m) = P2 - P1;
        G(U, V) = P1 - P2;
      }
      if (b2 <= 1 + eps && colOk(i1) && colOk(i2)) {
        G(U, i1) = P1 + P2;
        G(U, i2) = -P1 - P2;
      }
      break;
    case J_E:
      if (!rowOk(i1) || !rowOk(i2)) break;
      // The sign of P2.Re decides at which end of the two rows the branch values lie. At exactly 0
      // both conditions hold and all four ends are set.
      if (P2.Re <= 0) {
        G(i1, 1) = -P2;
        G(i2, V) = P2 + 2.0 * P1;
      }
      if (P2.Re >= 0) {
        G(i1, V) = P2;
        G(i2, 1) = 2.0 * P1 - P2;
      }
      break;
    case J_F:
      if (!rowOk(i1) || !rowOk(i2)) break;
      if (P1.Im >= 0) {
        G(i1, 1) = P1;
        G(i2, V) = 2.0 * P2 - P1;
      }
      if (P1.Im <= 0) {
        G(i1, V) = -P1;
        G(i2, 1) = P1 + 2.0 * P2;
      }
      break;
    case PE_G: {
      const double p1 = P1.Re * P1.Re + P1.Im * P1.Im, p2 = P2.Re * P2.Re + P2.Im * P2.Im;
      // Squared period lengths are compared here, which saves the square roots. The outcome picks
      // the columns 1, m and V or the columns i1 and i2, and both when the lengths agree.
      if (p2 + eps >= p1) {
        G(U, 1) = 2.0 * P1;
        G(U, m) = -2.0 * P1;
        G(U, V) = 2.0 * P1;
      }
      if (p2 - eps <= p1 && colOk(i1) && colOk(i2)) {
        G(U, i1) = 2.0 * P2;
        G(U, i2) = -2.0 * P2;
      }
      break;
    }
  }
}

// Draws three moved copies of the given grid, made by translations by double periods and, for J_E
// and J_F, by half turns z to -z as well. The given grid itself is not drawn. Image grids 2 to 4
// serve as storage, so tiles kept there are lost. The copies are filled to URes by VRes but drawn
// with the global resolutions, so the two must agree.
void DrawTheCopiesToFillTorus(ComplexGridPtr TheConformalComplexGrid, std::int16_t URes, std::int16_t VRes) {
  if (TheConformalComplexGrid == nullptr || ImageConformalComplexGrid4 == nullptr) return;
  const ComplexGrid& g = *TheConformalComplexGrid;
  ComplexGrid &c2 = *ImageConformalComplexGrid2, &c3 = *ImageConformalComplexGrid3, &c4 = *ImageConformalComplexGrid4;
  const complex P1 = EFcn_Period1, P2 = EFcn_Period2;
  URes = std::min<std::int16_t>(URes, MaxRes);
  VRes = std::min<std::int16_t>(VRes, MaxRes);
  for (std::int32_t i = 1; i <= URes; ++i)
    for (std::int32_t j = 1; j <= VRes; ++j) {
      const complex z = g(i, j);
      switch (The_EllipticFcn) {
        case J_E:
          c2(i, j) = -z, c3(i, j) = z + 2.0 * P2, c4(i, j) = 2.0 * P2 - z;
          break;
        case J_F:
          c2(i, j) = -z, c3(i, j) = z + 2.0 * P1, c4(i, j) = 2.0 * P1 - z;
          break;
        case PE_G:
          c2(i, j) = z + 2.0 * P1 + 2.0 * P2, c3(i, j) = z + 2.0 * P2 - 2.0 * P1, c4(i, j) = z - 2.0 * P1 - 2.0 * P2;
          break;
        default:
          c2(i, j) = z + 2.0 * P1 + 2.0 * P2, c3(i, j) = z + 2.0 * P1, c4(i, j) = z + 2.0 * P2;
          break;
      }
    }
  const auto u = Res16(UResolution), v = Res16(VResolution);
  DrawConformalComplexGrid(ImageConformalComplexGrid2, u, v);
  DrawConformalComplexGrid(ImageConformalComplexGrid3, u, v);
  DrawConformalComplexGrid(ImageConformalComplexGrid4, u, v);
}

// Outlines the parallelogram of four by four periods that the grid and its copies fill. It is
// centred on P2 for J_E, on P1 for J_F and on 0 otherwise, matching the translations used for the
// copies.
void DrawTorusDomainBoundary() {
  if (XGPort == nullptr) return;
  const bool thick = !ColorCodeGridLines && TheBackground == 0;
  if (thick) SetPenSize(DotSize + 1);
  const complex P1 = EFcn_Period1, P2 = EFcn_Period2;
  complex corners[4];
  switch (The_EllipticFcn) {
    case J_E:
      corners[0] = 2.0 * P1 - P2, corners[1] = 2.0 * P1 + 3.0 * P2, corners[2] = -2.0 * P1 + 3.0 * P2,
      corners[3] = -2.0 * P1 - P2;
      break;
    case J_F:
      corners[0] = -P1 + 2.0 * P2, corners[1] = -P1 - 2.0 * P2, corners[2] = 3.0 * P1 - 2.0 * P2,
      corners[3] = 3.0 * P1 + 2.0 * P2;
      break;
    default:
      corners[0] = 2.0 * P1 + 2.0 * P2, corners[1] = -2.0 * P1 + 2.0 * P2, corners[2] = -2.0 * P1 - 2.0 * P2,
      corners[3] = 2.0 * P1 - 2.0 * P2;
      break;
  }
  MoveToComplexNumber(corners[0]);
  for (int k = 1; k < 4; ++k) LineToComplexNumber(corners[k]);
  LineToComplexNumber(corners[0]);
  if (thick) SetPenSize(DotSize);
}

// ---------------------------------------------------------------- mouse curves

namespace {

constexpr double kFarPixels = 10000.0;

std::int32_t CurvePoints() { return std::clamp<std::int32_t>(TResolution, 0, MaxCurveRes); }

// Both coordinates within 10000 pixels of the origin.
bool CurveChosen() { return TheComplexCurve >= 14 && TheComplexCurve <= 16; }

// The comparisons are false for a coordinate that is not a number, so such points are rejected
// together with those too far out.
bool SmallEnough(complex z) {
  return std::fabs(z.Re) * Graphic_Scale < kFarPixels && std::fabs(z.Im) * Graphic_Scale < kFarPixels;
}

// The parameter values have to exist before the curve is sampled, since CreateComplexCurveArray
// reads them from CPAPtr. They are made for at least two points even if TResolution is smaller.
void TheCurve(double U, double V, double R, complex Cntr) {
  CreateCurveParameterArray(static_cast<std::int16_t>(std::clamp<std::int32_t>(TResolution, 2, MaxCurveRes)), TMin,
                            TMax);
  if (PreimageCurve != nullptr)
    CreateComplexCurveArray(static_cast<std::int16_t>(CurvePoints()), U, V, R, Cntr, *PreimageCurve);
}

// The image points: the elliptic function continued along the curve from 0,
// any other map point by point.
void MapTheCurve(const ComplexCurve& curve, ComplexCurve& image) {
  const std::int32_t n = CurvePoints();
  if (n < 1) return;
  if (TheConformalMap == EllipticFcnMap) {
    complex w{0, 0}, dw = InitialDerivative(The_EllipticFcn), fw, fdw;
    // The first curve point need not be 0, so value and velocity are first carried along the
    // straight way from 0 to it. From there each point continues from its predecessor, so the
    // points must be taken in order.
    EFcn_PropogateValueAndVelocity(complex{0, 0}, curve[1], w, dw, fw, fdw, StepSize, The_EllipticFcn);
    image[1] = fw;
    w = fw, dw = fdw;
    for (std::int32_t i = 1; i < n; ++i) {
      EFcn_PropogateValueAndVelocity(curve[i], curve[i + 1], w, dw, fw, fdw, StepSize, The_EllipticFcn);
      image[i + 1] = fw;
      w = fw, dw = fdw;
    }
  } else {
    for (std::int32_t i = 1; i <= n; ++i) image[i] = ConformalMappingFunction(curve[i]);
  }
}

}  // namespace

// Curve 14 is a line through Cntr in direction R, 1200 pixels long for T from 0 to 1: at 100
// pixels per unit it reaches 6 units to either side. Curve 15 is a circle of radius R, run through
// once, and 16 is the segment from Cntr to U + iV. Any other number collapses to the point Cntr.
complex ComplexParametricCurve(double T, double U, double V, double R, complex Cntr) {
  switch (TheComplexCurve) {
    case 14: return Cntr + (T - 0.5) * (1200.0 / Graphic_Scale) * complex{std::cos(R), std::sin(R)};
    case 15: return Cntr + R * complex{std::cos(2 * kPi * T), std::sin(2 * kPi * T)};
    case 16: return complex{(1 - T) * Cntr.Re + T * U, (1 - T) * Cntr.Im + T * V};
    default: return Cntr;
  }
}

void CreateComplexCurveArray(std::int16_t TRes, double U, double V, double R, complex Cntr,
                             ComplexCurve& AComplexCurve) {
  if (CPAPtr == nullptr || TheComplexCurve < 14 || TheComplexCurve > 16) return;
  const std::int32_t n = std::clamp<std::int32_t>(TRes, 0, MaxCurveRes);
  for (std::int32_t i = 1; i <= n; ++i) AComplexCurve[i] = ComplexParametricCurve((*CPAPtr)[i], U, V, R, Cntr);
}

void DrawComplexCurve(const ComplexCurve& AComplexCurve, RGBColor ItsColor) {
  if (XGPort == nullptr) return;
  if (VisibleAxes) DrawRealAndComplexAxes();
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  XGPort->XSetForeColor(ItsColor);
  const std::int32_t n = CurvePoints();
  for (std::int32_t i = 2; i <= n; ++i) {
    if (SmallEnough(AComplexCurve[i - 1])) MoveToComplexNumber(AComplexCurve[i - 1]);
    if (SmallEnough(AComplexCurve[i])) LineToComplexNumber(AComplexCurve[i]);
  }
  FlushGraphicsWindowBuffer();
  RestoreForeAndBackColors(fore, back);
}

void DrawComplexCurveOffscreen(const ComplexCurve& AComplexCurve, RGBColor ItsColor) {
  if (XGPort == nullptr) return;
  XGPort->XSetPenMode(patCopy);
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  XGPort->XSetForeColor(ItsColor);
  const std::int32_t n = CurvePoints();
  for (std::int32_t i = 2; i <= n; ++i) {
    // A segment is drawn only if both of its ends are within range; one that starts too far out is
    // dropped whole. Nothing is flushed here, as the caller does that once the curve is complete.
    if (!SmallEnough(AComplexCurve[i - 1])) continue;
    MoveToComplexNumber(AComplexCurve[i - 1]);
    if (SmallEnough(AComplexCurve[i])) LineToComplexNumber(AComplexCurve[i]);
  }
  RestoreForeAndBackColors(fore, back);
}

void DrawComplexCurveOnRiemannSphere(const ComplexCurve& AComplexCurve, RGBColor ItsColor) {
  if (XGPort == nullptr) return;
  const std::int32_t n = CurvePoints();
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  XGPort->XSetForeColor(ItsColor);
  // The path is kept as a callable so that the stereo routine can draw it for each eye. It begins
  // with its own pen move and so does not depend on where an earlier pass ended.
  auto polyline = [&] {
    if (n < 1) return;
    MoveToRiemanSphereImageOfPoint(AComplexCurve[1]);
    for (std::int32_t i = 2; i <= n; ++i) LineToRiemanSphereImageOfPoint(AComplexCurve[i]);
  };
  if (AnimationInProgress && WantsRealTimeAnimation) {
    XGPort->XSetPenMode(patCopy);
    polyline();
  } else {
    UsingStereoWhenAppropriate(polyline);
    FlushGraphicsWindowBuffer();
  }
  RestoreForeAndBackColors(fore, back);
}

void DrawConformallyMappedComplexCurve(const ComplexCurve& AComplexCurve, RGBColor ItsColor,
                                       ComplexCurve& ItsImageCurve) {
  // The image is recomputed at every call, so ItsImageCurve always matches the curve just passed
  // in. Real-time animation then takes the drawing path without axes.
  MapTheCurve(AComplexCurve, ItsImageCurve);
  if (AnimationInProgress && WantsRealTimeAnimation)
    DrawComplexCurveOffscreen(ItsImageCurve, ItsColor);
  else
    DrawComplexCurve(ItsImageCurve, ItsColor);
  FlushGraphicsWindowBuffer();
}

void DrawConformallyMappedComplexCurveOnRiemannSphere(const ComplexCurve& AComplexCurve, RGBColor ItsColor,
                                                      ComplexCurve& ItsImageCurve) {
  MapTheCurve(AComplexCurve, ItsImageCurve);
  DrawComplexCurveOnRiemannSphere(ItsImageCurve, ItsColor);
  FlushGraphicsWindowBuffer();
}

void DrawPreimageCurve(double U, double V, double R, complex Cntr) {
  if (PreimageCurve == nullptr || !CurveChosen()) return;
  TheCurve(U, V, R, Cntr);
  DrawComplexCurve(*PreimageCurve, PreimageCurveColor(U, V));
}

void DrawImageCurve(double U, double V, double R, complex Cntr) {
  if (PreimageCurve == nullptr || ImageCurve == nullptr || !CurveChosen()) return;
  TheCurve(U, V, R, Cntr);
  DrawConformallyMappedComplexCurve(*PreimageCurve, PreimageCurveColor(U, V), *ImageCurve);
}

void DrawImageCurveOnRiemannSphere(double U, double V, double R, complex Cntr) {
  if (PreimageCurve == nullptr || ImageCurve == nullptr || !CurveChosen()) return;
  // The scale is enlarged before the curve is computed, because the length of curve 14 depends on
  // it: at 225 instead of 100 pixels per unit the line is about 5.3 units long instead of 12.
  // Scale and MinStep must both be put back afterwards.
  Graphic_Scale = ScaledScale(Graphic_Scale, 2.25);
  MinStep = 1.0 / Graphic_Scale;
  TheCurve(U, V, R, Cntr);
  DrawConformallyMappedComplexCurveOnRiemannSphere(*PreimageCurve, PreimageCurveColor(U, V), *ImageCurve);
  Graphic_Scale = DividedScale(Graphic_Scale, 2.25);
  MinStep = 1.0 / Graphic_Scale;
}

// ---------------------------------------------------------------- stereographic scene

namespace {

inline double Dia = 4.0;
Array1<vector, 0, 60> MyMerid;
double PrepCone[31][81];
std::int32_t CountBeforeCone = 0;

vector Add(const vector& a, const vector& b) { return VectorSumFcn(a, b); }
vector Sub(const vector& a, const vector& b) { return VectorDiffFcn(a, b); }
vector Mul(double a, const vector& b) { return ScalarTimesVector(a, b); }
constexpr vector kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

using Circle61 = Array1<vector, 0, 60>;

// The step is 2 pi / 60, so point 60 closes the circle on point 0. It starts at Center - Radius
// Vector1 and reaches the opposite point at index 30. The two vectors must be perpendicular unit
// vectors for the result to be a circle.
void MkCircle(double Radius, const vector& Center, const vector& Vector1, const vector& Vector2, Circle61& OutCircle) {
  constexpr double w = 0.10471975511966;
  for (int i = 0; i <= 60; ++i)
    OutCircle[i] = Add(Sub(Center, Mul(Radius * std::cos(i * w), Vector1)), Mul(Radius * std::sin(i * w), Vector2));
}

// Picks a point on the side P1 P2 and goes the fraction f from P3 towards it. The square root
// makes the dots evenly dense: a random 0.25 gives f = 0.5, so a quarter of the dots fall in the
// half next to P3, which has a quarter of the area.
vector FillTriangleWithDots(const vector& P1, const vector& P2, const vector& P3) {
  const double r = StoredRandomReal();
  const vector G = Add(Mul(r, P1), Mul(1 - r, P2));
  const double f = std::sqrt(StoredRandomReal());
  return Add(Mul(f, G), Mul(1 - f, P3));
}

void SetPen3(std::int32_t size) { SetPenSize(size); }

void Polyline(const Circle61& c) {
  MoveToPoint3D(c[0]);
  for (int i = 1; i <= 60; ++i) LineToPoint3D(c[i]);
}

void WriteExplanation() {
  static constexpr const char* kLines[30] = {
      "Claim: Stereographic Projection",
      "         Maps Circles to Circles.",
      "The projection cone is determined",
      "by the circle on the sphere. Hence",
      "it is a quadratic cone. This shows",
      "that the projection is an ellipse -",
      "and all parallel sections are similar",
      "ellipses. One of these is drawn with",
      "its axes. The squares of these axes",
      "are both equal to the product of the",
      "segments of the emphasized diameter",
      "of the spherical circle. In one case as",
      "products of segments of intersecting",
      "secants of that circle, in the other case",
      "because the shaded triangles are similar.",
      "",
      "Claim: Stereographic Projection",
      "         Preserves Angles.",
      "Two intersecting circles have at their",
      "2 points of intersection the same angle.",
      "To every point p and direction v on the sphere",
      "there is a circle through the north pole and p,",
      "which is tangent at p to the direction v.",
      "At the north pole stereographic projection",
      "preserves directions and therefore angles.",
      "",
      "Or use circles through the south pole. Each such",
      "circle is mapped to a straight line parallel to the",
      "tangent of the circle at the south pole. Two such circles",
      "intersect with the same angle as their image lines.",
  };
  const std::int32_t lineHeight = 2 * DotSize + 16;
  XGPort->XSetTextFace(0);
  XGPort->XSetTextFontStr(Str255("Geneva"));
  XGPort->XSetTextSize(static_cast<std::int16_t>(std::clamp<std::int32_t>(2 * DotSize + 12, 1, 32767)));
  std::int32_t v = 15;
  XGPort->XMoveTo(15, 15);
  for (int k = 0; k < 30; ++k) {
    if (kLines[k][0] != '\0') XGPort->XDrawString(std::string_view(kLines[k]));
    if (k < 29) {
      v += lineHeight;
      XGPort->XMoveTo(15, static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -32768, 32767)));
    }
  }
  XGPort->XSetTextSize(14);
}

}  // namespace

// Projects from the origin, the lowest point of the sphere of radius 2 about C, to the plane z =
// 4. The circle of radius H about Q in that plane has the diameter A B, and A1 and B1 are where
// the rays to A and B meet the sphere.
StereographicScenePoints ComputeStereographicScenePoints(double F, double H) {
  StereographicScenePoints p;
  const double dia = 4.0;
  p.C = vector{0, 0, dia / 2};
  p.Q = vector{F, 0, dia};
  p.A = vector{F - H, 0, dia};
  p.B = vector{F + H, 0, dia};
  // A ray t A from the origin meets the sphere where t is 2 C.A / |A|^2. For A = (4, 0, 4) that is
  // 16 / 32 = 0.5, giving (2, 0, 2) at distance 2 from C. The height 4 keeps the denominators from
  // being zero.
  const double tA = 2 * DotProd(p.C, p.A) / NormSquare(p.A), tB = 2 * DotProd(p.C, p.B) / NormSquare(p.B);
  p.A1 = Mul(tA, p.A);
  p.B1 = Mul(tB, p.B);
  // The harmonic mean of tA and tB is the factor that brings Q onto the chord A1 B1. With tA = 0.5
  // and tB = 0.2 it is 0.2 / 0.7, about 0.286. The cone cut at that height is the image circle
  // shrunk by s, hence the radius s H.
  p.s = 2 * tA * tB / (tA + tB);
  p.M1 = Mul(p.s, p.Q);
  p.E1 = Sub(p.M1, Mul(p.s * H, kX));
  p.E2 = Add(p.M1, Mul(p.s * H, kX));
  const vector chord = Sub(p.A1, p.B1);
  const double len = Norm(chord);
  // A circle of radius 0 has no chord: its direction is taken along x.
  p.d = len > 0 && std::isfinite(len) ? Mul(1.0 / len, chord) : kX;
  // The triangle of the origin, P and P1 is the triangle E2, M1, B1 after a half turn, moved so
  // that M1 comes to P and E2 to the origin.
  p.P = vector{p.s * H, 0, 0};
  p.P1 = Add(p.P, Mul(Distance3D(p.M1, p.B1), p.d));
  return p;
}

void DrawStereographicProjection() {
  if (XGPort == nullptr || StoredSurface2 == nullptr) return;
  // Fixed seeds and a fixed starting index give the same dots at every redraw, so the shading does
  // not flicker when H or F changes.
  MBSetRandomSeed(1);
  Manually_Initialize_Seeds(1, 100);
  MyArrayOfRandomRealsIndex = 1;
  MorphingStripLength = 24;
  Dia = 4.0;
  const double H = HHH.Re, F = FFF.Re;
  const StereographicScenePoints p = ComputeStereographicScenePoints(F, H);
  SetAppropriateForeAndBackColors(XGPort);
  ArrayOfStoredSurfacePoints& S = *StoredSurface2;
  NumberOfPointsInStoredSurface2 = 0;
  const vector twoC = Mul(2, p.C);
  for (std::int32_t i = 1; i <= 3000; ++i) {
    const double r1 = StoredRandomReal(), r2 = StoredRandomReal();
    // The dots fill x from -0.5 to 4.5 and y from -2.5 to 2.5 at the height of the image plane,
    // the same rectangle that is outlined further down.
    S[i] = Add(twoC, Add(Mul(5 * (r1 - 0.1), kX), Mul(5 * (r2 - 0.5), kY)));
  }
  NumberOfPointsInStoredSurface2 = 3000;
  // The count goes in as the number of dots already stored and is read back after the sphere has
  // been added. The cone dots are appended behind it, so this order must be kept.
  std::int32_t count = NumberOfPointsInStoredSurface2;
  MakeDottedSphereInS2(p.C, Dia / 2, 60, count);
  NumberOfPointsInStoredSurface2 = count;
  CountBeforeCone = NumberOfPointsInStoredSurface2;
  // Square roots again give an even density, since the area of the cone up to a fraction f of its
  // length grows with the square of f.
  for (int j = 1; j <= 30; ++j)
    for (int k = 1; k <= 80; ++k) PrepCone[j][k] = std::sqrt(StoredRandomReal());
  // With kZ as first vector, point 0 is the south pole at the origin and point 30 the north pole
  // at height 4; these are the two points marked below.
  MkCircle(Dia / 2, p.C, kZ, kX, MyMerid);
  AnObjectExists = true;
  // Moves the scene by 100 pixels while it is drawn. The matching subtraction at the end must be
  // reached, or the offset would add up from one redraw to the next.
  OY = static_cast<std::int16_t>(OY + 100);
  SetPen3(DotSize);
  Circle61 image, spherical, section;
  MkCircle(H, p.Q, kX, kY, image);
  MkCircle(Distance3D(p.A1, p.B1) / 2, Mul(0.5, Add(p.A1, p.B1)), p.d, kY, spherical);
  MkCircle(p.s * H, p.M1, kY, kX, section);
  std::int32_t n = 0;
  for (int j = 1; j <= 30; ++j)
    for (int k = 1; k <= 60; ++k) {
      ++n;
      // The origin is the apex, so scaling a point of the image circle by a factor up to 1 puts a
      // dot on the cone. Every second circle point carries a ray, which makes 30 rays of 60 dots,
      // and storing stops at 48000.
      if (CountBeforeCone + n <= 48000) S[CountBeforeCone + n] = Mul(PrepCone[j][k], image[2 * j]);
    }
  NumberOfPointsInStoredSurface2 = std::min<std::int32_t>(CountBeforeCone + n, 48000);
  DrawStoredSurface2(NumberOfPointsInStoredSurface2);
  UsingStereoWhenAppropriate([&] {
    SetPen3(DotSize);
    MarkPoint3D(MyMerid[0]);
    Polyline(MyMerid);
    MarkPoint3D(MyMerid[30]);
    MarkPoint3D(p.Q);
    Polyline(image);
    SetPen3(DotSize + 1);
    Polyline(spherical);
    SetPen3(DotSize);
    Polyline(section);
    for (const vector& m : {p.A1, p.B1, p.M1, p.E1, p.E2}) MarkPoint3D(m);
  });
  UsingStereoWhenAppropriate([&] {
    MoveToPoint3D(Sub(twoC, Mul(8, kX)));
    LineToPoint3D(Add(twoC, Mul(8, kX)));
    MoveToPoint3D(vector{-8, 0, 0});
    LineToPoint3D(vector{8, 0, 0});
    MoveToPoint3D(p.A);
    LineToPoint3D(Origin);
    LineToPoint3D(p.B);
    MoveToPoint3D(p.Q);
    LineToPoint3D(Origin);
    SetPen3(DotSize + 2);
    // The pen is still at the origin from the line before, so this continues as the ray to B1 and
    // then along the diameter to A1, both with the thicker pen. Inserting another move in between
    // would break the path.
    LineToPoint3D(p.B1);
    LineToPoint3D(p.A1);
    SetPen3(DotSize);
    MoveToPoint3D(p.E1);
    LineToPoint3D(p.E2);
    MoveToPoint3D(p.P);
    LineToPoint3D(p.P1);
    MoveToPoint3D(Sub(p.M1, Mul(p.s * H, kY)));
    LineToPoint3D(Add(p.M1, Mul(p.s * H, kY)));
    const double frame[5][2] = {{-0.5, -2.5}, {-0.5, 2.5}, {4.5, 2.5}, {4.5, -2.5}, {-0.5, -2.5}};
    MoveToPoint3D(Add(twoC, Add(Mul(frame[0][0], kX), Mul(frame[0][1], kY))));
    for (int k = 1; k < 5; ++k) LineToPoint3D(Add(twoC, Add(Mul(frame[k][0], kX), Mul(frame[k][1], kY))));
  });
  // Each eye's pass starts at the same stored random position, so both eyes
  // shade the same dots.
  const std::int32_t randomIndex = MyArrayOfRandomRealsIndex;
  UsingStereoWhenAppropriate([&] {
    MyArrayOfRandomRealsIndex = randomIndex;
    const vector tri[3][3] = {{p.M1, p.A1, p.E1}, {p.M1, p.B1, p.E2}, {Origin, p.P, p.P1}};
    for (const auto& t : tri)
      for (int k = 0; k < 500; ++k) {
        const vector dot = FillTriangleWithDots(t[0], t[1], t[2]);
        MoveToPoint3D(dot);
        // A line back to the same point leaves a dot of the current pen size. Each triangle gets
        // 500 of them.
        LineToPoint3D(dot);
      }
  });
  FlushGraphicsWindowBuffer();
  OY = static_cast<std::int16_t>(OY - 100);
  WriteExplanation();
}
