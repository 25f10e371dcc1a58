// The conformal maps' function, grids and grid drawing (see ConformalMapServices.h).
#include "complexplane/ConformalMapServices.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "formula/ExpBindings.h"
#include "math/Complex.h"
#include "math/EllipticODE.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/ScaleArithmetic.h"
#include "render/Axes.h"
#include "render/Colors.h"
#include "render/Drawing3D.h"
#include "render/Stereo.h"
#include "shell/CategoryPredicates.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/GraphPort.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Str255.h"
#include "toolbox/Windows.h"

// ---------------------------------------------------------------- the map

complex FractionalLinear(complex z) { return (AAA * z + BBB) / (CCC * z + DDD); }

// Within 0.0001 of the origin the argument is replaced by the real number 0.0001. The result there
// is the constant ln 0.0001, about -9.21, with imaginary part 0, so a grid node at 0 stays finite.
// The direction of z is lost inside that small disc.
complex ComplexLog(complex z) {
  if (AbsComplex(z) < 0.0001) return Logarithm(complex{0.0001, 0.0});
  return Logarithm(z);
}

// The formula reads its variable from the global EXPC_Z, so z must be stored before the
// evaluation. Each call overwrites the value of the one before.
complex UserConformalMapping(complex z) {
  EXPC_Z = z;
  return GetExpComplexValue(gExpComplexUser3);
}

namespace {
// The compositions, inlined into the map: the image grid evaluates them for
// every node.
[[gnu::always_inline]] inline complex Compose(std::int16_t code, complex z) {
  // An unlisted code acts as the identity. The fractional map (1 - z) / (1 + z) exchanges 0 and 1
  // and has its pole at -1.
  switch (code) {
    case InverseComp: return Inverse(z);
    case SquareRootComp: return SquareRoot(z);
    case SquareComp: return ZSquare(z);
    case OneMinusZOverOnePlusZComp: return (1.0 - z) / (1.0 + z);
    case LogComp: return Logarithm(z);
    case ExponentialComp: return Exponential(z);
    default: return z;
  }
}
}  // namespace

complex ApplyComposition(std::int16_t code, complex z) { return Compose(code, z); }

// Applies the precomposition, the formula of the current map and the postcomposition, in that
// order. The result starts as the precomposed argument, so a map without a formula still passes
// through both compositions.
complex ConformalMappingFunction(complex z) {
  if (PreComposing) z = Compose(ThePrecomposeMap, z);
  complex w = z;
  switch (TheConformalMap) {
    // A power about the centre BBB, scaled by AAA and shifted by CCC. With AAA = 1, BBB = CCC = 0
    // and EEE = 2, the point 1 + i goes to 2i.
    case SquaringMap: w = AAA * ComplexPower(z - BBB, EEE) + CCC; break;
    case ExponentialMap: w = Exponential(AAA * z) + CCC; break;
    case ZInverse: w = AAA * Inverse(z - BBB) + CCC; break;
    // With AAA = 1 a point of the unit circle at angle t goes to 2 cos t, so the circle folds onto
    // the real segment from -2 to 2.
    case ZPlusOneOverZ: w = z + AAA * Inverse(z); break;
    case ZSquarePlus2Z: {
      // The exponent is a 16-bit integer: a typed value beyond that range is
      // clamped rather than converted out of range.
      const std::int16_t n = MyRound16(EEE.Re);
      // The exponent is also the factor of the linear term: n = 2 with AAA = 1 gives z^2 + 2z,
      // which is (z + 1)^2 - 1.
      w = AAA * ComplexIntegerPower(z, n) + static_cast<double>(n) * z;
      break;
    }
    case Fractional_Linear: w = FractionalLinear(z); break;
    case Moebius_Contraction: w = MoebiusContraction(z, CCC); break;
    case LogMap: w = AAA * ComplexLog(z) + BBB * z; break;
    case SinMap: {
      // Only the real part of AAA counts. Dividing by it keeps the derivative at 0 equal to 1, so
      // a non-zero a changes the period but not the scale near the origin.
      const double a = AAA.Re;
      w = Sine(a * z) / a;
      break;
    }
    case TanhMap: w = TangentH(AAA * z / 2.0) + BBB * z / 2.0; break;
    case SqrtMap: w = ComplexPower(z, AAA); break;
    case JacobiSnMap: {
      const double a = AAA.Re;
      // A linear blend: a = 1 gives sn alone, a = 0 the identity.
      w = a * JacobiSN(z, MMM.Re) + (1.0 - a) * z;
      break;
    }
    case NonConformal: w = Conjugate(z) + AAA * ZSquare(z); break;
    case UserConformalMap: w = UserConformalMapping(z); break;
    default: break;  // no formula: the precomposed argument
  }
  if (PostComposing) w = Compose(ThePostcomposeMap, w);
  return w;
}

