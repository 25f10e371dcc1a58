// Tiles of the Weierstrass minimal surfaces: orbits of grid nodes under the
// surface's symmetry group, built from isometries whose fixed points and
// translations are nodes of the grid itself, so that the orbit follows the
// piece as its parameters change.
#include "minimalsurfaces/WeierstrassTiles.h"

#include <algorithm>
#include <cmath>

#include "math/ComplexVector3.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "minimalsurfaces/ComplexIsometries.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "minimalsurfaces/WeierstrassParameters.h"
#include "render/SurfaceGridServices.h"
#include "toolbox/Polling.h"

namespace {
// Lists the images of a point under the current surface's symmetries and turns them into one
// matrix per tile. GetComplexVectorOrbitInd picks the point, a grid node or a fixed vector, and
// BuildOrbit applies the isometries, often by doubling: a new isometry acts on images already
// listed. GetNumberOfTilesAndTMatrixForWeierstrassSurface sends the origin and the unit vectors
// along that path and reads each tile's affine map off the results, so slot m must mean the same
// isometry whatever point is passed in. For the surfaces that use SymmetryCenters,
// ComputeItsSymmetryCenters has to run on the current grid before an orbit is built.
constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kHalfPi = 1.5707963267949;
constexpr double kSixthPi = 0.5235987755983;
constexpr double kThirdPi = 1.0471975511966;
constexpr double kTwoThirdsPi = 2.0943951023932;
constexpr std::int32_t kMaxOrbit = ComplexVectorOrbitDim;

// Set while a TilesOfThePlainDrawing lives.
bool gTilesOfThePlainDrawing = false;

// The symmetric k-noid's tiles at a non-zero angle: 2 while Option is held
// for a drawing, else 3.
std::int32_t OptionTileCount() { return OptionIsPressed() && !gTilesOfThePlainDrawing ? 2 : 3; }

// Short names of the isometries.
ComplexVector RotX(const ComplexVector& F, const ComplexVector& Q) { return ComplexRotateAboutXFixing(F, Q); }
ComplexVector RotY(const ComplexVector& F, const ComplexVector& Q) { return ComplexRotateAboutYFixing(F, Q); }
ComplexVector RotZ(const ComplexVector& F, const ComplexVector& Q) { return ComplexRotateAboutZFixing(F, Q); }
ComplexVector RotXY(const ComplexVector& F, const ComplexVector& Q) { return ComplexRotateAboutXEqualsYFixing(F, Q); }
ComplexVector RefX(const ComplexVector& F, const ComplexVector& Q) { return ComplexReflectInXFixing(F, Q); }
ComplexVector RefY(const ComplexVector& F, const ComplexVector& Q) { return ComplexReflectInYFixing(F, Q); }
ComplexVector RefZ(const ComplexVector& F, const ComplexVector& Q) { return ComplexReflectInZFixing(F, Q); }
ComplexVector RefA(const ComplexVector& F, const ComplexVector& Q, double a) {
  return ComplexReflectInAlphaFixing(F, Q, a);
}
ComplexVector RefN(const ComplexVector& F, const vector& n, const ComplexVector& Q) {
  return ComplexReflectInNormalFixing(F, n, Q);
}
ComplexVector RotN(const ComplexVector& F, const vector& n, const ComplexVector& Q) {
  return ComplexRotateAboutNFixing(F, n, Q);
}
ComplexVector Turn(const ComplexVector& F, const ComplexVector& Q, double a) {
  return ComplexRotateByAlphaAboutZFixing(F, Q, a);
}
ComplexVector Pt(const ComplexVector& F, const ComplexVector& Q) { return ComplexReflectInPoint(F, Q); }
// Takes the moved point first, unlike the wrappers above, which take the fixed point F first and
// the moved point Q after it.
ComplexVector Plus(const ComplexVector& Q, const ComplexVector& T) { return ComplexTranslateBy(T, Q); }
ComplexVector Minus(const ComplexVector& Q, const ComplexVector& T) { return ComplexVector3DDifference(Q, T); }
ComplexVector Times(double r, const ComplexVector& Q) { return RealTimesComplexVector3D(r, Q); }

// Node (i, j) of a grid; an index outside the grid in use is taken at the
// nearest line, so that no construction reads outside it.
const ComplexVector& Node(const Complex3DGrid& grid, std::int32_t i, std::int32_t j) {
  // The upper bounds are themselves raised to at least 1, because std::clamp is undefined when its
  // lower bound exceeds its upper one, as it would with a resolution of 0.
  const std::int32_t U = std::clamp(UResolution, 1, MaxRes), V = std::clamp(VResolution, 1, MaxRes);
  return grid(std::clamp(i, 1, U), std::clamp(j, 1, V));
}

// One orbit under construction. Points beyond the 64 of the buffer are not
// written; reading one gives the zero vector.
struct Orbit {
  ComplexVectorOrbit& o;
  // Indices are 1-based, so slot 0 counts as out of range. The silent bounds let the constructions
  // below run their loops past the buffer when parameters are large; BuildOrbit cuts the length at
  // its end.
  ComplexVector get(std::int32_t k) const { return k >= 1 && k <= kMaxOrbit ? o.ItsPoints[k] : ComplexZeroVector; }
  void set(std::int32_t k, const ComplexVector& v) const {
    if (k >= 1 && k <= kMaxOrbit) o.ItsPoints[k] = v;
  }
};

// The comparison is exact, so a value that is only close to a listed one does not match.
bool IsOneOf(double x, std::initializer_list<double> values) {
  return std::find(values.begin(), values.end(), x) != values.end();
}

// Builds the orbit of P (and P0 for 940) for the current surface; returns its
// length.
std::int32_t BuildOrbit(const ComplexVector& P, const ComplexVector& P0, const Orbit& O) {
  // Both MyComplex3DGrid and MyWeierstrassDatum are dereferenced without a test here; the caller
  // must have ruled out null.
  const Complex3DGrid& grid = *MyComplex3DGrid;
  auto G = [&grid](std::int32_t i, std::int32_t j) { return Node(grid, i, j); };
  const std::int32_t U = UResolution, V = VResolution;
  // The rounded E and D count copies, while the angles below divide by the unrounded EE or DD. The
  // copies close up evenly only when those parameters are whole numbers.
  const std::int32_t E = MyRound(EE), D = MyRound(DD);
  const bool afpZero = AssociateFamilyParameter == 0.0;
  const auto& UI = MyWeierstrassDatum->ItsUDetourIndexArray;
  const auto& VI = MyWeierstrassDatum->ItsVDetourIndexArray;
  // Slot 1 is the point itself, so tile 1 is the identity for every surface, and a surface with no
  // further construction still has a valid orbit.
  O.set(1, P);
  std::int32_t L = 1;
  switch (TheSurface) {
    case NoLopezRoss2:
      L = 2;
      O.set(2, RotY(G(U, 1), P));
      break;

    case SaddleTower: {
      // Each period holds 4 * E points: four from two half turns, repeated E times around an axis.
      // With E = 2 and three periods that gives 24 tiles.
      L = NrTranslationPeriods * 4 * E;
      O.set(2, RotY(G(U, V - 1), P));
      const ComplexVector F = G(U - 1, 1);
      O.set(3, RotZ(F, P));
      O.set(4, RotZ(F, O.get(2)));
      const ComplexVector &A1 = G(U, 1), &A2 = G(U, 2), &B = G(U, V);
      ComplexVector C{};
      // C is a point on the turning axis that is not a grid node. Its real part has the x of B and
      // lies on the line through A1 and A2: for A1 = (0, 0), A2 = (1, 2) and B.x = 3 the slope is
      // 2 and y = (3 - 1) * 2 + 2 = 6. The imaginary part is found the same way with x and y
      // exchanged.
      C.X.Re = B.X.Re;
      const double s = (A2.Y.Re - A1.Y.Re) / (A2.X.Re - A1.X.Re);
      C.Y.Re = (C.X.Re - A2.X.Re) * s + A2.Y.Re;
      C.Y.Im = B.Y.Im;
      const double t = (A2.X.Im - A1.X.Im) / (A2.Y.Im - A1.Y.Im);
      C.X.Im = (C.Y.Im - A2.Y.Im) * t + A2.X.Im;
      C.Z = complex{(A1.Z.Re + B.Z.Re) / 2.0, (A1.Z.Im + B.Z.Im) / 2.0};
      for (std::int32_t J = 1; J <= E - 1; ++J)
        for (std::int32_t I = 1; I <= 4; ++I) O.set(4 * J + I, Turn(C, O.get(4 * (J - 1) + I), kTwoPi / EE));
      // The period is twice the step between two corner nodes. The imaginary x and y parts are
      // cleared so that they add no drift from one period to the next.
      ComplexVector T = Minus(Times(2.0, G(1, V)), Times(2.0, G(1, 1)));
      T.X.Im = 0.0;
      T.Y.Im = 0.0;
      if (NrTranslationPeriods >= 2)
        for (std::int32_t k = 1; k <= 4 * E; ++k) O.set(4 * E + k, Plus(O.get(k), T));
      if (NrTranslationPeriods >= 3)
        for (std::int32_t k = 1; k <= 4 * E; ++k) O.set(8 * E + k, Minus(O.get(k), T));
      // The blocks lie at 0, +T, -T and +2T. This last one is built from the second block, not the
      // first, so that block must already be filled.
      if (NrTranslationPeriods >= 4)
        for (std::int32_t k = 1; k <= 4 * E; ++k) O.set(12 * E + k, Plus(O.get(4 * E + k), T));
      break;
    }

    case TwistedScherk: {
      L = NrTranslationPeriods * 2 * E;
      ComplexVector F = ComplexVectorOrigin;
      O.set(2, RotX(F, P));
      for (std::int32_t J = 1; J <= E - 1; ++J)
        for (std::int32_t I = 1; I <= 2; ++I) O.set(2 * J + I, Turn(F, O.get(2 * (J - 1) + I), kTwoPi / EE));
      const double zMid = (G(U, 1).Z.Re + G(1, 1).Z.Re) / 2.0;
      // Going up one period adds a turn by this angle as well as the half turn about the line at
      // height zMid. The period below uses the opposite height and the opposite angle.
      const double twist = (1.0 / EE + AA) * kPi;
      if (NrTranslationPeriods >= 2) {
        F.Z.Re = zMid;
        for (std::int32_t k = 1; k <= 2 * E; ++k) O.set(2 * E + k, RotX(F, Turn(F, O.get(k), twist)));
      }
      if (NrTranslationPeriods >= 3) {
        F.Z.Re = -zMid;
        for (std::int32_t k = 1; k <= 2 * E; ++k) O.set(4 * E + k, RotX(F, Turn(F, O.get(k), -twist)));
      }
      break;
    }

    case Symmetric4noid: {
      L = afpZero ? E : OptionTileCount();
      O.set(2, RefY(G(1, 1), P));
      const ComplexVector F = G(UI[2], 1);
      // Images come in pairs that share an angle: slots 3 and 4 are P and its mirror image turned
      // by 2 * pi / EEC, slots 5 and 6 by 4 * pi / EEC. The loop fills E slots even when L is only
      // 2 or 3.
      for (std::int32_t I = 3; I <= std::min(E, kMaxOrbit); ++I) {
        if (I % 2 == 1)
          O.set(I, Turn(F, P, (I - 1) * kPi / EEC));
        else
          O.set(I, Turn(F, O.get(2), (I - 2) * kPi / EEC));
      }
      break;
    }

    case Skew4noid: {
      // Slots 2 to 4 are written below at any angle; L alone decides whether they count as tiles.
      L = afpZero ? 4 : 1;
      O.set(2, RefY(G(U, V / 2), P));
      const ComplexVector F = G(U, 1);
      O.set(3, RefX(F, P));
      O.set(4, RefX(F, O.get(2)));
      break;
    }

    case DoublyPeriodicJD: {
      L = 8;
      ComplexVector T{};
      // Only the imaginary x and the real y of the step between the two corners enter the
      // translation; the remaining parts stay zero.
      T.X = complex{0.0, G(1, V).X.Im - G(1, 1).X.Im};
      T.Y = complex{G(1, V).Y.Re - G(1, 1).Y.Re, 0.0};
      const std::int32_t K = (VI[2] + VI[3]) / 2;
      O.set(2, RefZ(G(U, K), P));
      const ComplexVector F = G(U, V / 2);
      O.set(3, RotZ(F, P));
      O.set(4, RotZ(F, O.get(2)));
      for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, Plus(O.get(k), T));
      break;
    }

    case DoublyPeriodicJE: {
      L = 8;
      O.set(2, RotX(G(1, V), P));
      const ComplexVector F = G(U / 2, 1);
      O.set(3, RefX(F, P));
      O.set(4, RefX(F, O.get(2)));
      for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, RotX(G(1, 1), O.get(k)));
      break;
    }

