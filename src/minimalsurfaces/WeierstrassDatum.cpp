// Weierstrass data of the minimal surfaces: factor functions, sheet equations,
// Gauss maps, the integrand and the quadrature along a segment.
#include "minimalsurfaces/WeierstrassDatum.h"

#include <cmath>
#include <limits>
#include <string>

#include "formula/ExpBindings.h"
#include "math/AnalyticContinuation.h"
#include "math/Complex.h"
#include "math/MyConstants.h"
#include "math/MyGlobalsObject.h"
#include "math/MyGlobalsParameters.h"
#include "minimalsurfaces/WeierstrassPeriods.h"

namespace {
// Evaluates the three forms g dh, dh/g and dh of the surface selected by ItsGenus and TheSurface,
// and integrates them into complex coordinates. IntegrateAlongSegment calls
// OptimizedWeierstrassIntegral, which samples ThreeDIntegrand; that builds the forms from P1, P2
// and P3 for most genus 0 surfaces, and from EquationPoly or a sheet equation for the higher ones.
// The sheet of a root, logarithm or algebraic equation travels along as a reference and is updated
// at each sample. Samples must therefore be taken in path order, starting from a sheet that
// belongs to the start point.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// Marks a surface without a formula. NaN spreads through later arithmetic, whereas 0 could pass
// for a real value.
constexpr complex kNoComplex{kNoValue, kNoValue};
constexpr complex kI{0.0, 1.0};

// The exponent is narrowed to 16 bits, so it must lie within that range; negative exponents are
// used too.
complex Pow(complex z, std::int32_t n) { return ComplexIntegerPower(z, static_cast<std::int16_t>(n)); }
complex Sq(complex z) { return ComplexProduct(z, z); }
complex Inv(complex z) { return 1.0 / z; }

// The user's formula tree at z.
complex UserValue(const ExpTree& tree, complex z) {
  // The tree takes no argument: z reaches it through this global, which must be set before the
  // evaluation and keeps z afterwards.
  EXPC_Z = z;
  return GetExpComplexValue(tree);
}

// One of the user's formulas (g or f) as a tree of the surface's own,
// compiled anew whenever its text changes. The program's shared formula
// trees are also scratch to other dialogs (the morph's end values, a
// parameter's text): read from them, the surface's normals and its next
// integration would take whatever formula was compiled there last.
class UserFormula {
 public:
  const ExpTree& Of(const Str255& text) {
    // made_ is needed for the first call with an empty text, which would equal the initial text_
    // and return the tree uncompiled.
    if (!made_ || text_ != text.View()) {
      std::int16_t position = 0;
      Str255 message;
      CreateComplexExpTreeFromString(tree_, text.View(), position, message);
      // The text is remembered whatever the compiler reported, so an unchanged text is not parsed
      // again at every sample.
      text_ = std::string(text.View());
      made_ = true;
    }
    return tree_;
  }

 private:
  ExpTree tree_{eExpTypeComplex, nullptr, nullptr};
  std::string text_;
  bool made_ = false;
};

// One object per formula: a shared one would recompile on each change between g and f, that is,
// several times per node.
UserFormula gUserG, gUserF;

// The exact comparison works because halves are exact in binary: 1.5 gives true, 1.4 gives false.
bool EecIsHalfInteger() { return std::abs(EEC - MyRound16(EEC)) == 0.5; }

// c and n of the Riemann surface 920.
complex RiemannC() { return complex{BB * 0.0001220703125, 0.0}; }
// Odd for every rounded EE; EE = 1 gives 3.
std::int32_t RiemannN() { return 2 * MyRound(EE) + 1; }

// The symmetric-square combination of the Schoen surfaces 932 and 933.
complex SchoenS(complex z) {
  // Expands to QQ1 * (3/z - 1/z^3); at z = 1 this is 2 * QQ1.
  const complex iz = Inv(z);
  return QQ1 * iz * (3.0 - Sq(iz));
}

// Keeps the rule X * Y = Z * Z, on which the coordinates in IntegrateAlongSegment rely. It divides
// by g, so g must not vanish at the sample.
ComplexVector FromGH(complex g, complex h) { return ComplexVector{g * h, h / g, h}; }
}  // namespace