// ---------------------------------------------------------------- the grids

complex TreatAsPolar(complex z) { return complex{z.Re * std::cos(z.Im), z.Re * std::sin(z.Im)}; }

namespace {

bool Finite(complex z) { return std::isfinite(z.Re) && std::isfinite(z.Im); }

// The current ranges are globals. FillNet takes its steps from them and PreimageCurveColor its
// colour fractions, so they must be set before either is used.
void SetRanges(double u0, double u1, double v0, double v1) {
  UMin = u0;
  UMax = u1;
  VMin = v0;
  VMax = v1;
}

// The (u, v) net over the current ranges, each node passed through node().
template <typename Node>
void FillNet(ComplexGrid& grid, Node&& node) {
  // Dividing by the resolution minus one puts the first and last nodes on the ends of the range:
  // from -1 to 1 with 5 nodes the step is 0.5. Both resolutions must therefore be at least 2.
  // Indices start at 1, as in the other grid loops.
  const double du = (UMax - UMin) / (UResolution - 1), dv = (VMax - VMin) / (VResolution - 1);
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j) grid(i, j) = node(UMin + (i - 1) * du, VMin + (j - 1) * dv);
}

// The symmetric ranges of the sn map from the periods of its modulus.
void SetJacobiSnRanges() {
  // With s the square root of the modulus parameter and q its fourth root, the branch value lies
  // on the unit circle. For MMM.Re = 0.0625, s is 0.25 and q is 0.5, which gives 0.8 + 0.6i. The
  // range factors below are then 1.6 and 3.2. MMM.Re must not be negative, or the roots are not
  // numbers.
  const double s = std::sqrt(MMM.Re), q = std::sqrt(s);
  EFcn_BranchValue_D = complex{2.0 * q / (1.0 + s), 2.0 / (1.0 + s) - 1.0};
  // The periods read below belong to this branch value, so the initialization must come first.
  EFcn_Initialize(EFcn_BranchValue_D);
  UMax = (2.0 / (1.0 + s)) * EFcn_Period1.Re;
  UMin = -UMax;
  VMax = (4.0 / (1.0 + s)) * EFcn_Period2.Im;
  VMin = -VMax;
  // Holding Delete reports the two upper limits just computed; the ranges run from minus these
  // values to plus them.
  if (DeleteIsPressed()) {
    Str255 message;
    message.SetBytes("periods = " + StrOf(UMax) + ", = i*" + StrOf(VMax));
    TellUser(message);
  }
}

}  // namespace

