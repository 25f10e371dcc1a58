// The Documentation menu with its Topics and Quick Help submenus.
#include "shell/DocumentationMenus.h"

#include <initializer_list>
#include <string_view>

#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "shell/CategoryPredicates.h"
#include "toolbox/Files.h"
#include "toolbox/Windows.h"

namespace {

// An empty list matches nothing. The list is searched from the front on each call, which is fine
// for the handful of constants given here.
bool InList(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}
// Both ends count, and hi below lo matches nothing. Where the bounds are named constants, a test
// covers whatever is numbered between them, so renumbering or inserting a constant changes what it
// selects.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A message of at most 255 bytes.
void TellText(const std::string& text) {
  Str255 message;
  // The cut counts bytes, not characters, so a multi-byte character at the limit can be split.
  // Shorter texts, also an empty one, pass whole.
  message.SetBytes(std::string_view(text).substr(0, Str255::kMaxLength));
  TellUser(message);
}

// Only ShowTeX asks this, to decide whether "ODE.pdf" is tried first. The numbers are written out
// here, while ATOFileNameOfCurrentObject switches on named constants, so a change to the category
// numbers must be carried over by hand.
bool IsODECategory(int c) { return InList(c, {38, 40, 41, 50, 51, 52, 53}); }

// Picks the file by a chain of tests in which the first match wins, so a special case has to stand
// before the general one. The name is only chosen here; whether it can be opened shows later, in
// ShowFormulas.
std::string SurfaceFile() {
  const int s = TheSurface;
  // DiniSurface appears twice in the chain. With AA exactly 0.5 it returns here; with any other
  // value, say 0.6, it falls through to "DiniKuenBreather.pdf" below. Moving this test after that
  // one would make the 0.5 case unreachable. UserSurface likewise matches only for the two
  // rotation types and otherwise runs on down the chain.
  if (InList(s, {Curvature1SurfOfRev, HyperbolicCurvatureMinus1SurfOfRev, ConicCurvatureMinus1SurfOfRev}) ||
      (s == DiniSurface && AA == 0.5) ||
      (s == UserSurface && (UserSurfaceType == RotationUserSurfaceType || UserSurfaceType == RotationUserSurfaceType2)))
    return "ConstKSurfofRev.pdf";
  if (s == DoubleBreatherSurface || InRange(s, OneSolitonSurface, BreatherSurface)) return "SGE_SolitonSurfaces.pdf";
  if (InList(s, {Moebius, Klein, KleinSym})) return "Moebius Strip.pdf";
  if (InList(s, {Steiner, CrossCap_Implicit, SteinerRoman_Implicit})) return "Cross-Cap.pdf";
  if (InList(s, {BoysSurface_Apery, BoysSurface_Bryant_Kusner, BoysSurface_Implicit})) return "BoySurfaces.pdf";
  if (InList(s, {DiniSurface, KuenSurface, ParametricBreather})) return "DiniKuenBreather.pdf";
  if (InRange(s, Scherk, Catalan)) return "CatalanHennebergScherk.pdf";
  if (s == Helcat) return "Helicoid-Catenoid.pdf";
  if (InRange(s, Neovius, SchoenTW)) return "FourTriplyPeriod.pdf";
  if (s == CatenoidField || s == CatenoidChain) return "CatChainField.pdf";
  if (s == FujimoriWeber) return "FujimoriWeber Choose ff.pdf";
  if (s == Planar2Cat2) return "Two Planar Two Catenoid Ends.pdf";
  if (InList(s, {Hyperboloid_1_Sheet_Implicit, Hyperboloid_2_Sheet_Implicit, Cone_Implicit}) ||
      InRange(s, Hyperboloid1, HyperbolicParaboloid))
    return "QuadraticSurfaces.pdf";
  if (InList(s, {Torus_Implicit, DupinCyclides_Implicit, MonkeySaddle, Torus, Cyclide}))
    return "MonkeyTorusCyclide.pdf";
  if (InRange(s, CayleyCubic_Implicit, Drossel_Implicit) || s == UserDefined_Implicit) return "ImplicitAlgebraic.pdf";
  if (InRange(s, Pretzel_Implicit, DecoCube_Implicit) || s == JoinTwoTori_Implicit || s == DecoTetra_Implicit)
    return "ImplicitCompact.pdf";
  if (InRange(s, Catenoid_Implicit, ScherkDoubly_Implicit)) return "EarlyMinimalSurfaces.pdf";
  if (InRange(s, AnandSurface, AnandSurface4)) return "AnandSurface.pdf";
  if (InList(s, {LissajousSurface, NormOneFamily, DoubleHelix, Column})) return "PlayWithFormulas.pdf";
  if (s == WhitneyUmbrella || s == RightConoid) return "RuledSurfaces.pdf";
  if (s == CliffordTorus || s == Clifford_HopfTorus) return "Clifford_Tori.pdf";
  // Empty means no file is assigned, and ShowFormulas then goes on to its other names.
  return {};
}

}  // namespace