complex RightSide(complex z) { return QQ1 * (z + Inv(z)) * ((z - Inv(z)) - QQ2); }

// Zero where the real part of RightSide on the real axis equals PreVal; r must not be 0.
double RealRightSide(double r) { return RightSide(complex{r, 0.0}).Re - PreVal; }

complex WeierstrassDatum::P1(complex z) {
  const std::int16_t e = MyRound16(EE), f = MyRound16(FF);
  switch (TheSurface) {
    case NoLopezRoss2: return CC * (Sq(z) - 1.0);
    case Enneper_Weier: return (1.0 + QQ1 * Pow(z, f)) / (1.0 + AA);
    case Cat_Enneper: return RR1 * (Pow(AA * z, e) - QQ1);
    case Planar_Enneper: return 1.0 + AA * z;
    case DoubleEnneper: return QQ2 * Pow(z, e) - QQ1;
    // A half-integer EEC has no whole power of z to use, so the factor becomes 1. P2 makes the
    // same test, and both factors drop out together.
    case Symmetric4noid: return EecIsHalfInteger() ? complex{1.0, 0.0} : Pow(z, MyRound16(EEC)) - QQ1;
    case Skew4noid: return Sq(z) - QQ1;
    case User_Defined_Weier: return UserValue(gUserG.Of(UserXString), z);
    case Planar2Cat2: return z - AA;
    default: return complex{1.0, 0.0};
  }
}

// The zeros of P2 mirror those of P1: for Skew4noid z*z = QQ1 becomes z*z = 1/QQ1, and for
// Planar2Cat2 AA becomes -1/AA. The default 1 leaves g as a power of z times P1.
complex WeierstrassDatum::P2(complex z) {
  switch (TheSurface) {
    case DoubleEnneper: return QQ1 * Pow(z, MyRound16(EE)) - QQ2;
    case Symmetric4noid: return EecIsHalfInteger() ? complex{1.0, 0.0} : 1.0 - QQ1 * Pow(z, MyRound16(EEC));
    case Skew4noid: return 1.0 - QQ1 * Sq(z);
    case Planar2Cat2: return 1.0 + AA * z;
    default: return complex{1.0, 0.0};
  }
}

complex WeierstrassDatum::P3(complex z) {
  // P3 is a divisor in ThreeDIntegrand, so dividing it by S multiplies the surface by S. Cases
  // without S are not scaled here.
  const double S = SurfaceSizer;
  switch (TheSurface) {
    case NoLopezRoss2: return (RR1 / S) * Sq(Sq(z) - QQ3);
    case Enneper_Weier:
    case Planar_Enneper: return complex{1.0 / S, 0.0};
    case Cat_Enneper: return QQ2;
    case DoubleEnneper: return QQ3;
    case SaddleTower: {
      const complex zk = Pow(z, K + 1);
      return kI * (1.0 + zk * (zk - QQ3)) / S;
    }
    case Symmetric4noid: return Sq(Pow(z, MyRound16(EE)) - 1.0) / S;
    case Skew4noid: return Sq(1.0 + Sq(z) * (Sq(z) - QQ3)) / S;
    // The reciprocal turns 1 / P3 into 2f, so the forms become 2fg^2, 2f and 2fg. With f = 1 and g
    // = z they are 2z^2, 2 and 2z.
    case User_Defined_Weier: return 1.0 / (2.0 * UserValue(gUserF.Of(UserZString), z));
    case Planar2Cat2: {
      // Only the real part of QQ1 enters: the value squared below is z^2 - QQ1.Re * z - 1.
      const complex lin{1.0 + QQ1.Re * z.Re, QQ1.Re * z.Im};
      return Sq(Sq(z) - lin) / S;
    }
    default: return complex{1.0, 0.0};
  }
}