// Sets the current ranges and fills the domain net for them. A null grid returns before the ranges
// change. The argument chooses the target for the sn map and the Cartesian net, while the two
// polar nets go into PreImageConformalComplexGrid1.
void CreateConformalMapPreimageGrid(ComplexGridPtr TheCurentGrid) {
  // The sn map ignores the chosen grid type and the stored ranges: its rectangle follows from the
  // modulus.
  if (TheConformalMap == JacobiSnMap) {
    if (TheCurentGrid == nullptr) return;
    SetJacobiSnRanges();
    FillNet(*TheCurentGrid, [](double u, double v) { return complex{u, v}; });
    return;
  }
  switch (PreImageGridType) {
    case CartesianPreImageGrid:
      if (TheCurentGrid == nullptr) return;
      SetRanges(UMinCar, UMaxCar, VMinCar, VMaxCar);
      FillNet(*TheCurentGrid, [](double u, double v) { return complex{u, v}; });
      break;
    case PolarPreImageGrid:
      if (PreImageConformalComplexGrid1 == nullptr) return;
      SetRanges(UMinPol, UMaxPol, VMinPol, VMaxPol);
      // Here u is the radius and v the angle: u = 2 and v = pi/2 give the point 2i.
      FillNet(*PreImageConformalComplexGrid1, [](double u, double v) { return TreatAsPolar(complex{u, v}); });
      break;
    case PolarConformalPreImageGrid: {
      if (PreImageConformalComplexGrid1 == nullptr) return;
      SetRanges(UMinCon, UMaxCon, VMinCon, VMaxCon);
      // The radii are spaced evenly in their logarithm: from 1 to 100 with 3 nodes they are 1, 10
      // and 100. The floors keep the logarithm defined for a zero or negative radius, and they
      // differ so that two such radii still leave a non-zero step. UMin and UMax keep their stored
      // values.
      const double a = std::log(std::max(0.000001, UMin)), b = std::log(std::max(0.000002, UMax));
      const double du = (b - a) / (UResolution - 1), dv = (VMax - VMin) / (VResolution - 1);
      ComplexGrid& grid = *PreImageConformalComplexGrid1;
      for (std::int32_t i = 1; i <= UResolution; ++i)
        for (std::int32_t j = 1; j <= VResolution; ++j)
          grid(i, j) = Exponential(complex{a + (i - 1) * du, VMin + (j - 1) * dv});
      break;
    }
    default: break;
  }
}

// Maps node (i, j) of the domain to node (i, j) of the image, so grid lines keep their numbers and
// colours. The domain grid must have been filled at the same resolutions beforehand.
void CreateConformalMapImageGrid() {
  if (PreImageConformalComplexGrid1 == nullptr || ImageConformalComplexGrid1 == nullptr) return;
  const ComplexGrid& from = *PreImageConformalComplexGrid1;
  ComplexGrid& to = *ImageConformalComplexGrid1;
  for (std::int32_t i = 1; i <= UResolution; ++i)
    for (std::int32_t j = 1; j <= VResolution; ++j) to(i, j) = ConformalMappingFunction(from(i, j));
}

// Each node is read just before the same index is written, so source and target may be the same
// grid.
void TransformConformalComplexGrid(ComplexGridPtr TheConformalComplexGrid1, ComplexGridPtr TheConformalComplexGrid2,
                                   std::int16_t uRes, std::int16_t vRes, complex (*MappingFcn)(complex)) {
  if (TheConformalComplexGrid1 == nullptr || TheConformalComplexGrid2 == nullptr || MappingFcn == nullptr) return;
  for (std::int32_t i = 1; i <= uRes; ++i)
    for (std::int32_t j = 1; j <= vRes; ++j)
      (*TheConformalComplexGrid2)(i, j) = MappingFcn((*TheConformalComplexGrid1)(i, j));
}

// ---------------------------------------------------------------- drawing

namespace {

// Black is used on each background other than the black one.
RGBColor PlainLineColor() { return TheBackground == BlackBackground ? MyWhite : MyBlack; }

// Only every third line is drawn: 1, 4, 7, ...
bool Drawn(std::int32_t k) { return k % 3 == 1; }

// The size comes in as 32 bits, so that DotSize + 1 can be passed and is clamped before it is
// narrowed.
void SetPen(std::int32_t size) {
  const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(size, -32768, 32767));
  XGPort->XSetPenSize(s, s);
}

