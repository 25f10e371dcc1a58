// The surface dispatcher and the stereographic maps.
#include "surfaces/SurfaceDispatcher.h"

#include <cmath>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "render/SpecialArrays.h"
#include "surfaces/ConstantCurvatureSurfaces.h"
#include "surfaces/ElementarySurfaces.h"
#include "surfaces/MinimalClosedForms.h"
#include "math/Quaternions.h"
#include "surfaces/DemonstrationSurfaces.h"
#include "surfaces/NonOrientableSurfaces.h"
#include "surfaces/RevolutionProfiles.h"
#include "surfaces/RibaucourSurfaces.h"
#include "surfaces/ToriInS3.h"
#include "surfaces/UserSurfaces.h"

namespace {
// The point of the surface with a row in the table; false for any other id.
bool SurfaceRow(int id, double u, double v, vector& p) {
  // On an id without a row p is left as it was. XYZ relies on this: it puts its fallback point
  // into p beforehand and ignores the returned flag.
  switch (id) {
    case Oberwolfach: p = OberwolfachXYZ(u, v); return true;
    case PlaneAndCone: p = PlanarXYZ(u, v); return true;
    case Paraboloid: p = ParaboloidXYZ(u, v); return true;
    case Ellipsoid: p = EllipsoidXYZ(u, v); return true;
    case Hyperboloid1: p = Hyperboloid1XYZ(u, v); return true;
    case Hyperboloid2: p = Hyperboloid2XYZ(u, v); return true;
    case HyperbolicParaboloid: p = HyperbolicParaboloidXYZ(u, v); return true;
    case MonkeySaddle: p = MonkeySaddleXYZ(u, v); return true;
    case LissajousSurface: p = LissajousSurfaceXYZ(u, v); return true;
    case WhitneyUmbrella: p = WhitneyUmbrellaXYZ(u, v); return true;
    case RightConoid: p = RightConoidXYZ(u, v); return true;
    case SnailShell: p = SnailShellXYZ(u, v); return true;
    case NormOneFamily: p = NormOneFamilyXYZ(u, v); return true;
    case Torus: p = TorusXYZ(u, v); return true;
    case Cyclide: p = CyclideXYZ(u, v); return true;
    case DoubleHelix: p = DoubleHelixXYZ(u, v); return true;
    case ProjectedSphere: p = ProjectedSphereXYZ(u, v); return true;
    case Moebius: p = MoebiusXYZ(u, v); return true;
    case Klein: p = KleinXYZ(u, v); return true;
    case Steiner: p = SteinerXYZ(u, v); return true;
    case CrossCap: p = CrossCapXYZ(u, v); return true;
    case BoysSurface_Apery: p = BoysSurface_AperyXYZ(u, v); return true;
    case BoysSurface_Bryant_Kusner: p = BoysSurface_Bryant_KusnerXYZ(u, v); return true;
    case BryantsWillmoreRP2S:
      // One id serves both the surface and its inversion, so the flag is read at every evaluation
      // and changing it needs no new TheSurface.
      p = WantsSurfaceInverted ? InvertedBryantsWillmoreRP2sXYZ(u, v) : BryantsWillmoreRP2sXYZ(u, v);
      return true;
    case KleinSym: p = KleinSymXYZ(u, v); return true;
    case InvertedBoys: p = InvertedBoysXYZ(u, v); return true;
    case DihedralSymmetryKusner: p = DihedralSymmetryKusnerXYZ(u, v); return true;
    case MorinEversionMidpoint: p = MorinEversionMidpointXYZ(u, v); return true;
    case Enneper: p = EnneperXYZ(u, v); return true;
    case Scherk: p = ScherkXYZ(u, v); return true;
    case Henneberg: p = HennebergXYZ(u, v); return true;
    case Catalan: p = CatalanXYZ(u, v); return true;
    case Helcat: p = HelCatXYZ(u, v); return true;
    case DiniSurface: p = DiniXYZ(u, v); return true;
    case KuenSurface: p = KuenXYZ(u, v); return true;
    case ParametricBreather: p = ParametricBreatherXYZ(u, v); return true;
    case ParametricTwoSoliton: p = ParametricTwoSolitonXYZ(u, v); return true;
    case ParametricBreather2: p = ParametricBreather2XYZ(u, v); return true;
    case SievertEnneperSurface: p = SievertEnneperXYZ(u, v); return true;
    case Curvature1SurfOfRev: p = Curvature1SurfOfRevXYZ(u, v); return true;
    case HyperbolicCurvatureMinus1SurfOfRev: p = HyperbolicCurvatureMinus1SurfOfRevXYZ(u, v); return true;
    case ConicCurvatureMinus1SurfOfRev: p = ConicCurvatureMinus1SurfOfRevXYZ(u, v); return true;
    case SphericalHelicoidSurface: p = SphericalHelicoidXYZ(u, v); return true;
    case Loc_RibaucourOfVacuum1: p = Loc_RibaucourOfVacuum1XYZ(u, v); return true;
    case Loc_RibaucourOfVacuum2: p = Loc_RibaucourOfVacuum2XYZ(u, v); return true;
    case Loc_KEqualMinus1Breather: p = Loc_KEqualMinus1BreatherXYZ(u, v); return true;
    case Loc_KEqualMinus12Soliton: p = Loc_KEqualMinus12SolitonXYZ(u, v); return true;
    case Isothermic_RibaucourOfLine1: p = Isothermic_RibaucourOfLine1XYZ(u, v); return true;
    case Isothermic_RibaucourOfLine2: p = Isothermic_RibaucourOfLine2XYZ(u, v); return true;
    case Isothermic_RibaucourOfCylinder1: p = Isothermic_RibaucourOfCylinder1XYZ(u, v); return true;
    case Isothermic_RibaucourOfCylinder2: p = Isothermic_RibaucourOfCylinder2XYZ(u, v); return true;
    case MultiSoliton_I:
    case OneSoliton_Z:
    case TwoSoliton_Z:
    case TwoSoliton_Z1_Z2:
    case ThreeSoliton_I_I_Z:
    case ThreeSoliton_I_Z_Z:
    case FourSoliton_I_I_I_Z:
    case FourSoliton_I_I_Z_Z:
    case FourSoliton_I_Z_Z_Z:
    // Ten ids share this routine, which is passed only u and v and not the id.
    case FourSoliton_I_I_Z1_Z2: p = WardSolitonXYZ(u, v); return true;
    case AnandSurface: p = AnandXYZ(u, v); return true;
    case AnandSurface2:
    case AnandSurface3:
    case AnandSurface4: p = Anand2XYZ(u, v); return true;
    case CliffordTorus:
    case Clifford_HopfTorus:
    case LinkedClifford_HopfTori:
    // These four surfaces live in the 3-sphere: SXYZ gives the point there, and the projection
    // writes its image in space straight into p. Their defaults choose the projection point
    // through ProjectFromAngle.
    case Pinkall_Torus: StereographiclyProjectS3ToR3(SXYZ(u, v), p); return true;
    case Column: p = ColumnXYZ(u, v); return true;
    case DiracBelt: p = DiracBeltXYZ(u, v); return true;
    case FeynmannPlate: p = FeynmannPlateXYZ(u, v); return true;
    case ConstantWidth: p = ConstantWidthXYZ(u, v); return true;
    case LoopForSO3: p = LoopForSO3XYZ(u, v); return true;
    case UserSurface: p = UserSurfaceXYZ(u, v); return true;
    default: return false;
  }
}

// The factor is 1 / (2h), so both arguments must be points taken h to either side of the same
// place. For x = u*u at u = 1 the difference is 4h, and 4h * 32768 = 2, the exact derivative. Step
// and factor are powers of two and must be changed together.
vector DifferenceQuotient(const vector& plus, const vector& minus) {
  return ScalarTimesVector(kSurfaceDerivativeFactor, VectorDiffFcn(plus, minus));
}
}  // namespace