// Gives the quantity from which the sheet is taken; whether its root or its logarithm is followed
// is decided in ThreeDIntegrand. The value depends on z and the parameters alone, not on the path.
complex WeierstrassDatum::EquationPoly(complex z) {
  switch (TheSurface) {
    case TwistedScherk: {
      const complex zm = Pow(z, MyRound(EE));
      return kI * (RDihed - zm) / (RDihed * zm + 1.0);
    }
    case DoublyPeriodicJD:
    case DoublyPeriodicJE: return 1.0 + Sq(z) * (Sq(z) - QQ2);
    case Riemann:
    case NoSchoenHandle: return z * (1.0 + z * (QQ3 - z));
    case ChenGackstatter:
    case Costa:
    case Costa_Hoffman_Meeks: return (Inv(z) - z) / 2.0;
    case CatenoidFence: return QQ3 + QQ4 * (Inv(z) - z);
    case Scherk_Handle: return (z - Inv(z)) / 2.0;
    case Schwarz_H_Family:
    case Lidinoid: return Inv(QQ1 - (ZCube(z) + Inv(ZCube(z))));
    case Neovius: {
      const complex t = z - Inv(z);
      const complex p = 1.0 + QQ1 / t;
      // This inner root is fixed by its nearness to 1 - i, not continued, so the result needs no
      // sheet of its own.
      const complex r = TheSquareRootNearer(complex{1.0, -1.0}, QQ3 * p * (t - QQ2));
      return 0.5 * r * p;
    }
    case SchoenSSFamily: {
      const complex s = SchoenS(z);
      // Solves u + 1/u = 2s and takes the solution where s and the root work against each other.
      // For s = 1.25 the roots are 0.75 and -0.75; the one nearer -s is -0.75, giving u = 0.5, not
      // 2.
      return s + TheSquareRootNearer(-s, Sq(s) - 1.0);
    }
    case SchoenHT: {
      const complex s = SchoenS(z);
      // The same solution as in the case above, with the signs exchanged: s = 1.25 gives 1.25 -
      // 0.75 = 0.5.
      return s - TheSquareRootNearer(s, Sq(s) - 1.0);
    }
    case SchoenTW: return Sq(RightSide(z)) - 1.0;
    case CatenoidField: return 1.0 + ZFourth(z) - RR1 * Sq(z);
    default: return kNoComplex;
  }
}

complex WeierstrassDatum::AlgebraicNewtonQuotient(complex z, complex w) {
  // An equation without a number leaves F at 0 and dF/dw at 1.
  complex F{0.0, 0.0}, FW{1.0, 0.0};
  Alg_Equation(ItsEqNr, z, w, F);
  Alg_Equation_W(ItsEqNr, z, w, FW);
  // With the defaults above the quotient is 0, so a Newton step w - F/FW would leave w in place.
  return F / FW;
}

complex WeierstrassDatum::AlgebraicDerivativeQuotient(complex z, complex w) {
  complex dq{0.0, 0.0};
  Deriv_Quot(ItsEqNr, z, w, dq);
  return dq;
}

void WeierstrassDatum::FollowAlgebraicEquation(complex Initial, complex Final, complex OldSheet,
                                               std::int16_t NumIntermediate, complex& NewSheet) {
  // FollowEquation updates its sheet in place; NewSheet is written only once the whole segment is
  // done.
  complex sheet = OldSheet;
  FollowEquation(ItsEqNr, Initial, Final, NumIntermediate, sheet);
  NewSheet = sheet;
}

// Equals the ratio X / Z of the default genus 0 forms in ThreeDIntegrand; a change to one must be
// made in the other.
complex WeierstrassDatum::GaussMap(const complex& z) { return Pow(z, K) * P1(z) / P2(z); }