// A grid line through node(1) .. node(n) in the plane: a step of 3 or more,
// or one that is not a number, moves the pen instead of drawing.
template <typename Node>
void PlaneLine(std::int32_t n, Node&& node) {
  // If the first node is not finite the pen stays put. The first step is then infinite or not a
  // number, so it can only move the pen, and no stray line starts from the old position.
  complex previous = node(1);
  if (Finite(previous)) MoveToComplexNumber(previous);
  for (std::int32_t k = 2; k <= n; ++k) {
    const complex z = node(k);
    const double d = AbsComplex(z - previous);
    // A long step usually means that the line has jumped across a pole, and drawing it would
    // streak over the picture. The limit is in units of the complex plane and does not follow the
    // zoom.
    if (d >= 3.0 || std::isnan(d)) {
      if (Finite(z)) MoveToComplexNumber(z);
    } else {
      LineToComplexNumber(z);
    }
    // Updated even for a node that is not finite, so the next finite node is again reached by a
    // move and not by a line from an outdated pen position.
    previous = z;
  }
}

// The same on the sphere: a step of 4096 or more, or one that is not a
// number, runs to the north pole.
template <typename Node>
void SphereLine(std::int32_t n, Node&& node) {
  complex previous = node(1);
  MoveToRiemanSphereImageOfPoint(previous);
  for (std::int32_t k = 2; k <= n; ++k) {
    const complex z = node(k);
    const double d = AbsComplex(previous - z);
    // The north pole is the image of infinity, so a line leaving through a pole of the map is
    // closed there instead of broken. A step from 10 to 5000 is 4990 long and goes to the pole;
    // the next segment starts from it.
    if (d >= 4096.0 || std::isnan(d))
      LineToPoint3D(vector{0, 0, 1});
    else
      LineToRiemanSphereImageOfPoint(z);
    previous = z;
  }
}

// MinStep is kept as the reciprocal of Graphic_Scale, so the two change together. Each call needs
// a matching ScaleBackFromSphere, or later drawing keeps the enlarged scale.
void ScaleForSphere() {
  Graphic_Scale = ScaledScale(Graphic_Scale, 2.25);
  MinStep = 1.0 / Graphic_Scale;
}

void ScaleBackFromSphere() {
  Graphic_Scale = DividedScale(Graphic_Scale, 2.25);
  MinStep = 1.0 / Graphic_Scale;
}

}  // namespace

RGBColor UCurveColor(std::int16_t i) {
  if (!ColorCodeGridLines) return PlainLineColor();
  return MyRedFunction(static_cast<double>(UResolution - i) / UResolution);
}

RGBColor VCurveColor(std::int16_t j) {
  if (!ColorCodeGridLines) return PlainLineColor();
  const std::int32_t k = MyRound16(III.Re);
  const std::int32_t r = (k * j) % VResolution;
  return MyGreenFunction(static_cast<double>(r) / VResolution);
}

RGBColor PreimageCurveColor(double u, double v) {
  // Curves 14 to 16 keep their fixed dark colours when colour coding is off; the other kinds then
  // fall back to the plain colour.
  if (!ColorCodeGridLines && TheComplexCurve != 14 && TheComplexCurve != 15 && TheComplexCurve != 16)
    return PlainLineColor();
  switch (TheComplexCurve) {
    case 10:
    // The fraction is 1 at UMin and 0 at UMax, the same direction in which UCurveColor runs, so
    // the curve's colour follows that of the grid lines.
    case 12: return MyRedFunction((UMax - u) / (UMax - UMin));
    case 11:
    case 13: return MyGreenFunction((VMax - v) / (VMax - VMin));
    case 14:
    case 16: return MyDarkRed;
    case 15: return MyDarkGreen;
    default: return PlainLineColor();
  }
}

// A point that is not finite is placed at the north pole, the image of infinity, so no invalid
// coordinates reach the projection.
void MoveToRiemanSphereImageOfPoint(complex ThePoint) {
  MoveToPoint3D(Finite(ThePoint) ? StereographicProjection(ThePoint) : vector{0, 0, 1});
}

void LineToRiemanSphereImageOfPoint(complex ThePoint) {
  LineToPoint3D(Finite(ThePoint) ? StereographicProjection(ThePoint) : vector{0, 0, 1});
}

