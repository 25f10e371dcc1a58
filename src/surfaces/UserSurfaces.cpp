// The user-defined parametric surfaces.
#include "surfaces/UserSurfaces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "formula/ExpBindings.h"
#include "formula/ParameterTexts.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/RegulaFalsi.h"
#include "surfaces/DemonstrationSurfaces.h"
#include "surfaces/RevolutionProfiles.h"
#include "toolbox/NumberText.h"
#include "toolbox/Windows.h"

namespace {
// Both the step given to the root search and the step by which a narrowed end is then moved back.
constexpr double kCheckStep = 3.814697265625e-06;  // 2^-18

// False once the check refused the radius: the table then holds nothing.
bool gProfileTableIsValid = false;

double F2At(double u) {
  // EXPR_U is left at this u, so a caller that needs another value must set it again.
  EXPR_U = u;
  return GetExpRealValue(gExpRealUser2);
}

// The four-panel Simpson rule of the height speed.
double IntegralOfUserDHT(double a, double b) {
  // The weights 1, 4, 2, 4, 1 add up to 12, so a constant speed c gives exactly (b - a) c. With b
  // < a the result is negative, which UserHT needs for a u below its table node.
  return (b - a) / 12.0 *
         (UserDHT(a) + 4.0 * UserDHT((3.0 * a + b) / 4.0) + 2.0 * UserDHT((a + b) / 2.0) +
          4.0 * UserDHT((a + 3.0 * b) / 4.0) + UserDHT(b));
}

double T(double u) {
  // Positive exactly where the slope of F2 lies strictly between -1 and 1: slope 0.6 gives 0.64,
  // slope 1 gives 0.
  const double d = UserDr(u);
  return 1.0 - d * d;
}

void Tell(const std::string& text) {
  Str255 message;
  message.SetBytes(text.substr(0, 255));
  TellUser(message);
}

// T sampled at UMin + k s, k = 0 .. UResolution, s = (UMax - UMin)/UResolution.
std::int32_t Sample(double& s) {
  // The upper limit 241 lets the n + 1 samples just fill the 242 entries, and the lower limit 1
  // keeps the division by n defined.
  const std::int32_t n = std::clamp<std::int32_t>(UResolution, 1, 241);
  s = (UMax - UMin) / n;
  for (std::int32_t k = 0; k <= n; ++k) ValuesAlongCurveArray[k] = T(UMin + k * s);
  return n;
}

bool Check4UMax() {
  double s = 0.0;
  const std::int32_t n = Sample(s);
  // Written as a negation so that a sample that is not a number is refused too.
  if (!(ValuesAlongCurveArray[0] > 0.0)) return false;
  std::int32_t m = 0;
  while (m < n && ValuesAlongCurveArray[m + 1] > 0.0) ++m;
  // m is the last sample of the unbroken good run from UMin, so the limit lies in the next cell.
  // With UMin 0, UMax 10, n 10 and a slope too steep from 6.4 on, m is 6 and the search runs from
  // 6 to 7.
  if (m < n) {
    const double lower = UMin + m * s;
    double root = UMax, value = 0.0;
    if (ImprovedRegulaFalsi(T, lower, UMin + (m + 1) * s, kCheckStep, root, value, false)) UMax = root;
    // Never below the last sample where the radius was fine.
    while (T(UMax) < 0.0 && UMax - kCheckStep >= lower) UMax = UMax - kCheckStep;
    if (!AnimationInProgress) Tell("resetted umax =" + StrOf(UMax));
  }
  return true;
}

bool Check4UMin() {
  double s = 0.0;
  const std::int32_t n = Sample(s);
  if (ValuesAlongCurveArray[0] > 0.0) return true;
  // Looks for the first good sample after UMin. The search stops at n without testing it, so a
  // radius that is good at the last sample alone counts as refused.
  std::int32_t m = 1;
  while (m < n && !(ValuesAlongCurveArray[m] > 0.0)) ++m;
  if (m >= n) return false;
  const double upper = UMin + m * s;
  double root = UMin, value = 0.0;
  if (ImprovedRegulaFalsi(T, UMin + (m - 1) * s, upper, kCheckStep, root, value, false)) UMin = root;
  while (T(UMin) < 0.0 && UMin + kCheckStep <= upper) UMin = UMin + kCheckStep;
  if (!AnimationInProgress) Tell("resetted umin =" + StrOf(UMin));
  return true;
}
}  // namespace

double UserDr(double u) {
  const double plus = F2At(u + 1.52587890625e-05);
  const double minus = F2At(u - 1.52587890625e-05);
  // The two samples lie 2^-15 apart, hence the factor 32768. For F2 = u/2 they differ by 2^-16,
  // which gives 0.5.
  return (plus - minus) * 32768.0;
}