    case Riemann: {
      // Gives 4 tiles for E = 1 and 8 from E = 2 on; the translated second half is written in
      // either case.
      L = std::max(4, std::min(8, 4 * E));
      const ComplexVector T = Minus(Times(2.0, G(1, V)), Times(2.0, G(U, 1)));
      O.set(2, RefY(G(1, 1), P));
      const ComplexVector F = G(1, V);
      O.set(3, RotY(F, P));
      O.set(4, RotY(F, O.get(2)));
      for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, Plus(O.get(k), T));
      break;
    }

    case ChenGackstatter:
    case Costa_Hoffman_Meeks: {
      // Re-evaluation keeps dd at most 10; the orbit holds 2 dd points.
      const std::int32_t Dc = std::clamp(D, 1, kMaxOrbit / 2);
      L = afpZero ? 2 * Dc : 1;
      if (afpZero) {
        // The first Dc slots are turns about the z axis, and the second half is their half turns
        // about a horizontal line at angle pi / (2 DD). For DD = 3 the turns are 0, 120 and 240
        // degrees and the line lies at 30 degrees, which makes 6 points.
        for (std::int32_t I = 2; I <= Dc; ++I) O.set(I, Turn(ComplexZeroVector, P, (I - 1) * 6.2831853072 / DD));
        for (std::int32_t I = 1; I <= Dc; ++I)
          O.set(Dc + I, ComplexRotateByAlphaAboutDirectionBetaFixingOrigin(O.get(I), kPi, kPi / (2.0 * DD)));
      }
      break;
    }

    case Costa: {
      L = afpZero ? 4 : 2;
      O.set(2, RefY(G(1, 1), P));
      ComplexVector F = G(U, V);
      // Changing the sign of x puts the axis through the mirror image of the corner node rather
      // than through the node itself. Slots 3 and 4 both need this changed F.
      F.X = complex{-F.X.Re, -F.X.Im};
      O.set(3, RotXY(F, P));
      O.set(4, RotXY(F, O.get(2)));
      break;
    }

    case CatenoidFence: {
      L = afpZero ? std::max(2, std::min(8, 2 * E)) : 2;
      O.set(2, RefY(G(1, 1), P));
      if (L >= 3) {
        const ComplexVector T = Minus(G(U / 2, 1), G(U / 2, V));
        O.set(3, Plus(O.get(1), T));
        O.set(4, Plus(O.get(2), T));
        // Reading two slots back moves the pair on by one more T each time: slots 5 and 6 are the
        // first pair shifted by 2T, slots 7 and 8 by 3T.
        for (std::int32_t I = 5; I <= L; ++I) O.set(I, Plus(O.get(I - 2), T));
      }
      break;
    }

    case NoSchoenHandle:
      L = 2;
      O.set(2, RefX(G(1, 1), P));
      break;

    case Scherk_Handle: {
      L = 8;
      O.set(2, RefX(G(1, 1), P));
      const ComplexVector F = G(1, V);
      O.set(3, RefX(F, P));
      O.set(4, RefX(F, O.get(2)));
      for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, RefY(G(U, V), O.get(k)));
      break;
    }

    case Schwarz_PD_Family:
    case Gyroid: {
      // EE counts in units of 16 points, and fractions are allowed: 0.5 gives 8 tiles, 2 gives 32,
      // and 4 reaches the limit of 64.
      L = std::min(64, std::max(1, MyRound(16.0 * EE)));
      const auto& SC = SymmetryCenters;
      const ComplexVector C1 = SC[1];
      O.set(2, Pt(C1, P));
      ComplexVector Fz = G(U, 1);
      O.set(3, RefZ(Fz, P));
      O.set(4, RefZ(Fz, O.get(2)));
      ComplexVector Fy = G(U, (2 * V) / 3);
      for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, RefY(Fy, O.get(k)));
      // This second z mirror passes through the image of the first one's node in the centre C1. It
      // doubles the eight points to 16, and the x mirror below doubles those to 32.
      Fz = Pt(C1, G(U, 1));
      for (std::int32_t k = 1; k <= 8; ++k) O.set(k + 8, RefZ(Fz, O.get(k)));
      const ComplexVector Fx = Pt(C1, G(U, V / 3));
      for (std::int32_t k = 1; k <= 16; ++k) O.set(k + 16, RefX(Fx, O.get(k)));
      const ComplexVector Fz2 = Pt(G(U, 1), G(U, V));
      if (TheSurface == Schwarz_PD_Family) {
        // Slots 33 to 64 are filled in groups of 16, and only if L reaches into the group; L = 40
        // fills slots up to 48. Within a pass, slot k + 32 is written before the next statement
        // reads it.
        if (L >= 33)
          for (std::int32_t k = 1; k <= 8; ++k) {
            O.set(k + 32, RefZ(Fz2, O.get(k)));
            O.set(k + 40, RefX(Fx, O.get(k + 32)));
          }
        if (L >= 49)
          for (std::int32_t k = 1; k <= 8; ++k) {
            O.set(k + 48, RefZ(Fz2, O.get(k + 8)));
            O.set(k + 56, RefX(Fx, O.get(k + 48)));
          }
      } else {
        // From here on the pieces are placed two or four at a time, through centres in
        // SymmetryCenters. Several steps read slots filled just before, for instance 55 and 56
        // give 57 and 58, which give 59 and 60, so the order has to stay.
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 32, RefZ(Fz2, O.get(k + 2)));
        Fy = RefY(SC[3], Fy);
        for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 34, RefY(Fy, O.get(k + 4)));
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 38, Pt(SC[9], O.get(k)));
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 40, Pt(SC[19], O.get(k + 34)));
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 42, Pt(SC[18], O.get(k + 36)));
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 44, Pt(SC[7], O.get(k)));
        for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 46, Pt(SC[9], O.get(k + 8)));
        for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 50, Pt(SC[7], O.get(k + 8)));
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 54, Pt(SC[7], O.get(k + 16)));
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 56, Pt(SC[26], O.get(k + 54)));
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 58, Pt(SC[27], O.get(k + 56)));
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 60, Pt(SC[7], O.get(k + 24)));
        for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 62, Pt(SC[27], Pt(SC[26], O.get(k + 14))));
      }
      break;
    }

    case Schwarz_H_Family:
    case Lidinoid: {
      // EE counts blocks of six points, up to six blocks; 1.5 gives 9 tiles, although the loops
      // below still fill whole blocks.
      L = std::min(36, std::max(1, MyRound(6.0 * EE)));
      O.set(2, RefZ(G(U, V / 2), P));
      const ComplexVector F = G(U, 1);
      O.set(3, RefY(F, P));
      O.set(4, RefY(F, O.get(2)));
      for (std::int32_t k = 1; k <= 2; ++k) O.set(k + 4, RefA(G(U, V), O.get(k), kSixthPi));
      if (EE > 1)
        for (std::int32_t k = 1; k <= 6; ++k) O.set(k + 6, RotY(G(U / 2 + 1, 1), O.get(k)));
      if (EE > 2)
        for (std::int32_t k = 1; k <= 6; ++k) O.set(k + 12, Pt(G(U / 2 + 1, V), O.get(k)));
      if (EE > 3) {
        // Only as many points are reflected as L can reach: EE = 4 needs 24 tiles, so 6 are added
        // to the 18 already there, and EE = 5 adds 12.
        const std::int32_t last = EE > 5 ? 18 : (EE > 4 ? 12 : 6);
        for (std::int32_t k = 1; k <= last; ++k) O.set(k + 18, Pt(G(1, 1), O.get(k)));
      }
      break;
    }

    case Neovius: {
      L = afpZero ? 48 : 6;
      const vector u1{0.0, 1.0, 1.0}, u2{1.0, 1.0, 0.0};
      O.set(2, RefN(G(1, 1), u1, P));
      const ComplexVector S1 = RefN(G(1, 1), u1, G(U, MyRound(V / 4.0)));
      ComplexVector S2 = RefN(G(1, 1), u1, G(1, V));
      O.set(3, RefN(G(1, V), u2, P));
      const ComplexVector W = RefN(G(1, V), u2, G(1, 1));
      // The centre is halfway between two corner nodes, each first reflected in the mirror through
      // the other corner. S2 is given a new value only after this use.
      const ComplexVector C = RealLinKombComplexVector3D(0.5, 0.5, S2, W);
      for (std::int32_t k = 1; k <= 3; ++k) O.set(k + 3, Pt(C, O.get(k)));
      S2 = Pt(C, G(U, MyRound(3.0 * V / 4.0)));
      if (afpZero) {
        // Three mirrors in turn double the points from 6 to 12, 24 and 48. The planes for y and x
        // pass through S1 and S2, images of boundary nodes in neighbouring tiles.
        for (std::int32_t k = 1; k <= 6; ++k) O.set(k + 6, RefZ(G(U, MyRound(V / 4.0)), O.get(k)));
        for (std::int32_t k = 1; k <= 12; ++k) O.set(k + 12, RefY(S1, O.get(k)));
        for (std::int32_t k = 1; k <= 24; ++k) O.set(k + 24, RefX(S2, O.get(k)));
      }
      break;
    }

    case SchoenSSFamily:
      if (ChosenAssemblyNr == 1) {
        L = afpZero ? 8 : 2;
        const ComplexVector F = afpZero ? ComplexZeroVector : G(UI[1] + 1, 1);
        O.set(2, RefZ(F, P));
        O.set(3, RefY(F, P));
        O.set(4, RefY(F, O.get(2)));
        for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, RefX(F, O.get(k)));
      } else {
        L = afpZero ? 8 : 4;
        // Each step turns the slot before it by a further quarter, which gives 0, 90, 180 and 270
        // degrees.
        for (std::int32_t I = 2; I <= 4; ++I) O.set(I, Turn(G(1, 1), O.get(I - 1), kHalfPi));
        if (afpZero)
          for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, RefZ(ComplexZeroVector, O.get(k)));
      }
      break;

    case SchoenHT: {
      O.set(2, RefY(G(1, 1), P));
      const std::int32_t I1 = UI[1] + 1;
      const double sqrt3 = std::sqrt(3.0);
      if (ChosenAssemblyNr == 1) {
        // With a non-zero angle only the two points built here are tiles.
        L = afpZero ? 24 : 2;
        if (afpZero) {
          ComplexVector F = G(I1, V);
          O.set(3, RefZ(F, P));
          O.set(4, RefZ(F, O.get(2)));
          const ComplexVector A = G(U, MyRound(V / 2.0));
          // Moves F sideways so that it marks the vertical axis for the turns by 60 degrees. The z
          // mirror above has already used the node; the shift leaves its height alone.
          F.X.Re -= sqrt3 * A.Y.Re - A.X.Re;
          for (std::int32_t k = 1; k <= 4; ++k) {
            O.set(k + 4, Turn(F, O.get(k), kThirdPi));
            O.set(k + 8, Turn(F, O.get(k), -kThirdPi));
          }
          // The half turn completes the sixfold set: the angles 0, 60 and -60 become 180, 240 and
          // 120 as well, so 12 points become 24.
          O.set(13, RotZ(F, P));
          for (std::int32_t k = 2; k <= 12; ++k) O.set(k + 12, RotZ(F, O.get(k)));
        }
      } else if (!afpZero) {
        L = 12;
        const ComplexVector S = G(I1 + 2, V);
        for (std::int32_t I = 3; I <= 4; ++I) O.set(I, RefZ(S, O.get(I - 2)));
        const ComplexVector A = G(U - 4, V);
        ComplexVector F = RealLinKombComplexVector3D(0.5, 0.5, A, RefZ(S, A));
        const vector n{std::sin(kSixthPi), -std::cos(kSixthPi), 0.0};
        for (std::int32_t I = 5; I <= 8; ++I) O.set(I, RotN(F, n, O.get(I - 4)));
        // Both uses of F on the right are the old value: the old centre is mirrored, then half
        // turned about the old axis. The result is the fixed point for slots 9 to 12, so slots 5
        // to 8 must be finished first.
        F = RotN(F, n, RefY(G(I1 - 2, V), F));
        for (std::int32_t I = 9; I <= 12; ++I) O.set(I, RotN(F, XUnit, O.get(I - 4)));
      } else {
        L = 24;
        ComplexVector S = G(I1, V);
        // Keeps the y of S and slides its x onto the line through G(U, V) with slope -sqrt(3),
        // that is, at 120 degrees to the x axis. S then marks the axis for the turns by thirds.
        S.X.Re = (G(U, V).Y.Re - S.Y.Re) / sqrt3 + G(U, V).X.Re;
        for (std::int32_t I = 3; I <= 6; ++I) O.set(I, Turn(S, O.get(I - 2), kTwoThirdsPi));
        for (std::int32_t k = 1; k <= 6; ++k) O.set(k + 6, RefZ(G(U, 1), O.get(k)));
        const ComplexVector F = Turn(S, G(U, 1), -kTwoThirdsPi);
        for (std::int32_t k = 1; k <= 12; ++k) O.set(k + 12, RefX(F, O.get(k)));
        // Turned in place: each pass reads and writes the same slot, so no image is lost.
        for (std::int32_t k = 13; k <= 24; ++k) O.set(k, Turn(S, O.get(k), kTwoThirdsPi));
      }
      break;
    }

    case SchoenTW: {
      const std::int32_t J4 = MyRound((VI[3] + VI[2]) / 2.0 + 1.0);
      const ComplexVector M = RealLinKombComplexVector3D(0.5, 0.5, G(1, 1), G(1, V));
      const vector n{std::cos(kSixthPi), std::sin(kSixthPi), 0.0};
      O.set(2, RotN(M, n, P));
      if (ChosenAssemblyNr == 1) {
        L = afpZero ? 24 : 2;
        if (afpZero) {
          ComplexVector F = G(U, V);
          const double y = F.Y.Re;
          O.set(3, RefY(F, P));
          O.set(4, RefY(F, O.get(2)));
          F = G(U, J4);
          const double z = F.Z.Re;
          // The axis point has the given y and lies on the line through G(U, 1) at 30 degrees to
          // the y direction, hence the tangent of 30 degrees times the difference in y.
          const double x = std::tan(kSixthPi) * (y - G(U, 1).Y.Re) + G(U, 1).X.Re;
          for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, RefZ(F, O.get(k)));
          const ComplexVector C = SetPartsOfComplexVector3D(vector{x, y, z}, Origin);
          // The loop reads its own output: k = 1 fills slot 9 with a turn of 120 degrees, and k =
          // 9 turns that again into slot 17 at 240. It must therefore run upwards.
          for (std::int32_t k = 1; k <= 16; ++k) O.set(k + 8, Turn(C, O.get(k), kTwoThirdsPi));
        }
      } else {
        L = afpZero ? 24 : 12;
        ComplexVector F = G(U, V);
        O.set(3, RefY(F, P));
        O.set(4, RefY(F, O.get(2)));
        F = RotN(M, n, G(U, VI[1] + 1));
        // Works like the loop with 16 steps above, with blocks of four: 1 to 4 give 5 to 8, which
        // in turn give 9 to 12.
        for (std::int32_t k = 1; k <= 8; ++k) O.set(k + 4, Turn(F, O.get(k), kTwoThirdsPi));
        if (afpZero)
          for (std::int32_t k = 1; k <= 12; ++k) O.set(k + 12, RefZ(G(U, J4), O.get(k)));
      }
      break;
    }

    case CatenoidField: {
      L = 16;
      O.set(2, RefY(G(1, 1), P));
      const ComplexVector F = G(1, V);
      O.set(3, RefX(F, P));
      O.set(4, RefX(F, O.get(2)));
      const std::int32_t a = UI[2], b = UI[3];
      for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, RotY(G((a + b) / 2, 1), O.get(k)));
      // The shift is twice the step between the nodes at the two detour indices and doubles the
      // eight points to 16.
      const ComplexVector T = Times(2.0, Minus(G(b, 1), G(a, 1)));
      for (std::int32_t k = 1; k <= 8; ++k) O.set(k + 8, Plus(O.get(k), T));
      break;
    }

    case FujimoriWeber: {
      const std::int32_t a = UI[2], b = UI[3], h = (a + b) / 2;
      // The symmetry numbers that re-evaluation assigns are at least 2; a
      // settings file holding others still gives finite angles.
      const std::int32_t R = std::max(RFW, 1), S = std::max(SFW, 1), T = std::max(TFW, 1);
      if (ChosenAssemblyNr == 2) {
        L = 2 * R;
        O.set(2, RefY(G(h, V), P));
        const ComplexVector F = G(a, V);
        for (std::int32_t I = 3; I <= std::min(2 * R, kMaxOrbit); ++I)
          O.set(I, Turn(F, O.get(I - 2), kTwoPi / R));
        break;
      }
      const bool rotations = IsOneOf(FF, {1, 4, 5, 6, 7});
      const bool mirrors = IsOneOf(FF, {0, 9, 10});
      // The first 2 * S points form one block; the rotations repeat it R times, the mirrors up to
      // T * S pairs. R = 3 and S = 2 give 12 tiles with rotations.
      L = rotations ? 2 * S * R : (mirrors ? 2 * T * S : 2 * S);
      const ComplexVector Fa = G(h, 1), Fb = G(a, V);
      // For T = 3 and R = 3 alpha is 30 degrees and beta 150. The steps below apply these two
      // mirrors alternately to the latest pair, and S decides how far the chain goes.
      const double alpha = kHalfPi - kPi / T, beta = kPi / R + kHalfPi;
      O.set(2, RefA(Fa, P, alpha));
      O.set(3, RefA(Fb, O.get(1), beta));
      O.set(4, RefA(Fb, O.get(2), beta));
      if (S >= 3) {
        O.set(5, RefA(Fa, O.get(3), alpha));
        O.set(6, RefA(Fa, O.get(4), alpha));
      }
      if (S >= 4) {
        O.set(7, RefA(Fb, O.get(5), beta));
        O.set(8, RefA(Fb, O.get(6), beta));
      }
      if (S == 6) {
        O.set(9, RefA(Fa, O.get(7), alpha));
        O.set(10, RefA(Fa, O.get(8), alpha));
        O.set(11, RefA(Fb, O.get(9), beta));
        O.set(12, RefA(Fb, O.get(10), beta));
      }
      // Slot 2S + k is the turn of slot k, so blocks written early in the loop feed later ones,
      // and block n ends up turned by (n - 1) * 2 * pi / R.
      if (rotations)
        for (std::int32_t k = 1; k <= std::min((R - 1) * 2 * S, kMaxOrbit); ++k)
          O.set(2 * S + k, Turn(Fb, O.get(k), kTwoPi / R));
      if (mirrors) {
        for (std::int32_t k = 1; k <= 2 * S; ++k) O.set(2 * S + k, RefY(G(h, V), O.get(k)));
        if (FF == 9)
          for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 8, RefA(Fa, O.get(k + 4), alpha));
      }
      break;
    }

    case CatenoidChain: {
      // The limited value is stored back in the global EE, so building an orbit changes the
      // parameter itself. All eight slots are then written, and L says how many are used.
      EE = std::max(std::min(EE, 8.0), 1.0);
      L = MyRound(EE);
      const std::int32_t j1 = (VI[1] + VI[2]) / 2, j2 = (VI[2] + VI[3]) / 2;
      O.set(2, RotY(G(U, j1), P));
      const ComplexVector T = Times(2.0, Minus(G(U, j1), G(U, j2)));
      O.set(3, Plus(O.get(1), T));
      O.set(4, Plus(O.get(2), T));
      for (std::int32_t k = 1; k <= 4; ++k) O.set(k + 4, RotY(G(U, j2), O.get(k)));
      break;
    }

    case Planar2Cat2:
      L = 4;
      // Slots 2 and 4 belong to the second grid's point, slots 1 and 3 to the first grid's. The
      // short orbit in GetComplexVectorOrbitInd keeps the same order for its two points.
      O.set(2, P0);
      O.set(3, RotN(ComplexZeroVector, YUnit, P));
      O.set(4, RotN(ComplexZeroVector, YUnit, P0));
      break;

    default:
      // Surfaces without a symmetry construction (the Enneper families, the
      // user's data) are their fundamental piece alone.
      L = 1;
      break;
  }
  // Large parameters can ask for more than the buffer holds: a saddle tower with E = 5 and four
  // periods asks for 80 and gets 64. The lower bound keeps slot 1 in use when a rounded count is
  // 0.
  return std::clamp(L, 1, kMaxOrbit);
}
}  // namespace