void LaunchURL(const std::string& theURL) {
  // Zero counts as success and is passed over silently; any other code goes to TellErr unchanged.
  const int32_t code = MBLaunchURL(theURL);
  if (code != 0) TellErr(code);
}

std::string ATOFileNameOfCurrentObject() {
  switch (TheCategory) {
    case ODE3D1stOrderCategory: return "ODEexamples3D1st.pdf";
    case ODE2D1stOrderCategory:
    case ODE1D2ndOrderCategory:
    case ODE2D2ndOrderCategory:
    // These four categories share one file. ForcedDuffingOscillator1D is the exception: its empty
    // result makes ShowFormulas look for a file named after the object's menu text.
    case ODE1D1stOrderCategory: return TheODE == ForcedDuffingOscillator1D ? std::string() : "ODEexamples1D2D.pdf";
    case CentralForceCategory: return "Central Force.pdf";
    case ODE3D2ndOrderCategory:
      // The two oscillator systems are singled out, and every other ODE of this category gets the
      // charged particle text.
      return (TheODE == CoupledOscillators3D || TheODE == ForcedOscillators3D) ? "ODEexamples3D2nd.pdf"
                                                                               : "Charged_Particle_Motion.pdf";
    case PlaneCurveCategory:
      if (InRange(ThePlaneCurve, CubicPolynomialGraph, EllipticCubic) || ThePlaneCurve == ParametrizedNodalCubic)
        return "Cubic Curves.pdf";
      if (InList(ThePlaneCurve, {TacnodalQuartic, TeissierExample, UserImplicitPlaneCurve}))
        return "Implicit Plane Curves.pdf";
      if (ThePlaneCurve == UserParametricPlaneCurve) return "User Plane Curves.pdf";
      return {};
    case SpaceCurveCategory:
      if (TheSpaceCurve == UserImplicitSpaceCurve) return "UserImplicitSpaceCurve.pdf";
      if (TheSpaceCurve == UserCurvatureAndTorsionSpaceCurve) return "UserByCurvatureAndTorsion.pdf";
      if (TheSpaceCurve == ConstCurvatureBrannic) return "Autoevolute.pdf";
      if (TheSpaceCurve == UserParametricSpaceCurve) return "UserParametrized.pdf";
      return {};
    case SurfaceCategory: return SurfaceFile();
    case ConformalMapCategory:
      // The returned texts are complete file names, with their spaces and arrows, so they must
      // match the documents letter for letter.
      switch (TheConformalMap) {
        case ZInverse: return "z --> inv(z).pdf";
        case ZPlusOneOverZ: return "z --> z + inv(z).pdf";
        case Fractional_Linear: return "z --> (az+b)inv(cz+d).pdf";
        case Moebius_Contraction: return "z --> (z+cc)inv(1+conj(cc)z).pdf";
        case TanhMap: return "z --> tanh(z).pdf";
        case EllipticFcnMap: return "z --> sn(z,m).pdf";
        default: return {};
      }
    case PolyhedraCategory:
      return (InRange(ThePolyhedronName, ATetrahedron, AnIcosahedron) ||
              InRange(ThePolyhedronName, ACubeOctahedron, ABuckyball))
                 ? "Platonics.pdf"
                 : std::string();
    case WaveCategory: return TheWaveEquation == KdVEquation ? "KdV Traveling Wave.pdf" : std::string();
    default: return {};
  }
}