// Finds out whether a row exists by evaluating it at (0, 0) and dropping the point, so the table
// needs no separate list of ids. The exceptions are the rows named below, which would alter
// parameters merely by being asked. A new row that writes to parameters belongs in that list, and
// a row taken out of the table has to leave it too.
bool SurfaceHasFormula(int surfaceId) {
  vector unused;
  switch (surfaceId) {
    // These rows write parameters back as they evaluate; answer without calling them.
    case LissajousSurface:
    case ProjectedSphere:
    case ParametricTwoSoliton:
    case DiniSurface:
    case Henneberg:
    case Catalan:
    case Helcat:
    case LinkedClifford_HopfTori:
    case LoopForSO3:
    case UserSurface:
      return true;
    default:
      // Only the flag counts here; a point at (0, 0) that is infinite or not a number does not
      // change the answer.
      return SurfaceRow(surfaceId, 0.0, 0.0, unused);
  }
}

// Works in layers: the origin first, then the carrier of the torus curve if that curve is current,
// and last the row of TheSurface, which overrides both when there is one. The result is therefore
// defined for any id.
vector XYZ(double u, double v) {
  // Tested here as well, so that the many evaluations of a fill need no call.
  if (NeedsToCreateSpecialArrays) CreateSpecialArraysAndUseParameters();
  vector result = Origin;
  if (TheSpaceCurve == ConstCurvatureOnTorus) {
    // The carrier surface of the curve of constant curvature on a torus.
    if (ChooseSurfaceForCurve < 3) {
      // Needs MM different from zero. The ring has centre radius AA*MM and turns by v / MM, so a
      // step in v covers a length of AA times that step along the centre circle, whatever MM is.
      // With AA = 2, MM = 3 and v = 6 the radius is 6, the angle 2 and the length 12, which is
      // AA*v. A larger MM thus bends the tube less without stretching it.
      const double r = BB * std::cos(u) + AA * MM;
      result = vector{r * std::cos(v / MM), r * std::sin(v / MM), CC * std::sin(u)};
    } else {
      // The straight counterpart of the ring: the same cross-section with half-axes BB and CC,
      // carried along the y axis at AA per unit of v. Apart from a shift of AA*MM in x, it is the
      // limit of the ring as MM grows.
      result = vector{BB * std::cos(u), AA * v, CC * std::sin(u)};
    }
  }
  // The flag is dropped on purpose: for an id without a row, result keeps the value chosen above.
  SurfaceRow(TheSurface, u, v, result);
  return result;
}