// Positive IZ selects a grid node, 0 the datum's random point, -1 to -3 the unit vectors x, y, z,
// and anything lower leaves the zero vector. The orbit's length is also copied to
// MyComplexSegmentOrbit.
void GetComplexVectorOrbitInd(std::int16_t IZ, std::int16_t JZ, ComplexVectorOrbit& TheComplexVectorOrbit) {
  ComplexVector P = ComplexZeroVector;
  switch (IZ) {
    case -3: P = ComplexZUnit; break;
    case -2: P = ComplexYUnit; break;
    case -1: P = ComplexXUnit; break;
    case 0:
      if (MyWeierstrassDatum != nullptr) P = MyWeierstrassDatum->ItsComplexRandomPoint;
      break;
    default:
      if (IZ >= 1 && MyComplex3DGrid != nullptr) P = (*MyComplex3DGrid)(std::min<std::int32_t>(IZ, MaxRes),
                                                                            std::clamp<std::int32_t>(JZ, 1, MaxRes));
      break;
  }
  // For the unit vectors and the origin P0 stays equal to P, so slot 2 of Planar2Cat2 yields the
  // identity matrix: that tile is drawn from the second grid and is not an image of the first.
  ComplexVector P0 = P;
  if (IZ >= 1 && TheSurface == Planar2Cat2 && MyComplex3DGrid0 != nullptr)
    P0 = (*MyComplex3DGrid0)(std::min<std::int32_t>(IZ, MaxRes), std::clamp<std::int32_t>(JZ, 1, MaxRes));

  auto& O = TheComplexVectorOrbit;
  // The test of WantsReflections applies to grid nodes only, so the tile matrices cover the full
  // symmetry group even while reflections are switched off. This short path does not touch
  // NumberOfTiles.
  if ((IZ >= 1 && !WantsReflections) || MyComplex3DGrid == nullptr || MyWeierstrassDatum == nullptr) {
    const std::int16_t length = TheSurface == Planar2Cat2 ? 2 : 1;
    O.ItsPoints[1] = P;
    if (length == 2) O.ItsPoints[2] = P0;
    O.ItsLength = length;
    MyComplexSegmentOrbit.ItsLength = length;
    return;
  }
  const auto L = static_cast<std::int16_t>(BuildOrbit(P, P0, Orbit{O}));
  O.ItsLength = L;
  MyComplexSegmentOrbit.ItsLength = L;
  NumberOfTiles = MyComplexSegmentOrbit.ItsLength;
}