void DrawUnitCircle(std::int16_t itsRes, ComplexGridPtr TheConformalComplexGrid) {
  if (itsRes < 2) return;
  // The domain grid is shown flat even when the image is wanted on the sphere, so the circle drawn
  // with it has to stay flat too.
  const bool sphere = WantsImageOnRiemannSphere && TheConformalComplexGrid != PreImageConformalComplexGrid1;
  // Dividing by itsRes - 1 makes the last point meet the first and close the circle: 5 points give
  // four quarter-turn chords. One point would divide by zero, hence the return above.
  const double step = 2.0 * 3.1415926535898 / (itsRes - 1);
  for (std::int32_t k = 0; k < itsRes; ++k) {
    const complex z{std::cos(k * step), std::sin(k * step)};
    if (sphere)
      k == 0 ? MoveToRiemanSphereImageOfPoint(z) : LineToRiemanSphereImageOfPoint(z);
    else
      k == 0 ? MoveToComplexNumber(z) : LineToComplexNumber(z);
  }
}

void DrawRealAndComplexAxes() {
  if (XGPort == nullptr) return;
  // Each axis is a segment reaching 100 units either side of the origin, in the caller's pen and
  // colour.
  MoveToComplexNumber(complex{-100, 0});
  LineToComplexNumber(complex{100, 0});
  MoveToComplexNumber(complex{0, -100});
  LineToComplexNumber(complex{0, 100});
  if (WantsTickMarks) DrawTicks();
}

void DrawConformalComplexGrid(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes) {
  if (TheGrid == nullptr || XGPort == nullptr) return;
  const ComplexGrid& grid = *TheGrid;
  // The pen always comes from DotSize, so a caller that wants other line widths has to change
  // DotSize around the call.
  SetPen(DotSize);
  SetAppropriateForeAndBackColors(XGPort);
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  for (std::int16_t i = 1; i <= URes; ++i) {
    if (!Drawn(i)) continue;
    XGPort->XSetForeColor(UCurveColor(i));
    PlaneLine(VRes, [&](std::int32_t j) { return grid(i, j); });
  }
  if ((TheConformalMap == SquaringMap || TheConformalMap == ZInverse || TheConformalMap == Moebius_Contraction ||
       TheConformalMap == SqrtMap) &&
      VisibleAxes) {
    // The last u-line has left its own colour in the port; the circle is to have the plain one.
    SetAppropriateForeAndBackColors(XGPort);
    DrawUnitCircle(static_cast<std::int16_t>(4 * URes), TheGrid);
  }
  for (std::int16_t j = 1; j <= VRes; ++j) {
    if (!Drawn(j)) continue;
    XGPort->XSetForeColor(VCurveColor(j));
    PlaneLine(URes, [&](std::int32_t i) { return grid(i, j); });
  }
  // Restored before the axes, so that they appear in the plain colour and not in that of the last
  // v-line.
  RestoreForeAndBackColors(fore, back);
  if (VisibleAxes) DrawRealAndComplexAxes();
}

void DrawConformalComplexGridOnRiemannSphere(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes) {
  if (TheGrid == nullptr || XGPort == nullptr) return;
  const ComplexGrid& grid = *TheGrid;
  const bool moebius = TheConformalMap == Moebius_Contraction;
  ScaleForSphere();
  // The Moebius contraction is shown at half the size: 2.25 times 0.5 enlarges the plane scale by
  // only 1.125.
  if (moebius) {
    Graphic_Scale = ScaledScale(Graphic_Scale, 0.5);
    MinStep = 1.0 / Graphic_Scale;
  }
  // On the sphere MarkSpecialPoints draws only in anaglyph stereo, so the thicker pen is set just
  // for that case. The next SetPen returns to the normal width for the grid.
  if (WantsAnaglyphStereo) SetPen(DotSize + 1);
  MarkSpecialPoints(complex{0, 0}, complex{1, 0}, complex{0, 1});
  SetPen(DotSize);
  SetAppropriateForeAndBackColors(XGPort);
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  UsingStereoWhenAppropriate([&] {
    for (std::int16_t i = 1; i <= URes; ++i) {
      if (!Drawn(i)) continue;
      // Anaglyph stereo uses colour to separate the two eyes' pictures, so the line colours are
      // left alone there.
      if (!WantsAnaglyphStereo) XGPort->XSetForeColor(UCurveColor(i));
      SphereLine(VRes, [&](std::int32_t j) { return grid(i, j); });
    }
    DrawUnitCircle(static_cast<std::int16_t>(4 * URes), TheGrid);
    for (std::int16_t j = 1; j <= VRes; ++j) {
      if (!Drawn(j)) continue;
      if (!WantsAnaglyphStereo) XGPort->XSetForeColor(VCurveColor(j));
      SphereLine(URes, [&](std::int32_t i) { return grid(i, j); });
    }
  });
  // Undoes the Moebius halving. MinStep need not be set here, because ScaleBackFromSphere derives
  // it from the final scale.
  if (moebius) Graphic_Scale = ScaledScale(Graphic_Scale, 2.0);
  ScaleBackFromSphere();
  RestoreForeAndBackColors(fore, back);
}