// Nothing is continued here: w must already be the sheet belonging to z. The formulas repeat the g
// that ThreeDIntegrand uses, so the two must be changed together.
complex WeierstrassDatum::GaussRiemannMap(const complex& z, const complex& w) {
  const std::int32_t m = MyRound(EE);
  if (ItsGenus == 0) {
    if (TheSurface == TwistedScherk) return Pow(z, m - 1) * Exponential(AA * w);
    return kNoComplex;
  }
  if (ItsGenus == 1) {
    switch (TheSurface) {
      case DoublyPeriodicJD:
      case DoublyPeriodicJE: return z;
      case Riemann: {
        const complex c = RiemannC();
        const std::int32_t n = RiemannN();
        return z * (1.0 + c * Pow(z, n)) / (1.0 - c * Pow(z, -n));
      }
      case ChenGackstatter: return QQ1 * Exponential((1.0 - 1.0 / DD) * w);
      case Costa: return QQ1 * z * w;
      case Costa_Hoffman_Meeks: return QQ1 * z * Exponential(w / DD);
      case CatenoidFence: return w;
      case NoSchoenHandle: return RR3 * w / (z - QQ1);
      case Scherk_Handle: return QQ3 / w;
      case CatenoidField: return BB * z;
      default: return kNoComplex;
    }
  }
  if (ItsGenus == 3) {
    switch (TheSurface) {
      case Schwarz_PD_Family:
      case Gyroid:
      case SchoenSSFamily: return w;
      case Schwarz_H_Family:
      case Lidinoid: return z;
      case Neovius: return -EquationPoly(z) - w;
      case SchoenHT: return Exponential(w / 3.0);
      // RightSide + w cannot vanish for a w on the sheet: w^2 = RightSide^2 - 1 makes (RightSide +
      // w)(RightSide - w) = 1.
      case SchoenTW: return Exponential(Logarithm(RightSide(z) + w) / 3.0);
      case FujimoriWeber: return Exponential(RR1 * w);
      default: return kNoComplex;
    }
  }
  return kNoComplex;
}

complex WeierstrassDatum::DHeight(complex z) {
  // A copy is followed, so evaluating a form leaves ItsSheetValue alone. The segment has length
  // zero, hence z should lie close to the point that ItsSheetValue belongs to, or another sheet
  // may be picked.
  complex sheet = ItsSheetValue;
  return ThreeDIntegrand(sheet, z, z).Z;
}

complex WeierstrassDatum::GDH(complex z) {
  complex sheet = ItsSheetValue;
  return ThreeDIntegrand(sheet, z, z).X;
}

complex WeierstrassDatum::GInvDH(complex z) {
  complex sheet = ItsSheetValue;
  return ThreeDIntegrand(sheet, z, z).Y;
}