void GetComplexSegmentOrbitInd(std::int16_t IZ1, std::int16_t JZ1, std::int16_t IZ2, std::int16_t JZ2,
                               ComplexSegmentOrbit& TheComplexSegmentOrbit) {
  GetComplexVectorOrbitInd(IZ1, JZ1, TheComplexSegmentOrbit.Orbit1);
  GetComplexVectorOrbitInd(IZ2, JZ2, TheComplexSegmentOrbit.Orbit2);
}

// Fills only the entries assigned below and leaves the rest of SymmetryCenters as they were. The
// centres come from the present grid nodes, so they go stale when the grid changes.
void ComputeItsSymmetryCenters() {
  if (TheSurface != Schwarz_PD_Family && TheSurface != Gyroid) return;
  if (MyComplex3DGrid == nullptr) return;
  const Complex3DGrid& grid = *MyComplex3DGrid;
  auto G = [&grid](std::int32_t i, std::int32_t j) { return Node(grid, i, j); };
  const std::int32_t U = UResolution, V = VResolution;
  auto& C = SymmetryCenters;
  C[1] = RealLinKombComplexVector3D(0.5, 0.5, G(1, 1), G(1, V));
  C[2] = RefZ(G(U, 1), C[1]);
  C[3] = RefY(G(U, (2 * V) / 3), C[1]);
  C[4] = RefY(G(U, (2 * V) / 3), C[2]);
  const ComplexVector Q = Pt(C[1], G(U, 1));
  // The centres 5 to 8 are 1 to 4 mirrored in the plane that BuildOrbit uses to get its slots 9 to
  // 16; the two constructions have to stay in step.
  for (std::int32_t n = 1; n <= 4; ++n) C[n + 4] = RefZ(Q, C[n]);
  const ComplexVector R = Pt(C[1], G(U, V / 3));
  C[9] = RefX(R, C[1]);
  C[10] = RefX(R, C[2]);
  // The same plane as the moved Fy in the gyroid branch of BuildOrbit, made by mirroring the
  // boundary node in the y plane through centre 3.
  const ComplexVector W = RefY(C[3], G(U, (2 * V) / 3));
  C[18] = RefY(W, C[3]);
  C[19] = RefY(W, C[4]);
  C[26] = Pt(C[7], C[5]);
  C[27] = Pt(C[7], C[6]);
  C[28] = Pt(C[7], C[9]);
}