// Costs two full evaluations of the surface. At the edge of the range one of them lies h outside
// it, so surface formulas must cope with arguments slightly beyond UMin and UMax.
vector XYZ_U(double u, double v) {
  return DifferenceQuotient(XYZ(u + kSurfaceDerivativeStep, v), XYZ(u - kSurfaceDerivativeStep, v));
}

// Same scheme in v. The ranges that stop short of 0 and pi, such as 0.01 for the Pinkall torus,
// leave a margin far wider than h, so the outer sample does not reach those values either.
vector XYZ_V(double u, double v) {
  return DifferenceQuotient(XYZ(u, v + kSurfaceDerivativeStep), XYZ(u, v - kSurfaceDerivativeStep));
}

// The divisor d is at least 1, so there is no division by zero. The third coordinate is written
// with d alone, as 2 - d equals 1 - u^2 - v^2. The plane's origin goes to (0, 0, 1), points of the
// unit circle stay where they are, and (2, 0) has d = 5 and goes to (0.8, 0, -0.6).
vector StereoProject2Sphere(double u, double v) {
  const double d = u * u + v * v + 1.0;
  return vector{2.0 * u / d, 2.0 * v / d, (2.0 - d) / d};
}

// Undoes StereoProject2Sphere: (0.8, 0, -0.6) gives 0.8 / 0.4 = 2, back to (2, 0). The closer Z is
// to -1, the smaller the divisor and the farther out the image.
vector StereoProj2Plane(const vector& sp) { return vector{sp.X / (1.0 + sp.Z), sp.Y / (1.0 + sp.Z), 0.0}; }
