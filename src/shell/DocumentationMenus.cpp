// The Documentation menu with its Topics and Quick Help submenus.
#include "shell/DocumentationMenus.h"

#include <initializer_list>

#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "shell/CategoryPredicates.h"
#include "toolbox/Files.h"
#include "toolbox/Windows.h"

namespace {

constexpr int32_t kCmdHelpTutorialMovies = 2003;

bool InList(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool IsODECategory(int c) { return InList(c, {38, 40, 41, 50, 51, 52, 53}); }

std::string SurfaceFile() {
  const int s = TheSurface;
  if (InList(s, {501, 503, 504}) || (s == 802 && AA == 0.5) ||
      (s == 1548 && (UserSurfaceType == 1541 || UserSurfaceType == 1542)))
    return "ConstKSurfofRev.pdf";
  if (s == 312 || InRange(s, 810, 815)) return "SGE_SolitonSurfaces.pdf";
  if (InList(s, {601, 602, 608})) return "Moebius Strip.pdf";
  if (InList(s, {603, 1108, 1110})) return "Cross-Cap.pdf";
  if (InList(s, {605, 606, 1109})) return "BoySurfaces.pdf";
  if (InList(s, {802, 803, 804})) return "DiniKuenBreather.pdf";
  if (InRange(s, 902, 904)) return "CatalanHennebergScherk.pdf";
  if (s == 905) return "Helicoid-Catenoid.pdf";
  if (InRange(s, 931, 934)) return "FourTriplyPeriod.pdf";
  if (s == 937 || s == 939) return "CatChainField.pdf";
  if (s == 938) return "FujimoriWeber Choose ff.pdf";
  if (s == 940) return "Two Planar Two Catenoid Ends.pdf";
  if (InList(s, {1102, 1103, 1105}) || InRange(s, 1504, 1506)) return "QuadraticSurfaces.pdf";
  if (InList(s, {1106, 1107, 1507, 1514, 1515})) return "MonkeyTorusCyclide.pdf";
  if (InRange(s, 1112, 1117) || s == 1132) return "ImplicitAlgebraic.pdf";
  if (InRange(s, 1118, 1123) || s == 1125 || s == 1126) return "ImplicitCompact.pdf";
  if (InRange(s, 1128, 1131)) return "EarlyMinimalSurfaces.pdf";
  if (InRange(s, 1301, 1304)) return "AnandSurface.pdf";
  if (InList(s, {1508, 1512, 1522, 1523})) return "PlayWithFormulas.pdf";
  if (s == 1509 || s == 1510) return "RuledSurfaces.pdf";
  if (s == 1516 || s == 1517) return "Clifford_Tori.pdf";
  return {};
}

}  // namespace

void LaunchURL(const std::string& theURL) {
  const int32_t code = MBLaunchURL(theURL);
  if (code != 0) TellErr(code);
}

std::string ATOFileNameOfCurrentObject() {
  switch (TheCategory) {
    case 38: return "ODEexamples3D1st.pdf";
    case 40:
    case 50:
    case 51:
    case 53: return TheODE == 3604 ? std::string() : "ODEexamples1D2D.pdf";
    case 41: return "Central Force.pdf";
    case 52: return (TheODE == 3901 || TheODE == 3902) ? "ODEexamples3D2nd.pdf" : "Charged_Particle_Motion.pdf";
    case 2401:
      if (InRange(ThePlaneCurve, 2531, 2535) || ThePlaneCurve == 2537) return "Cubic Curves.pdf";
      if (InList(ThePlaneCurve, {2540, 2541, 2547})) return "Implicit Plane Curves.pdf";
      if (ThePlaneCurve == 2551) return "User Plane Curves.pdf";
      return {};
    case 2402:
      if (TheSpaceCurve == 2629) return "UserImplicitSpaceCurve.pdf";
      if (TheSpaceCurve == 2630) return "UserByCurvatureAndTorsion.pdf";
      if (TheSpaceCurve == 2634) return "Autoevolute.pdf";
      if (TheSpaceCurve == 2636) return "UserParametrized.pdf";
      return {};
    case 2403: return SurfaceFile();
    case 2404:
      switch (TheConformalMap) {
        case 2906: return "z --> inv(z).pdf";
        case 2907: return "z --> z + inv(z).pdf";
        case 2909: return "z --> (az+b)inv(cz+d).pdf";
        case 2910: return "z --> (z+cc)inv(1+conj(cc)z).pdf";
        case 2913: return "z --> tanh(z).pdf";
        case 2918: return "z --> sn(z,m).pdf";
        default: return {};
      }
    case 2405:
      return (InRange(ThePolyhedronName, 3001, 3005) || InRange(ThePolyhedronName, 3007, 3009)) ? "Platonics.pdf"
                                                                                               : std::string();
    case 2407: return TheWaveEquation == 20 ? "KdV Traveling Wave.pdf" : std::string();
    default: return {};
  }
}

void ShowFormulas() {
  const std::string file = ATOFileNameOfCurrentObject();
  if (!file.empty() && DisplayATOInPDFVersion(file)) return;
  if (TheSurfaceType == VoxelsType && DisplayATOInPDFVersion("Hydrogen.pdf")) return;
  if (DisplayATOInPDFVersion(TheCurrentObjectName.ToStdString() + ".pdf")) return;
  TellUser("Text not yet written");
}

void ShowTeX() {
  if (IsODECategory(TheCategory) && DisplayATOInPDFVersion("ODE.pdf")) return;
  DisplayATOInPDFVersion(TheCurrentCategoryName.ToStdString() + ".pdf");
}

void DoHelpMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr) {
  if (theItemCmdID == kCmdHelpTutorialMovies)
    LaunchURL(kTutorialMoviesURL);
  else if (theItemCmdID >= 2001 && theItemCmdID <= 2014)
    DisplayATOInPDFVersion(theItemAppStr);
}

void DoDocumentationMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr) {
  switch (theItemCmdID) {
    case kCmdDocumentationAboutTheDocumentation: DisplayATOInPDFVersion("AboutdaduradErur.pdf"); break;
    case kCmdDocumentationAboutThisObject: ShowFormulas(); break;
    case kCmdDocumentationAboutThisCategory: ShowTeX(); break;
    case kCmdDocumentationOnlineHTMLDocumentation: LaunchURL(kOnlineDocumentationURL); break;
    case kCmdDocumentationCrossLinkedCollectedATOs: DisplayATOInPDFVersion("ATO_URL_Collection.pdf"); break;
    default:
      if (theItemCmdID == kCmdDocumentationLocalHTMLDocumentation || InRange(theItemCmdID, 2114, 2118) ||
          InRange(theItemCmdID, 2120, 2127) || theItemCmdID == 2129 || InRange(theItemCmdID, 1901, 1905))
        DisplayATOInPDFVersion(theItemAppStr);
      break;
  }
}

void DoTopicsMenu2(int32_t, const MBAppString& theItemAppStr) { DisplayATOInPDFVersion(theItemAppStr); }