double UserDHT(double u) {
  const double d = UserDr(u);
  // On a profile by arclength the squares of height speed and radius speed add up to 1: slope 0.6
  // gives 0.8. The absolute value keeps the root real where a difference step reaches a slope just
  // above 1.
  return std::sqrt(std::fabs(1.0 - d * d));
}

void CreateType2SurfOfRevArray() {
  const std::int32_t r = std::clamp<std::int32_t>(UResolution, 1, 241);
  Curvature1SurfOfRevArray[1] = 0.0;
  if (r > 1) {
    const double h = (UMax - UMin) / (r - 1);
    double t = UMin;
    for (std::int32_t k = 1; k <= r - 1; ++k) {
      // A running sum over r - 1 cells: entry 1 is height 0 at UMin, and entry k + 1 adds the
      // integral over cell k.
      Curvature1SurfOfRevArray[k + 1] = Curvature1SurfOfRevArray[k] + IntegralOfUserDHT(t, t + h);
      t = t + h;
    }
  }
  gProfileTableIsValid = true;
  NeedsToCreateSpecialArrays = false;
}

double UserHT(double u) {
  // Must come before the node is computed, since building the table may move UMin and UMax.
  if (NeedsToCreateSpecialArrays) CreateUserSurfaceArrays();
  if (!gProfileTableIsValid) return std::nan("");
  const std::int32_t r = std::clamp<std::int32_t>(UResolution, 1, 241);
  const std::int32_t j = NearestTableNode(u, UMin, UMax, r) + 1;
  // The parameter of entry j: with UMin 0, UMax 10 and r 11, entry 4 stands for u = 3. Only the
  // stretch from there to u is integrated afresh.
  const double tj = r > 1 ? UMin + (j - 1) * (UMax - UMin) / (r - 1) : UMin;
  return Curvature1SurfOfRevArray[j] + IntegralOfUserDHT(tj, u);
}

bool UserProfileIsRefused() {
  return TheSurface == UserSurface && UserSurfaceType == RotationUserSurfaceType2 && !gProfileTableIsValid;
}

bool CheckUserDr() {
  UpdateParameterReferences();
  bool ok = Check4UMax();
  // The upper check needs a good sample at UMin. When it fails there, UMin is moved first, and the
  // upper end is checked again because the good run from the new UMin may stop before UMax.
  if (!ok && Check4UMin()) ok = Check4UMax();
  return ok;
}

void CreateUserSurfaceArrays() {
  if (UserSurfaceType != RotationUserSurfaceType2) {
    NeedsToCreateSpecialArrays = false;
    return;
  }
  if (CheckUserDr()) {
    CreateType2SurfOfRevArray();
  } else {
    // No table: the form gives no point until a radius passes the check.
    gProfileTableIsValid = false;
    // Cleared after a refusal as well; otherwise each call of UserHT would repeat the check and
    // the message.
    NeedsToCreateSpecialArrays = false;
    Tell(kNoUsefulProfileMessage);
  }
}

vector UserSurfaceXYZ(double u, double v) {
  EXPR_U = u;
  EXPR_V = v;
  UpdateParameterReferences();
  switch (UserSurfaceType) {
    case CartesianUserSurfaceType:
      return vector{GetExpRealValue(gExpRealUser1), GetExpRealValue(gExpRealUser2), GetExpRealValue(gExpRealUser3)};
    case PolarUserSurfaceType: {
      const double R = GetExpRealValue(gExpRealUser1);
      const double theta = GetExpRealValue(gExpRealUser2);
      const double phi = GetExpRealValue(gExpRealUser3);
      // phi is measured from the z axis and theta turns around it, so phi = 0 gives (0, 0, R).
      return vector{R * std::sin(phi) * std::cos(theta), R * std::sin(phi) * std::sin(theta), R * std::cos(phi)};
    }
    case CylindricalUserSurfaceType: {
      const double r = GetExpRealValue(gExpRealUser1);
      const double theta = GetExpRealValue(gExpRealUser2);
      return vector{r * std::cos(theta), r * std::sin(theta), GetExpRealValue(gExpRealUser3)};
    }
    case RotationUserSurfaceType: {
      const double x = GetExpRealValue(gExpRealUser1);
      const double r = GetExpRealValue(gExpRealUser2);
      return vector{x, r * std::cos(v), r * std::sin(v)};
    }
    case RotationUserSurfaceType2: {
      const double x = UserHT(u);
      // A refused radius gives no point at all, not a flat disc.
      if (std::isnan(x)) return vector{x, x, x};
      // UserHT can leave EXPR_U at one of its own sample points; F2At sets it to u again before
      // the radius is read.
      const double r = F2At(u);
      return vector{x, r * std::cos(v), r * std::sin(v)};
    }
    case ColumnUserSurfaceType: {
      const double r = CompletelySymmetrizedColumnShape(u, v, MyRound(II));
      return vector{r * std::cos(v), r * std::sin(v), u};
    }
    default: return vector{std::nan(""), std::nan(""), std::nan("")};
  }
}