// Each attempt ends the function only when DisplayATOInPDFVersion returns true. An assigned file
// that fails to open is therefore no dead end: the later names are still tried, and the message
// comes only after all have failed.
void ShowFormulas() {
  const std::string file = ATOFileNameOfCurrentObject();
  if (!file.empty() && DisplayATOInPDFVersion(file)) return;
  if (TheSurfaceType == VoxelsType && DisplayATOInPDFVersion("Hydrogen.pdf")) return;
  if (DisplayATOInPDFVersion(TheCurrentObjectName.ToStdString() + ".pdf")) return;
  TellUser("Text not yet written");
}

void ShowTeX() {
  // The && keeps other categories from trying "ODE.pdf" at all, and an ODE category whose file
  // opens stops here.
  if (IsODECategory(TheCategory) && DisplayATOInPDFVersion("ODE.pdf")) return;
  DisplayATOInPDFVersion(TheCurrentCategoryName.ToStdString() + ".pdf");
}

// The page name goes in whole. DoHelpMenu2 shows the result through TellText, so a very long name
// costs the end of the sentence.
std::string TutorialMoviesMissingText(const std::string& page) {
  return "The tutorial movies page \"" + page + "\" is not in the documentation folder \"Daduraderur\" beside "
         "the program.";
}

void DoHelpMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr) {
  // Tested before the range, so this item reports a missing page even if its number lies within
  // the Quick Help range. The range's other items drop the result and stay silent.
  if (theItemCmdID == kCmdQuickHelpLinkToTutorialMovies) {
    if (!DisplayATOInPDFVersion(theItemAppStr)) TellText(TutorialMoviesMissingText(theItemAppStr));
  } else if (theItemCmdID >= kCmdQuickHelpFirst && theItemCmdID <= kCmdQuickHelpLast)
    DisplayATOInPDFVersion(theItemAppStr);
}

// Items with a fixed target have their own case. The rest are opened by their menu text, which
// serves as the file name, so rewording such an item also changes the file it asks for.
void DoDocumentationMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr) {
  switch (theItemCmdID) {
    case kCmdDocumentationAboutTheDocumentation: DisplayATOInPDFVersion("AboutdaduradErur.pdf"); break;
    case kCmdDocumentationAboutThisObject: ShowFormulas(); break;
    case kCmdDocumentationAboutThisCategory: ShowTeX(); break;
    case kCmdDocumentationOnlineHTMLDocumentation: TellText(kNoOnlineDocumentationText); break;
    case kCmdDocumentationCrossLinkedCollectedATOs: DisplayATOInPDFVersion("ATO_URL_Collection.pdf"); break;
    default:
      // The literal ranges skip 2119 and 2128. A command that meets none of these conditions does
      // nothing.
      if (theItemCmdID == kCmdDocumentationLocalHTMLDocumentation || InRange(theItemCmdID, 2114, 2118) ||
          InRange(theItemCmdID, 2120, 2127) || theItemCmdID == 2129 ||
          InRange(theItemCmdID, kCmdTopicsFirst, kCmdTopicsLast))
        DisplayATOInPDFVersion(theItemAppStr);
      break;
  }
}

// The command number is ignored: whatever text arrives is taken as the file name, and a failure is
// not reported from here.
void DoTopicsMenu2(int32_t, const MBAppString& theItemAppStr) { DisplayATOInPDFVersion(theItemAppStr); }