// Returns g dh, dh/g and dh at Z_Final and moves SheetValue there. Z_Initial matters just for the
// surfaces that follow an algebraic equation; the others choose the new sheet by the old value
// alone.
ComplexVector WeierstrassDatum::ThreeDIntegrand(complex& SheetValue, complex Z_Initial, complex Z_Final) {
  const complex z = Z_Final;
  const double S = SurfaceSizer;
  complex& w = SheetValue;
  auto followRoot = [&](complex value) { FollowSquareRoot(value, w, w); };
  auto followLog = [&](complex value) { FollowLogarithm(value, w, w); };
  const ComplexVector none{kNoComplex, kNoComplex, kNoComplex};

  if (ItsGenus == 0) {
    switch (TheSurface) {
      case TwistedScherk: {
        // The sheet has to be moved to z before w is read below; this order holds in every case
        // that uses w.
        followLog(EquationPoly(z));
        const std::int32_t m = MyRound(EE);
        const complex g = Pow(z, m - 1) * Exponential(AA * w);
        const complex h = S * kI * Inv((Pow(z, m) - Pow(z, -m)) - (RDihed - 1.0 / RDihed)) / z;
        return FromGH(g, h);
      }
      case User_Defined_Weier: {
        const complex p1 = P1(z), p3 = P3(z);
        return ComplexVector{Sq(p1) / p3, Inv(p3), p1 / p3};
      }
      case CatenoidChain: {
        const complex h = Inv(-BB * Sine(z));
        // Here g is 1/h, so g dh is exactly 1 and is written as a constant.
        return ComplexVector{complex{1.0, 0.0}, Sq(h), h};
      }
      default: {
        const complex p1 = P1(z), p2 = P2(z), p3 = P3(z);
        // Multiplied out instead of using FromGH, so that a zero of P1 or P2 causes no division.
        // With K = 1 and L = 0 the powers of z are z, 1/z and 1.
        return ComplexVector{Pow(z, K + L) * Sq(p1) / p3, Pow(z, L - K) * Sq(p2) / p3, Pow(z, L) * p1 * p2 / p3};
      }
    }
  }
  if (ItsGenus == 1) {
    switch (TheSurface) {
      case DoublyPeriodicJD:
      case DoublyPeriodicJE:
        followRoot(EquationPoly(z));
        return FromGH(z, S / w);
      case Riemann: {
        followRoot(EquationPoly(z));
        const complex c = RiemannC();
        const std::int32_t n = RiemannN();
        const complex A = 1.0 + c * Pow(z, n), B = 1.0 - c * Pow(z, -n);
        // Multiplied out as well: A cancels in dh/g, and a zero of A does no harm.
        return ComplexVector{Sq(A) * z * S / w, Sq(B) * Inv(z) * S / w, A * B * S / w};
      }
      case ChenGackstatter:
        followLog(EquationPoly(z));
        return FromGH(QQ1 * Exponential((1.0 - 1.0 / DD) * w), complex{1.0, 0.0});
      case Costa:
        followRoot(EquationPoly(z));
        return FromGH(QQ1 * w * z, Inv(1.0 - Sq(z)));
      case Costa_Hoffman_Meeks:
        followLog(EquationPoly(z));
        return FromGH(QQ1 * Exponential(w / DD) * z, Inv(1.0 - Sq(z)));
      case CatenoidFence:
        followRoot(EquationPoly(z));
        return FromGH(w, (S / AA) * Inv(z - AA));
      case NoSchoenHandle:
        followRoot(EquationPoly(z));
        return FromGH(RR3 * w / (z - QQ1), S / (z + QQ4));
      case Scherk_Handle:
        followRoot(EquationPoly(z));
        return FromGH(QQ3 / w, S / (Sq(z) - 1.0 / (EE * EE)));
      case CatenoidField: {
        followRoot(EquationPoly(z));
        const complex h = S / (w * z);
        return ComplexVector{BB * z * h, (1.0 / BB) * S / (w * Sq(z)), h};
      }
      default: return none;
    }
  }
  if (ItsGenus == 3) {
    switch (TheSurface) {
      case Schwarz_PD_Family:
      case Gyroid: {
        // w must be a solution at Z_Initial, since the equation is followed from there to Z_Final.
        FollowEquation(ItsEqNr, Z_Initial, Z_Final, 3, w);
        const complex w2 = Sq(w);
        return FromGH(w, S * (w2 / (Sq(w2) - 1.0)) / (Sq(z) - 1.0));
      }
      case Schwarz_H_Family:
      case Lidinoid:
        followRoot(EquationPoly(z));
        return ComplexVector{S * w, S * w / Sq(z), S * w / z};
      case Neovius: {
        const complex E = EquationPoly(z);
        followRoot(Sq(E) + 1.0);
        // Because w^2 = E^2 + 1, t * (E - w) = 1: t is never 0, and the quotient of t - 1/t and t
        // + 1/t below is E / w.
        const complex t = -E - w;
        const complex s = z - Inv(z);
        const complex h = S * ((t - Inv(t)) / (t + Inv(t))) * (Inv(s - QQ2) - 3.0 * Inv(s + QQ1) * (QQ1 / s)) *
                          (Sq(s) / (Sq(s) - RR3)) / z;
        return FromGH(t, h);
      }
      case SchoenSSFamily:
        followRoot(EquationPoly(z));
        return FromGH(w, S / (Sq(z) * (Sq(w) - Inv(Sq(w)))));
      case SchoenHT: {
        const complex E = EquationPoly(z);
        followLog(E);
        return FromGH(Exponential(w / 3.0), S / (Sq(z) * (E - Inv(E))));
      }
      case SchoenTW: {
        followRoot(EquationPoly(z));
        const complex c = Exponential(Logarithm(RightSide(z) + w) / 3.0);
        // c3 is RightSide + w again and its inverse RightSide - w, so the divisor below amounts to
        // 2w.
        const complex c3 = ZCube(c);
        return FromGH(c, S * (((z - Inv(z)) - QQ3) / (c3 - Inv(c3))) * Inv(z));
      }
      case FujimoriWeber:
        followLog(ThetaQuotient(z, CC, NFW));
        return FromGH(Exponential(RR1 * w), complex{S, 0.0});
      default: return none;
    }
  }
  return none;
}