// Draws the grid under z -> -1/z, a half turn of the sphere that exchanges 0 and infinity, as
// dashed lines.
void DrawInvertedConformalComplexGridOnRiemannSphere(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes) {
  if (TheGrid == nullptr || XGPort == nullptr) return;
  const ComplexGrid& grid = *TheGrid;
  auto InverseOf = [](complex z) {
    const double d = z.Re * z.Re + z.Im * z.Im;
    // Within about 0.0055 of the origin the inverse is replaced by the large real value 65536,
    // which projects almost onto the north pole and avoids a division by zero.
    if (d < 0.000030517578125) return complex{65536, 0};
    return complex{z.Re / d, -z.Im / d};
  };
  // Every other segment: drawn when the running index is odd.
  auto line = [&](std::int32_t n, auto&& node) {
    complex previous = -InverseOf(node(1));
    MoveToRiemanSphereImageOfPoint(previous);
    for (std::int32_t k = 2; k <= n; ++k) {
      const complex p = -InverseOf(node(k));
      const double d = AbsComplex(p - previous);
      // Tested before the dash pattern, so a step to infinity is drawn to the pole even where the
      // pattern would leave a gap.
      if (d >= 65536.0 || std::isnan(d))
        LineToPoint3D(vector{0, 0, 1});
      else if (k % 2 == 1)
        LineToRiemanSphereImageOfPoint(p);
      else
        MoveToRiemanSphereImageOfPoint(p);
      previous = p;
    }
  };
  ScaleForSphere();
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  UsingStereoWhenAppropriate([&] {
    for (std::int16_t i = 1; i <= URes; ++i) {
      if (!Drawn(i)) continue;
      if (!WantsAnaglyphStereo) XGPort->XSetForeColor(UCurveColor(i));
      line(VRes, [&](std::int32_t j) { return grid(i, j); });
    }
    for (std::int16_t j = 1; j <= VRes; ++j) {
      if (!Drawn(j)) continue;
      if (!WantsAnaglyphStereo) XGPort->XSetForeColor(VCurveColor(j));
      line(URes, [&](std::int32_t i) { return grid(i, j); });
    }
  });
  RestoreForeAndBackColors(fore, back);
  ScaleBackFromSphere();
}