bool TilesAreThoseOfADrawingUnderOption() {
  // At a non-zero angle this surface has 2 or 3 tiles, and 2 arises only from OptionTileCount with
  // Option held, so the count tells how the last orbit was built.
  return TheSurface == Symmetric4noid && AssociateFamilyParameter != 0.0 && NumberOfTiles == 2;
}

// The earlier value is kept and put back by the destructor, so that when these objects are nested,
// the end of an inner one does not clear the flag for the outer.
TilesOfThePlainDrawing::TilesOfThePlainDrawing() : was_(gTilesOfThePlainDrawing) { gTilesOfThePlainDrawing = true; }
TilesOfThePlainDrawing::~TilesOfThePlainDrawing() { gTilesOfThePlainDrawing = was_; }

void GetNumberOfTilesAndTMatrixForWeierstrassSurface() {
  ZeroTMatrix();
  // The index -4 matches no case and so passes the zero vector. The image of the origin is the
  // translation part of each tile's map, stored as row 4.
  GetComplexVectorOrbitInd(-4, 1, MyComplexVectorOrbit);
  // Set here as well, because the short path of GetComplexVectorOrbitInd leaves NumberOfTiles
  // unchanged.
  NumberOfTiles = MyComplexVectorOrbit.ItsLength;
  for (std::int32_t m = 1; m <= NumberOfTiles; ++m) {
    const ComplexVector& o = MyComplexVectorOrbit.ItsPoints[m];
    TMatrix(4, 1)[m] = o.X.Re;
    TMatrix(4, 2)[m] = o.Y.Re;
    TMatrix(4, 3)[m] = o.Z.Re;
  }
  // The unit vectors x, y, z give rows 1, 2, 3.
  for (std::int32_t row = 1; row <= 3; ++row) {
    GetComplexVectorOrbitInd(static_cast<std::int16_t>(-row), 1, MyComplexVectorOrbit);
    for (std::int32_t m = 1; m <= NumberOfTiles; ++m) {
      const ComplexVector& o = MyComplexVectorOrbit.ItsPoints[m];
      // Subtracting the origin's image leaves the linear part. A half turn about a line in the y
      // direction through (f, 0, h) sends the origin to (2f, 0, 2h) and the x unit vector to (2f -
      // 1, 0, 2h), so row 1 is (-1, 0, 0). Row 4 must therefore be filled first.
      TMatrix(row, 1)[m] = o.X.Re - TMatrix(4, 1)[m];
      TMatrix(row, 2)[m] = o.Y.Re - TMatrix(4, 2)[m];
      TMatrix(row, 3)[m] = o.Z.Re - TMatrix(4, 3)[m];
    }
  }
}