void WeierstrassDatum::OptimizedWeierstrassIntegral(complex& SheetValue, complex InitialPoint, complex FinalPoint,
                                                    std::int16_t NumIntermed, complex& IntGDH, complex& IntGInvDH,
                                                    complex& IntDH) {
  // h is half a panel, and NumIntermed, the number of panels, must be at least 1. From 0 to 4 with
  // two panels h = 1, and the midpoints are 1 and 3.
  const complex h = (FinalPoint - InitialPoint) / (2.0 * NumIntermed);
  // The divisor is the square root of 7/3, which places the inner nodes of the five-point
  // Gauss-Lobatto rule.
  const complex k = h / 1.52752523165195;
  // Also settles the sheet at the start point. Only half of this value enters E, as the first end
  // belongs to a single panel.
  const ComplexVector F0 = ThreeDIntegrand(SheetValue, InitialPoint, InitialPoint);
  ComplexVector E{F0.X / 2.0, F0.Y / 2.0, F0.Z / 2.0};
  ComplexVector C{}, G{};
  ComplexVector Fq = F0;
  auto add = [](ComplexVector& sum, const ComplexVector& f) {
    sum.X = sum.X + f.X;
    sum.Y = sum.Y + f.Y;
    sum.Z = sum.Z + f.Z;
  };
  complex p = InitialPoint, m = InitialPoint + h;
  for (std::int16_t panel = 1; panel <= NumIntermed; ++panel) {
    // The samples run p, z1, m, z2, q in path order, because each one continues the sheet from the
    // one before. Grouping them by weight would make the sheet jump back and forth.
    const complex z1 = m - k;
    add(G, ThreeDIntegrand(SheetValue, p, z1));
    add(C, ThreeDIntegrand(SheetValue, z1, m));
    const complex z2 = m + k;
    add(G, ThreeDIntegrand(SheetValue, m, z2));
    const complex q = m + h;
    Fq = ThreeDIntegrand(SheetValue, z2, q);
    add(E, Fq);
    p = q;
    m = q + h;
  }
  // The loop added the last end in full; half is taken back, while inner ends keep full weight for
  // their two panels.
  E.X = E.X - Fq.X / 2.0;
  E.Y = E.Y - Fq.Y / 2.0;
  E.Z = E.Z - Fq.Z / 2.0;
  const complex h2 = 2.0 * h;
  auto rule = [&](complex e, complex c, complex g) {
    // For the constant 1 from 0 to 2 in one panel, e = 1, c = 1, g = 2 and h = 1: 0.2 + 0.7111 +
    // 1.0889 = 2.
    return 0.1 * (h2 * e) + 0.35555555555555557 * (h2 * c) + 0.5444444444444444 * (h * g);
  };
  IntGDH = rule(E.X, C.X, G.X);
  IntGInvDH = rule(E.Y, C.Y, G.Y);
  IntDH = rule(E.Z, C.Z, G.Z);
}

// Adds one segment's integrals to the coordinates at its start. SheetValue ends at FinalPoint, so
// the next segment must begin there with this sheet and FinalValue. InitialValue is a copy, and
// one variable may serve for both values.
void WeierstrassDatum::IntegrateAlongSegment(complex& SheetValue, complex InitialPoint, complex FinalPoint,
                                             ComplexVector InitialValue, std::int16_t NumIntermed,
                                             ComplexVector& FinalValue) {
  complex A, B, C;
  OptimizedWeierstrassIntegral(SheetValue, InitialPoint, FinalPoint, NumIntermed, A, B, C);
  // With A, B and C the integrals of g dh, dh/g and dh, the surface is the real part of these
  // coordinates. For f = 1 and g = z from 0, A = 2z^3/3 and B = 2z give X = z - z^3/3.
  FinalValue.X = InitialValue.X + (B - A) / 2.0;
  FinalValue.Y = InitialValue.Y + I_Times(A + B) / 2.0;
  FinalValue.Z = InitialValue.Z + C;
}