void DrawInvertedConformalComplexGrid(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes) {
  if (TheGrid == nullptr || XGPort == nullptr) return;
  const ComplexGrid& grid = *TheGrid;
  auto InverseOf = [](complex z) {
    const double d = z.Re * z.Re + z.Im * z.Im;
    // Nodes within about 0.032 of the origin get the value 1000. Other inverses are at most about
    // 32 in size, so the step between the two kinds far exceeds the limit of 10 below and is never
    // drawn.
    if (d < 0.001) return complex{1000, 0};
    return Inverse(z);
  };
  auto line = [&](std::int32_t first, std::int32_t n, auto&& node) {
    complex previous = -InverseOf(node(first));
    MoveToComplexNumber(previous);
    for (std::int32_t k = first + 1; k <= n; ++k) {
      const complex p = -InverseOf(node(k));
      // Only steps to an odd index are drawn: 2 to 3, 4 to 5 and so on. A step that is not a
      // number fails the comparison, and the pen then moves only if the new point is finite.
      if (k % 2 == 1 && AbsComplex(p - previous) < 10.0)
        LineToComplexNumber(p);
      else if (Finite(p))
        MoveToComplexNumber(p);
      previous = p;
    }
  };
  SetAppropriateForeAndBackColors(XGPort);
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  for (std::int16_t i = 1; i <= URes; ++i) {
    if (!Drawn(i)) continue;
    XGPort->XSetForeColor(UCurveColor(i));
    // The first line of each family starts at its second node, which leaves out node (1, 1). The
    // dashes follow the node index itself, so they keep step with those of the other lines.
    line(i == 1 ? 2 : 1, VRes, [&](std::int32_t j) { return grid(i, j); });
  }
  for (std::int16_t j = 1; j <= VRes; ++j) {
    if (!Drawn(j)) continue;
    XGPort->XSetForeColor(VCurveColor(j));
    line(j == 1 ? 2 : 1, URes, [&](std::int32_t i) { return grid(i, j); });
  }
  RestoreForeAndBackColors(fore, back);
}

// Draws the grid itself dashed, without inversion. It sets neither pen size nor background, so
// both come from the caller.
void DrawDashedConformalComplexGrid(ComplexGridPtr TheGrid, int16_t URes, int16_t VRes) {
  if (TheGrid == nullptr || XGPort == nullptr) return;
  const ComplexGrid& grid = *TheGrid;
  auto line = [&](std::int32_t n, auto&& node) {
    complex previous = node(1);
    if (Finite(previous)) MoveToComplexNumber(previous);
    for (std::int32_t k = 2; k <= n; ++k) {
      const complex z = node(k);
      // The same dash rule as in the inverted grid: a segment ends at an odd index and is shorter
      // than 10 units. The others only move the pen.
      if (k % 2 == 1 && AbsComplex(z - previous) < 10.0)
        LineToComplexNumber(z);
      else if (Finite(z))
        MoveToComplexNumber(z);
      previous = z;
    }
  };
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  for (std::int16_t i = 1; i <= URes; ++i) {
    if (!Drawn(i)) continue;
    XGPort->XSetForeColor(UCurveColor(i));
    line(VRes, [&](std::int32_t j) { return grid(i, j); });
  }
  for (std::int16_t j = 1; j <= VRes; ++j) {
    if (!Drawn(j)) continue;
    XGPort->XSetForeColor(VCurveColor(j));
    line(URes, [&](std::int32_t i) { return grid(i, j); });
  }
  RestoreForeAndBackColors(fore, back);
}

void DrawCrossAt(complex z) {
  if (XGPort == nullptr) return;
  if (WantsImageOnRiemannSphere) {
    // The arms reach 0.065 to each side in the complex plane and are projected afterwards, so the
    // cross looks smaller the farther z lies from 0.
    MoveToRiemanSphereImageOfPoint(z - 0.065);
    LineToRiemanSphereImageOfPoint(z + 0.065);
    MoveToRiemanSphereImageOfPoint(z - complex{0, 0.065});
    LineToRiemanSphereImageOfPoint(z + complex{0, 0.065});
  } else {
    MoveToComplexNumber(z);
    DrawCross(4);
  }
}

void MarkSpecialPoints(complex z1, complex z2, complex z3) {
  if (XGPort == nullptr) return;
  RGBColor fore, back;
  SaveForeAndBackColors(fore, back);
  const complex marks[3] = {z1, z2, z3};
  // In the plane the three marks are always drawn, in black. On the sphere they appear only in
  // anaglyph stereo; otherwise the call draws nothing.
  if (!WantsImageOnRiemannSphere) {
    XGPort->XSetForeColor(MyBlack);
    for (const complex& m : marks) {
      MoveToComplexNumber(m);
      DrawCross(4);
    }
    FlushGraphicsWindowBuffer();
  } else if (WantsAnaglyphStereo) {
    UsingStereoWhenAppropriate([&] {
      for (const complex& m : marks) DrawCrossAt(m);
    });
  }
  RestoreForeAndBackColors(fore, back);
}
